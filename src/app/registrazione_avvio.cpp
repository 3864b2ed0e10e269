#include "app/registrazione.h"

#include "admin/admin.h"
#include "core/messaggi.h"
#include "core/moduli.h"
#include "core/registro.h"
#include "core/schema_programma.h"

namespace vesk {

namespace {

void dichiaraMaster(data::Schema &s) { admin::registerMasterTables(s); }

} // namespace

// The company part of the declarations is named by the rest of the
// program when it registers.
void registraAvvio()
{
    dichiaraTabelle(&dichiaraMaster, nullptr);
    admin::registerWindows(registro());
}

bool caricaProgramma()
{
    const auto registra = moduli::funzione<moduli::RegistraProgramma>("vesk_programma", "vesk_registra_programma");
    if (!registra) {
        errore(QStringLiteral("ATTENZIONE !!!! Impossibile caricare le funzioni del programma (libvesk_programma.so): "
                              "il file manca o non si apre. Reinstallare il programma; il motivo è nel registro "
                              "tecnico vesk.log."));
        return false;
    }
    registra();
    return true;
}

} // namespace vesk
