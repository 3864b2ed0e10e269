// The supplier invoices' tables as the program declares them: every field
// the invoice and its lines are written with, and the states of its
// status field.

#include "purchases/invoices/fatture_fornitori_prova.h"

#include "documents/stati.h"
#include "purchases/invoices/fatture_fornitori.h"

using namespace vesk;

namespace {

class TabelleFatture : public test::FattureFornitoriProva {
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

TEST_F(TabelleFatture, EveryFieldOfTheInvoiceAndOfItsLinesIsStored)
{
    const QStringList testaof = colonne("testaof");
    for (const char *campo :
         {"codutente", "anno", "numero", "tipodoc", "dataor", "codfor", "dscfornitore", "numfa", "datafa", "annofa",
          "fl1ts", "fl2ts", "annord", "numord", "numbol", "datbol", "rifor", "dataco", "peso", "colli", "causa",
          "spese", "note", "sconto1", "sconto2", "arro", "iva01", "iva07", "imp01", "imp07", "ims01", "ims07",
          "totimp", "totiva", "totale", "codpagamento"})
        EXPECT_TRUE(testaof.contains(t(campo))) << campo;
    const QStringList ordinif = colonne("ordinif");
    for (const char *campo : {"codutente", "bannoc", "bnumer", "bns", "articoli", "descrizione", "unitam", "quantita",
                              "quanci", "costob", "sc1ord", "sc2ord", "sc3ord", "costof", "totrig", "bflag1", "bflag2",
                              "iva", "codafo", "tipmov", "eanrig", "annobo", "numbol", "annord", "numord"})
        EXPECT_TRUE(ordinif.contains(t(campo))) << campo;
}

TEST_F(TabelleFatture, AReferenceLineNamesItsNoteByYearAndNumber)
{
    const data::TableDecl ordinif = purchases::invoices::tabellaOrdinif();
    ASSERT_NE(ordinif.column(t("numbol")), nullptr);
    EXPECT_EQ(ordinif.column(t("numbol"))->kind, data::Kind::Integer);
    EXPECT_EQ(ordinif.column(t("numbol"))->bits, 32);
    ASSERT_NE(ordinif.column(t("annobo")), nullptr);
    EXPECT_EQ(ordinif.column(t("annobo"))->kind, data::Kind::Integer);
}

TEST_F(TabelleFatture, TheStatusFieldReadsRegisteredConfirmedAndBlocked)
{
    using documents::Stato;
    const struct {
        QVariant valore;
        Stato stato;
    } casi[] = {
        {QVariant(), Stato::Aperto},
        {t(" "), Stato::Aperto},
        {t("E"), Stato::Confermato},
        {t("T"), Stato::Bloccato},
    };
    for (const auto &c : casi) {
        const data::Row r(std::make_shared<const QStringList>(QStringList{t("fl1ts")}), {c.valore});
        EXPECT_EQ(documents::statoDi(t("testaof"), r), c.stato) << c.valore.toString().toStdString();
    }
    EXPECT_FALSE(documents::valoreAmmesso(t("testaof"), t("fl1ts"), t("X")).ok());
    EXPECT_FALSE(documents::consentita(Stato::Bloccato, documents::Azione::Modifica));
    EXPECT_FALSE(documents::consentita(Stato::Bloccato, documents::Azione::Elimina));
    EXPECT_TRUE(documents::consentita(Stato::Bloccato, documents::Azione::Sblocca));
}

} // namespace
