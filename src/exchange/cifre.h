#pragma once
// The whole numbers of the order files, read by hand.

#include <QStringView>
#include <optional>

namespace vesk::exchange {

// The value of a number's text already picked out of its field (an
// optional sign, digits, at most a point and more digits), summed digit by
// digit when it is a whole number of up to 15 digits, which a double holds
// exactly; none for any other, which the caller converts as text.
inline std::optional<double> numeroIntero(QStringView numero)
{
    if (numero.isEmpty())
        return std::nullopt;
    const bool meno = numero.front() == u'-';
    const QStringView cifre = meno || numero.front() == u'+' ? numero.mid(1) : numero;
    if (cifre.isEmpty() || cifre.size() > 15 || cifre.contains(u'.'))
        return std::nullopt;
    qint64 n = 0;
    for (QChar c : cifre)
        n = n * 10 + (c.unicode() - u'0');
    return meno ? -double(n) : double(n);
}

} // namespace vesk::exchange
