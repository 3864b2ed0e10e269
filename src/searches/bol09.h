#pragma once
// bol09 - "Selezione Dati Movimenti ": the sales documents a search found,
// with "Totali Importo"; Enter or a double click opens a row's delivery
// note or invoice.

#include "searches/griglia_ricerca.h"

namespace vesk {

class bol09 : public searches::GrigliaRicerca {
    Q_OBJECT
    VESK_FINESTRA(bol09)
public:
    explicit bol09(QWidget *parent = nullptr);

    QLineEdit *&Imporw = totale_;
    QLabel *&Label2 = etichettaTotale_;

protected:
    Result<Decimal> totale(const data::Database &db, int operatore) override;
};

} // namespace vesk
