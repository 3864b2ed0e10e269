#pragma once
// Printfrm - "Print": barcode labels of the queue, one supplier at a time,
// shown in the preview and printed from there.

#include "core/registro.h"
#include "data/database.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace vesk {

inline const QString PrintfrmFornitoreMancante = QStringLiteral("Selezionare prima un Fornitore ...");
inline const QString PrintfrmCodaSvuotata = QStringLiteral("Codici Ean in stampa eliminati");

class Printfrm : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(Printfrm)
public:
    explicit Printfrm(QWidget *parent = nullptr);
    ~Printfrm() override;

    // Fills the supplier combo and shows the current supplier.
    bool carica() override;

    QComboBox *DBCombo1 = nullptr;          // "Fornitore"
    QGroupBox *Frame1 = nullptr;            // "Giacenza"
    QRadioButton *Option2 = nullptr;        // "Tutti"
    QRadioButton *Option1 = nullptr;        // "Con Giac"
    QGroupBox *Frame2 = nullptr;            // "Stampa"
    QRadioButton *Selected = nullptr;       // "Selezione": a proof sheet
    QRadioButton *All = nullptr;            // "Tutti"
    QGroupBox *Frame3 = nullptr;            // "Pagine"
    QRadioButton *Oppc = nullptr;           // "Uno per pagina": printed at once
    QRadioButton *Opfa = nullptr;           // "Pagina piena": the preview
    QPushButton *Command1 = nullptr;        // "Anteprima"
    QPushButton *Command2 = nullptr;        // "Uscita"
    QPushButton *Command3 = nullptr;        // "Elimina Ean in Stampa"

    // "Anteprima": gathers the labels of the chosen supplier and shows
    // them, or prints them at once one row per sheet.
    void anteprima();
    // "Elimina Ean in Stampa": empties the whole queue.
    void elimina();

protected:
    void closeEvent(QCloseEvent *ev) override;

private:
    void costruisci();
    void sceltoFornitore(int indice);

    data::Database db_;
};

} // namespace vesk
