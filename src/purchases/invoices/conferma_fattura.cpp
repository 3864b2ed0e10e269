#include "purchases/invoices/conferma_fattura.h"

#include "core/formato.h"
#include "core/righe_griglia.h"
#include "documents/dichiarazione.h"
#include "documents/magazzino_documento.h"
#include "documents/riepiloghi.h"
#include "items/giacenze.h"
#include "purchases/delivery/ricevimento.h"
#include "purchases/invoices/fattura_fornitore.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/invoices/invoices.h"

namespace vesk::purchases::invoices {

using namespace vesk::data;
using documents::ChiaveDocumento;

namespace {

QString cf(const char *t) { return QString::fromUtf8(t); }

// The transport reason the window presets.
constexpr int CausalePredefinita = 4;

bool vuoto(const Row &r, const QString &campo) { return !r.has(campo) || r.isNull(campo); }

QString testo(const Row &r, const QString &campo) { return vuoto(r, campo) ? QString() : rtrim(r.text(campo)); }

Decimal importo(const Row &r, const QString &campo)
{
    return vuoto(r, campo) ? Decimal() : decimalValue(r.value(campo));
}

QDate data(const Row &r, const QString &campo)
{
    return vuoto(r, campo) ? QDate() : QDate::fromString(r.text(campo).left(10), Qt::ISODate);
}


LetturaConferma rifiuto(const QString &testo, CasellaConferma casella, bool informazione = false)
{
    LetturaConferma l;
    l.errore = testo;
    l.casella = casella;
    l.informazione = informazione;
    return l;
}

QString nonNumero(const QString &campo)
{
    return cf("ATTENZIONE !!! Il campo %1 deve contenere un numero").arg(campo);
}

// A typed amount: empty is 0, anything else must be a number.
std::optional<Decimal> importoDigitato(const QString &t)
{
    if (t.trimmed().isEmpty())
        return Decimal();
    return leggiImporto(t);
}

documents::TerminiAcquisto termini(const QString &iva, const Decimal &sconto1, const Decimal &sconto2,
                                   const Decimal &spese, const Decimal &arrotondamento)
{
    documents::TerminiAcquisto t;
    t.sconto1 = sconto1;
    t.sconto2 = sconto2;
    t.spese = spese;
    t.ivaTrasporto = iva;
    t.arrotondamento = arrotondamento;
    return t;
}

// The invoice as the stock sees it: each line's costs copied, by the
// confirmation's rule.
documents::DocumentoMagazzino documentoMagazzino(const ChiaveDocumento &k, const QDate &giorno, qint64 fornitore)
{
    documents::DocumentoMagazzino m;
    m.regola = items::Documento::ConfermaFatturaFornitore;
    m.tabellaRighe = disposizioneFattureFornitori().righe;
    m.societa = k.societa;
    m.anno = k.anno;
    m.numero = k.numero;
    m.data = giorno;
    m.parte = fornitore;
    return m;
}

// Every line with an item code (reference lines carry none), in line
// order, for the cost copy.
Result<QList<documents::RigaDaRegistrare>> righeConCodice(const Database &db, const ChiaveDocumento &k)
{
    static const QString sql = cf("SELECT * FROM ordinif WHERE codutente = ? AND bannoc = ? AND bnumer = ? ORDER BY bns");
    auto righe = db.query(sql, {k.societa, k.anno, k.numero});
    if (!righe)
        return righe.failure();
    QList<documents::RigaDaRegistrare> out;
    for (const Row &r : std::as_const(*righe)) {
        const items::RigaMagazzino m = documents::rigaMagazzino(r);
        if (rtrim(m.articolo).isEmpty())
            continue;
        documents::RigaDaRegistrare d;
        d.riga = int(r.integer(cf("bns")));
        d.dati = m;
        out.append(d);
    }
    return out;
}

} // namespace

Result<CaricamentoConferma> caricaConferma(const Database &db, const ChiaveDocumento &k, const QDate &oggi)
{
    CaricamentoConferma c;
    c.chiave = k;
    c.numero = QString::number(k.numero);
    c.anno = QString::number(k.anno != 0 ? k.anno : oggi.year());
    Transaction tx(db, Transaction::Read);
    if (!tx.ok())
        return tx.failure();
    auto letta = fatturaPresente(db, k);
    if (!letta)
        return letta.failure();
    const Row &t = *letta;

    const QDate giorno = data(t, cf("dataor"));
    c.data = dataBreve(giorno.isValid() ? giorno : oggi);
    const QDate fornitore = data(t, cf("datafa"));
    if (fornitore.isValid()) {
        c.dataFornitore = dataBreve(fornitore);
        c.numeroFornitore = testo(t, cf("numfa"));
        c.annoFornitore = vuoto(t, cf("annofa")) ? QString::number(fornitore.year()) : testo(t, cf("annofa"));
    } else {
        c.dataFornitore = dataBreve(oggi);
        c.annoFornitore = QString::number(oggi.year());
    }
    for (const auto &[campo, casella] : {std::pair{"colli", &c.colli}, std::pair{"peso", &c.peso},
                                         std::pair{"spese", &c.spese}})
        if (!vuoto(t, cf(campo)))
            *casella = numeroComeMemorizzato(importo(t, cf(campo)));
    c.note = testo(t, cf("note"));
    for (const auto &[campo, casella] : {std::pair{"sconto1", &c.sconto1}, std::pair{"sconto2", &c.sconto2},
                                         std::pair{"arro", &c.arrotondamento}})
        if (!vuoto(t, cf(campo)))
            *casella = formatta(importo(t, cf(campo)), cf("#0.00"));

    auto causali = documents::vociTrasporto(db, documents::TabellaTrasporto::Causali);
    if (!causali)
        return causali.failure();
    c.causali = *causali;
    const QString causa = testo(t, cf("causa"));
    for (const documents::VoceTrasporto &v : std::as_const(c.causali))
        if (!causa.isEmpty() && rtrim(v.descrizione.left(documents::LunghezzaTrasporto)) == causa) {
            c.causale = v;
            break;
        }
    if (!c.causale)
        for (const documents::VoceTrasporto &v : std::as_const(c.causali))
            if (v.codice == CausalePredefinita) {
                c.causale = v;
                break;
            }

    auto iva = ivaTrasporto(db, k.societa);
    if (!iva)
        return iva.failure();
    c.ivaTrasporto = *iva;
    auto righe = documents::righeAcquisto(db, disposizioneFattureFornitori(), k, documents::VarianteAcquisto::fattura());
    if (!righe)
        return righe.failure();
    auto totali = documents::calcolaTotaliAcquisto(
        *righe, documents::VarianteAcquisto::fattura(),
        termini(c.ivaTrasporto, importo(t, cf("sconto1")), importo(t, cf("sconto2")), importo(t, cf("spese")),
                importo(t, cf("arro"))));
    if (totali)
        c.totali = *totali;
    else
        c.avviso = totali.error();
    return c;
}

LetturaConferma leggiConferma(const ConfermaDigitata &c)
{
    const delivery::DocumentoFornitore f = delivery::leggiDocumentoFornitore(c.numeroFornitore, c.dataFornitore);
    if (!f.ok())
        return rifiuto(f.errore, f.sullaData ? CasellaConferma::DataFornitore : CasellaConferma::NumeroFornitore,
                       f.informazione);
    const std::optional<QDate> giornoFornitore = f.data;
    // The supplier's number is stored as a whole number.
    const auto numero = numeroFatturaFornitore(f.numero);
    if (!numero)
        return rifiuto(MsgNumeroFatturaFornitoreNonNumerico, CasellaConferma::NumeroFornitore);
    const qint64 n = *numero;
    const auto giorno = leggiData(c.data);
    if (!giorno)
        return rifiuto(MessaggioDataNonCorretta, CasellaConferma::Data);
    const documents::LetturaTrasporto t = documents::leggiTrasporto(c.trasporto, false, false);
    if (!t.ok()) {
        LetturaConferma l = rifiuto(t.errore, CasellaConferma::Trasporto);
        l.casellaTrasporto = t.casella;
        return l;
    }
    // The expenses exactly, for the totals (already known to be a number).
    const auto spese = importoDigitato(c.trasporto.spese);
    if (!spese) {
        LetturaConferma l = rifiuto(nonNumero(cf("Spese Trasporto")), CasellaConferma::Trasporto);
        l.casellaTrasporto = documents::CasellaTrasporto::Spese;
        return l;
    }
    const std::tuple<const QString *, const char *, CasellaConferma> importi[] = {
        {&c.sconto1, "Sc. 1", CasellaConferma::Sconto1},
        {&c.sconto2, "Sc. 2", CasellaConferma::Sconto2},
        {&c.arrotondamento, "Arrotond.", CasellaConferma::Arrotondamento},
    };
    Decimal valori[3];
    int i = 0;
    for (const auto &[testo, campo, casella] : importi) {
        const auto v = importoDigitato(*testo);
        if (!v)
            return rifiuto(nonNumero(cf(campo)), casella);
        valori[i++] = *v;
    }
    LetturaConferma l;
    l.dati.data = *giorno;
    l.dati.numeroFornitore = n;
    l.dati.dataFornitore = *giornoFornitore;
    l.dati.trasporto = t.dati;
    l.dati.spese = *spese;
    l.dati.sconto1 = valori[0];
    l.dati.sconto2 = valori[1];
    l.dati.arrotondamento = valori[2];
    return l;
}

Result<documents::TotaliAcquisto> totaliConferma(const Database &db, const ChiaveDocumento &k, const Decimal &sconto1,
                                                 const Decimal &sconto2, const Decimal &spese,
                                                 const Decimal &arrotondamento)
{
    Transaction tx(db, Transaction::Read);
    if (!tx.ok())
        return tx.failure();
    auto iva = ivaTrasporto(db, k.societa);
    if (!iva)
        return iva.failure();
    return documents::totaliAcquisto(db, disposizioneFattureFornitori(), k, documents::VarianteAcquisto::fattura(),
                                     termini(*iva, sconto1, sconto2, spese, arrotondamento));
}

Result<EsitoConferma> confermaFattura(const Database &db, const ChiaveDocumento &k, const DatiConferma &dati,
                                      const QStringList &campiTrasporto)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    // Read inside the transaction: another desktop may have deleted or
    // blocked the invoice since the window opened.
    auto letta = fatturaPresente(db, k);
    if (!letta)
        return letta.failure();
    const Row &t = *letta;
    if (const QString r = documents::rifiutoModifica(regoleFattureFornitori(), t); !r.isEmpty())
        return fail(r);

    // The totals of the stored lines: a line the summary cannot take
    // refuses the confirmation before anything is written.
    auto iva = ivaTrasporto(db, k.societa);
    if (!iva)
        return iva.failure();
    auto righe = documents::righeAcquisto(db, disposizioneFattureFornitori(), k, documents::VarianteAcquisto::fattura());
    if (!righe)
        return righe.failure();
    auto totali = documents::calcolaTotaliAcquisto(
        *righe, documents::VarianteAcquisto::fattura(),
        termini(*iva, dati.sconto1, dati.sconto2, dati.spese, dati.arrotondamento));
    if (!totali)
        return totali.failure();
    auto costi = righeConCodice(db, k);
    if (!costi)
        return costi.failure();

    documents::SalvataggioDocumento s;
    documents::applica(regoleFattureFornitori(), s);
    s.chiave = k;
    s.azione = documents::Azione::Modifica;
    Values v{{cf("dataor"), dati.data.toString(Qt::ISODate)},
             {cf("numfa"), dati.numeroFornitore},
             {cf("datafa"), dati.dataFornitore.toString(Qt::ISODate)},
             {cf("annofa"), dati.dataFornitore.year()},
             {cf("fl2ts"), FatturaRegistrataF}};
    // The expenses exactly as typed, with the discounts and the rounding:
    // the save's totals step (the invoice's one writer) sums them with the
    // lines.
    for (const auto &campo : documents::valoriTrasporto(dati.trasporto, campiTrasporto))
        if (campo.first != cf("spese"))
            v.append(campo);
    v += Values{{cf("spese"), dati.spese},
                {cf("sconto1"), dati.sconto1},
                {cf("sconto2"), dati.sconto2},
                {cf("arro"), dati.arrotondamento}};
    s.testata = v;
    s.stato = {{cf("fl1ts"), FatturaConfermata}};
    const documents::DocumentoMagazzino m =
        documentoMagazzino(k, dati.data, vuoto(t, cf("codfor")) ? 0 : t.integer(cf("codfor")));
    const QList<documents::RigaDaRegistrare> righeCosti = *costi;
    s.dopo = [m, righeCosti](const Database &d, const ChiaveDocumento &) -> Status {
        return documents::registraDocumento(d, m, righeCosti, false);
    };
    auto salvata = documents::salva(db, s);
    if (!salvata)
        return salvata.failure();
    if (Status c = tx.commit(); !c)
        return c.failure();
    EsitoConferma e;
    e.salvataggio = *salvata;
    e.totali = *totali;
    e.righeArticolo = int(righeCosti.size());
    e.messaggio = MsgControfatturaCreata;
    return e;
}

} // namespace vesk::purchases::invoices
