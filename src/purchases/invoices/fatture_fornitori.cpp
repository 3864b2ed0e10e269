#include "purchases/invoices/fatture_fornitori.h"

#include "data/database.h"
#include "tables/numerazione.h"

namespace vesk::purchases::invoices {

std::optional<qint64> numeroFatturaFornitore(const QString &testo)
{
    bool intero = false;
    const qint64 n = testo.trimmed().toLongLong(&intero);
    if (!intero || n <= 0 || n > tables::NumeroMassimo)
        return std::nullopt;
    return n;
}

Result<QString> ivaTrasporto(const data::Database &db, int societa)
{
    auto r = db.first(QStringLiteral("SELECT ivatra FROM utenti WHERE codutente = ?"), {societa});
    if (!r)
        return r.failure();
    if (!r->has_value() || (**r).isNull(QStringLiteral("ivatra")))
        return QString();
    return data::rtrim((**r).text(QStringLiteral("ivatra")));
}

QString fatturaScomparsa(const documents::ChiaveDocumento &chiave)
{
    return QStringLiteral("ATTENZIONE !!! La Controfattura %1/%2 non è più in archivio: è stata cancellata da "
                          "un'altra postazione. Non è stato salvato nulla.")
        .arg(chiave.numero)
        .arg(chiave.anno);
}

documents::Disposizione disposizioneFattureFornitori()
{
    documents::Disposizione d =
        documents::disposizione(QStringLiteral("testaof"), QStringLiteral("ordinif"), documents::Lato::Acquisto);
    d.stato = QStringLiteral("fl1ts");
    return d;
}

const documents::DichiarazioneDocumento &regoleFattureFornitori()
{
    static const documents::DichiarazioneDocumento d = [] {
        documents::DichiarazioneDocumento r;
        r.nome = QStringLiteral("fatture fornitori");
        r.disposizione = disposizioneFattureFornitori();
        r.totali = documents::FamigliaTotali::Righe;
        // The number comes from the opener (the series' last plus one); a
        // number above the series' last raises it, one below leaves it.
        r.numerazione.fonte = documents::FonteNumero::Dato;
        r.tabellaStati = r.disposizione.testata;
        return r;
    }();
    return d;
}

} // namespace vesk::purchases::invoices
