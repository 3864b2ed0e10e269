// The item selection dialog lis01 and the item list art06, driven as a
// user drives them: the dialog's choices, the four searches, the delete
// with its refusal, the roads to the other item windows, "Cambia", the
// refresh the cards ask for, and the main window's entry.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "items/ean01.h"
#include "items/art06.h"
#include "items/articoli.h"
#include "items/contesto_articoli.h"
#include "items/lis01.h"
#include "suppliers/contesto_fornitori.h"

#include <QAction>
#include <QMainWindow>
#include <QRadioButton>
#include <QTableView>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

const QString Spazi25Art06(25, QLatin1Char(' '));

// Item codes written one after the other: "A001 A002".
QStringList codiciArt06(const char *codici) { return QString::fromLatin1(codici).split(QLatin1Char(' ')); }

class ElencoArt06 : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_articolo.clear();
        for (const auto &[codice, gruppo] : {std::pair{1, "FERRAMENTA"}, std::pair{2, "COLORI"}})
            inserisci(QStringLiteral("gruppi"), {{QStringLiteral("codgru"), codice},
                                                 {QStringLiteral("dscgruppo"), QString::fromLatin1(gruppo)}});
        // code, description, in list, kind, group, supplier, supplier's code
        articolo(u"A001", u"ALFA", u"1", 1, u"FERRAMENTA", u"ROSSI SPA", u"R1");
        articolo(u"A002", u"L'ACCIAIO", u"2", 1, u"FERRAMENTA", u"BIANCHI", u"B'2");
        articolo(u"A003", u"BETA", u"1", 2, u"COLORI", u"D'AMICO SRL", u"D1");
        articolo(u"B001", u"ZETA", u"2", 2, u"COLORI", u"", u"Z9");
    }

    void articolo(QStringView codice, QStringView descrizione, QStringView listino, int prisec, QStringView gruppo,
                  QStringView fornitore, QStringView codiceFornitore)
    {
        inserisci(QStringLiteral("articoli"),
                  {{QStringLiteral("codart"), codice.toString()}, {QStringLiteral("desart"), descrizione.toString()},
                   {QStringLiteral("umart"), QStringLiteral("PZ")}, {QStringLiteral("imbart"), 6},
                   {QStringLiteral("ivart"), QStringLiteral("22")}, {QStringLiteral("tipart"), listino.toString()},
                   {QStringLiteral("prisec"), prisec}, {QStringLiteral("desgru"), gruppo.toString()},
                   {QStringLiteral("desfor"), fornitore.toString()}, {QStringLiteral("codafo"), codiceFornitore.toString()},
                   {QStringLiteral("cofart"), 12.5}, {QStringLiteral("qgia"), 0}, {QStringLiteral("qven"), 0},
                   {QStringLiteral("qacq"), 0}});
    }

    // The list opened by the dialog after `scelte` (clicks on its options
    // and choices of its group combo, in order).
    art06 *elencoDopo(const std::function<void(lis01 *)> &scelte)
    {
        lis01 *d = apri<lis01>(QStringLiteral("lis01"));
        if (!d)
            return nullptr;
        EXPECT_TRUE(d->Option3->isChecked());
        scelte(d);
        clic(d->Command1);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(QStringLiteral("lis01")));
        return aperta<art06>(QStringLiteral("art06"));
    }

    art06 *elenco()
    {
        return elencoDopo([](lis01 *) {});
    }

    static QStringList codici(const art06 *w)
    {
        QStringList out;
        for (int r = 0; r < w->modello()->rowCount(); ++r)
            out << w->modello()->riga(r).text(QStringLiteral("codart"));
        return out;
    }

    // A click on the grid's row showing item `codice`.
    static void scegliRiga(art06 *w, const QString &codice)
    {
        const int r = int(codici(w).indexOf(codice));
        ASSERT_GE(r, 0) << codice.toStdString();
        const QModelIndex i = w->modello()->index(r, 1);
        w->flex1->scrollTo(i);
        QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {}, w->flex1->visualRect(i).center());
        ASSERT_EQ(w->flex1->currentIndex().row(), r);
    }

    qint64 conta(const QString &sql, const QString &codice) const
    {
        auto r = db.first(sql, {codice});
        EXPECT_TRUE(r.ok());
        return r && *r ? (**r).integer(QStringLiteral("n")) : -1;
    }
};

} // namespace

TEST_F(ElencoArt06, TheDialogsChoicesSelectTheItems)
{
    struct Caso {
        const char *nome;
        std::function<void(lis01 *)> scelte;
        QString codiceCorrente;
        QStringList attesi;
        QString intestazione;
    };
    const QString tutti = Spazi25Art06 + QStringLiteral(" T U T T I ");
    const QString inListino = Spazi25Art06 + QStringLiteral(" In Listino");
    const QString fuori = Spazi25Art06 + QStringLiteral(" Fuori Listino ");
    const QList<Caso> casi = {
        {"no choice", [](lis01 *) {}, {}, codiciArt06("A001 A002 A003 B001"), tutti},
        {"in list", [](lis01 *d) { clic(d->Option1); }, {}, codiciArt06("A001 A003"), inListino},
        {"out of list", [](lis01 *d) { clic(d->Option2); }, {}, codiciArt06("A002 B001"), fuori},
        {"in list from the current item", [](lis01 *d) { clic(d->Option1); }, QStringLiteral("A002           "),
         codiciArt06("A003"), inListino},
        {"primary then in list", [](lis01 *d) { clic(d->Option4); clic(d->Option1); }, {}, codiciArt06("A001"), inListino},
        {"secondary", [](lis01 *d) { clic(d->Option5); }, {}, codiciArt06("A003 B001"), tutti},
        {"group", [](lis01 *d) { scegli(d->DBCombo2, QStringLiteral("COLORI")); }, {}, codiciArt06("A003 B001"), tutti},
        {"group, out of list, primary",
         [](lis01 *d) {
             scegli(d->DBCombo2, QStringLiteral("FERRAMENTA"));
             clic(d->Option2);
             clic(d->Option4);
         },
         {}, codiciArt06("A002"), fuori},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        contesto().codice_articolo = c.codiceCorrente;
        art06 *w = elencoDopo(c.scelte);
        ASSERT_TRUE(w);
        EXPECT_EQ(codici(w), c.attesi);
        EXPECT_EQ(w->deslisw->text(), c.intestazione);
        // The choices stay with the list, not in the session.
        EXPECT_TRUE(contesto<ContestoFornitori>().filtro_lista.trimmed().isEmpty());
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(ElencoArt06, EachSearchStartsTheSelectionAtTheTypedText)
{
    struct Caso {
        const char *nome;
        QLineEdit *art06::*casella;
        QString testo;
        QStringList attesi;
    };
    const QList<Caso> casi = {
        {"code", &art06::codw, QStringLiteral("A002"), codiciArt06("A002 A003 B001")},
        {"supplier's code with a quote", &art06::gruw, QStringLiteral("B'"), codiciArt06("A002 A003 A001 B001")},
        {"supplier's code", &art06::gruw, QStringLiteral("D"), codiciArt06("A003 A001 B001")},
        {"supplier with a quote", &art06::forw, QStringLiteral("D'A"), codiciArt06("A003 A001")},
        {"description with a quote", &art06::ricw, QStringLiteral("L'A"), codiciArt06("A002 B001")},
        {"description, lower case", &art06::ricw, QStringLiteral("b"), codiciArt06("A003 A002 B001")},
    };
    art06 *w = elenco();
    ASSERT_TRUE(w);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        scrivi(w->*c.casella, c.testo);
        EXPECT_EQ(codici(w), c.attesi);
        EXPECT_TRUE(eGiallo(w->*c.casella));
    }
    // A search in another box no longer applies the description's text.
    scrivi(w->codw, QStringLiteral("A"));
    EXPECT_EQ(codici(w), codiciArt06("A001 A002 A003 B001"));
}

TEST_F(ElencoArt06, SearchesKeepTheDialogsSelection)
{
    art06 *w = elencoDopo([](lis01 *d) { clic(d->Option5); });
    ASSERT_TRUE(w);
    scrivi(w->ricw, QStringLiteral("B"));
    EXPECT_EQ(codici(w), codiciArt06("A003 B001"));
    scrivi(w->ricw, QStringLiteral("C"));
    EXPECT_EQ(codici(w), codiciArt06("B001"));
}

TEST_F(ElencoArt06, DeleteAsksThenRefusesAMovedItemOrTakesBarcodesAndListRows)
{
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE articoli SET qacq = 5 WHERE codart = 'A003'")));
    for (const char *art : {"A001", "A003"}) {
        const QString a = QString::fromLatin1(art);
        inserisci(QStringLiteral("codean"), {{QStringLiteral("eanare"), QString(a + QStringLiteral("000000001"))},
                                             {QStringLiteral("codare"), a}});
        inserisci(QStringLiteral("codean"), {{QStringLiteral("eanare"), QString(a + QStringLiteral("000000002"))},
                                             {QStringLiteral("codare"), a}});
        inserisci(QStringLiteral("listi01"), {{QStringLiteral("codlis"), QStringLiteral("001")},
                                              {QStringLiteral("codart"), a}});
    }
    const QString eans = QStringLiteral("SELECT COUNT(*) AS n FROM codean WHERE codare = ?");
    const QString liste = QStringLiteral("SELECT COUNT(*) AS n FROM listi01 WHERE codart = ?");
    const QString articoli = QStringLiteral("SELECT COUNT(*) AS n FROM articoli WHERE codart = ?");
    art06 *w = elenco();
    ASSERT_TRUE(w);
    scrivi(w->ricw, QStringLiteral("A"));

    // No: nothing happens.
    scegliRiga(w, QStringLiteral("A001"));
    test::attendi(items::DomandaEliminaArticolo, Risposta::No);
    clic(w->Command6);
    EXPECT_EQ(conta(articoli, QStringLiteral("A001")), 1);
    EXPECT_EQ(conta(eans, QStringLiteral("A001")), 2);

    // A moved item is refused, with everything kept.
    scegliRiga(w, QStringLiteral("A003"));
    test::attendi(items::DomandaEliminaArticolo, Risposta::Si);
    test::attendi(items::ArticoloMovimentato);
    clic(w->Command6);
    EXPECT_EQ(conta(articoli, QStringLiteral("A003")), 1);
    EXPECT_EQ(conta(eans, QStringLiteral("A003")), 2);
    EXPECT_EQ(conta(liste, QStringLiteral("A003")), 1);

    // An unmoved one goes with its barcodes and list rows; the search stays.
    scegliRiga(w, QStringLiteral("A001"));
    test::attendi(items::DomandaEliminaArticolo, Risposta::Si);
    clic(w->Command6);
    EXPECT_EQ(conta(articoli, QStringLiteral("A001")), 0);
    EXPECT_EQ(conta(eans, QStringLiteral("A001")), 0);
    EXPECT_EQ(conta(liste, QStringLiteral("A001")), 0);
    EXPECT_EQ(codici(w), codiciArt06("A003 A002 B001"));
    EXPECT_EQ(w->ricw->text(), QStringLiteral("A"));

    // An item deleted meanwhile by another desktop is reported.
    scegliRiga(w, QStringLiteral("B001"));
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM articoli WHERE codart = 'B001'")));
    test::attendi(items::DomandaEliminaArticolo, Risposta::Si);
    test::attendi(items::ArticoloScomparso);
    clic(w->Command6);
    EXPECT_FALSE(codici(w).contains(QStringLiteral("B001")));
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(u'|').toStdString();
}

TEST_F(ElencoArt06, NuovoOpensTheCreationCardForTheList)
{
    art06 *w = elenco();
    ASSERT_TRUE(w);
    clic(w->command2);
    ASSERT_TRUE(eAperta(QStringLiteral("art03a")));
    EXPECT_EQ(registro().apertaDa(QStringLiteral("art03a")), w);
    EXPECT_TRUE(eAperta(QStringLiteral("art06")));
}

TEST_F(ElencoArt06, ButtonsForTheCurrentItemCheckItFirst)
{
    art06 *w = elenco();
    ASSERT_TRUE(w);
    // No row chosen: the item windows are refused.
    for (QPushButton *p : {w->Command4, w->Command5, w->Command7}) {
        SCOPED_TRACE(p->objectName().toStdString());
        test::attendi(ArticoloNonScelto);
        clic(p);
    }
    // No row at all: "Barcode" does nothing.
    clic(w->Command3);
    // A blank supplier is refused by "Barcode".
    scegliRiga(w, QStringLiteral("B001"));
    test::attendi(FornitoreArticoloMancante);
    clic(w->Command3);
    EXPECT_FALSE(eAperta(QStringLiteral("ean01")));
    // With a supplier the row is handed to the barcode window.
    contesto<ContestoArticoli>().descrizione_articolo = QStringLiteral("VECCHIO");
    scegliRiga(w, QStringLiteral("A003"));
    clic(w->Command3);
    ASSERT_TRUE(registro().registrata(QStringLiteral("ean01")));
    auto *b = aperta<ean01>(QStringLiteral("ean01"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->articoloScelto().codart, QStringLiteral("A003"));
    EXPECT_EQ(b->articoloScelto().desart.trimmed(), QStringLiteral("BETA"));
    EXPECT_EQ(b->articoloScelto().codafo.trimmed(), QStringLiteral("D1"));
    EXPECT_EQ(b->articoloScelto().desfor.trimmed(), QStringLiteral("D'AMICO SRL"));
    // The session's item is left as it was.
    EXPECT_EQ(contesto<ContestoArticoli>().descrizione_articolo.trimmed(), QStringLiteral("VECCHIO"));
    EXPECT_EQ(registro().apertaDa(QStringLiteral("ean01")), w);
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(u'|').toStdString();
}

TEST_F(ElencoArt06, CambiaSwitchesThePriceListPositionAndBuildsTheListAnew)
{
    art06 *w = elenco();
    ASSERT_TRUE(w);
    scrivi(w->ricw, QStringLiteral("Z"));
    clic(w->Command1);
    EXPECT_EQ(w->selezione().filtro, QStringLiteral("1"));
    EXPECT_EQ(codici(w), codiciArt06("A001 A003"));
    EXPECT_EQ(w->deslisw->text(), Spazi25Art06 + QStringLiteral(" In Listino"));
    EXPECT_TRUE(w->ricw->text().isEmpty());
    clic(w->Command1);
    EXPECT_EQ(codici(w), codiciArt06("A002 B001"));
    EXPECT_EQ(w->deslisw->text(), Spazi25Art06 + QStringLiteral(" Fuori Listino "));
    clic(w->Command1);
    EXPECT_EQ(codici(w), codiciArt06("A001 A003"));
    // Once an item is chosen in the list, the switched list starts at it.
    scegliRiga(w, QStringLiteral("A003"));
    clic(w->Command1);
    EXPECT_EQ(codici(w), codiciArt06("B001"));
}

TEST_F(ElencoArt06, AChangeNoticeKeepsTheSearchAndTheRow)
{
    art06 *w = elenco();
    ASSERT_TRUE(w);
    scrivi(w->ricw, QStringLiteral("B"));
    scegliRiga(w, QStringLiteral("A002"));
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE articoli SET desart = 'LAMA' WHERE codart = 'A002'")));
    articolo(u"C001", u"BB", u"1", 1, u"COLORI", u"ROSSI SPA", u"R2");
    // The change notice of the writes above reads the list again.
    QCoreApplication::processEvents();
    EXPECT_EQ(codici(w), codiciArt06("C001 A003 A002 B001"));
    EXPECT_EQ(w->ricw->text(), QStringLiteral("B"));
    EXPECT_EQ(w->modello()->riga(w->flex1->currentIndex().row()).text(QStringLiteral("codart")), QStringLiteral("A002"));
    EXPECT_EQ(w->modello()->riga(2).text(QStringLiteral("desart")), QStringLiteral("LAMA"));
}

TEST_F(ElencoArt06, EnterOnARowOpensTheItemCardWhenThereIsOne)
{
    art06 *w = elenco();
    ASSERT_TRUE(w);
    scegliRiga(w, QStringLiteral("A002"));
    QTest::keyClick(w->flex1, Qt::Key_Return);
    EXPECT_TRUE(contesto().codice_articolo.trimmed() == QStringLiteral("A002"));
    ASSERT_TRUE(registro().registrata(QStringLiteral("art03")));
    EXPECT_EQ(registro().apertaDa(QStringLiteral("art03")), w);
}

TEST_F(ElencoArt06, MenuEntryGestioneArticoliOpensTheDialog)
{
    contesto().codice_societa = 1;
    contesto().abilita_tutto = QStringLiteral("Si");
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    QAction *voce = azioneMenu(principale, QStringLiteral("mnucoli"));
    ASSERT_TRUE(voce);
    EXPECT_EQ(voce->text(), QStringLiteral("&Gestione Articoli"));
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    lis01 *d = aperta<lis01>(QStringLiteral("lis01"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Articoli"));
}
