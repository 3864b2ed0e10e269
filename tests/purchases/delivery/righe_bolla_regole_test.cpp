// The supplier delivery-note lines as the line save stores them: changed
// while the note is received, refused with the note's own words once it
// was invoiced (a deletion too) and while the order is not received yet;
// the unit always the item's, a note line never looked up as an item; the
// order lines' kind keeps the typed unit and its own refusal.

#include "fotografia.h"
#include "purchases/orders/ordini_fornitori_prova.h"

#include "purchases/delivery/ricevimento.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"
#include "purchases/orders/righe_acquisto.h"

using namespace vesk;
using namespace vesk::purchases::orders;
using documents::ChiaveDocumento;

namespace prova_righe_bolla {

const ChiaveDocumento Bolla{1, 2026, 7};

class RigheBolla : public test::OrdiniFornitoriProva {
protected:
    void SetUp() override
    {
        OrdiniFornitoriProva::SetUp();
        articolo(t("A1"), {{t("umart"), t("PZ")}, {t("imbart"), 1}});
        articolo(t("ZZ"), {{t("umart"), t("KG")}});
        auto o = db.insert(t("testao"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 7},
                                         {t("dataor"), t("2026-03-01")}, {t("codfor"), 5},
                                         {t("tipodoc"), t("ORDFOR")}, {t("fl1ts"), t(" ")}, {t("fl2ts"), t("O")}});
        ASSERT_TRUE(o.ok()) << o.error().toStdString();
        auto r = db.insert(t("ordini"), {{t("codutente"), 1}, {t("bannoc"), 2026}, {t("bnumer"), 7}, {t("bns"), 1},
                                         {t("tipmov"), t("AR")}, {t("articoli"), t("A1")}, {t("quantita"), 5.0},
                                         {t("quanci"), 5.0}, {t("costof"), 2.0}, {t("unitam"), t("PZ")}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void ricevi()
    {
        purchases::delivery::DatiBolla b;
        b.numero = t("B1");
        b.data = QDate(2026, 3, 5);
        auto r = purchases::delivery::riceviOrdine(db, Bolla, b, {});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    static RigaAcquisto riga(int numero, const char *articolo, const char *unita)
    {
        RigaAcquisto r;
        r.documento = Bolla;
        r.numero = numero;
        r.articolo = t(articolo);
        r.unita = t(unita);
        r.iva = t("22");
        r.quantita = Decimal::fromInt(3);
        r.ricevuta = Decimal::fromInt(3);
        r.costoFinito = Decimal::fromInt(2);
        r.movimentaMagazzino = true;
        return r;
    }

    QString unita(int bns)
    {
        auto r = db.first(t("SELECT unitam FROM ordini WHERE bnumer = 7 AND bns = ?"), {bns});
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? (**r).text(t("unitam")) : t("?");
    }

    QString fotografia()
    {
        return test::fotografia(db, {"SELECT * FROM ordini ORDER BY bns", "SELECT * FROM articoli ORDER BY codart",
                                     "SELECT * FROM movimag"});
    }
};

// The note's state decides, for a save and a deletion alike: a received
// note takes the change, an invoiced one and an order not received refuse
// it with their words and write nothing.
TEST_F(RigheBolla, TheNotesStateDecidesSavesAndDeletions)
{
    struct Caso {
        const char *fl2ts;
        QString rifiuto;
    };
    const Caso casi[] = {
        {"B", QString()},
        {"F", MsgBollaFatturata},
        {"O", MsgNonBollaFornitore},
    };
    ricevi();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.fl2ts);
        ASSERT_TRUE(db.exec(t("UPDATE testao SET fl2ts = ? WHERE numero = 7"), {t(c.fl2ts)}).ok());
        const QString prima = fotografia();
        auto s = salvaRigaAcquisto(db, regoleBolleFornitori(), riga(1, "A1", ""));
        Status e = c.rifiuto.isEmpty() ? Status() : eliminaRigaAcquisto(db, regoleBolleFornitori(), Bolla, 1, true);
        if (c.rifiuto.isEmpty()) {
            EXPECT_TRUE(s.ok()) << s.error().toStdString();
            continue;
        }
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error(), c.rifiuto);
        ASSERT_FALSE(e.ok());
        EXPECT_EQ(e.error(), c.rifiuto);
        EXPECT_EQ(fotografia(), prima);
    }
}

// The note line's unit is its item's whatever was typed, blank without an
// item; a code starting with a blank is a note line even when the rest
// names an item.  The order lines keep the typed unit.
TEST_F(RigheBolla, TheUnitIsTheItemsAndANoteLineIsNoItem)
{
    ricevi();
    struct Caso {
        const char *articolo, *digitata, *attesa, *tipmov;
    };
    const Caso casi[] = {
        {"A1", "XX", "PZ", "AR"},
        {"ZZ", "", "KG", "AR"},
        {"", "PZ", "", "AR"},
        {" ZZ", "PZ", "", "NO"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.articolo);
        auto s = salvaRigaAcquisto(db, regoleBolleFornitori(), riga(0, c.articolo, c.digitata));
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
        EXPECT_EQ(unita(s->numero), t(c.attesa));
        auto r = db.first(t("SELECT tipmov, bflag3 FROM ordini WHERE bnumer = 7 AND bns = ?"), {s->numero});
        ASSERT_TRUE(r.ok() && r->has_value());
        EXPECT_EQ((**r).text(t("tipmov")), t(c.tipmov));
    }

    ASSERT_TRUE(db.exec(t("UPDATE testao SET fl2ts = 'O', fl1ts = ' ' WHERE numero = 7")).ok());
    RigaAcquisto ordine = riga(0, "A1", "XX");
    ordine.movimentaMagazzino = false;
    auto s = salvaRigaAcquisto(db, regoleOrdiniFornitori(), ordine);
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(unita(s->numero), t("XX"));
    ASSERT_TRUE(db.exec(t("UPDATE testao SET fl2ts = 'F' WHERE numero = 7")).ok());
    auto no = salvaRigaAcquisto(db, regoleOrdiniFornitori(), ordine);
    ASSERT_FALSE(no.ok());
    EXPECT_NE(no.error(), MsgBollaFatturata);
}

} // namespace prova_righe_bolla
