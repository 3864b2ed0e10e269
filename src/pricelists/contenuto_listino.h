#pragma once
// What a window showing one price list (the contents art12 and ord12, the
// print prt12) takes from the picker that opens it: the list, its
// description and the validity date the rows added there take.  Each
// window keeps its own list, and takes the new one when opened again for
// another.

#include <QDate>
#include <QString>

class QWidget;

namespace vesk {

class ContenutoListino {
public:
    virtual ~ContenutoListino() = default;
    // Shows the list `codlis` from the start.
    virtual void apriListino(const QString &codlis, const QString &descrizione, const QDate &validita) = 0;
    // The list shown (empty before one is handed over).
    virtual QString listino() const = 0;
};

// Shows the window `nome` for `apertaDa` (opening it, or bringing it to
// the front) and hands it the list; the window, or null when it cannot be
// shown.
QWidget *mostraListino(const QString &nome, QWidget *apertaDa, const QString &codlis, const QString &descrizione,
                       const QDate &validita);

} // namespace vesk
