// Sending the e-invoices and mailing the invoice files, without a window:
// the texts of the messages, the customer's addresses, the FTP channel
// against the local FTP server (uploads, marks, lines, each refusal) and
// the certified channel and the mailings against the local mail server.

#include "admin/societa.h"
#include "core/credenziali.h"
#include "core/ftp.h"
#include "documents/documenti_prova.h"
#include "sales/register/fattura_xml.h"
#include "sales/register/invio_fatture.h"
#include "server_ftp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace vesk;
using namespace vesk::sales::emesse;

namespace {

QString iv(const char *s) { return QString::fromUtf8(s); }

TEST(TestiPosta, SubjectAndBodyOfTheMailing)
{
    EXPECT_EQ(oggettoPosta(12, iv("ROSSI SRL")), iv("Documento nr. 12  ROSSI SRL") + QString(36, QLatin1Char(' ')));
    // A name longer than its field is cut to it.
    EXPECT_EQ(oggettoPosta(7, QString(50, QLatin1Char('A'))), iv("Documento nr. 7  ") + QString(45, QLatin1Char('A')));
    EXPECT_EQ(oggettoPec(12, iv("  L'OSTERIA  ")), iv("Documento_nr_12_L'OSTERIA"));
    const QDateTime quando(QDate(2026, 3, 5), QTime(9, 7, 3));
    EXPECT_EQ(testoPosta(iv("ALFA SRL"), quando),
              iv("Gentile Cliente \n\rIn allegato le inviamo la fattura dalla ALFA SRL") + QString(22, QLatin1Char(' ')) +
                  iv(" In data 05/03/2026  alle ore 09:07:03"));
}

TEST(TestiPosta, TheClosingLineCountsWhatWentAndWhatDidNot)
{
    EsitoInvio tutte;
    tutte.fatture = {{1, true, {}}, {2, true, {}}};
    EXPECT_EQ(rigaFinale(tutte), RigaTuttiInviati);
    EsitoInvio parte;
    parte.fatture = {{1, true, {}}, {2, false, iv("no")}, {3, false, iv("no")}};
    EXPECT_EQ(rigaFinale(parte), iv("ATTENZIONE !!! Documenti inviati: 1 - NON inviati: 2"));
    EXPECT_EQ(rigaTrattini(), QString(132, QLatin1Char('-')));
}

TEST(IndirizziCliente, FirstThreePartsTrimmedWithTheirPlace)
{
    struct Caso {
        const char *campo;
        QList<std::pair<int, const char *>> attesi;
    };
    const Caso casi[] = {
        {"", {}},
        {";;", {}},
        {" a@x.it ", {{1, "a@x.it"}}},
        {"a@x.it;b@y.it", {{1, "a@x.it"}, {2, "b@y.it"}}},
        {";b@y.it; c@z.it ;d@w.it", {{2, "b@y.it"}, {3, "c@z.it"}}},
        // A line break inside the field stays in its address, which the
        // sending then refuses by name.
        {"a@x.it\r\nb@y.it", {{1, "a@x.it\r\nb@y.it"}}},
    };
    for (const Caso &c : casi) {
        QList<std::pair<int, QString>> trovati;
        for (const IndirizzoCliente &a : indirizziCliente(iv(c.campo)))
            trovati.append({a.posizione, a.indirizzo});
        QList<std::pair<int, QString>> attesi;
        for (const auto &[p, a] : c.attesi)
            attesi.append({p, iv(a)});
        EXPECT_EQ(trovati, attesi) << c.campo;
    }
}

// A company database with the tables the sending reads, company 1's
// record and accounts, customers and invoices.
class InvioProva : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        data::Schema schema;
        registerTables(schema);
        ASSERT_TRUE(data::bringUpToDate(db, schema, data::Store::Company).ok());
        ASSERT_TRUE(cartella_.isValid());
        ASSERT_TRUE(db.insert(t("utenti"), {{t("codutente"), 1},
                                            {t("dscutente"), t("ALFA SRL")},
                                            {t("indirizzo"), t("VIA ROMA 1")},
                                            {t("cap"), t("00100")},
                                            {t("località"), t("ROMA")},
                                            {t("pr"), t("RM")},
                                            {t("piva"), t("1234567897")},
                                            {t("codfis"), t("01234567897")},
                                            {t("codicetrasmittente"), t("")},
                                            {t("percorsofatture"), cartella_.path()},
                                            {t("server"), t("127.0.0.1")},
                                            {t("email"), t("ufficio@alfa.it")},
                                            {t("portam"), 587},
                                            {t("sslm"), t("0")},
                                            {t("user"), t("")}})
                        .ok());
        cliente(123, "ROSSI SRL", "rossi@esempio.it", "rossi@pec.esempio.it");
        imp.societa = 1;
        imp.anno = 2026;
        imp.descrizioneSocieta = t("ALFA SRL");
        imp.percorsoFatture = cartella_.path();
        imp.indirizzoPec = t("alfa@pec.alfa.it");
        imp.serverPec = t("127.0.0.1");
        imp.portaPec = 465;
        imp.sslPec = 1;
        imp.pecSdi = t("sdi01@pec.fatturapa.it");
        imp.emailCommercialista = t("studio@esempio.it");
        imp.attesa = 5;
        avvisi.stato = [this](const QString &r) { righe << r; };
        avvisi.messaggio = [this](const QString &m) { messaggi << m; };
        avvisi.segnata = [this](qint64 n) { segnate << n; };
    }

    void cliente(qint64 codice, const char *nome, const char *nazione, const char *pec)
    {
        ASSERT_TRUE(db.exec(t("DELETE FROM clienti WHERE codcliente = ?"), {codice}).ok());
        auto r = db.insert(t("clienti"), {{t("codcliente"), codice}, {t("dsccliente"), t(nome)},
                                          {t("indirizzo"), t("CORSO ITALIA 5")}, {t("cap"), t("20100")},
                                          {t("citta"), t("MILANO")}, {t("provincia"), t("MI")},
                                          {t("piva"), t("12345678903")},
                                          {t("nazione"), nazione ? QVariant(t(nazione)) : QVariant()},
                                          {t("pec"), pec ? QVariant(t(pec)) : QVariant()}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    // Invoice `numero` of the customer, one line of 2 x 10 at 22 %.
    void fattura(int numero, const char *sel, const QString &filexml = {}, qint64 codcliente = 123)
    {
        auto r = db.insert(t("fatte"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), numero},
                                        {t("dataor"), t("2026-03-05")}, {t("cliente"), codcliente},
                                        {t("dsccliente"), t("ROSSI SRL")}, {t("tipodoc"), t("FATTDIFF")},
                                        {t("codtipdoc"), t("FA")}, {t("iva01"), t("22")}, {t("imp01"), 20.0},
                                        {t("ims01"), 4.4}, {t("totimp"), 20.0}, {t("totiva"), 4.4},
                                        {t("totale"), 24.4}, {t("sel"), t(sel)}, {t("filexml"), filexml}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        auto l = db.insert(t("fatmo"), {{t("codute"), 1}, {t("bannoc"), 2026}, {t("bnumer"), numero}, {t("bns"), 1},
                                        {t("tipmov"), t("AR")}, {t("articoli"), t("A1")}, {t("descrizione"), t("VITE")},
                                        {t("quantita"), 2.0}, {t("prezzo"), 10.0}, {t("sconto"), 0.0},
                                        {t("totrig"), 20.0}, {t("iva"), t("22")}, {t("unitam"), t("PZ")},
                                        {t("bflag1"), t("V")}});
        ASSERT_TRUE(l.ok()) << l.error().toStdString();
    }

    // The e-invoice files of the ticked invoices, by the writer.
    void scriviXml(int quante)
    {
        auto e = creaFileXml(db, ParametriXml{1, 2026, imp.indirizzoPec}, {}, {});
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
        ASSERT_EQ(e->scritte, quante);
    }

    QString filexml(int numero)
    {
        auto r = db.first(t("SELECT filexml FROM fatte WHERE codutente = 1 AND anno = 2026 AND numero = ?"), {numero});
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? (**r).text(t("filexml")) : QString();
    }

    static QByteArray contenuto(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // sel, trx, trxae and gxml of invoice `numero`, joined by "/".
    QString segni(int numero)
    {
        auto r = db.first(t("SELECT sel, trx, trxae, gxml FROM fatte WHERE codutente = 1 AND anno = 2026 AND numero = ?"),
                          {numero});
        EXPECT_TRUE(r.ok() && r->has_value());
        if (!r.ok() || !r->has_value())
            return t("?");
        const data::Row &x = **r;
        return QStringList{x.text(t("sel")), x.text(t("trx")), x.text(t("trxae")), x.text(t("gxml"))}.join(QLatin1Char('/'));
    }

    QString cartella() const { return cartella_.path(); }

    ImpostazioniInvio imp;
    AvvisiInvio avvisi;
    QStringList righe;
    QStringList messaggi;
    QList<qint64> segnate;

private:
    QTemporaryDir cartella_;
};

TEST_F(InvioProva, NothingTickedSaysSoAndConnectsNowhere)
{
    fattura(1, "", t("x.xml"));
    // No FTP settings and no passwords: a run that tried to connect would
    // be refused instead.
    auto pec = inviaPec(db, imp, avvisi);
    ASSERT_TRUE(pec.ok()) << pec.error().toStdString();
    EXPECT_TRUE(pec->fatture.isEmpty());
    auto viaFtp = inviaFtp(db, imp, avvisi);
    ASSERT_TRUE(viaFtp.ok()) << viaFtp.error().toStdString();
    EXPECT_EQ(righe, (QStringList{RigaNessunaSelezionata, RigaNessunaSelezionata}));
    EXPECT_EQ(segni(1), t("///"));
}

TEST_F(InvioProva, EachMissingSettingStopsTheRunBeforeAnyConnection)
{
    fattura(1, "X", t("x.xml"));
    struct Caso {
        std::function<void(ImpostazioniInvio &)> cambia;
        const char *parte;
    };
    const Caso casi[] = {
        {[](ImpostazioniInvio &i) { i.serverPec.clear(); }, "Server della posta certificata (PEC) non impostato"},
        {[](ImpostazioniInvio &i) { i.indirizzoPec = iv("  "); }, "Indirizzo di posta certificata (PEC) della Società non impostato"},
        {[](ImpostazioniInvio &i) { i.pecSdi.clear(); }, "Indirizzo PEC dell'Agenzia delle Entrate (SDI) non impostato"},
        {[](ImpostazioniInvio &) {}, "Password della posta certificata (PEC) non impostata"},
    };
    for (const Caso &c : casi) {
        ImpostazioniInvio i = imp;
        c.cambia(i);
        auto r = inviaPec(db, i, avvisi);
        ASSERT_FALSE(r.ok()) << c.parte;
        EXPECT_TRUE(r.error().contains(iv(c.parte))) << r.error().toStdString();
    }
    // The FTP channel: no server set for the company.
    auto f = inviaFtp(db, imp, avvisi);
    ASSERT_FALSE(f.ok());
    EXPECT_TRUE(f.error().contains(t("ftp/fatture1/host"))) << f.error().toStdString();
    EXPECT_TRUE(righe.isEmpty()) << righe.join(t("\n")).toStdString();
    EXPECT_EQ(segni(1), t("X///"));
}

const QString PasswordFtpInvio = QStringLiteral("Ftp-Segreta-91!");

// The FTP channel against the local FTP server: the company's server
// "fatture1" with the site folder "sito" and its FattureElettroniche.
class InvioFtp : public InvioProva {
protected:
    void SetUp() override
    {
        if (test::ServerFtp::python().isEmpty())
            GTEST_SKIP() << "python3 con pyftpdlib e pyOpenSSL non disponibile";
        InvioProva::SetUp();
    }

    void avvia(bool tls = true, const QStringList &cartelle = {QStringLiteral("sito/FattureElettroniche")})
    {
        server_.avvia(t("fatture"), PasswordFtpInvio, tls, cartelle);
        ftp::Server s;
        s.nome = serverFtpFatture(1);
        s.host = t("127.0.0.1");
        s.porta = server_.porta();
        s.utente = t("fatture");
        s.cartella = t("sito");
        s.inChiaro = !tls;
        if (tls)
            s.ca = server_.cert();
        ftp::salvaImpostazioni(s);
        ASSERT_TRUE(credenziali::scrivi(s.chiavePassword(), PasswordFtpInvio).ok());
    }

    QString remoto(const QString &nome) const { return server_.home() + t("/sito/FattureElettroniche/") + nome; }

    // The FTP channel with a mailing that only records which invoices it
    // was asked for.
    Result<EsitoInvio> invia()
    {
        return inviaFtp(db, imp, avvisi, nullptr, [this](const FatturaInvio &f) { postate << f.numero; });
    }

    test::ServerFtp server_;
    QList<qint64> postate;
};

TEST_F(InvioFtp, ARefusedLoginOrAMissingFolderStopsBeforeAnyUpload)
{
    fattura(1, "X", t("x.xml"));
    avvia(true, {t("sito")});
    auto r = invia();
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), t("La cartella /sito/FattureElettroniche/ non esiste sul server FTP 127.0.0.1."));
    EXPECT_EQ(righe, QStringList{PrefissoErroreFtp + r.error()});
    // Never made elsewhere.
    EXPECT_FALSE(QDir(server_.home() + t("/sito/FattureElettroniche")).exists());

    righe.clear();
    ASSERT_TRUE(credenziali::scrivi(t("ftp/fatture1"), t("Sbagliata-1")).ok());
    auto negato = invia();
    ASSERT_FALSE(negato.ok());
    EXPECT_EQ(negato.error(), t("Accesso rifiutato dal server FTP 127.0.0.1: controllare utente e password."));
    EXPECT_EQ(righe, QStringList{PrefissoErroreFtp + negato.error()});
    EXPECT_EQ(segni(1), t("X///"));
    EXPECT_TRUE(postate.isEmpty());
}

TEST_F(InvioFtp, AnInvoiceWithoutItsFileGetsALineNamingItAndStaysTicked)
{
    avvia();
    fattura(1, "X", QString());
    fattura(2, "X", cartella() + t("/IT01234567890_00002.xml"));
    auto r = invia();
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    ASSERT_EQ(r->fatture.size(), 2);
    EXPECT_EQ(r->nonInviate(), 2);
    EXPECT_EQ(righe, (QStringList{t("Fattura nr 1 NON INVIATA: file XML non ancora creato"),
                                  t("Fattura nr 2 NON INVIATA: file XML non trovato: ") + cartella() +
                                      t("/IT01234567890_00002.xml"),
                                  t("ATTENZIONE !!! Documenti inviati: 0 - NON inviati: 2")}));
    EXPECT_EQ(segni(1), t("X///"));
    EXPECT_EQ(segni(2), t("X///"));
    EXPECT_TRUE(postate.isEmpty());
    EXPECT_TRUE(QDir(server_.home() + t("/sito/FattureElettroniche")).isEmpty());
}

TEST_F(InvioFtp, PlainFtpOnlyWhereTheServerAllowsItAndTheLineSaysSo)
{
    avvia(false);
    fattura(1, "X", QString());
    auto r = invia();
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_EQ(righe.first(), t("ATTENZIONE: connessione FTP in chiaro (non protetta) con il server 127.0.0.1, "
                               "come consentito dalle impostazioni"));
    // The same server set for TLS is refused.
    ftp::Server s = *ftp::impostazioni(t("fatture1"));
    s.inChiaro = false;
    ftp::salvaImpostazioni(s);
    auto protetto = invia();
    ASSERT_FALSE(protetto.ok());
    EXPECT_TRUE(protetto.error().contains(t("non accetta connessioni protette (TLS)"))) << protetto.error().toStdString();
}

TEST_F(InvioFtp, EachTickedFileIsUploadedUnderItsNameMarkedAndMailedInNumberOrder)
{
    avvia();
    for (int n : {3, 1, 2})
        fattura(n, "X");
    fattura(4, "");
    scriviXml(3);
    // The server refuses invoice 2's file: a folder of its name is in the way.
    const QString nome2 = QFileInfo(filexml(2)).fileName();
    ASSERT_TRUE(QDir().mkpath(remoto(nome2)));
    auto r = invia();
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->inviate(), 2);
    EXPECT_EQ(r->nonInviate(), 1);
    for (int n : {1, 3}) {
        const QString nome = QFileInfo(filexml(n)).fileName();
        EXPECT_EQ(contenuto(remoto(nome)), contenuto(filexml(n))) << n;
        EXPECT_FALSE(contenuto(remoto(nome)).isEmpty());
        EXPECT_EQ(segni(n), t("/T//")) << n;
    }
    EXPECT_EQ(segni(2), t("X///"));
    EXPECT_EQ(segni(4), t("///"));
    EXPECT_EQ(segnate, (QList<qint64>{1, 3}));
    EXPECT_EQ(postate, (QList<qint64>{1, 3}));
    ASSERT_EQ(righe.size(), 10) << righe.join(t("\n")).toStdString();
    const QStringList trasmesso{rigaTrattini(), RigaTrasmesso, rigaTrattini()};
    EXPECT_EQ(righe.mid(0, 3), trasmesso);
    EXPECT_EQ(righe.at(3), t("Fattura nr 1 trasmessa: file ") + QFileInfo(filexml(1)).fileName());
    EXPECT_TRUE(righe.at(4).startsWith(PrefissoErroreFtp + t("Fattura nr 2: Il server FTP 127.0.0.1 non ha accettato il file ") + nome2))
        << righe.at(4).toStdString();
    EXPECT_EQ(righe.mid(5, 3), trasmesso);
    EXPECT_EQ(righe.at(8), t("Fattura nr 3 trasmessa: file ") + QFileInfo(filexml(3)).fileName());
    EXPECT_EQ(righe.at(9), t("ATTENZIONE !!! Documenti inviati: 2 - NON inviati: 1"));

    // The one left ticked goes at the next run, once the server takes it.
    ASSERT_TRUE(QDir(remoto(nome2)).removeRecursively());
    righe.clear();
    auto ancora = invia();
    ASSERT_TRUE(ancora.ok()) << ancora.error().toStdString();
    EXPECT_EQ(ancora->inviate(), 1);
    EXPECT_EQ(segni(2), t("/T//"));
    EXPECT_EQ(righe.last(), RigaTuttiInviati);
}

TEST_F(InvioFtp, AFileEditedDeletedOrNoLongerTheInvoicesIsNotSent)
{
    avvia();
    for (int n : {1, 2, 3, 4})
        fattura(n, "X");
    scriviXml(4);
    {
        QFile f(filexml(1));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray testo = f.readAll();
        ASSERT_TRUE(testo.contains("VITE"));
        testo.replace("VITE", "VITI");
        f.seek(0);
        f.write(testo);
    }
    const QString tolto = filexml(2);
    ASSERT_TRUE(QFile::remove(tolto));
    ASSERT_TRUE(db.exec(t("UPDATE fatmo SET descrizione = 'BULLONE' WHERE bnumer = 3")).ok());
    auto r = invia();
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->inviate(), 1);
    ASSERT_GE(righe.size(), 3);
    EXPECT_TRUE(righe.at(0).startsWith(t("Fattura nr 1 NON INVIATA: file XML non valido o modificato: "))) << righe.at(0).toStdString();
    EXPECT_EQ(righe.at(1), t("Fattura nr 2 NON INVIATA: file XML non trovato: ") + QDir::toNativeSeparators(tolto));
    EXPECT_TRUE(righe.at(2).startsWith(t("Fattura nr 3 NON INVIATA: file XML non valido o modificato: "))) << righe.at(2).toStdString();
    EXPECT_EQ(QDir(server_.home() + t("/sito/FattureElettroniche")).entryList(QDir::Files),
              QStringList{QFileInfo(filexml(4)).fileName()});
    for (int n : {1, 2, 3})
        EXPECT_EQ(segni(n), t("X///")) << n;
    EXPECT_EQ(segni(4), t("/T//"));
}

TEST_F(InvioFtp, TheServerGoneMidRunLeavesTheRestTicked)
{
    avvia();
    for (int n : {1, 2, 3})
        fattura(n, "X");
    scriviXml(3);
    auto r = inviaFtp(db, imp, avvisi, nullptr, [this](const FatturaInvio &f) {
        postate << f.numero;
        server_.ferma();
    });
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->inviate(), 1);
    EXPECT_EQ(r->nonInviate(), 2);
    EXPECT_EQ(segni(1), t("/T//"));
    EXPECT_EQ(segni(2), t("X///"));
    EXPECT_EQ(segni(3), t("X///"));
    EXPECT_EQ(postate, QList<qint64>{1});
    EXPECT_EQ(righe.filter(PrefissoErroreFtp).size(), 2) << righe.join(t("\n")).toStdString();
    EXPECT_EQ(righe.last(), t("ATTENZIONE !!! Documenti inviati: 1 - NON inviati: 2"));
}

} // namespace
