// The customer rules without a window: the code a new customer gets, the
// save with its delivery sites' copy of the name and its ledger
// sub-account in one transaction, and the checks of the master data that
// every customer, supplier and delivery-site card makes before saving.

#include "testbase.h"

#include "admin/admin.h"
#include "admin/dati_anagrafici.h"
#include "customers/customers.h"
#include "customers/scheda_cliente.h"
#include "data/database.h"
#include "data/schema.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::customers;

namespace {

QString sa(const char *t) { return QString::fromUtf8(t); }

class RegoleClienti : public testing::Test {
protected:
    void SetUp() override
    {
        data::Schema schema;
        admin::registerTables(schema);
        tables::registerTables(schema);
        suppliers::registerTables(schema);
        customers::registerTables(schema);
        auto aperto = data::Database::open(test::home() + sa("/clienti.db"), data::OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
        // The chart holds exactly the customers' group 10 and account 10.1
        // of company 1.
        ASSERT_TRUE(db.exec(sa("DELETE FROM pconti")).ok());
        pconto(10, 0, 0, "G", "CREDITI VERSO CLIENTI");
        pconto(10, 1, 0, "C", "CLIENTI ITALIA");
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(sa(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void pconto(int gruppo, int conto, double sottoco, const char *stato, const char *descrizione,
                const char *clifo = "")
    {
        inserisci("pconti", {{sa("codutente"), 1}, {sa("gruppo"), gruppo}, {sa("conto"), conto},
                             {sa("sottoco"), sottoco}, {sa("stato"), sa(stato)},
                             {sa("descrizione"), sa(descrizione)}, {sa("clifo"), sa(clifo)}});
    }

    void cliente(qint64 codice, const char *nome, const data::Values &altri = {})
    {
        data::Values v = {{sa("codcliente"), codice}, {sa("dsccliente"), sa(nome)}};
        inserisci("clienti", v + altri);
    }

    Cliente nuovo(const char *nome) const
    {
        Cliente c;
        c.nuovo = true;
        c.nome = sa(nome);
        c.campi = {{sa("dsccliente"), sa(nome)}, {sa("codpagamento"), 1}, {sa("stato"), sa("A")}};
        return c;
    }

    std::optional<data::Row> sottoconto(qint64 codice) const
    {
        auto r = db.first(sa("SELECT * FROM pconti WHERE codutente = 1 AND gruppo = 10 AND conto = 1 "
                             "AND sottoco = ? AND stato = 'S'"),
                          {double(codice)});
        EXPECT_TRUE(r.ok());
        return r ? *r : std::nullopt;
    }

    data::Database db;
};

} // namespace

TEST_F(RegoleClienti, NewCodeIsTheHighestPlusOneSteppingOverTheDestinationsCode)
{
    struct Caso {
        QList<qint64> presenti;
        qint64 atteso;
    };
    const Caso casi[] = {
        {{}, 1},
        {{1, 2, 7}, 8},                                 // codes freed below are not reused
        {{CodiceDestinazioni}, 1},                      // the destinations' code is not a customer's
        {{5, CodiceDestinazioni}, 6},
        {{CodiceDestinazioni - 1}, CodiceDestinazioni + 1},
    };
    for (const Caso &c : casi) {
        ASSERT_TRUE(db.exec(sa("DELETE FROM clienti")).ok());
        for (qint64 codice : c.presenti)
            cliente(codice, "C");
        auto prossimo = prossimoCodiceCliente(db);
        ASSERT_TRUE(prossimo.ok());
        EXPECT_EQ(*prossimo, c.atteso) << c.presenti.size();
    }
}

TEST_F(RegoleClienti, SaveNumbersANewCustomerInsideTheTransactionAndFilesItsSubAccount)
{
    cliente(4, "ESISTENTE");
    auto salvato = salvaCliente(db, nuovo("ROSSI SPA"), 1, 10, 1);
    ASSERT_TRUE(salvato.ok()) << salvato.error().toStdString();
    EXPECT_EQ(salvato->codice, 5);
    EXPECT_EQ(salvato->sottoconto.esito, sottoconti::Esito::Registrato);
    const auto conto = sottoconto(5);
    ASSERT_TRUE(conto);
    EXPECT_EQ(conto->text(sa("descrizione")), sa("ROSSI SPA"));
    EXPECT_EQ(conto->text(sa("clifo")), sa("C"));
    EXPECT_EQ(conto->text(sa("desgru")), sa("CREDITI VERSO CLIENTI"));
    EXPECT_EQ(conto->text(sa("descon")), sa("CLIENTI ITALIA"));

    // A second new customer never takes the same code.
    auto secondo = salvaCliente(db, nuovo("VERDI SRL"), 1, 10, 1);
    ASSERT_TRUE(secondo.ok());
    EXPECT_EQ(secondo->codice, 6);
}

TEST_F(RegoleClienti, RenamingACustomerRewritesItsSitesAndItsSubAccountOnly)
{
    cliente(3, "VECCHIO");
    inserisci("sedi", {{sa("codcliente"), 3}, {sa("codsed"), 1}, {sa("dsccliente"), sa("VECCHIO")},
                       {sa("desede"), sa("MAGAZZINO")}});
    inserisci("sedi", {{sa("codcliente"), 8}, {sa("codsed"), 1}, {sa("dsccliente"), sa("ALTRO")},
                       {sa("desede"), sa("NEGOZIO")}});
    Cliente c;
    c.codice = 3;
    c.nome = sa("NUOVO NOME");
    c.campi = {{sa("dsccliente"), sa("NUOVO NOME")}};
    auto salvato = salvaCliente(db, c, 1, 10, 1);
    ASSERT_TRUE(salvato.ok());
    EXPECT_EQ(salvato->codice, 3);
    auto sedi = db.query(sa("SELECT codcliente, dsccliente FROM sedi ORDER BY codcliente"));
    ASSERT_TRUE(sedi.ok());
    ASSERT_EQ(sedi->size(), 2);
    EXPECT_EQ(sedi->at(0).text(sa("dsccliente")), sa("NUOVO NOME"));
    EXPECT_EQ(sedi->at(1).text(sa("dsccliente")), sa("ALTRO"));
    ASSERT_TRUE(sottoconto(3));
    EXPECT_EQ(sottoconto(3)->text(sa("descrizione")), sa("NUOVO NOME"));
}

TEST_F(RegoleClienti, MissingGroupOrAccountOrTakenNumbersLeaveTheCustomerWithoutSubAccount)
{
    struct Caso {
        const char *caso;
        int gruppo, conto;
        bool occupa;        // a supplier's sub-account holds the customer's numbers
        sottoconti::Esito atteso;
    };
    const Caso casi[] = {
        {"gruppo mancante", 11, 1, false, sottoconti::Esito::MancaGruppo},
        {"conto mancante", 10, 2, false, sottoconti::Esito::MancaConto},
        {"numeri occupati", 10, 1, true, sottoconti::Esito::Occupato},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(db.exec(sa("DELETE FROM clienti")).ok());
        ASSERT_TRUE(db.exec(sa("DELETE FROM pconti WHERE stato = 'S'")).ok());
        if (c.occupa)
            pconto(10, 1, 1, "S", "FORNITORE ROSSI", "F");
        auto salvato = salvaCliente(db, nuovo("BIANCHI"), 1, c.gruppo, c.conto);
        ASSERT_TRUE(salvato.ok());
        EXPECT_EQ(salvato->sottoconto.esito, c.atteso);
        // The customer is stored all the same.
        EXPECT_EQ(db.count(sa("clienti")).valueOr(-1), 1);
        auto righe = db.count(sa("pconti"), {{sa("stato"), sa("S")}});
        EXPECT_EQ(righe.valueOr(-1), c.occupa ? 1 : 0);
        if (c.occupa) {
            auto conto = sottoconto(1);
            ASSERT_TRUE(conto);
            EXPECT_EQ(conto->text(sa("descrizione")), sa("FORNITORE ROSSI"));
        }
    }
}

TEST_F(RegoleClienti, AnExistingCodeWithNoRowIsAddedUnlessOnlyExistingOnesMayBeWritten)
{
    Cliente c;
    c.codice = 12;
    c.nome = sa("RIPRESO");
    c.campi = {{sa("dsccliente"), sa("RIPRESO")}};
    auto aggiunto = salvaCliente(db, c, 1, 10, 1);
    ASSERT_TRUE(aggiunto.ok());
    EXPECT_EQ(aggiunto->codice, 12);
    ASSERT_TRUE(db.exec(sa("DELETE FROM clienti")).ok());

    c.soloEsistente = true;
    auto rifiutato = salvaCliente(db, c, 1, 10, 1);
    ASSERT_FALSE(rifiutato.ok());
    EXPECT_EQ(rifiutato.error(), ClienteNonTrovato);
    // Nothing of the refused save stays: neither the row nor a sub-account.
    EXPECT_EQ(db.count(sa("clienti")).valueOr(-1), 0);
}

TEST_F(RegoleClienti, AddingUnderATakenCodeTakesTheNextFreeOne)
{
    cliente(7, "PRESO");
    const data::Values campi = {{sa("dsccliente"), sa("NUOVO")}};
    auto codice = aggiungiCliente(db, 7, campi);
    ASSERT_TRUE(codice.ok());
    EXPECT_EQ(*codice, 8);
    auto libero = aggiungiCliente(db, 3, campi);
    ASSERT_TRUE(libero.ok());
    EXPECT_EQ(*libero, 3);
    auto destinazioni = aggiungiCliente(db, CodiceDestinazioni, campi);
    ASSERT_TRUE(destinazioni.ok());
    EXPECT_EQ(*destinazioni, 9);
}

// ---------------------------------------------------------------------------
// The checks of the master data

TEST(PartitaIva, ElevenDigitsWithTheRightCheckDigit)
{
    struct Caso {
        const char *numero;
        bool valida;
    };
    const Caso casi[] = {
        {"12345678903", true},
        {"IT12345678903", true},    // the country in front
        {"12345678904", false},     // wrong check digit
        {"ABC", false},             // the shared rule alone counts letters as 0
        {"00000000000", true},
        {"1234567890", false},      // ten digits
        {"123456789031", false},    // twelve
        {"1234567890A", false},
        {"", false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(anagrafica::partitaIvaItalianaValida(sa(c.numero)), c.valida) << c.numero;
}

TEST(PartitaIva, ForeignSubjectsAreNotBoundByTheItalianRule)
{
    struct Caso {
        const char *piva, *provincia, *sdi;
        bool estero;
    };
    const Caso casi[] = {
        {"DE123456789", "", "", true},
        {"FRXX123456789", "", "", false},   // no digit after the country: taken as typed
        {"IT12345678903", "", "", false},
        {"ABC", "", "", false},
        {"12345", "EE", "", true},
        {"12345", "MI", "XXXXXXX", true},
        {"12345", "MI", "0000000", false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(anagrafica::estero(sa(c.piva), sa(c.provincia), sa(c.sdi)), c.estero) << c.piva;
}

TEST_F(RegoleClienti, MasterDataChecksRefuseBadCodesAndAskAboutBadOrRepeatedVatNumbers)
{
    cliente(4, "ROSSI SPA", {{sa("piva"), sa("12345678903")}});
    struct Caso {
        const char *caso;
        data::Values valori;
        std::optional<qint64> codice;
        QString colonna;            // the box refused, none when nothing is
        QStringList domande;        // parts of the questions asked, in order
    };
    const Caso casi[] = {
        {"tutto vuoto", {}, std::nullopt, {}, {}},
        {"cap giusto", {{sa("cap"), sa("20100")}}, std::nullopt, {}, {}},
        {"cap con la O", {{sa("cap"), sa("2O1OO")}}, std::nullopt, sa("cap"), {}},
        {"cap corto", {{sa("cap"), sa("2010")}}, std::nullopt, sa("cap"), {}},
        {"abi con lettere", {{sa("abi"), sa("0306A")}}, std::nullopt, sa("abi"), {}},
        {"cab lungo", {{sa("abi"), sa("03069")}, {sa("cab"), sa("016000")}}, std::nullopt, sa("cab"), {}},
        {"destinazione zero", {{sa("dcap"), sa("0")}}, std::nullopt, {}, {}},
        {"cap zero, nessuno", {{sa("cap"), sa("0")}}, std::nullopt, {}, {}},
        {"destinazione sbagliata", {{sa("dcap"), sa("123")}}, std::nullopt, sa("dcap"), {}},
        {"piva di lettere", {{sa("piva"), sa("ABC")}}, std::nullopt, {}, {sa("La Partita IVA ABC non è corretta")}},
        {"piva cifra sbagliata", {{sa("piva"), sa("12345678904")}}, std::nullopt, {},
         {sa("La Partita IVA 12345678904 non è corretta")}},
        {"piva di un altro", {{sa("piva"), sa("12345678903")}}, std::nullopt, {},
         {sa("è già del cliente 4 ROSSI SPA")}},
        {"piva propria", {{sa("piva"), sa("12345678903")}}, 4, {}, {}},
        {"piva estera", {{sa("piva"), sa("DE123456789")}}, std::nullopt, {}, {}},
        {"piva in provincia EE", {{sa("piva"), sa("ABC")}, {sa("provincia"), sa("EE")}}, std::nullopt, {}, {}},
        // A refused box is said before any question.
        {"cap e piva", {{sa("cap"), sa("X")}, {sa("piva"), sa("ABC")}}, std::nullopt, sa("cap"), {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        auto esito = anagrafica::controlla(db, anagrafica::Clienti, c.valori, c.codice);
        ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
        EXPECT_EQ(esito->colonna, c.colonna);
        EXPECT_EQ(esito->rifiutato(), !c.colonna.isEmpty());
        if (esito->rifiutato()) {
            EXPECT_TRUE(esito->rifiuto.contains(sa("cinque cifre"))) << esito->rifiuto.toStdString();
        }
        ASSERT_EQ(esito->domande.size(), c.domande.size());
        for (int i = 0; i < c.domande.size(); ++i)
            EXPECT_TRUE(esito->domande[i].contains(c.domande[i])) << esito->domande[i].toStdString();
    }
}

TEST_F(RegoleClienti, ARepeatedVatNumberIsLookedForAmongSuppliersByTheirOwnKey)
{
    inserisci("fornitori", {{sa("codfornitore"), 9}, {sa("dscfornitore"), sa("GRANDI FORNITURE")},
                            {sa("piva"), sa("12345678903")}});
    auto altro = anagrafica::controlla(db, anagrafica::Fornitori, {{sa("piva"), sa("12345678903")}}, std::nullopt);
    ASSERT_TRUE(altro.ok());
    ASSERT_EQ(altro->domande.size(), 1);
    EXPECT_TRUE(altro->domande[0].contains(sa("è già del fornitore 9 GRANDI FORNITURE")));
    auto stesso = anagrafica::controlla(db, anagrafica::Fornitori, {{sa("piva"), sa("12345678903")}}, 9);
    ASSERT_TRUE(stesso.ok());
    EXPECT_TRUE(stesso->domande.isEmpty());
    // A customer with the same number is no supplier's double.
    EXPECT_EQ(db.count(sa("clienti")).valueOr(-1), 0);
}
