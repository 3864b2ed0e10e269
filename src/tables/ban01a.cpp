#include "tables/ban01a.h"

#include "tables/definizioni.h"
#include "tables/dichiarazioni.h"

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
    using Finestra = ban01a;
    creaCampi(QList<Campo>{{VESK_CASELLA(desclw), u"dscbanca", u"Descrizione"}} + campiBanca<ban01a>(), tabellaBanche());
    aggiungiCampo(campi().campoDi(desclw)->etichetta, desclw);
    disponiBanca(this, griglia(), campi());
}

void ban01a::predefiniti()
{
    saldow->setText(QStringLiteral("0"));
    Codicew->setText(QString::number(codiceProposto()));
}

std::optional<RecordTabella> ban01a::leggiCaselle()
{
    auto letto = leggiBanca(campi());
    if (auto *r = std::get_if<Rifiuto>(&letto)) {
        rifiuta(r->testo, r->casella, Icona::Informazione, false);
        return std::nullopt;
    }
    return std::get<RecordTabella>(std::move(letto));
}

} // namespace vesk
