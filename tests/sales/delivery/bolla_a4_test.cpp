// The A4 delivery note, recorded as a printer would get it: the title, the
// frame's labels in the fixed-pitch face, "I D E M" for a note without
// site, the codes and payment rows, the department line that moves every
// page's rows 30 units down, 26 rows to a page with a full frame on the
// next page and the transport data on the last page only, and the
// quantities right-aligned.

#include "core/formato.h"
#include "core/stampa.h"
#include "sales/delivery/condizioni_a4_prova.h"
#include "sales/delivery/bolla_a4.h"

#include <QApplication>
#include <cmath>
#include <gtest/gtest.h>

#include "sales/delivery/bolla_prova.h"

using namespace vesk;
using namespace vesk::sales::delivery;

namespace {

QString sa4t(const char *t) { return QString::fromUtf8(t); }

std::optional<TestoStampato> testoInBolla(const Registrazione &r, int pagina, double x, double y)
{
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6)
            return t;
    return std::nullopt;
}

std::optional<TestoStampato> trovaInBolla(const Registrazione &r, int pagina, const QString &testo)
{
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (t.testo == testo)
            return t;
    return std::nullopt;
}

// The texts of the code column (x = 5) below the header's rows, top down.
QList<TestoStampato> righeCorpo(const Registrazione &r, int pagina)
{
    QList<TestoStampato> out;
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (std::abs(t.x - 5) < 1e-6 && t.y > 220 && t.y < 570)
            out << t;
    return out;
}

// Where the first row of a page goes: 5 units below the header's last
// line (rounded), one line of times new roman 10 lower, rounded, plus 10.
double primaRiga(double ultimaRiga)
{
    RegistroStampa s;
    s.impostaScala(0, 0, LarghezzaBollaA4, AltezzaBollaA4);
    s.impostaCarattere(Carattere{TimesNewRoman, 10});
    return std::nearbyint(ultimaRiga + 5 + s.altezzaTesto()) + 10;
}

DittaDocumento dittaDiProva()
{
    DittaDocumento d;
    d.nome = sa4t("DITTA ESEMPIO SRL");
    d.indirizzo = sa4t("VIA ROMA 1");
    d.cap = sa4t("00100");
    d.localita = sa4t("ROMA");
    d.provincia = sa4t("RM");
    d.telefono1 = sa4t("06 1234");
    d.piva = sa4t("01234567897");
    d.email = sa4t("info@ditta.it");
    d.banca = sa4t("BANCA DI ROMA");
    d.iban = sa4t("IT60X0542811101000000123456");
    return d;
}

BollaStampa bollaDiProva(int righe, bool conSede = false)
{
    return test::bollaDiProva(righe, conSede, sa4t("DESCRIZIONE"));
}

Registrazione disegnataA4(const BollaStampa &b)
{
    RegistroStampa s;
    disegnaBollaA4(s, b, dittaDiProva());
    EXPECT_TRUE(s.fine().ok());
    return s.registrazione();
}

void attesoIn(const Registrazione &r, int pagina, double x, double y, const QString &testo)
{
    auto t = testoInBolla(r, pagina, x, y);
    ASSERT_TRUE(t) << "nothing at " << x << "," << y << " on page " << pagina << ": expected " << testo.toStdString();
    EXPECT_EQ(t->testo, testo) << "at " << x << "," << y;
}

TEST(BollaA4, TitoloCorniceEtichetteECondizioni)
{
    const Registrazione r = disegnataA4(bollaDiProva(1));
    auto titolo = testoInBolla(r, 1, 300, 30);
    ASSERT_TRUE(titolo);
    EXPECT_EQ(titolo->testo, sa4t("DOCUMENTO"));
    EXPECT_EQ(titolo->carattere.punti, 15);
    attesoIn(r, 1, 300, 45, sa4t("DI TRASPORTO (D.d.t.)"));
    attesoIn(r, 1, 300, 60, sa4t("(D.P.R. 472 del 14/08/1996)"));
    EXPECT_EQ(testoInBolla(r, 1, 300, 60)->carattere.punti, 8);

    // Labels in the fixed-pitch face, at their sizes.
    struct Etichetta {
        double x, y;
        const char *testo;
        double punti;
    };
    const Etichetta etichette[] = {{3, 102, "LUOGO DI DESTINAZIONE", 5},
                                   {481, 172, "PAGINA", 5},
                                   {450, 212, "QUANTITA'", 9},
                                   {401, 614, "FIRMA DEL CESSIONARIO", 5}};
    for (const Etichetta &e : etichette) {
        auto t = testoInBolla(r, 1, e.x, e.y);
        ASSERT_TRUE(t) << e.testo;
        EXPECT_EQ(t->testo, sa4t(e.testo));
        EXPECT_EQ(t->carattere.nome, FacciaEtichetteA4);
        EXPECT_EQ(famigliaCarattere(t->carattere.nome), famigliaCarattere(CourierNew));
        EXPECT_EQ(t->carattere.punti, e.punti) << e.testo;
    }
    test::condizioniA4NellaPagina(r, LarghezzaBollaA4, AltezzaBollaA4);

    // Thirty boxes, 4 dots wide.
    const auto tratti = r.trattiPagina(1);
    EXPECT_EQ(tratti.size(), 30);
    for (const TrattoStampato &t : tratti)
        EXPECT_EQ(t.spessore, 4);
    EXPECT_TRUE(tratti.contains(TrattoStampato{TrattoStampato::Riquadro, 430, 220, 510, 570, 4, 1}));

    // Letterhead.
    auto nome = testoInBolla(r, 1, 15, 22);
    ASSERT_TRUE(nome);
    EXPECT_EQ(nome->testo, sa4t("DITTA ESEMPIO SRL"));
    EXPECT_TRUE(nome->carattere.grassetto);
    EXPECT_EQ(nome->carattere.punti, 20);
    attesoIn(r, 1, 15, 42, sa4t("VIA ROMA 1"));
    EXPECT_TRUE(trovaInBolla(r, 1, sa4t("00100     ROMA  RM")));
    EXPECT_TRUE(trovaInBolla(r, 1, sa4t("Tel. 06 1234 Cell. ")));
    EXPECT_TRUE(trovaInBolla(r, 1, sa4t("P.Iva :  01234567897")));
}

TEST(BollaA4, DestinazioneIdemSenzaSedeEConLaSede)
{
    const Registrazione senza = disegnataA4(bollaDiProva(1));
    auto idem = testoInBolla(senza, 1, 15, CimaDestinazioneA4);
    ASSERT_TRUE(idem);
    EXPECT_EQ(idem->testo, DestinazioneIdem);
    EXPECT_TRUE(idem->carattere.grassetto);
    auto cliente = testoInBolla(senza, 1, 280, CimaDestinazioneA4);
    ASSERT_TRUE(cliente);
    EXPECT_EQ(cliente->testo, sa4t("BAR DELL'ANGOLO"));
    EXPECT_TRUE(cliente->carattere.grassetto);
    auto via = trovaInBolla(senza, 1, sa4t("VIA VERDI 2"));
    ASSERT_TRUE(via);
    EXPECT_EQ(via->x, 280);
    EXPECT_FALSE(via->carattere.grassetto);
    // Nothing of a site on the left.
    for (const TestoStampato &t : senza.testiPagina(1))
        if (t.x == 15 && t.y > CimaDestinazioneA4 && t.y < 170)
            ADD_FAILURE() << "site text without a site: " << t.testo.toStdString();

    const Registrazione con = disegnataA4(bollaDiProva(1, true));
    attesoIn(con, 1, 15, CimaDestinazioneA4, sa4t("MAGAZZINO NORD"));
    auto sedeVia = trovaInBolla(con, 1, sa4t("VIA PO 1"));
    auto clienteVia = trovaInBolla(con, 1, sa4t("VIA VERDI 2"));
    ASSERT_TRUE(sedeVia && clienteVia);
    EXPECT_EQ(sedeVia->x, 15);
    EXPECT_EQ(sedeVia->y, clienteVia->y);
    EXPECT_TRUE(trovaInBolla(con, 1, sa4t("10100     TORINO")));
    EXPECT_TRUE(trovaInBolla(con, 1, sa4t("20100     MILANO")));
}

TEST(BollaA4, RigaDeiCodiciEPagamento)
{
    const Registrazione r = disegnataA4(bollaDiProva(1));
    attesoIn(r, 1, 5, 177, sa4t(" 123  AB"));
    attesoIn(r, 1, 85, 177, sa4t("09876543210"));
    attesoIn(r, 1, 220, 177, sa4t("VENDITA"));
    attesoIn(r, 1, 325, 177, sa4t("15/03/2026"));
    attesoIn(r, 1, 425, 177, sa4t(" 5 "));
    attesoIn(r, 1, 485, 177, sa4t(" 1 "));
    attesoIn(r, 1, 5, 197, sa4t("RIMESSA DIRETTA"));
    attesoIn(r, 1, 175, 197, sa4t("BANCA DI ROMA"));
    auto iban = trovaInBolla(r, 1, sa4t("Iban: IT60X0542811101000000123456"));
    ASSERT_TRUE(iban);
    EXPECT_EQ(iban->y, 197);
    EXPECT_GT(iban->x, 185);
    // No department: no line.
    EXPECT_FALSE(testoInBolla(r, 1, iban->x, CimaRepartoA4));
}

TEST(BollaA4, RepartoSpostaLeRigheDiTrentaUnita)
{
    const Registrazione senza = disegnataA4(bollaDiProva(2));
    BollaStampa conReparto = bollaDiProva(2);
    conReparto.reparto = sa4t("BEVANDE");
    const Registrazione con = disegnataA4(conReparto);

    auto iban = trovaInBolla(con, 1, sa4t("Iban: IT60X0542811101000000123456"));
    ASSERT_TRUE(iban);
    auto reparto = testoInBolla(con, 1, iban->x, CimaRepartoA4);
    ASSERT_TRUE(reparto);
    EXPECT_EQ(reparto->testo, sa4t("Reparto: BEVANDE"));
    EXPECT_TRUE(reparto->carattere.grassetto);

    const auto righeSenza = righeCorpo(senza, 1);
    const auto righeCon = righeCorpo(con, 1);
    ASSERT_EQ(righeSenza.size(), 2);
    ASSERT_EQ(righeCon.size(), 2);
    EXPECT_EQ(righeSenza[0].y, primaRiga(197));
    EXPECT_EQ(righeCon[0].y, primaRiga(227));
    EXPECT_EQ(righeCon[0].y - righeSenza[0].y, 30);
    EXPECT_EQ(righeSenza[1].y - righeSenza[0].y, 10);
    EXPECT_FALSE(righeCon[0].carattere.grassetto);

    // A stored 0 without a department row prints the label alone.
    BollaStampa vuoto = bollaDiProva(1);
    vuoto.reparto = QString();
    const Registrazione r = disegnataA4(vuoto);
    EXPECT_TRUE(trovaInBolla(r, 1, sa4t("Reparto: ")));
}

TEST(BollaA4, VentiseiRigheAPaginaETrasportoSoloInFondo)
{
    struct Caso {
        int righe;
        int pagine;
        int sullaSeconda;
    };
    const Caso casi[] = {{25, 1, 0}, {26, 2, 0}, {27, 2, 1}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.righe);
        const Registrazione r = disegnataA4(bollaDiProva(c.righe));
        EXPECT_EQ(r.pagine, c.pagine);
        EXPECT_EQ(righeCorpo(r, 1).size(), std::min(c.righe, 26));
        const int ultima = c.pagine;
        if (c.pagine == 2) {
            EXPECT_EQ(righeCorpo(r, 2).size(), c.sullaSeconda);
            // The whole frame and header again, with its page number.
            EXPECT_EQ(r.trattiPagina(2).size(), 30);
            attesoIn(r, 2, 300, 30, sa4t("DOCUMENTO"));
            attesoIn(r, 2, 15, CimaDestinazioneA4, DestinazioneIdem);
            attesoIn(r, 2, 485, 177, sa4t(" 2 "));
            if (c.sullaSeconda) {
                EXPECT_EQ(righeCorpo(r, 2)[0].y, primaRiga(197));
            }
            // No transport data on the first page.
            EXPECT_FALSE(testoInBolla(r, 1, 10, 578));
        }
        // The transport block, bold, on the last page.
        auto aspetto = testoInBolla(r, ultima, 10, 578);
        ASSERT_TRUE(aspetto);
        EXPECT_EQ(aspetto->testo, sa4t("SCATOLE"));
        EXPECT_TRUE(aspetto->carattere.grassetto);
        attesoIn(r, ultima, 150, 578, sa4t(" 3 "));
        attesoIn(r, ultima, 260, 578, sa4t(" 12,5 "));
        attesoIn(r, ultima, 315, 578, sa4t("FRANCO"));
        attesoIn(r, ultima, 30, 598, sa4t("MITTENTE"));
        attesoIn(r, ultima, 200, 598, sa4t("16/03/2026"));
        attesoIn(r, ultima, 350, 598, sa4t("08:30"));
        attesoIn(r, ultima, 205, 618, sa4t("FRAGILE"));
    }
}

TEST(BollaA4, RigaConLeQuattroColonneELaQuantitaAllineata)
{
    BollaStampa b = bollaDiProva(0);
    const double quantita[] = {5, 1234, -3.5};
    for (double q : quantita)
        b.righe << RigaBollaStampa{sa4t("COD"), sa4t("DESCRIZIONE MOLTO LUNGA CHE NON SI TAGLIA MAI"), sa4t("KG"),
                                   Decimal::fromDouble(q)};
    const Registrazione r = disegnataA4(b);
    const double y = primaRiga(197);
    attesoIn(r, 1, 5, y, sa4t("COD"));
    attesoIn(r, 1, 105, y, sa4t("DESCRIZIONE MOLTO LUNGA CHE NON SI TAGLIA MAI"));
    attesoIn(r, 1, 405, y, sa4t("KG"));
    attesoIn(r, 1, 455, y, sa4t("      5,00"));
    attesoIn(r, 1, 455, y + 10, sa4t("  1.234,00"));
    attesoIn(r, 1, 455, y + 20, sa4t("     -3,50"));
    EXPECT_EQ(testoInBolla(r, 1, 455, y)->carattere, (Carattere{TimesNewRoman, 10}));
}

} // namespace
