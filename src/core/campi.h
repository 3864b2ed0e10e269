#pragma once
// A window's boxes declared once, as a field table.  Each row names the
// window's member, the column it shows, its label, its format and whether
// it is required; the table then creates the controls (object name,
// maximum length from the column's declared width), gives the tab order,
// clears them, loads a stored row into them and reads them back as the
// values to write, with the typed-number and date rules.
//
//     using Finestra = pag01;
//     const Campo campi[] = {
//         {VESK_CASELLA(nratew), u"tnrate", u"Numero Rate:", Formato::Intero},
//         {VESK_CASELLA(notew), u"note", u"Note", Formato::Note},
//     };

#include "data/database.h"

#include <QList>
#include <QString>
#include <functional>
#include <limits>
#include <optional>

class QGridLayout;
class QWidget;

namespace vesk {

namespace data {
struct TableDecl;
}

enum class Formato {
    Testo,      // a line of text, right-trimmed
    Password,   // a line of text shown as dots
    Note,       // several lines of text
    Intero,     // a whole number
    Numero,     // a number with decimals typed the Italian way, kept as typed
    // A number read as the small tables always read it: the number the
    // text starts with (a point before the decimals), 0 when there is
    // none, never refused; shown in its plain form (3, 30, 2.5).
    NumeroLibero,
    Importo,    // an amount with four decimals, shown "###,##0.00"
    Data,       // a date typed d/m/y, stored ISO
    Spunta,     // a check box: "1" or "0" (1 or 0 in a number column)
    Scelta,     // a combo: the chosen item's data, or its text
};

struct Campo {
    // Makes the control and stores it in the window's member.
    std::function<QWidget *(QWidget *finestra, QWidget *genitore)> crea;
    QString nome;           // object name, the same as the member
    QString colonna;        // stored column; empty for a box of its own
    QString etichetta;      // label, and the field's name in messages
    Formato formato = Formato::Testo;
    bool obbligatorio = false;
    int larghezza = 0;      // characters; 0: the column's declared width
    // Range of a number (Intero, Numero, Importo).
    double minimo = std::numeric_limits<qint32>::min();
    double massimo = std::numeric_limits<qint32>::max();

    template <class W, class C>
    Campo(C *W::*membro, QStringView nome, QStringView colonna = {}, QStringView etichetta = {},
          Formato formato = Formato::Testo, bool obbligatorio = false)
        : crea([membro](QWidget *finestra, QWidget *genitore) -> QWidget * {
              auto *c = new C(genitore);
              static_cast<W *>(finestra)->*membro = c;
              return c;
          }),
          nome(nome.toString()), colonna(colonna.toString()), etichetta(etichetta.toString()), formato(formato),
          obbligatorio(obbligatorio)
    {
    }

    Campo &conLarghezza(int caratteri) { larghezza = caratteri; return *this; }
    Campo &conLimiti(double da, double a) { minimo = da; massimo = a; return *this; }
};

// `&Finestra::membro, u"membro"`: the member and its object name, written
// once.  The window's file says `using Finestra = <class>;` first.
#define VESK_CASELLA(membro) &Finestra::membro, u"" #membro

// The outcome of reading the boxes: the values by column, or the first
// refusal with its box.
struct Lettura {
    data::Values valori;
    QString errore;
    QWidget *casella = nullptr;
    bool ok() const { return errore.isEmpty(); }
    // The value read for `colonna` (invalid when none).
    QVariant valore(const QString &colonna) const;
};

class Campi {
public:
    // Creates the controls of `tabella` as children of `genitore` (the
    // window itself when null), in the table's order; text widths come
    // from the declaration of `dichiarazione` unless a row gives one.
    void crea(QWidget *finestra, QList<Campo> tabella, const data::TableDecl *dichiarazione = nullptr,
              QWidget *genitore = nullptr);

    QList<QWidget *> caselle() const;
    QWidget *casella(QStringView nome) const;
    // The box bound to `colonna`; nullptr for none.
    QWidget *casellaColonna(QStringView colonna) const;
    // The text of the box bound to `colonna`, as typed.
    QString testo(QStringView colonna) const;
    const Campo *campoDi(const QWidget *casella) const;

    // Rows of "label  box" for every field, appended to `g`.
    void disponi(QGridLayout *g) const;
    // The box `casella` with its label before it, in `g` at `riga`, the
    // label in `colonna` and the box in the next column.
    void affianca(QGridLayout *g, int riga, int colonna, QWidget *casella) const;
    // Tab goes through the boxes in the table's order, after `prima`.
    void ordineTab(QWidget *prima = nullptr) const;
    // Every box empty (check boxes off, combos with nothing chosen).
    void azzera() const;
    // Every box bound to a column shows that column of `riga`.
    void carica(const data::Row &riga) const;
    // Shows `valore` in the box of `colonna`, as carica does.
    void mostra(const QString &colonna, const QVariant &valore) const;
    // Reads every box bound to a column, in the table's order; the first
    // box that is required and empty, or whose text is not of its format,
    // refuses the whole reading.
    Lettura leggi() const;

private:
    struct Voce {
        Campo campo;
        QWidget *casella = nullptr;
    };
    const Voce *voce(QStringView colonna) const;
    QList<Voce> voci_;
};

// The text of a number as a box shows it: "3", "2,5", nothing for none.
QString testoCampo(const QVariant &valore, Formato formato);

} // namespace vesk
