// The customer selection dialog and customer list, and the company list's
// way to the delivery sites, driven as a user drives them.

#include "tables/finestre_prova.h"

#include "admin/ute08.h"
#include "customers/cli02.h"
#include "customers/cli03.h"
#include "customers/scheda_cliente.h"
#include "customers/contesto_clienti.h"
#include "suppliers/contesto_fornitori.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

struct ClienteElenco {
    int codice;
    QString nome;
    QString stato;
    int agente;
    QString capo;
    QString indirizzo;
};

// Names and addresses with the characters a search must take as typed.
const ClienteElenco clientiElenco[] = {
    {1, QStringLiteral("ROSSI SRL"), QStringLiteral("A"), 1, QStringLiteral("TARVO"), QStringLiteral("VIA ROMA 1")},
    {2, QStringLiteral("D'ANGELO SPA"), QStringLiteral("S"), 2, QString(), QStringLiteral("CORSO ITALIA 5")},
    {3, QStringLiteral("BIANCHI"), QStringLiteral("A"), 2, QStringLiteral("GESLINA"), QStringLiteral("PIAZZA 100% DUOMO")},
    {7, QStringLiteral("SCONTI 50%"), QStringLiteral("C"), 1, QString(), QStringLiteral("VIA D'ORO 2")},
    {12, QStringLiteral("VERDI_SNC"), QStringLiteral("S"), 1, QStringLiteral("TARVO"), QStringLiteral("VIA MILANO 3")},
    {20, QStringLiteral("MARINI"), QStringLiteral("A"), 1, QString(), QStringLiteral("VIALE 1000 DUOMO")},
};

// A window the list opened: its name and the customer the working context
// held when it loaded.
struct AperturaElenco {
    QString nome;
    int codice;
    QString descrizione;
    bool operator==(const AperturaElenco &) const = default;
};

QList<AperturaElenco> &apertureElenco()
{
    static QList<AperturaElenco> a;
    return a;
}

// A customer card standing in for itself: it takes the customer its
// opener hands over.
class SchedaSostituta : public QWidget, public ApertaCon<customers::CodiceCliente> {
public:
    bool apri(const customers::CodiceCliente &cliente) override
    {
        dato = cliente.codice;
        return true;
    }
    qint64 dato = 0;
};

class ElenchiClienti : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        apertureElenco().clear();
        // The cards and the site list stand in for themselves: each records
        // what it would load.
        for (const QString &nome : {QStringLiteral("cli05"), QStringLiteral("cli01"), QStringLiteral("sed02")})
            registro().registra(nome, [nome] {
                apertureElenco().append({nome, contesto().codice_cliente,
                                   contesto<ContestoClienti>().descrizione_cliente.trimmed()});
                QWidget *w = nome == QLatin1String("sed02") ? new QWidget : new SchedaSostituta;
                w->setWindowTitle(nome);
                return w;
            });
        for (const ClienteElenco &c : clientiElenco)
            inserisci(QStringLiteral("clienti"),
                      {{QStringLiteral("codcliente"), c.codice}, {QStringLiteral("dsccliente"), c.nome},
                       {QStringLiteral("stato"), c.stato}, {QStringLiteral("agente"), c.agente},
                       {QStringLiteral("capo"), c.capo}, {QStringLiteral("indirizzo"), c.indirizzo},
                       {QStringLiteral("piva"), QStringLiteral("0%1").arg(c.codice)}});
        inserisci(QStringLiteral("agenti"), {{QStringLiteral("codage"), 1}, {QStringLiteral("dscagente"), QStringLiteral("ZANETTI")}});
        inserisci(QStringLiteral("agenti"), {{QStringLiteral("codage"), 2}, {QStringLiteral("dscagente"), QStringLiteral("ALBERTI")}});
    }

    static void clicOpzione(QRadioButton *opzione)
    {
        ASSERT_TRUE(opzione->isVisible());
        QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(6, opzione->height() / 2));
    }

    // The list as cli02 opens it with the state option `opzione` and the
    // agent `agente` (empty: none picked).
    cli03 *apriElenco(QRadioButton *cli02::*opzione = &cli02::Option3, const QString &agente = {})
    {
        auto *dialogo = apri<cli02>(QStringLiteral("cli02"));
        clicOpzione(dialogo->*opzione);
        if (!agente.isEmpty())
            scegli(dialogo->DBCombo1, agente);
        clic(dialogo->Command1);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(QStringLiteral("cli02")));
        return aperta<cli03>(QStringLiteral("cli03"));
    }

    // The codes the grid lists, top to bottom.
    static QList<int> codici(const QTableView *griglia)
    {
        QList<int> out;
        for (int i = 0; i < griglia->model()->rowCount(); ++i)
            out << griglia->model()->index(i, 0).data(Qt::UserRole).toInt();
        return out;
    }

    static int colonneVisibili(const QTableView *griglia)
    {
        int n = 0;
        for (int c = 0; c < griglia->model()->columnCount(); ++c)
            n += griglia->isColumnHidden(c) ? 0 : 1;
        return n;
    }

    static void invio(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }

    // Makes row `riga` current, as the arrow keys do, without a click.
    static void rigaCorrente(QTableView *griglia, int riga)
    {
        griglia->setCurrentIndex(griglia->model()->index(riga, 1));
    }

    void sede(int cliente, int codice)
    {
        inserisci(QStringLiteral("sedi"), {{QStringLiteral("codcliente"), cliente}, {QStringLiteral("codsed"), codice},
                                          {QStringLiteral("desede"), QStringLiteral("SEDE %1").arg(codice)}});
    }

    qint64 sediDi(int cliente) const { return db.count(QStringLiteral("sedi"), {{QStringLiteral("codcliente"), cliente}}).valueOr(-1); }
};

} // namespace

TEST_F(ElenchiClienti, StateAndAgentOfTheDialogFilterTheListInNameOrder)
{
    struct Caso {
        QRadioButton *cli02::*opzione;
        QString agente;
        QString filtro;
        QString testo;
        QList<int> codici;
    };
    const QString tutti = QStringLiteral("           T U T T I ");
    const Caso casi[] = {
        {&cli02::Option3, {}, QStringLiteral(" "), tutti, {3, 2, 20, 1, 7, 12}},
        {&cli02::Option1, {}, QStringLiteral("A"), QStringLiteral("           A T T I V I"), {3, 20, 1}},
        {&cli02::Option2, {}, QStringLiteral("S"), QStringLiteral("           S O S P E S I "), {2, 12}},
        {&cli02::Option4, {}, QStringLiteral("K"), tutti, {1, 12}},
        {&cli02::Option1, QStringLiteral("ZANETTI"), QStringLiteral("A"), QStringLiteral("           A T T I V I"), {20, 1}},
        {&cli02::Option3, QStringLiteral("ALBERTI"), QStringLiteral(" "), tutti, {3, 2}},
        {&cli02::Option4, QStringLiteral("ALBERTI"), QStringLiteral("K"), tutti, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QString(c.filtro + c.agente).toStdString());
        cli03 *w = apriElenco(c.opzione, c.agente);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Clienti"));
        EXPECT_TRUE(contesto<ContestoFornitori>().filtro_lista == c.filtro);
        EXPECT_EQ(w->deslisw->text(), c.testo);
        EXPECT_EQ(codici(w->flex1), c.codici);
        EXPECT_EQ(colonneVisibili(w->flex1), 14);
        EXPECT_EQ(contesto().tabella_lavoro.trimmed(), QStringLiteral("clienti"));
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(ElenchiClienti, DialogOpensOnEveryAgentAndGreensThePickedOne)
{
    contesto<ContestoFornitori>().codice_agente = 9;
    auto *d = apri<cli02>(QStringLiteral("cli02"));
    ASSERT_TRUE(d);
    EXPECT_EQ(contesto<ContestoFornitori>().codice_agente, 0);
    EXPECT_TRUE(d->Option3->isChecked());
    EXPECT_EQ(elenco(d->DBCombo1), (QStringList{QStringLiteral("ALBERTI"), QStringLiteral("ZANETTI")}));
    scegli(d->DBCombo1, QStringLiteral("ZANETTI"));
    EXPECT_EQ(contesto<ContestoFornitori>().codice_agente, 1);
    EXPECT_EQ(d->DBCombo1->palette().color(QPalette::Base), QColor(128, 255, 128));
}

// Each search looks at every customer, whatever the dialog chose, and
// takes what is typed as typed: quotes, '%' and '_' are plain characters.
TEST_F(ElenchiClienti, SearchesTakeTheTypedTextAsTyped)
{
    struct Caso {
        QLineEdit *cli03::*casella;
        QString testo;
        bool conInvio;
        QList<int> codici;
    };
    const Caso casi[] = {
        {&cli03::ricw, QStringLiteral("M"), false, {20, 1, 7, 12}},
        {&cli03::ricw, QStringLiteral("D'"), false, {2, 20, 1, 7, 12}},
        {&cli03::ricw, QStringLiteral("'"), true, {2}},
        {&cli03::ricw, QStringLiteral("%"), true, {7}},
        {&cli03::ricw, QStringLiteral("I_S"), true, {12}},
        {&cli03::ricw, QStringLiteral("an"), true, {3, 2}},
        {&cli03::ricw, QStringLiteral("x' OR '1'='1"), true, {}},
        {&cli03::ricw, QStringLiteral("x' OR '1'='1"), false, {}},
        {&cli03::indw, QStringLiteral("100%"), true, {3}},
        {&cli03::indw, QStringLiteral("D'ORO"), true, {7}},
        {&cli03::indw, QStringLiteral("VIA "), false, {7, 12, 1, 20}},
        {&cli03::codw, QStringLiteral("12abc"), false, {12, 20}},
        {&cli03::codw, QStringLiteral("abc"), false, {1, 2, 3, 7, 12, 20}},
        {&cli03::pivaw, QStringLiteral("02"), false, {2, 20, 3, 7}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        cli03 *w = apriElenco(&cli02::Option1);
        ASSERT_TRUE(w);
        contesto().codice_cliente = 5;
        QLineEdit *box = w->*c.casella;
        QTest::keyClicks(box, c.testo);
        EXPECT_EQ(contesto().codice_cliente, 0);
        EXPECT_TRUE(eGiallo(box));
        if (c.conInvio)
            invio(box);
        EXPECT_EQ(codici(w->flex1), c.codici);
        EXPECT_EQ(box->text(), c.testo);
        EXPECT_EQ(colonneVisibili(w->flex1), 8);
        EXPECT_EQ(w->deslisw->text(), QStringLiteral("           A T T I V I"));
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(ElenchiClienti, EnterSearchesContainsAndMovesAlongTheBoxes)
{
    cli03 *w = apriElenco(&cli02::Option2);
    ASSERT_TRUE(w);
    w->ricw->setFocus();
    invio(w->ricw);
    EXPECT_EQ(codici(w->flex1), (QList<int>{3, 2, 20, 1, 7, 12}));
    EXPECT_EQ(w->focusWidget(), w->pivaw);
    invio(w->pivaw);
    EXPECT_EQ(w->focusWidget(), w->indw);
    QTest::keyClicks(w->indw, QStringLiteral("duomo"));
    invio(w->indw);
    EXPECT_EQ(codici(w->flex1), (QList<int>{3, 20})) << "addresses containing the text, in address order";
    EXPECT_EQ(w->focusWidget(), w->codw);
    invio(w->codw);
    EXPECT_EQ(w->focusWidget(), w->Command4);
}

TEST_F(ElenchiClienti, ButtonsOpenTheirWindowForTheCurrentCustomer)
{
    cli03 *w = apriElenco();
    ASSERT_TRUE(w);
    rigaCorrente(w->flex1, 1);
    clic(w->Command4);
    rigaCorrente(w->flex1, 2);
    clic(w->Command5);
    EXPECT_EQ(apertureElenco(), (QList<AperturaElenco>{{QStringLiteral("cli05"), 2, QStringLiteral("D'ANGELO SPA")},
                                            {QStringLiteral("sed02"), 20, QStringLiteral("MARINI")}}));
    EXPECT_TRUE(eAperta(QStringLiteral("cli03")));

    // A click on a row opens the card of that row's customer.
    apertureElenco().clear();
    QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {},
                      w->flex1->visualRect(w->flex1->model()->index(0, 1)).center());
    EXPECT_EQ(apertureElenco(), (QList<AperturaElenco>{{QStringLiteral("cli05"), 3, QStringLiteral("BIANCHI")}}));

    // Enter on the focused button: the older card, then the list closes.
    apertureElenco().clear();
    w->Command4->setFocus();
    invio(w->Command4);
    eliminaChiuse();
    EXPECT_EQ(apertureElenco(), (QList<AperturaElenco>{{QStringLiteral("cli01"), 3, QStringLiteral("BIANCHI")}}));
    EXPECT_FALSE(eAperta(QStringLiteral("cli03")));
    // The card was handed the customer it opens on.
    auto *scheda = dynamic_cast<SchedaSostituta *>(registro().aperta(QStringLiteral("cli01")));
    ASSERT_TRUE(scheda);
    EXPECT_EQ(scheda->dato, 3);
}

TEST_F(ElenchiClienti, NuovoOpensTheCardForANewCustomerAndClosesTheList)
{
    cli03 *w = apriElenco();
    ASSERT_TRUE(w);
    contesto().codice_cliente = 12;
    clic(w->command2);
    eliminaChiuse();
    EXPECT_EQ(apertureElenco().size(), 1);
    EXPECT_EQ(apertureElenco().value(0).nome, QStringLiteral("cli05"));
    EXPECT_EQ(apertureElenco().value(0).codice, 0);
    EXPECT_FALSE(eAperta(QStringLiteral("cli03")));
}

TEST_F(ElenchiClienti, WithNoCustomerTheButtonsSaySoAndTheListStaysOpen)
{
    cli03 *w = apriElenco();
    ASSERT_TRUE(w);
    QTest::keyClicks(w->ricw, QStringLiteral("ZZZ"));
    ASSERT_EQ(w->flex1->model()->rowCount(), 0);
    const QString nessuno = QStringLiteral("ATTENZIONE !!!. Selezionare prima un Cliente ...");
    for (QPushButton *p : {w->Command4, w->Command5, w->Command6}) {
        test::attendi(nessuno);
        clic(p);
    }
    // Enter on the focused button after a search: no customer is chosen.
    test::attendi(nessuno);
    w->Command4->setFocus();
    invio(w->Command4);
    eliminaChiuse();
    EXPECT_TRUE(apertureElenco().isEmpty());
    EXPECT_TRUE(eAperta(QStringLiteral("cli03")));
    EXPECT_EQ(test::ricevuti().value(0).icona, Icona::Errore);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(ElenchiClienti, DeleteTakesTheCustomerWithItsSitesUnlessDocumentsNameIt)
{
    ASSERT_TRUE(db.script(QStringLiteral("CREATE TABLE IF NOT EXISTS scadenze (codutente INTEGER, codscadenza INTEGER,"
                                         " tipmov TEXT, codclifor INTEGER)")));
    // Customer 12 has a supplier's due date under its code: not its own.
    inserisci(QStringLiteral("scadenze"), {{QStringLiteral("codutente"), 1}, {QStringLiteral("codscadenza"), 1},
                                          {QStringLiteral("tipmov"), QStringLiteral("F")}, {QStringLiteral("codclifor"), 12}});
    inserisci(QStringLiteral("scadenze"), {{QStringLiteral("codutente"), 1}, {QStringLiteral("codscadenza"), 2},
                                          {QStringLiteral("tipmov"), QStringLiteral("C")}, {QStringLiteral("codclifor"), 3}});
    inserisci(QStringLiteral("testa"), {{QStringLiteral("cliente"), 20}});
    for (int cliente : {3, 12, 20, 1})
        for (int s : {1, 2})
            sede(cliente, s);
    const QString rifiuto = QStringLiteral("Questo Cliente non può essere eliminato perchè ha dei movimenti in scadenze ...");
    struct Caso {
        int riga;               // in name order: 3, 2, 20, 1, 7, 12
        Risposta risposta;
        QString messaggio;
        bool eliminato;
    };
    const Caso casi[] = {
        {5, Risposta::No, {}, false},
        {5, Risposta::Si, {}, true},
        {0, Risposta::Si, rifiuto, false},
        {2, Risposta::Si, rifiuto, false},
    };
    for (const Caso &c : casi) {
        cli03 *w = apriElenco();
        ASSERT_TRUE(w);
        const int codice = codici(w->flex1).value(c.riga);
        SCOPED_TRACE(codice);
        rigaCorrente(w->flex1, c.riga);
        test::attendi(QStringLiteral("Sei sicuro di voler cancellare questo Cliente ..."), c.risposta);
        if (!c.messaggio.isEmpty())
            test::attendi(c.messaggio);
        clic(w->Command6);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(riga(QStringLiteral("clienti"), QStringLiteral("codcliente"), codice).has_value(), !c.eliminato);
        EXPECT_EQ(sediDi(codice), c.eliminato ? 0 : 2);
        EXPECT_EQ(codici(w->flex1).contains(codice), !c.eliminato);
        if (c.eliminato) {
            EXPECT_EQ(contesto().codice_cliente, 0);
        }
        registro().chiudiTutte();
        eliminaChiuse();
    }
    EXPECT_EQ(sediDi(1), 2) << "another customer's sites stay";
    EXPECT_EQ(righe(QStringLiteral("clienti")), 5);
}

TEST_F(ElenchiClienti, TransmissionPanelShowsAndHides)
{
    cli03 *w = apriElenco();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Frame13->isVisible());
    clic(w->Command7);
    EXPECT_TRUE(w->Frame13->isVisible());
    EXPECT_TRUE(w->Command11->isEnabled());
    EXPECT_EQ(w->Command11->text(), QStringLiteral("Trasmissione Dati"));
    clic(w->Command13);
    EXPECT_FALSE(w->Frame13->isVisible());
}

TEST_F(ElenchiClienti, ExitForgetsTheStateButNotTheAgent)
{
    cli03 *w = apriElenco(&cli02::Option1, QStringLiteral("ZANETTI"));
    ASSERT_TRUE(w);
    clic(w->Cmdesc);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(QStringLiteral("cli03")));
    EXPECT_TRUE(contesto<ContestoFornitori>().filtro_lista == QStringLiteral(" "));
    EXPECT_EQ(contesto<ContestoFornitori>().codice_agente, 1);
}

TEST_F(ElenchiClienti, CompanyListOpensTheSitesOfTheCustomerInHand)
{
    auto *w = apri<ute08>(QStringLiteral("ute08"));
    ASSERT_TRUE(w);
    contesto().codice_cliente = 0;
    test::attendi(QStringLiteral("ATTENZIONE !!!. Selezionare prima una Società ..."));
    clic(w->Command5);
    EXPECT_TRUE(apertureElenco().isEmpty());
    contesto().codice_cliente = 7;
    contesto<ContestoClienti>().descrizione_cliente = QStringLiteral("SCONTI 50%");
    clic(w->Command5);
    EXPECT_EQ(apertureElenco(), (QList<AperturaElenco>{{QStringLiteral("sed02"), 7, QStringLiteral("SCONTI 50%")}}));
    EXPECT_TRUE(eAperta(QStringLiteral("ute08")));
}
