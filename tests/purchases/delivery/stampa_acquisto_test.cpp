// The purchase document print, read back from the recording printer: the
// note printed from its editor (the delivery date as typed, the totals as
// the boxes show them) or by its key alone, the header and the eleven
// headings, each line's code once and its barcode split as detail rows
// (the further ones with a rule at x 10), the cost rounded to two
// decimals, the totals block with its amounts left empty, a note without
// lines, and the pages: every row counts, 50 rows end a page, and a totals
// block the rows leave no room for goes to a new page.

#include "tables/finestre_prova.h"

#include "core/stampanti.h"
#include "purchases/delivery/ord02b.h"
#include "purchases/delivery/stampa_acquisto.h"

#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::purchases::delivery;
using documents::ChiaveDocumento;

namespace {

QString st(const char *t) { return QString::fromUtf8(t); }

class StampaDocumentoAcquisto : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        contesto().descrizione_societa = st("SOCIETA DAL NOME LUNGO SRL X");
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{st("Ufficio")}, st("Ufficio"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
        inserisci(st("fornitori"), {{st("codfornitore"), 5}, {st("dscfornitore"), st("ROSSI SPA")}});
        inserisci(st("testao"), {{st("codutente"), 1}, {st("anno"), 2026}, {st("numero"), 7},
                                 {st("dataor"), st("2026-03-10")}, {st("dataco"), st("2026-04-01")}, {st("codfor"), 5},
                                 {st("dscfornitore"), st("ROSSI SPA")}, {st("tipodoc"), st("DDTACQ")},
                                 {st("fl2ts"), st("B")}, {st("fl1ts"), st("E")}, {st("numbol"), st("B-12")},
                                 {st("datbol"), st("2026-03-15")}});
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        eliminaChiuse();
        sostituisciStampanti(nullptr);
        FinestreTabelle::TearDown();
    }

    void riga(int bns, const QVariant &costo, double quantita = 4, double consegnata = 3)
    {
        inserisci(st("ordini"), {{st("codutente"), 1}, {st("bannoc"), 2026}, {st("bnumer"), 7}, {st("bns"), bns},
                                 {st("tipmov"), st("AR")}, {st("articoli"), st("ART%1").arg(bns)},
                                 {st("codafo"), st("F%1").arg(bns)}, {st("descrizione"), st("SCARPA")},
                                 {st("quantita"), quantita}, {st("quanci"), consegnata}, {st("costof"), costo},
                                 {st("iva"), st("22")}, {st("bflag1"), st("V")}});
    }

    void dettaglio(int bns, int n, double qord = 2, double qcon = 1)
    {
        for (int i = 0; i < n; ++i)
            inserisci(st("ordean"), {{st("codutente"), 1}, {st("bannoc"), 2026}, {st("bnumer"), 7}, {st("bns"), bns},
                                     {st("eanare"), st("80%1%2").arg(bns, 3, 10, QLatin1Char('0')).arg(i, 4, 10, QLatin1Char('0'))},
                                     {st("colare"), st("ROSSO")}, {st("tagliare"), st("4%1").arg(i % 10)},
                                     {st("qord"), qord}, {st("qcon"), qcon}});
    }

    const Registrazione &stampaPerChiave()
    {
        const Status s = stampaDocumentoAcquisto(nullptr, db, ChiaveDocumento{1, 2026, 7});
        EXPECT_TRUE(s.ok()) << s.error().toStdString();
        EXPECT_FALSE(stampanti_->lavori().isEmpty());
        return *stampanti_->lavori().last();
    }

    // The texts of page `pagina` at `x` above the totals block.
    static QStringList colonna(const Registrazione &r, int pagina, double x)
    {
        QStringList out;
        for (const TestoStampato &t : r.testiPagina(pagina))
            if (t.x == x && t.y < 550)
                out << t.testo;
        return out;
    }

    static std::optional<TestoStampato> a(const Registrazione &r, int pagina, double x, double y)
    {
        for (const TestoStampato &t : r.testiPagina(pagina))
            if (t.x == x && t.y == y)
                return t;
        return std::nullopt;
    }

    // The page the totals block stands on.
    static int paginaTotali(const Registrazione &r)
    {
        auto t = r.cerca(st("Ordinato"));
        return t ? t->pagina : 0;
    }

    StampantiRegistrate *stampanti_ = nullptr;
};

// From the editor: its boxes as they show, the header, the headings, the
// line's own cells once, its detail rows, the totals block.
TEST_F(StampaDocumentoAcquisto, TheNoteAsTheEditorShowsItWithItsDetailRows)
{
    riga(1, 12.5);
    dettaglio(1, 3);
    riga(2, 2.456);
    riga(3, 7);
    dettaglio(3, 1);
    auto *w = registro().mostra<ord02b>(nullptr, ChiaveDocumento{1, 2026, 7});
    ASSERT_TRUE(w);
    w->datacow->setText(st("09/09/2026"));
    clic(w->Command4);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const Registrazione &r = *stampanti_->lavori().first();
    EXPECT_TRUE(r.finita);
    EXPECT_EQ(r.stampante, st("Ufficio"));
    EXPECT_EQ(r.pagine, 1);
    EXPECT_TRUE(r.cerca(st("ORDINE Nr.   7  Del  10/03/2026")).has_value());
    EXPECT_TRUE(r.cerca(st("SOCIETA DAL NOME LUNGO SR")).has_value());
    EXPECT_TRUE(r.cerca(st("Fornitore : ROSSI SPA")).has_value());
    EXPECT_TRUE(r.cerca(st("Data Consegna : 09/09/2026")).has_value());

    EXPECT_EQ(colonna(r, 1, 12), (QStringList{st("Codice"), st("ART1"), st("ART2"), st("ART3")}));
    EXPECT_EQ(colonna(r, 1, 72), (QStringList{st("Cod.Forn."), st("F1"), st("F2"), st("F3")}));
    EXPECT_EQ(colonna(r, 1, 202), (QStringList{st(" Barcode"), st("800010000"), st("800010001"), st("800010002"),
                                               st("800030000")}));
    EXPECT_EQ(colonna(r, 1, 252), (QStringList{st("Mod./Col."), st("ROSSO"), st("ROSSO"), st("ROSSO"), st("ROSSO")}));
    EXPECT_EQ(colonna(r, 1, 287), (QStringList{st("St."), st("V"), st("V"), st("V"), st("V")}));
    EXPECT_EQ(colonna(r, 1, 302), (QStringList{st("Taglia"), st("40"), st("41"), st("42"), st("40")}));
    EXPECT_EQ(colonna(r, 1, 332), (QStringList{st("Ord."), st(" 2 "), st(" 2 "), st(" 2 "), st(" 2 ")}));
    EXPECT_EQ(colonna(r, 1, 352), (QStringList{st("Con."), st(" 1 "), st(" 1 "), st(" 1 "), st(" 1 ")}));
    // The line without detail rows prints no cost: only its own cells.
    EXPECT_EQ(colonna(r, 1, 372), (QStringList{st("Costo fin."), st(" 12,5 "), st(" 12,5 "), st(" 12,5 "), st(" 7 ")}));
    EXPECT_EQ(colonna(r, 1, 412), (QStringList{st("Iva"), st("22"), st("22"), st("22"), st("22")}));

    // Rows 10 apart, the first 20 below the headings' top; the further
    // detail rows of a line carry a rule at x 10.
    const double cima = r.cerca(st("Codice"))->y - 2;
    const auto art1 = r.cerca(st("ART1"));
    ASSERT_TRUE(art1);
    EXPECT_EQ(art1->y, cima + 22);
    EXPECT_EQ(r.cerca(st("ART2"))->y, cima + 52);
    int regole = 0;
    for (const TrattoStampato &t : r.trattiPagina(1))
        if (t.tipo == TrattoStampato::Linea && t.x1 == 10 && t.x2 == 10)
            ++regole;
    EXPECT_EQ(regole, 2);

    // The totals block: the quantities as the boxes show them, the amounts
    // left open.
    EXPECT_EQ(w->totcow->text(), st("12"));
    EXPECT_EQ(a(r, 1, 12, 552)->testo, st("Ordinato"));
    EXPECT_EQ(a(r, 1, 72, 552)->testo, st("Quantità ="));
    EXPECT_EQ(a(r, 1, 120, 552)->testo, st("12"));
    EXPECT_EQ(a(r, 1, 120, 572)->testo, st("9"));
    EXPECT_EQ(a(r, 1, 142, 552)->testo, st("Imponibile ="));
    EXPECT_EQ(a(r, 1, 242, 572)->testo, st("Imposta ="));
    EXPECT_EQ(a(r, 1, 342, 572)->testo, st(" Totale ="));
    for (double x : {190, 290, 390})
        for (double y : {552, 572})
            EXPECT_FALSE(a(r, 1, x, y)) << x << " " << y;
}

// By its key alone (the list's print): the stored delivery date and the
// totals of the stored lines; a note without lines prints its header and
// an empty totals block.
TEST_F(StampaDocumentoAcquisto, ByItsKeyAloneAndWithoutLines)
{
    const Registrazione &vuota = stampaPerChiave();
    EXPECT_EQ(vuota.pagine, 1);
    EXPECT_TRUE(vuota.cerca(st("Data Consegna : 01/04/2026")).has_value());
    EXPECT_EQ(colonna(vuota, 1, 12), QStringList{st("Codice")});
    EXPECT_EQ(a(vuota, 1, 12, 572)->testo, st("Consegnato"));
    EXPECT_FALSE(a(vuota, 1, 120, 552));

    riga(1, 3, 2.5, 2);
    riga(2, 3, 3.25, 0);
    const Registrazione &r = stampaPerChiave();
    EXPECT_EQ(a(r, 1, 120, 552)->testo, st("6"));
    EXPECT_EQ(a(r, 1, 120, 572)->testo, st("2"));

    EXPECT_FALSE(stampaDocumentoAcquisto(nullptr, db, ChiaveDocumento{1, 2026, 99}).ok());
}

TEST_F(StampaDocumentoAcquisto, TheCostIsRoundedToTwoDecimals)
{
    const std::pair<QVariant, const char *> casi[] = {
        {12.50, " 12,5 "}, {2.456, " 2,46 "}, {7, " 7 "}, {1234.5, " 1234,5 "}, {QVariant(), ""}};
    for (const auto &[costo, testo] : casi)
        EXPECT_EQ(costoStampato(costo), st(testo)) << costo.toString().toStdString();
}

// Every row counts: 50 rows end the page, even the document's last (its
// totals then stand alone on the next page), a line's rows go on without
// its code, and totals the rows leave no room for go to a new page.
TEST_F(StampaDocumentoAcquisto, FiftyRowsEndAPageAndTheTotalsFindTheirRoom)
{
    riga(1, 1);
    dettaglio(1, 50);
    const Registrazione &cinquanta = stampaPerChiave();
    EXPECT_EQ(cinquanta.pagine, 2);
    EXPECT_EQ(colonna(cinquanta, 2, 202), QStringList{st(" Barcode")});
    EXPECT_EQ(paginaTotali(cinquanta), 2);
    EXPECT_TRUE(a(cinquanta, 2, 12, 552));

    // The 51st row opens the second page, without the line's code.
    riga(2, 1);
    ASSERT_TRUE(db.exec(st("UPDATE ordean SET bns = 1")).ok());
    inserisci(st("ordean"), {{st("codutente"), 1}, {st("bannoc"), 2026}, {st("bnumer"), 7}, {st("bns"), 1},
                             {st("eanare"), st("8099")}, {st("qord"), 1}, {st("qcon"), 1}});
    const Registrazione &cinquantuno = stampaPerChiave();
    EXPECT_EQ(cinquantuno.pagine, 2);
    EXPECT_EQ(colonna(cinquantuno, 2, 202), (QStringList{st(" Barcode"), st("8099")}));
    // Line 2 has no detail rows: its own row follows on the second page.
    EXPECT_EQ(colonna(cinquantuno, 2, 12), (QStringList{st("Codice"), st("ART2")}));
    EXPECT_EQ(paginaTotali(cinquantuno), 2);

    // Lines without detail rows count as rows too.
    ASSERT_TRUE(db.exec(st("DELETE FROM ordean")).ok());
    ASSERT_TRUE(db.exec(st("DELETE FROM ordini")).ok());
    for (int i = 1; i <= 51; ++i)
        riga(i, 1);
    const Registrazione &senza = stampaPerChiave();
    EXPECT_EQ(senza.pagine, 2);
    EXPECT_EQ(colonna(senza, 2, 12), (QStringList{st("Codice"), st("ART51")}));

    // The most rows whose totals still fit below them on the page, then
    // one more: the totals go to the next page.
    const double cima = senza.cerca(st("Codice"))->y - 2;
    const int stanno = int((550 - 8 - (cima + 20)) / 10);
    ASSERT_LT(stanno + 1, 50);
    for (int n : {stanno, stanno + 1}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(db.exec(st("DELETE FROM ordini")).ok());
        for (int i = 1; i <= n; ++i)
            riga(i, 1);
        const Registrazione &r = stampaPerChiave();
        EXPECT_EQ(paginaTotali(r), n == stanno ? 1 : 2);
        EXPECT_EQ(r.pagine, n == stanno ? 1 : 2);
        EXPECT_EQ(colonna(r, r.pagine, 12).first(), st("Codice"));
    }
}

} // namespace
