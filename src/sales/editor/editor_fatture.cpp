#include "sales/editor/editor_fatture.h"

#include "core/formato.h"
#include "core/tabella_gestita.h"
#include "core/righe_griglia.h"
#include "documents/riepiloghi.h"
#include "documents/salvataggio_riga.h"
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

// The invoices' layout, for what only invoices have (blocking, stamp duty).
const documents::Disposizione &disposizioneFatture()
{
    static const documents::Disposizione d = invoicing::disposizioneFatture();
    return d;
}

// Whether a stored header of the editor's tables allows `azione`.
bool consentitaA(const RegoleEditor &regole, const Row &testata, documents::Azione azione)
{
    return documents::consentita(documents::statoDi(regole.tipo.disposizione.testata, testata), azione);
}

// A new document that takes its number from its series at its first save.
bool numeroDallaSerie(const TestataFattura &t, const RegoleEditor &regole)
{
    return t.nuova && regole.tipo.numerazione.fonte == documents::FonteNumero::Numeratore;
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
    if (t.chiave.numero == 0 && !numeroDallaSerie(t, regole))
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
        v.append({ef("bolli"), t.bolli});
        v.append({ef("codpagamento"), t.codpagamento});
    }
    if (!regole.campoArchivio.isEmpty())
        v.append({regole.campoArchivio, tipo.archivio});
    // What a later step sets (registration, reason) is written at creation only.
    if (t.nuova)
        v += regole.testataNuova;
    return v;
}

// The header part of a document save, checked against the stored data
// inside the caller's write transaction.  `bloccato` is the refusal of a
// stored document that is blocked or sent.
Status preparaTestata(const Database &db, const TestataFattura &t, const TipoEditor &tipo,
                      documents::SalvataggioDocumento &s, const QString &bloccato, const RegoleEditor &regole = {})
{
    s.disposizione = regole.tipo.disposizione;
    s.dichiarazioneTestata = regole.tipo.dichiarazioneTestata;
    s.dichiarazioneRighe = regole.tipo.dichiarazioneRighe;
    s.chiave = t.chiave;
    s.nuovo = t.nuova;
    s.azione = documents::Azione::Modifica;
    s.numeroInUso = MsgNumeroEsistente;
    s.testata = campiTestata(t, tipo, regole);
    s.listinoAcquisti = tipo.fornitore;
    // The stamp duty of the header counts in the totals: they are written
    // with it, by the family's one writer.
    s.totali = documents::passoTotali(regole.tipo);
    if (!t.nuova) {
        auto esistente = leggiDocumento(db, t.chiave, regole);
        if (!esistente)
            return esistente.failure();
        if (!esistente->has_value())
            return fail(regole.nonPresente, Causa::Scomparsa);
        if (!consentitaA(regole, **esistente, documents::Azione::Modifica))
            return fail(bloccato);
        return {};
    }
    // The number typed (or the series' next), in a year the series has
    // enabled; the core refuses a number in use and raises the series to
    // one that is higher.
    s.serie = tipo.serie;
    documents::numera(s, regole.tipo.numerazione);
    s.stato = regole.statoNuovo;
    return {};
}

// "FROM <lines> WHERE <key of the document's lines>[ AND <line number>]"
// over the layout's names, each quoted.
Result<QString> righeDelDocumento(const documents::Disposizione &d, bool conRiga)
{
    auto tabella = quotaNome(d.righe);
    if (!tabella)
        return tabella.failure();
    QStringList campi{d.societaRiga, d.annoRiga, d.numeroRiga};
    if (conRiga)
        campi.append(d.riga);
    auto condizione = documents::condizioneChiave(campi);
    if (!condizione)
        return condizione.failure();
    return QString(ef(" FROM ") + *tabella + ef(" WHERE ") + *condizione);
}

Result<std::optional<Row>> rigaSalvata(const Database &db, const documents::ChiaveDocumento &k, int numero,
                                       const RegoleEditor &regole)
{
    auto dove = righeDelDocumento(regole.tipo.disposizione, true);
    if (!dove)
        return dove.failure();
    return db.first(ef("SELECT articoli, tipmov") + *dove, {k.societa, k.anno, k.numero, numero});
}

Result<bool> haRighe(const Database &db, const documents::ChiaveDocumento &k, const RegoleEditor &regole)
{
    auto dove = righeDelDocumento(regole.tipo.disposizione, false);
    if (!dove)
        return dove.failure();
    auto r = db.first(ef("SELECT 1") + *dove + ef(" LIMIT 1"), {k.societa, k.anno, k.numero});
    if (!r)
        return r.failure();
    return r->has_value();
}

// The totals of the stored document with `bolli` as its stamp duty (none:
// the header's), computed: nothing is written.  A document without lines
// has zero totals, as has one not on file.
Result<documents::RicalcoloFattura> totaliEditor(const Database &db, const documents::ChiaveDocumento &k,
                                                 std::optional<Decimal> bolli, const RegoleEditor &regole = {})
{
    Transaction tx(db, Transaction::Read);
    if (!tx.ok())
        return tx.failure();
    auto testata = leggiDocumento(db, k, regole);
    if (!testata)
        return testata.failure();
    if (!testata->has_value())
        return documents::RicalcoloFattura{};
    auto righe = haRighe(db, k, regole);
    if (!righe)
        return righe.failure();
    documents::RicalcoloFattura r;
    if (*righe) {
        auto calcolo = documents::totaliFatturaSalvata(db, regole.tipo.disposizione, k, bolli);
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
        r.termini = documents::terminiDa(**testata);
        if (bolli)
            r.termini.bolli = *bolli;
    }
    if (auto c = tx.commit(); !c)
        return c.failure();
    return r;
}

// The header's totals stored again from the stored lines, with `bolli` as
// its stamp duty (stored with them) when given: the document's save with
// its totals step.  A header not on file, blocked or sent is left as it is.
Status scriviTotaliEditor(const Database &db, const documents::ChiaveDocumento &chiave, std::optional<Decimal> bolli,
                          const RegoleEditor &regole)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto testata = leggiDocumento(db, chiave, regole);
    if (!testata)
        return testata.failure();
    if (!testata->has_value() || !consentitaA(regole, **testata, documents::Azione::Modifica))
        return {};
    documents::SalvataggioDocumento s;
    s.disposizione = regole.tipo.disposizione;
    s.dichiarazioneTestata = regole.tipo.dichiarazioneTestata;
    s.chiave = chiave;
    if (bolli)
        s.testata = Values{{ef("bolli"), QVariant(*bolli)}};
    s.totali = documents::passoTotali(regole.tipo);
    if (auto e = documents::salva(db, s); !e)
        return e.failure();
    return tx.commit();
}

// The line's boxes checked and turned into the line the one line save
// takes; it checks the item, the VAT code and the chosen line's item.
Result<documents::RigaNuova> preparaRiga(const TestataFattura &testata, const TipoEditor &tipo,
                                         const RigaFattura &riga, const RegoleEditor &regole)
{
    // Another item typed on a chosen line.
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

    documents::RigaNuova r;
    r.numero = riga.numero;
    r.articolo = riga.articolo;
    // A code or barcode typed after a blank is written as typed, not looked up.
    r.codart = riga.codice.startsWith(QLatin1Char(' ')) ? QString() : riga.codice.trimmed();
    r.ean = riga.ean.startsWith(QLatin1Char(' ')) ? QString() : riga.ean.trimmed();
    r.quantita = *quantita;
    r.prezzo = *prezzo;
    r.sconto = *sconto;
    const QString stato = riga.stato.trimmed().isEmpty() ? ef("V") : riga.stato.trimmed().toUpper();
    Values &v = r.campi;
    v = {
        {ef("articoli"), riga.codice.trimmed().left(15)},
        {ef("descrizione"), riga.descrizione},
        {ef("unitam"), riga.um.trimmed()},
        {ef("bflag1"), stato},
    };
    // A new line names no delivery note; a rewritten one keeps the note it
    // was made from, so deleting the invoice still sends that note back.
    if (!regole.campoBolla.isEmpty())
        r.soloNuova = {{regole.campoBolla, 0}};
    if (riga.articolo) {
        v.append({ef("iva"), riga.iva.trimmed()});
        v.append({ef("przpro"), 0.0});
        v.append({ef("eanrig"), riga.ean.trimmed().left(13)});
        v.append({ef("commesso"), testata.commesso});
    } else {
        v.append({ef("iva"), riga.iva.trimmed().isEmpty() ? ef("0") : riga.iva.trimmed()});
        v.append({ef("costof"), *prezzo});
        v.append({ef("cosmp"), *prezzo});
    }
    return r;
}

// Whether the lines of a document of `tipo` move stock under `regole`.
bool movimentaEditor(const TipoEditor &tipo, const RegoleEditor &regole)
{
    return regole.magazzinoDalTipo ? tipo.magazzino : true;
}

} // namespace

documents::DichiarazioneDocumento tipoDichiarato(const QString &nome)
{
    return documents::dichiarazione(nome).value_or(documents::DichiarazioneDocumento{});
}

documents::TipoRiga tipoRigaFattura() { return tipoRigaFattura(RegoleEditor{}); }

documents::TipoRiga tipoRigaFattura(const RegoleEditor &regole)
{
    // The kind's lines, with the editor's words and packages.
    documents::TipoRiga t = documents::tipoRiga(regole.tipo);
    t.barcodeInesistente = MsgSenzaEan;
    t.colliDallaQuantita = true;
    return t;
}

RegoleEditor regoleNoteCredito()
{
    RegoleEditor r;
    // The kind's lines, posted by the credit-note editor's own rule.
    r.tipo.magazzino = items::Documento::EditorNoteCredito;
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
    e.archivio = rtrim(r.archi).trimmed().toUpper();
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
        auto letta = leggiDocumento(db, testata.chiave, regole);
        if (!letta)
            return letta.failure();
        if (letta->has_value() && !consentitaA(regole, **letta, documents::Azione::Modifica))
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
    auto pronta = preparaRiga(testata, *tipo, riga, regole);
    if (!pronta)
        return pronta.failure();
    s.magazzino = regole.tipo.magazzino;
    s.movimentaMagazzino = movimentaEditor(*tipo, regole);
    documents::TipoRiga tipoRiga = tipoRigaFattura(regole);
    if (regole.rigaZeroRifiutata)
        tipoRiga.quantitaZero = MsgQuantitaZero;
    auto esito = documents::salvaRighe(db, tipoRiga, {}, s, {*pronta});
    if (!esito)
        return esito.failure();
    RigaFatturaSalvata salvata;
    salvata.chiave = esito->chiave;
    salvata.numero = esito->righe.value(0).numero;
    salvata.avvisi = esito->avvisi;
    auto testataSalvata = leggiDocumento(db, esito->chiave, regole);
    if (!testataSalvata)
        return testataSalvata.failure();
    auto totali = documents::ricalcolaFattura(db, regole.tipo.disposizione, esito->chiave,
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
    auto trovata = leggiDocumento(db, chiave, regole);
    if (!trovata)
        return trovata.failure();
    if (!trovata->has_value())
        return fail(regole.nonPresente, Causa::Scomparsa);
    const Row &letta = **trovata;
    if (!consentitaA(regole, letta, documents::Azione::Modifica))
        return fail(MsgDocumentoNonModificabile);
    auto salvata = rigaSalvata(db, chiave, numero, regole);
    if (!salvata)
        return salvata.failure();
    if (salvata->has_value()) {
        auto tipo = tipoEditor(db, letta.text(ef("tipodoc")));
        if (!tipo)
            return tipo.failure();
        documents::SalvataggioDocumento s;
        s.disposizione = regole.tipo.disposizione;
        s.chiave = chiave;
        s.rimosse = {numero};
        // The journal takes back exactly what the line's posting moved,
        // whichever rule made it.
        s.magazzino = regole.tipo.magazzino;
        s.movimentaMagazzino = movimentaEditor(*tipo, regole);
        s.totali = documents::passoTotali(regole.tipo);
        if (auto e = documents::salva(db, s); !e)
            return e.failure();
    }
    auto totali = totaliEditor(db, chiave, std::nullopt, regole);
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
    auto letta = leggiDocumento(db, chiave, regole);
    if (!letta)
        return letta.failure();
    if (!letta->has_value() || !tipoUguale((**letta).text(ef("tipodoc")), tipo))
        return fail(regole.nonPresente, Causa::Scomparsa);
    if (!consentitaA(regole, **letta, documents::Azione::Elimina))
        return fail(MsgDocumentoNonModificabile);
    auto t = tipoEditor(db, tipo);
    if (!t)
        return t.failure();
    // A type that moves no stock is the deferred invoice's: the delivery
    // notes its lines were made from (by their links) go back to be
    // invoiced.
    QList<std::pair<int, qint64>> bolle;
    if (!regole.campoBolla.isEmpty() && (!t->magazzino || regole.bolleDiOgniRiga)) {
        auto origini = documents::documentiDiOrigine(db, chiave.societa, regole.tipo.disposizione.righe, chiave.anno,
                                                     chiave.numero, ef("bolmo"));
        if (!origini)
            return origini.failure();
        for (const documents::DocumentoConvertito &b : std::as_const(*origini))
            bolle.append({b.anno, b.numero});
    }
    documents::EliminazioneDocumento e;
    e.disposizione = regole.tipo.disposizione;
    e.chiave = chiave;
    if (regole.serieRilasciata)
        e.serie = t->serie;
    e.magazzino = regole.tipo.magazzino;
    e.movimentaMagazzino = movimentaEditor(*t, regole);
    // The invoiced notes it names go back to be invoiced, all in one step.
    e.dopo = [&bolle](const Database &d, const documents::ChiaveDocumento &k) -> Status {
        if (bolle.isEmpty())
            return {};
        documents::CambioStati c;
        c.disposizione = delivery::disposizioneBolle();
        QStringList quali;
        QVariantList valori{k.societa, delivery::BollaFatturata};
        for (const auto &[anno, numero] : bolle) {
            quali.append(ef("(anno = ? AND numero = ?)"));
            valori << anno << numero;
        }
        c.condizione = CondizioneSql{ef("codutente = ? AND flagfa = ? AND (") + quali.join(ef(" OR ")) + ef(")"),
                                     valori};
        c.campo = ef("flagfa");
        c.valore = delivery::BollaDaFatturare;
        c.azione = documents::Azione::Restituisci;
        if (auto r = documents::cambiaStati(d, c); !r)
            return r.failure();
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
    const documents::Stato stato = documents::statoDi(disposizioneFatture().testata, *letta);
    // A document sent to the exchange system stays as it is.
    if (stato == documents::Stato::Trasmesso)
        return fail(MsgDocumentoNonModificabile);
    if (auto c = documents::cambiaStato(db, disposizioneFatture(), chiave, ef("fl1ts"), bloccata ? ef("F") : ef("T"),
                                        bloccata ? documents::Azione::Sblocca : documents::Azione::Modifica);
        !c)
        return c.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return !bloccata;
}

namespace {

// The stamp duty typed for a stored document that is open to change and
// holds another one: stored by the document's save, whose totals step
// writes the totals with it.  Anything else writes nothing.
Status salvaBolli(const Database &db, const documents::ChiaveDocumento &chiave, Decimal bolli)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto testata = invoicing::leggiFattura(db, chiave);
    if (!testata)
        return testata.failure();
    if (!testata->has_value() || documents::terminiDa(**testata).bolli == bolli)
        return {};
    if (auto s = scriviTotaliEditor(db, chiave, bolli, {}); !s)
        return s;
    return tx.commit();
}

} // namespace

Result<documents::RicalcoloFattura> ricalcolaFattura(const Database &db, const documents::ChiaveDocumento &chiave,
                                                     Decimal bolli)
{
    if (auto s = salvaBolli(db, chiave, bolli); !s)
        return s.failure();
    return totaliEditor(db, chiave, bolli);
}

Result<documents::RicalcoloFattura> ricalcolaFattura(const Database &db, const documents::ChiaveDocumento &chiave,
                                                     const RegoleEditor &regole)
{
    return totaliEditor(db, chiave, std::nullopt, regole);
}

Result<documents::RicalcoloFattura> memorizzaTotaliFattura(const Database &db, const documents::ChiaveDocumento &chiave,
                                                           std::optional<Decimal> bolli, const RegoleEditor &regole)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (auto s = scriviTotaliEditor(db, chiave, bolli, regole); !s)
        return s.failure();
    auto totali = totaliEditor(db, chiave, bolli, regole);
    if (!totali)
        return totali.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return *totali;
}

Result<documents::RicalcoloFattura> salvaCelleRigaFattura(const Database &db, const documents::ChiaveDocumento &chiave,
                                                          const CelleRigaFattura &riga, const RegoleEditor &regole)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto letta = leggiDocumento(db, chiave, regole);
    if (!letta)
        return letta.failure();
    if (!letta->has_value())
        return fail(regole.nonPresente, Causa::Scomparsa);
    if (!consentitaA(regole, **letta, documents::Azione::Modifica))
        return fail(MsgDocumentoNonModificabile);
    auto salvata = rigaSalvata(db, chiave, riga.numero, regole);
    if (!salvata)
        return salvata.failure();
    if (!salvata->has_value())
        return fail(MessaggioRigaScomparsa, Causa::Scomparsa);
    // The line keeps the kind it was stored with.
    const bool articolo = rtrim((**salvata).text(ef("tipmov"))).trimmed() != documents::RigaNota;
    for (const auto &[campo, valore] : riga.celle)
        if (articolo && campo == ef("quantita") && (valore.isNull() || valore.toString().trimmed().isEmpty()))
            return fail(MsgQuantitaVuota);
    auto tipo = tipoEditor(db, (**letta).text(ef("tipodoc")));
    if (!tipo)
        return tipo.failure();
    if (regole.segnoDalTipo && tipo->negativo && riga.quantita > Decimal())
        return fail(MsgQuantitaPositiva);
    documents::SalvataggioDocumento s;
    s.disposizione = regole.tipo.disposizione;
    s.dichiarazioneTestata = regole.tipo.dichiarazioneTestata;
    s.dichiarazioneRighe = regole.tipo.dichiarazioneRighe;
    s.chiave = chiave;
    s.magazzino = regole.tipo.magazzino;
    s.movimentaMagazzino = movimentaEditor(*tipo, regole);
    documents::RigaNuova r;
    r.numero = riga.numero;
    r.articolo = articolo;
    // The item and barcode stay as stored: nothing of the item is read again.
    r.completa = false;
    r.quantita = riga.quantita;
    r.prezzo = riga.prezzo;
    r.sconto = riga.sconto;
    r.campi = riga.celle;
    documents::TipoRiga tipoRiga = tipoRigaFattura(regole);
    if (regole.rigaZeroRifiutata)
        tipoRiga.quantitaZero = MsgQuantitaZero;
    if (auto esito = documents::salvaRighe(db, tipoRiga, {}, s, {r}); !esito)
        return esito.failure();
    auto totali = totaliEditor(db, chiave, std::nullopt, regole);
    if (!totali)
        return totali.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return *totali;
}

Result<std::optional<Row>> leggiDocumento(const Database &db, const documents::ChiaveDocumento &chiave,
                                          const RegoleEditor &regole)
{
    return documents::leggiTestata(db, regole.tipo.disposizione, chiave);
}

} // namespace vesk::sales::editor
