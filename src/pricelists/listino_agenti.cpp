#include "pricelists/listino_agenti.h"

#include "core/cp1252.h"
#include "data/decimal.h"
#include "pricelists/variazioni.h"
#include "pricelists/prezzi.h"

#include <QDir>
#include <QSaveFile>
#include <QStringList>
#include <cmath>

namespace vesk::pricelists {

using namespace vesk::data;

namespace {

// The list's rows in force (read from the table expression that follows)
// with the item's stock; `esiste` tells the rows whose item is in
// `articoli` from those that are left out.  The search and the order are
// added from the fixed fragments below.
const QString SelezioneAgenti = QStringLiteral(
    "SELECT l.codart, l.desart, l.imbart, l.umart, l.ivart, l.przart, l.desgru, l.desfor, a.qgia, "
    "a.codart IS NOT NULL AS esiste FROM ");
const QString UnioneArticoliAgenti = QStringLiteral(" l LEFT JOIN articoli a ON a.codart = l.codart");

// Text cut to `larghezza` characters and blank-padded to it.
QString testoFisso(const QString &testo, int larghezza) { return testo.left(larghezza).leftJustified(larghezza); }

// A whole number with at least `cifre` digits, the minus sign in front.
QString numeroFisso(qint64 n, int cifre)
{
    const QString cifreTesto = QString::number(n < 0 ? -n : n).rightJustified(cifre, QLatin1Char('0'));
    return n < 0 ? QLatin1Char('-') + cifreTesto : cifreTesto;
}

// A number rounded to a whole count of 1/10^decimali units (halves to even).
qint64 scalato(const QVariant &v, int decimali)
{
    if (v.isNull())
        return 0;
    return roundScaled(v.toDouble(), decimali).value_or(0);
}

// The VAT code's numeric value: its leading digits (after blanks), 0 when
// it does not begin with one.
qint64 valoreIva(const QString &iva)
{
    qint64 n = 0;
    for (const QChar c : iva.trimmed()) {
        if (!c.isDigit() || n > 99999999)
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

} // namespace

QString statoFileTrasmesso(const QString &nome) { return QStringLiteral("Trasmissione file  ") + nome + QStringLiteral(" ...OK"); }

bool campoRicercaAgenti(const QString &campo)
{
    static const QStringList campi = {QString(), QStringLiteral("codart"), QStringLiteral("desart"),
                                      QStringLiteral("codafo"), QStringLiteral("desfor")};
    return campi.contains(campo);
}

QString nomeFileListinoAgenti(const QDateTime &adesso)
{
    return QStringLiteral("A020000.") + adesso.toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral(".txt");
}

Result<QByteArray> rigaListinoAgenti(const Row &riga, const QDate &oggi)
{
    const QString codart = riga.text(QStringLiteral("codart"));
    const std::pair<const char *, QString> testi[] = {{"Codice", codart},
                                                      {"Descrizione", riga.text(QStringLiteral("desart"))},
                                                      {"UM", riga.text(QStringLiteral("umart"))},
                                                      {"Gruppo", riga.text(QStringLiteral("desgru"))},
                                                      {"Fornitore", riga.text(QStringLiteral("desfor"))}};
    for (const auto &[campo, testo] : testi) {
        if (testo.contains(QLatin1Char(';')) || haControlli(testo))
            return fail(QStringLiteral("ATTENZIONE !!! L'articolo %1 ha nel campo %2 un carattere che il file degli "
                                       "agenti non ammette (\";\" o un a capo).")
                            .arg(codart.trimmed(), QString::fromLatin1(campo)));
        if (!fitsCp1252(testo))
            return fail(QStringLiteral("ATTENZIONE !!! L'articolo %1 ha nel campo %2 un carattere che non può essere "
                                       "scritto nel file degli agenti (Windows-1252).")
                            .arg(codart.trimmed(), QString::fromLatin1(campo)));
    }
    const QChar pv = QLatin1Char(';');
    QString linea;
    linea += oggi.toString(QStringLiteral("dd/MM/yyyy")) + pv;
    linea += testoFisso(codart, 15) + pv;
    linea += testoFisso(riga.text(QStringLiteral("desart")), 30) + pv;
    linea += numeroFisso(scalato(riga.value(QStringLiteral("imbart")), 0), 4) + pv;
    linea += riga.text(QStringLiteral("umart")) + pv;
    linea += numeroFisso(valoreIva(riga.text(QStringLiteral("ivart"))), 2) + pv;
    linea += numeroFisso(scalato(riga.value(QStringLiteral("przart")), 3), 9) + pv;
    linea += numeroFisso(scalato(riga.value(QStringLiteral("qgia")), 0), 7) + pv;
    linea += testoFisso(riga.text(QStringLiteral("desgru")), 20) + pv;
    linea += testoFisso(riga.text(QStringLiteral("desfor")), 45) + pv;
    linea += pv;
    linea += QStringLiteral("\r\n");
    return toCp1252(linea);
}

Result<FileListinoAgenti> scriviFileListinoAgenti(const Database &db, const QString &codlis, const QString &campo,
                                                  const QString &valore, const QDateTime &adesso)
{
    if (!campoRicercaAgenti(campo))
        return fail(QStringLiteral("ATTENZIONE !!! Campo di ricerca non ammesso: %1").arg(campo));
    // Each item once, with its row in force on the day of the run.
    // `campo` is one of our own field names (checked above).
    const CondizioneSql inVigore = pricelists::righeInVigore(codlis, adesso.date());
    QString sql = SelezioneAgenti + inVigore.sql + UnioneArticoliAgenti;
    QVariantList parametri = inVigore.valori;
    if (!campo.isEmpty()) {
        sql += QStringLiteral(" WHERE l.") + campo + QStringLiteral(" >= ?");
        parametri << valore;
    }
    sql += QStringLiteral(" ORDER BY l.") + (campo.isEmpty() ? QStringLiteral("codart") : campo) +
           QStringLiteral(", l.idriga");

    Transaction lettura(db, Transaction::Read);
    if (!lettura.ok())
        return lettura.failure();
    auto righe = db.query(sql, parametri);
    if (!righe)
        return righe.failure();
    FileListinoAgenti esito;
    if (righe->isEmpty())
        return esito;

    const QDate oggi = adesso.date();
    QByteArray contenuto;
    for (const Row &r : *righe) {
        if (r.integer(QStringLiteral("esiste")) == 0)
            continue;
        auto linea = rigaListinoAgenti(r, oggi);
        if (!linea)
            return linea.failure();
        contenuto += *linea;
        ++esito.righe;
    }

    const QString cartella = cartellaVariazioni();
    if (!QDir().mkpath(cartella))
        return fail(QStringLiteral("ATTENZIONE !!! Impossibile creare la cartella %1.").arg(cartella), Causa::IO);
    // Written aside and renamed at the end, so the folder never holds half
    // a file that the next transmission would send.
    esito.percorso = cartella + QLatin1Char('/') + nomeFileListinoAgenti(adesso);
    QSaveFile file(esito.percorso);
    if (!file.open(QIODevice::WriteOnly) || file.write(contenuto) != contenuto.size() || !file.commit())
        return fail(QStringLiteral("ATTENZIONE !!! Impossibile scrivere il file %1: %2").arg(esito.percorso,
                                                                                          file.errorString()),
                    Causa::IO);
    return esito;
}

} // namespace vesk::pricelists
