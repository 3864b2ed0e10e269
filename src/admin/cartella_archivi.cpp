#include "admin/cartella_archivi.h"

#include "admin/archivi.h"
#include "core/contesto.h"
#include "core/messaggi.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>

namespace vesk::archivi {

QString chiediCartella(QWidget *genitore, const QString &titolo, const QString &attuale)
{
    const QString scelta = scegliFile({TipoDialogo::Cartella, titolo, attuale, {}}, genitore);
    if (scelta.isEmpty())
        return {};
    contesto().cartella_archivio = QDir::cleanPath(scelta);
    return contesto().cartella_archivio;
}

void elencaCartella(QPushButton *Dir1, QListWidget *File1, const QString &cartella)
{
    Dir1->setText(QDir::toNativeSeparators(cartella));
    File1->clear();
    File1->addItems(fileDatabase(cartella));
}

} // namespace vesk::archivi
