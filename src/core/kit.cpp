#include "core/kit.h"

#include "core/tasti.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QLayout>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <cmath>

namespace vesk::kit {

namespace {

// Rows a grid window shows when it opens, before the user resizes it.
constexpr int RigheVisibili = 12;

// The room `g` needs to show every visible column whole and `righe`
// rows: the columns, its row numbers, its frame and a vertical scroll bar.
QSize spazioGriglia(const QTableView *g, int righe)
{
    const auto misura = [](const QWidget *w, int suggerita, bool larghezza) {
        const int minima = larghezza ? w->minimumWidth() : w->minimumHeight();
        const int massima = larghezza ? w->maximumWidth() : w->maximumHeight();
        return w->isVisibleTo(w->parentWidget()) ? qMin(qMax(minima, suggerita), massima) : 0;
    };
    const QHeaderView *numeri = g->verticalHeader();
    const QHeaderView *intestazioni = g->horizontalHeader();
    int larghezza = 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width()
                    + misura(numeri, numeri->sizeHint().width(), true);
    if (g->style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, g))
        larghezza += g->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, g);
    for (int i = 0; i < intestazioni->count(); ++i)
        if (!g->isColumnHidden(i))
            larghezza += g->columnWidth(i);
    const int altezza = 2 * g->frameWidth() + misura(intestazioni, intestazioni->sizeHint().height(), false)
                        + righe * numeri->defaultSectionSize();
    return {larghezza, altezza};
}

// The window's layouts forget the sizes they computed, also before the
// window is first shown (when a hidden child tells no layout).
void dimenticaMisure(QWidget *finestra, QWidget *dentro)
{
    for (QWidget *w = dentro; w && w != finestra; w = w->parentWidget())
        w->updateGeometry();
    const QList<QLayout *> layouts = finestra->findChildren<QLayout *>();
    for (QLayout *l : layouts)
        l->invalidate();
}

} // namespace
namespace {

template <class T>
T *nominato(T *w, QStringView nome)
{
    w->setObjectName(nome.toString());
    return w;
}

bool eCasella(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w);
}

} // namespace

QLineEdit *casella(QWidget *genitore, QStringView nome, int massimo)
{
    auto *c = nominato(new QLineEdit(genitore), nome);
    if (massimo > 0)
        c->setMaxLength(massimo);
    return c;
}

QLineEdit *casellaGrigia(QWidget *genitore, QStringView nome)
{
    QLineEdit *c = casella(genitore, nome);
    ingrigisci(c);
    return c;
}

QLineEdit *casellaTotale(QWidget *finestra, QBoxLayout *riga, QStringView nome, const QString &titolo)
{
    const QString nomeCornice = nome.toString() + QStringLiteral("Frame");
    QGroupBox *f = cornice(finestra, nomeCornice, titolo);
    QLineEdit *box = casellaGrigia(f, nome);
    box->setAlignment(Qt::AlignRight);
    box->setFocusPolicy(Qt::NoFocus);
    (new QVBoxLayout(f))->addWidget(box);
    riga->addWidget(f);
    return box;
}

void ingrigisci(QLineEdit *casella)
{
    casella->setReadOnly(true);
    QPalette grigio = casella->palette();
    grigio.setColor(QPalette::Base, QColor(224, 224, 224));
    casella->setPalette(grigio);
}

QLineEdit *casellaPassword(QWidget *genitore, QStringView nome, int massimo)
{
    QLineEdit *c = casella(genitore, nome, massimo);
    c->setEchoMode(QLineEdit::Password);
    return c;
}

QPlainTextEdit *casellaNote(QWidget *genitore, QStringView nome, int massimo)
{
    auto *c = nominato(new QPlainTextEdit(genitore), nome);
    preparaNote(c, massimo);
    return c;
}

void preparaNote(QPlainTextEdit *c, int massimo)
{
    c->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c->setTabChangesFocus(true);
    if (massimo <= 0)
        return;
    // A note box has no length limit of its own: what goes past the
    // column's width is taken back as it is typed.
    QObject::connect(c, &QPlainTextEdit::textChanged, c, [c, massimo] {
        const QString testo = c->toPlainText();
        if (testo.size() > massimo) {
            c->setPlainText(testo.left(massimo));
            c->moveCursor(QTextCursor::End);
        }
    });
}

QLabel *etichetta(QWidget *genitore, QStringView nome, const QString &testo)
{
    return nominato(new QLabel(testo, genitore), nome);
}

QLabel *titolo(QWidget *genitore, QStringView nome, const QString &testo)
{
    QLabel *l = etichetta(genitore, nome, testo);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    l->setFont(f);
    return l;
}

QLabel *etichettaDi(QWidget *casella)
{
    for (QLabel *l : casella->window()->findChildren<QLabel *>())
        if (l->buddy() == casella)
            return l;
    return nullptr;
}

void mostraConEtichetta(QWidget *casella, bool visibile)
{
    casella->setVisible(visibile);
    if (QLabel *l = etichettaDi(casella))
        l->setVisible(visibile);
}

QLabel *didascalia(QWidget *genitore, const QString &testo) { return new QLabel(testo, genitore); }

QPushButton *pulsante(QWidget *genitore, QStringView nome, const QString &didascalia, const QString &suggerimento,
                      QStyle::StandardPixmap figura)
{
    auto *b = nominato(new QPushButton(didascalia, genitore), nome);
    if (didascalia.isEmpty())
        b->setIcon(genitore->style()->standardIcon(figura));
    if (!suggerimento.isEmpty())
        b->setToolTip(suggerimento);
    return b;
}

QPushButton *pulsanteImmagine(QWidget *genitore, QStringView nome, QStyle::StandardPixmap figura,
                              const QString &suggerimento)
{
    QPushButton *b = pulsante(genitore, nome, {}, suggerimento, figura);
    b->setIconSize(QSize(32, 32));
    return b;
}

QComboBox *combo(QWidget *genitore, QStringView nome, bool modificabile)
{
    auto *c = nominato(new QComboBox(genitore), nome);
    c->setEditable(modificabile);
    if (modificabile)
        c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

Status riempiCodici(QComboBox *combo, const data::Database &db, const QString &sql, const QVariantList &valori)
{
    auto righe = db.query(sql, valori);
    if (!righe)
        return righe.failure();
    combo->clear();
    for (const data::Row &r : *righe)
        combo->addItem(r.value(1).toString(), r.value(0));
    combo->setCurrentIndex(-1);
    return {};
}

QCheckBox *spunta(QWidget *genitore, QStringView nome, const QString &testo)
{
    return nominato(new QCheckBox(testo, genitore), nome);
}

QGroupBox *corniceSpunte(QWidget *genitore, QStringView nome, const QString &titolo, const QList<VoceSpunta> &voci,
                         int perRiga, QList<QCheckBox *> &caselle)
{
    auto *c = cornice(genitore, nome, titolo);
    auto *g = new QGridLayout(c);
    caselle.clear();
    const int colonne = std::max(perRiga, 1);
    for (const VoceSpunta &v : voci) {
        const auto i = int(caselle.size());
        QCheckBox *s = spunta(c, v.nome, v.testo);
        s->setProperty("colonna", v.colonna);
        g->addWidget(s, i / colonne, i % colonne);
        caselle.append(s);
    }
    return c;
}

QRadioButton *opzione(QWidget *genitore, QStringView nome, const QString &testo)
{
    return nominato(new QRadioButton(testo, genitore), nome);
}

QGroupBox *cornice(QWidget *genitore, QStringView nome, const QString &titolo)
{
    return nominato(new QGroupBox(titolo, genitore), nome);
}

QTabWidget *schede(QWidget *genitore, QStringView nome) { return nominato(new QTabWidget(genitore), nome); }

QProgressBar *avanzamento(QWidget *genitore, QStringView nome, int massimo)
{
    auto *b = nominato(new QProgressBar(genitore), nome);
    b->setRange(0, massimo);
    return b;
}

QTableView *griglia(QWidget *genitore, QStringView nome)
{
    auto *g = nominato(new QTableView(genitore), nome);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    return g;
}

void ordineTab(const QList<QWidget *> &ordine)
{
    for (int i = 1; i < ordine.size(); ++i)
        QWidget::setTabOrder(ordine.at(i - 1), ordine.at(i));
}

QList<QWidget *> nellOrdine(const QLayout *fila)
{
    QList<QWidget *> widget;
    for (int i = 0; i < fila->count(); ++i)
        if (QWidget *w = fila->itemAt(i)->widget(); w && !w->isHidden())
            widget << w;
    return widget;
}

void righe(QGridLayout *g, const QList<std::pair<QString, QWidget *>> &voci, int colonna)
{
    int riga = g->rowCount();
    for (const auto &[testo, w] : voci) {
        auto *l = new QLabel(testo, w->parentWidget());
        l->setBuddy(w);
        g->addWidget(l, riga, colonna);
        g->addWidget(w, riga, colonna + 1);
        ++riga;
    }
}

void colonne(QGridLayout *g, const QList<std::pair<QString, QWidget *>> &voci)
{
    const int riga = g->rowCount() == 1 && g->count() == 0 ? 0 : g->rowCount();
    for (int i = 0; i < voci.size(); ++i) {
        const auto &[testo, w] = voci.at(i);
        auto *l = new QLabel(testo, w->parentWidget());
        l->setBuddy(w);
        g->addWidget(l, riga, i);
        g->addWidget(w, riga + 1, i);
    }
}

void chiaro(QWidget *finestra)
{
    const auto figli = finestra->findChildren<QWidget *>();
    for (QWidget *w : figli)
        if (eCasella(w) && !qobject_cast<QComboBox *>(w->parentWidget()))
            coloreNormale(w);
}

void rifiuta(QWidget *finestra, const QString &testo, QWidget *casella, Icona icona)
{
    messaggio(testo, icona);
    chiaro(finestra);
    if (!casella)
        return;
    coloraGiallo(casella);
    casella->setFocus(Qt::OtherFocusReason);
}

bool accetta(QWidget *finestra, const QString &rifiuto, QWidget *casella, const QStringList &domande)
{
    if (!rifiuto.isEmpty()) {
        rifiuta(finestra, rifiuto, casella);
        return false;
    }
    for (const QString &domanda : domande)
        if (messaggio(domanda, Icona::Domanda, Pulsanti::SiNo) != Risposta::Si)
            return false;
    return true;
}

void allargaAlleIntestazioni(QTableView *griglia)
{
    const QHeaderView *intestazioni = griglia->horizontalHeader();
    for (int i = 0; i < intestazioni->count(); ++i)
        if (!griglia->isColumnHidden(i))
            griglia->setColumnWidth(i, qMax(griglia->columnWidth(i), intestazioni->sectionSizeHint(i)));
}

namespace {

// The room a cell needs besides its text: its text sits between margins
// of the focus frame plus one pixel on each side, as the item delegate
// draws it.
int bordiCella(const QTableView *griglia)
{
    const int margine = griglia->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, griglia) + 1;
    return 2 * margine + 2;
}

// The advances of the Latin-1 characters in a grid's font, with the
// widest of them, read once per font: the grids measure page after page
// of texts in the same few fonts.
struct AvanzamentiLatin1 {
    QFont carattere;
    int dpi = 0;
    std::array<qreal, 256> larghezze{};
    qreal massima = 0;
};

const AvanzamentiLatin1 &avanzamentiLatin1(const QWidget *griglia)
{
    static std::vector<AvanzamentiLatin1> noti;
    const QFont f = griglia->font();
    const int dpi = griglia->logicalDpiY();
    for (const AvanzamentiLatin1 &a : noti)
        if (a.carattere == f && a.dpi == dpi)
            return a;
    // Fonts are few; should a program show many, the oldest are dropped.
    if (noti.size() >= 8)
        noti.erase(noti.begin());
    AvanzamentiLatin1 a;
    a.carattere = f;
    a.dpi = dpi;
    const QFontMetricsF fmf(f, const_cast<QWidget *>(griglia));
    for (int u = 0; u < 256; ++u) {
        a.larghezze[size_t(u)] = fmf.horizontalAdvance(QChar(char16_t(u)));
        a.massima = std::max(a.massima, a.larghezze[size_t(u)]);
    }
    noti.push_back(std::move(a));
    return noti.back();
}

} // namespace

int larghezzaData(const QTableView *griglia)
{
    return griglia->fontMetrics().horizontalAdvance(QStringLiteral("31/12/2026")) + bordiCella(griglia);
}

void allargaAlTesto(QTableView *griglia, const QList<int> &colonne, int da, int a)
{
    const QAbstractItemModel *m = griglia->model();
    if (!m)
        return;
    const QFontMetrics fm = griglia->fontMetrics();
    const int bordi = bordiCella(griglia);
    // A column grows to show up to 45 characters of its texts, measured
    // as they are (capitals are wider than the font's average).
    constexpr int Caratteri = 45;
    const int massimo = std::max(fm.maxWidth(), 1) * Caratteri + bordi;
    // A text is measured (shaped) only when it may not fit: the sum of its
    // characters' own advances, kept with their fractions and rounded as
    // the shaped width is, equals the shaped text's width but for kerning,
    // which in Latin text only narrows it, so a text whose sum fits is
    // left alone.  (Whole pixels a character would add up to half a pixel
    // each and send every longer code to the shaper.)  Characters beyond
    // Latin-1 count as the font's widest.  A Latin-1 text that fits even
    // at the widest Latin-1 advance per character is not summed at all.
    const AvanzamentiLatin1 &av = avanzamentiLatin1(griglia);
    const int carattere = std::max(fm.maxWidth(), 1);
    const auto stima = [&](QStringView testo) {
        qreal somma = 0;
        for (const QChar ch : testo) {
            const char16_t u = ch.unicode();
            somma += u > 0xFF ? qreal(carattere) : av.larghezze[u];
        }
        return qint64(std::lround(somma));
    };
    const auto staDentro = [&](QStringView testo, int larghezza) {
        if (qint64(testo.size()) * carattere + bordi <= larghezza)
            return true;
        const bool latin1 =
            std::all_of(testo.cbegin(), testo.cend(), [](QChar ch) { return ch.unicode() <= 0xFF; });
        if (latin1 && qreal(testo.size()) * av.massima + bordi <= larghezza)
            return true;
        return stima(testo) + bordi <= larghezza;
    };
    a = std::min(a, m->rowCount() - 1);
    const auto *testi = dynamic_cast<const TestiCelle *>(m);
    for (int c : colonne) {
        if (c < 0 || c >= m->columnCount() || griglia->isColumnHidden(c))
            continue;
        const int prima = griglia->columnWidth(c);
        int larghezza = prima;
        for (int r = std::max(da, 0); r <= a && larghezza < massimo; ++r) {
            const QString tutto = testi ? testi->testoMostrato(r, c) : m->index(r, c).data().toString();
            const QStringView testo = QStringView(tutto).left(Caratteri);
            if (staDentro(testo, larghezza))
                continue;
            // The column takes the larger of the shaped width and the
            // estimate: kerning can make the shaped one a pixel or two
            // narrower, and a column as wide as the estimate lets the
            // next texts like this one pass on their estimate alone
            // instead of being shaped each in turn.
            larghezza = std::max(larghezza, int(std::max(qint64(fm.horizontalAdvance(testo.toString())), stima(testo))) + bordi);
        }
        larghezza = std::min(larghezza, std::max(massimo, prima));
        if (larghezza > prima)
            griglia->setColumnWidth(c, larghezza);
    }
}

void seguiTesto(QTableView *griglia, const QList<int> &colonne)
{
    QObject::connect(griglia->model(), &QAbstractItemModel::rowsInserted, griglia,
                     [griglia, colonne](const QModelIndex &genitore, int da, int a) {
                         if (!genitore.isValid())
                             allargaAlTesto(griglia, colonne, da, a);
                     });
    QObject::connect(griglia->model(), &QAbstractItemModel::modelReset, griglia, [griglia, colonne] {
        allargaAlTesto(griglia, colonne, 0, griglia->model()->rowCount() - 1);
    });
}

void adattaAllaGriglia(QWidget *finestra, QTableView *griglia)
{
    // The grid asks for its room for as long as the window measures itself.
    const QSize minima = griglia->minimumSize();
    griglia->setMinimumSize(spazioGriglia(griglia, RigheVisibili));
    dimenticaMisure(finestra, griglia);
    QSize s = finestra->sizeHint();
    griglia->setMinimumSize(minima);
    dimenticaMisure(finestra, griglia);
    if (const QScreen *schermo = finestra->screen())
        s = s.boundedTo(schermo->availableGeometry().size());
    finestra->resize(s);
}

} // namespace vesk::kit
