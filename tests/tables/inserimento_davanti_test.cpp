// After a refused check the insertion window keeps the user: it stays in
// front of the management window it opens, with the focus in the refused
// box, and that box alone is yellow.

#include "finestre_prova.h"
#include "tables/pag01.h"
#include "tables/pag01a.h"
#include "tables/regole_pagamenti.h"

#include <QApplication>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::tables;

namespace {

class InserimentoDavanti : public FinestreTabelle {};

} // namespace

TEST_F(InserimentoDavanti, RefusalsKeepTheInsertionInFrontWithOneYellowBox)
{
    auto *n = apri<pag01a>(QStringLiteral("pag01a"));
    ASSERT_TRUE(n);
    scrivi(n->despaw, QStringLiteral("30 GG DF"));

    struct Caso {
        const char16_t *rate;
        const char16_t *fineMese;
        QString messaggio;
        QLineEdit *gialla;
    };
    // One refusal after another in the same window: each leaves only its
    // own box yellow.
    const Caso casi[] = {
        {u"0", u"No", RateZero, n->nratew},
        {u"2", u"forse", FineMeseErrato, n->finmew},
        {u"0", u"No", RateZero, n->nratew},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.gialla->objectName().toStdString());
        scrivi(n->nratew, QString::fromUtf16(c.rate));
        scrivi(n->finmew, QString::fromUtf16(c.fineMese));
        test::attendi(c.messaggio);
        clic(n->Command4);
        QApplication::processEvents();
        auto *g = aperta<pag01>(QStringLiteral("pag01"));
        ASSERT_TRUE(g) << "the management window opens beside it";
        EXPECT_EQ(gialle(QList<QWidget *>{n->despaw, n->nratew, n->priw, n->finmew, n->notew}),
                  QStringList{c.gialla->objectName()});
        EXPECT_EQ(QApplication::activeWindow(), n) << "the insertion window stays in front";
        EXPECT_EQ(n->focusWidget(), c.gialla);
        EXPECT_TRUE(c.gialla->hasFocus());
    }
    // What the user types next goes into the refused box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    EXPECT_EQ(n->nratew->text(), QStringLiteral("3"));
}
