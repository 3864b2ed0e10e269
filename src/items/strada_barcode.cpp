#include "items/strada_barcode.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "items/art06.h"
#include "items/barcode_articolo.h"

namespace vesk {

void apriBarcodeArticolo(QWidget *lista, const data::Row &riga)
{
    auto campo = [&riga](const QString &nome) { return riga.has(nome) ? riga.text(nome) : QString(); };
    items::ArticoloBarcode articolo{campo(QStringLiteral("codart")).trimmed(), campo(QStringLiteral("desart")),
                                    campo(QStringLiteral("codafo")), campo(QStringLiteral("desfor")),
                                    campo(QStringLiteral("codlis"))};
    // A row of no price list records the barcode with the session's list.
    if (!riga.has(QStringLiteral("codlis")))
        articolo.codlis = contesto().listino_corrente.value();
    if (articolo.desfor.trimmed().isEmpty()) {
        messaggio(FornitoreArticoloMancante, Icona::Errore);
        return;
    }
    if (articolo.desart.trimmed().isEmpty()) {
        messaggio(DescrizioneMancanteBarcode, Icona::Errore);
        return;
    }
    // A barcode window open for another item loads again for this one.
    registro().mostraCon(QStringLiteral("ean01"), lista, articolo);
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
