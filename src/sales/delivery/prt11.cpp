#include "sales/delivery/prt11.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "sales/delivery/finestre_stampa.h"
#include "sales/delivery/bolla_a4.h"
#include "sales/delivery/bolla_continuo.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using sales::delivery::AperturaStampaBolle;

namespace {

inline const QString DomandaStampaA4 = QStringLiteral("Attenzione  !!  Sei sicuro di voler stampare su foglio A4 ?");
inline const QString TitoloDomandaA4 = QStringLiteral("Stampa Fattura");

} // namespace

prt11::prt11(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Stampe"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Confermi Stampa Bolle"));
    QFont titolo = Label1->font();
    titolo.setBold(true);
    titolo.setPointSize(titolo.pointSize() + 4);
    Label1->setFont(titolo);
    Label3 = kit::etichetta(this, u"Label3", QString::fromUtf8(" Società"));
    Label4 = kit::etichetta(this, u"Label4", QString());
    Annow = kit::casella(this, u"Annow", 4);
    kit::ingrigisci(Annow);
    Annow->setFocusPolicy(Qt::NoFocus);
    ninizw = kit::casella(this, u"ninizw", 6);
    Nfiniw = kit::casella(this, u"Nfiniw", 6);
    copiew = kit::casella(this, u"copiew", 6);
    DBCombo1 = kit::combo(this, u"DBCombo1");
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral(" Modulo Continuo"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Stampa su Foglio A4"));
    Command6 = kit::pulsante(this, u"Command6", {}, QStringLiteral("Uscita"), QStyle::SP_DialogCloseButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    auto *societa = new QHBoxLayout;
    societa->addWidget(Label3);
    societa->addWidget(Label4, 1);
    layout->addLayout(societa);
    auto *g = new QGridLayout;
    kit::righe(g, {{QStringLiteral("  Anno"), Annow},
                   {QStringLiteral("Dal Numero"), ninizw},
                   {QStringLiteral("Al Numero"), Nfiniw},
                   {QStringLiteral("Copie"), copiew},
                   {QStringLiteral("Selezionare Stampante"), DBCombo1}});
    layout->addLayout(g);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command2);
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command6);
    layout->addLayout(pulsanti);
    kit::ordineTab({ninizw, Nfiniw, copiew, DBCombo1, Command2, Command1, Command6});
    installaTasti(this);

    connect(DBCombo1, &QComboBox::activated, this, &prt11::sceltaStampante);
    connect(Command2, &QPushButton::clicked, this, &prt11::stampaModuloContinuo);
    connect(Command1, &QPushButton::clicked, this, &prt11::stampaA4);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
}

bool prt11::apri(const AperturaStampaBolle &apertura)
{
    apertura_ = apertura;
    return true;
}

bool prt11::carica()
{
    ContestoBolle &bolle = contesto<ContestoBolle>();
    int dal = bolle.numero_stampa_dal_al[0];
    int al = bolle.numero_stampa_dal_al[1];
    if (bolle.numero_copie == 0)
        bolle.numero_copie = 1;
    int copie = bolle.numero_copie;
    // The year shown is the year printed: the opening's, else the working
    // year, else this year; the session's year is left as it is.
    anno_ = contesto().anno_lavoro != 0 ? contesto().anno_lavoro : QDate::currentDate().year();
    if (apertura_) {
        dal = apertura_->dal;
        al = apertura_->al;
        copie = std::max(apertura_->copie, 1);
        if (apertura_->anno != 0)
            anno_ = apertura_->anno;
    }
    Label4->setText(contesto().descrizione_societa.trimmed());
    Annow->setText(QString::number(anno_));
    ninizw->setText(QString::number(dal));
    Nfiniw->setText(QString::number(al));
    copiew->setText(QString::number(copie));

    if (!sales::delivery::elencaStampanti(DBCombo1))
        return false;
    return true;
}

void prt11::sceltaStampante(int indice)
{
    if (indice < 0)
        return;
    contesto().stampante_documenti = DBCombo1->itemData(indice).toInt();
}

std::optional<int> prt11::numeroDi(QLineEdit *casella, const QString &nome)
{
    return sales::delivery::numeroCasella(this, casella, nome, IntervalloIntero16);
}

std::optional<std::pair<int, int>> prt11::intervallo()
{
    // A range typed backwards is accepted: it prints nothing.
    return sales::delivery::intervalloCaselle(this, ninizw, Nfiniw, IntervalloIntero16, false);
}

void prt11::stampaA4()
{
    const auto numeri = intervallo();
    if (!numeri)
        return;
    const auto [dal, al] = *numeri;
    const auto copie = numeroDi(copiew, QStringLiteral("Copie"));
    if (!copie)
        return;
    ContestoBolle &bolle = contesto<ContestoBolle>();
    bolle.numero_stampa_dal_al = {dal, al};
    bolle.numero_copie = std::max(*copie, 1);
    bolle.stampa_eseguita = QStringLiteral("0");
    if (contesto().codice_societa != 1 || domandaNo(DomandaStampaA4, TitoloDomandaA4, Icona::Errore, this))
        stampaIntervalloA4(dal, al, bolle.numero_copie);
    if (apertura_ && apertura_->dallOrdine)
        tornaAgliOrdini();
    close();
}

void prt11::stampaModuloContinuo()
{
    const auto numeri = intervallo();
    if (!numeri)
        return;
    const auto [dal, al] = *numeri;
    ContestoBolle &bolle = contesto<ContestoBolle>();
    bolle.numero_stampa_dal_al = {dal, al};
    bolle.stampa_eseguita = QStringLiteral("0");
    stampaIntervalloContinuo(dal, al);
    // Only this window closes: on the order road the order list is
    // already open beneath it.
    close();
}

void prt11::stampaIntervalloA4(int dal, int al, int copie)
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    const auto stampante = sales::delivery::stampanteDocumenti();
    if (!stampante)
        return;
    sales::delivery::CorsaBolle richiesta{contesto().codice_societa, anno_, dal, al, copie, *stampante};
    sales::delivery::stampaBolleA4(this, *db, richiesta,
                                   [] { contesto<ContestoBolle>().stampa_eseguita = QStringLiteral("1"); });
}

void prt11::stampaIntervalloContinuo(int dal, int al)
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    const auto stampante = sales::delivery::stampanteDocumenti();
    if (!stampante)
        return;
    sales::delivery::CorsaBolle richiesta{contesto().codice_societa, anno_, dal, al, 1, *stampante};
    sales::delivery::stampaBolleContinuo(this, *db, richiesta,
                                         [] { contesto<ContestoBolle>().stampa_eseguita = QStringLiteral("1"); });
}

void prt11::tornaAgliOrdini()
{
    registro().chiudi(QStringLiteral("ven02"));
    registro().chiudi(QStringLiteral("bol01"));
    contesto().codice_cliente = 0;
    registro().mostra(QStringLiteral("ven03"));
}

} // namespace vesk
