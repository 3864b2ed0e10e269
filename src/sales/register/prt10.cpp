#include "sales/register/prt10.h"

#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampanti.h"
#include "core/stato.h"
#include "core/tasti.h"
#include "sales/delivery/stampa_bolle.h"
#include "sales/register/fattura_a4.h"
#include "sales/register/fattura_continuo.h"
#include "sales/register/fatture_stampa.h"
#include "sales/register/invio_fatture.h"
#include "sales/register/nome_pdf.h"
#include "sales/register/pdf_fattura.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::sales::emesse;
using sales::invoicing::AperturaStampaFatture;

namespace {

const QString DomandaStampaFatturaA4 = QStringLiteral("Attenzione  !!  Sei sicuro di voler stampare su foglio A4 ?");
const QString TitoloStampaFatturaA4 = QStringLiteral("Stampa Fattura");
const QString MsgUnDocumento =
    QStringLiteral("ATTENZIONE !!!! Scegliere un solo documento: Dal Numero e Al Numero devono essere uguali ...");

} // namespace

// The range the invoice print window printed last, which it shows when
// the menu opens it.
struct ContestoStampaFatture {
    std::array<int, 2> numero_stampa_dal_al{0, 0};
};

prt10::prt10(QWidget *parent) : FinestraStampa(parent, Forma{QStringLiteral("Conferma Stampa"), 10, true, true})
{
    setWindowTitle(QStringLiteral("Stampa Fatture e Note di Credito"));
    cortesia = kit::spunta(this, u"cortesia", QStringLiteral("Fattura di Cortesia"));
    // The XML file is the document's own: shown, never typed, so no typed
    // path can be sent.
    nomefileXML = kit::casellaGrigia(this, u"nomefileXML");
    nomefile = kit::casellaGrigia(this, u"nomefile");
    Tpec = kit::opzione(this, u"Tpec", QStringLiteral("Tramite PEC(Agenzia Entrate+Cliente)"));
    Tnorm = kit::opzione(this, u"Tnorm", QStringLiteral("E-Mail (Cliente+Commercialista)"));
    invio1 = kit::spunta(this, u"invio1", QStringLiteral("Agenzia delle Entrate"));
    invio2 = kit::spunta(this, u"invio2", QStringLiteral("Cliente (Solo file PDF)"));
    invio3 = kit::spunta(this, u"invio3", QStringLiteral("Commercialista(solo file XML)"));
    pecsdiw = kit::casellaGrigia(this, u"pecsdiw");
    peccliw = kit::casellaGrigia(this, u"peccliw");
    peccommw = kit::casellaGrigia(this, u"peccommw");
    txtStatus = kit::casellaNote(this, u"txtStatus");
    txtStatus->setReadOnly(true);
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Crea file PDF"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Invia E-mail"));

    auto *sinistra = new QVBoxLayout;
    disponiTestata(sinistra);
    auto *g = new QGridLayout;
    kit::colonne(g, {{QStringLiteral("  Anno"), Annow},
                     {QStringLiteral("Dal Numero"), ninizw},
                     {QStringLiteral("Al Numero"), Nfiniw},
                     {QStringLiteral("Copie"), copiew}});
    sinistra->addLayout(g);
    auto *stampante = new QGridLayout;
    kit::righe(stampante, {{QStringLiteral("Selezionare Stampante"), DBCombo1}});
    sinistra->addLayout(stampante);
    const auto incornicia = [this, sinistra](QStringView nome, const QString &titolo, QWidget *w) {
        QGroupBox *f = kit::cornice(this, nome, titolo);
        (new QVBoxLayout(f))->addWidget(w);
        sinistra->addWidget(f);
    };
    incornicia(u"frameCortesia", QString(), cortesia);
    incornicia(u"frameXML", QStringLiteral("Percorso/Nome File XML"), nomefileXML);
    incornicia(u"framePDF", QStringLiteral("Percorso/Nome File PDF"), nomefile);
    QGroupBox *modo = kit::cornice(this, u"frameModo", QStringLiteral("Modalità Invio fattura "));
    auto *modoLayout = new QVBoxLayout(modo);
    modoLayout->addWidget(Tpec);
    modoLayout->addWidget(Tnorm);
    sinistra->addWidget(modo);
    auto *alto = new QHBoxLayout;
    alto->addLayout(sinistra);
    alto->addWidget(txtStatus, 1);
    QGroupBox *destinatari = kit::cornice(this, u"frameDestinatari", QStringLiteral("Destinatari"));
    auto *d = new QGridLayout(destinatari);
    const std::pair<QCheckBox *, QLineEdit *> colonne[] = {{invio1, pecsdiw}, {invio2, peccliw}, {invio3, peccommw}};
    for (int c = 0; c < 3; ++c) {
        d->addWidget(colonne[c].first, 0, c);
        d->addWidget(colonne[c].second, 1, c);
    }
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {Command2, Command1, Command3, Command4})
        pulsanti->addWidget(b);
    pulsanti->addStretch();
    pulsanti->addWidget(Command6);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(alto);
    layout->addWidget(destinatari);
    layout->addLayout(pulsanti);
    ordineTab(QList<QWidget *>{cortesia} + kit::nellOrdine(pulsanti));
    installaTasti(this);
    attendiStampante({Command1, Command2});

    connect(Command4, &QPushButton::clicked, this, &prt10::inviaEmail);
    connect(Tpec, &QRadioButton::clicked, this, &prt10::clickTpec);
    connect(Tnorm, &QRadioButton::clicked, this, &prt10::clickTnorm);
    connect(DBCombo1, &QComboBox::activated, this, &prt10::sceltaStampante);
    connect(Command1, &QPushButton::clicked, this, &prt10::stampaA4);
    connect(Command2, &QPushButton::clicked, this, &prt10::stampaModuloContinuo);
    connect(Command3, &QPushButton::clicked, this, &prt10::creaPdf);
}

bool prt10::apri(const AperturaStampaFatture &apertura)
{
    apertura_ = apertura;
    // An opener naming one document hands the PDF and the e-mail that one.
    if (apertura_->documento == 0 && apertura_->dal == apertura_->al)
        apertura_->documento = apertura_->dal;
    return true;
}

bool prt10::carica()
{
    if (contesto().codice_societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Errore);
        return false;
    }
    contesto().codice_sede = 0;
    const auto &ultimo = contesto<ContestoStampaFatture>().numero_stampa_dal_al;
    mostraApertura(contesto().descrizione_societa.value(), apertura_, ultimo[0], ultimo[1]);
    copiew->setText(QStringLiteral("2"));
    cortesia->setChecked(false);
    Tpec->setChecked(true);
    invio1->setChecked(true);
    invio2->setChecked(false);
    invio3->setChecked(false);
    pecsdiw->setText(contesto().pec_sdi);
    peccliw->clear();
    peccommw->setText(contesto().email_commercialista);
    nomefile->clear();
    nomefileXML->clear();
    pdfPronto_ = false;

    // Another kind of document prints only: its PDF copy and e-mail would
    // be an invoice's.
    const bool altri = apertura_ && apertura_->disposizione;
    for (QWidget *w : {static_cast<QWidget *>(Command3), static_cast<QWidget *>(Command4)})
        w->setEnabled(!altri);

    // The document's own XML file, when it was opened for one.
    if (const qint64 numero = apertura_ && !altri ? apertura_->documento : 0; numero != 0) {
        if (auto db = archivioSocieta()) {
            auto f = leggiFatturaStampa(*db, contesto().codice_societa, anno_, int(numero));
            if (f && f->has_value())
                nomefileXML->setText((**f).fileXml);
        }
    }

    return elencaStampanti();
}

void prt10::sceltaStampante(int indice) { FinestraStampa::sceltaStampante(indice); }

std::optional<std::pair<int, int>> prt10::intervallo()
{
    return FinestraStampa::intervallo(IntervalloIntero32, true);
}

void prt10::stampaA4()
{
    const auto numeri = intervallo();
    if (!numeri)
        return;
    // The copies are made by the printer: from 1 to 99.
    const auto copie = FinestraStampa::copie({1, 99});
    if (!copie)
        return;
    const auto [dal, al] = *numeri;
    contesto<ContestoStampaFatture>().numero_stampa_dal_al = {dal, al};
    const bool conCortesia = cortesia->isChecked();
    if (contesto().codice_societa != 1 ||
        domandaNo(DomandaStampaFatturaA4, TitoloStampaFatturaA4, Icona::Errore, this))
        stampaIntervallo(dal, al, *copie, [conCortesia](Stampa &s, const FatturaStampa &f, const DittaStampa &d) {
            stampa2(s, f, d, OpzioniA4{false, conCortesia});
        });
    if (apertura_ && apertura_->dagliOrdini)
        tornaAgliOrdini();
    close();
}

void prt10::stampaModuloContinuo()
{
    const auto numeri = intervallo();
    if (!numeri)
        return;
    const auto [dal, al] = *numeri;
    contesto<ContestoStampaFatture>().numero_stampa_dal_al = {dal, al};
    const bool conCortesia = cortesia->isChecked();
    stampaIntervallo(dal, al, 1, [conCortesia](Stampa &s, const FatturaStampa &f, const DittaStampa &d) {
        stampaContinuo(s, f, d, conCortesia);
    });
    close();
}

void prt10::stampaIntervallo(int dal, int al, int copie,
                             const std::function<void(Stampa &, const FatturaStampa &, const DittaStampa &)> &disegna)
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    const int societa = contesto().codice_societa;
    auto ditta = leggiDittaStampa(*db, societa);
    if (!ditta) {
        errore(ditta.error());
        return;
    }
    if (!ditta->has_value()) {
        messaggio(MsgDittaMancante, Icona::Errore, Pulsanti::Ok, {}, this);
        return;
    }
    const auto stampante = documents::stampanteDocumenti();
    if (!stampante)
        return;
    QStringList senzaParte;
    const auto esito = vesk::stampaIntervallo(dal, al, [&](int numero) -> EsitoNumero {
        auto fattura = apertura_ && apertura_->disposizione
                           ? leggiFatturaStampa(*db, societa, anno_, numero, *apertura_->disposizione)
                           : leggiFatturaStampa(*db, societa, anno_, numero);
        if (!fattura)
            return fattura.failure();
        if (!fattura->has_value())
            return std::optional<QString>(motivoNonInArchivio());
        const FatturaStampa &f = **fattura;
        // A party with no record prints an empty block, named at the end.
        if (!f.parte.trovata)
            senzaParte << QStringLiteral("%1 (%2)").arg(numero).arg(sales::delivery::motivoClienteMancante(f.cliente));
        auto lavoro = apriStampante(*stampante,
                                    LavoroStampa{QStringLiteral("Fattura %1/%2").arg(numero).arg(anno_), copie});
        if (!lavoro)
            return lavoro.failure();
        disegna(**lavoro, f, **ditta);
        if (auto fine = (*lavoro)->fine(); !fine)
            return fine.failure();
        return std::optional<QString>();
    });
    QStringList avvisi;
    if (!senzaParte.isEmpty())
        avvisi << QStringLiteral("ATTENZIONE !!! Fatture stampate senza intestatario: ") +
                      senzaParte.join(QStringLiteral(", "));
    documents::avvisaEsito(this, QStringLiteral("Fatture"), esito, avvisi);
}

void prt10::tornaAgliOrdini()
{
    registro().chiudi(QStringLiteral("ven02"));
    registro().chiudi(QStringLiteral("bol02"));
    registro().mostra(QStringLiteral("ven03"));
}

std::optional<qint64> prt10::documentoScelto()
{
    // The boxes name the document: the one the window was opened for
    // only fills them, so a number typed over it is the one used.
    const auto numeri = intervallo();
    if (!numeri)
        return std::nullopt;
    if (numeri->first != numeri->second) {
        messaggio(MsgUnDocumento, Icona::Errore, Pulsanti::Ok, {}, this);
        return std::nullopt;
    }
    return numeri->first;
}

void prt10::scrivi_stato(const QString &testo) { vesk::scrivi_stato(txtStatus, testo); }

bool prt10::setto_pdf()
{
    // The PDF is drawn in this program: it is ready as soon as asked.
    pdfPronto_ = true;
    scrivi_stato(QStringLiteral("Programma pronto per eseguire le operazioni desiderate"));
    return true;
}

bool prt10::creo_pdf(qint64 numero)
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    auto pdf = preparaPdfFattura(*db, contesto().codice_societa, anno_, numero, contesto().percorso_fatture);
    if (!pdf) {
        messaggio(pdf.error(), Icona::Errore, Pulsanti::Ok, {}, this);
        return false;
    }
    nomefile->setText(QDir::toNativeSeparators(pdf->percorso));
    scrivi_stato(QStringLiteral("Start creazione  pdf ..."));
    scrivi_stato(QStringLiteral("Imposto il file  "));
    inizioPdf_ = QDateTime::currentDateTime();
    if (Status s = scriviPdfFattura(*pdf, cortesia->isChecked()); !s) {
        scrivi_stato(QStringLiteral("Errore[1]: ") + s.error());
        messaggio(s.error(), Icona::Errore, Pulsanti::Ok, {}, this);
        return false;
    }
    scrivi_stato(QString::fromUtf8("La stampa è stata terminata ... il file pdf è stato creato ..."));
    scrivi_stato(QString::fromUtf8("\"%1\" è stato creato! (%2 secondi)")
                     .arg(QDir::toNativeSeparators(pdf->percorso))
                     .arg(inizioPdf_.secsTo(QDateTime::currentDateTime())));
    return true;
}

void prt10::creaPdf()
{
    const auto numero = documentoScelto();
    if (!numero)
        return;
    if (!setto_pdf())
        return;
    creo_pdf(*numero);
}

void prt10::inviaEmail()
{
    if (Tpec->isChecked())
        sendmail2();
    else if (Tnorm->isChecked())
        sendmail3();
}

void prt10::sendmail2() { spedisci(true); }

void prt10::sendmail3() { spedisci(false); }

bool prt10::spedisci(bool certificata)
{
    const auto numero = documentoScelto();
    if (!numero)
        return false;
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    AvvisiInvio avvisi;
    avvisi.stato = [this](const QString &testo) { scrivi_stato(testo); };
    avvisi.messaggio = [this](const QString &testo) { messaggio(testo, Icona::Errore, Pulsanti::Ok, {}, this); };
    // A missing PDF copy is made by the window's own PDF print first.
    avvisi.creaPdf = [this](qint64 n) -> Status {
        if (!pdfPronto_ && !setto_pdf())
            return fail(QStringLiteral("Stampante PDF non disponibile"));
        if (!creo_pdf(n))
            return fail(QStringLiteral("ATTENZIONE !!!! Il file PDF non è stato creato"));
        return {};
    };
    const SceltaInvio scelta{*numero, anno_, invio1->isChecked(), invio2->isChecked(), invio3->isChecked()};
    const ImpostazioniInvio imp = impostazioniSessione();
    if (certificata) {
        auto porta = spedisciPecStampa(*db, imp, scelta, avvisi);
        if (!porta) {
            messaggio(porta.error(), Icona::Errore, Pulsanti::Ok, {}, this);
            return false;
        }
        // A certified port of 0 means 25, for the rest of the session too.
        if (contesto().porta_pec == 0)
            contesto().porta_pec = *porta;
        return true;
    }
    if (Status s = spedisciPostaStampa(*db, imp, scelta, avvisi); !s) {
        messaggio(s.error(), Icona::Errore, Pulsanti::Ok, {}, this);
        return false;
    }
    return true;
}

qint64 prt10::clienteDocumento()
{
    bool dalOk = false, alOk = false;
    const qint64 dal = ninizw->text().trimmed().toLongLong(&dalOk);
    const qint64 al = Nfiniw->text().trimmed().toLongLong(&alOk);
    const qint64 numero = dalOk && alOk && dal == al ? dal : 0;
    if (numero != 0) {
        if (auto db = archivioSocieta()) {
            auto f = fatturaInvio(*db, contesto().codice_societa, anno_, numero);
            if (f && f->has_value())
                return (**f).cliente;
        }
    }
    // No one document, no customer: never one another window left in the
    // working context.
    return 0;
}

// The addresses of the document's customer; none after a failure, shown.
std::optional<std::optional<sales::emesse::RecapitiCliente>> prt10::recapitiDocumento()
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return std::nullopt;
    }
    auto r = recapitiCliente(*db, clienteDocumento());
    if (!r) {
        errore(r.error());
        return std::nullopt;
    }
    return *r;
}

void prt10::clickTnorm()
{
    const auto r = recapitiDocumento();
    if (!r)
        return;
    if (r->has_value() && (**r).nazione)
        peccliw->setText(*(**r).nazione);
    invio1->setChecked(false);
    invio2->setChecked(true);
    invio3->setChecked(true);
}

void prt10::clickTpec()
{
    const auto r = recapitiDocumento();
    if (!r || !r->has_value())
        return;
    const RecapitiCliente &c = **r;
    // A customer without a recipient code leaves the box as it was.
    if (!c.codiceAe)
        return;
    peccliw->setText(c.pec.value_or(QString()));
}

} // namespace vesk
