#include "stock/inv03.h"

#include "core/caselle.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "documents/selezione.h"
#include "documents/voce_riga.h"
#include "stock/contesto_inventari.h"
#include "stock/inventari.h"
#include "tables/riferimento.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::stock;

namespace {

const QString ListaInventari = QStringLiteral("inv01");
const QString EditorNuovo = QStringLiteral("inv02");

// The dialog offers the inventory type only, so that no other document's
// series is raised from here; a series with no row for the year shows 0.
FormaSelezione formaInventari()
{
    FormaSelezione f;
    f.cliente = false;
    f.annoScrivibile = true;
    f.tipi = {TipoInventario};
    f.senzaSerie = QStringLiteral("0");
    return f;
}

} // namespace

inv03::inv03(QWidget *parent) : QWidget(parent), selezione(formaInventari())
{
    setWindowTitle(QStringLiteral("Gestione Inventari"));
    campi_.crea(this, selezione.campi());

    const auto pulsanti = selezione.disponiConPulsanti(this, campi_, QString());
    Command1 = pulsanti.gestione;
    Command2 = pulsanti.nuovo;
    Command3 = pulsanti.uscita;
    connect(Command1, &QPushButton::clicked, this, &inv03::gestione);
    connect(Command2, &QPushButton::clicked, this, &inv03::nuovo);
    connect(selezione.DBCombo1, &QComboBox::activated, this, [this](int) {
        auto tipo = tables::tipoDocumento(db_, selezione.tipoCorrente());
        if (tipo && tipo->has_value() && !(**tipo).numeratore.trimmed().isEmpty())
            contesto<ContestoInventari>().numeratore_documento = (**tipo).numeratore;
    });
}

bool inv03::carica()
{
    if (!selezione.apri(this, campi_, db_, TipoInventario))
        return false;
    // "Gestione" works once the inventory list is part of the program.
    Command1->setEnabled(registro().registrata(ListaInventari));
    Command2->setEnabled(registro().registrata(EditorNuovo));
    auto tipo = tables::tipoDocumento(db_, TipoInventario);
    if (!tipo) {
        errore(tipo.error());
        return false;
    }
    if (!tipo->has_value())
        messaggio(MsgTipoInventarioMancante, Icona::Nessuna);
    else
        contesto<ContestoInventari>().numeratore_documento = (**tipo).numeratore;
    selezione.data1w->setFocus();
    return true;
}

std::optional<int> inv03::annoDigitato()
{
    // The year is the box's leading number, as every number of the dialog.
    const double v = std::nearbyint(valoreNumerico(selezione.Annow->text()));
    if (!std::isfinite(v) || v < 0 || v > 32767) {
        kit::rifiuta(this, documents::numeroNonValido(QStringLiteral("Anno")), selezione.Annow, Icona::Informazione);
        return std::nullopt;
    }
    return int(v);
}

void inv03::gestione()
{
    auto s = selezione.selezione(this);
    if (!s)
        return;
    const auto anno = annoDigitato();
    if (!anno)
        return;
    s->anno = *anno;
    if (registro().mostraCon(ListaInventari, nullptr, *s))
        close();
}

void inv03::nuovo()
{
    const auto anno = annoDigitato();
    if (!anno)
        return;
    if (*anno == 0) {
        messaggio(documents::MsgAnnoContabileZero, Icona::Nessuna);
        return;
    }
    const qint64 numero = kit::numeroCasella(selezione.ultimow) + 1;
    registro().mostraCon(EditorNuovo, nullptr, AperturaInventario{{contesto().codice_societa, *anno, numero}});
    close();
}

} // namespace vesk
