// A declared document print on a supplier's order of the tests' own
// purchase tables, read as the prints read a document (header values,
// the supplier from `fornitori`, the payment, the lines) and drawn on the
// recording device by a declaration whose header is made of the shared
// steps: the site and party block, and the date, number and page row.
// The same declaration prints a customer's delivery note with its site.

#include "acquisti_prova.h"
#include "documents/documenti_prova.h"

#include "core/stampa.h"
#include "core/stampa_dichiarata.h"
#include "documents/documento_stampa.h"
#include "documents/passi_stampa.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::documents;

namespace {

using test::ap;

const PassoIndirizzi IndirizziProva{15, 280, 112, 0, 0, Carattere{TimesNewRoman, 10}, true, ap("I D E M")};
const PassoNumeroData NumeroProva{300, 400, 480};

// An order form: the site and party block, the date, number and page row,
// the payment; two rows a page of code, description, quantity and cost;
// the order's own total after the last row.
StampaDichiarata<DocumentoStampa, RigaStampa> moduloProva()
{
    StampaDichiarata<DocumentoStampa, RigaStampa> p;
    p.larghezza = 520;
    p.altezza = 680;
    BloccoDichiarato<DocumentoStampa> testata;
    testata.spessore = 2;
    testata.carattere = Carattere{TimesNewRoman, 10};
    testata.riquadri = {RiquadroDichiarato{2, 100, 250, 170, ap("DESTINAZIONE"), 3, 102, 5},
                        RiquadroDichiarato{250, 100, 510, 170, ap("FORNITORE O CLIENTE"), 251, 102, 5}};
    testata.disegno = [](Stampa &s, const DocumentoStampa &d, int pagina) {
        indirizziDocumento(s, IndirizziProva, indirizzoDi(d.sede),
                           d.parte.trovata ? std::optional(indirizzoDi(d.parte)) : std::nullopt);
        numeroDataPagina(s, NumeroProva, 180, d.data, d.numero, pagina);
        s.impostaPosizione(15, 195);
        s.scriviRiga(d.pagamento);
    };
    p.testata = {testata};
    p.righe = [](const DocumentoStampa &d) -> const QList<RigaStampa> & { return d.righe; };
    using Colonna = ColonnaDichiarata<RigaStampa>;
    p.colonne = {
        Colonna{15, [](const RigaStampa &r) -> std::optional<QString> { return r.codice; }},
        Colonna{100, [](const RigaStampa &r) -> std::optional<QString> { return r.descrizione; }},
        Colonna{350, [](const RigaStampa &r) -> std::optional<QString> { return numeroStampato(r.quantita); }},
        Colonna{430, [](const RigaStampa &r) -> std::optional<QString> { return numeroStampato(r.prezzo); },
                std::nullopt, true},
    };
    p.posizione = PosizioneRighe::Fissa;
    p.passo = 10;
    p.cima = [](int) { return 210.0; };
    p.righePerPagina = 2;
    p.interruzione = InterruzionePagina::PrimaDellaRiga;
    BloccoDichiarato<DocumentoStampa> chiusura;
    chiusura.campi = {CampoDichiarato<DocumentoStampa>{
        15, 600, [](const DocumentoStampa &d, int) { return numeroStampato(decimaleStampa(d.testata, ap("totale"))); },
        true}};
    p.chiusura = {chiusura};
    return p;
}

std::optional<TestoStampato> testoIn(const Registrazione &r, int pagina, double x, double y)
{
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6)
            return t;
    return std::nullopt;
}

QString testoA(const Registrazione &r, int pagina, double x, double y)
{
    const auto t = testoIn(r, pagina, x, y);
    return t ? t->testo : ap("<nessuno>");
}

// The texts of column `x` on page `pagina` below the names' row, top down.
QStringList colonna(const Registrazione &r, int pagina, double x)
{
    QStringList out;
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (std::abs(t.x - x) < 1e-6 && t.y > 112 && t.y < 170)
            out << t.testo;
    return out;
}

class StampaDocumentoFornitore : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        auto pronto = data::bringUpToDate(db, test::schemaAcquistiProva(), data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
        inserisci("tabsca", {{ap("tcod"), 7}, {ap("tdsc"), ap("BONIFICO 60 GG")}});
        inserisci("fornitori", {{ap("codfornitore"), 44}, {ap("dscfornitore"), ap("CARTIERA DEL NORD")},
                                {ap("indirizzo"), ap("VIA DEI MULINI 3")}, {ap("cap"), ap("24100")},
                                {ap("citta"), ap("BERGAMO")}, {ap("provincia"), ap("BG")}, {ap("codpagamento"), 7}});
        // A customer with the code of no supplier, and one site.
        inserisci("clienti", {{ap("codcliente"), 9901}, {ap("dsccliente"), ap("BAR SPORT")},
                              {ap("indirizzo"), ap("PIAZZA GRANDE 1")}, {ap("cap"), ap("40100")},
                              {ap("citta"), ap("BOLOGNA")}, {ap("provincia"), ap("BO")}, {ap("codpagamento"), 7}});
        inserisci("sedi", {{ap("codcliente"), 9901}, {ap("codsed"), 1}, {ap("desede"), ap("MAGAZZINO EST")},
                           {ap("indirizzo"), ap("VIA EST 5")}, {ap("cap"), ap("40127")}, {ap("citta"), ap("BOLOGNA")},
                           {ap("provincia"), ap("BO")}});
    }

    void inserisci(const char *tabella, const data::Values &valori)
    {
        auto r = db.insert(ap(tabella), valori);
        ASSERT_TRUE(r.ok()) << tabella << ": " << r.error().toStdString();
    }

    // Order 12 of `fornitore` with three lines, stored out of order.
    void ordine(qint64 fornitore)
    {
        inserisci("ordprova", test::ordineProva(2026, 12, "2026-04-01", fornitore, "", "O", "ORDFOR", 37.5));
        const char *codici[] = {"C3", "C1", "C2"};
        for (int i = 0; i < 3; ++i) {
            const int bns = i == 0 ? 3 : i;
            inserisci("ordprovamo", {{ap("codutente"), 1}, {ap("bannoc"), 2026}, {ap("bnumer"), 12}, {ap("bns"), bns},
                                     {ap("tipmov"), RigaArticolo}, {ap("articoli"), ap(codici[i])},
                                     {ap("descrizione"), ap("CARTA A4")}, {ap("quantita"), bns * 10},
                                     {ap("costof"), 2.5}});
        }
    }

    DocumentoStampa letto(const Disposizione &d, qint64 numero)
    {
        auto r = leggiDocumentoStampa(db, d, {1, 2026, numero});
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? **r : DocumentoStampa{};
    }

    static Registrazione stampato(const DocumentoStampa &d)
    {
        RegistroStampa s;
        disegnaDichiarata(s, moduloProva(), d);
        EXPECT_TRUE(s.fine().ok());
        return s.registrazione();
    }
};

// The supplier's order: every page has the block with "I D E M" (a
// supplier's document has no site) beside the supplier's name in bold and
// address, the date, number and its own page number, and the supplier's
// payment term; the lines in line order with their cost; the band with
// the order's own total once, after the last line.
TEST_F(StampaDocumentoFornitore, ASupplierOrderWithTheSharedHeaderSteps)
{
    ordine(44);
    const DocumentoStampa d = letto(test::ordiniProva(), 12);
    ASSERT_TRUE(d.parte.trovata);
    EXPECT_TRUE(d.parte.fornitore);
    const Registrazione r = stampato(d);
    ASSERT_EQ(r.pagine, 2);
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(testoA(r, p, 15, 112), ap("I D E M"));
        auto nome = testoIn(r, p, 280, 112);
        ASSERT_TRUE(nome);
        EXPECT_EQ(nome->testo, ap("CARTIERA DEL NORD"));
        EXPECT_TRUE(nome->carattere.grassetto);
        EXPECT_EQ(colonna(r, p, 280), (QStringList{ap("VIA DEI MULINI 3"), ap("24100     BERGAMO"), ap("BG")}));
        EXPECT_EQ(colonna(r, p, 15), QStringList()) << "no site lines without a site";
        EXPECT_EQ(testoA(r, p, 300, 180), ap("01/04/2026"));
        EXPECT_EQ(testoA(r, p, 400, 180), ap(" 12 "));
        EXPECT_EQ(testoA(r, p, 480, 180), QStringLiteral(" %1 ").arg(p));
        EXPECT_EQ(testoA(r, p, 15, 195), ap("BONIFICO 60 GG"));
        EXPECT_EQ(r.trattiPagina(p).size(), 2);
    }
    EXPECT_EQ(testoA(r, 1, 15, 220), ap("C1"));
    EXPECT_EQ(testoA(r, 1, 15, 230), ap("C2"));
    EXPECT_EQ(testoA(r, 2, 15, 220), ap("C3"));
    EXPECT_EQ(testoA(r, 2, 350, 220), ap(" 30 "));
    EXPECT_EQ(testoA(r, 2, 430, 220), ap(" 2,5 "));
    EXPECT_EQ(testoA(r, 2, 15, 600), ap(" 37,5 "));
    EXPECT_FALSE(testoIn(r, 1, 15, 600));
}

// Each side's party from its own archive: a supplier code found only among
// the customers prints no party; the same declaration prints a customer's
// delivery note with its site beside the customer.
TEST_F(StampaDocumentoFornitore, EachSideWithItsPartyAndSite)
{
    ordine(9901);
    inserisci("bolte", {{ap("codutente"), 1}, {ap("anno"), 2026}, {ap("numero"), 3}, {ap("dataor"), ap("2026-05-02")},
                        {ap("cliente"), 9901}, {ap("codsede"), 1}, {ap("causa"), ap("VENDITA")}});
    struct Caso {
        const char *nome;
        Disposizione disposizione;
        qint64 numero;
        QString sede;
        QStringList righeSede;
        QString parte;
        QStringList righeParte;
        QString pagamento;
    };
    const Caso casi[] = {
        {"supplier code of a customer", test::ordiniProva(), 12, ap("I D E M"), {}, ap("<nessuno>"), {},
         ap("<nessuno>")},
        {"customer's delivery note", bolle(), 3, ap("MAGAZZINO EST"),
         {ap("VIA EST 5"), ap("40127     BOLOGNA"), ap("BO")}, ap("BAR SPORT"), {ap("PIAZZA GRANDE 1"), ap("40100     BOLOGNA"), ap("BO")}, ap("BONIFICO 60 GG")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const Registrazione r = stampato(letto(c.disposizione, c.numero));
        EXPECT_EQ(testoA(r, 1, 15, 112), c.sede);
        EXPECT_EQ(testoA(r, 1, 280, 112), c.parte);
        EXPECT_EQ(colonna(r, 1, 15), c.righeSede);
        EXPECT_EQ(colonna(r, 1, 280), c.righeParte);
        EXPECT_EQ(testoA(r, 1, 15, 195), c.pagamento);
    }
}

} // namespace
