// The delivery note made from an order: the copy of header and lines, the
// stock unloaded, the order delivered, and every refusal leaving nothing
// written; the number offered and the year's last number.

#include "documents/documenti_prova.h"
#include "sales/delivery/bolla_da_ordine.h"
#include "sales/delivery/bolle.h"
#include "documents/controlli_cliente.h"

using namespace vesk;
using namespace vesk::sales::delivery;
namespace orders = vesk::sales::orders;
using test::ContatoriArticolo;
using test::ContatoriBarcode;

namespace {

class BollaDaOrdine : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        ASSERT_TRUE(db.exec(t("DELETE FROM numeri")).ok());
        ASSERT_TRUE(db.exec(t("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'BO', 2026, 41)")).ok());
        ASSERT_TRUE(db.insert(t("listini"), {{t("codlis"), t("001")}, {t("dsclistino"), t("BASE")}}).ok());
        ASSERT_TRUE(db.insert(t("clienti"), {{t("codcliente"), 7}, {t("dsccliente"), t("L'ALBERO SRL")},
                                             {t("stato"), t("A")}, {t("codlis"), t("001")}})
                        .ok());
        // A1: a barcode of 6 pieces; A2 secondary of A3, whose barcode E3
        // has the same supplier; A4 counted by 12 in the list.
        articolo(t("A1"), {{t("qgia"), 100}, {t("valgia"), 200}, {t("cosmp"), 2}});
        barcode(t("E1"), t("A1"), {{t("econv"), 6}, {t("egia"), 100}, {t("desfor"), t("FORN")}});
        articolo(t("A2"), {{t("prisec"), 2}, {t("codarpri"), t("A3")}, {t("cosmp"), 1}});
        barcode(t("E2"), t("A2"), {{t("desfor"), t("FORN2")}});
        articolo(t("A3"), {{t("qgia"), 50}, {t("valgia"), 150}, {t("cosmp"), 3}});
        barcode(t("E3X"), t("A3"), {{t("desfor"), t("ALTRO")}});
        barcode(t("E3"), t("A3"), {{t("desfor"), t("FORN2")}, {t("egia"), 50}});
        articolo(t("A4"), {{t("qgia"), 100}, {t("valgia"), 100}, {t("cosmp"), 1}});
        barcode(t("E4"), t("A4"), {{t("econv"), 6}, {t("egia"), 100}});
        listino(t("001"), t("A4"), 12);
        ordine(5);
    }

    void ordine(qint64 numero, const char *stato = "L")
    {
        ASSERT_TRUE(db.insert(t("testa"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), numero},
                                           {t("dataor"), t("2026-03-01")}, {t("cliente"), 7},
                                           {t("dsccliente"), t("L'ALBERO SRL")}, {t("codsede"), 0},
                                           {t("codlis"), t("001")}, {t("agente"), 3}, {t("commesso"), 2},
                                           {t("codpagamento"), 4}, {t("codrep"), 9}, {t("flagfa"), t(stato)}})
                        .ok());
        struct R {
            int bns;
            const char *tipmov, *articoli, *ean, *bflag1, *taglia;
            double quantita;
        };
        const R righe[] = {
            {1, "AR", "A1", "E1", "O", "", 3},
            {2, "NO", "", nullptr, "V", "", 0},
            {3, "AR", "A2", "E2", "V", "XL", 1},
            {4, "AR", "A4", "E4", "S", "M", 3},
            {5, "AR", "A1", nullptr, "V", "S", 2},
        };
        for (const R &r : righe) {
            data::Values v{{t("codute"), 1},
                           {t("bannoc"), 2026},
                           {t("bnumer"), numero},
                           {t("bns"), r.bns},
                           {t("tipmov"), t(r.tipmov)},
                           {t("articoli"), t(r.articoli)},
                           {t("bflag1"), t(r.bflag1)},
                           {t("taglia"), t(r.taglia)},
                           {t("quantita"), r.quantita},
                           {t("prezzo"), 10},
                           {t("sconto"), 5},
                           {t("totrig"), r.quantita * 9.5},
                           {t("descrizione"), QString(t("RIGA ") + QString::number(r.bns))}};
            if (r.ean)
                v.append({t("eanrig"), t(r.ean)});
            ASSERT_TRUE(db.insert(t("movimenti"), v).ok());
        }
    }

    static documents::DatiTrasporto trasporto()
    {
        documents::DatiTrasporto d;
        d.data = QDate(2026, 3, 10);
        d.uscita = QDate(2026, 3, 11);
        d.ora = QTime(8, 30);
        d.colli = 4;
        d.peso = 12.5;
        d.spese = Decimal::fromInt(7);
        d.aspetto = t("A VISTA");
        d.porto = t("FRANCO");
        d.acura = t("MITTENTE");
        d.causa = t("VENDITA");
        d.gestione = t("B");
        d.note = t("CONSEGNA L'INDOMANI");
        return d;
    }

    CreazioneBolla creazione(qint64 numero = 5)
    {
        CreazioneBolla c;
        c.ordine = {1, 2026, numero};
        c.anno = 2026;
        c.serie = t("BO");
        c.trasporto = trasporto();
        c.oggi = QDate(2026, 3, 10);
        return c;
    }

    qint64 ultnum() { return (*db.first(t("SELECT ultnum FROM numeri WHERE tipo = 'BO'")))->integer(t("ultnum")); }
    QString statoOrdine(qint64 n = 5)
    {
        return (*db.first(t("SELECT flagfa FROM testa WHERE numero = ?"), {n}))->text(t("flagfa"));
    }
};

TEST_F(BollaDaOrdine, TheNoteCopiesTheOrderAndUnloadsTheBarcodes)
{
    auto r = creaBollaDaOrdine(db, creazione());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->chiave.numero, 42);
    EXPECT_EQ(ultnum(), 42);
    EXPECT_EQ(statoOrdine(), t("B"));

    const data::Row h = **db.first(t("SELECT * FROM bolte"));
    const std::pair<const char *, QVariant> attesi[] = {
        {"codutente", 1},         {"anno", 2026},           {"numero", 42},
        {"annobo", 2026},         {"numbo", 42},            {"dataor", t("2026-03-10")},
        {"databo", t("2026-03-10")}, {"dataus", t("2026-03-11")}, {"oraus", t("08:30:00")},
        {"cliente", 7},           {"dsccliente", t("L'ALBERO SRL")}, {"codsede", 0},
        {"codlis", t("001")},     {"agente", 3},            {"commesso", 2},
        {"codpagamento", 4},      {"codrep", 9},            {"tipodoc", t("DDTVEN")},
        {"aspetto", t("A VISTA")}, {"porto", t("FRANCO")},  {"acura", t("MITTENTE")},
        {"causa", t("VENDITA")},  {"colli", 4.0},           {"peso", 12.5},
        {"spese", 7.0},           {"flagfa", t("B")},       {"note", t("CONSEGNA L'INDOMANI")},
    };
    for (const auto &[campo, valore] : attesi)
        EXPECT_EQ(h.value(t(campo)).toString(), valore.toString()) << campo;

    auto righe = *db.query(t("SELECT * FROM bolmo ORDER BY bns"));
    ASSERT_EQ(righe.size(), 5);
    const char *taglie[] = {".", ".", "XL", "M", "S"};
    // A gift and a goods discount stay what they are.
    const char *tipi[] = {"O", "V", "V", "S", "V"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(righe[i].integer(t("bns")), i + 1);
        EXPECT_EQ(righe[i].integer(t("bnumer")), 42);
        EXPECT_EQ(righe[i].text(t("bflag1")), t(tipi[i]));
        EXPECT_EQ(righe[i].text(t("taglia")), t(taglie[i]));
        EXPECT_EQ(righe[i].text(t("bdator")), t("2026-03-10"));
    }
    // Free goods keep their price, discount and total, as in the order.
    EXPECT_EQ(righe[0].real(t("prezzo")), 10);
    EXPECT_EQ(righe[0].real(t("totrig")), 28.5);
    EXPECT_EQ(righe[1].text(t("tipmov")), t("NO"));

    // A1: 3 x 6 by its barcode; A2 moves its primary A3 and the primary's
    // barcode of the same supplier; A4: 3 x 12 by the list; the line of A1
    // without barcode moves nothing.
    EXPECT_EQ(contatori(t("A1")), (ContatoriArticolo{.qven = 18, .qgia = 82, .valgia = 164, .cosmp = 2}));
    EXPECT_EQ(contatoriEan(t("E1")), (ContatoriBarcode{.even = 18, .egia = 82, .flagean = {}}));
    EXPECT_EQ(contatori(t("A3")), (ContatoriArticolo{.qven = 1, .qgia = 49, .valgia = 147, .cosmp = 3}));
    EXPECT_EQ(contatoriEan(t("E3")), (ContatoriBarcode{.even = 1, .egia = 49, .flagean = {}}));
    EXPECT_EQ(contatoriEan(t("E3X")), ContatoriBarcode{});
    EXPECT_EQ(contatori(t("A4")), (ContatoriArticolo{.qven = 36, .qgia = 64, .valgia = 64, .cosmp = 1}));

    // The journal keeps date, kind and customer of each posting (the lines
    // without barcode moved nothing), and each line is linked to its order
    // line.
    auto giornale = *db.query(t("SELECT * FROM movimag WHERE tabdoc = 'bolmo' AND COALESCE(codart, '') <> '' ORDER BY riga"));
    ASSERT_EQ(giornale.size(), 3);
    for (const data::Row &g : giornale) {
        EXPECT_EQ(g.text(t("datadoc")), t("2026-03-10"));
        EXPECT_EQ(g.text(t("tipodoc")), t("BollaDaOrdine"));
        EXPECT_EQ(g.integer(t("parte")), 7);
        EXPECT_EQ(g.integer(t("numero")), 42);
    }
    auto conversioni = *db.query(t("SELECT * FROM conversioni ORDER BY rigaori"));
    ASSERT_EQ(conversioni.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(conversioni[i].text(t("tabori")), t("movimenti"));
        EXPECT_EQ(conversioni[i].integer(t("numori")), 5);
        EXPECT_EQ(conversioni[i].integer(t("rigaori")), i + 1);
        EXPECT_EQ(conversioni[i].integer(t("numdst")), 42);
        EXPECT_EQ(conversioni[i].integer(t("rigadst")), i + 1);
    }
}

// Every refusal writes nothing: no note, no line, the numerator, the stock,
// the journal and the order as they were.
TEST_F(BollaDaOrdine, RefusalsLeaveNothingWritten)
{
    ordine(6, "B");
    ordine(7, "A");
    ASSERT_TRUE(db.insert(t("clienti"), {{t("codcliente"), 8}, {t("dsccliente"), t("SOSPESO")}, {t("stato"), t("S")}}).ok());
    ASSERT_TRUE(db.insert(t("clienti"), {{t("codcliente"), 9}, {t("dsccliente"), t("IN RITARDO")}, {t("stato"), t("A")}}).ok());
    ASSERT_TRUE(db.insert(t("scadenze"), {{t("codutente"), 1}, {t("tipmov"), t("C")}, {t("codclifor"), 9},
                                          {t("saldare"), 100}, {t("datascadenza"), t("2026-02-01")}})
                    .ok());
    ordine(8);
    ASSERT_TRUE(db.exec(t("UPDATE testa SET cliente = 8 WHERE numero = 8")).ok());
    ordine(9);
    ASSERT_TRUE(db.exec(t("UPDATE testa SET cliente = 9 WHERE numero = 9")).ok());
    ordine(10);
    ASSERT_TRUE(db.exec(t("UPDATE testa SET cliente = 0 WHERE numero = 10")).ok());

    struct Caso {
        const char *nome;
        std::function<void(CreazioneBolla &)> cambia;
        std::function<void()> prepara;
        QString messaggio;
    };
    const Caso casi[] = {
        {"ordine mancante", [](CreazioneBolla &c) { c.ordine.numero = 99; }, {}, MsgOrdineNonPresente},
        {"ordine bollettato", [](CreazioneBolla &c) { c.ordine.numero = 6; }, {}, MsgOrdineChiuso},
        {"ordine annullato", [](CreazioneBolla &c) { c.ordine.numero = 7; }, {}, MsgOrdineChiuso},
        {"cliente sospeso", [](CreazioneBolla &c) { c.ordine.numero = 8; }, {}, documents::MsgClienteSospeso},
        {"cliente in ritardo", [](CreazioneBolla &c) { c.ordine.numero = 9; }, {},
         clienteTrattenuto(QDate(2026, 2, 1))},
        {"senza cliente", [](CreazioneBolla &c) { c.ordine.numero = 10; }, {}, orders::MsgClienteZero},
        {"numero usato", [](CreazioneBolla &) {},
         [this] {
             ASSERT_TRUE(db.insert(t("bolte"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 42}}).ok());
         },
         MsgNumeroBollaUsato},
        // A reason for transport whose status is empty would make a note
        // that no list shows and nothing invoices.
        {"causale senza stato", [](CreazioneBolla &c) { c.trasporto.gestione.clear(); }, {},
         t("ATTENZIONE !!! \"\" non è uno stato del campo flagfa di bolte: non è stato scritto nulla")},
        {"numeratore mancante", [](CreazioneBolla &c) { c.serie = t("ZZ"); }, {},
         t("ATTENZIONE !!! Manca il numeratore ZZ dell'anno 2026: il documento non è stato salvato")},
        // A line the database refuses half way through the copy.
        {"riga rifiutata", [](CreazioneBolla &) {},
         [this] {
             ASSERT_TRUE(db.exec(t("CREATE TRIGGER rifiuta BEFORE INSERT ON bolmo WHEN NEW.bns = 4 "
                                   "BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END"))
                             .ok());
         },
         QString()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(t("DELETE FROM bolte")).ok());
        ASSERT_TRUE(db.exec(t("DROP TRIGGER IF EXISTS rifiuta")).ok());
        if (c.prepara) {
            c.prepara();
        }
        const qint64 bolle = conta("bolte");
        CreazioneBolla cb = creazione();
        c.cambia(cb);
        auto r = creaBollaDaOrdine(db, cb);
        ASSERT_FALSE(r.ok());
        if (!c.messaggio.isEmpty())
            EXPECT_EQ(r.error().toStdString(), c.messaggio.toStdString());
        else
            EXPECT_TRUE(r.error().startsWith(t("Impossibile salvare"))) << r.error().toStdString();
        EXPECT_EQ(conta("bolte"), bolle);
        EXPECT_EQ(conta("bolmo"), 0);
        EXPECT_EQ(conta("movimag"), 0);
        EXPECT_EQ(conta("conversioni"), 0);
        EXPECT_EQ(ultnum(), 41);
        EXPECT_EQ(contatori(t("A1")).qgia, 100);
        EXPECT_EQ(statoOrdine(), t("L"));
    }
}

// A customer held back by an overdue payment that the order editor's lock
// password released gets its note.
TEST_F(BollaDaOrdine, AReleasedCustomerGetsItsNote)
{
    ASSERT_TRUE(db.insert(t("scadenze"), {{t("codutente"), 1}, {t("tipmov"), t("C")}, {t("codclifor"), 7},
                                          {t("saldare"), 100}, {t("datascadenza"), t("2026-02-01")}})
                    .ok());
    CreazioneBolla cb = creazione();
    EXPECT_FALSE(creaBollaDaOrdine(db, cb).ok());
    cb.clienteSbloccato = true;
    auto r = creaBollaDaOrdine(db, cb);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->chiave.numero, 42);
}

// The number offered and the last number: the returns documents share the
// delivery notes' numbering, but only once the year has a delivery note.
TEST_F(BollaDaOrdine, NumberOfferedAndLastNumber)
{
    EXPECT_EQ(*numeroProposto(db, 1, 2026, t("BO")), std::optional<qint64>(42));
    EXPECT_EQ(*numeroProposto(db, 1, 2025, t("BO")), std::nullopt);
    EXPECT_EQ(*serieDelTipo(db, t("DDTVEN       ")), t("BO"));
    EXPECT_EQ(serieDelTipo(db, t("NESSUNO")).error(), tipoMancante(t("NESSUNO")));

    struct Caso {
        std::optional<int> bolla, reso;
        qint64 ultimo;
    };
    const Caso casi[] = {{std::nullopt, std::nullopt, 0}, {std::nullopt, 43, 0}, {41, std::nullopt, 41},
                         {41, 43, 43},                    {41, 40, 41}};
    for (const Caso &c : casi) {
        ASSERT_TRUE(db.exec(t("DELETE FROM bolte")).ok());
        ASSERT_TRUE(db.exec(t("DELETE FROM reste")).ok());
        // Another year and another company never count.
        ASSERT_TRUE(db.insert(t("bolte"), {{t("codutente"), 1}, {t("anno"), 2025}, {t("numero"), 900}}).ok());
        ASSERT_TRUE(db.insert(t("bolte"), {{t("codutente"), 2}, {t("anno"), 2026}, {t("numero"), 800}}).ok());
        if (c.bolla) {
            ASSERT_TRUE(db.insert(t("bolte"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 3}}).ok());
            ASSERT_TRUE(db.insert(t("bolte"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), *c.bolla}}).ok());
        }
        if (c.reso) {
            ASSERT_TRUE(db.insert(t("reste"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), *c.reso}}).ok());
        }
        EXPECT_EQ(*ultimoNumeroBolle(db, 1, 2026), c.ultimo);
    }
    EXPECT_TRUE(numeroSequenziale(42, 41));
    EXPECT_FALSE(numeroSequenziale(42, 43));
    EXPECT_TRUE(numeroSequenziale(1, 0));
    EXPECT_FALSE(numeroSequenziale(std::nullopt, 41));
}

} // namespace
