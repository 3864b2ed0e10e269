#include "sales/register/invio_fatture.h"

#include "admin/societa.h"
#include "core/contesto.h"
#include "core/credenziali.h"
#include "core/ftp.h"
#include "core/percorsi.h"
#include "core/smtp.h"
#include "documents/disposizione.h"
#include "documents/salvataggio.h"
#include "sales/register/fattura_xml.h"
#include "sales/register/fatture_stampa.h"
#include "sales/register/nome_pdf.h"
#include "sales/register/registro_fatture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace vesk::sales::emesse {

using data::Database;
using data::Row;
using data::Transaction;

namespace {

const QString SegnoInvio = QStringLiteral("T");

// The rows a run reads: the invoice with its customer's name and
// addresses (a customer missing from `clienti` reads as nulls).
const QString SelectFatturaInvio = QStringLiteral(
    "SELECT f.numero, f.anno, f.cliente, f.filexml, f.dsccliente, c.codcliente AS codicetrovato, "
    "c.dsccliente AS nomecliente, c.nazione, c.pec "
    "FROM fatte f LEFT JOIN clienti c ON c.codcliente = f.cliente ");

std::optional<QString> testoOInvio(const Row &r, const QString &campo)
{
    return r.isNull(campo) ? std::nullopt : std::optional<QString>(r.text(campo));
}

FatturaInvio fatturaInvioDaRiga(const Row &r)
{
    FatturaInvio f;
    f.numero = r.integer(QStringLiteral("numero"));
    f.anno = int(r.integer(QStringLiteral("anno")));
    f.cliente = r.integer(QStringLiteral("cliente"));
    f.fileXml = r.text(QStringLiteral("filexml")).trimmed();
    f.clienteTrovato = !r.isNull(QStringLiteral("codicetrovato"));
    const QString nome = r.text(QStringLiteral("nomecliente"));
    // The customer's own name when it has one, else the invoice's.
    f.nomeCliente = f.clienteTrovato && !nome.trimmed().isEmpty() ? nome : r.text(QStringLiteral("dsccliente"));
    f.nazione = testoOInvio(r, QStringLiteral("nazione"));
    f.pec = testoOInvio(r, QStringLiteral("pec"));
    return f;
}

void rigaInvio(const AvvisiInvio &avvisi, const QString &testo)
{
    if (avvisi.stato)
        avvisi.stato(testo);
}

void fileInCorsoInvio(const AvvisiInvio &avvisi, const FatturaInvio &f)
{
    if (avvisi.file)
        avvisi.file(f.fileXml.isEmpty() ? QString() : QDir::toNativeSeparators(percorsi::risolvi(f.fileXml)));
}

QString nrFatturaInvio(qint64 numero) { return QStringLiteral("Fattura nr %1").arg(numero); }

// Appends one message's outcome to the mail log; a log that cannot be
// written does not stop the sending.
void registraPostaInvio(qint64 numero, const QString &destinatario, const Status &esito)
{
    const QString file = fileLogPosta();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile log(file);
    if (!log.open(QIODevice::Append | QIODevice::Text))
        return;
    QString risposta = esito ? QStringLiteral("accettato dal server") : esito.error();
    risposta.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString testo = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                          QStringLiteral(" | Fattura nr %1 | ").arg(numero) + destinatario + QStringLiteral(" | ") +
                          (esito ? QStringLiteral("INVIATO") : QStringLiteral("NON INVIATO")) + QStringLiteral(" | ") +
                          risposta + QLatin1Char('\n');
    log.write(testo.toUtf8());
}

// Sends one message and records its outcome.
Status mandaMessaggio(smtp::Client &client, qint64 numero, const QString &mittente, const QString &destinatario,
                const QString &oggetto, const QString &testo, const QString &allegato)
{
    Status esito;
    if (!smtp::indirizzoValido(destinatario))
        esito = fail(QStringLiteral("indirizzo di posta non valido: \"%1\"").arg(destinatario));
    else
        esito = client.invia(smtp::Messaggio{mittente, {destinatario}, oggetto, testo, allegato});
    registraPostaInvio(numero, destinatario, esito);
    return esito;
}

// The password of `chiave`; refused when the store has none, with `cosa`
// naming the account.
Result<QString> passwordInvio(const QString &chiave, const QString &cosa)
{
    auto p = credenziali::leggi(chiave);
    if (!p)
        return p.failure();
    if (p->isEmpty())
        return fail(QStringLiteral("ATTENZIONE !!! Password %1 non impostata per la Società: nessun invio eseguito").arg(cosa));
    return *p;
}

Failure mancanteInvio(const QString &cosa)
{
    return fail(QStringLiteral("ATTENZIONE !!! %1 non impostato per la Società: nessun invio eseguito").arg(cosa));
}

ParametriXml parametriXmlInvio(const ImpostazioniInvio &imp, int anno)
{
    return ParametriXml{imp.societa, anno, imp.indirizzoPec};
}

// Whether invoice `f`'s XML file can leave: written, on disk, and still
// the invoice's own checked file.  The failure is the reason.
Status fileXmlDaInviare(const Database &db, const ImpostazioniInvio &imp, const FatturaInvio &f)
{
    if (f.fileXml.isEmpty())
        return fail(QStringLiteral("file XML non ancora creato"));
    const QString percorso = percorsi::risolvi(f.fileXml);
    if (!QFileInfo(percorso).isFile())
        return fail(QStringLiteral("file XML non trovato: ") + QDir::toNativeSeparators(percorso));
    if (Status s = controllaFileFattura(db, parametriXmlInvio(imp, f.anno), {imp.societa, f.anno, f.numero}, percorso); !s)
        return fail(QStringLiteral("file XML non valido o modificato: ") + s.error());
    return {};
}

// Sets the sending mark `campo` of invoice `numero` to "T", whatever the
// invoice's state; an invoice no longer on file is said so.
Status segnaInvio(const Database &db, int societa, int anno, qint64 numero, const QString &campo)
{
    static const documents::Disposizione fatture = documents::disposizione(QStringLiteral("fatte"), QStringLiteral("fatmo"));
    documents::CambioStati c;
    c.disposizione = fatture;
    c.documenti = {{societa, anno, numero}};
    c.campo = campo;
    c.valore = SegnoInvio;
    c.azione = documents::Azione::Segna;
    c.assentiIgnorati = true;
    auto scritte = documents::cambiaStati(db, c);
    if (!scritte)
        return scritte.failure();
    if (*scritte == 0)
        return fail(MsgRigaNonInArchivio, Causa::Scomparsa);
    return {};
}

// Marks invoice `numero` sent: `campo` ("trx" or "trxae") "T" and `sel`
// cleared, in a transaction of its own.
Status segnaInviataInvio(const Database &db, int societa, int anno, qint64 numero, bool ftp)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (Status s = segnaInvio(db, societa, anno, numero, ftp ? QStringLiteral("trx") : QStringLiteral("trxae")); !s)
        return s;
    documents::CambioStati c;
    c.disposizione = documents::disposizione(QStringLiteral("fatte"), QStringLiteral("fatmo"));
    c.documenti = {{societa, anno, numero}};
    c.campo = QStringLiteral("sel");
    c.valore = QString();
    c.azione = documents::Azione::Segna;
    c.assentiIgnorati = true;
    if (auto scritte = documents::cambiaStati(db, c); !scritte)
        return scritte.failure();
    return tx.commit();
}

Status segnaGxmlInvio(const Database &db, int societa, int anno, qint64 numero)
{
    return segnaInvio(db, societa, anno, numero, QStringLiteral("gxml"));
}

// Records the outcome of one invoice with its line.
void esitoFatturaInvio(EsitoInvio &esito, const AvvisiInvio &avvisi, qint64 numero, const Status &s, const QString &rigaInviata)
{
    esito.fatture.append(EsitoFattura{numero, s.ok(), s.ok() ? QString() : s.error()});
    rigaInvio(avvisi, s ? rigaInviata : nrFatturaInvio(numero) + QStringLiteral(" NON INVIATA: ") + s.error());
}

// Marks the invoice and tells the caller; a mark that fails is the
// invoice's outcome.
Status segnaEAvvisaInvio(const Database &db, const ImpostazioniInvio &imp, const AvvisiInvio &avvisi, const FatturaInvio &f,
                    bool ftp)
{
    Status s = segnaInviataInvio(db, imp.societa, f.anno, f.numero, ftp);
    if (!s)
        return fail(QStringLiteral("inviata ma non segnata: ") + s.error());
    if (avvisi.segnata)
        avvisi.segnata(f.numero);
    return {};
}

// The PDF copy of `f`, made first through the caller when it is missing.
Result<QString> pdfProntoInvio(const Database &db, const ImpostazioniInvio &imp, const AvvisiInvio &avvisi, const FatturaInvio &f)
{
    auto percorso = percorsoPdfFattura(db, imp.societa, f.anno, f.numero, imp.percorsoFatture);
    if (!percorso)
        return percorso.failure();
    if (!QFileInfo::exists(*percorso) && avvisi.creaPdf) {
        if (Status fatto = avvisi.creaPdf(f.numero); !fatto)
            return fatto.failure();
    }
    return percorso;
}

smtp::Server serverPecInvio(const ImpostazioniInvio &imp, const ContoOrdinario &conto)
{
    smtp::Server s;
    s.host = imp.serverPec.trimmed();
    s.porta = imp.portaPec == 0 ? 25 : imp.portaPec;
    s.ssl = imp.sslPec == 1;
    // The account's own user name when the company has one, else its
    // certified address.
    s.utente = conto.utentePec.trimmed().isEmpty() ? imp.indirizzoPec.trimmed() : conto.utentePec.trimmed();
    s.ca = smtp::caImpostata();
    s.attesa = imp.attesa;
    return s;
}

smtp::Server serverOrdinarioInvio(const ImpostazioniInvio &imp, const ContoOrdinario &conto, int porta)
{
    smtp::Server s;
    s.host = conto.server.trimmed();
    s.porta = porta;
    s.ssl = conto.ssl;
    s.utente = conto.email.trimmed();
    s.ca = smtp::caImpostata();
    s.attesa = imp.attesa;
    return s;
}

// What the certified account needs, checked before any connection.
Status controllaPecInvio(const ImpostazioniInvio &imp)
{
    if (imp.serverPec.trimmed().isEmpty())
        return mancanteInvio(QStringLiteral("Server della posta certificata (PEC)"));
    if (imp.indirizzoPec.trimmed().isEmpty())
        return mancanteInvio(QStringLiteral("Indirizzo di posta certificata (PEC) della Società"));
    if (imp.portaPec < 0 || imp.portaPec > 65535)
        return fail(QStringLiteral("ATTENZIONE !!! Porta %1 della posta certificata (PEC) non valida: nessun invio eseguito")
                        .arg(imp.portaPec));
    return {};
}

// The account of the ordinary mailing, checked before any connection.
Status controllaOrdinarioInvio(const ContoOrdinario &conto)
{
    if (conto.server.trimmed().isEmpty())
        return mancanteInvio(QStringLiteral("Server della posta elettronica"));
    if (conto.email.trimmed().isEmpty())
        return mancanteInvio(QStringLiteral("Indirizzo di posta elettronica della Società"));
    return {};
}

QList<IndirizzoCliente> partiInvio(const QString &nazione, int quante)
{
    QList<IndirizzoCliente> out;
    const QStringList p = nazione.split(QLatin1Char(';'));
    for (int i = 0; i < p.size() && i < quante; ++i) {
        // Blanks around an address go; a line break inside one stays, so
        // that the address is refused by name.
        const QString a = p.at(i).trimmed();
        if (!a.isEmpty())
            out.append(IndirizzoCliente{i + 1, a});
    }
    return out;
}

// The accountant's copy of the XML file, as every mailing ends.
void xmlAlCommercialistaInvio(smtp::Client &client, const ImpostazioniInvio &imp, const AvvisiInvio &avvisi, const FatturaInvio &f,
                         const QString &mittente, const QString &oggetto, const QString &testo)
{
    const QString comm = imp.emailCommercialista.trimmed();
    rigaInvio(avvisi, XmlInInvio + comm);
    if (comm.isEmpty()) {
        rigaInvio(avvisi, QStringLiteral("Indirizzo del commercialista non impostato: file XML non inviato"));
        return;
    }
    Status s;
    if (f.fileXml.isEmpty()) {
        s = fail(QStringLiteral("file XML non ancora creato"));
        registraPostaInvio(f.numero, comm, s);
    } else {
        s = mandaMessaggio(client, f.numero, mittente, comm, oggetto, testo, percorsi::risolvi(f.fileXml));
    }
    rigaInvio(avvisi, s ? XmlInviato + comm : XmlNonInviato + s.error());
}

} // namespace

ImpostazioniInvio impostazioniSessione()
{
    const Contesto &c = contesto();
    ImpostazioniInvio imp;
    imp.societa = c.codice_societa;
    imp.anno = c.anno_lavoro;
    imp.descrizioneSocieta = c.descrizione_societa.value();
    imp.percorsoFatture = c.percorso_fatture;
    imp.indirizzoPec = c.indirizzo_pec;
    imp.serverPec = c.server_pec;
    imp.portaPec = c.porta_pec;
    imp.sslPec = c.ssl_pec;
    imp.pecSdi = c.pec_sdi;
    imp.emailCommercialista = c.email_commercialista;
    return imp;
}

QString rigaTrattini() { return QString(132, QLatin1Char('-')); }

int EsitoInvio::inviate() const
{
    return int(std::count_if(fatture.cbegin(), fatture.cend(), [](const EsitoFattura &e) { return e.inviata; }));
}

int EsitoInvio::nonInviate() const { return int(fatture.size()) - inviate(); }

QString rigaFinale(const EsitoInvio &esito)
{
    if (esito.nonInviate() == 0)
        return RigaTuttiInviati;
    return QStringLiteral("ATTENZIONE !!! Documenti inviati: %1 - NON inviati: %2").arg(esito.inviate()).arg(esito.nonInviate());
}

QString oggettoPosta(qint64 numero, const QString &nomeCliente)
{
    return QStringLiteral("Documento nr. ") + QString::number(numero) + QStringLiteral("  ") +
           nomeCliente.leftJustified(45, QLatin1Char(' '), true);
}

QString testoPosta(const QString &descrizioneSocieta, const QDateTime &quando)
{
    return QStringLiteral("Gentile Cliente ") + QStringLiteral("\n\r") + QStringLiteral("In allegato le inviamo la fattura dalla ") +
           descrizioneSocieta.leftJustified(30, QLatin1Char(' '), true) + QStringLiteral(" In data ") +
           quando.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  alle ore ") +
           quando.time().toString(QStringLiteral("hh:mm:ss"));
}

QString oggettoPec(qint64 numero, const QString &nomeCliente)
{
    return QStringLiteral("Documento_nr_") + QString::number(numero) + QLatin1Char('_') + nomeCliente.trimmed();
}

QList<IndirizzoCliente> indirizziCliente(const QString &nazione) { return partiInvio(nazione, 3); }

Result<ContoOrdinario> contoOrdinario(const Database &db, int societa)
{
    auto r = db.first(QStringLiteral("SELECT server, email, sslm, portam, user FROM utenti WHERE codutente = ?"), {societa});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return fail(QStringLiteral("ATTENZIONE !!! Dati della Società %1 non presenti in archivio").arg(societa), Causa::Scomparsa);
    const Row &row = **r;
    ContoOrdinario c;
    c.server = row.text(QStringLiteral("server")).trimmed();
    c.email = row.text(QStringLiteral("email")).trimmed();
    c.ssl = row.text(QStringLiteral("sslm")).trimmed() == QLatin1String("1");
    c.porta = int(row.integer(QStringLiteral("portam")));
    c.utentePec = row.text(QStringLiteral("user")).trimmed();
    return c;
}

Result<QList<FatturaInvio>> fattureSelezionate(const Database &db, int societa, int anno)
{
    auto righe = db.query(SelectFatturaInvio + QStringLiteral("WHERE f.codutente = ? AND f.anno = ? AND f.sel = ? ORDER BY f.numero"),
                          {societa, anno, SelSegnata});
    if (!righe)
        return righe.failure();
    QList<FatturaInvio> out;
    for (const Row &r : *righe)
        out.append(fatturaInvioDaRiga(r));
    return out;
}

Result<std::optional<FatturaInvio>> fatturaInvio(const Database &db, int societa, int anno, qint64 numero)
{
    auto r = db.first(SelectFatturaInvio + QStringLiteral("WHERE f.codutente = ? AND f.anno = ? AND f.numero = ?"),
                      {societa, anno, numero});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<FatturaInvio>();
    return std::optional<FatturaInvio>(fatturaInvioDaRiga(**r));
}

Result<std::optional<RecapitiCliente>> recapitiCliente(const Database &db, qint64 cliente)
{
    auto r = db.first(QStringLiteral("SELECT nazione, pec, codiceAE FROM clienti WHERE codcliente = ?"), {cliente});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<RecapitiCliente>();
    const Row &row = **r;
    return std::optional<RecapitiCliente>(RecapitiCliente{testoOInvio(row, QStringLiteral("nazione")),
                                                          testoOInvio(row, QStringLiteral("pec")),
                                                          testoOInvio(row, QStringLiteral("codiceAE"))});
}

Result<QString> percorsoPdfFattura(const Database &db, int societa, int anno, qint64 numero, const QString &percorsoFatture)
{
    auto f = leggiFatturaStampa(db, societa, anno, int(numero));
    if (!f)
        return f.failure();
    if (!f->has_value())
        return fail(QStringLiteral("ATTENZIONE !!!! Documento %1/%2 non presente in archivio ...").arg(numero).arg(anno));
    auto cartella = cartellaFatture(percorsoFatture);
    if (!cartella)
        return cartella.failure();
    const FatturaStampa &s = **f;
    return emesse::percorsoPdf(*cartella, nomeFilePdf(s.cliente, s.parte.nome, s.numero, s.data));
}

QString fileLogPosta() { return percorsi::cartellaDati() + QStringLiteral("/vesk/log.txt"); }

Result<EsitoInvio> inviaPec(const Database &db, const ImpostazioniInvio &imp, const AvvisiInvio &avvisi)
{
    auto fatture = fattureSelezionate(db, imp.societa, imp.anno);
    if (!fatture)
        return fatture.failure();
    if (fatture->isEmpty()) {
        rigaInvio(avvisi, RigaNessunaSelezionata);
        return EsitoInvio{};
    }
    if (Status s = controllaPecInvio(imp); !s)
        return s.failure();
    if (imp.pecSdi.trimmed().isEmpty())
        return mancanteInvio(QStringLiteral("Indirizzo PEC dell'Agenzia delle Entrate (SDI)"));
    auto conto = contoOrdinario(db, imp.societa);
    if (!conto)
        return conto.failure();
    auto pw = passwordInvio(credenziali::chiavePec(imp.societa), QStringLiteral("della posta certificata (PEC)"));
    if (!pw)
        return pw.failure();
    smtp::Client client(serverPecInvio(imp, *conto), *pw);
    const QString sdi = imp.pecSdi.trimmed();
    const QString mittente = imp.indirizzoPec.trimmed();
    const QString testo = testoPosta(imp.descrizioneSocieta, QDateTime::currentDateTime());
    EsitoInvio esito;
    for (const FatturaInvio &f : *fatture) {
        fileInCorsoInvio(avvisi, f);
        Status s = fileXmlDaInviare(db, imp, f);
        if (s)
            s = mandaMessaggio(client, f.numero, mittente, sdi, oggettoPec(f.numero, f.nomeCliente), testo,
                         percorsi::risolvi(f.fileXml));
        if (s)
            s = segnaEAvvisaInvio(db, imp, avvisi, f, false);
        esitoFatturaInvio(esito, avvisi, f.numero, s, nrFatturaInvio(f.numero) + QStringLiteral(" inviata a ") + sdi);
    }
    rigaInvio(avvisi, rigaFinale(esito));
    return esito;
}

struct PostaRegistro::Stato {
    Database db;
    ImpostazioniInvio imp;
    AvvisiInvio avvisi;
    Result<ContoOrdinario> conto = fail(QString());
    Status pronta;
    std::unique_ptr<smtp::Client> client;
};

PostaRegistro::PostaRegistro(const Database &db, ImpostazioniInvio imp, AvvisiInvio avvisi) : s_(std::make_unique<Stato>())
{
    s_->db = db;
    s_->imp = std::move(imp);
    s_->avvisi = std::move(avvisi);
    s_->conto = contoOrdinario(db, s_->imp.societa);
    if (!s_->conto) {
        s_->pronta = s_->conto.failure();
        return;
    }
    if (Status s = controllaOrdinarioInvio(*s_->conto); !s) {
        s_->pronta = s;
        return;
    }
    auto pw = passwordInvio(credenziali::chiavePosta(s_->imp.societa), QStringLiteral("della posta elettronica"));
    if (!pw) {
        s_->pronta = pw.failure();
        return;
    }
    // The register mails through port 25, whatever the account's own port.
    s_->client = std::make_unique<smtp::Client>(serverOrdinarioInvio(s_->imp, *s_->conto, s_->imp.portaPostaRegistro), *pw);
}

PostaRegistro::~PostaRegistro() = default;

Status PostaRegistro::pronta() const { return s_->pronta; }

Result<QString> PostaRegistro::percorsoPdf(const FatturaInvio &f) const
{
    return percorsoPdfFattura(s_->db, s_->imp.societa, f.anno, f.numero, s_->imp.percorsoFatture);
}

bool PostaRegistro::spedisci(const FatturaInvio &f)
{
    const AvvisiInvio &avvisi = s_->avvisi;
    if (!s_->client) {
        rigaInvio(avvisi, nrFatturaInvio(f.numero) + QStringLiteral(": posta non inviata: ") + s_->pronta.error());
        return false;
    }
    QList<IndirizzoCliente> clienti;
    if (f.clienteTrovato) {
        clienti = indirizziCliente(f.nazione.value_or(QString()));
        if (clienti.isEmpty()) {
            rigaInvio(avvisi, nrFatturaInvio(f.numero) + QStringLiteral(": ") + MsgNessunIndirizzoCliente);
            if (avvisi.messaggio)
                avvisi.messaggio(MsgNessunIndirizzoCliente);
            return false;
        }
    }
    const QString mittente = s_->conto->email;
    const QString oggetto = oggettoPosta(f.numero, f.nomeCliente);
    const QString testo = testoPosta(s_->imp.descrizioneSocieta, QDateTime::currentDateTime());
    std::optional<Result<QString>> pdf;
    for (const IndirizzoCliente &a : clienti) {
        if (!pdf)
            pdf = pdfProntoInvio(s_->db, s_->imp, avvisi, f);
        Status s;
        if (!*pdf) {
            s = pdf->failure();
            registraPostaInvio(f.numero, a.indirizzo, s);
        } else {
            s = mandaMessaggio(*s_->client, f.numero, mittente, a.indirizzo, oggetto, testo, **pdf);
        }
        if (s) {
            rigaInvio(avvisi, (a.posizione < 3 ? DocumentoInviato : DocumentoInviatoTerzo) + a.indirizzo);
        } else if (a.posizione == 1) {
            rigaInvio(avvisi, DocumentoNonInviatoA + a.indirizzo);
            rigaInvio(avvisi, s.error());
        } else {
            rigaInvio(avvisi, s.error());
            rigaInvio(avvisi, DocumentoNonInviato);
        }
    }
    xmlAlCommercialistaInvio(*s_->client, s_->imp, avvisi, f, mittente, oggetto, testo);
    return true;
}

Result<EsitoInvio> inviaFtp(const Database &db, const ImpostazioniInvio &imp, const AvvisiInvio &avvisi,
                            PostaRegistro *posta, const std::function<void(const FatturaInvio &)> &dopoCaricamento)
{
    auto fatture = fattureSelezionate(db, imp.societa, imp.anno);
    if (!fatture)
        return fatture.failure();
    if (fatture->isEmpty()) {
        rigaInvio(avvisi, RigaNessunaSelezionata);
        return EsitoInvio{};
    }
    const QString nome = serverFtpFatture(imp.societa);
    auto server = ftp::impostazioni(nome);
    if (!server)
        return fail(server.error() + QStringLiteral(" (impostazione ftp/%1/host)").arg(nome));
    server->attesa = imp.attesa;
    auto pw = passwordInvio(server->chiavePassword(), QStringLiteral("del server FTP ") + nome);
    if (!pw)
        return pw.failure();
    if (posta) {
        if (Status s = posta->pronta(); !s)
            return s.failure();
    }
    ftp::Client client(*server, *pw);
    if (server->inChiaro)
        rigaInvio(avvisi, QStringLiteral("ATTENZIONE: connessione FTP in chiaro (non protetta) con il server %1, "
                                    "come consentito dalle impostazioni")
                         .arg(server->host));
    if (Status s = client.connetti(); !s) {
        rigaInvio(avvisi, PrefissoErroreFtp + s.error());
        return s.failure();
    }
    if (Status s = client.cambiaCartella(CartellaFattureElettroniche); !s) {
        rigaInvio(avvisi, PrefissoErroreFtp + s.error());
        return s.failure();
    }
    EsitoInvio esito;
    for (const FatturaInvio &f : *fatture) {
        fileInCorsoInvio(avvisi, f);
        Status s = fileXmlDaInviare(db, imp, f);
        if (!s) {
            esitoFatturaInvio(esito, avvisi, f.numero, s, {});
            continue;
        }
        const QString percorso = percorsi::risolvi(f.fileXml);
        s = client.carica(percorso, QFileInfo(percorso).fileName());
        if (!s) {
            esito.fatture.append(EsitoFattura{f.numero, false, s.error()});
            rigaInvio(avvisi, PrefissoErroreFtp + nrFatturaInvio(f.numero) + QStringLiteral(": ") + s.error());
            continue;
        }
        rigaInvio(avvisi, rigaTrattini());
        rigaInvio(avvisi, RigaTrasmesso);
        rigaInvio(avvisi, rigaTrattini());
        s = segnaEAvvisaInvio(db, imp, avvisi, f, true);
        esitoFatturaInvio(esito, avvisi, f.numero, s, nrFatturaInvio(f.numero) + QStringLiteral(" trasmessa: file ") +
                                                     QFileInfo(percorso).fileName());
        if (dopoCaricamento)
            dopoCaricamento(f);
        else if (posta)
            posta->spedisci(f);
    }
    rigaInvio(avvisi, rigaFinale(esito));
    return esito;
}

// The print window's own invoice (company, the window's year, number).
Result<FatturaInvio> fatturaDellaStampa(const Database &db, const ImpostazioniInvio &imp, const SceltaInvio &scelta)
{
    auto trovata = fatturaInvio(db, imp.societa, scelta.anno, scelta.numero);
    if (!trovata)
        return trovata.failure();
    if (!trovata->has_value())
        return fail(QStringLiteral("ATTENZIONE !!!! Documento %1/%2 non presente in archivio ...").arg(scelta.numero).arg(scelta.anno),
                    Causa::Scomparsa);
    return **trovata;
}

Result<int> spedisciPecStampa(const Database &db, const ImpostazioniInvio &imp, const SceltaInvio &scelta,
                              const AvvisiInvio &avvisi)
{
    auto trovata = fatturaDellaStampa(db, imp, scelta);
    if (!trovata)
        return trovata.failure();
    const FatturaInvio &f = *trovata;
    if (Status s = controllaPecInvio(imp); !s)
        return s.failure();
    const QString sdi = imp.pecSdi.trimmed();
    if (scelta.invio1 && sdi.isEmpty())
        return mancanteInvio(QStringLiteral("Indirizzo PEC dell'Agenzia delle Entrate (SDI)"));
    auto conto = contoOrdinario(db, imp.societa);
    if (!conto)
        return conto.failure();
    auto pw = passwordInvio(credenziali::chiavePec(imp.societa), QStringLiteral("della posta certificata (PEC)"));
    if (!pw)
        return pw.failure();
    const smtp::Server server = serverPecInvio(imp, *conto);
    smtp::Client client(server, *pw);
    const QString mittente = imp.indirizzoPec.trimmed();
    const QString oggetto = oggettoPosta(f.numero, f.nomeCliente);
    const QString testo = testoPosta(imp.descrizioneSocieta, QDateTime::currentDateTime());

    rigaInvio(avvisi, XmlInInvio + sdi);
    if (scelta.invio1) {
        Status s = fileXmlDaInviare(db, imp, f);
        if (s)
            s = mandaMessaggio(client, f.numero, mittente, sdi, oggetto, testo, percorsi::risolvi(f.fileXml));
        else
            registraPostaInvio(f.numero, sdi, s);
        if (s) {
            rigaInvio(avvisi, XmlInviato + sdi);
            if (Status m = segnaGxmlInvio(db, imp.societa, f.anno, f.numero); !m)
                rigaInvio(avvisi, nrFatturaInvio(f.numero) + QStringLiteral(": inviata ma non segnata: ") + m.error());
            else if (avvisi.segnata)
                avvisi.segnata(f.numero);
        } else {
            rigaInvio(avvisi, XmlNonInviato + s.error());
        }
    }
    if (scelta.invio2) {
        const QString pec = f.pec.value_or(QString()).trimmed();
        if (pec.isEmpty()) {
            rigaInvio(avvisi, QStringLiteral("Nessun indirizzo PEC impostato sul cliente: file PDF non inviato"));
        } else {
            rigaInvio(avvisi, PdfInInvio + pec);
            auto pdf = pdfProntoInvio(db, imp, avvisi, f);
            Status s = pdf ? mandaMessaggio(client, f.numero, mittente, pec, oggetto, testo, *pdf) : Status(pdf.failure());
            if (!pdf)
                registraPostaInvio(f.numero, pec, s);
            if (s) {
                rigaInvio(avvisi, PdfInviato + pec);
            } else {
                rigaInvio(avvisi, PdfNonInviato);
                rigaInvio(avvisi, s.error());
            }
        }
    }
    if (scelta.invio3)
        xmlAlCommercialistaInvio(client, imp, avvisi, f, mittente, oggetto, testo);
    rigaInvio(avvisi, RigaElaborazioneTerminata);
    return server.porta;
}

Status spedisciPostaStampa(const Database &db, const ImpostazioniInvio &imp, const SceltaInvio &scelta,
                           const AvvisiInvio &avvisi)
{
    auto trovata = fatturaDellaStampa(db, imp, scelta);
    if (!trovata)
        return trovata.failure();
    const FatturaInvio &f = *trovata;
    auto conto = contoOrdinario(db, imp.societa);
    if (!conto)
        return conto.failure();
    if (Status s = controllaOrdinarioInvio(*conto); !s)
        return s;
    if (conto->porta <= 0 || conto->porta > 65535)
        return mancanteInvio(QStringLiteral("Numero Porta Uscita della posta elettronica"));
    // Every address of the field, each its own message.
    const QList<IndirizzoCliente> clienti = partiInvio(f.nazione.value_or(QString()), std::numeric_limits<int>::max());
    if (f.clienteTrovato && clienti.isEmpty()) {
        if (avvisi.messaggio)
            avvisi.messaggio(MsgNessunIndirizzoCliente);
        return {};
    }
    auto pw = passwordInvio(credenziali::chiavePosta(imp.societa), QStringLiteral("della posta elettronica"));
    if (!pw)
        return pw.failure();
    smtp::Client client(serverOrdinarioInvio(imp, *conto, conto->porta), *pw);
    const QString mittente = conto->email;
    const QString oggetto = oggettoPosta(f.numero, f.nomeCliente);
    const QString testo = testoPosta(imp.descrizioneSocieta, QDateTime::currentDateTime());
    if (scelta.invio2 && f.clienteTrovato) {
        auto pdf = pdfProntoInvio(db, imp, avvisi, f);
        for (const IndirizzoCliente &a : clienti) {
            Status s = pdf ? mandaMessaggio(client, f.numero, mittente, a.indirizzo, oggetto, testo, *pdf) : Status(pdf.failure());
            if (!pdf)
                registraPostaInvio(f.numero, a.indirizzo, s);
            if (s) {
                rigaInvio(avvisi, DocumentoInviato + a.indirizzo);
            } else {
                rigaInvio(avvisi, DocumentoNonInviatoA + a.indirizzo);
                rigaInvio(avvisi, s.error());
            }
        }
    }
    if (scelta.invio3)
        xmlAlCommercialistaInvio(client, imp, avvisi, f, mittente, oggetto, testo);
    return {};
}

} // namespace vesk::sales::emesse
