#include "searches/FIL04.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "searches/bol06a.h"
#include "searches/bol09a.h"

#include <QLineEdit>

namespace vesk {

using namespace vesk::searches;

namespace {

// The purchase types of the list, and the supplier delivery note and
// order, which have no side.
const QString TipiAcquisto = QStringLiteral("A");
const QStringList AncheAcquisto = {QStringLiteral("DDTACQ"), QStringLiteral("ORDFOR")};

} // namespace

FIL04::FIL04(QWidget *parent) : FinestraRicerca({documents::Lato::Acquisto, TipiAcquisto, AncheAcquisto}, parent)
{
    setWindowTitle(QStringLiteral("Ricerche acquisti"));
    costruisci({});
    QPalette p = desforw->palette();
    p.setColor(QPalette::Text, Qt::blue);
    desforw->setPalette(p);
}

std::optional<FiltriAcquisti> FIL04::filtri()
{
    const auto limiti = leggiLimiti();
    if (!limiti)
        return std::nullopt;
    FiltriAcquisti f;
    f.societa = societa_;
    f.operatore = contesto().commesso_attivo;
    f.dal = limiti->dal;
    f.al = limiti->al;
    f.numeroDal = limiti->numeroDal;
    f.numeroAl = limiti->numeroAl;
    f.fornitore = limiti->cliente;
    f.tipo = tipoScelto();
    f.articoloDal = codar1w->text();
    f.articoloAl = codar2w->text();
    return f;
}

void FIL04::elabora()
{
    const auto f = filtri();
    if (!f)
        return;
    auto esito = ricercaAcquisti(db_, *f, avanzamento());
    if (!esito) {
        errore(esito.error());
        return;
    }
    mostraEsito(*esito, bol06a::nome, bol09a::nome);
}

} // namespace vesk
