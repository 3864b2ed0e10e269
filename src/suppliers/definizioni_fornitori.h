#pragma once
// The refusal texts of the supplier and agent tables, shared by their
// declarations and their windows, and the supplier list of the combos.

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

} // namespace vesk::suppliers
