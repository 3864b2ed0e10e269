#pragma once
// The body every document selection dialog of either party shares: the
// document type with the last number of its series, the year (shown
// only), the ranges of dates and numbers, the party (a customer or a
// supplier: F3 opens its picker, Enter on a code shows its card) and the
// status options, as field rows a window puts in its own field table.
// It reads the boxes back as the selection a list is opened with,
// refusing what cannot be read.

#include "core/campi.h"
#include "data/database.h"
#include "documents/parte.h"
#include "documents/selezione.h"

#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vesk {

// A status option: its object name, its caption and the status it selects
// (empty: every status).
struct OpzioneStato {
    QString nome;
    QString testo;
    QString stato;
};

// What a dialog takes of the body: its status options, whether it shows
// the last number and the party, whether the year is typed, which types
// the combo offers and what the last number shows for a series with no
// row for the year, and whose documents it selects.
struct FormaSelezione {
    QList<OpzioneStato> stati = {};
    bool ultimoNumero = true;
    bool cliente = true;                        // the party's boxes
    bool annoScrivibile = false;
    QString posi = QString();                   // the types of this side only (empty: every type)
    QString senzaSerie = QStringLiteral("0");
    // The party: customers, or suppliers on the purchase side (their
    // boxes are then `codforw` and `desforw` in "Selezione Fornitore",
    // their picker `for04`).
    documents::Lato lato = documents::Lato::Vendita;
    // The document types the dialog keeps to (empty: every type the combo
    // offers): the combo offers only these, and a type outside them is
    // refused.
    QStringList tipi = {};
    // Whether the type combo is shown; without it the dialog keeps to the
    // type it was opened with.
    bool sceltaTipo = true;
    // Enter in the party's code goes, after showing its card, to this
    // button of the window (none: to the name box); with
    // `invioNomeComeCodice`, Enter in the name does the same as in the code.
    QPushButton *const *pulsanteDopoCodice = nullptr;
    bool invioNomeComeCodice = false;
};

// The party's boxes of a selection window: its code, its name and the
// boxes that only show its address (a box the window lacks stays null).
struct CaselleParte {
    documents::Lato lato = documents::Lato::Vendita;
    QLineEdit *codice = nullptr;
    QLineEdit *nome = nullptr;
    QLineEdit *indirizzo = nullptr;
    QLineEdit *cap = nullptr;
    QLineEdit *citta = nullptr;
    QLineEdit *provincia = nullptr;
};

// Enter in the code box: the party of the typed code fills the boxes; an
// unknown code, or none, changes nothing.
void mostraParte(const data::Database &db, const CaselleParte &caselle);
// F3 in the code or the name box: the party's picker for `finestra`, from
// the typed code or, from the name box, the typed name; its choice fills
// these boxes only.  Returns the picker (none when it did not open).
QWidget *apriParti(QWidget *finestra, const CaselleParte &caselle, bool daCodice);
// The party `parte` (a row of its archive) into the boxes.
void riempiParte(const CaselleParte &caselle, const data::Row &parte);
// Whether `finestra` is a selection dialog opened through
// ModuloSelezioneDocumenti: the document list it opens takes its place.
bool eDialogoSelezione(const QWidget *finestra);

class ModuloSelezioneDocumenti {
public:
    // The status options, in their order; the first is chosen at load.
    explicit ModuloSelezioneDocumenti(QList<OpzioneStato> stati);
    explicit ModuloSelezioneDocumenti(FormaSelezione forma);
    ModuloSelezioneDocumenti(const ModuloSelezioneDocumenti &) = delete;
    ModuloSelezioneDocumenti &operator=(const ModuloSelezioneDocumenti &) = delete;

    QComboBox *DBCombo1 = nullptr;      // "Tipo documento"
    QLineEdit *ultimow = nullptr;       // "Ultimo Numero "
    QLineEdit *Annow = nullptr;         // "Anno", frame "Selezione Numeri e Date"
    QLineEdit *data1w = nullptr;        // "Dalla Data"
    QLineEdit *data2w = nullptr;        // "Alla Data"
    QLineEdit *numer1w = nullptr;       // "Dal Numero"
    QLineEdit *numer2w = nullptr;       // "Al Numero"
    // The party's code and name: `codcliw` and `descliw` in frame
    // "Selezione Cliente", or `codforw` and `desforw` in "Selezione
    // Fornitore" on the purchase side.
    QLineEdit *codcliw = nullptr;
    QLineEdit *descliw = nullptr;
    QLineEdit *indirw = nullptr;
    QLineEdit *capw = nullptr;
    QLineEdit *localiw = nullptr;

    // The rows, to put in a window's field table: Enter goes from the
    // first date to the customer's code, and from the code (after showing
    // its customer) to the name.  The type combo takes no focus colour: it
    // turns light green once a type is picked, and stays so.
    QList<Campo> campi();
    // The status options' frame, made by campi(); the option of `nome`.
    QRadioButton *opzione(QStringView nome) const;
    // The combo the window's keys leave uncoloured (see OpzioniTasti).
    QList<QWidget *> coloriPropri() const;

    // The dialog's buttons "Gestione", "Nuovo" (with its hint) and
    // "Uscita", laid out under the boxes of `campi` (made by the window
    // from campi()); the tab order runs through the boxes, then `prima`,
    // then the buttons; the window's keys are installed with the combo's
    // own colours.  "Uscita" closes the window.
    struct Pulsanti {
        QPushButton *gestione = nullptr;
        QPushButton *nuovo = nullptr;
        QPushButton *uscita = nullptr;
    };
    Pulsanti disponiConPulsanti(QWidget *finestra, Campi &campi, const QString &suggerimentoNuovo,
                                const QList<QWidget *> &prima = {});

    // Fresh boxes, once the window's field table has filled the type
    // combo: the type `tipo` with the last number of its series for
    // `societa` and `anno`, the year, party "0", no dates nor numbers,
    // the first status.  A type outside the dialog's set is refused.
    Status carica(const data::Database &db, int societa, int anno, const QString &tipo);
    // A selection window's opening: the company's archive into `db`, the
    // window's field table filled, then fresh boxes for type `tipo` in the
    // working year (this year when none; the session keeps its own).
    // False after the message that says why it cannot open.
    bool apri(QWidget *finestra, Campi &campi, data::Database &db, const QString &tipo);
    // The type chosen and the last number of its series for the year: 0
    // when the series has no row for it.
    Status tipoScelto();

    // Enter in the code box: the party of the typed code fills the party's
    // boxes; an unknown code changes nothing.
    void mostraCliente();
    // F3 in the code or the name box: the party's picker, from the typed
    // code or, from the name box, the typed name; its choice fills these
    // boxes only.
    void apriClienti(QWidget *finestra, bool daCodice);

    // The selection the boxes give, or the refusal shown on its box (a
    // type outside the dialog's set on the type combo).
    std::optional<documents::SelezioneDocumenti> selezione(QWidget *finestra);
    // The year shown.
    int anno() const;
    // The type chosen in the combo, or the dialog's own when it has none
    // (empty when none is chosen).
    QString tipoCorrente() const;
    // The year the last number of a picked type is read for: the year at
    // load, then the one a button read last.
    void annoLetto(int anno) { annoSerie_ = anno; }

private:
    CaselleParte caselle() const;

    FormaSelezione forma_;
    std::vector<QRadioButton *> opzioni_;
    data::Database db_;
    int societa_ = 0;
    int annoSerie_ = 0;
    QString tipo_;      // the type, when the dialog shows no combo
};

} // namespace vesk
