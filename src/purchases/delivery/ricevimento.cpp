#include "purchases/delivery/ricevimento.h"

#include "core/formato.h"
#include "core/righe_griglia.h"
#include "documents/dichiarazione.h"
#include "items/giacenze.h"
#include "purchases/orders/apertura_ordini.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"
#include "purchases/orders/orders.h"
#include "tables/riferimento.h"

namespace vesk::purchases::delivery {

using namespace vesk::data;
using documents::ChiaveDocumento;

namespace {

LetturaBolla rifiuto(const QString &testo, CasellaBolla casella, bool informazione = false)
{
    LetturaBolla l;
    l.errore = testo;
    l.casella = casella;
    l.informazione = informazione;
    return l;
}

// Another note of the supplier with the same number in the note's year.
Result<std::optional<Row>> stessoNumero(const Database &db, const ChiaveDocumento &k, qint64 fornitore,
                                        const DatiBolla &b)
{
    static const QString sql = QStringLiteral(
        "SELECT anno, numero, numbol, datbol FROM testao WHERE codutente = ? AND codfor = ? AND numbol = ? "
        "AND datbol >= ? AND datbol <= ? AND NOT (anno = ? AND numero = ?) ORDER BY datbol, anno, numero LIMIT 1");
    const int anno = b.data.year();
    return db.first(sql, {k.societa, fornitore, b.numero, QDate(anno, 1, 1).toString(Qt::ISODate),
                          QDate(anno, 12, 31).toString(Qt::ISODate), k.anno, k.numero});
}

// Whether the document type of the note moves stock (`maga` "SI"); a type
// missing from the table moves nothing.
Result<bool> tipoMovimenta(const Database &db)
{
    auto tipo = tables::tipoDocumento(db, orders::TipoBollaFornitore);
    if (!tipo)
        return tipo.failure();
    return tipo->has_value() && rtrim((*tipo)->maga).compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
}

} // namespace

DocumentoFornitore leggiDocumentoFornitore(const QString &numero, const QString &data)
{
    DocumentoFornitore d;
    const auto rifiuta = [&d](const QString &testo, bool sullaData, bool informazione = false) {
        d.errore = testo;
        d.sullaData = sullaData;
        d.informazione = informazione;
        return d;
    };
    const QString giorno = data.trimmed();
    std::optional<QDate> letta;
    if (!giorno.isEmpty()) {
        letta = leggiData(giorno);
        if (!letta)
            return rifiuta(MsgDataBollaNonCorretta, true, true);
    }
    d.numero = numero.trimmed();
    if (d.numero.isEmpty())
        return rifiuta(MsgNumeroBollaMancante, false);
    if (!letta)
        return rifiuta(MsgDataBollaMancante, true);
    d.data = *letta;
    return d;
}

LetturaBolla leggiBolla(const BollaDigitata &b)
{
    const DocumentoFornitore f = leggiDocumentoFornitore(b.numero, b.data);
    if (!f.ok())
        return rifiuto(f.errore, f.sullaData ? CasellaBolla::Data : CasellaBolla::Numero, f.informazione);
    const QString &numero = f.numero;
    if (numero.size() > 10)
        return rifiuto(QStringLiteral("ATTENZIONE !!! Il numero della bolla non può superare 10 caratteri"),
                       CasellaBolla::Numero);
    const documents::LetturaTrasporto t = documents::leggiTrasporto(b.trasporto, false, false);
    if (!t.ok()) {
        LetturaBolla l = rifiuto(t.errore, CasellaBolla::Trasporto);
        l.casellaTrasporto = t.casella;
        return l;
    }
    LetturaBolla l;
    l.dati = {numero, f.data, t.dati};
    return l;
}

QString bollaGiaPresente(const QString &numero, const QDate &data, const ChiaveDocumento &altra)
{
    return QStringLiteral("ATTENZIONE !!! Il fornitore ha già una bolla nr. %1 del %2 (ordine %3/%4): la bolla non è "
                          "stata creata ...")
        .arg(numero, dataBreve(data))
        .arg(altra.numero)
        .arg(altra.anno);
}

Result<EsitoRicevimento> riceviOrdine(const Database &db, const ChiaveDocumento &k, const DatiBolla &b,
                                      const QStringList &campiTrasporto)
{
    static const TableDecl testao = orders::tabellaTestao();
    static const TableDecl ordini = orders::tabellaOrdini();
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    // The order's state is read inside the transaction: another desktop
    // may have received it since this window opened.
    auto letta = documents::leggiTestata(db, orders::disposizioneOrdiniFornitori(), k);
    if (!letta)
        return letta.failure();
    if (!letta->has_value())
        return fail(MsgOrdineNonPresente, Causa::Scomparsa);
    const Row &ordine = **letta;
    // Only an open order is received, once.
    if (!documents::consentita(documents::statoDi(orders::disposizioneOrdiniFornitori().testata, ordine),
                               documents::Azione::Ricevi))
        return fail(MsgOrdineGiaEvaso);
    const qint64 fornitore = ordine.isNull(QStringLiteral("codfor")) ? 0 : ordine.integer(QStringLiteral("codfor"));
    auto altra = stessoNumero(db, k, fornitore, b);
    if (!altra)
        return altra.failure();
    if (altra->has_value())
        return fail(bollaGiaPresente(rtrim((**altra).text(QStringLiteral("numbol"))),
                                     QDate::fromString((**altra).text(QStringLiteral("datbol")).left(10), Qt::ISODate),
                                     {k.societa, int((**altra).integer(QStringLiteral("anno"))),
                                      (**altra).integer(QStringLiteral("numero"))}));
    auto movimenta = tipoMovimenta(db);
    if (!movimenta)
        return movimenta.failure();

    documents::SalvataggioDocumento s;
    documents::applica(orders::regoleOrdiniFornitori(), s);
    s.dichiarazioneTestata = &testao;
    s.dichiarazioneRighe = &ordini;
    s.chiave = k;
    s.azione = documents::Azione::Ricevi;
    const QString data = b.data.toString(Qt::ISODate);
    Values testata{{QStringLiteral("datbol"), data},
                   {QStringLiteral("numbol"), b.numero},
                   {QStringLiteral("tipodoc"), orders::TipoBollaFornitore.leftJustified(13, QLatin1Char(' '))}};
    testata += documents::valoriTrasporto(b.trasporto, campiTrasporto);
    s.testata = testata;
    s.stato = {{QStringLiteral("fl2ts"), orders::StatoRicevuto}, {QStringLiteral("fl1ts"), orders::OrdineEvaso}};
    s.magazzino = items::Documento::OrdineInBollaFornitore;
    s.movimentaMagazzino = *movimenta;
    // The note is worth what was delivered.
    s.totali = orders::scriviTotaliOrdineFornitore;

    EsitoRicevimento esito;
    // Only a type that moves stock dates and loads the lines, and only
    // those with a delivered quantity.
    if (*movimenta) {
        auto righe = db.query(QStringLiteral("SELECT bns, quanci FROM ordini WHERE codutente = ? AND bannoc = ? AND "
                                             "bnumer = ? ORDER BY bns"),
                              {k.societa, k.anno, k.numero});
        if (!righe)
            return righe.failure();
        for (const Row &r : std::as_const(*righe)) {
            if (decimalValue(r.value(QStringLiteral("quanci"))).isZero())
                continue;
            s.righe.append({int(r.integer(QStringLiteral("bns"))), {{QStringLiteral("bdator"), data}}, std::nullopt});
        }
        esito.righePostate = int(s.righe.size());
    }
    auto salvata = documents::salva(db, s);
    if (!salvata)
        return salvata.failure();
    if (Status c = tx.commit(); !c)
        return c.failure();
    esito.salvataggio = *salvata;
    return esito;
}

} // namespace vesk::purchases::delivery
