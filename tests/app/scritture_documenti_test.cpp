// No source outside the document core writes a document's header or line
// table by hand: every header, line and status of a document is written
// by the core's save, deletion and status changes, which check the
// document's state and the letters its status fields take.  The document
// tables are those declared on the documents' shared layouts (every
// common column of a header or of a line); the sources are read as they
// are, their comments left out: the SQL texts that UPDATE, INSERT INTO,
// REPLACE INTO or DELETE FROM such a table, and the data layer's row
// writers (`update`, `insert`, `remove` called on a database) handed such
// a table by name, by a text constant or by a layout's table field.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <algorithm>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "app/registrazione.h"
#include "core/schema_programma.h"
#include "data/schema.h"
#include "documents/disposizione.h"

namespace vesk {
namespace {

QString leggiFile(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The source with its comments blanked, each character of a comment
// turned into a blank (a line's end kept), so positions and line numbers
// stay those of the file; string and character literals are kept.
QString senzaCommenti(const QString &s)
{
    QString fuori = s;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = s.at(i);
        if (c == u'/' && i + 1 < n && s.at(i + 1) == u'/') {
            while (i < n && s.at(i) != u'\n')
                fuori[i++] = u' ';
        } else if (c == u'/' && i + 1 < n && s.at(i + 1) == u'*') {
            const qsizetype fine = s.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype fino = fine < 0 ? n : fine + 2;
            for (; i < fino; ++i)
                if (s.at(i) != u'\n')
                    fuori[i] = u' ';
        } else if (c == u'R' && i + 1 < n && s.at(i + 1) == u'"' &&
                   (i == 0 || !(s.at(i - 1).isLetterOrNumber() || s.at(i - 1) == u'_'))) {
            const qsizetype aperta = s.indexOf(u'(', i + 2);
            if (aperta < 0)
                break;
            const QString chiusura = u')' + s.mid(i + 2, aperta - i - 2) + u'"';
            const qsizetype fine = s.indexOf(chiusura, aperta + 1);
            i = fine < 0 ? n : fine + chiusura.size();
        } else if (c == u'"' || (c == u'\'' && !(i > 0 && s.at(i - 1).isLetterOrNumber()))) {
            ++i;
            while (i < n && s.at(i) != c) {
                if (s.at(i) == u'\\')
                    ++i;
                ++i;
            }
            ++i;
        } else {
            ++i;
        }
    }
    return fuori;
}

// The names a source binds to a text for good: `const QString X =
// QStringLiteral("x");` (also `inline const`, and X{...}).
QHash<QString, QString> costanti(const QString &codice)
{
    static const QRegularExpression costante(QStringLiteral(
        R"re(\bconst\s+QString\s+([A-Za-z_]\w*)\s*(?:=|\{|\()\s*(?:[A-Za-z_][\w:]*\s*\(\s*)?(?:u8|u)?"((?:[^"\\]|\\.)*)")re"));
    QHash<QString, QString> nomi;
    for (auto m = costante.globalMatch(codice); m.hasNext();) {
        const auto r = m.next();
        nomi.insert(r.captured(1), r.captured(2));
    }
    return nomi;
}

// The names of every header of the program bound to a text; a name bound
// to two texts is left out.
QHash<QString, QString> costantiIntestazioni(const QString &radice)
{
    QHash<QString, QString> nomi;
    QSet<QString> doppi;
    QDirIterator file(radice, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (file.hasNext()) {
        const QHash<QString, QString> proprie = costanti(senzaCommenti(leggiFile(file.next())));
        for (auto it = proprie.cbegin(); it != proprie.cend(); ++it) {
            if (nomi.contains(it.key()) && nomi.value(it.key()) != it.value())
                doppi.insert(it.key());
            nomi.insert(it.key(), it.value());
        }
    }
    for (const QString &d : std::as_const(doppi))
        nomi.remove(d);
    return nomi;
}

int rigaDi(const QString &testo, qsizetype posto) { return int(testo.left(posto).count(u'\n')) + 1; }

// Where a source writes one of `tabelle` by hand: "file:line: table".
// `relativo` is the source's path under src/.
QStringList scrittureDelSorgente(const QString &relativo, const QString &testo, const QSet<QString> &tabelle,
                                 const QHash<QString, QString> &comuni)
{
    const QString codice = senzaCommenti(testo);
    QStringList trovate;
    const auto aggiungi = [&](qsizetype posto, const QString &tabella) {
        const QString voce = relativo + u':' + QString::number(rigaDi(codice, posto)) + u": "_qs + tabella;
        if (!trovate.contains(voce))
            trovate << voce;
    };

    // SQL text: a statement that writes a table, the table named in the
    // same literal (a schema's prefix and quotes allowed).
    static const QRegularExpression sql(
        QStringLiteral(R"re(\b(?:UPDATE(?:\s+OR\s+\w+)?|(?:INSERT|REPLACE)(?:\s+OR\s+\w+)?\s+INTO|DELETE\s+FROM)\s+)re"
                       R"re((?:[`"\[]?\w+[`"\]]?\s*\.\s*)?[`"\[\\]*(\w+))re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    for (auto m = sql.globalMatch(codice); m.hasNext();) {
        const auto r = m.next();
        const QString nome = r.captured(1).toLower();
        if (tabelle.contains(nome))
            aggiungi(r.capturedStart(0), nome);
    }

    // The data layer's row writers called on a database.
    QHash<QString, QString> nomi = comuni;
    nomi.insert(costanti(codice));
    static const QRegularExpression dichiarata(QStringLiteral(R"(\bDatabase\b\s*>?\s*(?:const\s*)?[&*]?\s*([A-Za-z_]\w*))"));
    QSet<QString> basi{u"db"_qs, u"db_"_qs, u"master"_qs, u"database"_qs};
    for (auto m = dichiarata.globalMatch(codice); m.hasNext();)
        basi.insert(m.next().captured(1));
    static const QRegularExpression richiamo(
        QStringLiteral(R"(\b([A-Za-z_]\w*)\s*(?:\(\s*\))?\s*(?:\.|->)\s*(?:insert|update|remove)\s*\(\s*)"));
    // The first argument: a literal (bare or in a one-argument call), a
    // layout's table field, or a name.
    static const QRegularExpression letterale(
        QStringLiteral(R"re(\G(?:[A-Za-z_][\w:]*\s*\(\s*)?(?:u8|u)?"((?:[^"\\]|\\.)*)")re"));
    static const QRegularExpression campoDisposizione(
        QStringLiteral(R"(\G[A-Za-z_][\w.:]*(?:\(\s*\))?\s*(?:\.|->)\s*(testata|righe)\s*[,)])"));
    static const QRegularExpression nome(QStringLiteral(R"(\G(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*[,)])"));
    for (auto m = richiamo.globalMatch(codice); m.hasNext();) {
        const auto r = m.next();
        if (!basi.contains(r.captured(1)))
            continue;
        const qsizetype dopo = r.capturedEnd(0);
        if (const auto l = letterale.match(codice, dopo); l.hasMatch()) {
            if (tabelle.contains(l.captured(1).toLower()))
                aggiungi(r.capturedStart(0), l.captured(1).toLower());
        } else if (const auto c = campoDisposizione.match(codice, dopo); c.hasMatch()) {
            aggiungi(r.capturedStart(0), u"(the "_qs + c.captured(1) + u" of a document layout)"_qs);
        } else if (const auto n = nome.match(codice, dopo); n.hasMatch()) {
            const QString tabella = nomi.value(n.captured(1)).toLower();
            if (tabelle.contains(tabella))
                aggiungi(r.capturedStart(0), tabella);
        }
    }
    return trovate;
}

// The tables declared on the documents' shared layouts: each has every
// common column of a header, or of a line, of one of the two sides.
QSet<QString> tabelleDocumenti()
{
    registraTutto();
    QList<QStringList> forme;
    for (documents::Lato lato : {documents::Lato::Vendita, documents::Lato::Acquisto})
        for (const QList<data::Column> &colonne : {documents::colonneTestata(lato), documents::colonneRiga(lato)}) {
            QStringList nomi;
            for (const data::Column &c : colonne)
                nomi << c.name.toLower();
            forme << nomi;
        }
    QSet<QString> tabelle;
    for (const data::TableDecl *t : schemaProgramma().tables(data::Store::Company)) {
        QSet<QString> proprie;
        for (const data::Column &c : t->columns)
            proprie.insert(c.name.toLower());
        for (const QStringList &forma : std::as_const(forme))
            if (std::all_of(forma.cbegin(), forma.cend(), [&](const QString &c) { return proprie.contains(c); })) {
                tabelle.insert(t->name.toLower());
                break;
            }
    }
    return tabelle;
}

TEST(ScrittureDocumenti, LeTabelleDeiDocumentiSonoQuelleDelleDisposizioni)
{
    // Every header and line table of the documents, and no other (the
    // barcode split of a supplier order's lines is not a document's table).
    const QSet<QString> tabelle = tabelleDocumenti();
    for (const char *t : {"testa", "movimenti", "bolte", "bolmo", "reste", "resmo", "fatte", "fatmo", "testao",
                          "ordini", "testaof", "ordinif", "invte", "invmo"})
        EXPECT_TRUE(tabelle.contains(QString::fromLatin1(t))) << t;
    EXPECT_FALSE(tabelle.contains(u"ordean"_qs));
    EXPECT_FALSE(tabelle.contains(u"articoli"_qs));
    EXPECT_FALSE(tabelle.contains(u"stati01"_qs));
}

TEST(ScrittureDocumenti, RiconosceLeScrittureAMano)
{
    const QSet<QString> tabelle{u"testa"_qs, u"bolte"_qs, u"fatmo"_qs};
    const QHash<QString, QString> comuni{{u"TabellaBolle"_qs, u"bolte"_qs}};
    struct Caso {
        const char *testo;
        QStringList attese;
    };
    const Caso casi[] = {
        {"auto r = db.exec(QStringLiteral(\"UPDATE testa SET x = ? WHERE numero = ?\"), {1, 2});",
         {u"x.cpp:1: testa"_qs}},
        {"auto r = db.exec(QStringLiteral(\"UPDATE \\\"Testa\\\" SET x = 1\"));", {u"x.cpp:1: testa"_qs}},
        {"int a;\nauto r = d.exec(c(\"DELETE FROM fatmo WHERE a = ?\"), {1});", {u"x.cpp:2: fatmo"_qs}},
        {"auto r = db.exec(u\"INSERT OR REPLACE INTO bolte (a) VALUES (?)\"_qs, {1});", {u"x.cpp:1: bolte"_qs}},
        {"auto n = db.update(QStringLiteral(\"testa\"), v, w);", {u"x.cpp:1: testa"_qs}},
        {"Status f(const data::Database &d2) {\n return d2.remove(k(\"bolte\"), w); }", {u"x.cpp:2: bolte"_qs}},
        {"const QString T = QStringLiteral(\"fatmo\");\nauto n = db.insert(T, v);", {u"x.cpp:2: fatmo"_qs}},
        {"auto n = db.update(TabellaBolle, v, w);", {u"x.cpp:1: bolte"_qs}},
        {"auto n = db.update(d.testata, v, w);", {u"x.cpp:1: (the testata of a document layout)"_qs}},
        // Reading, another table, a comment, a container's insert.
        {"auto r = db.query(QStringLiteral(\"SELECT * FROM testa\"));", {}},
        {"auto r = db.exec(QStringLiteral(\"UPDATE articoli SET x = 1\"));", {}},
        {"// db.exec(QStringLiteral(\"UPDATE testa SET x = 1\"));", {}},
        {"/* UPDATE testa */ auto n = db.update(QStringLiteral(\"codean\"), v, w);", {}},
        {"valori.insert(QStringLiteral(\"testa\"), 1);", {}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(scrittureDelSorgente(u"x.cpp"_qs, QString::fromUtf8(c.testo), tabelle, comuni), c.attese) << c.testo;
}

TEST(ScrittureDocumenti, NessunaScritturaAManoFuoriDalNucleo)
{
    const QString radice = QStringLiteral(VESK_SORGENTI);
    const QSet<QString> tabelle = tabelleDocumenti();
    ASSERT_FALSE(tabelle.isEmpty());
    const QHash<QString, QString> comuni = costantiIntestazioni(radice);
    QStringList scritture;
    QDirIterator file(radice, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (file.hasNext()) {
        const QString percorso = file.next();
        const QString relativo = percorso.mid(radice.size() + 1);
        // The core itself, and the data layer beneath it, write them.
        if (relativo.startsWith(u"documents/"_qs) || relativo.startsWith(u"data/"_qs))
            continue;
        scritture += scrittureDelSorgente(relativo, leggiFile(percorso), tabelle, comuni);
    }
    scritture.sort();
    EXPECT_TRUE(scritture.isEmpty()) << "written outside the document core:\n"
                                     << scritture.join(u'\n').toStdString();
}

} // namespace
} // namespace vesk
