// The window ord04b "Fatture  Fornitori" driven as a user drives it:
// opened by "Conferma" of the invoice editor, the stored invoice's boxes
// and totals shown with the rounding box and no expenses among the
// totals, Enter recomputing with nothing written, the checks of
// "Conferma" in their order with their icons, the confirmation written,
// then this window, the editor and the list closing and the selection
// shown; a blocked invoice refused with nothing written.

#include "fotografia.h"
#include "tables/finestre_prova.h"

#include "core/formato.h"
#include "core/kit.h"
#include "documents/selezione.h"
#include "purchases/delivery/ricevimento.h"
#include "purchases/invoices/conferma_fattura.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/invoices/ord04b.h"
#include "purchases/invoices/ord11.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::purchases::invoices;
using documents::ChiaveDocumento;

namespace prova_ord04b {

QString o4b(const char *t) { return QString::fromUtf8(t); }

const int Anno = QDate::currentDate().year();

class ConfermaControfattura : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = Anno;
        contesto().descrizione_societa = o4b("DITTA PROVA SRL");
        // The company's transport VAT code.
        if (!riga(o4b("utenti"), o4b("codutente"), 1))
            inserisci(o4b("utenti"), {{o4b("codutente"), 1}});
        ASSERT_TRUE(db.exec(o4b("UPDATE utenti SET ivatra = '22' WHERE codutente = 1")).ok());
        registro().registra(o4b("ord10"), [] { return new FinestraRicevente<documents::SelezioneDocumenti>; });
        inserisci(o4b("articoli"), {{o4b("codart"), o4b("A1")}, {o4b("desart"), o4b("ARTICOLO A1")}, {o4b("prisec"), 1}});
        inserisci(o4b("testaof"), {{o4b("codutente"), 1}, {o4b("anno"), Anno}, {o4b("numero"), 12},
                                   {o4b("dataor"), QStringLiteral("%1-03-10").arg(Anno)}, {o4b("codfor"), 5},
                                   {o4b("dscfornitore"), o4b("ROSSI SPA")}, {o4b("tipodoc"), o4b("FATTACQIMM")},
                                   {o4b("sconto1"), 10}});
        // 4 at 2.5 and a reference line: 10 of goods at 22 %.
        riga(1, "NO", " ", 0);
        riga(2, "AR", "A1", 10);
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        eliminaChiuse();
        FinestreTabelle::TearDown();
    }

    using FinestreTabelle::riga;

    void riga(int bns, const char *tipmov, const char *articolo, double totrig)
    {
        inserisci(o4b("ordinif"), {{o4b("codutente"), 1}, {o4b("bannoc"), Anno}, {o4b("bnumer"), 12}, {o4b("bns"), bns},
                                   {o4b("tipmov"), o4b(tipmov)}, {o4b("articoli"), o4b(articolo)},
                                   {o4b("descrizione"), o4b("SCARPA")}, {o4b("quantita"), 4.0}, {o4b("quanci"), 4.0},
                                   {o4b("costob"), 2.5}, {o4b("costof"), 2.5}, {o4b("totrig"), totrig},
                                   {o4b("iva"), totrig > 0 ? o4b("22") : o4b(" ")}});
    }

    // The invoice editor on invoice 12, and the window its "Conferma" opens.
    static ord04b *daEditore()
    {
        auto *e = registro().mostra<ord11>(nullptr, AperturaFatturaFornitore{ChiaveDocumento{1, Anno, 12},
                                                                            o4b("FATTACQIMM"), o4b("FF"), false});
        EXPECT_TRUE(e);
        if (!e)
            return nullptr;
        EXPECT_TRUE(e->Command3->isEnabled());
        clic(e->Command3);
        return aperta<ord04b>(ord04b::nome);
    }

    static void invio(QWidget *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }

    QString fotografia()
    {
        return test::fotografia(db, {"SELECT * FROM testaof", "SELECT * FROM ordinif ORDER BY bns", "SELECT * FROM articoli",
                                "SELECT * FROM movimag"});
    }
};

// Opening shows the stored invoice: its number and date, today's date for
// the supplier's invoice not yet typed, the stored discount, rounding 0,
// the goods discounted by 10 %; the expenses stay out of the totals, and
// Enter in the rounding recomputes without writing.
TEST_F(ConfermaControfattura, TheEditorOpensItWithTheStoredInvoiceAndEnterWritesNothing)
{
    const QString prima = fotografia();
    ord04b *w = daEditore();
    ASSERT_TRUE(w);
    ModuloFatturaAcquisto &m = w->modulo;
    EXPECT_EQ(w->windowTitle(), o4b("Fatture  Fornitori"));
    EXPECT_EQ(m.Command2->text(), o4b("Conferma"));
    EXPECT_EQ(m.numordw->text(), o4b("12"));
    EXPECT_EQ(m.datordw->text(), QStringLiteral("10/03/%1").arg(Anno));
    EXPECT_EQ(m.datbolw->text(), dataBreve(QDate::currentDate()));
    EXPECT_TRUE(m.numbow->text().isEmpty());
    EXPECT_EQ(m.sco1w->text(), o4b("10,00"));
    ASSERT_TRUE(m.arrow);
    EXPECT_EQ(m.arrow->text(), o4b("0"));
    EXPECT_EQ(m.trasporto.DBCombo4->currentText().trimmed(), o4b("ACQUISTO"));
    EXPECT_EQ(m.aliquote[0]->text().trimmed(), o4b("22"));
    EXPECT_EQ(m.imponibili[0]->text(), o4b("9,00"));
    EXPECT_EQ(m.totalew->text(), o4b("10,98"));
    EXPECT_EQ(w->focusWidget(), m.numbow);

    scrivi(m.arrow, o4b("0,02"));
    invio(m.arrow);
    EXPECT_EQ(m.totalew->text(), o4b("11,00"));
    EXPECT_EQ(w->focusWidget(), m.Command2);
    scrivi(m.trasporto.spesew, o4b("5"));
    invio(m.trasporto.spesew);
    EXPECT_TRUE(m.spesetw->text().isEmpty());
    EXPECT_EQ(w->focusWidget(), m.trasporto.pesow);
    EXPECT_EQ(fotografia(), prima);
}

TEST_F(ConfermaControfattura, ConfermaChecksInOrderWithTheirIconsWritingNothing)
{
    ord04b *w = daEditore();
    ASSERT_TRUE(w);
    ModuloFatturaAcquisto &m = w->modulo;
    struct Caso {
        const char *numeroFornitore, *dataFornitore, *arrotondamento;
        QString messaggio;
        Icona icona;
        QLineEdit *casella;
    };
    const Caso casi[] = {
        {"", "32/13/2026", "0", purchases::delivery::MsgDataBollaNonCorretta, Icona::Informazione, m.datbolw},
        {"", "15/03/2026", "0", purchases::delivery::MsgNumeroBollaMancante, Icona::Errore, m.numbow},
        {"77", "", "0", purchases::delivery::MsgDataBollaMancante, Icona::Errore, m.datbolw},
        {"F-77", "15/03/2026", "0", MsgNumeroFatturaFornitoreNonNumerico, Icona::Errore, m.numbow},
        // A rounding that is not a number is refused naming its box.
        {"77", "15/03/2026", "due", o4b("Arrotond."), Icona::Errore, m.arrow},
    };
    const QString prima = fotografia();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.casella->objectName().toStdString());
        scrivi(m.numbow, o4b(c.numeroFornitore));
        scrivi(m.datbolw, o4b(c.dataFornitore));
        scrivi(m.arrow, o4b(c.arrotondamento));
        test::attendi(c.messaggio);
        clic(m.Command2);
        ASSERT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().last().icona, c.icona);
        EXPECT_EQ(w->focusWidget(), c.casella);
        EXPECT_TRUE(eAperta(ord04b::nome));
    }
    EXPECT_EQ(fotografia(), prima);
}

TEST_F(ConfermaControfattura, ConfermaStoresTheInvoiceClosesItsWindowsAndShowsTheSelection)
{
    ASSERT_TRUE(registro().mostra(o4b("ord10")));
    ord04b *w = daEditore();
    ASSERT_TRUE(w);
    ModuloFatturaAcquisto &m = w->modulo;
    scrivi(m.numbow, o4b("77"));
    scrivi(m.datbolw, o4b("15/03/2026"));
    scrivi(m.trasporto.colliw, o4b("3"));
    scrivi(m.arrow, o4b("0,02"));
    test::attendi(MsgControfatturaCreata);
    clic(m.Command2);
    eliminaChiuse();
    ASSERT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Informazione);
    const auto f = riga(o4b("testaof"), o4b("numero"), 12);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->integer(o4b("numfa")), 77);
    EXPECT_EQ(f->text(o4b("datafa")), o4b("2026-03-15"));
    EXPECT_EQ(f->real(o4b("colli")), 3);
    EXPECT_EQ(f->real(o4b("arro")), 0.02);
    EXPECT_EQ(f->real(o4b("totimp")), 9);
    EXPECT_EQ(f->real(o4b("totale")), 11);
    EXPECT_EQ(f->text(o4b("fl1ts")), o4b("E"));
    EXPECT_EQ(f->text(o4b("fl2ts")), o4b("F"));
    EXPECT_FALSE(eAperta(ord04b::nome));
    EXPECT_FALSE(eAperta(o4b("ord11")));
    EXPECT_FALSE(eAperta(o4b("ord10")));
    EXPECT_TRUE(eAperta(o4b("ord09")));
}

// Blocked in the editor meanwhile: refused in the invoice's words with
// nothing written, and the windows go back to the selection.
TEST_F(ConfermaControfattura, ABlockedInvoiceIsRefusedWithNothingWritten)
{
    ord04b *w = daEditore();
    ASSERT_TRUE(w);
    ASSERT_TRUE(db.exec(o4b("UPDATE testaof SET fl1ts = 'T' WHERE numero = 12")).ok());
    const QString prima = fotografia();
    ModuloFatturaAcquisto &m = w->modulo;
    scrivi(m.numbow, o4b("77"));
    scrivi(m.datbolw, o4b("15/03/2026"));
    test::attendi(MsgFatturaBloccata);
    clic(m.Command2);
    eliminaChiuse();
    ASSERT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(fotografia(), prima);
    EXPECT_FALSE(eAperta(ord04b::nome));
    EXPECT_FALSE(eAperta(o4b("ord11")));
    EXPECT_TRUE(eAperta(o4b("ord09")));
}

} // namespace prova_ord04b
