// The declared document print on a supplier's document: a purchase order
// laid out on tables of its own, read whole through its layout (header,
// lines, the supplier's row) and drawn by one declaration: the frame's
// boxes, the header fields on every page, the line columns, the band after
// the last line and the two page-break rules.  The same declaration prints
// a customer's document from the sales form's tables.

#include "core/stampa.h"
#include "core/stampa_dichiarata.h"
#include "documents/documenti_prova.h"
#include "documents/documento_letto.h"
#include "documents/salvataggio.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::documents;

namespace {

QString sd(const char *s) { return QString::fromUtf8(s); }

// The name of the party, read from the archive of the document's side.
QString nomeParte(const DocumentoLetto &d)
{
    if (!d.parte)
        return sd("?");
    return d.parte->has(sd("dscfornitore")) ? d.parte->text(sd("dscfornitore")) : d.parte->text(sd("dsccliente"));
}

using CampoProva = CampoDichiarato<DocumentoLetto>;
using ColonnaProva = ColonnaDichiarata<data::Row>;

// A small order form: a labelled box for the party, the party's name and
// the number and page in it, three columns, the total quantity after the
// lines.
StampaDichiarata<DocumentoLetto, data::Row> dichiarazioneProva(PosizioneRighe posizione, InterruzionePagina regola)
{
    StampaDichiarata<DocumentoLetto, data::Row> p;
    p.larghezza = 200;
    p.altezza = 280;
    BloccoDichiarato<DocumentoLetto> testata;
    testata.spessore = 3;
    testata.carattere = Carattere{CourierNew, 9};
    testata.riquadri = {RiquadroDichiarato{5, 5, 195, 40, sd("INTESTATARIO"), 6, 6, 5},
                        RiquadroDichiarato{5, 45, 195, 200, {}, 0, 0, 0}};
    testata.campi = {
        CampoProva{10, 20, [](const DocumentoLetto &d, int) -> QString { return nomeParte(d); }},
        CampoProva{120, 20, [](const DocumentoLetto &d, int) -> QString { return d.testata.text(sd("numero")); }},
        CampoProva{170, 20, [](const DocumentoLetto &, int pagina) -> QString { return QString::number(pagina); }, true},
    };
    p.testata = {testata};
    p.righe = [](const DocumentoLetto &d) -> const data::Rows & { return d.righe; };
    p.carattereRiga = [](const data::Row &r) {
        return Carattere{CourierNew, 8, r.text(sd("tipmov")) == RigaNota};
    };
    p.colonne = {
        ColonnaProva{10, [](const data::Row &r) -> std::optional<QString> { return r.text(sd("articoli")); }},
        ColonnaProva{50, [](const data::Row &r) -> std::optional<QString> { return r.text(sd("descrizione")); }},
        // A note line has no quantity: its row ends with the description.
        ColonnaProva{160,
                     [](const data::Row &r) -> std::optional<QString> {
                         return QString::number(r.real(sd("quantita")), 'f', 2);
                     },
                     std::nullopt, true},
    };
    p.colonne[1].ultima = [](const data::Row &r) { return r.text(sd("tipmov")) == RigaNota; };
    p.posizione = posizione;
    p.passo = 12;
    p.cima = [](int pagina) { return pagina == 1 ? 50.0 : 60.0; };
    p.righePerPagina = 2;
    p.interruzione = regola;
    BloccoDichiarato<DocumentoLetto> totale;
    totale.carattere = Carattere{CourierNew, 9, true};
    totale.campi = {CampoProva{120, 210,
                               [](const DocumentoLetto &d, int) -> QString {
                                   double q = 0;
                                   for (const data::Row &r : d.righe)
                                       q += r.real(sd("quantita"));
                                   return QString::number(q, 'f', 2);
                               },
                               true}};
    p.chiusura = {totale};
    return p;
}

std::optional<TestoStampato> testoIn(const Registrazione &r, int pagina, double x, double y)
{
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6)
            return t;
    return std::nullopt;
}

// The text at (x, y) of page `pagina`, or "<nessuno>".
QString testoA(const Registrazione &r, int pagina, double x, double y)
{
    const auto t = testoIn(r, pagina, x, y);
    return t ? t->testo : QStringLiteral("<nessuno>");
}

// The texts of the code column, page by page.
QList<QStringList> codiciPerPagina(const Registrazione &r)
{
    QList<QStringList> out;
    for (int p = 1; p <= r.pagine; ++p) {
        QStringList codici;
        for (const TestoStampato &t : r.testiPagina(p))
            if (std::abs(t.x - 10) < 1e-6 && t.y > 45)
                codici << t.testo;
        out << codici;
    }
    return out;
}

class StampaDocumento : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        // A supplier's order form the core has never heard of.
        data::Schema schema;
        schema.add(tabellaTestata(sd("ordprova"), Lato::Acquisto, {}));
        schema.add(tabellaRighe(sd("ordprovar"), Lato::Acquisto, {}));
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
        auto fornitore = db.insert(sd("fornitori"), {{sd("codfornitore"), 5}, {sd("dscfornitore"), sd("CARTIERA DEL NORD")}});
        ASSERT_TRUE(fornitore.ok()) << fornitore.error().toStdString();
    }

    // Order 12 of supplier `fornitore` with the lines `righe` (code,
    // quantity; a code "NOTA" makes a note line), numbered from 1.
    void ordine(qint64 fornitore, const QList<std::pair<const char *, double>> &righe)
    {
        auto t = db.insert(sd("ordprova"), {{sd("codutente"), 1}, {sd("anno"), 2026}, {sd("numero"), 12},
                                            {sd("dataor"), sd("2026-04-01")}, {sd("codfor"), fornitore}});
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        // Stored out of order: the print follows the line numbers.
        for (qsizetype i = righe.size(); i-- > 0;) {
            const bool nota = QString::fromUtf8(righe[i].first) == sd("NOTA");
            auto r = db.insert(sd("ordprovar"),
                               {{sd("codutente"), 1}, {sd("bannoc"), 2026}, {sd("bnumer"), 12}, {sd("bns"), i + 1},
                                {sd("tipmov"), nota ? RigaNota : RigaArticolo}, {sd("articoli"), sd(righe[i].first)},
                                {sd("descrizione"), sd("CARTA A4")}, {sd("quantita"), righe[i].second}});
            ASSERT_TRUE(r.ok()) << r.error().toStdString();
        }
    }

    DocumentoLetto letto()
    {
        auto d = leggiDocumento(db, disposizione(sd("ordprova"), sd("ordprovar"), Lato::Acquisto), {1, 2026, 12});
        EXPECT_TRUE(d.ok()) << d.error().toStdString();
        EXPECT_TRUE(d.ok() && d->has_value());
        return d.ok() && d->has_value() ? **d : DocumentoLetto{};
    }

    static Registrazione stampata(const DocumentoLetto &d, PosizioneRighe posizione, InterruzionePagina regola)
    {
        RegistroStampa s;
        disegnaDichiarata(s, dichiarazioneProva(posizione, regola), d);
        EXPECT_TRUE(s.fine().ok());
        return s.registrazione();
    }
};

// The supplier's order read through its layout: the supplier's row from
// `fornitori`, the lines in line order; every page has the frame, the
// supplier's name, the number and its own page number; the band comes
// once, after the last line.
TEST_F(StampaDocumento, ASupplierOrderThroughTheDeclaredPrint)
{
    ordine(5, {{"A1", 2}, {"A2", 3}, {"A3", 1.5}});
    const DocumentoLetto d = letto();
    ASSERT_TRUE(d.parte);
    EXPECT_EQ(d.righe.size(), 3);
    const Registrazione r = stampata(d, PosizioneRighe::Fissa, InterruzionePagina::PrimaDellaRiga);
    ASSERT_EQ(r.pagine, 2);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(testoA(r, p, 10, 20), sd("CARTIERA DEL NORD")) << p;
        EXPECT_EQ(testoA(r, p, 120, 20), sd("12")) << p;
        EXPECT_EQ(testoA(r, p, 170, 20), QString::number(p)) << p;
        // The fields in the block's font, not in the size the label left.
        ASSERT_TRUE(testoIn(r, p, 10, 20)) << p;
        EXPECT_EQ(testoIn(r, p, 10, 20)->carattere, (Carattere{CourierNew, 9})) << p;
        auto etichetta = testoIn(r, p, 6, 6);
        ASSERT_TRUE(etichetta) << p;
        EXPECT_EQ(etichetta->testo, sd("INTESTATARIO"));
        EXPECT_EQ(etichetta->carattere.punti, 5);
        EXPECT_EQ(r.trattiPagina(p).size(), 2) << p;
        for (const TrattoStampato &t : r.trattiPagina(p))
            EXPECT_EQ(t.spessore, 3);
    }
    // Fixed rows: 12 below the page's top, 50 on the first page, 60 later.
    EXPECT_EQ(testoA(r, 1, 10, 62), sd("A1"));
    EXPECT_EQ(testoA(r, 1, 10, 74), sd("A2"));
    EXPECT_EQ(testoA(r, 2, 10, 72), sd("A3"));
    EXPECT_EQ(testoA(r, 2, 160, 72), sd("1.50"));
    ASSERT_TRUE(testoIn(r, 2, 160, 72));
    EXPECT_EQ(testoIn(r, 2, 160, 72)->carattere, (Carattere{CourierNew, 8}));
    // The band on the last page only.
    ASSERT_TRUE(testoIn(r, 2, 120, 210));
    EXPECT_EQ(testoA(r, 2, 120, 210), sd("6.50"));
    EXPECT_EQ(testoIn(r, 2, 120, 210)->carattere, (Carattere{CourierNew, 9, true}));
    EXPECT_FALSE(testoIn(r, 1, 120, 210));
}

// The two page-break rules on pages of two rows: a full page starts the
// next one at once, or only when a line is left for it.
TEST_F(StampaDocumento, ThePageBreakRules)
{
    ordine(5, {{"A1", 1}, {"A2", 1}, {"A3", 1}, {"A4", 1}});
    const DocumentoLetto d = letto();
    struct Caso {
        InterruzionePagina regola;
        QList<QStringList> codici;
    };
    const Caso casi[] = {
        {InterruzionePagina::AppenaPiena, {{sd("A1"), sd("A2")}, {sd("A3"), sd("A4")}, {}}},
        {InterruzionePagina::PrimaDellaRiga, {{sd("A1"), sd("A2")}, {sd("A3"), sd("A4")}}},
    };
    for (const Caso &c : casi) {
        const Registrazione r = stampata(d, PosizioneRighe::Fissa, c.regola);
        EXPECT_EQ(codiciPerPagina(r), c.codici) << int(c.regola);
        // The last page has its header and the band.
        EXPECT_EQ(testoA(r, r.pagine, 170, 20), QString::number(r.pagine));
        EXPECT_EQ(testoA(r, r.pagine, 120, 210), sd("4.00"));
    }
}

// Rows placed from the cursor: each row below the line the previous one
// left the cursor on, rounded; a row that ends early (a note line ends
// with its description) moves the cursor down as a full row does.
TEST_F(StampaDocumento, RowsFromTheCursorAndARowThatEndsEarly)
{
    ordine(5, {{"A1", 2}, {"NOTA", 0}, {"A3", 1}});
    const Registrazione r = stampata(letto(), PosizioneRighe::DalCursore, InterruzionePagina::PrimaDellaRiga);
    RegistroStampa misura;
    misura.impostaScala(0, 0, 200, 280);
    misura.impostaCarattere(Carattere{CourierNew, 9});
    const double dopoTestata = std::nearbyint(20 + misura.altezzaTesto()) + 12;
    misura.impostaCarattere(Carattere{CourierNew, 8});
    const double riga = misura.altezzaTesto();
    const double seconda = std::nearbyint(dopoTestata + riga) + 12;
    EXPECT_EQ(testoA(r, 1, 10, dopoTestata), sd("A1"));
    auto nota = testoIn(r, 1, 50, seconda);
    ASSERT_TRUE(nota);
    EXPECT_TRUE(nota->carattere.grassetto);
    EXPECT_FALSE(testoIn(r, 1, 160, seconda)) << "a note line prints no quantity";
    // The next page's rows start again below its header.
    EXPECT_EQ(testoA(r, 2, 10, dopoTestata), sd("A3"));
}

// A supplier code that is not in `fornitori` leaves the party unknown (the
// declaration prints "?" for it); the same code in `clienti` is not taken
// for it.  The same declaration prints a customer's document from the
// sales tables, the party read from `clienti`.
TEST_F(StampaDocumento, EachSideReadsItsOwnArchive)
{
    auto cliente = db.insert(sd("clienti"), {{sd("codcliente"), 9}, {sd("dsccliente"), sd("BAR SPORT")}});
    ASSERT_TRUE(cliente.ok()) << cliente.error().toStdString();
    ordine(9, {{"A1", 1}});
    const DocumentoLetto fornitore = letto();
    EXPECT_FALSE(fornitore.parte);
    EXPECT_EQ(testoA(stampata(fornitore, PosizioneRighe::Fissa, InterruzionePagina::AppenaPiena), 1, 10, 20),
              sd("?"));

    auto t = db.insert(sd("bolte"), {{sd("codutente"), 1}, {sd("anno"), 2026}, {sd("numero"), 3}, {sd("cliente"), 9}});
    ASSERT_TRUE(t.ok()) << t.error().toStdString();
    auto riga = db.insert(sd("bolmo"), {{sd("codute"), 1}, {sd("bannoc"), 2026}, {sd("bnumer"), 3}, {sd("bns"), 1},
                                        {sd("tipmov"), RigaArticolo}, {sd("articoli"), sd("B7")}, {sd("quantita"), 4}});
    ASSERT_TRUE(riga.ok()) << riga.error().toStdString();
    auto bolla = leggiDocumento(db, bolle(), {1, 2026, 3});
    ASSERT_TRUE(bolla.ok() && bolla->has_value());
    const Registrazione r = stampata(**bolla, PosizioneRighe::Fissa, InterruzionePagina::AppenaPiena);
    EXPECT_EQ(testoA(r, 1, 10, 20), sd("BAR SPORT"));
    EXPECT_EQ(testoA(r, 1, 10, 62), sd("B7"));

    // No such document: nothing to print.
    auto nessuno = leggiDocumento(db, bolle(), {1, 2026, 99});
    ASSERT_TRUE(nessuno.ok());
    EXPECT_FALSE(nessuno->has_value());
}

} // namespace
