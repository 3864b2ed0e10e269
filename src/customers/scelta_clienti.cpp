#include "customers/scelta_clienti.h"

#include "core/contesto.h"
#include "customers/contesto_clienti.h"
#include "data/decimal.h"

namespace vesk::customers {

using namespace vesk::data;

Result<std::optional<Row>> clienteScelto(const Database &db, qint64 codice)
{
    auto r = db.first(QStringLiteral("SELECT c.*, l.dsclistino AS dsclistino FROM clienti c "
                                     "LEFT JOIN listini l ON l.codlis = c.codlis WHERE c.codcliente = ?"),
                      {codice});
    if (!r)
        return r.failure();
    if (!*r)
        return std::optional<Row>{};
    const Row &c = **r;
    return std::optional<Row>{conColonne(c, {{QStringLiteral("unica"), c.text(QStringLiteral("unica"))}})};
}

Result<Rows> clientiDaEtichettare(const Database &db, const QString &da, const QString &a)
{
    QString sql = QStringLiteral("SELECT dsccliente, indirizzo, cap, citta, provincia FROM clienti WHERE dsccliente >= ?");
    QVariantList valori{da};
    if (!a.isEmpty()) {
        sql += QStringLiteral(" AND dsccliente <= ?");
        valori << a;
    }
    sql += QStringLiteral(" ORDER BY dsccliente, codcliente");
    return db.query(sql, valori);
}

Result<std::optional<Row>> sedeScelta(const Database &db, qint64 cliente, qint64 sede)
{
    return db.first(QStringLiteral("SELECT * FROM sedi WHERE codcliente = ? AND codsed = ?"), {cliente, sede});
}

Row conColonne(const Row &riga, const QList<std::pair<QString, QVariant>> &aggiunte)
{
    QStringList nomi = riga.names();
    QVariantList valori;
    for (int i = 0; i < riga.size(); ++i)
        valori << riga.value(i);
    for (const auto &[nome, valore] : aggiunte) {
        qsizetype i = nomi.size() - 1;
        while (i >= 0 && nomi.at(i).compare(nome, Qt::CaseInsensitive) != 0)
            --i;
        if (i >= 0) {
            valori[i] = valore;
        } else {
            nomi << nome;
            valori << valore;
        }
    }
    return Row(std::make_shared<const QStringList>(std::move(nomi)), std::move(valori));
}

void impostaCliente(const Row &cliente)
{
    auto &cc = contesto<ContestoClienti>();
    contesto().codice_cliente = int(cliente.integer(QStringLiteral("codcliente")));
    cc.descrizione_cliente = cliente.text(QStringLiteral("dsccliente"));
    cc.sconto_cliente = arrotondaIntero(cliente.real(QStringLiteral("sconto"))); // double: the customer's discount percentage, kept as a whole number
    cc.fattura_unica = cliente.text(QStringLiteral("unica"));
}

} // namespace vesk::customers
