// The sale by barcode, model and size art08 driven as a user drives it:
// quantities typed in the grid become sale lines of the order open in the
// order editor, all in one save, numbered after the order's last line;
// the searches; the refusals that write nothing (no editor, an order not
// saved or not open, a chosen barcode without model or size, an item not
// on file, a failing write); and stock that never moves.

#include "tables/finestre_prova.h"

#include "sales/orders/art08.h"
#include "customers/contesto_clienti.h"
#include "sales/orders/ven02.h"
#include "sales/orders/vendite_rapide.h"

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::orders;

namespace {

QString u8s(const char *t) { return QString::fromUtf8(t); }

class VenditaBarcode : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        registro().registra(u8s("ven03"), [] { return new QWidget; });
        inserisci(u8s("listini"), {{u8s("codlis"), u8s("L1")}, {u8s("dsclistino"), u8s("LISTINO MODA")}});
        inserisci(u8s("clienti"), {{u8s("codcliente"), 7}, {u8s("dsccliente"), u8s("BOUTIQUE")}, {u8s("piva"), u8s("01234567897")},
                                  {u8s("codlis"), u8s("L1")}, {u8s("sconto"), 10.0}});
        articolo("AB100", "ABITO LINO", 12.5);
        articolo("GO200", "GONNA", 8.0);
        barcode("8000000000011", "AB100", "ABITO LINO", "ROSSO", "42", "L1");
        barcode("8000000000028", "AB100", "ABITO LINO", "ROSSO", "44", "L1");
        barcode("8000000000035", "GO200", "GONNA", "BLU", "40", "L1");
        barcode("8000000000042", "GO200", "GONNA", "NERO", "40", "L2");
        ordine(5, "L");
        // The order holds lines up to number 7.
        for (int bns : {3, 7})
            inserisci(u8s("movimenti"), {{u8s("codute"), 1}, {u8s("bannoc"), 2026}, {u8s("bnumer"), 5}, {u8s("bns"), bns},
                                        {u8s("articoli"), u8s("XX")}, {u8s("tipmov"), u8s("AR")}});
    }

    void articolo(const char *codice, const char *descrizione, double cosmp)
    {
        inserisci(u8s("articoli"), {{u8s("codart"), u8s(codice)}, {u8s("desart"), u8s(descrizione)}, {u8s("ivart"), u8s("22")},
                                   {u8s("cofart"), 11.0}, {u8s("cosmp"), cosmp}, {u8s("codafo"), u8s("F-1")},
                                   {u8s("desfor"), u8s("TESSITURA SPA")}, {u8s("desgru"), u8s("ABBIGLIAMENTO")},
                                   {u8s("tipart"), u8s("X")}, {u8s("qven"), 1.0}, {u8s("qgia"), 50.0},
                                   {u8s("valgia"), 500.0}});
    }

    void barcode(const char *ean, const char *codare, const char *desart, const char *colare, const char *taglia,
                 const char *codlis)
    {
        inserisci(u8s("codean"), {{u8s("eanare"), u8s(ean)}, {u8s("codare"), u8s(codare)}, {u8s("desart"), u8s(desart)},
                                 {u8s("colare"), u8s(colare)}, {u8s("tagliare"), u8s(taglia)}, {u8s("codlis"), u8s(codlis)},
                                 {u8s("even"), 2.0}, {u8s("egia"), 20.0}});
    }

    void ordine(qint64 numero, const char *stato)
    {
        inserisci(u8s("testa"), {{u8s("codutente"), 1}, {u8s("anno"), 2026}, {u8s("numero"), numero},
                                {u8s("dataor"), u8s("2026-11-30")}, {u8s("cliente"), 7}, {u8s("codlis"), u8s("L1")},
                                {u8s("dsccliente"), u8s("BOUTIQUE")}, {u8s("flagfa"), u8s(stato)}});
    }

    static ven02 *editor(qint64 numero)
    {
        auto *w = registro().mostra<ven02>(nullptr, AperturaOrdine{{1, 2026, numero}, {}, {}});
        EXPECT_TRUE(w);
        return w;
    }

    // Opened from the open order editor, on its order; with no editor, as
    // the menu would open it, on no order.
    static art08 *finestra()
    {
        if (auto *e = qobject_cast<ven02 *>(registro().aperta(ven02::nome)))
            return qobject_cast<art08 *>(e->apriSullOrdine(art08::nome));
        return registro().mostra<art08>();
    }

    // Types a quantity on the barcode's row through the grid's editor.
    static void quantita(art08 *w, const char *ean, const char *testo)
    {
        const int r = w->DBGrid1->rigaDi(u8s("eanare"), u8s(ean));
        ASSERT_GE(r, 0) << ean;
        scriviCella(w->DBGrid1, r, art08::QtaOrd, u8s(testo));
    }

    data::Rows righeOrdine() const
    {
        auto r = db.query(u8s("SELECT * FROM movimenti WHERE codute = 1 AND bannoc = 2026 AND bnumer = 5 AND bns > 7 "
                             "ORDER BY bns"));
        EXPECT_TRUE(r.ok());
        return r ? *r : data::Rows();
    }

    double qtaord(const char *ean) const
    {
        return db.first(u8s("SELECT qtaord FROM codean WHERE eanare = ?"), {u8s(ean)})->value().real(u8s("qtaord"));
    }

    // Every stock counter of items and barcodes, and the stock postings.
    QString magazzino() const
    {
        QStringList out;
        const auto articoli = db.query(u8s("SELECT codart, qven, qgia, valgia FROM articoli ORDER BY codart"));
        const auto barcode = db.query(u8s("SELECT eanare, even, egia FROM codean ORDER BY eanare"));
        for (const auto &r : *articoli)
            out << r.text(u8s("codart")) + u8s(":") + r.text(u8s("qven")) + u8s("/") + r.text(u8s("qgia")) + u8s("/") +
                       r.text(u8s("valgia"));
        for (const auto &r : *barcode)
            out << r.text(u8s("eanare")) + u8s(":") + r.text(u8s("even")) + u8s("/") + r.text(u8s("egia"));
        out << u8s("movimag:") + QString::number(righe(u8s("movimag")));
        return out.join(QLatin1Char(' '));
    }
};

TEST_F(VenditaBarcode, ChosenBarcodesBecomeSaleLinesOfTheOrderOpenInTheEditor)
{
    ven02 *e = editor(5);
    ASSERT_TRUE(e);
    const QString stockPrima = magazzino();
    art08 *w = finestra();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u8s("Immissione Vendita"));
    EXPECT_EQ(w->deslisw->text(), u8s("LISTINO MODA"));
    EXPECT_EQ(w->righe(), 4);

    quantita(w, "8000000000028", "3");
    quantita(w, "8000000000011", "2,5");   // a whole number, halves to the even one
    quantita(w, "8000000000035", "-1");    // a negative quantity is a line too
    // Typed quantities are kept at once with their barcode.
    EXPECT_DOUBLE_EQ(qtaord("8000000000028"), 3.0);
    EXPECT_DOUBLE_EQ(qtaord("8000000000011"), 2.5);

    // Another window's customer left in the working context meanwhile
    // does not give the order its discount.
    contesto<ContestoClienti>().sconto_cliente = 99;
    clic(w->Cmdesc);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(u8s("art08")));
    EXPECT_TRUE(eAperta(u8s("ven02")));
    EXPECT_TRUE(test::ricevuti().isEmpty());

    const data::Rows r = righeOrdine();
    ASSERT_EQ(r.size(), 3);
    // In description, item, model and size order, after line 7.
    struct Attesa {
        int bns;
        const char *ean;
        const char *articolo;
        const char *descrizione;
        const char *colore;
        const char *taglia;
        double quantita;
        double cosmp;
    };
    const Attesa attese[] = {
        {8, "8000000000011", "AB100", "ABITO LINO", "ROSSO", "42", 2, 12.5},
        {9, "8000000000028", "AB100", "ABITO LINO", "ROSSO", "44", 3, 12.5},
        {10, "8000000000035", "GO200", "GONNA", "BLU", "40", -1, 8.0},
    };
    for (int i = 0; i < 3; ++i) {
        const data::Row &l = r.at(i);
        const Attesa &a = attese[i];
        SCOPED_TRACE(a.ean);
        EXPECT_EQ(l.integer(u8s("bns")), a.bns);
        EXPECT_EQ(l.integer(u8s("codute")), 1);
        EXPECT_EQ(l.integer(u8s("codutente")), 1);
        EXPECT_EQ(l.text(u8s("eanrig")), u8s(a.ean));
        EXPECT_EQ(l.text(u8s("articoli")), u8s(a.articolo));
        EXPECT_EQ(l.text(u8s("descrizione")), u8s(a.descrizione));
        EXPECT_EQ(l.text(u8s("dsccolore")), u8s(a.colore));
        EXPECT_EQ(l.text(u8s("taglia")), u8s(a.taglia));
        EXPECT_DOUBLE_EQ(l.real(u8s("quantita")), a.quantita);
        EXPECT_DOUBLE_EQ(l.real(u8s("colli")), a.quantita);
        EXPECT_EQ(l.text(u8s("unitam")), u8s("PZ"));
        EXPECT_DOUBLE_EQ(l.real(u8s("prezzo")), 0.0);
        EXPECT_DOUBLE_EQ(l.real(u8s("totrig")), 0.0);
        EXPECT_DOUBLE_EQ(l.real(u8s("przpro")), 0.0);
        EXPECT_DOUBLE_EQ(l.real(u8s("sconto")), 10.0);     // the order's customer
        EXPECT_EQ(l.text(u8s("iva")), u8s("22"));
        EXPECT_DOUBLE_EQ(l.real(u8s("costof")), 11.0);
        EXPECT_DOUBLE_EQ(l.real(u8s("cosmp")), a.cosmp);
        EXPECT_EQ(l.text(u8s("codafo")), u8s("F-1"));
        EXPECT_EQ(l.text(u8s("desfor")), u8s("TESSITURA SPA"));
        EXPECT_EQ(l.text(u8s("desgru")), u8s("ABBIGLIAMENTO"));
        EXPECT_EQ(l.text(u8s("tipmov")), u8s("AR"));
        EXPECT_EQ(l.text(u8s("bflag1")), u8s("V"));         // a sale, whatever the item's kind
    }
    for (const char *ean : {"8000000000011", "8000000000028", "8000000000035"})
        EXPECT_DOUBLE_EQ(qtaord(ean), 0.0) << ean;
    EXPECT_EQ(magazzino(), stockPrima);
    // The header is untouched and the order stays open.
    EXPECT_EQ(riga(u8s("testa"), u8s("numero"), 5)->text(u8s("flagfa")), u8s("L"));
}

TEST_F(VenditaBarcode, TheLinesTakeTheDiscountOfTheCustomerTheOrderHoldsWhenTheyAreWritten)
{
    inserisci(u8s("clienti"), {{u8s("codcliente"), 11}, {u8s("dsccliente"), u8s("ATELIER")},
                               {u8s("piva"), u8s("01234567897")}, {u8s("codlis"), u8s("L1")}, {u8s("sconto"), 20.0}});
    ven02 *e = editor(5);
    ASSERT_TRUE(e);
    art08 *w = finestra();
    ASSERT_TRUE(w);
    quantita(w, "8000000000011", "1");
    // The editor gives the order another customer while the window is open.
    e->codcliw->setText(u8s("11"));
    ASSERT_TRUE(e->salvaTestata());
    clic(w->Cmdesc);
    eliminaChiuse();
    const data::Rows r = righeOrdine();
    ASSERT_EQ(r.size(), 1);
    EXPECT_DOUBLE_EQ(r.first().real(u8s("sconto")), 20.0);
}

TEST_F(VenditaBarcode, NothingChosenClosesTheWindowAndWritesNothing)
{
    ASSERT_TRUE(editor(5));
    art08 *w = finestra();
    ASSERT_TRUE(w);
    clic(w->Cmdesc);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(u8s("art08")));
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_TRUE(righeOrdine().isEmpty());
}

TEST_F(VenditaBarcode, WithoutAnOpenOrderInTheEditorTheWindowDoesNotOpen)
{
    ordine(6, "B");
    struct Caso {
        const char *cosa;
        std::optional<qint64> ordineEditor;
        QString messaggio;
    };
    const Caso casi[] = {
        {"no editor", std::nullopt, MsgNessunOrdineInGestione},
        {"a new order not saved", 0, MsgOrdineNonSalvato},
        {"a delivered order", 6, ordineNonInCorso(6)},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.cosa);
        registro().chiudiTutte();
        eliminaChiuse();
        if (c.ordineEditor) {
            ASSERT_TRUE(editor(*c.ordineEditor));
        }
        test::attendi(c.messaggio);
        EXPECT_FALSE(finestra());
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    }
    EXPECT_EQ(righe(u8s("movimenti")), 2);
}

// A confirmation refused after the window opened, or failing half-way.
struct RifiutoConferma {
    const char *cosa;
    const char *preparazione;   // SQL run just before "Confermi"
    std::function<QString()> messaggio;
};

void PrintTo(const RifiutoConferma &c, std::ostream *os) { *os << c.cosa; }

const RifiutoConferma RifiutiConferma[] = {
    {"a chosen barcode without size", "UPDATE codean SET tagliare = NULL WHERE eanare = '8000000000035'",
     [] { return barcodeIncompleto(u8s("8000000000035"), u8s("GONNA")); }},
    {"a chosen barcode whose item is gone", "DELETE FROM articoli WHERE codart = 'GO200'",
     [] { return articoloDelBarcodeInesistente(u8s("8000000000035"), u8s("GO200")); }},
    {"the order delivered meanwhile", "UPDATE testa SET flagfa = 'B' WHERE numero = 5",
     [] { return ordineNonInCorso(5); }},
    // The data layer's own words for the failed write.
    {"a write that fails half-way",
     "CREATE TRIGGER guasto BEFORE INSERT ON movimenti WHEN NEW.bns = 9 BEGIN SELECT RAISE(ABORT, 'disco pieno'); END",
     [] { return u8s("Impossibile salvare: l'archivio azienda1.db ha rifiutato la modifica"); }},
};

class RifiutiVenditaBarcode : public VenditaBarcode, public testing::WithParamInterface<RifiutoConferma> {};

TEST_P(RifiutiVenditaBarcode, WritesNothingAndKeepsTheQuantities)
{
    const RifiutoConferma &c = GetParam();
    ASSERT_TRUE(editor(5));
    art08 *w = finestra();
    ASSERT_TRUE(w);
    quantita(w, "8000000000011", "1");
    quantita(w, "8000000000035", "4");
    ASSERT_TRUE(db.script(u8s(c.preparazione)).ok());
    const QString stockPrima = magazzino();
    test::attendi(c.messaggio());
    clic(w->Cmdesc);
    EXPECT_TRUE(test::mancanti().isEmpty());
    ASSERT_FALSE(test::ricevuti().isEmpty());
    EXPECT_NE(test::ricevuti().last().testo, MsgNessunProdotto);
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    // Nothing written, the quantities still chosen, the window open.
    EXPECT_TRUE(righeOrdine().isEmpty());
    EXPECT_DOUBLE_EQ(qtaord("8000000000011"), 1.0);
    EXPECT_DOUBLE_EQ(qtaord("8000000000035"), 4.0);
    EXPECT_EQ(magazzino(), stockPrima);
    EXPECT_TRUE(eAperta(u8s("art08")));
}

INSTANTIATE_TEST_SUITE_P(Casi, RifiutiVenditaBarcode, testing::ValuesIn(RifiutiConferma));

TEST_F(VenditaBarcode, TheSearchesListTheListsDescriptionsOrEveryItemCodeFromTheTypedText)
{
    ASSERT_TRUE(editor(5));
    art08 *w = finestra();
    ASSERT_TRUE(w);
    auto eans = [w] {
        QStringList out;
        for (int r = 0; r < w->righe(); ++r)
            out << w->valore(r, u8s("eanare")).toString().right(3);
        return out;
    };
    // Every barcode at first, by description, item, model and size.
    EXPECT_EQ(eans(), (QStringList{u8s("011"), u8s("028"), u8s("035"), u8s("042")}));

    // The description search keeps to the order's list.
    scrivi(w->ricw, u8s("b"));
    EXPECT_EQ(eans(), (QStringList{u8s("035")}));
    EXPECT_TRUE(eGiallo(w->ricw));
    EXPECT_FALSE(eGiallo(w->Codfow));
    w->ricw->selectAll();
    QTest::keyClick(w->ricw, Qt::Key_Backspace);
    EXPECT_EQ(eans(), (QStringList{u8s("011"), u8s("028"), u8s("035")}));

    // The code search takes every barcode, by item code.
    scrivi(w->Codfow, u8s("GO"));
    EXPECT_EQ(eans().size(), 2);
    EXPECT_TRUE(eGiallo(w->Codfow));
    EXPECT_FALSE(eGiallo(w->ricw));
    for (int r = 0; r < w->righe(); ++r)
        EXPECT_EQ(w->valore(r, u8s("codare")).toString(), u8s("GO200"));

    // Enter goes from the description to the code, then into the grid.
    w->ricw->setFocus();
    QTest::keyClick(w->ricw, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->Codfow);
    QTest::keyClick(w->Codfow, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->DBGrid1);
}

} // namespace
