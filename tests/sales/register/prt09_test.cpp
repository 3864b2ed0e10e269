// The older invoice print window prt09, driven as a user drives it over
// the databases the program makes at first start: a range printed as one
// job per invoice in ascending order on the current printer, on the
// continuous form or on the A4 sheet; the invoice's own site and its lines
// in line order; the numbers it could not print named in one message; the
// range boxes refused with a message on the box; a company without its
// record, a database error and a machine with no printer.

#include "admin/comandi.h"
#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/stampanti.h"
#include "core/tasti.h"
#include "sales/register/fattura_prt09.h"
#include "sales/register/prt09.h"
#include "testsupport.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace vesk;
using sales::invoicing::AperturaStampaFatture;

namespace {

QString sp09(const char *t) { return QString::fromUtf8(t); }

class FinestraPrt09 : public testing::Test {
protected:
    void SetUp() override
    {
        registraTutto();
        ASSERT_TRUE(creaArchiviIniziali({sp09("MARIO"), sp09("pw"), sp09("ALFA SRL"), 1000}).ok());
        auto a = data::Database::open(percorsi::risolvi(sp09("azienda1.db")));
        ASSERT_TRUE(a.ok()) << a.error().toStdString();
        db = *a;
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{sp09("Ufficio"), sp09("Magazzino")},
                                                           sp09("Magazzino"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));

        Contesto &c = contesto();
        c.codice_societa = 1;
        c.descrizione_societa = sp09("ALFA SRL");
        c.percorso_archivio = sp09("azienda1.db");
        c.anno_lavoro = 2026;
        for (int n : {5, 6, 7})
            fattura(1, n);
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(sp09(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    // Invoice `numero` of customer `numero` * 100 ("CLIENTE <numero>"),
    // with one line.
    void fattura(int societa, int numero, int anno = 2026)
    {
        const qint64 cliente = numero * 100;
        inserisci("clienti", {{sp09("codcliente"), cliente}, {sp09("dsccliente"), QStringLiteral("CLIENTE %1").arg(numero)}});
        inserisci("fatte", {{sp09("codutente"), societa}, {sp09("anno"), anno}, {sp09("numero"), numero},
                            {sp09("dataor"), sp09("2026-03-31")}, {sp09("cliente"), cliente},
                            {sp09("tipodoc"), sp09("FATTIMM")}, {sp09("totale"), 122}});
        riga(societa, numero, 1, "ART1", anno);
    }

    void riga(int societa, int numero, int bns, const char *articolo, int anno = 2026)
    {
        inserisci("fatmo", {{sp09("codute"), societa}, {sp09("bannoc"), anno}, {sp09("bnumer"), numero},
                            {sp09("bns"), bns}, {sp09("articoli"), sp09(articolo)}, {sp09("descrizione"), sp09("ACQUA")},
                            {sp09("unitam"), sp09("PZ")}, {sp09("quantita"), 2}});
    }

    static prt09 *apri(const AperturaStampaFatture &a)
    {
        auto *w = registro().mostra<prt09>(nullptr, a);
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

    static bool aperta() { return registro().aperta(prt09::nome) != nullptr; }

    // The invoice number each continuous-form job printed (x 465).
    QList<int> numeriContinuo() const
    {
        QList<int> out;
        for (const auto &lavoro : stampanti_->lavori())
            for (const TestoStampato &t : lavoro->testiPagina(1))
                if (t.x == 465)
                    out << t.testo.trimmed().toInt();
        return out;
    }

    // The customer each A4 job printed beside the destination (x 280).
    QStringList clientiA4() const
    {
        QStringList out;
        for (const auto &lavoro : stampanti_->lavori())
            for (const TestoStampato &t : lavoro->testiPagina(1))
                if (t.x == 280 && t.testo.startsWith(sp09("CLIENTE")))
                    out << t.testo;
        return out;
    }

    data::Database db;
    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(FinestraPrt09, ModuloContinuoUnLavoroPerFatturaInOrdineSullaStampanteCorrente)
{
    // Invoice 6's lines stored out of order, and a site of its customer.
    riga(1, 6, 3, "ART3");
    riga(1, 6, 2, "ART2");
    inserisci("sedi", {{sp09("codcliente"), 600}, {sp09("codsed"), 2}, {sp09("desede"), sp09("MAGAZZINO NORD")}});
    auto aggiorna = db.exec(sp09("UPDATE fatte SET codsede = ? WHERE numero = ?"), {2, 6});
    ASSERT_TRUE(aggiorna.ok()) << aggiorna.error().toStdString();

    prt09 *w = apri({5, 7, 2026});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), sp09("Stampe"));
    EXPECT_EQ(w->Label1->text(), sp09("Confermi Stampa Fatture"));
    EXPECT_EQ(w->Label4->text(), sp09("ALFA SRL"));
    EXPECT_EQ(w->ninizw->text() + sp09("-") + w->Nfiniw->text() + sp09("/") + w->Annow->text(), sp09("5-7/2026"));
    EXPECT_EQ(w->Command1->text(), sp09("Stampa su Foglio A4"));
    EXPECT_EQ(w->Command2->text(), sp09(" Modulo Continuo"));
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Command2->isEnabled());
    clic(w->Command2);

    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_EQ(numeriContinuo(), (QList<int>{5, 6, 7}));
    for (const auto &lavoro : stampanti_->lavori()) {
        EXPECT_EQ(lavoro->stampante, sp09("Magazzino"));
        EXPECT_EQ(lavoro->lavoro.copie, 1);
        EXPECT_TRUE(lavoro->finita);
        EXPECT_TRUE(lavoro->cerca(sp09("ALFA SRL")).has_value());
    }
    const Registrazione &sei = *stampanti_->lavori()[1];
    QStringList articoli;
    for (const TestoStampato &t : sei.testi)
        if (t.x == 17)
            articoli << t.testo;
    EXPECT_EQ(articoli, (QStringList{sp09("ART1"), sp09("ART2"), sp09("ART3")}));
    const auto sede = sei.cerca(sp09("MAGAZZINO NORD"));
    ASSERT_TRUE(sede);
    EXPECT_EQ(sede->x, 15);
    EXPECT_FALSE(stampanti_->lavori()[0]->cerca(sp09("MAGAZZINO NORD")));
    EXPECT_FALSE(aperta());
}

TEST_F(FinestraPrt09, FoglioA4UnaPaginaPerFatturaSenzaDomande)
{
    prt09 *w = apri({5, 7, 0});
    ASSERT_TRUE(w);
    clic(w->Command1);
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_EQ(clientiA4(), (QStringList{sp09("CLIENTE 5"), sp09("CLIENTE 6"), sp09("CLIENTE 7")}));
    for (const auto &lavoro : stampanti_->lavori()) {
        EXPECT_EQ(lavoro->pagine, 1);
        EXPECT_EQ(lavoro->tratti.size(), 17);
        EXPECT_TRUE(lavoro->cerca(sp09("FATTURA")).has_value());
        EXPECT_FALSE(lavoro->cerca(sp09("ART1")).has_value());
        EXPECT_EQ(lavoro->lavoro.copie, 1);
    }
    EXPECT_FALSE(aperta());
}

TEST_F(FinestraPrt09, NumeriSenzaFatturaNominatiInUnSoloMessaggio)
{
    fattura(1, 9, 2025);        // another year: not this one's
    prt09 *w = apri({4, 9, 2026});
    ASSERT_TRUE(w);
    test::attendi(sp09("ATTENZIONE !!! Fatture non stampate: 4 (non in archivio), 8 (non in archivio), "
                       "9 (non in archivio)"));
    clic(w->Command2);
    EXPECT_EQ(test::ricevuti().size(), 1);
    EXPECT_EQ(test::ricevuti().first().icona, Icona::Avviso);
    EXPECT_EQ(numeriContinuo(), (QList<int>{5, 6, 7}));
    EXPECT_FALSE(aperta());
}

TEST_F(FinestraPrt09, IntervalloNonValidoRifiutatoSullaCasella)
{
    struct Caso {
        const char *dal;
        const char *al;
        const char *messaggio;
        bool sulPrimo;
    };
    const Caso casi[] = {
        {"5abc", "7", "Il campo \"Dal Numero\" deve contenere un numero intero", true},
        {"5", "abc", "Il campo \"Al Numero\" deve contenere un numero intero", false},
        {"7", "5", "Il campo \"Dal Numero\" non può superare il campo \"Al Numero\"", true},
        {"5", "3000000000", "Il campo \"Al Numero\" deve contenere un numero intero tra -2147483648 e 2147483647", false},
        {"-2147483649", "5", "Il campo \"Dal Numero\" deve contenere un numero intero tra", true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.dal + std::string(" ") + c.al);
        prt09 *w = apri({5, 7, 0});
        ASSERT_TRUE(w);
        scrivi(w->ninizw, sp09(c.dal));
        scrivi(w->Nfiniw, sp09(c.al));
        for (QPushButton *b : {w->Command1, w->Command2}) {
            test::attendi(sp09(c.messaggio));
            clic(b);
            EXPECT_TRUE(test::mancanti().isEmpty());
            EXPECT_TRUE(stampanti_->lavori().isEmpty());
            EXPECT_TRUE(aperta());
            EXPECT_TRUE(eGiallo(c.sulPrimo ? w->ninizw : w->Nfiniw));
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Nothing refused was kept: shown again, the window offers 0 to 0.
    prt09 *w = registro().mostra<prt09>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ninizw->text() + sp09("-") + w->Nfiniw->text(), sp09("0-0"));
}

TEST_F(FinestraPrt09, SenzaAnnoDiLavoroLAnnoCorrenteELUltimoIntervallo)
{
    const int adesso = QDate::currentDate().year();
    contesto().anno_lavoro = 0;
    fattura(1, 11, adesso);
    fattura(1, 12, adesso);
    // Shown with no range: the one it printed last.
    prt09 *w = registro().mostra<prt09>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Annow->text(), QString::number(adesso));
    EXPECT_TRUE(w->Annow->isReadOnly());
    scrivi(w->ninizw, sp09("11"));
    scrivi(w->Nfiniw, sp09("12"));
    clic(w->Command2);
    EXPECT_EQ(numeriContinuo(), (QList<int>{11, 12}));
    EXPECT_EQ(contesto().anno_lavoro, 0);

    prt09 *ancora = registro().mostra<prt09>();
    ASSERT_TRUE(ancora);
    EXPECT_EQ(ancora->ninizw->text() + sp09("-") + ancora->Nfiniw->text(), sp09("11-12"));
}

TEST_F(FinestraPrt09, SenzaStampantiIlMessaggioDelLivelloDiStampa)
{
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    prt09 *w = apri({5, 7, 0});
    ASSERT_TRUE(w);
    // Asked once: the run stops at the first invoice that cannot print.
    test::attendi(DomandaStampaInPdf, Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(w->Command1);
    EXPECT_EQ(test::ricevuti().size(), 2);
    EXPECT_FALSE(aperta());
}

TEST_F(FinestraPrt09, SenzaDatiDellaSocietaOErroreDiArchivioNonStampaNulla)
{
    // Company 3 has invoices but no record of its own.
    contesto().codice_societa = 3;
    inserisci("fatte", {{sp09("codutente"), 3}, {sp09("anno"), 2026}, {sp09("numero"), 5}, {sp09("cliente"), 500}});
    prt09 *w = apri({5, 5, 0});
    ASSERT_TRUE(w);
    test::attendi(sp09("I dati della società 3 non sono in archivio"));
    clic(w->Command2);
    EXPECT_TRUE(stampanti_->lavori().isEmpty());

    // The lines' table gone: one message ends the range, no job printed.
    contesto().codice_societa = 1;
    ASSERT_TRUE(db.exec(sp09("DROP TABLE fatmo")).ok());
    prt09 *rotta = apri({5, 7, 0});
    ASSERT_TRUE(rotta);
    test::attendi(sp09("Impossibile leggere"));
    clic(rotta->Command2);
    EXPECT_EQ(test::ricevuti().size(), 2);
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
}

TEST_F(FinestraPrt09, RegistrataSenzaVociDiMenu)
{
    EXPECT_TRUE(registro().registrata(prt09::nome));
    for (const Comandi *comandi : {&comandiMain(), &comandiContab()})
        for (const QList<Voce> *voci : {&comandi->voci, &comandi->pulsanti})
            for (const Voce &v : *voci)
                EXPECT_NE(v.finestra, prt09::nome) << v.controllo.toStdString();
}

TEST_F(FinestraPrt09, ChiudiNonStampa)
{
    prt09 *w = apri({5, 7, 0});
    ASSERT_TRUE(w);
    clic(w->Command6);
    EXPECT_FALSE(aperta());
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
}

} // namespace
