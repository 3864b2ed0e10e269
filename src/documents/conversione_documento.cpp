#include "documents/conversione_documento.h"

#include "documents/parte.h"

#include <QHash>
#include <QMap>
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
        if (c.collegamento) {
            CampiCollegamento campi = *c.collegamento;
            campi.origine = c.origine;
            if (auto m = scriviCollegamento(d, c.destinazione, nuova, campi); !m)
                return m;
        }
        return c.dopo ? c.dopo(d, nuova) : Status{};
    };
    auto esito = salva(db, s);
    if (!esito)
        return esito.failure();
    if (auto f = tx.commit(); !f)
        return f.failure();
    return *esito;
}

namespace {

// The links of a stored document's lines to the documents of line table
// `origine`: the source of each linked line, and the sources in year and
// number order.
struct Collegamenti {
    QMap<int, ChiaveDocumento> perRiga;
    QList<ChiaveDocumento> origini;
    QHash<qint64, int> primaRiga;       // each source's first linked line, by its number and year
};

qint64 chiaveBreve(const ChiaveDocumento &k) { return k.numero * 10000 + k.anno; }

Result<Collegamenti> collegamenti(const Database &db, const Disposizione &destinazione, const ChiaveDocumento &k,
                                  const Disposizione &origine)
{
    auto r = db.query(QStringLiteral("SELECT rigadst, annori, numori FROM conversioni WHERE codute = ? AND tabdst = ? "
                                     "AND annodst = ? AND numdst = ? AND tabori = ? ORDER BY annori, numori, rigadst"),
                      {k.societa, destinazione.righe, k.anno, k.numero, origine.righe});
    if (!r)
        return r.failure();
    Collegamenti c;
    for (const Row &l : std::as_const(*r)) {
        const ChiaveDocumento o{k.societa, int(l.integer(QStringLiteral("annori"))), l.integer(QStringLiteral("numori"))};
        const int riga = int(l.integer(QStringLiteral("rigadst")));
        c.perRiga.insert(riga, o);
        if (c.origini.isEmpty() || c.origini.last() != o) {
            c.origini.append(o);
            c.primaRiga.insert(chiaveBreve(o), riga);
        }
    }
    return c;
}

} // namespace

Result<QList<ChiaveDocumento>> documentiCollegati(const Database &db, const Disposizione &destinazione,
                                                  const ChiaveDocumento &chiave, const Disposizione &origine)
{
    auto c = collegamenti(db, destinazione, chiave, origine);
    if (!c)
        return c.failure();
    return c->origini;
}

Status scriviCollegamento(const Database &db, const Disposizione &destinazione, const ChiaveDocumento &chiave,
                          const CampiCollegamento &c)
{
    auto legami = collegamenti(db, destinazione, chiave, c.origine);
    if (!legami)
        return legami.failure();
    // Each source's header, read once; one gone since is left out.
    QList<std::pair<ChiaveDocumento, Row>> origini;
    QHash<qint64, Row> perChiave;
    for (const ChiaveDocumento &o : std::as_const(legami->origini)) {
        auto t = leggiTestata(db, c.origine, o);
        if (!t)
            return t.failure();
        if (!t->has_value())
            continue;
        origini.append({o, **t});
        perChiave.insert(chiaveBreve(o), **t);
    }
    const auto scelta = [&c](const ChiaveDocumento &o) { return c.solo.isEmpty() || c.solo.contains(o); };

    if (c.rigaRiferimento) {
        auto tabella = quotaNome(destinazione.righe);
        auto riga = quotaNome(destinazione.riga);
        auto dove = condizioneChiave({destinazione.societaRiga, destinazione.annoRiga, destinazione.numeroRiga});
        if (!tabella || !riga || !dove)
            return fail(QStringLiteral("Nome di tabella non valido"));
        auto righe = db.query(QStringLiteral("SELECT %1 AS n FROM %2 WHERE %3 ORDER BY %1").arg(*riga, *tabella, *dove),
                              {chiave.societa, chiave.anno, chiave.numero});
        if (!righe)
            return righe.failure();
        for (qsizetype i = 0; i + 1 < righe->size(); ++i) {
            const int n = int((*righe)[i].integer(QStringLiteral("n")));
            const int dopo = int((*righe)[i + 1].integer(QStringLiteral("n")));
            const auto o = legami->perRiga.constFind(dopo);
            if (legami->perRiga.contains(n) || o == legami->perRiga.cend() ||
                legami->primaRiga.value(chiaveBreve(*o)) != dopo || !scelta(*o))
                continue;
            const auto t = perChiave.constFind(chiaveBreve(*o));
            if (t == perChiave.cend())
                continue;
            const Values v = c.rigaRiferimento(*o, *t);
            if (v.isEmpty())
                continue;
            if (auto u = db.update(destinazione.righe, v,
                                   {{destinazione.societaRiga, chiave.societa}, {destinazione.annoRiga, chiave.anno},
                                    {destinazione.numeroRiga, chiave.numero}, {destinazione.riga, n}});
                !u)
                return u.failure();
        }
    }

    const Values chiaveTestata{{destinazione.societa, chiave.societa}, {destinazione.anno, chiave.anno},
                               {destinazione.numero, chiave.numero}};
    if (c.testata) {
        const Values v = c.testata(origini);
        if (!v.isEmpty())
            if (auto u = db.update(destinazione.testata, v, chiaveTestata); !u)
                return u.failure();
    }
    if (c.sullOrigine) {
        auto testata = leggiTestata(db, destinazione, chiave);
        if (!testata)
            return testata.failure();
        if (!testata->has_value())
            return {};
        for (const auto &[o, t] : std::as_const(origini)) {
            if (!scelta(o))
                continue;
            const Values v = c.sullOrigine(**testata, t);
            if (v.isEmpty())
                continue;
            if (auto u = db.update(c.origine.testata, v,
                                   {{c.origine.societa, o.societa}, {c.origine.anno, o.anno}, {c.origine.numero, o.numero}});
                !u)
                return u.failure();
        }
    }
    return {};
}

} // namespace vesk::documents
