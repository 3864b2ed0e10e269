#pragma once
// The transport data of a document of either party: the rows its four choices offer
// (reason, carriage terms, who carries the goods, the goods' appearance),
// the default of each (code 1), the checks of the typed boxes and the
// header fields they are stored in.  The delivery note made from an order,
// the transport data of a stored note and the invoices' transport data
// share them.

#include "data/database.h"
#include "data/decimal.h"

#include <QDate>
#include <QTime>
#include <optional>

namespace vesk::documents {

enum class TabellaTrasporto { Causali, Porto, ACura, Aspetto };

// One row a choice offers.
struct VoceTrasporto {
    int codice = 0;
    QString descrizione;
    QString gestione;       // reasons only: the status a delivery note made with it takes
};

// A document stores the description, cut to this many characters.
inline constexpr int LunghezzaTrasporto = 25;

// The rows of a choice: the reasons in the order they were written, the
// others by their description.
Result<QList<VoceTrasporto>> vociTrasporto(const data::Database &db, TabellaTrasporto tabella);
// The row of code 1, which every choice starts from; none when missing.
std::optional<VoceTrasporto> vocePredefinita(const QList<VoceTrasporto> &voci);

inline const QString MsgDataNonCoincide = QStringLiteral("La data inserita non coincide con l'anno");
inline const QString MsgOraNonCorretta = QStringLiteral("L'ora inserita non è corretta !!!");
inline const QString MsgCausaleMancante =
    QStringLiteral("ATTENZIONE !!!! Scegliere la Causale del trasporto: la bolla non è stata creata ...");
inline const QString DomandaDateNonCongruenti =
    QStringLiteral("ATTENZIONE !!! Data Documento - Data uscita non congruenti. Continuare ? ");

// The boxes of the transport data, as typed.
struct TrasportoDigitato {
    QString data;           // document date
    QString uscita;         // departure date
    QString ora;            // departure time
    QString colli;
    QString peso;
    QString spese;
    QString note;
    QString aspetto;        // the texts the three choices show
    QString porto;
    QString acura;
    std::optional<VoceTrasporto> causale;   // the reason chosen
};

// The box a refusal points at.
enum class CasellaTrasporto { Nessuna, Data, Uscita, Ora, Colli, Peso, Spese, Causale };

// The transport data once checked.
struct DatiTrasporto {
    QDate data;             // none: no document date (where it may be left out)
    QDate uscita;           // none: no departure date
    QTime ora;              // none: no time
    double colli = 0;       // double: a count of packages, not an amount
    double peso = 0;        // double: a weight in kilograms, not an amount
    Decimal spese;          // the transport expenses, exactly as typed
    QString note;
    QString aspetto, porto, acura, causa;   // at most 25 characters each
    QString gestione;       // the status the reason gives
};

struct LetturaTrasporto {
    DatiTrasporto dati;
    QString errore;
    CasellaTrasporto casella = CasellaTrasporto::Nessuna;
    bool ok() const { return errore.isEmpty(); }
};

// Checks the boxes, in their order: a document date that is empty or not a
// date, a departure date or a time that is typed and not one, packages,
// weight or expenses that are not numbers (empty: 0), packages or weight
// below 0, no reason chosen (unless the document may go without one).
// Where the date may be left out, an empty one is no date.
LetturaTrasporto leggiTrasporto(const TrasportoDigitato &t, bool causaleObbligatoria = true,
                                bool dataObbligatoria = true);

// Whether the departure comes before the document date (a question the
// user may answer Yes to).
bool dateNonCongruenti(const DatiTrasporto &d);

// The header fields the transport data are stored in (`dataus`, `oraus`,
// `colli`, `peso`, `spese`, `aspetto`, `porto`, `acura`, `causa`, `note`).
data::Values valoriTrasporto(const DatiTrasporto &d);
// Only those of `campi` (a card that takes some of the rows).
data::Values valoriTrasporto(const DatiTrasporto &d, const QStringList &campi);

// The copies typed: the number the text starts with, rounded half to even;
// below 1 (0, empty, negative) one copy.
int copieDigitate(const QString &testo);

} // namespace vesk::documents
