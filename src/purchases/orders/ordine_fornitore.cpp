#include "purchases/orders/ordine_fornitore.h"

#include "core/formato.h"
#include "core/righe_griglia.h"
#include "documents/dichiarazione.h"
#include "purchases/orders/orders.h"
#include "purchases/orders/ordini_fornitori.h"
#include "tables/riferimento.h"

namespace vesk::purchases::orders {

using namespace vesk::data;
using documents::ChiaveDocumento;

namespace {

// The state of a stored order, as the document states read it.
documents::Stato statoOrdine(const Row &testata)
{
    return documents::statoDi(disposizioneOrdiniFornitori().testata, testata);
}

// The stored header inside the caller's transaction, or the refusal of an
// order no longer on file.
Result<Row> testataPresente(const Database &db, const ChiaveDocumento &k)
{
    auto letta = documents::leggiTestata(db, disposizioneOrdiniFornitori(), k);
    if (!letta)
        return letta.failure();
    if (!letta->has_value())
        return fail(ordineScomparso(k), Causa::Scomparsa);
    return **letta;
}

// The barcode split of the order's lines, when the company has that table.
Status suRigheEan(const Database &db, const ChiaveDocumento &k, const QString &sql)
{
    auto presente = db.hasTable(QStringLiteral("ordean"));
    if (!presente)
        return presente.failure();
    if (!*presente)
        return {};
    if (auto r = db.exec(sql, {k.societa, k.anno, k.numero}); !r)
        return r.failure();
    return {};
}

} // namespace

QString ordineScomparso(const ChiaveDocumento &k)
{
    return QStringLiteral("ATTENZIONE !!! L'ordine %1/%2 non è più in archivio: è stato eliminato da un'altra "
                          "postazione. Non è stato salvato nulla.")
        .arg(k.numero)
        .arg(k.anno);
}

QString numeroOrdineInUso(const ChiaveDocumento &k)
{
    return QStringLiteral("ATTENZIONE !!! Il numero %1/%2 è già in uso da un altro ordine: ripetere \"Nuovo\" per "
                          "avere il numero seguente.")
        .arg(k.numero)
        .arg(k.anno);
}

QDate dataNuovoOrdine(int anno, const QDate &oggi)
{
    return oggi.year() == anno ? oggi : QDate(anno, 12, 31);
}

Result<QString> serieDelTipo(const Database &db, const QString &tipo)
{
    if (tipo.trimmed().isEmpty())
        return QString();
    auto t = tables::tipoDocumento(db, tipo);
    if (!t)
        return t.failure();
    return *t ? rtrim((*t)->numeratore) : QString();
}

Result<documents::EsitoSalvataggio> salvaTestataOrdine(const Database &db, const TestataOrdineFornitore &t)
{
    if (t.consegna.trimmed().isEmpty())
        return fail(MsgDataConsegnaMancante);
    const auto consegna = leggiData(t.consegna);
    if (!consegna)
        return fail(MessaggioDataNonCorretta);
    static const TableDecl testao = tabellaTestao();
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    documents::SalvataggioDocumento s;
    documents::applica(regoleOrdiniFornitori(), s);
    s.dichiarazioneTestata = &testao;
    s.chiave = t.chiave;
    s.nuovo = t.nuovo;
    s.serie = t.serie;
    s.movimentaMagazzino = false;
    Values v{{QStringLiteral("dscfornitore"), t.nome},
             {QStringLiteral("codfor"), t.fornitore},
             {QStringLiteral("rifor"), t.riferimento},
             {QStringLiteral("dataco"), consegna->toString(Qt::ISODate)}};
    bool aperto = t.nuovo;
    if (!t.nuovo) {
        auto stored = testataPresente(db, t.chiave);
        if (!stored)
            return stored.failure();
        aperto = statoOrdine(*stored) == documents::Stato::Aperto;
    }
    // A received or invoiced order keeps the type its conversion gave it.
    if (aperto && !t.tipo.trimmed().isEmpty())
        v.append({QStringLiteral("tipodoc"), t.tipo.leftJustified(13, QLatin1Char(' '))});
    if (t.nuovo) {
        v.append({QStringLiteral("dataor"), t.data.toString(Qt::ISODate)});
        s.stato = {{QStringLiteral("fl2ts"), StatoOrdine}, {QStringLiteral("fl1ts"), QString()}};
    }
    s.testata = v;
    auto e = documents::salva(db, s);
    if (!e)
        return e;
    if (Status c = tx.commit(); !c)
        return c.failure();
    return e;
}

Status eliminaOrdine(const Database &db, const ChiaveDocumento &k, const QString &serie)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto testata = testataPresente(db, k);
    if (!testata)
        return testata.failure();
    if (!documents::consentita(statoOrdine(*testata), documents::Azione::Elimina))
        return fail(MsgOrdineEvasoNonCancellabile);
    documents::EliminazioneDocumento e;
    e.disposizione = disposizioneOrdiniFornitori();
    e.chiave = k;
    e.serie = serie;
    e.movimentaMagazzino = false;
    // The barcode split of the order's lines goes with them.
    e.dopo = [](const Database &d, const ChiaveDocumento &chiave) -> Status {
        auto tolte = d.remove(QStringLiteral("ordean"), {{QStringLiteral("codutente"), chiave.societa},
                                                          {QStringLiteral("bannoc"), chiave.anno},
                                                          {QStringLiteral("bnumer"), chiave.numero}});
        if (!tolte)
            return tolte.failure();
        return {};
    };
    if (Status s = documents::elimina(db, e); !s)
        return s;
    return tx.commit();
}

Result<int> confermaQuantita(const Database &db, const ChiaveDocumento &k)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto testata = testataPresente(db, k);
    if (!testata)
        return testata.failure();
    // Only an open order: its goods have not moved yet.
    if (statoOrdine(*testata) != documents::Stato::Aperto)
        return fail(MsgOrdineEvasoNonModificabile);
    auto righe = db.query(QStringLiteral("SELECT bns, quantita, colli FROM ordini WHERE codutente = ? AND bannoc = ? "
                                         "AND bnumer = ? ORDER BY bns"),
                          {k.societa, k.anno, k.numero});
    if (!righe)
        return righe.failure();
    if (righe->isEmpty())
        return 0;
    documents::SalvataggioDocumento s;
    documents::applica(regoleOrdiniFornitori(), s);
    s.chiave = k;
    s.movimentaMagazzino = false;
    for (const Row &r : *righe) {
        // An empty quantity is 0 delivered, not a line left as it was.
        s.righe.append({int(r.integer(QStringLiteral("bns"))),
                        {{QStringLiteral("quanci"), decimalValue(r.value(QStringLiteral("quantita")))},
                         {QStringLiteral("collic"), decimalValue(r.value(QStringLiteral("colli")))}},
                        std::nullopt});
    }
    s.dopo = [](const Database &d, const ChiaveDocumento &chiave) {
        return suRigheEan(d, chiave,
                          QStringLiteral("UPDATE ordean SET qcon = COALESCE(qord, 0) WHERE codutente = ?1 AND "
                                         "bannoc = ?2 AND bnumer = ?3 AND bns IN (SELECT bns FROM ordini WHERE "
                                         "codutente = ?1 AND bannoc = ?2 AND bnumer = ?3)"));
    };
    if (auto e = documents::salva(db, s); !e)
        return e.failure();
    if (Status c = tx.commit(); !c)
        return c.failure();
    return int(righe->size());
}

} // namespace vesk::purchases::orders
