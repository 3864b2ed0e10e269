#include "purchases/invoices/importa_bolle.h"

#include "core/formato.h"
#include "data/decimal.h"
#include "data/guasti.h"
#include "documents/conversione_documento.h"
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

// The mark of notes, set or cleared, through the core like every status
// write; the mark is not a status, so the notes' state does not stand in
// its way.
Status marca(const Database &db, const QList<ChiaveDocumento> &note, bool segnata)
{
    if (note.isEmpty())
        return {};
    documents::CambioStati c;
    c.disposizione = orders::disposizioneOrdiniFornitori();
    c.documenti = note;
    c.campo = ib("selezione");
    c.valore = segnata ? ib("X") : QString();
    c.azione = documents::Azione::Segna;
    auto r = documents::cambiaStati(db, c);
    if (!r)
        return r.failure();
    return {};
}

// What a note line bills: its final cost times the quantity delivered,
// to the cent.
Decimal importoConsegnato(const Row &r)
{
    const auto valore = [&r](const QString &campo) {
        return !r.has(campo) || r.isNull(campo) ? Decimal() : decimalValue(r.value(campo));
    };
    return moltiplica(valore(ib("costof")), valore(ib("quanci")), 2);
}

// A taken note and its lines.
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
    if (Status s = marca(db, {k}, segnata); !s)
        return s.failure();
    if (Status c = tx.commit(); !c)
        return c.failure();
    return segnata;
}

namespace {

// What the import takes, read before anything is written.
struct Importazione {
    Row fattura;
    qint64 fornitore = 0;
    QList<BollaPresa> prese;
    QList<ChiaveDocumento> vecchie;     // marked rows no longer waiting
};

const QString SqlSegnate = QStringLiteral("SELECT * FROM testao WHERE codutente = ? AND codfor = ? AND selezione = ? "
                                          "ORDER BY datbol, numbol, anno, numero");
const QString SqlRigheBolla =
    QStringLiteral("SELECT * FROM ordini WHERE codutente = ? AND bannoc = ? AND bnumer = ? ORDER BY bns");

Result<QList<Row>> righeBolla(const Database &db, const ChiaveDocumento &nota)
{
    return db.query(SqlRigheBolla, {nota.societa, nota.anno, nota.numero});
}

// The invoice and every row of its supplier marked for the import: the
// notes still waiting, with their lines, and the others.
Result<Importazione> leggiImportazione(const Database &db, const ChiaveDocumento &k)
{
    auto letta = fatturaPresente(db, k);
    if (!letta)
        return letta.failure();
    if (const QString r = documents::rifiutoModifica(regoleFattureFornitori(), *letta); !r.isEmpty())
        return fail(r);
    Importazione imp;
    imp.fattura = *letta;
    imp.fornitore = interoBolla(imp.fattura, ib("codfor"));
    auto segnate = db.query(SqlSegnate, {k.societa, imp.fornitore, ib("X")});
    if (!segnate)
        return segnate.failure();
    for (const Row &t : std::as_const(*segnate)) {
        if (!inAttesa(t, imp.fornitore)) {
            imp.vecchie.append(chiaveDi(t));
            continue;
        }
        const ChiaveDocumento nota = chiaveDi(t);
        auto righe = righeBolla(db, nota);
        if (!righe)
            return righe.failure();
        if (righe->isEmpty())
            return fail(bollaSenzaRighe(campoBolla(t, ib("numbol")), nota.anno, nota.numero));
        imp.prese.append({t, *righe});
    }
    return imp;
}

// The same rows as `a`, field by field.
bool stesseRighe(const QList<Row> &a, const QList<Row> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].integer(ib("bns")) != b[i].integer(ib("bns")) || rigaCopiata(a[i]) != rigaCopiata(b[i]))
            return false;
    return true;
}

} // namespace

Result<EsitoImportazione> importaBolle(const Database &db, const ChiaveDocumento &k)
{
    // What to import is read first; the save that writes it is the
    // outermost transaction (savepoints nested under a long one cost the
    // engine more for every line), and reads it all again inside, so that
    // nothing another desktop changed meanwhile is acted on.
    Importazione imp;
    {
        Transaction lettura(db, Transaction::Read);
        if (!lettura.ok())
            return lettura.failure();
        auto letta = leggiImportazione(db, k);
        if (!letta)
            return letta.failure();
        imp = *letta;
    }
    EsitoImportazione e;
    if (imp.prese.isEmpty()) {
        Transaction tx(db);
        if (!tx.ok())
            return tx.failure();
        // Read again: a note marked meanwhile is left for the next import.
        auto ancora = leggiImportazione(db, k);
        if (!ancora)
            return ancora.failure();
        if (Status s = marca(db, ancora->vecchie, false); !s)
            return s.failure();
        if (Status c = tx.commit(); !c)
            return c.failure();
        e.messaggio = MsgNessunaBollaSelezionata;
        return e;
    }

    auto movimenta = delivery::tipoMovimenta(db, campoBolla(imp.fattura, ib("tipodoc")));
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
    for (const BollaPresa &b : std::as_const(imp.prese)) {
        const ChiaveDocumento nota = chiaveDi(b.testata);
        // The reference line; the note's key it shows is written from the
        // link of the lines after it.
        documents::RigaDocumento riferimento;
        riferimento.campi = rigaRiferimento(b.testata);
        s.righe.append(riferimento);
        for (const Row &r : b.righe) {
            documents::RigaDocumento copia;
            copia.campi = rigaCopiata(r);
            for (auto &[campo, valore] : copia.campi) {
                if (campo == ib("tipmov") && (valore.isNull() || valore.toString().trimmed().isEmpty()))
                    valore = documents::RigaArticolo;
                // The note line's amount is its ordered quantity's; the
                // invoice bills what was delivered: nothing for a line
                // delivered 0.
                if (campo == ib("totrig"))
                    valore = importoConsegnato(r);
            }
            copia.origine = documents::RigaOrigine{orders::disposizioneOrdiniFornitori().righe, nota.anno, nota.numero,
                                                   int(interoBolla(r, ib("bns")))};
            s.righe.append(copia);
            ++e.righe;
        }
        ++e.bolle;
    }
    // Inside the save: the invoice, the marks and the notes' lines are as
    // they were read, else nothing is written; each note becomes invoiced
    // by this invoice, and every mark of the supplier is cleared.
    s.dopo = [&imp, k](const Database &d, const ChiaveDocumento &) -> Status {
        auto ancora = leggiImportazione(d, k);
        if (!ancora)
            return ancora.failure();
        if (ancora->prese.size() != imp.prese.size())
            return fail(MsgBolleCambiate);
        for (qsizetype i = 0; i < imp.prese.size(); ++i)
            if (chiaveDi(ancora->prese[i].testata) != chiaveDi(imp.prese[i].testata) ||
                !stesseRighe(ancora->prese[i].righe, imp.prese[i].righe))
                return fail(MsgBolleCambiate);
        if (Status m = marca(d, ancora->vecchie, false); !m)
            return m;
        const documents::Disposizione o = orders::disposizioneOrdiniFornitori();
        QList<ChiaveDocumento> note;
        for (const BollaPresa &b : std::as_const(imp.prese)) {
            const ChiaveDocumento nota = chiaveDi(b.testata);
            note.append(nota);
            if (Status c = documents::cambiaStato(d, o, nota, ib("fl2ts"), orders::StatoFatturato,
                                                  documents::Azione::Converti);
                !c)
                return c;
            if (Status c = documents::cambiaStato(d, o, nota, ib("fl3ts"), orders::StatoFatturato,
                                                  documents::Azione::Segna);
                !c)
                return c;
        }
        if (Status m = marca(d, note, false); !m)
            return m;
        // What shows the link: each note's reference line names the note,
        // each note names this invoice.
        documents::CampiCollegamento c;
        c.origine = o;
        c.solo = note;
        c.rigaRiferimento = [](const ChiaveDocumento &nota, const Row &t) -> Values {
            if (campoBolla(t, ib("datbol")).isEmpty())
                return {};
            return {{ib("numbol"), nota.numero}, {ib("annobo"), nota.anno}};
        };
        c.sullOrigine = [](const Row &fattura, const Row &) -> Values {
            return {{ib("annofa"), fattura.value(ib("anno"))},
                    {ib("numfa"), fattura.value(ib("numero"))},
                    {ib("datafa"), fattura.isNull(ib("dataor")) ? QVariant() : QVariant(fattura.text(ib("dataor")).left(10))}};
        };
        return documents::scriviCollegamento(d, disposizioneFattureFornitori(), k, c);
    };
    auto salvata = documents::salva(db, s);
    if (!salvata)
        return salvata.failure();
    e.avvisi = salvata->avvisi;
    e.messaggio = bolleImportate(e.bolle, e.righe);
    return e;
}

} // namespace vesk::purchases::invoices
