#include "items/trasmissione_listino.h"

namespace vesk {

// Placeholder until the web list lands.
void trasmettiListinoAgenti(QPlainTextEdit *, const QString &, const QString &, const QString &, QWidget *) {}

} // namespace vesk
