// Fuzzing the reader of the agents' order files: any bytes give order
// lines within their fields' bounds or a refusal naming a line of the
// file; anything else stops the run.

#include "exchange/controllo_tracciati.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    const QByteArray contenuto(reinterpret_cast<const char *>(dati), qsizetype(dimensione));
    const auto letto = vesk::exchange::leggiTracciatoOrdini(contenuto);
    const QString difetto = vesk::exchange::difettoLettura(contenuto, letto);
    if (!difetto.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(difetto));
        std::abort();
    }
    return 0;
}
