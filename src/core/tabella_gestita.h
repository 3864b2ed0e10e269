#pragma once
// The data side of the small tables kept by a management window and an
// insertion window (payment terms, payment methods, models, banks,
// operators): one whole-number key, a description, the member's other
// columns.  A window edits a record; these functions write it, each in one
// transaction.

#include "data/schema.h"

#include <QList>
#include <QString>
#include <optional>

namespace vesk {

struct DefinizioneTabella {
    QString tabella;                    // "tabsca"
    QString chiave;                     // key column, "tcod"
    QString descrizione;                // description column, "tdsc"
    int larghezzaDescrizione = 45;      // characters the description box takes
    qint64 codiceMassimo = 32767;       // 16-bit keys; 32-bit ones say so
    // A row that is never deleted (the cash desk), with the refusal.
    std::optional<qint64> codiceFisso;
    QString messaggioFisso;
};

// One row of the lookup list: its key and its description.
struct VoceTabella {
    qint64 codice = 0;
    QString descrizione;
    bool operator==(const VoceTabella &) const = default;
};

// The columns a window writes, description included, key excluded.
using RecordTabella = data::Values;

inline const QString MessaggioRigaScomparsa =
    QStringLiteral("ATTENZIONE !!! La riga scelta non è più in archivio: nessuna modifica registrata");
inline const QString MessaggioCodiciEsauriti =
    QStringLiteral("ATTENZIONE !!! Non ci sono più codici liberi in questa tabella");
inline const QString MessaggioArchivioOccupato =
    QStringLiteral("ATTENZIONE !!! L'archivio è occupato da un altro utente: riprovare più tardi");
// "ATTENZIONE !!! Impossibile scrivere nell'archivio azienda1.db"
QString messaggioArchivioNonScrivibile(const QString &archivio);

// The text a window shows for a refused delete or change of a row of the
// database at `archivio`: its own refusal when other rows refer to the
// row, the row-gone message when the row is gone, and otherwise the
// failure's own text, which the data layer words as what could not be
// done and why ("Impossibile eliminare: l'archivio azienda1.db è in uso
// da un altro utente, riprovare fra poco").  A busy or unwritable archive
// whose failure carries no text gets the general words below.
QString testoRifiuto(const Failure &errore, const QString &rifiutoRiferita, const QString &archivio);

// The numeric value of a typed text: the number at its start (leading
// blanks skipped, a point as the decimal separator); 0 when the text does
// not start with a number.
double valoreNumerico(const QString &testo);
// A stored number in its plain form: 3, 30, 2.5; empty for no value.
QString testoNumero(const QVariant &valore);

class ArchivioTabella {
public:
    ArchivioTabella(data::Database db, DefinizioneTabella def) : db_(std::move(db)), def_(std::move(def)) {}
    // The table in the company database of the working context.
    static Result<ArchivioTabella> apri(DefinizioneTabella def);

    const DefinizioneTabella &definizione() const { return def_; }
    const data::Database &database() const { return db_; }

    // Every row, by description.
    Result<QList<VoceTabella>> elenco() const;
    Result<std::optional<data::Row>> leggi(qint64 codice) const;
    // The highest code plus one (1 for an empty table): what an insertion
    // proposes.  The code a new row gets is computed again when it is added.
    Result<qint64> prossimoCodice() const;

    // Adds the row under the next free code, read and written in one
    // write transaction behind the key's unique index; returns the code.
    Result<qint64> aggiungi(const RecordTabella &record) const;
    // Rewrites the row `codice`; a row that is no longer there is an error.
    Status modifica(qint64 codice, const RecordTabella &record) const;
    // Deletes the row `codice` unless it is the fixed row or rows of the
    // tables declared in `schema` as its referrers still refer to it
    // (Causa::Riferita).  A referrer that cannot be checked refuses the
    // delete with its own cause, as does a row no longer there.
    Status elimina(qint64 codice, const data::Schema &schema) const;

private:
    Result<qint64> codiceMassimoPresente() const;

    data::Database db_;
    DefinizioneTabella def_;
};

} // namespace vesk
