#pragma once
// The agents' web price list: the rows of a sales list written into the
// agents' file and sent to the maker's server, each step told in the
// window's status box.

#include <QString>

class QPlainTextEdit;
class QWidget;

namespace vesk {

// Writes the rows of `codlis` that the contents window shows (its search:
// `campoRicerca` one of "", "codart", "desart", "codafo", "desfor", and
// the typed `valoreRicerca`) into the agents' file and sends it; every
// step goes to `txtStatus`.  `genitore` parents the password prompt.
void trasmettiListinoAgenti(QPlainTextEdit *txtStatus, const QString &codlis, const QString &campoRicerca,
                            const QString &valoreRicerca, QWidget *genitore);

} // namespace vesk
