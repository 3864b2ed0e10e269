// The price-list print prt12, opened as the picker opens it: the list's
// rows in code or description order, the lines and pages on a recording
// printer (35 lines a page, no page with the header alone), the price
// cells, an empty list and the missing printer.

#include "tables/finestre_prova.h"

#include "core/formato.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "pricelists/contenuto_listino.h"
#include "pricelists/prt12.h"
#include "pricelists/stampa_listino.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

QString sp(const char *t) { return QString::fromUtf8(t); }

class StampaListino : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        auto s = std::make_unique<StampantiRegistrate>(QStringList{sp("HP")}, sp("HP"));
        stampanti_ = s.get();
        sostituisciStampanti(std::move(s));
        contesto().descrizione_societa = sp("DITTA DI PROVA CON UN NOME LUNGO");
    }

    void TearDown() override
    {
        FinestreTabelle::TearDown();
        sostituisciStampanti(nullptr);
    }

    void riga(const QString &codlis, const QString &codart, const QString &desart, double prezzo,
              const QDate &validita = {})
    {
        inserisci(sp("listi01"), {{sp("codlis"), codlis},
                                  {sp("codart"), codart},
                                  {sp("desart"), desart},
                                  {sp("umart"), sp("PZ")},
                                  {sp("ivart"), sp("22")},
                                  {sp("przart"), prezzo},
                                  {sp("datval"), validita.isValid() ? QVariant(validita) : QVariant()}});
    }

    // The window as the picker shows it for list `codlis`.
    prt12 *apri(const QString &codlis, const QString &descrizione)
    {
        auto *w = qobject_cast<prt12 *>(mostraListino(prt12::nome, nullptr, codlis, descrizione, QDate()));
        EXPECT_TRUE(w);
        return w;
    }

    static QStringList codici(const prt12 *w)
    {
        QStringList out;
        for (const data::Row &r : w->righe())
            out << r.text(sp("codart"));
        return out;
    }

    // The item codes printed on `pagina`, top to bottom.
    static QStringList codiciStampati(const Registrazione &r, int pagina)
    {
        QStringList out;
        for (const TestoStampato &t : r.testiPagina(pagina))
            if (t.x == 12 && t.testo != sp("Codice"))
                out << t.testo;
        return out;
    }

    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(StampaListino, PrintsTheListInTheChosenOrderAndCloses)
{
    riga(sp("000"), sp("B2"), sp("ALFA"), 12.5);
    riga(sp("000"), sp("A1"), sp("GAMMA"), 5);
    riga(sp("000"), sp("C3"), sp("BETA"), 0);
    riga(sp("001"), sp("D4"), sp("ALFA"), 1);
    prt12 *w = apri(sp("000"), sp("LISTINO WEB"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), sp("Listini"));
    EXPECT_EQ(w->Label1->text(), sp("Conferma Stampa Listino"));
    EXPECT_EQ(w->Label2->text(), sp("Listino : 000  LISTINO WEB"));
    EXPECT_EQ(w->Frame1->title(), sp("Ordine di Stampa"));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(w->listino(), sp("000"));
    EXPECT_EQ(codici(w), QStringList({sp("A1"), sp("B2"), sp("C3")}));
    clic(w->Option2);
    EXPECT_EQ(codici(w), QStringList({sp("B2"), sp("C3"), sp("A1")}));

    clic(w->Command2);
    EXPECT_TRUE(test::ricevuti().isEmpty());
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const Registrazione &r = *stampanti_->lavori().last();
    EXPECT_TRUE(r.finita);
    EXPECT_EQ(r.stampante, sp("HP"));
    EXPECT_EQ(r.pagine, 1);
    EXPECT_TRUE(r.cerca(sp("  LISTINO CLIENTI  ")));
    EXPECT_TRUE(r.cerca(sp("DITTA DI PROVA CON UN NOME")) == std::nullopt);
    EXPECT_TRUE(r.cerca(sp("DITTA DI PROVA CON UN NOM")));
    EXPECT_TRUE(r.cerca(sp("Listino :  000  ")));
    EXPECT_TRUE(r.cerca(sp("LISTINO WEB")));
    EXPECT_TRUE(r.cerca(dataBreve(QDate::currentDate())));
    for (const char *t : {"Codice", " Descrizione", " UM ", "Prezzo V.", "Iva"})
        EXPECT_TRUE(r.cerca(sp(t))) << t;
    EXPECT_EQ(codiciStampati(r, 1), QStringList({sp("B2"), sp("C3"), sp("A1")}));
    // The price cells, each at the left of its box: 12,5 and 5 in the
    // layout's blanks, nothing for the price 0 (its box still drawn).
    QStringList prezzi;
    for (const TestoStampato &t : r.testiPagina(1))
        if (t.x == 332 && t.testo != sp("Prezzo V."))
            prezzi << t.testo;
    EXPECT_EQ(prezzi, QStringList({sp("     12,5"), sp("     5,00")}));
    eliminaChiuse();
    EXPECT_FALSE(eAperta(prt12::nome));
}

// An item with rows of several dates prints once, with its row in force
// today; a row dated later is not yet in force.
TEST_F(StampaListino, AnItemPrintsOnceWithItsRowInForceToday)
{
    const QDate oggi = QDate::currentDate();
    riga(sp("000"), sp("A1"), sp("ALFA VECCHIO"), 5, oggi.addDays(-60));
    riga(sp("000"), sp("A1"), sp("ALFA IN VIGORE"), 6, oggi);
    riga(sp("000"), sp("A1"), sp("ALFA FUTURO"), 7, oggi.addDays(1));
    riga(sp("000"), sp("B2"), sp("BETA"), 1);
    riga(sp("000"), sp("C3"), sp("GAMMA FUTURO"), 1, oggi.addDays(30));
    prt12 *w = apri(sp("000"), sp("WEB"));
    ASSERT_TRUE(w);
    EXPECT_EQ(codici(w), QStringList({sp("A1"), sp("B2")}));
    clic(w->Option2);
    EXPECT_EQ(codici(w), QStringList({sp("A1"), sp("B2")}));
    EXPECT_EQ(w->righe().first().text(sp("desart")), sp("ALFA IN VIGORE"));
    EXPECT_EQ(w->righe().first().real(sp("przart")), 6);
}

TEST_F(StampaListino, ThirtyFiveLinesAPageAndNoPageWithTheHeaderAlone)
{
    struct Caso {
        int righe;
        QList<int> perPagina;
    };
    for (const Caso &c : {Caso{35, {35}}, Caso{36, {35, 1}}, Caso{70, {35, 35}}}) {
        SCOPED_TRACE(c.righe);
        ASSERT_TRUE(db.exec(sp("DELETE FROM listi01")).ok());
        for (int i = 0; i < c.righe; ++i)
            riga(sp("000"), sp("C%1").arg(i, 3, 10, QLatin1Char('0')), sp("ARTICOLO"), 1.5);
        prt12 *w = apri(sp("000"), sp("WEB"));
        ASSERT_TRUE(w);
        clic(w->Command2);
        eliminaChiuse();
        const Registrazione &r = *stampanti_->lavori().last();
        ASSERT_EQ(r.pagine, c.perPagina.size());
        int primo = 0;
        for (int p = 1; p <= r.pagine; ++p) {
            const QStringList stampati = codiciStampati(r, p);
            ASSERT_EQ(stampati.size(), c.perPagina.at(p - 1)) << p;
            EXPECT_EQ(stampati.first(), sp("C%1").arg(primo, 3, 10, QLatin1Char('0'))) << p;
            primo += int(stampati.size());
            const auto testi = r.testiPagina(p);
            EXPECT_TRUE(std::any_of(testi.begin(), testi.end(),
                                    [](const TestoStampato &t) { return t.testo == sp("  LISTINO CLIENTI  "); }));
            // Lines 15 apart, the first 20 under the headings, all on the page.
            double ultima = 0;
            for (const TestoStampato &t : testi)
                if (t.x == 12 && t.testo.startsWith(QLatin1Char('C')))
                    ultima = std::max(ultima, t.y);
            EXPECT_LE(ultima + 13, pricelists::MisureListino::Altezza);
            for (const TrattoStampato &t : r.trattiPagina(p))
                EXPECT_LE(t.y2, pricelists::MisureListino::Altezza);
        }
    }
}

TEST_F(StampaListino, PriceCells)
{
    const std::pair<double, const char *> casi[] = {
        {5, "     5,00"},       {12.5, "     12,5"},       {1234, " 1.234,00"}, {12345.5, " 12345,5"},
        {0, ""},                {123, "   123,00"},       {0.25, "      0,25"}, {-5, "    -5,00"},
        {-12.5, "   -12,5"},   {123456, "123.456,00"},   {1234567.5, " 1234567,5"},
    };
    for (const auto &[prezzo, atteso] : casi)
        EXPECT_EQ(pricelists::cellaPrezzoListino(Decimal::fromDouble(prezzo)), sp(atteso)) << prezzo;
}

TEST_F(StampaListino, AnEmptyListPrintsTheHeaderPageAndSaysSo)
{
    riga(sp("001"), sp("A1"), sp("ALFA"), 1);
    prt12 *w = apri(sp("000"), sp("WEB"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->righe().isEmpty());
    test::attendi(ListinoDaStampareVuoto);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const Registrazione &r = *stampanti_->lavori().last();
    EXPECT_TRUE(r.finita);
    EXPECT_EQ(r.pagine, 1);
    EXPECT_TRUE(r.cerca(sp("  LISTINO CLIENTI  ")));
    EXPECT_TRUE(codiciStampati(r, 1).isEmpty());

    // Without a printer: the message, no job, the window stays.
    eliminaChiuse();
    riga(sp("000"), sp("A1"), sp("ALFA"), 1);
    w = apri(sp("000"), sp("WEB"));
    ASSERT_TRUE(w);
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    test::attendi(DomandaStampaInPdf, Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    eliminaChiuse();
    EXPECT_TRUE(eAperta(prt12::nome));

    // Closing by the picture button prints nothing.
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(prt12::nome));
}

} // namespace
