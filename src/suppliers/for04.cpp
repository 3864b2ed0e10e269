#include "suppliers/for04.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "core/tabella_gestita.h"
#include "suppliers/contesto_fornitori.h"
#include "suppliers/scheda_fornitore.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>

namespace vesk {

using namespace vesk::data;
namespace {

enum RicercaFor04 { PerCodice, PerNome, PerIndirizzo };

DefinizioneElenco elencoFor04()
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("fornitori");
    d.colonne = {{QStringLiteral("codfornitore"), QStringLiteral("Codice"), 800, Formato::Intero},
                 {QStringLiteral("dscfornitore"), QStringLiteral("Descrizione"), 3200},
                 {QStringLiteral("indirizzo"), QStringLiteral("Indirizzo"), 3200},
                 {QStringLiteral("citta"), QStringLiteral("Località"), 1800}};
    d.ordine = QStringLiteral("dscfornitore");
    d.schede = QStringLiteral("SSTab1");
    d.pagina = QStringLiteral("Ricerca Fornitore");
    return d;
}

QList<RicercaElenco> ricercheFor04()
{
    using Finestra = for04;
    return {{{VESK_CASELLA(codforw), {}, u"Per Codice", Formato::Intero}, QStringLiteral("codfornitore")},
            {{VESK_CASELLA(desforw), {}, u"Per Descrizione "}, QStringLiteral("dscfornitore")},
            // Enter in the address stays there: the name is the last box
            // Enter goes through before the list.
            {Campo{VESK_CASELLA(indirw), {}, u"Per Indirizzo "}.senzaInvio(), QStringLiteral("indirizzo")}};
}

// The current supplier, as the list shows it.
void fornitoreFor04(const Row &riga)
{
    contesto().codice_fornitore = int(riga.integer(QStringLiteral("codfornitore")));
    contesto<ContestoFornitori>().descrizione_fornitore = riga.text(QStringLiteral("dscfornitore"));
}

} // namespace

for04::for04(QWidget *parent) : FinestraScelta(elencoFor04(), ricercheFor04(), parent)
{
    setWindowTitle(QStringLiteral("Gestione Fornitori"));
    costruisciRicerche();
    // One page, the search: the window shows no empty pages.
    SSTab1 = schede();
    flex1 = griglia();
    const char *etichette[] = {"Label1", "Label2", "Label3"};
    for (int i = 0; i < 3; ++i)
        etichettaRicerca(i)->setObjectName(QString::fromLatin1(etichette[i]));
}

bool for04::carica()
{
    if (!FinestraScelta::carica())
        return false;
    const int codice = contesto().codice_fornitore;
    {
        const QSignalBlocker a(codforw);
        const QSignalBlocker b(desforw);
        codforw->setText(QString::number(codice));
        desforw->setText(contesto<ContestoFornitori>().descrizione_fornitore.value());
    }
    cerca(codice != 0 ? PerCodice : PerNome);
    return true;
}

// An emptied code box shows 0, and the list then starts from code 0.
void for04::primaDellaRicerca(int i)
{
    if (i == PerCodice && codforw->text().isEmpty()) {
        const QSignalBlocker blocco(codforw);
        codforw->setText(QStringLiteral("0"));
    }
}

void for04::rigaCliccata(const Row &riga) { fornitoreFor04(riga); }

// The supplier's whole record, read again by the picker at the pick, goes
// back to the opener (one gone from the table meanwhile hands nothing
// back: the picker says so and lists again).
void for04::rigaConfermata(const Row &riga)
{
    fornitoreFor04(riga);
    contesto().codice_sede = 0;
    consegna(riga);
    close();
}

} // namespace vesk
