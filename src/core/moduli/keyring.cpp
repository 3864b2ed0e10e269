// The system keyring, in a module of its own: the program loads it the
// first time a password is read or saved, so the keyring library (and
// the message bus it speaks through) is not loaded at every start.

#include "core/moduli.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

// Runs a keyring job to its end; false when no keyring answered.
bool esegui(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    QEventLoop attesa;
    QObject::connect(&job, &QKeychain::Job::finished, &attesa, &QEventLoop::quit);
    job.start();
    attesa.exec();
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

} // namespace

extern "C" Q_DECL_EXPORT int vesk_keyring_leggi(const QString *servizio, const QString *chiave, QString *valore)
{
    QKeychain::ReadPasswordJob job(*servizio);
    job.setKey(*chiave);
    if (!esegui(job))
        return vesk::moduli::KeyringAssente;
    if (job.error() != QKeychain::NoError)
        return vesk::moduli::VoceAssente;
    *valore = job.textData();
    return vesk::moduli::VoceTrovata;
}

extern "C" Q_DECL_EXPORT bool vesk_keyring_scrivi(const QString *servizio, const QString *chiave, const QString *segreto)
{
    if (segreto->isEmpty()) {
        QKeychain::DeletePasswordJob job(*servizio);
        job.setKey(*chiave);
        return esegui(job);
    }
    QKeychain::WritePasswordJob job(*servizio);
    job.setKey(*chiave);
    job.setTextData(*segreto);
    return esegui(job);
}
