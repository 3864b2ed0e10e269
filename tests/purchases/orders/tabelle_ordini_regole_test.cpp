// The supplier orders' tables as the program declares them: every field
// the order, its delivery note and its lines are written with, numbers
// past the old 16-bit range, the lists' indexes, and the supplier and
// payment term an order names kept while it names them.

#include "purchases/orders/ordini_fornitori_prova.h"

#include "suppliers/definizioni_fornitori.h"
#include "tables/definizioni.h"

using namespace vesk;

namespace {

class TabelleOrdini : public test::OrdiniFornitoriProva {
protected:
    QStringList colonne(const char *tabella)
    {
        auto r = db.query(t("SELECT name FROM pragma_table_info(?)"), {t(tabella)});
        EXPECT_TRUE(r.ok());
        QStringList nomi;
        if (r.ok())
            for (const data::Row &c : *r)
                nomi << c.text(t("name")).toLower();
        return nomi;
    }
};

TEST_F(TabelleOrdini, EveryFieldOfTheOrderAndOfItsLinesIsStored)
{
    const QStringList testao = colonne("testao");
    for (const char *campo :
         {"codutente", "anno", "numero", "dataor", "dataco", "rifor", "codfor", "dscfornitore", "tipodoc",
          "codpagamento", "fl1ts", "fl2ts", "fl3ts", "selezione", "numbol", "datbol", "annofa", "datafa", "numfa",
          "peso", "colli", "causa", "spese", "note", "sconto1", "sconto2", "iva01", "iva07", "imp01", "imp07",
          "ims01", "ims07", "totimp", "totiva", "totale"})
        EXPECT_TRUE(testao.contains(t(campo))) << campo;
    // The 27 fields a line is saved with, then the delivery's own.
    const QStringList ordini = colonne("ordini");
    for (const char *campo :
         {"bns",    "bannoc", "bnumer",   "articoli", "unitam",      "imballo", "costob", "sc1ord", "sc2ord",
          "sc3ord", "bflag2", "costof",   "conai",    "quantita",    "quanci",  "colli",  "collic", "descrizione",
          "iva",    "codutente", "codafo", "bflag1",  "bflag3",      "desgru",  "eanrig", "totrig", "tipmov",
          "bdator", "datbol", "numbol"})
        EXPECT_TRUE(ordini.contains(t(campo))) << campo;
}

TEST_F(TabelleOrdini, NumbersPassTheOld16BitRangeAndAmountsAreReal)
{
    const data::TableDecl testao = purchases::orders::tabellaTestao();
    const data::TableDecl ordini = purchases::orders::tabellaOrdini();
    for (const char *campo : {"numero", "codfor", "numfa"}) {
        SCOPED_TRACE(campo);
        ASSERT_NE(testao.column(t(campo)), nullptr);
        EXPECT_EQ(testao.column(t(campo))->bits, 32);
    }
    ASSERT_NE(ordini.column(t("bnumer")), nullptr);
    EXPECT_EQ(ordini.column(t("bnumer"))->bits, 32);
    for (const char *campo : {"totimp", "totiva", "totale", "spese"})
        EXPECT_EQ(testao.column(t(campo))->kind, data::Kind::Real) << campo;
    for (const char *campo : {"quantita", "quanci", "costob", "costof", "totrig", "colli", "collic"})
        EXPECT_EQ(ordini.column(t(campo))->kind, data::Kind::Real) << campo;

    ASSERT_TRUE(db.insert(t("testao"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 100000},
                                        {t("codfor"), 250000}, {t("fl2ts"), t("O")}})
                    .ok());
    ASSERT_TRUE(db.insert(t("ordini"), {{t("codutente"), 1}, {t("bannoc"), 2026}, {t("bnumer"), 100000},
                                        {t("bns"), 1}, {t("quantita"), 2.5}})
                    .ok());
    auto r = db.first(t("SELECT t.codfor, o.quantita FROM testao AS t JOIN ordini AS o ON o.codutente = t.codutente "
                        "AND o.bannoc = t.anno AND o.bnumer = t.numero WHERE t.numero = ?"),
                      {100000});
    ASSERT_TRUE(r.ok() && r->has_value());
    EXPECT_EQ((**r).integer(t("codfor")), 250000);
    EXPECT_EQ((**r).value(t("quantita")).toString(), t("2.5"));
    // One order per company, year and number.
    EXPECT_FALSE(db.insert(t("testao"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 100000}}).ok());
}

TEST_F(TabelleOrdini, TheListsAndTheImportFindTheirOrdersByIndex)
{
    const data::TableDecl testao = purchases::orders::tabellaTestao();
    struct Caso {
        const char *indice;
        QStringList campi;
    };
    const Caso casi[] = {
        {"elenco", {t("codutente"), t("anno"), t("fl2ts"), t("numero")}},
        {"importazione", {t("codutente"), t("codfor"), t("tipodoc"), t("fl2ts")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.indice);
        auto i = std::find_if(testao.indexes.cbegin(), testao.indexes.cend(),
                              [&](const data::Index &x) { return x.name == t(c.indice); });
        ASSERT_NE(i, testao.indexes.cend());
        EXPECT_EQ(i->columns, c.campi);
    }
    // The list's query is answered from the index.
    auto piano = db.query(t("EXPLAIN QUERY PLAN SELECT numero FROM testao WHERE codutente = ? AND anno = ? "
                            "AND fl2ts = ? ORDER BY numero"),
                          {1, 2026, t("O")});
    ASSERT_TRUE(piano.ok());
    QString testo;
    for (const data::Row &r : *piano)
        testo += r.text(t("detail")) + u'\n';
    EXPECT_TRUE(testo.contains(t("INDEX"))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(t("TEMP B-TREE"))) << testo.toStdString();
}

TEST_F(TabelleOrdini, AnOrderKeepsItsSupplierAndPaymentTerm)
{
    struct Caso {
        const char *tabella;
        QVariantList chiave;
        QString rifiuto;
    };
    const Caso casi[] = {
        {"fornitori", {5}, suppliers::RifiutoFornitore},
        {"tabsca", {3}, tables::RifiutoPagamento},
    };
    const data::Schema schema = test::schemaOrdiniFornitori();
    for (const Caso &c : casi)
        EXPECT_TRUE(data::checkNotReferenced(db, schema, t(c.tabella), c.chiave).ok()) << c.tabella;
    ASSERT_TRUE(db.insert(t("testao"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 1}, {t("codfor"), 5},
                                        {t("codpagamento"), 3}})
                    .ok());
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tabella);
        const Status s = data::checkNotReferenced(db, schema, t(c.tabella), c.chiave);
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error(), c.rifiuto);
    }
}

} // namespace
