#include "documents/documento_letto.h"

#include "documents/salvataggio.h"

namespace vesk::documents {

ArchivioParti archivioParti(Lato lato)
{
    if (lato == Lato::Acquisto)
        return {QStringLiteral("fornitori"), QStringLiteral("codfornitore")};
    return {QStringLiteral("clienti"), QStringLiteral("codcliente")};
}

Result<std::optional<DocumentoLetto>> leggiDocumento(const data::Database &db, const Disposizione &d,
                                                     const ChiaveDocumento &chiave)
{
    const QVariantList valori{chiave.societa, chiave.anno, chiave.numero};
    auto testata = data::quotaNome(d.testata);
    auto doveTestata = condizioneChiave({d.societa, d.anno, d.numero});
    if (!testata || !doveTestata)
        return (!testata ? testata : doveTestata).failure();
    auto riga = db.first(QStringLiteral("SELECT * FROM ") + *testata + QStringLiteral(" WHERE ") + *doveTestata, valori);
    if (!riga)
        return riga.failure();
    if (!riga->has_value())
        return std::optional<DocumentoLetto>();
    DocumentoLetto letto;
    letto.testata = **riga;

    auto righe = data::quotaNome(d.righe);
    auto doveRighe = condizioneChiave({d.societaRiga, d.annoRiga, d.numeroRiga});
    auto ordine = data::quotaNome(d.riga);
    if (!righe || !doveRighe || !ordine)
        return (!righe ? righe : !doveRighe ? doveRighe : ordine).failure();
    auto lette = db.query(QStringLiteral("SELECT * FROM ") + *righe + QStringLiteral(" WHERE ") + *doveRighe +
                              QStringLiteral(" ORDER BY ") + *ordine,
                          valori);
    if (!lette)
        return lette.failure();
    letto.righe = *lette;

    const ArchivioParti archivio = archivioParti(d.lato);
    auto parti = data::quotaNome(archivio.tabella);
    auto codice = data::quotaNome(archivio.codice);
    if (!parti || !codice)
        return (!parti ? parti : codice).failure();
    auto parte = db.first(QStringLiteral("SELECT * FROM ") + *parti + QStringLiteral(" WHERE ") + *codice +
                              QStringLiteral(" = ?"),
                          {letto.testata.value(d.parte)});
    if (!parte)
        return parte.failure();
    letto.parte = *parte;
    return std::optional<DocumentoLetto>(std::move(letto));
}

} // namespace vesk::documents
