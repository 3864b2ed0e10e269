// The runs of the moved-quantities window without it: the purchase
// recount after postings through the core, the full recount's passes and
// tests, and the movement listing's rows kept to their operator.

#include "purchases/orders/ordini_fornitori_prova.h"

#include "items/giacenze.h"
#include "purchases/delivery/ricevimento.h"
#include "purchases/invoices/fattura_da_ordine.h"
#include "purchases/invoices/fattura_fornitore.h"
#include "purchases/invoices/importa_bolle.h"
#include "purchases/invoices/invoices.h"
#include "purchases/invoices/righe_fattura_fornitore.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"
#include "purchases/orders/ricalcolo_acquisti.h"
#include "purchases/orders/righe_acquisto.h"
#include "purchases/returns/resi.h"
#include "purchases/returns/returns.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/editor/editor_fatture.h"
#include "searches/searches.h"
#include "stock/comandi_inventari.h"
#include "stock/inventari.h"
#include "stock/ricalcoli.h"
#include "stock/stock.h"

#include <random>

using namespace vesk;
using test::ContatoriArticolo;
using test::ContatoriBarcode;

namespace prova_ricalcoli {

class Ricalcoli : public test::OrdiniFornitoriProva {
protected:
    void SetUp() override
    {
        OrdiniFornitoriProva::SetUp();
        data::Schema schema = test::schemaOrdiniFornitori();
        purchases::invoices::registerTables(schema);
        purchases::returns::registerTables(schema);
        searches::registerTables(schema);
        stock::registerTables(schema);
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
    }

    void riga(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(t(tabella), v);
        ASSERT_TRUE(r.ok()) << tabella << ": " << r.error().toStdString();
    }

    // A header of `tabella` (company, year 2026, number, date, type).
    void testata(const char *tabella, int societa, int numero, const char *data, const char *tipo,
                 const data::Values &altri = {})
    {
        data::Values v{{t("codutente"), societa}, {t("anno"), 2026}, {t("numero"), numero},
                       {t("dataor"), t(data)}, {t("tipodoc"), t(tipo)}};
        v += altri;
        riga(tabella, v);
    }

    // A sales line (`bolmo`, `fatmo`, `invmo`): company, number, line, date, item, barcode, quantity.
    void vendita(const char *tabella, int societa, int numero, int bns, const char *data, const char *codart,
                 const char *ean, double q, double totale = 0)
    {
        riga(tabella, {{t("codute"), societa}, {t("bannoc"), 2026}, {t("bnumer"), numero}, {t("bns"), bns},
                       {t("bdator"), t(data)}, {t("tipmov"), t("AR")}, {t("articoli"), t(codart)},
                       {t("eanrig"), t(ean)}, {t("descrizione"), QString(t("DESCR ") + t(codart))}, {t("unitam"), t("PZ")},
                       {t("quantita"), q}, {t("totrig"), totale}});
    }

    // A purchase line (`ordini`, `ordinif`): ordered and received quantities.
    void acquisto(const char *tabella, int societa, int numero, int bns, const char *codart, const char *ean,
                  double quantita, double ricevuta)
    {
        riga(tabella, {{t("codutente"), societa}, {t("bannoc"), 2026}, {t("bnumer"), numero}, {t("bns"), bns},
                       {t("tipmov"), t("AR")}, {t("articoli"), t(codart)}, {t("eanrig"), t(ean)},
                       {t("quantita"), quantita}, {t("quanci"), ricevuta}});
    }
};

// Supplier orders received through the core, of two companies of the
// file: the recount right after finds every counter as the postings left it.
TEST_F(Ricalcoli, ThePurchaseRecountAfterPostingsThroughTheCoreChangesNothing)
{
    articolo(t("A1"), {{t("qinv"), 3}, {t("qgia"), 3}, {t("valgia"), 6}, {t("cosmp"), 2}});
    barcode(t("8000000000011"), t("A1"), {{t("einv"), 3}, {t("egia"), 3}});
    articolo(t("B2"));
    for (int societa : {1, 2}) {
        testata("testao", societa, 7, "2026-03-01", "ORDFOR", {{t("codfor"), 5}, {t("fl2ts"), t("O")}});
        riga("ordini", {{t("codutente"), societa}, {t("bannoc"), 2026}, {t("bnumer"), 7}, {t("bns"), 1},
                        {t("tipmov"), t("AR")}, {t("articoli"), t("A1")}, {t("eanrig"), t("8000000000011")},
                        {t("quantita"), 12.0}, {t("quanci"), 10.0 * societa}, {t("costof"), 3.0}});
        riga("ordini", {{t("codutente"), societa}, {t("bannoc"), 2026}, {t("bnumer"), 7}, {t("bns"), 2},
                        {t("tipmov"), t("AR")}, {t("articoli"), t("B2")}, {t("quantita"), 4.0},
                        {t("quanci"), 4.0}, {t("costof"), 1.5}});
        purchases::delivery::DatiBolla b;
        b.numero = t("B") + QString::number(societa);
        b.data = QDate(2026, 3, 15);
        auto ricevuto = purchases::delivery::riceviOrdine(db, {societa, 2026, 7}, b, {});
        ASSERT_TRUE(ricevuto.ok()) << ricevuto.error().toStdString();
    }
    const ContatoriArticolo a1 = contatori(t("A1")), b2 = contatori(t("B2"));
    const ContatoriBarcode e1 = contatoriEan(t("8000000000011"));
    ASSERT_EQ(a1.qacq, 30);
    ASSERT_EQ(b2.qacq, 8);
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        ASSERT_TRUE(purchases::orders::ricalcolo_acquisti(db, {}, {}).ok());
        EXPECT_EQ(contatori(t("A1")), a1);
        EXPECT_EQ(contatori(t("B2")), b2);
        EXPECT_EQ(contatoriEan(t("8000000000011")), e1);
    }
}

// The full recount on documents written straight into the tables, which
// the journal does not know: each counted by the rule its document posts
// with.  Every company, the period, the item and barcode each line names;
// sales delivery notes and returns whatever their type, invoices of a type
// whose `maga` is "SI" (not an unknown type nor an empty flag), a credit
// note bringing goods back, only lines with a barcode; purchases as the
// purchase recount counts them (received, of a type that moves stock, not
// made straight into an invoice, by the received quantity); on-hand from inventory, purchases and sales on
// both, the value moved by the change at the average cost; twice.
TEST_F(Ricalcoli, TheFullRecountCountsWhatTheDocumentsPostWith)
{
    // An item counted 10 on its barcode.
    articolo(t("A"), {{t("qinv"), 10}, {t("qacq"), 99}, {t("qven"), 99}, {t("qgia"), 1}, {t("cofart"), 2},
                      {t("cosmp"), 2.5}, {t("valgia"), 7}});
    barcode(t("EA"), t("A"), {{t("einv"), 10}, {t("eacq"), 99}, {t("even"), 99}, {t("egia"), 1}});
    // B has no line that counts: it keeps only its inventory.
    articolo(t("B"), {{t("qinv"), 4}, {t("qacq"), 3}, {t("qven"), 1}, {t("qgia"), 6}, {t("cosmp"), 1}, {t("valgia"), 6}});
    barcode(t("EB"), t("B"), {{t("einv"), 4}, {t("eacq"), 3}, {t("even"), 1}, {t("egia"), 6}});
    articolo(t("S"), {{t("prisec"), 2}, {t("codarpri"), t("B")}, {t("cosmp"), 3}});
    ASSERT_TRUE(db.exec(t("INSERT INTO tipodoc (coddoc, maga) VALUES ('SENZAMAGA', '')")).ok());

    // Sales delivery notes: 3 of A; 2 of another company; one out of the
    // period; one without a barcode, which no sale posts.
    testata("bolte", 1, 1, "2026-02-01", "DDTVEN");
    vendita("bolmo", 1, 1, 1, "2026-02-01", "A", "EA", 3);
    vendita("bolmo", 1, 1, 2, "2026-02-01", "A", "", 30);
    testata("bolte", 2, 1, "2026-02-01", "DDTVEN");
    vendita("bolmo", 2, 1, 1, "2026-02-01", "A", "EA", 2);
    testata("bolte", 1, 2, "2025-02-01", "DDTVEN");
    vendita("bolmo", 1, 2, 1, "2025-02-01", "A", "EA", 50);
    // Sales invoices: FATTDIFF, an unknown type and an empty `maga` move
    // no stock; a credit note gives 4 back, whether typed 4 or -4.
    testata("fatte", 1, 1, "2026-03-01", "FATTDIFF");
    vendita("fatmo", 1, 1, 1, "2026-03-01", "A", "EA", 40);
    testata("fatte", 1, 2, "2026-03-01", "NONESISTE");
    vendita("fatmo", 1, 2, 1, "2026-03-01", "S", "EB", 1);
    testata("fatte", 1, 3, "2026-03-01", "SENZAMAGA");
    vendita("fatmo", 1, 3, 1, "2026-03-01", "B", "EB", 2);
    testata("fatte", 1, 4, "2026-03-01", "NCREDCLI");
    vendita("fatmo", 1, 4, 1, "2026-03-01", "A", "EA", 4);
    vendita("fatmo", 1, 4, 2, "2026-03-01", "A", "EA", -4);
    // A return to the supplier: 2 of A go out.
    testata("reste", 1, 1, "2026-03-05", "DDTRESFOR");
    vendita("resmo", 1, 1, 1, "2026-03-05", "A", "EA", 2);
    // Supplier documents: received 6 of 9 of A; 2 in another company; an
    // order not received; an order made straight into an invoice, whose
    // goods came with the invoice's lines, and those lines, which only the
    // journal would know.
    testata("testao", 1, 1, "2026-01-15", "DDTACQ", {{t("fl1ts"), t("E")}});
    acquisto("ordini", 1, 1, 1, "A", "EA", 9, 6);
    testata("testao", 2, 1, "2026-01-15", "DDTACQ", {{t("fl1ts"), t("E")}});
    acquisto("ordini", 2, 1, 1, "A", "EA", 2, 2);
    testata("testao", 1, 2, "2026-01-15", "ORDFOR", {{t("fl1ts"), t("")}});
    acquisto("ordini", 1, 2, 1, "A", "EA", 70, 70);
    testata("testao", 1, 3, "2026-01-15", "FATTACQIMM", {{t("fl1ts"), t("E")}});
    acquisto("ordini", 1, 3, 1, "A", "EA", 70, 70);
    testata("testaof", 1, 1, "2026-01-20", "FATTACQIMM");
    acquisto("ordinif", 1, 1, 1, "A", "EA", 70, 70);
    acquisto("ordinif", 1, 1, 2, "S", "", 4, 4);

    int ultimo = 0, totale = 0;
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        auto fatto = stock::solo_primari(db, QDate(2026, 1, 1), QDate(2026, 12, 31), [&](int f, int n) {
            ultimo = f;
            totale = n;
        });
        ASSERT_TRUE(fatto.ok()) << fatto.error().toStdString();
        EXPECT_EQ(ultimo, totale);
        // Bought 6 + 2, sold 3 + 2 - 4 - 4 + 2; on hand 10 + 8 - (-1); the
        // value 7 + (19 - 1) x 2.5.
        EXPECT_EQ(contatori(t("A")), (ContatoriArticolo{10, 8, -1, 0, 19, 52, 2.5}));
        EXPECT_EQ(contatoriEan(t("EA")), (ContatoriBarcode{10, 8, 0, -1, 19, ""}));
        EXPECT_EQ(contatori(t("B")), (ContatoriArticolo{4, 0, 0, 0, 4, 4, 1}));
        EXPECT_EQ(contatoriEan(t("EB")), (ContatoriBarcode{4, 0, 0, 0, 4, ""}));
        EXPECT_EQ(contatori(t("S")), (ContatoriArticolo{0, 0, 0, 0, 0, 0, 3}));
        // The purchase recount counts the purchases the same way.
        ASSERT_TRUE(purchases::orders::ricalcolo_acquisti(db, QDate(2026, 1, 1), QDate(2026, 12, 31)).ok());
        EXPECT_EQ(contatori(t("A")), (ContatoriArticolo{10, 8, -1, 0, 19, 52, 2.5}));
    }
    // Without dates the older delivery note counts too.
    ASSERT_TRUE(stock::solo_primari(db, {}, {}).ok());
    EXPECT_EQ(contatori(t("A")).qven, 49);
}

// A period without documents leaves the inventory only.
TEST_F(Ricalcoli, TheFullRecountOfAnEmptyPeriodLeavesTheInventoryOnly)
{
    articolo(t("A"),
             {{t("qinv"), 2}, {t("qacq"), 5}, {t("qven"), 1}, {t("qgia"), 6}, {t("cosmp"), 3}, {t("valgia"), 18}});
    ASSERT_TRUE(stock::solo_primari(db, QDate(2030, 1, 1), QDate(2030, 1, 31)).ok());
    EXPECT_EQ(contatori(t("A")), (ContatoriArticolo{2, 0, 0, 0, 2, 6, 3}));
}

// A line the journal knows counts what its journal row says its posting
// moved, dated by the row, and never again by its table's rule: a
// secondary item's sale that moved its primary with a factor, a sale
// whose gate was closed, a received line whose posting went on to an
// invoice line, a posting before the period.  A credit note the journal
// does not know brings its goods back even when its type's stock flag
// is not "SI": the credit-note postings do not ask it.
TEST_F(Ricalcoli, ALineTheJournalKnowsCountsWhatItsPostingMovedOnly)
{
    articolo(t("P"), {{t("cosmp"), 2}});
    barcode(t("EP"), t("P"));
    articolo(t("S"), {{t("prisec"), 2}, {t("codarpri"), t("P")}, {t("fconv"), 3}});
    barcode(t("ES"), t("S"));
    ASSERT_TRUE(db.exec(t("INSERT INTO tipodoc (coddoc, segno, maga) VALUES ('NCSENZAMAGA', 'M', 'NO')")).ok());
    const auto giornale = [&](const char *tabella, int numero, int bns, const char *data, const char *codart,
                              const char *ean, double acq, double ven, const char *stornata = "") {
        riga("movimag", {{t("tabdoc"), t(tabella)}, {t("codute"), 1}, {t("anno"), 2026}, {t("numero"), numero},
                         {t("riga"), bns}, {t("voce"), t("Q")}, {t("codart"), t(codart)}, {t("eanare"), t(ean)},
                         {t("qacq"), acq}, {t("qven"), ven}, {t("qgia"), acq - ven}, {t("eacq"), acq},
                         {t("even"), ven}, {t("egia"), acq - ven}, {t("datadoc"), t(data)},
                         {t("stornata"), t(stornata)}});
    };
    testata("bolte", 1, 1, "2026-02-01", "DDTVEN");
    vendita("bolmo", 1, 1, 1, "2026-02-01", "S", "ES", 2);
    giornale("bolmo", 1, 1, "2026-02-01", "P", "EP", 0, 6);
    vendita("bolmo", 1, 1, 2, "2026-02-01", "P", "EP", 5);
    giornale("bolmo", 1, 2, "2026-02-01", "", "", 0, 0);
    testata("testao", 1, 1, "2026-01-15", "DDTACQ", {{t("fl1ts"), t("E")}});
    acquisto("ordini", 1, 1, 1, "P", "EP", 4, 4);
    giornale("ordini", 1, 1, "2026-01-15", "", "", 0, 0, "S");
    giornale("ordinif", 1, 1, "2026-03-01", "P", "EP", 4, 0);
    giornale("bolmo", 2, 1, "2025-06-01", "P", "EP", 0, 100);
    testata("fatte", 1, 1, "2026-03-01", "NCSENZAMAGA");
    vendita("fatmo", 1, 1, 1, "2026-03-01", "P", "EP", 3);

    ASSERT_TRUE(stock::solo_primari(db, QDate(2026, 1, 1), QDate(2026, 12, 31)).ok());
    const ContatoriArticolo p{0, 4, 3, 0, 1, 2, 2};
    const ContatoriBarcode ep{0, 4, 0, 3, 1, ""};
    EXPECT_EQ(contatori(t("P")), p);
    EXPECT_EQ(contatoriEan(t("EP")), ep);
    EXPECT_EQ(contatori(t("S")), (ContatoriArticolo{}));
    EXPECT_EQ(contatoriEan(t("ES")), (ContatoriBarcode{}));
    ASSERT_TRUE(purchases::orders::ricalcolo_acquisti(db, QDate(2026, 1, 1), QDate(2026, 12, 31)).ok());
    EXPECT_EQ(contatori(t("P")), p);
    EXPECT_EQ(contatoriEan(t("EP")), ep);
    // Without dates the older posting counts too.
    ASSERT_TRUE(stock::solo_primari(db, {}, {}).ok());
    EXPECT_EQ(contatori(t("P")).qven, 103);
}

// A random road of documents saved through their own saves: supplier
// orders received into delivery notes and corrected there, supplier
// invoices of a type that moves stock and of one that does not, delivery
// notes, invoices, credit notes of both editors, returns and inventories,
// with lines changed and removed, orders made straight into invoices and
// delivery notes imported into them.  The postings are the truth: every
// counter holds what the journal says the postings moved, and the
// recounts, run on it, find exactly that and change nothing; after the
// movements are zeroed, the full recount brings every quantity back.
class StradaCasuale : public Ricalcoli {
protected:
    void SetUp() override
    {
        Ricalcoli::SetUp();
        for (const char *serie : {"BO", "FA", "RE", "FF", "OF", "IN"}) {
            ASSERT_TRUE(db.exec(t("DELETE FROM numeri WHERE tipo = ?"), {t(serie)}).ok());
            riga("numeri", {{t("codutente"), 1}, {t("tipo"), t(serie)}, {t("anno"), 2026}, {t("ultnum"), 0}});
        }
        ASSERT_TRUE(
            db.exec(t("INSERT OR REPLACE INTO aliquote (codali, dscaliquo, perce) VALUES ('22', 'IVA 22', 22)")).ok());
        riga("clienti", {{t("codcliente"), 7}, {t("dsccliente"), t("L'ALBERO SRL")}, {t("stato"), t("A")}});
        riga("fornitori", {{t("codfornitore"), 5}, {t("dscfornitore"), t("ROSSI SPA")}});
        articolo(t("A"), {{t("cosmp"), 2}, {t("cofart"), 2}, {t("umart"), t("PZ")}});
        articolo(t("B"), {{t("cosmp"), 3.5}, {t("cofart"), 3}, {t("umart"), t("PZ")}});
        articolo(t("C"), {{t("cosmp"), 1.25}, {t("cofart"), 1}, {t("umart"), t("PZ")}});
        // S is sold as a secondary item of B.
        articolo(t("S"), {{t("prisec"), 2}, {t("codarpri"), t("B")}, {t("cosmp"), 9}, {t("umart"), t("PZ")}});
        for (const auto &[ean, codart] : {std::pair{"EA1", "A"}, {"EA2", "A"}, {"EB", "B"}, {"EC", "C"}, {"ES", "S"}})
            barcode(t(ean), t(codart));
    }

    // The item and barcode of a line: a barcode of the table, or (for a
    // purchase or an inventory) an item without one.
    std::pair<QString, QString> merce(bool senzaBarcode)
    {
        static const std::pair<const char *, const char *> conBarcode[] = {
            {"A", "EA1"}, {"A", "EA2"}, {"B", "EB"}, {"C", "EC"}, {"S", "ES"}};
        if (senzaBarcode && tra(0, 3) == 0)
            return {t(tra(0, 1) ? "A" : "C"), QString()};
        const auto &[codart, ean] = conBarcode[tra(0, 4)];
        return {t(codart), t(ean)};
    }

    int tra(int da, int a) { return std::uniform_int_distribution<int>(da, a)(caso); }
    // A quantity in halves, 0.5 to 9.5.
    Decimal quantita() { return Decimal::fromUnits(qint64(tra(1, 19)) * Decimal::Scale / 2); }
    QString testo(Decimal q) { return q.toString(); }

    // ---- sales: the delivery-note editor --------------------------------
    void bolla()
    {
        sales::delivery::TestataBolla h;
        h.chiave = {1, 2026, 0};
        h.nuova = true;
        h.data = t("10/03/2026");
        h.cliente = 7;
        h.dsccliente = t("L'ALBERO SRL");
        for (int n = tra(1, 3); n > 0; --n) {
            const auto [codart, ean] = merce(false);
            sales::delivery::RigaBolla r;
            r.quantita = quantita();
            r.prezzo = Decimal::fromUnits(10 * Decimal::Scale);
            r.campi = {{t("eanrig"), ean}, {t("articoli"), codart}, {t("descrizione"), t("MERCE")},
                       {t("iva"), t("22")}, {t("unitam"), t("PZ")}};
            auto s = sales::delivery::salvaRigaBolla(db, h, r);
            ASSERT_TRUE(s.ok()) << s.error().toStdString();
            h.chiave = s->chiave;
            h.nuova = false;
        }
        bolle.append(h.chiave);
    }

    void cambiaBolla()
    {
        if (bolle.isEmpty())
            return;
        const documents::ChiaveDocumento k = bolle.at(tra(0, int(bolle.size()) - 1));
        auto righe = db.query(t("SELECT bns, eanrig, articoli FROM bolmo "
                                "WHERE codute = 1 AND bannoc = ? AND bnumer = ?"),
                              {k.anno, k.numero});
        ASSERT_TRUE(righe.ok());
        if (righe->isEmpty())
            return;
        const data::Row &x = righe->at(tra(0, int(righe->size()) - 1));
        if (tra(0, 1) == 0) {
            auto e = sales::delivery::eliminaRigaBolla(db, k, int(x.integer(t("bns"))));
            ASSERT_TRUE(e.ok()) << e.error().toStdString();
            return;
        }
        sales::delivery::TestataBolla h;
        h.chiave = k;
        h.data = t("10/03/2026");
        h.cliente = 7;
        h.dsccliente = t("L'ALBERO SRL");
        sales::delivery::RigaBolla r;
        r.numero = int(x.integer(t("bns")));
        r.quantita = quantita();
        r.prezzo = Decimal::fromUnits(10 * Decimal::Scale);
        r.campi = {{t("eanrig"), x.text(t("eanrig"))}, {t("articoli"), x.text(t("articoli"))},
                   {t("descrizione"), t("MERCE")}, {t("iva"), t("22")}, {t("unitam"), t("PZ")}};
        auto s = sales::delivery::salvaRigaBolla(db, h, r);
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
    }

    // ---- sales: the invoice editor, its credit notes, the returns -------
    enum class Vendita { Fattura, NotaNegativa, NotaCredito, Reso };

    void documentoVendita(Vendita v)
    {
        using namespace sales::editor;
        const RegoleEditor regole = v == Vendita::NotaCredito ? regoleNoteCredito()
                                    : v == Vendita::Reso      ? purchases::returns::regoleEditorResi()
                                                              : RegoleEditor{};
        TestataFattura h;
        h.chiave = {1, 2026, v == Vendita::Reso ? 0 : ++ultimaFattura};
        h.nuova = true;
        h.tipo = t(v == Vendita::Fattura ? "FATTIMM" : v == Vendita::Reso ? "DDTRESFOR" : "NCREDCLI");
        h.data = t("12/03/2026");
        h.cliente = 7;
        h.dsccliente = t("L'ALBERO SRL");
        for (int n = tra(1, 3); n > 0; --n) {
            const auto [codart, ean] = merce(false);
            RigaFattura r;
            r.codice = codart;
            r.ean = ean;
            r.descrizione = t("MERCE");
            const Decimal q = quantita();
            r.quantita = testo(v == Vendita::NotaNegativa ? -q : q);
            r.prezzo = t("10");
            r.iva = t("22");
            r.um = t("PZ");
            auto s = salvaRigaFattura(db, h, r, regole);
            ASSERT_TRUE(s.ok()) << h.tipo.toStdString() << ": " << s.error().toStdString();
            h.chiave = s->chiave;
            h.nuova = false;
        }
        // Now and then a line goes again.
        if (tra(0, 3) == 0) {
            auto e = eliminaRigaFattura(db, h.chiave, 1, regole);
            ASSERT_TRUE(e.ok()) << e.error().toStdString();
        }
    }

    // ---- purchases: orders received, delivery notes corrected ----------
    purchases::orders::RigaAcquisto rigaAcquisto(const documents::ChiaveDocumento &k, bool movimenta)
    {
        const auto [codart, ean] = merce(true);
        purchases::orders::RigaAcquisto r;
        r.documento = k;
        r.articolo = codart;
        r.ean = ean;
        r.descrizione = t("MERCE");
        r.unita = t("PZ");
        r.iva = t("22");
        r.costoFinito = Decimal::fromUnits(qint64(tra(100, 400)) * (Decimal::Scale / 100));
        r.costoBase = r.costoFinito;
        r.quantita = quantita();
        r.ricevuta = tra(0, 4) == 0 ? Decimal() : quantita();
        r.movimentaMagazzino = movimenta;
        return r;
    }

    void ordineRicevuto()
    {
        purchases::orders::TestataOrdineFornitore h;
        h.chiave = {1, 2026, ++ultimoOrdine};
        h.nuovo = true;
        h.serie = t("OF");
        h.tipo = t("ORDFOR");
        h.data = QDate(2026, 2, 20);
        h.fornitore = 5;
        h.nome = t("ROSSI SPA");
        h.consegna = t("28/02/2026");
        auto o = purchases::orders::salvaTestataOrdine(db, h);
        ASSERT_TRUE(o.ok()) << o.error().toStdString();
        for (int n = tra(1, 3); n > 0; --n) {
            auto s = purchases::orders::salvaRigaAcquisto(db, purchases::orders::regoleOrdiniFornitori(),
                                                          rigaAcquisto(h.chiave, false));
            ASSERT_TRUE(s.ok()) << s.error().toStdString();
        }
        purchases::delivery::DatiBolla b;
        b.numero = t("B") + QString::number(h.chiave.numero);
        b.data = QDate(2026, 3, 1);
        auto r = purchases::delivery::riceviOrdine(db, h.chiave, b, {});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        ricevuti.append(h.chiave);
    }

    void cambiaBollaFornitore()
    {
        if (ricevuti.isEmpty())
            return;
        const documents::ChiaveDocumento k = ricevuti.at(tra(0, int(ricevuti.size()) - 1));
        auto righe = db.query(t("SELECT bns FROM ordini WHERE codutente = 1 AND bannoc = ? AND bnumer = ?"),
                              {k.anno, k.numero});
        ASSERT_TRUE(righe.ok());
        purchases::orders::RigaAcquisto r = rigaAcquisto(k, true);
        if (!righe->isEmpty() && tra(0, 1) == 0) {
            const int bns = int(righe->at(tra(0, int(righe->size()) - 1)).integer(t("bns")));
            auto e =
                purchases::orders::eliminaRigaAcquisto(db, purchases::orders::regoleBolleFornitori(), k, bns, true);
            ASSERT_TRUE(e.ok()) << e.error().toStdString();
            return;
        }
        auto s = purchases::orders::salvaRigaAcquisto(db, purchases::orders::regoleBolleFornitori(), r);
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
    }

    // ---- purchases: supplier invoices, moving stock or not -------------
    void fatturaFornitore()
    {
        const bool immediata = tra(0, 1) == 0;
        purchases::invoices::TestataFatturaFornitore h;
        h.chiave = {1, 2026, ++ultimaFatturaFornitore};
        h.nuova = true;
        h.serie = t("FF");
        h.tipo = t(immediata ? "FATTACQIMM" : "FATTACQDIFF");
        h.data = t("15/03/2026");
        h.fornitore = 5;
        h.nome = t("ROSSI SPA");
        auto e = purchases::invoices::salvaTestataFattura(db, h);
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
        for (int n = tra(1, 3); n > 0; --n) {
            auto s = purchases::orders::salvaRigaAcquisto(db, purchases::invoices::righeFattureFornitori(),
                                                          rigaAcquisto(h.chiave, immediata));
            ASSERT_TRUE(s.ok()) << s.error().toStdString();
        }
    }

    // An order made straight into a supplier invoice: its goods arrive
    // with the invoice.
    void fatturaDaOrdine()
    {
        purchases::orders::TestataOrdineFornitore h;
        h.chiave = {1, 2026, ++ultimoOrdine};
        h.nuovo = true;
        h.serie = t("OF");
        h.tipo = t("ORDFOR");
        h.data = QDate(2026, 2, 20);
        h.fornitore = 5;
        h.nome = t("ROSSI SPA");
        h.consegna = t("28/02/2026");
        ASSERT_TRUE(purchases::orders::salvaTestataOrdine(db, h).ok());
        for (int n = tra(1, 3); n > 0; --n) {
            purchases::orders::RigaAcquisto r = rigaAcquisto(h.chiave, false);
            if (n == 1 && r.ricevuta.isZero())
                r.ricevuta = quantita();
            auto s = purchases::orders::salvaRigaAcquisto(db, purchases::orders::regoleOrdiniFornitori(), r);
            ASSERT_TRUE(s.ok()) << s.error().toStdString();
        }
        purchases::invoices::DatiControfattura d;
        d.numero = ++ultimaFatturaFornitore;
        d.data = QDate(2026, 3, 20);
        d.numeroFornitore = d.numero;
        d.dataFornitore = QDate(2026, 3, 18);
        auto c = purchases::invoices::creaControfattura(db, h.chiave, d);
        ASSERT_TRUE(c.ok()) << c.error().toStdString();
    }

    // A received delivery note imported into a new supplier invoice: its
    // lines' postings go over to the invoice's lines.
    void importaBolla()
    {
        if (ricevuti.isEmpty())
            return;
        const documents::ChiaveDocumento bolla = ricevuti.takeAt(tra(0, int(ricevuti.size()) - 1));
        auto righe = db.first(t("SELECT COUNT(*) AS n FROM ordini WHERE codutente = 1 AND bannoc = ? AND bnumer = ?"),
                              {bolla.anno, bolla.numero});
        ASSERT_TRUE(righe.ok());
        if ((**righe).integer(t("n")) == 0)
            return;
        purchases::invoices::TestataFatturaFornitore h;
        h.chiave = {1, 2026, ++ultimaFatturaFornitore};
        h.nuova = true;
        h.serie = t("FF");
        h.tipo = t("FATTACQIMM");
        h.data = t("25/03/2026");
        h.fornitore = 5;
        h.nome = t("ROSSI SPA");
        ASSERT_TRUE(purchases::invoices::salvaTestataFattura(db, h).ok());
        auto segnata = purchases::invoices::segnaBolla(db, bolla, 5);
        ASSERT_TRUE(segnata.ok() && *segnata) << (segnata.ok() ? "" : segnata.error().toStdString());
        auto importate = purchases::invoices::importaBolle(db, h.chiave);
        ASSERT_TRUE(importate.ok()) << importate.error().toStdString();
        ASSERT_EQ(importate->bolle, 1);
    }

    // ---- inventories --------------------------------------------------------
    void inventario()
    {
        stock::TestataInventario h;
        h.chiave = {1, 2026, ++ultimoInventario};
        h.nuova = true;
        h.data = t("05/01/2026");
        for (int n = tra(1, 3); n > 0; --n) {
            const auto [codart, ean] = merce(true);
            stock::RigaInventario r;
            r.codart = codart;
            r.ean = ean;
            r.descrizione = t("CONTATO");
            r.quantita = quantita();
            r.costo = Decimal::fromUnits(qint64(tra(100, 300)) * (Decimal::Scale / 100));
            r.iva = t("22");
            r.um = t("PZ");
            auto s = stock::salvaRigaInventario(db, h, r);
            ASSERT_TRUE(s.ok()) << s.error().toStdString();
            h.nuova = false;
        }
        auto c = stock::confermaInventario(db, h.chiave);
        ASSERT_TRUE(c.ok()) << c.error().toStdString();
    }

    // Every counter of the items and barcodes, exactly as stored.
    QStringList contatoriEsatti(bool conValore = true)
    {
        QStringList out;
        const QString articoli = conValore ? t("SELECT codart, qinv, qacq, qven, qres, qgia, valgia, cosmp "
                                               "FROM articoli ORDER BY codart")
                                           : t("SELECT codart, qinv, qacq, qven, qres, qgia FROM articoli "
                                               "ORDER BY codart");
        const QString codean = t("SELECT eanare, einv, eacq, eres, even, egia FROM codean ORDER BY eanare");
        for (const QString &sql : {articoli, codean}) {
            auto r = db.query(sql);
            EXPECT_TRUE(r.ok());
            for (const data::Row &x : r.valueOr({})) {
                QStringList campi;
                for (int i = 0; i < x.size(); ++i)
                    campi << (x.value(i).isNull() ? t("0") : QString::number(x.value(i).toDouble(), 'g', 17));
                campi[0] = x.value(0).toString();
                out << campi.join(QLatin1Char(' '));
            }
        }
        return out;
    }

    std::mt19937 caso{20261217};
    QList<documents::ChiaveDocumento> bolle, ricevuti;
    qint64 ultimaFattura = 0, ultimoOrdine = 0, ultimaFatturaFornitore = 0, ultimoInventario = 0;
};

TEST_F(StradaCasuale, TheRecountsFindWhatThePostingsMoved)
{
    for (int passo = 0; passo < 200; ++passo) {
        SCOPED_TRACE(passo);
        switch (tra(0, 11)) {
        case 0: bolla(); break;
        case 1: cambiaBolla(); break;
        case 2: documentoVendita(Vendita::Fattura); break;
        case 3: documentoVendita(tra(0, 1) ? Vendita::NotaNegativa : Vendita::NotaCredito); break;
        case 4: documentoVendita(Vendita::Reso); break;
        case 5: case 6: ordineRicevuto(); break;
        case 7: cambiaBollaFornitore(); break;
        case 8: fatturaFornitore(); break;
        case 9: inventario(); break;
        case 10: fatturaDaOrdine(); break;
        case 11: importaBolla(); break;
        }
        ASSERT_FALSE(HasFatalFailure());
    }

    // The counters hold what the journal's postings moved, from zero.
    const char *const somme[] = {
        "SELECT a.codart, a.qinv - COALESCE(SUM(g.qinv), 0) AS d1, a.qacq - COALESCE(SUM(g.qacq), 0) AS d2, "
        "a.qven - COALESCE(SUM(g.qven), 0) AS d3, a.qgia - COALESCE(SUM(g.qgia), 0) AS d4 FROM articoli AS a "
        "LEFT JOIN movimag AS g ON g.codart = a.codart GROUP BY a.codart",
        "SELECT c.eanare, c.einv - COALESCE(SUM(g.einv), 0) AS d1, c.eacq - COALESCE(SUM(g.eacq), 0) AS d2, "
        "c.even - COALESCE(SUM(g.even), 0) AS d3, c.egia - COALESCE(SUM(g.egia), 0) AS d4 FROM codean AS c "
        "LEFT JOIN movimag AS g ON g.eanare = c.eanare GROUP BY c.eanare",
    };
    for (const char *sql : somme) {
        auto r = db.query(t(sql));
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        for (const data::Row &x : *r)
            for (const char *d : {"d1", "d2", "d3", "d4"})
                EXPECT_NEAR(x.real(t(d)), 0, 1e-9) << x.value(0).toString().toStdString() << " " << d;
    }
    auto mosse = db.first(t("SELECT COUNT(*) AS n FROM movimag WHERE qacq <> 0 OR qven <> 0"));
    ASSERT_GT((**mosse).integer(t("n")), 50);

    const QStringList postati = contatoriEsatti();
    struct Giro {
        const char *nome;
        std::function<Status()> esegui;
    };
    const Giro giri[] = {
        {"purchase recount", [&] { return purchases::orders::ricalcolo_acquisti(db, {}, {}); }},
        {"full recount", [&] { return stock::solo_primari(db, {}, {}); }},
        {"purchase recount of the year",
         [&] { return purchases::orders::ricalcolo_acquisti(db, QDate(2026, 1, 1), QDate(2026, 12, 31)); }},
        {"full recount of the year", [&] { return stock::solo_primari(db, QDate(2026, 1, 1), QDate(2026, 12, 31)); }},
    };
    for (const Giro &g : giri) {
        SCOPED_TRACE(g.nome);
        Status s = g.esegui();
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
        EXPECT_EQ(contatoriEsatti(), postati);
    }

    // Movements zeroed: the full recount brings every quantity back.
    const QStringList quantita = contatoriEsatti(false);
    ASSERT_TRUE(items::azzeramento_giacenze(db, false, true).ok());
    ASSERT_NE(contatoriEsatti(false), quantita);
    ASSERT_TRUE(stock::solo_primari(db, {}, {}).ok());
    EXPECT_EQ(contatoriEsatti(false), quantita);
}

class ElencoMovimenti : public Ricalcoli {
protected:
    void SetUp() override
    {
        Ricalcoli::SetUp();
        // Inventory 1 of company 1 (A and a note line), of company 2.
        testata("invte", 1, 1, "2026-01-10", "INVENTARIO");
        vendita("invmo", 1, 1, 1, "2026-01-10", "A", "EA", 10, 20);
        riga("invmo", {{t("codute"), 1}, {t("bannoc"), 2026}, {t("bnumer"), 1}, {t("bns"), 2},
                       {t("tipmov"), t("NO")}, {t("descrizione"), t("NOTA")}});
        testata("invte", 2, 1, "2026-01-10", "INVENTARIO");
        vendita("invmo", 2, 1, 1, "2026-01-10", "A", "EA", 99);
        // A delivery note dated in January, its line in February; a line
        // without its header.
        testata("bolte", 1, 1, "2026-01-31", "DDTVEN");
        vendita("bolmo", 1, 1, 1, "2026-02-01", "A", "EA", 3, 30);
        vendita("bolmo", 1, 1, 2, "2026-02-01", "B", "EB", 4, 8);
        vendita("bolmo", 1, 9, 1, "2026-02-01", "A", "EA", 77);
        // Invoices: FATTIMM moves stock, FATTDIFF and an unknown type do not.
        testata("fatte", 1, 1, "2026-03-01", "FATTIMM");
        vendita("fatmo", 1, 1, 1, "2026-03-01", "A", "EA", 2, 22);
        testata("fatte", 1, 2, "2026-03-01", "FATTDIFF");
        vendita("fatmo", 1, 2, 1, "2026-03-01", "A", "EA", 40);
        testata("fatte", 1, 3, "2026-03-01", "NONESISTE");
        vendita("fatmo", 1, 3, 1, "2026-03-01", "B", "EB", 1, 5);
        testata("testao", 1, 1, "2026-01-15", "DDTACQ", {{t("fl1ts"), t("E")}});
        testata("testaof", 1, 1, "2026-01-20", "FATTACQIMM");
        // Another operator's search results.
        riga("stati01", {{t("codcom"), 8}, {t("codart"), t("ALTRO")}});
    }

    QStringList righe(int operatore)
    {
        auto r = db.query(t("SELECT tipodoc, numero, data, codart, qinv, qven, valven, codutente, valcos FROM stati01 "
                            "WHERE codcom = ? ORDER BY rowid"),
                          {operatore});
        EXPECT_TRUE(r.ok());
        QStringList out;
        for (const data::Row &x : r.valueOr({}))
            out << QStringList{x.text(t("tipodoc")), x.text(t("numero")), x.text(t("data")), x.text(t("codart")),
                               x.text(t("qinv")), x.text(t("qven")), x.text(t("valven")), x.text(t("codutente")),
                               x.text(t("valcos"))}
                       .join(QLatin1Char('|'));
        return out;
    }
};

TEST_F(ElencoMovimenti, TheListingWritesTheOperatorsRowsOfThePeriod)
{
    stock::SelezioneMovimenti s{1, 3, QDate(2026, 1, 1), QDate(2026, 12, 31), {}};
    QStringList fasi;
    auto scritte = stock::elencoMovimenti(db, s, [&](const QString &fase, qint64 fatto, qint64 totale) {
        if (fatto == totale)
            fasi << fase + t(" ") + QString::number(totale);
    });
    ASSERT_TRUE(scritte.ok()) << scritte.error().toStdString();
    EXPECT_EQ(*scritte, 5);
    EXPECT_EQ(righe(3), (QStringList{
                            t("INVENTARIO|1|2026-01-10|A|10||20|1|0"),
                            t("INVENTARIO|1|2026-01-10|||||1|0"),
                            t("DDTVEN|1|2026-01-31|A||3|30|1|0"),
                            t("DDTVEN|1|2026-01-31|B||4|8|1|0"),
                            t("FATTIMM|1|2026-03-01|A||2|22|1|0"),
                        }));
    EXPECT_EQ(fasi, (QStringList{t("Elaborazione DDT Vendita 1"), t("Elaborazione DDT Vendita 3"),
                                 t("Elaborazione Fatture 3"), t("Elaborazione DDT Fornitori 1"),
                                 t("Elaborazione Fatture Fornitori 1")}));
    EXPECT_EQ(righe(8), QStringList{t("|||ALTRO|||||")});

    // The item bound, by the line's date: only A's February line is left.
    s.articolo = t("a");
    s.dal = QDate(2026, 2, 1);
    s.al = QDate(2026, 2, 28);
    ASSERT_EQ(*stock::elencoMovimenti(db, s), 1);
    EXPECT_EQ(righe(3), QStringList{t("DDTVEN|1|2026-01-31|A||3|30|1|0")});
    // An item that no line names, or a period without documents: no rows.
    s.articolo = t("NESSUNO");
    ASSERT_EQ(*stock::elencoMovimenti(db, s), 0);
    EXPECT_TRUE(righe(3).isEmpty());
    EXPECT_EQ(righe(8).size(), 1);
}

} // namespace prova_ricalcoli
