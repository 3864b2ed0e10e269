#include "tables/ali01.h"

#include "tables/convenzione_iva.h"
#include "tables/dichiarazioni.h"

namespace vesk {

namespace {

ImpostazioneGriglia configurazione()
{
    ImpostazioneGriglia i;
    i.titolo = QStringLiteral("Aliquote Iva");
    i.tabella = tables::tabellaAliquote();
    i.ordine = QStringLiteral("codali");
    i.larghezze = {500, 2800, 2000, 600};
    i.domandaElimina = QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questa Aliquota Iva...");
    return i;
}

QVariant campo(const data::Values &riga, const QString &nome)
{
    for (const auto &[n, v] : riga)
        if (n == nome)
            return v;
    return {};
}

} // namespace

ali01::ali01(QWidget *parent) : GrigliaTabella(configurazione(), parent) {}

Status ali01::controllaRiga(data::Values &riga)
{
    return tables::controllaAliquota(campo(riga, QStringLiteral("codali")).toString(),
                                     campo(riga, QStringLiteral("perce")));
}

} // namespace vesk
