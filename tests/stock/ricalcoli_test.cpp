// The zeroing window art19 and the moved-quantities window sta06 driven
// as a user drives them: the zeroing's four choices and its answer No;
// sta06's load, a date refused before anything changes, "Tutti" running
// the purchase recount, the other options the movement listing of this
// operator, empty date boxes as no bound, the working year untouched,
// every run ending with its message in a window that keeps its size, and
// the item picker answering this window.

#include "tables/finestre_prova.h"

#include "items/giacenze.h"
#include "items/scelta_articoli.h"
#include "stock/art19.h"
#include "stock/ricalcoli.h"
#include "stock/sta06.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace prova_ricalcoli_finestre {

QString r6(const char *t) { return QString::fromUtf8(t); }

class FinestreRicalcoli : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        contesto().numero_documento = 77;
        contesto().commesso_attivo = 3;
        inserisci(r6("articoli"), {{r6("codart"), r6("A1")}, {r6("desart"), r6("VITE")}, {r6("qinv"), 10},
                                   {r6("qacq"), 5}, {r6("qven"), 7}, {r6("qres"), 1}, {r6("qgia"), 7},
                                   {r6("cofart"), 2}, {r6("cosmp"), 3}, {r6("valgia"), 21}});
        inserisci(r6("codean"), {{r6("eanare"), r6("8000000000011")}, {r6("codare"), r6("A1")}, {r6("einv"), 10},
                                 {r6("eacq"), 5}, {r6("even"), 7}, {r6("eres"), 1}, {r6("egia"), 7}});
    }

    QString articolo()
    {
        const data::Row r = **db.first(r6("SELECT * FROM articoli WHERE codart = 'A1'"));
        QStringList out;
        for (const char *c : {"qinv", "qacq", "qven", "qres", "qgia", "cosmp", "valgia"})
            out << QString::number(r.real(r6(c)));
        return out.join(QLatin1Char(' '));
    }

    QString barcode()
    {
        const data::Row r = **db.first(r6("SELECT * FROM codean WHERE eanare = '8000000000011'"));
        QStringList out;
        for (const char *c : {"einv", "eacq", "even", "eres", "egia"})
            out << QString::number(r.real(r6(c)));
        return out.join(QLatin1Char(' '));
    }

    static void spunta(QCheckBox *c, bool si)
    {
        if (c->isChecked() != si)
            clic(c);
    }
};

TEST_F(FinestreRicalcoli, TheZeroingClearsWhatItsOptionsChooseAfterItsQuestion)
{
    struct Caso {
        bool inventario, movimenti;
        const char *articolo, *barcode;
    };
    const Caso casi[] = {
        {false, false, "10 5 7 1 7 2 14", "10 5 7 1 7"},
        {true, false, "0 5 7 1 7 2 14", "0 5 7 1 7"},
        {false, true, "10 0 0 0 10 2 20", "10 0 0 0 10"},
        {true, true, "0 0 0 0 0 2 0", "0 0 0 0 0"},
    };
    auto *w = apri<art19>(r6("art19"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), r6("Inventari"));
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_FALSE(w->Label3->isVisible());
    // Answered No: nothing changes.
    spunta(w->Check1, true);
    spunta(w->Check2, true);
    test::attendi(items::DomandaAzzeramento, Risposta::No);
    clic(w->Command3);
    EXPECT_EQ(articolo(), r6("10 5 7 1 7 3 21"));
    EXPECT_EQ(barcode(), r6("10 5 7 1 7"));
    EXPECT_FALSE(w->Label3->isVisible());
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::to_string(c.inventario) + std::to_string(c.movimenti));
        ASSERT_TRUE(db.exec(r6("UPDATE articoli SET qinv = 10, qacq = 5, qven = 7, qres = 1, qgia = 7, cosmp = 3, "
                               "valgia = 21")).ok());
        ASSERT_TRUE(db.exec(r6("UPDATE codean SET einv = 10, eacq = 5, even = 7, eres = 1, egia = 7")).ok());
        spunta(w->Check1, c.inventario);
        spunta(w->Check2, c.movimenti);
        test::attendi(items::DomandaAzzeramento, Risposta::Si);
        clic(w->Command3);
        EXPECT_EQ(articolo(), r6(c.articolo));
        EXPECT_EQ(barcode(), r6(c.barcode));
        EXPECT_TRUE(w->Label3->isVisible());
        EXPECT_FALSE(w->ProgressBar1->isVisible());
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
    for (const Messaggio &m : test::ricevuti())
        EXPECT_EQ(m.icona, Icona::Nessuna);
}

class FinestraSta06 : public FinestreRicalcoli {
protected:
    void SetUp() override
    {
        FinestreRicalcoli::SetUp();
        // A delivery note received in 2020 and one this year; an inventory
        // of this year.
        for (auto [numero, data, q] : {std::tuple{1, "2020-05-05", 4.0}, std::tuple{2, "2026-02-02", 6.0}}) {
            inserisci(r6("testao"), {{r6("codutente"), 1}, {r6("anno"), 2026}, {r6("numero"), numero},
                                     {r6("dataor"), r6(data)}, {r6("fl1ts"), r6("E")}, {r6("tipodoc"), r6("DDTACQ")}});
            inserisci(r6("ordini"), {{r6("codutente"), 1}, {r6("bannoc"), 2026}, {r6("bnumer"), numero},
                                     {r6("bns"), 1}, {r6("articoli"), r6("A1")}, {r6("eanrig"), r6("8000000000011")},
                                     {r6("quantita"), q}, {r6("quanci"), q}});
        }
        inserisci(r6("invte"), {{r6("codutente"), 1}, {r6("anno"), 2019}, {r6("numero"), 9},
                                {r6("dataor"), r6("2019-12-31")}, {r6("tipodoc"), r6("INVENTARIO")}});
        inserisci(r6("invmo"), {{r6("codute"), 1}, {r6("bannoc"), 2019}, {r6("bnumer"), 9}, {r6("bns"), 1},
                                {r6("articoli"), r6("A1")}, {r6("quantita"), 10.0}});
        inserisci(r6("stati01"), {{r6("codcom"), 8}, {r6("codart"), r6("ALTRO")}});
    }

    qint64 righeOperatore(int operatore)
    {
        return (**db.first(r6("SELECT COUNT(*) AS n FROM stati01 WHERE codcom = ?"), {operatore})).integer(r6("n"));
    }
};

TEST_F(FinestraSta06, TuttiRecountsThePurchasesAndTheOtherOptionsListTheOperatorsMovements)
{
    auto *w = apri<sta06>(r6("sta06"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Correzioni quantità movimentate"));
    const QDate oggi = QDate::currentDate();
    EXPECT_EQ(w->data1w->text(), QStringLiteral("01/01/%1").arg(oggi.year()));
    EXPECT_EQ(w->data2w->text(), oggi.toString(r6("dd/MM/yyyy")));
    EXPECT_TRUE(w->tutti->isChecked());
    EXPECT_FALSE(w->Label6->isVisible());
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    avvisiConsegnati();
    const QSize dimensione = w->size();

    // A date that is not a date: nothing changes.
    scrivi(w->data1w, r6("31/02/2026"));
    test::attendi(r6("La data inserita non è corretta !!!"));
    clic(w->Command2);
    EXPECT_EQ(articolo(), r6("10 5 7 1 7 3 21"));

    // "Tutti" over 2026: the item box does not restrict it.
    scrivi(w->data1w, r6("01/01/2026"));
    scrivi(w->data2w, r6("31/12/2026"));
    scrivi(w->codar1w, r6("NESSUNO"));
    // Every run that ends says so, and the window keeps its size.
    test::attendi(items::MessaggioElaborazioneTerminata);
    clic(w->Command2);
    avvisiConsegnati();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->size(), dimensione);
    EXPECT_EQ(articolo(), r6("10 6 7 1 8 3 24"));
    EXPECT_EQ(barcode(), r6("10 6 7 1 8"));
    EXPECT_EQ(w->Label6->text(), stock::FaseDdtFornitori);
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    // Emptied boxes are no bound, whatever the run before used.
    w->data1w->clear();
    w->data2w->clear();
    test::attendi(items::MessaggioElaborazioneTerminata);
    clic(w->Command2);
    EXPECT_EQ(articolo(), r6("10 10 7 1 12 3 36"));

    // Another option lists this operator's movements of the item.
    clic(w->Option1);
    scrivi(w->codar1w, r6("a1"));
    test::attendi(items::MessaggioElaborazioneTerminata);
    clic(w->Command2);
    avvisiConsegnati();
    EXPECT_EQ(w->size(), dimensione);
    EXPECT_EQ(righeOperatore(3), 1);
    EXPECT_EQ(righeOperatore(8), 1);
    EXPECT_EQ(w->Label6->text(), stock::FaseDdtFornitori);
    // An item no line names: an empty listing.
    scrivi(w->codar1w, r6("NESSUNO"));
    test::attendi(items::MessaggioElaborazioneTerminata);
    clic(w->Command2);
    EXPECT_EQ(righeOperatore(3), 0);
    EXPECT_EQ(righeOperatore(8), 1);
    // The counters are the recount's; the working year and document are as they were.
    EXPECT_EQ(articolo(), r6("10 10 7 1 12 3 36"));
    EXPECT_EQ(contesto().anno_lavoro, 2026);
    EXPECT_EQ(contesto().numero_documento, 77);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(FinestraSta06, TheItemPickerAnswersThisWindow)
{
    auto *w = apri<sta06>(r6("sta06"));
    ASSERT_TRUE(w);
    scrivi(w->codar1w, r6("A"));
    w->codar1w->setFocus();
    QTest::keyClick(w->codar1w, Qt::Key_F3);
    auto *picker = qobject_cast<SceltaArticoli *>(registro().aperta(r6("Art14")));
    ASSERT_TRUE(picker);
    EXPECT_EQ(registro().apertaDa(r6("Art14")), w);
    ASSERT_GT(picker->flex1->model()->rowCount(), 0);
    picker->flex1->setFocus();
    picker->flex1->setCurrentIndex(picker->flex1->model()->index(0, 1));
    QTest::keyClick(picker->flex1, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codar1w->text(), r6("A1"));
    EXPECT_EQ(w->desartw->text(), r6("VITE"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace prova_ricalcoli_finestre
