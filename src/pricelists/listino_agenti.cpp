#include "pricelists/listino_agenti.h"

#include "core/tracciato.h"
#include "data/decimal.h"
#include "pricelists/variazioni.h"
#include "pricelists/prezzi.h"

#include <QDir>
#include <QSaveFile>
#include <QStringList>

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

// A number rounded to a whole count of 1/10^decimali units (halves to even).
qint64 scalato(const QVariant &v, int decimali)
{
    if (v.isNull())
        return 0;
    return roundScaled(v.toDouble(), decimali).value_or(0); // double: packages and quantities
}

// A stored price in thousandths, rounded half to even.
qint64 millesimi(const QVariant &v)
{
    const Decimal r = data::decimalValue(v).rounded(3);
    return r.isValid() ? r.units() / (Decimal::Scale / 1000) : 0;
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
    using namespace tracciato;
    const QString codart = riga.text(QStringLiteral("codart"));
    // Texts are cut to their widths, numbers have at least their digits;
    // a ";" or a line end inside a text would shift the fields after it.
    QString linea;
    Record r(linea, QLatin1Char(';'));
    r.testo(u"Data", oggi.toString(QStringLiteral("dd/MM/yyyy")), Libera);
    r.testo(u"Codice", codart, 15, Eccesso::Taglia);
    r.testo(u"Descrizione", riga.text(QStringLiteral("desart")), 30, Eccesso::Taglia);
    r.intero(u"Imballo", scalato(riga.value(QStringLiteral("imbart")), 0), 4, Misura::Minima);
    r.testo(u"UM", riga.text(QStringLiteral("umart")), Libera);
    r.intero(u"Iva", valoreIva(riga.text(QStringLiteral("ivart"))), 2, Misura::Minima);
    r.intero(u"Prezzo", millesimi(riga.value(QStringLiteral("przart"))), 9, Misura::Minima);
    r.intero(u"Giacenza", scalato(riga.value(QStringLiteral("qgia")), 0), 7, Misura::Minima);
    r.testo(u"Gruppo", riga.text(QStringLiteral("desgru")), 20, Eccesso::Taglia);
    r.testo(u"Fornitore", riga.text(QStringLiteral("desfor")), 45, Eccesso::Taglia);
    r.separatore();
    if (!r.chiudi()) {
        const Rifiuto &no = *r.rifiuto();
        if (no.difetto == Difetto::Carattere)
            return fail(QStringLiteral("ATTENZIONE !!! L'articolo %1 ha nel campo %2 il carattere \"%3\", che non può "
                                       "essere scritto nel file degli agenti (Windows-1252).")
                            .arg(codart.trimmed(), no.campo, QString(no.carattere)));
        return fail(QStringLiteral("ATTENZIONE !!! L'articolo %1 ha nel campo %2 un carattere che il file degli "
                                   "agenti non ammette (\";\" o un a capo).")
                        .arg(codart.trimmed(), no.campo));
    }
    return inByte(linea);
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
