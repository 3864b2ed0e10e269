// Fuzzing the check of the names the exchange server lists: a name it
// accepts is a plain "ORD..." name of at most 100 characters that stays
// inside the local order folder.

#include "exchange/tracciato_ordini.h"

#include <QDir>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    const QString nome = QString::fromUtf8(reinterpret_cast<const char *>(dati), qsizetype(dimensione));
    if (!vesk::exchange::nomeOrdineAccettabile(nome))
        return 0;
    const bool semplice = nome.startsWith(QStringLiteral("ORD")) && nome.size() <= 100 &&
                          !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\')) &&
                          nome != QStringLiteral(".") && nome != QStringLiteral("..");
    const QString dentro = QDir::cleanPath(QStringLiteral("/cartella/ordini/") + nome);
    if (!semplice || !vesk::exchange::nomeDiOrdine(nome) || !dentro.startsWith(QStringLiteral("/cartella/ordini/ORD")))
        std::abort();
    for (QChar c : nome)
        if (c.unicode() < 0x21 || c.unicode() > 0x7e)
            std::abort();
    return 0;
}
