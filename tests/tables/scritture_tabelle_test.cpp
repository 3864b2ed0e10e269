// The data side of the grid windows and of the price-list and commission
// confirms: each call owns its transaction, the window's checks run inside
// it, and a refusal leaves nothing written and no transaction open.

#include "admin/admin.h"
#include "data/schema.h"
#include "tables/listini_fornitori.h"
#include "tables/listino_provvigioni.h"
#include "core/righe_griglia.h"
#include "core/tabella_gestita.h"
#include "tables/tables.h"
#include "tables/testata_listino.h"
#include "testbase.h"

#include <QDate>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>

using namespace vesk;
using namespace vesk::data;
using namespace vesk::tables;

namespace {

const QString Rifiuto = QStringLiteral("ATTENZIONE !!! Riga bloccata");

TableDecl tabellaProve()
{
    TableDecl t;
    t.name = QStringLiteral("prove");
    t.columns = {text(QStringLiteral("codice"), 4).detta(QStringLiteral("Codice")),
                 text(QStringLiteral("descrizione"), 20),
                 integer(QStringLiteral("pezzi")).corto().positivo().detta(QStringLiteral("Pezzi")),
                 integer(QStringLiteral("saldo")).detta(QStringLiteral("Saldo")),
                 real(QStringLiteral("sconto")).positivo().detta(QStringLiteral("Sconto"))};
    t.indexes = {{QStringLiteral("primary"), {QStringLiteral("codice")}, true}};
    return t;
}

class RigheGriglia : public testing::Test {
protected:
    void SetUp() override
    {
        Schema schema;
        schema.add(tabellaProve());
        auto aperto = Database::open(test::home() + QStringLiteral("/prove.db"), OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        ASSERT_TRUE(bringUpToDate(db, schema, Store::Company).ok());
        ASSERT_TRUE(db.script(QStringLiteral("CREATE TABLE registro (nota TEXT)")).ok());
        a1 = aggiungi(QStringLiteral("A1"), QStringLiteral("ALFA"));
        b1 = aggiungi(QStringLiteral("B1"), QStringLiteral("BETA"));
    }
    void TearDown() override
    {
        EXPECT_EQ(transazioniAperte(), 0);
        EXPECT_FALSE(db.inTransaction());
    }

    qint64 aggiungi(const QString &codice, const QString &descrizione)
    {
        auto r = db.insert(tabella.name, {{QStringLiteral("codice"), codice}, {QStringLiteral("descrizione"), descrizione}});
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r.valueOr(0);
    }

    static Values riga(const QString &codice, const QString &descrizione)
    {
        return {{QStringLiteral("codice"), codice}, {QStringLiteral("descrizione"), descrizione}};
    }

    // The stored rows as "codice=descrizione", by code.
    QStringList righe() const
    {
        QStringList out;
        auto r = db.query(QStringLiteral("SELECT codice, descrizione FROM prove ORDER BY codice"));
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        for (const Row &x : r.valueOr({}))
            out << x.text(QStringLiteral("codice")) + QLatin1Char('=') + x.text(QStringLiteral("descrizione"));
        return out;
    }

    qint64 note() const { return db.count(QStringLiteral("registro")).valueOr(-1); }

    // A check that writes a row of its own and then refuses: what it wrote
    // must go with the refusal, so it has to run inside the transaction.
    Status scriveERifiuta(const Database &d)
    {
        dentro = d.inTransaction() && transazioniAperte() == 1;
        auto n = d.insert(QStringLiteral("registro"), {{QStringLiteral("nota"), QStringLiteral("controllo")}});
        if (!n)
            return n.failure();
        return fail(Rifiuto);
    }

    TableDecl tabella = tabellaProve();
    Database db;
    qint64 a1 = 0, b1 = 0;
    bool dentro = false;
};

TEST_F(RigheGriglia, NewAndChangedRowsAreWrittenAndAKeyOfAnotherRowRefused)
{
    struct Caso {
        const char *nome;
        bool suA1;              // over A1, else a new row
        QString codice;
        QString esito;          // the refusal, or empty
        QStringList attese;
    };
    const QStringList prima{QStringLiteral("A1=ALFA"), QStringLiteral("B1=BETA")};
    const Caso casi[] = {
        {"new row", false, QStringLiteral("C1"), {}, {QStringLiteral("A1=ALFA"), QStringLiteral("B1=BETA"), QStringLiteral("C1=NUOVA")}},
        {"new row, taken key", false, QStringLiteral("B1"), MessaggioChiaveDoppia, prima},
        {"new row, taken key other case and blanks", false, QStringLiteral("b1  "), MessaggioChiaveDoppia, prima},
        {"own key kept", true, QStringLiteral("a1"), {}, {QStringLiteral("a1=NUOVA"), QStringLiteral("B1=BETA")}},
        {"key of another row", true, QStringLiteral("B1"), MessaggioChiaveDoppia, prima},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM prove WHERE codice NOT IN ('A1', 'B1')")).ok());
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE prove SET codice = 'A1', descrizione = 'ALFA' WHERE rowid = ?"), {a1}).ok());
        auto scritta = scriviRigaGriglia(db, tabella, c.suA1 ? a1 : 0, riga(c.codice, QStringLiteral("NUOVA")));
        EXPECT_EQ(transazioniAperte(), 0);
        EXPECT_EQ(scritta.ok(), c.esito.isEmpty());
        if (scritta) {
            EXPECT_EQ(scritta->rowid == a1, c.suA1);
        } else {
            EXPECT_EQ(scritta.error(), c.esito);
        }
        EXPECT_EQ(righe(), c.attese);
    }
}

// A grid that shows some of the fields: a stored row keeps the others, its
// key among them; a new row still needs its whole key; a row deleted
// meanwhile writes nothing and says so.
TEST_F(RigheGriglia, AStoredRowKeepsTheFieldsTheGridDoesNotShow)
{
    const Values descrizione{{QStringLiteral("descrizione"), QStringLiteral("SOLA")}};
    auto scritta = scriviRigaGriglia(db, tabella, a1, descrizione);
    ASSERT_TRUE(scritta.ok()) << scritta.error().toStdString();
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("A1=SOLA"), QStringLiteral("B1=BETA")}));

    auto nuova = scriviRigaGriglia(db, tabella, 0, descrizione);
    ASSERT_FALSE(nuova.ok());
    EXPECT_EQ(nuova.error(), messaggioCampoMancante(*tabella.column(QStringLiteral("codice"))));

    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM prove WHERE rowid = ?"), {b1}).ok());
    auto scomparsa = scriviRigaGriglia(db, tabella, b1, descrizione);
    ASSERT_FALSE(scomparsa.ok());
    EXPECT_EQ(scomparsa.causa(), Causa::Scomparsa);
    EXPECT_EQ(scomparsa.error(), MessaggioRigaScomparsa);
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("A1=SOLA")}));
    EXPECT_EQ(transazioniAperte(), 0);
}

TEST_F(RigheGriglia, ValuesOutsideTheDeclarationAndRowsWithoutTheirKeyAreRefusedBeforeTheWindowCheck)
{
    struct Caso {
        const char *nome;
        Values riga;
        QString esito;          // the refusal, or empty
    };
    const auto con = [](const char16_t *campo, const QVariant &v) {
        return Values{{QStringLiteral("codice"), QStringLiteral("C1")}, {QString::fromUtf16(campo), v}};
    };
    const Caso casi[] = {
        {"16-bit count at its top", con(u"pezzi", 32767), {}},
        {"16-bit count over its top", con(u"pezzi", 32768),
         QStringLiteral("ATTENZIONE !!! Il campo Pezzi deve essere compreso fra 0 e 32767")},
        {"negative count", con(u"pezzi", -1), QStringLiteral("ATTENZIONE !!! Il campo Pezzi deve essere compreso fra 0 e 32767")},
        {"32-bit signed number", con(u"saldo", -2147483648LL), {}},
        {"over 32 bits", con(u"saldo", 2147483648LL),
         QStringLiteral("ATTENZIONE !!! Il campo Saldo deve essere compreso fra -2147483648 e 2147483647")},
        {"rate of 0", con(u"sconto", 0.0), {}},
        {"negative rate", con(u"sconto", -0.5), QStringLiteral("ATTENZIONE !!! Il campo Sconto non può essere negativo")},
        {"text with trailing blanks", con(u"descrizione", QString(QString(20, QLatin1Char('X')) + QStringLiteral("   "))), {}},
        {"text over its width", con(u"descrizione", QString(21, QLatin1Char('X'))),
         QStringLiteral("ATTENZIONE !!! Il campo descrizione accetta al massimo 20 caratteri")},
        {"no key", {{QStringLiteral("descrizione"), QStringLiteral("SENZA")}},
         QStringLiteral("ATTENZIONE !!! Il campo Codice deve essere inserito !!!")},
        {"blank key", {{QStringLiteral("codice"), QStringLiteral("   ")}},
         QStringLiteral("ATTENZIONE !!! Il campo Codice deve essere inserito !!!")},
        {"null key", {{QStringLiteral("codice"), QVariant()}},
         QStringLiteral("ATTENZIONE !!! Il campo Codice deve essere inserito !!!")},
    };
    ControlliGriglia controlli;
    bool chiesto = false;
    controlli.riga = [&chiesto](Values &) -> Status {
        chiesto = true;
        return {};
    };
    const QStringList prima = righe();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        chiesto = false;
        auto scritta = scriviRigaGriglia(db, tabella, 0, c.riga, controlli);
        EXPECT_EQ(scritta.ok(), c.esito.isEmpty());
        if (!scritta) {
            EXPECT_EQ(scritta.error(), c.esito);
            EXPECT_FALSE(chiesto);
            EXPECT_EQ(righe(), prima);
        }
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM prove WHERE codice = 'C1'")).ok());
        EXPECT_EQ(controllaValori(tabella, c.riga).ok(), c.esito.isEmpty());
    }
}

TEST_F(RigheGriglia, TheRowCheckCompletesOrRefusesBeforeAnythingIsWritten)
{
    ControlliGriglia controlli;
    controlli.riga = [](Values &v) -> Status {
        if (v.at(0).second.toString() == QLatin1String("X1"))
            return fail(Rifiuto);
        v[1].second = QString(v.at(1).second.toString() + QStringLiteral(" (VERIFICATA)"));
        return {};
    };
    auto scritta = scriviRigaGriglia(db, tabella, 0, riga(QStringLiteral("C1"), QStringLiteral("GAMMA")), controlli);
    ASSERT_TRUE(scritta.ok()) << scritta.error().toStdString();
    EXPECT_EQ(scritta->valori.at(1).second.toString(), QStringLiteral("GAMMA (VERIFICATA)"));
    EXPECT_TRUE(righe().contains(QStringLiteral("C1=GAMMA (VERIFICATA)")));

    auto rifiutata = scriviRigaGriglia(db, tabella, 0, riga(QStringLiteral("X1"), QStringLiteral("ICS")), controlli);
    ASSERT_FALSE(rifiutata.ok());
    EXPECT_EQ(rifiutata.error(), Rifiuto);
    EXPECT_EQ(righe().size(), 3);
}

TEST_F(RigheGriglia, AChangeCheckSeesTheStoredRowInsideTheTransactionAndItsRefusalUndoesAll)
{
    QString vista;
    ControlliGriglia controlli;
    controlli.modifica = [&](const Database &d, const Row &prima, const Values &) {
        vista = prima.text(QStringLiteral("descrizione"));
        return scriveERifiuta(d);
    };
    auto scritta = scriviRigaGriglia(db, tabella, a1, riga(QStringLiteral("A2"), QStringLiteral("ALTRA")), controlli);
    ASSERT_FALSE(scritta.ok());
    EXPECT_EQ(scritta.error(), Rifiuto);
    EXPECT_EQ(vista, QStringLiteral("ALFA"));
    EXPECT_TRUE(dentro);
    EXPECT_EQ(note(), 0);
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("A1=ALFA"), QStringLiteral("B1=BETA")}));

    // A new row has no stored row to compare: the check is not asked.
    auto nuova = scriviRigaGriglia(db, tabella, 0, riga(QStringLiteral("C1"), QStringLiteral("GAMMA")), controlli);
    EXPECT_TRUE(nuova.ok()) << nuova.error().toStdString();
}

TEST_F(RigheGriglia, ADeleteCheckRunsInsideTheTransactionAndItsRefusalKeepsTheRow)
{
    ControlliGriglia controlli;
    controlli.eliminazione = [&](const Database &d, const Row &r) -> Status {
        if (r.text(QStringLiteral("codice")) == QLatin1String("A1"))
            return scriveERifiuta(d);
        return {};
    };
    auto rifiutata = eliminaRigaGriglia(db, tabella, a1, controlli);
    ASSERT_FALSE(rifiutata.ok());
    EXPECT_EQ(rifiutata.error(), Rifiuto);
    EXPECT_TRUE(dentro);
    EXPECT_EQ(note(), 0);
    EXPECT_EQ(righe().size(), 2);

    ASSERT_TRUE(eliminaRigaGriglia(db, tabella, b1, controlli).ok());
    EXPECT_EQ(righe(), QStringList{QStringLiteral("A1=ALFA")});
}

class ArchivioAzienda : public testing::Test {
protected:
    void SetUp() override
    {
        Schema schema;
        admin::registerTables(schema);
        tables::registerTables(schema);
        auto aperto = Database::open(test::home() + QStringLiteral("/azienda1.db"), OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        auto r = bringUpToDate(db, schema, Store::Company);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }
    void TearDown() override { EXPECT_EQ(transazioniAperte(), 0); }

    QStringList codici(const QString &sql) const
    {
        QStringList out;
        auto r = db.query(sql);
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        for (const Row &x : r.valueOr({}))
            out << x.value(0).toString();
        return out;
    }

    Database db;
};

TEST_F(ArchivioAzienda, APriceListHeaderKeepsItsCodeFreeAndTheCodeOfAListWithRows)
{
    struct Caso {
        const char *nome;
        std::optional<QString> attuale;
        QString codice;
        QString esito;
        QStringList attesi;
    };
    const QStringList prima{QStringLiteral("A1"), QStringLiteral("B1")};
    const Caso casi[] = {
        {"new", std::nullopt, QStringLiteral("C1"), {}, {QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("C1")}},
        {"new, taken in another case", std::nullopt, QStringLiteral("a1"), MessaggioListinoEsistente, prima},
        {"renamed, no rows", QStringLiteral("A1"), QStringLiteral("A2"), {}, {QStringLiteral("A2"), QStringLiteral("B1")}},
        {"renamed to a taken code", QStringLiteral("A1"), QStringLiteral("B1"), MessaggioListinoEsistente, prima},
        {"renamed with rows", QStringLiteral("B1"), QStringLiteral("B2"), MessaggioListinoConRighe, prima},
        {"same code, other case and blanks", QStringLiteral("B1"), QStringLiteral("b1 "), {}, {QStringLiteral("A1"), QStringLiteral("b1")}},
        {"header gone", QStringLiteral("Z9"), QStringLiteral("Z9"), MessaggioListinoScomparso, prima},
    };
    ASSERT_TRUE(db.script(QStringLiteral("CREATE TABLE listi02 (codlis TEXT COLLATE NOCASE, codart TEXT)")).ok());
    ASSERT_TRUE(db.insert(QStringLiteral("listi02"), {{QStringLiteral("codlis"), QStringLiteral("B1")}}).ok());
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM fistini")).ok());
        for (const QString &codice : prima)
            ASSERT_TRUE(db.insert(QStringLiteral("fistini"), {{QStringLiteral("codlis"), codice},
                                                              {QStringLiteral("dsclistino"), QStringLiteral("PRIMA")},
                                                              {QStringLiteral("perce"), 7}})
                            .ok());
        const TestataListino testata{c.codice, QStringLiteral("DOPO"), QDate(2025, 3, 1), QStringLiteral("NOTE")};
        auto esito = salvaTestataListino(db, c.attuale, testata);
        EXPECT_EQ(transazioniAperte(), 0);
        EXPECT_EQ(esito.ok(), c.esito.isEmpty());
        if (!esito) {
            EXPECT_EQ(esito.error(), c.esito);
        }
        EXPECT_EQ(codici(QStringLiteral("SELECT codlis FROM fistini ORDER BY codlis")), c.attesi);
        const QString scritta = data::rtrim(c.codice);
        auto riga = db.first(QStringLiteral("SELECT * FROM fistini WHERE codlis = ?"), {scritta});
        ASSERT_TRUE(riga.ok());
        if (esito && *riga) {
            EXPECT_EQ((*riga)->text(QStringLiteral("dsclistino")), QStringLiteral("DOPO"));
            EXPECT_EQ((*riga)->text(QStringLiteral("datval")), QStringLiteral("2025-03-01"));
            EXPECT_EQ((*riga)->real(QStringLiteral("perce")), 0);
            EXPECT_EQ((*riga)->text(QStringLiteral("sel")), c.attuale ? QString() : QStringLiteral("Si"));
        }
    }
}

TEST_F(ArchivioAzienda, TheCommissionConfirmWritesTheListAndPercentageIntoEveryBand)
{
    const QVariant nessuno;
    const std::tuple<const char16_t *, QVariant, QVariant> fasce[] = {
        {u"A", 10, 20}, {u"B", 50, 50}, {u"C", 10, nessuno}};
    for (const auto &[descrizione, per1, per2] : fasce)
        ASSERT_TRUE(db.insert(QStringLiteral("provvitab"), {{QStringLiteral("descrizione"), QString::fromUtf16(descrizione)},
                                                            {QStringLiteral("per1"), per1},
                                                            {QStringLiteral("per2"), per2},
                                                            {QStringLiteral("per3"), 0},
                                                            {QStringLiteral("codlis"), QStringLiteral("L1")},
                                                            {QStringLiteral("perceri"), 0.5}})
                        .ok());
    ASSERT_TRUE(assegnaListinoProvvigioni(db, QStringLiteral("L2")).ok());
    auto righe = db.query(QStringLiteral("SELECT codlis, perceri FROM provvitab ORDER BY descrizione"));
    ASSERT_TRUE(righe.ok());
    ASSERT_EQ(righe->size(), 3);
    for (const Row &r : *righe)
        EXPECT_EQ(r.text(QStringLiteral("codlis")), QStringLiteral("L2"));
    EXPECT_DOUBLE_EQ(righe->at(0).real(QStringLiteral("perceri")), 0.28);
    EXPECT_DOUBLE_EQ(righe->at(1).real(QStringLiteral("perceri")), 0.75);
    EXPECT_TRUE(righe->at(2).isNull(QStringLiteral("perceri")));
}

} // namespace
