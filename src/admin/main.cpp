#include "admin/main.h"

#include "admin/accesso.h"
#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/impostazioni.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "admin/societa.h"
#include "core/stampanti.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

main::main(QWidget *parent) : QMainWindow(parent)
{
    ElementiPrincipali e = costruisciPrincipale(this, comandiMain(), QStringLiteral("VESK - Gestionale"));
    Label3 = e.Label3;
    Picture9 = e.Picture9;
    dataw = e.dataw;
    Label2 = e.Label2;
    Text1 = e.Text1;
}

QString main::didascalia()
{
    const Contesto &c = contesto();
    const QString nome = c.descrizione_societa.isAssigned() ? c.descrizione_societa.value() : QString(30, QLatin1Char(' '));
    return QStringLiteral("VESK - Gestionale  %1  %2  %3").arg(c.codice_societa).arg(nome).arg(c.anno_lavoro);
}

bool main::carica()
{
    caricaContesto();
    setWindowTitle(didascalia());
    return true;
}

void main::caricaContesto()
{
    Contesto &c = contesto();
    c.listino_corrente = QString();
    c.commesso_attivo = c.codice_operatore;
    c.unita_corrente = percorsi::cartellaDati();

    auto imp = leggiImpostazioni(percorsi::fileImpostazioni());
    if (!imp) {
        messaggio(imp.error(), Icona::Avviso);
    } else {
        if (!imp->avvisi.isEmpty())
            messaggio(imp->avvisi.join(QLatin1Char('\n')), Icona::Avviso);
        c.record_impostazioni = imp->record;
        c.stampante_documenti = RecordImpostazioni::cifra(imp->record.stampante_documenti);
        c.stampante_predefinita = RecordImpostazioni::cifra(imp->record.stampante_predefinita);
    }

    Label2->setText(c.percorso_archivio.trimmed());
    dataw->setText(dataBreve(QDate::currentDate()));
    if (c.percorso_archivio.trimmed().trimmed().isEmpty()) {
        messaggio(QStringLiteral("ATTENZIONE !!!. Non è stato selezionato l'archivio dati"));
        return;
    }

    auto db = Database::open(percorsi::risolvi(c.percorso_archivio.trimmed()));
    if (!db) {
        messaggio(db.error(), Icona::Errore);
    } else {
        auto trovata = caricaSocietaPrincipale(*db, c.codice_societa);
        if (!trovata)
            messaggio(trovata.error(), Icona::Errore);
        if (c.codice_societa != 0) {
            auto p = caricaParametri(*db, c.codice_societa);
            if (!p)
                messaggio(p.error(), Icona::Errore);
        }
    }

    auto master = apriMaster();
    if (!master) {
        messaggio(master.error(), Icona::Errore);
        return;
    }
    auto inizio = leggiInizio(*master, c.codice_operatore, c.codice_societa);
    if (!inizio) {
        messaggio(inizio.error(), Icona::Errore);
        return;
    }
    if (!inizio->has_value()) {
        messaggio(QStringLiteral("ATTENZIONE !!!. Codice Società non presente in archivio"));
        return;
    }
    c.anno_lavoro = int((*inizio)->integer(QStringLiteral("annox")));
    c.anno_contabile = int((*inizio)->integer(QStringLiteral("annoy")));
    c.descrizione_societa = (*inizio)->text(QStringLiteral("desute"));

    auto posizione = ricostruisciStampanti(*master, stampanti().nomi(), stampanti().predefinita());
    if (!posizione)
        messaggio(posizione.error(), Icona::Errore);
    else
        c.stampante_predefinita = *posizione;
    c.tipo_documento = QString();
}

} // namespace vesk
