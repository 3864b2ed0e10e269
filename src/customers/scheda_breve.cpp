#include "customers/scheda_breve.h"

#include "admin/dati_anagrafici.h"
#include "core/modifiche.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "customers/scheda_cliente.h"
#include "suppliers/contesto_fornitori.h"
#include "tables/contesto_tabelle.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::customers;

namespace {

const QString SiBreve = QStringLiteral("S");
const QString VuotoBreve = QStringLiteral(" ");

QString oVuotoBreve(const QString &s) { return s.isEmpty() ? VuotoBreve : s; }

} // namespace

SchedaBreve::SchedaBreve(QWidget *parent) : QWidget(parent)
{
    guardia_ = new GuardiaModifiche(this, [this] { return creo(); });
}

bool SchedaBreve::datiAnagraficiAccettati(const data::Values &valori, std::optional<qint64> codice)
{
    auto controllo = anagrafica::controlla(db_, anagrafica::Clienti, valori, codice);
    if (!controllo) {
        errore(controllo.error());
        return false;
    }
    return kit::accetta(this, controllo->rifiuto, campi_.casellaColonna(controllo->colonna), controllo->domande);
}

QList<Campo> SchedaBreve::campiComuni(const QString &etichettaAgente)
{
    using Finestra = SchedaBreve;
    return {
        {VESK_CASELLA(desclw), u"dsccliente", u"Cliente "},
        {VESK_CASELLA(codfiw), u"codfis", u"Codice F."},
        {VESK_CASELLA(pivaw), u"piva", u"Partita IVA"},
        {VESK_CASELLA(indirw), u"indirizzo", u"Indirizzo:"},
        {VESK_CASELLA(capw), u"cap", u"C.A.P."},
        {VESK_CASELLA(cittaw), u"citta", u"Città"},
        {VESK_CASELLA(provw), u"provincia", u"Prov."},
        {VESK_CASELLA(naziow), u"nazione", u"e-mail"},
        Campo{VESK_CASELLA(DBCombo2), u"codpagamento", u"1°"}
            .inCornice(u"framePagamenti", u"Pagamenti")
            .daTabella(u"tabsca", u"tcod", u"tdsc"),
        Campo{VESK_CASELLA(tel1w), u"telefono1", u"1° Numero"}.inCornice(u"frameTelefoni", u"Telefoni:"),
        Campo{VESK_CASELLA(tel2w), u"telefono2", u"2° Numero"}.inCornice(u"frameTelefoni", {}),
        Campo{VESK_CASELLA(faxw), u"fax", u"TeleFax"}.inCornice(u"frameTelefoni", {}),
        Campo{VESK_CASELLA(bancaw), u"banca", u"Nome"}.inCornice(u"frameBanca", u"Banca:"),
        Campo{VESK_CASELLA(abiww), u"abi", u"ABI:"}.inCornice(u"frameBanca", {}),
        Campo{VESK_CASELLA(cabww), u"cab", u"CAB:"}.inCornice(u"frameBanca", {}),
        Campo{VESK_CASELLA(ccw), u"cc", u"C/C:"}.inCornice(u"frameBanca", {}),
        Campo{VESK_CASELLA(sconw), u"sconto", u"Sconto ", Formato::Intero}.conLarghezza(6).conLimiti(-32768, 32767),
        Campo{VESK_CASELLA(dtattiw), u"dtatti", u"Data Attiv.", Formato::Data}.conLarghezza(10),
        Campo{VESK_CASELLA(DBCombo1), u"agente", etichettaAgente}.daTabella(u"agenti", u"codage", u"dscagente"),
        Campo{VESK_CASELLA(DBCombo3), u"codlis", u"Listino"}.daTabella(u"listini", u"codlis", u"dsclistino"),
        {VESK_CASELLA(notew), u"note", u"Note :", Formato::Note},
        Campo{VESK_CASELLA(DBCombo4), u"codfat", u"Cliente Fatturazione"}.daTabella(u"clienti", u"codcliente",
                                                                                      u"dsccliente"),
        Campo{VESK_CASELLA(DBCombo6), u"codpagamento2", u"2°"}.inCornice(u"framePagamenti", {}).daTabella(
            u"tabsca", u"tcod", u"tdsc"),
        Campo::riquadro([this](QWidget *g) { return costruisciDocumento(g); }),
    };
}

// The document type and "Fatt.Unica".
QWidget *SchedaBreve::costruisciDocumento(QWidget *genitore)
{
    auto *w = new QWidget(genitore);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    frameTipoDocumento = kit::cornice(w, u"frameTipoDocumento", QStringLiteral("Tipo Documento"));
    frameTipoDocumento->setToolTip(QStringLiteral("Tipo documento da emettere al momneto della consegna merce"));
    Option1 = kit::opzione(frameTipoDocumento, u"Option1", QStringLiteral("Bolla"));
    Option2 = kit::opzione(frameTipoDocumento, u"Option2", QStringLiteral("Fattura"));
    auto *tipo = new QHBoxLayout(frameTipoDocumento);
    tipo->addWidget(Option1);
    tipo->addWidget(Option2);
    Check4 = kit::spunta(w, u"Check4", QStringLiteral("Fatt.Unica"));
    h->addWidget(frameTipoDocumento);
    h->addWidget(Check4);
    h->addStretch();
    return w;
}

void SchedaBreve::disponi(QVBoxLayout *v)
{
    campi_.disponi(v);
    campi_.ordineTab();
    campi_.allaFine([this] { Command4->setFocus(Qt::OtherFocusReason); });
}

void SchedaBreve::collegaComuni()
{
    connect(Command2, &QPushButton::clicked, this, [this] { registro().mostra(QStringLiteral("pag01"), this); });
    const std::pair<QCheckBox *, QString *> flag[] = {{Check3, &disk_}, {Check4, &unica_}};
    for (const auto &[casella, valore] : flag)
        connect(casella, &QCheckBox::toggled, this, [this, v = valore](bool si) {
            *v = si ? SiBreve : QString();
            pubblica();
        });
}

bool SchedaBreve::apriArchivio()
{
    if (!apriArchivioSocieta(db_))
        return false;
    campi_.installa(this);
    // Installed after the shared filter, so the card sees Enter on its
    // save button first.
    Command4->installEventFilter(this);
    if (auto r = campi_.riempi(this, db_); !r) {
        errore(r.error());
        return false;
    }
    return true;
}

void SchedaBreve::completaScelte(Values &valori) const
{
    const std::pair<const char *, QVariant> nessuno[] = {
        {"codpagamento2", 0}, {"codlis", QStringLiteral("   ")}, {"agente", 0}, {"codfat", 0}};
    for (auto &[colonna, valore] : valori)
        for (const auto &[vuota, predefinito] : nessuno)
            if (colonna == QLatin1String(vuota) && valore.isNull())
                valore = predefinito;
    const QString desfat = DBCombo4->currentIndex() >= 0 ? DBCombo4->currentText() : desfat_;
    valori += Values{
        {QStringLiteral("desfat"), desfat.left(45).leftJustified(45)},
        {QStringLiteral("unica"), oVuotoBreve(unica_)},
        {QStringLiteral("bofa"), Option1->isChecked() ? QStringLiteral("B") : QStringLiteral("F")},
    };
}

bool SchedaBreve::nomeEPagamento()
{
    if (desclw->text().isEmpty()) {
        kit::rifiuta(this, MancaNomeCliente, desclw);
        return false;
    }
    if (DBCombo2->currentIndex() < 0 || DBCombo2->currentText().trimmed().isEmpty()) {
        messaggio(MancaPagamentoCliente, Icona::Errore);
        chiaro();
        coloraVerdeChiaro(DBCombo2);
        return false;
    }
    return true;
}

void SchedaBreve::chiaro() { kit::chiaro(this); }

// The customer in hand, as the windows opened next find it.
void SchedaBreve::pubblica()
{
    const auto codice = [](const QComboBox *c) { return c->currentIndex() >= 0 ? c->currentData() : QVariant(); };
    contesto<ContestoTabelle>().codice_pagamento = codice(DBCombo2).toInt();
    contesto<ContestoFornitori>().codice_agente = codice(DBCombo1).toInt();
    contesto().listino_corrente = codice(DBCombo3).toString().trimmed();
    ContestoClienti &c = contesto<ContestoClienti>();
    c.codice_pagamento2 = codice(DBCombo6).toInt();
    c.codice_cliente_fatturazione = codice(DBCombo4).toInt();
    c.descrizione_cliente_fatturazione = desfat_;
    c.disk_cliente = disk_;
    c.fattura_unica = unica_;
}

void SchedaBreve::riporta(QWidget *finestra)
{
    if (!finestra)
        return;
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
}

bool SchedaBreve::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Command4 && eInvio(ev)) {
        if (Command4->isEnabled())
            invioSalva();
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
