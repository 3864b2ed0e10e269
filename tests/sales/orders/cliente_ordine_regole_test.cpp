// The order editor's customer rules without a window: the lock that holds
// an overdue customer until the password releases that very customer, the
// header built from the customer found, the notice before a conversion,
// and the fields the editor stores with a line.

#include "archivio_ordini.h"

#include "sales/orders/cliente_ordine.h"
#include "sales/orders/righe_ordine.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::sales::orders;

namespace prova_cliente_ordine {

QString so(const char *t) { return QString::fromUtf8(t); }

class ClienteOrdine : public testing::Test {
protected:
    void SetUp() override
    {
        db = test::archivioOrdini(so("cliente_ordine.db"));
        ASSERT_TRUE(db.isOpen());
        cliente(7, "BAR DELL'ANGOLO", "A");
        cliente(9, "SOSPESO SRL", "S");
        cliente(10, "RITARDO SPA", "A");
        // Customer 10 owes a due date of yesterday; customer 7's is tomorrow.
        scadenza(1, 10, QDate::currentDate().addDays(-1));
        scadenza(2, 7, QDate::currentDate().addDays(1));
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(so(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void cliente(qint64 codice, const char *nome, const char *stato)
    {
        inserisci("clienti", {{so("codcliente"), codice}, {so("dsccliente"), so(nome)},
                              {so("piva"), so("01234567897")}, {so("stato"), so(stato)}});
    }

    void scadenza(int numero, qint64 cliente, const QDate &data)
    {
        inserisci("scadenze", {{so("codutente"), 1}, {so("codscadenza"), numero}, {so("tipmov"), so("C")},
                               {so("codclifor"), cliente}, {so("saldare"), 120.0},
                               {so("datascadenza"), data.toString(Qt::ISODate)}});
    }

    data::Database db;
};

TEST_F(ClienteOrdine, AnOverdueCustomerIsHeldUnlessThePasswordReleasedThatVeryCustomer)
{
    const QDate ieri = QDate::currentDate().addDays(-1);
    struct Caso {
        qint64 cliente;
        qint64 sbloccato;           // the customer the password released (-1: none)
        std::optional<QDate> trattenuto;
        QString rifiuto;
    };
    const Caso casi[] = {
        {7, -1, std::nullopt, {}},                          // its due date is not past yet
        {10, -1, ieri, {}},                                 // past: held on that date
        {10, 10, std::nullopt, {}},                         // released
        {10, 7, ieri, {}},                                  // another customer released: still held
        {9, 9, std::nullopt, documents::MsgClienteSospeso}, // suspended: no password helps
        {99, -1, std::nullopt, {}},                         // not on file: nothing holds it here
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.cliente * 100 + c.sbloccato);
        auto r = clienteBloccato(db, 1, c.cliente, c.sbloccato, QDate::currentDate());
        if (!c.rifiuto.isEmpty()) {
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error(), c.rifiuto);
            continue;
        }
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_EQ(*r, c.trattenuto);
    }
}

TEST_F(ClienteOrdine, TheHeaderIsRefusedInTheEditorsOrderAndTakesTheCustomersData)
{
    documents::DatiCliente bar;
    bar.codice = 7;
    bar.nome = so("BAR DELL'ANGOLO");
    bar.partitaIva = so("01234567897");
    bar.agente = 5;
    bar.pagamento = 2;
    documents::DatiCliente senzaPiva = bar;
    senzaPiva.partitaIva = so(" 0123");

    TestataOrdine base;
    base.chiave = {1, 2026, 4};
    base.data = so("14/12/2026");
    base.cliente = 7;
    base.codsede = 2;
    base.dscsede = so("MAGAZZINO NORD");
    base.codlis = so("L1");
    base.commesso = 3;

    struct Caso {
        const char *nome;
        int anno;
        qint64 cliente;
        std::optional<documents::DatiCliente> dati;
        const char *nomeMostrato;
        QString rifiuto;
    };
    const Caso casi[] = {
        // A year 0 comes before any customer fault.
        {"anno zero", 0, 0, std::nullopt, "", MsgAnnoZero},
        {"cliente zero", 2026, 0, std::nullopt, "", MsgClienteZero},
        {"senza partita iva", 2026, 7, senzaPiva, "BAR DELL'ANGOLO", MsgSenzaPartitaIva},
        {"non in archivio", 2026, 7, std::nullopt, "", MsgClienteInesistente},
        {"nome vuoto", 2026, 7, bar, "   ", MsgClienteInesistente},
        {"valida", 2026, 7, bar, "BAR DELL'ANGOLO", {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        TestataOrdine b = base;
        b.chiave.anno = c.anno;
        b.cliente = c.cliente;
        auto t = testataDelCliente(b, c.dati, so(c.nomeMostrato));
        if (!c.rifiuto.isEmpty()) {
            ASSERT_FALSE(t.ok());
            EXPECT_EQ(t.error(), c.rifiuto);
            continue;
        }
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        EXPECT_EQ(t->dsccliente, so("BAR DELL'ANGOLO").leftJustified(45, QLatin1Char(' ')));
        EXPECT_EQ(t->agente, 5);
        EXPECT_EQ(t->codpagamento, 2);
        EXPECT_EQ(t->chiave, b.chiave);
        EXPECT_EQ(t->codsede, 2);
        EXPECT_EQ(t->dscsede, so("MAGAZZINO NORD"));
        EXPECT_EQ(t->codlis, so("L1"));
        EXPECT_EQ(t->commesso, 3);
    }
}

TEST(ConversioneOrdine, TheNoticeNamesTheOtherWayTheCustomerIsDelivered)
{
    struct Caso {
        Conversione verso;
        const char *consegna;       // nullptr: no customer found
        std::optional<QString> avviso;
    };
    const Caso casi[] = {
        {Conversione::Bolla, "F", AvvisoFattura},
        {Conversione::Bolla, "f", AvvisoFattura},
        {Conversione::Bolla, "B", std::nullopt},
        {Conversione::Fattura, "B", AvvisoBolla},
        {Conversione::Fattura, "F", std::nullopt},
        {Conversione::Fattura, "", std::nullopt},
        {Conversione::Bolla, nullptr, std::nullopt},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.consegna ? c.consegna : "nessuno");
        std::optional<documents::DatiCliente> cliente;
        if (c.consegna) {
            cliente.emplace();
            cliente->consegna = so(c.consegna);
        }
        EXPECT_EQ(avvisoConversione(c.verso, cliente), c.avviso);
    }
}

TEST(RigaEditore, AnItemLineNotFoundStoresNoCostsColourOrSize)
{
    struct Caso {
        bool articolo;
        bool trovato;
        QStringList campi;
    };
    const Caso casi[] = {
        {true, true, {so("colli"), so("bflag1"), so("przpro")}},
        {true, false, {so("colli"), so("bflag1"), so("przpro"), so("costof"), so("cosmp"), so("dsccolore"), so("taglia")}},
        // A note line keeps whatever it has.
        {false, false, {so("colli"), so("bflag1")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.campi.join(u',').toStdString());
        const data::Values v = campiRigaEditore(c.articolo, c.trovato, Decimal::fromInt(3), so("O"));
        QStringList nomi;
        for (const auto &[nome, valore] : v)
            nomi.append(nome);
        EXPECT_EQ(nomi, c.campi);
        EXPECT_EQ(v.at(0).second, QVariant(Decimal::fromInt(3)));
        EXPECT_EQ(v.at(1).second.toString(), so("O"));
        for (qsizetype i = 2; i < v.size(); ++i)
            EXPECT_TRUE(v.at(i).second.toString().isEmpty() || v.at(i).second.toDouble() == 0.0) << v.at(i).first.toStdString();
    }
}

} // namespace prova_cliente_ordine
