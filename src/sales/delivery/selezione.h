#pragma once
// The selection of the documents a list shows, as a selection dialog hands
// it over: year, dates, numbers, status and customer (by code, or by name
// when no code is given), turned into one condition with bound values
// over a document header table.  Also the last number of a document
// type's series, which the dialogs show.

#include "data/database.h"
#include "documents/disposizione.h"

#include <QDate>

namespace vesk::sales::delivery {

struct SelezioneDocumenti {
    int societa = 0;
    int anno = 0;
    QString tipo;               // the document type chosen (empty: every type)
    QDate dal, al;              // none: no bound
    int numeroDal = 0;          // 0: no bound
    int numeroAl = 0;
    qint64 cliente = 0;         // 0: any customer
    QString nomeCliente;        // with no code: the customer's name, when it does not start with a blank
    QString stato;              // "B", "F", ... ; empty: every status
    friend bool operator==(const SelezioneDocumenti &, const SelezioneDocumenti &) = default;
};

// The condition over the header table of `d`: company and year always,
// then each bound that is set.  The type is compared only when
// `conTipo` (the delivery-note list shows every type of its table).
data::CondizioneSql condizioneSelezione(const SelezioneDocumenti &s, const documents::Disposizione &d,
                                        bool conTipo = false);

// The last number of the series of document type `tipo` for the company
// and year: 0 when the type, its series or the year's row is missing.
Result<qint64> ultimoNumeroTipo(const data::Database &db, int societa, int anno, const QString &tipo);

} // namespace vesk::sales::delivery
