#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "documents/riepiloghi.h"
#include "documents/totali.h"
#include "data/database.h"
#include "testbase.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::documents;
using namespace vesk::data;

namespace {

struct Riga {
    const char16_t *codice;
    double importo;
    const char16_t *tipo = u"V";
};

const QString troppe = QStringLiteral("ATTENZIONE !!! Il documento ha più di sette aliquote IVA diverse");

TabellaAliquote tabella()
{
    auto db = Database::open(test::home() + QStringLiteral("/azienda1.db"), OpenMode::Create);
    EXPECT_TRUE(db.ok());
    EXPECT_TRUE(db->script(QStringLiteral(
        "CREATE TABLE aliquote (codali TEXT COLLATE NOCASE, dscaliquo TEXT COLLATE NOCASE, perce REAL);"
        "CREATE UNIQUE INDEX aliquote_codali ON aliquote (codali);")));
    const std::tuple<const char16_t *, const char16_t *, double> righe[] = {
        {u"22", u"IVA ORDINARIA 22 PER CENTO", 22},
        {u"10", u"IVA 10%", 10},
        {u"04", u"IVA 4%", 4},
        {u"51", u"ESENTE ART.10", 0},
        {u"55", u"CODICE 55 AL 4", 4},
        {u"45", u"MEZZO PARI", 4.5},
        {u"46", u"MEZZO DISPARI", 5.5},
        {u"5", u"CINQUE", 5},
    };
    Transaction tx(*db);
    for (const auto &[codice, descrizione, perce] : righe)
        EXPECT_TRUE(db->insert(QStringLiteral("aliquote"), {{QStringLiteral("codali"), QString::fromUtf16(codice)},
                                                            {QStringLiteral("dscaliquo"), QString::fromUtf16(descrizione)},
                                                            {QStringLiteral("perce"), perce}}));
    EXPECT_TRUE(tx.commit().ok());
    contesto().percorso_archivio = QStringLiteral("azienda1.db");
    auto t = TabellaAliquote::carica();
    EXPECT_TRUE(t.ok()) << t.error().toStdString();
    return *t;
}

Status aggiungi(RiepilogoIva &r, const TabellaAliquote &t, const Riga &riga)
{
    contesto<ContestoAdmin>().codice_iva = QString::fromUtf16(riga.codice);
    contesto<ContestoAdmin>().importo_iva = Decimal::fromDouble(riga.importo);
    contesto<ContestoAdmin>().tipo_riga = QString::fromUtf16(riga.tipo);
    return civagen(r, t);
}

// The filled slots as "code|description|taxable|tax".
QStringList slotIva(const RiepilogoIva &r)
{
    QStringList out;
    for (int i = 1; i <= RiepilogoIva::slot; ++i)
        if (!(r.codici_iva[i] == QStringLiteral("  ")))
            out << r.codici_iva[i].value() + QLatin1Char('|') + r.descrizioni_iva[i].value() + QLatin1Char('|')
                       + r.imponibile_iva[i].toString() + QLatin1Char('|') + r.imposta_iva[i].toString();
    return out;
}

QStringList slotOmaggio(const RiepilogoIva &r)
{
    QStringList out;
    for (int i = 1; i <= RiepilogoIva::slot; ++i)
        if (!(r.codici_iva_omaggio[i] == QStringLiteral("  ")))
            out << r.codici_iva_omaggio[i].value() + QLatin1Char('|') + r.descrizioni_omaggio[i].value() + QLatin1Char('|')
                       + r.imponibile_omaggio[i].toString() + QLatin1Char('|') + r.imposta_omaggio[i].toString();
    return out;
}

// Readable in a failure message.
std::string righe(const QStringList &slot) { return slot.join(QStringLiteral(" / ")).toStdString(); }

} // namespace

TEST(Civagen, SumsLinesIntoTheirSlots)
{
    const TabellaAliquote t = tabella();
    struct Caso {
        const char *nome;
        QList<Riga> righe;
        QStringList iva;
        QStringList omaggio;
    };
    const Caso casi[] = {
        {"same code twice", {{u"22", 100}, {u"22", 50.555}},
         {QStringLiteral("22|IVA ORDINARIA 2|150.5550|33.1221")}, {}},
        {"slots in arrival order", {{u"10", 10}, {u"22", 10}, {u"10", 5}},
         {QStringLiteral("10|IVA 10%        |15.0000|1.5000"), QStringLiteral("22|IVA ORDINARIA 2|10.0000|2.2000")}, {}},
        {"gift line", {{u"22", 100, u"O"}, {u"22", 10, u"O"}},
         {}, {QStringLiteral("22| Omaggio       |110.0000|24.2000")}},
        {"sale and gift apart", {{u"04", 100}, {u"04", 20, u"O"}},
         {QStringLiteral("04|IVA 4%         |100.0000|4.0000")}, {QStringLiteral("04| Omaggio       |20.0000|0.8000")}},
        {"goods given as discount", {{u"22", 100, u"S"}, {u"22", 100, u"v"}}, {}, {}},
        {"code 50 or more with no rate", {{u"51", 100}}, {QStringLiteral("51|ESENTE ART.10  |100.0000|0.0000")}, {}},
        {"code 50 or more taxed at its rate", {{u"55", 100}}, {QStringLiteral("55|CODICE 55 AL 4 |100.0000|4.0000")}, {}},
        {"rate rounded half to even", {{u"45", 100}, {u"46", 100}},
         {QStringLiteral("45|MEZZO PARI     |100.0000|4.0000"), QStringLiteral("46|MEZZO DISPARI  |100.0000|6.0000")}, {}},
        {"tax is the sum of rounded line taxes", {{u"10", 0.0125}, {u"10", 0.0125}},
         {QStringLiteral("10|IVA 10%        |0.0250|0.0024")}, {}},
        {"halves to even on the fourth decimal", {{u"10", 0.0135}, {u"22", 1.00005}, {u"22", 1.00015}},
         {QStringLiteral("10|IVA 10%        |0.0135|0.0014"), QStringLiteral("22|IVA ORDINARIA 2|2.0002|0.4400")}, {}},
        {"credit lines", {{u"22", -100}, {u"22", -0.5}}, {QStringLiteral("22|IVA ORDINARIA 2|-100.5000|-22.1100")}, {}},
        {"padded code", {{u"5 ", 10}, {u"5", 10}}, {QStringLiteral("5 |CINQUE         |20.0000|1.0000")}, {}},
        {"code missing from the table", {{u"99", 100}, {u"99", 100, u"O"}}, {}, {}},
    };
    for (const Caso &caso : casi) {
        RiepilogoIva r;
        for (const Riga &riga : caso.righe)
            ASSERT_TRUE(aggiungi(r, t, riga).ok()) << caso.nome;
        EXPECT_EQ(righe(slotIva(r)), righe(caso.iva)) << caso.nome;
        EXPECT_EQ(righe(slotOmaggio(r)), righe(caso.omaggio)) << caso.nome;
    }
}

// A line total keeps a price's fifth decimal; its slot keeps it too, so
// that the code's taxable rounds to the cent as the line does (39.94502
// cut to 39.9450 would round to 39.94).  The tax is each line's, rounded
// once to four decimals on the exact total.
TEST(Civagen, TheSlotsKeepWhatTheLinesKeep)
{
    const TabellaAliquote t = tabella();
    struct Caso {
        const char *nome;
        QList<RigaIva> righe;
        const char *imponibile, *imposta, *arrotondato;
    };
    const auto riga = [](const char *importo, const char *tipo) {
        return RigaIva{QStringLiteral("22"), *Decimal::parse(QString::fromLatin1(importo)), QString::fromLatin1(tipo)};
    };
    const Caso casi[] = {
        {"one sale", {riga("39.94502", "V")}, "39.94502", "8.7879", "39.95"},
        {"sales summed", {riga("1.00003", "V"), riga("1.00003", "V")}, "2.00006", "0.4400", "2.00"},
        {"a later line", {riga("10", "V"), riga("2.00502", "V")}, "12.00502", "2.6411", "12.01"},
        {"gifts", {riga("2.00502", "O")}, "2.00502", "0.4411", "2.01"},
    };
    // Compared as text with five decimals, readable when they differ.
    const auto d = [](const char *testo) { return Decimal::parse(QString::fromLatin1(testo))->toString(5); };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        RiepilogoIva r;
        for (const RigaIva &riga : c.righe)
            ASSERT_TRUE(civagen(r, t, riga).ok());
        const bool omaggio = c.righe.first().tipo == QStringLiteral("O");
        EXPECT_EQ((omaggio ? r.imponibile_omaggio : r.imponibile_iva)[1].toString(5), d(c.imponibile));
        EXPECT_EQ((omaggio ? r.imposta_omaggio : r.imposta_iva)[1].toString(5), d(c.imposta));
        const QList<ImpostaCodice> voci = riepilogoArrotondato(r);
        ASSERT_EQ(voci.size(), 1);
        EXPECT_EQ((omaggio ? voci[0].imponibileOmaggi : voci[0].imponibile).toString(5), d(c.arrotondato));
        // Stored in the header's real columns and read back, the slot is
        // what it was.
        auto nomi = std::make_shared<QStringList>();
        QVariantList valori;
        for (const auto &[campo, valore] : campiRiepilogo(r)) {
            nomi->append(campo);
            valori.append(valore.metaType() == QMetaType::fromType<Decimal>() ? QVariant(valore.value<Decimal>().toDouble()) : valore);
        }
        const RiepilogoIva letto = riepilogoDa(Row(nomi, valori));
        EXPECT_EQ((omaggio ? letto.imponibile_omaggio : letto.imponibile_iva)[1].toString(5), d(c.imponibile));
    }
}

TEST(Civagen, KeepsTheDescriptionOfTheLastCodeFound)
{
    const TabellaAliquote t = tabella();
    RiepilogoIva r;
    ASSERT_TRUE(aggiungi(r, t, {u"22", 100, u"S"}).ok());
    EXPECT_EQ(contesto<ContestoAdmin>().descrizione_iva_omaggio.trimmed(), QStringLiteral("IVA ORDINARIA 22 PER CENTO"));
    ASSERT_TRUE(aggiungi(r, t, {u"99", 100}).ok());
    EXPECT_EQ(contesto<ContestoAdmin>().descrizione_iva_omaggio.trimmed(), QStringLiteral("IVA ORDINARIA 22 PER CENTO"));
}

TEST(Civagen, ReusesASlotFreedInTheMiddle)
{
    const TabellaAliquote t = tabella();
    RiepilogoIva r;
    for (const char16_t *codice : {u"22", u"10", u"04"})
        ASSERT_TRUE(aggiungi(r, t, {codice, 100}).ok());
    r.codici_iva[2] = QStringLiteral("  ");
    ASSERT_TRUE(aggiungi(r, t, {u"51", 100}).ok());
    EXPECT_EQ(r.codici_iva[2].value(), QStringLiteral("51"));
    EXPECT_EQ(r.imponibile_iva[2].toString(), QStringLiteral("100.0000"));
    EXPECT_EQ(r.codici_iva[4].value(), QStringLiteral("  "));
}

// Seven codes among the sales, three among the gifts (the gift slots a
// header keeps): one more is refused with its message.
TEST(Civagen, RefusesAnEighthCodeAndAFourthGiftCode)
{
    const TabellaAliquote t = tabella();
    const char16_t *codici[] = {u"22", u"10", u"04", u"51", u"55", u"45", u"46"};
    const struct {
        const char16_t *tipo;
        int quanti;
        QString messaggio;
    } casi[] = {{u"V", 7, troppe}, {u"O", 3, MsgTroppeAliquoteOmaggi}};
    for (const auto &[tipo, quanti, messaggio] : casi) {
        RiepilogoIva r;
        for (int i = 0; i < quanti; ++i)
            ASSERT_TRUE(aggiungi(r, t, {codici[i], 100, tipo}).ok());
        const RiepilogoIva prima = r;
        EXPECT_EQ(aggiungi(r, t, {u"5", 100, tipo}).error(), messaggio);
        EXPECT_EQ(righe(slotIva(r)), righe(slotIva(prima)));
        EXPECT_EQ(righe(slotOmaggio(r)), righe(slotOmaggio(prima)));
        // A code already in the summary still goes in.
        EXPECT_TRUE(aggiungi(r, t, {u"22", 1, tipo}).ok());
    }
}

TEST(Civagen, ReportsAnArchiveItCannotRead)
{
    contesto().percorso_archivio = QStringLiteral("manca.db");
    EXPECT_FALSE(TabellaAliquote::carica().ok());
}

namespace {

// The invoice family's totals from a summary: the cases its editor and the
// deferred run rely on.
TEST(TotaliFattura, StampDutyExpensesAndGiftsEnterTheTotalsTheirOwnWay)
{
    const TabellaAliquote t = tabella();
    RiepilogoIva r;
    ASSERT_TRUE(civagen(r, t, {QStringLiteral("22"), Decimal::fromDouble(100.125), QStringLiteral("V")}).ok());
    ASSERT_TRUE(civagen(r, t, {QStringLiteral("10"), Decimal::fromDouble(10), QStringLiteral("O")}).ok());
    // A code of 50 or more taken as exempt: taxable, no tax at its rate.
    ASSERT_TRUE(civagen(r, t, {QStringLiteral("55"), Decimal::fromDouble(50), QStringLiteral("V"), true}).ok());
    EXPECT_EQ(r.imposta_iva[2], Decimal());
    struct Caso {
        const char *nome;
        TerminiFattura termini;
        const char *totimp, *totiva, *totale, *imsbol;
    };
    TerminiFattura bollo22;
    bollo22.bolli = Decimal::fromInt(2);
    bollo22.aliquotaBolli = 22;
    TerminiFattura bolloSenzaCodice;
    bolloSenzaCodice.bolli = Decimal::fromInt(2);
    TerminiFattura imspesSenzaSpese;
    imspesSenzaSpese.imspes = Decimal::fromInt(5);
    TerminiFattura spese;
    spese.spese = Decimal::fromInt(10);
    spese.imspes = Decimal::fromDouble(2.2);
    const Caso casi[] = {
        // 100.125 rounds to 100.12; tax 22.0275 + gift tax 1 = 23.0275 -> 23.03.
        {"nulla", {}, "150.1200", "23.0300", "173.1500", "0.0000"},
        {"bollo al 22", bollo22, "150.1200", "23.4700", "175.5900", "0.4400"},
        {"bollo senza codice", bolloSenzaCodice, "150.1200", "23.0300", "175.1500", "0.0000"},
        {"imposta spese senza spese", imspesSenzaSpese, "150.1200", "23.0300", "173.1500", "0.0000"},
        {"spese", spese, "150.1200", "25.2300", "185.3500", "0.0000"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const TotaliFattura f = totaliFattura(r, c.termini);
        EXPECT_EQ(f.totimp.toString(), QString::fromUtf8(c.totimp));
        EXPECT_EQ(f.totiva.toString(), QString::fromUtf8(c.totiva));
        EXPECT_EQ(f.totale.toString(), QString::fromUtf8(c.totale));
        EXPECT_EQ(f.imsbol.toString(), QString::fromUtf8(c.imsbol));
        // The gifts are shown, never in the taxable total or the total.
        EXPECT_EQ(f.omaggi.toString(), QStringLiteral("10.0000"));
    }
}

TEST(TotaliFattura, TheStoredSummaryReadsBackAsItWasWritten)
{
    const TabellaAliquote t = tabella();
    RiepilogoIva r;
    ASSERT_TRUE(civagen(r, t, {QStringLiteral("22"), Decimal::fromDouble(0.5682), QStringLiteral("V")}).ok());
    ASSERT_TRUE(civagen(r, t, {QStringLiteral("04"), Decimal::fromDouble(3), QStringLiteral("O")}).ok());
    auto nomi = std::make_shared<QStringList>();
    QVariantList valori;
    for (const auto &[campo, valore] : campiRiepilogo(r)) {
        nomi->append(campo);
        valori.append(valore);
    }
    const Row riga(nomi, valori);
    // Seven slots of three fields and three gift slots of three.
    EXPECT_EQ(campiRiepilogo(r).size(), 7 * 3 + 3 * 3);
    const RiepilogoIva letto = riepilogoDa(riga);
    for (int i = 1; i <= RiepilogoIva::slot; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(letto.codici_iva[i].value(), r.codici_iva[i].value());
        EXPECT_EQ(letto.imponibile_iva[i], r.imponibile_iva[i]);
        EXPECT_EQ(letto.imposta_iva[i], r.imposta_iva[i]);
    }
    // The tax keeps its four decimals: 0.5682 x 22% = 0.125004 -> 0.1250.
    EXPECT_EQ(letto.imposta_iva[1].toString(), QStringLiteral("0.1250"));
    EXPECT_EQ(letto.codici_iva_omaggio[1].value(), QStringLiteral("04"));
    EXPECT_EQ(letto.imposta_omaggio[1], Decimal::fromDouble(0.12));
    EXPECT_EQ(letto.codici_iva[2].value(), QStringLiteral("  "));
}

// The totals round once per VAT code (its taxable, its gifts' taxable,
// and the tax of both, each to the cent) and sum those, so that every
// summary that shows the codes adds up to the stored totals.
TEST(TotaliFattura, EachVatCodeIsRoundedOnceAndTheTotalsAreItsSums)
{
    const TabellaAliquote t = tabella();
    struct Voce {
        const char *codice, *imponibile, *omaggi, *imposta;
    };
    struct Caso {
        const char *nome;
        QList<RigaIva> righe;
        QList<Voce> voci;
        const char *totimp, *totiva, *omaggi;
    };
    const auto riga = [](const char *codice, const char *importo, const char *tipo) {
        return RigaIva{QString::fromLatin1(codice), *Decimal::parse(QString::fromLatin1(importo)), QString::fromLatin1(tipo)};
    };
    const Caso casi[] = {
        // 10.025 + 5.005 would round to 15.03 as one sum.
        {"imponibili",
         {riga("22", "10.025", "V"), riga("10", "5.005", "V"), riga("22", "1.005", "O")},
         {{"22", "10.02", "1.00", "2.43"}, {"10", "5.00", "0", "0.50"}},
         "15.02", "2.93", "1.00"},
        // Taxes 0.2255 and 0.0455 would round to 0.27 as one sum.
        {"imposte",
         {riga("22", "1.025", "V"), riga("04", "1.1375", "V")},
         {{"22", "1.02", "0", "0.23"}, {"04", "1.14", "0", "0.05"}},
         "2.16", "0.28", "0"},
        // A code only gifts carry comes after the sales codes.
        {"solo omaggi",
         {riga("10", "3", "O"), riga("22", "2", "V")},
         {{"22", "2", "0", "0.44"}, {"10", "0", "3", "0.30"}},
         "2", "0.74", "3"},
    };
    const auto d = [](const char *testo) { return *Decimal::parse(QString::fromLatin1(testo)); };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        RiepilogoIva r;
        for (const RigaIva &riga : c.righe)
            ASSERT_TRUE(civagen(r, t, riga).ok());
        const QList<ImpostaCodice> voci = riepilogoArrotondato(r);
        ASSERT_EQ(voci.size(), c.voci.size());
        for (qsizetype i = 0; i < voci.size(); ++i) {
            EXPECT_EQ(voci[i].codice, QString::fromLatin1(c.voci[i].codice));
            EXPECT_EQ(voci[i].imponibile, d(c.voci[i].imponibile));
            EXPECT_EQ(voci[i].imponibileOmaggi, d(c.voci[i].omaggi));
            EXPECT_EQ(voci[i].imposta, d(c.voci[i].imposta));
        }
        const TotaliFattura f = totaliFattura(r, {});
        EXPECT_EQ(f.totimp, d(c.totimp));
        EXPECT_EQ(f.totiva, d(c.totiva));
        EXPECT_EQ(f.omaggi, d(c.omaggi));
        EXPECT_EQ(f.totale, d(c.totimp) + d(c.totiva));
    }
}

} // namespace
