// The checks of an item card's save, in their order and in each card's
// words, and the cost values they refuse.

#include "items/costo.h"
#include "items/regole_scheda_articolo.h"

#include <gtest/gtest.h>
#include <functional>

using namespace vesk;
using namespace vesk::items;
using namespace Qt::StringLiterals;

namespace {

// Everything a save needs.
DatiSchedaArticolo completa()
{
    DatiSchedaArticolo d;
    d.codice = QStringLiteral("A100");
    d.descrizione = QStringLiteral("VITE");
    d.codiceIva = QStringLiteral("22");
    d.umAcquisto = QStringLiteral("PZ");
    d.umVendita = QStringLiteral("PZ");
    d.fornitore = QStringLiteral("ROSSI SPA");
    d.base = QStringLiteral("100,00000");
    d.sconto1 = QStringLiteral("10");
    d.conai = QStringLiteral("0,50000");
    d.finito = QStringLiteral("90,50000");
    d.medio = QStringLiteral("90,50000");
    return d;
}

struct Caso {
    const char *nome;
    std::function<void(DatiSchedaArticolo &)> cambia;
    QString nuovo;      // the creation card's refusal; empty: none
    QString modifica;   // the modification card's
    CampoScheda campo;
    bool nelCampo;
};

} // namespace

TEST(RegoleSchedaArticolo, EachCheckInItsOrderAndInEachCardsWords)
{
    const Caso casi[] = {
        {"description first, before the code", [](DatiSchedaArticolo &d) { d.descrizione = u"  "_s; d.codice.clear(); },
         MancaDescrizioneNuovo, MancaDescrizioneModifica, CampoScheda::Descrizione, false},
        {"code", [](DatiSchedaArticolo &d) { d.codice = u" "_s; }, MancaCodiceArticolo, MancaCodiceArticolo,
         CampoScheda::Codice, false},
        {"VAT", [](DatiSchedaArticolo &d) { d.codiceIva.clear(); }, MancaIvaArticolo, MancaIvaArticolo,
         CampoScheda::Iva, false},
        {"final cost not a number", [](DatiSchedaArticolo &d) { d.finito = u"caro"_s; },
         campoNonNumerico(u"Costo Finito"_s), campoNonNumerico(u"Costo Finito"_s), CampoScheda::Finito, true},
        {"final cost zero", [](DatiSchedaArticolo &d) { d.finito = u"0,00000"_s; }, CostoFinitoZero, CostoFinitoZero,
         CampoScheda::Finito, false},
        // The creation card checks both units before the supplier; the
        // modification card the supplier first, then the purchase unit.
        // Each unit's message names its box; the supplier's says where
        // suppliers are made.
        {"sales unit and supplier", [](DatiSchedaArticolo &d) { d.umVendita.clear(); d.fornitore.clear(); },
         MancaUnitaArticolo + u" (U.M.Vendita)"_s, MancaFornitoreModifica + u"\n"_s + DoveSiInserisconoIFornitori,
         CampoScheda::UnitaVendita, false},
        {"supplier whose first two characters are blank", [](DatiSchedaArticolo &d) { d.fornitore = u"  X"_s; },
         MancaFornitoreNuovo + u"\n"_s + DoveSiInserisconoIFornitori,
         MancaFornitoreModifica + u"\n"_s + DoveSiInserisconoIFornitori, CampoScheda::Fornitore, false},
        {"purchase unit", [](DatiSchedaArticolo &d) { d.umAcquisto.clear(); }, MancaUnitaArticolo + u" (U.M. Acquisto)"_s,
         MancaUnitaArticolo + u" (U.M. Acquisto)"_s, CampoScheda::UnitaAcquisto, false},
        {"negative base cost", [](DatiSchedaArticolo &d) { d.base = u"-3"_s; }, campoNegativo(u"Costo Base"_s),
         campoNegativo(u"Costo Base"_s), CampoScheda::Base, true},
        {"base cost not a number", [](DatiSchedaArticolo &d) { d.base = u"12a"_s; },
         campoNonNumerico(u"Costo Base"_s), campoNonNumerico(u"Costo Base"_s), CampoScheda::Base, true},
        {"discount above 100", [](DatiSchedaArticolo &d) { d.sconto2 = u"100,01"_s; },
         scontoOltreCento(QString::fromUtf8("2° Sconto")), scontoOltreCento(QString::fromUtf8("2° Sconto")),
         CampoScheda::Sconto2, true},
        {"negative levy", [](DatiSchedaArticolo &d) { d.conai = u"-0,01"_s; }, campoNegativo(u"Conai"_s),
         campoNegativo(u"Conai"_s), CampoScheda::Conai, true},
        {"negative final cost", [](DatiSchedaArticolo &d) { d.finito = u"-3,9"_s; },
         campoNegativo(u"Costo Finito"_s), campoNegativo(u"Costo Finito"_s), CampoScheda::Finito, true},
        {"negative average cost", [](DatiSchedaArticolo &d) { d.medio = u"-1"_s; },
         campoNegativo(u"Costo M.P."_s), campoNegativo(u"C.M.P."_s), CampoScheda::Medio, true},
        {"levy not a number", [](DatiSchedaArticolo &d) { d.conai = u"x"_s; }, campoNonNumerico(u"Conai"_s),
         campoNonNumerico(u"Conai"_s), CampoScheda::Conai, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        DatiSchedaArticolo d = completa();
        c.cambia(d);
        const auto nuovo = controllaSchedaArticolo(d, UsoScheda::Creazione);
        ASSERT_TRUE(nuovo);
        EXPECT_EQ(nuovo->testo, c.nuovo);
        EXPECT_EQ(nuovo->nelCampo, c.nelCampo);
        const auto modifica = controllaSchedaArticolo(d, UsoScheda::Modifica);
        ASSERT_TRUE(modifica);
        EXPECT_EQ(modifica->testo, c.modifica);
    }
}

TEST(RegoleSchedaArticolo, ACompleteCardPassesAndEmptyCostBoxesCountAsZero)
{
    DatiSchedaArticolo d = completa();
    EXPECT_FALSE(controllaSchedaArticolo(d, UsoScheda::Creazione));
    d.base.clear();
    d.sconto1.clear();
    d.conai.clear();
    d.medio.clear();
    EXPECT_FALSE(controllaSchedaArticolo(d, UsoScheda::Modifica));
    // A discount of exactly 100 and a negative one (a surcharge) pass.
    d.sconto1 = u"100"_s;
    d.sconto2 = u"-5"_s;
    EXPECT_FALSE(controllaSchedaArticolo(d, UsoScheda::Creazione));
}

// The cost computation stops on the same values, naming the box, and
// gives the boxes back as they were.
TEST(RegoleSchedaArticolo, TheCostComputationRefusesTheSameValues)
{
    struct Riga {
        CaselleCosto caselle;
        QString errore;
        CasellaCosto casella;
    };
    const Riga righe[] = {
        {{u"-3"_s, {}, {}, {}, {}, {}, {}, {}}, campoNegativo(u"Costo Base"_s), CasellaCosto::Base},
        {{u"10"_s, u"150"_s, {}, {}, {}, {}, {}, {}}, scontoOltreCento(QString::fromUtf8("1° Sconto")),
         CasellaCosto::Sconto1},
        {{u"10"_s, {}, {}, {}, {}, u"-1"_s, {}, {}}, campoNegativo(u"Conai"_s), CasellaCosto::Conai},
        {{u"10"_s, {}, {}, {}, {}, {}, {}, u"-2"_s}, campoNegativo(u"Costo M.P."_s), CasellaCosto::Medio},
    };
    for (const Riga &r : righe) {
        SCOPED_TRACE(r.errore.toStdString());
        const CalcoloCosto esito = calcola(r.caselle, CostoMedio::SegueFinito);
        EXPECT_FALSE(esito.ok());
        EXPECT_EQ(esito.errore, r.errore);
        EXPECT_EQ(esito.casella, r.casella);
        EXPECT_EQ(esito.caselle.base, r.caselle.base);
        EXPECT_EQ(esito.caselle.finito, r.caselle.finito);
    }
    // A negative discount raises the cost.
    const CalcoloCosto su = calcola({u"100"_s, u"-10"_s, {}, {}, {}, {}, {}, {}}, CostoMedio::SegueFinito);
    ASSERT_TRUE(su.ok());
    EXPECT_EQ(su.caselle.finito, u"110,00000"_s);
}

// The final cost is worked out on the decimals as typed and rounded once,
// on its fifth decimal, half to even.  In binary floating point these
// costs came out one unit of the fifth decimal off.
TEST(RegoleSchedaArticolo, TheFinalCostIsRoundedOnceFromTheExactFigure)
{
    struct Riga {
        CaselleCosto caselle;
        QString finito;
    };
    const Riga righe[] = {
        // 8798,078 x 6,25% = 549,879875: the half goes to the even 8
        // (floating point gave 549,87987).
        {{u"8798,078"_s, u"0"_s, u"0"_s, u"93,75"_s, {}, {}, {}, {}}, u"549,87988"_s},
        // 88387,79 x 6,15% = 5435,849085: the half stays on the even 8
        // (floating point gave 5435,84909).
        {{u"88387,79"_s, u"93,85"_s, u"0"_s, u"0"_s, {}, {}, {}, {}}, u"5.435,84908"_s},
        // 0,1 + 0,2 of levy on a cost of 0: exactly 0,3.
        {{u"0,1"_s, {}, {}, {}, {}, u"0,2"_s, {}, {}}, u"0,30000"_s},
        // The worked example: 100 -> 90 -> 85,5 -> 83,79; 10+1 gives
        // 76,172727... rounded to 76,17273; plus the levy 0,5.
        {{u"100"_s, u"10"_s, u"5"_s, u"2"_s, u"10+1"_s, u"0,5"_s, {}, {}}, u"76,67273"_s},
        // A goods discount whose quotient ends in an exact half: 0,00003 / 2.
        {{u"0,00003"_s, {}, {}, {}, u"1+1"_s, {}, {}, {}}, u"0,00002"_s},
    };
    for (const Riga &r : righe) {
        SCOPED_TRACE(r.caselle.base.toStdString());
        const CalcoloCosto esito = calcola(r.caselle, CostoMedio::SegueFinito);
        ASSERT_TRUE(esito.ok()) << esito.errore.toStdString();
        EXPECT_EQ(esito.caselle.finito, r.finito);
    }
}
