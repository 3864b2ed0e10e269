#include "documents/salvataggio_riga.h"

#include "data/database.h"

#include <algorithm>
#include <memory>

namespace vesk::documents {

using namespace vesk::data;

namespace {

// The field `campo` among `campi`, in any case.  Names of another length
// are passed over without comparing a character.
template <typename V> auto trova(V &campi, const QString &campo)
{
    return std::find_if(campi.begin(), campi.end(),
                        [&](const auto &c) { return stessoNome(c.first, campo); });
}

// Sets `campo` to `valore`, in the place of a value given for it.
void imposta(Values &campi, const QString &campo, const QVariant &valore)
{
    if (auto it = trova(campi, campo); it != campi.end()) {
        it->second = valore;
        return;
    }
    campi.append({campo, valore});
}

// The value given for `campo`, trimmed; empty when none is.
QString testo(const Values &campi, const QString &campo)
{
    auto it = trova(campi, campo);
    return it != campi.end() ? it->second.toString().trimmed() : QString();
}

bool dato(const Values &campi, const QString &campo) { return trova(campi, campo) != campi.end(); }

// The value given for `campo` as text, as the table would hold it once
// written; empty when none is.
QString testoDato(const Values &campi, const QString &campo)
{
    auto it = trova(campi, campo);
    return it != campi.end() ? rtrim(it->second.toString()) : QString();
}

// The item of the stored line `numero`, or none when the line is not on file.
Result<std::optional<QString>> articoloSalvato(const Database &db, const Disposizione &d, const ChiaveDocumento &k,
                                               int numero)
{
    auto tabella = quotaNome(d.righe);
    auto dove = condizioneChiave({d.societaRiga, d.annoRiga, d.numeroRiga, d.riga});
    if (!tabella || !dove)
        return fail(QStringLiteral("Nome di tabella non valido"));
    auto r = db.first(QStringLiteral("SELECT articoli FROM %1 WHERE %2").arg(*tabella, *dove),
                      {k.societa, k.anno, k.numero, numero});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<QString>();
    return std::optional<QString>(rtrim((**r).text(QStringLiteral("articoli"))));
}

// The item's card costs, or none when the item has no card.
struct Costi {
    Decimal costo, costoMedio;
};
Result<std::optional<Costi>> costiArticolo(const Database &db, const QString &codart)
{
    auto a = db.first(QStringLiteral("SELECT cofart, cosmp FROM articoli WHERE codart = ?"), {codart});
    if (!a)
        return a.failure();
    if (!a->has_value())
        return std::optional<Costi>();
    return std::optional<Costi>(Costi{(**a).decimal(QStringLiteral("cofart")), (**a).decimal(QStringLiteral("cosmp"))});
}

// The item line completed from its barcode (item, colour, size) or its
// code, with the item's costs and, when the line gives no price, the
// price, discount, description, VAT code and unit of the line-price rule.
Status completaArticolo(const Database &db, const TipoRiga &tipo, const RichiestaRiga &listino, const RigaNuova &riga,
                        Values &campi, Decimal &prezzo, Decimal &sconto, QString &articolo)
{
    const QString ean = riga.ean.trimmed();
    if (tipo.barcodeRichiesto && ean.isEmpty())
        return fail(MsgArticoloInesistente);
    RichiestaRiga r = listino;
    r.codart = riga.codart.trimmed();
    r.ean = ean;
    // A line priced as typed takes nothing of the list: a list no longer
    // on file does not refuse it.
    if (riga.prezzo) {
        r.listino.clear();
        r.cliente = 0;
    }
    auto p = prezzoRiga(db, r);
    if (!p) {
        if (p.failure().causa != Causa::Scomparsa)
            return p.failure();
        if (ean.isEmpty()) {
            if (!tipo.codiceSenzaScheda || r.codart.isEmpty())
                return fail(MsgArticoloInesistente);
            // The code as typed, with nothing of a card or a list.
            articolo = r.codart;
            imposta(campi, QStringLiteral("articoli"), articolo);
            return {};
        }
        auto b = db.first(QStringLiteral("SELECT codare, colare, tagliare FROM codean WHERE eanare = ?"), {ean});
        if (!b)
            return b.failure();
        if (!b->has_value())
            return fail(tipo.barcodeInesistente);
        // A barcode on file whose item has no card: refused, or written
        // with the barcode's item, colour and size and nothing of a card.
        if (tipo.schedaRichiesta)
            return fail(MsgArticoloInesistente);
        pricelists::PrezzoArticolo dalBarcode;
        dalBarcode.codart = rtrim((**b).text(QStringLiteral("codare")));
        dalBarcode.ean = ean;
        dalBarcode.colore = rtrim((**b).text(QStringLiteral("colare")));
        dalBarcode.taglia = rtrim((**b).text(QStringLiteral("tagliare")));
        p = dalBarcode;
    }
    articolo = p->codart;
    auto costi = costiArticolo(db, articolo);
    if (!costi)
        return costi.failure();
    if (!costi->has_value() && tipo.schedaRichiesta)
        return fail(MsgArticoloInesistente);
    imposta(campi, QStringLiteral("articoli"), articolo);
    if (!ean.isEmpty()) {
        imposta(campi, QStringLiteral("eanrig"), ean);
        imposta(campi, QStringLiteral("dsccolore"), p->colore);
        imposta(campi, QStringLiteral("taglia"), p->taglia);
    }
    if (costi->has_value() && (!tipo.costiDalBarcode || !ean.isEmpty())) {
        imposta(campi, QStringLiteral("costof"), (**costi).costo);
        imposta(campi, QStringLiteral("cosmp"), (**costi).costoMedio);
    }
    if (!riga.prezzo) {
        prezzo = p->prezzo;
        for (const auto &[campo, valore] : {std::pair{QStringLiteral("descrizione"), p->descrizione},
                                            std::pair{QStringLiteral("iva"), p->iva},
                                            std::pair{QStringLiteral("unitam"), p->um}})
            if (testo(campi, campo).isEmpty())
                imposta(campi, campo, valore);
    }
    if (!riga.sconto)
        sconto = p->sconto;
    return {};
}

// The step of the save after the lines: a line written whose VAT code
// finds no place in the document's VAT summary refuses the save; then the
// totals, then the kind's step.  `scritte` are the numbers asked for (0:
// a new line, the new ones being then the highest of the document).
PassoDocumento passoRighe(const TipoRiga &tipo, TotaliDocumento &totali, QList<int> scritte,
                          std::optional<TabellaAliquote> aliquote)
{
    if (tipo.termini)
        return [d = tipo.disposizione, termini = *tipo.termini, &totali, aliquote = std::move(aliquote),
                richiesti = tipo.totaliRichiesti, passo = tipo.totali,
                calcolati = tipo.totaliCalcolati](const Database &db, const ChiaveDocumento &chiave) -> Status {
            auto lette = aliquote ? Result<TabellaAliquote>(*aliquote) : TabellaAliquote::carica(db);
            if (!lette)
                return lette.failure();
            auto righe = righeTotali(db, d, chiave);
            if (!righe)
                return righe.failure();
            TotaliDocumento t = calcolaTotali(*righe, *lette, termini);
            if (!t.avviso.isEmpty())
                return fail(t.avviso);
            if (richiesti)
                totali = t;
            if (calcolati)
                return calcolati(db, chiave, t);
            if (passo)
                return passo(db, chiave);
            return {};
        };
    return [righe = passoTotaliRighe(tipo.disposizione, totali, std::move(scritte), std::move(aliquote),
                                     tipo.totaliRichiesti, tipo.totaliDalleRighe),
            passo = tipo.totaliDalleRighe ? PassoDocumento() : tipo.totali](const Database &db,
                                                                             const ChiaveDocumento &chiave) -> Status {
        if (auto s = righe(db, chiave); !s)
            return s;
        if (passo)
            return passo(db, chiave);
        return {};
    };
}

// The step of a new document's save whose caller asks no totals: its
// lines are all in hand, so their VAT codes are checked as written,
// without reading them back.  Lines found under the new number before the
// save (left by a damaged file) make it check what is stored instead.
PassoDocumento passoRigheNuove(const TipoRiga &tipo, TotaliDocumento &totali, QList<int> scritte,
                               std::optional<TabellaAliquote> aliquote, QList<std::pair<QString, QString>> codici)
{
    return [tipo, &totali, scritte = std::move(scritte), aliquote = std::move(aliquote),
            codici = std::move(codici)](const Database &db, const ChiaveDocumento &chiave) -> Status {
        const Disposizione &d = tipo.disposizione;
        auto tabella = quotaNome(d.righe);
        auto dove = condizioneChiave({d.societaRiga, d.annoRiga, d.numeroRiga});
        if (!tabella || !dove)
            return fail(QStringLiteral("Nome di tabella non valido"));
        auto contate = db.first(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE %2").arg(*tabella, *dove),
                                {chiave.societa, chiave.anno, chiave.numero});
        if (!contate)
            return contate.failure();
        if ((**contate).integer(QStringLiteral("n")) != codici.size())
            return passoRighe(tipo, totali, scritte, aliquote)(db, chiave);
        auto lette = aliquote ? Result<TabellaAliquote>(*aliquote) : TabellaAliquote::carica(db);
        if (!lette)
            return lette.failure();
        if (auto s = righeAmmesse(codici, *lette); !s)
            return s;
        if (tipo.totali)
            return tipo.totali(db, chiave);
        return {};
    };
}

} // namespace

Decimal totaleRiga(const TipoRiga &tipo, bool rigaArticolo, Decimal quantita, Decimal prezzo, Decimal sconto)
{
    return totaleRiga(tipo.regola, rigaArticolo, quantita, prezzo, sconto);
}

Status preparaRighe(const Database &db, const TipoRiga &tipo, const RichiestaRiga &listino, SalvataggioDocumento &s,
                    const QList<RigaNuova> &righe, EsitoRighe &esito, std::optional<TabellaAliquote> aliquote)
{
    QList<int> scritte;
    esito.righe.clear();
    for (const RigaNuova &riga : righe) {
        RigaDocumento r;
        r.numero = s.nuovo ? 0 : riga.numero;
        r.origine = riga.origine;
        std::optional<QString> salvato;
        if (r.numero != 0) {
            // A line another desktop removed meanwhile comes back as a new one.
            auto letto = articoloSalvato(db, s.disposizione, s.chiave, r.numero);
            if (!letto)
                return letto.failure();
            salvato = *letto;
            if (!salvato)
                r.numero = 0;
        }
        r.campi = riga.campi;
        Decimal prezzo = riga.prezzo.value_or(Decimal());
        Decimal sconto = riga.sconto.value_or(Decimal());
        // A priced line's VAT code must be on file: the code typed is
        // checked before the item is looked up, the list's after.
        const auto controllaIva = [&]() -> Status {
            if (prezzo.isZero() || !dato(r.campi, QStringLiteral("iva")))
                return {};
            if (!aliquote) {
                auto a = TabellaAliquote::carica(db);
                if (!a)
                    return a.failure();
                aliquote = *a;
            }
            if (!aliquote->trova(testo(r.campi, QStringLiteral("iva"))))
                return fail(MsgIvaInesistente);
            return {};
        };
        if (riga.prezzo)
            if (auto c = controllaIva(); !c)
                return c;
        const bool cercaArticolo =
            riga.articolo && riga.completa &&
            (tipo.barcodeRichiesto || !riga.codart.trimmed().isEmpty() || !riga.ean.trimmed().isEmpty());
        if (tipo.completa && riga.completa) {
            auto articolo = tipo.completa(db, riga, r.campi);
            if (!articolo)
                return articolo.failure();
            if (salvato && !salvato->isEmpty() && salvato->compare(*articolo, Qt::CaseInsensitive) != 0)
                return fail(MsgCodiciDiversi);
        } else if (cercaArticolo) {
            QString articolo;
            if (auto c = completaArticolo(db, tipo, listino, riga, r.campi, prezzo, sconto, articolo); !c)
                return c;
            // A chosen item line keeps its item: another one is a new line,
            // after this one is removed.
            if (salvato && !salvato->isEmpty() && salvato->compare(articolo, Qt::CaseInsensitive) != 0)
                return fail(MsgCodiciDiversi);
        }
        if (!riga.prezzo)
            if (auto c = controllaIva(); !c)
                return c;
        if (!tipo.quantitaZero.isEmpty() && riga.articolo && riga.quantita.isZero())
            return fail(tipo.quantitaZero);
        const Decimal quantitaTotale =
            tipo.totaleDalRicevuto && riga.ricevuta ? *riga.ricevuta : riga.quantita;
        const Decimal totale = totaleRiga(tipo, riga.articolo, quantitaTotale, prezzo, sconto);
        if (!totale.isValid())
            return fail(QStringLiteral("ATTENZIONE !!!! Il totale della riga è fuori dall'intervallo ammesso ..."));
        imposta(r.campi, QStringLiteral("tipmov"), riga.articolo ? RigaArticolo : RigaNota);
        imposta(r.campi, QStringLiteral("quantita"), riga.quantita);
        if (tipo.colliDallaQuantita)
            imposta(r.campi, QStringLiteral("colli"), riga.quantita);
        if (riga.ricevuta)
            imposta(r.campi, QStringLiteral("quanci"), *riga.ricevuta);
        imposta(r.campi, tipo.campoPrezzo, prezzo);
        // The discount goes with the total it reduced, on a note line too.
        if (!tipo.campoSconto.isEmpty())
            imposta(r.campi, tipo.campoSconto, sconto);
        imposta(r.campi, QStringLiteral("totrig"), totale);
        if (r.numero == 0)
            for (const auto &[campo, valore] : riga.soloNuova)
                imposta(r.campi, campo, valore);
        scritte.append(r.numero);
        esito.righe.append({r.numero, r.campi});
        s.righe.append(r);
    }
    // The table read here serves the totals step only when both run in one
    // transaction: read outside one, it might be another by then.
    if (!db.inTransaction())
        aliquote.reset();
    if (s.nuovo && !tipo.totaliRichiesti && !tipo.termini) {
        QList<std::pair<QString, QString>> codici;
        codici.reserve(s.righe.size());
        for (const RigaDocumento &r : std::as_const(s.righe))
            codici.append({testoDato(r.campi, QStringLiteral("iva")), testoDato(r.campi, QStringLiteral("bflag1"))});
        s.totali = passoRigheNuove(tipo, esito.totali, scritte, std::move(aliquote), std::move(codici));
        return {};
    }
    s.totali = passoRighe(tipo, esito.totali, scritte, std::move(aliquote));
    return {};
}

Result<EsitoRighe> salvaRighe(const Database &db, const TipoRiga &tipo, const RichiestaRiga &listino,
                              SalvataggioDocumento s, const QList<RigaNuova> &righe)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto esito = std::make_unique<EsitoRighe>();
    if (auto p = preparaRighe(db, tipo, listino, s, righe, *esito); !p)
        return p.failure();
    auto salvato = salva(db, s);
    if (!salvato)
        return salvato.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    esito->chiave = salvato->chiave;
    esito->avvisi = salvato->avvisi;
    for (qsizetype i = 0; i < esito->righe.size() && i < salvato->righe.size(); ++i)
        esito->righe[i].numero = salvato->righe.at(i);
    return *esito;
}

} // namespace vesk::documents
