// The invoice register's rules without a window: the e-invoice mark stored
// on the one document of company, year and number (and refused, writing
// nothing, for a document no longer on file), the text repetition the
// writer pads with, and the status box's lines.

#include "documents/documenti_prova.h"
#include "sales/register/registro_fatture.h"

using namespace vesk;
using namespace vesk::sales::emesse;

namespace {

class SegnoFatture : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        // Same number in another year and another company, and a marked one.
        fattura(1, 2026, 5, "");
        fattura(1, 2025, 5, "");
        fattura(2, 2026, 5, "");
        fattura(1, 2026, 6, "X");
    }

    void fattura(int societa, int anno, int numero, const char *sel)
    {
        auto r = db.insert(t("fatte"), {{t("codutente"), societa}, {t("anno"), anno}, {t("numero"), numero},
                                        {t("tipodoc"), t("FATTIMM")}, {t("sel"), t(sel)}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    QString sel(int societa, int anno, int numero)
    {
        auto r = db.first(t("SELECT sel FROM fatte WHERE codutente = ? AND anno = ? AND numero = ?"),
                          {societa, anno, numero});
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? (**r).text(t("sel")) : t("?");
    }

    QStringList tutti()
    {
        return {sel(1, 2026, 5), sel(1, 2025, 5), sel(2, 2026, 5), sel(1, 2026, 6)};
    }
};

TEST_F(SegnoFatture, StoresTheMarkOnTheOneDocumentOfItsKey)
{
    ASSERT_TRUE(segnaFattura(db, {1, 2026, 5}, true).ok());
    EXPECT_EQ(tutti(), (QStringList{t("X"), t(""), t(""), t("X")}));
    ASSERT_TRUE(segnaFattura(db, {1, 2026, 6}, false).ok());
    ASSERT_TRUE(segnaFattura(db, {1, 2026, 5}, false).ok());
    EXPECT_EQ(tutti(), (QStringList{t(""), t(""), t(""), t("")}));
}

TEST_F(SegnoFatture, ADocumentNoLongerOnFileIsRefusedAndNothingIsWritten)
{
    for (const documents::ChiaveDocumento &k :
         {documents::ChiaveDocumento{1, 2026, 7}, documents::ChiaveDocumento{3, 2026, 5},
          documents::ChiaveDocumento{1, 2024, 5}}) {
        const Status s = segnaFattura(db, k, true);
        ASSERT_FALSE(s.ok()) << k.societa << "/" << k.anno << "/" << k.numero;
        EXPECT_EQ(s.error(), MsgRigaNonInArchivio);
        EXPECT_EQ(s.causa(), Causa::Scomparsa);
    }
    EXPECT_EQ(tutti(), (QStringList{t(""), t(""), t(""), t("X")}));
}

TEST(RipetiTesto, RepeatsOrGivesTheEmptyString)
{
    struct Caso {
        QString testo;
        int volte;
        QString atteso;
    };
    const Caso casi[] = {{QStringLiteral("0"), 11, QStringLiteral("00000000000")},
                         {QStringLiteral("ab"), 2, QStringLiteral("abab")},
                         {QStringLiteral("0"), 0, QString()},
                         {QStringLiteral("0"), -3, QString()}};
    for (const Caso &c : casi)
        EXPECT_EQ(ripeti(c.testo, c.volte), c.atteso) << c.volte;
}

TEST(RigheStato, TheFirstLineHasNoBreakEveryLaterOneStartsANewLine)
{
    QString box = conRigaStato(QString(), QStringLiteral("10:15"), QStringLiteral("Inizio"));
    EXPECT_EQ(box, QStringLiteral("10:15: Inizio"));
    box = conRigaStato(box, QStringLiteral("10:16"), QStringLiteral("Fine"));
    EXPECT_EQ(box, QStringLiteral("10:15: Inizio\r\n10:16: Fine"));
}

} // namespace
