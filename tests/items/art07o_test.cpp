// The purchase barcode picker art07o driven as a user drives it: where it
// starts from what the line window handed in, its searches by code and by
// description from the typed text onward (a quote in the text finds its
// rows), one row per barcode, Enter handing back the barcode row,
// "Confermi", the close button and Esc handing back only the code of the
// row last clicked, and every answer reaching only the window that opened
// the picker.

#include "tables/finestre_prova.h"

#include "core/kit.h"
#include "items/art07o.h"
#include "items/scelta_barcode_acquisto.h"

#include <QHeaderView>
#include <QPointer>

using namespace vesk;
using namespace vesk::prove_tabelle;
using items::InizioSceltaBarcodeAcquisto;

namespace {

const QString EanRosso = QStringLiteral("8001111111111");
const QString EanBlu = QStringLiteral("8001111111112");
const QString EanAcciaio = QStringLiteral("8003333333333");
const QString EanMoka = QStringLiteral("8004444444444");

// A window that opens the picker and keeps every row it hands back.
struct Apritore {
    std::unique_ptr<QWidget> finestra = std::make_unique<QWidget>();
    QList<data::Row> ricevute;

    art07o *apri(const InizioSceltaBarcodeAcquisto &inizio)
    {
        return qobject_cast<art07o *>(apriScelta(art07o::nome, finestra.get(), inizio,
                                                 [this](const data::Row &riga) { ricevute << riga; }));
    }
};

class PickerArt07o : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        // barcode, item, description, supplier, purchased, sold, on hand
        barcode(EanRosso, u"A001", u"ALFA ROSSO", u"ROSSI SPA", 10, 4, 6);
        barcode(EanBlu, u"A001", u"ALFA BLU", u"BIANCHI SRL", 5, 0, 5);
        barcode(EanAcciaio, u"B'01", u"L'ACCIAIO", u"D'AMICO SRL", 2.5, 1, 1.5);
        barcode(EanMoka, u"C001", u"MOKA", u"ROSSI SPA", 0, 0, 0);
    }

    void barcode(const QString &ean, QStringView codice, QStringView descrizione, QStringView fornitore,
                 double acquistati, double venduti, double giacenza)
    {
        inserisci(QStringLiteral("codean"),
                  {{QStringLiteral("eanare"), ean}, {QStringLiteral("codare"), codice.toString()},
                   {QStringLiteral("desart"), descrizione.toString()}, {QStringLiteral("desfor"), fornitore.toString()},
                   {QStringLiteral("eacq"), acquistati}, {QStringLiteral("even"), venduti},
                   {QStringLiteral("egia"), giacenza}, {QStringLiteral("colare"), QStringLiteral("NERO")}});
    }

    // The barcodes the grid lists, top to bottom.
    static QStringList barcodes(const art07o *w)
    {
        QStringList out;
        for (int i = 0; i < w->flex1->model()->rowCount(); ++i)
            out << w->flex1->model()->index(i, 2).data(Qt::UserRole).toString();
        return out;
    }

    // The row of the grid showing barcode `ean`.
    static QModelIndex rigaDi(const art07o *w, const QString &ean)
    {
        const int i = int(barcodes(w).indexOf(ean));
        EXPECT_GE(i, 0) << ean.toStdString();
        return w->flex1->model()->index(std::max(i, 0), 1);
    }

    static void clicRiga(art07o *w, const QString &ean)
    {
        const QModelIndex i = rigaDi(w, ean);
        w->flex1->setCurrentIndex(i);
        QTest::mouseClick(w->flex1->viewport(), Qt::LeftButton, {}, w->flex1->visualRect(i).center());
    }

    static void invioSullaRiga(art07o *w, const QString &ean)
    {
        w->flex1->setFocus();
        w->flex1->setCurrentIndex(rigaDi(w, ean));
        QTest::keyClick(w->flex1, Qt::Key_Return);
        eliminaChiuse();
    }
};

TEST_F(PickerArt07o, OpensWhereTheLineWindowSaysWithItsSupplierColumnsAndWidths)
{
    struct Caso {
        const char *nome;
        InizioSceltaBarcodeAcquisto inizio;
        QString codice, descrizione;    // the boxes after the opening
        QStringList righe;
        bool perDescrizione;            // the box that holds the focus
    };
    const QString f = QStringLiteral("D'AMICO SRL");
    const QList<Caso> casi = {
        {"neither: every barcode by code, one row each", {{}, {}, f}, {}, {}, {EanRosso, EanBlu, EanAcciaio, EanMoka},
         false},
        {"blank code: as neither", {QStringLiteral("  "), {}, f}, {}, {}, {EanRosso, EanBlu, EanAcciaio, EanMoka},
         false},
        {"code with a quote, from it onward", {QStringLiteral("B'"), {}, f}, QStringLiteral("B'"), {},
         {EanAcciaio, EanMoka}, false},
        {"code padded with blanks", {QStringLiteral("C001           "), {}, f}, QStringLiteral("C001"), {},
         {EanMoka}, false},
        {"description with a quote, in description order", {{}, QStringLiteral("L'A"), f}, {},
         QStringLiteral("L'A"), {EanAcciaio, EanMoka}, true},
        {"both: the description wins, the code box keeps its text",
         {QStringLiteral("C"), QStringLiteral("ALFA"), f}, QStringLiteral("C"), QStringLiteral("ALFA"),
         {EanBlu, EanRosso, EanAcciaio, EanMoka}, true},
        {"a quote cannot widen the search", {{}, QStringLiteral("x' OR '1'='1"), f}, {},
         QStringLiteral("x' OR '1'='1"), {}, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Apritore a;
        art07o *w = a.apri(c.inizio);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Immissione Ordine"));
        EXPECT_EQ(w->deslisw->text(), f);
        EXPECT_TRUE(w->deslisw->isReadOnly());
        EXPECT_EQ(w->codw->text(), c.codice);
        EXPECT_EQ(w->ricw->text(), c.descrizione);
        EXPECT_EQ(barcodes(w), c.righe);
        EXPECT_EQ(w->focusWidget(), c.perDescrizione ? w->ricw : w->codw);
        EXPECT_TRUE(a.ricevute.isEmpty());
    }

    Apritore a;
    art07o *w = a.apri({{}, {}, {}});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Command1->text(), QStringLiteral("Confermi"));
    EXPECT_TRUE(w->Cmdesc->text().isEmpty());
    const QStringList intestazioni = {QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("Ean"),
                                      QStringLiteral("Fornitore"), QStringLiteral("Q.Acq."), QStringLiteral("Q.Ven."),
                                      QStringLiteral("Q.Gia.")};
    const int twip[] = {1800, 3000, 1500, 2300, 600, 600, 600};
    ASSERT_EQ(w->flex1->model()->columnCount(), intestazioni.size());
    for (int c = 0; c < intestazioni.size(); ++c) {
        EXPECT_EQ(w->flex1->model()->headerData(c, Qt::Horizontal).toString(), intestazioni.at(c));
        EXPECT_GE(w->flex1->columnWidth(c), kit::twip(twip[c])) << c;
    }
    EXPECT_EQ(w->flex1->verticalHeader()->width(), kit::twip(200));
    // The quantities of the barcode, not of its item.
    const QModelIndex acciaio = rigaDi(w, EanAcciaio);
    EXPECT_EQ(w->flex1->model()->index(acciaio.row(), 3).data().toString(), QStringLiteral("D'AMICO SRL"));
    EXPECT_EQ(w->flex1->model()->index(acciaio.row(), 4).data().toString(), QStringLiteral("2,5"));
    EXPECT_EQ(w->flex1->model()->index(acciaio.row(), 6).data().toString(), QStringLiteral("1,5"));
}

TEST_F(PickerArt07o, EachBoxListsFromItsTextInItsOwnOrderAndTheOtherKeepsItsText)
{
    struct Caso {
        QLineEdit *art07o::*casella;
        QString testo;
        QStringList righe;
    };
    const QList<Caso> casi = {
        {&art07o::codw, QStringLiteral("B'0"), {EanAcciaio, EanMoka}},
        {&art07o::ricw, QStringLiteral("L'"), {EanAcciaio, EanMoka}},
        {&art07o::ricw, QStringLiteral("B"), {EanAcciaio, EanMoka}},
        {&art07o::ricw, QString(), {EanBlu, EanRosso, EanAcciaio, EanMoka}},
        {&art07o::codw, QStringLiteral("A001"), {EanRosso, EanBlu, EanAcciaio, EanMoka}},
        {&art07o::codw, QStringLiteral("A0011"), {EanAcciaio, EanMoka}},
        {&art07o::codw, QStringLiteral("D"), {}},
        {&art07o::ricw, QStringLiteral("MOKA"), {EanMoka}},
    };
    Apritore a;
    art07o *w = a.apri({QStringLiteral("C"), {}, {}});
    ASSERT_TRUE(w);
    for (const Caso &c : casi) {
        SCOPED_TRACE((w->*c.casella)->objectName().toStdString() + " " + c.testo.toStdString());
        QLineEdit *altra = c.casella == &art07o::codw ? w->ricw : w->codw;
        const QString testoAltra = altra->text();
        scrivi(w->*c.casella, c.testo);
        EXPECT_EQ(barcodes(w), c.righe);
        EXPECT_EQ(altra->text(), testoAltra);
        EXPECT_TRUE(eGiallo(w->*c.casella));
    }
    EXPECT_TRUE(a.ricevute.isEmpty());
}

TEST_F(PickerArt07o, DownArrowGoesIntoTheYellowGridAndEnterHandsTheBarcodeRowToItsOpenerOnly)
{
    Apritore altra, chiede;
    ASSERT_TRUE(altra.apri({QStringLiteral("A"), {}, {}}));
    art07o *w = chiede.apri({QStringLiteral("A"), {}, {}});
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->codw->setFocus();
    QTest::keyClick(w->codw, Qt::Key_Down);
    EXPECT_EQ(w->focusWidget(), w->flex1);
    EXPECT_EQ(w->flex1->currentIndex().row(), 0);
    EXPECT_TRUE(eGiallo(w->flex1));
    EXPECT_FALSE(eGiallo(w->codw));
    EXPECT_FALSE(eGiallo(w->ricw));

    // Of an item with two barcodes, the one on the row chosen.
    invioSullaRiga(w, EanBlu);
    EXPECT_FALSE(eAperta(art07o::nome));
    EXPECT_TRUE(altra.ricevute.isEmpty());
    ASSERT_EQ(chiede.ricevute.size(), 1);
    const auto s = items::sceltaBarcodeAcquistoDaRiga(chiede.ricevute.first());
    EXPECT_TRUE(s.conInvio);
    EXPECT_EQ(s.codice, QStringLiteral("A001"));
    EXPECT_EQ(s.descrizione, QStringLiteral("ALFA BLU"));
    EXPECT_EQ(s.ean, EanBlu);
}

TEST_F(PickerArt07o, EnterWithNoItemRowDoesNothing)
{
    Apritore a;
    art07o *w = a.apri({{}, QStringLiteral("ZZZ"), {}});
    ASSERT_TRUE(w);
    ASSERT_TRUE(barcodes(w).isEmpty());
    w->flex1->setFocus();
    QTest::keyClick(w->flex1, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_TRUE(eAperta(art07o::nome));
    EXPECT_TRUE(a.ricevute.isEmpty());
}

TEST_F(PickerArt07o, ConfirmCloseAndEscHandBackOnlyTheCodeOfTheRowLastClicked)
{
    enum class Uscita { Confermi, Chiudi, Esc };
    struct Caso {
        const char *nome;
        QStringList clic;       // rows clicked, in turn
        Uscita uscita;
        QString codice;         // empty: none clicked
    };
    const QList<Caso> casi = {
        {"Confermi after a click", {EanAcciaio}, Uscita::Confermi, QStringLiteral("B'01")},
        {"the last click counts", {EanAcciaio, EanMoka}, Uscita::Confermi, QStringLiteral("C001")},
        {"close button after a click", {EanBlu}, Uscita::Chiudi, QStringLiteral("A001")},
        {"Esc after a click", {EanMoka}, Uscita::Esc, QStringLiteral("C001")},
        {"Confermi with no click", {}, Uscita::Confermi, {}},
        {"close button with no click", {}, Uscita::Chiudi, {}},
        {"Esc with no click", {}, Uscita::Esc, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Apritore altra, chiede;
        ASSERT_TRUE(altra.apri({{}, {}, {}}));
        art07o *w = chiede.apri({QStringLiteral("A"), {}, {}});
        ASSERT_TRUE(w);
        for (const QString &ean : c.clic)
            clicRiga(w, ean);
        // Moving the cursor is no click.
        w->flex1->setCurrentIndex(rigaDi(w, EanRosso));
        switch (c.uscita) {
        case Uscita::Confermi:
            clic(w->Command1);
            break;
        case Uscita::Chiudi:
            clic(w->Cmdesc);
            break;
        case Uscita::Esc:
            QTest::keyClick(w->codw, Qt::Key_Escape);
            break;
        }
        eliminaChiuse();
        EXPECT_FALSE(eAperta(art07o::nome));
        EXPECT_TRUE(altra.ricevute.isEmpty());
        ASSERT_EQ(chiede.ricevute.size(), 1);
        const data::Row &riga = chiede.ricevute.first();
        EXPECT_EQ(riga.names(), QStringList{QStringLiteral("codare")});
        const auto s = items::sceltaBarcodeAcquistoDaRiga(riga);
        EXPECT_FALSE(s.conInvio);
        EXPECT_EQ(s.codice, c.codice);
        EXPECT_TRUE(s.ean.isEmpty());
    }
}

TEST_F(PickerArt07o, AnOpenerClosedMeanwhileGetsNothing)
{
    Apritore a;
    QPointer<art07o> w = a.apri({{}, {}, {}});
    ASSERT_TRUE(w);
    a.finestra.reset();
    eliminaChiuse();
    if (w)
        clic(w->Command1);
    EXPECT_TRUE(a.ricevute.isEmpty());
}

} // namespace
