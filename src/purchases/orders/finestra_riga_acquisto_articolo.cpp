// The purchase line window's item lookup (by code, by the supplier's
// code, with the supplier's list costs) and its cost block.

#include "purchases/orders/finestra_riga_acquisto.h"

#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "data/decimal.h"
#include "documents/salvataggio_riga.h"
#include "items/articoli.h"
#include "items/costo.h"
#include "pricelists/prezzi.h"
#include "purchases/orders/finestra_riga_acquisto_testi.h"

#include <QLineEdit>

namespace vesk {

using namespace vesk::data;
using namespace vesk::purchases::orders;
using namespace vesk::riga_acquisto;

void FinestraRigaAcquisto::mostraArticolo(const Row &a, bool scontoMerce)
{
    desarw->setText(testoDiRiga(a, QStringLiteral("desart")));
    costobw->setText(numeroDiRiga(a, QStringLiteral("cobart")));
    costofw->setText(numeroDiRiga(a, QStringLiteral("cofart")));
    sco1w->setText(numeroDiRiga(a, QStringLiteral("sc1art")));
    sco2w->setText(numeroDiRiga(a, QStringLiteral("sc2art")));
    sco3w->setText(numeroDiRiga(a, QStringLiteral("sc3art")));
    ivaw->setText(testoDiRiga(a, QStringLiteral("ivart")));
    codfow->setText(testoDiRiga(a, QStringLiteral("codafo")));
    conaiw->setText(numeroDiRiga(a, QStringLiteral("conai")));
    if (scontoMerce && !a.isNull(QStringLiteral("scomag")))
        smw->setText(testoDiRiga(a, QStringLiteral("scomag")));
    umw->setText(testoDiRiga(a, QStringLiteral("umart")));
    mostraCostoCalcolato();
}

void FinestraRigaAcquisto::mostraCostoCalcolato()
{
    // The save computes the final cost from the base, the discounts and the
    // levy: a stored final cost that does not follow them (a base kept to
    // fewer places, a discount changed since) would be shown and not
    // stored.  A box the computation refuses is left to the save to point
    // out.
    const items::CaselleCosto caselle{costobw->text(), sco1w->text(), sco2w->text(), sco3w->text(),
                                      smw->text(),     conaiw->text(), costofw->text(), QString()};
    const items::CalcoloCosto esito = items::calcola(caselle, items::CostoMedio::SegueFinito);
    if (esito.ok())
        costofw->setText(esito.caselle.finito);
}

void FinestraRigaAcquisto::artico()
{
    const QString codice = codarw->text();
    if (codice.trimmed().isEmpty())
        return;
    // A code that starts with a blank is a note: no item to look up.
    if (!codice.startsWith(QLatin1Char(' '))) {
        auto a = items::rigaArticolo(db_, codice.trimmed());
        if (!a) {
            errore(a.error());
            return;
        }
        if (!a->has_value()) {
            messaggio(documents::MsgArticoloInesistente, Icona::Errore);
            return;
        }
        mostraArticolo(**a, true);
    }
    if (documento_.listino.isEmpty())
        return;
    // The supplier's list row in force at the document's date wins for the
    // costs, discounts and levy.
    auto l = pricelists::rigaListinoFornitore(db_, documento_.listino, codice.trimmed(), documento_.data);
    if (!l) {
        errore(l.error());
        return;
    }
    if (!l->has_value())
        return;
    const Row &r = **l;
    costobw->setText(numeroDiRiga(r, QStringLiteral("cobart")));
    costofw->setText(numeroDiRiga(r, QStringLiteral("cofart")));
    sco1w->setText(numeroDiRiga(r, QStringLiteral("sc1art")));
    sco2w->setText(numeroDiRiga(r, QStringLiteral("sc2art")));
    sco3w->setText(numeroDiRiga(r, QStringLiteral("sc3art")));
    if (!r.isNull(QStringLiteral("scomag")))
        smw->setText(testoDiRiga(r, QStringLiteral("scomag")));
    conaiw->setText(numeroDiRiga(r, QStringLiteral("conan")));
    mostraCostoCalcolato();
}

bool FinestraRigaAcquisto::codiceCambiato(const QString &codice)
{
    if (!salvata_)
        return false;
    const QString prima = testoDiRiga(*salvata_, QStringLiteral("articoli"));
    if (prima.isEmpty() || prima.compare(rtrim(codice), Qt::CaseInsensitive) == 0)
        return false;
    Command2->setEnabled(false);
    kit::rifiuta(this, documents::MsgCodiciDiversi, codarw);
    return true;
}

bool FinestraRigaAcquisto::invioCodice()
{
    const QString codice = codarw->text();
    // A code that starts with two blanks does nothing.
    if (!codice.isEmpty() && codice.left(2).trimmed().isEmpty())
        return false;
    if (codiceCambiato(codice))
        return false;
    artico();
    return true;
}

void FinestraRigaAcquisto::codiceFornitore()
{
    const QString codice = codfow->text().trimmed();
    if (codice.isEmpty())
        return;
    auto a = articoloDelFornitore(db_, codice);
    if (!a) {
        errore(a.error());
        return;
    }
    if (!a->has_value()) {
        messaggio(documents::MsgArticoloInesistente, Icona::Errore);
        return;
    }
    const QString codart = testoDiRiga(**a, QStringLiteral("codart"));
    if (codiceCambiato(codart))
        return;
    codarw->setText(codart);
    // The item's own costs, the goods discount as it was.
    mostraArticolo(**a, false);
}

bool FinestraRigaAcquisto::invioCosto(QLineEdit *casella)
{
    if (casella == costobw && imp_.puntoDecimale)
        costobw->setText(puntoComeVirgola(costobw->text()));
    return calcos();
}

bool FinestraRigaAcquisto::calcos()
{
    const items::CaselleCosto caselle{costobw->text(), sco1w->text(), sco2w->text(), sco3w->text(),
                                      smw->text(),     conaiw->text(), costofw->text(), QString()};
    const items::CalcoloCosto esito = items::calcola(caselle, items::CostoMedio::SegueFinito);
    if (!esito.ok()) {
        QLineEdit *box = nullptr;
        switch (esito.casella) {
        case items::CasellaCosto::Base: box = costobw; break;
        case items::CasellaCosto::Sconto1: box = sco1w; break;
        case items::CasellaCosto::Sconto2: box = sco2w; break;
        case items::CasellaCosto::Sconto3: box = sco3w; break;
        case items::CasellaCosto::ScontoMerce: box = smw; break;
        case items::CasellaCosto::Conai: box = conaiw; break;
        default: break;
        }
        kit::rifiuta(this, esito.errore, box);
        return false;
    }
    if (imp_.limiteCostoBase) {
        const auto base = leggiImporto(esito.caselle.base);
        if (base && *base >= *imp_.limiteCostoBase) {
            kit::rifiuta(this, costoBaseOltre(*imp_.limiteCostoBase), costobw);
            return false;
        }
    }
    costobw->setText(esito.caselle.base);
    for (QLineEdit *box : {sco1w, sco2w, sco3w, conaiw})
        if (box->text().trimmed().isEmpty())
            box->setText(QStringLiteral("0"));
    costofw->setText(esito.caselle.finito);
    return true;
}

std::optional<Decimal> FinestraRigaAcquisto::numero(QLineEdit *casella, const QString &etichetta)
{
    const QString t = casella->text().trimmed();
    if (t.isEmpty())
        return Decimal();
    const auto v = leggiImporto(t);
    if (!v)
        kit::rifiuta(this, nonNumeroRiga(etichetta, t), casella);
    return v;
}

} // namespace vesk
