#include "items/Printfrm.h"

#include "suppliers/definizioni_fornitori.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "items/etichette.h"
#include "items/printpreview.h"
#include "suppliers/contesto_fornitori.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

namespace vesk {

Printfrm::Printfrm(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Print"));
    costruisci();
}

Printfrm::~Printfrm() = default;

void Printfrm::costruisci()
{
    DBCombo1 = kit::combo(this, u"DBCombo1", true);
    DBCombo1->lineEdit()->setMaxLength(45);
    DBCombo1->setInsertPolicy(QComboBox::NoInsert);
    Frame1 = kit::cornice(this, u"Frame1", QStringLiteral("Giacenza"));
    Option2 = kit::opzione(Frame1, u"Option2", QStringLiteral("Tutti"));
    Option1 = kit::opzione(Frame1, u"Option1", QStringLiteral("Con Giac"));
    Frame2 = kit::cornice(this, u"Frame2", QStringLiteral("Stampa"));
    Selected = kit::opzione(Frame2, u"Selected", QStringLiteral("Selezione"));
    All = kit::opzione(Frame2, u"All", QStringLiteral("Tutti"));
    Frame3 = kit::cornice(this, u"Frame3", QStringLiteral("Pagine"));
    Oppc = kit::opzione(Frame3, u"Oppc", QStringLiteral("Uno per pagina"));
    Opfa = kit::opzione(Frame3, u"Opfa", QStringLiteral("Pagina piena"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Anteprima"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Uscita"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Elimina Ean in Stampa"));
    Command3->setStyleSheet(QStringLiteral("background-color: #ffc0c0;"));
    Option2->setChecked(true);
    All->setChecked(true);
    Opfa->setChecked(true);

    for (auto [cornice, a, b] : {std::tuple{Frame1, Option2, Option1}, std::tuple{Frame2, Selected, All},
                                 std::tuple{Frame3, Oppc, Opfa}}) {
        auto *h = new QHBoxLayout(cornice);
        h->addWidget(a);
        h->addWidget(b);
        h->addStretch();
    }
    auto *v = new QVBoxLayout(this);
    auto *testa = new QGridLayout;
    kit::righe(testa, {{QStringLiteral("Fornitore"), DBCombo1}});
    v->addLayout(testa);
    v->addWidget(Frame1);
    v->addWidget(Frame2);
    v->addWidget(Frame3);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command3);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);

    connect(DBCombo1, &QComboBox::activated, this, &Printfrm::sceltoFornitore);
    connect(Selected, &QRadioButton::clicked, this, [this] {
        Oppc->setEnabled(false);
        Opfa->setEnabled(false);
    });
    connect(All, &QRadioButton::clicked, this, [this] {
        Oppc->setEnabled(true);
        Opfa->setEnabled(true);
    });
    connect(Opfa, &QRadioButton::clicked, this, [this] { Command1->setText(QStringLiteral("Preview...")); });
    connect(Oppc, &QRadioButton::clicked, this, [this] { Command1->setText(QStringLiteral("Print")); });
    connect(Command1, &QPushButton::clicked, this, &Printfrm::anteprima);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command3, &QPushButton::clicked, this, &Printfrm::elimina);
}

bool Printfrm::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    if (auto r = kit::riempiCodici(DBCombo1, db_, suppliers::FornitoriPerNome); !r) {
        errore(r.error());
        return false;
    }
    DBCombo1->setEditText(contesto<ContestoFornitori>().descrizione_fornitore.trimmed());
    Option2->setChecked(true);
    return true;
}

void Printfrm::sceltoFornitore(int indice)
{
    contesto().codice_fornitore = DBCombo1->itemData(indice).toString().left(6).toInt();
    contesto<ContestoFornitori>().descrizione_fornitore = DBCombo1->itemText(indice);
}

void Printfrm::anteprima()
{
    const QString fornitore = DBCombo1->currentText().trimmed();
    if (fornitore.isEmpty()) {
        messaggio(PrintfrmFornitoreMancante, Icona::Errore);
        return;
    }
    const bool conGiacenza = Option1->isChecked();
    if (All->isChecked() && Oppc->isChecked()) {
        // One row per sheet, straight to the printer.
        auto pagine = items::raccogliUnaPerPagina(db_, fornitore, conGiacenza);
        if (!pagine) {
            errore(pagine.error());
            return;
        }
        if (pagine->isEmpty())
            return;
        if (auto fatto = items::stampaPagine(db_, *pagine); !fatto)
            errore(fatto.error());
        return;
    }
    const auto modo = Selected->isChecked() ? items::Raccolta::Prova : items::Raccolta::PaginaPiena;
    auto pagina = items::raccogliPagina(db_, fornitore, conGiacenza, modo);
    if (!pagina) {
        errore(pagina.error());
        return;
    }
    // An open preview is drawn again with the new page.
    if (auto *anteprima = registro().mostra<printpreview>(this))
        anteprima->mostraPagina(*pagina);
}

// Every supplier's queue goes: the user is told how much first.
void Printfrm::elimina()
{
    auto coda = items::contaCoda(db_);
    if (!coda) {
        errore(coda.error());
        return;
    }
    if (coda->barcode == 0)
        return;
    if (messaggio(items::domandaSvuotaCoda(*coda), Icona::Domanda, Pulsanti::SiNo) != Risposta::Si)
        return;
    auto tolte = items::svuotaCoda(db_);
    if (!tolte) {
        errore(tolte.error());
        return;
    }
    if (*tolte == 0)
        return;
    messaggio(PrintfrmCodaSvuotata, Icona::Informazione);
    close();
}

void Printfrm::closeEvent(QCloseEvent *ev)
{
    contesto().codice_fornitore = 0;
    contesto<ContestoFornitori>().descrizione_fornitore = QString();
    ev->accept();
}

} // namespace vesk
