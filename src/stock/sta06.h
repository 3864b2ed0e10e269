#pragma once
// sta06 - "Correzioni quantità movimentate": the moved-quantities window.
// A period (1 January to today when it opens), an optional item and the
// options of the frame "Stato".  "Elabora" with "Tutti" recounts the
// purchased quantities from the period's supplier delivery notes;
// with any other option it lists the period's movements into the
// operator's rows of the searches' work table.  Each run reads the boxes
// as they stand: an empty date box is no bound; a run that ends says so.

#include "core/campi.h"
#include "core/registro.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace vesk {

struct SceltaArticolo;

class sta06 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(sta06)
public:
    explicit sta06(QWidget *parent = nullptr);

    bool carica() override;

    QLabel *Label1 = nullptr;           // "Selezionare le voci desiderate"
    QGroupBox *Frame2 = nullptr;        // "Elaborazioni"
    QRadioButton *acq = nullptr;        // "Acquisti" (no run reads it)
    QGroupBox *Frame1 = nullptr;        // "Selezione Articolo"
    QLineEdit *codar1w = nullptr;       // "Codice"
    QLineEdit *desartw = nullptr;       // "Descrizione"
    QGroupBox *Frame4 = nullptr;        // "Stato"
    QRadioButton *solopri = nullptr;    // "Solo Primari"
    QRadioButton *Option2 = nullptr;    // "Fuori Listino"
    QRadioButton *Option1 = nullptr;    // "Listino"
    QRadioButton *tutti = nullptr;      // "Tutti"
    QLineEdit *data1w = nullptr;        // "  Dalla Data "
    QLineEdit *data2w = nullptr;        // "  Alla Data"
    QLabel *Label6 = nullptr;           // the phase of the run
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *Command2 = nullptr;    // "Elabora"
    QPushButton *Command6 = nullptr;    // "Uscita"

    // Command2: the purchase recount ("Tutti") or the movement listing.
    void elabora();

private:
    void sceltaArticolo();
    // Shows a phase of the run and how far it got.
    void avanza(const QString &fase, qint64 fatto, qint64 totale);

    Campi campi_;
};

} // namespace vesk
