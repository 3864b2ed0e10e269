// The sales statistics without windows: the week of a date around New
// Year; the monthly turnover (two years in one period, credit notes, note
// lines, months without cost or turnover, the suspicious lines); the
// customer filter for each choice; the workbook's cells read back from the
// sheet; both text layouts byte by byte, with a refusal that keeps the
// earlier file.

#include "vendite_prova.h"

#include "../core/xlsx_prova.h"
#include "core/formato.h"
#include "statistics/fatturato_mensile.h"
#include "statistics/settimane.h"
#include "statistics/vendite_clienti.h"

#include <QFile>

using namespace vesk;
using namespace vesk::statistics;
using vesk::test::v;

namespace {

QDate d(const char *iso) { return QDate::fromString(v(iso), Qt::ISODate); }

TEST(Settimane, WeeksFromSundayAroundNewYear)
{
    struct Caso {
        const char *data;
        int settimana;
    } casi[] = {
        {"2023-01-01", 1},  // a Sunday
        {"2023-01-07", 1},  {"2023-01-08", 2},  {"2023-12-28", 52},
        {"2022-01-01", 1},  // a Saturday: week 1 is one day long
        {"2022-01-02", 2},  {"2022-12-31", 53},
        {"2024-12-28", 52}, {"2024-12-29", 53}, {"2024-12-31", 53},
        // Leap years that begin on a Saturday reach week 54.
        {"2000-01-01", 1},  {"2000-12-30", 53}, {"2000-12-31", 54},
        {"2028-12-31", 54}, {"2029-01-01", 1},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(settimana(d(c.data)), c.settimana) << c.data;
    EXPECT_EQ(settimana(QDate()), 0);
}

class Vendite : public test::VenditeProva {
protected:
    // The lines of the monthly turnover, company 1 unless said.
    void mesi()
    {
        documento(false, 1, 2025, 1, 10, 0, "FATTIMM", "2025-01-15");
        riga(false, 1, 2025, 1, 1, "A1", 2, 10, 30, 15);
        documento(false, 1, 2026, 1, 10, 0, "FATTIMM", "2026-01-20");
        riga(false, 1, 2026, 1, 1, "A1", 1, 5, 8, 8);
        riga(false, 1, 2026, 1, 2, " ", 9, 9, 100, 9, "NO");   // a note line adds nothing
        riga(false, 1, 2026, 1, 3, "A1", 9, 9, 100, 9, "");    // nor a line without a type
        // March: a credit note and a zero-cost line.
        documento(false, 1, 2026, 3, 10, 0, "NCREDCLI", "2026-03-02");
        riga(false, 1, 2026, 3, 1, "A1", -1, 5, -8, 8);
        riga(false, 1, 2026, 3, 2, "C3", 3, 0, 12, 4);
        // April: cost 0 only, an empty quantity counting as 0.
        documento(false, 1, 2026, 4, 10, 0, "FATTIMM", "2026-04-02");
        riga(false, 1, 2026, 4, 1, "D4", {}, {}, 10, 10);
        // May: cost above the price.
        documento(false, 1, 2026, 5, 10, 0, "FATTIMM", "2026-05-02");
        riga(false, 1, 2026, 5, 1, "E5", 1, 9, 8, 8);
        // Another company's lines with the same year and number.
        documento(false, 2, 2026, 1, 10, 0, "FATTIMM", "2026-01-20");
        riga(false, 2, 2026, 1, 1, "Z9", 1, 1000, 1000, 1000);
    }

    // Customers, sites, agents and items of the exports.
    void anagrafiche()
    {
        inserisci("agenti", {{v("codage"), 1}, {v("dscagente"), v("ROSSI MARIO")}});
        inserisci("agenti", {{v("codage"), 2}, {v("dscagente"), v("AGENTE CON UN NOME DI QUARANTA CARATTERI")}});
        inserisci("clienti", {{v("codcliente"), 10}, {v("dsccliente"), v("ALFA SRL")}, {v("agente"), 1},
                              {v("stato"), v("A")}, {v("capo"), v("TARVO")}, {v("zona"), v("D'ORO")},
                              {v("citta"), v("ROMA")}, {v("cap"), v("00100")}});
        inserisci("clienti", {{v("codcliente"), 20}, {v("dsccliente"), v("BETA SPA")}, {v("agente"), 9},
                              {v("stato"), v("S")}, {v("insegna"), v("COOP")}});
        inserisci("sedi", {{v("codcliente"), 20}, {v("codsed"), 3}, {v("dsccliente"), v("BETA SPA")},
                           {v("agente"), 2}, {v("citta"), v("MILANO")}});
        inserisci("sedi", {{v("codcliente"), 20}, {v("codsed"), 7}, {v("dsccliente"), v("BETA SPA")},
                           {v("agente"), 1}});
        inserisci("articoli", {{v("codart"), v("A1")}, {v("desart"), v("VITE")}, {v("umart"), v("PZ")},
                               {v("desgru"), v("FERRAMENTA")}});
    }

    // Documents of the exports: customer 10 has no site, customer 20 has
    // sites 3 and 7 and a document for none of them.
    void documentiVendite()
    {
        // Dated in 2024, delivered in 2025: week 52.
        documento(false, 1, 2024, 90, 10, 0, "FATTIMM", "2024-12-28", "2025-01-03");
        riga(false, 1, 2024, 90, 1, "A1", 3, 0.5, 10.5);
        riga(false, 1, 2024, 90, 2, "", 4, 1, 1);   // no item code: left out of the item file
        documento(false, 1, 2025, 2, 10, 5, "NCREDCLI", "2025-01-10", "2025-01-10");
        riga(false, 1, 2025, 2, 1, "A1", -1, 0.5, -2.25);
        // A deferred invoice is read through its delivery notes.
        documento(false, 1, 2025, 3, 10, 0, "FATTDIFF", "2025-01-10", "2025-01-10");
        riga(false, 1, 2025, 3, 1, "A1", 100, 1, 100);
        // A delivery note of week 53.
        documento(true, 1, 2025, 4, 10, 0, "DDTVEN", "2025-12-31", "2025-12-31");
        riga(true, 1, 2025, 4, 1, "B2", 2, 1, 4);
        // Another company's document.
        documento(false, 2, 2025, 5, 10, 0, "FATTIMM", "2025-01-10", "2025-01-10");
        riga(false, 2, 2025, 5, 1, "A1", 1, 1, 1000);
        documento(false, 1, 2025, 6, 20, 3, "FATTIMM", "2025-01-05", "2025-01-05");
        riga(false, 1, 2025, 6, 1, "A1", 10, 6, 100);
        documento(true, 1, 2025, 7, 20, 3, "DDTVEN", "2025-01-06", "2025-01-06");
        riga(true, 1, 2025, 7, 1, "A1", 5, 6, 50);
        riga(true, 1, 2025, 7, 2, "B2", 1, 1, 2);
        documento(false, 1, 2025, 8, 20, 0, "FATTIMM", "2025-02-01", "2025-02-01");
        riga(false, 1, 2025, 8, 1, "C3", 1, 2, 7);
        // Outside the period.
        documento(false, 1, 2026, 1, 10, 0, "FATTIMM", "2026-01-02", "2026-01-02");
        riga(false, 1, 2026, 1, 1, "A1", 1, 1, 1);
    }

    static QByteArray leggi(const QString &percorso)
    {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// One text line: the fields, each followed by ";", then CR LF.
QByteArray linea(const QStringList &campi)
{
    QByteArray out;
    for (const QString &c : campi)
        out += c.toLatin1() + ';';
    return out + "\r\n";
}

QStringList settimane(std::initializer_list<std::pair<int, const char *>> valori)
{
    QStringList s(52, v("0"));
    for (const auto &[w, t] : valori)
        s[w - 1] = v(t);
    return s;
}

const QString Agente1 = v("ROSSI MARIO").leftJustified(35);
const QString Agente2 = v("AGENTE CON UN NOME DI QUARANTA CARA");
const QString NessunAgente(35, QLatin1Char(' '));

TEST_F(Vendite, MonthlyTurnoverAndSuspiciousLines)
{
    mesi();
    auto f = fatturatoMensile(db, 1, d("2025-01-01"), d("2026-12-31"));
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    EXPECT_EQ(f->righe, 8);
    struct Mese {
        int m;
        const char *costo, *fatturato, *utile, *ricarico, *variazione;
    } attesi[] = {
        // Both Januaries in one row.
        {1, "25,00", "38,00", "13,00", "52,00", "0,00"},
        {2, "0,00", "0,00", "0,00", "0,00", "-100,00"},
        // A credit note lowers cost and turnover; after a month without
        // turnover the change is 0.
        {3, "-5,00", "4,00", "9,00", "-180,00", "0,00"},
        {4, "0,00", "10,00", "10,00", "0,00", "150,00"},
        {5, "9,00", "8,00", "-1,00", "-11,11", "-20,00"},
        {6, "0,00", "0,00", "0,00", "0,00", "-100,00"},
    };
    for (const Mese &a : attesi) {
        SCOPED_TRACE(a.m);
        EXPECT_EQ(formatta(f->costo[a.m], MascheraMese), v(a.costo));
        EXPECT_EQ(formatta(f->fatturato[a.m], MascheraMese), v(a.fatturato));
        EXPECT_EQ(formatta(f->utile[a.m], MascheraMese), v(a.utile));
        EXPECT_EQ(formatta(f->ricarico[a.m], MascheraPercentuale), v(a.ricarico));
        EXPECT_EQ(formatta(f->variazione[a.m], MascheraPercentuale), v(a.variazione));
    }
    const TotaliMostrati t = totaliMostrati(*f);
    EXPECT_EQ(t.costo, v("29,00"));
    EXPECT_EQ(t.fatturato, v("60,00"));
    EXPECT_EQ(t.utile, v("31,00"));
    EXPECT_EQ(t.ricarico, v("106,90"));
    EXPECT_EQ(f->sospette, (QStringList{v("C3    0     4     3 ***** Costo = 0"),
                                        v("D4    0     10     4 ***** Costo = 0"),
                                        v("E5    9     8     5 ")}));

    // One year only; a period without lines finds nothing.
    auto anno = fatturatoMensile(db, 1, d("2026-01-01"), QDate());
    ASSERT_TRUE(anno.ok());
    EXPECT_EQ(formatta(anno->fatturato[1], MascheraMese), v("8,00"));
    auto vuoto = fatturatoMensile(db, 1, d("2030-01-01"), QDate());
    ASSERT_TRUE(vuoto.ok());
    EXPECT_EQ(vuoto->righe, 0);
    EXPECT_TRUE(totaliMostrati(*vuoto).ricarico.isEmpty());
}

TEST_F(Vendite, CustomerFilterForEachChoice)
{
    struct Caso {
        const char *nome;
        std::function<void(SceltaClienti &)> scegli;
        Esportazione e;
        const char *sql;
        QVariantList valori;
    } casi[] = {
        {"nothing", [](SceltaClienti &) {}, Esportazione::Cartella, "", {}},
        {"Mod. ignored by the workbook", [](SceltaClienti &s) { s.soloModificati = true; }, Esportazione::Cartella,
         "", {}},
        {"Mod. in the text files", [](SceltaClienti &s) { s.soloModificati = true; }, Esportazione::Testo,
         " WHERE capo = ?", {v("TARVO")}},
        {"a blank choice is none", [](SceltaClienti &s) { s.zona = v("  "); }, Esportazione::Testo, "", {}},
        {"every choice in order",
         [](SceltaClienti &s) {
             s = SceltaClienti{v("LUNEDI"), v("COOP"), v("D'ORO"), v("NORD"), v("BAR"), v("G1"), v("00100"),
                               v("SETTIMANALE"), 4, 10, true, true};
         },
         Esportazione::Articoli,
         " WHERE capo = ? AND giornov = ? AND insegna = ? AND zona = ? AND posizione = ? AND tipologia = ? AND "
         "gruppoapp = ? AND cap = ? AND frequenza = ? AND agente = ? AND codcliente = ? AND stato = ?",
         {v("TARVO"), v("LUNEDI"), v("COOP"), v("D'ORO"), v("NORD"), v("BAR"), v("G1"), v("00100"), v("SETTIMANALE"),
          4, qint64(10), v("A")}},
        {"active only", [](SceltaClienti &s) { s.soloAttivi = true; }, Esportazione::Cartella, " WHERE stato = ?",
         {v("A")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        SceltaClienti s;
        c.scegli(s);
        const data::CondizioneSql f = filtroClienti(s, c.e);
        EXPECT_EQ(f.sql, v(c.sql));
        EXPECT_TRUE(std::equal(f.valori.begin(), f.valori.end(), c.valori.begin(), c.valori.end()));
    }
    // A value with an apostrophe selects its customers.
    anagrafiche();
    SceltaClienti zona;
    zona.zona = v("D'ORO");
    const data::CondizioneSql f = filtroClienti(zona, Esportazione::Testo);
    auto r = db.query(v("SELECT codcliente FROM clienti") + f.sql, f.valori);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    ASSERT_EQ(r->size(), 1);
    EXPECT_EQ(r->first().integer(v("codcliente")), 10);
}

TEST_F(Vendite, TextFilePerSiteByteByByte)
{
    anagrafiche();
    documentiVendite();
    QStringList stati;
    auto esito = totaliClientiTesto(db, 1, SceltaClienti{}, {d("2025-01-01"), d("2025-12-31")},
                                    [&stati](const QString &s) { stati << s; });
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    EXPECT_EQ(esito->percorso, cartellaVendite() + v("/vendite.txt"));
    EXPECT_EQ(stati, (QStringList{v("Inizio elaborazione ..."), v("Apro file di testo inizializzo ..."),
                                  v("Cliente: 10"), v("Cliente: 20"), v("Fine elaborazione ...")}));
    const QByteArray atteso =
        // Customer without sites: weeks 52 and 2, week 53 in the totals only.
        linea(QStringList{Agente1, v("10"), v("00"), v("ALFA SRL"), {}, v("00100"), v("D'ORO"), {}, {}, {}, {},
                          v("ROMA"), {}, {}, v("13,25"), v("7"), v("0,89"), v("3"), v("A")} +
              settimane({{2, "-2,25"}, {52, "11,5"}})) +
        linea(QStringList{Agente2, v("20"), v("03"), v("BETA SPA"), {}, {}, {}, {}, {}, {}, {}, v("MILANO"), {}, {},
                          v("152"), v("91"), v("0,67"), v("2"), v("S")} +
              settimane({{2, "152"}})) +
        // A site without documents: zeros.
        linea(QStringList{Agente1, v("20"), v("07"), v("BETA SPA"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, v("0"),
                          v("0"), v("0"), v("0"), v("S")} +
              settimane({})) +
        // Its document of no site: the customer line, its own agent.
        linea(QStringList{NessunAgente, v("20"), v("00"), v("BETA SPA"), {}, {}, {}, {}, {}, {}, {}, {}, v("COOP"),
                          {}, v("7"), v("2"), v("2,5"), v("1"), v("S")} +
              settimane({{5, "7"}}));
    EXPECT_EQ(leggi(esito->percorso), atteso);
}

TEST_F(Vendite, TextFilePerSiteAndItemByteByByte)
{
    anagrafiche();
    documentiVendite();
    SceltaClienti s;
    s.soloModificati = false;
    auto esito = totaliArticoliTesto(db, 1, s, {d("2025-01-01"), d("2025-12-31")}, {});
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    const QStringList alfa{Agente1, v("10"), v("00"), v("ALFA SRL"), {}, v("00100"), v("D'ORO"), {}, {}, {}, {},
                           v("ROMA"), {}, {}};
    const QStringList beta3{Agente2, v("20"), v("03"), v("BETA SPA"), {}, {}, {}, {}, {}, {}, {}, v("MILANO"), {}, {}};
    const QStringList beta00{NessunAgente, v("20"), v("00"), v("BETA SPA"), {}, {}, {}, {}, {}, {}, {}, {}, v("COOP"),
                             {}};
    const QString ferramenta = v("FERRAMENTA").leftJustified(20);
    const QString nessunGruppo(20, QLatin1Char(' '));
    const QByteArray atteso =
        linea(alfa + QStringList{ferramenta, v("A1").leftJustified(15), v("VITE"), v("PZ"), v("2"), v("0"), v("0"),
                                 v("2"), v("A")} +
              settimane({{2, "-1"}, {52, "3"}})) +
        // Week 53 only: in the quantity, in no week column.
        linea(alfa + QStringList{nessunGruppo, v("B2").leftJustified(15), {}, {}, v("2"), v("0"), v("0"), v("1"),
                                 v("A")} +
              settimane({})) +
        // The last invoice item and the first delivery-note item make one run.
        linea(beta3 + QStringList{ferramenta, v("A1").leftJustified(15), v("VITE"), v("PZ"), v("15"), v("0"), v("0"),
                                  v("2"), v("S")} +
              settimane({{2, "15"}})) +
        linea(beta3 + QStringList{nessunGruppo, v("B2").leftJustified(15), {}, {}, v("1"), v("0"), v("0"), v("1"),
                                  v("S")} +
              settimane({{2, "1"}})) +
        linea(beta00 + QStringList{nessunGruppo, v("C3").leftJustified(15), {}, {}, v("1"), v("0"), v("0"), v("1"),
                                   v("S")} +
              settimane({{5, "1"}}));
    EXPECT_EQ(leggi(esito->percorso), atteso);
}

TEST_F(Vendite, RefusedNameKeepsTheEarlierFile)
{
    anagrafiche();
    documentiVendite();
    auto prima = totaliClientiTesto(db, 1, SceltaClienti{}, {}, {});
    ASSERT_TRUE(prima.ok());
    const QByteArray file = leggi(prima->percorso);
    for (const char *nome : {"ALFA\r\nSRL", "ALFA ☕", "ALFA; SRL"}) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(db.exec(v("UPDATE clienti SET dsccliente = ? WHERE codcliente = 10"), {v(nome)}).ok());
        for (auto esporta : {totaliClientiTesto, totaliArticoliTesto}) {
            auto r = esporta(db, 1, SceltaClienti{}, {}, {});
            ASSERT_FALSE(r.ok());
            EXPECT_TRUE(r.error().contains(v("Cliente 10"))) << r.error().toStdString();
            EXPECT_EQ(leggi(prima->percorso), file);
        }
    }
}

TEST_F(Vendite, WorkbookCellsSummedExactlyAndRoundedOnce)
{
    anagrafiche();
    inserisci("clienti", {{v("codcliente"), 30}, {v("dsccliente"), v("GAMMA")}, {v("agente"), 1}});
    inserisci("clienti", {{v("codcliente"), 40}, {v("dsccliente"), v("SENZA DOCUMENTI")}});
    // Customer 10, week 2 of 2025: 10.50 and 1.00; week 3: three lines of 0.50.
    documento(false, 1, 2025, 1, 10, 0, "FATTIMM", "2025-01-06");
    riga(false, 1, 2025, 1, 1, "A1", 1, 1, 10.5);
    riga(false, 1, 2025, 1, 2, "A1", 1, 1, 1);
    documento(false, 1, 2025, 2, 10, 0, "FATTDIFF", "2025-01-13");
    for (int bns = 1; bns <= 3; ++bns)
        riga(false, 1, 2025, 2, bns, "A1", 1, 1, 0.5);
    documento(false, 1, 2025, 3, 10, 0, "FATTIMM", "2025-01-14");   // no lines: counted as a document
    documento(false, 2, 2025, 4, 10, 0, "FATTIMM", "2025-01-14");   // another company's
    riga(false, 2, 2025, 4, 1, "A1", 1, 1, 500);
    // Customer 30: +100 in week 3 and -100 in week 10, total 0.
    documento(false, 1, 2025, 5, 30, 0, "FATTIMM", "2025-01-14");
    riga(false, 1, 2025, 5, 1, "A1", 1, 1, 100);
    documento(false, 1, 2025, 6, 30, 0, "NCREDCLI", "2025-03-04");
    riga(false, 1, 2025, 6, 1, "A1", -1, 1, -100);

    auto esito = totaliClienti(db, 1, SceltaClienti{}, {d("2025-01-01"), d("2025-12-31")}, {});
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    EXPECT_EQ(esito->percorso, cartellaVendite() + v("/vendite.xlsx"));
    EXPECT_EQ(prova_xlsx::nomiFogli(esito->percorso), QStringList{v("Clienti")});
    const QMap<QString, QString> c = prova_xlsx::celle(esito->percorso);
    EXPECT_EQ(c.value(v("A1")), v("FATTURATO CLIENTI"));
    EXPECT_EQ(c.value(v("A5")), v("Agente"));
    EXPECT_EQ(c.value(v("K5")), v("Città"));
    EXPECT_EQ(c.value(v("P5")), v("Stato"));
    EXPECT_EQ(c.value(v("Q5")), v("1"));
    EXPECT_EQ(c.value(v("BS5")), v("55"));
    // Customer 10 on row 6.
    EXPECT_EQ(c.value(v("A6")), Agente1);
    EXPECT_EQ(c.value(v("B6")), v("10"));
    EXPECT_EQ(c.value(v("C6")), v("ALFA SRL"));
    EXPECT_EQ(c.value(v("F6")), v("D'ORO"));
    EXPECT_EQ(c.value(v("N6")), v("13"));      // 11.5 + 1.5 = 13
    EXPECT_EQ(c.value(v("O6")), v("3"));
    EXPECT_EQ(c.value(v("P6")), v("A"));
    EXPECT_EQ(c.value(v("R6")), v("12"));      // week 2: 11.5 rounded once, half to even
    EXPECT_EQ(c.value(v("S6")), v("2"));       // week 3: 1.5
    EXPECT_FALSE(c.contains(v("Q6")));
    // Customer 20 has no documents: no row.  Customer 30: its weeks and
    // columns 1 to 16 with a total of 0.
    EXPECT_EQ(c.value(v("B7")), v("30"));
    EXPECT_EQ(c.value(v("N7")), v("0"));
    EXPECT_EQ(c.value(v("S7")), v("100"));
    EXPECT_EQ(c.value(v("Z7")), v("-100"));
    EXPECT_FALSE(c.contains(v("B8")));
}

} // namespace
