#pragma once
// A document editor on the line editor declared rather than built by hand:
// its title, its header card's rows, its own buttons, the rows of buttons
// over and under the line grid, the grid with its totals row, and the keys
// of its boxes.  The line editor makes each part in the order declared, so
// that the buttons come in the window in the order the editor names them.

#include "core/campi.h"
#include "core/griglia_righe.h"
#include "documents/editore_righe.h"

#include <QColor>
#include <QStyle>

#include <functional>
#include <optional>

namespace vesk::documents {

// A button of the editor's own: the member it is kept in, its object name,
// its caption, its hint, what a click does, its tint when valid and its
// picture when given (the caption then unused).  The exit button
// (`uscita`) closes the editor, with the closing picture and the hint.
struct ComandoEditore {
    QPushButton **pulsante;
    QStringView nome;
    QString testo = {};
    QString suggerimento = {};
    std::function<void()> clic = {};
    QColor colore = {};
    std::optional<QStyle::StandardPixmap> figura = {};
    bool uscita = false;
};

// A row of buttons in their order, `uscita` (none: nothing) at its right end.
struct FilaComandi {
    QList<QPushButton **> pulsanti;
    QPushButton **uscita = nullptr;
};

// What one document editor shows, top to bottom.
struct DichiarazioneEditore {
    QString titolo = {};
    // The header card's and the line strip's rows, and the boxes shown
    // grey (read-only to the eye).
    QList<Campo> campi = {};
    QList<QLineEdit **> grigie = {};
    // The captions of the line buttons "delete the chosen line" and
    // "abandon it" (the note button is the same everywhere).
    QString cancellaRiga = {};
    QString annullaRiga = {};
    // The editor's buttons made with the line buttons, before the card is
    // laid out: the first `primaDellaRiga` of them before the line
    // buttons, the others after.
    QList<ComandoEditore> comandi = {};
    int primaDellaRiga = 0;
    // The rows of buttons between the card and the grid.
    QList<FilaComandi> sopra = {};
    // The lines, the VAT summary at the head of the totals row when
    // asked, and the totals row's boxes under them.
    ImpostazioneGriglia griglia = {};
    bool riepilogoIva = false;
    QList<CasellaTotale> totali = {};
    // The buttons made after the grid, and the rows under the totals.
    QList<ComandoEditore> comandiSotto = {};
    QList<FilaComandi> sotto = {};
    // The keys: F4 on the party's boxes of `parte` (none: no party), F12.
    CartaParte *parte = nullptr;
    std::function<void()> f12 = {};
};

} // namespace vesk::documents
