#include "tables/ali02.h"

#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/tasti.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>

namespace vesk {

using namespace vesk::data;
using Finestra = ali02;

namespace {

DefinizioneElenco elencoAliquote()
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("aliquote");
    const auto percentuale = [](const QVariant &v) { return v.isNull() ? QString() : QString::number(v.toDouble()); }; // double: a VAT rate
    d.colonne = {{QStringLiteral("codali"), QStringLiteral("Codice"), 600},
                 {QStringLiteral("dscaliquo"), QStringLiteral("Descrizione"), 2300},
                 {QStringLiteral("perce"), QStringLiteral("Perc"), 500, Formato::Numero, percentuale}};
    d.ordine = QStringLiteral("dscaliquo");
    d.griglia = QStringLiteral("flex2");
    d.margine = 150;
    d.schede = QStringLiteral("SSTab1");
    d.pagina = QStringLiteral("Aliquote Iva");
    return d;
}

// The code box only leads to the description box; the description box
// starts the list at the typed description.
QList<RicercaElenco> ricercheAliquote()
{
    return {{{VESK_CASELLA(codcw), {}, u"Codice "}, {}},
            {{VESK_CASELLA(ricw), {}, u"Descrizione "}, QStringLiteral("dscaliquo")}};
}

bool eTasto(const QEvent *ev, std::initializer_list<int> tasti)
{
    if (ev->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<const QKeyEvent *>(ev)->key();
    return std::find(tasti.begin(), tasti.end(), k) != tasti.end();
}

} // namespace

ali02::ali02(QWidget *parent) : FinestraScelta(elencoAliquote(), ricercheAliquote(), parent)
{
    setWindowTitle(QStringLiteral("Aliquote Iva"));
    costruisciRicerche();
    SSTab1 = schede();
    codcw->setMaxLength(2);
    flex2 = griglia();
}

void ali02::primaDellaRicerca(int i)
{
    Q_UNUSED(i);
    kit::chiaro(this);
    coloraGiallo(ricw);
}

// The first code of the list is the current one, ready for Enter.
void ali02::dopoLettura()
{
    if (modello()->rowCount() > 0)
        flex2->setCurrentIndex(modello()->index(0, 0));
}

void ali02::scelta(const Row &riga) { contesto<ContestoAdmin>().codice_iva = riga.text(QStringLiteral("codali")); }

bool ali02::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == flex2) {
        // Esc in the list leaves the picker open; Enter on an empty list
        // closes it with nothing chosen.
        if (eTasto(ev, {Qt::Key_Escape}))
            return false;
        if (eTasto(ev, {Qt::Key_Return, Qt::Key_Enter}) && !rigaCorrente()) {
            close();
            return true;
        }
    }
    return FinestraScelta::eventFilter(obj, ev);
}

} // namespace vesk
