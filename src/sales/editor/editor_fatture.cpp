#include "sales/editor/editor_fatture.h"

// Placeholder bodies: each answers a refusal until the rules are written.

namespace vesk::sales::editor {

namespace {
Failure daFare() { return fail(QStringLiteral("non ancora disponibile")); }
} // namespace

Result<TipoEditor> tipoEditor(const data::Database &, const QString &) { return daFare(); }
Result<std::optional<qint64>> numeroProposto(const data::Database &, int, int, const TipoEditor &) { return daFare(); }
Result<std::optional<documents::ChiaveDocumento>> salvaTestataFattura(const data::Database &, const TestataFattura &)
{
    return daFare();
}
Result<RigaFatturaSalvata> salvaRigaFattura(const data::Database &, const TestataFattura &, const RigaFattura &)
{
    return daFare();
}
Result<documents::RicalcoloFattura> eliminaRigaFattura(const data::Database &, const documents::ChiaveDocumento &, int)
{
    return daFare();
}
Status eliminaFattura(const data::Database &, const documents::ChiaveDocumento &, const QString &) { return daFare(); }
Result<bool> bloccaSbloccaFattura(const data::Database &, const documents::ChiaveDocumento &) { return daFare(); }
Result<documents::RicalcoloFattura> ricalcolaFattura(const data::Database &, const documents::ChiaveDocumento &, Decimal)
{
    return daFare();
}

} // namespace vesk::sales::editor
