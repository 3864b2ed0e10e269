#include "pricelists/riga_listino.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "pricelists/aggiunta_listino_finestra.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>

namespace vesk {

using namespace vesk::data;

namespace {

enum RicercaAggiunta { CodiceAggiunta, DescrizioneAggiunta };

QList<RicercaElenco> ricercheRigaListino()
{
    using Finestra = riga_listino;
    return {{{VESK_CASELLA(codarw), {}, u"Codice"}, QStringLiteral("codart")},
            {{VESK_CASELLA(desarw), {}, u"Descrizione "}, QStringLiteral("desart")}};
}

DefinizioneElenco elencoRigaListino()
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("articoli");
    d.colonne = {{QStringLiteral("codart"), QStringLiteral("Codice"), 1500},
                 {QStringLiteral("desart"), QStringLiteral("Descrizione"), 3500},
                 {QStringLiteral("desfor"), QStringLiteral("Fornitore"), 3500}};
    // The item's other values, narrow, under short headings.
    const std::pair<const char *, const char *> altre[] = {
        {"ivart", "Iva"},     {"cofart", "Costo F."}, {"umvrt", "UM V."}, {"imbart", "Imb"},  {"codafo", "Art.For."},
        {"desgru", "Gruppo"}, {"cobart", "Costo B."}, {"sc1art", "Sc1"},  {"sc2art", "Sc2"},  {"sc3art", "Sc3"},
        {"scomag", "SM"},     {"conai", "Conai"},     {"umart", "UM A."}};
    for (const auto &[campo, intestazione] : altre)
        d.colonne << ColonnaElenco{QString::fromLatin1(campo), QString::fromLatin1(intestazione), 600};
    d.ordine = QStringLiteral("codart");
    d.margine = 400;
    d.schede = QStringLiteral("SSTab1");
    d.pagina = QStringLiteral("Ricerca ");
    return d;
}

} // namespace

riga_listino::riga_listino(pricelists::RigheListino tipo, QWidget *parent)
    : FinestraScelta(elencoRigaListino(), ricercheRigaListino(), parent), tipo_(tipo)
{
    setWindowTitle(QStringLiteral("Gestione  Articolo"));
    costruisciRicerche();
    SSTab1 = schede();
    flex1 = griglia();
    for (QLineEdit *box : {codarw, desarw})
        box->installEventFilter(this);
}

bool riga_listino::carica()
{
    if (!FinestraScelta::carica())
        return false;
    {
        const QSignalBlocker blocco(codarw);
        codarw->setText(contesto().codice_articolo.trimmed());
    }
    cerca(CodiceAggiunta);
    codarw->setFocus(Qt::OtherFocusReason);
    return true;
}

void riga_listino::impostaListino(const QString &codlis, const QDate &validita)
{
    codlis_ = codlis;
    validita_ = validita;
}

// The item of the row goes into the opener's list as a new row; the row
// written goes back to the opener.  An item deleted meanwhile closes the
// adder with nothing written; the same item and date already in the list
// are refused and the adder stays open.
void riga_listino::rigaConfermata(const Row &riga)
{
    const QString codart = riga.text(QStringLiteral("codart")).trimmed();
    if (codart.isEmpty() || codlis_.isEmpty()) {
        close();
        return;
    }
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    auto scritta = pricelists::aggiungiArticoloAListino(*db, tipo_, codlis_, validita_, codart);
    if (!scritta) {
        if (scritta.failure().causa == Causa::Scomparsa) {
            close();
        } else if (scritta.error() == pricelists::ArticoloGiaInListino) {
            messaggio(pricelists::ArticoloGiaInListino, Icona::Informazione);
            flex1->setFocus(Qt::OtherFocusReason);
        } else {
            errore(scritta.error());
        }
        return;
    }
    contesto().codice_articolo = codart.leftJustified(15, QLatin1Char(' '));
    consegna(*scritta);
    close();
}

// Enter goes from the code box to the description box and from there to
// the list; the down arrow goes to the list from either box; Esc closes.
bool riga_listino::eventFilter(QObject *obj, QEvent *ev)
{
    if ((obj == codarw || obj == desarw) && ev->type() == QEvent::KeyPress) {
        const int tasto = static_cast<const QKeyEvent *>(ev)->key();
        if (tasto == Qt::Key_Down) {
            dopoUltimaRicerca();
            return true;
        }
        if (tasto == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return FinestraScelta::eventFilter(obj, ev);
}

void apriAggiuntaListino(pricelists::RigheListino tipo, QWidget *apertaDa, const QString &codlis, const QDate &validita,
                         const QString &daCodice, Ricevitore ricevi)
{
    contesto().codice_articolo = daCodice.trimmed().leftJustified(15, QLatin1Char(' '));
    const QString nome = tipo == pricelists::RigheListino::Vendita ? Art15::nome : Art15f::nome;
    // The list is known before the adder can be used: nothing runs between
    // its opening and this.
    if (auto *w = qobject_cast<riga_listino *>(apriScelta(nome, apertaDa, std::move(ricevi))))
        w->impostaListino(codlis, validita);
}

} // namespace vesk
