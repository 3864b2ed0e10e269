// No folder's SQL reaches a table owned by a folder above or beside it.
// The owner of a table is the folder whose registration declares it; the
// folders a folder may use are those of the dependency table in
// cmake/Vesk.cmake.  The SQL text is read from the sources as they are: the
// string literals of every file of a folder, joined in order, searched for
// the table names that follow FROM, JOIN, INTO, UPDATE and TABLE.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "admin/admin.h"
#include "app/registrazione.h"
#include "commissions/commissions.h"
#include "core/schema_programma.h"
#include "customers/customers.h"
#include "data/schema.h"
#include "documents/documents.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "sales/delivery/delivery.h"
#include "sales/editor/editor.h"
#include "sales/invoicing/invoicing.h"
#include "sales/orders/orders.h"
#include "sales/register/fattura_xml.h"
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

// The string literals of a C++ source, in order, joined by a space.
// Comments, character literals and raw strings are handled, so an
// apostrophe in a comment does not start a literal.
QString letterali(const QString &s)
{
    QString fuori;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = s.at(i);
        if (c == u'/' && i + 1 < n && s.at(i + 1) == u'/') {
            while (i < n && s.at(i) != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && s.at(i + 1) == u'*') {
            const qsizetype fine = s.indexOf(QStringLiteral("*/"), i + 2);
            i = fine < 0 ? n : fine + 2;
        } else if (c == u'R' && i + 1 < n && s.at(i + 1) == u'"'
                   && (i == 0 || !(s.at(i - 1).isLetterOrNumber() || s.at(i - 1) == u'_'))) {
            const qsizetype aperta = s.indexOf(u'(', i + 2);
            if (aperta < 0)
                break;
            const QString chiusura = u')' + s.mid(i + 2, aperta - i - 2) + u'"';
            const qsizetype fine = s.indexOf(chiusura, aperta + 1);
            if (fine < 0)
                break;
            fuori += s.mid(aperta + 1, fine - aperta - 1) + u' ';
            i = fine + chiusura.size();
        } else if (c == u'"') {
            ++i;
            while (i < n && s.at(i) != u'"') {
                if (s.at(i) == u'\\')
                    ++i;
                else
                    fuori += s.at(i);
                ++i;
            }
            fuori += u' ';
            ++i;
        } else if (c == u'\'' && !(i > 0 && s.at(i - 1).isDigit())) {
            ++i;
            while (i < n && s.at(i) != u'\'') {
                if (s.at(i) == u'\\')
                    ++i;
                ++i;
            }
            ++i;
        } else {
            ++i;
        }
    }
    return fuori;
}

QSet<QString> tabelleNominate(const QString &sql)
{
    static const QRegularExpression dopoParola(
        QStringLiteral(R"(\b(?:FROM|JOIN|INTO|UPDATE|TABLE(?:\s+IF\s+(?:NOT\s+)?EXISTS)?)\s+[`"\[]?([A-Za-z_][A-Za-z0-9_]*))"));
    QSet<QString> nomi;
    for (auto m = dopoParola.globalMatch(sql); m.hasNext();)
        nomi.insert(m.next().captured(1).toLower());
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
    const QSet<QString> nomi = tabelleNominate(letterali(sorgente));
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
    // through the invoices, and the document core stays below the
    // agents' commissions it does not use.
    const QHash<QString, QSet<QString>> programma = usiAmmessi();
    EXPECT_TRUE(programma.value(u"sales_register"_qs).contains(u"customers"_qs));
    EXPECT_FALSE(programma.value(u"documents"_qs).contains(u"commissions"_qs));
    EXPECT_EQ(cartellaSorgenti(u"sales_register"_qs), QStringLiteral(VESK_SORGENTI "/sales/register"));
}

TEST(PortataSql, OgniCartellaDichiaranteEQuellaDelProgramma)
{
    // Every folder that declares tables is in the list above, so the
    // owners below are complete.
    registraTabelle();
    data::Schema s;
    for (const CartellaDichiarante &c : cartelleDichiaranti)
        c.registra(s);
    EXPECT_EQ(nomiTabelle(s), nomiTabelle(schemaProgramma()));
}

TEST(PortataSql, NessunaCartellaRaggiungeTabelleSopraOAccanto)
{
    const QHash<QString, QString> padrone = proprietari();
    const QHash<QString, QSet<QString>> usi = usiAmmessi();
    ASSERT_FALSE(padrone.isEmpty());
    ASSERT_TRUE(usi.contains(u"items"_qs));

    QStringList violazioni;
    for (auto it = usi.cbegin(); it != usi.cend(); ++it) {
        const QString cartella = it.key();
        QDirIterator file(cartellaSorgenti(cartella), {u"*.cpp"_qs, u"*.h"_qs}, QDir::Files);
        while (file.hasNext()) {
            const QString percorso = file.next();
            for (const QString &tabella : tabelleNominate(letterali(leggi(percorso)))) {
                const QString proprietaria = padrone.value(tabella);
                if (proprietaria.isEmpty() || it.value().contains(proprietaria))
                    continue;
                violazioni << QDir(QStringLiteral(VESK_SORGENTI)).relativeFilePath(percorso) + u": "_qs
                                  + tabella + u" (of "_qs + proprietaria + u')';
            }
        }
    }
    violazioni.sort();
    EXPECT_TRUE(violazioni.isEmpty()) << violazioni.join(u'\n').toStdString();
}

} // namespace
} // namespace vesk
