#include "purchases/orders/ordini_fornitori.h"

#include "data/database.h"
#include "documents/salvataggio.h"
#include "documents/stati.h"
#include "purchases/orders/orders.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/righe_acquisto.h"

namespace vesk::purchases::orders {

using namespace vesk::data;

namespace {

const TableDecl &dichiarazioneTestao()
{
    static const TableDecl t = tabellaTestao();
    return t;
}

const TableDecl &dichiarazioneOrdini()
{
    static const TableDecl t = tabellaOrdini();
    return t;
}

} // namespace

documents::Disposizione disposizioneOrdiniFornitori()
{
    documents::Disposizione d =
        documents::disposizione(QStringLiteral("testao"), QStringLiteral("ordini"), documents::Lato::Acquisto);
    d.stato = QStringLiteral("fl2ts");
    return d;
}

const documents::DichiarazioneDocumento &regoleOrdiniFornitori()
{
    static const documents::DichiarazioneDocumento d = [] {
        documents::DichiarazioneDocumento r;
        r.nome = QStringLiteral("ordini fornitori");
        r.disposizione = disposizioneOrdiniFornitori();
        r.dichiarazioneTestata = &dichiarazioneTestao();
        r.dichiarazioneRighe = &dichiarazioneOrdini();
        r.totali = documents::FamigliaTotali::Merce;
        // The number comes from the opener (the series' last plus one); a
        // number above the series' last raises it, one below leaves it.
        r.numerazione.fonte = documents::FonteNumero::Dato;
        r.tabellaStati = r.disposizione.testata;
        righeAcquisto(r, {});
        // Once its goods moved (received or invoiced) the order is not the
        // user's to change.
        r.rifiuto = [](const Row &testata) {
            return documents::statoDi(QStringLiteral("testao"), testata) == documents::Stato::Aperto
                       ? QString()
                       : MsgOrdineEvasoNonModificabile;
        };
        r.scomparso = ordineScomparso;
        return r;
    }();
    return d;
}

const documents::DichiarazioneDocumento &regoleBolleFornitori()
{
    static const documents::DichiarazioneDocumento d = [] {
        documents::DichiarazioneDocumento r = regoleOrdiniFornitori();
        r.nome = QStringLiteral("bolle fornitori");
        // A received line posts, at every store, only what changed since
        // its last posting (the receipt's or a correction's).
        r.magazzino = items::Documento::RigaBollaFornitore;
        righeAcquisto(r, {true, QString(), true});
        // An order not received yet has its own line window: its lines
        // move no stock here.
        r.rifiuto = [](const Row &testata) {
            return documents::statoDelCampo(QStringLiteral("testao"), testata, QStringLiteral("fl2ts")) ==
                           documents::Stato::Ricevuto
                       ? QString()
                       : MsgNonBollaFornitore;
        };
        r.testoStato = [](documents::Stato s) {
            return s == documents::Stato::Fatturato ? MsgBollaFatturata : QString();
        };
        return r;
    }();
    return d;
}

Result<documents::TotaliAcquisto> valoreOrdineFornitore(const QList<Row> &righe, bool consegnato)
{
    return documents::valoreMerce(righe, consegnato);
}

Status scriviTotaliOrdineFornitore(const Database &db, const documents::ChiaveDocumento &k)
{
    return documents::scriviTotaliMerce(db, disposizioneOrdiniFornitori(), k);
}

} // namespace vesk::purchases::orders
