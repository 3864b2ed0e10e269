#include "purchases/orders/ord03.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "purchases/orders/apertura_ordini.h"
#include "purchases/orders/ord05.h"
#include "tables/riferimento.h"

#include <QLineEdit>

namespace vesk {

using namespace vesk::purchases::orders;

namespace {

VarianteSelezione varianteOrdini()
{
    VarianteSelezione v;
    v.tipo = TipoOrdineFornitore;
    v.stati = {{QStringLiteral("Option1"), QStringLiteral("In corso"), QStringLiteral("O")},
               {QStringLiteral("Option2"), QStringLiteral("Bollettati"), QStringLiteral("B")},
               {QStringLiteral("Option3"), QStringLiteral("Fatturati"), QStringLiteral("F")}};
    v.invioNome = true;
    v.elenco = ord05::nome;
    v.editore = QStringLiteral("ord02");
    return v;
}

} // namespace

ord03::ord03(QWidget *parent) : SelezioneAcquisti(varianteOrdini(), parent)
{
    setWindowTitle(titolo());
    Option1 = selezione.opzione(u"Option1");
    Option2 = selezione.opzione(u"Option2");
    Option3 = selezione.opzione(u"Option3");
}

QString ord03::titolo() const { return QStringLiteral("Gestione Ordini a Fornitori"); }

QWidget *ord03::apriElenco(const documents::SelezioneDocumenti &s) { return registro().mostra<ord05>(this, s); }

QWidget *ord03::apriEditore(int anno, const QString &tipo)
{
    auto letto = tables::tipoDocumento(db_, tipo);
    if (!letto) {
        errore(letto.error());
        return nullptr;
    }
    const QString numeratore = *letto ? (*letto)->numeratore : QString();
    // The number shown is the last one of the series read for the type;
    // the editor refuses it if another desktop took it meanwhile.
    const qint64 numero = selezione.ultimow->text().trimmed().toLongLong() + 1;
    return registro().mostraCon(variante_.editore, this,
                                AperturaOrdineFornitore{{contesto().codice_societa, anno, numero}, tipo, numeratore, true});
}

} // namespace vesk
