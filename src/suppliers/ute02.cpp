#include "suppliers/ute02.h"

#include "core/kit.h"
#include "suppliers/apertura_agente.h"
#include "suppliers/suppliers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

namespace vesk {

using namespace vesk::suppliers;

ute02::ute02(QWidget *parent)
    : GestioneAgente(definizioneAgenti(), testiGestioneAgenti(QStringLiteral("ute02a")), QString(), parent)
{
    using Finestra = ute02;
    creaCampi(QList<Campo>{Campo{VESK_CASELLA(codagew), {}, u"Codice"}.conLarghezza(5)} + campiAgente<ute02>() +
                  QList<Campo>{{VESK_CASELLA(bloccato), u"stato", u"Bloccato", Formato::Spunta}},
              tabellaAgenti());
    preparaCodice(codagew);
    aggiungiCampo(campi().campoDi(codagew)->etichetta, codagew);
    disponiAgente(griglia(), campi());
    griglia()->addWidget(bloccato, griglia()->rowCount(), 1, Qt::AlignLeft);

    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Provvigioni"), QStringLiteral("Aggiorna dati utente"));
    // The commission table is a window of its own: until it is there the
    // button stays, disabled.
    Command2->setEnabled(registro().registrata(FinestraProvvigioni));
    aggiungiPulsante(this, Command2);
    connect(Command2, &QPushButton::clicked, this, &ute02::provvigioni);
}

void ute02::mostraRiga(const data::Row &riga)
{
    GestioneAgente::mostraRiga(riga);
    codagew->setText(QString::number(riga.integer(QStringLiteral("codage"))));
}

void ute02::provvigioni()
{
    const std::optional<qint64> codice = codiceScelto();
    if (!codice) {
        messaggio(AgenteNonScelto, Icona::Informazione);
        return;
    }
    const AgenteProvvigioni agente{int(*codice), DBCombo1->currentText()};
    chiudiFinestra();
    registro().mostraCon(FinestraProvvigioni, nullptr, agente);
}

} // namespace vesk
