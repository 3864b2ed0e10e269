#include "sales/invoicing/controllo_bolle.h"

#include "admin/comandi.h"
#include "data/database.h"

namespace vesk::sales::invoicing {

using namespace vesk::data;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

Column t16(const char *nome, const char *titolo) { return integer(s(nome)).corto().detta(s(titolo)); }

// The fields a check copies from each note into `ctrbolle`, in the order
// it writes them, before the verdict.
const QStringList &campiCopiati()
{
    static const QStringList campi = {s("numero"),    s("anno"),   s("dataor"), s("dsccliente"),
                                      s("dscsede"),   s("codutente"), s("codlis"), s("agente"),
                                      s("cliente"),   s("codsede")};
    return campi;
}

// The status of a note still to be invoiced.
const QString DaFatturare = QStringLiteral("B");

// A field that holds a value (NULL and a blank text hold none).
bool haValore(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString)
        return !v.toString().trimmed().isEmpty();
    return true;
}

bool eZero(const QVariant &v) { return haValore(v) && decimalValue(v).isZero(); }

// A VAT code read as a number: its leading digits, none giving 0.
bool ivaZero(const QVariant &v)
{
    if (!haValore(v))
        return false;
    const QString t = v.toString().trimmed();
    for (const QChar c : t) {
        if (!c.isDigit())
            break;
        if (c != QLatin1Char('0'))
            return false;
    }
    return true;
}

bool rigaErrata(const QVariant &tipmov, const QVariant &quantita, const QVariant &prezzo, const QVariant &iva)
{
    if (tipmov.toString().trimmed().compare(QLatin1String("AR"), Qt::CaseInsensitive) == 0)
        return eZero(prezzo) || ivaZero(iva);
    const bool conQuantita = haValore(quantita) && !decimalValue(quantita).isZero();
    return conQuantita && (eZero(prezzo) || ivaZero(iva));
}

bool rigaErrata(const Row &r)
{
    return rigaErrata(r.value(s("tipmov")), r.value(s("quantita")), r.value(s("prezzo")), r.value(s("iva")));
}

// The condition on `bolte` (alias b) of a check's selection, every value
// bound.
CondizioneSql condizioneBolle(const SelezioneControllo &sel)
{
    CondizioneSql c{s("b.codutente = ? AND b.flagfa = ?"), {sel.societa, DaFatturare}};
    if (sel.dal.isValid()) {
        c.sql += s(" AND b.dataor >= ?");
        c.valori << sel.dal;
    }
    if (sel.al.isValid()) {
        c.sql += s(" AND b.dataor <= ?");
        c.valori << sel.al;
    }
    if (sel.cliente != 0) {
        c.sql += s(" AND b.cliente = ?");
        c.valori << sel.cliente;
    }
    return c;
}

const QString OrdineBolle = QStringLiteral(" ORDER BY b.cliente, b.codsede, b.anno, b.numero");

// The progress counter after one more note.
int avanza(int contatore)
{
    contatore += 10;
    return contatore >= 1000 ? 1 : contatore;
}

// Reads the selected notes and all their lines with one query each, in the
// same order, and writes one verdict row per note.
Result<int> scriviVerdetti(const Database &db, const SelezioneControllo &sel,
                           const std::function<void(int)> &avanzamento)
{
    const CondizioneSql cond = condizioneBolle(sel);
    QStringList colonne;
    for (const QString &c : campiCopiati())
        colonne << s("b.") + c;
    auto bolle = db.prepare(s("SELECT ") + colonne.join(s(", ")) + s(" FROM bolte b WHERE ") + cond.sql + OrdineBolle);
    if (!bolle)
        return bolle.failure();
    bolle->bindAll(cond.valori);
    // Each note's lines by their key, in line order: one seek per note, no
    // sort of every line of the period.
    auto righe = db.prepare(s("SELECT tipmov, quantita, prezzo, iva FROM bolmo "
                              "WHERE codute = ? AND bannoc = ? AND bnumer = ? ORDER BY bns"));
    if (!righe)
        return righe.failure();
    QStringList segnaposti;
    for (qsizetype i = 0; i <= campiCopiati().size(); ++i)
        segnaposti << s("?");
    auto scrivi = db.prepare(s("INSERT INTO ctrbolle (") + campiCopiati().join(s(", ")) + s(", stato) VALUES (") +
                             segnaposti.join(s(", ")) + s(")"));
    if (!scrivi)
        return scrivi.failure();

    int contatore = 0;
    int quante = 0;
    while (true) {
        auto pronta = bolle->step();
        if (!pronta)
            return pronta.failure();
        if (!*pronta)
            break;
        // Each line is judged as it is read, as verdettoBolla judges them.
        righe->reset();
        righe->bind(1, sel.societa);
        righe->bind(2, bolle->column(1));
        righe->bind(3, bolle->column(0));
        int righeBolla = 0;
        bool errata = false;
        while (true) {
            auto riga = righe->step();
            if (!riga)
                return riga.failure();
            if (!*riga)
                break;
            ++righeBolla;
            if (!errata)
                errata = rigaErrata(righe->column(0), righe->column(1), righe->column(2), righe->column(3));
        }
        scrivi->reset();
        for (int i = 0; i < campiCopiati().size(); ++i)
            scrivi->bind(i + 1, bolle->column(i));
        scrivi->bind(int(campiCopiati().size()) + 1,
                     righeBolla == 0 || errata ? StatoBollaErrata : StatoBollaCorretta);
        if (auto fatto = scrivi->step(); !fatto)
            return fatto.failure();
        ++quante;
        contatore = avanza(contatore);
        if (avanzamento)
            avanzamento(contatore);
    }
    return quante;
}

} // namespace

TableDecl tabellaCtrbolle()
{
    TableDecl t;
    t.name = TabellaControlloBolle;
    t.store = Store::Company;
    t.columns = {
        integer(s("numero")).corto().positivo().detta(s("Numero")),
        t16("anno", "Anno"),
        date(s("dataor")).detta(s("Data")),
        text(s("dsccliente"), 45).detta(s("Ragione sociale")),
        text(s("dscsede"), 45).detta(s("Destinazione")),
        t16("codutente", "Società"),
        text(s("codlis"), 3).detta(s("Listino")),
        t16("agente", "Agente"),
        integer(s("cliente")).positivo().detta(s("Cliente")),
        t16("codsede", "Sede").positivo(),
        // "O.K." or "ERRATA".
        text(s("stato"), 6).detta(s("Stato")),
    };
    // A company's rows are replaced and listed together; the table has no
    // key, a note may be listed by several checks of other companies.
    t.indexes = {{s("societa"), {s("codutente"), s("anno"), s("numero")}, false}};
    return t;
}

QString verdettoBolla(const QList<Row> &righe)
{
    if (righe.isEmpty())
        return StatoBollaErrata;
    for (const Row &r : righe)
        if (rigaErrata(r))
            return StatoBollaErrata;
    return StatoBollaCorretta;
}

Result<std::optional<DateFatturazione>> leggiDateFatturazione(const Database &db)
{
    auto r = db.first(s("SELECT datafa, data1, data2 FROM parametri WHERE tipo = ?"), {ChiaveDateFatturazione});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<DateFatturazione>();
    const Row &riga = **r;
    return std::optional<DateFatturazione>(
        DateFatturazione{riga.text(s("datafa")), riga.text(s("data1")), riga.text(s("data2"))});
}

Status salvaDateFatturazione(const Database &db, const DateFatturazione &date)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    const Values valori = {{s("datafa"), date.datafa}, {s("data1"), date.data1}, {s("data2"), date.data2}};
    auto cambiate = db.update(s("parametri"), valori, {{s("tipo"), ChiaveDateFatturazione}});
    if (!cambiate)
        return cambiate.failure();
    if (*cambiate == 0) {
        Values nuova = {{s("tipo"), ChiaveDateFatturazione}};
        nuova += valori;
        if (auto r = db.insert(s("parametri"), nuova); !r)
            return r.failure();
    }
    return tx.commit();
}

Result<int> controllaBolle(const Database &db, const SelezioneControllo &s,
                           const std::function<void(int contatore)> &avanzamento)
{
    if (s.societa == 0)
        return fail(MsgSocietaNonSelezionata);
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (auto r = db.remove(TabellaControlloBolle, {{QStringLiteral("codutente"), s.societa}}); !r)
        return r.failure();
    auto quante = scriviVerdetti(db, s, avanzamento);
    if (!quante)
        return quante.failure();
    if (Status fatto = tx.commit(); !fatto)
        return fatto.failure();
    return *quante;
}

CondizioneSql condizioneControlloBolle(int societa)
{
    return {QStringLiteral("codutente = ?"), {societa}};
}

Result<int> annoUltimaBollaControllata(const data::Database &db, int societa)
{
    // The rows are written in the check's order.
    auto r = db.first(QStringLiteral("SELECT anno FROM ctrbolle WHERE codutente = ? ORDER BY rowid DESC LIMIT 1"),
                      {societa});
    if (!r)
        return r.failure();
    return r->has_value() ? int((**r).integer(QStringLiteral("anno"))) : 0;
}

} // namespace vesk::sales::invoicing
