#include "documents/editore_righe.h"

#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "documents/aperture_editori.h"
#include "documents/voce_riga.h"
#include "items/scelta_articoli.h"

#include <QLineEdit>
#include <QPushButton>

// The item of the line editor's strip: looked up by its code or barcode,
// taken from the item picker, its data shown and its list warnings given;
// and what the strip shows of an item the code box no longer names taken
// away, so that a line is stored only for the item it shows.

namespace vesk::documents {

void EditoreRighe::mostraArticolo(const pricelists::PrezzoArticolo &p)
{
    // A supplier's document takes the item's card and its cost; a
    // customer's takes the row of its list, when the item is in it.
    const bool acquisto = dichiarazione_.tipo.disposizione.lato == Lato::Acquisto;
    if (!p.inListino && !acquisto)
        return;
    codarw->setText(p.codart);
    descrw->setText(p.descrizione);
    prezzow->setText(acquisto ? numeroComeMemorizzato(p.costo) : numeroComeMemorizzato(p.prezzo));
    ivaw->setText(p.iva);
    umw->setText(p.um);
    const bool sconto = !acquisto && p.sconto != Decimal();
    if (sconto)
        scow->setText(numeroComeMemorizzato(p.sconto));
    // A barcode typed or picked stays; the item's first one fills an empty box.
    if (eanw->text().trimmed().isEmpty())
        eanw->setText(p.ean);
    if (sconto)
        ricordaArticolo(p.codart, {eanw, descrw, prezzow, ivaw, umw, scow});
    else
        ricordaArticolo(p.codart, {eanw, descrw, prezzow, ivaw, umw});
}

void EditoreRighe::rigaDelListino(const pricelists::PrezzoArticolo &p)
{
    descrw->setText(p.descrizione);
    prezzow->setText(numeroComeMemorizzato(p.prezzo));
    ivaw->setText(p.iva);
    umw->setText(p.um);
    if (!p.ean.isEmpty())
        eanw->setText(p.ean);
}

void EditoreRighe::ricordaArticolo(const QString &codice, std::initializer_list<QLineEdit *> caselle)
{
    mostrato_ = {codice.trimmed(), {}};
    for (QLineEdit *box : caselle) {
        if (!box)
            continue;
        mostrato_.caselle.append(box);
        // A box the user types into holds the user's value from then on.
        if (!seguite_.contains(box)) {
            seguite_.append(box);
            connect(box, &QLineEdit::textEdited, this, [this, box] { mostrato_.caselle.removeAll(box); });
        }
    }
}

void EditoreRighe::lasciaAltroArticolo()
{
    if (tipoMovimento_ == RigaNota)
        return;
    const QString codice = codarw->text().trimmed();
    if (!mostrato_.codice.isEmpty()) {
        if (codice.compare(mostrato_.codice, Qt::CaseInsensitive) == 0)
            return;
        // What the user typed after the fill is the user's, and stays.
        for (QLineEdit *box : std::as_const(mostrato_.caselle))
            box->clear();
        mostrato_ = {};
        if (dichiarazione_.zeriNellaRigaVuota)
            for (QLineEdit *box : {scow, prezzow})
                if (box && box->text().isEmpty())
                    box->setText(QStringLiteral("0"));
        return;
    }
    // Filled otherwise: a barcode decides the item a line is stored for,
    // so one of another item than the code names does not stay beside it.
    // (The barcode not on file is left for the store to refuse.)
    const QString ean = eanw->text().trimmed();
    if (codice.isEmpty() || ean.isEmpty())
        return;
    auto a = articoloDellaRiga(db_, ean, QString(), QString(), dataRighe());
    if (a && a->has_value() && (**a).codart.compare(codice, Qt::CaseInsensitive) != 0)
        eanw->clear();
}

void EditoreRighe::avvisiArticolo(const pricelists::PrezzoArticolo &p)
{
    // The list warnings are a customer's list's.
    if (dichiarazione_.tipo.disposizione.lato == Lato::Acquisto)
        return;
    if (!p.inListino) {
        messaggio(MsgNonInListino, Icona::Errore);
        return;
    }
    if (tipoMovimento_ != RigaArticolo)
        return;
    auto bassa = ricaricaSottoSoglia(db_, listino_, p);
    if (!bassa) {
        errore(bassa.error());
        return;
    }
    if (*bassa)
        messaggio(MsgRicaricaBassa, Icona::Errore);
}

bool EditoreRighe::codiceCambiato() const
{
    return dichiarazione_.articoloFisso && rigaScelta_ != 0 && !articoloScelto_.isEmpty() &&
           codarw->text().trimmed().compare(articoloScelto_, Qt::CaseInsensitive) != 0;
}

void EditoreRighe::invioCodice()
{
    if (codiceCambiato()) {
        messaggio(MsgCodiciDiversi, Icona::Errore);
        Command3->setEnabled(false);
        return;
    }
    // What the strip shows of an item the code no longer names goes
    // before the code is looked up: a line is stored for the item it
    // shows, never for one left from an earlier code.
    lasciaAltroArticolo();
    if (!dichiarazione_.nonInListino.isEmpty()) {
        // The item's data from the document's list at its date, and the
        // item's first barcode; a code typed after a blank is not looked up.
        if (const QString codice = codarw->text().trimmed(); !codice.isEmpty() && !codarw->text().startsWith(QLatin1Char(' '))) {
            auto a = articoloDellaRiga(db_, QString(), codice, listino_, dataRighe());
            if (!a) {
                errore(a.error());
            } else if (!a->has_value() || !(**a).inListino) {
                messaggio(dichiarazione_.nonInListino, Icona::Errore);
            } else {
                rigaDelListino(**a);
                ricordaArticolo(codice, {eanw, descrw, prezzow, ivaw, umw});
            }
        }
        quanw->setFocus();
        return;
    }
    const QString ean = eanw->text().trimmed();
    const QString codice = codarw->text().trimmed();
    if (!ean.isEmpty() || !codice.isEmpty()) {
        auto a = articoloDellaRiga(db_, ean, codice, listino_, dataRighe());
        if (!a) {
            errore(a.error());
            return;
        }
        if (!a->has_value()) {
            kit::rifiuta(this, MsgArticoloInesistente, ean.isEmpty() ? codarw : eanw);
            return;
        }
        mostraArticolo(**a);
        avvisiArticolo(**a);
    }
    quanw->setFocus();
}

void EditoreRighe::apriArticoli()
{
    if (!righeModificabiliOra())
        return;
    const auto ricevi = [this](const SceltaArticolo &a) {
        eanw->setText(a.ean);
        codarw->setText(a.codice);
        descrw->setText(a.descrizione);
        prezzow->setText(numeroComeMemorizzato(a.prezzo));
        ivaw->setText(a.iva);
        umw->setText(a.um);
        const bool sconto = dichiarazione_.scontoDallaScelta && !a.sconto.isZero();
        if (sconto)
            scow->setText(numeroComeMemorizzato(a.sconto));
        articoloPreso(a);
        if (sconto)
            ricordaArticolo(a.codice, {eanw, descrw, prezzow, ivaw, umw, scow});
        else
            ricordaArticolo(a.codice, {eanw, descrw, prezzow, ivaw, umw});
        quanw->setFocus();
    };
    apriSceltaArticoli(this, codarw->text().trimmed(), ricevi, listino_, dataRighe());
}

} // namespace vesk::documents
