// What a card's Enter chain takes from its field rows besides plain boxes:
// a box Enter passes over, options Enter goes through, a step that stays
// when its check refuses, the save button that ends the chain, and the
// layout of labelled boxes and frames side by side.

#include "core/campi.h"
#include "core/kit.h"
#include "core/tasti.h"
#include "testsupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vesk;

namespace {

class SchedaCatena : public QWidget {
public:
    SchedaCatena()
    {
        using Finestra = SchedaCatena;
        campi.crea(this, {
            Campo{VESK_CASELLA(codw), u"codice", u"Codice"},
            Campo{VESK_CASELLA(dscw), u"descrizione", u"Descrizione"}.affiancatoAlPrecedente(),
            Campo{VESK_CASELLA(notaw), u"nota", u"Nota"}.senzaInvio(),
            Campo{VESK_CASELLA(siw), {}, u"Si"}.inCornice(u"frameScelta", u"Scelta").conInvioQui(),
            Campo{VESK_CASELLA(now), {}, u"No"}.inCornice(u"frameScelta", u"Scelta").accantoAlPrecedente(),
            Campo{VESK_CASELLA(costow), u"costo", u"Costo"}
                .inCornice(u"frameCosto", u"Costo")
                .cornicePrecedente()
                .conVerifica([this] {
                    ++verifiche;
                    return costow->text() != QLatin1String("-1");
                }),
            Campo{VESK_CASELLA(finew), u"fine", u"Fine"},
        });
        salvaw = new QPushButton(QStringLiteral("Salva"), this);
        auto *v = new QVBoxLayout(this);
        campi.disponi(v);
        v->addWidget(salvaw);
        campi.ordineTab();
        campi.allaFine(salvaw);
        connect(salvaw, &QPushButton::clicked, this, [this] { ++salvataggi; });
        campi.installa(this);
    }

    QLineEdit *codw = nullptr, *dscw = nullptr, *notaw = nullptr, *costow = nullptr, *finew = nullptr;
    QRadioButton *siw = nullptr, *now = nullptr;
    QPushButton *salvaw = nullptr;
    Campi campi;
    int salvataggi = 0;
    int verifiche = 0;
};

class CampiCatena : public testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<SchedaCatena>();
        w->show();
        QApplication::setActiveWindow(w.get());
    }

    std::unique_ptr<SchedaCatena> w;
};

} // namespace

TEST_F(CampiCatena, TheChainSkipsTheMarkedBoxTakesTheMarkedOptionAndEndsOnTheButton)
{
    EXPECT_EQ(w->campi.catena(),
              (QList<QWidget *>{w->codw, w->dscw, w->siw, w->costow, w->finew, w->salvaw}));
    // Tab still reaches the box Enter passes over, and the other option.
    EXPECT_EQ(w->dscw->nextInFocusChain(), w->notaw);
    EXPECT_EQ(w->siw->text(), QStringLiteral("Si"));
    EXPECT_EQ(w->now->text(), QStringLiteral("No"));

    w->codw->setFocus();
    QTest::keyClick(w->codw, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->dscw);
    QTest::keyClick(w->dscw, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->siw);
    QTest::keyClick(w->siw, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->costow);
    QTest::keyClick(w->costow, Qt::Key_Return);
    QTest::keyClick(w->finew, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->salvaw);
    EXPECT_EQ(w->salvataggi, 0);
    // Enter on the button presses it, once.
    QTest::keyClick(w->salvaw, Qt::Key_Return);
    EXPECT_EQ(w->salvataggi, 1);

    // In the box Enter passes over, Enter moves on as Tab does, and is no
    // step of the chain: nothing is saved.
    w->notaw->setFocus();
    QTest::keyClick(w->notaw, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), w->notaw);
    EXPECT_EQ(w->salvataggi, 1);
}

TEST_F(CampiCatena, AStepWhoseCheckRefusesStaysInItsBox)
{
    w->costow->setFocus();
    w->costow->setText(QStringLiteral("-1"));
    QTest::keyClick(w->costow, Qt::Key_Return);
    EXPECT_EQ(w->verifiche, 1);
    EXPECT_EQ(QApplication::focusWidget(), w->costow);
    w->costow->setText(QStringLiteral("3"));
    QTest::keyClick(w->costow, Qt::Key_Return);
    EXPECT_EQ(w->verifiche, 2);
    EXPECT_EQ(QApplication::focusWidget(), w->finew);
}

TEST_F(CampiCatena, LabelledBoxesAndFramesStandSideBySide)
{
    // The description stands on the code's line, after its own label.
    EXPECT_EQ(w->dscw->geometry().top(), w->codw->geometry().top());
    EXPECT_GT(w->dscw->geometry().left(), w->codw->geometry().right());
    bool etichetta = false;
    for (const QLabel *l : w->findChildren<QLabel *>())
        etichetta = etichetta || (l->buddy() == w->dscw && l->text() == QStringLiteral("Descrizione"));
    EXPECT_TRUE(etichetta);
    // The two options share a line; the cost frame stands beside the
    // frame of the options.
    EXPECT_EQ(w->siw->geometry().top(), w->now->geometry().top());
    QGroupBox *scelta = w->campi.cornice(u"frameScelta");
    QGroupBox *costo = w->campi.cornice(u"frameCosto");
    ASSERT_TRUE(scelta && costo);
    EXPECT_TRUE(scelta->isAncestorOf(w->siw));
    EXPECT_TRUE(costo->isAncestorOf(w->costow));
    EXPECT_EQ(scelta->geometry().top(), costo->geometry().top());
    EXPECT_GT(costo->geometry().left(), scelta->geometry().right());
    // The box after the frames comes below them.
    EXPECT_GT(w->finew->geometry().top(), costo->geometry().bottom());
}
