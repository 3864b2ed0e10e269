// bol01a driven as a user drives it: the transport data of a stored note
// shown with the defaults for what it lacks, stored in the note with the
// reason's status only when a reason is picked and only on a note to be
// invoiced, an invoiced or blocked note printed again untouched, the
// refusals, and the hand-over to the print window.

#include "tables/finestre_prova.h"

#include "sales/delivery/bol01a.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/contesto_bolle.h"
#include "documents/trasporto.h"

#include <QComboBox>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::delivery;

namespace {

QString ta(const char *t) { return QString::fromUtf8(t); }

using StampaProva = FinestraRicevente<AperturaStampaBolle>;

class TrasportoBollaProva : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = ta("DITTA DI PROVA");
        contesto().anno_lavoro = 2026;
        registro().registra(ta("prt11"), [] { return new StampaProva; });
        registro().registra(ta("bol04"), [] { return new QWidget; });
        StampaProva::ricevuta.reset();
        ASSERT_TRUE(db.exec(ta("UPDATE causave SET gestio = 'X' WHERE codcau = 4")).ok());
        // 7: made by the editor, no transport data; 8: complete.
        inserisci(ta("bolte"), {{ta("codutente"), 1}, {ta("anno"), 2026}, {ta("numero"), 7},
                                {ta("dataor"), ta("2026-12-01")}, {ta("flagfa"), ta("B")}});
        inserisci(ta("bolte"), {{ta("codutente"), 1}, {ta("anno"), 2026}, {ta("numero"), 8},
                                {ta("dataor"), ta("2026-12-02")}, {ta("dataus"), ta("2026-12-03")},
                                {ta("oraus"), ta("07:45:00")}, {ta("colli"), 4}, {ta("peso"), 12.5},
                                {ta("spese"), 9}, {ta("aspetto"), ta("SCATOLE")}, {ta("porto"), ta("FRANCO")},
                                {ta("acura"), ta("MITTENTE")}, {ta("causa"), ta("CONTO VISIONE")},
                                {ta("note"), ta("FRAGILE")}, {ta("flagfa"), ta("B")}});
    }

    static bol01a *apriNota(qint64 numero)
    {
        return qobject_cast<bol01a *>(
            registro().mostraCon(ta("bol01a"), nullptr, documents::ChiaveDocumento{1, 2026, numero}));
    }

    data::Row nota(qint64 numero) { return *riga(ta("bolte"), ta("numero"), numero); }
};

TEST_F(TrasportoBollaProva, ANoteWithoutTransportDataTakesTheDefaults)
{
    registro().mostra(ta("bol04"));
    bol01a *w = apriNota(7);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), ta("Stampa Bolla"));
    EXPECT_EQ(w->numbow->text(), ta("7"));
    EXPECT_EQ(w->annobow->text(), ta("2026"));
    EXPECT_TRUE(w->numbow->isReadOnly());
    EXPECT_EQ(w->trasporto.data1w->text(), ta("01/12/2026"));
    EXPECT_EQ(w->trasporto.data2w->text(), QDate::currentDate().toString(ta("dd/MM/yyyy")));
    EXPECT_EQ(w->trasporto.oraw->text().size(), 5);
    for (QLineEdit *b : {w->trasporto.colliw, w->trasporto.pesow, w->trasporto.spesew})
        EXPECT_EQ(b->text(), ta("0"));
    EXPECT_EQ(w->trasporto.DBCombo1->currentText(), ta("A VISTA"));
    EXPECT_EQ(w->trasporto.DBCombo4->currentText(), ta("VENDITA"));
    EXPECT_EQ(w->copiew->text(), ta("2"));

    scrivi(w->copiew, ta("3"));
    clic(w->Command2);
    eliminaChiuse();
    const data::Row h = nota(7);
    EXPECT_EQ(h.text(ta("dataus")), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(h.text(ta("aspetto")), ta("A VISTA"));
    EXPECT_EQ(h.text(ta("porto")), ta("FRANCO"));
    EXPECT_EQ(h.text(ta("acura")), ta("MITTENTE"));
    EXPECT_EQ(h.text(ta("causa")), ta("VENDITA"));
    EXPECT_EQ(h.text(ta("flagfa")), ta("B"));
    EXPECT_EQ(h.real(ta("colli")), 0);
    // The editor and this window are gone, the print window has the note.
    EXPECT_FALSE(eAperta(ta("bol01a")));
    EXPECT_FALSE(eAperta(ta("bol04")));
    ASSERT_TRUE(StampaProva::ricevuta);
    EXPECT_EQ(StampaProva::ricevuta->dal, 7);
    EXPECT_EQ(StampaProva::ricevuta->al, 7);
    EXPECT_EQ(StampaProva::ricevuta->anno, 2026);
    EXPECT_EQ(StampaProva::ricevuta->copie, 3);
    EXPECT_FALSE(StampaProva::ricevuta->dallOrdine);
}

TEST_F(TrasportoBollaProva, StoredDataShowAsTheyAreAndAPickedReasonMovesTheStatus)
{
    bol01a *w = apriNota(8);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->trasporto.data2w->text(), ta("03/12/2026"));
    EXPECT_EQ(w->trasporto.oraw->text(), ta("07:45:00"));
    EXPECT_EQ(w->trasporto.colliw->text(), ta("4"));
    EXPECT_EQ(w->trasporto.pesow->text(), ta("12,5"));
    // Descriptions the tables no longer hold are shown all the same.
    EXPECT_EQ(w->trasporto.DBCombo1->currentText(), ta("SCATOLE"));
    EXPECT_EQ(w->trasporto.DBCombo4->currentText(), ta("CONTO VISIONE"));

    // Without a reason picked the note keeps its reason and status.
    scrivi(w->trasporto.pesow, ta("13,25"));
    clic(w->Command2);
    eliminaChiuse();
    data::Row h = nota(8);
    EXPECT_EQ(h.real(ta("peso")), 13.25);
    EXPECT_EQ(h.text(ta("causa")), ta("CONTO VISIONE"));
    EXPECT_EQ(h.text(ta("aspetto")), ta("SCATOLE"));
    EXPECT_EQ(h.text(ta("oraus")), ta("07:45:00"));
    EXPECT_EQ(h.text(ta("flagfa")), ta("B"));

    w = apriNota(8);
    ASSERT_TRUE(w);
    scegli(w->trasporto.DBCombo4, ta("ACQUISTO"));
    clic(w->Command2);
    eliminaChiuse();
    h = nota(8);
    EXPECT_EQ(h.text(ta("causa")), ta("ACQUISTO"));
    EXPECT_EQ(h.text(ta("flagfa")), ta("X"));
}

// An invoiced or blocked note shows its data locked and is printed again
// without a write.
TEST_F(TrasportoBollaProva, AnInvoicedOrBlockedNoteIsOnlyPrintedAgain)
{
    for (const char *stato : {"F", "C"}) {
        SCOPED_TRACE(stato);
        ASSERT_TRUE(db.exec(ta("UPDATE bolte SET flagfa = ? WHERE numero = 8"), {ta(stato)}).ok());
        StampaProva::ricevuta.reset();
        bol01a *w = apriNota(8);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->bloccata());
        EXPECT_TRUE(w->trasporto.pesow->isReadOnly());
        EXPECT_FALSE(w->trasporto.DBCombo4->isEnabled());
        const data::Row prima = nota(8);
        clic(w->Command2);
        eliminaChiuse();
        const data::Row dopo = nota(8);
        for (const char *campo : {"dataus", "peso", "causa", "flagfa", "aspetto"})
            EXPECT_EQ(dopo.value(ta(campo)), prima.value(ta(campo))) << campo;
        ASSERT_TRUE(StampaProva::ricevuta);
        EXPECT_EQ(StampaProva::ricevuta->dal, 8);
    }
}

// Each refusal keeps the window open with what was typed and writes
// nothing.
TEST_F(TrasportoBollaProva, RefusalsWriteNothing)
{
    struct Caso {
        const char *nome;
        std::function<void(bol01a *)> cambia;
        QString messaggio;
    };
    const Caso casi[] = {
        {"data vuota", [](bol01a *w) { w->trasporto.data1w->clear(); }, ta("La data inserita non è corretta !!!")},
        {"uscita errata", [](bol01a *w) { scrivi(w->trasporto.data2w, ta("32/12/2026")); },
         ta("La data inserita non è corretta !!!")},
        {"colli", [](bol01a *w) { scrivi(w->trasporto.colliw, ta("tre")); },
         ta("ATTENZIONE !!! Il campo Nr.Colli deve contenere un numero")},
        {"spese", [](bol01a *w) { scrivi(w->trasporto.spesew, ta("9 euro")); },
         ta("ATTENZIONE !!! Il campo Spese Trasporto deve contenere un numero")},
        {"nota sparita", [this](bol01a *) { ASSERT_TRUE(db.exec(ta("DELETE FROM bolte WHERE numero = 8")).ok()); },
         MsgBollaNonPresente},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        bol01a *w = apriNota(8);
        ASSERT_TRUE(w);
        scrivi(w->trasporto.pesow, ta("99"));
        c.cambia(w);
        test::attendi(c.messaggio);
        clic(w->Command2);
        eliminaChiuse();
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_TRUE(eAperta(ta("bol01a")));
        EXPECT_EQ(w->trasporto.pesow->text(), ta("99"));
        EXPECT_FALSE(StampaProva::ricevuta);
        auto h = riga(ta("bolte"), ta("numero"), 8);
        if (h) {
            EXPECT_EQ(h->real(ta("peso")), 12.5);
        }
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

// Copies: 0, empty or text give one copy.
TEST_F(TrasportoBollaProva, CopiesBelowOneAreOne)
{
    for (const char *copie : {"0", "", "tante"}) {
        SCOPED_TRACE(copie);
        StampaProva::ricevuta.reset();
        bol01a *w = apriNota(7);
        ASSERT_TRUE(w);
        scrivi(w->copiew, ta(copie));
        clic(w->Command2);
        eliminaChiuse();
        ASSERT_TRUE(StampaProva::ricevuta);
        EXPECT_EQ(StampaProva::ricevuta->copie, 1);
    }
}

// A note not on file opens showing its year and number; storing it is
// refused; the exit writes nothing.
TEST_F(TrasportoBollaProva, ANoteNotOnFile)
{
    bol01a *w = apriNota(99);
    ASSERT_TRUE(w);
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_EQ(w->numbow->text(), ta("99"));
    EXPECT_EQ(w->trasporto.data1w->text(), QString());
    scrivi(w->trasporto.data1w, ta("01/12/2026"));
    test::attendi(MsgBollaNonPresente);
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(ta("bolte")), 2);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(ta("bol01a")));
    EXPECT_FALSE(StampaProva::ricevuta);
}

} // namespace
