#include "exchange/file_terminale.h"

#include "core/percorsi.h"
#include "core/tracciato.h"
#include "exchange/tracciato_terminale.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace vesk::exchange {

using namespace vesk::data;

QString fileArticoliTerminale() { return percorsi::daWindows(QStringLiteral("c:\\meteor\\articoli.dat")); }
QString fileClientiTerminale() { return percorsi::daWindows(QStringLiteral("c:\\meteor\\clienti.dat")); }

namespace {

using tracciato::Eccesso;

// Ends the record at its 49 characters; a refusal names what it belongs to.
Status chiudi(tracciato::Record &r, const QString &chi)
{
    if (auto c = r.chiudi(LunghezzaRecordTerminale); !c)
        return fail(QStringLiteral("%1: %2. Il file non è stato preparato.").arg(chi, c.error()));
    return {};
}

} // namespace

Result<QByteArray> articoliTerminale(const Database &db)
{
    Transaction lettura(db, Transaction::Read);
    if (!lettura.ok())
        return lettura.failure();
    auto righe = db.query(QStringLiteral("SELECT a.codart, a.desart, c.eanare FROM articoli a "
                                         "JOIN codean c ON c.codare = a.codart "
                                         "WHERE a.tipges = 'M' ORDER BY a.codart, c.rowid"));
    if (!righe)
        return righe.failure();
    QString file;
    file.reserve(righe->size() * (LunghezzaRecordTerminale + 2));
    for (const Row &r : *righe) {
        const QString codice = rtrim(r.text(QStringLiteral("codart")));
        tracciato::Record record(file);
        record.testo(u"codice", codice, 6, Eccesso::Taglia)
            .testo(u"codice a barre", normalizzaEanTerminale(r.text(QStringLiteral("eanare"))), LarghezzaEanTerminale)
            .testo(u"descrizione", r.text(QStringLiteral("desart")), 30, Eccesso::Taglia);
        if (auto c = chiudi(record, QStringLiteral("Articolo %1").arg(codice)); !c)
            return c.failure();
    }
    return tracciato::inByte(file);
}

Result<ClientiTerminale> clientiTerminale(const Database &db)
{
    auto righe = db.query(QStringLiteral("SELECT codcliente, dsccliente FROM clienti WHERE stato = 'A' ORDER BY codcliente"));
    if (!righe)
        return righe.failure();
    ClientiTerminale c;
    QString file;
    file.reserve(righe->size() * (LunghezzaRecordTerminale + 2));
    for (const Row &r : *righe) {
        const qint64 codice = r.integer(QStringLiteral("codcliente"));
        if (codice < 0 || codice > MassimoClienteTerminale) {
            c.esclusi.append(codice);
            continue;
        }
        tracciato::Record record(file);
        record.intero(u"codice", codice, 4)
            .testo(u"ragione sociale", r.text(QStringLiteral("dsccliente")), 30, Eccesso::Taglia)
            .riempi(15);
        if (auto e = chiudi(record, QStringLiteral("Cliente %1").arg(codice)); !e)
            return e.failure();
    }
    c.contenuto = tracciato::inByte(file);
    return c;
}

Status scriviFileTerminale(const QString &percorso, const QByteArray &contenuto)
{
    const QString cartella = QFileInfo(percorso).absolutePath();
    if (!QDir().mkpath(cartella))
        return fail(QStringLiteral("La cartella %1 non si può creare: il file non è stato preparato.")
                        .arg(QDir::toNativeSeparators(cartella)));
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Il file %1 non si può scrivere: %2").arg(QDir::toNativeSeparators(percorso), f.errorString()));
    if (f.write(contenuto) != contenuto.size() || !f.commit())
        return fail(QStringLiteral("Il file %1 non si può scrivere: %2").arg(QDir::toNativeSeparators(percorso), f.errorString()));
    return {};
}

} // namespace vesk::exchange
