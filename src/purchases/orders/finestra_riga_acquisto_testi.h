#pragma once
// How the purchase line window reads a stored row into its boxes and reads
// its boxes back: shared by the window's files.

#include "core/formato.h"
#include "data/database.h"

#include <QString>

namespace vesk::riga_acquisto {

using data::Row;
using data::rtrim;

inline QString testoDiRiga(const Row &r, const QString &nome)
{
    return !r.has(nome) || r.isNull(nome) ? QString() : rtrim(r.text(nome));
}

// A number as stored, shown plainly ("12,5"); "0" for none.
inline QString numeroDiRiga(const Row &r, const QString &nome)
{
    const QString t = !r.has(nome) || r.isNull(nome) ? QString() : testoCampo(r.value(nome), Formato::Numero);
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// A single "." and no comma: the keypad's decimal point.
inline QString puntoComeVirgola(const QString &testo)
{
    if (testo.count(QLatin1Char('.')) == 1 && !testo.contains(QLatin1Char(',')))
        return QString(testo).replace(QLatin1Char('.'), QLatin1Char(','));
    return testo;
}

inline QString nonNumeroRiga(const QString &etichetta, const QString &testo)
{
    return QStringLiteral("ATTENZIONE !!!. %1: \"%2\" non è un numero valido.").arg(etichetta, testo.trimmed());
}

inline QString costoBaseOltre(Decimal limite)
{
    return QStringLiteral("ATTENZIONE !!!! Il Costo Base deve essere minore di %1 ...").arg(formatta(limite, MascheraImporto));
}

} // namespace vesk::riga_acquisto
