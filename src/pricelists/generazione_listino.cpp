#include "pricelists/generazione_listino.h"

#include "pricelists/prezzi.h"

#include <cmath>

namespace vesk::pricelists {

using namespace vesk::data;

namespace {

// Items written per statement: few enough for the bar to move, many
// enough for the statements to cost nothing beside the rows.
constexpr int ArticoliPerBlocco = 5000;

// The fields copied from the item, in the order of both column lists.
const QString CampiArticolo = QStringLiteral("codart, desart, umart, imbart, ivart, cofart, codafo, desfor, desgru");

// The price is the list's markup rule written in SQL (cost + cost ×
// markup / 100), computed by SQLite on reals in one statement per block
// of items; an empty cost gives an empty price.
QString inserimento(const QString &confronto)
{
    return QStringLiteral("INSERT OR IGNORE INTO listi01 (codlis, %1, datreg, datval, dessot, przart, ricart, dsclistino) "
                          "SELECT ?1, %1, ?2, ?3, '.', cofart + cofart * ?4 / 100, ?4, ?5 FROM articoli "
                          "WHERE tipart = '1' AND codart %2 ?6 AND codart <= ?7")
        .arg(CampiArticolo, confronto);
}

// The last code and the number of the next block of items (every kind).
QString blocco(const QString &confronto)
{
    return QStringLiteral("SELECT max(codart) AS ultimo, count(*) AS quanti FROM "
                          "(SELECT codart FROM articoli WHERE codart %1 ? ORDER BY codart LIMIT %2)")
        .arg(confronto)
        .arg(ArticoliPerBlocco);
}

const QString UltimaDescrizione = QStringLiteral("SELECT desart FROM articoli WHERE tipart = '1' AND codart %1 ? "
                                                 "AND codart <= ? ORDER BY codart DESC LIMIT 1");

} // namespace

double passoGenerazione(qint64 articoli)
{
    if (articoli <= 0)
        return 0;
    return std::round(1000.0 / double(articoli) * 10000.0) / 10000.0;
}

Result<qint64> generaListino(const Database &db, const pricelists::TestataListinoVendita &testata,
                             const std::optional<QString> &attuale, QDate oggi, const AvanzamentoGenerazione &avanzamento)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (auto salvata = pricelists::salvaTestataListinoVendita(db, attuale, testata, true); !salvata)
        return salvata.failure();
    auto articoli = db.count(QStringLiteral("articoli"));
    if (!articoli)
        return articoli.failure();
    const double passo = passoGenerazione(*articoli);
    const QVariantList fissi{rtrim(testata.codice), oggi.toString(Qt::ISODate),
                             testata.validita.toString(Qt::ISODate), testata.percentuale, testata.descrizione};

    qint64 scritte = 0;
    double valore = 0; // double: a progress position
    // The first block starts at the first code, every other one after the
    // last code of the block before.
    QString confronto = QStringLiteral(">=");
    QString da;
    for (;;) {
        auto limiti = db.first(blocco(confronto), {da});
        if (!limiti)
            return limiti.failure();
        const qint64 quanti = limiti->has_value() ? (**limiti).integer(QStringLiteral("quanti")) : 0;
        if (quanti == 0)
            break;
        const QString fino = (**limiti).text(QStringLiteral("ultimo"));
        QVariantList parametri = fissi;
        parametri << da << fino;
        auto n = db.exec(inserimento(confronto), parametri);
        if (!n)
            return n.failure();
        scritte += *n;
        valore += passo * double(quanti);
        if (avanzamento) {
            auto ultima = db.first(UltimaDescrizione.arg(confronto), {da, fino});
            if (!ultima)
                return ultima.failure();
            avanzamento(valore, ultima->has_value() ? (**ultima).text(QStringLiteral("desart")) : QString());
        }
        if (quanti < ArticoliPerBlocco)
            break;
        confronto = QStringLiteral(">");
        da = fino;
    }
    if (auto fatto = tx.commit(); !fatto)
        return fatto.failure();
    return scritte;
}

} // namespace vesk::pricelists
