#pragma once
// What a window that keeps one agent's commissions is opened with: the
// agent and the name it shows.  The agent windows open it by name, so the
// type lives here, below the commissions.

#include <QString>

namespace vesk::suppliers {

struct AgenteProvvigioni {
    int codage = 0;
    QString descrizione;
};

} // namespace vesk::suppliers
