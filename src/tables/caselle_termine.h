#pragma once
// The boxes of a payment term, laid out alike in its two windows.

#include <QList>
#include <QString>

class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace vesk::tables {

// A one-line box named `nome`, taking at most `massimo` characters.
QLineEdit *casella(QWidget *finestra, const char16_t *nome, int massimo = 0);
// A note box with several lines and a vertical scroll bar.
QPlainTextEdit *casellaNote(QWidget *finestra);
// The six day boxes in one row under the numbers 1 to 6, with `etichetta`
// on their left, appended to `griglia`.
void disponiGiorni(QGridLayout *griglia, const QString &etichetta, const QList<QLineEdit *> &giorni);
// A box with a hint on its right ("Si/No"), appended to `griglia`.
void disponiConNota(QGridLayout *griglia, const QString &etichetta, QWidget *casella, const QString &nota);

} // namespace vesk::tables
