#pragma once
// A small stock to post into: a company database with the item, barcode,
// price-list and journal tables, helpers that add items, barcodes and list
// rows, and readers of the counters.  The document tests of the sales,
// purchase and inventory folders start from it too.

#include "data/database.h"
#include "data/schema.h"
#include "items/giacenze.h"
#include "items/items.h"
#include "pricelists/pricelists.h"
#include "tables/tables.h"
#include "testbase.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <ostream>

namespace vesk::test {

// The counters of an item.
struct ContatoriArticolo {
    double qinv = 0, qacq = 0, qven = 0, qres = 0, qgia = 0, valgia = 0, cosmp = 0;
    friend bool operator==(const ContatoriArticolo &, const ContatoriArticolo &) = default;
    friend std::ostream &operator<<(std::ostream &os, const ContatoriArticolo &c)
    {
        return os << "qinv " << c.qinv << " qacq " << c.qacq << " qven " << c.qven << " qres " << c.qres << " qgia "
                  << c.qgia << " valgia " << c.valgia << " cosmp " << c.cosmp;
    }
};

// The counters of a barcode and its label mark.
struct ContatoriBarcode {
    double einv = 0, eacq = 0, eres = 0, even = 0, egia = 0;
    std::string flagean;
    friend bool operator==(const ContatoriBarcode &, const ContatoriBarcode &) = default;
    friend std::ostream &operator<<(std::ostream &os, const ContatoriBarcode &c)
    {
        return os << "einv " << c.einv << " eacq " << c.eacq << " eres " << c.eres << " even " << c.even << " egia "
                  << c.egia << " flagean '" << c.flagean << "'";
    }
};

class MagazzinoProva : public testing::Test {
protected:
    void SetUp() override
    {
        data::Schema schema;
        tables::registerTables(schema);
        items::registerTables(schema);
        pricelists::registerTables(schema);
        auto aperto = data::Database::open(home() + QStringLiteral("/magazzino.db"), data::OpenMode::Create);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
    }

    // Empties the stock, for a table of cases run in one test.
    void svuota()
    {
        for (const char *t : {"articoli", "codean", "listi01", "movimag"})
            ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t)).ok());
    }

    // The given fields replace the defaults of the same name.
    static void unisci(data::Values &v, const data::Values &campi)
    {
        for (const auto &campo : campi) {
            auto it = std::find_if(v.begin(), v.end(), [&](const auto &x) { return x.first == campo.first; });
            if (it != v.end())
                it->second = campo.second;
            else
                v.append(campo);
        }
    }

    // An item with the given counters and costs (others 0).
    void articolo(const QString &codart, const data::Values &campi = {})
    {
        data::Values v{{QStringLiteral("codart"), codart}, {QStringLiteral("desart"), QString(QStringLiteral("ARTICOLO ") + codart)},
                       {QStringLiteral("prisec"), 1}};
        unisci(v, campi);
        auto r = db.insert(QStringLiteral("articoli"), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void barcode(const QString &ean, const QString &codare, const data::Values &campi = {})
    {
        data::Values v{{QStringLiteral("eanare"), ean}, {QStringLiteral("codare"), codare}};
        unisci(v, campi);
        auto r = db.insert(QStringLiteral("codean"), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void listino(const QString &codlis, const QString &codart, double fconv)
    {
        auto r = db.insert(QStringLiteral("listi01"), {{QStringLiteral("codlis"), codlis},
                                                       {QStringLiteral("codart"), codart},
                                                       {QStringLiteral("FConv"), fconv}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    data::Row riga(const QString &tabella, const QString &campo, const QString &codice)
    {
        auto r = db.first(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE ") + campo +
                              QStringLiteral(" = ?"),
                          {codice});
        EXPECT_TRUE(r.ok() && r->has_value()) << codice.toStdString();
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    // Values read back rounded to 4 decimals, so sums of doubles compare.
    static double a4(const data::Row &r, const char *campo)
    {
        return arrotonda(r.real(QString::fromLatin1(campo)), 4);
    }

    ContatoriArticolo contatori(const QString &codart)
    {
        const data::Row r = riga(QStringLiteral("articoli"), QStringLiteral("codart"), codart);
        if (r.size() == 0)
            return {};
        return {a4(r, "qinv"), a4(r, "qacq"), a4(r, "qven"), a4(r, "qres"), a4(r, "qgia"), a4(r, "valgia"),
                a4(r, "cosmp")};
    }

    ContatoriBarcode contatoriEan(const QString &ean)
    {
        const data::Row r = riga(QStringLiteral("codean"), QStringLiteral("eanare"), ean);
        if (r.size() == 0)
            return {};
        return {a4(r, "einv"), a4(r, "eacq"), a4(r, "eres"), a4(r, "even"), a4(r, "egia"),
                r.text(QStringLiteral("flagean")).toStdString()};
    }

    data::Database db;
};

} // namespace vesk::test
