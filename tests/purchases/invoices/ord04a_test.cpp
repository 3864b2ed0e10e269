// The window ord04a "Carico Fornitori" driven as a user drives it: opened
// by "Controfattura" of the order editor and of the delivery-note editor,
// the form's frames, headings and proposed boxes, the totals shown and
// recomputed at Enter with nothing written, the Enter chain and its
// colours, the checks of "Crea Fattura" in their order with their icons,
// the invoice written, then this window, the editor and the order list
// closing and the order selection shown.

#include "fotografia.h"
#include "tables/finestre_prova.h"

#include "core/formato.h"
#include "core/kit.h"
#include "core/tasti.h"
#include "documents/selezione.h"
#include "purchases/delivery/ord02b.h"
#include "purchases/delivery/ricevimento.h"
#include "purchases/invoices/fattura_da_ordine.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/invoices/ord04a.h"
#include "purchases/orders/apertura_ordini.h"
#include "purchases/orders/ord02.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::purchases::invoices;
using documents::ChiaveDocumento;

namespace prova_ord04a {

QString o4a(const char *t) { return QString::fromUtf8(t); }

using ElencoProva = FinestraRicevente<documents::SelezioneDocumenti>;

class Controfattura : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = Anno;
        contesto().descrizione_societa = o4a("DITTA PROVA SRL");
        // The company's transport VAT code.
        if (!riga(o4a("utenti"), o4a("codutente"), 1))
            inserisci(o4a("utenti"), {{o4a("codutente"), 1}});
        ASSERT_TRUE(db.exec(o4a("UPDATE utenti SET ivatra = '20' WHERE codutente = 1")).ok());
        registro().registra(o4a("ord05"), [] { return new ElencoProva; });
        inserisci(o4a("articoli"), {{o4a("codart"), o4a("A1")}, {o4a("desart"), o4a("ARTICOLO A1")}, {o4a("prisec"), 1}});
        ASSERT_TRUE(db.exec(o4a("DELETE FROM numeri WHERE tipo = 'FF'")).ok());
        inserisci(o4a("numeri"), {{o4a("codutente"), 1}, {o4a("tipo"), o4a("FF")}, {o4a("anno"), Anno}, {o4a("ultnum"), 20}});
        ordine(7);
        rigaOrdine(7, 1, 4, 10);
        rigaOrdine(7, 2, 0, 99);
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        eliminaChiuse();
        FinestreTabelle::TearDown();
    }

    static inline const int Anno = QDate::currentDate().year();

    void ordine(qint64 numero, data::Values altro = {})
    {
        data::Values v{{o4a("codutente"), 1},           {o4a("anno"), Anno},         {o4a("numero"), numero},
                       {o4a("dataor"), o4a("2026-03-10")}, {o4a("codfor"), 5},          {o4a("dscfornitore"), o4a("ROSSI SPA")},
                       {o4a("tipodoc"), o4a("ORDFOR")},     {o4a("fl2ts"), o4a("O")},     {o4a("fl1ts"), o4a(" ")}};
        for (const auto &c : altro) {
            v.removeIf([&](const auto &x) { return x.first == c.first; });
            v.append(c);
        }
        inserisci(o4a("testao"), v);
    }

    void rigaOrdine(qint64 numero, int bns, double quanci, double totrig)
    {
        inserisci(o4a("ordini"), {{o4a("codutente"), 1}, {o4a("bannoc"), Anno}, {o4a("bnumer"), numero},
                                  {o4a("bns"), bns}, {o4a("tipmov"), o4a("AR")}, {o4a("articoli"), o4a("A1")},
                                  {o4a("quantita"), 4.0}, {o4a("quanci"), quanci}, {o4a("costof"), 2.5},
                                  {o4a("totrig"), totrig}, {o4a("iva"), o4a("22")}});
    }

    // The order editor on order `numero`, and the window its "Controfattura" opens.
    static ord04a *daEditore(qint64 numero = 7)
    {
        auto *e = registro().mostra<ord02>(nullptr,
                                           purchases::orders::AperturaOrdineFornitore{{1, Anno, numero}, {}, {}, false});
        EXPECT_TRUE(e);
        if (!e)
            return nullptr;
        EXPECT_TRUE(e->Command3->isEnabled());
        clic(e->Command3);
        return aperta<ord04a>(ord04a::nome);
    }

    static void invio(QWidget *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }

    static QColor sfondo(const QWidget *w) { return w->palette().color(QPalette::Base); }

    // Everything the window may write.
    QString fotografia()
    {
        return test::fotografia(db, {"SELECT * FROM testao ORDER BY numero", "SELECT * FROM ordini ORDER BY bnumer, bns",
                                "SELECT * FROM testaof", "SELECT * FROM ordinif", "SELECT * FROM numeri",
                                "SELECT * FROM articoli", "SELECT * FROM movimag"});
    }
};

TEST_F(Controfattura, TheOrderEditorOpensItWithTheProposedInvoiceAndTheTotalsWritingNothing)
{
    const QString prima = fotografia();
    ord04a *w = daEditore();
    ASSERT_TRUE(w);
    ModuloFatturaAcquisto &m = w->modulo;
    EXPECT_EQ(w->windowTitle(), o4a("Carico Fornitori"));
    EXPECT_EQ(m.Command2->text(), o4a("Crea Fattura"));
    EXPECT_EQ(m.numordw->text(), o4a("21"));
    EXPECT_EQ(m.annordw->text(), QString::number(Anno));
    EXPECT_EQ(m.datordw->text(), dataBreve(QDate::currentDate()));
    EXPECT_TRUE(m.numbow->text().isEmpty());
    EXPECT_EQ(m.datbolw->text(), dataBreve(QDate::currentDate()));
    EXPECT_EQ(m.annobow->text(), QString::number(Anno));
    EXPECT_EQ(m.trasporto.DBCombo4->currentText(), o4a("ACQUISTO"));
    EXPECT_EQ(m.desutew->text(), o4a("DITTA PROVA SRL"));
    EXPECT_EQ(m.Text19->text(), o4a("Totale Sconto"));
    EXPECT_EQ(m.Text14->text(), o4a("Tot.Imponibile"));
    EXPECT_EQ(m.Text11->text(), o4a("Totale Iva"));
    EXPECT_EQ(m.Text16->text(), o4a("Totale Fattura"));
    EXPECT_FALSE(m.arrow);
    // The delivered line alone: 10 at "22"; the transport code's slot
    // without a taxable amount shows an empty row.
    EXPECT_EQ(m.quantiw->text(), o4a("4,00"));
    EXPECT_EQ(m.impmerw->text(), o4a("10,00"));
    EXPECT_EQ(m.timpw->text(), o4a("10,00"));
    EXPECT_EQ(m.tivaw->text(), o4a("2,20"));
    EXPECT_EQ(m.totalew->text(), o4a("12,20"));
    EXPECT_EQ(m.aliquote[0]->text(), o4a("22"));
    EXPECT_EQ(m.imponibili[0]->text(), o4a("10,00"));
    EXPECT_EQ(m.imposte[0]->text(), o4a("2,20"));
    for (int n = 1; n < 5; ++n) {
        EXPECT_TRUE(m.aliquote[n]->text().isEmpty()) << n;
        EXPECT_TRUE(m.imponibili[n]->text().isEmpty()) << n;
    }
    EXPECT_EQ(m.imposte[4]->objectName(), o4a("Text8"));
    EXPECT_EQ(m.esenzioni[0]->objectName(), o4a("Text2"));
    for (QLineEdit *b : {m.annordw, m.annobow, m.quantiw, m.impmerw, m.spesetw, m.totscw, m.timpw, m.tivaw, m.totalew})
        EXPECT_TRUE(b->isReadOnly()) << b->objectName().toStdString();

    // Enter in the discounts and expenses shows the totals again.
    scrivi(m.sco1w, o4a("10"));
    invio(m.sco1w);
    scrivi(m.trasporto.spesew, o4a("5"));
    invio(m.trasporto.spesew);
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_EQ(m.timpw->text(), o4a("14,00"));
    EXPECT_EQ(m.spesetw->text(), o4a("5,00"));
    EXPECT_EQ(m.aliquote[1]->text(), o4a("20"));
    EXPECT_EQ(m.imponibili[1]->text(), o4a("5,00"));
    EXPECT_EQ(m.totalew->text(), o4a("16,98"));
    // Closing without "Crea Fattura": nothing was written.
    clic(m.Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(ord04a::nome));
    EXPECT_EQ(fotografia(), prima);
}

TEST_F(Controfattura, EnterGoesAlongItsChainAndTheFocusedBoxIsLightGreen)
{
    ord04a *w = daEditore();
    ASSERT_TRUE(w);
    ModuloFatturaAcquisto &m = w->modulo;
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    struct Caso {
        QLineEdit *box;
        QWidget *poi;
    };
    ModuloTrasporto &t = m.trasporto;
    const Caso casi[] = {
        {m.numbow, m.datbolw}, {m.datbolw, t.colliw}, {t.colliw, t.spesew}, {t.spesew, t.pesow},
        {t.pesow, m.sco1w},    {m.sco1w, m.sco2w},    {m.sco2w, m.Command2}, {t.notew, t.spesew},
    };
    const QList<QLineEdit *> otto = {m.numbow, m.datbolw, t.colliw, t.spesew, t.pesow, t.notew, m.sco1w, m.sco2w};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        invio(c.box);
        EXPECT_EQ(w->focusWidget(), c.poi);
        if (auto *box = qobject_cast<QLineEdit *>(c.poi)) {
            EXPECT_EQ(sfondo(box), verdeChiaro());
            for (QLineEdit *altro : otto)
                if (altro != box) {
                    EXPECT_NE(sfondo(altro), verdeChiaro()) << altro->objectName().toStdString();
                }
        }
    }
}

TEST_F(Controfattura, CreaFatturaChecksInOrderWithTheirIconsWritingNothing)
{
    ord04a *w = daEditore();
    ASSERT_TRUE(w);
    ModuloFatturaAcquisto &m = w->modulo;
    struct Caso {
        const char *numeroFornitore, *dataFornitore, *numero, *data, *sco1;
        QString messaggio;
        Icona icona;
        QLineEdit *casella;
    };
    const Caso casi[] = {
        {"", "32/13/2026", "21", "10/03/2026", "0", purchases::delivery::MsgDataBollaNonCorretta, Icona::Informazione,
         m.datbolw},
        {"", "", "21", "10/03/2026", "0", purchases::delivery::MsgNumeroBollaMancante, Icona::Errore, m.numbow},
        {"77", "", "21", "10/03/2026", "0", purchases::delivery::MsgDataBollaMancante, Icona::Errore, m.datbolw},
        {"77", "15/03/2026", "ventuno", "10/03/2026", "0", MsgNumeroFatturaNonCorretto, Icona::Errore, m.numordw},
        {"77", "15/03/2026", "21", "", "0", MsgDataFatturaNonCorretta, Icona::Informazione, m.datordw},
        {"77", "15/03/2026", "21", "10/03/2026", "dieci", nonNumerico(o4a("Sc. 1")), Icona::Errore, m.sco1w},
    };
    const QString prima = fotografia();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.messaggio.toStdString());
        scrivi(m.numbow, o4a(c.numeroFornitore));
        scrivi(m.datbolw, o4a(c.dataFornitore));
        scrivi(m.numordw, o4a(c.numero));
        scrivi(m.datordw, o4a(c.data));
        scrivi(m.sco1w, o4a(c.sco1));
        test::attendi(c.messaggio);
        clic(m.Command2);
        ASSERT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().last().icona, c.icona);
        EXPECT_EQ(w->focusWidget(), c.casella);
        EXPECT_TRUE(eAperta(ord04a::nome));
        EXPECT_EQ(m.numbow->text(), o4a(c.numeroFornitore));
    }
    EXPECT_EQ(fotografia(), prima);
}

TEST_F(Controfattura, CreaFatturaWritesTheInvoiceClosesTheOrderWindowsAndShowsTheSelection)
{
    auto *elenco = registro().mostra(o4a("ord05"));
    ASSERT_TRUE(elenco);
    ord04a *w = daEditore();
    ASSERT_TRUE(w);
    ModuloFatturaAcquisto &m = w->modulo;
    scrivi(m.numbow, o4a("77"));
    scrivi(m.datbolw, o4a("15/03/2026"));
    scrivi(m.numordw, o4a("25"));
    scrivi(m.datordw, o4a("16/03/2026"));
    scrivi(m.trasporto.colliw, o4a("2"));
    scrivi(m.trasporto.spesew, o4a("5"));
    scrivi(m.sco1w, o4a("10"));
    test::attendi(MsgControfatturaCreata);
    clic(m.Command2);
    eliminaChiuse();
    ASSERT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Informazione);
    const auto f = riga(o4a("testaof"), o4a("numero"), 25);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->integer(o4a("numfa")), 77);
    EXPECT_EQ(f->text(o4a("datafa")), o4a("2026-03-15"));
    EXPECT_EQ(f->text(o4a("dataor")), o4a("2026-03-16"));
    EXPECT_EQ(f->real(o4a("colli")), 2);
    EXPECT_EQ(f->text(o4a("causa")).trimmed(), o4a("ACQUISTO"));
    EXPECT_EQ(f->real(o4a("totimp")), 14);
    EXPECT_EQ(f->real(o4a("totale")), 16.98);
    EXPECT_EQ(f->text(o4a("fl1ts")), o4a("E"));
    auto righe = db.query(o4a("SELECT bns, articoli FROM ordinif ORDER BY bns"));
    ASSERT_TRUE(righe.ok());
    EXPECT_EQ(righe->size(), 2);
    EXPECT_EQ(riga(o4a("testao"), o4a("numero"), 7)->text(o4a("fl2ts")), o4a("F"));
    auto serie = db.first(o4a("SELECT ultnum FROM numeri WHERE tipo = 'FF'"));
    EXPECT_EQ((**serie).integer(o4a("ultnum")), 25);
    EXPECT_FALSE(eAperta(ord04a::nome));
    EXPECT_FALSE(eAperta(o4a("ord02")));
    EXPECT_FALSE(eAperta(o4a("ord05")));
    EXPECT_TRUE(eAperta(o4a("ord03")));
}

// A delivered line whose item is gone: the invoice is made and the user is
// told which stock was not posted.
TEST_F(Controfattura, TheStockNotPostedIsTold)
{
    inserisci(o4a("ordini"), {{o4a("codutente"), 1}, {o4a("bannoc"), Anno}, {o4a("bnumer"), 7}, {o4a("bns"), 3},
                              {o4a("tipmov"), o4a("AR")}, {o4a("articoli"), o4a("ZZ")}, {o4a("quantita"), 1.0},
                              {o4a("quanci"), 1.0}, {o4a("costof"), 2.0}, {o4a("totrig"), 2.0}, {o4a("iva"), o4a("22")}});
    ord04a *w = daEditore();
    ASSERT_TRUE(w);
    scrivi(w->modulo.numbow, o4a("77"));
    test::attendi(MsgControfatturaCreata);
    test::attendi(o4a("ZZ"));
    clic(w->modulo.Command2);
    eliminaChiuse();
    ASSERT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(riga(o4a("testaof"), o4a("numero"), 21));
}

// A note made by the receipt window: its editor opens this window, whose
// "Crea Fattura" refuses it; the editor stays open.
TEST_F(Controfattura, TheDeliveryNoteEditorOpensItAndAReceivedNoteIsRefused)
{
    purchases::delivery::DatiBolla b;
    b.numero = o4a("B1");
    b.data = QDate(Anno, 3, 5);
    ASSERT_TRUE(purchases::delivery::riceviOrdine(db, {1, Anno, 7}, b, {}).ok());
    auto *e = registro().mostra<ord02b>(nullptr, ChiaveDocumento{1, Anno, 7});
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->Command3->isEnabled());
    clic(e->Command3);
    ord04a *w = aperta<ord04a>(ord04a::nome);
    ASSERT_TRUE(w);
    const QString prima = fotografia();
    scrivi(w->modulo.numbow, o4a("77"));
    test::attendi(purchases::delivery::MsgOrdineGiaEvaso);
    clic(w->modulo.Command2);
    eliminaChiuse();
    ASSERT_TRUE(test::mancanti().isEmpty());
    // The refusal says how a note is invoiced.
    EXPECT_EQ(test::ricevuti().last().testo, MsgBollaDaImportare);
    EXPECT_EQ(fotografia(), prima);
    EXPECT_TRUE(eAperta(ord04a::nome));
    EXPECT_TRUE(eAperta(o4a("ord02b")));
}

// A discount that is not a number is refused at Enter naming its box, the
// totals left as they were.
TEST_F(Controfattura, EnterRefusesADiscountThatIsNotANumber)
{
    ord04a *w = daEditore();
    ASSERT_TRUE(w);
    ModuloFatturaAcquisto &m = w->modulo;
    scrivi(m.sco2w, o4a("5%"));
    test::attendi(nonNumerico(o4a("Sc. 2")));
    invio(m.sco2w);
    ASSERT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(m.timpw->text(), o4a("10,00"));
}

// The order deleted by another desktop meanwhile: "Crea Fattura" says so,
// writes nothing, and the windows close as after a creation.
TEST_F(Controfattura, AnOrderGoneMeanwhileIsReportedAndTheWindowsClose)
{
    ord04a *w = daEditore();
    ASSERT_TRUE(w);
    ASSERT_TRUE(db.exec(o4a("DELETE FROM testao WHERE numero = 7")).ok());
    const QString prima = fotografia();
    scrivi(w->modulo.numbow, o4a("77"));
    test::attendi(purchases::delivery::MsgOrdineNonPresente);
    clic(w->modulo.Command2);
    eliminaChiuse();
    ASSERT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(fotografia(), prima);
    EXPECT_FALSE(eAperta(ord04a::nome));
    EXPECT_FALSE(eAperta(o4a("ord02")));
    EXPECT_TRUE(eAperta(o4a("ord03")));
}

// The confirmation window's form: its own button, the rounding box read
// into the totals with Enter in it recomputing them, and the expenses no
// longer repeated among the totals.
TEST_F(Controfattura, TheFormsOptionsGiveTheConfirmationLayout)
{
    QWidget finestra;
    ModuloFatturaAcquisto m;
    int ricalcoli = 0;
    m.crea(&finestra, {QStringLiteral("Conferma"), true, false}, [&ricalcoli] { ++ricalcoli; });
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    EXPECT_EQ(m.Command2->text(), o4a("Conferma"));
    ASSERT_TRUE(m.arrow);
    EXPECT_EQ(kit::etichettaDi(m.arrow)->text(), o4a("Arrotond."));
    EXPECT_TRUE(kit::etichettaDi(m.spesetw)->text().isEmpty());
    scrivi(m.trasporto.spesew, o4a("5"));
    invio(m.trasporto.spesew);
    EXPECT_EQ(finestra.focusWidget(), m.trasporto.pesow);
    EXPECT_TRUE(m.spesetw->text().isEmpty());
    invio(m.sco2w);
    EXPECT_EQ(finestra.focusWidget(), m.Command2);
    invio(m.arrow);
    EXPECT_EQ(finestra.focusWidget(), m.Command2);
    EXPECT_EQ(ricalcoli, 3);

    struct Caso {
        const char *sconto, *arrotondamento;
        QString errore;
        QLineEdit *casella;
    };
    const Caso casi[] = {
        {"x", "0", nonNumerico(o4a("Sc. 1")), m.sco1w},
        {"10", "meno", nonNumerico(o4a("Arrotond.")), m.arrow},
        {"10", "-0,49", QString(), nullptr},
        {"", "", QString(), nullptr},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.arrotondamento);
        scrivi(m.sco1w, o4a(c.sconto));
        scrivi(m.arrow, o4a(c.arrotondamento));
        const ModuloFatturaAcquisto::LetturaTermini l = m.termini();
        EXPECT_EQ(l.errore, c.errore);
        EXPECT_EQ(l.casella, c.casella);
        if (l.ok()) {
            EXPECT_EQ(l.termini.sconto1, *Decimal::parse(o4a(*c.sconto ? c.sconto : "0")));
            EXPECT_EQ(l.termini.arrotondamento, *Decimal::parse(*c.arrotondamento ? o4a("-0.49") : o4a("0")));
            EXPECT_EQ(l.termini.spese, Decimal::fromInt(5));
            // An empty box reads 0 and shows it.
            EXPECT_FALSE(m.arrow->text().isEmpty());
        }
    }
}

} // namespace prova_ord04a
