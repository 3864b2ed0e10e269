#include "documents/totali_acquisto.h"

#include "data/database.h"
#include "documents/salvataggio.h"

namespace vesk::documents {

using namespace vesk::data;

namespace {

// base x per / 100, exact, rounded once to `decimali` places (0..5),
// halves to even.
Decimal percentualeEsatta(Decimal base, Decimal per, int decimali)
{
    if (!base.isValid() || !per.isValid())
        return Decimal::outOfRange();
    // units x units over Scale x 100 gives units.
    return quozienteEsatto(__int128(base.units()) * per.units(), __int128(Decimal::Scale) * 100, decimali);
}

Decimal importoAcquisto(const Row &r, const QString &campo)
{
    return r.has(campo) && !r.isNull(campo) ? decimalValue(r.value(campo)) : Decimal();
}

QString testoAcquisto(const Row &r, const QString &campo)
{
    return r.has(campo) && !r.isNull(campo) ? rtrim(r.text(campo)) : QString();
}

} // namespace

VarianteAcquisto VarianteAcquisto::daOrdine()
{
    VarianteAcquisto v;
    v.campoQuantita = QStringLiteral("quanci");
    v.saltaSenzaQuantita = true;
    v.trasportoPrimaDegliSconti = false;
    v.decimaliImposta = Decimal::DecimaliImporto;
    v.arrotondamento = false;
    return v;
}

VarianteAcquisto VarianteAcquisto::fattura()
{
    VarianteAcquisto v;
    v.campoQuantita = QStringLiteral("quantita");
    v.saltaSenzaQuantita = false;
    v.trasportoPrimaDegliSconti = true;
    v.decimaliImposta = 2;
    v.arrotondamento = true;
    return v;
}

std::optional<RigaIvaAcquisto> TotaliAcquisto::rigaTabella(int n) const
{
    if (n < 1 || n > RiepilogoIva::slot || riepilogo.imponibile_iva[n].isZero())
        return std::nullopt;
    return RigaIvaAcquisto{rtrim(riepilogo.codici_iva[n].value()), riepilogo.imponibile_iva[n],
                           riepilogo.imposta_iva[n]};
}

int aliquotaCodice(const QString &codice)
{
    int aliquota = 0;
    qsizetype i = 0;
    while (i < codice.size() && codice.at(i) == QLatin1Char(' '))
        ++i;
    for (; i < codice.size() && codice.at(i) >= QLatin1Char('0') && codice.at(i) <= QLatin1Char('9'); ++i)
        aliquota = aliquota * 10 + (codice.at(i).unicode() - '0');
    return aliquota;
}

Result<TotaliAcquisto> calcolaTotaliAcquisto(const QList<Row> &righe, const VarianteAcquisto &v,
                                             const TerminiAcquisto &termini)
{
    TotaliAcquisto t;
    t.termini = termini;
    t.arrotondamento = v.arrotondamento;
    t.righe = int(righe.size());
    // A document without lines has nothing to sum: its transport costs and
    // rounding count only with what they go with.
    if (righe.isEmpty())
        return t;
    RiepilogoIva &r = t.riepilogo;
    const QString totrig = QStringLiteral("totrig"), iva = QStringLiteral("iva"), bflag2 = QStringLiteral("bflag2"),
                  bns = QStringLiteral("bns");
    for (const Row &riga : righe) {
        const Decimal quantita = importoAcquisto(riga, v.campoQuantita);
        if (v.saltaSenzaQuantita && quantita.isZero())
            continue;
        t.quantita += quantita;
        const Decimal importo = importoAcquisto(riga, totrig).rounded(Decimal::DecimaliImporto);
        if (importo.isZero())
            continue;
        // A blank code would sit in an empty slot that a later code could
        // claim with this amount in it: refused, naming the line.
        const QString codice = testoAcquisto(riga, iva);
        if (codice.trimmed().isEmpty())
            return fail(MsgAliquotaErrata + QStringLiteral(" alla riga %1").arg(riga.integer(bns)));
        FixedText<2> c;
        c = codice;
        const int i = slotCodice(r.codici_iva, c);
        if (i == 0)
            return fail(MsgTroppeAliquote);
        // A goods-discount line only takes its code's slot; a gift line's
        // amount is kept apart, untaxed.
        const QString tipo = testoAcquisto(riga, bflag2);
        if (tipo == QStringLiteral("OM"))
            t.omaggi[i] += importo;
        else if (tipo != QStringLiteral("SM"))
            r.imponibile_iva[i] += importo;
    }
    for (int i = 1; i <= RiepilogoIva::slot; ++i)
        t.merce += r.imponibile_iva[i];

    // The slot of the transport costs, taken when they are first added;
    // without costs a full summary or a company without a transport code
    // loses nothing.
    const auto slotTrasporto = [&]() -> Result<int> {
        if (termini.ivaTrasporto.trimmed().isEmpty()) {
            if (termini.spese.isZero())
                return 0;
            return fail(MsgAliquotaErrata + QStringLiteral(" per le spese di trasporto"));
        }
        FixedText<2> c;
        c = termini.ivaTrasporto;
        const int i = slotCodice(r.codici_iva, c);
        if (i == 0 && !termini.spese.isZero())
            return fail(MsgTroppeAliquote);
        return i;
    };
    if (v.trasportoPrimaDegliSconti) {
        auto i = slotTrasporto();
        if (!i)
            return i.failure();
        if (*i)
            r.imponibile_iva[*i] += termini.spese;
    }
    const Decimal base = t.merce + termini.spese;

    // The discounts in cascade on every slot, each taking off an amount
    // to four decimals; then the slot's tax, once.
    for (int i = 1; i <= RiepilogoIva::slot; ++i) {
        Decimal &imponibile = r.imponibile_iva[i];
        if (!termini.sconto1.isZero())
            imponibile -= percentualeEsatta(imponibile, termini.sconto1, Decimal::DecimaliImporto);
        if (!termini.sconto2.isZero())
            imponibile -= percentualeEsatta(imponibile, termini.sconto2, Decimal::DecimaliImporto);
        const int aliquota = aliquotaCodice(r.codici_iva[i].value());
        r.imposta_iva[i] = aliquota < 50 ? percentualeEsatta(imponibile, Decimal::fromInt(aliquota), v.decimaliImposta)
                                         : Decimal();
    }
    if (!v.trasportoPrimaDegliSconti) {
        auto i = slotTrasporto();
        if (!i)
            return i.failure();
        if (*i) {
            r.imponibile_iva[*i] += termini.spese;
            const int aliquota = aliquotaCodice(r.codici_iva[*i].value());
            if (aliquota < 50)
                r.imposta_iva[*i] += percentualeEsatta(termini.spese, Decimal::fromInt(aliquota), v.decimaliImposta);
        }
    }

    Decimal imponibili, imposte, omaggi;
    for (int i = 1; i <= RiepilogoIva::slot; ++i) {
        imponibili += r.imponibile_iva[i];
        imposte += r.imposta_iva[i];
        omaggi += t.omaggi[i];
    }
    t.sconto = (base - imponibili).rounded(2) + omaggi.rounded(2);
    t.totimp = imponibili.rounded(2);
    t.totiva = imposte.rounded(2);
    t.totale = t.totimp + t.totiva;
    if (v.arrotondamento)
        t.totale += termini.arrotondamento;
    return t;
}

Result<QList<Row>> righeAcquisto(const Database &db, const Disposizione &d, const ChiaveDocumento &chiave,
                                 const VarianteAcquisto &v)
{
    auto tabella = quotaNome(d.righe);
    auto riga = quotaNome(d.riga);
    auto quantita = quotaNome(v.campoQuantita);
    auto dove = condizioneChiave({d.societaRiga, d.annoRiga, d.numeroRiga});
    if (!tabella || !riga || !quantita || !dove)
        return fail(QStringLiteral("Nome di tabella non valido"));
    return db.query(QStringLiteral("SELECT %1 AS bns, totrig, iva, bflag2, %2 FROM %3 WHERE %4 ORDER BY %1")
                        .arg(*riga, *quantita, *tabella, *dove),
                    {chiave.societa, chiave.anno, chiave.numero});
}

Result<TotaliAcquisto> totaliAcquisto(const Database &db, const Disposizione &d, const ChiaveDocumento &chiave,
                                      const VarianteAcquisto &v, const TerminiAcquisto &t)
{
    auto righe = righeAcquisto(db, d, chiave, v);
    if (!righe)
        return righe.failure();
    return calcolaTotaliAcquisto(*righe, v, t);
}

Values campiTotaliAcquisto(const TotaliAcquisto &t)
{
    Values v = campiRiepilogo(t.riepilogo, false);
    v += Values{
        {QStringLiteral("totimp"), t.totimp},
        {QStringLiteral("totiva"), t.totiva},
        {QStringLiteral("totale"), t.totale},
        {QStringLiteral("sconto1"), t.termini.sconto1},
        {QStringLiteral("sconto2"), t.termini.sconto2},
        {QStringLiteral("spese"), t.termini.spese},
    };
    if (t.arrotondamento)
        v.append({QStringLiteral("arro"), t.termini.arrotondamento});
    return v;
}

Result<QString> ivaTrasportoSocieta(const Database &db, int societa)
{
    auto r = db.first(QStringLiteral("SELECT ivatra FROM utenti WHERE codutente = ?"), {societa});
    if (!r)
        return r.failure();
    if (!r->has_value() || (**r).isNull(QStringLiteral("ivatra")))
        return QString();
    return rtrim((**r).text(QStringLiteral("ivatra")));
}

TerminiAcquisto terminiAcquisto(const Row &testata, const QString &ivaTrasporto)
{
    TerminiAcquisto t;
    t.sconto1 = importoAcquisto(testata, QStringLiteral("sconto1"));
    t.sconto2 = importoAcquisto(testata, QStringLiteral("sconto2"));
    t.spese = importoAcquisto(testata, QStringLiteral("spese"));
    t.arrotondamento = importoAcquisto(testata, QStringLiteral("arro"));
    t.ivaTrasporto = ivaTrasporto;
    return t;
}

Status scriviTotaliAcquisto(const Database &db, const Disposizione &d, const ChiaveDocumento &chiave,
                            const VarianteAcquisto &v)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto testata = testataInArchivio(db, d, chiave);
    if (!testata)
        return testata.failure();
    auto iva = ivaTrasportoSocieta(db, chiave.societa);
    if (!iva)
        return iva.failure();
    auto totali = totaliAcquisto(db, d, chiave, v, terminiAcquisto(*testata, *iva));
    if (!totali)
        return totali.failure();
    // The header's own terms stay as it holds them: only what is computed
    // is written.
    Values campi = campiRiepilogo(totali->riepilogo, false);
    campi += Values{{QStringLiteral("totimp"), totali->totimp},
                    {QStringLiteral("totiva"), totali->totiva},
                    {QStringLiteral("totale"), totali->totale}};
    if (auto u = db.update(d.testata, campi, {{d.societa, chiave.societa}, {d.anno, chiave.anno}, {d.numero, chiave.numero}});
        !u)
        return u.failure();
    return tx.commit();
}

PassoDocumento passoTotaliAcquisto(const Disposizione &d, const VarianteAcquisto &v)
{
    return [d, v](const Database &db, const ChiaveDocumento &k) { return scriviTotaliAcquisto(db, d, k, v); };
}

} // namespace vesk::documents
