#pragma once
// The editor every purchase document stands on: the supplier order, the
// supplier's delivery note and the supplier invoice.  It shows the
// document's number and date, the supplier's boxes with their picker and
// card, the lines read-only (they change in the document's own line
// window) and the ordered and delivered quantities.  It lays the card, the
// grid and the buttons out, Tab going through the boxes, the grid and the
// buttons in the order they stand; it gives them the purchase editors'
// keys, reads the document again whenever another window commits a change
// to its tables, and takes the user back when it closes.  Each document
// declares its title, its boxes, its grid and its buttons, and keeps its
// own commands and line window.

#include "core/campi.h"
#include "core/griglia_righe.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "data/database.h"
#include "documents/carta_parte.h"
#include "documents/salvataggio.h"
#include "purchases/orders/apertura_editore_acquisto.h"
#include "purchases/orders/ordine_fornitore.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QCloseEvent;
class QLineEdit;
class QPushButton;

namespace vesk::purchases::orders {

// A button of an editor: the member it is kept in, its object name,
// caption and tooltip, and what a click does.  One with nothing to do is a
// marker that shows the document's state: Tab passes it by.
struct PulsanteEditore {
    QPushButton **pulsante;
    QStringView nome;
    QString testo;
    std::function<void()> clic = {};
    QString suggerimento = {};
};

// What one purchase editor shows, top to bottom.
struct DichiarazioneEditoreAcquisto {
    QString titolo = {};
    // The header's rows and the table their columns belong to.
    QList<Campo> campi = {};
    const data::TableDecl *testata = nullptr;
    // The markers and buttons over the grid, at the right.
    QList<PulsanteEditore> sopra = {};
    // The lines.
    ImpostazioneGriglia griglia = {};
    // The row under the grid: its buttons, the quantity frame with its
    // caption, the buttons after it, and the exit at the far right (its
    // caption; none: the closing image).
    QList<PulsanteEditore> sotto = {};
    QString titoloQuantita = {};
    QList<PulsanteEditore> dopoQuantita = {};
    QString uscita = {};
    // The buttons usable on a stored document only, each with the window
    // it opens (empty: none), which must be registered too.
    QList<std::pair<QPushButton **, QString>> conDocumento = {};
    // The tables whose committed changes read the document again.
    QStringList tabelle = {};
    // The grid's columns laid out again at each reading of the lines;
    // false: when the window loads only, a later reading widening them to
    // the texts it brings.
    bool colonneAdOgniLettura = true;
};

class EditoreAcquisto : public QWidget, public Caricabile {
    Q_OBJECT
protected:
    data::Database db_;
    // The supplier's boxes, picker and card.
    documents::CartaParte parte_{this, db_, documents::Lato::Acquisto};

public:
    // Header
    QLineEdit *numerw = nullptr;
    QLineEdit *dataw = nullptr;
    QLineEdit *&codforw = parte_.codice;        // "Fornitore"
    QLineEdit *&desforw = parte_.nome;
    QLineEdit *&indirw = parte_.indirizzo;      // "Indirizzo"
    QLineEdit *capw = nullptr;
    QLineEdit *&cittaw = parte_.citta;
    QLineEdit *pivaw = nullptr;
    // Lines and totals
    GrigliaRighe *flex1 = nullptr;
    QLineEdit *totcow = nullptr;        // "Ordinate"
    QLineEdit *qcow = nullptr;          // "Consegnate"
    // The buttons every purchase editor has: print, the lines, delete, exit.
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command2 = nullptr;

    const documents::ChiaveDocumento &chiave() const { return chiave_; }

    // The header save; false after a refusal (shown).
    virtual bool creot() = 0;
    // The supplier `fornitore_` into the boxes.
    void anagr();
    void chiaro();
    void vedo();
    virtual void caltot() = 0;
    // Enter in the supplier's code, and in its name: the supplier typed is
    // taken and the header saved.
    virtual bool confermaFornitore(bool daNome);
    // The line window on the grid's row `riga`.
    virtual void apriRiga(int riga) = 0;

protected:
    explicit EditoreAcquisto(QWidget *parent = nullptr);
    // Builds the window `d` declares.
    void costruisci(DichiarazioneEditoreAcquisto d);

    // Whether a stored document is shown: what the commands work on.
    virtual bool salvato() const { return !nuovo_; }
    // The stored header and its status read again; false after a failure
    // (shown).
    virtual bool leggiDocumento() = 0;
    // The stored header just read, `letta`, taken: false after a failure
    // of the reading (shown).  A document no longer on file once stored
    // stays shown (its next save says it is gone rather than make it
    // again).  Otherwise `nuovo_` follows the file and `mostra` shows the
    // header (none: a new document), told whether it is the first reading.
    bool prendiTestata(const Result<std::optional<data::Row>> &letta,
                       const std::function<bool(const data::Row *testata, bool primaVolta)> &mostra);
    // The buttons of a stored document enabled or not.
    void aggiornaPulsanti();
    // The editor's own state back to that of no document read.
    virtual void azzeraStato() {}
    // The supplier chosen in the picker, `scelta`, into the boxes.
    virtual void fornitoreScelto(const data::Row &scelta);
    // The supplier shown by anagr: its purchase list, none when it is not
    // on file.
    virtual void fornitoreMostrato(const std::optional<QString> &listino) { Q_UNUSED(listino); }
    // Where the user goes when the editor closes.
    virtual void tornaIndietro() = 0;

    // The rows every purchase editor has: the number, the date beside it,
    // the supplier's code and name, its street and town.
    Campo rigaNumero(QStringView etichetta);
    Campo rigaData(QStringView etichetta);
    QList<Campo> righeFornitore();
    Campo rigaIndirizzo();
    Campo rigaCitta();

    // The opener's request `richiesta_` worked out and the document it
    // names read: the key, type and series kept, the boxes emptied, then
    // the header read.  A document named that is no longer on file is
    // refused with `scomparso`, a new number another desktop has taken
    // with `inUso`.
    bool caricaDocumento(const QString &tipoPredefinito,
                         QString (*scomparso)(const documents::ChiaveDocumento &),
                         QString (*inUso)(const documents::ChiaveDocumento &));
    // The end of a load: the lines read, the focus on the supplier's code,
    // the window sized to its grid.
    bool mostraCaricato();
    // The stored header `t` into the boxes: every box the first time, the
    // supplier shown from its card; afterwards only the columns of
    // `rilette`, which other windows change.
    void mostraTestata(const data::Row &t, bool primaVolta, const QStringList &rilette);
    // The lines read again, then the totals.
    void leggiRighe();
    // Whether a supplier is chosen, before the line window opens (refused
    // with its message).
    bool fornitoreInserito();
    // The text of column `nome` of `r`, trailing blanks dropped; none
    // when the row has no such column or it is null.
    static QString campo(const data::Row &r, const QString &nome);
    // The grid's row `riga` of a stored document: its line number and
    // item; none for a row that is not there.
    std::optional<std::pair<int, QString>> rigaDellaGriglia(int riga) const;
    // The line window `finestra` on `argomento`, closed first when it shows
    // another line.
    template <class A>
    void apriFinestraRiga(const QString &finestra, const A &argomento)
    {
        registro().chiudi(finestra);
        registro().mostraCon(finestra, this, argomento);
    }
    // Deletes the stored document after the question (No first) and
    // closes the editor; a refusal of `elimina` is shown.
    void cancellaDocumento(const QString &domanda, const QString &titolo, Icona icona,
                           const std::function<Status()> &elimina);

    void closeEvent(QCloseEvent *ev) override;

    Campi campi_;
    RichiestaEditoreAcquisto richiesta_;    // what the opener handed
    documents::ChiaveDocumento chiave_;
    QString tipo_;                      // the document type
    QString serie_;                     // its numerator series
    bool nuovo_ = true;                 // true until the header is stored
    qint64 fornitore_ = 0;              // the supplier confirmed

private:
    bool colonneAdOgniLettura_ = true;
    QList<std::pair<QPushButton **, QString>> conDocumento_;
};

// The editor of a supplier order's header, the `testao` row that is first
// the order and then, its goods received, the supplier's delivery note:
// the supplier's reference and the delivery date saved on Enter, the
// supplier's VAT number and telephone beside its name, the delivery note
// and invoice the order became, and the list it goes back to.
class EditoreTestataOrdine : public EditoreAcquisto {
    Q_OBJECT
public:
    QLineEdit *riforw = nullptr;        // "Rif.ord.for."
    QLineEdit *datacow = nullptr;       // "Dt.di cons."
    QLineEdit *Text1 = nullptr;         // "Tel."
    QLineEdit *numbolw = nullptr;       // "Nr.Bolla "
    QLineEdit *datbolw = nullptr;       // "Del"
    QLineEdit *numfaw = nullptr;        // "Nr.Fatt."
    QLineEdit *datfaw = nullptr;        // "Del"

    // The supplier's price list, kept here (the session's stays as it is).
    const QString &listino() const { return listino_; }

protected:
    using EditoreAcquisto::EditoreAcquisto;

    // The columns of the header other windows change: the delivery note
    // and the invoice the order became.
    static inline const QStringList ColonneRilette = {QStringLiteral("numbol"), QStringLiteral("datbol"),
                                                      QStringLiteral("numfa"), QStringLiteral("datafa")};

    // The reference and the delivery date, each saved on Enter.
    QList<Campo> righeRiferimento();
    // The supplier's code and name with its VAT number and telephone,
    // then its street, postcode and town.
    QList<Campo> righeFornitoreOrdine();
    // The delivery note's number and date; the invoice's, beside the row
    // before.
    QList<Campo> righeBolla();
    QList<Campo> righeFattura();
    // The typed header saved as `t` (the editor's key, supplier,
    // reference and delivery date filled in); false after the refusal,
    // shown on the date or the supplier's box.
    bool salvaTestata(TestataOrdineFornitore t);
    // The header's boxes open to typing or not, and the delivery note and
    // invoice shown once there is one.
    void mostraStato(bool aperta);
    // The line window `finestra` on the grid's row `riga`.
    void apriRigaOrdine(int riga, const QString &finestra);
    // The list `elenco` brought forward, or opened on the documents of
    // status `stato`.
    void tornaAllElenco(const QString &elenco, const QString &stato);

    void azzeraStato() override { listino_.clear(); }
    void fornitoreMostrato(const std::optional<QString> &listino) override;

private:
    QString listino_;
};

} // namespace vesk::purchases::orders
