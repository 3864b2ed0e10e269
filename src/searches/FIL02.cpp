#include "searches/FIL02.h"

#include "core/messaggi.h"
#include "searches/fil03.h"

#include <QLineEdit>

namespace vesk {

using namespace vesk::searches;

FIL02::FIL02(QWidget *parent) : FinestraRicerca({documents::Lato::Vendita, QString(), {}, false}, parent)
{
    setWindowTitle(QStringLiteral("Ricerche "));
    costruisci({});
}

bool FIL02::carica()
{
    if (!FinestraRicerca::carica())
        return false;
    data1w->clear();
    return true;
}

std::optional<FiltriControllo> FIL02::filtri()
{
    const auto limiti = leggiLimiti();
    if (!limiti)
        return std::nullopt;
    FiltriControllo f;
    f.societa = societa_;
    f.dal = limiti->dal;
    f.al = limiti->al;
    f.numeroDal = limiti->numeroDal;
    f.numeroAl = limiti->numeroAl;
    f.cliente = limiti->cliente;
    f.nomeCliente = limiti->nomeCliente;
    f.tipo = tipoScelto();
    return f;
}

void FIL02::elabora()
{
    const auto f = filtri();
    if (!f)
        return;
    if (auto fatto = controlloDocumenti(db_, *f); !fatto) {
        messaggio(fatto.error(), Icona::Errore);
        return;
    }
    // A list still open shows the rows of an earlier check: it loads afresh.
    registro().chiudi(fil03::nome);
    registro().mostra<fil03>(this, PeriodoControllo{f->dal, f->al});
}

} // namespace vesk
