#include "customers/sed01a.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "suppliers/contesto_fornitori.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::customers;

sed01a::sed01a(QWidget *parent) : FinestraSede(parent)
{
    setWindowTitle(QStringLiteral("Inserimento  Sedi di Consegna"));
    connect(Command6, &QPushButton::clicked, this, [this] { mostraElenco(); });
}

bool sed01a::carica()
{
    if (!prepara())
        return false;
    auto codice = prossimoCodiceSede(db_, cliente_);
    contesto().errore = codice ? 0 : 1;
    if (!codice) {
        errore(codice.error());
        return false;
    }
    sede_ = proposta_ = *codice;
    contesto().codice_sede = sede_;
    mostraTesta();
    return true;
}

// Every save adds one site, under the code it was given, and proposes the
// next.
void sed01a::creo()
{
    const auto sede = leggiSede(std::nullopt);
    if (!sede)
        return;
    const auto codice = registra(*sede);
    if (!codice)
        return;
    sede_ = proposta_ = *codice + 1;
    contesto().codice_sede = sede_;
    azzera();
    codsedw->setText(QString::number(sede_));
}

void sed01a::azzera()
{
    DBCombo1->setCurrentIndex(-1);
    for (QLineEdit *c : {desedew, indirw, cittaw, provw, tel1w, tel2w, faxw})
        c->clear();
    capw->setText(QStringLiteral("0"));
    agente_ = 0;
    contesto<ContestoFornitori>().codice_agente = 0;
}

} // namespace vesk
