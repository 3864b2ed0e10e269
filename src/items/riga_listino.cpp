#include "items/aggiunta_listino_finestra.h"

namespace vesk {

// Placeholder until the adders land.
void apriAggiuntaListino(items::RigheListino, QWidget *, const QString &, const QDate &, const QString &, Ricevitore) {}

} // namespace vesk
