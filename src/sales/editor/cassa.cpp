#include "sales/editor/cassa.h"

#include "documents/disposizione.h"
#include "documents/salvataggio.h"
#include "documents/stati.h"
#include "documents/documents.h"
#include "tables/definizioni.h"

#include <limits>

namespace vesk::sales::editor {

using namespace vesk::data;

namespace {

QString k(const char *nome) { return QString::fromUtf8(nome); }

} // namespace

Result<qint64> prossimoId(const Database &db, const char *tabella, const char *colonna, int societa)
{
    auto t = quotaNome(k(tabella));
    auto c = quotaNome(k(colonna));
    if (!t || !c)
        return fail(QStringLiteral("Errore del programma: tabella o colonna non valida"));
    auto riga = db.first(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 AS prossimo FROM %2 WHERE codutente = ?").arg(*c, *t),
                         {societa});
    if (!riga)
        return riga.failure();
    const qint64 prossimo = (*riga)->integer(k("prossimo"));
    if (prossimo > std::numeric_limits<qint32>::max())
        return fail(MsgCodiciEsauriti);
    return prossimo;
}

namespace {

// Writes `valori` into `t` once they fit its declaration.
Status scriviRiga(const Database &db, const TableDecl &t, const Values &valori)
{
    if (auto c = documents::controllaValori(t, valori); !c)
        return c;
    auto scritta = db.insert(t.name, valori);
    if (!scritta)
        return scritta.failure();
    return {};
}

// The paid due date of the sale.
Values scadenzaPagata(const RegistrazioneVendita &r, qint64 id, Decimal importo)
{
    const QVariant oggi = r.oggi;
    const QVariant somma = QVariant::fromValue(importo);
    return {
        {k("codutente"), r.chiave.societa},     {k("codscadenza"), id},
        {k("tipmov"), k("C")},                  {k("codclifor"), r.cliente},
        {k("commesso"), r.commesso},            {k("codpagamento"), r.codpagamento},
        {k("codcategoria"), CategoriaRegistrazione},
        {k("numdocumento"), id},                {k("datadocumento"), oggi},
        {k("nrata"), 1},                        {k("importo"), somma},
        {k("timporto"), somma},                 {k("datascadenza"), oggi},
        {k("finescadenza"), oggi},              {k("dtscpa"), oggi},
        {k("pagato"), k("Si")},                 {k("datapagamento"), oggi},
        {k("tipopagamento"), 0},                {k("tipo"), k("F")},
        {k("riferimento"), QString()},          {k("note"), NotaRegistrazione},
    };
}

// The receipt on the cash desk that pays the due date `scadenza`.
Values incassoCassa(const RegistrazioneVendita &r, qint64 id, qint64 scadenza, Decimal importo)
{
    const QVariant oggi = r.oggi;
    return {
        {k("codutente"), r.chiave.societa},     {k("codpnota"), id},
        {k("codclifor"), tables::CodiceCassa},  {k("dscbanca"), DescrizioneCassa},
        {k("da"), k("D")},                      {k("pagato"), CausaleIncasso},
        {k("tipmov"), k("C")},                  {k("tipo"), k("F")},
        {k("codscadenza"), scadenza},           {k("codcategoria"), CategoriaRegistrazione},
        {k("codpagamento"), r.codpagamento},    {k("numdocumento"), id},
        {k("datadocumento"), oggi},             {k("importo"), QVariant::fromValue(importo)},
        {k("datascadenza"), oggi},              {k("finescadenza"), oggi},
        {k("datapagamento"), oggi},             {k("dtscpa"), oggi},
        {k("tipopagamento"), 0},                {k("riferimento"), QString()},
        {k("note"), NotaRegistrazione},
    };
}

} // namespace

Result<EsitoRegistrazione> registraVendita(const Database &db, const RegistrazioneVendita &r)
{
    if (!r.oggi.isValid())
        return fail(QStringLiteral("Errore del programma: data della registrazione non valida"));
    static const TableDecl scadenze = documents::tabellaScadenze();
    static const TableDecl pnota = tabellaPnota();
    const QVariantList chiave = {r.chiave.societa, r.chiave.anno, r.chiave.numero};

    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto testata = db.first(QStringLiteral("SELECT regis, totale FROM fatte WHERE codutente = ? AND anno = ? AND numero = ?"),
                            chiave);
    if (!testata)
        return testata.failure();
    if (!*testata)
        return fail(MsgDocumentoNonSalvato);
    // Only an empty mark is free (the states of `regis` say which).
    if (documents::statoDelCampo(k("fatte"), **testata, k("regis")) == documents::Stato::Confermato)
        return fail(MsgVenditaRegistrata);
    EsitoRegistrazione esito;
    esito.importo = (*testata)->isNull(k("totale")) ? Decimal() : (*testata)->decimal(k("totale"));

    static const documents::Disposizione fatture = documents::disposizione(k("fatte"), k("fatmo"));
    if (auto marcata = documents::cambiaStato(db, fatture, r.chiave, k("regis"), k("R"), documents::Azione::Conferma);
        !marcata)
        return marcata.failure();

    auto idScadenza = prossimoId(db, "scadenze", "codscadenza", r.chiave.societa);
    if (!idScadenza)
        return idScadenza.failure();
    esito.codscadenza = *idScadenza;
    if (auto s = scriviRiga(db, scadenze, scadenzaPagata(r, esito.codscadenza, esito.importo)); !s)
        return s.failure();

    auto idPnota = prossimoId(db, "pnota", "codpnota", r.chiave.societa);
    if (!idPnota)
        return idPnota.failure();
    esito.codpnota = *idPnota;
    if (auto s = scriviRiga(db, pnota, incassoCassa(r, esito.codpnota, esito.codscadenza, esito.importo)); !s)
        return s.failure();

    if (auto fine = tx.commit(); !fine)
        return fine.failure();
    return esito;
}

} // namespace vesk::sales::editor
