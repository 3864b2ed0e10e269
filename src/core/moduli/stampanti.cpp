// The system's printers, in a module of its own: the program loads it
// the first time it lists the printers or prints on one, so the print
// support library is not loaded at every start.

#include "core/moduli.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

extern "C" Q_DECL_EXPORT void vesk_stampanti_elenco(QStringList *nomi, QString *predefinita)
{
    if (nomi)
        *nomi = QPrinterInfo::availablePrinterNames();
    if (predefinita)
        *predefinita = QPrinterInfo::defaultPrinterName();
}

extern "C" Q_DECL_EXPORT QPagedPaintDevice *vesk_stampante_apri(const QString *nome, const QString *titolo,
                                                                int copie, bool orizzontale)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(*nome);
    if (info.isNull())
        return nullptr;
    auto stampante = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!stampante->isValid())
        return nullptr;
    stampante->setDocName(*titolo);
    stampante->setCopyCount(std::max(1, copie));
    if (orizzontale)
        stampante->setPageOrientation(QPageLayout::Landscape);
    return stampante.release();
}
