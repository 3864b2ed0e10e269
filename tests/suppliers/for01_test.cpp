// The supplier card for01 and its ledger sub-account, driven as a user
// drives them; and the company card's refusal of one group and account
// for both customers and suppliers.

#include "admin/archivi_prova.h"
#include "tables/finestre_prova.h"

#include "admin/ute07.h"
#include "core/campi.h"
#include "core/elenco.h"
#include "core/modifiche.h"
#include "core/tabella_gestita.h"
#include "suppliers/definizioni_fornitori.h"
#include "suppliers/for01.h"
#include "suppliers/scheda_fornitore.h"
#include "tables/contesto_tabelle.h"

#include <QCheckBox>
#include <QDate>
#include <QRadioButton>
#include <functional>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::suppliers;

namespace {

const QString For01 = QStringLiteral("for01");
const QString Occupato = QStringLiteral("il suo sottoconto NON è stato registrato");
const QColor VerdeChiaro(128, 255, 128);

// The icon of the last box shown; none when no box came.
Icona ultimaIcona() { return test::ricevuti().isEmpty() ? Icona::Nessuna : test::ricevuti().last().icona; }

class SchedaFornitore : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        Contesto &c = contesto();
        c.codice_societa = 1;
        c.gruppo_fornitori = 40;
        c.conto_fornitori = 1;
        c.codice_fornitore = 0;
        inserisci(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), 1}, {QStringLiteral("tdsc"), QStringLiteral("RIMESSA DIRETTA")}});
        inserisci(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), 2}, {QStringLiteral("tdsc"), QStringLiteral("BONIFICO 30 GG")}});
    }

    for01 *scheda(qint64 codice)
    {
        contesto().codice_fornitore = int(codice);
        return apri<for01>(For01);
    }

    // A new supplier with its name and payment term typed in.
    for01 *compilata(const QString &nome)
    {
        for01 *w = scheda(0);
        scrivi(w->desforw, nome);
        scegli(w->DBCombo2, QStringLiteral("BONIFICO 30 GG"));
        return w;
    }

    void salva(for01 *w)
    {
        clic(w->Command4);
        eliminaChiuse();
    }

    std::optional<data::Row> fornitore(qint64 codice) const
    {
        return riga(QStringLiteral("fornitori"), QStringLiteral("codfornitore"), codice);
    }

    std::optional<data::Row> sottoconto(qint64 codice) const
    {
        auto r = db.first(QStringLiteral("SELECT * FROM pconti WHERE codutente = 1 AND gruppo = 40 AND conto = 1 "
                                         "AND sottoco = ?"),
                          {double(codice)});
        EXPECT_TRUE(r.ok());
        return r ? *r : std::nullopt;
    }

    void togliDalPiano(int conto)
    {
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM pconti WHERE gruppo = 40 AND conto >= ?"), {conto}).ok());
    }

    void pianoConti(int conto, const QString &stato, const QString &descrizione)
    {
        inserisci(QStringLiteral("pconti"), {{QStringLiteral("codutente"), 1},
                                             {QStringLiteral("gruppo"), 40},
                                             {QStringLiteral("conto"), conto},
                                             {QStringLiteral("sottoco"), 0.0},
                                             {QStringLiteral("stato"), stato},
                                             {QStringLiteral("descrizione"), descrizione}});
    }

    void creaTabella(const QString &sql) { ASSERT_TRUE(db.script(sql).ok()); }
};

} // namespace

TEST_F(SchedaFornitore, SubAccountWaitsForTheGroupAndTheAccountOfTheCompany)
{
    togliDalPiano(0);
    for01 *w = compilata(QStringLiteral("ROSSI SRL"));

    // No group: the supplier is stored, its sub-account is not.
    test::attendi(MancaGruppoFornitori);
    salva(w);
    ASSERT_TRUE(eAperta(For01));
    EXPECT_EQ(ultimaIcona(), Icona::Informazione);
    EXPECT_EQ(righe(QStringLiteral("fornitori")), 1);
    EXPECT_FALSE(sottoconto(1));

    // The group alone is not enough; saving again rewrites the same row.
    pianoConti(0, QStringLiteral("G"), QStringLiteral("DEBITI VERSO FORNITORI"));
    test::attendi(MancaContoFornitori);
    salva(w);
    ASSERT_TRUE(eAperta(For01));
    EXPECT_EQ(righe(QStringLiteral("fornitori")), 1);
    EXPECT_FALSE(sottoconto(1));

    pianoConti(1, QStringLiteral("C"), QStringLiteral("FORNITORI ITALIA"));
    salva(w);
    EXPECT_FALSE(eAperta(For01));
    auto s = sottoconto(1);
    ASSERT_TRUE(s);
    const std::pair<const char *, QString> attesi[] = {
        {"stato", QStringLiteral("S")},        {"clifo", QStringLiteral("F")},
        {"Tipo", QStringLiteral("P")},         {"descrizione", QStringLiteral("ROSSI SRL")},
        {"desgru", QStringLiteral("DEBITI VERSO FORNITORI")}, {"descon", QStringLiteral("FORNITORI ITALIA")},
    };
    for (const auto &[campo, valore] : attesi)
        EXPECT_EQ(s->text(QString::fromLatin1(campo)), valore) << campo;

    // A rename rewrites the sub-account's name, never the descriptions
    // it took from the group and the account.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE pconti SET descrizione = 'ALTRO' WHERE stato = 'G' AND gruppo = 40")).ok());
    w = scheda(1);
    EXPECT_EQ(w->desforw->text(), QStringLiteral("ROSSI SRL"));
    scrivi(w->desforw, QStringLiteral("ROSSI E FIGLI SRL"));
    salva(w);
    s = sottoconto(1);
    EXPECT_EQ(s->text(QStringLiteral("descrizione")), QStringLiteral("ROSSI E FIGLI SRL"));
    EXPECT_EQ(s->text(QStringLiteral("desgru")), QStringLiteral("DEBITI VERSO FORNITORI"));
    EXPECT_EQ(fornitore(1)->text(QStringLiteral("dscfornitore")), QStringLiteral("ROSSI E FIGLI SRL"));
    EXPECT_EQ(db.count(QStringLiteral("pconti"), {{QStringLiteral("stato"), QStringLiteral("S")},
                                                  {QStringLiteral("gruppo"), 40}}).valueOr(-1), 1);
}

TEST_F(SchedaFornitore, ARowOfAnotherKindWithTheSameNumbersIsNeverTakenOver)
{
    struct Caso {
        const char *stato;
        const char *clifo;
    };
    const Caso casi[] = {{"S", "E"}, {"S", "C"}, {"C", "F"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.stato) + c.clifo);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM fornitori")).ok());
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM pconti WHERE sottoco = 1 AND gruppo = 40")).ok());
        inserisci(QStringLiteral("pconti"), {{QStringLiteral("codutente"), 1},     {QStringLiteral("gruppo"), 40},
                                             {QStringLiteral("conto"), 1},         {QStringLiteral("sottoco"), 1.0},
                                             {QStringLiteral("stato"), QString::fromLatin1(c.stato)},
                                             {QStringLiteral("clifo"), QString::fromLatin1(c.clifo)},
                                             {QStringLiteral("descrizione"), QStringLiteral("CASSA SEDE")}});
        for01 *w = compilata(QStringLiteral("VERDI SPA"));
        test::attendi(Occupato);
        salva(w);
        EXPECT_TRUE(eAperta(For01));
        EXPECT_EQ(ultimaIcona(), Icona::Avviso);
        EXPECT_EQ(fornitore(1)->text(QStringLiteral("dscfornitore")), QStringLiteral("VERDI SPA"));
        auto s = sottoconto(1);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->text(QStringLiteral("descrizione")), QStringLiteral("CASSA SEDE"));
        EXPECT_EQ(s->text(QStringLiteral("clifo")), QString::fromLatin1(c.clifo));
        EXPECT_EQ(db.count(QStringLiteral("pconti"), {{QStringLiteral("sottoco"), 1.0}, {QStringLiteral("gruppo"), 40}})
                      .valueOr(-1),
                  1);
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(SchedaFornitore, ActiveAndSuspendedAreOneChoiceActiveByDefault)
{
    struct Caso {
        std::function<void(for01 *)> clic;
        QString stato;
    };
    const Caso casi[] = {
        {[](for01 *) {}, QStringLiteral("A")},
        {[](for01 *w) { QTest::mouseClick(w->Check1, Qt::LeftButton); }, QStringLiteral("S")},
        {[](for01 *w) {
             QTest::mouseClick(w->Check1, Qt::LeftButton);
             QTest::mouseClick(w->Check2, Qt::LeftButton);
         },
         QStringLiteral("A")},
    };
    qint64 codice = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.stato.toStdString());
        for01 *w = compilata(QStringLiteral("FORNITORE ") + c.stato);
        // Also the very first supplier starts active, with the costs updated.
        EXPECT_TRUE(w->Check2->isChecked());
        EXPECT_TRUE(w->osi->isChecked());
        c.clic(w);
        EXPECT_NE(w->Check1->isChecked(), w->Check2->isChecked());
        salva(w);
        ASSERT_FALSE(eAperta(For01));
        ++codice;
        EXPECT_EQ(fornitore(codice)->text(QStringLiteral("stato")), c.stato);
        w = scheda(codice);
        EXPECT_EQ(w->Check1->isChecked(), c.stato == QLatin1String("S"));
        EXPECT_EQ(w->Check2->isChecked(), c.stato == QLatin1String("A"));
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(SchedaFornitore, DeleteIsRefusedWhileDocumentsOrSupplierDueDatesNameIt)
{
    struct Caso {
        QString tabella;
        data::Values riga;
        bool eliminato;
    };
    const Caso casi[] = {
        {QStringLiteral("scadenze"), {{QStringLiteral("tipmov"), QStringLiteral("F")}, {QStringLiteral("codclifor"), 7}}, false},
        {QStringLiteral("testaof"), {{QStringLiteral("codfor"), 7}}, false},
        {QStringLiteral("scadenze"), {{QStringLiteral("tipmov"), QStringLiteral("C")}, {QStringLiteral("codclifor"), 7}}, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tabella.toStdString() + (c.eliminato ? " libero" : " usato"));
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM scadenze")).ok());
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM testaof")).ok());
        inserisci(QStringLiteral("fornitori"), {{QStringLiteral("codfornitore"), 7},
                                                {QStringLiteral("dscfornitore"), QStringLiteral("NERI")},
                                                {QStringLiteral("codpagamento"), 1}});
        inserisci(c.tabella, c.riga);
        for01 *w = scheda(7);
        EXPECT_EQ(w->DBCombo2->currentText(), QStringLiteral("RIMESSA DIRETTA"));
        test::attendi(DomandaEliminaFornitore, Risposta::Si);
        if (!c.eliminato)
            test::attendi(RifiutoFornitore);
        clic(w->Command3);
        eliminaChiuse();
        EXPECT_EQ(fornitore(7).has_value(), !c.eliminato);
        EXPECT_EQ(eAperta(For01), !c.eliminato);
        if (!c.eliminato) {
            EXPECT_EQ(ultimaIcona(), Icona::Errore);
            EXPECT_TRUE(w->desforw->text().isEmpty());
            EXPECT_TRUE(w->DBCombo2->currentText().isEmpty());
            ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM fornitori")).ok());
        }
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(SchedaFornitore, DeleteOnANeverSavedCardDeletesNothing)
{
    inserisci(QStringLiteral("fornitori"), {{QStringLiteral("codfornitore"), 1}, {QStringLiteral("dscfornitore"), QStringLiteral("ROSSI")}});
    for01 *w = compilata(QStringLiteral("NUOVO"));
    EXPECT_EQ(w->codfow->text(), QStringLiteral("2"));

    test::attendi(DomandaEliminaFornitore, Risposta::No);
    clic(w->Command3);
    EXPECT_EQ(w->desforw->text(), QStringLiteral("NUOVO"));

    test::attendi(DomandaEliminaFornitore, Risposta::Si);
    test::attendi(RifiutoFornitore);
    clic(w->Command3);
    EXPECT_TRUE(eAperta(For01));
    EXPECT_TRUE(w->desforw->text().isEmpty());
    EXPECT_EQ(righe(QStringLiteral("fornitori")), 1);
    EXPECT_TRUE(fornitore(1));
}

TEST_F(SchedaFornitore, NewCodeIsTakenWhenSavingSoTwoCardsNeverShareOne)
{
    for (int codice : {1, 5})
        inserisci(QStringLiteral("fornitori"), {{QStringLiteral("codfornitore"), codice},
                                                {QStringLiteral("dscfornitore"), QStringLiteral("F%1").arg(codice)}});
    // Two desktops open a new supplier at the same time: both propose 6.
    for01 primo, secondo;
    for (for01 *w : {&primo, &secondo}) {
        ASSERT_TRUE(w->carica());
        w->show();
        EXPECT_EQ(w->codfow->text(), QStringLiteral("6"));
        scegli(w->DBCombo2, QStringLiteral("RIMESSA DIRETTA"));
    }
    scrivi(primo.desforw, QStringLiteral("PRIMO"));
    scrivi(secondo.desforw, QStringLiteral("SECONDO"));
    clic(primo.Command4);
    clic(secondo.Command4);
    EXPECT_EQ(fornitore(6)->text(QStringLiteral("dscfornitore")), QStringLiteral("PRIMO"));
    EXPECT_EQ(fornitore(7)->text(QStringLiteral("dscfornitore")), QStringLiteral("SECONDO"));
    EXPECT_EQ(sottoconto(7)->text(QStringLiteral("descrizione")), QStringLiteral("SECONDO"));
    EXPECT_EQ(righe(QStringLiteral("fornitori")), 4);
}

TEST_F(SchedaFornitore, SavedFieldsKeepTheirFormAndBlanksBecomeZero)
{
    inserisci(QStringLiteral("fistini"), {{QStringLiteral("codlis"), QStringLiteral("L1")}, {QStringLiteral("dsclistino"), QStringLiteral("LISTINO BASE")}});
    inserisci(QStringLiteral("agentif"), {{QStringLiteral("codage"), 3}, {QStringLiteral("dscagente"), QStringLiteral("BRUNO")}});
    for01 *w = compilata(QStringLiteral("ALFA"));
    scrivi(w->dcapw, QStringLiteral("00123"));
    scrivi(w->capw, QStringLiteral("09100"));
    clic(w->ono);
    salva(w);
    auto r = fornitore(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(QStringLiteral("dcap")), QStringLiteral("00123"));
    EXPECT_EQ(r->text(QStringLiteral("cap")), QStringLiteral("09100"));
    EXPECT_EQ(r->integer(QStringLiteral("codpagamento")), 2);
    EXPECT_EQ(r->text(QStringLiteral("aggcosti")), QStringLiteral("N"));
    EXPECT_EQ(r->text(QStringLiteral("codlif")), QStringLiteral("0"));
    EXPECT_EQ(r->integer(QStringLiteral("agefor")), 0);
    for (const char *c : {"cogru", "cocon", "cosot"}) {
        EXPECT_FALSE(r->isNull(QString::fromLatin1(c))) << c;
        EXPECT_EQ(r->real(QString::fromLatin1(c)), 0) << c;
    }

    // The card shows what it stored, and keeps its own payment term
    // whatever another window hands on meanwhile.
    w = scheda(1);
    EXPECT_EQ(w->dcapw->text(), QStringLiteral("00123"));
    EXPECT_TRUE(w->ono->isChecked());
    EXPECT_TRUE(w->DBCombo3->currentText().isEmpty());
    contesto<ContestoTabelle>().codice_pagamento = 1;
    scegli(w->DBCombo3, QStringLiteral("LISTINO BASE"));
    scegli(w->DBCombo1, QStringLiteral("BRUNO"));
    w->dcapw->clear();
    salva(w);
    r = fornitore(1);
    EXPECT_EQ(r->integer(QStringLiteral("codpagamento")), 2);
    EXPECT_EQ(r->text(QStringLiteral("codlif")), QStringLiteral("L1"));
    EXPECT_EQ(r->integer(QStringLiteral("agefor")), 3);
    EXPECT_EQ(r->text(QStringLiteral("dcap")), QStringLiteral("0"));
}

TEST_F(SchedaFornitore, BadInputIsRefusedWithItsBoxAndNothingWritten)
{
    struct Caso {
        const char *nome;
        bool pagamento;
        const char *gruppo, *conto, *sottoconto;
        QString messaggio;      // empty: stored
        const char *casella;
    };
    const Caso casi[] = {
        {"", true, "", "", "", MancaDescrizioneFornitore, "desforw"},
        {"   ", true, "", "", "", MancaDescrizioneFornitore, "desforw"},
        {"ROSSI", false, "", "", "", MancaPagamentoFornitore, "DBCombo2"},
        {"ROSSI", true, "1a", "", "", ContropartitaNonNumerica, "grdw"},
        {"ROSSI", true, "60", "1", "x", ContropartitaNonNumerica, "sodw"},
        {"ROSSI", true, "60", "1", "9", contropartitaInesistente({60, 1, 9}), "grdw"},
        {"ROSSI", true, "60", "1", "1", {}, ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.nome) + "/" + c.gruppo + "." + c.conto + "." + c.sottoconto);
        for01 *w = scheda(0);
        scrivi(w->desforw, QString::fromLatin1(c.nome));
        if (c.pagamento)
            scegli(w->DBCombo2, QStringLiteral("RIMESSA DIRETTA"));
        scrivi(w->contropartita.grdw, QString::fromLatin1(c.gruppo));
        scrivi(w->contropartita.codw, QString::fromLatin1(c.conto));
        scrivi(w->contropartita.sodw, QString::fromLatin1(c.sottoconto));
        if (!c.messaggio.isEmpty())
            test::attendi(c.messaggio);
        salva(w);
        if (c.messaggio.isEmpty()) {
            EXPECT_FALSE(eAperta(For01));
            auto r = fornitore(1);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->integer(QStringLiteral("cogru")), 60);
            EXPECT_EQ(r->integer(QStringLiteral("cocon")), 1);
            EXPECT_EQ(r->real(QStringLiteral("cosot")), 1);
            continue;
        }
        ASSERT_TRUE(eAperta(For01));
        EXPECT_EQ(ultimaIcona(), Icona::Errore);
        EXPECT_EQ(righe(QStringLiteral("fornitori")), 0);
        EXPECT_EQ(w->desforw->text(), QString::fromLatin1(c.nome));
        if (QLatin1String(c.casella) == QLatin1String("DBCombo2"))
            EXPECT_EQ(w->DBCombo2->palette().color(QPalette::Button), VerdeChiaro);
        else
            EXPECT_EQ(gialle({w->desforw, w->contropartita.grdw, w->contropartita.codw, w->contropartita.sodw}), QStringList{QString::fromLatin1(c.casella)});
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(SchedaFornitore, EnterInTheSubAccountShowsTheCounterAccountAndThePickerFillsIt)
{
    for01 *w = scheda(0);
    scrivi(w->contropartita.grdw, QStringLiteral("60"));
    scrivi(w->contropartita.codw, QStringLiteral("1"));
    scrivi(w->contropartita.sodw, QStringLiteral("1"));
    QTest::keyClick(w->contropartita.sodw, Qt::Key_Return);
    EXPECT_EQ(w->contropartita.desdw->text(), QStringLiteral("MERCI C/ACQUISTI"));

    // Enter from the e-mail box goes to the payment list on the other tab.
    w->naziow->setFocus();
    QTest::keyClick(w->naziow, Qt::Key_Return);
    EXPECT_EQ(w->SSTab1->currentIndex(), 1);

    w->contropartita.grdw->clear();
    QTest::keyClick(w->contropartita.grdw, Qt::Key_F3);
    auto *picker = qobject_cast<FinestraScelta *>(registro().aperta(QStringLiteral("pco07")));
    ASSERT_TRUE(picker);
    QTableView *griglia = picker->griglia();
    const int righeElenco = griglia->model()->rowCount();
    int trovata = -1;
    for (int i = 0; i < righeElenco && trovata < 0; ++i)
        if (griglia->model()->index(i, 3).data().toString() == QLatin1String("SPESE DI TRASPORTO"))
            trovata = i;
    ASSERT_GE(trovata, 0);
    griglia->setCurrentIndex(griglia->model()->index(trovata, 0));
    QTest::keyClick(griglia, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->contropartita.grdw->text(), QStringLiteral("60"));
    EXPECT_EQ(w->contropartita.codw->text(), QStringLiteral("2"));
    EXPECT_EQ(w->contropartita.sodw->text(), QStringLiteral("1"));
    EXPECT_EQ(w->contropartita.desdw->text(), QStringLiteral("SPESE DI TRASPORTO"));
}

TEST_F(SchedaFornitore, AStoredCodeGoneFromItsTableShowsNothingAndIsReportedWhenSaving)
{
    struct Caso {
        const char *colonna;
        QVariant codice;
        const char *casella;
        QString messaggio;
    };
    const Caso casi[] = {
        {"codpagamento", 9, "DBCombo2", codiceScomparso(QStringLiteral("Pagamento"), 9)},
        {"agefor", 4, "DBCombo1", codiceScomparso(QStringLiteral("Agente"), 4)},
        {"codlif", QStringLiteral("ZZ"), "DBCombo3", codiceScomparso(QStringLiteral("Listino"), QStringLiteral("ZZ"))},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.colonna);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM fornitori")).ok());
        data::Values riga{{QStringLiteral("codfornitore"), 3}, {QStringLiteral("dscfornitore"), QStringLiteral("NERI")}};
        if (QLatin1String(c.colonna) != QLatin1String("codpagamento"))
            riga.append({QStringLiteral("codpagamento"), 1});
        riga.append({QString::fromLatin1(c.colonna), c.codice});
        inserisci(QStringLiteral("fornitori"), riga);
        for01 *w = scheda(3);
        auto *combo = w->findChild<QComboBox *>(QString::fromLatin1(c.casella));
        ASSERT_TRUE(combo);
        EXPECT_EQ(combo->currentIndex(), -1);
        test::attendi(c.messaggio);
        salva(w);
        ASSERT_TRUE(eAperta(For01));
        EXPECT_TRUE(eGiallo(combo));
        EXPECT_EQ(fornitore(3)->value(QString::fromLatin1(c.colonna)).toString(), c.codice.toString());
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(SchedaFornitore, ATermAddedMeanwhileJoinsTheListAndTheChoiceStays)
{
    for01 *w = compilata(QStringLiteral("ROSSI"));
    {
        data::Transaction tx(db);
        ASSERT_TRUE(db.insert(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), 3},
                                                         {QStringLiteral("tdsc"), QStringLiteral("ASSEGNO")}}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    EXPECT_EQ(elenco(w->DBCombo2),
              (QStringList{QStringLiteral("ASSEGNO"), QStringLiteral("BONIFICO 30 GG"), QStringLiteral("RIMESSA DIRETTA")}));
    EXPECT_EQ(w->DBCombo2->currentText(), QStringLiteral("BONIFICO 30 GG"));
    scegli(w->DBCombo2, QStringLiteral("ASSEGNO"));
    salva(w);
    EXPECT_EQ(fornitore(1)->integer(QStringLiteral("codpagamento")), 3);
}

TEST_F(SchedaFornitore, ASupplierDeletedByAnotherDesktopIsNotWrittenBack)
{
    inserisci(QStringLiteral("fornitori"), {{QStringLiteral("codfornitore"), 5},
                                            {QStringLiteral("dscfornitore"), QStringLiteral("NERI")},
                                            {QStringLiteral("codpagamento"), 1}});
    for01 *w = scheda(5);
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM fornitori WHERE codfornitore = 5")).ok());
    scrivi(w->desforw, QStringLiteral("NERI SPA"));
    test::attendi(MessaggioRigaScomparsa);
    salva(w);
    EXPECT_TRUE(eAperta(For01));
    EXPECT_EQ(righe(QStringLiteral("fornitori")), 0);
    EXPECT_EQ(w->desforw->text(), QStringLiteral("NERI SPA"));
}

namespace {

const QString ContiCoincidenti = QStringLiteral("GRUPPO e CONTO dei Fornitori non possono essere gli stessi dei Clienti");

class ContiSocieta : public test::ArchiviProva {};

} // namespace

TEST_F(ContiSocieta, CustomersAndSuppliersNeverShareTheirGroupAndAccount)
{
    auto *w = registro().mostra<ute07>(QStringLiteral("ute07"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->grforw->text(), QStringLiteral("40"));
    EXPECT_EQ(w->grcliw->text(), QStringLiteral("10"));
    if (w->DBCombo2->currentIndex() < 0)
        scegli(w->DBCombo2, QString::number(QDate::currentDate().year()));
    w->grforw->setText(QStringLiteral("10"));
    w->coforw->setText(QStringLiteral("1"));
    test::attendi(ContiCoincidenti);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    ASSERT_EQ(registro().aperta(QStringLiteral("ute07")), w);
    EXPECT_TRUE(eGiallo(w->grforw));
    auto prima = *azienda.first(QStringLiteral("SELECT grfor, cofor FROM utenti WHERE codutente = 1"));
    EXPECT_EQ(prima->integer(QStringLiteral("grfor")), 40);

    w->coforw->setText(QStringLiteral("2"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(registro().aperta(QStringLiteral("ute07")));
    auto dopo = *azienda.first(QStringLiteral("SELECT grfor, cofor FROM utenti WHERE codutente = 1"));
    EXPECT_EQ(dopo->integer(QStringLiteral("grfor")), 10);
    EXPECT_EQ(dopo->integer(QStringLiteral("cofor")), 2);
}

TEST_F(SchedaFornitore, TheFirstSupplierOfANewCompanySaysWhereTermsAreMadeAndGetsTheNewTerm)
{
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM tabsca")).ok());
    for01 *w = scheda(0);
    scrivi(w->desforw, QStringLiteral("PRIMO FORNITORE"));
    EXPECT_EQ(w->DBCombo2->count(), 0);
    test::attendi(MancaPagamentoFornitore + NessunPagamentoInArchivio);
    salva(w);
    ASSERT_TRUE(eAperta(For01));
    EXPECT_TRUE(test::ricevuti().last().testo.contains(QStringLiteral("\"Pagamenti\"")));
    EXPECT_EQ(righe(QStringLiteral("fornitori")), 0);

    // A term stored meanwhile by another window reaches the open card.
    {
        data::Transaction tx(db);
        ASSERT_TRUE(db.insert(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), 1},
                                                         {QStringLiteral("tdsc"), QStringLiteral("RIMESSA DIRETTA")}}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    ASSERT_EQ(elenco(w->DBCombo2), QStringList{QStringLiteral("RIMESSA DIRETTA")});
    scegli(w->DBCombo2, QStringLiteral("RIMESSA DIRETTA"));
    salva(w);
    EXPECT_FALSE(eAperta(For01));
    ASSERT_TRUE(fornitore(1));
    EXPECT_EQ(fornitore(1)->integer(QStringLiteral("codpagamento")), 1);

    // With terms on file but none chosen, the message is the card's own.
    w = scheda(0);
    scrivi(w->desforw, QStringLiteral("SECONDO"));
    test::attendi(MancaPagamentoFornitore);
    salva(w);
    EXPECT_EQ(test::ricevuti().last().testo, MancaPagamentoFornitore);
}

TEST_F(SchedaFornitore, DeleteIsRefusedWhileItemsOrBarcodesCarryTheSuppliersName)
{
    struct Caso {
        QString tabella;
        data::Values riga;
        QString rifiuto;        // empty: deleted
    };
    const Caso casi[] = {
        {QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("A1")},
                                      {QStringLiteral("desfor"), QStringLiteral("GRANDI FORNITURE ALIMENTARI DEL NOR")}},
         RifiutoFornitoreArticoli},
        {QStringLiteral("codean"), {{QStringLiteral("eanare"), QStringLiteral("8001234567890")},
                                    {QStringLiteral("desfor"), QStringLiteral("GRANDI FORNITURE ALIMENTARI DEL NORD ITALIA")}},
         RifiutoFornitoreCodici},
        // Another supplier's name holds nothing back.
        {QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("A2")}, {QStringLiteral("desfor"), QStringLiteral("ALTRI")}},
         {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tabella.toStdString());
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM articoli")).ok());
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM codean")).ok());
        // Items keep the first 35 characters of the name, barcodes 45.
        inserisci(QStringLiteral("fornitori"), {{QStringLiteral("codfornitore"), 7},
                                                {QStringLiteral("dscfornitore"),
                                                 QStringLiteral("GRANDI FORNITURE ALIMENTARI DEL NORD ITALIA")},
                                                {QStringLiteral("codpagamento"), 1}});
        inserisci(c.tabella, c.riga);
        for01 *w = scheda(7);
        test::attendi(DomandaEliminaFornitore, Risposta::Si);
        if (!c.rifiuto.isEmpty())
            test::attendi(c.rifiuto);
        clic(w->Command3);
        eliminaChiuse();
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(fornitore(7).has_value(), !c.rifiuto.isEmpty());
        EXPECT_EQ(eAperta(For01), !c.rifiuto.isEmpty());
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM fornitori")).ok());
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(SchedaFornitore, BadPostalBankAndVatDataAreRefusedOrAskedAboutBeforeSaving)
{
    inserisci(QStringLiteral("fornitori"), {{QStringLiteral("codfornitore"), 3},
                                            {QStringLiteral("dscfornitore"), QStringLiteral("GIA PRESENTE")},
                                            {QStringLiteral("piva"), QStringLiteral("12345678903")}});
    struct Caso {
        const char *nome;
        QLineEdit *for01::*casella;
        const char *testo;
        QString messaggio;
        Risposta risposta;
        bool salvato;
    };
    const Caso casi[] = {
        {"abi con lettere", &for01::abiww, "ABCDE", QStringLiteral("Il campo ABI deve contenere cinque cifre"), Risposta::Ok, false},
        {"cap corto", &for01::capw, "2010", QStringLiteral("Il campo C.A.P. deve contenere cinque cifre"), Risposta::Ok, false},
        {"cap destinazione", &for01::dcapw, "2O1OO", QStringLiteral("C.A.P. della destinazione merci"), Risposta::Ok, false},
        {"piva di lettere", &for01::pivaw, "ABC", QStringLiteral("La Partita IVA ABC non è corretta"), Risposta::No, false},
        {"piva doppia, Si", &for01::pivaw, "12345678903", QStringLiteral("è già del fornitore 3 GIA PRESENTE"), Risposta::Si, true},
        {"piva estera", &for01::pivaw, "FR12345678901", {}, Risposta::Ok, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM fornitori WHERE codfornitore <> 3")).ok());
        for01 *w = compilata(QStringLiteral("NUOVO"));
        scrivi(w->*c.casella, QString::fromUtf8(c.testo));
        if (!c.messaggio.isEmpty())
            test::attendi(c.messaggio, c.risposta);
        salva(w);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(fornitore(4).has_value(), c.salvato);
        if (c.risposta == Risposta::Ok && !c.messaggio.isEmpty()) {
            EXPECT_EQ(gialle({w->*c.casella}), QStringList{(w->*c.casella)->objectName()});
        }
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(SchedaFornitore, ClosingWithUnsavedChangesAsksFirst)
{
    for01 *w = compilata(QStringLiteral("ROSSI"));
    test::attendi(DomandaModificheNonSalvate, Risposta::Annulla);
    clic(w->Command6);
    eliminaChiuse();
    ASSERT_TRUE(eAperta(For01));
    test::attendi(DomandaModificheNonSalvate, Risposta::Si);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(For01));
    ASSERT_TRUE(fornitore(1));
    EXPECT_EQ(fornitore(1)->text(QStringLiteral("dscfornitore")), QStringLiteral("ROSSI"));
    // A stored supplier, shown and closed untouched, asks nothing.
    w = scheda(1);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(For01));
    EXPECT_TRUE(test::mancanti().isEmpty());
}
