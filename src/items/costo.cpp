#include "items/costo.h"

#include "core/formato.h"
#include "data/decimal.h"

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
    double c = costo.base;
    for (double sconto : {costo.sconto1, costo.sconto2, costo.sconto3})
        c = c - sconto * c / 100;
    if (const auto sm = leggiScontoMerce(costo.scontoMerce)) {
        if (sm->pagati < 0 || sm->omaggio < 0)
            return fail(ScontoNegativo);
        if (sm->pagati != 0)
            c = arrotonda(double(sm->pagati) * c / double(sm->pagati + sm->omaggio), 5);
    }
    return arrotonda(costo.conai + c, 5);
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
