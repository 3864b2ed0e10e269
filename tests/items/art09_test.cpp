// The stock selection dialog lis02 and the stock list art09, driven as a
// user drives them: the dialog's choices and their refusals, the pickers
// that fill it, the three searches, the totals of the rows shown,
// "Cambia", "Barcode", the refresh the item card asks for, the export and
// the main window's entry.

#include "tables/finestre_prova.h"

#include "core/fogli.h"
#include "core/xlsx_prova.h"

#include "admin/comandi.h"
#include "items/ean01.h"
#include "items/art03.h"
#include "items/art09.h"
#include "items/articoli.h"
#include "items/strada_barcode.h"
#include "items/contesto_articoli.h"
#include "items/lis02.h"
#include "suppliers/contesto_fornitori.h"
#include "suppliers/for04.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QRadioButton>
#include <QTableView>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

const QString Spazi25Art09(25, QLatin1Char(' '));

QStringList codiciArt09(const char *codici) { return QString::fromLatin1(codici).split(QLatin1Char(' ')); }

class GiacenzeArt09 : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_articolo.clear();
        contesto().codice_fornitore = 0;
        inserisci(QStringLiteral("fornitori"),
                  {{QStringLiteral("codfornitore"), 7}, {QStringLiteral("dscfornitore"), QStringLiteral("ROSSI SPA")},
                   {QStringLiteral("indirizzo"), QStringLiteral("VIA ROMA 1")}, {QStringLiteral("cap"), QStringLiteral("00100")},
                   {QStringLiteral("citta"), QStringLiteral("ROMA")}});
        inserisci(QStringLiteral("fornitori"),
                  {{QStringLiteral("codfornitore"), 9}, {QStringLiteral("dscfornitore"), QStringLiteral("D'AMICO SRL")},
                   {QStringLiteral("citta"), QStringLiteral("BARI")}});
        // code, description, in list, supplier, on hand, purchased, sold, returned
        articolo(u"A001", u"ALFA", u"1", u"ROSSI SPA", 1.004, 10, 2.5, 0);
        articolo(u"A002", u"L'ACCIAIO", u"2", u"D'AMICO SRL", 1.004, 1000, 0, 1);
        articolo(u"A003", u"BETA", u"1", u"ROSSI SPA", -2, 0.1, 0.2, 0);
        articolo(u"B001", u"ZETA", u"2", u"", 0, 5, 5, 0);
        articolo(u"B002", u"ETA", u"1", u"ROSSI SPA", 1.004, 0, 0, 0.5);
    }

    void articolo(QStringView codice, QStringView descrizione, QStringView listino, QStringView fornitore, double gia,
                  double acq, double ven, double res)
    {
        inserisci(QStringLiteral("articoli"),
                  {{QStringLiteral("codart"), codice.toString()}, {QStringLiteral("desart"), descrizione.toString()},
                   {QStringLiteral("umart"), QStringLiteral("PZ")}, {QStringLiteral("imbart"), 6},
                   {QStringLiteral("ivart"), QStringLiteral("22")}, {QStringLiteral("tipart"), listino.toString()},
                   {QStringLiteral("desfor"), fornitore.toString()}, {QStringLiteral("qgia"), gia},
                   {QStringLiteral("qacq"), acq}, {QStringLiteral("qven"), ven}, {QStringLiteral("qres"), res},
                   {QStringLiteral("qinv"), 0}, {QStringLiteral("valgia"), 0}});
    }

    // F3 in `casella`, then Enter on the first row of the picker `nome`.
    static void scegliPrimo(QLineEdit *casella, const QString &nome)
    {
        QTest::keyClick(casella, Qt::Key_F3);
        auto *p = qobject_cast<FinestraElenco *>(registro().aperta(nome));
        ASSERT_TRUE(p);
        ASSERT_GT(p->modello()->rowCount(), 0);
        p->griglia()->setFocus();
        p->griglia()->setCurrentIndex(p->modello()->index(0, 0));
        invio(p->griglia());
        eliminaChiuse();
    }

    lis02 *dialogo()
    {
        lis02 *d = apri<lis02>(QStringLiteral("lis02"));
        if (d) {
            EXPECT_TRUE(d->Option3->isChecked());
            EXPECT_TRUE(d->Option4->isChecked());
        }
        return d;
    }

    // The list opened by the dialog after `scelte`.
    art09 *elencoDopo(const std::function<void(lis02 *)> &scelte)
    {
        lis02 *d = dialogo();
        if (!d)
            return nullptr;
        scelte(d);
        clic(d->Command1);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(QStringLiteral("lis02")));
        return aperta<art09>(QStringLiteral("art09"));
    }

    art09 *elenco()
    {
        return elencoDopo([](lis02 *) {});
    }

    static void invio(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }

    static QStringList codici(const art09 *w)
    {
        QStringList out;
        for (int r = 0; r < w->modello()->rowCount(); ++r)
            out << w->modello()->riga(r).text(QStringLiteral("codart"));
        return out;
    }

    static QStringList totali(const art09 *w)
    {
        return {w->tgiaw->text(), w->tacqw->text(), w->tvenw->text(), w->tresw->text()};
    }

    static void scegliRiga(art09 *w, const QString &codice)
    {
        const int r = int(codici(w).indexOf(codice));
        ASSERT_GE(r, 0) << codice.toStdString();
        const QModelIndex i = w->modello()->index(r, 1);
        w->flex1->scrollTo(i);
        QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {}, w->flex1->visualRect(i).center());
        ASSERT_EQ(w->flex1->currentIndex().row(), r);
    }
};

} // namespace

TEST_F(GiacenzeArt09, TheDialogsChoicesSelectTheItems)
{
    struct Caso {
        const char *nome;
        std::function<void(lis02 *)> scelte;
        QStringList attesi;
        QString intestazione;
    };
    const QString tutti = Spazi25Art09 + QStringLiteral(" T U T T I ");
    const QList<Caso> casi = {
        {"nothing touched", [](lis02 *) {}, codiciArt09("A001 A002 A003 B001 B002"), tutti},
        {"both bounds",
         [](lis02 *d) {
             scrivi(d->codar1w, QStringLiteral("A002"));
             scrivi(d->codar2w, QStringLiteral("B001"));
         },
         codiciArt09("A002 A003 B001"), tutti},
        {"first code only", [](lis02 *d) { scrivi(d->codar1w, QStringLiteral("A003")); }, codiciArt09("A003 B001 B002"),
         tutti},
        {"last code with a leading blank", [](lis02 *d) { scrivi(d->codar2w, QStringLiteral(" A001")); },
         codiciArt09("A001 A002 A003 B001 B002"), tutti},
        {"in the price list", [](lis02 *d) { clic(d->Option1); }, codiciArt09("A001 A003 B002"),
         Spazi25Art09 + QStringLiteral(" Listino")},
        {"out of the price list", [](lis02 *d) { clic(d->Option2); }, codiciArt09("A002 B001"),
         Spazi25Art09 + QStringLiteral(" No Listino ")},
        {"with stock, negative included", [](lis02 *d) { clic(d->Option5); }, codiciArt09("A001 A002 A003 B002"), tutti},
        {"without stock", [](lis02 *d) { clic(d->Option6); }, codiciArt09("B001"), tutti},
        {"with stock then all", [](lis02 *d) { clic(d->Option5); clic(d->Option4); },
         codiciArt09("A001 A002 A003 B001 B002"), tutti},
        {"supplier by Enter",
         [](lis02 *d) {
             scrivi(d->codforw, QStringLiteral("7"));
             invio(d->codforw);
             EXPECT_EQ(d->desforw->text(), QStringLiteral("ROSSI SPA"));
             EXPECT_EQ(d->indirw->text(), QStringLiteral("VIA ROMA 1"));
             EXPECT_EQ(d->capw->text(), QStringLiteral("00100"));
             EXPECT_EQ(d->localiw->text(), QStringLiteral("ROMA"));
         },
         codiciArt09("A001 A003 B002"), tutti},
        {"supplier with an apostrophe, out of list",
         [](lis02 *d) {
             scrivi(d->codforw, QStringLiteral("9"));
             invio(d->codforw);
             clic(d->Option2);
         },
         codiciArt09("A002"), Spazi25Art09 + QStringLiteral(" No Listino ")},
        {"supplier then an empty box",
         [](lis02 *d) {
             scrivi(d->codforw, QStringLiteral("7"));
             invio(d->codforw);
             d->codforw->clear();
             invio(d->codforw);
             EXPECT_EQ(d->codforw->text(), QStringLiteral("0"));
         },
         codiciArt09("A001 A002 A003 B001 B002"), tutti},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        art09 *w = elencoDopo(c.scelte);
        ASSERT_TRUE(w);
        EXPECT_EQ(codici(w), c.attesi);
        EXPECT_EQ(w->deslisw->text(), c.intestazione);
        EXPECT_EQ(w->flex1->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("Q.Gia."));
        EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(u'|').toStdString();
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(GiacenzeArt09, AnUnknownSupplierOrAReversedRangeIsRefused)
{
    lis02 *d = dialogo();
    ASSERT_TRUE(d);
    // A supplier confirmed, then a code that names none: refused, and the
    // supplier shown before no longer filters.
    scrivi(d->codforw, QStringLiteral("7"));
    invio(d->codforw);
    scrivi(d->codforw, QStringLiteral("99"));
    test::attendi(FornitoreInesistenteGiacenze);
    invio(d->codforw);
    EXPECT_TRUE(d->desforw->text().isEmpty());
    EXPECT_EQ(d->codiceFornitore(), 0);
    EXPECT_TRUE(d->selezione().fornitore.isEmpty());
    // Opening the list with the unknown code still in the box is refused too.
    test::attendi(FornitoreInesistenteGiacenze);
    clic(d->Command1);
    EXPECT_FALSE(eAperta(QStringLiteral("art09")));
    // Text that is no number is refused.
    scrivi(d->codforw, QStringLiteral("X1"));
    test::attendi(FornitoreInesistenteGiacenze);
    invio(d->codforw);
    // A code typed over the confirmed one is looked up when the list opens.
    scrivi(d->codforw, QStringLiteral("9"));
    scrivi(d->codar1w, QStringLiteral("B"));
    scrivi(d->codar2w, QStringLiteral("A"));
    test::attendi(IntervalloArticoliErrato);
    clic(d->Command1);
    EXPECT_FALSE(eAperta(QStringLiteral("art09")));
    EXPECT_EQ(d->desforw->text(), QStringLiteral("D'AMICO SRL"));
    d->codar1w->clear();
    d->codar2w->clear();
    clic(d->Command1);
    eliminaChiuse();
    art09 *w = aperta<art09>(QStringLiteral("art09"));
    ASSERT_TRUE(w);
    EXPECT_EQ(codici(w), codiciArt09("A002"));
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(u'|').toStdString();
}

TEST_F(GiacenzeArt09, TheSupplierPickerFillsTheDialogOnly)
{
    lis02 *d = dialogo();
    ASSERT_TRUE(d);
    scrivi(d->codforw, QStringLiteral("9"));
    QTest::keyClick(d->codforw, Qt::Key_F3);
    auto *p = aperta<for04>(QStringLiteral("for04"));
    ASSERT_TRUE(p);
    EXPECT_EQ(registro().apertaDa(QStringLiteral("for04")), d);
    // The picker starts at the typed code; choose the other supplier.
    int rossi = -1;
    for (int r = 0; r < p->modello()->rowCount(); ++r)
        if (p->modello()->riga(r).integer(QStringLiteral("codfornitore")) == 7)
            rossi = r;
    if (rossi < 0) {
        p->codforw->clear();
        QTest::keyClicks(p->codforw, QStringLiteral("7"));
        rossi = 0;
    }
    p->flex1->setCurrentIndex(p->modello()->index(rossi, 0));
    invio(p->flex1);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(QStringLiteral("for04")));
    EXPECT_EQ(d->codforw->text(), QStringLiteral("7"));
    EXPECT_EQ(d->desforw->text(), QStringLiteral("ROSSI SPA"));
    EXPECT_EQ(d->localiw->text(), QStringLiteral("ROMA"));
    clic(d->Command1);
    eliminaChiuse();
    art09 *w = aperta<art09>(QStringLiteral("art09"));
    ASSERT_TRUE(w);
    EXPECT_EQ(codici(w), codiciArt09("A001 A003 B002"));
}

TEST_F(GiacenzeArt09, F3InTheItemBoxesOpensTheItemPickersForTheDialog)
{
    lis02 *d = dialogo();
    ASSERT_TRUE(d);
    const std::pair<QLineEdit *, const char *> caselle[] = {{d->codar1w, "Art14"}, {d->codar2w, "Art14b"}};
    for (const auto &[casella, picker] : caselle) {
        SCOPED_TRACE(picker);
        scrivi(casella, QStringLiteral("A002"));
        QTest::keyClick(casella, Qt::Key_F3);
        const QString nome = QString::fromLatin1(picker);
        ASSERT_TRUE(eAperta(nome));
        EXPECT_EQ(registro().apertaDa(nome), d);
        EXPECT_TRUE(contesto().codice_articolo == QStringLiteral("A002           "));
        registro().chiudi(nome);
        eliminaChiuse();
    }
    // The item chosen in the picker goes into the box F3 was pressed in.
    inserisci(QStringLiteral("codean"),
              {{QStringLiteral("eanare"), QStringLiteral("8000000000017")}, {QStringLiteral("codare"), QStringLiteral("A003")}});
    scrivi(d->codar2w, QStringLiteral("A003"));
    scegliPrimo(d->codar2w, QStringLiteral("Art14b"));
    EXPECT_EQ(d->codar2w->text(), QStringLiteral("A003"));
    EXPECT_EQ(d->desar2w->text(), QStringLiteral("BETA"));
    EXPECT_TRUE(d->codar1w->text() == QStringLiteral("A002"));

    // The pickers price from the session's current list: an item in it
    // comes back with the list row's description.
    contesto().listino_corrente = QStringLiteral("005");
    inserisci(QStringLiteral("listi01"), {{QStringLiteral("codlis"), QStringLiteral("005")},
                                          {QStringLiteral("codart"), QStringLiteral("A003")},
                                          {QStringLiteral("desart"), QStringLiteral("BETA DI LISTINO")}});
    scrivi(d->codar1w, QStringLiteral("A003"));
    scegliPrimo(d->codar1w, QStringLiteral("Art14"));
    EXPECT_EQ(d->codar1w->text(), QStringLiteral("A003"));
    EXPECT_EQ(d->desar1w->text(), QStringLiteral("BETA DI LISTINO"));
}

TEST_F(GiacenzeArt09, SearchesStartAtTheTypedTextAndWidenAgain)
{
    struct Caso {
        const char *nome;
        QLineEdit *art09::*casella;
        QString testo;
        QStringList attesi;
    };
    const QList<Caso> casi = {
        {"description with a quote", &art09::ricw, QStringLiteral("L'A"), codiciArt09("A002 B001")},
        {"description narrowed", &art09::ricw, QStringLiteral("Z"), codiciArt09("B001")},
        {"description emptied", &art09::ricw, QString(), codiciArt09("A001 A003 B002 A002 B001")},
        {"code", &art09::codw, QStringLiteral("A003"), codiciArt09("A003 B001 B002")},
        {"supplier with a quote", &art09::forw, QStringLiteral("D'A"), codiciArt09("A002 A001 A003 B002")},
    };
    art09 *w = elenco();
    ASSERT_TRUE(w);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        scrivi(w->*c.casella, c.testo);
        EXPECT_EQ(codici(w), c.attesi);
        EXPECT_TRUE(eGiallo(w->*c.casella));
    }
    // Deleting a character widens the list again.
    scrivi(w->ricw, QStringLiteral("LZ"));
    EXPECT_EQ(codici(w), codiciArt09("B001"));
    QTest::keyClick(w->ricw, Qt::Key_Backspace);
    EXPECT_EQ(codici(w), codiciArt09("A002 B001"));
}

TEST_F(GiacenzeArt09, TotalsAreExactAndFollowTheRowsShown)
{
    // Rounding each row first would give 0,00 for the stock.
    art09 *w = elencoDopo([](lis02 *d) { clic(d->Option1); });
    ASSERT_TRUE(w);
    EXPECT_EQ(totali(w), (QStringList{QStringLiteral("0,01"), QStringLiteral("10,10"), QStringLiteral("2,70"),
                                      QStringLiteral("0,50")}));
    clic(w->Command1);  // "Fuori Listino"
    EXPECT_EQ(totali(w), (QStringList{QStringLiteral("1,00"), QStringLiteral("1.005,00"), QStringLiteral("5,00"),
                                      QStringLiteral("1,00")}));
    clic(w->Command1);  // "Listino" again
    scrivi(w->codw, QStringLiteral("A002"));
    EXPECT_EQ(codici(w), codiciArt09("A003 B002"));
    EXPECT_EQ(totali(w), (QStringList{QStringLiteral("-1,00"), QStringLiteral("0,10"), QStringLiteral("0,20"),
                                      QStringLiteral("0,50")}));
    // No row shown: no totals.
    scrivi(w->ricw, QStringLiteral("ZZ"));
    EXPECT_TRUE(codici(w).isEmpty());
    EXPECT_EQ(totali(w), (QStringList{QString(), QString(), QString(), QString()}));
    w->ricw->clear();
    EXPECT_EQ(totali(w)[0], QStringLiteral("0,01"));
}

TEST_F(GiacenzeArt09, AnEmptySelectionLeavesTheTotalsEmpty)
{
    art09 *w = elencoDopo([](lis02 *d) { scrivi(d->codar1w, QStringLiteral("C")); });
    ASSERT_TRUE(w);
    EXPECT_TRUE(codici(w).isEmpty());
    EXPECT_EQ(totali(w), (QStringList{QString(), QString(), QString(), QString()}));
}

TEST_F(GiacenzeArt09, CambiaSwitchesThePositionAndStartsFromTheSelection)
{
    art09 *w = elencoDopo([](lis02 *d) { clic(d->Option5); });
    ASSERT_TRUE(w);
    scrivi(w->ricw, QStringLiteral("B"));
    clic(w->Command1);
    EXPECT_EQ(w->selezione().posizione, QStringLiteral("1"));
    EXPECT_EQ(codici(w), codiciArt09("A001 A003 B002"));
    EXPECT_TRUE(w->ricw->text().isEmpty());
    EXPECT_EQ(w->deslisw->text(), Spazi25Art09 + QStringLiteral(" Listino"));
    clic(w->Command1);
    // Still only the items with stock.
    EXPECT_EQ(codici(w), codiciArt09("A002"));
    EXPECT_EQ(w->deslisw->text(), Spazi25Art09 + QStringLiteral(" No Listino "));
    clic(w->Command1);
    EXPECT_EQ(codici(w), codiciArt09("A001 A003 B002"));
}

TEST_F(GiacenzeArt09, BarcodeRefusesIncompleteItemsAndHandsTheItemOver)
{
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE articoli SET desart = '' WHERE codart = 'B002'")));
    art09 *w = elenco();
    ASSERT_TRUE(w);
    scegliRiga(w, QStringLiteral("B001"));
    test::attendi(FornitoreArticoloMancante);
    clic(w->Command3);
    scegliRiga(w, QStringLiteral("B002"));
    test::attendi(DescrizioneMancanteBarcode);
    clic(w->Command3);
    EXPECT_FALSE(eAperta(QStringLiteral("ean01")));
    scegliRiga(w, QStringLiteral("A003"));
    clic(w->Command3);
    ASSERT_TRUE(eAperta(QStringLiteral("ean01")));
    auto *b = aperta<ean01>(QStringLiteral("ean01"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->articoloScelto().codart, QStringLiteral("A003"));
    EXPECT_EQ(b->articoloScelto().desart.trimmed(), QStringLiteral("BETA"));
    EXPECT_EQ(b->articoloScelto().desfor.trimmed(), QStringLiteral("ROSSI SPA"));
    EXPECT_EQ(registro().apertaDa(QStringLiteral("ean01")), w);
    EXPECT_TRUE(eAperta(QStringLiteral("art09")));
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(u'|').toStdString();
}

TEST_F(GiacenzeArt09, AChangeNoticeKeepsTheSearchAndTheRow)
{
    art09 *w = elenco();
    ASSERT_TRUE(w);
    scrivi(w->ricw, QStringLiteral("B"));
    scegliRiga(w, QStringLiteral("B002"));
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE articoli SET qgia = 3 WHERE codart = 'B002'")));
    articolo(u"C001", u"BB", u"1", u"ROSSI SPA", 1, 0, 0, 0);
    // The change notice of the writes above reads the list again.
    QCoreApplication::processEvents();
    EXPECT_EQ(codici(w), codiciArt09("C001 A003 B002 A002 B001"));
    EXPECT_EQ(w->ricw->text(), QStringLiteral("B"));
    EXPECT_EQ(w->modello()->riga(w->flex1->currentIndex().row()).text(QStringLiteral("codart")), QStringLiteral("B002"));
    EXPECT_EQ(w->tgiaw->text(), QStringLiteral("3,00"));
}

TEST_F(GiacenzeArt09, ExportWritesTheWorkbookAndOpensIt)
{
    QString aperto;
    fogli::impostaApertura([&aperto](const QString &percorso) {
        aperto = percorso;
        return true;
    });
    art09 *w = elencoDopo([](lis02 *d) { clic(d->Option1); });
    ASSERT_TRUE(w);
    // The workbook holds the rows shown, after the search.
    scrivi(w->codw, QStringLiteral("A002"));
    ASSERT_EQ(codici(w), codiciArt09("A003 B002"));
    test::attendi(QStringLiteral("Elaborazione terminata\nIl foglio è stato salvato in "));
    clic(w->Command2);
    EXPECT_TRUE(test::ricevuti().last().testo.endsWith(QDir::toNativeSeparators(aperto)));
    // A workbook that cannot be opened is said so, with where it is.
    fogli::impostaApertura([](const QString &) { return false; });
    test::attendi(QStringLiteral("ma non è stato possibile aprirlo"));
    clic(w->Command2);
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Avviso);
    EXPECT_TRUE(aperto.endsWith(QStringLiteral("giacenze.xlsx"))) << aperto.toStdString();
    ASSERT_TRUE(QFileInfo::exists(aperto));
    const QMap<QString, QString> foglio = prova_xlsx::celle(aperto);
    EXPECT_EQ(foglio.value(QStringLiteral("A2")), QStringLiteral("codice"));
    EXPECT_EQ(foglio.value(QStringLiteral("A3")), QStringLiteral("A003"));
    EXPECT_EQ(foglio.value(QStringLiteral("A4")), QStringLiteral("B002"));
    EXPECT_FALSE(foglio.contains(QStringLiteral("A5")));
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(u'|').toStdString();
}

TEST_F(GiacenzeArt09, MenuEntryGiacenzeArticoliOpensTheDialog)
{
    contesto().codice_societa = 1;
    contesto().abilita_tutto = QStringLiteral("Si");
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    QAction *voce = azioneMenu(principale, QStringLiteral("mnugiac"));
    ASSERT_TRUE(voce);
    EXPECT_EQ(voce->text(), QStringLiteral("&Giacenze Articoli"));
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    lis02 *d = aperta<lis02>(QStringLiteral("lis02"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Articoli"));
    EXPECT_EQ(d->Label2->text(), QStringLiteral("Controllo Giacenze"));
}

// A supplier's full name runs to 45 characters while its items keep the
// first 35: the stock list still finds them.
TEST_F(GiacenzeArt09, ASupplierWithALongNameKeepsItsItems)
{
    const QString lungo = QStringLiteral("DISTRIBUZIONE ARTICOLI FERRAMENTA ROSSI E FIG");
    ASSERT_EQ(lungo.size(), 45);
    inserisci(QStringLiteral("fornitori"),
              {{QStringLiteral("codfornitore"), 11}, {QStringLiteral("dscfornitore"), lungo}});
    articolo(u"L001", u"VITE", u"1", lungo.left(35), 4, 0, 0, 0);
    art09 *w = elencoDopo([](lis02 *d) {
        scrivi(d->codforw, QStringLiteral("11"));
        invio(d->codforw);
    });
    ASSERT_TRUE(w);
    EXPECT_EQ(codici(w), QStringList{QStringLiteral("L001")});
}

// Enter or a double click on a row opens the item's card; Delete asks,
// refuses an item that is moved and deletes one that is not.
TEST_F(GiacenzeArt09, TheGridOpensTheItemAndDeletesItOnRequest)
{
    art09 *w = elenco();
    ASSERT_TRUE(w);
    w->flex1->setFocus();
    w->flex1->setCurrentIndex(w->modello()->index(2, 0));   // A003
    invio(w->flex1);
    auto *scheda = aperta<art03>(QStringLiteral("art03"));
    ASSERT_TRUE(scheda);
    EXPECT_EQ(scheda->desarw->text(), QStringLiteral("BETA"));
    registro().chiudi(QStringLiteral("art03"));
    eliminaChiuse();

    // A double click is a click followed by the double-click event.
    const QModelIndex b002 = w->modello()->index(4, 1);
    w->flex1->scrollTo(b002);
    const QPoint punto = w->flex1->visualRect(b002).center();
    QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(w->flex1->viewport(), Qt::LeftButton, {}, punto);
    scheda = aperta<art03>(QStringLiteral("art03"));
    ASSERT_TRUE(scheda);
    EXPECT_EQ(scheda->desarw->text(), QStringLiteral("ETA"));
    registro().chiudi(QStringLiteral("art03"));
    eliminaChiuse();

    // A001 is moved: refused, nothing deleted.
    w->flex1->setFocus();
    w->flex1->setCurrentIndex(w->modello()->index(0, 0));
    test::attendi(items::DomandaEliminaArticolo, Risposta::Si);
    test::attendi(items::ArticoloMovimentato);
    QTest::keyClick(w->flex1, Qt::Key_Delete);
    EXPECT_EQ(righe(QStringLiteral("articoli")), 5);
    // No: nothing deleted either.
    ASSERT_TRUE(db.update(QStringLiteral("articoli"),
                          {{QStringLiteral("qgia"), 0}, {QStringLiteral("qacq"), 0}, {QStringLiteral("qven"), 0}},
                          {{QStringLiteral("codart"), QStringLiteral("B002")}}).ok());
    w->flex1->setCurrentIndex(w->modello()->index(4, 0));
    test::attendi(items::DomandaEliminaArticolo, Risposta::No);
    QTest::keyClick(w->flex1, Qt::Key_Delete);
    EXPECT_EQ(righe(QStringLiteral("articoli")), 5);
    w->flex1->setCurrentIndex(w->modello()->index(4, 0));
    test::attendi(items::DomandaEliminaArticolo, Risposta::Si);
    QTest::keyClick(w->flex1, Qt::Key_Delete);
    EXPECT_EQ(righe(QStringLiteral("articoli")), 4);
    EXPECT_EQ(codici(w), codiciArt09("A001 A002 A003 B001"));
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(u'|').toStdString();
}
