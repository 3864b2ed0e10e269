// The A4 inventory print drawn on the recording device: 38 lines a page
// with the break right after the 38th, the frame on every page, the
// totals and VAT rows on the last, bold "Rif" lines, the free-goods and
// goods-discount markers, the quantity total and the right alignment.

#include "core/formato.h"
#include "core/stampa.h"
#include "stock/stampa_inventario.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vesk;
using namespace vesk::stock;

namespace {

TEST(AllineamentoInventario, LeadingBlanksFollowTheWholePartsDigits)
{
    const std::tuple<double, int, int> casi[] = {
        {5, 7, 6}, {1234.5, 7, 2}, {1234567, 7, 0}, {12.3, 10, 8}, {1234567, 10, 2}, {-2.5, 7, 5},
    };
    for (const auto &[valore, cifre, spazi] : casi)
        EXPECT_EQ(spaziAllineamento(Decimal::fromDouble(valore), cifre).size(), spazi) << valore;
}

QString st(const char *testo) { return QString::fromUtf8(testo); }

InventarioStampa inventarioDa(int righe)
{
    InventarioStampa inv;
    inv.numero = 7;
    inv.data = QDate(2026, 12, 31);
    inv.titolo = st("INVENTARIO");
    inv.totimp = Decimal::fromDouble(100);
    inv.totiva = Decimal::fromDouble(22);
    inv.totale = Decimal::fromDouble(122);
    inv.slot[0] = {st("22"), st("IVA 22%"), Decimal::fromDouble(100), Decimal::fromDouble(22)};
    inv.ditta.nome = st("DITTA");
    inv.ditta.telefono1 = st("011");
    inv.ditta.telefono2 = st("333");
    for (int i = 0; i < righe; ++i)
        inv.righe.append({st("C%1").arg(i, 3, 10, QLatin1Char('0')), st("VITE"), st("PZ"), Decimal::fromDouble(2.5),
                          Decimal::fromDouble(2), {}, st("V"), Decimal::fromDouble(5), st("22")});
    return inv;
}

std::optional<TestoStampato> testoA(const Registrazione &r, int pagina, double x, double y)
{
    for (const TestoStampato &s : r.testiPagina(pagina))
        if (std::abs(s.x - x) < 0.01 && std::abs(s.y - y) < 0.01)
            return s;
    return std::nullopt;
}

TEST(StampaInventario, ThirtyEightLinesAPageTheLastPageTheTotalsAndTheMarkers)
{
    for (const auto &[righe, pagine, ultimaPagina] : {std::tuple{38, 2, 0}, std::tuple{39, 2, 1}}) {
        SCOPED_TRACE(righe);
        RegistroStampa registro;
        InventarioStampa inv = inventarioDa(righe);
        inv.righe[0].descrizione = st("Rif. DDT 4");
        inv.righe[1].tipo = st("O");
        inv.righe[2].tipo = st("S");
        inv.righe[3].quantita = {};
        disegnaInventario(registro, inv);
        const Registrazione &r = registro.registrazione();
        EXPECT_EQ(r.pagine, pagine);
        const auto codici = [&r](int pagina) {
            int n = 0;
            for (const TestoStampato &s : r.testiPagina(pagina))
                n += s.x == 4 && s.testo.startsWith(st("C"));
            return n;
        };
        EXPECT_EQ(codici(1), 38);
        EXPECT_EQ(codici(2), ultimaPagina);
        // Every page has its frame and number.
        EXPECT_TRUE(testoA(r, 2, 495, 90));
        EXPECT_EQ(testoA(r, 2, 495, 90)->testo, st("2"));
        EXPECT_EQ(testoA(r, 1, 360, 15)->testo, st("INVENTARIO"));
        // The totals on the last page only.
        EXPECT_FALSE(testoA(r, 1, 450, 586));
        ASSERT_TRUE(testoA(r, 2, 450, 586));
        EXPECT_EQ(testoA(r, 2, 450, 586)->testo, st("122,00"));
        EXPECT_TRUE(testoA(r, 2, 450, 586)->carattere.grassetto);
        EXPECT_EQ(testoA(r, 2, 35, 550)->testo, st("IVA 22%"));
        EXPECT_FALSE(testoA(r, 2, 35, 560));
        // Quantities summed rounded at each line, halves to even.
        const int quantita = righe - 1;     // one line holds no quantity
        Decimal q;
        for (int i = 0; i < quantita; ++i)
            q = (q + Decimal::fromDouble(2.5)).rounded(0);
        EXPECT_EQ(testoA(r, 2, 470, 566)->testo, numeroComeMemorizzato(q));
        // "Rif" in bold, the next line not; the markers of free goods and
        // goods discount.
        const QList<TestoStampato> testi = r.testiPagina(1);
        const auto cerca = [&testi](const QString &testo) {
            for (const TestoStampato &s : testi)
                if (s.testo == testo)
                    return std::optional<TestoStampato>(s);
            return std::optional<TestoStampato>();
        };
        EXPECT_TRUE(cerca(st("Rif. DDT 4"))->carattere.grassetto);
        EXPECT_TRUE(cerca(st("OM")));
        EXPECT_TRUE(cerca(st("OMAGGIO")));
        EXPECT_TRUE(cerca(st("SM")));
        EXPECT_TRUE(cerca(st("Sconto Merce")));
        EXPECT_TRUE(cerca(st("      2,50")));
        EXPECT_TRUE(cerca(st("Tel. 011 Cell. 333")));
    }
}

} // namespace
