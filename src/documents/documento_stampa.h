#pragma once
// A document as its prints read it, for either party: the header's common
// values (number, date, reason, payment, transport data), the party as a
// page header prints it (a customer from `clienti`, a supplier from
// `fornitori`), the delivery site, and the lines, all read once through
// the layout of the document's kind (documents/documento_letto.h).  The
// header row stays with it for the fields of a layout's own.
// Null texts read as empty, null amounts as 0.  Nothing here writes to
// the database or to the working context.

#include "data/database.h"
#include "data/decimal.h"
#include "documents/documento_letto.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vesk::documents {

struct ChiaveDocumento;

// A delivery site (or a supplier document's destination) as the prints
// show it.
struct SedeStampa {
    QString nome;               // desede
    QString indirizzo;
    QString cap;
    QString citta;
    QString provincia;
};

// The party of a printed document.  A code with no record reads as an
// empty party with `trovata` false.
struct ParteStampa {
    bool trovata = false;
    bool fornitore = false;
    qint64 codice = 0;
    QString nome;               // dsccliente / dscfornitore
    QString indirizzo;
    QString cap;
    QString citta;
    QString provincia;
    QString piva;
    std::optional<int> codpagamento;    // none when the field is empty
    // A customer's discount and price list; a supplier has none.
    int sconto = 0;
    QString listino;            // codlis
    // The customer's marks, one character each, a blank when it has none;
    // a supplier has none (always blanks).
    QString classe = QStringLiteral(" ");
    QString affidabilita = QStringLiteral(" ");
    QString disk3 = QStringLiteral(" ");    // "S": reference lines print their delivery note's site
};

// The values of a header that every document print shows.
struct TestataStampa {
    int societa = 0;
    int anno = 0;
    int numero = 0;
    QDate data;                 // dataor
    // The party's code: the customer's, or on a supplier's document the
    // supplier's.
    qint64 cliente = 0;
    QString causa;
    // The payment terms' description: of the document's code, or of the
    // party's when the document holds none; empty when `tabsca` has no row.
    QString pagamento;
    // Transport data as stored; an absent value prints as nothing.
    QString aspetto;
    QString porto;
    QString acura;
    QString note;
    std::optional<double> colli;
    std::optional<double> peso;
    QDate dataUscita;           // dataus
    QString oraUscita;          // oraus, "HH:MM" or "HH:MM:SS"
};

// The company record `utenti` as the letterhead of a document prints it.
struct DittaDocumento {
    QString nome;               // dscutente
    QString indirizzo;
    QString cap;
    QString localita;
    QString provincia;          // pr
    QString telefono1;
    QString telefono2;
    QString piva;
    QString email;
    QString banca;
    QString iban;
};

// The record of company `societa`; none when it has no row.
Result<std::optional<DittaDocumento>> leggiDitta(const data::Database &db, int societa);
// The row of company `societa` in `utenti`; none when it has none.
Result<std::optional<data::Row>> rigaDitta(const data::Database &db, int societa);
// The letterhead's fields of the company row `u`.
DittaDocumento dittaDa(const data::Row &u);

// One line of a document, in line order.
struct RigaStampa {
    int numero = 0;             // bns
    QString codice;             // articoli
    QString descrizione;
    QString unita;              // unitam
    Decimal quantita;
    // The price of a sale, the final cost of a purchase.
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

// The party of a transport document (a delivery note, or a return laid out
// as one): its customer, or its supplier, and the delivery site (or the
// destination of supplier documents) when it has one.
struct Anagrafica {
    ParteStampa cliente;
    std::optional<SedeStampa> sede;
};

// One line of a transport document as its prints show it.
struct RigaBollaStampa {
    QString codice;             // articoli
    QString descrizione;
    QString unita;              // unitam
    std::optional<Decimal> quantita;    // none when the line holds none
    // What the continuous form marks: the line's kind (bflag1: "V" sale,
    // "O" free goods, "S" goods discount), its discount and its total,
    // none when the line holds none.
    QString tipo = {};
    std::optional<Decimal> sconto = {};
    std::optional<Decimal> totale = {};  // totrig
};

// A transport document as its prints read it: the header values every
// document print shows, and those of a delivery note.
struct BollaStampa : TestataStampa {
    qint64 sede = 0;            // codsede, 0 when none
    // The department line: present when the document's codrep holds a
    // value (a stored 0 too); its text is the department's name, or empty
    // when `reparti` has no such code.
    std::optional<QString> reparto;
    // True when the document's type names a supplier (`archi` "F").
    bool fornitore = false;
    // None when the party is not in its archive (`clienti`, or `fornitori`
    // for a supplier's type).
    std::optional<Anagrafica> anagrafica;
    QList<RigaBollaStampa> righe;   // in line-number order
};

// The leading blanks that right-align a printed quantity: with L the
// characters of the quantity's integer part (the largest whole number not
// above it, minus sign included), 7 - L when L is below 4, else 6 - L;
// never below 0, so a quantity too wide simply starts at its column.
int spaziQuantita(Decimal quantita);
// The quantity as the document prints it: those blanks, then the value
// with the mask "###,##0.00".
QString quantitaStampata(Decimal quantita);

// One document as the prints read it.
struct DocumentoStampa : TestataStampa {
    // The header row as read, for the fields of a layout's own.
    data::Row testata;
    // The stored site code (0 when none), and the site it names under the
    // customer (none for 0, a code not on file, or a supplier).
    int codsede = 0;
    std::optional<SedeStampa> sede;
    ParteStampa parte;
    // The payment term: the document's code, else the party's.
    std::optional<int> codpagamento;
    QList<RigaStampa> righe;
};

// A field of a row read as the prints read it: a text rtrimmed (empty when
// null or missing), a whole number (none when null, blank or missing), a
// real (none when null or missing), an amount (0 when null or missing), a
// date from its first ten characters.
QString testoStampa(const data::Row &r, const QString &campo);
std::optional<int> interoStampa(const data::Row &r, const QString &campo);
std::optional<double> realeStampa(const data::Row &r, const QString &campo);
Decimal decimaleStampa(const data::Row &r, const QString &campo);
QDate dataStampa(const data::Row &r, const QString &campo);

// The party of side `lato` from its archive's row `riga`, with code `codice`.
ParteStampa parteDa(const data::Row &riga, Lato lato, qint64 codice);
// The party `codice` of side `lato` read by `leggiParte`; an empty party
// (`trovata` false) when it is not in its archive.
Result<ParteStampa> parteStampa(const data::Database &db, Lato lato, qint64 codice);
// The site `sede` of customer `cliente`; none for a code the customer has
// no site for (such as 0).
Result<std::optional<SedeStampa>> leggiSede(const data::Database &db, qint64 cliente, qint64 sede);
SedeStampa sedeDa(const data::Row &r);
// The description of payment term `codice`; empty when `tabsca` has no row.
Result<QString> descrizionePagamento(const data::Database &db, int codice);

// The common header values of `testata`, a header laid out by `d`.
TestataStampa testataDa(const data::Row &testata, const Disposizione &d);
// The lines of a document as the prints read them.
QList<RigaStampa> righeDa(const data::Rows &righe);

// The document `chiave` of the kind laid out by `d` read through
// `leggiDocumento`, with the party of the layout's side, the site of a
// customer's document and the payment's description; none when there is
// no such header.  `letto`, when given, receives the rows read (the lines
// as stored, for a layout that reads them its own way).
Result<std::optional<DocumentoStampa>> leggiDocumentoStampa(const data::Database &db, const Disposizione &d,
                                                            const ChiaveDocumento &chiave,
                                                            DocumentoLetto *letto = nullptr);

} // namespace vesk::documents
