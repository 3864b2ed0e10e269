#include "suppliers/ute02a.h"

#include "core/kit.h"
#include "suppliers/apertura_agente.h"
#include "suppliers/suppliers.h"

#include <QGridLayout>
#include <QPushButton>

namespace vesk {

using namespace vesk::suppliers;

ute02a::ute02a(QWidget *parent)
    : InserimentoAgente(definizioneAgenti(), testiInserimentoAgente(QStringLiteral("ute02")), parent)
{
    using Finestra = ute02a;
    creaCampi(QList<Campo>{Campo{VESK_CASELLA(codicew), {}, u"Codice"}.conLarghezza(5),
                           {VESK_CASELLA(desutw), u"dscagente", u"Agente"}} +
                  campiAgente<ute02a>(),
              tabellaAgenti());
    preparaCodice(codicew);
    aggiungiCampo(campi().campoDi(codicew)->etichetta, codicew);
    aggiungiCampo(campi().campoDi(desutw)->etichetta, desutw);
    disponiAgente(griglia(), campi());

    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Provvigioni"), QStringLiteral("Registra Utente"));
    // The commission table is a window of its own: until it is there the
    // button stays, disabled.
    Command1->setEnabled(registro().registrata(FinestraProvvigioni));
    aggiungiPulsante(this, Command1);
    connect(Command1, &QPushButton::clicked, this, &ute02a::provvigioni);
}

// The proposed code is shown while it is one a row can take; past the
// last code the save refuses.
void ute02a::predefiniti()
{
    InserimentoAgente::predefiniti();
    if (codiceProposto() <= definizione().codiceMassimo)
        codicew->setText(QString::number(codiceProposto()));
}

// A new customers' agent is active.
std::optional<RecordTabella> ute02a::leggiCaselle()
{
    auto record = InserimentoAgente::leggiCaselle();
    if (record)
        record->append({QStringLiteral("stato"), QStringLiteral("0")});
    return record;
}

void ute02a::provvigioni()
{
    provvigioniDopo_ = true;
    conferma();
    provvigioniDopo_ = false;
}

// After the commission button, the stored agent's commission table takes
// the place of both agent windows.
void ute02a::aggiunto(qint64 codice)
{
    InserimentoAgente::aggiunto(codice);
    if (!provvigioniDopo_)
        return;
    registro().chiudi(QStringLiteral("ute02"));
    registro().mostraCon(FinestraProvvigioni, nullptr, AgenteProvvigioni{int(codice), desutw->text()});
}

} // namespace vesk
