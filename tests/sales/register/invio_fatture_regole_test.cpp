// Sending the e-invoices and mailing the invoice files, without a window:
// the texts of the messages, the customer's addresses, the FTP channel
// against the local FTP server (uploads, marks, lines, each refusal) and
// the certified channel and the mailings against the local mail server.

#include "admin/societa.h"
#include "core/credenziali.h"
#include "core/ftp.h"
#include "core/ini.h"
#include "documents/documenti_prova.h"
#include "sales/editor/editor_fatture.h"
#include "sales/register/fattura_xml.h"
#include "sales/register/invio_fatture.h"
#include "server_ftp.h"
#include "server_smtp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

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

    // What the customer received is the file already sent: the editor
    // refuses to change a line of invoice `numero`, to remove one, to
    // delete the invoice or to block it, and the invoice stays as sent.
    void restaComeInviata(int numero)
    {
        namespace ed = sales::editor;
        const documents::ChiaveDocumento k{1, 2026, numero};
        ed::TestataFattura testata;
        testata.chiave = k;
        testata.tipo = t("FATTDIFF");
        testata.data = t("05/03/2026");
        testata.cliente = 123;
        testata.dsccliente = t("ROSSI SRL");
        ed::RigaFattura riga;
        riga.numero = 1;
        riga.codice = t("A1");
        riga.codiceScelto = t("A1");
        riga.descrizione = t("VITE");
        riga.quantita = t("3");
        riga.prezzo = t("10");
        riga.iva = t("22");
        riga.um = t("PZ");
        auto cambiata = ed::salvaRigaFattura(db, testata, riga);
        ASSERT_FALSE(cambiata.ok());
        EXPECT_EQ(cambiata.error(), ed::MsgDocumentoNonModificabile);
        auto tolta = ed::eliminaRigaFattura(db, k, 1);
        ASSERT_FALSE(tolta.ok());
        EXPECT_EQ(tolta.error(), ed::MsgDocumentoNonModificabile);
        auto eliminata = ed::eliminaFattura(db, k, t("FATTDIFF"));
        ASSERT_FALSE(eliminata.ok());
        EXPECT_EQ(eliminata.error(), ed::MsgDocumentoNonModificabile);
        EXPECT_FALSE(ed::bloccaSbloccaFattura(db, k).ok());
        auto r = db.first(t("SELECT f.totale, f.fl1ts, m.quantita FROM fatte f JOIN fatmo m ON m.codute = f.codutente "
                            "AND m.bannoc = f.anno AND m.bnumer = f.numero WHERE f.codutente = 1 AND f.anno = 2026 "
                            "AND f.numero = ?"),
                          {numero});
        ASSERT_TRUE(r.ok() && r->has_value());
        EXPECT_DOUBLE_EQ((**r).real(t("totale")), 24.4);
        EXPECT_DOUBLE_EQ((**r).real(t("quantita")), 2);
        EXPECT_NE((**r).text(t("fl1ts")), t("T"));
    }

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

// Sent by FTP: the editor leaves it as the customer received it.
TEST_F(InvioFtp, AnInvoiceSentByFtpIsNeitherChangedNorDeleted)
{
    avvia();
    fattura(1, "X");
    scriviXml(1);
    auto r = invia();
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    ASSERT_EQ(r->inviate(), 1);
    ASSERT_EQ(segni(1), t("/T//"));
    restaComeInviata(1);
}

const QString PasswordPecProva = QStringLiteral("Pec-Segreta-55#");
const QString PasswordPostaProva = QStringLiteral("Posta-Segreta-77$");

// The mailings against the local mail server: the certified account logs
// in as the company's certified address, the ordinary one as its e-mail.
class InvioPosta : public InvioProva {
protected:
    void SetUp() override
    {
        if (test::ServerSmtp::python().isEmpty())
            GTEST_SKIP() << "python3 con aiosmtpd e pyOpenSSL non disponibile";
        InvioProva::SetUp();
        ASSERT_TRUE(credenziali::scrivi(credenziali::chiavePec(1), PasswordPecProva).ok());
        ASSERT_TRUE(credenziali::scrivi(credenziali::chiavePosta(1), PasswordPostaProva).ok());
    }

    // The server for the certified account (`pec`) or the ordinary one.
    void avviaPosta(test::ServerSmtp::Modo modo, bool pec, const QStringList &rifiutati = {},
                    const QString &utente = {})
    {
        const QString login = !utente.isEmpty() ? utente : pec ? imp.indirizzoPec : t("ufficio@alfa.it");
        posta_->avvia(modo, login, pec ? PasswordPecProva : PasswordPostaProva, rifiutati);
        ini::scrivi(t("posta/ca"), posta_->cert());
        const bool ssl = modo == test::ServerSmtp::Modo::Smtps;
        imp.portaPec = posta_->porta();
        imp.sslPec = ssl ? 1 : 0;
        imp.portaPostaRegistro = posta_->porta();
        ASSERT_TRUE(db.exec(t("UPDATE utenti SET portam = ?, sslm = ? WHERE codutente = 1"),
                            {posta_->porta(), ssl ? t("1") : t("0")})
                        .ok());
    }

    // Who got what: "recipient: attachment name" for each message.
    QStringList consegne() const
    {
        QStringList r;
        for (const QJsonObject &m : posta_->messaggi()) {
            QStringList a;
            for (const QJsonValue &d : m.value(t("destinatari")).toArray())
                a << d.toString();
            r << a.join(t(",")) + t(": ") + m.value(t("allegati")).toArray().at(0).toObject().value(t("nome")).toString();
        }
        return r;
    }

    // No password in the lines, the messages given, the log or what the
    // server received in clear.
    void nessunaPassword()
    {
        const QString tutto = righe.join(t("\n")) + messaggi.join(t("\n")) + QString::fromUtf8(contenuto(fileLogPosta()));
        for (const QString &p : {PasswordPecProva, PasswordPostaProva}) {
            EXPECT_FALSE(tutto.contains(p));
            for (const QByteArray &r : posta_->righe())
                EXPECT_FALSE(r.startsWith("CHIARO") && r.contains(p.toUtf8())) << r.toStdString();
        }
    }

    // The PDF copy of invoice `numero` where its naming rule puts it.
    QString pdfFinto(int numero)
    {
        auto p = percorsoPdfFattura(db, 1, 2026, numero, imp.percorsoFatture);
        EXPECT_TRUE(p.ok());
        QFile f(*p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 finto\n");
        return *p;
    }

    std::unique_ptr<test::ServerSmtp> posta_ = std::make_unique<test::ServerSmtp>();
};

TEST_F(InvioPosta, TheCertifiedChannelSendsEachTickedFileOverOneConnectionAndMarksIt)
{
    for (const auto modo : {test::ServerSmtp::Modo::StartTls, test::ServerSmtp::Modo::Smtps}) {
        SCOPED_TRACE(int(modo));
        ASSERT_TRUE(db.exec(t("DELETE FROM fatte")).ok());
        ASSERT_TRUE(db.exec(t("DELETE FROM fatmo")).ok());
        righe.clear();
        segnate.clear();
        posta_ = std::make_unique<test::ServerSmtp>();
        avviaPosta(modo, true);
        cliente(124, "  BAR DEL CORSO  ", nullptr, nullptr);
        fattura(1, "X");
        fattura(2, "X", {}, 124);
        fattura(3, "");
        scriviXml(2);
        auto r = inviaPec(db, imp, avvisi);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_EQ(r->inviate(), 2);
        const QList<QJsonObject> m = posta_->messaggi();
        ASSERT_EQ(m.size(), 2);
        EXPECT_EQ(m.at(0).value(t("oggetto")).toString(), t("Documento_nr_1_ROSSI SRL"));
        EXPECT_EQ(m.at(1).value(t("oggetto")).toString(), t("Documento_nr_2_BAR DEL CORSO"));
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(m.at(k).value(t("mittente")).toString(), imp.indirizzoPec);
            EXPECT_EQ(m.at(k).value(t("destinatari")).toArray().at(0).toString(), imp.pecSdi);
            EXPECT_EQ(m.at(k).value(t("utente")).toString(), imp.indirizzoPec);
            EXPECT_EQ(m.at(k).value(t("allegati")).toArray().at(0).toObject().value(t("nome")).toString(),
                      QFileInfo(filexml(k + 1)).fileName());
            EXPECT_EQ(posta_->allegato(m.at(k)), contenuto(filexml(k + 1)));
        }
        EXPECT_EQ(posta_->connessioni(), 1);
        EXPECT_EQ(segni(1), t("//T/"));
        EXPECT_EQ(segni(2), t("//T/"));
        EXPECT_EQ(segni(3), t("///"));
        EXPECT_EQ(segnate, (QList<qint64>{1, 2}));
        EXPECT_EQ(righe, (QStringList{t("Fattura nr 1 inviata a sdi01@pec.fatturapa.it"),
                                      t("Fattura nr 2 inviata a sdi01@pec.fatturapa.it"), RigaTuttiInviati}));
        nessunaPassword();
    }
}

// Sent by certified mail: the same.
TEST_F(InvioPosta, AnInvoiceSentByCertifiedMailIsNeitherChangedNorDeleted)
{
    avviaPosta(test::ServerSmtp::Modo::StartTls, true);
    fattura(1, "X");
    scriviXml(1);
    auto r = inviaPec(db, imp, avvisi);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    ASSERT_EQ(r->inviate(), 1);
    ASSERT_EQ(segni(1), t("//T/"));
    restaComeInviata(1);
}

TEST_F(InvioPosta, TheCertifiedAccountLogsInWithItsUserNameWhenTheCompanyHasOne)
{
    avviaPosta(test::ServerSmtp::Modo::StartTls, true, {}, t("utente.pec"));
    ASSERT_TRUE(db.exec(t("UPDATE utenti SET user = 'utente.pec' WHERE codutente = 1")).ok());
    fattura(1, "X");
    scriviXml(1);
    auto r = inviaPec(db, imp, avvisi);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->inviate(), 1);
    ASSERT_EQ(posta_->messaggi().size(), 1);
    EXPECT_EQ(posta_->messaggi().at(0).value(t("utente")).toString(), t("utente.pec"));
    EXPECT_EQ(posta_->messaggi().at(0).value(t("mittente")).toString(), imp.indirizzoPec);
}

TEST_F(InvioPosta, AWrongPasswordOrARefusedRecipientSendsNothingAndLeavesTheInvoicesTicked)
{
    avviaPosta(test::ServerSmtp::Modo::StartTls, true, {t("sdi01@pec.fatturapa.it")});
    fattura(1, "X");
    fattura(2, "X");
    scriviXml(2);
    auto rifiutato = inviaPec(db, imp, avvisi);
    ASSERT_TRUE(rifiutato.ok()) << rifiutato.error().toStdString();
    EXPECT_EQ(rifiutato->nonInviate(), 2);
    ASSERT_EQ(righe.size(), 3);
    EXPECT_TRUE(righe.at(0).startsWith(t("Fattura nr 1 NON INVIATA: "))) << righe.at(0).toStdString();
    EXPECT_TRUE(righe.at(0).contains(t("550"))) << righe.at(0).toStdString();
    EXPECT_EQ(righe.at(2), t("ATTENZIONE !!! Documenti inviati: 0 - NON inviati: 2"));

    righe.clear();
    ASSERT_TRUE(credenziali::scrivi(credenziali::chiavePec(1), t("Sbagliata-9")).ok());
    auto negato = inviaPec(db, imp, avvisi);
    ASSERT_TRUE(negato.ok()) << negato.error().toStdString();
    EXPECT_EQ(negato->nonInviate(), 2);
    EXPECT_TRUE(righe.at(0).startsWith(t("Fattura nr 1 NON INVIATA: "))) << righe.at(0).toStdString();
    EXPECT_TRUE(posta_->messaggi().isEmpty());
    EXPECT_EQ(segni(1), t("X///"));
    EXPECT_EQ(segni(2), t("X///"));
    EXPECT_TRUE(segnate.isEmpty());
    // Each attempt is in the mail log, with the server's answer.
    const QString log = QString::fromUtf8(contenuto(fileLogPosta()));
    EXPECT_EQ(log.count(t("| NON INVIATO |")), 4) << log.toStdString();
    EXPECT_TRUE(log.contains(t("| Fattura nr 2 | sdi01@pec.fatturapa.it | NON INVIATO |")));
    EXPECT_FALSE(log.contains(t("Sbagliata-9")));
    nessunaPassword();
}

TEST_F(InvioPosta, TheRegisterMailingSendsThePdfToEachAddressAndTheXmlToTheAccountant)
{
    avviaPosta(test::ServerSmtp::Modo::Smtps, false, {t("rifiutato@esempio.it")});
    cliente(123, "ROSSI SRL", " primo@esempio.it ;rifiutato@esempio.it; terzo@esempio.it;quarto@esempio.it", nullptr);
    fattura(1, "X");
    scriviXml(1);
    const QString pdf = pdfFinto(1);
    PostaRegistro posta(db, imp, avvisi);
    ASSERT_TRUE(posta.pronta().ok()) << posta.pronta().error().toStdString();
    auto f = fatturaInvio(db, 1, 2026, 1);
    ASSERT_TRUE(f.ok() && f->has_value());
    EXPECT_TRUE(posta.spedisci(**f));
    const QString xml = QFileInfo(filexml(1)).fileName();
    const QString nomePdf = QFileInfo(pdf).fileName();
    EXPECT_EQ(consegne(), (QStringList{t("primo@esempio.it: ") + nomePdf, t("terzo@esempio.it: ") + nomePdf,
                                       t("studio@esempio.it: ") + xml}));
    ASSERT_EQ(righe.size(), 6) << righe.join(t("\n")).toStdString();
    EXPECT_EQ(righe.at(0), DocumentoInviato + t("primo@esempio.it"));
    EXPECT_TRUE(righe.at(1).contains(t("550"))) << righe.at(1).toStdString();
    EXPECT_EQ(righe.at(2), DocumentoNonInviato);
    EXPECT_EQ(righe.at(3), DocumentoInviatoTerzo + t("terzo@esempio.it"));
    EXPECT_EQ(righe.at(4), XmlInInvio + t("studio@esempio.it"));
    EXPECT_EQ(righe.at(5), XmlInviato + t("studio@esempio.it"));
    const QList<QJsonObject> m = posta_->messaggi();
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m.at(0).value(t("oggetto")).toString(), oggettoPosta(1, t("ROSSI SRL")));
    EXPECT_EQ(m.at(0).value(t("mittente")).toString(), t("ufficio@alfa.it"));
    EXPECT_EQ(m.at(0).value(t("utente")).toString(), t("ufficio@alfa.it"));
    EXPECT_TRUE(m.at(0).value(t("testo")).toString().startsWith(t("Gentile Cliente \n"))) << m.at(0).value(t("testo")).toString().toStdString();
    EXPECT_EQ(posta_->allegato(m.at(0)), contenuto(pdf));
    EXPECT_EQ(posta_->allegato(m.at(2)), contenuto(filexml(1)));
    // One connection, and one more after the refused recipient.
    EXPECT_LE(posta_->connessioni(), 2);
    EXPECT_TRUE(messaggi.isEmpty());
    nessunaPassword();
}

TEST_F(InvioPosta, TheRegisterMailingRefusesBadAddressesAndNamesAMissingOne)
{
    avviaPosta(test::ServerSmtp::Modo::StartTls, false);
    fattura(1, "X");
    scriviXml(1);
    pdfFinto(1);
    struct Caso {
        const char *nazione;
        bool messaggio;
        int consegne;
    };
    const Caso casi[] = {
        {nullptr, true, 0},
        {"", true, 0},
        {" ; ;", true, 0},
        // A line break inside the field: that address is refused by name,
        // the accountant still gets the XML.
        {"uno@esempio.it\r\ndue@esempio.it", false, 1},
        {"senza-chiocciola;due@esempio.it", false, 2},
    };
    int prima = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nazione ? c.nazione : "null");
        cliente(123, "ROSSI SRL", c.nazione, nullptr);
        righe.clear();
        messaggi.clear();
        PostaRegistro posta(db, imp, avvisi);
        auto f = fatturaInvio(db, 1, 2026, 1);
        ASSERT_TRUE(f.ok() && f->has_value());
        EXPECT_EQ(posta.spedisci(**f), !c.messaggio);
        EXPECT_EQ(messaggi, c.messaggio ? QStringList{MsgNessunIndirizzoCliente} : QStringList{});
        const int adesso = int(posta_->messaggi().size());
        EXPECT_EQ(adesso - prima, c.consegne);
        prima = adesso;
        if (!c.messaggio) {
            EXPECT_TRUE(righe.at(1).startsWith(t("indirizzo di posta non valido: "))) << righe.join(t("\n")).toStdString();
            EXPECT_EQ(righe.last(), XmlInviato + t("studio@esempio.it"));
        }
    }
    // The accountant's address empty: the announcing line with nothing
    // after it, and nothing sent to it.
    cliente(123, "ROSSI SRL", "uno@esempio.it", nullptr);
    imp.emailCommercialista.clear();
    righe.clear();
    PostaRegistro posta(db, imp, avvisi);
    auto f = fatturaInvio(db, 1, 2026, 1);
    ASSERT_TRUE(f.ok() && f->has_value());
    EXPECT_TRUE(posta.spedisci(**f));
    EXPECT_EQ(righe, (QStringList{DocumentoInviato + t("uno@esempio.it"), XmlInInvio,
                                  t("Indirizzo del commercialista non impostato: file XML non inviato")}));
    nessunaPassword();
}

TEST_F(InvioPosta, AMissingPdfIsMadeThroughTheCallerOrFailsItsSendBeforeAnyConnection)
{
    avviaPosta(test::ServerSmtp::Modo::StartTls, false);
    fattura(1, "X");
    scriviXml(1);
    imp.emailCommercialista.clear();
    {
        PostaRegistro senza(db, imp, avvisi);
        auto f = fatturaInvio(db, 1, 2026, 1);
        ASSERT_TRUE(f.ok() && f->has_value());
        EXPECT_TRUE(senza.spedisci(**f));
        ASSERT_GE(righe.size(), 2);
        EXPECT_EQ(righe.at(0), DocumentoNonInviatoA + t("rossi@esempio.it"));
        EXPECT_EQ(posta_->connessioni(), 0);
    }
    righe.clear();
    QList<qint64> fatti;
    avvisi.creaPdf = [this, &fatti](qint64 n) -> Status {
        fatti << n;
        pdfFinto(int(n));
        return {};
    };
    PostaRegistro con(db, imp, avvisi);
    auto f = fatturaInvio(db, 1, 2026, 1);
    ASSERT_TRUE(f.ok() && f->has_value());
    EXPECT_TRUE(con.spedisci(**f));
    EXPECT_EQ(fatti, QList<qint64>{1});
    EXPECT_EQ(righe.at(0), DocumentoInviato + t("rossi@esempio.it"));
    // Found the second time: not made again.
    EXPECT_TRUE(con.spedisci(**f));
    EXPECT_EQ(fatti, QList<qint64>{1});
    EXPECT_EQ(posta_->messaggi().size(), 2);
}

// The print window's two modes over every combination of the three ticks.
TEST_F(InvioPosta, ThePrintWindowsModesSendWhatIsTicked)
{
    fattura(1, "");
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET sel = 'X'")).ok());
    scriviXml(1);
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET sel = ''")).ok());
    const QString xml = QFileInfo(filexml(1)).fileName();
    const QString pdf = QFileInfo(pdfFinto(1)).fileName();
    struct Caso {
        bool pec;
        bool invio1, invio2, invio3;
        QStringList consegne;
        QStringList righe;
        bool gxml;
    };
    const QString sdi = t("sdi01@pec.fatturapa.it");
    const QString pecCli = t("rossi@pec.esempio.it");
    const QString comm = t("studio@esempio.it");
    const QString cli = t("rossi@esempio.it");
    const QList<Caso> casi = {
        {true, false, false, false, {}, {XmlInInvio + sdi, RigaElaborazioneTerminata}, false},
        {true, true, false, false, {sdi + t(": ") + xml}, {XmlInInvio + sdi, XmlInviato + sdi, RigaElaborazioneTerminata}, true},
        {true, false, true, false, {pecCli + t(": ") + pdf},
         {XmlInInvio + sdi, PdfInInvio + pecCli, PdfInviato + pecCli, RigaElaborazioneTerminata}, false},
        {true, false, false, true, {comm + t(": ") + xml},
         {XmlInInvio + sdi, XmlInInvio + comm, XmlInviato + comm, RigaElaborazioneTerminata}, false},
        {true, true, true, true, {sdi + t(": ") + xml, pecCli + t(": ") + pdf, comm + t(": ") + xml},
         {XmlInInvio + sdi, XmlInviato + sdi, PdfInInvio + pecCli, PdfInviato + pecCli, XmlInInvio + comm,
          XmlInviato + comm, RigaElaborazioneTerminata},
         true},
        {false, false, false, false, {}, {}, false},
        // invio1 means nothing to the ordinary mode.
        {false, true, false, false, {}, {}, false},
        {false, false, true, false, {cli + t(": ") + pdf}, {DocumentoInviato + cli}, false},
        {false, false, false, true, {comm + t(": ") + xml}, {XmlInInvio + comm, XmlInviato + comm}, false},
        {false, true, true, true, {cli + t(": ") + pdf, comm + t(": ") + xml},
         {DocumentoInviato + cli, XmlInInvio + comm, XmlInviato + comm}, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("pec %1 invio %2%3%4").arg(c.pec).arg(c.invio1).arg(c.invio2).arg(c.invio3).toStdString());
        posta_ = std::make_unique<test::ServerSmtp>();
        avviaPosta(test::ServerSmtp::Modo::StartTls, c.pec);
        ASSERT_TRUE(db.exec(t("UPDATE fatte SET gxml = ''")).ok());
        righe.clear();
        const SceltaInvio scelta{1, 2026, c.invio1, c.invio2, c.invio3};
        if (c.pec) {
            auto porta = spedisciPecStampa(db, imp, scelta, avvisi);
            ASSERT_TRUE(porta.ok()) << porta.error().toStdString();
            EXPECT_EQ(*porta, posta_->porta());
        } else {
            const Status s = spedisciPostaStampa(db, imp, scelta, avvisi);
            ASSERT_TRUE(s.ok()) << s.error().toStdString();
        }
        EXPECT_EQ(consegne(), c.consegne);
        EXPECT_EQ(righe, c.righe);
        EXPECT_EQ(segni(1), c.gxml ? t("///T") : t("///"));
        EXPECT_LE(posta_->connessioni(), 1);
        nessunaPassword();
    }
}

TEST_F(InvioPosta, TheCertifiedModeTakesPort25ForAPortOf0AndMarksNothingWhenTheSendFails)
{
    fattura(1, "X");
    scriviXml(1);
    imp.portaPec = 0;
    imp.attesa = 2;
    auto porta = spedisciPecStampa(db, imp, SceltaInvio{1, 2026, true, false, false}, avvisi);
    ASSERT_TRUE(porta.ok()) << porta.error().toStdString();
    EXPECT_EQ(*porta, 25);
    ASSERT_EQ(righe.size(), 3);
    EXPECT_TRUE(righe.at(1).startsWith(XmlNonInviato)) << righe.at(1).toStdString();
    EXPECT_EQ(segni(1), t("X///"));
}

TEST_F(InvioPosta, AServerWithoutTlsOrWithAnUntrustedCertificateGetsNothing)
{
    fattura(1, "X");
    scriviXml(1);
    avviaPosta(test::ServerSmtp::Modo::Chiaro, true);
    auto chiaro = inviaPec(db, imp, avvisi);
    ASSERT_TRUE(chiaro.ok()) << chiaro.error().toStdString();
    EXPECT_EQ(chiaro->nonInviate(), 1);
    EXPECT_TRUE(righe.at(0).startsWith(t("Fattura nr 1 NON INVIATA: "))) << righe.at(0).toStdString();
    EXPECT_TRUE(posta_->messaggi().isEmpty());
    nessunaPassword();

    posta_ = std::make_unique<test::ServerSmtp>();
    avviaPosta(test::ServerSmtp::Modo::StartTls, true);
    ini::scrivi(t("posta/ca"), QString());
    righe.clear();
    auto ignoto = inviaPec(db, imp, avvisi);
    ASSERT_TRUE(ignoto.ok()) << ignoto.error().toStdString();
    EXPECT_EQ(ignoto->nonInviate(), 1);
    EXPECT_TRUE(righe.at(0).startsWith(t("Fattura nr 1 NON INVIATA: "))) << righe.at(0).toStdString();
    EXPECT_TRUE(posta_->messaggi().isEmpty());
    EXPECT_EQ(segni(1), t("X///"));
    nessunaPassword();
}

} // namespace
