#include "stock/inventari.h"

#include "admin/comandi.h"
#include "core/formato.h"
#include "core/righe_griglia.h"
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

const documents::DichiarazioneDocumento &regoleInventari()
{
    static const documents::DichiarazioneDocumento d = [] {
        using documents::Stato;
        documents::DichiarazioneDocumento r;
        r.nome = QStringLiteral("inventari");
        r.disposizione = disposizioneInventari();
        r.dichiarazioneTestata = &dichiarazioneInvte();
        r.dichiarazioneRighe = &dichiarazioneInvmo();
        r.regolaRiga = documents::RegolaTotaleRiga::Inventario;
        r.totali = documents::FamigliaTotali::Inventario;
        // The number typed is taken when no inventory has it, a higher one
        // raising the type's series; the year must have its series' row.
        r.numerazione.fonte = documents::FonteNumero::Digitato;
        r.numerazione.annoAbilitato = true;
        r.tabellaStati = TabellaInventari;
        // An inventory is open until its confirmation posts it ("R"); a
        // posted inventory is still corrected, but never posted a second
        // time.  Its lines likewise: "V" entered, "E" posted.
        r.stati = {{CampoRegistrato, {{QString(), Stato::Aperto}, {InventarioRegistrato, Stato::Confermato}},
                    Stato::Aperto}};
        r.statiRighe = {{s("bflag1"), {{RigaInserita, Stato::Aperto}, {RigaRegistrata, Stato::Confermato}},
                         Stato::Aperto}};
        return r;
    }();
    return d;
}

documents::TipoRiga tipoRigaInventario()
{
    documents::TipoRiga t;
    t.disposizione = disposizioneInventari();
    t.regola = regoleInventari().regolaRiga;
    // A barcode on file is enough: its item need not have a card, and an
    // item code typed without a barcode is kept as typed.
    t.schedaRichiesta = false;
    t.codiceSenzaScheda = true;
    t.costiDalBarcode = true;
    t.colliDallaQuantita = true;
    t.termini = documents::terminiInventario();
    t.totali = documents::passoTotali(regoleInventari());
    return t;
}

Result<TotaliInventario> calcolaTotaliInventario(const Database &db, const documents::ChiaveDocumento &chiave)
{
    return documents::totaliInventarioSalvato(db, disposizioneInventari(), chiave);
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
        return fail(documents::MsgAnnoZero);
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
// fields every save writes, `regis` cleared when a line is left to post,
// and a new inventory numbered by the kind's numbering on the type's
// series.  A number in use is refused by the save itself.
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
    if (serie.isEmpty())
        return fail(MsgTipoInventarioMancante);
    sv.serie = serie;
    documents::numera(sv, regoleInventari().numerazione);
    return {};
}

// One save of the inventory, in one write transaction, with `aggiungi`
// putting its line into the save once the header is prepared (handed the
// totals the answer gives, for a line save that computes them).  The
// kind's totals step stores the totals; what it stored is answered.
Result<InventarioSalvato>
salvaInventario(const Database &db, const TestataInventario &t, int riscritta, const QString &marca,
                const std::function<Status(const Database &, documents::SalvataggioDocumento &,
                                           documents::TotaliDocumento &)> &aggiungi)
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
    documents::TotaliDocumento totali;
    sv.totali = documents::passoTotali(regoleInventari(), &totali);
    if (aggiungi)
        if (auto a = aggiungi(db, sv, totali); !a)
            return a.failure();
    auto esito = documents::salva(db, sv);
    if (!esito)
        return esito.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    InventarioSalvato salvato;
    salvato.chiave = esito->chiave;
    salvato.riga = esito->righe.value(0);
    salvato.totali = totaliInventario(totali);
    salvato.avvisi = esito->avvisi;
    return salvato;
}

// The stored line `numero`, or none.
Result<std::optional<Row>> rigaSalvata(const Database &db, const documents::ChiaveDocumento &k, int numero)
{
    return db.first(s("SELECT bflag1 FROM invmo WHERE codute = ? AND bannoc = ? AND bnumer = ? AND bns = ?"),
                    {k.societa, k.anno, k.numero, numero});
}

// The line as the core's line save takes it: the cost typed is its price,
// no discount; the boxes' texts the fields it writes as given.
documents::RigaNuova rigaDaSalvare(const RigaInventario &riga, int numero, const QString &marca, int commesso)
{
    const QString iva = riga.iva.trimmed().left(2);
    documents::RigaNuova r;
    r.numero = numero;
    r.articolo = riga.articolo;
    r.codart = riga.articolo ? riga.codart.trimmed() : QString();
    r.ean = riga.articolo ? riga.ean.trimmed() : QString();
    r.quantita = riga.quantita;
    r.prezzo = riga.costo;
    r.sconto = Decimal();
    r.campi = {
        {s("articoli"), riga.codart.trimmed()},
        {s("descrizione"), riga.descrizione},
        {s("iva"), riga.articolo || !iva.isEmpty() ? iva : s("0")},
        {s("unitam"), riga.um.trimmed()},
        {s("numbo"), 0},
        {s("bflag1"), marca},
    };
    if (riga.articolo) {
        // A line without a barcode has none, nor its colour and size.
        r.campi += {{s("eanrig"), riga.ean.trimmed()}, {s("commesso"), commesso},
                    {s("dsccolore"), QString()}, {s("taglia"), QString()}};
    } else {
        r.campi += {{s("costof"), riga.costo}, {s("cosmp"), riga.costo}};
    }
    return r;
}

} // namespace

Result<InventarioSalvato> salvaTestataInventario(const Database &db, const TestataInventario &t)
{
    return salvaInventario(db, t, 0, QString(), {});
}

Result<InventarioSalvato> salvaRigaInventario(const Database &db, const TestataInventario &t, const RigaInventario &riga)
{
    // The date is the line's first check: nothing is looked up before it.
    if (!leggiData(t.data.trimmed()))
        return fail(MessaggioDataNonCorretta);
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
    documents::EsitoRighe righe;
    return salvaInventario(db, t, numero, marca,
                           [&](const Database &d, documents::SalvataggioDocumento &sv,
                               documents::TotaliDocumento &totali) -> Status {
        // Only a posted line moves stock when stored again: its posting is
        // taken back and the new values posted.
        if (marca == RigaRegistrata)
            sv.magazzino = items::Documento::Inventario;
        documents::TipoRiga tipo = tipoRigaInventario();
        // The kind's writer, answering the totals it stored to the save:
        // those the line save computed over every stored line, not read
        // again.
        tipo.totali = sv.totali;
        tipo.totaliCalcolati = [&totali](const Database &d2, const documents::ChiaveDocumento &k,
                                         const documents::TotaliDocumento &calcolati) -> Status {
            auto scritti = documents::scriviTotaliInventario(d2, disposizioneInventari(), k, calcolati);
            if (!scritti)
                return scritti.failure();
            totali = scritti->righe;
            return {};
        };
        return documents::preparaRighe(d, tipo, {}, sv, {rigaDaSalvare(riga, numero, marca, t.commesso)}, righe);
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
    documents::TotaliDocumento totali;
    documents::SalvataggioDocumento sv;
    sv.disposizione = disposizioneInventari();
    sv.chiave = chiave;
    sv.totali = documents::passoTotali(regoleInventari(), &totali);
    if (auto e = documents::salva(db, sv); !e)
        return e.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return totaliInventario(totali);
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
    documents::TotaliDocumento totali;
    documents::SalvataggioDocumento sv;
    sv.disposizione = disposizioneInventari();
    sv.chiave = chiave;
    sv.rimosse = {numero};
    // A posted line takes back what it posted; an unposted one moved nothing.
    sv.magazzino = items::Documento::Inventario;
    sv.totali = documents::passoTotali(regoleInventari(), &totali);
    if (auto e = documents::salva(db, sv); !e)
        return e.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return totaliInventario(totali);
}

Result<std::optional<Row>> leggiInventario(const Database &db, const documents::ChiaveDocumento &chiave)
{
    return documents::leggiTestata(db, disposizioneInventari(), chiave);
}

} // namespace vesk::stock
