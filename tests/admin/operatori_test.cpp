// The operators windows over the login operators of the master database.

#include "archivi_prova.h"
#include "admin/com01.h"
#include "admin/com01a.h"
#include "admin/operatori.h"
#include "core/password.h"
#include "core/tasti.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vesk;
using namespace vesk::data;

namespace {

const QString MsgNonAbilitata = QStringLiteral("ATTENZIONE !!!. Funzione non abilitata");

class Operatori : public test::ArchiviProva {
protected:
    void SetUp() override
    {
        ArchiviProva::SetUp();
        // LUCA may only work on items.
        Values luca = {{QStringLiteral("codope"), 2}, {QStringLiteral("desope"), QStringLiteral("LUCA")},
                       {QStringLiteral("password"), hashPassword(QStringLiteral("luca"), 1000)}};
        for (const QString &f : admin::flagOperatore())
            luca.append({f, f == QStringLiteral("articoli") ? QStringLiteral("Si") : QStringLiteral("No")});
        ASSERT_TRUE(master.insert(QStringLiteral("operatori"), luca));
    }

    com01 *apri()
    {
        auto *w = registro().mostra<com01>(QStringLiteral("com01"));
        EXPECT_TRUE(w);
        if (w)
            w->iterazioniPassword = 1000;
        return w;
    }

    Operatore operatore(int codice)
    {
        auto op = *leggiOperatore(master, codice);
        EXPECT_TRUE(op.has_value()) << codice;
        return op.value_or(Operatore());
    }

    static QList<bool> spunte(const QList<QCheckBox *> &caselle)
    {
        QList<bool> out;
        for (const QCheckBox *c : caselle)
            out << c->isChecked();
        return out;
    }

    static QList<QCheckBox *> caselle(com01 *w)
    {
        return {w->Check1, w->Check2, w->Check3, w->Check4, w->Check5, w->Check6,
                w->Check7, w->Check8, w->Check9, w->Check10, w->Check11, w->Check12};
    }
};

} // namespace

TEST_F(Operatori, OnlyTheAdministratorOpensThem)
{
    contesto().codice_operatore = 2;
    contesto().nome_operatore = QStringLiteral("LUCA");
    for (const QString &finestra : {QStringLiteral("com01"), QStringLiteral("com01a")}) {
        test::attendi(MsgNonAbilitata);
        EXPECT_FALSE(registro().mostra(finestra)) << finestra.toStdString();
    }
    // A name that matches the setting is not enough: the operator logged in
    // must be the administrator.
    contesto().nome_operatore = QStringLiteral("MARIO");
    test::attendi(MsgNonAbilitata);
    EXPECT_FALSE(registro().mostra(QStringLiteral("com01")));
}

TEST_F(Operatori, ChoosingAnOperatorShowsOnlyItsOwnFlags)
{
    com01 *w = apri();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Operatori"));
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_TRUE(w->passw->isHidden());
    EXPECT_TRUE(w->npassw->isHidden());
    scegli(w->DBCombo1, QStringLiteral("MARIO"));
    EXPECT_EQ(spunte(caselle(w)), QList<bool>(12, true));
    scegli(w->DBCombo1, QStringLiteral("LUCA"));
    QList<bool> soloArticoli(12, false);
    soloArticoli[2] = true;
    EXPECT_EQ(spunte(caselle(w)), soloArticoli);
    EXPECT_EQ(w->Check3->text(), QStringLiteral("Articoli"));
    EXPECT_EQ(w->scelto(), 2);
    EXPECT_TRUE(w->Command4->isEnabled());
    // Browsing never changes who is logged in.
    EXPECT_EQ(contesto().codice_operatore, 1);
    EXPECT_TRUE(contesto().nome_operatore == QStringLiteral("MARIO").leftJustified(30));
}

TEST_F(Operatori, SaveRenamesKeepsTheCodeAndWritesEachFlag)
{
    com01 *w = apri();
    scegli(w->DBCombo1, QStringLiteral("LUCA"));
    w->DBCombo1->setEditText(QString());
    test::attendi(QStringLiteral("ATTENZIONE ! ! ! .Il campo Commesso deve essere inserito !!!"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_TRUE(eGiallo(w->DBCombo1));

    const QString hash = operatore(2).password;
    w->DBCombo1->setEditText(QStringLiteral("LUCA ROSSI"));
    w->Check3->setChecked(false);
    w->Check8->setChecked(true);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    const Operatore op = operatore(2);
    EXPECT_EQ(op.desope, QStringLiteral("LUCA ROSSI"));
    EXPECT_EQ(op.password, hash);
    EXPECT_EQ(op.flag.value(QStringLiteral("articoli")), QStringLiteral("No"));
    EXPECT_EQ(op.flag.value(QStringLiteral("tutto")), QStringLiteral("Si"));
    EXPECT_EQ(op.flag.value(QStringLiteral("vendite")), QStringLiteral("No"));
    // The window starts over: nothing chosen, every box unticked.
    EXPECT_FALSE(w->scelto().has_value());
    EXPECT_EQ(spunte(caselle(w)), QList<bool>(12, false));
    EXPECT_GE(w->DBCombo1->findText(QStringLiteral("LUCA ROSSI")), 0);
}

TEST_F(Operatori, AdministratorSetsAnotherOperatorsPasswordWithoutTheOldOne)
{
    com01 *w = apri();
    test::attendi(QStringLiteral("ATTENZIONE ! ! ! .Prima selezionare un operatore !!!"));
    QTest::mouseClick(w->Command2, Qt::LeftButton);

    scegli(w->DBCombo1, QStringLiteral("LUCA"));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_TRUE(w->passw->isHidden());
    ASSERT_FALSE(w->npassw->isHidden());
    EXPECT_EQ(w->npassw->echoMode(), QLineEdit::Password);
    const QString nuova = QStringLiteral("una password ben più lunga di dieci");
    w->npassw->setText(nuova);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    const Operatore op = operatore(2);
    EXPECT_TRUE(verificaPassword(nuova, op.password));
    EXPECT_FALSE(verificaPassword(nuova.left(10), op.password));
    EXPECT_FALSE(op.password.contains(nuova));
    EXPECT_TRUE(w->npassw->isHidden());
}

TEST_F(Operatori, OwnPasswordChangesOnlyAfterTheOldOneIsConfirmed)
{
    com01 *w = apri();
    scegli(w->DBCombo1, QStringLiteral("MARIO"));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_FALSE(w->passw->isHidden());
    EXPECT_TRUE(w->npassw->isHidden());
    EXPECT_TRUE(eGiallo(w->passw));

    // Cut to ten characters, the stored password would match this.
    for (const QString &sbagliata : {QStringLiteral("segreta123 e altro"), QStringLiteral("SEGRETA123")}) {
        w->passw->setText(sbagliata);
        test::attendi(QStringLiteral("ATTENZIONE ! ! ! .La Password inserita non è corretta !!!"));
        QTest::keyClick(w->passw, Qt::Key_Return);
        EXPECT_TRUE(w->npassw->isHidden());
    }
    // An old password typed but not confirmed is refused on save.
    test::attendi(QStringLiteral("ATTENZIONE ! ! ! .Inserire la Nuova Password !!!"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_TRUE(eGiallo(w->npassw));

    w->passw->setText(QStringLiteral("segreta123"));
    QTest::keyClick(w->passw, Qt::Key_Return);
    ASSERT_FALSE(w->npassw->isHidden());
    EXPECT_TRUE(eGiallo(w->npassw));
    EXPECT_FALSE(eGiallo(w->passw));
    test::attendi(QStringLiteral("ATTENZIONE ! ! ! .Inserire la Nuova Password !!!"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);

    w->npassw->setText(QStringLiteral("nuova-segreta"));
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_TRUE(verificaPassword(QStringLiteral("nuova-segreta"), operatore(1).password));
}

TEST_F(Operatori, InsertionRefusesThenAddsUnderTheNextCode)
{
    com01 *gestione = apri();
    QTest::mouseClick(gestione->Command1, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("com01")));
    auto *w = qobject_cast<com01a *>(registro().aperta(QStringLiteral("com01a")));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Inserimento  Operatori"));
    EXPECT_EQ(w->codiceProposto(), 3);
    w->iterazioniPassword = 1000;

    struct Caso {
        QString nome, password, messaggio;
        QLineEdit *casella;
    };
    const Caso casi[] = {
        {QString(), QStringLiteral("x"), QStringLiteral("ATTENZIONE ! ! ! .Il campo Operatore deve essere inserito !!!"), w->descaw},
        {QStringLiteral("ANNA"), QString(), QStringLiteral("ATTENZIONE ! ! ! .Inserire la Password !!!"), w->passw},
    };
    for (const Caso &c : casi) {
        w->descaw->setText(c.nome);
        w->passw->setText(c.password);
        test::attendi(c.messaggio);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(eGiallo(c.casella));
        for (QLineEdit *altra : {w->descaw, w->passw}) {
            if (altra != c.casella) {
                EXPECT_FALSE(eGiallo(altra)) << "only the refused box is yellow";
            }
        }
        EXPECT_EQ(registro().aperta(QStringLiteral("com01a")), w);
        EXPECT_TRUE(registro().aperta(QStringLiteral("com01")));
        // The operators window opens behind: the typing stays here.
        EXPECT_EQ(QApplication::activeWindow(), w);
        EXPECT_TRUE(c.casella->hasFocus());
        EXPECT_EQ(*master.count(QStringLiteral("operatori")), 2);
    }
    const QString password = QStringLiteral("password-di-anna-lunga");
    w->passw->setText(password);
    w->Check1->setChecked(true);
    w->Check12->setChecked(true);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(registro().aperta(QStringLiteral("com01a")));
    const Operatore anna = operatore(3);
    EXPECT_EQ(anna.desope, QStringLiteral("ANNA"));
    EXPECT_TRUE(verificaPassword(password, anna.password));
    EXPECT_FALSE(verificaPassword(password.left(10), anna.password));
    for (const QString &f : admin::flagOperatore())
        EXPECT_EQ(anna.flag.value(f),
                  f == QStringLiteral("vendite") || f == QStringLiteral("inventari") ? QStringLiteral("Si") : QStringLiteral("No"))
            << f.toStdString();
    auto *lista = qobject_cast<com01 *>(registro().aperta(QStringLiteral("com01")));
    ASSERT_TRUE(lista);
    EXPECT_GE(lista->DBCombo1->findText(QStringLiteral("ANNA")), 0);
}

TEST_F(Operatori, DeleteAsksAndSparesTheAdministratorAndOperatorsInUse)
{
    // A second operator who recorded a document in the company database.
    ASSERT_TRUE(master.insert(QStringLiteral("operatori"), {{QStringLiteral("codope"), 3}, {QStringLiteral("desope"), QStringLiteral("PIA")}}));
    ASSERT_TRUE(azienda.script(QStringLiteral("CREATE TABLE testamov (codutente INTEGER, commesso INTEGER);"
                                              "INSERT INTO testamov VALUES (1, 3);")));
    ASSERT_TRUE(master.insert(QStringLiteral("inizio"), {{QStringLiteral("codope"), 2}, {QStringLiteral("codute"), 1}}));
    com01 *w = apri();
    const QString domanda = QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Commesso...");
    struct Caso {
        QString nome;
        Risposta risposta;
        QString rifiuto;
        bool resta;
    };
    const Caso casi[] = {
        {QStringLiteral("LUCA"), Risposta::No, QString(), true},
        {QStringLiteral("MARIO"), Risposta::Si, MsgOperatoreProtetto, true},
        {QStringLiteral("PIA"), Risposta::Si, MsgOperatoreNonEliminabile, true},
        {QStringLiteral("LUCA"), Risposta::Si, QString(), false},
    };
    for (const Caso &c : casi) {
        scegli(w->DBCombo1, c.nome);
        const int codice = *w->scelto();
        test::attendi(domanda, c.risposta);
        if (!c.rifiuto.isEmpty())
            test::attendi(c.rifiuto);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        EXPECT_EQ(leggiOperatore(master, codice)->has_value(), c.resta) << c.nome.toStdString();
        EXPECT_EQ(w->DBCombo1->findText(c.nome) >= 0, c.resta) << c.nome.toStdString();
        // After a No the operator stays chosen; after a Yes nothing is.
        EXPECT_EQ(w->scelto().has_value(), c.risposta == Risposta::No) << c.nome.toStdString();
    }
    EXPECT_EQ(test::ricevuti().first().icona, Icona::Nessuna);
    EXPECT_EQ(*master.count(QStringLiteral("inizio"), {{QStringLiteral("codope"), 2}}), 0);
}
