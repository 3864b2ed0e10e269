#include "core/campi.h"

#include "core/formato.h"
#include "core/kit.h"
#include "core/tabella_gestita.h"
#include "data/decimal.h"
#include "data/schema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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

void Campi::crea(QWidget *finestra, QList<Campo> tabella, const data::TableDecl *dichiarazione, QWidget *genitore)
{
    if (!genitore)
        genitore = finestra;
    for (Campo &c : tabella) {
        QWidget *w = c.crea(finestra, genitore);
        w->setObjectName(c.nome);
        const data::Column *col =
            dichiarazione && !c.colonna.isEmpty() ? dichiarazione->column(c.colonna) : nullptr;
        int larghezza = c.larghezza;
        if (larghezza == 0 && col && col->kind == data::Kind::Text)
            larghezza = col->width;
        c.larghezza = larghezza;
        if (col)
            limitiDallaColonna(c, *col);
        if (auto *l = qobject_cast<QLineEdit *>(w)) {
            if (larghezza > 0)
                l->setMaxLength(larghezza);
            if (c.formato == Formato::Password)
                l->setEchoMode(QLineEdit::Password);
        } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
            kit::preparaNote(p, larghezza);
        } else if (auto *s = qobject_cast<QCheckBox *>(w)) {
            s->setText(c.etichetta);
        }
        voci_.append({std::move(c), w});
    }
}

QList<QWidget *> Campi::caselle() const
{
    QList<QWidget *> out;
    for (const Voce &v : voci_)
        out.append(v.casella);
    return out;
}

QWidget *Campi::casella(QStringView nome) const
{
    for (const Voce &v : voci_)
        if (v.campo.nome == nome)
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

void Campi::disponi(QGridLayout *g) const
{
    for (const Voce &v : voci_) {
        if (qobject_cast<QCheckBox *>(v.casella))
            g->addWidget(v.casella, g->rowCount(), 1);
        else
            kit::righe(g, {{v.campo.etichetta, v.casella}});
    }
}

void Campi::ordineTab(QWidget *prima) const
{
    QList<QWidget *> ordine;
    if (prima)
        ordine.append(prima);
    ordine += caselle();
    kit::ordineTab(ordine);
}

void Campi::azzera() const
{
    for (const Voce &v : voci_) {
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

void Campi::mostra(const QString &colonna, const QVariant &valore) const
{
    const Voce *v = voce(colonna);
    if (!v)
        return;
    if (auto *s = qobject_cast<QCheckBox *>(v->casella)) {
        const QString t = valore.toString().trimmed();
        s->setChecked(t == QLatin1String("1") || t.compare(QLatin1String("si"), Qt::CaseInsensitive) == 0);
    } else if (auto *c = qobject_cast<QComboBox *>(v->casella)) {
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

Lettura Campi::leggi() const
{
    Lettura l;
    for (const Voce &v : voci_) {
        if (v.campo.colonna.isEmpty())
            continue;
        Esito e = leggiValore(v.campo, v.casella);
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
