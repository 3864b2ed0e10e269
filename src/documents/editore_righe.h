#pragma once
// The one line editor under every document editor, of either party: the
// line-entry strip (barcode, item code, description, quantity, price,
// discount, VAT code, unit, line number, and each document's own rows),
// the read-only line grid, the totals row, and what every editor does with
// them: the item fetched when its code or barcode is entered, a line of
// the grid chosen into the boxes, the line stored, cleared, abandoned or
// deleted, the note mode, the item picker (F3) and card (F4), the totals
// read again after each change, and the save's warnings shown; the grid
// declared by its shown columns, the totals row and VAT summary by their
// boxes, the checks every document makes of a typed line, the fields every
// line writes, and a save's refusals shown on their boxes.  A document
// editor derives from it, declares its header card and buttons, lays the
// strip's rows out in its own order, and supplies its own rules: what it
// checks beyond the common checks, how a line is written and deleted, how
// its totals show.

#include "core/campi.h"
#include "data/database.h"
#include "data/decimal.h"
#include "documents/dichiarazione.h"
#include "documents/disposizione.h"
#include "documents/salvataggio.h"
#include "documents/totali.h"
#include "pricelists/prezzo_riga.h"

#include <QColor>
#include <QStyle>
#include <QWidget>

#include <array>
#include <optional>
#include <type_traits>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace vesk {

class GrigliaRighe;
struct ImpostazioneGriglia;
struct SceltaArticolo;

namespace documents {

class CartaParte;
struct RiepilogoIva;
struct DichiarazioneEditore;
struct ComandoEditore;

// What sets one document's line editor apart: the kind of document whose
// lines it shows, and the window's own options in plain fields.
struct DichiarazioneRighe {
    // The kind (documents/dichiarazione.h), as the folder declaring it
    // declared it: its layout reads the document's lines and totals.
    DichiarazioneDocumento tipo;
    // The object name of the line grid.
    QString nomeGriglia = QStringLiteral("DBGrid1");
    // The frame the strip's rows stand in: object name and title.
    QString cornice = QStringLiteral("riga");
    QString titoloCornice = QStringLiteral("Riga");
    // The note button's caption while the next line is a note line.
    QString didascaliaNota = QStringLiteral("Art.");
    // Without a chosen line "delete line" and "abandon" go out of sight
    // (true) or are only disabled (false).
    bool nascondiPulsantiRiga = false;
    // The item picker's choice fills the discount box too.
    bool scontoDallaScelta = false;
    // A chosen line shows 0 in its empty quantity, price and discount.
    bool zeriNellaRigaScelta = false;
    // A cleared line shows 0 in its empty price and discount.
    bool zeriNellaRigaVuota = false;
    // Enter in the item code looks the item up by its code only, from the
    // document's list; an item not on file or not in the list is told with
    // `nonInListino` (empty: looked up by barcode or code, an item not on
    // file refused on its box, one not in the list warned).
    QString nonInListino;
    // A chosen line keeps its item: another code is refused until the line
    // is deleted.
    bool articoloFisso = false;
    // More lines than these open the grid on its last one.
    int righeVisibili = 13;
};

// The line editor of the kind declared as `nome`, with the common
// options; a kind nobody declared has no layout and shows no lines.
DichiarazioneRighe righeDelTipo(const QString &nome);

// A column the line grid shows: its field, its heading (empty: the
// declaration's) and its width in twips (0: fitted to its contents).
struct ColonnaRiga {
    QString campo;
    QString titolo = {};
    int larghezza = 0;
};
// A column from plain words: the field, its heading in UTF-8 (empty: the
// declaration's), its width in twips (0: fitted).
ColonnaRiga colonna(const char *campo, const char *titolo = "", int larghezza = 0);

// A box of the totals row: the member it sets, its object name and the
// caption of its frame.  Boxes given the same `pila` (from 1) stand one
// above the other in one place of the row; 0 stands alone.
struct CasellaTotale {
    QLineEdit **casella;
    QStringView nome;
    QString titolo;
    int pila = 0;
};

// How the shared check reads a typed line: the header boxes it looks at
// and what sets one document's checks apart.
struct ControlliRiga {
    // The party's code box (none: not checked) and the date box.
    QLineEdit *parte = nullptr;
    QLineEdit *data = nullptr;
    // The strip's numbers and the party's code read through the editor's
    // own box declarations, with their words and limits, the three numbers
    // at once before the zero price; none: each line box in turn, a zero
    // price refused as soon as the price is read.
    const Campi *caselle = nullptr;
    // Empty VAT code and discount take 0 as an empty price does.
    bool vuotiComeZero = false;
    // A note line's empty quantity reads 0 instead of being refused.
    bool notaSenzaQuantita = false;
    // The refusal of a line typed before the document has its number,
    // shown on the date box; empty: the first line numbers the document.
    QString senzaNumero = {};
    // An item line's item looked up again by its barcode or code, its
    // data shown and kept with the line, one not on file refused; false:
    // the document's save completes the item.
    bool articoloRiletto = false;
    // The document's own checks, after the item's and before the
    // numbers; false after its refusal (shown).
    std::function<bool()> propri = {};
    // The price's word in its refusal ("Costo" for a cost).
    QString nomePrezzo = QStringLiteral("Prezzo");
    // A zero price is taken on an item line too.
    bool prezzoZero = false;
    // The date checked before the numbers are read.
    bool dataPrima = false;
    // A point typed in the numbers turned into the decimal comma before
    // they are read; false: read as typed.
    bool virgolaDecimale = true;
};

// A line the editor is about to write, read from the boxes.
struct RigaEditata {
    int numero = 0;                 // 0: a new line; else the chosen line
    bool articolo = true;           // "AR" item line, else "NO" note line
    Decimal quantita;
    Decimal prezzo;
    Decimal sconto;
    // The item looked up for an item line, when its code or barcode named one.
    std::optional<pricelists::PrezzoArticolo> voce;
};

// What a written line gives back: the document's totals with it in, and
// the save's warnings (stock that did not move).
struct RigaMemorizzata {
    std::optional<TotaliDocumento> totali;  // none: the editor reads them again
    QStringList avvisi;
    int numero = 0;                         // the line written; 0: not known, the grid is read again whole
};

class EditoreRighe : public QWidget {
    Q_OBJECT
public:
    // The line being entered
    QLineEdit *eanw = nullptr;
    QLineEdit *codarw = nullptr;
    QLineEdit *descrw = nullptr;
    QLineEdit *quanw = nullptr;
    QLineEdit *prezzow = nullptr;
    QLineEdit *scow = nullptr;          // none in an editor without discounts
    QLineEdit *ivaw = nullptr;
    QLineEdit *umw = nullptr;
    QLineEdit *bnsw = nullptr;          // the chosen line's number, shown only
    // The document's lines
    GrigliaRighe *DBGrid1 = nullptr;
    // The line's buttons: delete the chosen line, abandon it, note mode.
    QPushButton *Command3 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command8 = nullptr;
    // The VAT summary's five rows, in an editor that shows one: taxable,
    // tax, code, description.
    QLineEdit *impo1w = nullptr, *impo2w = nullptr, *impo3w = nullptr, *impo4w = nullptr, *impo5w = nullptr;
    QLineEdit *imps1w = nullptr, *imps2w = nullptr, *imps3w = nullptr, *imps4w = nullptr, *imps5w = nullptr;
    QLineEdit *iva1w = nullptr, *iva2w = nullptr, *iva3w = nullptr, *iva4w = nullptr, *iva5w = nullptr;
    QLineEdit *divaw1 = nullptr, *divaw2 = nullptr, *divaw3 = nullptr, *divaw4 = nullptr, *divaw5 = nullptr;

    // The line the next store rewrites (0: a new line).
    int rigaScelta() const { return rigaScelta_; }
    // "NO" while the next line is a note line, else "AR".
    const QString &tipoMovimento() const { return tipoMovimento_; }

    // Enter in the item code: the item's data from the document's list.
    virtual void invioCodice();
    // Stores the line of the boxes (a new one, or the line chosen in the
    // grid); false when refused (the refusal was shown).
    bool salvaRiga();
    // A line of the grid chosen: its values into the line boxes.
    void scegliRiga(int riga);
    // Deletes the chosen line (nothing stored without one) and clears the boxes.
    void cancellaRiga();
    // Lets the line in the boxes go: the next store writes a new line.
    void annullaRiga();
    // Switches between item lines and note lines.
    virtual void note();
    // The document's totals into the totals row.
    virtual void caltot();

protected:
    EditoreRighe(DichiarazioneRighe dichiarazione, QWidget *parent = nullptr);

    // The strip's rows, each with what Enter and F3 do in it; the editor
    // lists them in its own order, with its own rows between.
    Campo rigaCodice(QStringView etichetta, int larghezza);
    Campo rigaEan(QStringView etichetta, int larghezza);
    Campo rigaDescrizione(QStringView etichetta, int larghezza);
    Campo rigaQuantita(QStringView etichetta, int larghezza);
    // Enter in the price goes on to the discount (`salva` false) or stores
    // the line.
    Campo rigaPrezzo(QStringView etichetta, int larghezza, bool salva);
    Campo rigaSconto(QStringView etichetta, int larghezza);
    Campo rigaIva(QStringView etichetta, int larghezza, QStringView nome = u"ivaw");
    Campo rigaUnita(QStringView etichetta, int larghezza);
    Campo rigaNumero(QStringView etichetta, int larghezza);
    // A row of the editor's own in the strip's frame; Enter in it stores
    // the line.
    Campo rigaPropria(Campo campo);
    // What Enter does in a box that stores the line.
    std::function<bool()> invioSalva();

    // The three line buttons, made with the captions given.
    void creaPulsantiRiga(const QString &cancella, const QString &annulla);
    // The grid of the document's lines on `tabella`, the line table of
    // the layout: the lines of the shown document by the layout's key, in
    // line order; `colonne` shown, the line fields the boxes read and
    // `proprie` carried hidden; every cell read-only, a click choosing the
    // whole line.  The editor may change it before creaGriglia.
    ImpostazioneGriglia grigliaRighe(data::TableDecl tabella, const QList<ColonnaRiga> &colonne,
                                     const QStringList &proprie = {}) const;
    // The cells of `campi` typed in the grid `g`, each written at once by
    // `scrivi` with the line as stored (its number, kind, quantity, price
    // and discount) and the typed fields; Enter after a cell reads the
    // totals again.
    using ScritturaCelle = std::function<Status(const data::Database &, const RigaEditata &, const data::Values &)>;
    void celleDigitate(ImpostazioneGriglia &g, const QStringList &campi, ScritturaCelle scrivi);
    // The grid on `impostazione`, added to `v`, and the totals row under it.
    void creaGriglia(ImpostazioneGriglia impostazione, QBoxLayout *v);
    // A total box of the totals row.
    QLineEdit *totale(QStringView nome, const QString &titolo);
    // The totals row's boxes, in their order.
    void creaTotali(const QList<CasellaTotale> &caselle);
    // The VAT summary at the head of the totals row: five rows of
    // taxable, tax, VAT code and description under their titles.
    void creaRiepilogoIva();
    // `s` into the VAT summary, from blank rows: the first three sales
    // slots in their rows, then the gift slots in the rows still free.
    void mostraRiepilogoIva(const RiepilogoIva &s);
    // F4 in a line box: the item card; false for a box that is not the
    // line's.
    virtual bool schedaRiga(QWidget *casella);
    // Reads the lines of the document again, then its totals.
    void leggiRighe();
    // Every line box empty, ready for the next line.
    void svuotaRiga();
    // The strip empty for an item line and the note button as at the start.
    void righeDaCapo();
    // The hints of the boxes F3 opens a picker from: the item code, the
    // description and the VAT code.
    void suggerimentiRiga();
    // The grid on its last line when it holds more than it shows, else on
    // its first.
    void vaiAllaFine();

    // The editor `d` declares (documents/editore_dichiarato.h), on the
    // header card `campi`: its title, card, buttons, grid, totals and keys.
    // Returns the window's layout.
    QVBoxLayout *costruisciEditore(Campi &campi, DichiarazioneEditore d);
    // A button of the editor's own as `c` declares it.
    QPushButton *comando(const ComandoEditore &c);
    // The list window `elenco` shown, when the program has it: where the
    // user goes back to from the editor.
    void mostraElenco(const QString &elenco);
    // A row of the editor's buttons under `v`, in their order, `uscita` at
    // its right end.
    QHBoxLayout *filaPulsanti(QBoxLayout *v, const QList<QPushButton *> &pulsanti, QPushButton *uscita = nullptr);
    // The button that closes the editor.
    QPushButton *pulsanteUscita(QStringView nome, const QString &testo);
    // A button of the editor's own, with the caption `testo` or the
    // picture `figura`, the hint `suggerimento`, tinted `colore` when
    // valid: `clic` runs when it is pressed.
    QPushButton *comando(QStringView nome, const QString &testo, const QString &suggerimento,
                         std::function<void()> clic, const QColor &colore = {});
    QPushButton *comando(QStringView nome, QStyle::StandardPixmap figura, const QString &suggerimento,
                         std::function<void()> clic, const QColor &colore = {});
    // The editor's keys on the fields of `campi`: Tab in the fields' order,
    // Enter goes on, F4 the party's card from the code or name box of
    // `parte` (none: no party) and the item's card from the code, F12 `f12`.
    void tastiEditore(Campi &campi, CartaParte *parte, std::function<void()> f12);
    // A saved item card gives the line its description again, as the
    // editor's list has it at the document's date.
    void seguiSchedaArticolo();
    // The document as opened: the company's name in `societa`, its number
    // in `numero` (typed only while `nuovo`), the lines' date in `data`,
    // and the strip empty for an item line.
    void testataAperta(QLineEdit *societa, QLineEdit *numero, QLineEdit *data, bool nuovo);
    // After a save: the document's number shown and fixed, its date the
    // date the lines are priced at.
    void documentoSalvato(QLineEdit *numero, QLineEdit *data);
    // The editor opened: the focus on `fuoco`, the window wide enough for
    // every column of the grid.
    void aperto(QWidget *fuoco);
    // The boxes of `colonne` read through `campi`; a refusal is shown on
    // its box.
    Lettura leggiCaselle(const Campi &campi, const QStringList &colonne);
    // A refusal of the header's save: a wrong date on the date box `data`,
    // any other as a message.
    void rifiutoTestata(const QString &testo, QLineEdit *data);
    // Closed by the user (not with the whole program): the window that
    // comes back after the editor.
    virtual void chiuso() {}
    void closeEvent(QCloseEvent *ev) override;

    // The document whose lines are shown (number 0: none yet).
    virtual ChiaveDocumento chiaveRighe() const = 0;
    // Whether the document's lines may change now; shows the refusal when not.
    virtual bool righeModificabili() = 0;
    // The same, telling nothing (a line chosen, a picker asked for).
    virtual bool righeModificabiliOra() const { return true; }
    // The line of the boxes checked by the document's rules; none after a
    // refusal (shown).
    virtual std::optional<RigaEditata> leggiRiga() = 0;
    // Writes the line through the document's save; none after a refusal
    // (shown).
    virtual std::optional<RigaMemorizzata> scriviRiga(const RigaEditata &riga) = 0;
    // Deletes the stored line `numero`; none after a refusal (shown).
    virtual std::optional<TotaliDocumento> eliminaRigaDocumento(int numero) = 0;
    // Shows `t` in the totals row (an editor with a totals step of its own
    // replaces caltot instead).
    virtual void mostraTotali(const TotaliDocumento &) {}
    // After the line boxes were cleared, and after a stored line was loaded.
    virtual void rigaSvuotata() {}
    virtual void rigaCaricata(const data::Row &) {}
    // After a line was stored and the boxes cleared.
    virtual void rigaMemorizzata() {}
    // After the note mode changed (the boxes were prepared).
    virtual void modoCambiato() {}
    // After the item picker's choice filled the boxes.
    virtual void articoloPreso(const SceltaArticolo &) {}
    // The date the lines are priced at.
    virtual QDate dataRighe() const { return data_; }
    // The item of the boxes looked up from the document's list at its
    // date; its data shown, its warnings given.
    void mostraArticolo(const pricelists::PrezzoArticolo &p);
    // The item's row of a list into the strip: description, price, VAT
    // code, unit, and its first barcode when it has one.
    void rigaDelListino(const pricelists::PrezzoArticolo &p);
    void avvisiArticolo(const pricelists::PrezzoArticolo &p);
    // A field of a line of the grid, blanks trimmed ("" when null or not
    // read).
    static QString testoRiga(const data::Row &r, const QString &campo);
    // Whether the code box names another item than the chosen line's.
    bool codiceCambiato() const;
    // The VAT code of a priced line is on file; false after the refusal.
    bool ivaInArchivio(const Decimal &prezzo);
    // The line of the boxes read and checked as every document checks it:
    // the quantity, the price (not zero on an item line) and the discount
    // numbers, the party given, the date valid, the VAT code on file;
    // none after the refusal, shown on its box.
    std::optional<RigaEditata> controllaRiga(const ControlliRiga &controlli);
    // A refusal of the document's line save shown on the box it concerns:
    // the strip's numbers and VAT code, the party and date of `caselle`,
    // the editor's `proprie`; any other as a message.
    void rifiutoRiga(const QString &testo, const ControlliRiga &caselle,
                     const QList<std::pair<QString, QWidget *>> &proprie = {});
    // The line's fields every document writes from the boxes: item,
    // description, VAT code (a note line's empty one 0), unit; an item
    // line's barcode and the active sales clerk (and the costs, colour and
    // size of its item when it was looked up again), a note line's costs
    // its price.
    data::Values campiRiga(const RigaEditata &riga) const;
    // The outcome of a stored line's deletion: the document's totals when
    // the deletion gives them, none after its failure (shown).
    template <typename T>
    std::optional<TotaliDocumento> rigaEliminata(const Result<T> &esito)
    {
        if (!esito) {
            rifiutoEliminazione(esito.error());
            return std::nullopt;
        }
        if constexpr (std::is_same_v<T, TotaliDocumento>)
            return *esito;
        else
            return TotaliDocumento();
    }
    void rifiutoEliminazione(const QString &testo);
    // The item the strip was last filled with (by its lookup, the item
    // picker or a chosen line): its code, and the boxes it filled that the
    // user has not typed into since.  An empty code: none.
    struct ArticoloMostrato {
        QString codice;
        QList<QLineEdit *> caselle;
    };
    // Remembers the strip as filled for `codice` in `caselle`.
    void ricordaArticolo(const QString &codice, std::initializer_list<QLineEdit *> caselle);
    // Takes out of the strip what it shows of an item the code box no
    // longer names: the boxes the item filled and the user has not typed
    // into, or, the strip not filled by a lookup here, a barcode of
    // another item than the code's.
    void lasciaAltroArticolo();

    // The line buttons offered or withdrawn with a chosen line.
    void pulsantiRiga(bool attivi);
    // F3 in the item code: the item picker, its choice into the strip.
    virtual void apriArticoli();

    const DichiarazioneRighe dichiarazione_;
    data::Database db_;
    QString listino_;                   // the list the lines are priced from
    QDate data_;                        // the date they are priced at
    int rigaScelta_ = 0;
    QString tipoMovimento_;
    QString articoloScelto_;            // the chosen line's item code as loaded
    ArticoloMostrato mostrato_;
    QList<QLineEdit *> seguite_;        // the boxes whose typing takes them out of mostrato_
    QHBoxLayout *totali_ = nullptr;
    // The VAT summary, and its column titles: taxable, tax, code,
    // description.
    QWidget *riepilogo_ = nullptr;
    std::array<QLabel *, 4> titoliRiepilogo_{};
};

} // namespace documents
} // namespace vesk
