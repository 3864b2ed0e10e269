#include "tables/definizioni.h"

namespace vesk::tables {

DefinizioneTabella definizioneTabsca()
{
    DefinizioneTabella d;
    d.tabella = QStringLiteral("tabsca");
    d.chiave = QStringLiteral("tcod");
    d.descrizione = QStringLiteral("tdsc");
    d.larghezzaDescrizione = 45;
    return d;
}

DefinizioneTabella definizionePagamenti()
{
    DefinizioneTabella d;
    d.tabella = QStringLiteral("pagamenti");
    d.chiave = QStringLiteral("codpagamento");
    d.descrizione = QStringLiteral("dscpagamento");
    d.larghezzaDescrizione = 45;
    return d;
}

DefinizioneTabella definizioneColori()
{
    DefinizioneTabella d;
    d.tabella = QStringLiteral("colori");
    d.chiave = QStringLiteral("codcol");
    d.descrizione = QStringLiteral("dsccolore");
    d.larghezzaDescrizione = 25;
    return d;
}

DefinizioneTabella definizioneBanche()
{
    DefinizioneTabella d;
    d.tabella = QStringLiteral("banche");
    d.chiave = QStringLiteral("codbanca");
    d.descrizione = QStringLiteral("dscbanca");
    d.larghezzaDescrizione = 45;
    d.codiceMassimo = 2147483647;
    d.codiceFisso = CodiceCassa;
    d.messaggioFisso = CassaFissa;
    return d;
}

} // namespace vesk::tables
