#pragma once
// The checks a sales document makes of its customer before it goes on:
// the customer's data as the document takes them (a Null field reads as
// empty text or 0; in company 2 the second payment term, when there is
// one, replaces the first), whether it is suspended, whether it has a VAT
// number, and its earliest due date still to be paid, which holds back a
// customer past it until the lock password releases the document.

#include "data/database.h"
#include "documents/parte.h"

#include <QDate>
#include <optional>

namespace vesk::documents {

inline const QString MsgClienteSospeso = QStringLiteral("ATTENZIONE !!!. Cliente sospeso ....");
inline const QString TitoloAbilitazione = QStringLiteral("Abilitazione Cliente");

// The customer's states of `stato`.
inline const QString ClienteAttivo = QStringLiteral("A");
inline const QString ClienteSospeso = QStringLiteral("S");
inline const QString ClienteChiuso = QStringLiteral("C");

// The customer's data as a sales document takes them.
using DatiCliente = DatiParte;

// The customer `codice` as a document of company `societa` takes it.
Result<std::optional<DatiCliente>> caricaCliente(const data::Database &db, int societa, qint64 codice);

// The earliest due date of the customer's rows of company `societa` that
// still have an amount to pay (positive or negative); none when there is
// none.
Result<std::optional<QDate>> primaScadenzaAperta(const data::Database &db, int societa, qint64 cliente);

// Whether the customer has no VAT number: none, empty, or beginning with a
// blank.
bool senzaPartitaIva(const DatiCliente &c);

enum class EsitoCliente {
    Libero,         // found or not, nothing holds it back
    Sospeso,        // state "S"
    Scaduto,        // a due date earlier than today still to be paid
};

struct VerificaCliente {
    EsitoCliente esito = EsitoCliente::Libero;
    std::optional<DatiCliente> cliente;     // none: no customer of that code
    std::optional<QDate> scadenza;          // the earliest open due date, when looked up
};

// The checks on confirming a customer, in their order: found, suspended,
// and (unless its state is "C") the earliest open due date against
// `oggi`: one due today does not hold it back.
Result<VerificaCliente> verificaCliente(const data::Database &db, int societa, qint64 codice, const QDate &oggi);

// "ATTENZIONE !!!! Il Cliente è fuori data limite pagamenti.Data scaduto:
// <date> vuoi proseguire !!!"
QString domandaScaduto(const QDate &scadenza);

// Whether `digitata`, without its surrounding blanks, is the lock password
// (the one hashed setting the customer card's state lock uses too).
bool passwordSblocco(const QString &digitata);

} // namespace vesk::documents
