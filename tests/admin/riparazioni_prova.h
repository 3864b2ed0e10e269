#pragma once
// The archive-check window lis03 over a company database, for the tests of
// the repairs each folder registers for it: rows written as field lists,
// read back as text, and the window opened as the menu opens it.

#include "admin/lis03.h"
#include "tables/finestre_prova.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace vesk::test {

class Riparazioni : public prove_tabelle::FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2024;
    }

    lis03 *apri() { return FinestreTabelle::apri<lis03>(lis03::nome); }

    // Inserts a row given as field names and values, in order.
    void riga(const QString &tabella, const QStringList &campi, const QVariantList &valori)
    {
        ASSERT_EQ(campi.size(), valori.size());
        data::Values v;
        for (int i = 0; i < campi.size(); ++i)
            v.append({campi[i], valori[i]});
        inserisci(tabella, v);
    }

    // The rows of `sql` as text, one line per row, fields joined by "|".
    QStringList righe(const QString &sql) const
    {
        auto rows = db.query(sql);
        EXPECT_TRUE(rows.ok()) << rows.error().toStdString();
        QStringList out;
        for (const data::Row &r : rows.valueOr({})) {
            QStringList campi;
            for (int i = 0; i < r.size(); ++i)
                campi << (r.value(i).isNull() ? QStringLiteral("null") : r.value(i).toString());
            out << campi.join(QLatin1Char('|'));
        }
        return out;
    }

    // The repair of `b` ran over rows: its button is gone, the bar full.
    static bool eseguita(lis03 *w, QPushButton *b)
    {
        return b->isHidden() && w->ProgressBar1->isVisible() && w->ProgressBar1->value() == w->ProgressBar1->maximum();
    }

    static QVariant nullo() { return QVariant(); }
};

} // namespace vesk::test
