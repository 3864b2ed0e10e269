#pragma once
// sta03 - "Statistiche Fornitori": the selection of the purchases per
// supplier and month (period, supplier, item range).  Its run fills the
// operator's rows of `stafo01` and shows them in sta03w; this window
// stays open behind it.

#include "core/campi.h"
#include "core/registro.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vesk {

struct SceltaArticolo;

inline const QString MsgDataErrata = QStringLiteral("La data inserita non è corretta !!!");
inline const QString MsgNessunMovimentoFornitori =
    QStringLiteral("ATTENZIONE !!!! Per questa selezione non ci sono movimenti ...");
inline const QString MsgCodiceFornitoreNumerico =
    QStringLiteral("ATTENZIONE !!!. Il Codice Fornitore deve essere un numero !!!");
inline const QString MsgIntervalloArticoli =
    QStringLiteral("ATTENZIONE !!!. L'articolo finale precede quello iniziale ...");

class sta03 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(sta03)
public:
    explicit sta03(QWidget *parent = nullptr);

    bool carica() override;

    QGroupBox *Frame1 = nullptr;        // "Selezione Date"
    QLineEdit *data1w = nullptr;        // "Dalla Data"
    QLineEdit *data2w = nullptr;        // "Alla Data"
    QComboBox *DBCombo1 = nullptr;      // "Anno"
    QGroupBox *Frame2 = nullptr;        // "Fornitore"
    QLineEdit *codforw = nullptr;
    QLineEdit *desforw = nullptr;
    QLineEdit *indirw = nullptr;
    QLineEdit *capw = nullptr;
    QLineEdit *cittaw = nullptr;
    QLineEdit *prw = nullptr;
    QGroupBox *Frame3 = nullptr;        // "Articoli"
    QLineEdit *codar1w = nullptr;       // "Dall'Articolo"
    QLineEdit *desar1w = nullptr;
    QLineEdit *codar2w = nullptr;       // "All'Articolo"
    QLineEdit *desar2w = nullptr;
    QPushButton *Command1 = nullptr;    // run
    QPushButton *Command2 = nullptr;    // close
    QProgressBar *ProgressBar1 = nullptr;

    // Command1: checks the choices, runs the statistics and shows sta03w.
    void elabora();
    // Enter in codforw: the supplier of the typed code, when there is one.
    void anagr();
    // A year chosen in DBCombo1: the whole year into the date boxes.
    void annoScelto(int indice);

private:
    void f3(QWidget *casella);
    void mostraFornitore(const data::Row &r);
    void articoloScelto(QLineEdit *codice, QLineEdit *descrizione, const SceltaArticolo &scelta);

    Campi campi_;
};

} // namespace vesk
