#include "commissions/Art16.h"

#include "core/contesto.h"
#include "core/tasti.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>

namespace vesk {

using namespace vesk::data;

namespace {

enum RicercaArt16 { RigaPerCodice, RigaPerDescrizione };

DefinizioneElenco elencoArt16(const Art16 *finestra)
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("listi01");
    // Every search keeps to the one list the picker was opened on.
    d.condizione = QStringLiteral("codlis = ?");
    d.parametri = [finestra] { return QVariantList{finestra->listino()}; };
    // The list's column keeps the grid's default width; it is headed by a
    // word, as every grid is, not by the field's name.
    d.colonne = {{QStringLiteral("codart"), QStringLiteral("Codice"), 2500},
                 {QStringLiteral("desart"), QStringLiteral("Descrizione"), 4500},
                 {QStringLiteral("codlis"), QStringLiteral("Listino")}};
    d.ordine = QStringLiteral("codart");
    d.margine = 400;
    return d;
}

QList<RicercaElenco> ricercheArt16()
{
    using Finestra = Art16;
    return {{{VESK_CASELLA(codarw), {}, u"Codice"}, QStringLiteral("codart")},
            {{VESK_CASELLA(desarw), {}, u"Descrizione "}, QStringLiteral("desart")}};
}

} // namespace

Art16::Art16(QWidget *parent) : FinestraScelta(elencoArt16(this), ricercheArt16(), parent)
{
    setWindowTitle(QStringLiteral("Gestione  Articolo"));
    costruisciRicerche();
    flex1 = griglia();
}

bool Art16::carica()
{
    // The list is the one current when the picker opens; a list chosen
    // elsewhere afterwards does not change it.
    listino_ = contesto().listino_corrente.trimmed();
    if (!FinestraScelta::carica())
        return false;
    {
        const QSignalBlocker blocco(codarw);
        codarw->setText(contesto().codice_articolo.trimmed());
    }
    cerca(RigaPerCodice);
    codarw->setFocus(Qt::OtherFocusReason);
    return true;
}

void Art16::scelta(const Row &riga)
{
    contesto().codice_articolo = riga.text(QStringLiteral("codart")).leftJustified(15, QLatin1Char(' '), true);
}

// Enter on an empty list closes with nothing handed back.
bool Art16::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == flex1 && eInvio(ev) && !rigaCorrente()) {
        close();
        return true;
    }
    return FinestraScelta::eventFilter(obj, ev);
}

} // namespace vesk
