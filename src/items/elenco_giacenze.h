#pragma once
// What the stock lists share: the totals of the rows they show, read with
// the list's own condition and search, so they always match the grid.

#include "core/elenco.h"
#include "items/selezione_giacenze.h"

#include <optional>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace vesk::items {

// The totals of the rows `elenco` shows; none when it shows no rows or the
// database cannot be read (the error is shown).
std::optional<TotaliGiacenze> totaliMostrati(const FinestraElenco &elenco);

// The condition of the rows `elenco` shows; none when it cannot be built
// or the database cannot be read (the error is shown).
std::optional<CondizioneGiacenze> condizioneMostrata(const FinestraElenco &elenco);

// The heading of a stock list, put on top of `corpo`: the bold title
// "Giacenze Articoli" and beside it the selection box, which it returns.
QLineEdit *intestazioneGiacenze(QWidget *finestra, QVBoxLayout *corpo);

// One framed total of a stock list: the member that takes its box, the
// box's name and the frame's title.
struct CasellaTotale {
    QLineEdit **membro;
    const char16_t *nome;
    QString titolo;
};
// The row of totals (grey, right-aligned boxes, frames "Frame1"...), put
// above the buttons of `corpo`.
void totaliGiacenze(QWidget *finestra, QVBoxLayout *corpo, std::initializer_list<CasellaTotale> caselle);

// The two picture buttons of a stock selection: "Visualizza Listino"
// (Command1) and "Uscita programma" (Command2), in their row.
QHBoxLayout *pulsantiSelezione(QWidget *finestra, QPushButton *&conferma, QPushButton *&uscita);

} // namespace vesk::items

namespace vesk {

// A stock list: Enter or a double click on a row opens the item card of
// its item, and Delete asks, then deletes the item as the item list does
// (refused while it is moved).
class ElencoGiacenze : public FinestraElenco {
    Q_OBJECT
protected:
    using FinestraElenco::FinestraElenco;

    void rigaConfermata(const data::Row &riga) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;
};

} // namespace vesk

