// The data side of the management and insertion windows: codes, edits,
// deletes refused while other rows refer to the row.

#include "core/contesto.h"
#include "core/tabella_gestita.h"
#include "testbase.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::data;

namespace prova_tabella_gestita {

const QString Rifiutata = QStringLiteral("Questo Elemento non può essere eliminato");
const QString Fissa = QStringLiteral("Il codice 1 è fisso");

class TabellaGestita : public testing::Test {
protected:
    void SetUp() override
    {
        TableDecl t;
        t.name = QStringLiteral("prove");
        t.columns = {integer(QStringLiteral("codice")), text(QStringLiteral("descrizione"), 30),
                     real(QStringLiteral("valore"))};
        t.indexes = {{QStringLiteral("codice"), {QStringLiteral("codice")}, true}};
        t.referrers = {{QStringLiteral("movimenti"), {QStringLiteral("codprova")}, Rifiutata},
                       {QStringLiteral("mancante"), {QStringLiteral("codprova")}, Rifiutata},
                       {QStringLiteral("vecchia"), {QStringLiteral("codprova")}, Rifiutata}};
        schema.add(t);
        TableDecl m;
        m.name = QStringLiteral("movimenti");
        m.columns = {integer(QStringLiteral("codprova"))};
        schema.add(m);
        db = *Database::open(test::home() + QStringLiteral("/azienda1.db"), OpenMode::Create);
        ASSERT_TRUE(bringUpToDate(db, schema, Store::Company).ok());
        // A table an older upgrade made without the referring column.
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE vecchia (altro INTEGER)")).ok());
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO vecchia VALUES (2)")).ok());
        contesto().percorso_archivio = QStringLiteral("azienda1.db");
    }

    DefinizioneTabella definizione() const
    {
        DefinizioneTabella d;
        d.tabella = QStringLiteral("prove");
        d.chiave = QStringLiteral("codice");
        d.descrizione = QStringLiteral("descrizione");
        return d;
    }

    ArchivioTabella archivio() const { return *ArchivioTabella::apri(definizione()); }

    qint64 aggiungi(const QString &descrizione)
    {
        auto c = archivio().aggiungi({{QStringLiteral("descrizione"), descrizione}});
        EXPECT_TRUE(c.ok()) << c.error().toStdString();
        return c.valueOr(-1);
    }

    Schema schema;
    Database db;
};

} // namespace prova_tabella_gestita

using namespace prova_tabella_gestita;

TEST_F(TabellaGestita, NewCodesFollowTheHighestCodeAfterDeletes)
{
    EXPECT_EQ(*archivio().prossimoCodice(), 1);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(aggiungi(QStringLiteral("R%1").arg(i)), i);
    ASSERT_TRUE(archivio().elimina(5, schema).ok());
    EXPECT_EQ(aggiungi(QStringLiteral("DOPO 5")), 8);
    ASSERT_TRUE(archivio().elimina(8, schema).ok());
    EXPECT_EQ(*archivio().prossimoCodice(), 8);
    EXPECT_EQ(aggiungi(QStringLiteral("DOPO 8")), 8);
    EXPECT_EQ(*db.count(QStringLiteral("prove"), {{QStringLiteral("codice"), 5}}), 0);
}

TEST_F(TabellaGestita, ListIsByDescriptionWithoutRegardToCase)
{
    aggiungi(QStringLiteral("mele"));
    aggiungi(QStringLiteral("Arance"));
    aggiungi(QStringLiteral("BANANE"));
    auto elenco = archivio().elenco();
    ASSERT_TRUE(elenco.ok());
    EXPECT_EQ(*elenco, (QList<VoceTabella>{{2, QStringLiteral("Arance")}, {3, QStringLiteral("BANANE")},
                                           {1, QStringLiteral("mele")}}));
}

TEST_F(TabellaGestita, SixteenBitCodesStopAtTheLastOne)
{
    ASSERT_TRUE(db.insert(QStringLiteral("prove"), {{QStringLiteral("codice"), 32767}}).ok());
    auto c = archivio().aggiungi({{QStringLiteral("descrizione"), QStringLiteral("TROPPO")}});
    ASSERT_FALSE(c.ok());
    EXPECT_EQ(c.error(), MessaggioCodiciEsauriti);
    EXPECT_EQ(*db.count(QStringLiteral("prove")), 1);
}

TEST_F(TabellaGestita, EditOfARowNoLongerThereWritesNothing)
{
    const qint64 codice = aggiungi(QStringLiteral("PRIMA"));
    ASSERT_TRUE(archivio().modifica(codice, {{QStringLiteral("descrizione"), QStringLiteral("DOPO")}}).ok());
    EXPECT_EQ((*archivio().leggi(codice))->text(QStringLiteral("descrizione")), QStringLiteral("DOPO"));
    auto s = archivio().modifica(codice + 1, {{QStringLiteral("descrizione"), QStringLiteral("ALTRO")}});
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error(), MessaggioRigaScomparsa);
    EXPECT_EQ(*db.count(QStringLiteral("prove")), 1);
}

TEST_F(TabellaGestita, DeleteIsRefusedOnlyWhileARowRefersToIt)
{
    aggiungi(QStringLiteral("USATA"));
    aggiungi(QStringLiteral("LIBERA"));
    ASSERT_TRUE(db.insert(QStringLiteral("movimenti"), {{QStringLiteral("codprova"), 1}}).ok());

    auto usata = archivio().elimina(1, schema);
    ASSERT_FALSE(usata.ok());
    EXPECT_EQ(usata.error(), Rifiutata);
    EXPECT_EQ(*db.count(QStringLiteral("prove"), {{QStringLiteral("codice"), 1}}), 1);

    // Row 2 is named only by a table without the referring column.
    EXPECT_TRUE(archivio().elimina(2, schema).ok());
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM movimenti")).ok());
    EXPECT_TRUE(archivio().elimina(1, schema).ok());
    EXPECT_EQ(*db.count(QStringLiteral("prove")), 0);
    EXPECT_EQ(archivio().elimina(1, schema).error(), MessaggioRigaScomparsa);
}

TEST_F(TabellaGestita, FixedRowIsNeverDeleted)
{
    DefinizioneTabella d = definizione();
    d.codiceFisso = 1;
    d.messaggioFisso = Fissa;
    ArchivioTabella a(db, d);
    ASSERT_TRUE(a.aggiungi({{QStringLiteral("descrizione"), QStringLiteral("CASSA")}}).ok());
    EXPECT_EQ(a.elimina(1, schema).error(), Fissa);
    EXPECT_EQ(*db.count(QStringLiteral("prove")), 1);
}

TEST(ValoreNumerico, ReadsTheNumberAtTheStartOfTheText)
{
    const std::pair<const char16_t *, double> casi[] = {
        {u"", 0},     {u"abc", 0},  {u"30", 30},     {u"  30 giorni", 30}, {u"30abc", 30}, {u"2.5", 2.5},
        {u".5", 0.5}, {u"-3", -3},  {u"1,5", 1},     {u"7", 7},            {u"+4", 4},     {u"-", 0},
    };
    for (const auto &[testo, atteso] : casi)
        EXPECT_EQ(valoreNumerico(QString::fromUtf16(testo)), atteso) << QString::fromUtf16(testo).toStdString();
}
