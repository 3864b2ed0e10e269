#pragma once
// External programs started by this program.  Only processes started
// here are ever ended: another program of the same name that the user
// runs is left alone.

#include <QStringList>

class QObject;
class QProcess;

namespace vesk {

// Starts `programma` with `argomenti` (no shell) and remembers it under
// its file name ("PDFCreator.exe", "sleep").  The process object belongs
// to `padre`.
QProcess *avviaProcesso(const QString &programma, const QStringList &argomenti, QObject *padre);

// Ends every still running process that this program started under the
// name `nome` (case counts).  Does nothing when there is none.
void chiudiprocesso(const QString &nome);

} // namespace vesk
