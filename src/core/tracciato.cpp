#include "core/tracciato.h"

#include "core/cp1252.h"
#include "core/formato.h"

#include <cmath>

namespace vesk::tracciato {

namespace {

// The first character of `t` that has no Windows-1252 byte, or none.
std::optional<QChar> senzaByte(const QString &t)
{
    for (const QChar c : t)
        if (!fitsCp1252(QString(c)))
            return c;
    return std::nullopt;
}

std::optional<QChar> primoControllo(const QString &t)
{
    for (const QChar c : t)
        if (c.category() == QChar::Other_Control)
            return c;
    return std::nullopt;
}

QString nomeCarattere(QChar c)
{
    return QStringLiteral("\"%1\" (U+%2)").arg(c.category() == QChar::Other_Control ? QString() : QString(c))
        .arg(c.unicode(), 4, 16, QLatin1Char('0'));
}

} // namespace

QString Rifiuto::testo() const
{
    const QString nome = QStringLiteral("il campo %1 \"%2\"").arg(campo, valore);
    switch (difetto) {
    case Difetto::Controlli:
        return nome + QStringLiteral(" contiene caratteri di controllo");
    case Difetto::Separatore:
        return nome + QStringLiteral(" contiene il separatore dei campi");
    case Difetto::Lungo:
        return nome + QStringLiteral(" è più lungo di %1 caratteri").arg(larghezza);
    case Difetto::Carattere:
        return nome + QStringLiteral(" contiene il carattere %1, che il file non può contenere")
                          .arg(nomeCarattere(carattere));
    case Difetto::NonCifre:
        return nome + QStringLiteral(" non è un numero");
    case Difetto::Lunghezza:
        return QStringLiteral("il record è lungo %1 caratteri invece di %2").arg(valore).arg(larghezza);
    }
    return nome;
}

Record::Record(QString &uscita, QChar separatore, SeparatoreNeiCampi neiCampi)
    : uscita_(uscita), inizio_(uscita.size()), separatore_(separatore), neiCampi_(neiCampi)
{
}

bool Record::rifiuta(Difetto d, QStringView campo, const QString &valore, int larghezza, QChar c)
{
    if (!rifiuto_)
        rifiuto_ = Rifiuto{d, campo.toString(), senzaControlli(valore), larghezza, c};
    return false;
}

void Record::dopoCampo()
{
    if (!separatore_.isNull() && !saltaSeparatore_)
        uscita_ += separatore_;
    saltaSeparatore_ = false;
}

void Record::scriviCampo(QStringView campo, const QString &t, int larghezza, bool aDestra, QChar riempimento)
{
    if (larghezza != Libera && t.size() > larghezza) {
        rifiuta(Difetto::Lungo, campo, t, larghezza);
        return;
    }
    if (auto c = primoControllo(t)) {
        rifiuta(Difetto::Controlli, campo, t, larghezza, *c);
        return;
    }
    if (!separatore_.isNull() && neiCampi_ == SeparatoreNeiCampi::Rifiuta && t.contains(separatore_)) {
        rifiuta(Difetto::Separatore, campo, t, larghezza, separatore_);
        return;
    }
    if (auto c = senzaByte(t)) {
        rifiuta(Difetto::Carattere, campo, t, larghezza, *c);
        return;
    }
    const qsizetype riempi = larghezza == Libera ? 0 : larghezza - t.size();
    if (aDestra && riempi > 0)
        uscita_.resize(uscita_.size() + riempi, riempimento);
    uscita_ += t;
    if (!aDestra && riempi > 0)
        uscita_.resize(uscita_.size() + riempi, riempimento);
    dopoCampo();
}

Record &Record::testo(QStringView campo, const QString &valore, int larghezza, Eccesso eccesso, Controlli controlli)
{
    if (!ok())
        return *this;
    if (controlli == Controlli::Rifiuta) {
        if (auto c = primoControllo(valore)) {
            rifiuta(Difetto::Controlli, campo, valore, larghezza, *c);
            return *this;
        }
    }
    QString t = controlli == Controlli::Togli ? senzaControlli(valore) : valore;
    if (eccesso == Eccesso::Taglia && larghezza != Libera)
        t.truncate(larghezza);
    scriviCampo(campo, t, larghezza, false, QLatin1Char(' '));
    return *this;
}

Record &Record::cifre(QStringView campo, const QString &valore, int larghezza)
{
    if (!ok())
        return *this;
    const QString t = valore.trimmed();
    bool soloCifre = !t.isEmpty();
    for (const QChar c : t)
        soloCifre = soloCifre && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!soloCifre) {
        rifiuta(Difetto::NonCifre, campo, t, larghezza);
        return *this;
    }
    scriviCampo(campo, t, larghezza, true, QLatin1Char('0'));
    return *this;
}

Record &Record::intero(QStringView campo, qint64 valore, int larghezza, Misura misura)
{
    if (!ok())
        return *this;
    // The magnitude as unsigned, so the lowest 64-bit value has digits too.
    const quint64 modulo = valore < 0 ? quint64(0) - quint64(valore) : quint64(valore);
    QString cifreTesto = QString::number(modulo);
    // An exact width holds the sign; a minimum counts digits only.
    const int cifre = valore < 0 && misura == Misura::Esatta ? larghezza - 1 : larghezza;
    if (cifre > cifreTesto.size())
        cifreTesto = cifreTesto.rightJustified(cifre, QLatin1Char('0'));
    const QString t = valore < 0 ? QLatin1Char('-') + cifreTesto : cifreTesto;
    scriviCampo(campo, t, misura == Misura::Esatta ? larghezza : Libera, true, QLatin1Char('0'));
    return *this;
}

Record &Record::importo(QStringView campo, Decimal valore, int larghezza)
{
    if (!ok())
        return *this;
    scriviCampo(campo, numeroComeMemorizzato(valore), larghezza, false, QLatin1Char(' '));
    return *this;
}

Record &Record::fisso(QStringView testo)
{
    if (ok())
        uscita_ += testo;
    return *this;
}

Record &Record::riempi(int n, QChar carattere)
{
    if (ok() && n > 0)
        uscita_.resize(uscita_.size() + n, carattere);
    return *this;
}

Record &Record::separatore()
{
    if (ok() && !separatore_.isNull())
        uscita_ += separatore_;
    return *this;
}

Record &Record::senzaSeparatore()
{
    saltaSeparatore_ = true;
    return *this;
}

qsizetype Record::lunghezza() const { return uscita_.size() - inizio_; }

Status Record::chiudi(int lunghezzaAttesa, QStringView fine)
{
    if (ok() && lunghezzaAttesa >= 0 && lunghezza() != lunghezzaAttesa)
        rifiuta(Difetto::Lunghezza, u"", QString::number(lunghezza()), lunghezzaAttesa);
    if (!ok()) {
        // Nothing of a refused record stays in the output.
        uscita_.truncate(inizio_);
        return fail(rifiuto_->testo());
    }
    uscita_ += fine;
    return {};
}

QString numeroSemplice(double v)
{
    if (!std::isfinite(v))
        return QString::number(v);
    const double a = std::fabs(v);
    const int intere = a < 1 ? 1 : int(std::floor(std::log10(a))) + 1;
    QString t = QString::number(v, 'f', std::max(0, 15 - intere));
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    if (t == QStringLiteral("-0"))
        t = QStringLiteral("0");
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

QByteArray inByte(const QString &testo) { return toCp1252(testo); }

} // namespace vesk::tracciato
