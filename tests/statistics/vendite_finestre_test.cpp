// The sales statistics windows driven as a user drives them: sta05 opens
// with its defaults, fills a picked year, refuses a bad date alone, shows
// the month figures and totals of a run, clears its boxes for a period
// without lines, and prints the suspicious lines as one job of their own
// (or says there is no printer); sta12 opens with its defaults, runs each
// export from "Elabora" and closes, opening the workbook through the
// workbook opener, refuses a bad date staying open, and keeps the earlier
// file when a name is refused.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "cashbook/contesto_scadenze.h"
#include "core/fogli.h"
#include "core/stampanti.h"
#include "core/stato.h"
#include "statistics/sta05.h"
#include "statistics/sta12.h"
#include "statistics/vendite_clienti.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace prova_vendite {

QString vq(const char *t) { return QString::fromUtf8(t); }

const QString DataErrata = vq("La data inserita non è corretta !!!");

class FinestreVendite : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{vq("Ufficio")}, vq("Ufficio"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
        apertura_ = fogli::impostaApertura([this](const QString &percorso) {
            aperti_ << percorso;
            return true;
        });
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        eliminaChiuse();
        fogli::impostaApertura(apertura_);
        sostituisciStampanti(nullptr);
        FinestreTabelle::TearDown();
    }

    void documento(int numero, const char *data, qint64 cliente, const char *tipodoc = "FATTIMM")
    {
        inserisci(vq("fatte"), {{vq("codutente"), 1}, {vq("anno"), 2026}, {vq("numero"), numero},
                                {vq("cliente"), cliente}, {vq("codsede"), 0}, {vq("tipodoc"), vq(tipodoc)},
                                {vq("dataor"), vq(data)}, {vq("dataus"), vq(data)}});
    }

    void riga(int numero, int bns, const char *articolo, double quantita, double costo, double prezzo, double totale)
    {
        inserisci(vq("fatmo"), {{vq("codute"), 1}, {vq("bannoc"), 2026}, {vq("bnumer"), numero}, {vq("bns"), bns},
                                {vq("articoli"), vq(articolo)}, {vq("tipmov"), vq("AR")},
                                {vq("quantita"), quantita}, {vq("costof"), costo}, {vq("prezzo"), prezzo},
                                {vq("totrig"), totale}});
    }

    void clienti()
    {
        inserisci(vq("agenti"), {{vq("codage"), 1}, {vq("dscagente"), vq("ROSSI MARIO")}});
        inserisci(vq("agenti"), {{vq("codage"), 2}, {vq("dscagente"), vq("BIANCHI LUCA")}});
        inserisci(vq("zone"), {{vq("descrizione"), vq("D'ORO")}});
        inserisci(vq("zone"), {{vq("descrizione"), vq("NORD")}});
        inserisci(vq("clienti"), {{vq("codcliente"), 10}, {vq("dsccliente"), vq("ALFA SRL")}, {vq("agente"), 1},
                                  {vq("stato"), vq("A")}, {vq("capo"), vq("TARVO")}, {vq("zona"), vq("D'ORO")}});
        inserisci(vq("clienti"), {{vq("codcliente"), 20}, {vq("dsccliente"), vq("BETA SPA")}, {vq("agente"), 2},
                                  {vq("stato"), vq("A")}, {vq("capo"), vq("TARVO")}, {vq("zona"), vq("NORD")}});
        documento(1, "2026-01-05", 10);
        riga(1, 1, "A1", 2, 3, 5, 10);
        documento(2, "2026-01-06", 20);
        riga(2, 1, "A1", 1, 3, 5, 5);
    }

    static QByteArray leggi(const QString &percorso)
    {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void scegli(QComboBox *c, const QString &testo)
    {
        const int i = c->findText(testo);
        ASSERT_GE(i, 0) << testo.toStdString();
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }

    StampantiRegistrate *stampanti_ = nullptr;
    QStringList aperti_;
    fogli::Apertura apertura_;
};

TEST_F(FinestreVendite, Sta05DefaultsAndYearPick)
{
    sta05 *w = apri<sta05>(sta05::nome);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), vq("Statistiche Fatturato"));
    EXPECT_EQ(w->data1w->text(), vq("01/01/2001"));
    EXPECT_TRUE(w->data2w->text().isEmpty());
    EXPECT_EQ(w->DBCombo1->currentText(), QString::number(QDate::currentDate().year()));
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->Label5[6]->text(), vq(" Settembre"));
    EXPECT_EQ(w->findChild<QLineEdit *>(vq("va12")), w->va[11]);
    scegli(w->DBCombo1, QString::number(QDate::currentDate().year() + 1));
    const QString anno = QString::number(QDate::currentDate().year() + 1);
    EXPECT_EQ(w->data1w->text(), vq("01/01/") + anno);
    EXPECT_EQ(w->data2w->text(), vq("31/12/") + anno);
}

TEST_F(FinestreVendite, Sta05RunShowsTheMonthsAndPrintsTheSuspiciousLines)
{
    documento(1, "2026-01-05", 10);
    riga(1, 1, "A1", 2, 3, 5, 10);          // cost 6, turnover 10
    documento(2, "2026-02-05", 10);
    riga(2, 1, "B2", 1, 8, 5, 5);           // cost above the price
    riga(2, 2, "C3", 1, 0, 4, 4);           // zero cost
    sta05 *w = apri<sta05>(sta05::nome);
    scrivi(w->data1w, vq("01/01/2026"));
    scrivi(w->data2w, vq("31/12/2026"));
    clic(w->Command2);
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_EQ(w->cs[0]->text(), vq("6,00"));
    EXPECT_EQ(w->im[0]->text(), vq("10,00"));
    EXPECT_EQ(w->ul[0]->text(), vq("4,00"));
    EXPECT_EQ(w->ri[0]->text(), vq("66,67"));
    EXPECT_EQ(w->va[1]->text(), vq("-10,00"));
    EXPECT_EQ(w->cs[1]->text(), vq("8,00"));
    EXPECT_EQ(w->totco->text(), vq("14,00"));
    EXPECT_EQ(w->totim->text(), vq("19,00"));
    EXPECT_EQ(w->totut->text(), vq("5,00"));
    EXPECT_EQ(w->rit->text(), vq("35,71"));
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const Registrazione &s = *stampanti_->lavori().first();
    EXPECT_TRUE(s.finita);
    QStringList testi;
    for (const TestoStampato &t : s.testi)
        testi << t.testo;
    EXPECT_EQ(testi, (QStringList{vq("B2    8     5     2 "), vq("C3    0     4     2 ***** Costo = 0")}));

    // A bad date: its message only, the figures stay.
    scrivi(w->data2w, vq("31/13/2026"));
    test::attendi(DataErrata);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->totim->text(), vq("19,00"));
    // A period without lines: the message, every box empty, no print.
    scrivi(w->data1w, vq("01/01/2030"));
    w->data2w->clear();
    test::attendi(MsgNessunMovimentoFatturato);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(w->totim->text().isEmpty());
    EXPECT_TRUE(w->rit->text().isEmpty());
    EXPECT_TRUE(w->cs[0]->text().isEmpty());
    EXPECT_EQ(stampanti_->lavori().size(), 1);
}

TEST_F(FinestreVendite, Sta05WithoutPrinterSaysSo)
{
    documento(1, "2026-01-05", 10);
    riga(1, 1, "C3", 1, 0, 4, 4);
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    sta05 *w = apri<sta05>(sta05::nome);
    w->data1w->clear();
    test::attendi(DomandaStampaInPdf, Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->im[0]->text(), vq("4,00"));
}

TEST_F(FinestreVendite, Sta12DefaultsAndTheTextFile)
{
    clienti();
    QString &ritorno = contesto<cashbook::ContestoScadenze>().ritorno_agenda;
    ritorno = vq("1");
    sta12 *w = apri<sta12>(sta12::nome);
    ASSERT_TRUE(w);
    // Each caption and box of the selection lies clear of the option frames
    // under it.
    w->show();
    QApplication::processEvents();
    const auto dove = [w](const QWidget *x) { return QRect(x->mapTo(w, QPoint()), x->size()); };
    for (const char *cornice : {"CorniceModificati", "CorniceAttivi", "CorniceTotali"}) {
        const QRect opzioni = dove(w->findChild<QGroupBox *>(vq(cornice)));
        for (const QLabel *l : w->findChildren<QLabel *>()) {
            if (l->buddy()) {
                EXPECT_FALSE(dove(l).intersects(opzioni)) << cornice << " " << l->text().toStdString();
            }
        }
        for (const QComboBox *c : w->findChildren<QComboBox *>())
            EXPECT_FALSE(dove(c).intersects(opzioni)) << cornice << " " << c->objectName().toStdString();
    }
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Frame1->isEnabled());
    EXPECT_TRUE(w->ftesto->isChecked());
    EXPECT_TRUE(w->simod->isChecked());
    EXPECT_TRUE(w->tu->isChecked());
    EXPECT_TRUE(w->tcli->isChecked());
    EXPECT_EQ(w->data1w->text(), vq("01/01/") + QString::number(QDate::currentDate().year()));
    EXPECT_EQ(w->data2w->text(), QDate::currentDate().toString(vq("dd/MM/yyyy")));
    EXPECT_EQ(w->DBCombo1->currentIndex(), -1);
    EXPECT_TRUE(testoStato(w->txtStatus).endsWith(vq("Effettuare le selezioni e cliccare su Elabora")));
    EXPECT_EQ(w->DBCombo9->count(), 2);

    // An agent picked under "Singolo" and then "Tutti": no agent condition.
    w->Option1->setChecked(true);
    EXPECT_TRUE(w->Frame1->isEnabled());
    scegli(w->DBCombo1, vq("BIANCHI LUCA"));
    EXPECT_EQ(w->scelte().agente, 2);
    w->Option2->setChecked(true);
    EXPECT_EQ(w->scelte().agente, 0);
    // A zone with an apostrophe selects its customer.
    scegli(w->DBCombo9, vq("D'ORO"));
    scrivi(w->data1w, vq("01/01/2026"));
    scrivi(w->data2w, vq("31/12/2026"));
    EXPECT_EQ(ritorno, vq("1"));
    // The end names the file written.
    const QString testo = QDir::toNativeSeparators(statistics::cartellaVendite() + vq("/vendite.txt"));
    test::attendi(vq("Elaborazione terminata\nIl file è stato salvato in ") + testo);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sta12::nome));
    EXPECT_EQ(ritorno, vq("0"));
    const QByteArray file = leggi(statistics::cartellaVendite() + vq("/vendite.txt"));
    EXPECT_TRUE(file.startsWith("ROSSI MARIO                        ;10;00;ALFA SRL;")) << file.constData();
    EXPECT_EQ(file.count("\r\n"), 1);
    EXPECT_EQ(file.count(';'), 71);
}

TEST_F(FinestreVendite, Sta12RunsTheWorkbookAndTheItemFile)
{
    clienti();
    // "Totali per cliente" with "file Excel": the workbook, opened for the user.
    sta12 *w = apri<sta12>(sta12::nome);
    w->fexce->setChecked(true);
    scrivi(w->data1w, vq("01/01/2026"));
    const QString cartella = statistics::cartellaVendite() + vq("/vendite.xlsx");
    test::attendi(vq("Elaborazione terminata\nIl foglio è stato salvato in ") + QDir::toNativeSeparators(cartella));
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sta12::nome));
    EXPECT_EQ(aperti_, QStringList{cartella});
    EXPECT_TRUE(QFile::exists(cartella));

    // "Totali per Articoli" writes the item text file whatever the kind.
    w = apri<sta12>(sta12::nome);
    w->tart->setChecked(true);
    w->fexce->setChecked(true);
    w->data2w->clear();
    scegli(w->DBCombo3, vq("BETA SPA"));
    test::attendi(vq("Elaborazione terminata"));
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    const QByteArray file = leggi(statistics::cartellaVendite() + vq("/vendite.txt"));
    EXPECT_TRUE(file.startsWith("BIANCHI LUCA                       ;20;00;BETA SPA;")) << file.constData();
    EXPECT_EQ(file.count(';'), 75);
    EXPECT_EQ(aperti_.size(), 1);
}

TEST_F(FinestreVendite, Sta12RefusalsLeaveTheWindowAndTheFile)
{
    clienti();
    sta12 *w = apri<sta12>(sta12::nome);
    test::attendi(vq("Elaborazione terminata"));
    clic(w->Command2);   // a first file
    eliminaChiuse();
    const QByteArray prima = leggi(statistics::cartellaVendite() + vq("/vendite.txt"));
    ASSERT_FALSE(prima.isEmpty());

    w = apri<sta12>(sta12::nome);
    // A box holding only a blank is not a date.
    scrivi(w->data1w, vq(" "));
    test::attendi(DataErrata);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(eAperta(sta12::nome));

    scrivi(w->data1w, vq("01/01/2026"));
    ASSERT_TRUE(db.exec(vq("UPDATE clienti SET dsccliente = ? WHERE codcliente = 10"), {vq("ALFA\tSRL")}).ok());
    test::attendi(vq("Cliente 10"));
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(eAperta(sta12::nome));
    EXPECT_EQ(leggi(statistics::cartellaVendite() + vq("/vendite.txt")), prima);
}

} // namespace prova_vendite
