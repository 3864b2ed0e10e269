// Customers' agents (ute02, ute02a) and suppliers' agents (ute05, ute05a),
// driven as a user drives them.

#include "tables/finestre_prova.h"
#include "suppliers/caselle_agente.h"
#include "commissions/Ute03.h"
#include "suppliers/contesto_fornitori.h"
#include "suppliers/definizioni_fornitori.h"
#include "suppliers/ute02.h"
#include "suppliers/ute02a.h"

#include <QCheckBox>
#include <QLabel>
#include <QGroupBox>
#include <QPointer>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::suppliers;

namespace {

// What tells the two kinds of agent apart in these tests.
struct TipoAgente {
    QString tabella;        // "agenti"
    QString gestione;       // "ute02"
    QString inserimento;    // "ute02a"
    QString riferente;      // a table whose rows name an agent of this kind
    QString colonnaRiferente;
    bool conStato;          // the table keeps the agent's block
};

const TipoAgente TipiAgente[] = {
    {QStringLiteral("agenti"), QStringLiteral("ute02"), QStringLiteral("ute02a"), QStringLiteral("clienti"),
     QStringLiteral("agente"), true},
    {QStringLiteral("agentif"), QStringLiteral("ute05"), QStringLiteral("ute05a"), QStringLiteral("fornitori"),
     QStringLiteral("agefor"), false},
};

const QString FinestraMain = QStringLiteral("main");

class Agenti : public FinestreTabelle {
protected:
    static InserimentoAgente *inserimento(const TipoAgente &t) { return apri<InserimentoAgente>(t.inserimento); }

    static GestioneAgente *sceltoIn(const TipoAgente &t, const QString &nome)
    {
        auto *g = apri<GestioneAgente>(t.gestione);
        if (g)
            scegli(g->DBCombo1, nome);
        return g;
    }

    // Adds an agent through the insertion window; the management window
    // is left open by the save and closed here.
    static void aggiungi(const TipoAgente &t, const QString &nome)
    {
        auto *n = inserimento(t);
        ASSERT_TRUE(n);
        scrivi(n->desutw, nome);
        clic(n->Command4);
        registro().chiudi(t.gestione);
        eliminaChiuse();
        ASSERT_FALSE(eAperta(t.inserimento)) << nome.toStdString();
    }

    void inserisciAgente(const TipoAgente &t, int codice, const QString &nome, const QVariant &stato = {})
    {
        data::Values v{{QStringLiteral("codage"), codice}, {QStringLiteral("dscagente"), nome}};
        if (t.conStato)
            v.append({QStringLiteral("stato"), stato});
        inserisci(t.tabella, v);
    }

    QList<qint64> codici(const TipoAgente &t) const
    {
        QList<qint64> out;
        const auto letti = db.query(QStringLiteral("SELECT codage FROM \"%1\" ORDER BY codage").arg(t.tabella));
        EXPECT_TRUE(letti.ok());
        for (const data::Row &r : letti.valueOr({}))
            out << r.value(0).toLongLong();
        return out;
    }

    QString campo(const TipoAgente &t, qint64 codice, const QString &colonna) const
    {
        auto r = riga(t.tabella, QStringLiteral("codage"), codice);
        return r ? r->text(colonna) : QStringLiteral("<nessuna riga>");
    }

    // A stand-in for a window of another part of the program: a plain
    // window under its name.
    static void registraFinta(const QString &nome)
    {
        registro().registra(nome, [] { return new QWidget; });
    }
};

} // namespace

TEST_F(Agenti, CodesFollowTheHighestAndAreNeverReused)
{
    for (const TipoAgente &t : TipiAgente) {
        SCOPED_TRACE(t.tabella.toStdString());
        if (t.conStato) {
            auto *n = qobject_cast<ute02a *>(inserimento(t));
            ASSERT_TRUE(n);
            EXPECT_EQ(n->codicew->text(), QStringLiteral("1"));
            EXPECT_TRUE(n->codicew->isReadOnly());
            registro().chiudiTutte();
            eliminaChiuse();
        }
        for (const QString &nome : {QStringLiteral("ROSSI"), QStringLiteral("BIANCHI"), QStringLiteral("VERDI")})
            aggiungi(t, nome);
        EXPECT_EQ(codici(t), (QList<qint64>{1, 2, 3}));
        EXPECT_EQ(campo(t, 2, QStringLiteral("dscagente")), QStringLiteral("BIANCHI"));

        // The middle code is deleted: the next agent still takes 4.
        auto *g = sceltoIn(t, QStringLiteral("BIANCHI"));
        ASSERT_TRUE(g);
        test::attendi(DomandaAgente, Risposta::Si);
        clic(g->Command3);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(t.gestione));
        aggiungi(t, QStringLiteral("NERI"));
        EXPECT_EQ(codici(t), (QList<qint64>{1, 3, 4}));
        EXPECT_EQ(contesto<ContestoFornitori>().codice_agente, 4) << "the new agent is handed on";
    }
}

TEST_F(Agenti, NoCodePastTheLastOne)
{
    for (const TipoAgente &t : TipiAgente) {
        SCOPED_TRACE(t.tabella.toStdString());
        inserisciAgente(t, 32767, QStringLiteral("ULTIMO"));
        auto *n = inserimento(t);
        ASSERT_TRUE(n);
        if (auto *n2 = qobject_cast<ute02a *>(n)) {
            EXPECT_TRUE(n2->codicew->text().isEmpty()) << "no code to propose";
        }
        scrivi(n->desutw, QStringLiteral("UNO DI TROPPO"));
        test::attendi(MessaggioCodiciEsauriti);
        clic(n->Command4);
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
        EXPECT_EQ(codici(t), QList<qint64>{32767});
        EXPECT_TRUE(eAperta(t.inserimento));
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(Agenti, AnEmptyNameIsRefusedAndBothWindowsStayOpen)
{
    for (const TipoAgente &t : TipiAgente) {
        SCOPED_TRACE(t.tabella.toStdString());
        auto *n = inserimento(t);
        ASSERT_TRUE(n);
        scrivi(n->cittaw, QStringLiteral("MILANO"));
        test::attendi(MancaAgente);
        clic(n->Command4);
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
        EXPECT_EQ(gialle({n->desutw, n->codfiw, n->indirw, n->cittaw, n->capw, n->provw, n->notew}),
                  QStringList{QStringLiteral("desutw")});
        EXPECT_TRUE(eAperta(t.inserimento));
        EXPECT_TRUE(eAperta(t.gestione));
        EXPECT_EQ(righe(t.tabella), 0);
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(Agenti, EveryBoxOfANewAgentIsStoredAndShownAgain)
{
    using Casella = QLineEdit *CaselleAgente::*;
    struct Battuto {
        QString colonna;
        Casella casella;
        QString testo;
    };
    const Battuto battuti[] = {
        {QStringLiteral("codfis"), &CaselleAgente::codfiw, QStringLiteral("RSSMRA80A01H501U")},
        {QStringLiteral("piva"), &CaselleAgente::pivaw, QStringLiteral("01234567890")},
        {QStringLiteral("indirizzo"), &CaselleAgente::indirw, QStringLiteral("VIA ROMA 1")},
        {QStringLiteral("cap"), &CaselleAgente::capw, QStringLiteral("20100")},
        {QStringLiteral("citta"), &CaselleAgente::cittaw, QStringLiteral("MILANO")},
        {QStringLiteral("provincia"), &CaselleAgente::provw, QStringLiteral("MI")},
        {QStringLiteral("banca"), &CaselleAgente::bancaw, QStringLiteral("BANCA POPOLARE")},
        {QStringLiteral("abi"), &CaselleAgente::abiw, QStringLiteral("05034")},
        {QStringLiteral("cab"), &CaselleAgente::cabw, QStringLiteral("01600")},
        {QStringLiteral("cc"), &CaselleAgente::ccw, QStringLiteral("000012345678")},
        {QStringLiteral("cin"), &CaselleAgente::cinw, QStringLiteral("X")},
        {QStringLiteral("telefono1"), &CaselleAgente::tel1w, QStringLiteral("02 111")},
        {QStringLiteral("telefono2"), &CaselleAgente::tel2w, QStringLiteral("333 222")},
        {QStringLiteral("fax"), &CaselleAgente::faxw, QStringLiteral("02 333")},
        {QStringLiteral("email"), &CaselleAgente::emailw, QStringLiteral("rossi@esempio.it")},
    };
    for (const TipoAgente &t : TipiAgente) {
        SCOPED_TRACE(t.tabella.toStdString());
        auto *n = inserimento(t);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->windowTitle(), QStringLiteral("Inserimento Agente"));
        EXPECT_EQ(n->emailw->text(), QStringLiteral("@"));
        scrivi(n->desutw, QStringLiteral("ROSSI MARIO"));
        for (const Battuto &b : battuti)
            scrivi(n->*b.casella, b.testo);
        QTest::keyClicks(n->notew, QStringLiteral("cliente storico"));
        clic(n->Command4);
        eliminaChiuse();
        registro().chiudiTutte();
        eliminaChiuse();
        for (const Battuto &b : battuti)
            EXPECT_EQ(campo(t, 1, b.colonna), b.testo) << b.colonna.toStdString();
        EXPECT_EQ(campo(t, 1, QStringLiteral("note")), QStringLiteral("cliente storico"));
        if (t.conStato) {
            EXPECT_EQ(campo(t, 1, QStringLiteral("stato")), QStringLiteral("0"));
        }

        // Only a name: the e-mail box's "@" stores nothing and comes back.
        aggiungi(t, QStringLiteral("BIANCHI"));
        EXPECT_EQ(campo(t, 2, QStringLiteral("email")), QString());

        auto *g = sceltoIn(t, QStringLiteral("ROSSI MARIO"));
        ASSERT_TRUE(g);
        for (const Battuto &b : battuti)
            EXPECT_EQ((g->*b.casella)->text(), b.testo) << b.colonna.toStdString();
        EXPECT_EQ(g->notew->toPlainText(), QStringLiteral("cliente storico"));
        // A second agent without bank or address leaves no box of the first.
        scegli(g->DBCombo1, QStringLiteral("BIANCHI"));
        EXPECT_TRUE(g->bancaw->text().isEmpty());
        EXPECT_TRUE(g->cittaw->text().isEmpty());
        EXPECT_EQ(g->emailw->text(), QStringLiteral("@"));
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(Agenti, BloccatoStoresTheAgentsBlock)
{
    const TipoAgente &t = TipiAgente[0];
    struct Caso {
        QVariant stato;     // as stored before
        bool spuntato;      // "Bloccato" as the choice shows it
        bool clic;          // the user clicks "Bloccato"
        QString atteso;     // stored by the confirm
    };
    const Caso casi[] = {
        {QStringLiteral("0"), false, true, QStringLiteral("1")},
        {QStringLiteral("1"), true, true, QStringLiteral("0")},
        {QStringLiteral("1"), true, false, QStringLiteral("1")},
        // Stored without a block: shown clear, stored "0".
        {QVariant(), false, false, QStringLiteral("0")},
    };
    int codice = 0;
    for (const Caso &c : casi) {
        ++codice;
        SCOPED_TRACE(codice);
        inserisciAgente(t, codice, QStringLiteral("AGENTE %1").arg(codice), c.stato);
        auto *g = qobject_cast<ute02 *>(sceltoIn(t, QStringLiteral("AGENTE %1").arg(codice)));
        ASSERT_TRUE(g);
        EXPECT_EQ(g->codagew->text(), QString::number(codice));
        EXPECT_EQ(g->bloccato->isChecked(), c.spuntato);
        if (c.clic)
            clic(g->bloccato);
        clic(g->Command4);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(t.gestione));
        EXPECT_EQ(campo(t, codice, QStringLiteral("stato")), c.atteso);
    }
}

TEST_F(Agenti, AnAgentInUseIsNotDeletedAnUnusedOneIs)
{
    for (const TipoAgente &t : TipiAgente) {
        SCOPED_TRACE(t.tabella.toStdString());
        inserisciAgente(t, 1, QStringLiteral("ROSSI"));
        inserisciAgente(t, 2, QStringLiteral("BIANCHI"));
        inserisci(t.riferente, {{t.colonnaRiferente, 1}});

        auto *g = sceltoIn(t, QStringLiteral("ROSSI"));
        ASSERT_TRUE(g);
        test::attendi(DomandaAgente, Risposta::No);
        clic(g->Command3);
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Nessuna);
        EXPECT_EQ(test::ricevuti().last().pulsanti, Pulsanti::SiNo);
        EXPECT_EQ(codici(t), (QList<qint64>{1, 2}));

        scrivi(g->cittaw, QStringLiteral("TORINO"));
        test::attendi(DomandaAgente, Risposta::Si);
        test::attendi(RifiutoAgente);
        clic(g->Command3);
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
        EXPECT_EQ(codici(t), (QList<qint64>{1, 2}));
        EXPECT_TRUE(eAperta(t.gestione));
        EXPECT_TRUE(g->DBCombo1->currentText().isEmpty());
        EXPECT_TRUE(g->cittaw->text().isEmpty());
        EXPECT_FALSE(g->Command4->isEnabled()) << "no agent left chosen";

        scegli(g->DBCombo1, QStringLiteral("BIANCHI"));
        test::attendi(DomandaAgente, Risposta::Si);
        clic(g->Command3);
        eliminaChiuse();
        EXPECT_EQ(codici(t), QList<qint64>{1});
        EXPECT_FALSE(eAperta(t.gestione));
    }
}

TEST_F(Agenti, EachWindowActsOnTheAgentChosenInIt)
{
    const TipoAgente &clienti = TipiAgente[0];
    const TipoAgente &fornitori = TipiAgente[1];
    inserisciAgente(clienti, 1, QStringLiteral("ROSSI"));
    inserisciAgente(clienti, 2, QStringLiteral("VERDI"));
    inserisciAgente(fornitori, 2, QStringLiteral("NERI"));

    auto *g = sceltoIn(clienti, QStringLiteral("ROSSI"));
    ASSERT_TRUE(g);
    auto *f = sceltoIn(fornitori, QStringLiteral("NERI"));
    ASSERT_TRUE(f);
    EXPECT_EQ(contesto<ContestoFornitori>().codice_agente, 2);

    scrivi(g->cittaw, QStringLiteral("MILANO"));
    clic(g->Command4);
    EXPECT_EQ(campo(clienti, 1, QStringLiteral("citta")), QStringLiteral("MILANO"));
    EXPECT_EQ(campo(clienti, 2, QStringLiteral("citta")), QString());
    EXPECT_EQ(campo(fornitori, 2, QStringLiteral("citta")), QString());
    EXPECT_TRUE(eAperta(fornitori.gestione)) << "the suppliers' window keeps its own agent";

    // Opened afresh, with a code left in the context: nothing is chosen.
    auto *g2 = apri<GestioneAgente>(clienti.gestione);
    ASSERT_TRUE(g2);
    EXPECT_FALSE(g2->Command4->isEnabled());
    EXPECT_FALSE(g2->Command3->isEnabled());
}

TEST_F(Agenti, ProvvigioniWaitsForItsWindow)
{
    // The commission window is there: both buttons are enabled; without
    // it they are not.
    for (bool registrata : {true, false}) {
        SCOPED_TRACE(registrata);
        if (!registrata) {
            // Only the agents' windows, without the commission one.
            registro().chiudiTutte();
            eliminaChiuse();
            registro().svuota();
            registro().registra<ute02>();
            registro().registra<ute02a>();
        }
        auto *g = qobject_cast<ute02 *>(apri<GestioneAgente>(TipiAgente[0].gestione));
        ASSERT_TRUE(g);
        EXPECT_EQ(g->Command2->text(), QStringLiteral("Provvigioni"));
        EXPECT_EQ(g->Command2->toolTip(), QStringLiteral("Aggiorna dati utente"));
        EXPECT_EQ(g->Command2->isEnabled(), registrata);
        auto *n = qobject_cast<ute02a *>(inserimento(TipiAgente[0]));
        ASSERT_TRUE(n);
        EXPECT_EQ(n->Command1->text(), QStringLiteral("Provvigioni"));
        EXPECT_EQ(n->Command1->toolTip(), QStringLiteral("Registra Utente"));
        EXPECT_EQ(n->Command1->isEnabled(), registrata);
    }
}

TEST_F(Agenti, ProvvigioniOpensTheCommissionsOfTheChosenAgent)
{
    inserisciAgente(TipiAgente[0], 1, QStringLiteral("ROSSI"));
    inserisciAgente(TipiAgente[0], 2, QStringLiteral("VERDI"));
    auto *g = qobject_cast<ute02 *>(apri<GestioneAgente>(TipiAgente[0].gestione));
    ASSERT_TRUE(g);
    ASSERT_TRUE(g->Command2->isEnabled());
    contesto<ContestoFornitori>().codice_agente = 1;
    test::attendi(AgenteNonScelto);
    clic(g->Command2);
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Informazione);
    EXPECT_FALSE(eAperta(suppliers::FinestraProvvigioni));

    scegli(g->DBCombo1, QStringLiteral("VERDI"));
    clic(g->Command2);
    eliminaChiuse();
    EXPECT_TRUE(eAperta(suppliers::FinestraProvvigioni));
    EXPECT_FALSE(eAperta(TipiAgente[0].gestione));
    // The commission window is handed the agent chosen, not the session's.
    auto *p = aperta<Ute03>(suppliers::FinestraProvvigioni);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->agente(), 2);
    EXPECT_EQ(p->Label2->text(), QStringLiteral("VERDI"));
    registro().chiudiTutte();
    eliminaChiuse();

    // From the insertion window the agent is saved first.
    auto *n = qobject_cast<ute02a *>(inserimento(TipiAgente[0]));
    ASSERT_TRUE(n);
    scrivi(n->desutw, QStringLiteral("GIALLI"));
    clic(n->Command1);
    eliminaChiuse();
    EXPECT_EQ(campo(TipiAgente[0], 3, QStringLiteral("dscagente")), QStringLiteral("GIALLI"));
    EXPECT_EQ(campo(TipiAgente[0], 3, QStringLiteral("stato")), QStringLiteral("0"));
    EXPECT_TRUE(eAperta(suppliers::FinestraProvvigioni));
    EXPECT_FALSE(eAperta(TipiAgente[0].inserimento));
    EXPECT_FALSE(eAperta(TipiAgente[0].gestione));
    EXPECT_EQ(contesto<ContestoFornitori>().codice_agente, 3);
    p = aperta<Ute03>(suppliers::FinestraProvvigioni);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->agente(), 3);
    EXPECT_EQ(p->Label2->text(), QStringLiteral("GIALLI"));
}

TEST_F(Agenti, ConfirmAndExitReloadTheMainWindowADeleteDoesNot)
{
    registraFinta(FinestraMain);
    struct Caso {
        const TipoAgente *tipo;
        const char *pulsante;
        bool ricarica;
    };
    const Caso casi[] = {
        {&TipiAgente[0], "Command4", true}, {&TipiAgente[0], "Command6", true}, {&TipiAgente[0], "Command3", false},
        {&TipiAgente[1], "Command4", true}, {&TipiAgente[1], "Command6", true}, {&TipiAgente[1], "Command3", false},
    };
    for (const Caso &c : casi) {
        const TipoAgente &t = *c.tipo;
        SCOPED_TRACE(QString(t.gestione + QLatin1Char(' ') + QLatin1String(c.pulsante)).toStdString());
        if (!riga(t.tabella, QStringLiteral("codage"), 1))
            inserisciAgente(t, 1, QStringLiteral("ROSSI"));
        QPointer<QWidget> principale = registro().mostra(FinestraMain);
        auto *g = sceltoIn(t, QStringLiteral("ROSSI"));
        ASSERT_TRUE(g);
        const QString pulsante = QLatin1String(c.pulsante);
        if (pulsante == QLatin1String("Command3"))
            test::attendi(DomandaAgente, Risposta::Si);
        // Only the suppliers' agents tell that the confirm was done.
        if (pulsante == QLatin1String("Command4") && !t.conStato)
            test::attendi(AgenteAggiornato);
        clic(g->findChild<QPushButton *>(pulsante));
        eliminaChiuse();
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_FALSE(eAperta(t.gestione));
        ASSERT_TRUE(eAperta(FinestraMain));
        EXPECT_EQ(principale.isNull(), c.ricarica);
        registro().chiudiTutte();
        eliminaChiuse();
    }
}

TEST_F(Agenti, BoxesSitTwoALineAndTheBankAndTelephonesInTheirFrames)
{
    for (const TipoAgente &t : TipiAgente) {
        for (const QString &nome : {t.gestione, t.inserimento}) {
            SCOPED_TRACE(nome.toStdString());
            QWidget *w = registro().mostra(nome);
            ASSERT_TRUE(w);
            auto *c = dynamic_cast<CaselleAgente *>(w);
            ASSERT_TRUE(c);
            const auto riga = [w](const QWidget *casella) { return casella->mapTo(w, QPoint()).y(); };
            const auto aSinistra = [w](const QWidget *a, const QWidget *b) {
                return a->mapTo(w, QPoint()).x() < b->mapTo(w, QPoint()).x();
            };
            const std::pair<QWidget *, QWidget *> coppie[] = {
                {c->codfiw, c->pivaw}, {c->indirw, c->capw}, {c->cittaw, c->provw}, {c->bancaw, c->abiw},
                {c->cabw, c->ccw}, {c->tel1w, c->tel2w}, {c->faxw, c->emailw}};
            for (const auto &[prima, seconda] : coppie) {
                EXPECT_EQ(riga(prima), riga(seconda)) << seconda->objectName().toStdString();
                EXPECT_TRUE(aSinistra(prima, seconda)) << seconda->objectName().toStdString();
            }
            EXPECT_LT(riga(c->codfiw), riga(c->indirw));
            EXPECT_LT(riga(c->indirw), riga(c->cittaw));
            auto *banca = w->findChild<QGroupBox *>(QStringLiteral("frameBanca"));
            auto *telefoni = w->findChild<QGroupBox *>(QStringLiteral("frameTelefoni"));
            ASSERT_TRUE(banca && telefoni);
            EXPECT_EQ(banca->title(), QStringLiteral("Banca:"));
            for (QWidget *b : {c->bancaw, c->abiw, c->cabw, c->ccw, c->cinw})
                EXPECT_TRUE(banca->isAncestorOf(b)) << b->objectName().toStdString();
            for (QWidget *b : {c->tel1w, c->tel2w, c->faxw, c->emailw})
                EXPECT_TRUE(telefoni->isAncestorOf(b)) << b->objectName().toStdString();
            registro().chiudiTutte();
            eliminaChiuse();
        }
    }
}
