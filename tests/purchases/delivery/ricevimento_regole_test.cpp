// The receipt of a supplier order into the supplier's delivery note: the
// checks of the typed note in their order, the note as written in the
// order's own row, the lines dated and loaded by their kind with the
// journal, a failure in the middle of the lines leaving everything as it
// was, the refusal of an order already received (by another desktop too)
// or gone, and a note number the supplier already used that year.

#include "fotografia.h"
#include "purchases/orders/ordini_fornitori_prova.h"

#include "documents/stati.h"
#include "purchases/delivery/bolla_fornitore.h"
#include "purchases/delivery/ricevimento.h"

#include <functional>

using namespace vesk;
using namespace vesk::purchases::delivery;
using documents::ChiaveDocumento;

namespace prova_ricevimento {

const QStringList CampiTrasporto = {QStringLiteral("colli"), QStringLiteral("peso"), QStringLiteral("spese"),
                                    QStringLiteral("note"), QStringLiteral("causa")};

class Ricevimento : public test::OrdiniFornitoriProva {
protected:
    void SetUp() override
    {
        OrdiniFornitoriProva::SetUp();
        articolo(t("A1"), {{t("qgia"), 2.0}, {t("valgia"), 4.0}, {t("cosmp"), 2.0}});
        articolo(t("B2"));
        barcode(t("8000000000011"), t("A1"));
        barcode(t("8000000000028"), t("B2"));
        ordine(7, 5);
        // Two lines of one item, a line not delivered, a line at no cost
        // (only its barcode moves), a line whose item is not on file.
        rigaOrdine(7, 1, "A1", "8000000000011", 10, 3);
        rigaOrdine(7, 2, "A1", "", 5, 4);
        rigaOrdine(7, 3, "B2", "8000000000028", 0, 2);
        rigaOrdine(7, 4, "B2", "8000000000028", 6, 0);
        rigaOrdine(7, 5, "ZZ", "", 1, 9);
    }

    void ordine(qint64 numero, qint64 fornitore, const char *fl2ts = "O", const char *fl1ts = " ")
    {
        auto r = db.insert(t("testao"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), numero},
                                         {t("dataor"), t("2026-03-01")}, {t("codfor"), fornitore},
                                         {t("dscfornitore"), t("ROSSI SPA")}, {t("tipodoc"), t("ORDFOR")},
                                         {t("fl1ts"), t(fl1ts)}, {t("fl2ts"), t(fl2ts)}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void rigaOrdine(qint64 numero, int bns, const char *codart, const char *ean, double quanci, double costof)
    {
        auto r = db.insert(t("ordini"), {{t("codutente"), 1}, {t("bannoc"), 2026}, {t("bnumer"), numero},
                                         {t("bns"), bns}, {t("tipmov"), t("AR")}, {t("articoli"), t(codart)},
                                         {t("eanrig"), t(ean)}, {t("quantita"), quanci}, {t("quanci"), quanci},
                                         {t("costob"), costof + 1}, {t("sc1ord"), 10.0}, {t("costof"), costof},
                                         {t("bflag2"), t("SM")}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    static DatiBolla bolla(const char *numero = "B12", QDate data = QDate(2026, 3, 15))
    {
        DatiBolla b;
        b.numero = t(numero);
        b.data = data;
        b.trasporto.colli = 3;
        b.trasporto.peso = 12.5;
        b.trasporto.spese = *Decimal::parse(t("7.25"));
        b.trasporto.note = t("FRAGILE");
        b.trasporto.causa = t("C/ACQUISTO");
        return b;
    }

    Result<EsitoRicevimento> ricevi(const DatiBolla &b = bolla(), qint64 numero = 7)
    {
        return riceviOrdine(db, {1, 2026, numero}, b, CampiTrasporto);
    }

    data::Row testata(qint64 numero = 7)
    {
        auto r = db.first(t("SELECT * FROM testao WHERE numero = ?"), {numero});
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    QStringList datate()
    {
        auto r = db.query(t("SELECT bns, bdator FROM ordini WHERE bnumer = 7 ORDER BY bns"));
        QStringList out;
        for (const data::Row &x : r.valueOr({}))
            out << (QString::number(x.integer(t("bns"))) + t(":") + x.text(t("bdator")));
        return out;
    }

    qint64 conta(const char *tabella) { return *db.count(t(tabella)); }

    // Everything the receipt may write, to compare before and after.
    QString fotografia()
    {
        return test::fotografia(db, {"SELECT * FROM testao ORDER BY numero", "SELECT * FROM ordini ORDER BY bnumer, bns",
                                "SELECT * FROM articoli ORDER BY codart", "SELECT * FROM codean ORDER BY eanare",
                                "SELECT * FROM movimag"});
    }
};

TEST_F(Ricevimento, TheTypedNoteIsCheckedInItsOrder)
{
    struct Caso {
        const char *numero, *data, *colli, *peso, *spese;
        QString errore;
        CasellaBolla casella;
        bool informazione;
    };
    const Caso casi[] = {
        {"", "31/02/2026", "x", "0", "0", MsgDataBollaNonCorretta, CasellaBolla::Data, true},
        {"", "", "x", "0", "0", MsgNumeroBollaMancante, CasellaBolla::Numero, false},
        {"  ", "15/03/2026", "0", "0", "0", MsgNumeroBollaMancante, CasellaBolla::Numero, false},
        {"B12", "", "x", "0", "0", MsgDataBollaMancante, CasellaBolla::Data, false},
        {"B12", "15/03/2026", "x", "0", "0", t("ATTENZIONE !!! Il campo Nr.Colli deve contenere un numero"),
         CasellaBolla::Trasporto, false},
        {"B12", "15/03/2026", "1", "1,5kg", "0", t("ATTENZIONE !!! Il campo Peso(Kg) deve contenere un numero"),
         CasellaBolla::Trasporto, false},
        {"B12", "15/03/2026", "1", "1,5", "dieci", t("ATTENZIONE !!! Il campo Spese Trasporto deve contenere un numero"),
         CasellaBolla::Trasporto, false},
        {"B12", "15/03/2026", "1", "1,5", "", QString(), CasellaBolla::Nessuna, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.data);
        BollaDigitata b{t(c.numero), t(c.data), {}};
        b.trasporto.colli = t(c.colli);
        b.trasporto.peso = t(c.peso);
        b.trasporto.spese = t(c.spese);
        const LetturaBolla l = leggiBolla(b);
        EXPECT_EQ(l.errore, c.errore);
        EXPECT_EQ(l.casella, c.casella);
        EXPECT_EQ(l.informazione, c.informazione);
        if (l.ok()) {
            EXPECT_EQ(l.dati.numero, t("B12"));
            EXPECT_EQ(l.dati.data, QDate(2026, 3, 15));
            EXPECT_EQ(l.dati.trasporto.peso, 1.5);
            EXPECT_TRUE(l.dati.trasporto.spese.isZero());
            // No reason chosen: the note goes without one.
            EXPECT_TRUE(l.dati.trasporto.causa.isEmpty());
        }
    }
}

TEST_F(Ricevimento, TheOrderBecomesTheNoteAndItsDeliveredLinesAreLoadedOnce)
{
    auto e = ricevi();
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->righePostate, 4);
    const data::Row h = testata();
    EXPECT_EQ(h.text(t("numbol")), t("B12"));
    EXPECT_EQ(h.text(t("datbol")), t("2026-03-15"));
    EXPECT_EQ(h.text(t("fl1ts")), t("E"));
    EXPECT_EQ(h.text(t("fl2ts")), t("B"));
    EXPECT_EQ(h.text(t("tipodoc")).trimmed(), t("DDTACQ"));
    EXPECT_EQ(h.real(t("colli")), 3);
    EXPECT_EQ(h.real(t("peso")), 12.5);
    EXPECT_EQ(h.real(t("spese")), 7.25);
    EXPECT_EQ(h.text(t("note")), t("FRAGILE"));
    EXPECT_EQ(h.text(t("causa")), t("C/ACQUISTO"));
    // The line not delivered keeps no date.
    EXPECT_EQ(datate(), (QStringList{t("1:2026-03-15"), t("2:2026-03-15"), t("3:"), t("4:2026-03-15"),
                                     t("5:2026-03-15")}));
    // Two lines of A1: 2 + 10 + 5 on hand worth 4 + 30 + 20, the average
    // cost from the running value and quantity; the last costs of line 2.
    EXPECT_EQ(contatori(t("A1")), (test::ContatoriArticolo{0, 15, 0, 0, 17, 54, arrotonda(54.0 / 17, 4)}));
    const data::Row a1 = riga(t("articoli"), t("codart"), t("A1"));
    EXPECT_EQ(a1.real(t("cofart")), 4);
    EXPECT_EQ(a1.real(t("cobart")), 5);
    EXPECT_EQ(a1.real(t("sc1art")), 10);
    EXPECT_EQ(a1.text(t("scomag")), t("SM"));
    EXPECT_EQ(contatoriEan(t("8000000000011")), (test::ContatoriBarcode{0, 10, 0, 0, 10, "S"}));
    // At no cost the barcode takes the goods all the same.
    EXPECT_EQ(contatoriEan(t("8000000000028")), (test::ContatoriBarcode{0, 6, 0, 0, 6, "S"}));
    // The journal holds what each line moved, by the order's line; the
    // line not delivered moved nothing.
    auto giornale = db.query(t("SELECT riga, codart, eanare, qgia FROM movimag WHERE tabdoc = 'ordini' AND riga < 4 "
                               "ORDER BY riga"));
    ASSERT_TRUE(giornale.ok()) << giornale.error().toStdString();
    QStringList righe;
    for (const data::Row &g : *giornale)
        righe << (QString::number(g.integer(t("riga"))) + t(" ") + g.text(t("codart")) + t(" ") + g.text(t("eanare")) +
                  t(" ") + QString::number(g.real(t("qgia"))));
    EXPECT_EQ(righe, (QStringList{t("1 A1 8000000000011 10"), t("2 A1  5")}));

    // Received once: a second receipt is refused and moves nothing.
    const QString prima = fotografia();
    auto ancora = ricevi(bolla("B13"));
    ASSERT_FALSE(ancora.ok());
    EXPECT_EQ(ancora.error(), MsgOrdineGiaEvaso);
    EXPECT_EQ(fotografia(), prima);
}

TEST_F(Ricevimento, AFailureAmongTheLinesLeavesEverythingAsItWas)
{
    const QString prima = fotografia();
    ASSERT_TRUE(db.exec(t("CREATE TRIGGER guasto BEFORE UPDATE ON ordini WHEN NEW.bns = 4 "
                          "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"))
                    .ok());
    auto e = ricevi();
    ASSERT_FALSE(e.ok());
    EXPECT_FALSE(e.error().isEmpty());
    ASSERT_TRUE(db.exec(t("DROP TRIGGER guasto")).ok());
    EXPECT_EQ(fotografia(), prima);
    EXPECT_EQ(conta("movimag"), 0);
    EXPECT_EQ(testata().text(t("fl2ts")), t("O"));
}

TEST_F(Ricevimento, AnOrderNotOpenOrGoneIsRefusedWithNothingWritten)
{
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        QString errore;
    };
    const Caso casi[] = {
        {"già evaso", [&] { ASSERT_TRUE(db.exec(t("UPDATE testao SET fl1ts = 'E'")).ok()); }, MsgOrdineGiaEvaso},
        {"già bolla", [&] { ASSERT_TRUE(db.exec(t("UPDATE testao SET fl2ts = 'B'")).ok()); }, MsgOrdineGiaEvaso},
        {"fatturato", [&] { ASSERT_TRUE(db.exec(t("UPDATE testao SET fl2ts = 'F'")).ok()); }, MsgOrdineGiaEvaso},
        {"eliminato", [&] { ASSERT_TRUE(db.exec(t("DELETE FROM testao")).ok()); }, MsgOrdineNonPresente},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(t("UPDATE testao SET fl1ts = ' ', fl2ts = 'O'")).ok());
        c.prepara();
        const QString prima = fotografia();
        auto e = ricevi();
        ASSERT_FALSE(e.ok());
        EXPECT_EQ(e.error(), c.errore);
        EXPECT_EQ(fotografia(), prima);
    }
}

// Two desktops had the order open: the one that comes second finds it
// received inside its own transaction and posts nothing again.
TEST_F(Ricevimento, AnOrderAnotherDesktopReceivedMeanwhileIsRefused)
{
    auto altra = data::Database::openSeparate(test::home() + t("/magazzino.db"));
    ASSERT_TRUE(altra.ok()) << altra.error().toStdString();
    auto prima = riceviOrdine(*altra, {1, 2026, 7}, bolla("B12"), CampiTrasporto);
    ASSERT_TRUE(prima.ok()) << prima.error().toStdString();
    const QString dopoPrima = fotografia();
    auto seconda = ricevi(bolla("X99", QDate(2026, 3, 16)));
    ASSERT_FALSE(seconda.ok());
    EXPECT_EQ(seconda.error(), MsgOrdineGiaEvaso);
    EXPECT_EQ(fotografia(), dopoPrima);
    EXPECT_EQ(testata().text(t("numbol")), t("B12"));
    EXPECT_EQ(contatori(t("A1")).qgia, 17);
}

TEST_F(Ricevimento, ANoteNumberTheSupplierUsedThatYearIsRefusedNamingTheOtherNote)
{
    ordine(8, 5, "B", "E");
    ordine(9, 6, "B", "E");
    ASSERT_TRUE(db.exec(t("UPDATE testao SET numbol = 'B12', datbol = '2026-02-01' WHERE numero IN (8, 9)")).ok());
    struct Caso {
        const char *numero;
        QDate data;
        bool ricevuta;
    };
    const Caso casi[] = {
        {"b12 ", QDate(2026, 3, 15), false},   // the same number, trailing blanks and case aside
        {"B12", QDate(2025, 12, 30), true},    // another year
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.numero);
        const QString prima = fotografia();
        auto e = ricevi(bolla(c.numero, c.data));
        EXPECT_EQ(e.ok(), c.ricevuta);
        if (!c.ricevuta) {
            EXPECT_EQ(e.error(), bollaGiaPresente(t("B12"), QDate(2026, 2, 1), {1, 2026, 8}));
            EXPECT_TRUE(e.error().contains(t("01/02/2026")));
            EXPECT_EQ(fotografia(), prima);
        }
    }
}

TEST_F(Ricevimento, ANoteTypeThatMovesNoStockConvertsTheHeaderOnly)
{
    ASSERT_TRUE(db.exec(t("UPDATE tipodoc SET maga = 'NO' WHERE coddoc = 'DDTACQ'")).ok());
    auto e = ricevi();
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->righePostate, 0);
    EXPECT_EQ(testata().text(t("fl2ts")), t("B"));
    EXPECT_EQ(datate(), (QStringList{t("1:"), t("2:"), t("3:"), t("4:"), t("5:")}));
    EXPECT_EQ(conta("movimag"), 0);
    EXPECT_EQ(contatori(t("A1")).qgia, 2);
}

// The header keeps the value of its goods along the road, for the lists:
// the receipt values the note by what was delivered, its cancellation
// values the order again by what was ordered.
TEST_F(Ricevimento, TheHeaderIsValuedByWhatWasDeliveredThenOrderedAgain)
{
    // Sale lines ordered 10 + 5 + 0 + 6 + 1, worth 30 + 20 + 0 + 0 + 9; of
    // the first only 4 delivered, worth 12.
    ASSERT_TRUE(db.exec(t("UPDATE ordini SET iva = '22', bflag2 = '', totrig = quantita * costof")).ok());
    ASSERT_TRUE(db.exec(t("UPDATE ordini SET quanci = 4 WHERE bns = 1")).ok());
    const auto totali = [&] {
        const data::Row r = testata();
        QStringList out;
        for (const char *c : {"totimp", "totiva", "totale"})
            out << (r.isNull(t(c)) ? t("-") : QString::number(r.real(t(c))));
        return out;
    };
    auto e = ricevi();
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(totali(), (QStringList{t("41"), t("9.02"), t("50.02")}));
    ASSERT_TRUE(cancellaBolla(db, {1, 2026, 7}).ok());
    EXPECT_EQ(totali(), (QStringList{t("59"), t("12.98"), t("71.98")}));
}

} // namespace prova_ricevimento
