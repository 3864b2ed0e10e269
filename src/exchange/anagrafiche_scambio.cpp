#include "exchange/anagrafiche_scambio.h"

#include "documents/prezzo_riga.h"

namespace vesk::exchange {

using namespace vesk::data;

Result<std::optional<ClienteScambio>> Anagrafiche::cliente(qint64 codice)
{
    if (auto it = clienti_.constFind(codice); it != clienti_.constEnd())
        return *it;
    auto r = db_.first(QStringLiteral("SELECT dsccliente, codlis, agente FROM clienti WHERE codcliente = ?"), {codice});
    if (!r)
        return r.failure();
    std::optional<ClienteScambio> c;
    if (r->has_value())
        c = ClienteScambio{rtrim((**r).text(QStringLiteral("dsccliente"))), rtrim((**r).text(QStringLiteral("codlis"))),
                           int((**r).integer(QStringLiteral("agente")))};
    clienti_.insert(codice, c);
    return c;
}

Result<std::optional<QString>> Anagrafiche::sede(qint64 cliente, int codice)
{
    const std::pair<qint64, int> chiave{cliente, codice};
    if (auto it = sedi_.constFind(chiave); it != sedi_.constEnd())
        return *it;
    auto r = db_.first(QStringLiteral("SELECT desede FROM sedi WHERE codcliente = ? AND codsed = ?"), {cliente, codice});
    if (!r)
        return r.failure();
    std::optional<QString> s;
    if (r->has_value())
        s = rtrim((**r).text(QStringLiteral("desede")));
    sedi_.insert(chiave, s);
    return s;
}

Result<const ArticoloScambio *> Anagrafiche::articolo(const QString &codice)
{
    if (auto it = articoli_.find(codice); it != articoli_.end())
        return it->second ? &*it->second : nullptr;
    auto r = db_.first(QStringLiteral("SELECT desart, umart, imbart, Ivart, desgru FROM articoli WHERE codart = ?"),
                       {codice});
    if (!r)
        return r.failure();
    std::optional<ArticoloScambio> a;
    if (r->has_value()) {
        const Row &riga = **r;
        a = ArticoloScambio{rtrim(riga.text(QStringLiteral("desart"))), rtrim(riga.text(QStringLiteral("umart"))),
                            int(riga.integer(QStringLiteral("imbart"))),
                            rtrim(riga.text(QStringLiteral("Ivart"))),
                            rtrim(riga.text(QStringLiteral("desgru")))};
    }
    const auto &messo = articoli_.emplace(codice, std::move(a)).first->second;
    return messo ? &*messo : nullptr;
}

Result<std::optional<QString>> Anagrafiche::codiceDiEan(const QString &ean)
{
    if (auto it = ean_.constFind(ean); it != ean_.constEnd())
        return *it;
    auto r = db_.first(QStringLiteral("SELECT codare FROM codean WHERE eanare = ?"), {ean});
    if (!r)
        return r.failure();
    std::optional<QString> c;
    if (r->has_value())
        c = rtrim((**r).text(QStringLiteral("codare")));
    ean_.insert(ean, c);
    return c;
}

Result<bool> Anagrafiche::eanInArchivio(const QString &ean)
{
    auto c = codiceDiEan(ean);
    if (!c)
        return c.failure();
    return c->has_value();
}

Result<documents::TabellaAliquote> Anagrafiche::aliquote()
{
    if (!aliquote_) {
        auto t = documents::TabellaAliquote::carica(db_);
        if (!t)
            return t.failure();
        aliquote_ = *t;
    }
    return *aliquote_;
}

Result<pricelists::PrezzoArticolo> Anagrafiche::prezzo(const QString &codart, const QString &listino, const QDate &data,
                                                       qint64 cliente)
{
    const ChiavePrezzo chiave{codart, listino, data.toJulianDay()};
    if (auto it = prezzi_.constFind(chiave); it != prezzi_.constEnd())
        return *it;
    documents::RichiestaRiga richiesta;
    richiesta.codart = codart;
    richiesta.listino = listino;
    richiesta.data = data;
    richiesta.cliente = cliente;
    auto p = documents::prezzoRiga(db_, richiesta, &listini_);
    // A refusal stops the import: only prices are kept.
    if (p && !listino.trimmed().isEmpty())
        prezzi_.insert(chiave, *p);
    return p;
}

} // namespace vesk::exchange
