#include "exchange/record.h"

#include "core/cp1252.h"

namespace vesk::exchange {

Record &Record::aggiungi(const QString &valore, const QString &campo)
{
    if (!ok())
        return *this;
    if (haControlli(valore)) {
        errore_ = QStringLiteral("il campo %1 contiene caratteri di controllo").arg(campo);
        return *this;
    }
    if (separatore_ != 0 && valore.contains(QLatin1Char(separatore_))) {
        errore_ = QStringLiteral("il campo %1 contiene il separatore \"%2\"").arg(campo).arg(QLatin1Char(separatore_));
        return *this;
    }
    bool buono = true;
    const QByteArray b = toCp1252(valore, &buono);
    if (!buono) {
        errore_ = QStringLiteral("il campo %1 contiene caratteri che il file non può scrivere").arg(campo);
        return *this;
    }
    byte_ += b;
    if (separatore_ != 0)
        byte_ += separatore_;
    return *this;
}

Record &Record::testo(const QString &valore, int larghezza, const QString &campo)
{
    return aggiungi(valore.left(larghezza).leftJustified(larghezza, QLatin1Char(' ')), campo);
}

Record &Record::libero(const QString &valore, const QString &campo) { return aggiungi(valore, campo); }

Record &Record::numero(qint64 valore, int cifre, const QString &campo)
{
    if (!ok())
        return *this;
    const QString assoluto = QString::number(valore < 0 ? -valore : valore);
    if (assoluto.size() > cifre) {
        errore_ = QStringLiteral("il campo %1 (%2) non sta in %3 cifre").arg(campo).arg(valore).arg(cifre);
        return *this;
    }
    return aggiungi((valore < 0 ? QStringLiteral("-") : QString()) + assoluto.rightJustified(cifre, QLatin1Char('0')),
                    campo);
}

Record &Record::byte(const QByteArray &b)
{
    if (ok())
        byte_ += b;
    return *this;
}

Result<QByteArray> Record::riga() const
{
    if (!ok())
        return fail(errore_);
    return QByteArray(byte_ + QByteArrayLiteral("\r\n"));
}

} // namespace vesk::exchange
