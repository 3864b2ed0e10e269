#include "purchases/orders/righe_acquisto.h"

#include "data/decimal.h"
#include "documents/disposizione.h"
#include "documents/salvataggio_riga.h"
#include "items/articoli.h"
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

// Sets `campo` among `campi` to `valore`, in the place of a value given.
void metti(Values &campi, const QString &campo, const QVariant &valore)
{
    for (auto &c : campi)
        if (stessoNome(c.first, campo)) {
            c.second = valore;
            return;
        }
    campi.append({campo, valore});
}

// A save changing the stored document `k` of the kind.
documents::SalvataggioDocumento salvataggioAcquisto(const DichiarazioneDocumento &tipo,
                                                    const ChiaveDocumento &k, bool movimentaMagazzino)
{
    documents::SalvataggioDocumento s;
    documents::applica(tipo, s);
    s.chiave = k;
    s.azione = documents::Azione::Modifica;
    s.movimentaMagazzino = tipo.magazzino.has_value() && movimentaMagazzino;
    return s;
}

// Why document `k` may not be changed, as a failure; none when it may.
Status modificabile(const Database &db, const DichiarazioneDocumento &tipo, const ChiaveDocumento &k)
{
    auto no = rifiutoModifica(db, tipo, k);
    if (!no)
        return no.failure();
    if (!no->isEmpty())
        return fail(*no);
    return {};
}

} // namespace

documents::CompletaRiga completaRigaAcquisto(const RegoleRigaAcquisto &regole)
{
    return [regole](const Database &db, const documents::RigaNuova &riga, Values &campi) -> Result<QString> {
        const QString codice = riga.codart;
        std::optional<Row> articolo;
        const bool nota = !riga.articolo;
        if (!codice.trimmed().isEmpty() && !(nota && regole.noteSenzaArticolo)) {
            auto a = items::rigaArticolo(db, codice.trimmed());
            if (!a)
                return a.failure();
            // A note line (its code starts with a blank) is not an item.
            if (!a->has_value() && !codice.startsWith(QLatin1Char(' ')))
                return fail(documents::MsgArticoloInesistente);
            articolo = *a;
        }
        const Decimal imballo =
            articolo ? articolo->decimal(QStringLiteral("imbart")).rounded(0) : Decimal::fromInt(1);
        metti(campi, QStringLiteral("articoli"), rtrim(codice));
        if (regole.unitaDaArticolo)
            metti(campi, QStringLiteral("unitam"),
                  articolo ? testoAcq(*articolo, QStringLiteral("umart")) : regole.unitaSenzaArticolo);
        metti(campi, QStringLiteral("imballo"), imballo.parteIntera());
        metti(campi, QStringLiteral("colli"), moltiplica(imballo, riga.quantita, Decimal::DecimaliImporto));
        metti(campi, QStringLiteral("bflag3"), articolo ? testoAcq(*articolo, QStringLiteral("tipart")) : QString());
        metti(campi, QStringLiteral("desgru"), articolo ? testoAcq(*articolo, QStringLiteral("desgru")) : QString());
        return rtrim(codice);
    };
}

void righeAcquisto(DichiarazioneDocumento &d, const RegoleRigaAcquisto &regole)
{
    d.regolaRiga = documents::RegolaTotaleRiga::Acquisto;
    // The final cost is the line's price; its discounts are in it.
    d.campoPrezzo = QStringLiteral("costof");
    d.campoSconto.clear();
    d.completaRiga = completaRigaAcquisto(regole);
}

Result<DocumentoAcquisto> leggiDocumentoAcquisto(const Database &db, const DichiarazioneDocumento &tipo,
                                                 const ChiaveDocumento &chiave)
{
    auto testata = documents::testataDi(db, tipo, chiave);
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

Result<QString> rifiutoModifica(const Database &db, const DichiarazioneDocumento &tipo, const ChiaveDocumento &chiave)
{
    auto testata = documents::testataDi(db, tipo, chiave);
    if (!testata)
        return testata.failure();
    return documents::rifiutoModifica(tipo, *testata);
}

Result<int> prossimaRiga(const Database &db, const DichiarazioneDocumento &tipo, const ChiaveDocumento &chiave)
{
    const documents::Disposizione &d = tipo.disposizione;
    auto r = db.first(QStringLiteral("SELECT COALESCE(MAX(%1), 0) AS n FROM %2 WHERE %3 = ? AND %4 = ? AND %5 = ?")
                          .arg(d.riga, d.righe, d.societaRiga, d.annoRiga, d.numeroRiga),
                      {chiave.societa, chiave.anno, chiave.numero});
    if (!r)
        return r.failure();
    return int((**r).integer(QStringLiteral("n")) + 1);
}

Result<std::optional<Row>> rigaAcquisto(const Database &db, const DichiarazioneDocumento &tipo,
                                        const ChiaveDocumento &chiave, int numero)
{
    const documents::Disposizione &d = tipo.disposizione;
    return db.first(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 = ? AND %4 = ? AND %5 = ?")
                        .arg(d.righe, d.societaRiga, d.annoRiga, d.numeroRiga, d.riga),
                    {chiave.societa, chiave.anno, chiave.numero, numero});
}

Result<RigaAcquistoSalvata> salvaRigaAcquisto(const Database &db, const DichiarazioneDocumento &tipo,
                                              const RigaAcquisto &riga)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (Status m = modificabile(db, tipo, riga.documento); !m)
        return m.failure();
    documents::RigaNuova n;
    n.numero = riga.numero;
    // A code that starts with a blank is a note line.
    n.articolo = !(riga.nota || riga.articolo.startsWith(QLatin1Char(' ')));
    n.codart = riga.articolo;
    n.quantita = riga.quantita;
    n.ricevuta = riga.ricevuta;
    n.prezzo = riga.costoFinito;
    n.campi = {
        {QStringLiteral("unitam"), riga.unita.trimmed()},
        {QStringLiteral("costob"), riga.costoBase},
        {QStringLiteral("sc1ord"), riga.sconto1},
        {QStringLiteral("sc2ord"), riga.sconto2},
        {QStringLiteral("sc3ord"), riga.sconto3},
        {QStringLiteral("bflag2"), riga.scontoMerce},
        {QStringLiteral("conai"), riga.conai},
        {QStringLiteral("collic"), riga.ricevuta},
        {QStringLiteral("descrizione"), riga.descrizione},
        {QStringLiteral("iva"), riga.iva.trimmed()},
        {QStringLiteral("codafo"), riga.codiceFornitore.trimmed()},
        {QStringLiteral("bflag1"), QString()},
        {QStringLiteral("eanrig"), riga.ean.trimmed()},
    };
    // The window shows no totals of the save's: the lines are checked and
    // the header's own totals stored, nothing more.
    documents::TipoRiga tipoRiga = documents::tipoRiga(tipo);
    tipoRiga.totaliRichiesti = false;
    auto esito = documents::salvaRighe(db, tipoRiga, {},
                                       salvataggioAcquisto(tipo, riga.documento, riga.movimentaMagazzino), {n});
    if (!esito)
        return esito.failure();
    if (Status c = tx.commit(); !c)
        return c.failure();
    return RigaAcquistoSalvata{esito->righe.isEmpty() ? 0 : esito->righe.at(0).numero, esito->avvisi};
}

Status eliminaRigaAcquisto(const Database &db, const DichiarazioneDocumento &tipo, const ChiaveDocumento &chiave,
                           int numero, bool movimentaMagazzino)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (Status m = modificabile(db, tipo, chiave); !m)
        return m;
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
