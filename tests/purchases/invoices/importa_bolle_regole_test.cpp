// The import of a supplier's delivery notes into one of its invoices,
// without its window: the marks toggled and refused on a note no longer
// waiting, the notes taken in date and number order after the invoice's
// last line with their reference lines, the lines copied as stored, the
// goods loaded once (the postings move to the invoice, the counters stay)
// and the last costs copied, the notes invoiced, stale marks cleared, the
// refusals writing nothing, and the invoice deleted giving the notes back.

#include "fotografia.h"
#include "purchases/invoices/importa_bolle.h"

#include "purchases/delivery/ricevimento.h"
#include "purchases/invoices/conferma_fattura.h"
#include "purchases/invoices/fattura_fornitore.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/invoices/fatture_fornitori_prova.h"

using namespace vesk;
using namespace vesk::purchases::invoices;
using documents::ChiaveDocumento;

namespace prova_importa_bolle {

QString ib(const char *t) { return QString::fromUtf8(t); }

const ChiaveDocumento Fattura{1, 2026, 5};

class ImportaBolle : public test::FattureFornitoriProva {
protected:
    void SetUp() override
    {
        FattureFornitoriProva::SetUp();
        articolo(ib("A1"), {{ib("qgia"), 10.0}, {ib("valgia"), 100.0}, {ib("cosmp"), 10.0}, {ib("cofart"), 10.0}});
        articolo(ib("B2"));
        barcode(ib("8000000000011"), ib("A1"));
        barcode(ib("8000000000028"), ib("B2"));
        // Orders 7 and 8 of supplier 5, order 9 of supplier 6.
        ordine(7, 5, {{1, "A1", "8000000000011", 4, 3, 12.5}, {2, "B2", "8000000000028", 2, 2, 3}});
        ordine(8, 5, {{1, "A1", "8000000000011", 1, 1, 11}});
        ordine(9, 6, {{1, "B2", "8000000000028", 5, 5, 2}});
        ricevi(7, "B10", QDate(2026, 3, 5));
        ricevi(8, "B9", QDate(2026, 3, 4));
        ricevi(9, "C1", QDate(2026, 3, 1));
        // Invoice 5 of supplier 5 with a line of its own.
        TestataFatturaFornitore t;
        t.chiave = Fattura;
        t.nuova = true;
        t.tipo = ib("FATTACQIMM");
        t.data = ib("20/03/2026");
        t.fornitore = 5;
        t.nome = ib("ROSSI SPA");
        auto e = salvaTestataFattura(db, t);
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
        auto r = db.insert(ib("ordinif"), {{ib("codutente"), 1}, {ib("bannoc"), 2026}, {ib("bnumer"), 5}, {ib("bns"), 1},
                                           {ib("tipmov"), ib("NO")}, {ib("articoli"), ib(" ")},
                                           {ib("descrizione"), ib("SPESE VARIE")}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    struct Riga {
        int bns;
        const char *codart;
        const char *ean;
        double quantita;        // ordered
        double quanci;          // delivered
        double costof;
    };

    void ordine(qint64 numero, qint64 fornitore, const QList<Riga> &righe)
    {
        auto r = db.insert(ib("testao"), {{ib("codutente"), 1}, {ib("anno"), 2026}, {ib("numero"), numero},
                                          {ib("dataor"), ib("2026-03-01")}, {ib("codfor"), fornitore},
                                          {ib("dscfornitore"), fornitore == 5 ? ib("ROSSI SPA") : ib("VERDI SRL")},
                                          {ib("tipodoc"), ib("ORDFOR")}, {ib("fl1ts"), ib(" ")}, {ib("fl2ts"), ib("O")}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        for (const Riga &x : righe) {
            auto l = db.insert(ib("ordini"), {{ib("codutente"), 1}, {ib("bannoc"), 2026}, {ib("bnumer"), numero},
                                              {ib("bns"), x.bns}, {ib("tipmov"), ib("AR")}, {ib("articoli"), ib(x.codart)},
                                              {ib("eanrig"), ib(x.ean)}, {ib("quantita"), x.quantita},
                                              {ib("quanci"), x.quanci}, {ib("colli"), 2.0}, {ib("collic"), 1.0},
                                              {ib("costob"), x.costof + 1}, {ib("costof"), x.costof},
                                              {ib("sc1ord"), 5.0}, {ib("totrig"), x.quantita * x.costof},
                                              {ib("iva"), ib("22")}, {ib("descrizione"), ib("RIGA %1").arg(x.bns)},
                                              {ib("unitam"), ib("PZ")}, {ib("codafo"), ib("F-%1").arg(x.bns)}});
            ASSERT_TRUE(l.ok()) << l.error().toStdString();
        }
    }

    void ricevi(qint64 numero, const char *bolla, const QDate &data)
    {
        purchases::delivery::DatiBolla b;
        b.numero = ib(bolla);
        b.data = data;
        auto r = purchases::delivery::riceviOrdine(db, {1, 2026, numero}, b, {});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void segna(qint64 numero, bool atteso = true)
    {
        auto s = segnaBolla(db, {1, 2026, numero}, 5);
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
        EXPECT_EQ(*s, atteso);
    }

    data::Row prima(const QString &sql, const QVariantList &valori = {})
    {
        auto r = db.first(sql, valori);
        EXPECT_TRUE(r.ok() && r->has_value()) << sql.toStdString();
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    data::Row nota(qint64 numero) { return prima(ib("SELECT * FROM testao WHERE numero = ?"), {numero}); }

    // The invoice's lines: number, kind, item, delivered quantity and text.
    QStringList righeFattura()
    {
        auto r = db.query(ib("SELECT * FROM ordinif WHERE bnumer = 5 ORDER BY bns"));
        EXPECT_TRUE(r.ok());
        QStringList out;
        for (const data::Row &x : r.valueOr({}))
            out << ib("%1 %2 %3 %4 %5")
                       .arg(x.integer(ib("bns")))
                       .arg(x.text(ib("tipmov")).trimmed(), x.text(ib("articoli")).trimmed())
                       .arg(x.isNull(ib("quanci")) ? 0 : x.real(ib("quanci")))
                       .arg(x.text(ib("descrizione")).trimmed());
        return out;
    }

    // Everything the import may write.
    QString fotografia()
    {
        return test::fotografia(db, {"SELECT * FROM testao ORDER BY numero", "SELECT * FROM ordini ORDER BY bnumer, bns",
                                "SELECT * FROM testaof", "SELECT * FROM ordinif ORDER BY bns",
                                "SELECT * FROM articoli ORDER BY codart", "SELECT * FROM codean ORDER BY eanare",
                                "SELECT * FROM movimag ORDER BY rowid", "SELECT * FROM conversioni ORDER BY rowid"});
    }
};

// A click marks a note, a second takes the mark away; a note of another
// supplier, an open order and a note gone are refused, their marks as
// they were.
TEST_F(ImportaBolle, AClickTogglesTheStoredMarkOfANoteStillWaiting)
{
    segna(7, true);
    EXPECT_EQ(nota(7).text(ib("selezione")), ib("X"));
    segna(7, false);
    EXPECT_EQ(nota(7).text(ib("selezione")).trimmed(), QString());

    ordine(11, 5, {{1, "A1", "8000000000011", 1, 0, 1}});
    for (qint64 numero : {9, 11, 99}) {
        SCOPED_TRACE(numero);
        auto s = segnaBolla(db, {1, 2026, numero}, 5);
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error(), MsgBollaNonInAttesa);
    }
    EXPECT_EQ(nota(9).text(ib("selezione")).trimmed(), QString());
    EXPECT_EQ(nota(11).text(ib("selezione")).trimmed(), QString());
}

// The list's condition: the company's received notes of the supplier.
TEST_F(ImportaBolle, TheListOffersOnlyTheSuppliersNotesWaiting)
{
    ordine(11, 5, {{1, "A1", "8000000000011", 1, 0, 1}});
    const FiltroBolle f = bolleInAttesa(1, 5);
    auto r = db.query(ib("SELECT numero FROM testao") + f.condizione + ib(" ORDER BY datbol, numbol"), f.valori);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    QList<qint64> numeri;
    for (const data::Row &x : *r)
        numeri << x.integer(ib("numero"));
    EXPECT_EQ(numeri, (QList<qint64>{8, 7}));
}

// Two notes imported: by note date, each after its reference line, all
// after the invoice's own line; every line as the note holds it; the
// goods stay loaded once, their postings now the invoice's; the last
// costs copied; the notes invoiced with the invoice's year, number and
// date, marks cleared.
TEST_F(ImportaBolle, TheMarkedNotesFollowTheInvoicesLinesInDateOrder)
{
    const test::ContatoriArticolo caricoA1 = contatori(ib("A1"));
    const test::ContatoriArticolo caricoB2 = contatori(ib("B2"));
    ASSERT_EQ(caricoA1.qgia, 14);
    const QString righeNote = test::fotografia(db, {"SELECT * FROM ordini ORDER BY bnumer, bns"});
    segna(7);
    segna(8);
    auto e = importaBolle(db, Fattura);
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->bolle, 2);
    EXPECT_EQ(e->righe, 3);
    EXPECT_EQ(e->messaggio, bolleImportate(2, 3));
    EXPECT_EQ(righeFattura(), (QStringList{ib("1 NO  0 SPESE VARIE"), ib("2 NO  0 Rif.Bolla nr. B9 Del 04/03/2026"),
                                           ib("3 AR A1 1 RIGA 1"), ib("4 NO  0 Rif.Bolla nr. B10 Del 05/03/2026"),
                                           ib("5 AR A1 3 RIGA 1"), ib("6 AR B2 2 RIGA 2")}));
    // The reference lines name their notes by key.
    const data::Row rif = prima(ib("SELECT * FROM ordinif WHERE bnumer = 5 AND bns = 4"));
    EXPECT_EQ(rif.integer(ib("numbol")), 7);
    EXPECT_EQ(rif.integer(ib("annobo")), 2026);
    // A copied line field by field.
    const data::Row l = prima(ib("SELECT * FROM ordinif WHERE bnumer = 5 AND bns = 5"));
    EXPECT_EQ(l.text(ib("eanrig")).trimmed(), ib("8000000000011"));
    EXPECT_DOUBLE_EQ(l.real(ib("quantita")), 4);
    EXPECT_DOUBLE_EQ(l.real(ib("collic")), 1);
    EXPECT_DOUBLE_EQ(l.real(ib("costof")), 12.5);
    EXPECT_DOUBLE_EQ(l.real(ib("costob")), 13.5);
    EXPECT_DOUBLE_EQ(l.real(ib("sc1ord")), 5);
    EXPECT_DOUBLE_EQ(l.real(ib("totrig")), 37.5);
    EXPECT_EQ(l.text(ib("iva")).trimmed(), ib("22"));
    EXPECT_EQ(l.text(ib("codafo")).trimmed(), ib("F-1"));
    EXPECT_EQ(l.text(ib("unitam")).trimmed(), ib("PZ"));

    // The notes' lines are not rewritten.
    EXPECT_EQ(test::fotografia(db, {"SELECT * FROM ordini ORDER BY bnumer, bns"}), righeNote);

    // Stock: quantities and value as the receipt loaded them; the last
    // cost is the note's (the later note's line comes last).
    EXPECT_EQ(contatori(ib("A1")), caricoA1);
    EXPECT_EQ(contatori(ib("B2")), caricoB2);
    EXPECT_DOUBLE_EQ(riga(ib("articoli"), ib("codart"), ib("A1")).real(ib("cofart")), 12.5);
    EXPECT_EQ(prima(ib("SELECT COUNT(*) AS n FROM conversioni WHERE tabdst = 'ordinif' AND spostata = 'S'")).integer(ib("n")),
              3);

    for (qint64 numero : {7, 8}) {
        SCOPED_TRACE(numero);
        const data::Row n = nota(numero);
        EXPECT_EQ(n.text(ib("fl2ts")), ib("F"));
        EXPECT_EQ(n.text(ib("fl3ts")), ib("F"));
        EXPECT_EQ(n.text(ib("selezione")).trimmed(), QString());
        EXPECT_EQ(n.integer(ib("annofa")), 2026);
        EXPECT_EQ(n.integer(ib("numfa")), 5);
        EXPECT_EQ(n.text(ib("datafa")).left(10), ib("2026-03-20"));
    }
    EXPECT_EQ(nota(9).text(ib("fl2ts")), ib("B"));

    // Nothing marked any more: a second import writes nothing.
    const QString importata = fotografia();
    auto ancora = importaBolle(db, Fattura);
    ASSERT_TRUE(ancora.ok()) << ancora.error().toStdString();
    EXPECT_EQ(ancora->messaggio, MsgNessunaBollaSelezionata);
    EXPECT_EQ(fotografia(), importata);
}

// A note line keeps the amount of its ordered quantity; the invoice bills
// what was delivered, nothing for a line delivered 0, and its totals are
// those of the delivered goods.
TEST_F(ImportaBolle, TheInvoiceBillsWhatWasDelivered)
{
    ordine(12, 5, {{1, "A1", "8000000000011", 5, 4, 12.5}, {2, "B2", "8000000000028", 3, 0, 2}});
    ricevi(12, "B12", QDate(2026, 3, 6));
    segna(12);
    auto e = importaBolle(db, Fattura);
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    const struct {
        int bns;
        double quantita, quanci, totrig;
    } attese[] = {{3, 5, 4, 50}, {4, 3, 0, 0}};
    for (const auto &a : attese) {
        SCOPED_TRACE(a.bns);
        const data::Row l = prima(ib("SELECT * FROM ordinif WHERE bnumer = 5 AND bns = ?"), {a.bns});
        EXPECT_DOUBLE_EQ(l.real(ib("quantita")), a.quantita);
        EXPECT_DOUBLE_EQ(l.real(ib("quanci")), a.quanci);
        EXPECT_DOUBLE_EQ(l.real(ib("totrig")), a.totrig);
    }
    auto t = totaliConferma(db, Fattura, Decimal(), Decimal(), Decimal(), Decimal());
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    EXPECT_EQ(t->totimp, Decimal::fromInt(50));
    EXPECT_EQ(t->totiva, Decimal::fromInt(11));
    // The note keeps its lines as they were.
    EXPECT_DOUBLE_EQ(prima(ib("SELECT totrig FROM ordini WHERE bnumer = 12 AND bns = 1")).real(ib("totrig")), 62.5);
}

// A mark left on a row that is no longer waiting (invoiced meanwhile, or
// another desktop cancelled the note back into its order) is never acted
// on: the mark is cleared and nothing else moves.
TEST_F(ImportaBolle, StaleMarksAreClearedAndNeverImported)
{
    segna(7);
    segna(8);
    ASSERT_TRUE(db.exec(ib("UPDATE testao SET fl2ts = 'F' WHERE numero = 7")).ok());
    ASSERT_TRUE(db.exec(ib("UPDATE testao SET fl2ts = 'O', fl1ts = ' ' WHERE numero = 8")).ok());
    auto e = importaBolle(db, Fattura);
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->bolle, 0);
    EXPECT_EQ(e->messaggio, MsgNessunaBollaSelezionata);
    EXPECT_EQ(righeFattura(), QStringList{ib("1 NO  0 SPESE VARIE")});
    for (qint64 numero : {7, 8})
        EXPECT_EQ(nota(numero).text(ib("selezione")).trimmed(), QString());
    EXPECT_EQ(nota(8).text(ib("fl2ts")), ib("O"));
}

// Refusals write nothing: the invoice gone or blocked, a marked note
// without lines, a note changed by another desktop while the import
// writes, a failure half-way through the lines.
TEST_F(ImportaBolle, ARefusalOrAFailureLeavesEverythingAsItWas)
{
    segna(7);
    segna(8);
    struct Caso {
        const char *nome;
        const char *prepara;
        const char *ripristina;
        QString errore;
    } casi[] = {
        {"blocked", "UPDATE testaof SET fl1ts = 'T'", "UPDATE testaof SET fl1ts = ' '", MsgFatturaBloccata},
        {"gone", "UPDATE testaof SET numero = 6", "UPDATE testaof SET numero = 5", fatturaScomparsa(Fattura)},
        {"note without lines", "UPDATE ordini SET bnumer = 70 WHERE bnumer = 7",
         "UPDATE ordini SET bnumer = 7 WHERE bnumer = 70", bollaSenzaRighe(ib("B10"), 2026, 7)},
        // Another desktop changes a note's line, or takes a mark away,
        // while the import writes: the import notices and writes nothing.
        {"line changed meanwhile",
         "CREATE TRIGGER altra AFTER INSERT ON ordinif WHEN NEW.bns = 3 BEGIN UPDATE ordini SET quanci = 9 "
         "WHERE bnumer = 7 AND bns = 1; END",
         "DROP TRIGGER altra", MsgBolleCambiate},
        {"mark taken away meanwhile",
         "CREATE TRIGGER altra AFTER INSERT ON ordinif WHEN NEW.bns = 3 BEGIN UPDATE testao SET selezione = ' ' "
         "WHERE numero = 7; END",
         "DROP TRIGGER altra", MsgBolleCambiate},
        {"failure mid-lines",
         "CREATE TRIGGER guasto BEFORE INSERT ON ordinif WHEN NEW.bns = 5 BEGIN SELECT RAISE(ABORT, 'disco pieno'); END",
         "DROP TRIGGER guasto", QString()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(ib(c.prepara)).ok());
        const QString prima = fotografia();
        auto e = importaBolle(db, Fattura);
        ASSERT_FALSE(e.ok());
        if (!c.errore.isEmpty()) {
            EXPECT_EQ(e.error(), c.errore);
        }
        EXPECT_EQ(fotografia(), prima);
        ASSERT_TRUE(db.exec(ib(c.ripristina)).ok());
    }
    auto e = importaBolle(db, Fattura);
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->bolle, 2);
}

// Deleting an invoice made by the import gives the notes back: waiting
// again, their lines holding their postings, the goods still loaded once;
// they can then be imported anew.
TEST_F(ImportaBolle, DeletingTheInvoiceGivesTheNotesBack)
{
    const test::ContatoriArticolo caricoA1 = contatori(ib("A1"));
    segna(7);
    segna(8);
    ASSERT_TRUE(importaBolle(db, Fattura).ok());
    ASSERT_TRUE(eliminaFattura(db, Fattura).ok());
    EXPECT_EQ(contatori(ib("A1")).qgia, caricoA1.qgia);
    EXPECT_EQ(contatori(ib("A1")).qacq, caricoA1.qacq);
    EXPECT_EQ(contatori(ib("A1")).valgia, caricoA1.valgia);
    for (qint64 numero : {7, 8}) {
        SCOPED_TRACE(numero);
        EXPECT_EQ(nota(numero).text(ib("fl2ts")), ib("B"));
        EXPECT_EQ(nota(numero).text(ib("fl3ts")).trimmed(), QString());
    }
    EXPECT_EQ(prima(ib("SELECT COUNT(*) AS n FROM conversioni WHERE tabdst = 'ordinif'")).integer(ib("n")), 0);

    TestataFatturaFornitore t;
    t.chiave = {1, 2026, 6};
    t.nuova = true;
    t.tipo = ib("FATTACQIMM");
    t.data = ib("21/03/2026");
    t.fornitore = 5;
    t.nome = ib("ROSSI SPA");
    ASSERT_TRUE(salvaTestataFattura(db, t).ok());
    segna(7);
    auto e = importaBolle(db, {1, 2026, 6});
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->bolle, 1);
    EXPECT_EQ(contatori(ib("A1")).qgia, caricoA1.qgia);
}

// The reference lines name their notes from the links of the lines after
// them; blanked or altered, they are still not what gives the notes back.
TEST_F(ImportaBolle, DeletingFollowsTheLinkWhateverTheReferenceLinesSay)
{
    for (const char *sql : {"UPDATE ordinif SET numbol = NULL, annobo = NULL WHERE tipmov = 'NO'",
                            "UPDATE ordinif SET numbol = 8, annobo = 2026 WHERE tipmov = 'NO'"}) {
        SCOPED_TRACE(sql);
        segna(7);
        ASSERT_TRUE(importaBolle(db, Fattura).ok());
        const data::Row rif = prima(ib("SELECT * FROM ordinif WHERE descrizione LIKE 'Rif.Bolla%'"));
        EXPECT_EQ(rif.integer(ib("numbol")), 7);
        EXPECT_EQ(rif.integer(ib("annobo")), 2026);
        ASSERT_TRUE(db.exec(ib(sql)).ok());
        ASSERT_TRUE(eliminaFattura(db, Fattura).ok());
        EXPECT_EQ(nota(7).text(ib("fl2ts")), ib("B"));
        EXPECT_EQ(nota(7).text(ib("fl3ts")).trimmed(), QString());
        // Note 8 was never in the invoice and stays as it was.
        EXPECT_EQ(nota(8).text(ib("fl2ts")), ib("B"));
        // The invoice again, for the next case.
        TestataFatturaFornitore t;
        t.chiave = Fattura;
        t.nuova = true;
        t.tipo = ib("FATTACQIMM");
        t.data = ib("21/03/2026");
        t.fornitore = 5;
        t.nome = ib("ROSSI SPA");
        ASSERT_TRUE(salvaTestataFattura(db, t).ok());
    }
}

} // namespace prova_importa_bolle
