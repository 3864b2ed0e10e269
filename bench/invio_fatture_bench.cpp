// 500 ticked invoices sent through the FTP channel to the local test
// servers (explicit-TLS FTP, STARTTLS mail): each XML file checked and
// uploaded, the invoice marked, then its PDF copy (already made) mailed to
// the customer and its XML file to the accountant.  Against a bare libcurl
// loop that uploads the same files over one FTP connection and sends the
// same messages over one mail connection, in the same run, each driven
// through a multi handle as the program does.

#include "app/registrazione.h"
#include "core/credenziali.h"
#include "core/ftp.h"
#include "core/ini.h"
#include "core/percorsi.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"
#include "sales/register/fattura_xml.h"
#include "sales/register/invio_fatture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <cstdio>

using namespace vesk;
using namespace vesk::sales::emesse;

namespace {

constexpr int Fatture = 500;
constexpr int Anno = 2026;
const QString Utente = QStringLiteral("banco");
const QString Password = QStringLiteral("Banco-Segreta-1");

QString b(const char *t) { return QString::fromUtf8(t); }

// One of the local test servers, in a process of its own.
struct ServerBanco {
    QProcess processo;
    int porta = 0;

    bool avvia(const QStringList &argomenti)
    {
        processo.start(b("/usr/bin/python3"), argomenti);
        if (!processo.waitForStarted(10000))
            return false;
        while (!processo.canReadLine())
            if (!processo.waitForReadyRead(15000))
                return false;
        const QByteArray riga = processo.readLine().trimmed();
        porta = riga.startsWith("PORTA ") ? riga.mid(6).toInt() : 0;
        return porta > 0;
    }
    ~ServerBanco()
    {
        processo.kill();
        processo.waitForFinished(10000);
    }
};

QTemporaryDir *cartellaServer = nullptr;
ServerBanco *ftpBanco = nullptr;
ServerBanco *postaBanco = nullptr;
ImpostazioniInvio impBanco;

QString fixture(const char *nome) { return QStringLiteral(VESK_FIXTURES_DIR "/") + b(nome); }
QString certFtp() { return cartellaServer->filePath(b("ftp-cert.pem")); }
QString certPosta() { return cartellaServer->filePath(b("posta-cert.pem")); }

void prepara()
{
    registraTutto();
    cartellaServer = new QTemporaryDir;
    const QString home = cartellaServer->filePath(b("home"));
    QDir().mkpath(home + b("/sito/FattureElettroniche"));
    ftpBanco = new ServerBanco;
    postaBanco = new ServerBanco;
    if (!ftpBanco->avvia({fixture("ftp_server.py"), b("--home"), home, b("--utente"), Utente, b("--password"), Password,
                          b("--porta"), b("0"), b("--cert"), certFtp(), b("--key"), cartellaServer->filePath(b("ftp-key.pem")),
                          b("--tls"), b("1")}) ||
        !postaBanco->avvia({fixture("smtp_server.py"), b("--modo"), b("starttls"), b("--utente"), b("ufficio@alfa.it"),
                            b("--password"), Password, b("--porta"), b("0"), b("--cert"), certPosta(), b("--key"),
                            cartellaServer->filePath(b("posta-key.pem")), b("--arrivi"),
                            cartellaServer->filePath(b("arrivi")), b("--trascrizione"),
                            cartellaServer->filePath(b("trascrizione.txt"))})) {
        std::fprintf(stderr, "test servers not started\n");
        std::exit(1);
    }
    QDir().mkpath(cartellaServer->filePath(b("arrivi")));

    const QString cartellaFatture = percorsi::risolvi(b("fatture"));
    QDir().mkpath(cartellaFatture);
    auto db = data::Database::open(percorsi::risolvi(b("azienda1.db")), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    data::Schema xml;
    registerTables(xml);
    (void)data::bringUpToDate(*db, xml, data::Store::Company);
    {
        data::Transaction tx(*db);
        (void)db->insert(b("utenti"), {{b("codutente"), 1}, {b("dscutente"), b("ALFA SRL")}, {b("indirizzo"), b("VIA ROMA 1")},
                                       {b("cap"), b("00100")}, {b("località"), b("ROMA")}, {b("pr"), b("RM")},
                                       {b("piva"), b("1234567897")}, {b("codfis"), b("01234567897")},
                                       {b("codicetrasmittente"), b("")}, {b("percorsofatture"), cartellaFatture},
                                       {b("server"), b("127.0.0.1")}, {b("email"), b("ufficio@alfa.it")},
                                       {b("portam"), postaBanco->porta}, {b("sslm"), b("0")}});
        for (int c = 1; c <= 50; ++c)
            (void)db->insert(b("clienti"), {{b("codcliente"), c}, {b("dsccliente"), b("CLIENTE %1 SRL").arg(c)},
                                            {b("indirizzo"), b("CORSO ITALIA 5")}, {b("cap"), b("20100")},
                                            {b("citta"), b("MILANO")}, {b("provincia"), b("MI")},
                                            {b("piva"), b("12345678903")}, {b("nazione"), b("cliente%1@esempio.it").arg(c)}});
        for (int n = 1; n <= Fatture; ++n) {
            (void)db->insert(b("fatte"), {{b("codutente"), 1}, {b("anno"), Anno}, {b("numero"), n},
                                          {b("dataor"), b("2026-03-05")}, {b("cliente"), n % 50 + 1},
                                          {b("dsccliente"), b("CLIENTE %1 SRL").arg(n % 50 + 1)},
                                          {b("tipodoc"), b("FATTDIFF")}, {b("codtipdoc"), b("FA")}, {b("iva01"), b("22")},
                                          {b("imp01"), 20.0}, {b("ims01"), 4.4}, {b("totimp"), 20.0}, {b("totiva"), 4.4},
                                          {b("totale"), 24.4}, {b("sel"), b("X")}});
            (void)db->insert(b("fatmo"), {{b("codute"), 1}, {b("bannoc"), Anno}, {b("bnumer"), n}, {b("bns"), 1},
                                          {b("tipmov"), b("AR")}, {b("articoli"), b("A1")}, {b("descrizione"), b("VITE")},
                                          {b("quantita"), 2.0}, {b("prezzo"), 10.0}, {b("sconto"), 0.0},
                                          {b("totrig"), 20.0}, {b("iva"), b("22")}, {b("unitam"), b("PZ")},
                                          {b("bflag1"), b("V")}});
        }
        (void)tx.commit();
    }
    (void)creaFileXml(*db, ParametriXml{1, Anno, b("alfa@pec.alfa.it")}, {}, {});
    // The PDF copies, already made.
    for (int n = 1; n <= Fatture; ++n) {
        auto pdf = percorsoPdfFattura(*db, 1, Anno, n, cartellaFatture);
        QFile f(*pdf);
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray("%PDF-1.4\n").append(QByteArray(30000, 'x')));
    }

    ftp::Server s;
    s.nome = b("fatture1");
    s.host = b("127.0.0.1");
    s.porta = ftpBanco->porta;
    s.utente = Utente;
    s.cartella = b("sito");
    s.ca = certFtp();
    ftp::salvaImpostazioni(s);
    (void)credenziali::scrivi(s.chiavePassword(), Password);
    (void)credenziali::scrivi(credenziali::chiavePosta(1), Password);
    ini::scrivi(b("posta/ca"), certPosta());

    impBanco.societa = 1;
    impBanco.anno = Anno;
    impBanco.descrizioneSocieta = b("ALFA SRL");
    impBanco.indirizzoPec = b("alfa@pec.alfa.it");
    impBanco.percorsoFatture = cartellaFatture;
    impBanco.emailCommercialista = b("studio@esempio.it");
    impBanco.portaPostaRegistro = postaBanco->porta;
}

void ritocca(const data::Database &db)
{
    (void)db.exec(b("UPDATE fatte SET sel = 'X', trx = ''"));
}

void BM_InvioFtp(benchmark::State &state)
{
    auto db = data::Database::open(percorsi::risolvi(b("azienda1.db")));
    for (auto _ : state) {
        state.PauseTiming();
        ritocca(*db);
        state.ResumeTiming();
        PostaRegistro posta(*db, impBanco, {});
        auto esito = inviaFtp(*db, impBanco, {}, &posta);
        if (!esito || esito->inviate() != Fatture) {
            const QString perche = !esito ? esito.error()
                                   : esito->fatture.isEmpty() ? QStringLiteral("nessuna fattura")
                                                              : esito->fatture.first().motivo;
            std::fprintf(stderr, "%s\n", perche.toUtf8().constData());
            state.SkipWithError("the sending failed");
            return;
        }
    }
}
BENCHMARK(BM_InvioFtp)->Unit(benchmark::kMillisecond)->Iterations(1);

struct Invio {
    QByteArray xml;
    QByteArray nome;
    QByteArray pdf;
    QByteArray cliente;
    QByteArray oggetto;
};

QList<Invio> invii()
{
    QList<Invio> out;
    auto db = data::Database::open(percorsi::risolvi(b("azienda1.db")));
    ritocca(*db);
    auto fatture = fattureSelezionate(*db, 1, Anno);
    for (const FatturaInvio &f : *fatture) {
        auto pdf = percorsoPdfFattura(*db, 1, Anno, f.numero, impBanco.percorsoFatture);
        out.append(Invio{QFile::encodeName(f.fileXml), QFileInfo(f.fileXml).fileName().toUtf8(), QFile::encodeName(*pdf),
                         f.nazione->toUtf8(), oggettoPosta(f.numero, f.nomeCliente).toUtf8()});
    }
    return out;
}

// A transfer driven through a multi handle, with waits of at most 20 ms:
// curl_easy_perform's own loop waits a whole second whenever libcurl has
// no socket to watch, which over TLS happens on about every other FTP
// upload, and the bare loop should not pay for that.
CURLcode esegui(CURLM *multi, CURL *easy)
{
    curl_multi_add_handle(multi, easy);
    CURLcode esito = CURLE_OK;
    for (bool finito = false; !finito;) {
        int attivi = 0;
        curl_multi_perform(multi, &attivi);
        int inCoda = 0;
        while (CURLMsg *m = curl_multi_info_read(multi, &inCoda))
            if (m->msg == CURLMSG_DONE) {
                esito = m->data.result;
                finito = true;
            }
        if (!finito && attivi)
            curl_multi_poll(multi, nullptr, 0, 20, nullptr);
        else
            finito = true;
    }
    curl_multi_remove_handle(multi, easy);
    return esito;
}

bool manda(CURLM *multi, CURL *smtp, const QByteArray &a, const QByteArray &oggetto, const QByteArray &allegato)
{
    const QByteArray destinatario = "<" + a + ">";
    const QByteArray soggetto = "Subject: " + oggetto;
    const QByteArray a_ = "To: <" + a + ">";
    curl_slist *rcpt = curl_slist_append(nullptr, destinatario.constData());
    curl_slist *testate = curl_slist_append(nullptr, soggetto.constData());
    testate = curl_slist_append(testate, "From: <ufficio@alfa.it>");
    testate = curl_slist_append(testate, a_.constData());
    curl_mime *mime = curl_mime_init(smtp);
    curl_mimepart *testo = curl_mime_addpart(mime);
    curl_mime_data(testo, "Gentile Cliente \n\rIn allegato le inviamo la fattura", CURL_ZERO_TERMINATED);
    curl_mime_type(testo, "text/plain; charset=UTF-8");
    curl_mimepart *parte = curl_mime_addpart(mime);
    curl_mime_filedata(parte, allegato.constData());
    curl_mime_encoder(parte, "base64");
    curl_easy_setopt(smtp, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(smtp, CURLOPT_HTTPHEADER, testate);
    curl_easy_setopt(smtp, CURLOPT_MIMEPOST, mime);
    const bool ok = esegui(multi, smtp) == CURLE_OK;
    curl_mime_free(mime);
    curl_slist_free_all(rcpt);
    curl_slist_free_all(testate);
    return ok;
}

void BM_InvioFtpNudo(benchmark::State &state)
{
    const QList<Invio> lista = invii();
    const QByteArray utente = Utente.toUtf8();
    const QByteArray password = Password.toUtf8();
    const QByteArray caFtp = QFile::encodeName(certFtp());
    const QByteArray caPosta = QFile::encodeName(certPosta());
    const QByteArray base = "ftp://127.0.0.1:" + QByteArray::number(ftpBanco->porta) + "/sito/FattureElettroniche/";
    const QByteArray urlPosta = "smtp://127.0.0.1:" + QByteArray::number(postaBanco->porta);
    for (auto _ : state) {
        CURLM *multiFtp = curl_multi_init();
        CURLM *multiPosta = curl_multi_init();
        CURL *ftp = curl_easy_init();
        curl_easy_setopt(ftp, CURLOPT_USERNAME, utente.constData());
        curl_easy_setopt(ftp, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(ftp, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(ftp, CURLOPT_CAINFO, caFtp.constData());
        curl_easy_setopt(ftp, CURLOPT_UPLOAD, 1L);
        // As the program does: PASV, since libcurl's EPSV path waits up to
        // a second before some data connections.
        curl_easy_setopt(ftp, CURLOPT_FTP_USE_EPSV, 0L);
        curl_easy_setopt(ftp, CURLOPT_FTP_SKIP_PASV_IP, 1L);
        CURL *smtp = curl_easy_init();
        curl_easy_setopt(smtp, CURLOPT_URL, urlPosta.constData());
        curl_easy_setopt(smtp, CURLOPT_USERNAME, "ufficio@alfa.it");
        curl_easy_setopt(smtp, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(smtp, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(smtp, CURLOPT_CAINFO, caPosta.constData());
        curl_easy_setopt(smtp, CURLOPT_MAIL_FROM, "<ufficio@alfa.it>");
        for (const Invio &i : lista) {
            FILE *file = std::fopen(i.xml.constData(), "rb");
            const QByteArray url = base + i.nome;
            curl_easy_setopt(ftp, CURLOPT_URL, url.constData());
            curl_easy_setopt(ftp, CURLOPT_READDATA, file);
            const bool caricato = esegui(multiFtp, ftp) == CURLE_OK;
            std::fclose(file);
            if (!caricato || !manda(multiPosta, smtp, i.cliente, i.oggetto, i.pdf) ||
                !manda(multiPosta, smtp, "studio@esempio.it", i.oggetto, i.xml)) {
                state.SkipWithError("the bare loop failed");
                break;
            }
        }
        curl_multi_cleanup(multiFtp);
        curl_multi_cleanup(multiPosta);
        curl_easy_cleanup(ftp);
        curl_easy_cleanup(smtp);
    }
}
BENCHMARK(BM_InvioFtpNudo)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("VESK_CREDENTIALS", "file");
    const int esito = banco::esegui(argc, argv, prepara);
    delete ftpBanco;
    delete postaBanco;
    delete cartellaServer;
    return esito;
}
