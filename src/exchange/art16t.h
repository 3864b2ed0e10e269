#pragma once
// art16t - "Gestione Ordini": five seconds after it opens, downloads the
// agents' order files from the exchange server and imports each as open
// orders, every step a line of its status box.

#include "core/registro.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace vesk {

class art16t : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(art16t)
public:
    explicit art16t(QWidget *parent = nullptr);

    // The wait before the run starts (tests shorten it).
    static inline int attesaAvvio = 5000;

    QLabel *Label1 = nullptr;           // "Scarico Ordini da internet"
    QLabel *Label3 = nullptr;           // what the run is doing
    QPlainTextEdit *txtStatus = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *Command6 = nullptr;    // "Uscita"
    QTimer *Timer1 = nullptr;
    // Controls the run does not use, kept hidden.
    QGroupBox *Frame1 = nullptr;        // "Date validità Offerta Vendita"
    QLineEdit *data1w = nullptr;
    QLineEdit *data2w = nullptr;
    QGroupBox *Frame2 = nullptr;        // "Codice Punto vendita"
    QLineEdit *codcliw = nullptr;
    QTableView *flex1 = nullptr;

    bool carica() override;

    // The download and the import of every order file.
    void scarica_offerta();
    void scrivi_stato(const QString &testo);
    // Clears the boxes: nothing to clear.
    void azzera() {}
    // The hidden grid's column widths.
    void vedo();

private:
    void dataDigitata(QLineEdit *casella);
};

} // namespace vesk
