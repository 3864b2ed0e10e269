#pragma once
// What the document prints read, and the rules they share: the document
// type, the party of a document (a customer with its delivery site, or a
// supplier with the destination of supplier documents) as its page
// headers print it, the company record of the letterhead, one delivery
// note (or another document laid out as one) with its lines, the reason a
// print skips a note whose customer is missing, and the spacing that
// right-aligns a printed quantity.
// Nothing here writes to the database or to the working context.

#include "core/intervallo_numeri.h"
#include "data/database.h"
#include "data/decimal.h"
#include "documents/disposizione.h"
#include "documents/documento_stampa.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vesk::sales::delivery {

// The customer's fields that a document header prints, as every
// document print reads a party.  The class and reliability codes are one
// character each, a blank when the customer has none.
using ClienteDocumento = documents::ParteStampa;

// The delivery site's fields that a document header prints.
using SedeDocumento = documents::SedeStampa;

// The party of a document: its customer, and its delivery site when the
// document names one that exists.
using documents::Anagrafica;

// The customer `cliente` with the site `sede` of that customer; none when
// the customer is not in `clienti`.  A site code that the customer has no
// site for (such as 0) gives no site.
Result<std::optional<Anagrafica>> anagr(const data::Database &db, qint64 cliente, qint64 sede);

// The supplier `fornitore` as a document's party (`trovata` false when it
// is not in `fornitori`), with the destination of supplier documents: the
// first by name of the sites kept under customer 999999, none when there
// is none.
Result<Anagrafica> anagrf(const data::Database &db, qint64 fornitore);

// The document type as the prints read it (`tipodoc`).
struct TipoStampa {
    QString codice;             // coddoc
    QString titolo;             // testos: the printed title, up to 25 characters
    bool fornitore = false;     // archi "F": the party is a supplier
    bool trasporto = false;     // stafi "SI": the transport data are printed
    QString numeratore;         // numeratore
    bool trovato = false;
};

// The type `codice`; `trovato` false when `tipodoc` has no such row.
Result<TipoStampa> leggiTipoStampa(const data::Database &db, const QString &codice);

// The company record `utenti` as the letterhead prints it, read as every
// document print reads it.
using documents::DittaDocumento;
using documents::dittaDa;
using documents::leggiDitta;
using documents::rigaDitta;

// A delivery note (or another document laid out as one) and its lines, as
// its prints read them.
using documents::BollaStampa;
using documents::RigaBollaStampa;

// The delivery note `numero` of company `societa` and year `anno`, with
// its lines, party, payment and department; none when there is no such
// note.  `disposizione` names the tables read: the delivery notes'
// (`bolte`, `bolmo`), or those of another kind laid out as them (the
// returns' `reste`, `resmo`).  A document whose type's `archi` is "F"
// names a supplier: its party comes from `fornitori` (`anagrf`), and when
// the document holds no payment term the supplier's is printed.
Result<std::optional<BollaStampa>> leggiBollaStampa(const data::Database &db, int societa, int anno, int numero,
                                                    const documents::Disposizione &disposizione);
Result<std::optional<BollaStampa>> leggiBollaStampa(const data::Database &db, int societa, int anno, int numero);

// The reason a delivery note or invoice print skips a number whose
// customer is not in the archive.
QString motivoClienteMancante(qint64 cliente);
// The same for a document whose party is a supplier.
QString motivoFornitoreMancante(qint64 fornitore);

// The blanks that right-align a printed quantity, and the quantity so
// printed.
using documents::quantitaStampata;
using documents::spaziQuantita;

} // namespace vesk::sales::delivery
