// The retail-group exports: the records byte by byte, then whole files
// written from a database built by code, and the check table.  Each whole
// file is compared byte by byte with the expected file of its case, one
// folder per case under casi_export.

#include "gruppi_prova.h"

#include "core/percorsi.h"
#include "exchange/tracciato_export.h"

#include <QDir>

using namespace vesk;
using namespace vesk::exchange;
using namespace vesk::test;

namespace {

const QString Societa = gs("SOCIETA DI PROVA SRL          ");
const QByteArray Ragione = "SOCIETA DI PROV";

QByteArray byteGruppi(const QString &s)
{
    QByteArray b;
    for (QChar c : s)
        b.append(char(c.unicode()));
    return b;
}

QByteArray testataGruppi(const VarianteExport &v, const TestataExport &t)
{
    QString s;
    Status st = recordTestata(v, t, s);
    EXPECT_TRUE(st.ok()) << st.error().toStdString();
    return byteGruppi(s);
}

QByteArray dettaglioGruppi(const VarianteExport &v, const DettaglioExport &d)
{
    QString s;
    Status st = recordDettaglio(v, d, s);
    EXPECT_TRUE(st.ok()) << st.error().toStdString();
    return byteGruppi(s);
}

// The header of the Zozuvu VUZA file, fields as they are written.
QByteArray testataCasa(const char *prog, const char *fattura, const char *data, const char *bolla,
                       const char *dataBolla, const QByteArray &codice)
{
    return QByteArray("01") + prog + fattura + data + bolla + dataBolla + Ragione + nul(40) + codice + " E" +
           nul(34) + "\r\n";
}

QByteArray dettaglioCasa(const char *prog, const QByteArray &codice15, const QByteArray &numeri, const char *op)
{
    return QByteArray("02") + prog + codice15 + QByteArray("DESCRIZIONE").leftJustified(30, ' ') + "PZ" + numeri +
           nul(5) + "22" + op + nul(40) + "\r\n";
}

DettaglioExport rigaGruppi(Decimal q, Decimal p, const char *descrizione = "DESCRIZIONE")
{
    DettaglioExport d;
    d.progressivo = 3;
    d.codiceArticolo = gs("ART1");
    d.descrizione = gs(descrizione);
    d.unita = gs("PZ");
    d.quantita = q;
    d.prezzo = p;
    d.iva = gs("22");
    return d;
}

// The bytes made readable: a NUL as '~', CR LF as '|' and a new line.
std::string vis(const QByteArray &b)
{
    QByteArray v = b;
    v.replace('\0', '~').replace("\r\n", "|\n");
    return v.toStdString();
}

Decimal decGruppi(const char *t) { return *Decimal::parse(gs(t)); }

// The expected file of a case, as exact bytes.
QByteArray attesoCaso(const char *caso)
{
    QFile f(gs(VESK_CASI_EXPORT "/%1/atteso.txt").arg(gs(caso)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caso << ": " << f.fileName().toStdString();
    return f.readAll();
}

// The file written against the expected one: equal to the byte, or the
// first offset where they part and both records there.
testing::AssertionResult stessiByte(const QByteArray &scritto, const QByteArray &atteso)
{
    if (scritto == atteso)
        return testing::AssertionSuccess();
    qsizetype i = 0;
    while (i < scritto.size() && i < atteso.size() && scritto[i] == atteso[i])
        ++i;
    const qsizetype record = i / 130 * 130;
    return testing::AssertionFailure() << "the files differ from byte " << i << " (record " << record / 130 + 1
                                       << ", column " << i - record + 1 << "); sizes " << scritto.size() << " and "
                                       << atteso.size() << "\nwritten:  " << vis(scritto.mid(record, 130))
                                       << "\nexpected: " << vis(atteso.mid(record, 130));
}

} // namespace

TEST(TracciatoExport, ExampleDetailAndHeaderOfTheReferenceLayout)
{
    const VarianteExport &casa = varianteExport(GruppoExport::Casa);
    EXPECT_EQ(vis(dettaglioGruppi(casa, rigaGruppi(decGruppi("12"), decGruppi("1.5")))),
              vis(dettaglioCasa("00003", QByteArray("ART1").leftJustified(15, ' '), "0001200000000150000001800", "11")));
    TestataExport t;
    t.progressivo = 1;
    t.numeroFattura = 10;
    t.dataFattura = QDate(2024, 3, 15);
    t.numeroBolla = 77;
    t.ragioneSociale = Societa;
    t.codiceGruppo = gs("AB");
    const QByteArray h = testataGruppi(casa, t);
    EXPECT_EQ(h, testataCasa("00001", "000010", "240315", "000077", "000000", "AB    "));
    EXPECT_EQ(h.size(), 130);
}

TEST(TracciatoExport, NumbersRoundNegativesKeepWidthWideValuesAreRefused)
{
    const VarianteExport &casa = varianteExport(GruppoExport::Casa);
    struct Caso {
        const char *q, *p;
        const char *atteso;     // positions 55-79
    };
    const Caso casi[] = {
        {"3.999", "1", "0000400000000100000000400"},
        {"-5", "2", "-000500000000200-00001000"},
        {"-0.5", "1", "-000050000000100-00000050"},
        {"1", "12.345", "0000100000001235000001235"},    // a half away from zero
        {"0.005", "1", "0000001000000100000000001"},
    };
    for (const Caso &c : casi) {
        const QByteArray r = dettaglioGruppi(casa, rigaGruppi(decGruppi(c.q), decGruppi(c.p)));
        ASSERT_EQ(r.size(), 130) << c.q;
        EXPECT_EQ(r.mid(54, 25), QByteArray(c.atteso)) << c.q << " x " << c.p;
    }
    for (const auto &[q, p] : {std::pair{"100000", "1"}, std::pair{"1", "10000000"}, std::pair{"-10000", "1"},
                               std::pair{"5000", "5000"}}) {
        QString s = gs("prima");
        Status st = recordDettaglio(casa, rigaGruppi(decGruppi(q), decGruppi(p)), s);
        EXPECT_FALSE(st.ok()) << q << " x " << p;
        EXPECT_EQ(s, gs("prima"));
    }
}

TEST(TracciatoExport, TextsAreCutControlCharactersRefused)
{
    const VarianteExport &casa = varianteExport(GruppoExport::Casa);
    const QByteArray r = dettaglioGruppi(casa, rigaGruppi(decGruppi("1"), decGruppi("1"), "UNA DESCRIZIONE MOLTO PIU LUNGA DI TRENTA"));
    EXPECT_EQ(r.mid(22, 30), QByteArray("UNA DESCRIZIONE MOLTO PIU LUNG"));
    for (const char *testo : {"RIGA\tTAB", "A CAPO\nX", "EURO \u20ac OK", "CINESE \u4e2d"}) {
        QString s;
        Status st = recordDettaglio(casa, rigaGruppi(decGruppi("1"), decGruppi("1"), testo), s);
        const bool buono = !QString::fromUtf8(testo).contains(QChar(0x4e2d)) &&
                           !QString::fromUtf8(testo).contains(QLatin1Char('\t')) &&
                           !QString::fromUtf8(testo).contains(QLatin1Char('\n'));
        EXPECT_EQ(st.ok(), buono) << testo;
    }
}

TEST(TracciatoExport, VariantsDifferOnlyWhereTheirGroupsDo)
{
    DettaglioExport d = rigaGruppi(decGruppi("2"), decGruppi("12.34567"));
    d.codiceArticolo = gs("ABCDEFG");
    d.notaCredito = true;
    const QByteArray z = dettaglioGruppi(varianteExport(GruppoExport::Zezad), d);
    EXPECT_EQ(z, QByteArray("0200003") + nul(8) + "ABCDEFG" + QByteArray("DESCRIZIONE").leftJustified(30, ' ') +
                     "PZ" + "0000200" + "000123457" + "000002469" + nul(5) + "22" + "21" + nul(40) + "\r\n");
    d.prezzo = decGruppi("12.5");
    EXPECT_EQ(dettaglioGruppi(varianteExport(GruppoExport::Zezad), d).mid(61, 9), QByteArray("000125000"));
    const QByteArray zd = dettaglioGruppi(varianteExport(GruppoExport::Zadiv), d);
    EXPECT_EQ(zd.mid(86, 2), QByteArray(" 1"));

    TestataExport t;
    t.progressivo = 2;
    t.numeroFattura = 5;
    t.dataFattura = QDate(2024, 1, 2);
    t.numeroBolla = 9;
    t.dataBolla = QDate(2023, 12, 31);
    t.ragioneSociale = gs("BREVE");
    t.cliente = 12;
    t.sede = 3;
    EXPECT_EQ(testataGruppi(varianteExport(GruppoExport::Zezad), t),
              QByteArray("0100002000005240102000009231231") + "BREVE" + blank(10) + nul(41) + "00012 E" + nul(34) +
                  "\r\n");
    EXPECT_EQ(testataGruppi(varianteExport(GruppoExport::Zadiv), t),
              QByteArray("0100002000005240102000009231231") + "BREVE" + blank(10) + blank(40) + "000123 E" +
                  blank(34) + "\r\n");
    t.cliente = 100000;
    QString s;
    EXPECT_FALSE(recordTestata(varianteExport(GruppoExport::Zezad), t, s).ok());
    EXPECT_TRUE(s.isEmpty());
}

TEST(TracciatoExport, CustomerAndSiteCodes)
{
    const std::tuple<qint64, qint64, const char *> casi[] = {
        {123, 2, "001232"}, {123, 0, "001230"}, {4567, 12, "456712"}, {45, 105, "045105"},
        {7, 0, "000070"},   {12345, 6, "123456"}, {123456, 3, "123456"}};
    for (const auto &[cliente, sede, atteso] : casi)
        EXPECT_EQ(codiceClienteSede(cliente, sede), gs(atteso)) << cliente << "/" << sede;
}

TEST(TracciatoExport, ZezadItemCodeScan)
{
    const std::pair<const char *, std::optional<const char *>> casi[] = {
        {"   ABCDEFG", "ABCDEFG"}, {"ABCD", "ABCD   "}, {"ABCDEFGHIJK", "ABCDEFG"},
        {"", "       "},           {"   ", "       "}, {"          ", std::nullopt}};
    for (const auto &[codartcli, atteso] : casi) {
        const auto c = codiceArticoloCliente(gs(codartcli));
        ASSERT_EQ(c.has_value(), atteso.has_value()) << codartcli;
        if (c) {
            EXPECT_EQ(*c, gs(*atteso)) << codartcli;
        }
    }
}

// Whole files from a database.
class EsportazioneGruppi : public testing::Test, protected ArchivioGruppi {
protected:
    void SetUp() override
    {
        apri("gruppi.db");
        QDir(percorsi::cartellaDati() + gs("/vesk")).removeRecursively();
    }

    Result<EsitoExport> esporta(GruppoExport g, int societa = 1, const char *dal = "2024-03-01",
                                const char *al = "2024-03-31")
    {
        RichiestaExport r;
        r.societa = societa;
        r.ragioneSociale = Societa;
        r.dal = QDate::fromString(gs(dal), Qt::ISODate);
        r.al = QDate::fromString(gs(al), Qt::ISODate);
        return esportaGruppo(db, varianteExport(g), r);
    }

    QByteArray file(GruppoExport g, int societa = 1) { return leggiFile(fileExport(varianteExport(g), societa)); }
};

TEST_F(EsportazioneGruppi, ZozuvuVuzaFileWithNotesSitesCreditNotesAndReferenceLines)
{
    cliente(10, "C", "", "", "GRP10XYZ");
    cliente(11, "S");
    cliente(12, "C");
    sede(10, 1, "SEDE01");
    sede(10, 2);
    articolo("A1", gs("GA1"));
    articolo("A2");
    // Invoice 1: a reference line opening note 100 (site 1), a line, then
    // note 101 (site 2, which has no code) and a line of an item gone.
    fattura(1, 2024, 1, 10, "2024-03-05");
    bolla(1, 2024, 100, 10, 1);
    bolla(1, 2024, 101, 10, 2);
    riga(1, 2024, 1, 1, " ", {}, 0, 100, "2024-03-01");
    riga(1, 2024, 1, 2, "A1", 12, 1.5, 100, "2024-03-01");
    riga(1, 2024, 1, 3, "XX", 1, 2, 101);
    riga(1, 2024, 1, 4, "A2", 2, 1, 101);
    // Not a group customer, another company, outside the range.
    fattura(1, 2024, 2, 11, "2024-03-06");
    riga(1, 2024, 2, 1, "A1", 1, 1);
    fattura(2, 2024, 3, 10, "2024-03-06");
    riga(2, 2024, 3, 1, "A1", 1, 1, 5);
    fattura(1, 2024, 4, 10, "2024-04-01");
    riga(1, 2024, 4, 1, "A1", 1, 1, 5);
    // A credit note with a note missing from the archive: the customer's
    // own code, no site.
    fattura(1, 2024, 5, 12, "2024-03-10", "NCREDCLI");
    riga(1, 2024, 5, 1, "A1", -2, 1.5, 300, "2024-03-09");
    riga(1, 2024, 5, 2, "A1", 1, 1);

    auto esito = esporta(GruppoExport::Casa);
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    EXPECT_EQ(esito->fatture, 3);
    EXPECT_EQ(esito->testate, 3);
    EXPECT_TRUE(stessiByte(file(GruppoExport::Casa), attesoCaso("zozuvu_vuza")));
}

TEST_F(EsportazioneGruppi, EmptyRangeWritesNoFileAndARefusedRunKeepsTheLastOne)
{
    cliente(10, "C");
    cliente(11, "S");
    auto vuota = esporta(GruppoExport::Casa);
    ASSERT_TRUE(vuota.ok()) << vuota.error().toStdString();
    EXPECT_EQ(vuota->fatture, 0);
    EXPECT_EQ(file(GruppoExport::Casa), QByteArray("<mancante>"));

    fattura(1, 2024, 1, 10, "2024-03-05");
    riga(1, 2024, 1, 1, "A1", 1, 1, 0, "", "PRIMA");
    auto prima = esporta(GruppoExport::Casa);
    ASSERT_TRUE(prima.ok()) << prima.error().toStdString();
    const QByteArray buono = file(GruppoExport::Casa);
    EXPECT_EQ(buono.size(), 130);

    // Ranges with nothing to write leave the last export as it was: no
    // invoice at all, or only invoices of customers outside the group.
    fattura(1, 2024, 5, 11, "2024-04-10");
    riga(1, 2024, 5, 1, "A1", 1, 1, 0, "", "ALTRO");
    for (auto [dal, al, fatture] : {std::tuple{"2024-05-01", "2024-05-31", 0}, std::tuple{"2024-04-01", "2024-04-30", 1}}) {
        auto niente = esporta(GruppoExport::Casa, 1, dal, al);
        ASSERT_TRUE(niente.ok()) << niente.error().toStdString();
        EXPECT_EQ(niente->fatture, fatture) << dal;
        EXPECT_EQ(niente->esportate, 0) << dal;
        EXPECT_EQ(file(GruppoExport::Casa), buono) << dal;
    }

    fattura(1, 2024, 2, 10, "2024-03-06");
    riga(1, 2024, 2, 1, "A1", 1, 1, 0, "", "CON\tTAB");
    auto rifiutata = esporta(GruppoExport::Casa);
    ASSERT_FALSE(rifiutata.ok());
    EXPECT_TRUE(rifiutata.error().contains(gs("Fattura n. 2/2024, riga 1"))) << rifiutata.error().toStdString();
    EXPECT_EQ(file(GruppoExport::Casa), buono);
}

TEST_F(EsportazioneGruppi, ZezadFileByCompanyCodeScanAndStop)
{
    cliente(12, "S");
    cliente(13, "C");
    articolo("A1", {}, gs("   ABCDEFG"));
    articolo("A2", {}, gs("          "));
    fattura(1, 2024, 1, 12, "2024-03-05");
    riga(1, 2024, 1, 1, " ", {}, 0, 50, "2024-03-01");
    riga(1, 2024, 1, 2, "A1", 1, 12.5, 50);
    fattura(1, 2024, 2, 13, "2024-03-05");
    riga(1, 2024, 2, 1, "A1", 1, 1);

    auto esito = esporta(GruppoExport::Zezad);
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    const QByteArray atteso = attesoCaso("zezad");
    EXPECT_TRUE(stessiByte(file(GruppoExport::Zezad, 1), atteso));
    EXPECT_EQ(file(GruppoExport::Zezad, 2), QByteArray("<mancante>"));

    // A line with a quantity and no code at the group stops the run; the
    // last file stays.
    riga(1, 2024, 1, 3, "A2", 1, 1, 50);
    auto ferma = esporta(GruppoExport::Zezad);
    ASSERT_FALSE(ferma.ok());
    EXPECT_EQ(ferma.error(), msgCodiceArticoloCliente(gs("A2")));
    EXPECT_TRUE(ferma.error().endsWith(gs("A2              e rilanciare l'elaborazione")));
    EXPECT_TRUE(stessiByte(file(GruppoExport::Zezad, 1), atteso));

    // Company 2 writes its own file, company 1's stays.
    cliente(14, "S");
    fattura(2, 2024, 1, 14, "2024-03-05");
    riga(2, 2024, 1, 1, "A1", 1, 1);
    auto seconda = esporta(GruppoExport::Zezad, 2);
    ASSERT_TRUE(seconda.ok()) << seconda.error().toStdString();
    EXPECT_EQ(file(GruppoExport::Zezad, 2).size(), 130);
    EXPECT_TRUE(stessiByte(file(GruppoExport::Zezad, 1), atteso));
}

TEST_F(EsportazioneGruppi, DoDedidureEndsAnInvoiceAtAMissingNote)
{
    cliente(20, "C", "S", "", "G20");
    cliente(21, "C", "s");
    sede(20, 4, "S4");
    fattura(1, 2024, 1, 20, "2024-03-05", "FATTDIFF", 9);
    bolla(1, 2024, 200, 20, 4);
    riga(1, 2024, 1, 1, "ABCD", 1, 1, 200);
    riga(1, 2024, 1, 2, "ABCD", 1, 1, 201);   // note missing: the invoice ends here
    riga(1, 2024, 1, 3, "ABCD", 1, 1, 200);
    fattura(1, 2024, 2, 21, "2024-03-05");
    riga(1, 2024, 2, 1, "ABCD", 1, 1);
    fattura(1, 2024, 3, 20, "2024-03-06");
    bolla(1, 2024, 202, 20, 0);
    riga(1, 2024, 3, 1, "123456789012345", 1, 1, 202);

    auto esito = esporta(GruppoExport::Dedidure);
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    EXPECT_EQ(esito->troncate, QStringList{gs("1/2024")});
    EXPECT_TRUE(stessiByte(file(GruppoExport::Dedidure), attesoCaso("do_dedidure")));
}

TEST_F(EsportazioneGruppi, ZadivCustomerAndSiteCodesPerNote)
{
    cliente(123, "C", "", "S");
    cliente(124, "", "", "s");
    sede(123, 2, "", "PUNTO VENDITA DUE");
    fattura(1, 2024, 1, 123, "2024-03-05", "NCREDCLI");
    bolla(1, 2024, 10, 123, 2);
    riga(1, 2024, 1, 1, "ABC", 1, 1, 10);
    riga(1, 2024, 1, 2, "ABC", 1, 1, 11);   // note missing: site 0
    fattura(1, 2024, 2, 124, "2024-03-05");
    riga(1, 2024, 2, 1, "ABC", 1, 1, 10);

    auto esito = esporta(GruppoExport::Zadiv);
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    EXPECT_EQ(esito->descrizioneSede, gs("PUNTO VENDITA DUE"));
    EXPECT_TRUE(stessiByte(file(GruppoExport::Zadiv), attesoCaso("zadiv")));
}

TEST_F(EsportazioneGruppi, CheckReplacesOnlyTheCompanysRows)
{
    cliente(10, "C");
    cliente(11, "S", "S");
    fattura(1, 2024, 7, 10, "2024-03-05");
    fattura(1, 2023, 9, 10, "2024-03-06");
    fattura(1, 2024, 8, 11, "2024-03-06");
    fattura(1, 2024, 1, 10, "2024-05-06");
    inserisci("ctrbolle", {{gs("codutente"), 2}, {gs("anno"), 2024}, {gs("numero"), 99}, {gs("stato"), gs("ERRATA")}});
    inserisci("ctrbolle", {{gs("codutente"), 1}, {gs("anno"), 2024}, {gs("numero"), 98}, {gs("stato"), gs("ERRATA")}});

    auto n = controllaExport(db, varianteExport(GruppoExport::Casa), 1, QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_TRUE(n.ok()) << n.error().toStdString();
    EXPECT_EQ(*n, 2);
    auto righe = db.query(gs("SELECT codutente, anno, numero, cliente, dsccliente, codsede, dscsede, codlis, agente, "
                             "stato FROM ctrbolle ORDER BY codutente, anno, numero"));
    ASSERT_TRUE(righe.ok());
    ASSERT_EQ(righe->size(), 3);
    EXPECT_EQ(righe->at(0).integer(gs("numero")), 9);
    EXPECT_EQ(righe->at(1).integer(gs("numero")), 7);
    EXPECT_EQ(righe->at(1).text(gs("stato")), gs("O.K."));
    EXPECT_EQ(righe->at(1).text(gs("dsccliente")), gs("CLIENTE 10"));
    EXPECT_EQ(righe->at(1).integer(gs("agente")), 3);
    EXPECT_EQ(righe->at(2).integer(gs("codutente")), 2);

    auto dd = controllaExport(db, varianteExport(GruppoExport::Dedidure), 1, QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_TRUE(dd.ok());
    EXPECT_EQ(*dd, 1);
    EXPECT_FALSE(controllaExport(db, varianteExport(GruppoExport::Casa), 1, QDate(), QDate(2024, 3, 31)).ok());
}
