#pragma once
// The program's own modules: small shared libraries loaded the first time
// their service is used, each wrapping a system library that most
// sessions never need at start (the keyring, the print support).  Their
// functions have C names, looked up when the module loads; the types
// here are what caller and module agree on.

#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace vesk::moduli {

// The module `nome` (its library file is lib<nome>.so), loaded once and
// kept for the rest of the process: from the program's folder, else from
// the folder the build puts the modules in.  nullptr when it does not
// load; the reason goes to the technical log.
void *apri(const char *nome);

// The function `nome` of module `modulo`; nullptr when either is missing
// (a module that does not load leaves its service unavailable, and the
// callers fall back as they do when the system has no such service).
void *simbolo(const char *modulo, const char *nome);
template <class F>
F funzione(const char *modulo, const char *nome)
{
    return reinterpret_cast<F>(simbolo(modulo, nome));
}

// What vesk_keyring_leggi answers.
enum EsitoKeyring { VoceTrovata = 0, VoceAssente = 1, KeyringAssente = -1 };

// Module "vesk_keyring".
using KeyringLeggi = int (*)(const QString *servizio, const QString *chiave, QString *valore);
using KeyringScrivi = bool (*)(const QString *servizio, const QString *chiave, const QString *segreto);

// Module "vesk_stampanti".  The printer comes back ready for drawing,
// owned by the caller (nullptr when it is not available).
using StampantiElenco = void (*)(QStringList *nomi, QString *predefinita);
using StampanteApri = QPagedPaintDevice *(*)(const QString *nome, const QString *titolo, int copie,
                                              bool orizzontale);

// Module "vesk_programma": the program past its login (app/registrazione.h),
// whose entry registers its windows, tables, states and repairs.
using RegistraProgramma = void (*)();

} // namespace vesk::moduli
