#include "purchases/returns/fat07.h"

#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "purchases/returns/resi.h"
#include "sales/editor/cassa.h"
#include "sales/invoicing/contesto_fatture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace vesk {

using namespace vesk::purchases::returns;

namespace {

const QString TitoloResi = QStringLiteral("Gestione Documenti");
const QString FinestraElencoResi = QStringLiteral("fat06");
const QString StampaDocumentiResi = QStringLiteral("prt13");
const QString StampaFattureResi = QStringLiteral("prt10");

// The rules never change while the program runs: made once.
const sales::editor::RegoleEditor &regoleResi()
{
    static const sales::editor::RegoleEditor r = regoleEditorResi();
    return r;
}

} // namespace

fat07::fat07(QWidget *parent) : fat02(parent, righeDocumento(regoleResi()))
{
    costruisci();
    setWindowTitle(TitoloResi);
    // No stamp duty, line kind or company box (the caption names it).
    for (QLineEdit *box : {bolliw, Statow, desutew})
        nascondi(box);
    Command6->setToolTip(QStringLiteral("Cancella tutto il documento"));
    quanw->setToolTip(QString());
}

void fat07::collegaPulsanti()
{
    // What only invoices do: reversal, cash registration, transport data,
    // blocking.
    for (QPushButton *b : {Command5, Command9, Command10, cmd7})
        b->hide();
    // The reversal's button prints the document.
    Command4->setText(QString());
    Command4->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Command4->setToolTip(QStringLiteral("Stampa Documento"));
    connect(Command4, &QPushButton::clicked, this, &fat07::stampaDocumento);
}

const QString &fat07::parteInesistente() const
{
    return fornitore() ? sales::editor::MsgFornitoreInesistente : sales::editor::MsgClienteInesistente;
}

bool fat07::carica()
{
    // The editor works in the company the session has chosen.
    if (contesto().codice_societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Errore);
        return false;
    }
    if (!fat02::carica())
        return false;
    etichetta(codcliw, fornitore() ? QStringLiteral("Fornitore") : QStringLiteral("Cliente"));
    // The caption names the document's own company and year.
    setWindowTitle(titoloSocietaAnno(TitoloResi, chiave_.societa, chiave_.anno));
    // Without its print window the button has nothing to open.
    Command4->setEnabled(registro().registrata(finestraStampa()));
    return true;
}

sales::editor::RegoleEditor fat07::regole() const { return regoleResi(); }

QString fat07::finestraStampa() const
{
    return tipo_.stampa.trimmed().compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0 ? StampaDocumentiResi
                                                                                           : StampaFattureResi;
}

void fat07::stampaDocumento()
{
    if (nuova_) {
        messaggio(sales::editor::MsgDocumentoNonSalvato, Icona::Errore);
        return;
    }
    const QString stampa = finestraStampa();
    if (!registro().registrata(stampa))
        return;
    // Either print reads this document from the returns tables, never an
    // invoice of the same number.
    sales::invoicing::AperturaStampaFatture apertura{chiave_.numero, chiave_.numero, chiave_.anno};
    apertura.disposizione = disposizioneResi();
    registro().mostraCon(stampa, this, apertura);
}

bool fat07::confermaEliminazione() { return domandaNo(DomandaEliminaReso, TitoloEliminaReso, Icona::Errore, this); }

// Closing brings back the window that opened the editor (the list, or the
// selection); an open list comes to the front as it was.
void fat07::chiudiVersoElenco()
{
    close();
    if (QWidget *elenco = registro().aperta(FinestraElencoResi)) {
        elenco->show();
        elenco->raise();
        elenco->activateWindow();
    }
}

} // namespace vesk
