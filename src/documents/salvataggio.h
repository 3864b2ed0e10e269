#pragma once
// The one save of a document.  One confirmation of the user writes, in one
// write transaction: the number (given, the highest of the company and
// year plus one, or the next of the type's numerator), the header (a new
// one refused when its number is in use), the lines (added, changed,
// removed, found by their number), the status guard, the stock postings,
// the totals and whatever further step the caller adds (a source order
// marked delivered).  A failing step leaves nothing written; the result
// says what happened and the window shows it once the transaction has
// closed.  Deleting a document and moving its status are here too.

#include "documents/disposizione.h"
#include "documents/magazzino_documento.h"
#include "documents/stati.h"
#include "core/righe_griglia.h"

#include <QSet>

#include <functional>
#include <optional>

namespace vesk::documents {

struct ChiaveDocumento {
    int societa = 0;
    int anno = 0;
    qint64 numero = 0;
    friend bool operator==(const ChiaveDocumento &, const ChiaveDocumento &) = default;
};

// The refusal of a document of year 0, by the checks of every document's
// header before it is saved (orders, delivery notes, invoices,
// inventories).
inline const QString MsgAnnoZero = QStringLiteral("ATTENZIONE !!!! Anno contabile è zero ...");

enum class FonteNumero {
    Dato,           // the caller's number (a named series is raised to it)
    Massimo,        // the highest of the company and year, plus one
    Numeratore,     // the next number of the series
    // The number typed, else (0) the next of the series.  A typed number
    // is taken when no document has it, a hole under the series' last
    // number included, and raises the series when it is higher; one in
    // use is refused.
    Digitato,
};

// How a new document of a series is numbered: the options of the save.
struct Numerazione {
    FonteNumero fonte = FonteNumero::Dato;
    QString serie;                  // the numerator series of the document type
    // The year must be enabled: the series has a numerator row for the
    // company and year, else the save is refused (`annoNonAbilitato`, or
    // a message naming the year).
    bool annoAbilitato = false;
    QString annoNonAbilitato;
    // `Digitato`: a typed number above the series' last one is not taken
    // and the next of the series is given instead.
    bool soloSottoUltimo = false;
};

// The refusal of a year whose series has no numerator row.
QString messaggioAnnoNonAbilitato(const QString &serie, int anno);

// The last number of `serie` for the company and year; refused, with
// `annoNonAbilitato` (or a message naming the year), when the year has no
// numerator row or the series is not named.
Result<qint64> ultimoDellaSerie(const data::Database &db, int societa, const QString &serie, int anno,
                                const QString &annoNonAbilitato = QString());

// A line to write: the fields given replace the stored ones.
struct RigaDocumento {
    int numero = 0;                     // 0: a new line after the highest
    data::Values campi;                 // without the key fields
    std::optional<RigaOrigine> origine; // the line of another document it is made from
};

// A step run inside the save's transaction, after the lines and stock.
using PassoDocumento = std::function<Status(const data::Database &, const ChiaveDocumento &)>;

// The price lists a batch found on file, sales and purchase apart: a
// batch that writes many documents in one transaction looks each list for
// once.  Only lists found are kept; a list missing is looked for again.
class ListiniTrovati {
public:
    // Whether `codice` names a list on file (`acquisti`: a supplier list).
    Result<bool> inArchivio(const data::Database &db, const QString &codice, bool acquisti = false);

private:
    QSet<QString> vendite_, acquisti_;
};

struct SalvataggioDocumento {
    Disposizione disposizione;
    // The tables' declarations, when given, check every value written:
    // dates, texts longer than their column, numbers beyond its range.
    const data::TableDecl *dichiarazioneTestata = nullptr;
    const data::TableDecl *dichiarazioneRighe = nullptr;

    ChiaveDocumento chiave;             // the number is ignored when it is allocated
    bool nuovo = false;                 // a new header (else the stored one is changed)
    FonteNumero fonte = FonteNumero::Dato;
    QString serie;                      // the numerator series of the document type
    // A new document's year must have the series' numerator row (see
    // `Numerazione`).
    bool annoAbilitato = false;
    QString annoNonAbilitato;
    bool soloSottoUltimo = false;       // `Digitato`: see `Numerazione`
    // The refusal of a number in use (a document's own words, if it has them).
    QString numeroInUso;

    std::optional<data::Values> testata;        // header fields; none: the header is not written
    // Where the header's price list must be on file: the sales lists, or
    // the purchase lists (`fistini`) for a document whose party is a
    // supplier.
    bool listinoAcquisti = false;
    ListiniTrovati *listini = nullptr;          // a batch's lists already found, or none
    data::Values stato;                         // status fields to set, checked against the states
    Azione azione = Azione::Modifica;           // what the save does to the stored document

    QList<RigaDocumento> righe;
    QList<int> rimosse;                 // line numbers to remove
    bool righeComplete = false;         // `righe` are all the lines: every other one is removed

    std::optional<items::Documento> magazzino;  // the stock rule; none: the document moves no stock
    bool movimentaMagazzino = true;             // the document type moves stock (`maga` "SI")
    bool origineConvertita = false;             // the source was already converted (purchase gate)
    // The layout of the documents the lines are made from: the save writes
    // each converted line's reference fields (see `Disposizione`) from its
    // link, the date from the source's header.
    std::optional<Disposizione> disposizioneOrigine;
    // Converted lines take over their source's posting; without, they post
    // by their own rule and are only linked.
    bool riprendeMovimenti = true;

    PassoDocumento totali;              // writes the totals and the VAT summary
    PassoDocumento dopo;                // further steps of the same confirmation
    // Told after each line of `righe` is written, with the lines written
    // so far and their count: a long save shows how far it got.
    items::Progresso progresso;
};

// The number a save under the options `n` gives a new document of the
// company and year when none is typed: the highest of the layout's header
// table plus one (`Massimo`), the next of the series `n` names
// (`Numeratore`, `Digitato`).  None for `Dato`, for a series not named
// (the document type's, read when saving) or without a row for the year.
// Read inside the caller's transaction when it holds one.
Result<std::optional<qint64>> numeroLibero(const data::Database &db, const Disposizione &d, const Numerazione &n,
                                           int societa, int anno);

// The numbering options of `n` set on `s` (its series only when `n` names
// one).
void numera(SalvataggioDocumento &s, const Numerazione &n);

struct EsitoSalvataggio {
    ChiaveDocumento chiave;             // with the number given
    QList<int> righe;                   // the numbers of the lines written, in the order given
    // Lines posted by the skip rules: an item or barcode not on file moves
    // nothing (or only what is there), and is named here.
    QStringList avvisi;
};


Result<EsitoSalvataggio> salva(const data::Database &db, const SalvataggioDocumento &s);

// The stock's view of a stored line of any document table (a field the
// table lacks reads as empty).
items::RigaMagazzino rigaMagazzino(const data::Row &r);

struct EliminazioneDocumento {
    Disposizione disposizione;
    ChiaveDocumento chiave;
    QString serie;                      // released when it holds this number as its last
    std::optional<items::Documento> magazzino;
    bool movimentaMagazzino = true;
    PassoDocumento dopo;
};

// Deletes a document: the guard, its stock taken back, its lines, its
// header, the numerator, the conversions it takes part in; nothing when
// the header is not there.  The set form of one document.
Status elimina(const data::Database &db, const EliminazioneDocumento &e);

// Many documents of one kind deleted in one transaction.
struct EliminazioneDocumenti {
    Disposizione disposizione;
    QList<ChiaveDocumento> chiavi;
    QString serie;                      // released when it holds a deleted number as its last
    std::optional<items::Documento> magazzino;
    bool movimentaMagazzino = true;
    // A clearing of finished documents (the year's closed orders): their
    // state is not asked, the conversions still are.
    bool chiusi = false;
    PassoDocumento dopo;                // run after each document is gone
    // How a refusal names a later document (default: by its number).
    std::function<QString(const DocumentoConvertito &)> nomeDocumento;
};

// Deletes every document of `e.chiavi`, each as `elimina` does, and
// forgets the conversions they take part in, as source or destination.
// A document some of whose lines were converted into a document that is
// still on file and not deleted with them refuses the whole set, naming
// that document; a document not on file does too.  Nothing is written on
// a refusal.  The answer is the number of documents deleted.
Result<qint64> elimina(const data::Database &db, const EliminazioneDocumenti &e);

// Moves a stored document's status field to `valore`, when its state
// allows `azione` (a delivery note making its order "B").  A document not
// on file is an error.  The save, the deletion and these two are the only
// writers of status fields: a value no state of the field knows is
// refused, naming the field and the value.
Status cambiaStato(const data::Database &db, const Disposizione &d, const ChiaveDocumento &chiave,
                   const QString &campo, const QString &valore, Azione azione);

// A status change of many documents at once.  Both the state of each
// document and the state its field holds must allow `azione`.
struct CambioStati {
    Disposizione disposizione;
    // The documents by key, or those a condition on the header table
    // selects (its values bound in order).
    QList<ChiaveDocumento> documenti;
    std::optional<data::CondizioneSql> condizione;
    QString campo;
    QString valore;
    Azione azione = Azione::Modifica;
    bool assentiIgnorati = false;       // a key not on file is passed over instead of refused
};

// Moves the status field of every selected document, in one transaction:
// the first document whose state does not allow it is named in the
// refusal and nothing is written then.  Returns how many documents were
// selected.
Result<qint64> cambiaStati(const data::Database &db, const CambioStati &c);

// The stored header of a document, or none.
Result<std::optional<data::Row>> leggiTestata(const data::Database &db, const Disposizione &d,
                                              const ChiaveDocumento &chiave);
// The stored header of a document; one not on file is a failure naming it.
Result<data::Row> testataInArchivio(const data::Database &db, const Disposizione &d, const ChiaveDocumento &chiave);

// Writes header fields `campi` of stored document `chiave` as a mark, not a
// change of the user's: whatever state the document is in (a number the
// series gave, copied onto the document's own field).
Status segnaTestata(const data::Database &db, const Disposizione &d, const ChiaveDocumento &chiave,
                    const data::Values &campi);

// Each value of `valori` against its column of `t`: a date that is not a
// date, a text longer than its column, a number that is not one or lies
// beyond the column's range, a field the table does not have.
Status controllaValori(const data::TableDecl &t, const data::Values &valori);

} // namespace vesk::documents
