// No folder's SQL reaches a table owned by a folder above or beside it,
// and no folder names a table that no folder declares.  The owner of a
// table is the folder whose registration declares it; the folders a folder
// may use are its uses in the dependency table of cmake/Vesk.cmake and,
// through them, what they may use.  The sources are read as they are:
// their string literals searched for the table names that follow FROM,
// JOIN, INTO, UPDATE and TABLE; the tables their code hands to the data
// layer's row helpers; the tables they give the document layouts.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "admin/admin.h"
#include "app/registrazione.h"
#include "cashbook/cashbook.h"
#include "commissions/commissions.h"
#include "core/schema_programma.h"
#include "customers/customers.h"
#include "data/schema.h"
#include "documents/documents.h"
#include "exchange/exchange.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "purchases/invoices/invoices.h"
#include "purchases/orders/orders.h"
#include "sales/delivery/delivery.h"
#include "sales/editor/editor.h"
#include "sales/invoicing/invoicing.h"
#include "sales/orders/orders.h"
#include "sales/register/fattura_xml.h"
#include "searches/searches.h"
#include "statistics/statistics.h"
#include "stock/stock.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

namespace vesk {
namespace {

struct CartellaDichiarante {
    const char *cartella;
    void (*registra)(data::Schema &);
};

// In the order of the dependency table: a folder may name, in a referrer,
// a table of a folder before it.
const CartellaDichiarante cartelleDichiaranti[] = {
    {"admin", admin::registerTables},
    {"tables", tables::registerTables},
    {"suppliers", suppliers::registerTables},
    {"customers", customers::registerTables},
    {"items", items::registerTables},
    {"pricelists", pricelists::registerTables},
    {"commissions", commissions::registerTables},
    {"documents", documents::registerTables},
    {"sales_orders", sales::orders::registerTables},
    {"sales_delivery", sales::delivery::registerTables},
    {"sales_invoicing", sales::invoicing::registerTables},
    {"sales_editor", sales::editor::registerTables},
    {"sales_register", sales::emesse::registerTables},
    {"purchases_orders", purchases::orders::registerTables},
    {"purchases_invoices", purchases::invoices::registerTables},
    {"searches", searches::registerTables},
    {"stock", stock::registerTables},
    {"cashbook", cashbook::registerTables},
    {"statistics", statistics::registerTables},
    {"exchange", exchange::registerTables},
};

QString chiaveTabella(const data::TableDecl *t)
{
    return (t->store == data::Store::Master ? u"master:"_qs : u"company:"_qs) + t->name.toLower();
}

QSet<QString> nomiTabelle(const data::Schema &s)
{
    QSet<QString> nomi;
    for (data::Store store : {data::Store::Master, data::Store::Company})
        for (const data::TableDecl *t : s.tables(store))
            nomi.insert(chiaveTabella(t));
    return nomi;
}

// Table (lower-case name, either store) -> folder that declares it.
QHash<QString, QString> proprietari()
{
    QHash<QString, QString> padrone;
    data::Schema s;
    QSet<QString> prima;
    for (const CartellaDichiarante &c : cartelleDichiaranti) {
        c.registra(s);
        const QSet<QString> dopo = nomiTabelle(s);
        for (const QString &chiave : dopo - prima) {
            const QString nome = chiave.section(u':', 1);
            // A name in both stores (`anni`) is owned by the first folder
            // that declares it; both are declared low in the table.
            if (!padrone.contains(nome))
                padrone.insert(nome, QString::fromLatin1(c.cartella));
        }
        prima = dopo;
    }
    return padrone;
}

QString leggi(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The folders each folder uses directly, from the dependency table.
QHash<QString, QStringList> usiDiretti(const QString &tabella)
{
    QHash<QString, QStringList> usi;
    static const QRegularExpression riga(QStringLiteral(R"(^set\(VESK_USA_([a-z_]+)((?:\s+[a-z_]+)*)\s*\))"),
                                         QRegularExpression::MultilineOption);
    for (auto m = riga.globalMatch(tabella); m.hasNext();) {
        const auto r = m.next();
        usi.insert(r.captured(1), r.captured(2).split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts));
    }
    return usi;
}

// The folders each folder may use: itself, its direct uses and, through
// them, every folder they may use (as cmake/Vesk.cmake computes them).
QHash<QString, QSet<QString>> usiAmmessi(const QString &tabella)
{
    const QHash<QString, QStringList> diretti = usiDiretti(tabella);
    QHash<QString, QSet<QString>> usi;
    for (auto it = diretti.cbegin(); it != diretti.cend(); ++it) {
        QSet<QString> ammesse{it.key()};
        QStringList daVedere = it.value();
        while (!daVedere.isEmpty()) {
            const QString uso = daVedere.takeFirst();
            if (!ammesse.contains(uso)) {
                ammesse.insert(uso);
                daVedere += diretti.value(uso);
            }
        }
        usi.insert(it.key(), ammesse);
    }
    return usi;
}

QHash<QString, QSet<QString>> usiAmmessi()
{
    return usiAmmessi(leggi(QStringLiteral(VESK_SORGENTI "/../cmake/Vesk.cmake")));
}

// A source read two ways: its code with the comments blanked out (the
// string literals kept), and its SQL text, the string literals in order.
// Literals that the code joins into one text (side by side, or with `+`
// or `%` through the string wrappers) are joined by a space; any other
// code between two literals (a variable, a comma, a statement's end)
// parts them with " ; ", so that "FROM " + tabella + " WHERE" names no
// table "WHERE", and two arguments never read as one statement.
// Character literals and raw strings are handled, so an apostrophe in a
// comment does not start a literal.
struct Sorgente {
    QString codice;
    QString sql;
};

bool soloUnione(const QString &tra)
{
    static const QRegularExpression parola(QStringLiteral(R"([A-Za-z_]\w*|\S)"));
    static const QSet<QString> involucri{u"QStringLiteral"_qs, u"QLatin1String"_qs, u"QLatin1StringView"_qs,
                                         u"QString"_qs,        u"fromLatin1"_qs,    u"fromUtf8"_qs,
                                         u"u"_qs,              u"u8"_qs,            u"_qs"_qs,
                                         u"_s"_qs,             u"_L1"_qs,           u"QStringView"_qs};
    for (auto m = parola.globalMatch(tra); m.hasNext();) {
        const QString t = m.next().captured(0);
        if (!involucri.contains(t) && t != u"+"_qs && t != u"%"_qs && t != u"("_qs && t != u")"_qs
            && t != u":"_qs)
            return false;
    }
    return true;
}

Sorgente leggiSorgente(const QString &s)
{
    Sorgente fuori;
    QString tra;            // the code since the last literal
    bool primo = true;
    const auto letterale = [&](const QString &testo) {
        if (!primo)
            fuori.sql += soloUnione(tra) ? u" "_qs : u" ; "_qs;
        fuori.sql += testo;
        primo = false;
        tra.clear();
    };
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = s.at(i);
        if (c == u'/' && i + 1 < n && s.at(i + 1) == u'/') {
            while (i < n && s.at(i) != u'\n')
                ++i;
            fuori.codice += u' ';
        } else if (c == u'/' && i + 1 < n && s.at(i + 1) == u'*') {
            const qsizetype fine = s.indexOf(QStringLiteral("*/"), i + 2);
            i = fine < 0 ? n : fine + 2;
            fuori.codice += u' ';
        } else if (c == u'R' && i + 1 < n && s.at(i + 1) == u'"'
                   && (i == 0 || !(s.at(i - 1).isLetterOrNumber() || s.at(i - 1) == u'_'))) {
            const qsizetype aperta = s.indexOf(u'(', i + 2);
            if (aperta < 0)
                break;
            const QString chiusura = u')' + s.mid(i + 2, aperta - i - 2) + u'"';
            const qsizetype fine = s.indexOf(chiusura, aperta + 1);
            if (fine < 0)
                break;
            letterale(s.mid(aperta + 1, fine - aperta - 1));
            fuori.codice += s.mid(i, fine + chiusura.size() - i);
            i = fine + chiusura.size();
        } else if (c == u'"') {
            const qsizetype inizio = i;
            QString testo;
            ++i;
            while (i < n && s.at(i) != u'"') {
                if (s.at(i) == u'\\')
                    ++i;
                else
                    testo += s.at(i);
                ++i;
            }
            ++i;
            letterale(testo);
            fuori.codice += s.mid(inizio, i - inizio);
        } else if (c == u'\'' && !(i > 0 && s.at(i - 1).isDigit())) {
            const qsizetype inizio = i;
            ++i;
            while (i < n && s.at(i) != u'\'') {
                if (s.at(i) == u'\\')
                    ++i;
                ++i;
            }
            ++i;
            tra += u" ; "_qs;
            fuori.codice += s.mid(inizio, i - inizio);
        } else {
            tra += c;
            fuori.codice += c;
            ++i;
        }
    }
    return fuori;
}

// The tables an SQL text names after FROM, JOIN, INTO, UPDATE and TABLE.
// A schema-qualified name counts by its table ("principale.utenti" is
// `utenti`); SQLite's own tables and table-valued functions, the names
// the text gives its common table expressions, and the keywords a
// statement built in pieces leaves after FROM are no tables.
QSet<QString> tabelleNominate(const QString &sql)
{
    static const QRegularExpression dopoParola(
        QStringLiteral(R"(\b(FROM|JOIN|INTO|UPDATE|TABLE(?:\s+IF\s+(?:NOT\s+)?EXISTS)?)\s+[`"\[]?(\w+)[`"\]]?)"
                       R"((?:\s*\.\s*[`"\[]?(\w+))?(\s*\()?)"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression espressioneComune(QStringLiteral(R"((?:\bWITH(?:\s+RECURSIVE)?|,)\s+(\w+)\s+AS\s*\()"),
                                                      QRegularExpression::UseUnicodePropertiesOption);
    static const QSet<QString> paroleChiave{
        u"select"_qs, u"where"_qs,   u"order"_qs, u"group"_qs,   u"limit"_qs,   u"set"_qs,    u"values"_qs,
        u"on"_qs,     u"as"_qs,      u"replace"_qs, u"or"_qs,    u"ignore"_qs,  u"abort"_qs,  u"rollback"_qs,
        u"fail"_qs,   u"left"_qs,    u"inner"_qs, u"outer"_qs,   u"cross"_qs,   u"natural"_qs, u"join"_qs,
        u"using"_qs,  u"having"_qs,  u"union"_qs, u"except"_qs,  u"intersect"_qs, u"with"_qs, u"not"_qs,
        u"exists"_qs, u"if"_qs,      u"default"_qs};
    QSet<QString> comuni;
    for (auto m = espressioneComune.globalMatch(sql); m.hasNext();)
        comuni.insert(m.next().captured(1).toLower());
    QSet<QString> nomi;
    for (auto m = dopoParola.globalMatch(sql); m.hasNext();) {
        const auto r = m.next();
        // After FROM or JOIN, a name and a bracket is a function's call;
        // after INTO or TABLE the bracket opens the columns.
        const bool lettura = r.captured(1) == u"FROM"_qs || r.captured(1) == u"JOIN"_qs;
        if (lettura && r.hasCaptured(4))
            continue;
        const QString nome = (r.hasCaptured(3) ? r.captured(3) : r.captured(2)).toLower();
        if (paroleChiave.contains(nome) || comuni.contains(nome) || nome.startsWith(u"sqlite_")
            || nome.startsWith(u"pragma_"))
            continue;
        nomi.insert(nome);
    }
    return nomi;
}

// A table named as an argument: a string literal, bare, with a prefix or
// suffix (u"x"_qs), or inside a one-argument call (QStringLiteral("x"),
// a file's own helper k("x")); or a name bound to such a literal by a
// `const QString` declaration.  Whatever else (a variable, a declaration's
// `name`) comes from a table declaration and is not read here.
const QString ArgomentoTesto =
    QStringLiteral(R"re((?:[A-Za-z_][\w:]*\s*\(\s*(?:u8|u)?"((?:[^"\\]|\\.)*)"\s*\))re"
                   R"re(|(?:u8|u)?"((?:[^"\\]|\\.)*)"(?:_qs|_s|_L1)?))re");

// The names a source binds to a text for good:
// `const QString X = QStringLiteral("x");` (a member's default is no such name).
QHash<QString, QString> costantiTesto(const QString &codice)
{
    static const QRegularExpression costante(
        QStringLiteral(R"(\bconst\s+QString\s+([A-Za-z_]\w*)\s*(?:=|\{|\()\s*)") + ArgomentoTesto
            + QStringLiteral(R"(\s*[;})])"));
    QHash<QString, QString> nomi;
    for (auto m = costante.globalMatch(codice); m.hasNext();) {
        const auto r = m.next();
        nomi.insert(r.captured(1), r.hasCaptured(2) ? r.captured(2) : r.captured(3));
    }
    return nomi;
}

// The table an argument starting at `posto` names, when it is one of the
// forms above and the argument ends there.
std::optional<QString> tabellaArgomento(const QString &codice, qsizetype posto, const QHash<QString, QString> &costanti)
{
    static const QRegularExpression argomento(
        QStringLiteral(R"(\s*(?:)") + ArgomentoTesto + QStringLiteral(R"(|(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*))\s*[,)}])"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression identificatore(QStringLiteral(R"(^\w+$)"),
                                                   QRegularExpression::UseUnicodePropertiesOption);
    const auto m = argomento.match(codice, posto, QRegularExpression::NormalMatch,
                                   QRegularExpression::AnchorAtOffsetMatchOption);
    if (!m.hasMatch())
        return std::nullopt;
    QString nome;
    if (m.hasCaptured(1))
        nome = m.captured(1);
    else if (m.hasCaptured(2))
        nome = m.captured(2);
    else
        nome = costanti.value(m.captured(3));
    if (!identificatore.match(nome).hasMatch())
        return std::nullopt;
    return nome.toLower();
}

// The tables a source's code names to the data layer's row helpers
// (`insert`, `update`, `remove`, `count`, `hasTable` called on a
// database) and to the document layouts (`disposizione(testata, righe)`,
// a layout's or a declaration's table fields).  A database is a name the
// source declares with the type `Database`, or one of the names the
// program gives its databases everywhere.
QSet<QString> tabelleDelCodice(const QString &codice, const QHash<QString, QString> &costantiComuni)
{
    static const QRegularExpression dichiarata(
        QStringLiteral(R"(\bDatabase\b\s*>?\s*(?:const\s*)?[&*]?\s*([A-Za-z_]\w*))"));
    static const QRegularExpression richiamo(
        QStringLiteral(R"(\b([A-Za-z_]\w*)\s*(?:\(\s*\))?\s*(?:\.|->)\s*(?:insert|update|remove|count|hasTable)\s*\()"));
    static const QRegularExpression disposizione(QStringLiteral(R"(\b(?:disposizione|Disposizione)\s*[({])"));
    static const QRegularExpression campo(QStringLiteral(R"(\.\s*(?:testata|righe|tabellaStati)\s*=)"));

    QHash<QString, QString> costanti = costantiComuni;
    costanti.insert(costantiTesto(codice));
    QSet<QString> basi{u"db"_qs, u"db_"_qs, u"master"_qs, u"database"_qs};
    for (auto m = dichiarata.globalMatch(codice); m.hasNext();)
        basi.insert(m.next().captured(1));

    QSet<QString> nomi;
    const auto aggiungi = [&nomi](const std::optional<QString> &nome) {
        if (nome)
            nomi.insert(*nome);
    };
    for (auto m = richiamo.globalMatch(codice); m.hasNext();) {
        const auto r = m.next();
        if (basi.contains(r.captured(1)))
            aggiungi(tabellaArgomento(codice, r.capturedEnd(0), costanti));
    }
    for (auto m = disposizione.globalMatch(codice); m.hasNext();) {
        const qsizetype dopo = m.next().capturedEnd(0);
        aggiungi(tabellaArgomento(codice, dopo, costanti));
        // The line table, the argument after the first.
        static const QRegularExpression primo(QStringLiteral(R"([^,;{}()]*(?:\([^()]*\))?[^,;{}()]*,)"));
        const auto p = primo.match(codice, dopo, QRegularExpression::NormalMatch,
                                   QRegularExpression::AnchorAtOffsetMatchOption);
        if (p.hasMatch())
            aggiungi(tabellaArgomento(codice, p.capturedEnd(0), costanti));
    }
    for (auto m = campo.globalMatch(codice); m.hasNext();) {
        const qsizetype dopo = m.next().capturedEnd(0);
        // A field set to one literal and nothing more: "x = QStringLiteral("t");".
        static const QRegularExpression intero(QStringLiteral(R"(\s*)") + ArgomentoTesto + QStringLiteral(R"(\s*;)"));
        const auto v = intero.match(codice, dopo, QRegularExpression::NormalMatch,
                                    QRegularExpression::AnchorAtOffsetMatchOption);
        if (v.hasMatch())
            nomi.insert((v.hasCaptured(1) ? v.captured(1) : v.captured(2)).toLower());
    }
    return nomi;
}

// A table a source names though no folder declares it, or though the
// folder that declares it is above the source's, each with its reason,
// until the reason is gone.
struct TabellaAmmessa {
    const char *tabella;
    const char *sorgenti;   // the sources that may name it: a path prefix under src/
    const char *motivo;
};

const TabellaAmmessa ammesseConMotivo[] = {
    {"listi02", "tables/listini_fornitori",
     "deleting a supplier price list's header deletes its rows, which the price lists above declare; the rows "
     "should go through a deletion the price lists declare on the header's table"},
};

bool ammessaConMotivo(const QString &tabella, const QString &relativo)
{
    for (const TabellaAmmessa &t : ammesseConMotivo)
        if (tabella == QLatin1String(t.tabella) && relativo.startsWith(QLatin1String(t.sorgenti)))
            return true;
    return false;
}

// What one source of a folder reaches that it may not: a table of a
// folder it may not use, or a table no folder declares.  `relativo` is
// the source's path under src/.
QStringList violazioniSorgente(const QString &relativo, const QString &testo, const QSet<QString> &ammesse,
                               const QHash<QString, QString> &padrone, const QHash<QString, QString> &costantiComuni)
{
    const Sorgente s = leggiSorgente(testo);
    QStringList violazioni;
    for (const QString &tabella : tabelleNominate(s.sql) + tabelleDelCodice(s.codice, costantiComuni)) {
        const QString proprietaria = padrone.value(tabella);
        if (ammessaConMotivo(tabella, relativo))
            continue;
        if (proprietaria.isEmpty()) {
            violazioni << relativo + u": "_qs + tabella + u" (declared by no folder)"_qs;
        } else if (!ammesse.contains(proprietaria)) {
            violazioni << relativo + u": "_qs + tabella + u" (of "_qs + proprietaria + u')';
        }
    }
    violazioni.sort();
    return violazioni;
}

// The names every header of the program binds to a text, for sources
// that name a table by a constant of a header; a name bound to two texts
// is left out.
QHash<QString, QString> costantiIntestazioni()
{
    QHash<QString, QString> nomi;
    QSet<QString> doppi;
    QDirIterator file(QStringLiteral(VESK_SORGENTI), {u"*.h"_qs}, QDir::Files, QDirIterator::Subdirectories);
    while (file.hasNext()) {
        const QHash<QString, QString> proprie = costantiTesto(leggiSorgente(leggi(file.next())).codice);
        for (auto it = proprie.cbegin(); it != proprie.cend(); ++it) {
            if (nomi.contains(it.key()) && nomi.value(it.key()) != it.value())
                doppi.insert(it.key());
            nomi.insert(it.key(), it.value());
        }
    }
    for (const QString &d : std::as_const(doppi))
        nomi.remove(d);
    return nomi;
}

// The source folder of a folder of the table: sales_orders is
// src/sales/orders.
QString cartellaSorgenti(const QString &cartella)
{
    QString percorso = cartella;
    if (const qsizetype sotto = percorso.indexOf(u'_'); sotto > 0)
        percorso[sotto] = u'/';
    return QStringLiteral(VESK_SORGENTI "/") + percorso;
}

TEST(PortataSql, LetteraliSenzaCommentiNeCaratteri)
{
    const QString sorgente = QStringLiteral(
        "// the item's supplier \"FROM nascosta\"\n"
        "auto a = QStringLiteral(\"SELECT a FROM \" \"articoli\");\n"
        "char c = '\"'; /* \"FROM commento\" */\n"
        "auto b = R\"x(UPDATE \"sedi\" SET x = 1)x\";\n"
        "int k = 1'000;\n"
        "auto d = u\"DELETE FROM clienti\"_qs;\n");
    const QSet<QString> nomi = tabelleNominate(leggiSorgente(sorgente).sql);
    EXPECT_EQ(nomi, (QSet<QString>{u"articoli"_qs, u"sedi"_qs, u"clienti"_qs}));
}

TEST(PortataSql, UsiAmmessiSonoLaChiusuraDegliUsiDiretti)
{
    // A folder may use what the folders it names may use, and no more:
    // a folder beside it stays out even when both sit below a third.
    const QString tabella = QStringLiteral(
        "set(VESK_USA_data)\n"
        "set(VESK_USA_core data)\n"
        "set(VESK_USA_suppliers core)\n"
        "set(VESK_USA_customers suppliers\n"
        "    core)\n"
        "set(VESK_USA_items suppliers)\n"
        "set(VESK_USA_sales_orders customers items)\n");
    const QHash<QString, QSet<QString>> usi = usiAmmessi(tabella);
    EXPECT_EQ(usi.value(u"data"_qs), QSet<QString>{u"data"_qs});
    EXPECT_EQ(usi.value(u"items"_qs), (QSet<QString>{u"items"_qs, u"suppliers"_qs, u"core"_qs, u"data"_qs}));
    EXPECT_EQ(usi.value(u"sales_orders"_qs), (QSet<QString>{u"sales_orders"_qs, u"customers"_qs, u"items"_qs,
                                                           u"suppliers"_qs, u"core"_qs, u"data"_qs}));

    // The program's table: the invoices' register reaches the customers
    // through the invoices, the document core stays below the agents'
    // commissions it does not use, and the returns reach the delivery
    // notes' folder, which declares their tables.
    const QHash<QString, QSet<QString>> programma = usiAmmessi();
    EXPECT_TRUE(programma.value(u"sales_register"_qs).contains(u"customers"_qs));
    EXPECT_FALSE(programma.value(u"documents"_qs).contains(u"commissions"_qs));
    EXPECT_EQ(cartellaSorgenti(u"sales_register"_qs), QStringLiteral(VESK_SORGENTI "/sales/register"));
    EXPECT_EQ(cartellaSorgenti(u"purchases_orders"_qs), QStringLiteral(VESK_SORGENTI "/purchases/orders"));
    EXPECT_TRUE(programma.value(u"purchases_returns"_qs).contains(u"sales_delivery"_qs));
}

TEST(PortataSql, OgniCartellaDichiaranteEQuellaDelProgramma)
{
    // Every folder that declares tables is in the list above, so the
    // owners below are complete.
    registraTutto();
    data::Schema s;
    for (const CartellaDichiarante &c : cartelleDichiaranti)
        c.registra(s);
    EXPECT_EQ(nomiTabelle(s), nomiTabelle(schemaProgramma()));
}

TEST(PortataSql, TestoSqlSenzaParoleNeFunzioni)
{
    // Pieces of one statement joined around a variable name no table;
    // a list of words is no statement; SQLite's functions and tables and
    // a common table expression are no tables; a qualified name counts
    // by its table, and INSERT INTO with its columns is still a table.
    const QString sorgente = QStringLiteral(
        "auto a = QStringLiteral(\"SELECT 1 FROM \") + nome + QStringLiteral(\" LIMIT 1\");\n"
        "bool b = p == QLatin1String(\"UPDATE\") || p == QLatin1String(\"aggiornare\");\n"
        "auto c = u\"SELECT name FROM pragma_table_info(?) JOIN json_each(?) \"_qs;\n"
        "auto d = QStringLiteral(\"SELECT 1 FROM sqlite_master; SELECT 1 FROM pragma_database_list\");\n"
        "auto e = QStringLiteral(\"WITH pv2 AS (SELECT 1) SELECT * FROM pv2\");\n"
        "auto f = QStringLiteral(\"UPDATE principale.utenti SET x = 1; INSERT INTO movimag (a, b) VALUES (?, ?)\");\n"
        "auto g = QStringLiteral(\"SELECT * FROM \" \"società\");\n");
    EXPECT_EQ(tabelleNominate(leggiSorgente(sorgente).sql),
              (QSet<QString>{u"utenti"_qs, u"movimag"_qs, u"società"_qs}));
}

TEST(PortataSql, TabelleDeiRichiamiEDelleDisposizioni)
{
    // A source of items, which may use the suppliers, the tables, admin,
    // core and data: what each text names, and what of it is refused.
    const QHash<QString, QString> padrone{{u"articoli"_qs, u"items"_qs},
                                          {u"fornitori"_qs, u"suppliers"_qs},
                                          {u"bolte"_qs, u"sales_delivery"_qs},
                                          {u"testa"_qs, u"sales_orders"_qs},
                                          {u"movimenti"_qs, u"sales_orders"_qs}};
    const QSet<QString> ammesse{u"items"_qs, u"suppliers"_qs, u"tables"_qs, u"admin"_qs, u"core"_qs, u"data"_qs};
    const QHash<QString, QString> comuni{{u"TabellaBolle"_qs, u"bolte"_qs}};
    struct Caso {
        const char *testo;
        QStringList attese;
    };
    const QString ignota = u"items/prova.cpp: tabella_ignota (declared by no folder)"_qs;
    const QString bolte = u"items/prova.cpp: bolte (of sales_delivery)"_qs;
    const Caso casi[] = {
        {"auto n = db.insert(QStringLiteral(\"tabella_ignota\"), valori);", {ignota}},
        {"auto n = db.insert(\n    QStringLiteral(\"Tabella_Ignota\"),\n    valori);", {ignota}},
        {"auto n = master->count(u\"tabella_ignota\"_qs);", {ignota}},
        {"auto n = db.hasTable(QStringLiteral(\"articoli\"));", {}},
        {"auto n = db_.remove(QStringLiteral(\"fornitori\"), chiave);", {}},
        {"Status f(const data::Database &d) { return d.update(c(\"bolte\"), {{c(\"numbo\"), 1}}, w); }", {bolte}},
        {"const QString Tabella = QStringLiteral(\"bolte\");\nauto n = db.remove(Tabella, chiave);", {bolte}},
        {"auto n = db.count(vesk::TabellaBolle, chiave);", {bolte}},
        {"return documents::disposizione(QStringLiteral(\"testa\"), QStringLiteral(\"movimenti\"));",
         {u"items/prova.cpp: movimenti (of sales_orders)"_qs, u"items/prova.cpp: testa (of sales_orders)"_qs}},
        {"d.testata = QStringLiteral(\"bolte\");", {bolte}},
        {"auto r = db.query(QStringLiteral(\"SELECT * FROM tabella_ignota WHERE a = ?\"), {1});", {ignota}},
        // Not a database's call, not a call, not a table's name.
        {"valori.insert(QStringLiteral(\"tabella_ignota\"), 1);", {}},
        {"// db.insert(QStringLiteral(\"tabella_ignota\"), valori);", {}},
        {"/* d.righe = QStringLiteral(\"bolte\"); */ s.testata = Values{{QStringLiteral(\"bolte\"), 1}};", {}},
        {"auto n = db.insert(t.name, valori); auto m = db.hasTable(tabella);", {}},
        {"struct S { QString tabella = QStringLiteral(\"bolte\"); };\nauto n = db.remove(tabella, chiave);", {}},
        {"auto n = db.update(QStringLiteral(\"articoli\") + suffisso, v, w);", {}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(violazioniSorgente(u"items/prova.cpp"_qs, QString::fromUtf8(c.testo), ammesse, padrone, comuni),
                  c.attese)
            << c.testo;

    // A table of a folder above, named in the list with its reason, is
    // allowed to the sources the list names only.
    QHash<QString, QString> conListino = padrone;
    conListino.insert(u"listi02"_qs, u"pricelists"_qs);
    const QString righeListino = QStringLiteral("auto n = db.remove(QStringLiteral(\"listi02\"), chiave);");
    EXPECT_EQ(violazioniSorgente(u"tables/listini_fornitori.cpp"_qs, righeListino, ammesse, conListino, comuni),
              QStringList());
    EXPECT_EQ(violazioniSorgente(u"tables/altro.cpp"_qs, righeListino, ammesse, conListino, comuni),
              QStringList{u"tables/altro.cpp: listi02 (of pricelists)"_qs});
    // The supplier orders' tables are their folder's: the items no longer
    // name them.
    const QString acquisti = QStringLiteral("auto r = db.query(QStringLiteral(\"SELECT * FROM testao JOIN ordini\"));");
    QHash<QString, QString> conAcquisti = padrone;
    conAcquisti.insert(u"testao"_qs, u"purchases_orders"_qs);
    conAcquisti.insert(u"ordini"_qs, u"purchases_orders"_qs);
    EXPECT_EQ(violazioniSorgente(u"items/giacenze_tabelle.cpp"_qs, acquisti, ammesse, conAcquisti, comuni),
              (QStringList{u"items/giacenze_tabelle.cpp: ordini (of purchases_orders)"_qs,
                           u"items/giacenze_tabelle.cpp: testao (of purchases_orders)"_qs}));
}

TEST(PortataSql, NessunaCartellaRaggiungeTabelleSopraOAccanto)
{
    const QHash<QString, QString> padrone = proprietari();
    const QHash<QString, QSet<QString>> usi = usiAmmessi();
    const QHash<QString, QString> comuni = costantiIntestazioni();
    ASSERT_FALSE(padrone.isEmpty());
    ASSERT_TRUE(usi.contains(u"items"_qs));

    QStringList violazioni;
    for (auto it = usi.cbegin(); it != usi.cend(); ++it) {
        QDirIterator file(cartellaSorgenti(it.key()), {u"*.cpp"_qs, u"*.h"_qs}, QDir::Files);
        while (file.hasNext()) {
            const QString percorso = file.next();
            violazioni << violazioniSorgente(QDir(QStringLiteral(VESK_SORGENTI)).relativeFilePath(percorso),
                                             leggi(percorso), it.value(), padrone, comuni);
        }
    }
    violazioni.sort();
    EXPECT_TRUE(violazioni.isEmpty()) << violazioni.join(u'\n').toStdString();
}

} // namespace
} // namespace vesk
