#include "purchases/orders/righe_acquisto.h"

#include "data/decimal.h"
#include "documents/disposizione.h"
#include "documents/salvataggio_riga.h"
#include "documents/stati.h"
#include "items/articoli.h"
#include "purchases/orders/orders.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"
#include "suppliers/scheda_fornitore.h"
#include "tables/riferimento.h"

namespace vesk::purchases::orders {

using namespace vesk::data;
using documents::ChiaveDocumento;

namespace {

QString testoAcq(const Row &r, const QString &campo)
{
    return !r.has(campo) || r.isNull(campo) ? QString() : rtrim(r.text(campo));
}

// The stored header, or the refusal of a document no longer on file.
Result<Row> testataAcquisto(const Database &db, const TipoRigaAcquisto &tipo, const ChiaveDocumento &k)
{
    auto letta = documents::leggiTestata(db, tipo.disposizione, k);
    if (!letta)
        return letta.failure();
    if (!letta->has_value())
        return fail(tipo.scomparso ? tipo.scomparso(k) : ordineScomparso(k), Causa::Scomparsa);
    return **letta;
}

QString rifiutoAcquisto(const TipoRigaAcquisto &tipo, const Row &testata)
{
    const documents::Stato stato = documents::statoDi(tipo.disposizione.testata, testata);
    if (!documents::consentita(stato, documents::Azione::Modifica)) {
        if (tipo.testoStato)
            if (QString proprio = tipo.testoStato(stato); !proprio.isEmpty())
                return proprio;
        return documents::rifiuto(stato, documents::Azione::Modifica).text;
    }
    return tipo.rifiuto ? tipo.rifiuto(testata) : QString();
}

// A save changing the stored document `k`, with the kind's stock rule.
documents::SalvataggioDocumento salvataggioAcquisto(const TipoRigaAcquisto &tipo, const ChiaveDocumento &k,
                                            bool movimentaMagazzino)
{
    documents::SalvataggioDocumento s;
    s.disposizione = tipo.disposizione;
    s.dichiarazioneTestata = tipo.dichiarazioneTestata;
    s.dichiarazioneRighe = tipo.dichiarazioneRighe;
    s.chiave = k;
    s.azione = documents::Azione::Modifica;
    s.magazzino = tipo.magazzino;
    s.movimentaMagazzino = tipo.magazzino.has_value() && movimentaMagazzino;
    s.totali = tipo.totaliTestata;
    return s;
}

// The fields of the line as the save writes them, the item's own taken
// from `articolo` (none: a line without an item).
Values campiRigaAcquisto(const TipoRigaAcquisto &tipo, const RigaAcquisto &r, const std::optional<Row> &articolo)
{
    const double imballo = articolo ? articolo->value(QStringLiteral("imbart")).toDouble() : 1.0;
    const QString tipoArticolo = articolo ? testoAcq(*articolo, QStringLiteral("tipart")) : QString();
    const QString gruppo = articolo ? testoAcq(*articolo, QStringLiteral("desgru")) : QString();
    // A code that starts with a blank is a note line.
    const bool nota = r.nota || r.articolo.startsWith(QLatin1Char(' '));
    const QString unita = !tipo.unitaDaArticolo ? r.unita.trimmed()
                          : articolo            ? testoAcq(*articolo, QStringLiteral("umart"))
                                                : tipo.unitaSenzaArticolo;
    return {
        {QStringLiteral("articoli"), rtrim(r.articolo)},
        {QStringLiteral("unitam"), unita},
        {QStringLiteral("imballo"), arrotondaIntero(imballo)},
        {QStringLiteral("costob"), r.costoBase},
        {QStringLiteral("sc1ord"), r.sconto1},
        {QStringLiteral("sc2ord"), r.sconto2},
        {QStringLiteral("sc3ord"), r.sconto3},
        {QStringLiteral("bflag2"), r.scontoMerce},
        {QStringLiteral("costof"), r.costoFinito},
        {QStringLiteral("conai"), r.conai},
        {QStringLiteral("quantita"), r.quantita},
        {QStringLiteral("quanci"), r.ricevuta},
        {QStringLiteral("colli"), arrotonda(arrotondaIntero(imballo) * r.quantita, 4)},
        {QStringLiteral("collic"), arrotonda(r.ricevuta, 4)},
        {QStringLiteral("descrizione"), r.descrizione},
        {QStringLiteral("iva"), r.iva.trimmed()},
        {QStringLiteral("codafo"), r.codiceFornitore.trimmed()},
        {QStringLiteral("bflag1"), QString()},
        {QStringLiteral("bflag3"), tipoArticolo},
        {QStringLiteral("desgru"), gruppo},
        {QStringLiteral("eanrig"), r.ean.trimmed()},
        {QStringLiteral("totrig"), arrotonda(r.costoFinito * r.quantita, 2)},
        {QStringLiteral("tipmov"), nota ? QStringLiteral("NO") : QStringLiteral("AR")},
    };
}

} // namespace

const TipoRigaAcquisto &tipoRigaOrdineFornitore()
{
    static const TableDecl testao = tabellaTestao();
    static const TableDecl ordini = tabellaOrdini();
    static const TipoRigaAcquisto t = [] {
        TipoRigaAcquisto r;
        r.disposizione = disposizioneOrdiniFornitori();
        r.dichiarazioneTestata = &testao;
        r.dichiarazioneRighe = &ordini;
        // Order lines move no stock, whatever another window left.
        r.magazzino = std::nullopt;
        r.rifiuto = [](const Row &testata) { return ordineEvaso(testata) ? MsgOrdineEvasoNonModificabile : QString(); };
        r.totaliTestata = scriviTotaliOrdineFornitore;
        return r;
    }();
    return t;
}

const TipoRigaAcquisto &tipoRigaBollaFornitore()
{
    static const TableDecl testao = tabellaTestao();
    static const TableDecl ordini = tabellaOrdini();
    static const TipoRigaAcquisto t = [] {
        TipoRigaAcquisto r;
        r.disposizione = disposizioneOrdiniFornitori();
        r.dichiarazioneTestata = &testao;
        r.dichiarazioneRighe = &ordini;
        // A received line posts, at every store, only what changed since
        // its last posting (the receipt's or a correction's).
        r.magazzino = items::Documento::RigaBollaFornitore;
        // An order not received yet has its own line window: its lines
        // move no stock here.
        r.rifiuto = [](const Row &testata) {
            return documents::statoDi(QStringLiteral("testao"), testata) == documents::Stato::Ricevuto
                       ? QString()
                       : MsgNonBollaFornitore;
        };
        r.testoStato = [](documents::Stato s) {
            return s == documents::Stato::Fatturato ? MsgBollaFatturata : QString();
        };
        r.unitaDaArticolo = true;
        r.noteSenzaArticolo = true;
        r.totaliTestata = scriviTotaliOrdineFornitore;
        return r;
    }();
    return t;
}

Result<DocumentoAcquisto> leggiDocumentoAcquisto(const Database &db, const TipoRigaAcquisto &tipo,
                                                 const ChiaveDocumento &chiave)
{
    auto testata = testataAcquisto(db, tipo, chiave);
    if (!testata)
        return testata.failure();
    DocumentoAcquisto d;
    d.testata = *testata;
    const Row &t = *testata;
    d.fornitore = t.isNull(QStringLiteral("codfor")) ? 0 : t.integer(QStringLiteral("codfor"));
    d.nomeFornitore = testoAcq(t, QStringLiteral("dscfornitore"));
    d.data = QDate::fromString(testoAcq(t, tipo.disposizione.data), Qt::ISODate);
    if (d.fornitore != 0) {
        auto f = suppliers::leggiFornitore(db, d.fornitore);
        if (!f)
            return f.failure();
        if (f->has_value())
            d.listino = testoAcq(**f, QStringLiteral("codlif")).left(3);
    }
    if (const QString codice = testoAcq(t, QStringLiteral("tipodoc")); !codice.isEmpty()) {
        auto tipoDoc = tables::tipoDocumento(db, codice);
        if (!tipoDoc)
            return tipoDoc.failure();
        d.movimentaMagazzino = *tipoDoc && rtrim((*tipoDoc)->maga).toUpper() == QStringLiteral("SI");
    }
    return d;
}

Result<QString> rifiutoModifica(const Database &db, const TipoRigaAcquisto &tipo, const ChiaveDocumento &chiave)
{
    auto testata = testataAcquisto(db, tipo, chiave);
    if (!testata)
        return testata.failure();
    return rifiutoAcquisto(tipo, *testata);
}

Result<int> prossimaRiga(const Database &db, const TipoRigaAcquisto &tipo, const ChiaveDocumento &chiave)
{
    const documents::Disposizione &d = tipo.disposizione;
    auto r = db.first(QStringLiteral("SELECT COALESCE(MAX(%1), 0) AS n FROM %2 WHERE %3 = ? AND %4 = ? AND %5 = ?")
                          .arg(d.riga, d.righe, d.societaRiga, d.annoRiga, d.numeroRiga),
                      {chiave.societa, chiave.anno, chiave.numero});
    if (!r)
        return r.failure();
    return int((**r).integer(QStringLiteral("n")) + 1);
}

Result<std::optional<Row>> rigaAcquisto(const Database &db, const TipoRigaAcquisto &tipo, const ChiaveDocumento &chiave,
                                        int numero)
{
    const documents::Disposizione &d = tipo.disposizione;
    return db.first(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 = ? AND %4 = ? AND %5 = ?")
                        .arg(d.righe, d.societaRiga, d.annoRiga, d.numeroRiga, d.riga),
                    {chiave.societa, chiave.anno, chiave.numero, numero});
}

Result<RigaAcquistoSalvata> salvaRigaAcquisto(const Database &db, const TipoRigaAcquisto &tipo, const RigaAcquisto &riga)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto testata = testataAcquisto(db, tipo, riga.documento);
    if (!testata)
        return testata.failure();
    if (const QString no = rifiutoAcquisto(tipo, *testata); !no.isEmpty())
        return fail(no);
    int numero = riga.numero;
    if (numero != 0) {
        auto salvata = rigaAcquisto(db, tipo, riga.documento, numero);
        if (!salvata)
            return salvata.failure();
        if (!salvata->has_value()) {
            // Removed by another desktop meanwhile: the line is stored
            // again as a new one, never under a number someone reused.
            numero = 0;
        } else {
            const QString prima = testoAcq(**salvata, QStringLiteral("articoli"));
            if (!prima.isEmpty() && prima.compare(rtrim(riga.articolo), Qt::CaseInsensitive) != 0)
                return fail(documents::MsgCodiciDiversi);
        }
    }
    std::optional<Row> articolo;
    const bool nota = riga.nota || riga.articolo.startsWith(QLatin1Char(' '));
    if (!riga.articolo.trimmed().isEmpty() && !(nota && tipo.noteSenzaArticolo)) {
        auto a = items::rigaArticolo(db, riga.articolo.trimmed());
        if (!a)
            return a.failure();
        // A note line (its code starts with a blank) is not an item.
        if (!a->has_value() && !riga.articolo.startsWith(QLatin1Char(' ')))
            return fail(documents::MsgArticoloInesistente);
        articolo = *a;
    }
    documents::SalvataggioDocumento s = salvataggioAcquisto(tipo, riga.documento, riga.movimentaMagazzino);
    s.righe = {documents::RigaDocumento{numero, campiRigaAcquisto(tipo, riga, articolo), std::nullopt}};
    auto esito = documents::salva(db, s);
    if (!esito)
        return esito.failure();
    if (Status c = tx.commit(); !c)
        return c.failure();
    return RigaAcquistoSalvata{esito->righe.value(0), esito->avvisi};
}

Status eliminaRigaAcquisto(const Database &db, const TipoRigaAcquisto &tipo, const ChiaveDocumento &chiave, int numero,
                           bool movimentaMagazzino)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto testata = testataAcquisto(db, tipo, chiave);
    if (!testata)
        return testata.failure();
    if (const QString no = rifiutoAcquisto(tipo, *testata); !no.isEmpty())
        return fail(no);
    auto salvata = rigaAcquisto(db, tipo, chiave, numero);
    if (!salvata)
        return salvata.failure();
    if (!salvata->has_value())
        return {};
    documents::SalvataggioDocumento s = salvataggioAcquisto(tipo, chiave, movimentaMagazzino);
    s.rimosse = {numero};
    if (auto e = documents::salva(db, s); !e)
        return e.failure();
    return tx.commit();
}

Result<std::optional<Row>> articoloDelFornitore(const Database &db, const QString &codafo)
{
    return db.first(QStringLiteral("SELECT * FROM articoli WHERE codafo = ? ORDER BY codafo, rowid LIMIT 1"),
                    {codafo.trimmed()});
}

} // namespace vesk::purchases::orders
