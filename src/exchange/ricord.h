#pragma once
// ricord - "Ricezione Ordine da Terminalino Meteor ECO 486": tells how to
// connect the terminal and starts its download program, the command set
// in vesk.ini (program and arguments, never through a shell); the system
// does not wait for it.  The orders it leaves in meteor/ordini.dat are
// read by acqmetex.

#include "core/registro.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace vesk {

inline const QString MsgScaricoNonConfigurato = QStringLiteral("Programma di scarico del terminalino non configurato");
// The settings of the download program in vesk.ini.
inline const QString ChiaveProgrammaTerminale = QStringLiteral("terminale/programma");
inline const QString ChiaveArgomentiTerminale = QStringLiteral("terminale/argomenti");

class ricord : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(ricord)
public:
    explicit ricord(QWidget *parent = nullptr);

    bool carica() override;

    QLabel *Label1 = nullptr;           // "Attenzione !!!"
    QLabel *Label2 = nullptr;           // step 1
    QLabel *Label3 = nullptr;           // step 2
    QLabel *Image1 = nullptr;           // the picture
    QPushButton *Command1 = nullptr;    // starts the download
    QPushButton *Command2 = nullptr;    // closes

    // Command1: starts the configured download program.
    void scarica();
};

} // namespace vesk
