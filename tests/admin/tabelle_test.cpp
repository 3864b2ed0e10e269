// The business tables of customers, items, orders and invoices in a new
// company database, and the company's year list.

#include "azienda.h"

#include "admin/aggiornamento.h"
#include "admin/anni_societa.h"
#include "data/cursor.h"

#include <QDate>

using namespace vesk;
using namespace vesk::data;
using vesk::test::Azienda;

namespace {

struct Chiave {
    const char *tabella;
    const char *indice;
    QStringList colonne;
    bool unico;
};

const Chiave Chiavi[] = {
    {"clienti", "primary", {QStringLiteral("codcliente")}, true},
    {"articoli", "primary", {QStringLiteral("codart")}, true},
    {"articoli", "codafo", {QStringLiteral("codafo")}, false},
    {"testa", "primary", {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")}, true},
    {"movimenti", "primary", {QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns")}, true},
    {"fatte", "primary", {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")}, true},
    {"fatmo", "primary", {QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns")}, true},
};

using Tabelle = Azienda;

} // namespace

TEST_F(Tabelle, EachTableHasItsFieldsAndItsNamedKey)
{
    for (const Chiave &k : Chiavi) {
        const QString tabella = QString::fromLatin1(k.tabella);
        SCOPED_TRACE(tabella.toStdString() + "." + k.indice);
        const QString nome = tabella + QLatin1Char('_') + QString::fromLatin1(k.indice);
        EXPECT_EQ(righe(QStringLiteral("SELECT name FROM pragma_index_info('%1')").arg(nome)), k.colonne);
        EXPECT_EQ(righe(QStringLiteral("SELECT \"unique\" FROM pragma_index_list('%1') WHERE name = '%2'").arg(tabella, nome)),
                  QStringList{k.unico ? QStringLiteral("1") : QStringLiteral("0")});
    }
}

TEST_F(Tabelle, TheUpgradeListFindsEveryFieldItAddsAlreadyDeclared)
{
    auto eseguite = inserisco_nuovi_campi(azienda);
    ASSERT_TRUE(eseguite.ok()) << eseguite.error().toStdString();
    for (const QString &sql : *eseguite)
        for (const char *t : {"clienti", "articoli", "testa", "movimenti", "fatte", "fatmo"})
            EXPECT_FALSE(sql.contains(QLatin1Char('"') + QString::fromLatin1(t) + QLatin1Char('"'))) << sql.toStdString();
}

TEST_F(Tabelle, ADocumentNumberIsNeverUsedTwice)
{
    for (const char *t : {"testa", "fatte"}) {
        const QString tabella = QString::fromLatin1(t);
        riga(tabella, {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")}, {1, 2024, 7});
        auto doppio = azienda.insert(tabella, {{QStringLiteral("codutente"), 1}, {QStringLiteral("anno"), 2024},
                                               {QStringLiteral("numero"), 7}});
        EXPECT_FALSE(doppio.ok()) << t;
        // The same number in another year or company is another document.
        riga(tabella, {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")}, {1, 2025, 7});
        riga(tabella, {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")}, {2, 2024, 7});
    }
}

TEST_F(Tabelle, ItemsAreFoundByCodeWhateverTheCaseAndTrailingBlanks)
{
    riga(QStringLiteral("articoli"), {QStringLiteral("codart"), QStringLiteral("desgru"), QStringLiteral("codafo")},
         {QStringLiteral("AB12   "), QStringLiteral("FERRAMENTA"), QStringLiteral("F-1")});
    auto cursore = Cursor::open(azienda, QStringLiteral("articoli"), QStringLiteral("primary"));
    ASSERT_TRUE(cursore.ok()) << cursore.error().toStdString();
    auto trovato = cursore->seek({QStringLiteral("ab12")});
    ASSERT_TRUE(trovato.ok());
    ASSERT_TRUE(*trovato);
    EXPECT_EQ(cursore->row().text(QStringLiteral("desgru")), QStringLiteral("FERRAMENTA"));
    EXPECT_FALSE(azienda.insert(QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("ab12")}}).ok());
}

TEST_F(Tabelle, CompanyYearsStartAroundTodayAndKeepWhatIsThere)
{
    ASSERT_TRUE(preparaAnniSocieta(azienda).ok());
    const int anno = QDate::currentDate().year();
    riga(QStringLiteral("anni"), {QStringLiteral("anno")}, {2019});
    ASSERT_TRUE(preparaAnniSocieta(azienda).ok());
    EXPECT_EQ(righe(QStringLiteral("SELECT anno FROM anni ORDER BY anno")),
              (QStringList{QStringLiteral("2019"), QString::number(anno - 1), QString::number(anno),
                           QString::number(anno + 1)}));
}
