#include "core/stato.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTime>

namespace vesk {

void scrivi_stato(QPlainTextEdit *box, const QString &testo)
{
    const QString riga = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(": ") + testo;
    if (box->document()->isEmpty())
        box->setPlainText(riga);
    else
        box->appendPlainText(riga);
    box->moveCursor(QTextCursor::End);
    box->ensureCursorVisible();
    box->repaint();
}

void ScrittoreStato::operator()(const QString &testo) const
{
    if (box)
        scrivi_stato(box, testo);
}

QString testoStato(const QPlainTextEdit *box)
{
    QStringList righe;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        righe << b.text();
    return righe.join(QStringLiteral("\r\n"));
}

} // namespace vesk
