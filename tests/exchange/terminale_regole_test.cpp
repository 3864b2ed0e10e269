// The handheld terminal's order file: the reader (buffer of 57, company
// letter, numeric values, barcode normalisation), the new-order run
// (numbering by customer runs, headers and lines field by field, unknown
// customers and barcodes, numbers in use, the register) and the check run
// (counted quantities, first matching line, added lines, missing and
// closed orders).

#include "exchange/archivio_terminale.h"

#include "sales/orders/ordini.h"

using namespace vesk;
using namespace vesk::exchange;
using namespace vesk::test;

namespace {

TEST(TracciatoTerminale, BarcodesAreNormalisedAsTheTerminalKeepsThem)
{
    const struct {
        const char *campo, *atteso;
    } casi[] = {
        {"8001234567897", "8001234567897"},     // full: unchanged
        {"1234567      ", "0000001234567"},     // seven digits
        {"12345670", "0000012345670"},          // eight digits, padded first
        {" 12345670    ", " 12345670    "},     // leading blank: unchanged
        {"", "             "},                  // empty: blanks
        {"80012345678970000", "8001234567897"}, // longer: cut
    };
    for (const auto &c : casi)
        EXPECT_EQ(normalizzaEanTerminale(so(c.campo)), so(c.atteso)) << c.campo;
}

TEST(TracciatoTerminale, LinesAreReadIntoFiftySevenCharacters)
{
    const QByteArray file = lineaTerminale("12", 'B', "7", "1234567", "00012") +
                            lineaTerminale("3.5", 'D', "12.5", "8001234567897", "  1.5") +
                            "   \r\n" +                                        // blank: skipped
                            QByteArray("0009B0040ABC") + "\r\n" +             // short: padded
                            lineaTerminale("1", 'B', "13.5", "X", "") + "overflow text";
    auto r = leggiTracciatoTerminale(file);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    ASSERT_EQ(r->size(), 5);
    const RigaTerminale &a = r->at(0);
    EXPECT_EQ(a.riga, 1);
    EXPECT_EQ(a.ordine, 12);
    EXPECT_TRUE(a.ordineIntero);
    EXPECT_EQ(a.lettera, QLatin1Char('B'));
    EXPECT_EQ(a.cliente, 7);
    EXPECT_EQ(a.ean, so("0000001234567"));
    EXPECT_EQ(a.quantita, Decimal::fromInt(12));
    EXPECT_TRUE(a.quantitaNumero);
    const RigaTerminale &b = r->at(1);
    EXPECT_EQ(b.ordine, 3.5);
    EXPECT_FALSE(b.ordineIntero);
    EXPECT_EQ(b.cliente, 12);                   // 12.5 halves to even
    EXPECT_EQ(b.quantita, *Decimal::parse(so("1.5")));
    const RigaTerminale &c = r->at(2);
    EXPECT_EQ(c.riga, 4);
    EXPECT_EQ(c.cliente, 40);
    EXPECT_EQ(c.campoEan, so("ABC          "));
    EXPECT_EQ(c.quantita, Decimal());
    EXPECT_FALSE(c.quantitaNumero);
    EXPECT_EQ(r->at(3).cliente, 14);            // 13.5 halves to even
    EXPECT_EQ(r->at(4).riga, 6);                // a line with no end
    EXPECT_EQ(r->at(4).ordine, 0);
}

TEST(TracciatoTerminale, NumbersAreTheLeadingNumberOfTheirField)
{
    const struct {
        const char *campo;
        double valore;
    } casi[] = {
        {"  12", 12}, {"-7", -7},   {"+3", 3},       {"1.5", 1.5}, {"12ab", 12},     {"-", 0},
        {"0012", 12}, {"4 5", 4},   {"", 0},         {".5", 0.5},  {"3.", 3},        {"x1", 0},
        {"123456789012345", 123456789012345.0},     {"1234567890123456", 1234567890123456.0},
    };
    for (const auto &c : casi)
        EXPECT_EQ(valoreTerminale(QString::fromUtf8(c.campo)), c.valore) << c.campo;
}

TEST(TracciatoTerminale, BadBytesAndControlsAreRefusedWithTheirLine)
{
    const QByteArray buona = lineaTerminale("1", 'B', "7", "1", "1");
    for (const QByteArray &cattiva : {QByteArray("0001B0007\x81" "23\r\n"), QByteArray("0001B\t0007\r\n")}) {
        auto r = leggiTracciatoTerminale(buona + buona + cattiva);
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(r.error().startsWith(so("Riga 3: "))) << r.error().toStdString();
        EXPECT_EQ(difettoTerminale(buona + buona + cattiva, r), QString());
    }
}

TEST(TracciatoTerminale, CompanyLettersFilterByCompany)
{
    RigaTerminale r;
    const struct {
        char lettera;
        bool uno, due, tre;
    } casi[] = {{'B', true, false, true}, {'D', false, true, true}, {'C', false, false, true}, {' ', false, false, true}};
    for (const auto &c : casi) {
        r.lettera = QLatin1Char(c.lettera);
        EXPECT_EQ(rigaDellaSocieta(r, 1), c.uno) << c.lettera;
        EXPECT_EQ(rigaDellaSocieta(r, 2), c.due) << c.lettera;
        EXPECT_EQ(rigaDellaSocieta(r, 3), c.tre) << c.lettera;
    }
}

TEST_F(Terminale, CustomerRunsBecomeOrdersNumberedFromTheNumberInForce)
{
    const QByteArray file = lineaTerminale("", 'B', "12", "8001234567897", "2") +
                            lineaTerminale("", 'B', "12", "12345670", "3") +
                            lineaTerminale("", 'D', "40", "8001234567897", "9") +   // company 2: skipped
                            lineaTerminale("", 'B', "40", "7777777777777", "1") +
                            lineaTerminale("", 'B', "12", "8001234567897", "00012");
    auto e = nuoviOrdini(file);
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->ordini, 3);
    EXPECT_EQ(e->righe, 4);
    EXPECT_EQ(e->primo, 101);
    EXPECT_EQ(e->ultimo, 103);

    const auto testate = righe("SELECT * FROM testa ORDER BY numero");
    ASSERT_EQ(testate.size(), 3);
    const struct {
        qint64 numero, cliente;
        const char *nome;
    } attese[] = {{101, 12, "PANIFICIO"}, {102, 40, "DROGHERIA"}, {103, 12, "PANIFICIO"}};
    for (int i = 0; i < 3; ++i) {
        const data::Row &t = testate.at(i);
        EXPECT_EQ(t.integer(so("numero")), attese[i].numero);
        EXPECT_EQ(t.integer(so("codutente")), 1);
        EXPECT_EQ(t.integer(so("anno")), 2024);
        EXPECT_EQ(t.integer(so("cliente")), attese[i].cliente);
        EXPECT_EQ(t.text(so("dsccliente")), so(attese[i].nome));
        EXPECT_EQ(t.text(so("codlis")), so("L1"));
        EXPECT_EQ(t.text(so("dataor")), so("2024-07-15"));
        EXPECT_EQ(t.text(so("flagfa")), so("L"));
    }

    const auto linee = righe("SELECT * FROM movimenti ORDER BY bnumer, bns");
    ASSERT_EQ(linee.size(), 4);
    // Known item, priced from the customer's list in force at the order date.
    const data::Row &a = linee.at(0);
    EXPECT_EQ(a.integer(so("bnumer")), 101);
    EXPECT_EQ(a.integer(so("bns")), 1);
    EXPECT_EQ(a.integer(so("codute")), 1);
    EXPECT_EQ(a.integer(so("codutente")), 1);
    EXPECT_EQ(a.integer(so("bannoc")), 2024);
    EXPECT_EQ(a.text(so("articoli")), so("A1"));
    EXPECT_EQ(a.text(so("eanrig")), so("8001234567897"));
    EXPECT_EQ(a.text(so("descrizione")), so("ARTICOLO UNO"));
    EXPECT_EQ(a.integer(so("imballo")), 6);
    EXPECT_EQ(a.real(so("quantita")), 2);
    EXPECT_EQ(a.real(so("colli")), 12);
    EXPECT_EQ(a.real(so("prezzo")), 1.8);
    EXPECT_EQ(a.real(so("totrig")), 3.6);
    EXPECT_EQ(a.text(so("tipmov")), so("AR"));
    EXPECT_EQ(a.text(so("bflag1")), so("V"));
    // The 8-digit barcode, zero-filled, finds B2, which the list does not price.
    const data::Row &b = linee.at(1);
    EXPECT_EQ(b.integer(so("bns")), 2);
    EXPECT_EQ(b.text(so("articoli")), so("B2"));
    EXPECT_EQ(b.text(so("eanrig")), so("0000012345670"));
    EXPECT_EQ(b.real(so("prezzo")), 0);
    EXPECT_EQ(b.real(so("colli")), 36);
    // An unknown barcode: no item code, the not-found description, unit "00".
    const data::Row &c = linee.at(2);
    EXPECT_EQ(c.integer(so("bnumer")), 102);
    EXPECT_EQ(c.integer(so("bns")), 1);
    EXPECT_EQ(c.text(so("articoli")), QString());
    EXPECT_EQ(c.text(so("descrizione")), DescrizioneNonTrovato);
    EXPECT_EQ(c.text(so("unitam")), so("00"));
    EXPECT_EQ(c.integer(so("imballo")), 0);
    EXPECT_EQ(c.real(so("prezzo")), 0);
    EXPECT_EQ(c.real(so("totrig")), 0);
    EXPECT_EQ(linee.at(3).real(so("quantita")), 12);
    // Order lines move no stock.
    EXPECT_EQ(righe("SELECT qgia FROM articoli WHERE codart = 'A1'").at(0).real(so("qgia")), 10);
}

TEST_F(Terminale, TheVatCodeIsTheItemCardsWhateverTheListSays)
{
    // The list prices A1 at 22; the card says 04.  B2 has no list row, C3
    // a row but no code on its card.
    ASSERT_TRUE(db.update(so("articoli"), {{so("Ivart"), so("04")}}, {{so("codart"), so("A1")}}).ok());
    inserisci("articoli", {{so("codart"), so("C3")}, {so("desart"), so("ARTICOLO TRE")}});
    inserisci("codean", {{so("eanare"), so("3333333333333")}, {so("codare"), so("C3")}});
    inserisci("listi01", {{so("codlis"), so("L1")}, {so("codart"), so("C3")}, {so("przart"), 1.0},
                          {so("ivart"), so("10")}, {so("datval"), so("2024-01-01")}});
    auto e = nuoviOrdini(lineaTerminale("", 'B', "12", "8001234567897", "5") +
                         lineaTerminale("", 'B', "12", "12345670", "1") +
                         lineaTerminale("", 'B', "40", "8001234567897", "1") +     // the same item in another order
                         lineaTerminale("", 'B', "40", "3333333333333", "1"));
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    const auto linee = righe("SELECT articoli, iva, prezzo FROM movimenti ORDER BY bnumer, bns");
    ASSERT_EQ(linee.size(), 4);
    const struct {
        const char *articolo, *iva;
    } attese[] = {{"A1", "04"}, {"B2", "10"}, {"A1", "04"}, {"C3", "10"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(linee.at(i).text(so("articoli")), so(attese[i].articolo)) << i;
        EXPECT_EQ(linee.at(i).text(so("iva")), so(attese[i].iva)) << i;
    }
    // The price still comes from the list.
    EXPECT_EQ(linee.at(0).real(so("prezzo")), 1.8);
}

TEST_F(Terminale, AQuantityThatIsNoNumberRefusesTheFile)
{
    const struct {
        const char *quantita;
        bool presa;
    } casi[] = {
        {"  abc", false}, {"12abc", false}, {"  1,5", false}, {"1 2", false}, {"1e3", false},
        {"  1.5", true},  {"00012", true},  {"     ", true},
    };
    qint64 numero = 101;
    for (const auto &c : casi) {
        const QByteArray file = lineaTerminale("", 'B', "12", "8001234567897", "2") +
                                lineaTerminale("", 'B', "40", "8001234567897", c.quantita);
        const qint64 prima = conta("movimenti");
        auto e = nuoviOrdini(file, numero);
        if (c.presa) {
            ASSERT_TRUE(e.ok()) << c.quantita << e.error().toStdString();
            numero += 2;
            continue;
        }
        ASSERT_FALSE(e.ok()) << c.quantita;
        EXPECT_TRUE(e.error().startsWith(so("Riga 2: la quantità"))) << e.error().toStdString();
        EXPECT_TRUE(e.error().contains(so("nessun ordine è stato scritto"))) << e.error().toStdString();
        EXPECT_EQ(conta("movimenti"), prima) << c.quantita;
    }
    EXPECT_EQ(conta("testa"), 6);
    // A blank quantity is an order line of quantity 0.
    EXPECT_EQ(righe("SELECT quantita FROM movimenti WHERE bnumer = 106").at(0).real(so("quantita")), 0);
}

TEST_F(Terminale, RefusalsWriteNothing)
{
    inserisci("testa", {{so("codutente"), 1}, {so("anno"), 2024}, {so("numero"), 102}, {so("flagfa"), so("L")}});
    inserisci("testa", {{so("codutente"), 2}, {so("anno"), 2024}, {so("numero"), 500}, {so("flagfa"), so("L")}});
    const QByteArray due = lineaTerminale("", 'B', "12", "1", "1") + lineaTerminale("", 'B', "40", "1", "1");
    const struct {
        QByteArray file;
        qint64 numero;
        const char *messaggio;
    } casi[] = {
        {lineaTerminale("", 'B', "12", "1", "1") + lineaTerminale("", 'B', "    ", "1", "1") +
             lineaTerminale("", 'B', "55", "1", "1"),
         1, "Righe del file: riga 2 (cliente 0), riga 3 (cliente 55)"},
        {due, 101, "L'ordine numero 102 dell'anno 2024 esiste già"},
        {due, 2147483647, "I numeri d'ordine vanno da 1 a 2147483647"},
        {lineaTerminale("", 'D', "12", "1", "1"), 1, "non contiene righe per la società 1"},
    };
    for (const auto &c : casi) {
        auto e = nuoviOrdini(c.file, c.numero);
        ASSERT_FALSE(e.ok()) << c.messaggio;
        EXPECT_TRUE(e.error().contains(so(c.messaggio))) << e.error().toStdString();
        EXPECT_EQ(conta("testa"), 2);
        EXPECT_EQ(conta("movimenti"), 0);
    }
    // Another company's number 500 does not stop company 1.
    auto e = nuoviOrdini(due, 499);
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->ultimo, 500);
}

TEST_F(Terminale, AFileImportedOnceIsRefusedWithTheDateOfItsImport)
{
    const QByteArray file = lineaTerminale("", 'B', "12", "8001234567897", "2");
    ASSERT_TRUE(nuoviOrdini(file).ok());
    auto seconda = nuoviOrdini(file, 200);
    ASSERT_FALSE(seconda.ok());
    EXPECT_TRUE(seconda.error().contains(QDate::currentDate().toString(so("dd/MM/yyyy")))) << seconda.error().toStdString();
    EXPECT_EQ(conta("testa"), 1);
    // Company 2 has not imported it.
    EXPECT_TRUE(nuoviOrdini(lineaTerminale("", 'D', "12", "8001234567897", "2"), 1, 2).ok());
}

TEST_F(Terminale, TheProposalIsTheHighestOfTheCompanyAndYearPlusOne)
{
    EXPECT_EQ(*primoNumeroLibero(db, 1, 2024), 1);
    inserisci("testa", {{so("codutente"), 1}, {so("anno"), 2024}, {so("numero"), 41}});
    inserisci("testa", {{so("codutente"), 2}, {so("anno"), 2024}, {so("numero"), 90}});
    inserisci("testa", {{so("codutente"), 1}, {so("anno"), 2023}, {so("numero"), 70}});
    EXPECT_EQ(*primoNumeroLibero(db, 1, 2024), 42);
    EXPECT_EQ(*primoNumeroLibero(db, 2, 2024), 91);
}

// The orders of a run are numbered from the proposal, which is the number
// the orders' own save gives a new order: after the orders on file, past a
// hole (the highest plus one, never the hole), and a run after a run goes
// on where the first ended.  A number typed into a hole is taken while
// the hole holds the run's orders.
TEST_F(Terminale, RunsAreNumberedFromTheNumberTheOrdersSaveGives)
{
    // Three orders of customers 12, 40, 12; two of customers 40, 12.
    const QByteArray tre = lineaTerminale("", 'B', "12", "8001234567897", "2") +
                           lineaTerminale("", 'B', "40", "8001234567897", "1") +
                           lineaTerminale("", 'B', "12", "12345670", "1");
    const QByteArray due = lineaTerminale("", 'B', "40", "12345670", "3") + lineaTerminale("", 'B', "12", "12345670", "4");
    const struct {
        const char *caso;
        QList<qint64> esistenti;      // orders of company 1 in 2024 before the runs
        qint64 proposta;              // the first free number proposed
        std::optional<qint64> digitato;   // a number typed instead of the proposal
        QList<qint64> numeri;         // the orders the runs write
        const char *rifiuto;          // a refusal of the second run
    } casi[] = {
        {"vuoto", {}, 1, {}, {1, 2, 3, 4, 5}, nullptr},
        {"dopo gli esistenti", {1, 2, 41}, 42, {}, {42, 43, 44, 45, 46}, nullptr},
        {"oltre il buco", {5, 9}, 10, {}, {10, 11, 12, 13, 14}, nullptr},
        {"nel buco", {5, 9}, 10, 6, {6, 7, 8}, "L'ordine numero 9 dell'anno 2024 esiste già"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(db.exec(so("DELETE FROM testa")).ok());
        ASSERT_TRUE(db.exec(so("DELETE FROM movimenti")).ok());
        ASSERT_TRUE(db.exec(so("DELETE FROM importazioni")).ok());
        for (qint64 n : c.esistenti)
            inserisci("testa", {{so("codutente"), 1}, {so("anno"), 2024}, {so("numero"), n}, {so("flagfa"), so("L")}});
        // Company 2's orders and another year's do not count.
        inserisci("testa", {{so("codutente"), 2}, {so("anno"), 2024}, {so("numero"), 700}, {so("flagfa"), so("L")}});
        inserisci("testa", {{so("codutente"), 1}, {so("anno"), 2023}, {so("numero"), 800}, {so("flagfa"), so("L")}});
        auto proposta = primoNumeroLibero(db, 1, 2024);
        ASSERT_TRUE(proposta.ok()) << proposta.error().toStdString();
        EXPECT_EQ(*proposta, c.proposta);

        auto prima = nuoviOrdini(tre, c.digitato.value_or(*proposta));
        ASSERT_TRUE(prima.ok()) << prima.error().toStdString();
        // The second run, on another file, from the proposal after the first.
        auto seconda = primoNumeroLibero(db, 1, 2024);
        ASSERT_TRUE(seconda.ok());
        EXPECT_EQ(*seconda, std::max(prima->ultimo, c.esistenti.isEmpty() ? 0 : c.esistenti.last()) + 1);
        auto dopo = nuoviOrdini(due, c.digitato ? *c.digitato + 3 : *seconda);
        if (c.rifiuto) {
            ASSERT_FALSE(dopo.ok());
            EXPECT_TRUE(dopo.error().contains(so(c.rifiuto))) << dopo.error().toStdString();
        } else {
            ASSERT_TRUE(dopo.ok()) << dopo.error().toStdString();
            EXPECT_EQ(dopo->primo, *seconda);
        }
        QList<qint64> scritti;
        for (const data::Row &r : righe("SELECT DISTINCT bnumer FROM movimenti WHERE codute = 1 ORDER BY bnumer"))
            scritti.append(r.integer(so("bnumer")));
        EXPECT_EQ(scritti, c.numeri);

        // A new order of the orders' own save takes the next proposal.
        auto attesa = primoNumeroLibero(db, 1, 2024);
        ASSERT_TRUE(attesa.ok());
        sales::orders::TestataOrdine t;
        t.chiave = {1, 2024, 0};
        t.data = so("15/07/2024");
        t.cliente = 12;
        t.dsccliente = so("PANIFICIO");
        auto nuovo = sales::orders::salvaTestata(db, t);
        ASSERT_TRUE(nuovo.ok()) << nuovo.error().toStdString();
        EXPECT_EQ(nuovo->numero, *attesa);
    }
}

class ControlloTerminale : public Terminale {
protected:
    void SetUp() override
    {
        Terminale::SetUp();
        // Order 5: A1 twice, B2 once; order 6 delivered; order 9 of 2023.
        ASSERT_TRUE(nuoviOrdini(lineaTerminale("", 'B', "12", "8001234567897", "2") +
                                    lineaTerminale("", 'B', "12", "12345670", "3") +
                                    lineaTerminale("", 'B', "12", "8001234567897", "4") +
                                    lineaTerminale("", 'B', "40", "8001234567897", "1"),
                                5)
                        .ok());
        ASSERT_TRUE(db.update(so("testa"), {{so("flagfa"), so("B")}}, {{so("numero"), 6}}).ok());
    }

    Result<EsitoControllo> controlla(const QByteArray &file) { return controllaTerminale(db, 1, 2024, file); }

    QList<std::pair<QString, QVariant>> quarili(int numero)
    {
        QList<std::pair<QString, QVariant>> r;
        for (const data::Row &l : righe(qPrintable(so("SELECT * FROM movimenti WHERE bnumer = %1 ORDER BY bns").arg(numero))))
            r.append({l.text(so("eanrig")), l.value(so("quaril"))});
        return r;
    }
};

TEST_F(ControlloTerminale, CountedQuantitiesGoIntoTheFirstMatchingLine)
{
    auto e = controlla(lineaTerminale("5", 'B', "12", "8001234567897", "7") +
                       lineaTerminale("5", 'B', "12", "12345670", "1") +       // 8 digits, normalised
                       lineaTerminale("5", 'B', "12", "8001234567897", "8") +  // replaces 7
                       lineaTerminale("5", 'D', "12", "12345670", "50"));      // company 2: skipped
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->aggiornate, 2);
    EXPECT_EQ(e->aggiunte, 0);
    EXPECT_TRUE(e->avvisi.isEmpty());
    const auto q = quarili(5);
    ASSERT_EQ(q.size(), 3);
    EXPECT_EQ(q.at(0).second.toDouble(), 8);
    EXPECT_EQ(q.at(1).second.toDouble(), 1);
    EXPECT_TRUE(q.at(2).second.isNull());       // the second A1 line: untouched
    // Quantities and totals of the lines stay as they were.
    const auto l = righe("SELECT quantita, totrig FROM movimenti WHERE bnumer = 5 ORDER BY bns");
    EXPECT_EQ(l.at(0).real(so("quantita")), 2);
    EXPECT_EQ(l.at(0).real(so("totrig")), 3.6);
}

TEST_F(ControlloTerminale, MissingBarcodesAreAddedAsMarkedLinesInTurn)
{
    auto e = controlla(lineaTerminale("5", 'B', "12", "7777777777777", "3") +
                       lineaTerminale("5", 'B', "12", "4444444444444", "2") +
                       lineaTerminale("5", 'B', "12", "7777777777777", "5"));   // the added line again
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->aggiunte, 2);
    const auto l = righe("SELECT * FROM movimenti WHERE bnumer = 5 ORDER BY bns");
    ASSERT_EQ(l.size(), 5);
    const data::Row &a = l.at(3);
    EXPECT_EQ(a.integer(so("bns")), 4);
    EXPECT_EQ(a.text(so("eanrig")), so("7777777777777"));
    EXPECT_EQ(a.text(so("articoli")), QString());
    EXPECT_EQ(a.text(so("descrizione")), so("Articolo non Trovato****************"));
    EXPECT_EQ(a.real(so("quaril")), 5);
    EXPECT_EQ(a.real(so("quantita")), 0);
    EXPECT_EQ(a.real(so("totrig")), 0);
    EXPECT_EQ(a.text(so("tipmov")), so("AR"));
    EXPECT_EQ(a.text(so("bflag1")), so("V"));
    EXPECT_EQ(a.integer(so("codute")), 1);
    EXPECT_EQ(a.integer(so("bannoc")), 2024);
    EXPECT_EQ(l.at(4).integer(so("bns")), 5);
    EXPECT_EQ(l.at(4).real(so("quaril")), 2);

    // A barcode on file: its item and description, cut to 20 characters.
    ASSERT_TRUE(controlla(lineaTerminale("6", 'B', "40", "12345670", "1")).ok());      // delivered: unchanged
    inserisci("testa", {{so("codutente"), 1}, {so("anno"), 2024}, {so("numero"), 7}, {so("flagfa"), so("L")}});
    ASSERT_TRUE(controlla(lineaTerminale("7", 'B', "40", "12345670", "1")).ok());
    const auto b = righe("SELECT * FROM movimenti WHERE bnumer = 7");
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(b.at(0).integer(so("bns")), 1);
    EXPECT_EQ(b.at(0).text(so("articoli")), so("B2"));
    EXPECT_EQ(b.at(0).text(so("descrizione")), so("ARTICOLO DUE        ****************"));
}

TEST_F(ControlloTerminale, MissingAndClosedOrdersAreReportedAndChangeNothing)
{
    auto e = controlla(lineaTerminale("8", 'B', "12", "8001234567897", "1") +
                       lineaTerminale("6", 'B', "40", "8001234567897", "1") +
                       lineaTerminale("8", 'B', "12", "12345670", "1") +
                       lineaTerminale("5", 'B', "12", "12345670", "9"));
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    ASSERT_EQ(e->avvisi.size(), 3);
    EXPECT_EQ(e->avvisi.at(0), so(" Attenzione !! Ordine nr.  8  non esiste in archivio"));
    EXPECT_TRUE(e->avvisi.at(1).contains(so("nr. 6 non è in corso"))) << e->avvisi.at(1).toStdString();
    EXPECT_EQ(e->avvisi.at(2), ordineNonInArchivio(8));
    EXPECT_TRUE(quarili(6).at(0).second.isNull());
    EXPECT_EQ(quarili(5).at(1).second.toDouble(), 9);
    // Orders of another year are out of reach.
    auto altroAnno = controllaTerminale(db, 1, 2025, lineaTerminale("5", 'B', "12", "12345670", "1"));
    ASSERT_TRUE(altroAnno.ok());
    EXPECT_EQ(altroAnno->avvisi, QStringList{ordineNonInArchivio(5)});
}

TEST_F(ControlloTerminale, BadNumbersRefuseTheWholeFile)
{
    const struct {
        QByteArray riga;
        const char *messaggio;
    } casi[] = {
        {lineaTerminale("5.5", 'B', "12", "12345670", "1"), "Riga 2: il numero d'ordine"},
        {lineaTerminale("5", 'B', "12", "12345670", "   "), "Riga 2: la quantità"},
        {lineaTerminale("abc", 'B', "12", "12345670", "1"), "Riga 2: il numero d'ordine"},
        {lineaTerminale("5", 'B', "12", "12345670", "12abc"), "Riga 2: la quantità"},
    };
    for (const auto &c : casi) {
        auto e = controlla(lineaTerminale("5", 'B', "12", "8001234567897", "4") + c.riga);
        ASSERT_FALSE(e.ok());
        EXPECT_TRUE(e.error().startsWith(so(c.messaggio))) << e.error().toStdString();
        EXPECT_TRUE(quarili(5).at(0).second.isNull());
    }
}

} // namespace
