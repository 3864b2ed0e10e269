#include "pricelists/variazioni.h"

#include "core/cp1252.h"
#include "core/percorsi.h"
#include "core/tracciato.h"
#include "pricelists/prezzi.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace vesk::pricelists {

using namespace vesk::data;

namespace {

// Every barcode of every item paired with the price-list rows of the same
// item in force (one per list), in the order the database gives them.
// The rows in force are read from a table expression named `listi01`.
const QString QueryVariazioni = QStringLiteral(
    "SELECT "
    "codean.codare AS codicearticolo, codean.desart AS descrizione, codean.eanare AS codiceean, "
    "codean.codafo AS codicefornitore, listi01.umart AS umarticolo, listi01.cobart AS prezzoarticolo, "
    "listi01.imbart AS imballo, listi01.ivart AS ivaarticolo, listi01.fl1art AS fl1art, "
    "listi01.fl2art AS fl2art, listi01.fl3art AS fl3art, listi01.desfor AS fornitore, "
    "listi01.desgru AS gruppo, listi01.dessot AS sottogruppo, listi01.tipges AS tipges, "
    "listi01.tipart AS tipart, listi01.ricart AS ricarica, listi01.colore AS colore, listi01.przpu2 AS przpu2,"
    "listi01.przpub AS przpub, listi01.codrep AS codicereparto,listi01.przsal AS przsal, listi01.data1 AS data1,"
    "listi01.data2 AS data2 "
    "FROM codean INNER JOIN ");
const QString UnioneVariazioni = QStringLiteral(" listi01 ON (listi01.codart = codean.codare) ");

// Columns of the query, by position.
enum ColonnaPv {
    CArticolo, CDescrizione, CEan, CCodFornitore, CUm, CPrezzo, CImballo, CIva, CFl1, CFl2, CFl3, CFornitore,
    CGruppo, CSottogruppo, CTipges, CTipart, CRicarica, CColore, CPrzpu2, CPrzpub, CReparto, CPrzsal, CData1,
    CData2,
};

// How a field's value is read: a description (cut to the field's width,
// as the shops' file always cut it), a code or number (refused when it is
// too long: cut, it would mean something else), the barcode, a date.
enum class TipoPv { Testo, Valore, Ean, Data };

// One fixed-width field of the record: its column, its width, whether an
// empty (null) value is written "0", and how its value is read.
struct CampoPv {
    int colonna;
    int larghezza;
    bool zeroSeNullo;
    TipoPv tipo;
    const char16_t *nome;
};

// Fields 1 to 24, in record order; field 20 (always a blank) is the one
// with no column.  Field 25, the first character of the colour, follows.
constexpr int SenzaColonnaPv = -1;
constexpr CampoPv CampiPv[] = {
    {CArticolo, 15, true, TipoPv::Valore, u"codice articolo"},
    {CDescrizione, 30, false, TipoPv::Testo, u"descrizione"},
    {CUm, 2, false, TipoPv::Valore, u"unità di misura"},
    {CEan, 13, false, TipoPv::Ean, u"barcode"},
    {CImballo, 15, true, TipoPv::Valore, u"imballo"},
    {CIva, 10, true, TipoPv::Valore, u"codice iva"},
    {CFl1, 1, false, TipoPv::Valore, u"flag 1"},
    {CFl2, 1, true, TipoPv::Valore, u"flag 2"},
    {CFl3, 2, false, TipoPv::Valore, u"flag 3"},
    {CFornitore, 35, false, TipoPv::Testo, u"fornitore"},
    {CGruppo, 35, false, TipoPv::Testo, u"gruppo"},
    {CSottogruppo, 35, false, TipoPv::Testo, u"sottogruppo"},
    {CTipges, 1, false, TipoPv::Valore, u"tipo gestione"},
    {CTipart, 1, false, TipoPv::Valore, u"tipo articolo"},
    {CRicarica, 15, true, TipoPv::Valore, u"ricarico"},
    {CPrzpub, 12, true, TipoPv::Valore, u"prezzo pubblico"},
    {CCodFornitore, 16, false, TipoPv::Valore, u"codice articolo del fornitore"},
    {CPrezzo, 15, true, TipoPv::Valore, u"costo lordo"},
    {CReparto, 15, true, TipoPv::Valore, u"reparto"},
    {SenzaColonnaPv, 1, false, TipoPv::Valore, u""},
    {CPrzsal, 15, false, TipoPv::Valore, u"prezzo saldo"},
    {CData1, 10, false, TipoPv::Data, u"data 1"},
    {CData2, 10, false, TipoPv::Data, u"data 2"},
    {CPrzpu2, 12, true, TipoPv::Valore, u"prezzo pubblico 2"},
};

// A stored value in its default text form.
QString testoValorePv(const QVariant &v, TipoPv tipo)
{
    switch (v.typeId()) {
    case QMetaType::Double:
        return tracciato::numeroSemplice(v.toDouble()); // double: a stored real of any field, in the file's plain form
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QString::number(v.toLongLong());
    default:
        break;
    }
    QString t = v.toString();
    // A stored date "yyyy-mm-dd" becomes the short date "dd/mm/yyyy".
    if (tipo == TipoPv::Data && t.size() == 10 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-'))
        return t.mid(8, 2) + QLatin1Char('/') + t.mid(5, 2) + QLatin1Char('/') + t.left(4);
    return t;
}

QString rifiutoPv(const QVariant valori[], const QString &perche)
{
    return QStringLiteral("ATTENZIONE !!! Articolo \"%1\", barcode \"%2\": %3. I files non sono stati creati.")
        .arg(valori[CArticolo].toString(), valori[CEan].toString(), perche);
}

// The reason a field was refused, in the words of the shops' export.
QString perchePv(const tracciato::Rifiuto &r)
{
    switch (r.difetto) {
    case tracciato::Difetto::NonCifre:
        return QStringLiteral("il barcode non è un numero");
    case tracciato::Difetto::Lungo:
        return QStringLiteral("%1 \"%2\" è più lungo di %3 caratteri").arg(r.campo, r.valore).arg(r.larghezza);
    case tracciato::Difetto::Carattere:
        return QStringLiteral("%1 \"%2\" contiene caratteri che il file non può contenere (\"%3\")")
            .arg(r.campo, r.valore, QString(r.carattere));
    default:
        return r.testo();
    }
}

// Appends one record, CR LF included, to `record`; a value that does not
// fit its field, or has no Windows-1252 byte, refuses the row.  Control
// characters are removed, as the shops' file always did; every field has
// its width, so a ";" inside one shifts nothing.
Status componiRecordPv(const QVariant valori[], QString &record)
{
    using namespace tracciato;
    Record r(record, QLatin1Char(';'), SeparatoreNeiCampi::Ammetti);
    for (const CampoPv &c : CampiPv) {
        if (c.colonna == SenzaColonnaPv) {
            r.testo(c.nome, QStringLiteral(" "), c.larghezza);
            continue;
        }
        const QVariant &v = valori[c.colonna];
        if (v.isNull())
            r.testo(c.nome, c.zeroSeNullo ? QStringLiteral("0") : QString(), c.larghezza);
        else if (c.tipo == TipoPv::Ean)
            r.cifre(c.nome, testoValorePv(v, c.tipo), c.larghezza);
        else
            r.testo(c.nome, testoValorePv(v, c.tipo), c.larghezza,
                    c.tipo == TipoPv::Testo ? Eccesso::Taglia : Eccesso::Rifiuta, Controlli::Togli);
    }
    // The last field is the colour's initial, with no separator.
    const QString colore = senzaControlli(valori[CColore].toString());
    if (!colore.isEmpty())
        r.senzaSeparatore().testo(u"il colore", colore.left(1), 1);
    if (!r.chiudi())
        return fail(rifiutoPv(valori, perchePv(*r.rifiuto())));
    return {};
}

QString nomeFilePv(const QString &percorso) { return percorso.section(QLatin1Char('/'), -1); }

bool nomeSemplicePv(const QString &t)
{
    for (QChar c : t) {
        const bool ammesso = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') ||
                             c == QLatin1Char('-');
        if (!ammesso)
            return false;
    }
    return true;
}

} // namespace

QString cartellaVariazioni() { return percorsi::daWindows(QStringLiteral("C:\\vesk\\variazioni")); }

Result<qint64> scriviFileLavoro(const Database &db, const QString &percorso, QDate data)
{
    // One snapshot of the two tables for the whole file.
    Transaction lettura(db, Transaction::Read);
    if (!lettura.ok())
        return lettura.failure();
    const CondizioneSql inVigore = pricelists::righeInVigoreOgniListino(data);
    auto st = db.prepare(QueryVariazioni + inVigore.sql + UnioneVariazioni);
    if (!st)
        return st.failure();
    st->bindAll(inVigore.valori);
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("ATTENZIONE !!! Impossibile scrivere il file %1: %2").arg(percorso, file.errorString()),
                    Causa::IO);
    constexpr int Colonne = CData2 + 1;
    constexpr qsizetype Blocco = 1 << 16;
    QVariant valori[Colonne];
    // Records gather in a block of text turned into bytes at once; every
    // field was checked for Windows-1252 on its own.
    QString blocco;
    blocco.reserve(Blocco + 512);
    auto scrivi = [&file, &blocco] {
        const QByteArray byte = toCp1252(blocco);
        blocco.resize(0);
        return file.write(byte) == byte.size();
    };
    qint64 righe = 0;
    bool scritto = true;
    for (;;) {
        auto passo = st->step();
        if (!passo)
            return passo.failure();
        if (!*passo)
            break;
        for (int i = 0; i < Colonne; ++i)
            valori[i] = st->column(i);
        if (auto r = componiRecordPv(valori, blocco); !r)
            return r.failure();
        ++righe;
        if (blocco.size() >= Blocco && !(scritto = scrivi()))
            break;
    }
    if (righe == 0)
        return fail(QStringLiteral("ATTENZIONE !!! Nessun barcode di un articolo in listino da trasmettere: i files "
                                   "non sono stati creati."));
    if (!scritto || !scrivi() || !file.commit())
        return fail(QStringLiteral("ATTENZIONE !!! Impossibile scrivere il file %1: %2").arg(percorso, file.errorString()),
                    Causa::IO);
    return righe;
}

Result<QString> nomeFilePuntoVendita(const QString &prefisso, const QString &codice, const QDateTime &adesso)
{
    const QString p = rtrim(prefisso);
    const QString c = rtrim(codice);
    if (c.isEmpty() || !nomeSemplicePv(c) || !nomeSemplicePv(p))
        return fail(QStringLiteral("Punto vendita \"%1\" (prefisso \"%2\"): il prefisso e il codice possono contenere "
                                   "solo lettere, cifre, '_' e '-', e il codice non può mancare; il file non è stato "
                                   "creato.")
                        .arg(c, p));
    return QString(p + c + QLatin1Char('.') + adesso.toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral(".txt"));
}

Result<FilesVariazioni> creaFilesVariazioni(const Database &db, const QDateTime &adesso)
{
    FilesVariazioni files;
    files.cartella = cartellaVariazioni();
    if (!QDir().mkpath(files.cartella))
        return fail(QStringLiteral("ATTENZIONE !!! Impossibile creare la cartella %1.").arg(files.cartella), Causa::IO);
    files.lavoro = files.cartella + QLatin1Char('/') + FileLavoroVariazioni;
    auto record = scriviFileLavoro(db, files.lavoro, adesso.date());
    if (!record)
        return record.failure();
    files.record = *record;

    auto pv = db.query(QStringLiteral("SELECT codice, prefisso FROM pv WHERE flag = ?"), {QStringLiteral("1")});
    if (!pv)
        return pv.failure();
    if (pv->isEmpty())
        return fail(QStringLiteral("ATTENZIONE !!! Nessun punto vendita abilitato (flag \"1\" nella tabella pv): "
                                   "nessun file per i punti vendita è stato creato."));
    QStringList nomi;
    for (const Row &r : *pv) {
        auto nome = nomeFilePuntoVendita(r.text(QStringLiteral("prefisso")), r.text(QStringLiteral("codice")), adesso);
        if (!nome) {
            files.rifiutati << nome.error();
            continue;
        }
        if (nomi.contains(*nome)) {
            files.rifiutati << QStringLiteral("Punto vendita \"%1\": il nome %2 è già quello di un altro punto "
                                              "vendita; il file non è stato creato.")
                                   .arg(rtrim(r.text(QStringLiteral("codice"))), *nome);
            continue;
        }
        nomi << *nome;
    }
    auto annulla = [&files](const QString &errore) -> Failure {
        for (const QString &c : std::as_const(files.copie))
            QFile::remove(c);
        return fail(errore, Causa::IO);
    };
    for (const QString &nome : std::as_const(nomi)) {
        const QString copia = files.cartella + QLatin1Char('/') + nome;
        if (QFile::exists(copia) && !QFile::remove(copia))
            return annulla(QStringLiteral("ATTENZIONE !!! Impossibile sostituire il file %1.").arg(copia));
        QFile lavoro(files.lavoro);
        if (!lavoro.copy(copia))
            return annulla(
                QStringLiteral("ATTENZIONE !!! Impossibile creare il file %1: %2").arg(copia, lavoro.errorString()));
        files.copie << copia;
    }
    if (files.copie.isEmpty())
        return fail(QStringLiteral("ATTENZIONE !!! Nessun punto vendita abilitato può ricevere il file:\n") +
                    files.rifiutati.join(QLatin1Char('\n')));
    return files;
}

QString eliminaFilesVariazioni(const FilesVariazioni &files)
{
    QStringList rimasti;
    for (const QString &f : files.copie + QStringList{files.lavoro}) {
        QFile file(f);
        if (file.exists() && !file.remove())
            rimasti << QStringLiteral("%1: %2").arg(nomeFilePv(f), file.errorString());
    }
    if (rimasti.isEmpty())
        return {};
    return QStringLiteral("Non è stato possibile eliminare: ") + rimasti.join(QStringLiteral(", "));
}

QString Trasmissione::messaggio() const
{
    QString testo;
    switch (esito) {
    case EsitoTrasmissione::Effettuata:
        testo = TrasferimentoEffettuato;
        break;
    case EsitoTrasmissione::Connessione:
        testo = ConnessioneNonDisponibile;
        break;
    case EsitoTrasmissione::Cartella:
        testo = AreaClientiNonTrovata;
        break;
    case EsitoTrasmissione::Trasferimento:
        testo = TrasferimentoNonCompletato;
        break;
    }
    if (!dettaglio.isEmpty())
        testo += QStringLiteral("\n") + dettaglio;
    return testo;
}

} // namespace vesk::pricelists
