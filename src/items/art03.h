#pragma once
// art03 - "Modifica  Articoli": the card of one existing item, with its
// counters; it saves the item with what its barcodes and price-list rows
// repeat of it, deletes an item never moved and opens its barcodes.

#include "items/codici_articolo.h"
#include "items/scheda_articolo.h"

#include <optional>

namespace vesk {

class art03 : public SchedaArticoloComune, public ApertaCon<items::CodiceArticolo> {
    Q_OBJECT
    VESK_FINESTRA(art03)
public:
    explicit art03(QWidget *parent = nullptr);
    ~art03() override;

    // Loads the item its opener gave, or else the current item code.
    bool carica() override;
    bool apri(const items::CodiceArticolo &articolo) override;

    QPushButton *Command1 = nullptr;        // the item's barcodes
    QPushButton *Command6 = nullptr;        // "Elimina"

    // Validates and rewrites the item, its barcodes and its list rows.
    void creo() override;
    void elimina();
    void codiciBarre();
    // The highlights reset, then the registration date checked.
    void chiaro() override;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void scegliPrimario(int indice) override;

private:
    void mostra(const data::Row &riga);
    std::optional<data::Values> leggiArticolo();
    void contro();

    QString codice_;        // the item edited, as it was when the card opened
    QString flag_;          // `fl2art`, written back as loaded
    bool controllando_ = false;
};

} // namespace vesk
