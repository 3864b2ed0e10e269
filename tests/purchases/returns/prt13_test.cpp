// The returns document print prt13 driven as a user drives it over the
// databases the program makes at first start: the boxes it opens with, the
// print waiting for a printer, a range printed as A4 delivery notes with
// the party of each document's type (a supplier, a customer), a number
// without a document named at the end, a range typed backwards, a print
// with no printer at all, a second opening that keeps the range shown, and
// the document editor that opened it closing with it, and the returns list
// opening it on the document chosen there.

#include "admin/accesso.h"
#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/stampanti.h"
#include "documents/selezione.h"
#include "purchases/returns/fat06.h"
#include "purchases/returns/fat07.h"
#include "purchases/returns/prt13.h"
#include "sales/invoicing/contesto_fatture.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace vesk;
using sales::invoicing::AperturaStampaFatture;

namespace prova_prt13 {

QString s13(const char *t) { return QString::fromUtf8(t); }

const QString Fornitore = s13("L'ALBERO FORNITURE SPA");
// A customer with the supplier's code: a supplier's document never names it.
const QString ClienteOmonimo = s13("CLIENTE CON IL CODICE DEL FORNITORE");
const QString Cliente = s13("BAR DELL'ANGOLO");

// A window another folder builds, standing in for it under its name.
class Sostituta : public QWidget, public ApertaCon<sales::invoicing::AperturaDocumento> {
public:
    bool apri(const sales::invoicing::AperturaDocumento &) override { return true; }
};

class FinestraPrt13 : public testing::Test {
protected:
    void SetUp() override
    {
        registraTutto();
        for (const char *nome : {"fat07", "fat06"})
            registro().registra(s13(nome), [] { return new Sostituta; });
        ASSERT_TRUE(creaArchiviIniziali({s13("MARIO"), s13("pw"), s13("ALFA SRL"), 1000}).ok());
        auto m = data::Database::open(percorsi::master());
        ASSERT_TRUE(m.ok()) << m.error().toStdString();
        master = *m;
        auto a = data::Database::open(percorsi::risolvi(s13("azienda1.db")));
        ASSERT_TRUE(a.ok()) << a.error().toStdString();
        db = *a;
        const QStringList nomi{s13("Ufficio"), s13("Magazzino")};
        auto finte = std::make_unique<StampantiRegistrate>(nomi, s13("Ufficio"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
        ASSERT_TRUE(ricostruisciStampanti(master, nomi, s13("Ufficio")).ok());

        Contesto &c = contesto();
        c.codice_societa = 1;
        c.descrizione_societa = s13("ALFA SRL");
        c.percorso_archivio = s13("azienda1.db");
        c.anno_lavoro = 2026;

        inserisci("fornitori", {{s13("codfornitore"), 44}, {s13("dscfornitore"), Fornitore}});
        inserisci("clienti", {{s13("codcliente"), 44}, {s13("dsccliente"), ClienteOmonimo}});
        inserisci("clienti", {{s13("codcliente"), 123}, {s13("dsccliente"), Cliente}});
        documento(10, "DDTRESFOR", 44);
        documento(11, "DDTVEN", 123);
        documento(13, "DDTRESFOR", 44);
        // A supplier no longer on file.
        documento(14, "DDTRESFOR", 77);
        // Another year's document with a number of the range.
        documento(12, "DDTRESFOR", 44, 2025);
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(s13(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void documento(int numero, const char *tipo, qint64 parte, int anno = 2026)
    {
        inserisci("reste", {{s13("codutente"), 1}, {s13("anno"), anno}, {s13("numero"), numero},
                            {s13("dataor"), s13("2026-04-20")}, {s13("cliente"), parte},
                            {s13("tipodoc"), s13(tipo)}});
        inserisci("resmo", {{s13("codute"), 1}, {s13("bannoc"), anno}, {s13("bnumer"), numero}, {s13("bns"), 1},
                            {s13("articoli"), s13("ART1")}, {s13("descrizione"), s13("CASSETTA RESA")},
                            {s13("unitam"), s13("PZ")}, {s13("quantita"), 3}});
    }

    static prt13 *apri(const AperturaStampaFatture &a, QWidget *apertaDa = nullptr)
    {
        auto *w = qobject_cast<prt13 *>(registro().mostraCon(prt13::nome, apertaDa, a));
        EXPECT_TRUE(w);
        return w;
    }

    static void scegliStampante(prt13 *w, const char *nome)
    {
        const int i = w->DBCombo1->findText(s13(nome));
        ASSERT_GE(i, 0);
        w->DBCombo1->setCurrentIndex(i);
        Q_EMIT w->DBCombo1->activated(i);
    }

    static void scrivi(QLineEdit *casella, const QString &testo)
    {
        casella->clear();
        QTest::keyClicks(casella, testo);
    }

    static void clic(QPushButton *b)
    {
        ASSERT_TRUE(b->isVisible());
        ASSERT_TRUE(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static bool aperta(const char *nome) { return registro().aperta(s13(nome)) != nullptr; }

    // Per job, the document number in the box "NUMERO" and every text of
    // its first page.
    QList<int> numeriStampati() const
    {
        QList<int> out;
        for (const auto &lavoro : stampanti_->lavori())
            for (const TestoStampato &t : lavoro->testiPagina(1))
                if (t.x == 425 && t.y == 177)
                    out << t.testo.trimmed().toInt();
        return out;
    }

    QString testiLavoro(int i) const
    {
        QStringList out;
        for (const TestoStampato &t : stampanti_->lavori().at(i)->testiPagina(1))
            out << t.testo;
        return out.join(QLatin1Char('\n'));
    }

    data::Database master;
    data::Database db;
    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(FinestraPrt13, SiApreConIntervalloAnnoECopie)
{
    const int oggi = QDate::currentDate().year();
    struct Caso {
        AperturaStampaFatture apertura;
        int annoLavoro;
        const char *dal;
        const char *al;
        int anno;
    } casi[] = {
        {{10, 11, 2026}, 2026, "10", "11", 2026},
        {{7, 7, 2025}, 2026, "7", "7", 2025},
        // No year handed and none in the session: this year's, and the
        // session's stays as it was.
        {{3, 4, 0}, 0, "3", "4", oggi},
    };
    for (const Caso &c : casi) {
        contesto().anno_lavoro = c.annoLavoro;
        contesto().codice_cliente = 9;
        prt13 *w = apri(c.apertura);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), s13("Stampa Documenti"));
        EXPECT_EQ(w->ninizw->text(), s13(c.dal));
        EXPECT_EQ(w->Nfiniw->text(), s13(c.al));
        EXPECT_EQ(w->Annow->text(), QString::number(c.anno));
        EXPECT_EQ(w->anno(), c.anno);
        EXPECT_EQ(w->copiew->text(), s13("2"));
        EXPECT_EQ(w->Label4->text(), s13("ALFA SRL"));
        EXPECT_EQ(contesto().anno_lavoro, c.annoLavoro);
        EXPECT_EQ(contesto().codice_cliente, 0);
        registro().chiudi(prt13::nome);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(FinestraPrt13, LaStampaAttendeLaStampante)
{
    prt13 *w = apri({10, 10, 2026});
    ASSERT_TRUE(w);
    QStringList elenco;
    for (int i = 0; i < w->DBCombo1->count(); ++i)
        elenco << w->DBCombo1->itemText(i);
    EXPECT_EQ(elenco, (QStringList{s13("Magazzino"), s13("Ufficio")}));
    EXPECT_EQ(w->DBCombo1->currentIndex(), -1);
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Command2->isVisible());
    scegliStampante(w, "Magazzino");
    EXPECT_TRUE(w->Command1->isEnabled());
    // The place in the master list is kept; the name is read when printing.
    EXPECT_EQ(contesto().stampante_documenti, 1);
}

TEST_F(FinestraPrt13, OgniDocumentoConLaParteDelSuoTipo)
{
    prt13 *w = apri({10, 11, 2026});
    ASSERT_TRUE(w);
    scegliStampante(w, "Magazzino");
    clic(w->Command1);

    EXPECT_EQ(numeriStampati(), (QList<int>{10, 11}));
    for (const auto &lavoro : stampanti_->lavori()) {
        EXPECT_EQ(lavoro->stampante, s13("Magazzino"));
        EXPECT_EQ(lavoro->lavoro.copie, 2);
        EXPECT_TRUE(lavoro->finita);
    }
    const QString reso = testiLavoro(0);
    EXPECT_TRUE(reso.contains(Fornitore)) << reso.toStdString();
    EXPECT_FALSE(reso.contains(ClienteOmonimo));
    EXPECT_TRUE(reso.contains(s13("CASSETTA RESA")));
    EXPECT_TRUE(testiLavoro(1).contains(Cliente));
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_FALSE(aperta("prt13"));
}

TEST_F(FinestraPrt13, NumeriSenzaDocumentoNominatiAllaFine)
{
    prt13 *w = apri({9, 14, 2026});
    ASSERT_TRUE(w);
    scegliStampante(w, "Ufficio");
    // Number 12 is only in another year.
    test::attendi(s13("ATTENZIONE !!! Bolle non stampate: 9 (non in archivio), 12 (non in archivio), "
                      "14 (fornitore 77 non in archivio)"));
    clic(w->Command1);
    EXPECT_EQ(numeriStampati(), (QList<int>{10, 11, 13}));
    EXPECT_EQ(test::ricevuti().size(), 1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(aperta("prt13"));
}

TEST_F(FinestraPrt13, IntervalloAlRovescioNonStampaELoDice)
{
    prt13 *w = apri({10, 11, 2026});
    ASSERT_TRUE(w);
    scegliStampante(w, "Ufficio");
    scrivi(w->ninizw, s13("13"));
    test::attendi(s13("ATTENZIONE !!! Il campo \"Dal Numero\" non può superare il campo \"Al Numero\""));
    clic(w->Command1);
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
    EXPECT_TRUE(test::mancanti().isEmpty());
    // The window stays open for the range to be typed again.
    EXPECT_TRUE(aperta("prt13"));
}

TEST_F(FinestraPrt13, SenzaStampantiIlMessaggioDelLivelloDiStampa)
{
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    ASSERT_TRUE(ricostruisciStampanti(master, {}, QString()).ok());
    prt13 *w = apri({10, 11, 2026});
    ASSERT_TRUE(w);
    // No printer to choose: the print is there, and the print layer says why
    // nothing comes out.
    EXPECT_EQ(w->DBCombo1->count(), 0);
    test::attendi(DomandaStampaInPdf, Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().size(), 2);
}

TEST_F(FinestraPrt13, AncoraApertaVieneSoloDavanti)
{
    prt13 *w = apri({10, 10, 2026});
    ASSERT_TRUE(w);
    scegliStampante(w, "Ufficio");
    scrivi(w->copiew, s13("4"));
    EXPECT_EQ(apri({13, 13, 2025}), w);
    EXPECT_EQ(w->ninizw->text(), s13("10"));
    EXPECT_EQ(w->Nfiniw->text(), s13("10"));
    EXPECT_EQ(w->Annow->text(), s13("2026"));
    EXPECT_EQ(w->copiew->text(), s13("4"));
    EXPECT_TRUE(w->Command1->isEnabled());
}

TEST_F(FinestraPrt13, ChiudendosiChiudeLEditorCheLHaAperta)
{
    struct Caso {
        const char *apertaDa;
        bool restaAperta;
    } casi[] = {{"fat07", false}, {"fat06", true}};
    for (const Caso &c : casi) {
        QPointer<QWidget> chi = registro().mostra(s13(c.apertaDa));
        ASSERT_TRUE(chi);
        prt13 *w = apri({10, 10, 2026}, chi);
        ASSERT_TRUE(w);
        clic(w->Command6);
        EXPECT_FALSE(aperta("prt13")) << c.apertaDa;
        EXPECT_EQ(aperta(c.apertaDa), c.restaAperta) << c.apertaDa;
        EXPECT_EQ(!chi.isNull(), c.restaAperta) << c.apertaDa;
        registro().chiudi(s13(c.apertaDa));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// "Stampa" of the returns list opens the print on the chosen document
// alone; the list stays open behind it.
TEST_F(FinestraPrt13, DallElencoDeiResiIlDocumentoScelto)
{
    registro().registra<fat06>();
    documents::SelezioneDocumenti selezione;
    selezione.lato = documents::Lato::Acquisto;
    selezione.societa = 1;
    selezione.anno = 2026;
    auto *elenco = registro().mostra<fat06>(nullptr, selezione);
    ASSERT_TRUE(elenco);
    elenco->flex1->setCurrentIndex(elenco->flex1->model()->index(1, 0));
    clic(elenco->Command1);
    auto *w = qobject_cast<prt13 *>(registro().aperta(prt13::nome));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ninizw->text(), s13("11"));
    EXPECT_EQ(w->Nfiniw->text(), s13("11"));
    EXPECT_EQ(w->Annow->text(), s13("2026"));
    scegliStampante(w, "Ufficio");
    clic(w->Command1);
    EXPECT_EQ(numeriStampati(), (QList<int>{11}));
    EXPECT_FALSE(aperta("prt13"));
    EXPECT_TRUE(aperta("fat06"));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

// The whole road from the real editor: its print button opens this window
// on the editor's document, the page names the supplier, and printing
// closes both windows.
TEST_F(FinestraPrt13, TheEditorsPrintButtonPrintsItsDocumentAndClosesBoth)
{
    registro().registra<fat07>();
    auto *editor = qobject_cast<fat07 *>(registro().mostraCon(
        fat07::nome, nullptr, sales::invoicing::AperturaDocumento{{1, 2026, 13}, QString()}));
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->Command4->isEnabled());
    QTest::mouseClick(editor->Command4, Qt::LeftButton);
    auto *w = qobject_cast<prt13 *>(registro().aperta(prt13::nome));
    ASSERT_TRUE(w);
    EXPECT_EQ(registro().apertaDa(prt13::nome), editor);
    scegliStampante(w, "Magazzino");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    EXPECT_TRUE(stampanti_->lavori().constFirst()->cerca(Fornitore));
    EXPECT_FALSE(registro().aperta(prt13::nome));
    EXPECT_FALSE(registro().aperta(fat07::nome));
}

} // namespace prova_prt13
