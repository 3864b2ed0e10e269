// A company made with "Nuovo" starts with the rows a first start gives
// company 1, and the company list deletes it with its configuration, in
// one transaction, while documents and movements keep it.

#include "archivi_prova.h"
#include "admin/ute07.h"
#include "admin/ute08.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

using namespace vesk;
using namespace vesk::data;

namespace {

const QString MsgEliminaUtente = QStringLiteral("Sei sicuro di voler cancellare questo Utente ...");
const QString MsgUtenteNonEliminabile =
    QStringLiteral("Questo Utente non può essere eliminato perchè ha dei movimenti in scadenze ...");

int annoDiOggi() { return QDate::currentDate().year(); }

class NuovaSocieta : public test::ArchiviProva {
protected:
    // "Nuovo" in the company list, a name and a year in the card, save;
    // the code the list gave.
    int creaConNuovo(const QString &nome)
    {
        auto *lista = registro().mostra<ute08>(QStringLiteral("ute08"));
        EXPECT_TRUE(lista);
        if (!lista)
            return 0;
        QTest::mouseClick(lista->command2, Qt::LeftButton);
        const int codice = contesto().codice_societa;
        auto *scheda = qobject_cast<ute07 *>(registro().aperta(QStringLiteral("ute07")));
        EXPECT_TRUE(scheda);
        if (!scheda)
            return 0;
        QTest::keyClicks(scheda->desutew, nome);
        scegli(scheda->DBCombo2, QString::number(annoDiOggi()));
        QTest::mouseClick(scheda->Command4, Qt::LeftButton);
        QApplication::processEvents();
        return codice;
    }

    // "Elimina" on the company `codice`, answering Yes; `esito` is a part
    // of the message expected after it, if any.
    void elimina(int codice, const std::optional<QString> &esito = std::nullopt)
    {
        auto *lista = registro().mostra<ute08>(QStringLiteral("ute08"));
        ASSERT_TRUE(lista);
        int riga = -1;
        for (int i = 0; i < lista->modello()->rowCount(); ++i)
            if (lista->modello()->riga(i).integer(QStringLiteral("codutente")) == codice)
                riga = i;
        ASSERT_GE(riga, 0) << codice;
        lista->scegliRiga(riga);
        test::attendi(MsgEliminaUtente, Risposta::Si);
        if (esito)
            test::attendi(*esito);
        QTest::mouseClick(lista->Command6, Qt::LeftButton);
    }

    // The rows of `sql`, whose one parameter is a company code, as text.
    QStringList righeDi(const char *sql, int codice)
    {
        QStringList out;
        auto r = azienda.query(QString::fromUtf8(sql), {codice});
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        for (const Row &riga : r.valueOr({})) {
            QStringList campi;
            for (int i = 0; i < riga.size(); ++i)
                campi << riga.value(i).toString();
            out << campi.join(QLatin1Char('|'));
        }
        return out;
    }

    // How many rows of the company each table that keeps it holds.
    QList<qint64> righeSocieta(int codice)
    {
        QList<qint64> out;
        for (const char *tabella : {"utenti", "numeri", "pregistri", "pconti"})
            out << *azienda.count(QString::fromUtf8(tabella), {{QStringLiteral("codutente"), codice}});
        out << *master.count(QStringLiteral("società"), {{QStringLiteral("codute"), codice}});
        return out;
    }
};

const char *const SqlNumeratori =
    "SELECT anno, tipo, descrizione, ultnum FROM numeri WHERE codutente = ? ORDER BY anno, tipo";
const char *const SqlPiano = "SELECT gruppo, conto, sottoco, stato, descrizione, desgru, descon, clifo FROM pconti "
                             "WHERE codutente = ? ORDER BY gruppo, conto, sottoco, stato";
const char *const SqlConti = "SELECT grcli, cocli, grfor, cofor, grban, coban, soban, grcas, cocas, socas, grric, "
                             "coric, soric, gracq, coacq, soacq, grbol, cobol, sobol, grtra, cotra, sotra, grarr, "
                             "coarr, soarr, grarf, coarf, soarf, ivabol, ivatra FROM utenti WHERE codutente = ?";

} // namespace

TEST_F(NuovaSocieta, NuovoGivesTheCompanyTheStartingRowsOfAFirstStart)
{
    const int codice = creaConNuovo(QStringLiteral("NUOVA SRL"));
    ASSERT_EQ(codice, 2);
    EXPECT_FALSE(registro().aperta(QStringLiteral("ute07")));
    EXPECT_EQ(righeDi("SELECT dscutente FROM utenti WHERE codutente = ?", codice),
              QStringList{QStringLiteral("NUOVA SRL")});

    // This year's numerators, every one at 0, as company 1 got them.
    const QStringList numeratori = righeDi(SqlNumeratori, codice);
    EXPECT_FALSE(numeratori.isEmpty());
    EXPECT_EQ(numeratori, righeDi(SqlNumeratori, 1));
    for (const QString &n : numeratori)
        EXPECT_TRUE(n.startsWith(QString::number(annoDiOggi()) + QLatin1Char('|')) && n.endsWith(QStringLiteral("|0")))
            << n.toStdString();
    // The chart of accounts and the ledger defaults that name its accounts.
    EXPECT_FALSE(righeDi(SqlPiano, codice).isEmpty());
    EXPECT_EQ(righeDi(SqlPiano, codice), righeDi(SqlPiano, 1));
    EXPECT_EQ(righeDi(SqlConti, codice), righeDi(SqlConti, 1));
}

TEST_F(NuovaSocieta, AStartingRowRefusedLeavesNoCompanyAtAll)
{
    ASSERT_TRUE(azienda.script(QStringLiteral("CREATE TRIGGER rifiuta_numeri BEFORE INSERT ON numeri "
                                              "WHEN NEW.codutente = 2 BEGIN SELECT RAISE(ABORT, 'rifiutato'); END")));
    // The engine's refusal, in whatever words the data layer tells it.
    test::attendi(QString());
    ASSERT_EQ(creaConNuovo(QStringLiteral("NUOVA SRL")), 2);
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    EXPECT_TRUE(registro().aperta(QStringLiteral("ute07")));
    EXPECT_EQ(righeSocieta(2), (QList<qint64>{0, 0, 0, 0, 0}));
    EXPECT_EQ(*master.count(QStringLiteral("inizio"), {{QStringLiteral("codute"), 2}}), 0);
}

TEST_F(NuovaSocieta, DeletingTakesItsConfigurationOfEveryYearInOneTransaction)
{
    const int codice = creaConNuovo(QStringLiteral("NUOVA SRL"));
    ASSERT_EQ(codice, 2);
    for (const auto &[tabella, anno] : {std::pair{"numeri", annoDiOggi() + 1}, std::pair{"pregistri", annoDiOggi() - 1}})
        ASSERT_TRUE(azienda.insert(QString::fromUtf8(tabella),
                                   {{QStringLiteral("codutente"), codice}, {QStringLiteral("anno"), anno},
                                    {QStringLiteral("tipo"), QStringLiteral("FA")}, {QStringLiteral("ultnum"), 0}}));
    const QList<qint64> prima = righeSocieta(codice);
    const QStringList altraSocieta = righeDi(SqlNumeratori, 1) + righeDi(SqlPiano, 1);
    ASSERT_EQ(prima.first(), 1);
    ASSERT_GT(prima.at(1), 1);
    ASSERT_EQ(prima.at(2), 1);

    // The last row of the deletion refused: nothing of it stays done.
    ASSERT_TRUE(master.script(QStringLiteral("CREATE TRIGGER rifiuta_societa BEFORE DELETE ON \"società\" "
                                             "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END")));
    elimina(codice, QString());
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righeSocieta(codice), prima);

    ASSERT_TRUE(master.script(QStringLiteral("DROP TRIGGER rifiuta_societa")));
    elimina(codice);
    EXPECT_EQ(righeSocieta(codice), (QList<qint64>{0, 0, 0, 0, 0}));
    EXPECT_EQ(righeDi(SqlNumeratori, 1) + righeDi(SqlPiano, 1), altraSocieta);
}

TEST_F(NuovaSocieta, DocumentsAndMovementsKeepTheCompanyAndTheRefusalSaysWhich)
{
    struct Caso {
        const char *riga;       // a row of the company, whose code is bound
        QString cheCosa;
    };
    const Caso casi[] = {
        {"INSERT INTO fatte (codutente, anno, numero) VALUES (?, 2024, 1)",
         QStringLiteral("Sono ancora presenti: fatture e note di credito clienti.")},
        {"INSERT INTO movimenti (codute, bannoc, bnumer) VALUES (?, 2024, 1)",
         QStringLiteral("Sono ancora presenti: righe degli ordini clienti.")},
        {"INSERT INTO scadenze (codutente) VALUES (?)", QStringLiteral("Sono ancora presenti: scadenze.")},
    };
    ASSERT_TRUE(azienda.script(QStringLiteral("CREATE TABLE IF NOT EXISTS scadenze (codutente INTEGER)")));
    for (const Caso &c : casi) {
        const int codice = creaConNuovo(QStringLiteral("SOCIETA %1").arg(c.cheCosa.size()));
        ASSERT_GT(codice, 1);
        ASSERT_TRUE(azienda.exec(QString::fromUtf8(c.riga), {codice}));
        const QList<qint64> prima = righeSocieta(codice);
        elimina(codice, MsgUtenteNonEliminabile + QLatin1Char('\n') + c.cheCosa);
        EXPECT_TRUE(test::mancanti().isEmpty()) << c.riga;
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
        EXPECT_EQ(righeSocieta(codice), prima) << c.riga;
    }
}
