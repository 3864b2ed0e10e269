#pragma once
// arc02 - "Creazione Nuovo archivio": copies an archive file into a new
// file whose name the user types or chooses.

#include "core/registro.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace vesk {

class arc02 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(arc02)
public:
    explicit arc02(QWidget *parent = nullptr);
    bool carica() override;

    QLabel *Label1 = nullptr;       // "Selezionare l'archivio da cui copiare"
    QLabel *Label3 = nullptr;       // "Selezionare il persocorso desiderato"
    QLabel *Label4 = nullptr;       // "File selezionato"
    QLineEdit *copiaw = nullptr;    // the source file
    QLabel *Label2 = nullptr;       // "Digitare percorso/nome file"
    QLineEdit *nuovow = nullptr;    // the new archive, without extension
    QPushButton *Command3 = nullptr;    // chooses the new archive's name in a file dialog
    QPushButton *Dir1 = nullptr;    // the folder listed; a click chooses another
    QListWidget *File1 = nullptr;   // the database files of the folder
    QPushButton *Command1 = nullptr;    // copy
    QPushButton *Command2 = nullptr;    // close

    void sceltaCartella();
    void mostraCartella(const QString &cartella);
    void sceltaFile(QListWidgetItem *voce);
    void sceltaNuovo();
    void copia();

private:
    QString cartella_;
};

} // namespace vesk
