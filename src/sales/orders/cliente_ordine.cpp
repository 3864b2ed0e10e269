#include "sales/orders/cliente_ordine.h"

namespace vesk::sales::orders {

Result<std::optional<QDate>> clienteBloccato(const data::Database &db, int societa, qint64 cliente,
                                               qint64 sbloccato, const QDate &oggi)
{
    auto v = documents::verificaCliente(db, societa, cliente, oggi);
    if (!v)
        return v.failure();
    if (v->esito == documents::EsitoCliente::Sospeso)
        return fail(documents::MsgClienteSospeso);
    // The lock password releases one customer of the order, in its editor only.
    if (v->esito == documents::EsitoCliente::Scaduto && sbloccato != cliente)
        return std::optional<QDate>(v->scadenza.value_or(QDate()));
    return std::optional<QDate>();
}

Result<TestataOrdine> testataDelCliente(const TestataOrdine &base, const std::optional<documents::DatiCliente> &cliente,
                                        const QString &nomeMostrato)
{
    if (base.chiave.anno == 0)
        return fail(MsgAnnoZero);
    if (base.cliente == 0)
        return fail(MsgClienteZero);
    if (cliente && documents::senzaPartitaIva(*cliente))
        return fail(MsgSenzaPartitaIva);
    if (!cliente || nomeMostrato.trimmed().isEmpty())
        return fail(MsgClienteInesistente);
    TestataOrdine t = base;
    t.dsccliente = cliente->nome.leftJustified(45, QLatin1Char(' '));
    t.agente = cliente->agente;
    t.codpagamento = cliente->pagamento;
    return t;
}

std::optional<QString> avvisoConversione(Conversione verso, const std::optional<documents::DatiCliente> &cliente)
{
    if (!cliente)
        return std::nullopt;
    const QString consegna = cliente->consegna.toUpper();
    if (verso == Conversione::Bolla && consegna == QStringLiteral("F"))
        return AvvisoFattura;
    if (verso == Conversione::Fattura && consegna == QStringLiteral("B"))
        return AvvisoBolla;
    return std::nullopt;
}

} // namespace vesk::sales::orders
