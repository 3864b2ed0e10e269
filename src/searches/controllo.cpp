#include "searches/controllo.h"

namespace vesk::searches {

using namespace vesk::data;

namespace {

QString k(const char *t) { return QString::fromUtf8(t); }

// The delivery notes with the sum of their lines, item and note lines
// alike, in one grouped read; a note without lines sums to 0.  The sum of
// amounts of four decimals is rounded back to four, so it is exact.
const QString Bolle =
    k("INSERT INTO stati02 (anno, numero, dataor, codutente, cliente, dsccliente, tipodoc, dscsede, totimp) "
      "SELECT t.anno, t.numero, t.dataor, t.codutente, t.cliente, t.dsccliente, t.tipodoc, t.dscsede, "
      "ROUND(COALESCE(m.somma, 0), 4) FROM bolte t LEFT JOIN "
      "(SELECT bannoc, bnumer, SUM(totrig) AS somma FROM bolmo WHERE codute = ? GROUP BY bannoc, bnumer) m "
      "ON m.bannoc = t.anno AND m.bnumer = t.numero WHERE ");

const QString Fatture =
    k("INSERT INTO stati02 (anno, numero, dataor, codutente, cliente, dsccliente, tipodoc, dscsede, totimp, totiva, "
      "totale) SELECT t.anno, t.numero, t.dataor, t.codutente, t.cliente, t.dsccliente, t.tipodoc, t.dscsede, "
      "t.totimp, t.totiva, t.totale FROM fatte t WHERE ");

} // namespace

TableDecl tabellaStati02()
{
    TableDecl t;
    t.name = TabellaControllo;
    t.store = Store::Company;
    t.columns = {
        integer(k("anno")).corto().detta(k("Anno")),
        integer(k("numero")).detta(k("Numero")),
        date(k("dataor")).detta(k("Data")),
        integer(k("codutente")).corto().detta(k("Società")),
        integer(k("cliente")).detta(k("Cliente")),
        text(k("dsccliente"), 45).detta(k("Ragione sociale")),
        text(k("tipodoc"), 13).detta(k("Tipo doc.")),
        text(k("dscsede"), 45).detta(k("Sede")),
        real(k("totimp")).detta(k("Imponibile")),
        real(k("totiva")).detta(k("Iva")),
        real(k("totale")).detta(k("Totale")),
        text(k("codlis"), 3).detta(k("Listino")),
    };
    return t;
}

Result<qint64> controlloDocumenti(const Database &db, const FiltriControllo &f)
{
    QStringList parti{k("t.codutente = ?")};
    QVariantList valori{f.societa};
    const auto aggiungi = [&](const char *parte, const QVariant &valore) {
        parti << k(parte);
        valori << valore;
    };
    if (f.dal.isValid())
        aggiungi("t.dataor >= ?", f.dal.toString(Qt::ISODate));
    if (f.al.isValid())
        aggiungi("t.dataor <= ?", f.al.toString(Qt::ISODate));
    if (f.cliente != 0)
        aggiungi("t.cliente = ?", f.cliente);
    else if (!f.nomeCliente.isEmpty() && !f.nomeCliente.startsWith(QLatin1Char(' ')))
        aggiungi("t.dsccliente = ?", f.nomeCliente.trimmed());
    if (!f.tipo.trimmed().isEmpty())
        aggiungi("t.tipodoc = ?", f.tipo.trimmed());
    if (f.numeroDal != 0)
        aggiungi("t.numero >= ?", f.numeroDal);
    if (f.numeroAl != 0)
        aggiungi("t.numero <= ?", f.numeroAl);
    const QString condizione = parti.join(k(" AND "));

    Transaction tr(db);
    if (!tr.ok())
        return tr.failure();
    if (auto via = db.exec(k("DELETE FROM stati02")); !via)
        return via.failure();
    auto bolle = db.exec(Bolle + condizione, QVariantList{f.societa} + valori);
    if (!bolle)
        return bolle.failure();
    auto fatture = db.exec(Fatture + condizione, valori);
    if (!fatture)
        return fatture.failure();
    if (Status fatto = tr.commit(); !fatto)
        return fatto.failure();
    return *bolle + *fatture;
}

SommeControllo sommeControllo(const QList<Row> &righe)
{
    SommeControllo s;
    for (const Row &r : righe) {
        for (const auto &[campo, somma] : {std::pair{QStringLiteral("totimp"), &s.imponibile},
                                           std::pair{QStringLiteral("totiva"), &s.iva},
                                           std::pair{QStringLiteral("totale"), &s.totale}})
            if (r.has(campo) && !r.isNull(campo) && !r.text(campo).trimmed().isEmpty())
                *somma += r.decimal(campo);
    }
    return s;
}

} // namespace vesk::searches
