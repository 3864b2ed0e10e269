#include "sales/delivery/bol10.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/delivery/elenco_bolle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace vesk {

using namespace vesk::sales::delivery;

namespace {

const QString EditorBolle = QStringLiteral("bol04");
const QString StampaBolle = QStringLiteral("prt11");

// Widths of the grid's columns in twips; the last four keep the grid's
// ordinary width.
constexpr int LarghezzaNormale = 1000;

documents::DefinizioneDocumenti elencoBolle()
{
    const QHash<QString, std::pair<int, Formato>> aspetto{
        {QStringLiteral("dataor"), {1000, Formato::Data}},
        {QStringLiteral("numero"), {800, Formato::Intero}},
        {QStringLiteral("dsccliente"), {2200, Formato::Testo}},
        {QStringLiteral("dscsede"), {2500, Formato::Testo}},
        {QStringLiteral("colli"), {LarghezzaNormale, Formato::NumeroLibero}},
        {QStringLiteral("anno"), {LarghezzaNormale, Formato::Intero}}};
    documents::DefinizioneDocumenti d;
    d.elenco.tabella = TabellaElencoBolle;
    for (const documents::CampoDocumenti &c : campiElencoBolle()) {
        const auto [twip, formato] = aspetto.value(c.campo, {LarghezzaNormale, Formato::Testo});
        d.elenco.colonne << ColonnaElenco{c.campo, c.intestazione, twip, formato};
    }
    d.elenco.ordine = OrdineElencoBolle;
    d.elenco.chiave = OrdineElencoBolle;
    d.elenco.griglia = QStringLiteral("flex1");
    d.elenco.margine = 250;
    d.disposizione = disposizioneBolle();
    d.somme = {CampoColli};
    return d;
}

// A number as an unformatted print shows it: a blank before and after.
QString numeroStampato(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    return QLatin1Char(' ') + numeroComeMemorizzato(data::decimalValue(v)) + QLatin1Char(' ');
}

// The cells of a note in the printed list: number, date, customer and
// site cut or padded to 30 and 25 characters, packages, status, type.
QStringList celleStampa(const data::Row &r)
{
    const auto testo = [&r](const char *campo) {
        const QString c = QString::fromLatin1(campo);
        return r.has(c) ? r.text(c) : QString();
    };
    const auto valore = [&r](const char *campo) {
        const QString c = QString::fromLatin1(campo);
        return r.has(c) ? r.value(c) : QVariant();
    };
    return {numeroStampato(valore("numero")),
            dataBreve(testo("dataor")),
            testo("dsccliente").leftJustified(30, QLatin1Char(' '), true),
            testo("dscsede").leftJustified(25, QLatin1Char(' '), true),
            numeroStampato(valore("colli")),
            testo("flagfa"),
            testo("tipodoc")};
}

} // namespace

bol10::bol10(QWidget *parent) : documents::FinestraDocumenti(elencoBolle(), {}, parent)
{
    setWindowTitle(QStringLiteral("Gestione DDT"));
    flex1 = griglia();
    costruisciPulsanti();
    ordineTab({Command5, Command2, Command1, Command4, Command3});
}

void bol10::costruisciPulsanti()
{
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Calcola Totali"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Stampa Elenco"), QStringLiteral("Stampa elenco Fattura"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Stampa"));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Gestione "));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Uscita"));
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral("Totale Colli"));
    timpw = kit::casella(this, u"timpw");
    Label3 = kit::etichetta(this, u"Label3", QStringLiteral("Totale Bolle"));
    totaw = kit::casella(this, u"totaw");
    for (QLineEdit *b : {timpw, totaw}) {
        b->setReadOnly(true);
        b->setAlignment(Qt::AlignRight);
        b->setMaximumWidth(kit::twip(1500));
    }
    auto *totali = new QGridLayout;
    totali->addWidget(Label2, 0, 0);
    totali->addWidget(timpw, 1, 0);
    totali->addWidget(Label3, 0, 1);
    totali->addWidget(totaw, 1, 1);
    pulsanti()->addWidget(Command5);
    pulsanti()->addLayout(totali);
    pulsanti()->addWidget(Command2);
    pulsanti()->addStretch();
    pulsanti()->addWidget(Command1);
    pulsanti()->addWidget(Command4);
    pulsanti()->addWidget(Command3);
    connect(Command5, &QPushButton::clicked, this, &bol10::caltot);
    connect(Command2, &QPushButton::clicked, this, &bol10::stampa);
    connect(Command1, &QPushButton::clicked, this, &bol10::stampaBolla);
    connect(Command4, &QPushButton::clicked, this, &bol10::gestione);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

bool bol10::carica()
{
    timpw->clear();
    totaw->clear();
    mostraTotali(false);
    // Without the editor or the print window there is nothing to open.
    Command4->setEnabled(registro().registrata(EditorBolle));
    Command1->setEnabled(registro().registrata(StampaBolle));
    return documents::FinestraDocumenti::carica();
}

void bol10::mostraTotali(bool si)
{
    totaliMostrati_ = si;
    for (QWidget *w : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(timpw), static_cast<QWidget *>(Label3),
                       static_cast<QWidget *>(totaw)})
        w->setVisible(si);
}

// An empty list counts 0 notes and 0 packages.
void bol10::caltot()
{
    auto s = somme();
    if (!s) {
        messaggio(s.error(), Icona::Errore);
        return;
    }
    timpw->setText(formatta(s->somme.value(0), MascheraTotaleColli));
    totaw->setText(formatta(Decimal::fromInt(s->documenti), MascheraTotaleBolle));
    mostraTotali(true);
}

void bol10::dopoLettura()
{
    if (totaliMostrati_)
        caltot();
}

ImpostazioneElenco bol10::impostazioneStampa() const
{
    ImpostazioneElenco e;
    e.titolo = QStringLiteral("  ELENCO BOLLE ");
    e.colonne = {{2, 40, QStringLiteral("Numero")},     {40, 80, QStringLiteral(" Data ")},
                 {80, 190, QStringLiteral(" Cliente  ")}, {190, 290, QStringLiteral("  Sede   ")},
                 {290, 330, QStringLiteral(" Nr.Colli")}, {330, 370, QStringLiteral(" Stato ")},
                 {370, 405, QStringLiteral("  Tipo ")}};
    e.righePerPagina = 50;
    e.riquadri = TestataRiquadri{contesto().descrizione_societa, selezione().dal, selezione().al};
    e.altezzaIntestazioni = 15;
    e.altezzaRiga = 10;
    e.totali = {{2, 70, {{4, QStringLiteral(" Totali ")}}},
                {70, 140},
                {140, 240, {{142, QStringLiteral("Totale Colli =")}, {190, timpw->text()}}},
                {240, 340},
                {340, 445, {{342, QStringLiteral("Totale bolle =")}, {390, totaw->text()}}}};
    return e;
}

void bol10::stampa() { stampaRighe(impostazioneStampa(), celleStampa, QStringLiteral("ELENCO BOLLE")); }

void bol10::stampaBolla()
{
    if (!Command1->isEnabled())
        return;
    const auto d = documentoScelto();
    if (!d) {
        messaggio(documents::MsgScegliDocumento, Icona::Nessuna);
        return;
    }
    const int numero = int(d->numero);
    registro().mostraCon(StampaBolle, this, AperturaStampaBolle{numero, numero, d->anno, 0, false});
}

void bol10::gestione() { apriEditor(nullptr); }

void bol10::rigaConfermata(const data::Row &riga) { apriEditor(&riga); }

// The editor closes back to this list, not to the selection dialog.
void bol10::apriEditor(const data::Row *riga)
{
    if (!Command4->isEnabled())
        return;
    const auto d = riga ? documents::documentoDellaRiga(selezione().societa, *riga) : documentoScelto();
    if (!d) {
        messaggio(documents::MsgScegliDocumento, Icona::Nessuna);
        return;
    }
    registro().mostraCon(EditorBolle, this, AperturaBolla{*d, false});
}

} // namespace vesk
