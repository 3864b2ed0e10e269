// The agents' order files without a window: the parser line by line, the
// remote-name check, and the import into a company database built by code
// (orders field by field, numbering, prices at the order date, refusals
// that leave the tables whole, the register that keeps a file from being
// imported twice).

#include "exchange/archivio_scambio.h"

#include "exchange/registro_importazioni.h"

using namespace vesk;
using namespace vesk::exchange;
using namespace vesk::test;

namespace {

TEST(TracciatoOrdini, ReadsEveryFieldOfALine)
{
    QByteArray file = "cd;intestazione\r\n\r\n   \r\nco;altro\r\n";
    file += riga(so("AGE005"), so(" 2024 "), so("7.6"), so("2"), so("12"), so("5/7/24"), so("ARTICOLO-CON-CODICE-LUNGO"),
                 so("8001234567897"), so("CAFF\xc3\x88 MACINATO"), so("12500"), so("  "), so("1.234,5"), so("4"));
    auto righe = leggiTracciatoOrdini(file.replace("CAFF\xc3\x88", "CAFF\xc8"));
    ASSERT_TRUE(righe.ok()) << righe.error().toStdString();
    ASSERT_EQ(righe->size(), 1);
    const RigaOrdineWeb &r = righe->first();
    EXPECT_EQ(r.riga, 5);
    EXPECT_EQ(r.agente, 5);
    EXPECT_EQ(r.anno, 2024);
    EXPECT_EQ(r.cliente, 8);        // rounded
    EXPECT_EQ(r.sede, 2);
    EXPECT_EQ(r.ordine, 12);
    EXPECT_EQ(r.data, QDate(2024, 7, 5));
    EXPECT_EQ(r.articolo, so("ARTICOLO-CON-CO"));
    EXPECT_EQ(r.ean, so("8001234567897"));
    EXPECT_EQ(r.descrizione, so("CAFFÈ MACINATO"));
    EXPECT_EQ(r.quantita, Decimal::parse(so("12.5")).value());
    EXPECT_EQ(r.unita, so("PZ"));
    EXPECT_EQ(r.colli, Decimal::parse(so("1234.5")).value());
    EXPECT_EQ(r.reparto, 4);
}

TEST(TracciatoOrdini, CutsALineAt256Characters)
{
    // Field 21 starts at position 251: only "123456" of it is read.
    QByteArray linea = rigaSemplice("1");
    linea.chop(3);                      // the packages "1" and CR LF
    linea.insert(linea.indexOf(";DESCRIZIONE") + 1, QByteArray(250 - int(linea.size()), 'X'));
    ASSERT_EQ(linea.size(), 250);
    linea += "12345678999\r\n";
    auto righe = leggiTracciatoOrdini(linea);
    ASSERT_TRUE(righe.ok()) << righe.error().toStdString();
    EXPECT_EQ(righe->first().colli, Decimal::fromInt(123456));
}

TEST(TracciatoOrdini, RefusesABadLineNamingIt)
{
    const QByteArray buona = rigaSemplice("1");
    struct Caso {
        const char *nome;
        QByteArray seconda;
        const char *attesa;
    } casi[] = {
        {"few fields", "AGE005;2024;7\r\n", "Riga 2: ha 3 campi invece di 21."},
        {"year", riga(so("AGE005"), so("duemila"), so("7"), so("0"), so("1"), so("05/07/2024"), so("A1"), so("0"),
                      so("D"), so("1000")),
         "Riga 2: l'anno \"duemila\" non è un numero valido."},
        {"quantity", riga(so("AGE005"), so("2024"), so("7"), so("0"), so("1"), so("05/07/2024"), so("A1"), so("0"),
                          so("D"), so("tanti")),
         "Riga 2: la quantità \"tanti\" non è un numero valido."},
        {"packages", riga(so("AGE005"), so("2024"), so("7"), so("0"), so("1"), so("05/07/2024"), so("A1"), so("0"),
                          so("D"), so("1000"), so("PZ"), so("1.5.0")),
         "Riga 2: il numero di colli \"1.5.0\" non è un numero valido."},
        {"date", riga(so("AGE005"), so("2024"), so("7"), so("0"), so("1"), so("31/02/2024"), so("A1"), so("0"),
                      so("D"), so("1000")),
         "Riga 2: la data \"31/02/2024\" non è una data."},
        {"site too wide", riga(so("AGE005"), so("2024"), so("7"), so("99999"), so("1"), so("05/07/2024"), so("A1"),
                               so("0"), so("D"), so("1000")),
         "Riga 2: il codice sede \"99999\" non è un numero valido."},
        {"byte without meaning", "AGE005;2024;\x81;\r\n", "Riga 2: contiene caratteri che non hanno significato nel file."},
    };
    for (const Caso &c : casi) {
        auto r = leggiTracciatoOrdini(buona + c.seconda);
        ASSERT_FALSE(r.ok()) << c.nome;
        EXPECT_EQ(r.error(), QString::fromUtf8(c.attesa)) << c.nome;
    }
    EXPECT_EQ(leggiTracciatoOrdini("").error(), so("Il file non contiene righe d'ordine."));
    EXPECT_EQ(leggiTracciatoOrdini("cd;solo intestazione\r\n").error(), so("Il file non contiene righe d'ordine."));
}

TEST(TracciatoOrdini, NumericValueTakesTheLeadingNumber)
{
    EXPECT_EQ(valoreNumerico(so("  12.5abc")), 12.5);
    EXPECT_EQ(valoreNumerico(so("-3")), -3);
    EXPECT_EQ(valoreNumerico(so(".5")), 0.5);
    EXPECT_FALSE(valoreNumerico(so("abc")).has_value());
    EXPECT_FALSE(valoreNumerico(so("")).has_value());
    // Plain fields are read by hand, the others by the pattern: both give
    // the same answer (the pattern's, the first number at the start of the
    // field after ASCII blanks).
    const struct {
        const char *campo;
        std::optional<double> valore;
    } casi[] = {
        {"\t\v\f\r\n 7", 7},   {"+4.", 4},          {"-.25x", -0.25},    {"12.3.4", 12.3},    {"+", std::nullopt},
        {"-.", std::nullopt},  {". 5", std::nullopt}, {"1e5", 1},         {"007", 7},          {" - 3", std::nullopt},
        {"3,5", 3},            {"12\xc3\xa8", 12},     {"\xc2\xa0""5", std::nullopt}, {"\xc3\xa8" "5", std::nullopt},
        {"5\xd9\xa3", 5},
    };
    for (const auto &c : casi)
        EXPECT_EQ(valoreNumerico(QString::fromUtf8(c.campo)), c.valore) << c.campo;
    EXPECT_EQ(dataOrdine(so("01/01/30")), QDate(1930, 1, 1));
    EXPECT_EQ(dataOrdine(so("01-01-29")), QDate(2029, 1, 1));
    const struct {
        const char *campo;
        QDate data;
    } date[] = {
        {"1/2/2026", QDate(2026, 2, 1)},   {" 31.12.99 ", QDate(1999, 12, 31)}, {"05-06/2026", QDate(2026, 6, 5)},
        {"1/2/026", QDate()},              {"1/2/20266", QDate()},              {"1//2026", QDate()},
        {"123/1/2026", QDate()},           {"31/02/2026", QDate()},             {"a1/1/2026", QDate()},
        {"1/1/2026x", QDate()},            {"", QDate()},                       {"1 /1/2026", QDate()},
    };
    for (const auto &c : date)
        EXPECT_EQ(dataOrdine(so(c.campo)), c.data) << c.campo;
}

// Field 21 as an Italian user writes it, and field 14 in thousandths:
// whole counts are read by hand, the others by the pattern and the text,
// with the same answers at the edges of what an amount holds.
TEST(TracciatoOrdini, PackagesAndThousandthsKeepEveryDigit)
{
    const struct {
        const char *campo;
        std::optional<const char *> valore;
    } colli[] = {
        {"3", "3"},           {" 12 ", "12"},        {"0012", "12"},       {"1.234,5", "1234.5"},
        {"12,5", "12.5"},     {"-3", "-3"},          {"", std::nullopt},   {"1.23", std::nullopt},
        {"12a", std::nullopt}, {"9999999999999", "9999999999999"},     {"99999999999999", std::nullopt},
    };
    for (const auto &c : colli) {
        const auto letto = numeroItaliano(QString::fromUtf8(c.campo));
        ASSERT_EQ(letto.has_value(), c.valore.has_value()) << c.campo;
        if (c.valore) {
            EXPECT_EQ(*letto, *Decimal::parse(QString::fromUtf8(*c.valore))) << c.campo;
        }
    }
    const struct {
        const char *campo;
        const char *quantita;
    } millesimi[] = {
        {"12500", "12.5"}, {"1", "0.001"}, {"-2000", "-2"}, {"12500.5", "12.5005"}, {"0", "0"},
        {"89999999999999", "89999999999.999"},
        // Past the fifth decimal of the unit: rounded, halves to even.
        {"8555555.507", "8555.55551"}, {"0.005", "0"}, {"0.015", "0.00002"}, {"-1.2345", "-0.00123"},
        {" 2000 ", "2"},
    };
    for (const auto &c : millesimi) {
        auto righe = leggiTracciatoOrdini(rigaSemplice("1", "A1", c.campo));
        ASSERT_TRUE(righe.ok()) << c.campo << righe.error().toStdString();
        EXPECT_EQ(righe->first().quantita, *Decimal::parse(QString::fromUtf8(c.quantita))) << c.campo;
    }
    // Past what an amount holds in thousandths: refused, as before.
    EXPECT_FALSE(leggiTracciatoOrdini(rigaSemplice("1", "A1", "99999999999999")).ok());
}

TEST(TracciatoOrdini, OnlyPlainOrderNamesAreFetched)
{
    const struct {
        const char *nome;
        bool ordine, accettabile;
    } casi[] = {
        {"ORD1.txt", true, true},          {"ORD_2024-07.TXT", true, true}, {"ord2.txt", false, false},
        {"readme.txt", false, false},      {"ORD/../x", true, false},       {"ORD x.txt", true, false},
        {"ORD\\x", true, false},           {"ORD\xc3\xa8", true, false},    {"XORD1", false, false},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(nomeDiOrdine(QString::fromUtf8(c.nome)), c.ordine) << c.nome;
        EXPECT_EQ(nomeOrdineAccettabile(QString::fromUtf8(c.nome)), c.accettabile) << c.nome;
    }
    EXPECT_TRUE(nomeOrdineAccettabile(so("ORD") + QString(97, QLatin1Char('a'))));
    EXPECT_FALSE(nomeOrdineAccettabile(so("ORD") + QString(98, QLatin1Char('a'))));
}

TEST_F(ImportaOfferte, WritesHeadersAndLinesFieldByField)
{
    // An order of the company and year exists: the import numbers after it.
    inserisci("testa", {{so("codutente"), 1}, {so("anno"), 2024}, {so("numero"), 41}, {so("flagfa"), so("L")}});
    inserisci("testa", {{so("codutente"), 2}, {so("anno"), 2024}, {so("numero"), 90}, {so("flagfa"), so("L")}});
    QByteArray file;
    file += riga(so("AGE005"), so("2024"), so("7"), so("2"), so("7"), so("05/07/2024"), so("A1"), so("9999999999999"),
                 so("ACQUA NATURALE"), so("12500"), so("  "), so("2,5"), so("3"));
    file += riga(so("AGE005"), so("2024"), so("7"), so("2"), so("7"), so("05/07/2024"), so("B2"), so("0000000000000"),
                 so("ARANCIATA"), so("1000"), so("CF"), so("1"), so("3"));
    file += rigaSemplice("9");
    file += rigaSemplice("7", "B2");
    auto esito = importa(file);
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    EXPECT_EQ(esito->ordini, 3);
    EXPECT_EQ(esito->righe, 4);

    const data::Rows testate = righe("SELECT numero, anno, dataor, cliente, dsccliente, codsede, dscsede, flagfa, agente, "
                                     "codlis, codrep FROM testa WHERE codutente = 1 AND numero > 41 ORDER BY numero");
    ASSERT_EQ(testate.size(), 3);
    const data::Row &t = testate.first();
    EXPECT_EQ(t.integer(so("numero")), 42);
    EXPECT_EQ(testate.at(1).integer(so("numero")), 43);
    EXPECT_EQ(testate.at(2).integer(so("numero")), 44);
    EXPECT_EQ(t.integer(so("anno")), 2024);
    EXPECT_EQ(t.text(so("dataor")), so("2024-07-05"));
    EXPECT_EQ(t.integer(so("cliente")), 7);
    EXPECT_EQ(t.text(so("dsccliente")), so("BAR DELL'ANGOLO DI ROSSI MARIO E FI"));
    EXPECT_EQ(t.integer(so("codsede")), 2);
    EXPECT_EQ(t.text(so("dscsede")), so("MAGAZZINO"));
    EXPECT_EQ(t.text(so("flagfa")), so("L"));
    EXPECT_EQ(t.integer(so("agente")), 5);
    EXPECT_EQ(t.text(so("codlis")), so("L1"));
    EXPECT_EQ(t.integer(so("codrep")), 3);

    const data::Rows linee = righe("SELECT bnumer, bns, articoli, eanrig, descrizione, quantita, unitam, colli, prezzo, "
                                   "przpro, totrig, iva, tipmov, bflag1, bflag2, dsccolore, imballo, desgru, codute "
                                   "FROM movimenti ORDER BY bnumer, bns");
    ASSERT_EQ(linee.size(), 4);
    const data::Row &l = linee.first();
    EXPECT_EQ(l.integer(so("bnumer")), 42);
    EXPECT_EQ(l.integer(so("bns")), 1);
    EXPECT_EQ(l.text(so("articoli")), so("A1"));
    EXPECT_EQ(l.text(so("eanrig")), so("8001234567897"));   // the item's first barcode
    EXPECT_EQ(l.text(so("descrizione")), so("ACQUA NATURALE"));
    EXPECT_DOUBLE_EQ(l.real(so("quantita")), 12.5);
    EXPECT_EQ(l.text(so("unitam")), so("PZ"));
    EXPECT_DOUBLE_EQ(l.real(so("colli")), 2.5);
    EXPECT_DOUBLE_EQ(l.real(so("prezzo")), 1.8);             // the row in force on 5 July
    EXPECT_DOUBLE_EQ(l.real(so("przpro")), 1.8);
    EXPECT_DOUBLE_EQ(l.real(so("totrig")), 22.5);
    EXPECT_EQ(l.text(so("iva")), so("22"));
    EXPECT_EQ(l.text(so("tipmov")), so("AR"));
    EXPECT_EQ(l.text(so("bflag1")), so("V"));
    EXPECT_EQ(l.text(so("bflag2")), so("."));
    EXPECT_EQ(l.text(so("dsccolore")), MarcaNuovoEan);
    EXPECT_EQ(l.integer(so("imballo")), 6);
    EXPECT_EQ(l.text(so("desgru")), so("BEVANDE"));
    EXPECT_EQ(l.integer(so("codute")), 1);
    // B2 has no row in the customer's list: price 0, its own VAT code, said in the log.
    const data::Row &b = linee.at(1);
    EXPECT_EQ(b.integer(so("bns")), 2);
    EXPECT_DOUBLE_EQ(b.real(so("prezzo")), 0);
    EXPECT_EQ(b.text(so("iva")), so("10"));
    EXPECT_EQ(b.text(so("unitam")), so("CF"));
    EXPECT_EQ(b.text(so("dsccolore")), QString());
    EXPECT_EQ(b.text(so("eanrig")), so("0000000000000"));
    EXPECT_TRUE(log.contains(so("ATTENZIONE !!! Articolo B2 non presente nel listino L1 del cliente: prezzo zero")));
    EXPECT_EQ(linee.at(2).integer(so("bnumer")), 43);
    EXPECT_EQ(linee.at(3).integer(so("bnumer")), 44);
    EXPECT_EQ(linee.at(3).integer(so("bns")), 1);

    EXPECT_EQ(log.first(), StatoPulisco);
    EXPECT_TRUE(log.contains(StatoArticolo + so("ARANCIATA")));
    EXPECT_EQ(log.last(), StatoImportTerminato);
    EXPECT_EQ(progressi.last(), -1);
    // Order lines move no stock.
    EXPECT_DOUBLE_EQ(righe("SELECT qgia FROM articoli WHERE codart = 'A1'").first().real(so("qgia")), 10);
    // The other company's numbers are its own.
    EXPECT_EQ(righe("SELECT COUNT(*) AS n FROM testa WHERE codutente = 2").first().integer(so("n")), 1);

    // The register keeps the import; the same content comes back refused.
    const data::Rows registro = righe("SELECT nomefile, esito, ordini, impronta, dimensione FROM importazioni");
    ASSERT_EQ(registro.size(), 1);
    EXPECT_EQ(registro.first().text(so("esito")), EsitoImportato);
    EXPECT_EQ(registro.first().integer(so("ordini")), 3);
    EXPECT_EQ(registro.first().integer(so("dimensione")), file.size());
    auto ancora = importa(file, so("ORD2.txt"));
    ASSERT_TRUE(ancora.ok());
    EXPECT_TRUE(ancora->giaImportato);
    EXPECT_EQ(conta("testa"), 5);
    EXPECT_EQ(conta("movimenti"), 4);
}

TEST_F(ImportaOfferte, NumbersFromOneInANewYearAndSplitsCustomers)
{
    inserisci("clienti", {{so("codcliente"), 8}, {so("dsccliente"), so("ALTRO")}, {so("codlis"), so("L1")},
                          {so("agente"), 5}, {so("stato"), so("A")}});
    QByteArray file = rigaSemplice("0");
    // Same order id, another customer: an order of its own.
    file += riga(so("AGE005"), so("2024"), so("8"), so("0"), so("0"), so("05/07/2024"), so("A1"), so("0000000000000"),
                 so("D"), so("1000"));
    auto esito = importa(file);
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    const data::Rows testate = righe("SELECT numero, cliente FROM testa ORDER BY numero");
    ASSERT_EQ(testate.size(), 2);
    EXPECT_EQ(testate.at(0).integer(so("numero")), 1);
    EXPECT_EQ(testate.at(1).integer(so("numero")), 2);
    EXPECT_EQ(testate.at(1).integer(so("cliente")), 8);
}

TEST_F(ImportaOfferte, ARefusedFileLeavesTheTablesWhole)
{
    inserisci("clienti", {{so("codcliente"), 9}, {so("dsccliente"), so("DI UN ALTRO AGENTE")}, {so("agente"), 6},
                          {so("stato"), so("A")}});
    const QByteArray buona = rigaSemplice("1");
    struct Caso {
        const char *nome;
        QByteArray seconda;
        const char *attesa;
    } casi[] = {
        {"unknown customer", riga(so("AGE005"), so("2024"), so("70"), so("0"), so("2"), so("05/07/2024"), so("A1"),
                                  so("0"), so("D"), so("1000")),
         "Riga 2: il cliente 70 non esiste in archivio."},
        {"another agent's customer", riga(so("AGE005"), so("2024"), so("9"), so("0"), so("2"), so("05/07/2024"),
                                          so("A1"), so("0"), so("D"), so("1000")),
         "Riga 2: l'agente 5 non è l'agente del cliente 9."},
        {"site of nobody", riga(so("AGE005"), so("2024"), so("7"), so("3"), so("2"), so("05/07/2024"), so("A1"),
                                so("0"), so("D"), so("1000")),
         "Riga 2: la sede 3 non è una sede del cliente 7."},
        {"unknown item", rigaSemplice("1", "ZZ"), "Riga 2: l'articolo ZZ non esiste in archivio."},
        {"bad line", "AGE005;2024;7\r\n", "Riga 2: ha 3 campi invece di 21."},
        {"letters in the quantity", rigaSemplice("1", "A1", "12x00"), "Riga 2: la quantità \"12x00\" non è un numero valido."},
        {"an exponent in the quantity", rigaSemplice("1", "A1", "1e3"), "Riga 2: la quantità \"1e3\" non è un numero valido."},
    };
    for (const Caso &c : casi) {
        auto r = importa(buona + c.seconda);
        ASSERT_FALSE(r.ok()) << c.nome;
        EXPECT_EQ(r.error(), QString::fromUtf8(c.attesa)) << c.nome;
        EXPECT_EQ(conta("testa"), 0) << c.nome;
        EXPECT_EQ(conta("movimenti"), 0) << c.nome;
    }
    // Every refusal is in the register, and none counts as imported.
    EXPECT_EQ(righe("SELECT COUNT(*) AS n FROM importazioni WHERE esito LIKE 'Riga %'").first().integer(so("n")), 7);
    EXPECT_TRUE(importa(buona).ok());
}

TEST_F(ImportaOfferte, AFailureHalfWayRollsBackTheWholeFile)
{
    // The list row of the third order names a VAT code that is not on file:
    // the line save refuses it after two orders were written.
    inserisci("listi01", {{so("codlis"), so("L1")}, {so("codart"), so("B2")}, {so("przart"), 3.0},
                          {so("ivart"), so("99")}, {so("datval"), so("2024-01-01")}});
    QByteArray file = rigaSemplice("1") + rigaSemplice("2") + rigaSemplice("3", "B2");
    auto r = importa(file);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().startsWith(so("Riga 3: "))) << r.error().toStdString();
    EXPECT_EQ(conta("testa"), 0);
    EXPECT_EQ(conta("movimenti"), 0);
}

} // namespace
