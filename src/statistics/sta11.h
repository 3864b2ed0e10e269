#pragma once
// sta11 - "Statistiche Acquisti": the selection of the purchase totals per
// item (period of the document dates, item range).  Its run fills the
// operator's rows of `stati03`, then this window closes and sta04 shows
// them.  No menu reaches it: it opens through the window registry.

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

inline const QString MsgNessunMovimentoArticoli =
    QStringLiteral("Attenzione !!! Per questa selezione non ci sono movimenti");
inline const QString MsgAttesaSelezione = QStringLiteral("Attendere. Selezione dati ...");

class sta11 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(sta11)
public:
    explicit sta11(QWidget *parent = nullptr);

    bool carica() override;

    QGroupBox *Frame1 = nullptr;        // "Data"
    QLineEdit *data1w = nullptr;        // "  Dal"
    QLineEdit *data2w = nullptr;        // "Al"
    QGroupBox *Frame2 = nullptr;        // "Articoli"
    QLineEdit *codar1w = nullptr;       // "Dall'Articolo"
    QLineEdit *desar1w = nullptr;
    QLineEdit *codar2w = nullptr;       // "All'Articolo"
    QLineEdit *desar2w = nullptr;
    QGroupBox *Frame3 = nullptr;        // "Ordinamento" (shown; the run does not use it)
    QRadioButton *selalf = nullptr;     // "Alfabetico"
    QRadioButton *selqua = nullptr;     // "Quantità"
    QRadioButton *selval = nullptr;     // "Valore"
    QLabel *Label1 = nullptr;           // "Selezionare le voci desiderate"
    QLabel *Label6 = nullptr;           // status line of the run
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *Command2 = nullptr;    // run
    QPushButton *Command6 = nullptr;    // close

    // Command2: checks the dates, runs the totals, closes and shows sta04.
    void elabora();
    // Deletes the operator's rows of `stati03`.
    bool svuota();

private:
    void f3(QWidget *casella);
    void articoloScelto(QLineEdit *codice, QLineEdit *descrizione, const SceltaArticolo &scelta);

    Campi campi_;
};

} // namespace vesk
