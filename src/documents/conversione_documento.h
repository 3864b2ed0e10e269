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
    PassoDocumento dopo;     // further steps of the same transaction
};

// A source or destination of the other side than the other is refused
// with msgParteAttesa before anything is read.
Result<EsitoSalvataggio> converti(const data::Database &db, const ConversioneDocumento &c);

inline const QString MsgRigaNonPresente =
    QStringLiteral("ATTENZIONE !!!. Una riga scelta non è nel documento: nulla è stato fatto !!!");

// The lines of a stored document in their order.
Result<QList<data::Row>> righeDocumento(const data::Database &db, const Disposizione &d,
                                        const ChiaveDocumento &chiave);

} // namespace vesk::documents
