#include "stock/inventario_aperto.h"

#include "core/formato.h"
#include "documents/salvataggio_riga.h"
#include "documents/stati.h"
#include "stock/comandi_inventari.h"
#include "tables/numerazione.h"

#include <cmath>

namespace vesk::stock {

std::optional<qint64> numeroInventarioDigitato(const QString &testo)
{
    const QString t = testo.trimmed();
    // double: a document number typed, read as the boxes read numbers and
    // checked whole below; never an amount.
    const auto n = t.isEmpty() ? std::optional<double>(0) : leggiNumero(t);
    if (!n || *n < 0 || *n != std::floor(*n) || *n > double(tables::NumeroMassimo))
        return std::nullopt;
    return qint64(*n);
}

Result<std::optional<pricelists::PrezzoArticolo>> articoloDigitato(const data::Database &db, const QString &codice,
                                                                   const QString &ean, const QDate &data)
{
    if (codice.trimmed().isEmpty() && !codice.isEmpty())
        return std::optional<pricelists::PrezzoArticolo>();
    if (!ean.trimmed().isEmpty()) {
        auto e = documents::prezzoRiga(db, {QString(), ean.trimmed(), QString(), data, 0});
        if (!e && e.causa() == Causa::Scomparsa)
            return fail(documents::MsgArticoloInesistente);
        if (!e)
            return e.failure();
    }
    if (codice.trimmed().isEmpty())
        return std::optional<pricelists::PrezzoArticolo>();
    // The item's row of the blank-coded list, with its first barcode.
    auto p = documents::prezzoRiga(db, {codice.trimmed(), QString(), QString(), data, 0});
    if (!p && p.causa() != Causa::Scomparsa)
        return p.failure();
    if (!p || !p->inListino)
        return std::optional<pricelists::PrezzoArticolo>();
    return std::optional<pricelists::PrezzoArticolo>(*p);
}

Result<InventarioLetto> inventarioAperto(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                         const QDate &oggi)
{
    auto letta = leggiInventario(db, chiave);
    if (!letta)
        return letta.failure();
    InventarioLetto l{.nuovo = !letta->has_value(), .data = oggi, .regis = {}};
    if (l.nuovo)
        return l;
    const data::Row &t = **letta;
    l.data = leggiData(dataBreve(t.text(QStringLiteral("dataor")))).value_or(oggi);
    l.regis = data::rtrim(t.text(CampoRegistrato));
    return l;
}

TestiTotali testiTotali(const TotaliInventario &t, bool nuovo)
{
    static const QString MascheraSlot = QStringLiteral("#,###,###0.00");
    const documents::RiepilogoIva &s = t.righe.iva;
    return {.quantita = formatta(t.righe.quantita, MascheraImporto),
            .iva1 = s.codici_iva[1].value().trimmed(),
            .imponibile1 = formatta(s.imponibile_iva[1], MascheraSlot),
            .imposta1 = formatta(s.imposta_iva[1], MascheraSlot),
            .iva2 = s.codici_iva[2].value().trimmed(),
            .imponibile2 = formatta(s.imponibile_iva[2], MascheraSlot),
            .imponibile = formatta(nuovo ? Decimal() : t.totimp, MascheraSlot),
            .iva = formatta(nuovo ? Decimal() : t.totiva, MascheraSlot),
            .totale = formatta(nuovo ? Decimal() : t.totale, MascheraImporto)};
}

bool inventarioConfermato(const QString &regis)
{
    return documents::statoDiValore(TabellaInventari, CampoRegistrato, regis) == documents::Stato::Confermato;
}

Result<TotaliInventario> TotaliMostrati::prendi(const data::Database &db, const documents::ChiaveDocumento &chiave)
{
    if (salvati_) {
        const TotaliInventario t = *salvati_;
        salvati_.reset();
        return t;
    }
    // Showing only computes: the saves store the totals.
    return calcolaTotaliInventario(db, chiave);
}

Status TotaliMostrati::ricalcola(const data::Database &db, const documents::ChiaveDocumento &chiave, bool nuovo)
{
    if (nuovo)
        return {};
    return tieni(ricalcolaInventario(db, chiave));
}

Status TotaliMostrati::aggiornaCosti(const data::Database &db, const documents::ChiaveDocumento &chiave)
{
    return tieni(aggiornaCostiInventario(db, chiave));
}

Status TotaliMostrati::tieni(const Result<TotaliInventario> &r)
{
    if (!r)
        return r.failure();
    salvati_ = *r;
    return {};
}

} // namespace vesk::stock
