// A supplier-invoice line imported from a delivery note bills what was
// delivered: reopened in the line window Ord13 and saved again, its
// amount stays the final cost times the delivered quantity, never the
// ordered one; its cost's fifth decimal is kept.

#include "tables/finestre_prova.h"

#include "purchases/invoices/Ord13.h"
#include "purchases/invoices/fatture_fornitori.h"

#include <QLineEdit>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::purchases::invoices;
using documents::ChiaveDocumento;

namespace prova_ord13_importata {
namespace {

QString si(const char *t) { return QString::fromUtf8(t); }

class RigaImportata : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = Anno;
        inserisci(si("fornitori"), {{si("codfornitore"), 5}, {si("dscfornitore"), si("ROSSI SPA")}});
        inserisci(si("articoli"), {{si("codart"), si("A1")}, {si("desart"), si("VITI")}, {si("prisec"), 1},
                                   {si("ivart"), si("22")}, {si("umart"), si("PZ")}, {si("imbart"), 1}});
        inserisci(si("testaof"), {{si("codutente"), 1}, {si("anno"), Anno}, {si("numero"), 3},
                                  {si("dataor"), QString(QString::number(Anno) + si("-03-10"))}, {si("codfor"), 5},
                                  {si("dscfornitore"), si("ROSSI SPA")},
                                  {si("tipodoc"), TipoFatturaAcquistoDifferita}});
        // As the import writes it: 5 ordered, 3 delivered, billed 3 x 2.12345.
        inserisci(si("ordinif"), {{si("codutente"), 1}, {si("bannoc"), Anno}, {si("bnumer"), 3}, {si("bns"), 1},
                                  {si("tipmov"), si("AR")}, {si("articoli"), si("A1")}, {si("iva"), si("22")},
                                  {si("unitam"), si("PZ")}, {si("costob"), 2.12345}, {si("costof"), 2.12345},
                                  {si("sc1ord"), 0}, {si("sc2ord"), 0}, {si("sc3ord"), 0}, {si("conai"), 0},
                                  {si("quantita"), 5}, {si("quanci"), 3}, {si("totrig"), 6.37}, {si("annobo"), Anno},
                                  {si("numbol"), 12}});
    }

    static inline const int Anno = QDate::currentDate().year();
    static inline const ChiaveDocumento Fattura{1, Anno, 3};

    data::Row riga()
    {
        auto r = db.first(si("SELECT * FROM ordinif WHERE bns = 1"));
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? **r : data::Row();
    }
};

// Saved again unchanged, and saved with another delivered quantity: the
// amount follows the delivered quantity, the ordered one stays.
TEST_F(RigaImportata, AnImportedLineSavedAgainBillsWhatWasDelivered)
{
    struct Passo {
        const char *consegnata;
        const char *totale;
    };
    const Passo passi[] = {{nullptr, "6.37"}, {"4", "8.49"}};
    for (const Passo &p : passi) {
        SCOPED_TRACE(p.totale);
        auto *w = registro().mostra<Ord13>(nullptr, RigaFatturaAperta{Fattura, 1, si("A1")});
        ASSERT_TRUE(w && w->rigaSalvata());
        if (p.consegnata)
            w->quanciw->setText(si(p.consegnata));
        w->ivaw->setFocus();
        QTest::keyClick(w->ivaw, Qt::Key_Return);
        EXPECT_TRUE(test::ricevuti().isEmpty());
        EXPECT_FALSE(w->rigaSalvata());
        const data::Row r = riga();
        EXPECT_EQ(r.decimal(si("totrig")), *Decimal::parse(si(p.totale)));
        EXPECT_EQ(r.decimal(si("quantita")), Decimal::fromInt(5));
        EXPECT_EQ(r.decimal(si("costof")), *Decimal::parse(si("2.12345")));
        EXPECT_EQ(r.integer(si("numbol")), 12);
        w->close();
        eliminaChiuse();
    }
}

} // namespace
} // namespace prova_ord13_importata
