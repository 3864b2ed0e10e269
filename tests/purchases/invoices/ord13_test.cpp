// The supplier-invoice line window Ord13 driven as a user drives it: the
// tests of a save in their order (block, quantity of an item line, VAT
// code, item), each refusal writing nothing and keeping the typed line;
// stock moved by the change of the delivered quantity only, and only when
// the invoice's type moves stock; the blocked invoice refusing saves and
// deletions; the VAT picker handing its code back; note lines; the number
// a new line takes.

#include "fotografia.h"
#include "tables/finestre_prova.h"

#include "core/elenco.h"
#include "core/formato.h"
#include "data/decimal.h"
#include "documents/salvataggio_riga.h"
#include "items/giacenze.h"
#include "pricelists/prezzo_riga.h"
#include "purchases/invoices/Ord13.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/invoices/righe_fattura_fornitore.h"
#include "purchases/orders/righe_acquisto.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::purchases::orders;
using namespace vesk::purchases::invoices;
using documents::ChiaveDocumento;

namespace prova_ord13 {
namespace {

QString sb(const char *t) { return QString::fromUtf8(t); }

const QString Ean = sb("8000000000011");

class RigaFattura : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = Anno;
        inserisci(sb("fornitori"), {{sb("codfornitore"), 5}, {sb("dscfornitore"), sb("ROSSI SPA")}});
        inserisci(sb("articoli"), {{sb("codart"), sb("A1")}, {sb("desart"), sb("VITI")}, {sb("prisec"), 1},
                                   {sb("cobart"), 2.0}, {sb("cofart"), 2.0}, {sb("ivart"), sb("22")},
                                   {sb("umart"), sb("PZ")}, {sb("imbart"), 1}});
        inserisci(sb("articoli"), {{sb("codart"), sb("B2")}, {sb("desart"), sb("DADI")}, {sb("prisec"), 1},
                                   {sb("cobart"), 4.0}, {sb("cofart"), 4.0}, {sb("ivart"), sb("10")},
                                   {sb("umart"), sb("KG")}, {sb("imbart"), 1}});
        inserisci(sb("codean"), {{sb("eanare"), Ean}, {sb("codare"), sb("A1")}});
        testata(TipoFatturaAcquistoImmediata);
    }

    static inline const int Anno = QDate::currentDate().year();
    static inline const ChiaveDocumento Fattura{1, Anno, 3};

    void testata(const QString &tipo)
    {
        ASSERT_TRUE(db.exec(sb("DELETE FROM testaof")).ok());
        inserisci(sb("testaof"), {{sb("codutente"), 1}, {sb("anno"), Anno}, {sb("numero"), 3},
                                  {sb("dataor"), QString(QString::number(Anno) + sb("-03-10"))}, {sb("codfor"), 5},
                                  {sb("dscfornitore"), sb("ROSSI SPA")}, {sb("tipodoc"), tipo}});
    }

    void blocca() { ASSERT_TRUE(db.exec(sb("UPDATE testaof SET fl1ts = 'T' WHERE numero = 3")).ok()); }

    static Ord13 *finestra(int riga = 0, const QString &articolo = {})
    {
        auto *w = registro().mostra<Ord13>(nullptr, RigaFatturaAperta{Fattura, riga, articolo});
        EXPECT_TRUE(w);
        return w;
    }

    static void invio(QLineEdit *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }

    // A line typed as a user types it, with the barcode the picker gives
    // for A1, and stored by Enter in the delivered quantity.
    void nuovaRiga(const char *codice, const char *quantita)
    {
        Ord13 *w = finestra();
        ASSERT_TRUE(w);
        scrivi(w->codarw, sb(codice));
        invio(w->codarw);
        if (w->codarw->text() == sb("A1"))
            w->eanw->setText(Ean);
        scrivi(w->colliw, sb(quantita));
        invio(w->colliw);
        invio(w->quanciw);
        EXPECT_FALSE(w->rigaSalvata());
        w->close();
        eliminaChiuse();
    }

    data::Row leggi(const QString &sql, const QVariantList &valori = {})
    {
        auto r = db.first(sql, valori);
        EXPECT_TRUE(r.ok() && r->has_value()) << sql.toStdString();
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    data::Row riga(int bns)
    {
        return leggi(sb("SELECT * FROM ordinif WHERE codutente = 1 AND bannoc = ? AND bnumer = 3 AND bns = ?"),
                     {Anno, bns});
    }

    // Item A1 and its barcode: purchased, on hand; barcode purchased and
    // on hand; what the journal holds for line 1.
    QList<double> magazzino()
    {
        const data::Row a = leggi(sb("SELECT qacq, qgia FROM articoli WHERE codart = 'A1'"));
        const data::Row e = leggi(sb("SELECT eacq, egia FROM codean WHERE eanare = ?"), {Ean});
        auto g = items::registrazione(db, {sb("ordinif"), 1, Anno, 3, 1});
        EXPECT_TRUE(g.ok());
        const double giornale = g.ok() && g->has_value() ? (**g).qgia : 0;
        return {a.real(sb("qacq")), a.real(sb("qgia")), e.real(sb("eacq")), e.real(sb("egia")), giornale};
    }

    // Everything a save may write, to show that a refusal wrote nothing.
    QString fotografia()
    {
        return test::fotografia(db, {"SELECT * FROM testaof", "SELECT * FROM ordinif ORDER BY bns",
                                "SELECT * FROM articoli ORDER BY codart", "SELECT * FROM codean",
                                "SELECT * FROM movimag"});
    }
};

// The window's boxes: the VAT and the unit take no typing; a new line is
// an item line numbered 1 on an invoice without lines, and the item's
// code fills the line from the item.
TEST_F(RigaFattura, ANewLineIsAnItemLineWithReadOnlyVatAndUnit)
{
    Ord13 *w = finestra();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), sb("Controffature-Inserimento Articolo"));
    EXPECT_FALSE(w->rigaSalvata());
    EXPECT_EQ(w->riga(), 1);
    scrivi(w->codarw, sb("B2"));
    invio(w->codarw);
    EXPECT_EQ(w->ivaw->text(), sb("10"));
    EXPECT_EQ(w->umw->text(), sb("KG"));
    w->ivaw->setFocus();
    QTest::keyClicks(w->ivaw, sb("4"));
    w->umw->setFocus();
    QTest::keyClicks(w->umw, sb("XX"));
    EXPECT_EQ(w->ivaw->text(), sb("10"));
    EXPECT_EQ(w->umw->text(), sb("KG"));
    // An item line with no ordered quantity is refused at the quantity.
    const QString prima = fotografia();
    test::attendi(MsgQuantitaOrdinataZero);
    invio(w->quanciw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(fotografia(), prima);
    // "Uscita" closes the window, saving nothing.
    clic(w->Command1);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sb("Ord13")));
    EXPECT_EQ(fotografia(), prima);
}

// The tests of a save run in their order, the first failing one tells,
// nothing is written and the window keeps the typed line.
TEST_F(RigaFattura, TheSaveTestsRunInOrderAndWriteNothing)
{
    struct Caso {
        const char *nome;
        bool bloccata;
        const char *codice, *ordinata, *iva;
        bool daIva;                 // Enter in the VAT box, else in the delivered quantity
        QString messaggio;
        const char *ordinataDopo;
    };
    const Caso casi[] = {
        {"block first", true, "ZZ", "", "0", true, MsgFatturaBloccata, ""},
        {"block before the quantity's box", true, "A1", "3", "22", false, MsgFatturaBloccata, "3"},
        {"quantity test of Enter", false, "ZZ", "0", "0", false, MsgQuantitaOrdinataZero, "0"},
        {"empty quantity before the VAT", false, "ZZ", "", "0", true, MsgQuantitaOrdinataZero, ""},
        {"VAT zero before the item", false, "ZZ", "3", "0", false, MsgAliquotaIvaErrata, "3"},
        {"VAT no number", false, "A1", "3", "X", true, MsgAliquotaIvaErrata, "3"},
        {"VAT empty", false, "A1", "3", "", true, MsgAliquotaIvaErrata, "3"},
        {"item missing", false, "ZZ", "3", "22", false, documents::MsgArticoloInesistente, "0"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        testata(TipoFatturaAcquistoImmediata);
        if (c.bloccata)
            blocca();
        Ord13 *w = finestra();
        ASSERT_TRUE(w);
        scrivi(w->codarw, sb(c.codice));
        w->colliw->setText(sb(c.ordinata));
        w->quanciw->setText(sb(c.ordinata));
        w->ivaw->setText(sb(c.iva));
        const QString prima = fotografia();
        test::attendi(c.messaggio);
        invio(c.daIva ? w->ivaw : w->quanciw);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(fotografia(), prima);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->codarw->text(), sb(c.codice));
        EXPECT_EQ(w->ivaw->text(), sb(c.iva));
        EXPECT_EQ(w->colliw->text(), sb(c.ordinataDopo));
        w->close();
        eliminaChiuse();
    }
    EXPECT_EQ(*db.count(sb("ordinif")), 0);
}

// On a type that moves stock, each store moves item, barcode and journal
// by the change of the delivered quantity since the last posting, a
// fractional one exactly; a line saved unchanged moves nothing.  The
// deletion takes back what the line holds.
TEST_F(RigaFattura, StockMovesByTheDifferenceOfTheDeliveredQuantity)
{
    nuovaRiga("A1", "5");
    EXPECT_EQ(magazzino(), (QList<double>{5, 5, 5, 5, 5}));
    struct Passo {
        const char *consegnata;
        QList<double> atteso;       // qacq, qgia, eacq, egia, journal
    };
    const Passo passi[] = {
        {"8", {8, 8, 8, 8, 8}},
        {"8", {8, 8, 8, 8, 8}},
        {"7,5", {7.5, 7.5, 7.5, 7.5, 7.5}},
        {"7,5", {7.5, 7.5, 7.5, 7.5, 7.5}},
        {"0,25", {0.25, 0.25, 0.25, 0.25, 0.25}},
    };
    for (const Passo &p : passi) {
        SCOPED_TRACE(std::string(p.consegnata));
        Ord13 *w = finestra(1);
        ASSERT_TRUE(w && w->rigaSalvata());
        w->quanciw->setText(sb(p.consegnata));
        invio(w->quanciw);
        EXPECT_FALSE(w->rigaSalvata());
        EXPECT_EQ(magazzino(), p.atteso);
        const data::Row r = riga(1);
        EXPECT_EQ(r.real(sb("quantita")), 5);
        EXPECT_EQ(r.real(sb("quanci")), p.atteso.at(0));
        w->close();
        eliminaChiuse();
    }
    Ord13 *w = finestra(1);
    ASSERT_TRUE(w);
    test::attendi(DomandaCancellaRiga, Risposta::Si);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sb("Ord13")));
    EXPECT_EQ(*db.count(sb("ordinif")), 0);
    EXPECT_EQ(magazzino(), (QList<double>{0, 0, 0, 0, 0}));
}

// A line saved unchanged moves nothing: item counters and journal stay.
TEST_F(RigaFattura, AnUnchangedLineMovesNothing)
{
    nuovaRiga("A1", "5");
    const QList<double> prima = magazzino();
    Ord13 *w = finestra(1);
    ASSERT_TRUE(w && w->rigaSalvata());
    invio(w->ivaw);
    EXPECT_FALSE(w->rigaSalvata());
    EXPECT_EQ(magazzino(), prima);
}

// On a type that moves no stock the lines are stored and nothing moves.
TEST_F(RigaFattura, ATypeWithoutStockMovesNothing)
{
    testata(TipoFatturaAcquistoDifferita);
    nuovaRiga("A1", "5");
    Ord13 *w = finestra(1);
    ASSERT_TRUE(w && w->rigaSalvata());
    w->quanciw->setText(sb("8"));
    invio(w->quanciw);
    EXPECT_EQ(riga(1).real(sb("quanci")), 8);
    EXPECT_EQ(magazzino(), (QList<double>{0, 0, 0, 0, 0}));
}

// A blocked invoice refuses the saves and the deletion with its words,
// writes nothing and keeps the line.
TEST_F(RigaFattura, ABlockedInvoiceRefusesSavesAndDeletions)
{
    nuovaRiga("A1", "5");
    blocca();
    Ord13 *w = finestra(1);
    ASSERT_TRUE(w);
    const QString prima = fotografia();
    w->quanciw->setText(sb("9"));
    for (QLineEdit *box : {w->quanciw, w->ivaw}) {
        SCOPED_TRACE(box->objectName().toStdString());
        test::attendi(MsgFatturaBloccata);
        invio(box);
        EXPECT_TRUE(test::mancanti().isEmpty());
    }
    test::attendi(DomandaCancellaRiga, Risposta::Si);
    test::attendi(MsgFatturaBloccata);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(fotografia(), prima);
    EXPECT_TRUE(eAperta(sb("Ord13")));
    EXPECT_TRUE(w->rigaSalvata());
    EXPECT_EQ(w->quanciw->text(), sb("9"));
}

// F3 in the VAT box opens the VAT picker; its choice fills the VAT box
// only and saves nothing; Enter in the VAT then stores the code.
TEST_F(RigaFattura, TheVatPickerHandsItsCodeBack)
{
    ASSERT_TRUE(db.exec(sb("DELETE FROM aliquote")).ok());
    ASSERT_TRUE(db.exec(sb("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES ('04', 'QUATTRO', 4)")).ok());
    Ord13 *w = finestra();
    ASSERT_TRUE(w);
    scrivi(w->codarw, sb("A1"));
    invio(w->codarw);
    w->colliw->setText(sb("2"));
    invio(w->colliw);
    EXPECT_EQ(w->ivaw->text(), sb("22"));
    const QString prima = fotografia();
    w->ivaw->setFocus();
    QTest::keyClick(w->ivaw, Qt::Key_F3);
    auto *iva = qobject_cast<FinestraElenco *>(registro().aperta(sb("ali02")));
    ASSERT_TRUE(iva);
    iva->griglia()->setFocus();
    iva->griglia()->setCurrentIndex(iva->griglia()->model()->index(0, 0));
    QTest::keyClick(iva->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(sb("ali02")));
    EXPECT_EQ(w->ivaw->text(), sb("04"));
    EXPECT_EQ(w->codarw->text(), sb("A1"));
    EXPECT_EQ(w->colliw->text(), sb("2"));
    EXPECT_EQ(fotografia(), prima);
    invio(w->ivaw);
    EXPECT_EQ(riga(1).text(sb("iva")), sb("04"));
}

// A note line (a code that starts with a blank) needs no quantity, takes
// "PZ", packing 1 and no item data, and moves nothing; a stored note line
// without a code, as the conversions add them, stays a note line when
// saved again.
TEST_F(RigaFattura, NoteLines)
{
    const QList<double> prima = magazzino();
    Ord13 *w = finestra();
    ASSERT_TRUE(w);
    scrivi(w->codarw, sb(" TRASPORTO"));
    invio(w->codarw);
    scrivi(w->desarw, sb("SPESE DI TRASPORTO"));
    w->colliw->clear();
    w->ivaw->setText(sb("22"));
    invio(w->colliw);
    invio(w->quanciw);
    EXPECT_FALSE(w->rigaSalvata());
    const data::Row nota = riga(1);
    EXPECT_EQ(nota.text(sb("tipmov")), sb("NO"));
    EXPECT_EQ(nota.text(sb("unitam")), sb("PZ"));
    EXPECT_EQ(nota.integer(sb("imballo")), 1);
    EXPECT_EQ(nota.real(sb("quantita")), 0);
    EXPECT_EQ(magazzino(), prima);
    w->close();
    eliminaChiuse();

    inserisci(sb("ordinif"), {{sb("codutente"), 1}, {sb("bannoc"), Anno}, {sb("bnumer"), 3}, {sb("bns"), 2},
                              {sb("tipmov"), sb("NO")}, {sb("descrizione"), sb("Rif.Bolla nr. 12")},
                              {sb("annobo"), Anno}, {sb("numbol"), 12}});
    w = finestra(2);
    ASSERT_TRUE(w && w->rigaSalvata());
    EXPECT_EQ(w->codarw->text(), QString());
    w->ivaw->setText(sb("22"));
    invio(w->quanciw);
    EXPECT_FALSE(w->rigaSalvata());
    const data::Row rif = riga(2);
    EXPECT_EQ(rif.text(sb("tipmov")), sb("NO"));
    EXPECT_EQ(rif.text(sb("unitam")), sb("PZ"));
    EXPECT_EQ(rif.text(sb("descrizione")), sb("Rif.Bolla nr. 12"));
    EXPECT_EQ(rif.integer(sb("numbol")), 12);
    EXPECT_EQ(magazzino(), prima);
}

// A new line takes the number after the highest stored one.
TEST_F(RigaFattura, ANewLineIsNumberedAfterTheHighest)
{
    inserisci(sb("ordinif"), {{sb("codutente"), 1}, {sb("bannoc"), Anno}, {sb("bnumer"), 3}, {sb("bns"), 7},
                              {sb("tipmov"), sb("NO")}, {sb("descrizione"), sb("Rif.Ordine nr. 4")}});
    Ord13 *w = finestra();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->riga(), 8);
    scrivi(w->codarw, sb("B2"));
    invio(w->codarw);
    scrivi(w->colliw, sb("4"));
    invio(w->colliw);
    invio(w->quanciw);
    const data::Row r = riga(8);
    EXPECT_EQ(r.text(sb("articoli")), sb("B2"));
    EXPECT_EQ(r.text(sb("unitam")), sb("KG"));
    EXPECT_EQ(r.real(sb("quanci")), 4);
    EXPECT_EQ(w->riga(), 9);
}

// A stored line keeps its item: another code typed is refused, by its
// Enter and by the save, and nothing moves.
TEST_F(RigaFattura, AStoredLineKeepsItsItem)
{
    nuovaRiga("A1", "5");
    Ord13 *w = finestra(1);
    ASSERT_TRUE(w);
    const QString prima = fotografia();
    scrivi(w->codarw, sb("B2"));
    test::attendi(documents::MsgCodiciDiversi);
    invio(w->codarw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    w->quanciw->setText(sb("9"));
    test::attendi(documents::MsgCodiciDiversi);
    invio(w->quanciw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(fotografia(), prima);
}

// An invoice removed by another desktop while its line is open: the save
// and the deletion say so, in the invoice's words, and write nothing.
TEST_F(RigaFattura, AnInvoiceRemovedMeanwhileIsSaidSo)
{
    nuovaRiga("A1", "5");
    Ord13 *w = finestra(1);
    ASSERT_TRUE(w);
    ASSERT_TRUE(db.exec(sb("DELETE FROM testaof")).ok());
    const QString prima = fotografia();
    w->quanciw->setText(sb("9"));
    test::attendi(fatturaScomparsa(Fattura));
    invio(w->quanciw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    test::attendi(DomandaCancellaRiga, Risposta::Si);
    test::attendi(fatturaScomparsa(Fattura));
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(fotografia(), prima);
    EXPECT_EQ(w->quanciw->text(), sb("9"));
}

// The costs come from the supplier's list row in force at the invoice's
// date, not a later one; the stored final cost is the list's net cost.
TEST_F(RigaFattura, CostsComeFromTheSuppliersListAtTheInvoicesDate)
{
    ASSERT_TRUE(db.exec(sb("UPDATE fornitori SET codlif = 'F1' WHERE codfornitore = 5")).ok());
    const auto listino = [this](double cobart, double cofart, const QString &datval) {
        inserisci(sb("listi02"), {{sb("codlis"), sb("F1")}, {sb("codart"), sb("A1")}, {sb("cobart"), cobart},
                                  {sb("cofart"), cofart}, {sb("sc1art"), 5}, {sb("sc2art"), 0}, {sb("sc3art"), 0},
                                  {sb("conan"), 0.3}, {sb("datval"), datval}});
    };
    listino(8, 7.5, sb("2000-01-01"));
    listino(99, 99, QString(QString::number(Anno + 1) + sb("-01-01")));
    Ord13 *w = finestra();
    ASSERT_TRUE(w);
    scrivi(w->codarw, sb("A1"));
    invio(w->codarw);
    EXPECT_EQ(leggiNumero(w->costobw->text()), 8);
    scrivi(w->colliw, sb("2"));
    invio(w->colliw);
    invio(w->quanciw);
    auto netto = pricelists::costoFornitore(db, sb("F1"), sb("A1"), QDate(Anno, 3, 10));
    ASSERT_TRUE(netto.ok() && netto->has_value());
    const data::Row r = riga(1);
    EXPECT_EQ(r.real(sb("costob")), 8);
    EXPECT_EQ(r.decimal(sb("costof")), **netto);
    EXPECT_EQ(r.decimal(sb("totrig")), moltiplica(**netto, Decimal::fromInt(2), 2));
}

// A cost with five decimals, as the window shows it, is the line's cost
// and the item's last cost: the fifth decimal is kept.
TEST_F(RigaFattura, ACostKeepsItsFifthDecimal)
{
    Ord13 *w = finestra();
    ASSERT_TRUE(w);
    scrivi(w->codarw, sb("A1"));
    invio(w->codarw);
    scrivi(w->costobw, sb("85,19192"));
    invio(w->costobw);
    scrivi(w->sco1w, sb("10"));
    invio(w->sco1w);
    EXPECT_EQ(w->costofw->text(), sb("76,67273"));
    scrivi(w->colliw, sb("2"));
    invio(w->colliw);
    invio(w->quanciw);
    EXPECT_TRUE(test::ricevuti().isEmpty());
    const data::Row r = riga(1);
    EXPECT_DOUBLE_EQ(r.real(sb("costob")), 85.19192);
    EXPECT_DOUBLE_EQ(r.real(sb("costof")), 76.67273);
    EXPECT_DOUBLE_EQ(r.real(sb("totrig")), 153.35);
    EXPECT_DOUBLE_EQ(leggi(sb("SELECT cofart FROM articoli WHERE codart = 'A1'")).real(sb("cofart")), 76.67273);
}

// The final cost shown when an item's costs are loaded is the one stored:
// a card whose final cost has more places than its base shows the cost
// the base gives, and the line and the item's last cost keep what was
// shown.
TEST_F(RigaFattura, TheLoadedFinalCostShownIsTheOneStored)
{
    ASSERT_TRUE(db.exec(sb("UPDATE articoli SET cobart = 76.6727, sc1art = 0, sc2art = 0, sc3art = 0, conai = 0, "
                           "cofart = 76.67273 WHERE codart = 'A1'"))
                    .ok());
    Ord13 *w = finestra();
    ASSERT_TRUE(w);
    scrivi(w->codarw, sb("A1"));
    invio(w->codarw);
    const auto mostrato = leggiNumero(w->costofw->text());
    ASSERT_TRUE(mostrato);
    scrivi(w->colliw, sb("2"));
    invio(w->colliw);
    invio(w->quanciw);
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_DOUBLE_EQ(riga(1).real(sb("costof")), *mostrato);
    EXPECT_DOUBLE_EQ(leggi(sb("SELECT cofart FROM articoli WHERE codart = 'A1'")).real(sb("cofart")), *mostrato);
}

} // namespace
} // namespace prova_ord13
