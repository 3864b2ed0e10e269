// Tables `tipodoc`, `numeri`, `numtipo`, `pregistri`, `reparti`, `fistini`
// and `provvitab`, with the starting rows of a new company database.

#include "tables/riferimento.h"

#include <QDate>

namespace vesk::tables {

using namespace vesk::data;

namespace {

struct TipoIniziale {
    const char16_t *coddoc;
    const char16_t *dscdoc;
    const char16_t *posi;
    const char16_t *numeratore;
    const char16_t *segno;
    const char16_t *stafi;
    const char16_t *archi;
    const char16_t *maga;
    const char16_t *bolli;
    const char16_t *testos;
};

// The sales invoice family shares the series "FA", as its documents share
// one table; the two supplier invoice types share "FF" for the same reason.
constexpr TipoIniziale TipiIniziali[] = {
    {u"DDTVEN", u"DDT DI VENDITA", u"", u"BO", u"", u"SI", u"C", u"SI", u"N", u"DOCUMENTO DI TRASPORTO"},
    {u"FATTIMM", u"FATTURA IMMEDIATA", u"V", u"FA", u"", u"SI", u"C", u"SI", u"S", u"FATTURA IMMEDIATA"},
    {u"FATTDIFF", u"FATTURA DIFFERITA", u"V", u"FA", u"", u"NO", u"C", u"NO", u"S", u"FATTURA DIFFERITA"},
    {u"NCREDCLI", u"NOTA DI CREDITO CLIENTE", u"V", u"FA", u"M", u"NO", u"C", u"SI", u"S", u"NOTA DI CREDITO"},
    {u"DDTRESFOR", u"DDT RESO A FORNITORE", u"", u"RE", u"", u"SI", u"F", u"SI", u"N", u"DDT RESO A FORNITORE"},
    {u"DDTACQ", u"DDT DI ACQUISTO", u"", u"BA", u"", u"NO", u"F", u"SI", u"N", u"DDT FORNITORE"},
    {u"FATTACQIMM", u"FATTURA DI ACQUISTO", u"A", u"FF", u"", u"NO", u"F", u"SI", u"N", u"FATTURA FORNITORE"},
    {u"FATTACQDIFF", u"FATTURA DI ACQUISTO DIFFERITA", u"A", u"FF", u"", u"NO", u"F", u"NO", u"N",
     u"FATTURA DIFF. FORNITORE"},
    {u"ORDFOR", u"ORDINE A FORNITORE", u"", u"OF", u"", u"NO", u"F", u"NO", u"N", u"ORDINE A FORNITORE"},
    {u"INVENTARIO", u"INVENTARIO", u"", u"IN", u"", u"NO", u"C", u"NO", u"N", u"INVENTARIO"},
};

struct SerieIniziale {
    const char16_t *tipo;
    const char16_t *descrizione;
};

constexpr SerieIniziale SerieIniziali[] = {
    {u"BA", u"DDT DI ACQUISTO"},
    {u"BO", u"DDT DI VENDITA"},
    {u"FA", u"FATTURE E NOTE DI CREDITO CLIENTI"},
    {u"FF", u"FATTURE FORNITORI"},
    {u"IN", u"INVENTARI"},
    {u"OF", u"ORDINI A FORNITORI"},
    {u"RE", u"DDT RESI A FORNITORI"},
};

QString t(const char16_t *s) { return QString::fromUtf16(s); }

// The tables whose document headers name a type in their field `tipodoc`.
QList<Referrer> documentiDelTipo()
{
    QList<Referrer> out;
    for (const char16_t *tabella : {u"reste", u"testao", u"testaof", u"invte"})
        out.append({t(tabella), {QStringLiteral("tipodoc")}, RifiutoTipoUsato});
    return out;
}

QList<Column> colonneNumeratore()
{
    return {integer(QStringLiteral("codutente")).positivo().detta(QStringLiteral("Società")),
            integer(QStringLiteral("anno")).corto().positivo().detta(QStringLiteral("Anno")),
            text(QStringLiteral("tipo"), 2).detta(QStringLiteral("Serie")),
            text(QStringLiteral("descrizione"), 40).detta(QStringLiteral("Descrizione")),
            integer(QStringLiteral("ultnum")).corto().positivo().detta(QStringLiteral("Ultimo numero"))};
}

// One series per company, year and type.
QList<Index> chiaveNumeratore()
{
    return {{QStringLiteral("primary"),
             {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("tipo")},
             true}};
}

} // namespace

const QStringList &tipiFissi()
{
    static const QStringList codici = [] {
        QStringList out;
        for (const TipoIniziale &r : TipiIniziali)
            out << t(r.coddoc);
        return out;
    }();
    return codici;
}

bool tipoFisso(const QString &codice)
{
    return tipiFissi().contains(rtrim(codice), Qt::CaseInsensitive);
}

TableDecl tabellaTipodoc()
{
    TableDecl d;
    d.name = QStringLiteral("tipodoc");
    d.columns = {text(QStringLiteral("coddoc"), 13).detta(QStringLiteral("Codice")),
                 text(QStringLiteral("dscdoc"), 40).detta(QStringLiteral("Descrizione")),
                 text(QStringLiteral("posi"), 1).detta(QStringLiteral("V/A")),
                 text(QStringLiteral("numeratore"), 2).detta(QStringLiteral("Serie")),
                 text(QStringLiteral("segno"), 1).detta(QStringLiteral("Segno")),
                 text(QStringLiteral("stafi"), 2).detta(QStringLiteral("Trasp.")),
                 text(QStringLiteral("archi"), 1).detta(QStringLiteral("C/F")),
                 text(QStringLiteral("maga"), 2).detta(QStringLiteral("Magazzino")),
                 text(QStringLiteral("bolli"), 1).detta(QStringLiteral("Bolli")),
                 text(QStringLiteral("testos"), 25).detta(QStringLiteral("Intestazione"))};
    d.indexes = {{QStringLiteral("primary"), {QStringLiteral("coddoc")}, true}};
    d.startingRows = [] {
        QList<Values> rows;
        for (const TipoIniziale &r : TipiIniziali)
            rows.append({{QStringLiteral("coddoc"), t(r.coddoc)},
                         {QStringLiteral("dscdoc"), t(r.dscdoc)},
                         {QStringLiteral("posi"), t(r.posi)},
                         {QStringLiteral("numeratore"), t(r.numeratore)},
                         {QStringLiteral("segno"), t(r.segno)},
                         {QStringLiteral("stafi"), t(r.stafi)},
                         {QStringLiteral("archi"), t(r.archi)},
                         {QStringLiteral("maga"), t(r.maga)},
                         {QStringLiteral("bolli"), t(r.bolli)},
                         {QStringLiteral("testos"), t(r.testos)}});
        return rows;
    };
    d.referrers = documentiDelTipo();
    return d;
}

TableDecl tabellaNumeri()
{
    TableDecl d;
    d.name = QStringLiteral("numeri");
    d.columns = colonneNumeratore();
    d.indexes = chiaveNumeratore();
    // Company 1, the one a first start creates, numbers from 1 this year.
    d.startingRows = [] {
        const int anno = QDate::currentDate().year();
        QList<Values> rows;
        for (const SerieIniziale &s : SerieIniziali)
            rows.append({{QStringLiteral("codutente"), 1},
                         {QStringLiteral("anno"), anno},
                         {QStringLiteral("tipo"), t(s.tipo)},
                         {QStringLiteral("descrizione"), t(s.descrizione)},
                         {QStringLiteral("ultnum"), 0}});
        return rows;
    };
    return d;
}

TableDecl tabellaNumtipo()
{
    TableDecl d;
    d.name = QStringLiteral("numtipo");
    d.columns = {text(QStringLiteral("tipo"), 2).detta(QStringLiteral("Serie")),
                 text(QStringLiteral("descrizione"), 40).detta(QStringLiteral("Descrizione"))};
    d.indexes = {{QStringLiteral("tipo"), {QStringLiteral("tipo")}, true}};
    d.startingRows = [] {
        QList<Values> rows;
        for (const SerieIniziale &s : SerieIniziali)
            rows.append({{QStringLiteral("tipo"), t(s.tipo)}, {QStringLiteral("descrizione"), t(s.descrizione)}});
        return rows;
    };
    return d;
}

TableDecl tabellaPregistri()
{
    TableDecl d;
    d.name = QStringLiteral("pregistri");
    d.columns = colonneNumeratore();
    d.indexes = chiaveNumeratore();
    return d;
}

TableDecl tabellaReparti()
{
    TableDecl d;
    d.name = QStringLiteral("reparti");
    d.columns = {integer(QStringLiteral("codice")).positivo().detta(QStringLiteral("Codice")),
                 text(QStringLiteral("descrizione"), 30).detta(QStringLiteral("Descrizione"))};
    d.indexes = {{QStringLiteral("codice"), {QStringLiteral("codice")}, true}};
    return d;
}

TableDecl tabellaFistini()
{
    TableDecl d;
    d.name = QStringLiteral("fistini");
    d.columns = {text(QStringLiteral("codlis"), 2).detta(QStringLiteral("Codice")),
                 text(QStringLiteral("dsclistino"), 40).detta(QStringLiteral("Descrizione")),
                 real(QStringLiteral("perce")).positivo().detta(QStringLiteral("Percentuale")),
                 date(QStringLiteral("datval")).detta(QStringLiteral("Data Inizio Validità")),
                 text(QStringLiteral("note"), 100).detta(QStringLiteral("Note")),
                 text(QStringLiteral("sel"), 2).detta(QStringLiteral("Selezionato"))};
    d.indexes = {{QStringLiteral("codlis"), {QStringLiteral("codlis")}, true}};
    return d;
}

TableDecl tabellaListini()
{
    TableDecl t;
    t.name = QStringLiteral("listini");
    t.columns = {
        text(QStringLiteral("codlis"), 3).detta(QStringLiteral("Codice")),
        text(QStringLiteral("dsclistino"), 45).detta(QStringLiteral("Descrizione")),
        real(QStringLiteral("perce")).positivo().detta(QStringLiteral("Ricarico %")),
        date(QStringLiteral("datval")).detta(QStringLiteral("Data Inizio Validità")),
        text(QStringLiteral("note"), 0).detta(QStringLiteral("Note")),
        text(QStringLiteral("sel"), 2).detta(QStringLiteral("Sel.")),
        real(QStringLiteral("prezzo")).detta(QStringLiteral("Prezzo")),
    };
    t.indexes = {{QStringLiteral("codlis"), {QStringLiteral("codlis")}, true}};
    // Customers and documents name their list: they add the reference
    // beside their tables.
    return t;
}

TableDecl tabellaProvvitab()
{
    TableDecl d;
    d.name = QStringLiteral("provvitab");
    d.columns = {text(QStringLiteral("descrizione"), 40).detta(QStringLiteral("Descrizione")),
                 real(QStringLiteral("per1")).detta(QStringLiteral("Ric1")),
                 real(QStringLiteral("per2")).detta(QStringLiteral("Ric2")),
                 real(QStringLiteral("per3")).detta(QStringLiteral("Ric3")),
                 real(QStringLiteral("provvi")).positivo().detta(QStringLiteral("Provvig")),
                 text(QStringLiteral("codlis"), 3).detta(QStringLiteral("Listino")),
                 real(QStringLiteral("perceri")).detta(QStringLiteral("Ric. combinato"))};
    return d;
}

void registraTabelleRiferimento(Schema &schema)
{
    schema.add(tabellaTipodoc());
    schema.add(tabellaNumeri());
    schema.add(tabellaNumtipo());
    schema.add(tabellaPregistri());
    schema.add(tabellaReparti());
    schema.add(tabellaFistini());
    schema.add(tabellaListini());
    schema.add(tabellaProvvitab());
}

Result<std::optional<TipoDocumento>> tipoDocumento(const Database &db, const QString &codice)
{
    auto riga = db.first(QStringLiteral("SELECT * FROM tipodoc WHERE coddoc = ?"), {rtrim(codice)});
    if (!riga)
        return riga.failure();
    if (!*riga)
        return std::optional<TipoDocumento>();
    const Row &r = **riga;
    auto c = [&r](const char *nome) { return r.text(QLatin1String(nome)); };
    return std::optional<TipoDocumento>(TipoDocumento{c("coddoc"), c("dscdoc"), c("posi"), c("numeratore"),
                                                      c("segno"), c("stafi"), c("archi"), c("maga"), c("bolli"),
                                                      c("testos")});
}

} // namespace vesk::tables
