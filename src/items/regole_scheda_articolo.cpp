#include "items/regole_scheda_articolo.h"

#include "core/formato.h"

namespace vesk::items {

QString campoNonNumerico(const QString &etichetta)
{
    return QStringLiteral("ATTENZIONE !!! Il campo %1 deve contenere un numero").arg(etichetta);
}

QString campoNegativo(const QString &etichetta)
{
    return QStringLiteral("ATTENZIONE !!! Il campo %1 non può essere negativo").arg(etichetta);
}

QString scontoOltreCento(const QString &etichetta)
{
    return QStringLiteral("ATTENZIONE !!! Il campo %1 non può superare 100").arg(etichetta);
}

namespace {

bool campoVuoto(const QString &testo) { return testo.trimmed().isEmpty(); }

RifiutoScheda rifiutoScheda(const QString &testo, CampoScheda campo, bool nelCampo = false)
{
    return {testo, campo, nelCampo};
}

const QString EtichettaUnitaAcquisto = QStringLiteral("U.M. Acquisto");
const QString EtichettaUnitaVendita = QStringLiteral("U.M.Vendita");

} // namespace

QString fornitoreMancante(bool nuovo)
{
    return (nuovo ? MancaFornitoreNuovo : MancaFornitoreModifica) + QLatin1Char('\n') + DoveSiInserisconoIFornitori;
}

QString unitaMancante(const QString &etichetta)
{
    return MancaUnitaArticolo + QStringLiteral(" (") + etichetta + QLatin1Char(')');
}

std::optional<RifiutoScheda> controllaSchedaArticolo(const DatiSchedaArticolo &d, UsoScheda uso)
{
    const bool nuovo = uso == UsoScheda::Creazione;
    if (campoVuoto(d.descrizione))
        return rifiutoScheda(nuovo ? MancaDescrizioneNuovo : MancaDescrizioneModifica, CampoScheda::Descrizione);
    if (campoVuoto(d.codice))
        return rifiutoScheda(MancaCodiceArticolo, CampoScheda::Codice);
    if (campoVuoto(d.codiceIva))
        return rifiutoScheda(MancaIvaArticolo, CampoScheda::Iva);
    const auto finito = leggiNumero(d.finito);
    if (!finito)
        return rifiutoScheda(campoNonNumerico(QStringLiteral("Costo Finito")), CampoScheda::Finito, true);
    if (*finito == 0)
        return rifiutoScheda(CostoFinitoZero, CampoScheda::Finito);
    // No supplier: its first two characters are blanks.
    const bool senzaFornitore = campoVuoto(d.fornitore.left(2));
    const auto acquisto = rifiutoScheda(unitaMancante(EtichettaUnitaAcquisto), CampoScheda::UnitaAcquisto);
    if (nuovo) {
        if (campoVuoto(d.umAcquisto))
            return acquisto;
        if (campoVuoto(d.umVendita))
            return rifiutoScheda(unitaMancante(EtichettaUnitaVendita), CampoScheda::UnitaVendita);
        if (senzaFornitore)
            return rifiutoScheda(fornitoreMancante(true), CampoScheda::Fornitore);
    } else {
        if (senzaFornitore)
            return rifiutoScheda(fornitoreMancante(false), CampoScheda::Fornitore);
        if (campoVuoto(d.umAcquisto))
            return acquisto;
    }

    // The cost values: a cost, the levy and the average cost are never
    // negative; a discount above 100 would make the cost negative.
    enum class Limite { NonNegativo, FinoACento };
    struct Valore {
        const QString *testo;
        CampoScheda campo;
        QString etichetta;
        Limite limite;
    };
    const Valore valori[] = {
        {&d.base, CampoScheda::Base, QStringLiteral("Costo Base"), Limite::NonNegativo},
        {&d.sconto1, CampoScheda::Sconto1, QString::fromUtf8("1° Sconto"), Limite::FinoACento},
        {&d.sconto2, CampoScheda::Sconto2, QString::fromUtf8("2° Sconto"), Limite::FinoACento},
        {&d.sconto3, CampoScheda::Sconto3, QString::fromUtf8("3° Sconto"), Limite::FinoACento},
        {&d.conai, CampoScheda::Conai, QStringLiteral("Conai"), Limite::NonNegativo},
        {&d.finito, CampoScheda::Finito, QStringLiteral("Costo Finito"), Limite::NonNegativo},
        {&d.medio, CampoScheda::Medio, nuovo ? QStringLiteral("Costo M.P.") : QStringLiteral("C.M.P."),
         Limite::NonNegativo},
    };
    for (const Valore &v : valori) {
        if (campoVuoto(*v.testo))
            continue;
        const auto n = leggiNumero(*v.testo);
        if (!n)
            return rifiutoScheda(campoNonNumerico(v.etichetta), v.campo, true);
        if (v.limite == Limite::NonNegativo && *n < 0)
            return rifiutoScheda(campoNegativo(v.etichetta), v.campo, true);
        if (v.limite == Limite::FinoACento && *n > 100)
            return rifiutoScheda(scontoOltreCento(v.etichetta), v.campo, true);
    }
    return std::nullopt;
}

} // namespace vesk::items
