#include "purchases/invoices/fattura_da_ordine.h"

#include "core/formato.h"
#include "core/righe_griglia.h"
#include "documents/conversione_documento.h"
#include "documents/dichiarazione.h"
#include "documents/totali_acquisto.h"
#include "items/giacenze.h"
#include "purchases/delivery/ricevimento.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/invoices/invoices.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"
#include "purchases/orders/orders.h"
#include "tables/numerazione.h"
#include "tables/riferimento.h"

namespace vesk::purchases::invoices {

using namespace vesk::data;
using documents::ChiaveDocumento;

namespace {

QString sf(const char *t) { return QString::fromUtf8(t); }

// The source line's fields the invoice line copies.
const char *const CampiRigaCopiati[] = {"articoli", "unitam",  "imballo", "costob", "sc1ord",      "sc2ord",
                                        "sc3ord",   "conai",   "bflag2",  "costof", "quantita",    "quanci",
                                        "descrizione", "iva",  "codafo",  "bflag1", "bflag3",      "desgru",
                                        "totrig",   "tipmov",  "collic",  "eanrig"};

bool campoVuoto(const Row &r, const QString &campo)
{
    return r.isNull(campo) || r.text(campo).trimmed().isEmpty();
}

// A delivery note received and waiting for its invoice.
bool notaRicevuta(const Row &testata)
{
    return !campoVuoto(testata, sf("fl2ts")) && rtrim(testata.text(sf("fl2ts"))) == orders::StatoRicevuto;
}

// A stored date (ISO) in the short form; empty for none.
QString dataCampo(const Row &r, const QString &campo)
{
    if (campoVuoto(r, campo))
        return QString();
    return dataBreve(r.text(campo).left(10));
}

// The series of the invoice type and whether it moves stock.
struct TipoControfattura {
    QString serie;
    bool movimenta = false;
};

Result<TipoControfattura> tipoControfattura(const Database &db)
{
    auto tipo = tables::tipoDocumento(db, TipoFatturaAcquistoImmediata);
    if (!tipo)
        return tipo.failure();
    TipoControfattura t;
    if (tipo->has_value()) {
        t.serie = rtrim((*tipo)->numeratore);
        t.movimenta = rtrim((*tipo)->maga).compare(sf("SI"), Qt::CaseInsensitive) == 0;
    }
    return t;
}

// A delivered quantity: neither empty nor 0.
bool quantitaConsegnata(const Row &r)
{
    return !r.isNull(sf("quanci")) && r.value(sf("quanci")).toDouble() != 0; // double: a quantity
}

} // namespace

QString controfatturaGiaCreata(const ChiaveDocumento &fattura)
{
    return sf("ATTENZIONE !!! Il numero controfattura inserito è già stato creato (%1/%2) ...")
        .arg(fattura.numero)
        .arg(fattura.anno);
}

QString nonNumerico(const QString &etichetta)
{
    return sf("ATTENZIONE !!! Il campo %1 deve contenere un numero").arg(etichetta);
}

Values rigaRiferimento(const Row &origine)
{
    const QString data = dataCampo(origine, sf("datbol"));
    const QString testo = data.isEmpty()
        ? sf("Rif.Ordine nr. %1 Del %2").arg(QString::number(origine.integer(sf("numero"))), dataCampo(origine, sf("dataor")))
        : sf("Rif.Bolla nr. %1 Del %2").arg(rtrim(origine.text(sf("numbol"))), data);
    return {{sf("articoli"), sf(" ")},   {sf("descrizione"), testo}, {sf("unitam"), sf("  ")}, {sf("bflag2"), sf("  ")},
            {sf("costob"), 0},         {sf("sc1ord"), 0},          {sf("sc2ord"), 0},      {sf("sc3ord"), 0},
            {sf("costof"), 0},         {sf("conai"), 0},           {sf("quantita"), 0},    {sf("quanci"), 0},
            {sf("iva"), 0},            {sf("tipmov"), sf("NO")}};
}

Values rigaCopiata(const Row &r)
{
    static const QStringList campi = [] {
        QStringList c;
        for (const char *campo : CampiRigaCopiati)
            c << sf(campo);
        return c;
    }();
    Values v;
    v.reserve(campi.size());
    for (const QString &campo : campi)
        v.append({campo, r.value(campo)});
    return v;
}

Result<AperturaControfattura> aperturaControfattura(const Database &db, const ChiaveDocumento &k, const QDate &oggi)
{
    Transaction tx(db, Transaction::Read);
    if (!tx.ok())
        return tx.failure();
    AperturaControfattura a;
    a.numero = QString::number(k.numero);
    auto tipo = tipoControfattura(db);
    if (!tipo)
        return tipo.failure();
    if (!tipo->serie.isEmpty()) {
        auto proposto = tables::proponi(db, {k.societa, tipo->serie, k.anno});
        if (!proposto)
            return proposto.failure();
        if (proposto->has_value()) {
            a.numero = QString::number(**proposto);
            a.data = dataBreve(orders::dataNuovoOrdine(k.anno, oggi));
        }
    }
    auto letta = documents::leggiTestata(db, orders::disposizioneOrdiniFornitori(), k);
    if (!letta)
        return letta.failure();
    a.annoFornitore = k.anno;
    a.dataFornitore = dataBreve(orders::dataNuovoOrdine(k.anno, oggi));
    if (!letta->has_value())
        return a;
    const Row &o = **letta;
    a.trovata = true;
    a.evasa = documents::statoDi(orders::disposizioneOrdiniFornitori().testata, o) != documents::Stato::Aperto;
    a.bolla = notaRicevuta(o);
    const auto numero = [&o](const char *campo, QString &casella) {
        if (!campoVuoto(o, sf(campo)))
            casella = numeroComeMemorizzato(o.real(sf(campo))); // double: a count of packages or a weight
    };
    if (!campoVuoto(o, sf("spese")))
        a.spese = numeroComeMemorizzato(o.decimal(sf("spese")));
    numero("colli", a.colli);
    numero("peso", a.peso);
    if (!campoVuoto(o, sf("note")))
        a.note = rtrim(o.text(sf("note")));
    for (auto [campo, casella] : {std::pair{"sconto1", &a.sconto1}, std::pair{"sconto2", &a.sconto2}})
        if (!campoVuoto(o, sf(campo)))
            *casella = formatta(o.decimal(sf(campo)), sf("#0.00"));
    if (!campoVuoto(o, sf("datafa"))) {
        a.dataFornitore = dataCampo(o, sf("datafa"));
        a.numeroFornitore = rtrim(o.text(sf("numfa")));
        a.annoFornitore = campoVuoto(o, sf("annofa")) ? QDate::fromString(o.text(sf("datafa")).left(10), Qt::ISODate).year()
                                                 : int(o.integer(sf("annofa")));
    }
    return a;
}

namespace {

LetturaControfattura rifiutoControfattura(const QString &testo, CasellaControfattura casella, bool informazione = false)
{
    LetturaControfattura l;
    l.errore = testo;
    l.casella = casella;
    l.informazione = informazione;
    return l;
}

} // namespace

LetturaImporti leggiImporti(const QList<std::pair<QString, QString>> &etichettaETesto)
{
    LetturaImporti l;
    for (const auto &[etichetta, testo] : etichettaETesto) {
        if (testo.trimmed().isEmpty()) {
            l.valori.append(Decimal());
            continue;
        }
        const std::optional<Decimal> v = leggiImporto(testo);
        if (!v) {
            l.rifiutato = int(l.valori.size());
            l.errore = nonNumerico(etichetta);
            return l;
        }
        l.valori.append(*v);
    }
    return l;
}

LetturaControfattura leggiControfattura(const ControfatturaDigitata &d)
{
    const delivery::DocumentoFornitore f = delivery::leggiDocumentoFornitore(d.numeroFornitore, d.dataFornitore);
    if (!f.ok())
        return rifiutoControfattura(f.errore,
                                    f.sullaData ? CasellaControfattura::DataFornitore : CasellaControfattura::NumeroFornitore,
                                    f.informazione);
    const std::optional<QDate> giornoFornitore = f.data;
    if (d.evasa)
        return rifiutoControfattura(d.bolla ? MsgBollaDaImportare : delivery::MsgOrdineGiaEvaso,
                                    CasellaControfattura::Nessuna);
    const auto numeroFornitore = numeroFatturaFornitore(f.numero);
    if (!numeroFornitore)
        return rifiutoControfattura(MsgNumeroFatturaFornitoreNonNumerico, CasellaControfattura::NumeroFornitore);
    const qint64 numeroFattFornitore = *numeroFornitore;
    // The invoice's own number and date are stored as numbers and dates:
    // anything else would be written as typed.
    bool intero = false;
    const qint64 numero = d.numero.trimmed().toLongLong(&intero);
    if (!intero || numero <= 0 || numero > tables::NumeroMassimo)
        return rifiutoControfattura(MsgNumeroFatturaNonCorretto, CasellaControfattura::Numero);
    const std::optional<QDate> giorno = leggiData(d.data.trimmed());
    if (!giorno)
        return rifiutoControfattura(MsgDataFatturaNonCorretta, CasellaControfattura::Data, true);
    const documents::LetturaTrasporto t = documents::leggiTrasporto(d.trasporto, false, false);
    if (!t.ok()) {
        LetturaControfattura l = rifiutoControfattura(t.errore, CasellaControfattura::Trasporto);
        l.casellaTrasporto = t.casella;
        return l;
    }
    const LetturaImporti sconti = leggiImporti({{sf("Sc. 1"), d.sconto1}, {sf("Sc. 2"), d.sconto2}});
    if (!sconti.ok())
        return rifiutoControfattura(sconti.errore,
                       sconti.rifiutato == 0 ? CasellaControfattura::Sconto1 : CasellaControfattura::Sconto2);
    LetturaControfattura l;
    l.dati = {numero, *giorno, numeroFattFornitore, *giornoFornitore, t.dati, sconti.valori[0], sconti.valori[1]};
    return l;
}

Result<EsitoControfattura> creaControfattura(const Database &db, const ChiaveDocumento &k, const DatiControfattura &d)
{
    const documents::DichiarazioneDocumento &tipoFattura = regoleFattureFornitori();
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto tipo = tipoControfattura(db);
    if (!tipo)
        return tipo.failure();
    const QString dataFornitore = d.dataFornitore.toString(Qt::ISODate);
    const int annoFornitore = d.dataFornitore.year();
    int copiate = 0;

    documents::ConversioneDocumento conv;
    conv.origine = orders::disposizioneOrdiniFornitori();
    conv.chiaveOrigine = k;
    conv.nonTrovata = delivery::MsgOrdineNonPresente;
    // Only an open source: a note made by the receipt window reaches an
    // invoice through the import, and a source is invoiced once.
    conv.controlla = [](const Database &, const Row &testata) -> Status {
        if (documents::statoDi(orders::disposizioneOrdiniFornitori().testata, testata) != documents::Stato::Aperto)
            return fail(notaRicevuta(testata) ? MsgBollaDaImportare : delivery::MsgOrdineGiaEvaso);
        return {};
    };
    conv.prendiRiga = [&copiate](const Row &r) {
        const bool si = quantitaConsegnata(r);
        copiate += si;
        return si;
    };
    conv.senzaRighe = MsgSenzaRigheConsegnate;
    conv.campoStatoOrigine = sf("fl2ts");
    conv.statoOrigine = orders::StatoFatturato;
    conv.destinazione = disposizioneFattureFornitori();
    conv.dichiarazioneTestata = tipoFattura.dichiarazioneTestata;
    conv.dichiarazioneRighe = tipoFattura.dichiarazioneRighe;
    conv.anno = k.anno;
    conv.serie = tipo->serie;
    conv.numeroDigitato = d.numero;
    conv.soloSottoUltimo = false;
    conv.numeroInUso = controfatturaGiaCreata({k.societa, k.anno, d.numero});
    conv.testata = [&d, &dataFornitore, annoFornitore](const Row &o) {
        Values v = {{sf("dataor"), d.data.toString(Qt::ISODate)},
                    {sf("codfor"), o.value(sf("codfor"))},
                    {sf("dscfornitore"), o.value(sf("dscfornitore"))},
                    {sf("annofa"), annoFornitore},
                    {sf("datafa"), dataFornitore},
                    {sf("numfa"), d.numeroFornitore},
                    {sf("tipodoc"), TipoFatturaAcquistoImmediata.leftJustified(13, QLatin1Char(' '))},
                    {sf("fl2ts"), FatturaRegistrataF},
                    {sf("sconto1"), d.sconto1},
                    {sf("sconto2"), d.sconto2}};
        return v + documents::valoriTrasporto(d.trasporto, {sf("colli"), sf("peso"), sf("spese"), sf("note"), sf("causa")});
    };
    conv.stato = {{sf("fl1ts"), FatturaConfermata}};
    conv.riga = rigaCopiata;
    conv.rigaRiferimento = rigaRiferimento;
    conv.magazzino = items::Documento::InFatturaFornitore;
    conv.movimentaMagazzino = tipo->movimenta;
    // A delivery note entered by hand posted its goods when its lines were
    // typed: the invoice line takes that posting over, so the goods are
    // loaded once; an order's lines hold none and post here.
    conv.collegaRighe = true;
    conv.riprendeMovimenti = true;
    // The header's totals, by the invoice's own writer over the invoice's
    // own lines, with the discounts and expenses its header now holds, as
    // the window computed them over the delivered lines it copied.
    conv.totali = documents::passoTotaliAcquisto(disposizioneFattureFornitori(), documents::VarianteAcquisto::daOrdine());
    // The source becomes invoiced and keeps its marks of it; what shows
    // the link (the invoice naming its source, the source the supplier's
    // invoice) is written from it.
    conv.altriStatiOrigine = {{sf("fl1ts"), orders::OrdineEvaso}, {sf("fl3ts"), orders::StatoFatturato}};
    documents::CampiCollegamento collegamento;
    collegamento.testata = [](const QList<std::pair<ChiaveDocumento, Row>> &origini) -> Values {
        if (origini.size() != 1)
            return {};
        return {{sf("annord"), origini.first().first.anno}, {sf("numord"), origini.first().first.numero}};
    };
    collegamento.sullOrigine = [](const Row &fattura, const Row &) -> Values {
        return {{sf("tipodoc"), fattura.value(sf("tipodoc"))},
                {sf("annofa"), fattura.value(sf("annofa"))},
                {sf("datafa"), fattura.value(sf("datafa"))},
                {sf("numfa"), fattura.value(sf("numfa"))}};
    };
    conv.collegamento = collegamento;
    // Invoiced, the source is worth what was delivered.
    conv.dopo = [&k](const Database &db2, const ChiaveDocumento &) -> Status {
        return orders::scriviTotaliOrdineFornitore(db2, k);
    };
    auto esito = documents::converti(db, conv);
    if (!esito)
        return esito.failure();
    if (Status f = tx.commit(); !f)
        return f.failure();
    return EsitoControfattura{*esito, copiate};
}

} // namespace vesk::purchases::invoices
