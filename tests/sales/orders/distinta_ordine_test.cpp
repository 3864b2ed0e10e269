// The picking list of an order, recorded as a printer would get it: the
// page header with its boxes and fonts, one boxed row per stored line in
// line order, page breaks on a long order with the header repeated, the
// totals row summed exactly, the order marked printed whatever its state,
// and the refusals (no stored order, no printer).

#include "tables/finestre_prova.h"

#include "core/formato.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "sales/orders/distinta_ordine.h"
#include "sales/orders/prt08.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cmath>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::orders;

namespace {

QString sd(const char *t) { return QString::fromUtf8(t); }

const ChiaveOrdine Ordine5{1, 2026, 5};
const QDateTime Adesso(QDate(2026, 12, 1), QTime(9, 5));
// The cells of a row, left to right.
const std::pair<double, double> ColonneDistinta[] = {{10, 100},  {100, 170}, {170, 300}, {300, 320},
                                                     {320, 370}, {370, 410}, {410, 430}};

std::optional<TestoStampato> testoA(const vesk::Registrazione &r, int pagina, double x, double y)
{
    for (const TestoStampato &t : r.testiPagina(pagina))
        if (std::abs(t.x - x) < 1e-9 && std::abs(t.y - y) < 1e-9)
            return t;
    return std::nullopt;
}

QList<TrattoStampato> riquadriA(const vesk::Registrazione &r, int pagina, double cima)
{
    QList<TrattoStampato> out;
    for (const TrattoStampato &t : r.trattiPagina(pagina))
        if (t.tipo == TrattoStampato::Riquadro && std::abs(t.y1 - cima) < 1e-9)
            out << t;
    return out;
}

// The top of the customer band's first text line on the recorded pages:
// the company line's bottom, rounded, as the header places it.
double bandaCliente()
{
    RegistroStampa s;
    s.impostaScala(0, 0, LarghezzaDistinta, AltezzaDistinta);
    s.impostaCarattere(Carattere{TimesNewRoman, 10, true});
    return std::nearbyint(30 + s.altezzaTesto());
}

// The top of the column-heading row.
double cimaIntestazioni() { return bandaCliente() + 45; }

RigaDistinta rigaDi(const char *codice, double quantita, std::optional<double> colli = std::nullopt)
{
    RigaDistinta r;
    r.codice = sd(codice);
    r.quantita = Decimal::fromDouble(quantita);
    if (colli)
        r.colli = Decimal::fromDouble(*colli);
    return r;
}

vesk::Registrazione disegnata(const DistintaOrdine &d)
{
    RegistroStampa s;
    disegnaDistinta(s, d, sd("DITTA"), Adesso);
    EXPECT_TRUE(s.fine().ok());
    return s.registrazione();
}

class DistintaOrdini : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        // 30 characters kept by the working context; the print shows 25.
        contesto().descrizione_societa = sd("DITTA DI PROVA SRL CON NOME LUNGO");
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{sd("Magazzino"), sd("Ufficio")}, sd("Magazzino"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
        inserisci(sd("reparti"), {{sd("codice"), 4}, {sd("descrizione"), sd("BEVANDE")}});
        inserisci(sd("clienti"), {{sd("codcliente"), 7}, {sd("dsccliente"), sd("BAR DELL'ANGOLO")}});
        inserisci(sd("sedi"), {{sd("codcliente"), 7}, {sd("codsed"), 2}, {sd("desede"), sd("MAGAZZINO NORD")},
                               {sd("indirizzo"), sd("VIA PO 1")}, {sd("citta"), sd("TORINO")},
                               {sd("telefono1"), sd("011 55")}});
    }

    void ordine(int anno, qint64 numero, const char *stato, qint64 cliente = 7)
    {
        inserisci(sd("testa"), {{sd("codutente"), 1}, {sd("anno"), anno}, {sd("numero"), numero},
                                {sd("dataor"), sd("2026-11-30")}, {sd("cliente"), cliente}, {sd("codsede"), 2},
                                {sd("dsccliente"), sd("NOME SALVATO")}, {sd("dscsede"), sd("SEDE SALVATA")},
                                {sd("codrep"), 4}, {sd("flagfa"), sd(stato)}});
    }

    void rigaOrdine(qint64 numero, int bns, const char *codice, double quantita, QVariant colli = QVariant(),
              const char *descrizione = "ACQUA NATURALE 1,5 L")
    {
        inserisci(sd("movimenti"), {{sd("codute"), 1}, {sd("bannoc"), 2026}, {sd("bnumer"), numero},
                                    {sd("bns"), bns}, {sd("articoli"), sd(codice)}, {sd("eanrig"), sd("8001234567890")},
                                    {sd("descrizione"), sd(descrizione)}, {sd("unitam"), sd("PZ")},
                                    {sd("quantita"), quantita}, {sd("colli"), colli}, {sd("tipmov"), sd("AR")}});
    }

    QString marca(int anno, qint64 numero) const
    {
        auto r = db.first(sd("SELECT fl1ts FROM testa WHERE codutente = 1 AND anno = ? AND numero = ?"), {anno, numero});
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? (**r).text(sd("fl1ts")) : sd("?");
    }

    // Prints order 5 as the editor's "Stampa" does: the one job it made.
    std::shared_ptr<vesk::Registrazione> stampa()
    {
        const qsizetype prima = stampanti_->lavori().size();
        auto esito = stampaDistinta(nullptr, db, Ordine5);
        EXPECT_TRUE(esito.ok()) << (esito.ok() ? std::string() : esito.error().toStdString());
        EXPECT_EQ(stampanti_->lavori().size(), prima + 1);
        return stampanti_->lavori().value(prima);
    }

    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(DistintaOrdini, PrintsTheHeaderAndOneBoxedRowPerStoredLineInLineOrder)
{
    ordine(2026, 5, "L");
    const QString lunga = sd("DESCRIZIONE MOLTO LUNGA DI UN ARTICOLO CHE NON ENTRA NELLA SUA CELLA");
    rigaOrdine(5, 2, "ART2", 3, 2.5, "ACQUA FRIZZANTE");
    rigaOrdine(5, 1, "ART1", 12, QVariant(), "ACQUA NATURALE");
    rigaOrdine(5, 3, "ART3", 1, 1, lunga.toUtf8().constData());
    // Lines of another year, and one keyed only by `codutente`, are not
    // this order's.
    inserisci(sd("movimenti"), {{sd("codute"), 1}, {sd("bannoc"), 2025}, {sd("bnumer"), 5}, {sd("bns"), 1},
                                {sd("articoli"), sd("ALTRO")}, {sd("quantita"), 9.0}});
    inserisci(sd("movimenti"), {{sd("codutente"), 1}, {sd("bannoc"), 2026}, {sd("bnumer"), 5}, {sd("bns"), 4},
                                {sd("articoli"), sd("ESTRANEO")}, {sd("quantita"), 9.0}});

    auto r = stampa();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->stampante, sd("Magazzino"));
    EXPECT_TRUE(r->finita);
    EXPECT_EQ(r->pagine, 1);

    // Top band: date and time in the job's own font, the order in
    // "times new roman" 14 bold, the company cut to 25 characters.
    const auto data = testoA(*r, 1, 15, 30);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->testo, dataBreve(QDate::currentDate()));
    EXPECT_EQ(data->carattere, (Carattere{sd("arial"), 10, false}));
    const auto ora = testoA(*r, 1, 60, 30);
    ASSERT_TRUE(ora);
    EXPECT_TRUE(QRegularExpression(sd("^\\d\\d:\\d\\d 1 $")).match(ora->testo).hasMatch()) << ora->testo.toStdString();
    const auto numero = testoA(*r, 1, 105, 30);
    ASSERT_TRUE(numero);
    EXPECT_EQ(numero->testo, sd(" ORDINE Nr.   5  Del  30/11/2026"));
    EXPECT_EQ(numero->carattere, (Carattere{TimesNewRoman, 14, true}));
    const auto societa = testoA(*r, 1, 305, 30);
    ASSERT_TRUE(societa);
    EXPECT_EQ(societa->testo, sd("DITTA DI PROVA SRL CON NO"));
    EXPECT_EQ(societa->carattere, (Carattere{TimesNewRoman, 10, true}));

    // Customer band: the customer's and the site's current data, the
    // department inside it, the picker's box.
    const double y = bandaCliente();
    const double h = y + 45;
    const std::tuple<double, double, QString> testata[] = {
        {15, y + 10, sd("Cliente : ") + sd("BAR DELL'ANGOLO").leftJustified(45) + sd("     Codice :  7 ")},
        {15, y + 20, sd("sede       : MAGAZZINO NORD          Tel. 011 55")},
        {15, y + 30, sd("Indirizzo  : VIA PO 1  TORINO")},
        {305, y + 10, sd("Preparatore")},
        {230, h - 15, sd("Rep.: BEVANDE")},
        {12, h + 2, sd("Codice")},
        {102, h + 2, sd(" Barcode ")},
        {172, h + 2, sd(" Descrizione")},
        {302, h + 2, sd(" UM")},
        {322, h + 2, sd(" Quantità")},
        {372, h + 2, sd("colli")},
    };
    for (const auto &[x, cima, atteso] : testata) {
        const auto t = testoA(*r, 1, x, cima);
        ASSERT_TRUE(t) << atteso.toStdString();
        EXPECT_EQ(t->testo, atteso);
        EXPECT_EQ(t->carattere, (Carattere{TimesNewRoman, 10, true})) << atteso.toStdString();
    }
    using T = TrattoStampato;
    EXPECT_EQ(riquadriA(*r, 1, 25), (QList<T>{{T::Riquadro, 10, 25, 100, 45, 3, 1},
                                              {T::Riquadro, 100, 25, 300, 45, 3, 1},
                                              {T::Riquadro, 300, 25, 430, 45, 3, 1}}));
    EXPECT_EQ(riquadriA(*r, 1, y + 5), (QList<T>{{T::Riquadro, 10, y + 5, 300, y + 45, 3, 1},
                                                 {T::Riquadro, 300, y + 5, 430, y + 45, 3, 1}}));
    QList<T> intestazioni;
    for (const auto &[da, a] : ColonneDistinta)
        intestazioni << T{T::Riquadro, da, h, a, h + 15, 3, 1};
    // The last heading cell is drawn twice.
    intestazioni << T{T::Riquadro, 410, h, 430, h + 15, 3, 1};
    EXPECT_EQ(riquadriA(*r, 1, h), intestazioni);

    // Line rows by line number, 20 high from 20 below the headings; the
    // quantity cell stays empty, packages plain with their blanks.
    const std::tuple<QString, QString, QString> righe[] = {
        {sd("ART1"), sd("ACQUA NATURALE"), QString()},
        {sd("ART2"), sd("ACQUA FRIZZANTE"), sd(" 2,5 ")},
        {sd("ART3"), QString(), sd(" 1 ")},
    };
    for (int i = 0; i < 3; ++i) {
        const auto &[codice, descrizione, colli] = righe[i];
        const double cima = h + 20 * (i + 1);
        QList<T> celle;
        for (const auto &[da, a] : ColonneDistinta)
            celle << T{T::Riquadro, da, cima, a, cima + 20, 1, 1};
        EXPECT_EQ(riquadriA(*r, 1, cima), celle) << i;
        EXPECT_EQ(testoA(*r, 1, 12, cima + 2).value_or(TestoStampato{}).testo, codice);
        EXPECT_EQ(testoA(*r, 1, 102, cima + 2).value_or(TestoStampato{}).testo, sd("8001234567890"));
        if (!descrizione.isEmpty()) {
            EXPECT_EQ(testoA(*r, 1, 172, cima + 2).value_or(TestoStampato{}).testo, descrizione);
        }
        EXPECT_EQ(testoA(*r, 1, 302, cima + 2).value_or(TestoStampato{}).testo, sd("PZ"));
        EXPECT_FALSE(testoA(*r, 1, 322, cima + 2)) << i;
        EXPECT_EQ(testoA(*r, 1, 372, cima + 2).value_or(TestoStampato{}).testo, colli);
        EXPECT_EQ(testoA(*r, 1, 12, cima + 2).value_or(TestoStampato{}).carattere, (Carattere{TimesNewRoman, 10, false}));
    }
    // A description too long for its cell is cut at the cell's edge.
    const auto tagliata = testoA(*r, 1, 172, h + 62);
    ASSERT_TRUE(tagliata);
    EXPECT_TRUE(lunga.startsWith(tagliata->testo));
    EXPECT_LT(tagliata->testo.size(), lunga.size());
    RegistroStampa misura;
    misura.impostaScala(0, 0, LarghezzaDistinta, AltezzaDistinta);
    misura.impostaCarattere(Carattere{TimesNewRoman, 10, false});
    EXPECT_LE(172 + misura.larghezzaTesto(tagliata->testo), 300);

    for (const char *estraneo : {"ALTRO", "ESTRANEO"})
        EXPECT_FALSE(r->cerca(sd(estraneo))) << estraneo;
    // The totals row 30 below the last row's top.
    const auto totali = r->cerca(sd(" Totali "));
    ASSERT_TRUE(totali);
    EXPECT_DOUBLE_EQ(totali->y, h + 60 + 30 + 2);
}

TEST_F(DistintaOrdini, TheTotalsRowSumsQuantitiesAndPackagesExactly)
{
    struct Caso {
        QList<RigaDistinta> righe;
        const char *quantita;
        const char *colli;
    };
    // Each line's quantity is not rounded on its own: 2,5 and 0,5 make 3.
    const Caso casi[] = {
        {{rigaDi("A", 2.5, 1.5), rigaDi("B", 0.5, 1.5)}, "3,00", "3,00"},
        {{rigaDi("A", 1.5), rigaDi("B", 1.5), rigaDi("C", 0.1), rigaDi("D", 0.2)}, "3,30", "0,00"},
        {{rigaDi("A", 1234567.25, 0.1), rigaDi("B", 1000000, 0.2), rigaDi("C", 0, 0.0045)}, "2.234.567,25", "0,30"},
        {{rigaDi("A", 5, 120000.125), rigaDi("B", -2)}, "3,00", "120.000,12"},
    };
    for (const Caso &c : casi) {
        DistintaOrdine d;
        d.chiave = Ordine5;
        d.righe = c.righe;
        const vesk::Registrazione r = disegnata(d);
        const auto totali = r.cerca(sd(" Totali "));
        ASSERT_TRUE(totali) << c.quantita;
        const double cima = totali->y - 2;
        const std::pair<double, QString> attesi[] = {{42, sd("Quantità =")}, {90, sd(c.quantita)},
                                                     {142, sd("Colli =")}, {190, sd(c.colli)}, {242, sd("Controllo ")}};
        for (const auto &[x, testo] : attesi) {
            const auto t = testoA(r, 1, x, cima + 2);
            ASSERT_TRUE(t) << c.quantita << " " << x;
            EXPECT_EQ(t->testo, testo) << c.quantita << " " << x;
            EXPECT_EQ(t->carattere, (Carattere{TimesNewRoman, 10, true}));
        }
        using T = TrattoStampato;
        EXPECT_EQ(riquadriA(r, 1, cima), (QList<T>{{T::Riquadro, 10, cima, 40, cima + 20, 1, 1},
                                                   {T::Riquadro, 40, cima, 140, cima + 20, 1, 1},
                                                   {T::Riquadro, 140, cima, 240, cima + 20, 1, 1},
                                                   {T::Riquadro, 240, cima, 430, cima + 20, 1, 1}}));
    }
}

TEST_F(DistintaOrdini, ALongOrderBreaksAtTheFootWithTheWholeHeaderOnEveryPage)
{
    const double h = cimaIntestazioni();
    // Rows start 20 below the headings, 20 apart; the first whose top
    // reaches 600 is the last of its page.
    const int perPagina = int(std::ceil((FondoDistinta - h) / 20));
    ASSERT_LT(perPagina, RigheDistintaPerPagina);
    struct Caso {
        int righe;
        int pagine;
    };
    const Caso casi[] = {{perPagina - 1, 1}, {perPagina, 2}, {2 * perPagina + 3, 3}};
    for (const Caso &c : casi) {
        DistintaOrdine d;
        d.chiave = Ordine5;
        d.cliente = 7;
        d.nomeCliente = sd("BAR DELL'ANGOLO");
        for (int i = 1; i <= c.righe; ++i)
            d.righe << rigaDi(QStringLiteral("ART%1").arg(i).toUtf8().constData(), 1, 1);
        const vesk::Registrazione r = disegnata(d);
        ASSERT_EQ(r.pagine, c.pagine) << c.righe;
        int stampate = 0;
        for (int p = 1; p <= r.pagine; ++p) {
            // The whole header again, with its page number.
            EXPECT_EQ(testoA(r, p, 60, 30).value_or(TestoStampato{}).testo, QStringLiteral("09:05 %1 ").arg(p));
            EXPECT_EQ(testoA(r, p, 15, 30).value_or(TestoStampato{}).testo, sd("01/12/2026"));
            EXPECT_EQ(testoA(r, p, 105, 30).value_or(TestoStampato{}).testo, sd(" ORDINE Nr.   5  Del  "));
            EXPECT_TRUE(testoA(r, p, 15, h - 35)) << p;
            EXPECT_EQ(testoA(r, p, 372, h + 2).value_or(TestoStampato{}).testo, sd("colli"));
            // Every row of the page in its place, the last one at the foot
            // unless it is the order's last.
            const int qui = std::min(perPagina, c.righe - stampate);
            for (int k = 1; k <= qui; ++k)
                EXPECT_EQ(testoA(r, p, 12, h + 20 * k + 2).value_or(TestoStampato{}).testo,
                          QStringLiteral("ART%1").arg(stampate + k))
                    << c.righe << " page " << p;
            EXPECT_FALSE(testoA(r, p, 12, h + 20 * (qui + 1) + 2)) << c.righe << " page " << p;
            for (const TrattoStampato &t : r.trattiPagina(p))
                EXPECT_TRUE(t.y2 <= AltezzaDistinta && t.x2 <= LarghezzaDistinta) << c.righe << " page " << p;
            stampate += qui;
        }
        EXPECT_EQ(stampate, c.righe);
        // The totals after the last row, on a page of their own when the
        // last row ended a page.
        const auto totali = r.cerca(sd(" Totali "));
        ASSERT_TRUE(totali) << c.righe;
        EXPECT_EQ(totali->pagina, r.pagine);
        const int ultime = c.righe - (r.pagine - 1) * perPagina;
        EXPECT_DOUBLE_EQ(totali->y, h + 20 * ultime + 30 + 2) << c.righe;
        EXPECT_EQ(testoA(r, r.pagine, 90, totali->y).value_or(TestoStampato{}).testo,
                  QStringLiteral("%1,00").arg(c.righe));
    }
}

TEST_F(DistintaOrdini, PrintingMarksTheOrderWhateverItsStateAndOnlyThatOrder)
{
    // A delivered order without lines: one page with the header only.
    ordine(2026, 5, "B");
    ordine(2025, 5, "L");
    auto r = stampa();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pagine, 1);
    EXPECT_TRUE(r->cerca(sd("Preparatore")));
    EXPECT_FALSE(r->cerca(sd(" Totali ")));
    EXPECT_TRUE(riquadriA(*r, 1, cimaIntestazioni() + 20).isEmpty());
    EXPECT_EQ(marca(2026, 5), OrdineStampato);
    auto stato = db.first(sd("SELECT flagfa FROM testa WHERE anno = 2026 AND numero = 5"));
    ASSERT_TRUE(stato.ok() && stato->has_value());
    EXPECT_EQ((**stato).text(sd("flagfa")), sd("B"));
    EXPECT_EQ(marca(2025, 5), QString());
    // Printed again, it stays marked.
    ASSERT_TRUE(stampa());
    EXPECT_EQ(marca(2026, 5), OrdineStampato);
}

TEST_F(DistintaOrdini, ACustomerNoLongerOnFilePrintsTheNamesSavedWithTheOrder)
{
    ordine(2026, 5, "L", 99);
    auto r = stampa();
    ASSERT_TRUE(r);
    const double y = bandaCliente();
    EXPECT_EQ(testoA(*r, 1, 15, y + 10).value_or(TestoStampato{}).testo,
              sd("Cliente : ") + sd("NOME SALVATO").leftJustified(45) + sd("     Codice :  99 "));
    EXPECT_EQ(testoA(*r, 1, 15, y + 20).value_or(TestoStampato{}).testo, sd("sede       : SEDE SALVATA          Tel. "));
}

TEST_F(DistintaOrdini, AnOrderNotStoredIsRefusedAndNothingPrintsOrIsWritten)
{
    ordine(2026, 6, "L");
    for (const ChiaveOrdine &k : {ChiaveOrdine{1, 2026, 0}, Ordine5, ChiaveOrdine{2, 2026, 6}}) {
        test::attendi(MessaggioOrdineMancante);
        EXPECT_FALSE(stampaDistinta(nullptr, db, k).ok()) << k.numero;
        EXPECT_TRUE(test::mancanti().isEmpty());
    }
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
    EXPECT_EQ(marca(2026, 6), QString());
}

TEST_F(DistintaOrdini, WithNoPrinterThePrintIsOfferedAsAPdfAndMarkedOnlyWhenKept)
{
    ordine(2026, 5, "L");
    rigaOrdine(5, 1, "ART1", 2, 1);
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());

    test::attendi(DomandaStampaInPdf, Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    auto rifiutata = stampaDistinta(nullptr, db, Ordine5);
    ASSERT_FALSE(rifiutata.ok());
    EXPECT_EQ(rifiutata.error(), MessaggioNessunaStampante);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(marca(2026, 5), QString());
    EXPECT_TRUE(QDir(test::home()).entryList({sd("*.pdf")}, QDir::Files).isEmpty());

    const QString pdf = test::home() + sd("/distinta.pdf");
    test::attendi(DomandaStampaInPdf, Risposta::Si);
    test::rispondiFile(pdf);
    EXPECT_TRUE(stampaDistinta(nullptr, db, Ordine5).ok());
    EXPECT_TRUE(test::mancanti().isEmpty());
    QFile copia(pdf);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copia.readAll().startsWith("%PDF"));
    EXPECT_EQ(marca(2026, 5), OrdineStampato);
}

} // namespace
