#pragma once
// Where the program keeps its files: the data folder ($VESK_HOME, by
// default ~/.local/share/vesk) holds the master database, the settings
// record, the ini file and the company databases.

#include "data/result.h"

#include <QString>

namespace vesk::percorsi {

// The data folder, created when missing.  At its first use in a process
// its mode is checked and narrowed back to 0700 when it is wider.
QString cartellaDati();
QString master();                   // client.db
QString fileImpostazioni();         // vesdati.txt
QString fileIni();                  // vesk.ini
QString fileRegistro();             // vesk.log, the technical log of database faults
// Whether the program can save in the data folder: the folder must take
// new files, and the files it keeps there (client.db, the azienda*.db
// company databases, vesdati.txt, vesk.ini) must be writable.  A file or
// folder whose owner may not write it counts as read-only even where the
// system would let this user write (the administrator), as the databases
// are refused when opened.  The failure is the Italian message that names
// the folder and the read-only files.
Status controllaScrittura();
// A path kept in a table or a record: relative names live in the data folder.
QString risolvi(const QString &path);
// The inverse: a path inside the data folder is kept relative to it.
QString relativo(const QString &path);
// The old program's Windows paths, mapped into the data folder:
// "c:\client.mdb" -> client.db, "C:\vesk\X" -> vesk/X, "c:\meteor\X" -> meteor/X.
QString daWindows(const QString &windowsPath);

} // namespace vesk::percorsi
