// The invoice editor over the databases the program makes at first start:
// an immediate invoice typed for a customer with a long name full of
// apostrophes and stamp duty, a line by its barcode and a negative line,
// the goods moved by the barcode's factor; the transport window opened
// from it and left behind while the editor goes on to a second invoice,
// then saving only its own invoice; the second one registered as paid;
// the first blocked, refused a line, freed and deleted with its goods
// back.

#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/griglia_righe.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "sales/editor/cassa.h"
#include "sales/editor/con02.h"
#include "sales/editor/editor_fatture.h"
#include "sales/editor/fat02.h"
#include "sales/invoicing/bol02a.h"
#include "sales/invoicing/contesto_fatture.h"
#include "percorso_prova.h"
#include "testsupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::sales::editor;

namespace percorso_editor {

QString pe(const char *t) { return QString::fromUtf8(t); }

class PercorsoEditor : public test::PercorsoPrimoAvvio {
protected:
    PercorsoEditor() : PercorsoPrimoAvvio(QDate::currentDate().year()) {}

    static fat02 *editor(qint64 numero)
    {
        auto *w = qobject_cast<fat02 *>(registro().mostraCon(
            pe("fat02"), nullptr,
            sales::invoicing::AperturaDocumento{{1, contesto().anno_lavoro, numero}, pe("FATTIMM")}));
        EXPECT_TRUE(w);
        return w;
    }

    // A line by its barcode, stored with Enter in the price.
    static void riga(fat02 *w, const char *quantita, const char *prezzo)
    {
        scrivi(w->eanw, pe("8001"));
        scrivi(w->descrw, pe("ACQUA DELL'ALPE"));
        scrivi(w->quanw, pe(quantita));
        scrivi(w->ivaw, pe("22"));
        scrivi(w->prezzow, pe(prezzo));
        invio(w->prezzow);
    }

    data::Row fattura(qint64 numero)
    {
        auto r = db.first(pe("SELECT * FROM fatte WHERE anno = ? AND numero = ?"), {contesto().anno_lavoro, numero});
        EXPECT_TRUE(r.ok() && r->has_value()) << numero;
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    double qgia() { return (**db.first(pe("SELECT qgia FROM articoli WHERE codart = 'ACQUA'"))).real(pe("qgia")); }
    qint64 conta(const char *sql) { return (**db.first(pe(sql))).integer(pe("n")); }
};

TEST_F(PercorsoEditor, DueFattureDallEditore)
{
    const QString nome = pe("L'OSTERIA DELL'ANGOLO DI ROSSI MARIO & FIGLI");
    inserisci("clienti", {{pe("codcliente"), 77}, {pe("dsccliente"), nome}, {pe("stato"), pe("A")},
                          {pe("piva"), pe("01234567897")}, {pe("bolli"), pe("S")}, {pe("impbol"), 2.0}});
    inserisci("articoli", {{pe("codart"), pe("ACQUA")}, {pe("desart"), pe("ACQUA DELL'ALPE")}, {pe("prisec"), 1},
                           {pe("qgia"), 100}, {pe("cosmp"), 0.2}, {pe("valgia"), 20}});
    inserisci("codean", {{pe("eanare"), pe("8001")}, {pe("codare"), pe("ACQUA")}, {pe("econv"), 6}, {pe("egia"), 100}});

    // The first invoice: the customer's stamp duty comes with him.
    fat02 *w = editor(0);
    ASSERT_TRUE(w);
    scrivi(w->codcliw, pe("77"));
    invio(w->codcliw);
    ASSERT_FALSE(w->nuova());
    EXPECT_EQ(w->descliw->text(), nome);
    EXPECT_EQ(w->bolliw->text(), pe("2"));
    const qint64 prima = w->chiave().numero;
    riga(w, "2", "1,5");
    riga(w, "-1", "1,5");
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(pe(" | ")).toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM fatmo"), 2);
    // 2 packs of 6 out, 1 back.
    EXPECT_EQ(qgia(), 94);
    data::Row f = fattura(prima);
    EXPECT_EQ(f.text(pe("dsccliente")), nome);
    EXPECT_DOUBLE_EQ(f.real(pe("totimp")), 1.5);
    EXPECT_DOUBLE_EQ(f.real(pe("bolli")), 2);
    EXPECT_NEAR(f.real(pe("totale")), 1.5 + f.real(pe("totiva")) + 2, 1e-9);

    // The transport window on it, left open while the editor goes on.
    clic(w->Command9);
    auto *trasporto = qobject_cast<bol02a *>(registro().aperta(pe("bol02a")));
    ASSERT_TRUE(trasporto);
    scrivi(trasporto->trasporto.pesow, pe("7"));
    w = editor(0);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->nuova());
    scrivi(w->codcliw, pe("77"));
    invio(w->codcliw);
    const qint64 seconda = w->chiave().numero;
    EXPECT_EQ(seconda, prima + 1);
    riga(w, "1", "4");
    EXPECT_EQ(qgia(), 88);
    clic(trasporto->Command2);
    EXPECT_EQ(fattura(prima).real(pe("peso")), 7);
    EXPECT_EQ(fattura(seconda).real(pe("peso")), 0);
    EXPECT_DOUBLE_EQ(fattura(prima).real(pe("totimp")), 1.5);

    // The second one paid at the counter: the editor moves on.
    ASSERT_EQ(registro().aperta(pe("fat02")), w);
    clic(w->Command5);
    EXPECT_EQ(fattura(seconda).text(pe("regis")), pe("R"));
    EXPECT_DOUBLE_EQ((**db.first(pe("SELECT importo FROM pnota"))).real(pe("importo")),
                     fattura(seconda).real(pe("totale")));
    EXPECT_TRUE(w->nuova());

    // The first: blocked, a line refused, freed, deleted with its goods.
    w = editor(prima);
    ASSERT_TRUE(w);
    test::attendi(DomandaBloccaDocumento, Risposta::Si);
    test::attendi(TestoBloccato);
    clic(w->Command10);
    EXPECT_TRUE(w->cmd7->isVisible());
    test::attendi(MsgDocumentoNonModificabile);
    riga(w, "5", "1");
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM fatmo"), 3);
    test::attendi(DomandaBloccaDocumento, Risposta::Si);
    test::attendi(TestoSbloccato);
    clic(w->Command10);
    test::attendi(DomandaEliminaDocumento, Risposta::Si);
    clic(w->Command6);
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(pe(" | ")).toStdString();
    EXPECT_FALSE(registro().aperta(pe("fat02")));
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM fatte"), 1);
    EXPECT_EQ(qgia(), 94);
}

// The same invoice in the older cash-book copy of the editor, with the
// invoice editor left open behind on a new document: the line changed
// there moves the goods by the difference, both windows show the same
// total, the editor behind writes nothing, and deleting the invoice gives
// the goods back.
TEST_F(PercorsoEditor, LaFatturaNellaPrimaNota)
{
    const QString nome = pe("L'OSTERIA DELL'ANGOLO DI ROSSI MARIO & FIGLI");
    inserisci("clienti", {{pe("codcliente"), 77}, {pe("dsccliente"), nome}, {pe("stato"), pe("A")},
                          {pe("piva"), pe("01234567897")}});
    inserisci("articoli", {{pe("codart"), pe("ACQUA")}, {pe("desart"), pe("ACQUA DELL'ALPE")}, {pe("prisec"), 1},
                           {pe("qgia"), 100}, {pe("cosmp"), 0.2}, {pe("valgia"), 20}});
    inserisci("codean", {{pe("eanare"), pe("8001")}, {pe("codare"), pe("ACQUA")}, {pe("econv"), 6}, {pe("egia"), 100}});
    fat02 *w = editor(0);
    ASSERT_TRUE(w);
    scrivi(w->codcliw, pe("77"));
    invio(w->codcliw);
    const qint64 numero = w->chiave().numero;
    riga(w, "2", "1,5");
    EXPECT_EQ(qgia(), 88);
    const QString totale = w->totalew->text();
    w->close();

    fat02 *dietro = editor(0);
    ASSERT_TRUE(dietro);
    scrivi(dietro->codcliw, pe("77"));
    auto *c = qobject_cast<con02 *>(registro().mostraCon(
        pe("con02"), nullptr, sales::invoicing::AperturaDocumento{{1, contesto().anno_lavoro, numero}, QString()}));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->totalew->text(), totale);
    c->Grid1->setFocus();
    c->Grid1->setCurrentIndex(c->Grid1->model()->index(0, 1));
    QTest::keyClick(c->Grid1, Qt::Key_Return);
    scrivi(c->quanw, pe("3"));
    invio(c->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(pe(" | ")).toStdString();
    // One pack of 6 more out.
    EXPECT_EQ(qgia(), 82);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM fatmo"), 1);
    EXPECT_DOUBLE_EQ(fattura(numero).real(pe("totimp")), 4.5);
    EXPECT_EQ(fattura(numero).text(pe("dsccliente")), nome);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM fatte"), 1);
    EXPECT_TRUE(dietro->nuova());

    test::attendi(DomandaEliminaFattura, Risposta::Si);
    clic(c->Command6);
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(pe(" | ")).toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM fatte"), 0);
    EXPECT_EQ(qgia(), 100);
}

} // namespace percorso_editor
