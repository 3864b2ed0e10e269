#pragma once
// A window's boxes declared once, as a field table.  Each row names the
// window's member, the column it shows, its label, its format and whether
// it is required, and where it sits: the page (tab) and the frame (group
// box) it belongs to, whether it only shows, the table a code combo is
// filled from and the picker F3 opens in it.  The table then creates the
// controls (object name, maximum length from the column's declared
// width), lays them out as "label  box" rows per page and frame, gives the
// tab order and the Enter chain, fills the code combos (and fills them
// again when their table changes), clears the boxes, loads a stored row
// into them and reads them back as the values to write, with the
// typed-number and date rules.
//
//     using Finestra = pag01;
//     const Campo campi[] = {
//         {VESK_CASELLA(nratew), u"tnrate", u"Numero Rate:", Formato::Intero},
//         Campo{VESK_CASELLA(pagw), u"codpag", u"Pagamento"}.daTabella(u"tabsca", u"tcod", u"tdsc"),
//         Campo{VESK_CASELLA(notew), u"note", u"Note", Formato::Note}.inPagina(u"Altri Dati"),
//     };

#include "data/database.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <limits>
#include <map>
#include <optional>

class QAbstractButton;
class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QTabWidget;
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

// The table a code combo is filled from: each item hands back `codice`
// and shows `descrizione`, in the order of the descriptions.
struct Sorgente {
    QString tabella;
    QString codice;
    QString descrizione;
    bool inOrdineDiInserimento = false;     // the order the rows were written in
    // Only the rows whose `filtro` column holds `valore` (empty: every row).
    QString filtro = QString();
    QString valore = QString();
    // Rows offered besides those of the filter, by their code.
    QStringList ancheCodici = {};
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
    QString pagina;         // the tab it sits on; empty: above the tabs
    QString cornice;        // object name of the frame it sits in; empty: none
    QString titoloCornice;
    bool solaLettura = false;   // shows a value, never typed into nor reached by Enter or Tab
    bool accanto = false;       // on the line of the row before, with no label of its own
    bool etichettaAccanto = false;  // on the line of the row before, after its own label
    bool corniceAccanto = false;    // its frame stands beside the frame before it
    bool fuoriCatena = false;   // typed into and reached by Tab, but never by Enter
    bool inCatena = false;      // an option or a button that Enter goes through
    bool pezzo = false;         // a whole piece made by the window (a frame of options), placed as it is
    std::optional<Sorgente> sorgente;
    // Opens a picker for the card `finestra`, whose choice the function's
    // own receiver puts back; run by F3 in the box, and by a double click
    // while the box holds nothing.
    std::function<void(QWidget *finestra)> scelta;
    // Runs when Enter leaves the box, before the next box takes the focus.
    std::function<void()> dopoInvio;
    // Runs first when Enter leaves the box; false keeps the focus in the
    // box (the check has shown its own refusal).
    std::function<bool()> controlloInvio;
    // The box Enter goes to from this one instead of the next of the
    // chain (none: the next).
    std::function<QWidget *()> salto;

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

    // A box kept in `*dove` rather than in a member of the window: the
    // boxes of a piece shared by several cards.
    template <class C>
    Campo(C **dove, QStringView nome, QStringView colonna = {}, QStringView etichetta = {},
          Formato formato = Formato::Testo, bool obbligatorio = false)
        : crea([dove](QWidget *, QWidget *genitore) -> QWidget * {
              auto *c = new C(genitore);
              *dove = c;
              return c;
          }),
          nome(nome.toString()), colonna(colonna.toString()), etichetta(etichetta.toString()), formato(formato),
          obbligatorio(obbligatorio)
    {
    }

    // A piece the window builds itself (a frame of options, a row of check
    // boxes), placed across the label and box columns where its row falls.
    static Campo riquadro(std::function<QWidget *(QWidget *genitore)> costruisci, QStringView pagina = {});

    Campo &conLarghezza(int caratteri) { larghezza = caratteri; return *this; }
    Campo &conLimiti(double da, double a) { minimo = da; massimo = a; return *this; }
    Campo &inPagina(QStringView p) { pagina = p.toString(); return *this; }
    Campo &inCornice(QStringView nomeCornice, QStringView titolo)
    {
        cornice = nomeCornice.toString();
        titoloCornice = titolo.toString();
        return *this;
    }
    Campo &soloLettura() { solaLettura = true; return *this; }
    Campo &accantoAlPrecedente() { accanto = true; return *this; }
    // On the line of the row before, with its label before it.
    Campo &affiancatoAlPrecedente() { accanto = true; etichettaAccanto = true; return *this; }
    // The frame this row opens stands beside the frame before it.
    Campo &cornicePrecedente() { corniceAccanto = true; return *this; }
    // A box one types into that Enter passes over (Tab still reaches it).
    Campo &senzaInvio() { fuoriCatena = true; return *this; }
    // An option (or any button) that Enter goes through; Enter on it moves on.
    Campo &conInvioQui() { inCatena = true; return *this; }
    // Enter leaves the box only when `verifica` answers true.
    Campo &conVerifica(std::function<bool()> verifica) { controlloInvio = std::move(verifica); return *this; }
    Campo &daTabella(QStringView tabella, QStringView codice, QStringView descrizione)
    {
        sorgente = Sorgente{tabella.toString(), codice.toString(), descrizione.toString()};
        return *this;
    }
    // The combo keeps its table's rows in the order they were written.
    Campo &inOrdineDiInserimento()
    {
        if (sorgente)
            sorgente->inOrdineDiInserimento = true;
        return *this;
    }
    // The combo keeps only its table's rows whose column `colonna` holds `valore`.
    Campo &soloDove(QStringView colonna, const QString &valore)
    {
        if (sorgente) {
            sorgente->filtro = colonna.toString();
            sorgente->valore = valore;
        }
        return *this;
    }
    // The combo also offers its table's rows of the codes `codici`, which
    // the filter of soloDove leaves out.
    Campo &ancheCodici(const QStringList &codici)
    {
        if (sorgente)
            sorgente->ancheCodici = codici;
        return *this;
    }
    Campo &conScelta(std::function<void(QWidget *finestra)> apri) { scelta = std::move(apri); return *this; }
    // The stored column the box shows and reads, in its format.
    Campo &nellaColonna(QStringView c, Formato f)
    {
        colonna = c.toString();
        formato = f;
        return *this;
    }
    Campo &conInvio(std::function<void()> fai) { dopoInvio = std::move(fai); return *this; }
    // Enter in the box goes on to the box kept in `*dove` (a member of the
    // window, read when Enter is pressed), whatever stands between.
    template <class C>
    Campo &poiA(C *const *dove)
    {
        salto = [dove]() -> QWidget * { return *dove; };
        return *this;
    }

    Campo() = default;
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

struct OpzioniTasti;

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

    // Lays the card out on `v`: the rows with no page as "label  box"
    // rows, then `schede` (when given) with one page per page name in the
    // order the table first names it (those in `pagine` first, in that
    // order), each holding its rows; the rows of a frame go into a frame
    // placed where its first row falls.
    void disponi(QBoxLayout *v, QTabWidget *schede = nullptr, const QStringList &pagine = {});
    // Rows of "label  box" for every field, appended to `g`.
    void disponi(QGridLayout *g) const;
    // The rows from the box `primo` to the box `ultimo`, in the table's
    // order, appended to `g` as "label  box" rows: a row side by side
    // with the one before joins its line, and the rows of a frame go into
    // a frame placed across the grid where its first row falls.
    void disponi(QGridLayout *g, const QWidget *primo, const QWidget *ultimo) const;
    // The frame `nome` that disponi made.
    QGroupBox *cornice(QStringView nome) const;
    // The box `casella` with its label before it, in `g` at `riga`, the
    // label in `colonna` and the box in the next column.
    void affianca(QGridLayout *g, int riga, int colonna, QWidget *casella) const;
    // Tab goes through the boxes in the table's order, after `prima`, then
    // through `pulsanti` in their order.
    void ordineTab(QWidget *prima = nullptr, const QList<QWidget *> &pulsanti = {}) const;
    // What Tab goes through in the table's order: the boxes that can be
    // typed into and the pieces that take the focus themselves (a button
    // placed among the rows).
    QList<QWidget *> inOrdine() const;
    // The boxes Enter goes through, in the table's order: every box but
    // those that only show and those left out of the chain.
    QList<QWidget *> catena() const;
    // What Enter on the last box of the chain does (the card's save);
    // without it Enter there stays.
    void allaFine(std::function<void()> fai) { finale_ = std::move(fai); }
    // The chain ends on `pulsante`: Enter in the last box gives it the
    // focus, and Enter on it presses it.
    void allaFine(QAbstractButton *pulsante);
    // The shared keys on `finestra` (see installaTasti), with Enter going
    // along the chain, bringing forward the page of the next box, and F3
    // and a double click in an empty box opening the box's picker; `tasti`
    // gives the window's own keys besides.
    void installa(QWidget *finestra, OpzioniTasti tasti);
    void installa(QWidget *finestra);
    // Enter in `casella`: a required box left empty is refused with its
    // message; otherwise the next box of the chain takes the focus.  False
    // for a box that is not in the chain.
    bool invio(QWidget *casella);

    // Fills every code combo from its table, and fills it again, keeping
    // what it shows, each time another window commits a change to that
    // table while `finestra` is open.
    Status riempi(QWidget *finestra, const data::Database &db);
    // Every box empty (check boxes off, combos with nothing chosen).
    void azzera() const;
    // Every box bound to a column shows that column of `riga`.
    void carica(const data::Row &riga) const;
    // Shows `valore` in the box of `colonna`, as carica does; a code its
    // combo's table no longer holds shows nothing and is remembered (a
    // combo one may type into shows the text instead).
    void mostra(const QString &colonna, const QVariant &valore) const;
    // Shows the code `codice` in the code combo `casella`, as mostra does.
    void mostraCodice(QWidget *casella, const QVariant &codice) const;
    // Reads every box bound to a column, in the table's order; the first
    // box that is required and empty, whose text is not of its format, or
    // that still holds a code its table no longer has, refuses the whole
    // reading.
    Lettura leggi() const;
    // The same over the boxes of `colonne` only: a window whose boxes
    // serve two saves (a header and a line) reads each save's own.
    Lettura leggi(const QStringList &colonne) const;

private:
    struct Voce {
        Campo campo;
        QWidget *casella = nullptr;
        mutable QVariant mancante;  // a code loaded that its table no longer holds
    };
    const Voce *voce(QStringView colonna) const;
    const Voce *voceDi(const QWidget *casella) const;
    Status riempiCombo(Voce &v);
    void vaiA(QWidget *casella) const;
    QList<Voce> voci_;
    mutable std::map<QString, QPointer<QGroupBox>> cornici_;
    std::function<void()> finale_;
    QPointer<QAbstractButton> pulsanteFinale_;
    std::optional<data::Database> db_;
};

// "ATTENZIONE !!! Il codice 7 del campo Pagamento non esiste più in archivio"
QString codiceScomparso(const QString &campo, const QVariant &codice);

// The text of a number as a box shows it: "3", "2,5", nothing for none.
QString testoCampo(const QVariant &valore, Formato formato);

} // namespace vesk
