// The tabbed customer card cli05 and its save, driven as a user drives
// them: the code it proposes, the checks in their order, the customer with
// its lookup values, delivery sites and ledger sub-account, the load of a
// stored customer, and the lock of the customer's state.

#include "tables/finestre_prova.h"

#include "core/ini.h"
#include "core/password.h"
#include "customers/cli05.h"
#include "customers/contesto_clienti.h"
#include "customers/scheda_cliente.h"
#include "core/modifiche.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QApplication>
#include <functional>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::customers;

namespace {

const QString Cli05 = QStringLiteral("cli05");
const QString Oggi = QDate::currentDate().toString(Qt::ISODate);

Icona iconaUltima() { return test::ricevuti().isEmpty() ? Icona::Nessuna : test::ricevuti().last().icona; }

class SchedaCliente : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        Contesto &c = contesto();
        c.codice_societa = 1;
        c.gruppo_clienti = 10;
        c.conto_clienti = 1;
        c.codice_cliente = 0;
        inserisci(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), 1}, {QStringLiteral("tdsc"), QStringLiteral("RIMESSA DIRETTA")}});
        inserisci(QStringLiteral("tabsca"), {{QStringLiteral("tcod"), 2}, {QStringLiteral("tdsc"), QStringLiteral("BONIFICO 30 GG")}});
    }

    cli05 *scheda(qint64 codice)
    {
        contesto().codice_cliente = int(codice);
        return apri<cli05>(Cli05);
    }

    // A new customer with its name and first payment term.
    cli05 *compilata(const QString &nome)
    {
        cli05 *w = scheda(0);
        scrivi(w->desclw, nome);
        scegli(w->DBCombo2, QStringLiteral("BONIFICO 30 GG"));
        return w;
    }

    void salva(cli05 *w)
    {
        clic(w->Command4);
        eliminaChiuse();
    }

    std::optional<data::Row> cliente(qint64 codice) const
    {
        return riga(QStringLiteral("clienti"), QStringLiteral("codcliente"), codice);
    }

    std::optional<data::Row> sottoconto(qint64 codice) const
    {
        auto r = db.first(QStringLiteral("SELECT * FROM pconti WHERE codutente = 1 AND gruppo = 10 AND conto = 1 "
                                         "AND sottoco = ? AND stato = 'S'"),
                          {double(codice)});
        EXPECT_TRUE(r.ok());
        return r ? *r : std::nullopt;
    }

    void clienteMinimo(qint64 codice, const data::Values &altri = {})
    {
        data::Values v = {{QStringLiteral("codcliente"), codice}, {QStringLiteral("dsccliente"), QStringLiteral("BAR SPORT")}};
        inserisci(QStringLiteral("clienti"), v + altri);
    }

    QStringList voci(const QString &tabella) const
    {
        QStringList out;
        for (const data::Row &r : db.query(QStringLiteral("SELECT descrizione FROM %1 ORDER BY rowid").arg(tabella)).valueOr({}))
            out << r.text(QStringLiteral("descrizione"));
        return out;
    }
};

} // namespace

TEST_F(SchedaCliente, ANewCardProposesTheNextCodeStepingOverTheDestinations)
{
    struct Caso {
        QList<qint64> codici;
        qint64 atteso;
    };
    const Caso casi[] = {{{}, 1}, {{3, 5}, 6}, {{999998}, 1000000}, {{7, 999999}, 8}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.atteso);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM clienti")).ok());
        for (qint64 codice : c.codici)
            clienteMinimo(codice);
        cli05 *w = scheda(0);
        EXPECT_EQ(w->Codicew->text(), QString::number(c.atteso));
        EXPECT_EQ(contesto().codice_cliente, c.atteso);
        EXPECT_EQ(w->dtattiw->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(w->sconw->text(), QStringLiteral("0"));
        // The card opens on its first page, "Dati Generali".
        EXPECT_EQ(w->SSTab1->currentIndex(), 0);
        EXPECT_FALSE(w->Option3->isChecked() || w->Option4->isChecked() || w->Option5->isChecked());
        // A new customer starts active.
        EXPECT_TRUE(w->Check2->isChecked());
        EXPECT_FALSE(w->Check1->isChecked() || w->Check7->isChecked());
        EXPECT_EQ(w->stato(), QStringLiteral("A"));
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(SchedaCliente, ARefusedSaveNamesTheFirstFailingCheckAndWritesNothing)
{
    struct Caso {
        const char *nome;
        std::function<void(cli05 *)> prepara;
        QString messaggio;
        std::function<QWidget *(cli05 *)> colorata;
    };
    const auto nessuna = [](cli05 *) -> QWidget * { return nullptr; };
    const Caso casi[] = {
        {"gruppo zero prima di tutto", [](cli05 *w) { contesto().gruppo_clienti = 0; contesto().conto_clienti = 0; w->desclw->clear(); },
         MancaGruppoZero, nessuna},
        {"conto zero", [](cli05 *w) { contesto().conto_clienti = 0; w->desclw->clear(); }, MancaContoZero, nessuna},
        {"nome vuoto", [](cli05 *w) { w->desclw->clear(); }, MancaNomeCliente, [](cli05 *w) -> QWidget * { return w->desclw; }},
        {"nome di soli spazi", [](cli05 *w) { scrivi(w->desclw, QStringLiteral("   ")); }, MancaNomeCliente,
         [](cli05 *w) -> QWidget * { return w->desclw; }},
        {"pagamento", [](cli05 *w) { w->DBCombo2->setCurrentIndex(-1); }, MancaPagamentoCliente, nessuna},
        {"sconto", [](cli05 *w) { scrivi(w->sconw, QStringLiteral("dieci")); }, QStringLiteral("numero intero"),
         [](cli05 *w) -> QWidget * { return w->sconw; }},
        {"data", [](cli05 *w) { w->dtattiw->setText(QStringLiteral("31/02/2024")); },
         QStringLiteral("La data inserita non è corretta !!!"), [](cli05 *w) -> QWidget * { return w->dtattiw; }},
        {"contropartita", [](cli05 *w) { scrivi(w->contropartita.grdw, QStringLiteral("A")); }, QStringLiteral("solo numeri"),
         [](cli05 *w) -> QWidget * { return w->contropartita.grdw; }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        contesto().gruppo_clienti = 10;
        contesto().conto_clienti = 1;
        cli05 *w = compilata(QStringLiteral("ROSSI SRL"));
        scrivi(w->DBCombo7, QStringLiteral("BAR"));
        c.prepara(w);
        const QString nome = w->desclw->text();
        test::attendi(c.messaggio);
        salva(w);
        ASSERT_TRUE(eAperta(Cli05));
        EXPECT_EQ(iconaUltima(), Icona::Errore);
        EXPECT_EQ(w->desclw->text(), nome);
        EXPECT_EQ(w->DBCombo7->currentText(), QStringLiteral("BAR"));
        if (QWidget *gialla = c.colorata(w)) {
            EXPECT_TRUE(eGiallo(gialla));
        }
        EXPECT_EQ(righe(QStringLiteral("clienti")), 0);
        EXPECT_EQ(righe(QStringLiteral("tipologia")), 0);
        EXPECT_FALSE(sottoconto(1));
        registro().chiudiTutte();
        eliminaChiuse();
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(SchedaCliente, AnEmptyFirstPaymentTurnsLightGreen)
{
    cli05 *w = scheda(0);
    scrivi(w->desclw, QStringLiteral("ROSSI SRL"));
    scegli(w->DBCombo6, QStringLiteral("RIMESSA DIRETTA"));
    test::attendi(MancaPagamentoCliente);
    salva(w);
    EXPECT_EQ(w->DBCombo2->palette().color(QPalette::Base), QColor(128, 255, 128));
    EXPECT_EQ(righe(QStringLiteral("clienti")), 0);
}

TEST_F(SchedaCliente, ACompleteSaveWritesTheCustomerItsLookupValuesAndItsSubAccount)
{
    inserisci(QStringLiteral("tipologia"), {{QStringLiteral("descrizione"), QStringLiteral("BAR")}});
    clienteMinimo(4);
    cli05 *w = compilata(QStringLiteral("ROSSI SRL"));
    scegli(w->DBCombo6, QStringLiteral("RIMESSA DIRETTA"));
    scrivi(w->pivaw, QStringLiteral("01234567897"));
    scrivi(w->capw, QStringLiteral("20100"));
    scrivi(w->DBCombo7, QStringLiteral("bar"));
    scrivi(w->DBCombo9, QStringLiteral("ZONA NORD DELLA CITTA DI MILANO"));
    scrivi(w->DBCombo5, QStringLiteral("LUNEDI"));
    w->SSTab1->setCurrentIndex(1);
    clic(w->Check3);
    clic(w->casa);
    clic(w->Check4);
    w->ok->setChecked(true);
    w->Option1->setChecked(true);
    const qint64 codice = w->Codicew->text().toLongLong();
    EXPECT_EQ(codice, 5);
    salva(w);
    EXPECT_FALSE(eAperta(Cli05));

    auto r = cliente(codice);
    ASSERT_TRUE(r);
    const std::pair<const char *, QVariant> attesi[] = {
        {"dsccliente", QStringLiteral("ROSSI SRL")}, {"piva", QStringLiteral("01234567897")},
        {"cap", QStringLiteral("20100")},           {"codpagamento", 2},
        {"codpagamento2", 1},                       {"disk", QStringLiteral("C")},
        {"unica", QStringLiteral("S")},             {"capo", QStringLiteral("TARVO")},
        {"bofa", QStringLiteral("B")},              {"dtatti", Oggi},
        {"impbol", 0},                              {"fido", 0},
        {"tipologia", QStringLiteral("bar")},       {"zona", QStringLiteral("ZONA NORD DELLA CITT")},
        {"giornov", QStringLiteral("LUNEDI")},      {"sconto", 0},
    };
    for (const auto &[campo, valore] : attesi)
        EXPECT_EQ(r->value(QString::fromLatin1(campo)).toString(), valore.toString()) << campo;

    // A text the table holds already, in any case, is not added again; a
    // day of visit is never added.
    EXPECT_EQ(voci(QStringLiteral("tipologia")), QStringList{QStringLiteral("BAR")});
    EXPECT_EQ(voci(QStringLiteral("zone")), QStringList{QStringLiteral("ZONA NORD DELLA CITT")});
    EXPECT_EQ(voci(QStringLiteral("cap")), QStringList{QStringLiteral("20100")});
    EXPECT_TRUE(voci(QStringLiteral("giorni")).isEmpty());

    auto s = sottoconto(codice);
    ASSERT_TRUE(s);
    const std::pair<const char *, QString> conto[] = {
        {"clifo", QStringLiteral("C")}, {"Tipo", QStringLiteral("P")}, {"descrizione", QStringLiteral("ROSSI SRL")},
        {"desgru", QStringLiteral("CREDITI VERSO CLIENTI")}, {"descon", QStringLiteral("CLIENTI ITALIA")},
    };
    for (const auto &[campo, valore] : conto)
        EXPECT_EQ(s->text(QString::fromLatin1(campo)), valore) << campo;
}

TEST_F(SchedaCliente, MissingChartRowsKeepTheCardOpenAndASecondSaveCompletesIt)
{
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM pconti WHERE gruppo = 10")).ok());
    cli05 *w = compilata(QStringLiteral("VERDI SPA"));
    test::attendi(MancaGruppoClienti);
    salva(w);
    ASSERT_TRUE(eAperta(Cli05));
    EXPECT_EQ(iconaUltima(), Icona::Informazione);
    EXPECT_EQ(righe(QStringLiteral("clienti")), 1);
    EXPECT_FALSE(sottoconto(1));

    const auto piano = [this](int conto, const char *stato, const char *nome) {
        inserisci(QStringLiteral("pconti"), {{QStringLiteral("codutente"), 1}, {QStringLiteral("gruppo"), 10},
                                             {QStringLiteral("conto"), conto}, {QStringLiteral("sottoco"), 0.0},
                                             {QStringLiteral("stato"), QString::fromLatin1(stato)},
                                             {QStringLiteral("descrizione"), QString::fromLatin1(nome)}});
    };
    piano(0, "G", "CLIENTI");
    test::attendi(MancaContoClienti);
    salva(w);
    ASSERT_TRUE(eAperta(Cli05));
    EXPECT_EQ(w->desclw->text(), QStringLiteral("VERDI SPA"));

    piano(1, "C", "ITALIA");
    scrivi(w->desclw, QStringLiteral("VERDI E FIGLI SPA"));
    salva(w);
    EXPECT_FALSE(eAperta(Cli05));
    EXPECT_EQ(righe(QStringLiteral("clienti")), 1);
    EXPECT_EQ(cliente(1)->text(QStringLiteral("dsccliente")), QStringLiteral("VERDI E FIGLI SPA"));
    auto s = sottoconto(1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->text(QStringLiteral("descrizione")), QStringLiteral("VERDI E FIGLI SPA"));
    EXPECT_EQ(s->text(QStringLiteral("desgru")), QStringLiteral("CLIENTI"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(SchedaCliente, AStoredCustomerLoadsEachFieldOnlyWhenItHoldsAValue)
{
    struct Caso {
        const char *nome;
        data::Values campi;
        std::function<void(cli05 *)> verifica;
    };
    const Caso casi[] = {
        {"solo il primo pagamento", {{QStringLiteral("codpagamento"), 2}},
         [](cli05 *w) {
             EXPECT_EQ(w->DBCombo2->currentText(), QStringLiteral("BONIFICO 30 GG"));
             EXPECT_EQ(w->DBCombo6->currentIndex(), -1);
             EXPECT_EQ(w->classe(), QStringLiteral("C"));
             EXPECT_TRUE(w->Option5->isChecked() && w->Option8->isChecked());
             EXPECT_EQ(contesto<ContestoClienti>().affidabilita_cliente.trimmed(), QStringLiteral("3"));
             EXPECT_TRUE(w->nok->isChecked());
             EXPECT_TRUE(w->Option2->isChecked());
             EXPECT_TRUE(w->stato().isEmpty());
             EXPECT_EQ(w->sconw->text(), QStringLiteral("0"));
             EXPECT_TRUE(w->capw->currentText().isEmpty());
             EXPECT_TRUE(w->DBCombo5->currentText().isEmpty());
         }},
        {"solo il secondo pagamento", {{QStringLiteral("codpagamento2"), 1}, {QStringLiteral("tipologia"), QStringLiteral("BAR")}},
         [](cli05 *w) {
             EXPECT_EQ(w->DBCombo2->currentIndex(), -1);
             EXPECT_EQ(w->DBCombo6->currentText(), QStringLiteral("RIMESSA DIRETTA"));
             EXPECT_EQ(w->DBCombo7->currentText(), QStringLiteral("BAR"));
             EXPECT_TRUE(w->DBCombo5->currentText().isEmpty());
         }},
        {"spunte", {{QStringLiteral("capo"), QStringLiteral("TARVO   ")}, {QStringLiteral("disk"), QStringLiteral("C")},
                    {QStringLiteral("stato"), QStringLiteral("S")}, {QStringLiteral("classe"), QStringLiteral("A")},
                    {QStringLiteral("bofa"), QStringLiteral("B")}, {QStringLiteral("sconto"), 5}},
         [](cli05 *w) {
             EXPECT_TRUE(w->ok->isChecked());
             EXPECT_TRUE(w->casa->isChecked());
             EXPECT_FALSE(w->Check3->isChecked());
             EXPECT_TRUE(contesto<ContestoClienti>().disk_cliente.trimmed().isEmpty());
             EXPECT_TRUE(w->Check1->isChecked() && !w->Check2->isChecked());
             EXPECT_EQ(contesto<ContestoClienti>().flag_articolo.trimmed(), QStringLiteral("S"));
             EXPECT_TRUE(w->Option3->isChecked());
             EXPECT_TRUE(w->Option1->isChecked());
             EXPECT_EQ(w->sconw->text(), QStringLiteral("5"));
         }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM clienti")).ok());
        clienteMinimo(8, c.campi);
        cli05 *w = scheda(8);
        EXPECT_EQ(w->Codicew->text(), QStringLiteral("8"));
        EXPECT_EQ(w->desclw->text(), QStringLiteral("BAR SPORT"));
        c.verifica(w);
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(SchedaCliente, SavingAStoredCustomerRenamesItsDeliverySites)
{
    clienteMinimo(3, {{QStringLiteral("codpagamento"), 1}, {QStringLiteral("fido"), 1500.0}});
    for (const auto &[cliente, sede] : {std::pair{3, 1}, std::pair{3, 2}, std::pair{4, 1}})
        inserisci(QStringLiteral("sedi"), {{QStringLiteral("codcliente"), cliente}, {QStringLiteral("codsed"), sede},
                                           {QStringLiteral("dsccliente"), QStringLiteral("BAR SPORT")}});
    cli05 *w = scheda(3);
    EXPECT_EQ(w->fidow->text(), QStringLiteral("1.500"));
    scrivi(w->desclw, QStringLiteral("BAR SPORT DI ROSSI"));
    salva(w);
    EXPECT_FALSE(eAperta(Cli05));
    EXPECT_EQ(righe(QStringLiteral("clienti")), 1);
    EXPECT_EQ(db.count(QStringLiteral("sedi"), {{QStringLiteral("dsccliente"), QStringLiteral("BAR SPORT DI ROSSI")}}).valueOr(-1), 2);
    EXPECT_EQ(db.count(QStringLiteral("sedi"), {{QStringLiteral("codcliente"), 4},
                                                {QStringLiteral("dsccliente"), QStringLiteral("BAR SPORT")}}).valueOr(-1), 1);
    // The first payment term and the credit limit shown as "1.500" come
    // back as they were.
    EXPECT_EQ(cliente(3)->integer(QStringLiteral("codpagamento")), 1);
    EXPECT_EQ(cliente(3)->real(QStringLiteral("fido")), 1500.0);
}

TEST_F(SchedaCliente, OnlyTheRightPasswordUnlocksTheState)
{
    ini::scrivi(ChiaveImpostazionePasswordStato, hashPassword(QStringLiteral("vormek"), 10));
    cli05 *w = scheda(0);
    EXPECT_FALSE(w->frameStato->isEnabled());
    EXPECT_FALSE(w->framePassword->isVisible());
    QTest::keyClick(w, Qt::Key_F5);
    ASSERT_TRUE(w->framePassword->isVisible());

    scrivi(w->passw, QStringLiteral("Vormek"));
    QTest::keyClick(w->passw, Qt::Key_Return);
    EXPECT_FALSE(w->frameStato->isEnabled());
    EXPECT_TRUE(w->framePassword->isVisible());

    scrivi(w->passw, QStringLiteral("  vormek "));
    QTest::keyClick(w->passw, Qt::Key_Return);
    EXPECT_TRUE(w->frameStato->isEnabled());
    EXPECT_FALSE(w->framePassword->isVisible());
    clic(w->Check7);
    EXPECT_EQ(w->stato(), QStringLiteral("C"));
}

TEST_F(SchedaCliente, TheStatePasswordStartsAsTheHashOfTheStartingWord)
{
    const QString hash = hashPasswordStato(10);
    EXPECT_FALSE(hash.contains(QStringLiteral("vormek")));
    EXPECT_TRUE(verificaPassword(QStringLiteral("vormek"), hash));
    EXPECT_FALSE(verificaPassword(QStringLiteral("VORMEK"), hash));
    EXPECT_EQ(ini::leggi(ChiaveImpostazionePasswordStato).toString(), hash);
}

TEST_F(SchedaCliente, ANewCustomerIsStoredActiveWithTheDocumentTypeShownAndListedAmongTheActiveOnes)
{
    cli05 *w = compilata(QStringLiteral("NUOVO BAR"));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    salva(w);
    auto r = cliente(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(QStringLiteral("stato")), QStringLiteral("A"));
    EXPECT_EQ(r->text(QStringLiteral("bofa")), QStringLiteral("B"));
    // The selections of active customers take the "A" rows.
    EXPECT_EQ(db.count(QStringLiteral("clienti"), {{QStringLiteral("stato"), QStringLiteral("A")}}).valueOr(-1), 1);
    // The immediate invoice only when the user chooses it.
    w = compilata(QStringLiteral("ALTRO BAR"));
    for (int pagina = 0; pagina < w->SSTab1->count(); ++pagina)
        if (w->SSTab1->widget(pagina)->isAncestorOf(w->Option2))
            w->SSTab1->setCurrentIndex(pagina);
    clic(w->Option2);
    salva(w);
    ASSERT_TRUE(cliente(2));
    EXPECT_EQ(cliente(2)->text(QStringLiteral("bofa")), QStringLiteral("F"));
}

TEST_F(SchedaCliente, BadPostalBankAndVatDataAreRefusedOrAskedAboutBeforeSaving)
{
    clienteMinimo(4, {{QStringLiteral("piva"), QStringLiteral("01234567897")},
                      {QStringLiteral("dsccliente"), QStringLiteral("BAR SPORT")}});
    struct Caso {
        const char *nome;
        std::function<void(cli05 *)> prepara;
        QStringList domande;            // answered in order with `risposta`
        Risposta risposta;
        QString rifiuto;                // a refusal, naming the box
        std::function<QWidget *(cli05 *)> gialla;
        bool salvato;
    };
    const auto nessuna = [](cli05 *) -> QWidget * { return nullptr; };
    const Caso casi[] = {
        {"cap con lettere", [](cli05 *w) { scrivi(w->capw, QStringLiteral("2O1OO")); }, {}, Risposta::Ok,
         QStringLiteral("Il campo C.A.P. deve contenere cinque cifre"), [](cli05 *w) -> QWidget * { return w->capw; }, false},
        {"abi con lettere", [](cli05 *w) { scrivi(w->abiww, QStringLiteral("03A69")); }, {}, Risposta::Ok,
         QStringLiteral("Il campo ABI deve contenere cinque cifre"), [](cli05 *w) -> QWidget * { return w->abiww; }, false},
        {"cab corto", [](cli05 *w) { scrivi(w->cabww, QStringLiteral("123")); }, {}, Risposta::Ok,
         QStringLiteral("Il campo CAB deve contenere cinque cifre"), [](cli05 *w) -> QWidget * { return w->cabww; }, false},
        {"piva di lettere, No", [](cli05 *w) { scrivi(w->pivaw, QStringLiteral("ABC")); },
         {QStringLiteral("La Partita IVA ABC non è corretta")}, Risposta::No, {}, nessuna, false},
        {"piva sbagliata, Si", [](cli05 *w) { scrivi(w->pivaw, QStringLiteral("01234567890")); },
         {QStringLiteral("La Partita IVA 01234567890 non è corretta")}, Risposta::Si, {}, nessuna, true},
        {"piva di un altro cliente, No", [](cli05 *w) { scrivi(w->pivaw, QStringLiteral("01234567897")); },
         {QStringLiteral("è già del cliente 4 BAR SPORT")}, Risposta::No, {}, nessuna, false},
        {"piva estera", [](cli05 *w) { scrivi(w->pivaw, QStringLiteral("DE1234567")); }, {}, Risposta::Ok, {}, nessuna, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM clienti WHERE codcliente <> 4")).ok());
        cli05 *w = compilata(QStringLiteral("NUOVO SRL"));
        c.prepara(w);
        for (const QString &d : c.domande)
            test::attendi(d, c.risposta);
        if (!c.rifiuto.isEmpty())
            test::attendi(c.rifiuto);
        salva(w);
        EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(cliente(5).has_value(), c.salvato);
        EXPECT_EQ(eAperta(Cli05), !c.salvato);
        if (QWidget *g = c.gialla(w)) {
            EXPECT_TRUE(eGiallo(g));
        }
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(SchedaCliente, ClosingWithUnsavedChangesAsksAndYesSavesNoDiscardsCancelStays)
{
    // Nothing typed: the card closes without a question.
    cli05 *w = scheda(0);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Cli05));
    EXPECT_TRUE(test::ricevuti().isEmpty());

    w = compilata(QStringLiteral("ROSSI SRL"));
    test::attendi(DomandaModificheNonSalvate, Risposta::Annulla);
    clic(w->Command6);
    eliminaChiuse();
    ASSERT_TRUE(eAperta(Cli05));
    EXPECT_EQ(w->desclw->text(), QStringLiteral("ROSSI SRL"));

    test::attendi(DomandaModificheNonSalvate, Risposta::No);
    w->close();
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Cli05));
    EXPECT_EQ(righe(QStringLiteral("clienti")), 0);

    w = compilata(QStringLiteral("VERDI SPA"));
    test::attendi(DomandaModificheNonSalvate, Risposta::Si);
    w->close();
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Cli05));
    auto r = cliente(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(QStringLiteral("dsccliente")), QStringLiteral("VERDI SPA"));

    // Yes on a card whose save is refused keeps it open with what was typed.
    w = scheda(0);
    scrivi(w->desclw, QStringLiteral("SENZA PAGAMENTO"));
    test::attendi(DomandaModificheNonSalvate, Risposta::Si);
    test::attendi(MancaPagamentoCliente);
    w->close();
    eliminaChiuse();
    EXPECT_TRUE(eAperta(Cli05));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(SchedaCliente, TheWheelScrollsATallCardAndItsButtonsStayInSight)
{
    cli05 *w = scheda(0);
    ASSERT_TRUE(w);
    auto *scorri = w->findChild<QScrollArea *>(QStringLiteral("scorrimento"));
    ASSERT_TRUE(scorri) << w->height();
    QScrollBar *barra = scorri->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    EXPECT_EQ(barra->value(), 0);
    // The wheel over a box moves the card, as over the card itself; a list
    // without the focus keeps its choice.
    scegli(w->DBCombo2, QStringLiteral("BONIFICO 30 GG"));
    w->Command4->setFocus();
    for (QWidget *sotto : {static_cast<QWidget *>(w->indirw), static_cast<QWidget *>(w->DBCombo2)}) {
        SCOPED_TRACE(sotto->objectName().toStdString());
        barra->setValue(0);
        const QPointF dove(sotto->width() / 2.0, sotto->height() / 2.0);
        QWheelEvent rotella(dove, sotto->mapToGlobal(dove), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
        QApplication::sendEvent(sotto, &rotella);
        EXPECT_GT(barra->value(), 0);
    }
    EXPECT_EQ(w->DBCombo2->currentText(), QStringLiteral("BONIFICO 30 GG"));
    EXPECT_FALSE(scorri->isAncestorOf(w->Command4));
}
