// Fuzzing the reader of the handheld terminal's order file: any bytes give
// lines within the file's positions (barcode normalised, numbers within
// their four or five characters) or a refusal naming a line of the file;
// anything else stops the run.

#include "exchange/tracciato_terminale.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    const QByteArray contenuto(reinterpret_cast<const char *>(dati), qsizetype(dimensione));
    const auto letto = vesk::exchange::leggiTracciatoTerminale(contenuto);
    const QString difetto = vesk::exchange::difettoTerminale(contenuto, letto);
    if (!difetto.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(difetto));
        std::abort();
    }
    return 0;
}
