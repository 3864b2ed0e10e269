#include "admin/contesto_admin.h"
#include "tables/pco07.h"

#include "admin/pconti.h"
#include "core/contesto.h"
#include "tables/definizioni.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

namespace vesk {

using namespace vesk::data;

namespace {

DefinizioneElenco elencoSottoconti()
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("pconti");
    d.condizione = tables::SottocontiAperti;
    d.parametri = [] { return QVariantList{QStringLiteral("S"), QStringLiteral("E"), contesto().codice_societa}; };
    const auto cifre = [](const QVariant &v) { return pconti::cifre(v.toDouble()); }; // double: an account number, stored as a real
    d.colonne = {{QStringLiteral("gruppo"), QStringLiteral("Gruppo"), 700, Formato::Intero},
                 {QStringLiteral("conto"), QStringLiteral("Conto"), 700, Formato::Intero},
                 {QStringLiteral("sottoco"), QStringLiteral("Sottoconto"), 700, Formato::Numero, cifre},
                 {QStringLiteral("descrizione"), QStringLiteral("Descrizione"), 4500}};
    d.ordine = QStringLiteral("descrizione");
    d.schede = QStringLiteral("SSTab1");
    d.pagina = QStringLiteral("Sottoconti");
    return d;
}

QList<RicercaElenco> ricercheSottoconti()
{
    using Finestra = pco07;
    return {{{VESK_CASELLA(codcliw), {}, u"Codice", Formato::Numero}, QStringLiteral("sottoco")},
            {{VESK_CASELLA(descliw), {}, u"Descrizione "}, QStringLiteral("descrizione")}};
}

// The hand-off values of the working context that name the account.
void impostaConto(const Row &riga)
{
    ContestoAdmin &c = contesto<ContestoAdmin>();
    c.gruppo_conto = int(riga.integer(QStringLiteral("gruppo")));
    c.conto_conto = int(riga.integer(QStringLiteral("conto")));
    c.sottoconto_conto = riga.real(QStringLiteral("sottoco")); // double: an account number, stored as a real
}

} // namespace

pco07::pco07(QWidget *parent) : FinestraScelta(elencoSottoconti(), ricercheSottoconti(), parent)
{
    setWindowTitle(QStringLiteral("Gestione Piano dei Conti"));
    resize(520, 420);
    costruisciRicerche();
    SSTab1 = schede();
    Label1 = etichettaRicerca(0);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = etichettaRicerca(1);
    Label2->setObjectName(QStringLiteral("Label2"));
    flex1 = griglia();
}

// The typed sub-account number is also the one the working context holds
// (0 when the box holds no number).
void pco07::primaDellaRicerca(int i)
{
    if (i == 0)
        contesto<ContestoAdmin>().sottoconto_conto = valoreRicerca(0).toDouble(); // double: an account number, stored as a real
}

void pco07::rigaCliccata(const Row &riga) { impostaConto(riga); }

void pco07::scelta(const Row &riga) { impostaConto(riga); }

// The hand-off values serve the hand-back only: they are cleared once the
// opener has the account.
void pco07::rigaConfermata(const Row &riga)
{
    FinestraScelta::rigaConfermata(riga);
    ContestoAdmin &c = contesto<ContestoAdmin>();
    c.gruppo_conto = 0;
    c.conto_conto = 0;
    c.sottoconto_conto = 0;
}

} // namespace vesk
