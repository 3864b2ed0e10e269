// The returns' selection dialog fat05, driven as a user drives it: it
// opens on the returns' type with the last number of its series,
// "Gestione" hands the returns list the selection, "Nuovo" opens the
// returns editor on a new document that it numbers itself, Enter in the
// supplier's code goes on to the name, and without a company it does not
// open.

#include "purchases/orders/selezione_acquisti_prova.h"

#include "purchases/returns/fat05.h"

// Inside the fixture's namespace, so its names stay out of the other
// tests of this program.
namespace vesk::prove_acquisti {
namespace {

TEST_F(SelezioneAcquistiFinestre, Fat05SelectsTheReturnsAndStartsANewOneInItsEditor)
{
    fat05 *w = dialogo<fat05>();
    ASSERT_TRUE(w);
    ModuloSelezioneDocumenti &s = w->selezione;
    EXPECT_EQ(w->windowTitle(),
              sa("Gestione Resi a Fornitori   1  ") + sa("ALFA SRL").leftJustified(30) + sa("  2025"));
    EXPECT_EQ(s.DBCombo1->currentText(), sa("DDT RESO A FORNITORE"));
    EXPECT_EQ(s.ultimow->text(), sa("8"));
    EXPECT_FALSE(w->findChild<QRadioButton *>());
    // The list and the editor are part of the program; without the editor
    // "Nuovo" waits.
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Command2->isEnabled());
    registro().togli(sa("fat07"));
    ASSERT_TRUE(w->carica());
    EXPECT_FALSE(w->Command2->isEnabled());
    registro().chiudi(fat05::nome);
    eliminaChiuse();

    registro().registra(sa("fat06"), [] { return new ElencoProva; });
    registro().registra(sa("fat07"), [] { return new EditorResiProva; });
    w = dialogo<fat05>();
    ASSERT_TRUE(w);
    scrivi(w->selezione.codcliw, sa("44"));
    const auto r = gestione(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, attesa("DDTRESFOR", "", [](documents::SelezioneDocumenti &x) { x.cliente = 44; }));
    EXPECT_TRUE(eAperta(sa("fat06")));

    // "Nuovo": number 0, the editor numbers the document itself.
    scrivi(w->selezione.Annow, sa("2026"));
    clic(w->Command2);
    ASSERT_TRUE(EditorResiProva::ricevuta);
    EXPECT_EQ(EditorResiProva::ricevuta->chiave, (documents::ChiaveDocumento{1, 2026, 0}));
    EXPECT_EQ(EditorResiProva::ricevuta->tipo.trimmed(), sa("DDTRESFOR"));
    EXPECT_EQ(contesto().anno_lavoro, 2025);
}

TEST_F(SelezioneAcquistiFinestre, Fat05EnterInTheCodeGoesOnToTheName)
{
    fat05 *f = dialogo<fat05>();
    ASSERT_TRUE(f);
    ModuloSelezioneDocumenti &sf = f->selezione;
    scrivi(sf.codcliw, sa("45"));
    sf.codcliw->setFocus();
    invio(sf.codcliw);
    EXPECT_EQ(sf.descliw->text(), sa("ZETA SRL"));
    EXPECT_EQ(QApplication::focusWidget(), sf.descliw);
}

TEST_F(SelezioneAcquistiFinestre, Fat05WithNoCompanyDoesNotOpen)
{
    contesto().codice_societa = 0;
    test::attendi(sa("ATTENZIONE !!!. Società non selezionata"));
    EXPECT_FALSE(registro().mostra(fat05::nome));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace
} // namespace vesk::prove_acquisti
