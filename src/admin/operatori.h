#pragma once
// The login operators of the master table `operatori`, as the operators
// windows keep them: the twelve permission boxes, and the rules for
// deleting an operator.

#include "core/tabella_gestita.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QWidget;

namespace vesk {

inline const QString MsgOperatoreNonEliminabile =
    QStringLiteral("Questo operatore non può essere eliminato perchè ha dei movimenti in scadenze ...");
inline const QString MsgOperatoreProtetto =
    QStringLiteral("ATTENZIONE ! ! ! .L'amministratore e l'operatore collegato non possono essere eliminati !!!");

// The table as the management pattern sees it: key `codope`, name `desope`.
DefinizioneTabella definizioneOperatori();

// The frame "Abilitazioni" with Check1 ... Check12, each named and
// captioned as the window shows it, in the order of the flags they keep.
QGroupBox *creaAbilitazioni(QWidget *finestra, QList<QCheckBox *> &caselle);
// Unticks every box, then ticks the boxes whose flag holds "Si".
void mostraAbilitazioni(const QList<QCheckBox *> &caselle, const data::Row &riga);
void azzeraAbilitazioni(const QList<QCheckBox *> &caselle);
// Each flag column from its box: "Si" or "No".
data::Values leggiAbilitazioni(const QList<QCheckBox *> &caselle);

// Whether the operator logged in now is the administrator, judged from
// the stored name of its row.
Result<bool> amministratoreCollegato(const data::Database &master);

// Whether rows of any company database of the login's list name the
// operator as the one who recorded them (a `commesso` column).
Result<bool> operatoreUsato(const data::Database &master, int codice);

// Deletes the operator and its last choices (`inizio`) in one
// transaction; refused for the administrator, the operator logged in, and
// an operator whose code documents still carry.
Status eliminaOperatore(const data::Database &master, int codice);

} // namespace vesk
