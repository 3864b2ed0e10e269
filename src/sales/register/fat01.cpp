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

// The grid's ordinary width, for the columns that keep it.
constexpr int LarghezzaNormale = 1000;

documents::DefinizioneDocumenti elencoFatture()
{
    const QHash<QString, std::pair<int, Formato>> aspetto{
        {QStringLiteral("sel"), {400, Formato::Testo}},
        {QStringLiteral("dataor"), {1000, Formato::Data}},
        {QStringLiteral("numero"), {800, Formato::Intero}},
        {QStringLiteral("dsccliente"), {2800, Formato::Testo}},
        {QStringLiteral("dscsede"), {2500, Formato::Testo}},
        {QStringLiteral("totimp"), {LarghezzaNormale, Formato::Importo}},
        {QStringLiteral("totiva"), {LarghezzaNormale, Formato::Importo}},
        {QStringLiteral("totale"), {LarghezzaNormale, Formato::Importo}},
        {QStringLiteral("anno"), {500, Formato::Intero}},
        {QStringLiteral("codlis"), {500, Formato::Testo}},
        {QStringLiteral("fl1ts"), {0, Formato::Testo}},
        {QStringLiteral("gxml"), {0, Formato::Testo}},
        {QStringLiteral("codtipdoc"), {0, Formato::Testo}},
        {QStringLiteral("cliente"), {0, Formato::Intero}},
        {QStringLiteral("ora"), {0, Formato::Testo}},
        {QStringLiteral("trxae"), {600, Formato::Testo}}};
    documents::DefinizioneDocumenti d;
    d.elenco.tabella = TabellaRegistro;
    for (const documents::CampoDocumenti &c : campiRegistroFatture()) {
        const auto [twip, formato] = aspetto.value(c.campo, {LarghezzaNormale, Formato::Testo});
        d.elenco.colonne << ColonnaElenco{c.campo, c.intestazione, twip, formato};
    }
    d.elenco.ordine = OrdineRegistro;
    d.elenco.chiave = OrdineRegistro;
    d.elenco.griglia = QStringLiteral("flex1");
    d.elenco.margine = 250;
    d.disposizione = sales::invoicing::disposizioneFatture();
    d.conTipo = true;
    d.somme = campiTotaliRegistro();
    return d;
}

// The cells of a document in the printed list: number, date, customer and
// site cut or padded to 30 and 25 characters, the three amounts, type.
// Numbers print as they stand, a blank where a minus would go.
QStringList celleStampaFatture(const data::Row &r)
{
    const auto valore = [&r](const char *campo) {
        const QString c = QString::fromLatin1(campo);
        return r.has(c) ? r.value(c) : QVariant();
    };
    const auto testo = [&r](const char *campo) {
        const QString c = QString::fromLatin1(campo);
        return r.has(c) ? r.text(c) : QString();
    };
    return {testoStampa(valore("numero"), true),
            dataBreve(testo("dataor")),
            testo("dsccliente").leftJustified(30, QLatin1Char(' '), true),
            testo("dscsede").leftJustified(25, QLatin1Char(' '), true),
            testoStampa(valore("totimp"), true),
            testoStampa(valore("totiva"), true),
            testoStampa(valore("totale"), true),
            testo("tipodoc")};
}

} // namespace

fat01::fat01(QWidget *parent) : documents::FinestraDocumenti(elencoFatture(), {}, parent)
{
    setWindowTitle(QStringLiteral("Gestione Fatture"));
    flex1 = griglia();
    costruisciPulsanti();
    costruisciPannello();
    ordineTab({Command4, Command1, Command2, Command5, Command13, Command3});
    connect(flex1, &QTableView::clicked, this, &fat01::cellaCliccata);
    // Enter or a double click where no document is: the message.
    flex1->viewport()->installEventFilter(this);
    // A click on the headings chooses no document.
    connect(flex1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [] { messaggio(documents::MsgScegliDocumento, Icona::Nessuna); });
}

void fat01::costruisciPulsanti()
{
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Gestione "));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Stampa"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Stampa Elenco"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Calcola Totali"));
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral(" Iva"));
    tivaw = kit::casella(this, u"tivaw");
    Label3 = kit::etichetta(this, u"Label3", QStringLiteral(" Imponibile"));
    timpw = kit::casella(this, u"timpw");
    Label4 = kit::etichetta(this, u"Label4", QStringLiteral(" Totale"));
    totaw = kit::casella(this, u"totaw");
    Command13 = kit::pulsante(this, u"Command13", QStringLiteral("Crea File XML e Invia"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Uscita"));
    auto *totali = new QGridLayout;
    int riga = 0;
    for (auto [etichetta, casella] : {std::pair{Label2, tivaw}, std::pair{Label3, timpw}, std::pair{Label4, totaw}}) {
        casella->setReadOnly(true);
        casella->setAlignment(Qt::AlignRight);
        casella->setMaximumWidth(kit::twip(1800));
        totali->addWidget(etichetta, riga, 0);
        totali->addWidget(casella, riga, 1);
        ++riga;
    }
    for (QPushButton *b : {Command4, Command1, Command2, Command5})
        pulsanti()->addWidget(b);
    pulsanti()->addLayout(totali);
    pulsanti()->addWidget(Command13);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Command3);
    connect(Command4, &QPushButton::clicked, this, &fat01::gestione);
    connect(Command1, &QPushButton::clicked, this, &fat01::stampaFattura);
    connect(Command2, &QPushButton::clicked, this, &fat01::stampa);
    connect(Command5, &QPushButton::clicked, this, &fat01::caltot);
    connect(Command13, &QPushButton::clicked, this, &fat01::mostraPannello);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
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
    mostraTotali(false);
    Frame7->hide();
    flex1->show();
    // Without the editor or the print window there is nothing to open.
    Command4->setEnabled(registro().registrata(EditorFatture));
    Command1->setEnabled(registro().registrata(StampaFatture));
    return documents::FinestraDocumenti::carica();
}

void fat01::mostraTotali(bool si)
{
    totaliMostrati_ = si;
    for (QWidget *w : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(tivaw), static_cast<QWidget *>(Label3),
                       static_cast<QWidget *>(timpw), static_cast<QWidget *>(Label4), static_cast<QWidget *>(totaw)})
        w->setVisible(si);
}

// An empty list leaves the boxes as they were (empty the first time).
void fat01::caltot()
{
    auto s = somme();
    if (!s) {
        messaggio(s.error(), Icona::Errore);
        return;
    }
    if (s->documenti > 0) {
        timpw->setText(formatta(s->somme.value(0), MascheraImponibileRegistro));
        tivaw->setText(formatta(s->somme.value(1), MascheraImponibileRegistro));
        totaw->setText(formatta(s->somme.value(2), MascheraTotaleRegistro));
    }
    mostraTotali(true);
}

void fat01::dopoLettura()
{
    if (totaliMostrati_)
        caltot();
}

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
    ImpostazioneElenco e;
    e.titolo = QStringLiteral(" ELENCO FATTURE ");
    e.colonne = {{2, 40, QStringLiteral("Numero")},      {40, 80, QStringLiteral(" Data ")},
                 {80, 190, QStringLiteral(" Cliente  ")}, {190, 290, QStringLiteral("  Sede   ")},
                 {290, 330, QStringLiteral(" Imponibile")}, {330, 370, QStringLiteral("  Iva  ")},
                 {370, 410, QStringLiteral(" Totale ")},  {410, 445, QStringLiteral("  Tipo ")}};
    e.righePerPagina = 50;
    e.riquadri = TestataRiquadri{contesto().descrizione_societa, selezione().dal, selezione().al, true};
    e.altezzaIntestazioni = 15;
    e.altezzaRiga = 10;
    e.totali = {{2, 70, {{4, QStringLiteral(" Totali ")}}},
                {70, 140},
                {140, 240,
                 {{142, QStringLiteral("Imponibile =")}, {190, formatta(imponibile, MascheraImponibileRegistro)}}},
                {240, 340, {{242, QStringLiteral(" Iva  =")}, {290, formatta(iva, MascheraImponibileRegistro)}}},
                {340, 445, {{342, QStringLiteral("Totale =")}, {390, formatta(totale, MascheraTotaleRegistro)}}}};
    return e;
}

void fat01::stampa()
{
    const QList<data::Row> righe = righeMostrate();
    stampaRighe(impostazioneStampa(righe), celleStampaFatture, QStringLiteral("ELENCO FATTURE"));
}

void fat01::stampaFattura()
{
    if (!Command1->isEnabled())
        return;
    const auto d = documentoScelto();
    if (!d) {
        messaggio(documents::MsgScegliDocumento, Icona::Nessuna);
        return;
    }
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
