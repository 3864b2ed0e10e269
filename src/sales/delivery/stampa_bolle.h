#pragma once
// What the document prints read, and the rules they share: the party of a
// document (customer and delivery site) as its page headers print it, the
// company record of the letterhead, one delivery note with its lines, the
// reason a print skips a note whose customer is missing, and the spacing
// that right-aligns a printed quantity.
// Nothing here writes to the database or to the working context.

#include "core/intervallo_numeri.h"
#include "data/database.h"
#include "data/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vesk::sales::delivery {

// The customer's fields that a document header prints.  The class and
// reliability codes are one character each, a blank when the customer has
// none.
struct ClienteDocumento {
    qint64 codice = 0;
    QString nome;               // dsccliente
    QString indirizzo;
    QString cap;
    QString citta;
    QString provincia;
    QString piva;
    std::optional<int> codpagamento;    // none when the field is empty
    int sconto = 0;
    QString listino;            // codlis
    QString classe = QStringLiteral(" ");
    QString affidabilita = QStringLiteral(" ");
    QString disk3 = QStringLiteral(" ");    // "S": the customer's invoices print the delivery notes' sites
};

// The delivery site's fields that a document header prints.
struct SedeDocumento {
    QString nome;               // desede
    QString indirizzo;
    QString cap;
    QString citta;
    QString provincia;
};

// The party of a document: its customer, and its delivery site when the
// document names one that exists.
struct Anagrafica {
    ClienteDocumento cliente;
    std::optional<SedeDocumento> sede;
};

// The customer `cliente` with the site `sede` of that customer; none when
// the customer is not in `clienti`.  A site code that the customer has no
// site for (such as 0) gives no site.
Result<std::optional<Anagrafica>> anagr(const data::Database &db, qint64 cliente, qint64 sede);

// The company record `utenti` as the letterhead prints it.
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

// One line of a delivery note as its prints show it.
struct RigaBollaStampa {
    QString codice;             // articoli
    QString descrizione;
    QString unita;              // unitam
    std::optional<Decimal> quantita;    // none when the line holds none
    // What the continuous form marks: the line's kind (bflag1: "V" sale,
    // "O" free goods, "S" goods discount), its discount and its total,
    // none when the line holds none.
    QString tipo = {};
    std::optional<double> sconto = {};
    std::optional<double> totale = {};  // totrig
};

// A delivery note as its prints read it.
struct BollaStampa {
    int societa = 0;
    int anno = 0;
    int numero = 0;
    QDate data;                 // dataor
    qint64 cliente = 0;
    qint64 sede = 0;            // codsede, 0 when none
    QString causa;
    // The department line: present when the note's codrep holds a value (a
    // stored 0 too); its text is the department's name, or empty when
    // `reparti` has no such code.
    std::optional<QString> reparto;
    // The payment terms' description: of the note's code, or of the
    // customer's when the note holds none; empty when `tabsca` has no row.
    QString pagamento;
    // Transport data, as stored; an absent value prints as nothing.
    QString aspetto;
    QString porto;
    QString acura;
    QString note;
    std::optional<double> colli;
    std::optional<double> peso;
    QDate dataUscita;           // dataus
    QString oraUscita;          // oraus, "HH:MM" or "HH:MM:SS"
    // None when the note's customer is not in `clienti`.
    std::optional<Anagrafica> anagrafica;
    QList<RigaBollaStampa> righe;   // in line-number order
};

// The delivery note `numero` of company `societa` and year `anno`, with
// its lines, party, payment and department; none when there is no such
// note.
Result<std::optional<BollaStampa>> leggiBollaStampa(const data::Database &db, int societa, int anno, int numero);

// The reason a delivery note or invoice print skips a number whose
// customer is not in the archive.
QString motivoClienteMancante(qint64 cliente);

// The leading blanks that right-align a printed quantity: with L the
// characters of the quantity's integer part (the largest whole number not
// above it, minus sign included), 7 - L when L is below 4, else 6 - L;
// never below 0, so a quantity too wide simply starts at its column.
int spaziQuantita(Decimal quantita);
// The quantity as the document prints it: those blanks, then the value
// with the mask "###,##0.00".
QString quantitaStampata(Decimal quantita);

} // namespace vesk::sales::delivery
