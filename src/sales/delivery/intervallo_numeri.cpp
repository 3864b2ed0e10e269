#include "sales/delivery/intervallo_numeri.h"

#include <cmath>

namespace vesk::sales::delivery {

namespace {

const QString NomeDal = QStringLiteral("Dal Numero");
const QString NomeAl = QStringLiteral("Al Numero");

} // namespace

std::variant<int, QString> numeroDigitato(const QString &testo, const QString &nome, Intervallo ammesso)
{
    const auto n = leggiNumero(testo);
    if (!n)
        return QStringLiteral("ATTENZIONE !!! Il campo \"%1\" deve contenere un numero intero").arg(nome);
    // Halves go to the even neighbour, as every rounding of the program;
    // the range is checked on the rounded value, so no half slips past it.
    const double intero = std::nearbyint(*n);
    if (!ammesso.contiene(intero))
        return QStringLiteral("ATTENZIONE !!! Il campo \"%1\" deve contenere un numero intero tra %2 e %3")
            .arg(nome)
            .arg(qint64(ammesso.minimo))
            .arg(qint64(ammesso.massimo));
    return int(intero);
}

std::variant<IntervalloDigitato, RifiutoIntervallo> intervalloDigitato(const QString &dal, const QString &al,
                                                                       Intervallo ammesso, bool ordinato)
{
    const auto primo = numeroDigitato(dal, NomeDal, ammesso);
    if (const auto *rifiuto = std::get_if<QString>(&primo))
        return RifiutoIntervallo{false, *rifiuto};
    const auto ultimo = numeroDigitato(al, NomeAl, ammesso);
    if (const auto *rifiuto = std::get_if<QString>(&ultimo))
        return RifiutoIntervallo{true, *rifiuto};
    const IntervalloDigitato numeri{std::get<int>(primo), std::get<int>(ultimo)};
    if (ordinato && numeri.dal > numeri.al)
        return RifiutoIntervallo{false, QStringLiteral("ATTENZIONE !!! Il campo \"%1\" non può superare il campo \"%2\"")
                                            .arg(NomeDal, NomeAl)};
    return numeri;
}

} // namespace vesk::sales::delivery
