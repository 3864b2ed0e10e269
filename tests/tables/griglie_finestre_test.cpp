// The table grid windows as a new user meets them: every column whole on
// opening, Italian headings, buttons that say what they do, values and
// rows the table's declaration refuses, the Delete key that asks first;
// and the boxes of the bank and price-list windows that take no more than
// their columns hold.

#include "azienda_prova.h"
#include "tables/ali01.h"
#include "tables/ali03.h"
#include "tables/ali05.h"
#include "tables/ban01a.h"
#include "tables/dichiarazioni.h"
#include "tables/num01.h"
#include "tables/num02.h"
#include "tables/ord06.h"
#include "tables/ord07.h"
#include "tables/riferimento.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using namespace vesk;
using namespace vesk::tables;

namespace {

QString t(const char16_t *s) { return QString::fromUtf16(s); }

template <class T = GrigliaTabella>
T *mostrata(const QString &nome)
{
    auto *w = registro().mostra<T>(nome);
    if (w) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << nome.toStdString();
    }
    return w;
}

// The headings of the columns the grid shows that are not whole in its
// viewport.
QStringList colonneTagliate(const QTableView *g)
{
    QStringList out;
    const QHeaderView *h = g->horizontalHeader();
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i))
            continue;
        const int x = h->sectionViewportPosition(i);
        if (x < 0 || x + h->sectionSize(i) > g->viewport()->width())
            out << g->model()->headerData(i, Qt::Horizontal).toString();
    }
    return out;
}

// The headings of the shown columns that are the raw name of a column of
// `tabella`.
QStringList intestazioniGrezze(const QTableView *g, const data::TableDecl &tabella)
{
    QStringList out;
    for (int i = 0; i < g->model()->columnCount(); ++i) {
        const QString h = g->model()->headerData(i, Qt::Horizontal).toString();
        if (g->isColumnHidden(i))
            continue;
        for (const data::Column &c : tabella.columns)
            if (c.name == h)
                out << h;
    }
    return out;
}

// Every row of the tables the grids below write, as text.
QStringList istantanea(const data::Database &db)
{
    QStringList out;
    for (const char16_t *tabella : {u"numeri", u"aliquote", u"reparti", u"tipodoc"}) {
        auto righe = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(t(tabella)));
        EXPECT_TRUE(righe.ok());
        for (const data::Row &r : righe.valueOr({})) {
            QStringList valori;
            for (int i = 0; i < r.size(); ++i)
                valori << r.value(i).toString();
            out << t(tabella) + QLatin1Char(':') + valori.join(QLatin1Char('|'));
        }
    }
    return out;
}

int rigaDi(const GrigliaTabella &g, const QString &campo, const QVariant &valore)
{
    for (int i = 0; i < g.righe(); ++i)
        if (g.valore(i, campo).toString() == valore.toString())
            return i;
    return -1;
}

int colonnaDi(const QTableView *g, const QString &intestazione)
{
    for (int i = 0; i < g->model()->columnCount(); ++i)
        if (g->model()->headerData(i, Qt::Horizontal).toString() == intestazione)
            return i;
    return -1;
}

using test::battiCella;

} // namespace

TEST(GriglieTabelle, OpenWithEveryColumnWholeUnderItalianHeadingsAndGrowWithTheWindow)
{
    auto db = test::apriAzienda();
    contesto().anno_lavoro = QDate::currentDate().year();
    const std::pair<const char16_t *, data::TableDecl (*)()> casi[] = {
        {u"ali01", tabellaAliquote}, {u"ali03", tabellaTipodoc}, {u"ali04", tabellaProvvitab},
        {u"ali05", tabellaReparti},  {u"num01", tabellaNumeri},  {u"pnu01", tabellaPregistri},
        {u"num02", tabellaNumtipo},  {u"pnu02", tabellaNumtipo}, {u"ord06", tabellaFistini},
    };
    for (const auto &[nome, tabella] : casi) {
        SCOPED_TRACE(t(nome).toStdString());
        auto *w = mostrata<QWidget>(t(nome));
        ASSERT_TRUE(w);
        auto *g = w->findChild<QTableView *>(QStringLiteral("DBGrid1"));
        ASSERT_TRUE(g);
        const QSize schermo = w->screen()->availableGeometry().size();
        if (w->width() < schermo.width()) {
            EXPECT_EQ(colonneTagliate(g), QStringList());
            EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0);
        } else {
            // Wider than the screen: as wide as the screen allows.
            EXPECT_EQ(w->width(), schermo.width());
        }
        EXPECT_GE(g->viewport()->height(), 8 * g->verticalHeader()->defaultSectionSize());
        EXPECT_EQ(intestazioniGrezze(g, tabella()), QStringList());

        const QSize griglia = g->size();
        w->resize(w->width() + 120, w->height() + 90);
        QApplication::processEvents();
        EXPECT_EQ(g->width(), griglia.width() + 120);
        EXPECT_EQ(g->height(), griglia.height() + 90);
        registro().chiudi(t(nome));
        test::smaltisciChiuse();
    }
}

TEST(GriglieTabelle, EveryButtonShowsACaptionOrAPictureThatSaysWhatItDoes)
{
    test::apriAzienda();
    for (const char16_t *nome : {u"ali01", u"ali03", u"ali04", u"ali05", u"num01", u"num02", u"pnu01", u"pnu02",
                                 u"ord06", u"ord07a", u"ban01", u"ban01a"}) {
        QWidget *w = registro().mostra(t(nome));
        ASSERT_TRUE(w) << t(nome).toStdString();
        for (const QPushButton *p : w->findChildren<QPushButton *>()) {
            const bool didascalia = !p->text().isEmpty();
            const bool figura = !p->icon().isNull() && !p->toolTip().isEmpty();
            EXPECT_TRUE(didascalia || figura) << t(nome).toStdString() << " " << p->objectName().toStdString();
        }
        registro().chiudi(t(nome));
        test::smaltisciChiuse();
    }
}

TEST(GriglieTabelle, CreatingNumeratorsIsToldApartFromLeavingAndThePrintWithoutActionIsDisabled)
{
    test::apriAzienda();
    auto *n = registro().mostra<num02>(QStringLiteral("num02"));
    ASSERT_TRUE(n);
    EXPECT_NE(n->Command1->toolTip(), n->Command2->toolTip());
    EXPECT_NE(n->Command1->icon().cacheKey(), n->Command2->icon().cacheKey());
    EXPECT_EQ(n->Command2->toolTip(), QStringLiteral("Uscita programma"));
    EXPECT_EQ(colonnaDi(n->DBGrid1, QStringLiteral("tipo")), -1);

    auto *l = registro().mostra<ord06>(QStringLiteral("ord06"));
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->Command5->isEnabled());
    EXPECT_EQ(l->Command5->text(), QStringLiteral("Stampa"));
    EXPECT_EQ(l->Command5->toolTip(), QStringLiteral("Stampa Listini"));
}

TEST(GriglieTabelle, ValuesOutsideTheirColumnAreRefusedNamingItsHeading)
{
    auto db = test::apriAzienda();
    contesto().anno_lavoro = QDate::currentDate().year();
    struct Caso {
        const char16_t *finestra;
        const char16_t *intestazione;
        const char16_t *testo;
        const char16_t *messaggio;
    };
    const Caso casi[] = {
        {u"num01", u"Ultimo numero", u"99999", u"Il campo Ultimo numero deve essere compreso fra 0 e 32767"},
        {u"num01", u"Ultimo numero", u"-5", u"Il campo Ultimo numero deve essere compreso fra 0 e 32767"},
        {u"num01", u"Ultimo numero", u"tanti", u"Il campo Ultimo numero deve contenere un numero intero"},
        {u"ali01", u"Aliquota", u"-4", u"Il campo Aliquota non può essere negativo"},
        {u"ali01", u"Gruppo", u"40000", u"Il campo Gruppo deve essere compreso fra 0 e 32767"},
        {u"ali05", u"Codice", u"-1", u"Il campo Codice deve essere compreso fra 0 e 2147483647"},
    };
    const QStringList prima = istantanea(db);
    for (const Caso &c : casi) {
        SCOPED_TRACE(t(c.testo).toStdString());
        auto *w = mostrata(t(c.finestra));
        ASSERT_TRUE(w);
        const int colonna = colonnaDi(w->DBGrid1, t(c.intestazione));
        ASSERT_GE(colonna, 0);
        test::attendi(t(c.messaggio));
        battiCella(w->DBGrid1, 0, colonna, t(c.testo));
        ASSERT_FALSE(test::ricevuti().isEmpty());
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
        // Leaving the row and closing the window write nothing.
        QTest::keyClick(w->DBGrid1, Qt::Key_Down);
        registro().chiudi(t(c.finestra));
        test::smaltisciChiuse();
        EXPECT_EQ(istantanea(db), prima);
    }
}

TEST(GriglieTabelle, ARowWithoutItsKeyIsRefusedNamingTheKeyHeading)
{
    auto db = test::apriAzienda();
    ASSERT_TRUE(db.insert(QStringLiteral("reparti"), {{QStringLiteral("codice"), 1},
                                                      {QStringLiteral("descrizione"), QStringLiteral("REPARTO 1")}})
                    .ok());
    struct Caso {
        const char16_t *finestra;
        const char16_t *intestazione;   // the only cell typed
        const char16_t *testo;
        bool ultima = false;            // the row's last cell: its Enter writes the row at once
    };
    const Caso casi[] = {
        {u"ali01", u"Descrizione", u"IVA SENZA CODICE"},
        {u"ali03", u"Descrizione", u"TIPO SENZA CODICE"},
        {u"ali05", u"Descrizione", u"REPARTO SENZA CODICE", true},
        {u"ali05", u"Codice", u"   "},
    };
    const QStringList prima = istantanea(db);
    for (const Caso &c : casi) {
        SCOPED_TRACE(t(c.testo).toStdString());
        auto *w = mostrata(t(c.finestra));
        ASSERT_TRUE(w);
        const int nuova = w->righe();
        if (c.ultima)
            test::attendi(QStringLiteral("ATTENZIONE !!! Il campo Codice deve essere inserito !!!"));
        battiCella(w->DBGrid1, nuova, colonnaDi(w->DBGrid1, t(c.intestazione)), t(c.testo));
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(w->DBGrid1->currentIndex().row(), nuova);
        // Leaving the row refuses it and keeps it in edit; closing the
        // window refuses it once more and drops it.
        test::attendi(QStringLiteral("ATTENZIONE !!! Il campo Codice deve essere inserito !!!"));
        QTest::keyClick(w->DBGrid1, Qt::Key_Up);
        EXPECT_EQ(w->DBGrid1->currentIndex().row(), nuova);
        test::attendi(QStringLiteral("Il campo Codice deve essere inserito"));
        registro().chiudi(t(c.finestra));
        test::smaltisciChiuse();
        EXPECT_EQ(istantanea(db), prima);
    }

    // The same row with its code is written when the user leaves it.
    auto *w = mostrata(QStringLiteral("ali05"));
    ASSERT_TRUE(w);
    battiCella(w->DBGrid1, 1, colonnaDi(w->DBGrid1, QStringLiteral("Codice")), QStringLiteral("7"));
    battiCella(w->DBGrid1, 1, colonnaDi(w->DBGrid1, QStringLiteral("Descrizione")), QStringLiteral("REPARTO 7"));
    QTest::keyClick(w->DBGrid1, Qt::Key_Up);
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("reparti"), {{QStringLiteral("codice"), 7}}), 1);
}

TEST(GriglieTabelle, DeleteKeyAsksFirstAndKeepsTheDeleteGuards)
{
    auto db = test::apriAzienda();
    contesto().anno_lavoro = QDate::currentDate().year();
    for (int codice : {1, 2})
        ASSERT_TRUE(db.insert(QStringLiteral("reparti"), {{QStringLiteral("codice"), codice},
                                                          {QStringLiteral("descrizione"), QStringLiteral("REPARTO %1").arg(codice)}})
                        .ok());
    for (const char16_t *codice : {u"FATTPRO", u"LIBERO"})
        ASSERT_TRUE(db.insert(QStringLiteral("tipodoc"), {{QStringLiteral("coddoc"), t(codice)}}).ok());
    ASSERT_TRUE(db.insert(QStringLiteral("fatte"), {{QStringLiteral("tipodoc"), QStringLiteral("FATTPRO")},
                                                    {QStringLiteral("numero"), 1}})
                    .ok());
    struct Caso {
        const char16_t *finestra;
        const char16_t *tabella;
        const char16_t *campo;
        QVariant chiave;
        const char16_t *domanda;        // null: nothing is asked
        Risposta risposta;
        QString rifiuto;
        bool resta;
    };
    const Caso casi[] = {
        {u"ali05", u"reparti", u"codice", 1, u"questo Reparto", Risposta::No, {}, true},
        {u"ali05", u"reparti", u"codice", 1, u"questo Reparto", Risposta::Si, {}, false},
        {u"ali03", u"tipodoc", u"coddoc", QStringLiteral("FATTPRO"), u"questo Tipo Documento", Risposta::Si,
         RifiutoTipoUsato, true},
        {u"ali03", u"tipodoc", u"coddoc", QStringLiteral("DDTVEN"), u"questo Tipo Documento", Risposta::Si,
         RifiutoTipoFisso, true},
        {u"ali03", u"tipodoc", u"coddoc", QStringLiteral("LIBERO"), u"questo Tipo Documento", Risposta::Si, {}, false},
        {u"num01", u"numeri", u"tipo", QStringLiteral("FA"), nullptr, Risposta::Si, {}, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QString(t(c.finestra) + QLatin1Char(' ') + c.chiave.toString()).toStdString());
        auto *w = mostrata(t(c.finestra));
        ASSERT_TRUE(w);
        const int riga = rigaDi(*w, t(c.campo), c.chiave);
        ASSERT_GE(riga, 0);
        w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(riga, colonnaDi(w->DBGrid1, QStringLiteral("Descrizione"))));
        const qsizetype mostrati = test::ricevuti().size();
        if (c.domanda)
            test::attendi(t(c.domanda), c.risposta);
        if (!c.rifiuto.isEmpty())
            test::attendi(c.rifiuto);
        QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
        if (c.domanda) {
            ASSERT_GT(test::ricevuti().size(), mostrati);
            const Messaggio &domanda = test::ricevuti().at(mostrati);
            EXPECT_EQ(domanda.pulsanti, Pulsanti::SiNo);
            EXPECT_EQ(domanda.icona, Icona::Nessuna);
        } else {
            EXPECT_EQ(test::ricevuti().size(), mostrati);
        }
        EXPECT_EQ(test::contaRighe(db, t(c.tabella), {{t(c.campo), c.chiave}}) > 0, c.resta);
        EXPECT_EQ(rigaDi(*w, t(c.campo), c.chiave) >= 0, c.resta);
        registro().chiudi(t(c.finestra));
        test::smaltisciChiuse();
    }
}

TEST(GriglieTabelle, BoxesAndCellsTakeNoMoreThanTheirColumnHolds)
{
    auto db = test::apriAzienda();
    const QString lungo(120, QLatin1Char('X'));
    struct Caso {
        const char16_t *finestra;
        const char16_t *casella;
        data::TableDecl (*tabella)();
        const char16_t *colonna;
    };
    const Caso casi[] = {
        {u"ban01a", u"desclw", tabellaBanche, u"dscbanca"},   {u"ban01a", u"codfiw", tabellaBanche, u"codfis"},
        {u"ban01a", u"capw", tabellaBanche, u"cap"},          {u"ban01a", u"ccw", tabellaBanche, u"cc"},
        {u"ban01a", u"provw", tabellaBanche, u"provincia"},   {u"ord07a", u"deslisw", tabellaFistini, u"dsclistino"},
        {u"ord07a", u"notew", tabellaFistini, u"note"},       {u"ord07a", u"codlisw", tabellaFistini, u"codlis"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(t(c.casella).toStdString());
        QWidget *w = registro().mostra(t(c.finestra));
        ASSERT_TRUE(w);
        auto *casella = w->findChild<QLineEdit *>(t(c.casella));
        ASSERT_TRUE(casella);
        casella->clear();
        QTest::keyClicks(casella, lungo);
        const int larghezza = c.tabella().column(t(c.colonna))->width;
        ASSERT_GT(larghezza, 0);
        EXPECT_EQ(casella->text(), lungo.left(larghezza));
    }

    // What the bank's name box kept is what is stored.
    auto *n = registro().mostra<ban01a>(QStringLiteral("ban01a"));
    ASSERT_TRUE(n);
    QTest::mouseClick(n->Command4, Qt::LeftButton);
    test::smaltisciChiuse();
    auto banca = db.first(QStringLiteral("SELECT dscbanca FROM banche WHERE codbanca = 2"));
    ASSERT_TRUE(banca.ok() && *banca);
    EXPECT_EQ((*banca)->text(QStringLiteral("dscbanca")), lungo.left(tabellaBanche().column(QStringLiteral("dscbanca"))->width));

    // A grid cell's editor takes the column's width too.
    auto *g = mostrata<ali03>(QStringLiteral("ali03"));
    ASSERT_TRUE(g);
    const int nuova = g->righe();
    battiCella(g->DBGrid1, nuova, colonnaDi(g->DBGrid1, QStringLiteral("Codice")), lungo);
    EXPECT_EQ(g->valore(nuova, QStringLiteral("coddoc")).toString(), lungo.left(13));
}
