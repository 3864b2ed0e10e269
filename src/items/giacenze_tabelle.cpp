// The whole-table stock operations: zeroing of the counters and repair of
// a negative average cost, and the runner the recounts of the documents'
// folders use.  Each runs in one transaction with set-based statements
// over ranges of rows, reporting its progress range by range.

#include "items/giacenze.h"

#include "items/riparazioni_articoli.h"

#include <QDate>

namespace vesk::items {

using namespace vesk::data;

namespace {

// Rows per statement: small enough for a progress bar that moves.
constexpr qint64 Blocco = 20000;

} // namespace

Status eseguiPassaggi(const Database &db, const QList<PassaggioTabella> &passaggi, const Progresso &progresso)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    struct Estensione {
        qint64 minimo = 0, massimo = -1, righe = 0;
    };
    QList<Estensione> estensioni;
    qint64 totale = 0;
    for (const PassaggioTabella &p : passaggi) {
        const QString sql = p.tabella == QStringLiteral("articoli")
                                ? QStringLiteral("SELECT MIN(rowid), MAX(rowid), COUNT(*) FROM articoli")
                                : QStringLiteral("SELECT MIN(rowid), MAX(rowid), COUNT(*) FROM codean");
        auto r = db.first(sql);
        if (!r)
            return r.failure();
        Estensione e;
        if (r->has_value() && !(**r).value(0).isNull())
            e = {(**r).value(0).toLongLong(), (**r).value(1).toLongLong(), (**r).value(2).toLongLong()};
        estensioni.append(e);
        totale += e.righe;
    }
    const auto avanza = [&](qint64 fatto) {
        if (progresso)
            progresso(int(fatto), int(totale));
    };
    avanza(0);
    qint64 fatto = 0;
    for (int i = 0; i < passaggi.size(); ++i) {
        const PassaggioTabella &p = passaggi[i];
        const Estensione &e = estensioni[i];
        for (qint64 da = e.minimo; da <= e.massimo; da += Blocco) {
            const qint64 a = std::min(e.massimo, da + Blocco - 1);
            auto mosse = db.exec(p.sql, QVariantList(p.parametri) << da << a);
            if (!mosse)
                return mosse.failure();
            // Rows are counted by their share of the range, so the bar
            // reaches the end even where rowids have gaps.
            fatto += e.righe * (a - da + 1) / (e.massimo - e.minimo + 1);
            avanza(std::min(fatto, totale));
        }
    }
    if (auto chiuso = tx.commit(); !chiuso)
        return chiuso;
    avanza(totale);
    return {};
}

Status azzeramento_giacenze(const Database &db, bool inventario, bool movimenti, const Progresso &progresso)
{
    // The new quantity on hand: the inventory once the movements are
    // cleared (0 when it is cleared too).
    const QString giacenza = !movimenti ? QStringLiteral("COALESCE(qgia, 0)")
                             : inventario ? QStringLiteral("0")
                                          : QStringLiteral("COALESCE(qinv, 0)");
    const QString egiacenza = !movimenti ? QStringLiteral("COALESCE(egia, 0)")
                              : inventario ? QStringLiteral("0")
                                           : QStringLiteral("COALESCE(einv, 0)");
    QString articoli = QStringLiteral("UPDATE articoli SET ");
    QString codean = QStringLiteral("UPDATE codean SET ");
    if (inventario) {
        articoli += QStringLiteral("qinv = 0, ");
        codean += QStringLiteral("einv = 0, ");
    }
    if (movimenti) {
        articoli += QStringLiteral("qacq = 0, qven = 0, qres = 0, qgia = ") + giacenza + QStringLiteral(", ");
        codean += QStringLiteral("eacq = 0, eres = 0, even = 0, egia = ") + egiacenza + QStringLiteral(", ");
    }
    articoli += QStringLiteral("cosmp = cofart, valgia = ") + giacenza +
                QStringLiteral(" * COALESCE(cofart, 0) WHERE rowid BETWEEN ? AND ?");
    QList<PassaggioTabella> passaggi{{QStringLiteral("articoli"), articoli, {}}};
    if (inventario || movimenti) {
        // SET needs at least one column: drop the trailing separator.
        codean.chop(2);
        passaggi.append({QStringLiteral("codean"), codean + QStringLiteral(" WHERE rowid BETWEEN ? AND ?"), {}});
    }
    return eseguiPassaggi(db, passaggi, progresso);
}

Result<bool> correzione_cmp(const Database &db) { return sistemaCostiNegativi(db); }

QVariantList parametriRiconteggio(QDate dal, QDate al)
{
    const auto giorno = [](QDate d) { return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(); };
    return {giorno(dal),          giorno(al),          QStringLiteral("SI"),
            QStringLiteral("E"), QStringLiteral("M"), QStringLiteral("FATTACQIMM")};
}

QString movimentiRegistrati()
{
    // A mark that a line was taken back moved nothing and holds zeros; it
    // is left out all the same.
    return QStringLiteral(
        "SELECT g.codart AS codice, g.eanare AS ean, g.qacq AS acq, g.qven AS ven, g.eacq AS eacq, g.even AS even "
        "FROM movimag AS g WHERE COALESCE(g.stornata, '') <> 'S' "
        "AND (?1 IS NULL OR g.datadoc >= ?1) AND (?2 IS NULL OR g.datadoc <= ?2)");
}

QString rigaSenzaGiornale(const QString &tabella, const QString &alias, const QString &societa)
{
    // `tabella` is one of the program's own line tables, never typed text.
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM movimag AS k WHERE k.tabdoc = '") + tabella +
           QStringLiteral("' AND k.codute = ") + alias + QLatin1Char('.') + societa + QStringLiteral(" AND k.anno = ") +
           alias + QStringLiteral(".bannoc AND k.numero = ") + alias + QStringLiteral(".bnumer AND k.riga = ") + alias +
           QStringLiteral(".bns)");
}

QString tipoMuoveMagazzino(const QString &alias, const QString &si)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM tipodoc AS d WHERE d.coddoc = rtrim(") + alias +
           QStringLiteral(".tipodoc) AND upper(rtrim(d.maga)) = ") + si + QLatin1Char(')');
}

QString tipoNotaCredito(const QString &alias)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM tipodoc AS d WHERE d.coddoc = rtrim(") + alias +
           QStringLiteral(".tipodoc) AND upper(rtrim(d.segno)) = ?5)");
}

QString rigaConArticolo(const QString &alias)
{
    return QStringLiteral("substr(COALESCE(") + alias +
           QStringLiteral(".articoli, ''), 1, 1) NOT IN ('', ' ') AND EXISTS (SELECT 1 FROM articoli AS x "
                          "WHERE x.codart = ") +
           alias + QStringLiteral(".articoli)");
}

QString rigaConBarcode(const QString &alias)
{
    return QStringLiteral("COALESCE(rtrim(") + alias + QStringLiteral(".eanrig), '') <> ''");
}

namespace {

// One document table's rule: the lines of `righe` under their headers of
// `testate`, and the statement that counts them.
struct RegolaTabella {
    QString testate;
    QString righe;
    QString sql;
};

// The lines `r` of `righe` under their header `t` of `testate` (the line's
// company in column `societa`), dated within ?1..?2 by the header as the
// journal dates a posting, that the journal does not know, name an item
// the postings move and pass `condizioni`; each moves `acq` and `ven` on
// the item and on the barcode it names.
RegolaTabella regolaTabella(const QString &testate, const QString &righe, const QString &societa, const QString &acq,
                            const QString &ven, const QStringList &condizioni)
{
    const QString r = QStringLiteral("r");
    QStringList dove{QStringLiteral("(?1 IS NULL OR t.dataor >= ?1)"),
                     QStringLiteral("(?2 IS NULL OR t.dataor <= ?2)")};
    dove << condizioni << rigaConArticolo(r) << rigaSenzaGiornale(righe, r, societa);
    return {testate, righe,
            QStringLiteral("SELECT r.articoli AS codice, r.eanrig AS ean, ") + acq + QStringLiteral(" AS acq, ") + ven +
                QStringLiteral(" AS ven, ") + acq + QStringLiteral(" AS eacq, ") + ven +
                QStringLiteral(" AS even FROM ") + testate + QStringLiteral(" AS t JOIN ") + righe +
                QStringLiteral(" AS r ON r.") + societa +
                QStringLiteral(" = t.codutente AND r.bannoc = t.anno AND r.bnumer = t.numero WHERE ") +
                dove.join(QStringLiteral(" AND "))};
}

// The rules of the line tables, the purchases first.  Each states the
// gate its documents' postings pass (see `regoleDocumento`), whichever of
// the documents that write the table the line came from.
QList<RegolaTabella> regoleTabelle(Riconteggio cosa)
{
    const QString t = QStringLiteral("t"), r = QStringLiteral("r");
    const QString quantita = QStringLiteral("COALESCE(r.quantita, 0)");
    // Supplier documents received into stock: the receipt of an order and
    // the lines of a delivery note load the received quantity when the
    // type moves stock.  An order made straight into an invoice takes the
    // invoice's type, and its goods came with the invoice's lines, as did
    // those of delivery notes imported into an invoice: the invoice lines
    // (`ordinif`) are left to the journal, which alone tells which of
    // them loaded goods.
    QList<RegolaTabella> regole{
        regolaTabella(QStringLiteral("testao"), QStringLiteral("ordini"), QStringLiteral("codutente"),
                      QStringLiteral("COALESCE(r.quanci, 0)"), QStringLiteral("0"),
                      {QStringLiteral("t.fl1ts = ?4"), QStringLiteral("t.tipodoc <> ?6"), tipoMuoveMagazzino(t)}),
    };
    if (cosa == Riconteggio::Acquisti)
        return regole;
    // Sales delivery notes, whatever their type: every sale's posting asks
    // its line for a barcode.
    regole << regolaTabella(QStringLiteral("bolte"), QStringLiteral("bolmo"), QStringLiteral("codute"),
                            QStringLiteral("0"), quantita, {rigaConBarcode(r)});
    // Invoices of a type that moves stock.  A credit note brings its goods
    // back whether its line holds the quantity negated (made from an
    // invoice, or typed in the invoice editor, which refuses a positive
    // one) or as typed (the credit-note editor, which posts whatever the
    // type's stock flag).
    regole << regolaTabella(QStringLiteral("fatte"), QStringLiteral("fatmo"), QStringLiteral("codute"),
                            QStringLiteral("0"),
                            QStringLiteral("CASE WHEN ") + tipoNotaCredito(t) + QStringLiteral(" THEN -abs(") +
                                quantita + QStringLiteral(") ELSE ") + quantita + QStringLiteral(" END"),
                            {QStringLiteral("(") + tipoMuoveMagazzino(t) + QStringLiteral(" OR ") +
                                 tipoNotaCredito(t) + QStringLiteral(")"),
                             rigaConBarcode(r)});
    // Returns, whatever their type.
    regole << regolaTabella(QStringLiteral("reste"), QStringLiteral("resmo"), QStringLiteral("codute"),
                            QStringLiteral("0"), quantita, {rigaConBarcode(r)});
    return regole;
}

} // namespace

QString movimentiDocumenti(Riconteggio cosa)
{
    QStringList parti{movimentiRegistrati()};
    for (const RegolaTabella &r : regoleTabelle(cosa))
        parti << r.sql;
    return parti.join(QStringLiteral(" UNION ALL "));
}

QStringList tabelleMovimenti(Riconteggio cosa)
{
    QStringList tabelle;
    for (const RegolaTabella &r : regoleTabelle(cosa))
        tabelle << r.testate << r.righe;
    return tabelle << QStringLiteral("tipodoc") << QStringLiteral("movimag");
}

namespace {

// The sums of the movements by item (`codice`) or by barcode (`ean`): the
// item sums read `acq` and `ven`, the barcode sums `eacq` and `even`.
QString somme(const QString &movimenti, bool barcode)
{
    const QString chiave = barcode ? QStringLiteral("ean") : QStringLiteral("codice");
    const QString acq = barcode ? QStringLiteral("eacq") : QStringLiteral("acq");
    const QString ven = barcode ? QStringLiteral("even") : QStringLiteral("ven");
    return QStringLiteral("SELECT ") + chiave + QStringLiteral(" AS chiave, SUM(COALESCE(") + acq +
           QStringLiteral(", 0)) AS acq, SUM(COALESCE(") + ven + QStringLiteral(", 0)) AS ven FROM (") + movimenti +
           QStringLiteral(") WHERE COALESCE(") + chiave + QStringLiteral(", '') <> '' GROUP BY ") + chiave +
           QStringLiteral(" COLLATE NOCASE");
}

// Every row of `tabella` in the range ?7..?8 (bound after the recount's
// parameters by the runner) with the sums of its code
// (0 when it has none): the rows `n` an update is joined with.
QString conSomme(const QString &tabella, const QString &codice, const QString &movimenti, bool barcode)
{
    return QStringLiteral("(SELECT r.rowid AS rid, COALESCE(m.acq, 0) AS acq, COALESCE(m.ven, 0) AS ven FROM ") +
           tabella + QStringLiteral(" AS r LEFT JOIN (") + somme(movimenti, barcode) + QStringLiteral(") AS m ON r.") +
           codice + QStringLiteral(" = m.chiave WHERE r.rowid BETWEEN ?7 AND ?8) AS n");
}

// `nuovo` replaces counter `campo` only when they differ to the sixth
// decimal; otherwise the counter keeps its value exactly.
QString sostituisce(const QString &campo, const QString &nuovo)
{
    return campo + QStringLiteral(" = CASE WHEN round((") + nuovo + QStringLiteral(") - COALESCE(") + campo +
           QStringLiteral(", 0), 6) <> 0 THEN ") + nuovo + QStringLiteral(" ELSE ") + campo + QStringLiteral(" END");
}

} // namespace

Status ricontaContatori(const Database &db, Riconteggio cosa, const QString &movimenti, QDate dal, QDate al,
                        const Progresso &progresso)
{
    // The new quantity on hand of an item and of a barcode.  In SET every
    // expression reads the row as it was before the update.
    const bool vendite = cosa == Riconteggio::AcquistiEVendite;
    const QString giacenza = vendite ? QStringLiteral("(COALESCE(qinv, 0) + n.acq - n.ven)")
                                     : QStringLiteral("(COALESCE(qgia, 0) - COALESCE(qacq, 0) + n.acq)");
    const QString egiacenza = vendite ? QStringLiteral("(COALESCE(einv, 0) + n.acq - n.ven)")
                                      : QStringLiteral("(COALESCE(egia, 0) - COALESCE(eacq, 0) + n.acq)");
    // The value moves with the quantity on hand, at the average cost.
    const QString cambio = QStringLiteral("round(") + giacenza + QStringLiteral(" - COALESCE(qgia, 0), 6)");
    const QString valore = QStringLiteral("valgia = CASE WHEN ") + cambio +
                           QStringLiteral(" <> 0 THEN COALESCE(valgia, 0) + ") + cambio +
                           QStringLiteral(" * COALESCE(cosmp, 0) ELSE valgia END");
    QStringList articoli{sostituisce(QStringLiteral("qacq"), QStringLiteral("n.acq"))};
    QStringList codean{sostituisce(QStringLiteral("eacq"), QStringLiteral("n.acq"))};
    if (vendite) {
        articoli << sostituisce(QStringLiteral("qven"), QStringLiteral("n.ven"));
        codean << sostituisce(QStringLiteral("even"), QStringLiteral("n.ven"));
    }
    articoli << sostituisce(QStringLiteral("qgia"), giacenza) << valore;
    codean << sostituisce(QStringLiteral("egia"), egiacenza);
    const QVariantList parametri = parametriRiconteggio(dal, al);
    const QList<PassaggioTabella> passaggi{
        {QStringLiteral("articoli"),
         QStringLiteral("UPDATE articoli SET ") + articoli.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
             conSomme(QStringLiteral("articoli"), QStringLiteral("codart"), movimenti, false) +
             QStringLiteral(" WHERE articoli.rowid = n.rid"),
         parametri},
        {QStringLiteral("codean"),
         QStringLiteral("UPDATE codean SET ") + codean.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
             conSomme(QStringLiteral("codean"), QStringLiteral("eanare"), movimenti, true) +
             QStringLiteral(" WHERE codean.rowid = n.rid"),
         parametri},
    };
    return eseguiPassaggi(db, passaggi, progresso);
}

} // namespace vesk::items
