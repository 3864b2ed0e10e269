#include "pricelists/prezzi.h"

namespace vesk::pricelists {

Result<std::optional<data::Row>> rigaListino(const data::Database &db, const QString &codlis, const QString &codart,
                                             QDate data)
{
    if (!data.isValid())
        data = QDate::currentDate();
    // The latest date first; a row without a date (valid from the start)
    // comes after every dated one.  The unique key leaves no tie among
    // dated rows.
    static const QString sql = QStringLiteral(
        "SELECT * FROM listi01 WHERE codlis = ? AND codart = ? AND (datval IS NULL OR datval <= ?) "
        "ORDER BY COALESCE(datval, '') DESC, rowid DESC LIMIT 1");
    return db.first(sql, {data::rtrim(codlis), data::rtrim(codart), data.toString(Qt::ISODate)});
}

double prezzoDaRicarico(double costo, double ricarico) { return costo + costo * ricarico / 100; }

} // namespace vesk::pricelists
