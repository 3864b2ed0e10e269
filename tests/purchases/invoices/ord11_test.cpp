// The supplier invoice editor ord11 driven as a user drives it: a new
// invoice dated by its year and created under the opener's number at the
// first Enter with a supplier, a number in use refused at opening, a
// stored invoice loaded with its supplier, lines and item-line totals, the
// block toggle both ways with its question, title and messages and every
// change refused while blocked, the deletion, the line window opened by
// name and the grid and totals following a line stored elsewhere, the
// print fed with the invoice, and no opening without a company.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/stampanti.h"
#include "purchases/invoices/fattura_fornitore.h"
#include "purchases/invoices/ord11.h"
#include "purchases/orders/ordine_fornitore.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::purchases::invoices;
using documents::ChiaveDocumento;

namespace {

QString sv(const char *t) { return QString::fromUtf8(t); }

using RigaProva = FinestraRicevente<RigaFatturaAperta>;
using ImportoProva = FinestraRicevente<ChiaveDocumento>;

const int Anno = QDate::currentDate().year();

class EditorFattureFornitori : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = Anno;
        RigaProva::ricevuta.reset();
        ImportoProva::ricevuta.reset();
        registro().registra(sv("Ord13"), [] { return new RigaProva; });
        inserisci(sv("fornitori"), {{sv("codfornitore"), 5}, {sv("dscfornitore"), sv("ROSSI SPA")},
                                    {sv("indirizzo"), sv("VIA ROMA 1")}, {sv("cap"), sv("10100")},
                                    {sv("citta"), sv("TORINO")}, {sv("provincia"), sv("TO")},
                                    {sv("piva"), sv("IT01234567897")}});
        serie(Anno, 4);
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        eliminaChiuse();
        FinestreTabelle::TearDown();
    }

    void serie(int anno, qint64 ultimo)
    {
        ASSERT_TRUE(db.exec(sv("DELETE FROM numeri WHERE tipo = 'FF' AND anno = ?"), {anno}).ok());
        inserisci(sv("numeri"), {{sv("codutente"), 1}, {sv("tipo"), sv("FF")}, {sv("anno"), anno}, {sv("ultnum"), ultimo}});
    }

    qint64 ultimoFF(int anno = Anno)
    {
        return (*db.first(sv("SELECT ultnum FROM numeri WHERE tipo = 'FF' AND anno = ?"), {anno}))->integer(sv("ultnum"));
    }

    static ord11 *editor(qint64 numero, bool nuova = false, int anno = Anno)
    {
        return registro().mostra<ord11>(nullptr, AperturaFatturaFornitore{ChiaveDocumento{1, anno, numero},
                                                                          sv("FATTACQIMM"), sv("FF"), nuova});
    }

    static void invio(QLineEdit *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }

    void fattura(qint64 numero, data::Values altro = {})
    {
        data::Values v{{sv("codutente"), 1}, {sv("anno"), Anno}, {sv("numero"), numero},
                       {sv("dataor"), QStringLiteral("%1-03-10").arg(Anno)}, {sv("codfor"), 5},
                       {sv("dscfornitore"), sv("ROSSI VECCHIA")}, {sv("tipodoc"), sv("FATTACQIMM")},
                       {sv("numfa"), 812}, {sv("datafa"), QStringLiteral("%1-03-08").arg(Anno)}};
        for (const auto &[campo, valore] : altro) {
            auto it = std::find_if(v.begin(), v.end(), [&](const auto &x) { return x.first == campo; });
            if (it != v.end())
                it->second = valore;
            else
                v.append({campo, valore});
        }
        inserisci(sv("testaof"), v);
    }

    void riga(qint64 numero, int bns, const char *tipmov, const QVariant &quantita, const QVariant &quanci)
    {
        inserisci(sv("ordinif"), {{sv("codutente"), 1}, {sv("bannoc"), Anno}, {sv("bnumer"), numero}, {sv("bns"), bns},
                                  {sv("tipmov"), sv(tipmov)}, {sv("articoli"), QString(sv("ART") + QString::number(bns))},
                                  {sv("descrizione"), sv("SCARPA")}, {sv("quantita"), quantita},
                                  {sv("quanci"), quanci}, {sv("costof"), 2.5}, {sv("totrig"), 5}});
    }

    std::optional<data::Row> testata(qint64 numero) { return riga(sv("testaof"), sv("numero"), numero); }
    using FinestreTabelle::riga;
};

// A new invoice's date: today in the current year, else the last day of
// its year; nothing is written before a supplier, and the buttons wait
// for the header.
TEST_F(EditorFattureFornitori, ANewInvoiceIsDatedByItsYearAndWaitsForASupplier)
{
    struct Caso {
        int anno;
        QString data;
    };
    serie(Anno - 1, 0);
    for (const Caso &c : {Caso{Anno, dataBreve(QDate::currentDate())}, Caso{Anno - 1, QStringLiteral("31/12/%1").arg(Anno - 1)}}) {
        SCOPED_TRACE(c.anno);
        ord11 *w = editor(5, true, c.anno);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), sv("Gestione Controfatture  Fornitori "));
        EXPECT_EQ(w->dataw->text(), c.data);
        EXPECT_EQ(w->numerw->text(), sv("5"));
        EXPECT_TRUE(w->nuova());
        invio(w->codforw);
        invio(w->dataw);
        EXPECT_TRUE(w->nuova());
        EXPECT_EQ(righe(sv("testaof")), 0);
        for (QPushButton *b : {w->Command1, w->Command3, w->Command4, w->Command5, w->Command6})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(w->Command10->isEnabled());
        EXPECT_FALSE(w->cmd7->isVisibleTo(w));
        w->close();
        eliminaChiuse();
    }
}

// The supplier's code and Enter create the header under the opener's
// number, the series raised to it and never lowered; the supplier's
// record shows with its whole VAT number; the session stays as it was.
TEST_F(EditorFattureFornitori, TheFirstEnterWithASupplierCreatesTheHeader)
{
    serie(Anno, 9);
    contesto().codice_fornitore = 77;
    ord11 *w = editor(5, true);
    ASSERT_TRUE(w);
    w->codforw->setText(sv("5"));
    invio(w->codforw);
    EXPECT_FALSE(w->nuova());
    const auto t = testata(5);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->integer(sv("codfor")), 5);
    EXPECT_EQ(t->text(sv("dscfornitore")), sv("ROSSI SPA"));
    EXPECT_EQ(t->text(sv("dataor")), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(t->text(sv("tipodoc")).trimmed(), sv("FATTACQIMM"));
    EXPECT_EQ(ultimoFF(), 9);
    EXPECT_EQ(w->pivaw->text(), sv("IT01234567897"));
    EXPECT_EQ(w->Provw->text(), sv("TO"));
    EXPECT_EQ(w->cittaw->text(), sv("TORINO"));
    for (QPushButton *b : {w->Command4, w->Command5, w->Command6})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // The import and the confirmation open on the stored invoice.
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_EQ(contesto().codice_fornitore, 77);
    EXPECT_EQ(contesto().anno_lavoro, Anno);

    // A date typed is stored by Enter in its box; a wrong one is refused.
    w->dataw->setText(QStringLiteral("01/02/%1").arg(Anno));
    invio(w->dataw);
    EXPECT_EQ(testata(5)->text(sv("dataor")), QStringLiteral("%1-02-01").arg(Anno));
    test::attendi(MessaggioDataNonCorretta);
    w->dataw->setText(sv("31/02/2020"));
    invio(w->dataw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(testata(5)->text(sv("dataor")), QStringLiteral("%1-02-01").arg(Anno));
}

// A number another invoice holds is refused, never opened as if new.
TEST_F(EditorFattureFornitori, ANumberInUseIsRefusedAtOpening)
{
    fattura(5);
    test::attendi(numeroFatturaInUso(ChiaveDocumento{1, Anno, 5}));
    EXPECT_FALSE(editor(5, true));
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(testata(5)->text(sv("dscfornitore")), sv("ROSSI VECCHIA"));
}

// A stored invoice: its supplier's current name (the stored one when the
// supplier is gone), the supplier's invoice, the lines in 24 columns and
// the totals of the item lines.
TEST_F(EditorFattureFornitori, AStoredInvoiceLoadsWithItsLinesAndItemTotals)
{
    fattura(7);
    riga(7, 1, "AR", 2.5, 2);
    riga(7, 2, "AR", 3.25, QVariant());
    riga(7, 3, "NO", 100, 100);
    fattura(8, {{sv("codfor"), 99}});
    ord11 *w = editor(7);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->nuova());
    EXPECT_EQ(w->desforw->text(), sv("ROSSI SPA"));
    EXPECT_EQ(w->codforw->text(), sv("5"));
    EXPECT_EQ(w->fatforw->text(), sv("812"));
    EXPECT_EQ(w->datfatw->text(), QStringLiteral("08/03/%1").arg(Anno));
    EXPECT_EQ(w->dataw->text(), QStringLiteral("10/03/%1").arg(Anno));
    EXPECT_EQ(w->flex1->righe(), 3);
    EXPECT_EQ(w->flex1->model()->columnCount(), 24);
    EXPECT_EQ(w->totcow->text(), sv("6"));
    EXPECT_EQ(w->qcow->text(), sv("2"));
    EXPECT_FALSE(w->cmd7->isVisibleTo(w));
    w->close();
    eliminaChiuse();

    w = editor(8);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->desforw->text(), sv("ROSSI VECCHIA"));
    EXPECT_TRUE(w->totcow->text().isEmpty());
    EXPECT_TRUE(w->qcow->text().isEmpty());
}

// The toggle asks first; it blocks and unblocks with its messages, and
// while blocked the header, the import and the deletion are refused.
TEST_F(EditorFattureFornitori, TheBlockGoesBothWaysAndRefusesEveryChangeMeanwhile)
{
    registro().registra(sv("ord05a"), [] { return new ImportoProva; });
    fattura(7, {{sv("fl2ts"), sv("F")}, {sv("fl1ts"), sv("E")}});
    ord11 *w = editor(7);
    ASSERT_TRUE(w);
    test::attendi(DomandaBloccaFattura, Risposta::No);
    clic(w->Command10);
    const Messaggio &domanda = test::ricevuti().last();
    EXPECT_EQ(domanda.titolo, TitoloBloccaFattura);
    EXPECT_EQ(domanda.predefinita, Risposta::No);
    EXPECT_EQ(testata(7)->text(sv("fl1ts")), sv("E"));

    test::attendi(DomandaBloccaFattura, Risposta::Si);
    test::attendi(MsgFatturaOraBloccata);
    clic(w->Command10);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().titolo, TitoloBloccaFattura);
    EXPECT_EQ(testata(7)->text(sv("fl1ts")), sv("T"));
    EXPECT_TRUE(w->cmd7->isVisibleTo(w));

    // Every change is refused with the same words.
    test::attendi(MsgFatturaBloccata);
    w->desforw->setText(sv("ALTRO NOME"));
    invio(w->desforw);
    test::attendi(MsgFatturaBloccata);
    clic(w->Command1);
    test::attendi(MsgFatturaBloccata);
    clic(w->Command6);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(ImportoProva::ricevuta);
    EXPECT_EQ(testata(7)->text(sv("dscfornitore")), sv("ROSSI VECCHIA"));

    test::attendi(DomandaBloccaFattura, Risposta::Si);
    test::attendi(MsgFatturaSbloccata);
    clic(w->Command10);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(testata(7)->text(sv("fl1ts")), sv("E"));
    EXPECT_FALSE(w->cmd7->isVisibleTo(w));
    clic(w->Command1);
    ASSERT_TRUE(ImportoProva::ricevuta);
    EXPECT_EQ(*ImportoProva::ricevuta, (ChiaveDocumento{1, Anno, 7}));
}

// On a new invoice the toggle has nothing to block: it repeats its
// question and writes nothing.
TEST_F(EditorFattureFornitori, TheToggleOnANewInvoiceChangesNothing)
{
    ord11 *w = editor(5, true);
    ASSERT_TRUE(w);
    test::attendi(DomandaBloccaFattura, Risposta::Si);
    test::attendi(DomandaBloccaFattura);
    clic(w->Command10);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Informazione);
    EXPECT_EQ(righe(sv("testaof")), 0);
}

// "Cancella Fattura" asks, deletes the invoice with its lines, gives the
// series its number back and closes the editor.
TEST_F(EditorFattureFornitori, DeletingAsksThenRemovesTheInvoiceAndClosesTheEditor)
{
    serie(Anno, 7);
    fattura(7);
    riga(7, 1, "NO", QVariant(), QVariant());
    ord11 *w = editor(7);
    ASSERT_TRUE(w);
    test::attendi(DomandaCancellaFattura, Risposta::No);
    clic(w->Command6);
    EXPECT_EQ(test::ricevuti().last().titolo, TitoloCancellaFattura);
    EXPECT_TRUE(testata(7).has_value());

    test::attendi(DomandaCancellaFattura, Risposta::Si);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sv("ord11")));
    EXPECT_FALSE(testata(7).has_value());
    EXPECT_EQ(righe(sv("ordinif")), 0);
    EXPECT_EQ(ultimoFF(), 6);
}

// The line window opens on the invoice by its registered name; a line
// stored elsewhere brings the grid and the totals up to date.
TEST_F(EditorFattureFornitori, TheLineWindowOpensOnTheInvoiceAndTheGridFollowsItsSaves)
{
    fattura(7);
    riga(7, 4, "AR", 1, 1);
    ord11 *w = editor(7);
    ASSERT_TRUE(w);
    clic(w->Command5);
    ASSERT_TRUE(RigaProva::ricevuta);
    EXPECT_EQ(RigaProva::ricevuta->riga, 0);
    EXPECT_EQ(RigaProva::ricevuta->fattura, (ChiaveDocumento{1, Anno, 7}));
    w->apriRiga(0);
    EXPECT_EQ(RigaProva::ricevuta->riga, 4);
    EXPECT_EQ(RigaProva::ricevuta->articolo, sv("ART4"));

    {
        data::Transaction tx(db);
        riga(7, 5, "AR", 1234567, 0.5);
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    EXPECT_EQ(w->flex1->righe(), 2);
    EXPECT_EQ(w->totcow->text(), sv("1.234.568"));
    EXPECT_EQ(w->qcow->text(), sv("2"));
}

// "Stampa" prints the invoice through the purchase document print, with
// no delivery date.
TEST_F(EditorFattureFornitori, ThePrintShowsTheInvoiceWithoutADeliveryDate)
{
    auto finte = std::make_unique<StampantiRegistrate>(QStringList{sv("Ufficio")}, sv("Ufficio"));
    StampantiRegistrate *stampanti = finte.get();
    sostituisciStampanti(std::move(finte));
    fattura(7);
    riga(7, 1, "AR", 4, 3);
    ord11 *w = editor(7);
    ASSERT_TRUE(w);
    clic(w->Command4);
    ASSERT_EQ(stampanti->lavori().size(), 1);
    const Registrazione &r = *stampanti->lavori().first();
    EXPECT_TRUE(r.cerca(QStringLiteral("ORDINE Nr.   7  Del  10/03/%1").arg(Anno)).has_value());
    EXPECT_TRUE(r.cerca(sv("Fornitore : ROSSI SPA")).has_value());
    EXPECT_TRUE(r.cerca(sv("ART1")).has_value());
    auto consegna = r.cerca(sv("Data Consegna : "));
    ASSERT_TRUE(consegna.has_value());
    EXPECT_EQ(consegna->testo.trimmed(), sv("Data Consegna :"));
    registro().chiudiTutte();
    eliminaChiuse();
    sostituisciStampanti(nullptr);
}

// "Uscita" stores nothing typed since the last Enter and brings back the
// window that opened the editor.
TEST_F(EditorFattureFornitori, TheExitStoresNothingAndReturnsToTheOpener)
{
    fattura(7);
    QWidget elenco;
    elenco.show();
    auto *w = registro().mostraCon(sv("ord11"), &elenco,
                                   AperturaFatturaFornitore{ChiaveDocumento{1, Anno, 7}, QString(), QString(), false});
    ASSERT_TRUE(w);
    auto *e = qobject_cast<ord11 *>(w);
    ASSERT_TRUE(e);
    ASSERT_TRUE(QTest::qWaitForWindowActive(e));
    e->desforw->setText(sv("NON SALVATO"));
    clic(e->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sv("ord11")));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&elenco));
    EXPECT_EQ(testata(7)->text(sv("dscfornitore")), sv("ROSSI VECCHIA"));
}

// Without a company the editor does not open, and says why.
TEST_F(EditorFattureFornitori, WithoutACompanyTheEditorRefusesToOpen)
{
    contesto().codice_societa = 0;
    test::attendi(MsgSocietaNonSelezionata);
    EXPECT_FALSE(registro().mostra<ord11>(nullptr, AperturaFatturaFornitore{ChiaveDocumento{0, Anno, 7}, QString(), QString(), false}));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace
