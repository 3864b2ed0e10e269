#pragma once
// The keys and colours every window shares: the input box with the focus
// turns yellow, Enter moves to the next box, F3 opens a picker, F4 a card,
// F12 closes an editor, Esc a picker, and the down arrow moves into the
// grid.  One event filter does it for a whole window.

#include <QColor>
#include <QList>
#include <QPointer>
#include <functional>

class QEvent;
class QWidget;
class QAbstractItemView;

namespace vesk {

inline QColor giallo() { return QColor(255, 255, 0); }
inline QColor verdeChiaro() { return QColor(128, 255, 128); }
inline QColor grigioChiaro() { return QColor(224, 224, 224); }

struct OpzioniTasti {
    // The table windows colour a box when it is clicked, not when Tab
    // reaches it, and leave Enter alone.
    bool gialloSoloAlClic = false;
    // False: the window colours its boxes itself and the focus leaves
    // their colour alone.
    bool colora = true;
    // The colour of the box with the focus and, when valid, the colour
    // every other box takes as soon as one of them gets the focus (the
    // transport-data windows: light green on light grey).
    QColor fuoco = giallo();
    QColor altrove;
    // Boxes the window colours itself (a choice that turns light green
    // once picked and stays so): the focus leaves their colour alone.
    QList<QPointer<QWidget>> coloriPropri;
    bool invioAvanza = true;
    // Enter in a box: true when handled (a card's Enter chain); otherwise
    // Enter moves on as Tab does.
    std::function<bool(QWidget *casella)> invio;
    std::function<void(QWidget *casella)> f3;
    std::function<void(QWidget *casella)> f4;
    std::function<void()> f12;
    std::function<void()> esc;
    QPointer<QAbstractItemView> griglia;
};

// Installs the shared behaviour on every input box of `finestra` (call it
// once the window's controls exist).
void installaTasti(QWidget *finestra, OpzioniTasti opzioni = {});

// Colours a box (or a combo left without its mandatory choice) yellow, or
// gives it back its normal background.
void coloraGiallo(QWidget *casella);
// The light green of a list left without its mandatory choice.
void coloraVerdeChiaro(QWidget *casella);
void coloreNormale(QWidget *casella);
// The box's present colours become the ones coloreNormale gives back (a
// box that only shows keeps its own ground after the focus or a refusal).
void fissaColoreNormale(QWidget *casella);
// The box of `caselle` that takes the focus turns light green, the others
// `riposo` (their normal colour when `riposo` is not a colour).
void verdeAlFuoco(QWidget *finestra, const QList<QWidget *> &caselle, const QColor &riposo = QColor());
bool eGiallo(const QWidget *casella);
// Whether `ev` is a press of Enter (either key).
bool eInvio(const QEvent *ev);

} // namespace vesk
