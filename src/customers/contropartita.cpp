#include "customers/contropartita.h"

#include "admin/pconti.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/tabella_gestita.h"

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

void CaselleContropartita::scegli(QWidget *finestra) const
{
    apriScelta(QStringLiteral("pco07"), finestra, [c = *this](const data::Row &scelta) {
        c.gruppo->setText(QString::number(scelta.integer(QStringLiteral("gruppo"))));
        c.conto->setText(QString::number(scelta.integer(QStringLiteral("conto"))));
        c.sottoconto->setText(pconti::cifre(scelta.real(QStringLiteral("sottoco"))));
        c.descrizione->setText(scelta.text(QStringLiteral("descrizione")));
    });
}

} // namespace vesk::customers
