#pragma once
// A document print declared once and drawn by one routine: the frame's
// boxes with their labels, the header fields, the line columns, the band
// after the last line (totals, transport data) and the page-break rule.
// A layout of a delivery note, an invoice, a supplier order or a returns
// document is such a declaration over the document it reads; the drawing
// goes to whatever `Stampa` it is given (a printer, a PDF copy, a
// recording).
//
// The declaration knows no document: `D` is the document as its print
// reads it and `R` one of its lines.

#include "core/stampa.h"

#include <QList>
#include <QString>
#include <cmath>
#include <functional>
#include <optional>

namespace vesk {

// A box of a frame, and its label (none when `etichetta` is empty) at its
// own corner and size.
struct RiquadroDichiarato {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    QString etichetta = {};
    double ex = 0;
    double ey = 0;
    double punti = 0;
};

// Draws the boxes in order; each label is printed in the font the print
// holds, at the label's size.
void disegnaRiquadri(Stampa &s, const QList<RiquadroDichiarato> &riquadri);

// A value of the document printed at a fixed place.
template <class D>
struct CampoDichiarato {
    double x = 0;
    double y = 0;
    // The text, for the document and the number of the page.
    std::function<QString(const D &, int pagina)> testo = {};
    // Print and end the line (the cursor goes to the next line), or print
    // and stay on it.
    bool aCapo = false;
};

// One part of a page or of the closing band, drawn in this order: the
// line width and the font, the boxes (each label at its own size), the
// fields in the block's font, then `disegno` for what
// fixed places cannot say (texts that follow the previous one, wrapped
// paragraphs).
template <class D>
struct BloccoDichiarato {
    std::optional<int> spessore = {};
    std::optional<Carattere> carattere = {};
    QList<RiquadroDichiarato> riquadri = {};
    QList<CampoDichiarato<D>> campi = {};
    std::function<void(Stampa &, const D &, int pagina)> disegno = {};
};

// A column of the lines: the text at `x` (none: at the cursor, after the
// previous column's text).
template <class R>
struct ColonnaDichiarata {
    std::optional<double> x = {};
    // None: nothing is printed in the column for this line.
    std::function<std::optional<QString>(const R &)> testo = {};
    // Bold or not from this column on; none leaves the font as it is.
    std::optional<bool> grassetto = {};
    bool aCapo = false;
    // True for a line whose row ends with this column: its text ends the
    // line and the later columns are left empty.
    std::function<bool(const R &)> ultima = {};
};

// Where the rows of the lines go.
enum class PosizioneRighe {
    // Each row `passo` units below the line the cursor stands on, rounded
    // to a whole unit: the header, and each row, leave it there.
    DalCursore,
    // The first row of a page `passo` units below the page's `cima`, each
    // next one `passo` lower.
    Fissa,
};

// When a page that holds `righePerPagina` rows starts the next one.
enum class InterruzionePagina {
    // As soon as it is full, even when no line follows.
    AppenaPiena,
    // Only when another line is left for it.
    PrimaDellaRiga,
};

template <class D, class R>
struct StampaDichiarata {
    // The user scale: x from 0 to `larghezza`, y from 0 to `altezza`.
    double larghezza = 0;
    double altezza = 0;
    // Each page's header, drawn on every page with the page's number.
    QList<BloccoDichiarato<D>> testata;
    // The lines of the document, in the order they are printed.
    std::function<const QList<R> &(const D &)> righe;
    // The font of each row, set before its first column; none leaves it as
    // the header (or the previous row) left it.
    std::function<Carattere(const R &)> carattereRiga;
    QList<ColonnaDichiarata<R>> colonne;
    // What each row draws before its columns, at the row's height `y`
    // (the cells' frames); none: nothing.
    std::function<void(Stampa &, const R &, double y)> disegnoRiga = {};
    PosizioneRighe posizione = PosizioneRighe::DalCursore;
    double passo = 10;
    // The step of each row, where rows of different kinds step apart
    // differently; none: `passo` for every row.
    std::function<double(const R &)> passoRiga;
    // The height the rows of page `pagina` start below (`Fissa` only).
    std::function<double(int pagina)> cima;
    int righePerPagina = 1;
    InterruzionePagina interruzione = InterruzionePagina::AppenaPiena;
    // The band after the last row, on the last page (totals, transport).
    QList<BloccoDichiarato<D>> chiusura;
};

template <class D>
void disegnaBlocchi(Stampa &s, const QList<BloccoDichiarato<D>> &blocchi, const D &documento, int pagina)
{
    for (const BloccoDichiarato<D> &b : blocchi) {
        if (b.spessore)
            s.impostaSpessore(*b.spessore);
        if (b.carattere)
            s.impostaCarattere(*b.carattere);
        disegnaRiquadri(s, b.riquadri);
        // The labels leave their size: the fields are printed in the
        // block's font.
        if (b.carattere && !b.riquadri.isEmpty() && !b.campi.isEmpty())
            s.impostaCarattere(*b.carattere);
        for (const CampoDichiarato<D> &c : b.campi) {
            s.impostaPosizione(c.x, c.y);
            const QString testo = c.testo(documento, pagina);
            if (c.aCapo)
                s.scriviRiga(testo);
            else
                s.scrivi(testo);
        }
        if (b.disegno)
            b.disegno(s, documento, pagina);
    }
}

template <class R>
void disegnaColonne(Stampa &s, const QList<ColonnaDichiarata<R>> &colonne, const R &riga, double y)
{
    for (const ColonnaDichiarata<R> &c : colonne) {
        if (c.grassetto)
            s.impostaGrassetto(*c.grassetto);
        const std::optional<QString> testo = c.testo(riga);
        const bool ultima = c.ultima && c.ultima(riga);
        if (testo) {
            if (c.x)
                s.impostaPosizione(*c.x, y);
            if (c.aCapo || ultima)
                s.scriviRiga(*testo);
            else
                s.scrivi(*testo);
        }
        if (ultima)
            return;
    }
}

// Draws `documento` on `s` as `p` declares it: the scale, the header of
// the first page, one row per line with the page break of the
// declaration (each new page with its header), and the closing band.
// The document is not ended here.
template <class D, class R>
void disegnaDichiarata(Stampa &s, const StampaDichiarata<D, R> &p, const D &documento)
{
    s.impostaScala(0, 0, p.larghezza, p.altezza);
    int pagina = 1;
    disegnaBlocchi(s, p.testata, documento, pagina);
    const bool fissa = p.posizione == PosizioneRighe::Fissa;
    double y = fissa ? p.cima(pagina) : 0;
    int righeStampate = 0;
    const auto paginaNuova = [&] {
        s.nuovaPagina();
        disegnaBlocchi(s, p.testata, documento, ++pagina);
        if (fissa)
            y = p.cima(pagina);
        righeStampate = 0;
    };
    for (const R &r : p.righe(documento)) {
        if (p.interruzione == InterruzionePagina::PrimaDellaRiga && righeStampate == p.righePerPagina)
            paginaNuova();
        if (p.carattereRiga)
            s.impostaCarattere(p.carattereRiga(r));
        y = (fissa ? y : std::nearbyint(s.posizioneY())) + (p.passoRiga ? p.passoRiga(r) : p.passo);
        if (p.disegnoRiga)
            p.disegnoRiga(s, r, y);
        disegnaColonne(s, p.colonne, r, y);
        ++righeStampate;
        if (p.interruzione == InterruzionePagina::AppenaPiena && righeStampate == p.righePerPagina)
            paginaNuova();
    }
    disegnaBlocchi(s, p.chiusura, documento, pagina);
}

} // namespace vesk
