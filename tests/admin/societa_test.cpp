// The company card, the company list and the credential store.

#include "admin/contesto_admin.h"
#include "archivi_prova.h"
#include "core/credenziali.h"
#include "tables/pco07.h"
#include "admin/ute07.h"
#include "admin/ute08.h"
#include "core/tasti.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace vesk;
using namespace vesk::data;

namespace {

const QString MsgSocieta = QStringLiteral("Operazione annullata! :---> SOCIETA' non selzionata !!!");
const QString MsgAnno = QStringLiteral("Operazione annullata! :---> ANNO non impostato !!!");
const QString MsgDestinazione = QStringLiteral("Operazione annullata! :---> INDIRIZZO DI DESTINAZIONE non completo !!!");
const QString MsgPorta = QStringLiteral("Operazione annullata! :---> NUMERO PORTA non valido !!!");
const QString MsgSelezionare = QStringLiteral("ATTENZIONE !!!. Selezionare prima una Società ...");
const QString MsgElimina = QStringLiteral("Sei sicuro di voler cancellare questo Utente ...");
const QString MsgNonEliminabile = QStringLiteral("Questo Utente non può essere eliminato perchè ha dei movimenti in scadenze ...");

QString annoInCorso() { return QString::number(QDate::currentDate().year()); }

class SchedaEListaSocieta : public test::ArchiviProva {
protected:
    void SetUp() override
    {
        ArchiviProva::SetUp();
        for (const auto &[codice, nome, indirizzo] :
             {std::tuple{2, "D'ANGELO SRL", "VIA D'AZEGLIO 3"}, std::tuple{3, "BETA SNC", ""}, std::tuple{4, "ZETA", ""}})
            ASSERT_TRUE(azienda.insert(QStringLiteral("utenti"), {{QStringLiteral("codutente"), codice},
                                                                  {QStringLiteral("dscutente"), QString::fromUtf8(nome)},
                                                                  {QStringLiteral("indirizzo"), QString::fromUtf8(indirizzo)}}));
    }

    Row utenti(int codice)
    {
        auto r = *azienda.first(QStringLiteral("SELECT * FROM utenti WHERE codutente = ?"), {codice});
        EXPECT_TRUE(r.has_value()) << codice;
        return r.value_or(Row());
    }

    static QList<int> codici(const ute08 *w)
    {
        const auto *m = w->flex1->model();
        QList<int> out;
        for (int i = 0; i < m->rowCount(); ++i)
            out << m->index(i, 0).data().toInt();
        return out;
    }

    static int rigaDi(const ute08 *w, int codice) { return int(codici(w).indexOf(codice)); }

    static void clicRiga(QTableView *v, int riga, bool doppio = false)
    {
        QApplication::processEvents();
        const QPoint p = v->visualRect(v->model()->index(riga, 1)).center();
        // A double click is a click followed by the double-click event.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
        if (doppio)
            QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, p);
    }

    static void scegliAnno(QComboBox *combo) { scegli(combo, annoInCorso()); }

    ute07 *apriScheda(int codice)
    {
        contesto().codice_societa = codice;
        auto *w = registro().mostra<ute07>(QStringLiteral("ute07"));
        EXPECT_TRUE(w);
        return w;
    }

    QByteArray impostazioni()
    {
        QFile f(percorsi::fileImpostazioni());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

} // namespace

TEST_F(SchedaEListaSocieta, RefusedChecksComeInOrderAndKeepTheCardWithItsData)
{
    ute07 *w = apriScheda(123);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Società"));
    EXPECT_TRUE(w->desutew->text().isEmpty());
    EXPECT_EQ(w->DBCombo2->currentIndex(), -1);

    struct Caso {
        std::function<void()> prepara;
        QString messaggio;
        QWidget *casella;
    };
    const Caso casi[] = {
        {[] {}, MsgSocieta, w->desutew},
        {[w] { w->desutew->setText(QStringLiteral("   ")); }, MsgSocieta, w->desutew},
        {[w] { w->desutew->setText(QStringLiteral("NUOVA SPA")); }, MsgAnno, w->DBCombo2},
        {[w] {
             scegliAnno(w->DBCombo2);
             w->destw->setText(QStringLiteral("VIA ROMA 1"));
         },
         MsgDestinazione, w->dcapw},
        {[w] {
             w->dprw->setText(QStringLiteral("MI"));
             w->miaportaw->setText(QStringLiteral("abc"));
         },
         MsgPorta, w->miaportaw},
        {[w] {
             w->miaportaw->setText(QStringLiteral("465"));
             w->portamw->setText(QStringLiteral("70000"));
         },
         MsgPorta, w->portamw},
    };
    for (const Caso &c : casi) {
        c.prepara();
        test::attendi(c.messaggio);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(registro().aperta(QStringLiteral("ute07")), w) << c.messaggio.toStdString();
        EXPECT_EQ(w->focusWidget(), c.casella) << c.messaggio.toStdString();
        EXPECT_TRUE(eGiallo(c.casella)) << c.messaggio.toStdString();
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
        EXPECT_EQ(*azienda.count(QStringLiteral("utenti"), {{QStringLiteral("codutente"), 123}}), 0);
    }
    EXPECT_EQ(w->desutew->text(), QStringLiteral("NUOVA SPA"));
    EXPECT_EQ(w->destw->text(), QStringLiteral("VIA ROMA 1"));

    // An empty port is the protocol's default, stored as 0.
    w->portamw->clear();
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("ute07")));
    const Row r = utenti(123);
    EXPECT_EQ(r.text(QStringLiteral("dscutente")), QStringLiteral("NUOVA SPA"));
    EXPECT_EQ(r.integer(QStringLiteral("miaporta")), 465);
    EXPECT_EQ(r.integer(QStringLiteral("portam")), 0);
    EXPECT_EQ(r.integer(QStringLiteral("annoc")), annoInCorso().toInt());
    EXPECT_EQ(r.integer(QStringLiteral("annok")), 0);

    // The new company is offered at login, and the years went to the
    // logged-in operator's row.
    auto soc = *leggiSocieta(master, 123);
    ASSERT_TRUE(soc.has_value());
    EXPECT_EQ(soc->desute, QStringLiteral("NUOVA SPA"));
    EXPECT_EQ(soc->database, QStringLiteral("azienda1.db"));
    auto inizio = *master.first(QStringLiteral("SELECT * FROM inizio WHERE codope = 1 AND codute = 123"));
    ASSERT_TRUE(inizio.has_value());
    EXPECT_EQ(inizio->integer(QStringLiteral("annox")), annoInCorso().toInt());
    EXPECT_EQ(inizio->integer(QStringLiteral("annoy")), 0);
    EXPECT_EQ(inizio->text(QStringLiteral("operatore")), QStringLiteral("MARIO"));

    // Settings record: name, the code's first two digits, blank printer
    // digits, the whole code in bytes 164-168; the path is kept.
    const QByteArray b = impostazioni();
    EXPECT_EQ(b.size(), 256);
    EXPECT_EQ(b.mid(130, 30), QByteArray("NUOVA SPA").leftJustified(30, ' '));
    EXPECT_EQ(b.mid(160, 2), QByteArray("12"));
    EXPECT_EQ(b.mid(162, 2), QByteArray("  "));
    EXPECT_EQ(b.mid(164, 5), QByteArray("123  "));
    EXPECT_EQ(b.left(128), QByteArray(128, ' '));
}

TEST_F(SchedaEListaSocieta, SaveCutsFieldsKeepsPriceListAndKeepsPasswordsOutOfTheDatabase)
{
    ASSERT_TRUE(azienda.update(QStringLiteral("utenti"),
                               {{QStringLiteral("codlis"), QStringLiteral("L1")}, {QStringLiteral("stampa"), QStringLiteral("X")},
                                {QStringLiteral("miaporta"), 25}},
                               {{QStringLiteral("codutente"), 1}}));
    ute07 *w = apriScheda(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->desutew->text(), QStringLiteral("ALFA SRL"));
    EXPECT_EQ(w->codicesdiw->text(), QStringLiteral("0000000"));
    EXPECT_FALSE(w->pecsdiw->text().isEmpty());
    EXPECT_EQ(w->miaportaw->text(), QStringLiteral("25"));
    // The ledger defaults of a new company name accounts of its chart.
    const std::pair<QLineEdit *, const char *> descrizioni[] = {
        {w->desbanw, "BANCA C/C"}, {w->descasw, "CASSA CONTANTI"}, {w->desarrw, "ARROTONDAMENTI ATTIVI"},
        {w->desarfw, "ARROTONDAMENTI PASSIVI"}, {w->desbolw, "IMPOSTA DI BOLLO"}, {w->destraw, "SPESE DI TRASPORTO"}};
    for (const auto &[casella, testo] : descrizioni)
        EXPECT_EQ(casella->text(), QString::fromUtf8(testo)) << casella->objectName().toStdString();
    EXPECT_EQ(w->sobanw->text(), QStringLiteral("1"));
    EXPECT_EQ(w->miapasw->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->passmw->echoMode(), QLineEdit::Password);

    const QString lunga = QStringLiteral("x").repeated(60);
    w->telefono1w->setText(QStringLiteral("0123456789012345678"));
    w->codicesdiw->setText(QStringLiteral("ABCDEFGHIJKL"));
    w->miapecw->setText(lunga);
    w->userw->setText(lunga);
    w->pivaw->setText(QStringLiteral("123456789012345"));
    w->miapasw->setText(QStringLiteral("pec-Segreta!"));
    w->passmw->setText(QStringLiteral("posta-Segreta!"));
    w->sslmw->setChecked(true);
    scegliAnno(w->DBCombo2);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(registro().aperta(QStringLiteral("ute07")));

    const Row r = utenti(1);
    EXPECT_EQ(r.text(QStringLiteral("telefono1")), QStringLiteral("012345678901234"));
    EXPECT_EQ(r.text(QStringLiteral("codicesdi")), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(r.text(QStringLiteral("miapec")), lunga.left(50));
    EXPECT_EQ(r.text(QStringLiteral("user")), lunga.left(50));
    EXPECT_EQ(r.text(QStringLiteral("piva")), QStringLiteral("12345678901"));
    EXPECT_EQ(r.text(QStringLiteral("codlis")), QStringLiteral("L1"));
    EXPECT_EQ(r.text(QStringLiteral("stampa")), QStringLiteral("X"));
    EXPECT_EQ(r.text(QStringLiteral("sslm")), QStringLiteral("1"));
    EXPECT_EQ(r.text(QStringLiteral("miassl")), QStringLiteral("0"));
    EXPECT_EQ(r.integer(QStringLiteral("miaporta")), 25);
    EXPECT_TRUE(r.text(QStringLiteral("miapas")).isEmpty());
    EXPECT_TRUE(r.text(QStringLiteral("passm")).isEmpty());
    EXPECT_EQ(r.integer(QStringLiteral("grban")), 20);

    EXPECT_EQ(*credenziali::leggi(credenziali::chiavePec(1)), QStringLiteral("pec-Segreta!"));
    EXPECT_EQ(*credenziali::leggi(credenziali::chiavePosta(1)), QStringLiteral("posta-Segreta!"));
    // No other file of the data folder holds the passwords.
    Database::closeAll();
    QDirIterator it(test::home(), QDir::Files);
    while (it.hasNext()) {
        const QString file = it.next();
        if (QFileInfo(file).fileName() == QStringLiteral("credenziali"))
            continue;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray dati = f.readAll();
        EXPECT_FALSE(dati.contains("Segreta!")) << file.toStdString();
    }
    // Reopened, the card shows them again, masked.
    contesto().codice_societa = 1;
    ute07 *di_nuovo = registro().mostra<ute07>(QStringLiteral("ute07"));
    ASSERT_TRUE(di_nuovo);
    EXPECT_EQ(di_nuovo->miapasw->text(), QStringLiteral("pec-Segreta!"));
    EXPECT_EQ(di_nuovo->DBCombo2->currentText(), annoInCorso());
}

TEST_F(SchedaEListaSocieta, SaveClosesTheListAndReloadsMainWhileExitKeepsTheList)
{
    const int anno = annoInCorso().toInt();
    ASSERT_TRUE(registraAccesso(master, {1, QStringLiteral("MARIO"), 1, QStringLiteral("ALFA SRL"), anno}, anno));
    QPointer<QWidget> principale = registro().mostra(QStringLiteral("main"));
    ASSERT_TRUE(principale);
    auto *lista = registro().mostra<ute08>(QStringLiteral("ute08"), principale);
    ASSERT_TRUE(lista);

    clicRiga(lista->flex1, rigaDi(lista, 1), true);
    ute07 *scheda = qobject_cast<ute07 *>(registro().aperta(QStringLiteral("ute07")));
    ASSERT_TRUE(scheda);
    QTest::mouseClick(scheda->Command6, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("ute07")));
    EXPECT_EQ(registro().aperta(QStringLiteral("ute08")), lista);
    EXPECT_FALSE(principale) << "main was not loaded again";
    principale = registro().aperta(QStringLiteral("main"));
    ASSERT_TRUE(principale);

    clicRiga(lista->flex1, rigaDi(lista, 1), true);
    scheda = qobject_cast<ute07 *>(registro().aperta(QStringLiteral("ute07")));
    ASSERT_TRUE(scheda);
    scheda->desutew->setText(QStringLiteral("ALFA NUOVA SRL"));
    QTest::mouseClick(scheda->Command4, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("ute07")));
    EXPECT_FALSE(registro().aperta(QStringLiteral("ute08")));
    EXPECT_FALSE(principale);
    QWidget *nuova = registro().aperta(QStringLiteral("main"));
    ASSERT_TRUE(nuova);
    EXPECT_TRUE(nuova->windowTitle().contains(QStringLiteral("ALFA NUOVA SRL"))) << nuova->windowTitle().toStdString();
}

TEST_F(SchedaEListaSocieta, AccountBoxesLookUpOnEnterAndTakeThePickerChoice)
{
    ute07 *w = apriScheda(1);
    ASSERT_TRUE(w);
    // Enter walks the triple and looks the account up.
    QTest::keyClick(w->grcasw, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->cocasw);
    QTest::keyClick(w->cocasw, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->socasw);
    for (const auto &[terna, atteso] : {std::pair{QStringList{QStringLiteral("60"), QStringLiteral("2"), QStringLiteral("2")},
                                                  QStringLiteral("IMPOSTA DI BOLLO")},
                                        std::pair{QStringList{QStringLiteral("99"), QStringLiteral("9"), QStringLiteral("9")},
                                                  QString()},
                                        std::pair{QStringList{QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("1")},
                                                  QString()}}) {
        w->grcasw->setText(terna[0]);
        w->cocasw->setText(terna[1]);
        w->socasw->setText(terna[2]);
        QTest::keyClick(w->socasw, Qt::Key_Return);
        EXPECT_EQ(w->descasw->text(), atteso) << terna.join(QLatin1Char('/')).toStdString();
    }
    // From the sub-account Enter goes on to the next triple, passing over
    // the description it only shows.
    EXPECT_EQ(w->focusWidget(), w->grarrw);

    // F3 in the cash group opens the picker for this card; its choice
    // fills the cash triple only.
    QTest::keyClick(w->grcasw, Qt::Key_F3);
    auto *picker = qobject_cast<pco07 *>(registro().aperta(QStringLiteral("pco07")));
    ASSERT_TRUE(picker);
    EXPECT_EQ(registro().apertaDa(QStringLiteral("pco07")), w);
    const auto *m = picker->flex1->model();
    int riga = -1;
    for (int i = 0; i < m->rowCount(); ++i)
        if (m->index(i, 3).data().toString() == QStringLiteral("CASSA CONTANTI"))
            riga = i;
    ASSERT_GE(riga, 0);
    picker->flex1->setCurrentIndex(m->index(riga, 0));
    QTest::keyClick(picker->flex1, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("pco07")));
    EXPECT_EQ(QStringList({w->grcasw->text(), w->cocasw->text(), w->socasw->text(), w->descasw->text()}),
              QStringList({QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("CASSA CONTANTI")}));
    EXPECT_EQ(w->desbanw->text(), QStringLiteral("BANCA C/C"));
    EXPECT_EQ(contesto<ContestoAdmin>().gruppo_conto, 0);
    EXPECT_EQ(contesto<ContestoAdmin>().sottoconto_conto, 0);
}

TEST_F(SchedaEListaSocieta, SearchesStartTheListAtTheTypedValueWhateverItHolds)
{
    auto *w = registro().mostra<ute08>(QStringLiteral("ute08"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->deslisw->text(), QStringLiteral("           T U T T I "));
    EXPECT_EQ(codici(w), (QList<int>{1, 3, 2, 4}));     // by name
    struct Caso {
        QLineEdit *casella;
        QString testo;
        QList<int> attesi;
    };
    const Caso casi[] = {
        {w->ricw, QStringLiteral("D'"), {2, 4}},
        {w->ricw, QStringLiteral("b"), {3, 2, 4}},
        {w->indw, QStringLiteral("VIA D'"), {2}},
        {w->pivaw, QStringLiteral("'; DROP TABLE utenti; --"), {}},
        {w->codw, QStringLiteral("3abc"), {3, 4}},
        {w->codw, QString(), {1, 2, 3, 4}},
    };
    for (const Caso &c : casi) {
        c.casella->clear();
        QTest::keyClicks(c.casella, c.testo);
        EXPECT_EQ(codici(w), c.attesi) << c.testo.toStdString();
    }
    EXPECT_TRUE(azienda.hasTable(QStringLiteral("utenti")).valueOr(false));
    // Typing a name to look for leaves no company chosen.
    clicRiga(w->flex1, 0);
    EXPECT_EQ(contesto().codice_societa, 1);
    QTest::keyClicks(w->ricw, QStringLiteral("Z"));
    EXPECT_EQ(contesto().codice_societa, 0);
    EXPECT_EQ(w->scelta(), 0);
}

TEST_F(SchedaEListaSocieta, DeleteActsOnTheChosenCompanyOnlyWhenNothingRefersToIt)
{
    // A document header keyed by `codutente`, a document line by `codute`.
    ASSERT_TRUE(azienda.script(QStringLiteral("CREATE TABLE testate_prova (codutente INTEGER, numero INTEGER);"
                                              "CREATE TABLE righe_prova (codute INTEGER, bnumer INTEGER);"
                                              "INSERT INTO testate_prova VALUES (2, 1); INSERT INTO righe_prova VALUES (4, 1);")));
    ASSERT_TRUE(master.insert(QStringLiteral("società"), {{QStringLiteral("codute"), 3}, {QStringLiteral("desute"), QStringLiteral("BETA SNC")},
                                                          {QStringLiteral("database"), QStringLiteral("azienda1.db")}}));
    ASSERT_TRUE(master.insert(QStringLiteral("inizio"), {{QStringLiteral("codope"), 1}, {QStringLiteral("codute"), 3}}));
    ASSERT_TRUE(credenziali::scrivi(credenziali::chiavePec(3), QStringLiteral("vecchia")));
    auto *w = registro().mostra<ute08>(QStringLiteral("ute08"));
    ASSERT_TRUE(w);

    // The session's company is not a choice made in the list.
    test::attendi(MsgSelezionare);
    QTest::mouseClick(w->Command6, Qt::LeftButton);

    for (int codice : {2, 4}) {          // a document, a document line
        clicRiga(w->flex1, rigaDi(w, codice));
        ASSERT_EQ(w->scelta(), codice);
        test::attendi(MsgElimina, Risposta::Si);
        test::attendi(MsgNonEliminabile);
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        EXPECT_EQ(*azienda.count(QStringLiteral("utenti"), {{QStringLiteral("codutente"), codice}}), 1);
    }

    clicRiga(w->flex1, rigaDi(w, 3));
    test::attendi(MsgElimina, Risposta::No);
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    EXPECT_EQ(*azienda.count(QStringLiteral("utenti"), {{QStringLiteral("codutente"), 3}}), 1);

    // A search that hides the chosen company does not change what is deleted.
    QTest::keyClicks(w->codw, QStringLiteral("4"));
    test::attendi(MsgElimina, Risposta::Si);
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    EXPECT_EQ(*azienda.count(QStringLiteral("utenti"), {{QStringLiteral("codutente"), 3}}), 0);
    EXPECT_EQ(*azienda.count(QStringLiteral("utenti")), 3);
    EXPECT_EQ(*master.count(QStringLiteral("inizio"), {{QStringLiteral("codute"), 3}}), 0);
    EXPECT_FALSE(leggiSocieta(master, 3)->has_value());
    EXPECT_TRUE(leggiSocieta(master, 1)->has_value());
    EXPECT_TRUE(credenziali::leggi(credenziali::chiavePec(3))->isEmpty());
    EXPECT_EQ(w->scelta(), 0);
    EXPECT_EQ(codici(w), (QList<int>{4}));
}

TEST_F(SchedaEListaSocieta, NewCompanyTakesTheNextCodeAndReachesTheLoginList)
{
    ASSERT_TRUE(azienda.insert(QStringLiteral("utenti"), {{QStringLiteral("codutente"), 7}, {QStringLiteral("dscutente"), QStringLiteral("SETTE")}}));
    auto *lista = registro().mostra<ute08>(QStringLiteral("ute08"));
    ASSERT_TRUE(lista);
    QTest::mouseClick(lista->command2, Qt::LeftButton);
    EXPECT_EQ(contesto().codice_societa, 8);
    auto *w = qobject_cast<ute07 *>(registro().aperta(QStringLiteral("ute07")));
    ASSERT_TRUE(w);
    EXPECT_EQ(registro().aperta(QStringLiteral("ute08")), lista);
    EXPECT_TRUE(w->desutew->text().isEmpty());
    EXPECT_TRUE(w->grbanw->text().isEmpty());
    w->desutew->setText(QStringLiteral("OTTAVA SRL"));
    scegliAnno(w->DBCombo2);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    auto soc = *leggiSocieta(master, 8);
    ASSERT_TRUE(soc.has_value());
    EXPECT_EQ(soc->desute, QStringLiteral("OTTAVA SRL"));
    EXPECT_EQ(soc->database, QStringLiteral("azienda1.db"));
    EXPECT_EQ(utenti(8).text(QStringLiteral("dscutente")), QStringLiteral("OTTAVA SRL"));
}

TEST(Credenziali, KeptOnlyForTheOwnerAndRemovedWhenEmptied)
{
    EXPECT_TRUE(credenziali::leggi(QStringLiteral("pec/1"))->isEmpty());
    ASSERT_TRUE(credenziali::scrivi(QStringLiteral("pec/1"), QStringLiteral("a\"b\\c è")));
    ASSERT_TRUE(credenziali::scrivi(QStringLiteral("mail/1"), QStringLiteral("m")));
    EXPECT_EQ(*credenziali::leggi(QStringLiteral("pec/1")), QStringLiteral("a\"b\\c è"));
    const QFileDevice::Permissions altri = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(credenziali::file()) & altri, QFileDevice::Permissions());
    ASSERT_TRUE(credenziali::togli(QStringLiteral("pec/1")));
    EXPECT_TRUE(credenziali::leggi(QStringLiteral("pec/1"))->isEmpty());
    EXPECT_EQ(*credenziali::leggi(QStringLiteral("mail/1")), QStringLiteral("m"));
    EXPECT_EQ(QDir(test::home()).entryList({QStringLiteral("credenziali.*")}, QDir::Files), QStringList());

    QFile rotto(credenziali::file());
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly | QIODevice::Truncate));
    rotto.write("non json");
    rotto.close();
    EXPECT_FALSE(credenziali::leggi(QStringLiteral("mail/1")).ok());
    EXPECT_FALSE(credenziali::scrivi(QStringLiteral("mail/1"), QStringLiteral("x")).ok());
}
