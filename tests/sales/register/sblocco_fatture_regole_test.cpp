// The unlock of invoices without a window: each bound of the selection
// (type as stored or blank-padded, dates and numbers inclusive, a lower
// bound above the upper one), other companies and years never touched, a
// refusal of the database leaving every row blocked; and the reading of
// the dialogs' 16-bit boxes.

#include "documents/documenti_prova.h"
#include "sales/register/sblocco_fatture.h"

#include <set>

using namespace vesk;
using namespace vesk::sales::emesse;
using vesk::documents::SelezioneDocumenti;

namespace {

class SbloccoFatture : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        // Company 1, 2026: six blocked documents; then the rows that must
        // never move: another company and another year.
        struct Riga {
            int societa, anno, numero;
            const char *data, *tipo;
        };
        const Riga righe[] = {{1, 2026, 1, "2026-01-10", "FATTIMM"},  {1, 2026, 2, "2026-02-01", "NCREDCLI"},
                              {1, 2026, 3, "2026-02-28", "FATTIMM"},  {1, 2026, 4, "2026-03-01", "FATTDIFF"},
                              {1, 2026, 5, "2026-03-15", "NCREDCLI"}, {1, 2026, 6, "2026-04-30", "FATTIMM"},
                              {2, 2026, 3, "2026-02-28", "FATTIMM"},  {1, 2025, 3, "2025-02-28", "FATTIMM"}};
        for (const Riga &r : righe) {
            auto ok = db.insert(t("fatte"), {{t("codutente"), r.societa}, {t("anno"), r.anno}, {t("numero"), r.numero},
                                             {t("dataor"), t(r.data)}, {t("tipodoc"), t(r.tipo)},
                                             {t("codtipdoc"), t("FA")}, {t("fl1ts"), StatoBloccato}});
            ASSERT_TRUE(ok.ok()) << ok.error().toStdString();
        }
    }

    static SelezioneDocumenti anno2026()
    {
        SelezioneDocumenti s;
        s.societa = 1;
        s.anno = 2026;
        return s;
    }

    // The free rows, as company*100000 + year*10 + number.
    std::set<int> libere() const
    {
        std::set<int> out;
        auto r = db.query(t("SELECT codutente, anno, numero FROM fatte WHERE fl1ts = 'F'"));
        EXPECT_TRUE(r.ok());
        for (const data::Row &x : r.valueOr({}))
            out.insert(int(x.value(0).toInt() * 100000 + x.value(1).toInt() * 10 + x.value(2).toInt()));
        return out;
    }
    static std::set<int> di2026(std::initializer_list<int> numeri)
    {
        std::set<int> out;
        for (int n : numeri)
            out.insert(100000 + 20260 + n);
        return out;
    }
};

TEST_F(SbloccoFatture, EachBoundSelectsItsInvoicesOfTheCompanyAndYearOnly)
{
    struct Caso {
        const char *nome;
        std::function<void(SelezioneDocumenti &)> cambia;
        std::set<int> attese;
    };
    const Caso casi[] = {
        {"nessun limite", [](SelezioneDocumenti &) {}, di2026({1, 2, 3, 4, 5, 6})},
        {"tipo", [](SelezioneDocumenti &s) { s.tipo = t("NCREDCLI"); }, di2026({2, 5})},
        {"tipo con blanchi", [](SelezioneDocumenti &s) { s.tipo = t("FATTIMM      "); }, di2026({1, 3, 6})},
        {"date incluse",
         [](SelezioneDocumenti &s) {
             s.dal = QDate(2026, 2, 1);
             s.al = QDate(2026, 3, 1);
         },
         di2026({2, 3, 4})},
        {"solo al numero", [](SelezioneDocumenti &s) { s.numeroAl = 3; }, di2026({1, 2, 3})},
        {"numeri inclusi",
         [](SelezioneDocumenti &s) {
             s.numeroDal = 2;
             s.numeroAl = 5;
         },
         di2026({2, 3, 4, 5})},
        {"tutto insieme",
         [](SelezioneDocumenti &s) {
             s.tipo = t("FATTIMM");
             s.dal = QDate(2026, 1, 1);
             s.al = QDate(2026, 3, 31);
             s.numeroDal = 2;
         },
         di2026({3})},
        {"dal sopra al", [](SelezioneDocumenti &s) {
             s.numeroDal = 5;
             s.numeroAl = 2;
         }, {}},
        // The customer and the status of a selection are no bounds here.
        {"cliente ignorato", [](SelezioneDocumenti &s) {
             s.cliente = 99;
             s.nomeCliente = t("NESSUNO");
             s.stato = t("B");
         }, di2026({1, 2, 3, 4, 5, 6})},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(t("UPDATE fatte SET fl1ts = 'T'")).ok());
        SelezioneDocumenti s = anno2026();
        c.cambia(s);
        auto r = sbloccaFatture(db, s);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_EQ(*r, qint64(c.attese.size()));
        EXPECT_EQ(libere(), c.attese);
    }
}

// A sent invoice has its block released too (it stays sent, and so
// unchangeable), and a free one is simply written again.
TEST_F(SbloccoFatture, SentAndFreeInvoicesInTheSelectionAreNoObstacle)
{
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET trxae = 'T' WHERE codutente = 1 AND anno = 2026 AND numero = 2")).ok());
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET fl1ts = 'F' WHERE codutente = 1 AND anno = 2026 AND numero = 3")).ok());
    auto r = sbloccaFatture(db, anno2026());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(*r, 6);
    EXPECT_EQ(libere(), di2026({1, 2, 3, 4, 5, 6}));
}

TEST_F(SbloccoFatture, ARefusalOfTheDatabaseLeavesEveryRowBlockedAndSaysSo)
{
    ASSERT_TRUE(db.exec(t("CREATE TRIGGER no_sblocco BEFORE UPDATE ON fatte WHEN NEW.numero = 4 "
                          "BEGIN SELECT RAISE(ABORT, 'riga bloccata'); END"))
                    .ok());
    auto r = sbloccaFatture(db, anno2026());
    ASSERT_FALSE(r.ok());
    EXPECT_FALSE(r.error().isEmpty());
    EXPECT_TRUE(libere().empty());
    EXPECT_FALSE(db.inTransaction());
}

TEST(InteroBreve, ReadsTheLeadingNumberAndRefusesWhatDoesNotFitIn16Bits)
{
    struct Caso {
        const char *testo;
        std::optional<int> atteso;
    };
    const Caso casi[] = {{"2025", 2025},  {"", 0},         {"abc", 0},         {" 12abc", 12},
                         {"2.5", 2},      {"3.5", 4},      {"32767", 32767},   {"-32768", -32768},
                         {"32768", {}},   {"-32769", {}},  {"99999999999999999999", {}}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(interoBreve(QString::fromUtf8(c.testo)), c.atteso);
    }
}

} // namespace
