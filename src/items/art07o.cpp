#include "items/art07o.h"

#include "core/kit.h"
#include "core/tasti.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

namespace vesk {

using namespace vesk::data;

namespace {

DefinizioneElenco elencoArt07o()
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("codean");
    d.colonne = {{QStringLiteral("codare"), QStringLiteral("Codice"), 1800},
                 {QStringLiteral("desart"), QStringLiteral("Descrizione"), 3000},
                 {QStringLiteral("eanare"), QStringLiteral("Ean"), 1500},
                 {QStringLiteral("desfor"), QStringLiteral("Fornitore"), 2300},
                 {QStringLiteral("eacq"), QStringLiteral("Q.Acq."), 600, Formato::Numero},
                 {QStringLiteral("even"), QStringLiteral("Q.Ven."), 600, Formato::Numero},
                 {QStringLiteral("egia"), QStringLiteral("Q.Gia."), 600, Formato::Numero}};
    d.ordine = QStringLiteral("codare");
    d.margine = 200;
    d.chiave = QStringLiteral("eanare");
    return d;
}

QList<RicercaElenco> ricercheArt07o()
{
    using Finestra = art07o;
    return {{{VESK_CASELLA(codw), {}, u"Ricerca x Codice "}, QStringLiteral("codare")},
            {{VESK_CASELLA(ricw), {}, u"Ricerca x Descrizione"}, QStringLiteral("desart")}};
}

// A text the line window handed in starts a search unless its first two
// characters are blank.
bool dato(const QString &testo) { return !testo.left(2).trimmed().isEmpty(); }

} // namespace

art07o::art07o(QWidget *parent) : FinestraScelta(elencoArt07o(), ricercheArt07o(), parent)
{
    setWindowTitle(QStringLiteral("Immissione Ordine"));
    costruisciRicerche();
    flex1 = griglia();
    deslisw = kit::casellaGrigia(this, u"deslisw");
    deslisw->setFocusPolicy(Qt::NoFocus);
    barra()->addWidget(kit::didascalia(this, QStringLiteral("     Fornitore")), 0, 2);
    barra()->addWidget(deslisw, 1, 2);
    barra()->setColumnStretch(2, 1);

    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Confermi"));
    Cmdesc = kit::pulsanteImmagine(this, u"Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    pulsanti()->addWidget(Command1);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Cmdesc);
    ordineTab({Command1, Cmdesc});
    connect(Command1, &QPushButton::clicked, this, &art07o::chiudi);
    connect(Cmdesc, &QPushButton::clicked, this, &art07o::chiudi);
}

bool art07o::apri(const items::InizioSceltaBarcodeAcquisto &inizio)
{
    inizio_ = inizio;
    return true;
}

bool art07o::carica()
{
    cliccato_.reset();
    if (!FinestraScelta::carica())
        return false;
    deslisw->setText(inizio_.fornitore.trimmed());
    {
        const QSignalBlocker a(codw);
        const QSignalBlocker b(ricw);
        codw->clear();
        ricw->clear();
    }
    chiaro();
    // Filling a box is a change of it: it turns yellow and lists at once;
    // the description, when given, lists last and so wins.
    int ricerca = PerCodice;
    if (dato(inizio_.codice))
        codw->setText(inizio_.codice.trimmed());
    if (dato(inizio_.descrizione)) {
        ricw->setText(inizio_.descrizione.trimmed());
        ricerca = PerDescrizione;
    }
    // Neither given: the list stays as the load read it, every row by
    // item code.
    casellaRicerca(ricerca)->setFocus(Qt::OtherFocusReason);
    return true;
}

void art07o::primaDellaRicerca(int i) { coloraGiallo(casellaRicerca(i)); }

// A click only remembers the row's item code, for "Confermi" and the
// close button.
void art07o::rigaCliccata(const Row &riga) { cliccato_ = riga.text(QStringLiteral("codare")).trimmed(); }

// The row handed back always holds `codare`, empty when no row was
// clicked, so the line window reads it as it reads any answer.
void art07o::chiudi()
{
    static const auto nomi = std::make_shared<const QStringList>(QStringList{QStringLiteral("codare")});
    consegna(Row(nomi, {cliccato_.value_or(QString())}));
    close();
}

void art07o::chiaro()
{
    coloreNormale(codw);
    coloreNormale(ricw);
}

// The box or the grid that takes the focus turns yellow, the search boxes
// going back to the window's colour first; the grid goes back to its own
// when it loses the focus.
bool art07o::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::FocusIn && (obj == codw || obj == ricw || obj == flex1)) {
        chiaro();
        coloraGiallo(static_cast<QWidget *>(obj));
    } else if (ev->type() == QEvent::FocusOut && obj == flex1) {
        coloreNormale(flex1);
    }
    return FinestraScelta::eventFilter(obj, ev);
}

} // namespace vesk
