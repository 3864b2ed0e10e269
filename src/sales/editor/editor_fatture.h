#pragma once
// The rules of the sales document editor, for every document of `fatte`
// (invoices, credit notes and any other sales type) and of any other pair
// of tables of the sales form an editor names: the document type as
// the editor reads it, the header saved and numbered from the type's
// series, a line stored with its header, stock and totals, a line or the
// whole document removed with its stock taken back, blocking and
// unblocking, and the totals recomputed with the stamp duty typed.  Every
// confirmation is one write transaction that returns a status: a refusal
// leaves nothing written.

#include "data/database.h"
#include "data/decimal.h"
#include "documents/dichiarazione.h"
#include "documents/salvataggio.h"
#include "documents/salvataggio_riga.h"
#include "documents/totali.h"
#include "sales/invoicing/fatture_vendita.h"

#include <optional>

namespace vesk::sales::editor {

// The header boxes' refusal of a blocked document, and the lines' (the
// program has two spellings).
inline const QString MsgTestataNonModificabile =
    QStringLiteral("ATTENZIONE !!!! Documento non modificabile gia trasmesso in contabilità ...");
inline const QString MsgDocumentoNonModificabile =
    QStringLiteral("ATTENZIONE !!!! Documento non modificabile già trasmesso in Contabilità ...");
inline const QString MsgNumeroZero = QStringLiteral("ATTENZIONE !!!! Numero Documento     è zero ...");
inline const QString MsgNumeroFatturaZero = QStringLiteral("ATTENZIONE !!!! Numero Fattura     è zero ...");
inline const QString MsgNumeroEsistente = QStringLiteral("ATTENZIONE !!!! Numero Ordine/Bolla immesso  già esiste ...");
inline const QString MsgClienteInesistente =
    QStringLiteral("ATTENZIONE !!!! Codice Cliente non esistente in Archivio ...");
inline const QString MsgFornitoreInesistente =
    QStringLiteral("ATTENZIONE !!!! Codice Fornitore non esistente in Archivio ...");
inline const QString MsgSedeInesistente = QStringLiteral("ATTENZIONE !!!! Codice Sede non esistente in Archivio ...");
inline const QString MsgCodiciDiversi =
    QStringLiteral("ATTENZIONE !!!! Codici articoli diversi,devi prima eliminare il vecchio ...");
inline const QString MsgQuantitaVuota = QStringLiteral("ATTENZIONE !!!! Quantità immessa è zero ...");
inline const QString MsgQuantitaPositiva =
    QStringLiteral("ATTENZIONE !!!! Le Quantità devono essere immesse in negativo ...");
inline const QString MsgPrezzoZero = QStringLiteral("ATTENZIONE !!!! Il prezzo di vendita è zero ...");
inline const QString MsgClienteMancante = QStringLiteral("ATTENZIONE !!!! Il Cliente non è stato inserito ...");
inline const QString MsgIvaInesistente =
    QStringLiteral("ATTENZIONE !!!! Il Codice Iva inserito non esiste in tabella ...");
inline const QString MsgSenzaEan = QStringLiteral("ATTENZIONE !!!! Articolo senza codici EAN ...");
inline const QString MsgArticoloInesistente = QStringLiteral("ATTENZIONE !!!! Articolo inesistente ...");
inline const QString MsgArticoloNonInListino = QStringLiteral("ATTENZIONE !!!! Articolo non presente Listino ...");
inline const QString MsgQuantitaZero = QStringLiteral("ATTENZIONE !!!! Quantità immessa uguale a zero ...");
// The line boxes hold text that is not a number.
inline const QString MsgQuantitaNonNumerica =
    QStringLiteral("ATTENZIONE !!!! La Quantità immessa non è un numero ...");
inline const QString MsgPrezzoNonNumerico = QStringLiteral("ATTENZIONE !!!! Il Prezzo immesso non è un numero ...");
inline const QString MsgScontoNonNumerico = QStringLiteral("ATTENZIONE !!!! Lo Sconto immesso non è un numero ...");
inline const QString DomandaEliminaDocumento =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare questo Documento ?");
inline const QString TitoloEliminaDocumento = QStringLiteral("Cancellazione Documento");
// The credit-note editor's words for deleting its document.
inline const QString DomandaEliminaFattura =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare questa Fattura ?");
inline const QString TitoloEliminaFattura = QStringLiteral("Cancellazione Fattura");
inline const QString DomandaBloccaDocumento =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler Bloccare/Sbloccare questo Documento ?");
inline const QString TitoloBloccaDocumento = QStringLiteral("Blocca/Sblocca Documento");
inline const QString TestoSbloccato = QStringLiteral("Il Documento è stato Sbloccato ");
inline const QString TestoBloccato = QStringLiteral("* * * IL Documento E' STATO BLOCCATO  * * *");

// The document type as the editor reads it (`tipodoc`).  A type not on
// file reads as a customer document that moves no stock, with no series.
struct TipoEditor {
    QString codice;             // `coddoc`, trimmed
    QString descrizione;        // `dscdoc`
    QString serie;              // `numeratore`
    QString archivio;           // `archi`, trimmed: "F" suppliers, "C" customers
    bool fornitore = false;     // `archi` "F": the party is a supplier
    bool magazzino = false;     // `maga` "SI": the lines move stock
    bool bolli = false;         // `bolli` "S": the customer's stamp duty is proposed
    bool negativo = false;      // `segno` "M": quantities are typed negative
    QString stampa;             // `stafi`
    bool trovato = false;
};
Result<TipoEditor> tipoEditor(const data::Database &db, const QString &tipo);

// The invoice family's kind, as the invoices declare it.
inline const QString TipoFatture = QStringLiteral("fatture");

// The kind declared as `nome` (documents/dichiarazione.h), as the core
// knows it; a kind nobody declared has no tables, and every save on it is
// refused.
documents::DichiarazioneDocumento tipoDichiarato(const QString &nome);

// What sets one editor's rules apart from another's: the kind of document
// it keeps (its tables, how a new one is numbered and totalled, the stock
// rule its lines post by) and what is the window's own: the line checks it
// makes, what its header writes and what deleting the document does.  The
// default is the invoice editor's.
struct RegoleEditor {
    // The kind: every statement of these rules names the tables and key
    // fields of its layout, its declarations check each value written, a
    // new document is numbered by its options (the invoices' number typed,
    // in a year its series has enabled; with `Numeratore` a new document
    // has no number until its first save takes the next of its type's
    // series), every save stores its totals by its family, and its lines
    // post stock by its rule (none: they move none).
    documents::DichiarazioneDocumento tipo = tipoDichiarato(TipoFatture);
    // The fields a new header is created with, that a later step changes
    // (registration, reason); a stored header keeps them.
    data::Values testataNuova = {{QStringLiteral("regis"), QString()}, {QStringLiteral("causa"), QStringLiteral("Vendita")}};
    // The status fields a new header starts with.
    data::Values statoNuovo = {{QStringLiteral("fl1ts"), QStringLiteral("F")}};
    // The header field that keeps the type's archive (`archi`) with the
    // document; empty: the header has none.
    QString campoArchivio;
    // The line field naming the delivery note a line was made from; empty:
    // the lines come from no delivery note and deleting sends none back.
    QString campoBolla = QStringLiteral("numbo");
    // The refusal of a stored document that is no longer on file.
    QString nonPresente = invoicing::MsgFatturaNonPresente;
    // The type's `maga` decides whether lines move stock; false: every
    // line posts by the rule.
    bool magazzinoDalTipo = true;
    // A type that wants negative quantities refuses positive ones.
    bool segnoDalTipo = true;
    // An item line at price 0 or quantity 0 is refused.
    bool rigaZeroRifiutata = true;
    // The header takes the stamp duty, agent, payment term and series
    // code; false: it keeps what it holds.
    bool condizioniTestata = true;
    // Deleting the series' last number lowers the series.
    bool serieRilasciata = true;
    // Deleting sends back the delivery notes of every item line, whatever
    // the type (else only a type that moves no stock does).
    bool bolleDiOgniRiga = false;
    // The refusal of a document numbered 0.
    QString numeroZero = MsgNumeroZero;
};

// How the one line save takes the lines of the invoice family: a barcode
// not on file refused with the editor's words, the total keeping the
// places a price carries, the packages the quantity, the totals stored.
documents::TipoRiga tipoRigaFattura();
// The same on the tables and totals step of `regole`.
documents::TipoRiga tipoRigaFattura(const RegoleEditor &regole);

// The credit-note editor's: a positive quantity is goods coming back into
// stock (`carico_reso`, whatever the type's stock flag); an item line may
// have price or quantity 0; the header keeps its stamp duty, agent and
// payment term; deleting the document leaves the series and sends every
// item line's delivery note back.
RegoleEditor regoleNoteCredito();

// The older editor copy's (con02): lines post as the invoice editor's;
// no sign check, a price or quantity 0 typed is stored; the header keeps
// its stamp duty, agent and payment term; number 0 is refused as an
// invoice's.
RegoleEditor regolePrimaNota();

// The number a new document of the type is offered: the series' last
// number of the year plus one; none without a series row.
Result<std::optional<qint64>> numeroProposto(const data::Database &db, int societa, int anno, const TipoEditor &tipo);

// The header as the editor saves it.
struct TestataFattura {
    // The document: its company, year and number (the number typed for a
    // new one; a stored one's key never changes).
    documents::ChiaveDocumento chiave;
    bool nuova = false;
    QString tipo;               // `tipodoc`
    QString data;               // the date box's text, day/month/year
    qint64 cliente = 0;         // the party (customer, or supplier); 0: none yet
    QString dsccliente;
    int codsede = 0;
    QString dscsede;
    QString codlis;
    int agente = 0;
    int codpagamento = 0;
    int commesso = 0;           // the operator saving
    Decimal bolli;              // the stamp-duty box
};

// Saves the header in one write transaction, in the tables of `regole`.
// Refused, in this order, with nothing written: year 0; number 0
// (MsgNumeroZero; a new document numbered by its series has none until
// this save takes it); a date that is
// not a date; a stored document blocked or transmitted
// (MsgTestataNonModificabile) or no longer on file; a new document in a
// year whose series has no row ("Anno contabile non è stato abilitato
// !!!"); a new document whose number another document of the company and
// year has, whatever its type (MsgNumeroEsistente).  A new header takes
// `fl1ts` "F", `regis` blank and `causa` "Vendita"; a stored header keeps
// them (a later step set them); these are the rules' defaults, which an
// editor of other tables replaces.  A new document raises its series when
// its number is higher than the last.  No party yet (`cliente` 0): nothing
// is written and the answer is none.
Result<std::optional<documents::ChiaveDocumento>> salvaTestataFattura(const data::Database &db,
                                                                      const TestataFattura &t,
                                                                      const RegoleEditor &regole = {});

// A line as the editor stores it.
struct RigaFattura {
    int numero = 0;             // 0: a new line (the last number + 1); else the chosen line
    bool articolo = true;       // "AR" item line, else "NO" note line
    QString codice;             // item code (an item line with a barcode takes the barcode's item)
    QString ean;                // barcode
    QString descrizione;
    QString quantita;           // the boxes as typed (comma or point; empty: 0)
    QString prezzo;
    QString sconto;
    QString iva;
    QString um;
    QString stato = QStringLiteral("V");    // `bflag1`: "V", "O", "S"
    // The item code of the chosen line as it was loaded (empty for a new
    // line): another item on a chosen line is refused (MsgCodiciDiversi).
    QString codiceScelto;
};

struct RigaFatturaSalvata {
    documents::ChiaveDocumento chiave;  // the document, numbered when it was new
    int numero = 0;                     // the line's number
    documents::RicalcoloFattura totali; // the document's totals with the line in it
    // Lines whose item or barcode is not on file, which moved no stock.
    QStringList avvisi;
};

// Stores the line with its header in one document save.  Refused, in
// this order, with nothing written: a stored document blocked or
// transmitted (MsgDocumentoNonModificabile, before anything else); the
// header's refusals (no line is stored under a header refused); then the
// line's checks in the editor's order: another item typed on a chosen
// line, a quantity, price or discount box holding text that is not a
// number (comma or point separate the decimals; empty is 0), empty
// quantity on an item line, a positive quantity where the type wants it
// negative, price 0 on an item line, no party, a date that is not a date;
// then the documents' one line save with tipoRigaFattura: a priced line
// whose VAT code is not on file, a barcode not on file (MsgSenzaEan), an
// item not on file, another item than the stored line's, quantity 0 on an
// item line (MsgQuantitaZero, where `regole` refuses it), a VAT code
// one too many in the document.  Then the line (`totrig` = quantity x
// price less the discount, kept to the places of a price), its stock
// posted by the document's rule (a changed line only the difference;
// nothing when the type does not move stock), and the totals recomputed
// and stored.  A chosen line no longer on file is stored as a new line
// after the last; a rewritten line keeps the delivery note it was made
// from.
// `regole` sets the stock rule and the checks an editor differs by.
Result<RigaFatturaSalvata> salvaRigaFattura(const data::Database &db, const TestataFattura &testata,
                                            const RigaFattura &riga, const RegoleEditor &regole = {});

// Removes line `numero` with its stock taken back exactly as it was
// posted, and stores the totals without it; a blocked document is refused
// (MsgDocumentoNonModificabile), a line no longer on file changes nothing.
Result<documents::RicalcoloFattura> eliminaRigaFattura(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                                       int numero, const RegoleEditor &regole = {});

// Deletes the whole document of type `tipo`: the stock of every line
// taken back (a deferred invoice's lines give their postings back to
// their delivery notes' lines, and those notes go back to "B"), the
// lines, the header, and the series lowered when it holds this number.
// The header is found by company, year, number and its type `tipo`.
// Refused: a blocked or transmitted document (MsgDocumentoNonModificabile),
// a header not on file or of another type (nothing is deleted).
Status eliminaFattura(const data::Database &db, const documents::ChiaveDocumento &chiave, const QString &tipo,
                      const RegoleEditor &regole = {});

// Blocks a free document ("F" -> "T") or frees a blocked one; the answer
// is whether it is blocked now.  A document not on file is refused.
Result<bool> bloccaSbloccaFattura(const data::Database &db, const documents::ChiaveDocumento &chiave);

// The totals of the stored document with `bolli` as its stamp duty,
// stored with the stamp duty unless the document is blocked; a document
// without lines has (and stores) zero totals; a document not on file (a
// new one) has zero totals and nothing is written.
Result<documents::RicalcoloFattura> ricalcolaFattura(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                                     Decimal bolli);
// The same with the stamp duty the header holds.
Result<documents::RicalcoloFattura> ricalcolaFattura(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                                     const RegoleEditor &regole = {});

// "Ricalcola Totali": the totals of the stored document recomputed from
// its lines and stored, whether or not they changed since they were last
// stored, with `bolli` as its stamp duty when given (stored with them;
// none: the header's).  A blocked or sent document gets them computed,
// nothing stored; a document not on file has zero totals, nothing written.
Result<documents::RicalcoloFattura> memorizzaTotaliFattura(const data::Database &db,
                                                           const documents::ChiaveDocumento &chiave,
                                                           std::optional<Decimal> bolli,
                                                           const RegoleEditor &regole = {});

// The cells of a stored line typed in the grid: the line's number, its
// quantity, price and discount as the grid holds them, and the typed
// cells (description, promotional price, ...) as they are to be written.
struct CelleRigaFattura {
    int numero = 0;
    Decimal quantita;
    Decimal prezzo;
    Decimal sconto;
    data::Values celle;
};

// Rewrites stored line `numero` with the cells typed in the grid, in one
// save: its total by the line rule (quantity x price less the discount),
// its stock moved by the difference, the header's totals stored.  The line
// keeps its kind, item and barcode (the item is not looked up again).
// Refused with nothing written: a document blocked or sent
// (MsgDocumentoNonModificabile) or no longer on file, a line no longer on
// file (MessaggioRigaScomparsa; both Causa::Scomparsa), an empty quantity
// on an item line (MsgQuantitaVuota), a positive quantity where the type
// wants it negative and `regole` checks the sign.
Result<documents::RicalcoloFattura> salvaCelleRigaFattura(const data::Database &db,
                                                          const documents::ChiaveDocumento &chiave,
                                                          const CelleRigaFattura &riga,
                                                          const RegoleEditor &regole = {});

// The stored header of the editor's document, or none.
Result<std::optional<data::Row>> leggiDocumento(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                                const RegoleEditor &regole = {});

} // namespace vesk::sales::editor
