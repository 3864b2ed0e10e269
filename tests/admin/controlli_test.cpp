#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "admin/controlli.h"
#include "data/database.h"
#include "testbase.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;

namespace {

const QString dataErrata = QStringLiteral("La data inserita non è corretta !!!");

// A company database in the data folder with a few VAT codes, named in
// the working context as the company archive.
void aziendaConAliquote()
{
    auto db = Database::open(test::home() + QStringLiteral("/azienda1.db"), OpenMode::Create);
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db->script(QStringLiteral(
        "CREATE TABLE aliquote (codali TEXT COLLATE NOCASE, dscaliquo TEXT COLLATE NOCASE, perce REAL);"
        "CREATE UNIQUE INDEX aliquote_codali ON aliquote (codali);")));
    Transaction tx(*db);
    for (const char16_t *codice : {u"22", u"04", u"5", u"E1"})
        ASSERT_TRUE(db->insert(QStringLiteral("aliquote"), {{QStringLiteral("codali"), QString::fromUtf16(codice)}}));
    ASSERT_TRUE(tx.commit().ok());
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
}

} // namespace

TEST(Ctraliquota, MarksOnlyMissingCodes)
{
    aziendaConAliquote();
    struct Caso {
        const char16_t *codice;
        const char16_t *esito;
    };
    const Caso casi[] = {
        {u"22", u"x"},      // present: left as the caller put it
        {u"04", u"x"},
        {u"5 ", u"x"},      // a blank-padded code finds its row
        {u"e1", u"x"},      // case does not count, as everywhere in the database
        {u"4 ", u"S"},      // "4" is not "04"
        {u"99", u"S"},
        {u"  ", u"S"},
    };
    for (const Caso &caso : casi) {
        contesto<ContestoAdmin>().codice_iva = QString::fromUtf16(caso.codice);
        contesto<ContestoAdmin>().errore_iva = QStringLiteral("x");
        ASSERT_TRUE(ctraliquota().ok());
        EXPECT_EQ(contesto<ContestoAdmin>().errore_iva.value(), QString::fromUtf16(caso.esito)) << "code '" << QString::fromUtf16(caso.codice).toStdString() << "'";
    }
}

TEST(Ctraliquota, ReportsAnArchiveItCannotRead)
{
    contesto<ContestoAdmin>().codice_iva = QStringLiteral("22");
    contesto<ContestoAdmin>().errore_iva = QStringLiteral(" ");
    contesto().percorso_archivio = QStringLiteral("manca.db");
    Status s = ctraliquota();
    EXPECT_FALSE(s.ok());
    EXPECT_FALSE(s.error().isEmpty());

    // A database without the table.
    ASSERT_TRUE(Database::open(test::home() + QStringLiteral("/vuoto.db"), OpenMode::Create).ok());
    contesto().percorso_archivio = QStringLiteral("vuoto.db");
    EXPECT_FALSE(ctraliquota().ok());
    EXPECT_EQ(contesto<ContestoAdmin>().errore_iva.value(), QStringLiteral(" "));
}

TEST(Ctrdata, NormalisesOrRefusesTypedDates)
{
    struct Caso {
        const char16_t *digitata;
        int anno;
        const char16_t *attesa;     // nullptr: refused
    };
    const Caso casi[] = {
        {u"3112", 2023, u"31/12/2023"},          // day and month take the working year
        {u"0101", 2024, u"01/01/2024"},
        {u"31122023", 2020, u"31/12/2023"},
        {u"311223", 2020, u"31/12/23"},          // two-digit year kept as typed
        {u"010130", 2020, u"01/01/30"},
        {u"2902", 2024, u"29/02/2024"},
        {u"2902", 2023, nullptr},
        {u"3113", 2023, nullptr},
        {u"3a12", 2023, nullptr},
        {u"    ", 2023, nullptr},                // becomes "  /  /2023"
        {u"3112", 0, nullptr},
        {u"31/12/2023", 2020, u"31/12/2023"},    // typed with slashes: checked too
        {u"1/1/2023", 2020, u"1/1/2023"},
        {u"29/2/24", 2020, u"29/2/24"},
        {u"1/1/", 2023, u"1/1/2023"},            // slashes but no year: the working year
        {u"32/13/2023", 2023, nullptr},
        {u"29/2/23", 2020, nullptr},
        {u"1/2/3/4", 2020, nullptr},
    };
    for (const Caso &caso : casi) {
        const QString digitata = QString::fromUtf16(caso.digitata);
        ContestoAdmin &c = contesto<ContestoAdmin>();
        c.data_digitata = digitata;
        c.data_normalizzata = QStringLiteral("prima");
        contesto().anno_lavoro = caso.anno;
        Status s = ctrdata();
        if (caso.attesa) {
            EXPECT_TRUE(s.ok()) << digitata.toStdString();
            EXPECT_EQ(c.data_normalizzata.trimmed(), QString::fromUtf16(caso.attesa)) << digitata.toStdString();
            EXPECT_TRUE(c.data_digitata.isBlank()) << digitata.toStdString();
        } else {
            EXPECT_EQ(s.error(), dataErrata) << digitata.toStdString();
            EXPECT_EQ(c.data_normalizzata.trimmed(), QStringLiteral("prima")) << digitata.toStdString();
        }
    }
}

TEST(Ctrdata, RefusesAnEmptyInput)
{
    contesto().anno_lavoro = 2023;
    EXPECT_EQ(ctrdata().error(), dataErrata);
    EXPECT_FALSE(contesto<ContestoAdmin>().data_normalizzata.isAssigned());
}

TEST(Barrapercorso, EndsWithOneSeparator)
{
    const std::pair<const char16_t *, const char16_t *> casi[] = {
        {u"C:\\dati", u"C:\\dati\\"},
        {u"C:\\dati\\", u"C:\\dati\\"},
        {u"C:\\", u"C:\\"},
        {u"/home/vesk/dati", u"/home/vesk/dati/"},
        {u"/home/vesk/dati/", u"/home/vesk/dati/"},
    };
    for (const auto &[percorso, atteso] : casi)
        EXPECT_EQ(barrapercorso(QString::fromUtf16(percorso)), QString::fromUtf16(atteso));
}

TEST(Puliscitesto, BlanksPunctuationAndUpperCases)
{
    const std::pair<QString, const char16_t *> casi[] = {
        {QString(), u"ABCD"},
        {QStringLiteral(""), u"ABCD"},
        {QStringLiteral("   "), u"ABCD"},
        {QStringLiteral("Rossi & C. s.r.l."), u"ROSSI   C  S R L "},
        {QStringLiteral("Via dell'Olmo, 3"), u"VIA DELL OLMO  3"},
        {QStringLiteral("a\"b`c;d:e/f-g"), u"A B C D E F G"},
        {QStringLiteral("  città è <b> "), u"  CITT  \u00c8 <B> "},   // other accents and signs stay
        // Capitals beyond Latin-1 are not taken: the letters stay as typed.
        {QString::fromUtf16(u"5 \u00b5m pi\u00f1a \u00ff"), u"5 \u00b5M PI\u00d1A \u00ff"},
        {QString::fromUtf16(u"\u0142\u00f3d\u017a"), u"\u0142\u00d3D\u017a"},
        {QString::fromUtf16(u"ok \U0001F600"), u"OK \U0001F600"},
    };
    for (const auto &[testo, atteso] : casi)
        EXPECT_EQ(puliscitesto(testo), QString::fromUtf16(atteso)) << testo.toStdString();
}

TEST(Ctrpiva, ChecksTheCheckDigit)
{
    const std::pair<const char16_t *, const char16_t *> casi[] = {
        {u"12345678903", u"OK"},
        {u"12345678904", u"NO"},
        {u"01234567897", u"OK"},
        {u"00000000000", u"OK"},
        {u"           ", u"OK"},    // every position counts 0: callers skip blank numbers
        {u"1234567890A", u"NO"},    // a letter counts 0
        {u"123456789", u"NO"},      // missing digits count 0
    };
    for (const auto &[numero, esito] : casi) {
        contesto<ContestoAdmin>().partita_iva_controllo = QString::fromUtf16(numero);
        contesto<ContestoAdmin>().esito_partita_iva = QStringLiteral("??");
        ctrpiva();
        EXPECT_EQ(contesto<ContestoAdmin>().esito_partita_iva.value(), QString::fromUtf16(esito)) << QString::fromUtf16(numero).toStdString();
    }
}
