// The due-date charts driven as a user drives them: the selections with
// their defaults, refusals and roads, the pie's sectors and the bars'
// rectangles, colours, percentages and rows read from the recording
// device, category 0 and more categories than twenty slots, a choice
// with no due dates, the drawing kept across repaints, and the print of
// the bars with its return to the selection.

#include "tables/finestre_prova.h"

#include "cashbook/disegno_grafici.h"
#include "cashbook/gra01.h"
#include "cashbook/gra02.h"
#include "cashbook/gra03.h"
#include "cashbook/gra04.h"
#include "cashbook/gra05.h"
#include "core/formato.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "core/superficie.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <numbers>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::cashbook;

namespace prova_grafici {

QString g(const char *t) { return QString::fromUtf8(t); }

class Grafici : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = g("DITTA");
        ASSERT_TRUE(db.exec(g("DELETE FROM categorie")).ok());
    }

    void TearDown() override
    {
        FinestreTabelle::TearDown();
        sostituisciStampanti(nullptr);
    }

    void scadenza(const char *data, double importo, int categoria, const char *parte = "F", const char *pagato = "No")
    {
        ++codice_;
        inserisci(g("scadenze"), {{g("codutente"), 1}, {g("codscadenza"), codice_}, {g("tipmov"), g(parte)},
                                  {g("codcategoria"), categoria}, {g("importo"), importo},
                                  {g("datascadenza"), g(data)}, {g("pagato"), g(pagato)}});
    }

    void categoria(int codice, const QString &nome)
    {
        inserisci(g("categorie"), {{g("codcategoria"), codice}, {g("dsccategoria"), nome}});
    }

    static SceltaGrafico marzo(bool soloNonPagate = false)
    {
        SceltaGrafico s;
        s.societa = 1;
        s.dal = QDate(2026, 3, 1);
        s.al = QDate(2026, 3, 31);
        s.soloNonPagate = soloNonPagate;
        return s;
    }

    template <class T>
    static T *grafico(const SceltaGrafico &s)
    {
        return registro().mostra<T>(nullptr, s);
    }

    static Registrazione disegno(const FinestraGrafico *w)
    {
        RegistroStampa r;
        w->disegna(r);
        return r.registrazione();
    }

    static QList<TrattoStampato> di(const Registrazione &r, TrattoStampato::Tipo tipo)
    {
        QList<TrattoStampato> out;
        for (const TrattoStampato &t : r.tratti)
            if (t.tipo == tipo)
                out << t;
        return out;
    }

    int codice_ = 0;
};

TEST_F(Grafici, TheSelectionOpensWithItsDefaultsAndRefusesDatesThatAreNotDates)
{
    auto *w = apri<gra01>(g("gra01"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), g("Grafici Scadenze Fornitori"));
    EXPECT_EQ(w->Label1->text(), g("Grafici Scadenze Fornitori"));
    EXPECT_EQ(w->data1w->text(), dataBreve(QDate::currentDate()));
    EXPECT_TRUE(w->data2w->text().isEmpty());
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_EQ(w->Option1->text(), g("A Torta"));
    EXPECT_EQ(w->Label4->text(), g("per Categoria"));

    struct Caso {
        const char *dal, *al;
    };
    for (const Caso &c : {Caso{"31/02/2026", ""}, Caso{"01/03/2026", "marzo"}, Caso{"xx", "31/03/2026"}}) {
        SCOPED_TRACE(c.dal);
        scrivi(w->data1w, g(c.dal));
        scrivi(w->data2w, g(c.al));
        test::attendi(MsgDataNonCorretta);
        clic(w->Command2);
        EXPECT_TRUE(eAperta(g("gra01")));
        EXPECT_FALSE(eAperta(g("gra03")));
        // A good first date is not kept when the second is refused.
        EXPECT_FALSE(w->scelta().dal.isValid());
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(g("gra01")));
}

TEST_F(Grafici, EachChoiceTakesItsRoad)
{
    scadenza("2026-03-10", 100, 1);
    struct Caso {
        const char *selezione;
        bool torta;
        const char *grafico;
        const char *parte;
        bool soloNonPagate;
    };
    const Caso casi[] = {
        {"gra01", false, "gra03", "F", false},
        {"gra01", true, "gra02", "F", true},
        {"gra04", false, "gra05", "C", false},
        // The customers have no pie: "A Torta" opens their bars.
        {"gra04", true, "gra05", "C", true},
    };
    scadenza("2026-03-10", 100, 1, "C");
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.selezione << (c.torta ? " torta" : " barre"));
        auto *w = apri<FinestraSceltaGrafico>(g(c.selezione));
        ASSERT_TRUE(w);
        scrivi(w->data1w, g("01/03/2026"));
        scrivi(w->data2w, g("31/03/2026"));
        clic(c.torta ? w->Option1 : w->Option2);
        clic(w->Command2);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(g(c.selezione)));
        auto *f = aperta<FinestraGrafico>(g(c.grafico));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->scelta().dal, QDate(2026, 3, 1));
        EXPECT_EQ(f->scelta().al, QDate(2026, 3, 31));
        EXPECT_EQ(f->scelta().parte, g(c.parte));
        EXPECT_EQ(f->scelta().soloNonPagate, c.soloNonPagate);
        EXPECT_EQ(f->somme().totale, Decimal::fromInt(100));
        EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(Grafici, ThePieDrawsTheUnpaidSuppliersDueDatesClockwiseFromThreeOclock)
{
    categoria(1, g("AFFITTI"));
    categoria(2, g("UTENZE"));
    scadenza("2026-03-01", 25, 0);
    scadenza("2026-03-02", 50, 1);
    scadenza("2026-03-03", 25, 2);
    scadenza("2026-03-04", 1000, 2, "F", "Si");   // paid: not in the pie
    scadenza("2026-03-05", 1000, 1, "C");          // a customer's: not in the pie
    auto *w = grafico<gra02>(marzo(true));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), g("Form1"));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(224, 224, 224));
    const Registrazione r = disegno(w);
    const auto settori = di(r, TrattoStampato::Settore);
    ASSERT_EQ(settori.size(), 3);
    constexpr double Giro = 2 * std::numbers::pi;
    // Category 0 first, a quarter from three o'clock clockwise; then half;
    // then the last quarter, closing at three o'clock.
    const double attesi[][2] = {{0.75, 1.0}, {0.25, 0.75}, {0.0, 0.25}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(settori[i].da, attesi[i][0] * Giro, 1e-9) << i;
        EXPECT_NEAR(settori[i].a, attesi[i][1] * Giro, 1e-9) << i;
        EXPECT_EQ(settori[i].x1, 0);
        EXPECT_EQ(settori[i].y1, 0);
        EXPECT_EQ(settori[i].x2, 0.5);
        EXPECT_EQ(settori[i].colore, colorePosizione(i + 1));
    }
    ASSERT_EQ(di(r, TrattoStampato::Cerchio).size(), 1);
    EXPECT_EQ(di(r, TrattoStampato::Cerchio).first().x2, 0.5);
    EXPECT_FALSE(w->Picture1->vuota());
}

TEST_F(Grafici, TheBarsDrawEachCategorysShareWithItsColourPercentageAndRow)
{
    categoria(1, g("AFFITTI"));
    categoria(2, g("UTENZE ELETTRICHE"));
    scadenza("2026-03-01", 10, 0);
    scadenza("2026-03-02", 20, 1);
    scadenza("2026-03-03", 0.5, 1, "F", "Si");    // paid ones count in the bars
    scadenza("2026-03-04", 9.5, 2);
    scadenza("2026-03-05", 20, 3);                 // a category gone: blank name
    auto *w = grafico<gra03>(marzo());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), g("Scadenze Fornitori"));
    EXPECT_EQ(w->Label2->text(), g("Grafico Scadenze Fornitori per Categoria"));
    EXPECT_EQ(w->Label1->text(), g("Totale Valore del periodo"));
    EXPECT_EQ(w->Label3->text(), g("Valori espressi in %"));
    EXPECT_EQ(w->totw->text(), g("60,00"));

    const Registrazione r = disegno(w);
    const auto barre = di(r, TrattoStampato::RiquadroPieno);
    ASSERT_EQ(barre.size(), 4);
    struct Attesa {
        const char *nome;
        double fine;
        const char *percento;
    };
    // Shares of 60: 10 -> 183.33 -> 183; 20.5 -> 270.83 -> 271; 9.5 -> 179.17 -> 179; 20 -> 266.67 -> 267.
    const Attesa attese[] = {{"SENZA CATEGORIA", 183, " 16,6667 "},
                             {"AFFITTI        ", 271, " 34,1667 "},
                             {"UTENZE ELETTRIC", 179, " 15,8333 "},
                             {"               ", 267, " 33,3333 "}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const double y = 100 + 30 * i;
        EXPECT_EQ(barre[i], (TrattoStampato{TrattoStampato::RiquadroPieno, 100, y, attese[i].fine, y + 20,
                                            SpessoreGrafico, 1, colorePosizione(i + 1)}));
        const auto nome = r.cerca(g(attese[i].nome));
        ASSERT_TRUE(nome);
        EXPECT_EQ(nome->x, 18);
        EXPECT_EQ(nome->y, y);
        const auto percento = r.cerca(g(attese[i].percento));
        ASSERT_TRUE(percento);
        EXPECT_EQ(percento->x, attese[i].fine);
        EXPECT_EQ(percento->y, y + 20);
    }
    const auto linee = di(r, TrattoStampato::Linea);
    ASSERT_EQ(linee.size(), 4);
    EXPECT_EQ(linee[1], (TrattoStampato{TrattoStampato::Linea, 100, 130, 100, 160, SpessoreGrafico, 1}));
    const auto asse = r.cerca(assePiccolo());
    ASSERT_TRUE(asse);
    EXPECT_EQ(asse->y, 220);
    EXPECT_EQ(assePiccolo().size(), 199);
    EXPECT_EQ(etichettePiccole().size(), 191);
    EXPECT_EQ(r.cerca(etichettePiccole())->y, 230);
    EXPECT_TRUE(r.cerca(QString(137, QLatin1Char(' ')) + QLatin1Char('%')));
}

TEST_F(Grafici, MoreCategoriesThanFifteenTakeThinnerRowsAndNoneIsLost)
{
    for (int k = 1; k <= 33; ++k) {
        categoria(k, QStringLiteral("CAT %1").arg(k));
        scadenza("2026-03-10", k, k, "C");
    }
    auto *w = grafico<gra05>(marzo());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Label2->text(), g("Grafico Scadenze Clienti  per Categoria"));
    const Registrazione r = disegno(w);
    const auto barre = di(r, TrattoStampato::RiquadroPieno);
    ASSERT_EQ(barre.size(), 33);
    // 10 high, 15 apart; colours by position, the 16th black, the 17th dark blue again.
    EXPECT_EQ(barre[0].y1, 100);
    EXPECT_EQ(barre[0].y2, 110);
    EXPECT_EQ(barre[32].y1, 100 + 15 * 32);
    EXPECT_EQ(barre[6].colore, qRgb(192, 192, 192));
    EXPECT_EQ(barre[14].colore, qRgb(255, 255, 255));
    EXPECT_EQ(barre[15].colore, qRgb(0, 0, 0));
    EXPECT_EQ(barre[16].colore, qRgb(0, 0, 128));
    EXPECT_TRUE(r.cerca(g("CAT 33         ")));
    // Total 1 + ... + 33 = 561.
    EXPECT_EQ(w->totw->text(), g("561,00"));
}

TEST_F(Grafici, AChoiceWithoutDueDatesSaysSoAndDrawsNothing)
{
    scadenza("2026-03-10", 10, 1);
    scadenza("2026-03-11", -10, 2);
    struct Caso {
        SceltaGrafico scelta;
        const char *grafico;
    };
    SceltaGrafico aprile = marzo();
    aprile.dal = QDate(2026, 4, 1);
    aprile.al = QDate(2026, 4, 30);
    SceltaGrafico rovescia = marzo();
    rovescia.dal = QDate(2026, 3, 31);
    rovescia.al = QDate(2026, 3, 1);
    for (const Caso &c : {Caso{aprile, "gra03"}, Caso{rovescia, "gra03"}, Caso{marzo(), "gra03"},
                          Caso{aprile, "gra02"}}) {
        SCOPED_TRACE(c.grafico);
        test::attendi(MsgNessunaScadenza);
        auto *w = qobject_cast<FinestraGrafico *>(registro().mostraCon(g(c.grafico), nullptr, c.scelta));
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->Picture1->vuota());
        EXPECT_TRUE(disegno(w).tratti.isEmpty());
        registro().chiudiTutte();
        eliminaChiuse();
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(Grafici, TheDrawingIsMadeOnceAndSurvivesRepaints)
{
    scadenza("2026-03-10", 10, 1);
    auto *w = grafico<gra03>(marzo());
    ASSERT_TRUE(w);
    QCoreApplication::processEvents();
    const int volte = w->Picture1->disegnate();
    ASSERT_GE(volte, 1);
    QImage img(w->Picture1->size(), QImage::Format_RGB32);
    for (int k = 0; k < 3; ++k) {
        w->Picture1->repaint();
        w->Picture1->render(&img);
    }
    EXPECT_EQ(w->Picture1->disegnate(), volte);
    // The bar is on the picture: dark blue where the first bar lies.
    const QSize s = w->Picture1->size();
    const QPoint barra(qRound(300.0 * s.width() / 639), qRound(110.0 * s.height() / 479));
    EXPECT_EQ(img.pixelColor(barra), QColor(0, 0, 128));
}

TEST_F(Grafici, ThePrintShowsTheChartAndReturnsToTheSelection)
{
    auto &stampanti = *new StampantiRegistrate({g("Laser")}, g("Laser"));
    sostituisciStampanti(std::unique_ptr<Stampanti>(&stampanti));
    categoria(1, g("AFFITTI"));
    scadenza("2026-03-02", 1234.5, 1);
    scadenza("2026-03-03", 1234.5, 0);
    SceltaGrafico s = marzo();
    s.al = QDate();
    auto *w = grafico<gra03>(s);
    ASSERT_TRUE(w);
    clic(w->Command1);
    eliminaChiuse();
    ASSERT_EQ(stampanti.lavori().size(), 1);
    const Registrazione &r = *stampanti.lavori().first();
    EXPECT_TRUE(r.finita);
    const auto titolo = r.cerca(g("Grafico Scadenze Fornitori per Categoria"));
    ASSERT_TRUE(titolo);
    EXPECT_EQ(titolo->carattere.punti, 18);
    EXPECT_TRUE(titolo->carattere.grassetto);
    EXPECT_GT(titolo->x, 0);
    EXPECT_TRUE(r.cerca(g("Valori espressi in %")));
    // A bound not given prints blank.
    const auto periodo = r.cerca(g("Periodo dal  01/03/2026  Al  "));
    ASSERT_TRUE(periodo);
    const auto totale = r.cerca(g("Totali Importi del Periodo:  2.469,00"));
    ASSERT_TRUE(totale);
    const auto utente = r.cerca(g("Utente :  DITTA") + QString(25, QLatin1Char(' ')));
    ASSERT_TRUE(utente);
    // The column rule puts the three pieces on three lines.
    EXPECT_LT(periodo->y, totale->y);
    EXPECT_LT(totale->y, utente->y);
    EXPECT_LT(totale->x, periodo->x);
    const auto primo = r.cerca(g("SENZA CATEGORIA"));
    const auto secondo = r.cerca(g("AFFITTI        "));
    ASSERT_TRUE(primo && secondo);
    EXPECT_EQ(primo->x, secondo->x);
    EXPECT_EQ(primo->carattere.punti, 8);
    const auto barre = di(r, TrattoStampato::RiquadroPieno);
    ASSERT_EQ(barre.size(), 2);
    EXPECT_EQ(barre[0], (TrattoStampato{TrattoStampato::RiquadroPieno, 100, 100, 350, 120, 1, 1, colorePosizione(1)}));
    EXPECT_EQ(barre[1], (TrattoStampato{TrattoStampato::RiquadroPieno, 100, 130, 350, 150, 1, 1, colorePosizione(2)}));
    EXPECT_EQ(r.cerca(g(" 50 "))->y, 120);
    EXPECT_EQ(asseStampato().size(), 240);
    EXPECT_EQ(etichetteStampate().size(), 265);
    EXPECT_EQ(r.cerca(asseStampato())->y, 160);
    EXPECT_TRUE(r.cerca(etichetteStampate()));
    const auto piede = r.cerca(g(" % "));
    ASSERT_TRUE(piede);
    EXPECT_EQ(piede->carattere.punti, 14);

    // The chart closed and its selection opened afresh.
    EXPECT_FALSE(eAperta(g("gra03")));
    auto *sel = aperta<gra01>(g("gra01"));
    ASSERT_TRUE(sel);
    EXPECT_TRUE(sel->Option2->isChecked());
    EXPECT_TRUE(sel->data2w->text().isEmpty());
}

TEST_F(Grafici, WithoutAPrinterTheChartStaysAndLeavingReturnsToTheSelection)
{
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    scadenza("2026-03-10", 10, 1, "C");
    auto *w = grafico<gra05>(marzo());
    ASSERT_TRUE(w);
    test::attendi(g("Salvare la stampa in un file PDF"), Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(eAperta(g("gra05")));
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(g("gra05")));
    EXPECT_TRUE(eAperta(g("gra04")));
}

TEST_F(Grafici, NoChartOpensWithoutACompany)
{
    contesto().codice_societa = 0;
    for (const char *nome : {"gra01", "gra02", "gra03", "gra04", "gra05"}) {
        test::attendi(g("Società non selezionata"));
        EXPECT_FALSE(registro().mostra(g(nome))) << nome;
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace prova_grafici
