#include "customers/contropartita.h"

#include "admin/pconti.h"
#include "admin/sottoconti.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tabella_gestita.h"
#include "customers/scheda_cliente.h"
#include "suppliers/scheda_fornitore.h"

#include <QLineEdit>

namespace vesk::customers {

void CaselleContropartita::mostra(const data::Row &cliente, const data::Database &db) const
{
    if (cliente.isNull(QStringLiteral("cogru")))
        return;
    gruppo->setText(QString::number(cliente.integer(QStringLiteral("cogru"))));
    conto->setText(QString::number(cliente.integer(QStringLiteral("cocon"))));
    sottoconto->setText(pconti::cifre(cliente.real(QStringLiteral("cosot"))));
    nomina(db);
}

void CaselleContropartita::nomina(const data::Database &db) const
{
    const auto numero = [](const QLineEdit *c) { return valoreNumerico(c->text()); };
    auto d = pconti::descrizioneSottoconto(db, contesto().codice_societa, int(numero(gruppo)), int(numero(conto)),
                                           numero(sottoconto));
    if (d && d->has_value())
        descrizione->setText(**d);
}

bool CaselleContropartita::leggi(QWidget *finestra, data::Values &valori) const
{
    const std::pair<QLineEdit *, bool> caselle[] = {{gruppo, false}, {conto, false}, {sottoconto, true}};
    double numeri[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const auto n = suppliers::numeroContropartita(caselle[i].first->text(), caselle[i].second);
        if (!n) {
            kit::rifiuta(finestra, suppliers::ContropartitaNonNumerica, caselle[i].first);
            return false;
        }
        numeri[i] = *n;
    }
    valori += data::Values{{QStringLiteral("cogru"), int(numeri[0])},
                           {QStringLiteral("cocon"), int(numeri[1])},
                           {QStringLiteral("cosot"), numeri[2]}};
    return true;
}

void CaselleContropartita::scegli(QWidget *finestra) const
{
    apriScelta(QStringLiteral("pco07"), finestra, [c = *this](const data::Row &scelta) {
        c.gruppo->setText(QString::number(scelta.integer(QStringLiteral("gruppo"))));
        c.conto->setText(QString::number(scelta.integer(QStringLiteral("conto"))));
        c.sottoconto->setText(pconti::cifre(scelta.real(QStringLiteral("sottoco"))));
        c.descrizione->setText(scelta.text(QStringLiteral("descrizione")));
    });
}

bool esitoSottocontoCliente(int esito, const QString &occupato)
{
    switch (sottoconti::Esito(esito)) {
    case sottoconti::Esito::MancaGruppo:
        messaggio(MancaGruppoClienti, Icona::Informazione);
        return false;
    case sottoconti::Esito::MancaConto:
        messaggio(MancaContoClienti, Icona::Informazione);
        return false;
    case sottoconti::Esito::Occupato:
        messaggio(occupato, Icona::Avviso);
        return false;
    case sottoconti::Esito::Registrato:
        break;
    }
    return true;
}

} // namespace vesk::customers
