// The line grid every window embeds, driven as a user drives it: Enter and
// Tab moving on, Enter on a row's last cell writing it, Delete asking
// first, Esc putting the row back, every bad input refused with its
// message and nothing written, the F3 picker handing its choice into the
// row, rows read a page at a time as the grid scrolls, and a window's own
// write of each typed cell.

#include "core/elenco.h"
#include "core/griglia_righe.h"
#include "core/registro.h"
#include "core/tabella_gestita.h"
#include "testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

using namespace vesk;
using namespace vesk::data;

namespace {

const QString SceltaCodici = QStringLiteral("scelta_codici");
const QString Domanda = QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questa riga del documento...");

QString percorso() { return test::home() + QStringLiteral("/righe.db"); }

TableDecl tabellaCodici()
{
    TableDecl t;
    t.name = QStringLiteral("codici_prova");
    t.columns = {text(QStringLiteral("codice"), 5), text(QStringLiteral("descrizione"), 20)};
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("codice")}, true}};
    return t;
}

// The lines of a document: a line number that is the key, an item code
// that the codes' table must hold, a description, a quantity never below
// 0 and a date.
TableDecl tabellaRighe()
{
    TableDecl t;
    t.name = QStringLiteral("righe_prova");
    t.columns = {integer(QStringLiteral("numero")).positivo().detta(QStringLiteral("Riga")),
                 text(QStringLiteral("codice"), 5).detta(QStringLiteral("Codice")),
                 text(QStringLiteral("descrizione"), 10).detta(QStringLiteral("Descrizione")),
                 real(QStringLiteral("quantita")).positivo().detta(QStringLiteral("Quantità")),
                 date(QStringLiteral("data")).detta(QStringLiteral("Data"))};
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("numero")}, true}};
    return t;
}

ImpostazioneGriglia impostazione()
{
    ImpostazioneGriglia i;
    i.tabella = tabellaRighe();
    i.ordine = QStringLiteral("numero");
    i.larghezze = {500, 800, 1500, 900, 1100};
    RegolaColonna &codice = i.regole[QStringLiteral("codice")];
    codice.inArchivio = CodiceInArchivio{QStringLiteral("codici_prova"), QStringLiteral("codice"), {}};
    codice.scelta = SceltaColonna{SceltaCodici,
                                  {{QStringLiteral("codice"), QStringLiteral("codice")},
                                   {QStringLiteral("descrizione"), QStringLiteral("descrizione")}}};
    i.domandaElimina = Domanda;
    return i;
}

// The picker of the codes, as a window of the program would open it.
class SceltaCodiciProva : public FinestraScelta {
public:
    SceltaCodiciProva() : FinestraScelta(definizione(), {}) {}

private:
    static DefinizioneElenco definizione()
    {
        DefinizioneElenco d;
        d.tabella = QStringLiteral("codici_prova");
        d.colonne = {{QStringLiteral("codice"), QStringLiteral("Codice"), 900},
                     {QStringLiteral("descrizione"), QStringLiteral("Descrizione"), 3000}};
        d.ordine = QStringLiteral("codice");
        d.database = [] { return Database::open(percorso()); };
        return d;
    }
};

class GrigliaRigheProva : public testing::Test {
protected:
    void SetUp() override
    {
        auto aperto = Database::open(percorso(), OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        Schema schema;
        schema.add(tabellaCodici());
        schema.add(tabellaRighe());
        ASSERT_TRUE(bringUpToDate(db, schema, Store::Company).ok());
        for (const auto &[codice, descrizione] : {std::pair{u"A1", u"VITE"}, std::pair{u"B2", u"BULLONE"}})
            ASSERT_TRUE(db.insert(QStringLiteral("codici_prova"), {{QStringLiteral("codice"), QString::fromUtf16(codice)},
                                                                   {QStringLiteral("descrizione"), QString::fromUtf16(descrizione)}}));
        for (int n = 1; n <= 3; ++n)
            ASSERT_TRUE(db.insert(QStringLiteral("righe_prova"),
                                  {{QStringLiteral("numero"), n},
                                   {QStringLiteral("codice"), QStringLiteral("A1")},
                                   {QStringLiteral("descrizione"), QStringLiteral("RIGA %1").arg(n)},
                                   {QStringLiteral("quantita"), n * 2.0},
                                   {QStringLiteral("data"), QStringLiteral("2025-01-0%1").arg(n)}}));
        registro().registra(SceltaCodici, [] { return new SceltaCodiciProva; });
    }

    void TearDown() override
    {
        finestra.reset();
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The grid in a window of its own, shown, on the rows of the test.
    GrigliaRighe *apri(ImpostazioneGriglia imp = impostazione())
    {
        finestra = std::make_unique<QWidget>();
        auto *g = new GrigliaRighe(std::move(imp), finestra.get());
        (new QVBoxLayout(finestra.get()))->addWidget(g);
        EXPECT_TRUE(g->apri(db));
        finestra->resize(800, 400);
        finestra->show();
        g->setFocus();
        return g;
    }

    // Every stored line as "numero|codice|descrizione|quantita|data".
    QStringList righeScritte() const
    {
        auto r = db.query(QStringLiteral("SELECT numero, codice, descrizione, quantita, data FROM righe_prova ORDER BY numero"));
        EXPECT_TRUE(r.ok());
        QStringList out;
        for (const Row &x : r.valueOr({})) {
            QStringList v;
            for (int i = 0; i < x.size(); ++i)
                v << x.value(i).toString();
            out << v.join(QLatin1Char('|'));
        }
        return out;
    }

    // Types `testo` into a cell through its own editor, then presses
    // `tasto` in the editor, as a user does.
    static void batti(GrigliaRighe *g, int riga, const QString &campo, const QString &testo, Qt::Key tasto = Qt::Key_Return)
    {
        test::battiCella(g, riga, g->colonna(campo), testo, tasto);
    }

    static QString dove(const GrigliaRighe *g)
    {
        return QString::number(g->currentIndex().row()) + QLatin1Char(':') + g->campo(g->currentIndex().column());
    }

    static QString testo(const GrigliaRighe *g, int riga, const QString &campo)
    {
        return g->model()->index(riga, g->colonna(campo)).data().toString();
    }

    Database db;
    std::unique_ptr<QWidget> finestra;
};

} // namespace

TEST_F(GrigliaRigheProva, EnterAndTabMoveOnAndEnterOnARowsLastCellWritesItAndGoesToTheNextRow)
{
    auto *g = apri();
    EXPECT_EQ(g->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Quantità"));
    EXPECT_EQ(testo(g, 0, QStringLiteral("quantita")), QStringLiteral("2"));
    EXPECT_EQ(testo(g, 0, QStringLiteral("data")), QStringLiteral("01/01/2025"));
    g->setCurrentIndex(g->model()->index(0, 0));
    const std::pair<Qt::Key, const char *> passi[] = {
        {Qt::Key_Tab, "0:codice"},    {Qt::Key_Return, "0:descrizione"}, {Qt::Key_Backtab, "0:codice"},
        {Qt::Key_Enter, "0:descrizione"}, {Qt::Key_Tab, "0:quantita"},   {Qt::Key_Return, "0:data"},
        {Qt::Key_Return, "1:numero"}, {Qt::Key_Backtab, "0:data"},
    };
    for (const auto &[tasto, atteso] : passi) {
        QTest::keyClick(g, tasto, tasto == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(dove(g), QLatin1String(atteso));
    }
    const QStringList prima = righeScritte();

    // A typed cell confirmed with Enter moves on; the row is written when
    // Enter leaves its last cell.
    batti(g, 1, QStringLiteral("quantita"), QStringLiteral("7,5"));
    EXPECT_EQ(dove(g), QStringLiteral("1:data"));
    EXPECT_EQ(righeScritte(), prima);
    batti(g, 1, QStringLiteral("data"), QStringLiteral("15/02/2025"));
    EXPECT_EQ(dove(g), QStringLiteral("2:numero"));
    EXPECT_EQ(righeScritte().at(1), QStringLiteral("2|A1|RIGA 2|7.5|2025-02-15"));

    // The new-row line, typed cell after cell: the row is added and the
    // cursor goes to the next new line.
    const int nuova = g->righe();
    const std::pair<const char *, const char *> celle[] = {
        {"numero", "4"}, {"codice", "b2"}, {"descrizione", "DADO"}, {"quantita", "1.234,5"}, {"data", "1/3/25"}};
    for (const auto &[campo, valore] : celle)
        batti(g, nuova, QLatin1String(campo), QLatin1String(valore));
    EXPECT_EQ(righeScritte().last(), QStringLiteral("4|b2|DADO|1234.5|2025-03-01"));
    EXPECT_EQ(g->righe(), nuova + 1);
    EXPECT_EQ(dove(g), QString::number(nuova + 1) + QStringLiteral(":numero"));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(GrigliaRigheProva, DeleteAsksAndDeletesOnlyAfterYesAndDoesNothingOnTheNewRowLine)
{
    auto *g = apri();
    struct Caso {
        int riga;                   // -1: the new-row line
        bool domanda;
        Risposta risposta;
        QStringList numeri;         // the lines left
    };
    const Caso casi[] = {
        {1, true, Risposta::No, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
        {-1, false, Risposta::Si, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
        {1, true, Risposta::Si, {QStringLiteral("1"), QStringLiteral("3")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.riga);
        const int riga = c.riga < 0 ? g->righe() : c.riga;
        g->setCurrentIndex(g->model()->index(riga, 2));
        const qsizetype mostrati = test::ricevuti().size();
        if (c.domanda)
            test::attendi(Domanda, c.risposta);
        QTest::keyClick(g, Qt::Key_Delete);
        EXPECT_TRUE(test::mancanti().isEmpty());
        ASSERT_EQ(test::ricevuti().size(), mostrati + (c.domanda ? 1 : 0));
        if (c.domanda) {
            EXPECT_EQ(test::ricevuti().last().pulsanti, Pulsanti::SiNo);
            EXPECT_EQ(test::ricevuti().last().icona, Icona::Nessuna);
        }
        QStringList numeri, mostrate;
        for (const QString &r : righeScritte())
            numeri << r.section(QLatin1Char('|'), 0, 0);
        for (int i = 0; i < g->righe(); ++i)
            mostrate << g->valore(i, QStringLiteral("numero")).toString();
        EXPECT_EQ(numeri, c.numeri);
        EXPECT_EQ(mostrate, c.numeri);
    }
}

TEST_F(GrigliaRigheProva, EscPutsTheRowBackAsStoredAndLeavingItWritesNothing)
{
    auto *g = apri();
    const QStringList prima = righeScritte();
    struct Caso {
        const char *nome;
        int riga;                   // -1: the new-row line
        bool nellEditor;            // Esc pressed while a cell is being typed
    };
    const Caso casi[] = {{"stored row, in the editor", 0, true},
                         {"stored row, on the grid", 1, false},
                         {"new row, in the editor", -1, true},
                         {"new row, on the grid", -1, false}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const int riga = c.riga < 0 ? g->righe() : c.riga;
        const QString quantita = testo(g, riga, QStringLiteral("quantita"));
        batti(g, riga, QStringLiteral("quantita"), QStringLiteral("99"), Qt::Key_Tab);
        EXPECT_EQ(testo(g, riga, QStringLiteral("quantita")), QStringLiteral("99"));
        if (c.nellEditor) {
            batti(g, riga, QStringLiteral("descrizione"), QStringLiteral("CAMBIATA"), Qt::Key_Escape);
        } else {
            QTest::keyClick(g, Qt::Key_Escape);
        }
        EXPECT_EQ(testo(g, riga, QStringLiteral("quantita")), quantita);
        EXPECT_NE(testo(g, riga, QStringLiteral("descrizione")), QStringLiteral("CAMBIATA"));
        // Leaving the row and writing it change nothing.
        g->setCurrentIndex(g->model()->index(riga == 0 ? 1 : 0, 0));
        EXPECT_TRUE(g->salvaRiga(riga));
        EXPECT_EQ(righeScritte(), prima);
    }
    EXPECT_EQ(g->righe(), 3);
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(GrigliaRigheProva, BadInputIsRefusedWithItsMessageAndNothingIsWritten)
{
    auto *g = apri();
    const QStringList prima = righeScritte();
    struct Caso {
        const char *campo;
        QString testo;
        QString messaggio;
        bool nellEditor = true;     // typed in the cell's editor, or handed to the grid as typed
    };
    const Caso casi[] = {
        {"quantita", QStringLiteral("tre"), QStringLiteral("ATTENZIONE !!! Il campo Quantità deve contenere un numero")},
        {"quantita", QStringLiteral("-2"), QStringLiteral("ATTENZIONE !!! Il campo Quantità non può essere negativo")},
        {"numero", QStringLiteral("1,5"), QStringLiteral("ATTENZIONE !!! Il campo Riga deve contenere un numero intero")},
        {"numero", QStringLiteral("-1"), QStringLiteral("ATTENZIONE !!! Il campo Riga deve essere compreso fra 0 e")},
        {"data", QStringLiteral("31/02/2025"), MessaggioDataNonCorretta},
        {"codice", QStringLiteral("ZZ9"), QStringLiteral("ATTENZIONE !!! Il codice del campo Codice non è in archivio")},
        {"descrizione", QStringLiteral("UNDICI CARA"), QStringLiteral("ATTENZIONE !!! Il campo Descrizione accetta al massimo 10 caratteri"),
         false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        const QString campo = QLatin1String(c.campo);
        const QString mostrato = testo(g, 0, campo);
        test::attendi(c.messaggio);
        if (c.nellEditor) {
            batti(g, 0, campo, c.testo);
            // A refused cell keeps the cursor.
            EXPECT_EQ(dove(g), QStringLiteral("0:") + campo);
        } else {
            EXPECT_FALSE(g->scriviCella(0, campo, c.testo));
        }
        EXPECT_TRUE(test::mancanti().isEmpty());
        ASSERT_FALSE(test::ricevuti().isEmpty());
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
        EXPECT_EQ(testo(g, 0, campo), mostrato);
        g->setCurrentIndex(g->model()->index(1, 0));
        EXPECT_EQ(righeScritte(), prima);
    }

    // The description's editor takes no more than the column holds.
    batti(g, 0, QStringLiteral("descrizione"), QStringLiteral("QUINDICI CARATTE"));
    EXPECT_EQ(testo(g, 0, QStringLiteral("descrizione")), QStringLiteral("QUINDICI C"));

    // A new row without its key, or with another row's key, is refused
    // when it is left and stays in edit.
    const int nuova = g->righe();
    batti(g, nuova, QStringLiteral("descrizione"), QStringLiteral("SENZA RIGA"), Qt::Key_Tab);
    test::attendi(QStringLiteral("ATTENZIONE !!! Il campo Riga deve essere inserito !!!"));
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(g->currentIndex().row(), nuova);
    batti(g, nuova, QStringLiteral("numero"), QStringLiteral("2"), Qt::Key_Tab);
    test::attendi(MessaggioChiaveDoppia);
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(g->currentIndex().row(), nuova);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righeScritte().size(), prima.size());
    EXPECT_EQ(righeScritte().mid(1), prima.mid(1));
}

TEST_F(GrigliaRigheProva, F3OpensTheColumnsPickerAndItsChoiceFillsTheRow)
{
    auto *g = apri();
    const int nuova = g->righe();
    g->setCurrentIndex(g->model()->index(nuova, g->colonna(QStringLiteral("codice"))));
    QTest::keyClick(g, Qt::Key_F3);
    auto *scelta = qobject_cast<FinestraElenco *>(registro().aperta(SceltaCodici));
    ASSERT_TRUE(scelta);
    EXPECT_EQ(registro().apertaDa(SceltaCodici), finestra.get());
    scelta->griglia()->setCurrentIndex(scelta->modello()->index(1, 0));
    QTest::keyClick(scelta->griglia(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(registro().aperta(SceltaCodici));
    EXPECT_EQ(testo(g, nuova, QStringLiteral("codice")), QStringLiteral("B2"));
    EXPECT_EQ(testo(g, nuova, QStringLiteral("descrizione")), QStringLiteral("BULLONE"));

    // F3 where the column has no picker opens nothing.
    g->setCurrentIndex(g->model()->index(nuova, g->colonna(QStringLiteral("quantita"))));
    QTest::keyClick(g, Qt::Key_F3);
    EXPECT_FALSE(registro().aperta(SceltaCodici));

    batti(g, nuova, QStringLiteral("numero"), QStringLiteral("9"));
    g->setCurrentIndex(g->model()->index(0, 0));
    EXPECT_EQ(righeScritte().last(), QStringLiteral("9|B2|BULLONE||"));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(GrigliaRigheProva, RowsAreReadAPageAtATimeAsTheGridScrollsAndNoneIsMissedOrRepeated)
{
    constexpr int Tante = 1000;
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM righe_prova")));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO righe_prova (numero, codice, descrizione, quantita) "
                                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                       "SELECT i, 'A1', 'RIGA ' || i, i FROM n"),
                        {Tante}));
    auto *g = apri();
    QAbstractItemModel *m = g->model();
    // Only the first page is read; the count of rows is known at once and
    // the new-row line waits for the last page.
    EXPECT_EQ(m->rowCount(), 200);
    EXPECT_EQ(g->righe(), Tante);
    EXPECT_TRUE(m->canFetchMore({}));

    // Scrolling to the end of what is read reads the next page.
    QScrollBar *barra = g->verticalScrollBar();
    barra->setValue(barra->maximum());
    QApplication::processEvents();
    EXPECT_EQ(m->rowCount(), 400);

    // A row written with a new order value keeps its place; a row deleted
    // elsewhere before its page is read is left out.
    ASSERT_TRUE(g->scriviCella(5, QStringLiteral("numero"), QStringLiteral("5000")));
    ASSERT_TRUE(g->salvaRiga(5));
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM righe_prova WHERE numero = 700")));
    while (m->canFetchMore({}))
        m->fetchMore({});
    ASSERT_EQ(g->righe(), Tante - 1);
    ASSERT_EQ(m->rowCount(), Tante);
    QList<qint64> numeri;
    for (int i = 0; i < g->righe(); ++i)
        numeri << g->valore(i, QStringLiteral("numero")).toLongLong();
    EXPECT_EQ(numeri.at(5), 5000);
    EXPECT_EQ(QSet<qint64>(numeri.begin(), numeri.end()).size(), Tante - 1);
    EXPECT_FALSE(numeri.contains(700));
    EXPECT_EQ(testo(g, Tante - 1, QStringLiteral("numero")), QString());

    // Reading a row past the pages read reads up to it.
    auto *h = apri();
    EXPECT_EQ(h->valore(950, QStringLiteral("numero")).toLongLong(), 953);
    EXPECT_GE(h->model()->rowCount(), 951);
}

TEST_F(GrigliaRigheProva, TextColumnsWidenToTheRowsReadAndNeverNarrow)
{
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO righe_prova (numero, codice, descrizione, quantita) "
                                       "WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                                       "SELECT i, 'A1', 'R', i FROM n")));
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE righe_prova SET descrizione = 'WWWWWWWWWW' WHERE numero = 450")));
    ImpostazioneGriglia imp = impostazione();
    imp.larghezze = {500, 800, 150, 900, 1100};
    auto *g = apri(imp);
    const int colonna = g->colonna(QStringLiteral("descrizione"));
    const QFontMetrics fm = g->fontMetrics();
    // The first page holds "RIGA 1": wider than the column's 150 twips.
    const int primaPagina = g->columnWidth(colonna);
    EXPECT_GE(primaPagina, fm.horizontalAdvance(QStringLiteral("RIGA 1")));
    EXPECT_LT(primaPagina, fm.horizontalAdvance(QStringLiteral("WWWWWWWWWW")));
    // The widest text comes with a later page; a number column keeps its
    // width.
    const int quantita = g->columnWidth(g->colonna(QStringLiteral("quantita")));
    while (g->model()->canFetchMore({}))
        g->model()->fetchMore({});
    EXPECT_GE(g->columnWidth(colonna), fm.horizontalAdvance(QStringLiteral("WWWWWWWWWW")));
    EXPECT_EQ(g->columnWidth(g->colonna(QStringLiteral("quantita"))), quantita);
}

TEST_F(GrigliaRigheProva, AWindowsOwnWriteTakesEachTypedCellAtOnce)
{
    // The window's write: only the quantity, refused above 100; the row is
    // gone when another desktop deleted it.
    ImpostazioneGriglia imp = impostazione();
    imp.solaLettura = {0, 1, 2, 4};
    imp.aggiunta = false;
    imp.scriviOgniCella = true;
    imp.regole[QStringLiteral("quantita")].lettura = vuotoComeZero(*imp.tabella.column(QStringLiteral("quantita")));
    QStringList scritti;
    imp.scrivi = [&scritti](const Database &db, RigaDaScrivere &riga) -> Status {
        scritti << riga.cambiati;
        const QVariant q = riga.valori.at(3).second;
        if (q.toDouble() > 100)
            return fail(QStringLiteral("ATTENZIONE !!! Quantità oltre la giacenza"));
        Transaction tx(db);
        if (!tx.ok())
            return tx.failure();
        auto n = db.update(QStringLiteral("righe_prova"), {{QStringLiteral("quantita"), q}}, {{QStringLiteral("rowid"), riga.rowid}});
        if (!n)
            return n.failure();
        if (*n == 0)
            return fail(QStringLiteral("ATTENZIONE !!! La riga non è più in archivio"), Causa::Scomparsa);
        return tx.commit();
    };
    auto *g = apri(std::move(imp));
    EXPECT_FALSE(g->model()->flags(g->model()->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_EQ(g->model()->rowCount(), 3);

    batti(g, 0, QStringLiteral("quantita"), QStringLiteral("12"));
    EXPECT_EQ(righeScritte().at(0), QStringLiteral("1|A1|RIGA 1|12|2025-01-01"));
    batti(g, 1, QStringLiteral("quantita"), QString());
    EXPECT_EQ(righeScritte().at(1), QStringLiteral("2|A1|RIGA 2|0|2025-01-02"));
    EXPECT_EQ(scritti, (QStringList{QStringLiteral("quantita"), QStringLiteral("quantita")}));

    test::attendi(QStringLiteral("oltre la giacenza"));
    batti(g, 2, QStringLiteral("quantita"), QStringLiteral("500"));
    EXPECT_EQ(testo(g, 2, QStringLiteral("quantita")), QStringLiteral("6"));
    EXPECT_EQ(righeScritte().at(2), QStringLiteral("3|A1|RIGA 3|6|2025-01-03"));

    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM righe_prova WHERE numero = 3")));
    test::attendi(QStringLiteral("non è più in archivio"));
    batti(g, 2, QStringLiteral("quantita"), QStringLiteral("1"));
    EXPECT_TRUE(test::mancanti().isEmpty());
    // The grid reads its rows again once the cell's editor has closed.
    QApplication::processEvents();
    EXPECT_EQ(g->righe(), 2);
}

TEST_F(GrigliaRigheProva, ARowDeletedElsewhereIsToldWhenItIsLeftAndTheRowsAreReadAgain)
{
    auto *g = apri();
    batti(g, 2, QStringLiteral("quantita"), QStringLiteral("5"));
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM righe_prova WHERE numero = 3")));
    test::attendi(MessaggioRigaScomparsa);
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_TRUE(test::mancanti().isEmpty());
    QApplication::processEvents();
    EXPECT_EQ(g->righe(), 2);
    EXPECT_EQ(righeScritte().size(), 2);
}

// After a window writes one line, the grid reads that line alone when it
// holds every other line as stored; anything else it cannot vouch for
// (lines not yet read, another line come or gone, typed cells) reads the
// whole grid again.  Either way it shows exactly the stored lines.
TEST_F(GrigliaRigheProva, OneWrittenRowIsReadAloneOnlyWhenTheOthersAreAsShown)
{
    struct Caso {
        const char *nome;
        std::function<void(Database &)> scrivi;   // the window's own write
        int numero;                               // the line it wrote
        std::function<void(Database &)> altrove;  // another desktop's write, or none
        bool tutteLette;
        bool cellaDigitata;
        bool soloQuella;                          // expected: only that row read again
    };
    const auto aggiungi = [](int n, const char *descrizione) {
        return [n, descrizione](Database &d) {
            ASSERT_TRUE(d.insert(QStringLiteral("righe_prova"), {{QStringLiteral("numero"), n},
                                                                  {QStringLiteral("codice"), QStringLiteral("A1")},
                                                                  {QStringLiteral("descrizione"), QString::fromLatin1(descrizione)},
                                                                  {QStringLiteral("quantita"), 1.0}}));
        };
    };
    const auto cambia = [](int n, const char *descrizione) {
        return [n, descrizione](Database &d) {
            ASSERT_TRUE(d.exec(QStringLiteral("UPDATE righe_prova SET descrizione = ? WHERE numero = ?"),
                               {QString::fromLatin1(descrizione), n}));
        };
    };
    const std::vector<Caso> casi = {
        {"a line added at the end", aggiungi(6, "NUOVA"), 6, {}, true, false, true},
        {"a line added between two", aggiungi(2, "TRA"), 2, {}, true, false, true},
        {"a line changed in place", cambia(3, "CAMBIATA"), 3, {}, true, false, true},
        {"another line added elsewhere too", aggiungi(6, "NUOVA"), 6, aggiungi(9, "ALTROVE"), true, false, false},
        {"another line changed elsewhere, unseen", aggiungi(6, "NUOVA"), 6, cambia(1, "ALTROVE"), true, false, true},
        {"lines not yet read", aggiungi(6, "NUOVA"), 6, {}, false, false, false},
        {"a typed cell waiting", aggiungi(6, "NUOVA"), 6, {}, true, true, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM righe_prova")));
        const int quante = c.tutteLette ? 3 : 450;
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO righe_prova (numero, codice, descrizione, quantita) "
                                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                           "SELECT i * 2 - 1, 'A1', 'RIGA ' || i, i FROM n"),
                            {quante}));
        auto *g = apri();
        if (c.cellaDigitata) {
            ASSERT_TRUE(g->scriviCella(0, QStringLiteral("descrizione"), QStringLiteral("DIGITATA")));
        }
        c.scrivi(db);
        if (c.altrove) {
            c.altrove(db);
        }
        ASSERT_TRUE(g->aggiornaRiga(QStringLiteral("numero"), c.numero));
        // Read alone, a line changed elsewhere still shows as it was.
        const bool vecchiaAltrove = c.soloQuella && c.altrove;
        QStringList attese = righeScritte();
        if (vecchiaAltrove) {
            ASSERT_TRUE(attese.first().startsWith(QStringLiteral("1|")));
            attese.first() = QStringLiteral("1|A1|RIGA 1|1|");
        }
        QStringList mostrate;
        for (int i = 0; i < g->righe(); ++i) {
            QStringList v;
            for (const char *campo : {"numero", "codice", "descrizione", "quantita", "data"})
                v << g->valore(i, QString::fromLatin1(campo)).toString();
            mostrate << v.join(QLatin1Char('|'));
        }
        EXPECT_EQ(mostrate, attese);
        // The new-row line stays last.
        EXPECT_EQ(testo(g, g->model()->rowCount() - 1, QStringLiteral("numero")), QString());
    }
}
