#pragma once
// The management and insertion windows of the small tables, as one
// pattern that each pair fills in with its own boxes, checks and texts.
//
// The management window lists the rows' descriptions in the lookup combo
// `DBCombo1`, whose text is also the description being edited.  Choosing a
// row makes it the window's own current row: Save (`Command4`) rewrites it
// and Delete (`Command3`) removes it, and both stay disabled until a row is
// chosen.  `Command1` closes the window and opens the insertion window,
// `Command6` closes it.
//
// The insertion window edits a record and never writes it: its Save hands
// the record to the management window, which adds it under the next free
// code in one transaction and refreshes its list.
//
// A member declares its boxes once, as a field table (core/campi.h): the
// table makes them, gives the tab order, and by default clears them, shows
// a stored row in them and lists them for the click colouring.

#include "core/campi.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "core/tabella_gestita.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

// A button's caption and tooltip; a button without caption is a picture
// button.
struct Pulsante {
    QString didascalia;
    QString suggerimento;
};

struct TestiGestione {
    QString titolo;                     // window caption, "Gestione Pagamenti"
    QString etichetta;                  // label of DBCombo1, "Pagamento"
    QString mancaDescrizione;           // Save with the combo's text empty
    QString domandaElimina;             // Yes/No question before a delete
    QString rifiutoElimina;             // a delete refused
    QString finestraInserimento;        // the insertion window's name, "pag01a"
    Pulsante nuovo;                     // Command1
    Pulsante elimina{QStringLiteral("Elimina"), {}};  // Command3
    Pulsante conferma;                  // Command4
    Pulsante uscita;                    // Command6
    bool chiudiDopoEliminazione = false;
};

// What the two windows of a table share: the grid the member's boxes go
// in, the field table that declares them, the refusal look, and the click
// colouring (a click on a box turns that box alone yellow; Tab colours
// nothing and Enter does not move).
class FinestraTabella : public QWidget, public Caricabile {
    Q_OBJECT
public:
    ~FinestraTabella() override;

    // Every box of the window back to its normal colour.
    void chiaro();

protected:
    FinestraTabella(DefinizioneTabella definizione, QWidget *parent);

    const DefinizioneTabella &definizione() const { return def_; }
    // Where the member lays out its boxes.
    QGridLayout *griglia() const { return griglia_; }
    // Appends a row with a label and a box across the grid.
    void aggiungiCampo(const QString &etichetta, QWidget *casella);

    // The member's boxes as a field table: made in the table's order, text
    // widths from `dichiarazione`, Tab going through them in that order.
    void creaCampi(QList<Campo> tabella, const data::TableDecl &dichiarazione);
    // Each box of the field table on a row of its own, beside its label.
    void disponiCampi();
    const Campi &campi() const { return campi_; }

    // The member's input boxes: by default those of its field table.
    virtual QList<QWidget *> caselle() const { return campi_.caselle(); }
    // The box Tab reaches before the member's boxes (none by default).
    virtual QWidget *casellaIniziale() const { return nullptr; }
    // The boxes a click colours: the member's boxes by default.
    virtual QList<QWidget *> osservate() const { return caselle(); }

    // A refused check: the message, every box normal, then the failing box
    // yellow with the focus.  With no box, `conChiaro` false keeps the
    // boxes' colours and the focus where they are.
    void rifiuta(const QString &testo, QWidget *casella, Icona icona = Icona::Errore, bool conChiaro = true);
    // The values a reading gives, or its refusal shown and nothing.
    std::optional<RecordTabella> accetta(const Lettura &lettura);

    // The keys and the click colouring on the window's boxes (once).
    void installaTastiTabella();
    // Closes the window; one the registry opened is closed through it, so
    // that showing it again makes a new one at once.
    void chiudiFinestra();

    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    DefinizioneTabella def_;
    QGridLayout *griglia_ = nullptr;
    Campi campi_;
    bool tastiInstallati_ = false;
};

class GestioneTabella : public FinestraTabella {
    Q_OBJECT
public:
    ~GestioneTabella() override;

    QLabel *etichettaCombo = nullptr;
    QComboBox *DBCombo1 = nullptr;
    QPushButton *Command1 = nullptr;    // new
    QPushButton *Command3 = nullptr;    // delete
    QPushButton *Command4 = nullptr;    // save
    QPushButton *Command6 = nullptr;    // exit

    // Opens the table and fills the combo; false (after a message) when the
    // company database cannot be read.
    bool carica() override;

    // The window's current row: the code of the row chosen in the combo.
    std::optional<qint64> codiceScelto() const { return scelto_; }
    // The rows the combo lists, in its order.
    const QList<VoceTabella> &voci() const { return voci_; }

    // Chooses the row at `indice` of the combo, as a click on it does.
    void scegli(int indice);
    // Command4, Command3, Command1, Command6.
    void conferma();
    void elimina();
    void nuovo();
    void uscita();

    // Adds the record an insertion window hands over (description
    // included) under the next free code, in one transaction, and
    // refreshes the list.  Returns the new code.
    Result<qint64> inserisci(const RecordTabella &record);

protected:
    GestioneTabella(DefinizioneTabella definizione, TestiGestione testi, QWidget *parent = nullptr);

    const ArchivioTabella *archivio() const { return archivio_ ? &*archivio_ : nullptr; }

    QWidget *casellaIniziale() const override;
    QList<QWidget *> osservate() const override;
    // Empties the member's boxes (the combo's text is not one of them).
    virtual void azzera() { campi().azzera(); }
    // Fills the boxes from the stored row just chosen.
    virtual void mostraRiga(const data::Row &riga) { campi().carica(riga); }
    // Runs the member's checks in order and returns the columns to write
    // besides the description; a failed check calls rifiuta() and gives
    // no record.
    virtual std::optional<RecordTabella> leggiCaselle() { return RecordTabella{}; }
    // After a save or an insertion the window starts over as it opened:
    // the member puts back whatever state of its own it keeps.
    virtual void comeAperta() {}

    // The combo with no text, no row chosen, Save and Delete disabled.
    void dimentica();
    // Reads the rows again into the combo.
    bool riempi();

private:
    void abilita();

    TestiGestione testi_;
    std::optional<ArchivioTabella> archivio_;
    QList<VoceTabella> voci_;
    std::optional<qint64> scelto_;
};

struct TestiInserimento {
    QString titolo;                     // "Inserimento  Pagamenti"
    QString finestraGestione;           // "pag01"
    QString mancaDescrizione;           // Save with the description empty
    Pulsante conferma;                  // Command4
    Pulsante uscita;                    // Command6
    // After a refused check the management window opens beside this one.
    bool gestioneDopoRifiuto = true;
    // Command6 opens the management window.
    bool gestioneAllUscita = true;
};

class InserimentoTabella : public FinestraTabella {
    Q_OBJECT
public:
    ~InserimentoTabella() override;

    QPushButton *Command4 = nullptr;    // save
    QPushButton *Command6 = nullptr;    // exit

    // Proposes the next code and puts the member's defaults in the boxes.
    bool carica() override;
    // The code proposed when the window loaded; the row gets the code that
    // is free when it is saved.
    qint64 codiceProposto() const { return proposto_; }

    void conferma();
    void uscita();

protected:
    InserimentoTabella(DefinizioneTabella definizione, TestiInserimento testi, QWidget *parent = nullptr);

    // The description box (despaw, descaw, desclw): by default the box of
    // the field table bound to the description column.
    virtual QLineEdit *casellaDescrizione() const;
    // The member's defaults, once the code is proposed.
    virtual void predefiniti() {}
    virtual std::optional<RecordTabella> leggiCaselle() { return RecordTabella{}; }
    // The row was added under `codice`.
    virtual void aggiunto(qint64 codice) { Q_UNUSED(codice); }

private:
    TestiInserimento testi_;
    qint64 proposto_ = 0;
};

} // namespace vesk
