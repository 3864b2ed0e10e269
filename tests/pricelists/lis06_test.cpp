// The sales price-list register lis06, driven as a user drives it: the
// searches by code and by description, the header editors it opens for
// the chosen row, the deletion of a list with its rows (refused for a list
// customers name), and the menu entry.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "pricelists/lis06.h"
#include "pricelists/lis07.h"
#include "pricelists/pricelists.h"
#include "pricelists/testata_listini.h"

#include <QAction>
#include <QMainWindow>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::pricelists;

namespace {

class RegistroListini : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        testata(u"001", u"GENERALE");
        testata(u"02", u"BETA");
        testata(u"A1", u"ALFA");
        for (const QString &codice : {QStringLiteral("02"), QStringLiteral("A1")})
            for (const QString &articolo : {QStringLiteral("ART1"), QStringLiteral("ART2")})
                inserisci(QStringLiteral("listi01"), {{QStringLiteral("codlis"), codice},
                                                      {QStringLiteral("codart"), articolo},
                                                      {QStringLiteral("datval"), QStringLiteral("2024-01-01")}});
    }

    void testata(QStringView codice, QStringView descrizione)
    {
        inserisci(QStringLiteral("listini"), {{QStringLiteral("codlis"), codice.toString()},
                                              {QStringLiteral("dsclistino"), descrizione.toString()},
                                              {QStringLiteral("perce"), 10},
                                              {QStringLiteral("datval"), QStringLiteral("2024-05-20")}});
    }

    static QStringList colonna(const lis06 *w, int c)
    {
        QStringList out;
        for (int r = 0; r < w->DBGrid1->model()->rowCount(); ++r)
            out << w->DBGrid1->model()->index(r, c).data().toString();
        return out;
    }

    static void scegliRiga(lis06 *w, const QString &codice)
    {
        const int r = colonna(w, 0).indexOf(codice);
        ASSERT_GE(r, 0) << codice.toStdString();
        w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(r, 0));
    }

    qint64 conta(const QString &tabella, const QString &codice) const
    {
        return db.count(tabella, {{QStringLiteral("codlis"), codice}}).valueOr(-1);
    }
};

TEST_F(RegistroListini, SearchesStartAtTheTypedCodeOrDescription)
{
    auto *w = apri<lis06>(lis06::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Listini"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("             Creazione Listini"));
    EXPECT_EQ(colonna(w, 0), QStringList({u"001"_qs, u"02"_qs, u"A1"_qs}));
    EXPECT_EQ(colonna(w, 3).first(), QStringLiteral("20/05/2024"));
    EXPECT_FALSE(w->Command5->isEnabled());

    const QList<std::pair<QLineEdit *, std::pair<QString, QStringList>>> casi = {
        {w->codicew, {QStringLiteral("02"), {u"02"_qs, u"A1"_qs}}},
        {w->codicew, {QStringLiteral("b"), {}}},
        {w->codicew, {QString(), {u"001"_qs, u"02"_qs, u"A1"_qs}}},
        {w->ricw, {QStringLiteral("b"), {u"02"_qs, u"001"_qs}}},
        {w->ricw, {QStringLiteral("l'a"), {}}},
        {w->ricw, {QString(), {u"A1"_qs, u"02"_qs, u"001"_qs}}},
    };
    for (const auto &[casella, caso] : casi) {
        scrivi(casella, caso.first);
        EXPECT_EQ(colonna(w, 0), caso.second) << caso.first.toStdString();
        EXPECT_TRUE(eGiallo(casella));
    }
}

TEST_F(RegistroListini, TheEditorsOpenOnTheChosenRow)
{
    auto *w = apri<lis06>(lis06::nome);
    ASSERT_TRUE(w);
    test::attendi(MessaggioListinoNonScelto);
    clic(w->Command1);
    EXPECT_TRUE(eAperta(lis06::nome));
    EXPECT_FALSE(eAperta(lis07::nome));

    scegliRiga(w, QStringLiteral("02"));
    clic(w->Command1);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(lis06::nome));
    auto *e = aperta<lis07>(lis07::nome);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->codlisw->text(), QStringLiteral("02"));
    EXPECT_EQ(e->deslisw->text(), QStringLiteral("BETA"));
    clic(e->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(lis07::nome));

    w = aperta<lis06>(lis06::nome);
    ASSERT_TRUE(w);
    clic(w->Command3);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(lis06::nome));
    auto *n = aperta<lis07a>(lis07a::nome);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->codlisw->text(), QStringLiteral("A2"));
}

TEST_F(RegistroListini, DeletingTakesTheListWithItsRowsUnlessCustomersNameIt)
{
    inserisci(QStringLiteral("clienti"), {{QStringLiteral("codcliente"), 1}, {QStringLiteral("codlis"), QStringLiteral("02")}});
    auto *w = apri<lis06>(lis06::nome);
    ASSERT_TRUE(w);
    test::attendi(MessaggioListinoNonScelto);
    clic(w->Command4);

    scegliRiga(w, QStringLiteral("A1"));
    test::attendi(DomandaEliminaListino, Risposta::No);
    clic(w->Command4);
    EXPECT_EQ(conta(QStringLiteral("listini"), QStringLiteral("A1")), 1);
    EXPECT_EQ(conta(QStringLiteral("listi01"), QStringLiteral("A1")), 2);

    test::attendi(DomandaEliminaListino, Risposta::Si);
    clic(w->Command4);
    EXPECT_EQ(conta(QStringLiteral("listini"), QStringLiteral("A1")), 0);
    EXPECT_EQ(conta(QStringLiteral("listi01"), QStringLiteral("A1")), 0);
    EXPECT_EQ(colonna(w, 0), QStringList({u"001"_qs, u"02"_qs}));

    // A list customers still name stays, rows and all.
    scegliRiga(w, QStringLiteral("02"));
    test::attendi(DomandaEliminaListino, Risposta::Si);
    test::attendi(RifiutoListino);
    clic(w->Command4);
    EXPECT_EQ(conta(QStringLiteral("listini"), QStringLiteral("02")), 1);
    EXPECT_EQ(conta(QStringLiteral("listi01"), QStringLiteral("02")), 2);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(RegistroListini, ALongListNameShowsWholeUpToFortyFiveCharacters)
{
    const QString lungo = QStringLiteral("LISTINO PROMOZIONALE ESTATE DUEMILA26");
    const QString lunghissimo = QString(QLatin1Char('W')).repeated(80);
    testata(u"L9", lungo);
    testata(u"L8", lunghissimo);
    auto *w = apri<lis06>(lis06::nome);
    ASSERT_TRUE(w);
    const QFontMetrics fm = w->DBGrid1->fontMetrics();
    const int larghezza = w->DBGrid1->columnWidth(1);
    EXPECT_GE(larghezza, fm.horizontalAdvance(lungo));
    EXPECT_LE(larghezza, fm.horizontalAdvance(lunghissimo.left(45)) + 20);
    // The codes are short: their column keeps its own width.
    EXPECT_LT(w->DBGrid1->columnWidth(0), larghezza / 2);
}

TEST_F(RegistroListini, TheMenuEntryOpensTheRegister)
{
    contesto().abilita_tutto = QStringLiteral("Si");
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    QAction *voce = azioneMenu(principale, QStringLiteral("crealis"));
    ASSERT_TRUE(voce);
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    auto *w = aperta<lis06>(lis06::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 3);
}

} // namespace
