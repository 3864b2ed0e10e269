// What a document line gets: the document's list (else its customer's) at
// the document's date, else the item card; a list or customer not on file
// is refused.

#include "documenti_prova.h"
#include "documents/prezzo_riga.h"

using namespace vesk;
using namespace vesk::documents;

namespace {

class PrezzoRiga : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        articolo(t("A"), {{t("desart"), t("ARTICOLO A")}, {t("ivart"), t("22")}, {t("umart"), t("PZ")},
                          {t("cofart"), 4}});
        barcode(t("E1"), t("A"), {{t("colare"), t("ROSSO")}, {t("tagliare"), t("XL")}});
        for (const char *l : {"001", "002"})
            ASSERT_TRUE(db.insert(t("listini"), {{t("codlis"), t(l)}, {t("dsclistino"), t("LISTINO")}}).ok());
        riga(t("001"), QVariant(), 10, "L'ARTICOLO");
        riga(t("001"), t("2026-06-01"), 12, "NUOVO PREZZO");
        riga(t("002"), t("2026-01-01"), 20, "ALTRO LISTINO");
        ASSERT_TRUE(db.insert(t("clienti"), {{t("codcliente"), 7}, {t("dsccliente"), t("ROSSI")}, {t("codlis"), t("002")}})
                        .ok());
    }

    void riga(const QString &codlis, const QVariant &datval, double prezzo, const char *descrizione)
    {
        ASSERT_TRUE(db.insert(t("listi01"), {{t("codlis"), codlis},
                                             {t("codart"), t("A")},
                                             {t("datval"), datval},
                                             {t("przart"), prezzo},
                                             {t("desart"), t(descrizione)},
                                             {t("ivart"), t("10")},
                                             {t("umart"), t("KG")},
                                             {t("scopro"), 5}})
                        .ok());
    }
};

TEST_F(PrezzoRiga, TheListOfTheDocumentOrOfItsCustomer)
{
    struct Caso {
        const char *nome;
        RichiestaRiga richiesta;
        const char *descrizione;
        double prezzo;
        bool inListino;
    };
    const Caso casi[] = {
        {"undated row before the dated one", {t("A"), {}, t("001"), QDate(2026, 3, 1), 7}, "L'ARTICOLO", 10, true},
        {"the dated row from its date", {t("A"), {}, t("001"), QDate(2026, 6, 1), 7}, "NUOVO PREZZO", 12, true},
        {"no list: the customer's", {t("A"), {}, {}, QDate(2026, 3, 1), 7}, "ALTRO LISTINO", 20, true},
        {"the customer's list not yet in force", {t("A"), {}, {}, QDate(2025, 3, 1), 7}, "ARTICOLO A", 0, false},
        {"the web list: the item card", {t("A"), {}, t("000"), QDate(2026, 3, 1), 7}, "ARTICOLO A", 0, false},
        {"by barcode", {{}, t("E1"), t("001"), QDate(2026, 3, 1), 0}, "L'ARTICOLO", 10, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        auto p = prezzoRiga(db, c.richiesta);
        ASSERT_TRUE(p.ok()) << p.error().toStdString();
        EXPECT_EQ(p->codart, t("A"));
        EXPECT_EQ(p->descrizione.toStdString(), c.descrizione);
        EXPECT_EQ(p->prezzo, Decimal::fromDouble(c.prezzo));
        EXPECT_EQ(p->inListino, c.inListino);
        EXPECT_EQ(p->iva, c.inListino ? t("10") : t("22"));
        EXPECT_EQ(p->colore, t("ROSSO"));
        EXPECT_EQ(p->costo, Decimal::fromInt(4));
    }
}

TEST_F(PrezzoRiga, RefusedWithItsCause)
{
    struct Caso {
        const char *nome;
        RichiestaRiga richiesta;
        const char *messaggio;
    };
    const Caso casi[] = {
        {"a list that is not a list", {t("A"), {}, t("XYZ"), {}, 7}, "ATTENZIONE ! ! ! . Il Listino non è in archivio !!!"},
        {"a customer not on file", {t("A"), {}, {}, {}, 99}, "ATTENZIONE !!!. Cliente codice cliente non trovato !!!"},
        {"an unknown barcode", {{}, t("E9"), t("001"), {}, 7}, "ATTENZIONE !!!! Articolo inesistente ..."},
        {"an unknown item", {t("ZZ"), {}, t("001"), {}, 7}, "ATTENZIONE !!!! Articolo inesistente ..."},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        auto p = prezzoRiga(db, c.richiesta);
        ASSERT_FALSE(p.ok());
        EXPECT_EQ(p.error().toStdString(), c.messaggio);
    }
}

} // namespace
