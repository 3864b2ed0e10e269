#include "sales/invoicing/conversioni_fattura.h"

#include "documents/stati.h"
#include "documents/totali.h"
#include "sales/delivery/bolla_da_ordine.h"
#include "sales/delivery/bolle.h"
#include "documents/conversione_documento.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/invoicing/fatturazione_differita.h"
#include "sales/invoicing/fatture_vendita.h"

namespace vesk::sales::invoicing {

using namespace vesk::data;

namespace {

QString cf(const char *t) { return QString::fromUtf8(t); }

// The source header's fields each document copies.
const char *const CampiTestataImmediata[] = {"dsccliente", "cliente", "codsede", "dscsede", "regis", "commesso",
                                              "codlis", "agente", "codpagamento", "codrep"};
const char *const CampiTestataNota[] = {"dsccliente", "cliente", "codsede", "dscsede", "regis", "commesso",
                                        "codlis", "agente", "codpagamento"};

// The source line's fields both documents copy unchanged (the credit note
// negates quantity and total afterwards).
const char *const CampiRiga[] = {"articoli", "unitam", "imballo", "prezzo", "costof", "cosmp", "quantita",
                                 "bflag1", "bflag2", "descrizione", "totrig", "eanrig", "colli", "codafo",
                                 "scopro", "przpro", "sconto", "commesso", "dsccolore", "desfor", "desgru",
                                 "tipmov"};

// What the run reads inside its transaction, once the source passed its
// checks: the customer's stamp duty and the VAT on the expenses.
struct Letti {
    Decimal bolli;
    IvaSpese iva;
};

Status leggiPerTestata(const Database &db, int societa, const Row &origine, const NuovoDocumentoFattura &n, Letti &l)
{
    auto scheda = schedaFattura(db, origine.integer(cf("cliente")));
    if (!scheda)
        return scheda.failure();
    l.bolli = scheda->bolli;
    auto iva = ivaSpese(db, societa, n.trasporto.spese);
    if (!iva)
        return iva.failure();
    l.iva = *iva;
    return {};
}

Values testataNuova(const QString &tipo, const QString &serie, const NuovoDocumentoFattura &n, const Letti &l)
{
    const QString data = n.trasporto.data.toString(Qt::ISODate);
    Values v = {
        {cf("dataor"), data},
        {cf("annofa"), n.anno},
        {cf("datafa"), data},
        {cf("tipodoc"), tipo.leftJustified(13)},
        {cf("codtipdoc"), serie},
        {cf("ivaspe"), l.iva.codice},
        {cf("imspes"), l.iva.imposta},
        {cf("bolli"), l.bolli},
    };
    return v + documents::valoriTrasporto(n.trasporto);
}

Values rigaNuova(const Row &r, const NuovoDocumentoFattura &n)
{
    // The source it names (year, number, date) is written by the save from
    // the line's link.
    Values v = {{cf("bdator"), n.trasporto.data.toString(Qt::ISODate)}};
    for (const char *campo : CampiRiga)
        v.append({cf(campo), r.value(cf(campo))});
    return v;
}

// A line of item type whose price is 0 stops the run before anything is
// written; a note line, and one with no price, pass.
Status prezziPresenti(const QList<Row> &righe)
{
    for (const Row &r : righe)
        if (rtrim(r.text(cf("tipmov"))).toUpper() == documents::RigaArticolo && !r.isNull(cf("prezzo")) &&
            r.decimal(cf("prezzo")).isZero())
            return fail(MsgPrezzoZero);
    return {};
}

// The number and the document's own fields once the series gave it.
documents::PassoDocumento numeroDelDocumento()
{
    // Written as a mark, whatever state the new document took from its
    // source.
    return [](const Database &d, const documents::ChiaveDocumento &k) -> Status {
        return documents::segnaTestata(d, disposizioneFatture(), k, {{cf("numfa"), k.numero}});
    };
}

Status controllaAnno(const NuovoDocumentoFattura &n)
{
    if (n.anno <= 0)
        return fail(orders::MsgAnnoZero);
    if (!n.trasporto.data.isValid())
        return fail(MessaggioDataNonCorretta);
    return {};
}

// What both runs share: the year and date checked, the type's series,
// the new document's tables, number, status, totals and header (the
// source's `campi` with the transport data, the customer's stamp duty and
// the expenses' VAT, read once the source passed its own checks).
template <size_t N>
Result<DocumentoFatturaCreato> creaDocumento(const Database &db, const NuovoDocumentoFattura &n, const QString &tipo,
                                             const char *const (&campi)[N], documents::ConversioneDocumento conv)
{
    if (auto s = controllaAnno(n); !s)
        return s.failure();
    auto serie = delivery::serieDelTipo(db, tipo);
    if (!serie)
        return serie.failure();
    conv.destinazione = disposizioneFatture();
    conv.dichiarazioneTestata = &dichiarazioneFatte();
    conv.dichiarazioneRighe = &dichiarazioneFatmo();
    conv.anno = n.anno;
    conv.serie = *serie;
    conv.numeroInUso = MsgNumeroFatturaCreato;
    conv.numeroDigitato = n.numero;
    conv.annoNonAbilitato = delivery::MsgAnnoNonAbilitato;
    conv.senzaRighe = MsgDocumentoSenzaRighe;
    conv.controllaRighe = prezziPresenti;
    conv.stato = {{cf("fl1ts"), cf("F")}};
    conv.totali = passoTotali();
    conv.dopo = numeroDelDocumento();
    Letti letti;
    const int societa = conv.chiaveOrigine.societa;
    auto propri = conv.controlla;
    conv.controlla = [propri, &letti, &n, societa](const Database &d, const Row &origine) -> Status {
        if (auto s = propri(d, origine); !s)
            return s;
        return leggiPerTestata(d, societa, origine, n, letti);
    };
    const QString serieTipo = *serie;
    conv.testata = [&](const Row &origine) {
        Values v = testataNuova(tipo, serieTipo, n, letti);
        for (const char *campo : campi)
            v.append({cf(campo), origine.value(cf(campo))});
        return v;
    };
    auto esito = documents::converti(db, conv);
    if (!esito)
        return esito.failure();
    return DocumentoFatturaCreato{esito->chiave, esito->avvisi};
}

} // namespace

QString ordineGiaConvertito(const QString &tabellaRighe, int anno, qint64 numero)
{
    if (tabellaRighe == cf("fatmo"))
        return cf("ATTENZIONE !!!! L'ordine è già stato fatturato con la Fattura N° %1 del %2 ...").arg(numero).arg(anno);
    if (tabellaRighe == cf("bolmo"))
        return cf("ATTENZIONE !!!! L'ordine è già stato bollettato con la Bolla N° %1 del %2 ...").arg(numero).arg(anno);
    return delivery::MsgOrdineChiuso;
}

QString fatturaGiaStornata(int anno, qint64 numero)
{
    return cf("ATTENZIONE !!!! La fattura è già stata stornata con la Nota di Credito N° %1 del %2 ...")
        .arg(numero)
        .arg(anno);
}

Result<DocumentoFatturaCreato> creaFatturaImmediata(const Database &db, const CreazioneFatturaImmediata &c)
{
    documents::ConversioneDocumento conv;
    conv.origine = orders::disposizioneOrdini();
    conv.chiaveOrigine = {c.vendita.societa, c.vendita.anno, c.vendita.numero};
    conv.nonTrovata = delivery::MsgOrdineNonPresente;
    conv.controlla = [&c](const Database &d, const Row &ordine) -> Status {
        if (!documents::consentita(documents::statoDi(QStringLiteral("testa"), ordine), documents::Azione::Converti)) {
            auto fatto = documents::convertitoIn(d, c.vendita.societa, cf("movimenti"), c.vendita.anno, c.vendita.numero);
            if (!fatto)
                return fatto.failure();
            return fail(*fatto ? ordineGiaConvertito((**fatto).tabella, (**fatto).anno, (**fatto).numero)
                               : delivery::MsgOrdineChiuso);
        }
        return delivery::controllaClienteOrdine(d, c.vendita.societa, ordine, c.clienteSbloccato, c.oggi);
    };
    conv.campoStatoOrigine = cf("flagfa");
    conv.statoOrigine = orders::StatoFatturato;
    conv.riga = [&c](const Row &r) {
        Values v = rigaNuova(r, c);
        const QVariant taglia = r.value(cf("taglia"));
        v.append({cf("taglia"), taglia.isNull() || taglia.toString().isEmpty() ? cf(".") : taglia});
        // A line with no VAT code is a sale at the ordinary rate.
        const QString iva = rtrim(r.text(cf("iva")));
        v.append({cf("iva"), iva.isEmpty() ? cf("22") : iva});
        return v;
    };
    conv.magazzino = items::Documento::FatturaImmediata;
    return creaDocumento(db, c, TipoFatturaImmediata, CampiTestataImmediata, std::move(conv));
}

Result<DocumentoFatturaCreato> creaNotaCredito(const Database &db, const CreazioneNotaCredito &c)
{
    documents::ConversioneDocumento conv;
    conv.origine = disposizioneFatture();
    conv.chiaveOrigine = c.fattura;
    conv.nonTrovata = MsgFatturaNonPresente;
    conv.controlla = [&c](const Database &d, const Row &fattura) -> Status {
        const documents::Stato stato = documents::statoDi(cf("fatte"), fattura);
        if (!documents::consentita(stato, documents::Azione::Storna))
            return documents::rifiuto(stato, documents::Azione::Storna);
        // A credit note made by this run is linked to the invoice's lines.
        auto nota = documents::convertitoIn(d, c.fattura.societa, cf("fatmo"), c.fattura.anno, c.fattura.numero);
        if (!nota)
            return nota.failure();
        if (nota->has_value() && (**nota).tabella == cf("fatmo"))
            return fail(fatturaGiaStornata((**nota).anno, (**nota).numero));
        return {};
    };
    conv.riga = [&c](const Row &r) {
        Values v = rigaNuova(r, c);
        v.append({cf("taglia"), r.value(cf("taglia"))});
        v.append({cf("iva"), r.value(cf("iva"))});
        for (auto &[campo, valore] : v)
            if ((campo == cf("quantita") || campo == cf("totrig")) && !valore.isNull())
                valore = QVariant(Decimal() - decimalValue(valore));
        return v;
    };
    // Its own postings: the goods come back with the note, the invoice's
    // postings stay where they are; each line is linked to the invoice's.
    conv.magazzino = items::Documento::NotaCreditoDaFattura;
    conv.riprendeMovimenti = false;
    return creaDocumento(db, c, TipoNotaCredito, CampiTestataNota, std::move(conv));
}

} // namespace vesk::sales::invoicing
