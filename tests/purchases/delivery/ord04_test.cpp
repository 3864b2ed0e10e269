// The receipt window ord04 driven as a user drives it: opened by the
// order editor's "BOLLA" on its order, the boxes it proposes, the Enter
// chain and its colours, the checks of "Crea Bolla" in their order with
// their icons, the receipt written with the typed note and transport,
// both windows closing and the order list coming back, and an order
// already received shown as stored and refused.

#include "tables/finestre_prova.h"

#include "core/formato.h"
#include "core/tasti.h"
#include "documents/selezione.h"
#include "purchases/delivery/ord04.h"
#include "purchases/delivery/ord15.h"
#include "purchases/delivery/ricevimento.h"
#include "purchases/orders/apertura_ordini.h"
#include "purchases/orders/ord02.h"
#include "purchases/orders/ord05.h"
#include "core/elenco.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::purchases::delivery;

namespace prova_ord04 {

QString o4(const char *t) { return QString::fromUtf8(t); }

using ElencoProva = FinestraRicevente<documents::SelezioneDocumenti>;

class CaricoFornitori : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = Anno;
        contesto().descrizione_societa = o4("DITTA PROVA SRL");
        ElencoProva::ricevuta.reset();
        registro().registra(o4("ord05"), [] { return new ElencoProva; });
        inserisci(o4("articoli"), {{o4("codart"), o4("A1")}, {o4("desart"), o4("ARTICOLO A1")}, {o4("prisec"), 1}});
        ordine(7);
        inserisci(o4("ordini"), {{o4("codutente"), 1}, {o4("bannoc"), Anno}, {o4("bnumer"), 7}, {o4("bns"), 1},
                                 {o4("tipmov"), o4("AR")}, {o4("articoli"), o4("A1")}, {o4("quantita"), 4.0},
                                 {o4("quanci"), 4.0}, {o4("costof"), 2.5}});
    }

    static inline const int Anno = QDate::currentDate().year();

    void ordine(qint64 numero, data::Values altro = {})
    {
        data::Values v{{o4("codutente"), 1},         {o4("anno"), Anno},        {o4("numero"), numero},
                       {o4("dataor"), o4("2026-03-10")}, {o4("codfor"), 5},        {o4("dscfornitore"), o4("ROSSI SPA")},
                       {o4("tipodoc"), o4("ORDFOR")},     {o4("fl2ts"), o4("O")},   {o4("fl1ts"), o4(" ")}};
        for (const auto &c : altro) {
            v.removeIf([&](const auto &x) { return x.first == c.first; });
            v.append(c);
        }
        inserisci(o4("testao"), v);
    }

    // The editor on order `numero`, and the receipt its "BOLLA" opens.
    static ord04 *daEditore(qint64 numero = 7)
    {
        auto *e = registro().mostra<ord02>(nullptr, purchases::orders::AperturaOrdineFornitore{{1, Anno, numero}, {}, {}, false});
        EXPECT_TRUE(e);
        if (!e)
            return nullptr;
        EXPECT_TRUE(e->Command1->isEnabled());
        clic(e->Command1);
        return aperta<ord04>(ord04::nome);
    }

    static void invio(QWidget *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }

    static QColor sfondo(const QWidget *w) { return w->palette().color(QPalette::Base); }
};

TEST_F(CaricoFornitori, TheEditorsBollaOpensItOnTheOrderWithTheProposedNote)
{
    ord04 *w = daEditore();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), o4("Carico Fornitori"));
    EXPECT_EQ(w->numordw->text(), o4("7"));
    EXPECT_EQ(w->annordw->text(), QString::number(Anno));
    EXPECT_EQ(w->datordw->text(), o4("10/03/2026"));
    EXPECT_EQ(w->datbolw->text(), dataBreve(QDate::currentDate()));
    EXPECT_EQ(w->annobow->text(), QString::number(Anno));
    EXPECT_TRUE(w->numbow->text().isEmpty());
    for (QLineEdit *b : {w->trasporto.colliw, w->trasporto.pesow, w->trasporto.spesew})
        EXPECT_EQ(b->text(), o4("0")) << b->objectName().toStdString();
    EXPECT_TRUE(w->trasporto.notew->text().isEmpty());
    // The reason starts from code 4; the card has only its own rows.
    EXPECT_EQ(w->trasporto.DBCombo4->currentText(), o4("ACQUISTO"));
    EXPECT_FALSE(w->trasporto.data1w || w->trasporto.oraw || w->trasporto.DBCombo1);
    EXPECT_EQ(w->desutew->text(), o4("DITTA PROVA SRL"));
    EXPECT_EQ(w->Command2->text(), o4("Crea Bolla"));
    for (QLineEdit *b : {w->numordw, w->annordw, w->datordw, w->annobow, w->desutew})
        EXPECT_TRUE(b->isReadOnly()) << b->objectName().toStdString();
}

TEST_F(CaricoFornitori, EnterGoesAlongItsChainAndTheFocusedBoxIsLightGreen)
{
    ord04 *w = daEditore();
    ASSERT_TRUE(w);
    ModuloTrasporto &t = w->trasporto;
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    struct Caso {
        QLineEdit *box;
        QWidget *poi;
    };
    const Caso casi[] = {
        {w->numbow, w->datbolw}, {w->datbolw, w->datbolw}, {t.colliw, t.pesow},
        {t.pesow, t.spesew},     {t.notew, t.spesew},      {t.spesew, w->Command2},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        invio(c.box);
        EXPECT_EQ(w->focusWidget(), c.poi);
        if (auto *box = qobject_cast<QLineEdit *>(c.poi)) {
            EXPECT_EQ(sfondo(box), verdeChiaro());
            for (QLineEdit *altro : {w->numbow, w->datbolw, t.colliw, t.pesow, t.notew, t.spesew}) {
                if (altro != box) {
                    EXPECT_EQ(sfondo(altro), grigioChiaro()) << altro->objectName().toStdString();
                }
            }
        }
    }
}

TEST_F(CaricoFornitori, CreaBollaChecksInOrderWithTheirIcons)
{
    ord04 *w = daEditore();
    ASSERT_TRUE(w);
    struct Caso {
        const char *numero, *data, *colli, *peso, *spese;
        QString messaggio;
        Icona icona;
    };
    const Caso casi[] = {
        {"", "32/13/2026", "x", "0", "0", MsgDataBollaNonCorretta, Icona::Informazione},
        {"", "", "0", "0", "0", MsgNumeroBollaMancante, Icona::Errore},
        {"B7", "", "0", "0", "0", MsgDataBollaMancante, Icona::Errore},
        {"B7", "15/03/2026", "tre", "0", "0", o4("ATTENZIONE !!! Il campo Nr.Colli deve contenere un numero"),
         Icona::Errore},
        {"B7", "15/03/2026", "3", "?", "0", o4("ATTENZIONE !!! Il campo Peso(Kg) deve contenere un numero"),
         Icona::Errore},
        {"B7", "15/03/2026", "3", "1", "x", o4("ATTENZIONE !!! Il campo Spese Trasporto deve contenere un numero"),
         Icona::Errore},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.messaggio.toStdString());
        scrivi(w->numbow, o4(c.numero));
        scrivi(w->datbolw, o4(c.data));
        scrivi(w->trasporto.colliw, o4(c.colli));
        scrivi(w->trasporto.pesow, o4(c.peso));
        scrivi(w->trasporto.spesew, o4(c.spese));
        test::attendi(c.messaggio);
        clic(w->Command2);
        ASSERT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().last().icona, c.icona);
        // Nothing written, the window open with the boxes as typed.
        EXPECT_EQ(riga(o4("testao"), o4("numero"), 7)->text(o4("fl2ts")), o4("O"));
        EXPECT_TRUE(eAperta(ord04::nome));
        EXPECT_EQ(w->numbow->text(), o4(c.numero));
    }
}

TEST_F(CaricoFornitori, CreaBollaReceivesTheOrderAndClosesBothWindows)
{
    ord04 *w = daEditore();
    ASSERT_TRUE(w);
    scrivi(w->numbow, o4("B7"));
    scrivi(w->datbolw, o4("15/03/2026"));
    scrivi(w->trasporto.colliw, o4("2"));
    scrivi(w->trasporto.pesow, o4("10,5"));
    scrivi(w->trasporto.notew, o4("FRAGILE"));
    scrivi(w->trasporto.spesew, o4("8"));
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::ricevuti().isEmpty());
    const auto h = riga(o4("testao"), o4("numero"), 7);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->text(o4("numbol")), o4("B7"));
    EXPECT_EQ(h->text(o4("datbol")), o4("2026-03-15"));
    EXPECT_EQ(h->text(o4("fl1ts")), o4("E"));
    EXPECT_EQ(h->text(o4("fl2ts")), o4("B"));
    EXPECT_EQ(h->text(o4("tipodoc")).trimmed(), o4("DDTACQ"));
    EXPECT_EQ(h->real(o4("peso")), 10.5);
    EXPECT_EQ(h->real(o4("colli")), 2);
    EXPECT_EQ(h->real(o4("spese")), 8);
    EXPECT_EQ(h->text(o4("note")), o4("FRAGILE"));
    EXPECT_EQ(h->text(o4("causa")), o4("ACQUISTO"));
    auto a1 = db.first(o4("SELECT qgia, valgia FROM articoli WHERE codart = 'A1'"));
    ASSERT_TRUE(a1.ok() && a1->has_value());
    EXPECT_EQ((**a1).real(o4("qgia")), 4);
    EXPECT_EQ((**a1).real(o4("valgia")), 10);
    EXPECT_FALSE(eAperta(ord04::nome));
    EXPECT_FALSE(eAperta(o4("ord02")));
    EXPECT_TRUE(eAperta(o4("ord05")));
}

// From the order list through the editor to the receipt: the list stays
// on screen and no longer shows the received order among the open ones.
TEST_F(CaricoFornitori, TheOrderListRefreshesOnTheReceipt)
{
    registro().registra<ord05>();
    documents::SelezioneDocumenti s;
    s.lato = documents::Lato::Acquisto;
    s.societa = 1;
    s.anno = Anno;
    s.stato = o4("O");
    auto *elenco = registro().mostra<ord05>(nullptr, s);
    ASSERT_TRUE(elenco);
    const auto numeri = [elenco] {
        QList<qint64> out;
        for (const data::Row &r : elenco->righeMostrate())
            out << r.integer(o4("numero"));
        return out;
    };
    EXPECT_EQ(numeri(), QList<qint64>{7});
    auto *e = registro().mostra<ord02>(elenco, purchases::orders::AperturaOrdineFornitore{{1, Anno, 7}, {}, {}, false});
    ASSERT_TRUE(e);
    clic(e->Command1);
    auto *w = aperta<ord04>(ord04::nome);
    ASSERT_TRUE(w);
    scrivi(w->numbow, o4("B7"));
    clic(w->Command2);
    eliminaChiuse();
    avvisiConsegnati();
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_FALSE(eAperta(ord04::nome));
    EXPECT_FALSE(eAperta(o4("ord02")));
    ASSERT_EQ(aperta<ord05>(ord05::nome), elenco);
    EXPECT_TRUE(numeri().isEmpty());
}

// A note just made by "Crea Bolla" shows in the list of notes what was
// delivered: its taxable amount, VAT and total in its row and in the
// list's totals.
TEST_F(CaricoFornitori, TheListOfNotesShowsWhatTheNoteJustMadeIsWorth)
{
    // 4 ordered at 2,50, 3 delivered (22 %).
    ASSERT_TRUE(db.exec(o4("UPDATE ordini SET iva = '22', quanci = 3, totrig = 10")).ok());
    ord04 *w = daEditore();
    ASSERT_TRUE(w);
    scrivi(w->numbow, o4("B7"));
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::ricevuti().isEmpty());
    documents::SelezioneDocumenti s;
    s.lato = documents::Lato::Acquisto;
    s.societa = 1;
    s.anno = Anno;
    auto *elenco = registro().mostra<ord15>(nullptr, s);
    ASSERT_TRUE(elenco);
    const QAbstractItemModel *m = elenco->flex1->model();
    ASSERT_EQ(m->rowCount(), 1);
    const auto cella = [m](const char *intestazione) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == o4(intestazione))
                return m->index(0, c).data().toString();
        return o4("<nessuna colonna>");
    };
    EXPECT_EQ(cella("Imponibile"), o4("7,50"));
    EXPECT_EQ(cella("Iva"), o4("1,65"));
    EXPECT_EQ(cella("Totale"), o4("9,15"));
    clic(elenco->Command5);
    EXPECT_EQ(elenco->timpw->text(), o4("7,50"));
    EXPECT_EQ(elenco->tivaw->text(), o4("1,65"));
    EXPECT_EQ(elenco->totaw->text(), o4("9,15"));
}

TEST_F(CaricoFornitori, AReceivedOrderShowsItsNoteAndIsRefused)
{
    ordine(8, {{o4("fl1ts"), o4("E")}, {o4("fl2ts"), o4("B")}, {o4("numbol"), o4("X1")},
               {o4("datbol"), o4("2025-12-30")}, {o4("colli"), 3.0}, {o4("note"), o4("VECCHIA")},
               {o4("causa"), o4("ACQUISTO")}});
    auto *w = registro().mostra<ord04>(nullptr, documents::ChiaveDocumento{1, Anno, 8});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->numbow->text(), o4("X1"));
    EXPECT_EQ(w->datbolw->text(), o4("30/12/2025"));
    EXPECT_EQ(w->annobow->text(), o4("2025"));
    EXPECT_EQ(w->trasporto.colliw->text(), o4("3"));
    EXPECT_EQ(w->trasporto.notew->text(), o4("VECCHIA"));
    test::attendi(MsgOrdineGiaEvaso);
    clic(w->Command2);
    ASSERT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    EXPECT_EQ(riga(o4("testao"), o4("numero"), 8)->text(o4("numbol")), o4("X1"));
}

// Received by another desktop after this window opened: the receipt
// refuses inside its transaction and the stock is not loaded again.
TEST_F(CaricoFornitori, AnOrderReceivedElsewhereAfterOpeningIsRefused)
{
    auto *w = registro().mostra<ord04>(nullptr, documents::ChiaveDocumento{1, Anno, 7});
    ASSERT_TRUE(w);
    ASSERT_TRUE(db.exec(o4("UPDATE testao SET fl1ts = 'E', fl2ts = 'B', numbol = 'ALTRA' WHERE numero = 7")).ok());
    scrivi(w->numbow, o4("B7"));
    test::attendi(MsgOrdineGiaEvaso);
    clic(w->Command2);
    ASSERT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(riga(o4("testao"), o4("numero"), 7)->text(o4("numbol")), o4("ALTRA"));
    EXPECT_EQ(righe(o4("movimag")), 0);
    EXPECT_TRUE(eAperta(ord04::nome));
}

// Deleted by another desktop after this window opened: said, nothing
// written, and both windows close as after a receipt.
TEST_F(CaricoFornitori, AnOrderGoneMeanwhileIsSaidAndBothWindowsClose)
{
    ord04 *w = daEditore();
    ASSERT_TRUE(w);
    ASSERT_TRUE(db.exec(o4("DELETE FROM testao WHERE numero = 7")).ok());
    scrivi(w->numbow, o4("B7"));
    test::attendi(MsgOrdineNonPresente);
    clic(w->Command2);
    eliminaChiuse();
    ASSERT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    EXPECT_EQ(righe(o4("movimag")), 0);
    EXPECT_FALSE(riga(o4("ordini"), o4("bnumer"), 7)->isNull(o4("quanci")));
    EXPECT_TRUE(riga(o4("ordini"), o4("bnumer"), 7)->isNull(o4("bdator")));
    EXPECT_FALSE(eAperta(ord04::nome));
    EXPECT_FALSE(eAperta(o4("ord02")));
}

TEST_F(CaricoFornitori, WithoutACompanyItDoesNotOpen)
{
    contesto().codice_societa = 0;
    test::attendi(o4("ATTENZIONE !!!. Società non selezionata"));
    EXPECT_FALSE(registro().mostra<ord04>(nullptr, documents::ChiaveDocumento{0, Anno, 7}));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace prova_ord04
