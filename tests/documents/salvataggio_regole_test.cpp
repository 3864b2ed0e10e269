// The one save of a document: numbering, header, lines, states, stock by
// document and its journal, conversions from one document into the next,
// deletion, and the refusals that leave nothing written.

#include "documenti_prova.h"

using namespace vesk;
using namespace vesk::documents;
using test::ContatoriArticolo;
using test::ContatoriBarcode;

namespace {

class Salvataggio : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        // A: 10 on hand worth 80; B: 20 worth 100.
        articolo(t("A"), {{t("qgia"), 10}, {t("valgia"), 80}, {t("cosmp"), 8}});
        barcode(t("E1"), t("A"), {{t("egia"), 10}});
        articolo(t("B"), {{t("qgia"), 20}, {t("valgia"), 100}, {t("cosmp"), 5}});
        barcode(t("E2"), t("B"), {{t("egia"), 20}});
    }

    double giacenza(const char *codart) { return contatori(t(codart)).qgia; }

    QList<data::Row> giornale(const char *tabdoc)
    {
        auto r = db.query(t("SELECT * FROM movimag WHERE tabdoc = ? AND COALESCE(stornata, '') <> 'S' ORDER BY riga"),
                          {t(tabdoc)});
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : QList<data::Row>();
    }
};

// A new delivery note takes the next number of its series, writes header
// and lines, unloads the stock and keeps in the journal the document's
// date, kind and customer.
TEST_F(Salvataggio, ANewDocument)
{
    const auto e = salvaBene(nuovaBolla({rigaArticolo("A", "E1", 3), rigaArticolo("B", "E2", 2)}));
    EXPECT_EQ(e.chiave, (ChiaveDocumento{1, 2026, 5}));
    EXPECT_EQ(e.righe, (QList<int>{1, 2}));
    EXPECT_TRUE(e.avvisi.isEmpty());
    EXPECT_EQ(ultimoNumero(), 5);
    EXPECT_EQ(conta("bolte"), 1);
    EXPECT_EQ(conta("bolmo"), 2);
    EXPECT_EQ(contatori(t("A")), (ContatoriArticolo{0, 0, 3, 0, 7, 56, 8}));
    EXPECT_EQ(contatoriEan(t("E2")), (ContatoriBarcode{0, 0, 0, 2, 18, ""}));
    const auto righe = giornale("bolmo");
    ASSERT_EQ(righe.size(), 2);
    for (const data::Row &r : righe) {
        EXPECT_EQ(r.text(t("datadoc")), t("2026-03-10"));
        EXPECT_EQ(r.text(t("tipodoc")), t("EditorBolle"));
        EXPECT_EQ(r.integer(t("parte")), 7);
        EXPECT_EQ(r.integer(t("numero")), 5);
    }
    EXPECT_EQ(items::documentoDaNome(righe[0].text(t("tipodoc"))), items::Documento::EditorBolle);
}

// Changing one line moves its difference only; lines not given stay as
// they were and move nothing.
TEST_F(Salvataggio, ALineChangedMovesTheDifference)
{
    salvaBene(nuovaBolla({rigaArticolo("A", "E1", 3), rigaArticolo("B", "E2", 2)}));
    documents::RigaDocumento cambiata;
    cambiata.numero = 1;
    cambiata.campi = {{t("quantita"), 5}};
    salvaBene(bolla(5, {cambiata}));
    EXPECT_EQ(giacenza("A"), 5);
    EXPECT_EQ(giacenza("B"), 18);
    // The same values again: nothing moves.
    salvaBene(bolla(5, {cambiata}));
    EXPECT_EQ(giacenza("A"), 5);
    // The item changed on a line: the old item back, the new one out.
    cambiata.campi = {{t("articoli"), t("B")}, {t("eanrig"), t("E2")}, {t("quantita"), 1}};
    salvaBene(bolla(5, {cambiata}));
    EXPECT_EQ(giacenza("A"), 10);
    EXPECT_EQ(giacenza("B"), 17);
    EXPECT_EQ(contatoriEan(t("E1")).egia, 10);
}

// A line removed in the middle is taken back; the next new line is
// numbered after the highest, leaving the gap.
TEST_F(Salvataggio, ALineRemovedInTheMiddle)
{
    salvaBene(nuovaBolla({rigaArticolo("A", "E1", 1), rigaArticolo("A", "E1", 2), rigaArticolo("B", "E2", 3)}));
    EXPECT_EQ(giacenza("A"), 7);
    SalvataggioDocumento s = bolla(5, {rigaArticolo("B", "E2", 4)});
    s.rimosse = {2};
    const auto e = salvaBene(s);
    EXPECT_EQ(e.righe, QList<int>{4});
    EXPECT_EQ(giacenza("A"), 9);
    EXPECT_EQ(giacenza("B"), 13);
    auto numeri = db.query(t("SELECT bns FROM bolmo ORDER BY bns"));
    ASSERT_TRUE(numeri.ok());
    QList<qint64> bns;
    for (const auto &r : *numeri)
        bns << r.integer(t("bns"));
    EXPECT_EQ(bns, (QList<qint64>{1, 3, 4}));
    // A line that is no longer there refuses the save, nothing written.
    s = bolla(5, {rigaArticolo("A", "E1", 1)});
    s.rimosse = {2};
    EXPECT_EQ(documents::salva(db, s).causa(), Causa::Scomparsa);
    EXPECT_EQ(giacenza("A"), 9);
    EXPECT_EQ(conta("bolmo"), 3);
}

// The lines given whole, renumbered: line 3 becomes line 2.  The goods of
// the old line 2 come back, those of line 3 are not unloaded twice.
TEST_F(Salvataggio, ARenumberedLineIsNotPostedTwice)
{
    salvaBene(nuovaBolla({rigaArticolo("A", "E1", 1), rigaArticolo("A", "E1", 2), rigaArticolo("B", "E2", 3)}));
    SalvataggioDocumento s = bolla(5, {rigaArticolo("A", "E1", 1, 10, 1), rigaArticolo("B", "E2", 3, 10, 2)});
    s.righeComplete = true;
    salvaBene(s);
    EXPECT_EQ(giacenza("A"), 9);
    EXPECT_EQ(giacenza("B"), 17);
    EXPECT_EQ(conta("bolmo"), 2);
    EXPECT_EQ(giornale("bolmo").size(), 2);
}

// Deleting a document takes back every line, deletes lines and header and
// gives its number back to the series when it was the last.
TEST_F(Salvataggio, AWholeDocumentTakenBack)
{
    salvaBene(nuovaBolla({rigaArticolo("A", "E1", 3), rigaArticolo("B", "E2", 2)}));
    EliminazioneDocumento e;
    e.disposizione = bolle();
    e.chiave = {1, 2026, 5};
    e.serie = t("BV");
    e.magazzino = items::Documento::EditorBolle;
    ASSERT_TRUE(documents::elimina(db, e).ok());
    EXPECT_EQ(contatori(t("A")), (ContatoriArticolo{0, 0, 0, 0, 10, 80, 8}));
    EXPECT_EQ(contatoriEan(t("E2")).egia, 20);
    EXPECT_EQ(conta("bolte"), 0);
    EXPECT_EQ(conta("bolmo"), 0);
    EXPECT_EQ(ultimoNumero(), 4);
    EXPECT_TRUE(giornale("bolmo").isEmpty());
    // A second delete finds nothing and moves nothing.
    EXPECT_EQ(documents::elimina(db, e).causa(), Causa::Scomparsa);
    EXPECT_EQ(giacenza("A"), 10);
}

// Order -> delivery note -> invoice: the goods leave once, with the
// delivery note; the invoice takes over its postings, and deleting the
// invoice gives them back to the delivery note.  A line converted once is
// not converted again.
TEST_F(Salvataggio, AnOrderLineConvertedTwiceMovesTheGoodsOnce)
{
    // The order: no stock.
    SalvataggioDocumento ordine;
    ordine.disposizione = ordini();
    ordine.chiave = {1, 2026, 0};
    ordine.nuovo = true;
    ordine.fonte = FonteNumero::Massimo;
    ordine.testata = data::Values{{t("dataor"), t("2026-03-01")}, {t("cliente"), 7}, {t("flagfa"), t("L")}};
    ordine.righe = {rigaArticolo("A", "E1", 4)};
    const auto o = salvaBene(ordine);
    EXPECT_EQ(o.chiave.numero, 1);
    EXPECT_EQ(giacenza("A"), 10);

    // The delivery note from it, which marks the order delivered.
    SalvataggioDocumento b = nuovaBolla();
    b.magazzino = items::Documento::BollaDaOrdine;
    auto riga = rigaArticolo("A", "E1", 4);
    riga.origine = RigaOrigine{t("movimenti"), 2026, 1, 1};
    b.righe = {riga};
    b.dopo = [&](const data::Database &d, const ChiaveDocumento &) {
        return cambiaStato(d, ordini(), o.chiave, t("flagfa"), t("B"), Azione::Converti);
    };
    salvaBene(b);
    EXPECT_EQ(giacenza("A"), 6);
    EXPECT_EQ((*leggiTestata(db, ordini(), o.chiave))->text(t("flagfa")), t("B"));

    // The same order line again: refused, nothing written.
    SalvataggioDocumento ancora = nuovaBolla();
    ancora.magazzino = items::Documento::BollaDaOrdine;
    ancora.righe = {riga};
    auto rifiutata = documents::salva(db, ancora);
    ASSERT_FALSE(rifiutata.ok());
    EXPECT_TRUE(rifiutata.error().contains(t("già stata convertita"))) << rifiutata.error().toStdString();
    EXPECT_EQ(giacenza("A"), 6);
    EXPECT_EQ(conta("bolte"), 1);
    EXPECT_EQ(ultimoNumero(), 5);

    // The invoice from the delivery note: nothing moves again.
    SalvataggioDocumento f;
    f.disposizione = fatture();
    f.chiave = {1, 2026, 1};
    f.nuovo = true;
    f.testata = data::Values{{t("dataor"), t("2026-03-31")}, {t("cliente"), 7}, {t("fl1ts"), t("F")}};
    auto rigaFattura = rigaArticolo("A", "E1", 4);
    rigaFattura.origine = RigaOrigine{t("bolmo"), 2026, 5, 1};
    f.righe = {rigaFattura};
    f.magazzino = items::Documento::EditorFatture;
    f.dopo = [](const data::Database &d, const ChiaveDocumento &) {
        return cambiaStato(d, bolle(), {1, 2026, 5}, t("flagfa"), t("F"), Azione::Converti);
    };
    salvaBene(f);
    EXPECT_EQ(contatori(t("A")), (ContatoriArticolo{0, 0, 4, 0, 6, 48, 8}));
    EXPECT_TRUE(giornale("bolmo").isEmpty());
    ASSERT_EQ(giornale("fatmo").size(), 1);
    // The posting keeps the date and kind of the delivery note that moved it.
    EXPECT_EQ(giornale("fatmo")[0].text(t("tipodoc")), t("BollaDaOrdine"));

    // Deleting the invoice: the delivery note's line holds its posting again.
    ASSERT_TRUE(cambiaStato(db, bolle(), {1, 2026, 5}, t("flagfa"), t("B"), Azione::Modifica).ok() == false);
    EliminazioneDocumento via;
    via.disposizione = fatture();
    via.chiave = {1, 2026, 1};
    via.magazzino = items::Documento::EditorFatture;
    via.dopo = [](const data::Database &d, const ChiaveDocumento &) {
        return d.exec(t("UPDATE bolte SET flagfa = 'B' WHERE numero = 5")).ok() ? Status{} : Status{fail(t("x"))};
    };
    ASSERT_TRUE(documents::elimina(db, via).ok());
    EXPECT_EQ(giacenza("A"), 6);
    EXPECT_EQ(giornale("bolmo").size(), 1);
    EXPECT_TRUE(giornale("fatmo").isEmpty());
    // Then deleting the delivery note brings the goods back, and the order
    // line may be converted again.
    EliminazioneDocumento viaBolla;
    viaBolla.disposizione = bolle();
    viaBolla.chiave = {1, 2026, 5};
    viaBolla.magazzino = items::Documento::BollaDaOrdine;
    ASSERT_TRUE(documents::elimina(db, viaBolla).ok());
    EXPECT_EQ(contatori(t("A")), (ContatoriArticolo{0, 0, 0, 0, 10, 80, 8}));
    auto libera = convertitaIn(db, 1, RigaOrigine{t("movimenti"), 2026, 1, 1});
    ASSERT_TRUE(libera.ok());
    EXPECT_FALSE(libera->has_value());
}

// An invoice line that took over its delivery note's posting, changed
// afterwards: the note's posting stays as the goods' one movement, and
// the line posts by the invoice's rule only its change since (nothing,
// for an invoice type that moves no stock).  Removing the line, or the
// invoice, takes that change back and gives the note its posting again,
// so deleting the note then brings back exactly what it had moved.
TEST_F(Salvataggio, AConvertedLineChangedKeepsTheGoodsMovedOnce)
{
    struct Caso {
        const char *articolo, *ean;
        bool movimenta;             // the invoice type moves stock
        bool eliminaFattura;        // the invoice deleted, else its line removed
        double dopoSei, dopoTre;    // on hand with the line at 6, then at 3
    };
    // A: 10 on hand, B: 20; each note moves 4 out.
    const Caso casi[] = {
        {"A", "E1", false, false, 6, 6},
        {"B", "E2", true, true, 14, 17},
    };
    qint64 fattura = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.articolo);
        const double iniziale = giacenza(c.articolo);
        const auto b = salvaBene(nuovaBolla({rigaArticolo(c.articolo, c.ean, 4)}));
        EXPECT_EQ(giacenza(c.articolo), iniziale - 4);
        SalvataggioDocumento f;
        f.disposizione = fatture();
        f.chiave = {1, 2026, ++fattura};
        f.nuovo = true;
        f.testata = data::Values{{t("dataor"), t("2026-03-31")}, {t("cliente"), 7}, {t("fl1ts"), t("F")}};
        auto presa = rigaArticolo(c.articolo, c.ean, 4);
        presa.origine = RigaOrigine{t("bolmo"), 2026, b.chiave.numero, 1};
        f.righe = {presa};
        f.magazzino = items::Documento::EditorFatture;
        f.movimentaMagazzino = c.movimenta;
        salvaBene(f);
        EXPECT_EQ(giacenza(c.articolo), iniziale - 4);

        // The line changed in the invoice, as its editor saves it.
        SalvataggioDocumento cambia = f;
        cambia.nuovo = false;
        cambia.testata.reset();
        for (const auto &[quantita, attesa] : {std::pair{6.0, c.dopoSei}, std::pair{3.0, c.dopoTre}}) {
            cambia.righe = {rigaArticolo(c.articolo, c.ean, quantita, 10, 1)};
            salvaBene(cambia);
            EXPECT_EQ(giacenza(c.articolo), attesa) << quantita;
            EXPECT_EQ(contatoriEan(t(c.ean)).egia, attesa) << quantita;
        }
        // The counters still agree with the journal.
        auto somma = db.first(t("SELECT COALESCE(SUM(qgia), 0) AS q FROM movimag WHERE codart = ? "
                                "AND COALESCE(stornata, '') <> 'S'"),
                              {t(c.articolo)});
        ASSERT_TRUE(somma.ok());
        EXPECT_EQ(iniziale + (**somma).real(t("q")), c.dopoTre);

        if (c.eliminaFattura) {
            EliminazioneDocumento via;
            via.disposizione = fatture();
            via.chiave = f.chiave;
            via.magazzino = items::Documento::EditorFatture;
            via.movimentaMagazzino = c.movimenta;
            ASSERT_TRUE(documents::elimina(db, via).ok());
        } else {
            SalvataggioDocumento togli = cambia;
            togli.righe.clear();
            togli.rimosse = {1};
            salvaBene(togli);
        }
        EXPECT_EQ(giacenza(c.articolo), iniziale - 4);
        EXPECT_EQ(contatoriEan(t(c.ean)).egia, iniziale - 4);
        EliminazioneDocumento viaBolla;
        viaBolla.disposizione = bolle();
        viaBolla.chiave = b.chiave;
        viaBolla.magazzino = items::Documento::EditorBolle;
        ASSERT_TRUE(documents::elimina(db, viaBolla).ok());
        EXPECT_EQ(giacenza(c.articolo), iniziale);
        EXPECT_EQ(contatoriEan(t(c.ean)).egia, iniziale);
    }
}

// Deleting a document forgets the conversions its lines take part in, as
// source or as destination, also where it moves no stock: a later
// document given its number is not taken for converted.
TEST_F(Salvataggio, ADeletedDocumentForgetsItsConversions)
{
    const auto b = salvaBene(nuovaBolla({rigaArticolo("A", "E1", 1), rigaArticolo("B", "E2", 1)}));
    const auto conversione = [this](const char *tabori, qint64 numori, const char *tabdst, qint64 numdst) {
        ASSERT_TRUE(db.insert(t("conversioni"), {{t("tabori"), t(tabori)}, {t("codute"), 1}, {t("annori"), 2026},
                                                 {t("numori"), numori}, {t("rigaori"), 1}, {t("tabdst"), t(tabdst)},
                                                 {t("annodst"), 2026}, {t("numdst"), numdst}, {t("rigadst"), 1},
                                                 {t("spostata"), t("N")}})
                        .ok());
    };
    // Made from an order line, and made into a line of another note.
    conversione("movimenti", 3, "bolmo", b.chiave.numero);
    conversione("bolmo", b.chiave.numero, "bolmo", 99);
    conversione("movimenti", 4, "bolmo", 98);
    EliminazioneDocumento e;
    e.disposizione = bolle();
    e.chiave = b.chiave;
    ASSERT_TRUE(documents::elimina(db, e).ok());
    auto rimaste = db.query(t("SELECT numori FROM conversioni ORDER BY numori"));
    ASSERT_TRUE(rimaste.ok());
    ASSERT_EQ(rimaste->size(), 1);
    EXPECT_EQ(rimaste->at(0).integer(t("numori")), 4);
}

// Deleting many documents at once: a document some of whose lines became
// a document still on file refuses the whole set, naming it, with nothing
// written; deleted together with it, or once its later document is gone
// (a link left by older data), the set goes and every conversion it took
// part in, as source or as destination, is forgotten.
TEST_F(Salvataggio, ABulkDeleteForgetsConversionsAndRefusesWhatLivesOn)
{
    SalvataggioDocumento ordine;
    ordine.disposizione = ordini();
    ordine.chiave = {1, 2026, 0};
    ordine.nuovo = true;
    ordine.fonte = FonteNumero::Massimo;
    ordine.testata = data::Values{{t("dataor"), t("2026-03-01")}, {t("cliente"), 7}, {t("flagfa"), t("L")}};
    ordine.righe = {rigaArticolo("A", "E1", 4)};
    const auto o = salvaBene(ordine);
    SalvataggioDocumento b = nuovaBolla();
    b.magazzino = items::Documento::BollaDaOrdine;
    auto riga = rigaArticolo("A", "E1", 4);
    riga.origine = RigaOrigine{t("movimenti"), 2026, 1, 1};
    b.righe = {riga};
    b.dopo = [&](const data::Database &d, const ChiaveDocumento &) {
        return cambiaStato(d, ordini(), o.chiave, t("flagfa"), t("B"), Azione::Converti);
    };
    const auto nota = salvaBene(b);
    ASSERT_EQ(nota.chiave.numero, 5);
    // A second note whose line was made from the first's.
    const auto altra = salvaBene(nuovaBolla({rigaArticolo("B", "E2", 1)}));
    ASSERT_TRUE(db.insert(t("conversioni"), {{t("tabori"), t("bolmo")}, {t("codute"), 1}, {t("annori"), 2026},
                                             {t("numori"), 5}, {t("rigaori"), 1}, {t("tabdst"), t("bolmo")},
                                             {t("annodst"), 2026}, {t("numdst"), altra.chiave.numero},
                                             {t("rigadst"), 1}, {t("spostata"), t("N")}})
                    .ok());
    const auto stato = [this] {
        return QStringList{QString::number(conta("testa")), QString::number(conta("movimenti")),
                           QString::number(conta("bolte")), QString::number(conta("bolmo")),
                           QString::number(conta("conversioni")), QString::number(giacenza("A")),
                           QString::number(giacenza("B")), QString::number(ultimoNumero())};
    };
    const QStringList prima = stato();

    struct Rifiuto {
        const char *caso;
        Disposizione disposizione;
        QList<ChiaveDocumento> chiavi;
        bool chiusi;
        QString errore;
    };
    const Rifiuto rifiuti[] = {
        {"the order, its note on file", ordini(), {o.chiave}, true,
         t("ATTENZIONE !!! Il documento 1/2026 è stato convertito: il documento N° 5 del 2026 è ancora in archivio. "
           "Non è stato cancellato nulla")},
        {"the first note without the second", bolle(), {nota.chiave}, false,
         t("ATTENZIONE !!! Il documento 5/2026 è stato convertito: il documento N° 6 del 2026 è ancora in archivio. "
           "Non è stato cancellato nulla")},
        {"a closed order without the clearing", ordini(), {o.chiave}, false, {}},
        {"a document not on file", bolle(), {nota.chiave, altra.chiave, {1, 2026, 77}}, false,
         t("ATTENZIONE !!! Il documento 77/2026 non è più in archivio")},
    };
    for (const Rifiuto &r : rifiuti) {
        SCOPED_TRACE(r.caso);
        EliminazioneDocumenti e;
        e.disposizione = r.disposizione;
        e.chiavi = r.chiavi;
        e.chiusi = r.chiusi;
        e.magazzino = items::Documento::EditorBolle;
        auto n = documents::elimina(db, e);
        ASSERT_FALSE(n.ok());
        if (!r.errore.isEmpty()) {
            EXPECT_EQ(n.error(), r.errore);
        }
        EXPECT_EQ(stato(), prima);
    }

    // Both notes together: the goods of each come back, every link goes.
    EliminazioneDocumenti note;
    note.disposizione = bolle();
    note.chiavi = {nota.chiave, altra.chiave};
    note.serie = t("BV");
    note.magazzino = items::Documento::EditorBolle;
    auto n = documents::elimina(db, note);
    ASSERT_TRUE(n.ok()) << n.error().toStdString();
    EXPECT_EQ(*n, 2);
    EXPECT_EQ(conta("bolte"), 0);
    EXPECT_EQ(conta("bolmo"), 0);
    EXPECT_EQ(conta("conversioni"), 0);
    EXPECT_EQ(giacenza("A"), 10);
    EXPECT_EQ(giacenza("B"), 20);
    EXPECT_EQ(ultimoNumero(), 4);

    // The closed order, with a link left by older data to a note no longer
    // on file: cleared, and the link with it.
    ASSERT_TRUE(db.insert(t("conversioni"), {{t("tabori"), t("movimenti")}, {t("codute"), 1}, {t("annori"), 2026},
                                             {t("numori"), 1}, {t("rigaori"), 1}, {t("tabdst"), t("bolmo")},
                                             {t("annodst"), 2026}, {t("numdst"), 5}, {t("rigadst"), 1},
                                             {t("spostata"), t("S")}})
                    .ok());
    EliminazioneDocumenti chiusi;
    chiusi.disposizione = ordini();
    chiusi.chiavi = {o.chiave};
    chiusi.chiusi = true;
    auto via = documents::elimina(db, chiusi);
    ASSERT_TRUE(via.ok()) << via.error().toStdString();
    EXPECT_EQ(conta("testa"), 0);
    EXPECT_EQ(conta("movimenti"), 0);
    EXPECT_EQ(conta("conversioni"), 0);
}

// A step failing at any point leaves nothing: no header, no line, no
// stock, no journal, the numerator as it was.
TEST_F(Salvataggio, AFailingStepLeavesNothing)
{
    struct Caso {
        const char *nome;
        std::function<void(SalvataggioDocumento &)> guasta;
    };
    const Caso casi[] = {
        {"totali", [](SalvataggioDocumento &s) { s.totali = [](auto &, auto &) { return Status{fail(t("guasto"))}; }; }},
        {"dopo", [](SalvataggioDocumento &s) { s.dopo = [](auto &, auto &) { return Status{fail(t("guasto"))}; }; }},
        {"giornale", [this](SalvataggioDocumento &) {
             ASSERT_TRUE(db.script(t("CREATE TRIGGER guasto BEFORE INSERT ON movimag WHEN NEW.riga = 2 "
                                     "BEGIN SELECT RAISE(ABORT, 'guasto'); END"))
                             .ok());
         }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        SalvataggioDocumento s = nuovaBolla({rigaArticolo("A", "E1", 3), rigaArticolo("B", "E2", 2)});
        c.guasta(s);
        EXPECT_FALSE(documents::salva(db, s).ok());
        EXPECT_EQ(ultimoNumero(), 4);
        EXPECT_EQ(conta("bolte"), 0);
        EXPECT_EQ(conta("bolmo"), 0);
        EXPECT_EQ(conta("movimag"), 0);
        EXPECT_EQ(contatori(t("A")), (ContatoriArticolo{0, 0, 0, 0, 10, 80, 8}));
        EXPECT_EQ(contatoriEan(t("E2")).egia, 20);
    }
}

// A number in use is refused with the document's own words, or the
// common ones; nothing is written and the other document is untouched.
TEST_F(Salvataggio, ANumberInUse)
{
    salvaBene(nuovaBolla({rigaArticolo("A", "E1", 1)}));
    SalvataggioDocumento s = nuovaBolla({rigaArticolo("A", "E1", 5)});
    s.fonte = FonteNumero::Dato;
    s.chiave.numero = 5;
    auto r = documents::salva(db, s);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().contains(t("già in uso"))) << r.error().toStdString();
    s.numeroInUso = t("ATTENZIONE !!!! Il numero bolla inserito è già stato creato. Riprovare ...");
    EXPECT_EQ(documents::salva(db, s).error(), s.numeroInUso);
    EXPECT_EQ(giacenza("A"), 9);
    EXPECT_EQ(conta("bolmo"), 1);
    // A higher number given by hand raises the series.
    s.chiave.numero = 9;
    salvaBene(s);
    EXPECT_EQ(ultimoNumero(), 9);
    // Orders: the highest of the company and year plus one, each year apart.
    for (int anno : {2026, 2026, 2027}) {
        SalvataggioDocumento o;
        o.disposizione = ordini();
        o.chiave = {1, anno, 0};
        o.nuovo = true;
        o.fonte = FonteNumero::Massimo;
        o.testata = data::Values{{t("cliente"), 7}};
        salvaBene(o);
    }
    auto numeri = db.query(t("SELECT anno, numero FROM testa ORDER BY anno, numero"));
    ASSERT_TRUE(numeri.ok());
    ASSERT_EQ(numeri->size(), 3);
    EXPECT_EQ((*numeri)[1].integer(t("numero")), 2);
    EXPECT_EQ((*numeri)[2].integer(t("numero")), 1);
}

// What each state refuses, through the save, the delete and a status move;
// a header save never resets the status a later step set.
TEST_F(Salvataggio, EachStateRefusesWhatItForbids)
{
    struct Caso {
        const char *tabella;
        const char *campo;
        const char *valore;
        bool modifica, elimina, converti, storna;
    };
    const Caso casi[] = {
        {"testa", "flagfa", "L", true, true, true, true},
        {"testa", "flagfa", "", true, true, true, true},
        {"testa", "flagfa", "B", false, false, false, false},
        {"testa", "flagfa", "F", false, false, false, false},
        {"testa", "flagfa", "A", false, false, false, false},
        {"bolte", "flagfa", "B", true, true, true, true},
        {"bolte", "flagfa", "F", false, false, false, false},
        {"bolte", "flagfa", "C", false, false, false, true},
        {"fatte", "fl1ts", "F", true, true, true, true},
        {"fatte", "fl1ts", "T", false, false, false, true},
        {"fatte", "trx", "S", false, false, false, true},
        // The sending marks what it sent "T", by whichever channel.
        {"fatte", "trx", "T", false, false, false, true},
        {"fatte", "trxae", "T", false, false, false, true},
        {"fatte", "gxml", "T", false, false, false, true},
        {"fatte", "trxae", "S", false, false, false, true},
        {"fatte", "gxml", "", true, true, true, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.tabella) + " " + c.valore);
        EXPECT_EQ(consentita(statoDiValore(t(c.tabella), t(c.campo), t(c.valore)), Azione::Modifica), c.modifica);
        EXPECT_EQ(consentita(statoDiValore(t(c.tabella), t(c.campo), t(c.valore)), Azione::Elimina), c.elimina);
        EXPECT_EQ(consentita(statoDiValore(t(c.tabella), t(c.campo), t(c.valore)), Azione::Converti), c.converti);
        EXPECT_EQ(consentita(statoDiValore(t(c.tabella), t(c.campo), t(c.valore)), Azione::Storna), c.storna);
    }
    EXPECT_TRUE(consentita(Stato::Bloccato, Azione::Sblocca));
    // Releasing a block leaves a sent invoice sent: it stays unchangeable.
    EXPECT_TRUE(consentita(Stato::Trasmesso, Azione::Sblocca));
    EXPECT_FALSE(consentita(statoDiValore(t("fatte"), t("trx"), t("T")), Azione::Modifica));

    // Through the save: a blocked delivery note refuses a line, a delete
    // and a conversion, and no header save makes it open again.
    salvaBene(nuovaBolla({rigaArticolo("A", "E1", 1)}));
    ASSERT_TRUE(cambiaStato(db, bolle(), {1, 2026, 5}, t("flagfa"), t("C"), Azione::Modifica).ok());
    auto riga = documents::salva(db, bolla(5, {rigaArticolo("A", "E1", 5)}));
    ASSERT_FALSE(riga.ok());
    EXPECT_EQ(riga.error(), t("ATTENZIONE !!! Il documento è bloccato e non può essere modificato."));
    SalvataggioDocumento testata = bolla(5);
    testata.testata = data::Values{{t("flagfa"), t("B")}, {t("dsccliente"), t("ALTRO")}};
    EXPECT_FALSE(documents::salva(db, testata).ok());
    EliminazioneDocumento e;
    e.disposizione = bolle();
    e.chiave = {1, 2026, 5};
    e.magazzino = items::Documento::EditorBolle;
    EXPECT_FALSE(documents::elimina(db, e).ok());
    EXPECT_FALSE(cambiaStato(db, bolle(), {1, 2026, 5}, t("flagfa"), t("F"), Azione::Converti).ok());
    EXPECT_EQ(giacenza("A"), 9);
    EXPECT_EQ(conta("bolmo"), 1);
    // Unblocked, the same header save changes the name but not the status.
    ASSERT_TRUE(cambiaStato(db, bolle(), {1, 2026, 5}, t("flagfa"), t("B"), Azione::Sblocca).ok());
    testata.testata = data::Values{{t("flagfa"), t("F")}, {t("dsccliente"), t("ALTRO")}};
    salvaBene(testata);
    const auto letta = *leggiTestata(db, bolle(), {1, 2026, 5});
    EXPECT_EQ(letta->text(t("flagfa")), t("B"));
    EXPECT_EQ(letta->text(t("dsccliente")), t("ALTRO"));
}

// Bad input: each refusal names its cause and writes nothing.
TEST_F(Salvataggio, BadInputIsRefusedWithNothingWritten)
{
    ASSERT_TRUE(db.insert(t("listini"), {{t("codlis"), t("001")}, {t("dsclistino"), t("BASE")}}).ok());
    struct Caso {
        const char *nome;
        std::function<void(SalvataggioDocumento &)> cambia;
        const char *messaggio;
    };
    const Caso casi[] = {
        {"data", [](SalvataggioDocumento &s) { (*s.testata)[0].second = t("31/02/2026"); },
         "La data inserita non è corretta !!!"},
        {"listino", [](SalvataggioDocumento &s) { s.testata->append({t("codlis"), t("XYZ")}); },
         "ATTENZIONE ! ! ! . Il Listino non è in archivio !!!"},
        {"testo", [](SalvataggioDocumento &s) { (*s.testata)[2].second = QString(46, QLatin1Char('X')); },
         "ATTENZIONE !!! Il campo Ragione sociale accetta al massimo 45 caratteri"},
        {"cliente", [](SalvataggioDocumento &s) { (*s.testata)[1].second = 3e10; },
         "ATTENZIONE !!! Il campo Cliente deve essere compreso fra 0 e 2147483647"},
        {"quantità", [](SalvataggioDocumento &s) { s.righe[0].campi[3].second = 1e16; },
         "Riga 0: ATTENZIONE !!! Il valore del campo Quantità è fuori dai limiti"},
        {"prezzo", [](SalvataggioDocumento &s) { s.righe[0].campi[4].second = t("dieci"); },
         "Riga 0: ATTENZIONE !!! Il campo Prezzo deve contenere un numero"},
        {"numeratore", [](SalvataggioDocumento &s) { s.serie = t("ZZ"); },
         "ATTENZIONE !!! Manca il numeratore ZZ dell'anno 2026: il documento non è stato salvato"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        SalvataggioDocumento s = nuovaBolla({rigaArticolo("A", "E1", 3)});
        c.cambia(s);
        auto r = documents::salva(db, s);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().toStdString(), c.messaggio);
        EXPECT_EQ(conta("bolte"), 0);
        EXPECT_EQ(giacenza("A"), 10);
        EXPECT_EQ(ultimoNumero(), 4);
    }
    // A list on file passes.
    SalvataggioDocumento s = nuovaBolla({rigaArticolo("A", "E1", 3)});
    s.testata->append({t("codlis"), t("001")});
    salvaBene(s);
}

// A batch's price lists: a list missing is looked for again, so one added
// meanwhile is found; a list found is taken as found for the rest of the
// batch, without reading it again.
TEST_F(Salvataggio, ABatchLooksForEachListItFindsOnce)
{
    documents::ListiniTrovati listini;
    const auto conListino = [this, &listini] {
        SalvataggioDocumento s = nuovaBolla({rigaArticolo("A", "E1", 1)});
        s.testata->append({t("codlis"), t("XYZ")});
        s.listini = &listini;
        return s;
    };
    auto rifiutata = documents::salva(db, conListino());
    ASSERT_FALSE(rifiutata.ok());
    EXPECT_EQ(rifiutata.error(), t("ATTENZIONE ! ! ! . Il Listino non è in archivio !!!"));
    ASSERT_TRUE(db.insert(t("listini"), {{t("codlis"), t("XYZ")}, {t("dsclistino"), t("NUOVO")}}).ok());
    salvaBene(conListino());
    ASSERT_TRUE(db.exec(t("DELETE FROM listini")).ok());
    salvaBene(conListino());
    EXPECT_EQ(conta("bolte"), 2);
    // Outside the batch the list is looked for as always.
    SalvataggioDocumento s = conListino();
    s.listini = nullptr;
    EXPECT_FALSE(documents::salva(db, s).ok());
}

// Lines naming an item or barcode that is not on file are saved and
// posted by the skip rules (nothing, or the item without its barcode),
// and named to the caller.
TEST_F(Salvataggio, UnknownItemsAndBarcodesAreReported)
{
    const auto e = salvaBene(nuovaBolla({rigaArticolo("ZZ", "", 1), rigaArticolo("A", "E9", 2),
                                         rigaArticolo("A", "E1", 1)}));
    ASSERT_EQ(e.avvisi.size(), 2);
    EXPECT_EQ(e.avvisi[0], t("Riga 1: l'articolo ZZ non esiste, il magazzino non è stato movimentato"));
    EXPECT_EQ(e.avvisi[1], t("Riga 2: il codice Ean E9 non esiste, il suo magazzino non è stato movimentato"));
    EXPECT_EQ(conta("bolmo"), 3);
    // The delivery-note editor posts only lines whose barcode exists.
    EXPECT_EQ(giacenza("A"), 9);
}

// The list factor of a sale is looked up by the document at its date and
// handed to the stock service.
TEST_F(Salvataggio, TheListFactorAtTheDocumentDate)
{
    ASSERT_TRUE(db.insert(t("listini"), {{t("codlis"), t("001")}, {t("dsclistino"), t("BASE")}}).ok());
    ASSERT_TRUE(db.insert(t("listi01"), {{t("codlis"), t("001")}, {t("codart"), t("A")}, {t("FConv"), 2}}).ok());
    ASSERT_TRUE(db.insert(t("listi01"), {{t("codlis"), t("001")},
                                         {t("codart"), t("A")},
                                         {t("datval"), t("2026-06-01")},
                                         {t("FConv"), 3}})
                    .ok());
    for (const auto &[data, mosse] : {std::pair{"2026-03-10", 2.0}, std::pair{"2026-07-01", 3.0}}) {
        SCOPED_TRACE(data);
        SalvataggioDocumento s = nuovaBolla({rigaArticolo("A", "E1", 1)});
        s.magazzino = items::Documento::BollaDaOrdine;
        (*s.testata)[0].second = t(data);
        s.testata->append({t("codlis"), t("001")});
        const double prima = giacenza("A");
        salvaBene(s);
        EXPECT_EQ(prima - giacenza("A"), mosse);
    }
}

// Rows of one table checked one after the other in shapes that put other
// fields in the same places, and two tables in turn: each value is checked
// against its own column, whatever the row before held there.
TEST(ControlloValori, EachValueMeetsItsOwnColumnWhateverTheShapeBefore)
{
    data::TableDecl t;
    t.name = QStringLiteral("prove");
    t.columns = {data::date(QStringLiteral("data")), data::text(QStringLiteral("sigla"), 2),
                 data::integer(QStringLiteral("pezzi")).corto()};
    data::TableDecl altra = t;
    altra.name = QStringLiteral("altra");
    altra.columns = {data::text(QStringLiteral("sigla"), 10), data::date(QStringLiteral("data"))};
    const QString giorno = QStringLiteral("2026-12-17");
    const struct {
        const data::TableDecl *tabella;
        data::Values valori;
        bool buona;
    } casi[] = {
        {&t, {{QStringLiteral("data"), giorno}, {QStringLiteral("sigla"), QStringLiteral("AB")}}, true},
        {&t, {{QStringLiteral("sigla"), giorno}, {QStringLiteral("data"), QStringLiteral("AB")}}, false},
        {&t, {{QStringLiteral("sigla"), QStringLiteral("AB")}, {QStringLiteral("data"), giorno}}, true},
        {&t, {{QStringLiteral("pezzi"), 40000}, {QStringLiteral("data"), giorno}}, false},
        {&t, {{QStringLiteral("data"), giorno}, {QStringLiteral("pezzi"), 4}}, true},
        {&altra, {{QStringLiteral("sigla"), QStringLiteral("ABCDEFGHIJ")}, {QStringLiteral("data"), giorno}}, true},
        {&t, {{QStringLiteral("sigla"), QStringLiteral("ABCDEFGHIJ")}, {QStringLiteral("data"), giorno}}, false},
        {&t, {{QStringLiteral("SIGLA"), QStringLiteral("AB")}, {QStringLiteral("Data"), QStringLiteral("AB")}}, false},
        {&t, {{QStringLiteral("sigla"), QStringLiteral("AB")}, {QStringLiteral("nessuno"), 1}}, false},
    };
    int i = 0;
    for (const auto &c : casi)
        EXPECT_EQ(documents::controllaValori(*c.tabella, c.valori).ok(), c.buona) << i++;
}

} // namespace
