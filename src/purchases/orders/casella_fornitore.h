#pragma once
// The supplier box of the purchase editors: the typed code read and the
// supplier looked up, each refusal shown on the box.

#include "core/tasti.h"
#include "data/database.h"

#include <QString>

#include <functional>
#include <optional>

class QGroupBox;
class QLineEdit;
class QWidget;
class QAbstractItemView;

namespace vesk {
class GrigliaRighe;
struct ImpostazioneGriglia;
}

namespace vesk::purchases::orders {

// The supplier whose code is typed in `codforw` of `finestra`: its code,
// 0 when the box holds none and the name may still find it (`daNome`
// false), nothing after a refusal shown (a code that is not a whole
// number, no code when the name was the last chance, a supplier not on
// file, a failure reading it).
std::optional<qint64> fornitoreDigitato(QWidget *finestra, const data::Database &db, QLineEdit *codforw, bool daNome);

// F4 in the supplier box of `finestra`: the card of the supplier whose
// code is typed, when one is on file (nothing otherwise).
void schedaFornitoreDigitato(QWidget *finestra, const data::Database &db, QLineEdit *codforw);

// The keys of a purchase editor's card: Enter moves on, F4 in the
// supplier's code opens its card, F12 closes the window, and the line
// grid takes its own keys.
OpzioniTasti tastiEditoreAcquisto(QWidget *finestra, const data::Database &db, QLineEdit *codforw,
                                  QAbstractItemView *griglia);

// The boxes a purchase editor shows its supplier's record in.
struct CaselleFornitore {
    QLineEdit *nome = nullptr;
    QLineEdit *indirizzo = nullptr;
    QLineEdit *cap = nullptr;
    QLineEdit *citta = nullptr;
    QLineEdit *piva = nullptr;
};

// Shows supplier `codice`'s record in `caselle`; the answer is its
// purchase list (empty when it names none), nothing when the supplier is
// not on file or could not be read (the failure shown).
std::optional<QString> mostraFornitore(const data::Database &db, qint64 codice, const CaselleFornitore &caselle);

// The lines of a purchase editor, read-only (they change in the line
// window): a click or Enter on a line calls `apri` with its row.
GrigliaRighe *grigliaRigheEditore(QWidget *finestra, ImpostazioneGriglia impostazione, std::function<void(int)> apri);

// The frame `Frame1` of a purchase editor with its ordered and delivered
// quantities, in the grey boxes `totcow` and `qcow`.
QGroupBox *corniceQuantita(QWidget *finestra, const QString &titolo, QLineEdit *&totcow, QLineEdit *&qcow);

} // namespace vesk::purchases::orders
