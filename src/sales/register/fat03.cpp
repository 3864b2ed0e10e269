#include "sales/register/fat03.h"

#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "sales/invoicing/contesto_fatture.h"
#include "sales/register/sblocco_fatture.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::sales::emesse;

namespace {

const QString FinestraRegistroFatture = QStringLiteral("fat01");
const QString FinestraEditorFatture = QStringLiteral("fat02");

const QString MsgTipoDaScegliere = QStringLiteral("Attenzione!   Selezionare tipo documento");

FormaSelezione formaFatture()
{
    FormaSelezione f;
    f.annoScrivibile = true;
    f.posi = QStringLiteral("V");
    f.senzaSerie = QStringLiteral("##");
    return f;
}

} // namespace

fat03::fat03(QWidget *parent) : QWidget(parent), selezione(formaFatture())
{
    setWindowTitle(QStringLiteral("Gestione Fatture"));
    campi_.crea(this, selezione.campi());

    const auto pulsanti = selezione.disponiConPulsanti(this, campi_, QStringLiteral("Nuova vendita"));
    Command1 = pulsanti.gestione;
    Command2 = pulsanti.nuovo;
    Command3 = pulsanti.uscita;
    connect(Command1, &QPushButton::clicked, this, &fat03::gestione);
    connect(Command2, &QPushButton::clicked, this, &fat03::nuovo);
}

bool fat03::carica()
{
    if (!selezione.apri(this, campi_, db_, QString()))
        return false;
    // "Gestione" works once the register is part of the program.
    Command1->setEnabled(registro().registrata(FinestraRegistroFatture));
    Command2->setEnabled(registro().registrata(FinestraEditorFatture));
    selezione.data1w->setFocus();
    return true;
}

std::optional<int> fat03::annoDigitato()
{
    const auto anno = interoBreve(selezione.Annow->text());
    if (!anno)
        kit::rifiuta(this, MsgNumeroFuoriLimiti, selezione.Annow, Icona::Informazione);
    return anno;
}

void fat03::gestione()
{
    auto s = selezione.selezione(this);
    if (!s)
        return;
    // The year and the numbers are 16-bit: what does not fit is refused.
    const auto anno = annoDigitato();
    if (!anno)
        return;
    for (QLineEdit *box : {selezione.numer1w, selezione.numer2w})
        if (!interoBreve(box->text())) {
            kit::rifiuta(this, MsgNumeroFuoriLimiti, box, Icona::Informazione);
            return;
        }
    s->anno = *anno;
    s->numeroDal = *interoBreve(selezione.numer1w->text());
    s->numeroAl = *interoBreve(selezione.numer2w->text());
    selezione.annoLetto(*anno);
    // This dialog stays open behind the register, which brings it back.
    registro().mostraCon(FinestraRegistroFatture, this, *s);
}

void fat03::nuovo()
{
    QComboBox *tipi = selezione.DBCombo1;
    const QString tipo = tipi->currentIndex() >= 0 ? tipi->currentData().toString() : QString();
    if (tipo.trimmed().isEmpty()) {
        messaggio(MsgTipoDaScegliere, Icona::Nessuna);
        return;
    }
    const auto anno = annoDigitato();
    if (!anno)
        return;
    if (*anno == 0) {
        messaggio(documents::MsgAnnoContabileZero, Icona::Nessuna);
        return;
    }
    selezione.annoLetto(*anno);
    registro().mostraCon(FinestraEditorFatture, this,
                         sales::invoicing::AperturaDocumento{{contesto().codice_societa, *anno, 0}, tipo});
}

} // namespace vesk
