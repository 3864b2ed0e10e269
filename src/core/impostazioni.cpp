#include "core/impostazioni.h"

#include "core/cp1252.h"

#include <QDir>
#include <QFile>

namespace vesk {
namespace {

struct Campo {
    int offset;
    int width;
};
constexpr Campo cPercorso{0, 128}, cRiservato{128, 2}, cDescrizione{130, 30}, cCodice{160, 2},
    cStampanteDoc{162, 1}, cStampantePred{163, 1}, cCompleto{164, 5};
constexpr int restoOffset = 169;

template <int N>
void put(QByteArray &out, Campo c, const FixedText<N> &v, bool &ok)
{
    bool good = true;
    QByteArray b = toCp1252(v.isAssigned() ? v.value() : QString(), &good);
    ok = ok && good;
    b = b.leftJustified(c.width, ' ', true);
    out.replace(c.offset, c.width, b);
}

QString get(const QByteArray &in, Campo c, bool &ok)
{
    bool good = true;
    QString s = fromCp1252(in.mid(c.offset, c.width).leftJustified(c.width, ' '), &good);
    ok = ok && good;
    return s;
}

} // namespace

int RecordImpostazioni::codiceSocieta() const
{
    bool ok = false;
    int full = codice_completo.trimmed().toInt(&ok);
    if (ok)
        return full;
    return codice.trimmed().toInt();
}

Status RecordImpostazioni::impostaCodiceSocieta(int c)
{
    if (c < 0 || c > MassimoCodiceSocieta)
        return fail(QStringLiteral("Il codice società %1 non può essere scritto nel file delle impostazioni "
                                   "(massimo %2).")
                        .arg(c)
                        .arg(MassimoCodiceSocieta));
    // The two-byte field keeps the first two digits, as it always has; the
    // full code goes to bytes 164-168.
    codice = QString::number(c);
    codice_completo = QString::number(c);
    return {};
}

int RecordImpostazioni::cifra(const FixedText<1> &campo)
{
    QChar ch = campo.at(0);
    return ch.isDigit() ? ch.digitValue() : 0;
}

QByteArray RecordImpostazioni::toBytes(bool *ok) const
{
    QByteArray out(Lunghezza, ' ');
    bool good = true;
    put(out, cPercorso, percorso, good);
    put(out, cRiservato, riservato, good);
    put(out, cDescrizione, descrizione, good);
    put(out, cCodice, codice, good);
    put(out, cStampanteDoc, stampante_documenti, good);
    put(out, cStampantePred, stampante_predefinita, good);
    put(out, cCompleto, codice_completo, good);
    out.replace(restoOffset, Lunghezza - restoOffset,
                resto.leftJustified(Lunghezza - restoOffset, ' ', true));
    if (ok)
        *ok = good;
    return out;
}

RecordImpostazioni RecordImpostazioni::fromBytes(const QByteArray &bytes, QStringList *avvisi)
{
    RecordImpostazioni r;
    bool good = true;
    r.percorso = get(bytes, cPercorso, good);
    r.riservato = get(bytes, cRiservato, good);
    r.descrizione = get(bytes, cDescrizione, good);
    r.codice = get(bytes, cCodice, good);
    r.stampante_documenti = get(bytes, cStampanteDoc, good);
    r.stampante_predefinita = get(bytes, cStampantePred, good);
    r.codice_completo = get(bytes, cCompleto, good);
    r.resto = bytes.mid(restoOffset, Lunghezza - restoOffset).leftJustified(Lunghezza - restoOffset, ' ');
    if (!good && avvisi)
        avvisi->append(QStringLiteral("Il file delle impostazioni contiene caratteri non validi, sostituiti con \"?\"."));
    return r;
}

Result<LetturaImpostazioni> leggiImpostazioni(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    LetturaImpostazioni out;
    QFile f(path);
    if (!f.exists()) {
        if (!f.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("Impossibile creare il file delle impostazioni %1: %2").arg(shown, f.errorString()));
        RecordImpostazioni vuoto;
        if (f.write(vuoto.toBytes()) != RecordImpostazioni::Lunghezza)
            return fail(QStringLiteral("Impossibile scrivere il file delle impostazioni %1: %2").arg(shown, f.errorString()));
        f.close();
        out.record = RecordImpostazioni::fromBytes(vuoto.toBytes());
        return out;
    }
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Impossibile leggere il file delle impostazioni %1: %2").arg(shown, f.errorString()));
    QByteArray bytes = f.read(RecordImpostazioni::Lunghezza);
    const qint64 total = f.size();
    if (total < RecordImpostazioni::Lunghezza)
        out.avvisi << QStringLiteral("Il file delle impostazioni %1 è incompleto (%2 byte invece di 256).")
                          .arg(shown).arg(total);
    else if (total % RecordImpostazioni::Lunghezza != 0)
        out.avvisi << QStringLiteral("Il file delle impostazioni %1 ha una lunghezza inattesa (%2 byte).")
                          .arg(shown).arg(total);
    out.record = RecordImpostazioni::fromBytes(bytes, &out.avvisi);
    return out;
}

Status scriviImpostazioni(const QString &path, const RecordImpostazioni &record)
{
    const QString shown = QDir::toNativeSeparators(path);
    bool ok = true;
    QByteArray bytes = record.toBytes(&ok);
    if (!ok)
        return fail(QStringLiteral("Il testo da salvare nel file delle impostazioni contiene caratteri non ammessi."));
    QFile f(path);
    // ReadWrite keeps whatever follows record 1.
    if (!f.open(QIODevice::ReadWrite))
        return fail(QStringLiteral("Impossibile scrivere il file delle impostazioni %1: %2").arg(shown, f.errorString()));
    if (f.write(bytes) != bytes.size() || !f.flush())
        return fail(QStringLiteral("Impossibile scrivere il file delle impostazioni %1: %2").arg(shown, f.errorString()));
    return {};
}

} // namespace vesk
