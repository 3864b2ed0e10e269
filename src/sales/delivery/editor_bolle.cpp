#include "sales/delivery/editor_bolle.h"

#include "admin/comandi.h"
#include "core/formato.h"
#include "core/righe_griglia.h"
#include "documents/stati.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/delivery.h"
#include "sales/orders/controlli_cliente.h"
#include "sales/orders/ordini.h"
#include "sales/orders/voce_riga.h"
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
// inside the caller's write transaction.  `serieRialzata` is set when a
// typed number already used was refused after raising the series: the
// caller commits that and reports the refusal.
Status preparaTestataBolla(const Database &db, const TestataBolla &t, documents::SalvataggioDocumento &s,
                           bool &serieRialzata)
{
    serieRialzata = false;
    if (t.cliente != 0) {
        auto cliente = orders::caricaCliente(db, t.chiave.societa, t.cliente);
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
    const tables::Serie numeratore{t.chiave.societa, *serie, t.chiave.anno};
    auto ultimo = tables::ultimoNumero(db, numeratore);
    if (!ultimo)
        return ultimo.failure();
    if (!ultimo->has_value())
        return fail(MsgAnnoNonAbilitato);
    s.serie = *serie;
    s.stato = {{eb("flagfa"), BollaDaFatturare}};
    if (t.chiave.numero == 0) {
        s.fonte = documents::FonteNumero::Numeratore;
        return {};
    }
    s.fonte = documents::FonteNumero::Dato;
    auto esistente = leggiBolla(db, t.chiave);
    if (!esistente)
        return esistente.failure();
    if (esistente->has_value()) {
        // The series still takes a higher number, so the next note is
        // offered one that is free.
        if (auto r = tables::registra(db, numeratore, t.chiave.numero); !r)
            return r.failure();
        serieRialzata = true;
        return fail(MsgNumeroBollaCreato);
    }
    return {};
}

// Runs `salva` on a header prepared in one write transaction; a refusal
// that raised the series commits that alone.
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
    bool serieRialzata = false;
    if (auto p = preparaTestataBolla(db, t, s, serieRialzata); !p) {
        if (serieRialzata)
            if (auto c = tx.commit(); !c)
                return c.failure();
        return p.failure();
    }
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

// An item line's item, colour and size come from its barcode, its costs
// from the item; a barcode not on file refuses the line.
Status completaRigaArticolo(const Database &db, Values &campi)
{
    QString ean;
    for (const auto &[campo, valore] : std::as_const(campi))
        if (campo == eb("eanrig"))
            ean = rtrim(valore.toString());
    auto b = db.first(eb("SELECT codare, colare, tagliare FROM codean WHERE eanare = ?"), {ean});
    if (!b)
        return b.failure();
    if (ean.isEmpty() || !b->has_value())
        return fail(orders::MsgArticoloInesistente);
    const QString codart = rtrim((**b).text(eb("codare")));
    Values dalBarcode = {{eb("articoli"), codart},
                         {eb("dsccolore"), rtrim((**b).text(eb("colare")))},
                         {eb("taglia"), rtrim((**b).text(eb("tagliare")))}};
    auto a = db.first(eb("SELECT cofart, cosmp FROM articoli WHERE codart = ?"), {codart});
    if (!a)
        return a.failure();
    if (a->has_value()) {
        dalBarcode.append({eb("costof"), (**a).real(eb("cofart"))});
        dalBarcode.append({eb("cosmp"), (**a).real(eb("cosmp"))});
    }
    Values restanti;
    for (const auto &campo : std::as_const(campi)) {
        const bool sostituito = std::any_of(dalBarcode.cbegin(), dalBarcode.cend(),
                                            [&](const auto &x) { return x.first == campo.first; });
        if (!sostituito)
            restanti.append(campo);
    }
    campi = restanti + dalBarcode;
    return {};
}

QString campoTesto(const Values &campi, const char *nome)
{
    for (const auto &[campo, valore] : campi)
        if (campo == eb(nome))
            return rtrim(valore.toString());
    return QString();
}

// The note's totals once the save is done, into `totali`; the line written
// (`numero`, or the last one for a new line) is refused when its VAT code
// would be one too many for the note's VAT summary.
documents::PassoDocumento passoTotaliBolla(documents::TotaliDocumento &totali, int numero)
{
    return [&totali, numero](const Database &db, const documents::ChiaveDocumento &chiave) -> Status {
        auto aliquote = documents::TabellaAliquote::carica(db);
        if (!aliquote)
            return aliquote.failure();
        auto righe = documents::righeTotali(db, disposizioneBolle(), chiave);
        if (!righe)
            return righe.failure();
        if (numero >= 0) {
            const Row *scritta = nullptr;
            for (const Row &r : std::as_const(*righe))
                if (numero == 0 || r.integer(eb("bns")) == numero)
                    scritta = &r;
            if (scritta)
                if (auto ammessa = documents::aliquotaAmmessa(*righe, *aliquote, scritta->text(eb("iva")),
                                                              scritta->text(eb("bflag1")),
                                                              int(scritta->integer(eb("bns"))));
                    !ammessa)
                    return ammessa;
        }
        totali = documents::calcolaTotali(*righe, *aliquote);
        return {};
    };
}

} // namespace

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

Decimal totaleRigaBolla(bool articolo, Decimal quantita, Decimal prezzo, Decimal sconto)
{
    // The exact product rounded once (an item line to the cent).
    const Decimal totale = moltiplica(quantita, prezzo, articolo ? 2 : Decimal::Decimali);
    if (sconto.isZero())
        return totale;
    Decimal riduzione = sconto * totale / Decimal::fromInt(100);
    if (articolo)
        riduzione = riduzione.rounded(2);
    return totale - riduzione;
}

Result<RigaBollaSalvata> salvaRigaBolla(const Database &db, const TestataBolla &testata, const RigaBolla &riga)
{
    RigaBollaSalvata salvata;
    auto esito = salvaBolla(db, testata, [&](const Database &d, documents::SalvataggioDocumento &s) -> Status {
        documents::RigaDocumento r;
        r.numero = s.nuovo ? 0 : riga.numero;
        QString articoloSalvato;
        if (r.numero != 0) {
            // A line another desktop removed meanwhile comes back as a new one.
            auto salvata = rigaBollaSalvata(d, s.chiave, r.numero);
            if (!salvata)
                return salvata.failure();
            if (salvata->has_value())
                articoloSalvato = rtrim((**salvata).text(eb("articoli")));
            else
                r.numero = 0;
        }
        r.campi = riga.campi;
        if (riga.articolo) {
            if (auto c = completaRigaArticolo(d, r.campi); !c)
                return c;
            // A loaded item line keeps its item: another one is a new line,
            // after this one is removed.
            if (!articoloSalvato.isEmpty() &&
                articoloSalvato.compare(campoTesto(r.campi, "articoli"), Qt::CaseInsensitive) != 0)
                return fail(MsgCodiciDiversi);
        }
        if (!riga.prezzo.isZero()) {
            auto aliquote = documents::TabellaAliquote::carica(d);
            if (!aliquote)
                return aliquote.failure();
            if (!aliquote->trova(campoTesto(r.campi, "iva")))
                return fail(orders::MsgIvaInesistente);
        }
        const Decimal totale = totaleRigaBolla(riga.articolo, riga.quantita, riga.prezzo, riga.sconto);
        r.campi.append({eb("tipmov"), riga.articolo ? documents::RigaArticolo : documents::RigaNota});
        r.campi.append({eb("quantita"), riga.quantita.toDouble()});
        r.campi.append({eb("colli"), riga.quantita.toDouble()});
        r.campi.append({eb("prezzo"), riga.prezzo.toDouble()});
        if (riga.articolo)
            r.campi.append({eb("przpro"), 0.0});
        // The discount goes with the total it reduced, on a note line too:
        // a total stored without its discount is no longer price times
        // quantity less the discount on the invoice made from it.
        r.campi.append({eb("sconto"), riga.sconto.toDouble()});
        r.campi.append({eb("totrig"), totale.toDouble()});
        s.righe = {r};
        s.magazzino = items::Documento::EditorBolle;
        s.totali = passoTotaliBolla(salvata.totali, r.numero);
        return {};
    });
    if (!esito)
        return esito.failure();
    salvata.chiave = esito->chiave;
    salvata.numero = esito->righe.value(0);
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
