#include "core/moduli.h"

#include "core/libreria_dinamica.h"
#include "data/guasti.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <mutex>

namespace vesk::moduli {

void *apri(const char *nome)
{
    static std::mutex guardia;
    static QHash<QByteArray, void *> aperti;
    const std::lock_guard<std::mutex> blocco(guardia);
    const QByteArray chiave(nome);
    if (auto it = aperti.constFind(chiave); it != aperti.constEnd())
        return *it;
    const QString file = QStringLiteral("lib%1.so").arg(QLatin1StringView(nome));
    QStringList cartelle{QCoreApplication::applicationDirPath()};
#ifdef VESK_CARTELLA_MODULI
    cartelle << QStringLiteral(VESK_CARTELLA_MODULI);
#endif
    void *modulo = nullptr;
    QString motivo;
    for (const QString &cartella : cartelle) {
        const QString percorso = cartella + QLatin1Char('/') + file;
        if (!QFile::exists(percorso))
            continue;
        const QByteArray nativo = QFile::encodeName(percorso);
        modulo = dinamica::apri({nativo.constData()});
        if (modulo)
            break;
        motivo = QString::fromLocal8Bit(dlerror());
    }
    if (!modulo)
        data::annota(QStringLiteral("moduli"),
                     QStringLiteral("Modulo %1 non caricato: %2")
                         .arg(file, motivo.isEmpty() ? QStringLiteral("file non trovato in ") + cartelle.join(QStringLiteral(", "))
                                                     : motivo));
    aperti.insert(chiave, modulo);
    return modulo;
}

void *simbolo(const char *modulo, const char *nome)
{
    void *m = apri(modulo);
    return m ? dlsym(m, nome) : nullptr;
}

} // namespace vesk::moduli
