#include "sales/delivery/selezione.h"

#include "data/schema.h"
#include "tables/numerazione.h"
#include "tables/riferimento.h"

namespace vesk::sales::delivery {

using namespace vesk::data;

CondizioneSql condizioneSelezione(const SelezioneDocumenti &s, const documents::Disposizione &d, bool conTipo)
{
    CondizioneSql c;
    QStringList parti;
    const auto aggiungi = [&](const QString &campo, const char *confronto, const QVariant &valore) {
        parti << quotaNome(campo).valueOr(QString()) + QLatin1Char(' ') + QLatin1String(confronto) + QStringLiteral(" ?");
        c.valori << valore;
    };
    aggiungi(d.anno, "=", s.anno);
    aggiungi(d.societa, "=", s.societa);
    if (!s.stato.trimmed().isEmpty())
        aggiungi(QStringLiteral("flagfa"), "=", s.stato.trimmed());
    if (conTipo && !s.tipo.trimmed().isEmpty())
        aggiungi(QStringLiteral("tipodoc"), "=", s.tipo.trimmed());
    if (s.dal.isValid())
        aggiungi(d.data, ">=", s.dal.toString(Qt::ISODate));
    if (s.al.isValid())
        aggiungi(d.data, "<=", s.al.toString(Qt::ISODate));
    if (s.numeroDal != 0)
        aggiungi(d.numero, ">=", s.numeroDal);
    if (s.numeroAl != 0)
        aggiungi(d.numero, "<=", s.numeroAl);
    if (s.cliente != 0)
        aggiungi(d.parte, "=", s.cliente);
    else if (!s.nomeCliente.isEmpty() && !s.nomeCliente.startsWith(QLatin1Char(' ')))
        aggiungi(d.lato == documents::Lato::Vendita ? QStringLiteral("dsccliente") : QStringLiteral("dscfornitore"), "=",
                 s.nomeCliente.trimmed());
    c.sql = parti.join(QStringLiteral(" AND "));
    return c;
}

Result<qint64> ultimoNumeroTipo(const Database &db, int societa, int anno, const QString &tipo)
{
    auto t = tables::tipoDocumento(db, tipo);
    if (!t)
        return t.failure();
    if (!t->has_value() || (**t).numeratore.trimmed().isEmpty())
        return qint64(0);
    auto n = tables::ultimoNumero(db, {societa, (**t).numeratore, anno});
    if (!n)
        return n.failure();
    return n->value_or(0);
}

} // namespace vesk::sales::delivery
