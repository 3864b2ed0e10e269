// The list pickers lis08 (sales lists) and ORD08 (supplier lists) driven
// as a user drives them: the refusals with no list chosen or a wrong date,
// the list, description and validity date handed to the contents and print
// windows (Enter hands the date as a click does), a contents window open
// for another list taking the new one, the search, the menu entries.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "core/formato.h"
#include "pricelists/ORD08.h"
#include "pricelists/art12.h"
#include "pricelists/contenuto_listino.h"
#include "pricelists/lis08.h"
#include "pricelists/ord12.h"
#include "pricelists/righe_listino_vendita.h"

#include <QAction>
#include <QMainWindow>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

// What a contents or print window was handed, each time.
struct Consegna {
    QString nome, codlis, descrizione;
    QDate validita;
};

QList<Consegna> consegne;

// Stands for art12 and prt12, built by their own folder: it records the
// lists handed to it.
class ContenutoFinto : public QWidget, public ContenutoListino {
public:
    explicit ContenutoFinto(QString nome) : nome_(std::move(nome)) {}
    void apriListino(const QString &codlis, const QString &descrizione, const QDate &validita) override
    {
        codlis_ = codlis;
        consegne << Consegna{nome_, codlis, descrizione, validita};
    }
    QString listino() const override { return codlis_; }

private:
    QString nome_;
    QString codlis_;
};

class Lis08Prova : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        consegne.clear();
        for (const char *nome : {"art12", "prt12"})
            registro().registra(QString::fromLatin1(nome),
                                [nome] { return new ContenutoFinto(QString::fromLatin1(nome)); });
        listino(u"001", u"DETTAGLIO", u"2025-01-01");
        listino(u"002", u"INGROSSO", u"2025-02-01");
        listino(u"003", u"AGENTI", u"2025-03-01");
        fistino(u"F1", u"FORNITORE ROSSI", QStringLiteral("2024-05-10"));
        fistino(u"F2", u"FORNITORE BIANCHI", QString());
    }

    void listino(QStringView codlis, QStringView descrizione, QStringView datval)
    {
        inserisci(QStringLiteral("listini"), {{QStringLiteral("codlis"), codlis.toString()},
                                              {QStringLiteral("dsclistino"), descrizione.toString()},
                                              {QStringLiteral("perce"), 30.0},
                                              {QStringLiteral("datval"), datval.toString()}});
    }

    void fistino(QStringView codlis, QStringView descrizione, const QString &datval)
    {
        inserisci(QStringLiteral("fistini"), {{QStringLiteral("codlis"), codlis.toString()},
                                              {QStringLiteral("dsclistino"), descrizione.toString()},
                                              {QStringLiteral("datval"), datval.isEmpty() ? QVariant() : datval}});
    }

    // Clicks the grid's row `riga`.
    static void clicRiga(QTableView *g, int riga)
    {
        const QModelIndex i = g->model()->index(riga, 1);
        g->setCurrentIndex(i);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    }

    static void invioRiga(QTableView *g, int riga)
    {
        g->setCurrentIndex(g->model()->index(riga, 1));
        QTest::keyClick(g, Qt::Key_Return);
    }

    static QStringList codici(QTableView *g)
    {
        QStringList out;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            out << g->model()->index(r, 0).data().toString().trimmed();
        return out;
    }
};

TEST_F(Lis08Prova, WithNoListChosenTheButtonsRefuse)
{
    auto *w = apri<lis08>(lis08::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Listini"));
    EXPECT_EQ(w->data1w->text(), dataBreve(QDate::currentDate()));
    EXPECT_EQ(w->data2w->text(), dataBreve(QDate::currentDate()));
    EXPECT_EQ(codici(w->flex1), QStringLiteral("001 002 003").split(u' '));
    test::attendi(SelezionarePrimaListino);
    clic(w->Command1);
    test::attendi(SelezionarePrimaListino);
    clic(w->Command3);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().at(0).icona, Icona::Errore);
    EXPECT_TRUE(consegne.isEmpty());
    EXPECT_TRUE(eAperta(lis08::nome));
}

// A click chooses the list; the contents take it with the date typed in
// "Valido dal" (not the list's own), and the picker closes.
TEST_F(Lis08Prova, ContentsTakeTheListAndTheTypedDate)
{
    auto *w = apri<lis08>(lis08::nome);
    scrivi(w->data1w, QStringLiteral("15/03/2026"));
    clicRiga(w->flex1, 1);
    EXPECT_EQ(w->scelto(), QStringLiteral("002"));
    clic(w->Command1);
    eliminaChiuse();
    ASSERT_EQ(consegne.size(), 1);
    EXPECT_EQ(consegne[0].nome, QStringLiteral("art12"));
    EXPECT_EQ(consegne[0].codlis, QStringLiteral("002"));
    EXPECT_EQ(consegne[0].descrizione, QStringLiteral("INGROSSO"));
    EXPECT_EQ(consegne[0].validita, QDate(2026, 3, 15));
    EXPECT_FALSE(eAperta(lis08::nome));
    EXPECT_TRUE(eAperta(QStringLiteral("art12")));
}

TEST_F(Lis08Prova, ThePrintTakesTheListAndClosesThePicker)
{
    auto *w = apri<lis08>(lis08::nome);
    clicRiga(w->flex1, 2);
    clic(w->Command3);
    eliminaChiuse();
    ASSERT_EQ(consegne.size(), 1);
    EXPECT_EQ(consegne[0].nome, QStringLiteral("prt12"));
    EXPECT_EQ(consegne[0].codlis, QStringLiteral("003"));
    EXPECT_FALSE(eAperta(lis08::nome));
}

// Enter opens the contents beside the picker, with the date typed as a
// click gives it; Enter on another list hands that list to the window
// already open.
TEST_F(Lis08Prova, EnterHandsTheDateAndAnOpenContentsTakesTheNextList)
{
    auto *w = apri<lis08>(lis08::nome);
    scrivi(w->data1w, QStringLiteral("01/04/2026"));
    invioRiga(w->flex1, 0);
    ASSERT_EQ(consegne.size(), 1);
    EXPECT_EQ(consegne[0].codlis, QStringLiteral("001"));
    EXPECT_EQ(consegne[0].validita, QDate(2026, 4, 1));
    EXPECT_TRUE(eAperta(lis08::nome));
    QWidget *contenuto = registro().aperta(QStringLiteral("art12"));
    ASSERT_TRUE(contenuto);

    scrivi(w->data1w, QStringLiteral("02/04/2026"));
    invioRiga(w->flex1, 2);
    ASSERT_EQ(consegne.size(), 2);
    EXPECT_EQ(registro().aperta(QStringLiteral("art12")), contenuto);
    EXPECT_EQ(dynamic_cast<ContenutoListino *>(contenuto)->listino(), QStringLiteral("003"));
    EXPECT_EQ(consegne[1].validita, QDate(2026, 4, 2));
}

TEST_F(Lis08Prova, AWrongDateIsRefused)
{
    auto *w = apri<lis08>(lis08::nome);
    scrivi(w->data1w, QStringLiteral("31/02/2026"));
    test::attendi(DataListinoErrata);
    clicRiga(w->flex1, 0);
    test::attendi(DataListinoErrata);
    clic(w->Command1);
    test::attendi(DataListinoErrata);
    invioRiga(w->flex1, 0);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(consegne.isEmpty());
    EXPECT_TRUE(eAperta(lis08::nome));
}

TEST_F(Lis08Prova, TheSearchStartsAtTheDescriptionTyped)
{
    auto *w = apri<lis08>(lis08::nome);
    scrivi(w->ricw, QStringLiteral("DET"));
    EXPECT_EQ(codici(w->flex1), QStringLiteral("001 002").split(u' '));
    scrivi(w->ricw, QStringLiteral("D'A"));
    EXPECT_EQ(codici(w->flex1), QStringLiteral("001 002").split(u' '));
    w->ricw->clear();
    EXPECT_EQ(codici(w->flex1), QStringLiteral("003 001 002").split(u' '));
}

// ORD08 hands the chosen supplier list's own date to ord12; a list
// without one gives today.
TEST_F(Lis08Prova, SupplierPickerHandsTheListsOwnDateToOrd12)
{
    auto *w = apri<ORD08>(ORD08::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(codici(w->flex1), QStringLiteral("F1 F2").split(u' '));
    test::attendi(SelezionarePrimaListino);
    clic(w->Command1);
    EXPECT_FALSE(eAperta(ord12::nome));

    clicRiga(w->flex1, 0);
    test::attendi(pricelists::ListinoSenzaArticoli);
    clic(w->Command1);
    eliminaChiuse();
    auto *o = aperta<ord12>(ord12::nome);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->listino(), QStringLiteral("F1"));
    EXPECT_EQ(o->validita(), QDate(2024, 5, 10));
    EXPECT_FALSE(eAperta(ORD08::nome));

    auto *w2 = apri<ORD08>(ORD08::nome);
    test::attendi(pricelists::ListinoSenzaArticoli);
    invioRiga(w2->flex1, 1);
    EXPECT_EQ(aperta<ord12>(ord12::nome), o);
    EXPECT_EQ(o->listino(), QStringLiteral("F2"));
    EXPECT_EQ(o->validita(), QDate::currentDate());
    EXPECT_TRUE(eAperta(ORD08::nome));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// The real contents window takes the list chosen.
TEST_F(Lis08Prova, TheSalesContentsShowTheListChosen)
{
    registro().registra<art12>();
    inserisci(QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("A001")},
                                           {QStringLiteral("desart"), QStringLiteral("ALFA")},
                                           {QStringLiteral("prisec"), 1}});
    inserisci(QStringLiteral("listi01"), {{QStringLiteral("codlis"), QStringLiteral("002")},
                                          {QStringLiteral("codart"), QStringLiteral("A001")},
                                          {QStringLiteral("desart"), QStringLiteral("ALFA")},
                                          {QStringLiteral("datval"), QStringLiteral("2026-01-01")}});
    auto *w = apri<lis08>(lis08::nome);
    clicRiga(w->flex1, 1);
    clic(w->Command1);
    eliminaChiuse();
    auto *contenuto = dynamic_cast<ContenutoListino *>(registro().aperta(QStringLiteral("art12")));
    ASSERT_TRUE(contenuto);
    EXPECT_EQ(contenuto->listino(), QStringLiteral("002"));
    EXPECT_FALSE(eAperta(lis08::nome));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(Lis08Prova, TheMenuEntriesOpenThePickers)
{
    contesto().abilita_tutto = QStringLiteral("Si");
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    for (const auto &[voce, nome] : {std::pair{"geslis", lis08::nome}, std::pair{"mgeslf", ORD08::nome}}) {
        QAction *azione = azioneMenu(principale, QString::fromLatin1(voce));
        ASSERT_TRUE(azione) << voce;
        EXPECT_EQ(azione->text(), QStringLiteral("&Articoli"));
        ASSERT_TRUE(azione->isEnabled()) << voce;
        azione->trigger();
        auto *w = aperta<SceltaListino>(nome);
        ASSERT_TRUE(w) << voce;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Listini"));
        EXPECT_TRUE(w->scelto().isEmpty());
    }
}

} // namespace

// The two picture buttons say what each does: one opens the list's
// contents, the other prints it.
TEST_F(Lis08Prova, EachPictureButtonHasItsOwnTooltip)
{
    auto *w = apri<lis08>(lis08::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Command1->toolTip(), QStringLiteral("Crea  Listini"));
    EXPECT_EQ(w->Command3->toolTip(), QStringLiteral("Stampa Listino"));
    EXPECT_NE(w->Command1->toolTip(), w->Command3->toolTip());
}
