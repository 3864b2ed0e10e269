// The rules of a supplier delivery note without its windows: the note
// found by the supplier's number and date within the company (bound, blank
// padding not counting), the quantity totals as the editor shows them, and
// the cancellation: a note received and corrected through the document
// core, then cancelled, leaves every counter, the stock value and the
// journal as they were before the receipt and the header an open order
// again; an invoiced note is refused with nothing written.

#include "purchases/delivery/bolla_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"
#include "purchases/orders/ordini_fornitori_prova.h"

#include "documents/dichiarazione.h"

using namespace vesk;
using namespace vesk::purchases::delivery;
using documents::ChiaveDocumento;

namespace {

QString sv(const char *t) { return QString::fromUtf8(t); }

const ChiaveDocumento Nota{1, 2026, 7};

class BolleFornitori : public test::OrdiniFornitoriProva {
protected:
    void SetUp() override
    {
        OrdiniFornitoriProva::SetUp();
        articolo(sv("A1"), {{sv("qacq"), 4}, {sv("qgia"), 5}, {sv("valgia"), 50}, {sv("cosmp"), 10}});
        barcode(sv("8000000000011"), sv("A1"), {{sv("eacq"), 4}, {sv("egia"), 5}});
        articolo(sv("A2"), {{sv("qgia"), 1}, {sv("valgia"), 3}, {sv("cosmp"), 3}});
        barcode(sv("8000000000028"), sv("A2"), {{sv("egia"), 1}});
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(sv(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    // The open order 7 with two item lines, a note line and an item whose
    // code begins with a blank.
    void ordine(const char *tipo = "DDTACQ")
    {
        inserisci("testao", {{sv("codutente"), 1}, {sv("anno"), 2026}, {sv("numero"), 7}, {sv("dataor"), sv("2026-03-10")},
                             {sv("dataco"), sv("2026-03-20")}, {sv("codfor"), 5}, {sv("dscfornitore"), sv("ROSSI SPA")},
                             {sv("tipodoc"), sv(tipo)}, {sv("fl2ts"), sv("O")}, {sv("fl1ts"), sv(" ")}});
        riga(1, "A1", "8000000000011", 10, 2.5);
        riga(2, "A2", "8000000000028", 3, 1.2345);
        inserisci("ordini", {{sv("codutente"), 1}, {sv("bannoc"), 2026}, {sv("bnumer"), 7}, {sv("bns"), 3},
                             {sv("tipmov"), sv("NO")}, {sv("descrizione"), sv("CONSEGNA AL MATTINO")}});
        riga(4, " X", "", 2, 1);
    }

    void riga(int bns, const char *articolo, const char *ean, double quantita, double costo)
    {
        inserisci("ordini", {{sv("codutente"), 1}, {sv("bannoc"), 2026}, {sv("bnumer"), 7}, {sv("bns"), bns},
                             {sv("tipmov"), sv("AR")}, {sv("articoli"), sv(articolo)}, {sv("eanrig"), sv(ean)},
                             {sv("quantita"), quantita}, {sv("quanci"), 0}, {sv("costof"), costo}});
    }

    // A save of the note's lines through the document core, with the stock
    // rule `regola`: the receipt of the order, or a correction of its lines.
    Status scriviRighe(items::Documento regola, documents::Azione azione, const QList<std::pair<int, double>> &consegnate,
                       std::optional<data::Values> testata = std::nullopt, data::Values stato = {})
    {
        documents::SalvataggioDocumento s;
        documents::applica(purchases::orders::regoleOrdiniFornitori(), s);
        s.chiave = Nota;
        s.azione = azione;
        s.testata = testata;
        s.stato = stato;
        for (const auto &[bns, q] : consegnate)
            s.righe.append({bns, {{sv("quanci"), q}}, std::nullopt});
        s.magazzino = regola;
        s.movimentaMagazzino = movimenta_;
        auto e = documents::salva(db, s);
        return e ? Status() : Status(e.failure());
    }

    void ricevi()
    {
        const Status s = scriviRighe(items::Documento::OrdineInBollaFornitore, documents::Azione::Ricevi,
                                     {{1, 10}, {2, 2.5}, {4, 2}},
                                     data::Values{{sv("numbol"), sv("B-12")}, {sv("datbol"), sv("2026-03-15")},
                                                  {sv("fl1ts"), sv("E")}},
                                     {{sv("fl2ts"), sv("B")}});
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
    }

    struct Stato {
        test::ContatoriArticolo a1, a2;
        test::ContatoriBarcode e1, e2;
        qint64 giornale = 0;
        friend bool operator==(const Stato &, const Stato &) = default;
        friend std::ostream &operator<<(std::ostream &os, const Stato &s)
        {
            return os << "A1 " << s.a1 << " / A2 " << s.a2 << " / E1 " << s.e1 << " / E2 " << s.e2 << " / giornale "
                      << s.giornale;
        }
    };

    // The counters, and the journal's postings not taken back.  The
    // barcodes' label mark stays set once the goods came in: it asks for
    // labels, it counts nothing.
    Stato stato()
    {
        auto g = db.first(sv("SELECT COUNT(*) AS n FROM movimag WHERE COALESCE(stornata, '') <> 'S'"));
        Stato s{contatori(sv("A1")), contatori(sv("A2")), contatoriEan(sv("8000000000011")),
                contatoriEan(sv("8000000000028")), g.ok() && g->has_value() ? (**g).integer(sv("n")) : -1};
        s.e1.flagean.clear();
        s.e2.flagean.clear();
        return s;
    }

    bool movimenta_ = true;

    data::Row testata() { return riga(sv("testao"), sv("numero"), sv("7")); }
    using test::OrdiniFornitoriProva::riga;
};

TEST_F(BolleFornitori, CancellingAReceivedAndCorrectedNoteLeavesTheStockAsBeforeTheReceipt)
{
    ordine();
    const Stato prima = stato();
    ricevi();
    const Stato ricevuta = stato();
    EXPECT_EQ(ricevuta.a1.qgia, 15);
    EXPECT_EQ(ricevuta.a1.valgia, 75);
    EXPECT_EQ(ricevuta.e2.egia, 3.5);
    EXPECT_GT(ricevuta.giornale, 0);

    // A correction: a fractional quantity, and another line down to 0.
    const Status corretta = scriviRighe(items::Documento::RigaBollaFornitore, documents::Azione::Modifica,
                                        {{1, 7.25}, {2, 0}});
    ASSERT_TRUE(corretta.ok()) << corretta.error().toStdString();
    EXPECT_NE(stato(), ricevuta);

    const Status s = cancellaBolla(db, Nota);
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(stato(), prima);

    // An open order again, its note fields empty, its lines as they were.
    const data::Row t = testata();
    EXPECT_EQ(t.text(sv("fl2ts")), sv("O"));
    EXPECT_EQ(t.text(sv("fl1ts")).trimmed(), QString());
    EXPECT_EQ(t.text(sv("numbol")), QString());
    EXPECT_TRUE(t.isNull(sv("datbol")));
    EXPECT_EQ(t.text(sv("tipodoc")).trimmed(), sv("DDTACQ"));
    auto q = db.first(sv("SELECT quanci FROM ordini WHERE bnumer = 7 AND bns = 1"));
    ASSERT_TRUE(q.ok() && q->has_value());
    EXPECT_EQ((**q).real(sv("quanci")), 7.25);

    // Cancelled once: a second cancellation is refused and moves nothing.
    EXPECT_FALSE(cancellaBolla(db, Nota).ok());
    EXPECT_EQ(stato(), prima);
}

TEST_F(BolleFornitori, ANoteOfATypeThatMovesNoStockIsCancelledWithoutPostings)
{
    ordine("ORDFOR");
    movimenta_ = false;
    const Stato prima = stato();
    ricevi();
    EXPECT_EQ(stato().a1, prima.a1);
    EXPECT_EQ(stato().e2, prima.e2);
    ASSERT_TRUE(cancellaBolla(db, Nota).ok());
    EXPECT_EQ(stato(), prima);
    EXPECT_EQ(testata().text(sv("fl2ts")), sv("O"));
}

TEST_F(BolleFornitori, AnInvoicedNoteOrAnOpenOrderIsRefusedWithNothingWritten)
{
    ordine();
    // An open order is not a note to cancel.
    EXPECT_FALSE(cancellaBolla(db, Nota).ok());
    ricevi();
    ASSERT_TRUE(db.exec(sv("UPDATE testao SET fl2ts = 'F', fl3ts = 'F' WHERE numero = 7")).ok());
    const Stato ricevuta = stato();
    const Status s = cancellaBolla(db, Nota);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error(), MsgBollaFatturata);
    EXPECT_EQ(stato(), ricevuta);
    const data::Row t = testata();
    EXPECT_EQ(t.text(sv("fl2ts")), sv("F"));
    EXPECT_EQ(t.text(sv("numbol")), sv("B-12"));

    // A note no longer on file.
    const Status via = cancellaBolla(db, {1, 2026, 99});
    ASSERT_FALSE(via.ok());
    EXPECT_EQ(via.error(), bollaScomparsa({1, 2026, 99}));
}

TEST_F(BolleFornitori, TheNoteIsFoundByTheSuppliersNumberAndDateWithinTheCompany)
{
    const auto nota = [&](int societa, int numero, const char *numbol, const char *datbol) {
        inserisci("testao", {{sv("codutente"), societa}, {sv("anno"), 2026}, {sv("numero"), numero},
                             {sv("numbol"), sv(numbol)}, {sv("datbol"), sv(datbol)}, {sv("fl2ts"), sv("B")}});
    };
    nota(2, 3, "B-12", "2026-03-15");
    nota(1, 9, "B-12", "2026-03-15");
    nota(1, 8, "B-12", "2026-03-16");
    nota(1, 5, "X' OR 1=1", "2026-03-15");
    struct Caso {
        int societa;
        const char *numero;
        QDate data;
        qint64 atteso;      // 0: none
    };
    const Caso casi[] = {
        {1, "B-12", QDate(2026, 3, 15), 9},
        {1, "B-12      ", QDate(2026, 3, 15), 9},      // padded to its width
        {1, "b-12", QDate(2026, 3, 16), 8},
        {2, "B-12", QDate(2026, 3, 15), 3},
        {3, "B-12", QDate(2026, 3, 15), 0},            // another company's note is not found
        {1, "B-12", QDate(), 0},
        {1, "X' OR 1=1", QDate(2026, 3, 15), 5},       // taken as a number, never as SQL
        {1, "' OR ''='", QDate(2026, 3, 15), 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.numero);
        auto t = trovaBolla(db, {c.societa, sv(c.numero), c.data});
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        ASSERT_EQ(t->has_value(), c.atteso != 0);
        if (c.atteso) {
            EXPECT_EQ(**t, (ChiaveDocumento{c.societa, 2026, c.atteso}));
        }
    }
}

TEST_F(BolleFornitori, TheTotalsCountEveryLineAndShowWholeUnits)
{
    ordine();
    inserisci("ordini", {{sv("codutente"), 1}, {sv("bannoc"), 2026}, {sv("bnumer"), 7}, {sv("bns"), 5},
                         {sv("tipmov"), sv("AR")}, {sv("articoli"), sv("A1")}});
    ASSERT_TRUE(db.exec(sv("UPDATE ordini SET quanci = 1.5 WHERE bns = 3")).ok());
    auto q = quantitaBolla(db, Nota);
    ASSERT_TRUE(q.ok()) << q.error().toStdString();
    EXPECT_EQ(q->righe, 5);
    // 10 + 3 + 2, the note line and the line without quantities as 0.
    EXPECT_EQ(q->ordinata, Decimal::fromDouble(15));
    EXPECT_EQ(q->consegnata, Decimal::fromDouble(1.5));

    const std::pair<double, const char *> mostrate[] = {
        {0, ""}, {5.75, "6"}, {2.5 + 3.25, "6"}, {0.4, ""}, {1234567, "1.234.567"}, {-3, "-3"}};
    for (const auto &[v, testo] : mostrate)
        EXPECT_EQ(quantitaMostrata(Decimal::fromDouble(v)), sv(testo)) << v;
}

} // namespace
