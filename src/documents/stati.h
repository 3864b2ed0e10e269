#pragma once
// The one table of document states: for each document table, the status
// fields it carries and what each of their letters means, and what each
// state lets a user do with the document.  Every save, conversion and
// deletion of a document asks this table first, so an order already
// delivered gets no second delivery note, an invoiced delivery note is
// not invoiced again, and a blocked or transmitted document is not changed
// or deleted.

#include "data/database.h"

#include <optional>

namespace vesk::documents {

// The states every kind of document is mapped onto.
enum class Stato {
    Aperto,         // can be changed, deleted, converted
    Convertito,     // made into a later document (an order delivered)
    Fatturato,      // invoiced
    Annullato,      // cancelled; kept, never changed again
    Bloccato,       // blocked by the user or passed to the accounts
    Trasmesso,      // sent to the exchange system
};

// What a step wants to do with a document.
enum class Azione {
    Modifica,       // save its header or lines
    Elimina,        // delete it
    Converti,       // make a later document from it
    Storna,         // reverse it (an invoice into a credit note)
    Sblocca,        // release a block
};

QString nomeStato(Stato s);

// Whether a document in state `s` allows `a`.
bool consentita(Stato s, Azione a);

// The refusal of `a` on a document in state `s`, naming both.
Failure rifiuto(Stato s, Azione a);

// One status field of a document table: each letter and its state; a
// value not listed (an empty field too, unless listed) is `altrimenti`.
struct CampoStato {
    QString campo;
    QList<std::pair<QString, Stato>> valori;
    Stato altrimenti = Stato::Aperto;
};

struct StatiTabella {
    QString tabella;
    QList<CampoStato> campi;
};

// The status fields of `tabella`; none for a table without states.
const StatiTabella *statiDi(const QString &tabella);

// Whether `campo` is a status field of `tabella`.
bool campoDiStato(const QString &tabella, const QString &campo);

// The state of a stored header row of `tabella`: the most restrictive of
// its fields' states (a row whose fields are absent counts as open).
Stato statoDi(const QString &tabella, const data::Row &testata);

// The state a status field of `tabella` takes when it holds `valore`.
Stato statoDiValore(const QString &tabella, const QString &campo, const QString &valore);

} // namespace vesk::documents
