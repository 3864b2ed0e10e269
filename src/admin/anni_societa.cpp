#include "admin/anni_societa.h"

#include <QDate>

namespace vesk {

using namespace vesk::data;

TableDecl tabellaAnniSocieta()
{
    TableDecl t;
    t.name = QStringLiteral("anni");
    t.store = Store::Company;
    t.columns = {integer(QStringLiteral("anno"))};
    t.indexes = {{QStringLiteral("anno"), {QStringLiteral("anno")}, true}};
    t.startingRows = [] {
        const int anno = QDate::currentDate().year();
        return QList<Values>{{{QStringLiteral("anno"), anno - 1}},
                             {{QStringLiteral("anno"), anno}},
                             {{QStringLiteral("anno"), anno + 1}}};
    };
    return t;
}

Status preparaAnniSocieta(const Database &db)
{
    // Brought up to date on its own too, for a database opened outside a
    // login (the declarations do it at every login).
    Schema soloAnni;
    soloAnni.add(tabellaAnniSocieta());
    auto fatto = bringUpToDate(db, soloAnni, Store::Company);
    if (!fatto)
        return fatto.failure();
    return {};
}

Result<QList<int>> anniElencati(const Database &db, int dal)
{
    auto righe = db.query(QStringLiteral("SELECT DISTINCT anno FROM anni WHERE anno >= ? ORDER BY anno"), {dal});
    if (!righe)
        return righe.failure();
    QList<int> out;
    for (const Row &r : *righe)
        out << int(r.integer(QStringLiteral("anno")));
    return out;
}

} // namespace vesk
