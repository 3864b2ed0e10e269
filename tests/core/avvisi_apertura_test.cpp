// Change notices and typed opening: a list reads its rows again on its
// place once another window's save commits (and not for a rollback, nor
// for a table it does not show); a window opened for a row gets that row
// before its load, and takes a new one when it is open already.

#include "core/avvisi.h"
#include "core/elenco.h"
#include "core/registro.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;

// A window opened for a row.
struct ChiaveProva {
    int codice = 0;
};

namespace {

QString percorsoAvvisi() { return test::home() + QStringLiteral("/avvisi.db"); }

class ListaAvvisi : public FinestraElenco {
public:
    ListaAvvisi()
        : FinestraElenco(definizione(), {{{&ListaAvvisi::nomew, u"nomew", {}, u"Nome"}, QStringLiteral("nome")}})
    {
        costruisciRicerche();
    }
    QLineEdit *nomew = nullptr;
    int letture = 0;
    using FinestraElenco::eliminaConDomanda;

protected:
    void dopoLettura() override { ++letture; }

private:
    static DefinizioneElenco definizione()
    {
        DefinizioneElenco d;
        d.tabella = QStringLiteral("lista");
        d.colonne = {{QStringLiteral("id"), QStringLiteral("Codice"), 900, Formato::Intero},
                     {QStringLiteral("nome"), QStringLiteral("Nome"), 3000}};
        d.ordine = QStringLiteral("id");
        d.database = [] { return Database::open(percorsoAvvisi()); };
        return d;
    }
};

class Avvisi : public testing::Test {
protected:
    void SetUp() override
    {
        auto aperto = Database::open(percorsoAvvisi(), OpenMode::Create);
        ASSERT_TRUE(aperto.ok());
        db = *aperto;
        ASSERT_TRUE(db.script(QStringLiteral("CREATE TABLE lista (id INTEGER PRIMARY KEY, nome TEXT);"
                                             "CREATE TABLE altra (id INTEGER);"
                                             "INSERT INTO lista VALUES (1, 'UNO'), (2, 'DUE'), (3, 'TRE');")));
    }
    Database db;
};

int idCorrente(const ListaAvvisi &w) { return int(w.rigaCorrente()->integer(QStringLiteral("id"))); }

TEST_F(Avvisi, AListReadsItsRowsAgainOnItsPlaceAfterACommit)
{
    ListaAvvisi w;
    ASSERT_TRUE(w.carica());
    w.griglia()->setCurrentIndex(w.modello()->index(1, 0));
    const int prima = w.letture;

    // A transaction that rolls back announces nothing.
    {
        Transaction tx(db);
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO lista VALUES (0, 'ZERO')")).ok());
    }
    // A table the list does not show: nothing.
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO altra VALUES (1)")).ok());
    QCoreApplication::processEvents();
    EXPECT_EQ(w.letture, prima);

    // Two commits in one event: one reading, on the same row.
    {
        Transaction tx(db);
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO lista VALUES (0, 'ZERO')")).ok());
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE lista SET nome = 'DUE BIS' WHERE id = 2")).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO lista VALUES (4, 'QUATTRO')")).ok());
    EXPECT_EQ(w.letture, prima);    // nothing until the saving event has finished
    QCoreApplication::processEvents();
    EXPECT_EQ(w.letture, prima + 1);
    EXPECT_EQ(w.modello()->rowCount(), 5);
    EXPECT_EQ(idCorrente(w), 2);
    EXPECT_EQ(w.rigaCorrente()->text(QStringLiteral("nome")), QStringLiteral("DUE BIS"));
}

// The delete of a list with a card: No keeps the row, Yes deletes it and
// reads the list again; a refusal is shown in the rule's words, and any
// other failure with its real cause.
TEST_F(Avvisi, TheDeleteOfAListWithACard)
{
    ListaAvvisi w;
    ASSERT_TRUE(w.carica());
    const auto elimina = [&](const char *domanda, Risposta risposta, std::function<Status(const Database &)> regola,
                             const QString &rifiuto = {}) {
        test::attendi(QString::fromUtf8(domanda), risposta);
        if (!rifiuto.isEmpty())
            test::attendi(rifiuto);
        return w.eliminaConDomanda({QString::fromUtf8(domanda), Icona::Nessuna, std::move(regola),
                                    QStringLiteral("ATTENZIONE !!! La riga è usata altrove")});
    };
    const auto cancella = [](const Database &d) -> Status {
        auto n = d.exec(QStringLiteral("DELETE FROM lista WHERE id = 1"));
        return n ? Status{} : Status{n.failure()};
    };
    EXPECT_FALSE(elimina("Sei sicuro di voler cancellare ?", Risposta::No, cancella));
    EXPECT_EQ(w.modello()->rowCount(), 3);
    EXPECT_TRUE(elimina("Sei sicuro di voler cancellare ?", Risposta::Si, cancella));
    EXPECT_EQ(w.modello()->rowCount(), 2);

    EXPECT_FALSE(elimina(
        "Sei sicuro ?", Risposta::Si,
        [](const Database &) -> Status { return fail(QStringLiteral("x"), Causa::Riferita); },
        QStringLiteral("ATTENZIONE !!! La riga è usata altrove")));
    EXPECT_FALSE(elimina(
        "Sei sicuro ?", Risposta::Si,
        [](const Database &) -> Status { return fail(QStringLiteral("l'archivio è occupato"), Causa::Bloccata); },
        QStringLiteral("l'archivio è occupato")));
    EXPECT_EQ(w.modello()->rowCount(), 2);
}


} // namespace

namespace prova_apertura {

class SchedaProva : public QWidget, public Caricabile, public ApertaCon<ChiaveProva> {
    Q_OBJECT
    VESK_FINESTRA(schedaprova)
public:
    bool apri(const ChiaveProva &c) override
    {
        if (c.codice < 0)
            return false;
        codice = c.codice;
        return true;
    }
    bool carica() override
    {
        caricato = codice;
        ++caricamenti;
        return true;
    }
    int codice = 0, caricato = -1, caricamenti = 0;
};

} // namespace prova_apertura

namespace {

using prova_apertura::SchedaProva;

TEST_F(Avvisi, ATypedArgumentReachesTheWindowBeforeItsLoad)
{
    registro().registra<SchedaProva>();
    QWidget chi;
    auto *w = registro().mostra<SchedaProva>(&chi, ChiaveProva{5});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->caricato, 5);
    EXPECT_EQ(registro().apertaDa(SchedaProva::nome), &chi);
    // Open already: the new row, loaded again, in the same window.
    auto *ancora = registro().mostra<SchedaProva>(nullptr, ChiaveProva{7});
    EXPECT_EQ(ancora, w);
    EXPECT_EQ(w->caricato, 7);
    EXPECT_EQ(w->caricamenti, 2);
    // Refused: nothing changes; by name with another type: nothing opens.
    registro().chiudi(SchedaProva::nome);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(registro().mostra<SchedaProva>(nullptr, ChiaveProva{-1}));
    EXPECT_FALSE(registro().mostraCon(SchedaProva::nome, nullptr, 12));
    EXPECT_FALSE(registro().aperta(SchedaProva::nome));
}

} // namespace

#include "avvisi_apertura_test.moc"
