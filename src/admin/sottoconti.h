#pragma once
// The sub-account a customer or supplier card gives its party in the
// company's chart of accounts `pconti`: under the company's group and
// account of that kind of party, numbered with the party's code.  Used by
// the supplier card and the customer cards; it joins the caller's
// transaction, so the party and its sub-account are written together.

#include "data/database.h"

#include <QString>

namespace vesk::sottoconti {

// Whose sub-account it is: `clifo` of the row, "F" supplier, "C" customer.
inline const QString Fornitore = QStringLiteral("F");
inline const QString Cliente = QStringLiteral("C");

struct Parte {
    int societa = 0;        // codutente
    int gruppo = 0;         // the company's group of this kind of party
    int conto = 0;          // the company's account of this kind of party
    qint64 codice = 0;      // the party's code: the sub-account's number
    QString nome;           // the party's name: the sub-account's description
    QString clifo;          // Fornitore or Cliente
};

enum class Esito {
    Registrato,     // the sub-account was added or rewritten
    MancaGruppo,    // no group row for the company's group: nothing written
    MancaConto,     // no account row for the company's account: nothing written
    Occupato,       // the numbers belong to another row of the chart: left alone
};

struct Registrazione {
    Esito esito = Esito::Registrato;
    bool nuovo = false;             // a new row was added
    QString descrizioneGruppo;
    QString descrizioneConto;
};

// Adds or rewrites the sub-account of `parte`.  A new row takes the
// company, group and its description, account and its description, and
// the number; every save writes the kind "P", the level "S", `clifo` and
// the name.  A row with the same numbers that is not a sub-account of the
// same kind of party is never taken over (Esito::Occupato).
Result<Registrazione> registra(const data::Database &db, const Parte &parte);

// What a card says when the sub-account's numbers belong to another row
// of the chart: the party was stored, its sub-account was not.
QString messaggioOccupato(const Parte &parte);

} // namespace vesk::sottoconti
