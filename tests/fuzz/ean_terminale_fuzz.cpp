// Fuzzing the barcode normalisation shared by the terminal's order file
// and item file: any text gives 13 characters, a second pass changes
// nothing, and a code with a blank inside keeps its leading characters
// right-aligned after zeros.

#include "core/cp1252.h"
#include "exchange/tracciato_terminale.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    const QString campo = vesk::fromCp1252(QByteArray(reinterpret_cast<const char *>(dati), qsizetype(dimensione)));
    const QString ean = vesk::exchange::normalizzaEanTerminale(campo);
    const QString tredici = campo.left(13).leftJustified(13, QLatin1Char(' '));
    const qsizetype k = tredici.indexOf(QLatin1Char(' '));
    const bool buono = ean.size() == 13 && vesk::exchange::normalizzaEanTerminale(ean) == ean &&
                       (k <= 0 ? ean == tredici : ean.endsWith(tredici.left(k)) && !ean.contains(QLatin1Char(' ')));
    if (!buono) {
        std::fprintf(stderr, "normalizzazione errata: [%s] -> [%s]\n", qUtf8Printable(campo), qUtf8Printable(ean));
        std::abort();
    }
    return 0;
}
