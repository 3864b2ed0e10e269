// The stock list's print, read back from the recording device: the page
// header, the item lines and their page breaks (50 a page, never a page
// with the header alone, the totals block never past the bottom), the
// exact totals rounded once, and the print on the current printer with
// its message when no printer is installed.

#include "tables/finestre_prova.h"

#include "core/stampanti.h"
#include "items/stampa_giacenze.h"

#include <algorithm>

using namespace vesk;
using namespace vesk::items;

namespace prova_stampa_giacenze {

QString s(const char *t) { return QString::fromUtf8(t); }

RigaStampaGiacenze riga(int n, Decimal inventario = Decimal::fromInt(1))
{
    RigaStampaGiacenze r;
    r.codice = s("A%1").arg(n, 4, 10, QLatin1Char('0'));
    r.descrizione = s("ARTICOLO %1").arg(n);
    r.fornitore = s("ROSSI");
    r.um = s("PZ");
    r.inventario = inventario;
    r.giacenza = Decimal::fromInt(2);
    r.valore = Decimal::fromInt(3);
    return r;
}

QList<RigaStampaGiacenze> righe(int quante)
{
    QList<RigaStampaGiacenze> out;
    for (int i = 1; i <= quante; ++i)
        out << riga(i);
    return out;
}

Registrazione disegna(const QList<RigaStampaGiacenze> &r, const TestataGiacenze &t = {})
{
    RegistroStampa stampa;
    EXPECT_TRUE(disegnaGiacenze(stampa, r, t).ok());
    return stampa.registrazione();
}

// The item lines of a page: their code texts, in the first column.
QList<TestoStampato> lineePagina(const Registrazione &reg, int pagina)
{
    QList<TestoStampato> out;
    for (const TestoStampato &t : reg.testiPagina(pagina))
        if (t.x == 12 && t.carattere.punti == 8 && !t.carattere.grassetto)
            out << t;
    return out;
}

std::optional<TestoStampato> testoPagina(const Registrazione &reg, int pagina, const QString &testo)
{
    for (const TestoStampato &t : reg.testiPagina(pagina))
        if (t.testo == testo)
            return t;
    return std::nullopt;
}

// The value printed beside a total's label.
QString totale(const Registrazione &reg, const QString &etichetta)
{
    const auto e = reg.cerca(etichetta);
    if (!e)
        return s("<manca>");
    for (const TestoStampato &t : reg.testiPagina(e->pagina))
        if (t.x == 347 && t.y == e->y)
            return t.testo;
    return s("<manca>");
}

TEST(StampaGiacenze, TestataDiOgniPagina)
{
    TestataGiacenze t;
    t.societa = s("MODA ITALIANA SRL DI MARIO ROSSI");
    t.oggi = QDate(2026, 3, 5);
    const Registrazione reg = disegna(righe(51), t);
    ASSERT_EQ(reg.pagine, 2);
    EXPECT_TRUE(reg.finita);
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        const auto titolo = testoPagina(reg, p, s("CONTROLLO GIACENZE "));
        ASSERT_TRUE(titolo);
        EXPECT_EQ(titolo->x, 120);
        EXPECT_EQ(titolo->y, 30);
        EXPECT_EQ(titolo->carattere, (Carattere{s("times new roman"), 14, true, false, false}));
        const auto data = testoPagina(reg, p, s("05/03/2026"));
        ASSERT_TRUE(data);
        EXPECT_EQ(data->x, 35);
        const auto societa = testoPagina(reg, p, s("MODA ITALIANA SRL DI MARI"));
        ASSERT_TRUE(societa);
        EXPECT_EQ(societa->x, 305);
        const auto pagina = testoPagina(reg, p, s("Pagina:      %1").arg(p));
        ASSERT_TRUE(pagina);
        EXPECT_EQ(pagina->x, 350);
        EXPECT_TRUE(testoPagina(reg, p, s("Selezione Articoli :  T U T T I ")));
        QStringList intestazioni;
        for (const TestoStampato &x : reg.testiPagina(p))
            if (x.carattere.punti == 8 && x.carattere.grassetto)
                intestazioni << x.testo;
        EXPECT_EQ(intestazioni, (QStringList{s("Codice"), s(" Descrizione"), s("Fornitore"), s("UM"), s("Q_Inv"),
                                             s("Q_Acq"), s("Q_Res"), s("Q_Ven"), s("Q_Gia"), s("Valore")}));
    }
    // The header is drawn with lines 3 dots wide, the item lines with 1.
    const auto tratti = reg.trattiPagina(1);
    EXPECT_EQ(tratti.first().spessore, 3);
    EXPECT_EQ(tratti.last().spessore, 1);
}

TEST(StampaGiacenze, SelezioneDellaTestata)
{
    const std::pair<const char *, const char *> casi[] = {
        {" ", "Selezione Articoli :  T U T T I "},
        {"1", "Selezione Articoli :  Listino "},
        {"2", "Selezione Articoli :  No Listino "},
        {"X", ""},
    };
    for (const auto &[posizione, testo] : casi) {
        TestataGiacenze t;
        t.posizione = s(posizione);
        const Registrazione reg = disegna({}, t);
        const auto pagina = reg.cerca(s("Pagina:      1"));
        ASSERT_TRUE(pagina);
        // The selection text sits at x 15 on the page number's line.
        QString trovato;
        for (const TestoStampato &x : reg.testi)
            if (x.x == 15 && x.y == pagina->y)
                trovato = x.testo;
        EXPECT_EQ(trovato, s(testo)) << posizione;
    }
}

TEST(StampaGiacenze, PagineELineeSenzaPaginaConLaSolaTestata)
{
    struct Caso {
        int righe;
        QList<int> perPagina;   // item lines on each page
    };
    // 50 lines fill page 1 and leave no room for the totals: page 2
    // carries them under its header.
    const Caso casi[] = {{0, {0}},           {1, {1}},          {49, {49, 0}},          {50, {50, 0}},
                         {51, {50, 1}},      {100, {50, 50, 0}}, {120, {50, 50, 20}}};
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.righe);
        const Registrazione reg = disegna(righe(caso.righe));
        ASSERT_EQ(reg.pagine, caso.perPagina.size());
        for (int p = 1; p <= reg.pagine; ++p) {
            const QList<TestoStampato> linee = lineePagina(reg, p);
            EXPECT_EQ(linee.size(), caso.perPagina.at(p - 1)) << "pagina " << p;
            const auto codice = testoPagina(reg, p, s("Codice"));
            ASSERT_TRUE(codice);
            // Lines follow each other, 10 units apart, the first 20 below
            // the top of the heading band.
            for (int i = 0; i < linee.size(); ++i)
                EXPECT_EQ(linee.at(i).y, codice->y + 20 + 10 * i);
            for (const TrattoStampato &t : reg.trattiPagina(p))
                EXPECT_LE(std::max(t.y1, t.y2), 650);
        }
        // Codes in order, each once.
        QStringList codici;
        for (int p = 1; p <= reg.pagine; ++p)
            for (const TestoStampato &t : lineePagina(reg, p))
                codici << t.testo;
        QStringList attesi;
        for (const RigaStampaGiacenze &r : righe(caso.righe))
            attesi << r.codice;
        EXPECT_EQ(codici, attesi);

        // The totals block: on the last page, under its last line or,
        // with none, where the first line would go.
        const auto inventario = reg.cerca(s(" Totale Inventario"));
        ASSERT_TRUE(inventario);
        EXPECT_EQ(inventario->pagina, reg.pagine);
        const QList<TestoStampato> ultime = lineePagina(reg, reg.pagine);
        const double inizio = ultime.isEmpty() ? testoPagina(reg, reg.pagine, s("Codice"))->y + 20 : ultime.last().y + 10;
        EXPECT_EQ(inventario->y, inizio);
        EXPECT_EQ(reg.cerca(s(" Totale Valore"))->y, inizio + 75);
    }
}

TEST(StampaGiacenze, TotaliEsattiArrotondatiUnaVolta)
{
    struct Caso {
        const char *nome;
        QList<Decimal> inventario;
        QString atteso;
    };
    const Caso casi[] = {
        {"due mezzi fanno uno", {Decimal::fromUnits(50000), Decimal::fromUnits(50000)}, s(" 1")},
        {"uno e mezzo due volte", {Decimal::fromUnits(150000), Decimal::fromUnits(150000)}, s(" 3")},
        {"mezzo al pari", {Decimal::fromUnits(250000)}, s(" 2")},
        {"negativo", {Decimal::fromUnits(-350000)}, s("-4")},
        {"nessuna riga", {}, s(" 0")},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        QList<RigaStampaGiacenze> r;
        for (int i = 0; i < caso.inventario.size(); ++i)
            r << riga(i + 1, caso.inventario.at(i));
        EXPECT_EQ(totale(disegna(r), s(" Totale Inventario")), caso.atteso);
    }

    QList<RigaStampaGiacenze> r{riga(1), riga(2), riga(3)};
    r[0].acquisti = Decimal::fromInt(7);
    r[1].resi = Decimal::fromInt(2);
    r[2].vendite = Decimal::fromInt(4);
    r[0].valore = Decimal::fromUnits(123450000);    // 1234.5
    r[1].valore = Decimal::fromUnits(10);           // 0.0001, kept until the end
    r[2].valore = Decimal::fromUnits(500);          // 0.005: with 0.0001, past the half
    const Registrazione reg = disegna(r);
    EXPECT_EQ(totale(reg, s(" Totale Acquisti")), s(" 7"));
    EXPECT_EQ(totale(reg, s(" Totale Resi")), s(" 2"));
    EXPECT_EQ(totale(reg, s(" Totale Vendite")), s(" 4"));
    EXPECT_EQ(totale(reg, s(" Totale Giacenze")), s(" 6"));
    EXPECT_EQ(totale(reg, s(" Totale Valore")), s("1.234,51"));
    // The line shows the value as a plain number.
    EXPECT_TRUE(reg.cerca(s(" 1234,5")));
}

TEST(StampaGiacenze, FornitoreSuVentiCaratteri)
{
    QList<RigaStampaGiacenze> r{riga(1), riga(2)};
    r[0].fornitore = s("FORNITORE CON UN NOME MOLTO LUNGO");
    r[1].fornitore = s("BIANCHI");
    const Registrazione reg = disegna(r);
    EXPECT_TRUE(reg.cerca(s("FORNITORE CON UN NOM")));
    EXPECT_TRUE(reg.cerca(s("BIANCHI             ")));
}

class StampaGiacenzeStampante : public prove_tabelle::FinestreTabelle {
protected:
    void articolo(const QString &codice, double giacenza)
    {
        inserisci(s("articoli"), {{s("codart"), codice},
                                  {s("desart"), QString(s("ARTICOLO ") + codice)},
                                  {s("desfor"), s("ROSSI")},
                                  {s("tipart"), s("1")},
                                  {s("qgia"), giacenza},
                                  {s("valgia"), giacenza * 2}});
    }
};

TEST_F(StampaGiacenzeStampante, SullaStampanteCorrente)
{
    auto st = std::make_unique<StampantiRegistrate>(QStringList{s("HP")}, s("HP"));
    StampantiRegistrate *stampanti = st.get();
    sostituisciStampanti(std::move(st));
    articolo(s("C"), 0);
    articolo(s("A"), 5);
    articolo(s("B"), -1);
    SelezioneGiacenze sel;
    sel.stato = s("5");
    sel.posizione = s("1");
    ASSERT_TRUE(stampaGiacenze(db, condizioneGiacenze(sel), sel.posizione, s("DITTA PROVA")).ok());
    ASSERT_EQ(stampanti->lavori().size(), 1);
    const Registrazione &reg = *stampanti->lavori().first();
    EXPECT_TRUE(reg.finita);
    QStringList codici;
    for (const TestoStampato &t : lineePagina(reg, 1))
        codici << t.testo;
    EXPECT_EQ(codici, (QStringList{s("A"), s("B")}));
    EXPECT_TRUE(reg.cerca(s("DITTA PROVA")));
    EXPECT_TRUE(reg.cerca(s("Selezione Articoli :  Listino ")));
    EXPECT_EQ(totale(reg, s(" Totale Giacenze")), s(" 4"));
    EXPECT_EQ(totale(reg, s(" Totale Valore")), s("8,00"));
}

TEST_F(StampaGiacenzeStampante, NessunaStampante)
{
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    articolo(s("A"), 5);
    test::attendi(DomandaStampaInPdf, Risposta::No);
    auto r = stampaGiacenze(db, condizioneGiacenze(SelezioneGiacenze{}), s(" "), s("DITTA"));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), MessaggioNessunaStampante);
}

} // namespace prova_stampa_giacenze
