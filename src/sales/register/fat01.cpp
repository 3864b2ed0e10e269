#include "sales/register/fat01.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "sales/invoicing/contesto_fatture.h"
#include "sales/invoicing/fatture_vendita.h"
#include "core/stato.h"
#include "sales/register/fattura_xml.h"
#include "sales/register/invio_fatture.h"
#include "sales/register/pdf_fattura.h"
#include "sales/register/registro_fatture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTime>

namespace vesk {

using namespace vesk::sales::delivery;
using namespace vesk::sales::emesse;

namespace {

const QString EditorFatture = QStringLiteral("fat02");
const QString StampaFatture = QStringLiteral("prt10");

// The invoices by number, with the mark of the electronic invoicing
// first and the fields the sending reads hidden.
documents::DefinizioneDocumenti elencoFatture()
{
    const QHash<QString, std::pair<int, Formato>> proprie{
        {QStringLiteral("sel"), {400, Formato::Testo}},     {QStringLiteral("dsccliente"), {2800, Formato::Testo}},
        {QStringLiteral("totimp"), {1000, Formato::Importo}}, {QStringLiteral("totiva"), {1000, Formato::Importo}},
        {QStringLiteral("totale"), {1000, Formato::Importo}}, {QStringLiteral("anno"), {500, Formato::Intero}},
        {QStringLiteral("codlis"), {500, Formato::Testo}},   {QStringLiteral("fl1ts"), {0, Formato::Testo}},
        {QStringLiteral("gxml"), {0, Formato::Testo}},       {QStringLiteral("codtipdoc"), {0, Formato::Testo}},
        {QStringLiteral("cliente"), {0, Formato::Intero}},   {QStringLiteral("ora"), {0, Formato::Testo}},
        {QStringLiteral("trxae"), {600, Formato::Testo}}};
    documents::DefinizioneDocumenti d = documents::elencoDocumenti(
        sales::invoicing::disposizioneFatture(), documents::colonneDaCampi(campiRegistroFatture(), proprie), OrdineRegistro);
    d.conTipo = true;
    d.somme = campiTotaliRegistro();
    return d;
}

// The cells of a document in the printed list: number, date, customer and
// site, the three amounts, type.  Numbers print as they stand, a blank
// where a minus would go.
documents::CelleDocumento celleFattura()
{
    documents::CelleDocumento c;
    c.numero = [](const QVariant &v) { return testoStampa(v, true); };
    return c;
}

} // namespace

fat01::fat01(QWidget *parent)
    : documents::ElencoConPulsanti(
          elencoFatture(), {.editore = EditorFatture, .stampa = StampaFatture, .conStampa = true, .conTotali = true},
          parent)
{
    setWindowTitle(QStringLiteral("Gestione Fatture"));
    std::tie(Label2, tivaw) = voceTotale(u"Label2", QStringLiteral(" Iva"), u"tivaw", 1800);
    std::tie(Label3, timpw) = voceTotale(u"Label3", QStringLiteral(" Imponibile"), u"timpw", 1800);
    std::tie(Label4, totaw) = voceTotale(u"Label4", QStringLiteral(" Totale"), u"totaw", 1800);
    Command13 = kit::pulsante(this, u"Command13", QStringLiteral("Crea File XML e Invia"));
    connect(Command13, &QPushButton::clicked, this, &fat01::mostraPannello);
    for (QPushButton *b : {Command4, Command1, Command2, Command5})
        pulsanti()->addWidget(b);
    pulsanti()->addLayout(documents::righeTotali({{Label2, tivaw}, {Label3, timpw}, {Label4, totaw}}));
    pulsanti()->addWidget(Command13);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Command3);
    costruisciPannello();
    ordineTab(kit::nellOrdine(pulsanti()));
    connect(flex1, &QTableView::clicked, this, &fat01::cellaCliccata);
    // Enter or a double click where no document is: the message.
    flex1->viewport()->installEventFilter(this);
    // A click on the headings chooses no document.
    connect(flex1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [] { messaggio(documents::MsgScegliDocumento, Icona::Nessuna); });
}

void fat01::costruisciPannello()
{
    Frame7 = kit::cornice(this, u"Frame7", QStringLiteral("Crea file XML"));
    txtStatus = new QPlainTextEdit(Frame7);
    txtStatus->setObjectName(QStringLiteral("txtStatus"));
    txtStatus->setReadOnly(true);
    txtStatus->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #ffffe0; }"));

    auto *destinatari = kit::cornice(Frame7, u"Frame1", QStringLiteral("Destinatari"));
    invio1 = kit::spunta(destinatari, u"invio1", QStringLiteral("Agenzia delle Entrate"));
    invio2 = kit::spunta(destinatari, u"invio2", QStringLiteral("Cliente (Solo file PDF)"));
    invio3 = kit::spunta(destinatari, u"invio3", QStringLiteral("Commercialista(solo file XML)"));
    pecsdiw = kit::casella(destinatari, u"pecsdiw");
    peccliw = kit::casella(destinatari, u"peccliw");
    peccommw = kit::casella(destinatari, u"peccommw");
    auto *griglia = new QGridLayout(destinatari);
    int riga = 0;
    for (auto [spunta, indirizzo] : {std::pair{invio1, pecsdiw}, std::pair{invio2, peccliw}, std::pair{invio3, peccommw}}) {
        indirizzo->setReadOnly(true);
        griglia->addWidget(spunta, riga++, 0);
        griglia->addWidget(indirizzo, riga++, 0);
    }

    auto *percorso = kit::cornice(Frame7, u"Frame2", QStringLiteral("Percorso/Nome File XML"));
    nomefileXML = kit::casella(percorso, u"nomefileXML");
    nomefileXML->setReadOnly(true);
    (new QHBoxLayout(percorso))->addWidget(nomefileXML);

    auto *modalita = kit::cornice(Frame7, u"Frame3", QString::fromUtf8("Modalità Invio fattura "));
    Tpec = kit::opzione(modalita, u"Tpec", QStringLiteral("Tramite PEC(Agenzia Entrate+Cliente)"));
    Tnorm = kit::opzione(modalita, u"Tnorm", QStringLiteral("E-Mail (Cliente+Commercialista)"));
    Tpec->setChecked(true);
    auto *m = new QVBoxLayout(modalita);
    m->addWidget(Tpec);
    m->addWidget(Tnorm);

    auto *articoli = kit::cornice(Frame7, u"Frame4", QStringLiteral("Inserisci Articoli in file XML"));
    artSI = kit::spunta(articoli, u"artSI", QStringLiteral("Attiva"));
    (new QHBoxLayout(articoli))->addWidget(artSI);

    auto *numeri = kit::cornice(Frame7, u"Frame5", QStringLiteral("Oppure dal Numero al  Numero"));
    numeroiw = kit::casella(numeri, u"numeroiw");
    numerofw = kit::casella(numeri, u"numerofw");
    auto *n = new QHBoxLayout(numeri);
    n->addWidget(numeroiw);
    n->addWidget(numerofw);

    // Shown as in the panel of old; every invoice always gets a file of
    // its own, whichever is chosen.
    singola = kit::opzione(Frame7, u"singola", QStringLiteral("Invio singola fattura"));
    tutte = kit::opzione(Frame7, u"tutte", QStringLiteral("Invio Tutte le fatture(unico file)"));
    singola->setChecked(true);

    Command8 = kit::pulsante(Frame7, u"Command8", QStringLiteral("Crea File XML"));
    Command6 = kit::pulsante(Frame7, u"Command6", QStringLiteral("Invia File XML"));
    Command7 = kit::pulsante(Frame7, u"Command7", QStringLiteral("Uscita"));
    connect(Command8, &QPushButton::clicked, this, &fat01::creo_xml);
    connect(Command6, &QPushButton::clicked, this, &fat01::inviaFileXml);

    // Two columns of choices beside the status box, so the panel is no
    // taller than the grid it replaces and its buttons stay on the screen.
    auto *scelte = new QVBoxLayout;
    scelte->addWidget(destinatari);
    scelte->addWidget(percorso);
    scelte->addWidget(modalita);
    scelte->addStretch();
    auto *colonna = new QVBoxLayout;
    colonna->addWidget(articoli);
    colonna->addWidget(numeri);
    colonna->addWidget(singola);
    colonna->addWidget(tutte);
    colonna->addWidget(Command8);
    colonna->addWidget(Command6);
    colonna->addWidget(Command7);
    colonna->addStretch();
    auto *pannello = new QHBoxLayout(Frame7);
    pannello->addWidget(txtStatus, 1);
    pannello->addLayout(scelte);
    pannello->addLayout(colonna);
    // The panel takes the grid's place, and the grid comes back with it.
    corpo()->insertWidget(corpo()->indexOf(flex1) + 1, Frame7, 1);
    Frame7->hide();
    connect(Command7, &QPushButton::clicked, this, [this] {
        Frame7->hide();
        flex1->show();
    });
}

bool fat01::carica()
{
    Frame7->hide();
    flex1->show();
    return documents::ElencoConPulsanti::carica();
}

// An empty list leaves the boxes as they were (empty the first time).
void fat01::scriviTotali(const documents::SommeDocumenti &s) { scriviImporti(s, timpw, tivaw, totaw); }

void fat01::cellaCliccata(const QModelIndex &indice)
{
    if (!indice.isValid())
        return;
    const data::Row &riga = modello()->riga(indice.row());
    if (riga.size() == 0 || !documents::documentoDellaRiga(selezione().societa, riga)) {
        messaggio(documents::MsgScegliDocumento, Icona::Nessuna);
        return;
    }
    if (indice.column() == 0)
        cambiaSel(riga);
}

// The mark the grid shows, turned over and stored at once; the row is then
// read again in place, so the grid shows what is stored.
void fat01::cambiaSel(const data::Row &riga)
{
    const auto chiave = documents::documentoDellaRiga(selezione().societa, riga);
    if (!chiave)
        return;
    const bool segnata = riga.text(QStringLiteral("sel")).trimmed() != SelSegnata;
    auto db = archivioSocieta();
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return;
    }
    const Status fatto = segnaFattura(*db, *chiave, segnata);
    if (!fatto)
        messaggio(fatto.error(), fatto.causa() == Causa::Scomparsa ? Icona::Avviso : Icona::Errore);
    rileggiSulPosto(OrdineRegistro);
}

ImpostazioneElenco fat01::impostazioneStampa(const QList<data::Row> &righe) const
{
    // The totals band adds up the rows printed, whatever the boxes show.
    Decimal imponibile, iva, totale;
    for (const data::Row &r : righe) {
        imponibile += r.decimal(QStringLiteral("totimp"));
        iva += r.decimal(QStringLiteral("totiva"));
        totale += r.decimal(QStringLiteral("totale"));
    }
    return documents::impostazioneDocumenti(
        QStringLiteral(" ELENCO FATTURE "), documents::colonneImporti(QStringLiteral(" Cliente  ")),
        TestataRiquadri{contesto().descrizione_societa, selezione().dal, selezione().al, true},
        documents::totaliImporti(formatta(imponibile, MascheraImponibileRegistro),
                                 formatta(iva, MascheraImponibileRegistro), formatta(totale, MascheraTotaleRegistro)));
}

void fat01::stampa()
{
    const QList<data::Row> righe = righeMostrate();
    const documents::CelleDocumento celle = celleFattura();
    stampaRighe(impostazioneStampa(righe), [&celle](const data::Row &r) { return documents::celleDocumento(r, celle); },
                QStringLiteral("ELENCO FATTURE"));
}

void fat01::stampaDocumento()
{
    if (!Command1->isEnabled())
        return;
    if (const auto d = documentoDi(rigaCorrente(), documents::MsgScegliDocumento))
        registro().mostraCon(StampaFatture, this,
                             sales::invoicing::AperturaStampaFatture{d->numero, d->numero, d->anno, d->numero});
}

// "Uscita" is the window's cancel button: Esc anywhere does what it does
// (the grid's Esc closes the list through the list itself).
void fat01::keyPressEvent(QKeyEvent *ev)
{
    if (ev->key() == Qt::Key_Escape && ev->modifiers() == Qt::NoModifier) {
        Command3->click();
        return;
    }
    documents::FinestraDocumenti::keyPressEvent(ev);
}

bool fat01::eventFilter(QObject *obj, QEvent *ev)
{
    const bool invioNelVuoto = obj == flex1 && eInvio(ev) && !rigaCorrente();
    const bool doppioNelVuoto = obj == flex1->viewport() && ev->type() == QEvent::MouseButtonDblClick &&
                                !flex1->indexAt(static_cast<QMouseEvent *>(ev)->position().toPoint()).isValid();
    if (invioNelVuoto || doppioNelVuoto) {
        messaggio(documents::MsgScegliDocumento, Icona::Nessuna);
        return true;
    }
    return documents::FinestraDocumenti::eventFilter(obj, ev);
}

void fat01::gestione() { apriEditor(nullptr, true); }

void fat01::rigaConfermata(const data::Row &riga) { apriEditor(&riga, false); }

// The editor closes back to this list, not to the selection dialog.
// "Gestione " also wants the document's date.
void fat01::apriEditor(const data::Row *riga, bool conData)
{
    if (!Command4->isEnabled())
        return;
    const auto corrente = riga ? std::optional<data::Row>(*riga) : rigaCorrente();
    const auto d = corrente ? documents::documentoDellaRiga(selezione().societa, *corrente) : std::nullopt;
    if (!d || (conData && corrente->text(QStringLiteral("dataor")).trimmed().isEmpty())) {
        messaggio(documents::MsgScegliDocumento, Icona::Nessuna);
        return;
    }
    registro().mostraCon(EditorFatture, this,
                         sales::invoicing::AperturaDocumento{*d, corrente->text(QStringLiteral("tipodoc"))});
}

void fat01::mostraPannello()
{
    artSI->setChecked(true);
    invio1->setChecked(true);
    invio3->setChecked(false);
    pecsdiw->setText(contesto().pec_sdi);
    peccliw->clear();
    peccommw->setText(contesto().email_commercialista);
    flex1->hide();
    Frame7->show();
    restaNelloSchermo();
}

// The panel may make the window taller: it moves up so its frame stays
// within the screen's free area.
void fat01::restaNelloSchermo()
{
    if (QLayout *l = layout())
        l->activate();
    const QScreen *schermo = screen();
    if (!schermo)
        return;
    const QRect area = schermo->availableGeometry();
    QRect r = frameGeometry();
    if (r.bottom() > area.bottom())
        r.moveBottom(area.bottom());
    if (r.top() < area.top())
        r.moveTop(area.top());
    move(r.topLeft());
}

void fat01::scrivi_stato(const QString &testo) { vesk::scrivi_stato(txtStatus, testo); }

// "Crea File XML": the files of the ticked invoices, or of the range when
// its first box holds a number other than 0, of the register's company
// and year; each line of the run in the status box as it comes.
void fat01::creo_xml()
{
    const auto numero = [](const QLineEdit *casella) {
        bool ok = false;
        const qint64 n = casella->text().trimmed().toLongLong(&ok);
        return ok ? n : qint64(0);
    };
    auto db = archivioSocieta();
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return;
    }
    const sales::emesse::ParametriXml parametri{selezione().societa, selezione().anno, contesto().indirizzo_pec};
    sales::emesse::AvvisiXml avvisi;
    avvisi.stato = [this](const QString &riga) { scrivi_stato(riga); };
    avvisi.file = [this](const QString &file) { nomefileXML->setText(file); };
    auto esito = sales::emesse::creaFileXml(*db, parametri, {numero(numeroiw), numero(numerofw)}, avvisi);
    if (!esito) {
        if (esito.failure().causa == Causa::Scomparsa) {
            // Without the company record there is nothing to write: the
            // register closes and the selection dialog comes back.
            messaggio(esito.error(), Icona::Errore);
            close();
            return;
        }
        scrivi_stato(esito.error());
        messaggio(esito.error(), Icona::Errore);
        return;
    }
    // The grid shows the paths just recorded.
    rileggiSulPosto(OrdineRegistro);
}

namespace {

// The session's sending settings for the register's own company and year,
// the ones its rows and its XML files are of.
sales::emesse::ImpostazioniInvio impostazioniRegistroDi(const documents::SelezioneDocumenti &s)
{
    sales::emesse::ImpostazioniInvio imp = sales::emesse::impostazioniSessione();
    imp.societa = s.societa;
    imp.anno = s.anno;
    return imp;
}

// The status lines of a sending in the panel's box, each shown as it
// comes; the register's rows read their marks again in between (the
// change notices run, user input waits).
sales::emesse::AvvisiInvio avvisiRegistro(fat01 *w)
{
    sales::emesse::AvvisiInvio a;
    a.stato = [w](const QString &testo) {
        w->scrivi_stato(testo);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    a.messaggio = [](const QString &testo) { messaggio(testo, Icona::Errore); };
    a.file = [w](const QString &percorso) { w->nomefileXML->setText(percorso); };
    return a;
}

} // namespace

void fat01::inviaFileXml()
{
    if (!Tpec->isChecked())
        return;
    if (contesto().ftp_fatture == 0)
        sendBat();
    else if (contesto().ftp_fatture == 1)
        FTP_SendMail3();
}

void fat01::sendBat()
{
    auto db = archivioSocieta();
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return;
    }
    auto esito = inviaPec(*db, impostazioniRegistroDi(selezione()), avvisiRegistro(this));
    if (!esito)
        messaggio(esito.error(), Icona::Errore);
}

void fat01::FTP_SendMail3()
{
    auto db = archivioSocieta();
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return;
    }
    const ImpostazioniInvio imp = impostazioniRegistroDi(selezione());
    const AvvisiInvio avvisi = avvisiRegistro(this);
    PostaRegistro posta(*db, imp, avvisi);
    auto esito = inviaFtp(*db, imp, avvisi, &posta, [this, &posta](const FatturaInvio &f) { sendmail3(posta, f); });
    if (!esito)
        messaggio(esito.error(), Icona::Errore);
}

void fat01::sendmail3(PostaRegistro &posta, const FatturaInvio &fattura)
{
    // The PDF copy the customer gets is the print's own; made now when
    // the invoice was never printed to PDF.
    if (auto percorso = posta.percorsoPdf(fattura); percorso && !QFileInfo::exists(*percorso)) {
        auto db = archivioSocieta();
        auto pdf = db ? preparaPdfFattura(*db, contesto().codice_societa, fattura.anno, fattura.numero,
                                          contesto().percorso_fatture)
                      : Result<PdfFattura>(db.failure());
        Status fatto = pdf ? scriviPdfFattura(*pdf, false) : Status(pdf.failure());
        if (!fatto)
            scrivi_stato(QStringLiteral("Fattura nr %1: copia PDF non creata: ").arg(fattura.numero) + fatto.error());
    }
    posta.spedisci(fattura);
}

} // namespace vesk
