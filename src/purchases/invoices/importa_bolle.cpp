#include "purchases/invoices/importa_bolle.h"

#include "core/formato.h"
#include "data/guasti.h"
#include "documents/dichiarazione.h"
#include "documents/stati.h"
#include "items/giacenze.h"
#include "purchases/delivery/bolla_fornitore.h"
#include "purchases/invoices/fattura_da_ordine.h"
#include "purchases/invoices/fattura_fornitore.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/orders/apertura_ordini.h"
#include "purchases/orders/ordini_fornitori.h"

namespace vesk::purchases::invoices {

using namespace vesk::data;
using documents::ChiaveDocumento;

namespace {

QString ib(const char *t) { return QString::fromUtf8(t); }

QString campoBolla(const Row &r, const QString &campo) { return !r.has(campo) || r.isNull(campo) ? QString() : rtrim(r.text(campo)); }

qint64 interoBolla(const Row &r, const QString &campo) { return !r.has(campo) || r.isNull(campo) ? 0 : r.integer(campo); }

// A note the list offers: a received delivery note of the supplier.
bool inAttesa(const Row &t, qint64 fornitore)
{
    return campoBolla(t, ib("tipodoc")).compare(orders::TipoBollaFornitore, Qt::CaseInsensitive) == 0 &&
           campoBolla(t, ib("fl2ts")).compare(orders::StatoRicevuto, Qt::CaseInsensitive) == 0 &&
           interoBolla(t, ib("codfor")) == fornitore;
}

ChiaveDocumento chiaveDi(const Row &t)
{
    return {int(interoBolla(t, ib("codutente"))), int(interoBolla(t, ib("anno"))), interoBolla(t, ib("numero"))};
}

// The mark of a note, set or cleared; the mark is not a status, so the
// note's state does not stand in its way.
Status marca(const Database &db, const ChiaveDocumento &k, bool segnata)
{
    auto u = db.update(ib("testao"), {{ib("selezione"), segnata ? ib("X") : ib(" ")}},
                       {{ib("codutente"), k.societa}, {ib("anno"), k.anno}, {ib("numero"), k.numero}});
    if (!u)
        return u.failure();
    return {};
}

// A taken note and its lines, read before anything is written.
struct BollaPresa {
    Row testata;
    QList<Row> righe;
};

} // namespace

QString bollaSenzaRighe(const QString &numeroBolla, int anno, qint64 numero)
{
    return ib("ATTENZIONE !!! La bolla nr. %1 (%2/%3) non ha righe: nessuna bolla è stata importata. "
              "Toglierne la selezione o inserirne le righe ...")
        .arg(numeroBolla.isEmpty() ? QString::number(numero) : numeroBolla)
        .arg(numero)
        .arg(anno);
}

QString bolleImportate(int bolle, int righe)
{
    return ib("Importazione terminata: %1 bolle, %2 righe importate nella controfattura.").arg(bolle).arg(righe);
}

FiltroBolle bolleInAttesa(int societa, qint64 fornitore)
{
    return {ib(" WHERE codutente = ? AND RTRIM(tipodoc) = ? AND fl2ts = ? AND codfor = ?"),
            {societa, orders::TipoBollaFornitore, orders::StatoRicevuto, fornitore}};
}

Result<bool> segnaBolla(const Database &db, const ChiaveDocumento &k, qint64 fornitore)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto letta = documents::leggiTestata(db, orders::disposizioneOrdiniFornitori(), k);
    if (!letta)
        return letta.failure();
    if (!letta->has_value() || !inAttesa(**letta, fornitore))
        return fail(MsgBollaNonInAttesa, Causa::Scomparsa);
    const bool segnata = campoBolla(**letta, ib("selezione")).compare(ib("X"), Qt::CaseInsensitive) != 0;
    if (Status s = marca(db, k, segnata); !s)
        return s.failure();
    if (Status c = tx.commit(); !c)
        return c.failure();
    return segnata;
}

Result<EsitoImportazione> importaBolle(const Database &db, const ChiaveDocumento &k)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    // The invoice as it is now: another desktop may have deleted or
    // blocked it since the editor read it.
    auto letta = leggiFattura(db, k);
    if (!letta)
        return letta.failure();
    if (!letta->has_value())
        return fail(fatturaScomparsa(k), Causa::Scomparsa);
    const Row fattura = **letta;
    if (fatturaBloccata(fattura))
        return fail(MsgFatturaBloccata);
    const qint64 fornitore = interoBolla(fattura, ib("codfor"));
    const QVariant dataFattura = fattura.isNull(ib("dataor")) ? QVariant() : QVariant(fattura.text(ib("dataor")).left(10));

    // Every row of the supplier marked for the import; only the notes
    // still waiting are taken, read here in the transaction, so a mark
    // left on a row that was invoiced or cancelled since is never acted
    // on.
    auto segnate = db.query(ib("SELECT * FROM testao WHERE codutente = ? AND codfor = ? AND selezione = ? "
                               "ORDER BY datbol, numbol, anno, numero"),
                            {k.societa, fornitore, ib("X")});
    if (!segnate)
        return segnate.failure();
    QList<BollaPresa> prese;
    QList<ChiaveDocumento> vecchie;
    for (const Row &t : std::as_const(*segnate)) {
        if (!inAttesa(t, fornitore)) {
            vecchie.append(chiaveDi(t));
            continue;
        }
        const ChiaveDocumento nota = chiaveDi(t);
        auto righe = db.query(ib("SELECT * FROM ordini WHERE codutente = ? AND bannoc = ? AND bnumer = ? ORDER BY bns"),
                              {nota.societa, nota.anno, nota.numero});
        if (!righe)
            return righe.failure();
        if (righe->isEmpty())
            return fail(bollaSenzaRighe(campoBolla(t, ib("numbol")), nota.anno, nota.numero));
        prese.append({t, *righe});
    }

    EsitoImportazione e;
    for (const ChiaveDocumento &v : std::as_const(vecchie))
        if (Status s = marca(db, v, false); !s)
            return s.failure();
    if (prese.isEmpty()) {
        if (Status c = tx.commit(); !c)
            return c.failure();
        e.messaggio = MsgNessunaBollaSelezionata;
        return e;
    }

    auto movimenta = delivery::tipoMovimenta(db, campoBolla(fattura, ib("tipodoc")));
    if (!movimenta)
        return movimenta.failure();
    documents::SalvataggioDocumento s;
    documents::applica(regoleFattureFornitori(), s);
    s.chiave = k;
    s.azione = documents::Azione::Modifica;
    s.disposizioneOrigine = orders::disposizioneOrdiniFornitori();
    s.magazzino = items::Documento::ImportBolleInFattura;
    s.movimentaMagazzino = *movimenta;
    s.riprendeMovimenti = true;
    // The new lines follow the invoice's last one, reference lines
    // included, in the notes' order.
    for (const BollaPresa &b : std::as_const(prese)) {
        const ChiaveDocumento nota = chiaveDi(b.testata);
        documents::RigaDocumento riferimento;
        riferimento.campi = rigaRiferimento(b.testata);
        // The reference names the note by its key, so that deleting the
        // invoice makes the note invoiceable again.
        riferimento.campi += {{ib("numbol"), nota.numero}, {ib("annobo"), nota.anno}};
        s.righe.append(riferimento);
        for (const Row &r : b.righe) {
            documents::RigaDocumento copia;
            copia.campi = rigaCopiata(r);
            for (auto &[campo, valore] : copia.campi)
                if (campo == ib("tipmov") && (valore.isNull() || valore.toString().trimmed().isEmpty()))
                    valore = documents::RigaArticolo;
            copia.origine = documents::RigaOrigine{orders::disposizioneOrdiniFornitori().righe, nota.anno, nota.numero,
                                                   int(interoBolla(r, ib("bns")))};
            s.righe.append(copia);
            ++e.righe;
        }
        ++e.bolle;
    }
    // Each note becomes invoiced by this invoice, its mark cleared.
    const QList<BollaPresa> note = prese;
    s.dopo = [note, k, dataFattura](const Database &d, const ChiaveDocumento &) -> Status {
        const documents::Disposizione o = orders::disposizioneOrdiniFornitori();
        for (const BollaPresa &b : note) {
            const ChiaveDocumento nota = chiaveDi(b.testata);
            if (Status c = documents::cambiaStato(d, o, nota, ib("fl2ts"), orders::StatoFatturato,
                                                  documents::Azione::Converti);
                !c)
                return c;
            if (Status c = documents::cambiaStato(d, o, nota, ib("fl3ts"), orders::StatoFatturato,
                                                  documents::Azione::Segna);
                !c)
                return c;
            auto u = d.update(ib("testao"),
                              {{ib("annofa"), k.anno},
                               {ib("numfa"), k.numero},
                               {ib("datafa"), dataFattura},
                               {ib("selezione"), ib(" ")}},
                              {{ib("codutente"), nota.societa}, {ib("anno"), nota.anno}, {ib("numero"), nota.numero}});
            if (!u)
                return u.failure();
        }
        return {};
    };
    auto salvata = documents::salva(db, s);
    if (!salvata)
        return salvata.failure();
    if (Status c = tx.commit(); !c)
        return c.failure();
    e.avvisi = salvata->avvisi;
    e.messaggio = bolleImportate(e.bolle, e.righe);
    return e;
}

} // namespace vesk::purchases::invoices
