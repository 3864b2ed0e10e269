// The commission windows of an agent: by price list (Ute03) and by item of
// a list (Ute04), driven as a user drives them.

#include "tables/finestre_prova.h"
#include "core/elenco.h"
#include "core/griglia_righe.h"
#include "commissions/Ute03.h"
#include "commissions/Ute04.h"
#include "suppliers/contesto_fornitori.h"

#include <QLabel>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::commissions;

namespace {

// Stand-ins for the list and item pickers, used while the real ones are
// not registered: the same rows, handed back the same way.
class FintoLis09 : public FinestraScelta {
public:
    FintoLis09() : FinestraScelta(definizione(), {}) {}

private:
    static DefinizioneElenco definizione()
    {
        DefinizioneElenco d;
        d.tabella = QStringLiteral("listini");
        d.colonne = {{QStringLiteral("codlis"), QStringLiteral("Codice"), 500},
                     {QStringLiteral("dsclistino"), QStringLiteral("Descrizione"), 4500}};
        d.ordine = QStringLiteral("codlis");
        return d;
    }
};

class FintoArt16 : public FinestraScelta {
public:
    FintoArt16() : FinestraScelta(definizione(this), {}) {}
    bool carica() override
    {
        listino_ = contesto().listino_corrente.trimmed();
        return FinestraScelta::carica();
    }

private:
    static DefinizioneElenco definizione(const FintoArt16 *w)
    {
        DefinizioneElenco d;
        d.tabella = QStringLiteral("listi01");
        d.condizione = QStringLiteral("codlis = ?");
        d.parametri = [w] { return QVariantList{w->listino_}; };
        d.colonne = {{QStringLiteral("codart"), QStringLiteral("Codice"), 2500},
                     {QStringLiteral("desart"), QStringLiteral("Descrizione"), 4500},
                     {QStringLiteral("codlis"), QStringLiteral("codlis"), 1000}};
        d.ordine = QStringLiteral("codart");
        return d;
    }
    QString listino_;
};

class Provvigioni : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        if (!registro().registrata(SceltaListino))
            registro().registra(SceltaListino, [] { return new FintoLis09; });
        if (!registro().registrata(SceltaArticoloListino))
            registro().registra(SceltaArticoloListino, [] { return new FintoArt16; });
        for (int codice : {1, 2})
            inserisci(QStringLiteral("agenti"), {{QStringLiteral("codage"), codice},
                                                 {QStringLiteral("dscagente"), codice == 1 ? QStringLiteral("ROSSI")
                                                                                           : QStringLiteral("VERDI")}});
        for (const QString &c : {QStringLiteral("A"), QStringLiteral("B")})
            inserisci(QStringLiteral("listini"),
                      {{QStringLiteral("codlis"), c}, {QStringLiteral("dsclistino"), QString(QStringLiteral("LISTINO ") + c)}});
        // The items of list A (the first twice, under two validity dates)
        // and one of list B; the items' own descriptions differ.
        const struct {
            const char *lis, *art, *des, *val;
        } righeListino[] = {{"A", "ART1", "DESC LIS 1", "2024-01-01"},
                            {"A", "ART1", "DESC LIS 1", "2025-01-01"},
                            {"A", "ART2", "DESC LIS 2", "2024-01-01"},
                            {"B", "ART3", "DESC LIS 3", "2024-01-01"}};
        for (const auto &r : righeListino)
            inserisci(QStringLiteral("listi01"), {{QStringLiteral("codlis"), QString::fromLatin1(r.lis)},
                                                  {QStringLiteral("codart"), QString::fromLatin1(r.art)},
                                                  {QStringLiteral("desart"), QString::fromLatin1(r.des)},
                                                  {QStringLiteral("datval"), QString::fromLatin1(r.val)}});
        for (const char *a : {"ART1", "ART2", "ART3"})
            inserisci(QStringLiteral("articoli"),
                      {{QStringLiteral("codart"), QString::fromLatin1(a)},
                       {QStringLiteral("desart"), QString(QStringLiteral("DESC ART ") + QString::fromLatin1(a).right(1))}});
    }

    static Ute03 *apriUte03(int agente)
    {
        contesto<ContestoFornitori>().codice_agente = agente;
        contesto<ContestoFornitori>().descrizione_agente = agente == 1 ? QStringLiteral("ROSSI") : QStringLiteral("VERDI");
        return apri<Ute03>(Ute03::nome);
    }

    // Ute04 as "Articoli" opens it for the list `listino`.
    static Ute04 *apriUte04(Ute03 *w, const QString &listino)
    {
        scrivi(w->codlisw, listino);
        clic(w->Command1);
        return aperta<Ute04>(Ute04::nome);
    }

    static void invio(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }

    // Clicks the grid's row whose column `campo` shows `valore`.
    static void clicRiga(GrigliaRighe *g, const QString &campo, const QString &valore)
    {
        for (int r = 0; r < g->righe(); ++r)
            if (g->valore(r, campo).toString().trimmed() == valore) {
                const QModelIndex i = g->model()->index(r, 0);
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
                return;
            }
        ADD_FAILURE() << "nessuna riga " << valore.toStdString();
    }

    // Chooses in the open picker `nome` the row whose `campo` is `valore`.
    static void scegliNelPicker(const QString &nome, const QString &campo, const QString &valore)
    {
        auto *p = qobject_cast<FinestraElenco *>(registro().aperta(nome));
        ASSERT_TRUE(p) << nome.toStdString();
        auto *m = p->modello();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->riga(r).text(campo).trimmed() == valore) {
                p->griglia()->setCurrentIndex(m->index(r, 0));
                invio(p->griglia());
                eliminaChiuse();
                return;
            }
        FAIL() << "nessuna riga " << valore.toStdString();
    }

    QList<data::Row> righeDi(const QString &tabella) const
    {
        auto r = db.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY codage, codlis").arg(tabella));
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r.valueOr({});
    }
};

TEST_F(Provvigioni, Ute03SavesTheListInTheBoxAndASecondSaveReplacesIt)
{
    auto *w = apriUte03(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("ROSSI"));
    EXPECT_FALSE(w->Command3->isVisible());

    scrivi(w->codlisw, QStringLiteral("A"));
    invio(w->codlisw);
    EXPECT_EQ(w->deslisw->text(), QStringLiteral("LISTINO A"));
    EXPECT_EQ(w->focusWidget(), w->provviw);
    scrivi(w->provviw, QStringLiteral("5"));
    invio(w->provviw);
    EXPECT_EQ(w->focusWidget(), w->codlisw);
    for (QLineEdit *box : {w->codlisw, w->deslisw, w->provviw})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();

    // The same list again: the row's values change, no row is added.
    scrivi(w->codlisw, QStringLiteral("A"));
    invio(w->codlisw);
    scrivi(w->provviw, QStringLiteral("7,5"));
    invio(w->provviw);
    // A code typed and left without Enter is the row saved all the same.
    scrivi(w->codlisw, QStringLiteral("B"));
    scrivi(w->provviw, QStringLiteral("3"));
    invio(w->provviw);

    const auto righe = righeDi(QStringLiteral("provvigioni"));
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[0].text(QStringLiteral("codlis")), QStringLiteral("A"));
    EXPECT_EQ(righe[0].decimal(QStringLiteral("provvi")), Decimal::fromUnits(750000));
    EXPECT_EQ(righe[0].integer(QStringLiteral("codage")), 1);
    EXPECT_EQ(righe[1].text(QStringLiteral("codlis")), QStringLiteral("B"));
    EXPECT_EQ(righe[1].text(QStringLiteral("dsclistino")), QStringLiteral("LISTINO B"));
    EXPECT_EQ(w->DBGrid1->righe(), 2);
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(Provvigioni, Ute03RefusesAnUnknownListAndAPercentageThatIsNoNumber)
{
    struct Caso {
        const char *listino, *percentuale;
        QString messaggio;
        bool casellaListino;
    };
    const Caso casi[] = {{"Z", "5", ListinoNonInArchivio, true},
                         {"", "5", ListinoNonInArchivio, true},
                         {"A", "12a", PercentualeNonValida, false},
                         {"A", "", PercentualeNonValida, false}};
    auto *w = apriUte03(1);
    ASSERT_TRUE(w);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.listino + std::string(" / ") + c.percentuale);
        w->codlisw->setText(QLatin1String(c.listino));
        scrivi(w->provviw, QLatin1String(c.percentuale));
        test::attendi(c.messaggio);
        invio(w->provviw);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(w->focusWidget(), c.casellaListino ? w->codlisw : w->provviw);
        EXPECT_EQ(righe(QStringLiteral("provvigioni")), 0);
    }
    // Enter on an unknown code says so and stays there.
    scrivi(w->codlisw, QStringLiteral("Z"));
    test::attendi(ListinoNonInArchivio);
    invio(w->codlisw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(w->deslisw->text().isEmpty());
}

TEST_F(Provvigioni, Ute03DeletesOnlyTheRowClickedOnceConfirmed)
{
    for (const auto &[agente, listino] : {std::pair{1, "A"}, std::pair{1, "B"}, std::pair{2, "B"}})
        inserisci(QStringLiteral("provvigioni"), {{QStringLiteral("codage"), agente},
                                                  {QStringLiteral("codlis"), QString::fromLatin1(listino)},
                                                  {QStringLiteral("provvi"), 4}});
    auto *w = apriUte03(1);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->DBGrid1->righe(), 2);
    clicRiga(w->DBGrid1, QStringLiteral("codlis"), QStringLiteral("B"));
    EXPECT_EQ(w->codlisw->text(), QStringLiteral("B"));
    EXPECT_EQ(w->provviw->text(), QStringLiteral("4"));
    ASSERT_TRUE(w->Command3->isVisible());
    // The code typed over afterwards does not change the row deleted.
    w->codlisw->setText(QStringLiteral("A"));

    test::attendi(DomandaEliminaRiga, Risposta::No);
    clic(w->Command3);
    EXPECT_EQ(righe(QStringLiteral("provvigioni")), 3);

    test::attendi(DomandaEliminaRiga, Risposta::Si);
    clic(w->Command3);
    EXPECT_TRUE(test::mancanti().isEmpty());
    const auto rimaste = righeDi(QStringLiteral("provvigioni"));
    ASSERT_EQ(rimaste.size(), 2);
    EXPECT_EQ(rimaste[0].text(QStringLiteral("codlis")), QStringLiteral("A"));
    EXPECT_EQ(rimaste[1].integer(QStringLiteral("codage")), 2);
    EXPECT_FALSE(w->Command3->isVisible());
    EXPECT_TRUE(w->codlisw->text().isEmpty());
    EXPECT_EQ(w->DBGrid1->righe(), 1);
}

TEST_F(Provvigioni, Ute03KeepsItsAgentAndGoesBackToTheAgentsWhenItCloses)
{
    auto *w = apriUte03(1);
    ASSERT_TRUE(w);
    // "Articoli" with no list chosen refuses and opens nothing.
    test::attendi(SelezionareListino);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    ASSERT_FALSE(test::ricevuti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    EXPECT_FALSE(eAperta(Ute04::nome));
    // A later window hands over another agent: this one stays on its own.
    contesto<ContestoFornitori>().codice_agente = 2;
    w->codlisw->setText(QStringLiteral("A"));
    scrivi(w->provviw, QStringLiteral("5"));
    invio(w->provviw);
    auto r = righeDi(QStringLiteral("provvigioni"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].integer(QStringLiteral("codage")), 1);

    // "Articoli" after a save opens the items of this agent and the list
    // in the box, and closing Ute03 leaves them open.
    auto *a = apriUte04(w, QStringLiteral("B"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->agente(), 1);
    EXPECT_EQ(a->listino(), QStringLiteral("B"));
    EXPECT_EQ(a->Label2->text().trimmed(), QStringLiteral("Listino  B    LISTINO B"));

    clic(w->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Ute03::nome));
    EXPECT_TRUE(eAperta(Ute04::nome));
    EXPECT_TRUE(eAperta(FinestraAgenti));
}

TEST_F(Provvigioni, Ute03PickerFillsTheBoxesAndMovesOn)
{
    auto *w = apriUte03(1);
    ASSERT_TRUE(w);
    scrivi(w->codlisw, QStringLiteral("A"));
    QTest::keyClick(w->codlisw, Qt::Key_F3);
    ASSERT_TRUE(eAperta(SceltaListino));
    EXPECT_EQ(contesto().listino_corrente.trimmed(), QStringLiteral("A"));
    scegliNelPicker(SceltaListino, QStringLiteral("codlis"), QStringLiteral("B"));
    EXPECT_EQ(w->codlisw->text(), QStringLiteral("B"));
    EXPECT_EQ(w->deslisw->text(), QStringLiteral("LISTINO B"));
    EXPECT_EQ(w->focusWidget(), w->provviw);
    EXPECT_EQ(contesto().listino_corrente.trimmed(), QStringLiteral("B"));

    // Enter on an empty box opens the picker too.
    w->codlisw->clear();
    invio(w->codlisw);
    EXPECT_TRUE(eAperta(SceltaListino));
}

TEST_F(Provvigioni, Ute04SavesTheItemOfTheListWithEmptyBoxesAsZero)
{
    auto *u = apriUte03(1);
    ASSERT_TRUE(u);
    auto *w = apriUte04(u, QStringLiteral("A"));
    ASSERT_TRUE(w);
    // The list and agent are read once: later hand-overs change nothing.
    contesto().listino_corrente = QStringLiteral("B");
    contesto<ContestoFornitori>().codice_agente = 2;

    scrivi(w->codarw, QStringLiteral("ART1"));
    invio(w->codarw);
    EXPECT_EQ(w->desarw->text(), QStringLiteral("DESC ART 1"));
    EXPECT_EQ(w->focusWidget(), w->premiw);
    invio(w->premiw);
    EXPECT_EQ(w->focusWidget(), w->pro1w);
    scrivi(w->pro1w, QStringLiteral("10"));
    for (QLineEdit *box : {w->pro1w, w->pre1w, w->pro2w, w->pre2w, w->pro3w})
        invio(box);
    EXPECT_EQ(w->focusWidget(), w->pre3w);
    invio(w->pre3w);
    EXPECT_EQ(w->focusWidget(), w->codarw);

    auto r = righeDi(QStringLiteral("provviart"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].integer(QStringLiteral("codage")), 1);
    EXPECT_EQ(r[0].text(QStringLiteral("codlis")), QStringLiteral("A"));
    EXPECT_EQ(r[0].text(QStringLiteral("codart")), QStringLiteral("ART1"));
    EXPECT_EQ(r[0].text(QStringLiteral("desart")), QStringLiteral("DESC ART 1"));
    EXPECT_EQ(r[0].text(QStringLiteral("dsclistino")), QStringLiteral("LISTINO A"));
    EXPECT_EQ(r[0].decimal(QStringLiteral("pro1")), Decimal::fromInt(10));
    for (const char *c : {"premi", "pre1", "pro2", "pre2", "pro3", "pre3"}) {
        EXPECT_FALSE(r[0].isNull(QLatin1String(c))) << c;
        EXPECT_EQ(r[0].decimal(QLatin1String(c)), Decimal()) << c;
    }

    // The same item again replaces every value.
    scrivi(w->codarw, QStringLiteral("ART1"));
    scrivi(w->premiw, QStringLiteral("2,5"));
    scrivi(w->pro1w, QStringLiteral("12"));
    invio(w->pre3w);
    r = righeDi(QStringLiteral("provviart"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].decimal(QStringLiteral("pro1")), Decimal::fromInt(12));
    EXPECT_EQ(r[0].decimal(QStringLiteral("premi")), Decimal::fromUnits(250000));
    EXPECT_EQ(w->DBGrid1->righe(), 1);
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(Provvigioni, Ute04RefusesAnItemOutsideTheListAndAnAmountThatIsNoNumber)
{
    auto *u = apriUte03(1);
    ASSERT_TRUE(u);
    auto *w = apriUte04(u, QStringLiteral("A"));
    ASSERT_TRUE(w);
    struct Caso {
        const char *articolo;
        QLineEdit *Ute04::*casella;
        const char *valore;
        QString messaggio;
        QLineEdit *Ute04::*fuoco;
    };
    const Caso casi[] = {{"ART3", &Ute04::pro1w, "5", ArticoloNonNelListino, &Ute04::codarw},
                         {"", &Ute04::pro1w, "5", ArticoloNonNelListino, &Ute04::codarw},
                         {"ART2", &Ute04::pre2w, "1x", PercentualeNonValida, &Ute04::pre2w},
                         {"ART2", &Ute04::premiw, "abc", PercentualeNonValida, &Ute04::premiw}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.articolo + std::string(" / ") + c.valore);
        w->codarw->setText(QLatin1String(c.articolo));
        for (QLineEdit *box : {w->premiw, w->pro1w, w->pre1w, w->pro2w, w->pre2w, w->pro3w, w->pre3w})
            box->clear();
        (w->*c.casella)->setText(QLatin1String(c.valore));
        test::attendi(c.messaggio);
        invio(w->pre3w);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(w->focusWidget(), w->*c.fuoco);
        EXPECT_EQ(righe(QStringLiteral("provviart")), 0);
    }
    scrivi(w->codarw, QStringLiteral("XYZ"));
    test::attendi(ArticoloNonNelListino);
    invio(w->codarw);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(Provvigioni, Ute04PickerHandsTheListRowAndDeleteTakesOnlyTheRowClicked)
{
    inserisci(QStringLiteral("provviart"), {{QStringLiteral("codage"), 1},
                                           {QStringLiteral("codlis"), QStringLiteral("A")},
                                           {QStringLiteral("codart"), QStringLiteral("ART1")},
                                           {QStringLiteral("pro1"), 3}});
    inserisci(QStringLiteral("provviart"), {{QStringLiteral("codage"), 2},
                                           {QStringLiteral("codlis"), QStringLiteral("A")},
                                           {QStringLiteral("codart"), QStringLiteral("ART1")}});
    auto *u = apriUte03(1);
    ASSERT_TRUE(u);
    auto *w = apriUte04(u, QStringLiteral("A"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->DBGrid1->righe(), 1);

    scrivi(w->codarw, QStringLiteral("AR"));
    QTest::keyClick(w->codarw, Qt::Key_F3);
    ASSERT_TRUE(eAperta(SceltaArticoloListino));
    EXPECT_EQ(contesto().codice_articolo.trimmed(), QStringLiteral("AR"));
    EXPECT_EQ(contesto().listino_corrente.trimmed(), QStringLiteral("A"));
    auto *p = qobject_cast<FinestraElenco *>(registro().aperta(SceltaArticoloListino));
    ASSERT_TRUE(p);
    for (int i = 0; i < p->modello()->rowCount(); ++i)
        EXPECT_NE(p->modello()->riga(i).text(QStringLiteral("codart")).trimmed(), QStringLiteral("ART3"));
    scegliNelPicker(SceltaArticoloListino, QStringLiteral("codart"), QStringLiteral("ART2"));
    EXPECT_EQ(w->codarw->text().trimmed(), QStringLiteral("ART2"));
    EXPECT_EQ(w->desarw->text(), QStringLiteral("DESC LIS 2"));
    EXPECT_EQ(w->focusWidget(), w->premiw);
    scrivi(w->pro1w, QStringLiteral("4"));
    invio(w->pre3w);
    auto salvata = db.first(QStringLiteral("SELECT desart FROM provviart WHERE codart = 'ART2'"));
    ASSERT_TRUE(salvata.ok() && *salvata);
    EXPECT_EQ((*salvata)->text(QStringLiteral("desart")), QStringLiteral("DESC LIS 2"));

    clicRiga(w->DBGrid1, QStringLiteral("codart"), QStringLiteral("ART1"));
    EXPECT_EQ(w->codarw->text(), QStringLiteral("ART1"));
    EXPECT_EQ(w->pro1w->text(), QStringLiteral("3"));
    ASSERT_TRUE(w->Command3->isVisible());
    test::attendi(DomandaEliminaRiga, Risposta::Si);
    clic(w->Command3);
    EXPECT_TRUE(test::mancanti().isEmpty());
    auto r = db.query(QStringLiteral("SELECT codage, codart FROM provviart ORDER BY codage, codart"));
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r->size(), 2);
    EXPECT_EQ(r->at(0).text(QStringLiteral("codart")), QStringLiteral("ART2"));
    EXPECT_EQ(r->at(1).integer(QStringLiteral("codage")), 2);
    EXPECT_FALSE(w->Command3->isVisible());
    for (QLineEdit *box : {w->codarw, w->desarw, w->premiw, w->pro1w, w->pre3w})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
}

} // namespace

TEST_F(Provvigioni, Ute03RefusesANegativePercentageAndSavesWithItsButton)
{
    auto *w = apriUte03(1);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Command4->isVisible());
    scrivi(w->codlisw, QStringLiteral("A"));
    scrivi(w->provviw, QStringLiteral("-5"));
    test::attendi(valoreNegativo(QStringLiteral("% Provvig.")));
    clic(w->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(test::ricevuti().last().testo.contains(QStringLiteral("% Provvig.")));
    EXPECT_TRUE(eGiallo(w->provviw));
    EXPECT_EQ(righe(QStringLiteral("provvigioni")), 0);

    scrivi(w->provviw, QStringLiteral("5"));
    clic(w->Command4);
    const auto r = righeDi(QStringLiteral("provvigioni"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].decimal(QStringLiteral("provvi")), Decimal::fromInt(5));
}

TEST_F(Provvigioni, Ute03GridOpensARowOnDoubleClickOrEnterAndDeletesItOnDelete)
{
    for (const char *listino : {"A", "B"})
        inserisci(QStringLiteral("provvigioni"), {{QStringLiteral("codage"), 1},
                                                  {QStringLiteral("codlis"), QString::fromLatin1(listino)},
                                                  {QStringLiteral("provvi"), listino[0] == 'A' ? 4 : 6}});
    auto *w = apriUte03(1);
    ASSERT_TRUE(w);
    w->show();
    ASSERT_EQ(w->DBGrid1->righe(), 2);

    const int b = w->DBGrid1->rigaDi(QStringLiteral("codlis"), QStringLiteral("B"));
    const QModelIndex cella = w->DBGrid1->model()->index(b, 0);
    // A double click is a click followed by the double-click event.
    QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, w->DBGrid1->visualRect(cella).center());
    w->codlisw->clear();
    w->provviw->clear();
    w->codlisw->setFocus();
    QTest::mouseDClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, w->DBGrid1->visualRect(cella).center());
    EXPECT_EQ(w->codlisw->text(), QStringLiteral("B"));
    EXPECT_EQ(w->provviw->text(), QStringLiteral("6"));
    EXPECT_EQ(w->focusWidget(), w->provviw);

    const int a = w->DBGrid1->rigaDi(QStringLiteral("codlis"), QStringLiteral("A"));
    w->DBGrid1->setFocus();
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(a, 0));
    QTest::keyClick(w->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(w->codlisw->text(), QStringLiteral("A"));
    EXPECT_EQ(w->provviw->text(), QStringLiteral("4"));
    EXPECT_EQ(w->focusWidget(), w->provviw);

    w->DBGrid1->setFocus();
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(a, 0));
    test::attendi(DomandaEliminaRiga, Risposta::Si);
    QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
    EXPECT_TRUE(test::mancanti().isEmpty());
    const auto rimaste = righeDi(QStringLiteral("provvigioni"));
    ASSERT_EQ(rimaste.size(), 1);
    EXPECT_EQ(rimaste[0].text(QStringLiteral("codlis")), QStringLiteral("B"));
}

TEST_F(Provvigioni, Ute04RefusesNegativesAndPriceBandsOutOfOrderNamingTheBox)
{
    auto *w = registro().mostra<Ute04>(nullptr, ListinoAgente{1, QStringLiteral("A"), QStringLiteral("LISTINO A")});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->agente(), 1);
    EXPECT_EQ(w->listino(), QStringLiteral("A"));
    EXPECT_TRUE(w->Label2->text().startsWith(QStringLiteral("Listino  A    LISTINO A")));
    struct Caso {
        const char *pre1, *pre2, *pre3, *pro1;
        QString messaggio;      // empty: saved
        QLineEdit *Ute04::*casella;
    };
    const Caso casi[] = {
        {"1,80", "-1", "", "5", valoreNegativo(QStringLiteral("Prz_2")), &Ute04::pre2w},
        {"", "", "", "-5", valoreNegativo(QStringLiteral("Perc1")), &Ute04::pro1w},
        {"2", "1,5", "", "5", fasciaFuoriOrdine(QStringLiteral("Prz_2"), QStringLiteral("Prz_1")), &Ute04::pre2w},
        {"2", "", "1,99", "5", fasciaFuoriOrdine(QStringLiteral("Prz_3"), QStringLiteral("Prz_1")), &Ute04::pre3w},
        {"1,80", "", "3", "5", {}, nullptr},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.pre1) + " " + c.pre2 + " " + c.pre3 + " " + c.pro1);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM provviart")).ok());
        scrivi(w->codarw, QStringLiteral("ART1"));
        for (QLineEdit *box : {w->premiw, w->pro2w, w->pro3w})
            box->clear();
        w->pre1w->setText(QLatin1String(c.pre1));
        w->pre2w->setText(QLatin1String(c.pre2));
        w->pre3w->setText(QLatin1String(c.pre3));
        w->pro1w->setText(QLatin1String(c.pro1));
        if (!c.messaggio.isEmpty())
            test::attendi(c.messaggio);
        clic(w->Command4);
        EXPECT_TRUE(test::mancanti().isEmpty());
        if (c.casella) {
            EXPECT_TRUE(eGiallo(w->*c.casella));
            EXPECT_EQ(righe(QStringLiteral("provviart")), 0);
        } else {
            const auto r = righeDi(QStringLiteral("provviart"));
            ASSERT_EQ(r.size(), 1);
            EXPECT_EQ(r[0].decimal(QStringLiteral("pre3")), Decimal::fromInt(3));
        }
    }
}
