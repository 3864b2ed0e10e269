// The shared layouts: the document tables declared from them keep every
// column an older database holds, with its type, and an older database is
// brought up to them with nothing lost.

#include "documenti_prova.h"

#include <QFile>

using namespace vesk;
using namespace vesk::data;

namespace {

QString t(const char *s) { return QString::fromUtf8(s); }

// Table -> column -> declared type, as the file holds them.
using Colonne = QMap<QString, QMap<QString, QString>>;

Colonne colonne(const Database &db)
{
    Colonne c;
    for (const char *tabella : {"testa", "movimenti", "bolte", "bolmo", "fatte", "fatmo", "movimag"}) {
        auto righe = db.query(t("SELECT name, type, dflt_value FROM pragma_table_info(?)"), {t(tabella)});
        EXPECT_TRUE(righe.ok());
        for (const Row &r : std::as_const(*righe))
            c[t(tabella)][r.text(t("name"))] = r.text(t("type")) + QLatin1Char(' ') + r.text(t("dflt_value"));
    }
    return c;
}

Database apri(const char *nome)
{
    auto db = Database::open(test::home() + QLatin1Char('/') + t(nome), OpenMode::Create);
    EXPECT_TRUE(db.ok()) << db.error().toStdString();
    return *db;
}

Database prima()
{
    QFile f(qEnvironmentVariable("VESK_FIXTURES") + t("/documenti_prima.sql"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    Database db = apri("prima.db");
    EXPECT_TRUE(db.script(QString::fromUtf8(f.readAll())).ok());
    return db;
}

TEST(Disposizione, NoColumnIsRenamedDroppedOrRetyped)
{
    const Colonne vecchie = colonne(prima());
    Database nuovo = apri("nuovo.db");
    ASSERT_TRUE(bringUpToDate(nuovo, test::schemaDocumenti(), Store::Company).ok());
    const Colonne nuove = colonne(nuovo);
    ASSERT_EQ(vecchie.size(), 7);
    for (auto tabella = vecchie.begin(); tabella != vecchie.end(); ++tabella)
        for (auto c = tabella->begin(); c != tabella->end(); ++c)
            EXPECT_EQ(nuove[tabella.key()].value(c.key()).toStdString(), c.value().toStdString())
                << tabella.key().toStdString() << "." << c.key().toStdString();
}

TEST(Disposizione, AnOlderDatabaseUpgradesWithNothingLost)
{
    Database db = prima();
    const QStringList tabelle = {t("testa"), t("movimenti"), t("bolte"), t("bolmo"), t("fatte"), t("fatmo")};
    for (const QString &tabella : tabelle)
        ASSERT_TRUE(db.exec(t("INSERT INTO ") + tabella + t(" (descrizione) VALUES ('L''ARTICOLO')"))
                        .ok() ||
                    db.exec(t("INSERT INTO ") + tabella + t(" (codutente, anno, numero, dsccliente) VALUES (1, 2025, 3, 'L''ALBERO')"))
                        .ok());
    ASSERT_TRUE(db.exec(t("INSERT INTO movimag (tabdoc, riga, qgia) VALUES ('bolmo', 1, -4)")).ok());
    const Colonne vecchie = colonne(db);
    auto fatto = bringUpToDate(db, test::schemaDocumenti(), Store::Company);
    ASSERT_TRUE(fatto.ok()) << fatto.error().toStdString();
    const Colonne dopo = colonne(db);
    for (auto tabella = vecchie.begin(); tabella != vecchie.end(); ++tabella)
        for (auto c = tabella->begin(); c != tabella->end(); ++c)
            EXPECT_EQ(dopo[tabella.key()].value(c.key()), c.value()) << c.key().toStdString();
    // The journal gained the document's date, kind and party.
    for (const char *nuova : {"datadoc", "tipodoc", "parte", "stornata"})
        EXPECT_TRUE(dopo[t("movimag")].contains(t(nuova))) << nuova;
    for (const char *tabella : {"testa", "bolte", "fatte"})
        EXPECT_EQ((*db.first(t("SELECT dsccliente FROM ") + t(tabella)))->text(t("dsccliente")), t("L'ALBERO"));
    for (const char *tabella : {"movimenti", "bolmo", "fatmo"})
        EXPECT_EQ((*db.first(t("SELECT descrizione FROM ") + t(tabella)))->text(t("descrizione")), t("L'ARTICOLO"));
    EXPECT_EQ((*db.first(t("SELECT qgia FROM movimag")))->real(t("qgia")), -4);
    // The unique keys are there: a second header with the same number is
    // refused by the file itself.
    EXPECT_FALSE(db.exec(t("INSERT INTO testa (codutente, anno, numero) VALUES (1, 2025, 3)")).ok());
}

} // namespace
