#include "sales/invoicing/bol03.h"

#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/righe_griglia.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "customers/scelta_clienti.h"
#include "customers/scheda_cliente.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/invoicing/contesto_fatture.h"
#include "sales/invoicing/controllo_bolle.h"
#include "documents/controlli_cliente.h"
#include "sales/orders/ordini.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::invoicing;

namespace {

const QString CampoCliente = QStringLiteral("cliente");
const QString CampoSede = QStringLiteral("codsede");
const QString CampoNumero = QStringLiteral("numero");
const QString CampoAnno = QStringLiteral("anno");
const QString StampaFatture = QStringLiteral("prt10");
const QString ElencoControllo = QStringLiteral("bol07");

} // namespace

bol03::bol03(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Vendite"));
    using Finestra = bol03;
    const auto fattura = [](Campo c) { return c.inCornice(u"Frame1", u"Fatture"); };
    const auto vaiA = [](QLineEdit *&box) {
        return [&box] {
            box->setFocus();
            return false;
        };
    };
    campi_.crea(this, {
        Campo{VESK_CASELLA(data1w), {}, u"Dalla Data Bolle"}.conLarghezza(10),
        Campo{VESK_CASELLA(data2w), {}, u"Alla Data Bolle"}.conLarghezza(10).affiancatoAlPrecedente(),
        Campo{VESK_CASELLA(DBCombo2), {}, u"Società"}.senzaInvio(),
        Campo{VESK_CASELLA(codcliw), u"cliente", u"Cliente", Formato::Intero}
            .conLarghezza(10)
            .conLimiti(0, 2147483647)
            .conVerifica([this] {
                if (confermaCliente())
                    descliw->setFocus();
                return false;
            })
            .conScelta([this](QWidget *) { apriClienti(true); }),
        Campo{VESK_CASELLA(descliw)}
            .conLarghezza(45)
            .accantoAlPrecedente()
            .conVerifica(vaiA(codsedw))
            .conScelta([this](QWidget *) { apriClienti(false); }),
        Campo{VESK_CASELLA(codsedw), u"codsede", u"Sede", Formato::Intero}
            .conLarghezza(5)
            .conLimiti(0, 32767)
            .conVerifica([this] {
                if (confermaSede())
                    datafaw->setFocus();
                return false;
            })
            .conScelta([this](QWidget *) { apriSedi(); }),
        Campo{VESK_CASELLA(desedew)}
            .conLarghezza(45)
            .accantoAlPrecedente()
            .conVerifica(vaiA(datafaw))
            .conScelta([this](QWidget *) { apriSedi(); }),
        fattura(Campo{VESK_CASELLA(numfaw), u"numero", u"Primo Numero", Formato::Intero}
                    .conLarghezza(10)
                    .conLimiti(0, 2147483647)
                    .conVerifica(vaiA(datafaw))),
        fattura(Campo{VESK_CASELLA(annofaw), u"anno", u"Anno", Formato::Intero}
                    .conLarghezza(4)
                    .conLimiti(0, 9999)
                    .affiancatoAlPrecedente()
                    .conVerifica([this] {
                        confermaAnno();
                        return false;
                    })),
        fattura(Campo{VESK_CASELLA(datafaw), {}, u"Data"}.conLarghezza(10).affiancatoAlPrecedente().conVerifica([this] {
            Command1->setFocus();
            return false;
        })),
    });
    DBCombo2->setMinimumContentsLength(30);
    Label1 = new QLabel(QStringLiteral("Fatturazione Differita"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    Label1->setFont(f);
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Controllo"), QStringLiteral("Visualizza dati selezionati"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Crea Fatture"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Stampa Fatture"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", 1000);

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1, 0, Qt::AlignHCenter);
    campi_.disponi(v);
    v->addWidget(ProgressBar1);
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {Command2, Command1, Command3})
        pulsanti->addWidget(b);
    pulsanti->addStretch();
    pulsanti->addWidget(Command6);
    v->addLayout(pulsanti);

    campi_.ordineTab();
    campi_.allaFine(Command1);
    OpzioniTasti tasti;
    tasti.invioAvanza = true;
    campi_.installa(this, tasti);

    connect(Command2, &QPushButton::clicked, this, &bol03::controllo);
    connect(Command1, &QPushButton::clicked, this, &bol03::creaFatture);
    connect(Command3, &QPushButton::clicked, this, &bol03::stampaFatture);
    connect(Command6, &QPushButton::clicked, this, [this] {
        close();
        if (QWidget *m = registro().aperta(QStringLiteral("main"))) {
            m->raise();
            m->activateWindow();
        }
    });
}

bool bol03::carica()
{
    societa_ = contesto().codice_societa;
    if (societa_ == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Errore);
        return false;
    }
    if (!apriArchivioSocieta(db_))
        return false;
    campi_.azzera();
    esito_.reset();
    // Only the chosen company: the run and the check work on it alone.
    DBCombo2->clear();
    DBCombo2->addItem(rtrim(contesto().descrizione_societa.value()), societa_);
    DBCombo2->setCurrentIndex(0);
    // The year of the notes the check read last, else the working year.
    auto &cf = contesto<ContestoFatturazione>();
    int anno = cf.anno_controllo != 0 ? cf.anno_controllo : contesto().anno_lavoro;
    if (anno == 0)
        anno = QDate::currentDate().year();
    cf.anno_controllo = 0;
    annofaw->setText(QString::number(anno));
    auto proposto = numeroFatturaProposto(db_, societa_, anno);
    if (!proposto) {
        errore(proposto.error());
        return false;
    }
    if (proposto->has_value())
        numfaw->setText(QString::number(**proposto));
    // The dates typed last, as the check saved them.
    auto salvate = leggiDateFatturazione(db_);
    if (!salvate) {
        errore(salvate.error());
        return false;
    }
    if (salvate->has_value()) {
        datafaw->setText((**salvate).datafa);
        data1w->setText((**salvate).data1);
        data2w->setText((**salvate).data2);
    }
    // A customer handed over (by the check, or a customer card's billing
    // customer) becomes the window's.
    cliente_ = contesto<ContestoClienti>().codice_cliente_fatturazione;
    sede_ = 0;
    codcliw->setText(QString::number(cliente_));
    codsedw->setText(QStringLiteral("0"));
    anagr();
    Command1->show();
    Command3->hide();
    Command3->setEnabled(registro().registrata(StampaFatture));
    ProgressBar1->hide();
    ProgressBar1->setValue(0);
    data1w->setFocus();
    return true;
}

void bol03::anagr()
{
    descliw->clear();
    desedew->clear();
    if (cliente_ == 0)
        return;
    auto c = customers::leggiCliente(db_, cliente_);
    if (!c) {
        errore(c.error());
        return;
    }
    if (c->has_value())
        descliw->setText((**c).text(QStringLiteral("dsccliente")));
    if (sede_ == 0)
        return;
    auto s = customers::sedeScelta(db_, cliente_, sede_);
    if (s && s->has_value())
        desedew->setText((**s).text(QStringLiteral("desede")));
}

bool bol03::confermaCliente()
{
    const Lettura l = campi_.leggi({CampoCliente});
    if (!l.ok()) {
        kit::rifiuta(this, l.errore, l.casella);
        return false;
    }
    const qint64 codice = l.valore(CampoCliente).toLongLong();
    // A new customer takes every site again.
    sede_ = 0;
    codsedw->setText(QStringLiteral("0"));
    desedew->clear();
    if (codice != 0) {
        auto c = customers::leggiCliente(db_, codice);
        if (!c) {
            errore(c.error());
            return false;
        }
        if (!c->has_value()) {
            kit::rifiuta(this, sales::delivery::MsgCodiceClienteInesistente, codcliw);
            return false;
        }
    }
    cliente_ = codice;
    anagr();
    return true;
}

bool bol03::confermaSede()
{
    if (cliente_ == 0) {
        messaggio(MsgSelezionareCliente, Icona::Informazione);
        return false;
    }
    const Lettura l = campi_.leggi({CampoSede});
    if (!l.ok()) {
        kit::rifiuta(this, l.errore, l.casella);
        return false;
    }
    const int sede = int(l.valore(CampoSede).toLongLong());
    if (sede != 0) {
        auto s = customers::sedeScelta(db_, cliente_, sede);
        if (!s) {
            errore(s.error());
            return false;
        }
        if (!s->has_value()) {
            kit::rifiuta(this, sales::orders::sedeEstranea(sede, cliente_), codsedw);
            return false;
        }
    }
    sede_ = sede;
    anagr();
    return true;
}

void bol03::confermaAnno()
{
    const Lettura l = campi_.leggi({CampoAnno});
    if (!l.ok()) {
        kit::rifiuta(this, l.errore, l.casella);
        return;
    }
    const int anno = int(l.valore(CampoAnno).toLongLong());
    auto proposto = numeroFatturaProposto(db_, societa_, anno);
    if (!proposto) {
        errore(proposto.error());
        return;
    }
    if (!proposto->has_value()) {
        messaggio(sales::delivery::MsgAnnoNonAbilitato, Icona::Informazione);
        numfaw->setText(QStringLiteral("0"));
        return;
    }
    numfaw->setText(QString::number(**proposto));
    numfaw->setFocus();
}

void bol03::apriClienti(bool daCodice)
{
    const Lettura l = campi_.leggi({CampoCliente});
    const qint64 codice = daCodice && l.ok() ? l.valore(CampoCliente).toLongLong() : cliente_;
    // The picker starts from this window's customer; the choice fills this
    // window's boxes and becomes its customer.
    apriScelta(QStringLiteral("cli04"), this, customers::InizioSceltaCliente{codice, descliw->text()},
               [this](const Row &scelta) {
        cliente_ = scelta.integer(QStringLiteral("codcliente"));
        codcliw->setText(QString::number(cliente_));
        descliw->setText(scelta.text(QStringLiteral("dsccliente")));
        if (scelta.has(QStringLiteral("codsed"))) {
            sede_ = int(scelta.integer(QStringLiteral("codsed")));
            codsedw->setText(QString::number(sede_));
            desedew->setText(scelta.text(QStringLiteral("desede")));
        }
    });
}

void bol03::apriSedi()
{
    if (cliente_ == 0) {
        messaggio(documents::MsgNessunCliente, Icona::Errore);
        return;
    }
    apriScelta(QStringLiteral("sed03"), this, customers::ClienteDelleSedi{cliente_, descliw->text()},
               [this](const Row &s) {
        sede_ = int(s.integer(QStringLiteral("codsed")));
        codsedw->setText(QString::number(sede_));
        desedew->setText(s.text(QStringLiteral("desede")));
    });
}

void bol03::controllo()
{
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    const auto dal = leggiData(data1w->text().trimmed());
    if (!dal) {
        kit::rifiuta(this, MessaggioDataNonCorretta, data1w, Icona::Informazione);
        return;
    }
    // The last date may be left empty: no upper bound.
    std::optional<QDate> al;
    if (!data2w->text().trimmed().isEmpty()) {
        al = leggiData(data2w->text().trimmed());
        if (!al) {
            kit::rifiuta(this, MessaggioDataNonCorretta, data2w, Icona::Informazione);
            return;
        }
    }
    if (Status s = salvaDateFatturazione(db_, {datafaw->text().trimmed(), data1w->text().trimmed(),
                                               data2w->text().trimmed()});
        !s) {
        errore(s.error());
        return;
    }
    auto bolle = controllaBolle(db_, {societa_, *dal, al.value_or(QDate()), cliente_}, [this](int contatore) {
        ProgressBar1->setValue(contatore);
        ProgressBar1->repaint();
    });
    if (!bolle) {
        errore(bolle.error());
        return;
    }
    if (*bolle == 0) {
        messaggio(MsgNessunaBollaControllo, Icona::Informazione);
        return;
    }
    // The list's buttons open this window again on the same customer and
    // on the year of the last note read; the session keeps its own year.
    auto anno = annoUltimaBollaControllata(db_, societa_);
    contesto<ContestoFatturazione>().anno_controllo = anno ? *anno : 0;
    contesto<ContestoClienti>().codice_cliente_fatturazione = qint32(cliente_);
    close();
    registro().mostra(ElencoControllo);
}

void bol03::creaFatture()
{
    SelezioneFatturazione s;
    s.societa = societa_;
    const auto dal = leggiData(data1w->text().trimmed());
    if (!dal) {
        kit::rifiuta(this, MessaggioDataNonCorretta, data1w, Icona::Informazione);
        return;
    }
    const auto al = leggiData(data2w->text().trimmed());
    if (!al) {
        kit::rifiuta(this, MessaggioDataNonCorretta, data2w, Icona::Informazione);
        return;
    }
    const auto data = leggiData(datafaw->text().trimmed());
    if (!data) {
        kit::rifiuta(this, MsgDataFatturaErrata, datafaw, Icona::Informazione);
        return;
    }
    const Lettura l = campi_.leggi({CampoNumero, CampoAnno});
    if (!l.ok()) {
        kit::rifiuta(this, l.errore, l.casella);
        return;
    }
    s.dal = *dal;
    s.al = *al;
    s.dataFattura = *data;
    s.anno = int(l.valore(CampoAnno).toLongLong());
    if (s.anno == 0) {
        kit::rifiuta(this, sales::orders::MsgAnnoZero, annofaw);
        return;
    }
    s.primoNumero = l.valore(CampoNumero).toLongLong();
    s.cliente = cliente_;
    s.sede = sede_;
    // The customer handed to this window has been used.
    contesto<ContestoClienti>().codice_cliente_fatturazione = 0;
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    auto esito = fatturaBolle(db_, s, [this](int fatte, int totale) {
        ProgressBar1->setValue(totale > 0 ? int(qint64(fatte) * 1000 / totale) : 1000);
        ProgressBar1->repaint();
    });
    if (!esito) {
        const bool nessuna = esito.error() == MsgBolleDaFatturareAssenti;
        messaggio(esito.error(), nessuna ? Icona::Informazione : Icona::Errore);
        return;
    }
    esito_ = *esito;
    annoEsito_ = s.anno;
    messaggio(messaggioFatturazione(*esito), esito->interrotta.isEmpty() ? Icona::Informazione : Icona::Errore);
    if (esito->fatture > 0) {
        Command1->hide();
        Command3->show();
    }
}

void bol03::stampaFatture()
{
    if (!esito_ || esito_->fatture == 0 || !registro().registrata(StampaFatture))
        return;
    // The print takes the run's year as the working year.
    const int anno = annoEsito_;
    contesto().anno_lavoro = anno;
    const AperturaStampaFatture apertura{esito_->primo, esito_->ultimo, anno};
    close();
    registro().mostraCon(StampaFatture, nullptr, apertura);
}

} // namespace vesk
