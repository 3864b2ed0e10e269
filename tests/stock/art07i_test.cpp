// The inventory entry grid art07i driven as a user drives it: opened
// through the registry on an order, it lists only the stock-managed items
// of the current list's item table; a row without description, unit,
// packing, price or VAT code takes no quantity; a quantity that reads as
// at most a half becomes 1; "Confermi " writes the lines on the order in
// one save with the list's own price and shows the supplier-order editor
// again; no chosen row, a list without its table and no order are refused.

#include "tables/finestre_prova.h"

#include "purchases/orders/ord02.h"
#include "sales/orders/vendite_rapide.h"
#include "stock/art07i.h"
#include "stock/immissione_inventario.h"

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace prova_art07i {

QString a7i(const char *t) { return QString::fromUtf8(t); }

class ImmissioneInventario : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        contesto().listino_corrente = a7i("L1");
        inserisci(a7i("listini"), {{a7i("codlis"), a7i("L1")}, {a7i("dsclistino"), a7i("LISTINO BAR")}});
        inserisci(a7i("listini"), {{a7i("codlis"), a7i("L2")}, {a7i("dsclistino"), a7i("SENZA TABELLA")}});
        inserisci(a7i("clienti"), {{a7i("codcliente"), 7}, {a7i("dsccliente"), a7i("BAR")},
                                   {a7i("piva"), a7i("01234567897")}, {a7i("codlis"), a7i("L1")}});
        ASSERT_TRUE(db.script(a7i("CREATE TABLE L1listi (Colli REAL, codart TEXT COLLATE NOCASE, desart TEXT, "
                                  "umart TEXT, imbart INTEGER, przpub REAL, przart REAL, ivart TEXT, desfor TEXT, "
                                  "ea1art TEXT, cofart REAL, qven REAL, qgia REAL, tipges TEXT)"))
                        .ok());
        voce("120", "VINO ROSSO", 6, 1.8, "M");
        voce("15", "ACQUA", 12, 0.5, "M");
        voce("300", "BIRRA", 24, 1.1, "S");     // not stock-managed
        inserisci(a7i("L1listi"), {{a7i("codart"), a7i("400")}, {a7i("desart"), a7i("ZUCCHERO")}, {a7i("imbart"), 1},
                                   {a7i("przart"), 1.0}, {a7i("ivart"), a7i("04")}, {a7i("tipges"), a7i("M")}});
        inserisci(a7i("testa"), {{a7i("codutente"), 1}, {a7i("anno"), 2026}, {a7i("numero"), 5},
                                 {a7i("dataor"), a7i("2026-11-30")}, {a7i("cliente"), 7}, {a7i("codlis"), a7i("L1")},
                                 {a7i("dsccliente"), a7i("BAR")}, {a7i("flagfa"), a7i("L")}});
        for (int bns : {1, 4})
            inserisci(a7i("movimenti"), {{a7i("codute"), 1}, {a7i("bannoc"), 2026}, {a7i("bnumer"), 5},
                                         {a7i("bns"), bns}, {a7i("articoli"), a7i("XX")}, {a7i("tipmov"), a7i("AR")}});
        // Another company's order of the same year and number.
        inserisci(a7i("movimenti"), {{a7i("codute"), 2}, {a7i("bannoc"), 2026}, {a7i("bnumer"), 5},
                                     {a7i("bns"), 9}, {a7i("articoli"), a7i("YY")}, {a7i("tipmov"), a7i("AR")}});
    }

    void voce(const char *codice, const char *descrizione, int imballo, double przart, const char *tipges)
    {
        inserisci(a7i("L1listi"), {{a7i("codart"), a7i(codice)}, {a7i("desart"), a7i(descrizione)},
                                   {a7i("umart"), a7i("PZ")}, {a7i("imbart"), imballo}, {a7i("przpub"), 9.9},
                                   {a7i("przart"), przart}, {a7i("ivart"), a7i("22")}, {a7i("desfor"), a7i("CANTINA")},
                                   {a7i("ea1art"), a7i("8000000000011")}, {a7i("cofart"), 0.9}, {a7i("qven"), 3.0},
                                   {a7i("qgia"), 40.0}, {a7i("tipges"), a7i(tipges)}});
    }

    static art07i *finestra(qint64 numero = 5)
    {
        return registro().mostra<art07i>(nullptr, sales::orders::ChiaveOrdine{1, 2026, numero});
    }

    static int riga(art07i *w, const char *codice) { return w->DBGrid1->rigaDi(a7i("codart"), a7i(codice)); }

    data::Rows nuoveRighe() const
    {
        auto r = db.query(a7i("SELECT * FROM movimenti WHERE codute = 1 AND bannoc = 2026 AND bnumer = 5 AND bns > 4 "
                              "ORDER BY bns"));
        EXPECT_TRUE(r.ok());
        return r ? *r : data::Rows();
    }

    QVariant colli(const char *codice) const
    {
        return (**db.first(a7i("SELECT Colli FROM L1listi WHERE codart = ?"), {a7i(codice)})).value(a7i("Colli"));
    }
};

TEST_F(ImmissioneInventario, CountedQuantitiesBecomeLinesOfTheOrderAndTheSupplierOrderEditorShowsAgain)
{
    art07i *w = finestra();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), a7i("Immissione Inventario"));
    EXPECT_EQ(w->deslisw->text(), a7i("LISTINO BAR"));
    // Only the stock-managed items, by description.
    EXPECT_EQ(w->righe(), 3);
    EXPECT_EQ(w->valore(0, a7i("codart")).toString(), a7i("15"));
    EXPECT_LT(riga(w, "300"), 0);

    // A row without its unit takes no quantity.
    test::attendi(stock::MsgMancaUnita);
    EXPECT_FALSE(w->scriviCella(riga(w, "400"), a7i("Colli"), a7i("3")));
    EXPECT_TRUE(colli("400").isNull());

    ASSERT_TRUE(w->scriviCella(riga(w, "120"), a7i("Colli"), a7i("2")));
    ASSERT_TRUE(w->scriviCella(riga(w, "15"), a7i("Colli"), a7i("0,5")));
    EXPECT_DOUBLE_EQ(colli("120").toDouble(), 2.0);
    // At most a half reads as none: the proposed quantity 1 replaces it.
    w->proponiUno(riga(w, "15"));
    EXPECT_DOUBLE_EQ(colli("15").toDouble(), 1.0);

    // The supplier-order editor open on a stored order is shown again on it.
    inserisci(a7i("testao"), {{a7i("codutente"), 1}, {a7i("anno"), 2026}, {a7i("numero"), 3},
                              {a7i("dataor"), a7i("2026-03-01")}, {a7i("tipodoc"), a7i("ORDFOR")}});
    purchases::orders::AperturaOrdineFornitore apertura;
    apertura.chiave = {1, 2026, 3};
    auto *editore = registro().mostra<ord02>(nullptr, apertura);
    ASSERT_TRUE(editore);
    clic(w->Command1);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(a7i("art07i")));
    auto *dinuovo = qobject_cast<ord02 *>(registro().aperta(a7i("ord02")));
    ASSERT_TRUE(dinuovo);
    EXPECT_EQ(dinuovo->chiave().numero, 3);

    const data::Rows r = nuoveRighe();
    ASSERT_EQ(r.size(), 2);
    const struct {
        int bns;
        const char *codice;
        double quantita, prezzo, colli;
    } attese[] = {{5, "120", 2, 1.8, 12}, {6, "15", 1, 0.5, 12}};
    for (int i = 0; i < 2; ++i) {
        const data::Row &l = r.at(i);
        SCOPED_TRACE(attese[i].codice);
        EXPECT_EQ(l.integer(a7i("bns")), attese[i].bns);
        EXPECT_EQ(l.integer(a7i("codutente")), 1);
        EXPECT_EQ(l.text(a7i("articoli")), a7i(attese[i].codice));
        EXPECT_DOUBLE_EQ(l.real(a7i("quantita")), attese[i].quantita);
        EXPECT_DOUBLE_EQ(l.real(a7i("colli")), attese[i].colli);
        // The list's own price, never the sale's; no cost.
        EXPECT_DOUBLE_EQ(l.real(a7i("prezzo")), attese[i].prezzo);
        EXPECT_TRUE(l.isNull(a7i("costof")) || l.real(a7i("costof")) == 0);
        EXPECT_EQ(l.text(a7i("tipmov")), a7i("AR"));
        EXPECT_EQ(l.text(a7i("bflag1")), a7i("V"));
        EXPECT_EQ(l.text(a7i("eanrig")), a7i("8000000000011"));
    }
    // Quantities emptied; the list's stock columns untouched.
    EXPECT_TRUE(colli("120").isNull());
    EXPECT_DOUBLE_EQ((**db.first(a7i("SELECT qgia FROM L1listi WHERE codart = '120'"))).real(a7i("qgia")), 40.0);

    // Nothing chosen: its message, the window closes, no editor shown.
    registro().chiudiTutte();
    eliminaChiuse();
    w = finestra();
    ASSERT_TRUE(w);
    test::attendi(sales::orders::MsgNessunProdotto);
    clic(w->Command1);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(a7i("art07i")));
    EXPECT_FALSE(eAperta(a7i("ord02")));
    EXPECT_EQ(nuoveRighe().size(), 2);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(ImmissioneInventario, EachEmptyFieldOfARowHasItsMessageAndQuantitiesReadAsHalfBecomeOne)
{
    const struct {
        const char *campo;
        QString messaggio;
    } campi[] = {
        {"desart", stock::MsgMancaDescrizione}, {"umart", stock::MsgMancaUnita}, {"imbart", stock::MsgMancaImballo},
        {"przart", stock::MsgMancaPrezzo},      {"ivart", stock::MsgMancaIva},
    };
    for (const auto &c : campi) {
        SCOPED_TRACE(c.campo);
        data::Values riga{{a7i("desart"), a7i("VITE")}, {a7i("umart"), a7i("PZ")}, {a7i("imbart"), 1},
                          {a7i("przart"), 2.0}, {a7i("ivart"), a7i("22")}};
        for (auto &[nome, valore] : riga)
            if (nome == a7i(c.campo))
                valore = nome == a7i("desart") ? QVariant(a7i("  ")) : QVariant();
        const Status s = stock::controllaRigaInventario(riga);
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(s.ok() ? QString() : s.error(), c.messaggio);
    }

    art07i *w = finestra();
    ASSERT_TRUE(w);
    const int r = riga(w, "120");
    const struct {
        const char *testo;
        double dopo;
    } casi[] = {{"0", 1}, {"0,4", 1}, {"0,5", 1}, {"0,6", 0.6}, {"3", 3}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.testo);
        ASSERT_TRUE(w->scriviCella(r, a7i("Colli"), a7i(c.testo)));
        w->proponiUno(r);
        EXPECT_DOUBLE_EQ(colli("120").toDouble(), c.dopo);
    }
    // An empty cell too.
    ASSERT_TRUE(db.exec(a7i("UPDATE L1listi SET Colli = NULL WHERE codart = '15'")).ok());
    w->ricarica();
    w->proponiUno(riga(w, "15"));
    EXPECT_DOUBLE_EQ(colli("15").toDouble(), 1.0);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(ImmissioneInventario, OpensOnlyOnAListWithItsTableAndAnOrder)
{
    contesto().listino_corrente = a7i("L2");
    test::attendi(a7i("Il listino \"L2\" non ha una tabella articoli utilizzabile (L2listi)"));
    EXPECT_FALSE(finestra());
    contesto().listino_corrente = a7i("L1");
    test::attendi(sales::orders::MsgNessunOrdineInGestione);
    EXPECT_FALSE(registro().mostra<art07i>());
    test::attendi(sales::orders::MsgOrdineNonSalvato);
    EXPECT_FALSE(finestra(0));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace prova_art07i
