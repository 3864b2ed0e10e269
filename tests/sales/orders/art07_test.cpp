// The quick sale from a price list's item table art07 driven as a user
// drives it: quantities typed in the grid become sale lines of the order
// open in the order editor in one save, numbered after its last line, and
// are emptied; the window opens only on an existing item table of a list
// of `listini` and an open order; "no product" and failures; the searches,
// the two price columns, the proposed quantity and the reload; stock that
// never moves.

#include "tables/finestre_prova.h"

#include "sales/orders/art07.h"
#include "sales/orders/ven02.h"
#include "sales/orders/vendite_rapide.h"

#include <QLineEdit>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::orders;

namespace {

QString a7s(const char *t) { return QString::fromUtf8(t); }

const char *TabellaL1 = "CREATE TABLE L1listi (Colli REAL, codart TEXT COLLATE NOCASE, desart TEXT COLLATE NOCASE, "
                        "umart TEXT, imbart INTEGER, przpub REAL, przart REAL, ivart TEXT, desfor TEXT, ea1art TEXT, "
                        "cofart REAL, qven REAL, qgia REAL, tipges TEXT)";

class VenditaListino : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        registro().registra(a7s("ven03"), [] { return new QWidget; });
        inserisci(a7s("listini"), {{a7s("codlis"), a7s("L1")}, {a7s("dsclistino"), a7s("LISTINO BAR")}});
        inserisci(a7s("listini"), {{a7s("codlis"), a7s("L2")}, {a7s("dsclistino"), a7s("SENZA TABELLA")}});
        inserisci(a7s("listini"), {{a7s("codlis"), a7s("000")}, {a7s("dsclistino"), a7s("GENERALE")}});
        inserisci(a7s("clienti"), {{a7s("codcliente"), 7}, {a7s("dsccliente"), a7s("BAR")},
                                   {a7s("piva"), a7s("01234567897")}, {a7s("codlis"), a7s("L1")}});
        ASSERT_TRUE(db.script(a7s(TabellaL1)).ok());
        voce("120", "VINO ROSSO", 6, 1.5, 1.8, "8000000000011");
        voce("15", "ACQUA", 12, 0.4, 0.5, "8000000000028");
        voce("300", "BIRRA", 24, 1.0, 1.1, "8000000000035");
        ordine(5, "L");
        for (int bns : {1, 4})
            inserisci(a7s("movimenti"), {{a7s("codute"), 1}, {a7s("bannoc"), 2026}, {a7s("bnumer"), 5},
                                         {a7s("bns"), bns}, {a7s("articoli"), a7s("XX")}, {a7s("tipmov"), a7s("AR")}});
        inserisci(a7s("articoli"), {{a7s("codart"), a7s("120")}, {a7s("qven"), 1.0}, {a7s("qgia"), 9.0}});
    }

    void voce(const char *codice, const char *descrizione, int imballo, double przpub, double przart, const char *ean)
    {
        inserisci(a7s("L1listi"), {{a7s("codart"), a7s(codice)}, {a7s("desart"), a7s(descrizione)},
                                   {a7s("umart"), a7s("PZ")}, {a7s("imbart"), imballo}, {a7s("przpub"), przpub},
                                   {a7s("przart"), przart}, {a7s("ivart"), a7s("22")}, {a7s("desfor"), a7s("CANTINA")},
                                   {a7s("ea1art"), a7s(ean)}, {a7s("cofart"), 0.9}, {a7s("qven"), 3.0},
                                   {a7s("qgia"), 40.0}, {a7s("tipges"), a7s("M")}});
    }

    void ordine(qint64 numero, const char *stato)
    {
        inserisci(a7s("testa"), {{a7s("codutente"), 1}, {a7s("anno"), 2026}, {a7s("numero"), numero},
                                 {a7s("dataor"), a7s("2026-11-30")}, {a7s("cliente"), 7}, {a7s("codlis"), a7s("L1")},
                                 {a7s("dsccliente"), a7s("BAR")}, {a7s("flagfa"), a7s(stato)}});
    }

    static ven02 *editor(qint64 numero)
    {
        auto *w = registro().mostra<ven02>(nullptr, AperturaOrdine{{1, 2026, numero}, {}, {}});
        EXPECT_TRUE(w);
        return w;
    }

    // Opened from the open order editor, on its order; with no editor, as
    // the menu would open it, on no order.
    static art07 *finestra()
    {
        if (auto *e = qobject_cast<ven02 *>(registro().aperta(ven02::nome)))
            return qobject_cast<art07 *>(e->apriSullOrdine(art07::nome));
        return registro().mostra<art07>();
    }

    static void quantita(art07 *w, const char *codice, const char *testo)
    {
        const int r = w->DBGrid1->rigaDi(a7s("codart"), a7s(codice));
        ASSERT_GE(r, 0) << codice;
        scriviCella(w->DBGrid1, r, art07::Quantita, a7s(testo));
    }

    data::Rows nuoveRighe() const
    {
        auto r = db.query(a7s("SELECT * FROM movimenti WHERE codute = 1 AND bannoc = 2026 AND bnumer = 5 AND bns > 4 "
                              "ORDER BY bns"));
        EXPECT_TRUE(r.ok());
        return r ? *r : data::Rows();
    }

    // The quantities and stock columns of the list's table, and the stock
    // of items, barcodes and postings.
    QString stato() const
    {
        QStringList out;
        const auto lista = db.query(a7s("SELECT codart, Colli, qven, qgia FROM L1listi ORDER BY rowid"));
        const auto articoli = db.query(a7s("SELECT codart, qven, qgia FROM articoli"));
        for (const auto &r : *lista)
            out << r.text(a7s("codart")) + a7s(":") + (r.isNull(a7s("Colli")) ? a7s("-") : r.text(a7s("Colli"))) +
                       a7s("/") + r.text(a7s("qven")) + a7s("/") + r.text(a7s("qgia"));
        for (const auto &r : *articoli)
            out << r.text(a7s("codart")) + a7s(":") + r.text(a7s("qven")) + a7s("/") + r.text(a7s("qgia"));
        out << a7s("movimag:") + QString::number(righe(a7s("movimag")));
        return out.join(QLatin1Char(' '));
    }
};

TEST_F(VenditaListino, RowsWithAQuantityBecomeLinesOfTheOrderAndTheirQuantitiesAreEmptied)
{
    contesto().listino_corrente = a7s("L1");
    ASSERT_TRUE(editor(5));
    art07 *w = finestra();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), a7s("Immissione Vendita"));
    EXPECT_EQ(w->deslisw->text(), a7s("LISTINO BAR"));
    EXPECT_EQ(w->Command1->text(), a7s("Confermi "));
    // By description.
    EXPECT_EQ(w->valore(0, a7s("codart")).toString(), a7s("15"));

    quantita(w, "300", "-1");
    quantita(w, "120", "2");
    EXPECT_DOUBLE_EQ(db.first(a7s("SELECT Colli FROM L1listi WHERE codart = '120'"))->value().real(a7s("Colli")), 2.0);
    clic(w->Command1);
    eliminaChiuse();
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_FALSE(eAperta(a7s("art07")));
    EXPECT_TRUE(eAperta(a7s("ven02")));

    const data::Rows r = nuoveRighe();
    ASSERT_EQ(r.size(), 2);
    // In the table's order, after line 4.
    struct Attesa {
        int bns;
        const char *codice;
        const char *descrizione;
        double quantita;
        int imballo;
        double prezzo;
        double colli;
        const char *ean;
    };
    const Attesa attese[] = {
        {5, "120", "VINO ROSSO", 2, 6, 1.5, 12, "8000000000011"},
        {6, "300", "BIRRA", -1, 24, 1.0, -24, "8000000000035"},
    };
    for (int i = 0; i < 2; ++i) {
        const data::Row &l = r.at(i);
        const Attesa &a = attese[i];
        SCOPED_TRACE(a.codice);
        EXPECT_EQ(l.integer(a7s("bns")), a.bns);
        EXPECT_EQ(l.integer(a7s("codute")), 1);
        EXPECT_EQ(l.integer(a7s("codutente")), 1);
        EXPECT_EQ(l.text(a7s("articoli")), a7s(a.codice));
        EXPECT_EQ(l.text(a7s("descrizione")), a7s(a.descrizione));
        EXPECT_EQ(l.text(a7s("unitam")), a7s("PZ"));
        EXPECT_EQ(l.integer(a7s("imballo")), a.imballo);
        EXPECT_DOUBLE_EQ(l.real(a7s("quantita")), a.quantita);
        EXPECT_DOUBLE_EQ(l.real(a7s("colli")), a.colli);
        // The price written is przpub, whatever the grid showed.
        EXPECT_DOUBLE_EQ(l.real(a7s("prezzo")), a.prezzo);
        // The orders' line total: quantity times price.
        EXPECT_DOUBLE_EQ(l.real(a7s("totrig")), a.quantita * a.prezzo);
        EXPECT_EQ(l.text(a7s("iva")), a7s("22"));
        EXPECT_EQ(l.text(a7s("eanrig")), a7s(a.ean));
        EXPECT_DOUBLE_EQ(l.real(a7s("costof")), 0.9);
        EXPECT_EQ(l.text(a7s("tipmov")), a7s("AR"));
        EXPECT_EQ(l.text(a7s("bflag1")), a7s("V"));
    }
    // Quantities emptied (not 0), stock columns and item stock untouched.
    EXPECT_EQ(stato(), a7s("120:-/3/40 15:-/3/40 300:-/3/40 120:1/9 movimag:0"));

    // Emptied quantities are not taken again.
    ASSERT_TRUE(editor(5));
    w = finestra();
    ASSERT_TRUE(w);
    test::attendi(MsgNessunProdotto);
    clic(w->Command1);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Nessuna);
    EXPECT_FALSE(eAperta(a7s("art07")));
    EXPECT_EQ(nuoveRighe().size(), 2);
}

TEST_F(VenditaListino, OpensOnlyOnTheItemTableOfAListAndAnOpenOrder)
{
    ordine(6, "F");
    ASSERT_TRUE(db.script(a7s("CREATE TABLE L3listi (codart TEXT, desart TEXT)")).ok());
    inserisci(a7s("listini"), {{a7s("codlis"), a7s("L3")}, {a7s("dsclistino"), a7s("MONCO")}});
    struct Caso {
        const char *listino;
        std::optional<qint64> ordineEditor;
        QString messaggio;
    };
    const Caso casi[] = {
        {"L2", 5, a7s("Il listino \"L2\" non ha una tabella articoli utilizzabile (L2listi)")},
        // A list without its item table.
        {"000", 5, a7s("Il listino \"000\" non ha una tabella articoli utilizzabile (000listi)")},
        {"L'1", 5, a7s("non ha una tabella articoli utilizzabile")},
        {"", 5, a7s("non ha una tabella articoli utilizzabile")},
        {"L9", 5, a7s("Il listino L9 non esiste in archivio")},
        {"L3", 5, a7s("Nella tabella L3listi manca il campo Colli")},
        {"L1", std::nullopt, MsgNessunOrdineInGestione},
        {"L1", 0, MsgOrdineNonSalvato},
        {"L1", 6, ordineNonInCorso(6)},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.listino) + " " + c.messaggio.toStdString());
        registro().chiudiTutte();
        eliminaChiuse();
        // The case's list is the order's own: the editor takes its customer's.
        ASSERT_TRUE(db.exec(a7s("UPDATE clienti SET codlis = ? WHERE codcliente = 7"), {a7s(c.listino)}).ok());
        if (c.ordineEditor) {
            ASSERT_TRUE(editor(*c.ordineEditor));
        }
        test::attendi(c.messaggio);
        EXPECT_FALSE(finestra());
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    }
    EXPECT_EQ(righe(a7s("movimenti")), 2);

    // A numeric list code names its table as well ("000listi"): quoted, it
    // reaches the SQL text as any other name.
    QString tabella = a7s(TabellaL1);
    tabella.replace(a7s("L1listi"), a7s("\"000listi\""));
    ASSERT_TRUE(db.script(tabella).ok());
    registro().chiudiTutte();
    eliminaChiuse();
    ASSERT_TRUE(db.exec(a7s("UPDATE clienti SET codlis = '000' WHERE codcliente = 7")).ok());
    ASSERT_TRUE(editor(5));
    EXPECT_TRUE(finestra());

    // The list another window set after the editor loaded its order does
    // not count: the grid is the order's list's.
    registro().chiudiTutte();
    eliminaChiuse();
    ASSERT_TRUE(db.exec(a7s("UPDATE clienti SET codlis = 'L1' WHERE codcliente = 7")).ok());
    ASSERT_TRUE(editor(5));
    contesto().listino_corrente = a7s("L2");
    art07 *w = finestra();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->deslisw->text(), a7s("LISTINO BAR"));
}

TEST_F(VenditaListino, AFailingWriteWritesNothingAndKeepsTheQuantities)
{
    contesto().listino_corrente = a7s("L1");
    ASSERT_TRUE(editor(5));
    art07 *w = finestra();
    ASSERT_TRUE(w);
    quantita(w, "120", "2");
    quantita(w, "300", "1");
    ASSERT_TRUE(db.script(a7s("CREATE TRIGGER guasto BEFORE INSERT ON movimenti WHEN NEW.bns = 6 "
                              "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"))
                    .ok());
    const QString prima = stato();
    test::attendi(a7s("Impossibile salvare"));
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    EXPECT_TRUE(nuoveRighe().isEmpty());
    EXPECT_EQ(stato(), prima);
    EXPECT_TRUE(eAperta(a7s("art07")));

    // The order delivered meanwhile: refused, nothing written.
    ASSERT_TRUE(db.script(a7s("DROP TRIGGER guasto; UPDATE testa SET flagfa = 'B' WHERE numero = 5")).ok());
    test::attendi(ordineNonInCorso(5));
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(nuoveRighe().isEmpty());
    EXPECT_EQ(stato(), prima);
}

TEST_F(VenditaListino, SearchesShowTheListPriceAndTheGridProposesOneAndReloads)
{
    contesto().listino_corrente = a7s("L1");
    ASSERT_TRUE(editor(5));
    art07 *w = finestra();
    ASSERT_TRUE(w);
    auto codici = [w] {
        QStringList out;
        for (int r = 0; r < w->righe(); ++r)
            out << w->valore(r, a7s("codart")).toString();
        return out;
    };
    EXPECT_EQ(codici(), (QStringList{a7s("15"), a7s("300"), a7s("120")}));
    EXPECT_FALSE(w->DBGrid1->isColumnHidden(art07::Prezzo));
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(art07::PrezzoListino));
    EXPECT_FALSE(w->DBGrid1->isColumnHidden(art07::Barcode));

    // The code compares as a number: 120 and 300 from 100 on, by code.
    scrivi(w->codw, a7s("100"));
    EXPECT_EQ(codici(), (QStringList{a7s("120"), a7s("300")}));
    EXPECT_TRUE(eGiallo(w->codw));
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(art07::Prezzo));
    EXPECT_FALSE(w->DBGrid1->isColumnHidden(art07::PrezzoListino));
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(art07::Barcode));
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(art07::Costo));

    scrivi(w->ricw, a7s("c"));
    EXPECT_EQ(codici(), (QStringList{a7s("120")}));
    QTest::mouseClick(w->codw, Qt::LeftButton);
    EXPECT_TRUE(eGiallo(w->codw));
    EXPECT_FALSE(eGiallo(w->ricw));

    // A double click on a row with no quantity proposes 1; a quantity
    // already there stays.
    const QModelIndex descrizione = w->DBGrid1->model()->index(0, art07::Descrizione);
    w->DBGrid1->scrollTo(descrizione);
    const QPoint punto = w->DBGrid1->visualRect(descrizione).center();
    QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, punto);
    EXPECT_DOUBLE_EQ(db.first(a7s("SELECT Colli FROM L1listi WHERE codart = '120'"))->value().real(a7s("Colli")), 1.0);
    quantita(w, "120", "5");
    w->proponiUno(0);
    EXPECT_DOUBLE_EQ(db.first(a7s("SELECT Colli FROM L1listi WHERE codart = '120'"))->value().real(a7s("Colli")), 5.0);

    // F5 lists every row again as at opening.
    w->DBGrid1->setFocus();
    QTest::keyClick(w->DBGrid1, Qt::Key_F5);
    EXPECT_EQ(codici(), (QStringList{a7s("15"), a7s("300"), a7s("120")}));
    EXPECT_TRUE(w->codw->text().isEmpty());
    EXPECT_TRUE(w->ricw->text().isEmpty());
    EXPECT_FALSE(w->DBGrid1->isColumnHidden(art07::Prezzo));
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(art07::PrezzoListino));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

} // namespace
