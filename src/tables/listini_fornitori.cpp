#include "tables/listini_fornitori.h"

#include <QSet>

namespace vesk::tables {

using namespace vesk::data;

QString codiceSeguente(const QString &codice)
{
    const QString pieno = codice.left(3).leftJustified(3, QLatin1Char(' '));
    qint64 n = 0;
    for (QChar c : pieno.mid(1)) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
    }
    return pieno.left(1) + QString::number(n + 1);
}

Result<QString> proponiCodiceListino(const Database &db)
{
    auto righe = db.query(QStringLiteral("SELECT codlis FROM fistini ORDER BY codlis"));
    if (!righe)
        return righe.failure();
    if (righe->isEmpty())
        return QStringLiteral("01");
    QSet<QString> presenti;
    for (const Row &r : *righe)
        presenti.insert(r.text(QStringLiteral("codlis")).toUpper());
    const QString proposta = codiceSeguente(righe->last().text(QStringLiteral("codlis"))).left(2);
    if (!presenti.contains(proposta.toUpper()))
        return proposta;
    // The two-character box cuts "A10" back to an existing "A1": take the
    // first free code with the same first character, then any free one.
    const QString simboli = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QStringList candidati;
    for (QChar c : simboli)
        candidati << proposta.left(1) + c;
    for (QChar a : simboli)
        for (QChar b : simboli)
            candidati << QString(a) + b;
    for (const QString &c : candidati)
        if (!presenti.contains(c))
            return c;
    return fail(QStringLiteral("ATTENZIONE !!! Non ci sono più codici liberi in questa tabella"));
}

Result<bool> listinoHaRighe(const Database &db, const QString &codice)
{
    auto righe = db.hasTable(QStringLiteral("listi02"));
    if (!righe || !*righe)
        return righe;
    auto n = db.count(QStringLiteral("listi02"), {{QStringLiteral("codlis"), codice}});
    if (!n)
        return n.failure();
    return *n > 0;
}

Status eliminaListino(const Database &db, const QString &codice)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto n = db.remove(QStringLiteral("fistini"), {{QStringLiteral("codlis"), codice}});
    if (!n)
        return n.failure();
    auto conRighe = db.hasTable(QStringLiteral("listi02"));
    if (!conRighe)
        return conRighe.failure();
    if (*conRighe) {
        auto righe = db.remove(QStringLiteral("listi02"), {{QStringLiteral("codlis"), codice}});
        if (!righe)
            return righe.failure();
    }
    return tx.commit();
}

} // namespace vesk::tables
