#pragma once
// The printed listings of the small tables and of the suppliers: one page
// frame (date and title, a band of boxed headings, then boxed rows, 28 a
// page unless the listing says otherwise, each of one or two text lines)
// and the small window that prints it on the current printer.  The
// document lists print on the same frame with a boxed header (date, title,
// company, the period listed) and a band of totals after the last row.

#include "core/registro.h"
#include "data/database.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QPushButton;

namespace vesk {

class Stampa;

inline constexpr int RighePerPagina = 28;
inline constexpr double AltezzaRiga = 20;

struct ColonnaStampa {
    double da = 0;          // left edge, in units of the 450 x 650 scale
    double a = 0;           // right edge
    QString intestazione;
};

// The boxed header of the document lists: a row of three boxes with
// today's date, the title and the company, then a box with the period.
struct TestataRiquadri {
    QString societa;        // printed to its first 25 characters
    QDate dal, al;          // the period listed; neither: its box stays empty
    // Each part of the period ("Dal" and its day, "Al" and its day) only
    // when its bound is given, in place of both words always.
    bool soloLimitiDati = false;
};

// A text of the totals band, at its own x.
struct TestoTotali {
    double x = 0;
    QString testo;
};

// A box of the totals band, from x `da` to `a`, and the texts in it.
struct CellaTotali {
    double da = 0;
    double a = 0;
    QList<TestoTotali> testi = {};
};

struct ImpostazioneElenco {
    QString titolo;         // "STAMPA DATI PAGAMENTI"
    int spazi = 0;          // blanks between the date and the title
    QList<ColonnaStampa> colonne;
    // The headings of a second text line in the same cells, one per
    // column; none for bands of one line.
    QStringList intestazioni2 = {};
    int righePerPagina = RighePerPagina;
    // The column whose first-line content prints bold (-1: none).
    int colonnaGrassetto = -1;
    // The date goes out in the face the printer has at that moment, and
    // only then does the face become "courier new".
    bool dataNelCarattereCorrente = false;
    // The boxed header of the document lists in place of the title line;
    // the title then goes in its box as written.
    std::optional<TestataRiquadri> riquadri = {};
    // Height of the heading band and of a row.  The first row of a page
    // lies AltezzaRiga under the heading band's top, the others one row
    // height apart.
    double altezzaIntestazioni = AltezzaRiga;
    double altezzaRiga = AltezzaRiga;
    // A band of boxes 20 units high whose top lies 10 units under the top
    // of the last row (of the heading band, with no row), its texts in
    // size 10 bold.  A listing with such a band ends a full page at once, so the
    // band of a listing that fills its last page goes on a page of its own.
    QList<CellaTotali> totali = {};

    bool dueRighe() const { return !intestazioni2.isEmpty(); }
};

// Where the frame left the print: the print-position variables of the
// listings.
struct PosizioneElenco {
    double riga_stampa = 0;
    double riga_successiva = 0;
    double colonna_stampa = 0;
    double colonna_successiva = 0;
    int righe_stampate = 0;
};

// Prints the page header: date, title, the band of headings.  Returns the
// top of the heading band; the first row goes right under it.
double testap(Stampa &s, const ImpostazioneElenco &e, const QDate &oggi);
// Prints the whole listing, one row of cell texts per entry of `righe`
// (with two text lines, the first line's cells and then the second's).
// A page holds `righePerPagina` rows; a new page starts only when a row
// is left to print, so a listing that fills its last page exactly ends there
// (with a totals band, the band then takes a page of its own).  An
// empty listing is one page with the header alone (and the totals band).
// The document is not ended here.
PosizioneElenco stampaElenco(Stampa &s, const ImpostazioneElenco &e, const QList<QStringList> &righe,
                             const QDate &oggi);

// A value as the listings print it: a text as stored, a number in its
// plain form with the Italian decimal comma, nothing for no value.  With
// `spazioSegno` a number that is not negative gets a leading blank where
// a minus would go.
QString testoStampa(const QVariant &valore, bool spazioSegno = false);

struct TestiElenco {
    QString didascalia = QStringLiteral("Stampe");  // the window's caption
    QString titolo;                 // the title label, "Stampa Dati Pagamenti"
    QStringList spiegazione;        // the lines beside the print button
    QString sql;                    // the rows, in the listing's order
    ImpostazioneElenco impostazione;
    std::function<QStringList(const data::Row &)> celle;
};

// The window of a listing: its caption, a print button `Command2`
// that prints and closes, a return button `Command6` that closes.
class ElencoTabella : public QWidget, public Caricabile {
    Q_OBJECT
public:
    ~ElencoTabella() override;

    QPushButton *Command2 = nullptr;
    QPushButton *Command6 = nullptr;

    // Checks that the company database can be read.
    bool carica() override;
    // Command2: prints the listing on the current printer, then closes.
    void stampa();

    // The rows as the listing prints them.
    Result<QList<QStringList>> righe() const;

protected:
    ElencoTabella(TestiElenco testi, QWidget *parent = nullptr);

private:
    void chiudiFinestra();

    TestiElenco testi_;
    data::Database db_;
};

} // namespace vesk
