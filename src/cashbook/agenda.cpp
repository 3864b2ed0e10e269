#include "cashbook/agenda.h"

#include "admin/anni_societa.h"
#include "cashbook/contesto_scadenze.h"
#include "cashbook/prima_nota.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace vesk {

using namespace vesk::cashbook;

namespace {

QString t(const char *s) { return QString::fromUtf8(s); }

const QColor Sfondo(255, 255, 192);
const QColor SfondoGiorni(128, 128, 255);
const QColor Rosso(255, 0, 0);

void colora(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QFont carattereAgenda()
{
    QFont f(t("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

// A day cell or a blank box of the grid: it shows, and takes no typing.
QLineEdit *casellaGiorno(QWidget *finestra, const QString &nome)
{
    QLineEdit *c = kit::casella(finestra, nome);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->setAlignment(Qt::AlignCenter);
    c->setFont(carattereAgenda());
    c->setFixedSize(kit::twip(855), kit::twip(615));
    return c;
}

} // namespace

QColor FinestraAgenda::coloreCella() { return QApplication::palette().color(QPalette::Base); }

FinestraAgenda::FinestraAgenda(QString parte, const QString &titolo) : parte_(std::move(parte))
{
    setWindowTitle(titolo);
    colora(this, Sfondo);
    auto *griglia = new QGridLayout(this);
    griglia->setHorizontalSpacing(0);
    griglia->setVerticalSpacing(0);
    DBCombo1 = kit::combo(this, u"DBCombo1");
    DBCombo2 = kit::combo(this, u"DBCombo2");
    DBCombo1->setFixedWidth(kit::twip(1575));
    DBCombo2->setFixedWidth(kit::twip(855));
    griglia->addWidget(DBCombo1, 0, 4, 1, 2, Qt::AlignRight);
    griglia->addWidget(DBCombo2, 0, 6);
    const char *nomi[] = {"Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato", "Domenica"};
    for (int k = 0; k < 7; ++k) {
        QLabel *l = kit::etichetta(this, QStringLiteral("Label%1").arg(k + 1), t(nomi[k]));
        l->setFont(carattereAgenda());
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(kit::twip(855), kit::twip(375));
        colora(l, SfondoGiorni);
        griglia->addWidget(l, 1, k);
        giorniSettimana << l;
    }
    for (int n = 1; n <= CelleAgenda; ++n) {
        QLineEdit *c = casellaGiorno(this, QStringLiteral("g%1").arg(n, 2, 10, QLatin1Char('0')));
        c->installEventFilter(this);
        griglia->addWidget(c, 2 + (n - 1) / 7, (n - 1) % 7);
        celle << c;
    }
    for (int k = 3; k <= 7; ++k) {
        QLineEdit *c = casellaGiorno(this, QStringLiteral("Text%1").arg(k));
        griglia->addWidget(c, 7, k - 1);
        riempitivi << c;
    }
    chiaro();
    connect(DBCombo1, &QComboBox::activated, this, &FinestraAgenda::meseScelto);
    connect(DBCombo2, &QComboBox::activated, this, &FinestraAgenda::annoScelto);
}

bool FinestraAgenda::carica()
{
    if (contesto().codice_societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return false;
    }
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    auto mesi = mesiElencati(*db);
    if (!mesi) {
        errore(mesi.error());
        return false;
    }
    auto anni = anniElencati(*db);
    if (!anni) {
        errore(anni.error());
        return false;
    }
    DBCombo1->clear();
    for (const NomeMese &m : *mesi)
        DBCombo1->addItem(m.nome, m.mese);
    DBCombo2->clear();
    for (int anno : *anni)
        DBCombo2->addItem(QString::number(anno), anno);
    const ContestoScadenze &c = contesto<ContestoScadenze>();
    const QDate giorno =
        c.ritorno_agenda == t("1") && c.giorno_agenda.isValid() ? c.giorno_agenda : QDate::currentDate();
    contro(giorno.year(), giorno.month());
    return true;
}

void FinestraAgenda::contro(int anno, int mese)
{
    ContestoScadenze &c = contesto<ContestoScadenze>();
    c.mese_agenda = mese;
    c.anno_agenda = anno;
    DBCombo1->setCurrentIndex(DBCombo1->findData(mese));
    // A year missing from the list is named by the empty box all the same.
    DBCombo2->setCurrentIndex(DBCombo2->findData(anno));
    DBCombo2->setPlaceholderText(QString::number(anno));

    mese_ = costruisciMese(anno, mese);
    for (int n = 1; n <= CelleAgenda; ++n) {
        const int giorno = mese_.giorni[std::size_t(n)];
        cella(n)->setText(giorno == 0 ? QString() : QString::number(giorno));
    }
    c.data_dal = mese_.primo;
    c.data_al = mese_.ultimo;
    c.date_agenda = DateAgenda{};
    chiaro();
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    auto scadenze = giorniScadenzeAperte(*db, contesto().codice_societa, parte_, mese_.primo, mese_.ultimo);
    if (!scadenze) {
        errore(scadenze.error());
        return;
    }
    c.date_agenda = segnaCelle(mese_, *scadenze);
    for (int n = 1; n <= CelleAgenda; ++n)
        if (c.date_agenda[std::size_t(n)].isValid())
            colora(cella(n), Rosso);
}

void FinestraAgenda::chiaro()
{
    for (QLineEdit *c : celle)
        colora(c, coloreCella());
}

void FinestraAgenda::meseScelto(int indice)
{
    if (indice < 0)
        return;
    contro(contesto<ContestoScadenze>().anno_agenda, DBCombo1->itemData(indice).toInt());
}

void FinestraAgenda::annoScelto(int indice)
{
    if (indice < 0)
        return;
    contro(DBCombo2->itemData(indice).toInt(), contesto<ContestoScadenze>().mese_agenda);
}

void FinestraAgenda::vado(int n)
{
    ContestoScadenze &c = contesto<ContestoScadenze>();
    const QDate giorno = c.date_agenda[std::size_t(n)];
    if (!giorno.isValid())
        return;
    c.cella_agenda = n;
    c.data_dal = giorno;
    c.data_al = giorno;
    for (int k = 1; k <= CelleAgenda; ++k)
        if (c.date_agenda[std::size_t(k)].isValid()) {
            c.giorno_agenda = c.date_agenda[std::size_t(k)];
            break;
        }
    c.ritorno_agenda = t("1");
    // The list of the day's due dates is not part of the program: the
    // agenda closes with the day handed over.
    close();
}

bool FinestraAgenda::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(ev)->button() == Qt::LeftButton) {
        const auto n = celle.indexOf(qobject_cast<QLineEdit *>(obj));
        if (n >= 0) {
            vado(int(n) + 1);
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

} // namespace vesk
