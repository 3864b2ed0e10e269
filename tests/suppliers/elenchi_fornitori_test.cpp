// The supplier selection dialog and list, the supplier picker and the
// supplier listing print, driven as a user drives them.

#include "tables/finestre_prova.h"

#include "core/elenco.h"
#include "core/elenco_tabella.h"
#include "core/formato.h"
#include "core/stampanti.h"
#include "suppliers/contesto_fornitori.h"
#include "suppliers/definizioni_fornitori.h"
#include "suppliers/for02.h"
#include "suppliers/for03.h"
#include "suppliers/for04.h"
#include "tables/contesto_tabelle.h"

#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

struct FornitoreProva {
    int codice;
    QString nome;
    QString stato;
    QString piva;
    QString indirizzo;
};

// Names, VAT numbers and addresses each sort the suppliers another way.
const FornitoreProva fornitoriProva[] = {
    {1, QStringLiteral("ROSSI SRL"), QStringLiteral("A"), QStringLiteral("03"), QStringLiteral("VIA ROMA 1")},
    {2, QStringLiteral("D'ANGELO SPA"), QStringLiteral("S"), QStringLiteral("01"), QStringLiteral("CORSO ITALIA 5")},
    {3, QStringLiteral("BIANCHI"), QStringLiteral("A"), QStringLiteral("02"), QStringLiteral("PIAZZA DUOMO")},
    {12, QStringLiteral("VERDI"), QStringLiteral("S"), QStringLiteral("05"), QStringLiteral("VIA MILANO 3")},
};

// What the card receives: the supplier code the working context held
// when the registry was asked for "for01".
QList<int> &schedeAperte()
{
    static QList<int> aperte;
    return aperte;
}

class ElenchiFornitori : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        schedeAperte().clear();
        registro().registra(QStringLiteral("for01"), [] {
            schedeAperte() << contesto().codice_fornitore;
            auto *w = new QWidget;
            w->setWindowTitle(QStringLiteral("Anagrafica Fornitori"));
            return w;
        });
        for (const FornitoreProva &f : fornitoriProva)
            inserisci(QStringLiteral("fornitori"),
                      {{QStringLiteral("codfornitore"), f.codice}, {QStringLiteral("dscfornitore"), f.nome},
                       {QStringLiteral("stato"), f.stato}, {QStringLiteral("piva"), f.piva},
                       {QStringLiteral("indirizzo"), f.indirizzo}, {QStringLiteral("cap"), QStringLiteral("00100")},
                       {QStringLiteral("citta"), QStringLiteral("ROMA")}, {QStringLiteral("provincia"), QStringLiteral("RM")}});
    }

    // Clicks a radio button on its circle, where a user clicks it.
    static void clicOpzione(QRadioButton *opzione)
    {
        ASSERT_TRUE(opzione->isVisible());
        QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(6, opzione->height() / 2));
    }

    // Types over the whole text of a box, which is never empty meanwhile.
    static void sovrascrivi(QLineEdit *casella, const QString &testo)
    {
        casella->selectAll();
        QTest::keyClicks(casella, testo);
    }

    // The list as for02 opens it with the status option `opzione`.
    for03 *elenco(QRadioButton *for02::*opzione)
    {
        auto *dialogo = apri<for02>(QStringLiteral("for02"));
        clicOpzione(dialogo->*opzione);
        clic(dialogo->Command1);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(QStringLiteral("for02")));
        return aperta<for03>(QStringLiteral("for03"));
    }

    // The codes the grid lists, top to bottom.
    static QList<int> codici(const QTableView *griglia)
    {
        QList<int> out;
        for (int i = 0; i < griglia->model()->rowCount(); ++i)
            out << griglia->model()->index(i, 0).data(Qt::UserRole).toInt();
        return out;
    }

    static void clicRiga(QTableView *griglia, int riga)
    {
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {},
                          griglia->visualRect(griglia->model()->index(riga, 1)).center());
    }
};

} // namespace

TEST_F(ElenchiFornitori, StatusChoiceListsByNameAndCambiaSwitchesBetweenActiveAndSuspended)
{
    struct Caso {
        QRadioButton *for02::*opzione;
        QString filtro;
        QString testo;
        QList<int> codici;
    };
    const Caso casi[] = {
        {&for02::Option3, QStringLiteral(" "), QStringLiteral("           T U T T I "), {3, 2, 1, 12}},
        {&for02::Option1, QStringLiteral("A"), QStringLiteral("           A T T I V I"), {3, 1}},
        {&for02::Option2, QStringLiteral("S"), QStringLiteral("           S O S P E S I "), {2, 12}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        for03 *w = elenco(c.opzione);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Fornitori"));
        EXPECT_TRUE(contesto<ContestoFornitori>().filtro_lista == c.filtro);
        EXPECT_EQ(w->deslisw->text(), c.testo);
        EXPECT_EQ(codici(w->flex1), c.codici);
        EXPECT_EQ(contesto().tabella_lavoro.trimmed(), QStringLiteral("fornitori"));
        registro().chiudiTutte();
        eliminaChiuse();
    }

    // From "Tutti", Cambia goes to the active ones, then back and forth.
    for03 *w = elenco(&for02::Option3);
    ASSERT_TRUE(w);
    const std::pair<QString, QList<int>> passi[] = {
        {QStringLiteral("           A T T I V I"), {3, 1}},
        {QStringLiteral("           S O S P E S I "), {2, 12}},
        {QStringLiteral("           A T T I V I"), {3, 1}},
    };
    for (const auto &[testo, attesi] : passi) {
        clic(w->Command1);
        EXPECT_EQ(w->deslisw->text(), testo);
        EXPECT_EQ(codici(w->flex1), attesi);
    }

    // A search drops the status; Cambia then keeps the search's order but
    // not its start, and the box keeps its text.
    scrivi(w->pivaw, QStringLiteral("03"));
    EXPECT_EQ(codici(w->flex1), (QList<int>{1, 12}));
    EXPECT_TRUE(eGiallo(w->pivaw));
    clic(w->Command1);
    EXPECT_EQ(codici(w->flex1), (QList<int>{2, 12}));
    EXPECT_EQ(w->pivaw->text(), QStringLiteral("03"));

    // The exit forgets the status.
    clic(w->Cmdesc);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(QStringLiteral("for03")));
    EXPECT_TRUE(contesto<ContestoFornitori>().filtro_lista == QStringLiteral(" "));
}

TEST_F(ElenchiFornitori, EachSearchBoxStartsTheListAtItsBoundValueInItsOrder)
{
    for03 *w = elenco(&for02::Option1);
    ASSERT_TRUE(w);
    struct Caso {
        QLineEdit *for03::*casella;
        QString testo;
        QList<int> codici;
    };
    const Caso casi[] = {
        {&for03::ricw, QStringLiteral("D'ANGELO"), {2, 1, 12}},
        {&for03::ricw, QStringLiteral("d'angelo spa"), {2, 1, 12}},
        {&for03::ricw, QStringLiteral("x' OR '1'='1"), {}},
        {&for03::ricw, QStringLiteral("\" OR 1=1 --"), {3, 2, 1, 12}},
        {&for03::pivaw, QStringLiteral("02"), {3, 1, 12}},
        {&for03::indw, QStringLiteral("VIA"), {12, 1}},
        {&for03::indw, QStringLiteral("via roma' --"), {}},
        {&for03::codw, QStringLiteral("12abc"), {12}},
        {&for03::codw, QStringLiteral("2"), {2, 3, 12}},
        {&for03::codw, QStringLiteral("abc"), {1, 2, 3, 12}},
        {&for03::codw, QString(), {1, 2, 3, 12}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        QLineEdit *box = w->*c.casella;
        scrivi(box, c.testo);
        EXPECT_EQ(codici(w->flex1), c.codici);
        // The deliberately odd texts changed nothing.
        EXPECT_EQ(righe(QStringLiteral("fornitori")), 4);
    }
    EXPECT_EQ(w->deslisw->text(), QStringLiteral("           A T T I V I"));

    // Enter walks the boxes, then to "Visualizza/Modifica".
    w->ricw->setFocus();
    const QList<QWidget *> giro = {w->pivaw, w->indw, w->codw, w->Command4};
    QWidget *qui = w->ricw;
    for (QWidget *prossimo : giro) {
        QTest::keyClick(qui, Qt::Key_Return);
        EXPECT_EQ(w->focusWidget(), prossimo) << prossimo->objectName().toStdString();
        qui = prossimo;
    }
}

TEST_F(ElenchiFornitori, CardOpensForTheChosenSupplierOrANewOne)
{
    for03 *w = elenco(&for02::Option3);
    ASSERT_TRUE(w);

    // A click chooses; the button opens the card of the current row and
    // the list stays open.
    clicRiga(w->flex1, 2);
    EXPECT_EQ(contesto().codice_fornitore, 1);
    EXPECT_EQ(contesto<ContestoFornitori>().descrizione_fornitore.trimmed(), QStringLiteral("ROSSI SRL"));
    clic(w->Command4);
    EXPECT_EQ(schedeAperte(), QList<int>{1});
    EXPECT_TRUE(eAperta(QStringLiteral("for01")));
    EXPECT_EQ(registro().apertaDa(QStringLiteral("for01")), w);
    EXPECT_TRUE(eAperta(QStringLiteral("for03")));
    registro().chiudi(QStringLiteral("for01"));
    eliminaChiuse();

    // Enter in the grid: the same, for the row under the cursor.
    w->flex1->setCurrentIndex(w->flex1->model()->index(3, 0));
    QTest::keyClick(w->flex1, Qt::Key_Return);
    EXPECT_EQ(schedeAperte(), (QList<int>{1, 12}));
    registro().chiudi(QStringLiteral("for01"));
    eliminaChiuse();

    // Enter on the button: the list closes, the card shows the supplier
    // last clicked, not the row under the cursor.
    clicRiga(w->flex1, 0);
    w->flex1->setCurrentIndex(w->flex1->model()->index(1, 0));
    QTest::keyClick(w->Command4, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(QStringLiteral("for03")));
    EXPECT_EQ(schedeAperte().constLast(), 3);
    registro().chiudi(QStringLiteral("for01"));
    eliminaChiuse();

    // "Nuovo": the list closes and the card opens for a new supplier.
    w = elenco(&for02::Option3);
    ASSERT_TRUE(w);
    clic(w->command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(QStringLiteral("for03")));
    EXPECT_TRUE(eAperta(QStringLiteral("for01")));
    EXPECT_EQ(schedeAperte().constLast(), 0);
    EXPECT_EQ(contesto().codice_fornitore, 0);
}

TEST_F(ElenchiFornitori, AnEmptyListWithNoSupplierChosenOpensNoCard)
{
    for03 *w = elenco(&for02::Option3);
    ASSERT_TRUE(w);
    scrivi(w->ricw, QStringLiteral("ZZZ"));
    ASSERT_TRUE(codici(w->flex1).isEmpty());
    contesto().codice_fornitore = 0;
    test::attendi(MessaggioFornitoreNonScelto);
    clic(w->Command4);
    test::attendi(MessaggioFornitoreNonScelto);
    clic(w->Command6);
    EXPECT_TRUE(schedeAperte().isEmpty());
    EXPECT_EQ(test::ricevuti().constLast().icona, Icona::Errore);
    EXPECT_EQ(righe(QStringLiteral("fornitori")), 4);
}

TEST_F(ElenchiFornitori, DeleteAsksFirstAndRefusesWhatIsReferredToOrNotListed)
{
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE prova_ordini (codfor INTEGER)")).ok());
    schemaProgramma().addReferrer(QStringLiteral("fornitori"),
                                  {QStringLiteral("prova_ordini"), {QStringLiteral("codfor")}, suppliers::RifiutoFornitore});
    inserisci(QStringLiteral("prova_ordini"), {{QStringLiteral("codfor"), 3}});
    for03 *w = elenco(&for02::Option3);
    ASSERT_TRUE(w);
    ASSERT_EQ(codici(w->flex1), (QList<int>{3, 2, 1, 12}));

    struct Caso {
        const char *come;
        int riga;
        Risposta risposta;
        bool rifiutata;
        QList<int> restano;
    };
    const Caso casi[] = {
        {"No keeps the supplier", 2, Risposta::No, false, {3, 2, 1, 12}},
        {"a supplier named by an order stays", 0, Risposta::Si, true, {3, 2, 1, 12}},
        {"Yes deletes the supplier alone", 2, Risposta::Si, false, {3, 2, 12}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.come);
        clicRiga(w->flex1, c.riga);
        test::attendi(DomandaCancellaFornitore, c.risposta);
        if (c.rifiutata)
            test::attendi(suppliers::RifiutoFornitore);
        clic(w->Command6);
        EXPECT_EQ(codici(w->flex1), c.restano);
        auto rimasti = db.query(QStringLiteral("SELECT codfornitore FROM fornitori ORDER BY dscfornitore"));
        ASSERT_TRUE(rimasti.ok());
        QList<int> inArchivio;
        for (const data::Row &r : *rimasti)
            inArchivio << int(r.integer(QStringLiteral("codfornitore")));
        EXPECT_EQ(inArchivio, c.restano);
    }
    const Messaggio &domanda = test::ricevuti().constLast();
    EXPECT_EQ(domanda.icona, Icona::Nessuna);
    EXPECT_EQ(domanda.pulsanti, Pulsanti::SiNo);
    EXPECT_TRUE(domanda.titolo.isEmpty() || domanda.titolo == TitoloProgramma);

    // A row gone from the table meanwhile deletes nothing.
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM fornitori WHERE codfornitore = 12")).ok());
    clicRiga(w->flex1, 2);
    test::attendi(DomandaCancellaFornitore, Risposta::Si);
    test::attendi(suppliers::RifiutoFornitore);
    clic(w->Command6);
    EXPECT_EQ(righe(QStringLiteral("fornitori")), 2);

    // With the list empty the supplier chosen elsewhere is not listed: it
    // is refused, and stays.
    scrivi(w->ricw, QStringLiteral("ZZZ"));
    contesto().codice_fornitore = 2;
    test::attendi(DomandaCancellaFornitore, Risposta::Si);
    test::attendi(suppliers::RifiutoFornitore);
    clic(w->Command6);
    EXPECT_TRUE(riga(QStringLiteral("fornitori"), QStringLiteral("codfornitore"), 2).has_value());
}

namespace {

// A window that opens the picker, and what its receiver was given.
struct Apritore {
    std::unique_ptr<QWidget> finestra = std::make_unique<QWidget>();
    QList<data::Row> ricevuti;

    for04 *apriPicker()
    {
        return qobject_cast<for04 *>(
            apriScelta(QStringLiteral("for04"), finestra.get(), [this](const data::Row &r) { ricevuti << r; }));
    }
};

class PickerFornitori : public ElenchiFornitori {};

} // namespace

TEST_F(PickerFornitori, ListsFromTheCurrentSupplierAndEachBoxMovesTheStart)
{
    Apritore a;
    struct Apertura {
        int codice;
        QString nome;
        QList<int> codici;
    };
    const Apertura aperture[] = {
        {3, QString(), {3, 12}},                     // from the code, in code order
        {4, QString(), {12}},                        // a code not there: the next one
        {0, QStringLiteral("ROSSI"), {1, 12}},       // from the name, in name order
        {0, QString(), {3, 2, 1, 12}},               // 45 blanks: every supplier
    };
    for (const Apertura &c : aperture) {
        SCOPED_TRACE(c.codice);
        contesto().codice_fornitore = c.codice;
        contesto<ContestoFornitori>().descrizione_fornitore = c.nome;
        for04 *w = a.apriPicker();
        ASSERT_TRUE(w);
        EXPECT_EQ(codici(w->flex1), c.codici);
        EXPECT_EQ(w->codforw->text(), QString::number(c.codice));
        EXPECT_EQ(w->desforw->text().size(), 45);
    }

    for04 *w = aperta<for04>(QStringLiteral("for04"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Fornitori"));
    // The search page only: no empty pages.
    ASSERT_EQ(w->SSTab1->count(), 1);
    EXPECT_EQ(w->SSTab1->tabText(0), QStringLiteral("Ricerca Fornitore"));
    struct Caso {
        QLineEdit *for04::*casella;
        QString testo;
        QList<int> codici;
    };
    const Caso casi[] = {
        {&for04::desforw, QStringLiteral("D'ANGELO"), {2, 1, 12}},
        {&for04::desforw, QStringLiteral("x\" OR \"1\"=\"1"), {}},
        {&for04::codforw, QStringLiteral("2"), {2, 3, 12}},
        {&for04::codforw, QStringLiteral("12abc"), {12}},
        {&for04::indirw, QStringLiteral("PIAZZA"), {3, 12, 1}},
        {&for04::indirw, QStringLiteral("VIA ROMA' OR 'a'='a"), {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        sovrascrivi(w->*c.casella, c.testo);
        EXPECT_EQ(codici(w->flex1), c.codici);
    }
    EXPECT_EQ(w->desforw->text(), QStringLiteral("x\" OR \"1\"=\"1"));
    EXPECT_EQ(w->codforw->text(), QStringLiteral("12abc"));

    // An emptied code box shows 0 and lists every supplier by code.
    w->codforw->clear();
    EXPECT_EQ(w->codforw->text(), QStringLiteral("0"));
    EXPECT_EQ(codici(w->flex1), (QList<int>{1, 2, 3, 12}));
    EXPECT_EQ(righe(QStringLiteral("fornitori")), 4);
    EXPECT_TRUE(a.ricevuti.isEmpty());

    // Enter goes from the code to the name and from the name into the
    // list; in the address it stays.
    w->activateWindow();
    w->codforw->setFocus();
    QTest::keyClick(w->codforw, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->desforw);
    QTest::keyClick(w->desforw, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->flex1);
    w->indirw->setFocus();
    QTest::keyClick(w->indirw, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->indirw);
    EXPECT_TRUE(a.ricevuti.isEmpty());
}

TEST_F(PickerFornitori, EnterHandsTheWholeRecordOnlyToTheOpenerAndEscNothing)
{
    Apritore primo, ultimo;
    contesto().codice_fornitore = 0;
    contesto<ContestoFornitori>().descrizione_fornitore = QString();
    primo.apriPicker();
    for04 *w = ultimo.apriPicker();
    ASSERT_TRUE(w);
    EXPECT_EQ(registro().apertaDa(QStringLiteral("for04")), ultimo.finestra.get());

    // A click names the supplier in the working context and hands nothing.
    contesto().codice_sede = 9;
    clicRiga(w->flex1, 1);
    EXPECT_EQ(contesto().codice_fornitore, 2);
    EXPECT_EQ(contesto<ContestoFornitori>().descrizione_fornitore.value(),
              QStringLiteral("D'ANGELO SPA").leftJustified(45, QLatin1Char(' ')));
    EXPECT_EQ(contesto().codice_sede, 9);
    EXPECT_TRUE(ultimo.ricevuti.isEmpty());

    QTest::keyClick(w->flex1, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(QStringLiteral("for04")));
    EXPECT_TRUE(primo.ricevuti.isEmpty());
    ASSERT_EQ(ultimo.ricevuti.size(), 1);
    const data::Row &r = ultimo.ricevuti.first();
    EXPECT_EQ(r.integer(QStringLiteral("codfornitore")), 2);
    EXPECT_EQ(r.text(QStringLiteral("piva")), QStringLiteral("01"));
    EXPECT_EQ(r.text(QStringLiteral("provincia")), QStringLiteral("RM"));
    EXPECT_EQ(contesto().codice_sede, 0);

    // Esc in a box or in the grid closes with nothing handed back, the
    // clicked row left as the current supplier.
    for (const bool nellaGriglia : {false, true}) {
        SCOPED_TRACE(nellaGriglia);
        contesto().codice_sede = 9;
        contesto().codice_fornitore = 0;
        contesto<ContestoFornitori>().descrizione_fornitore = QString();
        w = ultimo.apriPicker();
        ASSERT_TRUE(w);
        clicRiga(w->flex1, 2);
        QTest::keyClick(nellaGriglia ? static_cast<QWidget *>(w->flex1) : w->desforw, Qt::Key_Escape);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(QStringLiteral("for04")));
        EXPECT_EQ(ultimo.ricevuti.size(), 1);
        EXPECT_EQ(contesto().codice_fornitore, 1);
        EXPECT_EQ(contesto().codice_sede, 9);
    }

    // A supplier gone from the table meanwhile: said, nothing handed back,
    // the picker closes.
    w = ultimo.apriPicker();
    ASSERT_TRUE(w);
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM fornitori WHERE codfornitore = 1")).ok());
    w->flex1->setCurrentIndex(w->flex1->model()->index(0, 0));
    test::attendi(SceltaNonPiuInArchivio);
    QTest::keyClick(w->flex1, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(eAperta(QStringLiteral("for04")));
    EXPECT_EQ(ultimo.ricevuti.size(), 1);
    EXPECT_EQ(contesto().codice_fornitore, 1);
}

namespace {

class StampaFornitori : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{QStringLiteral("LASER")}, QStringLiteral("LASER"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
        inserisci(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), 4}, {QStringLiteral("tdsc"), QStringLiteral("RIBA 30 60 90 FINE MESE")}});
    }

    // Suppliers named "F001".. in name order, codes running backwards.
    void fornitori(int quanti)
    {
        for (int i = 1; i <= quanti; ++i)
            inserisci(QStringLiteral("fornitori"),
                      {{QStringLiteral("codfornitore"), 100 - i},
                       {QStringLiteral("dscfornitore"), QStringLiteral("F%1").arg(i, 3, 10, QLatin1Char('0'))},
                       {QStringLiteral("stato"), i % 2 ? QStringLiteral("A") : QStringLiteral("S")}});
    }

    const Registrazione &stampa()
    {
        auto *w = apri<ElencoTabella>(QStringLiteral("prt01"));
        EXPECT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Scadenze"));
        clic(w->Command2);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(QStringLiteral("prt01")));
        EXPECT_EQ(stampanti_->lavori().size(), 1);
        return *stampanti_->lavori().last();
    }

    static std::optional<TestoStampato> testoA(const Registrazione &r, int pagina, double x, double y)
    {
        for (const TestoStampato &t : r.testiPagina(pagina))
            if (t.x == x && t.y == y)
                return t;
        return std::nullopt;
    }

    static QList<TrattoStampato> riquadri(const Registrazione &r, int pagina)
    {
        QList<TrattoStampato> out;
        for (const TrattoStampato &t : r.trattiPagina(pagina))
            if (t.tipo == TrattoStampato::Riquadro)
                out << t;
        return out;
    }

    StampantiRegistrate *stampanti_ = nullptr;
};

const double bordi[] = {10, 100, 200, 250, 300, 360, 430};

} // namespace

TEST_F(StampaFornitori, TwentySevenSuppliersAPageInBandsOfTwoLines)
{
    struct Caso {
        int fornitori;
        QList<int> perPagina;
    };
    const Caso casi[] = {{1, {1}}, {27, {27}}, {28, {27, 1}}};
    const QString oggi = dataBreve(QDate::currentDate());
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.fornitori);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM fornitori")).ok());
        fornitori(c.fornitori);
        const int prima = int(stampanti_->lavori().size());
        auto *w = apri<ElencoTabella>(QStringLiteral("prt01"));
        ASSERT_TRUE(w);
        clic(w->Command2);
        eliminaChiuse();
        ASSERT_EQ(stampanti_->lavori().size(), prima + 1);
        const Registrazione &r = *stampanti_->lavori().last();
        EXPECT_TRUE(r.finita);
        ASSERT_EQ(r.pagine, c.perPagina.size());
        int numero = 0;
        for (int p = 1; p <= r.pagine; ++p) {
            SCOPED_TRACE(p);
            const auto data = testoA(r, p, 10, 20);
            ASSERT_TRUE(data);
            EXPECT_EQ(data->testo, oggi);
            // The date goes out in the printer's face of the moment: the
            // job's own on page 1, courier new after that.
            EXPECT_EQ(data->carattere.nome, p == 1 ? Carattere().nome : QStringLiteral("courier new"));
            EXPECT_EQ(data->carattere.punti, 10);
            EXPECT_EQ(r.testiPagina(p).value(1).testo, QStringLiteral("               STAMPA DATI FORNITORI"));

            const QList<TrattoStampato> boxes = riquadri(r, p);
            ASSERT_EQ(boxes.size(), 6 * (1 + c.perPagina.at(p - 1)));
            const double cima = boxes.first().y1;
            for (int k = 0; k <= c.perPagina.at(p - 1); ++k) {
                const double y = cima + 20 * k;
                for (int col = 0; col < 6; ++col)
                    EXPECT_EQ(boxes.at(6 * k + col), (TrattoStampato{TrattoStampato::Riquadro, bordi[col], y, bordi[col + 1],
                                                                       y + 20, k == 0 ? 3 : 1, p}));
                if (k == 0)
                    continue;
                ++numero;
                const auto nome = testoA(r, p, 12, y + 2);
                ASSERT_TRUE(nome);
                EXPECT_EQ(nome->testo, QStringLiteral("F%1").arg(numero, 3, 10, QLatin1Char('0')).leftJustified(23));
                EXPECT_TRUE(nome->carattere.grassetto);
            }
        }
        EXPECT_EQ(numero, c.fornitori);
    }
}

TEST_F(StampaFornitori, EachSupplierPrintsTwoLinesWithItsPaymentTermsText)
{
    inserisci(QStringLiteral("fornitori"),
              {{QStringLiteral("codfornitore"), 7}, {QStringLiteral("dscfornitore"), QStringLiteral("ALFA COMMERCIO ALL'INGROSSO SRL")},
               {QStringLiteral("indirizzo"), QStringLiteral("VIA GIUSEPPE GARIBALDI 123 SCALA B")},
               {QStringLiteral("telefono1"), QStringLiteral("06 123")}, {QStringLiteral("telefono2"), QStringLiteral("06 456")},
               {QStringLiteral("fax"), QStringLiteral("06 789")}, {QStringLiteral("banca"), QStringLiteral("BANCA UNO")},
               {QStringLiteral("cc"), QStringLiteral("CC1")}, {QStringLiteral("piva"), QStringLiteral("01234567890")},
               {QStringLiteral("cap"), QStringLiteral("00100")}, {QStringLiteral("citta"), QStringLiteral("ROMA")},
               {QStringLiteral("provincia"), QStringLiteral("RM")}, {QStringLiteral("abi"), QStringLiteral("01005")},
               {QStringLiteral("cab"), QStringLiteral("03200")}, {QStringLiteral("codpagamento"), 4}});
    // Next by name: a payment code no term has, an empty address.
    inserisci(QStringLiteral("fornitori"), {{QStringLiteral("codfornitore"), 8}, {QStringLiteral("dscfornitore"), QStringLiteral("BETA")},
                                            {QStringLiteral("codpagamento"), 5}});
    const Registrazione &r = stampa();
    const double cima = riquadri(r, 1).first().y1;
    struct Cella {
        double x;
        QString riga1, riga2;
    };
    const std::pair<double, QList<Cella>> attese[] = {
        {cima, {{10, QStringLiteral("Ragione sociale"), QStringLiteral("Partita Iva")},
                {100, QStringLiteral("Indirizzo"), QStringLiteral(" Cap Città  Pr.")},
                {200, QStringLiteral(" 1° Telefono"), QStringLiteral(" 2° Telefono")},
                {250, QStringLiteral(" Fax"), QStringLiteral(" ")},
                {300, QStringLiteral("Banca"), QStringLiteral("Tipo Pagamento")},
                {360, QStringLiteral("C/C Banca"), QStringLiteral("ABI  CAB")}}},
        {cima + 20, {{10, QStringLiteral("ALFA COMMERCIO ALL'INGR"), QStringLiteral("01234567890")},
                     {100, QStringLiteral("VIA GIUSEPPE GARIBALDI 12"), QStringLiteral("00100  ROMA  RM")},
                     {200, QStringLiteral("06 123"), QStringLiteral("06 456")},
                     {250, QStringLiteral("06 789"), QStringLiteral(" ")},
                     {300, QStringLiteral("BANCA UNO"), QStringLiteral("RIBA 30 60 90 F")},
                     {360, QStringLiteral("CC1"), QStringLiteral("01005  03200")}}},
        {cima + 40, {{10, QStringLiteral("BETA").leftJustified(23), QString()},
                     {100, QString(25, QLatin1Char(' ')), QStringLiteral("    ")},
                     {300, QString(), QString(15, QLatin1Char(' '))}}},
    };
    for (const auto &[y, celle] : attese) {
        for (const Cella &c : celle) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(y).arg(c.x).toStdString());
            const auto uno = testoA(r, 1, c.x + 2, y + 2);
            const auto due = testoA(r, 1, c.x + 2, y + 12);
            EXPECT_EQ(uno ? uno->testo : QString(), c.riga1);
            EXPECT_EQ(due ? due->testo : QString(), c.riga2);
            if (uno) {
                EXPECT_EQ(uno->carattere.grassetto, y == cima || c.x == 10);
            }
            if (due) {
                EXPECT_EQ(due->carattere.grassetto, y == cima);
            }
        }
    }
    // The last supplier's payment code stays the current one.
    EXPECT_EQ(contesto<ContestoTabelle>().codice_pagamento, 5);
}

TEST_F(PickerFornitori, AFailedReadOfTheChosenSupplierIsToldAndNothingHandedBack)
{
    Apritore a;
    contesto().codice_fornitore = 0;
    contesto<ContestoFornitori>().descrizione_fornitore = QString();
    for04 *w = a.apriPicker();
    ASSERT_TRUE(w);
    // The table goes away under the list already shown: the record cannot
    // be read.
    ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE fornitori RENAME TO fornitori_vecchi")).ok());
    w->flex1->setCurrentIndex(w->flex1->model()->index(0, 0));
    test::attendi(QStringLiteral("Impossibile leggere"));
    QTest::keyClick(w->flex1, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    EXPECT_TRUE(eAperta(QStringLiteral("for04")));
    EXPECT_TRUE(a.ricevuti.isEmpty());
}
