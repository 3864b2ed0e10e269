#include "documents/magazzino_documento.h"

#include "pricelists/prezzi.h"

#include <QSet>

#include <algorithm>

namespace vesk::documents {

using namespace vesk::data;

namespace {

items::ChiaveRiga chiaveOrigine(int societa, const RigaOrigine &o)
{
    return {o.tabella, societa, o.anno, int(o.numero), o.riga};
}

items::OpzioniDocumento opzioni(const DocumentoMagazzino &d)
{
    items::OpzioniDocumento o;
    o.data = d.data;
    o.parte = d.parte;
    o.magazzino = d.magazzino;
    o.convertito = d.convertito;
    return o;
}

// The conversion whose destination is line `riga` of the document.
struct Conversione {
    RigaOrigine origine;
    bool spostata = false;      // the destination took over the source's posting
};

Result<std::optional<Conversione>> conversioneVerso(const Database &db, const DocumentoMagazzino &d, int riga)
{
    static const QString sql = QStringLiteral(
        "SELECT tabori, annori, numori, rigaori, spostata FROM conversioni "
        "WHERE codute = ? AND tabdst = ? AND annodst = ? AND numdst = ? AND rigadst = ?");
    auto r = db.first(sql, {d.societa, d.tabellaRighe, d.anno, d.numero, riga});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<Conversione>();
    const Row &x = **r;
    return std::optional<Conversione>(Conversione{
        {x.text(QStringLiteral("tabori")), int(x.integer(QStringLiteral("annori"))), x.integer(QStringLiteral("numori")),
         int(x.integer(QStringLiteral("rigaori")))},
        x.text(QStringLiteral("spostata")) == QStringLiteral("S")});
}

Status dimenticaConversione(const Database &db, int societa, const RigaOrigine &o)
{
    static const QString sql = QStringLiteral(
        "DELETE FROM conversioni WHERE tabori = ? AND codute = ? AND annori = ? AND numori = ? AND rigaori = ?");
    if (auto fatto = db.exec(sql, {o.tabella, societa, o.anno, o.numero, o.riga}); !fatto)
        return fatto.failure();
    return {};
}

Status ricordaConversione(const Database &db, const DocumentoMagazzino &d, int riga, const RigaOrigine &o,
                          bool spostata)
{
    static const QString sql = QStringLiteral(
        "INSERT OR REPLACE INTO conversioni (tabori, codute, annori, numori, rigaori, tabdst, annodst, numdst, "
        "rigadst, spostata) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    auto fatto = db.exec(sql, {o.tabella, d.societa, o.anno, o.numero, o.riga, d.tabellaRighe, d.anno, d.numero, riga,
                               spostata ? QStringLiteral("S") : QStringLiteral("N")});
    if (!fatto)
        return fatto.failure();
    return {};
}

// The line with its list factor, when the document's rule asks for one.
Result<items::RigaMagazzino> conFattore(const Database &db, const DocumentoMagazzino &d, items::RigaMagazzino riga,
                                        bool storno)
{
    const auto &regole = items::regoleDocumento(d.regola);
    const std::optional<items::Passo> &passo = storno ? regole.storno : regole.registrazione;
    if (!passo || d.listino.trimmed().isEmpty() || rtrim(riga.articolo).isEmpty())
        return riga;
    const items::Fattore f = passo->regola.fattore;
    // Only F2 depends on the item being secondary; every other variant
    // either always or never reads the list.
    bool secondario = false;
    if (f == items::Fattore::F2) {
        // The stock service's own reading of the item (a secondary item
        // whose primary is gone posts nothing, list factor or not).
        auto mosso = items::trova_primario(db, riga.articolo);
        if (!mosso)
            return mosso.failure();
        secondario = mosso->has_value() && (**mosso).secondario;
    }
    if (!items::fattoreDaListino(f, secondario))
        return riga;
    auto fconv = fattoreListino(db, d, riga.articolo);
    if (!fconv)
        return fconv.failure();
    riga.fconvListino = *fconv;
    return riga;
}

Status stornaPerRegola(const Database &db, const DocumentoMagazzino &d, int riga, const items::RigaMagazzino &salvata)
{
    const items::ChiaveRiga chiave = chiaveRiga(d, riga);
    auto noto = items::statoGiornale(db, chiave);
    if (!noto)
        return noto.failure();
    items::RigaMagazzino dati = salvata;
    if (*noto == items::StatoGiornale::Sconosciuta) {
        // Taken back by the rule on the stored line: the list factor too.
        auto f = conFattore(db, d, salvata, true);
        if (!f)
            return f.failure();
        dati = *f;
    }
    return items::stornaRiga(db, d.regola, chiave, dati, opzioni(d));
}

} // namespace

items::ChiaveRiga chiaveRiga(const DocumentoMagazzino &d, int riga)
{
    return {d.tabellaRighe, d.societa, d.anno, int(d.numero), riga};
}

Result<double> fattoreListino(const Database &db, const DocumentoMagazzino &d, const QString &codart)
{
    auto r = pricelists::rigaListino(db, d.listino, codart, d.data);
    if (!r)
        return r.failure();
    return r->has_value() ? (**r).real(QStringLiteral("FConv")) : 0.0; // double: a conversion factor, a ratio of quantities
}

namespace {

// The line a conversion row leads to, when there is one.
std::optional<RigaOrigine> destinazione(const std::optional<Row> &r)
{
    if (!r)
        return std::nullopt;
    return RigaOrigine{r->text(QStringLiteral("tabdst")), int(r->integer(QStringLiteral("annodst"))),
                       r->integer(QStringLiteral("numdst")), int(r->integer(QStringLiteral("rigadst")))};
}

} // namespace

Result<std::optional<RigaOrigine>> convertitaIn(const Database &db, int societa, const RigaOrigine &o)
{
    static const QString sql = QStringLiteral(
        "SELECT tabdst, annodst, numdst, rigadst FROM conversioni "
        "WHERE tabori = ? AND codute = ? AND annori = ? AND numori = ? AND rigaori = ?");
    auto r = db.first(sql, {o.tabella, societa, o.anno, o.numero, o.riga});
    if (!r)
        return r.failure();
    return destinazione(*r);
}

Result<std::optional<RigaOrigine>> convertitoIn(const Database &db, int societa, const QString &tabella, int anno,
                                                qint64 numero)
{
    static const QString sql = QStringLiteral(
        "SELECT tabdst, annodst, numdst, rigadst FROM conversioni "
        "WHERE tabori = ? AND codute = ? AND annori = ? AND numori = ? ORDER BY rigaori LIMIT 1");
    auto r = db.first(sql, {tabella, societa, anno, numero});
    if (!r)
        return r.failure();
    return destinazione(*r);
}

namespace {

// The journal entry of what a line that took over its source's posting
// posts on top of it.
const QString VoceDifferenza = QStringLiteral("D");

// A rule that only copies the last purchase costs moves no goods and
// keeps its own journal entry: a line applies it also when it took over
// its source's posting (delivery notes imported into an invoice, the
// invoice confirmed).
bool soloCosti(items::Documento d)
{
    const std::optional<items::Passo> &passo = items::regoleDocumento(d).registrazione;
    return passo && passo->regola.movimento == items::Movimento::carico_costi;
}

// A line that took over its source's posting, saved again: that posting
// stays as the goods' one movement, and the line posts by the document's
// rule only its change since the conversion (the quantity beyond, or
// short of, what the source moved), replacing what it posted so before.
Status registraDifferenza(const Database &db, const DocumentoMagazzino &d, const RigaDaRegistrare &riga)
{
    const items::ChiaveRiga chiave = chiaveRiga(d, riga.riga);
    if (auto s = items::annullaVoce(db, chiave, VoceDifferenza); !s)
        return s;
    const std::optional<items::Passo> &passo = items::regoleDocumento(d.regola).registrazione;
    if (!passo)
        return {};
    auto presa = items::registrazione(db, chiave);
    if (!presa)
        return presa.failure();
    const double mossa = presa->has_value() ? (**presa).quantita : 0;
    items::RigaMagazzino differenza = riga.dati;
    double &quantita = passo->regola.quantitaRicevuta ? differenza.quanci : differenza.quantita;
    // Posted also when the quantity is unchanged: nothing moves then, but
    // the costs typed on the line still become the item's last costs, as
    // they do for a line of its own.
    quantita -= mossa;
    auto dati = conFattore(db, d, differenza, false);
    if (!dati)
        return dati.failure();
    if (auto e = items::registraVoce(db, d.regola, chiave, VoceDifferenza, *dati, opzioni(d)); !e)
        return e.failure();
    return {};
}

} // namespace

Status registraRiga(const Database &db, const DocumentoMagazzino &d, const RigaDaRegistrare &riga)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    const items::ChiaveRiga chiave = chiaveRiga(d, riga.riga);
    auto conv = riga.nuova ? Result<std::optional<Conversione>>(std::optional<Conversione>())
                           : conversioneVerso(db, d, riga.riga);
    if (!conv)
        return conv.failure();
    if (conv->has_value() && (**conv).spostata && (!riga.origine || (**conv).origine == *riga.origine)) {
        // Saved again, with or without naming its source: the goods stay
        // moved once, by the source's posting, and the line keeps it to
        // give back when it is removed.
        if (soloCosti(d.regola)) {
            if (auto e = items::registraRiga(db, d.regola, chiave, riga.dati, opzioni(d)); !e)
                return e.failure();
        } else if (auto s = registraDifferenza(db, d, riga); !s) {
            return s;
        }
        return tx.commit();
    }
    bool spostata = false;
    if (riga.origine) {
        const RigaOrigine questa{d.tabellaRighe, d.anno, d.numero, riga.riga};
        auto gia = convertitaIn(db, d.societa, *riga.origine);
        if (!gia)
            return gia.failure();
        if (gia->has_value() && **gia != questa)
            return fail(QStringLiteral("ATTENZIONE !!! La riga %1 del documento %2/%3 è già stata convertita: "
                                       "non è stato salvato nulla")
                            .arg(riga.origine->riga)
                            .arg(riga.origine->numero)
                            .arg(riga.origine->anno));
        if (!gia->has_value() && d.riprende) {
            // The source's posting, when it has one, moves to this line.
            auto mossa = items::spostaSeRegistrata(db, chiaveOrigine(d.societa, *riga.origine), chiave);
            if (!mossa)
                return mossa.failure();
            spostata = *mossa;
        }
    }
    if (!spostata || soloCosti(d.regola)) {
        auto dati = conFattore(db, d, riga.dati, false);
        if (!dati)
            return dati.failure();
        if (auto e = items::registraRiga(db, d.regola, chiave, *dati, opzioni(d)); !e)
            return e.failure();
    }
    if (riga.origine)
        if (auto s = ricordaConversione(db, d, riga.riga, *riga.origine, spostata); !s)
            return s;
    return tx.commit();
}

namespace {

// Whether a line of the document was made from a line of another one.
Result<bool> haConversioni(const Database &db, const DocumentoMagazzino &d)
{
    static const QString sql = QStringLiteral(
        "SELECT 1 AS c FROM conversioni WHERE codute = ? AND tabdst = ? AND annodst = ? AND numdst = ? LIMIT 1");
    auto r = db.first(sql, {d.societa, d.tabellaRighe, d.anno, d.numero});
    if (!r)
        return r.failure();
    return r->has_value();
}

} // namespace

Status registraRighe(const Database &db, const DocumentoMagazzino &d, const QList<RigaDaRegistrare> &righe,
                     items::CodiciTrovati *trovati)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    bool insieme = items::registrazioneInsieme(d.regola) &&
                   std::none_of(righe.begin(), righe.end(), [](const RigaDaRegistrare &r) { return r.origine.has_value(); });
    if (insieme) {
        auto conv = haConversioni(db, d);
        if (!conv)
            return conv.failure();
        insieme = !*conv;
    }
    if (insieme) {
        QList<std::pair<int, items::RigaMagazzino>> dati;
        dati.reserve(righe.size());
        for (const RigaDaRegistrare &r : righe) {
            auto f = conFattore(db, d, r.dati, false);
            if (!f)
                return f.failure();
            dati.append({r.riga, *f});
        }
        auto fatto = items::registraRigheNuove(db, d.regola, chiaveRiga(d, 0), dati, opzioni(d), trovati);
        if (!fatto)
            return fatto.failure();
        if (*fatto)
            return tx.commit();
    }
    for (const RigaDaRegistrare &r : righe)
        if (auto s = registraRiga(db, d, r); !s)
            return s;
    return tx.commit();
}

Status stornaRiga(const Database &db, const DocumentoMagazzino &d, int riga, const items::RigaMagazzino &salvata)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto conv = conversioneVerso(db, d, riga);
    if (!conv)
        return conv.failure();
    if (conv->has_value() && (**conv).spostata) {
        // The way back: what the line posted on top is taken back, and the
        // source line gets its posting again.
        if (auto s = items::annullaVoce(db, chiaveRiga(d, riga), VoceDifferenza); !s)
            return s;
        if (auto s = items::spostaRegistrazione(db, chiaveRiga(d, riga), chiaveOrigine(d.societa, (**conv).origine)); !s)
            return s;
    } else if (auto s = stornaPerRegola(db, d, riga, salvata); !s) {
        return s;
    }
    if (conv->has_value())
        if (auto s = dimenticaConversione(db, d.societa, (**conv).origine); !s)
            return s;
    return tx.commit();
}

namespace {

// The lines the journal or the conversions know for the document.
Result<QSet<int>> righeNote(const Database &db, const DocumentoMagazzino &d)
{
    auto registrate = items::righeRegistrate(db, chiaveRiga(d, 0));
    if (!registrate)
        return registrate.failure();
    QSet<int> note(registrate->begin(), registrate->end());
    static const QString sql = QStringLiteral(
        "SELECT rigadst FROM conversioni WHERE codute = ? AND tabdst = ? AND annodst = ? AND numdst = ?");
    auto convertite = db.query(sql, {d.societa, d.tabellaRighe, d.anno, d.numero});
    if (!convertite)
        return convertite.failure();
    for (const Row &r : std::as_const(*convertite))
        note.insert(int(r.integer(QStringLiteral("rigadst"))));
    return note;
}

} // namespace

namespace {

Result<QList<DocumentoConvertito>> documenti(const Database &db, const QString &sql, const QVariantList &valori)
{
    auto righe = db.query(sql, valori);
    if (!righe)
        return righe.failure();
    QList<DocumentoConvertito> out;
    for (const Row &r : std::as_const(*righe))
        out.append({r.text(QStringLiteral("t")), int(r.integer(QStringLiteral("a"))), r.integer(QStringLiteral("n"))});
    return out;
}

} // namespace

Result<QList<DocumentoConvertito>> documentiDiOrigine(const Database &db, int societa, const QString &tabella, int anno,
                                                      qint64 numero, const QString &origine)
{
    static const QString sql = QStringLiteral(
        "SELECT DISTINCT tabori AS t, annori AS a, numori AS n FROM conversioni WHERE codute = ? AND tabdst = ? "
        "AND annodst = ? AND numdst = ? AND tabori = ? ORDER BY annori, numori");
    return documenti(db, sql, {societa, tabella, anno, numero, origine});
}

Result<QList<DocumentoConvertito>> documentiConvertiti(const Database &db, int societa, const QString &tabella,
                                                       int anno, qint64 numero)
{
    static const QString sql = QStringLiteral(
        "SELECT DISTINCT tabdst AS t, annodst AS a, numdst AS n FROM conversioni WHERE tabori = ? AND codute = ? "
        "AND annori = ? AND numori = ? ORDER BY tabdst, annodst, numdst");
    return documenti(db, sql, {tabella, societa, anno, numero});
}

Status dimenticaConversioniDocumento(const Database &db, int societa, const QString &tabella, int anno, qint64 numero)
{
    static const QString sql = QStringLiteral(
        "DELETE FROM conversioni WHERE codute = ? AND ((tabori = ? AND annori = ? AND numori = ?) OR "
        "(tabdst = ? AND annodst = ? AND numdst = ?))");
    if (auto fatto = db.exec(sql, {societa, tabella, anno, numero, tabella, anno, numero}); !fatto)
        return fatto.failure();
    return {};
}

Status registraDocumento(const Database &db, const DocumentoMagazzino &d, const QList<RigaDaRegistrare> &righe,
                         bool complete)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (complete) {
        auto note = righeNote(db, d);
        if (!note)
            return note.failure();
        for (const RigaDaRegistrare &r : righe)
            note->remove(r.riga);
        QList<int> via(note->begin(), note->end());
        std::sort(via.begin(), via.end());
        for (int n : std::as_const(via))
            if (auto s = stornaRiga(db, d, n, {}); !s)
                return s;
    }
    for (const RigaDaRegistrare &r : righe)
        if (auto s = registraRiga(db, d, r); !s)
            return s;
    return tx.commit();
}

Status stornaDocumento(const Database &db, const DocumentoMagazzino &d,
                       const QList<std::pair<int, items::RigaMagazzino>> &salvate)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto note = righeNote(db, d);
    if (!note)
        return note.failure();
    // The stored lines first, then those only the journal knows.
    QList<int> ordine;
    for (const auto &[n, dati] : salvate) {
        note->remove(n);
        ordine.append(n);
    }
    QList<int> altre(note->begin(), note->end());
    std::sort(altre.begin(), altre.end());
    ordine += altre;

    // A document none of whose lines came from a conversion, every line
    // in the journal, is taken back at once; any other line by line.
    auto conversione = haConversioni(db, d);
    if (!conversione)
        return conversione.failure();
    if (!*conversione) {
        auto insieme = items::stornaRigheRegistrate(db, d.regola, chiaveRiga(d, 0), ordine, opzioni(d));
        if (!insieme)
            return insieme.failure();
        if (*insieme)
            return tx.commit();
    }
    for (const auto &[n, dati] : salvate)
        if (auto s = stornaRiga(db, d, n, dati); !s)
            return s;
    for (int n : std::as_const(altre))
        if (auto s = stornaRiga(db, d, n, {}); !s)
            return s;
    return tx.commit();
}

} // namespace vesk::documents
