// The delivery-note print window prt11, driven as a user drives it over
// the databases the program makes at first start: a range printed as one
// job per note, in order, with the copies and on the printer chosen; the
// question of company 1 and the way back to the order list; the boxes it
// opens with; the numbers it could not print named in one message; a
// print with no printer at all; and the print on continuous forms, one copy
// of each note with no question and no way back to the orders.

#include "admin/accesso.h"
#include "admin/comandi.h"
#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/stampanti.h"
#include "core/tasti.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/delivery/prt11.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::sales::delivery;

namespace {

QString sp11(const char *t) { return QString::fromUtf8(t); }

const QString DomandaA4Prova = sp11("Attenzione  !!  Sei sicuro di voler stampare su foglio A4 ?");

class FinestraPrt11 : public testing::Test {
protected:
    void SetUp() override
    {
        registraTutto();
        // Stand-ins of the order road's windows, which the print reaches by name.
        for (const char *nome : {"ven02", "bol01", "ven03"})
            registro().registra(sp11(nome), [] { return new QWidget; });
        ASSERT_TRUE(creaArchiviIniziali({sp11("MARIO"), sp11("pw"), sp11("ALFA SRL"), 1000}).ok());
        auto m = data::Database::open(percorsi::master());
        ASSERT_TRUE(m.ok()) << m.error().toStdString();
        master = *m;
        auto a = data::Database::open(percorsi::risolvi(sp11("azienda1.db")));
        ASSERT_TRUE(a.ok()) << a.error().toStdString();
        db = *a;
        const QStringList nomi{sp11("Ufficio"), sp11("Magazzino"), sp11("Amministrazione")};
        auto finte = std::make_unique<StampantiRegistrate>(nomi, sp11("Ufficio"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
        ASSERT_TRUE(ricostruisciStampanti(master, nomi, sp11("Ufficio")).ok());

        Contesto &c = contesto();
        c.codice_societa = 1;
        c.descrizione_societa = sp11("ALFA SRL");
        c.percorso_archivio = sp11("azienda1.db");
        c.anno_lavoro = 2026;
        c.stampante_documenti = 1;      // Magazzino

        inserisci("clienti", {{sp11("codcliente"), 123}, {sp11("dsccliente"), sp11("BAR DELL'ANGOLO")}});
        for (int n : {5, 6, 7, 8})
            bolla(1, n, 123);
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(sp11(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void bolla(int societa, int numero, qint64 cliente, int anno = 2026)
    {
        inserisci("bolte", {{sp11("codutente"), societa}, {sp11("anno"), anno}, {sp11("numero"), numero},
                            {sp11("dataor"), sp11("2026-03-15")}, {sp11("cliente"), cliente}});
        inserisci("bolmo", {{sp11("codute"), societa}, {sp11("bannoc"), anno}, {sp11("bnumer"), numero}, {sp11("bns"), 1},
                            {sp11("articoli"), sp11("ART1")}, {sp11("descrizione"), sp11("ACQUA")}, {sp11("unitam"), sp11("PZ")},
                            {sp11("quantita"), 2}});
    }

    static prt11 *apri(const AperturaStampaBolle &a)
    {
        auto *w = qobject_cast<prt11 *>(registro().mostraCon(prt11::nome, nullptr, a));
        EXPECT_TRUE(w);
        return w;
    }

    static prt11 *apriDalMenu()
    {
        auto *w = registro().mostra<prt11>();
        EXPECT_TRUE(w);
        return w;
    }

    static void scrivi(QLineEdit *casella, const QString &testo)
    {
        casella->clear();
        QTest::keyClicks(casella, testo);
    }

    static void clic(QPushButton *b)
    {
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static bool aperta(const char *nome) { return registro().aperta(sp11(nome)) != nullptr; }

    // The note number each job printed, in the box "NUMERO".
    QList<int> numeriStampati() const
    {
        QList<int> out;
        for (const auto &lavoro : stampanti_->lavori())
            for (const TestoStampato &t : lavoro->testiPagina(1))
                if (t.x == 425 && t.y == 177)
                    out << t.testo.trimmed().toInt();
        return out;
    }

    // The same for the continuous form, whose number goes at x 465.
    QList<int> numeriStampatiContinuo() const
    {
        QList<int> out;
        for (const auto &lavoro : stampanti_->lavori())
            for (const TestoStampato &t : lavoro->testiPagina(1))
                if (t.x == 465)
                    out << t.testo.trimmed().toInt();
        return out;
    }

    data::Database master;
    data::Database db;
    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(FinestraPrt11, IntervalloStampatoUnLavoroPerBollaConLeCopie)
{
    prt11 *w = apri({5, 7, 0, 1, false});
    ASSERT_TRUE(w);
    // The printers of the master list by name, none chosen.
    QStringList elenco;
    for (int i = 0; i < w->DBCombo1->count(); ++i)
        elenco << w->DBCombo1->itemText(i);
    EXPECT_EQ(elenco, (QStringList{sp11("Amministrazione"), sp11("Magazzino"), sp11("Ufficio")}));
    EXPECT_EQ(w->DBCombo1->currentIndex(), -1);
    EXPECT_EQ(w->Label4->text(), sp11("ALFA SRL"));
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_TRUE(w->Command1->isEnabled());

    const int ufficio = w->DBCombo1->findText(sp11("Ufficio"));
    w->DBCombo1->setCurrentIndex(ufficio);
    Q_EMIT w->DBCombo1->activated(ufficio);
    EXPECT_EQ(contesto().stampante_documenti, 0);

    scrivi(w->copiew, sp11("3"));
    test::attendi(DomandaA4Prova, Risposta::Si);
    clic(w->Command1);

    ASSERT_EQ(test::ricevuti().size(), 1);
    const Messaggio &m = test::ricevuti().first();
    EXPECT_EQ(m.titolo, sp11("Stampa Fattura"));
    EXPECT_EQ(m.icona, Icona::Errore);
    EXPECT_EQ(m.pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(m.predefinita, std::optional<Risposta>(Risposta::No));

    EXPECT_EQ(numeriStampati(), (QList<int>{5, 6, 7}));
    for (const auto &lavoro : stampanti_->lavori()) {
        EXPECT_EQ(lavoro->stampante, sp11("Ufficio"));
        EXPECT_EQ(lavoro->lavoro.copie, 3);
        EXPECT_TRUE(lavoro->finita);
        EXPECT_EQ(lavoro->pagine, 1);
    }
    const ContestoBolle &bolle = contesto<ContestoBolle>();
    EXPECT_EQ(bolle.numero_stampa_dal_al, (std::array<int, 2>{5, 7}));
    EXPECT_EQ(bolle.numero_copie, 3);
    EXPECT_TRUE(bolle.stampa_eseguita == sp11("1"));
    EXPECT_FALSE(aperta("prt11"));
    EXPECT_FALSE(aperta("ven03"));
}

TEST_F(FinestraPrt11, SocietaUnoRispostaNoNonStampaETornaAgliOrdini)
{
    registro().mostra(sp11("ven02"));
    registro().mostra(sp11("bol01"));
    contesto().codice_cliente = 123;
    prt11 *w = apri({6, 6, 2026, 1, true});
    ASSERT_TRUE(w);
    test::attendi(DomandaA4Prova, Risposta::No);
    clic(w->Command1);
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
    EXPECT_TRUE(contesto<ContestoBolle>().stampa_eseguita == sp11("0"));
    EXPECT_FALSE(aperta("ven02"));
    EXPECT_FALSE(aperta("bol01"));
    EXPECT_TRUE(aperta("ven03"));
    EXPECT_EQ(contesto().codice_cliente, 0);
    EXPECT_FALSE(aperta("prt11"));
}

TEST_F(FinestraPrt11, AltraSocietaStampaSenzaDomanda)
{
    contesto().codice_societa = 2;
    inserisci("utenti", {{sp11("codutente"), 2}, {sp11("dscutente"), sp11("BETA SRL")}});
    bolla(2, 5, 123);
    prt11 *w = apri({5, 5, 0, 2, false});
    ASSERT_TRUE(w);
    clic(w->Command1);
    EXPECT_TRUE(test::ricevuti().isEmpty());
    ASSERT_EQ(numeriStampati(), (QList<int>{5}));
    // No printer chosen: the one of the working context.
    EXPECT_EQ(stampanti_->lavori().first()->stampante, sp11("Magazzino"));
    EXPECT_EQ(stampanti_->lavori().first()->lavoro.copie, 2);
    EXPECT_TRUE(stampanti_->lavori().first()->cerca(sp11("BETA SRL")).has_value());
    // Not on the order road: nothing else opens.
    EXPECT_FALSE(aperta("ven03"));
}

TEST_F(FinestraPrt11, AnnoMostratoSoloInLettura)
{
    struct Caso {
        int apertura;
        int lavoro;
        int mostrato;
    };
    const int adesso = QDate::currentDate().year();
    const Caso casi[] = {{2025, 2026, 2025}, {0, 2026, 2026}, {0, 0, adesso}};
    for (const Caso &c : casi) {
        contesto().anno_lavoro = c.lavoro;
        prt11 *w = apri({5, 5, c.apertura, 1, false});
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Annow->text(), QString::number(c.mostrato));
        EXPECT_TRUE(w->Annow->isReadOnly());
        // The session's year stays as it was.
        EXPECT_EQ(contesto().anno_lavoro, c.lavoro);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The year opened with is the year printed: note 9 of 2025.
    contesto().anno_lavoro = 2026;
    bolla(1, 9, 123, 2025);
    prt11 *w = apri({9, 9, 2025, 1, false});
    ASSERT_TRUE(w);
    test::attendi(DomandaA4Prova, Risposta::Si);
    clic(w->Command1);
    EXPECT_EQ(numeriStampati(), (QList<int>{9}));
}

TEST_F(FinestraPrt11, CopieZeroDiventaUna)
{
    ContestoBolle &bolle = contesto<ContestoBolle>();
    bolle.numero_stampa_dal_al = {7, 8};
    bolle.numero_copie = 0;
    prt11 *w = apriDalMenu();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ninizw->text(), sp11("7"));
    EXPECT_EQ(w->Nfiniw->text(), sp11("8"));
    EXPECT_EQ(w->copiew->text(), sp11("1"));
    EXPECT_EQ(bolle.numero_copie, 1);

    // Copies typed below 1 print one copy.
    scrivi(w->ninizw, sp11("8"));
    scrivi(w->copiew, sp11("0"));
    test::attendi(DomandaA4Prova, Risposta::Si);
    clic(w->Command1);
    ASSERT_EQ(numeriStampati(), (QList<int>{8}));
    EXPECT_EQ(stampanti_->lavori().first()->lavoro.copie, 1);
    EXPECT_EQ(bolle.numero_copie, 1);
    EXPECT_EQ(bolle.numero_stampa_dal_al, (std::array<int, 2>{8, 8}));

    prt11 *ancora = apri({5, 5, 0, 0, false});
    ASSERT_TRUE(ancora);
    EXPECT_EQ(ancora->copiew->text(), sp11("1"));
}

TEST_F(FinestraPrt11, BolleNonStampateNominateInUnSoloMessaggio)
{
    bolla(1, 10, 555);      // its customer is not in the archive
    prt11 *w = apri({4, 10, 0, 1, false});
    ASSERT_TRUE(w);
    test::attendi(DomandaA4Prova, Risposta::Si);
    test::attendi(sp11("ATTENZIONE !!! Bolle non stampate: 4 (non in archivio), 9 (non in archivio), "
                     "10 (cliente 555 non in archivio)"));
    clic(w->Command1);
    EXPECT_EQ(numeriStampati(), (QList<int>{5, 6, 7, 8}));
    EXPECT_EQ(test::ricevuti().size(), 2);

    // Backwards: nothing, and nothing to say.
    prt11 *indietro = apri({9, 7, 0, 1, false});
    ASSERT_TRUE(indietro);
    test::attendi(DomandaA4Prova, Risposta::Si);
    clic(indietro->Command1);
    EXPECT_EQ(numeriStampati().size(), 4);
    EXPECT_EQ(test::ricevuti().size(), 3);
}

TEST_F(FinestraPrt11, NumeroNonNumericoRifiutatoNominandoLaCasella)
{
    prt11 *w = apri({5, 7, 0, 1, false});
    ASSERT_TRUE(w);
    scrivi(w->Nfiniw, sp11("abc"));
    test::attendi(sp11("\"Al Numero\""));
    clic(w->Command1);
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
    EXPECT_TRUE(aperta("prt11"));
    EXPECT_TRUE(eGiallo(w->Nfiniw));
    // Nothing was written back.
    EXPECT_EQ(contesto<ContestoBolle>().numero_stampa_dal_al, (std::array<int, 2>{0, 0}));
}

TEST_F(FinestraPrt11, SenzaStampantiIlMessaggioDelLivelloDiStampa)
{
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    prt11 *w = apri({5, 7, 0, 1, false});
    ASSERT_TRUE(w);
    test::attendi(DomandaA4Prova, Risposta::Si);
    // Asked once: the run stops at the first note that cannot print.
    test::attendi(DomandaStampaInPdf, Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(w->Command1);
    EXPECT_EQ(test::ricevuti().size(), 3);
    EXPECT_TRUE(contesto<ContestoBolle>().stampa_eseguita == sp11("0"));
}

TEST_F(FinestraPrt11, ChiudiChiudeSoltanto)
{
    registro().mostra(sp11("ven02"));
    prt11 *w = apri({5, 7, 0, 1, true});
    ASSERT_TRUE(w);
    clic(w->Command6);
    EXPECT_FALSE(aperta("prt11"));
    EXPECT_TRUE(aperta("ven02"));
    EXPECT_FALSE(aperta("ven03"));
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
}

TEST_F(FinestraPrt11, SenzaDatiDellaSocietaNonStampaNulla)
{
    contesto().codice_societa = 3;
    bolla(3, 5, 123);
    prt11 *w = apri({5, 5, 0, 1, false});
    ASSERT_TRUE(w);
    test::attendi(sp11("I dati della società 3 non sono in archivio"));
    clic(w->Command1);
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
}

TEST_F(FinestraPrt11, LaVoceDelMenuApreLaFinestraConLUltimoIntervallo)
{
    contesto().abilita_tutto = sp11("Si");
    contesto<ContestoBolle>().numero_stampa_dal_al = {6, 8};
    contesto<ContestoBolle>().numero_copie = 2;
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    QAction *voce = nullptr;
    for (QAction *a : principale.findChildren<QAction *>())
        if (a->objectName() == sp11("mnustabol"))
            voce = a;
    ASSERT_TRUE(voce);
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();
    auto *w = qobject_cast<prt11 *>(registro().aperta(prt11::nome));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ninizw->text() + sp11("-") + w->Nfiniw->text() + sp11("x") + w->copiew->text(), sp11("6-8x2"));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // No company chosen: the menu says so and opens nothing.
    contesto().codice_societa = 0;
    test::attendi(sp11("ATTENZIONE !!!. Società non selezionata"));
    voce->trigger();
    EXPECT_FALSE(aperta("prt11"));
}

TEST_F(FinestraPrt11, ModuloContinuoUnaCopiaPerBollaSenzaDomandaEChiudeSoltanto)
{
    // On the order road, with the order editor still open.
    registro().mostra(sp11("ven02"));
    contesto().codice_cliente = 77;
    prt11 *w = apri({5, 7, 2026, 1, true});
    ASSERT_TRUE(w);
    const int ufficio = w->DBCombo1->findText(sp11("Ufficio"));
    w->DBCombo1->setCurrentIndex(ufficio);
    Q_EMIT w->DBCombo1->activated(ufficio);
    scrivi(w->ninizw, sp11("6"));
    scrivi(w->Nfiniw, sp11("8"));
    scrivi(w->copiew, sp11("3"));
    clic(w->Command2);

    // Company 1 is not asked anything.
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_EQ(numeriStampatiContinuo(), (QList<int>{6, 7, 8}));
    for (const auto &lavoro : stampanti_->lavori()) {
        EXPECT_EQ(lavoro->stampante, sp11("Ufficio"));
        EXPECT_EQ(lavoro->lavoro.copie, 1);
        EXPECT_TRUE(lavoro->finita);
        EXPECT_EQ(lavoro->pagine, 1);
        // The continuous form, not the A4 sheet.
        EXPECT_TRUE(lavoro->cerca(sp11("ART1")).has_value());
        EXPECT_EQ(lavoro->cerca(sp11("ART1"))->x, 17);
        EXPECT_TRUE(lavoro->tratti.isEmpty());
    }
    const ContestoBolle &bolle = contesto<ContestoBolle>();
    EXPECT_EQ(bolle.numero_stampa_dal_al, (std::array<int, 2>{6, 8}));
    // The copies box is not read.
    EXPECT_EQ(bolle.numero_copie, 1);
    EXPECT_TRUE(bolle.stampa_eseguita == sp11("1"));
    // Only the print window closes.
    EXPECT_FALSE(aperta("prt11"));
    EXPECT_TRUE(aperta("ven02"));
    EXPECT_FALSE(aperta("ven03"));
    EXPECT_EQ(contesto().codice_cliente, 77);
}

TEST_F(FinestraPrt11, ModuloContinuoNominaLeBolleMancantiEStampaSenzaCliente)
{
    bolla(1, 10, 555);      // its customer is not in the archive: blanks
    // A goods-discount line, read with its kind, discount and total.
    inserisci("bolmo", {{sp11("codute"), 1}, {sp11("bannoc"), 2026}, {sp11("bnumer"), 10}, {sp11("bns"), 2},
                        {sp11("articoli"), sp11("ART2")}, {sp11("descrizione"), sp11("Rif. ordine 3")},
                        {sp11("unitam"), sp11("PZ")}, {sp11("quantita"), 1}, {sp11("bflag1"), sp11("S")},
                        {sp11("sconto"), 0}, {sp11("totrig"), 4.5}});
    prt11 *w = apri({8, 11, 0, 1, false});
    ASSERT_TRUE(w);
    test::attendi(sp11("ATTENZIONE !!! Bolle non stampate: 9 (non in archivio), 11 (non in archivio)"));
    clic(w->Command2);
    EXPECT_EQ(test::ricevuti().size(), 1);
    ASSERT_EQ(numeriStampatiContinuo(), (QList<int>{8, 10}));
    const auto &dieci = stampanti_->lavori().last();
    EXPECT_FALSE(dieci->cerca(sp11("BAR DELL'ANGOLO")).has_value());
    auto rif = dieci->cerca(sp11("Rif. ordine 3"));
    ASSERT_TRUE(rif);
    EXPECT_TRUE(rif->carattere.grassetto);
    EXPECT_EQ(rif->y, 290);
    auto marca = dieci->cerca(sp11("SM"));
    ASSERT_TRUE(marca);
    EXPECT_EQ(marca->x, 402);
    EXPECT_TRUE(dieci->cerca(sp11("Sconto Merce")).has_value());
    EXPECT_FALSE(aperta("prt11"));

    // Backwards: nothing, and nothing to say.
    prt11 *indietro = apri({9, 7, 0, 1, false});
    ASSERT_TRUE(indietro);
    clic(indietro->Command2);
    EXPECT_EQ(stampanti_->lavori().size(), 2);
    EXPECT_EQ(test::ricevuti().size(), 1);
    EXPECT_EQ(contesto<ContestoBolle>().numero_stampa_dal_al, (std::array<int, 2>{9, 7}));
}

TEST_F(FinestraPrt11, ModuloContinuoRifiutaUnNumeroNonNumerico)
{
    prt11 *w = apri({5, 7, 0, 1, false});
    ASSERT_TRUE(w);
    scrivi(w->ninizw, sp11("x"));
    test::attendi(sp11("\"Dal Numero\""));
    clic(w->Command2);
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
    EXPECT_TRUE(aperta("prt11"));
}

TEST_F(FinestraPrt11, ModuloContinuoSenzaStampantiIlMessaggioDelLivelloDiStampa)
{
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    prt11 *w = apri({5, 7, 0, 1, false});
    ASSERT_TRUE(w);
    // Asked once: the run stops at the first note that cannot print.
    test::attendi(DomandaStampaInPdf, Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(w->Command2);
    EXPECT_EQ(test::ricevuti().size(), 2);
    EXPECT_TRUE(contesto<ContestoBolle>().stampa_eseguita == sp11("0"));
    EXPECT_FALSE(aperta("prt11"));
}

} // namespace
