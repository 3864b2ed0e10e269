#pragma once
// inv02 - "Gestione Inventario": the editor of one inventory, a card over
// the line editor.  It opens on the company, year and number its opener
// names: a header on file is loaded with its lines and totals, any other
// number is a new inventory created under that number by Enter in the
// date or its first stored line.  Each stored line is one save of the
// header, the line and the totals; storing moves no stock, except a
// posted line stored again changed, which moves only the difference.
// F12 in the item code closes it and shows the inventory list.

#include "core/registro.h"
#include "documents/editore_righe.h"
#include "stock/contesto_inventari.h"
#include "stock/inventari.h"
#include "stock/inventario_aperto.h"

#include <optional>

namespace vesk {

class inv02 : public documents::EditoreRighe, public Caricabile, public ApertaCon<stock::AperturaInventario> {
    Q_OBJECT
    VESK_FINESTRA(inv02)
public:
    explicit inv02(QWidget *parent = nullptr);

    bool apri(const stock::AperturaInventario &apertura) override;
    bool carica() override;

    // Header
    QLineEdit *numerw = nullptr;        // "Numero"
    QLineEdit *dataw = nullptr;         // "Data"
    QLineEdit *tipdocw = nullptr;       // "Tipo documento"
    QLineEdit *desutew = nullptr;       // "Società"
    // The line's VAT code (the line editor's box, named as this window has it).
    QLineEdit *&Ivaw = ivaw;            // "Iva"
    // Totals
    QLineEdit *quantiw = nullptr;       // "Totale Quantità"
    QLineEdit *timpw = nullptr;         // "Tot.Imponibile"
    QLineEdit *tivaw = nullptr;         // "Totale Iva"
    QLineEdit *totalew = nullptr;       // "Totale Inventario"
    QPushButton *Command1 = nullptr;    // "Ricalcola Totali"
    // The command row; Command9 and Command11 share a place, so do
    // Command10 and the base's Command3 ("Cancella riga").
    QPushButton *Command10 = nullptr;   // "Aggiorno costi"
    QPushButton *Command9 = nullptr;    // "Conferma Inventario"
    QPushButton *Command11 = nullptr;   // "Inventario Confermato "
    QPushButton *Command4 = nullptr;    // print
    QPushButton *Command6 = nullptr;    // deletes the whole inventory
    QPushButton *Command2 = nullptr;    // "Uscita programma"

    // The inventory on screen.
    const documents::ChiaveDocumento &chiave() const { return chiave_; }
    // True until the inventory's header is on file.
    bool nuovo() const { return nuovo_; }

    // Enter in the date: the header saved; false when refused (shown).
    bool creot();
    // Enter in the item code: the item of the blank-coded price list, and
    // its first barcode.
    void dear();
    // The totals shown, computed from the stored lines (or as the last
    // save stored them), after every attempt to store a line and when the
    // inventory is loaded: nothing is written.
    void caltot() override;
    // "Ricalcola Totali": the totals recomputed and stored by a save, then
    // shown.
    void ricalcolaTotali();
    // "Note": the next line a note line; pressed again, nothing.
    void note() override;
    // "Aggiorno costi": the item lines take their item's last cost.
    void aggiornaCosti();
    // "Conferma Inventario": the confirmation window on this inventory.
    void confermaInventario();
    // "Inventario Confermato ": says so.
    void giaConfermato();
    // The print window on this inventory.
    void stampa();
    // Deletes the whole inventory after the question, then closes.
    void cancellaInventario();

protected:
    documents::ChiaveDocumento chiaveRighe() const override { return chiave_; }
    bool righeModificabili() override { return true; }
    std::optional<documents::RigaEditata> leggiRiga() override;
    std::optional<documents::RigaMemorizzata> scriviRiga(const documents::RigaEditata &riga) override;
    std::optional<documents::TotaliDocumento> eliminaRigaDocumento(int numero) override;
    void invioCodice() override { dear(); }
    // F3 in the item code: the item picker; its choice fills the item's
    // boxes only when the item has no row in the blank-coded list.
    void apriArticoli() override;
    void rigaSvuotata() override;
    void rigaCaricata(const data::Row &r) override;
    void modoCambiato() override;
    void rigaMemorizzata() override;

private:
    QList<Campo> campiInventario();
    void costruisci();
    // The header as the save takes it; none after a refusal (shown).
    std::optional<stock::TestataInventario> testata();
    // A save's outcome: the key kept, the totals shown.
    void salvato(const stock::InventarioSalvato &s);
    void mostra(const stock::TotaliInventario &t);
    void chiudiVersoElenco();
    // Shows "Conferma Inventario" or "Inventario Confermato " by the stored
    // header's `regis`, whose state the inventory kind declares.
    void mostraConferma(const QString &regis);

    Campi campi_;
    documents::ChiaveDocumento chiave_;
    bool nuovo_ = true;
    stock::TotaliMostrati totali_;
};

} // namespace vesk
