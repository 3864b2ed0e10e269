#include "core/stampanti.h"

#include "core/messaggi.h"
#include "core/moduli.h"
#include "core/percorsi.h"
#include "core/stampapagine.h"

namespace vesk {

Stampanti::~Stampanti() = default;

namespace {
// The print service's list, from the printers' module; without the
// module there is no printer (a print then offers its PDF copy).
void elencoDiSistema(QStringList *nomi, QString *predefinita)
{
    static const auto elenco = moduli::funzione<moduli::StampantiElenco>("vesk_stampanti", "vesk_stampanti_elenco");
    if (elenco)
        elenco(nomi, predefinita);
}
} // namespace

QStringList StampantiDiSistema::nomi() const
{
    QStringList nomi;
    elencoDiSistema(&nomi, nullptr);
    return nomi;
}

QString StampantiDiSistema::predefinita() const
{
    QString predefinita;
    elencoDiSistema(nullptr, &predefinita);
    return predefinita;
}

Result<std::unique_ptr<Stampa>> StampantiDiSistema::apri(const QString &nome, const LavoroStampa &lavoro)
{
    return apriStampanteInstallata(nome, lavoro);
}

StampantiRegistrate::StampantiRegistrate(QStringList nomi, QString predefinita)
    : nomi_(std::move(nomi)), predefinita_(std::move(predefinita))
{
}

Result<std::unique_ptr<Stampa>> StampantiRegistrate::apri(const QString &nome, const LavoroStampa &lavoro)
{
    // A job on its side records on a sheet on its side.
    const QSizeF area = lavoro.orientamento == Orientamento::Orizzontale ? AreaA4Millimetri.transposed()
                                                                         : AreaA4Millimetri;
    auto registro = std::make_unique<RegistroStampa>(area);
    std::shared_ptr<Registrazione> dati = registro->condivisa();
    dati->stampante = nome;
    dati->lavoro = lavoro;
    lavori_.append(dati);
    return std::unique_ptr<Stampa>(std::move(registro));
}

namespace {

std::unique_ptr<Stampanti> &servizio()
{
    static std::unique_ptr<Stampanti> attuale;
    if (!attuale)
        attuale = std::make_unique<StampantiDiSistema>();
    return attuale;
}

// No printer: the print may still go to a PDF file the user names.  The
// name always ends in ".pdf", so the copy never replaces a database or a
// settings file of the data folder.
Result<std::unique_ptr<Stampa>> stampaInPdf(const LavoroStampa &lavoro)
{
    if (messaggio(DomandaStampaInPdf, Icona::Domanda, Pulsanti::SiNo) != Risposta::Si)
        return fail(MessaggioNessunaStampante);
    QString percorso = scegliFile(DialogoFile{TipoDialogo::Salva, TitoloSalvaPdf, percorsi::cartellaDati(),
                                              QStringLiteral("File PDF (*.pdf)")});
    if (percorso.isEmpty())
        return fail(MessaggioNessunaStampante);
    if (!percorso.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        percorso += QStringLiteral(".pdf");
    return apriPdf(percorsi::risolvi(percorso), lavoro.titolo, lavoro.orientamento);
}

} // namespace

Stampanti &stampanti()
{
    return *servizio();
}

void sostituisciStampanti(std::unique_ptr<Stampanti> nuove)
{
    servizio() = std::move(nuove);
}

Result<std::unique_ptr<Stampa>> apriStampante(const QString &nome, const LavoroStampa &lavoro)
{
    Stampanti &servizio = stampanti();
    const QStringList installate = servizio.nomi();
    if (installate.isEmpty())
        return stampaInPdf(lavoro);
    QString scelta = nome;
    if (scelta.isEmpty())
        scelta = servizio.predefinita();
    if (scelta.isEmpty())
        scelta = installate.first();
    if (!installate.contains(scelta))
        return fail(QStringLiteral("ATTENZIONE !!! Stampante non disponibile: ") + scelta);
    return servizio.apri(scelta, lavoro);
}

} // namespace vesk
