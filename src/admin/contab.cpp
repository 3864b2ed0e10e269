#include "admin/contab.h"

#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/impostazioni.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "admin/societa.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>

namespace vesk {

using namespace vesk::data;

contab::contab(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("VESK - Gestionale"));
    ElementiPrincipali e = costruisciPrincipale(this, comandiContab(), QStringLiteral("VESK - Contabilità Generale"));
    Label3 = e.Label3;
    dataw = e.dataw;
    Label2 = e.Label2;
    Text1 = e.Text1;
}

bool contab::carica()
{
    Contesto &c = contesto();
    c.listino_corrente = QString();
    auto imp = leggiImpostazioni(percorsi::fileImpostazioni());
    if (!imp) {
        messaggio(imp.error(), Icona::Errore);
        return true;
    }
    if (!imp->avvisi.isEmpty())
        messaggio(imp->avvisi.join(QLatin1Char('\n')), Icona::Avviso);
    c.record_impostazioni = imp->record;
    c.percorso_archivio = c.archivio_scelto == QStringLiteral("SI") ? c.file_archivio.value() : imp->record.percorso.value();
    c.descrizione_societa = imp->record.descrizione.value();
    c.stampante_documenti = RecordImpostazioni::cifra(imp->record.stampante_documenti);
    c.stampante_predefinita = RecordImpostazioni::cifra(imp->record.stampante_predefinita);
    c.codice_societa = imp->record.codiceSocieta();
    Label2->setText(c.descrizione_societa.value());
    dataw->setText(dataBreve(QDate::currentDate()));

    const QString MsgNonSelezionata = QStringLiteral("ATTENZIONE !!!. La Società non è stata selezionata .....");
    if (c.percorso_archivio.trimmed().isEmpty()) {
        messaggio(MsgNonSelezionata);
        return true;
    }
    auto db = Database::open(percorsi::risolvi(c.percorso_archivio.trimmed()));
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return true;
    }
    auto trovata = caricaSocietaContabile(*db, c.codice_societa);
    if (!trovata) {
        messaggio(trovata.error(), Icona::Errore);
        return true;
    }
    if (!*trovata) {
        messaggio(MsgNonSelezionata);
        return true;
    }
    setWindowTitle(QStringLiteral("VESK - Contabilità Generale  %1  %2  %3")
                       .arg(c.codice_societa)
                       .arg(c.descrizione_societa.value())
                       .arg(c.anno_contabile));
    if (c.codice_societa != 0) {
        auto p = caricaParametri(*db, c.codice_societa);
        if (!p)
            messaggio(p.error(), Icona::Errore);
    }
    return true;
}

} // namespace vesk
