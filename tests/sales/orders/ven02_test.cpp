// The order editor ven02 driven as a user drives it: a new order numbered
// at its first save, the header checks in their order with their messages
// and focus, suspended and overdue customers on every path that saves, the
// lock password, the pickers' choice coming back into this editor only,
// "Elimina", orders that are closed opening read-only, the conversions
// opened with the order's key, and the order list opening again whenever
// the editor closes.

#include "tables/finestre_prova.h"

#include "core/elenco.h"
#include "core/ini.h"
#include "core/password.h"
#include "customers/scheda_cliente.h"
#include "sales/invoicing/age03.h"
#include "sales/orders/contesto_ordini.h"
#include "sales/orders/ven02.h"

#include <QGroupBox>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::orders;

namespace {

QString sv(const char *t) { return QString::fromUtf8(t); }

// A window that stands in for one a later folder builds: it keeps the
// order it was opened with.
class ConversioneProva : public QWidget, public ApertaCon<AperturaOrdine> {
public:
    bool apri(const AperturaOrdine &a) override
    {
        ricevuta = a;
        return true;
    }
    static inline std::optional<AperturaOrdine> ricevuta;
};

class EditorOrdini : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = sv("DITTA DI PROVA");
        contesto().anno_lavoro = 2026;
        contesto().commesso_attivo = 3;
        ini::scrivi(customers::ChiaveImpostazionePasswordStato, hashPassword(sv("vormek"), 10));
        registro().registra(sv("ven03"), [] { return new QWidget; });
        ConversioneProva::ricevuta.reset();
        inserisci(sv("listini"), {{sv("codlis"), sv("L1")}, {sv("dsclistino"), sv("LISTINO BAR")}});
        inserisci(sv("reparti"), {{sv("codice"), 4}, {sv("descrizione"), sv("BEVANDE")}});
        cliente(7, "BAR DELL'ANGOLO", {{sv("piva"), sv("01234567897")}, {sv("codlis"), sv("L1")},
                                      {sv("codpagamento"), 2}, {sv("agente"), 0}});
        inserisci(sv("sedi"), {{sv("codcliente"), 7}, {sv("codsed"), 2}, {sv("desede"), sv("MAGAZZINO NORD")},
                               {sv("indirizzo"), sv("VIA PO 1")}, {sv("citta"), sv("TORINO")},
                               {sv("telefono1"), sv("011 55")}});
        cliente(8, "SENZA PIVA", {{sv("piva"), sv(" ")}});
        cliente(9, "SOSPESO SRL", {{sv("piva"), sv("01234567897")}, {sv("stato"), sv("S")}});
        cliente(10, "RITARDO SPA", {{sv("piva"), sv("01234567897")}, {sv("stato"), sv("A")}});
        inserisci(sv("scadenze"), {{sv("codutente"), 1}, {sv("codscadenza"), 1}, {sv("tipmov"), sv("C")},
                                   {sv("codclifor"), 10}, {sv("saldare"), 120.0},
                                   {sv("datascadenza"), QDate::currentDate().addDays(-1).toString(Qt::ISODate)}});
    }

    void cliente(qint64 codice, const char *nome, data::Values altro)
    {
        altro.prepend({sv("dsccliente"), sv(nome)});
        altro.prepend({sv("codcliente"), codice});
        inserisci(sv("clienti"), altro);
    }

    void ordine(qint64 numero, const char *stato)
    {
        data::Values v{{sv("codutente"), 1}, {sv("anno"), 2026}, {sv("numero"), numero},
                       {sv("dataor"), sv("2026-11-30")}, {sv("cliente"), 7}, {sv("codsede"), 2},
                       {sv("dsccliente"), sv("BAR DELL'ANGOLO")}, {sv("codlis"), sv("L1")}};
        if (stato)
            v.append({sv("flagfa"), sv(stato)});
        inserisci(sv("testa"), v);
    }

    static ven02 *editor(qint64 numero = 0)
    {
        auto *w = registro().mostra<ven02>(nullptr, AperturaOrdine{{1, 2026, numero}, {}, {}});
        EXPECT_TRUE(w);
        return w;
    }

    static void invio(QLineEdit *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }

    QString statoOrdine(qint64 numero)
    {
        auto r = riga(sv("testa"), sv("numero"), numero);
        return r ? r->text(sv("flagfa")) : sv("?");
    }
};

TEST_F(EditorOrdini, ANewOrderIsNumberedAtItsFirstSaveAndSavedAgainUnderItsNumber)
{
    ordine(4, "B");
    ven02 *w = editor();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->windowTitle().startsWith(sv("Gestione Ordini Clienti  1  DITTA DI PROVA")));
    EXPECT_EQ(w->numerw->text(), QString());
    EXPECT_EQ(w->dataw->text(), QDate::currentDate().toString(sv("dd/MM/yyyy")));
    EXPECT_TRUE(w->numerw->isReadOnly());

    // A code typed with letters after it is read by its leading number.
    scrivi(w->codcliw, sv("7ab"));
    invio(w->codcliw);
    ASSERT_EQ(w->numerw->text(), sv("5"));
    EXPECT_EQ(w->focusWidget(), w->descliw);
    EXPECT_EQ(w->descliw->text(), sv("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->deslisw->text(), sv("LISTINO BAR"));
    auto r = riga(sv("testa"), sv("numero"), 5);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(sv("flagfa")), sv("L"));
    EXPECT_EQ(r->integer(sv("cliente")), 7);
    EXPECT_EQ(r->integer(sv("commesso")), 3);
    EXPECT_EQ(r->integer(sv("codpagamento")), 2);
    EXPECT_EQ(r->text(sv("codlis")), sv("L1"));

    // A site the customer does not have is refused, and nothing changes.
    scrivi(w->codsedw, sv("5"));
    test::attendi(sedeEstranea(5, 7));
    invio(w->codsedw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->focusWidget(), w->codsedw);
    EXPECT_EQ(riga(sv("testa"), sv("numero"), 5)->integer(sv("codsede")), 0);

    // The site confirmed: saved again under the same number.
    scrivi(w->codsedw, sv("2"));
    invio(w->codsedw);
    EXPECT_EQ(w->desedew->text(), sv("MAGAZZINO NORD"));
    EXPECT_EQ(w->locsedw->text(), sv("TORINO"));
    EXPECT_EQ(w->telefonow->text(), sv("011 55"));
    EXPECT_EQ(w->focusWidget(), w->codarw);
    EXPECT_EQ(righe(sv("testa")), 2);
    EXPECT_EQ(riga(sv("testa"), sv("numero"), 5)->integer(sv("codsede")), 2);
    EXPECT_EQ(riga(sv("testa"), sv("numero"), 5)->text(sv("dscsede")), sv("MAGAZZINO NORD"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorOrdini, TheHeaderChecksRefuseInTheirOrderWithTheirFocusAndStoreNothing)
{
    struct Caso {
        const char *data;
        const char *codice;
        QString messaggio;
        const char *fuoco;
    };
    const QList<Caso> casi = {
        {"32/13/2026", "7", MessaggioDataNonCorretta, "dataw"},
        {"14/12/2026", "", MsgClienteZero, "codcliw"},
        {"14/12/2026", "abc", MsgClienteZero, "codcliw"},
        {"14/12/2026", "8", MsgSenzaPartitaIva, "codcliw"},
        {"14/12/2026", "404", MsgClienteInesistente, "codcliw"},
        {"14/12/2026", "-7", MsgClienteInesistente, "codcliw"},
        {"14/12/2026", "9", MsgClienteSospeso, nullptr},
    };
    for (const Caso &c : casi) {
        ven02 *w = editor();
        ASSERT_TRUE(w);
        scrivi(w->dataw, sv(c.data));
        scrivi(w->codcliw, sv(c.codice));
        test::attendi(c.messaggio);
        invio(w->dataw);
        EXPECT_TRUE(test::mancanti().isEmpty()) << c.codice;
        if (c.fuoco) {
            EXPECT_EQ(w->focusWidget()->objectName(), sv(c.fuoco)) << c.codice;
        }
        EXPECT_EQ(w->numerw->text(), QString()) << c.codice;
        w->close();
        eliminaChiuse();
    }
    // An empty customer box shows "0" once the save has read it.
    EXPECT_EQ(righe(sv("testa")), 0);
    const auto &visti = test::ricevuti();
    ASSERT_FALSE(visti.isEmpty());
    EXPECT_EQ(visti.last().icona, Icona::Errore);
}

TEST_F(EditorOrdini, ASuspendedCustomerIsRefusedOnEverySavePathAndBeforeAConversion)
{
    ordine(1, "L");
    ASSERT_TRUE(db.exec(sv("UPDATE testa SET cliente = 9")).ok());
    ven02 *w = editor(1);
    ASSERT_TRUE(w);
    for (QLineEdit *box : {w->dataw, w->codcliw, w->descliw, w->codsedw}) {
        test::attendi(MsgClienteSospeso);
        invio(box);
        EXPECT_TRUE(test::mancanti().isEmpty()) << box->objectName().toStdString();
    }
    registro().registra(sv("bol01"), [] { return new ConversioneProva; });
    registro().registra(sv("bol02"), [] { return new ConversioneProva; });
    w->close();
    eliminaChiuse();
    w = editor(1);
    ASSERT_TRUE(w->Command1->isEnabled());
    test::attendi(MsgClienteSospeso);
    clic(w->Command1);
    EXPECT_FALSE(ConversioneProva::ricevuta.has_value());
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorOrdini, AnOverdueCustomerIsHeldUntilTheLockPasswordReleasesIt)
{
    const QString domanda = domandaScaduto(QDate::currentDate().addDays(-1));
    // No: the editor closes and the order list opens.
    {
        ven02 *w = editor();
        scrivi(w->codcliw, sv("10"));
        test::attendi(domanda, Risposta::No);
        invio(w->codcliw);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(ven02::nome));
        EXPECT_TRUE(eAperta(sv("ven03")));
        const Messaggio &m = test::ricevuti().last();
        EXPECT_EQ(m.titolo, TitoloAbilitazione);
        EXPECT_EQ(m.predefinita, std::optional<Risposta>(Risposta::No));
        EXPECT_EQ(righe(sv("testa")), 0);
    }
    // Yes, then a wrong password (the right one in capitals): closed.
    {
        ven02 *w = editor();
        scrivi(w->codcliw, sv("10"));
        test::attendi(domanda, Risposta::Si);
        invio(w->codcliw);
        EXPECT_TRUE(w->password->isVisible());
        for (QWidget *box : {static_cast<QWidget *>(w->codarw), static_cast<QWidget *>(w->eanw),
                             static_cast<QWidget *>(w->codcliw), static_cast<QWidget *>(w->codsedw),
                             static_cast<QWidget *>(w->descliw)})
            EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_EQ(w->focusWidget(), w->passw);
        EXPECT_EQ(w->passw->echoMode(), QLineEdit::Password);
        scrivi(w->passw, sv("VORMEK"));
        invio(w->passw);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(ven02::nome));
        EXPECT_EQ(righe(sv("testa")), 0);
    }
    // Yes, then the password with blanks around it: saved, and the
    // release holds for the next saves of this order and goes on with it
    // to its delivery note.
    registro().registra(sv("bol01"), [] { return new ConversioneProva; });
    ven02 *w = editor();
    scrivi(w->codcliw, sv("10"));
    test::attendi(domanda, Risposta::Si);
    invio(w->codcliw);
    scrivi(w->passw, sv("  vormek "));
    invio(w->passw);
    EXPECT_FALSE(w->password->isVisible());
    EXPECT_TRUE(w->codcliw->isEnabled());
    EXPECT_EQ(w->focusWidget(), w->codsedw);
    EXPECT_EQ(w->passw->text(), QString());
    EXPECT_EQ(w->numerw->text(), sv("1"));
    invio(w->descliw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(sv("testa")), 1);
    clic(w->Command1);
    ASSERT_TRUE(ConversioneProva::ricevuta.has_value());
    EXPECT_TRUE(ConversioneProva::ricevuta->clienteSbloccato);
    EXPECT_EQ(ConversioneProva::ricevuta->chiave, (ChiaveOrdine{1, 2026, 1}));
    // The typed password is kept nowhere.
    EXPECT_FALSE(ini::leggi(customers::ChiaveImpostazionePasswordStato).toString().contains(sv("vormek")));
}

TEST_F(EditorOrdini, ThePickersHandTheirChoiceBackIntoThisEditorOnly)
{
    // Another window with boxes of the same names stays as it is.
    auto *altra = apri<age03>(age03::nome);
    ASSERT_TRUE(altra);
    scrivi(altra->codcliw, sv("0"));
    ven02 *w = editor();
    w->activateWindow();
    scrivi(w->codcliw, sv("7"));
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_F3);
    auto *picker = qobject_cast<FinestraElenco *>(registro().aperta(sv("cli04")));
    ASSERT_TRUE(picker);
    QTest::keyClick(picker->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codcliw->text(), sv("7"));
    EXPECT_EQ(w->descliw->text(), sv("BAR DELL'ANGOLO"));
    EXPECT_EQ(w->codlisw->text(), sv("L1"));
    EXPECT_EQ(w->deslisw->text(), sv("LISTINO BAR"));
    EXPECT_EQ(altra->codcliw->text(), sv("0"));
    EXPECT_EQ(altra->descliw->text(), QString());
    // Nothing is saved until the customer is confirmed.
    EXPECT_EQ(righe(sv("testa")), 0);

    // The site picker lists the order's customer's sites.
    w->codsedw->setFocus();
    QTest::keyClick(w->codsedw, Qt::Key_F3);
    auto *sedi = qobject_cast<FinestraElenco *>(registro().aperta(sv("sed03")));
    ASSERT_TRUE(sedi);
    QTest::keyClick(sedi->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codsedw->text(), sv("2"));
    EXPECT_EQ(w->desedew->text(), sv("MAGAZZINO NORD"));
    EXPECT_EQ(w->indsedw->text(), sv("VIA PO 1"));

    // F4 opens the card of a customer on file, the new-customer card for
    // a code that is not.
    scrivi(w->codcliw, sv("7"));
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_F4);
    EXPECT_TRUE(eAperta(sv("cli01")));
    EXPECT_EQ(registro().apertaDa(sv("cli01")), w);
    registro().chiudi(sv("cli01"));
    eliminaChiuse();
    scrivi(w->codcliw, sv("404"));
    w->codcliw->setFocus();
    QTest::keyClick(w->codcliw, Qt::Key_F4);
    EXPECT_TRUE(eAperta(sv("cli01a")));
    EXPECT_FALSE(eAperta(sv("cli01")));
    registro().chiudi(sv("cli01a"));
    eliminaChiuse();

    // F3 in the site box with no customer.
    scrivi(w->codcliw, sv("0"));
    test::attendi(MsgNessunCliente);
    w->codsedw->setFocus();
    QTest::keyClick(w->codsedw, Qt::Key_F3);
    EXPECT_FALSE(eAperta(sv("sed03")));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorOrdini, EliminaCancelsTheOrderOnlyWhenAnsweredYes)
{
    ordine(3, "L");
    inserisci(sv("movimenti"), {{sv("codute"), 1}, {sv("bannoc"), 2026}, {sv("bnumer"), 3}, {sv("bns"), 1},
                                {sv("tipmov"), sv("AR")}});
    ven02 *w = editor(3);
    test::attendi(DomandaElimina, Risposta::No);
    clic(w->Command6);
    EXPECT_EQ(test::ricevuti().last().predefinita, std::optional<Risposta>(Risposta::No));
    EXPECT_EQ(test::ricevuti().last().titolo, TitoloElimina);
    EXPECT_TRUE(eAperta(ven02::nome));
    EXPECT_EQ(statoOrdine(3), sv("L"));
    test::attendi(DomandaElimina, Risposta::Si);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(ven02::nome));
    EXPECT_TRUE(eAperta(sv("ven03")));
    EXPECT_EQ(statoOrdine(3), sv("A"));
    EXPECT_EQ(righe(sv("movimenti")), 1);
}

TEST_F(EditorOrdini, AClosedOrderOpensReadOnlyAndKeepsItsState)
{
    registro().registra(sv("bol01"), [] { return new ConversioneProva; });
    for (const char *stato : {"B", "F", "A"}) {
        inserisci(sv("testa"), {{sv("codutente"), 1}, {sv("anno"), 2026}, {sv("numero"), 20},
                                {sv("dataor"), sv("2026-11-30")}, {sv("cliente"), 7}, {sv("flagfa"), sv(stato)},
                                {sv("codrep"), 4}});
        ven02 *w = editor(20);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->soloLettura()) << stato;
        EXPECT_EQ(w->numerw->text(), sv("20"));
        EXPECT_EQ(w->dataw->text(), sv("30/11/2026"));
        EXPECT_EQ(w->desrepw->text(), sv("BEVANDE"));
        EXPECT_TRUE(w->dataw->isReadOnly());
        EXPECT_TRUE(w->codarw->isReadOnly());
        for (QPushButton *b : {w->Command1, w->Command2, w->Command6, w->Command8})
            EXPECT_FALSE(b->isEnabled()) << stato << " " << b->objectName().toStdString();
        invio(w->dataw);
        invio(w->codcliw);
        EXPECT_EQ(statoOrdine(20), sv(stato));
        w->close();
        eliminaChiuse();
        ASSERT_TRUE(db.exec(sv("DELETE FROM testa")).ok());
    }
}

TEST_F(EditorOrdini, BollaAndFatturaOpenTheirWindowsWithTheOrderAndTellTheDeliveryMode)
{
    ordine(6, "L");
    ASSERT_TRUE(db.exec(sv("UPDATE clienti SET bofa = 'F' WHERE codcliente = 7")).ok());
    ven02 *w = editor(6);
    // Not built yet: the buttons wait.
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Command2->isEnabled());
    w->close();
    eliminaChiuse();

    registro().registra(sv("bol01"), [] { return new ConversioneProva; });
    registro().registra(sv("bol02"), [] { return new ConversioneProva; });
    w = editor(6);
    test::attendi(sv("ATTENZIONE !!!! Il Cliente va consegnato con Fattura Immediata !!!"));
    clic(w->Command1);
    ASSERT_TRUE(ConversioneProva::ricevuta.has_value());
    EXPECT_EQ(ConversioneProva::ricevuta->chiave, (ChiaveOrdine{1, 2026, 6}));
    EXPECT_TRUE(eAperta(sv("bol01")));
    EXPECT_TRUE(eAperta(ven02::nome));
    // The invoice of a customer delivered by invoice needs no notice.
    ConversioneProva::ricevuta.reset();
    clic(w->Command2);
    ASSERT_TRUE(ConversioneProva::ricevuta.has_value());
    EXPECT_TRUE(eAperta(sv("bol02")));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorOrdini, NoteSwitchesTheNextLineAndAnOrderNotOnFileOpensNew)
{
    ven02 *w = editor(99);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->chiave().numero, 0);
    EXPECT_EQ(w->numerw->text(), QString());
    clic(w->Command8);
    EXPECT_EQ(w->tipoMovimento(), sv("NO"));
    EXPECT_EQ(w->Command8->text(), sv("Ins.Art."));
    EXPECT_EQ(w->umw->text(), sv("PZ"));
    EXPECT_EQ(w->ivaw->text(), sv("0"));
    EXPECT_EQ(w->focusWidget(), w->descrw);
    clic(w->Command8);
    EXPECT_EQ(w->tipoMovimento(), sv("AR"));
    EXPECT_EQ(w->Command8->text(), sv("Note"));
    EXPECT_EQ(w->umw->text(), QString());
    EXPECT_EQ(w->focusWidget(), w->codarw);
    // Closing by the exit button opens the order list.
    clic(w->Command9);
    eliminaChiuse();
    EXPECT_TRUE(eAperta(sv("ven03")));
}

} // namespace
