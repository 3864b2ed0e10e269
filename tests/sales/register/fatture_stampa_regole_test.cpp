// What the invoice prints read without a window: one stored invoice with
// its type, party (customer with site, customer without, supplier with the
// destinations kept under 999999, a code with no record), payment term,
// VAT summary packed with the expenses row, lines in order with the site
// of the delivery note each reference names; the company with its bank
// codes; the right alignment of amounts; and the PDF copy's file name.

#include "documents/documenti_prova.h"
#include "sales/register/fatture_stampa.h"
#include "sales/register/nome_pdf.h"

#include <QDir>

using namespace vesk;
using namespace vesk::sales::emesse;

namespace {

class LetturaStampaFatture : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        const std::pair<const char *, const char *> brevi[] = {{"22", "IVA 22%"}, {"10", "IVA 10%"}, {"04", "IVA 4%"},
                                                               {"05", "IVA 5%"},   {"51", "ESENTE"}};
        for (const auto &[codice, breve] : brevi)
            ASSERT_TRUE(db.exec(t("UPDATE aliquote SET dscbreve = ? WHERE codali = ?"), {t(breve), t(codice)}).ok());
        scrivi("utenti", {{t("codutente"), 2}, {t("dscutente"), t("DITTA DUE")}, {t("abi"), t("03069")},
                          {t("cab"), t("01234")}, {t("cin"), t("X")}, {t("cc"), t("000012345678")},
                          {t("iban"), t("IT60X0542811101000000123456")}});
        scrivi("tipodoc", {{t("coddoc"), t("FATTST")}, {t("dscdoc"), t("FATTURA")}, {t("testos"), t("FATTURA DIFFERITA")},
                           {t("archi"), t("C")}, {t("stafi"), t("SI")}, {t("numeratore"), t("FA")}});
        scrivi("tipodoc", {{t("coddoc"), t("FATTFO")}, {t("dscdoc"), t("DA FORNITORE")}, {t("testos"), t("FATTURA")},
                           {t("archi"), t("F")}, {t("stafi"), t("NO")}});
        scrivi("clienti", {{t("codcliente"), 8}, {t("dsccliente"), t("BAR DELL'ANGOLO")}, {t("codpagamento"), 3},
                           {t("classe"), t("A")}, {t("affidabilita"), t("2")}, {t("disk3"), t("S")}});
        scrivi("sedi", {{t("codcliente"), 8}, {t("codsed"), 2}, {t("desede"), t("MAGAZZINO NORD")},
                        {t("indirizzo"), t("VIA PO 1")}});
        scrivi("sedi", {{t("codcliente"), 8}, {t("codsed"), 5}, {t("desede"), t("NEGOZIO SUD")}});
        scrivi("sedi", {{t("codcliente"), 999999}, {t("codsed"), 1}, {t("desede"), t("ZETA DEPOSITO")}});
        scrivi("sedi", {{t("codcliente"), 999999}, {t("codsed"), 2}, {t("desede"), t("ALFA DEPOSITO")}});
        scrivi("fornitori", {{t("codfornitore"), 9}, {t("dscfornitore"), t("GROSSISTA SPA")}, {t("codpagamento"), 4}});
        scrivi("tabsca", {{t("tcod"), 3}, {t("tdsc"), t("RIMESSA DIRETTA")}});
        scrivi("tabsca", {{t("tcod"), 4}, {t("tdsc"), t("BONIFICO 30 GG")}});
        scrivi("tabsca", {{t("tcod"), 6}, {t("tdsc"), t("RIBA 60 GG")}});
        scrivi("bolte", {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 11}, {t("codsede"), 5}});
        scrivi("bolte", {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 12}, {t("codsede"), 0}});
    }

    void scrivi(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(t(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    // Invoice `numero` of customer 8 on site 2 with five summary slots
    // (slot 3 empty), expenses and two lines out of order.
    void fattura(int numero, const char *tipo = "FATTST", qint64 cliente = 8, int sede = 2)
    {
        scrivi("fatte", {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), numero}, {t("dataor"), t("2026-12-05")},
                         {t("cliente"), cliente}, {t("codsede"), sede}, {t("tipodoc"), t(tipo)}, {t("codtipdoc"), t("FA")},
                         {t("causa"), t("Vendita")}, {t("iva01"), t("22")}, {t("imp01"), 100.0}, {t("ims01"), 22.0},
                         {t("iva02"), t("10")}, {t("imp02"), 50.0}, {t("ims02"), 5.0}, {t("iva03"), t("  ")},
                         {t("imp03"), 0.0}, {t("iva04"), t("04")}, {t("imp04"), 10.0}, {t("ims04"), 0.4},
                         {t("iva05"), t("05")}, {t("imp05"), 20.0}, {t("ims05"), 1.0}, {t("iva06"), t("51")},
                         {t("imp06"), 7.0}, {t("ims06"), 0.0}, {t("spese"), 5.0}, {t("ivaspe"), t("22")},
                         {t("imspes"), 1.1}, {t("totimp"), 192.0}, {t("totiva"), 29.5}, {t("bolli"), 2.0},
                         {t("totale"), 223.5}, {t("porto"), t("FRANCO")}, {t("colli"), 3.0}, {t("filexml"), t("IT0_1.xml")}});
        scrivi("fatmo", {{t("codute"), 1}, {t("bannoc"), 2026}, {t("bnumer"), numero}, {t("bns"), 2},
                         {t("articoli"), t("A1")}, {t("descrizione"), t("VITE")}, {t("quantita"), 2.0},
                         {t("prezzo"), 1.5}, {t("totrig"), 3.0}, {t("iva"), t("22")}, {t("bflag1"), t("O")},
                         {t("numbo"), 11}, {t("annobo"), 2026}});
        scrivi("fatmo", {{t("codute"), 1}, {t("bannoc"), 2026}, {t("bnumer"), numero}, {t("bns"), 1},
                         {t("descrizione"), t("Rif. DDT N. 11")}, {t("tipmov"), t("NO")}, {t("numbo"), 11},
                         {t("annobo"), 2026}});
    }
};

TEST_F(LetturaStampaFatture, AnInvoiceIsReadWithItsTypePartySiteSummaryAndLines)
{
    fattura(20);
    auto letta = leggiFatturaStampa(db, 1, 2026, 20);
    ASSERT_TRUE(letta.ok()) << letta.error().toStdString();
    ASSERT_TRUE(letta->has_value());
    const FatturaStampa &f = **letta;
    EXPECT_EQ(f.data, QDate(2026, 12, 5));
    EXPECT_EQ(f.tipo.titolo, t("FATTURA DIFFERITA"));
    EXPECT_TRUE(f.tipo.trasporto);
    EXPECT_FALSE(f.tipo.fornitore);
    EXPECT_TRUE(f.parte.trovata);
    EXPECT_EQ(f.parte.nome, t("BAR DELL'ANGOLO"));
    EXPECT_EQ(f.parte.classe, t("A"));
    EXPECT_EQ(f.parte.disk3, t("S"));
    ASSERT_TRUE(f.sede);
    EXPECT_EQ(f.sede->nome, t("MAGAZZINO NORD"));
    // No term of its own: the customer's.
    EXPECT_EQ(f.pagamento, t("RIMESSA DIRETTA"));
    EXPECT_EQ(f.fileXml, t("IT0_1.xml"));
    // Every slot with an amount, packed; then the expenses row.
    QStringList codici;
    for (const RigaRiepilogo &r : f.righeRiepilogo())
        codici << r.codice + t(":") + r.descrizione;
    EXPECT_EQ(codici, QStringList({t("22:IVA 22%"), t("10:IVA 10%"), t("04:IVA 4%"), t("05:IVA 5%"), t("51:ESENTE"), t("22:IVA 22%")}));
    Decimal iva;
    for (const RigaRiepilogo &r : f.righeRiepilogo())
        iva = iva + r.imposta;
    EXPECT_EQ(iva, f.totiva);
    // Lines in line order; each reference carries its own note's site.
    ASSERT_EQ(f.righe.size(), 2);
    EXPECT_TRUE(f.righe[0].riferimento());
    EXPECT_EQ(f.righe[1].segnoSconto(), t("OM"));
    ASSERT_TRUE(f.righe[0].sedeBolla);
    EXPECT_EQ(f.righe[0].sedeBolla->nome, t("NEGOZIO SUD"));
}

TEST_F(LetturaStampaFatture, PartiesAndSitesAsEachDocumentNamesThem)
{
    struct Caso {
        const char *tipo;
        qint64 cliente;
        int sede;
        bool trovata;
        const char *nome;
        const char *sedeStampata;   // "" for none
        const char *pagamento;
        const char *classe;
    };
    const Caso casi[] = {
        {"FATTST", 8, 0, true, "BAR DELL'ANGOLO", "", "RIMESSA DIRETTA", "A"},
        {"FATTST", 8, 7, true, "BAR DELL'ANGOLO", "", "RIMESSA DIRETTA", "A"},
        // A supplier: its own term, the first destination by name, no marks.
        {"FATTFO", 9, 0, true, "GROSSISTA SPA", "ALFA DEPOSITO", "BONIFICO 30 GG", " "},
        // A code with no record: an empty party, nothing refused.
        {"FATTST", 404, 2, false, "", "", "", " "},
    };
    int numero = 30;
    for (const Caso &c : casi) {
        fattura(numero, c.tipo, c.cliente, c.sede);
        auto letta = leggiFatturaStampa(db, 1, 2026, numero);
        ASSERT_TRUE(letta.ok() && letta->has_value()) << numero;
        const FatturaStampa &f = **letta;
        EXPECT_EQ(f.parte.trovata, c.trovata) << numero;
        EXPECT_EQ(f.parte.nome, t(c.nome)) << numero;
        EXPECT_EQ(f.sede ? f.sede->nome : QString(), t(c.sedeStampata)) << numero;
        EXPECT_EQ(f.pagamento, t(c.pagamento)) << numero;
        EXPECT_EQ(f.parte.classe, t(c.classe)) << numero;
        ++numero;
    }
    // The document's own term wins over the party's.
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET codpagamento = 6 WHERE numero = 30")).ok());
    EXPECT_EQ((*leggiFatturaStampa(db, 1, 2026, 30))->pagamento, t("RIBA 60 GG"));
    // No such document.
    auto nessuna = leggiFatturaStampa(db, 1, 2026, 99);
    ASSERT_TRUE(nessuna.ok());
    EXPECT_FALSE(nessuna->has_value());
}

TEST_F(LetturaStampaFatture, AReferenceToANoteWithoutSiteCarriesNone)
{
    EXPECT_FALSE(*anagr2(db, 1, 8, 2026, 12));      // note without a site
    EXPECT_FALSE(*anagr2(db, 1, 8, 2026, 13));      // no such note
    EXPECT_FALSE(*anagr2(db, 1, 404, 2026, 11));    // another customer's site code
    EXPECT_EQ((*anagr2(db, 1, 8, 2026, 11))->nome, t("NEGOZIO SUD"));
}

TEST_F(LetturaStampaFatture, TheCompanyWithItsBankCodes)
{
    auto d = leggiDittaStampa(db, 2);
    ASSERT_TRUE(d.ok() && d->has_value());
    EXPECT_EQ((**d).nome, t("DITTA DUE"));
    EXPECT_EQ((**d).abi + (**d).cab + (**d).cin + (**d).cc, t("0306901234X000012345678"));
    EXPECT_EQ((**d).iban, t("IT60X0542811101000000123456"));
    EXPECT_FALSE(*leggiDittaStampa(db, 77));
}

TEST(AllineamentoStampaFatture, LeadingBlanksByTheIntegerPartNeverBelowZero)
{
    const std::pair<double, int> casi[] = {{0, 9}, {5.5, 9}, {-5, 8}, {999, 7}, {1000, 5}, {123456789, 0},
                                           {1e15, 0}};
    for (const auto &[valore, spazi] : casi)
        EXPECT_EQ(spaziImporto(Decimal::fromDouble(valore)), spazi) << valore;
    EXPECT_EQ(importoAllineato(Decimal::fromDouble(12.5)), QString(8, QLatin1Char(' ')) + QStringLiteral("12,50"));
    EXPECT_EQ(quantitaAllineata(Decimal::fromDouble(3)), QString(6, QLatin1Char(' ')) + QStringLiteral("3,00"));
}

TEST(NomePdfFatture, TheFileNameIsOnePlainPartInsideTheInvoiceFolder)
{
    const QDate data(2026, 3, 7);
    const std::pair<const char *, const char *> casi[] = {
        {"BAR", "000008_BAR_000041_7_3_2026_.pdf"},
        {"L'OSTERIA DELL'ANGOLO DI ROSSI", "000008_L'OSTERIA DELL'ANGOL_000041_7_3_2026_.pdf"},
        {"../../etc/passwd", "000008____.._etc_passwd_000041_7_3_2026_.pdf"},
        {"A/B\\C:D*E?F\"G<H>I|J", "000008_A_B_C_D_E_F_G_H_I_J_000041_7_3_2026_.pdf"},
        {"", "000008__000041_7_3_2026_.pdf"},
    };
    for (const auto &[nome, atteso] : casi)
        EXPECT_EQ(nomeFilePdf(8, QString::fromUtf8(nome), 41, data), QString::fromUtf8(atteso)) << nome;

    EXPECT_FALSE(cartellaFatture(QStringLiteral("  ")).ok());
    EXPECT_EQ(cartellaFatture(QStringLiteral("  ")).error(), MsgCartellaFattureMancante);
    const QString cartella = QDir::tempPath() + QStringLiteral("/fatture");
    EXPECT_EQ(*cartellaFatture(cartella), cartella);
    EXPECT_EQ(*percorsoPdf(cartella, nomeFilePdf(8, QStringLiteral("BAR"), 41, data)),
              cartella + QStringLiteral("/000008_BAR_000041_7_3_2026_.pdf"));
    EXPECT_FALSE(percorsoPdf(cartella, QStringLiteral("../fuori.pdf")).ok());
    EXPECT_FALSE(percorsoPdf(cartella, QStringLiteral("..")).ok());
}

} // namespace
