#pragma once
// What the print windows share: the master list of printers offered by
// name in their list, the printer chosen there named when a print starts,
// and the number boxes read with their refusal shown on the box.

#include "core/formato.h"
#include "sales/delivery/intervallo_numeri.h"

#include <QString>
#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace vesk::sales::delivery {

// Fills `elenco` with the installed printers of the master list, by name,
// each with its place in the list; none is chosen.  False after the
// message that says why the list could not be read.
bool elencaStampanti(QComboBox *elenco);

// The name of the printer of document prints (its place kept in the
// working context), empty for the default printer (also when the place is
// no longer in the list); none after the message that says why it could
// not be read.
std::optional<QString> stampanteDocumenti();

// The whole number in `casella`, called `nome`, within `ammesso`; none
// after the refusal was shown on the box.
std::optional<int> numeroCasella(QWidget *finestra, QLineEdit *casella, const QString &nome, Intervallo ammesso);
// The range in the "Dal Numero" and "Al Numero" boxes (with `ordinato`, the
// first not above the last); none after the refusal was shown on its box.
std::optional<std::pair<int, int>> intervalloCaselle(QWidget *finestra, QLineEdit *dal, QLineEdit *al,
                                                     Intervallo ammesso, bool ordinato);

} // namespace vesk::sales::delivery
