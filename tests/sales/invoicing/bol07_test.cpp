// bol07 driven as a user drives it: the company's verdicts only, by year
// and number, under readable headings; a double click or Enter opens the
// note in the editor and the list stays; both buttons give way to the
// deferred-invoicing window; an empty list opens nothing; no company, no
// list.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "core/elenco.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/invoicing/bol07.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::delivery;

namespace {

QString s7(const char *t) { return QString::fromUtf8(t); }

using EditorBolleProva = FinestraRicevente<AperturaBolla>;

class CorrezioneDati : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = s7("DITTA DI PROVA");
        registro().registra(s7("bol04"), [] { return new EditorBolleProva; });
        registro().registra(s7("bol03"), [] {
            auto *w = new QWidget;
            w->setWindowTitle(s7("Vendite"));
            return w;
        });
        EditorBolleProva::ricevuta.reset();
    }

    void verdetto(int societa, int anno, int numero, const char *stato, const char *data = "2025-03-10")
    {
        inserisci(s7("ctrbolle"), {{s7("codutente"), societa}, {s7("anno"), anno}, {s7("numero"), numero},
                                   {s7("dataor"), s7(data)}, {s7("cliente"), 7},
                                   {s7("dsccliente"), s7("BAR DELL'ANGOLO")}, {s7("codsede"), 0},
                                   {s7("dscsede"), s7("")}, {s7("stato"), s7(stato)}});
    }

    static bol07 *elenco()
    {
        auto *w = apri<bol07>(bol07::nome);
        if (w)
            w->show();
        return w;
    }

    static QStringList chiavi(const bol07 *w)
    {
        QStringList out;
        for (const data::Row &r : w->righeMostrate())
            out << s7("%1/%2").arg(r.integer(s7("anno"))).arg(r.integer(s7("numero")));
        return out;
    }

    static void doppioClic(bol07 *w, int riga)
    {
        const QPoint punto = w->flex1->visualRect(w->flex1->model()->index(riga, 1)).center();
        QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(w->flex1->viewport(), Qt::LeftButton, {}, punto);
    }
};

TEST_F(CorrezioneDati, ListsTheCompanysVerdictsByYearAndNumber)
{
    verdetto(1, 2025, 12, "ERRATA");
    verdetto(1, 2025, 3, "O.K.", "2025-02-01");
    verdetto(2, 2025, 5, "O.K.");
    verdetto(1, 2024, 40, "O.K.");
    verdetto(3, 2024, 1, "ERRATA");
    bol07 *w = elenco();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), s7("Correzione Dati Movimenti"));
    EXPECT_EQ(w->desutew->text(), s7("DITTA DI PROVA"));
    EXPECT_EQ(w->Label1->text(), s7("Società"));
    EXPECT_EQ(chiavi(w), (QStringList{s7("2024/40"), s7("2025/3"), s7("2025/12")}));
    QStringList titoli;
    for (int c = 0; c < w->flex1->model()->columnCount(); ++c)
        titoli << w->flex1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titoli, (QStringList{s7("Anno"), s7("Numero"), s7("Data"), s7("Cliente"), s7("Descrizione"),
                                   s7("Cod. Sede"), s7("Sede"), s7("Stato")}));
    const QAbstractItemModel *m = w->flex1->model();
    EXPECT_EQ(m->index(1, 2).data().toString(), s7("01/02/2025"));
    EXPECT_EQ(m->index(2, 7).data().toString(), s7("ERRATA"));
    EXPECT_EQ(w->Command1->text(), s7("Crea Fatture"));
    EXPECT_EQ(w->Command1->toolTip(), s7("Aggiorna dati"));
    EXPECT_EQ(w->Command2->toolTip(), s7("Uscita programma"));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(CorrezioneDati, ARowOpensItsNoteInTheEditorAndTheListStays)
{
    verdetto(1, 2025, 12, "ERRATA");
    verdetto(1, 2025, 3, "O.K.");
    verdetto(2, 2025, 3, "ERRATA");
    bol07 *w = elenco();
    ASSERT_TRUE(w);
    doppioClic(w, 1);
    ASSERT_TRUE(EditorBolleProva::ricevuta);
    EXPECT_EQ(EditorBolleProva::ricevuta->chiave, (documents::ChiaveDocumento{1, 2025, 12}));
    EXPECT_FALSE(EditorBolleProva::ricevuta->tornaAllaSelezione);
    EXPECT_TRUE(eAperta(s7("bol04")));
    EXPECT_TRUE(eAperta(s7("bol07")));

    // Enter on a row does the same.
    registro().chiudi(s7("bol04"));
    EditorBolleProva::ricevuta.reset();
    w->flex1->setCurrentIndex(w->flex1->model()->index(0, 0));
    w->flex1->setFocus();
    QTest::keyClick(w->flex1, Qt::Key_Return);
    ASSERT_TRUE(EditorBolleProva::ricevuta);
    EXPECT_EQ(EditorBolleProva::ricevuta->chiave, (documents::ChiaveDocumento{1, 2025, 3}));
    EXPECT_TRUE(eAperta(s7("bol07")));
}

TEST_F(CorrezioneDati, AnEmptyListOpensNothing)
{
    verdetto(2, 2025, 3, "ERRATA");
    bol07 *w = elenco();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->flex1->model()->rowCount(), 0);
    QTest::mouseDClick(w->flex1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    w->flex1->setFocus();
    QTest::keyClick(w->flex1, Qt::Key_Return);
    EXPECT_FALSE(EditorBolleProva::ricevuta);
    EXPECT_FALSE(eAperta(s7("bol04")));
    EXPECT_TRUE(eAperta(s7("bol07")));
}

TEST_F(CorrezioneDati, BothButtonsGiveWayToTheInvoicingWindow)
{
    verdetto(1, 2025, 3, "O.K.");
    for (const char *pulsante : {"Command1", "Command2"}) {
        registro().chiudi(s7("bol03"));
        eliminaChiuse();
        bol07 *w = elenco();
        ASSERT_TRUE(w);
        auto *b = w->findChild<QPushButton *>(s7(pulsante));
        ASSERT_TRUE(b);
        clic(b);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(s7("bol07"))) << pulsante;
        EXPECT_TRUE(eAperta(s7("bol03"))) << pulsante;
    }
}

TEST_F(CorrezioneDati, WithoutACompanyItDoesNotOpen)
{
    contesto().codice_societa = 0;
    test::attendi(MsgSocietaNonSelezionata);
    EXPECT_FALSE(registro().mostra(bol07::nome));
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(eAperta(s7("bol07")));
}

} // namespace
