#pragma once
// art12 - "Articoli": the rows of one sales price list in an editable
// grid.  The window keeps the list it was handed; opening a list first
// brings the cost of every row up to its item's cost.  Four search boxes
// look for rows of the list from a code, a description, a supplier or a
// supplier's item code; the buttons open the row editor, delete the
// current row after asking, open the item's barcodes and, for the list
// "000" only, send the agents' price list.

#include "core/griglia_tabella.h"
#include "pricelists/contenuto_listino.h"
#include "pricelists/righe_listino_vendita.h"

#include <optional>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace vesk {

inline const QString SelezionareArticoloListino = QStringLiteral("ATTENZIONE !!!. Selezionare prima un articolo ...");
inline const QString ListinoNonAbilitato = QStringLiteral("ATTENZIONE !!!. Listino non abilitato !!!");
inline const QString ProntoPerTrasmissione = QStringLiteral("Programma pronto per la trasmissione... ");

class art12 : public GrigliaTabella, public ContenutoListino {
    Q_OBJECT
    VESK_FINESTRA(art12)
public:
    explicit art12(QWidget *parent = nullptr);

    QLineEdit *deslisw = nullptr;
    QLineEdit *codw = nullptr;
    QLineEdit *ricw = nullptr;
    QLineEdit *forw = nullptr;
    QLineEdit *gruw = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command12 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QPlainTextEdit *txtStatus = nullptr;
    QPushButton *Command11 = nullptr;
    QPushButton *Command13 = nullptr;
    QPushButton *Cmdesc = nullptr;

    bool carica() override;
    void apriListino(const QString &codlis, const QString &descrizione, const QDate &validita) override;
    QString listino() const override { return codlis_; }

    // The row under the grid's cursor, by list, item and validity date.
    std::optional<pricelists::ChiaveRigaListino> rigaScelta() const;
    // Reads the rows again and stays on the same row (the row editor asks
    // for it after a save).
    Q_INVOKABLE bool aggiorna();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void cerca(QLineEdit *casella, const QString &campo);
    void filtra();
    // The grid's condition: the list, and the search typed last.
    void impostaFiltro();
    void rigaCambiata(int riga);
    void visualizza();
    void elimina();
    void barcode();
    void aggiungi();
    void trasmissione();
    void trasmetti();
    void esci();
    void chiaroRicerche();
    // The grid's row holding `chiave`, or -1.
    int rigaDi(const pricelists::ChiaveRigaListino &chiave) const;
    QString testo(int riga, const QString &campo) const;

    QString codlis_;
    QString descrizione_;
    QDate validita_;
    QString campoRicerca_;
    QString valoreRicerca_;
};

} // namespace vesk
