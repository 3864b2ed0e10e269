// The FTP runs of the data exchange over a channel of the test's own (a
// server folder kept in memory that may refuse a delete or an upload):
// which names are fetched, the delete only after the import committed,
// the rerun without duplicates, a file that fails kept on the server and
// moved to "errori"; the agents' files byte by byte and their upload.

#include "exchange/archivio_scambio.h"

#include "exchange/file_agenti.h"
#include "exchange/scarico_ordini.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <map>

using namespace vesk;
using namespace vesk::exchange;
using namespace vesk::test;

namespace {

// The server's folder: names and contents, in listing order.
class CanaleProva {
public:
    Status connetti() { return connesso ? Status() : fail(so("Accesso rifiutato.")); }
    Status cambiaCartella(const QString &c) { return c == cartella ? Status() : fail(so("La cartella non esiste.")); }
    Result<QStringList> elenca() { return nomi; }
    Status scarica(const QString &nome, const QString &locale)
    {
        QFile f(locale);
        if (!f.open(QIODevice::WriteOnly))
            return fail(f.errorString());
        f.write(file.at(nome));
        return {};
    }
    Status elimina(const QString &nome)
    {
        if (nonEliminabili.contains(nome))
            return fail(so("Permesso negato."));
        nomi.removeAll(nome);
        file.erase(nome);
        return {};
    }
    Status carica(const QString &locale, const QString &remoto)
    {
        ++tentativi;
        if (int(caricati.size()) >= limiteCaricamenti)
            return fail(so("Connessione interrotta."));
        QFile f(locale);
        if (!f.open(QIODevice::ReadOnly))
            return fail(f.errorString());
        caricati[remoto] = f.readAll();
        return {};
    }

    void metti(const QString &nome, const QByteArray &contenuto)
    {
        nomi << nome;
        file[nome] = contenuto;
    }

    bool connesso = true;
    QString cartella = so("/www/clienti/gandorix/");
    QStringList nomi;
    std::map<QString, QByteArray> file;
    QSet<QString> nonEliminabili;
    std::map<QString, QByteArray> caricati;
    int limiteCaricamenti = 1000;
    int tentativi = 0;
};

class Scarico : public ImportaOfferte {
protected:
    EsitoScarico scarica(const QString &remota = {})
    {
        PassiScarico p;
        p.stato = [this](const QString &t) { log << t; };
        p.etichetta = [this](const QString &t) { etichetta = t; };
        p.importa = [this](const QString &percorso) { return importaOfferte(db, 1, percorso, {}); };
        return scaricaOfferte(canale, remota.isEmpty() ? canale.cartella : remota, cartella(), p);
    }
    QString cartella() const { return home() + so("/vesk/ordini"); }

    CanaleProva canale;
    QString etichetta;
};

TEST_F(Scarico, FetchesOnlyOrderFilesAndDeletesThemOnceImported)
{
    canale.metti(so("ORD1.txt"), rigaSemplice("1"));
    canale.metti(so("readme.txt"), "leggimi");
    canale.metti(so("ord2.txt"), rigaSemplice("2"));
    canale.metti(so("ORD x.txt"), rigaSemplice("3"));
    // A file an earlier run left is removed, never imported; "errori" stays.
    ASSERT_TRUE(QDir().mkpath(cartella() + so("/errori")));
    QFile vecchio(cartella() + so("/ORD9.txt"));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write(rigaSemplice("9"));
    vecchio.close();
    QFile errato(cartella() + so("/errori/ORD8.txt"));
    ASSERT_TRUE(errato.open(QIODevice::WriteOnly));
    errato.close();

    const EsitoScarico e = scarica();
    EXPECT_EQ(e.importati, QStringList{so("ORD1.txt")});
    EXPECT_EQ(e.scartati, QStringList{so("ORD x.txt")});
    EXPECT_EQ(canale.nomi, (QStringList{so("readme.txt"), so("ord2.txt"), so("ORD x.txt")}));
    EXPECT_EQ(conta("testa"), 1);
    EXPECT_FALSE(QFile::exists(vecchio.fileName()));
    EXPECT_TRUE(QFile::exists(errato.fileName()));
    EXPECT_EQ(etichetta, EtichettaTerminataFile + so("ORD1.txt"));
    const QStringList attese = {StatoMiConnetto, StatoServerConnesso, StatoScaricoOrdini,
                                so("ATTENZIONE !!! Il file \"ORD x.txt\" ha un nome non valido: resta sul server"),
                                StatoServerScollegato, StatoElaborazioneTerminata};
    for (const QString &a : attese)
        EXPECT_TRUE(log.contains(a)) << a.toStdString();
    EXPECT_TRUE(log.contains(StatoFileRicevuto + so("ORD1.txt")));
    EXPECT_EQ(log.last(), StatoElaborazioneTerminata);
}

TEST_F(Scarico, AnEmptyFolderAndAMissingOneEndTheRun)
{
    scarica();
    EXPECT_TRUE(log.contains(StatoNessunOrdine));
    EXPECT_EQ(log.last(), StatoServerScollegato);
    EXPECT_EQ(etichetta, EtichettaTerminata);

    log.clear();
    canale.metti(so("ORD1.txt"), rigaSemplice("1"));
    scarica(so("/altrove/"));
    EXPECT_EQ(log.filter(so("ATTENZIONE !!! Cartella degli ordini non trovata sul server")).size(), 1);
    EXPECT_EQ(log.last(), StatoElaborazioneTerminata);
    EXPECT_EQ(conta("testa"), 0);
    log.clear();
    canale.connesso = false;
    const EsitoScarico e = scarica();
    EXPECT_FALSE(e.connesso);
    EXPECT_TRUE(log.contains(StatoConnessioneFallita));
}

TEST_F(Scarico, ListsBeyondAHundredNames)
{
    for (int i = 1; i <= 130; ++i)
        canale.metti(so("ORD%1.txt").arg(i, 3, 10, QLatin1Char('0')), rigaSemplice(QByteArray::number(i).constData()));
    const EsitoScarico e = scarica();
    EXPECT_EQ(e.importati.size(), 130);
    EXPECT_TRUE(canale.nomi.isEmpty());
    EXPECT_EQ(conta("testa"), 130);
}

TEST_F(Scarico, ARefusedDeleteDoesNotImportTwice)
{
    canale.metti(so("ORD1.txt"), rigaSemplice("1") + rigaSemplice("2"));
    canale.nonEliminabili << so("ORD1.txt");
    EsitoScarico e = scarica();
    EXPECT_EQ(e.nonEliminati, QStringList{so("ORD1.txt")});
    EXPECT_TRUE(log.filter(so("non è stato cancellato dal server")).size() == 1);
    EXPECT_EQ(conta("testa"), 2);

    // The next run finds it again: the register keeps it from a second import.
    canale.nonEliminabili.clear();
    log.clear();
    e = scarica();
    EXPECT_EQ(e.giaImportati, QStringList{so("ORD1.txt")});
    EXPECT_TRUE(canale.nomi.isEmpty());
    EXPECT_EQ(conta("testa"), 2);
    EXPECT_EQ(conta("movimenti"), 2);
}

TEST_F(Scarico, AFileThatFailsStaysOnTheServerAndGoesToErrori)
{
    canale.metti(so("ORD1.txt"), rigaSemplice("1") + rigaSemplice("2", "ZZ"));
    canale.metti(so("ORD2.txt"), rigaSemplice("3"));
    const EsitoScarico e = scarica();
    EXPECT_EQ(e.rifiutati, QStringList{so("ORD1.txt")});
    EXPECT_EQ(e.importati, QStringList{so("ORD2.txt")});
    EXPECT_EQ(canale.nomi, QStringList{so("ORD1.txt")});
    EXPECT_TRUE(QFile::exists(cartella() + so("/errori/ORD1.txt")));
    EXPECT_EQ(log.filter(so("Riga 2: l'articolo ZZ non esiste in archivio.")).size(), 1);
    EXPECT_EQ(conta("testa"), 1);
}

class FileAgenti : public ImportaOfferte {
protected:
    void SetUp() override
    {
        ImportaOfferte::SetUp();
        ASSERT_TRUE(db.update(so("clienti"),
                              {{so("indirizzo"), so("VIA ROMA 1")}, {so("cap"), so("00100")}, {so("citta"), so("ROMA")},
                               {so("provincia"), so("RM")}, {so("telefono1"), so("06123")}},
                              {{so("codcliente"), 7}})
                        .ok());
        ASSERT_TRUE(db.update(so("sedi"), {{so("indirizzo"), so("VIA PO 2")}, {so("giornov"), so("LUNEDI")},
                                           {so("frequenza"), so("SETTIMANALE")}},
                              {{so("codcliente"), 7}})
                        .ok());
        inserisci("agenti", {{so("codage"), 6}, {so("stato"), so("0")}});
        inserisci("agenti", {{so("codage"), 8}, {so("stato"), so("1")}});
        inserisci("clienti", {{so("codcliente"), 8}, {so("dsccliente"), so("ALFA")}, {so("codlis"), so("L1")},
                              {so("agente"), 5}, {so("stato"), so("A")}});
        inserisci("clienti", {{so("codcliente"), 10}, {so("dsccliente"), so("ZETA")}, {so("agente"), 5},
                              {so("stato"), so("A")}});
        inserisci("clienti", {{so("codcliente"), 11}, {so("dsccliente"), so("SOSPESO")}, {so("agente"), 5},
                              {so("codlis"), so("L2")}, {so("stato"), so("S")}});
        inserisci("clienti", {{so("codcliente"), 12}, {so("dsccliente"), so("BLOCCATO")}, {so("agente"), 8},
                              {so("codlis"), so("L1")}, {so("stato"), so("A")}});
        ASSERT_TRUE(db.exec(so("DELETE FROM listi01")).ok());
        inserisci("listi01", {{so("codlis"), so("L1")}, {so("codart"), so("A1")}, {so("desart"), so("ARTICOLO UNO")},
                              {so("przart"), 12.5}, {so("imbart"), 6}, {so("umart"), so("PZ")}, {so("ivart"), so("4")},
                              {so("desgru"), so("BEVANDE")}, {so("desfor"), so("FORNITORE SPA")}});
        // An item that is not on file gives no line.
        inserisci("listi01", {{so("codlis"), so("L1")}, {so("codart"), so("ZZ")}, {so("przart"), 1.0}});
        ASSERT_TRUE(db.update(so("articoli"), {{so("qgia"), 120}}, {{so("codart"), so("A1")}}).ok());
        // A file of the folder that is not this run's.
        ASSERT_TRUE(QDir().mkpath(cartella()));
        QFile negozio(cartella() + so("/012.202001010000.txt"));
        ASSERT_TRUE(negozio.open(QIODevice::WriteOnly));
        negozio.close();
    }

    QString cartella() const { return home() + so("/vesk/variazioni"); }
    Result<QStringList> prepara()
    {
        return clientiInternet(db, cartella(), QDateTime(QDate(2023, 7, 4), QTime(9, 18)),
                               [this](const QString &t) { log << t; });
    }
    QByteArray leggi(const QString &nome)
    {
        QFile f(cartella() + QLatin1Char('/') + nome);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        return f.readAll();
    }
};

QByteArray pad(const char *t, int n) { return QByteArray(t).leftJustified(n, ' ', true); }

TEST_F(FileAgenti, WritesTheThreeFilesOfEachAgentByteByByte)
{
    auto scritti = prepara();
    ASSERT_TRUE(scritti.ok()) << scritti.error().toStdString();
    const QString suffisso = so("005.202307040918.txt");
    EXPECT_EQ(*scritti, (QStringList{cartella() + so("/C130") + suffisso, cartella() + so("/S020") + suffisso,
                                     cartella() + so("/L130") + suffisso}));
    const QByteArray data = "04/07/2023;";
    EXPECT_EQ(leggi(so("C130") + suffisso),
              data + pad("8", 15) + ";" + pad("ALFA", 30) + ";;;;;;;;L1 ;;;\r\n" +
                  data + pad("7", 15) + ";" + pad("BAR DELL'ANGOLO DI ROSSI MARIO", 30) +
                  ";VIA ROMA 1;00100;ROMA;RM;01234567897;;;L1 ;06123;;\r\n" +
                  data + pad("10", 15) + ";" + pad("ZETA", 30) + ";;;;;;;;   ;;;\r\n");
    EXPECT_EQ(leggi(so("S020") + suffisso),
              data + pad("7", 15) + ";002;" + pad("MAGAZZINO", 30) + ";VIA PO 2;;;;LUNEDI;;;SETTIMANALE;;;\r\n");
    // The list both customers use is written once.
    EXPECT_EQ(leggi(so("L130") + suffisso), data + pad("A1", 15) + ";" + pad("ARTICOLO UNO", 30) +
                                                ";0006;PZ;04;000012500;" + pad("BEVANDE", 20) + ";" +
                                                pad("FORNITORE SPA", 45) + ";L1 ;0000120;\r\n");
    EXPECT_TRUE(log.contains(so("L'agente 6 non ha clienti attivi: nessun file per lui")));
    EXPECT_TRUE(log.contains(StatoElaboroCliente + QString::fromLatin1(pad("ALFA", 30))));
    EXPECT_TRUE(log.contains(StatoPreparatoAgente + so("5")));
    EXPECT_EQ(QDir(cartella()).entryList(QDir::Files).size(), 4);
}

TEST_F(FileAgenti, AControlCharacterOrAWideCodeRefusesTheRun)
{
    const struct {
        const char *tabella, *campo;
        QVariant valore;
        qint64 cliente;
        const char *attesa;
    } casi[] = {
        {"clienti", "dsccliente", so("BAR\tTAB"), 7, "Cliente 7: il campo ragione sociale contiene caratteri di controllo"},
        {"clienti", "indirizzo", so("VIA;ROMA"), 7, "Cliente 7: il campo indirizzo contiene il separatore \";\""},
        {"sedi", "codsed", 1234, 7, "Cliente 7, sede 1234: il campo codice sede (1234) non sta in 3 cifre"},
    };
    for (const auto &c : casi) {
        const QVariant prima = db.first(so("SELECT %1 AS v FROM %2 WHERE codcliente = ?").arg(so(c.campo), so(c.tabella)),
                                        {c.cliente})
                                   ->value()
                                   .value(so("v"));
        ASSERT_TRUE(db.update(so(c.tabella), {{so(c.campo), c.valore}}, {{so("codcliente"), c.cliente}}).ok());
        auto r = prepara();
        ASSERT_FALSE(r.ok()) << c.campo;
        EXPECT_EQ(r.error(), QString::fromUtf8(c.attesa));
        // Only the shop's file stays.
        EXPECT_EQ(QDir(cartella()).entryList(QDir::Files), QStringList{so("012.202001010000.txt")});
        ASSERT_TRUE(db.update(so(c.tabella), {{so(c.campo), prima}}, {{so("codcliente"), c.cliente}}).ok());
    }
}

TEST_F(FileAgenti, AnUploadFailingAfterOneFileEndsWithTheWarning)
{
    auto scritti = prepara();
    ASSERT_TRUE(scritti.ok());
    CanaleProva canale;
    canale.limiteCaricamenti = 1;
    log.clear();
    EXPECT_FALSE(invioClienti(*scritti, canale, canale.cartella, [this](const QString &t) { log << t; }));
    EXPECT_EQ(canale.caricati.size(), 1u);
    EXPECT_EQ(canale.tentativi, 1 + TentativiInvio);
    EXPECT_TRUE(log.contains(pricelists::StatoNonCompletato));
    EXPECT_FALSE(log.contains(pricelists::StatoSuccesso));
    // The file that went is gone; the two others and the shop's file stay.
    EXPECT_EQ(QDir(cartella()).entryList(QDir::Files).size(), 3);

    CanaleProva buono;
    log.clear();
    EXPECT_TRUE(invioClienti(scritti->mid(1), buono, buono.cartella, [this](const QString &t) { log << t; }));
    EXPECT_EQ(log.last(), pricelists::StatoSuccesso);
    EXPECT_EQ(QDir(cartella()).entryList(QDir::Files), QStringList{so("012.202001010000.txt")});
}

} // namespace
