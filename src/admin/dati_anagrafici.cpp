#include "admin/dati_anagrafici.h"

#include "admin/controlli.h"

namespace vesk::anagrafica {

using namespace vesk::data;

namespace {

const QString PrefissoItalia = QStringLiteral("IT");

// The text written into `colonna`, trimmed; empty when the column is not
// among the values.
QString testoColonnaAnagrafica(const Values &valori, const QString &colonna)
{
    for (const auto &[nome, valore] : valori)
        if (nome == colonna)
            return valore.toString().trimmed();
    return {};
}

bool soloCifreAnagrafica(QStringView testo)
{
    for (QChar c : testo)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !testo.isEmpty();
}

bool letteraAnagrafica(QChar c) { return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')); }

// The VAT number without blanks, in capitals.
QString partitaIvaNormalizzata(const QString &partitaIva)
{
    QString s = partitaIva.toUpper();
    s.remove(QLatin1Char(' '));
    return s;
}

// The boxes that hold five digits, with the name each has in messages.
struct CasellaCinqueCifre {
    const char *colonna;
    const char *etichetta;
    bool zeroNessuno;   // a 0 stands for "none" (a cleared site card shows it)
};
const CasellaCinqueCifre CaselleCinqueCifre[] = {
    {"cap", "C.A.P.", true},
    {"dcap", "C.A.P. della destinazione merci", true},
    {"abi", "ABI", false},
    {"cab", "CAB", false},
};

} // namespace

bool cinqueCifre(const QString &testo) { return testo.size() == 5 && soloCifreAnagrafica(testo); }

bool partitaIvaItalianaValida(const QString &partitaIva)
{
    QString s = partitaIvaNormalizzata(partitaIva);
    if (s.startsWith(PrefissoItalia))
        s = s.mid(2);
    // The shared rule counts any character that is not a digit as 0: the
    // eleven digits are checked here first.
    return s.size() == 11 && soloCifreAnagrafica(s) && partitaIvaValida(s);
}

bool estero(const QString &partitaIva, const QString &provincia, const QString &codiceSdi)
{
    if (provincia.trimmed().compare(QLatin1String("EE"), Qt::CaseInsensitive) == 0)
        return true;
    if (codiceSdi.trimmed().compare(QLatin1String("XXXXXXX"), Qt::CaseInsensitive) == 0)
        return true;
    const QString s = partitaIvaNormalizzata(partitaIva);
    return s.size() > 2 && letteraAnagrafica(s.at(0)) && letteraAnagrafica(s.at(1)) && !s.startsWith(PrefissoItalia) &&
           soloCifreAnagrafica(QStringView(s).mid(2, 1));
}

Result<Esito> controlla(const Database &db, const Archivio &archivio, const Values &valori,
                        std::optional<qint64> codice)
{
    Esito esito;
    for (const CasellaCinqueCifre &c : CaselleCinqueCifre) {
        const QString colonna = QString::fromLatin1(c.colonna);
        const QString testo = testoColonnaAnagrafica(valori, colonna);
        if (testo.isEmpty() || (c.zeroNessuno && testo == QLatin1String("0")) || cinqueCifre(testo))
            continue;
        esito.rifiuto = QStringLiteral("ATTENZIONE !!! Il campo %1 deve contenere cinque cifre !!!")
                            .arg(QString::fromUtf8(c.etichetta));
        esito.colonna = colonna;
        return esito;
    }
    const QString piva = testoColonnaAnagrafica(valori, QStringLiteral("piva"));
    if (piva.isEmpty())
        return esito;
    const bool straniera = estero(piva, testoColonnaAnagrafica(valori, QStringLiteral("provincia")),
                                  testoColonnaAnagrafica(valori, QStringLiteral("codiceae")));
    if (!straniera && !partitaIvaItalianaValida(piva))
        esito.domande << QStringLiteral("ATTENZIONE !!! La Partita IVA %1 non è corretta. Registrare comunque ?")
                             .arg(piva);
    // The same number on another row: the table and column names are our
    // own declarations.
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE piva = ? AND %1 <> ? ORDER BY %1 LIMIT 1")
                            .arg(archivio.chiave, archivio.nome, archivio.tabella);
    auto altro = db.first(sql, {piva, codice.value_or(-1)});
    if (!altro)
        return altro.failure();
    if (altro->has_value()) {
        const Row &r = **altro;
        esito.domande << QStringLiteral("ATTENZIONE !!! La Partita IVA %1 è già del %2 %3 %4. Registrare comunque ?")
                             .arg(piva, archivio.soggetto, r.value(0).toString(), r.value(1).toString().trimmed());
    }
    return esito;
}

} // namespace vesk::anagrafica
