#pragma once
// The control kit: every box, label, button, combo, check box and frame of
// a window is made here, with its object name, so that windows declare
// what they hold and never build controls by hand.  Also the one
// conversion from the old screen unit (twips) to pixels, the tab order,
// the refusal look (message, colours reset, failing box yellow and
// focused) and the layout of "label: box" rows.

#include "core/messaggi.h"
#include "data/database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <utility>

class QCheckBox;
class QBoxLayout;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QTabWidget;
class QWidget;

namespace vesk::kit {

// Twips (1/1440 inch) of the old layouts to pixels at 96 dpi.
constexpr int twip(int twips) { return twips / 15; }

// A one-line box named `nome`, taking at most `massimo` characters (0: no
// limit).
QLineEdit *casella(QWidget *genitore, QStringView nome, int massimo = 0);
// A light grey box that only shows what it is given.
QLineEdit *casellaGrigia(QWidget *genitore, QStringView nome);
// Makes a box one that only shows: read-only on a grey background.
void ingrigisci(QLineEdit *casella);
// A document total: a grey right-aligned box `nome` that takes no focus,
// alone in a frame titled `titolo` (named `nome` + "Frame") added to `riga`.
QLineEdit *casellaTotale(QWidget *finestra, QBoxLayout *riga, QStringView nome, const QString &titolo);
// A one-line box that shows dots instead of what is typed.
QLineEdit *casellaPassword(QWidget *genitore, QStringView nome, int massimo = 0);
// A box of several lines with a vertical scroll bar; Tab leaves it.
QPlainTextEdit *casellaNote(QWidget *genitore, QStringView nome, int massimo = 0);
// What makes a box of several lines a note box: the scroll bar, Tab
// leaving it, at most `massimo` characters (0: no limit).
void preparaNote(QPlainTextEdit *casella, int massimo);
QLabel *etichetta(QWidget *genitore, QStringView nome, const QString &testo);
// A window's heading: a label in bold, four points larger than the others.
QLabel *titolo(QWidget *genitore, QStringView nome, const QString &testo);
// The label that names `casella` in its window (none: nullptr).
QLabel *etichettaDi(QWidget *casella);
// Shows or hides `casella` together with the label that names it.
void mostraConEtichetta(QWidget *casella, bool visibile);
// A caption beside or above a box, which no code reads again.
QLabel *didascalia(QWidget *genitore, const QString &testo);
// A button with a caption; with no caption it shows `figura` and says
// what it does in its tooltip.
QPushButton *pulsante(QWidget *genitore, QStringView nome, const QString &didascalia, const QString &suggerimento = {},
                      QStyle::StandardPixmap figura = QStyle::SP_DialogApplyButton);
// A picture button: `figura`, and `suggerimento` as its tooltip.
QPushButton *pulsanteImmagine(QWidget *genitore, QStringView nome, QStyle::StandardPixmap figura,
                              const QString &suggerimento);
QComboBox *combo(QWidget *genitore, QStringView nome, bool modificabile = false);
// Fills `combo` from `sql`, whose first column is the code each item hands
// back and whose second the text it shows; nothing is chosen after.
Status riempiCodici(QComboBox *combo, const data::Database &db, const QString &sql, const QVariantList &valori = {});
QCheckBox *spunta(QWidget *genitore, QStringView nome, const QString &testo);
// A check box of a frame of flags: its object name, its caption and the
// column of the flag it keeps.
struct VoceSpunta {
    QString nome;
    QString testo;
    QString colonna;
};
// The frame `nome` titled `titolo` with one check box per entry of
// `voci`, in their order, `perRiga` to a row; each box keeps its column
// in the property "colonna".  `caselle` gets the boxes in the same order.
QGroupBox *corniceSpunte(QWidget *genitore, QStringView nome, const QString &titolo, const QList<VoceSpunta> &voci,
                         int perRiga, QList<QCheckBox *> &caselle);
QRadioButton *opzione(QWidget *genitore, QStringView nome, const QString &testo);
QGroupBox *cornice(QWidget *genitore, QStringView nome, const QString &titolo);
// A strip of tabs named `nome`; each page is added by the window.
QTabWidget *schede(QWidget *genitore, QStringView nome);
// A progress bar from 0 to `massimo`.
QProgressBar *avanzamento(QWidget *genitore, QStringView nome, int massimo);
// A read-only grid of whole rows, one chosen at a time.
QTableView *griglia(QWidget *genitore, QStringView nome);
// Every shown column of `griglia` at least as wide as its heading.
void allargaAlleIntestazioni(QTableView *griglia);
// The width a date column of `griglia` needs to show a date whole
// ("31/12/2026" in the grid's font, with the cell's margins).
int larghezzaData(const QTableView *griglia);
// A model that hands the text a cell shows without wrapping it in a
// QVariant: the columns that follow their text read every text of every
// page, and this is most of their time on a long document.
class TestiCelle {
public:
    virtual ~TestiCelle() = default;
    virtual QString testoMostrato(int riga, int colonna) const = 0;
};

// Widens each of the text `colonne` of `griglia` to the longest value of
// the rows `da` to `a`, up to 45 characters, never narrowing a column; and
// goes on doing it for the rows the model brings later (a list reads its
// rows a page at a time, as they come into view) or reads again.
void allargaAlTesto(QTableView *griglia, const QList<int> &colonne, int da, int a);
void seguiTesto(QTableView *griglia, const QList<int> &colonne);
// Resizes the window `finestra` so that `griglia` shows every visible
// column whole and a useful number of rows, within the screen; the grid
// takes whatever room the user adds later.
void adattaAllaGriglia(QWidget *finestra, QTableView *griglia);

// Tab moves through `ordine` in that order.
void ordineTab(const QList<QWidget *> &ordine);
// The widgets of `fila` (a row of buttons, say) in the row's order, those
// hidden left out: what Tab goes through after a window's own boxes.
QList<QWidget *> nellOrdine(const QLayout *fila);
// Appends rows of "label  box" to `g`, from `colonna` on.
void righe(QGridLayout *g, const QList<std::pair<QString, QWidget *>> &voci, int colonna = 0);
// Puts each box of `voci` in a column of its own on `g`, under its label.
void colonne(QGridLayout *g, const QList<std::pair<QString, QWidget *>> &voci);

// Every input box of `finestra` back to its normal colour.
void chiaro(QWidget *finestra);
// A refused check: the message, every box of the window back to normal,
// then the failing box yellow with the focus (no box: no colour).
void rifiuta(QWidget *finestra, const QString &testo, QWidget *casella, Icona icona = Icona::Errore);
// The outcome of a rule's checks before a save: a refusal is shown as
// rifiuta shows it, on `casella`; otherwise each question is asked in
// turn with Yes and No.  True when the save may go on.
bool accetta(QWidget *finestra, const QString &rifiuto, QWidget *casella, const QStringList &domande);

} // namespace vesk::kit
