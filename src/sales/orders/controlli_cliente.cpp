#include "sales/orders/controlli_cliente.h"

#include "core/formato.h"
#include "core/password.h"
#include "customers/scheda_cliente.h"

namespace vesk::sales::orders {

using namespace vesk::data;

namespace {

// The text of a field, right-trimmed; Null reads as empty.
QString campo(const Row &r, const QString &nome) { return r.isNull(nome) ? QString() : rtrim(r.text(nome)); }

int numero(const Row &r, const QString &nome) { return r.isNull(nome) ? 0 : int(r.integer(nome)); }

} // namespace

Result<std::optional<DatiCliente>> caricaCliente(const Database &db, int societa, qint64 codice)
{
    auto letto = customers::leggiCliente(db, codice);
    if (!letto)
        return letto.failure();
    if (!letto->has_value())
        return std::optional<DatiCliente>();
    const Row &r = **letto;
    DatiCliente c;
    c.codice = codice;
    c.nome = campo(r, QStringLiteral("dsccliente"));
    c.sconto = numero(r, QStringLiteral("sconto"));
    c.listino = campo(r, QStringLiteral("codlis"));
    c.agente = numero(r, QStringLiteral("agente"));
    c.pagamento = numero(r, QStringLiteral("codpagamento"));
    c.pagamento2 = numero(r, QStringLiteral("codpagamento2"));
    // In company 2 the second term, when there is one, is the one used.
    if (societa == 2 && c.pagamento2 != 0)
        c.pagamento = c.pagamento2;
    // The VAT number keeps a leading blank: it marks the number as absent.
    c.partitaIva = r.isNull(QStringLiteral("piva")) ? QString() : r.text(QStringLiteral("piva"));
    c.stato = campo(r, QStringLiteral("stato"));
    c.consegna = campo(r, QStringLiteral("bofa"));
    c.classe = campo(r, QStringLiteral("classe"));
    c.affidabilita = campo(r, QStringLiteral("affidabilita"));
    return std::optional<DatiCliente>(c);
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

} // namespace vesk::sales::orders
