#include "admin/sottoconti.h"

#include "admin/pconti.h"

namespace vesk::sottoconti {

using namespace vesk::data;

namespace {

const QString Gruppo = QStringLiteral("G");
const QString Conto = QStringLiteral("C");
const QString Sottoconto = QStringLiteral("S");

// The description of the group ("G") or account ("C") row, when it exists:
// a group is found by its number, an account by its group and number.
Result<std::optional<QString>> descrizioneLivello(const Database &db, const Parte &p, const QString &livello)
{
    QString sql = QStringLiteral("SELECT descrizione FROM pconti WHERE codutente = ? AND gruppo = ? AND stato = ?");
    QVariantList valori{p.societa, p.gruppo, livello};
    if (livello == Conto) {
        sql += QStringLiteral(" AND conto = ?");
        valori.append(p.conto);
    }
    auto r = db.first(sql + QStringLiteral(" ORDER BY conto, sottoco LIMIT 1"), valori);
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<QString>();
    return std::optional<QString>((*r)->text(QStringLiteral("descrizione")));
}

// The rows of the chart that carry the sub-account's numbers, whatever
// their level and kind.
Result<Rows> righeConINumeri(const Database &db, const Parte &p)
{
    return db.query(QStringLiteral("SELECT stato, clifo FROM pconti WHERE codutente = ? AND gruppo = ? AND conto = ? "
                                   "AND sottoco = ?"),
                    {p.societa, p.gruppo, p.conto, double(p.codice)});
}

bool eDellaParte(const Row &r, const Parte &p)
{
    return r.text(QStringLiteral("stato")).trimmed() == Sottoconto &&
           r.text(QStringLiteral("clifo")).trimmed().compare(p.clifo, Qt::CaseInsensitive) == 0;
}

Values chiaveSottoconto(const Parte &p)
{
    return {{QStringLiteral("codutente"), p.societa},
            {QStringLiteral("gruppo"), p.gruppo},
            {QStringLiteral("conto"), p.conto},
            {QStringLiteral("sottoco"), double(p.codice)},
            {QStringLiteral("stato"), Sottoconto}};
}

// The fields every save writes.
Values campiDiOgniSalvataggio(const Parte &p)
{
    return {{QStringLiteral("Tipo"), QStringLiteral("P")},
            {QStringLiteral("stato"), Sottoconto},
            {QStringLiteral("clifo"), p.clifo},
            {QStringLiteral("descrizione"), p.nome}};
}

Status scrivi(const Database &db, const Parte &p, Registrazione &reg, bool esiste)
{
    if (esiste) {
        auto n = db.update(QStringLiteral("pconti"), campiDiOgniSalvataggio(p), chiaveSottoconto(p));
        if (!n)
            return n.failure();
        return {};
    }
    Values riga = {{QStringLiteral("codutente"), p.societa},
                   {QStringLiteral("gruppo"), p.gruppo},
                   {QStringLiteral("desgru"), reg.descrizioneGruppo},
                   {QStringLiteral("conto"), p.conto},
                   {QStringLiteral("descon"), reg.descrizioneConto},
                   {QStringLiteral("sottoco"), double(p.codice)}};
    riga += campiDiOgniSalvataggio(p);
    auto id = db.insert(QStringLiteral("pconti"), riga);
    if (!id)
        return id.failure();
    reg.nuovo = true;
    return {};
}

} // namespace

Result<Registrazione> registra(const Database &db, const Parte &parte)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    Registrazione reg;
    auto gruppo = descrizioneLivello(db, parte, Gruppo);
    if (!gruppo)
        return gruppo.failure();
    if (!gruppo->has_value()) {
        reg.esito = Esito::MancaGruppo;
        return reg;
    }
    reg.descrizioneGruppo = **gruppo;
    auto conto = descrizioneLivello(db, parte, Conto);
    if (!conto)
        return conto.failure();
    if (!conto->has_value()) {
        reg.esito = Esito::MancaConto;
        return reg;
    }
    reg.descrizioneConto = **conto;

    auto righe = righeConINumeri(db, parte);
    if (!righe)
        return righe.failure();
    bool esiste = false;
    for (const Row &r : *righe) {
        if (!eDellaParte(r, parte)) {
            reg.esito = Esito::Occupato;
            return reg;
        }
        esiste = true;
    }
    if (auto s = scrivi(db, parte, reg, esiste); !s)
        return s.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return reg;
}

QString messaggioOccupato(const Parte &parte)
{
    const QString chi = parte.clifo == Fornitore ? QStringLiteral("il Fornitore") : QStringLiteral("il Cliente");
    return QStringLiteral("ATTENZIONE !!! Nel Piano dei conti il numero %1.%2.%3 appartiene già a un altro conto: "
                          "%4 è stato registrato, ma il suo sottoconto NON è stato registrato nel Piano dei conti !!!")
        .arg(QString::number(parte.gruppo), QString::number(parte.conto), pconti::cifre(double(parte.codice)), chi);
}

} // namespace vesk::sottoconti
