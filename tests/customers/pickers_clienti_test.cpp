// The customer picker and the delivery-site picker, driven as a user
// drives them from a document window: what they list, what they hand
// back, and to whom.

#include "tables/finestre_prova.h"

#include "core/elenco.h"
#include "customers/cli04.h"
#include "customers/contesto_clienti.h"
#include "customers/scelta_clienti.h"
#include "customers/sed03.h"

#include <QTabWidget>
#include <QTableView>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

// A window that opens a picker, and the rows its receiver was given.
struct ApritoreClienti {
    std::unique_ptr<QWidget> finestra = std::make_unique<QWidget>();
    QList<data::Row> ricevuti;

    template <class T>
    T *apri(const QString &nome)
    {
        return qobject_cast<T *>(apriScelta(nome, finestra.get(), [this](const data::Row &r) { ricevuti << r; }));
    }
    // The same, the picker starting where `inizio` says.
    template <class T, class A>
    T *apri(const QString &nome, const A &inizio)
    {
        return qobject_cast<T *>(
            apriScelta(nome, finestra.get(), inizio, [this](const data::Row &r) { ricevuti << r; }));
    }
};

class PickerClienti : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        const QVariant nessuno;
        // Names sort 3, 2, 1, 12; codes 1, 2, 3, 12.
        cliente(1, QStringLiteral("ROSSI SRL"), QStringLiteral("L1"), 10.5, QStringLiteral("S"));
        cliente(2, QStringLiteral("D'ANGELO SPA"), QStringLiteral("L2"), 3.5, nessuno);
        cliente(3, QStringLiteral("BIANCHI"), nessuno, nessuno, nessuno);
        cliente(12, QStringLiteral("VERDI"), QStringLiteral("L1"), 5, QStringLiteral("N"));
        inserisci(QStringLiteral("listini"), {{QStringLiteral("codlis"), QStringLiteral("L1")},
                                              {QStringLiteral("dsclistino"), QStringLiteral("LISTINO BASE")}});
        inserisci(QStringLiteral("listini"), {{QStringLiteral("codlis"), QStringLiteral("L2")},
                                              {QStringLiteral("dsclistino"), QStringLiteral("LISTINO INGROSSO")}});
        sede(1, 2, QStringLiteral("NEGOZIO CENTRO"), QStringLiteral("CORSO ITALIA 9"));
        sede(1, 1, QStringLiteral("MAGAZZINO NORD"), QStringLiteral("VIA PO 2"));
        sede(2, 1, QStringLiteral("DEPOSITO D'ANGELO"), QStringLiteral("VIA BARI 4"));
    }

    void cliente(int codice, const QString &nome, const QVariant &listino, const QVariant &sconto, const QVariant &unica)
    {
        inserisci(QStringLiteral("clienti"),
                  {{QStringLiteral("codcliente"), codice}, {QStringLiteral("dsccliente"), nome},
                   {QStringLiteral("indirizzo"), QStringLiteral("VIA ROMA %1").arg(codice)},
                   {QStringLiteral("cap"), QStringLiteral("00100")}, {QStringLiteral("codlis"), listino},
                   {QStringLiteral("sconto"), sconto}, {QStringLiteral("unica"), unica}});
    }

    void sede(int cliente, int codice, const QString &nome, const QString &indirizzo)
    {
        inserisci(QStringLiteral("sedi"), {{QStringLiteral("codcliente"), cliente}, {QStringLiteral("codsed"), codice},
                                           {QStringLiteral("desede"), nome}, {QStringLiteral("indirizzo"), indirizzo}});
    }

    // The picker opened from `a` with the customer `codice` or `nome` in
    // hand, as a document window opens it with F3.
    static cli04 *clienti(ApritoreClienti &a, int codice = 0, const QString &nome = {})
    {
        contesto().codice_cliente = codice;
        contesto<ContestoClienti>().descrizione_cliente = nome;
        return a.apri<cli04>(QStringLiteral("cli04"));
    }

    static QList<int> codici(const QTableView *griglia)
    {
        QList<int> out;
        for (int i = 0; i < griglia->model()->rowCount(); ++i)
            out << griglia->model()->index(i, 0).data(Qt::UserRole).toInt();
        return out;
    }

    static void evidenzia(QTableView *griglia, int riga)
    {
        griglia->setCurrentIndex(griglia->model()->index(riga, 0));
    }

    static void sovrascrivi(QLineEdit *casella, const QString &testo)
    {
        casella->selectAll();
        QTest::keyClicks(casella, testo);
    }

    static QString a45(const QString &testo) { return testo.leftJustified(45, QLatin1Char(' ')); }
};

} // namespace

TEST_F(PickerClienti, OpensFromTheCodeOrTheNameInHand)
{
    ApritoreClienti a;
    struct Caso {
        int codice;
        QString nome;
        QList<int> codici;
    };
    const Caso casi[] = {
        {3, QStringLiteral("ROSSI"), {3, 12}},          // the code wins over the name
        {4, QString(), {12}},                           // a code not there: the next one
        {0, QStringLiteral("ROSSI"), {1, 12}},          // from the name, in name order
        {0, QString(), {3, 2, 1, 12}},                  // 45 blanks: every customer
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.codice);
        cli04 *w = clienti(a, c.codice, c.nome);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Clienti"));
        EXPECT_EQ(codici(w->flex1), c.codici);
        EXPECT_EQ(w->flex1->currentIndex().row(), 0);
        EXPECT_EQ(w->codcliw->text(), QString::number(c.codice));
        EXPECT_EQ(w->descliw->text(), a45(c.nome));
        EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    }
    cli04 *w = aperta<cli04>(QStringLiteral("cli04"));
    ASSERT_EQ(w->SSTab1->count(), 3);
    EXPECT_EQ(w->SSTab1->tabText(1), QStringLiteral("Sedi"));
    EXPECT_EQ(w->SSTab1->tabText(2), QStringLiteral("......"));
    EXPECT_TRUE(a.ricevuti.isEmpty());
}

TEST_F(PickerClienti, OpenedWithWhereItStartsItStartsThereAndLeavesTheContextAlone)
{
    ApritoreClienti a;
    struct Caso {
        customers::InizioSceltaCliente inizio;
        QList<int> codici;
    };
    const Caso casi[] = {
        {{3, QStringLiteral("ROSSI")}, {3, 12}},
        {{0, QStringLiteral("ROSSI")}, {1, 12}},
        {{0, QString()}, {3, 2, 1, 12}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.inizio.codice);
        // What another window left in the working context.
        contesto().codice_cliente = 2;
        contesto<ContestoClienti>().descrizione_cliente = QStringLiteral("D'ANGELO SPA");
        contesto().listino_corrente = QStringLiteral("000");
        cli04 *w = a.apri<cli04>(QStringLiteral("cli04"), c.inizio);
        ASSERT_TRUE(w);
        EXPECT_EQ(codici(w->flex1), c.codici);
        EXPECT_EQ(w->codcliw->text(), QString::number(c.inizio.codice));
        EXPECT_EQ(w->descliw->text(), a45(c.inizio.nome));
        // The sites tab and the choice keep to the picker and its opener.
        w->SSTab1->setCurrentIndex(1);
        EXPECT_EQ(w->codcw->text(), QString::number(c.codici.first()));
        w->SSTab1->setCurrentIndex(0);
        w->flex1->setFocus();
        QTest::keyClick(w->flex1, Qt::Key_Return);
        eliminaChiuse();
        ASSERT_FALSE(a.ricevuti.isEmpty());
        EXPECT_EQ(a.ricevuti.last().integer(QStringLiteral("codcliente")), c.codici.first());
        EXPECT_EQ(contesto().codice_cliente, 2);
        EXPECT_EQ(contesto<ContestoClienti>().descrizione_cliente.trimmed(), QStringLiteral("D'ANGELO SPA"));
        EXPECT_EQ(contesto().listino_corrente.trimmed(), QStringLiteral("000"));
    }

    // The site picker lists the sites of the customer it is opened with.
    contesto().codice_cliente = 2;
    sed03 *s = a.apri<sed03>(QStringLiteral("sed03"), customers::ClienteDelleSedi{1, QStringLiteral("ROSSI SRL")});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->codcw->text(), QStringLiteral("1"));
    EXPECT_EQ(s->descli2w->text(), a45(QStringLiteral("ROSSI SRL")));
    ASSERT_EQ(s->flex2->model()->rowCount(), 2);
    s->flex2->setFocus();
    QTest::keyClick(s->flex2, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(a.ricevuti.last().text(QStringLiteral("desede")), QStringLiteral("MAGAZZINO NORD"));
    EXPECT_EQ(contesto().codice_cliente, 2);
    EXPECT_EQ(contesto().codice_sede, 0);
}

TEST_F(PickerClienti, EachKeystrokeSearchesWithBoundValues)
{
    ApritoreClienti a;
    cli04 *w = clienti(a);
    ASSERT_TRUE(w);
    struct Caso {
        QLineEdit *cli04::*casella;
        QString testo;
        QList<int> codici;
        int corrente;   // codice_cliente afterwards
    };
    const Caso casi[] = {
        {&cli04::descliw, QStringLiteral("D'ANGELO"), {2, 1, 12}, 0},
        {&cli04::descliw, QStringLiteral("d'angelo spa"), {2, 1, 12}, 0},
        {&cli04::descliw, QStringLiteral("x\" OR \"1\"=\"1"), {}, 0},
        {&cli04::descliw, QStringLiteral("' OR '1'='1' --"), {3, 2, 1, 12}, 0},
        {&cli04::descliw, QStringLiteral("VERDI'; DELETE FROM clienti; --"), {}, 0},
        {&cli04::codcliw, QStringLiteral("12abc"), {12}, 12},
        {&cli04::codcliw, QStringLiteral("2"), {2, 3, 12}, 2},
        {&cli04::codcliw, QStringLiteral("abc"), {1, 2, 3, 12}, 0},
        {&cli04::codcliw, QStringLiteral("99999999999999999999"), {1, 2, 3, 12}, 0},
        {&cli04::codcliw, QStringLiteral("3 OR 1=1"), {3, 12}, 3},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        contesto().codice_cliente = 0;
        sovrascrivi(w->*c.casella, c.testo);
        EXPECT_EQ(codici(w->flex1), c.codici);
        EXPECT_EQ(contesto().codice_cliente, c.corrente);
        EXPECT_EQ(righe(QStringLiteral("clienti")), 4);
    }
    // An emptied code box lists every customer by code, none in hand.
    w->codcliw->clear();
    EXPECT_EQ(codici(w->flex1), (QList<int>{1, 2, 3, 12}));
    EXPECT_EQ(contesto().codice_cliente, 0);

    // Enter in the code box goes to the name box and lists nothing anew.
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->descliw);
    EXPECT_EQ(codici(w->flex1), (QList<int>{1, 2, 3, 12}));
    EXPECT_TRUE(a.ricevuti.isEmpty());
}

TEST_F(PickerClienti, EnterHandsTheCustomerOnlyToTheOpener)
{
    struct Caso {
        int codice;
        QString unica;
        QVariant listino;
        QVariant nomeListino;
        int sconto;
    };
    const Caso casi[] = {
        {1, QStringLiteral("S"), QStringLiteral("L1"), QStringLiteral("LISTINO BASE"), 10},
        // No one-invoice flag: a blank one, not the previous customer's.
        {2, QString(), QStringLiteral("L2"), QStringLiteral("LISTINO INGROSSO"), 4},
        {3, QString(), QVariant(), QVariant(), 0},
    };
    ApritoreClienti primo, ultimo;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.codice);
        contesto().codice_sede = 7;
        contesto().listino_corrente = QStringLiteral("L9");
        clienti(primo, c.codice);
        cli04 *w = clienti(ultimo, c.codice);
        ASSERT_TRUE(w);
        EXPECT_EQ(registro().apertaDa(QStringLiteral("cli04")), ultimo.finestra.get());
        const qsizetype prima = ultimo.ricevuti.size();
        QTest::keyClick(w->flex1, Qt::Key_Return);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(QStringLiteral("cli04")));
        EXPECT_TRUE(primo.ricevuti.isEmpty());
        ASSERT_EQ(ultimo.ricevuti.size(), prima + 1);
        const data::Row &r = ultimo.ricevuti.constLast();
        EXPECT_EQ(r.integer(QStringLiteral("codcliente")), c.codice);
        EXPECT_EQ(r.text(QStringLiteral("indirizzo")), QStringLiteral("VIA ROMA %1").arg(c.codice));
        EXPECT_EQ(r.text(QStringLiteral("unica")), c.unica);
        EXPECT_FALSE(r.isNull(QStringLiteral("unica")));
        EXPECT_EQ(r.text(QStringLiteral("codlis")), c.listino.toString());
        EXPECT_EQ(r.isNull(QStringLiteral("dsclistino")), c.nomeListino.isNull());
        EXPECT_EQ(r.text(QStringLiteral("dsclistino")), c.nomeListino.toString());
        EXPECT_FALSE(r.has(QStringLiteral("codsed")));
        EXPECT_EQ(contesto().codice_cliente, c.codice);
        EXPECT_EQ(contesto().codice_sede, 0);
        EXPECT_EQ(contesto().listino_corrente.value().trimmed(), c.listino.toString());
        EXPECT_EQ(contesto<ContestoClienti>().sconto_cliente, c.sconto);
        EXPECT_EQ(contesto<ContestoClienti>().fattura_unica.value().trimmed(), c.unica);
    }
}

TEST_F(PickerClienti, AClickNamesTheCustomerAndEscHandsNothingBack)
{
    ApritoreClienti a;
    for (const bool nellaGriglia : {false, true}) {
        SCOPED_TRACE(nellaGriglia);
        cli04 *w = clienti(a);
        ASSERT_TRUE(w);
        const QPoint d = w->flex1->visualRect(w->flex1->model()->index(1, 1)).center();
        QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {}, d);
        EXPECT_EQ(contesto().codice_cliente, 2);
        EXPECT_EQ(contesto<ContestoClienti>().descrizione_cliente.value(), a45(QStringLiteral("D'ANGELO SPA")));
        EXPECT_TRUE(eAperta(QStringLiteral("cli04")));
        QTest::keyClick(nellaGriglia ? static_cast<QWidget *>(w->flex1) : w->descliw, Qt::Key_Escape);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(QStringLiteral("cli04")));
        EXPECT_EQ(contesto().codice_cliente, 2);
    }
    EXPECT_TRUE(a.ricevuti.isEmpty());
}

TEST_F(PickerClienti, ADoubleClickHandsTheCustomerBackAsEnterDoes)
{
    ApritoreClienti a;
    cli04 *w = clienti(a);
    ASSERT_TRUE(w);
    const QPoint d = w->flex1->visualRect(w->flex1->model()->index(1, 1)).center();
    QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {}, d);
    QTest::mouseDClick(w->flex1->viewport(), Qt::LeftButton, {}, d);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(QStringLiteral("cli04")));
    ASSERT_EQ(a.ricevuti.size(), 1);
    EXPECT_EQ(a.ricevuti.first().integer(QStringLiteral("codcliente")), 2);
    EXPECT_EQ(a.ricevuti.first().text(QStringLiteral("dsccliente")), QStringLiteral("D'ANGELO SPA"));
    EXPECT_EQ(contesto().codice_cliente, 2);
}

TEST_F(PickerClienti, TheSitesTabFollowsTheHighlightedCustomer)
{
    ApritoreClienti a;
    cli04 *w = clienti(a);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->flex2->model()->rowCount(), 0);
    struct Caso {
        int riga;       // of the customer grid, in name order 3, 2, 1, 12
        int scheda;
        int cliente;
        QString nome;
        QList<int> sedi;
    };
    const Caso casi[] = {
        {2, 1, 1, QStringLiteral("ROSSI SRL"), {1, 2}},
        {1, 2, 2, QStringLiteral("D'ANGELO SPA"), {1}},
        {3, 1, 12, QStringLiteral("VERDI"), {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.cliente);
        w->SSTab1->setCurrentIndex(0);
        evidenzia(w->flex1, c.riga);
        w->SSTab1->setCurrentIndex(c.scheda);
        EXPECT_EQ(w->codcw->text(), QString::number(c.cliente));
        EXPECT_EQ(w->descli2w->text(), a45(c.nome));
        EXPECT_EQ(codici(w->flex2), c.sedi);
        EXPECT_EQ(contesto().codice_cliente, c.cliente);
    }
    // No customer listed: no sites, and the customer in hand stays.
    w->SSTab1->setCurrentIndex(0);
    sovrascrivi(w->descliw, QStringLiteral("ZZZ"));
    w->SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(w->codcw->text().isEmpty());
    EXPECT_EQ(w->flex2->model()->rowCount(), 0);
    EXPECT_EQ(contesto().codice_cliente, 12);
    QTest::keyClick(w->flex2, Qt::Key_Return);
    EXPECT_TRUE(eAperta(QStringLiteral("cli04")));
    EXPECT_TRUE(a.ricevuti.isEmpty());
}

TEST_F(PickerClienti, ASiteChoiceHandsTheCustomerWithItsSite)
{
    ApritoreClienti a;
    cli04 *w = clienti(a, 1);
    ASSERT_TRUE(w);
    contesto().listino_corrente = QStringLiteral("L9");
    w->SSTab1->setCurrentIndex(1);
    evidenzia(w->flex2, 1);
    QTest::keyClick(w->flex2, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(QStringLiteral("cli04")));
    ASSERT_EQ(a.ricevuti.size(), 1);
    const data::Row &r = a.ricevuti.first();
    EXPECT_EQ(r.integer(QStringLiteral("codcliente")), 1);
    EXPECT_EQ(r.integer(QStringLiteral("codsed")), 2);
    EXPECT_EQ(r.text(QStringLiteral("desede")), QStringLiteral("NEGOZIO CENTRO"));
    // The address is the customer's: a site's address is sed03's to give.
    EXPECT_EQ(r.text(QStringLiteral("indirizzo")), QStringLiteral("VIA ROMA 1"));
    // The customer comes with its own price list, code and name together.
    EXPECT_EQ(r.text(QStringLiteral("codlis")), QStringLiteral("L1"));
    EXPECT_EQ(r.text(QStringLiteral("dsclistino")), QStringLiteral("LISTINO BASE"));
    EXPECT_EQ(contesto().listino_corrente.value().trimmed(), QStringLiteral("L1"));
    EXPECT_EQ(contesto().codice_sede, 2);
    EXPECT_EQ(contesto<ContestoClienti>().descrizione_sede.value().trimmed(), QStringLiteral("NEGOZIO CENTRO"));
    EXPECT_EQ(contesto<ContestoClienti>().fattura_unica.value(), QStringLiteral("S"));
}

TEST_F(PickerClienti, ARowGoneSinceItWasListedHandsNothingBack)
{
    ApritoreClienti a;
    cli04 *w = clienti(a, 1);
    ASSERT_TRUE(w);

    // A site gone: said, the sites read again, the picker stays open.
    w->SSTab1->setCurrentIndex(1);
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM sedi WHERE codcliente = 1 AND codsed = 1")).ok());
    evidenzia(w->flex2, 0);
    contesto().codice_sede = 7;
    test::attendi(customers::SedeNonPiuInArchivio);
    QTest::keyClick(w->flex2, Qt::Key_Return);
    EXPECT_EQ(codici(w->flex2), QList<int>{2});
    EXPECT_EQ(contesto().codice_sede, 7);

    // A customer gone: the same, on the customer list.
    w->SSTab1->setCurrentIndex(0);
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM clienti WHERE codcliente = 1")).ok());
    evidenzia(w->flex1, 0);
    test::attendi(customers::ClienteNonPiuInArchivio);
    QTest::keyClick(w->flex1, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_TRUE(eAperta(QStringLiteral("cli04")));
    EXPECT_EQ(codici(w->flex1), (QList<int>{2, 3, 12}));
    EXPECT_TRUE(a.ricevuti.isEmpty());
    EXPECT_EQ(test::ricevuti().constLast().icona, Icona::Avviso);
}

namespace {

class PickerSedi : public PickerClienti {
protected:
    static sed03 *sedi(ApritoreClienti &a, int cliente, const QString &nome = {})
    {
        contesto().codice_cliente = cliente;
        contesto<ContestoClienti>().descrizione_cliente = nome;
        return a.apri<sed03>(QStringLiteral("sed03"));
    }
};

} // namespace

TEST_F(PickerSedi, ListsOnlyTheCurrentCustomersSites)
{
    ApritoreClienti a;
    const std::pair<int, QList<int>> casi[] = {{1, {1, 2}}, {2, {1}}, {12, {}}, {0, {}}};
    for (const auto &[cliente, attese] : casi) {
        SCOPED_TRACE(cliente);
        contesto().codice_sede = 5;
        contesto<ContestoClienti>().descrizione_sede = QStringLiteral("VECCHIA");
        sed03 *w = sedi(a, cliente, QStringLiteral("UN CLIENTE"));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Clienti"));
        EXPECT_EQ(w->SSTab1->tabText(0), QStringLiteral("Sedi di Consegna"));
        EXPECT_EQ(codici(w->flex2), attese);
        EXPECT_EQ(w->codcw->text(), QString::number(cliente));
        EXPECT_EQ(w->descli2w->text(), a45(QStringLiteral("UN CLIENTE")));
        EXPECT_EQ(contesto().codice_sede, 0);
        EXPECT_TRUE(contesto<ContestoClienti>().descrizione_sede.value().trimmed().isEmpty());
    }
    // Enter with no site listed hands nothing and stays.
    sed03 *w = aperta<sed03>(QStringLiteral("sed03"));
    QTest::keyClick(w->flex2, Qt::Key_Return);
    EXPECT_TRUE(eAperta(QStringLiteral("sed03")));
    QTest::keyClick(w->codcw, Qt::Key_Escape);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(QStringLiteral("sed03")));
    EXPECT_TRUE(a.ricevuti.isEmpty());
}

TEST_F(PickerSedi, EnterHandsTheSiteToTheOpenerAndKeepsItsPriceList)
{
    ApritoreClienti primo, ultimo;
    sedi(primo, 1);
    sed03 *w = sedi(ultimo, 1);
    ASSERT_TRUE(w);
    contesto().listino_corrente = QStringLiteral("L9");
    evidenzia(w->flex2, 1);
    QTest::keyClick(w->flex2, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(QStringLiteral("sed03")));
    EXPECT_TRUE(primo.ricevuti.isEmpty());
    ASSERT_EQ(ultimo.ricevuti.size(), 1);
    const data::Row &r = ultimo.ricevuti.first();
    EXPECT_EQ(r.integer(QStringLiteral("codcliente")), 1);
    EXPECT_EQ(r.integer(QStringLiteral("codsed")), 2);
    EXPECT_EQ(r.text(QStringLiteral("desede")), QStringLiteral("NEGOZIO CENTRO"));
    EXPECT_EQ(r.text(QStringLiteral("indirizzo")), QStringLiteral("CORSO ITALIA 9"));
    EXPECT_FALSE(r.has(QStringLiteral("dsclistino")));
    EXPECT_EQ(contesto().listino_corrente.value().trimmed(), QStringLiteral("L9"));
    EXPECT_EQ(contesto().codice_cliente, 1);
    EXPECT_EQ(contesto().codice_sede, 2);
    EXPECT_EQ(contesto<ContestoClienti>().descrizione_sede.value().trimmed(), QStringLiteral("NEGOZIO CENTRO"));
    EXPECT_EQ(contesto<ContestoClienti>().descrizione_cliente.value().trimmed(), QStringLiteral("ROSSI SRL"));
    EXPECT_EQ(contesto<ContestoClienti>().sconto_cliente, 10);

    // A site gone since it was listed: said, nothing handed back.
    w = sedi(ultimo, 1);
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM sedi WHERE codcliente = 1 AND codsed = 1")).ok());
    evidenzia(w->flex2, 0);
    test::attendi(customers::SedeNonPiuInArchivio);
    QTest::keyClick(w->flex2, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(QStringLiteral("sed03")));
    EXPECT_EQ(ultimo.ricevuti.size(), 1);
    EXPECT_EQ(contesto().codice_sede, 0);
    // Opened again it lists what is there now.
    w = sedi(ultimo, 1);
    EXPECT_EQ(codici(w->flex2), QList<int>{2});

    // Enter walks from the code box to the name box and into the grid.
    w->codcw->setFocus();
    QTest::keyClick(w->codcw, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->descli2w);
    QTest::keyClick(w->descli2w, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->flex2);
}
