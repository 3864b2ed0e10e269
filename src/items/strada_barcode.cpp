#include "items/strada_barcode.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "items/art06.h"
#include "items/contesto_articoli.h"
#include "suppliers/contesto_fornitori.h"

namespace vesk {

void apriBarcodeArticolo(QWidget *lista, const data::Row &riga)
{
    const QString descrizione = riga.text(QStringLiteral("desart"));
    const QString fornitore = riga.text(QStringLiteral("desfor"));
    contesto().codice_articolo = riga.text(QStringLiteral("codart")).leftJustified(15, QLatin1Char(' '), true);
    contesto<ContestoArticoli>().descrizione_articolo = descrizione;
    contesto<ContestoFornitori>().descrizione_fornitore = fornitore;
    if (fornitore.trimmed().isEmpty()) {
        messaggio(FornitoreArticoloMancante, Icona::Errore);
        return;
    }
    if (descrizione.trimmed().isEmpty()) {
        messaggio(DescrizioneMancanteBarcode, Icona::Errore);
        return;
    }
    registro().chiudi(QStringLiteral("ean01"));
    registro().mostra(QStringLiteral("ean01"), lista);
}

void apriBarcodeArticolo(QWidget *lista, const std::optional<data::Row> &riga)
{
    if (!riga) {
        messaggio(ArticoloNonScelto, Icona::Errore);
        return;
    }
    apriBarcodeArticolo(lista, *riga);
}

} // namespace vesk
