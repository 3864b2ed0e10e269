#pragma once
// The rules of the returns documents: their tables and layout.

#include "documents/disposizione.h"

namespace vesk::purchases::returns {

inline const QString TabellaResi = QStringLiteral("reste");
inline const QString TabellaRigheResi = QStringLiteral("resmo");
// The header's archive of its party: "F" suppliers, "C" customers.
inline const QString CampoArchivio = QStringLiteral("archi");
inline const QString ArchivioFornitori = QStringLiteral("F");
inline const QString ArchivioClienti = QStringLiteral("C");

// The layout of the returns tables: the sales form, no status field.
documents::Disposizione disposizioneResi();

} // namespace vesk::purchases::returns
