// The stock movement service: each document's posting and its removal, the
// conversion factor, secondary items, the average cost, the journal that
// makes removals and re-saves exact, and the whole-table operations.

#include "magazzino_prova.h"

#include <map>

using namespace vesk;
using namespace vesk::items;
using test::ContatoriArticolo;
using test::ContatoriBarcode;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

ChiaveRiga chiave(int riga = 1) { return {s("fatmo"), 1, 2026, 7, riga}; }

class Giacenze : public test::MagazzinoProva {
protected:
    // Item A: 10 on hand worth 80 at 8; barcode E1 of A: 10 on hand.
    void base()
    {
        articolo(s("A"), {{s("qgia"), 10}, {s("valgia"), 80}, {s("cosmp"), 8}, {s("cofart"), 8}, {s("cobart"), 9}});
        barcode(s("E1"), s("A"), {{s("egia"), 10}, {s("desfor"), s("ROSSI")}});
    }

    // 4 units (4 received), cost 5, inventory value 7.
    static RigaMagazzino rigaBase()
    {
        RigaMagazzino r;
        r.articolo = s("A");
        r.ean = s("E1");
        r.quantita = 4;
        r.quanci = 4;
        r.costof = Decimal::fromInt(5);
        r.costob = Decimal::fromInt(6);
        r.sc1ord = Decimal::fromInt(10);
        r.conai = *Decimal::parse(QStringLiteral("0.5"));
        r.prezzo = Decimal::fromInt(7);
        r.bflag1 = s("E");
        return r;
    }

    Effetto registra(Documento d, const RigaMagazzino &r, const OpzioniDocumento &o = {}, int numero = 1)
    {
        auto e = registraRiga(db, d, chiave(numero), r, o);
        EXPECT_TRUE(e.ok()) << e.error().toStdString();
        return e.ok() ? *e : Effetto{};
    }

    void storna(Documento d, const RigaMagazzino &r, const OpzioniDocumento &o = {}, int numero = 1)
    {
        auto e = stornaRiga(db, d, chiave(numero), r, o);
        EXPECT_TRUE(e.ok()) << e.error().toStdString();
    }

    qint64 righeGiornale() { return *db.count(s("movimag")); }
};

// Every document's posting of the same line, and its removal, which
// brings every counter back.
TEST_F(Giacenze, EachDocumentPostsItsKindAndTakesItBack)
{
    using D = Documento;
    const ContatoriArticolo inizio{0, 0, 0, 0, 10, 80, 8};
    const ContatoriBarcode einizio{0, 0, 0, 0, 10, ""};
    const ContatoriArticolo venduto{0, 0, 4, 0, 6, 48, 8};
    const ContatoriBarcode evenduto{0, 0, 0, 4, 6, ""};
    const ContatoriArticolo reso{0, 0, -4, 0, 14, 112, 8};
    const ContatoriBarcode ereso{0, 0, 0, -4, 14, ""};
    const ContatoriArticolo acquistato{0, 4, 0, 0, 14, 100, arrotonda(100.0 / 14, 4)};
    const ContatoriBarcode eacquistato{0, 4, 0, 0, 14, "S"};
    struct Caso {
        Documento documento;
        double quantita;    // the line's quantity (ordered, on a purchase line: 4 received)
        ContatoriArticolo articolo;
        ContatoriBarcode ean;
        double cofart;      // the last cost after the posting
    };
    const Caso casi[] = {
        {D::BollaDaOrdine, 4, venduto, evenduto, 8},
        {D::FatturaImmediata, 4, venduto, evenduto, 8},
        {D::NotaCreditoDaFattura, -4, reso, ereso, 8},
        {D::EditorBolle, 4, venduto, evenduto, 8},
        {D::EditorFatture, 4, venduto, evenduto, 8},
        {D::EditorNoteCredito, 4, reso, ereso, 8},
        {D::Resi, 4, venduto, evenduto, 8},
        // Every purchase posts the received quantity, whatever was ordered.
        {D::RigaOrdineFornitore, 9, acquistato, eacquistato, 5},
        // A corrected delivery-note line: quantity and value, the last
        // costs left to the receipt.
        {D::RigaBollaFornitore, 9, acquistato, eacquistato, 8},
        {D::RigaFatturaFornitore, 9, acquistato, eacquistato, 5},
        {D::OrdineInBollaFornitore, 9, acquistato, eacquistato, 5},
        {D::InFatturaFornitore, 9, acquistato, eacquistato, 5},
        // The value came with the goods: only the last costs are copied.
        {D::ImportBolleInFattura, 9, inizio, einizio, 5},
        {D::ConfermaFatturaFornitore, 9, inizio, einizio, 5},
        {D::Inventario, 4, {4, 0, 0, 0, 14, 108, 8}, {4, 0, 0, 0, 14, ""}, 8},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(int(c.documento));
        svuota();
        base();
        RigaMagazzino r = rigaBase();
        r.quantita = c.quantita;
        registra(c.documento, r);
        EXPECT_EQ(contatori(s("A")), c.articolo);
        EXPECT_EQ(contatoriEan(s("E1")), c.ean);
        EXPECT_EQ(riga(s("articoli"), s("codart"), s("A")).real(s("cofart")), c.cofart);

        storna(c.documento, r);
        // Value and quantity back to 80 and 10: the average cost, where the
        // posting had changed it, is recomputed to 8 by the reversal.
        EXPECT_EQ(contatori(s("A")), inizio);
        ContatoriBarcode edopo = contatoriEan(s("E1"));
        edopo.flagean.clear();
        EXPECT_EQ(edopo, einizio);
        // The journal keeps only the mark that the line was taken back.
        EXPECT_EQ(righeGiornale(), 1);
        EXPECT_EQ(*statoGiornale(db, chiave()), StatoGiornale::Stornata);
    }
}

// The average cost after reversals that do not bring the stock back where
// it was: each reversal recomputes it from the value and quantity left.
TEST_F(Giacenze, TheAverageCostAfterReversals)
{
    struct Passo {
        Documento documento;
        int numero;         // the document's line key
        double quantita;
        double costof;
        bool storno;
        ContatoriArticolo atteso;
    };
    // 10 on hand worth 80 (8 each).
    const Passo passi[] = {
        // 4 bought at 5: 14 worth 100.
        {Documento::RigaOrdineFornitore, 1, 4, 5, false, {0, 4, 0, 0, 14, 100, arrotonda(100.0 / 14, 4)}},
        // 7 sold at the average cost: 7 worth 50, the cost unchanged.
        {Documento::EditorFatture, 2, 7, 0, false, {0, 4, 7, 0, 7, 50, arrotonda(100.0 / 14, 4)}},
        // The purchase taken back: 3 worth 30, 10 each.
        {Documento::RigaOrdineFornitore, 1, 4, 5, true, {0, 0, 7, 0, 3, 30, 10}},
        // 3 bought at 2: 6 worth 36; 3 sold: 3 worth 18.
        {Documento::RigaOrdineFornitore, 3, 3, 2, false, {0, 3, 7, 0, 6, 36, 6}},
        {Documento::EditorFatture, 4, 3, 0, false, {0, 3, 10, 0, 3, 18, 6}},
        // The second purchase taken back leaves nothing on hand: the cost
        // stays as it was.
        {Documento::RigaOrdineFornitore, 3, 3, 2, true, {0, 0, 10, 0, 0, 12, 6}},
    };
    base();
    for (const Passo &p : passi) {
        SCOPED_TRACE(p.numero);
        RigaMagazzino r = rigaBase();
        r.quantita = r.quanci = p.quantita;
        r.costof = Decimal::fromDouble(p.costof);
        if (p.storno)
            storna(p.documento, r, {}, p.numero);
        else
            registra(p.documento, r, {}, p.numero);
        EXPECT_EQ(contatori(s("A")), p.atteso);
    }
}

TEST_F(Giacenze, TheGatesOfEachDocument)
{
    base();
    RigaMagazzino r = rigaBase();
    OpzioniDocumento nonMuove;
    nonMuove.magazzino = false;
    OpzioniDocumento convertito;
    convertito.convertito = true;
    struct Caso {
        Documento documento;
        std::function<void(RigaMagazzino &)> cambia;
        OpzioniDocumento opzioni;
        bool storno, atteso;
    };
    const Caso casi[] = {
        {Documento::BollaDaOrdine, [](RigaMagazzino &x) { x.ean.clear(); }, {}, false, false},
        {Documento::EditorBolle, [](RigaMagazzino &x) { x.ean = s("NOPE"); }, {}, false, false},
        {Documento::EditorBolle, [](RigaMagazzino &x) { x.tipmov = s("NO"); }, {}, false, false},
        {Documento::EditorBolle, [](RigaMagazzino &) {}, {}, false, true},
        {Documento::EditorFatture, [](RigaMagazzino &) {}, nonMuove, false, false},
        {Documento::EditorFatture, [](RigaMagazzino &) {}, nonMuove, true, false},
        {Documento::OrdineInBollaFornitore, [](RigaMagazzino &) {}, convertito, false, false},
        {Documento::OrdineInBollaFornitore, [](RigaMagazzino &x) { x.quanci = 0; }, {}, false, false},
        {Documento::ConfermaFatturaFornitore, [](RigaMagazzino &x) { x.articolo = s("  "); }, {}, false, false},
        {Documento::Inventario, [](RigaMagazzino &x) { x.bflag1.clear(); }, {}, true, false},
        {Documento::Inventario, [](RigaMagazzino &) {}, {}, true, true},
        {Documento::CancellaBollaFornitore, [](RigaMagazzino &) {}, nonMuove, true, true},
        {Documento::CancellaFatturaFornitore, [](RigaMagazzino &) {}, nonMuove, true, false},
        {Documento::CancellaFatturaFornitore, [](RigaMagazzino &) {}, {}, false, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(int(c.documento));
        RigaMagazzino x = r;
        c.cambia(x);
        auto g = daRegistrare(db, c.documento, x, c.opzioni, c.storno);
        ASSERT_TRUE(g.ok()) << g.error().toStdString();
        EXPECT_EQ(*g, c.atteso);
    }
    // A closed gate posts nothing, and removing that line takes back nothing.
    registra(Documento::EditorFatture, r, nonMuove);
    EXPECT_EQ(contatori(s("A")).qgia, 10);
    storna(Documento::EditorFatture, r, nonMuove);
    EXPECT_EQ(contatori(s("A")).qgia, 10);
}

TEST(Fattore, TheConversionFactorBySource)
{
    struct Caso {
        Fattore variante;
        FontiFattore fonti;     // econv, secondary, own fconv, list fconv
        double atteso;
    };
    const Caso casi[] = {
        {Fattore::F1, {6, false, 0, 0}, 6},
        {Fattore::F1, {1.2, false, 0, 0}, 1.2},  // as the barcode holds it, not to single precision
        {Fattore::F1, {6, false, 0, 12}, 12},   // the list wins
        {Fattore::F1, {0, false, 0, 0}, 1},     // econv 0 is no factor
        {Fattore::F2, {6, false, 0, 12}, 6},    // the list only for a secondary item
        {Fattore::F2, {6, true, 0, 12}, 12},
        {Fattore::F3, {0, false, 0, 12}, 12},
        {Fattore::F4, {6, false, 3, 12}, 1},    // own factor of a secondary item only
        {Fattore::F4, {6, true, 3, 12}, 3},
        {Fattore::F5, {0, true, 3, 0}, 3},
        {Fattore::F5, {6, true, 3, 0}, 6},
        {Fattore::F5, {6, true, 3, 12}, 12},
        {Fattore::Nessuno, {6, true, 3, 12}, 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(int(c.variante));
        EXPECT_EQ(fattore_conversione(c.variante, c.fonti), c.atteso);
    }
    // Which variants make the document look the list factor up.
    EXPECT_TRUE(fattoreDaListino(Fattore::F1, false));
    EXPECT_TRUE(fattoreDaListino(Fattore::F5, false));
    EXPECT_FALSE(fattoreDaListino(Fattore::F2, false));
    EXPECT_TRUE(fattoreDaListino(Fattore::F2, true));
    EXPECT_FALSE(fattoreDaListino(Fattore::F4, true));
    EXPECT_FALSE(fattoreDaListino(Fattore::Nessuno, true));
}

// A delivery-note line of 3 on a barcode with econv 6 moves 18; with a
// list factor of 12, 36; with econv 0, 3.
TEST_F(Giacenze, TheFactorMultipliesTheSale)
{
    struct Caso {
        double econv;
        double fconvListino;    // 0: no list row
        double mosse;
    };
    const Caso casi[] = {{6, 0, 18}, {6, 12, 36}, {0, 0, 3}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.mosse);
        svuota();
        articolo(s("A"), {{s("qgia"), 100}, {s("valgia"), 250}, {s("cosmp"), 2.5}});
        barcode(s("E1"), s("A"), {{s("econv"), c.econv}, {s("egia"), 100}});
        OpzioniDocumento o;
        RigaMagazzino r;
        r.articolo = s("A");
        r.ean = s("E1");
        r.quantita = 3;
        r.fconvListino = c.fconvListino;
        const Effetto e = registra(Documento::BollaDaOrdine, r, o);
        EXPECT_EQ(e.fattore, c.mosse / 3);
        EXPECT_EQ(contatori(s("A")), (ContatoriArticolo{0, 0, c.mosse, 0, 100 - c.mosse, 250 - 2.5 * c.mosse, 2.5}));
        EXPECT_EQ(contatoriEan(s("E1")), (ContatoriBarcode{0, 0, 0, c.mosse, 100 - c.mosse, ""}));
        // The removal takes back the same 18 or 36, whatever the line says now.
        r.fconvListino = 0;
        storna(Documento::BollaDaOrdine, r, o);
        EXPECT_EQ(contatori(s("A")).qgia, 100);
        EXPECT_EQ(contatoriEan(s("E1")).egia, 100);
    }
}

// A factor that single precision cannot hold (1.2) multiplies a large
// sale exactly: 10000 pieces move 12000, in the counters and in the
// journal, and the removal takes back the same.
TEST_F(Giacenze, AFactorMovesTheExactProduct)
{
    articolo(s("A"), {{s("qgia"), 20000}, {s("valgia"), 40000}, {s("cosmp"), 2}});
    barcode(s("E1"), s("A"), {{s("econv"), 1.2}, {s("egia"), 20000}});
    RigaMagazzino r;
    r.articolo = s("A");
    r.ean = s("E1");
    r.quantita = 10000;
    const Effetto e = registra(Documento::BollaDaOrdine, r);
    EXPECT_EQ(e.fattore, 1.2);
    EXPECT_EQ(e.qven, 12000);
    auto scritto = db.first(s("SELECT a.qven, a.qgia, g.qven AS mosso, g.fattore FROM articoli AS a "
                              "JOIN movimag AS g ON g.codart = a.codart WHERE a.codart = 'A'"));
    ASSERT_TRUE(scritto.ok() && scritto->has_value());
    EXPECT_EQ((**scritto).real(s("qven")), 12000);
    EXPECT_EQ((**scritto).real(s("qgia")), 8000);
    EXPECT_EQ((**scritto).real(s("mosso")), 12000);
    EXPECT_EQ((**scritto).real(s("fattore")), 1.2);
    storna(Documento::BollaDaOrdine, r);
    EXPECT_EQ((**db.first(s("SELECT qgia FROM articoli WHERE codart = 'A'"))).real(s("qgia")), 20000);
}

// A secondary item sold under its own barcode moves its primary: S1 the
// primary's barcode of the same supplier (a name with an apostrophe), S2
// its first barcode; a primary without barcodes moves its item only; a
// missing primary moves nothing.
TEST_F(Giacenze, SecondaryItemsMoveTheirPrimary)
{
    struct Caso {
        Documento documento;
        bool conBarcodePrimario;
        bool conPrimario;
        const char *eanMosso;   // "" none
    };
    const Caso casi[] = {
        {Documento::BollaDaOrdine, true, true, "P2"},
        {Documento::EditorBolle, true, true, "P1"},
        {Documento::EditorFatture, true, true, "P1"},
        {Documento::BollaDaOrdine, false, true, ""},
        {Documento::EditorBolle, false, true, ""},
        {Documento::BollaDaOrdine, true, false, ""},
        // Returns move the line's own item and barcode.
        {Documento::Resi, true, true, "ES"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::to_string(int(c.documento)) + " " + c.eanMosso);
        svuota();
        if (c.conPrimario)
            articolo(s("PRI"), {{s("qgia"), 50}, {s("valgia"), 100}, {s("cosmp"), 2}});
        articolo(s("SEC"), {{s("prisec"), 2}, {s("codarpri"), s("PRI")}, {s("qgia"), 7}, {s("cosmp"), 9}});
        barcode(s("ES"), s("SEC"), {{s("desfor"), s("L'ALBERO SRL")}});
        if (c.conBarcodePrimario) {
            barcode(s("P1"), s("PRI"), {{s("desfor"), s("ROSSI")}});
            barcode(s("P2"), s("PRI"), {{s("desfor"), s("L'ALBERO SRL")}});
        }
        RigaMagazzino r;
        r.articolo = s("SEC");
        r.ean = s("ES");
        r.quantita = 2;
        const Effetto e = registra(c.documento, r);
        EXPECT_EQ(e.eanare.toStdString(), c.eanMosso);
        const bool primario = c.conPrimario && c.documento != Documento::Resi;
        if (c.conPrimario) {
            EXPECT_EQ(contatori(s("PRI")).qgia, primario ? 48 : 50);
        }
        EXPECT_EQ(contatori(s("SEC")).qgia, c.documento == Documento::Resi ? 5 : 7);
        for (const char *ean : {"P1", "P2", "ES"}) {
            if (c.conBarcodePrimario || QByteArray(ean) == "ES") {
                EXPECT_EQ(contatoriEan(s(ean)).even, QByteArray(ean) == c.eanMosso ? 2 : 0) << ean;
            }
        }
        if (primario) {
            EXPECT_EQ(contatori(s("PRI")).valgia, 96);     // at the primary's average cost
        }
    }
}

TEST_F(Giacenze, SkippedLines)
{
    base();
    RigaMagazzino r = rigaBase();
    // A barcode that is not there: the item is posted, the barcode skipped.
    r.ean = s("NOPE");
    const Effetto e = registra(Documento::BollaDaOrdine, r, {}, 1);
    EXPECT_TRUE(e.eanare.isEmpty());
    EXPECT_EQ(contatori(s("A")).qgia, 6);
    // An empty code, or one beginning with a blank: nothing.
    for (const char *codice : {"", " A"}) {
        RigaMagazzino x = rigaBase();
        x.articolo = s(codice);
        EXPECT_TRUE(registra(Documento::Inventario, x, {}, 2).vuoto());
    }
    // An item that is not there: nothing, even its barcode.
    barcode(s("EX"), s("GONE"));
    RigaMagazzino x = rigaBase();
    x.articolo = s("GONE");
    x.ean = s("EX");
    registra(Documento::EditorBolle, x, {}, 3);
    EXPECT_EQ(contatoriEan(s("EX")).egia, 0);
    EXPECT_EQ(contatori(s("A")).qgia, 6);
    EXPECT_EQ(contatoriEan(s("E1")).egia, 10);
}

// An inventory confirmed for an item that no longer exists still raises
// its barcode; removing it takes the barcode back.
TEST_F(Giacenze, InventoryOfAVanishedItemMovesItsBarcode)
{
    barcode(s("EX"), s("GONE"));
    RigaMagazzino r = rigaBase();
    r.articolo = s("GONE");
    r.ean = s("EX");
    registra(Documento::Inventario, r);
    EXPECT_EQ(contatoriEan(s("EX")), (ContatoriBarcode{4, 0, 0, 0, 4, ""}));
    storna(Documento::Inventario, r);
    EXPECT_EQ(contatoriEan(s("EX")), (ContatoriBarcode{0, 0, 0, 0, 0, "S"}));
}

TEST_F(Giacenze, EmptyCountersCountAsZero)
{
    articolo(s("A"), {{s("qinv"), QVariant()}, {s("qven"), QVariant()}, {s("qgia"), QVariant()},
                      {s("valgia"), QVariant()}, {s("cosmp"), 2}});
    barcode(s("E1"), s("A"), {{s("even"), QVariant()}, {s("egia"), QVariant()}});
    RigaMagazzino r = rigaBase();
    registra(Documento::EditorFatture, r);
    EXPECT_EQ(contatori(s("A")), (ContatoriArticolo{0, 0, 4, 0, -4, -8, 2}));
    EXPECT_EQ(contatoriEan(s("E1")), (ContatoriBarcode{0, 0, 0, 4, -4, ""}));
}

// Saving a line again moves only the difference; the journal keeps one
// posting per line.
TEST_F(Giacenze, ReSavingMovesOnlyTheDifference)
{
    for (Documento d : {Documento::EditorFatture, Documento::EditorNoteCredito, Documento::RigaOrdineFornitore}) {
        SCOPED_TRACE(int(d));
        svuota();
        base();
        RigaMagazzino r = rigaBase();
        r.quantita = r.quanci = 5;
        registra(d, r);
        const ContatoriArticolo conCinque = contatori(s("A"));
        r.quantita = r.quanci = 3;
        registra(d, r);
        const ContatoriArticolo conTre = contatori(s("A"));
        // A sale goes out, a credit note and a purchase come in: the
        // signed change follows the kind.
        const double verso = d == Documento::EditorFatture ? -1 : 1;
        EXPECT_DOUBLE_EQ(conTre.qgia - conCinque.qgia, -2 * verso);
        EXPECT_DOUBLE_EQ(conTre.qgia - 10, 3 * verso);
        EXPECT_EQ(righeGiornale(), 1);
    }
}

// A line removed takes back its quantity as posted, never rounded, and a
// second removal moves nothing; a line posted before the journal falls
// back to the removal rule, unrounded too, once.
TEST_F(Giacenze, RemovalsAreNotRoundedAndHappenOnce)
{
    base();
    RigaMagazzino r = rigaBase();
    r.quantita = 2.5;
    registra(Documento::EditorFatture, r);
    EXPECT_EQ(contatori(s("A")).qgia, 7.5);
    storna(Documento::EditorFatture, r);
    EXPECT_EQ(contatori(s("A")).qgia, 10);
    storna(Documento::EditorFatture, r);
    EXPECT_EQ(contatori(s("A")), (ContatoriArticolo{0, 0, 0, 0, 10, 80, 8}));
    EXPECT_EQ(contatoriEan(s("E1")).egia, 10);
    // Line 2 was never posted through the journal: the invoice editor's
    // removal of 2.5 at cost 8, and nothing the second time.
    EXPECT_EQ(*statoGiornale(db, chiave(2)), StatoGiornale::Sconosciuta);
    for (int volta = 0; volta < 2; ++volta) {
        storna(Documento::EditorFatture, r, {}, 2);
        EXPECT_EQ(contatori(s("A")), (ContatoriArticolo{0, 0, -2.5, 0, 12.5, 100, 8}));
        EXPECT_EQ(contatoriEan(s("E1")).egia, 12.5);
    }
    // Posted again after the removal: it moves like a new line.
    registra(Documento::EditorFatture, r);
    EXPECT_EQ(contatori(s("A")).qgia, 10);
    EXPECT_EQ(*statoGiornale(db, chiave()), StatoGiornale::Registrata);
}

// Removing a credit-note line moves the value as well, so the value stays
// that of the quantity on hand.
TEST_F(Giacenze, RemovingACreditNoteLineMovesItsValue)
{
    base();
    RigaMagazzino r = rigaBase();
    // Posted before the journal: the fallback rule takes the value back too.
    storna(Documento::EditorNoteCredito, r);
    EXPECT_EQ(contatori(s("A")), (ContatoriArticolo{0, 0, 4, 0, 6, 48, 8}));
    EXPECT_EQ(contatoriEan(s("E1")), (ContatoriBarcode{0, 0, 0, 4, 6, ""}));
}

// 10 on hand worth 80, plus 10 at 5: 20 worth 130 at 6.5, the last costs
// copied and the barcode queued for labels.
TEST_F(Giacenze, PurchaseLoad)
{
    base();
    RigaMagazzino r = rigaBase();
    r.quanci = 10;
    r.sc2ord = Decimal::fromInt(2);
    r.sc3ord = Decimal::fromInt(1);
    r.bflag2 = s("10+1");
    registra(Documento::RigaOrdineFornitore, r);
    EXPECT_EQ(contatori(s("A")), (ContatoriArticolo{0, 10, 0, 0, 20, 130, 6.5}));
    EXPECT_EQ(contatoriEan(s("E1")), (ContatoriBarcode{0, 10, 0, 0, 20, "S"}));
    const data::Row a = riga(s("articoli"), s("codart"), s("A"));
    EXPECT_EQ(a.real(s("cobart")), 6);
    EXPECT_EQ(a.real(s("cofart")), 5);
    EXPECT_EQ(a.real(s("sc1art")), 10);
    EXPECT_EQ(a.real(s("sc2art")), 2);
    EXPECT_EQ(a.real(s("sc3art")), 1);
    EXPECT_EQ(a.real(s("conai")), 0.5);
    EXPECT_EQ(a.text(s("scomag")), s("10+1"));
}

// Free goods in a conversion: the quantities move on the item as on the
// barcode, the value does not, the last costs stay.
TEST_F(Giacenze, FreeGoodsRaiseTheItemToo)
{
    for (Documento d : {Documento::OrdineInBollaFornitore, Documento::InFatturaFornitore}) {
        SCOPED_TRACE(int(d));
        svuota();
        base();
        RigaMagazzino r = rigaBase();
        r.costof = Decimal();
        registra(d, r);
        const ContatoriArticolo c = contatori(s("A"));
        EXPECT_EQ(c.qacq, 4);
        EXPECT_EQ(c.qgia, 14);
        EXPECT_EQ(c.valgia, 80);
        EXPECT_EQ(contatoriEan(s("E1")), (ContatoriBarcode{0, 4, 0, 0, 14, "S"}));
        EXPECT_EQ(riga(s("articoli"), s("codart"), s("A")).real(s("cofart")), 8);
    }
}

TEST_F(Giacenze, TheAverageCostAfterTheChange)
{
    struct Caso {
        double valgia, qgia, cosmp, valore, quantita;
        Costo atteso;
    };
    const Caso casi[] = {
        {80, 10, 8, 50, 10, {130, 6.5}},
        {80, -10, 8, 50, 10, {130, 8}},         // no quantity: the cost stays
        {10, 2.25, 1, 1, 0.5, {11, 4}},         // fractional quantities, nothing rounded
    };
    for (const Caso &c : casi) {
        const Costo r = calcola_cmp(c.valgia, c.qgia, c.cosmp, c.valore, c.quantita);
        EXPECT_DOUBLE_EQ(r.valgia, c.atteso.valgia);
        EXPECT_DOUBLE_EQ(r.cosmp, c.atteso.cosmp);
    }
    // The invoice made from an order: the same rule.  10 on hand plus 10
    // gives 6,5; -10 plus 10 leaves nothing on hand and the cost as it
    // was; 2,25 plus 0,5 is 2,75, never rounded to 3.
    struct Fattura {
        double qgia, quanci, costof;
        ContatoriArticolo atteso;
    };
    const Fattura fatture[] = {
        {10, 10, 5, {0, 10, 0, 0, 20, 130, 6.5}},
        {-10, 10, 5, {0, 10, 0, 0, 0, 130, 8}},
        {2.25, 0.5, 2, {0, 0.5, 0, 0, 2.75, 81, arrotonda(81 / 2.75, 4)}},
    };
    for (const Fattura &f : fatture) {
        SCOPED_TRACE(f.qgia);
        svuota();
        articolo(s("A"), {{s("qgia"), f.qgia}, {s("valgia"), 80}, {s("cosmp"), 8}});
        RigaMagazzino r = rigaBase();
        r.ean.clear();
        r.quanci = f.quanci;
        r.costof = Decimal::fromDouble(f.costof);
        registra(Documento::InFatturaFornitore, r);
        EXPECT_EQ(contatori(s("A")), f.atteso);
    }
}

// A step that fails after the counters moved (the journal refuses the
// row) leaves nothing posted, also inside the caller's document.
TEST_F(Giacenze, NothingIsHalfPosted)
{
    base();
    ASSERT_TRUE(db.script(s("CREATE TRIGGER guasto BEFORE INSERT ON movimag BEGIN SELECT RAISE(ABORT, 'guasto'); END"))
                    .ok());
    {
        data::Transaction documento(db);
        ASSERT_TRUE(documento.ok());
        auto e = registraRiga(db, Documento::EditorFatture, chiave(), rigaBase(), {});
        EXPECT_FALSE(e.ok());
        EXPECT_EQ(contatori(s("A")).qgia, 10);
        EXPECT_EQ(contatoriEan(s("E1")).egia, 10);
    }
    EXPECT_EQ(contatori(s("A")).qgia, 10);
}

// Zeroing with "Movimenti" only: on hand = inventory, value = inventory
// at the last cost; items without barcodes too.  With both: all 0.
TEST_F(Giacenze, Zeroing)
{
    struct Caso {
        bool inventario, movimenti;
        ContatoriArticolo a, b;
        ContatoriBarcode e;
    };
    const Caso casi[] = {
        {false, true, {3, 0, 0, 0, 3, 12, 4}, {2, 0, 0, 0, 2, 10, 5}, {1, 0, 0, 0, 1, ""}},
        {true, true, {0, 0, 0, 0, 0, 0, 4}, {0, 0, 0, 0, 0, 0, 5}, {0, 0, 0, 0, 0, ""}},
        {true, false, {0, 5, 1, 1, 6, 24, 4}, {0, 1, 1, 0, 2, 10, 5}, {0, 4, 1, 2, 3, ""}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::to_string(c.inventario) + std::to_string(c.movimenti));
        svuota();
        articolo(s("A"), {{s("qinv"), 3}, {s("qacq"), 5}, {s("qven"), 1}, {s("qres"), 1}, {s("qgia"), 6},
                          {s("valgia"), 99}, {s("cosmp"), 7}, {s("cofart"), 4}});
        articolo(s("B"), {{s("qinv"), 2}, {s("qacq"), 1}, {s("qven"), 1}, {s("qgia"), QVariant()}, {s("cofart"), 5}});
        barcode(s("E1"), s("A"), {{s("einv"), 1}, {s("eacq"), 4}, {s("eres"), 1}, {s("even"), 2}, {s("egia"), 3}});
        QList<std::pair<int, int>> passi;
        auto fatto = azzeramento_giacenze(db, c.inventario, c.movimenti,
                                          [&](int f, int t) { passi.append({f, t}); });
        ASSERT_TRUE(fatto.ok()) << fatto.error().toStdString();
        EXPECT_EQ(contatori(s("A")), c.a);
        ContatoriArticolo b = c.b;
        if (!c.movimenti)
            b.qgia = 0, b.valgia = 0;     // B's empty on-hand counts as 0
        EXPECT_EQ(contatori(s("B")), b);
        EXPECT_EQ(contatoriEan(s("E1")), c.e);
        ASSERT_FALSE(passi.isEmpty());
        EXPECT_EQ(passi.last().first, passi.last().second);
    }
}

TEST_F(Giacenze, NegativeAverageCostRepair)
{
    articolo(s("A"), {{s("qgia"), 3}, {s("valgia"), -5}, {s("cosmp"), -1}, {s("cofart"), 2.125}});
    auto fatto = correzione_cmp(db);
    ASSERT_TRUE(fatto.ok()) << fatto.error().toStdString();
    EXPECT_EQ(contatori(s("A")), (ContatoriArticolo{0, 0, 0, 0, 3, 6.38, 2.125}));
}

} // namespace

// The value a line moves is the exact product of its cost and quantity:
// three at 0,1 is 0,3, where floating point stored 0,30000000000000004.
TEST_F(Giacenze, TheValueOfALineIsTheExactProductOfItsDecimals)
{
    struct Caso {
        Documento documento;
        double valgia;
    };
    const Caso casi[] = {
        {Documento::Inventario, 0.3},           // at the line's price
        {Documento::EditorNoteCredito, 0.3},    // a return, at the average cost
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(int(c.documento));
        svuota();
        articolo(s("A"), {{s("qgia"), 0}, {s("valgia"), 0}, {s("cosmp"), 0.1}, {s("cofart"), 0.1}});
        barcode(s("E1"), s("A"), {{s("egia"), 0}, {s("desfor"), s("ROSSI")}});
        RigaMagazzino r = rigaBase();
        r.quantita = 3;
        r.quanci = 3;
        r.prezzo = *Decimal::parse(QStringLiteral("0.1"));
        registra(c.documento, r);
        EXPECT_EQ(contatori(s("A")).valgia, c.valgia);
        EXPECT_NE(3 * 0.1, 0.3);
    }
}

namespace {

// One step of a purchase road: a line of `tabella` saved or removed by
// `documento`, and the counters and last costs after it.
struct PassoAcquisto {
    const char *nome;
    Documento documento;
    const char *tabella;
    int numero;             // the line
    double quanci, costof;  // received quantity and final cost (base cost: one more)
    bool storno;
    ContatoriArticolo articolo;
    ContatoriBarcode ean;
    double cofart, cobart;  // the item's last final and base cost
};

struct StradaAcquisto {
    const char *nome;
    QList<PassoAcquisto> passi;
};

} // namespace

// The roads of bought goods, from 10 on hand worth 80 (last costs 8 and
// 9): the value is loaded once, when the goods arrive.  The receipt loads
// quantity and value (the last costs only at a cost above 0); a
// correction of a received line replaces that posting, value included,
// and leaves the last costs; the import into an invoice and its
// confirmation copy the last costs and add no value, a second
// confirmation changes nothing; invoice lines post the received quantity
// exactly; every removal brings every counter back.
TEST_F(Giacenze, PurchaseRoadsLoadTheValueOnce)
{
    using D = Documento;
    const ContatoriArticolo inizio{0, 0, 0, 0, 10, 80, 8};
    const ContatoriBarcode fine{0, 0, 0, 0, 10, "S"};
    const ContatoriArticolo ricevuto{0, 4, 0, 0, 14, 100, arrotonda(100.0 / 14, 4)};
    const ContatoriBarcode ericevuto{0, 4, 0, 0, 14, "S"};
    const ContatoriArticolo corretto{0, 6, 0, 0, 16, 104, 6.5};
    const ContatoriBarcode ecorretto{0, 6, 0, 0, 16, "S"};
    const StradaAcquisto strade[] = {
        {"bolla",
         {
             {"ricevimento", D::OrdineInBollaFornitore, "ordini", 1, 4, 5, false, ricevuto, ericevuto, 5, 6},
             {"correzione", D::RigaBollaFornitore, "ordini", 1, 6, 4, false, corretto, ecorretto, 5, 6},
             {"correzione salvata di nuovo", D::RigaBollaFornitore, "ordini", 1, 6, 4, false, corretto, ecorretto, 5,
              6},
             {"importazione", D::ImportBolleInFattura, "ordinif", 1, 6, 4, false, corretto, ecorretto, 4, 5},
             {"conferma", D::ConfermaFatturaFornitore, "ordinif", 1, 6, 4.5, false, corretto, ecorretto, 4.5, 5.5},
             {"seconda conferma", D::ConfermaFatturaFornitore, "ordinif", 1, 6, 4.5, false, corretto, ecorretto, 4.5,
              5.5},
             {"bolla cancellata", D::CancellaBollaFornitore, "ordini", 1, 6, 4, true, inizio, fine, 4.5, 5.5},
         }},
        {"riga di bolla tolta",
         {
             {"ricevimento", D::OrdineInBollaFornitore, "ordini", 1, 4, 5, false, ricevuto, ericevuto, 5, 6},
             {"correzione", D::RigaBollaFornitore, "ordini", 1, 6, 4, false, corretto, ecorretto, 5, 6},
             {"riga tolta", D::RigaBollaFornitore, "ordini", 1, 6, 4, true, inizio, fine, 5, 6},
         }},
        {"fattura da ordine",
         {
             {"fattura", D::InFatturaFornitore, "ordinif", 1, 4, 5, false, ricevuto, ericevuto, 5, 6},
             {"conferma", D::ConfermaFatturaFornitore, "ordinif", 1, 4, 5, false, ricevuto, ericevuto, 5, 6},
             {"seconda conferma", D::ConfermaFatturaFornitore, "ordinif", 1, 4, 5, false, ricevuto, ericevuto, 5, 6},
             {"fattura cancellata", D::CancellaFatturaFornitore, "ordinif", 1, 4, 5, true, inizio, fine, 5, 6},
         }},
        // Fractional quantities, two lines of one item, a re-save.
        {"righe di fattura",
         {
             {"riga 1", D::RigaFatturaFornitore, "ordinif", 1, 2.5, 4, false, {0, 2.5, 0, 0, 12.5, 90, 7.2},
              {0, 2.5, 0, 0, 12.5, "S"}, 4, 5},
             {"riga 2", D::RigaFatturaFornitore, "ordinif", 2, 1.25, 8, false,
              {0, 3.75, 0, 0, 13.75, 100, arrotonda(100 / 13.75, 4)}, {0, 3.75, 0, 0, 13.75, "S"}, 8, 9},
             {"riga 1 salvata di nuovo", D::RigaFatturaFornitore, "ordinif", 1, 3.5, 4, false,
              {0, 4.75, 0, 0, 14.75, 104, arrotonda(104 / 14.75, 4)}, {0, 4.75, 0, 0, 14.75, "S"}, 4, 5},
             {"riga 1 tolta", D::RigaFatturaFornitore, "ordinif", 1, 3.5, 4, true, {0, 1.25, 0, 0, 11.25, 90, 8},
              {0, 1.25, 0, 0, 11.25, "S"}, 4, 5},
             {"riga 2 tolta", D::CancellaFatturaFornitore, "ordinif", 2, 1.25, 8, true, inizio, fine, 4, 5},
         }},
        // Goods free of charge: quantities only, the last costs kept; a
        // correction at a cost loads its value, and takes it back.
        {"merce in omaggio",
         {
             {"ricevimento", D::OrdineInBollaFornitore, "ordini", 1, 4, 0, false,
              {0, 4, 0, 0, 14, 80, arrotonda(80.0 / 14, 4)}, ericevuto, 8, 9},
             {"correzione", D::RigaBollaFornitore, "ordini", 1, 4, 5, false, ricevuto, ericevuto, 8, 9},
             {"bolla cancellata", D::CancellaBollaFornitore, "ordini", 1, 4, 5, true, inizio, fine, 8, 9},
         }},
    };
    for (const StradaAcquisto &strada : strade) {
        svuota();
        base();
        for (const PassoAcquisto &p : strada.passi) {
            SCOPED_TRACE(std::string(strada.nome) + ": " + p.nome);
            RigaMagazzino r = rigaBase();
            r.quantita = 9;     // ordered: never posted
            r.quanci = p.quanci;
            r.costof = Decimal::fromDouble(p.costof);
            r.costob = Decimal::fromDouble(p.costof + 1);
            const ChiaveRiga k{s(p.tabella), 1, 2026, 7, p.numero};
            if (p.storno) {
                auto fatto = stornaRiga(db, p.documento, k, r, {});
                ASSERT_TRUE(fatto.ok()) << fatto.error().toStdString();
            } else {
                auto fatto = registraRiga(db, p.documento, k, r, {});
                ASSERT_TRUE(fatto.ok()) << fatto.error().toStdString();
            }
            EXPECT_EQ(contatori(s("A")), p.articolo);
            EXPECT_EQ(contatoriEan(s("E1")), p.ean);
            const data::Row a = riga(s("articoli"), s("codart"), s("A"));
            EXPECT_EQ(a.real(s("cofart")), p.cofart);
            EXPECT_EQ(a.real(s("cobart")), p.cobart);
        }
    }
}

// A purchase line whose item is gone moves nothing, not even its barcode;
// one whose barcode is gone moves the item alone.  Either way the removal
// takes back exactly that, and every counter is back where it started.
TEST_F(Giacenze, PurchaseLinesWithAMissingItemOrBarcode)
{
    using D = Documento;
    const Documento documenti[] = {D::RigaOrdineFornitore, D::RigaBollaFornitore, D::RigaFatturaFornitore,
                                   D::OrdineInBollaFornitore, D::InFatturaFornitore};
    struct Caso {
        const char *articolo, *ean;
        ContatoriArticolo dopo;     // item A after the posting
        bool eanMosso;              // barcode EX moved
    };
    const Caso casi[] = {
        {"GONE", "EX", {0, 0, 0, 0, 10, 80, 8}, false},
        {"A", "NOPE", {0, 4, 0, 0, 14, 100, arrotonda(100.0 / 14, 4)}, false},
        {"A", "", {0, 4, 0, 0, 14, 100, arrotonda(100.0 / 14, 4)}, false},
    };
    for (Documento d : documenti)
        for (const Caso &c : casi) {
            SCOPED_TRACE(nomeDocumento(d).toStdString() + " " + c.articolo + " " + c.ean);
            svuota();
            base();
            barcode(s("EX"), s("GONE"));
            RigaMagazzino r = rigaBase();
            r.articolo = s(c.articolo);
            r.ean = s(c.ean);
            registra(d, r);
            EXPECT_EQ(contatori(s("A")), c.dopo);
            EXPECT_EQ(contatoriEan(s("E1")), (ContatoriBarcode{0, 0, 0, 0, 10, ""}));
            EXPECT_EQ(contatoriEan(s("EX")), (ContatoriBarcode{}));
            EXPECT_EQ(*statoGiornale(db, chiave()), StatoGiornale::Registrata);
            storna(d, r);
            EXPECT_EQ(contatori(s("A")), (ContatoriArticolo{0, 0, 0, 0, 10, 80, 8}));
            EXPECT_EQ(contatoriEan(s("E1")).egia, 10);
            EXPECT_EQ(contatoriEan(s("EX")).egia, 0);
        }
}

// The receipt of an order received before (another desktop's, say) keeps
// what the first receipt posted: nothing is taken back, nothing moves
// twice.
TEST_F(Giacenze, ASecondReceiptKeepsTheFirst)
{
    base();
    RigaMagazzino r = rigaBase();
    registra(Documento::OrdineInBollaFornitore, r);
    const ContatoriArticolo ricevuto{0, 4, 0, 0, 14, 100, arrotonda(100.0 / 14, 4)};
    EXPECT_EQ(contatori(s("A")), ricevuto);
    OpzioniDocumento convertito;
    convertito.convertito = true;
    for (double quanci : {4.0, 7.0}) {
        r.quanci = quanci;
        registra(Documento::OrdineInBollaFornitore, r, convertito);
        EXPECT_EQ(contatori(s("A")), ricevuto);
        EXPECT_EQ(contatoriEan(s("E1")).egia, 14);
    }
    // Its removal still takes the first receipt back.
    storna(Documento::CancellaBollaFornitore, r);
    EXPECT_EQ(contatori(s("A")), (ContatoriArticolo{0, 0, 0, 0, 10, 80, 8}));
}

// A purchase line stored before the journal was kept is taken back by
// its document's removal rule: the received quantity (never the ordered
// one) at the line's cost.
TEST_F(Giacenze, PurchaseRemovalsOfLinesTheJournalDoesNotKnow)
{
    using D = Documento;
    for (Documento d : {D::RigaOrdineFornitore, D::RigaBollaFornitore, D::RigaFatturaFornitore,
                        D::OrdineInBollaFornitore, D::InFatturaFornitore, D::CancellaFatturaFornitore,
                        D::CancellaBollaFornitore}) {
        SCOPED_TRACE(nomeDocumento(d).toStdString());
        svuota();
        base();
        RigaMagazzino r = rigaBase();
        r.quantita = 9;
        storna(d, r);
        EXPECT_EQ(contatori(s("A")), (ContatoriArticolo{0, -4, 0, 0, 6, 60, 10}));
        EXPECT_EQ(contatoriEan(s("E1")), (ContatoriBarcode{0, -4, 0, 0, 6, "S"}));
        // The last costs are not given back.
        EXPECT_EQ(riga(s("articoli"), s("codart"), s("A")).real(s("cofart")), 8);
    }
}

namespace {

ChiaveRiga nota(int riga = 1) { return {s("bolmo"), 1, 2026, 3, riga}; }

} // namespace

// A converted line takes over its source's posting: the goods stay moved
// once, the source keeps the mark with its document, date and party, and
// moving it back restores the source.  A line already posted refuses it,
// a mark in the way gives way, a source with nothing posted moves nothing.
TEST_F(Giacenze, PostingsMoveToTheConvertedLineOnce)
{
    base();
    OpzioniDocumento o;
    o.data = QDate(2026, 3, 4);
    o.parte = 42;
    ASSERT_TRUE(registraRiga(db, Documento::BollaDaOrdine, nota(), rigaBase(), o).ok());
    const ContatoriArticolo venduto{0, 0, 4, 0, 6, 48, 8};
    ASSERT_EQ(contatori(s("A")), venduto);

    // The target holds a posting of its own: refused, nothing changes.
    registra(Documento::EditorFatture, rigaBase(), {}, 5);
    const qint64 prima = righeGiornale();
    auto rifiutata = spostaRegistrazione(db, nota(), chiave(5));
    ASSERT_FALSE(rifiutata.ok());
    EXPECT_TRUE(rifiutata.error().contains(s("ha già un movimento di magazzino")));
    EXPECT_EQ(righeGiornale(), prima);
    EXPECT_EQ(*statoGiornale(db, nota()), StatoGiornale::Registrata);

    // The target holds only the mark of a line taken back: it gives way.
    registra(Documento::EditorFatture, rigaBase(), {}, 1);
    storna(Documento::EditorFatture, rigaBase());
    ASSERT_EQ(*statoGiornale(db, chiave()), StatoGiornale::Stornata);
    auto mossa = spostaSeRegistrata(db, nota(), chiave());
    ASSERT_TRUE(mossa.ok()) << mossa.error().toStdString();
    EXPECT_TRUE(*mossa);
    EXPECT_EQ(*statoGiornale(db, chiave()), StatoGiornale::Registrata);
    EXPECT_EQ(*statoGiornale(db, nota()), StatoGiornale::Stornata);
    auto segno = db.first(s("SELECT datadoc, tipodoc, parte, quantita FROM movimag WHERE tabdoc = 'bolmo'"));
    ASSERT_TRUE(segno.ok() && segno->has_value());
    EXPECT_EQ((**segno).text(s("datadoc")), s("2026-03-04"));
    EXPECT_EQ((**segno).text(s("tipodoc")), nomeDocumento(Documento::BollaDaOrdine));
    EXPECT_EQ((**segno).integer(s("parte")), 42);
    EXPECT_EQ((**segno).real(s("quantita")), 0);
    // Line 5's own 4 units and the note's 4: nothing moved again.
    EXPECT_EQ(contatori(s("A")).qgia, 2);

    // Taking back the converted line gives back what the note moved.
    storna(Documento::EditorFatture, rigaBase());
    EXPECT_EQ(contatori(s("A")).qgia, 6);

    // Back to a clean note: moved there and back, the note is as it was.
    svuota();
    base();
    ASSERT_TRUE(registraRiga(db, Documento::BollaDaOrdine, nota(), rigaBase(), o).ok());
    ASSERT_TRUE(spostaRegistrazione(db, nota(), chiave()).ok());
    ASSERT_TRUE(spostaRegistrazione(db, chiave(), nota()).ok());
    EXPECT_EQ(*statoGiornale(db, nota()), StatoGiornale::Registrata);
    EXPECT_EQ(*statoGiornale(db, chiave()), StatoGiornale::Stornata);
    ASSERT_TRUE(stornaRiga(db, Documento::BollaDaOrdine, nota(), rigaBase(), o).ok());
    EXPECT_EQ(contatori(s("A")).qgia, 10);

    // A source never posted: nothing moves and nothing is written.
    const qint64 righe = righeGiornale();
    auto niente = spostaSeRegistrata(db, nota(9), chiave(9));
    ASSERT_TRUE(niente.ok());
    EXPECT_FALSE(*niente);
    EXPECT_EQ(righeGiornale(), righe);
}

// An inventory's lines posted together and taken back together leave
// every counter, average cost, label mark and journal row exactly as
// posting and taking them back one by one does: an item met twice (once
// by its code in lower case), counters still empty, a barcode whose item
// is gone, lines naming no item, a negative quantity, and an average cost
// that depends on the order of the removals (the item's stock passes 0).
TEST_F(Giacenze, InventoryLinesTogetherEqualOneByOne)
{
    const auto prepara = [&] {
        svuota();
        base();
        articolo(s("B"), {{s("qgia"), QVariant()}, {s("valgia"), QVariant()}, {s("cosmp"), 1.7}});
        barcode(s("E2"), s("B"));
        barcode(s("E9"), s("ZZ"));
    };
    const auto linea = [](const char *codice, const char *ean, double q, double prezzo) {
        RigaMagazzino r;
        r.articolo = s(codice);
        r.ean = s(ean);
        r.quantita = q;
        r.prezzo = Decimal::fromDouble(prezzo);
        r.costof = Decimal::fromDouble(prezzo + 0.1);
        return r;
    };
    const QList<std::pair<int, RigaMagazzino>> righe = {
        {3, linea("A", "E1", 4, 7)},     {1, linea("a", "E1", 2.5, 3.3)}, {2, linea("B", "E2", 1.1, 0.7)},
        {4, linea("ZZ", "E9", 3, 1)},    {5, linea("", "E1", 9, 9)},      {6, linea(" X", "", 9, 9)},
        {7, linea("A", "", 0.3, 1.05)},  {8, linea("B", "", -2, 0.35)},
    };
    QList<int> ordine;
    for (const auto &r : righe)
        ordine.append(r.first);
    const ChiaveRiga documento = chiave(0);
    const OpzioniDocumento o{QDate(2026, 12, 31), 0, true, false};
    // Every row of the three tables, values written out in full.
    const auto fotografia = [&] {
        QStringList out;
        for (const char *sql : {"SELECT * FROM articoli ORDER BY codart", "SELECT * FROM codean ORDER BY eanare",
                                "SELECT * FROM movimag ORDER BY riga, voce"}) {
            auto rows = db.query(s(sql));
            EXPECT_TRUE(rows.ok());
            for (const data::Row &r : *rows) {
                QStringList campi;
                for (const QString &n : r.names())
                    campi << n + QLatin1Char('=') +
                                 (r.value(n).isNull() ? s("NULL") : r.value(n).toString());
                out << campi.join(QLatin1Char(' '));
            }
        }
        return out;
    };

    prepara();
    for (const auto &[n, r] : righe)
        ASSERT_TRUE(registraRiga(db, Documento::Inventario, chiave(n), r, o).ok());
    const QStringList postateUna = fotografia();
    for (const auto &[n, r] : righe)
        ASSERT_TRUE(stornaRiga(db, Documento::Inventario, chiave(n), r, o).ok());
    const QStringList tolteUna = fotografia();

    prepara();
    auto insieme = registraRigheNuove(db, Documento::Inventario, documento, righe, o);
    ASSERT_TRUE(insieme.ok()) << insieme.error().toStdString();
    ASSERT_TRUE(*insieme);
    EXPECT_EQ(fotografia(), postateUna);
    // Posted already: refused whole, nothing written.
    EXPECT_FALSE(*registraRigheNuove(db, Documento::Inventario, documento, righe.mid(0, 1), o));
    EXPECT_EQ(fotografia(), postateUna);
    auto tolte = stornaRigheRegistrate(db, Documento::Inventario, documento, ordine, o);
    ASSERT_TRUE(tolte.ok()) << tolte.error().toStdString();
    ASSERT_TRUE(*tolte);
    EXPECT_EQ(fotografia(), tolteUna);
    // Taken back twice moves nothing more.
    ASSERT_TRUE(*stornaRigheRegistrate(db, Documento::Inventario, documento, ordine, o));
    EXPECT_EQ(contatori(s("A")), (ContatoriArticolo{0, 0, 0, 0, 10, 80, 8}));

    // A line the journal does not know: refused whole, nothing written.
    EXPECT_FALSE(*stornaRigheRegistrate(db, Documento::Inventario, documento, ordine + QList<int>{99}, o));
    EXPECT_EQ(contatori(s("A")), (ContatoriArticolo{0, 0, 0, 0, 10, 80, 8}));
    // Only an inventory's load is posted together.
    EXPECT_FALSE(registrazioneInsieme(Documento::EditorBolle));
    EXPECT_FALSE(*registraRigheNuove(db, Documento::EditorBolle, chiave(0), righe, o));
}

// A mixed road of purchases, sales, returns and inventories, lines with
// and without a barcode, corrections and removals: a journal row that
// names no barcode records no barcode quantity, and each barcode's
// journal rows add up to what its counters moved.
TEST_F(Giacenze, TheJournalsBarcodeColumnsAddUpToTheBarcodes)
{
    using D = Documento;
    base();
    articolo(s("PRI"), {{s("qgia"), 50}, {s("valgia"), 100}, {s("cosmp"), 2}});
    articolo(s("SEC"), {{s("prisec"), 2}, {s("codarpri"), s("PRI")}, {s("qgia"), 7}, {s("cosmp"), 9}});
    barcode(s("ES"), s("SEC"));
    struct PassoStrada {
        D documento;
        int riga;
        const char *articolo, *ean;
        double quantita;
        bool storno = false;
    };
    const PassoStrada strada[] = {
        {D::RigaBollaFornitore, 1, "A", "", 10},
        {D::RigaFatturaFornitore, 2, "A", "", 30},
        {D::RigaBollaFornitore, 3, "A", "E1", 4},
        {D::RigaOrdineFornitore, 4, "A", "", 2},
        {D::OrdineInBollaFornitore, 5, "A", "", 6},
        {D::InFatturaFornitore, 6, "A", "", 3},
        {D::EditorFatture, 7, "A", "E1", 1},
        // A secondary item's sale moves its primary, which has no barcode.
        {D::EditorBolle, 8, "SEC", "ES", 2},
        {D::Resi, 9, "SEC", "ES", 1},
        {D::Inventario, 10, "A", "", 3},
        {D::Inventario, 11, "A", "E1", 2},
        {D::RigaBollaFornitore, 1, "A", "", 12},
        {D::RigaFatturaFornitore, 2, "A", "", 30, true},
        {D::RigaBollaFornitore, 3, "A", "E1", 5},
        {D::EditorFatture, 7, "A", "E1", 1, true},
        {D::Inventario, 10, "A", "", 3, true},
    };
    for (const PassoStrada &p : strada) {
        RigaMagazzino r = rigaBase();
        r.articolo = s(p.articolo);
        r.ean = s(p.ean);
        r.quantita = p.quantita;
        r.quanci = p.quantita;
        if (p.storno)
            storna(p.documento, r, {}, p.riga);
        else
            registra(p.documento, r, {}, p.riga);
    }
    // Inventory lines posted together, one of them without a barcode.
    RigaMagazzino senza = rigaBase(), con = rigaBase();
    senza.ean.clear();
    const ChiaveRiga inventario{s("invmo"), 1, 2026, 3, 0};
    auto insieme = registraRigheNuove(db, D::Inventario, inventario, {{1, senza}, {2, con}});
    ASSERT_TRUE(insieme.ok()) << insieme.error().toStdString();
    ASSERT_TRUE(*insieme);

    auto orfane = db.query(s("SELECT tabdoc, riga, movimento, einv, eacq, eres, even, egia FROM movimag "
                             "WHERE COALESCE(eanare, '') = '' AND (einv <> 0 OR eacq <> 0 OR eres <> 0 "
                             "OR even <> 0 OR egia <> 0)"));
    ASSERT_TRUE(orfane.ok()) << orfane.error().toStdString();
    for (const data::Row &o : *orfane)
        ADD_FAILURE() << "journal row " << o.text(s("tabdoc")).toStdString() << " " << o.integer(s("riga")) << " "
                      << o.text(s("movimento")).toStdString() << " names no barcode but moves eacq "
                      << o.real(s("eacq")) << " egia " << o.real(s("egia"));

    const std::map<QString, ContatoriBarcode> inizio = {{s("E1"), {0, 0, 0, 0, 10, ""}}, {s("ES"), {}}};
    for (const auto &[ean, da] : inizio) {
        SCOPED_TRACE(ean.toStdString());
        auto somma = db.first(s("SELECT COALESCE(SUM(einv), 0) AS einv, COALESCE(SUM(eacq), 0) AS eacq, "
                                "COALESCE(SUM(eres), 0) AS eres, COALESCE(SUM(even), 0) AS even, "
                                "COALESCE(SUM(egia), 0) AS egia FROM movimag WHERE eanare = ?"),
                              {ean});
        ASSERT_TRUE(somma.ok() && somma->has_value());
        const data::Row &g = **somma;
        ContatoriBarcode atteso{da.einv + a4(g, "einv"), da.eacq + a4(g, "eacq"), da.eres + a4(g, "eres"),
                                da.even + a4(g, "even"), da.egia + a4(g, "egia"), contatoriEan(ean).flagean};
        EXPECT_EQ(contatoriEan(ean), atteso);
    }
    // The road did move the barcodes.
    EXPECT_NE(contatoriEan(s("E1")).egia, 10);
}
