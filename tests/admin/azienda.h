#pragma once
// A company database with every declared table, open as after the login
// of operator 1 into company 1 for the working year 2024.

#include "data/database.h"

#include <QVariantList>
#include <gtest/gtest.h>

namespace vesk::test {

class Azienda : public testing::Test {
protected:
    void SetUp() override;

    // Inserts a row given as field names and values, in order.
    void riga(const QString &tabella, const QStringList &campi, const QVariantList &valori);
    // The rows of `sql` as text, one line per row, fields joined by "|".
    QStringList righe(const QString &sql) const;
    // Whether the window `nome` is open, once closed windows are gone.
    static bool aperta(const QString &nome);
    // Every table of the company database with its number of rows.
    QStringList conteggi(const data::Database &db) const;

    data::Database azienda;
};

// A value that reads back as SQL NULL.
inline QVariant nullo() { return QVariant(); }

} // namespace vesk::test
