// The chart of accounts `pconti`.  Customers' and suppliers' sub-accounts
// are written by their cards; the groups, accounts and the other
// sub-accounts (kind "E") a new company database starts with are below.

#include "admin/pconti.h"

#include <QRegularExpression>
#include <cmath>

namespace vesk::pconti {

using namespace vesk::data;

namespace {

struct Voce {
    int gruppo;
    int conto;
    int sottoconto;
    const char *descrizione;
};

// Group rows have account and sub-account 0, account rows sub-account 0.
const Voce Piano[] = {
    {10, 0, 0, "CREDITI VERSO CLIENTI"},
    {10, 1, 0, "CLIENTI ITALIA"},
    {20, 0, 0, "DISPONIBILITA' LIQUIDE"},
    {20, 1, 0, "CASSA"},
    {20, 1, 1, "CASSA CONTANTI"},
    {20, 2, 0, "BANCHE"},
    {20, 2, 1, "BANCA C/C"},
    {40, 0, 0, "DEBITI VERSO FORNITORI"},
    {40, 1, 0, "FORNITORI ITALIA"},
    {60, 0, 0, "COSTI"},
    {60, 1, 0, "ACQUISTI"},
    {60, 1, 1, "MERCI C/ACQUISTI"},
    {60, 2, 0, "SPESE"},
    {60, 2, 1, "SPESE DI TRASPORTO"},
    {60, 2, 2, "IMPOSTA DI BOLLO"},
    {60, 3, 0, "ARROTONDAMENTI PASSIVI"},
    {60, 3, 1, "ARROTONDAMENTI PASSIVI"},
    {70, 0, 0, "RICAVI"},
    {70, 1, 0, "VENDITE"},
    {70, 1, 1, "MERCI C/VENDITE"},
    {70, 2, 0, "ARROTONDAMENTI ATTIVI"},
    {70, 2, 1, "ARROTONDAMENTI ATTIVI"},
};

QString nomeDi(int gruppo, int conto)
{
    for (const Voce &v : Piano)
        if (v.gruppo == gruppo && v.conto == conto && v.sottoconto == 0)
            return QString::fromUtf8(v.descrizione);
    return {};
}

} // namespace

QList<Values> righeIniziali(int codiceSocieta)
{
    QList<Values> righe;
    for (const Voce &v : Piano) {
        const QString stato = v.conto == 0 ? QStringLiteral("G") : v.sottoconto == 0 ? QStringLiteral("C") : QStringLiteral("S");
        Values r = {{QStringLiteral("codutente"), codiceSocieta},
                    {QStringLiteral("gruppo"), v.gruppo},
                    {QStringLiteral("conto"), v.conto},
                    {QStringLiteral("sottoco"), double(v.sottoconto)},
                    {QStringLiteral("stato"), stato},
                    {QStringLiteral("descrizione"), QString::fromUtf8(v.descrizione)}};
        if (v.sottoconto != 0)
            r += Values{{QStringLiteral("desgru"), nomeDi(v.gruppo, 0)},
                        {QStringLiteral("descon"), nomeDi(v.gruppo, v.conto)},
                        {QStringLiteral("clifo"), QStringLiteral("E")}};
        righe.append(r);
    }
    return righe;
}

void registra(Schema &schema)
{
    TableDecl t;
    t.name = QStringLiteral("pconti");
    t.columns = {integer(QStringLiteral("codutente")),   integer(QStringLiteral("gruppo")),
                 integer(QStringLiteral("conto")),       real(QStringLiteral("sottoco")),
                 text(QStringLiteral("stato"), 1),       text(QStringLiteral("descrizione"), 50),
                 text(QStringLiteral("desgru"), 50),     text(QStringLiteral("descon"), 50),
                 text(QStringLiteral("Tipo"), 1),        text(QStringLiteral("clifo"), 1)};
    // One row per level of each number of a company; the cards find rows
    // by these five values.
    t.indexes = {{QStringLiteral("primary"),
                  {QStringLiteral("codutente"), QStringLiteral("gruppo"), QStringLiteral("conto"), QStringLiteral("sottoco"),
                   QStringLiteral("stato")},
                  true},
                 {QStringLiteral("descrizione"), {QStringLiteral("codutente"), QStringLiteral("descrizione")}, false}};
    t.startingRows = [] { return righeIniziali(1); };
    schema.add(t);
}

Result<std::optional<QString>> descrizioneSottoconto(const Database &db, int codiceSocieta, int gruppo, int conto,
                                                     double sottoconto)
{
    auto r = db.first(QStringLiteral("SELECT descrizione FROM pconti WHERE codutente = ? AND gruppo = ? AND conto = ? "
                                     "AND sottoco = ? AND stato = ?"),
                      {codiceSocieta, gruppo, conto, sottoconto, QStringLiteral("S")});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<QString>();
    return std::optional<QString>((*r)->text(QStringLiteral("descrizione")));
}

QString cifre(double numero)
{
    if (std::abs(numero) < 1e15 && numero == double(qint64(numero)))
        return QString::number(qint64(numero));
    return QString::number(numero, 'g', 15);
}

std::optional<double> numeroContropartita(const QString &testo, bool decimali)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return 0.0;
    static const QRegularExpression intero(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression decimale(QStringLiteral("^[0-9]+([.,][0-9]+)?$"));
    if (!(decimali ? decimale : intero).match(t).hasMatch())
        return std::nullopt;
    QString numero = t;
    return numero.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); // double: an account number, stored as a real
}

QString contropartitaInesistente(const Contropartita &c)
{
    return QStringLiteral("ATTENZIONE !!! La Contropartita %1.%2.%3 non è un sottoconto del Piano dei conti !!!")
        .arg(QString::number(c.gruppo), QString::number(c.conto), cifre(c.sottoconto));
}

} // namespace vesk::pconti
