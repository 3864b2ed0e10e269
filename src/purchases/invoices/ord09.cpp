#include "purchases/invoices/ord09.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/invoices/ord10.h"
#include "tables/riferimento.h"

#include <QLineEdit>

namespace vesk {

using namespace vesk::purchases::invoices;

namespace {

const QString EditorFattureNuove = QStringLiteral("ord11");

purchases::orders::VarianteSelezione varianteControfatture()
{
    purchases::orders::VarianteSelezione v;
    // No type at opening: the user picks the invoice's own.
    v.tipo = QString();
    v.elenco = ord10::nome;
    v.editore = EditorFattureNuove;
    return v;
}

} // namespace

ord09::ord09(QWidget *parent) : SelezioneAcquisti(varianteControfatture(), parent) { setWindowTitle(titolo()); }

QString ord09::titolo() const { return QStringLiteral("Gestione ControFatture  Fornitori"); }

QWidget *ord09::apriElenco(const documents::SelezioneDocumenti &s) { return registro().mostra<ord10>(this, s); }

QWidget *ord09::apriEditore(int anno, const QString &tipo)
{
    auto letto = tables::tipoDocumento(db_, tipo);
    if (!letto) {
        errore(letto.error());
        return nullptr;
    }
    const QString numeratore = *letto ? (*letto)->numeratore : QString();
    // The number shown is the last one of the type's series; the editor
    // refuses it if another desktop took it meanwhile.
    const qint64 numero = selezione.ultimow->text().trimmed().toLongLong() + 1;
    return registro().mostraCon(
        variante_.editore, this,
        AperturaFatturaFornitore{{contesto().codice_societa, anno, numero}, tipo, numeratore, true});
}

} // namespace vesk
