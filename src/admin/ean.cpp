#include "admin/ean.h"

#include "admin/contesto_admin.h"

namespace vesk {

QChar cifraControlloEan(const QString &corpo)
{
    int somma = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = i < corpo.size() ? corpo.at(i) : QChar();
        const int valore = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - u'0' : 0;
        somma += (i % 2 == 0) ? valore : 3 * valore;
    }
    return QLatin1Char(char('0' + (10 - somma % 10) % 10));
}

QString eanInterno(const QString &numero)
{
    qsizetype n = numero.indexOf(QLatin1Char(' '));
    if (n < 0 || n > 12)
        n = qMin<qsizetype>(numero.size(), 12);
    const QString corpo = QStringLiteral("2000000000000").left(12 - n) + numero.left(n);
    return corpo + cifraControlloEan(corpo);
}

void creaean()
{
    ContestoAdmin &c = contesto<ContestoAdmin>();
    c.errore_ean = QStringLiteral(" ");
    c.codice_ean = eanInterno(c.codice_ean.value());
}

} // namespace vesk
