// The reference tables as a new company database gets them: their seek
// indexes, the cash desk, and the rows of other tables that keep a row
// from being deleted.

#include "finestre_prova.h"
#include "tables/definizioni.h"

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::tables;

namespace {

class TabelleRiferimento : public FinestreTabelle {
protected:
    // A referring table with its referring column, as its subsystem will
    // declare it.
    void colonnaPronta(const QString &tabella, const QString &colonna)
    {
        auto presente = db.hasTable(tabella);
        ASSERT_TRUE(presente.ok());
        const QString sql = *presente ? QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"%2\" INTEGER")
                                      : QStringLiteral("CREATE TABLE \"%1\" (\"%2\" INTEGER)");
        auto colonne = db.columns(tabella);
        ASSERT_TRUE(colonne.ok());
        if (colonne->contains(colonna, Qt::CaseInsensitive))
            return;
        ASSERT_TRUE(db.exec(sql.arg(tabella, colonna)).ok());
    }
};

} // namespace

TEST_F(TabelleRiferimento, SeekIndexesAreUniqueUnderTheirNames)
{
    const std::tuple<const char16_t *, const char16_t *, const char16_t *> indici[] = {
        {u"tabsca", u"tcod", u"tcod"},
        {u"pagamenti", u"codpagamento", u"codpagamento"},
        {u"colori", u"codcol", u"codcol"},
        {u"banche", u"primary", u"codbanca"},
        {u"categorie", u"codcategoria", u"codcategoria"},
    };
    for (const auto &[t, i, c] : indici) {
        const QString tabella = QString::fromUtf16(t);
        const QString colonna = QString::fromUtf16(c);
        SCOPED_TRACE(tabella.toStdString());
        auto indice = db.first(QStringLiteral("SELECT \"unique\" FROM pragma_index_list(?) WHERE name = ?"),
                               {tabella, QString(tabella + QLatin1Char('_') + QString::fromUtf16(i))});
        ASSERT_TRUE(indice.ok());
        ASSERT_TRUE(indice->has_value());
        EXPECT_EQ((*indice)->value(0).toInt(), 1);
        // Code 1 twice is refused by the index (the cash desk already has it).
        if (tabella != QStringLiteral("banche"))
            inserisci(tabella, {{colonna, 1}});
        EXPECT_FALSE(db.insert(tabella, {{colonna, 1}}).ok());
    }
}

TEST_F(TabelleRiferimento, CashDeskIsAddedOnceAndKeepsItsChanges)
{
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE banche SET dscbanca = 'CASSA NEGOZIO' WHERE codbanca = 1")).ok());
    ASSERT_TRUE(data::bringUpToDate(db, schemaProgramma(), data::Store::Company).ok());
    EXPECT_EQ(righe(QStringLiteral("banche")), 1);
    EXPECT_EQ(riga(QStringLiteral("banche"), QStringLiteral("codbanca"), 1)->text(QStringLiteral("dscbanca")),
              QStringLiteral("CASSA NEGOZIO"));
}

TEST_F(TabelleRiferimento, RowsOfOtherTablesKeepTheRowFromBeingDeleted)
{
    struct Caso {
        DefinizioneTabella tabella;
        const char16_t *riferisce;
        const char16_t *colonna;
        QString messaggio;
    };
    const Caso casi[] = {
        {definizioneTabsca(), u"clienti", u"codpagamento", RifiutoPagamento},
        {definizioneTabsca(), u"clienti", u"codpagamento2", RifiutoPagamento},
        {definizioneTabsca(), u"fornitori", u"codpagamento", RifiutoPagamento},
        {definizioneTabsca(), u"testa", u"codpagamento", RifiutoPagamento},
        {definizioneTabsca(), u"bolte", u"codpagamento", RifiutoPagamento},
        {definizioneTabsca(), u"fatte", u"codpagamento", RifiutoPagamento},
        {definizioneTabsca(), u"scadenze", u"codpagamento", RifiutoPagamento},
        {definizioneTabsca(), u"pnota", u"codpagamento", RifiutoPagamento},
        {definizioneColori(), u"articoli", u"colore", RifiutoColore},
        {definizioneBanche(), u"pagamenti", u"codbanca", RifiutoBanca},
        {definizioneBanche(), u"pnota", u"codclifor", RifiutoBanca},
    };
    for (const Caso &c : casi) {
        const QString riferisce = QString::fromUtf16(c.riferisce);
        const QString colonna = QString::fromUtf16(c.colonna);
        SCOPED_TRACE(QString(c.tabella.tabella + QLatin1Char(' ') + riferisce + QLatin1Char('.') + colonna).toStdString());
        ArchivioTabella archivio(db, c.tabella);
        auto codice = archivio.aggiungi({{c.tabella.descrizione, QStringLiteral("DA TENERE")}});
        ASSERT_TRUE(codice.ok()) << codice.error().toStdString();
        colonnaPronta(riferisce, colonna);
        inserisci(riferisce, {{colonna, *codice}});

        auto rifiutata = archivio.elimina(*codice, schemaProgramma());
        ASSERT_FALSE(rifiutata.ok());
        EXPECT_EQ(rifiutata.error(), c.messaggio);
        EXPECT_TRUE(archivio.leggi(*codice)->has_value());

        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM \"%1\"").arg(riferisce)).ok());
        EXPECT_TRUE(archivio.elimina(*codice, schemaProgramma()).ok());
    }
}

TEST_F(TabelleRiferimento, CategoryOfADueDateIsNotDeleted)
{
    DefinizioneTabella categorie;
    categorie.tabella = QStringLiteral("categorie");
    categorie.chiave = QStringLiteral("codcategoria");
    categorie.descrizione = QStringLiteral("dsccategoria");
    ArchivioTabella archivio(db, categorie);
    ASSERT_EQ(*archivio.aggiungi({{QStringLiteral("dsccategoria"), QStringLiteral("VARIE")}}), 1);
    colonnaPronta(QStringLiteral("scadenze"), QStringLiteral("codcategoria"));
    inserisci(QStringLiteral("scadenze"), {{QStringLiteral("codcategoria"), 1}});
    EXPECT_EQ(archivio.elimina(1, schemaProgramma()).error(), RifiutoCategoria);
}
