// The road of an immediate invoice over the databases the program makes at
// first start: the order editor's "FATTURA", the invoice made with the
// customer's stamp duty and transport expenses and its goods unloaded
// once; the credit note that reverses it bringing the goods back, refused
// a second time; the invoice's transport data saved twice without the
// expenses counting twice; and a transport window left open behind on
// another document saving only its own document.

#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "documents/totali.h"
#include "sales/invoicing/bol02.h"
#include "sales/invoicing/bol02a.h"
#include "sales/invoicing/bol02c.h"
#include "sales/invoicing/conversioni_fattura.h"
#include "sales/invoicing/fatturazione_differita.h"
#include "sales/invoicing/fatture_vendita.h"
#include "sales/orders/ven02.h"
#include "percorso_prova.h"
#include "testsupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::sales::invoicing;

namespace {

QString pi(const char *t) { return QString::fromUtf8(t); }

class PercorsoFatturaImmediata : public test::PercorsoPrimoAvvio {
protected:
    PercorsoFatturaImmediata() : PercorsoPrimoAvvio(QDate::currentDate().year()) {}

    data::Row documento(qint64 numero)
    {
        auto r = db.first(pi("SELECT * FROM fatte WHERE anno = ? AND numero = ?"), {anno(), numero});
        EXPECT_TRUE(r.ok() && r->has_value()) << numero;
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    double qgia() { return (**db.first(pi("SELECT qgia FROM articoli WHERE codart = 'ACQUA'"))).real(pi("qgia")); }
    static int anno() { return contesto().anno_lavoro; }
};

TEST_F(PercorsoFatturaImmediata, DallOrdineAllaFatturaEAllaNotaDiCredito)
{
    const QString nome = pi("L'OSTERIA DELL'ANGOLO DI ROSSI MARIO & FIGLI");
    const QString oggi = QDate::currentDate().toString(Qt::ISODate);
    inserisci("clienti", {{pi("codcliente"), 77}, {pi("dsccliente"), nome}, {pi("stato"), pi("A")},
                          {pi("piva"), pi("01234567897")}, {pi("bolli"), pi("S")}, {pi("impbol"), 2.0},
                          {pi("note"), pi("CONSEGNA DALL'INGRESSO DI SERVIZIO")}});
    inserisci("articoli", {{pi("codart"), pi("ACQUA")}, {pi("desart"), pi("ACQUA NATURALE 1,5 L")}, {pi("prisec"), 1},
                           {pi("qgia"), 100}, {pi("cosmp"), 0.2}, {pi("valgia"), 20}});
    inserisci("codean", {{pi("eanare"), pi("8001")}, {pi("codare"), pi("ACQUA")}, {pi("econv"), 6}, {pi("egia"), 100}});
    inserisci("testa", {{pi("codutente"), 1}, {pi("anno"), anno()}, {pi("numero"), 3}, {pi("dataor"), oggi},
                        {pi("cliente"), 77}, {pi("dsccliente"), nome}, {pi("flagfa"), pi("L")}});
    inserisci("movimenti", {{pi("codute"), 1}, {pi("bannoc"), anno()}, {pi("bnumer"), 3}, {pi("bns"), 1},
                            {pi("tipmov"), pi("AR")}, {pi("articoli"), pi("ACQUA")}, {pi("eanrig"), pi("8001")},
                            {pi("descrizione"), pi("ACQUA NATURALE 1,5 L")}, {pi("unitam"), pi("PZ")},
                            {pi("quantita"), 2}, {pi("prezzo"), 1.5}, {pi("totrig"), 3}, {pi("iva"), pi("22")},
                            {pi("bflag1"), pi("V")}});
    inserisci("movimenti", {{pi("codute"), 1}, {pi("bannoc"), anno()}, {pi("bnumer"), 3}, {pi("bns"), 4},
                            {pi("tipmov"), pi("NO")}, {pi("descrizione"), pi("CONSEGNA AL PIANO")},
                            {pi("quantita"), 0}, {pi("prezzo"), 0}, {pi("bflag1"), pi("V")}});
    // A deferred invoice typed earlier under number 1, whose transport
    // window stays open behind.
    inserisci("fatte", {{pi("codutente"), 1}, {pi("anno"), anno()}, {pi("numero"), 1}, {pi("dataor"), oggi},
                        {pi("cliente"), 77}, {pi("dsccliente"), nome}, {pi("tipodoc"), pi("FATTDIFF")},
                        {pi("fl1ts"), pi("F")}, {pi("peso"), 1}});
    auto *dietro = qobject_cast<bol02a *>(
        registro().mostraCon(pi("bol02a"), nullptr, documents::ChiaveDocumento{1, anno(), 1}));
    ASSERT_TRUE(dietro);
    scrivi(dietro->trasporto.pesow, pi("7"));

    auto *editore = qobject_cast<ven02 *>(
        registro().mostraCon(pi("ven02"), nullptr, sales::orders::AperturaOrdine{{1, anno(), 3}, {}, {}}));
    ASSERT_TRUE(editore);
    clic(editore->Command2);
    auto *w = qobject_cast<bol02 *>(registro().aperta(pi("bol02")));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->descliw->text(), nome);
    EXPECT_EQ(w->notecw->text(), pi("CONSEGNA DALL'INGRESSO DI SERVIZIO"));
    // The series of the first start has given nothing yet.
    EXPECT_EQ(w->numbow->text(), pi("1"));
    scrivi(w->trasporto.spesew, pi("5"));
    scrivi(w->trasporto.notew, pi("LASCIARE ALL'INGRESSO"));
    // Number 1 is the deferred invoice's: refused, nothing written.
    test::attendi(MsgNumeroFatturaCreato);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(qgia(), 100);
    ASSERT_TRUE(registro().aperta(pi("bol02")));
    // An empty number takes the series' next one, which steps over it.
    scrivi(w->numbow, QString());
    ASSERT_TRUE(db.exec(pi("UPDATE numeri SET ultnum = 1 WHERE tipo = 'FA' AND anno = ?"), {anno()}).ok());
    clic(w->Command2);
    EXPECT_FALSE(registro().aperta(pi("bol02")));
    EXPECT_FALSE(registro().aperta(pi("ven02")));
    EXPECT_TRUE(registro().aperta(pi("ven03")));

    const data::Row f = documento(2);
    EXPECT_EQ(f.text(pi("tipodoc")), TipoFatturaImmediata);
    EXPECT_EQ(f.text(pi("dsccliente")), nome);
    EXPECT_EQ(f.text(pi("note")), pi("LASCIARE ALL'INGRESSO"));
    EXPECT_DOUBLE_EQ(f.real(pi("bolli")), 2);
    EXPECT_DOUBLE_EQ(f.real(pi("spese")), 5);
    EXPECT_NEAR(f.real(pi("imspes")), 1.1, 1e-9);
    EXPECT_DOUBLE_EQ(f.real(pi("totimp")), 3);
    EXPECT_NEAR(f.real(pi("totiva")), 0.66 + 1.1 + f.real(pi("imsbol")), 1e-9);
    EXPECT_NEAR(f.real(pi("totale")), 3 + f.real(pi("totiva")) + 2 + 5, 1e-9);
    EXPECT_EQ((**db.first(pi("SELECT flagfa FROM testa WHERE numero = 3"))).text(pi("flagfa")), pi("F"));
    // 2 packs of 6 leave once.
    EXPECT_EQ(qgia(), 88);
    // The totals are those the invoice editor computes for it.
    auto editor = documents::ricalcolaFattura(db, disposizioneFatture(), {1, anno(), 2}, documents::terminiDa(f));
    ASSERT_TRUE(editor.ok()) << editor.error().toStdString();
    EXPECT_NEAR(editor->totali.totale.toDouble(), f.real(pi("totale")), 1e-9);

    // The credit note reverses it and the goods come back.
    auto *nc = qobject_cast<bol02c *>(
        registro().mostraCon(pi("bol02c"), nullptr, documents::ChiaveDocumento{1, anno(), 2}));
    ASSERT_TRUE(nc);
    EXPECT_EQ(nc->numbow->text(), pi("3"));
    clic(nc->Command2);
    EXPECT_FALSE(registro().aperta(pi("bol02c")));
    const data::Row n = documento(3);
    EXPECT_EQ(n.text(pi("tipodoc")), TipoNotaCredito);
    EXPECT_DOUBLE_EQ(n.real(pi("totimp")), -3);
    EXPECT_EQ(qgia(), 100);
    // Once only.
    nc = qobject_cast<bol02c *>(registro().mostraCon(pi("bol02c"), nullptr, documents::ChiaveDocumento{1, anno(), 2}));
    ASSERT_TRUE(nc);
    test::attendi(fatturaGiaStornata(anno(), 3));
    clic(nc->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(qgia(), 100);
    nc->close();

    // The window behind saves its own invoice only.
    ASSERT_EQ(registro().aperta(pi("bol02a")), dietro);
    clic(dietro->Command2);
    EXPECT_EQ(documento(1).real(pi("peso")), 7);
    EXPECT_EQ(documento(2).real(pi("peso")), 0);
    EXPECT_EQ(documento(3).real(pi("peso")), 0);
    EXPECT_DOUBLE_EQ(documento(2).real(pi("spese")), 5);

    // The invoice's transport data, saved twice with other expenses.
    for (int volta = 0; volta < 2; ++volta) {
        auto *t = qobject_cast<bol02a *>(
            registro().mostraCon(pi("bol02a"), nullptr, documents::ChiaveDocumento{1, anno(), 2}));
        ASSERT_TRUE(t);
        scrivi(t->trasporto.spesew, pi("10"));
        clic(t->Command2);
        const data::Row g = documento(2);
        EXPECT_DOUBLE_EQ(g.real(pi("spese")), 10);
        EXPECT_NEAR(g.real(pi("totiva")), 0.66 + 2.2 + g.real(pi("imsbol")), 1e-9) << volta;
        EXPECT_NEAR(g.real(pi("totale")), 3 + g.real(pi("totiva")) + 2 + 10, 1e-9) << volta;
    }
}

} // namespace
