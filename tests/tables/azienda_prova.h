#pragma once
// A company database for the tests of this folder: every declared table
// with its starting rows, and the working context pointing at it.

#include "core/contesto.h"
#include "core/registro.h"
#include "admin/admin.h"
#include "app/registrazione.h"
#include "core/schema_programma.h"
#include "data/schema.h"
#include "tables/tables.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QTableView>
#include <gtest/gtest.h>

namespace vesk::test {

inline data::Database apriAzienda()
{
    // Every table and window, as the program registers them.
    registraTutto();
    const QString percorso = home() + QStringLiteral("/azienda1.db");
    auto db = data::Database::open(percorso, data::OpenMode::Create);
    EXPECT_TRUE(db.ok()) << db.error().toStdString();
    auto r = data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    EXPECT_TRUE(r.ok()) << r.error().toStdString();
    contesto().percorso_archivio = percorso;
    contesto().codice_societa = 1;
    contesto().descrizione_societa = QStringLiteral("ROSSI SRL");
    return *db;
}

// Destroys the windows closed since the last event loop turn, as the
// running program does between two user actions.
inline void smaltisciChiuse() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

inline qint64 contaRighe(const data::Database &db, const QString &tabella, const data::Values &dove = {})
{
    auto n = db.count(tabella, dove);
    EXPECT_TRUE(n.ok()) << n.error().toStdString();
    return n.valueOr(-1);
}

} // namespace vesk::test
