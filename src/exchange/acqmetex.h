#pragma once
// acqmetex - "Trasferimento Dati da METEOR ": reads the handheld
// terminal's order file and makes new orders of it ("Crea nuovo Ordine")
// or records the counted quantities in existing orders ("Controllo
// Ordine"); either run closes the window and shows the order list ven03
// on the run's year.

#include "core/campi.h"
#include "core/registro.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vesk {

inline const QString MsgFileTerminaleMancante = QStringLiteral("File Dati Terminalino non esiste ...");
inline const QString MsgDataOrdineTerminale =
    QStringLiteral(" Attenzione !!     Devi Inserire la data dell' Ordine ");
inline const QString MsgNumeroOrdineTerminale =
    QStringLiteral(" Attenzione !!     Devi Inserire il numero dell' Ordine ");
inline const QString StatoFileTerminato = QStringLiteral(" File Terminato.....");

class acqmetex : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(acqmetex)
public:
    explicit acqmetex(QWidget *parent = nullptr);

    bool carica() override;

    QLabel *Label1 = nullptr;           // the heading
    QLineEdit *datorw = nullptr;        // "Data Ordine"
    QLineEdit *annow = nullptr;         // "Anno"
    QLineEdit *numerow = nullptr;       // the first free number, proposed
    QLineEdit *numulw = nullptr;        // the last number
    QCheckBox *Check2 = nullptr;        // "Primo Libero"
    QCheckBox *Check1 = nullptr;        // "Ultimo ordine"
    QLineEdit *Text3 = nullptr;         // the quantity of the line being read
    QLabel *Text1 = nullptr;            // status text
    QProgressBar *ProgressBar1 = nullptr;
    QLineEdit *desarw = nullptr;
    QLineEdit *imbalw = nullptr;
    QLineEdit *prezzw = nullptr;
    QLineEdit *ivaw = nullptr;
    QPushButton *Command1 = nullptr;    // "Crea nuovo Ordine"
    QPushButton *Command2 = nullptr;    // "Controllo Ordine"
    QPushButton *Annulla = nullptr;     // "Annulla"

    // The number the runs use: set when the window opens and by the tick boxes.
    qint64 numeroInVigore() const { return numero_; }

    // Command1: the new-order run.
    void creaOrdini();
    // Command2: the check run.
    void controllaOrdini();

private:
    void primoLibero();
    void ultimoOrdine();
    // The two checks both runs make first; false when one refused.
    bool controllaCaselle();
    // The order file's bytes, or the refusal shown.
    std::optional<QByteArray> leggiFile();
    void avanza(int progresso, const QString &quantita);
    // Closes the window and shows ven03 on the run's year.
    void fine();

    Campi campi_;
    qint64 numero_ = 0;
    int anno_ = 0;
};

} // namespace vesk
