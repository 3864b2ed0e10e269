#pragma once
// The printer of the document prints: the master list of printers offered
// by name in a print window's list, and the printer chosen there named
// when a print starts.

#include <QString>
#include <optional>

class QComboBox;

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

} // namespace vesk::sales::delivery
