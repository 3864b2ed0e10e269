#include "testsupport.h"

#include "core/fogli.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "core/stampanti.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace vesk::test {
namespace {

struct Atteso {
    QString testo;
    Risposta risposta;
};

struct Copione {
    QList<Atteso> attesi;
    QList<Messaggio> ricevuti;
    QStringList file;
};

Copione &copione()
{
    static Copione c;
    return c;
}

Risposta rispondi(const Messaggio &m)
{
    Copione &c = copione();
    c.ricevuti.append(m);
    if (c.attesi.isEmpty() || !m.testo.contains(c.attesi.first().testo)) {
        ADD_FAILURE() << "Unexpected message box: " << m.testo.toStdString()
                      << (c.attesi.isEmpty() ? std::string() : " (expected: " + c.attesi.first().testo.toStdString() + ")");
        return m.pulsanti == Pulsanti::SiNo ? Risposta::No : Risposta::Ok;
    }
    return c.attesi.takeFirst().risposta;
}

QString rispondiFileDialogo(const DialogoFile &d)
{
    Copione &c = copione();
    if (c.file.isEmpty()) {
        ADD_FAILURE() << "Unexpected file dialog: " << d.titolo.toStdString();
        return {};
    }
    return c.file.takeFirst();
}

} // namespace

void resetServices()
{
    registro().svuota();
    azzeraSchema();
    sostituisciStampanti(nullptr);
    copione() = Copione();
    impostaRisponditore({rispondi, rispondiFileDialogo});
    // Written workbooks are never handed to a desktop program in a test.
    fogli::impostaApertura([](const QString &) { return true; });
}

void attendi(const QString &parte, Risposta r) { copione().attesi.append({parte, r}); }
void rispondiFile(const QString &percorso) { copione().file.append(percorso); }
const QList<Messaggio> &ricevuti() { return copione().ricevuti; }

void battiCella(QTableView *griglia, int riga, int colonna, const QString &testo, int tasto)
{
    const QModelIndex i = griglia->model()->index(riga, colonna);
    ASSERT_TRUE(i.isValid());
    griglia->setCurrentIndex(i);
    griglia->edit(i);
    // The editor just opened: those of earlier cells are hidden.
    QLineEdit *editor = nullptr;
    for (QLineEdit *e : griglia->viewport()->findChildren<QLineEdit *>())
        if (e->isVisible())
            editor = e;
    ASSERT_TRUE(editor) << "cella non modificabile";
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, testo);
    QTest::keyClick(editor, Qt::Key(tasto));
    // The editor hands its text to the grid once the key is handled, and
    // is deleted after.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList mancanti()
{
    QStringList out;
    for (const Atteso &a : copione().attesi)
        out << a.testo;
    return out;
}

} // namespace vesk::test
