// The retail-group export windows driven as a user drives them: the date
// boxes, "Controllo" and its grid, "Elabora", a second run, and two
// windows open at once.

#include "tables/finestre_prova.h"

#include "core/contesto.h"
#include "core/percorsi.h"
#include "exchange/bol08.h"
#include "exchange/contesto_esportazioni.h"
#include "exchange/esportazione_gruppi.h"
#include "exchange/export_gruppi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

QString fx(const char *t) { return QString::fromUtf8(t); }

QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mancante>");
}

class FinestreGruppi : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = fx("SOCIETA DI PROVA");
        contesto().anno_lavoro = 2024;
        QDir(percorsi::cartellaDati() + fx("/vesk")).removeRecursively();
        inserisci(fx("clienti"), {{fx("codcliente"), 10}, {fx("dsccliente"), fx("SUPERMERCATO")}, {fx("disk"), fx("C")},
                                  {fx("disk3"), fx("S")}});
        for (auto [numero, anno, data] : {std::tuple{7, 2024, "2024-03-05"}, std::tuple{2, 2023, "2024-03-06"}}) {
            inserisci(fx("fatte"), {{fx("codutente"), 1}, {fx("anno"), anno}, {fx("numero"), numero},
                                    {fx("cliente"), 10}, {fx("dsccliente"), fx("SUPERMERCATO")},
                                    {fx("dataor"), QDate::fromString(fx(data), Qt::ISODate)}});
            inserisci(fx("fatmo"), {{fx("codute"), 1}, {fx("bannoc"), anno}, {fx("bnumer"), numero}, {fx("bns"), 1},
                                    {fx("articoli"), fx("A1")}, {fx("quantita"), 1}, {fx("prezzo"), 2.0},
                                    {fx("numbo"), numero}, {fx("annobo"), anno}});
        }
    }

    static void scrivi(QLineEdit *casella, const char *testo)
    {
        casella->setFocus();
        casella->clear();
        QTest::keyClicks(casella, fx(testo));
    }

    QString file(const char *nome) { return percorsi::cartellaDati() + fx("/vesk/") + fx(nome); }
};

TEST_F(FinestreGruppi, DateBoxesCompleteDayAndMonthAndMoveOn)
{
    auto *w = apri<trxcasa>(fx("trxcasa"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Annow->text(), fx("2024"));
    EXPECT_EQ(w->Label4->text(), fx("SOCIETA DI PROVA"));
    EXPECT_FALSE(w->Label1->isVisible());
    QApplication::setActiveWindow(w);
    scrivi(w->data1w, "1503");
    EXPECT_EQ(w->data1w->text(), fx("15/03/2024"));
    EXPECT_TRUE(w->data2w->hasFocus());
    scrivi(w->data2w, "3103");
    EXPECT_EQ(w->data2w->text(), fx("31/03/2024"));
    EXPECT_TRUE(w->Command3->hasFocus());
    // A whole date typed with its slashes is taken as typed.
    for (QLineEdit *casella : {w->data1w, w->data2w}) {
        scrivi(casella, "01/01/2026");
        EXPECT_EQ(casella->text(), fx("01/01/2026"));
        EXPECT_TRUE(casella->hasFocus());
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
    // Opening the window writes no file.
    EXPECT_EQ(contenuto(file("casa.txt")), QByteArray("<mancante>"));
}

TEST_F(FinestreGruppi, BothDatesAreNeededAndTextIsNoDate)
{
    auto *w = apri<trxcasa>(fx("trxcasa"));
    ASSERT_TRUE(w);
    for (auto [dal, al] : {std::pair{"", "31/03/2024"}, std::pair{"01/03/2024", "marzo"}}) {
        w->data1w->setText(fx(dal));
        w->data2w->setText(fx(al));
        test::attendi(exchange::MsgDataExportErrata);
        w->Command1->click();
        test::attendi(exchange::MsgDataExportErrata);
        w->Command3->click();
        EXPECT_TRUE(test::mancanti().isEmpty());
    }
    EXPECT_EQ(contenuto(file("casa.txt")), QByteArray("<mancante>"));
    EXPECT_FALSE(eAperta(fx("bol08")));
}

TEST_F(FinestreGruppi, CheckShowsTheGridAndARowHandsItsInvoiceOn)
{
    auto *w = apri<trxcasa>(fx("trxcasa"));
    ASSERT_TRUE(w);
    w->data1w->setText(fx("01/03/2024"));
    w->data2w->setText(fx("31/03/2024"));
    w->Command3->click();
    auto *g = aperta<bol08>(fx("bol08"));
    ASSERT_TRUE(g);
    ASSERT_EQ(g->flex1->model()->rowCount(), 2);
    EXPECT_EQ(g->flex1->model()->index(0, 0).data().toString(), fx("2023"));
    EXPECT_EQ(g->flex1->model()->index(1, 1).data().toString(), fx("7"));
    EXPECT_EQ(g->desutew->text(), fx("SOCIETA DI PROVA"));
    g->flex1->setCurrentIndex(g->flex1->model()->index(0, 1));
    g->flex1->setFocus();
    QTest::keyClick(g->flex1, Qt::Key_Return);
    EXPECT_EQ(contesto().anno_lavoro, 2023);
    EXPECT_EQ(contesto().numero_documento, 2);
    EXPECT_TRUE(contesto().modo_documento == fx("N"));
    EXPECT_EQ(contesto<ContestoEsportazioni>().data_documento, QDate(2024, 3, 6));

    // A new check reloads the open grid.
    w->data1w->setText(fx("01/03/2024"));
    w->data2w->setText(fx("05/03/2024"));
    w->Command3->click();
    EXPECT_EQ(aperta<bol08>(fx("bol08")), g);
    EXPECT_EQ(g->flex1->model()->rowCount(), 1);
}

TEST_F(FinestreGruppi, RunsWriteTheirFilesWithTwoWindowsOpen)
{
    auto *casa = apri<trxcasa>(fx("trxcasa"));
    auto *zadiv = apri<trxmov3>(fx("trxmov3"));
    ASSERT_TRUE(casa && zadiv);
    // A range without invoices: no file and a message saying so, the
    // buttons stay for a second run.
    casa->data1w->setText(fx("01/01/2024"));
    casa->data2w->setText(fx("31/01/2024"));
    test::attendi(fx("Non ci sono fatture dal 01/01/2024 al 31/01/2024"));
    casa->Command1->click();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(test::ricevuti().last().testo.contains(exchange::MsgNessunFileScritto));
    EXPECT_EQ(contenuto(file("casa.txt")), QByteArray("<mancante>"));
    EXPECT_FALSE(casa->Command1->isHidden());
    EXPECT_FALSE(casa->Label1->isVisible());
    // Invoices in the range, none of the group's customers: the same.
    ASSERT_TRUE(db.update(fx("clienti"), {{fx("disk"), fx("S")}}, {{fx("codcliente"), 10}}).ok());
    casa->data2w->setText(fx("31/03/2024"));
    test::attendi(fx("Nessuna delle 2 fatture dal 01/01/2024 al 31/03/2024 è da esportare"));
    casa->Command1->click();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(contenuto(file("casa.txt")), QByteArray("<mancante>"));
    EXPECT_FALSE(casa->Command1->isHidden());
    ASSERT_TRUE(db.update(fx("clienti"), {{fx("disk"), fx("C")}}, {{fx("codcliente"), 10}}).ok());
    casa->data2w->setText(fx("31/03/2024"));
    casa->Command1->click();
    EXPECT_EQ(contenuto(file("casa.txt")).size(), 4 * 130);
    EXPECT_TRUE(casa->Command1->isHidden());
    EXPECT_TRUE(casa->Command3->isHidden());
    EXPECT_FALSE(casa->Label1->isHidden());
    EXPECT_TRUE(casa->ProgressBar1->isHidden());

    zadiv->data1w->setText(fx("01/03/2024"));
    zadiv->data2w->setText(fx("31/03/2024"));
    zadiv->Command1->click();
    const QByteArray z = contenuto(file("zadiv.txt"));
    ASSERT_EQ(z.size(), 4 * 130);
    EXPECT_EQ(z.mid(86, 6), QByteArray("000100"));
    EXPECT_EQ(contenuto(file("casa.txt")).size(), 4 * 130);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(FinestreGruppi, EveryMenuEntryOpensItsWindow)
{
    for (const char *nome : {"trxcasa", "trxmov", "trxmov2", "trxmov3"}) {
        auto *w = apri<FinestraExport>(fx(nome));
        ASSERT_TRUE(w) << nome;
        EXPECT_EQ(w->windowTitle(), fx("Utilità"));
        EXPECT_EQ(w->Label3->text(), w->variante().titolo);
    }
}

} // namespace
