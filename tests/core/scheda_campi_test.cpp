// A card built from its field rows alone: pages and frames, the tab order
// and the Enter chain, a box that only shows, a combo filled from its
// table and filled again when the table changes, a picker whose choice
// comes back on F3, and the refusals of bad input.

#include "core/campi.h"
#include "core/elenco.h"
#include "core/kit.h"
#include "core/registro.h"
#include "core/tasti.h"
#include "testsupport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;

namespace {

const QString Obbligatorio = QStringLiteral("ATTENZIONE !!! Il campo Descrizione è obbligatorio");

// A picker that hands back the row a test gives it.
class SceltaDiProva : public QWidget, public Scelta {
public:
    void scegli(const Row &riga)
    {
        consegna(riga);
        close();
    }
};

class SchedaDiProva : public QWidget {
public:
    explicit SchedaDiProva(const Database &db) : db_(db)
    {
        using Finestra = SchedaDiProva;
        campi.crea(this, {
            Campo{VESK_CASELLA(codw), u"codice", u"Codice"}.soloLettura(),
            Campo{VESK_CASELLA(dscw), u"descrizione", u"Descrizione", Formato::Testo, true},
            Campo{VESK_CASELLA(pagw), u"pagamento", u"Pagamento"}.inPagina(u"Altri Dati").daTabella(u"termini", u"cod",
                                                                                                     u"dsc"),
            Campo{VESK_CASELLA(tel1w), u"telefono", u"Telefono"}.inPagina(u"Generali").inCornice(u"frameTelefoni",
                                                                                                  u"Telefoni:"),
            Campo{VESK_CASELLA(contow), u"conto", u"Conto"}.inPagina(u"Altri Dati").conScelta([this](QWidget *f) {
                apriScelta(QStringLiteral("sceltaProva"), f, [this](const Row &r) {
                    contow->setText(r.text(QStringLiteral("conto")));
                });
            }),
            Campo{VESK_CASELLA(notaw), u"nota", u"Nota"}.inPagina(u"Generali"),
        });
        auto *v = new QVBoxLayout(this);
        schede = kit::schede(this, u"SSTab1");
        campi.disponi(v, schede);
        campi.ordineTab();
        campi.allaFine([this] { ++salvataggi; });
        campi.installa(this);
        EXPECT_TRUE(campi.riempi(this, db_).ok());
    }

    QLineEdit *codw = nullptr, *dscw = nullptr, *tel1w = nullptr, *contow = nullptr, *notaw = nullptr;
    QComboBox *pagw = nullptr;
    QTabWidget *schede = nullptr;
    Campi campi;
    int salvataggi = 0;

private:
    Database db_;
};

Row rigaDi(const QStringList &nomi, const QVariantList &valori)
{
    return Row(std::make_shared<const QStringList>(nomi), valori);
}

class SchedaCampi : public testing::Test {
protected:
    void SetUp() override
    {
        auto aperto = Database::open(test::home() + QStringLiteral("/scheda.db"), OpenMode::Create);
        ASSERT_TRUE(aperto.ok());
        db = *aperto;
        ASSERT_TRUE(db.script(QStringLiteral("CREATE TABLE termini (cod INTEGER, dsc TEXT);"
                                             "INSERT INTO termini VALUES (1, 'RIMESSA'), (2, 'BONIFICO');"))
                        .ok());
        registro().registra(QStringLiteral("sceltaProva"), [] { return new SceltaDiProva; });
        w = std::make_unique<SchedaDiProva>(db);
        w->show();
        QApplication::setActiveWindow(w.get());
    }

    void TearDown() override
    {
        w.reset();
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QStringList testi(const QComboBox *c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }

    Database db;
    std::unique_ptr<SchedaDiProva> w;
};

} // namespace

TEST_F(SchedaCampi, PagesFramesAndReadOnlyRowsComeFromTheRows)
{
    ASSERT_EQ(w->schede->count(), 2);
    EXPECT_EQ(w->schede->tabText(0), QStringLiteral("Altri Dati"));
    EXPECT_EQ(w->schede->tabText(1), QStringLiteral("Generali"));
    EXPECT_TRUE(w->schede->widget(0)->isAncestorOf(w->pagw));
    EXPECT_TRUE(w->schede->widget(1)->isAncestorOf(w->notaw));
    QGroupBox *telefoni = w->campi.cornice(u"frameTelefoni");
    ASSERT_TRUE(telefoni);
    EXPECT_EQ(telefoni->title(), QStringLiteral("Telefoni:"));
    EXPECT_TRUE(telefoni->isAncestorOf(w->tel1w));
    EXPECT_TRUE(w->schede->widget(1)->isAncestorOf(telefoni));
    EXPECT_FALSE(w->schede->isAncestorOf(w->dscw));
    EXPECT_TRUE(w->codw->isReadOnly());
    EXPECT_EQ(w->codw->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w->campi.catena(), (QList<QWidget *>{w->dscw, w->pagw, w->tel1w, w->contow, w->notaw}));
}

TEST_F(SchedaCampi, EnterAndTabFollowTheTableBringingTheirPageForward)
{
    const QList<QWidget *> ordine = w->campi.catena();
    for (int i = 1; i < ordine.size(); ++i)
        EXPECT_EQ(ordine.at(i - 1)->nextInFocusChain(), ordine.at(i)) << i;
    w->dscw->setText(QStringLiteral("ROSSI"));
    w->dscw->setFocus();
    for (int i = 1; i < ordine.size(); ++i) {
        QTest::keyClick(ordine.at(i - 1), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), ordine.at(i)) << i;
        EXPECT_TRUE(w->schede->currentWidget()->isAncestorOf(ordine.at(i))) << i;
    }
    // Enter on the last box runs what the card asked for: its save.
    EXPECT_EQ(w->salvataggi, 0);
    QTest::keyClick(w->notaw, Qt::Key_Return);
    EXPECT_EQ(w->salvataggi, 1);
}

TEST_F(SchedaCampi, EnterOnAnEmptyRequiredBoxIsRefusedThere)
{
    w->dscw->setFocus();
    test::attendi(Obbligatorio);
    QTest::keyClick(w->dscw, Qt::Key_Return);
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    EXPECT_TRUE(eGiallo(w->dscw));
    EXPECT_EQ(QApplication::focusWidget(), w->dscw);
}

TEST_F(SchedaCampi, ACodeComboIsFilledFromItsTableAndAgainWhenTheTableChanges)
{
    EXPECT_EQ(testi(w->pagw), (QStringList{QStringLiteral("BONIFICO"), QStringLiteral("RIMESSA")}));
    w->campi.carica(rigaDi({QStringLiteral("pagamento")}, {1}));
    EXPECT_EQ(w->pagw->currentText(), QStringLiteral("RIMESSA"));
    {
        Transaction tx(db);
        ASSERT_TRUE(db.insert(QStringLiteral("termini"), {{QStringLiteral("cod"), 3},
                                                         {QStringLiteral("dsc"), QStringLiteral("ASSEGNO")}}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(testi(w->pagw), (QStringList{QStringLiteral("ASSEGNO"), QStringLiteral("BONIFICO"), QStringLiteral("RIMESSA")}));
    EXPECT_EQ(w->pagw->currentText(), QStringLiteral("RIMESSA"));
    w->dscw->setText(QStringLiteral("ROSSI"));
    EXPECT_EQ(w->campi.leggi().valore(QStringLiteral("pagamento")).toInt(), 1);
}

TEST_F(SchedaCampi, ACodeNoLongerInItsTableShowsNothingAndRefusesTheReading)
{
    const Row riga = rigaDi({QStringLiteral("descrizione"), QStringLiteral("pagamento")}, {QStringLiteral("ROSSI"), 7});
    w->campi.carica(riga);
    EXPECT_EQ(w->pagw->currentIndex(), -1);
    Lettura l = w->campi.leggi();
    EXPECT_EQ(l.errore, codiceScomparso(QStringLiteral("Pagamento"), 7));
    EXPECT_EQ(l.casella, w->pagw);
    EXPECT_TRUE(l.valori.isEmpty());
    // A code chosen again is read; clearing forgets the missing one.
    w->pagw->setCurrentIndex(0);
    EXPECT_TRUE(w->campi.leggi().ok());
    w->campi.carica(riga);
    w->campi.azzera();
    w->dscw->setText(QStringLiteral("ROSSI"));
    EXPECT_TRUE(w->campi.leggi().ok());
}

TEST_F(SchedaCampi, F3OpensThePickerAndItsChoiceComesBackIntoTheBox)
{
    w->contow->setFocus();
    QTest::keyClick(w->contow, Qt::Key_F3);
    auto *picker = dynamic_cast<SceltaDiProva *>(registro().aperta(QStringLiteral("sceltaProva")));
    ASSERT_TRUE(picker);
    picker->scegli(rigaDi({QStringLiteral("conto")}, {QStringLiteral("60.1.1")}));
    EXPECT_EQ(w->contow->text(), QStringLiteral("60.1.1"));
    // F3 in a box with no picker opens none.
    registro().chiudiTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(w->dscw, Qt::Key_F3);
    EXPECT_FALSE(registro().aperta(QStringLiteral("sceltaProva")));
}

namespace {

// Three boxes, the middle one typed into but left out of the Enter chain.
class SchedaFuoriCatena : public QWidget {
public:
    SchedaFuoriCatena()
    {
        using Finestra = SchedaFuoriCatena;
        campi.crea(this, {
            Campo{VESK_CASELLA(primaw), u"prima", u"Prima"},
            Campo{VESK_CASELLA(mezzow), u"mezzo", u"Mezzo"}.senzaInvio(),
            Campo{VESK_CASELLA(ultimaw), u"ultima", u"Ultima"},
        });
        auto *v = new QVBoxLayout(this);
        campi.disponi(v);
        campi.ordineTab();
        campi.allaFine([this] { ++fine; });
        campi.installa(this);
    }

    QLineEdit *primaw = nullptr, *mezzow = nullptr, *ultimaw = nullptr;
    Campi campi;
    int fine = 0;
};

} // namespace

// A box left out of the chain keeps its place in the tab order; Enter
// skips it, and Enter in it moves on as Tab does, never running the end
// of the chain.
TEST(Campi, ABoxOutOfTheEnterChainKeepsItsTabPlaceAndIsSkippedByEnter)
{
    SchedaFuoriCatena w;
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(w.campi.catena(), (QList<QWidget *>{w.primaw, w.ultimaw}));
    EXPECT_EQ(w.primaw->nextInFocusChain(), w.mezzow);
    EXPECT_EQ(w.mezzow->nextInFocusChain(), w.ultimaw);
    w.primaw->setFocus();
    QTest::keyClick(w.primaw, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.ultimaw);
    w.mezzow->setFocus();
    QTest::keyClick(w.mezzow, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.ultimaw);
    EXPECT_EQ(w.fine, 0);
    QTest::keyClick(w.ultimaw, Qt::Key_Return);
    EXPECT_EQ(w.fine, 1);
}
