#include "searches/FIL01.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "searches/bol06.h"
#include "searches/bol09.h"

#include <QComboBox>
#include <QLineEdit>

namespace vesk {

using namespace vesk::searches;

namespace {

// The sales types of the list, and the delivery note, which has no side.
const QString TipiVendita = QStringLiteral("V");
const QStringList AncheVendita = {QStringLiteral("DDTVEN")};

} // namespace

FIL01::FIL01(QWidget *parent) : FinestraRicerca({documents::Lato::Vendita, TipiVendita, AncheVendita}, parent)
{
    setWindowTitle(QStringLiteral("Ricerche "));
    const auto agente = [](Campo c) { return std::move(c.inCornice(u"Frame3", u"Agente")); };
    Campo codice = Campo{&codagew, u"codagew", {}, u"Agente"}.conLarghezza(6).soloLettura();
    Campo lista = Campo{&DBCombo2, u"DBCombo2", {}, {}, Formato::Scelta}
                      .daTabella(u"agenti", u"codage", u"dscagente")
                      .accantoAlPrecedente()
                      .senzaInvio();
    costruisci({agente(codice), agente(lista)});
    QFont f(QStringLiteral("Courier"));
    f.setStyleHint(QFont::TypeWriter);
    f.setBold(true);
    codagew->setFont(f);
    connect(DBCombo2, &QComboBox::activated, this, [this](int) {
        coloraVerdeChiaro(DBCombo2);
        agente_ = DBCombo2->currentIndex() >= 0 ? DBCombo2->currentData().toInt() : 0;
        codagew->setText(agente_ != 0 ? QString::number(agente_) : QString());
    });
}

bool FIL01::carica()
{
    if (!FinestraRicerca::carica())
        return false;
    agente_ = 0;
    DBCombo2->setCurrentIndex(-1);
    coloreNormale(DBCombo2);
    return true;
}

std::optional<FiltriVendite> FIL01::filtri()
{
    const auto limiti = leggiLimiti();
    if (!limiti)
        return std::nullopt;
    FiltriVendite f;
    f.societa = societa_;
    f.operatore = contesto().commesso_attivo;
    f.dal = limiti->dal;
    f.al = limiti->al;
    f.numeroDal = limiti->numeroDal;
    f.numeroAl = limiti->numeroAl;
    f.cliente = limiti->cliente;
    f.nomeCliente = limiti->nomeCliente;
    f.agente = agente_;
    f.tipo = tipoScelto();
    f.articoloDal = codar1w->text();
    f.articoloAl = codar2w->text();
    return f;
}

void FIL01::elabora()
{
    const auto f = filtri();
    if (!f)
        return;
    auto esito = ricercaVendite(db_, *f, avanzamento());
    if (!esito) {
        errore(esito.error());
        return;
    }
    mostraEsito(*esito, bol06::nome, bol09::nome);
}

} // namespace vesk
