#include "sales/editor/editore_vecchio.h"

#include "core/contesto.h"
#include "core/messaggi.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace vesk {

using namespace vesk::sales::editor;

namespace {

const QString StampaFatture = QStringLiteral("prt10");

documents::DichiarazioneRighe senzaPulsantiRiga(documents::DichiarazioneRighe righe)
{
    righe.nascondiPulsantiRiga = true;
    return righe;
}

} // namespace

EditoreVecchio::EditoreVecchio(QWidget *parent, documents::DichiarazioneRighe righe)
    : fat02(parent, senzaPulsantiRiga(std::move(righe)))
{
}

void EditoreVecchio::collegaPulsanti()
{
    for (QPushButton *b : {Command9, Command10, cmd7})
        b->hide();
    // The reversal's button prints the document.
    Command4->setText(QString());
    Command4->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Command4->setToolTip(QStringLiteral("Stampa Fattura"));
    connect(Command4, &QPushButton::clicked, this, &EditoreVecchio::stampa);
}

bool EditoreVecchio::apri(const sales::invoicing::AperturaDocumento &apertura)
{
    numeroRichiesto_ = apertura.chiave.numero;
    return fat02::apri(apertura);
}

bool EditoreVecchio::carica()
{
    chiave_.anno = contesto().anno_lavoro;
    if (!fat02::carica())
        return false;
    cmd7->hide();
    return true;
}

bool EditoreVecchio::documentoMostrato()
{
    desutew->setText(contesto().descrizione_societa.value());
    if (!nuova_)
        return true;
    if (numeroRichiesto_ != 0)
        numerw->setText(QString::number(numeroRichiesto_));
    else if (!proponiNumero())
        return false;
    numerw->setReadOnly(false);
    return true;
}

bool EditoreVecchio::confermaEliminazione()
{
    return domandaNo(DomandaEliminaFattura, TitoloEliminaFattura, Icona::Errore, this);
}

void EditoreVecchio::titoloTotale(QLineEdit *box, const QString &titolo)
{
    if (auto *cornice = qobject_cast<QGroupBox *>(box->parentWidget()))
        cornice->setTitle(titolo);
}

void EditoreVecchio::stampa()
{
    if (!inArchivio() || !registro().registrata(StampaFatture))
        return;
    registro().mostraCon(StampaFatture, this,
                         sales::invoicing::AperturaStampaFatture{chiave_.numero, chiave_.numero, chiave_.anno});
}

} // namespace vesk
