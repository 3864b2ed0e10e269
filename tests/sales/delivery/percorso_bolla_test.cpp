// The whole road from an order to a printed delivery note, over the
// databases the program makes at first start: the order editor's "BOLLA",
// the transport data with a name and notes holding apostrophes, a
// negative weight refused and a departure before the document date, a number out
// of sequence, the note made and printed on A4, and the order list back in
// front; a transport-data window left open behind on another note saves
// only its own note afterwards.

#include "admin/accesso.h"
#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/stampanti.h"
#include "sales/delivery/bol01.h"
#include "sales/delivery/bol01a.h"
#include "sales/delivery/bol04.h"
#include "sales/delivery/bol05.h"
#include "sales/delivery/bol10.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/prt11.h"
#include "documents/trasporto.h"
#include "sales/orders/ven02.h"
#include "testsupport.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::sales::delivery;

namespace {

QString pb(const char *t) { return QString::fromUtf8(t); }

class PercorsoBolla : public testing::Test {
protected:
    void SetUp() override
    {
        registraTutto();
        ASSERT_TRUE(creaArchiviIniziali({pb("MARIO"), pb("pw"), pb("ALFA SRL"), 1000}).ok());
        auto m = data::Database::open(percorsi::master());
        ASSERT_TRUE(m.ok());
        auto a = data::Database::open(percorsi::risolvi(pb("azienda1.db")));
        ASSERT_TRUE(a.ok());
        db = *a;
        const QStringList nomi{pb("Ufficio")};
        auto finte = std::make_unique<StampantiRegistrate>(nomi, pb("Ufficio"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
        ASSERT_TRUE(ricostruisciStampanti(*m, nomi, pb("Ufficio")).ok());
        Contesto &c = contesto();
        c.codice_societa = 1;
        c.descrizione_societa = pb("ALFA SRL");
        c.percorso_archivio = pb("azienda1.db");
        c.anno_lavoro = 2026;
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(pb(tabella), v);
        ASSERT_TRUE(r.ok()) << tabella << ": " << r.error().toStdString();
    }

    static void scrivi(QLineEdit *casella, const QString &testo)
    {
        casella->clear();
        QTest::keyClicks(casella, testo);
    }

    static void invio(QLineEdit *casella)
    {
        casella->setFocus();
        QTest::keyClick(casella, Qt::Key_Return);
    }

    static void clic(QPushButton *b)
    {
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    data::Row bolla(int numero)
    {
        auto r = db.first(pb("SELECT * FROM bolte WHERE anno = 2026 AND numero = ?"), {numero});
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    data::Database db;
    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(PercorsoBolla, DallOrdineAllaBollaStampata)
{
    const QString nome = pb("L'OSTERIA DELL'ANGOLO DI ROSSI MARIO & FIGLI S");
    inserisci("clienti", {{pb("codcliente"), 77}, {pb("dsccliente"), nome.left(45).trimmed()}, {pb("stato"), pb("A")},
                          {pb("indirizzo"), pb("VIA DELL'ORTO 3")}, {pb("piva"), pb("01234567897")}});
    inserisci("articoli", {{pb("codart"), pb("ACQUA")}, {pb("desart"), pb("ACQUA NATURALE 1,5 L")}, {pb("prisec"), 1},
                           {pb("qgia"), 10}, {pb("cosmp"), 0.2}, {pb("valgia"), 2}});
    inserisci("codean", {{pb("eanare"), pb("8001")}, {pb("codare"), pb("ACQUA")}, {pb("econv"), 6}, {pb("egia"), 10}});
    inserisci("testa", {{pb("codutente"), 1}, {pb("anno"), 2026}, {pb("numero"), 3}, {pb("dataor"), pb("2026-12-01")},
                        {pb("cliente"), 77}, {pb("dsccliente"), nome.left(45).trimmed()}, {pb("flagfa"), pb("L")}});
    inserisci("movimenti", {{pb("codute"), 1}, {pb("bannoc"), 2026}, {pb("bnumer"), 3}, {pb("bns"), 1},
                            {pb("tipmov"), pb("AR")}, {pb("articoli"), pb("ACQUA")}, {pb("eanrig"), pb("8001")},
                            {pb("descrizione"), pb("ACQUA NATURALE 1,5 L")}, {pb("unitam"), pb("PZ")},
                            {pb("quantita"), 2}, {pb("prezzo"), 1.5}, {pb("bflag1"), pb("V")}});
    // A note typed earlier under a number the series never gave, and its
    // transport data open in a window behind.
    inserisci("bolte", {{pb("codutente"), 1}, {pb("anno"), 2026}, {pb("numero"), 50}, {pb("dataor"), pb("2026-11-30")},
                        {pb("cliente"), 77}, {pb("flagfa"), pb("B")}, {pb("peso"), 1}});
    auto *dietro = qobject_cast<bol01a *>(registro().mostraCon(pb("bol01a"), nullptr, documents::ChiaveDocumento{1, 2026, 50}));
    ASSERT_TRUE(dietro);
    scrivi(dietro->trasporto.pesow, pb("7"));

    auto *editore = registro().mostraCon(pb("ven02"), nullptr, sales::orders::AperturaOrdine{{1, 2026, 3}, {}, {}});
    ASSERT_TRUE(editore);
    clic(qobject_cast<ven02 *>(editore)->Command1);
    auto *w = qobject_cast<bol01 *>(registro().aperta(pb("bol01")));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->descliw->text(), nome.left(45).trimmed());
    EXPECT_EQ(w->numbow->text(), pb("1"));
    EXPECT_EQ(w->ultimow->text(), pb("50"));
    scrivi(w->trasporto.data1w, pb("10/12/2026"));
    scrivi(w->trasporto.data2w, pb("9/12/2026"));
    scrivi(w->trasporto.pesow, pb("-3"));
    scrivi(w->trasporto.notew, pb("LASCIARE ALL'INGRESSO"));
    scrivi(w->copiew, pb("2"));
    // A weight below 0 is refused, and nothing is asked before it is right.
    test::attendi(pb("ATTENZIONE !!! Il campo Peso(Kg) non può essere negativo"));
    clic(w->Command2);
    EXPECT_EQ(w->focusWidget(), w->trasporto.pesow);
    scrivi(w->trasporto.pesow, pb("3,5"));
    test::attendi(DomandaNonSequenziale, Risposta::Si);
    test::attendi(documents::DomandaDateNonCongruenti, Risposta::Si);
    clic(w->Command2);

    // The note, numbered by the series, as typed.
    const data::Row h = bolla(1);
    EXPECT_EQ(h.text(pb("dsccliente")), nome.left(45).trimmed());
    EXPECT_EQ(h.text(pb("note")), pb("LASCIARE ALL'INGRESSO"));
    EXPECT_EQ(h.real(pb("peso")), 3.5);
    EXPECT_EQ(h.text(pb("dataus")), pb("2026-12-09"));
    EXPECT_EQ((*db.first(pb("SELECT qgia FROM articoli WHERE codart = 'ACQUA'")))->real(pb("qgia")), -2);

    // The print window has the note; A4 on company 1 asks first.
    auto *stampa = qobject_cast<prt11 *>(registro().aperta(pb("prt11")));
    ASSERT_TRUE(stampa);
    EXPECT_FALSE(registro().aperta(pb("ven02")));
    EXPECT_FALSE(registro().aperta(pb("bol01")));
    test::attendi(pb("Attenzione  !!  Sei sicuro di voler stampare su foglio A4 ?"), Risposta::Si);
    clic(stampa->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(pb(" | ")).toStdString();
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    EXPECT_EQ(stampanti_->lavori()[0]->lavoro.copie, 2);
    EXPECT_TRUE(stampanti_->lavori()[0]->cerca(nome.left(45).trimmed()).has_value());
    EXPECT_TRUE(stampanti_->lavori()[0]->cerca(pb("LASCIARE ALL'INGRESSO")).has_value());
    EXPECT_FALSE(registro().aperta(pb("prt11")));
    EXPECT_TRUE(registro().aperta(pb("ven03")));

    // The window left behind saves its own note, never the one just made.
    ASSERT_TRUE(registro().aperta(pb("bol01a")));
    clic(dietro->Command2);
    EXPECT_EQ(bolla(50).real(pb("peso")), 7);
    EXPECT_EQ(bolla(1).real(pb("peso")), 3.5);
    EXPECT_EQ(bolla(1).text(pb("note")), pb("LASCIARE ALL'INGRESSO"));
}

// The management road: the selection dialog hands its choice to the list,
// the list hands the chosen note to the print window, and closing the list
// brings the dialog back with what was typed in it.
TEST_F(PercorsoBolla, DallaSelezioneAllaStampaDellaBolla)
{
    inserisci("clienti", {{pb("codcliente"), 77}, {pb("dsccliente"), pb("L'OSTERIA")}, {pb("stato"), pb("A")}});
    for (int n : {3, 4, 5})
        inserisci("bolte", {{pb("codutente"), 1}, {pb("anno"), 2026}, {pb("numero"), n}, {pb("dataor"), pb("2026-12-01")},
                            {pb("cliente"), 77}, {pb("dsccliente"), pb("L'OSTERIA")}, {pb("flagfa"), pb(n == 4 ? "F" : "B")},
                            {pb("colli"), n}});
    auto *dialogo = qobject_cast<bol05 *>(registro().mostra(pb("bol05")));
    ASSERT_TRUE(dialogo);
    scrivi(dialogo->selezione.numer1w, pb("4"));
    dialogo->findChild<QRadioButton *>(pb("Option5"))->click();
    clic(dialogo->Command1);
    auto *elenco = qobject_cast<bol10 *>(registro().aperta(pb("bol10")));
    ASSERT_TRUE(elenco);
    ASSERT_EQ(elenco->flex1->model()->rowCount(), 2);
    clic(elenco->Command5);
    EXPECT_EQ(elenco->totaw->text(), pb("2"));
    EXPECT_EQ(elenco->timpw->text(), pb("9"));
    elenco->flex1->setCurrentIndex(elenco->flex1->model()->index(1, 0));
    clic(elenco->Command1);
    auto *stampa = qobject_cast<prt11 *>(registro().aperta(pb("prt11")));
    ASSERT_TRUE(stampa);
    EXPECT_EQ(stampa->ninizw->text(), pb("5"));
    EXPECT_EQ(stampa->Nfiniw->text(), pb("5"));
    clic(stampa->Command6);
    ASSERT_TRUE(registro().aperta(pb("bol10")));
    clic(elenco->Command3);
    EXPECT_FALSE(registro().aperta(pb("bol10")));
    ASSERT_TRUE(registro().aperta(pb("bol05")));
    EXPECT_EQ(dialogo->selezione.numer1w->text(), pb("4"));
    EXPECT_EQ(contesto().anno_lavoro, 2026);
}

// The editor road over the databases of a first start: "Nuovo" of the
// selection dialog, a customer with a long name full of apostrophes, an
// item line, a return typed as a negative quantity, a discount out of
// range refused, a note line, the list behind following the saves, and
// "Stampa" handing this note, not the one a window behind shows, to the
// transport data and the print window.
TEST_F(PercorsoBolla, DallEditorAllaStampaDellaBolla)
{
    // A name as long as the field holds.
    const QString nome = pb("L'OSTERIA DELL'ANGOLO DI ROSSI MARIO & FIGLIE");
    ASSERT_EQ(nome.size(), 45);
    inserisci("clienti", {{pb("codcliente"), 77}, {pb("dsccliente"), nome}, {pb("stato"), pb("A")}});
    inserisci("articoli", {{pb("codart"), pb("ACQUA")}, {pb("desart"), pb("ACQUA DELL'ALPE")}, {pb("qgia"), 10},
                           {pb("cosmp"), 0.2}, {pb("valgia"), 2}});
    inserisci("codean", {{pb("eanare"), pb("8001")}, {pb("codare"), pb("ACQUA")}, {pb("egia"), 10}});
    inserisci("bolte", {{pb("codutente"), 1}, {pb("anno"), 2026}, {pb("numero"), 50}, {pb("dataor"), pb("2026-11-30")},
                        {pb("cliente"), 77}, {pb("dsccliente"), nome}, {pb("flagfa"), pb("B")}, {pb("peso"), 1}});
    auto *dialogo = qobject_cast<bol05 *>(registro().mostra(pb("bol05")));
    ASSERT_TRUE(dialogo);
    clic(dialogo->Command1);
    auto *elenco = qobject_cast<bol10 *>(registro().aperta(pb("bol10")));
    ASSERT_TRUE(elenco);
    ASSERT_EQ(elenco->flex1->model()->rowCount(), 1);
    // The list has taken the dialog's place: leaving it brings the dialog
    // back.
    EXPECT_FALSE(dialogo->isVisible());
    elenco->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    clic(dialogo->Command2);
    auto *w = qobject_cast<bol04 *>(registro().aperta(pb("bol04")));
    ASSERT_TRUE(w);
    // The list opened again stays behind the editor.
    clic(dialogo->Command1);
    elenco = qobject_cast<bol10 *>(registro().aperta(pb("bol10")));
    ASSERT_TRUE(elenco);
    EXPECT_EQ(w->numerw->text(), pb("0"));
    scrivi(w->dataw, pb("12/12/2026"));
    scrivi(w->codcliw, pb("77"));
    invio(w->codcliw);
    const qint64 numero = w->chiave().numero;
    ASSERT_GT(numero, 0);
    EXPECT_EQ(bolla(int(numero)).text(pb("dsccliente")), nome);

    // An item line by its barcode, then a return of 4.
    for (const char *quantita : {"6", "-4"}) {
        scrivi(w->eanw, pb("8001"));
        scrivi(w->descrw, pb("ACQUA DELL'ALPE"));
        scrivi(w->quanw, pb(quantita));
        scrivi(w->prezzow, pb("0,35"));
        scrivi(w->ivaw, pb("22"));
        invio(w->eanw);
    }
    // A discount above 100 is refused naming its box.
    scrivi(w->eanw, pb("8001"));
    scrivi(w->quanw, pb("1"));
    scrivi(w->prezzow, pb("1"));
    scrivi(w->scow, pb("150"));
    scrivi(w->ivaw, pb("22"));
    test::attendi(pb("Il campo Scon. deve essere compreso"));
    invio(w->eanw);
    EXPECT_EQ(w->focusWidget(), w->scow);
    scrivi(w->scow, pb("0"));
    clic(w->Command8);
    scrivi(w->descrw, pb("CONSEGNARE ALL'INGRESSO DELL'OSTERIA"));
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(pb(" | ")).toStdString();
    EXPECT_EQ((*db.first(pb("SELECT qgia FROM articoli WHERE codart = 'ACQUA'")))->real(pb("qgia")), 8);
    EXPECT_EQ((*db.first(pb("SELECT COUNT(*) AS n FROM bolmo WHERE bnumer = ?"), {numero}))->integer(pb("n")), 3);
    EXPECT_EQ(w->impnew->text(), pb("0,70"));
    // The list behind follows the editor's saves.
    QCoreApplication::processEvents();
    EXPECT_EQ(elenco->flex1->model()->rowCount(), 2);

    // A transport-data window left open on another note: "Stampa" hands it
    // this note, and its confirmation prints this note.
    auto *dietro = qobject_cast<bol01a *>(registro().mostraCon(pb("bol01a"), nullptr, documents::ChiaveDocumento{1, 2026, 50}));
    ASSERT_TRUE(dietro);
    w->activateWindow();
    clic(w->Command4);
    ASSERT_EQ(registro().aperta(pb("bol01a")), dietro);
    EXPECT_EQ(dietro->numbow->text(), QString::number(numero));
    scrivi(dietro->trasporto.pesow, pb("12,5"));
    clic(dietro->Command2);
    EXPECT_EQ(bolla(int(numero)).real(pb("peso")), 12.5);
    EXPECT_EQ(bolla(50).real(pb("peso")), 1);
    EXPECT_FALSE(registro().aperta(pb("bol04")));
    auto *stampa = qobject_cast<prt11 *>(registro().aperta(pb("prt11")));
    ASSERT_TRUE(stampa);
    EXPECT_EQ(stampa->ninizw->text(), QString::number(numero));
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(pb(" | ")).toStdString();
}

} // namespace
