#include "customers/sed01.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/schema_programma.h"
#include "suppliers/contesto_fornitori.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::data;
using namespace vesk::customers;

sed01::sed01(QWidget *parent) : FinestraSede(parent)
{
    setWindowTitle(QStringLiteral("Visualizza/Modifica  Sedi di Consegna"));
    const std::pair<QComboBox **, std::pair<const char16_t *, QString>> combo[] = {
        {&DBCombo5, {u"DBCombo5", QStringLiteral("Giorno di visita")}},
        {&DBCombo12, {u"DBCombo12", QStringLiteral("Frequenza. Visita")}},
        {&DBCombo7, {u"DBCombo7", QStringLiteral("Tipologia cliente")}},
        {&DBCombo8, {u"DBCombo8", QStringLiteral("Pos.geografica")}},
        {&DBCombo9, {u"DBCombo9", QStringLiteral("Zona")}},
        {&DBCombo10, {u"DBCombo10", QStringLiteral("Insegna")}},
        {&DBCombo11, {u"DBCombo11", QStringLiteral("Gruppo Appartenenza")}},
    };
    QList<std::pair<QString, QWidget *>> righe;
    QWidget *prima = clicliw;
    for (const auto &[membro, nomi] : combo) {
        *membro = kit::combo(this, nomi.first, true);
        righe.append({nomi.second, *membro});
        QWidget::setTabOrder(prima, *membro);
        prima = *membro;
    }
    kit::righe(colonnaDestra(), righe);
    colonnaDestra()->setRowStretch(colonnaDestra()->rowCount(), 1);
    connect(Command6, &QPushButton::clicked, this, [this] { mostraElenco(); });
}

QList<sed01::Visita> sed01::visite() const
{
    return {{DBCombo5, QStringLiteral("giornov"), QStringLiteral("giorni"), false},
            {DBCombo12, QStringLiteral("frequenza"), QStringLiteral("frequenza"), false},
            {DBCombo7, QStringLiteral("tipologia"), QStringLiteral("tipologia"), true},
            {DBCombo8, QStringLiteral("posizione"), QStringLiteral("posizione"), true},
            {DBCombo9, QStringLiteral("zona"), QStringLiteral("zone"), true},
            {DBCombo10, QStringLiteral("insegna"), QStringLiteral("insegna"), true},
            {DBCombo11, QStringLiteral("gruppoapp"), QStringLiteral("gruppoapp"), true}};
}

bool sed01::carica()
{
    if (!prepara() || !riempiVisite())
        return false;
    const bool ok = sede_ != 0 ? mostraSede() : nuovaSede();
    mostraTesta();
    contesto().codice_sede = sede_;
    return ok;
}

// Each visit list shows the descriptions of its lookup table; a lookup
// this company does not declare leaves its list empty.
bool sed01::riempiVisite()
{
    for (const Visita &v : visite()) {
        v.combo->clear();
        if (!schemaProgramma().table(v.tabella))
            continue;
        const QString ordine = v.ordinata ? QStringLiteral("descrizione") : QStringLiteral("rowid");
        auto righe = db_.query(QStringLiteral("SELECT descrizione FROM \"%1\" ORDER BY %2").arg(v.tabella, ordine));
        if (!righe) {
            errore(righe.error());
            return false;
        }
        for (const Row &r : *righe)
            v.combo->addItem(r.text(QStringLiteral("descrizione")));
        v.combo->setCurrentIndex(-1);
        v.combo->setEditText(QString());
    }
    return true;
}

// An existing site: its boxes, its agent and its visit attributes.  A
// code with no row shows empty boxes; a save then adds the site.
bool sed01::mostraSede()
{
    mostrata_ = sede_;
    auto riga = db_.first(QStringLiteral("SELECT * FROM sedi WHERE codcliente = ? AND codsed = ?"), {cliente_, sede_});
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
    for (const Visita &v : visite())
        v.combo->setEditText(r.text(v.campo).trimmed());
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
    for (const Visita &v : visite())
        sede->campi.append({v.campo, testoVisita(v.combo->currentText())});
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
