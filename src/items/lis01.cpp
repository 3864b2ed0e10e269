#include "items/lis01.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "items/items.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

lis01::lis01(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Articoli"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Gestione Articoli"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    Frame1 = kit::cornice(this, u"Frame1", QStringLiteral("Selezione"));
    Option1 = kit::opzione(Frame1, u"Option1", QStringLiteral("Listino"));
    Option2 = kit::opzione(Frame1, u"Option2", QStringLiteral("Fuori Listino"));
    Option3 = kit::opzione(Frame1, u"Option3", QStringLiteral("Tutti"));
    Option4 = kit::opzione(Frame1, u"Option4", QStringLiteral("Primari"));
    Option5 = kit::opzione(Frame1, u"Option5", QStringLiteral("Secondari"));
    Frame2 = kit::cornice(this, u"Frame2", QStringLiteral("Gruppo Merceologico"));
    DBCombo2 = kit::combo(Frame2, u"DBCombo2");
    DBCombo2->setMinimumContentsLength(20);
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Articoli"), QStringLiteral("Gestione Articoli"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

    // The five options are one group: only the last one clicked shows as
    // chosen, while the position and the kind they set stay independent.
    auto *opzioni = new QHBoxLayout(Frame1);
    for (QRadioButton *o : {Option1, Option2, Option3, Option4, Option5})
        opzioni->addWidget(o);
    (new QHBoxLayout(Frame2))->addWidget(DBCombo2);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1, 0, Qt::AlignHCenter);
    v->addWidget(Frame1);
    v->addWidget(Frame2);
    v->addLayout(pulsanti);

    const std::pair<QRadioButton *, QString> posizioni[] = {
        {Option1, QStringLiteral("1")}, {Option2, QStringLiteral("2")}, {Option3, QStringLiteral(" ")}};
    for (const auto &[opzione, filtro] : posizioni)
        connect(opzione, &QRadioButton::clicked, this, [this, filtro] { selezione_.filtro = filtro; });
    connect(Option4, &QRadioButton::clicked, this, [this] { selezione_.prisec = 1; });
    connect(Option5, &QRadioButton::clicked, this, [this] { selezione_.prisec = 2; });
    connect(DBCombo2, &QComboBox::activated, this, [this](int i) {
        if (i >= 0)
            selezione_.gruppo = DBCombo2->itemText(i);
    });
    connect(Command1, &QPushButton::clicked, this, &lis01::articoli);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool lis01::carica()
{
    selezione_ = SelezioneArticoli{};
    Option3->setChecked(true);
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    if (Status s = kit::riempiCodici(DBCombo2, *db, items::GruppiPerNome);
        !s) {
        errore(s.error());
        return false;
    }
    installaTasti(this);
    return true;
}

void lis01::articoli()
{
    const SelezioneArticoli scelta = selezione_;
    // The list goes back to whoever opened this dialog.
    QWidget *apertaDa = registro().apertaDa(nome);
    close();
    // A list still open from an earlier choice is built again for this one.
    auto *elenco = qobject_cast<art06 *>(registro().mostra(art06::nome, apertaDa));
    if (elenco)
        elenco->seleziona(scelta);
}

} // namespace vesk
