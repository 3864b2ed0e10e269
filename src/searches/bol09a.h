#pragma once
// bol09a - "Selezione  Dati Movimenti ": the purchase documents a search
// found, with "Totali Importo"; Enter or a double click opens a row's
// supplier delivery note or supplier invoice.

#include "searches/griglia_ricerca.h"

namespace vesk {

class bol09a : public searches::GrigliaRicerca {
    Q_OBJECT
    VESK_FINESTRA(bol09a)
public:
    explicit bol09a(QWidget *parent = nullptr);

    QLineEdit *&Imporw = totale_;
    QLabel *&Label2 = etichettaTotale_;

protected:
    Result<Decimal> totale(const data::Database &db, int operatore) override;
};

} // namespace vesk
