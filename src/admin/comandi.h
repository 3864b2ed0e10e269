#pragma once
// The commands of the main windows' menus and toolbars: each opens one
// window through the registry, behind its gates.

#include "data/result.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QMainWindow;
class QWidget;

namespace vesk {

enum class Cancello {
    Nessuno,
    Societa,            // needs a company: "ATTENZIONE !!!. Società non selezionata"
    Amministratore,     // only the administrator: "ATTENZIONE !!!. Funzione non abilitata"
};

inline const QString MsgSocietaNonSelezionata = QStringLiteral("ATTENZIONE !!!. Società non selezionata");
inline const QString MsgFunzioneNonAbilitata = QStringLiteral("ATTENZIONE !!!. Funzione non abilitata");

// What a command does.
enum class Azione {
    Apri,               // shows `finestra`
    Chiudi,             // closes the window that owns the menu
    Nulla,              // the entry exists and does nothing
    NonPresente,        // a window this system does not contain: disabled
};

struct Voce {
    QString menu;               // control name of the top menu ("mnufile")
    QString sottomenu;          // control name of the submenu, if any ("mnunum")
    QString controllo;          // control name of the entry ("selfile"), or the toolbar key
    QString didascalia;
    QString finestra;
    Cancello cancello = Cancello::Nessuno;
    QStringList permessi;       // operator flags that must be "Si" (or "tutto")
    Azione azione = Azione::Apri;
    QString suggerimento;       // toolbar tooltip
};

struct Menu {
    QString controllo;
    QString didascalia;
};

struct Comandi {
    QList<Menu> menu;           // top menus and submenus, in order
    QList<Voce> voci;           // menu entries, in order
    QList<Voce> pulsanti;       // toolbar buttons, left to right
};

const Comandi &comandiMain();
const Comandi &comandiContab();

// Checks a command's gates in order (permission, company, administrator);
// the error is the message to show.
Status controllaCancelli(const Voce &voce);

// Builds the menu bar and the toolbar "Toolbar1" of `finestra` from
// `comandi`.  An entry is enabled exactly when its window is registered.
void costruisciComandi(QMainWindow *finestra, const Comandi &comandi);

// The parts both main windows share: menus and toolbar from `comandi`,
// the "Utente:" label on the toolbar, a central picture with `titolo`,
// and the bottom line with today's date, a label and the letterhead text.
struct ElementiPrincipali {
    QLabel *Label3 = nullptr;
    QLabel *Picture9 = nullptr;
    QLineEdit *dataw = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Text1 = nullptr;
};
ElementiPrincipali costruisciPrincipale(QMainWindow *finestra, const Comandi &comandi, const QString &titolo);

// Runs a command: gates, then the window.  `proprietaria` is the main
// window that owns the menu (closed by the exit commands).
void eseguiComando(const Voce &voce, QWidget *proprietaria);

} // namespace vesk
