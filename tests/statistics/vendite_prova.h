#pragma once
// A company database with the sales documents, customers, sites, agents
// and items, and helpers that write invoices, delivery notes and lines.

#include "admin/admin.h"
#include "customers/customers.h"
#include "documents/documents.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "sales/delivery/delivery.h"
#include "sales/invoicing/invoicing.h"
#include "sales/orders/orders.h"
#include "statistics/statistics.h"
#include "suppliers/suppliers.h"
#include "tables/tables.h"
#include "testbase.h"

#include <QDate>
#include <gtest/gtest.h>

namespace vesk::test {

inline data::Schema schemaVendite()
{
    data::Schema s;
    admin::registerCompanyTables(s);
    tables::registerTables(s);
    suppliers::registerTables(s);
    customers::registerTables(s);
    items::registerTables(s);
    pricelists::registerTables(s);
    documents::registerTables(s);
    sales::orders::registerTables(s);
    sales::delivery::registerTables(s);
    sales::invoicing::registerTables(s);
    statistics::registerTables(s);
    return s;
}

inline QString v(const char *t) { return QString::fromUtf8(t); }

class VenditeProva : public testing::Test {
protected:
    void SetUp() override
    {
        auto aperto = data::Database::open(home() + QStringLiteral("/vendite.db"), data::OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        auto r = data::bringUpToDate(db, schemaVendite(), data::Store::Company);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void inserisci(const char *tabella, const data::Values &valori)
    {
        auto i = db.insert(v(tabella), valori);
        ASSERT_TRUE(i.ok()) << tabella << ": " << i.error().toStdString();
    }

    // A header of `fatte` (or `bolte` when `bolla`); an empty date is left unset.
    void documento(bool bolla, int societa, int anno, int numero, qint64 cliente, int sede, const char *tipodoc,
                   const char *dataor, const char *dataus = "")
    {
        data::Values h{{v("codutente"), societa}, {v("anno"), anno}, {v("numero"), numero}, {v("cliente"), cliente},
                       {v("codsede"), sede},      {v("tipodoc"), v(tipodoc)}};
        if (*dataor)
            h.append({v("dataor"), QDate::fromString(v(dataor), Qt::ISODate)});
        if (*dataus)
            h.append({v("dataus"), QDate::fromString(v(dataus), Qt::ISODate)});
        inserisci(bolla ? "bolte" : "fatte", h);
    }

    // A line; an invalid QVariant leaves the field empty.
    void riga(bool bolla, int societa, int anno, int numero, int bns, const char *articolo, QVariant quantita,
              QVariant costof, QVariant totrig, QVariant prezzo = {}, const char *tipmov = "AR")
    {
        data::Values l{{v("codute"), societa}, {v("bannoc"), anno}, {v("bnumer"), numero}, {v("bns"), bns},
                       {v("articoli"), v(articolo)}};
        if (*tipmov)
            l.append({v("tipmov"), v(tipmov)});
        const std::pair<const char *, QVariant> facoltativi[] = {
            {"quantita", quantita}, {"costof", costof}, {"totrig", totrig}, {"prezzo", prezzo}};
        for (const auto &[campo, valore] : facoltativi)
            if (valore.isValid())
                l.append({v(campo), valore});
        inserisci(bolla ? "bolmo" : "fatmo", l);
    }

    data::Database db;
};

} // namespace vesk::test
