#pragma once
// Archive files: the database files of a folder, and the copy of one into
// a new file.  The copy is made with the engine's online backup, so it is
// consistent even while the archive is open and written elsewhere.

#include "data/result.h"

#include <QStringList>

namespace vesk::archivi {

// The database files (*.db) of `cartella`, by name.
QStringList fileDatabase(const QString &cartella);

// The file a typed new name stands for: ".db" is added when missing, and
// a name that is not an absolute path lives in the data folder.
QString destinazioneCopia(const QString &digitato);

// The databases the program has open and must never be overwritten: the
// company database in use and the master database.
QStringList archiviInUso();

// Copies the database `sorgente` into the new file `destinazione`.  An
// existing file, and above all a database of `inUso`, is never replaced.
// The copy is written under a temporary name in the target folder and
// renamed into place only when complete.
Status copia(const QString &sorgente, const QString &destinazione, const QStringList &inUso);

} // namespace vesk::archivi
