#pragma once
// The range of document numbers typed in a print window's "Dal Numero" and
// "Al Numero" boxes, read once for every print window: each box a whole
// number within the range its numbers are kept in, and, where the window
// wants it, the first not above the last.  Then the run over the range,
// which collects the numbers it could not print and names them in one
// message.

#include "core/formato.h"

#include "data/result.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

namespace vesk {

// The number typed in a box called `nome`: a whole number (halves go to
// the even neighbour) within `ammesso`; otherwise the message that refuses
// it, naming the box.
std::variant<int, QString> numeroDigitato(const QString &testo, const QString &nome, Intervallo ammesso);

struct IntervalloDigitato {
    int dal = 0;
    int al = 0;
};

// Which box a refusal points at, and what it says.
struct RifiutoIntervallo {
    bool alNumero = false;      // the "Al Numero" box, else "Dal Numero"
    QString testo;
};

// The two boxes read in order; with `ordinato`, a first number above the
// last is refused on the first box.
std::variant<IntervalloDigitato, RifiutoIntervallo> intervalloDigitato(const QString &dal, const QString &al,
                                                                       Intervallo ammesso, bool ordinato);

// A number of a range that was not printed, and why ("non in archivio").
struct NumeroSaltato {
    int numero = 0;
    QString motivo;
};

// What printing one number of a range came to: printed (no value), or
// skipped with the reason.  A failure stops the run.
using EsitoNumero = Result<std::optional<QString>>;

// What a run over a range did: the numbers printed and those skipped, in
// order, and the failure that stopped it, if any.
struct EsitoIntervallo {
    QList<int> stampati;
    QList<NumeroSaltato> saltati;
    std::optional<Failure> errore;
};

// Calls `stampaNumero` once for each number from `dal` to `al`, in
// ascending order; a range typed backwards calls it for none.  The run
// stops at the first failure.
EsitoIntervallo stampaIntervallo(int dal, int al, const std::function<EsitoNumero(int numero)> &stampaNumero);

// The one message that names every skipped number of a run, for documents
// called `documenti` ("Bolle"); empty when none was skipped.
QString messaggioNonStampati(const QString &documenti, const QList<NumeroSaltato> &saltati);

// The reason a print skips a number that has no document.
QString motivoNonInArchivio();

} // namespace vesk
