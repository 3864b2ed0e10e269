#pragma once
// What the window tests of the reference tables share: a company database
// built from the declarations, the windows registered, and small helpers
// that click, type and choose as a user does.

#include "core/contesto.h"
#include "core/registro.h"
#include "admin/admin.h"
#include "app/registrazione.h"
#include "core/schema_programma.h"
#include "core/tasti.h"
#include "data/schema.h"
#include "tables/tables.h"
#include "testsupport.h"

#include <QApplication>
#include <QTableView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace vesk::prove_tabelle {

// A window that stands in for one another folder builds, registered under
// its name by a test: it keeps the typed argument it was opened with.
template <class A>
class FinestraRicevente : public QWidget, public ApertaCon<A> {
public:
    bool apri(const A &a) override
    {
        ricevuta = a;
        return true;
    }
    static inline std::optional<A> ricevuta;
};

class FinestreTabelle : public testing::Test {
protected:
    void SetUp() override
    {
        // Every table and window, as the program registers them.
        registraTutto();
        auto aperto = data::Database::open(test::home() + QStringLiteral("/azienda1.db"), data::OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        auto r = data::bringUpToDate(db, schemaProgramma(), data::Store::Company);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        contesto().percorso_archivio = QStringLiteral("azienda1.db");
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        eliminaChiuse();
    }

    // Windows closed by the program are deleted by the event loop.
    static void eliminaChiuse() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The change notices of the saves reach the windows that follow them
    // once the event that saved has finished.
    static void avvisiConsegnati() { QCoreApplication::processEvents(); }

    template <class T>
    static T *apri(const QString &nome)
    {
        T *w = registro().mostra<T>(nome);
        EXPECT_TRUE(w) << nome.toStdString();
        return w;
    }

    template <class T>
    static T *aperta(const QString &nome)
    {
        return qobject_cast<T *>(registro().aperta(nome));
    }

    static bool eAperta(const QString &nome) { return registro().aperta(nome) != nullptr; }

    static void clic(QWidget *w)
    {
        ASSERT_TRUE(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton);
    }

    // Clicks a note box where its text is.
    static void clic(QPlainTextEdit *w) { QTest::mouseClick(w->viewport(), Qt::LeftButton); }

    static void scrivi(QLineEdit *casella, const QString &testo)
    {
        casella->clear();
        QTest::keyClicks(casella, testo);
    }

    // Types into a cell of `g` through the grid's own editor and presses
    // Enter; the grid commits the edit once the key has been handled.
    static void scriviCella(QTableView *g, int riga, int colonna, const QString &testo)
    {
        test::battiCella(g, riga, colonna, testo);
    }

    // Types over the text of an editable combo.
    static void scrivi(QComboBox *combo, const QString &testo) { scrivi(combo->lineEdit(), testo); }

    // Picks the row showing `testo` in the combo's list.
    static void scegli(QComboBox *combo, const QString &testo)
    {
        const int i = combo->findText(testo);
        ASSERT_GE(i, 0) << testo.toStdString();
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
    }

    static QStringList elenco(const QComboBox *combo)
    {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }

    // The action of `finestra`'s menus named `nome` (null when missing).
    static QAction *azioneMenu(const QWidget &finestra, const QString &nome)
    {
        for (QAction *a : finestra.findChildren<QAction *>())
            if (a->objectName() == nome)
                return a;
        return nullptr;
    }

    // The yellow boxes among `caselle`, by name.
    static QStringList gialle(const QList<QWidget *> &caselle)
    {
        QStringList out;
        for (QWidget *c : caselle)
            if (eGiallo(c))
                out << c->objectName();
        return out;
    }

    std::optional<data::Row> riga(const QString &tabella, const QString &chiave, qint64 codice) const
    {
        auto r = db.first(QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = ?").arg(tabella, chiave), {codice});
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r ? *r : std::nullopt;
    }

    qint64 righe(const QString &tabella) const { return db.count(tabella).valueOr(-1); }

    void inserisci(const QString &tabella, const data::Values &valori)
    {
        auto r = db.insert(tabella, valori);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    data::Database db;
};

} // namespace vesk::prove_tabelle
