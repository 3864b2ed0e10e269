#pragma once
// The selection of the documents a list shows, as a selection dialog hands
// it over: year, dates, numbers, status and party (a customer or a
// supplier, by code, or by name when no code is given), turned into one
// condition with bound values over a document header table of either
// side.  Also the last number of a document
// type's series, which the dialogs show, and the reading of the bounds
// typed in a selection dialog.

#include "data/database.h"
#include "documents/disposizione.h"

#include <QDate>
#include <optional>

namespace vesk::documents {

struct SelezioneDocumenti {
    int societa = 0;
    int anno = 0;
    QString tipo;               // the document type chosen (empty: every type)
    QDate dal, al;              // none: no bound
    int numeroDal = 0;          // 0: no bound
    int numeroAl = 0;
    // The party: a customer, or a supplier when `lato` is the purchase side.
    Lato lato = Lato::Vendita;
    qint64 cliente = 0;         // 0: any party
    QString nomeCliente;        // with no code: the party's name, when it does not start with a blank
    QString stato;              // "B", "F", ... ; empty: every status
    friend bool operator==(const SelezioneDocumenti &, const SelezioneDocumenti &) = default;
};

// The condition over the header table of `d`: company and year always,
// then each bound that is set; the status in the layout's status field.
// The type is compared only when `conTipo` (the delivery-note list shows
// every type of its table).  A party of the other side, or a status for
// a layout without one, selects nothing: controllaSelezione says why.
data::CondizioneSql condizioneSelezione(const SelezioneDocumenti &s, const Disposizione &d,
                                        bool conTipo = false);

// The last number of the series of document type `tipo` for the company
// and year: 0 when the type, its series or the year's row is missing.
Result<qint64> ultimoNumeroTipo(const data::Database &db, int societa, int anno, const QString &tipo);
// The same, with no value when the type, its series or the year's row is
// missing (a dialog may show that apart from a series still at 0).
Result<std::optional<qint64>> ultimoNumeroSerie(const data::Database &db, int societa, int anno, const QString &tipo);

inline const QString MsgDataSelezioneErrata = QString::fromUtf8("La data inserita non è corretta !!!");
inline const QString MsgCodiceClienteErrato = QString::fromUtf8(
    "ATTENZIONE !!!. Il codice cliente deve essere un numero intero: 0 per cercare con la ragione sociale !!!");
inline const QString MsgCodiceFornitoreErrato = QString::fromUtf8(
    "ATTENZIONE !!!. Il codice fornitore deve essere un numero intero: 0 per cercare con la ragione sociale !!!");
inline const QString MsgAnnoContabileZero = QString::fromUtf8("Attenzione!   anno contabile non può essere zero");

// The bounds of a selection dialog, as typed in its boxes.
struct SelezioneDigitata {
    QString dal, al;                // dates
    QString numeroDal, numeroAl;
    QString cliente;                // the party's code
    QString nomeCliente;            // the party's name, as typed
};

// The box a refusal points at.
enum class CasellaSelezione { Nessuna, Dal, Al, Cliente };

struct LetturaSelezione {
    // The bounds only: company, year, type and status are the dialog's.
    SelezioneDocumenti selezione;
    QString errore;
    CasellaSelezione casella = CasellaSelezione::Nessuna;
    bool ok() const { return errore.isEmpty(); }
};

// The refusal of a document type outside the set `tipi` a dialog or a
// list keeps to; none when the set is empty (every type) or holds it.
Status tipoAmmesso(const QString &tipo, const QStringList &tipi);

// Whether a list of the layout `d`, keeping to the types `tipi` (empty:
// any), may show the selection: its party is of the layout's side, its
// type is one of the set, its status has a field to be compared in.
Status controllaSelezione(const SelezioneDocumenti &s, const Disposizione &d, const QStringList &tipi = {});

// Reads the typed bounds: an empty date is no bound and any other text
// must be a date; a number box that holds no number is no bound; an empty
// code is 0, and any other text must be a code of the party of side
// `lato` (a whole number, 0 or more), since a code read as far as its
// digits go would select another party than the one typed.  The name
// travels as typed.
LetturaSelezione leggiSelezione(const SelezioneDigitata &digitata, Lato lato = Lato::Vendita);

// The party's code a code box gives to Enter and F3: the number the text
// starts with, rounded half to even; 0 when there is none or it is no
// customer code at all.
qint64 codiceClienteDigitato(const QString &testo);

} // namespace vesk::documents
