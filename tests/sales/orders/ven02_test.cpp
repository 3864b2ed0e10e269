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
#include "customers/cli04.h"
#include "customers/contesto_clienti.h"
#include "customers/sed03.h"
#include "customers/scheda_cliente.h"
#include "sales/invoicing/age03.h"
#include "sales/orders/contesto_ordini.h"
#include "sales/orders/ven02.h"
#include "sales/orders/righe_ordine.h"
#include "documents/voce_riga.h"
#include "core/griglia_righe.h"
#include "items/scelta_articoli.h"

#include <QGroupBox>
#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::orders;

namespace {

QString sv(const char *t) { return QString::fromUtf8(t); }

// The conversions a later folder builds: they keep the order they were
// opened with.
using ConversioneProva = FinestraRicevente<AperturaOrdine>;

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
        {"14/12/2026", "9", documents::MsgClienteSospeso, nullptr},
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
        test::attendi(documents::MsgClienteSospeso);
        invio(box);
        EXPECT_TRUE(test::mancanti().isEmpty()) << box->objectName().toStdString();
    }
    registro().registra(sv("bol01"), [] { return new ConversioneProva; });
    registro().registra(sv("bol02"), [] { return new ConversioneProva; });
    w->close();
    eliminaChiuse();
    w = editor(1);
    ASSERT_TRUE(w->Command1->isEnabled());
    test::attendi(documents::MsgClienteSospeso);
    clic(w->Command1);
    EXPECT_FALSE(ConversioneProva::ricevuta.has_value());
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorOrdini, AnOverdueCustomerIsHeldUntilTheLockPasswordReleasesIt)
{
    const QString domanda = documents::domandaScaduto(QDate::currentDate().addDays(-1));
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
        EXPECT_EQ(m.titolo, documents::TitoloAbilitazione);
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
    test::attendi(documents::MsgNessunCliente);
    w->codsedw->setFocus();
    QTest::keyClick(w->codsedw, Qt::Key_F3);
    EXPECT_FALSE(eAperta(sv("sed03")));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditorOrdini, TheCustomerStaysInTheEditorAndTheContextHoldsNoneAfterItSavesAndCloses)
{
    // The session's price list, as the program start leaves it.
    contesto().listino_corrente = sv("000");
    ven02 *w = editor();
    ASSERT_TRUE(w);
    scrivi(w->codcliw, sv("7"));
    invio(w->codcliw);
    ASSERT_EQ(w->numerw->text(), sv("1"));
    scrivi(w->codsedw, sv("2"));
    invio(w->codsedw);
    EXPECT_EQ(riga(sv("testa"), sv("numero"), 1)->integer(sv("codsede")), 2);
    EXPECT_EQ(w->codlisw->text(), sv("L1"));

    // The pickers start from this editor's customer, handed to them.
    w->codsedw->setFocus();
    QTest::keyClick(w->codsedw, Qt::Key_F3);
    auto *sedi = aperta<sed03>(sv("sed03"));
    ASSERT_TRUE(sedi);
    EXPECT_EQ(sedi->codcw->text(), sv("7"));
    EXPECT_EQ(sedi->descli2w->text().trimmed(), sv("BAR DELL'ANGOLO"));
    registro().chiudi(sv("sed03"));
    w->descliw->setFocus();
    QTest::keyClick(w->descliw, Qt::Key_F3);
    auto *clienti = aperta<cli04>(sv("cli04"));
    ASSERT_TRUE(clienti);
    EXPECT_EQ(clienti->descliw->text().trimmed(), sv("BAR DELL'ANGOLO"));
    registro().chiudi(sv("cli04"));

    w->close();
    eliminaChiuse();
    const auto &cc = contesto<ContestoClienti>();
    const auto &co = contesto<ContestoOrdini>();
    EXPECT_EQ(contesto().codice_cliente, 0);
    EXPECT_EQ(contesto().codice_sede, 0);
    EXPECT_EQ(contesto().listino_corrente.trimmed(), sv("000"));
    EXPECT_TRUE(cc.descrizione_cliente.trimmed().isEmpty());
    EXPECT_EQ(cc.sconto_cliente, 0);
    EXPECT_TRUE(co.consegna_cliente.trimmed().isEmpty());
    EXPECT_TRUE(co.partita_iva_controllo.trimmed().isEmpty());
    EXPECT_FALSE(co.data_scadenza_cliente.isValid());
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
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Command2->isEnabled());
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
// The line part of the editor: an item of the order's list, with a cost
// that gives it a markup of 25% on the list "L1" (whose markup is 30%),
// another item outside the list, and the VAT code "22".
class RigheOrdine : public EditorOrdini {
protected:
    void SetUp() override
    {
        EditorOrdini::SetUp();
        ASSERT_TRUE(db.exec(sv("UPDATE listini SET perce = 30 WHERE codlis = 'L1'")).ok());
        // The VAT code "22" comes with every new company database.
        articolo("A1", "VITE INOX", 8.0);
        articolo("B2", "BULLONE", 1.0);
        articolo("Z9", "PREZZO ZERO", 1.0);
        barcode("8000000000011", "A1", "ROSSO", "M");
        barcode("8000000000028", "A1", "BLU", "L");
        inserisci(sv("listi01"), {{sv("codlis"), sv("L1")}, {sv("codart"), sv("A1")}, {sv("datval"), sv("2026-01-01")},
                                  {sv("desart"), sv("VITE INOX DA LISTINO")}, {sv("przart"), 10.0},
                                  {sv("ivart"), sv("22")}, {sv("umart"), sv("PZ")}, {sv("scopro"), 0.0}});
        inserisci(sv("listi01"), {{sv("codlis"), sv("L1")}, {sv("codart"), sv("Z9")}, {sv("datval"), sv("2026-01-01")},
                                  {sv("desart"), sv("PREZZO ZERO")}, {sv("przart"), 0.0}, {sv("ivart"), sv("22")},
                                  {sv("umart"), sv("PZ")}});
        ordine(1, "L");
    }

    void articolo(const char *codice, const char *nome, double costo)
    {
        inserisci(sv("articoli"), {{sv("codart"), sv(codice)}, {sv("desart"), sv(nome)}, {sv("ivart"), sv("22")},
                                   {sv("umart"), sv("NR")}, {sv("cofart"), costo}, {sv("cosmp"), costo / 2},
                                   {sv("qgia"), 100.0}, {sv("qven"), 0.0}});
    }

    void barcode(const char *ean, const char *codice, const char *colore, const char *taglia)
    {
        inserisci(sv("codean"), {{sv("eanare"), sv(ean)}, {sv("codare"), sv(codice)}, {sv("colare"), sv(colore)},
                                 {sv("tagliare"), sv(taglia)}, {sv("egia"), 10.0}});
    }

    // The stored line `bns` of order 1, or none.
    std::optional<data::Row> linea(int bns)
    {
        auto r = db.first(sv("SELECT * FROM movimenti WHERE codute = 1 AND bannoc = 2026 AND bnumer = 1 AND bns = ?"), {bns});
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : std::nullopt;
    }

    // Types a line and presses Enter in the discount box.
    static void battiRiga(ven02 *w, const char *codice, const char *quantita, const char *prezzo = "", const char *sconto = "")
    {
        scrivi(w->codarw, sv(codice));
        scrivi(w->ivaw, sv("22"));
        scrivi(w->quanw, sv(quantita));
        scrivi(w->prezzow, sv(prezzo));
        scrivi(w->scow, sv(sconto));
        invio(w->scow);
    }
};

TEST_F(RigheOrdine, AnItemLineTakesTheListRowAndIsStoredFieldByField)
{
    ven02 *w = editor(1);
    ASSERT_TRUE(w);
    // Enter in the code fills the line from the list and warns of the low
    // markup (10 on a cost of 8 is 25%, below the list's 30%).
    scrivi(w->codarw, sv("A1"));
    test::attendi(documents::MsgRicaricaBassa);
    invio(w->codarw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(w->descrw->text(), sv("VITE INOX DA LISTINO"));
    EXPECT_EQ(w->prezzow->text(), sv("10"));
    EXPECT_EQ(w->ivaw->text(), sv("22"));
    EXPECT_EQ(w->umw->text(), sv("PZ"));
    EXPECT_EQ(w->eanw->text(), sv("8000000000011"));
    EXPECT_EQ(w->focusWidget(), w->quanw);
    scrivi(w->quanw, sv("2.5"));
    invio(w->quanw);
    EXPECT_EQ(w->quanw->text(), sv("2,5"));
    EXPECT_EQ(w->focusWidget(), w->prezzow);
    invio(w->prezzow);
    scrivi(w->scow, sv("10"));
    test::attendi(documents::MsgRicaricaBassa);
    invio(w->scow);
    EXPECT_TRUE(test::mancanti().isEmpty());

    auto r = linea(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(sv("articoli")), sv("A1"));
    EXPECT_EQ(r->text(sv("eanrig")), sv("8000000000011"));
    EXPECT_EQ(r->text(sv("dsccolore")), sv("ROSSO"));
    EXPECT_EQ(r->text(sv("taglia")), sv("M"));
    EXPECT_EQ(r->text(sv("descrizione")), sv("VITE INOX DA LISTINO"));
    EXPECT_DOUBLE_EQ(r->real(sv("quantita")), 2.5);
    EXPECT_DOUBLE_EQ(r->real(sv("prezzo")), 10);
    EXPECT_DOUBLE_EQ(r->real(sv("sconto")), 10);
    EXPECT_DOUBLE_EQ(r->real(sv("totrig")), 22.5);
    EXPECT_DOUBLE_EQ(r->real(sv("costof")), 8);
    EXPECT_DOUBLE_EQ(r->real(sv("cosmp")), 4);
    EXPECT_EQ(r->text(sv("tipmov")), sv("AR"));
    EXPECT_EQ(r->text(sv("bflag1")), sv("V"));
    EXPECT_EQ(r->integer(sv("commesso")), 3);
    // The boxes are ready for the next line and the totals show the order.
    EXPECT_EQ(w->codarw->text(), QString());
    EXPECT_EQ(w->Statow->text(), sv("V"));
    EXPECT_EQ(w->focusWidget(), w->codarw);
    EXPECT_EQ(w->impnew->text(), sv("22,50"));
    EXPECT_EQ(w->totimpw->text(), sv("25,00"));
    EXPECT_EQ(w->totscw->text(), sv("2,50"));
    EXPECT_EQ(w->DBGrid1->righe(), 1);

    // A typed barcode is kept and decides colour and size.
    scrivi(w->eanw, sv("8000000000028"));
    test::attendi(documents::MsgRicaricaBassa);
    battiRiga(w, "", "1");
    auto seconda = linea(2);
    ASSERT_TRUE(seconda);
    EXPECT_EQ(seconda->text(sv("eanrig")), sv("8000000000028"));
    EXPECT_EQ(seconda->text(sv("dsccolore")), sv("BLU"));
    // Order lines move no stock.
    auto a1 = db.first(sv("SELECT qgia FROM articoli WHERE codart = 'A1'"));
    ASSERT_TRUE(a1.ok() && a1->has_value());
    EXPECT_DOUBLE_EQ((**a1).real(sv("qgia")), 100);
    EXPECT_EQ(righe(sv("movimag")), 0);
}

TEST_F(RigheOrdine, TheLineChecksRefuseInTheirOrderAndStoreNothing)
{
    struct Caso {
        const char *codice, *quantita, *prezzo, *stato, *iva;
        QString messaggio;
        const char *fuoco;
    };
    const QList<Caso> casi = {
        {"B2", "1", "5", "v", "22", MsgStatoRiga, nullptr},
        {"B2", "", "5", "V", "22", documents::MsgQuantitaZero, "quanw"},
        {"B2", "x", "5", "V", "22", documents::numeroNonValido(sv("Quantità")), "quanw"},
        // The list price of Z9 is 0: it replaces the typed 5 before the
        // checks (after the warning of its markup below the list's).
        {"Z9", "1", "5", "V", "22", documents::MsgRicaricaBassa, nullptr},
        {"B2", "1", "", "O", "22", documents::MsgPrezzoZero, "prezzow"},
        {"B2", "1", "5", "V", "99", documents::MsgIvaInesistente, "ivaw"},
        {"NONCE", "1", "5", "V", "22", documents::MsgArticoloInesistente, nullptr},
    };
    ven02 *w = editor(1);
    for (const Caso &c : casi) {
        scrivi(w->codarw, sv(c.codice));
        scrivi(w->quanw, sv(c.quantita));
        scrivi(w->prezzow, sv(c.prezzo));
        scrivi(w->Statow, sv(c.stato));
        scrivi(w->ivaw, sv(c.iva));
        // B2 is outside the list: said, then stored as typed.
        if (QByteArray(c.codice) == "B2")
            test::attendi(documents::MsgNonInListino);
        test::attendi(c.messaggio);
        if (c.messaggio == documents::MsgRicaricaBassa)
            test::attendi(documents::MsgPrezzoZero);
        invio(w->ivaw);
        EXPECT_TRUE(test::mancanti().isEmpty()) << c.codice << " " << c.messaggio.toStdString();
        if (c.fuoco) {
            EXPECT_EQ(w->focusWidget()->objectName(), sv(c.fuoco)) << c.messaggio.toStdString();
        }
    }
    EXPECT_EQ(righe(sv("movimenti")), 0);

    // A new order not saved yet has no number for its lines.
    w->close();
    eliminaChiuse();
    w = editor();
    scrivi(w->codcliw, sv("7"));
    test::attendi(documents::MsgNonInListino);
    test::attendi(documents::MsgNumeroOrdineZero);
    battiRiga(w, "B2", "1", "5");
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(sv("movimenti")), 0);
}

TEST_F(RigheOrdine, NoteLinesChosenLinesAnnullaAndCancella)
{
    ven02 *w = editor(1);
    test::attendi(documents::MsgNonInListino);
    battiRiga(w, "B2", "3", "3.333");
    // A note line: price 0 allowed, VAT "0", not rounded.
    clic(w->Command8);
    scrivi(w->descrw, sv("CONSEGNA AL MATTINO, PRIMA DELL'APERTURA"));
    scrivi(w->quanw, sv("3"));
    scrivi(w->prezzow, sv("3.333"));
    scrivi(w->ivaw, sv("22"));
    invio(w->scow);
    auto nota = linea(2);
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->text(sv("tipmov")), sv("NO"));
    EXPECT_EQ(nota->text(sv("descrizione")), sv("CONSEGNA AL MATTINO, PRIMA DELL'APERTURA"));
    EXPECT_DOUBLE_EQ(nota->real(sv("totrig")), 9.999);
    EXPECT_DOUBLE_EQ(nota->real(sv("costof")), 3.333);
    EXPECT_DOUBLE_EQ(linea(1)->real(sv("totrig")), 10.0);
    EXPECT_EQ(w->focusWidget(), w->descrw);
    EXPECT_EQ(w->umw->text(), sv("PZ"));
    // A note at price 0 with no VAT code: no lookup, stored with "0".
    scrivi(w->descrw, sv("SOLO NOTA"));
    scrivi(w->ivaw, sv(""));
    invio(w->scow);
    auto vuota = linea(3);
    ASSERT_TRUE(vuota);
    EXPECT_EQ(vuota->text(sv("iva")), sv("0"));
    ASSERT_TRUE(eliminaRiga(db, {1, 2026, 1}, 3).ok());
    w->DBGrid1->aggiorna();
    clic(w->Command8);

    // Choosing line 1 fills the boxes; the next store rewrites it.
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(0, 3));
    w->scegliRiga(0);
    EXPECT_EQ(w->rigaScelta(), 1);
    EXPECT_EQ(w->codarw->text(), sv("B2"));
    EXPECT_EQ(w->bnsw->text(), sv("1"));
    EXPECT_TRUE(w->Command3->isEnabled());
    scrivi(w->quanw, sv("4"));
    test::attendi(documents::MsgNonInListino);
    invio(w->scow);
    EXPECT_DOUBLE_EQ(linea(1)->real(sv("quantita")), 4);
    EXPECT_EQ(righe(sv("movimenti")), 2);

    // "Annulla" on a chosen line: the next store adds a line.
    w->scegliRiga(0);
    clic(w->Command7);
    EXPECT_EQ(w->rigaScelta(), 0);
    test::attendi(documents::MsgNonInListino);
    battiRiga(w, "B2", "1", "2");
    EXPECT_EQ(righe(sv("movimenti")), 3);
    EXPECT_TRUE(linea(3).has_value());

    // "Cancella" deletes the chosen line; the others keep their numbers.
    w->scegliRiga(1);
    ASSERT_EQ(w->rigaScelta(), 2);
    clic(w->Command3);
    EXPECT_FALSE(linea(2).has_value());
    EXPECT_TRUE(linea(3).has_value());
    EXPECT_EQ(w->rigaScelta(), 0);
    EXPECT_FALSE(w->Command3->isEnabled());
    // The deleted line was a note: the mode of the next line is a note's
    // until "Note" is pressed, and the button says so.
    EXPECT_EQ(w->tipoMovimento(), sv("NO"));
    EXPECT_EQ(w->Command8->text(), sv("Ins.Art."));
    clic(w->Command8);
    test::attendi(documents::MsgNonInListino);
    battiRiga(w, "B2", "1", "2");
    ASSERT_TRUE(linea(4).has_value());
    EXPECT_EQ(linea(4)->text(sv("tipmov")), sv("AR"));
    EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(QLatin1Char('|')).toStdString();
}

TEST_F(RigheOrdine, InTheGridOnlyPackagesAndKindAreTypedAndTheyUpdateTheTotals)
{
    test::attendi(documents::MsgNonInListino);
    ven02 *w = editor(1);
    battiRiga(w, "B2", "2", "7");
    GrigliaRighe *g = w->DBGrid1;
    ASSERT_EQ(g->righe(), 1);
    // A kind in lowercase is refused with the line store's words.
    test::attendi(MsgStatoRiga);
    EXPECT_FALSE(g->scriviCella(0, sv("bflag1"), sv("o")));
    EXPECT_EQ(linea(1)->text(sv("bflag1")), sv("V"));
    EXPECT_TRUE(g->scriviCella(0, sv("bflag1"), sv("O")));
    EXPECT_EQ(linea(1)->text(sv("bflag1")), sv("O"));
    // Packages typed: stored, and the totals show them.
    EXPECT_TRUE(g->scriviCella(0, sv("colli"), sv("2,5")));
    EXPECT_DOUBLE_EQ(linea(1)->real(sv("colli")), 2.5);
    EXPECT_EQ(w->totcolw->text(), sv("2"));
    // Everything else is read-only.
    test::attendi(QString());
    EXPECT_FALSE(g->scriviCella(0, sv("quantita"), sv("9")));
    EXPECT_FALSE(g->scriviCella(0, sv("tipmov"), sv("NO")));
    EXPECT_DOUBLE_EQ(linea(1)->real(sv("quantita")), 2);
}

TEST_F(RigheOrdine, AClosedOrderTakesNoLine)
{
    ASSERT_TRUE(db.exec(sv("UPDATE testa SET flagfa = 'F'")).ok());
    ven02 *w = editor(1);
    battiRiga(w, "B2", "2", "7");
    EXPECT_EQ(righe(sv("movimenti")), 0);
    EXPECT_FALSE(w->Command3->isEnabled());
}

TEST_F(RigheOrdine, TheItemAndVatPickersAndTheCardsAnswerThisEditor)
{
    ven02 *w = editor(1);
    // The order's list is not "000": the picker of the list's items.
    scrivi(w->codarw, sv("A"));
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F3);
    auto *picker = qobject_cast<SceltaArticoli *>(registro().aperta(sv("Art14c")));
    ASSERT_TRUE(picker);
    EXPECT_EQ(registro().apertaDa(sv("Art14c")), w);
    ASSERT_GT(picker->flex1->model()->rowCount(), 0);
    picker->flex1->setFocus();
    picker->flex1->setCurrentIndex(picker->flex1->model()->index(0, 1));
    QTest::keyClick(picker->flex1, Qt::Key_Return);
    eliminaChiuse();
    EXPECT_EQ(w->codarw->text(), sv("A1"));
    EXPECT_EQ(w->descrw->text(), sv("VITE INOX DA LISTINO"));
    EXPECT_EQ(w->prezzow->text(), sv("10"));
    EXPECT_EQ(w->ivaw->text(), sv("22"));
    EXPECT_EQ(w->focusWidget(), w->quanw);

    // The VAT picker fills the VAT box.
    w->ivaw->clear();
    w->ivaw->setFocus();
    QTest::keyClick(w->ivaw, Qt::Key_F3);
    auto *iva = qobject_cast<FinestraElenco *>(registro().aperta(sv("ali02")));
    ASSERT_TRUE(iva);
    iva->griglia()->setFocus();
    iva->griglia()->setCurrentIndex(iva->griglia()->model()->index(0, 0));
    QTest::keyClick(iva->griglia(), Qt::Key_Return);
    eliminaChiuse();
    EXPECT_FALSE(w->ivaw->text().isEmpty());

    // F4: the card of an item on file, the new-item card otherwise.
    scrivi(w->codarw, sv("A1"));
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F4);
    EXPECT_TRUE(eAperta(sv("art03")));
    registro().chiudi(sv("art03"));
    eliminaChiuse();
    scrivi(w->codarw, sv("NUOVO"));
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F4);
    EXPECT_TRUE(eAperta(sv("art03a")));
    registro().chiudi(sv("art03a"));
    eliminaChiuse();

    // F12 closes the editor and the order list opens.
    w->codarw->setFocus();
    QTest::keyClick(w->codarw, Qt::Key_F12);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(ven02::nome));
    EXPECT_TRUE(eAperta(sv("ven03")));
}

TEST_F(RigheOrdine, ALongOrderShowsItsEndAndPackagesAreSummedExactly)
{
    for (int n = 1; n <= 14; ++n)
        inserisci(sv("movimenti"), {{sv("codute"), 1}, {sv("bannoc"), 2026}, {sv("bnumer"), 1}, {sv("bns"), n},
                                    {sv("tipmov"), sv("AR")}, {sv("articoli"), sv("B2")}, {sv("quantita"), 1.0},
                                    {sv("prezzo"), 2.0}, {sv("przpro"), n == 1 ? 1.5 : 0.0}, {sv("totrig"), 2.0},
                                    {sv("colli"), 1.5}, {sv("bflag1"), sv("V")}});
    ven02 *w = editor(1);
    EXPECT_EQ(w->DBGrid1->rigaCorrente(), 13);
    // 14 x 1.5 = 21 packages, summed exactly.
    EXPECT_EQ(w->totcolw->text(), sv("21"));
    EXPECT_EQ(w->quantiw->text(), sv("14,00"));
    EXPECT_EQ(w->totimpw->text(), sv("27,50"));
    EXPECT_EQ(w->impnew->text(), sv("28,00"));
    EXPECT_EQ(w->totscw->text(), sv("-0,50"));
    w->close();
    eliminaChiuse();
    ASSERT_TRUE(db.exec(sv("DELETE FROM movimenti WHERE bns = 14")).ok());
    w = editor(1);
    EXPECT_EQ(w->DBGrid1->rigaCorrente(), 0);
}

TEST_F(RigheOrdine, TheListRowInForceAtTheOrderDateGivesThePriceAndAnEmptyCodeWarnsOfNothing)
{
    // A later row of A1 in the list, in force from a date after the order's.
    inserisci(sv("listi01"), {{sv("codlis"), sv("L1")}, {sv("codart"), sv("A1")}, {sv("datval"), sv("2026-12-01")},
                              {sv("desart"), sv("VITE INOX NUOVO PREZZO")}, {sv("przart"), 12.0},
                              {sv("ivart"), sv("22")}, {sv("umart"), sv("PZ")}});
    // The order is dated 30/11/2026: the row of January is in force.
    ven02 *w = editor(1);
    scrivi(w->codarw, sv("A1"));
    test::attendi(documents::MsgRicaricaBassa);
    invio(w->codarw);
    EXPECT_EQ(w->prezzow->text(), sv("10"));
    EXPECT_EQ(w->descrw->text(), sv("VITE INOX DA LISTINO"));
    // Enter in an empty code box looks nothing up and warns of nothing.
    w->codarw->clear();
    w->eanw->clear();
    invio(w->codarw);
    EXPECT_EQ(w->focusWidget(), w->quanw);
    EXPECT_TRUE(test::mancanti().isEmpty());
    w->close();
    eliminaChiuse();
    // An order dated in December takes the December row.
    ASSERT_TRUE(db.exec(sv("UPDATE testa SET dataor = '2026-12-10'")).ok());
    w = editor(1);
    scrivi(w->codarw, sv("A1"));
    invio(w->codarw);
    EXPECT_EQ(w->prezzow->text(), sv("12"));
    EXPECT_EQ(w->descrw->text(), sv("VITE INOX NUOVO PREZZO"));
}
