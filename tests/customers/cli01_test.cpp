// The new-customer window cli01a and the older customer card cli01,
// driven as a user drives them: the code taken at save, the refusals, the
// roads out, the values the older card keeps, its lock and its
// sub-account.

#include "tables/finestre_prova.h"

#include "core/ini.h"
#include "core/modifiche.h"
#include "core/password.h"
#include "customers/cli01.h"
#include "customers/cli01a.h"
#include "customers/contesto_clienti.h"
#include "customers/scheda_cliente.h"
#include "tables/contesto_tabelle.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <functional>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::customers;

namespace {

const QString NomeCli01a = QStringLiteral("cli01a");
const QString NomeCli01 = QStringLiteral("cli01");
const QString Apertura = QStringLiteral("prova_apertura");

class SchedeBrevi : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        Contesto &c = contesto();
        c.codice_societa = 1;
        c.gruppo_clienti = 10;
        c.conto_clienti = 1;
        contesto<ContestoTabelle>().codice_pagamento = 0;
        inserisci(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), 1}, {QStringLiteral("tdsc"), QStringLiteral("RIMESSA DIRETTA")}});
        inserisci(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), 2}, {QStringLiteral("tdsc"), QStringLiteral("BONIFICO 30 GG")}});
        // Stand-ins for the windows the cards open by name.
        for (const QString &n : {Apertura, QStringLiteral("sed01a"), QStringLiteral("sed02")})
            registro().registra(n, [n] {
                auto *w = new QWidget;
                w->setObjectName(n);
                return w;
            });
        apertaDa = registro().mostra(Apertura);
    }

    template <class T>
    T *daApertura(const QString &nome)
    {
        auto *w = qobject_cast<T *>(registro().mostra(nome, apertaDa));
        EXPECT_TRUE(w);
        return w;
    }

    cli01a *nuovo(const QString &nomeCliente)
    {
        cli01a *w = daApertura<cli01a>(NomeCli01a);
        scrivi(w->desclw, nomeCliente);
        scegli(w->DBCombo2, QStringLiteral("BONIFICO 30 GG"));
        return w;
    }

    cli01 *card(qint64 codice)
    {
        contesto().codice_cliente = int(codice);
        return daApertura<cli01>(NomeCli01);
    }

    void clienteBreve(qint64 codice, const data::Values &altri = {})
    {
        data::Values v = {{QStringLiteral("codcliente"), codice}, {QStringLiteral("dsccliente"), QStringLiteral("BAR SPORT")},
                          {QStringLiteral("codpagamento"), 1}};
        inserisci(QStringLiteral("clienti"), v + altri);
    }

    std::optional<data::Row> clienteSalvato(qint64 codice) const
    {
        return riga(QStringLiteral("clienti"), QStringLiteral("codcliente"), codice);
    }

    qint64 sottoconti(qint64 codice) const
    {
        return db.count(QStringLiteral("pconti"), {{QStringLiteral("gruppo"), 10}, {QStringLiteral("conto"), 1},
                                                   {QStringLiteral("sottoco"), double(codice)},
                                                   {QStringLiteral("stato"), QStringLiteral("S")}})
            .valueOr(-1);
    }

    void premi(QPushButton *b)
    {
        clic(b);
        eliminaChiuse();
    }

    QPointer<QWidget> apertaDa;
};

} // namespace

TEST_F(SchedeBrevi, NewCustomerTakesTheNextFreeCodeWhenItsProposalWasTakenMeanwhile)
{
    clienteBreve(1);
    clienteBreve(2);
    cli01a *w = nuovo(QStringLiteral("ROSSI SRL"));
    EXPECT_EQ(w->codicew->text(), QStringLiteral("3"));
    // Another desktop stores customer 3 while this window is open.
    clienteBreve(3);
    apertaDa->hide();
    test::attendi(QStringLiteral("registrato con il codice 4"));
    premi(w->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Informazione);
    EXPECT_FALSE(eAperta(NomeCli01a));
    EXPECT_TRUE(apertaDa->isVisible());
    auto r = clienteSalvato(4);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(QStringLiteral("dsccliente")), QStringLiteral("ROSSI SRL"));
    EXPECT_EQ(r->text(QStringLiteral("stato")), QStringLiteral("A"));
    EXPECT_EQ(r->integer(QStringLiteral("codpagamento")), 2);
    EXPECT_EQ(r->text(QStringLiteral("bofa")), QStringLiteral("B"));
    EXPECT_EQ(contesto().codice_cliente, 4);
    EXPECT_EQ(clienteSalvato(3)->text(QStringLiteral("dsccliente")), QStringLiteral("BAR SPORT"));
    EXPECT_EQ(sottoconti(4), 0);
}

TEST_F(SchedeBrevi, NewCustomerRefusesAnEmptyNameThenAnEmptyPaymentTerm)
{
    struct Caso {
        const char *nome;
        QString cliente;
        bool pagamento;
        QString messaggio;
    };
    const Caso casi[] = {
        {"nome e pagamento vuoti", QString(), false, MancaNomeCliente},
        {"nome vuoto", QString(), true, MancaNomeCliente},
        {"pagamento vuoto", QStringLiteral("ROSSI SRL"), false, MancaPagamentoCliente},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The window opens on the payment term last chosen anywhere.
        contesto<ContestoTabelle>().codice_pagamento = 0;
        cli01a *w = daApertura<cli01a>(NomeCli01a);
        scrivi(w->desclw, c.cliente);
        if (c.pagamento)
            scegli(w->DBCombo2, QStringLiteral("RIMESSA DIRETTA"));
        test::attendi(c.messaggio);
        premi(w->Command4);
        ASSERT_TRUE(eAperta(NomeCli01a));
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
        EXPECT_EQ(eGiallo(w->desclw), c.messaggio == MancaNomeCliente);
        if (c.messaggio == MancaPagamentoCliente) {
            EXPECT_EQ(w->DBCombo2->palette().color(QPalette::Base), QColor(128, 255, 128));
        }
        EXPECT_EQ(righe(QStringLiteral("clienti")), 0);
        // What was typed is thrown away on purpose.
        if (c.pagamento || !c.cliente.isEmpty())
            test::attendi(DomandaModificheNonSalvate, Risposta::No);
        registro().chiudi(NomeCli01a);
        eliminaChiuse();
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(SchedeBrevi, NewCustomerSitesStoreItAndGoOnToTheNewSiteWindow)
{
    cli01a *w = nuovo(QStringLiteral("VERDI SPA"));
    premi(w->Command1);
    EXPECT_FALSE(eAperta(NomeCli01a));
    ASSERT_TRUE(eAperta(QStringLiteral("sed01a")));
    EXPECT_EQ(registro().apertaDa(QStringLiteral("sed01a")), apertaDa.data());
    EXPECT_EQ(contesto().codice_cliente, 1);
    EXPECT_EQ(contesto<ContestoClienti>().descrizione_cliente.trimmed(), QStringLiteral("VERDI SPA"));
    ASSERT_TRUE(clienteSalvato(1));
    EXPECT_EQ(sottoconti(1), 0);
}

TEST_F(SchedeBrevi, BothCardsTakeThePaymentTermsFromTheirListsNotFromTheSharedVariable)
{
    clienteBreve(5);
    contesto<ContestoTabelle>().codice_pagamento = 1;
    cli01a *nuova = nuovo(QStringLiteral("NERI SNC"));
    scegli(nuova->DBCombo6, QStringLiteral("RIMESSA DIRETTA"));
    // The payment-terms window sets the shared variable meanwhile.
    contesto<ContestoTabelle>().codice_pagamento = 1;
    premi(nuova->Command4);
    EXPECT_EQ(clienteSalvato(6)->integer(QStringLiteral("codpagamento")), 2);
    EXPECT_EQ(clienteSalvato(6)->integer(QStringLiteral("codpagamento2")), 1);

    cli01 *w = card(5);
    EXPECT_EQ(w->DBCombo2->currentText(), QStringLiteral("RIMESSA DIRETTA"));
    scegli(w->DBCombo2, QStringLiteral("BONIFICO 30 GG"));
    contesto<ContestoTabelle>().codice_pagamento = 1;
    premi(w->Command4);
    EXPECT_FALSE(eAperta(NomeCli01));
    EXPECT_EQ(clienteSalvato(5)->integer(QStringLiteral("codpagamento")), 2);
}

TEST_F(SchedeBrevi, OlderCardKeepsTheStateAndDiskItCannotShowUnlessChanged)
{
    struct Caso {
        const char *nome;
        std::function<void(cli01 *)> cambia;
        QString stato, disk;
    };
    const Caso casi[] = {
        {"nulla cambiato", [](cli01 *) {}, QStringLiteral("C"), QStringLiteral("C")},
        {"Dsk Zezad spuntato", [](cli01 *w) { clic(w->Check3); }, QStringLiteral("C"), QStringLiteral("S")},
        {"Dsk Zezad tolto", [](cli01 *w) { clic(w->Check3); clic(w->Check3); }, QStringLiteral("C"), QString()},
        {"Sospeso", [](cli01 *w) { clic(w->Check1); }, QStringLiteral("S"), QStringLiteral("C")},
        {"Attivo", [](cli01 *w) { clic(w->Check2); }, QStringLiteral("A"), QStringLiteral("C")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM clienti")).ok());
        clienteBreve(7, {{QStringLiteral("stato"), QStringLiteral("C")}, {QStringLiteral("disk"), QStringLiteral("C")},
                         {QStringLiteral("classe"), QStringLiteral("B")}});
        cli01 *w = card(7);
        EXPECT_TRUE(w->Check2->isChecked());
        EXPECT_FALSE(w->Check3->isChecked());
        c.cambia(w);
        scrivi(w->desclw, QStringLiteral("BAR SPORT DUE"));
        premi(w->Command4);
        ASSERT_FALSE(eAperta(NomeCli01));
        auto r = clienteSalvato(7);
        EXPECT_EQ(r->text(QStringLiteral("dsccliente")), QStringLiteral("BAR SPORT DUE"));
        EXPECT_EQ(r->text(QStringLiteral("stato")).trimmed(), c.stato);
        EXPECT_EQ(r->text(QStringLiteral("disk")).trimmed(), c.disk);
        EXPECT_EQ(r->text(QStringLiteral("classe")), QStringLiteral("B"));
    }
}

TEST_F(SchedeBrevi, OlderCardSuspendsAndReactivatesACustomerWithoutAPassword)
{
    clienteBreve(3, {{QStringLiteral("stato"), QStringLiteral("A")}});
    cli01 *w = card(3);
    EXPECT_TRUE(w->frameStato->isEnabled());
    EXPECT_TRUE(w->Check2->isChecked());
    clic(w->Check1);
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check2->isChecked());
    premi(w->Command4);
    ASSERT_FALSE(eAperta(NomeCli01));
    EXPECT_EQ(clienteSalvato(3)->text(QStringLiteral("stato")), QStringLiteral("S"));

    w = card(3);
    EXPECT_TRUE(w->Check1->isChecked());
    clic(w->Check2);
    premi(w->Command4);
    EXPECT_EQ(clienteSalvato(3)->text(QStringLiteral("stato")), QStringLiteral("A"));
}

TEST_F(SchedeBrevi, OlderCardShowsTheSubAccountMessagesAndStaysOpenUntilTheSaveIsComplete)
{
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM pconti WHERE gruppo = 10")).ok());
    clienteBreve(4);
    cli01 *w = card(4);
    scrivi(w->desclw, QStringLiteral("BAR SPORT SRL"));
    test::attendi(MancaGruppoClienti);
    premi(w->Command4);
    ASSERT_TRUE(eAperta(NomeCli01));
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Informazione);
    EXPECT_EQ(clienteSalvato(4)->text(QStringLiteral("dsccliente")), QStringLiteral("BAR SPORT SRL"));

    const auto piano = [this](int conto, const char *stato, const char *nome) {
        inserisci(QStringLiteral("pconti"), {{QStringLiteral("codutente"), 1}, {QStringLiteral("gruppo"), 10},
                                             {QStringLiteral("conto"), conto}, {QStringLiteral("sottoco"), 0.0},
                                             {QStringLiteral("stato"), QString::fromLatin1(stato)},
                                             {QStringLiteral("descrizione"), QString::fromLatin1(nome)}});
    };
    piano(0, "G", "CLIENTI");
    test::attendi(MancaContoClienti);
    premi(w->Command4);
    ASSERT_TRUE(eAperta(NomeCli01));
    EXPECT_EQ(w->desclw->text(), QStringLiteral("BAR SPORT SRL"));
    EXPECT_EQ(sottoconti(4), 0);

    piano(1, "C", "ITALIA");
    apertaDa->hide();
    premi(w->Command4);
    EXPECT_FALSE(eAperta(NomeCli01));
    EXPECT_TRUE(apertaDa->isVisible());
    auto s = db.first(QStringLiteral("SELECT * FROM pconti WHERE gruppo = 10 AND conto = 1 AND stato = 'S' AND sottoco = 4"));
    ASSERT_TRUE(s.ok() && s->has_value());
    const std::pair<const char *, QString> attesi[] = {
        {"descrizione", QStringLiteral("BAR SPORT SRL")}, {"clifo", QStringLiteral("C")}, {"Tipo", QStringLiteral("P")},
        {"desgru", QStringLiteral("CLIENTI")},            {"descon", QStringLiteral("ITALIA")},
    };
    for (const auto &[campo, valore] : attesi)
        EXPECT_EQ((*s)->text(QString::fromLatin1(campo)), valore) << campo;
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(SchedeBrevi, OlderCardOfACustomerWithoutPriceListShowsNoList)
{
    inserisci(QStringLiteral("listini"), {{QStringLiteral("codlis"), QStringLiteral("L01")},
                                          {QStringLiteral("dsclistino"), QStringLiteral("DETTAGLIO")}});
    clienteBreve(2, {{QStringLiteral("codlis"), QStringLiteral("L01")}});
    clienteBreve(3);
    cli01 *w = card(2);
    EXPECT_EQ(w->DBCombo3->currentText(), QStringLiteral("DETTAGLIO"));
    EXPECT_EQ(contesto().listino_corrente.trimmed(), QStringLiteral("L01"));
    registro().chiudi(NomeCli01);
    eliminaChiuse();

    w = card(3);
    EXPECT_EQ(w->DBCombo3->currentIndex(), -1);
    EXPECT_TRUE(contesto().listino_corrente.trimmed().isEmpty());
    premi(w->Command4);
    EXPECT_TRUE(clienteSalvato(3)->text(QStringLiteral("codlis")).trimmed().isEmpty());
}

TEST_F(SchedeBrevi, BothCardsCheckTheMasterDataAndAskBeforeThrowingChangesAway)
{
    clienteBreve(4, {{QStringLiteral("piva"), QStringLiteral("12345678903")}});
    // The new-customer window: a bad postal code is refused in its box, a
    // VAT number of another customer is asked about.
    cli01a *n = nuovo(QStringLiteral("NUOVO BAR"));
    scrivi(n->capw, QStringLiteral("2O1OO"));
    test::attendi(QStringLiteral("Il campo C.A.P. deve contenere cinque cifre"));
    premi(n->Command4);
    EXPECT_TRUE(eGiallo(n->capw));
    EXPECT_EQ(righe(QStringLiteral("clienti")), 1);
    scrivi(n->capw, QStringLiteral("20100"));
    scrivi(n->pivaw, QStringLiteral("12345678903"));
    test::attendi(QStringLiteral("è già del cliente 4 BAR SPORT"), Risposta::No);
    premi(n->Command4);
    EXPECT_EQ(righe(QStringLiteral("clienti")), 1);
    // Closing it now asks; Cancel keeps it, No throws the customer away.
    test::attendi(DomandaModificheNonSalvate, Risposta::Annulla);
    premi(n->Command6);
    ASSERT_TRUE(eAperta(NomeCli01a));
    test::attendi(DomandaModificheNonSalvate, Risposta::No);
    premi(n->Command6);
    EXPECT_FALSE(eAperta(NomeCli01a));
    EXPECT_EQ(righe(QStringLiteral("clienti")), 1);

    // The older card: an ABI with letters is refused; Yes on closing saves.
    cli01 *w = card(4);
    scrivi(w->bancaw, QStringLiteral("BANCA DI PROVA"));
    scrivi(w->abiww, QStringLiteral("O3069"));
    test::attendi(DomandaModificheNonSalvate, Risposta::Si);
    test::attendi(QStringLiteral("Il campo ABI deve contenere cinque cifre"));
    w->close();
    eliminaChiuse();
    ASSERT_TRUE(eAperta(NomeCli01));
    EXPECT_TRUE(eGiallo(w->abiww));
    scrivi(w->abiww, QStringLiteral("03069"));
    test::attendi(DomandaModificheNonSalvate, Risposta::Si);
    w->close();
    eliminaChiuse();
    EXPECT_FALSE(eAperta(NomeCli01));
    EXPECT_EQ(clienteSalvato(4)->text(QStringLiteral("abi")), QStringLiteral("03069"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(SchedeBrevi, OlderCardForgetsTheCustomerItEmptiedSoNoLaterSaveWritesOverIt)
{
    clienteBreve(7, {{QStringLiteral("indirizzo"), QStringLiteral("VIA ROMA 1")}});
    cli01 *w = card(7);
    ASSERT_TRUE(w->Command4->isEnabled());
    scrivi(w->desclw, QStringLiteral("BAR SPORT SRL"));
    // Enter on the save button saves and leaves the card open and empty.
    QTest::keyClick(w->Command4, Qt::Key_Return);
    ASSERT_TRUE(eAperta(NomeCli01));
    EXPECT_EQ(clienteSalvato(7)->text(QStringLiteral("dsccliente")), QStringLiteral("BAR SPORT SRL"));
    EXPECT_TRUE(w->Codicew->text().isEmpty());
    EXPECT_TRUE(w->desclw->text().isEmpty());
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_FALSE(w->Command1->isEnabled());

    // Whatever is typed now belongs to no customer: no road saves it.
    scrivi(w->desclw, QStringLiteral("ALTRO CLIENTE"));
    scegli(w->DBCombo2, QStringLiteral("BONIFICO 30 GG"));
    premi(w->Command4);
    QTest::keyClick(w->Command4, Qt::Key_Return);
    test::attendi(DomandaModificheNonSalvate, Risposta::Si);
    test::attendi(ClienteNonTrovato);
    w->close();
    eliminaChiuse();
    ASSERT_TRUE(eAperta(NomeCli01));
    auto r = clienteSalvato(7);
    EXPECT_EQ(r->text(QStringLiteral("dsccliente")), QStringLiteral("BAR SPORT SRL"));
    EXPECT_EQ(r->text(QStringLiteral("indirizzo")), QStringLiteral("VIA ROMA 1"));
    EXPECT_EQ(righe(QStringLiteral("clienti")), 1);
    test::attendi(DomandaModificheNonSalvate, Risposta::No);
    w->close();
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
}
