// The sales document editor's rules: the header numbered from the type's
// series and saved without undoing what later steps set, the line checks
// in the editor's order with nothing written on a refusal, the stock
// posted by the save and taken back exactly, the totals of the invoice
// family with stamp duty and expenses, deleting a line or the whole
// document (a deferred invoice giving its notes back), and blocking.

#include "core/righe_griglia.h"
#include "core/tabella_gestita.h"
#include "documents/documenti_prova.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/editor/editor_fatture.h"
#include "sales/invoicing/fatturazione_differita.h"
#include "sales/invoicing/fatture_vendita.h"
#include "sales/orders/ordini.h"

using namespace vesk;
using namespace vesk::sales::editor;
namespace delivery = vesk::sales::delivery;
namespace invoicing = vesk::sales::invoicing;
using test::ContatoriArticolo;
using test::ContatoriBarcode;

namespace {

class EditorFatture : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        ASSERT_TRUE(db.exec(t("DELETE FROM numeri")).ok());
        ASSERT_TRUE(db.exec(t("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'FA', 2026, 41), "
                              "(1, 'BO', 2026, 0)"))
                        .ok());
        const std::pair<const char *, int> aliquote[] = {{"22", 22}, {"10", 10}, {"04", 4}, {"05", 5},
                                                         {"51", 0},  {"52", 0},  {"53", 0}, {"54", 0}};
        for (const auto &[codice, perce] : aliquote)
            ASSERT_TRUE(db.exec(t("INSERT OR REPLACE INTO aliquote (codali, dscaliquo, perce) VALUES (?, ?, ?)"),
                                QVariantList{t(codice), QString(t("ALIQUOTA ") + t(codice)), perce})
                            .ok());
        ASSERT_TRUE(db.insert(t("utenti"), {{t("codutente"), 1}, {t("dscutente"), t("DITTA")}, {t("ivabol"), t("22")}}).ok());
        ASSERT_TRUE(db.insert(t("listini"), {{t("codlis"), t("001")}, {t("dsclistino"), t("BASE")}}).ok());
        ASSERT_TRUE(db.insert(t("clienti"), {{t("codcliente"), 7}, {t("dsccliente"), t("L'ALBERO SRL")},
                                             {t("stato"), t("A")}, {t("codlis"), t("001")}})
                        .ok());
        // A1 sold by a barcode of 6 pieces; A2 secondary of A3 by 3, A3's
        // first barcode E3.
        articolo(t("A1"), {{t("qgia"), 100}, {t("valgia"), 200}, {t("cosmp"), 2}, {t("cofart"), 1.5}});
        barcode(t("E1"), t("A1"), {{t("econv"), 6}, {t("egia"), 100}, {t("colare"), t("ROSSO")},
                                   {t("tagliare"), t("XL")}});
        articolo(t("A2"), {{t("prisec"), 2}, {t("codarpri"), t("A3")}, {t("fconv"), 3}, {t("cosmp"), 1}});
        barcode(t("E2"), t("A2"), {{t("desfor"), t("FORN2")}});
        articolo(t("A3"), {{t("qgia"), 50}, {t("valgia"), 150}, {t("cosmp"), 3}});
        barcode(t("E3"), t("A3"), {{t("desfor"), t("FORN2")}, {t("egia"), 50}});
    }

    static TestataFattura testata(qint64 numero = 42, bool nuova = true, const char *tipo = "FATTIMM", int anno = 2026)
    {
        TestataFattura h;
        h.chiave = {1, anno, numero};
        h.nuova = nuova;
        h.tipo = t(tipo);
        h.data = t("10/03/2026");
        h.cliente = 7;
        h.dsccliente = t("L'ALBERO SRL");
        h.codsede = 2;
        h.dscsede = t("MAGAZZINO NORD");
        h.codlis = t("001");
        h.agente = 3;
        h.codpagamento = 4;
        h.commesso = 5;
        return h;
    }

    static RigaFattura riga(const char *ean, const char *quantita, const char *prezzo = "10", const char *iva = "22")
    {
        RigaFattura r;
        r.ean = t(ean);
        r.descrizione = t("VITE");
        r.quantita = t(quantita);
        r.prezzo = t(prezzo);
        r.iva = t(iva);
        r.um = t("PZ");
        return r;
    }

    // A document with its header stored, ready for lines.
    TestataFattura documento(qint64 numero = 42, const char *tipo = "FATTIMM")
    {
        TestataFattura h = testata(numero, true, tipo);
        auto k = salvaTestataFattura(db, h);
        EXPECT_TRUE(k.ok() && k->has_value()) << (k.ok() ? "" : k.error().toStdString());
        h.nuova = false;
        return h;
    }

    RigaFatturaSalvata salvaBene(const TestataFattura &h, const RigaFattura &r)
    {
        auto s = salvaRigaFattura(db, h, r);
        EXPECT_TRUE(s.ok()) << s.error().toStdString();
        return s.ok() ? *s : RigaFatturaSalvata{};
    }

    data::Row header(qint64 numero, int anno = 2026)
    {
        auto r = db.first(t("SELECT * FROM fatte WHERE codutente = 1 AND anno = ? AND numero = ?"), {anno, numero});
        EXPECT_TRUE(r.ok() && r->has_value()) << numero;
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    qint64 ultnum(const char *serie = "FA")
    {
        auto r = db.first(t("SELECT ultnum FROM numeri WHERE tipo = ? AND anno = 2026"), {t(serie)});
        return r.ok() && r->has_value() ? (**r).integer(t("ultnum")) : -1;
    }

    // The journal's live postings that move goods.
    qint64 registrazioni()
    {
        return (**db.first(t("SELECT COUNT(*) AS n FROM movimag WHERE COALESCE(stornata, '') <> 'S' "
                             "AND quantita <> 0"))).integer(t("n"));
    }

    struct Stato {
        qint64 fatte = 0, fatmo = 0, ultnum = 0, registrazioni = 0;
        ContatoriArticolo a1, a3;
        ContatoriBarcode e1, e3;
        friend bool operator==(const Stato &, const Stato &) = default;
        friend std::ostream &operator<<(std::ostream &os, const Stato &s)
        {
            return os << "fatte " << s.fatte << " fatmo " << s.fatmo << " ultnum " << s.ultnum << " giornale "
                      << s.registrazioni << " [" << s.a1 << "] [" << s.a3 << "] [" << s.e1 << "] [" << s.e3 << "]";
        }
    };

    Stato stato()
    {
        return {conta("fatte"), conta("fatmo"), ultnum(),          registrazioni(),
                contatori(t("A1")), contatori(t("A3")), contatoriEan(t("E1")), contatoriEan(t("E3"))};
    }
};

TEST_F(EditorFatture, NumberingFollowsTheTypesSeries)
{
    auto tipo = tipoEditor(db, t("FATTIMM"));
    ASSERT_TRUE(tipo.ok());
    EXPECT_TRUE(tipo->trovato);
    EXPECT_EQ(tipo->serie, t("FA"));
    EXPECT_TRUE(tipo->magazzino);
    auto proposto = numeroProposto(db, 1, 2026, *tipo);
    ASSERT_TRUE(proposto.ok());
    EXPECT_EQ(proposto->value_or(0), 42);
    auto senzaRiga = numeroProposto(db, 1, 2027, *tipo);
    ASSERT_TRUE(senzaRiga.ok());
    EXPECT_FALSE(senzaRiga->has_value());

    struct Caso {
        const char *nome;
        qint64 numero;
        int anno;
        const char *data;
        qint64 cliente;
        QString errore;          // empty: saved (or, without a party, nothing written)
        qint64 ultnumDopo;
        qint64 testateDopo;
    };
    const Caso casi[] = {
        {"the proposal", 42, 2026, "10/03/2026", 7, {}, 42, 2},
        {"a typed higher number raises the series", 50, 2026, "10/03/2026", 7, {}, 50, 2},
        {"a typed lower number leaves it", 30, 2026, "10/03/2026", 7, {}, 41, 2},
        {"a number of a credit note is refused", 12, 2026, "10/03/2026", 7, MsgNumeroEsistente, 41, 1},
        {"a year with no series row", 1, 2027, "10/03/2026", 7, delivery::MsgAnnoNonAbilitato, 41, 1},
        {"number 0", 0, 2026, "10/03/2026", 7, MsgNumeroZero, 41, 1},
        {"year 0", 42, 0, "10/03/2026", 7, sales::orders::MsgAnnoZero, 41, 1},
        {"a date that is not one", 42, 2026, "31/02/2026", 7, MessaggioDataNonCorretta, 41, 1},
        {"no party yet", 42, 2026, "10/03/2026", 0, {}, 41, 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(t("DELETE FROM fatte")).ok());
        ASSERT_TRUE(db.exec(t("UPDATE numeri SET ultnum = 41 WHERE tipo = 'FA'")).ok());
        // Another type's document holds number 12.
        ASSERT_TRUE(db.insert(t("fatte"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 12},
                                           {t("tipodoc"), t("NCREDCLI")}, {t("fl1ts"), t("F")}})
                        .ok());
        TestataFattura h = testata(c.numero, true, "FATTIMM", c.anno);
        h.data = t(c.data);
        h.cliente = c.cliente;
        auto k = salvaTestataFattura(db, h);
        if (c.errore.isEmpty()) {
            ASSERT_TRUE(k.ok()) << k.error().toStdString();
            EXPECT_EQ(k->has_value(), c.cliente != 0);
        } else {
            ASSERT_FALSE(k.ok());
            EXPECT_EQ(k.error(), c.errore);
        }
        EXPECT_EQ(ultnum(), c.ultnumDopo);
        EXPECT_EQ(conta("fatte"), c.testateDopo);
    }
}

TEST_F(EditorFatture, AStoredHeaderKeepsWhatLaterStepsSet)
{
    TestataFattura h = documento();
    data::Row nuova = header(42);
    EXPECT_EQ(nuova.text(t("fl1ts")), t("F"));
    EXPECT_EQ(nuova.text(t("causa")), t("Vendita"));
    EXPECT_EQ(nuova.text(t("regis")), QString());
    EXPECT_EQ(nuova.text(t("dataor")).left(10), t("2026-03-10"));
    EXPECT_EQ(nuova.text(t("tipodoc")).trimmed(), t("FATTIMM"));
    EXPECT_EQ(nuova.text(t("codtipdoc")), t("FA"));
    EXPECT_EQ(nuova.integer(t("codpagamento")), 4);

    ASSERT_TRUE(db.exec(t("UPDATE fatte SET regis = 'R', causa = 'RESO' WHERE numero = 42")).ok());
    h.dsccliente = t("ALBERO NUOVO");
    h.data = t("11/03/2026");
    h.bolli = Decimal::fromInt(2);
    auto k = salvaTestataFattura(db, h);
    ASSERT_TRUE(k.ok()) << k.error().toStdString();
    data::Row salvata = header(42);
    EXPECT_EQ(salvata.text(t("regis")), t("R"));
    EXPECT_EQ(salvata.text(t("causa")), t("RESO"));
    EXPECT_EQ(salvata.text(t("fl1ts")), t("F"));
    EXPECT_EQ(salvata.text(t("dsccliente")), t("ALBERO NUOVO"));
    EXPECT_EQ(salvata.text(t("dataor")).left(10), t("2026-03-11"));
    EXPECT_DOUBLE_EQ(salvata.real(t("bolli")), 2.0);
    EXPECT_EQ(ultnum(), 42);

    ASSERT_TRUE(db.exec(t("UPDATE fatte SET fl1ts = 'T' WHERE numero = 42")).ok());
    h.dsccliente = t("NON SCRITTO");
    auto bloccata = salvaTestataFattura(db, h);
    ASSERT_FALSE(bloccata.ok());
    EXPECT_EQ(bloccata.error(), MsgTestataNonModificabile);
    EXPECT_EQ(header(42).text(t("dsccliente")), t("ALBERO NUOVO"));
}

TEST_F(EditorFatture, LineChecksRunInTheEditorsOrderAndWriteNothing)
{
    struct Caso {
        const char *nome;
        std::function<void(TestataFattura &, RigaFattura &)> cambia;
        QString errore;
    };
    // Several cases carry a later fault too: the earlier check must win.
    const Caso casi[] = {
        {"blocked document",
         [this](TestataFattura &, RigaFattura &r) {
             ASSERT_TRUE(db.exec(t("UPDATE fatte SET fl1ts = 'T'")).ok());
             r.codiceScelto = t("A3");
         },
         MsgDocumentoNonModificabile},
        {"another item on a chosen line",
         [](TestataFattura &, RigaFattura &r) {
             r.codice = t("A1");
             r.codiceScelto = t("A3");
             r.quantita.clear();
         },
         MsgCodiciDiversi},
        {"letters in the quantity", [](TestataFattura &, RigaFattura &r) { r.quantita = t("2a"); }, MsgQuantitaNonNumerica},
        {"letters in the price", [](TestataFattura &, RigaFattura &r) { r.prezzo = t("dieci"); }, MsgPrezzoNonNumerico},
        {"letters in the discount", [](TestataFattura &, RigaFattura &r) { r.sconto = t("x"); }, MsgScontoNonNumerico},
        {"empty quantity",
         [](TestataFattura &, RigaFattura &r) {
             r.quantita.clear();
             r.prezzo = t("0");
         },
         MsgQuantitaVuota},
        {"a positive quantity where the type wants it negative",
         [](TestataFattura &h, RigaFattura &r) {
             h.tipo = t("NCREDCLI");
             r.prezzo.clear();
         },
         MsgQuantitaPositiva},
        {"price 0 on an item line",
         [](TestataFattura &h, RigaFattura &r) {
             r.prezzo.clear();
             h.cliente = 0;
         },
         MsgPrezzoZero},
        {"no party", [](TestataFattura &h, RigaFattura &r) {
             h.cliente = 0;
             r.iva = t("99");
         },
         MsgClienteMancante},
        {"a date that is not one", [](TestataFattura &h, RigaFattura &) { h.data = t("45/03/2026"); },
         MessaggioDataNonCorretta},
        {"a VAT code not on file", [](TestataFattura &, RigaFattura &r) {
             r.iva = t("99");
             r.ean = t("NESSUNO");
         },
         MsgIvaInesistente},
        {"a barcode not on file", [](TestataFattura &, RigaFattura &r) { r.ean = t("NESSUNO"); }, MsgSenzaEan},
        {"an item not on file",
         [](TestataFattura &, RigaFattura &r) {
             r.ean.clear();
             r.codice = t("ZZ");
             r.quantita = t("0");
         },
         MsgArticoloInesistente},
        {"quantity 0 on an item line", [](TestataFattura &, RigaFattura &r) { r.quantita = t("0,0"); }, MsgQuantitaZero},
    };
    TestataFattura base = documento();
    // A first line, so that a chosen line and the totals exist.
    salvaBene(base, riga("E3", "1"));
    const Stato prima = stato();
    const data::Row testataPrima = header(42);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(t("UPDATE fatte SET fl1ts = 'F'")).ok());
        TestataFattura h = base;
        RigaFattura r = riga("E1", "2");
        c.cambia(h, r);
        auto s = salvaRigaFattura(db, h, r);
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error(), c.errore);
        EXPECT_EQ(stato(), prima);
        EXPECT_EQ(header(42).text(t("tipodoc")), testataPrima.text(t("tipodoc")));
    }
}

TEST_F(EditorFatture, AnEighthVatCodeIsRefusedWithTheSummarysMessage)
{
    TestataFattura h = documento();
    for (const char *iva : {"22", "10", "04", "05", "51", "52", "53"})
        salvaBene(h, riga("E1", "1", "10", iva));
    ASSERT_TRUE(db.exec(t("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES ('08', 'OTTO', 8)")).ok());
    const Stato prima = stato();
    auto s = salvaRigaFattura(db, h, riga("E1", "1", "10", "08"));
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error(), t("ATTENZIONE !!! Il documento ha più di sette aliquote IVA diverse"));
    EXPECT_EQ(stato(), prima);
    // A code already in the document is still taken.
    salvaBene(h, riga("E1", "1", "10", "53"));
}

TEST_F(EditorFatture, TheLineIsStoredWithItsFieldsAndAnUnroundedTotal)
{
    TestataFattura h = documento();
    RigaFattura r = riga("E1", "2.5", "3,333", "22");
    r.sconto = t("10");
    RigaFatturaSalvata s = salvaBene(h, r);
    EXPECT_EQ(s.numero, 1);
    auto letta = db.first(t("SELECT * FROM fatmo WHERE bnumer = 42 AND bns = 1"));
    ASSERT_TRUE(letta.ok() && letta->has_value());
    const data::Row &l = **letta;
    EXPECT_EQ(l.text(t("articoli")), t("A1"));
    EXPECT_EQ(l.text(t("eanrig")), t("E1"));
    EXPECT_EQ(l.text(t("tipmov")), t("AR"));
    EXPECT_EQ(l.text(t("dsccolore")), t("ROSSO"));
    EXPECT_EQ(l.text(t("taglia")), t("XL"));
    EXPECT_DOUBLE_EQ(l.real(t("quantita")), 2.5);
    EXPECT_DOUBLE_EQ(l.real(t("colli")), 2.5);
    EXPECT_DOUBLE_EQ(l.real(t("costof")), 1.5);
    // 2.5 x 3.333 = 8.3325, less 10%: 7.49925, computed exactly and kept
    // whole (a price's five decimals).
    EXPECT_DOUBLE_EQ(l.real(t("totrig")), 7.49925);
    EXPECT_EQ(l.integer(t("commesso")), 5);

    // A note line: empty boxes are 0, its VAT code "0", no stock.
    RigaFattura nota;
    nota.articolo = false;
    nota.descrizione = t("RIF. ORDINE 3");
    const Stato prima = stato();
    RigaFatturaSalvata n = salvaBene(h, nota);
    EXPECT_EQ(n.numero, 2);
    auto notaLetta = db.first(t("SELECT * FROM fatmo WHERE bnumer = 42 AND bns = 2"));
    ASSERT_TRUE(notaLetta.ok() && notaLetta->has_value());
    EXPECT_EQ((**notaLetta).text(t("tipmov")), t("NO"));
    EXPECT_EQ((**notaLetta).text(t("iva")), t("0"));
    EXPECT_DOUBLE_EQ((**notaLetta).real(t("totrig")), 0.0);
    Stato atteso = prima;
    atteso.fatmo += 1;
    EXPECT_EQ(stato(), atteso);

    // A priced note line keeps the discount that reduced its total.
    RigaFattura scontata = nota;
    scontata.descrizione = t("MONTAGGIO");
    scontata.quantita = t("3");
    scontata.prezzo = t("10");
    scontata.sconto = t("10");
    scontata.iva = t("22");
    EXPECT_EQ(salvaBene(h, scontata).numero, 3);
    const data::Row montaggio = **db.first(t("SELECT * FROM fatmo WHERE bnumer = 42 AND bns = 3"));
    EXPECT_EQ(montaggio.text(t("tipmov")), t("NO"));
    EXPECT_DOUBLE_EQ(montaggio.real(t("sconto")), 10.0);
    EXPECT_DOUBLE_EQ(montaggio.real(t("totrig")), 27.0);

    // A new document gets its header with its first line.
    RigaFatturaSalvata nuovo = salvaBene(testata(43), riga("E3", "1"));
    EXPECT_EQ(nuovo.chiave.numero, 43);
    EXPECT_EQ(nuovo.numero, 1);
    EXPECT_EQ(ultnum(), 43);
    EXPECT_DOUBLE_EQ(header(43).real(t("totimp")), 10.0);
}

TEST_F(EditorFatture, NoLineIsStoredUnderARefusedHeader)
{
    documento(42, "NCREDCLI");
    const Stato prima = stato();
    // A new document typed with the number the credit note holds.
    auto s = salvaRigaFattura(db, testata(42), riga("E1", "1"));
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error(), MsgNumeroEsistente);
    EXPECT_EQ(stato(), prima);
    EXPECT_EQ(header(42).text(t("tipodoc")).trimmed(), t("NCREDCLI"));
    // A year whose series has no row.
    auto anno = salvaRigaFattura(db, testata(1, true, "FATTIMM", 2027), riga("E1", "1"));
    ASSERT_FALSE(anno.ok());
    EXPECT_EQ(anno.error(), delivery::MsgAnnoNonAbilitato);
    EXPECT_EQ(stato(), prima);
}

TEST_F(EditorFatture, AChosenLineNoLongerOnFileComesBackAsANewOne)
{
    TestataFattura h = documento();
    salvaBene(h, riga("E1", "1"));
    salvaBene(h, riga("E1", "1"));
    ASSERT_TRUE(db.exec(t("DELETE FROM fatmo WHERE bns = 1")).ok());
    RigaFattura scelta = riga("E3", "2");
    scelta.numero = 1;
    scelta.codice = t("A3");
    scelta.codiceScelto = t("A3");
    EXPECT_EQ(salvaBene(h, scelta).numero, 3);
    EXPECT_EQ(conta("fatmo"), 2);
}

TEST_F(EditorFatture, PostingsAndReversalsAreSymmetricForEveryRule)
{
    struct Caso {
        const char *nome;
        const char *tipo;
        const char *ean;
        const char *quantita;
        const char *cambiata;   // the line saved again with this quantity
        ContatoriArticolo a1, a3;
        ContatoriBarcode e1, e3;
    };
    const ContatoriArticolo a1{.qgia = 100, .valgia = 200, .cosmp = 2};
    const ContatoriArticolo a3{.qgia = 50, .valgia = 150, .cosmp = 3};
    const ContatoriBarcode e1{.egia = 100, .flagean = {}}, e3{.egia = 50, .flagean = {}};
    const Caso casi[] = {
        // Barcode factor 6: 3 units move 18 pieces.
        {"a sale by a barcode with its factor", "FATTIMM", "E1", "2", "3",
         {.qven = 18, .qgia = 82, .valgia = 164, .cosmp = 2}, a3, {.even = 18, .egia = 82, .flagean = {}}, e3},
        // A secondary item moves its primary by its own factor 3.
        {"a secondary item moves its primary", "FATTIMM", "E2", "1", "2", a1,
         {.qven = 6, .qgia = 44, .valgia = 132, .cosmp = 3}, e1, {.even = 6, .egia = 44, .flagean = {}}},
        {"a credit note's negative quantity comes back in", "NCREDCLI", "E1", "-1", "-2",
         {.qven = -12, .qgia = 112, .valgia = 224, .cosmp = 2}, a3, {.even = -12, .egia = 112, .flagean = {}}, e3},
        {"a type that moves no stock", "FATTDIFF", "E1", "2", "3", a1, a3, e1, e3},
    };
    qint64 numero = 42;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const Stato inizio = stato();
        TestataFattura h = documento(numero, c.tipo);
        RigaFatturaSalvata s = salvaBene(h, riga(c.ean, c.quantita));
        RigaFattura cambiata = riga(c.ean, c.cambiata);
        cambiata.numero = s.numero;
        cambiata.codiceScelto = t(c.ean) == t("E2") ? t("A2") : t("A1");
        cambiata.codice = cambiata.codiceScelto;
        salvaBene(h, cambiata);
        EXPECT_EQ(contatori(t("A1")), c.a1);
        EXPECT_EQ(contatori(t("A3")), c.a3);
        EXPECT_EQ(contatoriEan(t("E1")), c.e1);
        EXPECT_EQ(contatoriEan(t("E3")), c.e3);
        // Saved again unchanged: nothing moves.
        salvaBene(h, cambiata);
        EXPECT_EQ(contatori(t("A1")), c.a1);
        EXPECT_EQ(contatori(t("A3")), c.a3);

        auto via = eliminaRigaFattura(db, h.chiave, s.numero);
        ASSERT_TRUE(via.ok()) << via.error().toStdString();
        Stato atteso = inizio;
        atteso.fatte += 1;
        atteso.ultnum = numero;
        EXPECT_EQ(stato(), atteso);
        ++numero;
    }
}

TEST_F(EditorFatture, TotalsFollowTheInvoiceFamilysRule)
{
    TestataFattura h = documento();
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET spese = 10, imspes = 2.2 WHERE numero = 42")).ok());
    // Codes in order of first occurrence: 10, 22, 04; a gift at 22; a
    // goods discount that enters no summary.
    salvaBene(h, riga("E1", "1", "50", "10"));
    salvaBene(h, riga("E1", "1", "100", "22"));
    salvaBene(h, riga("E1", "1", "100.125", "04"));
    salvaBene(h, riga("E1", "2", "10", "10"));
    RigaFattura omaggio = riga("E1", "1", "20", "22");
    omaggio.stato = t("O");
    salvaBene(h, omaggio);
    RigaFattura scontoMerce = riga("E1", "1", "30", "22");
    scontoMerce.stato = t("S");
    RigaFatturaSalvata ultima = salvaBene(h, scontoMerce);

    data::Row r = header(42);
    EXPECT_EQ(r.text(t("iva01")), t("10"));
    EXPECT_EQ(r.text(t("iva02")), t("22"));
    EXPECT_EQ(r.text(t("iva03")), t("04"));
    EXPECT_DOUBLE_EQ(r.real(t("imp01")), 70.0);
    EXPECT_DOUBLE_EQ(r.real(t("imp02")), 100.0);
    EXPECT_DOUBLE_EQ(r.real(t("imp03")), 100.125);
    EXPECT_DOUBLE_EQ(r.real(t("ims03")), 4.005);
    EXPECT_EQ(r.text(t("ivam1")), t("22"));
    EXPECT_DOUBLE_EQ(r.real(t("impom1")), 20.0);
    EXPECT_DOUBLE_EQ(r.real(t("imsm1")), 4.4);
    // 270.125 to the even cent: 270.12; taxes 7 + 22 + 4.005 + 4.4 =
    // 37.405 -> 37.40, with the expenses' 2.2: 39.60.
    EXPECT_DOUBLE_EQ(r.real(t("totimp")), 270.12);
    EXPECT_DOUBLE_EQ(r.real(t("totiva")), 39.6);
    EXPECT_NEAR(r.real(t("totale")), 270.12 + 37.40 + 10 + 2.2, 1e-9);
    EXPECT_EQ(ultima.totali.totali.totimp, Decimal::fromDouble(270.12));

    // The stamp duty typed: 2.00 at the company's 22% adds 0.44 of VAT.
    auto bollo = ricalcolaFattura(db, h.chiave, Decimal::fromInt(2));
    ASSERT_TRUE(bollo.ok()) << bollo.error().toStdString();
    EXPECT_EQ(bollo->totali.imsbol, Decimal::fromDouble(0.44));
    r = header(42);
    EXPECT_DOUBLE_EQ(r.real(t("bolli")), 2.0);
    EXPECT_DOUBLE_EQ(r.real(t("imsbol")), 0.44);
    EXPECT_EQ(r.text(t("ivabol")), t("22"));
    EXPECT_DOUBLE_EQ(r.real(t("totiva")), 40.04);
    EXPECT_NEAR(r.real(t("totale")), 270.12 + 37.40 + 0.44 + 2 + 10 + 2.2, 1e-9);

    // A blocked document: the totals answered, nothing stored.
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET fl1ts = 'T' WHERE numero = 42")).ok());
    auto bloccata = ricalcolaFattura(db, h.chiave, Decimal::fromInt(0));
    ASSERT_TRUE(bloccata.ok());
    EXPECT_TRUE(bloccata->totali.imsbol.isZero());
    EXPECT_DOUBLE_EQ(header(42).real(t("imsbol")), 0.44);
    EXPECT_DOUBLE_EQ(header(42).real(t("bolli")), 2.0);

    // A document not on file: zero totals, nothing written.
    auto assente = ricalcolaFattura(db, {1, 2026, 99}, Decimal::fromInt(2));
    ASSERT_TRUE(assente.ok());
    EXPECT_TRUE(assente->totali.totale.isZero());
    EXPECT_EQ(conta("fatte"), 1);
}

TEST_F(EditorFatture, ADocumentLeftWithoutLinesStoresZeroTotals)
{
    TestataFattura h = documento();
    h.bolli = Decimal::fromInt(2);
    RigaFatturaSalvata s = salvaBene(h, riga("E1", "1", "100", "22"));
    EXPECT_NEAR(header(42).real(t("totale")), 124.44, 1e-9);
    auto via = eliminaRigaFattura(db, h.chiave, s.numero);
    ASSERT_TRUE(via.ok()) << via.error().toStdString();
    EXPECT_TRUE(via->totali.totale.isZero());
    const data::Row r = header(42);
    for (const char *campo : {"totimp", "totiva", "totale", "imp01", "ims01", "imsbol"})
        EXPECT_DOUBLE_EQ(r.real(t(campo)), 0.0) << campo;
    EXPECT_EQ(r.text(t("iva01")).trimmed(), QString());
    // A line no longer on file changes nothing.
    auto ancora = eliminaRigaFattura(db, h.chiave, s.numero);
    ASSERT_TRUE(ancora.ok()) << ancora.error().toStdString();
    // The next new line takes the highest number + 1 again.
    EXPECT_EQ(salvaBene(h, riga("E1", "1")).numero, 1);
}

TEST_F(EditorFatture, DeletingADocumentTakesItsStockBackAndReleasesItsNumber)
{
    const Stato inizio = stato();
    TestataFattura h = documento(42);
    salvaBene(h, riga("E1", "2"));
    salvaBene(h, riga("E2", "1"));
    TestataFattura bassa = documento(30);
    salvaBene(bassa, riga("E1", "1"));

    // Found by its own type only.
    auto altroTipo = eliminaFattura(db, h.chiave, t("NCREDCLI"));
    ASSERT_FALSE(altroTipo.ok());
    EXPECT_EQ(conta("fatte"), 2);

    ASSERT_TRUE(db.exec(t("UPDATE fatte SET fl1ts = 'T' WHERE numero = 42")).ok());
    auto bloccata = eliminaFattura(db, h.chiave, t("FATTIMM"));
    ASSERT_FALSE(bloccata.ok());
    EXPECT_EQ(bloccata.error(), MsgDocumentoNonModificabile);
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET fl1ts = 'F' WHERE numero = 42")).ok());

    // Number 30 is below the series' last: the series stays.
    ASSERT_TRUE(eliminaFattura(db, bassa.chiave, t("FATTIMM")).ok());
    EXPECT_EQ(ultnum(), 42);
    ASSERT_TRUE(eliminaFattura(db, h.chiave, t("FATTIMM")).ok());
    EXPECT_EQ(stato(), inizio);
}

TEST_F(EditorFatture, DeletingADeferredInvoiceGivesItsNotesBack)
{
    // Two notes of the delivery-note editor, posting their stock.
    qint64 bolle[2] = {0, 0};
    const Stato inizio = stato();
    for (qint64 &b : bolle) {
        delivery::TestataBolla hb;
        hb.chiave = {1, 2026, 0};
        hb.nuova = true;
        hb.data = t("05/03/2026");
        hb.cliente = 7;
        hb.dsccliente = t("L'ALBERO SRL");
        hb.commesso = 5;
        delivery::RigaBolla rb;
        rb.quantita = Decimal::fromInt(1);
        rb.prezzo = Decimal::fromInt(10);
        rb.campi = {{t("eanrig"), t("E1")}, {t("descrizione"), t("VITE")}, {t("iva"), t("22")}, {t("unitam"), t("PZ")}};
        // Two lines each, so that one line deleted alone leaves its note
        // still named by the invoice.
        for (int n = 0; n < 2; ++n) {
            auto s = delivery::salvaRigaBolla(db, hb, rb);
            ASSERT_TRUE(s.ok()) << s.error().toStdString();
            hb.chiave = s->chiave;
            hb.nuova = false;
        }
        b = hb.chiave.numero;
    }
    const ContatoriArticolo conBolle = contatori(t("A1"));
    ASSERT_NE(conBolle, inizio.a1);
    invoicing::SelezioneFatturazione sel;
    sel.societa = 1;
    sel.dal = QDate(2026, 3, 1);
    sel.al = QDate(2026, 3, 31);
    sel.dataFattura = QDate(2026, 3, 31);
    sel.anno = 2026;
    auto run = invoicing::fatturaBolle(db, sel);
    ASSERT_TRUE(run.ok()) << run.error().toStdString();
    ASSERT_EQ(run->fatture, 1);
    const documents::ChiaveDocumento fattura{1, 2026, run->primo};
    EXPECT_EQ(contatori(t("A1")), conBolle);

    // A converted line deleted alone gives its posting back to its note line.
    auto convertita = db.first(t("SELECT bns FROM fatmo WHERE bnumer = ? AND tipmov = 'AR' ORDER BY bns"), {fattura.numero});
    ASSERT_TRUE(convertita.ok() && convertita->has_value());
    ASSERT_TRUE(eliminaRigaFattura(db, fattura, int((**convertita).integer(t("bns")))).ok());
    EXPECT_EQ(contatori(t("A1")), conBolle);
    // The three other item lines and the notes' two reference lines.
    EXPECT_EQ(*db.count(t("conversioni")), 5);

    ASSERT_TRUE(eliminaFattura(db, fattura, t("FATTDIFF")).ok());
    EXPECT_EQ(contatori(t("A1")), conBolle);
    EXPECT_EQ(*db.count(t("conversioni")), 0);
    for (qint64 b : bolle)
        EXPECT_EQ((**db.first(t("SELECT flagfa FROM bolte WHERE numero = ?"), {b})).text(t("flagfa")), t("B")) << b;
    EXPECT_EQ(ultnum(), 41);
    // The notes hold their postings again: deleting them takes the stock back.
    for (qint64 b : bolle)
        ASSERT_TRUE(delivery::eliminaBolla(db, {1, 2026, b}).ok());
    EXPECT_EQ(contatori(t("A1")), inizio.a1);
    EXPECT_EQ(contatoriEan(t("E1")), inizio.e1);
}

TEST_F(EditorFatture, AnImmediateInvoiceSendsNoNoteBack)
{
    ASSERT_TRUE(db.insert(t("bolte"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 5}, {t("flagfa"), t("F")},
                                       {t("cliente"), 7}})
                    .ok());
    TestataFattura h = documento();
    salvaBene(h, riga("E1", "1"));
    // An immediate invoice's line is linked to the line of its sale.
    ASSERT_TRUE(db.exec(t("INSERT INTO conversioni (tabori, codute, annori, numori, rigaori, tabdst, annodst, numdst, "
                          "rigadst, spostata) SELECT 'movimenti', 1, 2026, 5, bns, 'fatmo', bannoc, bnumer, bns, 'N' "
                          "FROM fatmo"))
                    .ok());
    ASSERT_TRUE(eliminaFattura(db, h.chiave, t("FATTIMM")).ok());
    EXPECT_EQ((**db.first(t("SELECT flagfa FROM bolte WHERE numero = 5"))).text(t("flagfa")), t("F"));
}

TEST_F(EditorFatture, BlockingTwiceFreesTheDocumentAgain)
{
    TestataFattura h = documento();
    RigaFatturaSalvata s = salvaBene(h, riga("E1", "1"));
    auto blocca = bloccaSbloccaFattura(db, h.chiave);
    ASSERT_TRUE(blocca.ok()) << blocca.error().toStdString();
    EXPECT_TRUE(*blocca);
    EXPECT_EQ(header(42).text(t("fl1ts")), t("T"));
    const Stato bloccato = stato();
    auto riga2 = salvaRigaFattura(db, h, riga("E1", "1"));
    ASSERT_FALSE(riga2.ok());
    EXPECT_EQ(riga2.error(), MsgDocumentoNonModificabile);
    auto via = eliminaRigaFattura(db, h.chiave, s.numero);
    ASSERT_FALSE(via.ok());
    EXPECT_EQ(via.error(), MsgDocumentoNonModificabile);
    EXPECT_EQ(stato(), bloccato);

    auto sblocca = bloccaSbloccaFattura(db, h.chiave);
    ASSERT_TRUE(sblocca.ok()) << sblocca.error().toStdString();
    EXPECT_FALSE(*sblocca);
    EXPECT_EQ(header(42).text(t("fl1ts")), t("F"));
    salvaBene(h, riga("E1", "1"));

    EXPECT_FALSE(bloccaSbloccaFattura(db, {1, 2026, 99}).ok());
}

} // namespace

namespace {

TEST_F(EditorFatture, TheCreditNoteRulesTakeGoodsBackAndUndoThemExactly)
{
    // NCREDCLI wants negative quantities and moves no stock by its type;
    // the credit-note editor's rules post a positive quantity as goods
    // coming back, whatever the type says.
    TestataFattura h = documento(42, "NCREDCLI");
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET bolli = 3, agente = 9, codpagamento = 8 WHERE numero = 42")).ok());
    const Stato prima = stato();
    ASSERT_EQ(ultnum(), 42);
    // Refused under the invoice editor's rules: the sign, then price 0.
    auto comeFattura = salvaRigaFattura(db, h, riga("E1", "2", "0"));
    ASSERT_FALSE(comeFattura.ok());
    EXPECT_EQ(comeFattura.error(), MsgQuantitaPositiva);
    EXPECT_EQ(stato(), prima);

    auto s = salvaRigaFattura(db, h, riga("E1", "2", "0"), regoleNoteCredito());
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    const Stato dopo = stato();
    EXPECT_EQ(dopo.fatmo, 1);
    EXPECT_EQ(dopo.registrazioni, 1);
    EXPECT_NE(dopo.a1, prima.a1);
    EXPECT_NE(dopo.e1, prima.e1);
    // The header keeps the stamp duty, agent and payment term it holds.
    EXPECT_DOUBLE_EQ(header(42).real(t("bolli")), 3.0);
    EXPECT_EQ(header(42).integer(t("agente")), 9);
    EXPECT_EQ(header(42).integer(t("codpagamento")), 8);

    // The whole credit note deleted: the stock as before, the series left.
    ASSERT_TRUE(eliminaFattura(db, h.chiave, t("NCREDCLI"), regoleNoteCredito()).ok());
    Stato atteso = prima;
    atteso.fatte = prima.fatte - 1;
    EXPECT_EQ(stato(), atteso);
    EXPECT_EQ(ultnum(), 42);
}

// A line's cells typed in the credit note's grid: refusals write nothing.
TEST_F(EditorFatture, TypedCellsOfALineAreRefusedWithNothingWritten)
{
    TestataFattura h = documento(42, "NCREDCLI");
    auto prima = salvaRigaFattura(db, h, riga("E1", "2", "10"), regoleNoteCredito());
    ASSERT_TRUE(prima.ok()) << prima.error().toStdString();
    const Stato fermo = stato();
    const auto celle = [](int numero, QVariant quantita) {
        return CelleRigaFattura{numero, data::decimalValue(quantita), Decimal::fromInt(10), Decimal(),
                                {{t("quantita"), quantita}, {t("descrizione"), t("CAMBIATA")}}};
    };
    struct Caso {
        const char *nome;
        CelleRigaFattura celle;
        const char *bloccata;
        QString rifiuto;
    };
    const Caso casi[] = {
        {"empty quantity", celle(1, QVariant()), "F", MsgQuantitaVuota},
        {"line not on file", celle(9, 3), "F", MessaggioRigaScomparsa},
        {"blocked document", celle(1, 3), "T", MsgDocumentoNonModificabile},
    };
    for (const Caso &c : casi) {
        ASSERT_TRUE(db.exec(t("UPDATE fatte SET fl1ts = ?"), QVariantList{t(c.bloccata)}).ok());
        auto esito = salvaCelleRigaFattura(db, h.chiave, c.celle, regoleNoteCredito());
        ASSERT_FALSE(esito.ok()) << c.nome;
        EXPECT_EQ(esito.error(), c.rifiuto) << c.nome;
        EXPECT_EQ(stato(), fermo) << c.nome;
        EXPECT_EQ(data::rtrim((**db.first(t("SELECT descrizione FROM fatmo"))).text(t("descrizione"))), t("VITE")) << c.nome;
    }
}

} // namespace
