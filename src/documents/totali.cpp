#include "documents/totali.h"

#include "data/database.h"
#include "documents/salvataggio.h"

#include <algorithm>

namespace vesk::documents {

using namespace vesk::data;

namespace {

// Where the fields the totals read sit in a line row (-1: the row has no
// such field), found once for all the rows of one query, which share their
// column names.
class CampiTotali {
public:
    void per(const Row &r)
    {
        if (&r.names() == nomi_)
            return;
        nomi_ = &r.names();
        const auto indice = [&](const char *campo) {
            const QString nome = QString::fromLatin1(campo);
            for (int i = 0; i < nomi_->size(); ++i)
                if (nomi_->at(i).compare(nome, Qt::CaseInsensitive) == 0)
                    return i;
            return -1;
        };
        quantita = indice("quantita");
        quanci = indice("quanci");
        prezzo = indice("prezzo");
        przpro = indice("przpro");
        totrig = indice("totrig");
        colli = indice("colli");
        iva = indice("iva");
        bflag1 = indice("bflag1");
        bns = indice("bns");
    }

    int quantita = -1, quanci = -1, prezzo = -1, przpro = -1, totrig = -1, colli = -1, iva = -1, bflag1 = -1,
        bns = -1;

private:
    const QStringList *nomi_ = nullptr;
};

// A field of a line row: 0 (empty) when the row does not carry it or it is null.
Decimal importoCampo(const Row &r, int posizione)
{
    return posizione < 0 ? Decimal() : decimalValue(r.value(posizione));
}

QString testoCampo(const Row &r, int posizione) { return posizione < 0 ? QString() : r.value(posizione).toString(); }

// The amount of a line: its stored total, or without that field (a
// supplier's line) its quantity x price, rounded once to an amount's
// places.
Decimal importoLinea(const Row &r, const CampiTotali &c)
{
    if (c.totrig >= 0)
        return importoCampo(r, c.totrig);
    return moltiplica(importoCampo(r, c.quantita), importoCampo(r, c.prezzo), Decimal::DecimaliImporto);
}

// The line as the VAT summary sees it: its code, its amount, its kind.
RigaIva rigaIva(const Row &r, const CampiTotali &c)
{
    return {testoCampo(r, c.iva), importoLinea(r, c), testoCampo(r, c.bflag1)};
}

// A sum of products of amounts kept at eight decimals, so that no product
// is rounded on its own: the sum is rounded once, halves to even, to the
// four decimals of an amount.
class SommaProdotti {
public:
    void aggiungi(Decimal a, Decimal b)
    {
        if (!a.isValid() || !b.isValid()) {
            valida_ = false;
            return;
        }
        const __int128 prodotto = __int128(a.units()) * b.units();
        if (__builtin_add_overflow(somma_, prodotto, &somma_))
            valida_ = false;
    }

    Decimal totale() const
    {
        if (!valida_)
            return Decimal::outOfRange();
        // units x units counts in Scale^2: over Scale, units.
        return quozienteEsatto(somma_, Decimal::Scale, Decimal::DecimaliImporto);
    }

private:
    __int128 somma_ = 0;
    bool valida_ = true;
};


} // namespace

namespace {

// quantita x prezzo x (100 - sconto) / 100, exact, rounded once to
// `decimali` places (0..5), halves to even; none when the exact product
// passes 128 bits.
std::optional<Decimal> scontatoEsatto(Decimal quantita, Decimal prezzo, Decimal sconto, int decimali)
{
    if (!quantita.isValid() || !prezzo.isValid() || !sconto.isValid())
        return Decimal::outOfRange();
    const __int128 scala = Decimal::Scale;
    __int128 prodotto = 0, scontato = 0;
    if (__builtin_mul_overflow(__int128(quantita.units()), __int128(prezzo.units()), &prodotto) ||
        __builtin_mul_overflow(prodotto, 100 * scala - sconto.units(), &scontato))
        return std::nullopt;
    // units^3 over Scale^2 x 100 gives units.
    return quozienteEsatto(scontato, scala * scala * 100, decimali);
}

} // namespace

Decimal totaleRiga(RegolaTotaleRiga regola, bool rigaArticolo, Decimal quantita, Decimal prezzo, Decimal sconto)
{
    if (regola == RegolaTotaleRiga::Inventario)
        return moltiplica(prezzo, quantita, Decimal::DecimaliImporto);
    if (regola == RegolaTotaleRiga::Acquisto)
        return moltiplica(prezzo, quantita, 2);
    if (regola == RegolaTotaleRiga::Fattura || !rigaArticolo) {
        if (auto esatto = scontatoEsatto(quantita, prezzo, sconto, Decimal::Decimali))
            return *esatto;
        // Beyond 128 bits: the product rounded, then the discount as an amount.
        const Decimal lordo = moltiplica(quantita, prezzo, Decimal::Decimali);
        return sconto.isZero() ? lordo : lordo - lordo * sconto / Decimal::fromInt(100);
    }
    // A discount outside 0..100 per cent (more than the whole, or a
    // surcharge) multiplies the cent the product was rounded by: rounded
    // in two steps the line would land more than a cent from quantity x
    // price less the discount, so such a line is rounded once to the cent
    // on its exact value.
    if (regola == RegolaTotaleRiga::Bolla && (sconto < Decimal() || sconto > Decimal::fromInt(100)))
        if (auto esatto = scontatoEsatto(quantita, prezzo, sconto, 2))
            return *esatto;
    const Decimal totale = moltiplica(quantita, prezzo, 2);
    if (sconto.isZero())
        return totale;
    Decimal riduzione = totale * sconto / Decimal::fromInt(100);
    if (regola == RegolaTotaleRiga::Bolla)
        riduzione = riduzione.rounded(2);
    return totale - riduzione;
}

Decimal importoRiga(const Row &riga)
{
    CampiTotali c;
    c.per(riga);
    return importoLinea(riga, c);
}

TotaliDocumento calcolaTotali(const QList<Row> &righe, const TabellaAliquote &aliquote, const TerminiTotali &termini)
{
    TotaliDocumento t;
    SommaProdotti lordo;
    CampiTotali c;
    for (const Row &r : righe) {
        c.per(r);
        const Decimal q = importoCampo(r, c.quantita);
        const Decimal promozione = importoCampo(r, c.przpro);
        lordo.aggiungi(q, !promozione.isZero() ? promozione : importoCampo(r, c.prezzo));
        t.netto += importoLinea(r, c);
        t.quantita += q;
        t.quantitaRicevuta += importoCampo(r, c.quanci);
        t.colli += importoCampo(r, c.colli);
        ++t.righe;
        RigaIva riga = rigaIva(r, c);
        if (termini.soloImporti && riga.importo.isZero())
            continue;
        if (termini.tutteVendite)
            riga.tipo = QStringLiteral("V");
        riga.aliquotaDalCodice = termini.aliquotaDalCodice;
        auto sommata = civagen(t.iva, aliquote, riga);
        if (!sommata && t.avviso.isEmpty())
            t.avviso = sommata.error();
    }
    t.lordo = lordo.totale();
    t.colli = t.colli.rounded(0);
    return t;
}

Status aliquotaAmmessa(const QList<Row> &righe, const TabellaAliquote &aliquote, const QString &codiceIva,
                       const QString &tipo, int escludi)
{
    // Only which codes hold a slot matters here, not the amounts.
    RiepilogoIva riepilogo;
    CampiTotali c;
    for (const Row &r : righe) {
        c.per(r);
        if (escludi != 0 && c.bns >= 0 && r.value(c.bns).toInt() == escludi)
            continue;
        (void)civagen(riepilogo, aliquote, {testoCampo(r, c.iva), Decimal(), testoCampo(r, c.bflag1)});
    }
    auto sommata = civagen(riepilogo, aliquote, {codiceIva, Decimal(), tipo});
    if (!sommata)
        return sommata.failure();
    return {};
}

Status righeAmmesse(const QList<std::pair<QString, QString>> &righe, const TabellaAliquote &aliquote)
{
    RiepilogoIva riepilogo;
    // A code and kind already placed finds its slot again: a line like the
    // one before it is not tried.
    const std::pair<QString, QString> *prima = nullptr;
    for (const auto &coppia : righe) {
        if (prima && *prima == coppia)
            continue;
        prima = &coppia;
        if (auto sommata = civagen(riepilogo, aliquote, {coppia.first, Decimal(), coppia.second}); !sommata)
            return sommata.failure();
    }
    return {};
}

Result<QList<Row>> righeTotali(const Database &db, const Disposizione &d, const ChiaveDocumento &chiave, bool conImporto)
{
    auto tabella = quotaNome(d.righe);
    auto riga = quotaNome(d.riga);
    auto dove = condizioneChiave({d.societaRiga, d.annoRiga, d.numeroRiga});
    if (!tabella || !riga || !dove)
        return fail(QStringLiteral("Nome di tabella non valido"));
    // A supplier's line is priced at its final cost and has no gift kind:
    // its `bflag1` is a status, not a kind.  Its final cost, goods
    // discount and (asked) amount are read too, for the goods' value the
    // header stores.
    const QString campi = d.lato == Lato::Acquisto
                              ? QString(QStringLiteral("quantita, quanci, costof AS prezzo, costof, bflag2, iva, 'V' AS bflag1") +
                                        (conImporto ? QStringLiteral(", totrig") : QString()))
                              : QStringLiteral("quantita, prezzo, przpro, totrig, colli, iva, bflag1");
    return db.query(QStringLiteral("SELECT %1 AS bns, %4 FROM %2 WHERE %3 ORDER BY %1")
                        .arg(*riga, *tabella, *dove, campi),
                    {chiave.societa, chiave.anno, chiave.numero});
}

namespace {

// The VAT table and the document's lines, read together.
struct LettiPerTotali {
    TabellaAliquote aliquote;
    QList<Row> righe;
};

Result<LettiPerTotali> leggiPerTotali(const Database &db, const Disposizione &d, const ChiaveDocumento &chiave)
{
    Transaction tx(db, Transaction::Read);
    if (!tx.ok())
        return tx.failure();
    auto aliquote = TabellaAliquote::carica(db);
    if (!aliquote)
        return aliquote.failure();
    auto righe = righeTotali(db, d, chiave);
    if (!righe)
        return righe.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return LettiPerTotali{*aliquote, *righe};
}

} // namespace

Result<TotaliDocumento> totaliDocumento(const Database &db, const Disposizione &d, const ChiaveDocumento &chiave)
{
    auto letti = leggiPerTotali(db, d, chiave);
    if (!letti)
        return letti.failure();
    return calcolaTotali(letti->righe, letti->aliquote);
}

Result<QuantitaDocumento> quantitaDocumento(const Database &db, const Disposizione &d, const ChiaveDocumento &chiave)
{
    // Only the two quantities are read: summed here, exactly, not by SQL.
    auto tabella = quotaNome(d.righe);
    auto dove = condizioneChiave({d.societaRiga, d.annoRiga, d.numeroRiga});
    if (!tabella || !dove)
        return fail(QStringLiteral("Nome di tabella non valido"));
    const QString ricevuta = d.lato == Lato::Acquisto ? QStringLiteral("quanci") : QStringLiteral("NULL AS quanci");
    auto righe = db.query(QStringLiteral("SELECT quantita, %1 FROM %2 WHERE %3").arg(ricevuta, *tabella, *dove),
                          {chiave.societa, chiave.anno, chiave.numero});
    if (!righe)
        return righe.failure();
    QuantitaDocumento q;
    CampiTotali c;
    for (const Row &r : std::as_const(*righe)) {
        c.per(r);
        q.quantita += importoCampo(r, c.quantita);
        q.quantitaRicevuta += importoCampo(r, c.quanci);
        ++q.righe;
    }
    return q;
}

std::function<Status(const Database &, const ChiaveDocumento &)>
passoTotaliRighe(const Disposizione &d, TotaliDocumento &totali, QList<int> scritte,
                 std::optional<TabellaAliquote> lette, bool conTotali,
                 std::function<Status(const Database &, const ChiaveDocumento &, const QList<Row> &)> poi)
{
    return [d, &totali, scritte, lette, conTotali, poi](const Database &db, const ChiaveDocumento &chiave) -> Status {
        auto aliquote = lette ? Result<TabellaAliquote>(*lette) : TabellaAliquote::carica(db);
        if (!aliquote)
            return aliquote.failure();
        // The kind's step after the checks values the lines by their
        // stored amounts too.
        auto righe = righeTotali(db, d, chiave, bool(poi));
        if (!righe)
            return righe.failure();
        const QString bns = QStringLiteral("bns");
        const qsizetype nuove = std::count(scritte.cbegin(), scritte.cend(), 0);
        QList<const Row *> daControllare;
        for (int n : scritte)
            if (n != 0)
                for (const Row &r : std::as_const(*righe))
                    if (r.integer(bns) == n)
                        daControllare.append(&r);
        for (qsizetype i = std::max<qsizetype>(0, righe->size() - nuove); i < righe->size(); ++i)
            daControllare.append(&righe->at(i));
        // When every line of the document finds its slot in one summary
        // and a slot of each kind is still free, any line added last finds
        // one too: each written line is then admitted beside the others
        // without trying it alone.
        bool tutteAmmesse = true;
        {
            RiepilogoIva riepilogo;
            CampiTotali c;
            // A code and kind already placed finds its slot again: a line
            // like the one before it is not tried.
            std::pair<QString, QString> prima;
            bool provata = false;
            for (const Row &r : std::as_const(*righe)) {
                c.per(r);
                std::pair<QString, QString> coppia{testoCampo(r, c.iva), testoCampo(r, c.bflag1)};
                if (provata && coppia == prima)
                    continue;
                prima = coppia;
                provata = true;
                if (!civagen(riepilogo, *aliquote, {coppia.first, Decimal(), coppia.second})) {
                    tutteAmmesse = false;
                    break;
                }
            }
            // A slot free among the `quanti` the summary of that kind takes.
            const auto liberi = [](const auto &codici, int quanti) {
                return std::any_of(codici.begin() + 1, codici.begin() + 1 + quanti,
                                   [](const auto &codice) { return codice == QStringLiteral("  "); });
            };
            tutteAmmesse = tutteAmmesse && liberi(riepilogo.codici_iva, RiepilogoIva::slot) &&
                           liberi(riepilogo.codici_iva_omaggio, RiepilogoIva::slotOmaggi);
        }
        if (tutteAmmesse)
            daControllare.clear();
        for (const Row *riga : std::as_const(daControllare))
            if (auto ammessa = aliquotaAmmessa(*righe, *aliquote, riga->text(QStringLiteral("iva")),
                                               riga->text(QStringLiteral("bflag1")), int(riga->integer(bns)));
                !ammessa)
                return ammessa;
        if (conTotali)
            totali = calcolaTotali(*righe, *aliquote);
        if (poi)
            return poi(db, chiave, *righe);
        return {};
    };
}

Status controllaNuovaAliquota(const Database &db, const Disposizione &d, const ChiaveDocumento &chiave,
                              const QString &codiceIva, const QString &tipo, int riga)
{
    auto letti = leggiPerTotali(db, d, chiave);
    if (!letti)
        return letti.failure();
    return aliquotaAmmessa(letti->righe, letti->aliquote, codiceIva, tipo, riga);
}

TotaliFattura totaliFattura(const RiepilogoIva &r, const TerminiFattura &t)
{
    // The sums of what each VAT code declares, each already to the cent, so
    // that the summary of the electronic file adds up to these totals.
    TotaliFattura f;
    for (const ImpostaCodice &c : riepilogoArrotondato(r)) {
        f.totimp += c.imponibile;
        f.totiva += c.imposta;
        f.omaggi += c.imponibileOmaggi;
    }
    if (t.aliquotaBolli && !t.bolli.isZero())
        f.imsbol = (Decimal::fromDouble(*t.aliquotaBolli) * t.bolli / Decimal::fromInt(100)).rounded(2);
    f.totiva += f.imsbol;
    f.totale = f.totimp + f.totiva + t.bolli;
    if (!t.spese.isZero()) {
        f.totale += t.spese + t.imspes;
        f.totiva += t.imspes;
    }
    return f;
}

} // namespace vesk::documents

namespace vesk::documents {

using namespace vesk::data;

Result<BolliSocieta> bolliSocieta(const Database &db, int societa, const TabellaAliquote &aliquote)
{
    auto r = db.first(QStringLiteral("SELECT ivabol FROM utenti WHERE codutente = ?"), {societa});
    if (!r)
        return r.failure();
    BolliSocieta b;
    if (r->has_value())
        b.codice = rtrim((**r).text(QStringLiteral("ivabol")));
    if (!b.codice.trimmed().isEmpty())
        if (const auto *a = aliquote.trova(b.codice))
            b.aliquota = a->perce;
    return b;
}

Result<RicalcoloFattura> ricalcolaFattura(const Database &db, const Disposizione &d, const ChiaveDocumento &chiave,
                                          TerminiFattura termini)
{
    auto letti = leggiPerTotali(db, d, chiave);
    if (!letti)
        return letti.failure();
    const TabellaAliquote *aliquote = &letti->aliquote;
    const QList<Row> *righe = &letti->righe;
    auto bolli = bolliSocieta(db, chiave.societa, *aliquote);
    if (!bolli)
        return bolli.failure();
    RicalcoloFattura r;
    r.bolli = *bolli;
    termini.aliquotaBolli = bolli->aliquota;
    r.termini = termini;
    const QString iva = QStringLiteral("iva"), bflag1 = QStringLiteral("bflag1");
    for (const Row &riga : std::as_const(*righe)) {
        const Decimal totale = importoRiga(riga);
        if (totale.isZero())
            continue;
        const QString tipo = riga.isNull(bflag1) ? QStringLiteral("V") : rtrim(riga.text(bflag1)).toUpper();
        if (tipo != QStringLiteral("V") && tipo != QStringLiteral("O"))
            continue;
        const QString codice = rtrim(riga.text(iva));
        if (!aliquote->trova(codice))
            return fail(QStringLiteral("ATTENZIONE !!! Il codice IVA \"%1\" della riga %2 non è in tabella: il documento "
                                       "non è stato salvato")
                            .arg(codice)
                            .arg(riga.integer(QStringLiteral("bns"))));
        if (auto s = civagen(r.riepilogo, *aliquote, {codice, totale, tipo}); !s)
            return s.failure();
    }
    // A document without lines has no totals: its stamp duty and expenses
    // count only with what they go with.
    if (!righe->isEmpty())
        r.totali = totaliFattura(r.riepilogo, termini);
    return r;
}

QList<std::pair<QString, QVariant>> campiTotaliFattura(const RicalcoloFattura &r, bool omaggi)
{
    Values v = campiRiepilogo(r.riepilogo, omaggi);
    v += Values{
        {QStringLiteral("ivabol"), r.bolli.codice},
        {QStringLiteral("imsbol"), r.totali.imsbol},
        {QStringLiteral("totimp"), r.totali.totimp},
        {QStringLiteral("totiva"), r.totali.totiva},
        {QStringLiteral("totale"), r.totali.totale},
    };
    return v;
}

TerminiFattura terminiDa(const Row &testata)
{
    const auto importo = [&testata](const char *campo) {
        const QString nome = QString::fromLatin1(campo);
        return testata.has(nome) ? decimalValue(testata.value(nome)) : Decimal();
    };
    TerminiFattura t;
    t.bolli = importo("bolli");
    t.spese = importo("spese");
    t.imspes = importo("imspes");
    return t;
}

Status scriviTotaliFattura(const Database &db, const Disposizione &d, const ChiaveDocumento &chiave)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto testata = testataInArchivio(db, d, chiave);
    if (!testata)
        return testata.failure();
    auto r = ricalcolaFattura(db, d, chiave, terminiDa(*testata));
    if (!r)
        return r.failure();
    auto dove = Values{{d.societa, chiave.societa}, {d.anno, chiave.anno}, {d.numero, chiave.numero}};
    if (auto u = db.update(d.testata, campiTotaliFattura(*r, d.slotOmaggi), dove); !u)
        return u.failure();
    return tx.commit();
}

Result<RicalcoloFattura> totaliFatturaSalvata(const Database &db, const Disposizione &d, const ChiaveDocumento &chiave,
                                              std::optional<Decimal> bolli)
{
    Transaction tx(db, Transaction::Read);
    if (!tx.ok())
        return tx.failure();
    auto testata = leggiTestata(db, d, chiave);
    if (!testata)
        return testata.failure();
    if (!testata->has_value())
        return RicalcoloFattura{};
    TerminiFattura termini = terminiDa(**testata);
    if (bolli)
        termini.bolli = *bolli;
    auto r = ricalcolaFattura(db, d, chiave, termini);
    if (!r)
        return r.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return *r;
}

Status scriviTotaliSenzaRiepilogo(const Database &db, const Disposizione &d, const ChiaveDocumento &chiave)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto r = ricalcolaFattura(db, d, chiave, TerminiFattura{});
    if (!r)
        return r.failure();
    const Values totali{{QStringLiteral("totimp"), QVariant(r->totali.totimp)},
                        {QStringLiteral("totiva"), QVariant(r->totali.totiva)},
                        {QStringLiteral("totale"), QVariant(r->totali.totale)}};
    if (auto u = db.update(d.testata, totali, Values{{d.societa, chiave.societa}, {d.anno, chiave.anno},
                                                     {d.numero, chiave.numero}});
        !u)
        return u.failure();
    return tx.commit();
}

} // namespace vesk::documents
