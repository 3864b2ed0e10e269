#pragma once
// sta12 - "Statistiche Fatturato": the selection of the sales exports by
// customer.  A delivery period, an agent, the customers' visit data,
// postal code, one customer, "Mod." and "Solo Attivi", then "Elabora"
// writes the customer turnover workbook or one of the two weekly text
// files, and the window closes.

#include "core/registro.h"
#include "statistics/vendite_clienti.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace vesk {

class sta12 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(sta12)
public:
    explicit sta12(QWidget *parent = nullptr);

    bool carica() override;

    QLabel *Label1 = nullptr;           // "Selezionare le voci desiderate"
    QLineEdit *data1w = nullptr;        // "Dalla Data"
    QLineEdit *data2w = nullptr;        // "Alla Data"
    QRadioButton *ftesto = nullptr;     // "file Testo"
    QRadioButton *fexce = nullptr;      // "file Excel"
    QGroupBox *Frame1 = nullptr;        // "Agente", enabled under "Singolo"
    QComboBox *DBCombo1 = nullptr;      // agent
    QRadioButton *Option1 = nullptr;    // "Singolo"
    QRadioButton *Option2 = nullptr;    // "Tutti"
    QComboBox *DBCombo5 = nullptr;      // "Giorno di visita"
    QComboBox *DBCombo7 = nullptr;      // "Tipologia cliente"
    QComboBox *DBCombo8 = nullptr;      // "Pos.geografica"
    QComboBox *DBCombo9 = nullptr;      // "Zona"
    QComboBox *DBCombo10 = nullptr;     // "Insegna"
    QComboBox *DBCombo11 = nullptr;     // "Gruppo di app.nza"
    QComboBox *DBCombo12 = nullptr;     // "Frequ. Visita"
    QComboBox *DBCombo2 = nullptr;      // "Cap"
    QComboBox *DBCombo3 = nullptr;      // "Cliente"
    QRadioButton *simod = nullptr;      // "Mod."
    QRadioButton *nomod = nullptr;      // "Tutti"
    QRadioButton *tu = nullptr;         // "Tutti"
    QRadioButton *at = nullptr;         // "Solo Attivi"
    QRadioButton *tart = nullptr;       // "Totali per Articoli"
    QRadioButton *tcli = nullptr;       // "Totali per cliente"
    QPlainTextEdit *txtStatus = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *Command2 = nullptr;    // "Elabora"
    QPushButton *Command6 = nullptr;    // "Uscita"

    // Command2: runs the export of the chosen totals and output kind.
    void elabora();
    // One status line in txtStatus.
    void aggiungi_stato(const QString &testo);
    // The choices as the exports read them.
    statistics::SceltaClienti scelte() const;

private:
    QGroupBox *costruisciDate();
    QGroupBox *costruisciAgente();
    QGroupBox *costruisciSelezione();
    void collegaScelte();
    bool riempi();

    qint64 agente_ = 0;
    qint64 cliente_ = 0;
};

} // namespace vesk
