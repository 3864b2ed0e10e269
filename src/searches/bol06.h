#pragma once
// bol06 - "Selezione Dati Movimenti": the sales lines a search found, with
// "Totali Quantità Vendite" over the types that move stock; Enter or a
// double click opens a row's delivery note or invoice.

#include "searches/griglia_ricerca.h"

namespace vesk {

class bol06 : public searches::GrigliaRicerca {
    Q_OBJECT
    VESK_FINESTRA(bol06)
public:
    explicit bol06(QWidget *parent = nullptr);

    QLineEdit *&quanw = totale_;
    QLabel *&Label1 = etichettaTotale_;

protected:
    Result<Decimal> totale(const data::Database &db, int operatore) override;
};

} // namespace vesk
