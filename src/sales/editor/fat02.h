#pragma once
// fat02 - "Gestione Documenti ": the editor of one sales document of the
// current company (invoice, credit note or any other type kept in
// `fatte`/`fatmo`).  It opens on the document its opener names (a number
// with no header gives a new one of the type handed over) and decides
// itself whether the document is on file.  The header is saved on Enter in
// the date and on confirming the party and the site; a line is stored with
// the header, its stock and the totals when it is confirmed.  A blocked
// document is shown, its totals recomputed, never changed.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "data/decimal.h"
#include "documents/carta_parte.h"
#include "documents/editore_righe.h"
#include "documents/salvataggio.h"
#include "sales/editor/editor_fatture.h"
#include "sales/invoicing/contesto_fatture.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

namespace documents {
struct RicalcoloFattura;
}

using RegoleEditorFinestra = sales::editor::RegoleEditor;

class fat02 : public documents::EditoreRighe, public Caricabile, public ApertaCon<sales::invoicing::AperturaDocumento> {
    Q_OBJECT
    VESK_FINESTRA(fat02)
protected:
    // The party: a customer with its site and list, or a supplier.
    documents::CartaParte parte_{this, db_};

public:
    explicit fat02(QWidget *parent = nullptr);

    bool apri(const sales::invoicing::AperturaDocumento &apertura) override;
    bool carica() override;

    // Header
    QLineEdit *numerw = nullptr;        // "Numero"
    QLineEdit *dataw = nullptr;         // "Data"
    QLineEdit *&codcliw = parte_.codice;        // "Cliente"
    QLineEdit *&descliw = parte_.nome;          // "Ragione Sociale"
    QLineEdit *&codsedw = parte_.sede;          // "Sede "
    QLineEdit *&desedew = parte_.nomeSede;
    QLineEdit *&indisew = parte_.indirizzo;     // shown only
    QLineEdit *&codlisw = parte_.listino;       // "Listino"
    QLineEdit *&deslisw = parte_.nomeListino;   // shown only
    QLineEdit *tipdocw = nullptr;       // "Tipo documento", shown only
    QLineEdit *bolliw = nullptr;        // "Spese Bollo"
    QLineEdit *desutew = nullptr;       // "Società": shown by the older windows only
    // The line's kind, besides the line editor's boxes
    QLineEdit *Statow = nullptr;
    // The lines (the line editor's grid) and the totals
    GrigliaRighe *&Grid1 = DBGrid1;
    QLineEdit *quantiw = nullptr;
    QLineEdit *timpw = nullptr;
    QLineEdit *tivaw = nullptr;
    QLineEdit *totalew = nullptr;
    QLineEdit *totscw = nullptr;
    // Buttons
    QPushButton *Command1 = nullptr;    // "Ricalcola Totali"
    QPushButton *Command2 = nullptr;    // exit
    QPushButton *Command4 = nullptr;    // "Storno Fattura"
    QPushButton *Command5 = nullptr;    // cash registration
    QPushButton *Command6 = nullptr;    // delete the document
    QPushButton *Command9 = nullptr;    // transport data
    QPushButton *Command10 = nullptr;   // block and unblock
    QPushButton *cmd7 = nullptr;        // "Bloccata": a marker only

    // The document on screen (number 0 while a new one has none).
    const documents::ChiaveDocumento &chiave() const { return chiave_; }
    const QString &tipoDocumento() const { return tipo_.codice; }
    // True until the header has been saved once.
    bool nuova() const { return nuova_; }
    bool bloccata() const { return bloccata_; }
    // True when the party is a supplier (the type's `archi` "F").
    bool fornitore() const { return tipo_.fornitore; }

    // Saves the header; false when refused (the refusal was shown) or when
    // there is no party yet (the number is only proposed).
    bool creot();
    // The typed-number boxes of `colonne` read; false after the refusal
    // was shown on its box (letters, a number out of range).
    bool caselleLette(const QStringList &colonne);
    // Enter in the date, the party code and the site code.
    virtual void confermaData();
    virtual void confermaCliente();
    virtual void confermaSede();
    // Enter in "Listino": the typed list, when on file (a supplier's in the
    // supplier lists), is the one the next lines take; false after the
    // refusal, shown on the box.
    bool confermaListino();
    // Enter in the item code.  A supplier's document whose list is no
    // sales list takes the item at its cost: the net cost of its row in
    // the supplier list, else the card's last cost.
    void invioCodice() override;
    void note() override;
    void bloccaSblocca();
    void elimina();
    void storno();
    void trasporto();
    // The older windows' print button: the print window of invoices and
    // credit notes on this document (the transport data first, for a type
    // printed with them, in con02).
    void stampa();
    // The cash registration: waits for its rule, the button stays disabled.
    void registra();
    // The totals and the VAT summary from the stored lines.
    void caltot() override;
    // "Ricalcola Totali": the same, stored in the header.
    void ricalcolaTotali();
    // Enter in the credit note's grid (`calcola`): the current line's
    // total again from its quantity, price and discount, stored with the
    // header's totals; then the totals, and the lines read and laid out
    // again.
    void calcola(int riga);

protected:
    // The windows built over this editor's code: the credit-note editor
    // (fat04) and the older copy of this one (con02), which both keep their
    // document in the working year, offer the number handed over (or the
    // next of the series) to a new document, show the company in
    // `desutew` and hide the chosen line's buttons instead of disabling
    // them; and the editor of the documents of another pair of tables
    // (`Altre`), which behaves as this one on the tables `tabelle` names.
    enum class Variante { Documenti, NoteCredito, PrimaNota, Altre };
    // `tabelle`: the rules of the variant, whose kind of document gives
    // the line editor its layout and the grid its line table; its regole()
    // must name the same kind.
    fat02(QWidget *parent, Variante variante, const RegoleEditorFinestra &tabelle = {});
    // A new document takes its number from its type's series at its first
    // save: the number box is never typed.
    bool numeroDallaSerie() const { return regole().tipo.numerazione.fonte == documents::FonteNumero::Numeratore; }
    // The refusal of a party code not on file: a supplier is named so in
    // the editor of the other tables.
    const QString &parteInesistente() const;
    // The credit-note editor and the older copy.
    bool vecchia() const { return variante_ == Variante::NoteCredito || variante_ == Variante::PrimaNota; }
    // False, with the refusal shown, while the document is blocked.
    bool testataModificabile() const;
    // False, telling so, while the document is not on file.
    bool inArchivio() const;
    // The party and site loaded again after Enter in their boxes, the
    // focus on `prossima`; then the header saved, unless the party (or,
    // with `sede`, the site) is not on file or the document is blocked.
    void parteConfermata(QLineEdit *prossima, bool sede);
    // The question asked before the whole document is deleted.
    virtual bool confermaEliminazione();
    // F12 in the item code: the editor closes and the list it belongs to
    // comes back.
    virtual void chiudiVersoElenco();

    // Closed: back to the window that opened the editor.
    void chiuso() override;

    // The rules this editor's lines, deletions and header follow.
    virtual RegoleEditorFinestra regole() const;
    // The name the window is registered by (the next document opens in it).
    virtual QString nomeFinestra() const { return nome; }
    // Item lines again after a stored line.
    virtual void fineNote();
    // The header as the boxes give it.
    virtual std::optional<sales::editor::TestataFattura> testata();
    // A box the window has no use for goes out of sight with its label.
    void nascondi(QLineEdit *box);
    // The label beside `box`.
    void etichetta(QLineEdit *box, const QString &testo);
    // The caption of a total box's frame.
    static void titoloTotale(QLineEdit *box, const QString &titolo);
    // The line boxes of a note line (no price, VAT "0", unit "PZ"), the
    // description yellow and the note button showing `didascalia`.
    void preparaNota(const QString &didascalia);

    QList<Campo> campiDocumento();
    void costruisci();
    void costruisciRighe(QBoxLayout *v);
    // The cells of the credit note's grid typed in place.
    void celleNotaCredito(ImpostazioneGriglia &g);
    // The party of the document into the boxes: a customer with its site,
    // list and defaults, or a supplier.  A code not on file leaves the
    // name empty.
    virtual void caricaParte();
    // A new document's number proposed from its series; false after a
    // failure (shown).
    virtual bool proponiNumero();
    virtual void mostraRicalcolo(const documents::RicalcoloFattura &r);
    documents::ChiaveDocumento chiaveRighe() const override { return chiave_; }
    bool righeModificabili() override { return true; }
    std::optional<documents::RigaEditata> leggiRiga() override;
    std::optional<documents::RigaMemorizzata> scriviRiga(const documents::RigaEditata &riga) override;
    std::optional<documents::TotaliDocumento> eliminaRigaDocumento(int numero) override;
    void rigaSvuotata() override;
    void rigaMemorizzata() override;
    void rigaCaricata(const data::Row &r) override;
    void articoloPreso(const SceltaArticolo &a) override;
    // F4 in the item code: the new-item card.
    bool schedaRiga(QWidget *casella) override;
    QDate dataRighe() const override { return dataDocumento(); }
    // The number typed in `box` (its leading number, 0 when none).
    static qint64 numeroDi(const QLineEdit *box);
    Decimal bolli() const;
    QDate dataDocumento() const;
    // A window about the stored document (`bol02c`, `bol02a`).
    void apriSulDocumento(const QString &nome);
    // The totals computed and shown; stored too with `memorizza`.
    void totali(bool memorizza);

    const Variante variante_ = Variante::Documenti;
    // The boxes of the party, the site and the item take Enter as the
    // credit-note editor does.
    const bool notaCredito_ = false;
    // The line table the grid shows.
    const data::TableDecl righeTabella_;
    // The number the opener handed over (0: none).
    qint64 numeroRichiesto_ = 0;
    Campi campi_;
    documents::ChiaveDocumento chiave_;
    QString tipoRichiesto_;
    sales::editor::TipoEditor tipo_;
    bool nuova_ = true;
    bool bloccata_ = false;
    qint64 cliente_ = 0;        // the party loaded last
    int sede_ = 0;
    int agente_ = 0;
    int pagamento_ = 0;
    bool grigliaCliccata_ = false;
    int scontoCliente_ = 0;     // the customer's discount (the credit note's lines take it)
};

} // namespace vesk
