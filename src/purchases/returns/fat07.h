#pragma once
// fat07 - "Gestione Documenti": the editor of one returns document of
// `reste`/`resmo` (a return to a supplier, or another type kept there).
// It is the document editor (fat02) on those tables, with their rules: it
// opens on the document its opener names (a number with no header gives a
// new one of the type handed over, numbered by the type's series at its
// first save); the party is a supplier or a customer by the type's
// archive, which the header keeps; every stored, changed or removed line
// moves stock by the returns rule and stores the header's totals.  There
// is no stamp duty, blocking, reversal, cash registration or transport
// data; the print button prints the document by the type's print flag.
// F12 in the item code and deleting the document close it and bring back
// the list it came from.

#include "sales/editor/fat02.h"

namespace vesk {

class fat07 : public fat02 {
    Q_OBJECT
    VESK_FINESTRA(fat07)
public:
    explicit fat07(QWidget *parent = nullptr);

    bool carica() override;

    // Command4: the document print `prt13` for a type printed as a
    // document (`stafi` "SI"), else the invoice print `prt10`.
    void stampaDocumento();
    // The print window the button opens for this document's type.
    QString finestraStampa() const;

protected:
    RegoleEditorFinestra regole() const override;
    QString nomeFinestra() const override { return nome; }
    bool confermaEliminazione() override;
    void chiudiVersoElenco() override;
    // Command4 prints; no reversal, cash registration, transport data nor
    // blocking.
    void collegaPulsanti() override;
    // A party code not on file is named as a supplier's for a supplier's
    // type.
    const QString &parteInesistente() const override;
    bool bolliDallaCasella() const override { return false; }
};

} // namespace vesk
