// Payment terms: the management window pag01 and the insertion window
// pag01a, driven as a user drives them.

#include "finestre_prova.h"
#include "tables/contesto_tabelle.h"
#include "tables/definizioni.h"
#include "tables/pag01.h"
#include "tables/pag01a.h"
#include "tables/regole_pagamenti.h"

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::tables;

namespace {

const QString Pag01 = QStringLiteral("pag01");
const QString Pag01a = QStringLiteral("pag01a");

class TerminiPagamento : public FinestreTabelle {
protected:
    // Adds a term through the insertion window with its defaults.
    void aggiungi(const QString &descrizione)
    {
        auto *n = apri<pag01a>(Pag01a);
        ASSERT_TRUE(n);
        scrivi(n->despaw, descrizione);
        clic(n->Command4);
        eliminaChiuse();
        ASSERT_FALSE(eAperta(Pag01a)) << descrizione.toStdString();
    }

    pag01 *sceltoIn(const QString &descrizione)
    {
        auto *g = apri<pag01>(Pag01);
        scegli(g->DBCombo1, descrizione);
        return g;
    }

    QList<qint64> codici()
    {
        QList<qint64> out;
        const auto letti = db.query(QStringLiteral("SELECT tcod FROM tabsca ORDER BY tcod"));
        EXPECT_TRUE(letti.ok());
        for (const data::Row &r : letti.valueOr({}))
            out << r.value(0).toLongLong();
        return out;
    }
};

} // namespace

TEST_F(TerminiPagamento, NewTermFromTheManagementWindowWithItsDefaults)
{
    auto *g = apri<pag01>(Pag01);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Gestione Pagamenti"));
    EXPECT_FALSE(g->Command4->isEnabled());
    EXPECT_FALSE(g->Command3->isEnabled());
    clic(g->Command1);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Pag01));

    auto *n = aperta<pag01a>(Pag01a);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->windowTitle(), QStringLiteral("Inserimento  Pagamenti"));
    EXPECT_EQ(contesto<ContestoTabelle>().codice_pagamento, 1) << "the proposed code is the term worked on";
    EXPECT_EQ(n->nratew->text(), QStringLiteral("1"));
    EXPECT_EQ(n->finmew->text(), QStringLiteral("No"));
    for (QLineEdit *giorno : {n->priw, n->secw, n->terw, n->quaw, n->quiw, n->sesw})
        EXPECT_EQ(giorno->text(), QStringLiteral("0"));
    scrivi(n->despaw, QStringLiteral("RIMESSA DIRETTA"));
    clic(n->Command4);
    eliminaChiuse();

    EXPECT_FALSE(eAperta(Pag01a));
    auto *g2 = aperta<pag01>(Pag01);
    ASSERT_TRUE(g2);
    EXPECT_EQ(elenco(g2->DBCombo1), QStringList{QStringLiteral("RIMESSA DIRETTA")});
    auto r = riga(QStringLiteral("tabsca"), QStringLiteral("tcod"), 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(QStringLiteral("tdsc")), QStringLiteral("RIMESSA DIRETTA"));
    EXPECT_EQ(r->real(QStringLiteral("tnrate")), 1);
    for (const QString &c : ColonneGiorni) {
        EXPECT_FALSE(r->isNull(c)) << c.toStdString();
        EXPECT_EQ(r->real(c), 0) << c.toStdString();
    }
    EXPECT_EQ(r->text(QStringLiteral("finemese")), QStringLiteral("No"));
    EXPECT_TRUE(r->isNull(QStringLiteral("codfatele")));
}

TEST_F(TerminiPagamento, CodesAfterDeletes)
{
    for (const char16_t *d : {u"A VISTA", u"BONIFICO", u"RIBA"})
        aggiungi(QString::fromUtf16(d));
    EXPECT_EQ(codici(), (QList<qint64>{1, 2, 3}));

    // Deleting the highest code gives it back; deleting another does not.
    test::attendi(DomandaPagamento, Risposta::Si);
    clic(sceltoIn(QStringLiteral("RIBA"))->Command3);
    aggiungi(QStringLiteral("RIBA 60"));
    EXPECT_EQ(codici(), (QList<qint64>{1, 2, 3}));
    test::attendi(DomandaPagamento, Risposta::Si);
    clic(sceltoIn(QStringLiteral("A VISTA"))->Command3);
    aggiungi(QStringLiteral("CONTRASSEGNO"));
    EXPECT_EQ(codici(), (QList<qint64>{2, 3, 4}));
    EXPECT_EQ(riga(QStringLiteral("tabsca"), QStringLiteral("tcod"), 4)->text(QStringLiteral("tdsc")),
              QStringLiteral("CONTRASSEGNO"));
}

TEST_F(TerminiPagamento, InsertionChecksStopAtTheFirstFailingBox)
{
    struct Caso {
        const char16_t *rate;
        const char16_t *fineMese;
        QString messaggio;          // empty: accepted
        QString gialla;
    };
    const Caso casi[] = {
        {u"0", u"No", RateZero, QStringLiteral("nratew")},
        {u"", u"No", RateZero, QStringLiteral("nratew")},
        {u"x", u"xx", RateZero, QStringLiteral("nratew")},
        {u"1", u"si", FineMeseErrato, QStringLiteral("finmew")},
        {u"1", u"NO", FineMeseErrato, QStringLiteral("finmew")},
        {u"1", u"", FineMeseErrato, QStringLiteral("finmew")},
        {u"7", u"Si", {}, {}},
        {u"2", u"No", {}, {}},
    };
    qint64 scritte = 0;
    for (const Caso &c : casi) {
        const QString rate = QString::fromUtf16(c.rate);
        const QString fine = QString::fromUtf16(c.fineMese);
        SCOPED_TRACE(QString(rate + QLatin1Char('/') + fine).toStdString());
        auto *n = apri<pag01a>(Pag01a);
        ASSERT_TRUE(n);
        scrivi(n->despaw, QStringLiteral("TERMINE ") + rate + fine);
        scrivi(n->nratew, rate);
        scrivi(n->finmew, fine);
        if (!c.messaggio.isEmpty())
            test::attendi(c.messaggio);
        clic(n->Command4);
        eliminaChiuse();
        // The management window opens in either case.
        EXPECT_TRUE(eAperta(Pag01));
        if (c.messaggio.isEmpty()) {
            ++scritte;
            EXPECT_FALSE(eAperta(Pag01a));
            auto r = riga(QStringLiteral("tabsca"), QStringLiteral("tcod"), scritte);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->real(QStringLiteral("tnrate")), rate.toDouble());
            EXPECT_EQ(r->text(QStringLiteral("finemese")), fine);
        } else {
            ASSERT_TRUE(eAperta(Pag01a));
            EXPECT_EQ(gialle(QList<QWidget *>{n->despaw, n->nratew, n->priw, n->finmew, n->notew}),
                      QStringList{c.gialla});
            EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
        }
        EXPECT_EQ(righe(QStringLiteral("tabsca")), scritte);
        registro().chiudiTutte();
    }
}

TEST_F(TerminiPagamento, EmptyDescriptionKeepsTheInsertionOpenBesideTheManagement)
{
    auto *n = apri<pag01a>(Pag01a);
    test::attendi(MancaPagamento);
    clic(n->Command4);
    EXPECT_TRUE(eAperta(Pag01a));
    EXPECT_TRUE(eAperta(Pag01));
    EXPECT_TRUE(eGiallo(n->despaw));
    EXPECT_EQ(righe(QStringLiteral("tabsca")), 0);

    scrivi(n->despaw, QStringLiteral("30 GG DF"));
    clic(n->Command4);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Pag01a));
    EXPECT_EQ(elenco(aperta<pag01>(Pag01)->DBCombo1), QStringList{QStringLiteral("30 GG DF")});
    EXPECT_EQ(riga(QStringLiteral("tabsca"), QStringLiteral("tcod"), 1)->text(QStringLiteral("tdsc")),
              QStringLiteral("30 GG DF"));
}

TEST_F(TerminiPagamento, ClickOnTheInstalmentsProposesTheDays)
{
    auto *n = apri<pag01a>(Pag01a);
    scrivi(n->nratew, QStringLiteral("3"));
    EXPECT_EQ(n->priw->text(), QStringLiteral("0"));    // typing alone proposes nothing
    clic(n->nratew);
    EXPECT_EQ(n->priw->text(), QStringLiteral("30"));
    EXPECT_EQ(n->secw->text(), QStringLiteral("60"));
    EXPECT_EQ(n->terw->text(), QStringLiteral("90"));
    EXPECT_TRUE(eGiallo(n->nratew));

    scrivi(n->nratew, QStringLiteral("1"));
    clic(n->nratew);
    EXPECT_EQ(n->priw->text(), QStringLiteral("30"));
    EXPECT_EQ(n->secw->text(), QStringLiteral("60"));
    EXPECT_EQ(n->terw->text(), QStringLiteral("90"));

    scrivi(n->nratew, QStringLiteral("4"));
    scrivi(n->priw, QStringLiteral("15"));
    clic(n->nratew);
    EXPECT_EQ(n->priw->text(), QStringLiteral("15"));
}

TEST_F(TerminiPagamento, ClickTurnsOneBoxYellow)
{
    auto *n = apri<pag01a>(Pag01a);
    const QList<QWidget *> caselle{n->despaw, n->nratew, n->priw, n->sesw, n->finmew, n->notew};
    clic(n->priw);
    EXPECT_EQ(gialle(caselle), QStringList{QStringLiteral("priw")});
    clic(n->notew);
    EXPECT_EQ(gialle(caselle), QStringList{QStringLiteral("notew")});
    n->sesw->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(gialle(caselle), QStringList{QStringLiteral("notew")});

    auto *g = apri<pag01>(Pag01);
    clic(g->DBCombo1->lineEdit());
    EXPECT_EQ(gialle({g->DBCombo1, g->nratew, g->Finmew}), QStringList{QStringLiteral("DBCombo1")});
    clic(g->Finmew);
    EXPECT_EQ(gialle({g->DBCombo1, g->nratew, g->Finmew}), QStringList{QStringLiteral("Finmew")});
}

TEST_F(TerminiPagamento, ChoosingShowsTheRowAndSavingRenamesItUnderItsCode)
{
    inserisci(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), 4}, {QStringLiteral("tdsc"), QStringLiteral("VECCHIO")},
                                         {QStringLiteral("tprima"), 0}, {QStringLiteral("tseconda"), 60},
                                         {QStringLiteral("note"), QStringLiteral("riga uno")}});
    inserisci(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), 2}, {QStringLiteral("tdsc"), QStringLiteral("ALTRO")},
                                         {QStringLiteral("tnrate"), 2}, {QStringLiteral("finemese"), QStringLiteral("Si")}});
    auto *g = apri<pag01>(Pag01);
    EXPECT_EQ(elenco(g->DBCombo1), (QStringList{QStringLiteral("ALTRO"), QStringLiteral("VECCHIO")}));
    scegli(g->DBCombo1, QStringLiteral("VECCHIO"));
    EXPECT_EQ(g->codiceScelto(), 4);
    EXPECT_EQ(contesto<ContestoTabelle>().codice_pagamento, 4) << "the chosen term is handed on";
    EXPECT_TRUE(g->Command4->isEnabled());
    EXPECT_TRUE(g->Command3->isEnabled());
    EXPECT_TRUE(eGiallo(g->DBCombo1));
    EXPECT_EQ(g->nratew->text(), QStringLiteral("1"));      // empty in the row
    EXPECT_EQ(g->Finmew->text(), QStringLiteral("No"));     // empty in the row
    EXPECT_EQ(g->priw->text(), QStringLiteral("0"));
    EXPECT_EQ(g->secw->text(), QStringLiteral("60"));
    EXPECT_EQ(g->terw->text(), QString());
    EXPECT_EQ(g->notew->toPlainText(), QStringLiteral("riga uno"));

    scrivi(g->DBCombo1, QStringLiteral("NUOVO NOME"));
    clic(g->Command4);
    auto r = riga(QStringLiteral("tabsca"), QStringLiteral("tcod"), 4);
    EXPECT_EQ(r->text(QStringLiteral("tdsc")), QStringLiteral("NUOVO NOME"));
    EXPECT_EQ(r->real(QStringLiteral("tnrate")), 1);
    EXPECT_EQ(r->text(QStringLiteral("finemese")), QStringLiteral("No"));
    EXPECT_FALSE(r->isNull(QStringLiteral("tterza")));
    EXPECT_EQ(r->real(QStringLiteral("tterza")), 0);
    EXPECT_EQ(righe(QStringLiteral("tabsca")), 2);
    // The window starts over with its list read again.
    EXPECT_EQ(elenco(g->DBCombo1), (QStringList{QStringLiteral("ALTRO"), QStringLiteral("NUOVO NOME")}));
    EXPECT_EQ(g->DBCombo1->currentText(), QString());
    EXPECT_EQ(g->nratew->text(), QString());
    EXPECT_FALSE(g->Command4->isEnabled());
    EXPECT_FALSE(g->codiceScelto().has_value());

    // The untouched row keeps its values through the next choice and save.
    scegli(g->DBCombo1, QStringLiteral("ALTRO"));
    EXPECT_EQ(g->Finmew->text(), QStringLiteral("Si"));
    EXPECT_EQ(g->nratew->text(), QStringLiteral("2"));
}

TEST_F(TerminiPagamento, ManagementChecksRefuseAndWriteNothing)
{
    inserisci(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), 1}, {QStringLiteral("tdsc"), QStringLiteral("RIBA")},
                                         {QStringLiteral("tnrate"), 1}, {QStringLiteral("finemese"), QStringLiteral("No")}});
    auto *g = sceltoIn(QStringLiteral("RIBA"));
    const QList<QWidget *> caselle{g->DBCombo1, g->nratew, g->Finmew, g->notew};

    scrivi(g->Finmew, QStringLiteral("si"));
    test::attendi(FineMeseErrato);
    clic(g->Command4);
    EXPECT_EQ(gialle(caselle), QStringList{QStringLiteral("Finmew")});

    scrivi(g->nratew, QStringLiteral("0"));
    test::attendi(RateZero);
    clic(g->Command4);
    EXPECT_EQ(gialle(caselle), QStringList{QStringLiteral("nratew")});

    scrivi(g->DBCombo1, QString());
    test::attendi(MancaPagamento);
    clic(g->Command4);
    EXPECT_EQ(gialle(caselle), QStringList{QStringLiteral("DBCombo1")});

    EXPECT_EQ(riga(QStringLiteral("tabsca"), QStringLiteral("tcod"), 1)->text(QStringLiteral("tdsc")), QStringLiteral("RIBA"));
    EXPECT_EQ(riga(QStringLiteral("tabsca"), QStringLiteral("tcod"), 1)->text(QStringLiteral("finemese")), QStringLiteral("No"));
}

TEST_F(TerminiPagamento, DeleteAsksAndIsRefusedWhileCustomersUseTheTerm)
{
    for (int i = 1; i <= 3; ++i)
        inserisci(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), i}, {QStringLiteral("tdsc"), QStringLiteral("T%1").arg(i)},
                                             {QStringLiteral("tnrate"), i}});
    // A customer names term 2 as its second term.
    inserisci(QStringLiteral("clienti"), {{QStringLiteral("codcliente"), 1}, {QStringLiteral("codpagamento2"), 2}});

    auto *g = sceltoIn(QStringLiteral("T1"));
    test::attendi(DomandaPagamento, Risposta::No);
    clic(g->Command3);
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Nessuna);
    EXPECT_EQ(test::ricevuti().last().pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(g->DBCombo1->currentText(), QStringLiteral("T1"));
    EXPECT_EQ(g->nratew->text(), QStringLiteral("1"));
    EXPECT_EQ(righe(QStringLiteral("tabsca")), 3);

    scegli(g->DBCombo1, QStringLiteral("T2"));
    test::attendi(DomandaPagamento, Risposta::Si);
    test::attendi(RifiutoPagamento);
    clic(g->Command3);
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    EXPECT_TRUE(riga(QStringLiteral("tabsca"), QStringLiteral("tcod"), 2).has_value());
    EXPECT_EQ(elenco(g->DBCombo1), (QStringList{QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3")}));
    EXPECT_EQ(g->DBCombo1->currentText(), QString());
    EXPECT_EQ(g->nratew->text(), QString());
    EXPECT_FALSE(g->Command3->isEnabled());

    scegli(g->DBCombo1, QStringLiteral("T1"));
    test::attendi(DomandaPagamento, Risposta::Si);
    clic(g->Command3);
    EXPECT_FALSE(riga(QStringLiteral("tabsca"), QStringLiteral("tcod"), 1).has_value());
    EXPECT_EQ(elenco(g->DBCombo1), (QStringList{QStringLiteral("T2"), QStringLiteral("T3")}));
    EXPECT_EQ(g->nratew->text(), QString());
    EXPECT_TRUE(eAperta(Pag01));
    EXPECT_FALSE(g->Command4->isEnabled());
}
