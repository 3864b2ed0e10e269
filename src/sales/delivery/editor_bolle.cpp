#include "sales/delivery/editor_bolle.h"

#include "admin/comandi.h"
#include "core/formato.h"
#include "core/righe_griglia.h"
#include "documents/salvataggio_riga.h"
#include "documents/stati.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/delivery.h"
#include "documents/controlli_cliente.h"
#include "sales/orders/ordini.h"
#include "documents/voce_riga.h"
#include "tables/numerazione.h"
#include "tables/riferimento.h"

namespace vesk::sales::delivery {

using namespace vesk::data;

namespace {

QString eb(const char *t) { return QString::fromUtf8(t); }

const TableDecl &dichiarazioneBolte()
{
    static const TableDecl t = tabellaBolte();
    return t;
}

const TableDecl &dichiarazioneBolmo()
{
    static const TableDecl t = tabellaBolmo();
    return t;
}

// The checks that need no database: a company chosen, the year, the date,
// a typed number that the number column cannot hold.
Status controllaTestataBolla(const TestataBolla &t)
{
    if (t.chiave.societa == 0)
        return fail(MsgSocietaNonSelezionata);
    if (t.chiave.anno == 0)
        return fail(orders::MsgAnnoZero);
    if (!leggiData(t.data.trimmed()))
        return fail(MessaggioDataNonCorretta);
    if (t.nuova && t.chiave.numero != 0)
        if (auto c = documents::controllaValori(dichiarazioneBolte(), {{eb("numero"), t.chiave.numero}}); !c)
            return c;
    return {};
}

// The series of the delivery notes; empty when the type names none (a
// deletion then releases nothing).
Result<QString> serieBolle(const Database &db)
{
    auto tipo = tables::tipoDocumento(db, TipoBolla);
    if (!tipo)
        return tipo.failure();
    return tipo->has_value() ? (**tipo).numeratore.trimmed() : QString();
}

Values campiTestataBolla(const TestataBolla &t)
{
    Values v = {
        {eb("dataor"), leggiData(t.data.trimmed())->toString(Qt::ISODate)},
        {eb("dsccliente"), t.dsccliente.left(45)},
        {eb("cliente"), t.cliente},
        {eb("codsede"), t.codsede},
        {eb("dscsede"), t.dscsede.left(45)},
        {eb("commesso"), t.commesso},
        {eb("tipodoc"), TipoBolla},
        {eb("codlis"), t.codlis.left(3)},
        {eb("agente"), t.agente},
    };
    // A stored note keeps its registration mark.
    if (t.nuova)
        v.append({eb("regis"), QString()});
    return v;
}

// The header part of the note's one save, checked against the stored data
// inside the caller's write transaction.  A new note is numbered by the
// save: the number typed (refused when in use) or the series' next, in a
// year the series has enabled; nothing of it is kept when the save is
// refused.
Status preparaTestataBolla(const Database &db, const TestataBolla &t, documents::SalvataggioDocumento &s)
{
    if (t.cliente != 0) {
        auto cliente = documents::caricaCliente(db, t.chiave.societa, t.cliente);
        if (!cliente)
            return cliente.failure();
        if (!cliente->has_value())
            return fail(MsgCodiceClienteInesistente);
    }
    s.disposizione = disposizioneBolle();
    s.dichiarazioneTestata = &dichiarazioneBolte();
    s.dichiarazioneRighe = &dichiarazioneBolmo();
    s.chiave = t.chiave;
    s.nuovo = t.nuova;
    s.azione = documents::Azione::Modifica;
    s.testata = campiTestataBolla(t);
    s.numeroInUso = MsgNumeroBollaCreato;
    if (!t.nuova) {
        auto letta = leggiBolla(db, t.chiave);
        if (!letta)
            return letta.failure();
        if (!letta->has_value())
            return fail(MsgBollaNonPresente, Causa::Scomparsa);
        if (!documents::consentita(documents::statoDi(eb("bolte"), **letta), documents::Azione::Modifica))
            return fail(MsgBollaNonModificabile);
        return {};
    }
    auto serie = serieDelTipo(db, TipoBolla);
    if (!serie)
        return serie.failure();
    s.serie = *serie;
    documents::numera(s, regoleBolle().numerazione);
    s.stato = {{eb("flagfa"), BollaDaFatturare}};
    return {};
}

// Runs `salva` on a header prepared in the same write transaction; a
// refusal anywhere writes nothing.
Result<documents::EsitoSalvataggio>
salvaBolla(const Database &db, const TestataBolla &t,
           const std::function<Status(const Database &, documents::SalvataggioDocumento &)> &aggiungi)
{
    if (auto c = controllaTestataBolla(t); !c)
        return c.failure();
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    documents::SalvataggioDocumento s;
    if (auto p = preparaTestataBolla(db, t, s); !p)
        return p.failure();
    if (aggiungi)
        if (auto a = aggiungi(db, s); !a)
            return a.failure();
    auto esito = documents::salva(db, s);
    if (!esito)
        return esito.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return *esito;
}

Result<std::optional<Row>> rigaBollaSalvata(const Database &db, const documents::ChiaveDocumento &k, int numero)
{
    return db.first(eb("SELECT articoli FROM bolmo WHERE codute = ? AND bannoc = ? AND bnumer = ? AND bns = ?"),
                    {k.societa, k.anno, k.numero, numero});
}

QString campoTesto(const Values &campi, const char *nome)
{
    for (const auto &[campo, valore] : campi)
        if (campo == eb(nome))
            return rtrim(valore.toString());
    return QString();
}

// The note's totals once the save is done, into `totali`; the line written
// (`numero`, 0 for a new line; -1: none) is refused when its VAT code would
// be one too many for the note's VAT summary.
documents::PassoDocumento passoTotaliBolla(documents::TotaliDocumento &totali, int numero)
{
    return documents::passoTotaliRighe(disposizioneBolle(), totali, numero < 0 ? QList<int>{} : QList<int>{numero});
}

} // namespace

documents::TipoRiga tipoRigaBolla()
{
    documents::TipoRiga t;
    t.disposizione = regoleBolle().disposizione;
    t.regola = regoleBolle().regolaRiga;
    t.barcodeRichiesto = true;
    t.schedaRichiesta = false;
    t.colliDallaQuantita = true;
    return t;
}

Result<documents::ChiaveDocumento> salvaTestataBolla(const Database &db, const TestataBolla &t)
{
    auto esito = salvaBolla(db, t, {});
    if (!esito)
        return esito.failure();
    return esito->chiave;
}

Result<bool> numeroBollaEsistente(const Database &db, int anno, qint64 numero)
{
    auto r = db.first(eb("SELECT 1 FROM bolte WHERE numero = ? AND anno = ? LIMIT 1"), {numero, anno});
    if (!r)
        return r.failure();
    return r->has_value();
}

Result<QString> bloccaSblocca(const Database &db, const documents::ChiaveDocumento &chiave)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto letta = bollaPresente(db, chiave);
    if (!letta)
        return letta.failure();
    const QString stato = rtrim(letta->text(eb("flagfa"))).toUpper();
    QString nuovo;
    documents::Azione azione = documents::Azione::Modifica;
    if (stato == BollaFatturata)
        return fail(MsgBollaGiaFatturata);
    if (stato == BollaDaFatturare) {
        nuovo = BollaBloccata;
    } else if (stato == BollaBloccata) {
        nuovo = BollaDaFatturare;
        azione = documents::Azione::Sblocca;
    } else {
        return stato;
    }
    if (auto c = documents::cambiaStato(db, disposizioneBolle(), chiave, eb("flagfa"), nuovo, azione); !c)
        return c.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return nuovo;
}

Status eliminaBolla(const Database &db, const documents::ChiaveDocumento &chiave)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto letta = bollaPresente(db, chiave);
    if (!letta)
        return letta.failure();
    if (!documents::consentita(documents::statoDi(eb("bolte"), *letta), documents::Azione::Elimina))
        return fail(MsgBollaNonModificabile);
    auto serie = serieBolle(db);
    if (!serie)
        return serie.failure();
    documents::EliminazioneDocumento e;
    e.disposizione = disposizioneBolle();
    e.chiave = chiave;
    e.serie = *serie;
    e.magazzino = items::Documento::EditorBolle;
    if (auto r = documents::elimina(db, e); !r)
        return r;
    return tx.commit();
}

Result<RigaBollaSalvata> salvaRigaBolla(const Database &db, const TestataBolla &testata, const RigaBolla &riga)
{
    RigaBollaSalvata salvata;
    documents::EsitoRighe righe;
    auto esito = salvaBolla(db, testata, [&](const Database &d, documents::SalvataggioDocumento &s) -> Status {
        documents::RigaNuova r;
        r.numero = riga.numero;
        r.articolo = riga.articolo;
        r.codart = campoTesto(riga.campi, "articoli");
        r.ean = campoTesto(riga.campi, "eanrig");
        r.quantita = riga.quantita;
        r.prezzo = riga.prezzo;
        r.sconto = riga.sconto;
        r.campi = riga.campi;
        if (riga.articolo)
            r.campi.append({eb("przpro"), 0.0});
        s.magazzino = items::Documento::EditorBolle;
        return documents::preparaRighe(d, tipoRigaBolla(), {}, s, {r}, righe);
    });
    if (!esito)
        return esito.failure();
    salvata.chiave = esito->chiave;
    salvata.numero = esito->righe.value(0);
    salvata.totali = righe.totali;
    salvata.avvisi = esito->avvisi;
    return salvata;
}

Result<documents::TotaliDocumento> eliminaRigaBolla(const Database &db, const documents::ChiaveDocumento &chiave,
                                                    int numero)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto letta = bollaPresente(db, chiave);
    if (!letta)
        return letta.failure();
    if (!documents::consentita(documents::statoDi(eb("bolte"), *letta), documents::Azione::Modifica))
        return fail(MsgBollaNonModificabile);
    auto salvata = rigaBollaSalvata(db, chiave, numero);
    if (!salvata)
        return salvata.failure();
    documents::TotaliDocumento totali;
    if (salvata->has_value()) {
        documents::SalvataggioDocumento s;
        s.disposizione = disposizioneBolle();
        s.chiave = chiave;
        s.rimosse = {numero};
        s.magazzino = items::Documento::EditorBolle;
        s.totali = passoTotaliBolla(totali, -1);
        if (auto e = documents::salva(db, s); !e)
            return e.failure();
    } else {
        auto t = documents::totaliDocumento(db, disposizioneBolle(), chiave);
        if (!t)
            return t.failure();
        totali = *t;
    }
    if (auto c = tx.commit(); !c)
        return c.failure();
    return totali;
}

} // namespace vesk::sales::delivery
