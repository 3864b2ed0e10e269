#pragma once
// The data side of the delivery-site windows: the next site code of a
// customer, the save of one site in one transaction (a new site's code is
// taken inside it, behind the unique index on customer and site), and
// the delete refused while documents name the site.

#include "data/schema.h"

#include <QString>
#include <optional>

namespace vesk::customers {

inline const QString MancaClienteSede = QStringLiteral("Il campo Cliente deve essere inserito !!!");
inline const QString MancaNomeSede = QStringLiteral("Il campo Sede deve essere inserito !!!");
inline const QString SedeNonScelta = QStringLiteral("ATTENZIONE ! ! ! . Selezionare prima una Sede !!!");
inline const QString DomandaEliminaSede = QStringLiteral("Sei sicuro di voler cancellare questa Sede ...");
inline const QString CodiceSedeNonValido =
    QStringLiteral("ATTENZIONE !!! Il Codice della Sede deve essere un numero da 1 a 32767 !!!");

// "ATTENZIONE !!! Il Cliente 7 ha già la Sede 3: scegliere un altro Codice !!!"
QString sedeGiaPresente(qint64 cliente, int sede);

// The site code typed in a code box: a whole number from 1 to 32767,
// blanks around it allowed; anything else is none.
std::optional<int> codiceSedeDigitato(const QString &testo);

// A visit attribute as stored: its first 20 characters.
QString testoVisita(const QString &testo);

// One site as a window hands it over.
struct Sede {
    qint64 cliente = 0;
    // The site the window shows: the save changes that row when it is
    // still there.  None for a new site.
    std::optional<int> mostrata;
    // The code a new row takes: the one typed, or none to take the next
    // free code of the customer when the row is written.
    std::optional<int> codice;
    data::Values campi;     // the columns to write besides the two codes
};

// The highest site code of `cliente` plus one; 1 when it has none.
Result<int> prossimoCodiceSede(const data::Database &db, qint64 cliente);

// Stores the site in one transaction: the row shown is changed in place
// (its codes stay); otherwise a row is added under the chosen code, or
// under the next free one read inside the write transaction.  A code the
// customer already has is refused with the words to
// show.  The answer is the code of the row written.
Result<int> salvaSede(const data::Database &db, const Sede &sede);

// Deletes the site unless the rows of the declared referrers of `sedi`
// in `schema` name it (Causa::Riferita) or it is gone (Causa::Scomparsa).
Status eliminaSede(const data::Database &db, const data::Schema &schema, qint64 cliente, int sede);

} // namespace vesk::customers
