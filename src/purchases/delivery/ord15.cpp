#include "purchases/delivery/ord15.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "documents/elenco_documenti.h"
#include "purchases/delivery/stampa_acquisto.h"
#include "purchases/orders/ordini_fornitori.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace vesk {

namespace {

const QString EditorBolle = QStringLiteral("ord02b");
const QString SelezioneBolle = QStringLiteral("ord14");

// Only the supplier headers that became delivery notes and wait for their
// invoice.
const QString StatoBolla = QStringLiteral("B");

const QString CampoNumeroBolla = QStringLiteral("numbol");
const QString CampoImponibile = QStringLiteral("totimp");

const QString MsgScegliBolla = QStringLiteral("Attenzione!    Devi prima selezionere una Bolla");
const QString MsgScegliOrdine = QStringLiteral("Attenzione!    Devi prima selezionere un Ordine");

const QString MascheraImponibileBolle = QStringLiteral("#,###,###0.00");
const QString MascheraTotaleBolle = QStringLiteral("###,##0.00");

// The note's own date and number, the supplier, the invoice that took it,
// its amounts, then type, year, mark and the order's date and number.
documents::DefinizioneDocumenti elencoBolle()
{
    documents::DefinizioneDocumenti d;
    d.disposizione = purchases::orders::disposizioneOrdiniFornitori();
    d.elenco.tabella = d.disposizione.testata;
    d.elenco.colonne = {
        {QStringLiteral("datbol"), QStringLiteral("Data Bolla"), 1000, Formato::Data},
        {CampoNumeroBolla, QStringLiteral("Nr. Bolla"), 800, Formato::Testo},
        {QStringLiteral("dscfornitore"), QStringLiteral("Fornitore"), 2500, Formato::Testo},
        {QStringLiteral("datafa"), QStringLiteral("Data Fattura"), 1000, Formato::Data},
        {QStringLiteral("numfa"), QStringLiteral("Nr. Fattura"), 1000, Formato::Intero},
        {CampoImponibile, QStringLiteral("Imponibile"), 1000, Formato::Importo},
        {QStringLiteral("totiva"), QStringLiteral("Iva"), 1000, Formato::Importo},
        {QStringLiteral("totale"), QStringLiteral("Totale"), 1000, Formato::Importo},
        {QStringLiteral("tipodoc"), QStringLiteral("Tipo Doc."), 1000, Formato::Testo},
        {QStringLiteral("anno"), QStringLiteral("Anno"), 1000, Formato::Intero},
        {QStringLiteral("selezione"), QStringLiteral("Sel."), 1000, Formato::Testo},
        {QStringLiteral("dataor"), QStringLiteral("Data"), 1000, Formato::Data},
        {QStringLiteral("numero"), QStringLiteral("Numero"), 1000, Formato::Intero},
    };
    d.elenco.ordine = QStringLiteral("numero");
    d.elenco.chiave = QStringLiteral("numero");
    d.elenco.griglia = QStringLiteral("flex1");
    d.elenco.margine = 250;
    d.stato = StatoBolla;
    d.somme = {CampoImponibile, QStringLiteral("totiva"), QStringLiteral("totale")};
    // A note with no taxable amount adds nothing to any of the three.
    d.sommeSoloCon = CampoImponibile;
    return d;
}

// A number as an unformatted print shows it: its plain form with a blank
// where a minus would go and a blank after it; nothing for no value.
QString numeroStampato(const QVariant &v)
{
    const QString t = testoStampa(v, true);
    return t.isEmpty() ? t : t + QLatin1Char(' ');
}

// The cells of a note in the printed list: the order's number and date,
// the supplier cut or padded to 30 characters, an empty site, the three
// amounts as they stand, the type.
QStringList celleStampa(const data::Row &r)
{
    const auto valore = [&r](const char *campo) {
        const QString c = QString::fromLatin1(campo);
        return r.has(c) ? r.value(c) : QVariant();
    };
    const auto testo = [&r](const char *campo) {
        const QString c = QString::fromLatin1(campo);
        return r.has(c) ? r.text(c) : QString();
    };
    return {numeroStampato(valore("numero")),
            dataBreve(testo("dataor")),
            testo("dscfornitore").leftJustified(30, QLatin1Char(' '), true),
            QString(),
            numeroStampato(valore("totimp")),
            numeroStampato(valore("totiva")),
            numeroStampato(valore("totale")),
            testo("tipodoc")};
}

QString numeroBolla(const data::Row &riga) { return riga.text(CampoNumeroBolla).trimmed(); }

// Whether the note's number is the number 0 ("0", "00", "0,0"), which
// Enter does not take for a note.
bool numeroZero(const QString &numero)
{
    QString t = numero.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v == 0;
}

} // namespace

ord15::ord15(QWidget *parent) : documents::FinestraDocumenti(elencoBolle(), {}, parent)
{
    setWindowTitle(QStringLiteral("Gestione Bolle Fornitori"));
    flex1 = griglia();
    costruisciPulsanti();
    ordineTab({Command4, Command1, Command2, Command5, Command3});
}

void ord15::costruisciPulsanti()
{
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Gestione "));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Stampa"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Stampa Elenco"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Calcola Totali"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Uscita"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral(" Iva"));
    tivaw = kit::casella(this, u"tivaw");
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral(" Imponibile"));
    timpw = kit::casella(this, u"timpw");
    Label3 = kit::etichetta(this, u"Label3", QStringLiteral(" Totale"));
    totaw = kit::casella(this, u"totaw");
    auto *totali = new QGridLayout;
    int riga = 0;
    for (auto [etichetta, casella] : {std::pair{Label1, tivaw}, std::pair{Label2, timpw}, std::pair{Label3, totaw}}) {
        casella->setReadOnly(true);
        casella->setAlignment(Qt::AlignRight);
        casella->setMaximumWidth(kit::twip(1500));
        totali->addWidget(etichetta, riga, 0);
        totali->addWidget(casella, riga, 1);
        ++riga;
    }
    for (QPushButton *b : {Command4, Command1, Command2, Command5, Command3})
        pulsanti()->addWidget(b, 0, Qt::AlignBottom);
    pulsanti()->addStretch();
    pulsanti()->addLayout(totali);
    connect(Command4, &QPushButton::clicked, this, &ord15::gestione);
    connect(Command1, &QPushButton::clicked, this, &ord15::stampaBolla);
    connect(Command2, &QPushButton::clicked, this, &ord15::stampa);
    connect(Command5, &QPushButton::clicked, this, &ord15::caltot);
    connect(Command3, &QPushButton::clicked, this, &ord15::uscita);
}

bool ord15::carica()
{
    tivaw->clear();
    timpw->clear();
    totaw->clear();
    mostraTotali(false);
    // Without the editor there is nothing to open.
    Command4->setEnabled(registro().registrata(EditorBolle));
    return documents::FinestraDocumenti::carica();
}

void ord15::mostraTotali(bool si)
{
    totaliMostrati_ = si;
    for (QWidget *w : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(tivaw), static_cast<QWidget *>(Label2),
                       static_cast<QWidget *>(timpw), static_cast<QWidget *>(Label3), static_cast<QWidget *>(totaw)})
        w->setVisible(si);
}

// Summed exactly over every note the list shows; an empty list shows
// empty boxes.
void ord15::caltot()
{
    auto s = somme();
    if (!s) {
        messaggio(s.error(), Icona::Errore);
        return;
    }
    if (s->documenti > 0) {
        timpw->setText(formatta(s->somme.value(0), MascheraImponibileBolle));
        tivaw->setText(formatta(s->somme.value(1), MascheraImponibileBolle));
        totaw->setText(formatta(s->somme.value(2), MascheraTotaleBolle));
    } else {
        timpw->clear();
        tivaw->clear();
        totaw->clear();
    }
    mostraTotali(true);
}

void ord15::dopoLettura()
{
    if (totaliMostrati_)
        caltot();
}

ImpostazioneElenco ord15::impostazioneStampa() const
{
    ImpostazioneElenco e;
    e.titolo = QStringLiteral("ELENCO ORDINI FORNITORI");
    e.colonne = {{2, 40, QStringLiteral("Numero")},        {40, 80, QStringLiteral(" Data ")},
                 {80, 190, QStringLiteral(" Fornitore  ")}, {190, 290, QStringLiteral("  Sede   ")},
                 {290, 330, QStringLiteral(" Imponibile")}, {330, 370, QStringLiteral("  Iva  ")},
                 {370, 410, QStringLiteral(" Totale ")},    {410, 445, QStringLiteral("  Tipo ")}};
    e.righePerPagina = 50;
    // A bound not given prints no date after its word, never the date of day 0.
    e.riquadri = TestataRiquadri{contesto().descrizione_societa, selezione().dal, selezione().al};
    e.altezzaIntestazioni = 15;
    e.altezzaRiga = 10;
    e.totali = {{2, 70, {{4, QStringLiteral(" Totali ")}}},
                {70, 140},
                {140, 240, {{142, QStringLiteral("Imponibile =")}, {190, timpw->text()}}},
                {240, 340, {{242, QStringLiteral(" Iva  =")}, {290, tivaw->text()}}},
                {340, 445, {{342, QStringLiteral("Totale =")}, {390, totaw->text()}}}};
    return e;
}

void ord15::stampa() { stampaRighe(impostazioneStampa(), celleStampa, QStringLiteral("ELENCO ORDINI FORNITORI")); }

// The chosen note is printed by its own key: the supplier's number, which
// may hold letters, only has to be there.
void ord15::stampaBolla()
{
    const auto riga = rigaScelta();
    const auto chiave = riga ? documents::documentoDellaRiga(selezione().societa, *riga) : std::nullopt;
    if (!chiave || numeroBolla(*riga).isEmpty()) {
        messaggio(documents::MsgScegliDocumento, Icona::Nessuna);
        return;
    }
    auto db = archivioSocieta();
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return;
    }
    if (Status fatto = purchases::delivery::stampaDocumentoAcquisto(this, *db, *chiave); !fatto)
        messaggio(fatto.error(), Icona::Avviso);
}

// With no note listed nothing happens.
void ord15::gestione()
{
    if (const auto riga = rigaScelta())
        apriEditore(*riga);
}

void ord15::rigaConfermata(const data::Row &riga) { apriEditore(riga); }

// Enter also refuses a note numbered 0.
void ord15::invio()
{
    if (!Command4->isEnabled())
        return;
    const auto riga = rigaScelta();
    if (!riga)
        return;
    const QString numero = numeroBolla(*riga);
    if (numero.isEmpty() || numeroZero(numero)) {
        messaggio(MsgScegliOrdine, Icona::Nessuna);
        return;
    }
    apriEditore(*riga);
}

// The editor opens on the note's key and closes back to this list, which
// stays open beneath it.
void ord15::apriEditore(const data::Row &riga)
{
    if (!Command4->isEnabled())
        return;
    if (numeroBolla(riga).isEmpty()) {
        messaggio(MsgScegliBolla, Icona::Nessuna);
        return;
    }
    const auto chiave = documents::documentoDellaRiga(selezione().societa, riga);
    if (!chiave)
        return;
    registro().mostraCon(EditorBolle, this, *chiave);
}

void ord15::uscita()
{
    close();
    if (registro().registrata(SelezioneBolle))
        registro().mostra(SelezioneBolle);
}

bool ord15::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == flex1 && eInvio(ev)) {
        invio();
        return true;
    }
    return documents::FinestraDocumenti::eventFilter(obj, ev);
}

} // namespace vesk
