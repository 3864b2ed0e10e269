#include "purchases/invoices/fatture_fornitori.h"

#include "data/database.h"
#include "documents/totali_acquisto.h"
#include "purchases/invoices/invoices.h"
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
    return documents::ivaTrasportoSocieta(db, societa);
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
    static const data::TableDecl testaof = tabellaTestaof();
    static const data::TableDecl ordinif = tabellaOrdinif();
    static const documents::DichiarazioneDocumento d = [] {
        documents::DichiarazioneDocumento r;
        r.nome = TipoFattureFornitori;
        r.disposizione = disposizioneFattureFornitori();
        r.dichiarazioneTestata = &testaof;
        r.dichiarazioneRighe = &ordinif;
        // Every save stores the invoice's totals over its own lines.
        r.totali = documents::FamigliaTotali::Acquisto;
        // The number comes from the opener (the series' last plus one); a
        // number above the series' last raises it, one below leaves it.
        r.numerazione.fonte = documents::FonteNumero::Dato;
        r.tabellaStati = r.disposizione.testata;
        // A registered invoice has no status; confirming it posts its
        // costs ("E"); blocking it ("T") keeps it as it was passed to the
        // accounts until it is unblocked.
        using documents::Stato;
        r.stati = {{QStringLiteral("fl1ts"),
                    {{QString(), Stato::Aperto}, {FatturaConfermata, Stato::Confermato}, {FatturaBloccata, Stato::Bloccato}},
                    Stato::Aperto}};
        // A blocked invoice refuses every change in its own words.
        r.testoStato = [](Stato s) { return s == Stato::Bloccato ? MsgFatturaBloccata : QString(); };
        r.scomparso = fatturaScomparsa;
        return r;
    }();
    return d;
}

} // namespace vesk::purchases::invoices
