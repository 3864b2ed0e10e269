// What the delivery-note prints read and decide without a window: the
// party of a note (customer with and without site, empty codes), a note
// read for print (payment terms falling back to the customer's, the
// department line for a stored 0 but not for an empty field, lines in
// order), the run over a range with the numbers it skips, and the blanks
// that right-align a quantity.

#include "archivio_bolle.h"

#include "core/contesto.h"
#include "sales/delivery/stampa_bolle.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::sales::delivery;

namespace {

QString sbr(const char *t) { return QString::fromUtf8(t); }

class RegoleStampaBolle : public testing::Test {
protected:
    void SetUp() override
    {
        db = test::archivioBolle(sbr("bolle.db"));
        ASSERT_TRUE(db.isOpen());
        inserisci("clienti", {{sbr("codcliente"), 123},
                              {sbr("dsccliente"), sbr("BAR DELL'ANGOLO")},
                              {sbr("indirizzo"), sbr("VIA ROMA 1")},
                              {sbr("cap"), sbr("00100")},
                              {sbr("citta"), sbr("ROMA")},
                              {sbr("provincia"), sbr("RM")},
                              {sbr("piva"), sbr("01234567897")},
                              {sbr("codpagamento"), 91},
                              {sbr("sconto"), 5},
                              {sbr("codlis"), sbr("002")},
                              {sbr("classe"), sbr("A")},
                              {sbr("affidabilita"), sbr("B")}});
        // A customer without class and reliability.
        inserisci("clienti", {{sbr("codcliente"), 124}, {sbr("dsccliente"), sbr("SENZA CODICI")}, {sbr("classe"), sbr("")}});
        inserisci("sedi", {{sbr("codcliente"), 123},
                           {sbr("codsed"), 2},
                           {sbr("desede"), sbr("MAGAZZINO NORD")},
                           {sbr("indirizzo"), sbr("VIA PO 1")},
                           {sbr("cap"), sbr("10100")},
                           {sbr("citta"), sbr("TORINO")},
                           {sbr("provincia"), sbr("TO")}});
        // The same site code of another customer is not this one's.
        inserisci("sedi", {{sbr("codcliente"), 124}, {sbr("codsed"), 3}, {sbr("desede"), sbr("ALTRA SEDE")}});
        inserisci("tabsca", {{sbr("tcod"), 91}, {sbr("tdsc"), sbr("RIMESSA DIRETTA")}});
        inserisci("tabsca", {{sbr("tcod"), 92}, {sbr("tdsc"), sbr("BONIFICO 30 GG")}});
        inserisci("reparti", {{sbr("codice"), 40}, {sbr("descrizione"), sbr("BEVANDE")}});
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(sbr(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void bolla(int numero, qint64 cliente, const data::Values &altri = {})
    {
        data::Values v = {{sbr("codutente"), 1}, {sbr("anno"), 2026},          {sbr("numero"), numero},
                          {sbr("dataor"), sbr("2026-03-15")}, {sbr("cliente"), cliente}};
        v += altri;
        inserisci("bolte", v);
    }

    void riga(int numero, int bns, const char *codice, double quantita)
    {
        inserisci("bolmo", {{sbr("codute"), 1},
                            {sbr("bannoc"), 2026},
                            {sbr("bnumer"), numero},
                            {sbr("bns"), bns},
                            {sbr("articoli"), sbr(codice)},
                            {sbr("descrizione"), QString(sbr("ART ") + sbr(codice))},
                            {sbr("unitam"), sbr("PZ")},
                            {sbr("quantita"), quantita}});
    }

    BollaStampa letta(int numero, int anno = 2026)
    {
        auto b = leggiBollaStampa(db, 1, anno, numero);
        EXPECT_TRUE(b.ok()) << b.error().toStdString();
        if (!b || !b->has_value()) {
            ADD_FAILURE() << "note " << numero << " not read";
            return {};
        }
        return **b;
    }

    data::Database db;
};

TEST_F(RegoleStampaBolle, AnagrDaIlClienteConLaSuaSedeOSenza)
{
    auto conSede = anagr(db, 123, 2);
    ASSERT_TRUE(conSede.ok()) << conSede.error().toStdString();
    ASSERT_TRUE(conSede->has_value());
    const Anagrafica &a = **conSede;
    EXPECT_EQ(a.cliente.nome, sbr("BAR DELL'ANGOLO"));
    EXPECT_EQ(a.cliente.cap + a.cliente.citta + a.cliente.provincia, sbr("00100ROMARM"));
    EXPECT_EQ(a.cliente.piva, sbr("01234567897"));
    EXPECT_EQ(a.cliente.codpagamento, 91);
    EXPECT_EQ(a.cliente.sconto, 5);
    EXPECT_EQ(a.cliente.listino, sbr("002"));
    EXPECT_EQ(a.cliente.classe + a.cliente.affidabilita, sbr("AB"));
    ASSERT_TRUE(a.sede.has_value());
    EXPECT_EQ(a.sede->nome, sbr("MAGAZZINO NORD"));
    EXPECT_EQ(a.sede->indirizzo + sbr("|") + a.sede->cap + a.sede->citta + a.sede->provincia,
              sbr("VIA PO 1|10100TORINOTO"));

    // Site 0, and a site code that belongs to another customer: no site.
    for (qint64 sede : {0, 3}) {
        auto senza = anagr(db, 123, sede);
        ASSERT_TRUE(senza.ok() && senza->has_value());
        EXPECT_FALSE((**senza).sede.has_value()) << sede;
    }

    // Empty class and reliability are blanks, one character each.
    auto vuoti = anagr(db, 124, 0);
    ASSERT_TRUE(vuoti.ok() && vuoti->has_value());
    EXPECT_EQ((**vuoti).cliente.classe, sbr(" "));
    EXPECT_EQ((**vuoti).cliente.affidabilita, sbr(" "));
    EXPECT_FALSE((**vuoti).cliente.codpagamento.has_value());

    auto mancante = anagr(db, 999, 0);
    ASSERT_TRUE(mancante.ok());
    EXPECT_FALSE(mancante->has_value());
}

TEST_F(RegoleStampaBolle, AnagrNonToccaIlContestoDellaSessione)
{
    contesto().listino_corrente = sbr("007");
    contesto().codice_cliente = 55;
    auto a = anagr(db, 123, 2);
    ASSERT_TRUE(a.ok() && a->has_value());
    EXPECT_TRUE(contesto().listino_corrente == sbr("007"));
    EXPECT_EQ(contesto().codice_cliente, 55);
}

TEST_F(RegoleStampaBolle, PagamentoDellaBollaOppureDelCliente)
{
    bolla(1, 123, {{sbr("codpagamento"), 92}});
    bolla(2, 123);                                  // none of its own: the customer's
    bolla(3, 123, {{sbr("codpagamento"), 77}});      // a code without a row
    bolla(4, 124);                                  // neither the note nor the customer
    EXPECT_EQ(letta(1).pagamento, sbr("BONIFICO 30 GG"));
    EXPECT_EQ(letta(2).pagamento, sbr("RIMESSA DIRETTA"));
    EXPECT_EQ(letta(3).pagamento, QString());
    EXPECT_EQ(letta(4).pagamento, QString());
}

TEST_F(RegoleStampaBolle, RepartoStampatoQuandoIlCampoHaUnValore)
{
    bolla(1, 123, {{sbr("codrep"), 40}});
    bolla(2, 123, {{sbr("codrep"), 0}});     // a stored 0 is a value: the line, with no name
    bolla(3, 123);                          // empty: no line
    EXPECT_EQ(letta(1).reparto, std::optional<QString>(sbr("BEVANDE")));
    EXPECT_EQ(letta(2).reparto, std::optional<QString>(QString()));
    EXPECT_FALSE(letta(3).reparto.has_value());
}

TEST_F(RegoleStampaBolle, BollaLettaConRigheInOrdineEClienteMancante)
{
    bolla(5, 123, {{sbr("codsede"), 2}, {sbr("causa"), sbr("VENDITA")}, {sbr("oraus"), sbr("08:30:00")},
                   {sbr("colli"), 3}, {sbr("dataus"), sbr("2026-03-16")}});
    riga(5, 2, "B", 2);
    riga(5, 1, "A", 1);
    riga(5, 3, "C", 3);
    // Lines of the same number in another year or company are not its own.
    inserisci("bolmo", {{sbr("codute"), 2}, {sbr("bannoc"), 2026}, {sbr("bnumer"), 5}, {sbr("bns"), 1}, {sbr("articoli"), sbr("X")}});
    inserisci("bolmo", {{sbr("codute"), 1}, {sbr("bannoc"), 2025}, {sbr("bnumer"), 5}, {sbr("bns"), 9}, {sbr("articoli"), sbr("Y")}});
    const BollaStampa b = letta(5);
    QStringList codici;
    for (const RigaBollaStampa &r : b.righe)
        codici << r.codice;
    EXPECT_EQ(codici, (QStringList{sbr("A"), sbr("B"), sbr("C")}));
    EXPECT_EQ(b.data, QDate(2026, 3, 15));
    EXPECT_EQ(b.causa, sbr("VENDITA"));
    EXPECT_EQ(b.colli, std::optional<double>(3));
    EXPECT_FALSE(b.peso.has_value());
    ASSERT_TRUE(b.anagrafica && b.anagrafica->sede);
    EXPECT_EQ(b.anagrafica->sede->nome, sbr("MAGAZZINO NORD"));

    bolla(6, 555);
    EXPECT_FALSE(letta(6).anagrafica.has_value());
    EXPECT_EQ(letta(6).cliente, 555);

    auto assente = leggiBollaStampa(db, 1, 2026, 99);
    ASSERT_TRUE(assente.ok());
    EXPECT_FALSE(assente->has_value());
    // Another year's number is not this year's note.
    auto altroAnno = leggiBollaStampa(db, 1, 2025, 5);
    ASSERT_TRUE(altroAnno.ok());
    EXPECT_FALSE(altroAnno->has_value());
}

TEST_F(RegoleStampaBolle, DittaLettaONessunaQuandoManca)
{
    inserisci("utenti", {{sbr("codutente"), 8}, {sbr("dscutente"), sbr("DITTA SRL")}, {sbr("località"), sbr("ROMA")},
                         {sbr("iban"), sbr("IT60X0542811101000000123456")}});
    auto d = leggiDitta(db, 8);
    ASSERT_TRUE(d.ok() && d->has_value());
    EXPECT_EQ((**d).nome, sbr("DITTA SRL"));
    EXPECT_EQ((**d).localita, sbr("ROMA"));
    EXPECT_EQ((**d).iban, sbr("IT60X0542811101000000123456"));
    auto manca = leggiDitta(db, 9);
    ASSERT_TRUE(manca.ok());
    EXPECT_FALSE(manca->has_value());
}

TEST(QuantitaStampata, SpaziCheAllineanoADestra)
{
    struct Caso {
        double quantita;
        int spazi;
        const char *stampata;
    };
    const Caso casi[] = {
        {5, 6, "      5,00"},
        {123, 4, "    123,00"},
        {1234, 2, "  1.234,00"},
        {12345, 1, " 12.345,00"},
        {-3.5, 5, "     -3,50"},          // integer part -4: two characters
        {0.25, 6, "      0,25"},
        {999999.99, 0, "999.999,99"},
        {12345678, 0, "12.345.678,00"},  // too wide: no blanks, never fewer than none
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(spaziQuantita(Decimal::fromDouble(c.quantita)), c.spazi) << c.quantita;
        EXPECT_EQ(quantitaStampata(Decimal::fromDouble(c.quantita)), sbr(c.stampata)) << c.quantita;
    }
}

} // namespace
