// The invoice on the continuous form, recorded as a printer would get it:
// the header of every page (title or courtesy title, legal note, site or
// "I D E M" beside the party, codes row with the page number, payment row
// with the bank), 19 rows a page with a new page after the nineteenth, the
// columns with their right alignment and the free-goods and goods-discount
// marks, the bold reference rows with their delivery note's own site, the
// VAT summary with the expenses row adding up to the VAT total, the totals
// and the transport block of the types that carry it.

#include "core/formato.h"
#include "core/stampa.h"
#include "sales/register/fattura_continuo.h"

#include <QApplication>
#include <cmath>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::sales::emesse;

namespace {

QString sFc(const char *t) { return QString::fromUtf8(t); }

std::optional<TestoStampato> testoFcIn(const Registrazione &r, int pagina, double x, double y)
{
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6)
            return t;
    return std::nullopt;
}

// The height of one line of times new roman of `punti` in the form's scale.
double altezzaRigaFc(double punti, bool grassetto = false)
{
    RegistroStampa s;
    s.impostaScala(0, 0, LarghezzaFatturaContinuo, AltezzaFatturaContinuo);
    s.impostaCarattere(Carattere{TimesNewRoman, punti, grassetto});
    return s.altezzaTesto();
}

// Where each header row goes (party rows A to D, codes row E, payment row
// F), worked out from the rows above it.
struct RigheTestataFc {
    double a, b, c, d, e, f;
};

RigheTestataFc righeTestataFc()
{
    RigheTestataFc t{};
    t.a = std::nearbyint(60 + altezzaRigaFc(8)) + 85;
    t.b = std::nearbyint(t.a + altezzaRigaFc(10, true)) + 2;
    t.c = std::nearbyint(t.b + altezzaRigaFc(10)) + 2;
    t.d = std::nearbyint(t.c + altezzaRigaFc(10)) + 2;
    t.e = std::nearbyint(t.d + altezzaRigaFc(10)) + 17;
    t.f = std::nearbyint(t.e + altezzaRigaFc(10)) + 10;
    return t;
}

// The second summary row, under the carriage line; the totals row is 38
// below it.
double secondaRigaRiepilogoFc() { return std::nearbyint(497 + altezzaRigaFc(10)) + 2; }

DittaStampa dittaFc()
{
    DittaStampa d;
    d.nome = sFc("DITTA ESEMPIO SRL");
    d.banca = sFc("BANCA DI ROMA");
    d.iban = sFc("IT60X0542811101000000123456");
    return d;
}

RigaStampa rigaFc(const QString &codice, const QString &descrizione, double quantita, double prezzo,
                  double totale)
{
    RigaStampa r;
    r.codice = codice;
    r.descrizione = descrizione;
    r.unita = sFc("PZ");
    r.quantita = Decimal::fromDouble(quantita);
    r.prezzo = Decimal::fromDouble(prezzo);
    r.totale = Decimal::fromDouble(totale);
    r.iva = sFc("22");
    r.tipo = sFc("V");
    r.tipmov = sFc("AR");
    return r;
}

// Invoice 5 of customer 123 (class A, reliability B) with `righe` lines
// ART1, ART2, ... and one VAT slot.
FatturaStampa fatturaFc(int righe)
{
    FatturaStampa f;
    f.societa = 1;
    f.anno = 2026;
    f.numero = 5;
    f.data = QDate(2026, 3, 15);
    f.tipo.codice = sFc("FATTIMM");
    f.tipo.titolo = sFc("FATTURA IMMEDIATA");
    f.tipo.trasporto = true;
    f.tipo.trovato = true;
    f.causa = sFc("VENDITA");
    f.cliente = 123;
    ParteStampa &p = f.parte;
    p.trovata = true;
    p.codice = 123;
    p.nome = sFc("BAR DELL'ANGOLO");
    p.indirizzo = sFc("VIA VERDI 2");
    p.cap = sFc("20100");
    p.citta = sFc("MILANO");
    p.provincia = sFc("MI");
    p.piva = sFc("09876543210");
    p.classe = sFc("A");
    p.affidabilita = sFc("B");
    f.codpagamento = 1;
    f.pagamento = sFc("RIMESSA DIRETTA");
    f.riepilogo << RigaRiepilogo{sFc("22"), sFc("IVA 22%"), Decimal::fromDouble(100), Decimal::fromDouble(22)};
    f.totimp = Decimal::fromDouble(100);
    f.totiva = Decimal::fromDouble(22);
    f.bolli = Decimal::fromDouble(2);
    f.totale = Decimal::fromDouble(124);
    f.porto = sFc("FRANCO");
    f.acura = sFc("MITTENTE");
    f.aspetto = sFc("SCATOLE");
    f.colli = 3;
    f.peso = 12.5;
    f.dataUscita = QDate(2026, 3, 16);
    f.oraUscita = sFc("08:30:00");
    f.note = sFc("FRAGILE");
    for (int i = 1; i <= righe; ++i)
        f.righe << rigaFc(QStringLiteral("ART%1").arg(i), sFc("ACQUA"), i, 1, i);
    return f;
}

Registrazione disegnataFc(const FatturaStampa &f, bool cortesia = false, const DittaStampa &d = dittaFc())
{
    RegistroStampa s;
    stampaContinuo(s, f, d, cortesia);
    // The layout leaves the job open for its caller.
    EXPECT_FALSE(s.chiusa());
    EXPECT_TRUE(s.fine().ok());
    return s.registrazione();
}

void attesoFc(const Registrazione &r, int pagina, double x, double y, const QString &testo, bool grassetto = false)
{
    auto t = testoFcIn(r, pagina, x, y);
    ASSERT_TRUE(t) << "nothing at " << x << "," << y << " on page " << pagina << ": expected " << testo.toStdString();
    EXPECT_EQ(t->testo, testo) << "at " << x << "," << y;
    EXPECT_EQ(t->carattere.nome, TimesNewRoman) << testo.toStdString();
    EXPECT_EQ(t->carattere.grassetto, grassetto) << testo.toStdString();
}

// The rows of the item column (x 17), top down.
QList<double> righeArticoloFc(const Registrazione &r, int pagina)
{
    QList<double> out;
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (std::abs(t.x - 17) < 1e-6)
            out << t.y;
    return out;
}

TEST(FatturaContinuo, TestataConClienteSenzaSede)
{
    const Registrazione r = disegnataFc(fatturaFc(1));
    EXPECT_EQ(r.pagine, 1);
    // The form carries its own frame: nothing but texts.
    EXPECT_TRUE(r.tratti.isEmpty());
    attesoFc(r, 1, 300, 45, sFc("FATTURA IMMEDIATA        "));
    EXPECT_EQ(testoFcIn(r, 1, 300, 45)->carattere.punti, 15);
    attesoFc(r, 1, 300, 60, sFc("(D.P.R. 472 del 14/08/1996 - D.P.R. del 21/12/1996)"));
    EXPECT_EQ(testoFcIn(r, 1, 300, 60)->carattere.punti, 8);

    const RigheTestataFc y = righeTestataFc();
    struct Voce {
        double x, y;
        const char *testo;
        bool grassetto;
    };
    const Voce voci[] = {
        {15, y.a, "I D E M", false},
        {285, y.a, "BAR DELL'ANGOLO", true},
        {285, y.b, "VIA VERDI 2", false},
        {285, y.c, "20100     MILANO", false},
        {285, y.d, "MI", false},
        {15, y.e, " 123  AB", false},
        {185, y.e, "09876543210", false},
        {285, y.e, "VENDITA", false},
        {385, y.e, "15/03/2026", false},
        {465, y.e, " 5 ", false},
        {519, y.e, " 1 ", false},
        {15, y.f, "RIMESSA DIRETTA", false},
        {270, y.f, "BANCA DI ROMA", false},
    };
    for (const Voce &v : voci) {
        attesoFc(r, 1, v.x, v.y, sFc(v.testo), v.grassetto);
        EXPECT_EQ(testoFcIn(r, 1, v.x, v.y)->carattere.punti, 10) << v.testo;
    }
    // Without a site the left column holds "I D E M" only.
    for (double riga : {y.b, y.c, y.d})
        EXPECT_FALSE(testoFcIn(r, 1, 15, riga)) << riga;
}

TEST(FatturaContinuo, LIbanSegueUnaBancaDalNomeLungoSenzaSovrapporsi)
{
    DittaStampa d = dittaFc();
    d.banca = sFc("BANCA POPOLARE DELL'EMILIA ROMAGNA SOC. COOP.");
    RegistroStampa s;
    stampaContinuo(s, fatturaFc(1), d, false);
    const double y = righeTestataFc().f;
    const auto banca = testoFcIn(s.registrazione(), 1, 270, y);
    ASSERT_TRUE(banca);
    EXPECT_EQ(banca->testo, d.banca);
    s.impostaCarattere(banca->carattere);
    const double fineBanca = 270 + s.larghezzaTesto(d.banca);
    bool iban = false;
    for (const TestoStampato &t : s.registrazione().testiPagina(1))
        if (t.y == y && t.testo.startsWith(sFc("Iban "))) {
            iban = true;
            EXPECT_GT(t.x, fineBanca);
        }
    EXPECT_TRUE(iban);

    // Without a bank name the IBAN keeps its place on the form.
    d.banca.clear();
    RegistroStampa senza;
    stampaContinuo(senza, fatturaFc(1), d, false);
    attesoFc(senza.registrazione(), 1, 320, y, sFc("Iban IT60X0542811101000000123456"));
}

TEST(FatturaContinuo, SedeAccantoAlCliente)
{
    FatturaStampa f = fatturaFc(1);
    f.sede = SedeStampa{sFc("MAGAZZINO NORD"), sFc("VIA PO 1"), sFc("10100"), sFc("TORINO"), sFc("TO")};
    const Registrazione r = disegnataFc(f);
    const RigheTestataFc y = righeTestataFc();
    attesoFc(r, 1, 15, y.a, sFc("MAGAZZINO NORD"));
    attesoFc(r, 1, 15, y.b, sFc("VIA PO 1"));
    attesoFc(r, 1, 15, y.c, sFc("10100     TORINO"));
    attesoFc(r, 1, 15, y.d, sFc("TO"));
    attesoFc(r, 1, 285, y.a, sFc("BAR DELL'ANGOLO"), true);
    EXPECT_FALSE(r.cerca(sFc("I D E M")));
}

TEST(FatturaContinuo, FornitoreSenzaClasseNeAffidabilita)
{
    FatturaStampa f = fatturaFc(1);
    f.tipo.fornitore = true;
    f.cliente = 77;
    f.parte.fornitore = true;
    f.parte.codice = 77;
    f.parte.nome = sFc("GROSSISTA BEVANDE SPA");
    f.parte.indirizzo = sFc("VIA ROMA 9");
    // Marks left by an earlier customer must not show for a supplier.
    f.parte.classe = sFc("A");
    f.parte.affidabilita = sFc("B");
    const Registrazione r = disegnataFc(f);
    const RigheTestataFc y = righeTestataFc();
    attesoFc(r, 1, 285, y.a, sFc("GROSSISTA BEVANDE SPA"), true);
    attesoFc(r, 1, 285, y.b, sFc("VIA ROMA 9"));
    attesoFc(r, 1, 15, y.e, sFc(" 77  "));
}

TEST(FatturaContinuo, PartitaMancanteBloccoVuoto)
{
    FatturaStampa f = fatturaFc(1);
    f.parte = ParteStampa{};
    f.pagamento.clear();
    const Registrazione r = disegnataFc(f, false, DittaStampa{});
    const RigheTestataFc y = righeTestataFc();
    attesoFc(r, 1, 15, y.a, sFc("I D E M"));
    // The empty block keeps its room: the party rows print nothing but
    // blanks, the codes row stays in its place with the document's code.
    for (double riga : {y.a, y.b, y.c, y.d}) {
        const auto t = testoFcIn(r, 1, 285, riga);
        EXPECT_TRUE(!t || t->testo.trimmed().isEmpty()) << riga;
    }
    attesoFc(r, 1, 15, y.e, sFc(" 123    "));
    attesoFc(r, 1, 285, y.e, sFc("VENDITA"));
    EXPECT_FALSE(testoFcIn(r, 1, 185, y.e));
    EXPECT_FALSE(testoFcIn(r, 1, 15, y.f));
    EXPECT_FALSE(testoFcIn(r, 1, 270, y.f));
    attesoFc(r, 1, 320, y.f, sFc("Iban "));
    attesoFc(r, 1, 17, 260, sFc("ART1"));
}

TEST(FatturaContinuo, TitoloDiCortesiaSuOgniPagina)
{
    const Registrazione r = disegnataFc(fatturaFc(20), true);
    ASSERT_EQ(r.pagine, 2);
    for (int p = 1; p <= 2; ++p)
        attesoFc(r, p, 300, 45, sFc("FATTURA DI CORTESIA      "));
    EXPECT_FALSE(r.cerca(sFc("FATTURA IMMEDIATA        ")));
}

TEST(FatturaContinuo, DicianoveRigheAPaginaENuovaPaginaDopoLaDiciannovesima)
{
    struct Caso {
        int righe;
        int pagine;
        int ultimaPagina;       // rows on the last page
    };
    const Caso casi[] = {{0, 1, 0}, {1, 1, 1}, {18, 1, 18}, {19, 2, 0}, {20, 2, 1}, {38, 3, 0}, {39, 3, 1}};
    const RigheTestataFc y = righeTestataFc();
    const double totali = secondaRigaRiepilogoFc() + 38;
    for (const Caso &c : casi) {
        const Registrazione r = disegnataFc(fatturaFc(c.righe));
        ASSERT_EQ(r.pagine, c.pagine) << c.righe << " lines";
        int numero = 0;
        for (int p = 1; p <= c.pagine; ++p) {
            // Every page repeats the whole header with its own number.
            attesoFc(r, p, 300, 45, sFc("FATTURA IMMEDIATA        "));
            attesoFc(r, p, 285, y.a, sFc("BAR DELL'ANGOLO"), true);
            attesoFc(r, p, 519, y.e, QStringLiteral(" %1 ").arg(p));
            attesoFc(r, p, 270, y.f, sFc("BANCA DI ROMA"));
            const QList<double> righe = righeArticoloFc(r, p);
            const int attese = p == c.pagine ? c.ultimaPagina : RigheFatturaContinuoPerPagina;
            ASSERT_EQ(righe.size(), attese) << c.righe << " lines, page " << p;
            for (int i = 0; i < attese; ++i) {
                EXPECT_EQ(righe[i], 260 + 10 * i);
                attesoFc(r, p, 17, righe[i], QStringLiteral("ART%1").arg(++numero));
            }
            // Totals and transport on the last page only.
            EXPECT_EQ(testoFcIn(r, p, 480, totali).has_value(), p == c.pagine) << c.righe << " page " << p;
            EXPECT_EQ(testoFcIn(r, p, 435, 497).has_value(), p == c.pagine);
        }
        EXPECT_EQ(numero, c.righe);
    }
}

TEST(FatturaContinuo, ColonneEAllineamentoADestra)
{
    struct Caso {
        double quantita;
        double prezzo;
        double sconto;
        double totale;
        const char *tipo;
        const char *q;          // at 293
        const char *p;          // at 373, nullptr: nothing
        const char *s;          // at 422, nullptr: nothing
        const char *t;          // at 466, nullptr: nothing
    };
    const Caso casi[] = {
        {12.5, 1.5, 0, 18.75, "V", "     12,50", "1,50000", nullptr, "        18,75"},
        {1234.5, 2, 10, 1234, "V", "  1.234,50", "2,00000", "10,00", "     1.234,00"},
        {5, 0.1234, 0, 0.62, "V", "      5,00", "0,12340", nullptr, "         0,62"},
        // The integer part of -2,5 is -3: two characters, so 5 blanks.
        {-2.5, 4, 0, -10, "V", "     -2,50", "4,00000", nullptr, "       -10,00"},
        // Free goods: "OM" in the discount column, the total as an amount.
        {2, 1, 0, 2, "O", "      2,00", "1,00000", "OM", "         2,00"},
        // A discount of their own wins over the marks.
        {2, 1, 50, 1, "O", "      2,00", "1,00000", "50,00", "         1,00"},
        // Goods discount: "SM" and "Sconto Merce" in place of the amount.
        {3, 1, 0, 3, "S", "      3,00", "1,00000", "SM", "Sconto Merce"},
        // Nothing in the total column for a 0 total, whatever the kind; no
        // price for a 0 price; the note lines' 0 quantity still prints.
        {3, 0, 0, 0, "S", "      3,00", nullptr, "SM", nullptr},
        {0, 0, 0, 0, "V", "      0,00", nullptr, nullptr, nullptr},
        // Amounts too wide for their blanks start at their column.
        {12345678, 1, 0, 1234567890, "V", "12.345.678,00", "1,00000", nullptr, "1.234.567.890,00"},
    };
    FatturaStampa f = fatturaFc(0);
    for (const Caso &c : casi) {
        RigaStampa riga = rigaFc(sFc("COD"), sFc("ACQUA"), c.quantita, c.prezzo, c.totale);
        riga.sconto = Decimal::fromDouble(c.sconto);
        riga.tipo = sFc(c.tipo);
        f.righe << riga;
    }
    const Registrazione r = disegnataFc(f);
    double y = 250;
    const auto controlla = [&](double x, const char *atteso, const Caso &c) {
        const auto t = testoFcIn(r, 1, x, y);
        ASSERT_EQ(t.has_value(), atteso != nullptr) << "x " << x << " for quantity " << c.quantita;
        if (t) {
            EXPECT_EQ(t->testo, sFc(atteso)) << "x " << x;
            EXPECT_EQ(t->carattere.punti, 8);
            EXPECT_FALSE(t->carattere.grassetto);
        }
    };
    for (const Caso &c : casi) {
        y += 10;
        attesoFc(r, 1, 17, y, sFc("COD"));
        attesoFc(r, 1, 87, y, sFc("ACQUA"));
        attesoFc(r, 1, 272, y, sFc("PZ"));
        attesoFc(r, 1, 518, y, sFc("22"));
        controlla(293, c.q, c);
        controlla(373, c.p, c);
        controlla(422, c.s, c);
        controlla(466, c.t, c);
    }
}

TEST(FatturaContinuo, RigheRifInGrassettoSoloConRMaiuscola)
{
    struct Caso {
        const char *descrizione;
        bool grassetto;
    };
    const Caso casi[] = {{"Rif. DDT n. 12 del 10/03/2026", true},
                         {"RIF. DDT n. 12", false},
                         {"rif. DDT n. 12", false},
                         {" Rif. DDT n. 12", false}};
    FatturaStampa f = fatturaFc(0);
    for (const Caso &c : casi)
        f.righe << rigaFc(sFc("COD"), sFc(c.descrizione), 0, 0, 0);
    const Registrazione r = disegnataFc(f);
    double y = 250;
    for (const Caso &c : casi) {
        y += 10;
        attesoFc(r, 1, 17, y, sFc("COD"), c.grassetto);
        attesoFc(r, 1, 87, y, sFc(c.descrizione), c.grassetto);
        // The rest of the row is regular.
        attesoFc(r, 1, 272, y, sFc("PZ"));
        attesoFc(r, 1, 293, y, sFc("      0,00"));
    }
}

TEST(FatturaContinuo, SedeDellaBollaDopoIRiferimentiDeiClientiDisk3)
{
    const SedeStampa sede{sFc("MAGAZZINO NORD"), sFc("VIA PO 1"), sFc("10100"), sFc("TORINO"), sFc("TO")};
    const QString conSede = sFc("Rif. DDT n. 12   ") + sFc("MAGAZZINO NORD").leftJustified(45) + sFc("   ") +
                            sFc("VIA PO 1").leftJustified(35);
    struct Caso {
        const char *disk3;
        bool fornitore;
        QList<QString> attese;  // the descriptions of the three rows
    };
    // Rows: a reference whose note has a site, a later reference whose note
    // has none, an ordinary line that carries a site all the same.
    const QList<QString> semplici{sFc("Rif. DDT n. 12"), sFc("Rif. DDT n. 13"), sFc("ACQUA")};
    const Caso casi[] = {
        {"S", false, {conSede, sFc("Rif. DDT n. 13"), sFc("ACQUA")}},
        {" ", false, semplici},
        {"N", false, semplici},
        {"S", true, semplici},
    };
    for (const Caso &c : casi) {
        FatturaStampa f = fatturaFc(0);
        f.parte.disk3 = sFc(c.disk3);
        f.parte.fornitore = c.fornitore;
        f.tipo.fornitore = c.fornitore;
        RigaStampa primo = rigaFc(sFc(""), sFc("Rif. DDT n. 12"), 0, 0, 0);
        primo.numbo = 12;
        primo.annobo = 2026;
        primo.sedeBolla = sede;
        RigaStampa secondo = rigaFc(sFc(""), sFc("Rif. DDT n. 13"), 0, 0, 0);
        secondo.numbo = 13;
        secondo.annobo = 2026;
        RigaStampa articolo = rigaFc(sFc("ART1"), sFc("ACQUA"), 1, 1, 1);
        articolo.sedeBolla = sede;
        f.righe << primo << secondo << articolo;
        const Registrazione r = disegnataFc(f);
        for (int i = 0; i < 3; ++i)
            attesoFc(r, 1, 87, 260 + 10 * i, c.attese.at(i), i < 2);
    }
}

TEST(FatturaContinuo, RiepilogoConSpeseSommaAlTotaleIva)
{
    struct Slot {
        const char *codice;
        const char *descrizione;
        double imponibile;
        double imposta;
    };
    const Slot slot[] = {{"22", "IVA 22%", 1000, 220},    {"10", "IVA 10%", 500, 50},  {"04", "IVA 4%", 250, 10},
                         {"05", "IVA 5%", 100, 5},        {"51", "ESENTE ART.10", 80, 0}};
    struct Caso {
        int slot;
        bool spese;
    };
    const Caso casi[] = {{1, false}, {2, true}, {3, true}, {4, false}, {4, true}, {5, true}};
    const double y2 = secondaRigaRiepilogoFc();
    for (const Caso &c : casi) {
        FatturaStampa f = fatturaFc(2);
        f.riepilogo.clear();
        double totiva = 0;
        for (int i = 0; i < c.slot; ++i) {
            const Slot &s = slot[i];
            f.riepilogo << RigaRiepilogo{sFc(s.codice), sFc(s.descrizione), Decimal::fromDouble(s.imponibile),
                                         Decimal::fromDouble(s.imposta)};
            totiva += s.imposta;
        }
        if (c.spese) {
            f.spese = Decimal::fromDouble(10);
            f.ivaSpese = sFc("22");
            f.descrizioneIvaSpese = sFc("IVA 22%");
            f.impostaSpese = Decimal::fromDouble(2.2);
            totiva += 2.2;
        }
        f.totiva = Decimal::fromDouble(totiva);
        const Registrazione r = disegnataFc(f);
        const double totali = y2 + 38;
        const auto totaleIva = testoFcIn(r, 1, 380, totali);
        ASSERT_TRUE(totaleIva);
        EXPECT_EQ(totaleIva->testo, formatta(Decimal::fromDouble(totiva), MascheraImporto));

        // The tax column (x 230): one row per slot plus the expenses row,
        // top down, inside the summary's room above the totals row.
        QList<TestoStampato> imposte;
        for (const TestoStampato &t : r.testiPagina(1))
            if (std::abs(t.x - 230) < 1e-6)
                imposte << t;
        const int righe = c.slot + (c.spese ? 1 : 0);
        ASSERT_EQ(imposte.size(), righe) << c.slot << " slots";
        double somma = 0;
        for (int i = 0; i < righe; ++i) {
            const TestoStampato &t = imposte.at(i);
            somma += *leggiNumero(t.testo);
            if (i > 0) {
                EXPECT_GT(t.y, imposte.at(i - 1).y);
            }
            EXPECT_GE(t.y, 497);
            EXPECT_LE(t.y + altezzaRigaFc(t.carattere.punti), totali) << "row " << i;
            // The whole row shares its height and font.
            const auto imponibile = testoFcIn(r, 1, 120, t.y);
            ASSERT_TRUE(imponibile);
            EXPECT_EQ(imponibile->carattere.punti, t.carattere.punti);
            EXPECT_TRUE(testoFcIn(r, 1, 170, t.y));
            EXPECT_TRUE(testoFcIn(r, 1, 15, t.y));
        }
        EXPECT_NEAR(somma, totiva, 1e-9) << c.slot << " slots";
        if (righe <= 4) {
            // The form's own rows, in the form's font.
            const double attese[] = {497, y2, y2 + 10, y2 + 20};
            for (int i = 0; i < righe; ++i) {
                EXPECT_EQ(imposte.at(i).y, attese[i]);
                EXPECT_EQ(imposte.at(i).carattere.punti, 10);
            }
        } else {
            EXPECT_LT(imposte.at(0).carattere.punti, 10);
        }
        // The expenses row comes last, with its own code and amounts.
        if (c.spese) {
            const TestoStampato &ultima = imposte.last();
            EXPECT_EQ(ultima.testo, sFc("2,20"));
            EXPECT_EQ(testoFcIn(r, 1, 120, ultima.y)->testo, sFc("10,00"));
            EXPECT_EQ(testoFcIn(r, 1, 15, ultima.y)->testo, sFc("IVA 22%"));
        }
    }
}

TEST(FatturaContinuo, TotaliETrasportoSecondoIlTipo)
{
    FatturaStampa f = fatturaFc(2);
    f.totimp = Decimal::fromDouble(1234.5);
    f.totiva = Decimal::fromDouble(271.59);
    f.totale = Decimal::fromDouble(1508.09);
    f.bolli = Decimal::fromDouble(2);
    const Registrazione r = disegnataFc(f);
    const double y2 = secondaRigaRiepilogoFc();
    const double yt = std::nearbyint(y2 + 38 + altezzaRigaFc(10)) + 20;
    struct Voce {
        double x, y;
        const char *testo;
    };
    const Voce voci[] = {
        {70, 475, "1.234,50"},   {470, 475, "2,00"},        {435, 497, "FRANCO"},
        {280, y2 + 38, "1.234,50"}, {380, y2 + 38, "271,59"}, {480, y2 + 38, "1.508,09"},
        {115, yt, "MITTENTE"},   {210, yt, "SCATOLE"},      {346, yt, " 3 "},
        {380, yt, " 12,5 "},     {405, yt, "16/03/2026"},   {480, yt, "08:30"},
        {118, yt + 30, "FRAGILE"},
    };
    for (const Voce &v : voci) {
        attesoFc(r, 1, v.x, v.y, sFc(v.testo));
        EXPECT_EQ(testoFcIn(r, 1, v.x, v.y)->carattere.punti, 10) << v.testo;
    }

    // A type whose `stafi` is not "SI" prints no transport block; an empty
    // carriage prints one blank.
    f.tipo.trasporto = false;
    f.porto.clear();
    const Registrazione senza = disegnataFc(f);
    attesoFc(senza, 1, 435, 497, sFc(" "));
    attesoFc(senza, 1, 480, y2 + 38, sFc("1.508,09"));
    for (const char *testo : {"MITTENTE", "SCATOLE", "16/03/2026", "08:30", "FRAGILE"})
        EXPECT_FALSE(senza.cerca(sFc(testo))) << testo;
    EXPECT_FALSE(testoFcIn(senza, 1, 346, yt));
}

TEST(FatturaContinuo, DocumentoSenzaRigheStampaTestataETotali)
{
    FatturaStampa f = fatturaFc(0);
    f.riepilogo.clear();
    f.totimp = Decimal();
    f.totiva = Decimal();
    f.bolli = Decimal();
    f.totale = Decimal();
    const Registrazione r = disegnataFc(f);
    EXPECT_EQ(r.pagine, 1);
    EXPECT_TRUE(righeArticoloFc(r, 1).isEmpty());
    attesoFc(r, 1, 300, 45, sFc("FATTURA IMMEDIATA        "));
    attesoFc(r, 1, 519, righeTestataFc().e, sFc(" 1 "));
    const double totali = secondaRigaRiepilogoFc() + 38;
    attesoFc(r, 1, 70, 475, sFc("0,00"));
    attesoFc(r, 1, 280, totali, sFc("0,00"));
    attesoFc(r, 1, 480, totali, sFc("0,00"));
    // No summary rows.
    EXPECT_FALSE(testoFcIn(r, 1, 230, 497));
}

TEST(FatturaContinuo, TestapDaSolaStampaUnaPagina)
{
    RegistroStampa s;
    s.impostaScala(0, 0, LarghezzaFatturaContinuo, AltezzaFatturaContinuo);
    testap(s, fatturaFc(3), dittaFc(), false, 4);
    ASSERT_TRUE(s.fine().ok());
    const Registrazione &r = s.registrazione();
    EXPECT_EQ(r.pagine, 1);
    attesoFc(r, 1, 519, righeTestataFc().e, sFc(" 4 "));
    // Only the header: no rows, no totals.
    EXPECT_TRUE(righeArticoloFc(r, 1).isEmpty());
    EXPECT_FALSE(testoFcIn(r, 1, 70, 475));
}

} // namespace
