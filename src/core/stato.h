#pragma once
// The status box of the long jobs (sending files, printing registers):
// each step is a line "hh:mm:ss: text", the newest at the bottom, shown at
// once even while the job keeps the program busy.

#include <QPointer>
#include <QString>

class QPlainTextEdit;

namespace vesk {

// Adds a line to `box`: the time, ": " and `testo`; the caret goes to the
// end and the box is repainted before returning.
void scrivi_stato(QPlainTextEdit *box, const QString &testo);

// The box's text as the old status boxes held it: CR LF between lines.
QString testoStato(const QPlainTextEdit *box);

// A status box handed to a job that another window's button starts: the
// job writes its lines there, and nowhere once the box is gone.
struct ScrittoreStato {
    QPointer<QPlainTextEdit> box;
    void operator()(const QString &testo) const;
};

} // namespace vesk
