#include "sales/invoicing/fatturazione_differita.h"

#include "admin/comandi.h"
#include "core/formato.h"
#include "core/righe_griglia.h"
#include "documents/riepiloghi.h"
#include "documents/salvataggio.h"
#include "documents/totali.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/invoicing/fatture_vendita.h"
#include "sales/invoicing/invoicing.h"
#include "sales/orders/ordini.h"
#include "tables/numerazione.h"

#include <map>

namespace vesk::sales::invoicing {

using namespace vesk::data;

namespace {

QString fd(const char *t) { return QString::fromUtf8(t); }

// The delivery-note line's fields an invoice line copies unchanged.
const char *const CampiCopiati[] = {"articoli", "descrizione", "unitam", "iva",      "imballo", "prezzo",
                                    "costof",   "cosmp",       "quantita", "bflag2", "totrig",  "eanrig",
                                    "colli",    "codafo",      "scopro",  "przpro",  "sconto",  "commesso",
                                    "dsccolore", "taglia",     "desfor",  "desgru"};

// The header fields an invoice takes from its first note.
const char *const CampiDallaBolla[] = {"dsccliente", "cliente", "codsede", "dscsede", "regis",
                                       "commesso",   "codlis",  "agente",  "codpagamento"};

struct Bolla {
    int anno = 0;
    qint64 numero = 0;
};

// The notes of the selection still to invoice, by customer in code order,
// each customer's in year and number order.
Result<std::map<qint64, QList<Bolla>>> bolleDaFatturare(const Database &db, const SelezioneFatturazione &s)
{
    QString sql = fd("SELECT cliente, anno, numero FROM bolte WHERE codutente = ? AND flagfa = ? "
                     "AND dataor >= ? AND dataor <= ?");
    QVariantList parametri = {s.societa, delivery::BollaDaFatturare, s.dal.toString(Qt::ISODate),
                              s.al.toString(Qt::ISODate)};
    if (s.cliente != 0) {
        sql += fd(" AND cliente = ?");
        parametri.append(s.cliente);
    }
    if (s.sede != 0) {
        sql += fd(" AND codsede = ?");
        parametri.append(s.sede);
    }
    sql += fd(" ORDER BY cliente, anno, numero");
    auto righe = db.query(sql, parametri);
    if (!righe)
        return righe.failure();
    std::map<qint64, QList<Bolla>> perCliente;
    for (const Row &r : std::as_const(*righe))
        perCliente[r.integer(fd("cliente"))].append({int(r.integer(fd("anno"))), r.integer(fd("numero"))});
    return perCliente;
}

// Whether every number from `primo` for `quanti` invoices is free in the
// company and year, whatever the type of the document holding it.
Result<bool> numeriLiberi(const Database &db, int societa, int anno, qint64 primo, int quanti)
{
    auto r = db.first(fd("SELECT COUNT(*) AS n FROM fatte WHERE codutente = ? AND anno = ? AND numero >= ? AND numero <= ?"),
                      {societa, anno, primo, primo + quanti - 1});
    if (!r)
        return r.failure();
    return r->has_value() && (**r).integer(fd("n")) == 0;
}

QString riferimento(const Row &bolla)
{
    const QDate data = QDate::fromString(bolla.text(fd("dataor")).left(10), Qt::ISODate);
    return fd("Rif. DDT N° ") + QString::number(bolla.integer(fd("numero"))) + fd("  Del  ") + dataBreve(data);
}

// One customer's invoice, as it will be written.
struct Fattura {
    QList<Row> bolle;                       // the notes still to invoice, in order
    documents::SalvataggioDocumento salvataggio;
};

// Builds the invoice of `cliente` from its notes still to invoice, reading
// them inside the caller's transaction.  None when no note is left; a
// refusal (a VAT code not on file, one code too many) names why.
Result<std::optional<Fattura>> preparaFattura(const Database &db, const SelezioneFatturazione &s, qint64 cliente,
                                              const QList<Bolla> &bolle, const documents::TabellaAliquote &aliquote,
                                              QList<FatturaEsclusa> &escluse)
{
    Fattura f;
    for (const Bolla &b : bolle) {
        auto t = delivery::leggiBolla(db, {s.societa, b.anno, b.numero});
        if (!t)
            return t.failure();
        if (!t->has_value() || rtrim((**t).text(fd("flagfa"))).toUpper() != delivery::BollaDaFatturare) {
            // Another desktop deleted, invoiced or blocked it meanwhile.
            escluse.append({cliente, QString(),
                            fd("la bolla %1/%2 non è più da fatturare").arg(b.numero).arg(b.anno)});
            continue;
        }
        f.bolle.append(**t);
    }
    if (f.bolle.isEmpty())
        return std::optional<Fattura>();

    auto c = db.first(fd("SELECT dsccliente, bolli, impbol, unica FROM clienti WHERE codcliente = ?"), {cliente});
    if (!c)
        return c.failure();
    Decimal bolli;
    bool unica = false;
    if (c->has_value()) {
        const Row &cl = **c;
        if (rtrim(cl.text(fd("bolli"))).toUpper() == fd("S") && !cl.isNull(fd("impbol")))
            bolli = cl.decimal(fd("impbol"));
        unica = rtrim(cl.text(fd("unica"))).toUpper() == fd("S");
    }

    const Row &prima = f.bolle.first();
    const QString data = s.dataFattura.toString(Qt::ISODate);
    documents::RiepilogoIva riepilogo;
    documents::SalvataggioDocumento &sv = f.salvataggio;
    int riga = 0;
    for (const Row &bolla : std::as_const(f.bolle)) {
        const documents::ChiaveDocumento k{s.societa, int(bolla.integer(fd("anno"))), bolla.integer(fd("numero"))};
        // The reference line is linked to the note itself (its line 0), so
        // a note without lines is still known to be in this invoice; the
        // save writes the note's year, number and date on it and on every
        // line made from the note's lines.
        sv.righe.append({++riga,
                         Values{{fd("bdator"), data},
                                {fd("tipmov"), documents::RigaNota},
                                {fd("descrizione"), riferimento(bolla)},
                                {fd("articoli"), fd(" ")},
                                {fd("unitam"), fd("  ")},
                                {fd("iva"), fd("0")}},
                         documents::RigaOrigine{fd("bolmo"), k.anno, k.numero, 0}});
        auto righe = db.query(fd("SELECT * FROM bolmo WHERE codute = ? AND bannoc = ? AND bnumer = ? ORDER BY bns"),
                              {k.societa, k.anno, k.numero});
        if (!righe)
            return righe.failure();
        for (const Row &r : std::as_const(*righe)) {
            // The note's line kind: a gift or a goods discount stays one.
            const QString tipo = rtrim(r.text(fd("bflag1"))).toUpper();
            const QString tipoRiga = tipo.isEmpty() ? fd("V") : tipo;
            Values v = {{fd("bdator"), data}, {fd("tipmov"), documents::RigaArticolo}, {fd("bflag1"), tipoRiga}};
            for (const char *campo : CampiCopiati)
                v.append({fd(campo), r.value(fd(campo))});
            sv.righe.append({++riga, v,
                             documents::RigaOrigine{fd("bolmo"), k.anno, k.numero, int(r.integer(fd("bns")))}});
            // A line with no amount enters no summary.
            const Decimal totale = r.isNull(fd("totrig")) ? Decimal() : r.decimal(fd("totrig"));
            if (totale.isZero())
                continue;
            // A goods discount enters no summary, as in the invoice editor.
            if (tipoRiga != fd("V") && tipoRiga != fd("O"))
                continue;
            const QString codice = rtrim(r.text(fd("iva")));
            if (!aliquote.trova(codice)) {
                escluse.append({cliente, rtrim(prima.text(fd("dsccliente"))),
                                fd("il codice IVA \"%1\" della bolla %2/%3 non è in tabella").arg(codice).arg(k.numero).arg(k.anno)});
                return std::optional<Fattura>();
            }
            // The summary is only tried here, to leave out the customer whose
            // notes cannot make an invoice; the save's totals step writes it.
            auto somma = documents::civagen(riepilogo, aliquote, {codice, totale, tipoRiga});
            if (!somma) {
                escluse.append({cliente, rtrim(prima.text(fd("dsccliente"))), somma.error()});
                return std::optional<Fattura>();
            }
        }
    }

    Values testata = {
        {fd("dataor"), data},
        {fd("tipodoc"), TipoFatturaDifferita.leftJustified(13)},
        {fd("causa"), fd("Vendita")},
        {fd("fl1ts"), fd("F")},
        {fd("bolli"), bolli},
    };
    for (const char *campo : CampiDallaBolla)
        testata.append({fd(campo), prima.value(fd(campo))});
    if (unica)
        for (auto &[campo, valore] : testata) {
            if (campo == fd("codsede"))
                valore = 0;
            else if (campo == fd("dscsede"))
                valore = QString();
        }
    sv.testata = testata;
    return std::optional<Fattura>(std::move(f));
}

} // namespace

Result<std::optional<qint64>> numeroFatturaProposto(const Database &db, int societa, int anno)
{
    auto serie = delivery::serieDelTipo(db, TipoFatturaDifferita);
    if (!serie)
        return serie.failure();
    return tables::proponi(db, {societa, *serie, anno});
}

Result<EsitoFatturazione> fatturaBolle(const Database &db, const SelezioneFatturazione &s,
                                       const AvanzamentoFatturazione &avanzamento)
{
    if (s.societa == 0)
        return fail(MsgSocietaNonSelezionata);
    if (s.anno == 0)
        return fail(orders::MsgAnnoZero);
    if (!s.dal.isValid() || !s.al.isValid())
        return fail(MessaggioDataNonCorretta);
    if (!s.dataFattura.isValid())
        return fail(MsgDataFatturaErrata);
    auto serie = delivery::serieDelTipo(db, TipoFatturaDifferita);
    if (!serie)
        return serie.failure();
    auto ultimo = documents::ultimoDellaSerie(db, s.societa, *serie, s.anno, delivery::MsgAnnoNonAbilitato);
    if (!ultimo)
        return ultimo.failure();
    auto perCliente = bolleDaFatturare(db, s);
    if (!perCliente)
        return perCliente.failure();
    if (perCliente->empty())
        return fail(MsgBolleDaFatturareAssenti);

    // A typed number below the proposal is taken only when the whole run
    // fits in free numbers; one above it takes the proposal.
    const qint64 proposto = *ultimo + 1;
    std::optional<qint64> prossimo;
    if (s.primoNumero > 0 && s.primoNumero < proposto) {
        auto liberi = numeriLiberi(db, s.societa, s.anno, s.primoNumero, int(perCliente->size()));
        if (!liberi)
            return liberi.failure();
        if (!*liberi)
            return fail(MsgNumeroFatturaCreato);
        prossimo = s.primoNumero;
    }

    auto aliquote = documents::TabellaAliquote::carica(db);
    if (!aliquote)
        return aliquote.failure();
    // The company's stamp-duty code is read before any invoice is made.
    if (auto ditta = documents::bolliSocieta(db, s.societa, *aliquote); !ditta)
        return ditta.failure();

    int totale = 0;
    for (const auto &[cliente, bolle] : *perCliente)
        totale += int(bolle.size());
    EsitoFatturazione esito;
    int fatte = 0;
    for (const auto &[cliente, bolle] : *perCliente) {
        // Each invoice whole or not at all: its steps join this transaction
        // instead of opening a savepoint each, a cost that grows with the
        // invoice's lines.
        Transaction tx(db, Transaction::Intera);
        if (!tx.ok()) {
            esito.interrotta = tx.error();
            return esito;
        }
        auto fattura = preparaFattura(db, s, cliente, bolle, *aliquote, esito.escluse);
        if (!fattura) {
            esito.interrotta = fattura.error();
            return esito;
        }
        if (fattura->has_value()) {
            Fattura &f = **fattura;
            documents::SalvataggioDocumento &sv = f.salvataggio;
            sv.disposizione = disposizioneFatture();
            sv.dichiarazioneTestata = &dichiarazioneFatte();
            sv.dichiarazioneRighe = &dichiarazioneFatmo();
            sv.chiave = {s.societa, s.anno, prossimo.value_or(0)};
            sv.nuovo = true;
            sv.serie = *serie;
            documents::numera(sv, regoleFatture().numerazione);
            // The numerator goes with the number, as on every invoice of the series.
            sv.testata->append({fd("codtipdoc"), *serie});
            sv.numeroInUso = MsgNumeroFatturaCreato;
            // The totals and the VAT summary by the one rule of the invoices,
            // as the editor writes them when the invoice is saved again.
            sv.totali = passoTotali();
            // The lines take over their notes' postings; nothing moves again.
            sv.magazzino = items::Documento::EditorFatture;
            sv.movimentaMagazzino = false;
            sv.disposizioneOrigine = delivery::disposizioneBolle();
            const QList<Row> &notate = f.bolle;
            // Its notes are invoiced together, or the invoice is not made.
            sv.dopo = [&notate, &s](const Database &d, const documents::ChiaveDocumento &) -> Status {
                documents::CambioStati c;
                c.disposizione = delivery::disposizioneBolle();
                for (const Row &b : notate)
                    c.documenti.append({s.societa, int(b.integer(fd("anno"))), b.integer(fd("numero"))});
                c.campo = fd("flagfa");
                c.valore = delivery::BollaFatturata;
                c.azione = documents::Azione::Converti;
                if (auto m = documents::cambiaStati(d, c); !m)
                    return m.failure();
                return {};
            };
            auto scritta = documents::salva(db, sv);
            if (!scritta) {
                esito.interrotta = scritta.error();
                return esito;
            }
            if (auto c = tx.commit(); !c) {
                esito.interrotta = c.error();
                return esito;
            }
            const qint64 numero = scritta->chiave.numero;
            if (esito.fatture == 0)
                esito.primo = numero;
            esito.ultimo = numero;
            ++esito.fatture;
            esito.bolle += int(f.bolle.size());
            if (prossimo)
                prossimo = numero + 1;
        }
        fatte += int(bolle.size());
        if (avanzamento)
            avanzamento(fatte, totale);
    }
    return esito;
}

QString messaggioFatturazione(const EsitoFatturazione &e)
{
    QString testo;
    if (!e.interrotta.isEmpty())
        testo = fd("ATTENZIONE !!! Elaborazione interrotta: ") + e.interrotta;
    else
        testo = MsgElaborazioneTerminata;
    if (e.fatture > 0)
        testo += fd("\nFatture create dal numero %1 al numero %2 (%3 bolle)").arg(e.primo).arg(e.ultimo).arg(e.bolle);
    else
        testo += fd("\nNessuna fattura creata");
    for (const FatturaEsclusa &x : e.escluse) {
        testo += fd("\nCliente %1").arg(x.cliente);
        if (!x.nome.isEmpty())
            testo += fd(" ") + x.nome;
        testo += fd(": ") + x.motivo;
    }
    return testo;
}

} // namespace vesk::sales::invoicing
