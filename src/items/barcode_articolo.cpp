#include "items/barcode_articolo.h"

#include "items/barcode.h"

namespace vesk::items {

using namespace vesk::data;

namespace {

RisultatoBarcode erroreBarcode(const Failure &f) { return {EsitoBarcode::Errore, f.text}; }

// The item code as stored in `codean`: blank-padded to its 15 characters.
QString codiceArticoloBarcode(const QString &codart) { return rtrim(codart).leftJustified(15, QLatin1Char(' ')); }

} // namespace

bool codiceEanValido(const QString &codice)
{
    const QString c = codice.trimmed();
    if (c.isEmpty())
        return false;
    for (QChar ch : c)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

RisultatoBarcode salvaBarcode(const Database &db, const QString &codice, const ArticoloBarcode &articolo,
                              const DatiBarcode &dati, bool proposto)
{
    const QString codart = rtrim(articolo.codart);
    const Values valori{
        {QStringLiteral("colare"), dati.colare},
        {QStringLiteral("codare"), codiceArticoloBarcode(codart)},
        {QStringLiteral("tagliare"), dati.tagliare},
        {QStringLiteral("codlis"), articolo.codlis},
        {QStringLiteral("desart"), articolo.desart},
        {QStringLiteral("desfor"), dati.desfor},
        {QStringLiteral("codafo"), articolo.codafo},
        {QStringLiteral("neti"), 1},
        {QStringLiteral("econv"), dati.econv},
    };
    Transaction tx(db);
    if (!tx.ok())
        return erroreBarcode(tx.failure());
    // An item deleted meanwhile from another desktop gets no barcode.
    auto articoloEsiste = db.first(QStringLiteral("SELECT 1 FROM articoli WHERE codart = ?"), {codart});
    if (!articoloEsiste)
        return erroreBarcode(articoloEsiste.failure());
    if (!articoloEsiste->has_value())
        return {EsitoBarcode::ArticoloScomparso, {}};
    auto esiste = db.first(QStringLiteral("SELECT codare FROM codean WHERE eanare = ?"), {codice});
    if (!esiste)
        return erroreBarcode(esiste.failure());
    if (esiste->has_value()) {
        auto suo = db.first(QStringLiteral("SELECT 1 FROM codean WHERE eanare = ? AND codare = ?"), {codice, codart});
        if (!suo)
            return erroreBarcode(suo.failure());
        if (!suo->has_value())
            return {EsitoBarcode::Esistente, {}};
        if (auto r = db.update(QStringLiteral("codean"), valori,
                               {{QStringLiteral("eanare"), codice}, {QStringLiteral("codare"), codart}});
            !r)
            return erroreBarcode(r.failure());
    } else {
        Values nuovo{{QStringLiteral("eanare"), codice}};
        nuovo += valori;
        if (auto r = db.insert(QStringLiteral("codean"), nuovo); !r)
            return erroreBarcode(r.failure());
    }
    if (proposto)
        if (auto r = registraEanInterno(db, codice); !r)
            return erroreBarcode(r.failure());
    if (auto r = tx.commit(); !r)
        return erroreBarcode(r.failure());
    return {};
}

RisultatoBarcode eliminaBarcode(const Database &db, const QString &codice, const QString &codart)
{
    Transaction tx(db);
    if (!tx.ok())
        return erroreBarcode(tx.failure());
    const QVariantList chiave{codice, rtrim(codart)};
    auto riga = db.first(QStringLiteral("SELECT egia, even, eacq FROM codean WHERE eanare = ? AND codare = ?"), chiave);
    if (!riga)
        return erroreBarcode(riga.failure());
    if (!riga->has_value())
        return {EsitoBarcode::Mancante, {}};
    // An empty counter counts 0.
    for (const char16_t *contatore : {u"egia", u"even", u"eacq"})
        if ((**riga).real(QString::fromUtf16(contatore)) != 0) // double: a stock counter, a quantity
            return {EsitoBarcode::Movimentato, {}};
    if (auto r = db.exec(QStringLiteral("DELETE FROM codean WHERE eanare = ? AND codare = ?"), chiave); !r)
        return erroreBarcode(r.failure());
    if (auto r = tx.commit(); !r)
        return erroreBarcode(r.failure());
    return {};
}

RisultatoBarcode cambiaBloccoBarcode(const Database &db, const QString &codice, const QString &codart, bool &bloccato)
{
    Transaction tx(db);
    if (!tx.ok())
        return erroreBarcode(tx.failure());
    const QVariantList chiave{codice, rtrim(codart)};
    auto riga = db.first(QStringLiteral("SELECT stato FROM codean WHERE eanare = ? AND codare = ?"), chiave);
    if (!riga)
        return erroreBarcode(riga.failure());
    if (!riga->has_value())
        return {EsitoBarcode::Mancante, {}};
    bloccato = (**riga).text(QStringLiteral("stato")).trimmed().isEmpty();
    if (auto r = db.exec(QStringLiteral("UPDATE codean SET stato = ? WHERE eanare = ? AND codare = ?"),
                         {bloccato ? QStringLiteral("A") : QStringLiteral(" "), codice, rtrim(codart)});
        !r)
        return erroreBarcode(r.failure());
    if (auto r = tx.commit(); !r)
        return erroreBarcode(r.failure());
    return {};
}

Status scriviCampiBarcode(const Database &db, qint64 rowid, const QVariant &codice, const QString &codart,
                          const Values &campi)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto n = db.update(QStringLiteral("codean"), campi,
                       {{QStringLiteral("rowid"), rowid}, {QStringLiteral("eanare"), codice},
                        {QStringLiteral("codare"), rtrim(codart)}});
    if (!n)
        return n.failure();
    if (*n == 0)
        return fail(EanNonPiuInArchivio, Causa::Scomparsa);
    return tx.commit();
}

Status accodaEtichetteArticolo(const Database &db, const QString &codart)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (auto r = db.exec(QStringLiteral("UPDATE codean SET flagean = 'S' WHERE codare = ?"), {rtrim(codart)}); !r)
        return r.failure();
    return tx.commit();
}

} // namespace vesk::items
