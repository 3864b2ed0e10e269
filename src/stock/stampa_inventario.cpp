#include "stock/stampa_inventario.h"

#include "core/formato.h"
#include "core/stampa.h"
#include "core/stampa_dichiarata.h"
#include "documents/passi_stampa.h"
#include "documents/trasporto_a4.h"
#include "stock/inventari.h"

namespace vesk::stock {

using namespace vesk::data;

namespace {

using namespace documents::passi;
using documents::quantitaStampata;
using documents::riquadroA4;

QString tx(const char *t) { return QString::fromUtf8(t); }

const QString Terminale = QStringLiteral("TERMINAL");
const QString MascheraQuantita = QStringLiteral("###,##0.00");
const QString MascheraCosto = QStringLiteral("###,##0.00000");

// The column heads (size 8) over the columns' bodies, and the VAT and
// totals boxes at the foot (size 5).
QList<RiquadroDichiarato> corniceInventario()
{
    QList<RiquadroDichiarato> cornice = {
        riquadroA4(2, 105, 70, 115, " COD.ARTICOLO", 4, 107, 8),   riquadroA4(70, 105, 270, 115, "DESCRIZIONE ARTICOLO", 74, 107, 8),
        riquadroA4(270, 105, 290, 115, "U.M.", 272, 107, 8),       riquadroA4(290, 105, 350, 115, "QUANTITA'", 292, 107, 8),
        riquadroA4(350, 105, 420, 115, "COSTO FINITO", 352, 107, 8), riquadroA4(420, 105, 490, 115, "IMPORTO", 422, 107, 8),
        riquadroA4(490, 105, 510, 115, "IVA", 492, 107, 8),
    };
    for (qsizetype i = 0, n = cornice.size(); i < n; ++i)
        cornice.append(riquadroA4(cornice.at(i).x1, 115, cornice.at(i).x2, 540));
    return cornice + QList<RiquadroDichiarato>{
        riquadroA4(2, 542, 30, 602, "COD.IVA", 3, 544, 5),         riquadroA4(30, 542, 130, 602, "DESCRIZIONE", 31, 544, 5),
        riquadroA4(130, 542, 230, 602, "IMPONIBILE", 131, 544, 5), riquadroA4(230, 542, 330, 602, "IMPOSTA", 231, 544, 5),
        riquadroA4(330, 542, 510, 562, "TOTALE IMPONIBILE", 331, 544, 5),
        riquadroA4(330, 562, 510, 582, "TOTALE IVA", 331, 564, 5), riquadroA4(430, 562, 510, 582, "QUANTITA)", 431, 564, 5),
        riquadroA4(330, 582, 510, 602, "TOTALE IMPORTO", 331, 584, 5),
    };
}

// What the layout reads: the inventory, and the sum of its quantities,
// rounded to a whole number at each line.
struct InventarioDisegnato {
    const InventarioStampa &inventario;
    Decimal quantita;
};

using Campo = CampoDichiarato<InventarioDisegnato>;
using Colonna = ColonnaDichiarata<RigaInventarioStampa>;
using TestoRiga = std::optional<QString>;

Campo fisso(double x, double y, const char *testo) // double: page positions
{
    return {x, y, [t = tx(testo)](const InventarioDisegnato &, int) { return t; }};
}

Campo importo(double x, double y, Decimal InventarioStampa::*campo) // double: page positions
{
    return {x, y, [campo](const InventarioDisegnato &d, int) { return formatta(d.inventario.*campo, MascheraQuantita); }};
}

// The value of VAT row `i` at (x, y), printed when its taxable amount is
// not 0.
Campo iva(int i, double x, QString (*testo)(const SlotIvaStampa &)) // double: a page position
{
    return {x, 550.0 + 10 * i, [i, testo](const InventarioDisegnato &d, int) {
                const SlotIvaStampa &v = d.inventario.slot.at(size_t(i));
                return v.imponibile.isZero() ? QString() : testo(v);
            }};
}

QString tipoRiga(const RigaInventarioStampa &r) { return r.tipo.trimmed().toUpper(); }

// A column printed only on a line that holds a quantity.
Colonna conQuantita(double x, TestoRiga (*testo)(const RigaInventarioStampa &)) // double: a page position
{
    return {x, [testo](const RigaInventarioStampa &r) { return r.quantita.isZero() ? TestoRiga() : testo(r); }};
}

StampaDichiarata<InventarioDisegnato, RigaInventarioStampa> dichiaraInventario()
{
    StampaDichiarata<InventarioDisegnato, RigaInventarioStampa> p;
    p.larghezza = LarghezzaStampaInventario;
    p.altezza = AltezzaStampaInventario;

    // The title keeps the font name the print holds.
    BloccoDichiarato<InventarioDisegnato> titolo;
    titolo.spessore = SpessoreStampaInventario;
    titolo.disegno = [](Stampa &s, const InventarioDisegnato &d, int) {
        s.impostaDimensione(12);
        s.impostaGrassetto(false);
        scriviIn(s, 360, 15, d.inventario.titolo);
    };
    BloccoDichiarato<InventarioDisegnato> numero;
    numero.carattere = Carattere{Terminale, 10};
    numero.riquadri = {riquadroA4(2, 10, 350, 100), riquadroA4(352, 10, 510, 100)};
    numero.campi = {fisso(355, 40, "NUMERO"),
                    Campo{400, 40, [](const InventarioDisegnato &d, int) { return QString::number(d.inventario.numero); }},
                    fisso(355, 60, "DEL"),
                    Campo{400, 60, [](const InventarioDisegnato &d, int) { return dataBreve(d.inventario.data); }}};
    BloccoDichiarato<InventarioDisegnato> pagina;
    pagina.carattere = Carattere{Terminale, 8};
    pagina.campi = {fisso(460, 90, "PAGINA"), Campo{495, 90, [](const InventarioDisegnato &, int n) { return QString::number(n); }}};
    // The letterhead leaves the cursor 15 units below its last line, where
    // the lines start.
    BloccoDichiarato<InventarioDisegnato> cornice;
    cornice.riquadri = corniceInventario();
    cornice.disegno = [](Stampa &s, const InventarioDisegnato &d, int) {
        intestazioneDitta(s, d.inventario.ditta, PassoDitta{5, false});
        rigaIn(s, 15, sottoRiga(s, 15), QString());
    };
    p.testata = {titolo, numero, pagina, cornice};

    p.righe = [](const InventarioDisegnato &d) -> const QList<RigaInventarioStampa> & { return d.inventario.righe; };
    // A line whose description begins with "Rif" prints bold.
    p.carattereRiga = [](const RigaInventarioStampa &r) {
        return Carattere{TimesNewRoman, 8, r.descrizione.startsWith(tx("Rif"), Qt::CaseSensitive)};
    };
    p.colonne = {
        Colonna{4, [](const RigaInventarioStampa &r) -> TestoRiga { return r.codice; }},
        Colonna{72, [](const RigaInventarioStampa &r) -> TestoRiga { return r.descrizione; }},
        Colonna{272, [](const RigaInventarioStampa &r) -> TestoRiga { return r.unita; }},
        conQuantita(310, [](const RigaInventarioStampa &r) -> TestoRiga { return quantitaStampata(r.quantita); }),
        conQuantita(380,
                    [](const RigaInventarioStampa &r) {
                        return r.prezzo.isZero() ? TestoRiga() : formatta(r.prezzo, MascheraCosto);
                    }),
        // The discount, or the marks of free goods and of a goods discount.
        conQuantita(402,
                    [](const RigaInventarioStampa &r) -> TestoRiga {
                        if (!r.sconto.isZero())
                            return formatta(r.sconto, MascheraQuantita);
                        const QString tipo = tipoRiga(r);
                        return tipo == tx("O") ? tx("OM") : tipo == tx("S") ? tx("SM") : TestoRiga();
                    }),
        conQuantita(430,
                    [](const RigaInventarioStampa &r) -> TestoRiga {
                        const QString tipo = tipoRiga(r);
                        return tipo == tx("S")   ? tx("Sconto Merce")
                               : tipo == tx("O") ? tx("OMAGGIO")
                                                 : QString(spaziAllineamento(r.totale, 10) + formatta(r.totale, MascheraQuantita));
                    }),
        conQuantita(492, [](const RigaInventarioStampa &r) -> TestoRiga { return !r.totale.isZero() ? r.iva : spaziStampa(2); }),
        // Each row ends its line: the next one goes below it.
        Colonna{std::nullopt, [](const RigaInventarioStampa &) -> TestoRiga { return QString(); }, std::nullopt, true},
    };
    p.posizione = PosizioneRighe::DalCursore;
    p.passo = 4;
    p.righePerPagina = RighePaginaInventario;
    // A full page starts the next one, even after the last line.
    p.interruzione = InterruzionePagina::AppenaPiena;

    // The totals and the first two VAT rows on the last page, the total
    // amount in bold.
    BloccoDichiarato<InventarioDisegnato> totali;
    totali.carattere = Carattere{TimesNewRoman, 10};
    totali.campi = {importo(450, 546, &InventarioStampa::totimp)};
    for (int i = 0; i < 2; ++i)
        totali.campi << iva(i, 5, [](const SlotIvaStampa &v) { return v.codice; })
                     << iva(i, 35, [](const SlotIvaStampa &v) { return v.descrizione; })
                     << iva(i, 171, [](const SlotIvaStampa &v) { return formatta(v.imponibile, MascheraQuantita); })
                     << iva(i, 271, [](const SlotIvaStampa &v) { return formatta(v.imposta, MascheraQuantita); });
    totali.campi << importo(385, 566, &InventarioStampa::totiva)
                 << Campo{470, 566, [](const InventarioDisegnato &d, int) { return numeroComeMemorizzato(d.quantita); }};
    BloccoDichiarato<InventarioDisegnato> totale;
    totale.carattere = Carattere{TimesNewRoman, 10, true};
    totale.campi = {importo(450, 586, &InventarioStampa::totale)};
    p.chiusura = {totali, totale};
    return p;
}

// The quantities of the lines, the sum rounded to a whole number at each
// line.
Decimal quantitaTotale(const QList<RigaInventarioStampa> &righe)
{
    Decimal q;
    for (const RigaInventarioStampa &r : righe)
        if (!r.quantita.isZero())
            q = (q + r.quantita).rounded(0);
    return q;
}

} // namespace

QString spaziAllineamento(Decimal valore, int cifre)
{
    // The whole part rounded down, with its sign.
    const qint64 intero = valore.parteIntera();
    const int l = int(QString::number(intero).size());
    return spaziStampa(l < 4 ? cifre - l : cifre - 1 - l);
}

Result<std::optional<InventarioStampa>> leggiInventarioStampa(const Database &db,
                                                             const documents::ChiaveDocumento &chiave)
{
    Transaction lettura(db, Transaction::Read);
    if (!lettura.ok())
        return lettura.failure();
    auto letta = leggiInventario(db, chiave);
    if (!letta)
        return letta.failure();
    if (!letta->has_value())
        return std::optional<InventarioStampa>();
    const Row &t = **letta;
    InventarioStampa inv;
    inv.numero = chiave.numero;
    inv.data = QDate::fromString(t.text(tx("dataor")).left(10), Qt::ISODate);
    inv.totimp = t.decimal(tx("totimp"));
    inv.totiva = t.decimal(tx("totiva"));
    inv.totale = t.decimal(tx("totale"));
    auto tipo = db.first(tx("SELECT testos FROM tipodoc WHERE coddoc = ?"), {rtrim(t.text(tx("tipodoc")))});
    if (!tipo)
        return tipo.failure();
    if (tipo->has_value())
        inv.titolo = rtrim((**tipo).text(tx("testos")));
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1).rightJustified(2, QLatin1Char('0'));
        SlotIvaStampa &v = inv.slot[size_t(i)];
        v.codice = rtrim(t.text(tx("iva") + n));
        v.imponibile = t.decimal(tx("imp") + n);
        v.imposta = t.decimal(tx("ims") + n);
        if (v.imponibile.isZero())
            continue;
        auto a = db.first(tx("SELECT dscbreve FROM aliquote WHERE codali = ?"), {v.codice});
        if (!a)
            return a.failure();
        if (a->has_value())
            v.descrizione = rtrim((**a).text(tx("dscbreve")));
    }
    auto righe = db.query(tx("SELECT articoli, descrizione, unitam, quantita, prezzo, sconto, bflag1, totrig, iva "
                            "FROM invmo WHERE codute = ? AND bannoc = ? AND bnumer = ? ORDER BY articoli, bns"),
                          {chiave.societa, chiave.anno, chiave.numero});
    if (!righe)
        return righe.failure();
    for (const Row &r : std::as_const(*righe))
        inv.righe.append({rtrim(r.text(tx("articoli"))), rtrim(r.text(tx("descrizione"))), rtrim(r.text(tx("unitam"))),
                          r.decimal(tx("quantita")), r.decimal(tx("prezzo")), r.decimal(tx("sconto")),
                          rtrim(r.text(tx("bflag1"))), r.decimal(tx("totrig")), rtrim(r.text(tx("iva")))});
    auto ditta = documents::leggiDitta(db, chiave.societa);
    if (!ditta)
        return ditta.failure();
    if (!ditta->has_value())
        return fail(tx("ATTENZIONE !!! I dati della società %1 non sono in archivio: l'inventario non è stato "
                      "stampato")
                        .arg(chiave.societa));
    inv.ditta = **ditta;
    return std::optional<InventarioStampa>(std::move(inv));
}

void disegnaInventario(Stampa &s, const InventarioStampa &inv)
{
    static const StampaDichiarata<InventarioDisegnato, RigaInventarioStampa> dichiarazione = dichiaraInventario();
    disegnaDichiarata(s, dichiarazione, InventarioDisegnato{inv, quantitaTotale(inv.righe)});
}

} // namespace vesk::stock
