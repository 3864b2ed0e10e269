#pragma once
// What an electronic invoice is read from: the company's record, checked
// once for every file, and the invoice with its customer and lines, read
// in one read transaction.

#include "data/database.h"
#include "documents/salvataggio.h"

#include <QList>
#include <QString>
#include <optional>

namespace vesk::sales::emesse::fatturapa {

struct Societa {
    QString mittente;       // sender code
    QString codfis;
    QString nome;           // the legal name as stored
    QString indirizzo;      // cleaned
    QString cap;
    QString comune;
    QString provincia;
    QString cartella;       // the invoice folder
};

// The company's record, cleaned as the file writes it; none when missing.
Result<std::optional<Societa>> leggiSocieta(const data::Database &db, int societa);

// What makes every file of the company impossible: said once, nothing
// written.  The invoice folder, when it is usable.
Result<QString> controllaSocieta(const Societa &s);

struct Letta {
    data::Row testata;
    std::optional<data::Row> cliente;
    QList<data::Row> righe;
    QString numeratore;     // the invoice's own, else its type's series
};

// The invoice of `chiave`, or none when it is not in the archive.
Result<std::optional<Letta>> leggiFattura(const data::Database &db, const documents::ChiaveDocumento &chiave);

} // namespace vesk::sales::emesse::fatturapa
