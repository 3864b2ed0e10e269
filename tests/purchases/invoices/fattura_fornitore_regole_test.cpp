// The rules of the supplier invoice editor without its window: the header
// of a new invoice created under the opener's number (the series raised,
// never lowered; a number in use refused), the quantity totals of the item
// lines, the block both ways and every change refused while blocked, and
// the deletion: the invoice's own postings taken back, lines taken over
// from a delivery note giving their posting back to the note, the notes
// and the order released, the series given its number back, and nothing
// written when a step fails half-way.

#include "purchases/invoices/fattura_fornitore.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/invoices/fatture_fornitori_prova.h"
#include "purchases/delivery/bolla_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"

#include "core/righe_griglia.h"
#include "documents/dichiarazione.h"

using namespace vesk;
using namespace vesk::purchases::invoices;
using documents::ChiaveDocumento;

namespace {

QString sv(const char *t) { return QString::fromUtf8(t); }

const ChiaveDocumento Fattura{1, 2026, 5};
const ChiaveDocumento Nota{1, 2026, 7};

class FattureFornitori : public test::FattureFornitoriProva {
protected:
    void SetUp() override
    {
        FattureFornitoriProva::SetUp();
        articolo(sv("A1"), {{sv("qacq"), 4}, {sv("qgia"), 5}, {sv("valgia"), 50}, {sv("cosmp"), 10}});
        barcode(sv("8000000000011"), sv("A1"), {{sv("eacq"), 4}, {sv("egia"), 5}});
        articolo(sv("A2"), {{sv("qgia"), 1}, {sv("valgia"), 3}, {sv("cosmp"), 3}});
        barcode(sv("8000000000028"), sv("A2"), {{sv("egia"), 1}});
        serie(4);
    }

    void serie(qint64 ultimo)
    {
        ASSERT_TRUE(db.exec(sv("DELETE FROM numeri WHERE tipo = 'FF'")).ok());
        ASSERT_TRUE(db.insert(sv("numeri"), {{sv("codutente"), 1}, {sv("tipo"), sv("FF")}, {sv("anno"), 2026},
                                             {sv("ultnum"), ultimo}})
                        .ok());
    }

    qint64 ultimoFF() { return (*db.first(sv("SELECT ultnum FROM numeri WHERE tipo = 'FF'")))->integer(sv("ultnum")); }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(sv(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    TestataFatturaFornitore nuova(qint64 numero = 5)
    {
        TestataFatturaFornitore t;
        t.chiave = {1, 2026, numero};
        t.nuova = true;
        t.serie = sv("FF");
        t.tipo = sv("FATTACQIMM");
        t.data = sv("15/03/2026");
        t.fornitore = 5;
        t.nome = sv("ROSSI SPA");
        return t;
    }

    void crea(const char *tipo = "FATTACQIMM")
    {
        TestataFatturaFornitore t = nuova();
        t.tipo = sv(tipo);
        auto e = salvaTestataFattura(db, t);
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
    }

    static documents::RigaDocumento rigaFattura(const char *codart, const char *ean, double quantita, double costo)
    {
        documents::RigaDocumento r;
        r.campi = {{sv("tipmov"), sv("AR")}, {sv("articoli"), sv(codart)}, {sv("eanrig"), sv(ean)},
                   {sv("quantita"), quantita}, {sv("quanci"), quantita}, {sv("costof"), costo}};
        return r;
    }

    // The invoice's own lines, posted by the line window's rule.
    void righeProprie(bool movimenta = true)
    {
        documents::SalvataggioDocumento s;
        documents::applica(regoleFattureFornitori(), s);
        s.chiave = Fattura;
        s.righe = {rigaFattura("A1", "8000000000011", 3, 2.5), rigaFattura("A2", "8000000000028", 1.5, 4)};
        s.magazzino = items::Documento::RigaFatturaFornitore;
        s.movimentaMagazzino = movimenta;
        auto e = documents::salva(db, s);
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
    }

    // The supplier order 7 received into its delivery note.
    void notaRicevuta()
    {
        inserisci("testao", {{sv("codutente"), 1}, {sv("anno"), 2026}, {sv("numero"), 7}, {sv("dataor"), sv("2026-03-10")},
                             {sv("codfor"), 5}, {sv("dscfornitore"), sv("ROSSI SPA")}, {sv("tipodoc"), sv("DDTACQ")},
                             {sv("fl2ts"), sv("O")}, {sv("fl1ts"), sv(" ")}});
        int bns = 0;
        for (const auto &[art, ean, q] : {std::tuple{"A1", "8000000000011", 10.0}, std::tuple{"A2", "8000000000028", 2.0}})
            inserisci("ordini", {{sv("codutente"), 1}, {sv("bannoc"), 2026}, {sv("bnumer"), 7}, {sv("bns"), ++bns},
                                 {sv("tipmov"), sv("AR")}, {sv("articoli"), sv(art)}, {sv("eanrig"), sv(ean)},
                                 {sv("quantita"), q}, {sv("quanci"), 0}, {sv("costof"), 2.0}});
        documents::SalvataggioDocumento s;
        documents::applica(purchases::orders::regoleOrdiniFornitori(), s);
        s.chiave = Nota;
        s.azione = documents::Azione::Ricevi;
        s.testata = data::Values{{sv("numbol"), sv("B-12")}, {sv("datbol"), sv("2026-03-15")}, {sv("fl1ts"), sv("E")}};
        s.stato = {{sv("fl2ts"), sv("B")}};
        s.righe = {{1, {{sv("quanci"), 10}}, std::nullopt}, {2, {{sv("quanci"), 2}}, std::nullopt}};
        s.magazzino = items::Documento::OrdineInBollaFornitore;
        auto e = documents::salva(db, s);
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
    }

    // The note imported into the invoice: a reference line naming it, its
    // lines taken over, the note marked invoiced.
    void notaImportata(bool movimenta = true)
    {
        documents::SalvataggioDocumento s;
        documents::applica(regoleFattureFornitori(), s);
        s.chiave = Fattura;
        documents::RigaDocumento riferimento;
        riferimento.campi = {{sv("tipmov"), sv("NO")}, {sv("descrizione"), sv("Rif. bolla B-12")},
                             {sv("annobo"), 2026}, {sv("numbol"), 7}};
        s.righe = {riferimento};
        for (int bns : {1, 2}) {
            documents::RigaDocumento r = rigaFattura(bns == 1 ? "A1" : "A2", bns == 1 ? "8000000000011" : "8000000000028",
                                                     bns == 1 ? 10 : 2, 2.0);
            r.origine = documents::RigaOrigine{sv("ordini"), 2026, 7, bns};
            s.righe.append(r);
        }
        s.disposizioneOrigine = purchases::orders::disposizioneOrdiniFornitori();
        s.magazzino = items::Documento::ImportBolleInFattura;
        s.movimentaMagazzino = movimenta;
        s.dopo = [](const data::Database &d, const ChiaveDocumento &) -> Status {
            if (auto c = documents::cambiaStato(d, purchases::orders::disposizioneOrdiniFornitori(), Nota, sv("fl2ts"),
                                                sv("F"), documents::Azione::Converti);
                !c)
                return c;
            auto r = d.exec(sv("UPDATE testao SET fl3ts = 'F' WHERE numero = 7"));
            return r ? Status() : Status(r.failure());
        };
        auto e = documents::salva(db, s);
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
    }

    struct Stato {
        test::ContatoriArticolo a1, a2;
        test::ContatoriBarcode e1, e2;
        friend bool operator==(const Stato &, const Stato &) = default;
        friend std::ostream &operator<<(std::ostream &os, const Stato &s)
        {
            return os << "A1 " << s.a1 << " / A2 " << s.a2 << " / E1 " << s.e1 << " / E2 " << s.e2;
        }
    };

    Stato stato()
    {
        Stato s{contatori(sv("A1")), contatori(sv("A2")), contatoriEan(sv("8000000000011")),
                contatoriEan(sv("8000000000028"))};
        s.e1.flagean.clear();
        s.e2.flagean.clear();
        return s;
    }

    std::optional<data::Row> testata()
    {
        auto r = leggiFattura(db, Fattura);
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : std::nullopt;
    }

    QString nota(const char *campo)
    {
        auto r = db.first(sv("SELECT * FROM testao WHERE numero = 7"));
        return r.ok() && r->has_value() && !(**r).isNull(sv(campo)) ? (**r).text(sv(campo)).trimmed() : QString();
    }

    qint64 righe() { return *db.count(sv("ordinif")); }

    void eliminaNotaImportata(const char *tipo);
};

TEST(DataNuovaFattura, TodayInTheCurrentYearElseTheLastDayOfItsYear)
{
    const QDate oggi(2026, 6, 3);
    EXPECT_EQ(dataNuovaFattura(2026, oggi), oggi);
    EXPECT_EQ(dataNuovaFattura(2024, oggi), QDate(2024, 12, 31));
    EXPECT_EQ(dataNuovaFattura(2027, oggi), QDate(2027, 12, 31));
}

TEST_F(FattureFornitori, ANewInvoiceIsCreatedUnderItsNumberAndRaisesTheSeriesOnlyUpward)
{
    struct Caso {
        qint64 ultimo, numero, atteso;
    };
    for (const Caso c : {Caso{4, 5, 5}, Caso{9, 5, 9}, Caso{5, 5, 5}}) {
        SCOPED_TRACE(c.ultimo);
        ASSERT_TRUE(db.exec(sv("DELETE FROM testaof")).ok());
        serie(c.ultimo);
        auto e = salvaTestataFattura(db, nuova(c.numero));
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
        EXPECT_EQ(ultimoFF(), c.atteso);
        const auto t = testata();
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->text(sv("dscfornitore")), sv("ROSSI SPA"));
        EXPECT_EQ(t->integer(sv("codfor")), 5);
        EXPECT_EQ(t->text(sv("dataor")), sv("2026-03-15"));
        EXPECT_EQ(t->integer(sv("annofa")), 2026);
        EXPECT_EQ(t->text(sv("tipodoc")).trimmed(), sv("FATTACQIMM"));
        // Not confirmed yet: no status, no supplier invoice data.
        EXPECT_TRUE(t->isNull(sv("numfa")));
        EXPECT_TRUE(t->isNull(sv("datafa")));
        EXPECT_TRUE(t->text(sv("fl1ts")).trimmed().isEmpty());
    }
}

TEST_F(FattureFornitori, ANumberInUseIsRefusedAndTheStoredInvoiceStaysAsItWas)
{
    crea();
    TestataFatturaFornitore t = nuova();
    t.nome = sv("ALTRO FORNITORE");
    t.tipo = sv("FATTACQDIFF");
    auto e = salvaTestataFattura(db, t);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), numeroFatturaInUso(Fattura));
    EXPECT_EQ(testata()->text(sv("dscfornitore")), sv("ROSSI SPA"));
    EXPECT_EQ(testata()->text(sv("tipodoc")).trimmed(), sv("FATTACQIMM"));
}

TEST_F(FattureFornitori, AStoredHeaderSaveRefusesAWrongDateAndAnInvoiceDeletedMeanwhile)
{
    crea();
    TestataFatturaFornitore t = nuova();
    t.nuova = false;
    t.data = sv("31/02/2026");
    auto e = salvaTestataFattura(db, t);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), MessaggioDataNonCorretta);

    t.data = sv("01/04/2025");
    t.nome = sv("ROSSI SPA NUOVA");
    e = salvaTestataFattura(db, t);
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(testata()->text(sv("dscfornitore")), sv("ROSSI SPA NUOVA"));
    EXPECT_EQ(testata()->integer(sv("annofa")), 2025);

    ASSERT_TRUE(db.exec(sv("DELETE FROM testaof")).ok());
    e = salvaTestataFattura(db, t);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), fatturaScomparsa(Fattura));
    EXPECT_FALSE(testata().has_value());
}

TEST_F(FattureFornitori, TheQuantityTotalsCountOnlyItemLinesAndAnEmptyQuantityAsZero)
{
    crea();
    notaRicevuta();
    notaImportata();
    inserisci("ordinif", {{sv("codutente"), 1}, {sv("bannoc"), 2026}, {sv("bnumer"), 5}, {sv("bns"), 9},
                          {sv("tipmov"), sv("AR")}, {sv("articoli"), sv("A1")}});
    inserisci("ordinif", {{sv("codutente"), 1}, {sv("bannoc"), 2026}, {sv("bnumer"), 5}, {sv("bns"), 10},
                          {sv("tipmov"), sv("NO")}, {sv("quantita"), 100}, {sv("quanci"), 100}});
    auto q = quantitaFattura(db, Fattura);
    ASSERT_TRUE(q.ok()) << q.error().toStdString();
    EXPECT_EQ(q->righe, 3);
    EXPECT_EQ(q->ordinata, Decimal::fromDouble(12));
    EXPECT_EQ(q->consegnata, Decimal::fromDouble(12));
}

TEST_F(FattureFornitori, TheBlockGoesBothWaysAndUnblockingConfirmsOnlyAConfirmedInvoice)
{
    crea();
    for (const char *fl2ts : {"", "F"}) {
        SCOPED_TRACE(fl2ts);
        ASSERT_TRUE(db.exec(sv("UPDATE testaof SET fl2ts = ?, fl1ts = NULL"), {sv(fl2ts)}).ok());
        auto b = bloccaSbloccaFattura(db, Fattura);
        ASSERT_TRUE(b.ok()) << b.error().toStdString();
        EXPECT_TRUE(*b);
        EXPECT_EQ(testata()->text(sv("fl1ts")), sv("T"));
        b = bloccaSbloccaFattura(db, Fattura);
        ASSERT_TRUE(b.ok()) << b.error().toStdString();
        EXPECT_FALSE(*b);
        EXPECT_EQ(testata()->text(sv("fl1ts")).trimmed(), QString::fromUtf8(*fl2ts ? "E" : ""));
    }
    ASSERT_TRUE(db.exec(sv("DELETE FROM testaof")).ok());
    auto b = bloccaSbloccaFattura(db, Fattura);
    ASSERT_FALSE(b.ok());
    EXPECT_EQ(b.error(), fatturaScomparsa(Fattura));
}

TEST_F(FattureFornitori, ABlockedInvoiceRefusesHeaderSavesAndDeletionWithNothingWritten)
{
    crea();
    righeProprie();
    ASSERT_TRUE(bloccaSbloccaFattura(db, Fattura).ok());
    const Stato prima = stato();
    TestataFatturaFornitore t = nuova();
    t.nuova = false;
    t.nome = sv("CAMBIATO");
    auto e = salvaTestataFattura(db, t);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), MsgFatturaBloccata);
    const Status c = eliminaFattura(db, Fattura);
    ASSERT_FALSE(c.ok());
    EXPECT_EQ(c.error(), MsgFatturaBloccata);
    EXPECT_EQ(testata()->text(sv("dscfornitore")), sv("ROSSI SPA"));
    EXPECT_EQ(righe(), 2);
    EXPECT_EQ(stato(), prima);
    EXPECT_EQ(ultimoFF(), 5);
}

TEST_F(FattureFornitori, DeletingTakesBackTheOwnPostingsAndReleasesTheLastNumber)
{
    const Stato prima = stato();
    crea();
    righeProprie();
    EXPECT_NE(stato(), prima);
    const Status c = eliminaFattura(db, Fattura);
    ASSERT_TRUE(c.ok()) << c.error().toStdString();
    EXPECT_EQ(stato(), prima);
    EXPECT_FALSE(testata().has_value());
    EXPECT_EQ(righe(), 0);
    EXPECT_EQ(ultimoFF(), 4);
}

TEST_F(FattureFornitori, DeletingAnInvoiceBelowTheLastNumberLeavesTheSeries)
{
    serie(9);
    crea();
    ASSERT_TRUE(eliminaFattura(db, Fattura).ok());
    EXPECT_EQ(ultimoFF(), 9);
}

// The note received, imported into an invoice of `tipo`, the invoice
// deleted: the goods count once, the note is invoiceable again and owns
// its posting again.
void FattureFornitori::eliminaNotaImportata(const char *tipo)
{
    const Stato prima = stato();
    crea(tipo);
    notaRicevuta();
    const Stato ricevuta = stato();
    notaImportata(QString::fromUtf8(tipo) == sv("FATTACQIMM"));
    EXPECT_EQ(nota("fl2ts"), sv("F"));

    const Status c = eliminaFattura(db, Fattura);
    ASSERT_TRUE(c.ok()) << c.error().toStdString();
    EXPECT_EQ(stato(), ricevuta);
    EXPECT_EQ(nota("fl2ts"), sv("B"));
    EXPECT_TRUE(nota("fl3ts").isEmpty());
    EXPECT_EQ(*db.count(sv("conversioni")), 0);
    // Cancelling the note now takes its goods out.
    const Status annullata = purchases::delivery::cancellaBolla(db, Nota);
    ASSERT_TRUE(annullata.ok()) << annullata.error().toStdString();
    EXPECT_EQ(stato(), prima);
}

TEST_F(FattureFornitori, DeletingAStockMovingInvoiceGivesTakenOverLinesBackToTheNote)
{
    eliminaNotaImportata("FATTACQIMM");
}

TEST_F(FattureFornitori, DeletingAnInvoiceMovingNoStockStillReleasesTheNoteItImported)
{
    eliminaNotaImportata("FATTACQDIFF");
}

// Only the links of the invoice's lines name what it gives back: header
// and reference-line fields naming other documents are never read.  A
// note invoiced by another invoice, named by this invoice's reference
// line and header, stays invoiced; one not on file is passed over.
TEST_F(FattureFornitori, TheReferenceFieldsAreNotReadWhenDeleting)
{
    crea();
    notaRicevuta();
    ASSERT_TRUE(db.exec(sv("UPDATE testao SET fl2ts = 'F', fl3ts = 'F' WHERE numero = 7")).ok());
    for (int numbol : {99, 7})
        inserisci("ordinif", {{sv("codutente"), 1}, {sv("bannoc"), 2026}, {sv("bnumer"), 5}, {sv("bns"), numbol},
                              {sv("tipmov"), sv("NO")}, {sv("annobo"), 2026}, {sv("numbol"), numbol}});
    ASSERT_TRUE(db.exec(sv("UPDATE testaof SET annord = 2026, numord = 7")).ok());
    const Status c = eliminaFattura(db, Fattura);
    ASSERT_TRUE(c.ok()) << c.error().toStdString();
    EXPECT_FALSE(testata().has_value());
    EXPECT_EQ(nota("fl2ts"), sv("F"));
    EXPECT_EQ(nota("fl3ts"), sv("F"));
}

// The note imported, its reference line's and the invoice header's
// fields blanked or pointing elsewhere: the link alone gives it back.
TEST_F(FattureFornitori, DeletingGivesBackWhatTheLinkNamesWhateverTheReferenceFieldsSay)
{
    for (const char *sql : {"UPDATE ordinif SET numbol = NULL, annobo = NULL",
                            "UPDATE ordinif SET numbol = 99, annobo = 2020 WHERE tipmov = 'NO'"}) {
        SCOPED_TRACE(sql);
        for (const char *tabella : {"testao", "ordini", "testaof", "ordinif", "movimag", "conversioni"})
            ASSERT_TRUE(db.exec(sv("DELETE FROM ") + sv(tabella)).ok());
        crea();
        notaRicevuta();
        notaImportata();
        ASSERT_TRUE(db.exec(sv(sql)).ok());
        ASSERT_TRUE(db.exec(sv("UPDATE testaof SET annord = 2026, numord = 99")).ok());
        const Status c = eliminaFattura(db, Fattura);
        ASSERT_TRUE(c.ok()) << c.error().toStdString();
        EXPECT_EQ(nota("fl2ts"), sv("B"));
        EXPECT_TRUE(nota("fl3ts").isEmpty());
        EXPECT_EQ(*db.count(sv("conversioni")), 0);
    }
}

TEST_F(FattureFornitori, AFailureHalfWayThroughTheDeletionLeavesEverythingAsItWas)
{
    crea();
    notaRicevuta();
    notaImportata();
    righeProprie();
    const Stato prima = stato();
    const qint64 giornale = *db.count(sv("movimag"));
    ASSERT_TRUE(db.exec(sv("CREATE TRIGGER guasto BEFORE DELETE ON ordinif WHEN OLD.bns = 3 "
                           "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"))
                    .ok());
    const Status c = eliminaFattura(db, Fattura);
    ASSERT_FALSE(c.ok());
    EXPECT_EQ(stato(), prima);
    EXPECT_EQ(*db.count(sv("movimag")), giornale);
    EXPECT_TRUE(testata().has_value());
    EXPECT_EQ(righe(), 5);
    EXPECT_EQ(nota("fl2ts"), sv("F"));
    EXPECT_EQ(nota("fl3ts"), sv("F"));
    EXPECT_EQ(ultimoFF(), 5);
    EXPECT_GT(*db.count(sv("conversioni")), 0);
}

} // namespace
