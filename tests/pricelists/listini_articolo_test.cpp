// An item's rows in every price list (lis04) and the item put into several
// lists (lis05), driven as a user drives them: the rows shown and their
// order, typing into the cells, Enter, "Elimina" and "Elabora", and what
// each leaves in the tables.

#include "tables/finestre_prova.h"

#include "admin/contesto_admin.h"
#include "core/griglia_righe.h"
#include "items/articoli.h"
#include "items/contesto_articoli.h"
#include "pricelists/lis04.h"
#include "pricelists/lis05.h"
#include "pricelists/listini_articolo.h"
#include "suppliers/contesto_fornitori.h"

#include <QDate>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

const QString FornitoreLungo = QStringLiteral("FORNITORE DI VITI E BULLONI PER FERRAMENTA SPA");

class ListiniArticolo : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        inserisci(QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("A1")},
                                               {QStringLiteral("desart"), QStringLiteral("VITE 4X20")}});
        testata(QStringLiteral("001"), QStringLiteral("LISTINO BASE"), 20, QStringLiteral("2025-01-01"));
        testata(QStringLiteral("002"), QStringLiteral("RIVENDITORI"), 10, QStringLiteral("2025-02-01"));
        testata(QStringLiteral("003"), QStringLiteral("INGROSSO"), 0, QStringLiteral("2025-03-01"));
        // The hand-off of the item list: the code padded to 15.
        contesto().codice_articolo = QStringLiteral("A1").leftJustified(15);
        auto &a = contesto<ContestoArticoli>();
        a.descrizione_articolo = QStringLiteral("VITE 4X20");
        a.costo_articolo = Decimal::fromInt(10);
        a.unita_misura_acquisto = QStringLiteral("PZ");
        a.imballo_articolo = 12;
        a.codice_fornitore_articolo = QStringLiteral("VF420");
        a.descrizione_gruppo = QStringLiteral("FERRAMENTA");
        contesto<ContestoAdmin>().codice_iva = QStringLiteral("22");
        contesto<ContestoFornitori>().descrizione_fornitore = FornitoreLungo;
        contesto().listino_corrente = QStringLiteral("001");
    }

    void testata(const QString &codice, const QString &descrizione, double ricarico, const QString &data)
    {
        inserisci(QStringLiteral("listini"), {{QStringLiteral("codlis"), codice},
                                              {QStringLiteral("dsclistino"), descrizione},
                                              {QStringLiteral("perce"), ricarico},
                                              {QStringLiteral("datval"), data},
                                              {QStringLiteral("sel"), QStringLiteral("No")}});
    }

    void rigaListino(const QString &codlis, const QString &codart, const QString &data, double ricarico, double prezzo)
    {
        inserisci(QStringLiteral("listi01"), {{QStringLiteral("codlis"), codlis},
                                              {QStringLiteral("codart"), codart},
                                              {QStringLiteral("datval"), data},
                                              {QStringLiteral("ricart"), ricarico},
                                              {QStringLiteral("przart"), prezzo}});
    }

    // The item's rows of lis04's example: list 002 first in the table, two
    // dates in list 001, and another item's row.
    void righeEsempio()
    {
        rigaListino(QStringLiteral("002"), QStringLiteral("A1"), QStringLiteral("2025-01-01"), 10, 11);
        rigaListino(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2025-03-01"), 20, 0);
        rigaListino(QStringLiteral("001"), QStringLiteral("A1"), QStringLiteral("2025-01-01"), 20, 12);
        rigaListino(QStringLiteral("001"), QStringLiteral("B1"), QStringLiteral("2025-03-01"), 20, 7);
    }

    QStringList righeListi01()
    {
        auto r = db.query(QStringLiteral("SELECT codlis, codart, datval, przart FROM listi01 "
                                         "ORDER BY codart, codlis, datval"));
        EXPECT_TRUE(r.ok());
        QStringList out;
        for (const auto &x : r.valueOr({}))
            out << x.text(QStringLiteral("codlis")) + QLatin1Char(' ') + x.text(QStringLiteral("codart")) +
                       QLatin1Char(' ') + x.text(QStringLiteral("datval")) + QLatin1Char(' ') +
                       QString::number(x.real(QStringLiteral("przart")));
        return out;
    }

    QString tabellaListini()
    {
        auto r = db.query(QStringLiteral("SELECT * FROM listini ORDER BY codlis"));
        EXPECT_TRUE(r.ok());
        QString out;
        for (const auto &x : r.valueOr({}))
            for (int i = 0; i < x.size(); ++i)
                out += x.value(i).toString() + QLatin1Char('|');
        return out;
    }

    double prezzo(const QString &codlis, const QString &data)
    {
        auto r = db.first(QStringLiteral("SELECT przart FROM listi01 WHERE codlis = ? AND codart = 'A1' AND datval = ?"),
                          {codlis, data});
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? (**r).real(QStringLiteral("przart")) : -1;
    }


    static void clicRiga(QTableView *g, int riga)
    {
        const QRect r = g->visualRect(g->model()->index(riga, 0));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }

    // A double click is a click followed by the double-click event.
    static void doppioClic(QTableView *g, int riga, int colonna)
    {
        const QPoint p = g->visualRect(g->model()->index(riga, colonna)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
    }

    static QStringList colonna(lis04 *w, int c)
    {
        QStringList out;
        for (int r = 0; r < w->righe(); ++r)
            out << w->testo(r, c);
        return out;
    }
};

TEST_F(ListiniArticolo, Lis04MostraLeRigheDellArticoloPerListinoEData)
{
    righeEsempio();
    auto *w = apri<lis04>(lis04::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->codarw->text(), QStringLiteral("A1"));
    EXPECT_EQ(w->desarw->text(), QStringLiteral("VITE 4X20"));
    EXPECT_EQ(w->cosfiw->text(), QStringLiteral("10,00"));
    EXPECT_EQ(colonna(w, lis04::Codice), (QStringList{QStringLiteral("001"), QStringLiteral("001"), QStringLiteral("002")}));
    EXPECT_EQ(colonna(w, lis04::DataV), (QStringList{QStringLiteral("01/01/2025"), QStringLiteral("01/03/2025"),
                                                     QStringLiteral("01/01/2025")}));
    EXPECT_EQ(colonna(w, lis04::Descrizione), (QStringList{QStringLiteral("LISTINO BASE"), QStringLiteral("LISTINO BASE"),
                                                           QStringLiteral("RIVENDITORI")}));
    EXPECT_EQ(w->testo(0, lis04::Prezzo), QStringLiteral("12,00"));
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(lis04::Codart));
    // The list code, its description, the markup and the item are locked.
    for (int c = 0; c < lis04::NumeroColonne; ++c) {
        const bool modificabile = w->DBGrid1->model()->flags(w->DBGrid1->model()->index(0, c)) & Qt::ItemIsEditable;
        const bool bloccata = c == lis04::Codice || c == lis04::Descrizione || c == lis04::Ric || c == lis04::Codart;
        EXPECT_EQ(modificabile, !bloccata) << c;
    }
    // A double click on the list code opens no editor; on the price it does.
    doppioClic(w->DBGrid1, 0, lis04::Codice);
    EXPECT_FALSE(w->DBGrid1->viewport()->findChild<QLineEdit *>());
    doppioClic(w->DBGrid1, 0, lis04::Prezzo);
    EXPECT_TRUE(w->DBGrid1->viewport()->findChild<QLineEdit *>());
    EXPECT_EQ(w->DBGrid1->model()->headerData(lis04::PrePro, Qt::Horizontal).toString(), QStringLiteral("PrePro"));
}

TEST_F(ListiniArticolo, Lis04PrezzoDigitatoEInvio)
{
    // Typed in the price cell and confirmed with Enter: a price of 0 is
    // made from the row's markup (20 on a cost of 10); any other price,
    // a decimal comma's included, is kept as typed.
    const struct {
        const char *digitato;
        double atteso;
    } casi[] = {{"0", 12}, {"0,50", 0.5}, {"", 12}, {"1.234,5", 1234.5}, {"0.125", 0.125}};
    for (const auto &caso : casi) {
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM listi01")).ok());
        righeEsempio();
        auto *w = apri<lis04>(lis04::nome);
        ASSERT_TRUE(w);
        scriviCella(w->DBGrid1, 0, lis04::Prezzo, QString::fromUtf8(caso.digitato));
        EXPECT_DOUBLE_EQ(prezzo(QStringLiteral("001"), QStringLiteral("2025-01-01")), caso.atteso) << caso.digitato;
        registro().chiudiTutte();
        eliminaChiuse();
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(ListiniArticolo, Lis04InvioSullaGrigliaRicalcolaSoloIlPrezzoZero)
{
    righeEsempio();
    rigaListino(QStringLiteral("003"), QStringLiteral("A1"), QStringLiteral("2025-03-01"), 0, 0);
    auto *w = apri<lis04>(lis04::nome);
    ASSERT_TRUE(w);
    // Row 1: list 001 on 01/03/2025, price 0, markup 20.
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(1, lis04::Codice));
    QTest::keyClick(w->DBGrid1, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(prezzo(QStringLiteral("001"), QStringLiteral("2025-03-01")), 12);
    EXPECT_EQ(w->testo(1, lis04::Prezzo), QStringLiteral("12,00"));
    // A markup of 0 gives the cost itself; a price already there stays.
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(3, lis04::Codice));
    QTest::keyClick(w->DBGrid1, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(prezzo(QStringLiteral("003"), QStringLiteral("2025-03-01")), 10);
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(2, lis04::Codice));
    QTest::keyClick(w->DBGrid1, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(prezzo(QStringLiteral("002"), QStringLiteral("2025-01-01")), 11);
}

TEST_F(ListiniArticolo, Lis04RifiutaLettereEDateErrate)
{
    righeEsempio();
    auto *w = apri<lis04>(lis04::nome);
    ASSERT_TRUE(w);
    const QStringList prima = righeListi01();
    test::attendi(QStringLiteral("ATTENZIONE !!! Il campo Prezzo deve contenere un numero"));
    scriviCella(w->DBGrid1, 0, lis04::Prezzo, QStringLiteral("12abc"));
    test::attendi(QStringLiteral("ATTENZIONE !!! Il campo Sconto deve contenere un numero"));
    scriviCella(w->DBGrid1, 0, lis04::Sconto, QStringLiteral("dieci"));
    test::attendi(QStringLiteral("La data inserita non è corretta !!!"));
    scriviCella(w->DBGrid1, 0, lis04::DataV, QStringLiteral("31/02/2025"));
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righeListi01(), prima);
    EXPECT_EQ(w->testo(0, lis04::Prezzo), QStringLiteral("12,00"));
    EXPECT_EQ(w->testo(0, lis04::DataV), QStringLiteral("01/01/2025"));
    // A date that another row of the same list holds is refused too.
    test::attendi(pricelists::ListinoDoppio);
    scriviCella(w->DBGrid1, 0, lis04::DataV, QStringLiteral("01/03/2025"));
    EXPECT_EQ(righeListi01(), prima);
    // A good one is stored.
    scriviCella(w->DBGrid1, 0, lis04::Sconto, QStringLiteral("5,5"));
    auto r = db.first(QStringLiteral("SELECT scopro FROM listi01 WHERE codlis = '001' AND datval = '2025-01-01'"));
    ASSERT_TRUE(r.ok() && r->has_value());
    EXPECT_DOUBLE_EQ((**r).real(QStringLiteral("scopro")), 5.5);
}

TEST_F(ListiniArticolo, Lis04EliminaSoloLaRigaSceltaPoiChiedeUnaNuovaScelta)
{
    righeEsempio();
    auto *w = apri<lis04>(lis04::nome);
    ASSERT_TRUE(w);
    // Nothing chosen yet.
    test::attendi(pricelists::SelezionareListino);
    clic(w->Command3);
    // The later date of list 001.
    clicRiga(w->DBGrid1, 1);
    clic(w->Command3);
    EXPECT_EQ(righeListi01(), (QStringList{QStringLiteral("001 A1 2025-01-01 12"), QStringLiteral("002 A1 2025-01-01 11"),
                                           QStringLiteral("001 B1 2025-03-01 7")}));
    EXPECT_EQ(w->righe(), 2);
    // A second "Elimina" needs a new choice.
    test::attendi(pricelists::SelezionareListino);
    clic(w->Command3);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righeListi01().size(), 3);
    // The session's list is not this window's selection.
    EXPECT_EQ(contesto().listino_corrente.trimmed(), QStringLiteral("001"));
    w->close();
    EXPECT_EQ(contesto().listino_corrente.trimmed(), QStringLiteral("001"));
}

TEST_F(ListiniArticolo, Lis04EliminazioneFallitaLasciaLaRigaScelta)
{
    righeEsempio();
    auto *w = apri<lis04>(lis04::nome);
    ASSERT_TRUE(w);
    clicRiga(w->DBGrid1, 2);
    // Another desktop holds the database's write lock.
    auto altro = data::Database::openSeparate(db.path());
    ASSERT_TRUE(altro.ok());
    ASSERT_TRUE(altro->exec(QStringLiteral("BEGIN IMMEDIATE")).ok());
    db.setBusyTimeout(50);
    test::attendi(pricelists::RigaListinoNonEliminata);
    clic(w->Command3);
    EXPECT_TRUE(test::mancanti().isEmpty());
    ASSERT_TRUE(altro->exec(QStringLiteral("ROLLBACK")).ok());
    EXPECT_EQ(righeListi01().size(), 4);
    // The same row is still chosen: the next "Elimina" deletes it.
    clic(w->Command3);
    EXPECT_EQ(righeListi01(), (QStringList{QStringLiteral("001 A1 2025-01-01 12"), QStringLiteral("001 A1 2025-03-01 0"),
                                           QStringLiteral("001 B1 2025-03-01 7")}));
}

TEST_F(ListiniArticolo, Lis04ArticoloEliminatoAltroveNonScriveNulla)
{
    righeEsempio();
    auto *w = apri<lis04>(lis04::nome);
    ASSERT_TRUE(w);
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM articoli WHERE codart = 'A1'")).ok());
    const QStringList prima = righeListi01();
    test::attendi(items::ArticoloScomparso);
    scriviCella(w->DBGrid1, 0, lis04::Prezzo, QStringLiteral("15"));
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righeListi01(), prima);
    EXPECT_EQ(w->testo(0, lis04::Prezzo), QStringLiteral("12,00"));
}

TEST_F(ListiniArticolo, Lis05ApreOgniListinoSpuntatoEPrezzato)
{
    const QString prima = tabellaListini();
    auto *w = apri<lis05>(lis05::nome);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->righe(), 3);
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(w->testo(r, lis05::Sel), QStringLiteral("Si"));
    EXPECT_EQ(w->testo(0, lis05::Prezzo), QStringLiteral("12,00"));
    EXPECT_EQ(w->testo(1, lis05::Prezzo), QStringLiteral("11,00"));
    EXPECT_EQ(w->testo(2, lis05::Prezzo), QStringLiteral("10,00"));
    EXPECT_EQ(w->testo(1, lis05::DataV), QStringLiteral("01/02/2025"));
    for (int c : {lis05::Codice, lis05::Descrizione, lis05::Note})
        EXPECT_FALSE(w->DBGrid1->model()->flags(w->DBGrid1->model()->index(0, c)) & Qt::ItemIsEditable) << c;
    EXPECT_EQ(tabellaListini(), prima);
}

TEST_F(ListiniArticolo, Lis05ElaboraUnaVoltaSoloIListiniSpuntati)
{
    const QString prima = tabellaListini();
    auto *w = apri<lis05>(lis05::nome);
    ASSERT_TRUE(w);
    // 002 unticked by the row action, 003 typed in lower case (not a
    // tick); 001 gets a price typed over the proposed one and a new date.
    doppioClic(w->DBGrid1, 1, lis05::Codice);
    EXPECT_EQ(w->testo(1, lis05::Sel), QStringLiteral("No"));
    scriviCella(w->DBGrid1, 2, lis05::Sel, QStringLiteral("si"));
    scriviCella(w->DBGrid1, 0, lis05::Prezzo, QStringLiteral("0,50"));
    scriviCella(w->DBGrid1, 0, lis05::DataV, QStringLiteral("15/06/2025"));
    clic(w->Command1);
    EXPECT_EQ(righeListi01(), (QStringList{QStringLiteral("001 A1 2025-06-15 0.5")}));
    auto r = db.first(QStringLiteral("SELECT * FROM listi01"));
    ASSERT_TRUE(r.ok() && r->has_value());
    const data::Row &riga = **r;
    EXPECT_EQ(riga.text(QStringLiteral("desart")), QStringLiteral("VITE 4X20"));
    EXPECT_EQ(riga.text(QStringLiteral("umart")), QStringLiteral("PZ"));
    EXPECT_EQ(riga.integer(QStringLiteral("imbart")), 12);
    EXPECT_EQ(riga.text(QStringLiteral("ivart")), QStringLiteral("22"));
    EXPECT_EQ(riga.text(QStringLiteral("datreg")), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_DOUBLE_EQ(riga.real(QStringLiteral("cofart")), 10);
    EXPECT_EQ(riga.text(QStringLiteral("codafo")), QStringLiteral("VF420"));
    EXPECT_EQ(riga.text(QStringLiteral("desfor")), FornitoreLungo.left(35).trimmed());
    EXPECT_EQ(riga.text(QStringLiteral("desgru")), QStringLiteral("FERRAMENTA"));
    EXPECT_EQ(riga.text(QStringLiteral("dessot")), QStringLiteral("."));
    EXPECT_DOUBLE_EQ(riga.real(QStringLiteral("ricart")), 20);
    EXPECT_EQ(riga.text(QStringLiteral("dsclistino")), QStringLiteral("LISTINO BASE"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Elaborzione terminata "));
    EXPECT_TRUE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->ProgressBar1->value(), 1000);
    // Ticks, prices and dates stayed in the window.
    EXPECT_EQ(tabellaListini(), prima);
    // A second run adds nothing; ticking 003 properly adds only that list.
    clic(w->Command1);
    EXPECT_EQ(righeListi01().size(), 1);
    scriviCella(w->DBGrid1, 2, lis05::Sel, QStringLiteral("Si"));
    clic(w->Command1);
    clic(w->Command1);
    EXPECT_EQ(righeListi01(), (QStringList{QStringLiteral("001 A1 2025-06-15 0.5"), QStringLiteral("003 A1 2025-03-01 10")}));
    EXPECT_EQ(tabellaListini(), prima);
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(ListiniArticolo, Lis05InvioRiproponeIlPrezzoDalRicarico)
{
    auto *w = apri<lis05>(lis05::nome);
    ASSERT_TRUE(w);
    scriviCella(w->DBGrid1, 1, lis05::Perc, QStringLiteral("50"));
    scriviCella(w->DBGrid1, 1, lis05::Prezzo, QStringLiteral("0"));
    EXPECT_EQ(w->testo(1, lis05::Prezzo), QStringLiteral("15,00"));
    scriviCella(w->DBGrid1, 1, lis05::Prezzo, QStringLiteral("0,50"));
    EXPECT_EQ(w->testo(1, lis05::Prezzo), QStringLiteral("0,50"));
    test::attendi(QStringLiteral("ATTENZIONE !!! Il campo Prezzo deve contenere un numero"));
    scriviCella(w->DBGrid1, 1, lis05::Prezzo, QStringLiteral("abc"));
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->testo(1, lis05::Prezzo), QStringLiteral("0,50"));
    EXPECT_EQ(*w->listini().at(1).prezzo, Decimal::fromDouble(0.5));
}

TEST_F(ListiniArticolo, Lis05ArticoloEliminatoAltroveNonScriveNulla)
{
    auto *w = apri<lis05>(lis05::nome);
    ASSERT_TRUE(w);
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM articoli WHERE codart = 'A1'")).ok());
    test::attendi(items::ArticoloScomparso);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(righeListi01().isEmpty());
}

} // namespace
