#pragma once
// What the road tests over the databases of a first start share: the
// program's tables and windows registered, the master and company
// databases made as the first start makes them, company 1 chosen with its
// working year, and the keys and clicks of a user.

#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vesk::test {

class PercorsoPrimoAvvio : public testing::Test {
protected:
    // The working year the road runs in.
    explicit PercorsoPrimoAvvio(int anno = 2026) : anno_(anno) {}

    void SetUp() override
    {
        registraTutto();
        ASSERT_TRUE(creaArchiviIniziali({QStringLiteral("MARIO"), QStringLiteral("pw"), QStringLiteral("ALFA SRL"), 1000})
                        .ok());
        auto a = data::Database::open(percorsi::risolvi(QStringLiteral("azienda1.db")));
        ASSERT_TRUE(a.ok());
        db = *a;
        Contesto &c = contesto();
        c.codice_societa = 1;
        c.descrizione_societa = QStringLiteral("ALFA SRL");
        c.percorso_archivio = QStringLiteral("azienda1.db");
        c.anno_lavoro = anno_;
        c.commesso_attivo = 1;
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(QString::fromUtf8(tabella), v);
        ASSERT_TRUE(r.ok()) << tabella << ": " << r.error().toStdString();
    }

    static void scrivi(QLineEdit *casella, const QString &testo)
    {
        casella->clear();
        QTest::keyClicks(casella, testo);
    }

    static void invio(QLineEdit *casella)
    {
        casella->setFocus();
        QTest::keyClick(casella, Qt::Key_Return);
    }

    static void clic(QPushButton *b)
    {
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    data::Database db;

private:
    int anno_;
};

} // namespace vesk::test
