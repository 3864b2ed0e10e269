#include "core/campi.h"

#include "core/avvisi.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tabella_gestita.h"
#include "core/tasti.h"
#include "data/decimal.h"
#include "data/schema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace vesk {

namespace {

const QString DataErrata = QStringLiteral("La data inserita non è corretta !!!");

// The label as a field's name in a message: "Numero Rate:" -> "Numero Rate".
QString nomeCampo(const Campo &c)
{
    QString n = c.etichetta.trimmed();
    while (n.endsWith(QLatin1Char(':')))
        n.chop(1);
    return n.trimmed().isEmpty() ? c.colonna : n.trimmed();
}

// A number in its plain form with the decimal comma: "3", "2,5", "0",
// "-1234,75"; no thousands separators, nine decimals at most.
QString numeroTesto(double v)
{
    QString t = QString::number(v, 'f', 9);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString testoDi(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLineEdit *>(w))
        return l->text();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return p->toPlainText();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    return {};
}

void scriviTesto(QWidget *w, const QString &testo)
{
    if (auto *l = qobject_cast<QLineEdit *>(w))
        l->setText(testo);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->setPlainText(testo);
}

struct Esito {
    QVariant valore;
    QString errore;
};

Esito fuoriLimiti(const Campo &c)
{
    return {{}, QStringLiteral("ATTENZIONE !!! Il campo %1 deve essere compreso fra %2 e %3")
                    .arg(nomeCampo(c), numeroTesto(c.minimo), numeroTesto(c.massimo))};
}

Esito leggiIntero(const Campo &c, const QString &testo)
{
    bool ok = false;
    const qlonglong n = testo.toLongLong(&ok);
    if (!ok)
        return {{}, QStringLiteral("ATTENZIONE !!! Il campo %1 deve contenere un numero intero").arg(nomeCampo(c))};
    if (double(n) < c.minimo || double(n) > c.massimo)
        return fuoriLimiti(c);
    return {n, {}};
}

// The range a number box takes: its own, or for an amount left with the
// whole-number default, what an amount column holds.
Intervallo ammesso(const Campo &c)
{
    const bool predefinito = c.minimo == double(std::numeric_limits<qint32>::min())
                             && c.massimo == double(std::numeric_limits<qint32>::max());
    if (c.formato == Formato::Importo && predefinito)
        return IntervalloImporto;
    return {c.minimo, c.massimo};
}

Esito leggiNumeroCampo(const Campo &c, const QString &testo)
{
    const auto n = leggiNumero(testo);
    if (!n || !std::isfinite(*n))
        return {{}, QStringLiteral("ATTENZIONE !!! Il campo %1 deve contenere un numero").arg(nomeCampo(c))};
    const Intervallo limiti = ammesso(c);
    if (!limiti.contiene(*n))
        return {{}, QStringLiteral("ATTENZIONE !!! Il campo %1 deve essere compreso fra %2 e %3")
                        .arg(nomeCampo(c), numeroTesto(limiti.minimo), numeroTesto(limiti.massimo))};
    if (c.formato == Formato::Importo) {
        // Read again exactly, so an amount never passes through a rounded double.
        const auto importo = leggiImporto(testo, limiti);
        if (!importo)
            return {{}, QStringLiteral("ATTENZIONE !!! Il campo %1 deve contenere un numero").arg(nomeCampo(c))};
        return {importo->toDouble(), {}};
    }
    return {*n, {}};
}

Esito leggiValore(const Campo &c, const QWidget *w)
{
    if (auto *s = qobject_cast<const QCheckBox *>(w))
        return {s->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), {}};
    if (auto *combo = qobject_cast<const QComboBox *>(w)) {
        if (combo->currentIndex() >= 0 && combo->currentData().isValid())
            return {combo->currentData(), {}};
        const QString t = combo->currentText().trimmed();
        if (t.isEmpty() && c.obbligatorio)
            return {{}, QStringLiteral("ATTENZIONE !!! Il campo %1 è obbligatorio").arg(nomeCampo(c))};
        return {t.isEmpty() ? QVariant() : QVariant(t), {}};
    }
    if (c.formato == Formato::NumeroLibero)
        return {valoreNumerico(testoDi(w)), {}};
    const QString testo = testoDi(w).trimmed();
    if (testo.isEmpty()) {
        if (c.obbligatorio)
            return {{}, QStringLiteral("ATTENZIONE !!! Il campo %1 è obbligatorio").arg(nomeCampo(c))};
        const bool numero = c.formato == Formato::Intero || c.formato == Formato::Numero || c.formato == Formato::Importo;
        return {numero || c.formato == Formato::Data ? QVariant() : QVariant(QString()), {}};
    }
    switch (c.formato) {
    case Formato::Intero:
        return leggiIntero(c, testo);
    case Formato::Numero:
    case Formato::Importo:
        return leggiNumeroCampo(c, testo);
    case Formato::Data: {
        const auto d = leggiData(testo);
        if (!d)
            return {{}, DataErrata};
        return {d->toString(Qt::ISODate), {}};
    }
    case Formato::Note:
        return {testoDi(w), {}};
    default:
        return {testo, {}};
    }
}

} // namespace

QString codiceScomparso(const QString &campo, const QVariant &codice)
{
    return QStringLiteral("ATTENZIONE !!! Il codice %1 del campo %2 non esiste più in archivio")
        .arg(codice.toString().trimmed(), campo);
}

QString testoCampo(const QVariant &valore, Formato formato)
{
    if (!valore.isValid() || valore.isNull())
        return {};
    switch (formato) {
    case Formato::Intero:
        return QString::number(valore.toLongLong());
    case Formato::Numero:
        return numeroTesto(valore.toDouble());
    case Formato::NumeroLibero:
        return testoNumero(valore);
    case Formato::Importo:
        return formatta(Decimal::fromDouble(valore.toDouble()), MascheraImporto);
    case Formato::Data:
        return dataBreve(valore.toString());
    default:
        return valore.toString();
    }
}

QVariant Lettura::valore(const QString &colonna) const
{
    for (const auto &[nome, v] : valori)
        if (nome.compare(colonna, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

namespace {

// A number box whose row gives no range takes its column's: a 16-bit
// column stops at 32767, a column of counts or rates refuses negatives.
void limitiDallaColonna(Campo &c, const data::Column &col)
{
    const bool predefiniti = c.minimo == double(std::numeric_limits<qint32>::min())
                             && c.massimo == double(std::numeric_limits<qint32>::max());
    if (!predefiniti)
        return;
    if (col.kind == data::Kind::Integer) {
        c.minimo = double(col.minimo());
        c.massimo = double(col.massimo());
    } else if (col.kind == data::Kind::Real && !col.negativi) {
        c.minimo = 0;
        if (c.formato == Formato::Importo)
            c.massimo = IntervalloImporto.massimo;
    }
}

} // namespace

Campo Campo::riquadro(std::function<QWidget *(QWidget *genitore)> costruisci, QStringView pagina)
{
    Campo c;
    c.crea = [costruisci = std::move(costruisci)](QWidget *, QWidget *genitore) { return costruisci(genitore); };
    c.pezzo = true;
    c.pagina = pagina.toString();
    return c;
}

namespace {

// Whether nothing is chosen: no value, a blank text or the code 0.
bool nessunCodice(const QVariant &codice)
{
    const QString t = codice.toString().trimmed();
    return !codice.isValid() || codice.isNull() || t.isEmpty() || t == QLatin1String("0");
}

// The item of `combo` whose code is `codice` and whose text is not blank.
int indiceCodice(const QComboBox *combo, const QVariant &codice)
{
    const QString cercato = codice.toString().trimmed();
    for (int k = 0; k < combo->count(); ++k)
        if (combo->itemData(k).toString().trimmed() == cercato && !combo->itemText(k).trimmed().isEmpty())
            return k;
    return -1;
}

// A box that is typed into (a line, a note box or a combo), as opposed to
// a check box or a piece.
bool siScrive(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QComboBox *>(w);
}

// A double click in an empty box of a row with a picker opens the picker.
class DoppioClic : public QObject {
public:
    DoppioClic(QObject *genitore, QWidget *finestra, std::function<void(QWidget *)> apri)
        : QObject(genitore), finestra_(finestra), apri_(std::move(apri))
    {
    }

    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() != QEvent::MouseButtonDblClick || valoreNumerico(testoDi(qobject_cast<QWidget *>(obj))) != 0)
            return false;
        apri_(finestra_);
        return true;
    }

private:
    QWidget *finestra_;
    std::function<void(QWidget *)> apri_;
};

// Enter on an option or a button of the chain moves along it.
class InvioPulsante : public QObject {
public:
    InvioPulsante(QObject *genitore, Campi *campi) : QObject(genitore), campi_(campi) {}

    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (!eInvio(ev))
            return false;
        return campi_->invio(static_cast<QWidget *>(obj));
    }

private:
    Campi *campi_;
};

} // namespace

void Campi::crea(QWidget *finestra, QList<Campo> tabella, const data::TableDecl *dichiarazione, QWidget *genitore)
{
    if (!genitore)
        genitore = finestra;
    for (Campo &c : tabella) {
        QWidget *w = c.crea(finestra, genitore);
        if (c.pezzo) {
            voci_.append({std::move(c), w, {}});
            continue;
        }
        w->setObjectName(c.nome);
        const data::Column *col =
            dichiarazione && !c.colonna.isEmpty() ? dichiarazione->column(c.colonna) : nullptr;
        // A box never takes more characters than its column holds: a row's
        // own width may only be narrower, so nothing typed is cut when saved.
        int larghezza = c.larghezza;
        if (col && col->kind == data::Kind::Text && col->width > 0
            && (larghezza == 0 || larghezza > col->width))
            larghezza = col->width;
        c.larghezza = larghezza;
        if (col)
            limitiDallaColonna(c, *col);
        if (auto *l = qobject_cast<QLineEdit *>(w)) {
            if (larghezza > 0)
                l->setMaxLength(larghezza);
            if (c.formato == Formato::Password)
                l->setEchoMode(QLineEdit::Password);
            if (c.solaLettura)
                l->setReadOnly(true);
        } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
            kit::preparaNote(p, larghezza);
            p->setReadOnly(c.solaLettura);
        } else if (auto *s = qobject_cast<QCheckBox *>(w)) {
            s->setText(c.etichetta);
        } else if (auto *o = qobject_cast<QRadioButton *>(w)) {
            o->setText(c.etichetta);
        } else if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit() && larghezza > 0) {
            combo->lineEdit()->setMaxLength(larghezza);
        }
        if (c.solaLettura)
            w->setFocusPolicy(Qt::NoFocus);
        voci_.append({std::move(c), w, {}});
    }
}

QList<QWidget *> Campi::caselle() const
{
    QList<QWidget *> out;
    for (const Voce &v : voci_)
        if (!v.campo.pezzo)
            out.append(v.casella);
    return out;
}

QWidget *Campi::casella(QStringView nome) const
{
    for (const Voce &v : voci_)
        if (!v.campo.pezzo && v.campo.nome == nome)
            return v.casella;
    return nullptr;
}

const Campo *Campi::campoDi(const QWidget *casella) const
{
    for (const Voce &v : voci_)
        if (v.casella == casella)
            return &v.campo;
    return nullptr;
}

const Campi::Voce *Campi::voceDi(const QWidget *casella) const
{
    for (const Voce &v : voci_)
        if (v.casella == casella)
            return &v;
    return nullptr;
}

const Campi::Voce *Campi::voce(QStringView colonna) const
{
    for (const Voce &v : voci_)
        if (!v.campo.colonna.isEmpty() && QStringView(v.campo.colonna).compare(colonna, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

QWidget *Campi::casellaColonna(QStringView colonna) const
{
    const Voce *v = voce(colonna);
    return v ? v->casella : nullptr;
}

QString Campi::testo(QStringView colonna) const
{
    const Voce *v = voce(colonna);
    return v ? testoDi(v->casella) : QString();
}

void Campi::affianca(QGridLayout *g, int riga, int colonna, QWidget *casella) const
{
    const Campo *c = campoDi(casella);
    auto *l = new QLabel(c ? c->etichetta : QString(), g->parentWidget());
    l->setBuddy(casella);
    g->addWidget(l, riga, colonna);
    g->addWidget(casella, riga, colonna + 1);
}

namespace {

// One row of a card's grid: a piece across both columns, a check box in
// the box column, or the label and the box; a row beside the one before
// joins its line.
void aggiungiRiga(QGridLayout *g, const Campo &c, QWidget *w, QHBoxLayout *&linea)
{
    if (c.accanto && linea) {
        if (c.etichettaAccanto) {
            auto *l = new QLabel(c.etichetta, g->parentWidget());
            l->setBuddy(w);
            linea->addSpacing(12);
            linea->addWidget(l);
        }
        linea->addWidget(w);
        return;
    }
    linea = nullptr;
    const int riga = g->rowCount() == 1 && g->count() == 0 ? 0 : g->rowCount();
    if (c.pezzo) {
        g->addWidget(w, riga, 0, 1, 2);
        return;
    }
    if (qobject_cast<QCheckBox *>(w)) {
        g->addWidget(w, riga, 1);
        return;
    }
    if (qobject_cast<QRadioButton *>(w)) {
        // The options that follow it stand on its line.
        linea = new QHBoxLayout;
        linea->setContentsMargins(0, 0, 0, 0);
        linea->addWidget(w);
        g->addLayout(linea, riga, 0, 1, 2);
        return;
    }
    auto *l = new QLabel(c.etichetta, g->parentWidget());
    l->setBuddy(w);
    g->addWidget(l, riga, 0);
    linea = new QHBoxLayout;
    linea->setContentsMargins(0, 0, 0, 0);
    linea->addWidget(w);
    g->addLayout(linea, riga, 1);
}

} // namespace

void Campi::disponi(QBoxLayout *v, QTabWidget *schede, const QStringList &pagine)
{
    QWidget *finestra = v->parentWidget();
    auto *testa = new QGridLayout;
    v->addLayout(testa);
    std::map<QString, QGridLayout *> griglie;
    std::map<QString, QHBoxLayout *> linee;
    // Per grid, the line of frames a frame placed beside the one before joins.
    std::map<QGridLayout *, QHBoxLayout *> lineeCornici;
    const auto grigliaPagina = [&](const QString &pagina) -> QGridLayout * {
        if (pagina.isEmpty() || !schede)
            return testa;
        auto &g = griglie[pagina];
        if (!g) {
            auto *p = new QWidget(schede);
            g = new QGridLayout(p);
            schede->addTab(p, pagina);
        }
        return g;
    };
    for (const QString &pagina : pagine)
        grigliaPagina(pagina);
    for (const Voce &voce : voci_) {
        const Campo &c = voce.campo;
        QGridLayout *g = grigliaPagina(c.pagina);
        QString chiave = c.pagina;
        if (!c.cornice.isEmpty()) {
            chiave = c.cornice;
            auto &cornice = cornici_[c.cornice];
            if (!cornice) {
                cornice = kit::cornice(g->parentWidget() ? g->parentWidget() : finestra, c.cornice, c.titoloCornice);
                new QGridLayout(cornice);
                QHBoxLayout *&fila = lineeCornici[g];
                if (!c.corniceAccanto || !fila) {
                    fila = new QHBoxLayout;
                    fila->setContentsMargins(0, 0, 0, 0);
                    g->addLayout(fila, g->rowCount() == 1 && g->count() == 0 ? 0 : g->rowCount(), 0, 1, 2);
                }
                linee[c.pagina] = nullptr;
                fila->addWidget(cornice, 1);
            }
            g = static_cast<QGridLayout *>(cornice->layout());
        }
        aggiungiRiga(g, c, voce.casella, linee[chiave]);
    }
    if (schede) {
        v->addWidget(schede);
        for (const auto &[pagina, g] : griglie)
            g->setRowStretch(g->rowCount(), 1);
    }
}

void Campi::disponi(QGridLayout *g) const
{
    QHBoxLayout *linea = nullptr;
    for (const Voce &v : voci_)
        aggiungiRiga(g, v.campo, v.casella, linea);
}

void Campi::disponi(QGridLayout *g, const QWidget *primo, const QWidget *ultimo) const
{
    std::map<QString, QHBoxLayout *> linee;
    bool dentro = false;
    for (const Voce &v : voci_) {
        dentro = dentro || v.casella == primo;
        if (!dentro)
            continue;
        QGridLayout *dove = g;
        if (!v.campo.cornice.isEmpty()) {
            auto &cornice = cornici_[v.campo.cornice];
            if (!cornice) {
                cornice = kit::cornice(g->parentWidget(), v.campo.cornice, v.campo.titoloCornice);
                new QGridLayout(cornice);
                aggiungiRiga(g, Campo::riquadro({}), cornice, linee[QString()]);
            }
            dove = static_cast<QGridLayout *>(cornice->layout());
        }
        aggiungiRiga(dove, v.campo, v.casella, linee[v.campo.cornice]);
        if (v.casella == ultimo)
            break;
    }
}

QGroupBox *Campi::cornice(QStringView nome) const
{
    const auto i = cornici_.find(nome.toString());
    return i == cornici_.end() ? nullptr : i->second.data();
}

QList<QWidget *> Campi::catena() const
{
    QList<QWidget *> out;
    for (const Voce &v : voci_)
        if (!v.campo.pezzo && !v.campo.solaLettura && !v.campo.fuoriCatena && (siScrive(v.casella) || v.campo.inCatena))
            out.append(v.casella);
    if (pulsanteFinale_)
        out.append(pulsanteFinale_.data());
    return out;
}

void Campi::ordineTab(QWidget *prima, const QList<QWidget *> &pulsanti) const
{
    QList<QWidget *> ordine;
    if (prima)
        ordine.append(prima);
    for (const Voce &v : voci_)
        if (!v.campo.pezzo && !v.campo.solaLettura)
            ordine.append(v.casella);
    ordine += pulsanti;
    kit::ordineTab(ordine);
}

QList<QWidget *> Campi::inOrdine() const
{
    QList<QWidget *> ordine;
    for (const Voce &v : voci_)
        if (!v.campo.solaLettura && (!v.campo.pezzo || (v.casella->focusPolicy() & Qt::TabFocus)))
            ordine.append(v.casella);
    return ordine;
}

void Campi::vaiA(QWidget *casella) const
{
    for (QWidget *w = casella->parentWidget(); w; w = w->parentWidget()) {
        auto *pile = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        if (pile && pile->indexOf(w) >= 0)
            pile->setCurrentWidget(w);
    }
    casella->setFocus(Qt::TabFocusReason);
}

bool Campi::invio(QWidget *casella)
{
    if (casella && casella == pulsanteFinale_.data()) {
        pulsanteFinale_->click();
        return true;
    }
    const Voce *v = voceDi(casella);
    if (!v)
        return false;
    const QList<QWidget *> ordine = catena();
    const qsizetype i = ordine.indexOf(casella);
    // A box Enter passes over: Enter there moves on as Tab does.
    if (i < 0)
        return false;
    if (v->campo.obbligatorio && testoDi(casella).trimmed().isEmpty()) {
        kit::rifiuta(casella->window(), QStringLiteral("ATTENZIONE !!! Il campo %1 è obbligatorio").arg(nomeCampo(v->campo)),
                     casella);
        return true;
    }
    if (v->campo.controlloInvio && !v->campo.controlloInvio())
        return true;
    if (v->campo.dopoInvio)
        v->campo.dopoInvio();
    if (QWidget *dopo = v->campo.salto ? v->campo.salto() : nullptr)
        vaiA(dopo);
    else if (i + 1 < ordine.size())
        vaiA(ordine.at(i + 1));
    else if (finale_)
        finale_();
    return true;
}

void Campi::allaFine(QAbstractButton *pulsante) { pulsanteFinale_ = pulsante; }

void Campi::installa(QWidget *finestra) { installa(finestra, {}); }

void Campi::installa(QWidget *finestra, OpzioniTasti tasti)
{
    tasti.invio = [this](QWidget *casella) { return invio(casella); };
    tasti.f3 = [this, finestra, propria = std::move(tasti.f3)](QWidget *casella) {
        const Campo *c = campoDi(casella);
        if (c && c->scelta)
            c->scelta(finestra);
        else if (propria)
            propria(casella);
    };
    installaTasti(finestra, std::move(tasti));
    // The options and the button of the chain are no input boxes: Enter on
    // them is taken here.
    for (QWidget *w : catena())
        if (!siScrive(w))
            w->installEventFilter(new InvioPulsante(w, this));
    for (const Voce &v : voci_)
        if (v.campo.scelta)
            v.casella->installEventFilter(new DoppioClic(v.casella, finestra, v.campo.scelta));
}

Status Campi::riempiCombo(Voce &v)
{
    auto *combo = qobject_cast<QComboBox *>(v.casella);
    if (!combo || !v.campo.sorgente || !db_)
        return {};
    const Sorgente &s = *v.campo.sorgente;
    const QVariant scelto = combo->currentIndex() >= 0 ? combo->currentData() : QVariant();
    const QString ordine = s.inOrdineDiInserimento ? QStringLiteral("rowid") : QStringLiteral("%1, %2").arg(s.descrizione, s.codice);
    const QString testo = combo->isEditable() ? combo->currentText() : QString();
    QString dove = s.filtro.isEmpty() ? QString() : QStringLiteral(" WHERE (%1 = ?").arg(s.filtro);
    QVariantList valori = s.filtro.isEmpty() ? QVariantList() : QVariantList{s.valore};
    if (!s.filtro.isEmpty()) {
        for (const QString &codice : s.ancheCodici) {
            dove += QStringLiteral(" OR %1 = ?").arg(s.codice);
            valori << codice;
        }
        dove += QLatin1Char(')');
    }
    if (auto r = kit::riempiCodici(
            combo, *db_,
            QStringLiteral("SELECT %1, %2 FROM %3%4 ORDER BY %5").arg(s.codice, s.descrizione, s.tabella, dove, ordine),
            valori);
        !r)
        return r;
    if (combo->isEditable()) {
        // A typed text stays as typed.
        combo->setEditText(testo);
        return {};
    }
    // What the box showed stays; a code that was missing and is back
    // shows again.
    if (!nessunCodice(scelto))
        combo->setCurrentIndex(indiceCodice(combo, scelto));
    else if (!nessunCodice(v.mancante))
        mostraCodice(combo, v.mancante);
    return {};
}

Status Campi::riempi(QWidget *finestra, const data::Database &db)
{
    db_ = db;
    QStringList tabelle;
    for (Voce &v : voci_) {
        if (!v.campo.sorgente)
            continue;
        if (auto r = riempiCombo(v); !r)
            return r;
        if (!tabelle.contains(v.campo.sorgente->tabella))
            tabelle.append(v.campo.sorgente->tabella);
    }
    if (!tabelle.isEmpty())
        seguiModifiche(finestra, tabelle, [this, tabelle] {
            for (Voce &v : voci_)
                if (v.campo.sorgente && tabelle.contains(v.campo.sorgente->tabella))
                    if (auto r = riempiCombo(v); !r)
                        errore(r.error());
        });
    return {};
}

void Campi::azzera() const
{
    for (const Voce &v : voci_) {
        v.mancante = {};
        if (v.campo.pezzo)
            continue;
        if (auto *s = qobject_cast<QCheckBox *>(v.casella))
            s->setChecked(false);
        else if (auto *c = qobject_cast<QComboBox *>(v.casella)) {
            c->setCurrentIndex(-1);
            if (c->isEditable())
                c->clearEditText();
        } else
            scriviTesto(v.casella, {});
    }
}

void Campi::mostraCodice(QWidget *casella, const QVariant &codice) const
{
    const Voce *v = voceDi(casella);
    auto *c = qobject_cast<QComboBox *>(casella);
    if (!v || !c)
        return;
    const int i = nessunCodice(codice) ? -1 : indiceCodice(c, codice);
    c->setCurrentIndex(i);
    if (c->isEditable()) {
        // What one may type needs no row of the table.
        if (i < 0)
            c->setEditText(codice.toString());
        return;
    }
    v->mancante = i < 0 && !nessunCodice(codice) ? codice : QVariant();
}

void Campi::mostra(const QString &colonna, const QVariant &valore) const
{
    const Voce *v = voce(colonna);
    if (!v)
        return;
    if (auto *s = qobject_cast<QCheckBox *>(v->casella)) {
        const QString t = valore.toString().trimmed();
        s->setChecked(t == QLatin1String("1") || t.compare(QLatin1String("si"), Qt::CaseInsensitive) == 0);
    } else if (auto *c = qobject_cast<QComboBox *>(v->casella)) {
        if (v->campo.sorgente) {
            mostraCodice(c, valore);
            return;
        }
        int i = valore.isValid() ? c->findData(valore) : -1;
        if (i < 0)
            i = c->findText(valore.toString().trimmed());
        c->setCurrentIndex(i);
        if (i < 0 && c->isEditable())
            c->setEditText(valore.toString());
    } else {
        scriviTesto(v->casella, testoCampo(valore, v->campo.formato));
    }
}

void Campi::carica(const data::Row &riga) const
{
    for (const Voce &v : voci_)
        if (!v.campo.colonna.isEmpty() && riga.has(v.campo.colonna))
            mostra(v.campo.colonna, riga.value(v.campo.colonna));
}

Lettura Campi::leggi() const { return leggi(QStringList()); }

Lettura Campi::leggi(const QStringList &colonne) const
{
    Lettura l;
    for (const Voce &v : voci_) {
        if (v.campo.colonna.isEmpty() || v.campo.pezzo)
            continue;
        if (!colonne.isEmpty() && !colonne.contains(v.campo.colonna))
            continue;
        Esito e;
        const auto *combo = qobject_cast<const QComboBox *>(v.casella);
        if (combo && combo->currentIndex() < 0 && !nessunCodice(v.mancante))
            e.errore = codiceScomparso(nomeCampo(v.campo), v.mancante);
        else
            e = leggiValore(v.campo, v.casella);
        if (!e.errore.isEmpty()) {
            // A refused reading gives no values at all.
            Lettura rifiuto;
            rifiuto.errore = e.errore;
            rifiuto.casella = v.casella;
            return rifiuto;
        }
        l.valori.append({v.campo.colonna, e.valore});
    }
    return l;
}

} // namespace vesk
