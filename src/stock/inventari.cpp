#include "stock/inventari.h"

#include "admin/comandi.h"
#include "admin/controlli.h"
#include "core/formato.h"
#include "core/righe_griglia.h"
#include "documents/riepiloghi.h"
#include "documents/salvataggio_riga.h"
#include "sales/orders/ordini.h"
#include "tables/numerazione.h"
#include "tables/riferimento.h"

namespace vesk::stock {

using namespace vesk::data;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

} // namespace

TableDecl tabellaInvte()
{
    QList<Column> proprie = {
        text(s("tipodoc"), 13).detta(s("Tipo doc.")),
        // "INVENT" on every inventory.
        text(s("causa"), 25).detta(s("Causale")),
        real(s("bolli")).detta(s("Bolli")),
    };
    for (int i = 1; i <= documents::RiepilogoIva::slot; ++i) {
        const QString n = QString::number(i).rightJustified(2, QLatin1Char('0'));
        proprie += {text(s("iva") + n, 2), real(s("imp") + n), real(s("ims") + n)};
    }
    proprie += {real(s("totimp")).detta(s("Imponibile")), real(s("totiva")).detta(s("Iva")),
                real(s("totale")).detta(s("Totale"))};
    return documents::tabellaTestata(TabellaInventari, documents::Lato::Vendita, proprie);
}

TableDecl tabellaInvmo()
{
    return documents::tabellaRighe(TabellaRigheInventari, documents::Lato::Vendita,
                                   {integer(s("numbo")).detta(s("Nr. bolla")), integer(s("annobo")).detta(s("Anno bolla"))});
}

const TableDecl &dichiarazioneInvte()
{
    static const TableDecl t = tabellaInvte();
    return t;
}

const TableDecl &dichiarazioneInvmo()
{
    static const TableDecl t = tabellaInvmo();
    return t;
}

documents::Disposizione disposizioneInventari()
{
    documents::Disposizione d = documents::disposizione(TabellaInventari, TabellaRigheInventari);
    d.stato = CampoRegistrato;
    d.slotOmaggi = false;
    return d;
}

documents::TerminiTotali terminiInventario()
{
    return {.tutteVendite = true, .aliquotaDalCodice = true, .soloImporti = true};
}

TotaliInventario totaliInventario(const QList<Row> &righe, const documents::TabellaAliquote &aliquote)
{
    TotaliInventario t;
    t.righe = documents::calcolaTotali(righe, aliquote, terminiInventario());
    Decimal imponibile, imposta;
    for (int i = 1; i <= documents::RiepilogoIva::slot; ++i) {
        imponibile += t.righe.iva.imponibile_iva[i];
        imposta += t.righe.iva.imposta_iva[i];
    }
    t.totimp = imponibile.rounded(2);
    t.totiva = imposta.rounded(2);
    // An inventory carries no stamp duty.
    t.totale = t.totimp + t.totiva;
    return t;
}

Values campiTotaliInventario(const TotaliInventario &t)
{
    Values v = documents::campiRiepilogo(t.righe.iva, false);
    v += {{s("totimp"), t.totimp}, {s("totiva"), t.totiva}, {s("totale"), t.totale}};
    return v;
}

namespace {

// The stored lines with only what an inventory's totals read: every line
// is a sale summed by its total, so its price and kind are not asked.
Result<QList<Row>> righeDaSommare(const Database &db, const documents::ChiaveDocumento &k)
{
    return db.query(s("SELECT bns, quantita, totrig, iva FROM invmo WHERE codute = ? AND bannoc = ? AND bnumer = ? "
                      "ORDER BY bns"),
                    {k.societa, k.anno, k.numero});
}

// The stored lines and the VAT table, with the totals they give; an eighth
// VAT code is refused with the summary's message, so no amount is ever
// left out of the stored totals.
Result<TotaliInventario> totaliSalvati(const Database &db, const documents::ChiaveDocumento &k)
{
    auto aliquote = documents::TabellaAliquote::carica(db);
    if (!aliquote)
        return aliquote.failure();
    auto righe = righeDaSommare(db, k);
    if (!righe)
        return righe.failure();
    TotaliInventario t = totaliInventario(*righe, *aliquote);
    if (!t.righe.avviso.isEmpty())
        return fail(t.righe.avviso);
    return t;
}

} // namespace

documents::PassoDocumento passoTotali(TotaliInventario &esito)
{
    return [&esito](const Database &db, const documents::ChiaveDocumento &k) -> Status {
        auto t = totaliSalvati(db, k);
        if (!t)
            return t.failure();
        esito = *t;
        if (auto u = db.update(TabellaInventari, campiTotaliInventario(esito),
                               {{s("codutente"), k.societa}, {s("anno"), k.anno}, {s("numero"), k.numero}});
            !u)
            return u.failure();
        return {};
    };
}

namespace {

// The checks of the header that need no database.
Status controllaTestata(const TestataInventario &t)
{
    if (t.chiave.societa == 0)
        return fail(MsgSocietaNonSelezionata);
    if (!leggiData(t.data.trimmed()))
        return fail(MessaggioDataNonCorretta);
    if (t.chiave.numero == 0)
        return fail(MsgNumeroZero);
    if (t.chiave.anno == 0)
        return fail(sales::orders::MsgAnnoZero);
    if (auto c = documents::controllaValori(dichiarazioneInvte(), {{s("numero"), t.chiave.numero}}); !c)
        return c;
    return {};
}

// Whether the inventory will hold a line not yet posted once line
// `riscritta` (0: none) is written with `bflag1` `marca` (empty: no line
// written).
Result<bool> haRigheDaRegistrare(const Database &db, const documents::ChiaveDocumento &k, int riscritta,
                                 const QString &marca)
{
    if (!marca.isEmpty() && marca.compare(RigaRegistrata, Qt::CaseInsensitive) != 0)
        return true;
    auto r = db.first(s("SELECT 1 FROM invmo WHERE codute = ? AND bannoc = ? AND bnumer = ? AND bns <> ? "
                        "AND UPPER(COALESCE(bflag1, '')) <> 'E' LIMIT 1"),
                      {k.societa, k.anno, k.numero, riscritta});
    if (!r)
        return r.failure();
    return r->has_value();
}

// The header part of the save, inside the caller's write transaction: the
// number checked and its source chosen for a new inventory, the fields
// every save writes, and `regis` cleared when a line is left to post.
Status preparaTestata(const Database &db, const TestataInventario &t, documents::SalvataggioDocumento &sv,
                      bool daRegistrare)
{
    sv.disposizione = disposizioneInventari();
    sv.dichiarazioneTestata = &dichiarazioneInvte();
    sv.dichiarazioneRighe = &dichiarazioneInvmo();
    sv.chiave = t.chiave;
    sv.azione = documents::Azione::Modifica;
    sv.numeroInUso = MsgNumeroInventarioCreato;
    sv.testata = Values{
        {s("dataor"), leggiData(t.data.trimmed())->toString(Qt::ISODate)},
        {s("tipodoc"), TipoInventario},
        {s("dsccliente"), s("Inventario")},
        {s("cliente"), 0},
        {s("codsede"), 0},
        {s("dscsede"), QString()},
        {s("commesso"), t.commesso},
        {s("codlis"), QVariant()},
        {s("agente"), 0},
        {s("causa"), s("INVENT")},
        {s("bolli"), 0.0},
    };
    auto letta = leggiInventario(db, t.chiave);
    if (!letta)
        return letta.failure();
    // A new inventory under a number another inventory of the company and
    // year already has is refused before anything is written.
    if (t.nuova && letta->has_value())
        return fail(MsgNumeroInventarioCreato);
    sv.nuovo = t.nuova;
    if (!sv.nuovo) {
        if (daRegistrare)
            sv.stato = {{CampoRegistrato, QString()}};
        return {};
    }
    sv.testata->append({CampoRegistrato, QString()});
    auto tipo = tables::tipoDocumento(db, TipoInventario);
    if (!tipo)
        return tipo.failure();
    const QString serie = tipo->has_value() ? (**tipo).numeratore.trimmed() : QString();
    sv.fonte = documents::FonteNumero::Dato;
    if (serie.isEmpty())
        return {};
    auto ultimo = tables::ultimoNumero(db, {t.chiave.societa, serie, t.chiave.anno});
    if (!ultimo)
        return ultimo.failure();
    if (!ultimo->has_value())
        return {};
    sv.serie = serie;
    // The number the series offers is taken from it; any other typed
    // number raises it when higher.
    if (t.chiave.numero == **ultimo + 1) {
        sv.fonte = documents::FonteNumero::Numeratore;
        sv.annoAbilitato = true;
    }
    return {};
}

// One save of the inventory, in one write transaction, with `aggiungi`
// putting its line into the save once the header checks have passed.
Result<InventarioSalvato>
salvaInventario(const Database &db, const TestataInventario &t, int riscritta, const QString &marca,
                const std::function<Status(const Database &, documents::SalvataggioDocumento &)> &aggiungi)
{
    if (auto c = controllaTestata(t); !c)
        return c.failure();
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    documents::SalvataggioDocumento sv;
    auto daRegistrare = haRigheDaRegistrare(db, t.chiave, riscritta, marca);
    if (!daRegistrare)
        return daRegistrare.failure();
    if (auto p = preparaTestata(db, t, sv, *daRegistrare); !p)
        return p.failure();
    if (aggiungi)
        if (auto a = aggiungi(db, sv); !a)
            return a.failure();
    InventarioSalvato salvato;
    sv.totali = passoTotali(salvato.totali);
    auto esito = documents::salva(db, sv);
    if (!esito)
        return esito.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    salvato.chiave = esito->chiave;
    salvato.riga = esito->righe.value(0);
    salvato.avvisi = esito->avvisi;
    return salvato;
}

// The stored line `numero`, or none.
Result<std::optional<Row>> rigaSalvata(const Database &db, const documents::ChiaveDocumento &k, int numero)
{
    return db.first(s("SELECT bflag1 FROM invmo WHERE codute = ? AND bannoc = ? AND bnumer = ? AND bns = ?"),
                    {k.societa, k.anno, k.numero, numero});
}

// The checks of a line against the files: a priced line's VAT code, its
// barcode.  The barcode's colour and size and its item's costs, when on
// file, go into `campi`.
Status controllaRiga(const Database &db, const RigaInventario &r, Values &campi)
{
    if (!r.costo.isZero()) {
        auto esiste = esisteAliquota(db, r.iva.trimmed());
        if (!esiste)
            return esiste.failure();
        if (!*esiste)
            return fail(documents::MsgIvaInesistente);
    }
    if (!r.articolo)
        return {};
    QString colore, taglia;
    const QString ean = r.ean.trimmed();
    if (!ean.isEmpty()) {
        auto e = db.first(s("SELECT colare, tagliare FROM codean WHERE eanare = ?"), {ean});
        if (!e)
            return e.failure();
        if (!e->has_value())
            return fail(documents::MsgArticoloInesistente);
        colore = rtrim((**e).text(s("colare")));
        taglia = rtrim((**e).text(s("tagliare")));
        // The costs come only from an item on file.
        auto a = db.first(s("SELECT cofart, cosmp FROM articoli WHERE codart = ?"), {r.codart.trimmed()});
        if (!a)
            return a.failure();
        if (a->has_value())
            campi += {{s("costof"), (**a).value(s("cofart"))}, {s("cosmp"), (**a).value(s("cosmp"))}};
    }
    campi += {{s("dsccolore"), colore}, {s("taglia"), taglia}};
    return {};
}

} // namespace

Result<TotaliInventario> calcolaTotaliInventario(const Database &db, const documents::ChiaveDocumento &chiave)
{
    Transaction tx(db, Transaction::Read);
    if (!tx.ok())
        return tx.failure();
    auto aliquote = documents::TabellaAliquote::carica(db);
    if (!aliquote)
        return aliquote.failure();
    auto righe = righeDaSommare(db, chiave);
    if (!righe)
        return righe.failure();
    return totaliInventario(*righe, *aliquote);
}

Result<InventarioSalvato> salvaTestataInventario(const Database &db, const TestataInventario &t)
{
    return salvaInventario(db, t, 0, QString(), {});
}

Result<InventarioSalvato> salvaRigaInventario(const Database &db, const TestataInventario &t, const RigaInventario &riga)
{
    // The line's own checks come before the header's: nothing is written
    // on either refusal.
    if (!leggiData(t.data.trimmed()))
        return fail(MessaggioDataNonCorretta);
    Values campi;
    if (auto c = controllaRiga(db, riga, campi); !c)
        return c.failure();
    // A picked line keeps its number and its mark; one no longer on file
    // becomes a new line.
    int numero = riga.numero;
    QString marca = RigaInserita;
    if (numero != 0 && t.chiave.numero != 0) {
        auto salvata = rigaSalvata(db, t.chiave, numero);
        if (!salvata)
            return salvata.failure();
        if (salvata->has_value()) {
            const QString stored = rtrim((**salvata).text(s("bflag1")));
            marca = stored.isEmpty() ? RigaInserita : stored.toUpper();
        } else {
            numero = 0;
        }
    }
    return salvaInventario(db, t, numero, marca, [&](const Database &, documents::SalvataggioDocumento &sv) -> Status {
        const QString iva = riga.iva.trimmed().left(2);
        const Decimal totale =
            documents::totaleRiga(documents::RegolaTotaleRiga::Inventario, riga.articolo, riga.quantita, riga.costo, {});
        documents::RigaDocumento r;
        r.numero = sv.nuovo ? 0 : numero;
        r.campi = {
            {s("tipmov"), riga.articolo ? documents::RigaArticolo : documents::RigaNota},
            {s("articoli"), riga.codart.trimmed()},
            {s("descrizione"), riga.descrizione},
            {s("quantita"), riga.quantita},
            {s("colli"), riga.quantita},
            {s("prezzo"), riga.costo},
            {s("totrig"), totale},
            {s("iva"), riga.articolo || !iva.isEmpty() ? iva : s("0")},
            {s("unitam"), riga.um.trimmed()},
            {s("numbo"), 0},
            {s("bflag1"), marca},
        };
        if (riga.articolo) {
            r.campi += {{s("eanrig"), riga.ean.trimmed()}, {s("commesso"), t.commesso}};
            r.campi += campi;
        } else {
            r.campi += {{s("costof"), riga.costo}, {s("cosmp"), riga.costo}};
        }
        sv.righe = {r};
        // Only a posted line moves stock when stored again: its posting is
        // taken back and the new values posted.
        if (marca == RigaRegistrata)
            sv.magazzino = items::Documento::Inventario;
        return {};
    });
}

Result<TotaliInventario> ricalcolaInventario(const Database &db, const documents::ChiaveDocumento &chiave)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto letta = leggiInventario(db, chiave);
    if (!letta)
        return letta.failure();
    if (!letta->has_value())
        return calcolaTotaliInventario(db, chiave);
    TotaliInventario totali;
    documents::SalvataggioDocumento sv;
    sv.disposizione = disposizioneInventari();
    sv.chiave = chiave;
    sv.totali = passoTotali(totali);
    if (auto e = documents::salva(db, sv); !e)
        return e.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return totali;
}

Result<TotaliInventario> eliminaRigaInventario(const Database &db, const documents::ChiaveDocumento &chiave, int numero)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto salvata = rigaSalvata(db, chiave, numero);
    if (!salvata)
        return salvata.failure();
    // A line another desktop deleted meanwhile is told, nothing taken back.
    if (!salvata->has_value())
        return fail(MsgRigaInventarioSparita, Causa::Scomparsa);
    TotaliInventario totali;
    documents::SalvataggioDocumento sv;
    sv.disposizione = disposizioneInventari();
    sv.chiave = chiave;
    sv.rimosse = {numero};
    // A posted line takes back what it posted; an unposted one moved nothing.
    sv.magazzino = items::Documento::Inventario;
    sv.totali = passoTotali(totali);
    if (auto e = documents::salva(db, sv); !e)
        return e.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return totali;
}

Result<std::optional<Row>> leggiInventario(const Database &db, const documents::ChiaveDocumento &chiave)
{
    return documents::leggiTestata(db, disposizioneInventari(), chiave);
}

} // namespace vesk::stock
