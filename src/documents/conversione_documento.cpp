#include "documents/conversione_documento.h"

#include "documents/parte.h"

#include <QSet>


namespace vesk::documents {

using namespace vesk::data;

Result<QList<Row>> righeDocumento(const Database &db, const Disposizione &d,
                                  const ChiaveDocumento &chiave)
{
    auto tabella = quotaNome(d.righe);
    auto dove = condizioneChiave({d.societaRiga, d.annoRiga, d.numeroRiga});
    auto riga = quotaNome(d.riga);
    if (!tabella || !dove || !riga)
        return fail(QStringLiteral("Nome di tabella non valido"));
    return db.query(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3").arg(*tabella, *dove, *riga),
                    {chiave.societa, chiave.anno, chiave.numero});
}

namespace {

// The source's lines to convert: every one, or the chosen ones in the
// source's order, less those the conversion passes over; a chosen number
// the source lacks is refused.
Result<QList<Row>> righeDaConvertire(const QList<Row> &righe, const ConversioneDocumento &c)
{
    QList<Row> scelte;
    if (c.righeScelte.isEmpty()) {
        scelte = righe;
    } else {
        for (const Row &r : righe)
            if (c.righeScelte.contains(int(r.integer(c.origine.riga))))
                scelte.append(r);
        if (scelte.size() != QSet<int>(c.righeScelte.cbegin(), c.righeScelte.cend()).size())
            return fail(MsgRigaNonPresente);
    }
    if (c.prendiRiga)
        scelte.removeIf([&c](const Row &r) { return !c.prendiRiga(r); });
    return scelte;
}

} // namespace

Result<EsitoSalvataggio> converti(const Database &db, const ConversioneDocumento &c)
{
    // A customer's document becomes a customer's, a supplier's a supplier's.
    if (c.origine.lato != c.destinazione.lato)
        return fail(msgParteAttesa(c.destinazione.lato));
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto origine = leggiTestata(db, c.origine, c.chiaveOrigine);
    if (!origine)
        return origine.failure();
    if (!origine->has_value())
        return fail(c.nonTrovata, Causa::Scomparsa);
    const Row &testata = **origine;
    if (c.controlla)
        if (auto s = c.controlla(db, testata); !s)
            return s.failure();
    auto tutte = righeDocumento(db, c.origine, c.chiaveOrigine);
    if (!tutte)
        return tutte.failure();
    auto righe = righeDaConvertire(*tutte, c);
    if (!righe)
        return righe.failure();
    if (righe->isEmpty() && !c.senzaRighe.isEmpty())
        return fail(c.senzaRighe);
    if (c.controllaRighe)
        if (auto s = c.controllaRighe(*righe); !s)
            return s.failure();
    SalvataggioDocumento s;
    s.disposizione = c.destinazione;
    s.dichiarazioneTestata = c.dichiarazioneTestata;
    s.dichiarazioneRighe = c.dichiarazioneRighe;
    s.chiave = {c.chiaveOrigine.societa, c.anno, c.numeroDigitato};
    s.nuovo = true;
    // A number up to the last one issued is taken as typed, so the save
    // refuses it with its message when a document has it (never another
    // number in its place); any other gets the numerator's next.
    Numerazione n;
    n.fonte = FonteNumero::Digitato;
    n.serie = c.serie;
    n.annoAbilitato = !c.annoNonAbilitato.isEmpty();
    n.annoNonAbilitato = c.annoNonAbilitato;
    n.soloSottoUltimo = c.soloSottoUltimo;
    numera(s, n);
    s.numeroInUso = c.numeroInUso;
    s.testata = c.testata(testata);
    s.stato = c.stato;
    s.magazzino = c.magazzino;
    s.movimentaMagazzino = c.movimentaMagazzino;
    s.disposizioneOrigine = c.origine;
    s.riprendeMovimenti = c.riprendeMovimenti;
    s.totali = c.totali;
    // A reference line goes first, so the lines after it are renumbered.
    const bool rinumera = c.rinumera || bool(c.rigaRiferimento);
    int numero = 0;
    if (c.rigaRiferimento)
        s.righe.append({++numero, c.rigaRiferimento(testata), std::nullopt});
    for (const Row &r : std::as_const(*righe)) {
        const int riga = int(r.integer(c.origine.riga));
        std::optional<RigaOrigine> origine;
        if (c.collegaRighe)
            origine = RigaOrigine{c.origine.righe, c.chiaveOrigine.anno, c.chiaveOrigine.numero, riga};
        s.righe.append({rinumera ? ++numero : riga, c.riga(r), origine});
    }
    s.dopo = [&c](const Database &d, const ChiaveDocumento &nuova) -> Status {
        if (!c.campoStatoOrigine.isEmpty())
            if (auto m = cambiaStato(d, c.origine, c.chiaveOrigine, c.campoStatoOrigine, c.statoOrigine,
                                     Azione::Converti);
                !m)
                return m;
        for (const ConversioneDocumento::StatoOrigine &altro : c.altriStatiOrigine)
            if (auto m = cambiaStato(d, c.origine, c.chiaveOrigine, altro.campo, altro.valore, Azione::Segna); !m)
                return m;
        return c.dopo ? c.dopo(d, nuova) : Status{};
    };
    auto esito = salva(db, s);
    if (!esito)
        return esito.failure();
    if (auto f = tx.commit(); !f)
        return f.failure();
    return *esito;
}

} // namespace vesk::documents
