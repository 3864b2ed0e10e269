#include "items/lis02a.h"

#include "core/contesto.h"
#include "core/elenco.h"
#include "core/kit.h"
#include "items/elenco_giacenze.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "items/Art14.h"
#include "items/Art14b.h"
#include "items/art09a.h"
#include "items/articoli.h"
#include "items/contesto_articoli.h"
#include "suppliers/contesto_fornitori.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

namespace vesk {

using namespace vesk::data;

namespace {

// The number the leading digits of `testo` form (0 when there are none).
int cifreIniziali(const QString &testo)
{
    qint64 n = 0;
    for (const QChar c : testo.trimmed()) {
        if (!c.isDigit() || n > 99999999)
            break;
        n = n * 10 + c.digitValue();
    }
    return int(n);
}

} // namespace

lis02a::lis02a(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Articoli"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Controllo Articoli sotto Scorta minima"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);

    Frame1 = kit::cornice(this, u"Frame1", QStringLiteral("Selezione Fornitore"));
    codforw = kit::casella(Frame1, u"codforw", 10);
    desforw = kit::casellaGrigia(Frame1, u"desforw");
    indirw = kit::casellaGrigia(Frame1, u"indirw");
    capw = kit::casellaGrigia(Frame1, u"capw");
    localiw = kit::casellaGrigia(Frame1, u"localiw");
    auto *g1 = new QGridLayout(Frame1);
    kit::righe(g1, {{QStringLiteral("Codice"), codforw},
                    {QStringLiteral("Ragione Sociale"), desforw},
                    {QStringLiteral("Indirizzo"), indirw},
                    {QStringLiteral("Cap"), capw},
                    {QStringLiteral("Località"), localiw}});

    Frame2 = kit::cornice(this, u"Frame2", QStringLiteral("Articoli"));
    codar1w = kit::casella(Frame2, u"codar1w", 15);
    desar1w = kit::casellaGrigia(Frame2, u"desar1w");
    codar2w = kit::casella(Frame2, u"codar2w", 15);
    desar2w = kit::casellaGrigia(Frame2, u"desar2w");
    auto *g2 = new QGridLayout(Frame2);
    const std::array<std::pair<QString, std::pair<QLineEdit *, QLineEdit *>>, 2> intervallo = {
        {{QStringLiteral("Dall'Articolo"), {codar1w, desar1w}}, {QStringLiteral("All'Articolo"), {codar2w, desar2w}}}};
    for (int i = 0; i < 2; ++i) {
        const auto &[testo, caselle] = intervallo.at(size_t(i));
        g2->addWidget(kit::didascalia(Frame2, testo), i, 0);
        g2->addWidget(caselle.first, i, 1);
        g2->addWidget(kit::didascalia(Frame2, QStringLiteral("Descrizione")), i, 2);
        g2->addWidget(caselle.second, i, 3);
    }

    Frame3 = kit::cornice(this, u"Frame3", QStringLiteral("Posizione "));
    Option3 = kit::opzione(Frame3, u"Option3", QStringLiteral("Tutti"));
    Option1 = kit::opzione(Frame3, u"Option1", QStringLiteral("Listino"));
    Option2 = kit::opzione(Frame3, u"Option2", QStringLiteral("Fuori Listino"));
    auto *opzioni = new QHBoxLayout(Frame3);
    for (QRadioButton *o : {Option3, Option1, Option2})
        opzioni->addWidget(o);

    QHBoxLayout *pulsanti = items::pulsantiSelezione(this, Command1, Command2);

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label1, 0, Qt::AlignHCenter);
    v->addWidget(Frame1);
    v->addWidget(Frame2);
    v->addWidget(Frame3);
    v->addLayout(pulsanti);

    const std::pair<QRadioButton *, QString> posizioni[] = {
        {Option3, QStringLiteral(" ")}, {Option1, QStringLiteral("1")}, {Option2, QStringLiteral("2")}};
    for (const auto &[opzione, filtro] : posizioni)
        connect(opzione, &QRadioButton::toggled, this, [this, filtro](bool scelta) {
            if (scelta)
                selezione_.posizione = filtro;
        });
    // A code typed anew names no supplier until it is looked up.
    connect(codforw, &QLineEdit::textEdited, this, [this] { fornitoreTrovato_.reset(); });
    connect(Command1, &QPushButton::clicked, this, &lis02a::conferma);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool lis02a::carica()
{
    selezione_ = items::SelezioneGiacenze{};
    fornitoreTrovato_.reset();
    Option3->setChecked(true);
    contesto().codice_fornitore = 0;
    OpzioniTasti tasti;
    tasti.f3 = [this](QWidget *casella) { f3(casella); };
    installaTasti(this, tasti);
    // Installed after the shared keys, so Enter in these boxes is ours.
    for (QLineEdit *c : {codforw, codar1w, codar2w})
        c->installEventFilter(this);
    return true;
}

bool lis02a::eventFilter(QObject *obj, QEvent *ev)
{
    if (!eInvio(ev))
        return QWidget::eventFilter(obj, ev);
    if (obj == codforw) {
        if (anagr())
            Command1->setFocus();
        return true;
    }
    if (obj == codar1w) {
        codar2w->setFocus();
        return true;
    }
    if (obj == codar2w)
        return true;
    return QWidget::eventFilter(obj, ev);
}

void lis02a::mostraFornitore(const QVariant &codice, const QString &nome, const QString &indirizzo,
                             const QString &cap, const QString &citta)
{
    const int n = codice.toInt();
    codforw->setText(QString::number(n));
    desforw->setText(nome);
    indirw->setText(indirizzo);
    capw->setText(cap);
    localiw->setText(citta);
    fornitoreTrovato_ = n;
    selezione_.fornitore = nome;
    contesto().codice_fornitore = n;
    contesto<ContestoFornitori>().descrizione_fornitore = nome;
}

bool lis02a::anagr()
{
    if (codforw->text().trimmed().isEmpty())
        codforw->setText(QStringLiteral("0"));
    bool numero = false;
    const int codice = codforw->text().trimmed().toInt(&numero);
    contesto<ContestoFornitori>().descrizione_fornitore = QString();
    if (!numero || codice < 0) {
        kit::rifiuta(this, CodiceFornitoreScortaErrato, codforw);
        return false;
    }
    contesto().codice_fornitore = codice;
    for (QLineEdit *c : {desforw, indirw, capw, localiw})
        c->clear();
    selezione_.fornitore.clear();
    if (codice == 0) {
        // No supplier: the list is not limited by supplier.
        fornitoreTrovato_ = 0;
        return true;
    }
    fornitoreTrovato_.reset();
    Database db;
    if (!apriArchivioSocieta(db))
        return false;
    auto riga = items::fornitoreDaCodice(db, codice);
    if (!riga) {
        errore(riga.error());
        return false;
    }
    if (!*riga) {
        kit::rifiuta(this, FornitoreInesistenteScorta, codforw);
        return false;
    }
    const Row &r = **riga;
    mostraFornitore(r.value(QStringLiteral("codfornitore")), r.text(QStringLiteral("dscfornitore")),
                    r.text(QStringLiteral("indirizzo")), r.text(QStringLiteral("cap")), r.text(QStringLiteral("citta")));
    return true;
}

// The picker's choice names the item; without a description of its own
// it takes the item card's.
void lis02a::articoloScelto(QLineEdit *codice, QLineEdit *descrizione, const SceltaArticolo &scelta)
{
    const QString codart = rtrim(scelta.codice);
    codice->setText(codart);
    QString testo = scelta.descrizione;
    if (auto db = archivioSocieta(); testo.isEmpty() && db) {
        auto r = items::rigaArticolo(*db, codart);
        if (r && *r)
            testo = (**r).text(QStringLiteral("desart"));
    }
    descrizione->setText(testo);
}

void lis02a::f3(QWidget *casella)
{
    if (casella == codforw) {
        contesto<ContestoFornitori>().descrizione_fornitore = QString();
        contesto().codice_fornitore = cifreIniziali(codforw->text());
        apriScelta(QStringLiteral("for04"), this, [this](const Row &r) {
            mostraFornitore(r.value(QStringLiteral("codfornitore")), r.text(QStringLiteral("dscfornitore")),
                            r.text(QStringLiteral("indirizzo")), r.text(QStringLiteral("cap")),
                            r.text(QStringLiteral("citta")));
        });
        return;
    }
    const bool primo = casella == codar1w;
    if (!primo && casella != codar2w)
        return;
    QLineEdit *codice = primo ? codar1w : codar2w;
    QLineEdit *descrizione = primo ? desar1w : desar2w;
    const QString da = codice->text().leftJustified(15, QLatin1Char(' '), true);
    contesto().codice_articolo = da;
    auto ricevi = [this, codice, descrizione](const SceltaArticolo &s) { articoloScelto(codice, descrizione, s); };
    // The pickers price from the session's current list.
    const QString codlis = contesto().listino_corrente.value();
    if (primo)
        Art14::apri(this, da, ricevi, codlis);
    else
        Art14b::apri(this, da, ricevi, codlis);
}

void lis02a::conferma()
{
    // A code typed and never looked up is looked up now: the list never
    // filters on a supplier the code does not name.
    if (!fornitoreTrovato_ && !anagr())
        return;
    const QString dal = rtrim(codar1w->text());
    const QString al = codar2w->text();
    if (!items::intervalloArticoliValido(dal, al)) {
        kit::rifiuta(this, IntervalloScortaErrato, codar2w);
        return;
    }
    selezione_.dal = dal;
    selezione_.al = al.startsWith(QLatin1Char(' ')) ? QString() : rtrim(al);
    selezione_.stato = QStringLiteral("4");
    contesto().codice_articolo = codar1w->text().leftJustified(15, QLatin1Char(' '), true);
    contesto<ContestoArticoli>().codice_articolo_al = al;
    const items::SelezioneGiacenze scelta = selezione_;
    // The list goes back to whoever opened this dialog.
    QWidget *apertaDa = registro().apertaDa(nome);
    close();
    if (auto *elenco = qobject_cast<art09a *>(registro().mostra(art09a::nome, apertaDa)))
        elenco->seleziona(scelta);
}

} // namespace vesk
