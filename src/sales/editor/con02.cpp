#include "sales/editor/con02.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "sales/invoicing/fatture_vendita.h"

#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::editor;

namespace {

const QString TitoloPrimaNota = QStringLiteral("Gestione Prima Nota ");

} // namespace

con02::con02(QWidget *parent) : EditoreVecchio(parent, righeDocumento())
{
    costruisci();
    setWindowTitle(TitoloPrimaNota);
    for (QLineEdit *box : {codcliw, descliw, codsedw, desedew, indisew, codlisw, deslisw, bolliw, Statow})
        nascondi(box);
    // Of the totals only the gifts and the document's are shown.
    riepilogo_->hide();
    for (QLineEdit *box : {quantiw, timpw, tivaw})
        box->parentWidget()->hide();
    titoloTotale(totscw, QStringLiteral("Totale Sconto"));
    titoloTotale(totalew, QStringLiteral("Totale Fattura"));
    etichetta(dataw, QStringLiteral("Data Registr."));
    // No note lines are started here (a stored one can be changed).
    Command8->hide();
}

bool con02::carica()
{
    // A new document is an immediate invoice unless the opener names its
    // type.
    if (tipoRichiesto_.isEmpty())
        tipoRichiesto_ = sales::invoicing::TipoFatturaImmediata;
    sedeMemorizzata_ = 0;
    dscsedeMemorizzata_.clear();
    listinoMemorizzato_.clear();
    if (!EditoreVecchio::carica())
        return false;
    setWindowTitle(TitoloPrimaNota);
    return true;
}

void con02::caricaParte()
{
    // The party's name, agent and payment term; the stored header's site
    // and list stay.
    if (!nuova_) {
        auto letta = sales::invoicing::leggiFattura(db_, chiave_);
        if (!letta) {
            errore(letta.error());
        } else if (letta->has_value()) {
            const Row &t = **letta;
            sedeMemorizzata_ = int(t.integer(QStringLiteral("codsede")));
            dscsedeMemorizzata_ = rtrim(t.text(QStringLiteral("dscsede")));
            listinoMemorizzato_ = rtrim(t.text(QStringLiteral("codlis"))).left(3);
        }
    }
    fat02::caricaParte();
    if (!nuova_) {
        listino_ = listinoMemorizzato_;
        codlisw->setText(listino_);
    }
}

std::optional<TestataFattura> con02::testata()
{
    auto t = fat02::testata();
    if (t && !nuova_) {
        t->codsede = sedeMemorizzata_;
        t->dscsede = dscsedeMemorizzata_;
        t->codlis = listinoMemorizzato_;
    }
    return t;
}

void con02::confermaData()
{
    if (!caselleLette({QStringLiteral("numero")}))
        return;
    if (numeroDi(numerw) == 0) {
        kit::rifiuta(this, MsgNumeroFatturaZero, numerw);
        return;
    }
    if (cliente_ == 0) {
        messaggio(MsgClienteMancante, Icona::Errore);
        return;
    }
    if (creot())
        codarw->setFocus();
}

RegoleEditorFinestra con02::regole() const { return regolePrimaNota(); }

void con02::stampa()
{
    if (!inArchivio())
        return;
    if (tipo_.stampa.trimmed().toUpper() == QStringLiteral("SI"))
        trasporto();
    else
        EditoreVecchio::stampa();
}

} // namespace vesk
