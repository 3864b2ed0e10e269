#pragma once
// The adders' window side: how a contents window opens the adder for its
// own list.

#include "core/elenco.h"
#include "pricelists/aggiunta_listino.h"

namespace vesk {

// Opens the adder of `tipo` ("Art15" for a sales list, "Art15f" for a
// supplier list) for `apertaDa`: it adds items to the list `codlis` with
// the validity date `validita`, starting at the item code `daCodice`;
// each row it inserts goes to `ricevi`.
void apriAggiuntaListino(pricelists::RigheListino tipo, QWidget *apertaDa, const QString &codlis, const QDate &validita,
                         const QString &daCodice, Ricevitore ricevi);

} // namespace vesk
