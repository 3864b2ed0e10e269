#include "sales/delivery/conversione_documento.h"


namespace vesk::sales::delivery {

using namespace vesk::data;

Result<QList<Row>> righeDocumento(const Database &db, const documents::Disposizione &d,
                                  const documents::ChiaveDocumento &chiave)
{
    auto tabella = quotaNome(d.righe);
    auto dove = documents::condizioneChiave({d.societaRiga, d.annoRiga, d.numeroRiga});
    auto riga = quotaNome(d.riga);
    if (!tabella || !dove || !riga)
        return fail(QStringLiteral("Nome di tabella non valido"));
    return db.query(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3").arg(*tabella, *dove, *riga),
                    {chiave.societa, chiave.anno, chiave.numero});
}

Result<documents::EsitoSalvataggio> converti(const Database &db, const ConversioneDocumento &c)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto origine = documents::leggiTestata(db, c.origine, c.chiaveOrigine);
    if (!origine)
        return origine.failure();
    if (!origine->has_value())
        return fail(c.nonTrovata, Causa::Scomparsa);
    const Row &testata = **origine;
    if (c.controlla)
        if (auto s = c.controlla(db, testata); !s)
            return s.failure();
    auto righe = righeDocumento(db, c.origine, c.chiaveOrigine);
    if (!righe)
        return righe.failure();
    if (righe->isEmpty() && !c.senzaRighe.isEmpty())
        return fail(c.senzaRighe);
    if (c.controllaRighe)
        if (auto s = c.controllaRighe(*righe); !s)
            return s.failure();
    documents::SalvataggioDocumento s;
    s.disposizione = c.destinazione;
    s.dichiarazioneTestata = c.dichiarazioneTestata;
    s.dichiarazioneRighe = c.dichiarazioneRighe;
    s.chiave = {c.chiaveOrigine.societa, c.anno, c.numeroDigitato};
    s.nuovo = true;
    // A number up to the last one issued is taken as typed, so the save
    // refuses it with its message when a document has it (never another
    // number in its place); any other gets the numerator's next.
    documents::Numerazione n;
    n.fonte = documents::FonteNumero::Digitato;
    n.serie = c.serie;
    n.annoAbilitato = !c.annoNonAbilitato.isEmpty();
    n.annoNonAbilitato = c.annoNonAbilitato;
    n.soloSottoUltimo = true;
    documents::numera(s, n);
    s.numeroInUso = c.numeroInUso;
    s.testata = c.testata(testata);
    s.stato = c.stato;
    s.magazzino = c.magazzino;
    s.movimentaMagazzino = c.movimentaMagazzino;
    s.disposizioneOrigine = c.origine;
    s.riprendeMovimenti = c.riprendeMovimenti;
    s.totali = c.totali;
    for (const Row &r : std::as_const(*righe)) {
        const int riga = int(r.integer(c.origine.riga));
        std::optional<documents::RigaOrigine> origine;
        if (c.collegaRighe)
            origine = documents::RigaOrigine{c.origine.righe, c.chiaveOrigine.anno, c.chiaveOrigine.numero, riga};
        s.righe.append({riga, c.riga(r), origine});
    }
    s.dopo = [&c](const Database &d, const documents::ChiaveDocumento &nuova) -> Status {
        if (!c.campoStatoOrigine.isEmpty())
            if (auto m = documents::cambiaStato(d, c.origine, c.chiaveOrigine, c.campoStatoOrigine, c.statoOrigine,
                                                documents::Azione::Converti);
                !m)
                return m;
        return c.dopo ? c.dopo(d, nuova) : Status{};
    };
    auto esito = documents::salva(db, s);
    if (!esito)
        return esito.failure();
    if (auto f = tx.commit(); !f)
        return f.failure();
    return *esito;
}

} // namespace vesk::sales::delivery
