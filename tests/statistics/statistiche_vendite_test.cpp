// The per-item sales statistics: the runs of sta01 and sta10 on a small
// company (customer, group and price-list filters, bounds, credit notes,
// note lines, empty values, other companies, delivery notes "B", "F",
// "C" and of an unknown type, the closing pass and its halves), each
// operator's rows kept apart and a failed run rolled back; the windows
// driven as a user drives them (bad dates, no documents, the result
// window's totals, caption, searches and item card), the print read from
// the recording printer, the two workbooks read back from their sheets,
// and the last-sale dates.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "cashbook/contesto_scadenze.h"
#include "core/elenco.h"
#include "core/fogli.h"
#include "core/formato.h"
#include "core/percorsi.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "core/xlsx_prova.h"
#include "items/art03.h"
#include "statistics/sta01.h"
#include "statistics/sta02.h"
#include "statistics/sta03.h"
#include "statistics/sta10.h"
#include "statistics/statistiche_articoli.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <map>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace prova_vendite {

QString sq(const char *t) { return QString::fromUtf8(t); }
QDate g(const char *iso) { return QDate::fromString(sq(iso), Qt::ISODate); }

// What a row of `stati01` holds, as the tests compare it.
struct Attesa {
    double qua;
    double valven;
    double valcos = 0;
};

class VenditeArticoli : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        contesto().commesso_attivo = 3;
        contesto().descrizione_societa = sq("ALFA SRL");
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{sq("Ufficio")}, sq("Ufficio"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
        fogli::impostaApertura([this](const QString &p) {
            aperti_ << p;
            return true;
        });
        for (auto [codice, nome] : {std::pair{1, "ROSSI"}, std::pair{2, "D'ARCO"}, std::pair{3, "ROSSI"}})
            inserisci(sq("clienti"), {{sq("codcliente"), codice}, {sq("dsccliente"), sq(nome)}});
        for (auto [codice, nome] : {std::pair{1, "FERRAMENTA"}, std::pair{2, "ELETTRICO"}})
            inserisci(sq("gruppi"), {{sq("codgru"), codice}, {sq("dscgruppo"), sq(nome)}});
        struct Art {
            const char *codice, *descrizione, *tipo, *gruppo;
            double giacenza;
        };
        for (const Art &a : {Art{"A1", "VITE", "1", "FERRAMENTA", 7}, Art{"B2", "BULLONE", "2", "FERRAMENTA", 3},
                             Art{"10", "LAMPADA", "1", "ELETTRICO", 1}})
            inserisci(sq("articoli"), {{sq("codart"), sq(a.codice)}, {sq("desart"), sq(a.descrizione)},
                                       {sq("tipart"), sq(a.tipo)}, {sq("desgru"), sq(a.gruppo)},
                                       {sq("umvrt"), sq("PZ")}, {sq("qgia"), a.giacenza}});
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        eliminaChiuse();
        sostituisciStampanti(nullptr);
        fogli::impostaApertura([](const QString &) { return true; });
        FinestreTabelle::TearDown();
    }

    void testata(const char *tabella, int societa, int numero, const char *data, qint64 cliente, const char *nome,
                 const char *tipo, const char *flag = nullptr)
    {
        data::Values v{{sq("codutente"), societa}, {sq("anno"), 2026},         {sq("numero"), numero},
                       {sq("dataor"), g(data)},    {sq("cliente"), cliente},   {sq("dsccliente"), sq(nome)},
                       {sq("tipodoc"), sq(tipo)}};
        if (flag)
            v.append({sq("flagfa"), sq(flag)});
        inserisci(sq(tabella), v);
    }

    // A line; an invalid QVariant leaves its field empty.
    void riga(const char *tabella, int societa, int numero, int bns, const char *articolo, QVariant quantita,
              QVariant totale, QVariant costo, const char *descrizione = "VITE", const char *gruppo = "FERRAMENTA",
              const char *tipmov = "AR")
    {
        data::Values v{{sq("codute"), societa},          {sq("bannoc"), 2026},       {sq("bnumer"), numero},
                       {sq("bns"), bns},                 {sq("articoli"), sq(articolo)},
                       {sq("descrizione"), sq(descrizione)}, {sq("unitam"), sq("PZ")}, {sq("desfor"), sq("D'AMICO")},
                       {sq("desgru"), sq(gruppo)},       {sq("tipmov"), sq(tipmov)}};
        for (auto [campo, valore] : {std::pair{"quantita", quantita}, std::pair{"totrig", totale},
                                     std::pair{"costof", costo}})
            if (valore.isValid())
                v.append({sq(campo), valore});
        inserisci(sq(tabella), v);
    }

    // Two customers' invoices, a credit note, a note line, an empty
    // quantity, another company's invoice and a later one.
    void fatture()
    {
        testata("fatte", 1, 1, "2026-02-10", 1, "ROSSI", "FATTDIFF");
        riga("fatmo", 1, 1, 1, "A1", 4, 10.005, 1.5);
        riga("fatmo", 1, 1, 2, "10", 1, 20, 12.25, "LAMPADA", "ELETTRICO");
        riga("fatmo", 1, 1, 3, " ", QVariant(), QVariant(), QVariant(), "RIF. DDT", "", "NO");
        testata("fatte", 1, 2, "2026-03-01", 3, "ROSSI", "FATTIMM");
        riga("fatmo", 1, 2, 1, "A1", 2, 5.015, 1.5, "VITE ZINCATA");
        riga("fatmo", 1, 2, 2, "B2", QVariant(), 8, 2);
        testata("fatte", 1, 3, "2026-03-15", 2, "D'ARCO", "NCREDCLI");
        riga("fatmo", 1, 3, 1, "A1", -1, -2.5, 1.5);
        // Another company's invoice of the same number: its line never
        // meets company 1's header, nor its header company 1's lines.
        testata("fatte", 2, 1, "2026-11-30", 1, "ROSSI", "FATTDIFF");
        riga("fatmo", 2, 1, 1, "ZQ", 100, 1000, 1);
        testata("fatte", 1, 4, "2026-05-01", 1, "ROSSI", "FATTDIFF");
        riga("fatmo", 1, 4, 1, "B2", 1, 3, 1);
    }

    std::map<QString, Attesa> righe(int commesso = 3) const
    {
        std::map<QString, Attesa> out;
        auto r = db.query(sq("SELECT codart, qua, valven, valcos FROM stati01 WHERE codcom = ?"), {commesso});
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        if (r)
            for (const data::Row &x : *r)
                out[x.text(sq("codart"))] = {x.value(sq("qua")).toDouble(), x.value(sq("valven")).toDouble(),
                                             x.value(sq("valcos")).toDouble()};
        return out;
    }

    static void confronta(const std::map<QString, Attesa> &trovate, const std::map<QString, Attesa> &attese,
                          const char *caso)
    {
        EXPECT_EQ(trovate.size(), attese.size()) << caso;
        for (const auto &[codice, a] : attese) {
            auto it = trovate.find(codice);
            ASSERT_NE(it, trovate.end()) << caso << " " << codice.toStdString();
            EXPECT_NEAR(it->second.qua, a.qua, 1e-9) << caso << " " << codice.toStdString();
            EXPECT_NEAR(it->second.valven, a.valven, 1e-9) << caso << " " << codice.toStdString();
            EXPECT_NEAR(it->second.valcos, a.valcos, 1e-9) << caso << " " << codice.toStdString();
        }
    }

    statistics::SelezioneVendite selezione() const
    {
        statistics::SelezioneVendite s;
        s.societa = 1;
        s.commesso = 3;
        return s;
    }

    const Registrazione &ultimaStampa() const { return *stampanti_->lavori().last(); }

    StampantiRegistrate *stampanti_ = nullptr;
    QStringList aperti_;
};

TEST_F(VenditeArticoli, CustomerRunSumsTheSelectedInvoiceLinesPerItem)
{
    fatture();
    struct Caso {
        const char *nome;
        std::function<void(statistics::SelezioneVendite &)> scelta;
        std::map<QString, Attesa> attese;
    };
    const Caso casi[] = {
        {"every customer",
         [](auto &) {},
         {{sq("A1"), {5, 12.52}}, {sq("10"), {1, 20}}, {sq(""), {0, 0}}, {sq("B2"), {1, 11}}}},
        // By code: customer 3 has the same name as customer 1.
        {"customer 1", [](auto &s) { s.cliente = 1; },
         {{sq("A1"), {4, 10.005}}, {sq("10"), {1, 20}}, {sq(""), {0, 0}}, {sq("B2"), {1, 3}}}},
        {"group", [](auto &s) { s.gruppo = sq("ELETTRICO"); }, {{sq("10"), {1, 20}}}},
        {"in the price list", [](auto &s) { s.stato = sq("1"); }, {{sq("A1"), {5, 12.52}}, {sq("10"), {1, 20}}}},
        {"out of it", [](auto &s) { s.stato = sq("2"); }, {{sq("B2"), {1, 11}}}},
        {"bounds", [](auto &s) { s.dal = g("2026-03-01"); s.al = g("2026-03-15"); },
         {{sq("A1"), {1, 2.515}}, {sq("B2"), {0, 8}}}},
    };
    for (const Caso &c : casi) {
        statistics::SelezioneVendite s = selezione();
        c.scelta(s);
        auto esito = statistics::statisticaClienti(db, s);
        ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
        EXPECT_TRUE(esito->scritta) << c.nome;
        confronta(righe(), c.attese, c.nome);
    }
    // The descriptive fields come from the first line met.
    auto prima = db.first(sq("SELECT desart, desfor, codutente, cofart, ricarica FROM stati01 WHERE codart = 'A1'"));
    ASSERT_TRUE(prima.ok() && *prima);
    EXPECT_EQ((**prima).text(sq("desart")), sq("VITE ZINCATA"));
    EXPECT_EQ((**prima).text(sq("desfor")), sq("D'AMICO"));
    EXPECT_TRUE((**prima).isNull(sq("cofart")));
    EXPECT_TRUE((**prima).isNull(sq("ricarica")));

    // No document selected: nothing is written, the rows of before stay.
    statistics::SelezioneVendite nessuno = selezione();
    nessuno.dal = g("2027-01-01");
    auto esito = statistics::statisticaClienti(db, nessuno);
    ASSERT_TRUE(esito.ok());
    EXPECT_FALSE(esito->scritta);
    EXPECT_FALSE(esito->fattureTrovate);
    EXPECT_EQ(righe().size(), 2u);
}

TEST_F(VenditeArticoli, ItemRunRoundsEachLineReadsOpenNotesAndClosesEachRow)
{
    fatture();
    testata("bolte", 1, 1, "2026-02-20", 2, "D'ARCO", "DDTVEN", "B");
    riga("bolmo", 1, 1, 1, "C3", 1, 10.004, 2, "DADO");
    riga("bolmo", 1, 1, 2, "C3", 1, 2.333, 2, "DADO");
    riga("bolmo", 1, 1, 3, "A1", 2, 4, 1.5, "VITE DA BOLLA");
    testata("bolte", 1, 2, "2026-02-20", 2, "D'ARCO", "DDTVEN", "F");
    riga("bolmo", 1, 2, 1, "C3", 50, 50, 1);
    testata("bolte", 1, 3, "2026-02-20", 2, "D'ARCO", "DDTVEN", "C");
    riga("bolmo", 1, 3, 1, "C3", 50, 50, 1);
    testata("bolte", 1, 4, "2026-02-20", 2, "D'ARCO", "SCONOSCIUTO", "B");
    riga("bolmo", 1, 4, 1, "C3", 50, 50, 1);
    using F = statistics::FontiVendite;
    struct Caso {
        const char *nome;
        F fonti;
        std::map<QString, Attesa> attese;
    };
    // Halves to even: 10.005 -> 10.00, 5.015 -> 5.02, 10.004 -> 10.00,
    // 2.333 -> 2.33; the cost 4 x 1.5 = 6, 2 x 1.5 = 3.
    const Caso casi[] = {
        {"invoices", F::Fatture,
         {{sq("A1"), {5, 12.52, 7.5}}, {sq("10"), {1, 20, 12.25}}, {sq(""), {0, 0, 0}}, {sq("B2"), {1, 11, 1}}}},
        {"notes", F::Bolle, {{sq("C3"), {2, 12.33, 4}}, {sq("A1"), {2, 4, 3}}}},
        {"both", F::Tutto,
         {{sq("A1"), {7, 16.52, 10.5}}, {sq("10"), {1, 20, 12.25}}, {sq(""), {0, 0, 0}}, {sq("B2"), {1, 11, 1}},
          {sq("C3"), {2, 12.33, 4}}}},
    };
    for (const Caso &c : casi) {
        auto esito = statistics::statisticaArticoli(db, selezione(), c.fonti);
        ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
        confronta(righe(), c.attese, c.nome);
    }
    // The closing pass of the last run ("both"); the invoice line names A1.
    auto r = db.query(sq("SELECT codart, desart, ricarica, przven, cofart FROM stati01 ORDER BY codart"));
    ASSERT_TRUE(r.ok());
    std::map<QString, data::Row> per;
    for (const data::Row &x : *r)
        per[x.text(sq("codart"))] = x;
    EXPECT_EQ(per[sq("A1")].text(sq("desart")), sq("VITE"));
    EXPECT_NEAR(per[sq("A1")].value(sq("ricarica")).toDouble(), 36.44, 1e-9);     // (16.52 - 10.5) / 16.52
    EXPECT_NEAR(per[sq("A1")].value(sq("przven")).toDouble(), 2.36, 1e-9);        // 16.52 / 7
    EXPECT_NEAR(per[sq("A1")].value(sq("cofart")).toDouble(), 1.5, 1e-9);
    EXPECT_NEAR(per[sq("C3")].value(sq("przven")).toDouble(), 6.165, 1e-9);       // 12.33 / 2, 3 decimals
    // Quantity and value 0: no margin, no averages.
    for (const char *campo : {"ricarica", "przven", "cofart"})
        EXPECT_TRUE(per[sq("")].isNull(sq(campo))) << campo;

    // Both passes empty: nothing is written; one pass empty is told apart.
    statistics::SelezioneVendite dopo = selezione();
    dopo.dal = g("2026-04-01");
    auto soloFatture = statistics::statisticaArticoli(db, dopo, F::Tutto);
    ASSERT_TRUE(soloFatture.ok());
    EXPECT_TRUE(soloFatture->fattureTrovate);
    EXPECT_FALSE(soloFatture->bolleTrovate);
    EXPECT_TRUE(soloFatture->scritta);
    dopo.dal = g("2027-01-01");
    auto nulla = statistics::statisticaArticoli(db, dopo, F::Tutto);
    ASSERT_TRUE(nulla.ok());
    EXPECT_FALSE(nulla->scritta);
    EXPECT_EQ(righe().size(), 1u);
}

TEST_F(VenditeArticoli, EachOperatorKeepsHisRowsAndAFailedRunKeepsThem)
{
    fatture();
    statistics::SelezioneVendite altro = selezione();
    altro.commesso = 9;
    altro.cliente = 2;
    ASSERT_TRUE(statistics::statisticaClienti(db, altro).ok());
    ASSERT_TRUE(statistics::statisticaClienti(db, selezione()).ok());
    EXPECT_EQ(righe(9).size(), 1u);
    EXPECT_EQ(righe(3).size(), 4u);

    // A write refused half-way: the run says so and the rows of before stay.
    ASSERT_TRUE(db.exec(sq("CREATE TRIGGER rifiuta BEFORE INSERT ON stati01 WHEN NEW.codart = '10' "
                           "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END"))
                    .ok());
    statistics::SelezioneVendite solo = selezione();
    solo.cliente = 1;
    auto esito = statistics::statisticaClienti(db, solo);
    EXPECT_FALSE(esito.ok());
    confronta(righe(3), {{sq("A1"), {5, 12.52}}, {sq("10"), {1, 20}}, {sq(""), {0, 0}}, {sq("B2"), {1, 11}}},
              "after the failure");
    EXPECT_EQ(righe(9).size(), 1u);
}

TEST_F(VenditeArticoli, Sta01RefusesBadDatesAndEmptySelectionsThenHandsOverToSta02)
{
    fatture();
    // A day handed over by an agenda: only a run that ends puts it back.
    QString &ritorno = contesto<cashbook::ContestoScadenze>().ritorno_agenda;
    ritorno = sq("1");
    sta01 *w = apri<sta01>(sta01::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->data1w->text(), sq("01/01/2001"));
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_FALSE(w->Label6->isVisible());
    struct Caso {
        QLineEdit *casella;
        const char *testo;
        QString messaggio;
    };
    const Caso casi[] = {
        {w->data1w, "31/02/2026", MsgDataErrata},
        {w->data2w, "domani", MsgDataErrata},
        {w->data2w, "01/01/2000", statistics::MsgDateInvertite},
        {w->data2w, "01/01/2002", statistics::MsgNessunMovimentoVendite},
    };
    for (const Caso &c : casi) {
        w->data1w->setText(sq("01/01/2001"));
        scrivi(c.casella, sq(c.testo));
        test::attendi(c.messaggio);
        clic(w->Command2);
        EXPECT_TRUE(test::mancanti().isEmpty()) << c.testo;
        EXPECT_TRUE(eAperta(sta01::nome)) << c.testo;
        EXPECT_FALSE(eAperta(sta02::nome)) << c.testo;
    }
    EXPECT_TRUE(righe().empty());
    EXPECT_EQ(ritorno, sq("1"));

    // A customer whose name holds an apostrophe, by its code; the group.
    scegli(w->DBCombo1, sq("D'ARCO"));
    scegli(w->DBCombo2, sq("FERRAMENTA"));
    scrivi(w->data1w, sq("01/03/2026"));
    w->data2w->clear();
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sta01::nome));
    EXPECT_EQ(ritorno, sq("0"));
    auto *r = aperta<sta02>(sta02::nome);
    ASSERT_TRUE(r);
    confronta(righe(), {{sq("A1"), {-1, -2.5}}}, "sta01");
    EXPECT_EQ(r->Label1->text(), sq("Vendite dal 01/03/2026 Al ") + dataBreve(QDate::currentDate()));
    EXPECT_EQ(r->gruw->text(), sq("FERRAMENTA"));
    EXPECT_EQ(r->totcow->text(), sq("-1"));
    EXPECT_EQ(r->Txttot->text(), sq("-2,50"));
    EXPECT_EQ(r->totscw->text(), sq("0,00"));
    EXPECT_TRUE(r->ricmed->text().isEmpty());
}

TEST_F(VenditeArticoli, Sta02TotalsSearchesAndItemCard)
{
    fatture();
    int n = 0;
    for (auto [codice, descrizione] : {std::pair{"2X", "ZAPPA"}, std::pair{"9", "BADILE"}, std::pair{"XY", "ASCIA"}})
        riga("fatmo", 1, 1, 10 + n++, codice, 1, 1, 0, descrizione);
    auto esito = statistics::statisticaArticoli(db, selezione(), statistics::FontiVendite::Fatture);
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    ASSERT_TRUE(registro().mostra<sta02>(nullptr, statistics::PeriodoVendite{{}, g("2026-12-31"), {}}));
    auto *w = aperta<sta02>(sta02::nome);
    ASSERT_TRUE(w);
    // No first day: an empty date, never a time.
    EXPECT_EQ(w->Label1->text(), sq("Vendite dal  Al 31/12/2026"));
    EXPECT_EQ(w->gruw->text(), sq("T U T T I"));
    EXPECT_EQ(w->deslisw->text(), sq("     TOTALI PER ARTICOLO "));
    // A1 5, "10" 1, the blank code 0, B2 1 (its empty quantity counts 0),
    // and the three new codes 1 each.
    EXPECT_EQ(w->totcow->text(), sq("10"));
    EXPECT_EQ(w->Txttot->text(), sq("46,52"));
    EXPECT_EQ(w->totscw->text(), sq("20,75"));
    EXPECT_EQ(w->ricmed->text(), sq("124,19"));      // (46.52 - 20.75) / 20.75

    auto codici = [w] {
        QStringList out;
        for (const data::Row &r : w->righeMostrate())
            out << r.text(sq("codart"));
        return out;
    };
    EXPECT_EQ(codici().first(), sq("XY"));     // ASCIA
    // LAMPADA, RIF. DDT, VITE, VITE, ZAPPA: descriptions at or after the text.
    scrivi(w->ricw, sq("L'"));
    EXPECT_EQ(codici(), (QStringList{sq("10"), sq(""), sq("A1"), sq("B2"), sq("2X")}));
    EXPECT_TRUE(eGiallo(w->ricw));
    // Codes that begin with digits, by their number; letters after them
    // take no part in the comparison.
    scrivi(w->codw, sq("3abc"));
    EXPECT_EQ(codici(), (QStringList{sq("9"), sq("10")}));
    EXPECT_TRUE(eGiallo(w->codw));
    EXPECT_FALSE(eGiallo(w->ricw));
    scrivi(w->codw, sq("x"));
    EXPECT_EQ(codici(), (QStringList{sq("2X"), sq("9"), sq("10")}));
    // The totals stay those of the whole table.
    EXPECT_EQ(w->totcow->text(), sq("10"));

    // A row opens the card of its item.
    w->griglia()->setFocus();
    w->griglia()->setCurrentIndex(w->modello()->index(2, 0));
    QTest::keyClick(w->griglia(), Qt::Key_Return);
    EXPECT_TRUE(eAperta(art03::nome));
    EXPECT_EQ(contesto().codice_articolo.trimmed(), sq("10"));
}

TEST_F(VenditeArticoli, Sta02PrintsFiftyRowsAPageThenTheTotals)
{
    for (int i = 1; i <= 51; ++i) {
        testata("fatte", 1, i, "2026-02-01", 1, "ROSSI", "FATTDIFF");
        riga("fatmo", 1, i, 1, QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')).toUtf8().constData(), 2, 3.5,
             1, QStringLiteral("ART %1").arg(i, 3, 10, QLatin1Char('0')).toUtf8().constData());
    }
    ASSERT_TRUE(statistics::statisticaArticoli(db, selezione(), statistics::FontiVendite::Fatture).ok());
    ASSERT_TRUE(registro().mostra<sta02>(nullptr, statistics::PeriodoVendite{g("2026-01-01"), g("2026-12-31"),
                                                                             sq("FERRAMENTA")}));
    auto *w = aperta<sta02>(sta02::nome);
    ASSERT_TRUE(w);
    test::attendi(DomandaStampaVendite, Risposta::No);
    clic(w->Command4);
    EXPECT_TRUE(stampanti_->lavori().isEmpty());

    test::attendi(DomandaStampaVendite, Risposta::Si);
    clic(w->Command4);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const Registrazione &r = ultimaStampa();
    EXPECT_TRUE(r.finita);
    EXPECT_EQ(r.pagine, 2);
    const auto testi = [&r](int pagina) {
        QStringList out;
        for (const TestoStampato &t : r.testiPagina(pagina))
            out << t.testo;
        return out;
    };
    for (int p : {1, 2}) {
        EXPECT_TRUE(testi(p).contains(sq("TOTALI PER ARTICOLO "))) << p;
        EXPECT_TRUE(testi(p).contains(sq("Gruppi:") + sq("FERRAMENTA").leftJustified(20))) << p;
        EXPECT_TRUE(testi(p).contains(sq("Fornitori: TUTTI"))) << p;
        EXPECT_TRUE(testi(p).contains(sq("Vendite dal 01/01/2026 Al 31/12/2026"))) << p;
        EXPECT_TRUE(testi(p).contains(sq("Val.Ven."))) << p;
    }
    EXPECT_TRUE(testi(1).contains(sq("ART 050")));
    EXPECT_FALSE(testi(1).contains(sq("ART 051")));
    EXPECT_TRUE(testi(2).contains(sq("ART 051")));
    EXPECT_FALSE(testi(1).contains(sq(" Totali ")));
    EXPECT_TRUE(testi(2).contains(sq(" Totali ")));
    // The row's cells: the quantity plain, the amounts with 4 decimals.
    EXPECT_TRUE(testi(2).contains(sq(" 2 ")));
    EXPECT_TRUE(testi(2).contains(sq("3,5000")));
    EXPECT_TRUE(testi(2).contains(sq("2,0000")));
    EXPECT_TRUE(testi(2).contains(sq("1,7500")));
    EXPECT_TRUE(testi(2).contains(sq("42,86 %")));
    auto fila = r.cerca(sq("ART 051"));
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->carattere.nome, sq("TERMINAL"));
    // The totals from the window's boxes.
    EXPECT_TRUE(testi(2).contains(w->totcow->text()));
    EXPECT_TRUE(testi(2).contains(w->Txttot->text()));
    EXPECT_TRUE(testi(2).contains(w->ricmed->text()));

    // No printer: a message, nothing printed.
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    test::attendi(DomandaStampaVendite, Risposta::Si);
    test::attendi(DomandaStampaInPdf, Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(w->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
    stampanti_ = nullptr;
}

TEST_F(VenditeArticoli, Sta02WritesEveryRowWithTheItemDataIntoTheWorkbook)
{
    fatture();
    testata("fatte", 1, 9, "2026-02-01", 1, "ROSSI", "FATTDIFF");
    riga("fatmo", 1, 9, 1, "ZZ", 1, 4, 3, "SPARITO");
    ASSERT_TRUE(statistics::statisticaArticoli(db, selezione(), statistics::FontiVendite::Fatture).ok());
    ASSERT_TRUE(registro().mostra<sta02>(nullptr, statistics::PeriodoVendite{g("2026-01-01"), g("2026-12-31"), {}}));
    auto *w = aperta<sta02>(sta02::nome);
    ASSERT_TRUE(w);
    scrivi(w->ricw, sq("Z"));
    clic(w->Command1);
    const QString file = percorsi::daWindows(FileArticoliB);
    ASSERT_EQ(aperti_, QStringList{file});
    EXPECT_EQ(prova_xlsx::nomiFogli(file), QStringList{sq("Foglio1")});
    const auto c = prova_xlsx::celle(file);
    EXPECT_EQ(c.value(sq("A1")), sq("Vendite dal 01/01/2026 Al 31/12/2026"));
    EXPECT_EQ(c.value(sq("A2")), sq("codice"));
    EXPECT_EQ(c.value(sq("I2")), sq("Gruppo Merc."));
    // Every row in description order, the search notwithstanding:
    // LAMPADA, RIF. DDT (the blank code), SPARITO, VITE (A1), VITE (B2).
    EXPECT_EQ(c.value(sq("A3")), sq("10"));
    EXPECT_EQ(c.value(sq("B3")), sq("LAMPADA"));
    EXPECT_EQ(c.value(sq("C3")), sq("PZ"));
    EXPECT_EQ(c.value(sq("D3")), sq("1"));
    EXPECT_EQ(c.value(sq("I3")), sq("ELETTRICO").leftJustified(20));
    EXPECT_FALSE(c.contains(sq("A4")));
    EXPECT_EQ(c.value(sq("I4")), QString(20, QLatin1Char(' ')));
    // An item no longer in the archive: no description, unit or stock.
    EXPECT_EQ(c.value(sq("A5")), sq("ZZ"));
    EXPECT_FALSE(c.contains(sq("B5")));
    EXPECT_FALSE(c.contains(sq("C5")));
    EXPECT_FALSE(c.contains(sq("D5")));
    EXPECT_EQ(c.value(sq("E5")), sq("1"));
    EXPECT_EQ(c.value(sq("F5")), sq("3"));
    EXPECT_EQ(c.value(sq("G5")), sq("4"));
    EXPECT_EQ(c.value(sq("H5")), sq("25"));
    EXPECT_EQ(c.value(sq("I5")), QString(20, QLatin1Char(' ')));
    EXPECT_EQ(c.value(sq("A6")), sq("A1"));
    EXPECT_EQ(c.value(sq("D6")), sq("7"));
    EXPECT_EQ(c.value(sq("E6")), sq("5"));
    EXPECT_EQ(c.value(sq("A7")), sq("B2"));
    EXPECT_EQ(c.value(sq("B7")), sq("BULLONE"));
    EXPECT_EQ(c.value(sq("I7")), sq("FERRAMENTA").leftJustified(20));
    EXPECT_FALSE(c.contains(sq("A8")));

    // A folder that cannot be made (a file holds its name): a message,
    // nothing opened.
    aperti_.clear();
    const QString cartella = QFileInfo(file).absolutePath();
    ASSERT_TRUE(QDir(cartella).removeRecursively());
    QFile segnaposto(cartella);
    ASSERT_TRUE(segnaposto.open(QIODevice::WriteOnly));
    segnaposto.close();
    test::attendi(sq("non esiste"));
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(aperti_.isEmpty());
    QFile::remove(cartella);
}

TEST_F(VenditeArticoli, UnsoldItemsBringTheLastSaleDatesUpToDateAndListTheOthers)
{
    fatture();
    // A later date already stored stays; an empty one takes the sales or
    // the registration date.
    ASSERT_TRUE(db.exec(sq("UPDATE articoli SET ultdataven = '2026-12-01 00:00:00' WHERE codart = 'B2'")).ok());
    ASSERT_TRUE(db.exec(sq("UPDATE articoli SET datreg = '2025-06-01'")).ok());
    inserisci(sq("articoli"), {{sq("codart"), sq("N1")}, {sq("desart"), sq("NUOVO")}, {sq("datreg"), g("2026-04-01")}});
    auto fatte = statistics::aggiornaUltimeVendite(db);
    ASSERT_TRUE(fatte.ok()) << fatte.error().toStdString();
    std::map<QString, QString> date;
    auto lette = db.query(sq("SELECT codart, ultdataven FROM articoli"));
    ASSERT_TRUE(lette.ok());
    for (const data::Row &r : *lette)
        date[r.text(sq("codart"))] = r.text(sq("ultdataven")).left(10);
    // A1: its company's invoices only (the other company's 10 February
    // does not count against its own 15 March credit note).
    EXPECT_EQ(date[sq("A1")], sq("2026-03-15"));
    EXPECT_EQ(date[sq("B2")], sq("2026-12-01"));
    EXPECT_EQ(date[sq("10")], sq("2026-02-10"));
    EXPECT_EQ(date[sq("N1")], sq("2026-04-01"));

    struct Caso {
        const char *nome;
        QDate dal, al;
        QStringList elencati;
    };
    const Caso casi[] = {
        {"march", g("2026-03-01"), g("2026-03-31"), {sq("10"), sq("B2"), sq("N1")}},
        {"bounds included", g("2026-02-10"), g("2026-03-15"), {sq("B2"), sq("N1")}},
        {"no last day", g("2026-03-01"), {}, {sq("10")}},
        {"no first day", {}, g("2026-03-31"), {sq("B2"), sq("N1")}},
        {"turned around", g("2026-12-31"), g("2026-01-01"), {sq("10"), sq("A1"), sq("B2"), sq("N1")}},
    };
    for (const Caso &c : casi) {
        auto r = statistics::articoliNonVenduti(db, c.dal, c.al);
        ASSERT_TRUE(r.ok());
        QStringList codici;
        for (const data::Row &x : *r)
            codici << x.text(sq("codart"));
        EXPECT_EQ(codici, c.elencati) << c.nome;
    }

    // Through sta10: the workbook, its title and its date cells; the window
    // closes, the agendas back on today's month.
    contesto<cashbook::ContestoScadenze>().ritorno_agenda = sq("1");
    sta10 *w = apri<sta10>(sta10::nome);
    ASSERT_TRUE(w);
    clic(w->nomov);
    scrivi(w->data1w, sq("01/03/2026"));
    scrivi(w->data2w, sq("31/03/2026"));
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sta10::nome));
    EXPECT_EQ(contesto<cashbook::ContestoScadenze>().ritorno_agenda, sq("0"));
    EXPECT_FALSE(eAperta(sta02::nome));
    const QString file = percorsi::daWindows(FileNonVenduti);
    ASSERT_EQ(aperti_, QStringList{file});
    const auto c = prova_xlsx::celle(file);
    EXPECT_EQ(c.value(sq("A1")), sq("CONTROLLO ARTICOLI NON VENDUTI DAL  01/03/2026 AL  31/03/2026"));
    EXPECT_EQ(c.value(sq("A2")), sq("10"));
    EXPECT_EQ(c.value(sq("B2")), sq("LAMPADA"));
    EXPECT_EQ(c.value(sq("F2")), sq("ELETTRICO"));
    EXPECT_EQ(c.value(sq("G2")), QString::number(QDate(1899, 12, 30).daysTo(g("2025-06-01"))));
    EXPECT_EQ(c.value(sq("H2")), QString::number(QDate(1899, 12, 30).daysTo(g("2026-02-10"))));
    EXPECT_EQ(c.value(sq("J2")), sq("1"));
    EXPECT_EQ(c.value(sq("A4")), sq("N1"));
    EXPECT_FALSE(c.contains(sq("A5")));
    EXPECT_TRUE(righe().empty());
}

TEST_F(VenditeArticoli, Sta10OpensOnTuttoAndRunsBothPasses)
{
    fatture();
    testata("bolte", 1, 1, "2026-02-20", 2, "D'ARCO", "DDTVEN", "B");
    riga("bolmo", 1, 1, 1, "C3", 1, 10, 2, "DADO");
    QString &ritorno = contesto<cashbook::ContestoScadenze>().ritorno_agenda;
    ritorno = sq("1");
    sta10 *w = apri<sta10>(sta10::nome);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->seltut->isChecked());
    EXPECT_TRUE(w->mov->isChecked());
    EXPECT_TRUE(w->windowTitle().startsWith(sq("Statistiche fatturato Articoli   1  ALFA SRL")));
    EXPECT_TRUE(w->windowTitle().endsWith(sq("  2026")));
    // A bad date stays in the window with its focus.
    scrivi(w->data2w, sq("32/01/2026"));
    test::attendi(MsgDataErrata);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(eGiallo(w->data2w) || w->data2w->hasFocus());
    EXPECT_TRUE(eAperta(sta10::nome));
    EXPECT_EQ(ritorno, sq("1"));
    w->data2w->clear();
    scrivi(w->data1w, sq("01/01/2026"));
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sta10::nome));
    EXPECT_EQ(ritorno, sq("0"));
    ASSERT_TRUE(eAperta(sta02::nome));
    const auto r = righe();
    EXPECT_EQ(r.size(), 5u);
    EXPECT_TRUE(r.count(sq("C3")));
}

} // namespace prova_vendite
