#include "tables/regole_pagamenti.h"

#include "tables/definizioni.h"


namespace vesk::tables {

CampoRifiutato controllaTermine(const QString &numeroRate, const QString &fineMese)
{
    if (valoreNumerico(numeroRate) == 0)
        return CampoRifiutato::NumeroRate;
    // Compared exactly: "si" or "NO" are refused.
    if (fineMese != QStringLiteral("Si") && fineMese != QStringLiteral("No"))
        return CampoRifiutato::FineMese;
    return CampoRifiutato::Nessuno;
}

RecordTabella recordTermine(const QString &numeroRate, const QStringList &giorni, const QString &fineMese,
                            const QString &note)
{
    RecordTabella r{{QStringLiteral("tnrate"), valoreNumerico(numeroRate)}};
    for (int i = 0; i < ColonneGiorni.size(); ++i)
        r.append({ColonneGiorni.at(i), valoreNumerico(giorni.value(i))});
    r.append({QStringLiteral("finemese"), fineMese});
    r.append({QStringLiteral("note"), note});
    return r;
}

QStringList giorniProposti(double numeroRate)
{
    const QStringList tutti = {QStringLiteral("30"), QStringLiteral("60"), QStringLiteral("90")};
    if (numeroRate == 1)
        return tutti.mid(0, 1);
    if (numeroRate == 2)
        return tutti.mid(0, 2);
    if (numeroRate == 3)
        return tutti;
    return {};
}

RecordTabella recordModalita(const QString &numeroRate, const QString &giorni, const QString &note, qint64 banca)
{
    return {{QStringLiteral("numrate"), valoreNumerico(numeroRate)},
            {QStringLiteral("incgiorni"), valoreNumerico(giorni)},
            {QStringLiteral("note"), note},
            {QStringLiteral("codbanca"), banca}};
}


} // namespace vesk::tables
