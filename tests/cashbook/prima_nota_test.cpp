// The cash book driven as a user drives it: the entry window opened
// through the registry, each refusal of its save with nothing written,
// the rows it stores beside those of a sale's registration, the view it
// hands its selection to with its totals and captions, the edit button's
// roads, the refresh on a change notice, the maintenance of a movement
// with its store, delete and return to the view, and the print from the
// recording device.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "cashbook/aperture.h"
#include "cashbook/ban03.h"
#include "cashbook/ban05.h"
#include "cashbook/ban05a.h"
#include "cashbook/prima_nota.h"
#include "cashbook/stampa_prima_nota.h"
#include "core/formato.h"
#include "core/stampanti.h"
#include "core/tasti.h"
#include "sales/editor/cassa.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::cashbook;

namespace prova_prima_nota {

QString c(const char *t) { return QString::fromUtf8(t); }

const QString BancaLunga = c("BANCA POPOLARE DI SONDRIO SEDE DI MILANO");

class PrimaNota : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = c("DITTA");
        inserisci(c("banche"), {{c("codbanca"), 2}, {c("dscbanca"), BancaLunga}});
        inserisci(c("banche"), {{c("codbanca"), 3}, {c("dscbanca"), c("UNICREDIT")}});
    }

    void TearDown() override
    {
        FinestreTabelle::TearDown();
        sostituisciStampanti(nullptr);
    }

    // A movement written straight into the cash book.
    void movimento(qint64 codice, const char *da, double importo, const char *data, const QVariant &tipo = c("F"),
                   int banca = 1, int categoria = 1, int societa = 1, const QVariant &scadenza = QVariant())
    {
        inserisci(c("pnota"), {{c("codutente"), societa}, {c("codpnota"), codice}, {c("codclifor"), banca},
                               {c("dscbanca"), banca == 1 ? c("CASSA") : c("UNICREDIT")},
                               {c("da"), c(da)}, {c("tipo"), tipo}, {c("tipmov"), c("P")},
                               {c("pagato"), c(da)[0] == QLatin1Char('D') ? c("Incasso") : c("Pagamento")},
                               {c("codcategoria"), categoria}, {c("importo"), importo},
                               {c("datascadenza"), c(data)}, {c("finescadenza"), c(data)},
                               {c("datadocumento"), c(data)}, {c("numdocumento"), codice},
                               {c("codscadenza"), scadenza}, {c("note"), c("NOTA")}, {c("nrata"), 1}});
    }

    data::Row pnota(qint64 codice, int societa = 1)
    {
        auto r = db.first(c("SELECT * FROM pnota WHERE codutente = ? AND codpnota = ?"), {societa, codice});
        EXPECT_TRUE(r.ok() && r->has_value()) << codice;
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    static ban03 *vista(const SelezionePrimaNota &s) { return registro().mostra<ban03>(nullptr, s); }
    static SelezionePrimaNota tutta(int societa = 1)
    {
        SelezionePrimaNota s;
        s.societa = societa;
        return s;
    }

    static void scegliRiga(ban03 *w, int riga) { w->griglia()->setCurrentIndex(w->modello()->index(riga, 1)); }
};

TEST_F(PrimaNota, TheEntryOpensThroughTheRegistryAndRefusesEachBadSaveWritingNothing)
{
    auto *w = apri<ban05a>(c("ban05a"));
    ASSERT_TRUE(w);
    const QString oggi = dataBreve(QDate::currentDate());
    EXPECT_EQ(w->windowTitle(), c("Inserimento  Movimenti Banca/Cassa"));
    EXPECT_EQ(w->dtdocw->text(), oggi);
    EXPECT_EQ(w->dtscaw->text(), oggi);
    EXPECT_EQ(w->imporw->text(), c("0"));
    EXPECT_EQ(w->ute->text(), c("DITTA"));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(elenco(w->DBCombo2), (QStringList{c("ALTRI MOVIMENTI"), c("INCASSI DA CLIENTI"), c("PAGAMENTI A FORNITORI"),
                                                c("SPESE GENERALI"), c("VERSAMENTI E PRELIEVI")}));
    EXPECT_EQ(w->imporw->palette().color(QPalette::Base), grigioChiaro());

    // A click turns the box yellow and the others grey.
    QTest::mouseClick(w->imporw, Qt::LeftButton);
    EXPECT_TRUE(eGiallo(w->imporw));
    QTest::mouseClick(w->notew, Qt::LeftButton);
    EXPECT_FALSE(eGiallo(w->imporw));
    EXPECT_TRUE(eGiallo(w->notew));
    // The date test only warns.
    scrivi(w->dtscaw, c("32/01/2026"));
    test::attendi(MsgDataScadenza);
    QTest::mouseClick(w->nrdocw, Qt::LeftButton);
    scrivi(w->dtscaw, oggi);

    struct Rifiuto {
        const char *banca;
        const char *importo, *registrazione, *documento, *numero;
        QString messaggio;
        QWidget *gialla;
    };
    const Rifiuto rifiuti[] = {
        {nullptr, "10", "", "01/03/2026", "", MsgBancaMancante, w->DBCombo1},
        {"UNICREDIT", "0", "", "01/03/2026", "", MsgImportoZero, nullptr},
        {"UNICREDIT", "", "", "01/03/2026", "", MsgImportoZero, nullptr},
        {"UNICREDIT", "12a", "", "01/03/2026", "", c("Il campo Importo deve contenere un numero"), w->imporw},
        {"UNICREDIT", "12", "31/02/2026", "01/03/2026", "", MsgDataScadenza, nullptr},
        {"UNICREDIT", "12", "", "xx", "", MsgDataDocumento, nullptr},
        {"UNICREDIT", "12", "", "", "", MsgDataDocumento, nullptr},
        {"UNICREDIT", "12", "", "01/03/2026", "7b", c("Nr. Documento deve contenere un numero intero"), w->nrdocw},
    };
    for (const Rifiuto &r : rifiuti) {
        SCOPED_TRACE(r.messaggio.toStdString());
        // Dates cleared first: choosing the bank runs the date test.
        w->DBCombo1->setCurrentIndex(-1);
        scrivi(w->dtscaw, QString());
        scrivi(w->dtdocw, QString());
        if (r.banca)
            scegli(w->DBCombo1, c(r.banca));
        scrivi(w->imporw, c(r.importo));
        scrivi(w->dtscaw, c(r.registrazione));
        scrivi(w->dtdocw, c(r.documento));
        scrivi(w->nrdocw, c(r.numero));
        test::attendi(r.messaggio);
        clic(w->Command4);
        EXPECT_TRUE(test::mancanti().isEmpty());
        if (r.gialla) {
            EXPECT_TRUE(eGiallo(r.gialla));
        }
        EXPECT_EQ(righe(c("pnota")), 0);
    }
}

TEST_F(PrimaNota, TheEntryStoresEveryFieldTakesCodesAfterTheRegistrationAndHandsItsSelectionToTheView)
{
    // A sale registered first takes code 1 of company 1; another company
    // counts its own.
    inserisci(c("fatte"), {{c("codutente"), 1}, {c("anno"), 2026}, {c("numero"), 5}, {c("tipodoc"), c("FATTIMM")},
                           {c("dataor"), c("2026-03-02")}, {c("cliente"), 7}, {c("regis"), QString()},
                           {c("totale"), 122.0}});
    sales::editor::RegistrazioneVendita v;
    v.chiave = {1, 2026, 5};
    v.cliente = 7;
    v.oggi = QDate(2026, 3, 2);
    ASSERT_TRUE(sales::editor::registraVendita(db, v).ok());
    movimento(9, "D", 1, "2026-01-01", c("F"), 1, 1, 2);

    auto *w = apri<ban05a>(c("ban05a"));
    ASSERT_TRUE(w);
    scegli(w->DBCombo1, BancaLunga);
    scegli(w->DBCombo2, c("SPESE GENERALI"));
    EXPECT_TRUE(eGiallo(w->DBCombo2));
    w->Option2->click();
    scrivi(w->dtscaw, QString());
    scrivi(w->dtdocw, c("01/03/2026"));
    scrivi(w->nrdocw, c("17"));
    scrivi(w->imporw, c("1.234,5"));
    scrivi(w->notew, c("AFFITTO"));
    clic(w->Command4);
    ASSERT_EQ(righe(c("pnota")), 3);
    const data::Row r = pnota(2);
    EXPECT_EQ(r.integer(c("codclifor")), 2);
    EXPECT_EQ(r.text(c("dscbanca")), BancaLunga.left(35).trimmed());
    EXPECT_EQ(r.integer(c("codcategoria")), 3);
    EXPECT_EQ(r.integer(c("numdocumento")), 17);
    EXPECT_EQ(r.text(c("datadocumento")), c("2026-03-01"));
    EXPECT_EQ(r.decimal(c("importo")), Decimal::fromDouble(1234.5));
    EXPECT_TRUE(r.isNull(c("datascadenza")));
    EXPECT_TRUE(r.isNull(c("finescadenza")));
    EXPECT_EQ(r.text(c("pagato")), c("Pagamento"));
    EXPECT_EQ(r.text(c("da")), c("A"));
    EXPECT_EQ(r.text(c("tipmov")), c("P"));
    EXPECT_EQ(r.text(c("tipo")), c("F"));
    EXPECT_EQ(r.integer(c("nrata")), 1);
    EXPECT_EQ(r.integer(c("codpagamento")), 0);
    EXPECT_EQ(r.integer(c("tipopagamento")), 0);
    EXPECT_TRUE(r.isNull(c("codscadenza")));
    EXPECT_TRUE(r.isNull(c("datapagamento")));
    EXPECT_EQ(r.text(c("note")), c("AFFITTO"));

    // Ready for the next one: today's dates, "0", the bank to choose again,
    // the category kept and shown, still a payment.
    const QString oggi = dataBreve(QDate::currentDate());
    EXPECT_EQ(w->imporw->text(), c("0"));
    EXPECT_EQ(w->dtdocw->text(), oggi);
    EXPECT_EQ(w->nrdocw->text(), QString());
    EXPECT_EQ(w->DBCombo1->currentText(), QString());
    EXPECT_EQ(w->DBCombo2->currentText(), c("SPESE GENERALI"));
    scrivi(w->imporw, c("-15"));
    test::attendi(MsgBancaMancante);
    clic(w->Command4);
    EXPECT_EQ(righe(c("pnota")), 3);
    scegli(w->DBCombo1, BancaLunga);
    clic(w->Command4);
    const data::Row r3 = pnota(3);
    EXPECT_EQ(r3.decimal(c("importo")), Decimal::fromInt(-15));
    EXPECT_EQ(r3.text(c("da")), c("A"));
    EXPECT_EQ(r3.integer(c("codcategoria")), 3);
    EXPECT_EQ(r3.text(c("datascadenza")), QDate::currentDate().toString(Qt::ISODate));

    // The exit shows the view of that bank and category.
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(c("ban05a")));
    auto *v3 = aperta<ban03>(c("ban03"));
    ASSERT_TRUE(v3);
    EXPECT_EQ(v3->selezione().banca, 2);
    EXPECT_EQ(v3->selezione().categoria, 3);
    EXPECT_EQ(v3->desfow->text(), BancaLunga);
    EXPECT_EQ(v3->descaw->text(), c("SPESE GENERALI"));
    EXPECT_EQ(v3->modello()->rowCount(), 2);
    EXPECT_EQ(v3->totsca->text(), c("1.219,50"));
    EXPECT_EQ(v3->Text4->text(), c("Tot.Saldo Avere"));
    EXPECT_EQ(v3->totasc->text(), c("-1.219,50"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(PrimaNota, TheViewTotalsByDaAndTipoWithItsCaptions)
{
    movimento(1, "D", 100, "2026-03-01");
    movimento(2, "D", 100, "2026-03-02");
    movimento(3, "A", 30, "2026-03-03");
    // Another company's movement is never listed nor summed.
    movimento(1, "D", 999, "2026-03-01", c("F"), 1, 1, 2);
    auto *w = vista(tutta());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), c("Movimenti Prima nota"));
    EXPECT_EQ(w->modello()->rowCount(), 3);
    EXPECT_EQ(w->totsal->text(), c("200,00"));
    EXPECT_EQ(w->totsca->text(), c("30,00"));
    EXPECT_EQ(w->Text4->text(), c("Tot.Saldo Dare"));
    EXPECT_EQ(w->totasc->text(), c("170,00"));
    EXPECT_EQ(w->descaw->text(), c("T U T T E"));
    EXPECT_EQ(w->desfow->text(), c("T U T T I"));
    EXPECT_EQ(w->desutw->text(), c("DITTA"));
    EXPECT_EQ(w->Label2->text(), QString());
    EXPECT_EQ(w->saldoiw->text(), QString());
    EXPECT_TRUE(w->griglia()->isColumnHidden(0));
    EXPECT_EQ(w->modello()->headerData(5, Qt::Horizontal).toString(), c("DxA"));
    w->close();
    eliminaChiuse();

    // A receipt of 50 with another tipo lowers Dare; an empty amount is 0.
    movimento(4, "D", 50, "2026-03-04", c("X"));
    movimento(5, "D", 0, "2026-03-05");
    ASSERT_TRUE(db.exec(c("UPDATE pnota SET importo = NULL WHERE codpnota = 5 AND codutente = 1")).ok());
    SelezionePrimaNota s = tutta();
    s.saldoIniziale = Decimal::fromInt(1000);
    s.dataSaldoIniziale = QDate(2026, 3, 2);
    w = vista(s);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->totsal->text(), c("150,00"));
    EXPECT_EQ(w->Text4->text(), c("Saldo finale"));
    // 1000 + 100 - 30 + 50 (whatever its tipo) from 2 March on.
    EXPECT_EQ(w->totasc->text(), c("1.120,00"));
    EXPECT_EQ(w->Label2->text(), c("Saldo al"));
    EXPECT_EQ(w->dataiw->text(), c("02/03/2026"));
    EXPECT_EQ(w->saldoiw->text(), c("1000"));
    w->close();
    eliminaChiuse();

    // A balance of 0 is Dare; a selection without movements opens nothing.
    s = tutta();
    s.dal = QDate(2026, 3, 3);
    s.al = QDate(2026, 3, 3);
    movimento(6, "D", 30, "2026-03-03");
    w = vista(s);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->totasc->text(), c("0,00"));
    EXPECT_EQ(w->Text4->text(), c("Tot.Saldo Dare"));
    w->close();
    eliminaChiuse();
    s.banca = 3;
    test::attendi(MsgNessunMovimento);
    EXPECT_FALSE(vista(s));
    EXPECT_FALSE(eAperta(c("ban03")));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(PrimaNota, TheEditButtonActsOnTheChosenRowOnly)
{
    movimento(1, "D", 100, "2026-03-01");
    movimento(2, "D", 40, "2026-03-02", c("F"), 1, 1, 1, 8);
    auto *w = vista(tutta());
    ASSERT_TRUE(w);
    test::attendi(MsgMovimentoNonScelto);
    clic(w->Command3);
    EXPECT_TRUE(eAperta(c("ban03")));

    // A movement that settles a due date: the view closes, nothing opens.
    scegliRiga(w, 1);
    clic(w->Command3);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(c("ban03")));
    EXPECT_FALSE(eAperta(c("ban05")));

    w = vista(tutta());
    scegliRiga(w, 0);
    clic(w->Command3);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(c("ban03")));
    auto *m = aperta<ban05>(c("ban05"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->imporw->text(), c("100,00"));
    EXPECT_EQ(m->dtscaw->text(), c("01/03/2026"));
    EXPECT_EQ(m->DBCombo1->currentText(), c("CASSA"));
    EXPECT_TRUE(m->Option1->isChecked());
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(PrimaNota, TheViewFollowsTheChangeNoticesStayingOnItsRow)
{
    movimento(1, "D", 100, "2026-03-01");
    movimento(2, "A", 30, "2026-03-05");
    auto *w = vista(tutta());
    ASSERT_TRUE(w);
    scegliRiga(w, 1);
    MovimentoManuale m;
    m.societa = 1;
    m.banca = 1;
    m.descrizioneBanca = c("CASSA");
    m.dataDocumento = QDate(2026, 3, 3);
    m.dataRegistrazione = QDate(2026, 3, 3);
    m.importo = Decimal::fromInt(20);
    auto codice = registraMovimento(db, m);
    ASSERT_TRUE(codice.ok());
    EXPECT_EQ(*codice, 3);
    avvisiConsegnati();
    EXPECT_EQ(w->modello()->rowCount(), 3);
    EXPECT_EQ(w->totsal->text(), c("120,00"));
    EXPECT_EQ(w->totasc->text(), c("90,00"));
    ASSERT_TRUE(w->rigaCorrente());
    EXPECT_EQ(w->rigaCorrente()->integer(c("codpnota")), 2);
}

TEST_F(PrimaNota, TheMaintenanceStoresDeletesAndGivesTheViewBackItsFilters)
{
    movimento(1, "D", 100, "2026-03-01");
    ASSERT_TRUE(db.exec(c("UPDATE pnota SET codpagamento = 4, datapagamento = NULL WHERE codpnota = 1")).ok());
    movimento(2, "A", 30, "2026-03-05");
    SelezionePrimaNota vista0 = tutta();
    vista0.banca = 1;
    vista0.descrizioneBanca = c("CASSA");
    auto *m = registro().mostra<ban05>(nullptr, AperturaMovimento{1, 1, vista0});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->windowTitle(), c("Gestione Movimenti Banca/Cassa"));
    EXPECT_EQ(m->DBCombo2->currentText(), c("INCASSI DA CLIENTI"));
    // Refused: an empty amount, then a registration date that is no date.
    scrivi(m->imporw, QString());
    test::attendi(MsgImportoZeroGestione);
    clic(m->Command4);
    EXPECT_TRUE(eGiallo(m->imporw));
    scrivi(m->imporw, c("75,5"));
    scrivi(m->dtscaw, c("99/99/2026"));
    test::attendi(MsgDataScadenza);
    clic(m->Command4);
    EXPECT_EQ(pnota(1).decimal(c("importo")), Decimal::fromInt(100));
    scrivi(m->dtscaw, QString());

    // Bank, category, kind, dates and amount changed; the registration
    // date emptied is stored empty.
    scegli(m->DBCombo1, c("UNICREDIT"));
    EXPECT_TRUE(eGiallo(m->DBCombo1));
    QTest::mouseClick(m->notew, Qt::LeftButton);
    EXPECT_TRUE(eGiallo(m->DBCombo1));
    scegli(m->DBCombo2, c("ALTRI MOVIMENTI"));
    m->Option2->click();
    scrivi(m->dtscaw, QString());
    scrivi(m->dtdocw, c("04/03/2026"));
    clic(m->Command4);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(c("ban05")));
    const data::Row r = pnota(1);
    EXPECT_EQ(r.integer(c("codclifor")), 3);
    EXPECT_EQ(r.text(c("dscbanca")), c("UNICREDIT"));
    EXPECT_EQ(r.integer(c("codcategoria")), 5);
    EXPECT_EQ(r.text(c("da")), c("A"));
    EXPECT_EQ(r.text(c("pagato")), c("Pagamento"));
    EXPECT_EQ(r.decimal(c("importo")), Decimal::fromDouble(75.5));
    EXPECT_TRUE(r.isNull(c("datascadenza")));
    EXPECT_TRUE(r.isNull(c("finescadenza")));
    EXPECT_TRUE(r.isNull(c("datapagamento")));
    EXPECT_EQ(r.text(c("datadocumento")), c("2026-03-04"));
    EXPECT_EQ(r.integer(c("codpagamento")), 4);
    // The view is back with the filters it had: the cash desk only.
    auto *v = aperta<ban03>(c("ban03"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->selezione().banca, 1);
    EXPECT_EQ(v->modello()->rowCount(), 1);
    v->close();
    eliminaChiuse();

    // Stored unchanged, the amount reads back as it was; a bank gone
    // keeps its code.
    ASSERT_TRUE(db.exec(c("DELETE FROM banche WHERE codbanca = 3")).ok());
    m = registro().mostra<ban05>(nullptr, AperturaMovimento{1, 1, tutta()});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->DBCombo1->currentText(), QString());
    EXPECT_EQ(m->dtscaw->text(), QString());
    EXPECT_TRUE(m->Option2->isChecked());
    clic(m->Command4);
    eliminaChiuse();
    EXPECT_EQ(pnota(1).integer(c("codclifor")), 3);
    EXPECT_EQ(pnota(1).decimal(c("importo")), Decimal::fromDouble(75.5));
    registro().chiudiTutte();
    eliminaChiuse();

    // Deleted meanwhile by another desktop: a message, nothing written.
    m = registro().mostra<ban05>(nullptr, AperturaMovimento{1, 2, tutta()});
    ASSERT_TRUE(m);
    ASSERT_TRUE(db.exec(c("DELETE FROM pnota WHERE codpnota = 2")).ok());
    test::attendi(MsgMovimentoScomparso);
    clic(m->Command4);
    EXPECT_EQ(righe(c("pnota")), 1);
    EXPECT_TRUE(eAperta(c("ban05")));
    registro().chiudiTutte();
    eliminaChiuse();

    // The delete asks first; a No leaves it, a Yes deletes and shows nothing.
    m = registro().mostra<ban05>(nullptr, AperturaMovimento{1, 1, tutta()});
    ASSERT_TRUE(m);
    test::attendi(DomandaEliminaMovimento, Risposta::No);
    clic(m->Command1);
    EXPECT_EQ(righe(c("pnota")), 1);
    test::attendi(DomandaEliminaMovimento, Risposta::Si);
    clic(m->Command1);
    eliminaChiuse();
    EXPECT_EQ(righe(c("pnota")), 0);
    EXPECT_TRUE(registro().aperte().isEmpty());
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(PrimaNota, TheExitOfTheMaintenanceShowsTheViewAgain)
{
    movimento(1, "D", 100, "2026-03-01");
    auto *m = registro().mostra<ban05>(nullptr, AperturaMovimento{1, 1, tutta()});
    ASSERT_TRUE(m);
    clic(m->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(c("ban05")));
    EXPECT_TRUE(eAperta(c("ban03")));
}

class StampaPrimaNota : public PrimaNota {
protected:
    std::shared_ptr<Registrazione> stampa(const SelezionePrimaNota &s)
    {
        auto stampanti = std::make_unique<StampantiRegistrate>(QStringList{c("Laser")}, c("Laser"));
        StampantiRegistrate *reg = stampanti.get();
        sostituisciStampanti(std::move(stampanti));
        auto *w = vista(s);
        EXPECT_TRUE(w);
        if (!w)
            return nullptr;
        clic(w->Command4);
        EXPECT_EQ(reg->lavori().size(), 1);
        return reg->lavori().value(0);
    }

    static int righeMovimento(const Registrazione &r, int pagina)
    {
        int n = 0;
        for (const TestoStampato &t : r.testiPagina(pagina))
            if (t.x == 12 && t.testo.contains(QLatin1Char('/')) && !t.testo.startsWith(c("Periodo")))
                ++n;
        return n;
    }
};

TEST_F(StampaPrimaNota, ThirtyFiveRowsFillAPageAndTheTotalsGoOver)
{
    for (int i = 1; i <= 35; ++i)
        movimento(i, i % 2 ? "D" : "A", 10, "2026-03-01");
    auto r = stampa(tutta());
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->finita);
    EXPECT_EQ(r->pagine, 2);
    EXPECT_EQ(righeMovimento(*r, 1), 35);
    EXPECT_EQ(righeMovimento(*r, 2), 0);
    ASSERT_TRUE(r->cerca(c("ELENCO MOVIMENTI PRIMA NOTA")));
    EXPECT_EQ(r->cerca(c("ELENCO MOVIMENTI PRIMA NOTA"))->carattere.punti, 14);
    // A bound not given prints blank; no opening balance prints 0.
    ASSERT_TRUE(r->cerca(c("Periodo dal:  Al: ")));
    EXPECT_EQ(r->cerca(c("Periodo dal:  Al: "))->x, 12);
    ASSERT_TRUE(r->cerca(c("0")));
    EXPECT_EQ(r->cerca(c("0"))->x, 252);
    for (const char *titolo : {"D a t a", " Descrizione", " Causale", " N o t e", "Nr.doc.", "Data doc.", " Dare", " Avere"})
        EXPECT_TRUE(r->cerca(c(titolo))) << titolo;
    // The totals row alone on page 2, "Saldo Dare" beside a balance of 10.
    const auto totale = r->cerca(c("Totale Dare"));
    ASSERT_TRUE(totale);
    EXPECT_EQ(totale->pagina, 2);
    ASSERT_TRUE(r->cerca(c("Saldo Dare")));
    EXPECT_EQ(r->cerca(c("Saldo Dare"))->x, 287);
    ASSERT_TRUE(r->cerca(c("10,00")));
}

TEST_F(StampaPrimaNota, OneRowMoreGoesOnTheSecondPageWithDareAndAvereInTheirCells)
{
    for (int i = 1; i <= 36; ++i)
        movimento(i, i == 36 ? "A" : "D", i == 36 ? 500 : 1, "2026-03-01");
    SelezionePrimaNota s = tutta();
    s.dal = QDate(2026, 3, 1);
    s.saldoIniziale = Decimal::fromInt(100);
    s.dataSaldoIniziale = QDate(2026, 3, 1);
    s.descrizioneBanca = c("CASSA");
    auto r = stampa(s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pagine, 2);
    EXPECT_EQ(righeMovimento(*r, 2), 1);
    EXPECT_TRUE(r->cerca(c("ELENCO MOVIMENTI :  CASSA")));
    EXPECT_TRUE(r->cerca(c("Periodo dal: 01/03/2026 Al: ")));
    EXPECT_TRUE(r->cerca(c("Saldo al: 01/03/2026  100")));
    // Dare at 355, Avere at 405; a negative balance is "Saldo Avere".
    int dare = 0;
    for (const TestoStampato &t : r->testi)
        if (t.x == 355 && t.testo == c("1,00"))
            ++dare;
    EXPECT_EQ(dare, 35);
    ASSERT_TRUE(r->cerca(c("500,00")));
    EXPECT_EQ(r->cerca(c("500,00"))->x, 405);
    EXPECT_EQ(r->cerca(c("500,00"))->pagina, 2);
    // The final balance 100 + 35 - 500, by its sign.
    EXPECT_TRUE(r->cerca(c("Saldo Avere")));
    EXPECT_TRUE(r->cerca(c("-365,00")));
    // The headers repeat on page 2 with the frame of the title.
    int titoli = 0;
    for (const TrattoStampato &t : r->trattiPagina(2))
        if (t.x1 == 10 && t.y1 == 15 && t.x2 == 450 && t.y2 == 35)
            ++titoli;
    EXPECT_EQ(titoli, 1);
}

TEST_F(StampaPrimaNota, NoPrinterSaysSoAndOffersAPdfCopy)
{
    movimento(1, "D", 10, "2026-03-01");
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    auto *w = vista(tutta());
    ASSERT_TRUE(w);
    test::attendi(c("Salvare la stampa in un file PDF"), Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(w->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(eAperta(c("ban03")));
}

// The cash book reached as a new user reaches it: the entry of the sales
// menu, behind the company and the operator's cash-book right, opens the
// view on every movement of the company; a movement is entered and
// deleted from there; an empty cash book leads to the entry of its first
// movement.
TEST_F(PrimaNota, TheSalesMenuOpensTheWholeCashBookWhereMovementsAreEnteredAndDeleted)
{
    movimento(1, "D", 100, "2026-03-01");
    movimento(2, "A", 30, "2026-03-02", c("F"), 3, 2);
    movimento(1, "D", 999, "2026-03-01", c("F"), 1, 1, 2);
    contesto().abilita_tutto = c("No");
    *contesto().abilitazione(c("pnota")) = c("Si");
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    QAction *voce = azioneMenu(principale, c("mnupnota"));
    ASSERT_TRUE(voce);
    EXPECT_EQ(voce->text(), c("&Prima Nota"));
    ASSERT_TRUE(voce->isEnabled());
    ASSERT_TRUE(principale.findChild<QMenu *>(c("mnuban"))->actions().contains(voce));

    // The gates: the cash-book right, then the company.
    struct Cancello {
        const char *pnota;
        int societa;
        QString messaggio;
    };
    const Cancello cancelli[] = {{"No", 1, MsgFunzioneNonAbilitata}, {"Si", 0, vesk::MsgSocietaNonSelezionata}};
    for (const Cancello &k : cancelli) {
        SCOPED_TRACE(k.messaggio.toStdString());
        *contesto().abilitazione(c("pnota")) = c(k.pnota);
        contesto().codice_societa = k.societa;
        test::attendi(k.messaggio);
        voce->trigger();
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_TRUE(registro().aperte().isEmpty());
    }
    *contesto().abilitazione(c("pnota")) = c("Si");
    contesto().codice_societa = 1;

    voce->trigger();
    auto *v = aperta<ban03>(c("ban03"));
    ASSERT_TRUE(v);
    EXPECT_EQ(registro().apertaDa(c("ban03")), &principale);
    EXPECT_EQ(v->modello()->rowCount(), 2);
    EXPECT_EQ(v->desfow->text(), c("T U T T I"));
    EXPECT_EQ(v->descaw->text(), c("T U T T E"));
    EXPECT_EQ(v->totasc->text(), c("70,00"));

    // A new movement from the view.
    clic(v->Command1);
    auto *e = aperta<ban05a>(c("ban05a"));
    ASSERT_TRUE(e);
    scegli(e->DBCombo1, c("UNICREDIT"));
    scrivi(e->dtscaw, c("10/03/2026"));
    scrivi(e->imporw, c("250"));
    clic(e->Command4);
    ASSERT_EQ(righe(c("pnota")), 4);
    EXPECT_EQ(pnota(3).decimal(c("importo")), Decimal::fromInt(250));
    clic(e->Command6);
    eliminaChiuse();
    v = aperta<ban03>(c("ban03"));
    ASSERT_TRUE(v);
    ASSERT_EQ(v->modello()->rowCount(), 2);
    EXPECT_EQ(v->modello()->riga(1).integer(c("codpnota")), 3);

    // ... and deleted from it.
    scegliRiga(v, 1);
    clic(v->Command3);
    eliminaChiuse();
    auto *m = aperta<ban05>(c("ban05"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->imporw->text(), c("250,00"));
    test::attendi(DomandaEliminaMovimento, Risposta::Si);
    clic(m->Command1);
    eliminaChiuse();
    EXPECT_EQ(righe(c("pnota")), 3);
    EXPECT_FALSE(riga(c("pnota"), c("codpnota"), 3));

    // A company without movements: the message, then the entry of the
    // first one.
    ASSERT_TRUE(db.exec(c("DELETE FROM pnota WHERE codutente = 1")).ok());
    registro().chiudiTutte();
    eliminaChiuse();
    test::attendi(MsgNessunMovimento);
    voce->trigger();
    eliminaChiuse();
    EXPECT_FALSE(eAperta(c("ban03")));
    e = aperta<ban05a>(c("ban05a"));
    ASSERT_TRUE(e);
    scegli(e->DBCombo1, c("CASSA"));
    scrivi(e->imporw, c("12"));
    clic(e->Command4);
    EXPECT_EQ(pnota(1).decimal(c("importo")), Decimal::fromInt(12));
    clic(e->Command6);
    eliminaChiuse();
    v = aperta<ban03>(c("ban03"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->modello()->rowCount(), 1);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace prova_prima_nota
