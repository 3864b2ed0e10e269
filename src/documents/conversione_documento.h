#pragma once
// A document made from another: the source is read and checked, its
// header and its lines (every one, or those the conversion takes) are
// copied into a new document numbered from its series, each line posted
// to stock as a conversion of the source's line, and the source's status
// moved on, all in one write transaction.  A refusal or a failure anywhere leaves nothing written,
// the series included.  Either party's documents go through it: a
// customer's become a customer's, a supplier's a supplier's.  The
// delivery note made from an order is the first of these; the immediate
// invoice and the credit note follow the same frame with their own
// tables, checks and fields.

#include "documents/salvataggio.h"

#include <functional>
#include <optional>

namespace vesk::documents {

// The fields that show, on either side, which documents a conversion
// links (prints, lists, searches read them): written from `conversioni`
// once the lines are linked, never typed, and never read to find a
// document: a deletion or a give-back follows the link itself.
struct CampiCollegamento {
    Disposizione origine;               // the source documents' layout
    // The reference line heading the lines made from one source document
    // (a line made from no line, right before the first line made from
    // it) takes these fields of it; none: nothing is written there.
    std::function<data::Values(const ChiaveDocumento &origine, const data::Row &testataOrigine)> rigaRiferimento;
    // The new document's header takes these fields of its source
    // documents (in year and number order); none: nothing.
    std::function<data::Values(const QList<std::pair<ChiaveDocumento, data::Row>> &origini)> testata;
    // Each source document's header takes these fields of the new
    // document's header; none: nothing.
    std::function<data::Values(const data::Row &testata, const data::Row &testataOrigine)> sullOrigine;
    // Only these source documents are written (empty: every one the link
    // gives); the header's fields are still made from all of them.
    QList<ChiaveDocumento> solo;
};

struct ConversioneDocumento {
    // The source.
    Disposizione origine;
    ChiaveDocumento chiaveOrigine;
    QString nonTrovata;                 // the refusal of a source not on file
    // The checks of the source's header (its state, its party).
    std::function<Status(const data::Database &, const data::Row &testata)> controlla;
    // The checks of the source's lines, before anything is written.
    std::function<Status(const QList<data::Row> &righe)> controllaRighe;
    // The refusal of a source without lines (empty: such a source is converted).
    QString senzaRighe;
    // The source's status field and the value it takes.
    QString campoStatoOrigine;
    QString statoOrigine;
    // Further status fields of the source and the value each takes, set
    // once the first has moved, as marks of the same conversion.
    struct StatoOrigine {
        QString campo;
        QString valore;
    };
    QList<StatoOrigine> altriStatiOrigine;
    // The source's lines to convert, by their line number (empty: every
    // line); a number the source does not hold is refused.
    QList<int> righeScelte;
    // Which of those lines are converted, by what they hold (empty: all);
    // a line it passes over is not copied, linked or posted, and the
    // source's status still moves.  A source left with no line to convert
    // is refused with `senzaRighe` when that is set.
    std::function<bool(const data::Row &riga)> prendiRiga;

    // The new document.
    Disposizione destinazione;
    const data::TableDecl *dichiarazioneTestata = nullptr;
    const data::TableDecl *dichiarazioneRighe = nullptr;
    int anno = 0;                       // its year
    QString serie;                      // the series that numbers it
    QString numeroInUso;                // the refusal of a number in use
    // A typed number below the series' last fills a hole and leaves the
    // series as it is; 0, or a number at or above the last, takes the next
    // number of the series.
    qint64 numeroDigitato = 0;
    // Without: a typed number is kept whenever no document has it, and
    // raises the series when it passes the last.
    bool soloSottoUltimo = true;
    // The refusal of a year whose series has no row (empty: the save's own).
    QString annoNonAbilitato;
    // Its header fields from the source's header, and its status.
    std::function<data::Values(const data::Row &testata)> testata;
    data::Values stato;
    // A line's fields from the source's line (without the key).
    std::function<data::Values(const data::Row &riga)> riga;
    // A reference line written first, before the source's lines, from the
    // source's header (empty: none); it is linked to no line.
    std::function<data::Values(const data::Row &testata)> rigaRiferimento;
    // The lines are numbered 1, 2, 3 ... in their order (the reference
    // line first) instead of keeping the source's numbers; a reference
    // line always renumbers them.
    bool rinumera = false;
    std::optional<items::Documento> magazzino;
    bool movimentaMagazzino = true;
    // Each line is linked to the source's line it is made from, taking
    // over its stock posting; without, the lines post by their own rule.
    bool collegaRighe = true;
    // A linked line takes over its source's posting; without, it posts by
    // its own rule and keeps only the link.
    bool riprendeMovimenti = true;
    PassoDocumento totali;   // writes the totals
    // The fields showing the link, written once the lines are linked
    // (none: nothing); its `origine` is the source's layout.
    std::optional<CampiCollegamento> collegamento;
    PassoDocumento dopo;     // further steps of the same transaction
};

// Writes the fields of `c` for the stored document `chiave` (layout
// `destinazione`) from its lines' links, in the caller's transaction.  A
// source document gone since is passed over.
Status scriviCollegamento(const data::Database &db, const Disposizione &destinazione, const ChiaveDocumento &chiave,
                          const CampiCollegamento &c);

// The source documents (layout `origine`) the lines of the stored
// document `chiave` were made from, by `conversioni`, in year and number
// order.
Result<QList<ChiaveDocumento>> documentiCollegati(const data::Database &db, const Disposizione &destinazione,
                                                  const ChiaveDocumento &chiave, const Disposizione &origine);

// A source or destination of the other side than the other is refused
// with msgParteAttesa before anything is read.
Result<EsitoSalvataggio> converti(const data::Database &db, const ConversioneDocumento &c);

inline const QString MsgRigaNonPresente =
    QStringLiteral("ATTENZIONE !!!. Una riga scelta non è nel documento: nulla è stato fatto !!!");

// The lines of a stored document in their order.
Result<QList<data::Row>> righeDocumento(const data::Database &db, const Disposizione &d,
                                        const ChiaveDocumento &chiave);

} // namespace vesk::documents
