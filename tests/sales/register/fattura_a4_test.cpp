// The A4 invoice and its PDF copy's layout, recorded as a printer would
// get them: the frame with its captions in the fixed-pitch face, the
// title and the courtesy title, the destination and party blocks, the
// header values, the rows (23 a page, 26 in the PDF copy) inside the
// column boxes with the amounts right-aligned by blanks, "OM"/"SM", the
// bold reference rows, and on the last page the transport data, the VAT
// summary inside its box and the totals.

#include "core/formato.h"
#include "core/stampa.h"
#include "sales/delivery/condizioni_a4_prova.h"
#include "sales/register/fattura_a4.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::sales::emesse;

namespace {

QString fa4t(const char *t) { return QString::fromUtf8(t); }

std::optional<TestoStampato> testoInFa4(const Registrazione &r, int pagina, double x, double y)
{
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6)
            return t;
    return std::nullopt;
}

std::optional<TestoStampato> trovaInFa4(const Registrazione &r, int pagina, const QString &testo)
{
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (t.testo == testo)
            return t;
    return std::nullopt;
}

void attesoInFa4(const Registrazione &r, int pagina, double x, double y, const QString &testo)
{
    auto t = testoInFa4(r, pagina, x, y);
    ASSERT_TRUE(t) << "nothing at " << x << "," << y << " on page " << pagina << ": expected "
                   << testo.toStdString();
    EXPECT_EQ(t->testo, testo) << "at " << x << "," << y;
}

// The texts of the code column (x = 4) between the column heads and the
// summary, top down: one per row.
QList<TestoStampato> righeCorpoFa4(const Registrazione &r, int pagina)
{
    QList<TestoStampato> out;
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (std::abs(t.x - 4) < 1e-6 && t.y > CimaColonneFatturaA4 && t.y < FondoColonneFatturaA4)
            out << t;
    return out;
}

// The height of one line of "times new roman" at `punti`, in the layout's
// units.
double altezzaRigaFa4(double punti)
{
    RegistroStampa s;
    s.impostaScala(0, 0, LarghezzaFatturaA4, AltezzaFatturaA4);
    s.impostaCarattere(Carattere{TimesNewRoman, punti});
    return s.altezzaTesto();
}

DittaStampa dittaFa4()
{
    DittaStampa d;
    d.nome = fa4t("DITTA ESEMPIO SRL");
    d.indirizzo = fa4t("VIA ROMA 1");
    d.cap = fa4t("00100");
    d.localita = fa4t("ROMA");
    d.provincia = fa4t("RM");
    d.telefono1 = fa4t("06 1234");
    d.piva = fa4t("01234567897");
    d.email = fa4t("info@ditta.it");
    d.banca = fa4t("BANCA DI ROMA");
    d.iban = fa4t("IT60X0542811101000000123456");
    return d;
}

RigaStampa rigaFa4t(int numero, double quantita = 1, double prezzo = 10, double totale = 10)
{
    RigaStampa r;
    r.numero = numero;
    r.codice = QStringLiteral("ART%1").arg(numero);
    r.descrizione = fa4t("DESCRIZIONE");
    r.unita = fa4t("PZ");
    r.quantita = Decimal::fromDouble(quantita);
    r.prezzo = Decimal::fromDouble(prezzo);
    r.totale = Decimal::fromDouble(totale);
    r.iva = fa4t("22");
    r.tipo = fa4t("V");
    r.tipmov = fa4t("AR");
    return r;
}

// Invoice 5 of customer 123 (class A, reliability B) without site, with
// transport data, one VAT slot and `righe` lines.
FatturaStampa fatturaFa4(int righe)
{
    FatturaStampa f;
    f.societa = 1;
    f.anno = 2026;
    f.numero = 5;
    f.data = QDate(2026, 3, 15);
    f.serie = fa4t("FT");
    f.tipo.codice = fa4t("FT");
    f.tipo.titolo = fa4t("FATTURA ACCOMPAGNATORIA");
    f.tipo.trasporto = true;
    f.tipo.trovato = true;
    f.causa = fa4t("VENDITA");
    f.cliente = 123;
    f.parte.trovata = true;
    f.parte.codice = 123;
    f.parte.nome = fa4t("BAR DELL'ANGOLO");
    f.parte.indirizzo = fa4t("VIA VERDI 2");
    f.parte.cap = fa4t("20100");
    f.parte.citta = fa4t("MILANO");
    f.parte.provincia = fa4t("MI");
    f.parte.piva = fa4t("09876543210");
    f.parte.classe = fa4t("A");
    f.parte.affidabilita = fa4t("B");
    f.codpagamento = 1;
    f.pagamento = fa4t("RIMESSA DIRETTA");
    f.riepilogo = {RigaRiepilogo{fa4t("22"), fa4t("IVA 22%"), Decimal::fromDouble(100), Decimal::fromDouble(22)}};
    f.totimp = Decimal::fromDouble(100);
    f.totiva = Decimal::fromDouble(22);
    f.totale = Decimal::fromDouble(122);
    f.aspetto = fa4t("SCATOLE");
    f.porto = fa4t("FRANCO");
    f.acura = fa4t("MITTENTE");
    f.colli = 3;
    f.peso = 12.5;
    f.dataUscita = QDate(2026, 3, 16);
    f.oraUscita = fa4t("08:30:00");
    f.note = fa4t("FRAGILE");
    for (int i = 1; i <= righe; ++i)
        f.righe << rigaFa4t(i);
    return f;
}

Registrazione stampataFa4(const FatturaStampa &f, OpzioniA4 o = {})
{
    RegistroStampa s;
    stampa2(s, f, dittaFa4(), o);
    EXPECT_TRUE(s.fine().ok());
    return s.registrazione();
}

const OpzioniA4 PdfFa4{true, false};

TEST(FatturaA4, CorniceDidascalieTitoloEIntestazione)
{
    const Registrazione r = stampataFa4(fatturaFa4(1));
    auto titolo = testoInFa4(r, 1, 300, 45);
    ASSERT_TRUE(titolo);
    EXPECT_EQ(titolo->testo, fa4t("FATTURA ACCOMPAGNATORIA  "));
    EXPECT_EQ(titolo->carattere.punti, 15);
    auto nota = testoInFa4(r, 1, 300, 60);
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->testo, fa4t("(Documento privo di valenza fiscale ai sensi"));
    EXPECT_EQ(nota->carattere.punti, 8);
    attesoInFa4(r, 1, 300, 60 + altezzaRigaFa4(8), fa4t("dell\u2019art. 21 Dpr 633/72.)"));

    struct Didascalia {
        double x, y;
        const char *testo;
        double punti;
    };
    const Didascalia didascalie[] = {
        {3, 102, "LUOGO DI DESTINAZIONE", 5},   {481, 172, "PAGINA", 5},     {4, 212, " COD.ARTICOLO", 8},
        {342, 212, "PREZZO V.", 8},              {492, 212, "IVA", 8},        {3, 514, "COD.IVA", 5},
        {431, 534, "BOLLI(Es.ART.15)", 5},       {301, 594, "ORA DEL RITIRO", 5},
        {401, 614, "FIRMA DEL CESSIONARIO", 5},
    };
    for (const Didascalia &e : didascalie) {
        auto t = testoInFa4(r, 1, e.x, e.y);
        ASSERT_TRUE(t) << e.testo;
        EXPECT_EQ(t->testo, fa4t(e.testo));
        EXPECT_EQ(famigliaCarattere(t->carattere.nome), famigliaCarattere(CourierNew)) << e.testo;
        EXPECT_EQ(t->carattere.punti, e.punti) << e.testo;
    }
    test::condizioniA4NellaPagina(r, LarghezzaFatturaA4, AltezzaFatturaA4);

    // Forty-six boxes, 4 dots wide, the column bodies from 220 to 510.
    const auto tratti = r.trattiPagina(1);
    EXPECT_EQ(tratti.size(), 46);
    for (const TrattoStampato &t : tratti)
        EXPECT_EQ(t.spessore, 4);
    EXPECT_TRUE(tratti.contains(TrattoStampato{TrattoStampato::Riquadro, 420, 220, 490, 510, 4, 1}));
    EXPECT_TRUE(tratti.contains(TrattoStampato{TrattoStampato::Riquadro, 430, 532, 510, 552, 4, 1}));

    auto nome = testoInFa4(r, 1, 15, 22);
    ASSERT_TRUE(nome);
    EXPECT_EQ(nome->testo, fa4t("DITTA ESEMPIO SRL"));
    EXPECT_TRUE(nome->carattere.grassetto);
    EXPECT_EQ(nome->carattere.punti, 20);
    attesoInFa4(r, 1, 15, 42, fa4t("VIA ROMA 1"));
    EXPECT_TRUE(trovaInFa4(r, 1, fa4t("00100     ROMA  RM")));
    EXPECT_TRUE(trovaInFa4(r, 1, fa4t("Tel. 06 1234 Cell. ")));
    EXPECT_TRUE(trovaInFa4(r, 1, fa4t("P.Iva :  01234567897")));
    EXPECT_TRUE(trovaInFa4(r, 1, fa4t("Email :   info@ditta.it")));
}

TEST(FatturaA4, ValoriDiTestataPagamentoEBanca)
{
    const Registrazione r = stampataFa4(fatturaFa4(1));
    attesoInFa4(r, 1, 5, 177, fa4t(" 123  AB"));
    attesoInFa4(r, 1, 85, 177, fa4t("09876543210"));
    attesoInFa4(r, 1, 220, 177, fa4t("VENDITA"));
    attesoInFa4(r, 1, 325, 177, fa4t("15/03/2026"));
    attesoInFa4(r, 1, 425, 177, fa4t(" 5 "));
    attesoInFa4(r, 1, 485, 177, fa4t(" 1 "));
    attesoInFa4(r, 1, 5, 197, fa4t("RIMESSA DIRETTA"));
    attesoInFa4(r, 1, 175, 197, fa4t("BANCA DI ROMA"));
    auto iban = trovaInFa4(r, 1, fa4t("Iban: IT60X0542811101000000123456"));
    ASSERT_TRUE(iban);
    EXPECT_EQ(iban->y, 197);
    EXPECT_GT(iban->x, 185);
    EXPECT_EQ(iban->x, std::round(iban->x));
}

TEST(FatturaA4, TitoloDiCortesiaSuOgniPagina)
{
    struct Caso {
        OpzioniA4 opzioni;
        const char *titolo;
    };
    const Caso casi[] = {
        {{false, false}, "FATTURA ACCOMPAGNATORIA  "},
        {{false, true}, "FATTURA DI CORTESIA      "},
        {{true, true}, "FATTURA DI CORTESIA      "},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.titolo);
        const Registrazione r = stampataFa4(fatturaFa4(30), c.opzioni);
        ASSERT_EQ(r.pagine, 2);
        for (int pagina = 1; pagina <= 2; ++pagina) {
            attesoInFa4(r, pagina, 300, 45, fa4t(c.titolo));
            // The fiscal note on every page, courtesy copy or not.
            attesoInFa4(r, pagina, 300, 60, fa4t("(Documento privo di valenza fiscale ai sensi"));
        }
    }
}

TEST(FatturaA4, DestinazioneEParte)
{
    struct Caso {
        const char *nome;
        std::function<void(FatturaStampa &)> prepara;
        QStringList sinistra;      // top down, x 15
        QStringList destra;        // top down, x 280
        const char *codici;        // at (5, 177)
    };
    const auto conSede = [](FatturaStampa &f) {
        f.sede = SedeStampa{fa4t("MAGAZZINO NORD"), fa4t("VIA PO 1"), fa4t("10100"), fa4t("TORINO"), fa4t("TO")};
    };
    const auto fornitore = [](FatturaStampa &f) {
        f.tipo.fornitore = true;
        f.parte.fornitore = true;
        f.parte.nome = fa4t("GROSSISTA SPA");
        // Whatever the record held, a supplier prints no marks.
        f.parte.classe = fa4t("C");
        f.parte.affidabilita = fa4t("3");
    };
    const auto mancante = [](FatturaStampa &f) {
        f.parte = ParteStampa{};
        f.parte.codice = 123;
    };
    const QStringList cliente{fa4t("BAR DELL'ANGOLO"), fa4t("VIA VERDI 2"), fa4t("20100     MILANO"), fa4t("MI")};
    const Caso casi[] = {
        {"cliente con sede", conSede,
         {fa4t("MAGAZZINO NORD"), fa4t("VIA PO 1"), fa4t("10100     TORINO"), fa4t("TO")}, cliente, " 123  AB"},
        {"cliente senza sede", [](FatturaStampa &) {}, {DestinazioneIdemFattura}, cliente, " 123  AB"},
        {"fornitore", fornitore,
         {DestinazioneIdemFattura},
         {fa4t("GROSSISTA SPA"), fa4t("VIA VERDI 2"), fa4t("20100     MILANO"), fa4t("MI")},
         " 123    "},
        {"parte non in archivio", mancante, {DestinazioneIdemFattura}, {}, " 123    "},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        FatturaStampa f = fatturaFa4(1);
        c.prepara(f);
        const Registrazione r = stampataFa4(f);
        QStringList sinistra, destra;
        QList<double> ySinistra, yDestra;
        for (const TestoStampato &t : r.testiPagina(1)) {
            if (t.y < 112 || t.y >= 170)
                continue;
            if (t.x == 15) {
                sinistra << t.testo;
                ySinistra << t.y;
            } else if (t.x == 280) {
                destra << t.testo;
                yDestra << t.y;
            }
        }
        EXPECT_EQ(sinistra, c.sinistra);
        EXPECT_EQ(destra, c.destra);
        // The first row bold, the others regular; a row's two texts level.
        auto idem = testoInFa4(r, 1, 15, 112);
        ASSERT_TRUE(idem);
        EXPECT_TRUE(idem->carattere.grassetto);
        if (c.destra.size() > 1) {
            EXPECT_TRUE(testoInFa4(r, 1, 280, 112)->carattere.grassetto);
            EXPECT_FALSE(trovaInFa4(r, 1, c.destra[1])->carattere.grassetto);
        }
        if (c.sinistra.size() == c.destra.size()) {
            EXPECT_EQ(ySinistra, yDestra);
        }
        attesoInFa4(r, 1, 5, 177, fa4t(c.codici));
    }
}

TEST(FatturaA4, RighePerPaginaEInterruzione)
{
    struct Caso {
        bool pdf;
        int righe;
        int pagine;
        int sullUltima;
    };
    const Caso casi[] = {
        {false, 22, 1, 22}, {false, 23, 2, 0}, {false, 24, 2, 1}, {false, 47, 3, 1},
        {true, 25, 1, 25},  {true, 26, 2, 0},  {true, 27, 2, 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 righe, pdf %2").arg(c.righe).arg(int(c.pdf)).toStdString());
        const Registrazione r = stampataFa4(fatturaFa4(c.righe), OpzioniA4{c.pdf, false});
        const int perPagina = c.pdf ? RigheFatturaPdfPerPagina : RigheFatturaA4PerPagina;
        ASSERT_EQ(r.pagine, c.pagine);
        int numero = 1;
        for (int pagina = 1; pagina <= c.pagine; ++pagina) {
            const auto righe = righeCorpoFa4(r, pagina);
            EXPECT_EQ(righe.size(), pagina < c.pagine ? perPagina : c.sullUltima) << "page " << pagina;
            // Lines in order, continuing from page to page.
            for (const TestoStampato &t : righe)
                EXPECT_EQ(t.testo, QStringLiteral("ART%1").arg(numero++));
            // Every page framed and numbered from 1.
            EXPECT_EQ(r.trattiPagina(pagina).size(), 46);
            attesoInFa4(r, pagina, 485, 177, QStringLiteral(" %1 ").arg(pagina));
            // The totals on the last page only.
            EXPECT_EQ(testoInFa4(r, pagina, 410, 556).has_value(), pagina == c.pagine);
            EXPECT_EQ(testoInFa4(r, pagina, 10, 578).has_value(), pagina == c.pagine);
        }
    }
}

TEST(FatturaA4, RigheDentroLeColonne)
{
    const double alta = altezzaRigaFa4(8);
    for (const OpzioniA4 &o : {OpzioniA4{}, PdfFa4}) {
        SCOPED_TRACE(o.pdf ? "pdf" : "a4");
        const Registrazione r = stampataFa4(fatturaFa4(o.pdf ? 26 : 23), o);
        const auto righe = righeCorpoFa4(r, 1);
        ASSERT_EQ(righe.size(), o.pdf ? 26 : 23);
        // The first row under the heads, 4 units (3 in the PDF copy) below
        // the line the frame leaves; the same pitch all the way down.
        EXPECT_EQ(righe.first().y, std::nearbyint(212 + altezzaRigaFa4(10)) + (o.pdf ? 3 : 4));
        for (qsizetype i = 1; i < righe.size(); ++i)
            EXPECT_EQ(righe[i].y - righe[i - 1].y, righe[1].y - righe[0].y);
        EXPECT_GE(righe.first().y, CimaColonneFatturaA4);
        EXPECT_LE(righe.last().y + alta, FondoColonneFatturaA4);
    }
}

TEST(FatturaA4, ColonneEAllineamentoADestra)
{
    struct Caso {
        double quantita, prezzo, totale;
        const char *q;
        const char *p, *pPdf;   // nullptr: nothing in the price column
        const char *t, *iva;
    };
    const Caso casi[] = {
        {12, 1.5, 18, "     12,00", "1,50000", "1,50000", "        18,00", "22"},
        {1234.5, 2, 2469, "  1.234,50", "2,00000", "2,00000", "     2.469,00", "22"},
        {-3.5, 10, -35, "     -3,50", "10,00000", "10,00000", "       -35,00", "22"},
        // A price's fifth decimal, on paper and in the PDF copy alike.
        {2, 0.01235, 0.0247, "      2,00", "0,01235", "0,01235", "         0,02", "22"},
        // Too wide for the blanks: no blank at all.
        {1234567, 1, 1234567, "1.234.567,00", "1,00000", "1,00000", "  1.234.567,00", "22"},
        // No price, no amount: the price column empty, the padded zero
        // amount, two blanks for the VAT code.
        {2, 0, 0, "      2,00", nullptr, nullptr, "         0,00", "  "},
    };
    FatturaStampa f = fatturaFa4(0);
    for (const Caso &c : casi)
        f.righe << rigaFa4t(int(f.righe.size()) + 1, c.quantita, c.prezzo, c.totale);
    for (const bool pdf : {false, true}) {
        SCOPED_TRACE(pdf ? "pdf" : "a4");
        const Registrazione r = stampataFa4(f, OpzioniA4{pdf, false});
        const auto righe = righeCorpoFa4(r, 1);
        ASSERT_EQ(righe.size(), qsizetype(std::size(casi)));
        for (qsizetype i = 0; i < righe.size(); ++i) {
            const Caso &c = casi[i];
            SCOPED_TRACE(c.q);
            const double y = righe[i].y;
            attesoInFa4(r, 1, 72, y, fa4t("DESCRIZIONE"));
            attesoInFa4(r, 1, 272, y, fa4t("PZ"));
            attesoInFa4(r, 1, 300, y, fa4t(c.q));
            if (const char *p = pdf ? c.pPdf : c.p)
                attesoInFa4(r, 1, 348, y, fa4t(p));
            else
                EXPECT_FALSE(testoInFa4(r, 1, 348, y));
            EXPECT_FALSE(testoInFa4(r, 1, 402, y));
            attesoInFa4(r, 1, 430, y, fa4t(c.t));
            attesoInFa4(r, 1, 492, y, fa4t(c.iva));
            EXPECT_EQ(testoInFa4(r, 1, 430, y)->carattere, (Carattere{TimesNewRoman, 8}));
        }
    }
}

TEST(FatturaA4, RigaSenzaQuantitaStampaSoloCodiceDescrizioneEUnita)
{
    FatturaStampa f = fatturaFa4(0);
    RigaStampa nota = rigaFa4t(1, 0, 5, 5);
    nota.descrizione = fa4t("CONSEGNA AL PIANO");
    f.righe << nota << rigaFa4t(2);
    const Registrazione r = stampataFa4(f);
    const auto righe = righeCorpoFa4(r, 1);
    ASSERT_EQ(righe.size(), 2);
    const double y = righe[0].y;
    QStringList stampati;
    for (const TestoStampato &t : r.testiPagina(1))
        if (t.y == y)
            stampati << t.testo;
    EXPECT_EQ(stampati, (QStringList{fa4t("ART1"), fa4t("CONSEGNA AL PIANO"), fa4t("PZ")}));
}

TEST(FatturaA4, OmaggioEScontoMerce)
{
    struct Caso {
        const char *tipo;
        double sconto;
        const char *sc;         // nullptr: nothing under "SC."
        const char *importo;
    };
    const Caso casi[] = {
        {"O", 0, "OM", "OMAGGIO"},
        {"S", 0, "SM", "Sconto Merce"},
        {"O", 10, "10,00", "OMAGGIO"},
        {"S", 5.5, "5,50", "Sconto Merce"},
        {"V", 0, nullptr, "        10,00"},
        {"V", 15, "15,00", "        10,00"},
    };
    FatturaStampa f = fatturaFa4(0);
    for (const Caso &c : casi) {
        RigaStampa riga = rigaFa4t(int(f.righe.size()) + 1);
        riga.tipo = fa4t(c.tipo);
        riga.sconto = Decimal::fromDouble(c.sconto);
        f.righe << riga;
    }
    const Registrazione r = stampataFa4(f);
    const auto righe = righeCorpoFa4(r, 1);
    ASSERT_EQ(righe.size(), qsizetype(std::size(casi)));
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const Caso &c = casi[i];
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(fa4t(c.tipo)).arg(c.sconto).toStdString());
        if (c.sc)
            attesoInFa4(r, 1, 402, righe[i].y, fa4t(c.sc));
        else
            EXPECT_FALSE(testoInFa4(r, 1, 402, righe[i].y));
        attesoInFa4(r, 1, 430, righe[i].y, fa4t(c.importo));
    }
}

TEST(FatturaA4, RigheDiRiferimentoInGrassetto)
{
    FatturaStampa f = fatturaFa4(0);
    RigaStampa rif = rigaFa4t(1);
    rif.descrizione = fa4t("Rif. DDT n. 12 del 01/03/2026");
    RigaStampa maiuscola = rigaFa4t(2);
    maiuscola.descrizione = fa4t("RIF. DDT n. 13");
    f.righe << rif << maiuscola << rigaFa4t(3);
    const Registrazione r = stampataFa4(f);
    const auto righe = righeCorpoFa4(r, 1);
    ASSERT_EQ(righe.size(), 3);
    const bool grassetto[] = {true, false, false};
    for (qsizetype i = 0; i < righe.size(); ++i) {
        // The whole row, every column.
        int colonne = 0;
        for (const TestoStampato &t : r.testiPagina(1))
            if (t.y == righe[i].y) {
                ++colonne;
                EXPECT_EQ(t.carattere.grassetto, grassetto[i]) << t.testo.toStdString();
                EXPECT_EQ(t.carattere.punti, 8);
            }
        EXPECT_EQ(colonne, 7);
    }
}

TEST(FatturaA4, SedeDellaBollaNelleRigheDiRiferimentoDelPdf)
{
    FatturaStampa f = fatturaFa4(0);
    RigaStampa conSede = rigaFa4t(1, 0, 0, 0);
    conSede.descrizione = fa4t("Rif. DDT n. 12");
    conSede.sedeBolla = SedeStampa{fa4t("MAGAZZINO NORD"), fa4t("VIA PO 1"), fa4t("10100"), fa4t("TORINO"),
                                   fa4t("TO")};
    RigaStampa senzaSede = rigaFa4t(2, 0, 0, 0);
    senzaSede.descrizione = fa4t("Rif. DDT n. 13");
    // A site on a line that is no reference prints nothing.
    RigaStampa nonRif = rigaFa4t(3);
    nonRif.sedeBolla = conSede.sedeBolla;
    f.righe << conSede << senzaSede << nonRif;
    const QString sede = fa4t("   MAGAZZINO NORD") + QString(45 - 14, QLatin1Char(' ')) + fa4t("   VIA PO 1") +
                         QString(35 - 8, QLatin1Char(' '));

    const Registrazione pdf = stampataFa4(f, PdfFa4);
    const auto righe = righeCorpoFa4(pdf, 1);
    ASSERT_EQ(righe.size(), 3);
    auto testoSede = trovaInFa4(pdf, 1, sede);
    ASSERT_TRUE(testoSede);
    EXPECT_EQ(testoSede->y, righe[0].y);
    EXPECT_TRUE(testoSede->carattere.grassetto);
    auto descrizione = testoInFa4(pdf, 1, 72, righe[0].y);
    ASSERT_TRUE(descrizione);
    EXPECT_GT(testoSede->x, 72);
    int siti = 0;
    for (const TestoStampato &t : pdf.testiPagina(1))
        siti += t.testo.contains(fa4t("MAGAZZINO NORD"));
    EXPECT_EQ(siti, 1);
    // The rows keep their pitch.
    EXPECT_EQ(righe[2].y - righe[1].y, righe[1].y - righe[0].y);

    // The paper print adds no site.
    EXPECT_FALSE(trovaInFa4(stampataFa4(f), 1, sede));
}

TEST(FatturaA4, RiepilogoIvaNelSuoRiquadro)
{
    struct Caso {
        int aliquote;
        double spese;
    };
    const Caso casi[] = {{1, 0}, {3, 5}, {4, 8}, {5, 0}, {7, 12}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 aliquote, spese %2").arg(c.aliquote).arg(c.spese).toStdString());
        FatturaStampa f = fatturaFa4(1);
        f.riepilogo.clear();
        Decimal imponibile, imposta;
        for (int i = 0; i < c.aliquote; ++i) {
            const Decimal base = Decimal::fromInt(100 * (i + 1));
            const Decimal iva = Decimal::fromInt(i + 1);
            f.riepilogo << RigaRiepilogo{QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                         QStringLiteral("ALIQUOTA %1").arg(i + 1), base, iva};
            imponibile += base;
            imposta += iva;
        }
        f.spese = Decimal::fromDouble(c.spese);
        f.ivaSpese = fa4t("22");
        f.descrizioneIvaSpese = fa4t("IVA 22%");
        f.impostaSpese = Decimal::fromDouble(c.spese * 0.22);
        f.totimp = imponibile + f.spese;
        f.totiva = imposta + f.impostaSpese;
        f.totale = f.totimp + f.totiva;
        const Registrazione r = stampataFa4(f);

        // The summary's rows: texts at x 5 below the caption, top down.
        QList<TestoStampato> codici;
        for (const TestoStampato &t : r.testiPagina(1))
            if (t.x == 5 && t.y > CimaRiepilogoFatturaA4 + 4 && t.y < FondoRiepilogoFatturaA4)
                codici << t;
        const int attese = c.aliquote + (c.spese ? 1 : 0);
        ASSERT_EQ(codici.size(), attese);
        EXPECT_EQ(codici.first().y, 520);
        if (attese <= 4) {
            EXPECT_EQ(codici.last().y, 520 + 10 * (attese - 1));
        }
        Decimal stampata;
        for (qsizetype i = 0; i < codici.size(); ++i) {
            const TestoStampato &t = codici[i];
            const bool spese = c.spese && i == codici.size() - 1;
            EXPECT_EQ(t.testo, spese ? fa4t("22") : QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
            RegistroStampa misura;
            misura.impostaScala(0, 0, LarghezzaFatturaA4, AltezzaFatturaA4);
            misura.impostaCarattere(t.carattere);
            // Inside the box, no row over the next.
            EXPECT_LE(t.y + misura.altezzaTesto(), FondoRiepilogoFatturaA4);
            if (i > 0) {
                EXPECT_GE(t.y - codici[i - 1].y, misura.altezzaTesto());
            }
            auto descrizione = testoInFa4(r, 1, 35, t.y);
            ASSERT_TRUE(descrizione);
            EXPECT_EQ(descrizione->testo, spese ? fa4t("IVA 22%") : QStringLiteral("ALIQUOTA %1").arg(i + 1));
            auto tassa = testoInFa4(r, 1, 241, t.y);
            ASSERT_TRUE(tassa);
            ASSERT_TRUE(testoInFa4(r, 1, 141, t.y));
            stampata += *Decimal::parse(tassa->testo.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')));
        }
        // The rows add up to the total VAT printed.
        EXPECT_EQ(stampata, f.totiva);
        attesoInFa4(r, 1, 380, 536, formatta(f.totiva, MascheraImporto));
        attesoInFa4(r, 1, 410, 516, formatta(f.totimp, MascheraImporto));
        auto totale = testoInFa4(r, 1, 410, 556);
        ASSERT_TRUE(totale);
        EXPECT_EQ(totale->testo, formatta(f.totale, MascheraImporto));
        EXPECT_TRUE(totale->carattere.grassetto);
        EXPECT_EQ(totale->carattere.punti, 10);
    }
}

TEST(FatturaA4, DatiDelTrasportoSoloPerITipiCheLiStampano)
{
    struct Caso {
        bool trasporto;
        bool pdf;
    };
    const Caso casi[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("trasporto %1 pdf %2").arg(int(c.trasporto)).arg(int(c.pdf)).toStdString());
        FatturaStampa f = fatturaFa4(2);
        f.tipo.trasporto = c.trasporto;
        const Registrazione r = stampataFa4(f, OpzioniA4{c.pdf, false});
        struct Voce {
            double x, y;
            const char *testo;
        };
        const Voce voci[] = {{10, 578, "SCATOLE"}, {150, 578, " 3 "},      {260, 578, " 12,5 "},
                             {320, 578, "FRANCO"}, {30, 598, "MITTENTE"}, {200, 598, "16/03/2026"}};
        for (const Voce &v : voci) {
            if (c.trasporto)
                attesoInFa4(r, 1, v.x, v.y, fa4t(v.testo));
            else
                EXPECT_FALSE(testoInFa4(r, 1, v.x, v.y)) << v.testo;
        }
        // The time only on paper.
        EXPECT_EQ(testoInFa4(r, 1, 350, 598).has_value(), c.trasporto && !c.pdf);
        if (c.trasporto && !c.pdf)
            attesoInFa4(r, 1, 350, 598, fa4t("08:30"));
        // The note whatever the type.
        attesoInFa4(r, 1, 205, 618, fa4t("FRAGILE"));
        // The PDF copy repeats the first sale condition under the note.
        auto condizione = testoInFa4(r, 1, 5, 630);
        EXPECT_EQ(condizione.has_value(), c.pdf);
        if (condizione) {
            EXPECT_TRUE(condizione->testo.startsWith(fa4t("Condizioni di vendita: il documento di trasporto")));
            // Times new roman, in a size small enough to stay on the sheet.
            EXPECT_EQ(condizione->carattere.nome, TimesNewRoman);
            EXPECT_LE(condizione->carattere.punti, 10);
            RegistroStampa misura;
            misura.impostaScala(0, 0, LarghezzaFatturaA4, AltezzaFatturaA4);
            misura.impostaCarattere(condizione->carattere);
            EXPECT_LE(5 + misura.larghezzaTesto(condizione->testo), 515);
        }
    }
}

TEST(FatturaA4, UnNomeLungoRestaNelSuoRiquadro)
{
    FatturaStampa f;
    f.parte.trovata = true;
    f.parte.nome = fa4t("L'OSTERIA DELL'ANGOLO DI ROSSI MARIO & FIGLI S");
    RegistroStampa s;
    stampa2(s, f, DittaStampa{}, OpzioniA4{});
    const auto nome = testoInFa4(s.registrazione(), 1, 280, 112);
    ASSERT_TRUE(nome);
    EXPECT_EQ(nome->testo, f.parte.nome);
    EXPECT_TRUE(nome->carattere.grassetto);
    s.impostaCarattere(nome->carattere);
    EXPECT_LE(280 + s.larghezzaTesto(nome->testo), 508);
    // A short name keeps the frame's size.
    f.parte.nome = fa4t("BAR");
    RegistroStampa corto;
    stampa2(corto, f, DittaStampa{}, OpzioniA4{});
    EXPECT_EQ(testoInFa4(corto.registrazione(), 1, 280, 112)->carattere.punti, 10);
}

TEST(FatturaA4, CondizioneDelPdfSoloSullUltimaPagina)
{
    const Registrazione r = stampataFa4(fatturaFa4(27), PdfFa4);
    ASSERT_EQ(r.pagine, 2);
    EXPECT_FALSE(testoInFa4(r, 1, 5, 630));
    EXPECT_TRUE(testoInFa4(r, 2, 5, 630));
}

TEST(FatturaA4, DocumentoSenzaRigheEDatiVuoti)
{
    // No lines: the frame and the totals on one page.
    const Registrazione senzaRighe = stampataFa4(fatturaFa4(0));
    EXPECT_EQ(senzaRighe.pagine, 1);
    EXPECT_TRUE(righeCorpoFa4(senzaRighe, 1).isEmpty());
    attesoInFa4(senzaRighe, 1, 410, 556, fa4t("122,00"));
    attesoInFa4(senzaRighe, 1, 5, 520, fa4t("22"));

    // Nothing on file but the numbers: empty texts and zeros, no site.
    FatturaStampa vuota;
    vuota.righe << RigaStampa{};
    RegistroStampa s;
    stampa2(s, vuota, DittaStampa{}, OpzioniA4{});
    ASSERT_TRUE(s.fine().ok());
    const Registrazione &r = s.registrazione();
    EXPECT_EQ(r.pagine, 1);
    attesoInFa4(r, 1, 15, 112, DestinazioneIdemFattura);
    attesoInFa4(r, 1, 410, 516, fa4t("0,00"));
    attesoInFa4(r, 1, 380, 536, fa4t("0,00"));
    attesoInFa4(r, 1, 475, 536, fa4t("0,00"));
    attesoInFa4(r, 1, 410, 556, fa4t("0,00"));
    EXPECT_FALSE(testoInFa4(r, 1, 5, 520));
    EXPECT_FALSE(testoInFa4(r, 1, 205, 618));
    EXPECT_FALSE(testoInFa4(r, 1, 280, 112));
}

} // namespace
