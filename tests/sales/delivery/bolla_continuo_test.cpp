// The delivery note on continuous forms, recorded as a printer would get
// it: the title, "I D E M" with an empty left block for a note without
// site and the site block beside the customer otherwise, the codes and
// payment rows, the department line, the markers of free goods and goods
// discount, the bold "Rif" lines, the quantities right-aligned, 17 rows a
// page with a new page only when a line is left for it, the transport block
// on the last page, and blanks where the customer or company is missing.

#include "core/formato.h"
#include "core/stampa.h"
#include "sales/delivery/bolla_a4.h"
#include "sales/delivery/bolla_continuo.h"

#include <QApplication>
#include <cmath>
#include <gtest/gtest.h>

#include "sales/delivery/bolla_prova.h"

using namespace vesk;
using namespace vesk::sales::delivery;

namespace {

QString sct(const char *t) { return QString::fromUtf8(t); }

std::optional<TestoStampato> testoContinuoIn(const Registrazione &r, int pagina, double x, double y)
{
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6)
            return t;
    return std::nullopt;
}

std::optional<TestoStampato> trovaContinuo(const Registrazione &r, int pagina, const QString &testo)
{
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (t.testo == testo)
            return t;
    return std::nullopt;
}

// The height of one line of times new roman of `punti` in the form's scale.
double altezzaRiga(double punti, bool grassetto = false)
{
    RegistroStampa s;
    s.impostaScala(0, 0, LarghezzaBollaContinuo, AltezzaBollaContinuo);
    s.impostaCarattere(Carattere{TimesNewRoman, punti, grassetto});
    return s.altezzaTesto();
}

// Where each heading row goes, worked out from the rows above it.
struct RigheTestata {
    double y1, y2, y3, y4, y5, y6;
};

RigheTestata righeTestata()
{
    RigheTestata t{};
    t.y1 = std::nearbyint(60 + altezzaRiga(8)) + 85;
    t.y2 = std::nearbyint(t.y1 + altezzaRiga(10, true)) + 2;
    t.y3 = std::nearbyint(t.y2 + altezzaRiga(10)) + 2;
    t.y4 = std::nearbyint(t.y3 + altezzaRiga(10)) + 2;
    t.y5 = std::nearbyint(t.y4 + altezzaRiga(10)) + 17;
    t.y6 = std::nearbyint(t.y5 + altezzaRiga(10)) + 10;
    return t;
}

DittaDocumento dittaContinuo()
{
    DittaDocumento d;
    d.nome = sct("DITTA ESEMPIO SRL");
    d.banca = sct("BANCA DI ROMA");
    d.iban = sct("IT60X0542811101000000123456");
    return d;
}

BollaStampa bollaContinuo(int righe, bool conSede = false)
{
    return test::bollaDiProva(righe, conSede, sct("ACQUA"));
}

Registrazione disegnataContinuo(const BollaStampa &b, const std::optional<DittaDocumento> &d = dittaContinuo())
{
    RegistroStampa s;
    disegnaBollaContinuo(s, b, d);
    EXPECT_TRUE(s.fine().ok());
    return s.registrazione();
}

void attesoContinuo(const Registrazione &r, int pagina, double x, double y, const QString &testo, bool grassetto = false)
{
    auto t = testoContinuoIn(r, pagina, x, y);
    ASSERT_TRUE(t) << "nothing at " << x << "," << y << " on page " << pagina << ": expected " << testo.toStdString();
    EXPECT_EQ(t->testo, testo) << "at " << x << "," << y;
    EXPECT_EQ(t->carattere.nome, TimesNewRoman) << testo.toStdString();
    EXPECT_EQ(t->carattere.grassetto, grassetto) << testo.toStdString();
}

// The rows of the code column (x 17), top down.
QList<double> righeCodice(const Registrazione &r, int pagina)
{
    QList<double> out;
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (std::abs(t.x - 17) < 1e-6)
            out << t.y;
    return out;
}

TEST(BollaContinuo, TestataSenzaSedeIdemEBloccoClienteCompleto)
{
    const Registrazione r = disegnataContinuo(bollaContinuo(1));
    EXPECT_EQ(r.pagine, 1);
    // The form carries its own frame: nothing but texts.
    EXPECT_TRUE(r.tratti.isEmpty());
    attesoContinuo(r, 1, 300, 30, sct("DOCUMENTO"));
    attesoContinuo(r, 1, 300, 45, sct("DI TRASPORTO (D.d.t.)"));
    attesoContinuo(r, 1, 300, 60, sct("(D.P.R. 472 del 14/08/1996)"));
    EXPECT_EQ(testoContinuoIn(r, 1, 300, 30)->carattere.punti, 15);
    EXPECT_EQ(testoContinuoIn(r, 1, 300, 60)->carattere.punti, 8);

    const RigheTestata y = righeTestata();
    attesoContinuo(r, 1, 15, y.y1, DestinazioneIdem);
    attesoContinuo(r, 1, 285, y.y1, sct("BAR DELL'ANGOLO"), true);
    EXPECT_EQ(testoContinuoIn(r, 1, 285, y.y1)->carattere.punti, 10);
    attesoContinuo(r, 1, 285, y.y2, sct("VIA VERDI 2"));
    attesoContinuo(r, 1, 285, y.y3, sct("20100     MILANO"));
    attesoContinuo(r, 1, 285, y.y4, sct("MI"));
    // Nothing else in the left block.
    for (double riga : {y.y2, y.y3, y.y4})
        EXPECT_FALSE(testoContinuoIn(r, 1, 15, riga)) << riga;

    struct Voce {
        double x, y;
        const char *testo;
    };
    const Voce codici[] = {{15, y.y5, " 123  AB"},       {185, y.y5, "09876543210"},
                           {285, y.y5, "VENDITA"},       {385, y.y5, "15/03/2026"},
                           {465, y.y5, " 5 "},           {515, y.y5, " 1 "},
                           {15, y.y6, "RIMESSA DIRETTA"}, {265, y.y6, "BANCA DI ROMA"},
                           {315, y.y6, "Iban: IT60X0542811101000000123456"}};
    for (const Voce &v : codici)
        attesoContinuo(r, 1, v.x, v.y, sct(v.testo));
    // No department code: no department line.
    EXPECT_FALSE(testoContinuoIn(r, 1, 100, CimaRepartoContinuo));
}

TEST(BollaContinuo, ConSedeIlBloccoDiDestinazioneAccantoAlCliente)
{
    const Registrazione r = disegnataContinuo(bollaContinuo(1, true));
    const RigheTestata y = righeTestata();
    attesoContinuo(r, 1, 15, y.y1, sct("MAGAZZINO NORD"));
    attesoContinuo(r, 1, 15, y.y2, sct("VIA PO 1"));
    attesoContinuo(r, 1, 15, y.y3, sct("10100     TORINO"));
    attesoContinuo(r, 1, 15, y.y4, sct("TO"));
    attesoContinuo(r, 1, 285, y.y1, sct("BAR DELL'ANGOLO"), true);
    attesoContinuo(r, 1, 285, y.y4, sct("MI"));
    EXPECT_FALSE(trovaContinuo(r, 1, DestinazioneIdem));
}

TEST(BollaContinuo, RepartoInGrassettoAncheSenzaNome)
{
    struct Caso {
        const char *nome;
        const char *atteso;
    };
    const Caso casi[] = {{"SURGELATI", "Reparto: SURGELATI"}, {"", "Reparto: "}};
    for (const Caso &c : casi) {
        BollaStampa b = bollaContinuo(1);
        b.reparto = sct(c.nome);
        const Registrazione r = disegnataContinuo(b);
        attesoContinuo(r, 1, 100, CimaRepartoContinuo, sct(c.atteso), true);
        // Bold stops with the department: the first row is regular.
        EXPECT_FALSE(testoContinuoIn(r, 1, 17, 280)->carattere.grassetto);
    }
}

TEST(BollaContinuo, MarcheOmaggioEScontoMerce)
{
    struct Caso {
        const char *tipo;
        std::optional<double> sconto;
        std::optional<double> totale;
        const char *marca;      // at 402, nullptr: none
        bool nota;              // "Sconto Merce" at 463
    };
    const Caso casi[] = {
        {"O", 0, 3, "OM", false},
        {"O", 10, 3, nullptr, false},
        {"S", 0, 4.5, "SM", true},
        {"S", 0, 0, "SM", false},
        {"S", 0, std::nullopt, "SM", false},
        {"S", 10, 4.5, nullptr, true},
        {"V", 0, 4.5, nullptr, false},
        // No discount stored is no discount.
        {"O", std::nullopt, 3, "OM", false},
    };
    for (const Caso &c : casi) {
        BollaStampa b = bollaContinuo(0);
        RigaBollaStampa riga{sct("ART1"), sct("ACQUA"), sct("PZ"), Decimal::fromDouble(2)};
        riga.tipo = sct(c.tipo);
        if (c.sconto)
            riga.sconto = Decimal::fromDouble(*c.sconto);
        if (c.totale)
            riga.totale = Decimal::fromDouble(*c.totale);
        b.righe << riga;
        const Registrazione r = disegnataContinuo(b);
        const auto marca = testoContinuoIn(r, 1, 402, 280);
        EXPECT_EQ(marca.has_value(), c.marca != nullptr) << c.tipo << " " << c.sconto.value_or(-1);
        if (marca && c.marca) {
            EXPECT_EQ(marca->testo, sct(c.marca));
        }
        const auto nota = testoContinuoIn(r, 1, 463, 280);
        EXPECT_EQ(nota.has_value(), c.nota) << c.tipo << " " << c.totale.value_or(-1);
        if (nota) {
            EXPECT_EQ(nota->testo, NotaScontoMerce);
        }
        // Never anything at 370 or 510.
        EXPECT_FALSE(testoContinuoIn(r, 1, 370, 280));
        EXPECT_FALSE(testoContinuoIn(r, 1, 510, 280));
    }
}

TEST(BollaContinuo, RigheRifInGrassettoEQuantitaAllineate)
{
    struct Caso {
        const char *descrizione;
        std::optional<double> quantita;
        bool grassetto;
        const char *stampata;   // at 290, nullptr: nothing
    };
    const Caso casi[] = {
        {"Rif. ordine 12", 5, true, "      5,00"},
        {"rif. ordine 12", 12.5, false, "     12,50"},
        {" Rif. ordine 12", 999, false, "    999,00"},
        {"ACQUA", 1234.5, false, "  1.234,50"},
        {"ACQUA", -3.5, false, "     -3,50"},
        {"ACQUA", std::nullopt, false, nullptr},
    };
    BollaStampa b = bollaContinuo(0);
    for (const Caso &c : casi)
        b.righe << RigaBollaStampa{sct("COD"), sct(c.descrizione), sct("KG"),
                                   c.quantita ? std::optional<Decimal>(Decimal::fromDouble(*c.quantita))
                                              : std::nullopt};
    const Registrazione r = disegnataContinuo(b);
    double y = 270;
    for (const Caso &c : casi) {
        y += 10;
        attesoContinuo(r, 1, 17, y, sct("COD"), c.grassetto);
        attesoContinuo(r, 1, 87, y, sct(c.descrizione), c.grassetto);
        attesoContinuo(r, 1, 267, y, sct("KG"));
        EXPECT_EQ(testoContinuoIn(r, 1, 87, y)->carattere.punti, 8);
        const auto q = testoContinuoIn(r, 1, 290, y);
        ASSERT_EQ(q.has_value(), c.stampata != nullptr) << c.descrizione;
        if (q) {
            EXPECT_EQ(q->testo, sct(c.stampata));
            EXPECT_FALSE(q->carattere.grassetto);
        }
    }
}

TEST(BollaContinuo, DiciassetteRigheAPaginaENuovaPaginaSoloConUnaRigaInPiu)
{
    struct Caso {
        int righe;
        int pagine;
        int ultimaPagina;       // rows on the last page
    };
    const Caso casi[] = {{0, 1, 0}, {1, 1, 1}, {17, 1, 17}, {18, 2, 1}, {34, 2, 17}, {35, 3, 1}};
    for (const Caso &c : casi) {
        const Registrazione r = disegnataContinuo(bollaContinuo(c.righe));
        ASSERT_EQ(r.pagine, c.pagine) << c.righe << " lines";
        const RigheTestata y = righeTestata();
        for (int p = 1; p <= c.pagine; ++p) {
            // Every page has its header, numbered.
            attesoContinuo(r, p, 300, 30, sct("DOCUMENTO"));
            attesoContinuo(r, p, 285, y.y1, sct("BAR DELL'ANGOLO"), true);
            attesoContinuo(r, p, 515, y.y5, QStringLiteral(" %1 ").arg(p));
            // Rows of the first page from 280, of the later ones from 270.
            const QList<double> righe = righeCodice(r, p);
            const int attese = p == c.pagine ? c.ultimaPagina : RigheBollaContinuoPerPagina;
            ASSERT_EQ(righe.size(), attese) << c.righe << " lines, page " << p;
            for (int i = 0; i < attese; ++i)
                EXPECT_EQ(righe[i], (p == 1 ? 280 : 270) + 10 * i);
            // The transport block only on the last page.
            EXPECT_EQ(testoContinuoIn(r, p, 433, CimaTrasportoContinuo).has_value(), p == c.pagine);
        }
    }
    // The 18th line goes on page 2 at 270.
    const Registrazione diciotto = disegnataContinuo(bollaContinuo(18));
    attesoContinuo(diciotto, 2, 17, 270, sct("ART18"));
}

TEST(BollaContinuo, BloccoDelTrasporto)
{
    BollaStampa b = bollaContinuo(2);
    const Registrazione r = disegnataContinuo(b);
    attesoContinuo(r, 1, 433, CimaTrasportoContinuo, sct("FRANCO"));
    const double y7 = std::nearbyint(CimaTrasportoContinuo + altezzaRiga(10)) + 62;
    struct Voce {
        double x, y;
        const char *testo;
    };
    const Voce voci[] = {{115, y7, "MITTENTE"},   {210, y7, "SCATOLE"},    {346, y7, " 3 "},
                         {380, y7, " 12,5 "},     {405, y7, "16/03/2026"}, {480, y7, "08:30"},
                         {118, y7 + 30, "FRAGILE"}};
    for (const Voce &v : voci) {
        attesoContinuo(r, 1, v.x, v.y, sct(v.testo));
        EXPECT_EQ(testoContinuoIn(r, 1, v.x, v.y)->carattere.punti, 10);
    }

    // An empty carriage prints one blank; no packages or weight, nothing.
    b.porto.clear();
    b.colli.reset();
    b.peso.reset();
    const Registrazione vuoto = disegnataContinuo(b);
    attesoContinuo(vuoto, 1, 433, CimaTrasportoContinuo, sct(" "));
    EXPECT_FALSE(testoContinuoIn(vuoto, 1, 346, y7));
    EXPECT_FALSE(testoContinuoIn(vuoto, 1, 380, y7));
    attesoContinuo(vuoto, 1, 405, y7, sct("16/03/2026"));
}

TEST(BollaContinuo, SenzaClienteNeSocietaSpaziVuoti)
{
    BollaStampa b = bollaContinuo(1, true);
    b.anagrafica.reset();
    b.pagamento.clear();
    const Registrazione r = disegnataContinuo(b, std::nullopt);
    const RigheTestata y = righeTestata();
    // No customer, so no site either: "I D E M" and an empty consignee.
    attesoContinuo(r, 1, 15, y.y1, DestinazioneIdem);
    for (double riga : {y.y1, y.y2, y.y3, y.y4}) {
        const auto t = testoContinuoIn(r, 1, 285, riga);
        EXPECT_TRUE(!t || t->testo.trimmed().isEmpty()) << riga;
    }
    // The blank rows keep their room: the codes row stays in its place,
    // with the code the note itself holds.
    attesoContinuo(r, 1, 15, y.y5, sct(" 123    "));
    attesoContinuo(r, 1, 285, y.y5, sct("VENDITA"));
    EXPECT_FALSE(testoContinuoIn(r, 1, 15, y.y6));
    EXPECT_FALSE(testoContinuoIn(r, 1, 265, y.y6));
    attesoContinuo(r, 1, 315, y.y6, sct("Iban: "));
    // The body and the transport block print all the same.
    attesoContinuo(r, 1, 17, 280, sct("ART1"));
    attesoContinuo(r, 1, 433, CimaTrasportoContinuo, sct("FRANCO"));
}

} // namespace
