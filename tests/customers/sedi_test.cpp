// The delivery sites: the next site code, the saves of the site card and
// of the new-site window, the list and its delete, driven as a user
// drives them.

#include "tables/finestre_prova.h"

#include "customers/contesto_clienti.h"
#include "customers/definizioni_sedi.h"
#include "customers/scheda_sede.h"
#include "customers/sed01.h"
#include "customers/sed01a.h"
#include "customers/sed02.h"
#include "core/elenco.h"
#include "suppliers/contesto_fornitori.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::customers;

namespace {

const QString Sed01 = QStringLiteral("sed01");
const QString Sed01a = QStringLiteral("sed01a");
const QString Sed02 = QStringLiteral("sed02");

class Sedi : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        inserisci(QStringLiteral("agenti"), {{QStringLiteral("codage"), 3}, {QStringLiteral("dscagente"), QStringLiteral("BIANCHI")}});
        inserisci(QStringLiteral("agenti"), {{QStringLiteral("codage"), 4}, {QStringLiteral("dscagente"), QStringLiteral("VERDI")}});
        cliente(7, QStringLiteral("ROSSI SRL"));
    }

    static void cliente(int codice, const QString &nome)
    {
        contesto().codice_cliente = codice;
        contesto<ContestoClienti>().descrizione_cliente = nome;
    }

    void sede(qint64 cliente, int codice, const QString &nome, const QString &dsccliente = QStringLiteral("VECCHIO"))
    {
        inserisci(QStringLiteral("sedi"), {{QStringLiteral("codcliente"), cliente},
                                           {QStringLiteral("codsed"), codice},
                                           {QStringLiteral("desede"), nome},
                                           {QStringLiteral("dsccliente"), dsccliente}});
    }

    std::optional<data::Row> sedeDi(qint64 cliente, int codice) const
    {
        auto r = db.first(QStringLiteral("SELECT * FROM sedi WHERE codcliente = ? AND codsed = ?"), {cliente, codice});
        EXPECT_TRUE(r.ok());
        return r ? *r : std::nullopt;
    }

    qint64 sediDi(qint64 cliente) const { return db.count(QStringLiteral("sedi"), {{QStringLiteral("codcliente"), cliente}}).valueOr(-1); }

    sed01 *scheda(int codiceSede)
    {
        contesto().codice_sede = codiceSede;
        return apri<sed01>(Sed01);
    }

    // Clicks the row of the list showing `nome`.
    static void clicRiga(sed02 *w, const QString &nome)
    {
        QTableView *g = w->DBGrid1;
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            const QModelIndex i = g->model()->index(r, 1);
            if (g->model()->data(i).toString() == nome) {
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
                return;
            }
        }
        ADD_FAILURE() << "no row " << nome.toStdString();
    }

    static QStringList nomiElencati(const sed02 *w)
    {
        QStringList out;
        for (int r = 0; r < w->DBGrid1->model()->rowCount(); ++r)
            out << w->DBGrid1->model()->data(w->DBGrid1->model()->index(r, 1)).toString();
        return out;
    }
};

} // namespace

TEST_F(Sedi, BothWindowsProposeTheHighestCodeOfTheCustomerPlusOne)
{
    struct Caso {
        QList<int> codici;
        int proposto;
    };
    const Caso casi[] = {{{}, 1}, {{1, 2, 5}, 6}, {{4}, 5}};
    for (const Caso &caso : casi) {
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM sedi")).ok());
        for (int c : caso.codici)
            sede(7, c, QStringLiteral("SEDE %1").arg(c));
        // Another customer's higher codes do not count.
        sede(8, 9, QStringLiteral("ALTRO"));
        EXPECT_EQ(prossimoCodiceSede(db, 7).valueOr(-1), caso.proposto);
        for (const QString &nome : {Sed01, Sed01a}) {
            contesto().codice_sede = 0;
            auto *w = qobject_cast<FinestraSede *>(registro().mostra(nome));
            ASSERT_TRUE(w);
            EXPECT_EQ(w->codsedw->text(), QString::number(caso.proposto)) << nome.toStdString();
            EXPECT_EQ(contesto().codice_sede, caso.proposto);
            EXPECT_EQ(w->desclw->text(), QStringLiteral("ROSSI SRL"));
            w->close();
            eliminaChiuse();
        }
    }
}

TEST_F(Sedi, CardSavesANewSiteAndReturnsToTheList)
{
    sede(7, 1, QStringLiteral("MAGAZZINO"));
    contesto<ContestoFornitori>().codice_agente = 4;  // the customer's agent, left by its card
    sed01 *w = scheda(0);
    EXPECT_EQ(w->DBCombo1->currentIndex(), -1);
    scrivi(w->desedew, QStringLiteral("NEGOZIO CENTRO"));
    scrivi(w->indirw, QStringLiteral("VIA ROMA 1"));
    scrivi(w->capw, QStringLiteral("00100"));
    scrivi(w->DBCombo7, QStringLiteral("SUPERMERCATO DI QUARTIERE GRANDE"));
    // Meanwhile another desktop takes code 2: the save takes the next one.
    sede(7, 2, QStringLiteral("DEPOSITO"));
    clic(w->Command4);
    eliminaChiuse();

    EXPECT_FALSE(eAperta(Sed01));
    auto r = sedeDi(7, 3);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(QStringLiteral("desede")), QStringLiteral("NEGOZIO CENTRO"));
    EXPECT_EQ(r->text(QStringLiteral("cap")), QStringLiteral("00100"));
    EXPECT_EQ(r->text(QStringLiteral("dsccliente")).trimmed(), QStringLiteral("ROSSI SRL"));
    EXPECT_EQ(r->integer(QStringLiteral("agente")), 4);
    EXPECT_EQ(r->text(QStringLiteral("tipologia")), QStringLiteral("SUPERMERCATO DI QUAR"));
    EXPECT_EQ(r->text(QStringLiteral("giornov")), QString());
    auto *elenco = aperta<sed02>(Sed02);
    ASSERT_TRUE(elenco);
    EXPECT_EQ(nomiElencati(elenco), (QStringList{QStringLiteral("DEPOSITO"), QStringLiteral("MAGAZZINO"),
                                                 QStringLiteral("NEGOZIO CENTRO")}));
}

TEST_F(Sedi, CardChangesAnExistingSiteUnderItsOwnCode)
{
    inserisci(QStringLiteral("sedi"), {{QStringLiteral("codcliente"), 7}, {QStringLiteral("codsed"), 2},
                                       {QStringLiteral("desede"), QStringLiteral("MAGAZZINO")},
                                       {QStringLiteral("note"), QStringLiteral("scarico dal retro")},
                                       {QStringLiteral("giornov"), QStringLiteral("LUNEDI")},
                                       {QStringLiteral("agente"), 99}});
    sed01 *w = scheda(2);
    EXPECT_EQ(w->desedew->text(), QStringLiteral("MAGAZZINO"));
    EXPECT_EQ(w->notew->toPlainText(), QStringLiteral("scarico dal retro"));
    EXPECT_EQ(w->DBCombo5->currentText(), QStringLiteral("LUNEDI"));
    EXPECT_EQ(w->DBCombo7->currentText(), QString());
    EXPECT_EQ(w->DBCombo1->currentIndex(), -1);     // agent 99 is not in the list
    scrivi(w->codsedw, QStringLiteral("5"));
    scrivi(w->desedew, QStringLiteral("MAGAZZINO NORD"));
    // Enter on the save button saves and the card stays.
    w->Command4->setFocus();
    QTest::keyClick(w->Command4, Qt::Key_Return);
    ASSERT_TRUE(eAperta(Sed01));
    EXPECT_EQ(sediDi(7), 1);
    auto r = sedeDi(7, 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(QStringLiteral("desede")), QStringLiteral("MAGAZZINO NORD"));
    EXPECT_EQ(r->text(QStringLiteral("note")), QStringLiteral("scarico dal retro"));
    EXPECT_EQ(r->integer(QStringLiteral("agente")), 99);
}

TEST_F(Sedi, CardSavesForTheCustomerAndSiteItOpenedWith)
{
    sede(7, 2, QStringLiteral("MAGAZZINO"));
    sede(8, 1, QStringLiteral("ALTRA SEDE"));
    contesto<ContestoFornitori>().codice_agente = 0;
    sed01 *w = scheda(2);
    scegli(w->DBCombo1, QStringLiteral("BIANCHI"));
    EXPECT_EQ(contesto<ContestoFornitori>().codice_agente, 3);
    // Another window chooses another customer, site and agent.
    cliente(8, QStringLiteral("ALTRO CLIENTE"));
    contesto().codice_sede = 1;
    contesto<ContestoFornitori>().codice_agente = 4;
    scrivi(w->desedew, QStringLiteral("MAGAZZINO EST"));
    clic(w->Command4);
    eliminaChiuse();

    auto mia = sedeDi(7, 2);
    ASSERT_TRUE(mia);
    EXPECT_EQ(mia->text(QStringLiteral("desede")), QStringLiteral("MAGAZZINO EST"));
    EXPECT_EQ(mia->text(QStringLiteral("dsccliente")).trimmed(), QStringLiteral("ROSSI SRL"));
    EXPECT_EQ(mia->integer(QStringLiteral("agente")), 3);
    EXPECT_EQ(sedeDi(8, 1)->text(QStringLiteral("desede")), QStringLiteral("ALTRA SEDE"));
    // The list comes back for the card's own customer.
    auto *elenco = aperta<sed02>(Sed02);
    ASSERT_TRUE(elenco);
    EXPECT_EQ(elenco->cliente(), 7);
}

TEST_F(Sedi, BadInputIsRefusedAndNothingIsWritten)
{
    sede(7, 1, QStringLiteral("MAGAZZINO"));
    struct Caso {
        QString cliente, sede, codice, messaggio;
        const char *gialla;
    };
    const Caso casi[] = {
        {QString(), QStringLiteral("NEGOZIO"), QString(), MancaClienteSede, "desclw"},
        {QString(), QString(), QString(), MancaClienteSede, "desclw"},
        {QStringLiteral("ROSSI SRL"), QString(), QString(), MancaNomeSede, "desedew"},
        {QStringLiteral("ROSSI SRL"), QStringLiteral("NEGOZIO"), QStringLiteral("abc"), CodiceSedeNonValido, "codsedw"},
        {QStringLiteral("ROSSI SRL"), QStringLiteral("NEGOZIO"), QStringLiteral("40000"), CodiceSedeNonValido, "codsedw"},
        {QStringLiteral("ROSSI SRL"), QStringLiteral("NEGOZIO"), QStringLiteral("1"), sedeGiaPresente(7, 1), "codsedw"},
    };
    for (const Caso &caso : casi) {
        sed01 *w = scheda(0);
        scrivi(w->desclw, caso.cliente);
        scrivi(w->desedew, caso.sede);
        scrivi(w->indirw, QStringLiteral("VIA ROMA 1"));
        if (!caso.codice.isEmpty())
            scrivi(w->codsedw, caso.codice);
        test::attendi(caso.messaggio);
        clic(w->Command4);
        eliminaChiuse();
        EXPECT_TRUE(test::mancanti().isEmpty()) << caso.messaggio.toStdString();
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
        ASSERT_TRUE(eAperta(Sed01));
        EXPECT_EQ(sediDi(7), 1) << caso.messaggio.toStdString();
        EXPECT_EQ(w->indirw->text(), QStringLiteral("VIA ROMA 1"));
        EXPECT_EQ(gialle({w->desclw, w->desedew, w->codsedw}), QStringList{QString::fromLatin1(caso.gialla)});
        w->close();
        eliminaChiuse();
    }
}

TEST_F(Sedi, NewSiteWindowAddsSitesOneAfterAnother)
{
    contesto<ContestoFornitori>().codice_agente = 4;
    auto *w = apri<sed01a>(Sed01a);
    EXPECT_EQ(w->codsedw->text(), QStringLiteral("1"));
    scrivi(w->desedew, QStringLiteral("PRIMA"));
    scrivi(w->capw, QStringLiteral("20100"));
    scrivi(w->clicliw, QStringLiteral("PV01"));
    QTest::keyClicks(w->notew, QStringLiteral("mattina"));
    clic(w->Command4);
    ASSERT_TRUE(eAperta(Sed01a));
    EXPECT_EQ(w->codsedw->text(), QStringLiteral("2"));
    EXPECT_EQ(w->capw->text(), QStringLiteral("0"));
    EXPECT_EQ(w->desedew->text(), QString());
    EXPECT_EQ(w->clicliw->text(), QStringLiteral("PV01"));
    EXPECT_EQ(w->notew->toPlainText(), QStringLiteral("mattina"));
    EXPECT_EQ(contesto<ContestoFornitori>().codice_agente, 0);
    scrivi(w->desedew, QStringLiteral("SECONDA"));
    w->Command4->setFocus();
    QTest::keyClick(w->Command4, Qt::Key_Return);

    auto prima = sedeDi(7, 1);
    auto seconda = sedeDi(7, 2);
    ASSERT_TRUE(prima && seconda);
    EXPECT_EQ(prima->integer(QStringLiteral("agente")), 4);
    EXPECT_EQ(prima->text(QStringLiteral("clicli")), QStringLiteral("PV01"));
    EXPECT_TRUE(prima->isNull(QStringLiteral("giornov")));
    EXPECT_EQ(seconda->integer(QStringLiteral("agente")), 0);
    EXPECT_EQ(seconda->text(QStringLiteral("cap")), QStringLiteral("0"));
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Sed01a));
    EXPECT_TRUE(eAperta(Sed02));
}

TEST_F(Sedi, ListWritesNothingWhenItOpens)
{
    sede(7, 1, QStringLiteral("B SEDE"), QStringLiteral("VECCHIO NOME"));
    sede(7, 2, QStringLiteral("A SEDE"), QStringLiteral("VECCHIO NOME"));
    contesto().codice_sede = 2;
    auto *w = apri<sed02>(Sed02);
    EXPECT_EQ(nomiElencati(w), (QStringList{QStringLiteral("A SEDE"), QStringLiteral("B SEDE")}));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("7"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("ROSSI SRL"));
    EXPECT_EQ(contesto().codice_sede, 0);
    for (int c : {1, 2})
        EXPECT_EQ(sedeDi(7, c)->text(QStringLiteral("dsccliente")), QStringLiteral("VECCHIO NOME"));
    // "Visualizza/Modifica" with no site chosen refuses.
    test::attendi(SedeNonScelta);
    clic(w->Command1);
    EXPECT_TRUE(eAperta(Sed02));
    clicRiga(w, QStringLiteral("B SEDE"));
    EXPECT_EQ(w->sede(), 1);
    clic(w->Command1);
    eliminaChiuse();
    auto *card = aperta<sed01>(Sed01);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->desedew->text(), QStringLiteral("B SEDE"));
}

TEST_F(Sedi, DeleteAsksAndIsRefusedWhileADocumentNamesTheSite)
{
    sede(7, 1, QStringLiteral("MAGAZZINO"));
    sede(7, 2, QStringLiteral("NEGOZIO"));
    sede(8, 2, QStringLiteral("ALTRO"));
    inserisci(QStringLiteral("testa"), {{QStringLiteral("codutente"), 1}, {QStringLiteral("anno"), 2026},
                                        {QStringLiteral("numero"), 1}, {QStringLiteral("cliente"), 7},
                                        {QStringLiteral("codsede"), 1}});
    inserisci(QStringLiteral("fatte"), {{QStringLiteral("codutente"), 1}, {QStringLiteral("anno"), 2026},
                                        {QStringLiteral("numero"), 1}, {QStringLiteral("cliente"), 8},
                                        {QStringLiteral("codsede"), 2}});
    // Site 3 is named only by a delivery note.
    sede(7, 3, QStringLiteral("DEPOSITO"));
    inserisci(QStringLiteral("bolte"), {{QStringLiteral("codutente"), 1}, {QStringLiteral("anno"), 2026},
                                        {QStringLiteral("numero"), 1}, {QStringLiteral("cliente"), 7},
                                        {QStringLiteral("codsede"), 3}});
    auto *w = apri<sed02>(Sed02);

    // No site chosen: the warning comes before any question.
    test::attendi(SedeNonScelta);
    clic(w->Command6);
    EXPECT_EQ(test::ricevuti().size(), 1);

    struct Caso {
        QString riga;
        Risposta risposta;
        bool rifiuto;
        qint64 restano;
    };
    const Caso casi[] = {
        {QStringLiteral("NEGOZIO"), Risposta::No, false, 3},
        {QStringLiteral("MAGAZZINO"), Risposta::Si, true, 3},    // an order names it
        {QStringLiteral("DEPOSITO"), Risposta::Si, true, 3},     // a delivery note names it
        {QStringLiteral("NEGOZIO"), Risposta::Si, false, 2},     // an invoice names site 2 of another customer
    };
    for (const Caso &caso : casi) {
        clicRiga(w, caso.riga);
        test::attendi(DomandaEliminaSede, caso.risposta);
        if (caso.rifiuto)
            test::attendi(RifiutoSede);
        clic(w->Command6);
        EXPECT_TRUE(test::mancanti().isEmpty()) << caso.riga.toStdString();
        EXPECT_EQ(sediDi(7), caso.restano) << caso.riga.toStdString();
    }
    EXPECT_EQ(nomiElencati(w), (QStringList{QStringLiteral("DEPOSITO"), QStringLiteral("MAGAZZINO")}));
    EXPECT_EQ(w->sede(), 0);
    EXPECT_EQ(sediDi(8), 1);
    // Deleting a site that an invoice names is refused the same way.
    EXPECT_EQ(eliminaSede(db, schemaProgramma(), 8, 2).causa(), Causa::Riferita);
}

TEST_F(Sedi, InTheListEnterAndDoubleClickOpenTheSiteAndDeleteAsksAndDeletes)
{
    sede(7, 1, QStringLiteral("B SEDE"));
    sede(7, 2, QStringLiteral("A SEDE"));
    auto *w = apri<sed02>(Sed02);
    ASSERT_TRUE(w);
    const auto rigaDi = [&w](const QString &nome) {
        for (int r = 0; r < w->DBGrid1->model()->rowCount(); ++r)
            if (w->DBGrid1->model()->data(w->DBGrid1->model()->index(r, 1)).toString() == nome)
                return w->DBGrid1->model()->index(r, 1);
        return QModelIndex();
    };

    // Delete on a row: the question, then the row goes.
    w->DBGrid1->setFocus();
    w->DBGrid1->setCurrentIndex(rigaDi(QStringLiteral("A SEDE")));
    test::attendi(DomandaEliminaSede, Risposta::Si);
    QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(sedeDi(7, 2).has_value());
    EXPECT_TRUE(sedeDi(7, 1).has_value());

    // A double click opens the card of the row.
    const QModelIndex b = rigaDi(QStringLiteral("B SEDE"));
    ASSERT_TRUE(b.isValid());
    QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, w->DBGrid1->visualRect(b).center());
    QTest::mouseDClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, w->DBGrid1->visualRect(b).center());
    eliminaChiuse();
    auto *card = aperta<sed01>(Sed01);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->desedew->text(), QStringLiteral("B SEDE"));
    registro().chiudi(Sed01);
    eliminaChiuse();

    // Enter on a row does the same.
    w = apri<sed02>(Sed02);
    ASSERT_TRUE(w);
    w->DBGrid1->setFocus();
    w->DBGrid1->setCurrentIndex(rigaDi(QStringLiteral("B SEDE")));
    QTest::keyClick(w->DBGrid1, Qt::Key_Return);
    eliminaChiuse();
    card = aperta<sed01>(Sed01);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->desedew->text(), QStringLiteral("B SEDE"));
}

TEST_F(Sedi, APostalCodeThatIsNotFiveDigitsIsRefusedNamingTheBox)
{
    struct Caso {
        QString cap;
        bool salvata;
    };
    const Caso casi[] = {{QStringLiteral("2O1OO"), false}, {QStringLiteral("201"), false}, {QStringLiteral("20100"), true},
                         {QString(), true}};
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.cap.toStdString());
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM sedi")).ok());
        sed01 *w = scheda(0);
        scrivi(w->desclw, QStringLiteral("ROSSI SRL"));
        scrivi(w->desedew, QStringLiteral("NEGOZIO"));
        scrivi(w->capw, caso.cap);
        if (!caso.salvata)
            test::attendi(QStringLiteral("Il campo C.A.P. deve contenere cinque cifre"));
        clic(w->Command4);
        eliminaChiuse();
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(sediDi(7), caso.salvata ? 1 : 0);
        if (!caso.salvata) {
            ASSERT_TRUE(eAperta(Sed01));
            EXPECT_EQ(gialle({w->desclw, w->desedew, w->capw}), QStringList{QStringLiteral("capw")});
        }
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

// The card's boxes come from its field rows: Enter goes from the site
// code through the agent list and the site's boxes to the save button;
// the customer's boxes and the customer's own code are reached by Tab
// only, and Tab goes on into the visit lists, each filled from its lookup
// in its order.
TEST_F(Sedi, EnterWalksTheSiteBoxesToTheSaveButtonAndTabGoesOnToTheVisits)
{
    for (const char *giorno : {"MERCOLEDI", "LUNEDI"})
        inserisci(QStringLiteral("giorni"), {{QStringLiteral("descrizione"), QString::fromLatin1(giorno)}});
    for (const char *zona : {"ZZ PROVA NORD", "ZZ PROVA CENTRO"})
        inserisci(QStringLiteral("zone"), {{QStringLiteral("descrizione"), QString::fromLatin1(zona)}});
    sed01 *w = scheda(0);
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(w);
    EXPECT_EQ(QApplication::focusWidget(), w->desedew);
    EXPECT_TRUE(w->frameTelefoni && w->frameTelefoni->isAncestorOf(w->tel1w) && w->frameTelefoni->isAncestorOf(w->faxw));
    const QList<QWidget *> invio{w->codsedw, w->DBCombo1, w->desedew, w->indirw, w->capw, w->cittaw,
                                 w->provw,   w->tel1w,    w->tel2w,   w->faxw,   w->notew, w->Command4};
    invio.first()->setFocus();
    for (int i = 1; i < invio.size(); ++i) {
        QTest::keyClick(invio.at(i - 1), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), invio.at(i)) << i;
    }
    // Enter in the customer's own code moves on as Tab does: to the
    // first visit list.
    w->clicliw->setFocus();
    QTest::keyClick(w->clicliw, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->DBCombo5);
    const QList<QWidget *> tab{w->codcliw, w->desclw, w->codsedw, w->DBCombo1, w->desedew, w->indirw, w->capw,
                               w->cittaw,  w->provw,  w->tel1w,   w->tel2w,    w->faxw,    w->notew, w->clicliw,
                               w->DBCombo5, w->DBCombo12, w->DBCombo7, w->DBCombo8, w->DBCombo9, w->DBCombo10,
                               w->DBCombo11};
    for (int i = 1; i < tab.size(); ++i) {
        tab.at(i - 1)->setFocus();
        QTest::keyClick(tab.at(i - 1), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), tab.at(i)) << i;
    }
    const auto voci = [](const QComboBox *c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    EXPECT_EQ(voci(w->DBCombo1), (QStringList{QStringLiteral("BIANCHI"), QStringLiteral("VERDI")}));
    EXPECT_EQ(voci(w->DBCombo5).mid(voci(w->DBCombo5).size() - 2),
              (QStringList{QStringLiteral("MERCOLEDI"), QStringLiteral("LUNEDI")}));
    EXPECT_EQ(voci(w->DBCombo9).mid(voci(w->DBCombo9).size() - 2),
              (QStringList{QStringLiteral("ZZ PROVA CENTRO"), QStringLiteral("ZZ PROVA NORD")}));
    EXPECT_TRUE(w->DBCombo9->isEditable());
}
