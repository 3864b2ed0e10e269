#include "customers/sed03.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "customers/definizioni_sedi.h"
#include "customers/scelta_clienti.h"
#include "data/decimal.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::customers;

DefinizioneElenco sed03::definizione(const sed03 *w)
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("sedi");
    d.condizione = SediDiUnCliente;
    d.parametri = [w] { return QVariantList{w->cliente_}; };
    d.colonne = {{QStringLiteral("codsed"), QStringLiteral("Codice"), 800, Formato::Intero},
                 {QStringLiteral("desede"), QStringLiteral("Descrizione"), 3000},
                 {QStringLiteral("indirizzo"), QStringLiteral("Indirizzo"), 3500}};
    d.ordine = QStringLiteral("codsed");
    d.griglia = QStringLiteral("flex2");
    d.margine = 200;
    d.schede = QStringLiteral("SSTab1");
    d.pagina = QStringLiteral("Sedi di Consegna");
    d.sparita = SedeNonPiuInArchivio;
    return d;
}

sed03::sed03(QWidget *parent) : FinestraScelta(definizione(this), {}, parent)
{
    setWindowTitle(QStringLiteral("Gestione Clienti"));
    costruisciRicerche();
    SSTab1 = schede();
    flex2 = griglia();
    codcw = kit::casellaGrigia(this, u"codcw");
    descli2w = kit::casellaGrigia(this, u"descli2w");
    barra()->addWidget(kit::etichetta(this, u"Label1", QStringLiteral("Codice Cliente")), 0, 0);
    barra()->addWidget(kit::etichetta(this, u"Label2", QStringLiteral("Descrizione ")), 0, 1);
    barra()->addWidget(codcw, 1, 0);
    barra()->addWidget(descli2w, 1, 1);
    barra()->setColumnStretch(1, 1);
    ordineTab({codcw, descli2w});
    catenaInvio({codcw, descli2w});
}

bool sed03::apri(const ClienteDelleSedi &cliente)
{
    inizio_ = cliente;
    return true;
}

bool sed03::carica()
{
    QString nome;
    if (inizio_) {
        cliente_ = inizio_->cliente;
        nome = inizio_->nome.left(45);
    } else {
        contesto().codice_sede = 0;
        contesto<ContestoClienti>().descrizione_sede = QString();
        cliente_ = contesto().codice_cliente;
        nome = contesto<ContestoClienti>().descrizione_cliente.value();
    }
    codcw->setText(QString::number(cliente_));
    descli2w->setText(nome.leftJustified(45, QLatin1Char(' ')));
    if (!FinestraScelta::carica())
        return false;
    if (modello()->rowCount() > 0)
        flex2->setCurrentIndex(modello()->index(0, 0));
    flex2->setFocus(Qt::OtherFocusReason);
    return true;
}

// The picker has read the site again at the pick (one gone from the
// archive hands nothing back and says so).  The customer's name and
// discount are taken along; its price list is not, so the opener keeps its
// own.
void sed03::rigaConfermata(const Row &sede)
{
    // A picker its opener started hands the choice to that opener only.
    if (inizio_) {
        consegna(sede);
        close();
        return;
    }
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    auto cliente = clienteScelto(*db, cliente_);
    if (cliente && *cliente) {
        auto &cc = contesto<ContestoClienti>();
        cc.descrizione_cliente = (*cliente)->text(QStringLiteral("dsccliente"));
        cc.sconto_cliente = arrotondaIntero((*cliente)->real(QStringLiteral("sconto")));
    }
    contesto().codice_sede = int(sede.integer(QStringLiteral("codsed")));
    contesto<ContestoClienti>().descrizione_sede = sede.text(QStringLiteral("desede"));
    consegna(sede);
    close();
}

} // namespace vesk
