#include "sales/editor/editor_fatture.h"

#include "core/formato.h"
#include "core/righe_griglia.h"
#include "documents/riepiloghi.h"
#include "documents/stati.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/invoicing/fatture_vendita.h"
#include "sales/orders/ordini.h"
#include "tables/numerazione.h"
#include "tables/riferimento.h"

namespace vesk::sales::editor {

using namespace vesk::data;

namespace {

QString ef(const char *t) { return QString::fromUtf8(t); }

const documents::Disposizione &disposizione()
{
    static const documents::Disposizione d = invoicing::disposizioneFatture();
    return d;
}

// A stored header the editor may change: free, neither blocked nor sent.
bool modificabile(const Row &testata)
{
    return documents::statoDi(ef("fatte"), testata) == documents::Stato::Aperto;
}

bool tipoUguale(const QString &a, const QString &b) { return rtrim(a).trimmed().compare(rtrim(b).trimmed(), Qt::CaseInsensitive) == 0; }

// A line box read as a number: comma or point as the decimal separator,
// an empty box 0; any other text is refused with `rifiuto`.
Result<Decimal> leggiCasella(const QString &testo, const QString &rifiuto)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return Decimal();
    QString virgola = t;
    virgola.replace(QLatin1Char('.'), QLatin1Char(','));
    auto v = leggiImporto(virgola);
    if (!v)
        return fail(rifiuto);
    return *v;
}

// The date box: empty, or a date (stored ISO).
std::optional<QVariant> dataTestata(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return QVariant();
    auto d = leggiData(t);
    if (!d)
        return std::nullopt;
    return QVariant(d->toString(Qt::ISODate));
}

// The checks of a header that need no database.
Status controllaTestata(const TestataFattura &t, const RegoleEditor &regole)
{
    if (t.chiave.anno == 0)
        return fail(orders::MsgAnnoZero);
    if (t.chiave.numero == 0)
        return fail(regole.numeroZero);
    if (!dataTestata(t.data))
        return fail(MessaggioDataNonCorretta);
    return {};
}

Values campiTestata(const TestataFattura &t, const TipoEditor &tipo, const RegoleEditor &regole)
{
    Values v = {
        {ef("dataor"), *dataTestata(t.data)},
        {ef("dsccliente"), t.dsccliente.left(45)},
        {ef("cliente"), t.cliente},
        {ef("codsede"), t.codsede},
        {ef("dscsede"), t.dscsede.left(45)},
        {ef("commesso"), t.commesso},
        {ef("codlis"), t.codlis.trimmed().left(3)},
        {ef("tipodoc"), t.tipo.trimmed()},
    };
    if (regole.condizioniTestata) {
        v.append({ef("codtipdoc"), tipo.serie.left(2)});
        v.append({ef("agente"), t.agente});
        v.append({ef("bolli"), t.bolli.toDouble()});
        v.append({ef("codpagamento"), t.codpagamento});
    }
    // What a later step sets (registration, reason) is written at creation only.
    if (t.nuova) {
        v.append({ef("regis"), QString()});
        v.append({ef("causa"), ef("Vendita")});
    }
    return v;
}

// The header part of a document save, checked against the stored data
// inside the caller's write transaction.  `bloccato` is the refusal of a
// stored document that is blocked or sent.
Status preparaTestata(const Database &db, const TestataFattura &t, const TipoEditor &tipo,
                      documents::SalvataggioDocumento &s, const QString &bloccato, const RegoleEditor &regole = {})
{
    s.disposizione = disposizione();
    s.dichiarazioneTestata = &invoicing::dichiarazioneFatte();
    s.dichiarazioneRighe = &invoicing::dichiarazioneFatmo();
    s.chiave = t.chiave;
    s.nuovo = t.nuova;
    s.fonte = documents::FonteNumero::Dato;
    s.azione = documents::Azione::Modifica;
    s.numeroInUso = MsgNumeroEsistente;
    s.testata = campiTestata(t, tipo, regole);
    s.listinoAcquisti = tipo.fornitore;
    auto esistente = invoicing::leggiFattura(db, t.chiave);
    if (!esistente)
        return esistente.failure();
    if (!t.nuova) {
        if (!esistente->has_value())
            return fail(invoicing::MsgFatturaNonPresente, Causa::Scomparsa);
        if (!modificabile(**esistente))
            return fail(bloccato);
        return {};
    }
    auto ultimo = tables::ultimoNumero(db, {t.chiave.societa, tipo.serie, t.chiave.anno});
    if (!ultimo)
        return ultimo.failure();
    if (tipo.serie.isEmpty() || !ultimo->has_value())
        return fail(delivery::MsgAnnoNonAbilitato);
    if (esistente->has_value())
        return fail(MsgNumeroEsistente);
    // The core raises the series to a higher number when it adds the header.
    s.serie = tipo.serie;
    s.stato = {{ef("fl1ts"), ef("F")}};
    return {};
}

Result<std::optional<Row>> rigaSalvata(const Database &db, const documents::ChiaveDocumento &k, int numero)
{
    return db.first(ef("SELECT articoli, tipmov FROM fatmo WHERE codute = ? AND bannoc = ? AND bnumer = ? AND bns = ?"),
                    {k.societa, k.anno, k.numero, numero});
}

Result<bool> haRighe(const Database &db, const documents::ChiaveDocumento &k)
{
    auto r = db.first(ef("SELECT 1 FROM fatmo WHERE codute = ? AND bannoc = ? AND bnumer = ? LIMIT 1"),
                      {k.societa, k.anno, k.numero});
    if (!r)
        return r.failure();
    return r->has_value();
}

// The totals of the stored document with `bolli` as its stamp duty (none:
// the header's), stored with it unless the document is blocked.  A
// document without lines has zero totals; one not on file, zero totals
// and nothing stored.
Result<documents::RicalcoloFattura> totaliEditor(const Database &db, const documents::ChiaveDocumento &k,
                                                 std::optional<Decimal> bolli)
{
    auto testata = invoicing::leggiFattura(db, k);
    if (!testata)
        return testata.failure();
    if (!testata->has_value())
        return documents::RicalcoloFattura{};
    documents::TerminiFattura termini = documents::terminiDa(**testata);
    if (bolli)
        termini.bolli = *bolli;
    auto righe = haRighe(db, k);
    if (!righe)
        return righe.failure();
    documents::RicalcoloFattura r;
    if (*righe) {
        auto calcolo = documents::ricalcolaFattura(db, disposizione(), k, termini);
        if (!calcolo)
            return calcolo.failure();
        r = *calcolo;
    } else {
        auto aliquote = documents::TabellaAliquote::carica(db);
        if (!aliquote)
            return aliquote.failure();
        auto ditta = documents::bolliSocieta(db, k.societa, *aliquote);
        if (!ditta)
            return ditta.failure();
        r.bolli = *ditta;
        r.termini = termini;
    }
    if (!modificabile(**testata))
        return r;
    Values v = documents::campiTotaliFattura(r);
    v.append({ef("bolli"), termini.bolli.toDouble()});
    if (auto u = db.update(ef("fatte"), v,
                           {{ef("codutente"), k.societa}, {ef("anno"), k.anno}, {ef("numero"), k.numero}});
        !u)
        return u.failure();
    return r;
}

// A line checked and turned into the fields it is stored with.
struct LineaPronta {
    documents::RigaDocumento riga;
};

Result<LineaPronta> preparaRiga(const Database &db, const TestataFattura &testata, const TipoEditor &tipo,
                                const RigaFattura &riga, bool documentoNuovo, const RegoleEditor &regole)
{
    // Another item on a chosen line.
    if (!riga.codiceScelto.left(4).trimmed().isEmpty() &&
        riga.codice.trimmed().compare(riga.codiceScelto.trimmed(), Qt::CaseInsensitive) != 0)
        return fail(MsgCodiciDiversi);
    auto quantita = leggiCasella(riga.quantita, MsgQuantitaNonNumerica);
    if (!quantita)
        return quantita.failure();
    auto prezzo = leggiCasella(riga.prezzo, MsgPrezzoNonNumerico);
    if (!prezzo)
        return prezzo.failure();
    auto sconto = leggiCasella(riga.sconto, MsgScontoNonNumerico);
    if (!sconto)
        return sconto.failure();
    if (riga.articolo && riga.quantita.trimmed().isEmpty())
        return fail(MsgQuantitaVuota);
    if (regole.segnoDalTipo && tipo.negativo && *quantita > Decimal())
        return fail(MsgQuantitaPositiva);
    if (regole.rigaZeroRifiutata && riga.articolo && prezzo->isZero())
        return fail(MsgPrezzoZero);
    if (testata.cliente == 0)
        return fail(MsgClienteMancante);
    if (!dataTestata(testata.data))
        return fail(MessaggioDataNonCorretta);
    if (!prezzo->isZero()) {
        auto aliquote = documents::TabellaAliquote::carica(db);
        if (!aliquote)
            return aliquote.failure();
        if (!aliquote->trova(riga.iva.trimmed()))
            return fail(MsgIvaInesistente);
    }
    QString codice = riga.codice.trimmed();
    const QString ean = riga.ean.trimmed();
    Values dalBarcode;
    bool barcodeTrovato = false;
    if (!ean.isEmpty() && !riga.ean.startsWith(QLatin1Char(' '))) {
        auto b = db.first(ef("SELECT codare, colare, tagliare FROM codean WHERE eanare = ?"), {ean});
        if (!b)
            return b.failure();
        if (!b->has_value())
            return fail(MsgSenzaEan);
        codice = rtrim((**b).text(ef("codare")));
        dalBarcode = {{ef("dsccolore"), rtrim((**b).text(ef("colare")))},
                      {ef("taglia"), rtrim((**b).text(ef("tagliare")))}};
        barcodeTrovato = true;
    }
    std::optional<Row> articolo;
    if (!codice.isEmpty() && !riga.codice.startsWith(QLatin1Char(' '))) {
        auto a = db.first(ef("SELECT cofart, cosmp FROM articoli WHERE codart = ?"), {codice});
        if (!a)
            return a.failure();
        if (!a->has_value())
            return fail(MsgArticoloInesistente);
        articolo = **a;
    }

    LineaPronta p;
    documents::RigaDocumento &r = p.riga;
    r.numero = documentoNuovo ? 0 : riga.numero;
    if (r.numero != 0) {
        // A line another desktop removed meanwhile comes back as a new one.
        auto salvata = rigaSalvata(db, testata.chiave, r.numero);
        if (!salvata)
            return salvata.failure();
        if (!salvata->has_value())
            r.numero = 0;
    }
    if (regole.rigaZeroRifiutata && riga.articolo && quantita->isZero())
        return fail(MsgQuantitaZero);

    // Computed exactly and rounded once, not once per step.
    const Decimal totale =
        documents::totaleRiga(documents::RegolaTotaleRiga::Fattura, riga.articolo, *quantita, *prezzo, *sconto);

    const QString stato = riga.stato.trimmed().isEmpty() ? ef("V") : riga.stato.trimmed().toUpper();
    Values &v = r.campi;
    v = {
        {ef("tipmov"), riga.articolo ? documents::RigaArticolo : documents::RigaNota},
        {ef("articoli"), codice.left(15)},
        {ef("descrizione"), riga.descrizione},
        {ef("quantita"), quantita->toDouble()},
        {ef("colli"), quantita->toDouble()},
        {ef("prezzo"), prezzo->toDouble()},
        {ef("unitam"), riga.um.trimmed()},
        {ef("totrig"), totale.toDouble()},
        // The discount goes with the total it reduced, on a note line too.
        {ef("sconto"), sconto->toDouble()},
        {ef("bflag1"), stato},
    };
    // A new line names no delivery note; a rewritten one keeps the note it
    // was made from, so deleting the invoice still sends that note back.
    if (r.numero == 0)
        v.append({ef("numbo"), 0});
    if (riga.articolo) {
        v.append({ef("iva"), riga.iva.trimmed()});
        v.append({ef("przpro"), 0.0});
        v.append({ef("eanrig"), ean.left(13)});
        v.append({ef("commesso"), testata.commesso});
        if (barcodeTrovato) {
            v += dalBarcode;
            if (articolo) {
                v.append({ef("costof"), articolo->real(ef("cofart"))});
                v.append({ef("cosmp"), articolo->real(ef("cosmp"))});
            }
        }
    } else {
        v.append({ef("iva"), riga.iva.trimmed().isEmpty() ? ef("0") : riga.iva.trimmed()});
        v.append({ef("costof"), prezzo->toDouble()});
        v.append({ef("cosmp"), prezzo->toDouble()});
    }
    return p;
}

// Whether the lines of a document of `tipo` move stock under `regole`.
bool movimentaEditor(const TipoEditor &tipo, const RegoleEditor &regole)
{
    return regole.magazzinoDalTipo ? tipo.magazzino : true;
}

} // namespace

RegoleEditor regoleNoteCredito()
{
    RegoleEditor r;
    r.magazzino = items::Documento::EditorNoteCredito;
    r.magazzinoDalTipo = false;
    r.segnoDalTipo = false;
    r.rigaZeroRifiutata = false;
    r.condizioniTestata = false;
    r.serieRilasciata = false;
    r.bolleDiOgniRiga = true;
    return r;
}

RegoleEditor regolePrimaNota()
{
    RegoleEditor r;
    r.segnoDalTipo = false;
    r.rigaZeroRifiutata = false;
    r.condizioniTestata = false;
    r.numeroZero = MsgNumeroFatturaZero;
    return r;
}

Result<TipoEditor> tipoEditor(const Database &db, const QString &tipo)
{
    TipoEditor e;
    e.codice = tipo.trimmed();
    auto t = tables::tipoDocumento(db, e.codice);
    if (!t)
        return t.failure();
    if (!t->has_value())
        return e;
    const tables::TipoDocumento &r = **t;
    const auto si = [](const QString &v, const char *atteso) {
        return v.trimmed().compare(QString::fromLatin1(atteso), Qt::CaseInsensitive) == 0;
    };
    e.codice = rtrim(r.coddoc).trimmed();
    e.descrizione = rtrim(r.dscdoc);
    e.serie = r.numeratore.trimmed();
    e.fornitore = si(r.archi, "F");
    e.magazzino = si(r.maga, "SI");
    e.bolli = si(r.bolli, "S");
    e.negativo = si(r.segno, "M");
    e.stampa = rtrim(r.stafi);
    e.trovato = true;
    return e;
}

Result<std::optional<qint64>> numeroProposto(const Database &db, int societa, int anno, const TipoEditor &tipo)
{
    if (tipo.serie.isEmpty())
        return std::optional<qint64>();
    return tables::proponi(db, {societa, tipo.serie, anno});
}

Result<std::optional<documents::ChiaveDocumento>> salvaTestataFattura(const Database &db, const TestataFattura &t,
                                                                      const RegoleEditor &regole)
{
    if (auto c = controllaTestata(t, regole); !c)
        return c.failure();
    if (t.cliente == 0)
        return std::optional<documents::ChiaveDocumento>();
    auto tipo = tipoEditor(db, t.tipo);
    if (!tipo)
        return tipo.failure();
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    documents::SalvataggioDocumento s;
    if (auto p = preparaTestata(db, t, *tipo, s, MsgTestataNonModificabile, regole); !p)
        return p.failure();
    auto esito = documents::salva(db, s);
    if (!esito)
        return esito.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return std::optional<documents::ChiaveDocumento>(esito->chiave);
}

Result<RigaFatturaSalvata> salvaRigaFattura(const Database &db, const TestataFattura &testata, const RigaFattura &riga,
                                            const RegoleEditor &regole)
{
    // A blocked document refuses every line before anything else is looked at.
    if (!testata.nuova) {
        auto letta = invoicing::leggiFattura(db, testata.chiave);
        if (!letta)
            return letta.failure();
        if (letta->has_value() && !modificabile(**letta))
            return fail(MsgDocumentoNonModificabile);
    }
    if (auto c = controllaTestata(testata, regole); !c)
        return c.failure();
    auto tipo = tipoEditor(db, testata.tipo);
    if (!tipo)
        return tipo.failure();
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    documents::SalvataggioDocumento s;
    if (auto p = preparaTestata(db, testata, *tipo, s, MsgDocumentoNonModificabile, regole); !p)
        return p.failure();
    auto pronta = preparaRiga(db, testata, *tipo, riga, testata.nuova, regole);
    if (!pronta)
        return pronta.failure();
    s.righe = {pronta->riga};
    s.magazzino = regole.magazzino;
    s.movimentaMagazzino = movimentaEditor(*tipo, regole);
    s.totali = [](const Database &d, const documents::ChiaveDocumento &k) {
        return documents::scriviTotaliFattura(d, disposizione(), k);
    };
    auto esito = documents::salva(db, s);
    if (!esito)
        return esito.failure();
    RigaFatturaSalvata salvata;
    salvata.chiave = esito->chiave;
    salvata.numero = esito->righe.value(0);
    salvata.avvisi = esito->avvisi;
    auto testataSalvata = invoicing::leggiFattura(db, esito->chiave);
    if (!testataSalvata)
        return testataSalvata.failure();
    auto totali = documents::ricalcolaFattura(db, disposizione(), esito->chiave,
                                              documents::terminiDa(testataSalvata->value_or(Row())));
    if (!totali)
        return totali.failure();
    salvata.totali = *totali;
    if (auto c = tx.commit(); !c)
        return c.failure();
    return salvata;
}

Result<documents::RicalcoloFattura> eliminaRigaFattura(const Database &db, const documents::ChiaveDocumento &chiave,
                                                       int numero, const RegoleEditor &regole)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto letta = invoicing::fatturaPresente(db, chiave);
    if (!letta)
        return letta.failure();
    if (!modificabile(*letta))
        return fail(MsgDocumentoNonModificabile);
    auto salvata = rigaSalvata(db, chiave, numero);
    if (!salvata)
        return salvata.failure();
    if (salvata->has_value()) {
        auto tipo = tipoEditor(db, (*letta).text(ef("tipodoc")));
        if (!tipo)
            return tipo.failure();
        documents::SalvataggioDocumento s;
        s.disposizione = disposizione();
        s.chiave = chiave;
        s.rimosse = {numero};
        // The journal takes back exactly what the line's posting moved,
        // whichever rule made it.
        s.magazzino = regole.magazzino;
        s.movimentaMagazzino = movimentaEditor(*tipo, regole);
        if (auto e = documents::salva(db, s); !e)
            return e.failure();
    }
    auto totali = totaliEditor(db, chiave, std::nullopt);
    if (!totali)
        return totali.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return *totali;
}

Status eliminaFattura(const Database &db, const documents::ChiaveDocumento &chiave, const QString &tipo,
                      const RegoleEditor &regole)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto letta = invoicing::leggiFattura(db, chiave);
    if (!letta)
        return letta.failure();
    if (!letta->has_value() || !tipoUguale((**letta).text(ef("tipodoc")), tipo))
        return fail(invoicing::MsgFatturaNonPresente, Causa::Scomparsa);
    if (!modificabile(**letta))
        return fail(MsgDocumentoNonModificabile);
    auto t = tipoEditor(db, tipo);
    if (!t)
        return t.failure();
    // A type that moves no stock is the deferred invoice's: the delivery
    // notes its lines were made from (by their links) go back to be
    // invoiced.
    QList<std::pair<int, qint64>> bolle;
    if (!t->magazzino || regole.bolleDiOgniRiga) {
        auto origini = documents::documentiDiOrigine(db, chiave.societa, disposizione().righe, chiave.anno,
                                                     chiave.numero, ef("bolmo"));
        if (!origini)
            return origini.failure();
        for (const documents::DocumentoConvertito &b : std::as_const(*origini))
            bolle.append({b.anno, b.numero});
    }
    documents::EliminazioneDocumento e;
    e.disposizione = disposizione();
    e.chiave = chiave;
    if (regole.serieRilasciata)
        e.serie = t->serie;
    e.magazzino = regole.magazzino;
    e.movimentaMagazzino = movimentaEditor(*t, regole);
    e.dopo = [&bolle](const Database &d, const documents::ChiaveDocumento &k) -> Status {
        for (const auto &[anno, numero] : bolle)
            if (auto u = d.update(ef("bolte"), {{ef("flagfa"), delivery::BollaDaFatturare}},
                                  {{ef("codutente"), k.societa}, {ef("anno"), anno}, {ef("numero"), numero},
                                   {ef("flagfa"), delivery::BollaFatturata}});
                !u)
                return u.failure();
        return {};
    };
    if (auto r = documents::elimina(db, e); !r)
        return r;
    return tx.commit();
}

Result<bool> bloccaSbloccaFattura(const Database &db, const documents::ChiaveDocumento &chiave)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto letta = invoicing::fatturaPresente(db, chiave);
    if (!letta)
        return letta.failure();
    const bool bloccata = rtrim((*letta).text(ef("fl1ts"))).compare(ef("T"), Qt::CaseInsensitive) == 0;
    const documents::Stato stato = documents::statoDi(ef("fatte"), *letta);
    // A document sent to the exchange system stays as it is.
    if (stato == documents::Stato::Trasmesso)
        return fail(MsgDocumentoNonModificabile);
    if (auto c = documents::cambiaStato(db, disposizione(), chiave, ef("fl1ts"), bloccata ? ef("F") : ef("T"),
                                        bloccata ? documents::Azione::Sblocca : documents::Azione::Modifica);
        !c)
        return c.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return !bloccata;
}

namespace {

// The totals recomputed and stored in their own write transaction.
Result<documents::RicalcoloFattura> ricalcolaFatturaCon(const Database &db, const documents::ChiaveDocumento &chiave,
                                                        std::optional<Decimal> bolli)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto r = totaliEditor(db, chiave, bolli);
    if (!r)
        return r.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return *r;
}

} // namespace

Result<documents::RicalcoloFattura> ricalcolaFattura(const Database &db, const documents::ChiaveDocumento &chiave,
                                                     Decimal bolli)
{
    return ricalcolaFatturaCon(db, chiave, bolli);
}

Result<documents::RicalcoloFattura> ricalcolaFattura(const Database &db, const documents::ChiaveDocumento &chiave)
{
    return ricalcolaFatturaCon(db, chiave, std::nullopt);
}

} // namespace vesk::sales::editor
