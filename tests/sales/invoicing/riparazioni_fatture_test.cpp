// The repairs of the sales invoices, run from the archive-check window
// lis03 as the user runs them.

#include "admin/riparazioni_prova.h"

using namespace vesk;
using vesk::test::Riparazioni;

namespace {

class RiparazioniFatture : public Riparazioni {};

} // namespace

TEST_F(RiparazioniFatture, InvoiceLinesOfEveryCompanyAndYearTakeTheirItemsGroup)
{
    riga(QStringLiteral("articoli"), {QStringLiteral("codart"), QStringLiteral("desgru")}, {QStringLiteral("ART1"), QStringLiteral("VITI")});
    riga(QStringLiteral("articoli"), {QStringLiteral("codart"), QStringLiteral("desgru")}, {QStringLiteral("ART2"), nullo()});
    // The two invoices the lines belong to.
    for (const QVariantList &f : {QVariantList{1, 2024, 1}, QVariantList{2, 2019, 5}})
        riga(QStringLiteral("fatte"), {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")}, f);
    // company, year, number, line, item code
    const QVariantList linee[] = {
        {1, 2024, 1, 1, QStringLiteral("ART1")}, {2, 2019, 5, 1, QStringLiteral("art1 ")},
        {1, 2024, 1, 2, QStringLiteral("ART2")}, {1, 2024, 1, 3, QStringLiteral("ART9")},
        {1, 2024, 1, 4, QStringLiteral(" ")},    {1, 2024, 1, 5, nullo()},
    };
    for (const QVariantList &l : linee)
        riga(QStringLiteral("fatmo"), {QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer"),
                                       QStringLiteral("bns"), QStringLiteral("articoli"), QStringLiteral("desgru")},
             QVariantList(l) << QStringLiteral("VECCHIO"));
    lis03 *w = apri();
    w->Command3->click();
    EXPECT_TRUE(eseguita(w, w->Command3));
    EXPECT_EQ(righe(QStringLiteral("SELECT codute, bns, desgru FROM fatmo ORDER BY codute, bns")),
              (QStringList{QStringLiteral("1|1|VITI"), QStringLiteral("1|2|null"), QStringLiteral("1|3|VECCHIO"),
                           QStringLiteral("1|4|VECCHIO"), QStringLiteral("1|5|VECCHIO"), QStringLiteral("2|1|VITI")}));
}


TEST_F(RiparazioniFatture, PaymentCodesReachOnlyTheWorkingYearOfTheCompany)
{
    riga(QStringLiteral("clienti"), {QStringLiteral("codcliente"), QStringLiteral("codpagamento"), QStringLiteral("agente"),
                                     QStringLiteral("codlis")}, {10, 4, 3, QStringLiteral("002")});
    riga(QStringLiteral("clienti"), {QStringLiteral("codcliente"), QStringLiteral("codpagamento")}, {11, nullo()});
    // company, year, number, customer; every document starts with code 1
    const QVariantList documenti[] = {
        {1, 2024, 1, 10}, {1, 2024, 2, 11}, {1, 2024, 3, 99}, {1, 2024, 4, nullo()},
        {1, 2023, 1, 10}, {2, 2024, 1, 10},
    };
    for (const QVariantList &d : documenti)
        riga(QStringLiteral("fatte"), {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero"),
                                       QStringLiteral("cliente"), QStringLiteral("codpagamento")},
             QVariantList(d) << 1);
    Contesto &c = contesto();
    c.codice_cliente = 55;
    c.listino_corrente = QStringLiteral("001");
    lis03 *w = apri();
    w->Command6->click();
    EXPECT_TRUE(eseguita(w, w->Command6));
    EXPECT_EQ(righe(QStringLiteral("SELECT codutente, anno, numero, codpagamento FROM fatte ORDER BY 1, 2, 3")),
              (QStringList{QStringLiteral("1|2023|1|1"), QStringLiteral("1|2024|1|4"), QStringLiteral("1|2024|2|null"),
                           QStringLiteral("1|2024|3|1"), QStringLiteral("1|2024|4|1"), QStringLiteral("2|2024|1|1")}));
    // The working context is as it was.
    EXPECT_EQ(c.codice_cliente, 55);
    EXPECT_TRUE(c.listino_corrente == QStringLiteral("001"));
    EXPECT_EQ(c.codice_societa, 1);
    EXPECT_EQ(c.anno_lavoro, 2024);
}


TEST_F(RiparazioniFatture, AnEmptyInvoiceTableKeepsItsButtonButPaymentCodesAlwaysRun)
{
    lis03 *w = apri();
    w->Command3->click();
    EXPECT_FALSE(w->Command3->isHidden());
    w->Command6->click();
    EXPECT_TRUE(eseguita(w, w->Command6));
    // Once there are lines, the group copy runs and its button goes.
    riga(QStringLiteral("fatmo"), {QStringLiteral("codute"), QStringLiteral("articoli")}, {1, QStringLiteral("A")});
    w->Command3->click();
    EXPECT_TRUE(eseguita(w, w->Command3));
}
