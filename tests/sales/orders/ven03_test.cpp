// The order list ven03, driven as a user drives it: the list of the
// working year opened on its last order, the state options, the search by
// year and by date, the hand-over to the order editor (a stand-in that
// records what it was opened with), the list following new orders, and
// the menu entry.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "customers/contesto_clienti.h"
#include "sales/orders/contesto_ordini.h"
#include "sales/orders/elenco_ordini.h"
#include "sales/orders/ven02.h"
#include "sales/orders/ven03.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QRadioButton>
#include <QScrollBar>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::orders;

namespace {

// The order editor as the list sees it: a window opened with the order.
class EditorProva : public QWidget, public ApertaCon<AperturaOrdine> {
public:
    bool apri(const AperturaOrdine &a) override
    {
        aperture.append(a);
        return true;
    }
    static inline QList<AperturaOrdine> aperture;
};

class ElencoOrdini : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        EditorProva::aperture.clear();
        registro().registra(QStringLiteral("ven02"), [] { return new EditorProva; });
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2025;
        // Written out of order: the list is in order of number.
        ordine(2025, 3, u"L", u"2025-03-15", u"ROSSI SPA", u"002");
        ordine(2025, 1, u"L", u"2025-01-10", u"BIANCHI SRL", u"001");
        ordine(2025, 2, u"L", u"2025-03-15", u"VERDI SNC", u"001");
        ordine(2025, 4, u"B", u"2025-03-15", u"NERI", u"001");
        ordine(2025, 5, u"F", u"2025-04-01", u"GIALLI", u"001");
        ordine(2024, 7, u"L", u"2024-12-20", u"BLU SAS", u"003");
        ordine(2024, 8, u"A", u"2024-12-21", u"ROSA", u"001");
        // Another company's orders never show.
        ordine(2025, 9, u"L", u"2025-03-15", u"ALTRA", u"001", 2);
    }

    void ordine(int anno, qint64 numero, QStringView stato, QStringView data, QStringView cliente, QStringView listino,
                int societa = 1)
    {
        inserisci(QStringLiteral("testa"), valori(anno, numero, stato, data, cliente, listino, societa));
    }

    static data::Values valori(int anno, qint64 numero, QStringView stato, QStringView data, QStringView cliente,
                               QStringView listino, int societa = 1)
    {
        return {{QStringLiteral("codutente"), societa},
                {QStringLiteral("anno"), anno},
                {QStringLiteral("numero"), numero},
                {QStringLiteral("dataor"), data.toString()},
                {QStringLiteral("dsccliente"), cliente.toString()},
                {QStringLiteral("dscsede"), QString(QStringLiteral("SEDE ") + cliente.toString())},
                {QStringLiteral("codlis"), listino.toString()},
                {QStringLiteral("flagfa"), stato.toString()}};
    }

    static QStringList colonna(const ven03 *w, int c)
    {
        QStringList out;
        for (int r = 0; r < w->DBGrid1->model()->rowCount(); ++r)
            out << w->DBGrid1->model()->index(r, c).data().toString();
        return out;
    }

    static QStringList numeri(const ven03 *w) { return colonna(w, 1); }

    static qint64 numeroCorrente(const ven03 *w)
    {
        const auto r = w->rigaCorrente();
        return r ? r->integer(QStringLiteral("numero")) : -1;
    }

    static void scegliRiga(ven03 *w, const QString &numero)
    {
        const int r = int(numeri(w).indexOf(numero));
        ASSERT_GE(r, 0) << numero.toStdString();
        w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(r, 2));
    }

    // Clicks an option on its round button.
    static void clicOpzione(QRadioButton *opzione)
    {
        ASSERT_TRUE(opzione->isVisible());
        QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(6, opzione->height() / 2));
    }

    static ven03 *apriElenco()
    {
        auto *w = apri<ven03>(ven03::nome);
        QApplication::processEvents();
        return w;
    }
};

TEST_F(ElencoOrdini, OpensOnTheOpenOrdersOfTheWorkingYearAtTheLastNumber)
{
    auto *w = apriElenco();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Ordini"));
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("Selezione Ordini Clienti"));
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("Selezione"));
    EXPECT_EQ(w->Option2->text(), QStringLiteral("Anno "));
    EXPECT_EQ(w->Option1->text(), QStringLiteral(" Data Ordine"));
    EXPECT_EQ(w->Command4->text(), QStringLiteral("Gestione "));
    QStringList intestazioni;
    for (int c = 0; c < w->DBGrid1->model()->columnCount(); ++c)
        intestazioni << w->DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(intestazioni, QStringList({u"DataOrdine"_qs, u"Numero"_qs, u"Cliente"_qs, u"Sede"_qs, u"Lis"_qs,
                                         u"Stato"_qs, u"Stampa"_qs, u"Anno"_qs}));

    EXPECT_EQ(numeri(w), QStringList({u"1"_qs, u"2"_qs, u"3"_qs}));
    EXPECT_EQ(numeroCorrente(w), 3);
    const QModelIndex data = w->DBGrid1->model()->index(2, 0);
    EXPECT_EQ(data.data().toString(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(data.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(colonna(w, 2).last(), QStringLiteral("ROSSI SPA"));
    EXPECT_EQ(colonna(w, 3).last(), QStringLiteral("SEDE ROSSI SPA"));
    EXPECT_EQ(colonna(w, 7).last(), QStringLiteral("2025"));

    EXPECT_EQ(w->annow->text(), QStringLiteral("2025"));
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_EQ(contesto<ContestoOrdini>().anno_ordine, 2025);
    EXPECT_EQ(contesto().modo_documento, QStringLiteral("N"));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(ElencoOrdini, AWorkingYearOfZeroShowsTheCurrentYearOverAnEmptyList)
{
    contesto().anno_lavoro = 0;
    auto *w = apriElenco();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->annow->text(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
    EXPECT_FALSE(w->rigaCorrente());
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(ElencoOrdini, EachStateListsTheWorkingYearOnItsLastOrderAndEmptyOnesSayNothing)
{
    auto *w = apriElenco();
    ASSERT_TRUE(w);
    // A search of another year does not change the year of the states.
    scrivi(w->annow, QStringLiteral("2024"));
    clic(w->Command1);
    ASSERT_EQ(numeri(w), QStringList({u"7"_qs}));

    const struct {
        QRadioButton *opzione;
        QStringList numeri;
    } casi[] = {
        {w->Option4, {u"4"_qs}},
        {w->Option5, {u"5"_qs}},
        {w->Option6, {}},
        {w->Option3, {u"1"_qs, u"2"_qs, u"3"_qs}},
    };
    for (const auto &c : casi) {
        clicOpzione(c.opzione);
        EXPECT_TRUE(c.opzione->isChecked());
        EXPECT_EQ(numeri(w), c.numeri) << c.opzione->objectName().toStdString();
        if (c.numeri.isEmpty()) {
            EXPECT_FALSE(w->rigaCorrente());
        } else {
            EXPECT_EQ(numeroCorrente(w), c.numeri.last().toLongLong());
        }
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(ElencoOrdini, ALongListOpensOnItsHighestNumberReadingOnlyItsLastPages)
{
    data::Transaction tx(db);
    for (int i = 0; i < 900; ++i)
        ASSERT_TRUE(db.insert(QStringLiteral("testa"),
                              valori(2025, 1000 + (i * 7) % 900, u"L", u"2025-05-01", u"CLIENTE", u"001")));
    ASSERT_TRUE(tx.commit());
    auto *w = apriElenco();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 903);
    EXPECT_EQ(numeroCorrente(w), 1899);
    QScrollBar *barra = w->DBGrid1->verticalScrollBar();
    EXPECT_EQ(barra->value(), barra->maximum());
    EXPECT_LE(w->modello()->righeLette(), 2 * ModelloElenco::RighePerPagina);
}

TEST_F(ElencoOrdini, SearchByYearListsItsOpenOrdersOrSaysWhy)
{
    auto *w = apriElenco();
    ASSERT_TRUE(w);
    clicOpzione(w->Option5);
    const QStringList fatturati = {u"5"_qs};
    ASSERT_EQ(numeri(w), fatturati);

    const struct {
        QString anno;
        QString messaggio;
        QStringList numeri;
        int annoOrdine;
    } casi[] = {
        // A year that is no year leaves the list as it was.
        {QString(), MsgAnnoRicerca, fatturati, 0},
        {QStringLiteral("0"), MsgAnnoRicerca, fatturati, 0},
        {QStringLiteral("20x5"), MsgAnnoRicerca, fatturati, 0},
        {QStringLiteral("-3"), MsgAnnoRicerca, fatturati, 0},
        {QStringLiteral("2023"), MsgNessunOrdine, {}, 2023},
        {QStringLiteral("2024"), QString(), {u"7"_qs}, 2024},
        // Whatever state is chosen, the search lists the open orders.
        {QStringLiteral("2025"), QString(), {u"1"_qs, u"2"_qs, u"3"_qs}, 2025},
    };
    for (const auto &c : casi) {
        const qsizetype prima = test::ricevuti().size();
        if (!c.messaggio.isEmpty())
            test::attendi(c.messaggio);
        scrivi(w->annow, c.anno);
        clic(w->Command1);
        EXPECT_EQ(numeri(w), c.numeri) << c.anno.toStdString();
        EXPECT_EQ(contesto<ContestoOrdini>().anno_ordine, c.annoOrdine) << c.anno.toStdString();
        ASSERT_EQ(test::ricevuti().size(), prima + (c.messaggio.isEmpty() ? 0 : 1)) << c.anno.toStdString();
        if (!c.messaggio.isEmpty()) {
            const Icona attesa = c.messaggio == MsgNessunOrdine ? Icona::Informazione : Icona::Nessuna;
            EXPECT_EQ(test::ricevuti().last().icona, attesa) << c.anno.toStdString();
        }
        if (!c.numeri.isEmpty()) {
            EXPECT_EQ(numeroCorrente(w), c.numeri.last().toLongLong());
        }
    }
    EXPECT_TRUE(w->Option5->isChecked());
    EXPECT_EQ(contesto().anno_lavoro, 2025);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(ElencoOrdini, SearchByDateListsTheOpenOrdersOfThatDay)
{
    auto *w = apriElenco();
    ASSERT_TRUE(w);
    clicOpzione(w->Option1);
    const struct {
        QString data;
        QString messaggio;
        QStringList numeri;
    } casi[] = {
        {QStringLiteral("15/03/2025"), QString(), {u"2"_qs, u"3"_qs}},
        {QStringLiteral("32/13/2025"), MsgDataOrdineErrata, {u"2"_qs, u"3"_qs}},
        {QString(), MsgDataOrdineErrata, {u"2"_qs, u"3"_qs}},
        {QStringLiteral("20/12/2024"), QString(), {u"7"_qs}},
        {QStringLiteral("01/04/2025"), MsgNessunOrdine, {}},
    };
    for (const auto &c : casi) {
        if (!c.messaggio.isEmpty())
            test::attendi(c.messaggio);
        scrivi(w->Text1, c.data);
        clic(w->Command1);
        EXPECT_EQ(numeri(w), c.numeri) << c.data.toStdString();
        if (!c.messaggio.isEmpty()) {
            EXPECT_EQ(test::ricevuti().last().icona, Icona::Informazione);
        }
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(ElencoOrdini, ManagingOpensTheEditorOnTheRowsOrderAndClosesTheList)
{
    contesto().anno_lavoro = 2023;
    auto *w = apriElenco();
    ASSERT_TRUE(w);
    // An empty list has no order to open.
    test::attendi(MsgScegliOrdine);
    clic(w->Command4);
    EXPECT_TRUE(EditorProva::aperture.isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Nessuna);
    EXPECT_TRUE(eAperta(ven03::nome));

    scrivi(w->annow, QStringLiteral("2025"));
    clic(w->Command1);
    scegliRiga(w, QStringLiteral("2"));
    clic(w->Command4);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(ven03::nome));
    EXPECT_TRUE(eAperta(QStringLiteral("ven02")));
    ASSERT_EQ(EditorProva::aperture.size(), 1);
    const AperturaOrdine &a = EditorProva::aperture.first();
    EXPECT_EQ(a.chiave, (ChiaveOrdine{1, 2025, 2}));
    EXPECT_EQ(a.data, QDate(2025, 3, 15));
    EXPECT_EQ(a.listino, QStringLiteral("001"));
    EXPECT_EQ(contesto().anno_lavoro, 2025);
    EXPECT_EQ(contesto<ContestoOrdini>().numero_vendita, 2.0);
    EXPECT_EQ(contesto<ContestoOrdini>().data_documento, QDate(2025, 3, 15));
    EXPECT_EQ(contesto().listino_corrente, QStringLiteral("001"));
    EXPECT_EQ(contesto().modo_documento, QStringLiteral("N"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(ElencoOrdini, EnterOnARowOpensItsOrder)
{
    auto *w = apriElenco();
    ASSERT_TRUE(w);
    clicOpzione(w->Option4);
    w->DBGrid1->setFocus();
    QTest::keyClick(w->DBGrid1, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(ven03::nome));
    ASSERT_EQ(EditorProva::aperture.size(), 1);
    EXPECT_EQ(EditorProva::aperture.first().chiave, (ChiaveOrdine{1, 2025, 4}));
}

TEST_F(ElencoOrdini, ANewOrderTakesTheTypedYearAndNothingChangesWhenItIsNoYear)
{
    contesto().codice_cliente = 12;
    contesto<ContestoClienti>().descrizione_cliente = QStringLiteral("ROSSI SPA");
    auto *w = apriElenco();
    ASSERT_TRUE(w);
    for (const QString &anno : {QString(), QStringLiteral("0"), QStringLiteral("abcd")}) {
        test::attendi(MsgAnnoNuovoOrdine);
        scrivi(w->annow, anno);
        clic(w->Command2);
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Nessuna);
        EXPECT_EQ(contesto().anno_lavoro, 2025) << anno.toStdString();
        EXPECT_EQ(contesto().codice_cliente, 12);
        EXPECT_TRUE(eAperta(ven03::nome));
    }
    EXPECT_TRUE(EditorProva::aperture.isEmpty());

    scrivi(w->annow, QStringLiteral("2026"));
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(ven03::nome));
    ASSERT_EQ(EditorProva::aperture.size(), 1);
    const AperturaOrdine &a = EditorProva::aperture.first();
    EXPECT_EQ(a.chiave, (ChiaveOrdine{1, 2026, 0}));
    EXPECT_EQ(a.data, QDate::currentDate());
    EXPECT_TRUE(a.listino.isEmpty());
    EXPECT_EQ(contesto().anno_lavoro, 2026);
    EXPECT_EQ(contesto().codice_cliente, 0);
    EXPECT_EQ(contesto().codice_sede, 0);
    EXPECT_TRUE(contesto<ContestoClienti>().descrizione_cliente.trimmed().isEmpty());
    EXPECT_EQ(contesto<ContestoOrdini>().numero_vendita, 0.0);
    EXPECT_EQ(contesto().modo_documento, QStringLiteral("S"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(ElencoOrdini, ClosingTheEditorBringsTheListBackOnTheYearItWasOpenedFor)
{
    registro().registra<ven02>();
    auto *w = apriElenco();
    ASSERT_TRUE(w);
    scrivi(w->annow, QStringLiteral("2024"));
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(ven03::nome));
    auto *e = aperta<ven02>(ven02::nome);
    ASSERT_TRUE(e);
    e->close();
    eliminaChiuse();
    w = aperta<ven03>(ven03::nome);
    ASSERT_TRUE(w);
    QApplication::processEvents();
    EXPECT_EQ(w->annow->text(), QStringLiteral("2024"));
    EXPECT_EQ(numeri(w), QStringList({u"7"_qs}));
    EXPECT_EQ(numeroCorrente(w), 7);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(ElencoOrdini, WithoutTheOrderEditorNothingOpensIt)
{
    registro().svuota();
    registro().registra<ven03>();
    auto *w = apriElenco();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_FALSE(w->Command4->isEnabled());
    // Enter on a row does nothing either.
    w->DBGrid1->setFocus();
    QTest::keyClick(w->DBGrid1, Qt::Key_Return);
    EXPECT_TRUE(eAperta(ven03::nome));
    EXPECT_EQ(EditorProva::aperture.size(), 0);
}

TEST_F(ElencoOrdini, AnOrderSavedElsewhereShowsAndTheRowChosenStays)
{
    auto *w = apriElenco();
    ASSERT_TRUE(w);
    scegliRiga(w, QStringLiteral("2"));
    {
        data::Transaction tx(db);
        ASSERT_TRUE(db.insert(QStringLiteral("testa"), valori(2025, 6, u"L", u"2025-06-01", u"NUOVO", u"001")));
        ASSERT_TRUE(tx.commit());
    }
    avvisiConsegnati();
    EXPECT_EQ(numeri(w), QStringList({u"1"_qs, u"2"_qs, u"3"_qs, u"6"_qs}));
    EXPECT_EQ(numeroCorrente(w), 2);
    EXPECT_EQ(colonna(w, 2).last(), QStringLiteral("NUOVO"));
}

TEST_F(ElencoOrdini, TheMenuEntryOpensTheList)
{
    contesto().abilita_tutto = QStringLiteral("Si");
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    QAction *voce = azioneMenu(principale, QStringLiteral("mnuven"));
    ASSERT_TRUE(voce);
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    auto *w = aperta<ven03>(ven03::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(numeri(w), QStringList({u"1"_qs, u"2"_qs, u"3"_qs}));
}

} // namespace

namespace {

// Tab goes through the selection in its rows' order, the search button
// among them, then through the buttons under the list.
TEST_F(ElencoOrdini, TabGoesThroughTheSelectionRowsThenTheButtons)
{
    ven03 *w = apriElenco();
    ASSERT_TRUE(w);
    QStringList catena;
    for (QWidget *x = w->Option2->nextInFocusChain(); x && x != w->Option2; x = x->nextInFocusChain()) {
        if (x->focusPolicy() & Qt::TabFocus)
            catena << x->objectName();
        if (x == w->Command3)
            break;
    }
    EXPECT_EQ(catena, (QStringList{QStringLiteral("annow"), QStringLiteral("Option1"), QStringLiteral("Text1"),
                                   QStringLiteral("Command1"), QStringLiteral("Option3"), QStringLiteral("Option4"),
                                   QStringLiteral("Option5"), QStringLiteral("Option6"), QStringLiteral("Command2"),
                                   QStringLiteral("Command4"), QStringLiteral("Command3")}));
}

} // namespace
