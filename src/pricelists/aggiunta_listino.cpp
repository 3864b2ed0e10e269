#include "pricelists/aggiunta_listino.h"

namespace vesk::pricelists {

using namespace vesk::data;

namespace {

QVariant dataAggiunta(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); }

// The item's fields each list kind copies: (row field, item field).
const QList<std::pair<QString, QString>> &campiCopiati(RigheListino tipo)
{
    static const QList<std::pair<QString, QString>> vendita = {
        {QStringLiteral("desart"), QStringLiteral("desart")}, {QStringLiteral("cofart"), QStringLiteral("cofart")},
        {QStringLiteral("umart"), QStringLiteral("umvrt")},   {QStringLiteral("ivart"), QStringLiteral("ivart")},
        {QStringLiteral("codafo"), QStringLiteral("codafo")}, {QStringLiteral("desfor"), QStringLiteral("desfor")},
        {QStringLiteral("desgru"), QStringLiteral("desgru")}};
    static const QList<std::pair<QString, QString>> fornitore = {
        {QStringLiteral("desart"), QStringLiteral("desart")}, {QStringLiteral("umart"), QStringLiteral("umart")},
        {QStringLiteral("cobart"), QStringLiteral("cobart")}, {QStringLiteral("sc1art"), QStringLiteral("sc1art")},
        {QStringLiteral("sc2art"), QStringLiteral("sc2art")}, {QStringLiteral("sc3art"), QStringLiteral("sc3art")},
        {QStringLiteral("scomag"), QStringLiteral("scomag")}, {QStringLiteral("conan"), QStringLiteral("conai")},
        {QStringLiteral("cofart"), QStringLiteral("cofart")}, {QStringLiteral("ivart"), QStringLiteral("ivart")},
        {QStringLiteral("codafo"), QStringLiteral("codafo")}, {QStringLiteral("desfor"), QStringLiteral("desfor")},
        {QStringLiteral("desgru"), QStringLiteral("desgru")}};
    return tipo == RigheListino::Vendita ? vendita : fornitore;
}

} // namespace

QString tabellaRighe(RigheListino tipo)
{
    return tipo == RigheListino::Vendita ? QStringLiteral("listi01") : QStringLiteral("listi02");
}

Result<Row> aggiungiArticoloAListino(const Database &db, RigheListino tipo, const QString &codlis,
                                     const QDate &validita, const QString &codart)
{
    const QString tabella = tabellaRighe(tipo);
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto articolo = db.first(QStringLiteral("SELECT codart, desart, desfor, ivart, cofart, umvrt, codafo, desgru, "
                                            "cobart, sc1art, sc2art, sc3art, scomag, conai, umart "
                                            "FROM articoli WHERE codart = ?"),
                             {codart});
    if (!articolo)
        return articolo.failure();
    if (!*articolo)
        return fail(ArticoloNonInArchivio, Causa::Scomparsa);
    const Row &a = **articolo;
    // Another date of the same item is a row of its own; the same date is
    // the row already there (the table's unique key backs this).
    auto presente = db.first(QStringLiteral("SELECT 1 FROM ") + tabella +
                                 QStringLiteral(" WHERE codlis = ? AND codart = ? AND datval IS ?"),
                             {codlis, codart, dataAggiunta(validita)});
    if (!presente)
        return presente.failure();
    if (*presente)
        return fail(ArticoloGiaInListino);

    Values riga = {{QStringLiteral("codlis"), codlis}, {QStringLiteral("codart"), a.value(QStringLiteral("codart"))}};
    for (const auto &[campo, origine] : campiCopiati(tipo))
        riga.append({campo, a.value(origine)});
    riga.append({QStringLiteral("datval"), dataAggiunta(validita)});
    // No price yet: the operator types it in the list; the markup starts
    // at 0, not at the list's.
    if (tipo == RigheListino::Vendita)
        riga.append({QStringLiteral("ricart"), 0.0});
    auto id = db.insert(tabella, riga);
    if (!id)
        return id.failure();
    auto scritta = db.first(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE rowid = ?"), {*id});
    if (!scritta)
        return scritta.failure();
    if (!*scritta)
        return fail(ArticoloNonInArchivio, Causa::Scomparsa);
    if (auto fatto = tx.commit(); !fatto)
        return fatto.failure();
    return **scritta;
}

Result<bool> eliminaRigaListinoFornitore(const Database &db, const QString &codlis, const QString &codart,
                                         const QDate &datval)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto n = db.exec(QStringLiteral("DELETE FROM listi02 WHERE codlis = ? AND codart = ? AND datval IS ?"),
                     {codlis, codart, dataAggiunta(datval)});
    if (!n)
        return n.failure();
    if (auto fatto = tx.commit(); !fatto)
        return fatto.failure();
    return *n > 0;
}

} // namespace vesk::pricelists
