// A cost typed with five decimals in the supplier-order line window keeps
// them all the way: the line stores the base cost as typed and the final
// cost the cascade gives, exact to its fifth decimal, and the step that
// loads the goods (the receipt "BOLLA", or "Controfattura" making the
// confirmed invoice) writes both into the item's last costs unchanged.
// The same cost typed in the supplier-invoice line window reaches the
// item again when the invoice is confirmed.

#include "purchases/delivery/ord04.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/invoices/Ord13.h"
#include "purchases/invoices/ord04a.h"
#include "purchases/invoices/ord04b.h"
#include "purchases/invoices/ord11.h"
#include "purchases/orders/Ord01.h"
#include "purchases/orders/apertura_ordini.h"
#include "purchases/orders/ord02.h"
#include "percorso_prova.h"

#include <QCoreApplication>

using namespace vesk;

namespace {

QString cd(const char *t) { return QString::fromUtf8(t); }

Decimal dec(const char *t) { return *Decimal::parse(QString::fromLatin1(t)); }

class CostoCinqueDecimali : public test::PercorsoPrimoAvvio {
protected:
    void SetUp() override
    {
        PercorsoPrimoAvvio::SetUp();
        inserisci("fornitori", {{cd("codfornitore"), 5}, {cd("dscfornitore"), cd("ROSSI SPA")},
                                {cd("piva"), cd("01234567897")}});
        inserisci("articoli", {{cd("codart"), cd("OLIO")}, {cd("desart"), cd("OLIO EXTRAVERGINE")},
                               {cd("cobart"), 4}, {cd("cofart"), 4}, {cd("ivart"), cd("22")}, {cd("umart"), cd("LT")},
                               {cd("imbart"), 1}});
        inserisci("testao", {{cd("codutente"), 1}, {cd("anno"), 2026}, {cd("numero"), 1},
                             {cd("dataor"), cd("2026-12-01")}, {cd("codfor"), 5}, {cd("dscfornitore"), cd("ROSSI SPA")},
                             {cd("tipodoc"), cd("ORDFOR")}, {cd("fl1ts"), cd(" ")}, {cd("fl2ts"), cd("O")}});
    }

    data::Row articolo()
    {
        return **db.first(cd("SELECT * FROM articoli WHERE codart = ?"), {cd("OLIO")});
    }

    template <class T>
    static T *aperta(const QString &nome)
    {
        return qobject_cast<T *>(registro().aperta(nome));
    }

    static void consegna()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static ord02 *editore()
    {
        auto *e = registro().mostra<ord02>(nullptr,
                                           purchases::orders::AperturaOrdineFornitore{{1, 2026, 1}, {}, {}, false});
        consegna();
        return e;
    }

    // The item and its cost typed in a purchase line window: base 1,23457
    // less 50% makes a final cost of 0,61728.
    void scriviCosto(FinestraRigaAcquisto *riga)
    {
        scrivi(riga->codarw, cd("OLIO"));
        invio(riga->codarw);
        scrivi(riga->costobw, cd("1,23457"));
        invio(riga->costobw);
        scrivi(riga->sco1w, cd("50"));
        invio(riga->sco1w);
        EXPECT_EQ(riga->costobw->text(), cd("1,23457"));
        EXPECT_EQ(riga->costofw->text(), cd("0,61728"));
    }

    // The order's line typed in the line window: base 1,23457 less 50%
    // is 0,617285, whose exact half goes to the even 0,61728 (an amount's
    // four decimals would make it 0,6173, and the base 1,2346).
    void rigaOrdine()
    {
        ord02 *ed = editore();
        ASSERT_TRUE(ed);
        clic(ed->Command5);
        consegna();
        auto *riga = aperta<Ord01>(cd("Ord01"));
        ASSERT_TRUE(riga);
        scriviCosto(riga);
        scrivi(riga->colliw, cd("3"));
        scrivi(riga->quanciw, cd("3"));
        invio(riga->colliw);
        consegna();
        EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(cd(" | ")).toStdString();
        auto l = *db.first(cd("SELECT * FROM ordini WHERE bannoc = 2026 AND bnumer = 1"));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->decimal(cd("costob")), dec("1.23457"));
        EXPECT_EQ(l->decimal(cd("costof")), dec("0.61728"));
        // An order line moves no stock and leaves the last costs alone.
        EXPECT_EQ(articolo().decimal(cd("cofart")), dec("4"));
        registro().chiudiTutte();
        consegna();
    }

    void ultimiCosti()
    {
        const data::Row a = articolo();
        EXPECT_EQ(a.decimal(cd("cobart")), dec("1.23457"));
        EXPECT_EQ(a.decimal(cd("cofart")), dec("0.61728"));
        EXPECT_EQ(a.decimal(cd("sc1art")), dec("50"));
    }
};

TEST_F(CostoCinqueDecimali, TheReceiptWritesTheItemsLastCostsUnchanged)
{
    rigaOrdine();
    ord02 *ed = editore();
    ASSERT_TRUE(ed);
    clic(ed->Command1);
    consegna();
    auto *ric = aperta<ord04>(ord04::nome);
    ASSERT_TRUE(ric);
    scrivi(ric->numbow, cd("B/1"));
    scrivi(ric->datbolw, cd("14/12/2026"));
    clic(ric->Command2);
    consegna();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(cd(" | ")).toStdString();
    ASSERT_EQ((**db.first(cd("SELECT fl2ts FROM testao WHERE numero = 1"))).text(cd("fl2ts")), cd("B"));
    ultimiCosti();
    EXPECT_EQ(articolo().decimal(cd("qgia")), dec("3"));
}

TEST_F(CostoCinqueDecimali, TheInvoiceMadeFromTheOrderWritesTheItemsLastCostsUnchanged)
{
    rigaOrdine();
    ord02 *ed = editore();
    ASSERT_TRUE(ed);
    clic(ed->Command3);
    consegna();
    auto *cf = aperta<ord04a>(ord04a::nome);
    ASSERT_TRUE(cf);
    scrivi(cf->modulo.numbow, cd("77"));
    scrivi(cf->modulo.datbolw, cd("10/12/2026"));
    test::attendi(purchases::invoices::MsgControfatturaCreata);
    clic(cf->modulo.Command2);
    consegna();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(cd(" | ")).toStdString();
    auto l = *db.first(cd("SELECT * FROM ordinif WHERE bannoc = 2026 AND articoli = 'OLIO'"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->decimal(cd("costob")), dec("1.23457"));
    EXPECT_EQ(l->decimal(cd("costof")), dec("0.61728"));
    ultimiCosti();
}

TEST_F(CostoCinqueDecimali, TheConfirmedInvoiceWritesTheItemsLastCostsUnchanged)
{
    inserisci("testaof", {{cd("codutente"), 1}, {cd("anno"), 2026}, {cd("numero"), 1},
                          {cd("dataor"), cd("2026-12-01")}, {cd("codfor"), 5}, {cd("dscfornitore"), cd("ROSSI SPA")},
                          {cd("tipodoc"), cd("FATTACQIMM")}});
    const purchases::invoices::AperturaFatturaFornitore apertura{{1, 2026, 1}, cd("FATTACQIMM"), cd("FF"), false};
    auto *ed = registro().mostra<ord11>(nullptr, apertura);
    ASSERT_TRUE(ed);
    clic(ed->Command5);
    consegna();
    auto *riga = aperta<Ord13>(cd("Ord13"));
    ASSERT_TRUE(riga);
    scriviCosto(riga);
    scrivi(riga->colliw, cd("3"));
    invio(riga->colliw);
    invio(riga->quanciw);
    consegna();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(cd(" | ")).toStdString();
    auto l = *db.first(cd("SELECT * FROM ordinif WHERE bannoc = 2026 AND bnumer = 1"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->decimal(cd("costob")), dec("1.23457"));
    EXPECT_EQ(l->decimal(cd("costof")), dec("0.61728"));
    registro().chiudiTutte();
    consegna();

    // Costs changed on the card since: the confirmation writes the line's.
    ASSERT_TRUE(db.exec(cd("UPDATE articoli SET cobart = 4, cofart = 4, sc1art = 0")).ok());
    ed = registro().mostra<ord11>(nullptr, apertura);
    ASSERT_TRUE(ed);
    clic(ed->Command3);
    consegna();
    auto *conf = aperta<ord04b>(ord04b::nome);
    ASSERT_TRUE(conf);
    scrivi(conf->modulo.numbow, cd("812"));
    scrivi(conf->modulo.datbolw, cd("12/12/2026"));
    test::attendi(purchases::invoices::MsgControfatturaCreata);
    clic(conf->modulo.Command2);
    consegna();
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(cd(" | ")).toStdString();
    ASSERT_EQ((**db.first(cd("SELECT fl1ts FROM testaof WHERE numero = 1"))).text(cd("fl1ts")), cd("E"));
    ultimiCosti();
}

} // namespace
