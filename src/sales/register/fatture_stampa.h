#pragma once
// What the invoice prints read: one stored invoice or credit note of the
// invoice family (`fatte` with its `fatmo` lines) with its document type,
// party, delivery site, payment term, VAT summary and transport data, all
// read once per document.  Null texts read as empty, Null numbers as 0.
// Nothing here writes to the database or to the working context: the
// prints never change the session's list, discount or year.

#include "data/database.h"
#include "data/decimal.h"
#include "sales/delivery/stampa_bolle.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vesk::sales::emesse {

// The document type as the prints read it (`tipodoc`).
struct TipoStampa {
    QString codice;             // coddoc
    QString titolo;             // testos: the printed title, up to 25 characters
    bool fornitore = false;     // archi "F": the party is a supplier
    bool trasporto = false;     // stafi "SI": the transport data are printed
    QString numeratore;         // numeratore
    bool trovato = false;
};

// The party of a printed document: a customer (`clienti`) or, for a type
// whose `archi` is "F", a supplier (`fornitori`).  A code with no record
// reads as an empty party with `trovata` false.
struct ParteStampa {
    bool trovata = false;
    bool fornitore = false;
    qint64 codice = 0;
    QString nome;               // dsccliente / dscfornitore, at most 45 characters
    QString indirizzo;
    QString cap;
    QString citta;
    QString provincia;
    QString piva;
    std::optional<int> codpagamento;    // none when the field is empty
    // The customer's marks, one character each, a blank when it has none;
    // a supplier has none (always blanks).
    QString classe = QStringLiteral(" ");
    QString affidabilita = QStringLiteral(" ");
    QString disk3 = QStringLiteral(" ");    // "S": reference lines print their delivery note's site
};

// A delivery site as the prints show it.
using SedeStampa = delivery::SedeDocumento;

// One line of the document, in line order.
struct RigaStampa {
    int numero = 0;             // bns
    QString codice;             // articoli
    QString descrizione;
    QString unita;              // unitam
    Decimal quantita;
    Decimal prezzo;
    Decimal sconto;
    Decimal totale;             // totrig
    QString iva;                // 2-character code as stored
    QString tipo;               // bflag1: "V" sale, "O" free goods, "S" goods discount
    QString tipmov;             // "AR" item line, "NO" note line
    // The delivery note the line comes from (0 when none) and its date.
    int numbo = 0;
    int annobo = 0;
    QDate databo;
    // The site of that delivery note (`bolte.codsede` under the document's
    // customer), when the note and its site are on file.
    std::optional<SedeStampa> sedeBolla;

    // A line whose description begins with "Rif" refers to a delivery note
    // and prints bold.
    bool riferimento() const { return descrizione.startsWith(QStringLiteral("Rif")); }
    // What the discount column shows when the discount is 0: "OM" for free
    // goods, "SM" for a goods discount, else nothing.
    QString segnoSconto() const;
};

// One printed row of the VAT summary.
struct RigaRiepilogo {
    QString codice;             // the VAT code, as stored
    QString descrizione;        // aliquote.dscbreve, empty when the code is not on file
    Decimal imponibile;
    Decimal imposta;
};

// One stored document as its prints read it.
struct FatturaStampa {
    int societa = 0;
    int anno = 0;
    int numero = 0;
    QDate data;                 // dataor
    QString serie;              // codtipdoc
    TipoStampa tipo;            // of the header's tipodoc
    QString causa;
    qint64 cliente = 0;         // the party's code
    int codsede = 0;
    ParteStampa parte;
    // The delivery site: a customer's site `codsede` (none for 0 or a code
    // not on file); for a supplier document, the first by name of the
    // destinations kept under customer 999999.
    std::optional<SedeStampa> sede;
    // The payment term: the document's code, else the party's; its
    // description empty when `tabsca` has no such row.
    std::optional<int> codpagamento;
    QString pagamento;          // tdsc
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
    // Transport data as stored; an absent value prints as nothing.
    QString porto;
    QString acura;
    QString aspetto;
    std::optional<double> colli;
    std::optional<double> peso;
    QDate dataUscita;           // dataus
    QString oraUscita;          // oraus, "HH:MM" or "HH:MM:SS"
    QString note;
    QString fileXml;            // filexml: the e-invoice file made for it
    QList<RigaStampa> righe;

    // The summary rows and, when the document has expenses, the expenses
    // row after them: what the summary boxes print, in order.
    QList<RigaRiepilogo> righeRiepilogo() const;
};

// The document `numero` of company `societa` and year `anno`, with its
// lines and everything its prints show; none when there is no such
// document.  Read in one read transaction.
Result<std::optional<FatturaStampa>> leggiFatturaStampa(const data::Database &db, int societa, int anno, int numero);

// The party lookups of the prints, each read once per document.
// The customer `cliente` with its site `sede` (none for 0 or a code the
// customer has no site for).
Result<std::pair<ParteStampa, std::optional<SedeStampa>>> anagr(const data::Database &db, qint64 cliente, int sede);
// The supplier `fornitore` and the first by name of the destinations kept
// under customer 999999 (none when it has none).
Result<std::pair<ParteStampa, std::optional<SedeStampa>>> anagrf(const data::Database &db, qint64 fornitore);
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
