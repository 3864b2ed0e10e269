// A supplier's documents through the pieces every document window shares:
// an order converted into a delivery note (a reference line first, only
// the chosen lines or those it takes by what they hold, renumbered, both
// status fields of the order moved, a typed number kept when free), selected and summed for a list; its
// received lines imported into an invoice, which copies the last costs
// over the receipt's posting; and what is refused: a customer's document
// where a supplier's is expected and the reverse, a line the order does
// not hold, a type outside a list's set.  Each refusal leaves nothing
// written.

#include "acquisti_prova.h"
#include "documenti_prova.h"
#include "documents/conversione_documento.h"
#include "documents/elenco_documenti.h"
#include "documents/parte.h"
#include "documents/selezione.h"
#include "documents/trasporto.h"
#include "items/giacenze.h"

#include <QDate>
#include <functional>

using namespace vesk;
using namespace vesk::documents;

namespace prova_documenti_fornitore {

using test::ap;

class DocumentiFornitore : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        auto pronto = data::bringUpToDate(db, test::schemaAcquistiProva(), data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
        test::dichiaraStatiAcquistiProva();
        ASSERT_TRUE(db.exec(ap("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'BP', 2026, 10)")).ok());
        ASSERT_TRUE(db.insert(ap("ordprova"), test::ordineProva(2026, 5, "2026-03-10", 44, "FORNITORE SPA", "O")).ok());
        for (int riga : {1, 2, 3})
            ASSERT_TRUE(db.insert(ap("ordprovamo"), {{ap("codutente"), 1},
                                                     {ap("bannoc"), 2026},
                                                     {ap("bnumer"), 5},
                                                     {ap("bns"), riga},
                                                     {ap("tipmov"), ap("AR")},
                                                     {ap("descrizione"), QString(ap("ARTICOLO ") + QString::number(riga))},
                                                     {ap("quantita"), 10.0 * riga},
                                                     {ap("costof"), 2.5},
                                                     {ap("iva"), ap("22")}})
                            .ok());
    }

    // The order 5 into a delivery note of the "BP" series.
    static ConversioneDocumento conversione()
    {
        ConversioneDocumento c;
        c.origine = test::ordiniProva();
        c.chiaveOrigine = {1, 2026, 5};
        c.nonTrovata = ap("Ordine non trovato");
        c.campoStatoOrigine = ap("fl2ts");
        c.statoOrigine = ap("B");
        c.destinazione = test::bolleProva();
        c.anno = 2026;
        c.serie = ap("BP");
        c.numeroInUso = ap("Numero già usato");
        c.testata = [](const data::Row &o) {
            return data::Values{{ap("dataor"), ap("2026-03-12")},
                                {ap("codfor"), o.integer(ap("codfor"))},
                                {ap("dscfornitore"), o.text(ap("dscfornitore"))},
                                {ap("tipodoc"), ap("DDTACQ")}};
        };
        c.riga = [](const data::Row &r) {
            return data::Values{{ap("tipmov"), r.text(ap("tipmov"))},
                                {ap("descrizione"), r.text(ap("descrizione"))},
                                {ap("quantita"), r.value(ap("quantita"))},
                                {ap("costof"), r.value(ap("costof"))},
                                {ap("iva"), r.text(ap("iva"))}};
        };
        // Lines without items: nothing moves in stock.
        c.magazzino = items::Documento::OrdineInBollaFornitore;
        return c;
    }

    QList<QStringList> righeBolla(qint64 numero)
    {
        auto r = db.query(ap("SELECT bns, tipmov, descrizione FROM bolprovamo WHERE bnumer = ? ORDER BY bns"), {numero});
        EXPECT_TRUE(r.ok());
        QList<QStringList> out;
        for (const data::Row &x : r.valueOr({}))
            out << QStringList{QString::number(x.integer(ap("bns"))), x.text(ap("tipmov")), x.text(ap("descrizione"))};
        return out;
    }

    qint64 conta(const char *sql)
    {
        auto r = db.first(ap(sql));
        return r.ok() && r->has_value() ? (**r).value(0).toLongLong() : -1;
    }

    QString statoOrdine(const char *campo)
    {
        auto r = db.first(ap("SELECT ") + ap(campo) + ap(" AS v FROM ordprova WHERE numero = 5"));
        return r.ok() && r->has_value() ? (**r).text(ap("v")) : QString();
    }
};

TEST_F(DocumentiFornitore, AnOrderBecomesADeliveryNoteWithTheChosenLinesAfterAReference)
{
    ConversioneDocumento c = conversione();
    c.righeScelte = {3, 1};
    c.rigaRiferimento = [](const data::Row &o) {
        return data::Values{{ap("tipmov"), ap("NO")},
                            {ap("descrizione"), QString(ap("Rif. Ordine n. ") + QString::number(o.integer(ap("numero"))))}};
    };
    c.altriStatiOrigine = {{ap("flagst"), ap("S")}};
    // A number above the series' last, free: kept, and the series follows it.
    c.numeroDigitato = 20;
    c.soloSottoUltimo = false;
    auto esito = converti(db, c);
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    EXPECT_EQ(esito->chiave.numero, 20);
    EXPECT_EQ(conta("SELECT ultnum FROM numeri WHERE tipo = 'BP'"), 20);
    EXPECT_EQ(righeBolla(20), (QList<QStringList>{{ap("1"), ap("NO"), ap("Rif. Ordine n. 5")},
                                                  {ap("2"), ap("AR"), ap("ARTICOLO 1")},
                                                  {ap("3"), ap("AR"), ap("ARTICOLO 3")}}));
    // Each converted line names the order's line it came from; the
    // reference line names none.
    auto legami = db.query(ap("SELECT rigaori, rigadst FROM conversioni WHERE tabori = 'ordprovamo' ORDER BY rigaori"));
    ASSERT_TRUE(legami.ok());
    QList<std::pair<qint64, qint64>> coppie;
    for (const data::Row &r : *legami)
        coppie.append({r.integer(ap("rigaori")), r.integer(ap("rigadst"))});
    EXPECT_EQ(coppie, (QList<std::pair<qint64, qint64>>{{1, 2}, {3, 3}}));
    auto testata = db.first(ap("SELECT codfor, dscfornitore FROM bolprova WHERE numero = 20"));
    ASSERT_TRUE(testata.ok() && testata->has_value());
    EXPECT_EQ((**testata).integer(ap("codfor")), 44);
    EXPECT_EQ(statoOrdine("fl2ts"), ap("B"));
    EXPECT_EQ(statoOrdine("flagst"), ap("S"));
}

TEST_F(DocumentiFornitore, ByDefaultEveryLineKeepsItsNumberAndATypedNumberAboveTheLastTakesTheNext)
{
    ConversioneDocumento c = conversione();
    c.numeroDigitato = 20;
    auto esito = converti(db, c);
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    EXPECT_EQ(esito->chiave.numero, 11);
    EXPECT_EQ(righeBolla(11).size(), 3);
    EXPECT_EQ(righeBolla(11).at(2).at(0), ap("3"));
}

// Lines passed over by what they hold leave no hole: the others are
// numbered on, each linked to its own source line.
TEST_F(DocumentiFornitore, LinesPassedOverAreNeitherCopiedNorLinked)
{
    ConversioneDocumento c = conversione();
    c.prendiRiga = [](const data::Row &r) { return r.real(ap("quantita")) != 20.0; };
    c.rinumera = true;
    auto esito = converti(db, c);
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    EXPECT_EQ(righeBolla(esito->chiave.numero), (QList<QStringList>{{ap("1"), ap("AR"), ap("ARTICOLO 1")},
                                                                    {ap("2"), ap("AR"), ap("ARTICOLO 3")}}));
    auto legami = db.query(ap("SELECT rigaori, rigadst FROM conversioni WHERE tabori = 'ordprovamo' ORDER BY rigaori"));
    ASSERT_TRUE(legami.ok());
    QList<std::pair<qint64, qint64>> coppie;
    for (const data::Row &r : *legami)
        coppie.append({r.integer(ap("rigaori")), r.integer(ap("rigadst"))});
    EXPECT_EQ(coppie, (QList<std::pair<qint64, qint64>>{{1, 1}, {3, 2}}));
    EXPECT_EQ(statoOrdine("fl2ts"), ap("B"));
}

// A typed number kept: the series moves only up, never down; by default
// a number past the last one gives way to the series' next.
TEST_F(DocumentiFornitore, ATypedNumberIsKeptAndRaisesTheSeriesOnlyWhenHigher)
{
    struct Caso {
        bool soloSottoUltimo;
        qint64 digitato;
        qint64 numero;
        qint64 ultimo;
    };
    const Caso casi[] = {
        {false, 7, 7, 10}, {false, 10, 10, 10}, {false, 25, 25, 25}, {false, 0, 11, 11},
        {true, 7, 7, 10},  {true, 25, 11, 11},  {true, 0, 11, 11},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(testing::Message() << caso.soloSottoUltimo << " " << caso.digitato);
        ASSERT_TRUE(db.exec(ap("DELETE FROM bolprovamo")).ok());
        ASSERT_TRUE(db.exec(ap("DELETE FROM bolprova")).ok());
        ASSERT_TRUE(db.exec(ap("DELETE FROM conversioni")).ok());
        ASSERT_TRUE(db.exec(ap("UPDATE numeri SET ultnum = 10 WHERE tipo = 'BP'")).ok());
        ASSERT_TRUE(db.exec(ap("UPDATE ordprova SET fl2ts = 'O' WHERE numero = 5")).ok());
        ConversioneDocumento c = conversione();
        c.numeroDigitato = caso.digitato;
        c.soloSottoUltimo = caso.soloSottoUltimo;
        auto esito = converti(db, c);
        ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
        EXPECT_EQ(esito->chiave.numero, caso.numero);
        EXPECT_EQ(righeBolla(caso.numero).size(), 3);
        EXPECT_EQ(conta("SELECT ultnum FROM numeri WHERE tipo = 'BP'"), caso.ultimo);
    }
}

TEST_F(DocumentiFornitore, RefusalsLeaveNothingWritten)
{
    struct Caso {
        const char *nome;
        std::function<void(ConversioneDocumento &)> cambia;
        QString messaggio;
    };
    const Caso casi[] = {
        {"un cliente dove è atteso un fornitore",
         [](ConversioneDocumento &c) { c.origine = disposizione(ap("testa"), ap("movimenti")); },
         msgParteAttesa(Lato::Acquisto)},
        {"un fornitore dove è atteso un cliente",
         [](ConversioneDocumento &c) { c.destinazione = disposizione(ap("bolte"), ap("bolmo")); },
         msgParteAttesa(Lato::Vendita)},
        {"una riga che l'ordine non ha", [](ConversioneDocumento &c) { c.righeScelte = {1, 9}; }, MsgRigaNonPresente},
        {"nessuna riga da convertire",
         [](ConversioneDocumento &c) {
             c.prendiRiga = [](const data::Row &) { return false; };
             c.senzaRighe = ap("Nessuna riga da convertire");
         },
         ap("Nessuna riga da convertire")},
    };
    for (const Caso &caso : casi) {
        ConversioneDocumento c = conversione();
        c.altriStatiOrigine = {{ap("flagst"), ap("S")}};
        caso.cambia(c);
        auto esito = converti(db, c);
        ASSERT_FALSE(esito.ok()) << caso.nome;
        EXPECT_EQ(esito.error(), caso.messaggio) << caso.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM bolprova"), 0) << caso.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM bolprovamo"), 0) << caso.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM bolte"), 0) << caso.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM conversioni"), 0) << caso.nome;
        EXPECT_EQ(conta("SELECT ultnum FROM numeri WHERE tipo = 'BP'"), 10) << caso.nome;
        EXPECT_EQ(statoOrdine("fl2ts"), ap("O")) << caso.nome;
        EXPECT_EQ(statoOrdine("flagst"), ap("N")) << caso.nome;
    }
}

// Delivery-note lines imported into an invoice: the invoice's lines take
// over the notes' postings (the goods and their value stay loaded once)
// and copy the last costs, also when saved again; the invoice deleted
// gives the postings back, and taking the note back brings every counter
// to its start.
TEST_F(DocumentiFornitore, ImportedLinesCopyTheLastCostsOverTheReceiptsPosting)
{
    articolo(ap("A"), {{ap("qgia"), 10}, {ap("valgia"), 80}, {ap("cosmp"), 8}, {ap("cofart"), 8}, {ap("cobart"), 9}});
    barcode(ap("E1"), ap("A"), {{ap("egia"), 10}});
    const auto rigaAcquisto = [](int numero, double costof) {
        RigaDocumento r;
        r.numero = numero;
        r.campi = {{ap("tipmov"), ap("AR")}, {ap("articoli"), ap("A")}, {ap("eanrig"), ap("E1")},
                   {ap("quantita"), 9},      {ap("quanci"), 4},         {ap("costof"), costof},
                   {ap("costob"), costof + 1}};
        return r;
    };
    // Line 1 of order 5 received: 4 at 5.
    SalvataggioDocumento ricevimento;
    ricevimento.disposizione = test::ordiniProva();
    ricevimento.chiave = {1, 2026, 5};
    ricevimento.magazzino = items::Documento::OrdineInBollaFornitore;
    ricevimento.righe = {rigaAcquisto(1, 5)};
    auto ricevuto = salva(db, ricevimento);
    ASSERT_TRUE(ricevuto.ok()) << ricevuto.error().toStdString();
    const test::ContatoriArticolo carico{0, 4, 0, 0, 14, 100, arrotonda(100 / 14.0, 4)};
    EXPECT_EQ(contatori(ap("A")), carico);

    const auto fattura = [&](bool nuova, double costof) {
        SalvataggioDocumento s;
        s.disposizione = test::bolleProva();
        s.disposizioneOrigine = test::ordiniProva();
        s.chiave = {1, 2026, 3};
        s.nuovo = nuova;
        if (nuova)
            s.testata = data::Values{{ap("dataor"), ap("2026-03-20")}, {ap("codfor"), 44}};
        s.magazzino = items::Documento::ImportBolleInFattura;
        RigaDocumento r = rigaAcquisto(1, costof);
        r.origine = RigaOrigine{ap("ordprovamo"), 2026, 5, 1};
        s.righe = {r};
        return salva(db, s);
    };
    struct Passo {
        bool nuova;
        double costof;
    };
    for (const Passo &p : {Passo{true, 4.5}, Passo{false, 4.8}}) {
        SCOPED_TRACE(p.costof);
        auto e = fattura(p.nuova, p.costof);
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
        EXPECT_EQ(contatori(ap("A")), carico);
        EXPECT_EQ(contatoriEan(ap("E1")), (test::ContatoriBarcode{0, 4, 0, 0, 14, "S"}));
        const data::Row a = riga(ap("articoli"), ap("codart"), ap("A"));
        EXPECT_EQ(a.real(ap("cofart")), p.costof);
        EXPECT_EQ(a.real(ap("cobart")), p.costof + 1);
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM conversioni WHERE spostata = 'S'"), 1);

    EliminazioneDocumento via;
    via.disposizione = test::bolleProva();
    via.chiave = {1, 2026, 3};
    via.magazzino = items::Documento::ImportBolleInFattura;
    auto tolta = elimina(db, via);
    ASSERT_TRUE(tolta.ok()) << tolta.error().toStdString();
    EXPECT_EQ(contatori(ap("A")), carico);

    DocumentoMagazzino nota;
    nota.regola = items::Documento::CancellaBollaFornitore;
    nota.tabellaRighe = ap("ordprovamo");
    nota.societa = 1;
    nota.anno = 2026;
    nota.numero = 5;
    auto stornata = stornaDocumento(db, nota, {});
    ASSERT_TRUE(stornata.ok()) << stornata.error().toStdString();
    EXPECT_EQ(contatori(ap("A")), (test::ContatoriArticolo{0, 0, 0, 0, 10, 80, 8}));
    EXPECT_EQ(contatoriEan(ap("E1")), (test::ContatoriBarcode{0, 0, 0, 0, 10, "S"}));
}

// A line taken over from a delivery note and saved again later by the
// invoice's own line rule keeps the note's posting: on a type that moves
// stock only the changed received quantity moves, on one that does not
// nothing moves; the costs typed are copied as a line of its own would
// copy them (also with the quantity unchanged, never on a type that moves
// no stock), and removing the
// invoice gives the note its posting back, so the goods count once.
TEST_F(DocumentiFornitore, ATakenOverLineSavedAgainKeepsItsSourcesPosting)
{
    const auto rigaAcquisto = [](double quanci, double costof) {
        RigaDocumento r;
        r.numero = 1;
        r.campi = {{ap("tipmov"), ap("AR")}, {ap("articoli"), ap("A")}, {ap("eanrig"), ap("E1")},
                   {ap("quantita"), 9},      {ap("quanci"), quanci},    {ap("costof"), costof},
                   {ap("costob"), costof + 1}};
        return r;
    };
    struct Caso {
        const char *nome;
        bool magazzino;
        double quanciDopo;
        double qacq, qgia;       // the item's counters after the later save
        double cofart;           // its last cost
    } casi[] = {
        {"unchanged, moving stock", true, 4, 4, 14, 4.8},
        {"two more, moving stock", true, 6, 6, 16, 4.8},
        {"one less, moving stock", true, 3, 3, 13, 4.8},
        {"two more, no stock", false, 6, 4, 14, 4.5},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(ap("DELETE FROM articoli")).ok());
        ASSERT_TRUE(db.exec(ap("DELETE FROM codean")).ok());
        ASSERT_TRUE(db.exec(ap("DELETE FROM bolprova")).ok());
        ASSERT_TRUE(db.exec(ap("DELETE FROM bolprovamo")).ok());
        articolo(ap("A"), {{ap("qgia"), 10}, {ap("valgia"), 80}, {ap("cosmp"), 8}, {ap("cofart"), 8}, {ap("cobart"), 9}});
        barcode(ap("E1"), ap("A"), {{ap("egia"), 10}});
        // Line 1 of order 5 received: 4 at 5.
        SalvataggioDocumento ricevimento;
        ricevimento.disposizione = test::ordiniProva();
        ricevimento.chiave = {1, 2026, 5};
        ricevimento.magazzino = items::Documento::OrdineInBollaFornitore;
        ricevimento.righe = {rigaAcquisto(4, 5)};
        auto ricevuto = salva(db, ricevimento);
        ASSERT_TRUE(ricevuto.ok()) << ricevuto.error().toStdString();
        const test::ContatoriArticolo carico{0, 4, 0, 0, 14, 100, arrotonda(100 / 14.0, 4)};
        ASSERT_EQ(contatori(ap("A")), carico);

        // Imported into invoice 3: the posting moves to its line.
        SalvataggioDocumento import;
        import.disposizione = test::bolleProva();
        import.disposizioneOrigine = test::ordiniProva();
        import.chiave = {1, 2026, 3};
        import.nuovo = true;
        import.testata = data::Values{{ap("dataor"), ap("2026-03-20")}, {ap("codfor"), 44}};
        import.magazzino = items::Documento::ImportBolleInFattura;
        RigaDocumento presa = rigaAcquisto(4, 4.5);
        presa.origine = RigaOrigine{ap("ordprovamo"), 2026, 5, 1};
        import.righe = {presa};
        auto importata = salva(db, import);
        ASSERT_TRUE(importata.ok()) << importata.error().toStdString();
        ASSERT_EQ(contatori(ap("A")), carico);

        // The invoice's line window saves the line again.
        SalvataggioDocumento dallaFinestra;
        dallaFinestra.disposizione = test::bolleProva();
        dallaFinestra.chiave = {1, 2026, 3};
        dallaFinestra.magazzino = items::Documento::RigaFatturaFornitore;
        dallaFinestra.movimentaMagazzino = c.magazzino;
        dallaFinestra.righe = {rigaAcquisto(c.quanciDopo, 4.8)};
        auto salvata = salva(db, dallaFinestra);
        ASSERT_TRUE(salvata.ok()) << salvata.error().toStdString();
        const test::ContatoriArticolo dopo = contatori(ap("A"));
        EXPECT_EQ(dopo.qacq, c.qacq);
        EXPECT_EQ(dopo.qgia, c.qgia);
        EXPECT_EQ(contatoriEan(ap("E1")).egia, c.qgia);
        EXPECT_EQ(riga(ap("articoli"), ap("codart"), ap("A")).real(ap("cofart")), c.cofart);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM conversioni WHERE spostata = 'S'"), 1);

        // Deleting the invoice: what its line moved on top goes, the note
        // gets its posting back; cancelling the note then leaves the item
        // as it was before the receipt.
        EliminazioneDocumento via;
        via.disposizione = test::bolleProva();
        via.chiave = {1, 2026, 3};
        via.magazzino = items::Documento::CancellaFatturaFornitore;
        via.movimentaMagazzino = c.magazzino;
        auto tolta = elimina(db, via);
        ASSERT_TRUE(tolta.ok()) << tolta.error().toStdString();
        EXPECT_EQ(contatori(ap("A")).qgia, 14);
        EXPECT_EQ(contatori(ap("A")).qacq, 4);

        DocumentoMagazzino nota;
        nota.regola = items::Documento::CancellaBollaFornitore;
        nota.tabellaRighe = ap("ordprovamo");
        nota.societa = 1;
        nota.anno = 2026;
        nota.numero = 5;
        auto stornata = stornaDocumento(db, nota, {});
        ASSERT_TRUE(stornata.ok()) << stornata.error().toStdString();
        EXPECT_EQ(contatori(ap("A")).qgia, 10);
        EXPECT_EQ(contatori(ap("A")).qacq, 0);
        EXPECT_EQ(contatoriEan(ap("E1")).egia, 10);
    }
}

// The supplier's orders a selection gives, by the layout's party and
// status fields, and their count and sums.
TEST_F(DocumentiFornitore, ASelectionOfASuppliersOrders)
{
    ASSERT_TRUE(db.insert(ap("ordprova"), test::ordineProva(2026, 6, "2026-04-01", 44, "FORNITORE SPA", "B", "ORDFOR", 12.5)).ok());
    ASSERT_TRUE(db.insert(ap("ordprova"), test::ordineProva(2026, 7, "2026-04-02", 45, "ALTRO SRL", "O", "ORDFOR", 7.25)).ok());
    struct Caso {
        const char *nome;
        std::function<void(SelezioneDocumenti &)> cambia;
        QList<qint64> numeri;
    };
    const Caso casi[] = {
        {"tutti", [](SelezioneDocumenti &) {}, {5, 6, 7}},
        {"fornitore", [](SelezioneDocumenti &s) { s.cliente = 44; }, {5, 6}},
        {"nome", [](SelezioneDocumenti &s) { s.nomeCliente = ap("ALTRO SRL"); }, {7}},
        {"stato", [](SelezioneDocumenti &s) { s.stato = ap("O"); }, {5, 7}},
        // A customer's code on a supplier's list selects nothing.
        {"cliente", [](SelezioneDocumenti &s) { s.lato = Lato::Vendita; s.cliente = 44; }, {}},
    };
    for (const Caso &c : casi) {
        SelezioneDocumenti s;
        s.lato = Lato::Acquisto;
        s.societa = 1;
        s.anno = 2026;
        c.cambia(s);
        const data::CondizioneSql cond = condizioneSelezione(s, test::ordiniProva());
        auto righe = db.query(ap("SELECT numero FROM ordprova WHERE ") + cond.sql + ap(" ORDER BY numero"), cond.valori);
        ASSERT_TRUE(righe.ok()) << c.nome << righe.error().toStdString();
        QList<qint64> numeri;
        for (const data::Row &r : *righe)
            numeri << r.integer(ap("numero"));
        EXPECT_EQ(numeri, c.numeri) << c.nome;
        auto somme = sommeDocumenti(db, ap("ordprova"), cond, {ap("totale")});
        ASSERT_TRUE(somme.ok()) << c.nome;
        EXPECT_EQ(somme->documenti, c.numeri.size()) << c.nome;
    }
    SelezioneDocumenti s;
    s.lato = Lato::Acquisto;
    s.societa = 1;
    s.anno = 2026;
    s.cliente = 44;
    auto somme = sommeDocumenti(db, ap("ordprova"), condizioneSelezione(s, test::ordiniProva()), {ap("totale")});
    ASSERT_TRUE(somme.ok());
    EXPECT_EQ(somme->somme, (QList<Decimal>{Decimal::parse(ap("12.5")).value()}));
}

TEST(SelezioneDiUnaParte, WhatAListRefuses)
{
    struct Caso {
        const char *nome;
        Disposizione disposizione;
        QStringList tipi;
        std::function<void(SelezioneDocumenti &)> cambia;
        QString rifiuto;    // empty: accepted
    };
    const Disposizione ordini = test::ordiniProva();
    const Disposizione bolle = disposizione(ap("bolte"), ap("bolmo"));
    const QStringList soloOrdini = {ap("ORDFOR")};
    const Caso casi[] = {
        {"fornitore su fornitori", ordini, soloOrdini,
         [](SelezioneDocumenti &s) { s.lato = Lato::Acquisto; s.cliente = 4; s.tipo = ap("ORDFOR"); }, {}},
        {"cliente su fornitori", ordini, {}, [](SelezioneDocumenti &s) { s.cliente = 4; }, msgParteAttesa(Lato::Acquisto)},
        {"nome di un cliente su fornitori", ordini, {}, [](SelezioneDocumenti &s) { s.nomeCliente = ap("ROSSI"); },
         msgParteAttesa(Lato::Acquisto)},
        {"fornitore su clienti", bolle, {}, [](SelezioneDocumenti &s) { s.lato = Lato::Acquisto; s.cliente = 4; },
         msgParteAttesa(Lato::Vendita)},
        {"nessuna parte, lato diverso", bolle, {}, [](SelezioneDocumenti &s) { s.lato = Lato::Acquisto; }, {}},
        {"tipo fuori dall'insieme", ordini, soloOrdini,
         [](SelezioneDocumenti &s) { s.lato = Lato::Acquisto; s.tipo = ap("DDTVEN"); },
         ap("ATTENZIONE !!!. Il tipo documento \"DDTVEN\" non è tra quelli ammessi qui (ORDFOR): nulla è stato fatto !!!")},
        {"stato senza campo", disposizione(ap("bolprova"), ap("bolprovamo"), Lato::Acquisto), {},
         [](SelezioneDocumenti &s) { s.lato = Lato::Acquisto; s.stato = ap("O"); },
         ap("ATTENZIONE !!!. Questi documenti non hanno uno stato da selezionare")},
    };
    for (const Caso &c : casi) {
        SelezioneDocumenti s;
        c.cambia(s);
        const Status esito = controllaSelezione(s, c.disposizione, c.tipi);
        EXPECT_EQ(esito.ok(), c.rifiuto.isEmpty()) << c.nome;
        if (!esito.ok()) {
            EXPECT_EQ(esito.error(), c.rifiuto) << c.nome;
        }
    }
}

TEST(SelezioneDiUnaParte, ASuppliersCodeIsReadForTheSupplierSide)
{
    const LetturaSelezione buona = leggiSelezione({{}, {}, {}, {}, ap("44"), {}}, Lato::Acquisto);
    ASSERT_TRUE(buona.ok());
    EXPECT_EQ(buona.selezione.lato, Lato::Acquisto);
    EXPECT_EQ(buona.selezione.cliente, 44);
    const LetturaSelezione cattiva = leggiSelezione({{}, {}, {}, {}, ap("44abc"), {}}, Lato::Acquisto);
    EXPECT_EQ(cattiva.errore, MsgCodiceFornitoreErrato);
    EXPECT_EQ(cattiva.casella, CasellaSelezione::Cliente);
    EXPECT_EQ(leggiSelezione({{}, {}, {}, {}, ap("44abc"), {}}).errore, MsgCodiceClienteErrato);
}

TEST(TrasportoDiUnaParte, TheDocumentDateMayBeLeftOut)
{
    TrasportoDigitato t;
    t.colli = ap("3");
    EXPECT_EQ(leggiTrasporto(t, false).casella, CasellaTrasporto::Data);
    const LetturaTrasporto senzaData = leggiTrasporto(t, false, false);
    ASSERT_TRUE(senzaData.ok()) << senzaData.errore.toStdString();
    EXPECT_FALSE(senzaData.dati.data.isValid());
    EXPECT_EQ(senzaData.dati.colli, 3);
    t.uscita = ap("01/03/2026");
    EXPECT_FALSE(dateNonCongruenti(leggiTrasporto(t, false, false).dati));
    // A date typed is still checked.
    t.data = ap("31/02/2026");
    EXPECT_EQ(leggiTrasporto(t, false, false).casella, CasellaTrasporto::Data);
}

// The transport tables belong to the document core, for either party.
TEST(TrasportoDiUnaParte, TheCoreDeclaresTheTransportTables)
{
    data::Schema s;
    registerTables(s);
    for (const char *nome : {"causave", "porto", "acura", "aspetto"})
        EXPECT_TRUE(s.table(ap(nome))) << nome;
}

} // namespace prova_documenti_fornitore
