// The item pickers Art14, Art14b and Art14c driven as a user drives them:
// their searches at each keystroke, the choice handed back only to the
// window that opened the picker, priced from the list the opener named at
// the opener's date (never from the session's list), the barcode of the
// row chosen, a barcode deleted meanwhile, Esc.

#include "tables/finestre_prova.h"

#include "admin/contesto_admin.h"
#include "items/Art14.h"
#include "items/Art14b.h"
#include "pricelists/Art14c.h"
#include "items/contesto_articoli.h"
#include "tables/contesto_tabelle.h"

#include <QPointer>
#include <QTabWidget>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

const QString Ean1 = QStringLiteral("8001111111111");
const QString Ean2 = QStringLiteral("8001111111112");
const QString Ean8 = QStringLiteral("12345670");
const QString EanC = QStringLiteral("8002222222222");
// The list the openers price from.
const QString Listino = QStringLiteral("001");

// A window that opens a picker and keeps what comes back.
struct Chiamante {
    std::unique_ptr<QWidget> finestra = std::make_unique<QWidget>();
    QList<SceltaArticolo> ricevuti;

    RicevitoreArticolo ricevitore()
    {
        return [this](const SceltaArticolo &s) { ricevuti << s; };
    }
};

class SceltaArticoliProva : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        // The openers name their list; the session's is another one.
        contesto().listino_corrente = QStringLiteral("002");
        contesto<ContestoTabelle>().colore_articolo = QStringLiteral("PRIMA");
        contesto<ContestoArticoli>().taglia_articolo = QStringLiteral("XX");
        articolo(u"A001", u"ALFA", u"22", u"PZ", 10);
        articolo(u"A002", u"L'ACCIAIO", u"10", u"KG", 5);
        articolo(u"C001", u"CIOTOLA", u"04", u"NR", 2);
        // barcode, item, description, supplier, colour, size
        barcode(Ean1, u"A001", u"ALFA ROSSO", u"ROSSI SPA", u"ROSSO", u"M");
        barcode(Ean2, u"A001", u"ALFA BLU", u"ROSSI SPA", u"BLU", u"L");
        barcode(Ean8, u"A002", u"L'ACCIAIO", u"D'AMICO SRL", u"", u"");
        barcode(EanC, u"C001", u"CIOTOLA", u"BIANCHI", u"", u"");
        // list, item, description, price, discount, valid from
        riga(u"001", u"A001", u"ALFA DI LISTINO", 12.5, 5, u"2026-01-01");
        riga(u"001", u"A001", u"ALFA ESTATE", 14, 0, u"2026-06-01");
        riga(u"001", u"A002", u"ACCIAIO FUTURO", 3, 0, u"2027-01-01");
        riga(u"002", u"C001", u"CIOTOLA 002", 7, 0, u"2026-01-01");
    }

    void articolo(QStringView codice, QStringView descrizione, QStringView iva, QStringView um, double costo)
    {
        inserisci(QStringLiteral("articoli"),
                  {{QStringLiteral("codart"), codice.toString()}, {QStringLiteral("desart"), descrizione.toString()},
                   {QStringLiteral("ivart"), iva.toString()}, {QStringLiteral("umart"), um.toString()},
                   {QStringLiteral("cofart"), costo}});
    }

    void barcode(const QString &ean, QStringView codice, QStringView descrizione, QStringView fornitore,
                 QStringView colore, QStringView taglia)
    {
        inserisci(QStringLiteral("codean"),
                  {{QStringLiteral("eanare"), ean}, {QStringLiteral("codare"), codice.toString()},
                   {QStringLiteral("desart"), descrizione.toString()}, {QStringLiteral("desfor"), fornitore.toString()},
                   {QStringLiteral("colare"), colore.toString()}, {QStringLiteral("tagliare"), taglia.toString()}});
    }

    void riga(QStringView listino, QStringView codice, QStringView descrizione, double prezzo, double sconto,
              QStringView validita)
    {
        inserisci(QStringLiteral("listi01"),
                  {{QStringLiteral("codlis"), listino.toString()}, {QStringLiteral("codart"), codice.toString()},
                   {QStringLiteral("desart"), descrizione.toString()}, {QStringLiteral("przart"), prezzo},
                   {QStringLiteral("scopro"), sconto}, {QStringLiteral("ivart"), QStringLiteral("22")},
                   {QStringLiteral("umart"), QStringLiteral("CF")},
                   {QStringLiteral("datval"), QDate::fromString(validita.toString(), Qt::ISODate)}});
    }

    // The barcodes the grid lists, top to bottom.
    static QStringList barcodes(const QTableView *griglia)
    {
        QStringList out;
        for (int i = 0; i < griglia->model()->rowCount(); ++i)
            out << griglia->model()->index(i, 2).data(Qt::UserRole).toString();
        return out;
    }

    // Puts the cursor on row `i` of the grid and presses Enter there.
    static void scegliRiga(SceltaArticoli *w, int i)
    {
        w->flex1->setFocus();
        w->flex1->setCurrentIndex(w->flex1->model()->index(i, 1));
        QTest::keyClick(w->flex1, Qt::Key_Return);
        eliminaChiuse();
    }
};

TEST_F(SceltaArticoliProva, EachBoxStartsTheListAtItsTextAndDeletingWidensAgain)
{
    Chiamante c;
    Art14 *w = Art14::apri(c.finestra.get(), QStringLiteral("A002"), c.ricevitore(), Listino);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Articolo"));
    ASSERT_EQ(w->SSTab1->count(), 3);
    EXPECT_EQ(w->SSTab1->tabText(0), QStringLiteral("Ricerca Articoli"));
    EXPECT_EQ(w->SSTab1->tabText(2), QStringLiteral("Giacenze"));
    EXPECT_EQ(w->codarw->text(), QStringLiteral("A002"));
    EXPECT_EQ(barcodes(w->flex1), (QStringList{Ean8, EanC}));

    struct Caso {
        QLineEdit *SceltaArticoli::*casella;
        QString testo;
        QStringList righe;
    };
    const Caso casi[] = {
        {&SceltaArticoli::codarw, QStringLiteral("B"), {EanC}},
        {&SceltaArticoli::desarw, QStringLiteral("L'A"), {Ean8}},
        {&SceltaArticoli::desarw, QStringLiteral("B"), {EanC, Ean8}},
        {&SceltaArticoli::eanw, Ean2, {Ean2, EanC}},
        {&SceltaArticoli::eanw, Ean8, {Ean8, Ean1, Ean2, EanC}},
        {&SceltaArticoli::forw, QStringLiteral("D'AMICO"), {Ean8, Ean1, Ean2}},
        {&SceltaArticoli::forw, QStringLiteral("x' OR '1'='1"), {}},
        {&SceltaArticoli::codarw, QStringLiteral("A001"), {Ean1, Ean2, Ean8, EanC}},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.testo.toStdString());
        QLineEdit *box = w->*k.casella;
        box->clear();
        QTest::keyClicks(box, k.testo);
        EXPECT_EQ(barcodes(w->flex1), k.righe);
    }

    // Each deleted character widens the list again.
    w->codarw->clear();
    QTest::keyClicks(w->codarw, QStringLiteral("C0"));
    EXPECT_EQ(barcodes(w->flex1), QStringList{EanC});
    QTest::keyClick(w->codarw, Qt::Key_Backspace);
    QTest::keyClick(w->codarw, Qt::Key_Backspace);
    QTest::keyClicks(w->codarw, QStringLiteral("A0019"));
    EXPECT_EQ(barcodes(w->flex1), (QStringList{Ean8, EanC}));
    QTest::keyClick(w->codarw, Qt::Key_Backspace);
    EXPECT_EQ(barcodes(w->flex1), (QStringList{Ean1, Ean2, Ean8, EanC}));
    EXPECT_TRUE(c.ricevuti.isEmpty());
}

TEST_F(SceltaArticoliProva, ReducedPickerSearchesCodeAndDescriptionOnly)
{
    Chiamante c;
    Art14b *w = Art14b::apri(c.finestra.get(), QString(), c.ricevitore(), Listino);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->eanw);
    EXPECT_FALSE(w->forw);
    EXPECT_EQ(w->flex1->model()->columnCount(), 3);
    EXPECT_EQ(w->SSTab1->tabText(0), QStringLiteral("Articoli"));
    EXPECT_EQ(barcodes(w->flex1), (QStringList{Ean1, Ean2, Ean8, EanC}));
    QTest::keyClicks(w->desarw, QStringLiteral("CI"));
    EXPECT_EQ(barcodes(w->flex1), (QStringList{EanC, Ean8}));
    QTest::keyClick(w->desarw, Qt::Key_Backspace);
    EXPECT_EQ(barcodes(w->flex1), (QStringList{EanC, Ean8}));
    QTest::keyClick(w->desarw, Qt::Key_Backspace);
    EXPECT_EQ(barcodes(w->flex1), (QStringList{Ean2, Ean1, EanC, Ean8}));
}

TEST_F(SceltaArticoliProva, ListPickerListsTheListsItemsExceptBySupplier)
{
    struct Caso {
        QString listino;
        QLineEdit *SceltaArticoli::*casella;
        QString testo;
        QStringList righe;
    };
    const Caso casi[] = {
        {QStringLiteral("001"), &SceltaArticoli::codarw, QString(), {Ean1, Ean2, Ean8}},
        {QStringLiteral("001"), &SceltaArticoli::codarw, QStringLiteral("A002"), {Ean8}},
        {QStringLiteral("001"), &SceltaArticoli::eanw, QStringLiteral("8"), {Ean1, Ean2}},
        {QStringLiteral("001"), &SceltaArticoli::desarw, QStringLiteral("L'"), {Ean8}},
        {QStringLiteral("001"), &SceltaArticoli::forw, QString(), {EanC, Ean8, Ean1, Ean2}},
        {QStringLiteral("001"), &SceltaArticoli::codarw, QStringLiteral("A"), {Ean1, Ean2, Ean8}},
        {QStringLiteral("002"), &SceltaArticoli::codarw, QString(), {EanC}},
        {QStringLiteral("   "), &SceltaArticoli::codarw, QString(), {}},
        {QStringLiteral("   "), &SceltaArticoli::forw, QStringLiteral("R"), {Ean1, Ean2}},
    };
    Chiamante c;
    for (const Caso &k : casi) {
        SCOPED_TRACE(QString(k.listino + QLatin1Char('/') + k.testo).toStdString());
        Art14c *w = Art14c::apri(c.finestra.get(), QString(), c.ricevitore(), k.listino);
        ASSERT_TRUE(w);
        QLineEdit *box = w->*k.casella;
        box->setText(QStringLiteral("?"));
        box->clear();
        QTest::keyClicks(box, k.testo);
        EXPECT_EQ(barcodes(w->flex1), k.righe);
    }
}

TEST_F(SceltaArticoliProva, EnterHandsTheChosenRowOnlyToTheOpenerPricedAtItsDate)
{
    struct Caso {
        QString picker;
        int riga;               // row chosen in the list opened from blank
        QDate data;
        QString codice, descrizione, ean, colore, taglia, iva, um;
        bool inListino;
        double prezzo, sconto, costo;
    };
    const QString a = QStringLiteral("A001");
    const Caso casi[] = {
        {Art14::nome, 1, QDate(2026, 3, 1), a, QStringLiteral("ALFA DI LISTINO"), Ean2, QStringLiteral("BLU"),
         QStringLiteral("L"), QStringLiteral("22"), QStringLiteral("CF"), true, 12.5, 5, 10},
        {Art14::nome, 0, QDate(2026, 7, 1), a, QStringLiteral("ALFA ESTATE"), Ean1, QStringLiteral("ROSSO"),
         QStringLiteral("M"), QStringLiteral("22"), QStringLiteral("CF"), true, 14, 0, 10},
        {Art14::nome, 0, QDate(2025, 12, 31), a, QStringLiteral("ALFA"), Ean1, QStringLiteral("ROSSO"),
         QStringLiteral("M"), QStringLiteral("22"), QStringLiteral("PZ"), false, 0, 0, 10},
        {Art14b::nome, 1, QDate(2026, 3, 1), a, QStringLiteral("ALFA DI LISTINO"), Ean2, QStringLiteral("BLU"),
         QStringLiteral("L"), QStringLiteral("22"), QStringLiteral("CF"), true, 12.5, 5, 10},
        {Art14b::nome, 2, QDate(2026, 3, 1), QStringLiteral("A002"), QStringLiteral("L'ACCIAIO"), Ean8, QString(),
         QString(), QStringLiteral("10"), QStringLiteral("KG"), false, 0, 0, 5},
        {Art14c::nome, 2, QDate(2027, 2, 1), QStringLiteral("A002"), QStringLiteral("ACCIAIO FUTURO"), Ean8,
         QString(), QString(), QStringLiteral("22"), QStringLiteral("CF"), true, 3, 0, 5},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(QString(k.picker + QLatin1Char(' ') + k.ean).toStdString());
        Chiamante altra, chiede;
        auto apri = [&k](Chiamante &ch) -> SceltaArticoli * {
            if (k.picker == Art14::nome)
                return Art14::apri(ch.finestra.get(), QString(), ch.ricevitore(), Listino, k.data);
            if (k.picker == Art14b::nome)
                return Art14b::apri(ch.finestra.get(), QString(), ch.ricevitore(), Listino, k.data);
            return Art14c::apri(ch.finestra.get(), QString(), ch.ricevitore(), Listino, k.data);
        };
        contesto<ContestoTabelle>().colore_articolo = QStringLiteral("PRIMA");
        apri(altra);
        SceltaArticoli *w = apri(chiede);
        ASSERT_TRUE(w);
        scegliRiga(w, k.riga);
        EXPECT_FALSE(eAperta(k.picker));
        EXPECT_TRUE(altra.ricevuti.isEmpty());
        ASSERT_EQ(chiede.ricevuti.size(), 1);
        const SceltaArticolo &s = chiede.ricevuti.first();
        EXPECT_EQ(s.codice, k.codice);
        EXPECT_EQ(s.descrizione, k.descrizione);
        EXPECT_EQ(s.ean, k.ean);
        EXPECT_EQ(s.colore, k.colore);
        EXPECT_EQ(s.taglia, k.taglia);
        EXPECT_EQ(s.iva, k.iva);
        EXPECT_EQ(s.um, k.um);
        EXPECT_EQ(s.inListino, k.inListino);
        EXPECT_EQ(s.prezzo, Decimal::fromDouble(k.prezzo));
        EXPECT_EQ(s.sconto, Decimal::fromDouble(k.sconto));
        EXPECT_EQ(s.costo, Decimal::fromDouble(k.costo));
        EXPECT_EQ(contesto().codice_articolo, k.codice.leftJustified(15, QLatin1Char(' ')));
        EXPECT_EQ(contesto<ContestoAdmin>().codice_ean.trimmed(), k.ean);
        EXPECT_EQ(contesto<ContestoTabelle>().colore_articolo.trimmed(), k.colore);
        EXPECT_EQ(contesto<ContestoArticoli>().taglia_articolo.trimmed(), k.taglia);
    }
}

TEST_F(SceltaArticoliProva, DeletedBarcodeHandsNothingBackAndClosedOpenerGetsNothing)
{
    Chiamante c;
    Art14 *w = Art14::apri(c.finestra.get(), QStringLiteral("A002"), c.ricevitore(), Listino);
    ASSERT_TRUE(w);
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM codean WHERE eanare = ?"), {Ean8}).ok());
    // The picker reads the row again at the pick: gone, it is said and the
    // picker closes.
    test::attendi(SceltaNonPiuInArchivio);
    scegliRiga(w, 0);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Avviso);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Art14::nome));
    EXPECT_TRUE(c.ricevuti.isEmpty());

    // The opener closed while its picker stayed open: the choice goes nowhere.
    Chiamante andata;
    QPointer<Art14> aperto = Art14::apri(andata.finestra.get(), QString(), andata.ricevitore(), Listino);
    ASSERT_TRUE(aperto);
    andata.finestra.reset();
    eliminaChiuse();
    if (aperto)
        scegliRiga(aperto, 0);
    EXPECT_TRUE(andata.ricevuti.isEmpty());
}

TEST_F(SceltaArticoliProva, EscClosesFromCodeDescriptionAndGridOnly)
{
    struct Caso {
        QLineEdit *SceltaArticoli::*casella;    // null: the grid
        bool chiude;
    };
    const Caso casi[] = {
        {&SceltaArticoli::codarw, true},
        {&SceltaArticoli::desarw, true},
        {&SceltaArticoli::eanw, false},
        {&SceltaArticoli::forw, false},
        {nullptr, true},
    };
    Chiamante c;
    for (const Caso &k : casi) {
        Art14 *w = Art14::apri(c.finestra.get(), QString(), c.ricevitore(), Listino);
        ASSERT_TRUE(w);
        QWidget *dove = k.casella ? static_cast<QWidget *>(w->*k.casella) : w->flex1;
        dove->setFocus();
        QTest::keyClick(dove, Qt::Key_Escape);
        eliminaChiuse();
        EXPECT_EQ(eAperta(Art14::nome), !k.chiude) << (dove->objectName().toStdString());
    }
    EXPECT_TRUE(c.ricevuti.isEmpty());
}

} // namespace
