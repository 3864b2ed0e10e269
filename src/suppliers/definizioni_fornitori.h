#pragma once
// The refusal texts of the supplier and agent tables, shared by their
// declarations and their windows, the supplier and agent lists of the
// combos and the rows of the supplier listing.

#include <QString>

namespace vesk::suppliers {

inline const QString RifiutoFornitore =
    QStringLiteral("Questo Fornitore non può essere eliminato perchè ha dei movimenti in scadenze ...");
// A supplier whose name items or barcodes carry.
inline const QString RifiutoFornitoreArticoli = QStringLiteral(
    "Questo Fornitore non può essere eliminato perchè è indicato come fornitore in alcuni articoli ...");
inline const QString RifiutoFornitoreCodici = QStringLiteral(
    "Questo Fornitore non può essere eliminato perchè è indicato come fornitore in alcuni codici a barre ...");
inline const QString RifiutoAgente =
    QStringLiteral("Questo Agente non può essere eliminato perchè ha dei movimenti in scadenze ...");

// The suppliers for a combo: code handed back, name shown, by name.
inline const QString FornitoriPerNome =
    QStringLiteral("SELECT codfornitore, dscfornitore FROM fornitori ORDER BY dscfornitore");

// The agents for a combo, blocked ones too: code handed back, name shown,
// by name.
inline const QString AgentiPerNome =
    QStringLiteral("SELECT codage, dscagente FROM agenti ORDER BY dscagente, codage");

// The rows of the supplier listing, by name: each supplier with the text
// of its payment terms, blank when it has no payment code or no term has
// it.
inline const QString RigheStampaFornitori =
    QStringLiteral("SELECT f.*, t.tdsc AS tdsc_pagamento FROM fornitori f "
                   "LEFT JOIN tabsca t ON t.tcod = f.codpagamento "
                   "ORDER BY f.dscfornitore, f.codfornitore");

} // namespace vesk::suppliers
