// The customer listing and the customer address labels, printed on a
// recording printer and read back by position.

#include "tables/finestre_prova.h"

#include "core/formato.h"
#include "core/stampanti.h"
#include "customers/prt06.h"
#include "customers/prt07.h"
#include "suppliers/contesto_fornitori.h"
#include "tables/contesto_tabelle.h"

#include <QLabel>
#include <QRadioButton>
#include <algorithm>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

class StampeClienti : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        stampante(QStringList{QStringLiteral("LASER")});
        contesto().descrizione_societa = QStringLiteral("INGROSSO ALIMENTARI DEL NORD SPA");
        inserisci(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), 4}, {QStringLiteral("tdsc"), QStringLiteral("RIBA 30 60 90 FINE MESE")}});
        inserisci(QStringLiteral("agenti"), {{QStringLiteral("codage"), 1}, {QStringLiteral("dscagente"), QStringLiteral("ZANETTI")}});
        inserisci(QStringLiteral("agenti"), {{QStringLiteral("codage"), 2}, {QStringLiteral("dscagente"), QStringLiteral("ALBERTI")}});
    }

    void stampante(const QStringList &nomi)
    {
        auto finte = std::make_unique<StampantiRegistrate>(nomi, nomi.value(0));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
    }

    void cliente(int codice, const QString &nome, int agente = 0, const data::Values &altro = {})
    {
        data::Values v{{QStringLiteral("codcliente"), codice}, {QStringLiteral("dsccliente"), nome},
                       {QStringLiteral("agente"), agente}};
        v.append(altro);
        inserisci(QStringLiteral("clienti"), v);
    }

    // Customers QStringLiteral("C001").. in name order, codes running backwards.
    void clienti(int quanti)
    {
        for (int i = 1; i <= quanti; ++i)
            cliente(100 - i, QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')));
    }

    static void clicOpzione(QRadioButton *opzione)
    {
        ASSERT_TRUE(opzione->isVisible());
        QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(6, opzione->height() / 2));
    }

    // Prints the listing with the option `opzione` and returns the job.
    const Registrazione *stampaElenco(QRadioButton *prt06::*opzione, const QString &agente = QString())
    {
        auto *w = apri<prt06>(QStringLiteral("prt06"));
        if (!w)
            return nullptr;
        clicOpzione(w->*opzione);
        if (!agente.isEmpty())
            scegli(w->DBCombo1, agente);
        const qsizetype prima = stampanti_->lavori().size();
        clic(w->Command2);
        EXPECT_EQ(stampanti_->lavori().size(), prima + 1);
        EXPECT_FALSE(w->Command2->isVisible());
        EXPECT_TRUE(w->Label4->isVisible());
        return stampanti_->lavori().isEmpty() ? nullptr : stampanti_->lavori().last().get();
    }

    const Registrazione *stampaEtichette(const QString &da, const QString &a)
    {
        auto *w = apri<prt07>(QStringLiteral("prt07"));
        if (!w)
            return nullptr;
        scrivi(w->clidaw, da);
        scrivi(w->cliaaw, a);
        const qsizetype prima = stampanti_->lavori().size();
        clic(w->Command2);
        EXPECT_EQ(stampanti_->lavori().size(), prima + 1);
        EXPECT_TRUE(w->Label4->isVisible());
        EXPECT_FALSE(w->clidaw->isVisible());
        registro().chiudiTutte();
        eliminaChiuse();
        return stampanti_->lavori().isEmpty() ? nullptr : stampanti_->lavori().last().get();
    }

    static std::optional<TestoStampato> testoA(const Registrazione &r, int pagina, double x, double y)
    {
        for (const TestoStampato &t : r.testiPagina(pagina))
            if (t.x == x && t.y == y)
                return t;
        return std::nullopt;
    }

    static QString testoIn(const Registrazione &r, int pagina, double x, double y)
    {
        const auto t = testoA(r, pagina, x, y);
        return t ? t->testo : QString();
    }

    static QList<TrattoStampato> riquadri(const Registrazione &r, int pagina)
    {
        QList<TrattoStampato> out;
        for (const TrattoStampato &t : r.trattiPagina(pagina))
            if (t.tipo == TrattoStampato::Riquadro)
                out << t;
        return out;
    }

    // The top of the column-head band: the last box with a thick line.
    static double cimaColonne(const Registrazione &r, int pagina)
    {
        double cima = -1;
        for (const TrattoStampato &t : riquadri(r, pagina))
            if (t.spessore == 3)
                cima = t.y1;
        return cima;
    }

    // The names of the listing, page after page, top to bottom.
    static QStringList nomiElenco(const Registrazione &r)
    {
        QStringList out;
        for (int p = 1; p <= r.pagine; ++p)
            for (double y = cimaColonne(r, p) + 22; testoA(r, p, 12, y); y += 20)
                out << testoA(r, p, 12, y)->testo.trimmed();
        return out;
    }

    // The texts of a label column of one page, top to bottom.
    static QStringList colonnaEtichette(const Registrazione &r, int pagina, double x)
    {
        QList<TestoStampato> testi;
        for (const TestoStampato &t : r.testiPagina(pagina))
            if (t.x == x)
                testi << t;
        std::stable_sort(testi.begin(), testi.end(), [](const auto &a, const auto &b) { return a.y < b.y; });
        QStringList out;
        for (const TestoStampato &t : testi)
            out << t.testo;
        return out;
    }

    StampantiRegistrate *stampanti_ = nullptr;
};

const double bordiClienti[] = {10, 100, 200, 250, 300, 360, 430};

} // namespace

TEST_F(StampeClienti, ListingPrintsTwentySevenCustomersAPageUnderAFreshHeader)
{
    struct Caso {
        int clienti;
        QList<int> perPagina;
    };
    const Caso casi[] = {{1, {1}}, {27, {27}}, {28, {27, 1}}, {54, {27, 27}}};
    const QString oggi = dataBreve(QDate::currentDate());
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.clienti);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM clienti")).ok());
        clienti(c.clienti);
        const Registrazione *r = stampaElenco(&prt06::Option1);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->finita);
        ASSERT_EQ(r->pagine, c.perPagina.size());
        int numero = 0;
        for (int p = 1; p <= r->pagine; ++p) {
            SCOPED_TRACE(p);
            const auto data = testoA(*r, p, 35, 30);
            ASSERT_TRUE(data);
            EXPECT_EQ(data->testo, oggi);
            EXPECT_EQ(data->carattere.nome, p == 1 ? Carattere().nome : QStringLiteral("times new roman"));
            EXPECT_EQ(testoIn(*r, p, 125, 30), QStringLiteral("STAMPA DATI CLIENTI"));
            EXPECT_EQ(testoIn(*r, p, 305, 30), QStringLiteral("INGROSSO ALIMENTARI DEL N"));
            const QList<TrattoStampato> boxes = riquadri(*r, p);
            ASSERT_EQ(boxes.size(), 3 + 6 * (1 + c.perPagina.at(p - 1)));
            const double cima = cimaColonne(*r, p);
            for (int k = 0; k <= c.perPagina.at(p - 1); ++k) {
                const double y = cima + 20 * k;
                for (int col = 0; col < 6; ++col)
                    EXPECT_EQ(boxes.at(3 + 6 * k + col), (TrattoStampato{TrattoStampato::Riquadro, bordiClienti[col], y,
                                                                           bordiClienti[col + 1], y + 20, k == 0 ? 3 : 1, p}));
                if (k == 0)
                    continue;
                ++numero;
                const auto nome = testoA(*r, p, 12, y + 2);
                ASSERT_TRUE(nome);
                EXPECT_EQ(nome->testo, QStringLiteral("C%1").arg(numero, 3, 10, QLatin1Char('0')).leftJustified(23));
                EXPECT_TRUE(nome->carattere.grassetto);
            }
        }
        EXPECT_EQ(numero, c.clienti);
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(StampeClienti, ListingOrdersByNameOrCodeOrListsOneAgent)
{
    cliente(5, QStringLiteral("ROSSI"), 1);
    cliente(2, QStringLiteral("D'ANGELO"), 2);
    cliente(9, QStringLiteral("BIANCHI"), 1);
    cliente(7, QStringLiteral("VERDI"), 0);
    struct Caso {
        QRadioButton *prt06::*opzione;
        QString agente;
        QStringList nomi;
        QString bandaAgente;
    };
    const Caso casi[] = {
        {&prt06::Option1, QString(), {QStringLiteral("BIANCHI"), QStringLiteral("D'ANGELO"), QStringLiteral("ROSSI"), QStringLiteral("VERDI")}, QString()},
        {&prt06::Option2, QString(), {QStringLiteral("D'ANGELO"), QStringLiteral("ROSSI"), QStringLiteral("VERDI"), QStringLiteral("BIANCHI")}, QString()},
        {&prt06::Option3, QStringLiteral("ZANETTI"), {QStringLiteral("BIANCHI"), QStringLiteral("ROSSI")}, QStringLiteral("AGENTE:   1 ")},
        {&prt06::Option3, QStringLiteral("ALBERTI"), {QStringLiteral("D'ANGELO")}, QStringLiteral("AGENTE:   2 ")},
        // No agent picked: the customers without one, and no agent band.
        {&prt06::Option3, QString(), {QStringLiteral("VERDI")}, QString()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nomi.join(QLatin1Char(' ')).toStdString());
        const Registrazione *r = stampaElenco(c.opzione, c.agente);
        ASSERT_TRUE(r);
        EXPECT_EQ(nomiElenco(*r), c.nomi);
        const auto banda = std::find_if(r->testi.begin(), r->testi.end(),
                                        [](const TestoStampato &t) { return t.testo.startsWith(QStringLiteral("AGENTE:")); });
        EXPECT_EQ(banda == r->testi.end() ? QString() : banda->testo, c.bandaAgente);
        if (banda != r->testi.end()) {
            EXPECT_EQ(banda->x, 35);
            EXPECT_EQ(testoIn(*r, 1, 125, banda->y), c.agente);
            EXPECT_EQ(contesto<ContestoFornitori>().descrizione_agente.trimmed(), c.agente);
            EXPECT_GT(cimaColonne(*r, 1), banda->y + 15);
        }
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(StampeClienti, PickingAnAgentColoursTheListAndSetsTheContextWithoutPrinting)
{
    auto *w = apri<prt06>(QStringLiteral("prt06"));
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->DBCombo1->isVisible());
    EXPECT_FALSE(w->Label4->isVisible());
    EXPECT_EQ(contesto<ContestoFornitori>().codice_agente, 0);
    clicOpzione(w->Option3);
    ASSERT_TRUE(w->DBCombo1->isVisible());
    EXPECT_EQ(elenco(w->DBCombo1), (QStringList{QStringLiteral("ALBERTI"), QStringLiteral("ZANETTI")}));
    scegli(w->DBCombo1, QStringLiteral("ZANETTI"));
    EXPECT_TRUE(eGiallo(w->DBCombo1));
    EXPECT_EQ(contesto<ContestoFornitori>().codice_agente, 1);
    EXPECT_EQ(contesto<ContestoFornitori>().descrizione_agente.value(), QStringLiteral("ZANETTI").leftJustified(35));
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
}

TEST_F(StampeClienti, EachCustomerPrintsTwoLinesAndFieldsWithoutValuePrintEmpty)
{
    cliente(12, QStringLiteral("ALFA COMMERCIO ALL'INGROSSO SRL"), 0,
            {{QStringLiteral("indirizzo"), QStringLiteral("VIA GIUSEPPE GARIBALDI 123 SCALA B")},
             {QStringLiteral("telefono1"), QStringLiteral("06 123")}, {QStringLiteral("telefono2"), QStringLiteral("06 456")},
             {QStringLiteral("fax"), QStringLiteral("06 789")}, {QStringLiteral("banca"), QStringLiteral("BANCA UNO")},
             {QStringLiteral("cc"), QStringLiteral("CC1")}, {QStringLiteral("piva"), QStringLiteral("01234567890")},
             {QStringLiteral("cap"), QStringLiteral("00100")}, {QStringLiteral("citta"), QStringLiteral("ROMA")},
             {QStringLiteral("provincia"), QStringLiteral("RM")}, {QStringLiteral("abi"), QStringLiteral("01005")},
             {QStringLiteral("cab"), QStringLiteral("03200")}, {QStringLiteral("codpagamento"), 4}});
    // Next by name: a payment code no term has, every other field Null.
    cliente(3, QStringLiteral("BETA"), 0, {{QStringLiteral("codpagamento"), 5}});
    const Registrazione *r = stampaElenco(&prt06::Option1);
    ASSERT_TRUE(r);
    const double cima = cimaColonne(*r, 1);
    struct Cella {
        double x;
        QString riga1, riga2;
    };
    const std::pair<double, QList<Cella>> attese[] = {
        {cima, {{10, QStringLiteral("Ragione sociale"), QStringLiteral("Partita Iva   Codice")}, {100, QStringLiteral("Indirizzo"), QStringLiteral(" Cap Città  Pr.")},
                {200, QStringLiteral(" 1° Telefono"), QStringLiteral(" 2° Telefono")}, {250, QStringLiteral(" Fax"), QStringLiteral("")}, {300, QStringLiteral("Banca"), QStringLiteral("Tipo Pagamento")},
                {360, QStringLiteral("C/C Banca"), QStringLiteral("ABI  CAB")}}},
        {cima + 20, {{10, QStringLiteral("ALFA COMMERCIO ALL'INGR"), QStringLiteral("01234567890    12 ")},
                     {100, QStringLiteral("VIA GIUSEPPE GARIBALDI 123 SCALA B"), QStringLiteral("00100  ROMA  RM")},
                     {200, QStringLiteral("06 123"), QStringLiteral("06 456")}, {250, QStringLiteral("06 789"), QStringLiteral(" ")},
                     {300, QStringLiteral("BANCA UNO"), QStringLiteral("RIBA 30 60 90 FINE MESE").leftJustified(30)},
                     {360, QStringLiteral("CC1"), QStringLiteral("01005  03200")}}},
        {cima + 40, {{10, QStringLiteral("BETA").leftJustified(23), QStringLiteral("    3 ")}, {100, QStringLiteral(""), QStringLiteral("    ")}, {200, QStringLiteral(""), QStringLiteral("")},
                     {250, QStringLiteral(""), QStringLiteral(" ")}, {300, QStringLiteral(""), QString(30, QLatin1Char(' '))}, {360, QStringLiteral(""), QStringLiteral("  ")}}},
    };
    for (const auto &[y, celle] : attese) {
        for (const Cella &c : celle) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(y).arg(c.x).toStdString());
            EXPECT_EQ(testoIn(*r, 1, c.x + 2, y + 2), c.riga1);
            EXPECT_EQ(testoIn(*r, 1, c.x + 2, y + 12), c.riga2);
        }
    }
    const auto termine = testoA(*r, 1, 302, cima + 32);
    ASSERT_TRUE(termine);
    EXPECT_EQ(termine->carattere.nome, QStringLiteral("TERMINAL"));
    EXPECT_EQ(termine->carattere.punti, 5);
    EXPECT_EQ(testoA(*r, 1, 102, cima + 22)->carattere, (Carattere{QStringLiteral("times new roman"), 8}));
    // The last customer's payment code stays the current one.
    EXPECT_EQ(contesto<ContestoTabelle>().codice_pagamento, 5);
}

TEST_F(StampeClienti, ListingShowsItsEndOnlyAfterAPrint)
{
    clienti(2);
    auto *w = apri<prt06>(QStringLiteral("prt06"));
    ASSERT_TRUE(w);
    // No selection chosen yet: nothing printed.
    test::attendi(QStringLiteral("Scegliere il tipo di selezione"));
    clic(w->Command2);
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
    EXPECT_TRUE(w->Command2->isVisible());
    EXPECT_FALSE(w->Label4->isVisible());
    // No printer installed: the print layer's message, and the window
    // still ready to print.
    stampante({});
    clicOpzione(w->Option2);
    test::attendi(DomandaStampaInPdf, Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(w->Command2);
    EXPECT_TRUE(w->Command2->isVisible());
    EXPECT_FALSE(w->Label4->isVisible());
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(StampeClienti, LabelsGoThreeAcrossAndSixDownWithFiveLinesEach)
{
    for (int i = 1; i <= 4; ++i)
        cliente(i, QStringLiteral("CLIENTE %1").arg(i), 0,
                {{QStringLiteral("indirizzo"), QStringLiteral("VIA %1").arg(i)}, {QStringLiteral("cap"), QStringLiteral("0010%1").arg(i)},
                 {QStringLiteral("citta"), QStringLiteral("ROMA")}, {QStringLiteral("provincia"), QStringLiteral("RM")}});
    const Registrazione *r = stampaEtichette(QString(), QString());
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->finita);
    EXPECT_EQ(r->pagine, 1);
    const auto etichetta = [](int i) {
        return QStringList{QStringLiteral("Gent.mo/ma"), QStringLiteral("CLIENTE %1").arg(i).leftJustified(30),
                           QStringLiteral("VIA %1").arg(i).leftJustified(30), QStringLiteral("0010%1").arg(i),
                           QStringLiteral("RM")};
    };
    // A position no customer fills shows only the salutation.
    const QStringList vuota = {QStringLiteral("Gent.mo/ma")};
    EXPECT_EQ(colonnaEtichette(*r, 1, 15), etichetta(1) + etichetta(4));
    EXPECT_EQ(colonnaEtichette(*r, 1, 165), etichetta(2) + vuota);
    EXPECT_EQ(colonnaEtichette(*r, 1, 310), etichetta(3) + vuota);
    for (const double x : {15.0, 165.0, 310.0}) {
        EXPECT_EQ(testoA(*r, 1, x, 30)->carattere, (Carattere{QStringLiteral("times new roman"), 12}));
        EXPECT_TRUE(testoA(*r, 1, x, 140));
    }
    const auto nome = r->cerca(QStringLiteral("CLIENTE 1").leftJustified(30));
    ASSERT_TRUE(nome);
    EXPECT_TRUE(nome->carattere.grassetto);
    EXPECT_GT(nome->y, 30);
    EXPECT_FALSE(r->cerca(QStringLiteral("VIA 1").leftJustified(30))->carattere.grassetto);
    // The town follows the postcode on its line, 2 units after it.
    const auto cap = r->cerca(QStringLiteral("00101"));
    const auto citta = r->cerca(QStringLiteral("ROMA").leftJustified(20));
    ASSERT_TRUE(cap && citta);
    EXPECT_EQ(citta->y, cap->y);
    EXPECT_GT(citta->x, 17);
    EXPECT_LT(citta->x, 165);
}

TEST_F(StampeClienti, EighteenLabelsFillAPageAndTheNineteenthStartsTheNext)
{
    const std::pair<int, int> casi[] = {{18, 1}, {19, 2}};
    for (const auto &[quanti, pagine] : casi) {
        SCOPED_TRACE(quanti);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM clienti")).ok());
        clienti(quanti);
        const Registrazione *r = stampaEtichette(QString(), QString());
        ASSERT_TRUE(r);
        ASSERT_EQ(r->pagine, pagine);
        for (int n = 0; n < 6; ++n)
            EXPECT_EQ(testoIn(*r, 1, 310, 30 + 110 * n), QStringLiteral("Gent.mo/ma"));
        EXPECT_EQ(colonnaEtichette(*r, 1, 310).value(26).trimmed(), QStringLiteral("C018"));
        if (pagine == 2) {
            EXPECT_EQ(testoIn(*r, 2, 15, 30), QStringLiteral("Gent.mo/ma"));
            EXPECT_EQ(colonnaEtichette(*r, 2, 15).value(1).trimmed(), QStringLiteral("C019"));
            EXPECT_EQ(colonnaEtichette(*r, 2, 15).size(), 5);
        }
    }
}

TEST_F(StampeClienti, LabelRangeIsInclusiveAndAnEmptyUpperBoundIsOpen)
{
    cliente(1, QStringLiteral("BIANCHI"));
    cliente(2, QStringLiteral("D'ANGELO"));
    cliente(3, QStringLiteral("D'ANGELO SPA"));
    cliente(4, QStringLiteral("ZZZ TRASPORTI"));
    cliente(5, QStringLiteral("ROSSI"));
    // Null fields and long ones, cut to the label's widths.
    cliente(6, QStringLiteral("MARINI E FIGLI COMMERCIO ALL'INGROSSO"), 0,
            {{QStringLiteral("citta"), QStringLiteral("REGGIO NELL'EMILIA CENTRO")}, {QStringLiteral("provincia"), QStringLiteral("REM")}});
    struct Caso {
        QString da, a;
        QStringList nomi;
    };
    const Caso casi[] = {
        {QStringLiteral(""), QStringLiteral(""), {QStringLiteral("BIANCHI"), QStringLiteral("D'ANGELO"), QStringLiteral("D'ANGELO SPA"), QStringLiteral("MARINI E FIGLI COMMERCIO ALL'I"), QStringLiteral("ROSSI"), QStringLiteral("ZZZ TRASPORTI")}},
        {QStringLiteral(""), QStringLiteral("D'ANGELO"), {QStringLiteral("BIANCHI"), QStringLiteral("D'ANGELO")}},
        {QStringLiteral("D'ANGELO"), QStringLiteral(""), {QStringLiteral("D'ANGELO"), QStringLiteral("D'ANGELO SPA"), QStringLiteral("MARINI E FIGLI COMMERCIO ALL'I"), QStringLiteral("ROSSI"), QStringLiteral("ZZZ TRASPORTI")}},
        {QStringLiteral("c"), QStringLiteral("rossi"), {QStringLiteral("D'ANGELO"), QStringLiteral("D'ANGELO SPA"), QStringLiteral("MARINI E FIGLI COMMERCIO ALL'I"), QStringLiteral("ROSSI")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QString(c.da + QLatin1Char('-') + c.a).toStdString());
        const Registrazione *r = stampaEtichette(c.da, c.a);
        ASSERT_TRUE(r);
        QStringList nomi;
        for (const double x : {15.0, 165.0, 310.0})
            for (int riga = 0; riga < 2; ++riga)
                if (const QString n = colonnaEtichette(*r, 1, x).value(1 + 5 * riga).trimmed(); !n.isEmpty())
                    nomi << n;
        std::sort(nomi.begin(), nomi.end());
        EXPECT_EQ(nomi, c.nomi);
    }
    const Registrazione *r = stampaEtichette(QStringLiteral("MARINI"), QStringLiteral("MARINI Z"));
    ASSERT_TRUE(r);
    EXPECT_EQ(colonnaEtichette(*r, 1, 15), (QStringList{QStringLiteral("Gent.mo/ma"),
                                                          QStringLiteral("MARINI E FIGLI COMMERCIO ALL'I"),
                                                          QString(30, QLatin1Char(' ')), QString(5, QLatin1Char(' ')),
                                                          QStringLiteral("RE")}));
    EXPECT_TRUE(r->cerca(QStringLiteral("REGGIO NELL'EMILIA C")));
}

TEST_F(StampeClienti, LabelsRefuseAReversedRangeAndPrintNothingForNoCustomer)
{
    cliente(1, QStringLiteral("BIANCHI"));
    auto *w = apri<prt07>(QStringLiteral("prt07"));
    ASSERT_TRUE(w);
    struct Caso {
        QString da, a, messaggio;
    };
    const Caso casi[] = {
        {QStringLiteral("ROSSI"), QStringLiteral("BIANCHI"), QStringLiteral("Il nominativo iniziale segue quello finale")},
        {QStringLiteral("C"), QStringLiteral(""), QStringLiteral("Nessun cliente nei nominativi scelti")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.messaggio.toStdString());
        scrivi(w->clidaw, c.da);
        scrivi(w->cliaaw, c.a);
        test::attendi(c.messaggio);
        clic(w->Command2);
        EXPECT_TRUE(stampanti_->lavori().isEmpty());
        EXPECT_TRUE(w->Command2->isVisible());
        EXPECT_FALSE(w->Label4->isVisible());
    }
    stampante({});
    scrivi(w->clidaw, QString());
    test::attendi(DomandaStampaInPdf, Risposta::No);
    test::attendi(MessaggioNessunaStampante);
    clic(w->Command2);
    EXPECT_FALSE(w->Label4->isVisible());
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(StampeClienti, TheAgentListingPrintsTheAgentItShowsWhateverAnotherWindowPickedMeanwhile)
{
    cliente(5, QStringLiteral("ROSSI"), 1);
    cliente(2, QStringLiteral("D'ANGELO"), 2);
    cliente(7, QStringLiteral("VERDI"), 0);
    auto *w = apri<prt06>(QStringLiteral("prt06"));
    ASSERT_TRUE(w);
    clicOpzione(w->Option3);
    scegli(w->DBCombo1, QStringLiteral("ZANETTI"));
    // Another window (the customer picker) hands on agent 2 meanwhile.
    contesto<ContestoFornitori>().codice_agente = 2;
    clic(w->Command2);
    ASSERT_FALSE(stampanti_->lavori().isEmpty());
    const Registrazione &r = *stampanti_->lavori().last();
    EXPECT_EQ(nomiElenco(r), QStringList{QStringLiteral("ROSSI")});
    const auto banda = std::find_if(r.testi.begin(), r.testi.end(),
                                    [](const TestoStampato &t) { return t.testo.startsWith(QStringLiteral("AGENTE:")); });
    ASSERT_NE(banda, r.testi.end());
    EXPECT_EQ(banda->testo, QStringLiteral("AGENTE:   1 "));
    EXPECT_EQ(testoIn(r, 1, 125, banda->y), QStringLiteral("ZANETTI"));
}
