// What the document print reads of a returns document without a window:
// the header and lines of `reste`/`resmo` through their layout, the party
// by the type's archive (a supplier with the destination of supplier
// documents and its payment term when the document holds none, or a
// customer with its site), and a supplier not on file.

#include "sales/orders/archivio_ordini.h"

#include "purchases/returns/resi.h"
#include "sales/delivery/delivery.h"
#include "sales/delivery/stampa_bolle.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::sales::delivery;

namespace {

QString srr(const char *t) { return QString::fromUtf8(t); }

class RegoleStampaResi : public testing::Test {
protected:
    void SetUp() override
    {
        db = test::archivioOrdini(srr("resi.db"), &sales::delivery::registerTables);
        ASSERT_TRUE(db.isOpen());
        inserisci("fornitori", {{srr("codfornitore"), 44},
                                {srr("dscfornitore"), srr("L'ALBERO FORNITURE SPA")},
                                {srr("citta"), srr("MILANO")},
                                {srr("codpagamento"), 92}});
        inserisci("clienti", {{srr("codcliente"), 44}, {srr("dsccliente"), srr("CLIENTE 44")}, {srr("codpagamento"), 91}});
        inserisci("sedi", {{srr("codcliente"), 44}, {srr("codsed"), 2}, {srr("desede"), srr("MAGAZZINO NORD")}});
        // The destinations of supplier documents: the first by name is taken.
        inserisci("sedi", {{srr("codcliente"), 999999}, {srr("codsed"), 1}, {srr("desede"), srr("ZONA RESI")}});
        inserisci("sedi", {{srr("codcliente"), 999999}, {srr("codsed"), 2}, {srr("desede"), srr("DEPOSITO RESI")}});
        inserisci("tabsca", {{srr("tcod"), 91}, {srr("tdsc"), srr("RIMESSA DIRETTA")}});
        inserisci("tabsca", {{srr("tcod"), 92}, {srr("tdsc"), srr("BONIFICO 30 GG")}});

        documento(1, "DDTRESFOR", 44);
        documento(2, "DDTRESFOR", 44, {{srr("codpagamento"), 91}});
        documento(3, "DDTVEN", 44, {{srr("codsede"), 2}});
        documento(4, "DDTRESFOR", 77);
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(srr(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void documento(int numero, const char *tipo, qint64 parte, const data::Values &altri = {})
    {
        data::Values v = {{srr("codutente"), 1}, {srr("anno"), 2026},       {srr("numero"), numero},
                          {srr("dataor"), srr("2026-04-20")}, {srr("cliente"), parte}, {srr("tipodoc"), srr(tipo)}};
        v += altri;
        inserisci("reste", v);
        for (int bns : {2, 1})
            inserisci("resmo", {{srr("codute"), 1},
                                {srr("bannoc"), 2026},
                                {srr("bnumer"), numero},
                                {srr("bns"), bns},
                                {srr("articoli"), QStringLiteral("ART%1").arg(bns)},
                                {srr("quantita"), bns * 1.5}});
    }

    std::optional<BollaStampa> leggi(int numero)
    {
        auto b = leggiBollaStampa(db, 1, 2026, numero, purchases::returns::disposizioneResi());
        EXPECT_TRUE(b.ok()) << b.error().toStdString();
        return b ? *b : std::nullopt;
    }

    data::Database db;
};

TEST_F(RegoleStampaResi, LaParteDalloArchivioDelTipo)
{
    struct Caso {
        int numero;
        const char *parte;
        bool fornitore;
        const char *pagamento;
        const char *sede;
    } casi[] = {
        // A supplier's type: the supplier, its term, the destination.
        {1, "L'ALBERO FORNITURE SPA", true, "BONIFICO 30 GG", "DEPOSITO RESI"},
        // The document's own term comes first.
        {2, "L'ALBERO FORNITURE SPA", true, "RIMESSA DIRETTA", "DEPOSITO RESI"},
        // A customer's type: the customer with its site.
        {3, "CLIENTE 44", false, "RIMESSA DIRETTA", "MAGAZZINO NORD"},
    };
    for (const Caso &c : casi) {
        const auto b = leggi(c.numero);
        ASSERT_TRUE(b) << c.numero;
        EXPECT_EQ(b->numero, c.numero);
        ASSERT_TRUE(b->anagrafica) << c.numero;
        EXPECT_EQ(b->anagrafica->cliente.nome, srr(c.parte)) << c.numero;
        EXPECT_EQ(b->anagrafica->cliente.fornitore, c.fornitore) << c.numero;
        EXPECT_EQ(b->fornitore, c.fornitore) << c.numero;
        EXPECT_EQ(b->pagamento, srr(c.pagamento)) << c.numero;
        ASSERT_TRUE(b->anagrafica->sede) << c.numero;
        EXPECT_EQ(b->anagrafica->sede->nome, srr(c.sede)) << c.numero;
        ASSERT_EQ(b->righe.size(), 2);
        EXPECT_EQ(b->righe[0].codice, srr("ART1"));
        EXPECT_EQ(b->righe[1].codice, srr("ART2"));
    }
}

TEST_F(RegoleStampaResi, FornitoreMancanteEDocumentoAssente)
{
    const auto senzaFornitore = leggi(4);
    ASSERT_TRUE(senzaFornitore);
    EXPECT_TRUE(senzaFornitore->fornitore);
    EXPECT_FALSE(senzaFornitore->anagrafica);
    EXPECT_FALSE(leggi(5).has_value());
    // The delivery notes' own tables know none of these documents.
    auto bolla = leggiBollaStampa(db, 1, 2026, 1);
    ASSERT_TRUE(bolla.ok());
    EXPECT_FALSE(bolla->has_value());

    auto a = anagrf(db, 77);
    ASSERT_TRUE(a.ok());
    EXPECT_FALSE(a->cliente.trovata);
    EXPECT_TRUE(a->cliente.fornitore);
    ASSERT_TRUE(a->sede);
    EXPECT_EQ(a->sede->nome, srr("DEPOSITO RESI"));
}

} // namespace
