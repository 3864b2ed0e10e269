#pragma once
// arc01 - "Selezione Archivio": records an archive file chosen from the
// disk as the path of the settings record, and reloads the main window.

#include "core/registro.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace vesk {

class arc01 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(arc01)
public:
    explicit arc01(QWidget *parent = nullptr);
    bool carica() override;

    QLabel *Label1 = nullptr;       // "Selezionare l'archivio desiderato"
    QLabel *Label2 = nullptr;       // "Selezionare il percorso "
    QLabel *Label3 = nullptr;       // "Archivio in Linea"
    QLineEdit *lineaw = nullptr;    // the recorded path, then the file clicked
    QPushButton *Dir1 = nullptr;    // the folder listed; a click chooses another
    QListWidget *File1 = nullptr;   // the database files of the folder
    QPushButton *Command1 = nullptr;    // confirm
    QPushButton *Command2 = nullptr;    // close

    void sceltaCartella();
    void mostraCartella(const QString &cartella);
    void sceltaFile(QListWidgetItem *voce);
    void conferma();

private:
    QString cartella_;
};

} // namespace vesk
