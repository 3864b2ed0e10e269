#pragma once
// prt12 - "Listini": the print of one sales price list, the list handed
// over by the picker, each item once with its row in force today, in
// item-code or description order, on the printer current when it starts.
// Printing closes the window.

#include "core/registro.h"
#include "data/database.h"
#include "pricelists/contenuto_listino.h"

#include <QDate>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vesk {

inline const QString ListinoDaStampareVuoto = QStringLiteral("Attenzione ...,Deve eesere prima selezionato un listino");

class prt12 : public QWidget, public Caricabile, public ContenutoListino {
    Q_OBJECT
    VESK_FINESTRA(prt12)
public:
    explicit prt12(QWidget *parent = nullptr);

    bool carica() override;
    void apriListino(const QString &codlis, const QString &descrizione, const QDate &validita) override;
    QString listino() const override { return codlis_; }

    QLabel *Label1 = nullptr;           // "Conferma Stampa Listino"
    QLabel *Label2 = nullptr;           // "Listino : " + code + "  " + description
    QGroupBox *Frame1 = nullptr;        // "Ordine di Stampa"
    QRadioButton *Option1 = nullptr;    // "Per codice"
    QRadioButton *Option2 = nullptr;    // "Per descrizione"
    QPushButton *Command2 = nullptr;    // "Stampa"
    QPushButton *Command6 = nullptr;    // close

    // The rows to print, in the chosen order.
    const QList<data::Row> &righe() const { return righe_; }
    // Command2: prints the rows, then closes.
    void stampa();

private:
    void leggi();

    QString codlis_;
    QString descrizione_;
    QList<data::Row> righe_;
};

} // namespace vesk
