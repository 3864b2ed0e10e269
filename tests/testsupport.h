#pragma once
// Helpers shared by the tests.

#include "core/messaggi.h"
#include "testbase.h"

#include <QList>
#include <QtCore/qnamespace.h>
#include <QString>

class QTableView;
class QWidget;

namespace vesk::test {

// Puts every process-wide service back as at program start: no windows,
// no declarations, and message boxes answered by the script below.
void resetServices();

// Message boxes expected by a test, in order: each is matched by a part
// of its text and answered.  A box nobody expects fails the test.
void attendi(const QString &parteDelTesto, Risposta risposta = Risposta::Ok);
// The next file dialog answers `percorso`.
void rispondiFile(const QString &percorso);
// Every box shown since the test began.
const QList<Messaggio> &ricevuti();
// Expected boxes that never came.
QStringList mancanti();

// Types `testo` over a cell of `griglia` through the grid's own editor,
// then presses `tasto` in the editor, as a user does; the grid has taken
// the text when this returns.  A cell that opens no editor fails the test.
void battiCella(QTableView *griglia, int riga, int colonna, const QString &testo, int tasto = Qt::Key_Return);

} // namespace vesk::test
