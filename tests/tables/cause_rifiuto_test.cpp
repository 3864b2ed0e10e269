// A delete the management window cannot make says why: rows that refer to
// the row get the window's own refusal; a busy archive, a row already gone
// or a reference that could not be checked get their own words.  The row
// stays unless it was gone already.

#include "finestre_prova.h"
#include "core/tabella_gestita.h"
#include "tables/definizioni.h"
#include "tables/pag01.h"
#include "tables/regole_pagamenti.h"

#include <functional>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::tables;

namespace {

class CauseRifiuto;

struct Caso {
    const char *nome;
    std::function<void(CauseRifiuto &)> prima;   // before the row is chosen
    std::function<void(CauseRifiuto &)> dopo;    // after the choice, before Elimina
    QString messaggio;
    bool rimane;
};

class CauseRifiuto : public FinestreTabelle, public testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        for (int i = 1; i <= 2; ++i)
            inserisci(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), i},
                                                 {QStringLiteral("tdsc"), QStringLiteral("T%1").arg(i)},
                                                 {QStringLiteral("tnrate"), 1}});
        // Waiting for another user's lock is cut short.
        db.setBusyTimeout(20);
    }

    void TearDown() override
    {
        sblocca();
        FinestreTabelle::TearDown();
    }

public:
    // Another program using the archive holds its write lock (a program
    // of its own: this one has no transaction open).
    void bloccaArchivio()
    {
        auto altro = data::Database::openSeparate(db.path());
        ASSERT_TRUE(altro.ok());
        altro_ = *altro;
        ASSERT_TRUE(altro_->script(QStringLiteral("BEGIN IMMEDIATE")).ok());
    }

    void sblocca()
    {
        if (altro_) {
            ASSERT_TRUE(altro_->script(QStringLiteral("ROLLBACK")).ok());
        }
        altro_.reset();
    }

    using FinestreTabelle::db;
    using FinestreTabelle::inserisci;

private:
    std::optional<data::Database> altro_;
};

const Caso casi[] = {
    {"riferita",
     [](CauseRifiuto &t) {
         ASSERT_TRUE(t.db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS clienti (codpagamento INTEGER)")).ok());
         t.inserisci(QStringLiteral("clienti"), {{QStringLiteral("codpagamento"), 1}});
     },
     {}, RifiutoPagamento, true},
    {"bloccata", {}, [](CauseRifiuto &t) { t.bloccaArchivio(); },
     QStringLiteral("in uso da un altro utente, riprovare fra poco"), true},
    {"scomparsa", {},
     [](CauseRifiuto &t) { ASSERT_TRUE(t.db.remove(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), 1}}).ok()); },
     MessaggioRigaScomparsa, false},
    // A referring table the check cannot count refuses the delete.
    {"non_controllata",
     [](CauseRifiuto &t) {
         ASSERT_TRUE(t.db.exec(QStringLiteral("CREATE TABLE \"vecchi clienti\" (codpag INTEGER)")).ok());
         schemaProgramma().addReferrer(QStringLiteral("tabsca"),
                                       {QStringLiteral("vecchi clienti"), {QStringLiteral("codpag")}, RifiutoPagamento});
     },
     {}, QStringLiteral("vecchi clienti"), true},
};

} // namespace

TEST_P(CauseRifiuto, TheMessageSaysWhyTheRowWasNotDeleted)
{
    const Caso &c = GetParam();
    if (c.prima)
        c.prima(*this);
    auto *g = apri<pag01>(QStringLiteral("pag01"));
    scegli(g->DBCombo1, QStringLiteral("T1"));
    if (c.dopo)
        c.dopo(*this);
    test::attendi(DomandaPagamento, Risposta::Si);
    test::attendi(c.messaggio);
    clic(g->Command3);
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    EXPECT_TRUE(test::mancanti().isEmpty());
    sblocca();
    EXPECT_EQ(riga(QStringLiteral("tabsca"), QStringLiteral("tcod"), 1).has_value(), c.rimane);
    EXPECT_EQ(righe(QStringLiteral("tabsca")), c.rimane ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cause, CauseRifiuto, testing::ValuesIn(casi),
                         [](const testing::TestParamInfo<Caso> &i) { return std::string(i.param.nome); });
