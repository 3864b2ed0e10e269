#pragma once
// The one-off repairs of stored data that the "Controllo e aggiorna
// archivi" window runs, by name.  Each repair lives with the folder that
// owns the tables it writes, which registers it here at start; the window
// only knows the names.

#include "data/result.h"

#include <QString>
#include <functional>

namespace vesk::data { class Database; }

namespace vesk::admin {

// The working company and year at the moment the repair is asked for,
// copied so that the run does not touch the working context.
struct AmbitoRiparazione {
    int societa = 0;
    int anno = 0;
};

// A repair: true when it ran over rows, false when its table was empty
// and nothing ran.
using Riparazione = std::function<Result<bool>(const data::Database &db, const AmbitoRiparazione &ambito)>;

// The repairs the window offers.
inline const QString RiparazioneArticoliPrimari = QStringLiteral("articoli_primari");
inline const QString RiparazioneGruppiFatture = QStringLiteral("gruppi_fatture");
inline const QString RiparazioneCostiNegativi = QStringLiteral("costi_negativi");
inline const QString RiparazionePagamentiFatture = QStringLiteral("pagamenti_fatture");

// Registers (or replaces) the repair `nome`.
void registraRiparazione(const QString &nome, Riparazione funzione);
// The repair `nome`; empty when no folder registered it.
Riparazione riparazione(const QString &nome);

} // namespace vesk::admin
