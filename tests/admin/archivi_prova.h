#pragma once
// A data folder as after first start (client.db with operator MARIO, the
// administrator, and azienda1.db with company 1 "ALFA SRL"), and MARIO
// logged in on company 1.

#include "app/registrazione.h"
#include "admin/accesso.h"
#include "core/contesto.h"
#include "admin/admin.h"
#include "core/percorsi.h"
#include "admin/primoavvio.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "testsupport.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace vesk::test {

class ArchiviProva : public testing::Test {
protected:
    void SetUp() override
    {
        registraTutto();
        ASSERT_TRUE(creaArchiviIniziali({QStringLiteral("MARIO"), QStringLiteral("segreta123"), QStringLiteral("ALFA SRL"), 1000}));
        master = *apriMaster();
        azienda = *data::Database::open(percorsi::risolvi(QStringLiteral("azienda1.db")));
        Contesto &c = contesto();
        c.codice_operatore = 1;
        c.nome_operatore = QStringLiteral("MARIO");
        c.percorso_archivio = QStringLiteral("azienda1.db");
        c.codice_societa = 1;
        c.descrizione_societa = QStringLiteral("ALFA SRL");
    }

    // Picks the entry of a combo as a click on it does.
    static void scegli(QComboBox *combo, const QString &testo)
    {
        const int i = combo->findText(testo);
        ASSERT_GE(i, 0) << testo.toStdString();
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
    }

    data::Database master;
    data::Database azienda;
};

} // namespace vesk::test
