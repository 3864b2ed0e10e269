#pragma once
// Sending the electronic invoices to the exchange system and mailing an
// invoice's files.  Two channels hand the ticked invoices over: a
// certified-mail message per invoice from the company's own certified
// address to the exchange system's, or an upload by FTP to the company's
// intermediary followed by the mailing of the invoice's PDF copy to the
// customer and of its XML file to the accountant.  The print window mails
// one invoice over the certified or the ordinary account.
//
// Every message goes through the mail sender (TLS always) and every upload
// through the FTP client; passwords come from the credential store and go
// nowhere else.  An invoice is marked only after the server accepted its
// message or its upload, in a write transaction of its own, so the
// register's rows show the mark at once.  Each invoice gets its status
// line, sent or not sent with the reason, given to the caller as it
// happens; each message's outcome is appended to the mail log.

#include "data/database.h"
#include "documents/salvataggio.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace vesk::smtp {
class Client;
}

namespace vesk::sales::emesse {

// Status lines.
inline const QString RigaTuttiInviati =
    QString::fromUtf8("§§§§§§§   TUTTI I DOCUMENTI SONO STATI INVIATI     §§§§§§§");
inline const QString RigaElaborazioneTerminata = QString::fromUtf8("§§§§§§§§   ELABORAZIONE TERMINATA    §§§§§§§§");
inline const QString RigaTrasmesso = QStringLiteral(">>>> FILE TRASMESSO CON SUCCESSO AGENZIA DELLE ENTRATE <<<<<");
inline const QString RigaNessunaSelezionata =
    QStringLiteral("Nessun documento selezionato per l'invio: nessun file inviato");
inline const QString PrefissoErroreFtp = QStringLiteral("**** ERRORE ");
inline const QString XmlInInvio = QStringLiteral("Il file XML sta per essere  inviato al seguente indirizzo ");
inline const QString XmlInviato = QString::fromUtf8("Il file XML è  stato inviato al seguente indirizzo ");
inline const QString XmlNonInviato = QStringLiteral("Il file XML NON E STATO INVIATO ");
inline const QString PdfInInvio = QStringLiteral("Il file PDF sta per essere  inviato al seguente indirizzo ");
inline const QString PdfInviato = QString::fromUtf8("Il file PDF è  stato inviato al seguente indirizzo ");
inline const QString PdfNonInviato = QStringLiteral("Il file PDF NON E STATO INVIATO");
inline const QString DocumentoInviato = QString::fromUtf8("Il documento è  stato inviato al seguente indirizzo ");
inline const QString DocumentoInviatoTerzo = QString::fromUtf8("Il documento  è  stato inviato al seguente indirizzo ");
inline const QString DocumentoNonInviatoA = QStringLiteral("Il documento in  PDF NON E STATO INVIATO A ");
inline const QString DocumentoNonInviato = QStringLiteral("ATTENZIONE.... IL DOCUMENTO NON E' STATO INVIATO");

// The message box of a customer without an e-mail address (error icon,
// OK, no title).
inline const QString MsgNessunIndirizzoCliente =
    QString::fromUtf8("Attenzione ... Nessun Indirizzo di posta è stato impostato sul cliente");

// The line of 132 "-" around a successful upload.
QString rigaTrattini();

// The remote folder under the intermediary's site folder.
inline const QString CartellaFattureElettroniche = QStringLiteral("FattureElettroniche");

// What a sending takes from the session (the company's settings).
struct ImpostazioniInvio {
    int societa = 0;                // codice_societa
    int anno = 0;                   // anno_lavoro
    QString descrizioneSocieta;     // descrizione_societa
    QString percorsoFatture;        // percorso_fatture
    QString indirizzoPec;           // indirizzo_pec
    QString serverPec;              // server_pec
    int portaPec = 0;               // porta_pec (0: 25)
    int sslPec = 0;                 // ssl_pec (1: SMTPS)
    QString pecSdi;                 // pec_sdi
    QString emailCommercialista;    // email_commercialista
    // Seconds a server may keep the run waiting for each answer.
    int attesa = 30;
    // The port of the register's mailing over the ordinary account.
    int portaPostaRegistro = 25;
};

// The current company's settings from the working context.
ImpostazioniInvio impostazioniSessione();

// What a run reports while it goes.
struct AvvisiInvio {
    // Each status line, as it happens.
    std::function<void(const QString &)> stato;
    // A message for the user (error icon, OK): a run stopped, a customer
    // without address.  The run goes on once it returns.
    std::function<void(const QString &)> messaggio;
    // Makes the PDF copy of invoice `numero` when it is not there yet;
    // without it a missing copy fails its send.
    std::function<Status(qint64 numero)> creaPdf;
    // The XML file of the invoice in hand, as each one starts.
    std::function<void(const QString &)> file;
    // After each mark written (the row of invoice `numero` changed).
    std::function<void(qint64 numero)> segnata;
};

// One invoice of a run.
struct FatturaInvio {
    qint64 numero = 0;
    int anno = 0;
    qint64 cliente = 0;
    QString fileXml;            // filexml
    QString nomeCliente;        // the customer's name (the invoice's when the customer has none)
    bool clienteTrovato = false;
    std::optional<QString> nazione;     // the customer's e-mail field (null: none)
    std::optional<QString> pec;         // the customer's certified address
};

// The outcome of one invoice.
struct EsitoFattura {
    qint64 numero = 0;
    bool inviata = false;
    QString motivo;             // why not
};

struct EsitoInvio {
    QList<EsitoFattura> fatture;
    int inviate() const;
    int nonInviate() const;
};

// The line that closes a run: every ticked invoice gone, or both counts.
QString rigaFinale(const EsitoInvio &esito);

// The subject and body of the mailing.  Subject: "Documento nr. " +
// number + two blanks + the customer's name padded to 45; body: the
// greeting, LF CR, the company's name padded to 30, the date
// (dd/MM/yyyy) and time (hh:mm:ss) of `quando`.
QString oggettoPosta(qint64 numero, const QString &nomeCliente);
QString testoPosta(const QString &descrizioneSocieta, const QDateTime &quando);
// The certified channel's subject: "Documento_nr_" + number + "_" + the
// trimmed customer name.
QString oggettoPec(qint64 numero, const QString &nomeCliente);

// The customer addresses of an e-mail field: its first three parts
// between ";", each trimmed, with its position (1 to 3); empty parts are
// skipped.
struct IndirizzoCliente {
    int posizione = 0;
    QString indirizzo;
};
QList<IndirizzoCliente> indirizziCliente(const QString &nazione);

// The company's ordinary mail account (`utenti`: server, email, sslm,
// portam) and the certified account's user name (`user`).
struct ContoOrdinario {
    QString server;
    QString email;
    bool ssl = false;
    int porta = 0;
    QString utentePec;
};
Result<ContoOrdinario> contoOrdinario(const data::Database &db, int societa);

// The ticked invoices of the company and year, in number order.
Result<QList<FatturaInvio>> fattureSelezionate(const data::Database &db, int societa, int anno);
// One invoice with its customer; none when it is not on file.
Result<std::optional<FatturaInvio>> fatturaInvio(const data::Database &db, int societa, int anno, qint64 numero);

// The customer's address fields as the print window's options show them:
// each null when the field has no value.
struct RecapitiCliente {
    std::optional<QString> nazione;
    std::optional<QString> pec;
    std::optional<QString> codiceAe;
};
Result<std::optional<RecapitiCliente>> recapitiCliente(const data::Database &db, qint64 cliente);

// The path of invoice `numero`'s PDF copy by the copy's naming rule.
Result<QString> percorsoPdfFattura(const data::Database &db, int societa, int anno, qint64 numero,
                                   const QString &percorsoFatture);

// The mail log: the data folder's "vesk/log.txt".
QString fileLogPosta();

// Certified channel: one message per ticked invoice from the company's
// certified address to the exchange system's, its XML file attached;
// `trxae` "T" and `sel` "" once the server accepted it.  Refused, with
// nothing sent, when a server, an address or the password it needs is
// missing.
Result<EsitoInvio> inviaPec(const data::Database &db, const ImpostazioniInvio &imp, const AvvisiInvio &avvisi);

// The register mailing of uploaded invoices over the ordinary account
// (port 25): the PDF copy to each of the customer's addresses, the XML
// file to the accountant.  One connection for all the invoices of a run.
class PostaRegistro {
public:
    PostaRegistro(const data::Database &db, ImpostazioniInvio imp, AvvisiInvio avvisi);
    ~PostaRegistro();
    PostaRegistro(const PostaRegistro &) = delete;
    PostaRegistro &operator=(const PostaRegistro &) = delete;

    // Whether the account can send: refused, naming what is missing.
    Status pronta() const;
    // Where invoice `f`'s PDF copy is, by its naming rule.
    Result<QString> percorsoPdf(const FatturaInvio &f) const;
    // Mails invoice `f`'s files; false when the customer has no address
    // (the message was given and nothing was mailed).
    bool spedisci(const FatturaInvio &f);

private:
    struct Stato;
    std::unique_ptr<Stato> s_;
};

// FTP channel: uploads the ticked invoices' XML files into the company's
// intermediary server (`<site folder>/FattureElettroniche`), each under
// its own name after checking it is still the invoice's own file; each
// upload accepted marks `trx` "T" and `sel` "" and then runs
// `dopoCaricamento` when given, else `posta`'s mailing of that invoice
// (none without either).  Refused before any connection when the server,
// its password or `posta`'s account is not set.
Result<EsitoInvio> inviaFtp(const data::Database &db, const ImpostazioniInvio &imp, const AvvisiInvio &avvisi,
                            PostaRegistro *posta = nullptr,
                            const std::function<void(const FatturaInvio &)> &dopoCaricamento = {});

// What the print window sends for its invoice.
struct SceltaInvio {
    qint64 numero = 0;
    int anno = 0;
    bool invio1 = false;        // XML to the exchange system (certified mode)
    bool invio2 = false;        // PDF to the customer
    bool invio3 = false;        // XML to the accountant
};

// Certified mode of the print window: the XML file to the exchange system
// (then `gxml` "T" on that invoice), the PDF copy to the customer's
// certified address, the XML file to the accountant, each as chosen, over
// the certified account (port 0 means 25).  Refused before any connection
// when what it needs is missing.  Returns the port used.
Result<int> spedisciPecStampa(const data::Database &db, const ImpostazioniInvio &imp, const SceltaInvio &scelta,
                              const AvvisiInvio &avvisi);

// Ordinary mode of the print window: the PDF copy to the customer's
// addresses, the XML file to the accountant, over the ordinary account
// and its port.
Status spedisciPostaStampa(const data::Database &db, const ImpostazioniInvio &imp, const SceltaInvio &scelta,
                           const AvvisiInvio &avvisi);

} // namespace vesk::sales::emesse
