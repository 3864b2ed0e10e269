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

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::customers;

namespace {

// The boxes of a site; those bound to a column of `sedi` take its width
// and are read back as the values to write.
QList<Campo> campiSede()
{
    using Finestra = FinestraSede;
    return {
        Campo{VESK_CASELLA(codcliw), {}, u"Cliente  "}.conLarghezza(45),
        Campo{VESK_CASELLA(desclw), {}, u"Cliente  "}.conLarghezza(45),
        Campo{VESK_CASELLA(codsedw), {}, u"Codice"}.conLarghezza(6),
        {VESK_CASELLA(desedew), u"desede", u"Sede "},
        {VESK_CASELLA(indirw), u"indirizzo", u"Indirizzo:"},
        {VESK_CASELLA(capw), u"cap", u"C.A.P."},
        {VESK_CASELLA(cittaw), u"citta", u"Città"},
        {VESK_CASELLA(provw), u"provincia", u"Prov."},
        {VESK_CASELLA(tel1w), u"telefono1", u"1° Numero"},
        {VESK_CASELLA(tel2w), u"telefono2", u"2° Numero"},
        {VESK_CASELLA(faxw), u"fax", u"TeleFax"},
        {VESK_CASELLA(notew), u"note", u"Note :", Formato::Note},
        {VESK_CASELLA(clicliw), u"clicli", u"Codice Cliente"},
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
    catena_ = {codsedw, DBCombo1, desedew, indirw, capw, cittaw, provw, tel1w, tel2w, faxw, notew, Command4};
    kit::ordineTab({desedew, indirw, capw, cittaw, provw, tel1w, tel2w, faxw, Command4, Command6, notew, codsedw,
                    DBCombo1, desclw, codcliw, clicliw});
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
    DBCombo1 = kit::combo(this, u"DBCombo1");

    auto *v = new QVBoxLayout(this);
    auto *testa = new QHBoxLayout;
    testa->addWidget(new QLabel(QStringLiteral("Cliente  "), this));
    testa->addWidget(codcliw);
    testa->addWidget(desclw, 1);
    v->addLayout(testa);

    auto *corpo = new QHBoxLayout;
    auto *g = new QGridLayout;
    kit::righe(g, {{QStringLiteral("Codice"), codsedw}, {QStringLiteral("Promoter/Agente"), DBCombo1},
                   {QStringLiteral("Sede "), desedew}, {QStringLiteral("Indirizzo:"), indirw},
                   {QStringLiteral("C.A.P."), capw}, {QStringLiteral("Città"), cittaw}, {QStringLiteral("Prov."), provw}});
    frameTelefoni = kit::cornice(this, u"frameTelefoni", QStringLiteral("Telefoni:"));
    kit::righe(new QGridLayout(frameTelefoni), {{QStringLiteral("1° Numero"), tel1w},
                                                {QStringLiteral("2° Numero"), tel2w},
                                                {QStringLiteral("TeleFax"), faxw}});
    g->addWidget(frameTelefoni, g->rowCount(), 0, 1, 2);
    kit::righe(g, {{QStringLiteral("Note :"), notew}, {QStringLiteral("Codice Cliente"), clicliw}});
    corpo->addLayout(g, 2);
    destra_ = new QGridLayout;
    corpo->addLayout(destra_, 1);
    v->addLayout(corpo);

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
    installaTasti(this);
    // Installed after the shared filter, so the window sees Enter first.
    for (QWidget *w : catena_)
        w->installEventFilter(this);
    auto agenti = db_.query(QStringLiteral("SELECT codage, dscagente FROM agenti ORDER BY dscagente, codage"));
    if (!agenti) {
        errore(agenti.error());
        return false;
    }
    DBCombo1->clear();
    for (const Row &r : *agenti)
        DBCombo1->addItem(r.text(QStringLiteral("dscagente")), r.value(0));
    DBCombo1->setCurrentIndex(-1);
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

void FinestraSede::invio(QWidget *casella)
{
    const qsizetype i = catena_.indexOf(casella);
    if (i >= 0 && i + 1 < catena_.size())
        catena_.at(i + 1)->setFocus(Qt::TabFocusReason);
}

bool FinestraSede::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(ev)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            auto *combo = qobject_cast<QComboBox *>(obj);
            if (combo && combo->view()->isVisible())
                return false;
            if (obj == Command4)
                salvaDaInvio();
            else
                invio(qobject_cast<QWidget *>(obj));
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
