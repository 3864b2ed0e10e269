// The adders Art15 (sales lists) and Art15f (supplier lists) driven as a
// user drives them: the list of items from the code handed in, the
// searches, Enter adding a new row of the opener's list with the opener's
// date (never over another row), the same item and date refused with the
// adder left open, Esc and an opener closed meanwhile.

#include "tables/finestre_prova.h"

#include "pricelists/aggiunta_listino_finestra.h"
#include "pricelists/riga_listino.h"

#include <QPointer>
#include <QTabWidget>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

class RigaListinoProva : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        articolo(u"A001", u"ALFA", u"PZ", u"CF");
        articolo(u"B002", u"BETA", u"KG", u"SC");
        articolo(u"C003", u"CAFFE' ARABICA", u"NR", u"CT");
        // An existing row of the list: the adder must leave it alone.
        inserisci(QStringLiteral("listi01"), {{QStringLiteral("codlis"), QStringLiteral("001")},
                                              {QStringLiteral("codart"), QStringLiteral("B002")},
                                              {QStringLiteral("desart"), QStringLiteral("BETA DI LISTINO")},
                                              {QStringLiteral("przart"), 9.9},
                                              {QStringLiteral("datval"), QStringLiteral("2026-01-01")}});
    }

    void articolo(QStringView codart, QStringView desart, QStringView umvrt, QStringView umart)
    {
        inserisci(QStringLiteral("articoli"),
                  {{QStringLiteral("codart"), codart.toString()}, {QStringLiteral("desart"), desart.toString()},
                   {QStringLiteral("umvrt"), umvrt.toString()}, {QStringLiteral("umart"), umart.toString()},
                   {QStringLiteral("desfor"), QStringLiteral("ROSSI SPA")}, {QStringLiteral("ivart"), QStringLiteral("22")},
                   {QStringLiteral("cofart"), 4.25}, {QStringLiteral("conai"), 0.1}, {QStringLiteral("prisec"), 1}});
    }

    riga_listino *apriAdder(pricelists::RigheListino tipo, const QString &codlis, const QDate &validita,
                            const QString &daCodice)
    {
        apriAggiuntaListino(tipo, &chiamante, codlis, validita, daCodice,
                            [this](const data::Row &r) { ricevute << r; });
        auto *w = qobject_cast<riga_listino *>(
            registro().aperta(tipo == pricelists::RigheListino::Vendita ? Art15::nome : Art15f::nome));
        EXPECT_TRUE(w);
        return w;
    }

    static QStringList codici(QTableView *g)
    {
        QStringList out;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            out << g->model()->index(r, 0).data().toString().trimmed();
        return out;
    }

    static void invioRiga(riga_listino *w, int riga)
    {
        w->flex1->setFocus();
        w->flex1->setCurrentIndex(w->flex1->model()->index(riga, 0));
        QTest::keyClick(w->flex1, Qt::Key_Return);
    }

    QStringList righeListino(const QString &tabella)
    {
        QStringList out;
        auto r = db.query(QStringLiteral("SELECT codlis, codart, datval, desart, umart FROM ") + tabella +
                          QStringLiteral(" ORDER BY codlis, codart, datval"));
        EXPECT_TRUE(r.ok());
        for (const data::Row &x : r.valueOr({}))
            out << QStringList{x.text(QStringLiteral("codlis")), x.text(QStringLiteral("codart")),
                               x.text(QStringLiteral("datval")).left(10), x.text(QStringLiteral("desart")),
                               x.text(QStringLiteral("umart"))}.join(u'|');
        return out;
    }

    QWidget chiamante;
    QList<data::Row> ricevute;
};

TEST_F(RigaListinoProva, OpensAtTheCodeHandedInAndSearches)
{
    auto *w = apriAdder(pricelists::RigheListino::Vendita, QStringLiteral("001"), QDate(2026, 1, 1), QStringLiteral("B002"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione  Articolo"));
    EXPECT_EQ(w->SSTab1->tabText(0), QStringLiteral("Ricerca "));
    EXPECT_EQ(w->codarw->text(), QStringLiteral("B002"));
    EXPECT_EQ(codici(w->flex1), QStringLiteral("B002 C003").split(u' '));
    EXPECT_EQ(w->flex1->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Fornitore"));
    scrivi(w->desarw, QStringLiteral("CAFFE'"));
    EXPECT_EQ(codici(w->flex1), QStringList{QStringLiteral("C003")});
    scrivi(w->codarw, QString());
    EXPECT_EQ(codici(w->flex1), QStringLiteral("A001 B002 C003").split(u' '));
}

// Enter adds the item as a new row of the opener's list and date, hands
// the row back and closes; the row already on the list stays as it was.
TEST_F(RigaListinoProva, EnterAddsANewRowOfTheOpenersList)
{
    auto *w = apriAdder(pricelists::RigheListino::Vendita, QStringLiteral("001"), QDate(2026, 1, 1), QString());
    ASSERT_TRUE(w);
    QPointer<QWidget> finestra = w;
    invioRiga(w, 0);
    eliminaChiuse();
    EXPECT_FALSE(finestra);
    ASSERT_EQ(ricevute.size(), 1);
    EXPECT_EQ(ricevute[0].text(QStringLiteral("codart")), QStringLiteral("A001"));
    EXPECT_EQ(ricevute[0].text(QStringLiteral("codlis")), QStringLiteral("001"));
    EXPECT_EQ(contesto().codice_articolo.trimmed(), QStringLiteral("A001"));
    EXPECT_EQ(righeListino(QStringLiteral("listi01")),
              (QStringList{QStringLiteral("001|A001|2026-01-01|ALFA|PZ"),
                           QStringLiteral("001|B002|2026-01-01|BETA DI LISTINO|")}));
    EXPECT_EQ(righeListino(QStringLiteral("listi02")), QStringList());
}

// The same item and date: the message, nothing written, the adder stays
// for another choice; the same item on another date is added.
TEST_F(RigaListinoProva, TheSameItemAndDateIsRefusedAndTheAdderStays)
{
    auto *w = apriAdder(pricelists::RigheListino::Vendita, QStringLiteral("001"), QDate(2026, 1, 1), QStringLiteral("B002"));
    ASSERT_TRUE(w);
    test::attendi(pricelists::ArticoloGiaInListino);
    invioRiga(w, 0);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Informazione);
    EXPECT_TRUE(ricevute.isEmpty());
    EXPECT_TRUE(eAperta(Art15::nome));
    EXPECT_EQ(righeListino(QStringLiteral("listi01")).size(), 1);

    auto *w2 = apriAdder(pricelists::RigheListino::Vendita, QStringLiteral("001"), QDate(2026, 6, 1), QStringLiteral("B002"));
    invioRiga(w2, 0);
    eliminaChiuse();
    ASSERT_EQ(ricevute.size(), 1);
    EXPECT_EQ(righeListino(QStringLiteral("listi01")),
              (QStringList{QStringLiteral("001|B002|2026-01-01|BETA DI LISTINO|"),
                           QStringLiteral("001|B002|2026-06-01|BETA|KG")}));
}

// Art15f writes the supplier rows, with the item's purchase unit.
TEST_F(RigaListinoProva, TheSupplierAdderWritesTheSupplierList)
{
    auto *w = apriAdder(pricelists::RigheListino::Fornitore, QStringLiteral("F1"), QDate(2025, 5, 10), QStringLiteral("C003"));
    ASSERT_TRUE(w);
    invioRiga(w, 0);
    eliminaChiuse();
    ASSERT_EQ(ricevute.size(), 1);
    EXPECT_EQ(righeListino(QStringLiteral("listi02")), QStringList{QStringLiteral("F1|C003|2025-05-10|CAFFE' ARABICA|CT")});
    EXPECT_EQ(righeListino(QStringLiteral("listi01")).size(), 1);
}

TEST_F(RigaListinoProva, EscClosesWithNothingWritten)
{
    for (QWidget *(*dove)(riga_listino *) : {+[](riga_listino *w) -> QWidget * { return w->codarw; },
                                             +[](riga_listino *w) -> QWidget * { return w->desarw; },
                                             +[](riga_listino *w) -> QWidget * { return w->flex1; }}) {
        auto *w = apriAdder(pricelists::RigheListino::Vendita, QStringLiteral("001"), QDate(2026, 3, 1), QString());
        ASSERT_TRUE(w);
        QTest::keyClick(dove(w), Qt::Key_Escape);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(Art15::nome));
    }
    EXPECT_TRUE(ricevute.isEmpty());
    EXPECT_EQ(righeListino(QStringLiteral("listi01")).size(), 1);
}

} // namespace
