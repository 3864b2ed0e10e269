#include "sales/delivery/bolla_da_ordine.h"

#include "core/formato.h"
#include "documents/stati.h"
#include "sales/delivery/bolle.h"
#include "documents/conversione_documento.h"
#include "sales/delivery/delivery.h"
#include "documents/controlli_cliente.h"
#include "sales/orders/orders.h"

namespace vesk::sales::delivery {

using namespace vesk::data;

namespace {

QString c(const char *t) { return QString::fromUtf8(t); }

// The order header's fields the note copies.
const char *const CampiTestataOrdine[] = {"dsccliente", "cliente", "codsede", "dscsede", "regis", "commesso",
                                          "codlis",     "codrep",  "agente",  "codpagamento"};

// The order line's fields the note copies.
const char *const CampiRigaOrdine[] = {"articoli", "unitam",  "imballo", "prezzo", "costof",    "cosmp",
                                       "quantita", "bflag2",  "descrizione", "iva", "totrig",   "eanrig",
                                       "colli",    "codafo",  "scopro",  "przpro", "sconto",    "commesso",
                                       "dsccolore", "desfor", "desgru",  "tipmov"};

Status controllaOrdine(const Database &db, const Row &testata, const CreazioneBolla &cb)
{
    if (!documents::consentita(documents::statoDi(QStringLiteral("testa"), testata), documents::Azione::Converti))
        return fail(MsgOrdineChiuso);
    return controllaClienteOrdine(db, cb.ordine.societa, testata, cb.clienteSbloccato, cb.oggi);
}

Values testataBolla(const Row &ordine, const CreazioneBolla &cb)
{
    const QString data = cb.trasporto.data.toString(Qt::ISODate);
    Values v = {
        {c("dataor"), data},
        {c("annobo"), cb.anno},
        {c("databo"), data},
        {c("tipodoc"), TipoBolla.leftJustified(13)},
    };
    for (const char *campo : CampiTestataOrdine)
        v.append({c(campo), ordine.value(c(campo))});
    return v + documents::valoriTrasporto(cb.trasporto);
}

Values rigaBolla(const Row &r, const CreazioneBolla &cb)
{
    Values v = {{c("bdator"), cb.trasporto.data.toString(Qt::ISODate)}};
    for (const char *campo : CampiRigaOrdine)
        v.append({c(campo), r.value(c(campo))});
    const QString taglia = r.text(c("taglia")).trimmed();
    v.append({c("taglia"), taglia.isEmpty() ? c(".") : taglia});
    // The line keeps its kind: a gift ("O") or a goods discount ("S") of
    // the order stays one in the note and in the invoice made of it, so the
    // customer pays what an immediate invoice of the order would charge.
    const QString tipo = rtrim(r.text(c("bflag1"))).toUpper();
    v.append({c("bflag1"), tipo.isEmpty() ? orders::RigaVendita : tipo});
    return v;
}

} // namespace

Status controllaClienteOrdine(const Database &db, int societa, const Row &testata, bool clienteSbloccato,
                              const QDate &oggi)
{
    const qint64 cliente = testata.integer(c("cliente"));
    if (cliente == 0)
        return fail(orders::MsgClienteZero);
    auto v = documents::verificaCliente(db, societa, cliente, oggi);
    if (!v)
        return v.failure();
    if (!v->cliente)
        return fail(orders::MsgClienteInesistente);
    if (v->esito == documents::EsitoCliente::Sospeso)
        return fail(documents::MsgClienteSospeso);
    if (v->esito == documents::EsitoCliente::Scaduto && !clienteSbloccato)
        return fail(clienteTrattenuto(v->scadenza.value_or(QDate())));
    return {};
}

QString clienteTrattenuto(const QDate &scadenza)
{
    return QStringLiteral("ATTENZIONE !!!! Il Cliente è fuori data limite pagamenti.Data scaduto: %1. "
                          "Sbloccarlo con la Password nell'ordine ...")
        .arg(dataBreve(scadenza));
}

Result<BollaCreata> creaBollaDaOrdine(const Database &db, const CreazioneBolla &cb)
{
    static const TableDecl bolte = tabellaBolte();
    static const TableDecl bolmo = tabellaBolmo();
    documents::ConversioneDocumento conv;
    conv.origine = orders::disposizioneOrdini();
    conv.chiaveOrigine = {cb.ordine.societa, cb.ordine.anno, cb.ordine.numero};
    conv.nonTrovata = MsgOrdineNonPresente;
    conv.controlla = [&cb](const Database &d, const Row &testata) { return controllaOrdine(d, testata, cb); };
    conv.campoStatoOrigine = c("flagfa");
    conv.statoOrigine = orders::StatoBollettato;
    conv.destinazione = disposizioneBolle();
    conv.dichiarazioneTestata = &bolte;
    conv.dichiarazioneRighe = &bolmo;
    conv.anno = cb.anno;
    conv.serie = cb.serie;
    conv.numeroInUso = MsgNumeroBollaUsato;
    conv.testata = [&cb](const Row &ordine) { return testataBolla(ordine, cb); };
    conv.stato = {{c("flagfa"), cb.trasporto.gestione}};
    conv.riga = [&cb](const Row &r) { return rigaBolla(r, cb); };
    conv.magazzino = items::Documento::BollaDaOrdine;
    // The note's own number, known once the series gave it: written
    // whatever state the new note took (a reason for transport may block
    // it), as a mark that leaves it as it is.
    conv.dopo = [](const Database &d, const documents::ChiaveDocumento &k) -> Status {
        return documents::segnaTestata(d, disposizioneBolle(), k, {{c("numbo"), k.numero}});
    };
    auto esito = documents::converti(db, conv);
    if (!esito)
        return esito.failure();
    return BollaCreata{esito->chiave, esito->avvisi};
}

} // namespace vesk::sales::delivery
