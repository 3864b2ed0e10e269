#pragma once
// con02 - "Gestione Prima Nota ": an older, plainer copy of the document
// editor (fat02) over the same documents and rules.  It shows no party,
// site, price list, stamp duty, line kind or VAT summary: only the
// number, the date of registration, the type, the company, the lines and
// two totals (gifts and the document's).  The document is kept by the
// working year; the stored party, site, list and stamp duty are kept as
// they are; a new document gets the number handed over (or the next of
// its series).  No menu opens it: it opens through the registry with a
// document key.

#include "sales/editor/editore_vecchio.h"

namespace vesk {

class con02 : public EditoreVecchio {
    Q_OBJECT
    VESK_FINESTRA(con02)
public:
    explicit con02(QWidget *parent = nullptr);

    bool carica() override;
    // Enter in the date: the header saved (a new document needs a party,
    // which only its opener can have given it).
    void confermaData() override;
    // The print button: the transport data first, for a type printed with
    // them; else the print window of invoices.
    void stampa() override;

protected:
    RegoleEditorFinestra regole() const override;
    QString nomeFinestra() const override { return nome; }
    void caricaParte() override;
    std::optional<sales::editor::TestataFattura> testata() override;

private:
    // The stored header's site and list, which this window has no boxes
    // for and never changes.
    int sedeMemorizzata_ = 0;
    QString dscsedeMemorizzata_;
    QString listinoMemorizzato_;
};

} // namespace vesk
