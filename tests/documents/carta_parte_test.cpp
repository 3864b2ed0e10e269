// The party card of the document editors, on a window of its own that
// knows neither a sales nor a purchase document: for a supplier its picker
// and card are the suppliers', its list a purchase list and it has no
// sites; for a customer a choice without a site empties the site boxes the
// previous customer filled; a site the customer does not have is refused
// on its box.

#include "tables/finestre_prova.h"

#include "core/elenco.h"
#include "core/tasti.h"
#include "data/decimal.h"
#include "documents/carta_parte.h"
#include "suppliers/for01.h"

#include <QVBoxLayout>

using namespace vesk;
using namespace vesk::documents;
using namespace vesk::prove_tabelle;

namespace {

QString cp(const char *t) { return QString::fromUtf8(t); }

// A header of a document of either side: only the party's rows.
class TestataProva : public QWidget {
public:
    TestataProva(const data::Database &db, Lato lato) : carta(this, db, lato)
    {
        using P = CartaParte;
        campi.crea(this, {carta.riga(P::Codice, u"Codice", 10), carta.riga(P::Nome, {}, 40).accantoAlPrecedente(),
                          carta.riga(P::Sede, u"Sede", 5), carta.riga(P::NomeSede, {}, 40).accantoAlPrecedente(),
                          carta.riga(P::Indirizzo, {}, 40).accantoAlPrecedente(), carta.riga(P::Listino, u"Listino", 3),
                          carta.riga(P::NomeListino, {}, 30).accantoAlPrecedente()});
        campi.disponi(new QVBoxLayout(this));
        // F4 in the party's boxes opens its card, as an editor routes it.
        OpzioniTasti tasti;
        tasti.f4 = [this](QWidget *box) {
            if (carta.parte(box))
                carta.scheda(box == carta.codice);
        };
        campi.installa(this, tasti);
        carta.dopoScelta = [this](const data::Row &) { ++scelte; };
    }
    CartaParte carta;
    Campi campi;
    int scelte = 0;
};

class CartaParteProva : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        inserisci(cp("listini"), {{cp("codlis"), cp("L1")}, {cp("dsclistino"), cp("LISTINO BAR")}});
        inserisci(cp("clienti"), {{cp("codcliente"), 7}, {cp("dsccliente"), cp("BAR DELL'ANGOLO")},
                                  {cp("codlis"), cp("L1")}, {cp("agente"), 4}});
        inserisci(cp("clienti"), {{cp("codcliente"), 8}, {cp("dsccliente"), cp("D'ANNUNZIO SRL")}});
        inserisci(cp("sedi"), {{cp("codcliente"), 7}, {cp("codsed"), 2}, {cp("desede"), cp("MAGAZZINO NORD")},
                               {cp("indirizzo"), cp("VIA PO 1")}});
        inserisci(cp("fornitori"), {{cp("codfornitore"), 9}, {cp("dscfornitore"), cp("GROSSISTA SPA")},
                                    {cp("codlif"), cp("F9")}, {cp("agefor"), cp("   ")}, {cp("codpagamento"), 3}});
        inserisci(cp("fistini"), {{cp("codlis"), cp("F9")}, {cp("dsclistino"), cp("LISTINO GROSSISTA")}});
        // A sales list of the same code as the purchase one: never shown
        // for a supplier.
        inserisci(cp("listini"), {{cp("codlis"), cp("F9")}, {cp("dsclistino"), cp("LISTINO DI VENDITA")}});
    }

    std::unique_ptr<TestataProva> testata(Lato lato)
    {
        auto t = std::make_unique<TestataProva>(db, lato);
        t->show();
        t->activateWindow();
        return t;
    }

    static void scegliPrima(const char *nome)
    {
        auto *elenco = qobject_cast<FinestraElenco *>(registro().aperta(cp(nome)));
        ASSERT_TRUE(elenco) << nome;
        ASSERT_GT(elenco->griglia()->model()->rowCount(), 0) << nome;
        elenco->griglia()->setFocus();
        elenco->griglia()->setCurrentIndex(elenco->griglia()->model()->index(0, 1));
        QTest::keyClick(elenco->griglia(), Qt::Key_Return);
        eliminaChiuse();
    }
};

TEST_F(CartaParteProva, ASupplierIsPickedShownAndOpenedFromTheSuppliersOnly)
{
    auto t = testata(Lato::Acquisto);
    EXPECT_EQ(t->carta.codice->objectName(), cp("codforw"));
    EXPECT_EQ(t->carta.nome->objectName(), cp("desforw"));

    // The card read: name, purchase list, no agent for blanks.
    auto letto = t->carta.leggi(1, 9);
    ASSERT_TRUE(letto && letto->has_value());
    EXPECT_EQ((*letto)->nome, cp("GROSSISTA SPA"));
    EXPECT_EQ((*letto)->listino, cp("F9"));
    EXPECT_EQ((*letto)->agente, 0);
    EXPECT_EQ((*letto)->pagamento, 3);
    t->carta.mostra(**letto);
    t->carta.mostraListino((*letto)->listino);
    EXPECT_EQ(t->carta.nomeListino->text(), cp("LISTINO GROSSISTA"));

    // F3 in the name as in the code: the suppliers' picker, never the customers'.
    t->carta.nome->clear();
    t->carta.nome->setFocus();
    QTest::keyClick(t->carta.nome, Qt::Key_F3);
    EXPECT_FALSE(eAperta(cp("cli04")));
    EXPECT_EQ(registro().apertaDa(cp("for04")), t.get());
    scegliPrima("for04");
    EXPECT_EQ(t->carta.codice->text(), cp("9"));
    EXPECT_EQ(t->carta.nome->text(), cp("GROSSISTA SPA"));
    EXPECT_EQ(t->scelte, 1);

    // A supplier has no sites: F3 in the site opens nothing.
    t->carta.sede->setFocus();
    QTest::keyClick(t->carta.sede, Qt::Key_F3);
    EXPECT_FALSE(eAperta(cp("sed03")));
    EXPECT_EQ(t->carta.mostraSede(9, 2), std::optional<bool>(false));

    // F4: the supplier's own card on a code on file, a new card otherwise
    // (never supplier 7's: there is none).
    for (const auto &[codice, suo] : {std::pair{"7", false}, std::pair{"9", true}}) {
        registro().chiudi(cp("for01"));
        eliminaChiuse();
        t->activateWindow();
        t->carta.codice->setText(cp(codice));
        t->carta.codice->setFocus();
        QTest::keyClick(t->carta.codice, Qt::Key_F4);
        auto *scheda = aperta<for01>(cp("for01"));
        ASSERT_TRUE(scheda) << codice;
        EXPECT_FALSE(eAperta(cp("cli01")));
        EXPECT_EQ(scheda->codfow->text() == cp(codice), suo) << codice;
        EXPECT_EQ(scheda->desforw->text() == cp("GROSSISTA SPA"), suo) << codice;
    }
}

TEST_F(CartaParteProva, ACustomerChosenWithoutASiteEmptiesTheSiteOfThePreviousOne)
{
    auto t = testata(Lato::Vendita);
    EXPECT_EQ(t->carta.codice->objectName(), cp("codcliw"));
    t->carta.codice->setText(cp("7"));
    ASSERT_EQ(t->carta.mostraSede(7, 2), std::optional<bool>(true));
    EXPECT_EQ(t->carta.nomeSede->text(), cp("MAGAZZINO NORD"));
    EXPECT_EQ(t->carta.indirizzo->text(), cp("VIA PO 1"));

    // Customer 8, picked by name: the site of customer 7 goes.
    t->carta.nome->setText(cp("D'ANN"));
    t->carta.nome->setFocus();
    QTest::keyClick(t->carta.nome, Qt::Key_F3);
    scegliPrima("cli04");
    EXPECT_EQ(t->carta.codice->text(), cp("8"));
    EXPECT_EQ(t->carta.nome->text(), cp("D'ANNUNZIO SRL"));
    EXPECT_EQ(t->carta.sede->text(), QString());
    EXPECT_EQ(t->carta.nomeSede->text(), QString());
    EXPECT_EQ(t->carta.indirizzo->text(), QString());

    // Site 2 is customer 7's: refused for customer 8 on the site box.
    t->carta.sede->setText(cp("2"));
    test::attendi(sedeEstranea(2, 8));
    EXPECT_FALSE(t->carta.sedeAmmessa(8, 2));
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(t->carta.sedeAmmessa(7, 2));
    EXPECT_TRUE(t->carta.sedeAmmessa(8, 0));

    // No customer typed: the site picker is refused.
    t->carta.codice->clear();
    t->carta.sede->setFocus();
    test::attendi(MsgNessunCliente);
    QTest::keyClick(t->carta.sede, Qt::Key_F3);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(eAperta(cp("sed03")));

    // A customer's list is a sales list.
    t->carta.mostraListino(cp("F9"));
    EXPECT_EQ(t->carta.nomeListino->text(), cp("LISTINO DI VENDITA"));
}

TEST_F(CartaParteProva, NothingOpensWhileTheEditorIsClosedToChanges)
{
    auto t = testata(Lato::Vendita);
    t->carta.aperta = [] { return false; };
    t->carta.codice->setFocus();
    QTest::keyClick(t->carta.codice, Qt::Key_F3);
    t->carta.codice->setText(cp("7"));
    t->carta.sede->setFocus();
    QTest::keyClick(t->carta.sede, Qt::Key_F3);
    EXPECT_FALSE(eAperta(cp("cli04")));
    EXPECT_FALSE(eAperta(cp("sed03")));
}

} // namespace
