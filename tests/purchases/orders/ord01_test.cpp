// The supplier-order line window Ord01 driven as a user drives it: the
// load of a new, stored or item-given line, the cost block on its worked
// examples, the item lookup (the supplier's list row in force, the item
// card, the supplier's code), the save keys and their tests in order, a
// refused save keeping the typed line, the guard on a stored line's item,
// the deletion, the barcode picker's answer, the new-item road back to
// the same line, and the order editor following the saves.

#include "tables/finestre_prova.h"

#include "core/formato.h"
#include "core/griglia_righe.h"
#include "documents/salvataggio_riga.h"
#include "items/art03a.h"
#include "items/art07o.h"
#include "items/contesto_articoli.h"
#include "items/scelta_barcode_acquisto.h"
#include "purchases/orders/Ord01.h"
#include "purchases/orders/apertura_ordini.h"
#include "purchases/orders/ord02.h"
#include "purchases/orders/ord05.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/righe_acquisto.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::purchases::orders;
using documents::ChiaveDocumento;

namespace prova_ord01 {
namespace {

QString sv(const char *t) { return QString::fromUtf8(t); }

class RigaOrdine : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = Anno;
        inserisci(sv("fornitori"), {{sv("codfornitore"), 5}, {sv("dscfornitore"), sv("ROSSI SPA")},
                                    {sv("codlif"), sv("F1")}});
        ordine();
        inserisci(sv("articoli"), {{sv("codart"), sv("ART1")}, {sv("desart"), sv("VITI")}, {sv("cobart"), 10},
                                   {sv("cofart"), 9}, {sv("sc1art"), 10}, {sv("ivart"), sv("22")},
                                   {sv("codafo"), sv("F-ART1")}, {sv("conai"), 0.2}, {sv("scomag"), sv("10+1")},
                                   {sv("umart"), sv("PZ")}, {sv("imbart"), 6}});
        inserisci(sv("articoli"), {{sv("codart"), sv("L'ART")}, {sv("desart"), sv("DADI")}, {sv("cobart"), 4},
                                   {sv("cofart"), 4}, {sv("ivart"), sv("10")}, {sv("codafo"), sv("D'1")},
                                   {sv("umart"), sv("KG")}});
        // The list row in force at the order's date, and a later one.
        listino(sv("ART1"), 8, 7.5, sv("2000-01-01"));
        listino(sv("ART1"), 99, 99, QString(QString::number(Anno + 1) + sv("-01-01")));
    }

    static inline const int Anno = QDate::currentDate().year();
    static inline const ChiaveDocumento Ordine{1, Anno, 1};

    void ordine(const char *fl2ts = "O", const char *fl1ts = " ")
    {
        ASSERT_TRUE(db.exec(sv("DELETE FROM testao")).ok());
        inserisci(sv("testao"), {{sv("codutente"), 1}, {sv("anno"), Anno}, {sv("numero"), 1},
                                 {sv("dataor"), QString(QString::number(Anno) + sv("-03-10"))}, {sv("codfor"), 5},
                                 {sv("dscfornitore"), sv("ROSSI SPA")}, {sv("tipodoc"), sv("ORDFOR")},
                                 {sv("fl2ts"), sv(fl2ts)}, {sv("fl1ts"), sv(fl1ts)}});
    }

    void listino(const QString &codart, double cobart, double cofart, const QString &datval)
    {
        inserisci(sv("listi02"), {{sv("codlis"), sv("F1")}, {sv("codart"), codart}, {sv("cobart"), cobart},
                                  {sv("cofart"), cofart}, {sv("sc1art"), 5}, {sv("sc2art"), 0}, {sv("sc3art"), 0},
                                  {sv("conan"), 0.3}, {sv("datval"), datval}});
    }

    void rigaSalvata(int bns, const char *articolo = "ART1")
    {
        inserisci(sv("ordini"), {{sv("codutente"), 1}, {sv("bannoc"), Anno}, {sv("bnumer"), 1}, {sv("bns"), bns},
                                 {sv("tipmov"), sv("AR")}, {sv("articoli"), sv(articolo)},
                                 {sv("eanrig"), sv("8000000000017")}, {sv("descrizione"), sv("VITI VECCHIE")},
                                 {sv("quantita"), 3}, {sv("quanci"), 1}, {sv("costob"), 12.5}, {sv("sc1ord"), 2.5},
                                 {sv("sc2ord"), 0}, {sv("sc3ord"), 0}, {sv("costof"), 12.1875}, {sv("conai"), 0},
                                 {sv("iva"), sv("22")}, {sv("unitam"), sv("PZ")}, {sv("bflag2"), sv("SM")},
                                 {sv("codafo"), sv("F-ART1")}});
    }

    static Ord01 *finestra(int riga = 0, const QString &articolo = QString())
    {
        auto *w = registro().mostra<Ord01>(nullptr, RigaOrdineFornitore{Ordine, riga, articolo});
        EXPECT_TRUE(w);
        return w;
    }

    static void invio(QLineEdit *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }

    std::optional<data::Row> rigaOrdine(int bns)
    {
        auto r = db.first(sv("SELECT * FROM ordini WHERE codutente = 1 AND bannoc = ? AND bnumer = 1 AND bns = ?"),
                          {Anno, bns});
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : std::nullopt;
    }

    static QStringList testi(const QList<QLineEdit *> &caselle)
    {
        QStringList out;
        for (QLineEdit *c : caselle)
            out << c->text();
        return out;
    }

    static QList<QLineEdit *> tutte(Ord01 *w)
    {
        return {w->codarw, w->eanw,   w->codfow,  w->desarw, w->costobw, w->sco1w, w->sco2w, w->sco3w,
                w->smw,    w->conaiw, w->costofw, w->colliw, w->quanciw, w->ivaw,  w->umw};
    }
};

// A new line on an order without lines is line 1, on lines 1, 2 and 5
// line 6, its number boxes "0"; a stored line shows every field, its
// supplier's code too; a new line handed an item shows it looked up.
TEST_F(RigaOrdine, TheWindowLoadsANewAStoredOrAnItemGivenLine)
{
    Ord01 *w = finestra();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), sv("Ordini-Inserimento Articolo"));
    EXPECT_EQ(w->riga(), 1);
    EXPECT_FALSE(w->rigaSalvata());
    EXPECT_EQ(testi(tutte(w)), (QStringList{{}, {}, {}, {}, sv("0"), sv("0"), sv("0"), sv("0"), {}, sv("0"), sv("0"),
                                            sv("0"), sv("0"), sv("0"), {}}));
    EXPECT_EQ(w->focusWidget(), w->codarw);
    EXPECT_TRUE(eGiallo(w->codarw));
    EXPECT_EQ(w->Command5->text(), sv("Nuovo  Articolo"));
    EXPECT_TRUE(w->eanw->isReadOnly());
    EXPECT_TRUE(w->codfow->isReadOnly());
    // The boxes that only show, the unit and the delivered quantity never
    // turn yellow; the others do when they take the focus.
    for (QLineEdit *box : {w->eanw, w->codfow, w->quanciw, w->umw, w->costobw, w->colliw}) {
        box->setFocus();
        QApplication::processEvents();
    }
    EXPECT_EQ(gialle({w->eanw, w->codfow, w->quanciw, w->umw}), QStringList());
    EXPECT_EQ(gialle({w->colliw}), QStringList{sv("colliw")});
    w->close();

    rigaSalvata(1);
    rigaSalvata(2);
    rigaSalvata(5);
    w = finestra();
    EXPECT_EQ(w->riga(), 6);
    w->close();

    w = finestra(2);
    EXPECT_TRUE(w->rigaSalvata());
    EXPECT_EQ(testi(tutte(w)),
              (QStringList{sv("ART1"), sv("8000000000017"), sv("F-ART1"), sv("VITI VECCHIE"), sv("12,50000"), sv("2,5"),
                           sv("0"), sv("0"), sv("SM"), sv("0"), sv("12,18750"), sv("3"), sv("1"), sv("22"), sv("PZ")}));
    w->close();

    w = finestra(0, sv("ART1"));
    EXPECT_FALSE(w->rigaSalvata());
    EXPECT_EQ(w->codarw->text(), sv("ART1"));
    EXPECT_EQ(w->desarw->text(), sv("VITI"));
    EXPECT_EQ(w->costobw->text(), sv("8"));
    EXPECT_EQ(w->colliw->text(), sv("0"));
    EXPECT_EQ(w->quanciw->text(), sv("0"));
}

// Opened by no order, the window does not open, and says why.
TEST_F(RigaOrdine, WithoutAnOrderTheWindowDoesNotOpen)
{
    test::attendi(MsgNessunDocumentoAcquisto);
    EXPECT_FALSE(registro().mostra(sv("Ord01")));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// The cost block on its worked examples: Enter in the base cost computes
// the final cost and moves on; the dot of the keypad is the decimal point.
TEST_F(RigaOrdine, TheCostBlockComputesTheFinalCost)
{
    struct Caso {
        const char *base, *s1, *s2, *s3, *sm, *conai;
        const char *baseMostrata, *finito;
    };
    const Caso casi[] = {
        {"100", "10", "5", "2", "", "0", "100,00000", "83,79000"},
        {"11", "0", "0", "0", "10+1", "0,5", "11,00000", "10,50000"},
        {"1", "0", "0", "0", "2+1", "0", "1,00000", "0,66667"},
        {"3", "0", "0", "0", "+5", "0", "3,00000", "3,00000"},
        {"3", "0", "0", "0", "SM", "0", "3,00000", "3,00000"},
        {"3", "0", "0", "0", "2.5+1", "0", "3,00000", "2,00000"},
        {"12.5", "", "", "", "", "", "12,50000", "12,50000"},
        {"999,5", "0", "0", "0", "", "0", "999,50000", "999,50000"},
    };
    Ord01 *w = finestra();
    ASSERT_TRUE(w);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.base);
        w->costobw->setText(sv(c.base));
        w->sco1w->setText(sv(c.s1));
        w->sco2w->setText(sv(c.s2));
        w->sco3w->setText(sv(c.s3));
        w->smw->setText(sv(c.sm));
        w->conaiw->setText(sv(c.conai));
        w->costofw->setText(sv("77"));
        invio(w->costobw);
        EXPECT_EQ(w->costobw->text(), sv(c.baseMostrata));
        EXPECT_EQ(w->costofw->text(), sv(c.finito));
        EXPECT_EQ(w->focusWidget(), w->sco1w);
        for (QLineEdit *box : {w->sco1w, w->sco2w, w->sco3w, w->conaiw})
            EXPECT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
    }
    // The chain of the block, from the base cost to the ordered quantity.
    const QList<QLineEdit *> catena{w->costobw, w->sco1w, w->sco2w, w->sco3w, w->smw, w->conaiw, w->costofw, w->colliw};
    for (int i = 0; i + 1 < catena.size(); ++i) {
        invio(catena.at(i));
        EXPECT_EQ(w->focusWidget(), catena.at(i + 1)) << catena.at(i)->objectName().toStdString();
    }
}

// Letters in a cost box, a goods discount with a negative part and a base
// cost of a thousand or more are refused on their box, nothing computed.
TEST_F(RigaOrdine, ACostBoxThatIsNoNumberIsRefused)
{
    struct Caso {
        QLineEdit *Ord01::*box;
        const char *testo;
        const char *messaggio;
    };
    const Caso casi[] = {
        {&Ord01::sco1w, "abc", "non è un numero valido"},
        {&Ord01::conaiw, "1x", "non è un numero valido"},
        {&Ord01::smw, "5+-1", "non possono essere negativi"},
        {&Ord01::costobw, "1.234,5", "Il Costo Base deve essere minore di 1.000,00"},
        {&Ord01::costobw, "1000", "Il Costo Base deve essere minore di 1.000,00"},
    };
    Ord01 *w = finestra();
    ASSERT_TRUE(w);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        for (QLineEdit *box : {w->costobw, w->sco1w, w->sco2w, w->sco3w, w->conaiw})
            box->setText(sv("1"));
        w->smw->clear();
        w->costofw->setText(sv("5"));
        QLineEdit *box = w->*c.box;
        box->setText(sv(c.testo));
        test::attendi(sv(c.messaggio));
        invio(w->costobw);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(w->costofw->text(), sv("5"));
        EXPECT_EQ(w->focusWidget(), box);
        EXPECT_TRUE(eGiallo(box));
    }
}

// The item by its code: the supplier's list row in force at the order's
// date gives the costs, the card the rest; an item with no list row keeps
// its card's costs; an unknown code says so and keeps the boxes; an
// apostrophe in a code finds its item.
TEST_F(RigaOrdine, TheItemLookupTakesTheSuppliersListRowInForce)
{
    Ord01 *w = finestra();
    ASSERT_TRUE(w);
    scrivi(w->codarw, sv("ART1"));
    invio(w->codarw);
    // The final cost shown is the one the save stores: the list's base less
    // its discount and goods discount, plus the levy (the row's own final
    // cost, 7,5, does not follow them).
    EXPECT_EQ(testi({w->desarw, w->costobw, w->costofw, w->sco1w, w->smw, w->conaiw, w->ivaw, w->codfow, w->umw}),
              (QStringList{sv("VITI"), sv("8"), sv("7,20909"), sv("5"), sv("10+1"), sv("0,3"), sv("22"), sv("F-ART1"),
                           sv("PZ")}));
    EXPECT_EQ(w->focusWidget(), w->colliw);

    // The supplier's code gives the item's own costs back.
    invio(w->codfow);
    EXPECT_EQ(testi({w->codarw, w->costobw, w->costofw, w->sco1w, w->conaiw}),
              (QStringList{sv("ART1"), sv("10"), sv("8,38182"), sv("10"), sv("0,2")}));
    EXPECT_EQ(w->focusWidget(), w->codfow);

    test::attendi(documents::MsgArticoloInesistente);
    scrivi(w->codarw, sv("NONCE"));
    invio(w->codarw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->costobw->text(), sv("10"));
    EXPECT_EQ(w->focusWidget(), w->colliw);

    scrivi(w->codarw, sv("L'ART"));
    invio(w->codarw);
    EXPECT_EQ(testi({w->desarw, w->costobw, w->ivaw, w->codfow, w->umw}),
              (QStringList{sv("DADI"), sv("4"), sv("10"), sv("D'1"), sv("KG")}));
    w->codarw->clear();
    invio(w->codfow);
    EXPECT_EQ(w->codarw->text(), sv("L'ART"));
}

// The save keys test in order: the ordered quantity (Enter in the two
// quantities only), then the order's state; a stored line then shows the
// next new line and the row holds the boxes, a "." typed in the quantity
// read as the decimal point.
TEST_F(RigaOrdine, TheSaveKeysTestTheQuantityThenTheOrder)
{
    Ord01 *w = finestra();
    ASSERT_TRUE(w);
    scrivi(w->codarw, sv("ART1"));
    invio(w->codarw);
    for (QLineEdit *box : {w->colliw, w->quanciw}) {
        SCOPED_TRACE(box->objectName().toStdString());
        test::attendi(MsgQuantitaOrdinataZero);
        invio(box);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(righe(sv("ordini")), 0);
    }
    // Letters in the quantity are refused, not read as 0.
    w->colliw->setText(sv("due"));
    test::attendi(sv("non è un numero valido"));
    invio(w->colliw);
    EXPECT_TRUE(test::mancanti().isEmpty());

    // A received order: the quantity test comes first, then its refusal.
    ordine("B", "E");
    w->colliw->setText(sv("0"));
    test::attendi(MsgQuantitaOrdinataZero);
    invio(w->colliw);
    for (QLineEdit *box : {w->ivaw, w->umw}) {
        test::attendi(MsgOrdineEvasoNonModificabile);
        invio(box);
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(sv("ordini")), 0);
    EXPECT_EQ(w->codarw->text(), sv("ART1"));

    ordine();
    w->colliw->setText(sv("12.5"));
    invio(w->colliw);
    ASSERT_EQ(righe(sv("ordini")), 1);
    const auto r = rigaOrdine(1);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->real(sv("quantita")), 12.5);
    EXPECT_EQ(r->text(sv("articoli")), sv("ART1"));
    EXPECT_EQ(r->text(sv("codafo")), sv("F-ART1"));
    // The final cost is stored as computed: 8 less 5 per cent, 10+1, +0,3.
    EXPECT_DOUBLE_EQ(r->real(sv("costof")), 7.20909);
    EXPECT_DOUBLE_EQ(r->real(sv("totrig")), 90.11);
    // The window goes on with the next new line.
    EXPECT_EQ(w->riga(), 2);
    EXPECT_FALSE(w->rigaSalvata());
    EXPECT_TRUE(w->codarw->text().isEmpty());
    EXPECT_EQ(w->colliw->text(), sv("0"));

    // Enter in the VAT box stores a line without an item and quantity 0.
    invio(w->ivaw);
    EXPECT_EQ(righe(sv("ordini")), 2);
}

// A save the rule refuses keeps the window open with the typed line.
TEST_F(RigaOrdine, ARefusedSaveKeepsTheTypedLine)
{
    Ord01 *w = finestra();
    ASSERT_TRUE(w);
    scrivi(w->codarw, sv("NONCE"));
    scrivi(w->desarw, sv("SCRITTA A MANO"));
    w->colliw->setText(sv("4"));
    test::attendi(documents::MsgArticoloInesistente);
    invio(w->colliw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(sv("ordini")), 0);
    EXPECT_EQ(w->codarw->text(), sv("NONCE"));
    EXPECT_EQ(w->desarw->text(), sv("SCRITTA A MANO"));
    EXPECT_EQ(w->colliw->text(), sv("4"));
    EXPECT_TRUE(eAperta(sv("Ord01")));
}

// A stored line saved again keeps its supplier's code.
TEST_F(RigaOrdine, AStoredLineSavedAgainKeepsItsSuppliersCode)
{
    rigaSalvata(1);
    Ord01 *w = finestra(1);
    ASSERT_TRUE(w);
    invio(w->quanciw);
    const auto r = rigaOrdine(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(sv("codafo")), sv("F-ART1"));
    EXPECT_EQ(righe(sv("ordini")), 1);
}

// Another item on a stored line is refused, by Enter in the code or by the
// picker, and the deletion is disabled; the line stays as stored.
TEST_F(RigaOrdine, AStoredLineKeepsItsItem)
{
    rigaSalvata(1);
    Ord01 *w = finestra(1);
    ASSERT_TRUE(w);
    scrivi(w->codarw, sv("L'ART"));
    test::attendi(documents::MsgCodiciDiversi);
    invio(w->codarw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_EQ(w->desarw->text(), sv("VITI VECCHIE"));
    w->close();

    w = finestra(1);
    test::attendi(documents::MsgCodiciDiversi);
    w->sceltaBarcode({true, sv("L'ART"), sv("DADI"), sv("8000000000024")});
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_EQ(w->eanw->text(), sv("8000000000017"));
    // Saved anyway, the rule refuses it too.
    w->codarw->setText(sv("L'ART"));
    test::attendi(documents::MsgCodiciDiversi);
    invio(w->quanciw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(rigaOrdine(1)->text(sv("articoli")), sv("ART1"));
}

// The deletion asks first; a line of a received order is not deleted.
TEST_F(RigaOrdine, DeletingALineAsksAndIsRefusedOnAReceivedOrder)
{
    rigaSalvata(1);
    Ord01 *w = finestra(1);
    ASSERT_TRUE(w);
    test::attendi(DomandaCancellaRiga, Risposta::No);
    clic(w->Command2);
    EXPECT_EQ(righe(sv("ordini")), 1);
    EXPECT_TRUE(eAperta(sv("Ord01")));
    EXPECT_EQ(test::ricevuti().last().titolo, TitoloCancellaRiga);

    ordine("B", "E");
    test::attendi(DomandaCancellaRiga, Risposta::Si);
    test::attendi(MsgOrdineEvasoNonModificabile);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(sv("ordini")), 1);

    ordine();
    test::attendi(DomandaCancellaRiga, Risposta::Si);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(sv("ordini")), 0);
    EXPECT_FALSE(eAperta(sv("Ord01")));
}

// The barcode picker's answer: Enter on a new line looks the chosen item
// up and writes its description and barcode; on a stored line only code,
// description and barcode change, what was typed is dropped; closing
// without Enter takes the item last clicked, or leaves the line as it was.
TEST_F(RigaOrdine, ThePickersAnswerReloadsTheLine)
{
    Ord01 *w = finestra();
    ASSERT_TRUE(w);
    w->costobw->setText(sv("55"));
    w->sceltaBarcode({true, sv("ART1"), sv("VITI ROSSE"), sv("8000000000017")});
    EXPECT_EQ(testi({w->codarw, w->desarw, w->eanw, w->costobw, w->colliw}),
              (QStringList{sv("ART1"), sv("VITI ROSSE"), sv("8000000000017"), sv("8"), sv("0")}));
    EXPECT_EQ(w->focusWidget(), w->costobw);

    w->sceltaBarcode({false, sv("L'ART"), {}, {}});
    EXPECT_EQ(testi({w->codarw, w->desarw, w->eanw}), (QStringList{sv("L'ART"), sv("DADI"), {}}));
    w->sceltaBarcode({false, {}, {}, {}});
    EXPECT_TRUE(w->codarw->text().isEmpty());
    w->close();

    rigaSalvata(1);
    w = finestra(1);
    w->costobw->setText(sv("55"));
    w->sceltaBarcode({true, sv("ART1"), sv("VITI BLU"), sv("8000000000031")});
    EXPECT_EQ(testi({w->codarw, w->desarw, w->eanw, w->costobw, w->colliw}),
              (QStringList{sv("ART1"), sv("VITI BLU"), sv("8000000000031"), sv("12,50000"), sv("3")}));
    EXPECT_EQ(w->focusWidget(), w->costobw);
}

// "Nuovo  Articolo" opens the new-item card over the line; when the card
// and the barcodes that follow it close, a new line takes the new item and
// a stored line stays as it was.
TEST_F(RigaOrdine, TheNewItemRoadComesBackToTheSameLine)
{
    registro().registra(sv("ean01"), [] { return new QWidget; });
    struct Caso {
        int riga;
        const char *atteso;
    };
    rigaSalvata(1);
    const Caso casi[] = {{0, "L'ART"}, {1, "ART1"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.riga);
        contesto().codice_articolo = QString();
        Ord01 *w = finestra(c.riga);
        ASSERT_TRUE(w);
        const int riga = w->riga();
        clic(w->Command5);
        ASSERT_TRUE(eAperta(sv("art03a")));
        EXPECT_EQ(contesto<ContestoArticoli>().da_ordine, sv("1"));
        // The card stores the item and hands over to its barcodes.
        contesto().codice_articolo = sv("L'ART");
        QWidget *barcode = registro().mostra(sv("ean01"), w);
        ASSERT_TRUE(barcode);
        registro().chiudi(sv("art03a"));
        eliminaChiuse();
        EXPECT_TRUE(w->codarw->text().isEmpty() || c.riga != 0);
        registro().chiudi(sv("ean01"));
        eliminaChiuse();
        EXPECT_EQ(w->riga(), riga);
        EXPECT_EQ(w->codarw->text(), sv(c.atteso));
        w->close();
        eliminaChiuse();
    }
}

// The order editor opens the window on its order and shows each stored
// line from the save's notice.
TEST_F(RigaOrdine, TheOrderEditorFollowsTheStoredLines)
{
    auto *editor = registro().mostra<ord02>(nullptr, AperturaOrdineFornitore{Ordine, QString(), QString(), false});
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->Command5->isEnabled());
    clic(editor->Command5);
    auto *w = aperta<Ord01>(sv("Ord01"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->documento(), Ordine);
    scrivi(w->codarw, sv("ART1"));
    invio(w->codarw);
    w->colliw->setText(sv("4"));
    invio(w->colliw);
    avvisiConsegnati();
    EXPECT_EQ(editor->flex1->righe(), 1);
    EXPECT_EQ(editor->totcow->text(), sv("4,000"));
    editor->apriRiga(0);
    w = aperta<Ord01>(sv("Ord01"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->rigaSalvata());
    EXPECT_EQ(w->riga(), 1);
}

// After each stored line, whichever save key stored it, the next line
// starts in the item code, yellow, as a new line does; the editor behind
// follows the saves without taking the focus.
TEST_F(RigaOrdine, AfterASaveTheNextLineStartsInTheItemCode)
{
    auto *editor = registro().mostra<ord02>(nullptr, AperturaOrdineFornitore{Ordine, QString(), QString(), false});
    ASSERT_TRUE(editor);
    clic(editor->Command5);
    auto *w = aperta<Ord01>(sv("Ord01"));
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    for (QLineEdit *Ord01::*tasto : {&Ord01::colliw, &Ord01::quanciw, &Ord01::ivaw, &Ord01::umw}) {
        QLineEdit *box = w->*tasto;
        SCOPED_TRACE(box->objectName().toStdString());
        scrivi(w->codarw, sv("ART1"));
        invio(w->codarw);
        EXPECT_EQ(w->focusWidget(), w->colliw);
        scrivi(w->colliw, sv("2"));
        const qint64 prima = righe(sv("ordini"));
        invio(box);
        avvisiConsegnati();
        EXPECT_EQ(righe(sv("ordini")), prima + 1);
        EXPECT_TRUE(w->codarw->text().isEmpty());
        EXPECT_EQ(w->focusWidget(), w->codarw);
        EXPECT_EQ(gialle({w->codarw, w->colliw, w->quanciw, w->ivaw}), QStringList{sv("codarw")});
    }
}

// The barcode and the supplier's code only show what the item gives: they
// look read-only (grey) from the start and stay so whichever box takes the
// focus or a refusal clears the colours, and typing into them changes
// nothing.
TEST_F(RigaOrdine, TheBoxesThatOnlyShowLookReadOnly)
{
    Ord01 *w = finestra(0, sv("ART1"));
    ASSERT_TRUE(w);
    const QColor grigio(224, 224, 224);
    for (QLineEdit *box : {w->codarw, w->eanw, w->costobw, w->colliw, w->codfow}) {
        box->setFocus();
        QApplication::processEvents();
        for (QLineEdit *sola : {w->eanw, w->codfow}) {
            EXPECT_TRUE(sola->isReadOnly()) << sola->objectName().toStdString();
            EXPECT_EQ(sola->palette().color(QPalette::Base), grigio)
                << sola->objectName().toStdString() << " after " << box->objectName().toStdString();
        }
    }
    // A refusal clears the colours of the window, not theirs.
    w->sco1w->setText(sv("abc"));
    test::attendi(sv("non è un numero valido"));
    invio(w->costobw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    for (QLineEdit *sola : {w->eanw, w->codfow})
        EXPECT_EQ(sola->palette().color(QPalette::Base), grigio) << sola->objectName().toStdString();
    QTest::keyClicks(w->eanw, sv("123"));
    EXPECT_TRUE(w->eanw->text().isEmpty());
}

// An order just made shows in the list of orders what its lines are
// worth: the taxable amount, VAT and total follow each stored and each
// deleted line.
TEST_F(RigaOrdine, TheListOfOrdersShowsWhatTheLinesJustStoredAreWorth)
{
    Ord01 *w = finestra();
    ASSERT_TRUE(w);
    // 4 at 7,20909 (22 %) and 3 at 4 (10 %).
    for (const auto &[codice, quantita] : {std::pair{"ART1", "4"}, std::pair{"L'ART", "3"}}) {
        scrivi(w->codarw, sv(codice));
        invio(w->codarw);
        scrivi(w->colliw, sv(quantita));
        invio(w->colliw);
    }
    ASSERT_EQ(righe(sv("ordini")), 2);
    documents::SelezioneDocumenti s;
    s.lato = documents::Lato::Acquisto;
    s.societa = 1;
    s.anno = Anno;
    s.stato = sv("O");
    auto *elenco = registro().mostra<ord05>(nullptr, s);
    ASSERT_TRUE(elenco);
    const auto cella = [elenco](const char *intestazione) {
        const QAbstractItemModel *m = elenco->flex1->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == sv(intestazione))
                return m->index(0, c).data().toString();
        return sv("<nessuna colonna>");
    };
    ASSERT_EQ(elenco->flex1->model()->rowCount(), 1);
    EXPECT_EQ(cella("Imponibile"), sv("40,84"));
    EXPECT_EQ(cella("Totale"), sv("48,38"));

    // The second line deleted: the list, read again, shows the first only.
    w->close();
    eliminaChiuse();
    w = finestra(2);
    ASSERT_TRUE(w);
    test::attendi(DomandaCancellaRiga, Risposta::Si);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    avvisiConsegnati();
    EXPECT_EQ(cella("Imponibile"), sv("28,84"));
    EXPECT_EQ(cella("Totale"), sv("35,18"));
}

// F3 in the code or the description opens the barcode picker from the
// typed text, with the order's supplier; the description handed is cut to
// 35 characters.
TEST_F(RigaOrdine, F3OpensTheBarcodePickerFromTheTypedText)
{
    using SceltaProva = FinestraRicevente<items::InizioSceltaBarcodeAcquisto>;
    registro().registra(sv("art07o"), [] { return new SceltaProva; });
    Ord01 *w = finestra();
    ASSERT_TRUE(w);
    scrivi(w->codarw, sv("AR"));
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F3);
    ASSERT_TRUE(SceltaProva::ricevuta);
    EXPECT_EQ(SceltaProva::ricevuta->codice, sv("AR"));
    EXPECT_TRUE(SceltaProva::ricevuta->descrizione.isEmpty());
    EXPECT_EQ(SceltaProva::ricevuta->fornitore, sv("ROSSI SPA"));
    SceltaProva::ricevuta.reset();
    scrivi(w->desarw, QString(35, QLatin1Char('V')) + sv("OLTRE"));
    w->desarw->setFocus();
    QTest::keyClick(w->desarw, Qt::Key_F3);
    ASSERT_TRUE(SceltaProva::ricevuta);
    EXPECT_EQ(SceltaProva::ricevuta->descrizione, QString(35, QLatin1Char('V')));
    EXPECT_TRUE(SceltaProva::ricevuta->codice.isEmpty());
    // The line window stays open under the picker.
    EXPECT_TRUE(eAperta(sv("Ord01")));
    SceltaProva::ricevuta.reset();
}

// The real picker from F3: Enter on the row of the item's second barcode
// writes code, description and that barcode into this line window, which
// keeps the list's costs and waits in the base cost.
TEST_F(RigaOrdine, ThePickersEnterWritesTheChosenBarcodeIntoThisLineWindow)
{
    inserisci(sv("codean"), {{sv("eanare"), sv("8000000000017")}, {sv("codare"), sv("ART1")}, {sv("desart"), sv("VITI")}});
    inserisci(sv("codean"), {{sv("eanare"), sv("8000000000031")}, {sv("codare"), sv("ART1")}, {sv("desart"), sv("VITI")}});
    Ord01 *w = finestra();
    ASSERT_TRUE(w);
    scrivi(w->codarw, sv("ART1"));
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F3);
    art07o *p = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *a = qobject_cast<art07o *>(t); a && a->isVisible())
            p = a;
    ASSERT_TRUE(p);
    int riga = -1;
    for (int i = 0; i < p->flex1->model()->rowCount(); ++i)
        if (p->flex1->model()->index(i, 2).data(Qt::UserRole).toString().trimmed() == sv("8000000000031"))
            riga = i;
    ASSERT_GE(riga, 0);
    p->flex1->setFocus();
    p->flex1->setCurrentIndex(p->flex1->model()->index(riga, 1));
    QTest::keyClick(p->flex1, Qt::Key_Return);
    EXPECT_FALSE(eAperta(sv("art07o")));
    EXPECT_EQ(w->codarw->text().trimmed(), sv("ART1"));
    EXPECT_EQ(w->eanw->text().trimmed(), sv("8000000000031"));
    EXPECT_EQ(w->desarw->text().trimmed(), sv("VITI"));
    EXPECT_EQ(w->costobw->text(), sv("8"));
    EXPECT_EQ(w->focusWidget(), w->costobw);
}

} // namespace
} // namespace prova_ord01
