#pragma once
// bol06a - "Selezione Dati Movimenti": the purchase lines a search found.
// Its load removes the lines that repeat a line of the same item (a
// supplier delivery note and the deferred invoice made of it) and totals
// the rest in "Totali Quantità Evase"; a double click or any key that
// types a character opens a row's supplier delivery note or invoice.

#include "searches/griglia_ricerca.h"

namespace vesk {

class bol06a : public searches::GrigliaRicerca {
    Q_OBJECT
    VESK_FINESTRA(bol06a)
public:
    explicit bol06a(QWidget *parent = nullptr);

    QLineEdit *&quanw = totale_;
    QLabel *&Label1 = etichettaTotale_;

protected:
    Result<Decimal> totale(const data::Database &db, int operatore) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;
};

} // namespace vesk
