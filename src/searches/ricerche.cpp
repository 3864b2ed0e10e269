#include "searches/ricerche.h"

#include "searches/stati01.h"

namespace vesk::searches {

using namespace vesk::data;

namespace {

QString q(const char *t) { return QString::fromUtf8(t); }

// A condition put together from fixed fragments, each value bound.
struct Condizione {
    QStringList parti;
    QVariantList valori;

    void aggiungi(const QString &parte, const QVariant &valore)
    {
        parti << parte;
        valori << valore;
    }
    void aggiungi(const QString &parte) { parti << parte; }
    QString sql() const { return parti.join(q(" AND ")); }
};

QString iso(const QDate &d) { return d.toString(Qt::ISODate); }

bool conNome(const QString &nome) { return !nome.isEmpty() && !nome.startsWith(QLatin1Char(' ')); }

// The header condition of the sales search, on the header `t`.
Condizione condizioneVendite(const FiltriVendite &f)
{
    Condizione c;
    c.aggiungi(q("t.codutente = ?"), f.societa);
    if (f.dal.isValid())
        c.aggiungi(q("t.dataor >= ?"), iso(f.dal));
    if (f.al.isValid())
        c.aggiungi(q("t.dataor <= ?"), iso(f.al));
    if (f.cliente != 0)
        c.aggiungi(q("t.cliente = ?"), f.cliente);
    if (f.agente != 0)
        c.aggiungi(q("t.agente = ?"), f.agente);
    if (f.cliente == 0 && conNome(f.nomeCliente))
        c.aggiungi(q("t.dsccliente = ?"), f.nomeCliente.trimmed());
    if (!f.tipo.trimmed().isEmpty())
        c.aggiungi(q("t.tipodoc = ?"), f.tipo.trimmed());
    if (f.numeroDal != 0)
        c.aggiungi(q("t.numero >= ?"), f.numeroDal);
    if (f.numeroAl != 0)
        c.aggiungi(q("t.numero <= ?"), f.numeroAl);
    return c;
}

// The item range of a line search on the line `m`, after its company.
void rangoArticoli(Condizione &c, const QString &dal, const QString &al)
{
    if (!dal.trimmed().isEmpty())
        c.aggiungi(q("m.articoli >= ?"), dal.trimmed());
    if (!al.trimmed().isEmpty())
        c.aggiungi(q("m.articoli <= ?"), al.trimmed());
}

// Runs `sql` with the operator's code first, then the condition's values:
// the rows it wrote.
Result<qint64> scrivi(const Database &db, const QString &sql, int operatore, const Condizione &c)
{
    return db.exec(sql + c.sql(), QVariantList{operatore} + c.valori);
}

const QString DocumentiVendita =
    q("INSERT INTO stati01 (codcom, anno, numero, data, codutente, cliente, dsccliente, tipodoc, dscsede, totale) "
      "SELECT ?, t.anno, t.numero, t.dataor, t.codutente, t.cliente, t.dsccliente, t.tipodoc, t.dscsede, %1 "
      "FROM %2 t WHERE ");

const QString RigheVendita =
    q("INSERT INTO stati01 (codcom, bns, codart, desart, umart, przven, valven, desfor, desgru, qua, ivart, "
      "anno, numero, data, codutente, dsccliente, tipodoc) "
      "SELECT ?, m.bns, m.articoli, m.descrizione, m.unitam, m.prezzo, m.totrig, m.desfor, m.desgru, m.quantita, "
      "m.iva, t.anno, t.numero, t.dataor, t.codutente, t.dsccliente, t.tipodoc "
      "FROM %1 m JOIN %2 t ON t.codutente = m.codute AND t.anno = m.bannoc AND t.numero = m.bnumer WHERE ");

// Hands the bar its value after `righe` rows, when something was written.
void avanzaA(const Avanzamento &avanza, qint64 righe)
{
    if (avanza && righe > 0)
        avanza(valoreAvanzamento(righe));
}

} // namespace

int valoreAvanzamento(qint64 righe)
{
    if (righe <= 0)
        return 0;
    return int(((righe - 1) % 451 + 1) * 100);
}

Result<EsitoRicerca> ricercaVendite(const Database &db, const FiltriVendite &f, const Avanzamento &avanza)
{
    EsitoRicerca esito;
    esito.tipo = f.articoloDal.trimmed().isEmpty() ? TipoRicerca::Documenti : TipoRicerca::Righe;
    const Condizione testata = condizioneVendite(f);
    auto scritte = sostituisciRighe(db, f.operatore, [&](const Database &db) -> Result<qint64> {
        qint64 n = 0;
        if (esito.tipo == TipoRicerca::Documenti) {
            for (const auto &[tabella, totale] : {std::pair{q("bolte"), q("0")}, std::pair{q("fatte"), q("t.totale")}}) {
                auto r = scrivi(db, DocumentiVendita.arg(totale, tabella), f.operatore, testata);
                if (!r)
                    return r.failure();
                n += *r;
            }
            return n;
        }
        for (const auto &[righe, testate] : {std::pair{q("bolmo"), q("bolte")}, std::pair{q("fatmo"), q("fatte")}}) {
            // The item lines only, their header passing every filter.
            Condizione c;
            c.aggiungi(q("m.codute = ?"), f.societa);
            rangoArticoli(c, f.articoloDal, f.articoloAl);
            c.aggiungi(q("m.tipmov = ?"), q("AR"));
            c.parti += testata.parti;
            c.valori += testata.valori;
            auto r = scrivi(db, RigheVendita.arg(righe, testate), f.operatore, c);
            if (!r)
                return r.failure();
            n += *r;
            avanzaA(avanza, n);
        }
        return n;
    });
    if (!scritte)
        return scritte.failure();
    esito.righe = *scritte;
    return esito;
}

namespace {

const QString DocumentiOrdini =
    q("INSERT INTO stati01 (codcom, anno, numero, data, codutente, cliente, dsccliente, tipodoc, annofa, numfa, "
      "datafa, numbol, datbol, dscsede, totale) "
      "SELECT ?, t.anno, t.numero, t.dataor, t.codutente, t.codfor, t.dscfornitore, t.tipodoc, t.annofa, t.numfa, "
      "t.datafa, t.numbol, t.datbol, '', 0 FROM testao t WHERE ");

const QString DocumentiFatture =
    q("INSERT INTO stati01 (codcom, anno, numero, data, codutente, cliente, dsccliente, tipodoc, totale, annofa, "
      "numfa, datafa, numbol, datbol) "
      "SELECT ?, t.anno, t.numero, t.dataor, t.codutente, t.codfor, t.dscfornitore, t.tipodoc, t.totale, t.annofa, "
      "t.numfa, t.datafa, t.numbol, t.datbol FROM testaof t WHERE ");

// A delivery-note line shows the supplier's note number (its leading
// digits) and date where an invoice line shows the invoice's.
const QString RigheBolle =
    q("INSERT INTO stati01 (codcom, bns, codart, desart, umart, przven, valven, desgru, qua, ivart, anno, numero, "
      "data, numfa, datafa, codutente, dsccliente, tipodoc) "
      "SELECT ?, m.bns, m.articoli, m.descrizione, m.unitam, m.costof, m.totrig, m.desgru, m.quantita, m.iva, "
      "t.anno, t.numero, t.dataor, CAST(TRIM(t.numbol) AS INTEGER), t.datbol, t.codutente, t.dscfornitore, t.tipodoc "
      "FROM ordini m JOIN testao t ON t.codutente = m.codutente AND t.anno = m.bannoc AND t.numero = m.bnumer "
      "WHERE ");

const QString RigheFatture =
    q("INSERT INTO stati01 (codcom, bns, codart, desart, umart, przven, valven, desgru, qua, ivart, anno, numero, "
      "data, codutente, dsccliente, tipodoc, annofa, numfa, datafa, numbol, datbol) "
      "SELECT ?, m.bns, m.articoli, m.descrizione, m.unitam, m.costof, m.totrig, m.desgru, m.quantita, m.iva, "
      "t.anno, t.numero, t.dataor, t.codutente, t.dscfornitore, t.tipodoc, t.annofa, t.numfa, t.datafa, t.numbol, "
      "t.datbol FROM ordinif m JOIN testaof t ON t.codutente = m.codutente AND t.anno = m.bannoc "
      "AND t.numero = m.bnumer WHERE ");

// The header condition of the purchase search, on the header `t`; the
// type letter `lettera` decides where the dates and numbers apply.
Condizione condizioneAcquisti(const FiltriAcquisti &f, QChar lettera)
{
    Condizione c;
    c.aggiungi(q("t.codutente = ?"), f.societa);
    if (f.dal.isValid())
        c.aggiungi(q("t.anno = ?"), f.dal.year());
    if (lettera == QLatin1Char('D')) {
        if (f.dal.isValid())
            c.aggiungi(q("t.datbol >= ?"), iso(f.dal));
        if (f.al.isValid())
            c.aggiungi(q("t.datbol <= ?"), iso(f.al));
    }
    if (f.fornitore != 0)
        c.aggiungi(q("t.codfor = ?"), f.fornitore);
    if (lettera != QLatin1Char(' '))
        c.aggiungi(q("t.tipodoc = ?"), f.tipo.trimmed());
    if (f.numeroDal != 0)
        c.aggiungi(q("t.numfa >= ?"), f.numeroDal);
    if (f.numeroAl != 0)
        c.aggiungi(q("t.numfa <= ?"), f.numeroAl);
    // A supplier's note number compares as the number it starts with.
    if (lettera == QLatin1Char('D')) {
        if (f.numeroDal != 0)
            c.aggiungi(q("CAST(TRIM(t.numbol) AS INTEGER) >= ?"), f.numeroDal);
        if (f.numeroAl != 0)
            c.aggiungi(q("CAST(TRIM(t.numbol) AS INTEGER) <= ?"), f.numeroAl);
    }
    return c;
}

// The company, the search year and the item range of a purchase line `m`.
Condizione condizioneRigheAcquisto(const FiltriAcquisti &f, const Condizione &testata)
{
    Condizione c;
    c.aggiungi(q("m.codutente = ?"), f.societa);
    if (f.dal.isValid())
        c.aggiungi(q("m.bannoc = ?"), f.dal.year());
    rangoArticoli(c, f.articoloDal, f.articoloAl);
    c.parti += testata.parti;
    c.valori += testata.valori;
    c.aggiungi(q("m.totrig <> 0"));
    return c;
}

} // namespace

Result<EsitoRicerca> ricercaAcquisti(const Database &db, const FiltriAcquisti &f, const Avanzamento &avanza)
{
    EsitoRicerca esito;
    esito.tipo = f.articoloDal.trimmed().isEmpty() ? TipoRicerca::Documenti : TipoRicerca::Righe;
    const QString tipo = f.tipo.trimmed();
    const QChar lettera = tipo.isEmpty() ? QLatin1Char(' ') : tipo.at(0).toUpper();
    const bool fatture = lettera == QLatin1Char('F') || lettera == QLatin1Char(' ');
    const Condizione testata = condizioneAcquisti(f, lettera);
    auto scritte = sostituisciRighe(db, f.operatore, [&](const Database &db) -> Result<qint64> {
        if (esito.tipo == TipoRicerca::Documenti)
            return scrivi(db, fatture ? DocumentiFatture : DocumentiOrdini, f.operatore, testata);
        qint64 n = 0;
        if (lettera != QLatin1Char('F')) {
            // The lines of the delivery notes on file and loaded into stock.
            Condizione c = condizioneRigheAcquisto(f, testata);
            c.aggiungi(q("t.numbol IS NOT NULL AND TRIM(t.numbol) <> ''"));
            c.aggiungi(q("t.fl1ts = ?"), q("E"));
            if (lettera == QLatin1Char(' ')) {
                if (f.dal.isValid())
                    c.aggiungi(q("t.dataco >= ?"), iso(f.dal));
                if (f.al.isValid())
                    c.aggiungi(q("t.dataco <= ?"), iso(f.al));
            }
            auto r = scrivi(db, RigheBolle, f.operatore, c);
            if (!r)
                return r.failure();
            n += *r;
            avanzaA(avanza, n);
        }
        if (fatture) {
            Condizione c = condizioneRigheAcquisto(f, testata);
            if (f.dal.isValid())
                c.aggiungi(q("t.datafa >= ?"), iso(f.dal));
            if (f.al.isValid())
                c.aggiungi(q("t.datafa <= ?"), iso(f.al));
            auto r = scrivi(db, RigheFatture, f.operatore, c);
            if (!r)
                return r.failure();
            n += *r;
            avanzaA(avanza, n);
        }
        return n;
    });
    if (!scritte)
        return scritte.failure();
    esito.righe = *scritte;
    return esito;
}

Result<Decimal> quantitaVendute(const Database &db, int operatore)
{
    auto righe = db.query(q("SELECT s.qua FROM stati01 s JOIN tipodoc d ON d.coddoc = s.tipodoc "
                            "WHERE s.codcom = ? AND d.maga = ?"),
                          {operatore, q("SI")});
    if (!righe)
        return righe.failure();
    Decimal totale;
    for (const Row &r : *righe)
        totale += valoreOZero(r, q("qua"));
    return totale;
}

namespace {

bool coppiaBollaFattura(const QString &a, const QString &b)
{
    const QString bolla = q("DDTACQ"), differita = q("FATTACQDIFF");
    const QString x = a.trimmed().toUpper(), y = b.trimmed().toUpper();
    return (x == bolla && y == differita) || (x == differita && y == bolla);
}

} // namespace

Result<Decimal> passaDoppioni(const Database &db, int operatore)
{
    // Rows of one item, quantity and date come together.
    auto righe = db.query(q("SELECT rowid, codart, qua, tipodoc, datafa FROM stati01 WHERE codcom = ? "
                            "ORDER BY COALESCE(qua, 0), codart, datafa, rowid"),
                          {operatore});
    if (!righe)
        return righe.failure();
    Decimal totale;
    QList<qint64> doppioni;
    const Row *prima = nullptr;
    for (const Row &r : *righe) {
        const Decimal qua = valoreOZero(r, q("qua"));
        if (prima && valoreOZero(*prima, q("qua")) == qua
            && prima->text(q("codart")).trimmed().compare(r.text(q("codart")).trimmed(), Qt::CaseInsensitive) == 0
            && coppiaBollaFattura(prima->text(q("tipodoc")), r.text(q("tipodoc")))
            && !r.text(q("datafa")).isEmpty() && prima->text(q("datafa")) == r.text(q("datafa"))) {
            doppioni << r.integer(q("rowid"));
            continue;
        }
        totale += qua;
        prima = &r;
    }
    if (auto tolte = eliminaRighe(db, operatore, doppioni); !tolte)
        return tolte.failure();
    return totale;
}

Result<Decimal> totaleImporti(const Database &db, int operatore)
{
    auto righe = db.query(q("SELECT totale FROM stati01 WHERE codcom = ?"), {operatore});
    if (!righe)
        return righe.failure();
    Decimal totale;
    for (const Row &r : *righe)
        totale += valoreOZero(r, q("totale"));
    return totale;
}

} // namespace vesk::searches
