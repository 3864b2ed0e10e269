#pragma once
// The kit's helpers for the boxes of an editor: how a box reads a code or
// a number typed the Italian way, and the colour of a button.

#include "core/formato.h"
#include "core/tabella_gestita.h"
#include "data/decimal.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <cmath>
#include <optional>

namespace vesk::kit {

inline const QColor GialloChiaro(255, 255, 192);

// The number a code box gives: its leading number, rounded half to even;
// 0 when the text does not start with one.
inline qint64 numeroCasella(const QLineEdit *box)
{
    const double v = valoreNumerico(box->text());
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0)
        return 0;
    return qint64(std::nearbyint(v));
}

// A quantity or price typed with a point takes the decimal comma.
inline void passoDecimale(QLineEdit *box)
{
    box->setText(box->text().trimmed().replace(QLatin1Char('.'), QLatin1Char(',')));
}

// A number of a line box, typed the Italian way; an empty box is 0.
inline std::optional<Decimal> numeroRiga(const QLineEdit *box)
{
    const QString t = box->text().trimmed();
    if (t.isEmpty())
        return Decimal();
    const auto n = leggiNumero(t);
    if (!n || !std::isfinite(*n))
        return std::nullopt;
    const Decimal d = Decimal::fromDouble(*n);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

inline void tingi(QPushButton *b, const QColor &colore)
{
    QPalette p = b->palette();
    p.setColor(QPalette::Button, colore);
    b->setPalette(p);
    b->setAutoFillBackground(true);
}

} // namespace vesk::kit
