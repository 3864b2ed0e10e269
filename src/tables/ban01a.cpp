#include "tables/ban01a.h"

#include "core/kit.h"
#include "tables/definizioni.h"

#include <QLineEdit>

namespace vesk {

using namespace vesk::tables;

namespace {

TestiInserimento testiBan01a()
{
    TestiInserimento t;
    t.titolo = QStringLiteral("Inserimento  Banche");
    t.finestraGestione = QStringLiteral("ban01");
    t.mancaDescrizione = QStringLiteral("Il campo Banca deve essere inserito !!!");
    t.conferma = {QStringLiteral("Conferma"), QStringLiteral("Conferma dati inseriti")};
    t.uscita = {QStringLiteral("Uscita"), QStringLiteral("Uscita programma")};
    // Only a successful save opens the management window.
    t.gestioneDopoRifiuto = false;
    t.gestioneAllUscita = false;
    return t;
}

} // namespace

ban01a::ban01a(QWidget *parent) : InserimentoTabella(definizioneBanche(), testiBan01a(), parent)
{
    desclw = kit::casella(this, u"desclw");
    aggiungiCampo(QStringLiteral("Descrizione"), desclw);
    creaCaselle(this, griglia());
    kit::ordineTab(caselle());
}

void ban01a::predefiniti()
{
    saldow->setText(QStringLiteral("0"));
    Codicew->setText(QString::number(codiceProposto()));
}

std::optional<RecordTabella> ban01a::leggiCaselle()
{
    auto letto = leggiBanca();
    if (auto *r = std::get_if<Rifiuto>(&letto)) {
        rifiuta(r->testo, r->casella, Icona::Informazione, false);
        return std::nullopt;
    }
    return std::get<RecordTabella>(std::move(letto));
}

} // namespace vesk
