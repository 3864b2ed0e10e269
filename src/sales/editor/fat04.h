#pragma once
// fat04 - "Gestione Note Credito": the credit-note editor.  It is the
// document editor (fat02) with the differences a credit note wants: the
// document is kept by the working year; a new one is a credit note unless
// its opener hands another type, and keeps the number handed over (or the
// next of its series) until its header exists; Enter in the date only
// checks the number, the party and site boxes only load their names, and
// the header is written with every stored line; the customer's discount
// applies to every item line; Enter in the quantity stores the line; a
// stored line's quantity, description, prices and discount are also typed
// in the grid; a positive quantity is goods coming back into stock; note
// mode stays on until "Art." is pressed; there is no stamp-duty box,
// blocking, reversal or transport window (the header's expenses are only
// shown with the totals); F12 does nothing.  No menu opens it: it opens
// through the registry with a document key.

#include "sales/editor/editore_vecchio.h"

namespace vesk {

class fat04 : public EditoreVecchio {
    Q_OBJECT
    VESK_FINESTRA(fat04)
public:
    explicit fat04(QWidget *parent = nullptr);

    bool carica() override;

    // "Spese Trasporto": the header's transport expenses the totals count.
    QLineEdit *spesew = nullptr;

    // Enter in the date: a number another document of the company and
    // year has is refused; nothing is saved here.
    void confermaData() override;
    // Enter in the customer and the site: the names only.
    void confermaCliente() override;
    void confermaSede() override;
    // Switches between item lines and note lines.
    void note() override;
    // Enter in the grid (`calcola`): the current line's total again from
    // its quantity, price and discount, stored with the header's totals;
    // then the totals, and the lines read and laid out again.
    void calcola(int riga);

protected:
    RegoleEditorFinestra regole() const override;
    QString nomeFinestra() const override { return nome; }
    void fineNote() override;
    void caricaParte() override;
    void mostraRicalcolo(const documents::RicalcoloFattura &r) override;
    // Enter in the quantity stores the line; Enter in the party's name
    // goes on to the barcode.
    QList<Campo> campiDocumento() override;
    // The quantity beside the item code, the line's total before its year,
    // no VAT code nor unit.
    QList<documents::ColonnaRiga> colonneRighe() const override;
    // The stored lines' cells typed in place.
    void impostaGriglia(ImpostazioneGriglia &g) override;
    // Item lines take the customer's discount.
    QString scontoRiga() const override { return QString::number(scontoCliente_); }
    void chiudiVersoElenco() override {}

private:
    void presetNote();

    int scontoCliente_ = 0;     // the customer's discount
};

} // namespace vesk
