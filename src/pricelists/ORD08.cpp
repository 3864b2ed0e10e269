#include "pricelists/ORD08.h"

#include "core/campi.h"

namespace vesk {

using namespace vesk::data;

namespace {

DefinizioneElenco elencoOrd08()
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("fistini");
    d.colonne = {{QStringLiteral("codlis"), QStringLiteral("Codice"), 700},
                 {QStringLiteral("dsclistino"), QStringLiteral("Descrizione"), 2500},
                 {QStringLiteral("datval"), QStringLiteral("DataV"), 1200, Formato::Data},
                 {QStringLiteral("note"), QStringLiteral("Note"), 3500}};
    d.ordine = QStringLiteral("codlis");
    d.margine = 400;
    return d;
}

} // namespace

ORD08::ORD08(QWidget *parent) : SceltaListino(elencoOrd08(), QStringLiteral("ord12"), parent) {}

// The list's own validity date; a list without one gives today's, so the
// rows added still carry a date.
std::optional<QDate> ORD08::validitaDa(const Row &riga) const
{
    const QDate d = QDate::fromString(riga.text(QStringLiteral("datval")).left(10), Qt::ISODate);
    return d.isValid() ? d : QDate::currentDate();
}

} // namespace vesk
