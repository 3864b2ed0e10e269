#pragma once
// A document made from another: the source is read and checked, its
// header and every one of its lines are copied into a new document
// numbered from its series, each line posted to stock as a conversion of
// the source's line, and the source's status moved on, all in one write
// transaction.  A refusal or a failure anywhere leaves nothing written,
// the series included.  The delivery note made from an order is the first
// of these; the immediate invoice and the credit note follow the same
// frame with their own tables, checks and fields.

#include "documents/salvataggio.h"

#include <functional>
#include <optional>

namespace vesk::sales::delivery {

struct ConversioneDocumento {
    // The source.
    documents::Disposizione origine;
    documents::ChiaveDocumento chiaveOrigine;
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

    // The new document.
    documents::Disposizione destinazione;
    const data::TableDecl *dichiarazioneTestata = nullptr;
    const data::TableDecl *dichiarazioneRighe = nullptr;
    int anno = 0;                       // its year
    QString serie;                      // the series that numbers it
    QString numeroInUso;                // the refusal of a number in use
    // A typed number below the series' last fills a hole and leaves the
    // series as it is; 0, or a number at or above the last, takes the next
    // number of the series.
    qint64 numeroDigitato = 0;
    // The refusal of a year whose series has no row (empty: the save's own).
    QString annoNonAbilitato;
    // Its header fields from the source's header, and its status.
    std::function<data::Values(const data::Row &testata)> testata;
    data::Values stato;
    // A line's fields from the source's line (without the key).
    std::function<data::Values(const data::Row &riga)> riga;
    std::optional<items::Documento> magazzino;
    bool movimentaMagazzino = true;
    // Each line is linked to the source's line it is made from, taking
    // over its stock posting; without, the lines post by their own rule.
    bool collegaRighe = true;
    // A linked line takes over its source's posting; without, it posts by
    // its own rule and keeps only the link.
    bool riprendeMovimenti = true;
    documents::PassoDocumento totali;   // writes the totals
    documents::PassoDocumento dopo;     // further steps of the same transaction
};

Result<documents::EsitoSalvataggio> converti(const data::Database &db, const ConversioneDocumento &c);

// The lines of a stored document in their order.
Result<QList<data::Row>> righeDocumento(const data::Database &db, const documents::Disposizione &d,
                                        const documents::ChiaveDocumento &chiave);

} // namespace vesk::sales::delivery
