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
    return {integer(QStringLiteral("codutente")), integer(QStringLiteral("anno")), text(QStringLiteral("tipo"), 2),
            text(QStringLiteral("descrizione"), 40), integer(QStringLiteral("ultnum"))};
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
    d.columns = {text(QStringLiteral("coddoc"), 13), text(QStringLiteral("dscdoc"), 40),
                 text(QStringLiteral("posi"), 1),    text(QStringLiteral("numeratore"), 2),
                 text(QStringLiteral("segno"), 1),   text(QStringLiteral("stafi"), 2),
                 text(QStringLiteral("archi"), 1),   text(QStringLiteral("maga"), 2),
                 text(QStringLiteral("bolli"), 1),   text(QStringLiteral("testos"), 25)};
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
    d.columns = {text(QStringLiteral("tipo"), 2), text(QStringLiteral("descrizione"), 40)};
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
    d.columns = {integer(QStringLiteral("codice")), text(QStringLiteral("descrizione"), 30)};
    d.indexes = {{QStringLiteral("codice"), {QStringLiteral("codice")}, true}};
    return d;
}

TableDecl tabellaFistini()
{
    TableDecl d;
    d.name = QStringLiteral("fistini");
    d.columns = {text(QStringLiteral("codlis"), 2), text(QStringLiteral("dsclistino"), 40),
                 real(QStringLiteral("perce")),     date(QStringLiteral("datval")),
                 text(QStringLiteral("note"), 100), text(QStringLiteral("sel"), 2)};
    d.indexes = {{QStringLiteral("codlis"), {QStringLiteral("codlis")}, true}};
    return d;
}

TableDecl tabellaProvvitab()
{
    TableDecl d;
    d.name = QStringLiteral("provvitab");
    d.columns = {text(QStringLiteral("descrizione"), 40), real(QStringLiteral("per1")),
                 real(QStringLiteral("per2")),            real(QStringLiteral("per3")),
                 real(QStringLiteral("provvi")),          text(QStringLiteral("codlis"), 3),
                 real(QStringLiteral("perceri"))};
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
    schema.add(tabellaProvvitab());
}

Result<std::optional<TipoDocumento>> tipoDocumento(const Database &db, const QString &codice)
{
    auto riga = db.first(QStringLiteral("SELECT * FROM tipodoc WHERE coddoc = ?"), {rtrim(codice)});
    if (!riga)
        return fail(riga.error());
    if (!*riga)
        return std::optional<TipoDocumento>();
    const Row &r = **riga;
    auto c = [&r](const char *nome) { return r.text(QLatin1String(nome)); };
    return std::optional<TipoDocumento>(TipoDocumento{c("coddoc"), c("dscdoc"), c("posi"), c("numeratore"),
                                                      c("segno"), c("stafi"), c("archi"), c("maga"), c("bolli"),
                                                      c("testos")});
}

} // namespace vesk::tables
