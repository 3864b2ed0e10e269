#include "admin/contesto_admin.h"
#include "admin/ute07.h"

#include "admin/accesso.h"
#include "admin/anni_societa.h"
#include "admin/larghezze.h"
#include "core/contesto.h"
#include "core/credenziali.h"
#include "core/elenco.h"
#include "core/ftp.h"
#include "core/impostazioni.h"
#include "core/kit.h"
#include "core/ini.h"
#include "core/messaggi.h"
#include "admin/pconti.h"
#include "core/percorsi.h"
#include "core/schema_programma.h"
#include "admin/schedasocieta.h"
#include "admin/societa.h"
#include "core/tasti.h"
#include "data/database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace vesk {

using namespace vesk::data;

namespace {

const QString MsgSocieta = QStringLiteral("Operazione annullata! :---> SOCIETA' non selzionata !!!");
const QString MsgAnno = QStringLiteral("Operazione annullata! :---> ANNO non impostato !!!");
const QString MsgDestinazione = QStringLiteral("Operazione annullata! :---> INDIRIZZO DI DESTINAZIONE non completo !!!");
const QString MsgPorta = QStringLiteral("Operazione annullata! :---> NUMERO PORTA non valido !!!");
const QString SuggerimentoConti = QStringLiteral("Clicca qui e poi premi F3 per cercare un Sottoconto");
const QString MsgContiCoincidenti = QStringLiteral(
    "Operazione annullata! :---> GRUPPO e CONTO dei Fornitori non possono essere gli stessi dei Clienti !!!");
const QString CodiceSdiVuoto = QStringLiteral("0000000");
const QString MsgServerFtp =
    QStringLiteral("Operazione annullata! :---> SERVER FTP non valido (solo lettere, cifre, '.', ':' e '-') !!!");
const QString MsgServerFtpMancante = QStringLiteral(
    "Operazione annullata! :---> SERVER FTP non impostato: senza server le fatture non possono essere inviate per FTP !!!");
const QString MsgUtenteFtp = QStringLiteral("Operazione annullata! :---> UTENTE FTP non valido !!!");
const QString MsgCartellaFtp = QStringLiteral("Operazione annullata! :---> CARTELLA SUL SERVER FTP non valida !!!");
const QString MsgPasswordFtp = QStringLiteral("Operazione annullata! :---> PASSWORD FTP non valida !!!");
// The FTP port when its box is left empty.
constexpr int PortaFtp = 21;

// The declared width of a column of `utenti`.
int larghezzaUtenti(QStringView colonna) { return larghezzaColonna(QStringLiteral("utenti"), colonna.toString()); }


// A port box: empty means 0 (the protocol's default port); otherwise a
// whole number from 0 to 65535.
std::optional<int> porta(const QLineEdit *casella)
{
    const QString testo = casella->text().trimmed();
    if (testo.isEmpty())
        return 0;
    bool ok = false;
    const int n = testo.toInt(&ok);
    if (!ok || n < 0 || n > 65535)
        return std::nullopt;
    return n;
}

// The FTP port box: empty means 21; otherwise a whole number from 1 to
// 65535.
std::optional<int> portaFtp(const QLineEdit *casella)
{
    const QString testo = casella->text().trimmed();
    if (testo.isEmpty())
        return PortaFtp;
    bool ok = false;
    const int n = testo.toInt(&ok);
    if (!ok || n < 1 || n > 65535)
        return std::nullopt;
    return n;
}

// Control characters would end an FTP command early.
bool haCaratteriDiControllo(const QString &testo)
{
    return std::any_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// What the FTP client takes as a host: a name or an IPv4 or IPv6
// address, nothing that could carry a user, a path or a second address.
bool hostFtpValido(const QString &host)
{
    return !host.isEmpty() && std::all_of(host.cbegin(), host.cend(), [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(':') ||
               c == QLatin1Char('-');
    });
}

// The company's e-invoice FTP server as the settings hold it.  The FTP
// client refuses to read a server without a host; its other settings are
// then read one by one, so that what an administrator set beforehand
// (the plain connection, the trusted certificates) is kept by the save.
ftp::Server serverFatture(int codiceSocieta) { return ftp::impostazioniSalvate(serverFtpFatture(codiceSocieta)); }

int anno(const QComboBox *combo) { return combo->currentText().trimmed().toInt(); }

void impostaAnno(QComboBox *combo, qint64 valore)
{
    const QString testo = QString::number(valore);
    int i = combo->findText(testo);
    if (i < 0) {
        combo->addItem(testo, valore);
        i = combo->count() - 1;
    }
    combo->setCurrentIndex(i);
}

QString cifra(bool acceso) { return acceso ? QStringLiteral("1") : QStringLiteral("0"); }

Result<Database> archivio()
{
    const QString percorso = contesto().percorso_archivio.trimmed();
    if (percorso.isEmpty() || percorso.startsWith(QLatin1Char('.')))
        return fail(QStringLiteral("ATTENZIONE !!!. Non è stato selezionato l'archivio dati"));
    return Database::open(percorsi::risolvi(percorso));
}

} // namespace

// Every box of the card in the order it is built, tabbed and entered
// through.  The text boxes bound to a column of `utenti` take its declared
// width.  The ports, the check boxes and the passwords have a column of
// the same name, but are loaded and saved by hand: a port of 0 shows
// empty, a check box is on for any number but 0, and the passwords live
// in the credential store (their boxes still take their columns' widths).
QList<Campo> ute07::campiScheda()
{
    using Finestra = ute07;
    // Enter in a sub-account looks its account up, then moves on.
    const auto cerca = [this](QLineEdit *ute07::*sottoconto) {
        return [this, sottoconto] {
            if (const Terna *t = ternaDi(this->*sottoconto))
                dcont(*t);
        };
    };
    return {
        {VESK_CASELLA(desutew), u"dscutente", u"Ragione sociale"},
        {VESK_CASELLA(codfiw), u"codfis", u"Codice F."},
        {VESK_CASELLA(pivaw), u"piva", u"Partita IVA"},
        {VESK_CASELLA(indirw), u"indirizzo", u"Indirizzo"},
        {VESK_CASELLA(capw), u"cap", u"C.A.P."},
        {VESK_CASELLA(cittaw), u"località", u"Città"},
        {VESK_CASELLA(provw), u"pr", u"Prov."},
        {VESK_CASELLA(attivw), u"attività", u"Attività"},
        {VESK_CASELLA(notew), u"note", u"Note :"},
        {VESK_CASELLA(DBCombo3), {}, u"Società"},
        {VESK_CASELLA(telefono1w), u"telefono1", u"Tel"},
        {VESK_CASELLA(telefono2w), u"telefono2", u"Cell"},
        {VESK_CASELLA(bancaw), u"banca", u"Nome"},
        {VESK_CASELLA(abiw), u"abi", u"ABI"},
        {VESK_CASELLA(cabw), u"cab", u"CAB"},
        {VESK_CASELLA(ccw), u"cc", u"C/C:"},
        {VESK_CASELLA(cinw), u"cin", u"CIN"},
        {VESK_CASELLA(ibanw), u"iban", u"Codice iban"},
        {VESK_CASELLA(dintw), u"dint", u"Intestazione"},
        {VESK_CASELLA(destw), u"dest", u"Indirizzo"},
        {VESK_CASELLA(dcapw), u"dcap", u"C.A.P."},
        {VESK_CASELLA(dlocw), u"dloc", u"Località"},
        {VESK_CASELLA(dprw), u"dpr", u"Prov."},

        {VESK_CASELLA(DBCombo2), {}, u"Anno contabile produzione"},
        {VESK_CASELLA(DBCombo4), {}, u"Anno Contabile"},
        Campo{VESK_CASELLA(grbanw)}.conLarghezza(2), Campo{VESK_CASELLA(cobanw)}.conLarghezza(2),
        Campo{VESK_CASELLA(sobanw)}.conLarghezza(6).conInvio(cerca(&ute07::sobanw)), Campo{VESK_CASELLA(desbanw)}.soloLettura(),
        Campo{VESK_CASELLA(grcasw)}.conLarghezza(2), Campo{VESK_CASELLA(cocasw)}.conLarghezza(2),
        Campo{VESK_CASELLA(socasw)}.conLarghezza(6).conInvio(cerca(&ute07::socasw)), Campo{VESK_CASELLA(descasw)}.soloLettura(),
        Campo{VESK_CASELLA(grarrw)}.conLarghezza(2), Campo{VESK_CASELLA(coarrw)}.conLarghezza(2),
        Campo{VESK_CASELLA(soarrw)}.conLarghezza(6).conInvio(cerca(&ute07::soarrw)), Campo{VESK_CASELLA(desarrw)}.soloLettura(),
        Campo{VESK_CASELLA(grarfw)}.conLarghezza(2), Campo{VESK_CASELLA(coarfw)}.conLarghezza(2),
        Campo{VESK_CASELLA(soarfw)}.conLarghezza(6).conInvio(cerca(&ute07::soarfw)), Campo{VESK_CASELLA(desarfw)}.soloLettura(),
        Campo{VESK_CASELLA(grricw)}.conLarghezza(2), Campo{VESK_CASELLA(coricw)}.conLarghezza(2),
        Campo{VESK_CASELLA(soricw)}.conLarghezza(6).conInvio(cerca(&ute07::soricw)),
        Campo{VESK_CASELLA(gracqw)}.conLarghezza(2), Campo{VESK_CASELLA(coacqw)}.conLarghezza(2),
        Campo{VESK_CASELLA(soacqw)}.conLarghezza(6).conInvio(cerca(&ute07::soacqw)),
        Campo{VESK_CASELLA(grbolw)}.conLarghezza(2), Campo{VESK_CASELLA(cobolw)}.conLarghezza(2),
        Campo{VESK_CASELLA(sobolw)}.conLarghezza(6).conInvio(cerca(&ute07::sobolw)), Campo{VESK_CASELLA(desbolw)}.soloLettura(),
        Campo{VESK_CASELLA(grtraw)}.conLarghezza(2), Campo{VESK_CASELLA(cotraw)}.conLarghezza(2),
        Campo{VESK_CASELLA(sotraw)}.conLarghezza(6).conInvio(cerca(&ute07::sotraw)), Campo{VESK_CASELLA(destraw)}.soloLettura(),
        Campo{VESK_CASELLA(cauincw), {}, u"Causale Inc."}.conLarghezza(2),
        Campo{VESK_CASELLA(caupagw), {}, u"Causale Pag."}.conLarghezza(2),
        Campo{VESK_CASELLA(grcliw), u"grcli", u"Gruppo Clienti", Formato::Intero}.conLarghezza(2),
        Campo{VESK_CASELLA(cocliw), u"cocli", u"Conto Clienti", Formato::Intero}.conLarghezza(2),
        Campo{VESK_CASELLA(grforw), u"grfor", u"Gruppo Fornitori", Formato::Intero}.conLarghezza(2),
        Campo{VESK_CASELLA(coforw), u"cofor", u"Conto Fornitori", Formato::Intero}.conLarghezza(2),

        {VESK_CASELLA(userw), u"user", u"User"},
        {VESK_CASELLA(miapecw), u"miapec", u"Nome"},
        Campo{VESK_CASELLA(miapasw), {}, u"Password", Formato::Password}.conLarghezza(larghezzaUtenti(u"miapas")),
        {VESK_CASELLA(miaserverw), u"miaserver", u"Server Posta Uscita"},
        {VESK_CASELLA(miaportaw), {}, u"Numero Porta Uscita"},
        {VESK_CASELLA(miassl), {}, u"SSL"},
        {VESK_CASELLA(pecsdiw), u"pecsdi", u"Posta elettronica SDI"},
        {VESK_CASELLA(codicesdiw), u"codicesdi", u"Codice SDI"},
        {VESK_CASELLA(emailcommw), u"emailcomm", u"Email Commercialista(Pec o Normale)"},
        {VESK_CASELLA(percorsofatturew), u"percorsofatture", u"Percorso Fatture(PDF/XML)"},
        {VESK_CASELLA(fftp), {}, u"FTP"},
        // The e-invoice FTP server: settings and a password of their own,
        // no column.  A name of up to 253 characters, as DNS allows.
        Campo{VESK_CASELLA(ftphostw), {}, u"Server FTP"}.conLarghezza(253),
        Campo{VESK_CASELLA(ftpportaw), {}, u"Porta"}.conLarghezza(5),
        Campo{VESK_CASELLA(ftputentew), {}, u"Utente FTP"}.conLarghezza(128),
        Campo{VESK_CASELLA(ftppasw), {}, u"Password FTP", Formato::Password}.conLarghezza(128),
        Campo{VESK_CASELLA(ftpcartellaw), {}, u"Cartella sul server"}.conLarghezza(255),
        {VESK_CASELLA(emailw), u"email", u"Nome"},
        Campo{VESK_CASELLA(passmw), {}, u"Password", Formato::Password}.conLarghezza(larghezzaUtenti(u"passm")),
        {VESK_CASELLA(serverw), u"server", u"Server Posta Uscita"},
        {VESK_CASELLA(portamw), {}, u"Numero Porta Uscita"},
        {VESK_CASELLA(sslmw), {}, u"SSL"},
    };
}

ute07::ute07(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Gestione Società"));
    campi_.crea(this, campiScheda(), schemaProgramma().table(QStringLiteral("utenti")));
    costruisci();
    terne_ = {
        {grbanw, cobanw, sobanw, desbanw, true},   {grcasw, cocasw, socasw, descasw, true},
        {grarrw, coarrw, soarrw, desarrw, true},   {grarfw, coarfw, soarfw, desarfw, false},
        {grricw, coricw, soricw, nullptr, false},  {gracqw, coacqw, soacqw, nullptr, false},
        {grbolw, cobolw, sobolw, desbolw, false},  {grtraw, cotraw, sotraw, destraw, false},
    };
    connect(Command4, &QPushButton::clicked, this, &ute07::conferma);
    connect(Command6, &QPushButton::clicked, this, &ute07::esci);
    connect(DBCombo2, &QComboBox::activated, this, [this] { contesto().anno_lavoro = anno(DBCombo2); });
}

bool ute07::carica()
{
    OpzioniTasti tasti;
    tasti.gialloSoloAlClic = true;
    tasti.f3 = [this](QWidget *casella) {
        if (const Terna *t = ternaDi(casella); t && t->picker)
            apriPicker(*t);
    };
    campi_.installa(this, tasti);
    // Installed after the shared filter, so this window sees the clicks
    // first.
    for (QWidget *w : findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w))
            w->installEventFilter(this);

    azzera();
    chiaro();
    caricaAnni();
    return caricaRiga();
}

void ute07::azzera() { campi_.azzera(); }

void ute07::chiaro() { kit::chiaro(this); }

// The years offered: the company database's own year table when it has
// one with rows, else the login's.
void ute07::caricaAnni()
{
    QList<int> anni;
    auto db = archivio();
    auto proprie = db ? db->hasTable(QStringLiteral("anni")) : Result<bool>(false);
    if (!proprie) {
        errore(proprie.error());
    } else if (*proprie) {
        auto r = anniElencati(*db);
        if (r)
            anni = *r;
    }
    if (anni.isEmpty()) {
        auto master = apriMaster();
        if (master) {
            auto r = anniElencati(*master);
            if (r)
                anni = *r;
        }
    }
    for (QComboBox *combo : {DBCombo2, DBCombo4}) {
        combo->clear();
        for (const int anno : std::as_const(anni))
            combo->addItem(QString::number(anno), qint64(anno));
        combo->setCurrentIndex(-1);
    }
}

bool ute07::caricaRiga()
{
    Contesto &c = contesto();
    auto db = archivio();
    if (!db) {
        errore(db.error());
        return false;
    }
    auto nomi = nomiSocieta(*db);
    if (nomi)
        for (const QString &nome : std::as_const(*nomi))
            DBCombo3->addItem(nome);
    DBCombo3->setCurrentIndex(-1);

    auto riga = leggiSchedaSocieta(*db, c.codice_societa);
    if (!riga) {
        errore(riga.error());
        return false;
    }
    if (!riga->has_value()) {
        // A new company: an empty card.
        azzera();
        caricaPassword();
        caricaServerFtp();
        return true;
    }
    const Row &r = **riga;
    campi_.carica(r);
    for (const auto &[casella, nome] : {std::pair{miaportaw, QStringLiteral("miaporta")}, std::pair{portamw, QStringLiteral("portam")}}) {
        const qint64 n = r.integer(nome);
        casella->setText(n == 0 ? QString() : QString::number(n));
    }
    miassl->setChecked(r.text(QStringLiteral("miassl")).trimmed().toInt() != 0);
    sslmw->setChecked(r.text(QStringLiteral("sslm")).trimmed().toInt() != 0);
    fftp->setChecked(r.text(QStringLiteral("ftpfael")).trimmed().toInt() != 0);
    if (r.text(QStringLiteral("pecsdi")).isEmpty())
        pecsdiw->setText(ini::leggi(QStringLiteral("pec_sdi"), QStringLiteral("sdi01@pec.fatturapa.it")).toString());
    if (r.text(QStringLiteral("codicesdi")).isEmpty())
        codicesdiw->setText(CodiceSdiVuoto);
    // Passwords kept in the company record by older versions show until
    // the save moves them to the credential store.
    miapasw->setText(r.text(QStringLiteral("miapas")));
    passmw->setText(r.text(QStringLiteral("passm")));
    caricaPassword();
    caricaServerFtp();

    auto letto = leggiImpostazioni(percorsi::fileImpostazioni());
    if (letto)
        c.record_impostazioni = letto->record;

    const int annoContabile = c.anno_contabile;
    auto conti = caricaSocietaContabile(*db, c.codice_societa);
    c.anno_contabile = annoContabile;
    if (!conti)
        errore(conti.error());

    auto master = apriMaster();
    if (master) {
        auto inizio = anniDiInizio(*master, c.codice_societa, c.codice_operatore);
        if (inizio && inizio->has_value()) {
            const Row &i = **inizio;
            if (!i.isNull(QStringLiteral("annox"))) {
                impostaAnno(DBCombo2, i.integer(QStringLiteral("annox")));
                c.anno_lavoro = int(i.integer(QStringLiteral("annox")));
            }
            if (!i.isNull(QStringLiteral("annoy"))) {
                impostaAnno(DBCombo4, i.integer(QStringLiteral("annoy")));
                c.anno_contabile = int(i.integer(QStringLiteral("annoy")));
            }
        }
    }
    caricaConti();
    return true;
}

void ute07::caricaConti()
{
    const Contesto &c = contesto();
    const struct {
        const Terna &terna;
        int gruppo, conto;
        double sottoconto;
    } valori[] = {
        {terne_[0], c.gruppo_banca, c.conto_banca, c.sottoconto_banca},
        {terne_[1], c.gruppo_cassa, c.conto_cassa, c.sottoconto_cassa},
        {terne_[2], c.gruppo_arrotondamenti, c.conto_arrotondamenti, c.sottoconto_arrotondamenti},
        {terne_[3], c.gruppo_arrotondamenti_fornitori, c.conto_arrotondamenti_fornitori,
         c.sottoconto_arrotondamenti_fornitori},
        {terne_[4], c.gruppo_ricavi, c.conto_ricavi, c.sottoconto_ricavi},
        {terne_[5], c.gruppo_acquisti, c.conto_acquisti, c.sottoconto_acquisti},
        {terne_[6], c.gruppo_bolli, c.conto_bolli, c.sottoconto_bolli},
        {terne_[7], c.gruppo_trasporti, c.conto_trasporti, c.sottoconto_trasporti},
    };
    for (const auto &v : valori) {
        v.terna.gruppo->setText(QString::number(v.gruppo));
        v.terna.conto->setText(QString::number(v.conto));
        v.terna.sottoconto->setText(pconti::cifre(v.sottoconto));
        dcont(v.terna);
    }
    cauincw->setText(QString::number(c.causale_incassi));
    caupagw->setText(QString::number(c.causale_pagamenti));
}

void ute07::caricaPassword()
{
    const int codice = contesto().codice_societa;
    for (const auto &[casella, chiave] :
         {std::pair{miapasw, credenziali::chiavePec(codice)}, std::pair{passmw, credenziali::chiavePosta(codice)},
          std::pair{ftppasw, chiavePasswordFtpFatture(codice)}}) {
        auto segreto = credenziali::leggi(chiave);
        if (!segreto)
            errore(segreto.error());
        else if (!segreto->isEmpty())
            casella->setText(*segreto);
    }
}

// The company's e-invoice FTP server; the port it would use anyway (21)
// shows empty, as the mail ports show their default.
void ute07::caricaServerFtp()
{
    const ftp::Server s = serverFatture(contesto().codice_societa);
    ftphostw->setText(s.host);
    ftpportaw->setText(s.porta == PortaFtp ? QString() : QString::number(s.porta));
    ftputentew->setText(s.utente);
    ftpcartellaw->setText(s.cartella);
}

bool ute07::rifiuta(const QString &motivo, QWidget *casella)
{
    kit::rifiuta(this, motivo, casella);
    return false;
}

// The checks of the save, in order; the first that fails leaves the card
// open with its data and the focus in the failing box.
bool ute07::controlla()
{
    if (desutew->text().trimmed().isEmpty())
        return rifiuta(MsgSocieta, desutew);
    if (DBCombo2->currentText().trimmed().isEmpty())
        return rifiuta(MsgAnno, DBCombo2);
    const auto vuota = [](const QLineEdit *c) { return c->text().trimmed().isEmpty(); };
    if (!vuota(destw) && vuota(dcapw) && vuota(dprw) && vuota(dlocw))
        return rifiuta(MsgDestinazione, dcapw);
    for (QLineEdit *casella : {miaportaw, portamw})
        if (!porta(casella))
            return rifiuta(MsgPorta, casella);
    if (!controllaServerFtp())
        return false;
    return controllaContiClientiFornitori();
}

// The FTP server's boxes hold what the FTP client accepts; with the
// "FTP" tick set the server is required, since the invoices go there.
bool ute07::controllaServerFtp()
{
    const QString host = ftphostw->text().trimmed();
    if (host.isEmpty() && fftp->isChecked())
        return rifiuta(MsgServerFtpMancante, ftphostw);
    if (!host.isEmpty() && !hostFtpValido(host))
        return rifiuta(MsgServerFtp, ftphostw);
    if (!portaFtp(ftpportaw))
        return rifiuta(MsgPorta, ftpportaw);
    if (haCaratteriDiControllo(ftputentew->text()))
        return rifiuta(MsgUtenteFtp, ftputentew);
    if (haCaratteriDiControllo(ftpcartellaw->text()))
        return rifiuta(MsgCartellaFtp, ftpcartellaw);
    if (haCaratteriDiControllo(ftppasw->text()))
        return rifiuta(MsgPasswordFtp, ftppasw);
    return true;
}

// Writes the card's part of the FTP server's settings over what is
// stored, keeping the settings the card does not show (the plain
// connection, the trusted certificates).  Nothing is written when
// nothing changed, so a company without a server leaves vesk.ini alone.
void ute07::salvaServerFtp()
{
    const ftp::Server prima = serverFatture(contesto().codice_societa);
    ftp::Server s = prima;
    s.host = ftphostw->text().trimmed();
    s.porta = portaFtp(ftpportaw).value_or(PortaFtp);
    s.utente = ftputentew->text().trimmed();
    s.cartella = ftpcartellaw->text().trimmed();
    if (s.host == prima.host && s.porta == prima.porta && s.utente == prima.utente && s.cartella == prima.cartella)
        return;
    ftp::salvaImpostazioni(s);
}

// The ledger defaults of customers and suppliers: whole numbers, and never
// the same group and account for both kinds of party, or a customer's and
// a supplier's sub-accounts would share their numbers.  Both left at
// none (0 or empty) is no clash.
bool ute07::controllaContiClientiFornitori()
{
    const Lettura lettura = campi_.leggi();
    if (!lettura.ok())
        return rifiuta(lettura.errore, lettura.casella);
    const auto numero = [&](const char *colonna) { return lettura.valore(QString::fromLatin1(colonna)).toLongLong(); };
    const qint64 grcli = numero("grcli"), cocli = numero("cocli"), grfor = numero("grfor"), cofor = numero("cofor");
    const bool nessuno = grcli == 0 && cocli == 0;
    if (!nessuno && grcli == grfor && cocli == cofor)
        return rifiuta(MsgContiCoincidenti, grforw);
    return true;
}

void ute07::conferma()
{
    if (!controlla())
        return;
    Contesto &c = contesto();
    SchedaSocieta s;
    s.codice = c.codice_societa;
    s.nome = desutew->text();
    s.annoLavoro = anno(DBCombo2);
    s.annoContabile = anno(DBCombo4);
    s.passwordPec = miapasw->text();
    s.passwordPosta = passmw->text();
    s.passwordFtp = ftppasw->text();
    // The boxes bound to a column were read by the checks: their reading
    // is not refused, and their maximum length already cut them.
    s.campi = campi_.leggi().valori;
    // The parties' group and account left empty keep what the row holds: a
    // new company keeps its starting ledger defaults.
    static const QStringList contiParti = {QStringLiteral("grcli"), QStringLiteral("cocli"), QStringLiteral("grfor"),
                                           QStringLiteral("cofor")};
    s.campi.removeIf([](const std::pair<QString, QVariant> &v) {
        return contiParti.contains(v.first) && (!v.second.isValid() || v.second.isNull());
    });
    s.campi += Values{{QStringLiteral("annoc"), s.annoLavoro},
                      {QStringLiteral("annok"), s.annoContabile},
                      {QStringLiteral("miaporta"), *porta(miaportaw)},
                      {QStringLiteral("portam"), *porta(portamw)},
                      {QStringLiteral("miassl"), cifra(miassl->isChecked())},
                      {QStringLiteral("sslm"), cifra(sslmw->isChecked())},
                      {QStringLiteral("ftpfael"), cifra(fftp->isChecked())},
                      {QStringLiteral("miapas"), QString()},
                      {QStringLiteral("passm"), QString()}};

    auto db = archivio();
    auto master = db ? apriMaster() : Result<Database>(db.failure());
    if (!master) {
        errore(master.error());
        return;
    }
    const Sessione sessione{c.codice_operatore, c.nome_operatore.trimmed(), c.percorso_archivio.trimmed()};
    auto salvato = salvaScheda(*db, *master, s, sessione);
    if (!salvato) {
        errore(salvato.error());
        return;
    }
    c.descrizione_societa = s.nome;
    c.anno_lavoro = s.annoLavoro;
    c.anno_contabile = s.annoContabile;
    // The databases are committed: the FTP server's settings follow them,
    // as its password did.
    salvaServerFtp();
    // The settings record cannot join their transaction either, so what it
    // or the passwords missed is told as such.
    const Status impostato = imposta();
    const QString avvisoParziale =
        avvisoSalvataggioParziale(salvato->errorePassword, impostato ? QString() : impostato.error());
    if (!avvisoParziale.isEmpty())
        messaggio(avvisoParziale, Icona::Avviso);

    registro().chiudi(QStringLiteral("ute08"));
    close();
    if (registro().aperta(QStringLiteral("main")))
        registro().ricarica(QStringLiteral("main"));
}

// The settings record keeps the name and code of the company last saved
// here; the printer digits are blanked.
Status ute07::imposta()
{
    Contesto &c = contesto();
    auto letto = leggiImpostazioni(percorsi::fileImpostazioni());
    if (!letto)
        return letto.failure();
    RecordImpostazioni r = letto->record;
    r.descrizione = c.descrizione_societa.value();
    if (auto codice = r.impostaCodiceSocieta(c.codice_societa); !codice)
        return codice;
    r.stampante_documenti = QStringLiteral(" ");
    r.stampante_predefinita = QStringLiteral(" ");
    if (auto scritto = scriviImpostazioni(percorsi::fileImpostazioni(), r); !scritto)
        return scritto;
    c.record_impostazioni = r;
    return {};
}

void ute07::esci()
{
    close();
    if (registro().aperta(QStringLiteral("main")))
        registro().ricarica(QStringLiteral("main"));
}

// Shows the description of the account typed in a triple, or nothing
// when there is no such sub-account.
void ute07::dcont(const Terna &terna)
{
    if (!terna.descrizione)
        return;
    ContestoAdmin &c = contesto<ContestoAdmin>();
    bool okG = false, okC = false, okS = false;
    c.gruppo_conto = terna.gruppo->text().trimmed().toInt(&okG);
    c.conto_conto = terna.conto->text().trimmed().toInt(&okC);
    c.sottoconto_conto = terna.sottoconto->text().trimmed().toDouble(&okS); // double: an account number, stored as a real
    QString descrizione;
    if (okG && okC && okS) {
        auto db = archivio();
        if (db) {
            auto d = pconti::descrizioneSottoconto(*db, contesto().codice_societa, c.gruppo_conto, c.conto_conto,
                                                   c.sottoconto_conto);
            if (d && d->has_value())
                descrizione = **d;
        }
    }
    terna.descrizione->setText(descrizione);
    c.gruppo_conto = 0;
    c.conto_conto = 0;
    c.sottoconto_conto = 0;
}

// The account chosen in the picker fills this triple and its description.
void ute07::apriPicker(const Terna &terna)
{
    apriScelta(QStringLiteral("pco07"), this, [terna](const Row &conto) {
        terna.gruppo->setText(QString::number(conto.integer(QStringLiteral("gruppo"))));
        terna.conto->setText(QString::number(conto.integer(QStringLiteral("conto"))));
        terna.sottoconto->setText(pconti::cifre(conto.real(QStringLiteral("sottoco")))); // double: an account number, stored as a real
        terna.descrizione->setText(conto.text(QStringLiteral("descrizione")));
    });
}

const ute07::Terna *ute07::ternaDi(const QObject *casella) const
{
    for (const Terna &t : terne_)
        if (casella == t.gruppo || casella == t.conto || casella == t.sottoconto)
            return &t;
    return nullptr;
}

bool ute07::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::MouseButtonPress)
        chiaro();
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
