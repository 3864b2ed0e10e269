// The status box: one line per step with its time, CR LF between lines,
// the caret at the end.

#include "core/stato.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vesk;

TEST(StatoLavoro, EachStepIsATimedLineWithTheCaretAtTheEnd)
{
    QPlainTextEdit box;
    EXPECT_TRUE(testoStato(&box).isEmpty());
    scrivi_stato(&box, QStringLiteral("Preparo il file per l'invio "));
    scrivi_stato(&box, QStringLiteral("Il file è stato preparato "));
    const QString testo = testoStato(&box);
    static const QRegularExpression forma(
        QStringLiteral("^\\d\\d:\\d\\d:\\d\\d: Preparo il file per l'invio \r\n\\d\\d:\\d\\d:\\d\\d: Il file è stato preparato $"));
    EXPECT_TRUE(forma.match(testo).hasMatch()) << testo.toStdString();
    EXPECT_TRUE(box.textCursor().atEnd());
}
