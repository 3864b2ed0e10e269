#pragma once
// A company database with the purchase tables and the statistics' work
// tables, and helpers that write supplier invoices and their lines.

#include "admin/admin.h"
#include "documents/documents.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "purchases/invoices/invoices.h"
#include "purchases/orders/orders.h"
#include "statistics/statistics.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"
#include "customers/customers.h"
#include "testbase.h"

#include <QDate>
#include <gtest/gtest.h>

namespace vesk::test {

inline data::Schema schemaStatistiche()
{
    data::Schema s;
    admin::registerCompanyTables(s);
    tables::registerTables(s);
    suppliers::registerTables(s);
    customers::registerTables(s);
    items::registerTables(s);
    pricelists::registerTables(s);
    documents::registerTables(s);
    purchases::orders::registerTables(s);
    purchases::invoices::registerTables(s);
    statistics::registerTables(s);
    return s;
}

inline QString q(const char *t) { return QString::fromUtf8(t); }

class StatisticheProva : public testing::Test {
protected:
    void SetUp() override
    {
        auto aperto = data::Database::open(home() + QStringLiteral("/stat.db"), data::OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        auto r = data::bringUpToDate(db, schemaStatistiche(), data::Store::Company);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    // A supplier invoice header; an empty `datafa` leaves the invoice date unset.
    void fattura(int societa, int anno, int numero, const char *datafa, qint64 fornitore, const char *nome,
                 double totimp, const char *dataor = nullptr)
    {
        data::Values v{{q("codutente"), societa}, {q("anno"), anno},           {q("numero"), numero},
                       {q("codfor"), fornitore},  {q("dscfornitore"), q(nome)}, {q("totimp"), totimp},
                       {q("tipodoc"), q("FATTACQIMM")}};
        if (*datafa)
            v.append({q("datafa"), QDate::fromString(q(datafa), Qt::ISODate)});
        v.append({q("dataor"), QDate::fromString(q(dataor ? dataor : (*datafa ? datafa : "2026-01-01")), Qt::ISODate)});
        auto i = db.insert(q("testaof"), v);
        ASSERT_TRUE(i.ok()) << i.error().toStdString();
    }

    // A line of an invoice; an invalid QVariant leaves the field empty.
    void riga(int societa, int anno, int numero, int bns, const char *articolo, QVariant quantita, QVariant costof,
              QVariant totrig, QVariant iva = q("22"), QVariant annobo = {}, const char *descrizione = "VITE")
    {
        data::Values v{{q("codutente"), societa}, {q("bannoc"), anno}, {q("bnumer"), numero}, {q("bns"), bns},
                       {q("articoli"), q(articolo)}, {q("descrizione"), q(descrizione)}, {q("unitam"), q("PZ")},
                       {q("desgru"), q("FERRAMENTA")}, {q("tipmov"), q("AR")}};
        const std::pair<const char *, QVariant> facoltativi[] = {
            {"quantita", quantita}, {"costof", costof}, {"totrig", totrig}, {"iva", iva}, {"annobo", annobo}};
        for (const auto &[campo, valore] : facoltativi)
            if (valore.isValid())
                v.append({q(campo), valore});
        auto i = db.insert(q("ordinif"), v);
        ASSERT_TRUE(i.ok()) << i.error().toStdString();
    }

    data::Database db;
};

} // namespace vesk::test
