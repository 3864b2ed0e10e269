#pragma once
// sta10 - "Statistiche fatturato Articoli": the lines of the invoices, of
// the open delivery notes or of both summed per item for every customer,
// with cost value, margin, average price and average cost, into the
// operator's rows of `stati01`, shown by sta02; or, with "Non
// Movimentati", the last-sale dates brought up to date and the items not
// sold in the period written to the workbook "articoli.xlsx".

#include "core/campi.h"
#include "core/registro.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace vesk {

inline const QString FileNonVenduti = QStringLiteral("C:\\vesk\\articoli.xlsx");

class sta10 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(sta10)
public:
    explicit sta10(QWidget *parent = nullptr);

    bool carica() override;

    QLabel *Label1 = nullptr;           // "Statistiche fatturato articoli"
    QLineEdit *data1w = nullptr;        // "  Dalla Data "
    QLineEdit *data2w = nullptr;        // "  Alla Data"
    QComboBox *DBCombo2 = nullptr;      // "Gruppo Merceologico"
    QGroupBox *Frame1 = nullptr;        // "Stato"
    QRadioButton *Option1 = nullptr;    // "Listino"
    QRadioButton *Option2 = nullptr;    // "Fuori Listino"
    QRadioButton *Option3 = nullptr;    // "Tutti"
    QGroupBox *Frame2 = nullptr;        // "Selezioni"
    QRadioButton *seltut = nullptr;     // "Tutto"
    QRadioButton *selbol = nullptr;     // "Bolle"
    QRadioButton *selfat = nullptr;     // "Fatture"
    QGroupBox *Frame3 = nullptr;        // "Ordinamento" (shown; the rows are listed by description)
    QRadioButton *selval = nullptr;     // "Valore"
    QRadioButton *selqua = nullptr;     // "Quantità"
    QRadioButton *selalf = nullptr;     // "Alfabetico"
    QGroupBox *Frame4 = nullptr;        // "Selezione Articoli"
    QRadioButton *mov = nullptr;        // "Movimentati"
    QRadioButton *nomov = nullptr;      // "Non Movimentati"
    QLabel *Label6 = nullptr;           // status line of the run
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *Command2 = nullptr;    // "Elabora"
    QPushButton *Command6 = nullptr;    // "Uscita"

    // Command2: the statistics, or the unsold items with "Non Movimentati".
    void elabora();
    // The unsold items: the last-sale dates, then the workbook.
    void non_movimentati(const QDate &dal, const QDate &al);

private:
    void gruppoScelto(int indice);
    void stato(const QString &testo);

    Campi campi_;
    QString gruppo_;            // empty: every group
};

} // namespace vesk
