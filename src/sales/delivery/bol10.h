#pragma once
// bol10 - "Gestione DDT": the delivery notes the selection dialog chose,
// with their count and packages ("Calcola Totali"), the printed list
// ("Stampa Elenco"), the print window for the chosen note ("Stampa") and
// the delivery-note editor on it ("Gestione ", a double click, Enter).

#include "documents/elenco_con_totali.h"

namespace vesk {

class bol10 : public documents::ElencoConPulsanti {
    Q_OBJECT
    VESK_FINESTRA(bol10)
public:
    explicit bol10(QWidget *parent = nullptr);

    QLabel *Label2 = nullptr;           // "Totale Colli"
    QLineEdit *timpw = nullptr;
    QLabel *Label3 = nullptr;           // "Totale Bolle"
    QLineEdit *totaw = nullptr;

    // The totals emptied and hidden, then the list read.
    bool carica() override;

    // Command2: prints the list with its totals on the current printer.
    void stampa() override;
    // Command1: the chosen note in the print window.
    void stampaDocumento() override;
    // Command4: the chosen note in the editor.
    void gestione() override;

    // The printed list's layout, with the totals the boxes show now.
    ImpostazioneElenco impostazioneStampa() const;

protected:
    // Enter or a double click on a row: as "Gestione ".
    void rigaConfermata(const data::Row &riga) override;
    // Counts the notes listed and adds up their packages; an empty list
    // counts 0 of each.
    void scriviTotali(const documents::SommeDocumenti &s) override;

private:
    // The editor closes back to this list, not to the selection dialog.
    void apriEditor(const std::optional<data::Row> &riga);
};

} // namespace vesk
