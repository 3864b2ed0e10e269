#pragma once
// The data side of the supplier card: the supplier row and its ledger
// sub-account written in one transaction, the next supplier code, the
// delete with its referrers, and the reading of the counter-account.

#include "admin/pconti.h"
#include "admin/sottoconti.h"
#include "data/schema.h"

#include <QString>
#include <optional>

namespace vesk::suppliers {

inline const QString MancaDescrizioneFornitore =
    QStringLiteral("La descrizione del Fornitore non puo essere blanks....");
inline const QString MancaPagamentoFornitore = QStringLiteral("Il campo Pagamento deve essere inserito !!!");
// Added to the message above while no payment term is on file yet.
inline const QString NessunPagamentoInArchivio = QStringLiteral(
    " Non è ancora stato inserito alcun termine di pagamento: inserirlo dal menu \"Tabelle\", voce \"Pagamenti\" "
    "(Gestione Pagamenti), oppure con il pulsante \"Inserimento nuovo pagamento\" di questa scheda.");
inline const QString MancaGruppoFornitori = QStringLiteral(
    "Gruppo Fornitori non presente in archivio. Questo Fornitore non sarà registrato nel Piano dei conti !!!");
inline const QString MancaContoFornitori = QStringLiteral(
    "Conto Fornitore non presente in archivio. Questo Fornitore non sarà registrato nel Piano dei conti !!!");
inline const QString DomandaEliminaFornitore = QStringLiteral("Sei sicuro di voler cancellare questo Fornitore ...");
// The counter-account boxes of the card are the chart of accounts' own.
using pconti::ContropartitaNonNumerica;
using pconti::Contropartita;
using pconti::numeroContropartita;
using pconti::contropartitaInesistente;

// The supplier a supplier card opens on, as its opener hands it over.
struct CodiceFornitore {
    qint64 codice = 0;
};

// A supplier as the card hands it over.
struct Fornitore {
    std::optional<qint64> codice;   // none: a new supplier, numbered when stored
    data::Values campi;             // the columns to write besides the code
};

struct FornitoreSalvato {
    qint64 codice = 0;
    sottoconti::Parte parte;                // the sub-account asked for
    sottoconti::Registrazione sottoconto;   // what became of it
};

// The stored row of the supplier `codice`, when there is one.
Result<std::optional<data::Row>> leggiFornitore(const data::Database &db, qint64 codice);

// The highest supplier code plus one (1 for the first).
Result<qint64> prossimoCodiceFornitore(const data::Database &db);

// Stores the supplier (a new one under the next free code, read inside
// the write transaction behind the key's unique index) and then its
// sub-account under the company's group and account of suppliers, both
// in one transaction.  A missing group or account, or numbers taken by
// another row of the chart, leave the supplier stored without its
// sub-account: the answer says which.
Result<FornitoreSalvato> salvaFornitore(const data::Database &db, const Fornitore &fornitore, int societa,
                                        int gruppo, int conto);

// Deletes the supplier `codice` unless the rows of its declared referrers
// in `schema` name it (Causa::Riferita) or it is no longer there
// (Causa::Scomparsa).  Its sub-accounts stay in the chart.
Status eliminaFornitore(const data::Database &db, const data::Schema &schema, qint64 codice);

} // namespace vesk::suppliers
