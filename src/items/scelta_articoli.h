#pragma once
// The item pickers "Gestione Articolo" (Art14, Art14b, Art14c): a list of
// barcode rows searched by code, description, barcode or supplier name.
// Enter hands the chosen item back to the window that opened the picker
// only, through the receiver that window passed, priced from the sales
// list that window named, and sets the current item in the working
// context (code, barcode, colour, size).
//
// A caller opens a picker with its class's `apri`:
//
//     Art14::apri(this, codar1w->text(), [this](const SceltaArticolo &s) {
//         codar1w->setText(s.codice);
//         desar1w->setText(s.descrizione);
//     }, codiceListino, dataDocumento);

#include "core/elenco.h"
#include "data/decimal.h"

#include <QDate>
#include <functional>

class QLineEdit;
class QTabWidget;
class QTableView;

namespace vesk {

// What a picker hands back: the chosen barcode row with its item, priced
// from the opener's list at the opener's date (see pricelists::prezzoArticolo).
struct SceltaArticolo {
    QString codice;             // item code
    // The list row's description when the item is in the opener's list,
    // else the item card's.
    QString descrizione;
    QString ean;                // the barcode of the row chosen (empty when it has none)
    QString colore;             // colour or model of that barcode
    QString taglia;             // size of that barcode
    QString fornitore;          // supplier name of that barcode
    QString iva;                // VAT code: the list row's, else the item's
    QString um;                 // unit: the list row's, else the item's
    // Whether the opener's list has a row for the item at the date; without
    // one, the price is 0 and description, VAT code and unit are the item's.
    bool inListino = false;
    Decimal prezzo;             // list price `przart`
    Decimal sconto;             // promotion discount `scopro` of the list row
    Decimal costo;              // the item's last cost `cofart` (0 when the item card is missing)
};

using RicevitoreArticolo = std::function<void(const SceltaArticolo &)>;

// The hand-back record read back from the row a picker hands over (the
// form every picker's receiver gets through `apriScelta`).
SceltaArticolo sceltaArticoloDaRiga(const data::Row &riga);

class SceltaArticoli : public FinestraScelta {
    Q_OBJECT
public:
    // Lists from the code in the working context (`codice_articolo`).
    bool carica() override;

    // The sales list the choice is priced from, and the date the price is
    // taken at (today when invalid), as the opener gives them.
    void impostaListino(const QString &codlis, QDate data);
    const QString &listino() const { return codlis_; }

    QTabWidget *SSTab1 = nullptr;
    QLineEdit *codarw = nullptr;
    QLineEdit *desarw = nullptr;
    QLineEdit *eanw = nullptr;          // not in Art14b
    QLineEdit *forw = nullptr;          // not in Art14b
    QTableView *flex1 = nullptr;
    QTableView *flex2 = nullptr;        // the "Listini" page: the same rows

protected:
    // Which boxes a picker has.
    enum class Caselle { Tutte, CodiceDescrizione };
    SceltaArticoli(DefinizioneElenco definizione, Caselle caselle, QWidget *parent = nullptr);

    // Opens picker `nome` for `apertaDa`, starting from `daCodice`; the
    // choice goes to `ricevi` only, priced from list `codlis` at `data`.
    static QWidget *apriPicker(const QString &nome, QWidget *apertaDa, const QString &daCodice,
                               RicevitoreArticolo ricevi, const QString &codlis, QDate data);
    // After the opener named another list (a picker whose rows depend on
    // the list reads them again).
    virtual void listinoCambiato() {}

    // The search boxes in the order the base numbers them.
    enum Ricerca { PerCodice, PerDescrizione, PerEan, PerFornitore };

    void rigaConfermata(const data::Row &riga) override;
    void esc() override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    QString codlis_;
    QDate data_;
};

// The columns and searches of the pickers, shared by the three classes.
DefinizioneElenco elencoArticoli(bool conFornitore);

} // namespace vesk
