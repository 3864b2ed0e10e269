#include "purchases/orders/ord14.h"

#include "purchases/orders/apertura_ordini.h"

namespace vesk {

using namespace vesk::purchases::orders;

namespace {

VarianteSelezione varianteBolle()
{
    VarianteSelezione v;
    v.tipo = TipoBollaFornitore;
    v.sceltaTipo = false;
    v.nuovo = false;
    v.elenco = QStringLiteral("ord15");
    return v;
}

} // namespace

ord14::ord14(QWidget *parent) : SelezioneAcquisti(varianteBolle(), parent) { setWindowTitle(titolo()); }

QString ord14::titolo() const { return QStringLiteral("Gestione Bolle  Fornitori"); }

QWidget *ord14::apriElenco(const documents::SelezioneDocumenti &s)
{
    return registro().mostraCon(variante_.elenco, this, s);
}

} // namespace vesk
