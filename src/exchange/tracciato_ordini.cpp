#include "exchange/tracciato_ordini.h"

#include "core/cp1252.h"
#include "core/ftp.h"
#include "exchange/cifre.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

namespace vesk::exchange {

namespace {

QString errore(int riga, const QString &testo)
{
    return QStringLiteral("Riga %1: %2").arg(riga).arg(testo);
}

// A whole value of a field that holds at most `massimo` (and no less
// than `minimo`), rounded as the old import rounded it.
std::optional<qint64> intero(double v, qint64 minimo, qint64 massimo)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v);
    if (r < double(minimo) || r > double(massimo))
        return std::nullopt;
    return qint64(r);
}

// The text of a field cut to `larghezza`, trailing blanks dropped.
QString testo(QStringView campo, int larghezza)
{
    QStringView t = campo.left(larghezza);
    while (!t.isEmpty() && t.back() == u' ')
        t.chop(1);
    return t.toString();
}

} // namespace

namespace {

bool spazioAscii(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool cifraAscii(char16_t c) { return c >= u'0' && c <= u'9'; }

// The leading number of a field of ASCII characters only, read by hand
// as the pattern of valoreNumerico reads it: blanks, an optional sign,
// digits with an optional point and more digits, or a point and digits.
// Its position and length in the field; length 0 when there is none.
std::pair<qsizetype, qsizetype> numeroAscii(QStringView campo)
{
    const qsizetype n = campo.size();
    qsizetype i = 0;
    while (i < n && spazioAscii(campo[i].unicode()))
        ++i;
    const qsizetype inizio = i;
    if (i < n && (campo[i] == u'+' || campo[i] == u'-'))
        ++i;
    const qsizetype cifre = i;
    while (i < n && cifraAscii(campo[i].unicode()))
        ++i;
    if (i > cifre) {
        if (i < n && campo[i] == u'.') {
            ++i;
            while (i < n && cifraAscii(campo[i].unicode()))
                ++i;
        }
        return {inizio, i - inizio};
    }
    if (i < n && campo[i] == u'.') {
        ++i;
        const qsizetype decimali = i;
        while (i < n && cifraAscii(campo[i].unicode()))
            ++i;
        if (i > decimali)
            return {inizio, i - inizio};
    }
    return {inizio, 0};
}

// Field 14: a count of thousandths of the unit, a number and nothing
// else but blanks around it ("12x00" is no count), which must itself be
// an amount.  The quantity is the count divided by 1000: a whole count
// exactly, any other read from its text with the point moved three places
// left, so that the one rounding to five decimals (halves to even) sees
// every digit: "8555555.507" is 8555.55551.
std::optional<Decimal> quantitaDaMillesimi(QStringView campo)
{
    qsizetype inizio = 0, fine = campo.size();
    while (inizio < fine && spazioAscii(campo[inizio].unicode()))
        ++inizio;
    while (fine > inizio && spazioAscii(campo[fine - 1].unicode()))
        --fine;
    const QStringView t = campo.mid(inizio, fine - inizio);
    if (numeroAscii(t).second != t.size() || t.isEmpty())
        return std::nullopt;
    if (const auto intero = numeroIntero(t); intero && std::fabs(*intero) < 9e13)
        return Decimal::fromUnits(qint64(*intero) * (Decimal::Scale / 1000));
    if (!Decimal::parse(t.toString()))
        return std::nullopt;
    const bool meno = t.front() == u'-';
    const QStringView cifre = meno || t.front() == u'+' ? t.mid(1) : t;
    const qsizetype punto = cifre.indexOf(u'.');
    QString intera = (punto < 0 ? cifre : cifre.left(punto)).toString();
    if (intera.size() < 3)
        intera = intera.rightJustified(3, QLatin1Char('0'));
    const QString testo = (meno ? QStringLiteral("-") : QString()) + intera.left(intera.size() - 3) +
                          QLatin1Char('.') + intera.right(3) + (punto < 0 ? QStringView() : cifre.mid(punto + 1));
    return Decimal::parse(testo);
}

} // namespace

std::optional<double> valoreNumerico(QStringView campo)
{
    // Most fields are plain ASCII: read by hand, without the pattern.
    const bool ascii = std::all_of(campo.cbegin(), campo.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        const auto [inizio, lunghezza] = numeroAscii(campo);
        if (lunghezza == 0)
            return std::nullopt;
        if (const auto intero = numeroIntero(campo.mid(inizio, lunghezza)))
            return intero;
        bool ok = false;
        const double v = campo.mid(inizio, lunghezza).toDouble(&ok); // double: codes and numbers of the order file, read by the leading-number rule
        if (!ok || !std::isfinite(v))
            return std::nullopt;
        return v;
    }
    static const QRegularExpression numero(QStringLiteral(R"(^\s*([+-]?(?:\d+\.?\d*|\.\d+)))"));
    const auto m = numero.match(campo);
    if (!m.hasMatch())
        return std::nullopt;
    // At most a few hundred digits fit a line: the conversion cannot
    // overflow into anything but infinity, which the callers refuse.
    bool ok = false;
    const double v = m.captured(1).toDouble(&ok); // double: as above
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<Decimal> numeroItaliano(QStringView campo)
{
    const QStringView t = campo.trimmed();
    // Plain digits, the common case, need no pattern.
    if (!t.isEmpty() && t.size() <= 13 &&
        std::all_of(t.begin(), t.end(), [](QChar c) { return cifraAscii(c.unicode()); })) {
        qint64 n = 0;
        for (QChar c : t)
            n = n * 10 + (c.unicode() - u'0');
        return Decimal::fromInt(n);
    }
    static const QRegularExpression forma(QStringLiteral(R"(^[+-]?(?:\d{1,3}(?:\.\d{3})+|\d+)(?:,\d+)?$)"));
    if (!forma.match(t).hasMatch())
        return std::nullopt;
    QString punto = t.toString();
    punto.remove(QLatin1Char('.'));
    punto.replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimal::parse(punto);
}

QDate dataOrdine(QStringView campo)
{
    // Day and month of one or two digits, the year of four or two, split
    // by "/", "." or "-", read by hand: one date on every line of a file.
    const QStringView t = campo.trimmed();
    qsizetype i = 0;
    const auto cifre = [&](qsizetype minimo, qsizetype massimo) -> std::optional<std::pair<int, qsizetype>> {
        const qsizetype inizio = i;
        int n = 0;
        while (i < t.size() && i - inizio < massimo && cifraAscii(t[i].unicode()))
            n = n * 10 + (t[i++].unicode() - u'0');
        if (i - inizio < minimo)
            return std::nullopt;
        return std::pair{n, i - inizio};
    };
    const auto separatore = [&] {
        if (i < t.size() && (t[i] == u'/' || t[i] == u'.' || t[i] == u'-')) {
            ++i;
            return true;
        }
        return false;
    };
    const auto giorno = cifre(1, 2);
    if (!giorno || !separatore())
        return {};
    const auto mese = cifre(1, 2);
    if (!mese || !separatore())
        return {};
    auto anno = cifre(2, 4);
    if (!anno || i != t.size() || anno->second == 3)
        return {};
    // Two-digit years as the old engine read them: 30 to 99 in the 1900s,
    // 00 to 29 in the 2000s.
    if (anno->second == 2)
        anno->first += anno->first < 30 ? 2000 : 1900;
    return QDate(anno->first, mese->first, giorno->first);
}

bool nomeDiOrdine(const QString &nome)
{
    return nome.startsWith(QStringLiteral("ORD"));
}

bool nomeOrdineAccettabile(const QString &nome)
{
    // Anchored at the very end: "$" alone would let a final line feed through.
    static const QRegularExpression forma(QRegularExpression::anchoredPattern(QStringLiteral(R"(ORD[A-Za-z0-9._-]{0,97})")));
    return ftp::nomeSemplice(nome) && forma.match(nome).hasMatch();
}

Result<QList<RigaOrdineWeb>> leggiTracciatoOrdini(const QByteArray &contenuto)
{
    if (contenuto.size() > MassimoFileOrdini)
        return fail(QStringLiteral("Il file degli ordini è troppo grande (%1 byte).").arg(contenuto.size()));
    QList<RigaOrdineWeb> righe;
    righe.reserve(contenuto.count('\n') + 1);
    int numeroRiga = 0;
    qsizetype inizio = 0;
    // Only the texts a line keeps are copied out of it.
    std::array<QStringView, CampiRigaOrdini> campi;
    while (inizio < contenuto.size()) {
        qsizetype fine = contenuto.indexOf('\n', inizio);
        if (fine < 0)
            fine = contenuto.size();
        QByteArray byte = contenuto.mid(inizio, fine - inizio);
        inizio = fine + 1;
        ++numeroRiga;
        if (byte.endsWith('\r'))
            byte.chop(1);
        bool ok = true;
        QString linea = fromCp1252(byte, &ok);
        if (!ok)
            return fail(errore(numeroRiga, QStringLiteral("contiene caratteri che non hanno significato nel file.")));
        linea.truncate(LunghezzaRigaOrdini);
        if (linea.trimmed().isEmpty() || linea.startsWith(QStringLiteral("cd")) || linea.startsWith(QStringLiteral("co")))
            continue;
        if (haControlli(linea))
            return fail(errore(numeroRiga, QStringLiteral("contiene caratteri di controllo.")));
        // The first 21 fields, as views into the line; any after them are
        // counted, not read.
        qsizetype contati = 0, da = 0;
        const QStringView vista(linea);
        while (true) {
            const qsizetype punto = vista.indexOf(u';', da);
            if (contati < CampiRigaOrdini)
                campi[size_t(contati)] = punto < 0 ? vista.mid(da) : vista.mid(da, punto - da);
            ++contati;
            if (punto < 0)
                break;
            da = punto + 1;
        }
        if (contati < CampiRigaOrdini)
            return fail(errore(numeroRiga, QStringLiteral("ha %1 campi invece di %2.").arg(contati).arg(CampiRigaOrdini)));
        const auto campo = [&](int i) { return campi[size_t(i)]; };

        RigaOrdineWeb r;
        r.riga = numeroRiga;
        // A field read by the leading-number rule: 0 when it holds none,
        // unless a number is required; refused beyond the field's range.
        const auto numeroIn = [](QStringView testoCampo, qint64 minimo, qint64 massimo,
                                 bool obbligatorio) -> std::optional<qint64> {
            const auto v = valoreNumerico(testoCampo);
            if (!v)
                return obbligatorio ? std::nullopt : std::optional<qint64>(0);
            return intero(*v, minimo, massimo);
        };
        const auto rifiuta = [&](const QString &nome, QStringView valore) {
            return fail(errore(numeroRiga, QStringLiteral("%1 \"%2\" non è un numero valido.").arg(nome, valore.trimmed().toString())));
        };

        // Only characters 4 to 6 of field 1 hold the agent.
        const auto agente = numeroIn(campo(0).mid(3, 3), 0, 999, false);
        if (!agente)
            return rifiuta(QStringLiteral("il codice agente"), campo(0).mid(3, 3));
        r.agente = int(*agente);
        const auto anno = numeroIn(campo(1), 1, 9999, true);
        if (!anno)
            return rifiuta(QStringLiteral("l'anno"), campo(1));
        r.anno = int(*anno);
        const auto cliente = numeroIn(campo(2), 0, 2147483647, false);
        if (!cliente)
            return rifiuta(QStringLiteral("il codice cliente"), campo(2));
        r.cliente = *cliente;
        const auto sede = numeroIn(campo(3), 0, 32767, false);
        if (!sede)
            return rifiuta(QStringLiteral("il codice sede"), campo(3));
        r.sede = int(*sede);
        const auto ordine = valoreNumerico(campo(4));
        r.ordine = ordine.value_or(0);
        r.data = dataOrdine(campo(7));
        if (!r.data.isValid())
            return fail(errore(numeroRiga, QStringLiteral("la data \"%1\" non è una data.").arg(campo(7).trimmed().toString())));
        r.articolo = testo(campo(9), 15);
        r.ean = testo(campo(10), 13);
        r.descrizione = testo(campo(11), 35);
        const auto quantita = quantitaDaMillesimi(campo(13));
        if (!quantita)
            return rifiuta(QStringLiteral("la quantità"), campo(13));
        r.quantita = *quantita;
        const auto reparto = numeroIn(campo(18), -32768, 32767, false);
        if (!reparto)
            return rifiuta(QStringLiteral("il reparto"), campo(18));
        r.reparto = int(*reparto);
        r.unita = testo(campo(19), 2).trimmed();
        if (r.unita.isEmpty())
            r.unita = QStringLiteral("PZ");
        const auto colli = numeroItaliano(campo(20));
        if (!colli)
            return rifiuta(QStringLiteral("il numero di colli"), campo(20));
        r.colli = *colli;
        righe.append(std::move(r));
    }
    if (righe.isEmpty())
        return fail(QStringLiteral("Il file non contiene righe d'ordine."));
    return righe;
}

} // namespace vesk::exchange
