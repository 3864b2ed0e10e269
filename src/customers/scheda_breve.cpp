#include "customers/scheda_breve.h"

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

QWidget *sotto(QWidget *genitore, const QString &etichetta, QWidget *controllo)
{
    auto *w = new QWidget(genitore);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(etichetta, w));
    v->addWidget(controllo);
    return w;
}

} // namespace

SchedaBreve::SchedaBreve(QWidget *parent) : QWidget(parent) {}

void SchedaBreve::mostraCodice(QComboBox *combo, const QVariant &codice)
{
    const QString cercato = codice.toString().trimmed();
    for (int k = 0; k < combo->count(); ++k)
        if (combo->itemData(k).toString().trimmed() == cercato && !combo->itemText(k).trimmed().isEmpty()) {
            combo->setCurrentIndex(k);
            return;
        }
}

QList<Campo> SchedaBreve::campiComuni()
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
        {VESK_CASELLA(tel1w), u"telefono1", u"1° Numero"},
        {VESK_CASELLA(tel2w), u"telefono2", u"2° Numero"},
        {VESK_CASELLA(faxw), u"fax", u"TeleFax"},
        {VESK_CASELLA(bancaw), u"banca", u"Nome"},
        {VESK_CASELLA(abiww), u"abi", u"ABI:"},
        {VESK_CASELLA(cabww), u"cab", u"CAB:"},
        {VESK_CASELLA(ccw), u"cc", u"C/C:"},
        Campo{VESK_CASELLA(sconw), u"sconto", u"Sconto ", Formato::Intero}.conLarghezza(6).conLimiti(-32768, 32767),
        Campo{VESK_CASELLA(dtattiw), u"dtatti", u"Data Attiv.", Formato::Data}.conLarghezza(10),
        {VESK_CASELLA(notew), u"note", u"Note :", Formato::Note},
    };
}

void SchedaBreve::disponiComuni(QVBoxLayout *v, const QString &etichettaAgente)
{
    auto *g = new QGridLayout;
    kit::righe(g, {{QStringLiteral("Cliente  "), desclw}});
    v->addLayout(g);
    auto *fiscali = new QGridLayout;
    campi_.affianca(fiscali, 0, 0, codfiw);
    campi_.affianca(fiscali, 0, 2, pivaw);
    campi_.affianca(fiscali, 1, 0, indirw);
    campi_.affianca(fiscali, 2, 0, capw);
    campi_.affianca(fiscali, 2, 2, cittaw);
    campi_.affianca(fiscali, 2, 4, provw);
    campi_.affianca(fiscali, 3, 0, naziow);
    v->addLayout(fiscali);

    framePagamenti = kit::cornice(this, u"framePagamenti", QStringLiteral("Pagamenti"));
    DBCombo2 = kit::combo(framePagamenti, u"DBCombo2");
    DBCombo6 = kit::combo(framePagamenti, u"DBCombo6");
    auto *pag = new QGridLayout(framePagamenti);
    kit::righe(pag, {{QStringLiteral("1°"), DBCombo2}});
    kit::righe(pag, {{QStringLiteral("2°"), DBCombo6}}, 2);
    v->addWidget(framePagamenti);

    frameTelefoni = kit::cornice(this, u"frameTelefoni", QStringLiteral("Telefoni:"));
    auto *tel = new QGridLayout(frameTelefoni);
    for (QLineEdit *c : {tel1w, tel2w, faxw}) {
        c->setParent(frameTelefoni);
        campi_.affianca(tel, tel->rowCount(), 0, c);
    }
    frameBanca = kit::cornice(this, u"frameBanca", QStringLiteral("Banca:"));
    auto *banca = new QGridLayout(frameBanca);
    for (QLineEdit *c : {bancaw, abiww, cabww, ccw})
        c->setParent(frameBanca);
    campi_.affianca(banca, 0, 0, bancaw);
    campi_.affianca(banca, 1, 0, abiww);
    campi_.affianca(banca, 1, 2, cabww);
    campi_.affianca(banca, 2, 0, ccw);
    auto *affiancati = new QHBoxLayout;
    affiancati->addWidget(frameTelefoni);
    affiancati->addWidget(frameBanca);
    v->addLayout(affiancati);

    DBCombo1 = kit::combo(this, u"DBCombo1");
    DBCombo3 = kit::combo(this, u"DBCombo3");
    auto *quattro = new QHBoxLayout;
    quattro->addWidget(sotto(this, QStringLiteral("Sconto "), sconw));
    quattro->addWidget(sotto(this, QStringLiteral("Data Attiv."), dtattiw));
    quattro->addWidget(sotto(this, etichettaAgente, DBCombo1));
    quattro->addWidget(sotto(this, QStringLiteral("Listino"), DBCombo3));
    v->addLayout(quattro);

    frameTipoDocumento = kit::cornice(this, u"frameTipoDocumento", QStringLiteral("Tipo Documento"));
    frameTipoDocumento->setToolTip(QStringLiteral("Tipo documento da emettere al momneto della consegna merce"));
    Option1 = kit::opzione(frameTipoDocumento, u"Option1", QStringLiteral("Bolla"));
    Option2 = kit::opzione(frameTipoDocumento, u"Option2", QStringLiteral("Fattura"));
    auto *tipo = new QHBoxLayout(frameTipoDocumento);
    tipo->addWidget(Option1);
    tipo->addWidget(Option2);
    DBCombo4 = kit::combo(this, u"DBCombo4");
    Check4 = kit::spunta(this, u"Check4", QStringLiteral("Fatt.Unica"));
    auto *documento = new QHBoxLayout;
    documento->addWidget(frameTipoDocumento);
    documento->addWidget(sotto(this, QStringLiteral("Cliente Fatturazione"), DBCombo4));
    documento->addWidget(Check4);
    v->addLayout(documento);

    auto *note = new QGridLayout;
    kit::righe(note, {{QStringLiteral("Note :"), notew}});
    v->addLayout(note);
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
    const auto scelta = [this](QComboBox *combo, auto azione) {
        connect(combo, &QComboBox::activated, this, [this, combo, azione](int i) {
            if (i < 0)
                return;
            azione(combo->itemData(i));
            chiaro();
            coloraGiallo(combo);
            pubblica();
        });
    };
    scelta(DBCombo1, [this](const QVariant &v) { agente_ = v.toInt(); });
    scelta(DBCombo3, [this](const QVariant &v) { listino_ = v.toString().trimmed(); });
    scelta(DBCombo4, [this](const QVariant &v) {
        codfat_ = v.toInt();
        desfat_ = DBCombo4->currentText();
    });
    scelta(DBCombo2, [](const QVariant &) {});
    scelta(DBCombo6, [](const QVariant &) {});
}

bool SchedaBreve::apriArchivio()
{
    if (!apriArchivioSocieta(db_))
        return false;
    const std::pair<QComboBox *, QString> liste[] = {
        {DBCombo2, QStringLiteral("SELECT tcod, tdsc FROM tabsca ORDER BY tdsc, tcod")},
        {DBCombo6, QStringLiteral("SELECT tcod, tdsc FROM tabsca ORDER BY tdsc, tcod")},
        {DBCombo4, QStringLiteral("SELECT codcliente, dsccliente FROM clienti ORDER BY dsccliente, codcliente")},
        {DBCombo1, QStringLiteral("SELECT codage, dscagente FROM agenti ORDER BY dscagente, codage")},
        {DBCombo3, QStringLiteral("SELECT codlis, dsclistino FROM listini ORDER BY dsclistino, codlis")},
    };
    for (const auto &[combo, sql] : liste)
        if (auto r = kit::riempiCodici(combo, db_, sql); !r) {
            errore(r.error());
            return false;
        }
    return true;
}

void SchedaBreve::installaCatena(QList<QWidget *> catena)
{
    catena_ = std::move(catena);
    // Installed after the shared filter, so the window sees Enter first.
    for (QWidget *w : std::as_const(catena_))
        w->installEventFilter(this);
}

void SchedaBreve::mostraScelte(const Row &riga)
{
    if (!riga.isNull(QStringLiteral("codpagamento")))
        mostraCodice(DBCombo2, riga.value(QStringLiteral("codpagamento")));
    if (!riga.isNull(QStringLiteral("codpagamento2")))
        mostraCodice(DBCombo6, riga.value(QStringLiteral("codpagamento2")));
    if (!riga.isNull(QStringLiteral("codlis"))) {
        listino_ = riga.text(QStringLiteral("codlis")).trimmed();
        mostraCodice(DBCombo3, listino_);
    }
    if (!riga.isNull(QStringLiteral("agente"))) {
        agente_ = int(riga.integer(QStringLiteral("agente")));
        mostraCodice(DBCombo1, agente_);
    }
    if (!riga.isNull(QStringLiteral("codfat"))) {
        codfat_ = qint32(riga.integer(QStringLiteral("codfat")));
        mostraCodice(DBCombo4, codfat_);
    }
    if (!riga.isNull(QStringLiteral("desfat")))
        desfat_ = riga.text(QStringLiteral("desfat"));
}

Values SchedaBreve::scelte() const
{
    const QString desfat = DBCombo4->currentIndex() >= 0 ? DBCombo4->currentText() : desfat_;
    return {
        {QStringLiteral("codpagamento"), DBCombo2->currentData().toInt()},
        {QStringLiteral("codpagamento2"), DBCombo6->currentIndex() >= 0 ? DBCombo6->currentData().toInt() : 0},
        {QStringLiteral("codlis"), listino_.isEmpty() ? QStringLiteral("   ") : listino_},
        {QStringLiteral("agente"), agente_},
        {QStringLiteral("codfat"), codfat_},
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
    contesto<ContestoTabelle>().codice_pagamento = DBCombo2->currentIndex() >= 0 ? DBCombo2->currentData().toInt() : 0;
    contesto<ContestoFornitori>().codice_agente = agente_;
    contesto().listino_corrente = listino_;
    ContestoClienti &c = contesto<ContestoClienti>();
    c.codice_pagamento2 = DBCombo6->currentIndex() >= 0 ? DBCombo6->currentData().toInt() : 0;
    c.codice_cliente_fatturazione = codfat_;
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
    auto *casella = qobject_cast<QWidget *>(obj);
    if (ev->type() == QEvent::KeyPress && catena_.contains(casella)) {
        const int tasto = static_cast<QKeyEvent *>(ev)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            auto *combo = qobject_cast<QComboBox *>(casella);
            if (combo && combo->view()->isVisible())
                return false;
            if (casella == Command4) {
                invioSalva();
                return true;
            }
            const qsizetype i = catena_.indexOf(casella);
            if (i >= 0 && i + 1 < catena_.size())
                catena_.at(i + 1)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
