#include "tables/ban01.h"

#include "tables/definizioni.h"
#include "tables/dichiarazioni.h"

#include <QLineEdit>

namespace vesk {

using namespace vesk::tables;

namespace {

TestiGestione testiBan01()
{
    TestiGestione t;
    t.titolo = QStringLiteral("Gestione Banche");
    t.etichetta = QStringLiteral("Banca ");
    t.mancaDescrizione = QStringLiteral("Il campo Banca deve essere inserito !!!");
    t.domandaElimina = QStringLiteral("Sei sicuro di voler cancellare questa Banca/Cassa ...");
    t.rifiutoElimina = RifiutoBanca;
    t.finestraInserimento = QStringLiteral("ban01a");
    t.nuovo = {QStringLiteral("Nuovo"), QStringLiteral("Inserimento nuova Banca/Cassa")};
    t.conferma = {QStringLiteral("Conferma"), QStringLiteral("Registra dati inseriti")};
    t.elimina = {QStringLiteral("Elimina"), QStringLiteral("Elimina Banca o Cassa")};
    t.uscita = {QStringLiteral("Uscita"), QStringLiteral("Uscita Programma")};
    t.chiudiDopoEliminazione = true;
    return t;
}

} // namespace

ban01::ban01(QWidget *parent) : GestioneTabella(definizioneBanche(), testiBan01(), parent)
{
    creaCampi(campiBanca<ban01>(), tabellaBanche());
    disponiBanca(this, griglia(), campi());
}

std::optional<RecordTabella> ban01::leggiCaselle()
{
    auto letto = leggiBanca(campi());
    if (auto *r = std::get_if<Rifiuto>(&letto)) {
        // The balance and date checks leave the colours alone here.
        rifiuta(r->testo, nullptr, Icona::Informazione, false);
        return std::nullopt;
    }
    return std::get<RecordTabella>(std::move(letto));
}

void ban01::comeAperta() { Codicew->clear(); }

} // namespace vesk
