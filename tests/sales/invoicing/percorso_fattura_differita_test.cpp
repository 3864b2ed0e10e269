// The deferred invoice over the databases the program makes at first
// start: a delivery note typed in its editor, invoiced by the run, its line
// changed in the invoice editor and the invoice deleted there, the goods
// moved once by the note all along; and an order's gifts and goods
// discounts charged the same through a delivery note as through an
// immediate invoice.

#include "core/griglia_righe.h"
#include "sales/delivery/bol04.h"
#include "sales/delivery/bolla_da_ordine.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/editor/editor_fatture.h"
#include "sales/editor/fat02.h"
#include "sales/invoicing/contesto_fatture.h"
#include "sales/invoicing/conversioni_fattura.h"
#include "sales/invoicing/fatturazione_differita.h"
#include "sales/invoicing/trasporto_fattura.h"
#include "sales/orders/cancellazione.h"
#include "percorso_prova.h"

#include <QTableView>

using namespace vesk;

namespace percorso_differita {

QString pd(const char *t) { return QString::fromUtf8(t); }

class PercorsoDifferita : public test::PercorsoPrimoAvvio {
protected:
    void SetUp() override
    {
        PercorsoPrimoAvvio::SetUp();
        inserisci("clienti", {{pd("codcliente"), 77}, {pd("dsccliente"), pd("L'OSTERIA DELL'ANGOLO")}, {pd("stato"), pd("A")}});
        inserisci("articoli", {{pd("codart"), pd("ACQUA")}, {pd("desart"), pd("ACQUA DELL'ALPE")}, {pd("qgia"), 100},
                               {pd("cosmp"), 0.2}, {pd("valgia"), 20}});
        inserisci("codean", {{pd("eanare"), pd("8001")}, {pd("codare"), pd("ACQUA")}, {pd("egia"), 100}});
    }

    // A note typed in its editor: one line of `quantita` by the barcode.
    qint64 bolla(const char *quantita)
    {
        auto *w = qobject_cast<bol04 *>(registro().mostraCon(
            pd("bol04"), nullptr, sales::delivery::AperturaBolla{{1, 2026, 0}, false}));
        EXPECT_TRUE(w);
        if (!w)
            return 0;
        scrivi(w->dataw, pd("10/12/2026"));
        scrivi(w->codcliw, pd("77"));
        invio(w->codcliw);
        scrivi(w->eanw, pd("8001"));
        scrivi(w->descrw, pd("ACQUA DELL'ALPE"));
        scrivi(w->quanw, pd(quantita));
        scrivi(w->prezzow, pd("1,5"));
        scrivi(w->ivaw, pd("22"));
        invio(w->eanw);
        const qint64 numero = w->chiave().numero;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return numero;
    }

    // The deferred run over December: the number of the invoice made.
    qint64 fatturaDifferita()
    {
        sales::invoicing::SelezioneFatturazione s;
        s.societa = 1;
        s.dal = QDate(2026, 12, 1);
        s.al = QDate(2026, 12, 31);
        s.dataFattura = QDate(2026, 12, 31);
        s.anno = 2026;
        auto e = sales::invoicing::fatturaBolle(db, s);
        EXPECT_TRUE(e.ok()) << (e.ok() ? "" : e.error().toStdString());
        if (!e.ok())
            return 0;
        EXPECT_EQ(e->fatture, 1) << e->interrotta.toStdString();
        return e->primo;
    }

    double valore(const QString &sql, const data::Values &parametri = {})
    {
        QVariantList p;
        for (const auto &v : parametri)
            p << v.second;
        auto r = db.first(sql, p);
        EXPECT_TRUE(r.ok() && r->has_value()) << sql.toStdString();
        return r.ok() && r->has_value() ? (**r).real(pd("v")) : 0;
    }

    double qgia() { return valore(pd("SELECT qgia AS v FROM articoli WHERE codart = 'ACQUA'")); }
    double egia() { return valore(pd("SELECT egia AS v FROM codean WHERE eanare = '8001'")); }
    // What the journal holds moved on the item, by the document line table.
    double giornale(const char *tabdoc)
    {
        return valore(pd("SELECT COALESCE(SUM(qgia), 0) AS v FROM movimag WHERE codart = 'ACQUA' AND tabdoc = ? "
                         "AND COALESCE(stornata, '') <> 'S'"),
                      {{pd("tabdoc"), pd(tabdoc)}});
    }

    // The order `numero` of customer 77: a sale of 2, a gift of 1 and a
    // goods discount of 1, all at 1.5 and 22 %.
    void ordine(qint64 numero)
    {
        inserisci("testa", {{pd("codutente"), 1}, {pd("anno"), 2026}, {pd("numero"), numero},
                            {pd("dataor"), pd("2026-12-01")}, {pd("cliente"), 77},
                            {pd("dsccliente"), pd("L'OSTERIA DELL'ANGOLO")}, {pd("flagfa"), pd("L")}});
        int bns = 0;
        for (const auto &[tipo, quantita] : {std::pair{"V", 2.0}, std::pair{"O", 1.0}, std::pair{"S", 1.0}})
            inserisci("movimenti", {{pd("codute"), 1}, {pd("bannoc"), 2026}, {pd("bnumer"), numero}, {pd("bns"), ++bns},
                                    {pd("tipmov"), pd("AR")}, {pd("articoli"), pd("ACQUA")}, {pd("eanrig"), pd("8001")},
                                    {pd("descrizione"), pd("ACQUA DELL'ALPE")}, {pd("unitam"), pd("PZ")},
                                    {pd("quantita"), quantita}, {pd("colli"), quantita}, {pd("prezzo"), 1.5},
                                    {pd("totrig"), quantita * 1.5}, {pd("iva"), pd("22")}, {pd("bflag1"), pd(tipo)}});
    }

    static documents::DatiTrasporto trasporto()
    {
        documents::DatiTrasporto d;
        d.data = QDate(2026, 12, 10);
        d.causa = pd("VENDITA");
        d.gestione = pd("B");
        return d;
    }

    data::Row fattura(qint64 numero)
    {
        auto r = db.first(pd("SELECT * FROM fatte WHERE codutente = 1 AND anno = 2026 AND numero = ?"), {numero});
        EXPECT_TRUE(r.ok() && r->has_value()) << numero;
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    // The kinds of a document's item lines, in line order.
    QStringList tipi(const char *righe, qint64 numero)
    {
        auto r = db.query(pd("SELECT bflag1 FROM %1 WHERE codute = 1 AND bannoc = 2026 AND bnumer = ? AND tipmov = 'AR' "
                             "ORDER BY bns")
                              .arg(pd(righe)),
                          {numero});
        EXPECT_TRUE(r.ok());
        QStringList t;
        for (const data::Row &x : r.ok() ? *r : QList<data::Row>())
            t << x.text(pd("bflag1"));
        return t;
    }
};

// The note moves 10 out; the invoice's line changed to 12 in the editor
// leaves them moved by the note (a deferred invoice moves no stock), the
// counters and the journal agreeing; deleting the invoice gives the note
// its posting back, and deleting the note then brings the 10 back.
TEST_F(PercorsoDifferita, ALineChangedInTheEditorKeepsTheNotesGoods)
{
    const qint64 numeroBolla = bolla("10");
    ASSERT_GT(numeroBolla, 0);
    EXPECT_EQ(qgia(), 90);
    EXPECT_EQ(egia(), 90);
    EXPECT_EQ(giornale("bolmo"), -10);
    const qint64 numero = fatturaDifferita();
    ASSERT_GT(numero, 0);
    EXPECT_EQ(qgia(), 90);
    EXPECT_EQ(giornale("bolmo"), 0);
    EXPECT_EQ(giornale("fatmo"), -10);

    auto *w = qobject_cast<fat02 *>(registro().mostraCon(
        pd("fat02"), nullptr, sales::invoicing::AperturaDocumento{{1, 2026, numero}, pd("FATTDIFF")}));
    ASSERT_TRUE(w);
    // Line 1 names the note; line 2 is its goods.
    ASSERT_EQ(w->Grid1->righe(), 2);
    const QModelIndex i = w->Grid1->model()->index(1, 1);
    QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, {}, w->Grid1->visualRect(i).center());
    ASSERT_EQ(w->codarw->text(), pd("ACQUA"));
    scrivi(w->quanw, pd("12"));
    invio(w->prezzow);
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(pd(" | ")).toStdString();
    EXPECT_EQ(valore(pd("SELECT quantita AS v FROM fatmo WHERE bnumer = ? AND tipmov = 'AR'"), {{pd("n"), numero}}), 12);
    EXPECT_DOUBLE_EQ(fattura(numero).real(pd("totimp")), 18);
    EXPECT_EQ(qgia(), 90);
    EXPECT_EQ(egia(), 90);
    EXPECT_EQ(giornale("fatmo"), -10);
    EXPECT_EQ(100 + giornale("fatmo") + giornale("bolmo"), qgia());

    test::attendi(sales::editor::DomandaEliminaDocumento, Risposta::Si);
    clic(w->Command6);
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(pd(" | ")).toStdString();
    EXPECT_EQ(valore(pd("SELECT COUNT(*) AS v FROM fatte")), 0);
    EXPECT_EQ(qgia(), 90);
    EXPECT_EQ(egia(), 90);
    EXPECT_EQ(giornale("bolmo"), -10);
    EXPECT_EQ(giornale("fatmo"), 0);
    auto nota = db.first(pd("SELECT flagfa FROM bolte WHERE numero = ?"), {numeroBolla});
    ASSERT_TRUE(nota.ok() && nota->has_value());
    EXPECT_EQ((**nota).text(pd("flagfa")), pd("B"));

    ASSERT_TRUE(sales::delivery::eliminaBolla(db, {1, 2026, numeroBolla}).ok());
    EXPECT_EQ(qgia(), 100);
    EXPECT_EQ(egia(), 100);
}

// A sent invoice, whichever channel's mark the sending wrote ("T"), is
// the file the customer holds: the editor refuses to change its line and
// to delete it, and it stays as sent with its goods where they were.
TEST_F(PercorsoDifferita, ASentInvoiceIsNotChangedNorDeletedInTheEditor)
{
    ASSERT_GT(bolla("10"), 0);
    const qint64 numero = fatturaDifferita();
    ASSERT_GT(numero, 0);
    const double totale = fattura(numero).real(pd("totale"));
    for (const char *segno : {"trx", "trxae", "gxml"}) {
        SCOPED_TRACE(segno);
        ASSERT_TRUE(db.exec(pd("UPDATE fatte SET trx = NULL, trxae = NULL, gxml = NULL")).ok());
        ASSERT_TRUE(db.exec(pd("UPDATE fatte SET %1 = 'T', sel = ''").arg(pd(segno))).ok());
        auto *w = qobject_cast<fat02 *>(registro().mostraCon(
            pd("fat02"), nullptr, sales::invoicing::AperturaDocumento{{1, 2026, numero}, pd("FATTDIFF")}));
        ASSERT_TRUE(w);
        const QModelIndex i = w->Grid1->model()->index(1, 1);
        QTest::mouseClick(w->Grid1->viewport(), Qt::LeftButton, {}, w->Grid1->visualRect(i).center());
        scrivi(w->quanw, pd("12"));
        test::attendi(sales::editor::MsgDocumentoNonModificabile);
        invio(w->prezzow);
        test::attendi(sales::editor::DomandaEliminaDocumento, Risposta::Si);
        test::attendi(sales::editor::MsgDocumentoNonModificabile);
        clic(w->Command6);
        EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(pd(" | ")).toStdString();
        EXPECT_EQ(valore(pd("SELECT quantita AS v FROM fatmo WHERE bnumer = ? AND tipmov = 'AR'"), {{pd("n"), numero}}), 10);
        EXPECT_DOUBLE_EQ(fattura(numero).real(pd("totale")), totale);
        EXPECT_EQ(qgia(), 90);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The same order, once invoiced at once and once through a delivery note
// and the deferred run: the gift and the goods discount keep their kinds
// on every document, and both invoices charge the same.
TEST_F(PercorsoDifferita, GiftsAndGoodsDiscountsCostTheSameWhicheverRoad)
{
    ordine(1);
    ordine(2);
    sales::invoicing::CreazioneFatturaImmediata im;
    im.anno = 2026;
    im.trasporto = trasporto();
    im.vendita = {1, 2026, 1};
    im.oggi = QDate(2026, 12, 10);
    auto subito = sales::invoicing::creaFatturaImmediata(db, im);
    ASSERT_TRUE(subito.ok()) << subito.error().toStdString();

    sales::delivery::CreazioneBolla cb;
    cb.ordine = {1, 2026, 2};
    cb.anno = 2026;
    auto serie = sales::delivery::serieDelTipo(db, sales::delivery::TipoBolla);
    ASSERT_TRUE(serie.ok());
    cb.serie = *serie;
    cb.trasporto = trasporto();
    cb.oggi = QDate(2026, 12, 10);
    auto nota = sales::delivery::creaBollaDaOrdine(db, cb);
    ASSERT_TRUE(nota.ok()) << nota.error().toStdString();
    const QStringList attesi{pd("V"), pd("O"), pd("S")};
    EXPECT_EQ(tipi("bolmo", nota->chiave.numero), attesi);
    const qint64 differita = fatturaDifferita();
    ASSERT_GT(differita, 0);

    EXPECT_EQ(tipi("fatmo", subito->chiave.numero), attesi);
    EXPECT_EQ(tipi("fatmo", differita), attesi);
    const data::Row a = fattura(subito->chiave.numero), b = fattura(differita);
    // The sale alone is charged: 2 x 1.5.
    EXPECT_DOUBLE_EQ(a.real(pd("totimp")), 3);
    for (const char *campo : {"totimp", "totiva", "totale", "imp01", "ims01"})
        EXPECT_DOUBLE_EQ(b.real(pd(campo)), a.real(pd(campo))) << campo;
    // The editor's own recount of the deferred invoice agrees with the run.
    auto ricalcolo = sales::editor::ricalcolaFattura(db, {1, 2026, differita});
    ASSERT_TRUE(ricalcolo.ok()) << ricalcolo.error().toStdString();
    EXPECT_DOUBLE_EQ(fattura(differita).real(pd("totale")), a.real(pd("totale")));
}

// The one link of a conversion, written and followed: each order line
// becomes a delivery-note line and each of those an invoice line, one row
// of `conversioni` per step; the invoice's reference line is linked to the
// note itself.  The note's year, number and date on every invoice line are
// written by the save from the link; the invoice is found from the note by
// the link, and the order stays while the note made of it is on file.
TEST_F(PercorsoDifferita, EachLineIsLinkedToTheLineItWasMadeFrom)
{
    ordine(1);
    sales::delivery::CreazioneBolla cb;
    cb.ordine = {1, 2026, 1};
    cb.anno = 2026;
    auto serie = sales::delivery::serieDelTipo(db, sales::delivery::TipoBolla);
    ASSERT_TRUE(serie.ok());
    cb.serie = *serie;
    cb.trasporto = trasporto();
    cb.oggi = QDate(2026, 12, 10);
    auto nota = sales::delivery::creaBollaDaOrdine(db, cb);
    ASSERT_TRUE(nota.ok()) << nota.error().toStdString();
    const qint64 b = nota->chiave.numero;
    const qint64 f = fatturaDifferita();
    ASSERT_GT(f, 0);

    auto link = db.query(pd("SELECT tabori, numori, rigaori, tabdst, numdst, rigadst FROM conversioni "
                            "ORDER BY tabdst, rigadst"));
    ASSERT_TRUE(link.ok());
    QStringList righe;
    for (const data::Row &r : std::as_const(*link))
        righe << pd("%1 %2/%3 > %4 %5/%6")
                     .arg(r.text(pd("tabori")))
                     .arg(r.integer(pd("numori")))
                     .arg(r.integer(pd("rigaori")))
                     .arg(r.text(pd("tabdst")))
                     .arg(r.integer(pd("numdst")))
                     .arg(r.integer(pd("rigadst")));
    const QString B = QString::number(b), F = QString::number(f);
    EXPECT_EQ(righe, (QStringList{pd("movimenti 1/1 > bolmo ") + B + pd("/1"), pd("movimenti 1/2 > bolmo ") + B + pd("/2"),
                                  pd("movimenti 1/3 > bolmo ") + B + pd("/3"), pd("bolmo ") + B + pd("/0 > fatmo ") + F + pd("/1"),
                                  pd("bolmo ") + B + pd("/1 > fatmo ") + F + pd("/2"),
                                  pd("bolmo ") + B + pd("/2 > fatmo ") + F + pd("/3"),
                                  pd("bolmo ") + B + pd("/3 > fatmo ") + F + pd("/4")}));
    auto rif = db.query(pd("SELECT tipmov, annobo, numbo, databo FROM fatmo WHERE bnumer = ? ORDER BY bns"), {f});
    ASSERT_TRUE(rif.ok());
    ASSERT_EQ(rif->size(), 4);
    for (const data::Row &r : std::as_const(*rif)) {
        SCOPED_TRACE(r.text(pd("tipmov")).toStdString());
        EXPECT_EQ(r.integer(pd("annobo")), 2026);
        EXPECT_EQ(r.integer(pd("numbo")), b);
        EXPECT_EQ(r.text(pd("databo")).left(10), pd("2026-12-10"));
    }

    auto trovata = sales::invoicing::fatturaDellaBolla(db, nota->chiave);
    ASSERT_TRUE(trovata.ok() && trovata->has_value());
    EXPECT_EQ((**trovata).numero, f);
    auto chiusi = sales::orders::cancellaOrdiniChiusi(db, 1, 2026);
    ASSERT_FALSE(chiusi.ok());
    EXPECT_TRUE(chiusi.error().contains(pd("la Bolla N° %1 del 2026").arg(b))) << chiusi.error().toStdString();
    EXPECT_EQ(valore(pd("SELECT COUNT(*) AS v FROM testa")), 1);
}

// A note without lines is found in its invoice by the reference line's link.
TEST_F(PercorsoDifferita, ANoteWithoutLinesIsFoundInItsInvoice)
{
    inserisci("bolte", {{pd("codutente"), 1}, {pd("anno"), 2026}, {pd("numero"), 9}, {pd("dataor"), pd("2026-12-05")},
                        {pd("cliente"), 77}, {pd("dsccliente"), pd("L'OSTERIA DELL'ANGOLO")}, {pd("flagfa"), pd("B")}});
    const qint64 f = fatturaDifferita();
    ASSERT_GT(f, 0);
    EXPECT_EQ(valore(pd("SELECT numbo AS v FROM fatmo WHERE bnumer = ? AND bns = 1"), {{pd("n"), f}}), 9);
    // The reference line's number changed by hand does not lose the note.
    ASSERT_TRUE(db.exec(pd("UPDATE fatmo SET numbo = 0, annobo = 0")).ok());
    auto trovata = sales::invoicing::fatturaDellaBolla(db, {1, 2026, 9});
    ASSERT_TRUE(trovata.ok() && trovata->has_value());
    EXPECT_EQ((**trovata).numero, f);
}

} // namespace percorso_differita
