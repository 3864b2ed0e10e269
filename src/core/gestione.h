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

class GestioneTabella : public QWidget, public Caricabile {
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

    // Resets the colour of the combo and of every box of the member.
    void chiaro();

protected:
    GestioneTabella(DefinizioneTabella definizione, TestiGestione testi, QWidget *parent = nullptr);

    // Where the member lays out its boxes, under the combo.
    QGridLayout *campi() const { return campi_; }
    // Appends a row with a label and a box to campi().
    void aggiungiCampo(const QString &etichetta, QWidget *casella);

    const DefinizioneTabella &definizione() const { return def_; }
    const ArchivioTabella *archivio() const { return archivio_ ? &*archivio_ : nullptr; }

    // The member's input boxes, besides the combo, for chiaro and the
    // click colouring.
    virtual QList<QWidget *> caselle() const { return {}; }
    // Empties the member's boxes (the combo's text is not one of them).
    virtual void azzera() {}
    // Fills the boxes from the stored row just chosen.
    virtual void mostraRiga(const data::Row &riga) { Q_UNUSED(riga); }
    // Runs the member's checks in order and returns the columns to write
    // besides the description; a failed check calls rifiuta() and gives
    // no record.
    virtual std::optional<RecordTabella> leggiCaselle() { return RecordTabella{}; }
    // After a save or an insertion the window starts over as it opened:
    // the member puts back whatever state of its own it keeps.
    virtual void comeAperta() {}

    // A refused check: the message, chiaro, and the failing box yellow
    // (no box: no colour).
    void rifiuta(const QString &testo, QWidget *casella, Icona icona = Icona::Errore, bool conChiaro = true);

    // The combo with no text, no row chosen, Save and Delete disabled.
    void dimentica();
    // Reads the rows again into the combo.
    bool riempi();

    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void abilita();
    void chiudiFinestra();

    DefinizioneTabella def_;
    TestiGestione testi_;
    std::optional<ArchivioTabella> archivio_;
    QList<VoceTabella> voci_;
    std::optional<qint64> scelto_;
    QGridLayout *campi_ = nullptr;
    bool tastiInstallati_ = false;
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

class InserimentoTabella : public QWidget, public Caricabile {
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

    void chiaro();

protected:
    InserimentoTabella(DefinizioneTabella definizione, TestiInserimento testi, QWidget *parent = nullptr);

    QGridLayout *campi() const { return campi_; }
    void aggiungiCampo(const QString &etichetta, QWidget *casella);
    const DefinizioneTabella &definizione() const { return def_; }

    // The description box (despaw, descaw, desclw).
    virtual QLineEdit *casellaDescrizione() const = 0;
    // Every input box, the description box included.
    virtual QList<QWidget *> caselle() const = 0;
    // The member's defaults, once the code is proposed.
    virtual void predefiniti() {}
    virtual std::optional<RecordTabella> leggiCaselle() { return RecordTabella{}; }
    // The row was added under `codice`.
    virtual void aggiunto(qint64 codice) { Q_UNUSED(codice); }

    void rifiuta(const QString &testo, QWidget *casella, Icona icona = Icona::Errore, bool conChiaro = true);

    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void apriGestione();
    void chiudiFinestra();

    DefinizioneTabella def_;
    TestiInserimento testi_;
    qint64 proposto_ = 0;
    QGridLayout *campi_ = nullptr;
    bool tastiInstallati_ = false;
};

} // namespace vesk
