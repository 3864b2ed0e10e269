// The stock movement service: the documents' rules, the posting of one
// line into the item and barcode counters, and the journal that lets a
// line be taken back exactly.

#include "items/giacenze.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

namespace vesk::items {

using namespace vesk::data;

namespace {

const std::array<QString, 10> &nomiMovimenti()
{
    static const std::array<QString, 10> nomi = {
        QStringLiteral("scarico_vendita"),   QStringLiteral("storno_vendita"),   QStringLiteral("carico_reso"),
        QStringLiteral("storno_reso"),       QStringLiteral("carico_acquisto"),  QStringLiteral("storno_acquisto"),
        QStringLiteral("carico_quantita"),   QStringLiteral("carico_costi"),     QStringLiteral("carico_inventario"),
        QStringLiteral("storno_inventario"),
    };
    return nomi;
}

const std::array<QString, 17> &nomiDocumenti()
{
    static const std::array<QString, 17> nomi = {
        QStringLiteral("BollaDaOrdine"),          QStringLiteral("FatturaImmediata"),
        QStringLiteral("NotaCreditoDaFattura"),   QStringLiteral("EditorBolle"),
        QStringLiteral("EditorFatture"),          QStringLiteral("EditorNoteCredito"),
        QStringLiteral("Resi"),                   QStringLiteral("RigaOrdineFornitore"),
        QStringLiteral("RigaBollaFornitore"),     QStringLiteral("RigaFatturaFornitore"),
        QStringLiteral("OrdineInBollaFornitore"), QStringLiteral("InFatturaFornitore"),
        QStringLiteral("ImportBolleInFattura"),   QStringLiteral("ConfermaFatturaFornitore"),
        QStringLiteral("CancellaFatturaFornitore"), QStringLiteral("CancellaBollaFornitore"),
        QStringLiteral("Inventario"),
    };
    static_assert(17 == size_t(Documento::Inventario) + 1);
    return nomi;
}

bool vendita(Movimento m) { return m == Movimento::scarico_vendita || m == Movimento::storno_vendita; }

// Kinds that copy the line's costs into the item's last costs.
bool copiaCosti(Movimento m) { return m == Movimento::carico_acquisto || m == Movimento::carico_costi; }

// Kinds whose item row gets its average cost recomputed.
bool ricalcolaCmp(Movimento m)
{
    return m == Movimento::carico_acquisto || m == Movimento::storno_acquisto || m == Movimento::storno_inventario;
}

// Kinds that queue the barcode for labels.
bool accodaEtichetta(Movimento m)
{
    return m == Movimento::carico_acquisto || m == Movimento::storno_acquisto || m == Movimento::carico_quantita ||
           m == Movimento::storno_inventario;
}

// The journal entry a kind writes: cost-only postings apart from the
// line's stock posting.
QString voce(Movimento m) { return m == Movimento::carico_costi ? QStringLiteral("C") : QStringLiteral("Q"); }

bool vuotoOConBlank(const QString &codice) { return codice.isEmpty() || codice.at(0) == QLatin1Char(' '); }

// How the item's average cost is set by one update.
enum class ModoCmp { Invariato = 0, Dopo = 1 };

struct UltimiCosti {
    bool copia = false;
    RigaMagazzino riga;
};

// The item's counters moved by the deltas of `e`, with the average cost
// and the last costs as asked.  The average cost is recomputed after the
// change (value over quantity, kept when the quantity is 0).
Status muoviArticolo(const Database &db, const Effetto &e, ModoCmp cmp, const UltimiCosti &costi)
{
    if (e.codart.isEmpty())
        return {};
    static const QString sql = QStringLiteral(
        "UPDATE articoli SET qinv = COALESCE(qinv, 0) + ?1, qacq = COALESCE(qacq, 0) + ?2, "
        "qven = COALESCE(qven, 0) + ?3, qres = COALESCE(qres, 0) + ?4, qgia = COALESCE(qgia, 0) + ?5, "
        "valgia = COALESCE(valgia, 0) + ?6, "
        "cosmp = CASE WHEN ?7 AND COALESCE(qgia, 0) + ?5 <> 0 "
        "THEN (COALESCE(valgia, 0) + ?6) / (COALESCE(qgia, 0) + ?5) ELSE cosmp END, "
        "cobart = CASE WHEN ?8 THEN ?9 ELSE cobart END, cofart = CASE WHEN ?8 THEN ?10 ELSE cofart END, "
        "sc1art = CASE WHEN ?8 THEN ?11 ELSE sc1art END, sc2art = CASE WHEN ?8 THEN ?12 ELSE sc2art END, "
        "sc3art = CASE WHEN ?8 THEN ?13 ELSE sc3art END, conai = CASE WHEN ?8 THEN ?14 ELSE conai END, "
        "scomag = CASE WHEN ?8 THEN ?15 ELSE scomag END WHERE codart = ?16");
    const RigaMagazzino &r = costi.riga;
    auto fatto = db.exec(sql, {e.qinv, e.qacq, e.qven, e.qres, e.qgia, e.valgia, cmp == ModoCmp::Dopo ? 1 : 0,
                               costi.copia ? 1 : 0, r.costob, r.costof, r.sc1ord, r.sc2ord, r.sc3ord, r.conai,
                               r.bflag2, e.codart});
    if (!fatto)
        return fatto.failure();
    return {};
}

Status muoviBarcode(const Database &db, const Effetto &e, bool etichetta)
{
    if (e.eanare.isEmpty())
        return {};
    static const QString sql = QStringLiteral(
        "UPDATE codean SET einv = COALESCE(einv, 0) + ?, eacq = COALESCE(eacq, 0) + ?, eres = COALESCE(eres, 0) + ?, "
        "even = COALESCE(even, 0) + ?, egia = COALESCE(egia, 0) + ?, "
        "flagean = CASE WHEN ? THEN ? ELSE flagean END WHERE eanare = ?");
    // "S" queues the barcode for the label sheets.
    auto fatto = db.exec(sql, {e.einv, e.eacq, e.eres, e.even, e.egia, etichetta ? 1 : 0, QStringLiteral("S"), e.eanare});
    if (!fatto)
        return fatto.failure();
    return {};
}

// A posting that names no barcode moved none: it keeps no barcode
// quantity, so that the journal's barcode columns add up to the barcodes'
// counters.
void senzaBarcode(Effetto &e)
{
    if (e.eanare.isEmpty())
        e.einv = e.eacq = e.eres = e.even = e.egia = 0;
}

Effetto negato(const Effetto &e)
{
    Effetto n = e;
    for (double *v : {&n.qinv, &n.qacq, &n.qven, &n.qres, &n.qgia, &n.valgia, &n.einv, &n.eacq, &n.eres, &n.even, &n.egia})
        *v = -*v;
    return n;
}

// Takes back one journal row.  The average cost is recomputed by the
// after form where `cmp` asks it or where the posting had changed it.
Status annulla(const Database &db, const Effetto &e, bool etichetta, bool cmp)
{
    const auto m = movimentoDaNome(e.movimento);
    const bool ricalcola = cmp || (m && ricalcolaCmp(*m));
    const Effetto n = negato(e);
    if (auto s = muoviArticolo(db, n, ricalcola ? ModoCmp::Dopo : ModoCmp::Invariato, {}); !s)
        return s;
    return muoviBarcode(db, n, etichetta);
}

// The fields of a journal row that make its effect, in the order
// `effettoDa` takes them.
const std::array<QString, 17> &campiEffetto()
{
    static const std::array<QString, 17> campi = {
        QStringLiteral("movimento"), QStringLiteral("quantita"), QStringLiteral("fattore"), QStringLiteral("variante"),
        QStringLiteral("codart"),    QStringLiteral("eanare"),   QStringLiteral("qinv"),    QStringLiteral("qacq"),
        QStringLiteral("qven"),      QStringLiteral("qres"),     QStringLiteral("qgia"),    QStringLiteral("valgia"),
        QStringLiteral("einv"),      QStringLiteral("eacq"),     QStringLiteral("eres"),    QStringLiteral("even"),
        QStringLiteral("egia"),
    };
    return campi;
}

// The effect of a journal row whose field `k` of `campiEffetto` is `valore(k)`.
template <typename Valore> Effetto effettoDa(Valore valore)
{
    Effetto e;
    e.movimento = valore(0).toString();
    e.quantita = valore(1).toDouble(); // double: a quantity
    e.fattore = valore(2).toDouble(); // double: a conversion factor, a ratio of quantities
    e.variante = valore(3).toString();
    e.codart = valore(4).toString();
    e.eanare = valore(5).toString();
    double *const contatori[] = {&e.qinv, &e.qacq, &e.qven, &e.qres, &e.qgia, &e.valgia,
                                 &e.einv, &e.eacq, &e.eres, &e.even, &e.egia};
    for (int k = 0; k < 11; ++k)
        *contatori[k] = valore(6 + k).toDouble(); // double: quantities and the stock value they moved
    return e;
}

Effetto effettoDaRiga(const Row &r)
{
    return effettoDa([&](int k) { return r.value(campiEffetto()[std::size_t(k)]); });
}

QVariantList chiaveParametri(const ChiaveRiga &k) { return {k.tabdoc, k.codute, k.anno, k.numero, k.riga}; }

// The document a journal row belongs to: its kind, date and party.
struct Origine {
    Documento documento;
    const OpzioniDocumento &opzioni;
};

// A journal row's 27 fields, in the order its statements bind them.
const QString InserisciGiornale = QStringLiteral(
    "INSERT OR REPLACE INTO movimag (tabdoc, codute, anno, numero, riga, voce, movimento, quantita, fattore, "
    "variante, codart, eanare, qinv, qacq, qven, qres, qgia, valgia, einv, eacq, eres, even, egia, datadoc, "
    "tipodoc, parte, stornata) ");

const QString ScriviGiornale =
    InserisciGiornale + QStringLiteral("VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                       "?, ?, ?)");

// One row for each line number of the JSON list bound at 28, the line
// taking the place of 5; every other field as `ScriviGiornale` binds it.
const QString ScriviGiornaleRighe = []() -> QString {
    QStringList campi;
    for (int i = 1; i <= 27; ++i)
        campi << (i == 5 ? QStringLiteral("j.value") : QLatin1Char('?') + QString::number(i));
    return InserisciGiornale + QStringLiteral("SELECT ") + campi.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM json_each(?28) j");
}();

// The document's own fields of a journal row, in their places 24 to 26.
QVariant dataGiornale(const Origine &o)
{
    return o.opzioni.data.isValid() ? QVariant(o.opzioni.data.toString(Qt::ISODate)) : QVariant();
}

QString marcaStornata(bool stornata) { return stornata ? QStringLiteral("S") : QString(); }

// Writes one journal row; `stornata` marks the line as taken back (a row
// that moved nothing).
Status scriviGiornale(const Database &db, const ChiaveRiga &k, const QString &v, const Effetto &e, const Origine &o,
                      bool stornata = false)
{
    QVariantList p = chiaveParametri(k);
    p << v << e.movimento << e.quantita << e.fattore << e.variante << e.codart << e.eanare << e.qinv << e.qacq
      << e.qven << e.qres << e.qgia << e.valgia << e.einv << e.eacq << e.eres << e.even << e.egia << dataGiornale(o)
      << nomeDocumento(o.documento) << o.opzioni.parte << marcaStornata(stornata);
    auto fatto = db.exec(ScriviGiornale, p);
    if (!fatto)
        return fatto.failure();
    return {};
}

// The journal rows of many lines of one document, as `scriviGiornale`
// writes them, through one statement: the document's fields are bound
// once and each row binds only its own.
class GiornaleDocumento {
public:
    static Result<GiornaleDocumento> apri(const Database &db, const ChiaveRiga &documento, const Origine &o,
                                          const QString &sql = ScriviGiornale)
    {
        auto st = db.prepare(sql);
        if (!st)
            return st.failure();
        GiornaleDocumento g(std::move(*st));
        g.st_.bind(1, documento.tabdoc);
        g.st_.bind(2, documento.codute);
        g.st_.bind(3, documento.anno);
        g.st_.bind(4, documento.numero);
        g.st_.bind(24, dataGiornale(o));
        g.st_.bind(25, nomeDocumento(o.documento));
        g.st_.bind(26, o.opzioni.parte);
        return g;
    }

    Status scrivi(int riga, const QString &v, const Effetto &e, bool stornata = false)
    {
        int i = 5;
        for (const QVariant &x : {QVariant(riga), QVariant(v), QVariant(e.movimento), QVariant(e.quantita),
                                  QVariant(e.fattore), QVariant(e.variante), QVariant(e.codart),
                                  QVariant(e.eanare)})
            st_.bind(i++, x);
        for (double x : {e.qinv, e.qacq, e.qven, e.qres, e.qgia, e.valgia, e.einv, e.eacq, e.eres, e.even, e.egia})
            st_.bind(i++, x);
        st_.bind(27, marcaStornata(stornata));
        auto passo = st_.step();
        st_.riavvia();
        if (!passo)
            return passo.failure();
        return {};
    }

    // The mark that each line of `righe` was taken back, written as
    // `scriviGiornale` writes one, by one statement.
    static Status scriviStornate(const Database &db, const ChiaveRiga &documento, const Origine &o,
                                 const QList<int> &righe)
    {
        auto g = apri(db, documento, o, ScriviGiornaleRighe);
        if (!g)
            return g.failure();
        QStringList numeri;
        for (int n : righe)
            numeri.append(QString::number(n));
        g->st_.bind(28, QString(QLatin1Char('[') + numeri.join(QLatin1Char(',')) + QLatin1Char(']')));
        return g->scrivi(0, QStringLiteral("Q"), Effetto{}, true);
    }

private:
    explicit GiornaleDocumento(Statement st) : st_(std::move(st)) {}
    Statement st_;
};

const QString CancellaRiga = QStringLiteral(
    "DELETE FROM movimag WHERE tabdoc = ? AND codute = ? AND anno = ? AND numero = ? AND riga = ?");

// The line's journal rows give way to the one mark that it was taken back.
Status segnaStornata(const Database &db, const ChiaveRiga &k, const Origine &o)
{
    if (auto fatto = db.exec(CancellaRiga, chiaveParametri(k)); !fatto)
        return fatto.failure();
    return scriviGiornale(db, k, QStringLiteral("Q"), Effetto{}, o, true);
}

bool rigaStornata(const Row &r) { return r.text(QStringLiteral("stornata")) == QStringLiteral("S"); }

// The barcode row of the line, when there is one.
struct Barcode {
    QString eanare;
    QString codare;
    QString desfor;
    double econv = 0;
};

Result<std::optional<Barcode>> leggiBarcode(const Database &db, const QString &ean)
{
    if (rtrim(ean).isEmpty())
        return std::optional<Barcode>();
    static const QString sql = QStringLiteral("SELECT eanare, codare, desfor, econv FROM codean WHERE eanare = ?");
    auto r = db.first(sql, {ean});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<Barcode>();
    const Row &row = **r;
    return std::optional<Barcode>(Barcode{row.text(QStringLiteral("eanare")), row.text(QStringLiteral("codare")),
                                          row.text(QStringLiteral("desfor")),
                                          row.real(QStringLiteral("econv"))}); // double: a conversion factor
}

struct Articolo {
    QString codart;
    int prisec = 1;
    QString codarpri;
    double fconv = 0;
    // The running counters the postings move, at the stored real's
    // precision: the stock value is quantities times average costs, with
    // more decimals than an amount, and the average cost their quotient.
    double cosmp = 0, qgia = 0, valgia = 0; // double: running stock counters, see above
};

Result<std::optional<Articolo>> leggiArticolo(const Database &db, const QString &codart)
{
    static const QString sql = QStringLiteral(
        "SELECT codart, prisec, codarpri, fconv, cosmp, qgia, valgia FROM articoli WHERE codart = ?");
    auto r = db.first(sql, {codart});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<Articolo>();
    const Row &row = **r;
    Articolo a;
    a.codart = row.text(QStringLiteral("codart"));
    // An empty kind counts as a primary item.
    a.prisec = row.isNull(QStringLiteral("prisec")) ? 1 : int(row.integer(QStringLiteral("prisec")));
    a.codarpri = row.text(QStringLiteral("codarpri"));
    a.fconv = row.real(QStringLiteral("fconv")); // double: a conversion factor
    a.cosmp = row.real(QStringLiteral("cosmp")); // double: the average cost, a quotient value / quantity
    a.qgia = row.real(QStringLiteral("qgia")); // double: a quantity
    a.valgia = row.real(QStringLiteral("valgia")); // double: the running stock value, quantities x costs
    return std::optional<Articolo>(a);
}

// The primary's barcode a secondary item's sale moves (empty: none).
Result<QString> barcodePrimario(const Database &db, Secondario s, const QString &primario, const QString &desfor)
{
    static const QString stessoFornitore =
        QStringLiteral("SELECT eanare FROM codean WHERE codare = ? AND desfor = ? ORDER BY rowid LIMIT 1");
    static const QString primoPerIndice =
        QStringLiteral("SELECT eanare FROM codean WHERE codare = ? ORDER BY codare, rowid LIMIT 1");
    auto r = s == Secondario::S1 ? db.first(stessoFornitore, {primario, desfor}) : db.first(primoPerIndice, {primario});
    if (!r)
        return r.failure();
    return r->has_value() ? (**r).text(QStringLiteral("eanare")) : QString();
}

// The exact product `p` of a cost and a quantity, in units of 10^-15,
// rounded once to `decimali` (0..5) when given, else only to the nearest
// double.
double valoreScalato(__int128 p, std::optional<int> decimali) // double: a stock value, as the counters keep it
{
    if (decimali) {
        // 10^-15 units over 10^10 are a decimal's units.
        constexpr __int128 AlQuinto = 10000000000;
        if (const Decimal d = quozienteEsatto(p, AlQuinto, *decimali); d.isValid())
            return d.toDouble(); // double: the stock value, as the counters keep it
    }
    const QByteArray testo = scaledToString(p, 15).toLatin1();
    double v = 0;
    std::from_chars(testo.constData(), testo.constData() + testo.size(), v);
    return v;
}

// The value of `quantita` at `costo` (an average cost, or a conversion
// factor for a quantity): the product of the two decimals as they were
// typed (nine decimals of the cost, six of the quantity at most), worked
// out exactly and rounded once, to `decimali` when given, else only to
// the nearest double.  A value past that range keeps the floating-point
// product.
double valoreGiacenza(double costo, double quantita, // double: an average cost (a quotient) or a factor
                      std::optional<int> decimali = std::nullopt)
{
    const auto c = roundScaled(costo, 9);
    const auto q = roundScaled(quantita, 6);
    if (!c || !q)
        return decimali ? arrotonda(costo * quantita, *decimali) : costo * quantita;
    return valoreScalato(__int128(*c) * __int128(*q), decimali);
}

// The same at a cost or a price held exactly, five decimals: the product
// of its digits and the quantity's.  A cost fuori intervallo gives no
// number, and a product past that range the floating-point one.
double valoreGiacenza(Decimal costo, double quantita) // double: a stock value and a quantity, as the counters keep them
{
    if (!costo.isValid())
        return std::numeric_limits<double>::quiet_NaN();
    constexpr qint64 AlNono = 10000;    // units of 10^-5 to units of 10^-9
    const auto q = roundScaled(quantita, 6);
    if (q && std::abs(costo.units()) <= std::numeric_limits<qint64>::max() / AlNono)
        return valoreScalato(__int128(costo.units() * AlNono) * __int128(*q), std::nullopt);
    return double(costo.units()) / double(Decimal::Scale) * quantita; // double: past the exact range, as before
}

// The quantity as the line holds it, never rounded: its removal takes
// back the same.
double quantitaDaPostare(const RigaMagazzino &riga, const Regola &regola)
{
    return regola.quantitaRicevuta ? riga.quanci : riga.quantita;
}

} // namespace

QString nomeMovimento(Movimento m) { return nomiMovimenti().at(size_t(m)); }

QString nomeDocumento(Documento d) { return nomiDocumenti().at(size_t(d)); }

std::optional<Documento> documentoDaNome(const QString &nome)
{
    const auto &nomi = nomiDocumenti();
    for (size_t i = 0; i < nomi.size(); ++i)
        if (nomi[i] == nome)
            return Documento(i);
    return std::nullopt;
}

std::optional<Movimento> movimentoDaNome(const QString &nome)
{
    const auto &nomi = nomiMovimenti();
    for (size_t i = 0; i < nomi.size(); ++i)
        if (nomi[i] == nome)
            return Movimento(i);
    return std::nullopt;
}

const RegoleDocumento &regoleDocumento(Documento d)
{
    using M = Movimento;
    using F = Fattore;
    using S = Secondario;
    // Removal in the editors: the delivery-note and invoice editors take
    // back the sales their lines were posted with.
    static const Passo stornoBolle{{.movimento = M::storno_vendita, .fattore = F::F2, .secondario = S::S1}, RigaArticolo};
    static const Passo stornoFatture{{.movimento = M::storno_vendita, .fattore = F::F3, .secondario = S::S1},
                                     RigaArticolo | MagazzinoSI};
    static const Passo stornoNoteCredito{{.movimento = M::storno_reso, .eanPrima = true}, RigaArticolo};
    static const Passo stornoFatturaFornitore{{.movimento = M::storno_acquisto, .quantitaRicevuta = true}, MagazzinoSI};
    static const Passo stornoBollaFornitore{{.movimento = M::storno_acquisto, .quantitaRicevuta = true}, 0};
    // The sales copied from another document: factor F1, the primary's
    // barcode by supplier, the value term rounded.
    static const Regola venditaCopiata{
        .movimento = M::scarico_vendita, .fattore = F::F1, .secondario = S::S1, .valoreArrotondato = true};

    static const RegoleDocumento tabella[] = {
        // BollaDaOrdine
        {Passo{venditaCopiata, ConBarcode}, stornoBolle},
        // FatturaImmediata
        {Passo{venditaCopiata, ConBarcode}, stornoFatture},
        // NotaCreditoDaFattura: the copied lines carry the negated quantity.
        {Passo{venditaCopiata, ConBarcode}, stornoNoteCredito},
        // EditorBolle
        {Passo{{.movimento = M::scarico_vendita, .fattore = F::F4, .secondario = S::S2}, RigaArticolo | BarcodeEsistente},
         stornoBolle},
        // EditorFatture
        {Passo{{.movimento = M::scarico_vendita, .fattore = F::F5, .secondario = S::S2}, MagazzinoSI | BarcodeEsistente},
         stornoFatture},
        // EditorNoteCredito
        {Passo{{.movimento = M::carico_reso}, BarcodeEsistente}, stornoNoteCredito},
        // Resi
        {Passo{{.movimento = M::scarico_vendita}, BarcodeEsistente},
         Passo{{.movimento = M::storno_vendita, .eanPrima = true}, RigaArticolo}},
        // RigaOrdineFornitore
        {Passo{{.movimento = M::carico_acquisto, .quantitaRicevuta = true}, MagazzinoSI},
         Passo{{.movimento = M::storno_acquisto, .quantitaRicevuta = true}, MagazzinoSI}},
        // RigaBollaFornitore: a correction of a received line loads quantity
        // and value as the receipt did (it replaces the receipt's posting of
        // the same line); the last costs stay those of the receipt.
        {Passo{{.movimento = M::carico_acquisto, .quantitaRicevuta = true, .costiInvariati = true}, MagazzinoSI},
         Passo{{.movimento = M::storno_acquisto, .quantitaRicevuta = true}, MagazzinoSI}},
        // RigaFatturaFornitore: the received quantity as typed, never rounded.
        {Passo{{.movimento = M::carico_acquisto, .quantitaRicevuta = true}, MagazzinoSI}, stornoFatturaFornitore},
        // OrdineInBollaFornitore: the goods arrive, with their value.
        {Passo{{.movimento = M::carico_acquisto, .quantitaRicevuta = true, .costiSoloSePositivo = true},
               MagazzinoSI | NonConvertito | RicevutoNonZero},
         stornoBollaFornitore},
        // InFatturaFornitore: the goods of an order arrive with the invoice;
        // a delivery note's lines keep the posting of their receipt.
        {Passo{{.movimento = M::carico_acquisto, .quantitaRicevuta = true, .costiSoloSePositivo = true}, MagazzinoSI},
         stornoFatturaFornitore},
        // ImportBolleInFattura: the value came with the delivery notes; only
        // the last costs are copied.  Taken back with the invoice, from the
        // journal.
        {Passo{{.movimento = M::carico_costi, .quantitaRicevuta = true}, 0}, std::nullopt},
        // ConfermaFatturaFornitore: the last costs copied, nothing else.
        {Passo{{.movimento = M::carico_costi, .quantitaRicevuta = true}, CodiceNonVuoto}, std::nullopt},
        // CancellaFatturaFornitore
        {std::nullopt, stornoFatturaFornitore},
        // CancellaBollaFornitore
        {std::nullopt, stornoBollaFornitore},
        // Inventario
        {Passo{{.movimento = M::carico_inventario, .eanSenzaArticolo = true}, 0},
         Passo{{.movimento = M::storno_inventario}, RigaArticolo | GiaRegistrata}},
    };
    static_assert(std::size(tabella) == size_t(Documento::Inventario) + 1);
    return tabella[size_t(d)];
}

Result<bool> daRegistrare(const Database &db, Documento d, const RigaMagazzino &riga, const OpzioniDocumento &opzioni,
                          bool storno)
{
    const RegoleDocumento &regole = regoleDocumento(d);
    const std::optional<Passo> &passo = storno ? regole.storno : regole.registrazione;
    if (!passo)
        return false;
    const unsigned c = passo->condizioni;
    if ((c & ConBarcode) && rtrim(riga.ean).isEmpty())
        return false;
    if ((c & RigaArticolo) && rtrim(riga.tipmov).compare(QStringLiteral("AR"), Qt::CaseInsensitive) != 0)
        return false;
    if ((c & MagazzinoSI) && !opzioni.magazzino)
        return false;
    if ((c & NonConvertito) && opzioni.convertito)
        return false;
    if ((c & RicevutoNonZero) && riga.quanci == 0)
        return false;
    if ((c & CodiceNonVuoto) && rtrim(riga.articolo).isEmpty())
        return false;
    if ((c & GiaRegistrata) && rtrim(riga.bflag1).compare(QStringLiteral("E"), Qt::CaseInsensitive) != 0)
        return false;
    if (c & BarcodeEsistente) {
        auto b = leggiBarcode(db, riga.ean);
        if (!b)
            return b.failure();
        if (!b->has_value())
            return false;
    }
    return true;
}

double fattore_conversione(Fattore variante, const FontiFattore &fonti) // double: a ratio of quantities
{
    double f = 1;   // double: a ratio of quantities, taken exactly as its source holds it
    // A source gives the factor only when it holds one (not empty, not 0).
    const auto prendi = [&f](double v) {
        if (v != 0)
            f = v;
    };
    switch (variante) {
    case Fattore::Nessuno:
        break;
    case Fattore::F1:
    case Fattore::F3:
        prendi(fonti.econv);
        prendi(fonti.fconvListino);
        break;
    case Fattore::F2:
        prendi(fonti.econv);
        if (fonti.secondario)
            prendi(fonti.fconvListino);
        break;
    case Fattore::F4:
        if (fonti.secondario)
            prendi(fonti.fconvArticolo);
        break;
    case Fattore::F5:
        if (fonti.secondario)
            prendi(fonti.fconvArticolo);
        prendi(fonti.econv);
        prendi(fonti.fconvListino);
        break;
    }
    return f;
}

bool fattoreDaListino(Fattore variante, bool secondario)
{
    switch (variante) {
    case Fattore::F1:
    case Fattore::F3:
    case Fattore::F5:
        return true;
    case Fattore::F2:
        return secondario;
    case Fattore::Nessuno:
    case Fattore::F4:
        break;
    }
    return false;
}

Result<std::optional<ArticoloMosso>> trova_primario(const Database &db, const QString &codart)
{
    auto a = leggiArticolo(db, codart);
    if (!a)
        return a.failure();
    if (!a->has_value())
        return std::optional<ArticoloMosso>();
    if ((**a).prisec != 2)
        return std::optional<ArticoloMosso>(ArticoloMosso{(**a).codart, false});
    auto p = leggiArticolo(db, (**a).codarpri);
    if (!p)
        return p.failure();
    if (!p->has_value())
        return std::optional<ArticoloMosso>();
    return std::optional<ArticoloMosso>(ArticoloMosso{(**p).codart, true});
}

Costo calcola_cmp(double valgia, double qgia, double cosmp, double valore, double quantita) // double: stock counters
{
    const double v = valgia + valore;
    const double n = qgia + quantita;
    return {v, n != 0 ? v / n : cosmp};
}

Result<Effetto> aggiorna_giacenze(const Database &db, const RigaMagazzino &riga, const Regola &regola,
                                  const OpzioniDocumento &)
{
    Effetto e;
    QString codice = riga.articolo;
    if (vuotoOConBlank(codice))
        return e;
    auto letto = leggiBarcode(db, riga.ean);
    if (!letto)
        return letto.failure();
    const std::optional<Barcode> ean = *letto;
    if (regola.eanPrima) {
        if (!ean)
            return e;
        codice = ean->codare;
    }
    auto trovato = leggiArticolo(db, codice);
    if (!trovato)
        return trovato.failure();
    std::optional<Articolo> articolo = *trovato;
    const Movimento m = regola.movimento;
    const double q = quantitaDaPostare(riga, regola);
    e.movimento = nomeMovimento(m);
    e.quantita = q;
    if (!articolo) {
        if (!regola.eanSenzaArticolo || !ean)
            return Effetto{};
        e.eanare = ean->eanare;
    } else {
        e.codart = articolo->codart;
        if (ean)
            e.eanare = ean->eanare;
    }

    if (articolo && vendita(m)) {
        const bool secondario = articolo->prisec == 2;
        e.fattore = fattore_conversione(regola.fattore,
                                        {ean ? ean->econv : 0, secondario, articolo->fconv, riga.fconvListino});
        if (secondario && regola.secondario != Secondario::Nessuno) {
            auto p = leggiArticolo(db, articolo->codarpri);
            if (!p)
                return p.failure();
            if (!p->has_value())
                return Effetto{};
            articolo = *p;
            e.codart = articolo->codart;
            e.variante = regola.secondario == Secondario::S1 ? QStringLiteral("S1") : QStringLiteral("S2");
            auto b = barcodePrimario(db, regola.secondario, articolo->codart, ean ? ean->desfor : QString());
            if (!b)
                return b.failure();
            e.eanare = *b;
        }
    }

    const double c = articolo ? articolo->cosmp : 0;
    // The quantity times the factor, worked out exactly and rounded once;
    // without a factor the quantity as the line holds it.
    const double qf = e.fattore == 1 ? q : valoreGiacenza(e.fattore, q); // double: a quantity
    auto valoreVendita = [&](double quantita) {
        return regola.valoreArrotondato ? valoreGiacenza(c, quantita, 4) : valoreGiacenza(c, quantita);
    };
    switch (m) {
    case Movimento::scarico_vendita:
        e.qven = qf, e.qgia = -qf, e.valgia = -valoreVendita(qf), e.even = qf, e.egia = -qf;
        break;
    case Movimento::storno_vendita:
        e.qven = -qf, e.qgia = qf, e.valgia = valoreVendita(qf), e.even = -qf, e.egia = qf;
        break;
    case Movimento::carico_reso:
        e.qven = -q, e.qgia = q, e.valgia = valoreGiacenza(c, q), e.even = -q, e.egia = q;
        break;
    case Movimento::storno_reso:
        e.qven = q, e.qgia = -q, e.valgia = -valoreGiacenza(c, q), e.even = q, e.egia = -q;
        break;
    case Movimento::carico_acquisto:
        e.qacq = q, e.qgia = q, e.valgia = valoreGiacenza(riga.costof, q), e.eacq = q, e.egia = q;
        break;
    case Movimento::storno_acquisto:
        e.qacq = -q, e.qgia = -q, e.valgia = -valoreGiacenza(riga.costof, q), e.eacq = -q, e.egia = -q;
        break;
    case Movimento::carico_quantita:
        e.qacq = q, e.qgia = q, e.eacq = q, e.egia = q;
        break;
    case Movimento::carico_costi:
        // The value came in with the goods: only the last costs change.
        e.eanare.clear();
        break;
    case Movimento::carico_inventario:
        e.qinv = q, e.qgia = q, e.valgia = valoreGiacenza(riga.prezzo, q), e.einv = q, e.egia = q;
        break;
    case Movimento::storno_inventario:
        e.qinv = -q, e.qgia = -q, e.valgia = -valoreGiacenza(riga.costof, q), e.einv = -q, e.egia = -q;
        break;
    }
    senzaBarcode(e);

    const ModoCmp modo = ricalcolaCmp(m) ? ModoCmp::Dopo : ModoCmp::Invariato;
    // Goods received free raise the quantities but leave the last costs.
    const bool costi = copiaCosti(m) && !regola.costiInvariati && (!regola.costiSoloSePositivo || riga.costof > Decimal());
    if (auto s = muoviArticolo(db, e, modo, {costi, riga}); !s)
        return s.failure();
    if (auto s = muoviBarcode(db, e, accodaEtichetta(m)); !s)
        return s.failure();
    return e;
}

namespace {

Result<Effetto> registraSottoVoce(const Database &db, Documento d, const ChiaveRiga &chiave,
                                  const std::optional<QString> &voceData, const RigaMagazzino &riga,
                                  const OpzioniDocumento &opzioni)
{
    const std::optional<Passo> &passo = regoleDocumento(d).registrazione;
    if (!passo)
        return fail(QStringLiteral("Il documento non registra righe di magazzino"));
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    const QString v = voceData.value_or(voce(passo->regola.movimento));
    static const QString leggi = QStringLiteral(
        "SELECT * FROM movimag WHERE tabdoc = ? AND codute = ? AND anno = ? AND numero = ? AND riga = ? AND voce = ?");
    auto precedente = db.first(leggi, chiaveParametri(chiave) << v);
    if (!precedente)
        return precedente.failure();
    if ((passo->condizioni & NonConvertito) && opzioni.convertito) {
        // Converted before: the line keeps what that conversion posted,
        // and nothing moves again.
        if (auto s = tx.commit(); !s)
            return s.failure();
        return precedente->has_value() ? effettoDaRiga(**precedente) : Effetto{};
    }
    if (precedente->has_value())
        if (auto s = annulla(db, effettoDaRiga(**precedente), false, false); !s)
            return s.failure();
    auto passa = daRegistrare(db, d, riga, opzioni);
    if (!passa)
        return passa.failure();
    Effetto e;
    if (*passa) {
        auto fatto = aggiorna_giacenze(db, riga, passo->regola, opzioni);
        if (!fatto)
            return fatto.failure();
        e = *fatto;
    }
    // Recorded also when nothing moved, so that removing the line later
    // takes back nothing rather than applying the removal rule.
    if (auto s = scriviGiornale(db, chiave, v, e, {d, opzioni}); !s)
        return s.failure();
    if (auto s = tx.commit(); !s)
        return s.failure();
    return e;
}

const QString LeggiVoce = QStringLiteral(
    "SELECT * FROM movimag WHERE tabdoc = ? AND codute = ? AND anno = ? AND numero = ? AND riga = ? AND voce = ? "
    "AND COALESCE(stornata, '') <> 'S'");

} // namespace

Result<Effetto> registraRiga(const Database &db, Documento d, const ChiaveRiga &chiave, const RigaMagazzino &riga,
                             const OpzioniDocumento &opzioni)
{
    return registraSottoVoce(db, d, chiave, std::nullopt, riga, opzioni);
}

Result<Effetto> registraVoce(const Database &db, Documento d, const ChiaveRiga &chiave, const QString &voce,
                             const RigaMagazzino &riga, const OpzioniDocumento &opzioni)
{
    return registraSottoVoce(db, d, chiave, voce, riga, opzioni);
}

Status annullaVoce(const Database &db, const ChiaveRiga &chiave, const QString &voce)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto r = db.first(LeggiVoce, chiaveParametri(chiave) << voce);
    if (!r)
        return r.failure();
    if (!r->has_value())
        return tx.commit();
    if (auto s = annulla(db, effettoDaRiga(**r), false, false); !s)
        return s;
    static const QString cancella = QStringLiteral(
        "DELETE FROM movimag WHERE tabdoc = ? AND codute = ? AND anno = ? AND numero = ? AND riga = ? AND voce = ?");
    if (auto fatto = db.exec(cancella, chiaveParametri(chiave) << voce); !fatto)
        return fatto.failure();
    return tx.commit();
}

Result<std::optional<Effetto>> registrazione(const Database &db, const ChiaveRiga &chiave, const QString &voce)
{
    auto r = db.first(LeggiVoce, chiaveParametri(chiave) << voce);
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<Effetto>();
    return std::optional<Effetto>(effettoDaRiga(**r));
}

Status stornaRiga(const Database &db, Documento d, const ChiaveRiga &chiave, const RigaMagazzino &rigaSalvata,
                  const OpzioniDocumento &opzioni)
{
    const std::optional<Passo> &passo = regoleDocumento(d).storno;
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    static const QString leggi = QStringLiteral(
        "SELECT * FROM movimag WHERE tabdoc = ? AND codute = ? AND anno = ? AND numero = ? AND riga = ? "
        "ORDER BY rowid DESC");
    auto giornale = db.query(leggi, chiaveParametri(chiave));
    if (!giornale)
        return giornale.failure();
    if (!giornale->isEmpty()) {
        // Taken back before: the mark says so, and nothing moves again.
        const bool etichetta = passo && accodaEtichetta(passo->regola.movimento);
        const bool cmp = passo && ricalcolaCmp(passo->regola.movimento);
        for (const Row &r : std::as_const(*giornale))
            if (!rigaStornata(r))
                if (auto s = annulla(db, effettoDaRiga(r), etichetta, cmp); !s)
                    return s;
    } else if (passo) {
        // A line posted before the journal was kept: the removal rule on
        // the line as stored.
        auto passa = daRegistrare(db, d, rigaSalvata, opzioni, true);
        if (!passa)
            return passa.failure();
        if (*passa)
            if (auto fatto = aggiorna_giacenze(db, rigaSalvata, passo->regola, opzioni); !fatto)
                return fatto.failure();
    }
    if (auto s = segnaStornata(db, chiave, {d, opzioni}); !s)
        return s;
    return tx.commit();
}

namespace {

// The counters of one item or barcode row as the removal leaves them.
struct Contatori {
    std::array<double, 6> q{};    // qinv, qacq, qven, qres, qgia, valgia (einv, eacq, eres, even, egia)
    QVariant cosmp;
    bool etichetta = false;
};

QString elencoJson(const QStringList &valori)
{
    QJsonArray a;
    for (const QString &v : valori)
        a.append(v);
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

// Steps `st` to its end, `riga` reading each row it stops on.
template <typename Riga> Status scorri(Statement &st, Riga riga)
{
    for (;;) {
        auto passo = st.step();
        if (!passo)
            return passo.failure();
        if (!*passo)
            return {};
        riga();
    }
}

// One item or barcode row an update by code reaches: its rowid, its code
// as stored, its counters in the order `Contatori` holds them and (an
// item's) average cost.
struct RigaContatori {
    qint64 rid = 0;
    QString codice;
    std::array<double, 6> q{};
    QVariant cosmp;
};

using RigheDi = QHash<QString, QList<RigaContatori>>;

// The rows `sql` reads for the values `chiavi` (by the column's own
// comparison), keyed by the value asked.  The statement reads the value
// asked, the rowid, the stored code, `contatori` counters and, when
// `conCmp`, the average cost.
Result<RigheDi> righeDi(const Database &db, const QString &sql, const QStringList &chiavi, int contatori, bool conCmp)
{
    RigheDi trovate;
    if (chiavi.isEmpty())
        return trovate;
    auto st = db.prepare(sql);
    if (!st)
        return st.failure();
    st->bind(1, elencoJson(chiavi));
    trovate.reserve(chiavi.size());
    auto letto = scorri(*st, [&] {
        RigaContatori r;
        r.rid = st->column(1).toLongLong();
        r.codice = st->column(2).toString();
        for (int k = 0; k < contatori; ++k)
            r.q[std::size_t(k)] = st->column(3 + k).toDouble(); // double: quantities and the stock value
        if (conCmp)
            r.cosmp = st->column(3 + contatori);
        trovate[st->column(0).toString()].append(std::move(r));
    });
    if (!letto)
        return letto.failure();
    return trovate;
}

// The item rows the codes `codici` reach and the barcode rows `barcode`
// reach, as updates by those codes would reach them.
Result<std::pair<RigheDi, RigheDi>> righeContatori(const Database &db, const QStringList &codici,
                                                   const QStringList &barcode)
{
    auto articoli = righeDi(db,
                            QStringLiteral("SELECT j.value, a.rowid, a.codart, a.qinv, a.qacq, a.qven, a.qres, a.qgia, "
                                           "a.valgia, a.cosmp FROM json_each(?) j "
                                           "CROSS JOIN articoli a ON a.codart = j.value"),
                            codici, 6, true);
    if (!articoli)
        return articoli.failure();
    auto codean = righeDi(db,
                          QStringLiteral("SELECT j.value, c.rowid, c.eanare, c.einv, c.eacq, c.eres, c.even, c.egia "
                                         "FROM json_each(?) j CROSS JOIN codean c ON c.eanare = j.value"),
                          barcode, 5, false);
    if (!codean)
        return codean.failure();
    return std::pair<RigheDi, RigheDi>{std::move(*articoli), std::move(*codean)};
}

} // namespace

bool registrazioneInsieme(Documento d)
{
    const std::optional<Passo> &passo = regoleDocumento(d).registrazione;
    // An inventory's load reads no counter (its value comes from the line)
    // and changes no average or last cost: the lines' sums commute.
    return passo && passo->regola.movimento == Movimento::carico_inventario && !passo->regola.eanPrima &&
           !(passo->condizioni & NonConvertito);
}

Result<bool> registraRigheNuove(const Database &db, Documento d, const ChiaveRiga &documento,
                                const QList<std::pair<int, RigaMagazzino>> &righe, const OpzioniDocumento &opzioni,
                                CodiciTrovati *trovati)
{
    if (!registrazioneInsieme(d))
        return false;
    const Passo &passo = *regoleDocumento(d).registrazione;
    const Regola &regola = passo.regola;
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    static const QString giaNote = QStringLiteral(
        "SELECT DISTINCT riga FROM movimag WHERE tabdoc = ? AND codute = ? AND anno = ? AND numero = ?");
    auto note = db.query(giaNote, {documento.tabdoc, documento.codute, documento.anno, documento.numero});
    if (!note)
        return note.failure();
    QSet<int> conGiornale;
    for (const Row &r : std::as_const(*note))
        conGiornale.insert(int(r.integer(QStringLiteral("riga"))));
    QStringList codici, barcode;
    for (const auto &[n, riga] : righe) {
        if (conGiornale.contains(n))
            return false;
        if (!vuotoOConBlank(riga.articolo))
            codici.append(riga.articolo);
        if (!rtrim(riga.ean).isEmpty())
            barcode.append(riga.ean);
    }
    codici.removeDuplicates();
    barcode.removeDuplicates();
    auto lette = righeContatori(db, codici, barcode);
    if (!lette)
        return lette.failure();
    const auto &[articoli, codean] = *lette;
    if (trovati) {
        for (auto it = articoli.cbegin(); it != articoli.cend(); ++it)
            trovati->articoli.insert(it.key());
        for (auto it = codean.cbegin(); it != codean.cend(); ++it)
            trovati->barcode.insert(it.key());
    }
    std::map<qint64, Contatori> statoArticoli, statoBarcode;
    QList<Effetto> effetti;
    effetti.reserve(righe.size());
    // Each line's effect as `aggiorna_giacenze` makes it, added in order.
    for (const auto &[n, riga] : righe) {
        auto passa = daRegistrare(db, d, riga, opzioni);
        if (!passa)
            return passa.failure();
        Effetto e;
        if (*passa && !vuotoOConBlank(riga.articolo)) {
            const auto a = articoli.value(riga.articolo);
            const auto b = rtrim(riga.ean).isEmpty() ? QList<RigaContatori>() : codean.value(riga.ean);
            const double q = quantitaDaPostare(riga, regola);
            e.movimento = nomeMovimento(regola.movimento);
            e.quantita = q;
            if (a.isEmpty()) {
                if (!regola.eanSenzaArticolo || b.isEmpty())
                    e = Effetto{};
                else
                    e.eanare = b.first().codice;
            } else {
                e.codart = a.first().codice;
                if (!b.isEmpty())
                    e.eanare = b.first().codice;
            }
            if (!e.movimento.isEmpty()) {
                e.qinv = q, e.qgia = q, e.valgia = valoreGiacenza(riga.prezzo, q), e.einv = q, e.egia = q;
                senzaBarcode(e);
                if (!e.codart.isEmpty()) {
                    auto [it, nuovo] = statoArticoli.try_emplace(a.first().rid);
                    if (nuovo)
                        it->second.q = a.first().q;
                    const std::array<double, 6> delta{e.qinv, e.qacq, e.qven, e.qres, e.qgia, e.valgia};
                    for (std::size_t k = 0; k < 6; ++k)
                        it->second.q[k] += delta[k];
                }
                if (!e.eanare.isEmpty()) {
                    auto [it, nuovo] = statoBarcode.try_emplace(b.first().rid);
                    if (nuovo)
                        it->second.q = b.first().q;
                    const std::array<double, 5> delta{e.einv, e.eacq, e.eres, e.even, e.egia};
                    for (std::size_t k = 0; k < 5; ++k)
                        it->second.q[k] += delta[k];
                }
            }
        }
        effetti.append(e);
    }

    static const QString scriviArticolo = QStringLiteral(
        "UPDATE articoli SET qinv = ?, qacq = ?, qven = ?, qres = ?, qgia = ?, valgia = ? WHERE rowid = ?");
    for (const auto &[rid, c] : statoArticoli)
        if (auto f = db.exec(scriviArticolo, {c.q[0], c.q[1], c.q[2], c.q[3], c.q[4], c.q[5], rid}); !f)
            return f.failure();
    static const QString scriviBarcode =
        QStringLiteral("UPDATE codean SET einv = ?, eacq = ?, eres = ?, even = ?, egia = ? WHERE rowid = ?");
    for (const auto &[rid, c] : statoBarcode)
        if (auto f = db.exec(scriviBarcode, {c.q[0], c.q[1], c.q[2], c.q[3], c.q[4], rid}); !f)
            return f.failure();
    // Recorded also when nothing moved, as one line's posting is.
    auto giornale = GiornaleDocumento::apri(db, documento, {d, opzioni});
    if (!giornale)
        return giornale.failure();
    const QString v = voce(regola.movimento);
    for (qsizetype i = 0; i < righe.size(); ++i)
        if (auto s = giornale->scrivi(righe.at(i).first, v, effetti.at(i)); !s)
            return s.failure();
    if (auto s = tx.commit(); !s)
        return s.failure();
    return true;
}

Result<bool> stornaRigheRegistrate(const Database &db, Documento d, const ChiaveRiga &documento,
                                   const QList<int> &righe, const OpzioniDocumento &opzioni)
{
    const std::optional<Passo> &passo = regoleDocumento(d).storno;
    const bool etichetta = passo && accodaEtichetta(passo->regola.movimento);
    const bool cmp = passo && ricalcolaCmp(passo->regola.movimento);
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    // The document's journal rows not yet taken back, line by line, the
    // latest of a line first.
    static const QString leggi = []() -> QString {
        QStringList campi;
        for (const QString &c : campiEffetto())
            campi << c;
        return QStringLiteral("SELECT riga, stornata, ") + campi.join(QStringLiteral(", ")) +
               QStringLiteral(" FROM movimag WHERE tabdoc = ? AND codute = ? AND anno = ? AND numero = ? "
                              "ORDER BY riga, rowid DESC");
    }();
    auto st = db.prepare(leggi);
    if (!st)
        return st.failure();
    st->bindAll({documento.tabdoc, documento.codute, documento.anno, documento.numero});
    QHash<int, QList<Effetto>> perRiga;
    auto letto = scorri(*st, [&] {
        QList<Effetto> &effetti = perRiga[int(st->column(0).toLongLong())];
        if (st->column(1).toString() != QStringLiteral("S"))
            effetti.append(effettoDa([&](int k) { return st->column(2 + k); }));
    });
    if (!letto)
        return letto.failure();
    QStringList codici, barcode;
    for (int n : righe) {
        auto it = perRiga.constFind(n);
        if (it == perRiga.constEnd())
            return false;
        for (const Effetto &e : *it) {
            if (!e.codart.isEmpty())
                codici.append(e.codart);
            if (!e.eanare.isEmpty())
                barcode.append(e.eanare);
        }
    }
    codici.removeDuplicates();
    barcode.removeDuplicates();

    // The rows each code or barcode of the journal reaches, as the
    // one-by-one updates would reach them.
    auto lette = righeContatori(db, codici, barcode);
    if (!lette)
        return lette.failure();
    const auto &[articoli, codean] = *lette;
    std::map<qint64, Contatori> statoArticoli, statoBarcode;
    const auto partenza = [](std::map<qint64, Contatori> &stato, const RigaContatori &r) -> Contatori & {
        auto [it, nuovo] = stato.try_emplace(r.rid);
        if (nuovo) {
            it->second.q = r.q;
            it->second.cosmp = r.cosmp;
        }
        return it->second;
    };

    // The removals in the order `stornaRiga` would make them, each on the
    // values the one before left.
    for (int n : righe) {
        for (const Effetto &registrato : perRiga.value(n)) {
            const Effetto e = negato(registrato);
            const auto m = movimentoDaNome(e.movimento);
            const bool ricalcola = cmp || (m && ricalcolaCmp(*m));
            if (!e.codart.isEmpty())
                for (const RigaContatori &riga : articoli.value(e.codart)) {
                    Contatori &c = partenza(statoArticoli, riga);
                    const double qgia = c.q[4] + e.qgia, valgia = c.q[5] + e.valgia; // double: stock counters
                    if (ricalcola && qgia != 0)
                        c.cosmp = valgia / qgia;
                    const std::array<double, 6> delta{e.qinv, e.qacq, e.qven, e.qres, e.qgia, e.valgia};
                    for (std::size_t k = 0; k < 6; ++k)
                        c.q[k] += delta[k];
                }
            if (!e.eanare.isEmpty())
                for (const RigaContatori &riga : codean.value(e.eanare)) {
                    Contatori &c = partenza(statoBarcode, riga);
                    const std::array<double, 5> delta{e.einv, e.eacq, e.eres, e.even, e.egia};
                    for (std::size_t k = 0; k < 5; ++k)
                        c.q[k] += delta[k];
                    c.etichetta = c.etichetta || etichetta;
                }
        }
    }

    static const QString scriviArticolo = QStringLiteral(
        "UPDATE articoli SET qinv = ?, qacq = ?, qven = ?, qres = ?, qgia = ?, valgia = ?, cosmp = ? WHERE rowid = ?");
    for (const auto &[rid, c] : statoArticoli)
        if (auto f = db.exec(scriviArticolo, {c.q[0], c.q[1], c.q[2], c.q[3], c.q[4], c.q[5], c.cosmp, rid}); !f)
            return f.failure();
    static const QString scriviBarcode = QStringLiteral(
        "UPDATE codean SET einv = ?, eacq = ?, eres = ?, even = ?, egia = ?, "
        "flagean = CASE WHEN ? THEN 'S' ELSE flagean END WHERE rowid = ?");
    for (const auto &[rid, c] : statoBarcode)
        if (auto f = db.exec(scriviBarcode, {c.q[0], c.q[1], c.q[2], c.q[3], c.q[4], c.etichetta ? 1 : 0, rid}); !f)
            return f.failure();

    // Each line's journal rows give way to the mark that it was taken back.
    QStringList numeri;
    for (int n : righe)
        numeri.append(QString::number(n));
    static const QString cancella = QStringLiteral(
        "DELETE FROM movimag WHERE tabdoc = ? AND codute = ? AND anno = ? AND numero = ? "
        "AND riga IN (SELECT value FROM json_each(?))");
    if (auto f = db.exec(cancella, {documento.tabdoc, documento.codute, documento.anno, documento.numero,
                                    QString(QStringLiteral("[") + numeri.join(QLatin1Char(',')) + QLatin1Char(']'))});
        !f)
        return f.failure();
    if (auto s = GiornaleDocumento::scriviStornate(db, documento, {d, opzioni}, righe); !s)
        return s.failure();
    if (auto s = tx.commit(); !s)
        return s.failure();
    return true;
}

Result<StatoGiornale> statoGiornale(const Database &db, const ChiaveRiga &chiave)
{
    static const QString sql = QStringLiteral(
        "SELECT MIN(COALESCE(stornata, '') = 'S') AS stornata FROM movimag "
        "WHERE tabdoc = ? AND codute = ? AND anno = ? AND numero = ? AND riga = ?");
    auto r = db.first(sql, chiaveParametri(chiave));
    if (!r)
        return r.failure();
    if (!r->has_value() || (**r).isNull(QStringLiteral("stornata")))
        return StatoGiornale::Sconosciuta;
    return (**r).integer(QStringLiteral("stornata")) != 0 ? StatoGiornale::Stornata : StatoGiornale::Registrata;
}

Result<QList<int>> righeRegistrate(const Database &db, const ChiaveRiga &documento)
{
    static const QString sql = QStringLiteral(
        "SELECT DISTINCT riga FROM movimag WHERE tabdoc = ? AND codute = ? AND anno = ? AND numero = ? "
        "AND COALESCE(stornata, '') <> 'S' ORDER BY riga");
    auto righe = db.query(sql, {documento.tabdoc, documento.codute, documento.anno, documento.numero});
    if (!righe)
        return righe.failure();
    QList<int> numeri;
    numeri.reserve(righe->size());
    for (const Row &r : std::as_const(*righe))
        numeri.append(int(r.integer(QStringLiteral("riga"))));
    return numeri;
}

namespace {

// Moves every journal row of `da` to `a` and marks `da` taken back; with
// `soloSeRegistrata`, a `da` without a posting leaves everything as it is.
// The rows are moved one by one by their row id: an update that changed
// the key it looks them up by would first copy them aside.
Result<bool> sposta(const Database &db, const ChiaveRiga &da, const ChiaveRiga &a, bool soloSeRegistrata)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    // The rows of both lines in one reading: `a` says which line a row is of.
    static const QString leggi = QStringLiteral(
        "SELECT rowid AS r, COALESCE(stornata, '') = 'S' AS s, riga = ?10 AND numero = ?9 AND anno = ?8 "
        "AND codute = ?7 AND tabdoc = ?6 AS a FROM movimag "
        "WHERE (tabdoc = ?1 AND codute = ?2 AND anno = ?3 AND numero = ?4 AND riga = ?5) "
        "OR (tabdoc = ?6 AND codute = ?7 AND anno = ?8 AND numero = ?9 AND riga = ?10)");
    auto righe = db.query(leggi, chiaveParametri(da) + chiaveParametri(a));
    if (!righe)
        return righe.failure();
    qint64 viva = 0;            // a row of `da`'s posting, not a mark
    QList<qint64> daMuovere;    // every row of `da`
    bool occupata = false, segnata = false;
    for (const Row &r : std::as_const(*righe)) {
        const bool mark = r.integer(QStringLiteral("s")) != 0;
        if (r.integer(QStringLiteral("a")) != 0) {
            (mark ? segnata : occupata) = true;
            continue;
        }
        daMuovere.append(r.integer(QStringLiteral("r")));
        if (viva == 0 && !mark)
            viva = daMuovere.last();
    }
    if (viva == 0 && soloSeRegistrata) {
        if (auto c = tx.commit(); !c)
            return c.failure();
        return false;
    }
    if (occupata)
        return fail(QStringLiteral("ATTENZIONE !!! La riga %1 del documento %2 ha già un movimento di magazzino")
                        .arg(a.riga)
                        .arg(a.numero));
    // Only the mark of a line taken back before is in the way.
    if (segnata)
        if (auto fatto = db.exec(CancellaRiga, chiaveParametri(a)); !fatto)
            return fatto.failure();
    if (viva == 0) {
        if (auto c = tx.commit(); !c)
            return c.failure();
        return false;
    }
    static const QString muovi = QStringLiteral(
        "UPDATE movimag SET tabdoc = ?, codute = ?, anno = ?, numero = ?, riga = ? WHERE rowid = ?");
    for (qint64 rowid : std::as_const(daMuovere))
        if (auto fatto = db.exec(muovi, chiaveParametri(a) << rowid); !fatto)
            return fatto.failure();
    // The mark left behind keeps `da` from being taken back again; it
    // carries the posting's document, date and party.
    static const QString segna = QStringLiteral(
        "INSERT OR REPLACE INTO movimag (tabdoc, codute, anno, numero, riga, voce, movimento, quantita, fattore, "
        "variante, codart, eanare, qinv, qacq, qven, qres, qgia, valgia, einv, eacq, eres, even, egia, datadoc, "
        "tipodoc, parte, stornata) SELECT ?, ?, ?, ?, ?, 'Q', '', 0, 1, '', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
        "0, datadoc, tipodoc, parte, 'S' FROM movimag WHERE rowid = ?");
    if (auto fatto = db.exec(segna, chiaveParametri(da) << viva); !fatto)
        return fatto.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return true;
}

} // namespace

Status spostaRegistrazione(const Database &db, const ChiaveRiga &da, const ChiaveRiga &a)
{
    if (auto s = sposta(db, da, a, false); !s)
        return s.failure();
    return {};
}

Result<bool> spostaSeRegistrata(const Database &db, const ChiaveRiga &da, const ChiaveRiga &a)
{
    return sposta(db, da, a, true);
}

} // namespace vesk::items
