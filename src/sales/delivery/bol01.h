#pragma once
// bol01 - "Creazione Bolla": turns the order open in the order editor into
// a sales delivery note.  It offers the next number of the delivery notes'
// series beside the year's last number, takes the transport data and the
// copies to print, checks them with their questions, then makes the note
// in one transaction, closes the order editor and hands the new note to
// the print window.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "documents/modulo_trasporto.h"
#include "sales/orders/ordini.h"

#include <QWidget>
#include <optional>

class QLineEdit;
class QPushButton;

namespace vesk {

class bol01 : public QWidget, public Caricabile, public ApertaCon<sales::orders::AperturaOrdine> {
    Q_OBJECT
    VESK_FINESTRA(bol01)
public:
    explicit bol01(QWidget *parent = nullptr);

    bool apri(const sales::orders::AperturaOrdine &apertura) override;
    bool carica() override;

    QLineEdit *desutew = nullptr;       // "Società"
    QLineEdit *codcliw = nullptr;       // "Cliente"
    QLineEdit *descliw = nullptr;
    QLineEdit *notecw = nullptr;        // the customer's notes
    QLineEdit *numbow = nullptr;        // "Numero" of frame "Bolla": the number offered
    QLineEdit *annobow = nullptr;       // "Anno"
    QLineEdit *ultimow = nullptr;       // "Ultimo Nr."
    ModuloTrasporto trasporto;
    QLineEdit *copiew = nullptr;        // "Copie"
    QPushButton *Command2 = nullptr;    // "Crea Bolla"
    QPushButton *Command6 = nullptr;    // exit

    // "Crea Bolla": the checks and questions, then the note.
    void creaBolla();

private:
    data::Database db_;
    Campi campi_;
    sales::orders::AperturaOrdine apertura_;
    int anno_ = 0;
    std::optional<qint64> proposto_;
    qint64 ultimo_ = 0;
    QString serie_;                     // empty: the type or its series is missing
    QString serieMancante_;             // why
};

} // namespace vesk
