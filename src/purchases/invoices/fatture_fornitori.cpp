#include "purchases/invoices/fatture_fornitori.h"

namespace vesk::purchases::invoices {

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
