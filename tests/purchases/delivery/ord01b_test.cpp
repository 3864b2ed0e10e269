// The delivery-note line window Ord01b driven as a user drives it, on a
// note made by the receipt: the stored line shown, Enter in the ordered
// quantity handing it to the delivered one, corrections moving stock and
// journal by the change of the delivered quantity only (a fractional one
// exactly, an unchanged line nothing), a new line taking its item's unit,
// the invoiced note refusing saves and deletions with the typed line
// kept, and a stored line keeping its item.

#include "fotografia.h"
#include "tables/finestre_prova.h"

#include "core/formato.h"
#include "documents/salvataggio_riga.h"
#include "items/giacenze.h"
#include "purchases/delivery/Ord01b.h"
#include "purchases/delivery/ord02b.h"
#include "purchases/delivery/ricevimento.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/righe_acquisto.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::purchases::orders;
using documents::ChiaveDocumento;

namespace prova_ord01b {
namespace {

QString sb(const char *t) { return QString::fromUtf8(t); }

const QString Ean = sb("8000000000011");

class RigaBolla : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = Anno;
        inserisci(sb("fornitori"), {{sb("codfornitore"), 5}, {sb("dscfornitore"), sb("ROSSI SPA")}});
        inserisci(sb("articoli"), {{sb("codart"), sb("A1")}, {sb("desart"), sb("VITI")}, {sb("prisec"), 1},
                                   {sb("qgia"), 2.0}, {sb("valgia"), 4.0}, {sb("cosmp"), 2.0}, {sb("cofart"), 2.0},
                                   {sb("umart"), sb("PZ")}, {sb("imbart"), 1}});
        inserisci(sb("articoli"), {{sb("codart"), sb("B2")}, {sb("desart"), sb("DADI")}, {sb("prisec"), 1},
                                   {sb("cobart"), 4.0}, {sb("cofart"), 4.0}, {sb("ivart"), sb("22")},
                                   {sb("umart"), sb("KG")}, {sb("imbart"), 1}});
        inserisci(sb("codean"), {{sb("eanare"), Ean}, {sb("codare"), sb("A1")}});
        inserisci(sb("testao"), {{sb("codutente"), 1}, {sb("anno"), Anno}, {sb("numero"), 7},
                                 {sb("dataor"), QString(QString::number(Anno) + sb("-03-10"))}, {sb("codfor"), 5},
                                 {sb("dscfornitore"), sb("ROSSI SPA")}, {sb("tipodoc"), sb("ORDFOR")},
                                 {sb("fl2ts"), sb("O")}, {sb("fl1ts"), sb(" ")}});
        // The order's line as its own window stores it.
        RigaAcquisto riga;
        riga.documento = Bolla;
        riga.articolo = sb("A1");
        riga.ean = Ean;
        riga.descrizione = sb("VITI");
        riga.unita = sb("PZ");
        riga.iva = sb("22");
        riga.scontoMerce = sb("SM");
        riga.costoBase = Decimal::fromInt(2);
        riga.costoFinito = Decimal::fromInt(2);
        riga.quantita = Decimal::fromInt(5);
        riga.ricevuta = Decimal::fromInt(5);
        auto o = salvaRigaAcquisto(db, regoleOrdiniFornitori(), riga);
        ASSERT_TRUE(o.ok()) << o.error().toStdString();
        // The goods arrive: the order becomes the note, line 1 loaded.
        purchases::delivery::DatiBolla b;
        b.numero = sb("B12");
        b.data = QDate(Anno, 3, 15);
        auto r = purchases::delivery::riceviOrdine(db, Bolla, b, {});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    static inline const int Anno = QDate::currentDate().year();
    static inline const ChiaveDocumento Bolla{1, Anno, 7};

    static Ord01b *finestra(int riga = 0)
    {
        auto *w = registro().mostra<Ord01b>(nullptr, RigaOrdineFornitore{Bolla, riga, QString()});
        EXPECT_TRUE(w);
        return w;
    }

    static void invio(QLineEdit *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }

    data::Row leggi(const QString &sql, const QVariantList &valori = {})
    {
        auto r = db.first(sql, valori);
        EXPECT_TRUE(r.ok() && r->has_value()) << sql.toStdString();
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    data::Row riga(int bns)
    {
        return leggi(sb("SELECT * FROM ordini WHERE codutente = 1 AND bannoc = ? AND bnumer = 7 AND bns = ?"),
                     {Anno, bns});
    }

    // Item A1 and its barcode: purchased, on hand, stock value; barcode
    // purchased and on hand; what the journal holds for line 1.
    QList<double> magazzino()
    {
        const data::Row a = leggi(sb("SELECT qacq, qgia, valgia FROM articoli WHERE codart = 'A1'"));
        const data::Row e = leggi(sb("SELECT eacq, egia FROM codean WHERE eanare = ?"), {Ean});
        auto g = items::registrazione(db, {sb("ordini"), 1, Anno, 7, 1});
        EXPECT_TRUE(g.ok());
        const double giornale = g.ok() && g->has_value() ? (**g).qgia : 0;
        return {a.real(sb("qacq")), a.real(sb("qgia")), arrotonda(a.real(sb("valgia")), 4),
                e.real(sb("eacq")), e.real(sb("egia")), giornale};
    }

    // Everything a save may write, to show that a refusal wrote nothing.
    QString fotografia()
    {
        return test::fotografia(db, {"SELECT * FROM testao", "SELECT * FROM ordini ORDER BY bns",
                                "SELECT * FROM articoli ORDER BY codart", "SELECT * FROM codean",
                                "SELECT * FROM movimag"});
    }

    void fattura() { ASSERT_TRUE(db.exec(sb("UPDATE testao SET fl2ts = 'F' WHERE numero = 7")).ok()); }
};

// The stored line of the note, with both quantities; Enter in the ordered
// quantity hands it, as typed, to the delivered one and saves nothing;
// Enter in the unit does nothing.
TEST_F(RigaBolla, TheNotesLineShowsAndEnterInTheOrderedQuantityHandsItOn)
{
    Ord01b *w = finestra(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), sb("Gestione Bolle-Inserimento Articolo"));
    EXPECT_TRUE(w->rigaSalvata());
    EXPECT_EQ(w->codarw->text(), sb("A1"));
    EXPECT_EQ(w->eanw->text(), Ean);
    EXPECT_EQ(w->colliw->text(), sb("5"));
    EXPECT_EQ(w->quanciw->text(), sb("5"));
    EXPECT_EQ(w->umw->text(), sb("PZ"));
    const QString prima = fotografia();
    w->quanciw->setText(sb("3"));
    w->colliw->setText(sb("7.5"));
    invio(w->colliw);
    EXPECT_EQ(w->quanciw->text(), sb("7.5"));
    EXPECT_EQ(w->colliw->text(), sb("7.5"));
    EXPECT_EQ(w->focusWidget(), w->quanciw);
    invio(w->umw);
    EXPECT_EQ(fotografia(), prima);
    EXPECT_TRUE(w->rigaSalvata());
}

// Each correction moves item, barcode and journal by the change of the
// delivered quantity since the last posting, a fractional one exactly;
// the stock value follows at the cost loaded with the receipt; a line
// saved unchanged moves nothing.  The ordered quantity is stored apart.
TEST_F(RigaBolla, ACorrectionMovesTheDifferenceOnly)
{
    // After the receipt: 2 on hand worth 4, and 5 at 2 each.
    EXPECT_EQ(magazzino(), (QList<double>{5, 7, 14, 5, 5, 5}));
    struct Passo {
        const char *ordinata, *consegnata;
        QList<double> atteso;       // qacq, qgia, valgia, eacq, egia, journal
    };
    const Passo passi[] = {
        {"10", "8", {8, 10, 20, 8, 8, 8}},
        {"10", "8", {8, 10, 20, 8, 8, 8}},
        {"10", "7,5", {7.5, 9.5, 19, 7.5, 7.5, 7.5}},
        {"10", "7,5", {7.5, 9.5, 19, 7.5, 7.5, 7.5}},
        {"4", "0,25", {0.25, 2.25, 4.5, 0.25, 0.25, 0.25}},
    };
    for (const Passo &p : passi) {
        SCOPED_TRACE(std::string(p.consegnata));
        Ord01b *w = finestra(1);
        ASSERT_TRUE(w);
        w->colliw->setText(sb(p.ordinata));
        w->quanciw->setText(sb(p.consegnata));
        invio(w->quanciw);
        // Saved: the window goes on with a new line.
        EXPECT_FALSE(w->rigaSalvata());
        EXPECT_EQ(magazzino(), p.atteso);
        const data::Row r = riga(1);
        EXPECT_EQ(r.real(sb("quantita")), leggiNumero(sb(p.ordinata)).value_or(-1));
        EXPECT_EQ(r.real(sb("quanci")), p.atteso.at(0));
        EXPECT_EQ(r.real(sb("collic")), p.atteso.at(0));
        w->close();
        eliminaChiuse();
    }
    // The average cost is the value over the quantity on hand.
    EXPECT_DOUBLE_EQ(leggi(sb("SELECT cosmp FROM articoli WHERE codart = 'A1'")).real(sb("cosmp")), 2);
}

// A line saved unchanged moves no item or barcode counter, and the
// journal still holds what the receipt loaded.
TEST_F(RigaBolla, AnUnchangedLineMovesNothing)
{
    const QList<double> prima = magazzino();
    const QString giacenze = fotografia().section(QLatin1Char('\n'), 2, 3);
    Ord01b *w = finestra(1);
    ASSERT_TRUE(w);
    invio(w->ivaw);
    EXPECT_FALSE(w->rigaSalvata());
    EXPECT_EQ(magazzino(), prima);
    EXPECT_EQ(fotografia().section(QLatin1Char('\n'), 2, 3), giacenze);
    auto g = items::registrazione(db, {sb("ordini"), 1, Anno, 7, 1});
    ASSERT_TRUE(g.ok() && g->has_value());
    EXPECT_EQ((**g).valgia, 10);
}

// A new line of the note takes the next number and its item's unit,
// whatever the unit box says; its delivered quantity is loaded.  A note
// line (a code starting with a blank) takes no unit and moves nothing.
TEST_F(RigaBolla, ANewLineTakesTheItemsUnitAndLoadsItsGoods)
{
    Ord01b *w = finestra();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->riga(), 2);
    scrivi(w->codarw, sb("B2"));
    invio(w->codarw);
    EXPECT_EQ(w->umw->text(), sb("KG"));
    w->umw->setText(sb("XX"));
    w->colliw->setText(sb("4"));
    invio(w->colliw);
    invio(w->quanciw);
    const data::Row r = riga(2);
    EXPECT_EQ(r.text(sb("articoli")), sb("B2"));
    EXPECT_EQ(r.text(sb("unitam")), sb("KG"));
    EXPECT_EQ(r.real(sb("quanci")), 4);
    const data::Row b2 = leggi(sb("SELECT qacq, qgia FROM articoli WHERE codart = 'B2'"));
    EXPECT_EQ(b2.real(sb("qacq")), 4);
    EXPECT_EQ(b2.real(sb("qgia")), 4);
    EXPECT_EQ(w->riga(), 3);

    const QString articoli = fotografia().section(QLatin1Char('\n'), 2, 3);
    scrivi(w->codarw, sb(" B2 SPEDIZIONE"));
    w->umw->setText(sb("PZ"));
    w->colliw->setText(sb("1"));
    invio(w->colliw);
    invio(w->ivaw);
    const data::Row nota = riga(3);
    EXPECT_EQ(nota.text(sb("tipmov")), sb("NO"));
    EXPECT_TRUE(nota.text(sb("unitam")).isEmpty());
    EXPECT_EQ(fotografia().section(QLatin1Char('\n'), 2, 3), articoli);
}

// Once invoiced, the note refuses every save key and the deletion with
// its message, writes nothing and keeps the typed line; Enter in the
// ordered quantity still hands it on.  The quantity test comes first.
TEST_F(RigaBolla, AnInvoicedNoteRefusesSavesAndDeletions)
{
    Ord01b *w = finestra(1);
    ASSERT_TRUE(w);
    fattura();
    const QString prima = fotografia();
    w->colliw->setText(sb("0"));
    test::attendi(MsgQuantitaOrdinataZero);
    invio(w->quanciw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    w->colliw->setText(sb("9"));
    invio(w->colliw);
    EXPECT_EQ(w->quanciw->text(), sb("9"));
    for (QLineEdit *box : {w->quanciw, w->ivaw}) {
        SCOPED_TRACE(box->objectName().toStdString());
        test::attendi(MsgBollaFatturata);
        invio(box);
        EXPECT_TRUE(test::mancanti().isEmpty());
    }
    test::attendi(DomandaCancellaRiga, Risposta::Si);
    test::attendi(MsgBollaFatturata);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(fotografia(), prima);
    EXPECT_TRUE(eAperta(sb("Ord01b")));
    EXPECT_TRUE(w->rigaSalvata());
    EXPECT_EQ(w->codarw->text(), sb("A1"));
    EXPECT_EQ(w->colliw->text(), sb("9"));
    EXPECT_EQ(w->quanciw->text(), sb("9"));
}

// A stored line keeps its item: another code is refused by its Enter and
// by the save, and nothing moves.
TEST_F(RigaBolla, AStoredLineKeepsItsItem)
{
    Ord01b *w = finestra(1);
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
    EXPECT_EQ(w->codarw->text(), sb("B2"));
    EXPECT_EQ(w->quanciw->text(), sb("9"));
}

// Deleting a corrected line of a received note takes back everything it
// moved: item, barcode and value as before the receipt.
TEST_F(RigaBolla, DeletingALineTakesItsGoodsBack)
{
    Ord01b *w = finestra(1);
    ASSERT_TRUE(w);
    w->quanciw->setText(sb("8"));
    invio(w->quanciw);
    w->close();
    eliminaChiuse();
    w = finestra(1);
    ASSERT_TRUE(w);
    test::attendi(DomandaCancellaRiga, Risposta::Si);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(eAperta(sb("Ord01b")));
    EXPECT_EQ(magazzino(), (QList<double>{0, 2, 4, 0, 0, 0}));
    EXPECT_EQ(*db.count(sb("ordini")), 0);
}

// A line of an order not received yet is not saved here.
TEST_F(RigaBolla, AnOrderNotReceivedIsNotANote)
{
    ASSERT_TRUE(db.exec(sb("UPDATE testao SET fl2ts = 'O', fl1ts = ' ' WHERE numero = 7")).ok());
    Ord01b *w = finestra(1);
    ASSERT_TRUE(w);
    const QString prima = fotografia();
    w->quanciw->setText(sb("9"));
    test::attendi(MsgNonBollaFornitore);
    invio(w->quanciw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(fotografia(), prima);
}

// From the note editor: "Inserimento Articoli " opens this window on the
// note, a corrected delivered quantity is stored, and the editor behind
// shows the new quantity in its totals.
TEST_F(RigaBolla, TheNoteEditorOpensItAndFollowsItsSave)
{
    auto *editor = registro().mostra<ord02b>(nullptr, Bolla);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->qcow->text(), sb("5"));
    ASSERT_TRUE(editor->Command5->isEnabled());
    QTest::mouseClick(editor->Command5, Qt::LeftButton);
    Ord01b *w = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *r = qobject_cast<Ord01b *>(t); r && r->isVisible())
            w = r;
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->rigaSalvata());
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = finestra(1);
    ASSERT_TRUE(w && w->rigaSalvata());
    w->quanciw->setText(sb("8"));
    invio(w->quanciw);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(riga(1).real(sb("quanci")), 8);
    EXPECT_EQ(editor->qcow->text(), sb("8"));
}

} // namespace
} // namespace prova_ord01b
