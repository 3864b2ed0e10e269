#include "sales/register/fattura_xml.h"

#include "data/schema.h"

namespace vesk::sales::emesse {

Result<EsitoXml> creaFileXml(const data::Database &, const ParametriXml &, const SelezioneXml &, const AvvisiXml &)
{
    return fail(QStringLiteral("non ancora disponibile"));
}

Result<QByteArray> fatturaXml(const data::Database &, const ParametriXml &, const documents::ChiaveDocumento &)
{
    return fail(QStringLiteral("non ancora disponibile"));
}

Status controllaFileFattura(const data::Database &, const ParametriXml &, const documents::ChiaveDocumento &,
                            const QString &)
{
    return fail(QStringLiteral("non ancora disponibile"));
}

Status validaSchemaFatturaPA(const QByteArray &) { return fail(QStringLiteral("non ancora disponibile")); }

void registerTables(data::Schema &) {}

} // namespace vesk::sales::emesse
