#include "purchases/delivery/bolla_fornitore.h"

#include "core/formato.h"
#include "documents/dichiarazione.h"
#include "documents/magazzino_documento.h"
#include "documents/stati.h"
#include "documents/totali.h"
#include "purchases/orders/ordini_fornitori.h"
#include "tables/riferimento.h"

namespace vesk::purchases::delivery {

using namespace vesk::data;
using documents::ChiaveDocumento;

namespace {

const QString Testate = QStringLiteral("testao");

} // namespace

QString bollaScomparsa(const ChiaveDocumento &k)
{
    return QStringLiteral("ATTENZIONE !!! La bolla dell'ordine %1/%2 non è più in archivio: è stata cancellata da "
                          "un'altra postazione. Non è stato salvato nulla.")
        .arg(k.numero)
        .arg(k.anno);
}

Result<std::optional<ChiaveDocumento>> trovaBolla(const Database &db, const BollaDelFornitore &b)
{
    if (!b.data.isValid())
        return std::optional<ChiaveDocumento>();
    // The stored number carries no trailing blanks, and the data layer
    // binds the typed one trimmed on the right too.
    auto r = db.first(QStringLiteral("SELECT anno, numero FROM testao WHERE codutente = ? AND numbol = ? AND datbol = ? "
                                     "ORDER BY anno, numero"),
                      {b.societa, rtrim(b.numero), b.data.toString(Qt::ISODate)});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<ChiaveDocumento>();
    const Row &t = **r;
    return std::optional<ChiaveDocumento>(
        ChiaveDocumento{b.societa, int(t.integer(QStringLiteral("anno"))), t.integer(QStringLiteral("numero"))});
}

Result<QuantitaBolla> quantitaBolla(const Database &db, const ChiaveDocumento &k)
{
    auto t = documents::totaliDocumento(db, orders::disposizioneOrdiniFornitori(), k);
    if (!t)
        return t.failure();
    return QuantitaBolla{int(t->righe), t->quantita, t->quantitaRicevuta};
}

QString quantitaMostrata(Decimal totale) { return formatta(totale, QStringLiteral("###,###")); }

Result<bool> tipoMovimenta(const Database &db, const QString &tipo)
{
    if (rtrim(tipo).isEmpty())
        return false;
    auto t = tables::tipoDocumento(db, tipo);
    if (!t)
        return t.failure();
    return t->has_value() && rtrim((*t)->maga).compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
}

Status cancellaBolla(const Database &db, const ChiaveDocumento &k)
{
    const documents::Disposizione d = orders::disposizioneOrdiniFornitori();
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto letta = documents::leggiTestata(db, d, k);
    if (!letta)
        return letta.failure();
    if (!letta->has_value())
        return fail(bollaScomparsa(k), Causa::Scomparsa);
    const Row &t = **letta;
    // The invoiced note is refused in the note's own words; any other
    // state that may not go back to an order gets the guard's refusal.
    if (documents::statoDi(Testate, t) == documents::Stato::Fatturato)
        return fail(MsgBollaFatturata);
    auto movimenta = tipoMovimenta(db, t.isNull(QStringLiteral("tipodoc")) ? QString() : t.text(QStringLiteral("tipodoc")));
    if (!movimenta)
        return movimenta.failure();

    documents::SalvataggioDocumento s;
    documents::applica(orders::regoleOrdiniFornitori(), s);
    s.chiave = k;
    s.movimentaMagazzino = false;
    s.azione = documents::Azione::RiportaInOrdine;
    // No note number and no date: the order shows no note boxes again.
    s.testata = Values{{QStringLiteral("numbol"), QString()},
                       {QStringLiteral("datbol"), QVariant()}};
    s.stato = {{QStringLiteral("fl2ts"), orders::StatoOrdine}, {QStringLiteral("fl1ts"), QString()}};
    // The order is worth what was ordered again.
    s.totali = orders::scriviTotaliOrdineFornitore;
    const QDate data = QDate::fromString(t.text(d.data).left(10), Qt::ISODate);
    const qint64 fornitore = t.isNull(d.parte) ? 0 : t.integer(d.parte);
    s.dopo = [d, data, fornitore, maga = *movimenta](const Database &db2, const ChiaveDocumento &chiave) -> Status {
        auto righe = db2.query(QStringLiteral("SELECT * FROM ordini WHERE codutente = ? AND bannoc = ? AND bnumer = ? "
                                              "ORDER BY bns"),
                               {chiave.societa, chiave.anno, chiave.numero});
        if (!righe)
            return righe.failure();
        QList<std::pair<int, items::RigaMagazzino>> salvate;
        for (const Row &r : std::as_const(*righe))
            salvate.append({int(r.integer(d.riga)), documents::rigaMagazzino(r)});
        documents::DocumentoMagazzino m;
        m.regola = items::Documento::CancellaBollaFornitore;
        m.tabellaRighe = d.righe;
        m.societa = chiave.societa;
        m.anno = chiave.anno;
        m.numero = chiave.numero;
        m.data = data;
        m.parte = fornitore;
        m.magazzino = maga;
        return documents::stornaDocumento(db2, m, salvate);
    };
    if (auto e = documents::salva(db, s); !e)
        return e.failure();
    return tx.commit();
}

} // namespace vesk::purchases::delivery
