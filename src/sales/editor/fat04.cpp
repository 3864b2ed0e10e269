#include "sales/editor/fat04.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "customers/scelta_clienti.h"
#include "documents/disposizione.h"
#include "pricelists/testata_listini.h"
#include "sales/editor/cassa.h"
#include "sales/invoicing/fatture_vendita.h"
#include "core/caselle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::editor;

namespace {

const QString TitoloNote = QStringLiteral("Gestione Note Credito");

} // namespace

fat04::fat04(QWidget *parent) : fat02(parent, Variante::NoteCredito)
{
    setWindowTitle(TitoloNote);
    for (QLineEdit *box : {tipdocw, indisew, bolliw, scow, Statow})
        nascondi(box);
    etichetta(codlisw, QStringLiteral("Lis."));
    const QString titoli[4] = {QStringLiteral("  Imponibile"), QStringLiteral("  Imposta"), QStringLiteral("Aliq."),
                               QStringLiteral("   Esenzioni")};
    for (int c = 0; c < 4; ++c)
        titoliRiepilogo_[c]->setText(titoli[c]);
    for (const auto &[box, titolo] : {std::pair{quantiw, "Totale Quantità"}, std::pair{timpw, "Tot.Imponibile"},
                                      std::pair{tivaw, "Totale Iva"}, std::pair{totalew, "Totale Fattura"},
                                      std::pair{totscw, "Totale Sconto"}})
        titoloTotale(box, QString::fromUtf8(titolo));
    spesew = totale(u"spesew", QStringLiteral("Spese Trasporto"));
    for (QPushButton *b : {Command9, Command10, cmd7})
        b->hide();
    Command4->setText(QString());
    Command4->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Command4->setToolTip(QStringLiteral("Stampa Fattura"));
    descrw->setToolTip(QStringLiteral("Clicca qui per ricercare Articolo"));
    quanw->setToolTip(QString());
    codarw->setToolTip(QString());
    connect(Command4, &QPushButton::clicked, this, &fat04::stampa);
}

bool fat04::carica()
{
    // A new document is a credit note unless the opener names its type.
    if (tipoRichiesto_.isEmpty())
        tipoRichiesto_ = sales::invoicing::TipoNotaCredito;
    scontoCliente_ = 0;
    if (!fat02::carica())
        return false;
    setWindowTitle(TitoloNote);
    cmd7->hide();
    return true;
}

RegoleEditorFinestra fat04::regole() const { return regoleNoteCredito(); }

void fat04::confermaData()
{
    const qint64 numero = numeroDi(numerw);
    if (nuova_ && numero != 0) {
        auto letta = sales::invoicing::leggiFattura(db_, {chiave_.societa, chiave_.anno, numero});
        if (!letta)
            errore(letta.error());
        else if (letta->has_value())
            kit::rifiuta(this, MsgNumeroEsistente, numerw);
        if (!letta || letta->has_value())
            return;
    }
    codcliw->setFocus();
}

void fat04::confermaCliente()
{
    cliente_ = numeroDi(codcliw);
    caricaParte();
    codsedw->setFocus();
}

void fat04::confermaSede()
{
    sede_ = int(numeroDi(codsedw));
    caricaParte();
    codlisw->setFocus();
}

void fat04::caricaParte()
{
    // A code not on file leaves the boxes as they were.
    pagamento_ = 0;
    auto letto = parte_.leggi(chiave_.societa, cliente_);
    if (!letto)
        return;
    if (letto->has_value()) {
        const documents::DatiParte &c = **letto;
        parte_.mostra(c);
        pagamento_ = c.pagamento;
        scontoCliente_ = c.sconto;
        listino_ = c.listino.left(3);
    }
    parte_.mostraSede(cliente_, sede_);
    // A list already in the box stays when another customer is loaded.
    if (codlisw->text().trimmed().isEmpty())
        codlisw->setText(listino_);
    listino_ = codlisw->text().trimmed().left(3);
    parte_.mostraListino(listino_);
}

void fat04::mostraRicalcolo(const documents::RicalcoloFattura &r)
{
    fat02::mostraRicalcolo(r);
    // The expenses the header holds, which the totals count.
    if (spesew)
        spesew->setText(formatta(r.termini.spese, QStringLiteral("#,###,###0.00")));
}

void fat04::presetNote() { preparaNota(QStringLiteral("Art.")); }

void fat04::fineNote()
{
    // Note mode lasts across stored lines, with the boxes preset again.
    if (tipoMovimento_ == documents::RigaNota) {
        presetNote();
        return;
    }
    fat02::fineNote();
}

void fat04::note()
{
    if (tipoMovimento_ == documents::RigaArticolo) {
        tipoMovimento_ = documents::RigaNota;
        descrw->setFocus();
        presetNote();
        return;
    }
    tipoMovimento_ = documents::RigaArticolo;
    codarw->setFocus();
    for (QLineEdit *box : {ivaw, quanw, prezzow, umw})
        box->clear();
    kit::chiaro(this);
    coloraGiallo(codarw);
    fat02::fineNote();
}

} // namespace vesk
