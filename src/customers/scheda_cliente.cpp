#include "customers/scheda_cliente.h"

#include "core/ini.h"

#include <QStringList>

namespace vesk::customers {

using namespace vesk::data;

namespace {

const QString TabellaClienti = QStringLiteral("clienti");
const QString ChiaveCliente = QStringLiteral("codcliente");
// The unlocking word a new installation starts with.
const QString ParolaStatoIniziale = QStringLiteral("vormek");

bool tabellaVisita(const QString &tabella)
{
    static const QStringList tabelle = {QStringLiteral("tipologia"), QStringLiteral("posizione"),
                                        QStringLiteral("zone"),      QStringLiteral("insegna"),
                                        QStringLiteral("gruppoapp"), QStringLiteral("cap")};
    return tabelle.contains(tabella);
}

QString nomeSalvato(const Cliente &c)
{
    for (const auto &[colonna, valore] : c.campi)
        if (colonna == QLatin1String("dsccliente"))
            return valore.toString();
    return c.nome.left(45);
}

// Rewrites the customer `c` (added under its code when no row has it), or
// adds a new one under the next free code.
Result<qint64> scriviCliente(const Database &db, const Cliente &c)
{
    if (!c.nuovo) {
        auto n = db.update(TabellaClienti, c.campi, {{ChiaveCliente, c.codice}});
        if (!n)
            return n.failure();
        if (*n > 0)
            return c.codice;
        if (c.soloEsistente)
            return fail(ClienteNonTrovato);
    }
    qint64 codice = c.codice;
    if (c.nuovo) {
        auto prossimo = prossimoCodiceCliente(db);
        if (!prossimo)
            return prossimo.failure();
        codice = *prossimo;
    }
    Values riga = c.campi;
    riga.prepend({ChiaveCliente, codice});
    if (auto id = db.insert(TabellaClienti, riga); !id)
        return id.failure();
    return codice;
}

} // namespace

Result<std::optional<Row>> leggiCliente(const Database &db, qint64 codice)
{
    return db.first(QStringLiteral("SELECT * FROM clienti WHERE codcliente = ?"), {codice});
}

Result<qint64> prossimoCodiceCliente(const Database &db)
{
    auto r = db.first(QStringLiteral("SELECT MAX(codcliente) FROM clienti WHERE codcliente <> ?"),
                      {CodiceDestinazioni});
    if (!r)
        return r.failure();
    const qint64 prossimo = (*r)->value(0).toLongLong() + 1;
    return prossimo == CodiceDestinazioni ? prossimo + 1 : prossimo;
}

Status aggiungiVisita(const Database &db, const QString &tabella, const QString &testo)
{
    Q_ASSERT(tabellaVisita(tabella));
    const QString chiave = testo.left(LunghezzaVisita);
    if (chiave.isEmpty())
        return {};
    const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE descrizione = ?").arg(tabella);
    auto presente = db.first(sql, {rtrim(chiave)});
    if (!presente)
        return presente.failure();
    if (presente->has_value())
        return {};
    if (auto id = db.insert(tabella, {{QStringLiteral("descrizione"), chiave}}); !id)
        return id.failure();
    return {};
}

Result<ClienteSalvato> salvaCliente(const Database &db, const Cliente &cliente, int societa, int gruppo, int conto)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    for (const auto &[tabella, testo] : cliente.visite)
        if (auto s = aggiungiVisita(db, tabella, testo); !s)
            return s.failure();
    auto codice = scriviCliente(db, cliente);
    if (!codice)
        return codice.failure();
    // The delivery sites carry a copy of their customer's name.
    if (auto n = db.update(QStringLiteral("sedi"), {{QStringLiteral("dsccliente"), nomeSalvato(cliente)}},
                           {{ChiaveCliente, *codice}});
        !n)
        return n.failure();
    ClienteSalvato esito;
    esito.codice = *codice;
    esito.parte = {societa, gruppo, conto, *codice, cliente.nome, sottoconti::Cliente};
    auto sottoconto = sottoconti::registra(db, esito.parte);
    if (!sottoconto)
        return sottoconto.failure();
    esito.sottoconto = *sottoconto;
    if (auto c = tx.commit(); !c)
        return c.failure();
    return esito;
}

Result<qint64> aggiungiCliente(const Database &db, qint64 codice, const Values &campi)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto preso = db.first(QStringLiteral("SELECT 1 FROM clienti WHERE codcliente = ?"), {codice});
    if (!preso)
        return preso.failure();
    if (preso->has_value() || codice == CodiceDestinazioni) {
        auto prossimo = prossimoCodiceCliente(db);
        if (!prossimo)
            return prossimo.failure();
        codice = *prossimo;
    }
    Values riga = campi;
    riga.prepend({ChiaveCliente, codice});
    if (auto id = db.insert(TabellaClienti, riga); !id)
        return id.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return codice;
}

QString hashPasswordStato(int iterazioni)
{
    const QString salvato = ini::leggi(ChiaveImpostazionePasswordStato).toString();
    if (!salvato.isEmpty())
        return salvato;
    const QString hash = hashPassword(ParolaStatoIniziale, iterazioni);
    ini::scrivi(ChiaveImpostazionePasswordStato, hash);
    return hash;
}

} // namespace vesk::customers
