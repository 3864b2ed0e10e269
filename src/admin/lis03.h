#pragma once
// lis03 - "Controllo e aggiorna archivi": four one-off repairs of stored
// data, one button each; a repair that has run hides its button.  The
// repairs are registered by the folders that own their tables.

#include "core/registro.h"
#include "data/result.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vesk::data { class Database; }

namespace vesk {

class lis03 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(lis03)
public:
    explicit lis03(QWidget *parent = nullptr);
    bool carica() override;

    QLabel *Label2 = nullptr;           // "Controllo  e aggiorna Archivi"
    QPushButton *Command1 = nullptr;    // every item primary
    QPushButton *Command3 = nullptr;    // item group into invoice lines
    QPushButton *Command4 = nullptr;    // negative average costs
    QPushButton *Command6 = nullptr;    // customer payment code into invoices
    QPushButton *Command2 = nullptr;    // closes the window
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label3 = nullptr;           // "Elaborazione terminata con successo ...."

    void primari();
    void gruppi();
    void costi();
    void pagamenti();

private:
    // Runs the repair registered as `nome` with the progress bar; the
    // button is hidden when the repair reports that it ran over rows.
    void esegui(QPushButton *pulsante, const QString &nome);
};

} // namespace vesk
