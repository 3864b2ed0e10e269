#include "azienda_prova.h"
#include "core/formato.h"
#include "tables/listini_fornitori.h"
#include "tables/ord06.h"
#include "tables/ord07.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace vesk;
using namespace vesk::tables;

namespace {

void testata(const data::Database &db, const QString &codice, const QString &descrizione, const QVariant &datval = {})
{
    ASSERT_TRUE(db.insert(QStringLiteral("fistini"), {{QStringLiteral("codlis"), codice},
                                                      {QStringLiteral("dsclistino"), descrizione},
                                                      {QStringLiteral("perce"), 7},
                                                      {QStringLiteral("datval"), datval}})
                    .ok());
}

void righeListino(const data::Database &db, const QString &codice, int quante)
{
    auto presente = db.hasTable(QStringLiteral("listi02"));
    ASSERT_TRUE(presente.ok());
    if (!*presente) {
        ASSERT_TRUE(db.script(QStringLiteral("CREATE TABLE listi02 (codlis TEXT COLLATE NOCASE, codart TEXT)")).ok());
    }
    for (int i = 0; i < quante; ++i)
        ASSERT_TRUE(db.insert(QStringLiteral("listi02"), {{QStringLiteral("codlis"), codice},
                                                          {QStringLiteral("codart"), QString::number(i)}})
                        .ok());
}

int rigaDi(const ord06 &w, const QString &codice)
{
    const auto *m = w.DBGrid1->model();
    for (int i = 0; i < m->rowCount(); ++i)
        if (m->index(i, 0).data().toString() == codice)
            return i;
    return -1;
}

void scegliRiga(ord06 &w, const QString &codice)
{
    w.DBGrid1->setCurrentIndex(w.DBGrid1->model()->index(rigaDi(w, codice), 0));
}

ord07 *apriIntestazione(const QString &codice)
{
    auto *elenco = registro().mostra<ord06>(QStringLiteral("ord06"));
    if (!elenco)
        return nullptr;
    scegliRiga(*elenco, codice);
    elenco->modifica();
    test::smaltisciChiuse();
    return qobject_cast<ord07 *>(registro().aperta(QStringLiteral("ord07")));
}

} // namespace

TEST(ListiniFornitori, FollowingCodeRule)
{
    const std::pair<const char16_t *, const char16_t *> casi[] = {
        {u"A1", u"A2"}, {u"07", u"08"}, {u"0A", u"01"}, {u"AA", u"A1"}, {u"A9", u"A10"}, {u"99", u"910"}, {u"", u" 1"}};
    for (auto [da, a] : casi)
        EXPECT_EQ(codiceSeguente(QString::fromUtf16(da)), QString::fromUtf16(a));
}

TEST(ListiniFornitori, ProposedCodeIsNeverAnExistingOne)
{
    auto db = test::apriAzienda();
    EXPECT_EQ(*proponiCodiceListino(db), QStringLiteral("01"));
    for (int i = 1; i <= 9; ++i)
        testata(db, QStringLiteral("A%1").arg(i), QStringLiteral("LISTINO %1").arg(i));
    // After A9 the rule gives A10, cut to the existing A1.
    const QString proposto = *proponiCodiceListino(db);
    EXPECT_EQ(proposto.size(), 2);
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("fistini"), {{QStringLiteral("codlis"), proposto}}), 0);

    auto *w = registro().mostra<ord07a>(QStringLiteral("ord07a"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->codlisw->text(), proposto);
    EXPECT_EQ(w->datvalw->text(), dataBreve(QDate::currentDate()));
    w->codlisw->setText(QStringLiteral("a3"));
    w->deslisw->setText(QStringLiteral("DOPPIO"));
    test::attendi(MessaggioListinoEsistente);
    w->conferma();
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("fistini")), 9);
}

TEST(ListiniFornitori, EditorShowsTheStoredDateAndLocksTheCodeOfAListWithRows)
{
    auto db = test::apriAzienda();
    testata(db, QStringLiteral("B1"), QStringLiteral("BETA"), QStringLiteral("2024-03-15"));
    testata(db, QStringLiteral("C1"), QStringLiteral("GAMMA"));
    righeListino(db, QStringLiteral("B1"), 2);

    ord07 *w = apriIntestazione(QStringLiteral("B1"));
    ASSERT_TRUE(w);
    EXPECT_FALSE(registro().aperta(QStringLiteral("ord06")));
    EXPECT_EQ(w->datvalw->text(), QStringLiteral("15/03/2024"));
    EXPECT_TRUE(w->codlisw->isReadOnly());
    w->codlisw->setText(QStringLiteral("B2"));
    test::attendi(MessaggioListinoConRighe);
    w->conferma();
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("fistini"), {{QStringLiteral("codlis"), QStringLiteral("B1")}}), 1);

    w->codlisw->setText(QStringLiteral("B1"));
    w->notew->setText(QStringLiteral("NUOVE NOTE"));
    w->conferma();
    test::smaltisciChiuse();
    auto b1 = db.first(QStringLiteral("SELECT * FROM fistini WHERE codlis = 'B1'"));
    ASSERT_TRUE(b1.ok() && *b1);
    EXPECT_EQ((*b1)->text(QStringLiteral("datval")), QStringLiteral("2024-03-15"));
    EXPECT_EQ((*b1)->text(QStringLiteral("note")), QStringLiteral("NUOVE NOTE"));
    EXPECT_EQ((*b1)->real(QStringLiteral("perce")), 0);
    EXPECT_TRUE(registro().aperta(QStringLiteral("ord06")));

    // A header without a date shows today's; one without rows may be renamed.
    registro().chiudi(QStringLiteral("ord06"));
    test::smaltisciChiuse();
    w = apriIntestazione(QStringLiteral("C1"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->datvalw->text(), dataBreve(QDate::currentDate()));
    EXPECT_FALSE(w->codlisw->isReadOnly());
    w->codlisw->setText(QStringLiteral("C2"));
    w->conferma();
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("fistini"), {{QStringLiteral("codlis"), QStringLiteral("C2")}}), 1);
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("fistini")), 2);
}

TEST(ListiniFornitori, ChangeAndDeleteActOnlyOnTheRowChosenInTheList)
{
    auto db = test::apriAzienda();
    testata(db, QStringLiteral("A1"), QStringLiteral("ALFA"));
    testata(db, QStringLiteral("B1"), QStringLiteral("BETA"));
    righeListino(db, QStringLiteral("A1"), 3);
    righeListino(db, QStringLiteral("B1"), 2);
    contesto().listino_corrente = QStringLiteral("B1");

    auto *w = registro().mostra<ord06>(QStringLiteral("ord06"));
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Command4->isEnabled());
    test::attendi(MessaggioListinoNonScelto);
    w->elimina();
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("fistini")), 2);

    scegliRiga(*w, QStringLiteral("A1"));
    test::attendi(QStringLiteral("Sei sicuro di voler eliminare questo Listino"), Risposta::No);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("listi02")), 5);

    test::attendi(QStringLiteral("Sei sicuro di voler eliminare questo Listino"), Risposta::Si);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("fistini"), {{QStringLiteral("codlis"), QStringLiteral("A1")}}), 0);
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("listi02"), {{QStringLiteral("codlis"), QStringLiteral("A1")}}), 0);
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("fistini")), 1);
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("listi02")), 2);
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 1);
    EXPECT_FALSE(w->Command4->isEnabled());
}

TEST(ListiniFornitori, SearchStartsAtTheTypedDescription)
{
    auto db = test::apriAzienda();
    testata(db, QStringLiteral("A1"), QStringLiteral("ALFA"));
    testata(db, QStringLiteral("B1"), QStringLiteral("BETA"));
    testata(db, QStringLiteral("C1"), QStringLiteral("GAMMA"));
    auto *w = registro().mostra<ord06>(QStringLiteral("ord06"));
    ASSERT_TRUE(w);
    w->ricw->setText(QStringLiteral("b"));
    ASSERT_EQ(w->DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(w->DBGrid1->model()->index(0, 1).data().toString(), QStringLiteral("BETA"));
    w->ricw->setText(QStringLiteral("l'a"));
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
    w->ricw->clear();
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 3);
}

// Enter walks the header's boxes in the order they stand, then onto the
// confirm button; the editor opened from the list shows the header the
// list chose.
TEST(ListiniFornitori, EnterWalksTheHeaderBoxesOntoTheConfirmButton)
{
    auto db = test::apriAzienda();
    testata(db, QStringLiteral("B1"), QStringLiteral("BETA"));
    testata(db, QStringLiteral("C1"), QStringLiteral("GAMMA"));
    ord07 *w = apriIntestazione(QStringLiteral("C1"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->deslisw->text(), QStringLiteral("GAMMA"));
    w->activateWindow();
    QApplication::setActiveWindow(w);
    const QList<QWidget *> ordine{w->codlisw, w->deslisw, w->datvalw, w->notew, w->Command4};
    ordine.first()->setFocus();
    for (int i = 1; i < ordine.size(); ++i) {
        QTest::keyClick(ordine.at(i - 1), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), ordine.at(i)) << i;
    }
}
