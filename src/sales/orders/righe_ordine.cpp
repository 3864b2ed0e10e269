#include "sales/orders/righe_ordine.h"

#include "documents/salvataggio.h"
#include "documents/salvataggio_riga.h"
#include "documents/totali.h"
#include "sales/orders/orders.h"

#include <algorithm>
#include <optional>

namespace vesk::sales::orders {

using namespace vesk::data;

namespace {

// The line as the document core takes it: an item line naming its item
// is completed and checked from it; a line rewritten without one (a cell
// of the grid) keeps its item.
documents::RigaNuova rigaPerIlDocumento(const RigaDaSalvare &riga)
{
    documents::RigaNuova r;
    r.numero = riga.numero;
    r.articolo = riga.articolo;
    r.quantita = riga.quantita;
    r.prezzo = riga.prezzo;
    r.sconto = riga.sconto;
    r.campi = riga.campi;
    bool conArticolo = false;
    for (const auto &[campo, valore] : riga.campi) {
        if (campo == QStringLiteral("articoli")) {
            r.codart = valore.toString().trimmed();
            conArticolo = true;
        } else if (campo == QStringLiteral("eanrig")) {
            r.ean = valore.toString().trimmed();
        }
    }
    r.completa = conArticolo && riga.completa;
    return r;
}

// A save changing the stored order `ordine`, checked against its tables.
documents::SalvataggioDocumento salvataggioOrdine(const ChiaveOrdine &ordine)
{
    static const TableDecl testa = tabellaTesta();
    static const TableDecl movimenti = tabellaMovimenti();
    documents::SalvataggioDocumento s;
    s.disposizione = disposizioneOrdini();
    s.dichiarazioneTestata = &testa;
    s.dichiarazioneRighe = &movimenti;
    s.chiave = {ordine.societa, ordine.anno, ordine.numero};
    s.azione = documents::Azione::Modifica;
    return s;
}

// The order's one save over `ordine`: `righe` added or rewritten through
// the one line save, the totals into `totali`.
Result<QList<int>> salvaRigheOrdine(const Database &db, const ChiaveOrdine &ordine, const QList<RigaDaSalvare> &righe,
                                    documents::TotaliDocumento &totali)
{
    documents::SalvataggioDocumento s = salvataggioOrdine(ordine);
    QList<documents::RigaNuova> nuove;
    for (const RigaDaSalvare &r : righe)
        nuove.append(rigaPerIlDocumento(r));
    auto esito = documents::salvaRighe(db, tipoRigaOrdine(), {}, s, nuove);
    if (!esito)
        return esito.failure();
    totali = esito->totali;
    QList<int> numeri;
    for (const documents::RigaScritta &r : std::as_const(esito->righe))
        numeri.append(r.numero);
    return numeri;
}

// The order's one save removing line `rimossa`, the totals into `totali`.
Status rimuoviRigaOrdine(const Database &db, const ChiaveOrdine &ordine, int rimossa, documents::TotaliDocumento &totali)
{
    documents::SalvataggioDocumento s = salvataggioOrdine(ordine);
    s.rimosse = {rimossa};
    s.totali = documents::passoTotaliRighe(disposizioneOrdini(), totali, {});
    auto esito = documents::salva(db, s);
    if (!esito)
        return esito.failure();
    return {};
}

} // namespace

documents::TipoRiga tipoRigaOrdine()
{
    documents::TipoRiga t;
    t.disposizione = regoleOrdini().disposizione;
    t.regola = regoleOrdini().regolaRiga;
    return t;
}

bool statoRigaValido(const QString &stato)
{
    return stato == RigaVendita || stato == RigaOmaggio || stato == RigaScontoMerci;
}

data::Values campiRigaEditore(bool articolo, bool trovato, const Decimal &colli, const QString &stato)
{
    data::Values campi{{QStringLiteral("colli"), colli}, {QStringLiteral("bflag1"), stato}};
    if (articolo)
        campi += {{QStringLiteral("przpro"), 0.0}};
    if (articolo && !trovato)
        campi += {{QStringLiteral("costof"), 0.0},
                  {QStringLiteral("cosmp"), 0.0},
                  {QStringLiteral("dsccolore"), QString()},
                  {QStringLiteral("taglia"), QString()}};
    return campi;
}

Result<RigaSalvata> salvaRiga(const Database &db, const RigaDaSalvare &riga)
{
    RigaSalvata salvata;
    auto numeri = salvaRigheOrdine(db, riga.ordine, {riga}, salvata.totali);
    if (!numeri)
        return numeri.failure();
    salvata.numero = numeri->value(0);
    return salvata;
}

Result<QList<int>> salvaRighe(const Database &db, const ChiaveOrdine &ordine, const QList<RigaDaSalvare> &righe)
{
    if (righe.isEmpty())
        return QList<int>();
    documents::TotaliDocumento totali;
    return salvaRigheOrdine(db, ordine, righe, totali);
}

Result<ChiaveOrdine> salvaOrdine(const Database &db, const TestataOrdine &testata, const QList<RigaDaSalvare> &righe,
                                 const std::optional<documents::TabellaAliquote> &aliquote,
                                 documents::ListiniTrovati *listini)
{
    static const TableDecl movimenti = tabellaMovimenti();
    documents::SalvataggioDocumento s = salvataggioTestata(testata);
    s.listini = listini;
    s.dichiarazioneRighe = &movimenti;
    QList<documents::RigaNuova> nuove;
    nuove.reserve(righe.size());
    for (const RigaDaSalvare &r : righe)
        nuove.append(rigaPerIlDocumento(r));
    // The run asks no totals: the lines are only checked against the VAT
    // summary.
    documents::TipoRiga tipo = tipoRigaOrdine();
    tipo.totaliRichiesti = false;
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    documents::EsitoRighe esito;
    if (auto p = documents::preparaRighe(db, tipo, {}, s, nuove, esito, aliquote); !p)
        return p.failure();
    auto salvato = documents::salva(db, s);
    if (!salvato)
        return salvato.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return ChiaveOrdine{salvato->chiave.societa, salvato->chiave.anno, salvato->chiave.numero};
}

Result<documents::TotaliDocumento> eliminaRiga(const Database &db, const ChiaveOrdine &ordine, int numero)
{
    documents::TotaliDocumento totali;
    if (auto fatto = rimuoviRigaOrdine(db, ordine, numero, totali); !fatto)
        return fatto.failure();
    return totali;
}

} // namespace vesk::sales::orders
