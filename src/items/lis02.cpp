#include "items/lis02.h"

#include "core/contesto.h"
#include "core/elenco.h"
#include "core/kit.h"
#include "items/elenco_giacenze.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "items/Art14.h"
#include "items/Art14b.h"
#include "items/art09.h"
#include "suppliers/contesto_fornitori.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

namespace {

// An item code as the list compares it: at most 15 characters, without
// the trailing blanks (a leading blank is kept: in the last code it means
// no upper bound).
QString codiceArticoloLis02(const QString &testo) { return rtrim(testo.left(15)); }

// The number the box starts with (0 when it starts with none).
qint64 numeroInizialeLis02(const QString &testo)
{
    static const QRegularExpression cifre(QStringLiteral("^\\s*(\\d+)"));
    const auto m = cifre.match(testo);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

} // namespace

lis02::lis02(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Articoli"));
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral("Controllo Giacenze"));
    QFont f = Label2->font();
    f.setBold(true);
    Label2->setFont(f);

    Frame1 = kit::cornice(this, u"Frame1", QStringLiteral("Articoli"));
    codar1w = kit::casella(Frame1, u"codar1w", 15);
    desar1w = kit::casella(Frame1, u"desar1w");
    codar2w = kit::casella(Frame1, u"codar2w", 15);
    desar2w = kit::casella(Frame1, u"desar2w");
    auto *articoli = new QGridLayout(Frame1);
    articoli->addWidget(kit::didascalia(Frame1, QStringLiteral("Dall'Articolo")), 0, 0);
    articoli->addWidget(codar1w, 0, 1);
    articoli->addWidget(kit::didascalia(Frame1, QStringLiteral("Descrizione")), 0, 2);
    articoli->addWidget(desar1w, 0, 3);
    articoli->addWidget(kit::didascalia(Frame1, QStringLiteral("All'Articolo")), 1, 0);
    articoli->addWidget(codar2w, 1, 1);
    articoli->addWidget(kit::didascalia(Frame1, QStringLiteral("Descrizione")), 1, 2);
    articoli->addWidget(desar2w, 1, 3);

    Frame2 = kit::cornice(this, u"Frame2", QStringLiteral("Selezione Fornitore"));
    codforw = kit::casella(Frame2, u"codforw");
    desforw = kit::casella(Frame2, u"desforw");
    indirw = kit::casella(Frame2, u"indirw");
    capw = kit::casella(Frame2, u"capw");
    localiw = kit::casella(Frame2, u"localiw");
    auto *fornitore = new QGridLayout(Frame2);
    fornitore->addWidget(codforw, 0, 0);
    fornitore->addWidget(desforw, 0, 1, 1, 2);
    fornitore->addWidget(indirw, 1, 1, 1, 2);
    fornitore->addWidget(capw, 2, 1);
    fornitore->addWidget(localiw, 2, 2);

    // Each frame is its own group of options.
    Frame3 = kit::cornice(this, u"Frame3", QStringLiteral("Posizione "));
    Option3 = kit::opzione(Frame3, u"Option3", QStringLiteral("Tutti"));
    Option1 = kit::opzione(Frame3, u"Option1", QStringLiteral("Listino"));
    Option2 = kit::opzione(Frame3, u"Option2", QStringLiteral("Fuori Listino"));
    auto *posizione = new QVBoxLayout(Frame3);
    for (QRadioButton *o : {Option3, Option1, Option2})
        posizione->addWidget(o, 0, Qt::AlignLeft);
    Frame4 = kit::cornice(this, u"Frame4", QStringLiteral("Selezione"));
    Option4 = kit::opzione(Frame4, u"Option4", QStringLiteral("Tutti"));
    Option5 = kit::opzione(Frame4, u"Option5", QStringLiteral("Con Giacenza"));
    Option6 = kit::opzione(Frame4, u"Option6", QStringLiteral("Senza Giacenza"));
    auto *stato = new QVBoxLayout(Frame4);
    for (QRadioButton *o : {Option4, Option5, Option6})
        stato->addWidget(o, 0, Qt::AlignLeft);

    QHBoxLayout *pulsanti = items::pulsantiSelezione(this, Command1, Command2);

    auto *opzioni = new QHBoxLayout;
    opzioni->addWidget(Frame3);
    opzioni->addWidget(Frame4);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Label2, 0, Qt::AlignHCenter);
    v->addWidget(Frame1);
    v->addWidget(Frame2);
    v->addLayout(opzioni);
    v->addLayout(pulsanti);
    kit::ordineTab({codar1w, codar2w, codforw, Command1});

    const std::pair<QRadioButton *, QString> posizioni[] = {
        {Option1, QStringLiteral("1")}, {Option2, QStringLiteral("2")}, {Option3, QStringLiteral(" ")}};
    for (const auto &[opzione, valore] : posizioni)
        connect(opzione, &QRadioButton::clicked, this, [this, valore] { selezione_.posizione = valore; });
    const std::pair<QRadioButton *, QString> stati[] = {
        {Option4, QStringLiteral("4")}, {Option5, QStringLiteral("5")}, {Option6, QStringLiteral("6")}};
    for (const auto &[opzione, valore] : stati)
        connect(opzione, &QRadioButton::clicked, this, [this, valore] { selezione_.stato = valore; });
    connect(Command1, &QPushButton::clicked, this, &lis02::giacenze);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool lis02::carica()
{
    selezione_ = items::SelezioneGiacenze{};
    codiceFornitore_ = 0;
    Option3->setChecked(true);
    Option4->setChecked(true);
    OpzioniTasti tasti;
    tasti.f3 = [this](QWidget *casella) { f3(casella); };
    installaTasti(this, tasti);
    // Installed after the shared filter, so the dialog sees Enter first.
    for (QLineEdit *c : {codar1w, codforw})
        c->installEventFilter(this);
    codar1w->setFocus(Qt::OtherFocusReason);
    return true;
}

bool lis02::eventFilter(QObject *obj, QEvent *ev)
{
    if (eInvio(ev)) {
        if (obj == codar1w) {
            codar2w->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (obj == codforw) {
            if (confermaFornitore())
                Command1->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

// F3: the item pickers start from the box's code and write the chosen
// item into that box; the supplier picker starts from the typed code.
void lis02::f3(QWidget *casella)
{
    if (casella == codar1w || casella == codar2w) {
        auto *codice = static_cast<QLineEdit *>(casella);
        QLineEdit *descrizione = casella == codar1w ? desar1w : desar2w;
        const QString da = codice->text().leftJustified(15, QLatin1Char(' '), true);
        contesto().codice_articolo = da;
        auto ricevi = [codice, descrizione](const SceltaArticolo &s) {
            codice->setText(rtrim(s.codice));
            descrizione->setText(rtrim(s.descrizione));
        };
        // The pickers price from the session's current list.
        const QString codlis = contesto().listino_corrente.value();
        if (casella == codar1w)
            Art14::apri(this, da, ricevi, codlis);
        else
            Art14b::apri(this, da, ricevi, codlis);
        return;
    }
    if (casella == codforw) {
        contesto<ContestoFornitori>().descrizione_fornitore = QString();
        contesto().codice_fornitore = int(numeroInizialeLis02(codforw->text()));
        apriScelta(QStringLiteral("for04"), this, [this](const Row &riga) { mostraFornitore(riga); });
    }
}

void lis02::mostraFornitore(const Row &riga)
{
    codiceFornitore_ = riga.integer(QStringLiteral("codfornitore"));
    selezione_.fornitore = rtrim(riga.text(QStringLiteral("dscfornitore")));
    codforw->setText(QString::number(codiceFornitore_));
    desforw->setText(selezione_.fornitore);
    indirw->setText(riga.text(QStringLiteral("indirizzo")));
    capw->setText(riga.text(QStringLiteral("cap")));
    localiw->setText(riga.text(QStringLiteral("citta")));
}

void lis02::nessunFornitore()
{
    codiceFornitore_ = 0;
    selezione_.fornitore.clear();
}

bool lis02::confermaFornitore()
{
    if (codforw->text().trimmed().isEmpty())
        codforw->setText(QStringLiteral("0"));
    bool numero = false;
    const qint64 codice = codforw->text().trimmed().toLongLong(&numero);
    if (numero && codice == 0) {
        nessunFornitore();
        return true;
    }
    std::optional<Row> trovato;
    if (numero) {
        Database db;
        if (!apriArchivioSocieta(db))
            return false;
        auto riga = items::fornitoreDaCodice(db, codice);
        if (!riga) {
            errore(riga.error());
            return false;
        }
        trovato = *riga;
    }
    if (!trovato) {
        // The list must not go on filtering on the supplier shown before.
        nessunFornitore();
        for (QLineEdit *c : {desforw, indirw, capw, localiw})
            c->clear();
        kit::rifiuta(this, FornitoreInesistenteGiacenze, codforw);
        return false;
    }
    mostraFornitore(*trovato);
    return true;
}

void lis02::giacenze()
{
    // A supplier code typed over the one confirmed is looked up first.
    const QString digitato = codforw->text().trimmed();
    if ((digitato.isEmpty() ? QStringLiteral("0") : digitato) != QString::number(codiceFornitore_) &&
        !confermaFornitore())
        return;
    items::SelezioneGiacenze scelta = selezione_;
    scelta.dal = codiceArticoloLis02(codar1w->text());
    scelta.al = codiceArticoloLis02(codar2w->text());
    if (!items::intervalloArticoliValido(scelta.dal, scelta.al)) {
        kit::rifiuta(this, IntervalloArticoliErrato, codar2w);
        return;
    }
    contesto().codice_articolo = codar1w->text().leftJustified(15, QLatin1Char(' '), true);
    // The list goes back to whoever opened this dialog.
    QWidget *apertaDa = registro().apertaDa(nome);
    close();
    // A list still open from an earlier choice is built again for this one.
    if (auto *elenco = qobject_cast<art09 *>(registro().mostra(art09::nome, apertaDa)))
        elenco->seleziona(scelta);
}

} // namespace vesk
