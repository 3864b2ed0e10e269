#include "customers/finestra_sede.h"

#include "admin/dati_anagrafici.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/schema_programma.h"
#include "core/tabella_gestita.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "suppliers/contesto_fornitori.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::customers;

namespace {

// The boxes of a site, in the order they stand and Enter goes through
// them; those bound to a column of `sedi` take its width and are read back
// as the values to write.  The customer's boxes and the customer's own
// code are typed into but are not on the Enter chain.
QList<Campo> campiSede()
{
    using Finestra = FinestraSede;
    const QString telefoni = QStringLiteral("frameTelefoni");
    return {
        Campo{VESK_CASELLA(codcliw), {}, u"Cliente  "}.conLarghezza(45).senzaInvio(),
        Campo{VESK_CASELLA(desclw), {}, u"Cliente  "}.conLarghezza(45).accantoAlPrecedente().senzaInvio(),
        Campo{VESK_CASELLA(codsedw), {}, u"Codice"}.conLarghezza(6),
        // Every agent, blocked ones too, by name.
        Campo{VESK_CASELLA(DBCombo1), {}, u"Promoter/Agente"}.daTabella(u"agenti", u"codage", u"dscagente"),
        {VESK_CASELLA(desedew), u"desede", u"Sede "},
        {VESK_CASELLA(indirw), u"indirizzo", u"Indirizzo:"},
        {VESK_CASELLA(capw), u"cap", u"C.A.P."},
        {VESK_CASELLA(cittaw), u"citta", u"Città"},
        {VESK_CASELLA(provw), u"provincia", u"Prov."},
        Campo{VESK_CASELLA(tel1w), u"telefono1", u"1° Numero"}.inCornice(telefoni, u"Telefoni:"),
        Campo{VESK_CASELLA(tel2w), u"telefono2", u"2° Numero"}.inCornice(telefoni, {}),
        Campo{VESK_CASELLA(faxw), u"fax", u"TeleFax"}.inCornice(telefoni, {}),
        {VESK_CASELLA(notew), u"note", u"Note :", Formato::Note},
        Campo{VESK_CASELLA(clicliw), u"clicli", u"Codice Cliente"}.senzaInvio(),
    };
}

// The customer's boxes are grey; the site code is red and centred.
void coloraTesta(QLineEdit *codice, QLineEdit *nome, QLineEdit *sede)
{
    for (QLineEdit *c : {codice, nome}) {
        QPalette p = c->palette();
        p.setColor(QPalette::Base, QColor(192, 192, 192));
        c->setPalette(p);
    }
    QPalette p = sede->palette();
    p.setColor(QPalette::Text, QColor(255, 0, 0));
    sede->setPalette(p);
    sede->setAlignment(Qt::AlignCenter);
}

} // namespace

FinestraSede::FinestraSede(QWidget *parent) : QWidget(parent)
{
    campi_.crea(this, campiSede(), schemaProgramma().table(QStringLiteral("sedi")));
    costruisci();
    campi_.ordineTab();
    // Enter in the notes, the last box of the chain, goes on to the save
    // button, where Enter saves.
    campi_.allaFine([this] { Command4->setFocus(Qt::TabFocusReason); });
    Command4->installEventFilter(this);
    connect(DBCombo1, &QComboBox::activated, this, &FinestraSede::scegliAgente);
    connect(Command4, &QPushButton::clicked, this, [this] { salvaDaClic(); });
}

FinestraSede::~FinestraSede() = default;

void FinestraSede::costruisci()
{
    coloraTesta(codcliw, desclw, codsedw);
    capw->setAlignment(Qt::AlignRight);
    clicliw->setAlignment(Qt::AlignRight);
    codcliw->setMaximumWidth(80);
    codsedw->setMaximumWidth(80);

    auto *v = new QVBoxLayout(this);
    auto *corpo = new QHBoxLayout;
    auto *sinistra = new QVBoxLayout;
    corpo->addLayout(sinistra, 2);
    destra_ = new QGridLayout;
    corpo->addLayout(destra_, 1);
    v->addLayout(corpo);
    campi_.disponi(sinistra);
    sinistra->addStretch();
    frameTelefoni = campi_.cornice(u"frameTelefoni");

    Command4 = kit::pulsanteImmagine(this, u"Command4", QStyle::SP_DialogSaveButton,
                                     QStringLiteral("Registra dati inseriti"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton,
                                     QStringLiteral("Uscita Programma"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command4);
    pulsanti->addStretch();
    pulsanti->addWidget(Command6);
    v->addLayout(pulsanti);
}

bool FinestraSede::prepara()
{
    const Contesto &c = contesto();
    cliente_ = c.codice_cliente;
    sede_ = c.codice_sede;
    agente_ = contesto<ContestoFornitori>().codice_agente;
    nome_ = contesto<ContestoClienti>().descrizione_cliente.value();
    if (!apriArchivioSocieta(db_))
        return false;
    campi_.installa(this);
    if (Status r = campi_.riempi(this, db_); !r) {
        errore(r.error());
        return false;
    }
    desedew->setFocus(Qt::OtherFocusReason);
    return true;
}

void FinestraSede::mostraTesta()
{
    desclw->setText(nome_.trimmed());
    codcliw->setText(QString::number(cliente_));
    codsedw->setText(QString::number(sede_));
}

void FinestraSede::mostraAgente()
{
    const int i = agente_ == 0 ? -1 : DBCombo1->findData(agente_);
    DBCombo1->setCurrentIndex(i);
    if (i >= 0)
        contesto<ContestoFornitori>().descrizione_agente = DBCombo1->itemText(i);
}

void FinestraSede::scegliAgente(int indice)
{
    if (indice < 0)
        return;
    agente_ = DBCombo1->itemData(indice).toInt();
    contesto<ContestoFornitori>().codice_agente = agente_;
    chiaro();
    coloraGiallo(DBCombo1);
}

void FinestraSede::chiaro()
{
    for (QWidget *c : QList<QWidget *>{desedew, indirw, capw, cittaw, provw, tel1w, tel2w, faxw, notew})
        coloreNormale(c);
}

std::optional<Sede> FinestraSede::leggiSede(std::optional<int> mostrata)
{
    if (desclw->text().trimmed().isEmpty()) {
        kit::rifiuta(this, MancaClienteSede, desclw);
        return std::nullopt;
    }
    if (desedew->text().trimmed().isEmpty()) {
        kit::rifiuta(this, MancaNomeSede, desedew);
        return std::nullopt;
    }
    // The proposed code, left as it was, is taken afresh when the row is
    // written; a typed code is stored as typed.
    const QString digitato = codsedw->text().trimmed();
    std::optional<int> codice = codiceSedeDigitato(digitato);
    if (proposta_ > 0 && digitato == QString::number(proposta_))
        codice.reset();
    else if (!codice && mostrata)
        codice = *mostrata;
    else if (!codice) {
        kit::rifiuta(this, CodiceSedeNonValido, codsedw);
        return std::nullopt;
    }
    const Lettura lettura = campi_.leggi();
    if (!lettura.ok()) {
        kit::rifiuta(this, lettura.errore, lettura.casella);
        return std::nullopt;
    }
    auto controllo = anagrafica::controlla(db_, anagrafica::Sedi, lettura.valori, std::nullopt);
    if (!controllo) {
        errore(testoRifiuto(controllo.failure(), {}, db_.path()));
        return std::nullopt;
    }
    if (!kit::accetta(this, controllo->rifiuto, campi_.casellaColonna(controllo->colonna), controllo->domande))
        return std::nullopt;
    Values valori = lettura.valori;
    valori += Values{{QStringLiteral("dsccliente"), nome_}, {QStringLiteral("agente"), agente_}};
    return Sede{cliente_, mostrata, codice, valori};
}

std::optional<int> FinestraSede::registra(const Sede &sede)
{
    auto codice = salvaSede(db_, sede);
    if (!codice && sede.codice && codice.error() == sedeGiaPresente(sede.cliente, *sede.codice)) {
        kit::rifiuta(this, codice.error(), codsedw);
        return std::nullopt;
    }
    if (!codice) {
        errore(testoRifiuto(codice.failure(), {}, db_.path()));
        return std::nullopt;
    }
    return *codice;
}

// The list is shown for this window's customer, whatever another window
// chose meanwhile.
void FinestraSede::mostraElenco()
{
    contesto().codice_cliente = int(cliente_);
    contesto<ContestoClienti>().descrizione_cliente = nome_;
    close();
    registro().mostra(QStringLiteral("sed02"));
}

// Enter on the save button saves (what the save does then is the
// window's own).
bool FinestraSede::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Command4 && eInvio(ev)) {
        salvaDaInvio();
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
