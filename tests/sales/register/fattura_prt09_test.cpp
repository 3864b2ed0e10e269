// The older invoice prints recorded as a printer would get them: the
// continuous form's letterhead with its bank coordinates, the site and
// the party side by side, sixteen lines a page counting the "Rif.DDT N°"
// lines, every VAT row of the summary in the form's four-row band; and the
// one-page A4 sheet with its seventeen boxes, its title and the invoice's
// own destination.

#include "core/formato.h"
#include "core/ini.h"
#include "core/stampa.h"
#include "sales/register/fattura_prt09.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::sales::emesse;

namespace {

QString s09(const char *t) { return QString::fromUtf8(t); }

const QString TelefonoProva09 = s09("Tel./Fax 0471 123456");

DittaStampa ditta09()
{
    DittaStampa d;
    d.nome = s09("DITTA ESEMPIO SRL");
    d.indirizzo = s09("VIA ROMA 1");
    d.cap = s09("39100");
    d.localita = s09("BOLZANO");
    d.provincia = s09("BZ");
    d.piva = s09("01234567890");
    d.banca = s09("BANCA DI TRENTO");
    d.abi = s09("03069");
    d.cab = s09("11600");
    d.cin = s09("K");
    d.cc = s09("000012345678");
    return d;
}

RigaStampa rigaArticolo09(int i, int numbo = 0)
{
    RigaStampa r;
    r.numero = i;
    r.codice = QStringLiteral("ART%1").arg(i);
    r.descrizione = s09("ACQUA MINERALE");
    r.unita = s09("PZ");
    r.quantita = Decimal::fromDouble(i);
    r.prezzo = Decimal::fromDouble(1.5);
    r.totale = Decimal::fromDouble(1.5 * i);
    r.iva = s09("22");
    r.tipo = s09("V");
    r.tipmov = s09("AR");
    r.numbo = numbo;
    r.annobo = numbo ? 2026 : 0;
    r.databo = numbo ? QDate(2026, 3, numbo) : QDate();
    return r;
}

FatturaStampa fattura09(int righe = 0)
{
    FatturaStampa f;
    f.societa = 1;
    f.anno = 2026;
    f.numero = 7;
    f.data = QDate(2026, 3, 31);
    f.tipo.codice = s09("FATTIMM");
    f.tipo.titolo = s09("FATTURA IMMEDIATA");
    f.tipo.trovato = true;
    f.cliente = 123;
    f.codsede = 2;
    f.parte.trovata = true;
    f.parte.codice = 123;
    f.parte.nome = s09("BAR DELL'ANGOLO");
    f.parte.indirizzo = s09("VIA VERDI 2");
    f.parte.cap = s09("20100");
    f.parte.citta = s09("MILANO");
    f.parte.provincia = s09("MI");
    f.parte.piva = s09("09876543210");
    f.sede = SedeStampa{s09("MAGAZZINO NORD"), s09("VIA PO 1"), s09("10100"), s09("TORINO"), s09("TO")};
    f.pagamento = s09("RIMESSA DIRETTA");
    f.riepilogo = {RigaRiepilogo{s09("22"), s09("IVA 22%"), Decimal::fromDouble(100), Decimal::fromDouble(22)}};
    f.totimp = Decimal::fromDouble(100);
    f.totiva = Decimal::fromDouble(22);
    f.totale = Decimal::fromDouble(122);
    for (int i = 1; i <= righe; ++i)
        f.righe << rigaArticolo09(i);
    return f;
}

Registrazione continuo09(const FatturaStampa &f)
{
    RegistroStampa s;
    stampaContinuo09(s, f, ditta09(), TelefonoProva09);
    EXPECT_FALSE(s.chiusa()) << "the layout never ends the job";
    EXPECT_TRUE(s.fine().ok());
    return s.registrazione();
}

Registrazione a409(const FatturaStampa &f)
{
    RegistroStampa s;
    stampaA409(s, f, ditta09(), TelefonoProva09);
    EXPECT_FALSE(s.chiusa());
    EXPECT_TRUE(s.fine().ok());
    return s.registrazione();
}

std::optional<TestoStampato> testo09(const Registrazione &r, int pagina, const QString &testo)
{
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (t.testo == testo)
            return t;
    return std::nullopt;
}

// The height of one line of times new roman 10 in the prints' scale.
double riga10()
{
    RegistroStampa s;
    s.impostaScala(0, 0, LarghezzaFattura09, AltezzaFattura09);
    s.impostaCarattere(Carattere{TimesNewRoman, 10});
    return s.altezzaTesto();
}

double dopo(double y, double scarto) { return std::nearbyint(y + riga10()) + scarto; }

// Where the letterhead and the address block put their rows, worked out
// from the rows above them.
struct Testata09 {
    double nome, indirizzo, cap, telefono, piva, sede, parte, indirizzi, capCitta, provincia;
};

Testata09 testata09()
{
    Testata09 t{};
    t.nome = 27;
    t.indirizzo = dopo(t.nome, 2);
    t.cap = dopo(t.indirizzo, 2);
    t.telefono = dopo(t.cap, 2);
    t.piva = dopo(t.telefono, 2);
    const double q = std::nearbyint(t.piva + riga10());
    t.sede = q + 32;
    t.parte = q + 30;
    t.indirizzi = dopo(t.parte, 2);
    t.capCitta = dopo(t.indirizzi, 2);
    t.provincia = dopo(t.capCitta, 2);
    return t;
}

void posto09(const Registrazione &r, int pagina, const QString &testo, double x, double y)
{
    QStringList altrove;
    for (const TestoStampato &t : r.testiPagina(pagina)) {
        if (t.testo != testo)
            continue;
        if (std::abs(t.x - x) < 1e-9 && std::abs(t.y - y) < 1e-9)
            return;
        altrove << QStringLiteral("(%1,%2)").arg(t.x).arg(t.y);
    }
    ADD_FAILURE() << "\"" << testo.toStdString() << "\" not at (" << x << "," << y << ") on page " << pagina
                  << "; found at " << altrove.join(QLatin1Char(' ')).toStdString();
}

// The rows of the item-code column (x 17) of a page, top down.
QList<double> righeArticolo09(const Registrazione &r, int pagina)
{
    QList<double> out;
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (t.x == 17 && t.testo.startsWith(s09("ART")))
            out << t.y;
    return out;
}

TEST(FatturaPrt09Continuo, TestataConIntestazioneCoordinateBancarieEIndirizzi)
{
    const Registrazione r = continuo09(fattura09(1));
    EXPECT_TRUE(r.tratti.isEmpty()) << "the form carries its own frame";
    const Testata09 t = testata09();
    posto09(r, 1, s09("DITTA ESEMPIO SRL"), 15, t.nome);
    posto09(r, 1, s09("VIA ROMA 1"), 15, t.indirizzo);
    posto09(r, 1, s09("39100     BOLZANO  BZ"), 15, t.cap);
    posto09(r, 1, s09("X"), 245, t.cap);
    posto09(r, 1, TelefonoProva09, 15, t.telefono);
    posto09(r, 1, s09("P.Iva :     01234567890"), 15, t.piva);
    // The invoice's own site on the left, its party 2 units higher on the right.
    posto09(r, 1, s09("MAGAZZINO NORD"), 15, t.sede);
    posto09(r, 1, s09("BAR DELL'ANGOLO"), 280, t.parte);
    posto09(r, 1, s09("VIA PO 1"), 15, t.indirizzi);
    posto09(r, 1, s09("VIA VERDI 2"), 280, t.indirizzi);
    posto09(r, 1, s09("10100     TORINO"), 15, t.capCitta);
    posto09(r, 1, s09("20100     MILANO"), 280, t.capCitta);
    posto09(r, 1, s09("TO"), 15, t.provincia);
    posto09(r, 1, s09("MI"), 280, t.provincia);

    const double banca = dopo(t.provincia, 20);
    const std::pair<const char *, double> riga[] = {
        {"BANCA DI TRENTO", 15}, {"Abi: 03069", 115},   {"Cab: 11600", 165}, {"Cin: K", 215},
        {"C/C: 000012345678", 265}, {"31/03/2026", 385}, {" 7 ", 465},         {" 1 ", 515},
    };
    for (const auto &[testo, x] : riga)
        posto09(r, 1, s09(testo), x, banca);
    const double codici = dopo(banca, 14);
    posto09(r, 1, s09(" 123 "), 15, codici);
    posto09(r, 1, s09("09876543210"), 245, codici);
    posto09(r, 1, s09("RIMESSA DIRETTA"), 15, dopo(codici, 10));
    for (const TestoStampato &x : r.testi) {
        EXPECT_EQ(x.carattere.nome, TimesNewRoman) << x.testo.toStdString();
        EXPECT_FALSE(x.carattere.grassetto && x.y < 400) << x.testo.toStdString();
    }
    // The first line stands under the header's end at y 225.
    EXPECT_EQ(righeArticolo09(r, 1), (QList<double>{dopo(225, 2)}));
}

TEST(FatturaPrt09Continuo, RigaArticoloConIValoriComeMemorizzati)
{
    FatturaStampa f = fattura09();
    RigaStampa riga = rigaArticolo09(1);
    riga.quantita = Decimal::fromDouble(-2.5);
    riga.prezzo = Decimal::fromDouble(1234.5);
    riga.totale = Decimal::fromDouble(-3086.25);
    f.righe << riga;
    const Registrazione r = continuo09(f);
    const double y = dopo(225, 2);
    const std::pair<const char *, double> colonne[] = {
        {"ART1", 17}, {"ACQUA MINERALE", 97}, {"PZ", 237}, {"-2,5 ", 297}, {" 1234,5 ", 367}, {"-3086,25 ", 467},
        {"22", 509},
    };
    for (const auto &[testo, x] : colonne)
        posto09(r, 1, s09(testo), x, y);
}

TEST(FatturaPrt09Continuo, RiferimentoAllaBollaPrimaDelleSueRighe)
{
    FatturaStampa f = fattura09();
    f.righe = {rigaArticolo09(1, 12), rigaArticolo09(2, 12), rigaArticolo09(3, 15), rigaArticolo09(4, 0),
               rigaArticolo09(5, 15)};
    const Registrazione r = continuo09(f);
    QList<TestoStampato> riferimenti;
    for (const TestoStampato &t : r.testi)
        if (t.testo.startsWith(s09("Rif.DDT")))
            riferimenti << t;
    ASSERT_EQ(riferimenti.size(), 2);
    EXPECT_EQ(riferimenti[0].testo, s09("Rif.DDT N°  12  Del 12/03/2026"));
    EXPECT_EQ(riferimenti[1].testo, s09("Rif.DDT N°  15  Del 15/03/2026"));
    for (const TestoStampato &t : riferimenti) {
        EXPECT_EQ(t.x, 97);
        EXPECT_FALSE(t.carattere.grassetto);
    }
    // Reference at p + 10, its lines at p + 2 each; the line from no note
    // starts no reference and does not end the note's group.
    const double rif1 = dopo(225, 10);
    const double a1 = dopo(rif1, 2);
    const double a2 = dopo(a1, 2);
    const double rif2 = dopo(a2, 10);
    const double a3 = dopo(rif2, 2);
    const double a4 = dopo(a3, 2);
    const double a5 = dopo(a4, 2);
    EXPECT_EQ(riferimenti[0].y, rif1);
    EXPECT_EQ(riferimenti[1].y, rif2);
    EXPECT_EQ(righeArticolo09(r, 1), (QList<double>{a1, a2, a3, a4, a5}));
}

TEST(FatturaPrt09Continuo, SediciRighePerPaginaRiferimentiCompresi)
{
    struct Caso {
        const char *nome;
        int righe;
        int bolla;          // the delivery note of every line, 0 for none
        int pagine;
        int articoliPrimaPagina;
    };
    const Caso casi[] = {
        {"no lines", 0, 0, 1, 0},
        {"15 lines", 15, 0, 1, 15},
        // A full page breaks at once: the totals stand alone on page 2.
        {"16 lines", 16, 0, 2, 16},
        {"one note, 15 lines", 15, 4, 2, 15},
        {"one note, 40 lines", 40, 4, 3, 15},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        FatturaStampa f = fattura09();
        for (int i = 1; i <= c.righe; ++i)
            f.righe << rigaArticolo09(i, c.bolla);
        const Registrazione r = continuo09(f);
        EXPECT_EQ(r.pagine, c.pagine);
        EXPECT_EQ(righeArticolo09(r, 1).size(), c.articoliPrimaPagina);
        int articoli = 0;
        for (int p = 1; p <= r.pagine; ++p) {
            articoli += int(righeArticolo09(r, p).size());
            // Every page has its header, with its own number.
            ASSERT_TRUE(testo09(r, p, s09("DITTA ESEMPIO SRL")));
            const auto numeroPagina = std::find_if(r.testi.begin(), r.testi.end(), [p](const TestoStampato &t) {
                return t.pagina == p && t.x == 515;
            });
            ASSERT_NE(numeroPagina, r.testi.end());
            EXPECT_EQ(numeroPagina->testo, QStringLiteral(" %1 ").arg(p));
            EXPECT_TRUE(testo09(r, p, s09("Abi: 03069")));
        }
        EXPECT_EQ(articoli, c.righe);
        // The totals on the last page only.
        const auto totale = testo09(r, r.pagine, s09("122,00"));
        ASSERT_TRUE(totale);
        EXPECT_EQ(totale->x, 486);
        EXPECT_TRUE(totale->carattere.grassetto);
        for (int p = 1; p < r.pagine; ++p)
            EXPECT_FALSE(testo09(r, p, s09("122,00")));
    }
}

TEST(FatturaPrt09Continuo, RiepilogoIvaOgniRigaEPoiLeSpese)
{
    FatturaStampa f = fattura09(1);
    f.riepilogo = {RigaRiepilogo{s09("22"), {}, Decimal::fromDouble(100), Decimal::fromDouble(22)},
                   RigaRiepilogo{s09("04"), {}, Decimal::fromDouble(1234.5), Decimal::fromDouble(49.38)}};
    const Registrazione due = continuo09(f);
    posto09(due, 1, s09("100,00"), 70, 420);
    posto09(due, 1, s09("100,00"), 70, 441);
    posto09(due, 1, s09("22,00"), 176, 441);
    posto09(due, 1, s09("100,00"), 70, 521);
    posto09(due, 1, s09("22"), 116, 441);
    posto09(due, 1, s09("1.234,50"), 70, 451);
    posto09(due, 1, s09("04"), 116, 451);
    posto09(due, 1, s09("49,38"), 176, 451);
    posto09(due, 1, s09("22,00"), 176, 521);
    const auto totale = testo09(due, 1, s09("122,00"));
    ASSERT_TRUE(totale);
    EXPECT_EQ(totale->y, 521);
    EXPECT_EQ(totale->carattere.punti, 10);
    EXPECT_EQ(due.testi.last().testo, s09(" ."));
    EXPECT_EQ(due.testi.last().x, 486);
    EXPECT_EQ(due.testi.last().y, dopo(581, 20));

    // Seven codes and the expenses: eight rows in the band of four, with a
    // smaller pitch and font, the totals row where the form has it.
    FatturaStampa piena = fattura09(1);
    piena.riepilogo.clear();
    const char *codici[] = {"22", "10", "05", "04", "51", "52", "53"};
    for (int i = 0; i < 7; ++i)
        piena.riepilogo << RigaRiepilogo{s09(codici[i]), {}, Decimal::fromDouble(10 * (i + 1)), Decimal::fromDouble(i + 1)};
    piena.spese = Decimal::fromDouble(15);
    piena.ivaSpese = s09("54");
    piena.impostaSpese = Decimal::fromDouble(0);
    const Registrazione r = continuo09(piena);
    const QList<RigaRiepilogo> attese = piena.righeRiepilogo();
    ASSERT_EQ(attese.size(), 8);
    QList<TestoStampato> codiciStampati;
    for (const TestoStampato &t : r.testi)
        if (t.x == 116)
            codiciStampati << t;
    ASSERT_EQ(codiciStampati.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(codiciStampati[i].testo, attese[i].codice);
        EXPECT_DOUBLE_EQ(codiciStampati[i].y, 441 + i * 5.0);
        EXPECT_DOUBLE_EQ(codiciStampati[i].carattere.punti, 5);
    }
    EXPECT_EQ(codiciStampati.last().testo, s09("54"));
    EXPECT_TRUE(testo09(r, 1, s09("15,00")));
    const auto totimp = std::find_if(r.testi.begin(), r.testi.end(),
                                     [](const TestoStampato &t) { return t.x == 70 && t.y == 521; });
    ASSERT_NE(totimp, r.testi.end());
    EXPECT_EQ(totimp->carattere.punti, 10);
}

TEST(FatturaPrt09Continuo, PartiMancantiStampanoVuoto)
{
    // A party with no record, no site, no payment term: the header keeps
    // its rows, with empty texts where the values would go.
    FatturaStampa f = fattura09(1);
    f.parte = ParteStampa{};
    f.sede.reset();
    f.pagamento.clear();
    const Registrazione r = continuo09(f);
    EXPECT_FALSE(testo09(r, 1, s09("BAR DELL'ANGOLO")));
    EXPECT_FALSE(testo09(r, 1, s09("MAGAZZINO NORD")));
    const Testata09 t = testata09();
    const double banca = dopo(t.provincia, 20);
    posto09(r, 1, s09("Abi: 03069"), 115, banca);
    EXPECT_EQ(righeArticolo09(r, 1), (QList<double>{dopo(225, 2)}));

    // A supplier's document prints its name and nothing of class or reliability.
    FatturaStampa fornitore = fattura09(1);
    fornitore.tipo.fornitore = true;
    fornitore.parte.fornitore = true;
    fornitore.parte.nome = s09("GROSSISTA SPA");
    const Registrazione rf = continuo09(fornitore);
    posto09(rf, 1, s09("GROSSISTA SPA"), 280, t.parte);
    posto09(rf, 1, s09(" 123 "), 15, dopo(banca, 14));
}

TEST(FatturaPrt09Continuo, IlTelefonoEFaxPredefinitoEUnImpostazione)
{
    EXPECT_EQ(telefonoFax09(), TelefonoFax09Predefinito);
    ini::scrivi(ChiaveTelefonoFax09, s09("Tel./Fax 055 999999"));
    EXPECT_EQ(telefonoFax09(), s09("Tel./Fax 055 999999"));
    RegistroStampa s;
    stampaContinuo09(s, fattura09(), ditta09());
    EXPECT_TRUE(s.registrazione().cerca(s09("Tel./Fax 055 999999")));
}

// The A4 sheet's boxes, in the order drawn.
struct Riquadro09Prova {
    double x1, y1, x2, y2;
};
constexpr Riquadro09Prova RiquadriAttesi09[] = {
    {2, 2, 250, 100},    {250, 2, 510, 100},   {2, 100, 250, 180},  {250, 100, 510, 180}, {2, 180, 50, 200},
    {50, 180, 80, 200},  {480, 180, 510, 200}, {2, 200, 230, 220},  {230, 200, 510, 220}, {2, 220, 100, 400},
    {100, 220, 250, 400}, {250, 220, 270, 400}, {270, 220, 330, 400}, {330, 220, 390, 400}, {390, 220, 410, 400},
    {410, 220, 490, 400}, {490, 220, 510, 400},
};

TEST(FatturaPrt09A4, UnaPaginaConDiciassetteRiquadri)
{
    const Registrazione r = a409(fattura09(40));
    EXPECT_EQ(r.pagine, 1);
    ASSERT_EQ(r.tratti.size(), 17);
    for (int i = 0; i < 17; ++i) {
        const TrattoStampato &t = r.tratti[i];
        const Riquadro09Prova &a = RiquadriAttesi09[i];
        EXPECT_EQ(t.tipo, TrattoStampato::Riquadro) << i;
        EXPECT_EQ(t.spessore, 4) << i;
        EXPECT_EQ((std::array<double, 4>{t.x1, t.y1, t.x2, t.y2}), (std::array<double, 4>{a.x1, a.y1, a.x2, a.y2}))
            << "box " << i + 1;
    }
    // Nothing of the invoice but its addresses: no line, number, total.
    EXPECT_FALSE(r.cerca(s09("ART1")));
    EXPECT_FALSE(r.cerca(s09("122,00")));
    EXPECT_FALSE(r.cerca(s09(" 7 ")));
    EXPECT_FALSE(r.cerca(s09("Abi: 03069")));
    for (const TestoStampato &t : r.testi)
        EXPECT_LT(t.y, 180) << t.testo.toStdString();
}

TEST(FatturaPrt09A4, TitoloDidascaliaIntestazioneEDestinazione)
{
    FatturaStampa notaCredito = fattura09();
    notaCredito.tipo.codice = s09("NCREDCLI");
    notaCredito.tipo.titolo = s09("NOTA DI CREDITO");
    const Registrazione r = a409(notaCredito);
    const auto titolo = r.cerca(s09("FATTURA"));
    ASSERT_TRUE(titolo);
    EXPECT_EQ(titolo->x, 300);
    EXPECT_EQ(titolo->y, 30);
    EXPECT_EQ(titolo->carattere.punti, 20);
    EXPECT_FALSE(r.cerca(s09("NOTA DI CREDITO")));
    const auto didascalia = r.cerca(s09("LUOGO DI DESTINAZIONE"));
    ASSERT_TRUE(didascalia);
    EXPECT_EQ(didascalia->x, 3);
    EXPECT_EQ(didascalia->y, 102);
    EXPECT_EQ(didascalia->carattere.nome, ArialNarrow);
    EXPECT_EQ(didascalia->carattere.punti, 8);

    // The letterhead and addresses where the continuous form has them.
    const Testata09 t = testata09();
    posto09(r, 1, s09("DITTA ESEMPIO SRL"), 15, t.nome);
    posto09(r, 1, s09("X"), 245, t.cap);
    posto09(r, 1, TelefonoProva09, 15, t.telefono);
    posto09(r, 1, s09("P.Iva :     01234567890"), 15, t.piva);
    posto09(r, 1, s09("MAGAZZINO NORD"), 15, t.sede);
    posto09(r, 1, s09("BAR DELL'ANGOLO"), 280, t.parte);
    posto09(r, 1, s09("10100     TORINO"), 15, t.capCitta);
    posto09(r, 1, s09("MI"), 280, t.provincia);
    const auto nome = r.cerca(s09("DITTA ESEMPIO SRL"));
    EXPECT_EQ(nome->carattere, (Carattere{TimesNewRoman, 10}));

    // Another site of the invoice, another destination.
    FatturaStampa altra = fattura09();
    altra.sede = SedeStampa{s09("DEPOSITO SUD"), s09("VIA MARE 3"), s09("80100"), s09("NAPOLI"), s09("NA")};
    const Registrazione ra = a409(altra);
    posto09(ra, 1, s09("DEPOSITO SUD"), 15, t.sede);
    EXPECT_FALSE(ra.cerca(s09("MAGAZZINO NORD")));
}

TEST(FatturaPrt09A4, LaFacciaStrettaELiberationSansRistretta)
{
    EXPECT_EQ(famigliaCarattere(ArialNarrow).left(15), s09("Liberation Sans"));
    EXPECT_EQ(famigliaCarattere(s09("ARIAL NARROW SPECIAL G1")), famigliaCarattere(ArialNarrow));
    RegistroStampa s;
    s.impostaScala(0, 0, LarghezzaFattura09, AltezzaFattura09);
    s.impostaCarattere(Carattere{s09("arial"), 8});
    const double larga = s.larghezzaTesto(s09("LUOGO DI DESTINAZIONE"));
    s.impostaCarattere(Carattere{ArialNarrow, 8});
    const double stretta = s.larghezzaTesto(s09("LUOGO DI DESTINAZIONE"));
    EXPECT_LT(stretta, larga * 0.9);
    EXPECT_GT(stretta, larga * 0.7);
}

} // namespace
