// The totals of a purchase document, both ways the supplier-invoice
// windows work them out (an order made into an invoice: received
// quantities, transport after the discounts with its own tax, each slot's
// tax to four decimals; an invoice confirmed: every line, transport
// discounted with its slot, each slot's tax to the cent, a rounding
// amount): the discounts in cascade, gifts and goods discounts, codes of
// 50 or more, the transport code's slot, an eighth code and a line
// without a code refused, and the seven slots stored so that they add up
// to the stored totals.

#include "documenti_prova.h"
#include "documents/totali_acquisto.h"
#include "purchases/orders/orders.h"
#include "purchases/orders/ordini_fornitori.h"

#include <memory>

using namespace vesk;
using namespace vesk::documents;

namespace prova_totali_acquisto {

QString q(const char *s) { return QString::fromUtf8(s); }
Decimal importo(const char *testo) { return *Decimal::parse(q(testo)); }

// One line as the totals read it; `iva` null when `senzaCodice`.
struct Linea {
    const char *totrig;
    const char *iva;
    const char *bflag2 = "";
    const char *quanci = "1";
    const char *quantita = "1";
};

QList<data::Row> righe(const QList<Linea> &linee)
{
    const auto nomi = std::make_shared<const QStringList>(
        QStringList{q("bns"), q("totrig"), q("iva"), q("bflag2"), q("quanci"), q("quantita")});
    QList<data::Row> out;
    int bns = 0;
    for (const Linea &l : linee)
        out.append(data::Row(nomi, {++bns, importo(l.totrig).toDouble(),
                                    l.iva ? QVariant(q(l.iva)) : QVariant(), q(l.bflag2),
                                    importo(l.quanci).toDouble(), importo(l.quantita).toDouble()}));
    return out;
}

TerminiAcquisto termini(const char *sc1, const char *sc2, const char *spese, const char *ivaTrasporto,
                        const char *arrotondamento = "0")
{
    return {importo(sc1), importo(sc2), importo(spese), q(ivaTrasporto), importo(arrotondamento)};
}

// The slots taken, as "code|taxable|tax" in slot order.
QString slot(const TotaliAcquisto &t)
{
    QStringList out;
    for (int i = 1; i <= RiepilogoIva::slot; ++i)
        if (!(t.riepilogo.codici_iva[i] == q("  ")))
            out << data::rtrim(t.riepilogo.codici_iva[i].value()) + q("|") + t.riepilogo.imponibile_iva[i].toString()
                       + q("|") + t.riepilogo.imposta_iva[i].toString();
    return out.join(q(" / "));
}

// The figures the frame shows, as one text.
QString cifre(const TotaliAcquisto &t)
{
    return q("merce %1 sconto %2 quantita %3 imp %4 iva %5 totale %6")
        .arg(t.merce.toString(2), t.sconto.toString(2), t.quantita.toString(2), t.totimp.toString(2),
             t.totiva.toString(2), t.totale.toString(2));
}

const VarianteAcquisto DaOrdine = VarianteAcquisto::daOrdine();
const VarianteAcquisto Fattura = VarianteAcquisto::fattura();

// The worked example: two sale lines and a gift line.
const QList<Linea> Esempio = {{"1000", "22"}, {"200", "10"}, {"50", "22", "OM"}};

TEST(TotaliAcquisto, BothWaysOnTheirWorkedCases)
{
    struct Caso {
        const char *nome;
        const VarianteAcquisto &variante;
        QList<Linea> linee;
        TerminiAcquisto termini;
        const char *slot;
        const char *cifre;
    };
    const Caso casi[] = {
        {"ordine: trasporto dopo gli sconti, con la sua imposta", DaOrdine, Esempio,
         termini("10", "5", "30", "20"), "22|855.0000|188.1000 / 10|171.0000|17.1000 / 20|30.0000|6.0000",
         "merce 1200.00 sconto 224.00 quantita 3.00 imp 1056.00 iva 211.20 totale 1267.20"},
        {"fattura: trasporto scontato con il suo slot", Fattura, Esempio, termini("10", "5", "30", "22"),
         "22|880.6500|193.7400 / 10|171.0000|17.1000",
         "merce 1200.00 sconto 228.35 quantita 3.00 imp 1051.65 iva 210.84 totale 1262.49"},
        {"ordine: il trasporto raggiunge uno slot della merce, non scontato", DaOrdine,
         {{"100", "20"}, {"100", "10"}}, termini("10", "0", "50", "20"), "20|140.0000|28.0000 / 10|90.0000|9.0000",
         "merce 200.00 sconto 20.00 quantita 2.00 imp 230.00 iva 37.00 totale 267.00"},
        {"lo stesso codice torna al suo slot", Fattura, {{"100", "10"}, {"200", "22"}, {"50", "22"}},
         termini("0", "0", "0", "10"), "10|100.0000|10.0000 / 22|250.0000|55.0000",
         "merce 350.00 sconto 0.00 quantita 3.00 imp 350.00 iva 65.00 totale 415.00"},
        {"ordine: imposta dello slot a quattro decimali", DaOrdine, {{"10.03", "22"}}, termini("0", "0", "0", "22"),
         "22|10.0300|2.2066", "merce 10.03 sconto 0.00 quantita 1.00 imp 10.03 iva 2.21 totale 12.24"},
        {"fattura: imposta dello slot al centesimo", Fattura, {{"10.03", "22"}}, termini("0", "0", "0", "22"),
         "22|10.0300|2.2100", "merce 10.03 sconto 0.00 quantita 1.00 imp 10.03 iva 2.21 totale 12.24"},
        {"mezzo centesimo al pari", Fattura, {{"11.25", "10"}}, termini("0", "0", "0", "10"), "10|11.2500|1.1200",
         "merce 11.25 sconto 0.00 quantita 1.00 imp 11.25 iva 1.12 totale 12.37"},
        {"un codice da 50 in su non ha imposta", Fattura, {{"100", "51"}, {"100", "22"}},
         termini("0", "0", "0", "22"), "51|100.0000|0.0000 / 22|100.0000|22.0000",
         "merce 200.00 sconto 0.00 quantita 2.00 imp 200.00 iva 22.00 totale 222.00"},
        {"un omaggio solo nel suo codice: imponibile 0, nello sconto", Fattura, {{"100", "22"}, {"40", "10", "OM"}},
         termini("0", "0", "0", "22"), "22|100.0000|22.0000 / 10|0.0000|0.0000",
         "merce 100.00 sconto 40.00 quantita 2.00 imp 100.00 iva 22.00 totale 122.00"},
        {"uno sconto merce prende solo lo slot", DaOrdine, {{"100", "22"}, {"30", "04", "SM", "2"}},
         termini("0", "0", "0", "22"), "22|100.0000|22.0000 / 04|0.0000|0.0000",
         "merce 100.00 sconto 0.00 quantita 3.00 imp 100.00 iva 22.00 totale 122.00"},
        {"ordine: una riga non ricevuta non conta", DaOrdine, {{"100", "22", "", "4"}, {"500", "10", "", "0", "3"}},
         termini("0", "0", "0", "22"), "22|100.0000|22.0000",
         "merce 100.00 sconto 0.00 quantita 4.00 imp 100.00 iva 22.00 totale 122.00"},
        {"fattura: ogni riga conta", Fattura, {{"100", "22", "", "4"}, {"500", "10", "", "0", "3"}},
         termini("0", "0", "0", "22"), "22|100.0000|22.0000 / 10|500.0000|50.0000",
         "merce 600.00 sconto 0.00 quantita 4.00 imp 600.00 iva 72.00 totale 672.00"},
        {"sconto del cento per cento", DaOrdine, {{"100", "22"}, {"80", "10"}}, termini("100", "0", "0", "22"),
         "22|0.0000|0.0000 / 10|0.0000|0.0000",
         "merce 180.00 sconto 180.00 quantita 2.00 imp 0.00 iva 0.00 totale 0.00"},
        {"fattura: l'arrotondamento tocca solo il totale", Fattura, {{"100", "22"}},
         termini("0", "0", "0", "22", "-0.49"), "22|100.0000|22.0000",
         "merce 100.00 sconto 0.00 quantita 1.00 imp 100.00 iva 22.00 totale 121.51"},
        {"ordine: nessun arrotondamento", DaOrdine, {{"100", "22"}}, termini("0", "0", "0", "22", "-0.49"),
         "22|100.0000|22.0000", "merce 100.00 sconto 0.00 quantita 1.00 imp 100.00 iva 22.00 totale 122.00"},
        {"trasporto 0: il suo codice ha comunque uno slot", DaOrdine, {{"100", "22"}}, termini("0", "0", "0", "20"),
         "22|100.0000|22.0000 / 20|0.0000|0.0000",
         "merce 100.00 sconto 0.00 quantita 1.00 imp 100.00 iva 22.00 totale 122.00"},
        {"una riga a 0 senza codice non conta", Fattura, {{"100", "22"}, {"0", nullptr}},
         termini("0", "0", "0", "22"), "22|100.0000|22.0000",
         "merce 100.00 sconto 0.00 quantita 2.00 imp 100.00 iva 22.00 totale 122.00"},
        {"nessuna riga: tutto 0", Fattura, {}, termini("10", "0", "30", "22", "1"), "",
         "merce 0.00 sconto 0.00 quantita 0.00 imp 0.00 iva 0.00 totale 0.00"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto t = calcolaTotaliAcquisto(righe(caso.linee), caso.variante, caso.termini);
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        EXPECT_EQ(slot(*t), q(caso.slot));
        EXPECT_EQ(cifre(*t), q(caso.cifre));
    }
}

// A slot without a taxable amount shows an empty row, whatever an earlier
// run showed; a slot with one shows its code and amounts.
TEST(TotaliAcquisto, ARowWithoutTaxableAmountShowsEmpty)
{
    auto t = calcolaTotaliAcquisto(righe({{"100", "22"}, {"40", "10", "OM"}, {"5", "04", "SM"}}), Fattura,
                                   termini("0", "0", "0", "20"));
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    ASSERT_TRUE(t->rigaTabella(1).has_value());
    EXPECT_EQ(t->rigaTabella(1)->codice, q("22"));
    EXPECT_EQ(t->rigaTabella(1)->imposta, importo("22"));
    for (int n : {2, 3, 4, 5, 6, 7})
        EXPECT_FALSE(t->rigaTabella(n).has_value()) << n;
}

TEST(TotaliAcquisto, NoAmountIsLeftOutOfTheSummary)
{
    const QList<Linea> sette = {{"10", "22"}, {"10", "10"}, {"10", "04"}, {"10", "05"},
                                {"10", "51"}, {"10", "52"}, {"10", "53"}};
    struct Caso {
        const char *nome;
        const VarianteAcquisto &variante;
        QList<Linea> linee;
        TerminiAcquisto termini;
        QString messaggio;      // empty: accepted
    };
    const Caso casi[] = {
        {"un ottavo codice", Fattura, sette + QList<Linea>{{"10", "54"}}, termini("0", "0", "0", "22"),
         MsgTroppeAliquote},
        {"un ottavo codice anche in uno sconto merce", DaOrdine, sette + QList<Linea>{{"10", "54", "SM"}},
         termini("0", "0", "0", "22"), MsgTroppeAliquote},
        {"il trasporto come ottavo codice, prima degli sconti", Fattura, sette, termini("0", "0", "30", "20"),
         MsgTroppeAliquote},
        {"il trasporto come ottavo codice, dopo gli sconti", DaOrdine, sette, termini("0", "0", "30", "20"),
         MsgTroppeAliquote},
        {"senza spese il codice del trasporto non serve", DaOrdine, sette, termini("0", "0", "0", "20"), {}},
        {"una riga senza codice", Fattura, {{"100", "22"}, {"10", "22"}, {"5", nullptr}},
         termini("0", "0", "0", "22"), MsgAliquotaErrata + q(" alla riga 3")},
        {"una riga con il codice in bianco", DaOrdine, {{"5", "  "}, {"100", "22"}}, termini("0", "0", "0", "22"),
         MsgAliquotaErrata + q(" alla riga 1")},
        {"un omaggio senza codice", Fattura, {{"100", "22"}, {"5", "", "OM"}}, termini("0", "0", "0", "22"),
         MsgAliquotaErrata + q(" alla riga 2")},
        {"ordine: senza codice ma non ricevuta", DaOrdine, {{"100", "22"}, {"5", nullptr, "", "0"}},
         termini("0", "0", "0", "22"), {}},
        {"spese senza codice di trasporto", Fattura, {{"100", "22"}}, termini("0", "0", "30", "  "),
         MsgAliquotaErrata + q(" per le spese di trasporto")},
        {"nessun codice di trasporto e nessuna spesa", Fattura, {{"100", "22"}}, termini("0", "0", "0", ""), {}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto t = calcolaTotaliAcquisto(righe(caso.linee), caso.variante, caso.termini);
        if (caso.messaggio.isEmpty()) {
            EXPECT_TRUE(t.ok()) << t.error().toStdString();
            continue;
        }
        ASSERT_FALSE(t.ok());
        EXPECT_EQ(t.error(), caso.messaggio);
    }
}

TEST(TotaliAcquisto, TheRateIsTheCodesLeadingNumber)
{
    const std::pair<const char *, int> casi[] = {{"22", 22}, {"4 ", 4}, {" 4", 4}, {"4A", 4}, {"E1", 0},
                                                 {"", 0},    {"51", 51}};
    for (const auto &[codice, aliquota] : casi)
        EXPECT_EQ(aliquotaCodice(q(codice)), aliquota) << codice;
}

// The totals stored into a supplier order's header: every one of the
// seven slots, so that the stored summary adds up to the stored totals,
// and no gift slot (the header has none).
class TotaliAcquistoSalvati : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        data::Schema schema = test::schemaDocumenti();
        purchases::orders::registerTables(schema);
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
        ASSERT_TRUE(db.insert(q("testao"), {{q("codutente"), 1}, {q("anno"), 2026}, {q("numero"), 1},
                                            {q("fl2ts"), q("O")}})
                        .ok());
    }
};

TEST_F(TotaliAcquistoSalvati, AllSevenSlotsAreStoredAndAddUpToTheTotals)
{
    const char *codici[] = {"22", "10", "04", "05", "51", "21", "20"};
    int bns = 0;
    for (const char *codice : codici) {
        ++bns;
        auto r = db.insert(q("ordini"), {{q("codutente"), 1}, {q("bannoc"), 2026}, {q("bnumer"), 1}, {q("bns"), bns},
                                         {q("quanci"), 1}, {q("totrig"), 10.03 * bns}, {q("iva"), q(codice)}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }
    const Disposizione d = purchases::orders::disposizioneOrdiniFornitori();
    auto t = totaliAcquisto(db, d, {1, 2026, 1}, DaOrdine, termini("3", "0", "12.5", "20"));
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    auto scritto = db.update(q("testao"), campiTotaliAcquisto(*t),
                             {{q("codutente"), 1}, {q("anno"), 2026}, {q("numero"), 1}});
    ASSERT_TRUE(scritto.ok()) << scritto.error().toStdString();

    auto letta = db.first(q("SELECT * FROM testao WHERE numero = 1"));
    ASSERT_TRUE(letta.ok() && letta->has_value());
    const data::Row &h = **letta;
    Decimal imponibili, imposte;
    QStringList codiciLetti;
    for (int i = 1; i <= 7; ++i) {
        const QString n = QString::number(i).rightJustified(2, QLatin1Char('0'));
        codiciLetti << h.text(q("iva") + n);
        imponibili += h.decimal(q("imp") + n);
        imposte += h.decimal(q("ims") + n);
    }
    EXPECT_EQ(codiciLetti, (QStringList{q("22"), q("10"), q("04"), q("05"), q("51"), q("21"), q("20")}));
    // Slot 7 holds the 7th line discounted and the transport undiscounted.
    EXPECT_EQ(h.decimal(q("imp07")), importo("80.6037"));
    EXPECT_EQ(h.decimal(q("totimp")), imponibili.rounded(2));
    EXPECT_EQ(h.decimal(q("totiva")), imposte.rounded(2));
    EXPECT_EQ(h.decimal(q("totale")), h.decimal(q("totimp")) + h.decimal(q("totiva")));
    EXPECT_EQ(h.decimal(q("spese")), importo("12.5"));
    EXPECT_EQ(h.decimal(q("sconto1")), importo("3"));
}

} // namespace prova_totali_acquisto
