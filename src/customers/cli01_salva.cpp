// The save of the older customer card, its roads out and its keys.

#include "customers/cli01.h"

#include "admin/pconti.h"
#include "admin/sottoconti.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/modifiche.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "customers/contropartita.h"
#include "customers/scheda_cliente.h"
#include "suppliers/scheda_fornitore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::data;
using namespace vesk::customers;

// The checks in their order, then the customer and its sub-account in one
// transaction; a code whose row is gone is never added again.
bool cli01::creo()
{
    const Contesto &c = contesto();
    if (c.gruppo_clienti == 0) {
        messaggio(MancaGruppoZero, Icona::Errore);
        return false;
    }
    if (c.conto_clienti == 0) {
        messaggio(MancaContoZero, Icona::Errore);
        return false;
    }
    if (!nomeEPagamento())
        return false;
    if (codice_ == 0) {
        messaggio(ClienteNonTrovato, Icona::Informazione);
        return false;
    }
    const Lettura l = campi_.leggi();
    if (!l.ok()) {
        kit::rifiuta(this, l.errore, l.casella);
        return false;
    }
    Cliente cliente;
    cliente.codice = codice_;
    cliente.soloEsistente = true;
    cliente.nome = desclw->text();
    cliente.campi = l.valori;
    if (!contropartita.leggi(this, cliente.campi))
        return false;
    completaScelte(cliente.campi);
    cliente.campi += spunte();
    if (!datiAnagraficiAccettati(cliente.campi, codice_))
        return false;
    auto esito = salvaCliente(db_, cliente, c.codice_societa, c.gruppo_clienti, c.conto_clienti);
    if (!esito) {
        if (esito.error() == ClienteNonTrovato)
            messaggio(ClienteNonTrovato, Icona::Informazione);
        else
            errore(esito.error());
        return false;
    }
    guardia_->segna();
    if (!esitoSottocontoCliente(int(esito->sottoconto.esito), sottoconti::messaggioOccupato(esito->parte)))
        return false;
    desclw->clear();
    azzera();
    tieni(0);
    guardia_->segna();
    return true;
}

// The marks; the state and "Dsk Zezad" only when the user changed them,
// so a value this card cannot show stays as stored.
Values cli01::spunte() const
{
    const QString vuota = QStringLiteral(" ");
    Values v = {
        {QStringLiteral("disk2"), Check5->isChecked() ? QStringLiteral("S") : vuota},
        {QStringLiteral("bolli"), bolli_.isEmpty() ? vuota : bolli_},
    };
    if (statoCambiato_)
        v.append({QStringLiteral("stato"), stato_});
    if (diskCambiato_)
        v.append({QStringLiteral("disk"), disk_.isEmpty() ? vuota : disk_});
    return v;
}

// A click saves and leads back to the window that opened the card.
void cli01::salva()
{
    const QPointer<QWidget> apertaDa = registro().apertaDa(nome);
    if (!creo())
        return;
    close();
    riporta(apertaDa);
}

void cli01::esci()
{
    const QPointer<QWidget> apertaDa = registro().apertaDa(nome);
    if (close())
        riporta(apertaDa);
}

// The delivery sites of the customer, saving nothing.
void cli01::sedi()
{
    contesto<ContestoClienti>().descrizione_cliente = desclw->text();
    contesto().codice_cliente = int(codice_);
    const QPointer<QWidget> apertaDa = registro().apertaDa(nome);
    if (!close())
        return;
    registro().mostra(QStringLiteral("sed02"), apertaDa);
}

} // namespace vesk
