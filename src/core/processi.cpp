#include "core/processi.h"

#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <utility>

namespace vesk {
namespace {

// The processes started so far, by program name.  A process whose owner
// deleted it drops out by itself.
QList<std::pair<QString, QPointer<QProcess>>> &avviati()
{
    static QList<std::pair<QString, QPointer<QProcess>>> elenco;
    return elenco;
}

} // namespace

QProcess *avviaProcesso(const QString &programma, const QStringList &argomenti, QObject *padre)
{
    Q_ASSERT(padre);
    auto *processo = new QProcess(padre);
    avviati().append({QFileInfo(programma).fileName(), QPointer<QProcess>(processo)});
    processo->start(programma, argomenti);
    return processo;
}

void chiudiprocesso(const QString &nome)
{
    auto &elenco = avviati();
    for (qsizetype i = elenco.size() - 1; i >= 0; --i) {
        QProcess *processo = elenco[i].second;
        if (processo && elenco[i].first != nome)
            continue;
        elenco.removeAt(i);
        if (!processo || processo->state() == QProcess::NotRunning)
            continue;
        // A polite request first, then the hard way.
        processo->terminate();
        if (!processo->waitForFinished(1000)) {
            processo->kill();
            processo->waitForFinished(1000);
        }
    }
}

} // namespace vesk
