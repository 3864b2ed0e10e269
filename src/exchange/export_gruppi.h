#pragma once
// The four windows of the retail-group exports ("Utilità"): a date range,
// "Controllo" listing the invoices the export will take, "Elabora" writing
// the group's file.  One base does it all; each window names its group.

#include "core/registro.h"
#include "exchange/tracciato_export.h"

#include <QDate>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vesk {

class FinestraExport : public QWidget, public Caricabile {
    Q_OBJECT
public:
    bool carica() override;

    QLabel *Label3 = nullptr;           // the group's heading
    QLabel *Label2 = nullptr;           // " Società"
    QLabel *Label4 = nullptr;           // the company's description
    QLabel *Label6 = nullptr;           // "  Anno"
    QLineEdit *Annow = nullptr;         // the working year, shown only
    QLabel *Label5 = nullptr;           // "Dalla Data"
    QLineEdit *data1w = nullptr;
    QLabel *Label7 = nullptr;           // "Alla Data"
    QLineEdit *data2w = nullptr;
    QPushButton *Command3 = nullptr;    // "Controllo"
    QPushButton *Command1 = nullptr;    // "Elabora"
    QPushButton *Command2 = nullptr;    // closes the window
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label1 = nullptr;           // " Il file è stato preparato"

    const exchange::VarianteExport &variante() const { return variante_; }
    // Command1: writes the group's file for the range.
    void elabora();
    // Command3: lists in the check grid the invoices the export takes.
    void controllo();

protected:
    FinestraExport(exchange::GruppoExport gruppo, QWidget *parent);

private:
    void dataDigitata(QLineEdit *casella);
    // Both dates of the range, or the refusal already shown.
    std::optional<std::pair<QDate, QDate>> intervallo();

    const exchange::VarianteExport &variante_;
};

// Zozuvu VUZA.
class trxcasa : public FinestraExport {
    Q_OBJECT
    VESK_FINESTRA(trxcasa)
public:
    explicit trxcasa(QWidget *parent = nullptr) : FinestraExport(exchange::GruppoExport::Casa, parent) {}
};

// ZEZAD.
class trxmov : public FinestraExport {
    Q_OBJECT
    VESK_FINESTRA(trxmov)
public:
    explicit trxmov(QWidget *parent = nullptr) : FinestraExport(exchange::GruppoExport::Zezad, parent) {}
};

// Do Dedidure.
class trxmov2 : public FinestraExport {
    Q_OBJECT
    VESK_FINESTRA(trxmov2)
public:
    explicit trxmov2(QWidget *parent = nullptr) : FinestraExport(exchange::GruppoExport::Dedidure, parent) {}
};

// Zadiv.
class trxmov3 : public FinestraExport {
    Q_OBJECT
    VESK_FINESTRA(trxmov3)
public:
    explicit trxmov3(QWidget *parent = nullptr) : FinestraExport(exchange::GruppoExport::Zadiv, parent) {}
};

} // namespace vesk
