#include "admin/controlli.h"

#include "admin/contesto_admin.h"

#include "core/contesto.h"
#include "core/percorsi.h"
#include "data/cursor.h"

#include <QDate>
#include <QStringList>

namespace vesk {
namespace {

const QString erroreData = QStringLiteral("La data inserita non è corretta !!!");

// 0..9 for a digit, 0 for anything else (a missing character included).
int cifra(const QString &s, qsizetype i)
{
    if (i >= s.size())
        return 0;
    const QChar c = s.at(i);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - u'0' : 0;
}

bool soloCifre(const QString &s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !s.isEmpty();
}

// Reads "d/m/y" in day/month/year order: day and month of one or two
// digits, a year of two digits (00-29 in this century, 30-99 in the last)
// or four.  Blanks around each part are allowed.
bool dataValida(const QString &testo)
{
    const QStringList parti = testo.trimmed().split(QLatin1Char('/'));
    if (parti.size() != 3)
        return false;
    const QString g = parti[0].trimmed();
    const QString m = parti[1].trimmed();
    const QString a = parti[2].trimmed();
    if (!soloCifre(g) || !soloCifre(m) || !soloCifre(a) || g.size() > 2 || m.size() > 2)
        return false;
    if (a.size() != 2 && a.size() != 4)
        return false;
    int anno = a.toInt();
    if (a.size() == 2)
        anno += anno < 30 ? 2000 : 1900;
    return QDate(anno, m.toInt(), g.toInt()).isValid();
}

// The typed text written with slashes, and with the working year when
// only day and month were typed.
QString conBarre(const QString &digitata, int annoLavoro)
{
    const qsizetype primaBarra = digitata.indexOf(QLatin1Char('/'));
    const qsizetype secondaBarra = digitata.indexOf(QLatin1Char('/'), 3);
    if (primaBarra >= 0 && secondaBarra >= 0 && primaBarra != secondaBarra) {
        // Already typed with both slashes.
        if (digitata.mid(secondaBarra + 1).trimmed().isEmpty())
            return digitata.left(secondaBarra + 1) + QString::number(annoLavoro);
        return digitata;
    }
    const QString data = QString(digitata.mid(0, 2) + QLatin1Char('/') + digitata.mid(2, 2) + QLatin1Char('/')
                                 + digitata.mid(4, 4)).leftJustified(10, QLatin1Char(' '));
    if (data.at(6) == QLatin1Char(' '))
        return data.left(6) + QString::number(annoLavoro);
    return data;
}

} // namespace

Result<bool> esisteAliquota(const data::Database &db, const QString &codice)
{
    auto cursore = data::Cursor::open(db, QStringLiteral("aliquote"), QStringLiteral("codali"));
    if (!cursore)
        return cursore.failure();
    auto trovato = cursore->seek({codice});
    if (!trovato)
        return trovato.failure();
    return *trovato;
}

Status ctraliquota()
{
    ContestoAdmin &c = contesto<ContestoAdmin>();
    auto db = archivioSocieta();
    if (!db)
        return db.failure();
    auto esiste = esisteAliquota(*db, c.codice_iva.value());
    if (!esiste)
        return esiste.failure();
    if (!*esiste)
        c.errore_iva = QStringLiteral("S");
    return {};
}

Result<QString> normalizzaData(const QString &digitata, int annoLavoro)
{
    const QString data = conBarre(digitata.leftJustified(10, QLatin1Char(' ')), annoLavoro);
    if (data.size() > 10 || !dataValida(data))
        return fail(erroreData);
    return data;
}

Status ctrdata()
{
    ContestoAdmin &c = contesto<ContestoAdmin>();
    auto data = normalizzaData(c.data_digitata.value(), contesto().anno_lavoro);
    if (!data) {
        // The refused text stays in the box's variable, with its slashes.
        c.data_digitata = conBarre(c.data_digitata.value().leftJustified(10, QLatin1Char(' ')), contesto().anno_lavoro);
        return data.failure();
    }
    c.data_normalizzata = *data;
    c.data_digitata = QString();
    return {};
}

QString barrapercorso(const QString &percorso)
{
    // An old-style path ends with "\"; a path of this system, written
    // with "/" only, ends with "/".
    if (percorso.endsWith(QLatin1Char('\\')) || percorso.endsWith(QLatin1Char('/')))
        return percorso;
    const bool nativo = percorso.contains(QLatin1Char('/')) && !percorso.contains(QLatin1Char('\\'));
    return percorso + (nativo ? QLatin1Char('/') : QLatin1Char('\\'));
}

QString puliscitesto(const QString &testo)
{
    bool vuoto = true;
    for (QChar ch : testo)
        vuoto = vuoto && ch == QLatin1Char(' ');
    QString risultato = vuoto ? QStringLiteral("ABCD") : testo;
    static const QString daTogliere = QStringLiteral("\"',-./:;`&\u00e0");
    for (QChar &ch : risultato) {
        if (daTogliere.contains(ch)) {
            ch = QLatin1Char(' ');
            continue;
        }
        // A letter whose capital lies beyond Latin-1 ("µ", "ÿ", "ł") keeps
        // its own form: the file holds it as typed, and a letter the file
        // cannot hold is named as the user typed it.
        if (const QChar maiuscola = ch.toUpper(); maiuscola.unicode() <= 0xff)
            ch = maiuscola;
    }
    return risultato;
}

bool partitaIvaValida(const QString &numero)
{
    int somma = 0;
    for (int i = 0; i < 10; i += 2) {
        somma += cifra(numero, i);
        const int doppio = 2 * cifra(numero, i + 1);
        somma += doppio < 10 ? doppio : doppio - 9;
    }
    return (10 - somma % 10) % 10 == cifra(numero, 10);
}

void ctrpiva()
{
    ContestoAdmin &c = contesto<ContestoAdmin>();
    c.esito_partita_iva = partitaIvaValida(c.partita_iva_controllo.value()) ? QStringLiteral("OK") : QStringLiteral("NO");
}

} // namespace vesk
