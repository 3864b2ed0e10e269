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
#include "documents/editore_cliente.h"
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

class fat02 : public documents::EditoreCliente, public Caricabile, public ApertaCon<sales::invoicing::AperturaDocumento> {
    Q_OBJECT
    VESK_FINESTRA(fat02)
public:
    explicit fat02(QWidget *parent = nullptr);

    bool apri(const sales::invoicing::AperturaDocumento &apertura) override;
    bool carica() override;

    // Header, besides the customer editor's boxes (the party is a customer
    // or a supplier; the name is "Ragione Sociale", the list's shown only;
    // no town, telephone or department)
    QLineEdit *&indisew = parte_.indirizzo;     // the site's address, shown only
    QLineEdit *tipdocw = nullptr;       // "Tipo documento", shown only
    QLineEdit *bolliw = nullptr;        // "Spese Bollo"
    QLineEdit *desutew = nullptr;       // "Società": hidden (the caption names it)
    // The line's kind, besides the line editor's boxes
    QLineEdit *Statow = nullptr;
    // The lines (the line editor's grid) and the totals, besides the
    // customer editor's quantity and "Omaggi" boxes
    GrigliaRighe *&Grid1 = DBGrid1;
    QLineEdit *timpw = nullptr;
    QLineEdit *tivaw = nullptr;
    QLineEdit *totalew = nullptr;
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
    // The cash registration: waits for its rule, the button stays disabled.
    void registra();
    // The totals and the VAT summary from the stored lines.
    void caltot() override;
    // "Ricalcola Totali": the same, stored in the header.
    void ricalcolaTotali();

protected:
    // The windows built over this editor's code (the credit-note editor,
    // the older copy of this one, the returns editor) hand their own line
    // editor's declaration, made from righeDocumento() with the rules
    // whose kind of document gives the layout and the grid's line table
    // (their regole() must name the same kind).  Such a window builds
    // itself: its constructor calls costruisci() first, so that its own
    // hooks below shape the boxes, the grid and the buttons.
    fat02(QWidget *parent, const documents::DichiarazioneRighe &righe);
    static documents::DichiarazioneRighe righeDocumento(const RegoleEditorFinestra &tabelle = {});
    // A new document takes its number from its type's series at its first
    // save: the number box is never typed.
    bool numeroDallaSerie() const { return regole().tipo.numerazione.fonte == documents::FonteNumero::Numeratore; }
    // The refusal of a party code not on file.
    virtual const QString &parteInesistente() const;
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
    // The reversal, transport data and blocking buttons wired.
    virtual void collegaPulsanti();
    // Once the document is on screen, before its lines are read: what a
    // window offers a new document; false after a failure (shown).
    virtual bool documentoMostrato() { return true; }
    // The proposal from the series leaves a number typed in the box.
    virtual bool numeroDigitatoResta() const { return false; }
    // The totals count the stamp duty of the box (else the header's).
    virtual bool bolliDallaCasella() const { return true; }
    // The discount a typed line is stored with.
    virtual QString scontoRiga() const;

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
    // The line boxes of a note line (no price, VAT "0", unit "PZ"), the
    // description yellow and the note button showing `didascalia`.
    void preparaNota(const QString &didascalia);

    virtual QList<Campo> campiDocumento();
    void costruisci();
    // The grid's columns, and its settings before it is made.
    virtual QList<documents::ColonnaRiga> colonneRighe() const;
    virtual void impostaGriglia(ImpostazioneGriglia &g);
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

    // The line table the grid shows.
    const data::TableDecl righeTabella_;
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
};

} // namespace vesk
