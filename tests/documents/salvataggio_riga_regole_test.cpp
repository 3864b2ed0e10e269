// The one save of a document line, for an order, a delivery note and an
// invoice line alike: the same checks, the line completed from its barcode
// and priced by the line-price rule, each kind's line total; and the one
// line-total rule itself.

#include "documenti_prova.h"
#include "documents/salvataggio_riga.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/editor/editor_fatture.h"
#include "sales/orders/righe_ordine.h"

using namespace vesk;
using namespace vesk::documents;

namespace {

Decimal d(const char *testo) { return *Decimal::parse(QString::fromUtf8(testo)); }

// The line total: the exact product; an item line of an order or a
// delivery note to the cent, its discount off as an amount (the note's
// rounded to the cent on its own); an invoice line and a note line keep
// the places of a price, their discount in them.
TEST(TotaleRigaUnico, EachRuleRoundsTheExactProductOnce)
{
    using R = RegolaTotaleRiga;
    struct Caso {
        R regola;
        bool articolo;
        const char *quantita, *prezzo, *sconto, *totale;
    };
    const Caso casi[] = {
        {R::Ordine, true, "3", "3.333", "0", "10.00"},
        {R::Bolla, true, "3", "3.333", "0", "10.00"},
        {R::Ordine, true, "1", "0.125", "0", "0.12"},
        {R::Bolla, true, "1", "0.135", "0", "0.14"},
        // Rounded on the exact product 1.08504, not on a double below it.
        {R::Ordine, true, "1.2", "0.9042", "0", "1.09"},
        {R::Bolla, true, "1.2", "0.9042", "0", "1.09"},
        {R::Ordine, true, "10000", "0.01235", "0", "123.50"},
        // The discount: as an amount on an order, to the cent on a note.
        {R::Ordine, true, "1", "10.01", "15", "8.5085"},
        {R::Bolla, true, "1", "10.01", "15", "8.51"},
        {R::Ordine, true, "5", "1.99", "10", "8.955"},
        {R::Bolla, true, "5", "1.99", "10", "8.95"},
        {R::Bolla, true, "1", "1.25", "10", "1.13"},
        {R::Ordine, true, "-2", "1.5", "10", "-2.70"},
        // A note line: exact, its discount kept.
        {R::Ordine, false, "3", "1.99", "10", "5.373"},
        {R::Bolla, false, "3", "1.99", "10", "5.373"},
        {R::Ordine, false, "3", "0.01235", "0", "0.03705"},
        // The invoice family: one rounding of the exact result.
        {R::Fattura, true, "1.2", "0.9042", "10", "0.97654"},
        {R::Fattura, true, "3", "1.99", "10", "5.373"},
        {R::Fattura, false, "3", "0.01235", "10", "0.03334"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(totaleRiga(c.regola, c.articolo, d(c.quantita), d(c.prezzo), d(c.sconto)), d(c.totale))
            << int(c.regola) << " " << c.quantita << " x " << c.prezzo << " - " << c.sconto << "% "
            << (c.articolo ? "AR" : "NO");
}

const char *const SetteAliquote[] = {"22", "10", "04", "05", "51", "52", "53"};

// One kind of document as its folder declares it, with a stored open
// header numbered 1.
struct Tipo {
    const char *nome;
    TipoRiga (*tipo)();
    const char *testata, *righe;
    // The totals of an item line of 3 x 12.34567 and of 3 x 1.99, less 10 %.
    const char *totaleListino, *totaleArticolo;
    const char *barcodeInesistente;
    const char *campoStato, *chiuso;    // a status that closes the document
};

const Tipo Tipi[] = {
    {"order", &sales::orders::tipoRigaOrdine, "testa", "movimenti", "33.336", "5.373",
     "ATTENZIONE !!!! Articolo inesistente ...", "flagfa", "B"},
    {"delivery note", &sales::delivery::tipoRigaBolla, "bolte", "bolmo", "33.34", "5.37",
     "ATTENZIONE !!!! Articolo inesistente ...", "flagfa", "F"},
    {"invoice", &sales::editor::tipoRigaFattura, "fatte", "fatmo", "33.33331", "5.373",
     "ATTENZIONE !!!! Articolo senza codici EAN ...", "fl1ts", "T"},
};

class SalvataggioRiga : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        ASSERT_TRUE(db.exec(t("DELETE FROM aliquote")).ok());
        for (const char *codice : {"22", "10", "04", "05", "51", "52", "53", "54"})
            ASSERT_TRUE(db.exec(t("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES (?, 'ALIQUOTA', 10)"),
                                QVariantList{t(codice)})
                            .ok());
        ASSERT_TRUE(db.insert(t("utenti"), {{t("codutente"), 1}, {t("dscutente"), t("DITTA")}}).ok());
        articolo(t("A"), {{t("desart"), t("ARTICOLO A")}, {t("ivart"), t("22")}, {t("umart"), t("PZ")},
                          {t("cofart"), 4}, {t("cosmp"), 3.5}});
        barcode(t("E1"), t("A"), {{t("colare"), t("ROSSO")}, {t("tagliare"), t("XL")}});
        articolo(t("B"));
        barcode(t("E2"), t("B"));
        ASSERT_TRUE(db.insert(t("listini"), {{t("codlis"), t("001")}, {t("dsclistino"), t("BASE")}}).ok());
        ASSERT_TRUE(db.insert(t("listi01"), {{t("codlis"), t("001")},
                                             {t("codart"), t("A")},
                                             {t("przart"), 12.34567},
                                             {t("desart"), t("A DA LISTINO")},
                                             {t("ivart"), t("10")},
                                             {t("umart"), t("KG")},
                                             {t("scopro"), 10}})
                        .ok());
        ASSERT_TRUE(db.insert(t("clienti"), {{t("codcliente"), 7}, {t("dsccliente"), t("ROSSI")}}).ok());
        ASSERT_TRUE(db.insert(t("testa"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 1},
                                           {t("dataor"), t("2026-03-10")}, {t("cliente"), 7}, {t("flagfa"), t("L")}})
                        .ok());
        ASSERT_TRUE(db.insert(t("bolte"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 1},
                                           {t("dataor"), t("2026-03-10")}, {t("cliente"), 7}, {t("flagfa"), t("B")}})
                        .ok());
        ASSERT_TRUE(db.insert(t("fatte"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 1},
                                           {t("dataor"), t("2026-03-10")}, {t("cliente"), 7}, {t("fl1ts"), t("F")},
                                           {t("tipodoc"), t("FATTIMM")}})
                        .ok());
    }

    static SalvataggioDocumento documento(const TipoRiga &tipo)
    {
        SalvataggioDocumento s;
        s.disposizione = tipo.disposizione;
        s.chiave = {1, 2026, 1};
        return s;
    }

    Result<EsitoRighe> salva(const TipoRiga &tipo, const RigaNuova &r)
    {
        return salvaRighe(db, tipo, {{}, {}, t("001"), QDate(2026, 3, 10), 7}, documento(tipo), {r});
    }

    // An item line of 3 at `prezzo` by its barcode, VAT code 22.
    static RigaNuova riga(const char *ean, const char *prezzo = "2", const char *iva = "22", int numero = 0)
    {
        RigaNuova r;
        r.numero = numero;
        r.ean = t(ean);
        r.quantita = d("3");
        r.prezzo = d(prezzo);
        r.sconto = Decimal();
        r.campi = {{t("iva"), t(iva)}, {t("bflag1"), t("V")}, {t("descrizione"), t("RIGA")}};
        return r;
    }

    data::Row letta(const char *tabella, int bns)
    {
        auto r = db.first(QStringLiteral("SELECT * FROM %1 WHERE bns = ?").arg(t(tabella)), {bns});
        EXPECT_TRUE(r.ok() && r->has_value()) << tabella << " " << bns;
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    qint64 righe(const char *tabella) { return *db.count(t(tabella)); }
};

TEST_F(SalvataggioRiga, EveryKindPricesAndCompletesTheLineFromTheListAndTheBarcode)
{
    for (const Tipo &k : Tipi) {
        SCOPED_TRACE(k.nome);
        RigaNuova r;
        r.ean = t("E1");
        r.codart = t("TYPED");
        r.quantita = d("3");
        r.campi = {{t("bflag1"), t("V")}};
        auto e = salva(k.tipo(), r);
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
        ASSERT_EQ(e->righe.size(), 1);
        const data::Row l = letta(k.righe, e->righe.at(0).numero);
        EXPECT_EQ(l.text(t("articoli")), t("A"));
        EXPECT_EQ(l.text(t("eanrig")), t("E1"));
        EXPECT_EQ(l.text(t("dsccolore")), t("ROSSO"));
        EXPECT_EQ(l.text(t("taglia")), t("XL"));
        EXPECT_EQ(l.text(t("descrizione")), t("A DA LISTINO"));
        EXPECT_EQ(l.text(t("iva")), t("10"));
        EXPECT_EQ(l.text(t("unitam")), t("KG"));
        EXPECT_EQ(l.decimal(t("prezzo")), d("12.34567"));
        EXPECT_EQ(l.decimal(t("sconto")), d("10"));
        EXPECT_EQ(l.real(t("costof")), 4);
        EXPECT_EQ(l.real(t("cosmp")), 3.5);
        EXPECT_EQ(l.text(t("tipmov")), t("AR"));
        EXPECT_EQ(l.decimal(t("totrig")), d(k.totaleListino));
        // The answer: the line as written, and the totals with it.
        EXPECT_EQ(e->totali.netto, d(k.totaleListino));
        EXPECT_EQ(e->totali.righe, 1);
        EXPECT_TRUE(e->righe.at(0).campi.contains(data::Values::value_type{t("articoli"), QVariant(t("A"))}));
    }
    // The invoice's totals step stored its header's totals.
    auto fattura = db.first(t("SELECT totimp FROM fatte WHERE numero = 1"));
    ASSERT_TRUE(fattura.ok() && fattura->has_value());
    EXPECT_EQ((**fattura).decimal(t("totimp")), d("33.33"));
}

TEST_F(SalvataggioRiga, EveryKindRefusesWhatEveryEditorRefusesAndWritesNothing)
{
    struct Caso {
        const char *nome;
        RigaNuova riga;
        const char *messaggio;       // empty: the kind's barcode refusal
    };
    const Caso casi[] = {
        {"another item on the chosen line", riga("E2", "2", "22", 1),
         "ATTENZIONE !!!! Codici articoli diversi,devi prima eliminare il vecchio ..."},
        {"a VAT code not on file", riga("E1", "2", "99"),
         "ATTENZIONE !!!! Il Codice Iva inserito non esiste in tabella ..."},
        {"an eighth VAT code", riga("E1", "2", "54"), "ATTENZIONE !!! Il documento ha più di sette aliquote IVA diverse"},
        {"a barcode not on file", riga("ZZ"), ""},
    };
    for (const Tipo &k : Tipi) {
        SCOPED_TRACE(k.nome);
        // Line 1 sells A; lines 2.. bring the document to seven VAT codes.
        auto prima = salva(k.tipo(), riga("E1", "2", SetteAliquote[0]));
        ASSERT_TRUE(prima.ok()) << prima.error().toStdString();
        ASSERT_EQ(prima->righe.at(0).numero, 1);
        for (int i = 1; i < 7; ++i)
            ASSERT_TRUE(salva(k.tipo(), riga("E2", "2", SetteAliquote[i])).ok()) << i;
        for (const Caso &c : casi) {
            SCOPED_TRACE(c.nome);
            const auto s = salva(k.tipo(), c.riga);
            ASSERT_FALSE(s.ok());
            EXPECT_EQ(s.error(), *c.messaggio ? t(c.messaggio) : t(k.barcodeInesistente));
            EXPECT_EQ(righe(k.righe), 7);
            EXPECT_EQ(letta(k.righe, 1).text(t("articoli")), t("A"));
        }
        // The same item on the chosen line, and a priced note line whose
        // VAT code is on file, are written.
        auto stessa = salva(k.tipo(), riga("E1", "5", "22", 1));
        ASSERT_TRUE(stessa.ok()) << stessa.error().toStdString();
        EXPECT_EQ(letta(k.righe, 1).decimal(t("prezzo")), d("5"));
        EXPECT_EQ(righe(k.righe), 7);
    }
}

// The header keeps three gift VAT codes: a fourth is refused when its line
// is entered, as an eighth VAT code is, whatever the kind of document; a
// gift of a code already among them, and a sale of the fourth code, go in.
TEST_F(SalvataggioRiga, AFourthGiftVatCodeIsRefusedWhenItsLineIsEntered)
{
    const auto omaggio = [](const char *iva) {
        RigaNuova r = riga("E1", "2", iva);
        r.campi = {{t("iva"), t(iva)}, {t("bflag1"), t("O")}, {t("descrizione"), t("OMAGGIO")}};
        return r;
    };
    for (const Tipo &k : Tipi) {
        SCOPED_TRACE(k.nome);
        for (const char *iva : {"22", "10", "04"})
            ASSERT_TRUE(salva(k.tipo(), omaggio(iva)).ok()) << iva;
        const auto quarto = salva(k.tipo(), omaggio("05"));
        ASSERT_FALSE(quarto.ok());
        EXPECT_EQ(quarto.error(), t("ATTENZIONE !!! Il documento ha più di tre aliquote IVA diverse negli omaggi"));
        EXPECT_EQ(righe(k.righe), 3);
        // The only gift of 04 rewritten to 05: three codes still, taken;
        // 04 is then the fourth.
        RigaNuova riscritta = omaggio("05");
        riscritta.numero = 3;
        ASSERT_TRUE(salva(k.tipo(), riscritta).ok());
        EXPECT_EQ(letta(k.righe, 3).text(t("iva")), t("05"));
        const auto ancora = salva(k.tipo(), omaggio("04"));
        ASSERT_FALSE(ancora.ok());
        EXPECT_EQ(ancora.error(), quarto.error());
        ASSERT_TRUE(salva(k.tipo(), omaggio("22")).ok());
        ASSERT_TRUE(salva(k.tipo(), riga("E1", "2", "04")).ok());
        EXPECT_EQ(righe(k.righe), 5);
    }
}

// An item line totals by its kind's rule; a note line keeps the places of
// a price and its discount, whatever the kind.
TEST_F(SalvataggioRiga, EachKindTotalsItsLinesByItsOwnRule)
{
    for (const bool articolo : {true, false}) {
        for (const Tipo &k : Tipi) {
            SCOPED_TRACE(k.nome);
            RigaNuova r = riga("E1", "1.99");
            r.articolo = articolo;
            if (!articolo)
                r.ean.clear();
            r.sconto = d("10");
            auto e = salva(k.tipo(), r);
            ASSERT_TRUE(e.ok()) << e.error().toStdString();
            const data::Row l = letta(k.righe, e->righe.at(0).numero);
            EXPECT_EQ(l.decimal(t("totrig")), d(articolo ? k.totaleArticolo : "5.373"));
            EXPECT_EQ(l.decimal(t("sconto")), d("10"));
            EXPECT_EQ(l.text(t("tipmov")), articolo ? t("AR") : t("NO"));
        }
    }
}

// A document whose state forbids changes takes no line.
TEST_F(SalvataggioRiga, AClosedDocumentOfAnyKindTakesNoLine)
{
    for (const Tipo &k : Tipi) {
        SCOPED_TRACE(k.nome);
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE %1 SET %2 = ?").arg(t(k.testata), t(k.campoStato)), QVariantList{t(k.chiuso)})
                        .ok());
        EXPECT_FALSE(salva(k.tipo(), riga("E1")).ok());
        EXPECT_EQ(righe(k.righe), 0);
    }
}

// A delivery note's item line needs its barcode; a barcode whose item has
// no card is written there, the save warning that its stock did not move,
// while an order and an invoice refuse it.
TEST_F(SalvataggioRiga, AnItemWithoutItsCardIsRefusedOrWrittenWithAWarning)
{
    barcode(t("E9"), t("SENZASCHEDA"));
    for (const Tipo &k : Tipi) {
        SCOPED_TRACE(k.nome);
        SalvataggioDocumento s = documento(k.tipo());
        s.magazzino = items::Documento::EditorBolle;
        auto e = salvaRighe(db, k.tipo(), {}, s, {riga("E9")});
        if (k.tipo().schedaRichiesta) {
            ASSERT_FALSE(e.ok());
            EXPECT_EQ(e.error(), t("ATTENZIONE !!!! Articolo inesistente ..."));
            continue;
        }
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
        EXPECT_EQ(e->avvisi, QStringList{t("Riga 1: l'articolo SENZASCHEDA non esiste, il magazzino non è stato movimentato")});
        RigaNuova senza = riga("");
        senza.codart = t("A");
        auto rifiutata = salvaRighe(db, k.tipo(), {}, documento(k.tipo()), {senza});
        ASSERT_FALSE(rifiutata.ok());
        EXPECT_EQ(rifiutata.error(), t("ATTENZIONE !!!! Articolo inesistente ..."));
    }
}

} // namespace
