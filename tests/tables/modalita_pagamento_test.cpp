// Payment methods: pag02 and pag02a, with their bank or cash desk.

#include "finestre_prova.h"
#include "tables/definizioni.h"
#include "tables/pag02.h"
#include "tables/pag02a.h"
#include "tables/regole_pagamenti.h"

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::tables;

namespace {

const QString Pag02 = QStringLiteral("pag02");
const QString Pag02a = QStringLiteral("pag02a");

class ModalitaPagamento : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        inserisci(QStringLiteral("banche"), {{QStringLiteral("codbanca"), 3}, {QStringLiteral("dscbanca"), QStringLiteral("BANCA TRE")}});
        inserisci(QStringLiteral("banche"), {{QStringLiteral("codbanca"), 2}, {QStringLiteral("dscbanca"), QStringLiteral("ALFA BANCA")}});
        inserisci(QStringLiteral("pagamenti"), {{QStringLiteral("codpagamento"), 1}, {QStringLiteral("dscpagamento"), QStringLiteral("BONIFICO")},
                                                {QStringLiteral("numrate"), 2}, {QStringLiteral("incgiorni"), 30},
                                                {QStringLiteral("codbanca"), 3}});
        inserisci(QStringLiteral("pagamenti"), {{QStringLiteral("codpagamento"), 2}, {QStringLiteral("dscpagamento"), QStringLiteral("CONTANTI")},
                                                {QStringLiteral("note"), QStringLiteral("alla consegna")}});
    }

    qint64 bancaDi(qint64 codice)
    {
        return riga(QStringLiteral("pagamenti"), QStringLiteral("codpagamento"), codice)->integer(QStringLiteral("codbanca"));
    }
};

} // namespace

TEST_F(ModalitaPagamento, ChoosingAMethodShowsItsBankAndOneWithoutBankClearsIt)
{
    auto *g = apri<pag02>(Pag02);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Gestione Modalità Pagamenti"));
    EXPECT_EQ(elenco(g->DBCombo2), (QStringList{QStringLiteral("ALFA BANCA"), QStringLiteral("BANCA TRE"), QStringLiteral("CASSA")}));
    EXPECT_EQ(g->DBCombo2->currentIndex(), -1);

    scegli(g->DBCombo1, QStringLiteral("BONIFICO"));
    EXPECT_EQ(g->nratew->text(), QStringLiteral("2"));
    EXPECT_EQ(g->priw->text(), QStringLiteral("30"));
    EXPECT_EQ(g->DBCombo2->currentText(), QStringLiteral("BANCA TRE"));
    EXPECT_EQ(g->banca(), 3);

    scegli(g->DBCombo1, QStringLiteral("CONTANTI"));
    EXPECT_EQ(g->nratew->text(), QStringLiteral("1"));      // no instalments stored
    EXPECT_EQ(g->priw->text(), QString());
    EXPECT_EQ(g->notew->toPlainText(), QStringLiteral("alla consegna"));
    EXPECT_EQ(g->DBCombo2->currentIndex(), -1);
    EXPECT_EQ(g->banca(), 0);
    clic(g->Command4);
    EXPECT_EQ(bancaDi(2), 0);
    EXPECT_EQ(riga(QStringLiteral("pagamenti"), QStringLiteral("codpagamento"), 2)->real(QStringLiteral("numrate")), 1);
    EXPECT_EQ(bancaDi(1), 3);
}

TEST_F(ModalitaPagamento, ChosenBankIsWrittenOnSave)
{
    auto *g = apri<pag02>(Pag02);
    scegli(g->DBCombo1, QStringLiteral("CONTANTI"));
    scegli(g->DBCombo2, QStringLiteral("CASSA"));
    clic(g->Command4);
    EXPECT_EQ(bancaDi(2), CodiceCassa);
    // The window starts over with no bank.
    EXPECT_EQ(g->DBCombo2->currentIndex(), -1);
    EXPECT_EQ(g->banca(), 0);

    scegli(g->DBCombo1, QStringLiteral("BONIFICO"));
    scegli(g->DBCombo2, QStringLiteral("ALFA BANCA"));
    clic(g->Command4);
    EXPECT_EQ(bancaDi(1), 2);
}

TEST_F(ModalitaPagamento, StoredBankNoLongerListedIsKept)
{
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE pagamenti SET codbanca = 9 WHERE codpagamento = 2")).ok());
    auto *g = apri<pag02>(Pag02);
    scegli(g->DBCombo1, QStringLiteral("CONTANTI"));
    EXPECT_EQ(g->DBCombo2->currentIndex(), -1);
    clic(g->Command4);
    EXPECT_EQ(bancaDi(2), 9);
}

TEST_F(ModalitaPagamento, NewMethodWithDefaultsAndWithABank)
{
    auto *g = apri<pag02>(Pag02);
    clic(g->Command1);
    eliminaChiuse();
    auto *n = aperta<pag02a>(Pag02a);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->windowTitle(), QStringLiteral("Inserimento  Modalità Pagamenti"));
    EXPECT_EQ(n->nratew->text(), QStringLiteral("1"));
    EXPECT_EQ(n->priw->text(), QStringLiteral("0"));
    EXPECT_EQ(n->DBCombo2->currentIndex(), -1);
    scrivi(n->despaw, QStringLiteral("RIBA"));
    clic(n->Command4);
    eliminaChiuse();
    auto r = riga(QStringLiteral("pagamenti"), QStringLiteral("codpagamento"), 3);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(QStringLiteral("dscpagamento")), QStringLiteral("RIBA"));
    EXPECT_EQ(r->real(QStringLiteral("numrate")), 1);
    EXPECT_EQ(r->real(QStringLiteral("incgiorni")), 0);
    EXPECT_EQ(r->integer(QStringLiteral("codbanca")), 0);
    EXPECT_TRUE(elenco(aperta<pag02>(Pag02)->DBCombo1).contains(QStringLiteral("RIBA")));

    n = apri<pag02a>(Pag02a);
    scrivi(n->despaw, QStringLiteral("ASSEGNO"));
    clic(n->DBCombo2);
    n->DBCombo2->hidePopup();
    EXPECT_EQ(gialle({n->despaw, n->nratew, n->priw, n->DBCombo2, n->notew}), QStringList{QStringLiteral("DBCombo2")});
    scegli(n->DBCombo2, QStringLiteral("BANCA TRE"));
    clic(n->Command4);
    EXPECT_EQ(bancaDi(4), 3);
}

TEST_F(ModalitaPagamento, ZeroOrEmptyInstalmentsAreRefusedInBothWindows)
{
    const std::pair<const char16_t *, bool> casi[] = {{u"0", false}, {u"", false}, {u"a", false}, {u"3", true}};
    qint64 codice = 2;
    for (const auto &[rate, accettato] : casi) {
        SCOPED_TRACE(QString::fromUtf16(rate).toStdString());
        auto *n = apri<pag02a>(Pag02a);
        scrivi(n->despaw, QStringLiteral("NUOVA"));
        scrivi(n->nratew, QString::fromUtf16(rate));
        if (!accettato)
            test::attendi(RateZero);
        clic(n->Command4);
        if (accettato)
            ++codice;
        else
            EXPECT_EQ(gialle({n->despaw, n->nratew, n->priw, n->DBCombo2, n->notew}), QStringList{QStringLiteral("nratew")});
        EXPECT_EQ(righe(QStringLiteral("pagamenti")), codice);

        auto *g = apri<pag02>(Pag02);
        scegli(g->DBCombo1, QStringLiteral("BONIFICO"));
        scrivi(g->nratew, QString::fromUtf16(rate));
        if (!accettato)
            test::attendi(RateZero);
        clic(g->Command4);
        EXPECT_EQ(riga(QStringLiteral("pagamenti"), QStringLiteral("codpagamento"), 1)->real(QStringLiteral("numrate")),
                  accettato ? 3 : 2);
        registro().chiudiTutte();
    }
    test::attendi(MancaPagamento);
    clic(apri<pag02a>(Pag02a)->Command4);
}

TEST_F(ModalitaPagamento, DeleteOfAMethodNothingRefersTo)
{
    auto *g = apri<pag02>(Pag02);
    scegli(g->DBCombo1, QStringLiteral("BONIFICO"));
    test::attendi(DomandaPagamento, Risposta::Si);
    clic(g->Command3);
    EXPECT_FALSE(riga(QStringLiteral("pagamenti"), QStringLiteral("codpagamento"), 1).has_value());
    EXPECT_EQ(elenco(g->DBCombo1), QStringList{QStringLiteral("CONTANTI")});
    EXPECT_TRUE(eAperta(Pag02));
}
