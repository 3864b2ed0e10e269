#include "customers/scheda_sede.h"

#include "customers/definizioni_sedi.h"

#include <QRegularExpression>

namespace vesk::customers {

using namespace vesk::data;

namespace {

const QString TabellaSedi = QStringLiteral("sedi");
const QString ColCliente = QStringLiteral("codcliente");
const QString ColSede = QStringLiteral("codsed");

Result<bool> sedeEsiste(const Database &db, qint64 cliente, int sede)
{
    auto n = db.count(TabellaSedi, {{ColCliente, cliente}, {ColSede, sede}});
    if (!n)
        return n.failure();
    return *n > 0;
}

// Adds the row under the chosen code, or the next free one; a code the
// customer already has is refused.
Result<int> aggiungiSede(const Database &db, const Sede &s)
{
    int codice = 0;
    if (s.codice) {
        codice = *s.codice;
    } else {
        auto libero = prossimoCodiceSede(db, s.cliente);
        if (!libero)
            return libero.failure();
        codice = *libero;
    }
    auto esiste = sedeEsiste(db, s.cliente, codice);
    if (!esiste)
        return esiste.failure();
    if (*esiste)
        return fail(sedeGiaPresente(s.cliente, codice));
    Values riga = s.campi;
    riga.prepend({ColSede, codice});
    riga.prepend({ColCliente, s.cliente});
    auto id = db.insert(TabellaSedi, riga);
    if (!id)
        return id.failure();
    return codice;
}

} // namespace

QString sedeGiaPresente(qint64 cliente, int sede)
{
    return QStringLiteral("ATTENZIONE !!! Il Cliente %1 ha già la Sede %2: scegliere un altro Codice !!!")
        .arg(cliente)
        .arg(sede);
}

std::optional<int> codiceSedeDigitato(const QString &testo)
{
    static const QRegularExpression cifre(QStringLiteral("^[0-9]{1,6}$"));
    const QString t = testo.trimmed();
    if (!cifre.match(t).hasMatch())
        return std::nullopt;
    const int n = t.toInt();
    if (n < 1 || n > 32767)
        return std::nullopt;
    return n;
}

QString testoVisita(const QString &testo) { return testo.left(20); }

Result<int> prossimoCodiceSede(const Database &db, qint64 cliente)
{
    auto r = db.first(QStringLiteral("SELECT MAX(codsed) FROM sedi WHERE codcliente = ?"), {cliente});
    if (!r)
        return r.failure();
    return int((*r)->value(0).toLongLong() + 1);
}

Result<int> salvaSede(const Database &db, const Sede &sede)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    int codice = 0;
    std::optional<qint64> cambiate;
    if (sede.mostrata) {
        auto n = db.update(TabellaSedi, sede.campi, {{ColCliente, sede.cliente}, {ColSede, *sede.mostrata}});
        if (!n)
            return n.failure();
        cambiate = *n;
        codice = *sede.mostrata;
    }
    if (!cambiate || *cambiate == 0) {
        auto aggiunta = aggiungiSede(db, sede);
        if (!aggiunta)
            return aggiunta.failure();
        codice = *aggiunta;
    }
    if (auto c = tx.commit(); !c)
        return c.failure();
    return codice;
}

Status eliminaSede(const Database &db, const Schema &schema, qint64 cliente, int sede)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (auto libero = checkNotReferenced(db, schema, TabellaSedi, {cliente, sede}); !libero)
        return libero;
    auto n = db.remove(TabellaSedi, {{ColCliente, cliente}, {ColSede, sede}});
    if (!n)
        return n.failure();
    if (*n == 0)
        return fail(RifiutoSede, Causa::Scomparsa);
    return tx.commit();
}

} // namespace vesk::customers
