#include "documents/dichiarazione.h"

#include "data/database.h"

#include <QHash>
#include <mutex>

namespace vesk::documents {

using namespace vesk::data;

namespace {

struct Registro {
    std::mutex guardia;
    QHash<QString, DichiarazioneDocumento> tipi;
};

Registro &registro()
{
    static Registro r;
    return r;
}

} // namespace

void dichiaraDocumento(const DichiarazioneDocumento &d)
{
    Registro &r = registro();
    {
        const std::lock_guard<std::mutex> blocco(r.guardia);
        r.tipi.insert(d.nome, d);
    }
    if (!d.stati.isEmpty())
        dichiaraStati({d.tabellaStati.isEmpty() ? d.disposizione.testata : d.tabellaStati, d.stati});
    if (!d.statiRighe.isEmpty())
        dichiaraStati({d.disposizione.righe, d.statiRighe});
}

std::optional<DichiarazioneDocumento> dichiarazione(const QString &nome)
{
    Registro &r = registro();
    const std::lock_guard<std::mutex> blocco(r.guardia);
    auto it = r.tipi.constFind(nome);
    if (it == r.tipi.cend())
        return std::nullopt;
    return *it;
}

std::optional<DichiarazioneDocumento> dichiarazioneDellaTestata(const QString &testata)
{
    Registro &r = registro();
    const std::lock_guard<std::mutex> blocco(r.guardia);
    for (const DichiarazioneDocumento &d : std::as_const(r.tipi))
        if (d.disposizione.testata.compare(testata, Qt::CaseInsensitive) == 0)
            return d;
    return std::nullopt;
}

PassoDocumento passoTotali(const DichiarazioneDocumento &d, TotaliDocumento *totali, QList<int> scritte)
{
    if (d.totali == FamigliaTotali::Nessuna)
        return {};
    if (d.totali == FamigliaTotali::Fattura) {
        const Disposizione disposizione = d.disposizione;
        return [disposizione](const Database &db, const ChiaveDocumento &k) {
            return scriviTotaliFattura(db, disposizione, k);
        };
    }
    if (d.totali == FamigliaTotali::Acquisto)
        return passoTotaliAcquisto(d.disposizione);
    if (d.totali == FamigliaTotali::SoloTotali) {
        const Disposizione disposizione = d.disposizione;
        return [disposizione](const Database &db, const ChiaveDocumento &k) {
            return scriviTotaliSenzaRiepilogo(db, disposizione, k);
        };
    }
    if (d.totali == FamigliaTotali::Inventario) {
        const Disposizione disposizione = d.disposizione;
        return [disposizione, totali](const Database &db, const ChiaveDocumento &k) -> Status {
            auto t = scriviTotaliInventario(db, disposizione, k);
            if (!t)
                return t.failure();
            if (totali)
                *totali = t->righe;
            return {};
        };
    }
    if (d.totali == FamigliaTotali::Merce) {
        const Disposizione disposizione = d.disposizione;
        PassoDocumento righe =
            totali ? passoTotaliRighe(d.disposizione, *totali, std::move(scritte)) : PassoDocumento();
        return [disposizione, righe](const Database &db, const ChiaveDocumento &k) -> Status {
            if (righe)
                if (Status s = righe(db, k); !s)
                    return s;
            return scriviTotaliMerce(db, disposizione, k);
        };
    }
    if (!totali)
        return {};
    return passoTotaliRighe(d.disposizione, *totali, std::move(scritte));
}

void applica(const DichiarazioneDocumento &d, SalvataggioDocumento &s, TotaliDocumento *totali, QList<int> scritte)
{
    s.disposizione = d.disposizione;
    if (d.dichiarazioneTestata)
        s.dichiarazioneTestata = d.dichiarazioneTestata;
    if (d.dichiarazioneRighe)
        s.dichiarazioneRighe = d.dichiarazioneRighe;
    if (d.magazzino)
        s.magazzino = d.magazzino;
    numera(s, d.numerazione);
    s.totali = passoTotali(d, totali, std::move(scritte));
}

TipoRiga tipoRiga(const DichiarazioneDocumento &d)
{
    TipoRiga t;
    t.disposizione = d.disposizione;
    t.regola = d.regolaRiga;
    t.campoPrezzo = d.campoPrezzo;
    t.campoSconto = d.campoSconto;
    t.totaleDalRicevuto = d.totaleDalRicevuto;
    t.completa = d.completaRiga;
    t.totaliRichiesti = d.totali != FamigliaTotali::Nessuna;
    // The line save sums the lines itself: the kind adds only what its
    // header stores.
    if (d.totali != FamigliaTotali::Righe && d.totali != FamigliaTotali::Nessuna)
        t.totali = passoTotali(d);
    if (d.totali == FamigliaTotali::Merce)
        t.totaliDalleRighe = [disposizione = d.disposizione](const Database &db, const ChiaveDocumento &k,
                                                             const QList<Row> &righe) {
            return scriviTotaliMerce(db, disposizione, k, righe);
        };
    return t;
}

std::optional<TipoRiga> tipoRiga(const QString &nome)
{
    auto d = dichiarazione(nome);
    if (!d)
        return std::nullopt;
    return tipoRiga(*d);
}

QString rifiutoModifica(const DichiarazioneDocumento &d, const Row &testata)
{
    const Stato stato = statoDi(d.tabellaStati.isEmpty() ? d.disposizione.testata : d.tabellaStati, testata);
    if (!consentita(stato, Azione::Modifica)) {
        if (d.testoStato)
            if (QString proprio = d.testoStato(stato); !proprio.isEmpty())
                return proprio;
        return rifiuto(stato, Azione::Modifica).text;
    }
    return d.rifiuto ? d.rifiuto(testata) : QString();
}

Result<Row> testataDi(const Database &db, const DichiarazioneDocumento &d, const ChiaveDocumento &k)
{
    auto letta = leggiTestata(db, d.disposizione, k);
    if (!letta)
        return letta.failure();
    if (!letta->has_value()) {
        const QString testo = d.scomparso ? d.scomparso(k)
                                          : QStringLiteral("ATTENZIONE !!! Il documento %1/%2 non è più in archivio.")
                                                .arg(k.numero)
                                                .arg(k.anno);
        return fail(testo, Causa::Scomparsa);
    }
    return **letta;
}

namespace {

QString campoTesto(const Row &r, const QString &campo)
{
    return !r.has(campo) || r.isNull(campo) ? QString() : r.text(campo);
}

Decimal campoImporto(const Row &r, const QString &campo)
{
    return !r.has(campo) || r.isNull(campo) ? Decimal() : decimalValue(r.value(campo));
}

} // namespace

Result<TotaliAcquisto> valoreMerce(const QList<Row> &righe, bool consegnato)
{
    const QString bns = QStringLiteral("bns"), totrig = QStringLiteral("totrig"), iva = QStringLiteral("iva"),
                  bflag2 = QStringLiteral("bflag2");
    const QString quantita = consegnato ? QStringLiteral("quanci") : QStringLiteral("quantita");
    // What was ordered is the lines' stored amounts: the lines are summed
    // as they are.
    if (!consegnato) {
        VarianteAcquisto v;
        v.campoQuantita = quantita;
        v.saltaSenzaQuantita = false;
        return calcolaTotaliAcquisto(righe, v, {});
    }
    // What was delivered: the lines as the totals read them, the amount of
    // each being its final cost times the delivered quantity.
    static const auto nomi =
        std::make_shared<const QStringList>(QStringList{bns, totrig, iva, bflag2, QStringLiteral("q")});
    QList<Row> valutate;
    valutate.reserve(righe.size());
    for (const Row &r : righe) {
        const Decimal q = campoImporto(r, quantita);
        const Decimal importo = consegnato ? moltiplica(campoImporto(r, QStringLiteral("costof")), q, 2)
                                           : campoImporto(r, totrig);
        valutate.append(Row(nomi, {r.value(bns), QVariant::fromValue(importo), campoTesto(r, iva),
                                   campoTesto(r, bflag2), QVariant::fromValue(q)}));
    }
    VarianteAcquisto v;
    v.campoQuantita = QStringLiteral("q");
    v.saltaSenzaQuantita = consegnato;
    return calcolaTotaliAcquisto(valutate, v, {});
}

Status scriviTotaliMerce(const Database &db, const Disposizione &d, const ChiaveDocumento &k)
{
    auto righe = quotaNome(d.righe);
    auto numero = quotaNome(d.riga);
    auto dove = condizioneChiave({d.societaRiga, d.annoRiga, d.numeroRiga});
    if (!righe || !numero || !dove)
        return fail(QStringLiteral("Nome di tabella non valido"));
    auto lette = db.query(QStringLiteral("SELECT %1 AS bns, totrig, iva, bflag2, quantita, quanci, costof FROM %2 "
                                         "WHERE %3 ORDER BY %1")
                              .arg(*numero, *righe, *dove),
                          {k.societa, k.anno, k.numero});
    if (!lette)
        return lette.failure();
    return scriviTotaliMerce(db, d, k, *lette);
}

Status scriviTotaliMerce(const Database &db, const Disposizione &d, const ChiaveDocumento &k, const QList<Row> &righe)
{
    auto testata = leggiTestata(db, d, k);
    if (!testata)
        return testata.failure();
    if (!testata->has_value())
        return {};
    const bool consegnato = statoDelCampo(d.testata, **testata, d.stato) != Stato::Aperto;
    const auto valore = valoreMerce(righe, consegnato);
    const auto campo = [&valore](Decimal TotaliAcquisto::*c) {
        return valore ? QVariant::fromValue((*valore).*c) : QVariant();
    };
    auto u = db.update(d.testata,
                       {{QStringLiteral("totimp"), campo(&TotaliAcquisto::totimp)},
                        {QStringLiteral("totiva"), campo(&TotaliAcquisto::totiva)},
                        {QStringLiteral("totale"), campo(&TotaliAcquisto::totale)}},
                       {{d.societa, k.societa}, {d.anno, k.anno}, {d.numero, k.numero}});
    if (!u)
        return u.failure();
    return {};
}

} // namespace vesk::documents
