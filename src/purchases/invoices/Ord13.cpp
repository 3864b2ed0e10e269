#include "purchases/invoices/Ord13.h"

#include "core/kit.h"
#include "core/messaggi.h"
#include "core/formato.h"
#include "data/decimal.h"
#include "documents/salvataggio_riga.h"
#include "items/articoli.h"
#include "purchases/invoices/righe_fattura_fornitore.h"

#include <QLineEdit>

namespace vesk {

using namespace vesk::purchases::orders;
using namespace vesk::purchases::invoices;

namespace {

ImpostazioneRigaAcquisto impostazioneOrd13()
{
    ImpostazioneRigaAcquisto i;
    i.titolo = QStringLiteral("Controffature-Inserimento Articolo");
    i.tipo = righeFattureFornitori();
    // The cost block reads as the order line's does.
    i.puntoDecimale = true;
    i.limiteCostoBase = Decimal::fromInt(1000);
    // The window keeps its own place.
    i.allineaAChiApre = false;
    i.sceltaIva = true;
    return i;
}

} // namespace

Ord13::Ord13(QWidget *parent) : FinestraRigaAcquisto(impostazioneOrd13(), parent)
{
    // The VAT code comes from the item, the stored line or its picker; the
    // unit from the item.
    ivaw->setReadOnly(true);
    umw->setReadOnly(true);
}

bool Ord13::apri(const RigaFatturaAperta &riga)
{
    imposta(riga.fattura, riga.riga, riga.articolo);
    return true;
}

bool Ord13::rigaNota() const
{
    const QString codice = codarw->text();
    if (codice.startsWith(QLatin1Char(' ')))
        return true;
    const auto &caricata = rigaCaricata();
    return codice.trimmed().isEmpty() && caricata && caricata->has(QStringLiteral("tipmov")) &&
           !caricata->isNull(QStringLiteral("tipmov")) &&
           data::rtrim(caricata->text(QStringLiteral("tipmov"))).compare(QStringLiteral("NO"), Qt::CaseInsensitive) == 0;
}

bool Ord13::salvaDa(QLineEdit *casella)
{
    // The unit only shows.
    if (casella == umw)
        return false;
    // The quantity test, item lines only.
    if ((casella == colliw || casella == quanciw) && !rigaNota() && !provaQuantita())
        return false;
    // The ordered quantity becomes the delivered one, as typed; nothing is
    // saved yet.
    if (casella == colliw) {
        quanciw->setText(colliw->text());
        chiaro();
        quanciw->setFocus();
        return false;
    }
    // The final cost first, then the tests in their order: the invoice's
    // block, the ordered quantity of an item line, the VAT code, the item.
    if (!tqt())
        return false;
    if (modificaRifiutata())
        return false;
    const bool nota = rigaNota();
    if (!nota && colliw->text().trimmed().isEmpty()) {
        kit::rifiuta(this, MsgQuantitaOrdinataZero, colliw);
        return false;
    }
    const QString codice = codarw->text().trimmed();
    bool articoloTrovato = true;
    if (!nota && !codice.isEmpty()) {
        auto a = items::rigaArticolo(archivio(), codice);
        if (!a) {
            errore(a.error());
            return false;
        }
        articoloTrovato = a->has_value();
    }
    // Zero, or a text that is no number, is no VAT code.
    const auto iva = leggiNumero(ivaw->text().trimmed());
    if (!iva || *iva == 0) {
        kit::rifiuta(this, MsgAliquotaIvaErrata, ivaw);
        return false;
    }
    if (!articoloTrovato) {
        colliw->setText(QStringLiteral("0"));
        kit::rifiuta(this, documents::MsgArticoloInesistente, codarw);
        return false;
    }
    // A note line needs no quantity: none typed is none.
    if (nota) {
        for (QLineEdit *box : {colliw, quanciw})
            if (box->text().trimmed().isEmpty())
                box->setText(QStringLiteral("0"));
    }
    return salva();
}

} // namespace vesk
