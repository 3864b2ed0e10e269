#include "core/intervallo_numeri.h"

#include <QStringList>

#include <cmath>

namespace vesk {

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

EsitoIntervallo stampaIntervallo(int dal, int al, const std::function<EsitoNumero(int numero)> &stampaNumero)
{
    EsitoIntervallo esito;
    // A wide counter, so a range ending at the largest number still ends.
    for (qint64 n = dal; n <= al; ++n) {
        const int numero = int(n);
        EsitoNumero e = stampaNumero(numero);
        if (!e) {
            esito.errore = e.failure();
            break;
        }
        if (e->has_value())
            esito.saltati.append(NumeroSaltato{numero, **e});
        else
            esito.stampati.append(numero);
    }
    return esito;
}

QString messaggioNonStampati(const QString &documenti, const QList<NumeroSaltato> &saltati)
{
    if (saltati.isEmpty())
        return QString();
    QStringList voci;
    for (const NumeroSaltato &s : saltati)
        voci << QStringLiteral("%1 (%2)").arg(s.numero).arg(s.motivo);
    return QStringLiteral("ATTENZIONE !!! ") + documenti + QStringLiteral(" non stampate: ") +
           voci.join(QStringLiteral(", "));
}

QString motivoNonInArchivio() { return QStringLiteral("non in archivio"); }

} // namespace vesk
