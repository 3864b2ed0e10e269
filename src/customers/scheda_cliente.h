#pragma once
// The data side of the customer card: the next customer code, the visit
// lookup values a save adds, the customer row with its delivery sites'
// copy of the name and its ledger sub-account written in one transaction,
// and the hashed password that unlocks the customer's state.

#include "admin/sottoconti.h"
#include "core/password.h"
#include "data/database.h"

#include <QString>

namespace vesk::customers {

inline const QString MancaGruppoZero =
    QStringLiteral("Attenzione !!!,Il gruppo clienti non può essere zero, vedi in dati azienda !!!");
inline const QString MancaContoZero =
    QStringLiteral("Attenzione !!!,Il conto clienti non può essere zero, vedi in dati azienda !!!");
inline const QString MancaNomeCliente = QStringLiteral("Il campo Cliente deve essere inserito !!!");
inline const QString MancaPagamentoCliente = QStringLiteral("Il campo Pagamento deve essere inserito !!!");
inline const QString MancaGruppoClienti = QStringLiteral(
    "Gruppo Clienti non presente in archivio. Questo cliente non sarà registrato nel Piano dei conti !!!");
inline const QString MancaContoClienti = QStringLiteral(
    "Conto Clienti non presente in archivio. Questo cliente non sarà registrato nel Piano dei conti !!!");
inline const QString ClienteNonTrovato = QStringLiteral("ATTENZIONE !!!. Cliente codice cliente non trovato !!!");

// The customer code kept for the goods destinations of the supplier
// documents (their delivery sites): never given to a customer.
inline constexpr qint64 CodiceDestinazioni = 999999;

// The longest text a visit lookup row and a customer's visit field hold.
inline constexpr int LunghezzaVisita = 20;

// The customer a customer card opens on, as its opener hands it over.
struct CodiceCliente {
    qint64 codice = 0;
};

// The stored row of the customer `codice`, when there is one.
Result<std::optional<data::Row>> leggiCliente(const data::Database &db, qint64 codice);

// The highest customer code plus one (1 for the first), stepping over
// CodiceDestinazioni.
Result<qint64> prossimoCodiceCliente(const data::Database &db);

// Adds the first 20 characters of `testo` to the lookup table `tabella`
// unless it holds them already; an empty text adds nothing.  `tabella` is
// one of the declared visit tables.
Status aggiungiVisita(const data::Database &db, const QString &tabella, const QString &testo);

// A customer as the card hands it over.
struct Cliente {
    qint64 codice = 0;          // the card's code; a new customer is numbered when stored
    bool nuovo = false;
    // An existing customer only: a code with no row is refused with
    // ClienteNonTrovato instead of being added.
    bool soloEsistente = false;
    QString nome;               // the name as typed: the sub-account's description
    data::Values campi;         // the columns to write besides the code
    // The visit values to add to their tables: table and text.
    QList<std::pair<QString, QString>> visite;
};

struct ClienteSalvato {
    qint64 codice = 0;
    sottoconti::Parte parte;
    sottoconti::Registrazione sottoconto;
};

// Adds the visit values, stores the customer (a new one under the next
// free code, read inside the write transaction behind the key's unique
// index; an existing code with no row is added under that code), copies
// its name into its delivery sites, and files its sub-account under the
// company's group and account of customers, all in one transaction.  A
// missing group or account row leaves the customer stored without its
// sub-account: the answer says which.
Result<ClienteSalvato> salvaCliente(const data::Database &db, const Cliente &cliente, int societa, int gruppo,
                                    int conto);

// Adds a new customer under `codice` while that code is still free; when
// another desktop has taken it meanwhile (or it is CodiceDestinazioni) the
// customer gets the next free code, read inside the write transaction.
// The answer is the code the customer was stored under.
Result<qint64> aggiungiCliente(const data::Database &db, qint64 codice, const data::Values &campi);

// The word that unlocks the customer's state on a database that never
// had its own; only its hash is ever kept.
inline const QString ChiaveImpostazionePasswordStato = QStringLiteral("clienti/password_stato");

// The stored hash of the password of the customer's state, from vesk.ini;
// when none is stored yet, the hash of the program's starting word is
// made with `iterazioni` rounds and stored.
QString hashPasswordStato(int iterazioni = IterazioniPassword);

} // namespace vesk::customers
