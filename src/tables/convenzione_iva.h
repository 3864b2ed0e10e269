#pragma once
// The VAT-code convention the documents rely on: a taxable code is its
// rate written with two digits ("22", "04"), and codes of 50 and more carry
// no tax.  Totals that read the rate from the code and totals that read
// `perce` agree only while every row follows it, so the VAT grid refuses a
// row that does not.

#include "data/result.h"

#include <QString>
#include <QVariant>

namespace vesk::tables {

inline constexpr int PrimoCodiceEsente = 50;

inline const QString MessaggioAliquotaEsente =
    QStringLiteral("ATTENZIONE !!! I codici Iva da 50 in su non hanno imposta: la percentuale deve essere 0");

// The rate a line takes from its VAT code alone: the code's numeric value,
// or 0 for codes of 50 and more.
double aliquotaDaCodice(const QString &codice);
// Refuses a row whose code is 50 or more with a rate that is not 0.
Status controllaAliquota(const QString &codice, const QVariant &perce);

} // namespace vesk::tables
