#pragma once
// art06 - "Gestione Articoli": the items of the selection made in lis01,
// with four searches (code, supplier's code, supplier, description), and
// the roads to the item cards, the barcodes and the item's price lists.

#include "core/elenco.h"
#include "items/strada_barcode.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

inline const QString ArticoloNonScelto = QStringLiteral("ATTENZIONE !!!. Selezionare prima un articolo ...");
// The barcode window (items/strada_barcode.h) and the price-list windows
// word the same refusal differently.
inline const QString DescrizioneMancanteListini =
    QStringLiteral("ATTENZIONE !!!.La Descrizione articolo deve essere inserita !!!");

// Which items the list shows: the choices of the selection dialog, kept
// by the list itself.
struct SelezioneArticoli {
    // The price-list position: " " every item, "1" in the price lists,
    // "2" out of them.
    QString filtro = QStringLiteral(" ");
    // The group's description; blank (or starting with three blanks) for
    // every group.
    QString gruppo;
    // 0 every item, 1 primary items, 2 secondary items.
    int prisec = 0;
};

class art06 : public FinestraElenco {
    Q_OBJECT
    VESK_FINESTRA(art06)
public:
    explicit art06(QWidget *parent = nullptr);

    // Lists the items of the current selection (every item until one is
    // given), secondary items in bold.
    bool carica() override;
    // Takes the dialog's choices and lists them anew.
    void seleziona(const SelezioneArticoli &selezione);
    const SelezioneArticoli &selezione() const { return selezione_; }

    // Reads the list again with the search and the row it shows (after a
    // delete here, and after every save of an item elsewhere).
    void aggiorna();

    QLabel *Label1 = nullptr;           // "Articoli selezionati"
    QLineEdit *deslisw = nullptr;       // the list's heading
    QLineEdit *codw = nullptr;          // "Per Codice"
    QLineEdit *gruw = nullptr;          // "Ricerca per cod.art.Fornitore"
    QLineEdit *forw = nullptr;          // "Ricerca per Fornitore"
    QLineEdit *ricw = nullptr;          // "Ricerca alfabetica"
    QTableView *flex1 = nullptr;
    QPushButton *Command1 = nullptr;    // "Cambia"
    QPushButton *command2 = nullptr;    // "Nuovo"
    QPushButton *Command3 = nullptr;    // "Barcode"
    QPushButton *Command4 = nullptr;    // "Visualizza/Modifica"
    QPushButton *Command5 = nullptr;    // "Creazione Listini"
    QPushButton *Command6 = nullptr;    // "Elimina"
    QPushButton *Command7 = nullptr;    // "Gestione Listini"
    QPushButton *Command8 = nullptr;    // "Listini Fornitori": no action
    QPushButton *Command9 = nullptr;    // "Uscita"
    QPushButton *Command10 = nullptr;   // the shops' item changes

    // Command1: "Listino" and "Fuori Listino" in turn ("Tutti" goes to
    // "Listino"), the list built anew.
    void cambia();
    // command2: a new item card.
    void nuovo();
    // Command3: the barcodes of the current row's item.
    void barcode();
    // Command4 (and Enter on a row): the card of the current row's item.
    void visualizza();
    // Command5 and Command7: the item's price lists.
    void creazioneListini();
    void gestioneListini();
    // Command6: deletes the current row's item after the question.
    void elimina();

    // The item chosen last (its row as the list showed it), if any.
    const std::optional<data::Row> &scelta() const { return scelta_; }

protected:
    void rigaCliccata(const data::Row &riga) override;
    void rigaConfermata(const data::Row &riga) override;
    void primaDellaRicerca(int i) override;
    void modificheAltrui() override;
    void dopoLettura() override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    static DefinizioneElenco definizione(const art06 *w);
    void costruisciPulsanti();
    QVariantList condizione() const;
    // Builds the list as on opening: base selection, code order, marking
    // and heading.
    void ricostruisci();
    void mostraIntestazione();
    // The grid's current row becomes the chosen item; false when there is
    // no row and none was chosen before.
    bool scegliRigaAttuale();
    // The chosen item's values handed to the window about to open.
    void consegnaScelta() const;
    // Shows `nome` for the chosen item when it is part of the program.
    void apri(const QString &nome);
    bool listiniPronti();

    SelezioneArticoli selezione_;
    // The current item code the "Listino"/"Fuori Listino" selection starts
    // at, taken when the list is built.
    QString codiceIniziale_;
    std::optional<data::Row> scelta_;
    bool marcaSecondari_ = true;
    bool ricostruendo_ = false;
};

} // namespace vesk
