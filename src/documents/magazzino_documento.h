#pragma once
// Stock by document: the postings of a whole document over the line-level
// stock service (src/items/giacenze.h).  A document posts its new and
// changed lines and takes back the ones it no longer has; a line converted
// from a line of another document (order -> delivery note -> invoice;
// supplier order -> delivery note -> invoice) takes over that line's
// posting instead of posting again, so the goods move once whatever road
// the document takes, and gives it back when it is removed (deleting an
// invoice made from delivery notes gives their lines their postings
// again).  The conversions are kept in `conversioni`, one row per source
// line, so a line is never converted twice.
//
// Every function joins the caller's transaction.  The conversion factor a
// sale takes from the document's price list is looked up here, at the
// document's date, and handed to the line service.

#include "items/giacenze.h"

#include <optional>

namespace vesk::documents {

// A document as the stock sees it.
struct DocumentoMagazzino {
    items::Documento regola = items::Documento::BollaDaOrdine;     // its stock rule
    QString tabellaRighe;       // the line table, which keys the journal
    int societa = 0;
    int anno = 0;
    qint64 numero = 0;
    QDate data;                 // the document's date
    qint64 parte = 0;           // customer or supplier
    QString listino;            // the price list (empty: none)
    bool magazzino = true;      // the document type moves stock (`maga` "SI")
    bool convertito = false;    // its source was already converted
    // A converted line takes over its source's posting; without, it posts
    // by its own rule and is only linked (a credit note's lines, whose
    // goods come back while the invoice's postings stay).
    bool riprende = true;
};

// A line of another document.
struct RigaOrigine {
    QString tabella;            // its line table
    int anno = 0;
    qint64 numero = 0;
    int riga = 0;
    friend bool operator==(const RigaOrigine &, const RigaOrigine &) = default;
};

// A line to post.
struct RigaDaRegistrare {
    int riga = 0;                       // its line number
    items::RigaMagazzino dati;
    std::optional<RigaOrigine> origine; // the line it is converted from
    bool nuova = false;                 // just written: nothing was converted into it yet
};

items::ChiaveRiga chiaveRiga(const DocumentoMagazzino &d, int riga);

// The list factor of `codart` in the document's list at its date (0: none).
Result<double> fattoreListino(const data::Database &db, const DocumentoMagazzino &d, const QString &codart);

// Posts a line as saved: takes back what it had posted, then posts it by
// the document's rule.  A converted line takes over its source's posting
// (or posts itself when the source had none) and records the conversion;
// a source already converted is refused.  A line that took over its
// source's posting keeps it whatever is changed later (quantity, item):
// it posts by the document's rule only the difference from what the
// source moved, and removing it gives the source its posting back.  A
// rule that only copies the last purchase costs applies in full, beside
// the posting taken over.
Status registraRiga(const data::Database &db, const DocumentoMagazzino &d, const RigaDaRegistrare &riga);

// Posts lines as `registraRiga` does one by one in their order; together,
// when the document's rule allows it (`items::registrazioneInsieme`), no
// line comes from or was converted into another document and none was
// posted before.  `trovati`, when given, gets the codes the joint posting
// found on file (see `items::registraRigheNuove`).
Status registraRighe(const data::Database &db, const DocumentoMagazzino &d, const QList<RigaDaRegistrare> &righe,
                     items::CodiciTrovati *trovati = nullptr);

// Takes back a removed line: a line that took over its source's posting
// gives it back; any other line is taken back by the document's rule.
// The line's conversion, if any, is forgotten.
Status stornaRiga(const data::Database &db, const DocumentoMagazzino &d, int riga,
                  const items::RigaMagazzino &salvata);

// Whether a line of another document was already converted (into which
// line of which table).
Result<std::optional<RigaOrigine>> convertitaIn(const data::Database &db, int societa, const RigaOrigine &origine);

// The line of another document that a line of the document (`tabella`
// its line table) was first converted into; none when no line was.
Result<std::optional<RigaOrigine>> convertitoIn(const data::Database &db, int societa, const QString &tabella, int anno,
                                                qint64 numero);

// A document, by its line table, year and number.
struct DocumentoConvertito {
    QString tabella;            // its line table
    int anno = 0;
    qint64 numero = 0;
    friend bool operator==(const DocumentoConvertito &, const DocumentoConvertito &) = default;
};

// The documents of line table `origine` that lines of the document
// (`tabella` its line table) were made from, in year and number order.
Result<QList<DocumentoConvertito>> documentiDiOrigine(const data::Database &db, int societa, const QString &tabella,
                                                      int anno, qint64 numero, const QString &origine);

// The documents lines of the document (`tabella` its line table) were
// converted into, in table, year and number order.
Result<QList<DocumentoConvertito>> documentiConvertiti(const data::Database &db, int societa, const QString &tabella,
                                                       int anno, qint64 numero);

// Forgets every conversion a line of the document (`tabella` its line
// table) takes part in, as source or as destination: a deleted document is
// no longer converted nor made from anything, and a later document given
// its number starts free.  Nothing moves in stock.
Status dimenticaConversioniDocumento(const data::Database &db, int societa, const QString &tabella, int anno,
                                     qint64 numero);

// Posts a whole document: `righe` are its lines as saved; with `complete`
// every other line the journal knows for it is taken back first.
Status registraDocumento(const data::Database &db, const DocumentoMagazzino &d, const QList<RigaDaRegistrare> &righe,
                         bool complete);

// Takes back every line of a document (`salvate`: its stored lines by
// number, for lines the journal does not know).
Status stornaDocumento(const data::Database &db, const DocumentoMagazzino &d,
                       const QList<std::pair<int, items::RigaMagazzino>> &salvate);

} // namespace vesk::documents
