#pragma once
// What the invoice prints read: one stored invoice or credit note of the
// invoice family (`fatte` with its `fatmo` lines) with its document type,
// party, delivery site, payment term, VAT summary and transport data, all
// read once per document.  Null texts read as empty, Null numbers as 0.
// Nothing here writes to the database or to the working context: the
// prints never change the session's list, discount or year.

#include "data/database.h"
#include "data/decimal.h"
#include "documents/disposizione.h"
#include "sales/delivery/stampa_bolle.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vesk::sales::emesse {

// The document type as the prints read it (`tipodoc`).
using TipoStampa = delivery::TipoStampa;

// The party of a printed document: a customer (`clienti`) or, for a type
// whose `archi` is "F", a supplier (`fornitori`), its name at most 45
// characters.  A code with no record reads as an empty party with
// `trovata` false.
using ParteStampa = documents::ParteStampa;

// A delivery site as the prints show it.
using SedeStampa = documents::SedeStampa;

// One line of the document, in line order.
using RigaStampa = documents::RigaStampa;

// One printed row of the VAT summary.
struct RigaRiepilogo {
    QString codice;             // the VAT code, as stored
    QString descrizione;        // aliquote.dscbreve, empty when the code is not on file
    Decimal imponibile;
    Decimal imposta;
};

// One stored document as its prints read it: what every document print
// reads (header values, party, site, payment, lines), and what an
// invoice's prints add.  The site: a customer's site `codsede`; for a
// supplier document, the first by name of the destinations kept under
// customer 999999.  The payment term is the document's code, else the
// party's (a stored 0 too).
struct FatturaStampa : documents::DocumentoStampa {
    QString serie;              // codtipdoc
    TipoStampa tipo;            // of the header's tipodoc
    // The VAT summary: every stored slot (1 to 7) whose taxable amount or
    // tax is not 0, in slot order, packed into consecutive rows.
    QList<RigaRiepilogo> riepilogo;
    // Transport expenses with their VAT code and tax; the code's
    // description as for the summary.
    Decimal spese;
    QString ivaSpese;
    QString descrizioneIvaSpese;
    Decimal impostaSpese;
    Decimal totimp;
    Decimal totiva;
    Decimal bolli;
    Decimal totale;
    QString fileXml;            // filexml: the e-invoice file made for it

    // The summary rows and, when the document has expenses, the expenses
    // row after them: what the summary boxes print, in order.
    QList<RigaRiepilogo> righeRiepilogo() const;
};

// The document `numero` of company `societa` and year `anno`, with its
// lines and everything its prints show; none when there is no such
// document.  Read in one read transaction.  `disposizione` names the
// tables read: the invoices' (`fatte`, `fatmo`), or those of another kind
// laid out as them.
Result<std::optional<FatturaStampa>> leggiFatturaStampa(const data::Database &db, int societa, int anno, int numero,
                                                        const documents::Disposizione &disposizione);
Result<std::optional<FatturaStampa>> leggiFatturaStampa(const data::Database &db, int societa, int anno, int numero);

// The site of delivery note `numbo` of year `annobo` of company `societa`
// (its `codsede`) under customer `cliente`; none when the note, its site
// code or the site is not on file.
Result<std::optional<SedeStampa>> anagr2(const data::Database &db, int societa, qint64 cliente, int annobo,
                                         int numbo);

// The amount columns' right alignment by leading blanks: with n the
// characters of the value's integer part (rounded down, sign included), a
// quantity gets 7 - n blanks (6 - n once n is 4 or more) and a line
// amount 10 - n (9 - n once n is 4 or more); never fewer than 0.
int spaziImporto(Decimal importo);
// The value as the prints show an amount column: those blanks, then the
// value with `maschera` ("###,##0.00", "###,##0.00000", "###,##0.000").
QString quantitaAllineata(Decimal valore, const QString &maschera = QStringLiteral("###,##0.00"));
QString importoAllineato(Decimal valore, const QString &maschera = QStringLiteral("###,##0.00"));

// The company record of the letterhead, with the older print's bank codes.
struct DittaStampa : delivery::DittaDocumento {
    QString abi;
    QString cab;
    QString cin;
    QString cc;
};
// The record of company `societa`; none when it has no row.
Result<std::optional<DittaStampa>> leggiDittaStampa(const data::Database &db, int societa);

// The title a page prints: "FATTURA DI CORTESIA" for a courtesy copy,
// else the type's `testos`; 25 characters, blank padded.
QString titoloDocumento(const TipoStampa &tipo, bool cortesia);

} // namespace vesk::sales::emesse
