// The delivery-note editor's rules: the header save and its numbering,
// every refusal leaving nothing written, the all-company number warning,
// blocking and unblocking, deleting a whole note with its stock taken back
// and its number released, and the lines with their stock postings.

#include "admin/comandi.h"
#include "core/righe_griglia.h"
#include "documents/documenti_prova.h"
#include "sales/delivery/bolla_da_ordine.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/orders/ordini.h"
#include "documents/voce_riga.h"

using namespace vesk;
using namespace vesk::sales::delivery;
namespace orders = vesk::sales::orders;
using test::ContatoriArticolo;
using test::ContatoriBarcode;

namespace {

class EditorBolle : public test::DocumentiProva {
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
        // A1 with a barcode of 6 pieces; A2 secondary of A3 by 3, A3's
        // first barcode E3.
        articolo(t("A1"), {{t("qgia"), 100}, {t("valgia"), 200}, {t("cosmp"), 2}, {t("cofart"), 1.5}});
        barcode(t("E1"), t("A1"), {{t("econv"), 6}, {t("egia"), 100}, {t("colare"), t("ROSSO")},
                                   {t("tagliare"), t("XL")}});
        barcode(t("E1B"), t("A1"), {{t("egia"), 100}});
        articolo(t("A2"), {{t("prisec"), 2}, {t("codarpri"), t("A3")}, {t("fconv"), 3}, {t("cosmp"), 1}});
        barcode(t("E2"), t("A2"), {{t("desfor"), t("FORN2")}});
        articolo(t("A3"), {{t("qgia"), 50}, {t("valgia"), 150}, {t("cosmp"), 3}});
        barcode(t("E3"), t("A3"), {{t("desfor"), t("FORN2")}, {t("egia"), 50}});
    }

    static TestataBolla testata(qint64 numero = 0, bool nuova = true, int anno = 2026)
    {
        TestataBolla h;
        h.chiave = {1, anno, numero};
        h.nuova = nuova;
        h.data = t("10/03/2026");
        h.cliente = 7;
        h.dsccliente = t("L'ALBERO SRL");
        h.codsede = 2;
        h.dscsede = t("MAGAZZINO NORD");
        h.codlis = t("001");
        h.agente = 3;
        h.commesso = 5;
        return h;
    }

    // A stored note written straight into the table.
    void bollaSalvata(qint64 numero, const char *flagfa = "B", int societa = 1, const char *regis = "")
    {
        ASSERT_TRUE(db.insert(t("bolte"), {{t("codutente"), societa}, {t("anno"), 2026}, {t("numero"), numero},
                                           {t("dataor"), t("2026-02-01")}, {t("cliente"), 7},
                                           {t("dsccliente"), t("VECCHIO")}, {t("flagfa"), t(flagfa)},
                                           {t("regis"), t(regis)}, {t("tipodoc"), t("DDTVEN")}})
                        .ok());
    }

    qint64 ultnum() { return (*db.first(t("SELECT ultnum FROM numeri WHERE tipo = 'BO'")))->integer(t("ultnum")); }

    data::Row bolla(qint64 numero)
    {
        auto r = db.first(t("SELECT * FROM bolte WHERE codutente = 1 AND anno = 2026 AND numero = ?"), {numero});
        EXPECT_TRUE(r.ok() && r->has_value()) << numero;
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    QString stato(qint64 numero) { return bolla(numero).text(t("flagfa")); }

    static RigaBolla rigaArticolo(const char *ean, const char *quantita, const char *prezzo = "10",
                                  const char *sconto = "0", int numero = 0)
    {
        RigaBolla r;
        r.numero = numero;
        r.quantita = *Decimal::parse(t(quantita));
        r.prezzo = *Decimal::parse(t(prezzo));
        r.sconto = *Decimal::parse(t(sconto));
        r.campi = {{t("eanrig"), t(ean)}, {t("articoli"), t("QUALSIASI")}, {t("descrizione"), t("ARTICOLO")},
                   {t("iva"), t("22")}, {t("unitam"), t("PZ")}, {t("commesso"), 5}};
        return r;
    }

    static RigaBolla rigaNota(const char *testo, const char *quantita = "0", const char *prezzo = "0")
    {
        RigaBolla r;
        r.articolo = false;
        r.quantita = *Decimal::parse(t(quantita));
        r.prezzo = *Decimal::parse(t(prezzo));
        // A priced note line needs a VAT code on file.
        r.campi = {{t("descrizione"), t(testo)}, {t("iva"), r.prezzo.isZero() ? t("0") : t("22")}, {t("unitam"), t("PZ")}};
        return r;
    }

    RigaBollaSalvata salvaRiga(const TestataBolla &h, const RigaBolla &r)
    {
        auto s = salvaRigaBolla(db, h, r);
        EXPECT_TRUE(s.ok()) << s.error().toStdString();
        return s.ok() ? *s : RigaBollaSalvata{};
    }

    // The delivery-note postings of the journal not taken back.
    qint64 registrazioniAperte()
    {
        return (**db.first(t("SELECT COUNT(*) AS n FROM movimag WHERE tabdoc = 'bolmo' "
                             "AND COALESCE(stornata, '') <> 'S'")))
            .integer(t("n"));
    }

    // Every counter the tests move, and the editor's journal.
    struct Fotografia {
        ContatoriArticolo a1, a3;
        ContatoriBarcode e1, e1b, e3;
        qint64 giornale = 0;
        friend bool operator==(const Fotografia &, const Fotografia &) = default;
        friend std::ostream &operator<<(std::ostream &os, const Fotografia &f)
        {
            return os << "A1 " << f.a1 << " | A3 " << f.a3 << " | E1 " << f.e1 << " | E1B " << f.e1b << " | E3 " << f.e3
                      << " | journal " << f.giornale;
        }
    };
    Fotografia fotografia()
    {
        return {contatori(t("A1")),     contatori(t("A3")),
                contatoriEan(t("E1")),  contatoriEan(t("E1B")),
                contatoriEan(t("E3")),  registrazioniAperte()};
    }
};

TEST_F(EditorBolle, ANewNoteTakesTheNextNumberOfTheSeriesAndStartsToBeInvoiced)
{
    auto k = salvaTestataBolla(db, testata());
    ASSERT_TRUE(k.ok()) << k.error().toStdString();
    EXPECT_EQ(*k, (documents::ChiaveDocumento{1, 2026, 42}));
    EXPECT_EQ(ultnum(), 42);
    const data::Row h = bolla(42);
    const std::pair<const char *, QVariant> attesi[] = {
        {"dataor", t("2026-03-10")}, {"cliente", 7},    {"dsccliente", t("L'ALBERO SRL")},
        {"codsede", 2},              {"dscsede", t("MAGAZZINO NORD")}, {"codlis", t("001")},
        {"agente", 3},               {"commesso", 5},   {"tipodoc", t("DDTVEN")},
        {"flagfa", t("B")},          {"regis", QString()},
    };
    for (const auto &[campo, valore] : attesi)
        EXPECT_EQ(h.value(t(campo)).toString(), valore.toString()) << campo;

    // The next new note follows it.
    EXPECT_EQ(salvaTestataBolla(db, testata())->numero, 43);
    EXPECT_EQ(*numeroProposto(db, 1, 2026, t("BO")), 44);
}

// A typed number is kept; a higher one raises the series, a lower one
// leaves it.
TEST_F(EditorBolle, TypedNumbersRaiseTheSeriesOnlyWhenHigher)
{
    struct Caso {
        qint64 digitato;
        qint64 ultimo;
    };
    const Caso casi[] = {{50, 50}, {10, 50}, {51, 51}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.digitato);
        auto k = salvaTestataBolla(db, testata(c.digitato));
        ASSERT_TRUE(k.ok()) << k.error().toStdString();
        EXPECT_EQ(k->numero, c.digitato);
        EXPECT_EQ(ultnum(), c.ultimo);
        EXPECT_EQ(stato(c.digitato), t("B"));
    }
}

// A new note whose number the company already has in the year is refused
// and the stored note stays as it was; the refusal writes nothing, so the
// series keeps its last number even when the number typed is higher.
TEST_F(EditorBolle, ANumberAlreadyUsedIsRefusedAndTheStoredNoteKept)
{
    bollaSalvata(60);
    bollaSalvata(42);
    ASSERT_TRUE(db.exec(t("UPDATE numeri SET ultnum = 41")).ok());
    for (qint64 digitato : {60, 42, 0}) {
        SCOPED_TRACE(digitato);
        auto k = salvaTestataBolla(db, testata(digitato));
        ASSERT_FALSE(k.ok());
        EXPECT_EQ(k.error(), MsgNumeroBollaCreato);
        EXPECT_EQ(ultnum(), 41);
        EXPECT_EQ(*db.count(t("bolte")), 2);
        for (qint64 n : {42, 60}) {
            EXPECT_EQ(bolla(n).text(t("dsccliente")), t("VECCHIO"));
            EXPECT_EQ(bolla(n).text(t("dataor")), t("2026-02-01"));
        }
    }
}

// Every refusal before the save writes nothing: no note, the series as it
// was.
TEST_F(EditorBolle, RefusedHeadersWriteNothing)
{
    ASSERT_TRUE(db.exec(t("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'BO', 2025, 7)")).ok());
    struct Caso {
        const char *nome;
        TestataBolla testata;
        QString messaggio;
    };
    auto con = [](TestataBolla h, auto cambia) {
        cambia(h);
        return h;
    };
    const Caso casi[] = {
        {"year without series", testata(0, true, 2027), MsgAnnoNonAbilitato},
        {"typed number, year without series", testata(5, true, 2027), MsgAnnoNonAbilitato},
        {"year 0", testata(0, true, 0), orders::MsgAnnoZero},
        {"no company", con(testata(), [](TestataBolla &h) { h.chiave.societa = 0; }), MsgSocietaNonSelezionata},
        {"empty date", con(testata(), [](TestataBolla &h) { h.data.clear(); }), MessaggioDataNonCorretta},
        {"no such day", con(testata(), [](TestataBolla &h) { h.data = t("31/02/2026"); }), MessaggioDataNonCorretta},
        {"letters", con(testata(), [](TestataBolla &h) { h.data = t("ieri"); }), MessaggioDataNonCorretta},
        {"unknown customer", con(testata(), [](TestataBolla &h) { h.cliente = 99; }), MsgCodiceClienteInesistente},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        auto k = salvaTestataBolla(db, c.testata);
        ASSERT_FALSE(k.ok());
        EXPECT_EQ(k.error(), c.messaggio);
        EXPECT_EQ(*db.count(t("bolte")), 0);
        EXPECT_EQ(ultnum(), 41);
    }
    // A number the column cannot hold is refused too.
    for (qint64 n : {-3, 40000}) {
        EXPECT_FALSE(salvaTestataBolla(db, testata(n)).ok()) << n;
        EXPECT_EQ(*db.count(t("bolte")), 0);
        EXPECT_EQ(ultnum(), 41);
    }
    // A note with no customer yet is saved.
    EXPECT_TRUE(salvaTestataBolla(db, con(testata(), [](TestataBolla &h) { h.cliente = 0; })).ok());
}

// Saving a stored note changes its header under its own number, keeps its
// status and registration mark; a note invoiced, blocked or gone is
// refused.
TEST_F(EditorBolle, AStoredNoteKeepsItsNumberStatusAndRegistration)
{
    bollaSalvata(30, "B", 1, "R");
    auto k = salvaTestataBolla(db, testata(30, false));
    ASSERT_TRUE(k.ok()) << k.error().toStdString();
    EXPECT_EQ(k->numero, 30);
    EXPECT_EQ(ultnum(), 41);
    const data::Row h = bolla(30);
    EXPECT_EQ(h.text(t("dsccliente")), t("L'ALBERO SRL"));
    EXPECT_EQ(h.text(t("dataor")), t("2026-03-10"));
    EXPECT_EQ(h.text(t("regis")), t("R"));
    EXPECT_EQ(h.text(t("flagfa")), t("B"));

    bollaSalvata(31, "F");
    bollaSalvata(32, "C");
    // A status some reason for transport gave: not to be invoiced.
    bollaSalvata(34, "X");
    const std::pair<qint64, QString> rifiuti[] = {{31, MsgBollaNonModificabile},
                                                  {32, MsgBollaNonModificabile},
                                                  {34, MsgBollaNonModificabile},
                                                  {33, MsgBollaNonPresente}};
    for (const auto &[numero, messaggio] : rifiuti) {
        SCOPED_TRACE(numero);
        auto r = salvaTestataBolla(db, testata(numero, false));
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), messaggio);
    }
    EXPECT_EQ(bolla(31).text(t("dsccliente")), t("VECCHIO"));
    EXPECT_EQ(bolla(32).text(t("dsccliente")), t("VECCHIO"));
    EXPECT_EQ(stato(34), t("X"));
    EXPECT_EQ(*db.count(t("bolte")), 4);
}

// The warning looks at every company of the year; the save then checks the
// company alone.
TEST_F(EditorBolle, TheNumberWarningLooksAtEveryCompany)
{
    bollaSalvata(45, "B", 2);
    EXPECT_TRUE(*numeroBollaEsistente(db, 2026, 45));
    EXPECT_FALSE(*numeroBollaEsistente(db, 2025, 45));
    EXPECT_FALSE(*numeroBollaEsistente(db, 2026, 46));
    auto k = salvaTestataBolla(db, testata(45));
    ASSERT_TRUE(k.ok()) << k.error().toStdString();
    EXPECT_EQ(*db.count(t("bolte")), 2);
}

TEST_F(EditorBolle, BlockAndUnblockToggleOnlyOpenAndBlocked)
{
    bollaSalvata(20);
    for (const char *atteso : {"C", "B", "C"}) {
        auto s = bloccaSblocca(db, {1, 2026, 20});
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
        EXPECT_EQ(*s, t(atteso));
        EXPECT_EQ(stato(20), t(atteso));
    }
    bollaSalvata(21, "F");
    auto f = bloccaSblocca(db, {1, 2026, 21});
    ASSERT_FALSE(f.ok());
    EXPECT_EQ(f.error(), MsgBollaGiaFatturata);
    EXPECT_EQ(stato(21), t("F"));
    // Any other status stays.
    bollaSalvata(23, "X");
    EXPECT_EQ(*bloccaSblocca(db, {1, 2026, 23}), t("X"));
    EXPECT_EQ(stato(23), t("X"));

    auto via = bloccaSblocca(db, {1, 2026, 22});
    ASSERT_FALSE(via.ok());
    EXPECT_EQ(via.error(), MsgBollaNonPresente);
}

// Lines: a new line numbered last + 1 under a new note's first number;
// item, colour, size and costs from the barcode; a changed line moving only
// the difference; note lines moving nothing.
TEST_F(EditorBolle, LinesPostTheirStockAndAChangePostsTheDifference)
{
    const Fotografia prima = fotografia();
    auto s = salvaRiga(testata(), rigaArticolo("E1B", "5", "1.99", "10"));
    EXPECT_EQ(s.chiave, (documents::ChiaveDocumento{1, 2026, 42}));
    EXPECT_EQ(s.numero, 1);
    const data::Row r = **db.first(t("SELECT * FROM bolmo WHERE bns = 1"));
    EXPECT_EQ(r.text(t("articoli")), t("A1"));
    EXPECT_EQ(r.text(t("tipmov")), t("AR"));
    EXPECT_EQ(r.real(t("costof")), 1.5);
    EXPECT_EQ(r.real(t("cosmp")), 2);
    EXPECT_EQ(r.real(t("colli")), 5);
    // 5 x 1,99 = 9,95; less 10 % (0,995 -> 1,00): 8,95.
    EXPECT_EQ(r.real(t("totrig")), 8.95);
    EXPECT_EQ(s.totali.netto, *Decimal::parse(t("8.95")));
    EXPECT_EQ(contatori(t("A1")), (ContatoriArticolo{.qven = 5, .qgia = 95, .valgia = 190, .cosmp = 2}));
    EXPECT_EQ(contatoriEan(t("E1B")), (ContatoriBarcode{.even = 5, .egia = 95, .flagean = {}}));

    TestataBolla h = testata(42, false);
    salvaRiga(h, rigaArticolo("E1B", "3", "1.99", "0", 1));
    EXPECT_EQ(contatori(t("A1")), (ContatoriArticolo{.qven = 3, .qgia = 97, .valgia = 194, .cosmp = 2}));
    EXPECT_EQ(contatoriEan(t("E1B")), (ContatoriBarcode{.even = 3, .egia = 97, .flagean = {}}));

    // A note line moves nothing and takes the next number.
    auto nota = salvaRiga(h, rigaNota("CONSEGNA AL PIANO", "1", "0.125"));
    ASSERT_EQ(nota.numero, 2);
    EXPECT_EQ((**db.first(t("SELECT totrig FROM bolmo WHERE bns = 2"))).real(t("totrig")), 0.125);
    EXPECT_EQ(contatori(t("A1")), (ContatoriArticolo{.qven = 3, .qgia = 97, .valgia = 194, .cosmp = 2}));

    // Removing everything leaves every counter and the journal as before.
    ASSERT_TRUE(eliminaRigaBolla(db, {1, 2026, 42}, 1).ok());
    auto vuota = eliminaRigaBolla(db, {1, 2026, 42}, 2);
    ASSERT_TRUE(vuota.ok()) << vuota.error().toStdString();
    EXPECT_EQ(vuota->righe, 0);
    EXPECT_EQ(fotografia(), prima);
}

// A removal undoes exactly what the posting moved: 2.5 stays 2.5, the
// secondary item's primary by its factor.
TEST_F(EditorBolle, RemovingALineUndoesItsPostingExactly)
{
    const Fotografia prima = fotografia();
    TestataBolla h = testata(0);
    salvaRiga(h, rigaArticolo("E1B", "2.5"));
    salvaRiga(testata(42, false), rigaArticolo("E2", "2"));
    EXPECT_EQ(contatori(t("A1")).qven, 2.5);
    EXPECT_EQ(contatori(t("A3")).qven, 6);
    EXPECT_EQ(contatoriEan(t("E3")).even, 6);
    for (int n : {1, 2}) {
        auto r = eliminaRigaBolla(db, {1, 2026, 42}, n);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }
    EXPECT_EQ(fotografia(), prima);
    // A line already gone changes nothing.
    EXPECT_TRUE(eliminaRigaBolla(db, {1, 2026, 42}, 1).ok());
}

// A loaded line another desktop removed is stored as a new line after the
// last one.
TEST_F(EditorBolle, AVanishedLineIsStoredAsANewOne)
{
    salvaRiga(testata(), rigaArticolo("E1B", "1"));
    salvaRiga(testata(42, false), rigaArticolo("E1B", "1"));
    salvaRiga(testata(42, false), rigaArticolo("E1B", "1"));
    ASSERT_TRUE(eliminaRigaBolla(db, {1, 2026, 42}, 2).ok());
    auto s = salvaRiga(testata(42, false), rigaArticolo("E1B", "4", "10", "0", 2));
    EXPECT_EQ(s.numero, 4);
    EXPECT_EQ(contatori(t("A1")).qven, 6);
}

// Line refusals: a barcode not on file, a VAT code not on file, a header
// refused; nothing is stored, and the series keeps its number.
TEST_F(EditorBolle, RefusedLinesStoreNothing)
{
    bollaSalvata(30, "F");
    auto iva = rigaArticolo("E1B", "1");
    iva.campi[3].second = t("99");
    auto senzaBarcode = rigaArticolo("NONCE", "1");
    struct Caso {
        const char *nome;
        TestataBolla testata;
        RigaBolla riga;
        QString messaggio;
    };
    TestataBolla senzaData = testata();
    senzaData.data = t("32/01/2026");
    // Refused by the save itself, after the series gave its number.
    TestataBolla listinoIgnoto = testata();
    listinoIgnoto.codlis = t("999");
    const Caso casi[] = {
        {"barcode", testata(), senzaBarcode, documents::MsgArticoloInesistente},
        {"vat", testata(), iva, documents::MsgIvaInesistente},
        {"invoiced", testata(30, false), rigaArticolo("E1B", "1"), MsgBollaNonModificabile},
        {"year", testata(0, true, 2027), rigaArticolo("E1B", "1"), MsgAnnoNonAbilitato},
        {"number used", testata(30, true), rigaArticolo("E1B", "1"), MsgNumeroBollaCreato},
        {"date", senzaData, rigaArticolo("E1B", "1"), MessaggioDataNonCorretta},
        {"price list", listinoIgnoto, rigaArticolo("E1B", "1"),
         QString::fromUtf8("ATTENZIONE ! ! ! . Il Listino non è in archivio !!!")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        auto r = salvaRigaBolla(db, c.testata, c.riga);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), c.messaggio);
        EXPECT_EQ(*db.count(t("bolmo")), 0);
        EXPECT_EQ(*db.count(t("bolte")), 1);
        EXPECT_EQ(ultnum(), 41);
        EXPECT_EQ(contatori(t("A1")).qven, 0);
    }
}

// A loaded item line keeps its item: another barcode of the same item is
// taken, a barcode of another item is refused and nothing moves.
TEST_F(EditorBolle, ALoadedLineKeepsItsItem)
{
    salvaRiga(testata(), rigaArticolo("E1B", "2"));
    const Fotografia prima = fotografia();
    auto r = salvaRigaBolla(db, testata(42, false), rigaArticolo("E3", "2", "10", "0", 1));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), MsgCodiciDiversi);
    EXPECT_EQ(fotografia(), prima);
    EXPECT_EQ((**db.first(t("SELECT eanrig FROM bolmo WHERE bns = 1"))).text(t("eanrig")), t("E1B"));

    auto stesso = salvaRigaBolla(db, testata(42, false), rigaArticolo("E1", "2", "10", "0", 1));
    ASSERT_TRUE(stesso.ok()) << stesso.error().toStdString();
    EXPECT_EQ(stesso->numero, 1);
    EXPECT_EQ(contatoriEan(t("E1")).even, 2);
    EXPECT_EQ(contatoriEan(t("E1B")).even, 0);
    EXPECT_EQ(contatori(t("A1")).qven, 2);
}

TEST_F(EditorBolle, LineTotalsRoundItemLinesOnly)
{
    struct Caso {
        bool articolo;
        const char *quantita, *prezzo, *sconto, *totale;
    };
    const Caso casi[] = {
        {true, "3", "1.99", "10", "5.37"},  // 5,97 less 0,597 -> 0,60
        {true, "1", "0.125", "0", "0.12"},
        {true, "1", "0.375", "0", "0.38"},
        {false, "1", "0.125", "0", "0.125"},
        {false, "3", "1.99", "10", "5.373"},
        // Rounded once, on the exact product 1.08504; then the discount.
        {true, "1.2", "0.9042", "0", "1.09"},
        {true, "1.2", "0.9042", "10", "0.98"},
        // The discount 0.125 rounds to the even cent on its own.
        {true, "1", "1.25", "10", "1.13"},
        // A price's fifth decimal counts.
        {true, "10000", "0.01235", "0", "123.50"},
        // Beyond a full discount, or a surcharge, the rounded product's
        // error grows with the discount: such a line is rounded once on
        // its exact value, within a cent of price x quantity less the
        // discount (-17.931774 and 1.522485; in two steps -17.92, 1.51).
        {true, "12", "0.9929", "250.5", "-17.93"},
        {true, "1", "1.01499", "-50", "1.52"},
        {true, "3", "1.99", "100", "0"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.totale);
        EXPECT_EQ(documents::totaleRiga(tipoRigaBolla(), c.articolo, *Decimal::parse(t(c.quantita)),
                                        *Decimal::parse(t(c.prezzo)), *Decimal::parse(t(c.sconto))),
                  *Decimal::parse(t(c.totale)));
    }
}

// A note line keeps the discount that reduced its total, so that the
// invoice made from it shows price, discount and total that agree.
TEST_F(EditorBolle, ANoteLineKeepsItsDiscountWithItsTotal)
{
    RigaBolla nota = rigaNota("MONTAGGIO", "3", "1.99");
    nota.sconto = Decimal::fromInt(10);
    salvaRiga(testata(), nota);
    const data::Row r = **db.first(t("SELECT * FROM bolmo WHERE bns = 1"));
    EXPECT_EQ(r.text(t("tipmov")), t("NO"));
    EXPECT_EQ(r.real(t("sconto")), 10);
    EXPECT_EQ(r.real(t("totrig")), 5.373);
}

// Deleting a note takes its stock back, deletes lines and header and
// releases the series when the note held its last number.
TEST_F(EditorBolle, DeletingANoteTakesItsStockBackAndReleasesItsNumber)
{
    const Fotografia prima = fotografia();
    salvaRiga(testata(), rigaArticolo("E1B", "2.5"));
    salvaRiga(testata(42, false), rigaNota("NOTA"));
    salvaRiga(testata(42, false), rigaArticolo("E2", "2"));
    salvaRiga(testata(), rigaArticolo("E1", "1"));
    ASSERT_EQ(ultnum(), 43);

    // Not the last number: the series stays.
    ASSERT_TRUE(eliminaBolla(db, {1, 2026, 42}).ok());
    EXPECT_EQ(ultnum(), 43);
    EXPECT_EQ(*db.count(t("bolmo"), {{t("bnumer"), 42}}), 0);
    EXPECT_EQ(*db.count(t("bolte")), 1);
    // The last number: released, and offered again.
    ASSERT_TRUE(eliminaBolla(db, {1, 2026, 43}).ok());
    EXPECT_EQ(ultnum(), 42);
    EXPECT_EQ(*db.count(t("bolte")), 0);
    EXPECT_EQ(*db.count(t("bolmo")), 0);
    EXPECT_EQ(fotografia(), prima);
    // The freed number comes back, and its first line posts afresh.
    auto s = salvaRiga(testata(), rigaArticolo("E1B", "4"));
    EXPECT_EQ(s.chiave.numero, 43);
    EXPECT_EQ(contatori(t("A1")), (ContatoriArticolo{.qven = 4, .qgia = 96, .valgia = 192, .cosmp = 2}));
    EXPECT_EQ(registrazioniAperte(), 1);
}

TEST_F(EditorBolle, AnInvoicedOrBlockedNoteIsNotDeleted)
{
    salvaRiga(testata(), rigaArticolo("E1B", "2"));
    const Fotografia dopo = fotografia();
    for (const char *s : {"F", "C", "X"}) {
        SCOPED_TRACE(s);
        ASSERT_TRUE(db.exec(t("UPDATE bolte SET flagfa = ?"), {t(s)}).ok());
        auto r = eliminaBolla(db, {1, 2026, 42});
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), MsgBollaNonModificabile);
        EXPECT_EQ(*db.count(t("bolmo")), 1);
        EXPECT_EQ(ultnum(), 42);
        EXPECT_EQ(fotografia(), dopo);
    }
    auto via = eliminaBolla(db, {1, 2026, 50});
    ASSERT_FALSE(via.ok());
    EXPECT_EQ(via.error(), MsgBollaNonPresente);
}

// A note made from an order posted its lines by the conversion's rule;
// deleting it in the editor takes back exactly those postings.
TEST_F(EditorBolle, DeletingANoteMadeFromAnOrderTakesBackTheConversionsPostings)
{
    listino(t("001"), t("A1"), 12);
    ASSERT_TRUE(db.insert(t("testa"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 5},
                                       {t("dataor"), t("2026-03-01")}, {t("cliente"), 7},
                                       {t("dsccliente"), t("L'ALBERO SRL")}, {t("codlis"), t("001")},
                                       {t("flagfa"), t("L")}})
                    .ok());
    const std::tuple<int, const char *, const char *, double> righe[] = {
        {1, "A1", "E1", 2.5}, {2, "A2", "E2", 2}, {3, "A1", "E1B", 3}};
    for (const auto &[bns, articolo, ean, quantita] : righe)
        ASSERT_TRUE(db.insert(t("movimenti"), {{t("codute"), 1}, {t("bannoc"), 2026}, {t("bnumer"), 5},
                                               {t("bns"), bns}, {t("tipmov"), t("AR")}, {t("articoli"), t(articolo)},
                                               {t("eanrig"), t(ean)}, {t("quantita"), quantita},
                                               {t("prezzo"), 10}, {t("bflag1"), t("V")}})
                        .ok());
    const Fotografia prima = fotografia();
    CreazioneBolla c;
    c.ordine = {1, 2026, 5};
    c.anno = 2026;
    c.serie = t("BO");
    c.trasporto.data = QDate(2026, 3, 10);
    c.trasporto.gestione = t("B");
    c.oggi = QDate(2026, 3, 10);
    auto creata = creaBollaDaOrdine(db, c);
    ASSERT_TRUE(creata.ok()) << creata.error().toStdString();
    ASSERT_NE(fotografia(), prima);
    ASSERT_EQ(creata->chiave.numero, 42);

    auto r = eliminaBolla(db, creata->chiave);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(fotografia(), prima);
    EXPECT_EQ(*db.count(t("conversioni")), 0);
    EXPECT_EQ(*db.count(t("bolte")), 0);
    EXPECT_EQ(ultnum(), 41);
}

} // namespace
