// The base of the windows that print a range of documents, on a window of
// its own: the controls it makes for the window, the year shown, the
// range and copies refused on their box with a message that names it, and
// the end of a run: the failure first, then one warning naming every
// skipped number with the window's own lines after it.

#include "core/contesto.h"
#include "documents/finestra_stampa.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::documents;

namespace {

QString sf(const char *s) { return QString::fromUtf8(s); }

// A print window with the copies box and no printer list.
class FinestraDiProva : public FinestraStampa {
public:
    explicit FinestraDiProva(bool copie = true)
        : FinestraStampa(nullptr, Forma{sf("Confermi Stampa Prove"), 8, copie, false})
    {
    }
    using FinestraStampa::copie;
    using FinestraStampa::intervallo;
    using FinestraStampa::mostra;
};

TEST(FinestraStampaBase, TheControlsOfTheWindow)
{
    FinestraDiProva f;
    EXPECT_EQ(f.windowTitle(), sf("Stampe"));
    EXPECT_EQ(f.Label1->text(), sf("Confermi Stampa Prove"));
    EXPECT_TRUE(f.Label1->font().bold());
    const std::pair<QWidget *, const char *> nomi[] = {
        {f.Label3, "Label3"},     {f.Label4, "Label4"},     {f.Annow, "Annow"},       {f.ninizw, "ninizw"},
        {f.Nfiniw, "Nfiniw"},     {f.copiew, "copiew"},     {f.Command1, "Command1"}, {f.Command2, "Command2"},
        {f.Command6, "Command6"},
    };
    for (const auto &[w, nome] : nomi) {
        ASSERT_TRUE(w) << nome;
        EXPECT_EQ(w->objectName(), sf(nome));
    }
    EXPECT_EQ(f.Command1->text(), sf("Stampa su Foglio A4"));
    EXPECT_EQ(f.Command2->text(), sf(" Modulo Continuo"));
    // The year is shown only.
    EXPECT_TRUE(f.Annow->isReadOnly());
    EXPECT_EQ(f.Annow->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(f.DBCombo1, nullptr);
    EXPECT_EQ(FinestraDiProva(false).copiew, nullptr);
}

TEST(FinestraStampaBase, TheYearShownIsTheOpenersThenTheWorkingYearThenThisYear)
{
    struct Caso {
        int apertura;
        int lavoro;
        int atteso;
    };
    const Caso casi[] = {{2024, 2025, 2024}, {0, 2025, 2025}, {0, 0, QDate::currentDate().year()}};
    for (const Caso &c : casi) {
        contesto().anno_lavoro = c.lavoro;
        FinestraDiProva f;
        f.mostra(sf("ALFA SRL"), c.apertura, 3, 9);
        EXPECT_EQ(f.anno(), c.atteso) << c.apertura << " " << c.lavoro;
        EXPECT_EQ(f.Annow->text(), QString::number(c.atteso));
        EXPECT_EQ(f.Label4->text(), sf("ALFA SRL"));
        EXPECT_EQ(f.ninizw->text(), sf("3"));
        EXPECT_EQ(f.Nfiniw->text(), sf("9"));
        // The session's year is left as it was.
        EXPECT_EQ(contesto().anno_lavoro, c.lavoro);
    }
}

TEST(FinestraStampaBase, TheRangeAndTheCopiesAreRefusedOnTheirBox)
{
    FinestraDiProva f;
    f.ninizw->setText(sf("5"));
    f.Nfiniw->setText(sf("tre"));
    test::attendi(sf("Il campo \"Al Numero\" deve contenere un numero intero"));
    EXPECT_FALSE(f.intervallo(IntervalloIntero16, true));
    f.Nfiniw->setText(sf("4"));
    test::attendi(sf("Il campo \"Dal Numero\" non può superare il campo \"Al Numero\""));
    EXPECT_FALSE(f.intervallo(IntervalloIntero16, true));
    // A window that accepts a range typed backwards.
    EXPECT_EQ(f.intervallo(IntervalloIntero16, false), (std::pair{5, 4}));

    f.copiew->setText(sf("0"));
    test::attendi(sf("Il campo \"Copie\" deve contenere un numero intero tra 1 e 99"));
    EXPECT_FALSE(f.copie({1, 99}));
    f.copiew->setText(sf("2"));
    EXPECT_EQ(f.copie({1, 99}), 2);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// The skipped numbers of a run, whatever the reason, in one warning with
// the window's own lines; the failure that stopped the run before it.
TEST(FinestraStampaBase, TheEndOfARunIsToldOnce)
{
    EsitoIntervallo esito;
    esito.stampati = {4, 6};
    esito.saltati = {{5, motivoNonInArchivio()}, {7, sf("cliente 123 non in archivio")}};
    esito.errore = fail(sf("stampante spenta"));
    test::attendi(sf("stampante spenta"));
    test::attendi(sf("ATTENZIONE !!! Fatture non stampate: 5 (non in archivio), 7 (cliente 123 non in archivio)\n"
                     "ATTENZIONE !!! Fatture stampate senza intestatario: 6"));
    avvisaEsito(nullptr, sf("Fatture"), esito, {sf("ATTENZIONE !!! Fatture stampate senza intestatario: 6")});
    ASSERT_EQ(test::ricevuti().size(), 2);
    EXPECT_EQ(test::ricevuti()[0].icona, Icona::Errore);
    EXPECT_EQ(test::ricevuti()[1].icona, Icona::Avviso);

    // All printed: nothing to say.
    avvisaEsito(nullptr, sf("Fatture"), EsitoIntervallo{{1, 2}, {}, std::nullopt});
    EXPECT_EQ(test::ricevuti().size(), 2);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace
