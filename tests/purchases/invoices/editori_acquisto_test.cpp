// The three purchase editors stand on one base: each one's Tab goes from
// the card's boxes to the line grid and then through its buttons as they
// stand, the rows over and under the grid in their order, ending on the
// exit; the markers that only show a state (the order received, the
// invoice blocked) are passed by.

#include "core/griglia_righe.h"
#include "purchases/delivery/ord02b.h"
#include "purchases/invoices/ord11.h"
#include "purchases/orders/ord02.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vesk;

namespace {

// The widgets Tab reaches after `da` up to `a`, in their order.
QList<QWidget *> dopo(QWidget *da, QWidget *a)
{
    QList<QWidget *> catena;
    for (QWidget *w = da->nextInFocusChain(); w && w != da; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            catena << w;
        if (w == a)
            break;
    }
    return catena;
}

QStringList nomi(const QList<QWidget *> &widget)
{
    QStringList n;
    for (const QWidget *w : widget)
        n << w->objectName();
    return n;
}

struct Caso {
    const char *finestra;
    std::function<std::unique_ptr<purchases::orders::EditoreAcquisto>()> crea;
    QStringList pulsanti;     // after the grid, in Tab order
};

TEST(EditoriAcquisto, TabGoesFromTheSupplierToTheGridThenThroughTheButtonsAsTheyStand)
{
    const Caso casi[] = {
        {"ord02", [] { return std::make_unique<ord02>(); },
         {QStringLiteral("Command6"), QStringLiteral("Command4"), QStringLiteral("Command5"), QStringLiteral("Command3"),
          QStringLiteral("Command1"), QStringLiteral("Command7"), QStringLiteral("Command2")}},
        {"ord02b", [] { return std::make_unique<ord02b>(); },
         {QStringLiteral("Command6"), QStringLiteral("Command4"), QStringLiteral("Command5"), QStringLiteral("Command3"),
          QStringLiteral("Command2")}},
        {"ord11", [] { return std::make_unique<ord11>(); },
         {QStringLiteral("Command10"), QStringLiteral("Command1"), QStringLiteral("Command3"), QStringLiteral("Command5"),
          QStringLiteral("Command4"), QStringLiteral("Command6"), QStringLiteral("Command2")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.finestra);
        auto w = c.crea();
        // The supplier's name is the last box one types into (those that
        // only show take no focus): the grid comes next, then the buttons,
        // the markers passed by, the exit last.
        const QList<QWidget *> catena = dopo(w->codforw, w->Command2);
        EXPECT_EQ(nomi(catena), QStringList({QStringLiteral("desforw"), QStringLiteral("flex1")}) + c.pulsanti);
    }
}

} // namespace
