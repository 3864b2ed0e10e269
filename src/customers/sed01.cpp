#include "customers/sed01.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "customers/scelta_clienti.h"
#include "suppliers/contesto_fornitori.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

namespace vesk {

using namespace vesk::data;
using namespace vesk::customers;

// The visit combos, in the column at the right: each lists the texts of
// its lookup table (the days and the frequencies in the order they were
// written, the others by text) and gives the text shown to its column.
QList<Campo> sed01::campiVisite()
{
    using Finestra = sed01;
    const auto visita = [](Campo c, QStringView tabella, bool ordinata) {
        c.daTabella(tabella, u"descrizione", u"descrizione");
        return ordinata ? c : c.inOrdineDiInserimento();
    };
    return {
        visita({VESK_CASELLA(DBCombo5), u"giornov", u"Giorno di visita"}, u"giorni", false),
        visita({VESK_CASELLA(DBCombo12), u"frequenza", u"Frequenza. Visita"}, u"frequenza", false),
        visita({VESK_CASELLA(DBCombo7), u"tipologia", u"Tipologia cliente"}, u"tipologia", true),
        visita({VESK_CASELLA(DBCombo8), u"posizione", u"Pos.geografica"}, u"posizione", true),
        visita({VESK_CASELLA(DBCombo9), u"zona", u"Zona"}, u"zone", true),
        visita({VESK_CASELLA(DBCombo10), u"insegna", u"Insegna"}, u"insegna", true),
        visita({VESK_CASELLA(DBCombo11), u"gruppoapp", u"Gruppo Appartenenza"}, u"gruppoapp", true),
    };
}

sed01::sed01(QWidget *parent) : FinestraSede(parent)
{
    setWindowTitle(QStringLiteral("Visualizza/Modifica  Sedi di Consegna"));
    visite_.crea(this, campiVisite());
    // One may type a text the lookup does not hold.
    for (QComboBox *c : combiVisita()) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    visite_.disponi(colonnaDestra());
    colonnaDestra()->setRowStretch(colonnaDestra()->rowCount(), 1);
    visite_.ordineTab(clicliw);
    connect(Command6, &QPushButton::clicked, this, [this] { mostraElenco(); });
}

QList<QComboBox *> sed01::combiVisita() const
{
    QList<QComboBox *> out;
    for (QWidget *w : visite_.caselle())
        out << static_cast<QComboBox *>(w);
    return out;
}

bool sed01::carica()
{
    if (!prepara())
        return false;
    if (Status r = visite_.riempi(this, db_); !r) {
        errore(r.error());
        return false;
    }
    for (QComboBox *c : combiVisita())
        c->setEditText(QString());
    const bool ok = sede_ != 0 ? mostraSede() : nuovaSede();
    mostraTesta();
    contesto().codice_sede = sede_;
    return ok;
}

// An existing site: its boxes, its agent and its visit attributes.  A
// code with no row shows empty boxes; a save then adds the site.
bool sed01::mostraSede()
{
    mostrata_ = sede_;
    auto riga = sedeScelta(db_, cliente_, sede_);
    if (!riga) {
        errore(riga.error());
        return false;
    }
    if (!*riga)
        return true;
    const Row &r = **riga;
    campi_.carica(r);
    agente_ = int(r.integer(QStringLiteral("agente")));
    contesto<ContestoFornitori>().codice_agente = agente_;
    mostraAgente();
    for (QComboBox *c : combiVisita())
        c->setEditText(r.text(visite_.campoDi(c)->colonna).trimmed());
    return true;
}

// A new site: the next free code is proposed; the agent the opener left
// is kept though the list shows none.
bool sed01::nuovaSede()
{
    mostrata_.reset();
    auto codice = prossimoCodiceSede(db_, cliente_);
    if (!codice) {
        errore(codice.error());
        return false;
    }
    sede_ = proposta_ = *codice;
    return true;
}

// Checks and stores the site; the card then holds the row written, so a
// second save changes it instead of adding another.
bool sed01::creo()
{
    auto sede = leggiSede(mostrata_);
    if (!sede)
        return false;
    for (QComboBox *c : combiVisita())
        sede->campi.append({visite_.campoDi(c)->colonna, testoVisita(c->currentText())});
    const auto codice = registra(*sede);
    if (!codice)
        return false;
    sede_ = *codice;
    mostrata_ = sede_;
    proposta_ = 0;
    codsedw->setText(QString::number(sede_));
    contesto().codice_sede = sede_;
    return true;
}

void sed01::salvaDaClic()
{
    if (creo())
        mostraElenco();
}

void sed01::salvaDaInvio() { creo(); }

} // namespace vesk
