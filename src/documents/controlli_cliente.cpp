#include "documents/controlli_cliente.h"

#include "core/formato.h"
#include "core/password.h"
#include "customers/scheda_cliente.h"

namespace vesk::documents {

using namespace vesk::data;

Result<std::optional<DatiCliente>> caricaCliente(const Database &db, int societa, qint64 codice)
{
    return caricaParte(db, Lato::Vendita, societa, codice);
}

Result<std::optional<QDate>> primaScadenzaAperta(const Database &db, int societa, qint64 cliente)
{
    auto r = db.first(QStringLiteral("SELECT MIN(datascadenza) AS prima FROM scadenze WHERE codutente = ? AND tipmov = 'C' "
                                     "AND codclifor = ? AND saldare <> 0 AND datascadenza IS NOT NULL"),
                      {societa, cliente});
    if (!r)
        return r.failure();
    if (!r->has_value() || (**r).isNull(QStringLiteral("prima")))
        return std::optional<QDate>();
    const QDate d = QDate::fromString((**r).text(QStringLiteral("prima")).left(10), Qt::ISODate);
    if (!d.isValid())
        return std::optional<QDate>();
    return std::optional<QDate>(d);
}

bool senzaPartitaIva(const DatiCliente &c) { return c.partitaIva.isEmpty() || c.partitaIva.front().isSpace(); }

Result<VerificaCliente> verificaCliente(const Database &db, int societa, qint64 codice, const QDate &oggi)
{
    VerificaCliente v;
    auto c = caricaCliente(db, societa, codice);
    if (!c)
        return c.failure();
    v.cliente = *c;
    const QString stato = v.cliente ? v.cliente->stato.toUpper() : QString();
    if (stato == ClienteSospeso) {
        v.esito = EsitoCliente::Sospeso;
        return v;
    }
    // A customer in state "C" is never held back.
    if (stato == ClienteChiuso)
        return v;
    auto s = primaScadenzaAperta(db, societa, codice);
    if (!s)
        return s.failure();
    v.scadenza = *s;
    if (v.scadenza && *v.scadenza < oggi)
        v.esito = EsitoCliente::Scaduto;
    return v;
}

QString domandaScaduto(const QDate &scadenza)
{
    return QStringLiteral("ATTENZIONE !!!! Il Cliente è fuori data limite pagamenti.Data scaduto: ") + dataBreve(scadenza) +
           QStringLiteral(" vuoi proseguire !!!");
}

bool passwordSblocco(const QString &digitata)
{
    return verificaPassword(digitata.trimmed(), customers::hashPasswordStato());
}

} // namespace vesk::documents
