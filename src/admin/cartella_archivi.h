#pragma once
// The folder and file lists the two archive windows share.

#include <QString>

class QListWidget;
class QPushButton;
class QWidget;

namespace vesk::archivi {

// Asks for a folder, starting from `attuale`; the choice is also kept in
// `cartella_archivio` for the other archive window.  Empty when cancelled.
QString chiediCartella(QWidget *genitore, const QString &titolo, const QString &attuale);
// Shows `cartella` on its button and its database files in the list.
void elencaCartella(QPushButton *Dir1, QListWidget *File1, const QString &cartella);

} // namespace vesk::archivi
