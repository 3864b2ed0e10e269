#include "sales/invoicing/trasporto_fattura.h"

#include "core/formato.h"
#include "documents/magazzino_documento.h"
#include "documents/stati.h"
#include "sales/invoicing/fatturazione_differita.h"
#include "sales/invoicing/fatture_vendita.h"

namespace vesk::sales::invoicing {

using namespace vesk::data;

namespace {

QString tf(const char *t) { return QString::fromUtf8(t); }

} // namespace

QString nessunaFatturaDellaBolla(const documents::ChiaveDocumento &bolla)
{
    return tf("ATTENZIONE !!! Nessuna fattura contiene la bolla N° %1 del %2: non è stato salvato nulla")
        .arg(bolla.numero)
        .arg(bolla.anno);
}

Result<std::optional<documents::ChiaveDocumento>> fatturaDellaBolla(const Database &db,
                                                                    const documents::ChiaveDocumento &bolla)
{
    using Trovata = std::optional<documents::ChiaveDocumento>;
    auto convertita = documents::convertitoIn(db, bolla.societa, tf("bolmo"), bolla.anno, bolla.numero);
    if (!convertita)
        return convertita.failure();
    // The invoice's reference line is linked to the note itself, so a note
    // without lines is found too.
    if (convertita->has_value() && (**convertita).tabella == tf("fatmo"))
        return Trovata(documents::ChiaveDocumento{bolla.societa, (**convertita).anno, (**convertita).numero});
    return Trovata();
}

Result<documents::RicalcoloFattura> totaliConSpese(const Database &db, const documents::ChiaveDocumento &chiave,
                                                   Decimal spese)
{
    Transaction tx(db, Transaction::Read);
    if (!tx.ok())
        return tx.failure();
    auto testata = fatturaPresente(db, chiave);
    if (!testata)
        return testata.failure();
    auto iva = ivaSpese(db, chiave.societa, spese);
    if (!iva)
        return iva.failure();
    documents::TerminiFattura termini = documents::terminiDa(*testata);
    termini.spese = spese;
    termini.imspes = iva->imposta;
    auto r = documents::ricalcolaFattura(db, disposizioneFatture(), chiave, termini);
    if (!r)
        return r.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return *r;
}

Result<bool> salvaTrasportoFattura(const Database &db, const documents::ChiaveDocumento &chiave,
                                   const documents::DatiTrasporto &dati)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto testata = fatturaPresente(db, chiave);
    if (!testata)
        return testata.failure();
    if (!documents::consentita(documents::statoDi(QStringLiteral("fatte"), *testata), documents::Azione::Modifica))
        return false;
    auto iva = ivaSpese(db, chiave.societa, dati.spese);
    if (!iva)
        return iva.failure();
    const QString data = dati.data.toString(Qt::ISODate);
    documents::SalvataggioDocumento s;
    s.disposizione = disposizioneFatture();
    s.dichiarazioneTestata = &dichiarazioneFatte();
    s.chiave = chiave;
    s.testata = Values{{tf("dataor"), data},
                       {tf("annofa"), chiave.anno},
                       {tf("datafa"), data},
                       {tf("numfa"), chiave.numero},
                       {tf("ivaspe"), iva->codice},
                       {tf("imspes"), iva->imposta}} +
                documents::valoriTrasporto(dati);
    s.totali = passoTotali();
    if (auto e = documents::salva(db, s); !e)
        return e.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return true;
}

} // namespace vesk::sales::invoicing
