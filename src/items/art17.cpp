#include "items/art17.h"

#include "core/tasti.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "items/elenco_giacenze.h"
#include "core/messaggi.h"
#include "items/art18.h"
#include "suppliers/contesto_fornitori.h"
#include "suppliers/definizioni_fornitori.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

art17::art17(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Articoli"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Stampa Lista Articoli per rilevazione Inventario"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);

    Frame1 = kit::cornice(this, u"Frame1", QStringLiteral("Selezione"));
    Option4 = kit::opzione(Frame1, u"Option4", QStringLiteral("Tutti"));
    Option5 = kit::opzione(Frame1, u"Option5", QStringLiteral("Con Giacenza"));
    Option6 = kit::opzione(Frame1, u"Option6", QStringLiteral("Senza Giacenza"));
    auto *stati = new QHBoxLayout(Frame1);
    Frame2 = kit::cornice(this, u"Frame2", QStringLiteral("Ordine di Stampa"));
    Option1 = kit::opzione(Frame2, u"Option1", QStringLiteral("Per codice"));
    Option2 = kit::opzione(Frame2, u"Option2", QStringLiteral("Alfabetica"));
    Option3 = kit::opzione(Frame2, u"Option3", QStringLiteral("Per fornitore"));
    auto *ordini = new QHBoxLayout(Frame2);

    const std::pair<QRadioButton *, QString> sceltaStato[] = {
        {Option4, QStringLiteral("4")}, {Option5, QStringLiteral("5")}, {Option6, QStringLiteral("6")}};
    for (const auto &[opzione, valore] : sceltaStato) {
        stati->addWidget(opzione);
        connect(opzione, &QRadioButton::toggled, this, [this, valore](bool scelta) {
            if (scelta)
                selezione_.stato = valore;
        });
    }
    const std::pair<QRadioButton *, QString> sceltaOrdine[] = {
        {Option1, QStringLiteral("1")}, {Option2, QStringLiteral("2")}, {Option3, QStringLiteral("3")}};
    for (const auto &[opzione, valore] : sceltaOrdine) {
        ordini->addWidget(opzione);
        connect(opzione, &QRadioButton::toggled, this, [this, valore](bool scelta) {
            if (scelta)
                selezione_.ordine = valore;
        });
    }

    DBCombo2 = kit::combo(this, u"DBCombo2");
    auto *fornitore = new QHBoxLayout;
    fornitore->addWidget(kit::didascalia(this, QStringLiteral("Selezione Fornitore")));
    fornitore->addWidget(DBCombo2, 1);

    QHBoxLayout *pulsanti = items::pulsantiSelezione(this, Command1, Command2);

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1, 0, Qt::AlignHCenter);
    v->addWidget(Frame1);
    v->addWidget(Frame2);
    v->addLayout(fornitore);
    v->addLayout(pulsanti);

    connect(DBCombo2, &QComboBox::activated, this, &art17::fornitoreScelto);
    connect(Command1, &QPushButton::clicked, this, &art17::conferma);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool art17::carica()
{
    // Every opening starts from the defaults: by supplier, every item, no
    // supplier restriction.
    selezione_ = items::SelezioneInventario{};
    Option3->setChecked(true);
    Option4->setChecked(true);
    contesto().codice_fornitore = 0;
    Database db;
    if (!apriArchivioSocieta(db))
        return false;
    if (Status s = kit::riempiCodici(DBCombo2, db, suppliers::FornitoriPerNome); !s) {
        errore(s.error());
        return false;
    }
    coloreNormale(DBCombo2);
    return true;
}

void art17::fornitoreScelto(int indice)
{
    if (indice < 0)
        return;
    coloraGiallo(DBCombo2);
    selezione_.fornitore = DBCombo2->itemText(indice);
    contesto<ContestoFornitori>().descrizione_fornitore = selezione_.fornitore;
    contesto().codice_fornitore = DBCombo2->itemData(indice).toInt();
}

void art17::conferma()
{
    const items::SelezioneInventario scelta = selezione_;
    QWidget *apertaDa = registro().apertaDa(nome);
    close();
    if (auto *elenco = qobject_cast<art18 *>(registro().mostra(art18::nome, apertaDa)))
        elenco->seleziona(scelta);
}

} // namespace vesk
