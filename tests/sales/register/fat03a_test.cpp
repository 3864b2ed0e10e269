// fat03a driven as a user drives it: the question asked before anything is
// read, "No" changing nothing and keeping the button, a wrong date after
// "Yes" changing nothing, then the unlock of the invoices of the type,
// dates and numbers typed, for the company and the year box only, with the
// button gone until the window opens again; Enter in "Al Numero" goes on
// to "Gestione"; a year beyond 16 bits refused.

#include "tables/finestre_prova.h"

#include "admin/comandi.h"
#include "documents/selezione.h"
#include "sales/register/fat03a.h"
#include "sales/register/sblocco_fatture.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QLabel>
#include <QPushButton>

#include <set>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

QString s3a(const char *t) { return QString::fromUtf8(t); }

const QString DomandaSbloccoProva = s3a("Attenzione  !!  Sei sicuro di voler Sbloccare queste Fatture ?");

class SbloccaFatture : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2025;
        struct Riga {
            int societa, anno, numero;
            const char *data, *tipo;
        };
        const Riga righe[] = {{1, 2025, 1, "2025-01-10", "FATTIMM"},  {1, 2025, 2, "2025-02-01", "NCREDCLI"},
                              {1, 2025, 3, "2025-02-28", "FATTIMM"},  {1, 2025, 4, "2025-03-01", "FATTDIFF"},
                              {1, 2025, 5, "2025-03-15", "NCREDCLI"}, {2, 2025, 3, "2025-02-28", "FATTIMM"},
                              {1, 2024, 3, "2024-02-28", "FATTIMM"}};
        for (const Riga &r : righe)
            inserisci(s3a("fatte"), {{s3a("codutente"), r.societa}, {s3a("anno"), r.anno}, {s3a("numero"), r.numero},
                                     {s3a("dataor"), s3a(r.data)}, {s3a("tipodoc"), s3a(r.tipo)},
                                     {s3a("codtipdoc"), s3a("FA")}, {s3a("fl1ts"), s3a("T")}});
    }

    static fat03a *sblocco()
    {
        auto *w = apri<fat03a>(fat03a::nome);
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    // The free rows, as "company/year/number".
    std::set<QString> sbloccate() const
    {
        std::set<QString> out;
        auto r = db.query(s3a("SELECT codutente, anno, numero FROM fatte WHERE fl1ts = 'F'"));
        EXPECT_TRUE(r.ok());
        for (const data::Row &x : r.valueOr({}))
            out.insert(QStringLiteral("%1/%2/%3").arg(x.value(0).toInt()).arg(x.value(1).toInt()).arg(x.value(2).toInt()));
        return out;
    }
};

TEST_F(SbloccaFatture, OpensWithItsHeadingAndTheSalesTypesAndNoUnlockUntilYes)
{
    fat03a *w = sblocco();
    ASSERT_TRUE(w);
    const ModuloSelezioneDocumenti &s = w->selezione;
    EXPECT_EQ(w->windowTitle(), s3a("Sblocca Fatture"));
    EXPECT_EQ(w->Label2->text(), s3a("SBLOCCA FATTURE GIA TRASMESSE IN CONTABILITA"));
    EXPECT_EQ(s.DBCombo1->count(), 3);
    EXPECT_EQ(s.DBCombo1->currentIndex(), -1);
    EXPECT_FALSE(s.ultimow);
    EXPECT_FALSE(s.codcliw);
    EXPECT_FALSE(w->findChild<QLineEdit *>(s3a("descliw")));
    EXPECT_EQ(s.Annow->text(), s3a("2025"));
    EXPECT_EQ(w->Command1->text(), s3a("Gestione"));
    EXPECT_EQ(w->Command3->toolTip(), s3a("Uscita Programma"));

    // "No", twice: nothing changes and the button stays.
    for (int i = 0; i < 2; ++i) {
        test::attendi(DomandaSbloccoProva, Risposta::No);
        clic(w->Command1);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_TRUE(sbloccate().empty());
        EXPECT_TRUE(w->Command1->isVisible());
        EXPECT_EQ(w->Command1->text(), s3a("Gestione"));
    }
    const Messaggio &m = test::ricevuti().constLast();
    EXPECT_EQ(m.titolo, s3a("Sblocca Fatture"));
    EXPECT_EQ(m.icona, Icona::Errore);
    EXPECT_EQ(m.pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(m.predefinita, std::optional<Risposta>(Risposta::No));
}

TEST_F(SbloccaFatture, AWrongDateAfterYesChangesNothingAndTheNextPressAsksAgain)
{
    fat03a *w = sblocco();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    scrivi(s.data2w, s3a("31/02/2023"));
    test::attendi(DomandaSbloccoProva, Risposta::Si);
    test::attendi(documents::MsgDataSelezioneErrata);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().constLast().icona, Icona::Informazione);
    EXPECT_TRUE(sbloccate().empty());
    EXPECT_TRUE(w->Command1->isVisible());
    EXPECT_EQ(w->Command1->text(), s3a("Gestione"));

    // A year beyond 16 bits is refused the same way.
    scrivi(s.data2w, s3a(""));
    scrivi(s.Annow, s3a("70000"));
    test::attendi(DomandaSbloccoProva, Risposta::Si);
    test::attendi(sales::emesse::MsgNumeroFuoriLimiti);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(sbloccate().empty());

    // Corrected: the next press asks again and unlocks the whole year.
    scrivi(s.Annow, s3a("2025"));
    test::attendi(DomandaSbloccoProva, Risposta::Si);
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(sbloccate(), (std::set<QString>{s3a("1/2025/1"), s3a("1/2025/2"), s3a("1/2025/3"), s3a("1/2025/4"),
                                              s3a("1/2025/5")}));
    EXPECT_FALSE(w->Command1->isVisible());
    EXPECT_EQ(w->Command1->text(), s3a("Attendere prego..."));
}

TEST_F(SbloccaFatture, TheTypeDatesNumbersAndYearTypedBoundTheUnlock)
{
    struct Caso {
        const char *nome;
        const char *tipo, *anno, *dal, *al, *numeroDal, *numeroAl;
        std::set<QString> attese;
    };
    const Caso casi[] = {
        {"tipo", "NOTA DI CREDITO CLIENTE", "2025", "", "", "", "", {s3a("1/2025/2"), s3a("1/2025/5")}},
        {"date", "", "2025", "01/02/2025", "1/3/25", "", "", {s3a("1/2025/2"), s3a("1/2025/3"), s3a("1/2025/4")}},
        {"al numero", "", "2025", "", "", "", "2", {s3a("1/2025/1"), s3a("1/2025/2")}},
        {"dal sopra al", "", "2025", "", "", "4", "2", {}},
        {"altro anno", "FATTURA IMMEDIATA", "2024", "", "", "", "", {s3a("1/2024/3")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(s3a("UPDATE fatte SET fl1ts = 'T'")).ok());
        fat03a *w = sblocco();
        ASSERT_TRUE(w);
        ModuloSelezioneDocumenti &s = w->selezione;
        if (*c.tipo)
            scegli(s.DBCombo1, s3a(c.tipo));
        scrivi(s.Annow, s3a(c.anno));
        scrivi(s.data1w, s3a(c.dal));
        scrivi(s.data2w, s3a(c.al));
        scrivi(s.numer1w, s3a(c.numeroDal));
        scrivi(s.numer2w, s3a(c.numeroAl));
        test::attendi(DomandaSbloccoProva, Risposta::Si);
        // Enter in "Al Numero" goes on to "Gestione", and Enter there runs it.
        s.numer2w->setFocus();
        QTest::keyClick(s.numer2w, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), w->Command1);
        QTest::keyClick(w->Command1, Qt::Key_Return);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(sbloccate(), c.attese);
        EXPECT_FALSE(w->Command1->isVisible());
        // Opened again, the button is back.
        clic(w->Command3);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(fat03a::nome));
    }
    EXPECT_EQ(contesto().anno_lavoro, 2025);
}

TEST_F(SbloccaFatture, ARefusalOfTheDatabaseIsShownAndLeavesEveryRowBlocked)
{
    ASSERT_TRUE(db.exec(s3a("CREATE TRIGGER no_sblocco_finestra BEFORE UPDATE ON fatte WHEN NEW.numero = 4 "
                            "BEGIN SELECT RAISE(ABORT, 'riga bloccata'); END"))
                    .ok());
    fat03a *w = sblocco();
    ASSERT_TRUE(w);
    test::attendi(DomandaSbloccoProva, Risposta::Si);
    test::attendi(s3a("Impossibile"));
    clic(w->Command1);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_TRUE(sbloccate().empty());
    EXPECT_TRUE(w->Command1->isVisible());
    EXPECT_EQ(w->Command1->text(), s3a("Gestione"));
}

TEST_F(SbloccaFatture, WithNoWorkingYearItShowsThisYearAndTheSessionKeepsNone)
{
    contesto().anno_lavoro = 0;
    fat03a *w = sblocco();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->selezione.Annow->text(), QString::number(QDate::currentDate().year()));
    test::attendi(DomandaSbloccoProva, Risposta::Si);
    clic(w->Command1);
    EXPECT_EQ(contesto().anno_lavoro, 0);
}

TEST_F(SbloccaFatture, TheMenuEntriesAndTheToolbarButtonOpenTheDialogs)
{
    contesto().abilita_tutto = s3a("Si");
    QMainWindow principale;
    costruisciComandi(&principale, comandiMain());
    struct Caso {
        const char *voce;
        const char *finestra;
    };
    const Caso casi[] = {{"gesfat", "fat03"}, {"fat", "fat03"}, {"sblocco", "fat03a"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.voce);
        QAction *voce = nullptr;
        for (QAction *a : principale.findChildren<QAction *>())
            if (a->objectName() == s3a(c.voce))
                voce = a;
        ASSERT_TRUE(voce);
        ASSERT_TRUE(voce->isEnabled());
        voce->trigger();
        EXPECT_TRUE(eAperta(s3a(c.finestra)));
        registro().chiudi(s3a(c.finestra));
        eliminaChiuse();
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

} // namespace
