#pragma once
// The electronic invoices (FatturaPA 1.2, "FPR12"): one XML file per
// invoice in the company's invoice folder, named "IT" + sender code + "_"
// + a progressive of five characters + ".xml".  Each invoice is built in
// memory and checked first: schema validity (the official schema, built
// into the program) and the exchange system's arithmetic on lines,
// summary groups and total.  Only a file that passes everything is
// written, under a temporary name renamed into place, and only then does
// the invoice's `filexml` name it.  A refused invoice gets a status line
// with the reason and keeps its `filexml`.

#include "data/database.h"
#include "documents/salvataggio.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace vesk::data {
class Schema;
}

namespace vesk::sales::emesse {

inline const QString MsgSocietaMancanteXml =
    QString::fromUtf8("ATTENZIONE!!! Errore grave: impossibile trovare i dati della società ...");

// What a run takes from the session.
struct ParametriXml {
    int societa = 0;            // codice_societa
    int anno = 0;               // anno_lavoro: the year of the invoices
    QString indirizzoPec;       // indirizzo_pec: the company's own certified address
};

// Which invoices: numbers `dal`..`al` when `dal` is not 0, else the ticked
// ones (`sel` "X"); always of the company and year, in number order.
struct SelezioneXml {
    qint64 dal = 0;
    qint64 al = 0;
};

// What the run tells as it goes: the status lines, and the file in hand.
struct AvvisiXml {
    std::function<void(const QString &)> stato;
    std::function<void(const QString &)> file;
};

struct EsitoXml {
    int scritte = 0;        // files written
    int rifiutate = 0;      // invoices refused, each named in a status line
};

// Writes the files of the selected invoices.  Refused as a whole, with
// nothing written: the company record missing (MsgSocietaMancanteXml,
// Causa::Scomparsa), the invoice folder empty or missing, a sender code
// that cannot be part of a file name.
Result<EsitoXml> creaFileXml(const data::Database &db, const ParametriXml &p, const SelezioneXml &s,
                             const AvvisiXml &avvisi);

// The checked file of one invoice, as the run would write it now; the
// failure is the reason in plain Italian ("partita IVA cliente non
// valida", the schema's complaint...).
Result<QByteArray> fatturaXml(const data::Database &db, const ParametriXml &p,
                              const documents::ChiaveDocumento &chiave);

// Whether the file at `percorso` is still the invoice's own checked file:
// it validates against the schema and holds exactly what the writer would
// write now (a file edited by hand or an invoice changed since is not).
// The sending checks each file with this just before it leaves.
Status controllaFileFattura(const data::Database &db, const ParametriXml &p,
                            const documents::ChiaveDocumento &chiave, const QString &percorso);

// Validates `xml` against the FatturaPA schema built into the program
// (compiled once per process); the failure names the first fault.
Status validaSchemaFatturaPA(const QByteArray &xml);

// The tables the e-invoices own: the progressive counter per sender.
void registerTables(data::Schema &schema);

} // namespace vesk::sales::emesse
