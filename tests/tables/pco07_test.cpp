// The ledger-account picker: what it lists and where its choice goes.

#include "admin/contesto_admin.h"
#include "admin/archivi_prova.h"
#include "admin/pconti.h"
#include "core/elenco.h"
#include "tables/pco07.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace vesk;
using namespace vesk::data;

namespace {

// A card with the four counter-account boxes of the customer and supplier
// cards.
QWidget *schedaConConto()
{
    auto *w = new QWidget;
    for (const char *nome : {"grdw", "codw", "sodw", "desdw"}) {
        auto *c = new QLineEdit(w);
        c->setObjectName(QString::fromLatin1(nome));
    }
    return w;
}

// What a card passes to the picker: the chosen account fills its four
// counter-account boxes.
Ricevitore riceviIn(QWidget *scheda)
{
    return [scheda](const Row &conto) {
        const std::pair<const char *, QString> valori[] = {
            {"grdw", QString::number(conto.integer(QStringLiteral("gruppo")))},
            {"codw", QString::number(conto.integer(QStringLiteral("conto")))},
            {"sodw", pconti::cifre(conto.real(QStringLiteral("sottoco")))},
            {"desdw", conto.text(QStringLiteral("descrizione"))}};
        for (const auto &[nome, testo] : valori)
            scheda->findChild<QLineEdit *>(QString::fromLatin1(nome))->setText(testo);
    };
}

QStringList caselle(QWidget *w)
{
    QStringList out;
    for (const char *nome : {"grdw", "codw", "sodw", "desdw"})
        out << w->findChild<QLineEdit *>(QString::fromLatin1(nome))->text();
    return out;
}

class Picker : public test::ArchiviProva {
protected:
    void SetUp() override
    {
        ArchiviProva::SetUp();
        // A customer's own sub-account, another company's account, and an
        // account whose name holds an apostrophe.
        const Values righe[] = {
            {{QStringLiteral("codutente"), 1}, {QStringLiteral("gruppo"), 10}, {QStringLiteral("conto"), 1},
             {QStringLiteral("sottoco"), 5.0}, {QStringLiteral("stato"), QStringLiteral("S")},
             {QStringLiteral("descrizione"), QStringLiteral("CLIENTE ROSSI")}, {QStringLiteral("clifo"), QStringLiteral("C")}},
            {{QStringLiteral("codutente"), 2}, {QStringLiteral("gruppo"), 20}, {QStringLiteral("conto"), 1},
             {QStringLiteral("sottoco"), 1.0}, {QStringLiteral("stato"), QStringLiteral("S")},
             {QStringLiteral("descrizione"), QStringLiteral("ALTRA CASSA")}, {QStringLiteral("clifo"), QStringLiteral("E")}},
            {{QStringLiteral("codutente"), 1}, {QStringLiteral("gruppo"), 60}, {QStringLiteral("conto"), 2},
             {QStringLiteral("sottoco"), 3.0}, {QStringLiteral("stato"), QStringLiteral("S")},
             {QStringLiteral("descrizione"), QStringLiteral("SPESE D'UFFICIO")}, {QStringLiteral("clifo"), QStringLiteral("E")}},
        };
        for (const Values &r : righe)
            ASSERT_TRUE(azienda.insert(QStringLiteral("pconti"), r));
    }

    static QStringList descrizioni(const pco07 *w)
    {
        QStringList out;
        for (int i = 0; i < w->flex1->model()->rowCount(); ++i)
            out << w->flex1->model()->index(i, 3).data().toString();
        return out;
    }

    static int riga(const pco07 *w, const QString &descrizione) { return int(descrizioni(w).indexOf(descrizione)); }
};

} // namespace

TEST_F(Picker, ListsTheCompanysOtherSubAccountsFromTheTypedValue)
{
    auto *w = registro().mostra<pco07>(QStringLiteral("pco07"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Piano dei Conti"));
    const QStringList tutti = {QStringLiteral("ARROTONDAMENTI ATTIVI"), QStringLiteral("ARROTONDAMENTI PASSIVI"),
                               QStringLiteral("BANCA C/C"),             QStringLiteral("CASSA CONTANTI"),
                               QStringLiteral("IMPOSTA DI BOLLO"),      QStringLiteral("MERCI C/ACQUISTI"),
                               QStringLiteral("MERCI C/VENDITE"),       QStringLiteral("SPESE D'UFFICIO"),
                               QStringLiteral("SPESE DI TRASPORTO")};
    EXPECT_EQ(descrizioni(w), tutti);

    struct Caso {
        QLineEdit *casella;
        QString testo;
        QStringList attesi;
        double sottoconto;
    };
    const Caso casi[] = {
        {w->descliw, QStringLiteral("spese d'"), {QStringLiteral("SPESE D'UFFICIO"), QStringLiteral("SPESE DI TRASPORTO")}, 0},
        {w->codcliw, QStringLiteral("2"), {QStringLiteral("IMPOSTA DI BOLLO"), QStringLiteral("SPESE D'UFFICIO")}, 2},
        {w->codcliw, QStringLiteral("abc"), {}, 0},
    };
    for (const Caso &c : casi) {
        c.casella->clear();
        QTest::keyClicks(c.casella, c.testo);
        if (!c.attesi.isEmpty()) {
            EXPECT_EQ(descrizioni(w), c.attesi) << c.testo.toStdString();
        }
        EXPECT_EQ(contesto<ContestoAdmin>().sottoconto_conto, c.sottoconto) << c.testo.toStdString();
    }
    // Not a number: every sub-account, in number order.
    EXPECT_EQ(descrizioni(w).size(), tutti.size());
    EXPECT_EQ(w->flex1->model()->index(0, 2).data().toString(), QStringLiteral("1"));
}

TEST_F(Picker, HandsTheChoiceBackOnlyToTheWindowThatOpenedIt)
{
    registro().registra(QStringLiteral("cli01"), schedaConConto);
    registro().registra(QStringLiteral("cli05"), schedaConConto);
    QWidget *cli01 = registro().mostra(QStringLiteral("cli01"));
    QWidget *cli05 = registro().mostra(QStringLiteral("cli05"));
    ASSERT_TRUE(cli01 && cli05);

    // The card that opens the picker last receives the choice, even when
    // another card had it open before.
    apriScelta(QStringLiteral("pco07"), cli05, riceviIn(cli05));
    auto *w = qobject_cast<pco07 *>(apriScelta(QStringLiteral("pco07"), cli01, riceviIn(cli01)));
    ASSERT_TRUE(w);
    EXPECT_EQ(registro().apertaDa(QStringLiteral("pco07")), cli01);
    const int r = riga(w, QStringLiteral("SPESE D'UFFICIO"));
    ASSERT_GE(r, 0);
    QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {}, w->flex1->visualRect(w->flex1->model()->index(r, 1)).center());
    EXPECT_EQ(contesto<ContestoAdmin>().gruppo_conto, 60);
    EXPECT_EQ(contesto<ContestoAdmin>().conto_conto, 2);
    EXPECT_EQ(contesto<ContestoAdmin>().sottoconto_conto, 3);
    QTest::keyClick(w->flex1, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("pco07")));
    EXPECT_EQ(caselle(cli01), (QStringList{QStringLiteral("60"), QStringLiteral("2"), QStringLiteral("3"),
                                           QStringLiteral("SPESE D'UFFICIO")}));
    EXPECT_EQ(caselle(cli05), QStringList(4, QString()));
    EXPECT_EQ(contesto<ContestoAdmin>().gruppo_conto, 0);
    EXPECT_EQ(contesto<ContestoAdmin>().sottoconto_conto, 0);
}

TEST_F(Picker, EscAndAnOpenerWithoutAReceiverHandNothingBack)
{
    registro().registra(QStringLiteral("for01"), schedaConConto);
    QWidget *for01 = registro().mostra(QStringLiteral("for01"));
    auto *w = qobject_cast<pco07 *>(apriScelta(QStringLiteral("pco07"), for01, riceviIn(for01)));
    ASSERT_TRUE(w);
    w->flex1->setCurrentIndex(w->flex1->model()->index(riga(w, QStringLiteral("BANCA C/C")), 0));
    QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {}, w->flex1->visualRect(w->flex1->currentIndex()).center());
    QTest::keyClick(w->descliw, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("pco07")));
    EXPECT_EQ(contesto<ContestoAdmin>().gruppo_conto, 20);
    EXPECT_EQ(contesto<ContestoAdmin>().conto_conto, 2);
    EXPECT_EQ(caselle(for01), QStringList(4, QString()));

    // Esc in the list closes it too.
    w = qobject_cast<pco07 *>(apriScelta(QStringLiteral("pco07"), for01, riceviIn(for01)));
    ASSERT_TRUE(w);
    QTest::keyClick(w->flex1, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("pco07")));
    EXPECT_EQ(caselle(for01), QStringList(4, QString()));

    // Opened from a window that passed no receiver: the pick is made and
    // nothing receives it.
    w = registro().mostra<pco07>(QStringLiteral("pco07"), for01);
    ASSERT_TRUE(w);
    w->flex1->setCurrentIndex(w->flex1->model()->index(0, 0));
    QTest::keyClick(w->flex1, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("pco07")));
    EXPECT_EQ(contesto<ContestoAdmin>().gruppo_conto, 0);
    EXPECT_EQ(caselle(for01), QStringList(4, QString()));
}

TEST_F(Picker, AnOpenerClosedMeanwhileReceivesNothing)
{
    registro().registra(QStringLiteral("cli01"), schedaConConto);
    QWidget *cli01 = registro().mostra(QStringLiteral("cli01"));
    int consegne = 0;
    auto *w = qobject_cast<pco07 *>(apriScelta(QStringLiteral("pco07"), cli01, [&consegne](const Row &) { ++consegne; }));
    ASSERT_TRUE(w);
    registro().chiudi(QStringLiteral("cli01"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w->flex1->setCurrentIndex(w->flex1->model()->index(0, 0));
    QTest::keyClick(w->flex1, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("pco07")));
    EXPECT_EQ(consegne, 0);
}

TEST_F(Picker, StartingChartIsAddedOnceAndNeverOverwritten)
{
    const qint64 righe = *azienda.count(QStringLiteral("pconti"));
    ASSERT_TRUE(azienda.update(QStringLiteral("pconti"), {{QStringLiteral("descrizione"), QStringLiteral("BANCA NOSTRA")}},
                               {{QStringLiteral("codutente"), 1}, {QStringLiteral("gruppo"), 20}, {QStringLiteral("conto"), 2},
                                {QStringLiteral("sottoco"), 1.0}, {QStringLiteral("stato"), QStringLiteral("S")}}));
    auto fatto = bringUpToDate(azienda, schemaProgramma(), Store::Company);
    ASSERT_TRUE(fatto.ok()) << fatto.error().toStdString();
    EXPECT_EQ(fatto->insertedRows, 0);
    EXPECT_EQ(*azienda.count(QStringLiteral("pconti")), righe);
    EXPECT_EQ(**pconti::descrizioneSottoconto(azienda, 1, 20, 2, 1), QStringLiteral("BANCA NOSTRA"));
    // Groups and accounts are there for the customer and supplier cards.
    for (const auto &[gruppo, conto, stato] : {std::tuple{10, 0, "G"}, std::tuple{10, 1, "C"}, std::tuple{40, 0, "G"},
                                               std::tuple{40, 1, "C"}})
        EXPECT_EQ(*azienda.count(QStringLiteral("pconti"), {{QStringLiteral("codutente"), 1}, {QStringLiteral("gruppo"), gruppo},
                                                            {QStringLiteral("conto"), conto},
                                                            {QStringLiteral("stato"), QString::fromLatin1(stato)}}),
                  1)
            << gruppo << '.' << conto;
}
