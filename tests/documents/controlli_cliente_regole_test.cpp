// The customer checks a sales document makes: the customer's data as the
// document takes them (Null fields, company 2's payment term), the VAT
// number, the earliest open due date that holds a customer back, and the
// lock password that releases it.

#include "documenti_prova.h"

#include "core/ini.h"
#include "core/password.h"
#include "customers/scheda_cliente.h"
#include "documents/controlli_cliente.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::documents;

namespace {

QString so(const char *t) { return QString::fromUtf8(t); }

class ControlliCliente : public test::DocumentiProva {
protected:
    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(so(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void cliente(qint64 codice, data::Values v)
    {
        v.prepend({so("codcliente"), codice});
        inserisci("clienti", v);
    }

    void scadenza(int id, qint64 cliente, const QDate &data, double saldare, const char *tipo = "C")
    {
        inserisci("scadenze", {{so("codutente"), 1}, {so("codscadenza"), id}, {so("tipmov"), so(tipo)},
                               {so("codclifor"), cliente}, {so("saldare"), saldare},
                               {so("datascadenza"), data.toString(Qt::ISODate)}});
    }
};

TEST_F(ControlliCliente, TheCustomerIsLoadedWithNullFieldsAsEmptyAndTheCompanyTwoTerm)
{
    cliente(8, {{so("dsccliente"), so("NULLI")}, {so("codpagamento"), 3}, {so("codpagamento2"), 5}});
    cliente(9, {{so("dsccliente"), so("SENZA SECONDO")}, {so("codpagamento"), 3}});
    struct Caso {
        int societa;
        qint64 codice;
        int pagamento;
    };
    for (const Caso &c : {Caso{1, 8, 3}, Caso{2, 8, 5}, Caso{2, 9, 3}}) {
        auto r = caricaCliente(db, c.societa, c.codice);
        ASSERT_TRUE(r.ok() && r->has_value());
        EXPECT_EQ((*r)->pagamento, c.pagamento) << c.societa << " " << c.codice;
        EXPECT_EQ((*r)->stato, QString());
        EXPECT_EQ((*r)->listino, QString());
        EXPECT_EQ((*r)->sconto, 0);
        EXPECT_TRUE(senzaPartitaIva(**r));
    }
    auto manca = caricaCliente(db, 1, 404);
    ASSERT_TRUE(manca.ok());
    EXPECT_FALSE(manca->has_value());

    // A VAT number beginning with a blank counts as none.
    for (const auto &[piva, senza] : {std::pair{"", true}, std::pair{" 1234567890", true}, std::pair{"01234567897", false}}) {
        DatiCliente d;
        d.partitaIva = so(piva);
        EXPECT_EQ(senzaPartitaIva(d), senza) << piva;
    }
}

TEST_F(ControlliCliente, AnOverdueCustomerIsHeldBackByItsEarliestOpenDueDate)
{
    const QDate oggi(2026, 12, 14);
    struct Caso {
        const char *nome;
        const char *statoCliente;
        QList<std::pair<QDate, double>> scadenze;
        EsitoCliente esito;
        QDate prima;
    };
    const QList<Caso> casi = {
        {"nessuna", "A", {}, EsitoCliente::Libero, {}},
        {"oggi", "A", {{oggi, 100}}, EsitoCliente::Libero, oggi},
        {"ieri", "A", {{oggi.addDays(-1), 100}}, EsitoCliente::Scaduto, oggi.addDays(-1)},
        {"saldata", "A", {{oggi.addDays(-30), 0}}, EsitoCliente::Libero, {}},
        {"negativa", "A", {{oggi.addDays(-3), -5}}, EsitoCliente::Scaduto, oggi.addDays(-3)},
        {"diverse", "", {{oggi.addDays(10), 1}, {oggi.addDays(-20), 2}, {oggi.addDays(-2), 3}}, EsitoCliente::Scaduto,
         oggi.addDays(-20)},
        {"chiuso", "C", {{oggi.addDays(-100), 100}}, EsitoCliente::Libero, {}},
        {"sospeso", "S", {}, EsitoCliente::Sospeso, {}},
    };
    qint64 codice = 100;
    int id = 1;
    for (const Caso &c : casi) {
        ++codice;
        cliente(codice, {{so("dsccliente"), so(c.nome)}, {so("stato"), so(c.statoCliente)}});
        for (const auto &[data, saldare] : c.scadenze)
            scadenza(id++, codice, data, saldare);
        // Another company's and a supplier's due dates never count.
        scadenza(id++, codice, oggi.addDays(-400), 50, "F");
        inserisci("scadenze", {{so("codutente"), 2}, {so("codscadenza"), id++}, {so("tipmov"), so("C")},
                               {so("codclifor"), codice}, {so("saldare"), 9.0},
                               {so("datascadenza"), oggi.addDays(-500).toString(Qt::ISODate)}});
        auto v = verificaCliente(db, 1, codice, oggi);
        ASSERT_TRUE(v.ok()) << c.nome;
        EXPECT_EQ(v->esito, c.esito) << c.nome;
        EXPECT_EQ(v->scadenza.value_or(QDate()), c.prima) << c.nome;
    }
    EXPECT_EQ(domandaScaduto(QDate(2026, 12, 13)),
              so("ATTENZIONE !!!! Il Cliente è fuori data limite pagamenti.Data scaduto: 13/12/2026 vuoi proseguire !!!"));
    // A code with no customer is not suspended.
    auto nessuno = verificaCliente(db, 1, 999, oggi);
    ASSERT_TRUE(nessuno.ok());
    EXPECT_EQ(nessuno->esito, EsitoCliente::Libero);
    EXPECT_FALSE(nessuno->cliente.has_value());
}

TEST_F(ControlliCliente, TheLockPasswordIsTheHashedSettingTypedExactly)
{
    ini::scrivi(customers::ChiaveImpostazionePasswordStato, hashPassword(so("vormek"), 10));
    for (const auto &[digitata, giusta] : {std::pair{"vormek", true}, std::pair{"  vormek  ", true},
                                           std::pair{"VORMEK", false}, std::pair{"vormek1", false}, std::pair{"", false}})
        EXPECT_EQ(passwordSblocco(so(digitata)), giusta) << digitata;
    // The setting keeps only the hash.
    EXPECT_FALSE(ini::leggi(customers::ChiaveImpostazionePasswordStato).toString().contains(so("vormek")));
}

} // namespace
