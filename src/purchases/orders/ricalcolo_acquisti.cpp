#include "purchases/orders/ricalcolo_acquisti.h"

namespace vesk::purchases::orders {

using namespace vesk::data;
using items::PassaggioTabella;
using items::Progresso;

Status ricalcolo_acquisti(const Database &db, QDate daData, QDate aData, const Progresso &progresso)
{
    for (const QString &tabella : {QStringLiteral("testao"), QStringLiteral("ordini"), QStringLiteral("tipodoc")}) {
        auto c = db.hasTable(tabella);
        if (!c)
            return c.failure();
        if (!*c)
            return fail(QStringLiteral("Manca la tabella ") + tabella + QStringLiteral(": ricalcolo non eseguito"));
    }
    // The lines received into stock within the dates, of every company:
    // documents converted into delivery notes whose type moves stock,
    // each line by the quantity its posting loaded.
    static const QString righe = QStringLiteral(
        "SELECT rtrim(o.articoli) AS codice, rtrim(o.eanrig) AS ean, o.quanci AS quantita FROM testao AS t "
        "JOIN ordini AS o ON o.codutente = t.codutente AND o.bannoc = t.anno AND o.bnumer = t.numero "
        "WHERE t.fl1ts = ?3 AND (?1 IS NULL OR t.dataor >= ?1) AND (?2 IS NULL OR t.dataor <= ?2) "
        "AND EXISTS (SELECT 1 FROM tipodoc AS d WHERE d.coddoc = rtrim(t.tipodoc) AND upper(rtrim(d.maga)) = ?4)");
    const QVariant da = daData.isValid() ? QVariant(daData.toString(Qt::ISODate)) : QVariant();
    const QVariant a = aData.isValid() ? QVariant(aData.toString(Qt::ISODate)) : QVariant();
    // ?5 and ?6 are the range of rows, bound by each step.
    const QVariantList filtro{da, a, QStringLiteral("E"), QStringLiteral("SI")};
    const QList<PassaggioTabella> passaggi{
        {QStringLiteral("articoli"),
         QStringLiteral("UPDATE articoli SET qgia = COALESCE(qgia, 0) - COALESCE(qacq, 0), qacq = 0 "
                        "WHERE rowid BETWEEN ?5 AND ?6"),
         filtro},
        {QStringLiteral("codean"),
         QStringLiteral("UPDATE codean SET egia = COALESCE(egia, 0) - COALESCE(eacq, 0), eacq = 0 "
                        "WHERE rowid BETWEEN ?5 AND ?6"),
         filtro},
        {QStringLiteral("articoli"),
         QStringLiteral("UPDATE articoli SET qacq = qacq + s.q, qgia = qgia + s.q FROM "
                        "(SELECT codice, SUM(COALESCE(quantita, 0)) AS q FROM (") +
             righe +
             QStringLiteral(") GROUP BY codice COLLATE NOCASE) AS s WHERE articoli.codart = s.codice "
                            "AND articoli.rowid BETWEEN ?5 AND ?6"),
         filtro},
        {QStringLiteral("codean"),
         QStringLiteral("UPDATE codean SET eacq = eacq + s.q, egia = egia + s.q FROM "
                        "(SELECT ean, SUM(COALESCE(quantita, 0)) AS q FROM (") +
             righe +
             QStringLiteral(") WHERE length(ean) > 0 GROUP BY ean COLLATE NOCASE) AS s WHERE codean.eanare = s.ean "
                            "AND codean.rowid BETWEEN ?5 AND ?6"),
         filtro},
        // The value on hand follows the rebuilt quantity at the average
        // cost, so a second run changes nothing.
        {QStringLiteral("articoli"),
         QStringLiteral("UPDATE articoli SET valgia = qgia * COALESCE(cosmp, 0) WHERE rowid BETWEEN ?5 AND ?6"),
         filtro},
    };
    return items::eseguiPassaggi(db, passaggi, progresso);
}

} // namespace vesk::purchases::orders
