#include "items/costo.h"

#include "core/formato.h"
#include "data/decimal.h"
#include "items/regole_scheda_articolo.h"

#include <cmath>

namespace vesk::items {

namespace {

// A part of the goods discount: blanks skipped, then a sign, digits and
// one decimal point, as far as they go; 0 when no number starts there.
qint64 parteSconto(const QString &testo)
{
    QString numero;
    bool punto = false;
    for (QChar c : testo) {
        if (c == QLatin1Char(' '))
            continue;
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && numero.isEmpty())
            numero += c;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            numero += c;
        else if (c == QLatin1Char('.') && !punto) {
            punto = true;
            numero += c;
        } else
            break;
    }
    bool ok = false;
    const double v = numero.toDouble(&ok);
    return ok && std::isfinite(v) ? qint64(arrotonda(qBound(-1e15, v, 1e15), 0)) : 0;
}

QString messaggioNumero(const QString &etichetta, const QString &testo)
{
    return QStringLiteral("ATTENZIONE !!!. %1: \"%2\" non è un numero valido.").arg(etichetta, testo);
}

const QString CostoFuoriMisura = QStringLiteral("ATTENZIONE !!!. Il costo è troppo grande.");

// Amounts in whole units of 10^-12.
constexpr __int128 UnitaCosto = 1'000'000'000'000;
constexpr __int128 Cento = 100 * UnitaCosto;
// From units of 10^-12 to units of 10^-5.
constexpr __int128 Passo5 = 10'000'000;
// Below the largest value __int128 holds.
constexpr __int128 Tetto = __int128(1) << 125;

// `n` / `d` rounded to the nearest whole number, an exact half to even.
__int128 dividiPari(__int128 n, __int128 d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    __int128 q = n / d;
    __int128 r = n % d;
    if (r < 0) {
        r = -r;
        const __int128 doppio = 2 * r;
        if (doppio > d || (doppio == d && q % 2 != 0))
            --q;
        return q;
    }
    const __int128 doppio = 2 * r;
    if (doppio > d || (doppio == d && q % 2 != 0))
        ++q;
    return q;
}

// A number as the decimal it was typed as (nine decimals at most), in
// units of 10^-12; none past what the units hold.
std::optional<__int128> esatto(double v)
{
    const auto nove = roundScaled(v, 9);
    if (!nove)
        return std::nullopt;
    return __int128(*nove) * 1'000;
}

const QString ScontoNegativo =
    QStringLiteral("ATTENZIONE !!!. Sconto M.: i pezzi pagati e quelli in omaggio non possono essere negativi.");

} // namespace

std::optional<ScontoMerce> leggiScontoMerce(const QString &testo)
{
    const QString cinque = testo.left(5);
    const qsizetype piu = cinque.indexOf(QLatin1Char('+'));
    if (piu < 0)
        return std::nullopt;
    return ScontoMerce{parteSconto(cinque.left(piu)), parteSconto(cinque.mid(piu + 1))};
}

CostoAcquisto costoDiRigaFornitore(const std::function<QVariant(const QString &)> &campo)
{
    CostoAcquisto c;
    c.base = campo(QStringLiteral("cobart")).toDouble();
    c.sconto1 = campo(QStringLiteral("sc1art")).toDouble();
    c.sconto2 = campo(QStringLiteral("sc2art")).toDouble();
    c.sconto3 = campo(QStringLiteral("sc3art")).toDouble();
    c.scontoMerce = campo(QStringLiteral("scomag")).toString();
    c.conai = campo(QStringLiteral("conan")).toDouble();
    return c;
}

Result<double> costoFinito(const CostoAcquisto &costo)
{
    // The amounts are taken as the decimals they were typed as and worked
    // out in whole units of 10^-12, each step rounded there half to even,
    // so that the final cost is rounded once, on its fifth decimal, from
    // the exact figure: a cost ending in an exact half goes to the even
    // neighbour, as the computation says, never the way a binary fraction
    // happens to fall.
    const auto base = esatto(costo.base);
    const auto l = esatto(costo.conai);
    if (!base || !l)
        return fail(CostoFuoriMisura);
    __int128 c = *base;
    for (double sconto : {costo.sconto1, costo.sconto2, costo.sconto3}) {
        const auto d = esatto(sconto);
        if (!d)
            return fail(CostoFuoriMisura);
        // c := c - d * c / 100, that is c * (100 - d) / 100.
        const __int128 fattore = Cento - *d;
        const __int128 modulo = c < 0 ? -c : c;
        if (modulo != 0 && (fattore > Tetto / modulo || fattore < -Tetto / modulo))
            return fail(CostoFuoriMisura);
        c = dividiPari(c * fattore, Cento);
    }
    if (const auto sm = leggiScontoMerce(costo.scontoMerce)) {
        if (sm->pagati < 0 || sm->omaggio < 0)
            return fail(ScontoNegativo);
        if (sm->pagati != 0) {
            // Rounded to 5 decimals straight from the exact quotient.
            const __int128 cinque = dividiPari(c * sm->pagati, __int128(sm->pagati + sm->omaggio) * Passo5);
            c = cinque * Passo5;
        }
    }
    const __int128 finito = dividiPari(*l + c, Passo5);
    return double(qint64(finito)) / 100000.0;
}

CalcoloCosto calcola(const CaselleCosto &caselle, CostoMedio medio)
{
    CalcoloCosto esito;
    esito.caselle = caselle;
    CaselleCosto &t = esito.caselle;
    for (QString *box : {&t.medio, &t.base, &t.sconto1, &t.sconto2, &t.sconto3, &t.conai})
        if (box->trimmed().isEmpty())
            *box = QStringLiteral("0");

    struct Lettura {
        QString *testo;
        CasellaCosto casella;
        const char16_t *etichetta;
        double valore = 0;
    };
    Lettura letture[] = {
        {&t.base, CasellaCosto::Base, u"Costo Base"},       {&t.sconto1, CasellaCosto::Sconto1, u"1° Sconto"},
        {&t.sconto2, CasellaCosto::Sconto2, u"2° Sconto"},  {&t.sconto3, CasellaCosto::Sconto3, u"3° Sconto"},
        {&t.conai, CasellaCosto::Conai, u"Conai"},          {&t.medio, CasellaCosto::Medio, u"Costo M.P."},
    };
    for (Lettura &l : letture) {
        const auto v = leggiNumero(*l.testo);
        if (!v) {
            CalcoloCosto rifiuto;
            rifiuto.caselle = caselle;
            rifiuto.errore = messaggioNumero(QString::fromUtf16(l.etichetta), l.testo->trimmed());
            rifiuto.casella = l.casella;
            return rifiuto;
        }
        l.valore = *v;
        // A cost, the levy and the average cost are never negative; a
        // discount above 100 would turn the cost negative.
        const bool sconto = l.casella == CasellaCosto::Sconto1 || l.casella == CasellaCosto::Sconto2 ||
                            l.casella == CasellaCosto::Sconto3;
        QString fuori;
        if (sconto && *v > 100)
            fuori = scontoOltreCento(QString::fromUtf16(l.etichetta));
        else if (!sconto && *v < 0)
            fuori = campoNegativo(QString::fromUtf16(l.etichetta));
        if (!fuori.isEmpty()) {
            CalcoloCosto rifiuto;
            rifiuto.caselle = caselle;
            rifiuto.errore = fuori;
            rifiuto.casella = l.casella;
            return rifiuto;
        }
    }
    const CostoAcquisto costo{letture[0].valore, letture[1].valore, letture[2].valore, letture[3].valore,
                              t.scontoMerce, letture[4].valore};
    const auto finito = costoFinito(costo);
    if (!finito) {
        CalcoloCosto rifiuto;
        rifiuto.caselle = caselle;
        rifiuto.errore = finito.error();
        rifiuto.casella = CasellaCosto::ScontoMerce;
        return rifiuto;
    }
    esito.finito = *finito;
    const double medioTenuto = letture[5].valore;
    t.finito = formatta(*finito, MascheraCosto);
    t.base = formatta(costo.base, MascheraCosto);
    t.medio = formatta(medio == CostoMedio::SegueFinito || medioTenuto == 0 ? *finito : medioTenuto, MascheraCosto);
    t.conai = formatta(costo.conai, MascheraConai);
    return esito;
}

} // namespace vesk::items
