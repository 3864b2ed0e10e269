#include "items/costo.h"

#include "core/formato.h"
#include "data/database.h"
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
    const double v = numero.toDouble(&ok);   // double: a count of pieces, made whole at once
    return ok && std::isfinite(v) ? qint64(arrotonda(qBound(-1e15, v, 1e15), 0)) : 0;
}

QString messaggioNumero(const QString &etichetta, const QString &testo)
{
    return QStringLiteral("ATTENZIONE !!!. %1: \"%2\" non è un numero valido.").arg(etichetta, testo);
}

const QString CostoFuoriMisura = QStringLiteral("ATTENZIONE !!!. Il costo è troppo grande.");

// 100 per cent in units of 10^-5.
constexpr __int128 Cento = 100 * Decimal::Scale;

// `n` / `d` (d > 0) rounded to the nearest whole number, an exact half to
// even.
__int128 dividiPari(__int128 n, __int128 d)
{
    const bool negativo = n < 0;
    if (negativo)
        n = -n;
    __int128 q = n / d;
    const __int128 r = n % d;
    if (2 * r > d || (2 * r == d && q % 2 != 0))
        ++q;
    return negativo ? -q : q;
}

// a x b, none when it does not fit.
std::optional<__int128> per(__int128 a, __int128 b)
{
    __int128 p = 0;
    if (__builtin_mul_overflow(a, b, &p))
        return std::nullopt;
    return p;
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
    // A stored number, or a grid cell's text as typed; what is neither
    // counts as 0.
    const auto numero = [&campo](const char16_t *nome) {
        const QVariant v = campo(QString::fromUtf16(nome));
        if (v.typeId() == QMetaType::QString)
            return leggiImporto(v.toString()).value_or(Decimal());
        return data::decimalValue(v);
    };
    CostoAcquisto c;
    c.base = numero(u"cobart");
    c.sconto1 = numero(u"sc1art");
    c.sconto2 = numero(u"sc2art");
    c.sconto3 = numero(u"sc3art");
    c.scontoMerce = campo(QStringLiteral("scomag")).toString();
    c.conai = numero(u"conan");
    return c;
}

Result<Decimal> costoFinito(const CostoAcquisto &costo)
{
    for (const Decimal &d : {costo.base, costo.sconto1, costo.sconto2, costo.sconto3, costo.conai})
        if (!d.isValid())
            return fail(CostoFuoriMisura);
    // Every amount is a whole count of 10^-5.  The cost after the three
    // discounts is base x (100 - d1) x (100 - d2) x (100 - d3) / 100^3,
    // kept as that exact fraction: numeratore / denominatore is the cost
    // in units of 10^-5.  It is rounded once, on its fifth decimal, so a
    // cost ending in an exact half goes to the even neighbour.
    __int128 numeratore = costo.base.units();
    __int128 denominatore = 1;
    for (const Decimal &sconto : {costo.sconto1, costo.sconto2, costo.sconto3}) {
        const auto n = per(numeratore, Cento - sconto.units());
        const auto d = per(denominatore, Cento);
        if (!n || !d)
            return fail(CostoFuoriMisura);
        numeratore = *n;
        denominatore = *d;
    }
    if (const auto sm = leggiScontoMerce(costo.scontoMerce)) {
        if (sm->pagati < 0 || sm->omaggio < 0)
            return fail(ScontoNegativo);
        // n paid of n + m: the cost times n / (n + m).
        if (sm->pagati != 0) {
            const auto n = per(numeratore, sm->pagati);
            const auto d = per(denominatore, __int128(sm->pagati) + sm->omaggio);
            if (!n || !d)
                return fail(CostoFuoriMisura);
            numeratore = *n;
            denominatore = *d;
        }
    }
    // The levy, a whole count of 10^-5, is added after the rounding: the
    // same as adding it before, and never discounted.
    const __int128 finito = dividiPari(numeratore, denominatore) + costo.conai.units();
    if (finito > Decimal::MaxUnits || finito < -Decimal::MaxUnits)
        return fail(CostoFuoriMisura);
    return Decimal::fromUnits(qint64(finito));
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
        Decimal valore;
    };
    Lettura letture[] = {
        {&t.base, CasellaCosto::Base, u"Costo Base", {}},      {&t.sconto1, CasellaCosto::Sconto1, u"1° Sconto", {}},
        {&t.sconto2, CasellaCosto::Sconto2, u"2° Sconto", {}}, {&t.sconto3, CasellaCosto::Sconto3, u"3° Sconto", {}},
        {&t.conai, CasellaCosto::Conai, u"Conai", {}},         {&t.medio, CasellaCosto::Medio, u"Costo M.P.", {}},
    };
    for (Lettura &l : letture) {
        const auto v = leggiImporto(*l.testo);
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
        if (sconto && *v > Decimal::fromInt(100))
            fuori = scontoOltreCento(QString::fromUtf16(l.etichetta));
        else if (!sconto && *v < Decimal())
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
        rifiuto.casella = finito.error() == CostoFuoriMisura ? CasellaCosto::Base : CasellaCosto::ScontoMerce;
        return rifiuto;
    }
    esito.finito = *finito;
    const Decimal medioTenuto = letture[5].valore;
    t.finito = formatta(*finito, MascheraCosto);
    t.base = formatta(costo.base, MascheraCosto);
    t.medio = formatta(medio == CostoMedio::SegueFinito || medioTenuto.isZero() ? *finito : medioTenuto, MascheraCosto);
    t.conai = formatta(costo.conai, MascheraConai);
    return esito;
}

} // namespace vesk::items
