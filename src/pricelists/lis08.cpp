#include "pricelists/lis08.h"

#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "pricelists/contenuto_listino.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace vesk {

using namespace vesk::data;

namespace {

QList<RicercaElenco> ricercheLis08()
{
    using Finestra = SceltaListino;
    return {{{VESK_CASELLA(ricw), {}, u"Ricerca"}, QStringLiteral("dsclistino")}};
}

DefinizioneElenco elencoLis08()
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("listini");
    d.colonne = {{QStringLiteral("codlis"), QStringLiteral("Codice"), 700},
                 {QStringLiteral("dsclistino"), QStringLiteral("Descrizione"), 2500},
                 {QStringLiteral("perce"), QStringLiteral("Perc"), 700, Formato::NumeroLibero},
                 {QStringLiteral("datval"), QStringLiteral("DataV"), 1000, Formato::Data},
                 {QStringLiteral("note"), QStringLiteral("Note"), 3000}};
    d.ordine = QStringLiteral("codlis");
    d.margine = 400;
    return d;
}

} // namespace

// ---------------------------------------------------------------- shared

SceltaListino::SceltaListino(DefinizioneElenco definizione, QString contenuto, QWidget *parent)
    : FinestraElenco(std::move(definizione), ricercheLis08(), parent), contenuto_(std::move(contenuto))
{
    setWindowTitle(QStringLiteral("Gestione Listini"));
    costruisciRicerche();
    flex1 = griglia();
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_FileDialogContentsView,
                                     QStringLiteral("Crea  Listini"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton,
                                     QStringLiteral("Uscita programma"));
    pulsanti()->addWidget(Command1);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Command2);
    connect(Command1, &QPushButton::clicked, this, &SceltaListino::contenuto);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool SceltaListino::carica()
{
    scelto_.clear();
    descrizione_.clear();
    validita_ = {};
    return FinestraElenco::carica();
}

// The row's list becomes the choice; a row without a code is refused.
void SceltaListino::scegli(const Row &riga)
{
    scelto_ = riga.text(QStringLiteral("codlis")).trimmed();
    descrizione_ = riga.text(QStringLiteral("dsclistino")).trimmed();
    if (scelto_.isEmpty())
        messaggio(SelezionarePrimaListino, Icona::Errore);
}

void SceltaListino::rigaCliccata(const Row &riga)
{
    scegli(riga);
    if (auto d = validitaDa(riga))
        validita_ = *d;
}

// Enter chooses as a click does, the validity date included, and shows
// the contents beside the picker.
void SceltaListino::rigaConfermata(const Row &riga)
{
    scegli(riga);
    if (scelto_.isEmpty())
        return;
    auto d = validitaDa(riga);
    if (!d)
        return;
    validita_ = *d;
    mostra(contenuto_);
}

void SceltaListino::contenuto()
{
    auto d = validitaContenuto();
    if (!d)
        return;
    validita_ = *d;
    if (scelto_.isEmpty()) {
        messaggio(SelezionarePrimaListino, Icona::Errore);
        return;
    }
    if (mostra(contenuto_))
        close();
}

// A window already open for another list takes this one and reads it
// anew.
bool SceltaListino::mostra(const QString &nome)
{
    if (!registro().registrata(nome))
        return false;
    return mostraListino(nome, this, scelto_, descrizione_, validita_) != nullptr;
}

// ---------------------------------------------------------------- lis08

lis08::lis08(QWidget *parent) : SceltaListino(elencoLis08(), QStringLiteral("art12"), parent)
{
    data1w = kit::casella(this, u"data1w", 10);
    data2w = kit::casella(this, u"data2w", 10);
    const int colonna = barra()->columnCount();
    barra()->addWidget(kit::didascalia(this, QStringLiteral("Valido dal")), 0, colonna);
    barra()->addWidget(data1w, 1, colonna);
    barra()->addWidget(kit::didascalia(this, QStringLiteral(" Al")), 0, colonna + 1);
    barra()->addWidget(data2w, 1, colonna + 1);
    // It prints: its tooltip says so, unlike the button that opens the list.
    Command3 = kit::pulsanteImmagine(this, u"Command3", QStyle::SP_FileDialogDetailedView,
                                     QStringLiteral("Stampa Listino"));
    pulsanti()->insertWidget(1, Command3);
    connect(Command3, &QPushButton::clicked, this, &lis08::stampa);
}

bool lis08::carica()
{
    const QString oggi = dataBreve(QDate::currentDate());
    data1w->setText(oggi);
    data2w->setText(oggi);
    return SceltaListino::carica();
}

std::optional<QDate> lis08::dataValida() const
{
    auto d = leggiData(data1w->text().trimmed());
    if (!d) {
        messaggio(DataListinoErrata, Icona::Informazione);
        coloraGiallo(data1w);
    }
    return d;
}

// The rows added in the contents take the date typed in "Valido dal",
// not the list's own.
std::optional<QDate> lis08::validitaDa(const Row &) const { return dataValida(); }

std::optional<QDate> lis08::validitaContenuto() const { return dataValida(); }

// The print takes the list chosen; the date is left as it is.
void lis08::stampa()
{
    if (scelto_.isEmpty()) {
        messaggio(SelezionarePrimaListino, Icona::Errore);
        return;
    }
    if (mostra(QStringLiteral("prt12")))
        close();
}

} // namespace vesk
