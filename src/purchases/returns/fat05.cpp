#include "purchases/returns/fat05.h"

#include "core/contesto.h"
#include "purchases/orders/apertura_ordini.h"
#include "sales/invoicing/contesto_fatture.h"

namespace vesk {

using namespace vesk::purchases::orders;

namespace {

VarianteSelezione varianteResi()
{
    VarianteSelezione v;
    v.tipo = TipoResoFornitore;
    v.invioAGestione = false;
    v.elenco = QStringLiteral("fat06");
    v.editore = QStringLiteral("fat07");
    return v;
}

} // namespace

fat05::fat05(QWidget *parent) : SelezioneAcquisti(varianteResi(), parent) { setWindowTitle(titolo()); }

// The company's code and name (30 characters) and the working year.
QString fat05::titolo() const
{
    const Contesto &c = contesto();
    return titoloSocietaAnno(QStringLiteral("Gestione Resi a Fornitori "), c.codice_societa, c.anno_lavoro);
}

QWidget *fat05::apriElenco(const documents::SelezioneDocumenti &s)
{
    return registro().mostraCon(variante_.elenco, this, s);
}

// Number 0: the editor numbers the new document on its first save.
QWidget *fat05::apriEditore(int anno, const QString &tipo)
{
    return registro().mostraCon(variante_.editore, this,
                                sales::invoicing::AperturaDocumento{{contesto().codice_societa, anno, 0}, tipo});
}

} // namespace vesk
