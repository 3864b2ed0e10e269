// The document check run: each filter alone and together, the notes' sums
// of all their lines (none: 0), the invoices' stored amounts, the whole
// table replaced, a failed run leaving the rows of before, and the sums
// of the list.

#include "ricerche_prova.h"

#include "searches/controllo.h"

using namespace vesk;
using namespace vesk::searches;

namespace {

class Controllo : public test::RicercheProva {
protected:
    void SetUp() override
    {
        RicercheProva::SetUp();
        venditeDiProva();
        // The stored amounts of the invoices.
        ASSERT_TRUE(db.exec(t("UPDATE fatte SET totimp = 120.5, totiva = 26.51, totale = 147.01 WHERE numero = 1")).ok());
    }
    static QDate g(const char *iso) { return QDate::fromString(t(iso), Qt::ISODate); }
    static FiltriControllo filtri()
    {
        FiltriControllo f;
        f.societa = 1;
        return f;
    }
    QStringList righe()
    {
        QStringList r;
        auto rows = db.query(t("SELECT tipodoc, anno, numero FROM stati02 ORDER BY tipodoc, anno, numero"));
        EXPECT_TRUE(rows.ok());
        for (const data::Row &x : *rows)
            r << x.text(t("tipodoc")) + QLatin1Char(' ') + x.text(t("anno")) + QLatin1Char('/') + x.text(t("numero"));
        return r;
    }
};

TEST_F(Controllo, EachFilterAloneAndTogether)
{
    struct Caso {
        const char *nome;
        std::function<void(FiltriControllo &)> filtri;
        QStringList attese;
    };
    const QList<Caso> casi = {
        {"no filter: every year of the company", [](FiltriControllo &) {},
         {t("DDTVEN 2025/3"), t("DDTVEN 2026/1"), t("DDTVEN 2026/2"), t("FATTDIFF 2026/1"), t("FATTIMM 2026/2"),
          t("NCREDCLI 2026/3")}},
        {"dates, each day included",
         [](FiltriControllo &f) {
             f.dal = g("2026-01-10");
             f.al = g("2026-03-05");
         },
         {t("DDTVEN 2026/1"), t("DDTVEN 2026/2"), t("FATTDIFF 2026/1")}},
        {"numbers, each table by its own",
         [](FiltriControllo &f) {
             f.numeroDal = 2;
             f.numeroAl = 3;
         },
         {t("DDTVEN 2025/3"), t("DDTVEN 2026/2"), t("FATTIMM 2026/2"), t("NCREDCLI 2026/3")}},
        {"customer code", [](FiltriControllo &f) { f.cliente = 8; },
         {t("DDTVEN 2026/2"), t("FATTIMM 2026/2"), t("NCREDCLI 2026/3")}},
        {"a name with an apostrophe", [](FiltriControllo &f) { f.nomeCliente = t("Rossi L'Angolo"); },
         {t("DDTVEN 2025/3"), t("DDTVEN 2026/1"), t("FATTDIFF 2026/1")}},
        {"delivery notes only", [](FiltriControllo &f) { f.tipo = t("DDTVEN       "); },
         {t("DDTVEN 2025/3"), t("DDTVEN 2026/1"), t("DDTVEN 2026/2")}},
        {"one invoice type", [](FiltriControllo &f) { f.tipo = t("NCREDCLI"); }, {t("NCREDCLI 2026/3")}},
        {"a purchase type", [](FiltriControllo &f) { f.tipo = t("DDTACQ"); }, {}},
        {"dates in reverse order",
         [](FiltriControllo &f) {
             f.dal = g("2026-12-31");
             f.al = g("2026-01-01");
         },
         {}},
        {"together",
         [](FiltriControllo &f) {
             f.dal = g("2026-01-01");
             f.cliente = 7;
             f.tipo = t("FATTDIFF");
             f.numeroDal = 1;
             f.numeroAl = 1;
         },
         {t("FATTDIFF 2026/1")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        FiltriControllo f = filtri();
        c.filtri(f);
        auto n = controlloDocumenti(db, f);
        ASSERT_TRUE(n.ok()) << n.error().toStdString();
        EXPECT_EQ(*n, c.attese.size());
        EXPECT_EQ(righe(), c.attese);
    }
}

TEST_F(Controllo, NotesSumAllTheirLinesExactlyAndInvoicesKeepTheirStoredAmounts)
{
    // Note 2 of 2026 gets a note line and amounts whose binary sum is not exact.
    rigaVendita("bolmo", 2, 2026, 2, "", 0.1, "NO");
    ASSERT_TRUE(db.exec(t("UPDATE bolmo SET totrig = 0.2 WHERE bnumer = 2 AND bns = 1")).ok());
    ASSERT_TRUE(db.exec(t("UPDATE bolmo SET totrig = 0.1 WHERE bnumer = 2 AND bns = 2")).ok());
    testataVendita("bolte", 9, 2026, "2026-04-01", 7, "ROSSI L'ANGOLO", 2, "DDTVEN");
    ASSERT_TRUE(controlloDocumenti(db, filtri()).ok());
    const auto riga = [this](const char *tipo, int numero) {
        return **db.first(t("SELECT * FROM stati02 WHERE tipodoc = ? AND anno = 2026 AND numero = ?"), {t(tipo), numero});
    };
    const data::Row nota = riga("DDTVEN", 2);
    EXPECT_EQ(nota.decimal(t("totimp")), Decimal::fromDouble(0.3));
    EXPECT_TRUE(nota.isNull(t("totiva")));
    EXPECT_TRUE(nota.isNull(t("totale")));
    EXPECT_TRUE(nota.isNull(t("codlis")));
    EXPECT_EQ(nota.text(t("dsccliente")), t("BIANCHI"));
    EXPECT_EQ(nota.text(t("dscsede")), t("SEDE"));
    EXPECT_EQ(nota.text(t("dataor")), t("2026-03-05"));
    EXPECT_EQ(nota.integer(t("cliente")), 8);
    EXPECT_EQ(riga("DDTVEN", 1).decimal(t("totimp")), Decimal::fromDouble(20)) << "item and note lines of company 1 only";
    EXPECT_EQ(riga("DDTVEN", 9).decimal(t("totimp")), Decimal()) << "a note without lines";
    const data::Row fattura = riga("FATTDIFF", 1);
    EXPECT_EQ(fattura.decimal(t("totimp")), Decimal::fromDouble(120.5));
    EXPECT_EQ(fattura.decimal(t("totiva")), Decimal::fromDouble(26.51));
    EXPECT_EQ(fattura.decimal(t("totale")), Decimal::fromDouble(147.01));
}

TEST_F(Controllo, ARunReplacesTheWholeTableAndAFailedOneLeavesItAsItWas)
{
    ASSERT_TRUE(db.insert(t("stati02"), {{t("tipodoc"), t("VECCHIA")}, {t("numero"), 99}}).ok());
    FiltriControllo f = filtri();
    f.tipo = t("FATTIMM");
    ASSERT_TRUE(controlloDocumenti(db, f).ok());
    EXPECT_EQ(righe(), QStringList{t("FATTIMM 2026/2")});
    ASSERT_TRUE(db.exec(t("DROP TABLE fatte")).ok());
    auto fallita = controlloDocumenti(db, filtri());
    EXPECT_FALSE(fallita.ok());
    EXPECT_FALSE(fallita.error().isEmpty());
    EXPECT_EQ(righe(), QStringList{t("FATTIMM 2026/2")});
}

TEST_F(Controllo, TheListsSumsLeaveOutEmptyValues)
{
    const auto r = [](QVariant imp, QVariant iva, QVariant tot) {
        return data::Row(std::make_shared<QStringList>(QStringList{t("totimp"), t("totiva"), t("totale")}),
                         {imp, iva, tot});
    };
    const SommeControllo s =
        sommeControllo({r(120.5, QVariant(), QVariant()), r(120.5, 26.51, 147.01), r(QVariant(), -1, -1.01)});
    EXPECT_EQ(s.imponibile, Decimal::fromDouble(241));
    EXPECT_EQ(s.iva, Decimal::fromDouble(25.51));
    EXPECT_EQ(s.totale, Decimal::fromDouble(146));
}

} // namespace
