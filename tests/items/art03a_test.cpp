// The item creation card art03a, driven as a user drives it: what a new
// card shows, the checks of the save in their order, the row it writes,
// and what it refuses.

#include "tables/finestre_prova.h"

#include "admin/contesto_admin.h"
#include "core/formato.h"
#include "items/art03.h"
#include "items/art03a.h"
#include "items/codici_articolo.h"
#include "items/contesto_articoli.h"
#include "suppliers/contesto_fornitori.h"

#include <QDate>
#include <QRadioButton>
#include <functional>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

const QString Art03a = QStringLiteral("art03a");
const QString Fornitore45 = QStringLiteral("FORNITORE DI VITI E BULLONI PER FERRAMENTA SPA");
const QString DatiErrati = QStringLiteral("ATTENZIONE !!! Dati immessi non corretti ...");

class SchedaArticolo : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().gestione_articoli = QStringLiteral(" ");
        inserisci(QStringLiteral("fornitori"), {{QStringLiteral("codfornitore"), 1},
                                                {QStringLiteral("dscfornitore"), Fornitore45}});
        inserisci(QStringLiteral("gruppi"), {{QStringLiteral("codgru"), 1},
                                             {QStringLiteral("dscgruppo"), QStringLiteral("FERRAMENTA")}});
    }

    void articolo(const QString &codice, const QString &descrizione = QStringLiteral("ESISTENTE"),
                  const QString &unita = QStringLiteral("PZ"))
    {
        inserisci(QStringLiteral("articoli"), {{QStringLiteral("codart"), codice},
                                               {QStringLiteral("desart"), descrizione},
                                               {QStringLiteral("umart"), unita}});
    }

    art03a *scheda() { return apri<art03a>(Art03a); }

    // Enter in `casella`, as the user presses it.
    static void invio(QWidget *casella) { QTest::keyClick(casella, Qt::Key_Return); }

    // A click on the option's round button.
    static void spunta(QRadioButton *o)
    {
        ASSERT_TRUE(o->isVisible());
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
    }

    // The cost of the example: base 100, discounts 10 and 5, goods
    // discount 10+1, levy 0,5, computed with "Calcola".
    static void costo(art03a *w)
    {
        scrivi(w->cosbaw, QStringLiteral("100"));
        invio(w->cosbaw);
        scrivi(w->sco1w, QStringLiteral("10"));
        invio(w->sco1w);
        scrivi(w->sco2w, QStringLiteral("5"));
        invio(w->sco2w);
        scrivi(w->smw, QStringLiteral("10+1"));
        scrivi(w->conaiw, QStringLiteral("0,5"));
        clic(w->Command5);
    }

    // A card with everything the save needs.
    art03a *compilata()
    {
        art03a *w = scheda();
        scrivi(w->codarw, QStringLiteral("A100"));
        scrivi(w->desarw, QStringLiteral("VITE 4X20"));
        scegli(w->DBCombo2, QStringLiteral("FERRAMENTA"));
        scegli(w->DBCombo1, QStringLiteral("PEZZI"));
        scegli(w->DBCombo3, Fornitore45);
        scegli(w->DBCombo4, QStringLiteral("IVA 22%"));
        costo(w);
        return w;
    }

    void salva(art03a *w)
    {
        clic(w->Command2);
        eliminaChiuse();
    }

    std::optional<data::Row> articoloSalvato(const QString &codice) const
    {
        auto r = db.first(QStringLiteral("SELECT * FROM articoli WHERE codart = ?"), {codice});
        EXPECT_TRUE(r.ok());
        return r ? *r : std::nullopt;
    }

    static const Messaggio *ultimo() { return test::ricevuti().isEmpty() ? nullptr : &test::ricevuti().last(); }
};

} // namespace

TEST_F(SchedaArticolo, ANewCardShowsTheDefaultsAndProposesTheNextNumericCode)
{
    art03a *w = scheda();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Creazione  Articoli"));
    EXPECT_TRUE(w->codarw->text().isEmpty());
    EXPECT_EQ(w->imbarw->text(), QStringLiteral("1"));
    EXPECT_EQ(w->dtregw->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(w->Annocw->text(), QString::number(QDate::currentDate().year()));
    for (QLineEdit *c : {w->cosbaw, w->sco1w, w->sco2w, w->sco3w, w->cosfiw, w->cosmpw, w->qinvw, w->qgiaw,
                         w->scominw, w->qtariow, w->valgiaw})
        EXPECT_EQ(c->text(), QStringLiteral("0")) << c->objectName().toStdString();
    EXPECT_TRUE(w->smw->text().isEmpty());
    EXPECT_TRUE(w->conaiw->text().isEmpty());
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_TRUE(w->pri->isChecked());
    EXPECT_FALSE(w->DBCombo6->isEnabled());
    EXPECT_TRUE(w->cosmpw->isReadOnly());
    EXPECT_EQ(w->Command2->toolTip(), QStringLiteral("Salva"));
    EXPECT_EQ(w->Cmdann->toolTip(), QStringLiteral("Uscita programma"));
    registro().chiudi(Art03a);
    eliminaChiuse();

    // Numeric mode: one above the highest number, not the last in text order.
    for (const char *codice : {"1", "2", "10", "9"})
        articolo(QString::fromLatin1(codice));
    contesto().gestione_articoli = QStringLiteral("N");
    w = scheda();
    EXPECT_EQ(w->codarw->text(), QStringLiteral("11"));
    registro().chiudi(Art03a);
    eliminaChiuse();

    // No number left: the refusal is shown and the code box stays empty.
    articolo(QStringLiteral("2147483647"));
    test::attendi(QStringLiteral("Non ci sono più codici articolo numerici disponibili"));
    w = scheda();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->codarw->text().isEmpty());
    EXPECT_EQ(ultimo()->icona, Icona::Errore);
}

TEST_F(SchedaArticolo, SaveChecksComeInTheirOrderAndWriteNothing)
{
    struct Caso {
        const char *nome;
        std::function<void(art03a *)> togli;
        QString messaggio;
    };
    const Caso casi[] = {
        {"descrizione", [](art03a *w) { w->desarw->clear(); },
         QStringLiteral("ATTENZIONE !!!.La Descrizione articolo deve essere inserito !!!")},
        {"codice", [](art03a *w) { w->codarw->clear(); },
         QStringLiteral("ATTENZIONE !!!. Il codice articolo non può essere nullo...")},
        {"iva", {}, QStringLiteral("ATTENZIONE !!!. L'aliquota iva  non può essere nulla...")},
        {"costo", {}, QStringLiteral("ATTENZIONE !!!. Il Costo Finito non può essere zero...")},
        // The unit's message names the empty box; the supplier's says
        // where suppliers are made (a new company has none).
        {"unita", {}, QStringLiteral("ATTENZIONE !!!. L'unità di Misura non può essere blanks... (U.M. Acquisto)")},
        {"fornitore", {},
         QStringLiteral("ATTENZIONE !!!. Il Fornitore non è stato inserito !!!\n"
                        "I fornitori si inseriscono dal menu Fornitori, voce Archivio Fornitori.")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const QString nome = QString::fromLatin1(c.nome);
        art03a *w = scheda();
        scrivi(w->codarw, QStringLiteral("A100"));
        scrivi(w->desarw, QStringLiteral("VITE 4X20"));
        if (nome != QLatin1String("unita"))
            scegli(w->DBCombo1, QStringLiteral("PEZZI"));
        if (nome != QLatin1String("fornitore"))
            scegli(w->DBCombo3, Fornitore45);
        else
            scrivi(w->DBCombo3, QStringLiteral("TYPED BUT LEFT WITHOUT ENTER"));
        if (nome != QLatin1String("iva"))
            scegli(w->DBCombo4, QStringLiteral("IVA 22%"));
        if (nome != QLatin1String("costo"))
            costo(w);
        if (c.togli)
            c.togli(w);
        test::attendi(c.messaggio);
        salva(w);
        ASSERT_TRUE(eAperta(Art03a));
        ASSERT_TRUE(ultimo());
        EXPECT_EQ(ultimo()->testo, c.messaggio);
        EXPECT_EQ(ultimo()->icona, Icona::Errore);
        const QStringList attese = nome == QLatin1String("descrizione") ? QStringList{QStringLiteral("desarw")}
                                   : nome == QLatin1String("unita")     ? QStringList{QStringLiteral("DBCombo1")}
                                                                        : QStringList{};
        EXPECT_EQ(gialle({w->desarw, w->codarw, w->cosbaw, w->cosfiw, w->DBCombo1, w->DBCombo3}), attese);
        EXPECT_EQ(righe(QStringLiteral("articoli")), 0);
        registro().chiudi(Art03a);
        eliminaChiuse();
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(SchedaArticolo, SaveWritesTheWholeRowAndHandsTheItemOn)
{
    art03a *w = compilata();
    EXPECT_EQ(w->cosfiw->text(), QStringLiteral("78,22727"));
    EXPECT_EQ(w->cosbaw->text(), QStringLiteral("100,00000"));
    EXPECT_EQ(w->sco1w->text(), QStringLiteral("10"));
    scrivi(w->artfow, QStringLiteral("F-77"));
    salva(w);
    EXPECT_TRUE(test::ricevuti().isEmpty());
    EXPECT_FALSE(eAperta(Art03a));

    auto r = articoloSalvato(QStringLiteral("A100"));
    ASSERT_TRUE(r);
    const QString oggi = QDate::currentDate().toString(Qt::ISODate);
    const std::pair<const char *, QVariant> testi[] = {
        {"desart", QStringLiteral("VITE 4X20")}, {"umart", QStringLiteral("PZ")},
        {"umvrt", QStringLiteral("PZ")},         {"ivart", QStringLiteral("22")},
        {"datreg", oggi},                        {"datval", oggi},
        {"tipart", QStringLiteral("1")},         {"tipges", QStringLiteral("M")},
        {"desfor", Fornitore45.left(35)},        {"desgru", QStringLiteral("FERRAMENTA")},
        {"codafo", QStringLiteral("F-77")},      {"codartcli", QString()},
        {"codartcl2", QString()},                {"slott", QString()},
        {"codarpri", QString()},                 {"umpri", QString()},
        {"fl2art", QString()},
    };
    for (const auto &[campo, valore] : testi)
        EXPECT_EQ(r->text(QString::fromLatin1(campo)).trimmed(), valore.toString()) << campo;
    const std::pair<const char *, double> numeri[] = {
        {"imbart", 1},  {"cobart", 100}, {"sc1art", 10}, {"sc2art", 5}, {"sc3art", 0},
        {"cofart", 78.22727}, {"cosmp", 78.22727}, {"qinv", 0}, {"qacq", 0}, {"qven", 0}, {"qres", 0},
        {"qgia", 0},    {"valgia", 0},   {"scomin", 0},  {"qtario", 0}, {"prisec", 1},
        {"annoco", QDate::currentDate().year()},
    };
    for (const auto &[campo, valore] : numeri) {
        EXPECT_FALSE(r->isNull(QString::fromLatin1(campo))) << campo;
        EXPECT_NEAR(r->real(QString::fromLatin1(campo)), valore, 1e-9) << campo;
    }
    // The levy and the goods discount the final cost was computed with.
    EXPECT_NEAR(r->real(QStringLiteral("conai")), 0.5, 1e-9);
    EXPECT_EQ(r->text(QStringLiteral("scomag")), QStringLiteral("10+1"));
    for (const char *campo : {"colore", "ultdataven", "fconv"})
        EXPECT_TRUE(r->isNull(QString::fromLatin1(campo))) << campo;

    EXPECT_EQ(contesto().codice_articolo, QStringLiteral("A100").leftJustified(15));
    EXPECT_EQ(contesto<ContestoArticoli>().descrizione_articolo.trimmed(), QStringLiteral("VITE 4X20"));
    EXPECT_EQ(contesto<ContestoArticoli>().codice_fornitore_articolo.trimmed(), QStringLiteral("F-77"));
    EXPECT_EQ(contesto<ContestoFornitori>().descrizione_fornitore.trimmed(), Fornitore45.left(45).trimmed());
}

TEST_F(SchedaArticolo, ACodeOnFileIsRefusedAndTheCardStaysAsTyped)
{
    articolo(QStringLiteral("a100 "), QStringLiteral("ALTRO"));
    art03a *w = compilata();
    test::attendi(DatiErrati);
    salva(w);
    ASSERT_TRUE(eAperta(Art03a));
    ASSERT_TRUE(ultimo());
    EXPECT_TRUE(ultimo()->testo.startsWith(DatiErrati));
    EXPECT_TRUE(ultimo()->testo.contains(QStringLiteral("esiste")));
    EXPECT_EQ(righe(QStringLiteral("articoli")), 1);
    EXPECT_EQ(w->desarw->text(), QStringLiteral("VITE 4X20"));

    // Another code saves.
    scrivi(w->codarw, QStringLiteral("A101"));
    salva(w);
    EXPECT_FALSE(eAperta(Art03a));
    EXPECT_EQ(righe(QStringLiteral("articoli")), 2);
}

TEST_F(SchedaArticolo, AFailedInsertSaysItsCauseNotThatTheCodeExists)
{
    // The archive refuses every new item, for a reason of its own.
    ASSERT_TRUE(db.script(QStringLiteral("CREATE TRIGGER rifiuto BEFORE INSERT ON articoli "
                                         "BEGIN SELECT RAISE(ABORT, 'bloccato'); END;")).ok());
    art03a *w = compilata();
    test::attendi(QStringLiteral("Impossibile salvare"));
    salva(w);
    ASSERT_TRUE(eAperta(Art03a));
    ASSERT_TRUE(ultimo());
    EXPECT_FALSE(ultimo()->testo.contains(QStringLiteral("esiste")));
    EXPECT_FALSE(ultimo()->testo.startsWith(DatiErrati));
    EXPECT_EQ(righe(QStringLiteral("articoli")), 0);
    EXPECT_EQ(w->desarw->text(), QStringLiteral("VITE 4X20"));
}

TEST_F(SchedaArticolo, UnitsSupplierAndPrimaryAreTheCardsOwnChoices)
{
    articolo(QStringLiteral("P1"), QStringLiteral("PRIMARIO"), QStringLiteral("KG"));
    art03a *w = compilata();
    // The purchase unit also sets the sales unit; then only the sales unit
    // changes.
    scegli(w->DBCombo1, QStringLiteral("CHILOGRAMMI"));
    EXPECT_EQ(w->DBCombo5->currentText(), QStringLiteral("CHILOGRAMMI"));
    scegli(w->DBCombo5, QStringLiteral("PEZZI"));
    // A supplier typed and confirmed with Enter is taken.
    scrivi(w->DBCombo3, QStringLiteral("NUOVO FORNITORE"));
    invio(w->DBCombo3->lineEdit());
    // "Secondario" with a primary, then "Primario" again: no primary left.
    spunta(w->sec);
    ASSERT_TRUE(w->DBCombo6->isEnabled());
    scegli(w->DBCombo6, QStringLiteral("PRIMARIO"));
    EXPECT_EQ(w->umpriw->text(), QStringLiteral("KG"));
    spunta(w->pri);
    EXPECT_TRUE(w->umpriw->text().isEmpty());
    spunta(w->Option2);
    spunta(w->Option5);
    salva(w);
    EXPECT_FALSE(eAperta(Art03a));

    auto r = articoloSalvato(QStringLiteral("A100"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(QStringLiteral("umart")), QStringLiteral("KG"));
    EXPECT_EQ(r->text(QStringLiteral("umvrt")), QStringLiteral("PZ"));
    EXPECT_EQ(r->text(QStringLiteral("desfor")), QStringLiteral("NUOVO FORNITORE"));
    EXPECT_EQ(r->integer(QStringLiteral("prisec")), 1);
    EXPECT_EQ(r->text(QStringLiteral("codarpri")).trimmed(), QString());
    EXPECT_EQ(r->text(QStringLiteral("umpri")).trimmed(), QString());
    EXPECT_EQ(r->text(QStringLiteral("tipart")), QStringLiteral("2"));
    EXPECT_EQ(r->text(QStringLiteral("tipges")), QStringLiteral("E"));
}

TEST_F(SchedaArticolo, NoVatCodeOrGroupIsTakenFromAnEarlierWindow)
{
    contesto<ContestoAdmin>().codice_iva = QStringLiteral("10");
    contesto<ContestoArticoli>().descrizione_gruppo = QStringLiteral("VECCHIO GRUPPO");
    art03a *w = scheda();
    scrivi(w->codarw, QStringLiteral("A100"));
    scrivi(w->desarw, QStringLiteral("VITE 4X20"));
    scegli(w->DBCombo1, QStringLiteral("PEZZI"));
    scegli(w->DBCombo3, Fornitore45);
    costo(w);
    const QString iva = QStringLiteral("ATTENZIONE !!!. L'aliquota iva  non può essere nulla...");
    test::attendi(iva);
    salva(w);
    ASSERT_TRUE(eAperta(Art03a));
    scegli(w->DBCombo4, QStringLiteral("IVA 4%"));
    salva(w);
    auto r = articoloSalvato(QStringLiteral("A100"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(QStringLiteral("ivart")), QStringLiteral("04"));
    EXPECT_EQ(r->text(QStringLiteral("desgru")).trimmed(), QString());
}

TEST_F(SchedaArticolo, ABoxThatHoldsNoNumberIsNamedAndNothingIsWritten)
{
    struct Caso {
        QLineEdit *art03a::*casella;
        const char *testo;
        const char *etichetta;
        bool conInvio;      // Enter computes the cost; otherwise the save reads it
    };
    const Caso casi[] = {
        {&art03a::cosbaw, "12a", "Costo Base", true},
        {&art03a::sco2w, "x", "2° Sconto", true},
        {&art03a::cosbaw, "12a", "Costo Base", false},
        {&art03a::imbarw, "uno", "Imballo", false},
        {&art03a::Annocw, "20x5", "Anno", false},
        {&art03a::scominw, "poco", "Scorta Minima", false},
        {&art03a::cosfiw, "caro", "Costo Finito", false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        art03a *w = compilata();
        QLineEdit *casella = w->*c.casella;
        scrivi(casella, QString::fromLatin1(c.testo));
        const QString etichetta = QString::fromUtf8(c.etichetta);
        test::attendi(etichetta);
        if (c.conInvio) {
            const QString finito = w->cosfiw->text();
            invio(casella);
            EXPECT_EQ(w->cosfiw->text(), finito);   // nothing computed
        } else {
            salva(w);
        }
        ASSERT_TRUE(eAperta(Art03a));
        ASSERT_TRUE(ultimo());
        EXPECT_TRUE(ultimo()->testo.contains(etichetta)) << ultimo()->testo.toStdString();
        EXPECT_EQ(ultimo()->icona, Icona::Errore);
        EXPECT_TRUE(eGiallo(casella));
        EXPECT_EQ(casella->text(), QString::fromLatin1(c.testo));
        EXPECT_EQ(righe(QStringLiteral("articoli")), 0);
        registro().chiudi(Art03a);
        eliminaChiuse();
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(SchedaArticolo, ExitWritesNothingAndClosesUnlessABarcodeWaitsForOk)
{
    art03a *w = compilata();
    contesto<ContestoArticoli>().ritorno_ean = QStringLiteral("A");
    test::attendi(QStringLiteral("ATTENZIONE !!!. Prima devi cliccare su OK ..."));
    clic(w->Cmdann);
    eliminaChiuse();
    ASSERT_TRUE(eAperta(Art03a));
    contesto<ContestoArticoli>().ritorno_ean = QStringLiteral(" ");
    clic(w->Cmdann);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Art03a));
    EXPECT_EQ(righe(QStringLiteral("articoli")), 0);
}

TEST_F(SchedaArticolo, EnterWalksTheCardAndSavesOnTheSaveButton)
{
    art03a *w = scheda();
    scrivi(w->codarw, QStringLiteral("A100"));
    scrivi(w->desarw, QStringLiteral("VITE 4X20"));
    scegli(w->DBCombo1, QStringLiteral("PEZZI"));
    scegli(w->DBCombo4, QStringLiteral("IVA 22%"));
    scrivi(w->cosbaw, QStringLiteral("50"));
    const auto inFuoco = [w] {
        QWidget *f = w->focusWidget();
        return f && qobject_cast<QComboBox *>(f->parentWidget()) ? f->parentWidget() : f;
    };
    const QList<QWidget *> catena = {w->codarw, w->desarw, w->DBCombo2, w->imbarw,  w->Annocw, w->DBCombo1,
                                     w->Option1, w->Option4, w->DBCombo5, w->DBCombo3, w->DBCombo4, w->cosbaw,
                                     w->sco1w,  w->sco2w,   w->sco3w,    w->cosfiw,  w->scominw, w->qtariow,
                                     w->dtregw, w->artfow,  w->codartcliw, w->Command2};
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), w);
    w->codarw->setFocus(Qt::OtherFocusReason);
    for (qsizetype i = 0; i + 1 < catena.size(); ++i) {
        ASSERT_EQ(inFuoco(), catena.at(i)) << i;
        if (qobject_cast<QLineEdit *>(catena.at(i))) {
            EXPECT_TRUE(eGiallo(catena.at(i))) << i;
        }
        if (catena.at(i) == w->DBCombo3)
            scrivi(w->DBCombo3, QStringLiteral("FORNITORE A VOCE"));
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        if (catena.at(i) == w->cosbaw) {
            EXPECT_EQ(w->cosfiw->text(), QStringLiteral("50,00000"));
        }
    }
    ASSERT_EQ(inFuoco(), w->Command2);
    // The counters and the average cost never turn yellow.
    w->qinvw->setFocus(Qt::MouseFocusReason);
    w->cosmpw->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(gialle({w->qinvw, w->cosmpw, w->umpriw}), QStringList{});
    w->Command2->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w->Command2, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Art03a));
    auto r = articoloSalvato(QStringLiteral("A100"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(QStringLiteral("desfor")), QStringLiteral("FORNITORE A VOCE"));
    EXPECT_NEAR(r->real(QStringLiteral("cofart")), 50, 1e-9);
}

TEST_F(SchedaArticolo, ClosingGoesBackToTheOpenerAndASaveShowsTheBarcodesWithIt)
{
    QWidget chiamante;
    chiamante.setObjectName(QStringLiteral("chiamante"));
    chiamante.show();
    // The card goes back to the window that opened it.
    auto *w = registro().mostra<art03a>(Art03a, &chiamante);
    ASSERT_TRUE(w);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), w);
    clic(w->Cmdann);
    QApplication::processEvents();
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Art03a));
    EXPECT_EQ(QApplication::activeWindow(), &chiamante);
    EXPECT_EQ(registro().aperte(), QStringList{});

    // With the barcode window registered, a save shows it for the same
    // opener.
    registro().registra(QStringLiteral("ean01"), [] { return new QWidget; });
    w = registro().mostra<art03a>(Art03a, &chiamante);
    ASSERT_TRUE(w);
    scrivi(w->codarw, QStringLiteral("A100"));
    scrivi(w->desarw, QStringLiteral("VITE 4X20"));
    scegli(w->DBCombo1, QStringLiteral("PEZZI"));
    scegli(w->DBCombo3, Fornitore45);
    scegli(w->DBCombo4, QStringLiteral("IVA 22%"));
    costo(w);
    salva(w);
    EXPECT_FALSE(eAperta(Art03a));
    ASSERT_TRUE(eAperta(QStringLiteral("ean01")));
    EXPECT_EQ(registro().apertaDa(QStringLiteral("ean01")), &chiamante);
    registro().chiudiTutte();
    eliminaChiuse();
}

// The levy counts in the final cost of a new item; the item keeps it, so
// the modification card computes the same cost again.
TEST_F(SchedaArticolo, TheModificationCardComputesTheSameCostWithTheStoredLevy)
{
    art03a *w = compilata();
    ASSERT_EQ(w->cosfiw->text(), QStringLiteral("78,22727"));
    salva(w);
    ASSERT_FALSE(eAperta(Art03a));

    auto *m = registro().mostra<art03>(nullptr, items::CodiceArticolo{QStringLiteral("A100")});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->conaiw->text(), QStringLiteral("0,50000"));
    EXPECT_EQ(m->smw->text(), QStringLiteral("10+1"));
    clic(m->Command5);
    EXPECT_EQ(m->cosfiw->text(), QStringLiteral("78,22727"));
    clic(m->Command2);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(QStringLiteral("art03")));
    auto r = articoloSalvato(QStringLiteral("A100"));
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->real(QStringLiteral("cofart")), 78.22727, 1e-9);
    EXPECT_NEAR(r->real(QStringLiteral("conai")), 0.5, 1e-9);
    EXPECT_EQ(r->text(QStringLiteral("scomag")), QStringLiteral("10+1"));
}

// A cost, the levy or the average cost below 0, or a discount above 100,
// is refused naming its box: on Enter the focus stays there and nothing is
// computed; at the save nothing is written.
TEST_F(SchedaArticolo, NegativeCostsAndDiscountsAbove100AreRefusedNamingTheBox)
{
    struct Caso {
        QLineEdit *art03a::*casella;
        const char *testo;
        const char *messaggio;
        bool conInvio;
    };
    const Caso casi[] = {
        {&art03a::cosbaw, "-3", "ATTENZIONE !!! Il campo Costo Base non può essere negativo", true},
        {&art03a::sco1w, "150", "ATTENZIONE !!! Il campo 1° Sconto non può superare 100", true},
        {&art03a::cosbaw, "-3", "ATTENZIONE !!! Il campo Costo Base non può essere negativo", false},
        {&art03a::conaiw, "-0,5", "ATTENZIONE !!! Il campo Conai non può essere negativo", false},
        {&art03a::sco3w, "100,5", "ATTENZIONE !!! Il campo 3° Sconto non può superare 100", false},
        {&art03a::cosfiw, "-3,9", "ATTENZIONE !!! Il campo Costo Finito non può essere negativo", false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        art03a *w = compilata();
        QApplication::processEvents();
        QLineEdit *casella = w->*c.casella;
        const QString finito = w->cosfiw->text();
        scrivi(casella, QString::fromUtf8(c.testo));
        const QString atteso = QString::fromUtf8(c.messaggio);
        test::attendi(atteso);
        if (c.conInvio) {
            casella->setFocus(Qt::OtherFocusReason);
            invio(casella);
            EXPECT_EQ(w->focusWidget(), casella);
            EXPECT_EQ(w->cosfiw->text(), finito);
        } else {
            salva(w);
        }
        ASSERT_TRUE(eAperta(Art03a));
        ASSERT_TRUE(ultimo());
        EXPECT_EQ(ultimo()->testo, atteso);
        EXPECT_EQ(ultimo()->icona, Icona::Errore);
        EXPECT_TRUE(eGiallo(casella));
        EXPECT_EQ(righe(QStringLiteral("articoli")), 0);
        registro().chiudi(Art03a);
        eliminaChiuse();
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
}

// The card opens at the same size each time, whatever the last one held.
TEST_F(SchedaArticolo, TheCardOpensAtTheSameSizeEachTime)
{
    articolo(QStringLiteral("A1"), QStringLiteral("UNA DESCRIZIONE MOLTO LUNGA PER UN ARTICOLO DI PROVA"));
    art03a *w = scheda();
    ASSERT_TRUE(w);
    const QSize prima = w->size();
    scrivi(w->desarw, QStringLiteral("UNA DESCRIZIONE MOLTO LUNGA PER UN ARTICOLO"));
    scegli(w->DBCombo3, Fornitore45);
    registro().chiudi(Art03a);
    eliminaChiuse();
    // Longer names in the card's lists do not make it wider.
    articolo(QStringLiteral("A2"), QStringLiteral("ARTICOLO CON UNA DESCRIZIONE LUNGHISSIMA DI SESSANTA CARATTERI"));
    inserisci(QStringLiteral("fornitori"),
              {{QStringLiteral("codfornitore"), 2},
               {QStringLiteral("dscfornitore"), QStringLiteral("FORNITORE CON UNA RAGIONE SOCIALE DAVVERO LUNGA SRL")}});
    for (int volta = 0; volta < 2; ++volta) {
        w = scheda();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->size(), prima) << volta;
        registro().chiudi(Art03a);
        eliminaChiuse();
    }
}
