// The item and quantity entry Ven01 driven as a user drives it: Enter on a
// code or a 13-digit barcode finds the item in the list table the current
// list chooses, any other list finds nothing; the quantity goes into the
// working context; nothing is written.

#include "tables/finestre_prova.h"

#include "sales/orders/Ven01.h"
#include "sales/orders/contesto_ordini.h"
#include "sales/orders/vendite_rapide.h"

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::orders;

namespace {

QString v1s(const char *t) { return QString::fromUtf8(t); }

class ImmissioneArticolo : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        inserisci(v1s("listi01"), {{v1s("codlis"), v1s("01")}, {v1s("codart"), v1s("A1")},
                                   {v1s("datval"), v1s("2025-01-01")}, {v1s("desart"), v1s("ACQUA VECCHIA")}});
        inserisci(v1s("listi01"), {{v1s("codlis"), v1s("01")}, {v1s("codart"), v1s("A1")},
                                   {v1s("datval"), v1s("2026-01-01")}, {v1s("desart"), v1s("ACQUA MINERALE")}});
        inserisci(v1s("listi02"), {{v1s("codlis"), v1s("02")}, {v1s("codart"), v1s("A1")},
                                   {v1s("datval"), v1s("2026-01-01")}, {v1s("desart"), v1s("ACQUA DAL FORNITORE")}});
        // A full barcode, far beyond a 32-bit number.
        inserisci(v1s("codean"), {{v1s("eanare"), v1s("8001234567890")}, {v1s("codare"), v1s("A1")}});
        inserisci(v1s("codean"), {{v1s("eanare"), v1s("8009999999999")}, {v1s("codare"), v1s("ZZ")}});
    }

    static Ven01 *finestra() { return registro().mostra<Ven01>(); }

    static void invio(QLineEdit *box, const char *testo)
    {
        scrivi(box, v1s(testo));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_F(ImmissioneArticolo, ACodeOrABarcodeFindsTheItemInTheTableOfTheCurrentList)
{
    struct Caso {
        const char *listino;
        bool barcode;
        const char *testo;
        const char *descrizione;    // null: not found
    };
    const Caso casi[] = {
        {"01", false, "A1", "ACQUA MINERALE"},          // the row of the latest validity
        {"02", false, "A1", "ACQUA DAL FORNITORE"},
        {"01 ", false, "a1", "ACQUA MINERALE"},         // blanks and case aside
        {"01", false, "B7", nullptr},
        {"L1", false, "A1", nullptr},                   // any other list has no table
        {"01", true, "8001234567890", "ACQUA MINERALE"},
        {"02", true, "8001234567890", "ACQUA DAL FORNITORE"},
        {"01", true, "8009999999999", nullptr},         // a barcode whose item is not in the list
        {"01", true, "800123456789", nullptr},          // twelve digits are another barcode
        {"000", true, "8001234567890", nullptr},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.listino) + " " + c.testo);
        registro().chiudiTutte();
        eliminaChiuse();
        contesto().listino_corrente = v1s(c.listino);
        Ven01 *w = finestra();
        ASSERT_TRUE(w);
        w->descrw->setText(v1s("PRIMA"));
        w->codarw->setText(v1s("CODICE"));
        if (!c.descrizione)
            test::attendi(documents::MsgArticoloInesistente);
        invio(c.barcode ? w->eanw : w->codarw, c.testo);
        EXPECT_TRUE(test::mancanti().isEmpty());
        if (!c.descrizione) {
            EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
            EXPECT_EQ(w->descrw->text(), v1s("PRIMA"));
            EXPECT_EQ(w->focusWidget(), c.barcode ? w->eanw : w->codarw);
            continue;
        }
        EXPECT_EQ(w->descrw->text(), v1s(c.descrizione));
        // A barcode also gives the item's code.
        EXPECT_EQ(w->codarw->text(), c.barcode ? v1s("A1") : v1s(c.testo));
        EXPECT_EQ(w->focusWidget(), w->colliw);
    }
}

TEST_F(ImmissioneArticolo, TypingWithoutEnterOrEnterOnAnEmptyBoxLooksNothingUp)
{
    contesto().listino_corrente = v1s("01");
    Ven01 *w = finestra();
    ASSERT_TRUE(w);
    scrivi(w->codarw, v1s("B7"));
    scrivi(w->eanw, v1s("8009999999999"));
    invio(w->codarw, "");
    invio(w->eanw, "");
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_EQ(w->descrw->text(), QString());
    EXPECT_TRUE(w->descrw->isReadOnly());
    EXPECT_EQ(w->descrw->palette().color(QPalette::Base), QColor(128, 255, 128));
}

TEST_F(ImmissioneArticolo, TheQuantityGoesIntoTheWorkingContextWithFourDecimals)
{
    Ven01 *w = finestra();
    ASSERT_TRUE(w);
    const qint64 righePrima = righe(v1s("movimenti"));
    struct Caso {
        const char *testo;
        bool pulsante;
        const char *attesa;
    };
    const Caso casi[] = {
        {"3", false, "3.0000"},    {"", false, "0.0000"},       {"2.5", true, "2.5000"},
        {"2,5", false, "2.0000"},  {" 1.23456", true, "1.2346"}, {"abc", false, "0.0000"},
        {"-4", true, "-4.0000"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        contesto<ContestoOrdini>().colli_riga = Decimal::fromInt(99);
        if (c.pulsante) {
            scrivi(w->colliw, v1s(c.testo));
            clic(w->Command1);
        } else {
            invio(w->colliw, c.testo);
        }
        EXPECT_EQ(contesto<ContestoOrdini>().colli_riga.toString(), v1s(c.attesa));
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_EQ(righe(v1s("movimenti")), righePrima);
}

} // namespace
