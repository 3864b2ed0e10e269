// The agents' web price list: the bytes of its lines, the rows it takes
// (list, search, items that exist), the refusals that leave no file, and
// the upload's steps through a scripted FTP connection.

#include "items/magazzino_prova.h"

#include "core/cp1252.h"
#include "pricelists/listino_agenti.h"
#include "pricelists/variazioni.h"

#include <QDir>
#include <QFile>

using namespace vesk;
using namespace vesk::items;
using namespace vesk::pricelists;

namespace {

QString sa(const char *t) { return QString::fromUtf8(t); }

const QDateTime AdessoAgenti(QDate(2026, 12, 12), QTime(9, 5, 41));

QByteArray leggiFileAgenti(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<manca>");
}

class ListinoAgenti : public test::MagazzinoProva {
protected:
    void SetUp() override
    {
        test::MagazzinoProva::SetUp();
        QDir(cartellaVariazioni()).removeRecursively();
    }

    void rigaListino(const QString &codlis, const QString &codart, const data::Values &campi = {})
    {
        data::Values v{{sa("codlis"), codlis}, {sa("codart"), codart}};
        unisci(v, campi);
        auto r = db.insert(sa("listi01"), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    QStringList cartella() const { return QDir(cartellaVariazioni()).entryList(QDir::Files, QDir::Name); }

    // The file of the run: its path and its lines (CR LF stripped).
    QList<QByteArray> righe(const FileListinoAgenti &f)
    {
        QList<QByteArray> r = leggiFileAgenti(f.percorso).split('\n');
        EXPECT_TRUE(r.last().isEmpty());
        r.removeLast();
        for (QByteArray &l : r) {
            EXPECT_TRUE(l.endsWith('\r'));
            l.chop(1);
        }
        return r;
    }
};

TEST_F(ListinoAgenti, LinesByteForByte)
{
    struct Caso {
        const char *nome;
        data::Values riga;
        QVariant qgia;
        QByteArray attesa;
    };
    const Caso casi[] = {
        {"full row, accented text in Windows-1252, description cut to 30",
         {{sa("desart"), sa("CAFFÈ MOKA ARABICA MISCELA DA BAR EXTRA")}, {sa("imbart"), 12}, {sa("umart"), sa("PZ")},
          {sa("ivart"), sa("4")}, {sa("przart"), 1.25}, {sa("desgru"), sa("BAR")}, {sa("desfor"), sa("ROSSI SPA")}},
         340,
         "12/12/2026;A1             ;CAFF\xc8 MOKA ARABICA MISCELA DA ;0012;PZ;04;000001250;0000340;"
         "BAR                 ;ROSSI SPA                                    ;;"},
        {"empty values, a VAT code without digits, a negative stock",
         {{sa("ivart"), sa("E")}, {sa("przart"), 0.25}},
         -12.0,
         "12/12/2026;A1             ;                              ;0000;;00;000000250;-0000012;"
         "                    ;                                             ;;"},
        {"a price of millions grows past its width; price and stock rounded halves to even",
         {{sa("ivart"), sa("22")}, {sa("przart"), 1234567.8915}, {sa("imbart"), 123456}},
         2.5,
         "12/12/2026;A1             ;                              ;123456;;22;1234567892;0000002;"
         "                    ;                                             ;;"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        svuota();
        articolo(sa("A1"), {{sa("qgia"), c.qgia}});
        rigaListino(sa("000"), sa("A1"), c.riga);
        auto f = scriviFileListinoAgenti(db, sa("000"), QString(), QString(), AdessoAgenti);
        ASSERT_TRUE(f.ok()) << f.error().toStdString();
        EXPECT_EQ(f->percorso, cartellaVariazioni() + sa("/A020000.202612120905.txt"));
        EXPECT_EQ(f->righe, 1);
        const auto r = righe(*f);
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r.at(0).toStdString(), c.attesa.toStdString());
    }
}

TEST_F(ListinoAgenti, RowsOfTheListAndSearchInTheGridOrderOnlyForExistingItems)
{
    for (const char *codice : {"A1", "B2", "C3", "D4"})
        articolo(sa(codice));
    rigaListino(sa("000"), sa("C3"), {{sa("desart"), sa("ALFA")}, {sa("desfor"), sa("ZETA")}});
    rigaListino(sa("000"), sa("A1"), {{sa("desart"), sa("GAMMA")}, {sa("desfor"), sa("BETA")}});
    rigaListino(sa("000"), sa("B2"), {{sa("desart"), sa("BETA")}, {sa("desfor"), sa("ALFA")}});
    rigaListino(sa("000"), sa("X9"), {{sa("desart"), sa("DELTA")}});     // no item: left out
    rigaListino(sa("001"), sa("D4"), {{sa("desart"), sa("ALFA")}});      // another list
    struct Caso {
        const char *campo;
        const char *valore;
        QList<QByteArray> codici;
    };
    const Caso casi[] = {{"", "", {"A1", "B2", "C3"}},
                         {"codart", "B", {"B2", "C3"}},
                         {"desart", "BETA", {"B2", "A1"}},
                         {"desfor", "B", {"A1", "C3"}},
                         {"codafo", "", {}}};   // no supplier code: every row has NULL
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.campo);
        auto f = scriviFileListinoAgenti(db, sa("000"), sa(c.campo), sa(c.valore), AdessoAgenti);
        ASSERT_TRUE(f.ok()) << f.error().toStdString();
        if (c.codici.isEmpty()) {
            EXPECT_TRUE(f->percorso.isEmpty());
            continue;
        }
        QList<QByteArray> codici;
        for (const QByteArray &l : righe(*f))
            codici << l.mid(11, 15).trimmed();
        EXPECT_EQ(codici, c.codici);
    }

    // A field that is not a search box's is refused; so is SQL in its place.
    for (const char *campo : {"przart", "codart; DROP TABLE listi01", "1=1 OR codart"})
        EXPECT_FALSE(scriviFileListinoAgenti(db, sa("000"), sa(campo), QString(), AdessoAgenti).ok()) << campo;
    // A list whose items are all missing still makes its (empty) file.
    auto vuoto = scriviFileListinoAgenti(db, sa("000"), sa("codart"), sa("X"), AdessoAgenti);
    ASSERT_TRUE(vuoto.ok());
    EXPECT_EQ(vuoto->righe, 0);
    EXPECT_EQ(leggiFileAgenti(vuoto->percorso), QByteArray());
}

// An item with rows of several dates is written once, with its row in
// force on the day of the run; an item whose rows are all later is left out.
TEST_F(ListinoAgenti, AnItemIsWrittenOnceWithItsRowInForce)
{
    articolo(sa("A1"));
    articolo(sa("B2"));
    rigaListino(sa("000"), sa("A1"), {{sa("datval"), sa("2026-01-01")}, {sa("przart"), 1.0}});
    rigaListino(sa("000"), sa("A1"), {{sa("datval"), sa("2026-12-12")}, {sa("przart"), 2.0}});
    rigaListino(sa("000"), sa("A1"), {{sa("datval"), sa("2026-12-13")}, {sa("przart"), 3.0}});
    rigaListino(sa("000"), sa("B2"), {{sa("datval"), sa("2027-01-01")}, {sa("przart"), 4.0}});
    for (const char *campo : {"", "codart"}) {
        SCOPED_TRACE(campo);
        auto f = scriviFileListinoAgenti(db, sa("000"), sa(campo), QString(), AdessoAgenti);
        ASSERT_TRUE(f.ok()) << f.error().toStdString();
        EXPECT_EQ(f->righe, 1);
        const auto r = righe(*f);
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r.at(0).mid(11, 15).trimmed(), QByteArray("A1"));
        EXPECT_TRUE(r.at(0).contains(";000002000;")) << r.at(0).toStdString();
    }
}

TEST_F(ListinoAgenti, ATextTheFileCannotHoldRefusesTheFileNamingTheItem)
{
    articolo(sa("A1"));
    articolo(sa("B2"));
    rigaListino(sa("000"), sa("A1"), {{sa("desart"), sa("BUONO")}});
    for (const char *testo : {"PREZZO 5€ ŁÓDŹ", "VITI 4;5", "DUE\nRIGHE"}) {
        SCOPED_TRACE(testo);
        ASSERT_TRUE(db.exec(sa("DELETE FROM listi01 WHERE codart = 'B2'")).ok());
        rigaListino(sa("000"), sa("B2"), {{sa("desfor"), sa(testo)}});
        auto f = scriviFileListinoAgenti(db, sa("000"), QString(), QString(), AdessoAgenti);
        ASSERT_FALSE(f.ok());
        EXPECT_TRUE(f.error().contains(sa("B2"))) << f.error().toStdString();
        EXPECT_TRUE(cartella().isEmpty()) << cartella().join(sa(" ")).toStdString();
    }
    // "€" has a Windows-1252 byte.
    ASSERT_TRUE(db.exec(sa("DELETE FROM listi01 WHERE codart = 'B2'")).ok());
    rigaListino(sa("000"), sa("B2"), {{sa("desart"), sa("5€")}});
    auto f = scriviFileListinoAgenti(db, sa("000"), QString(), QString(), AdessoAgenti);
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    EXPECT_EQ(righe(*f).at(1).mid(27, 3), QByteArray("5\x80 "));
}

// A connection that does what it is told to, or fails where it is told to.
struct CanaleAgentiProva {
    bool loginRifiutato = false;
    bool cartellaMancante = false;
    bool caricamentoRotto = false;
    QStringList passi;

    Status connetti()
    {
        passi << sa("connetti");
        return loginRifiutato ? Status(fail(sa("Accesso rifiutato dal server FTP."))) : Status();
    }
    Status cambiaCartella(const QString &c)
    {
        passi << sa("cd ") + c;
        return cartellaMancante ? Status(fail(sa("La cartella non esiste."))) : Status();
    }
    Status carica(const QString &locale, const QString &remoto)
    {
        passi << sa("put ") + remoto;
        EXPECT_TRUE(QFile::exists(locale));
        return caricamentoRotto ? Status(fail(sa("Connessione interrotta."))) : Status();
    }
};

TEST_F(ListinoAgenti, TheUploadSendsThePreparedFileAndDeletesItOnlyOnceSent)
{
    articolo(sa("A1"));
    rigaListino(sa("000"), sa("A1"));
    ASSERT_TRUE(QDir().mkpath(cartellaVariazioni()));
    // Files of other transfers in the same folder.
    const QStringList altri{sa("0123.202601010000.txt"), sa("A010000.202601010000.txt"), sa("variazioni.txt")};
    for (const QString &n : altri) {
        QFile f(cartellaVariazioni() + QLatin1Char('/') + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto f = scriviFileListinoAgenti(db, sa("000"), QString(), QString(), AdessoAgenti);
    ASSERT_TRUE(f.ok());
    const QString nome = sa("A020000.202612120905.txt");

    struct Caso {
        const char *nome;
        CanaleAgentiProva canale;
        EsitoInvioListino esito;
        QStringList passi;
        QStringList stato;
    };
    const Caso casi[] = {
        {"refused login", {true, false, false, {}}, EsitoInvioListino::Connessione, {sa("connetti")},
         {StatoConnessione, StatoNonConnesso, sa("Accesso rifiutato dal server FTP.")}},
        {"missing folder", {false, true, false, {}}, EsitoInvioListino::Cartella, {sa("connetti"), sa("cd clienti/articoli/")},
         {StatoConnessione, StatoConnesso, StatoAreaNonTrovata, sa("La cartella non esiste.")}},
        {"broken upload", {false, false, true, {}}, EsitoInvioListino::Trasferimento,
         {sa("connetti"), sa("cd clienti/articoli/"), sa("put ") + nome},
         {StatoConnessione, StatoConnesso, StatoInvio, StatoNonCompletato, sa("Connessione interrotta.")}},
        {"success", {}, EsitoInvioListino::Effettuato, {sa("connetti"), sa("cd clienti/articoli/"), sa("put ") + nome},
         {StatoConnessione, StatoConnesso, StatoInvio, sa("Trasmissione file  ") + nome + sa(" ...OK"), StatoSuccesso}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        CanaleAgentiProva canale = c.canale;
        QStringList stato;
        const InvioListino esito =
            inviaListinoAgenti(f->percorso, canale, sa("clienti/articoli/"), [&stato](const QString &t) { stato << t; });
        EXPECT_EQ(esito.esito, c.esito);
        EXPECT_EQ(canale.passi, c.passi);
        EXPECT_EQ(stato, c.stato);
        QStringList attesi = altri;
        if (!esito.ok())
            attesi << nome;
        attesi.sort();
        EXPECT_EQ(cartella(), attesi);
    }
}

} // namespace
