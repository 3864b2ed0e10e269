#pragma once
// ean01 - "Gestione Barcode": the barcodes of one item.  The window keeps
// the item it was opened for (handed over by its opener, or read from the
// session once when it loads) and saves, deletes, blocks and prints the
// barcodes of that item only, whatever the windows behind it choose later.

#include "core/registro.h"
#include "data/database.h"
#include "items/barcode_articolo.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vesk {

class GrigliaRighe;
struct ImpostazioneGriglia;

inline const QString EanTagliaMancante = QStringLiteral("ATTENZIONE !!! La taglia non è stata inserita ...");
inline const QString EanEsistente = QStringLiteral("ATTENZIONE !!! Codice Ean gia esistente ...");
inline const QString EanMovimentato =
    QStringLiteral("ATTENZIONE !!! Codice Ean non può essere eliminato perchè è movimentato ...");
inline const QString EanDaSelezionare = QStringLiteral("ATTENZIONE !!! Selezionare prima un Codice Ean ...");
inline const QString EanBloccato = QStringLiteral("Il Codice Ean è stato bloccato ...");
inline const QString EanSbloccato = QStringLiteral("Il Codice Ean è stato sbloccato ...");

class ean01 : public QWidget, public Caricabile, public ApertaCon<items::ArticoloBarcode> {
    Q_OBJECT
    VESK_FINESTRA(ean01)
public:
    // The grid's columns, in the order of its query.
    enum Colonna {
        CodiceEan, Fornitore, Modello, Taglia, Inv, Acq, Resi, Ven, Giac, NrE, CodiceArticolo, Codlis, Desart,
        Flagean, Codafo, Stato, Fconv, NumeroColonne
    };

    explicit ean01(QWidget *parent = nullptr);
    ~ean01() override;

    // The item to keep, given by the opener.
    bool apri(const items::ArticoloBarcode &articolo) override;
    // The item (the opener's, or else the session's), its barcodes, and a
    // first barcode proposed when it has none.
    bool carica() override;
    // The item the window works on.
    const items::ArticoloBarcode &articoloScelto() const { return articolo_; }

    QLineEdit *codarw = nullptr;        // "Codice Articolo"
    QLineEdit *desarw = nullptr;        // "Descrizione Articolo"
    QLineEdit *eanw = nullptr;          // "Codice Ean"
    QComboBox *DBCombo1 = nullptr;      // " Modello"
    QLineEdit *tagliaw = nullptr;       // "Taglia"
    QComboBox *DBCombo2 = nullptr;      // "Fornitore"
    QLineEdit *desforw = nullptr;
    QLineEdit *econvw = nullptr;        // "Fat.Co."
    GrigliaRighe *DBGrid1 = nullptr;
    QPushButton *Command2 = nullptr;    // save
    QPushButton *Command1 = nullptr;    // exit
    QPushButton *Command3 = nullptr;    // "Elimina"
    QPushButton *Command4 = nullptr;    // "Stampa Ean"
    QPushButton *Command5 = nullptr;    // "Crea Ean"
    QPushButton *Command6 = nullptr;    // "Blocca/Sblocca"

    // The buttons' procedures.
    void salva();
    void elimina();
    void stampaEan();
    void creaEan();
    void bloccaSblocca();
    // Fills the boxes from the grid's row `riga` and makes it the chosen one.
    void scegliRiga(int riga);

    // The grid's rows and one cell's value as stored.
    int righe() const;
    QVariant valore(int riga, Colonna colonna) const;
    // A value typed into a cell of the grid: checked, then written to that
    // barcode.  False (after the message) when it is refused, and false
    // for a column that is not typed in.
    bool scriviCella(int riga, int colonna, const QString &testo);

protected:
    void closeEvent(QCloseEvent *ev) override;

private:
    void costruisci();
    bool riempiListe();
    bool aggiornaGriglia();
    // The grid: the item's barcodes, with only the label count and the
    // conversion factor typed in it, each written at once.
    ImpostazioneGriglia impostazioneGriglia();
    void proponi();
    void sceltoColore(const QString &testo);
    QString articolo() const;

    data::Database db_;
    items::ArticoloBarcode articolo_;
    bool dato_ = false;         // the opener gave the item
    // The window's own choices: the model for the save, the in-store code
    // last proposed, and the barcode of the row last picked.
    QString colore_;
    QString proposta_;
    QString scelto_;
};

} // namespace vesk
