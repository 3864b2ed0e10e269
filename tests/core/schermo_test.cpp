// A window opened through the registry fits a 1366 x 768 screen with a
// taskbar: one whose boxes need more height keeps them in a scrolling area,
// the same boxes, in the same order; a window that fits is left as built.

#include "core/registro.h"
#include "testsupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace vesk;

namespace {

QWidget *finestraDiCaselle(int quante)
{
    auto *w = new QWidget;
    auto *g = new QGridLayout(w);
    for (int i = 0; i < quante; ++i) {
        auto *c = new QLineEdit(w);
        c->setObjectName(QStringLiteral("c%1").arg(i));
        c->setMinimumHeight(20);
        g->addWidget(c, i, 0);
    }
    return w;
}

TEST(Schermo, AWindowTallerThanTheScreenScrollsItsBoxesAndKeepsThem)
{
    registro().registra(QStringLiteral("alta"), [] { return finestraDiCaselle(60); });
    registro().registra(QStringLiteral("bassa"), [] { return finestraDiCaselle(5); });

    QWidget *alta = registro().mostra(QStringLiteral("alta"));
    ASSERT_TRUE(alta);
    EXPECT_LE(alta->height(), 696);
    auto *scorri = alta->findChild<QScrollArea *>(QStringLiteral("scorrimento"));
    ASSERT_TRUE(scorri);
    const auto caselle = alta->findChildren<QLineEdit *>();
    ASSERT_EQ(caselle.size(), 60);
    for (QLineEdit *c : caselle) {
        EXPECT_TRUE(scorri->widget()->isAncestorOf(c)) << c->objectName().toStdString();
        EXPECT_EQ(c->window(), alta);
    }
    // The last box is reached: the area scrolls to it.
    auto *ultima = alta->findChild<QLineEdit *>(QStringLiteral("c59"));
    ASSERT_TRUE(ultima);
    ultima->setFocus();
    scorri->ensureWidgetVisible(ultima);
    EXPECT_GT(scorri->verticalScrollBar()->value(), 0);

    QWidget *bassa = registro().mostra(QStringLiteral("bassa"));
    ASSERT_TRUE(bassa);
    EXPECT_FALSE(bassa->findChild<QScrollArea *>());
    registro().chiudiTutte();
}

// A card of many boxes over a row of buttons, as the cards are built.
QWidget *schedaConPulsanti(int quante)
{
    auto *w = new QWidget;
    auto *v = new QVBoxLayout(w);
    for (int i = 0; i < quante; ++i) {
        auto *c = new QLineEdit(w);
        c->setObjectName(QStringLiteral("c%1").arg(i));
        c->setMinimumHeight(20);
        v->addWidget(c);
    }
    auto *fila = new QHBoxLayout;
    for (const char *nome : {"Command4", "Command6"}) {
        auto *b = new QPushButton(QString::fromLatin1(nome), w);
        b->setObjectName(QString::fromLatin1(nome));
        fila->addWidget(b);
    }
    fila->addStretch();
    v->addLayout(fila);
    return w;
}

TEST(Schermo, ATallCardKeepsItsButtonsInSightUnderItsScrollingBoxes)
{
    registro().registra(QStringLiteral("scheda"), [] { return schedaConPulsanti(60); });
    QWidget *w = registro().mostra(QStringLiteral("scheda"));
    ASSERT_TRUE(w);
    EXPECT_LE(w->height(), 696);
    auto *scorri = w->findChild<QScrollArea *>(QStringLiteral("scorrimento"));
    ASSERT_TRUE(scorri);
    EXPECT_EQ(w->findChildren<QLineEdit *>().size(), 60);
    for (const char *nome : {"Command4", "Command6"}) {
        auto *b = w->findChild<QPushButton *>(QString::fromLatin1(nome));
        ASSERT_TRUE(b) << nome;
        EXPECT_FALSE(scorri->isAncestorOf(b)) << nome;
        EXPECT_TRUE(b->isVisible()) << nome;
        const QRect dove(b->mapTo(w, QPoint(0, 0)), b->size());
        EXPECT_TRUE(w->rect().contains(dove)) << nome;
    }
    registro().chiudiTutte();
}

} // namespace
