#include "items/barcode.h"

#include "admin/ean.h"

namespace vesk::items {

using namespace vesk::data;

namespace {

// The key of the counter row: company rows of `parametri` always begin
// with "0", so no company can take it.
const QString ChiaveContatore = QStringLiteral("EAN");

bool soloCifre(const QString &s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The counter kept so far; none when the row or its value is missing.
Result<std::optional<qint64>> contatore(const Database &db)
{
    auto riga = db.first(QStringLiteral("SELECT contatore FROM parametri WHERE tipo = ?"), {ChiaveContatore});
    if (!riga)
        return riga.failure();
    if (!riga->has_value() || (**riga).isNull(QStringLiteral("contatore")))
        return std::optional<qint64>();
    return std::optional<qint64>((**riga).integer(QStringLiteral("contatore")));
}

// The highest running number among the in-store codes on file, 0 when
// there is none.  Codes of 13 digits sort in number order.
Result<qint64> ultimoSuArchivio(const Database &db)
{
    auto st = db.prepare(QStringLiteral("SELECT eanare FROM codean WHERE eanare >= '2' AND eanare < '3' "
                                        "AND length(eanare) = 13 ORDER BY eanare DESC"));
    if (!st)
        return st.failure();
    for (;;) {
        auto passo = st->step();
        if (!passo)
            return passo.failure();
        if (!*passo)
            return qint64(0);
        if (auto n = numeroInterno(st->column(0).toString()))
            return *n;
    }
}

} // namespace

ControlloEan ctrean(const QString &testo)
{
    const QString tredici = testo.size() < 13 ? testo.rightJustified(13, QLatin1Char('0')) : testo.left(13);
    const QChar giusta = cifraControlloEan(tredici);
    const QChar ultima = tredici.at(12);
    const QChar letta = (ultima >= QLatin1Char('0') && ultima <= QLatin1Char('9')) ? ultima : QLatin1Char('0');
    return {letta != giusta, tredici.left(12) + giusta};
}

std::optional<qint64> numeroInterno(const QString &codice)
{
    if (codice.size() != 13 || codice.at(0) != QLatin1Char('2') || !soloCifre(codice))
        return std::nullopt;
    if (cifraControlloEan(codice) != codice.at(12))
        return std::nullopt;
    return codice.mid(1, 11).toLongLong();
}

Result<QString> proponiEanInterno(const Database &db)
{
    Transaction tx(db, Transaction::Read);
    if (!tx.ok())
        return tx.failure();
    auto tenuto = contatore(db);
    if (!tenuto)
        return tenuto.failure();
    qint64 ultimo = 0;
    if (tenuto->has_value()) {
        ultimo = **tenuto;
    } else {
        auto archivio = ultimoSuArchivio(db);
        if (!archivio)
            return archivio.failure();
        ultimo = *archivio;
    }
    // A code already on file (a supplier's code in the same range) is
    // passed over, so the proposal is always free.
    for (qint64 n = ultimo + 1; n <= UltimoNumeroInterno; ++n) {
        const QString codice = eanInterno(QString::number(n) + QLatin1Char(' '));
        auto esiste = db.first(QStringLiteral("SELECT 1 FROM codean WHERE eanare = ?"), {codice});
        if (!esiste)
            return esiste.failure();
        if (!esiste->has_value())
            return codice;
    }
    return fail(QStringLiteral("ATTENZIONE !!!. I codici a barre interni sono esauriti: "
                               "non si possono creare altri codici che iniziano con 2."));
}

Status registraEanInterno(const Database &db, const QString &codice)
{
    const auto numero = numeroInterno(codice);
    if (!numero)
        return {};
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto tenuto = contatore(db);
    if (!tenuto)
        return tenuto.failure();
    auto esiste = db.first(QStringLiteral("SELECT 1 FROM parametri WHERE tipo = ?"), {ChiaveContatore});
    if (!esiste)
        return esiste.failure();
    if (!esiste->has_value()) {
        // The first counter also covers the in-store codes already on file.
        auto archivio = ultimoSuArchivio(db);
        if (!archivio)
            return archivio.failure();
        if (auto r = db.insert(QStringLiteral("parametri"), {{QStringLiteral("tipo"), ChiaveContatore},
                                                             {QStringLiteral("contatore"), qMax(*numero, *archivio)}});
            !r)
            return r.failure();
    } else if (!tenuto->has_value() || **tenuto < *numero) {
        if (auto r = db.exec(QStringLiteral("UPDATE parametri SET contatore = ? WHERE tipo = ?"),
                             {*numero, ChiaveContatore});
            !r)
            return r.failure();
    }
    return tx.commit();
}

} // namespace vesk::items
