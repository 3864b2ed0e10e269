#include "sales/orders/distinta_ordine.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/messaggi.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "sales/orders/prt08.h"

#include <cmath>

namespace vesk::sales::orders {

namespace {

// A number printed without a format: a blank where a minus would go, and
// one blank after it.
QString numeroDistinta(Decimal v)
{
    return (v < Decimal() ? QString() : QStringLiteral(" ")) + numeroComeMemorizzato(v) + QStringLiteral(" ");
}
QString numeroDistinta(qint64 v) { return numeroDistinta(Decimal::fromInt(v)); }

// A box, then its text 2 units right of and below its top left corner.
void cellaDistinta(Stampa &s, double da, double a, double cima, double fondo, const QString &testo)
{
    s.riquadro(da, cima, a, fondo);
    s.impostaPosizione(da + 2, cima + 2);
    s.scrivi(testo);
}

// `testo` cut to what fits in a line row's cell from `da` to `a`, so a
// long description does not run over the unit and quantity cells.
QString nellaCella(const Stampa &s, QString testo, double da, double a)
{
    const double spazio = a - da - 3;
    while (!testo.isEmpty() && s.larghezzaTesto(testo) > spazio)
        testo.chop(1);
    return testo;
}

// One page header; the answer is the top of its column-heading row.
double testataDistinta(Stampa &s, const DistintaOrdine &d, const QString &societa, const QDateTime &adesso)
{
    s.impostaSpessore(3);
    // Date, time and page in the font the page starts with.
    s.impostaPosizione(10, 20);
    s.riquadro(10, 25, 100, 45);
    s.impostaDimensione(10);
    s.impostaGrassetto(false);
    s.impostaPosizione(15, 30);
    s.scrivi(dataBreve(adesso.date()));
    s.impostaPosizione(60, 30);
    s.scrivi(adesso.time().toString(QStringLiteral("HH:mm")) + numeroDistinta(s.pagina()));

    s.impostaCarattere(TimesNewRoman);
    s.riquadro(100, 25, 300, 45);
    s.impostaPosizione(105, 30);
    s.impostaDimensione(14);
    s.impostaGrassetto(true);
    s.scrivi(QStringLiteral(" ORDINE Nr.  ") + QStringLiteral(" ") + QString::number(d.chiave.numero) +
             QStringLiteral("  Del  ") + dataBreve(d.data));
    s.riquadro(300, 25, 430, 45);
    s.impostaPosizione(305, 30);
    s.impostaDimensione(10);
    s.scriviRiga(data::rtrim(societa.left(25)));

    // The customer band starts below the company line, wherever the font
    // left it.
    const double y = std::nearbyint(s.posizioneY());
    s.riquadro(10, y + 5, 300, y + 45);
    s.impostaPosizione(15, y + 10);
    s.scrivi(QStringLiteral("Cliente : ") + d.nomeCliente.leftJustified(45, QLatin1Char(' '), true) +
             QStringLiteral("     ") + QStringLiteral("Codice : ") + numeroDistinta(qint64(d.cliente)));
    s.impostaPosizione(15, y + 20);
    s.scrivi(QStringLiteral("sede       : ") + d.sede + QString(10, QLatin1Char(' ')) + QStringLiteral("Tel. ") +
             d.telefono);
    s.impostaPosizione(15, y + 30);
    s.scrivi(QStringLiteral("Indirizzo  : ") + d.indirizzo + QStringLiteral("  ") + d.localita);
    s.riquadro(300, y + 5, 430, y + 45);
    s.impostaPosizione(305, y + 10);
    s.scriviRiga(QStringLiteral("Preparatore"));
    s.scriviRiga();

    // Column headings.
    s.impostaGrassetto(false);
    s.impostaX(10);
    s.impostaDimensione(10);
    const double h = y + 45;
    s.impostaGrassetto(true);
    struct Intestazione {
        double da;
        double a;
        QString testo;
    };
    const Intestazione colonne[] = {
        {10, 100, QStringLiteral("Codice")},       {100, 170, QStringLiteral(" Barcode ")},
        {170, 300, QStringLiteral(" Descrizione")}, {300, 320, QStringLiteral(" UM")},
        {320, 370, QStringLiteral(" Quantità")},    {370, 410, QStringLiteral("colli")},
        {410, 430, QString()},
    };
    for (const Intestazione &c : colonne)
        cellaDistinta(s, c.da, c.a, h, h + 15, c.testo);
    s.impostaPosizione(230, h - 15);
    s.scrivi(QStringLiteral("Rep.: ") + d.reparto);
    s.riquadro(410, h, 430, h + 15);
    s.impostaPosizione(412, h + 2);
    s.scriviRiga();
    s.impostaGrassetto(false);
    s.impostaSpessore(1);
    return h;
}

void rigaDistinta(Stampa &s, const RigaDistinta &r, double cima)
{
    const double fondo = cima + 20;
    auto cella = [&s, cima, fondo](double da, double a, const QString &testo) {
        cellaDistinta(s, da, a, cima, fondo, nellaCella(s, testo, da, a));
    };
    cella(10, 100, r.codice);
    cella(100, 170, r.barcode);
    cella(170, 300, r.descrizione);
    cella(300, 320, r.unita);
    // The quantity cell stays empty: the picker writes what was taken.
    cella(320, 370, QString());
    cella(370, 410, r.colli ? numeroDistinta(*r.colli) : QString());
    s.scriviRiga();
    cella(410, 430, QString());
}

void totaliRigaDistinta(Stampa &s, const TotaliDistinta &t, double cima)
{
    const double fondo = cima + 20;
    s.impostaDimensione(10);
    s.impostaGrassetto(true);
    cellaDistinta(s, 10, 40, cima, fondo, QStringLiteral(" Totali "));
    cellaDistinta(s, 40, 140, cima, fondo, QStringLiteral("Quantità ="));
    s.impostaPosizione(90, cima + 2);
    s.scrivi(formatta(t.quantita, MascheraTotale));
    cellaDistinta(s, 140, 240, cima, fondo, QStringLiteral("Colli ="));
    s.impostaPosizione(190, cima + 2);
    s.scrivi(formatta(t.colli, MascheraImporto));
    cellaDistinta(s, 240, 430, cima, fondo, QStringLiteral("Controllo "));
    s.scriviRiga();
}

} // namespace

void disegnaDistinta(Stampa &s, const DistintaOrdine &d, const QString &societa, const QDateTime &adesso)
{
    s.impostaScala(0, 0, LarghezzaDistinta, AltezzaDistinta);
    double cima = testataDistinta(s, d, societa, adesso);
    if (d.righe.isEmpty())
        return;
    int righeStampate = 0;
    for (const RigaDistinta &r : d.righe) {
        cima += 20;
        rigaDistinta(s, r, cima);
        ++righeStampate;
        // Rows are 20 high, so a page ends at the first row whose top
        // reaches the foot, long before the row limit.
        if (cima >= FondoDistinta || righeStampate == RigheDistintaPerPagina) {
            s.nuovaPagina();
            cima = testataDistinta(s, d, societa, adesso);
            righeStampate = 0;
        }
    }
    // The totals of every line, exact, each rounded once by its mask.
    totaliRigaDistinta(s, totaliDistinta(d.righe), cima + 30);
}

Status stampaDistinta(QWidget *finestra, const data::Database &db, const ChiaveOrdine &ordine)
{
    auto rifiuta = [finestra](const Failure &f) -> Status {
        messaggio(f.text, Icona::Errore, Pulsanti::Ok, {}, finestra);
        return f;
    };
    auto letta = leggiDistinta(db, ordine);
    if (!letta)
        return rifiuta(letta.failure());
    // A new order that was never saved has nothing to pick.
    if (!letta->has_value())
        return rifiuta(fail(MessaggioOrdineMancante));
    auto lavoro = apriStampante(QString(), LavoroStampa{QStringLiteral("Ordine %1").arg(ordine.numero), 1});
    if (!lavoro)
        return rifiuta(lavoro.failure());
    disegnaDistinta(**lavoro, **letta, contesto().descrizione_societa.value(), QDateTime::currentDateTime());
    if (auto fine = (*lavoro)->fine(); !fine)
        return rifiuta(fine.failure());
    // Marked only once the list has gone out: a print that was refused or
    // failed leaves the order as it was.
    if (auto segnata = segnaStampata(db, ordine); !segnata)
        return rifiuta(segnata.failure());
    return {};
}

} // namespace vesk::sales::orders
