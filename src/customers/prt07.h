#pragma once
// prt07 - "Clienti": prints address labels for the customers whose names
// fall in a typed range, three across and six down on an A4 sheet.

#include "core/registro.h"
#include "data/result.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class Stampa;

// One label's texts, cut and blank-padded to the widths the sheet has room for.
struct Etichetta {
    QString nome;           // 30 characters
    QString indirizzo;      // 30
    QString cap;            // 5
    QString citta;          // 20
    QString provincia;      // 2
};

// Prints the labels in rows of three, six rows a page (the document is not
// ended).  A new page starts only when a label is left to print.
void stampaEtichette(Stampa &s, const QList<Etichetta> &etichette);

class prt07 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(prt07)
public:
    explicit prt07(QWidget *parent = nullptr);

    // Both range boxes empty, the end label hidden.
    bool carica() override;

    QLabel *Label1 = nullptr;           // "Stampa Etichette Clienti"
    QLabel *label5 = nullptr;           // the sheet's format
    QLabel *Label2 = nullptr;           // "Dal nominativo..."
    QLineEdit *clidaw = nullptr;        // lower bound of the names
    QLabel *Label3 = nullptr;           // "Al   nominativo..."
    QLineEdit *cliaaw = nullptr;        // upper bound; empty: no bound
    QLabel *Label6 = nullptr;           // "(Blanks=Tutti)"
    QPushButton *Command2 = nullptr;    // print
    QPushButton *Command6 = nullptr;    // close
    QLabel *Label4 = nullptr;           // "Stampa Dati Clienti terminata..."

    // Command2: prints the labels of the range, then shows the end label.
    void stampa();

    // The labels of the range, in name order.
    Result<QList<Etichetta>> etichette() const;
};

} // namespace vesk
