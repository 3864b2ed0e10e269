#include "statistics/statistiche_acquisti.h"

#include "purchases/invoices/invoices.h"

#include <QHash>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace vesk::statistics {

using namespace vesk::data;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

Column importo(const char *nome, const char *titolo) { return real(s(nome)).detta(s(titolo)); }

const QStringList Mesi{s("ip01"), s("ip02"), s("ip03"), s("ip04"), s("ip05"), s("ip06"),
                       s("ip07"), s("ip08"), s("ip09"), s("ip10"), s("ip11"), s("ip12")};

// An optional number read from a column: none for an empty value.
std::optional<double> numero(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok); // double: a quantity
    if (!ok)
        return std::nullopt;
    return d;
}

// An optional amount read from a column: none for an empty value or one
// that is not a number.
std::optional<Decimal> importoOpzionale(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return decimalValue(v).checked();
}

Decimal importoDi(const QVariant &v)
{
    const Decimal d = decimalValue(v);
    return d.isValid() ? d : Decimal();
}

// An item code as the work table keys it: 15 characters at most, the
// blanks of its right end dropped, compared without regard to case as the
// database compares it.
QString chiaveArticolo(const QString &codice) { return codice.left(15).trimmed().toUpper(); }

} // namespace

TableDecl tabellaStafo01()
{
    TableDecl t;
    t.name = TabellaFornitoriMese;
    t.store = Store::Company;
    t.columns = {
        integer(s("codcom")).detta(s("Operatore")),
        integer(s("anno")).detta(s("Anno")),
        integer(s("codutente")).detta(s("Società")),
        integer(s("codfor")).positivo().detta(s("Fornitore")),
        text(s("desfor"), 45).detta(s("Ragione sociale")),
    };
    for (int m = 0; m < 12; ++m)
        t.columns.append(real(Mesi.at(m)).detta(QStringLiteral("Mese %1").arg(m + 1)));
    t.columns += QList<Column>{
        importo("tota", "Totale"),
        // The line rows of the item-range mode.
        integer(s("bns")).detta(s("Ns")),
        text(s("codart"), 15).detta(s("Codice")),
        text(s("desart"), 60).detta(s("Descrizione")),
        text(s("umart"), 2).detta(s("UM")),
        importo("przven", "Costo"),
        importo("valven", "Valore"),
        text(s("desgru"), 20).detta(s("Gruppo")),
        importo("qua", "Quantità"),
        text(s("ivart"), 2).detta(s("Iva")),
        integer(s("numero")).detta(s("Numero")),
        date(s("data")).detta(s("Data")),
        text(s("dsccliente"), 45).detta(s("Fornitore")),
        text(s("tipodoc"), 13).detta(s("Tipo doc.")),
        integer(s("annofa")).detta(s("Anno fatt.")),
        integer(s("numfa")).detta(s("NumFa")),
        date(s("datafa")).detta(s("DataFa")),
        text(s("numbol"), 10).detta(s("Nr.Bolla")),
        date(s("datbol")).detta(s("Data bolla")),
    };
    t.indexes = {{s("codcom"), {s("codcom"), s("desfor")}, false}};
    return t;
}

TableDecl tabellaStati03()
{
    TableDecl t;
    t.name = TabellaTotaliArticoli;
    t.store = Store::Company;
    t.columns = {
        integer(s("codcom")).detta(s("Operatore")),
        text(s("codart"), 15).detta(s("Codice")),
        text(s("desart"), 60).detta(s("Descrizione")),
        text(s("umart"), 2).detta(s("UM")),
        text(s("desgru"), 20).detta(s("Gruppo")),
        importo("qua", "Quantità"),
        importo("cofart", "Costo"),
        importo("valven", "Valore"),
        integer(s("codutente")).detta(s("Società")),
        importo("valcos", "Valore costo"),
        importo("ricarica", "Margine"),
        importo("przven", "Prezzo medio"),
        importo("cosmp", "Costo medio"),
        text(s("desfor"), 45).detta(s("Fornitore")),
        text(s("tipart"), 1).detta(s("Tipo")),
    };
    t.indexes = {{s("codcom"), {s("codcom"), s("desart")}, false}};
    return t;
}

std::optional<Decimal> quoziente(Decimal a, Decimal b, int decimali)
{
    if (b.isZero() || !a.isValid() || !b.isValid())
        return std::nullopt;
    // a / b in units of 10^-decimali: a.units * 10^d / b.units, halves to even.
    __int128 num = a.units();
    for (int i = 0; i < decimali; ++i)
        num *= 10;
    __int128 den = b.units();
    if (den < 0) {
        den = -den;
        num = -num;
    }
    const bool negativo = num < 0;
    if (negativo)
        num = -num;
    __int128 q = num / den;
    const __int128 r = num % den;
    if (2 * r > den || (2 * r == den && (q % 2) != 0))
        ++q;
    if (negativo)
        q = -q;
    __int128 unita = q;
    for (int i = decimali; i < 5; ++i)
        unita *= 10;
    if (unita > Decimal::MaxUnits || unita < -Decimal::MaxUnits)
        return std::nullopt;
    return Decimal::fromUnits(qint64(unita));
}

bool righeConCofart()
{
    static const bool dichiarato = [] {
        for (const Column &c : purchases::invoices::tabellaOrdinif().columns)
            if (c.name.compare(s("cofart"), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }();
    return dichiarato;
}

bool rigaEsclusa(const RigaAcquisto &r)
{
    std::optional<double> iva; // double: a VAT code read as a number
    if (!r.iva.isNull() && r.iva.isValid()) {
        bool ok = false;
        const double v = r.iva.toString().trimmed().toDouble(&ok); // double: as above
        if (ok && !r.iva.toString().trimmed().isEmpty())
            iva = v;
    }
    if (r.quantita && r.cofart && iva && *r.quantita == 0 && r.cofart->isZero() && *iva == 0)
        return true;
    if (r.annobo && r.costof && *r.annobo != 0 && r.costof->isZero())
        return true;
    return false;
}

// ---------------------------------------------------------------------------
// Supplier statistics

namespace {

// The header conditions of the run, with their values.
CondizioneSql condizioniTestate(const SelezioneFornitori &s, const QString &t)
{
    CondizioneSql c;
    c.sql = t + QStringLiteral(".codutente = ?");
    c.valori << s.societa;
    if (s.dal.isValid()) {
        c.sql += QStringLiteral(" AND ") + t + QStringLiteral(".datafa >= ?");
        c.valori << s.dal;
    }
    if (s.al.isValid()) {
        c.sql += QStringLiteral(" AND ") + t + QStringLiteral(".datafa <= ?");
        c.valori << s.al;
    }
    if (s.fornitore != 0) {
        c.sql += QStringLiteral(" AND ") + t + QStringLiteral(".codfor = ?");
        c.valori << s.fornitore;
    }
    return c;
}

// The line conditions of the item range.
CondizioneSql condizioniRighe(const SelezioneFornitori &s, const QString &r)
{
    CondizioneSql c;
    c.sql = r + QStringLiteral(".articoli >= ? AND ") + r + QStringLiteral(".totrig <> 0");
    c.valori << s.articoloDal.trimmed();
    if (!s.articoloAl.trimmed().isEmpty()) {
        c.sql += QStringLiteral(" AND ") + r + QStringLiteral(".articoli <= ?");
        c.valori << s.articoloAl.trimmed();
    }
    return c;
}

// Copies the lines of the range whose invoice meets the header
// conditions; returns how many.
//
// A narrow range is read through the item index, line by line.  A wide one
// is read invoice by invoice in key order instead: fetching a tenth of the
// lines at random through the item index costs far more than reading every
// line in the order the table keeps them.
Result<qint64> copiaRighe(const Database &db, const SelezioneFornitori &s)
{
    const CondizioneSql testate = condizioniTestate(s, QStringLiteral("t"));
    CondizioneSql righe = condizioniRighe(s, QStringLiteral("r"));

    QString stima = QStringLiteral("SELECT COUNT(*) AS n, (SELECT MAX(rowid) FROM ordinif) AS tutte FROM ordinif "
                                   "WHERE codutente = ? AND articoli >= ?");
    QVariantList valoriStima{s.societa, s.articoloDal.trimmed()};
    if (!s.articoloAl.trimmed().isEmpty()) {
        stima += QStringLiteral(" AND articoli <= ?");
        valoriStima << s.articoloAl.trimmed();
    }
    auto quante = db.first(stima, valoriStima);
    if (!quante)
        return quante.failure();
    const qint64 nelRange = *quante ? (**quante).integer(QStringLiteral("n")) : 0;
    const qint64 tutte = *quante ? (**quante).integer(QStringLiteral("tutte")) : 0;
    const bool perFatture = nelRange * 20 > tutte;

    QString da = QStringLiteral("FROM ordinif r JOIN testaof t ON t.codutente = r.codutente AND t.anno = r.bannoc "
                                "AND t.numero = r.bnumer WHERE ");
    if (perFatture) {
        // The headers lead, and the item bounds are kept off the item index.
        da = QStringLiteral("FROM testaof t CROSS JOIN ordinif r ON r.codutente = t.codutente "
                            "AND r.bannoc = t.anno AND r.bnumer = t.numero WHERE ");
        righe.sql.replace(QStringLiteral("r.articoli"), QStringLiteral("+r.articoli"));
    }
    QVariantList valori{s.commesso};
    valori += righe.valori;
    valori += testate.valori;
    return db.exec(
        QStringLiteral(
            "INSERT INTO stafo01 (codcom, bns, codart, desart, umart, przven, valven, desgru, qua, ivart, anno, "
            "numero, data, codutente, dsccliente, tipodoc, annofa, numfa, datafa, numbol, datbol, ip01, ip02, ip03, "
            "ip04, ip05, ip06, ip07, ip08, ip09, ip10, ip11, ip12, tota) "
            "SELECT ?, r.bns, r.articoli, r.descrizione, r.unitam, r.costof, r.totrig, r.desgru, r.quantita, r.iva, "
            "t.anno, t.numero, t.dataor, t.codutente, t.dscfornitore, t.tipodoc, t.annofa, t.numfa, t.datafa, "
            "t.numbol, t.datbol, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 ")
            + da + righe.sql + QStringLiteral(" AND ") + testate.sql,
        valori);
}

struct RigaFornitore {
    QString nome;
    std::array<Decimal, 12> mesi{};
    Decimal totale;
};

} // namespace

Result<EsitoStatistica> elaboraFornitori(const Database &db, const SelezioneFornitori &s)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (auto r = db.exec(QStringLiteral("DELETE FROM stafo01 WHERE codcom = ?"), {s.commesso}); !r)
        return r.failure();

    CondizioneSql testate = condizioniTestate(s, QStringLiteral("testaof"));
    if (s.perArticoli()) {
        auto copiate = copiaRighe(db, s);
        if (!copiate)
            return copiate.failure();
        if (*copiate == 0) {
            if (Status c = tx.commit(); !c)
                return c.failure();
            return EsitoStatistica::NessunMovimento;
        }
        // Only the invoices that hold a line of the range: those of the
        // lines just copied (the operator's only rows so far), which met
        // the same header conditions.
        testate.sql += QStringLiteral(" AND (codutente, anno, numero) IN (SELECT codutente, anno, numero "
                                      "FROM stafo01 WHERE codcom = ?)");
        testate.valori << s.commesso;
    }

    auto lettura = db.prepare(QStringLiteral("SELECT codfor, dscfornitore, datafa, totimp FROM testaof WHERE ")
                              + testate.sql
                              + QStringLiteral(" AND datafa IS NOT NULL AND datafa <> '' ORDER BY anno, numero"));
    if (!lettura)
        return lettura.failure();
    lettura->bindAll(testate.valori);
    // Suppliers in the order they were first met, each with its sums.
    std::unordered_map<qint64, std::size_t> posto;
    std::vector<std::pair<qint64, RigaFornitore>> fornitori;
    for (;;) {
        auto passo = lettura->step();
        if (!passo)
            return passo.failure();
        if (!*passo)
            break;
        const QString giorno = lettura->column(2).toString();
        const int mese = QStringView(giorno).mid(5, 2).toInt();
        if (mese < 1 || mese > 12)
            continue;
        const qint64 codice = lettura->column(0).toLongLong();
        auto [it, nuovo] = posto.try_emplace(codice, fornitori.size());
        if (nuovo)
            fornitori.push_back({codice, RigaFornitore{lettura->column(1).toString(), {}, {}}});
        RigaFornitore &f = fornitori[it->second].second;
        const Decimal importo = importoDi(lettura->column(3));
        f.mesi[mese - 1] = (f.mesi[mese - 1] + importo).rounded(2);
        f.totale = (f.totale + importo).rounded(2);
    }

    QString campi = QStringLiteral("codcom, anno, codutente, codfor, desfor, tota");
    QString segnaposti = QStringLiteral("?, ?, ?, ?, ?, ?");
    for (const QString &m : Mesi) {
        campi += QStringLiteral(", ") + m;
        segnaposti += QStringLiteral(", ?");
    }
    auto scrittura = db.prepare(QStringLiteral("INSERT INTO stafo01 (") + campi + QStringLiteral(") VALUES (")
                                + segnaposti + QLatin1Char(')'));
    if (!scrittura)
        return scrittura.failure();
    for (const auto &[codice, f] : fornitori) {
        QVariantList v{s.commesso, s.annoLavoro, s.societa, codice, f.nome.trimmed(), QVariant(f.totale)};
        for (const Decimal &m : f.mesi)
            v << QVariant(m);
        scrittura->reset();
        scrittura->bindAll(v);
        if (auto p = scrittura->step(); !p)
            return p.failure();
    }
    if (Status c = tx.commit(); !c)
        return c.failure();
    return EsitoStatistica::Fatta;
}

// ---------------------------------------------------------------------------
// Item purchase totals

Status svuotaTotaliArticoli(const Database &db, int commesso)
{
    auto r = db.exec(QStringLiteral("DELETE FROM stati03 WHERE codcom = ?"), {commesso});
    if (!r)
        return r.failure();
    return {};
}

namespace {

struct TotaleArticolo {
    // Where the first line read of the item stands: invoices in number
    // order, their lines in item order.
    std::tuple<qint64, qint64, QString, qint64> primo;
    QString codice;
    qint64 riga = 0;        // the row id of that line
    QString descrizione, unita, gruppo;
    QVariant cofart;
    Decimal qua, valven, valcos;
};

} // namespace

Result<EsitoStatistica> elaboraArticoli(const Database &db, const SelezioneArticoli &s)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (Status v = svuotaTotaliArticoli(db, s.commesso); !v)
        return v.failure();

    QString testate = QStringLiteral("t.codutente = ?");
    QVariantList valori{s.societa};
    if (s.dal.isValid()) {
        testate += QStringLiteral(" AND t.dataor >= ?");
        valori << s.dal;
    }
    if (s.al.isValid()) {
        testate += QStringLiteral(" AND t.dataor <= ?");
        valori << s.al;
    }
    auto quante = db.first(QStringLiteral("SELECT COUNT(*) AS n FROM testaof t WHERE ") + testate, valori);
    if (!quante)
        return quante.failure();
    if (!*quante || (**quante).integer(QStringLiteral("n")) == 0) {
        if (Status c = tx.commit(); !c)
            return c.failure();
        return EsitoStatistica::NessunMovimento;
    }

    QString righe = testate;
    // A range code beginning with a blank counts as not given.
    const auto inizia = [](const QString &c) { return !c.isEmpty() && !c.at(0).isSpace(); };
    if (inizia(s.articoloDal)) {
        righe += QStringLiteral(" AND r.articoli >= ?");
        valori << s.articoloDal.trimmed();
    }
    if (inizia(s.articoloAl)) {
        righe += QStringLiteral(" AND r.articoli <= ?");
        valori << s.articoloAl.trimmed();
    }
    // The first rule tests `cofart` with the quantity and the VAT code:
    // where the lines carry no `cofart` it never skips, and neither field
    // needs reading.
    const bool conCofart = righeConCofart();
    auto lettura = db.prepare(
        QStringLiteral("SELECT t.numero, t.anno, r.articoli, r.bns, r.quantita, r.costof, r.totrig, r.annobo, "
                       "r.rowid")
        + (conCofart ? QStringLiteral(", r.iva, r.cofart") : QString())
        + QStringLiteral(" FROM testaof t JOIN ordinif r ON r.codutente = t.codutente AND r.bannoc = t.anno "
                         "AND r.bnumer = t.numero WHERE ")
        + righe);
    if (!lettura)
        return lettura.failure();
    lettura->bindAll(valori);

    QHash<QString, std::size_t> posto;
    std::vector<TotaleArticolo> articoli;
    for (;;) {
        auto passo = lettura->step();
        if (!passo)
            return passo.failure();
        if (!*passo)
            break;
        const QVariant quantita = lettura->column(4);
        const QVariant costof = lettura->column(5);
        const QVariant annobo = lettura->column(7);
        RigaAcquisto riga{numero(quantita), conCofart ? importoOpzionale(lettura->column(10)) : std::nullopt,
                          conCofart ? lettura->column(9) : QVariant(),
                          annobo.isNull() ? std::nullopt : std::optional<qint64>(annobo.toLongLong()),
                          importoOpzionale(costof)};
        if (rigaEsclusa(riga))
            continue;
        const QString codice = lettura->column(2).toString().left(15).trimmed();
        const QString chiave = chiaveArticolo(codice);
        const std::tuple<qint64, qint64, QString, qint64> dove{lettura->column(0).toLongLong(),
                                                              lettura->column(1).toLongLong(), chiave,
                                                              lettura->column(3).toLongLong()};
        auto it = posto.constFind(chiave);
        const bool nuovo = it == posto.constEnd();
        if (nuovo) {
            it = posto.insert(chiave, articoli.size());
            articoli.push_back(TotaleArticolo{});
        }
        TotaleArticolo &a = articoli[it.value()];
        if (nuovo || dove < a.primo) {
            a.primo = dove;
            a.codice = codice;
            a.riga = lettura->column(8).toLongLong();
            a.cofart = costof;
        }
        // Empty values count as 0.
        const Decimal q = importoDi(quantita);
        a.qua += q;
        a.valven += importoDi(lettura->column(6)).rounded(2);
        a.valcos += moltiplica(q, importoDi(costof), 2);
    }

    // Description, unit and group of each item's first line.
    auto prima = db.prepare(QStringLiteral("SELECT descrizione, unitam, desgru FROM ordinif WHERE rowid = ?"));
    if (!prima)
        return prima.failure();
    for (TotaleArticolo &a : articoli) {
        prima->reset();
        prima->bindAll({a.riga});
        auto passo = prima->step();
        if (!passo)
            return passo.failure();
        if (*passo) {
            a.descrizione = prima->column(0).toString();
            a.unita = prima->column(1).toString();
            a.gruppo = prima->column(2).toString();
        }
    }

    auto scrittura = db.prepare(QStringLiteral(
        "INSERT INTO stati03 (codcom, codart, desart, umart, desgru, qua, cofart, valven, codutente, valcos, "
        "ricarica, przven, cosmp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    if (!scrittura)
        return scrittura.failure();
    const auto opzionale = [](const std::optional<Decimal> &d) { return d ? QVariant(*d) : QVariant(); };
    for (const TotaleArticolo &a : articoli) {
        // The closing pass: margin, average price and average cost.
        std::optional<Decimal> ricarica;
        if (!a.valven.isZero())
            if (auto m = quoziente((a.valven - a.valcos) * Decimal::fromInt(100), a.valven, 2))
                ricarica = m;
        scrittura->reset();
        scrittura->bindAll({s.commesso, a.codice, a.descrizione, a.unita, a.gruppo, QVariant(a.qua), a.cofart,
                            QVariant(a.valven), s.societa, QVariant(a.valcos), opzionale(ricarica),
                            opzionale(quoziente(a.valven, a.qua, 3)), opzionale(quoziente(a.valcos, a.qua, 3))});
        if (auto p = scrittura->step(); !p)
            return p.failure();
    }
    if (Status c = tx.commit(); !c)
        return c.failure();
    return EsitoStatistica::Fatta;
}

// ---------------------------------------------------------------------------
// What the result windows read

CondizioneSql condizioneFornitori(int commesso)
{
    return {QStringLiteral("codcom = ? AND codfor IS NOT NULL"), {commesso}};
}

CondizioneSql condizioneArticoli(int commesso) { return {QStringLiteral("codcom = ?"), {commesso}}; }

Result<std::array<Decimal, 12>> totaliMensili(const Database &db, int commesso)
{
    auto righe = righeFornitori(db, commesso);
    if (!righe)
        return righe.failure();
    std::array<Decimal, 12> totali{};
    for (const Row &r : *righe)
        for (int m = 0; m < 12; ++m)
            totali[m] += importoDi(r.value(Mesi.at(m)));
    return totali;
}

Result<Rows> righeFornitori(const Database &db, int commesso)
{
    const CondizioneSql c = condizioneFornitori(commesso);
    return db.query(QStringLiteral("SELECT * FROM stafo01 WHERE ") + c.sql + QStringLiteral(" ORDER BY desfor, rowid"),
                    c.valori);
}

Result<TotaliArticoli> totaliArticoli(const Database &db, int commesso)
{
    auto righe = db.query(QStringLiteral("SELECT qua, valcos, valven FROM stati03 WHERE codcom = ?"), {commesso});
    if (!righe)
        return righe.failure();
    TotaliArticoli t;
    for (const Row &r : *righe) {
        t.quantita += importoDi(r.value(QStringLiteral("qua")));
        t.valoreCosto += importoDi(r.value(QStringLiteral("valcos")));
        t.valoreAcquisto += importoDi(r.value(QStringLiteral("valven")));
    }
    if (!t.valoreAcquisto.isZero())
        t.margine = quoziente((t.valoreAcquisto - t.valoreCosto) * Decimal::fromInt(100), t.valoreAcquisto, 2);
    return t;
}

Result<Rows> righeArticoli(const Database &db, const CondizioneSql &condizione, const QString &ordine)
{
    // `ordine` is one of the table's own fields, never a typed text.
    bool campoNoto = false;
    for (const Column &c : tabellaStati03().columns)
        campoNoto = campoNoto || c.name == ordine;
    const QString campo = campoNoto ? ordine : QStringLiteral("desart");
    return db.query(QStringLiteral("SELECT * FROM stati03 WHERE ") + condizione.sql + QStringLiteral(" ORDER BY ")
                        + campo + QStringLiteral(", rowid"),
                    condizione.valori);
}

} // namespace vesk::statistics
