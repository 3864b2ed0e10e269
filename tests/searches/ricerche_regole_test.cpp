// The search runs: each filter of the sales and the purchase search alone
// and together, documents and lines, the purchase type letters with their
// date and number fields, the operator's rows replaced whole and kept
// apart from other operators', and the grids' totals and duplicate pass.

#include "ricerche_prova.h"

#include "searches/ricerche.h"
#include "searches/stati01.h"

using namespace vesk;
using namespace vesk::searches;

namespace {

class Ricerche : public test::RicercheProva {
protected:
    static QDate g(const char *iso) { return QDate::fromString(t(iso), Qt::ISODate); }

    FiltriVendite vendite() const
    {
        FiltriVendite f;
        f.societa = 1;
        f.operatore = 3;
        return f;
    }
    FiltriAcquisti acquisti() const
    {
        FiltriAcquisti f;
        f.societa = 1;
        f.operatore = 3;
        f.dal = g("2026-01-01");
        return f;
    }
    qint64 contaRighe(int operatore)
    {
        auto r = db.first(t("SELECT COUNT(*) FROM stati01 WHERE codcom IS ?"),
                          {operatore == 0 ? QVariant() : QVariant(operatore)});
        return r.ok() && r->has_value() ? (*r)->value(0).toLongLong() : -1;
    }
};

TEST_F(Ricerche, EachSalesFilterAloneAndTogetherPicksItsDocumentsAndLines)
{
    venditeDiProva();
    struct Caso {
        const char *nome;
        std::function<void(FiltriVendite &)> filtri;
        QStringList attese;
    };
    const QList<Caso> casi = {
        {"no filter: every year of the company", [](FiltriVendite &) {},
         {t("DDTVEN 1"), t("DDTVEN 2"), t("DDTVEN 3"), t("FATTDIFF 1"), t("FATTIMM 2"), t("NCREDCLI 3")}},
        {"from a date", [](FiltriVendite &f) { f.dal = g("2026-01-01"); },
         {t("DDTVEN 1"), t("DDTVEN 2"), t("FATTDIFF 1"), t("FATTIMM 2"), t("NCREDCLI 3")}},
        {"both dates, each day included",
         [](FiltriVendite &f) {
             f.dal = g("2026-01-10");
             f.al = g("2026-02-01");
         },
         {t("DDTVEN 1"), t("FATTDIFF 1")}},
        {"dates in reverse order",
         [](FiltriVendite &f) {
             f.dal = g("2026-12-31");
             f.al = g("2026-01-01");
         },
         {}},
        {"numbers, each table by its own",
         [](FiltriVendite &f) {
             f.numeroDal = 2;
             f.numeroAl = 2;
         },
         {t("DDTVEN 2"), t("FATTIMM 2")}},
        {"customer code", [](FiltriVendite &f) { f.cliente = 7; }, {t("DDTVEN 1"), t("DDTVEN 3"), t("FATTDIFF 1")}},
        {"a name with an apostrophe, in any case",
         [](FiltriVendite &f) { f.nomeCliente = t("rossi l'angolo   "); },
         {t("DDTVEN 1"), t("DDTVEN 3"), t("FATTDIFF 1")}},
        {"the code wins over the name",
         [](FiltriVendite &f) {
             f.cliente = 8;
             f.nomeCliente = t("ROSSI L'ANGOLO");
         },
         {t("DDTVEN 2"), t("FATTIMM 2"), t("NCREDCLI 3")}},
        {"a name starting with a blank is none", [](FiltriVendite &f) { f.nomeCliente = t(" ROSSI"); },
         {t("DDTVEN 1"), t("DDTVEN 2"), t("DDTVEN 3"), t("FATTDIFF 1"), t("FATTIMM 2"), t("NCREDCLI 3")}},
        {"agent", [](FiltriVendite &f) { f.agente = 3; }, {t("DDTVEN 2"), t("FATTIMM 2")}},
        {"type, blank-padded", [](FiltriVendite &f) { f.tipo = t("FATTIMM      "); }, {t("FATTIMM 2")}},
        {"everything together",
         [](FiltriVendite &f) {
             f.dal = g("2026-01-01");
             f.al = g("2026-12-31");
             f.cliente = 8;
             f.agente = 2;
             f.tipo = t("NCREDCLI");
             f.numeroDal = 1;
             f.numeroAl = 3;
         },
         {t("NCREDCLI 3")}},
        {"item range: item lines only, of this company",
         [](FiltriVendite &f) {
             f.articoloDal = t("ART01          ");
             f.articoloAl = t("ART01");
         },
         {t("DDTVEN 1"), t("DDTVEN 3"), t("FATTDIFF 1")}},
        {"item range with numbers through the header",
         [](FiltriVendite &f) {
             f.articoloDal = t("ART01");
             f.articoloAl = t("ART01");
             f.numeroDal = 3;
             f.numeroAl = 3;
         },
         {t("DDTVEN 3")}},
        {"item range with dates and a lower bound only",
         [](FiltriVendite &f) {
             f.articoloDal = t("art02");
             f.dal = g("2026-01-01");
         },
         {t("DDTVEN 2"), t("FATTIMM 2")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        FiltriVendite f = vendite();
        c.filtri(f);
        auto esito = ricercaVendite(db, f);
        ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
        EXPECT_EQ(esito->tipo, f.articoloDal.trimmed().isEmpty() ? TipoRicerca::Documenti : TipoRicerca::Righe);
        EXPECT_EQ(esito->righe, c.attese.size());
        EXPECT_EQ(righe(3), c.attese);
    }
}

TEST_F(Ricerche, SalesRowsCarryTheirKindsFields)
{
    venditeDiProva();
    ASSERT_TRUE(ricercaVendite(db, vendite()).ok());
    auto bolla = **db.first(t("SELECT * FROM stati01 WHERE tipodoc = 'DDTVEN' AND numero = 1"));
    EXPECT_EQ(bolla.text(t("data")), t("2026-01-10"));
    EXPECT_EQ(bolla.text(t("dsccliente")), t("ROSSI L'ANGOLO"));
    EXPECT_EQ(bolla.integer(t("cliente")), 7);
    EXPECT_EQ(bolla.text(t("dscsede")), t("SEDE"));
    EXPECT_EQ(bolla.real(t("totale")), 0);
    EXPECT_TRUE(bolla.isNull(t("bns")));
    auto nota = **db.first(t("SELECT * FROM stati01 WHERE tipodoc = 'NCREDCLI'"));
    EXPECT_EQ(nota.real(t("totale")), -20);

    FiltriVendite f = vendite();
    f.articoloDal = t("ART03");
    ASSERT_TRUE(ricercaVendite(db, f).ok());
    auto riga = **db.first(t("SELECT * FROM stati01 WHERE codcom = 3"));
    EXPECT_EQ(riga.integer(t("bns")), 1);
    EXPECT_EQ(riga.text(t("codart")), t("ART03"));
    EXPECT_EQ(riga.text(t("desart")), t("VITE"));
    EXPECT_EQ(riga.real(t("qua")), 5);
    EXPECT_EQ(riga.real(t("przven")), 10);
    EXPECT_EQ(riga.real(t("valven")), 50);
    EXPECT_EQ(riga.text(t("ivart")), t("22"));
    EXPECT_EQ(riga.text(t("umart")), t("PZ"));
    EXPECT_EQ(riga.integer(t("anno")), 2026);
    EXPECT_EQ(riga.text(t("data")), t("2026-03-10"));
    EXPECT_EQ(riga.text(t("tipodoc")), t("FATTIMM"));
}

TEST_F(Ricerche, ALineSearchFindingNothingLeavesTheOperatorNoRows)
{
    venditeDiProva();
    ASSERT_TRUE(ricercaVendite(db, vendite()).ok());
    FiltriVendite f = vendite();
    f.articoloDal = t("ART99");
    auto esito = ricercaVendite(db, f);
    ASSERT_TRUE(esito.ok());
    EXPECT_EQ(esito->tipo, TipoRicerca::Righe);
    EXPECT_EQ(esito->righe, 0);
    EXPECT_EQ(contaRighe(3), 0);
}

TEST_F(Ricerche, ARunReplacesOnlyItsOperatorsRows)
{
    venditeDiProva();
    acquistiDiProva();
    ASSERT_TRUE(aggiungiRiga(db, 5, {{t("tipodoc"), t("FATTIMM")}, {t("numero"), 9}}).ok());
    ASSERT_TRUE(aggiungiRiga(db, 0, {{t("codart"), t("ART01")}, {t("qua"), 4}}).ok());
    ASSERT_TRUE(ricercaVendite(db, vendite()).ok());
    ASSERT_TRUE(ricercaVendite(db, vendite()).ok());
    EXPECT_EQ(contaRighe(3), 6);
    // A purchase search of the same operator leaves the purchase rows only.
    ASSERT_TRUE(ricercaAcquisti(db, acquisti()).ok());
    EXPECT_EQ(righe(3), (QStringList{t("FATTACQDIFF 1"), t("FATTACQIMM 2")}));
    EXPECT_EQ(righe(5), QStringList{t("FATTIMM 9")});
    EXPECT_EQ(contaRighe(0), 1);
}

TEST_F(Ricerche, AFailedFillLeavesTheRowsOfBefore)
{
    ASSERT_TRUE(aggiungiRiga(db, 3, {{t("tipodoc"), t("DDTVEN")}, {t("numero"), 1}}).ok());
    auto r = sostituisciRighe(db, 3, [](const data::Database &db) -> Result<qint64> {
        if (auto a = aggiungiRiga(db, 3, {{t("numero"), 2}}); !a)
            return a.failure();
        return fail(t("guasto"));
    });
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(righe(3), QStringList{t("DDTVEN 1")});
}

TEST_F(Ricerche, EachPurchaseTypeLetterReadsItsTablesDatesAndNumbers)
{
    acquistiDiProva();
    struct Caso {
        const char *nome;
        std::function<void(FiltriAcquisti &)> filtri;
        QStringList attese;
    };
    const QList<Caso> casi = {
        {"no type: the invoices of the year of the first date, whatever the dates",
         [](FiltriAcquisti &f) { f.al = g("2026-01-31"); }, {t("FATTACQDIFF 1"), t("FATTACQIMM 2")}},
        {"delivery notes by the note's date",
         [](FiltriAcquisti &f) {
             f.tipo = t("DDTACQ");
             f.dal = g("2026-03-01");
             f.al = g("2026-03-31");
         },
         {t("DDTACQ 1")}},
        {"no first date: every year", [](FiltriAcquisti &f) {
             f.tipo = t("DDTACQ");
             f.dal = QDate();
         },
         {t("DDTACQ 1"), t("DDTACQ 3"), t("DDTACQ 4")}},
        {"a range across two years keeps the first year",
         [](FiltriAcquisti &f) {
             f.tipo = t("DDTACQ");
             f.dal = g("2025-11-01");
             f.al = g("2026-03-31");
         },
         {t("DDTACQ 4")}},
        {"note numbers compare as numbers",
         [](FiltriAcquisti &f) {
             f.tipo = t("DDTACQ");
             f.dal = QDate();
             f.numeroDal = 5;
             f.numeroAl = 12;
         },
         {t("DDTACQ 1")}},
        {"a supplier-invoice type reads the invoices of that type", [](FiltriAcquisti &f) { f.tipo = t("FATTACQIMM"); },
         {t("FATTACQIMM 2")}},
        {"orders", [](FiltriAcquisti &f) { f.tipo = t("ORDFOR"); }, {t("ORDFOR 2")}},
        {"supplier", [](FiltriAcquisti &f) { f.fornitore = 22; }, {t("FATTACQIMM 2")}},
        {"invoice numbers", [](FiltriAcquisti &f) { f.numeroDal = 8; }, {t("FATTACQIMM 2")}},
        {"lines: loaded notes with a number and an amount, then invoice lines",
         [](FiltriAcquisti &f) { f.articoloDal = t("ART01"); },
         {t("DDTACQ 1"), t("FATTACQDIFF 1"), t("FATTACQIMM 2")}},
        {"lines of delivery notes only", [](FiltriAcquisti &f) {
             f.articoloDal = t("ART01");
             f.tipo = t("DDTACQ");
         },
         {t("DDTACQ 1")}},
        {"lines of orders: none has a note number", [](FiltriAcquisti &f) {
             f.articoloDal = t("ART01");
             f.tipo = t("ORDFOR");
         },
         {}},
        {"lines of one invoice type", [](FiltriAcquisti &f) {
             f.articoloDal = t("ART01");
             f.tipo = t("FATTACQDIFF");
         },
         {t("FATTACQDIFF 1")}},
        {"lines by delivery date and invoice date",
         [](FiltriAcquisti &f) {
             f.articoloDal = t("ART01");
             f.dal = g("2026-04-01");
         },
         {t("FATTACQIMM 2")}},
        {"lines of a range of items, a line of no amount left out",
         [](FiltriAcquisti &f) {
             f.articoloDal = t("ART02");
             f.articoloAl = t("ART09");
         },
         {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        FiltriAcquisti f = acquisti();
        c.filtri(f);
        auto esito = ricercaAcquisti(db, f);
        ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
        EXPECT_EQ(esito->righe, c.attese.size());
        EXPECT_EQ(righe(3), c.attese);
    }
}

TEST_F(Ricerche, PurchaseRowsCarryTheirKindsFields)
{
    acquistiDiProva();
    FiltriAcquisti f = acquisti();
    f.tipo = t("DDTACQ");
    ASSERT_TRUE(ricercaAcquisti(db, f).ok());
    auto a = **db.first(t("SELECT * FROM stati01 WHERE codcom = 3"));
    EXPECT_EQ(a.integer(t("cliente")), 20);
    EXPECT_EQ(a.text(t("numbol")), t("12A"));
    EXPECT_EQ(a.text(t("datbol")), t("2026-03-02"));
    EXPECT_EQ(a.integer(t("numfa")), 7);
    EXPECT_EQ(a.real(t("totale")), 0);

    f.articoloDal = t("ART01");
    ASSERT_TRUE(ricercaAcquisti(db, f).ok());
    auto c = **db.first(t("SELECT * FROM stati01 WHERE codcom = 3"));
    EXPECT_EQ(c.integer(t("numfa")), 12) << "the note's number, as the number it starts with";
    EXPECT_EQ(c.text(t("datafa")), t("2026-03-02"));
    EXPECT_EQ(c.real(t("przven")), 10);
    EXPECT_EQ(c.real(t("valven")), 50);
    EXPECT_EQ(c.text(t("dsccliente")), t("VERDI"));
    EXPECT_TRUE(c.isNull(t("cliente")));

    f.tipo = t("FATTACQDIFF");
    ASSERT_TRUE(ricercaAcquisti(db, f).ok());
    auto d = **db.first(t("SELECT * FROM stati01 WHERE codcom = 3"));
    EXPECT_EQ(d.integer(t("numfa")), 7);
    EXPECT_EQ(d.text(t("datafa")), t("2026-03-31"));
    EXPECT_EQ(d.integer(t("annofa")), 2026);
}

TEST_F(Ricerche, TheBarClimbsByAHundredARowAndStartsAgainAfter45100)
{
    EXPECT_EQ(valoreAvanzamento(0), 0);
    EXPECT_EQ(valoreAvanzamento(1), 100);
    EXPECT_EQ(valoreAvanzamento(451), 45100);
    EXPECT_EQ(valoreAvanzamento(452), 100);
}

TEST_F(Ricerche, TheSalesTotalCountsTheTypesThatMoveStock)
{
    for (const auto &[tipo, qua] : {std::pair{"DDTVEN", QVariant(2.5)}, std::pair{"FATTDIFF", QVariant(2.5)},
                                    std::pair{"FATTIMM", QVariant(3)}, std::pair{"FATTIMM", QVariant()}})
        ASSERT_TRUE(aggiungiRiga(db, 3, {{t("tipodoc"), t(tipo)}, {t("qua"), qua}}).ok());
    ASSERT_TRUE(aggiungiRiga(db, 5, {{t("tipodoc"), t("DDTVEN")}, {t("qua"), 100}}).ok());
    auto q = quantitaVendute(db, 3);
    ASSERT_TRUE(q.ok());
    EXPECT_EQ(*q, Decimal::fromDouble(5.5));
}

TEST_F(Ricerche, TheDocumentTotalSumsTheTotalsEmptyOnesAsZero)
{
    for (const QVariant &v : {QVariant(100.5), QVariant(0), QVariant(-20), QVariant()})
        ASSERT_TRUE(aggiungiRiga(db, 3, {{t("totale"), v}}).ok());
    ASSERT_TRUE(aggiungiRiga(db, 5, {{t("totale"), 7}}).ok());
    auto q = totaleImporti(db, 3);
    ASSERT_TRUE(q.ok());
    EXPECT_EQ(*q, Decimal::fromDouble(80.5));
}

TEST_F(Ricerche, TheDuplicatePassTakesTwoRowsForOneOnlyForANoteAndItsDeferredInvoice)
{
    struct Riga {
        const char *articolo;
        QVariant qua;
        const char *tipo;
        const char *datafa;
    };
    struct Caso {
        const char *nome;
        QList<Riga> righe;
        int restano;
        double totale;
    };
    const QList<Caso> casi = {
        {"note and deferred invoice, same date",
         {{"A1", 5, "DDTACQ", "2026-03-31"}, {"A1", 5, "FATTACQDIFF", "2026-03-31"}}, 1, 5},
        {"different dates", {{"A1", 5, "DDTACQ", "2026-03-30"}, {"A1", 5, "FATTACQDIFF", "2026-03-31"}}, 2, 10},
        {"an immediate invoice", {{"A1", 5, "DDTACQ", "2026-03-31"}, {"A1", 5, "FATTACQIMM", "2026-03-31"}}, 2, 10},
        {"no date", {{"A1", 5, "DDTACQ", ""}, {"A1", 5, "FATTACQDIFF", ""}}, 2, 10},
        {"another item", {{"A1", 5, "DDTACQ", "2026-03-31"}, {"A2", 5, "FATTACQDIFF", "2026-03-31"}}, 2, 10},
        {"a fraction is never its whole part",
         {{"A1", 2.5, "DDTACQ", "2026-03-31"}, {"A1", 2, "FATTACQDIFF", "2026-03-31"}}, 2, 4.5},
        {"an empty quantity counts 0", {{"A1", QVariant(), "DDTACQ", "2026-03-31"}, {"A1", 3, "DDTACQ", ""}}, 2, 3},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(t("DELETE FROM stati01")).ok());
        for (const Riga &r : c.righe)
            ASSERT_TRUE(aggiungiRiga(db, 3, {{t("codart"), t(r.articolo)}, {t("qua"), r.qua}, {t("tipodoc"), t(r.tipo)},
                                            {t("datafa"), d(r.datafa)}})
                            .ok());
        ASSERT_TRUE(aggiungiRiga(db, 5, {{t("codart"), t("A1")}, {t("qua"), 5}, {t("tipodoc"), t("FATTACQDIFF")},
                                        {t("datafa"), t("2026-03-31")}})
                        .ok());
        auto q = passaDoppioni(db, 3);
        ASSERT_TRUE(q.ok()) << q.error().toStdString();
        EXPECT_EQ(*q, Decimal::fromDouble(c.totale));
        EXPECT_EQ(contaRighe(3), c.restano);
        EXPECT_EQ(contaRighe(5), 1);
    }
}

} // namespace
