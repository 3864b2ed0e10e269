// The road from delivery notes to their invoice over the databases the
// program makes at first start: two notes typed in the editor for a
// customer with a long name full of apostrophes and stamp duty, one of
// them with a line priced 0; the check finds it, the correction list opens
// it in the editor, the line is put right, the list brings the invoicing
// window back with its dates, and the run makes one invoice of both notes
// with the stamp duty, moving no goods.

#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/griglia_righe.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "sales/delivery/bol04.h"
#include "sales/invoicing/bol03.h"
#include "sales/invoicing/bol07.h"
#include "sales/invoicing/controllo_bolle.h"
#include "sales/invoicing/fatturazione_differita.h"
#include "percorso_prova.h"
#include "testsupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace vesk;

namespace {

QString pf(const char *t) { return QString::fromUtf8(t); }

class PercorsoFatturazione : public test::PercorsoPrimoAvvio {
protected:

    // A note typed in the editor: the customer, then one line by its
    // barcode at `prezzo`.
    qint64 bolla(const char *prezzo)
    {
        auto *w = qobject_cast<bol04 *>(registro().mostraCon(
            pf("bol04"), nullptr, sales::delivery::AperturaBolla{{1, 2026, 0}, false}));
        EXPECT_TRUE(w);
        if (!w)
            return 0;
        scrivi(w->dataw, pf("10/12/2026"));
        scrivi(w->codcliw, pf("77"));
        invio(w->codcliw);
        scrivi(w->eanw, pf("8001"));
        scrivi(w->descrw, pf("ACQUA DELL'ALPE"));
        scrivi(w->quanw, pf("4"));
        scrivi(w->prezzow, pf(prezzo));
        scrivi(w->ivaw, pf("22"));
        invio(w->eanw);
        const qint64 numero = w->chiave().numero;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return numero;
    }

    double qgia()
    {
        return (**db.first(pf("SELECT qgia FROM articoli WHERE codart = 'ACQUA'"))).real(pf("qgia"));
    }
};

TEST_F(PercorsoFatturazione, DalleBolleAllaFatturaPassandoPerIlControllo)
{
    const QString nome = pf("L'OSTERIA DELL'ANGOLO DI ROSSI MARIO & FIGLIE");
    inserisci("clienti", {{pf("codcliente"), 77}, {pf("dsccliente"), nome}, {pf("stato"), pf("A")},
                          {pf("bolli"), pf("S")}, {pf("impbol"), 2.0}});
    inserisci("articoli", {{pf("codart"), pf("ACQUA")}, {pf("desart"), pf("ACQUA DELL'ALPE")}, {pf("qgia"), 20}});
    inserisci("codean", {{pf("eanare"), pf("8001")}, {pf("codare"), pf("ACQUA")}, {pf("egia"), 20}});
    const qint64 buona = bolla("1,5");
    ASSERT_GT(buona, 0);
    // A price of 0 is refused by the editor; the line comes in priced,
    // then its price is lost (a terminal's import, say).
    const qint64 errata = bolla("2");
    ASSERT_GT(errata, 0);
    ASSERT_TRUE(db.exec(pf("UPDATE bolmo SET prezzo = 0, totrig = 0 WHERE bnumer = ?"), {errata}).ok());
    EXPECT_EQ(qgia(), 12);

    auto *w = qobject_cast<bol03 *>(registro().mostra(pf("bol03")));
    ASSERT_TRUE(w);
    scrivi(w->data1w, pf("01/12/2026"));
    scrivi(w->data2w, pf("31/12/2026"));
    scrivi(w->datafaw, pf("31/12/2026"));
    clic(w->Command2);
    auto *elenco = qobject_cast<bol07 *>(registro().aperta(pf("bol07")));
    ASSERT_TRUE(elenco);
    ASSERT_EQ(elenco->flex1->model()->rowCount(), 2);
    // The wrong note opened from the list, put right in the editor.
    int riga = -1;
    for (int r = 0; r < 2; ++r)
        if (elenco->flex1->model()->index(r, 1).data().toLongLong() == errata)
            riga = r;
    ASSERT_GE(riga, 0);
    const QPoint punto = elenco->flex1->visualRect(elenco->flex1->model()->index(riga, 1)).center();
    QTest::mouseClick(elenco->flex1->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(elenco->flex1->viewport(), Qt::LeftButton, {}, punto);
    auto *editor = qobject_cast<bol04 *>(registro().aperta(pf("bol04")));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->chiave().numero, errata);
    const QModelIndex prima = editor->DBGrid1->model()->index(0, 1);
    QTest::mouseClick(editor->DBGrid1->viewport(), Qt::LeftButton, {}, editor->DBGrid1->visualRect(prima).center());
    scrivi(editor->prezzow, pf("2"));
    invio(editor->prezzow);
    EXPECT_EQ(qgia(), 12);
    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(registro().aperta(pf("bol07")));

    // Back to invoicing with the saved dates; the run makes one invoice.
    clic(elenco->Command1);
    w = qobject_cast<bol03 *>(registro().aperta(pf("bol03")));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->data1w->text(), pf("01/12/2026"));
    EXPECT_EQ(w->datafaw->text(), pf("31/12/2026"));
    test::attendi(sales::invoicing::MsgElaborazioneTerminata);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(pf(" | ")).toStdString();
    ASSERT_TRUE(w->esito());
    ASSERT_EQ(w->esito()->fatture, 1);
    const data::Row f = **db.first(pf("SELECT * FROM fatte WHERE numero = ?"), {w->esito()->primo});
    EXPECT_EQ(f.text(pf("dsccliente")), nome);
    // 4 x 1.5 + 4 x 2 = 14 at 22%, with 2 of stamp duty.
    EXPECT_DOUBLE_EQ(f.real(pf("totimp")), 14);
    EXPECT_DOUBLE_EQ(f.real(pf("bolli")), 2);
    EXPECT_NEAR(f.real(pf("totale")), 14 + 3.08 + 2 + f.real(pf("imsbol")), 1e-9);
    EXPECT_EQ((**db.first(pf("SELECT COUNT(*) AS n FROM bolte WHERE flagfa = 'F'"))).integer(pf("n")), 2);
    EXPECT_EQ((**db.first(pf("SELECT COUNT(*) AS n FROM fatmo"))).integer(pf("n")), 4);
    EXPECT_EQ(qgia(), 12);
}

} // namespace
