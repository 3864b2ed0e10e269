#pragma once
// A session as the program makes one: first start (client.db with operator
// MARIO, the administrator with every right, and azienda1.db with company
// 1 "ALFA SRL"), then the steps of "Accedi" for operator 1 on company 1,
// then the main window shown.  The company database then holds one row in
// every table, its dates on 31/12/2026, so that the windows open on rows.
// The files are made once per run and copied into each test's own data
// folder.  Printers are names only, so nothing reaches the system's print
// service.

#include "core/messaggi.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

class QWidget;

namespace vesk::test {

class SessioneProva : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // The main window opened after the login.
    static QWidget *principale();

    // From here on every box is answered (Ok, No to questions, Annulla to
    // three-way questions, no file chosen) and recorded instead of failing
    // the test: for windows whose load may have something to say.
    static void rispondiATutto();
    // The texts of the boxes answered since rispondiATutto().
    static const QStringList &testiRisposti();

    // Closes every window and lets the deferred deletions run.
    static void chiudiTutto();
    // Widgets alive now, so a test can tell that closing left none behind.
    static int widgetVivi();
};

} // namespace vesk::test
