#pragma once
// The steps of a page header that every declared document print shares,
// for a document of either party: the number as stored, the time of
// departure, the block with the delivery site (or destination) beside the
// party's name and address, and the row with the document's date, number
// and page.  Each layout says where they go.

#include "core/stampa.h"
#include "documents/documento_stampa.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vesk::documents {

// The steps, also to name them all at once (`using namespace
// documents::passi`).
inline namespace passi {

// A number printed as stored: a blank where a minus would go, the plain
// value, and one blank after it.
QString numeroStampato(double v);
QString numeroStampato(Decimal v);

// A stored time as hours and minutes; a text that is no time prints as it is.
QString oraStampata(const QString &ora);

// A text of `n` blanks (none for 0 or less).
QString spaziStampa(int n);

// Prints `testo` at (x, y) and leaves the cursor after it (`scriviIn`),
// or ends the line (`rigaIn`).
void scriviIn(Stampa &s, double x, double y, const QString &testo);
void rigaIn(Stampa &s, double x, double y, const QString &testo);

// The height the cursor's line stands at, as a whole number of units
// (halves to the even unit), moved down by `scarto`: where a layout puts
// the line after it.
double sottoRiga(const Stampa &s, double scarto);

// Prints `testo` at (x, y) and ends the line, in a smaller size of the
// current font when it would run past `destra`, so it stays inside its
// box; the font is given back afterwards.
void rigaEntro(Stampa &s, double x, double y, const QString &testo, double destra);

// A name and the three lines of an address as a header block prints them:
// street, postcode and town (five blanks apart), province.
struct Indirizzo {
    QString nome;
    QString via;
    QString localita;
    QString provincia;
};
Indirizzo indirizzoDi(const ParteStampa &p);
Indirizzo indirizzoDi(const SedeStampa &s);
// None for a document without a site.
std::optional<Indirizzo> indirizzoDi(const std::optional<SedeStampa> &s);

// How an A4 layout prints the firm's letterhead: the blanks after
// "P.Iva :" and whether the e-mail line follows.
struct PassoDitta {
    int spaziPartitaIva = 2;
    bool email = true;
};

// The firm's letterhead at the top left of an A4 document: the name in
// bold at 15, 22, then in size 10 the street 20 units below it, the
// postcode and town line (a blank at x 245 moves below it), the
// telephones, the VAT number and the e-mail, each 2 units below the
// previous line's end.
void intestazioneDitta(Stampa &s, const DittaDocumento &d, const PassoDitta &p = {});

// Where and how a layout prints the site and party block.
struct PassoIndirizzi {
    double sinistra = 15;       // double: a page position, the site's column
    double destra = 280;        // the party's column
    // The names' height: fixed, or `sotto` units below the line the cursor
    // stands on (rounded to a whole unit).
    std::optional<double> cima = {};
    double sotto = 0;
    // The site's name that much lower than the party's.
    double scartoSede = 0;
    // The font of the block (none: as it is); the party's name in bold
    // whatever the font.  Bold ends after the names.
    std::optional<Carattere> carattere = {};
    bool parteInGrassetto = false;
    // The site column's name when the document has no site.
    QString senzaSede = {};
    // Without a site, the address lines of the site column are printed
    // empty (else nothing is printed there).
    bool righeVuoteSenzaSede = false;
    // The party's name is made smaller to end before this x.
    std::optional<double> margineNome = {};
};

// The block: the site's (or `senzaSede`) and the party's name, then the
// three address lines, each line 2 units below the previous one's end, the
// two columns of a line at the same height.  No party: its column prints
// empty texts.
void indirizziDocumento(Stampa &s, const PassoIndirizzi &p, const std::optional<Indirizzo> &sede,
                        const std::optional<Indirizzo> &parte);

// Where a layout prints the date, the number and the page of a document.
struct PassoNumeroData {
    double data = 0;
    double numero = 0;
    double pagina = 0;
};

// The date and the number at height `y`, then the page number, which ends
// the line.
void numeroDataPagina(Stampa &s, const PassoNumeroData &p, double y, const QDate &data, int numero, int pagina);

} // namespace passi

} // namespace vesk::documents
