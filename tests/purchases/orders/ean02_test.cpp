// ean02, the split of an order line over its item's barcodes, driven as a
// user drives it: the line's rows, a row picked, quantities typed, the
// button's refusal of an all-zero split and the closing check.

#include "tables/finestre_prova.h"

#include "admin/contesto_admin.h"
#include "core/griglia_righe.h"
#include "items/contesto_articoli.h"
#include "purchases/orders/ean02.h"
#include "purchases/orders/righe_ean.h"
#include "tables/contesto_tabelle.h"

#include <QTableView>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

class SplitEan : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2025;
        // A line of another order, and another line of this one.
        riga(1, 2024, 7, 2, QStringLiteral("2000000000015"), 0);
        riga(1, 2025, 7, 3, QStringLiteral("2000000000015"), 0);
    }

    void riga(int utente, int anno, int numero, int bns, const QString &ean, double qord,
              const QString &colore = QStringLiteral("ROSSO"))
    {
        inserisci(QStringLiteral("ordean"), {{QStringLiteral("codutente"), utente},
                                             {QStringLiteral("bannoc"), anno},
                                             {QStringLiteral("bnumer"), numero},
                                             {QStringLiteral("bns"), bns},
                                             {QStringLiteral("codare"), QStringLiteral("A1")},
                                             {QStringLiteral("eanare"), ean},
                                             {QStringLiteral("colare"), colore},
                                             {QStringLiteral("tagliare"), QStringLiteral("M")},
                                             {QStringLiteral("qord"), qord},
                                             {QStringLiteral("qcon"), 0}});
    }

    // The rows of the line of the test, with three barcodes.
    void linea(double q1, double q2, double q3)
    {
        riga(1, 2025, 7, 2, QStringLiteral("2000000000039"), q3, QStringLiteral("VERDE"));
        riga(1, 2025, 7, 2, QStringLiteral("2000000000015"), q1);
        riga(1, 2025, 7, 2, QStringLiteral("2000000000022"), q2, QStringLiteral("BLU"));
    }

    // Opened on line 2 of order 7 of 2025, as its editor opens it.
    static ean02 *apriSullaRiga()
    {
        auto *w = registro().mostra<ean02>(
            nullptr, purchases::orders::AperturaRigaEan{{1, 2025, 7, 2}, QStringLiteral("A1").leftJustified(15),
                                                    QStringLiteral("MAGLIA")});
        EXPECT_TRUE(w);
        return w;
    }

    qint64 righeLinea()
    {
        return db.count(QStringLiteral("ordean"), {{QStringLiteral("codutente"), 1},
                                                   {QStringLiteral("bannoc"), 2025},
                                                   {QStringLiteral("bnumer"), 7},
                                                   {QStringLiteral("bns"), 2}})
            .valueOr(-1);
    }

};

TEST_F(SplitEan, MostraLeRigheDellaRigaInOrdineDiBarcode)
{
    linea(1, 0, 2.5);
    auto *w = apriSullaRiga();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Altri  Codici  Ean "));
    EXPECT_EQ(w->codarw->text(), QStringLiteral("A1"));
    EXPECT_EQ(w->desarw->text(), QStringLiteral("MAGLIA"));
    ASSERT_EQ(w->righe(), 3);
    EXPECT_EQ(w->testo(0, ean02::CodiceEan), QStringLiteral("2000000000015"));
    EXPECT_EQ(w->testo(2, ean02::CodiceEan), QStringLiteral("2000000000039"));
    EXPECT_EQ(w->testo(2, ean02::QOrd), QStringLiteral("2,5"));
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(ean02::Codare));
    for (int c = 0; c < ean02::NumeroColonne; ++c) {
        const bool modificabile = w->DBGrid1->model()->flags(w->DBGrid1->model()->index(0, c)) & Qt::ItemIsEditable;
        EXPECT_EQ(modificabile, c == ean02::QOrd || c == ean02::QCon) << c;
    }
    EXPECT_EQ(contesto<ContestoArticoli>().modo_ean, QStringLiteral("N"));
    // Picking a row hands its barcode and colour on, with nothing changed.
    QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {},
                      w->DBGrid1->visualRect(w->DBGrid1->model()->index(1, 0)).center());
    EXPECT_EQ(contesto<ContestoAdmin>().codice_ean, QStringLiteral("2000000000022"));
    EXPECT_EQ(contesto<ContestoTabelle>().colore_articolo.trimmed(), QStringLiteral("BLU"));
    EXPECT_EQ(contesto<ContestoArticoli>().modo_ean, QStringLiteral("M"));
}

TEST_F(SplitEan, ConfermaEChiusura)
{
    // The ordered quantities, whether the button closes the window, the
    // total handed back, and the rows of the line left once it is closed.
    const struct {
        std::vector<double> quantita;
        bool chiude;
        qint64 totale;
        qint64 righeDopo;
    } casi[] = {
        {{0, 0, 3}, true, 3, 3},
        {{0, 0, 0}, false, 0, 0},
        {{}, false, 0, 0},
        // Halves go to the even whole number after each row: 2,5 → 2, then
        // 2 + 0,5 = 2,5 → 2; 0,4 alone stays 0 and the split is empty.
        {{2.5, 0.5, 0}, true, 2, 3},
        {{0.4, 0, 0}, false, 0, 0},
        {{1.5, 0, 0}, true, 2, 3},
    };
    for (const auto &caso : casi) {
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM ordean WHERE bannoc = 2025 AND bns = 2")).ok());
        if (!caso.quantita.empty())
            linea(caso.quantita[0], caso.quantita[1], caso.quantita[2]);
        auto *w = apriSullaRiga();
        ASSERT_TRUE(w);
        if (!caso.chiude)
            test::attendi(purchases::orders::QuantitaTutteZero);
        clic(w->Command2);
        eliminaChiuse();
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(eAperta(ean02::nome), !caso.chiude);
        EXPECT_EQ(contesto<purchases::orders::ContestoRigaOrdine>().quantita_riga, caso.totale);
        registro().chiudiTutte();
        eliminaChiuse();
        EXPECT_EQ(righeLinea(), caso.righeDopo);
        // The other lines are never touched.
        EXPECT_EQ(righe(QStringLiteral("ordean")), caso.righeDopo + 2);
    }
}

TEST_F(SplitEan, QuantitaDigitateNellaGriglia)
{
    linea(0, 0, 3);
    auto *w = apriSullaRiga();
    ASSERT_TRUE(w);
    scriviCella(w->DBGrid1, 0, ean02::QOrd, QStringLiteral("1,25"));
    scriviCella(w->DBGrid1, 0, ean02::QCon, QStringLiteral("1"));
    test::attendi(QStringLiteral("ATTENZIONE !!! Il campo Q.Ord. deve contenere un numero"));
    scriviCella(w->DBGrid1, 1, ean02::QOrd, QStringLiteral("tre"));
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->testo(1, ean02::QOrd), QStringLiteral("0"));
    auto r = db.first(QStringLiteral("SELECT qord, qcon FROM ordean WHERE bannoc = 2025 AND bns = 2 "
                                     "AND eanare = '2000000000015'"));
    ASSERT_TRUE(r.ok() && r->has_value());
    EXPECT_DOUBLE_EQ((**r).real(QStringLiteral("qord")), 1.25);
    EXPECT_DOUBLE_EQ((**r).real(QStringLiteral("qcon")), 1);
    // Every ordered quantity set to 0, then confirmed: refused, and the
    // closing removes the split.
    scriviCella(w->DBGrid1, 0, ean02::QOrd, QStringLiteral("0"));
    scriviCella(w->DBGrid1, 2, ean02::QOrd, QStringLiteral("0"));
    test::attendi(purchases::orders::QuantitaTutteZero);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(eAperta(ean02::nome));
    w->close();
    eliminaChiuse();
    EXPECT_EQ(righeLinea(), 0);
    EXPECT_EQ(righe(QStringLiteral("ordean")), 2);
}

TEST(TotaleOrdinato, SommaEsattaArrotondataAdOgniRiga)
{
    // Amounts a double sum would not hold exactly: 0,1 + 0,2 + 0,2 is kept
    // below a half, and 2,35 + 0,15 makes an exact half.
    const auto d = [](const char *t) { return *Decimal::parse(QString::fromLatin1(t)); };
    EXPECT_EQ(purchases::orders::totaleOrdinato({}), 0);
    EXPECT_EQ(purchases::orders::totaleOrdinato({d("0.1"), d("0.2"), d("0.2")}), 0);
    EXPECT_EQ(purchases::orders::totaleOrdinato({d("2.5"), d("0.5")}), 2);
    EXPECT_EQ(purchases::orders::totaleOrdinato({d("3.5")}), 4);
    EXPECT_EQ(purchases::orders::totaleOrdinato({d("1.4"), d("1.4"), d("1.4")}), 3);
    EXPECT_EQ(purchases::orders::totaleOrdinato({d("-1"), d("1")}), 0);
}

} // namespace
