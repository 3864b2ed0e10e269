// bol01 driven as a user drives it: opened from the order editor's
// "BOLLA" on the order's key, the number offered beside the year's last
// number, the transport boxes with their defaults, colours and Enter
// chain, the checks and questions of "Crea Bolla" in their order, the note
// written field by field, and the hand-over to the print window after the
// order editor has closed.

#include "tables/finestre_prova.h"

#include "core/ini.h"
#include "sales/delivery/bol01.h"
#include "sales/delivery/bolla_da_ordine.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/orders/contesto_ordini.h"
#include "sales/orders/ven02.h"

#include <QComboBox>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::delivery;

namespace {

QString sv(const char *t) { return QString::fromUtf8(t); }

// The print window as the delivery note hands it over: what it was opened
// with.
using StampaProva = FinestraRicevente<AperturaStampaBolle>;

class CreazioneBollaProva : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = sv("DITTA DI PROVA");
        contesto().anno_lavoro = 2026;
        registro().registra(sv("ven03"), [] { return new QWidget; });
        registro().registra(sv("prt11"), [] { return new StampaProva; });
        StampaProva::ricevuta.reset();
        ASSERT_TRUE(db.exec(sv("DELETE FROM numeri WHERE tipo = 'BO'")).ok());
        inserisci(sv("numeri"), {{sv("codutente"), 1}, {sv("tipo"), sv("BO")}, {sv("anno"), 2026}, {sv("ultnum"), 41}});
        inserisci(sv("bolte"), {{sv("codutente"), 1}, {sv("anno"), 2026}, {sv("numero"), 41}, {sv("flagfa"), sv("B")}});
        inserisci(sv("listini"), {{sv("codlis"), sv("L1")}, {sv("dsclistino"), sv("LISTINO BAR")}});
        inserisci(sv("clienti"), {{sv("codcliente"), 7}, {sv("dsccliente"), sv("BAR DELL'ANGOLO")},
                                  {sv("piva"), sv("01234567897")}, {sv("codlis"), sv("L1")}, {sv("stato"), sv("A")},
                                  {sv("note"), sv("CONSEGNARE DOPO LE 9")}});
        inserisci(sv("articoli"), {{sv("codart"), sv("ACQUA")}, {sv("desart"), sv("ACQUA NATURALE")}, {sv("prisec"), 1},
                                   {sv("qgia"), 100}, {sv("cosmp"), 0.2}, {sv("valgia"), 20}});
        inserisci(sv("codean"), {{sv("eanare"), sv("8001")}, {sv("codare"), sv("ACQUA")}, {sv("econv"), 6},
                                 {sv("egia"), 100}});
        inserisci(sv("testa"), {{sv("codutente"), 1}, {sv("anno"), 2026}, {sv("numero"), 5},
                                {sv("dataor"), sv("2026-11-30")}, {sv("cliente"), 7},
                                {sv("dsccliente"), sv("BAR DELL'ANGOLO")}, {sv("codlis"), sv("L1")},
                                {sv("codpagamento"), 2}, {sv("flagfa"), sv("L")}});
        inserisci(sv("movimenti"), {{sv("codute"), 1}, {sv("bannoc"), 2026}, {sv("bnumer"), 5}, {sv("bns"), 1},
                                    {sv("tipmov"), sv("AR")}, {sv("articoli"), sv("ACQUA")}, {sv("eanrig"), sv("8001")},
                                    {sv("quantita"), 2}, {sv("prezzo"), 3}, {sv("bflag1"), sv("V")}});
        inserisci(sv("movimenti"), {{sv("codute"), 1}, {sv("bannoc"), 2026}, {sv("bnumer"), 5}, {sv("bns"), 2},
                                    {sv("tipmov"), sv("NO")}, {sv("descrizione"), sv("CONSEGNA AL RETRO")}});
    }

    // The order editor on order 5, and its "BOLLA".
    bol01 *daOrdine()
    {
        auto *editore = registro().mostra<ven02>(nullptr, sales::orders::AperturaOrdine{{1, 2026, 5}, {}, {}});
        EXPECT_TRUE(editore);
        if (!editore)
            return nullptr;
        clic(editore->Command1);
        auto *w = aperta<bol01>(sv("bol01"));
        EXPECT_TRUE(w);
        return w;
    }

    // Fills the boxes a user changes, with a document date of this year.
    static void compila(bol01 *w)
    {
        scrivi(w->trasporto.data1w, sv("10/12/2026"));
        scrivi(w->trasporto.data2w, sv("11/12/2026"));
        scrivi(w->trasporto.oraw, sv("8:30"));
        scrivi(w->trasporto.colliw, sv("3"));
        scrivi(w->trasporto.pesow, sv("12,5"));
        scrivi(w->trasporto.notew, sv("SCARICO CON MULETTO"));
        scrivi(w->copiew, sv("3"));
    }

    QString statoOrdine() { return riga(sv("testa"), sv("numero"), 5)->text(sv("flagfa")); }
};

TEST_F(CreazioneBollaProva, OpensOnTheOrderWithTheNumberOfferedAndTheDefaults)
{
    inserisci(sv("reste"), {{sv("codutente"), 1}, {sv("anno"), 2026}, {sv("numero"), 40}});
    bol01 *w = daOrdine();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), sv("Creazione Bolla"));
    EXPECT_EQ(w->desutew->text(), sv("DITTA DI PROVA"));
    EXPECT_EQ(w->codcliw->text(), sv("7"));
    EXPECT_EQ(w->descliw->text(), sv("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->notecw->text(), sv("CONSEGNARE DOPO LE 9"));
    EXPECT_EQ(w->numbow->text(), sv("42"));
    EXPECT_EQ(w->annobow->text(), sv("2026"));
    EXPECT_EQ(w->ultimow->text(), sv("41"));
    for (QLineEdit *b : {w->desutew, w->codcliw, w->descliw, w->notecw, w->numbow, w->annobow, w->ultimow})
        EXPECT_TRUE(b->isReadOnly()) << b->objectName().toStdString();
    const QDate oggi = QDate::currentDate();
    EXPECT_EQ(w->trasporto.data1w->text(), oggi.toString(sv("dd/MM/yyyy")));
    EXPECT_EQ(w->trasporto.data2w->text(), oggi.addDays(1).toString(sv("dd/MM/yyyy")));
    EXPECT_EQ(w->trasporto.oraw->text().size(), 5);
    for (QLineEdit *b : {w->trasporto.colliw, w->trasporto.pesow, w->trasporto.spesew})
        EXPECT_EQ(b->text(), sv("0"));
    EXPECT_EQ(w->copiew->text(), sv("2"));
    EXPECT_EQ(w->trasporto.DBCombo1->currentText(), sv("A VISTA"));
    EXPECT_EQ(w->trasporto.DBCombo2->currentText(), sv("FRANCO"));
    EXPECT_EQ(w->trasporto.DBCombo3->currentText(), sv("MITTENTE"));
    EXPECT_EQ(w->trasporto.DBCombo4->currentText(), sv("VENDITA"));
    EXPECT_EQ(elenco(w->trasporto.DBCombo4), (QStringList{sv("VENDITA"), sv("RESO A FORNITORE"), sv("ACQUISTO")}));
    EXPECT_FALSE(w->trasporto.DBCombo1->isEditable());

    // Enter goes along the chain to "Crea Bolla"; the box with the focus
    // is light green, the ones left light grey.
    QWidget *catena[] = {w->trasporto.data1w, w->trasporto.data2w, w->trasporto.oraw,  w->trasporto.colliw,
                         w->trasporto.pesow,  w->trasporto.DBCombo1, w->trasporto.DBCombo2, w->trasporto.DBCombo3,
                         w->trasporto.notew,  w->trasporto.spesew, w->Command2};
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->trasporto.data1w->setFocus();
    for (int i = 0; i + 1 < int(std::size(catena)); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), catena[i]) << i;
        EXPECT_EQ(catena[i]->palette().color(QPalette::Base), verdeChiaro()) << i;
        QTest::keyClick(catena[i], Qt::Key_Return);
        if (i + 1 < int(std::size(catena)) - 1) {
            EXPECT_EQ(catena[i]->palette().color(QPalette::Base), grigioChiaro()) << i;
        }
    }
    EXPECT_EQ(QApplication::focusWidget(), w->Command2);
    EXPECT_EQ(righe(sv("bolte")), 1);

    // The exit writes nothing and leaves the order editor open.
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sv("bol01")));
    EXPECT_TRUE(eAperta(sv("ven02")));
}

TEST_F(CreazioneBollaProva, CreaBollaWritesTheNoteAndHandsItToThePrintWindow)
{
    bol01 *w = daOrdine();
    ASSERT_TRUE(w);
    compila(w);
    scegli(w->trasporto.DBCombo2, sv("FRANCO"));
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());

    auto h = riga(sv("bolte"), sv("numero"), 42);
    ASSERT_TRUE(h);
    const std::pair<const char *, QString> attesi[] = {
        {"dataor", sv("2026-12-10")},  {"databo", sv("2026-12-10")}, {"dataus", sv("2026-12-11")},
        {"oraus", sv("08:30:00")},     {"colli", sv("3")},          {"peso", sv("12.5")},
        {"spese", sv("0")},            {"aspetto", sv("A VISTA")},  {"porto", sv("FRANCO")},
        {"acura", sv("MITTENTE")},     {"causa", sv("VENDITA")},    {"flagfa", sv("B")},
        {"note", sv("SCARICO CON MULETTO")}, {"cliente", sv("7")},  {"dsccliente", sv("BAR DELL'ANGOLO")},
        {"codlis", sv("L1")},          {"codpagamento", sv("2")},   {"numbo", sv("42")},
        {"annobo", sv("2026")},        {"tipodoc", sv("DDTVEN")},
    };
    for (const auto &[campo, valore] : attesi)
        EXPECT_EQ(h->value(sv(campo)).toString(), valore) << campo;
    EXPECT_EQ(righe(sv("bolmo")), 2);
    EXPECT_EQ(riga(sv("numeri"), sv("ultnum"), 42).has_value(), true);
    EXPECT_EQ(statoOrdine(), sv("B"));
    EXPECT_EQ(riga(sv("articoli"), sv("qgia"), 88).has_value(), true);

    // The editor and this window are gone; the print window has the note.
    EXPECT_FALSE(eAperta(sv("bol01")));
    EXPECT_FALSE(eAperta(sv("ven02")));
    EXPECT_TRUE(eAperta(sv("ven03")));
    ASSERT_TRUE(StampaProva::ricevuta);
    EXPECT_EQ(StampaProva::ricevuta->dal, 42);
    EXPECT_EQ(StampaProva::ricevuta->al, 42);
    EXPECT_EQ(StampaProva::ricevuta->anno, 2026);
    EXPECT_EQ(StampaProva::ricevuta->copie, 3);
    EXPECT_TRUE(StampaProva::ricevuta->dallOrdine);
    EXPECT_EQ(contesto<ContestoOrdini>().numero_vendita, 0);
    EXPECT_EQ(contesto<ContestoBolle>().numero_stampa_dal_al[0], 42);
}

// Each check of "Crea Bolla" in its order: a refusal or a No leaves the
// window open with what was typed and writes nothing.
TEST_F(CreazioneBollaProva, TheChecksAndQuestionsInTheirOrder)
{
    struct Caso {
        const char *nome;
        std::function<void(bol01 *)> cambia;
        QStringList messaggi;       // in order; the last one answered No when a question
        bool domanda;
    };
    const Caso casi[] = {
        {"data vuota", [](bol01 *w) { w->trasporto.data1w->clear(); }, {sv("La data inserita non è corretta !!!")}, false},
        {"data errata", [](bol01 *w) { scrivi(w->trasporto.data1w, sv("31/02/2026")); },
         {sv("La data inserita non è corretta !!!")}, false},
        {"uscita errata", [](bol01 *w) { scrivi(w->trasporto.data2w, sv("domani")); },
         {sv("La data inserita non è corretta !!!")}, false},
        {"peso", [](bol01 *w) { scrivi(w->trasporto.pesow, sv("dodici")); },
         {sv("ATTENZIONE !!! Il campo Peso(Kg) deve contenere un numero")}, false},
        {"uscita prima", [](bol01 *w) { scrivi(w->trasporto.data2w, sv("09/12/2026")); },
         {documents::DomandaDateNonCongruenti}, true},
        {"altro anno", [](bol01 *w) {
             scrivi(w->trasporto.data1w, sv("10/12/2025"));
             scrivi(w->trasporto.data2w, sv("11/12/2025"));
         },
         {sv("La data inserita non coincide con l'anno")}, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        bol01 *w = daOrdine();
        ASSERT_TRUE(w);
        compila(w);
        c.cambia(w);
        const QString pesoScritto = w->trasporto.pesow->text();
        for (int i = 0; i < c.messaggi.size(); ++i)
            test::attendi(c.messaggi[i], c.domanda && i + 1 == c.messaggi.size() ? Risposta::No : Risposta::Ok);
        clic(w->Command2);
        eliminaChiuse();
        EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(sv(" | ")).toStdString();
        EXPECT_TRUE(eAperta(sv("bol01")));
        EXPECT_TRUE(eAperta(sv("ven02")));
        EXPECT_EQ(w->trasporto.pesow->text(), pesoScritto);
        EXPECT_EQ(righe(sv("bolte")), 1);
        EXPECT_EQ(statoOrdine(), sv("L"));
        EXPECT_FALSE(StampaProva::ricevuta);
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

// A last number beyond the one offered asks whether to go on; Yes makes
// the note under the series' next number.
TEST_F(CreazioneBollaProva, ANumberOutOfSequenceIsAskedAbout)
{
    inserisci(sv("reste"), {{sv("codutente"), 1}, {sv("anno"), 2026}, {sv("numero"), 43}});
    bol01 *w = daOrdine();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ultimow->text(), sv("43"));
    compila(w);
    test::attendi(DomandaNonSequenziale, Risposta::No);
    clic(w->Command2);
    EXPECT_EQ(righe(sv("bolte")), 1);
    test::attendi(DomandaNonSequenziale, Risposta::Si);
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(riga(sv("bolte"), sv("numero"), 42).has_value());
    const Messaggio &d = test::ricevuti().first();
    EXPECT_EQ(d.titolo, TitoloCreazioneBolla);
    EXPECT_EQ(d.icona, Icona::Errore);
}

// Refusals of the creation itself: the window stays open, the order editor
// too, and nothing is written.
// A year without a numerator row is told at once, before the question
// about a sequence it does not have.
TEST_F(CreazioneBollaProva, AYearWithoutNumeratorIsToldBeforeAnyQuestion)
{
    ASSERT_TRUE(db.exec(sv("DELETE FROM numeri")).ok());
    bol01 *w = daOrdine();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->numbow->text().isEmpty());
    compila(w);
    test::attendi(MsgAnnoNonAbilitato);
    clic(w->Command2);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(sv(" | ")).toStdString();
    EXPECT_EQ(test::ricevuti().size(), 1);
    EXPECT_TRUE(eAperta(sv("bol01")));
    EXPECT_FALSE(StampaProva::ricevuta);
    EXPECT_EQ(righe(sv("bolmo")), 0);
}

TEST_F(CreazioneBollaProva, TheCreationsRefusalsKeepTheWindowsOpen)
{
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        QStringList messaggi;
    };
    const Caso casi[] = {
        // A note made meanwhile on another desktop under the number.
        {"numero usato",
         [this] {
             inserisci(sv("bolte"), {{sv("codutente"), 1}, {sv("anno"), 2026}, {sv("numero"), 42}});
         },
         {MsgNumeroBollaUsato}},
        // The order delivered meanwhile from another window.
        {"ordine chiuso",
         [this] { ASSERT_TRUE(db.exec(sv("UPDATE testa SET flagfa = 'B'")).ok()); },
         {MsgOrdineChiuso}},
        {"numeratore mancante", [this] { ASSERT_TRUE(db.exec(sv("DELETE FROM numeri")).ok()); },
         {sv("ATTENZIONE !!! Manca il numeratore BO dell'anno 2026: il documento non è stato salvato")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        bol01 *w = daOrdine();
        ASSERT_TRUE(w);
        compila(w);
        c.prepara();
        for (const QString &m : c.messaggi)
            test::attendi(m);
        clic(w->Command2);
        eliminaChiuse();
        EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(sv(" | ")).toStdString();
        EXPECT_TRUE(eAperta(sv("bol01")));
        EXPECT_TRUE(eAperta(sv("ven02")));
        EXPECT_FALSE(StampaProva::ricevuta);
        EXPECT_EQ(riga(sv("articoli"), sv("codart"), 0).has_value(), false);
        EXPECT_EQ(righe(sv("bolmo")), 0);
        registro().chiudiTutte();
        eliminaChiuse();
        ASSERT_TRUE(db.exec(sv("DELETE FROM bolte WHERE numero = 42")).ok());
        ASSERT_TRUE(db.exec(sv("UPDATE testa SET flagfa = 'L'")).ok());
    }
}

// The reason chosen gives the note its description and status; the type
// and the reason are read when the window opens, and their absence
// refuses the creation.
TEST_F(CreazioneBollaProva, TheReasonAndTheTypeComeFromTheirTables)
{
    ASSERT_TRUE(db.exec(sv("UPDATE causave SET gestio = 'X' WHERE codcau = 4")).ok());
    bol01 *w = daOrdine();
    ASSERT_TRUE(w);
    compila(w);
    scegli(w->trasporto.DBCombo4, sv("ACQUISTO"));
    scrivi(w->copiew, sv("0"));
    clic(w->Command2);
    eliminaChiuse();
    auto h = riga(sv("bolte"), sv("numero"), 42);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->text(sv("causa")), sv("ACQUISTO"));
    EXPECT_EQ(h->text(sv("flagfa")), sv("X"));
    ASSERT_TRUE(StampaProva::ricevuta);
    EXPECT_EQ(StampaProva::ricevuta->copie, 1);

    ASSERT_TRUE(db.exec(sv("UPDATE testa SET flagfa = 'L'")).ok());
    ASSERT_TRUE(db.exec(sv("DELETE FROM causave WHERE codcau = 1")).ok());
    w = daOrdine();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->trasporto.DBCombo4->currentIndex(), -1);
    compila(w);
    test::attendi(documents::MsgCausaleMancante);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    registro().chiudiTutte();
    eliminaChiuse();

    ASSERT_TRUE(db.exec(sv("DELETE FROM tipodoc WHERE coddoc = 'DDTVEN'")).ok());
    w = daOrdine();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->numbow->text(), QString());
    compila(w);
    scegli(w->trasporto.DBCombo4, sv("RESO A FORNITORE"));
    test::attendi(tipoMancante(TipoBolla));
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(sv("bolte")), 2);
}

// Opened on an order that is not on file, it says so and does not open.
TEST_F(CreazioneBollaProva, AnOrderNotOnFileOpensNothing)
{
    test::attendi(MsgOrdineNonPresente);
    EXPECT_FALSE(registro().mostraCon(sv("bol01"), nullptr, sales::orders::AperturaOrdine{{1, 2026, 99}, {}, {}}));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace
