#pragma once
// Every row of each query as one text, row after row: what a run left in
// the tables, to compare with what they held before or with another run.

#include "data/database.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <initializer_list>

namespace vesk::test {

inline QString fotografia(const data::Database &db, const QStringList &interrogazioni)
{
    QString f;
    for (const QString &sql : interrogazioni) {
        auto r = db.query(sql);
        EXPECT_TRUE(r.ok()) << sql.toStdString();
        for (const data::Row &x : r.valueOr({}))
            for (int i = 0; i < x.size(); ++i)
                f += x.value(i).toString() + QLatin1Char('|');
        f += QLatin1Char('\n');
    }
    return f;
}

inline QString fotografia(const data::Database &db, std::initializer_list<const char *> interrogazioni)
{
    QStringList testi;
    for (const char *sql : interrogazioni)
        testi << QString::fromUtf8(sql);
    return fotografia(db, testi);
}

} // namespace vesk::test
