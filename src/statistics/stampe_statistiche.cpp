#include "statistics/stampe_statistiche.h"

#include "core/formato.h"
#include "core/stampa.h"

#include <algorithm>
#include <cmath>

namespace vesk {

using namespace vesk::data;

namespace {

// A box and its text 2 units right of and below its top left corner.
void cella(Stampa &s, double x1, double y1, double x2, double y2, const QString &testo)
{
    s.riquadro(x1, y1, x2, y2);
    s.impostaPosizione(x1 + 2, y1 + 2);
    s.scrivi(testo);
}

const QStringList MesiStampa{QStringLiteral("Gennaio"),  QStringLiteral("Febbraio "), QStringLiteral("Marzo"),
                             QStringLiteral("Aprile"),   QStringLiteral("Maggio"),    QStringLiteral("Giugno"),
                             QStringLiteral("Luglio"),   QStringLiteral("Agosto"),    QStringLiteral("Settembre"),
                             QStringLiteral("Ottobre"),  QStringLiteral("Novembre"),  QStringLiteral("Dicembre"),
                             QStringLiteral(" Totale ")};

// The page header of the supplier print; returns the top of the heading
// cells.
double testataFornitori(Stampa &s, const QDate &oggi)
{
    s.impostaPosizione(10, 20);
    s.impostaDimensione(10);
    s.impostaGrassetto(false);
    s.scrivi(dataBreve(oggi));
    s.impostaCarattere(CourierNew);
    s.impostaDimensione(14);
    s.impostaGrassetto(true);
    // Column 15 of the line: fourteen average characters from the left edge.
    const double colonna = 14 * s.larghezzaTesto(QStringLiteral("n"));
    s.impostaX(std::max(colonna, s.posizioneX()));
    s.scriviRiga(QStringLiteral("FATTURATO  FORNITORI"));
    s.impostaDimensione(10);
    s.impostaGrassetto(false);
    s.scriviRiga();
    s.impostaDimensione(8);
    const double y = std::round(s.posizioneY()) + 5;
    s.impostaSpessore(3);
    s.impostaGrassetto(true);
    cella(s, 10, y, 100, y + 20, QStringLiteral("Ragione sociale"));
    for (int i = 0; i < MesiStampa.size(); ++i)
        cella(s, 100 + 40 * i, y, 140 + 40 * i, y + 20, MesiStampa.at(i));
    s.impostaGrassetto(false);
    s.impostaSpessore(1);
    return y;
}

} // namespace

void stampaFornitori(Stampa &s, const Rows &righe, const QDate &oggi)
{
    s.impostaScala(0, 0, LarghezzaFornitori, AltezzaFornitori);
    double alto = testataFornitori(s, oggi);
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const Row &r = righe.at(i);
        alto += 20;
        s.impostaGrassetto(true);
        cella(s, 10, alto, 100, alto + 20, r.text(QStringLiteral("desfor")).left(CaratteriFornitore));
        s.impostaGrassetto(false);
        for (int m = 0; m < 12; ++m) {
            const QString campo = QStringLiteral("ip%1").arg(m + 1, 2, 10, QLatin1Char('0'));
            cella(s, 100 + 40 * m, alto, 140 + 40 * m, alto + 20, valoreComeMemorizzato(r.value(campo)));
        }
        s.riquadro(580, alto, 620, alto + 20);
        s.impostaPosizione(582, alto + 2);
        s.scriviRiga(valoreComeMemorizzato(r.value(QStringLiteral("tota"))));
        // A new page only when a row is left to print.
        if (s.posizioneY() >= FineFornitori && i + 1 < righe.size()) {
            s.nuovaPagina();
            alto = testataFornitori(s, oggi);
        }
    }
}

namespace {

struct ColonnaArticoli {
    double da;
    double a;
    QString intestazione;
};

const QList<ColonnaArticoli> &colonneArticoli()
{
    static const QList<ColonnaArticoli> c{
        {10, 50, QStringLiteral("Codice")},      {50, 150, QStringLiteral(" Descrizione")},
        {150, 180, QStringLiteral("Q.tà")},      {180, 220, QStringLiteral("Cos.Med.")},
        {220, 260, QStringLiteral("Val.Cos.")},  {260, 300, QStringLiteral("Prz.Med.")},
        {300, 340, QStringLiteral("Valore")},    {340, 360, QStringLiteral("Ric.")},
        {360, 450, QStringLiteral("Fornitore")},
    };
    return c;
}

// The page header of the item print; returns the top of the heading row.
double testataArticoli(Stampa &s, const TestataArticoli &t, const QDate &oggi)
{
    s.impostaSpessore(3);
    s.riquadro(10, 25, 100, 45);
    s.impostaDimensione(10);
    s.impostaGrassetto(false);
    s.impostaPosizione(35, 30);
    s.scrivi(dataBreve(oggi));
    s.impostaCarattere(TimesNewRoman);
    s.riquadro(100, 25, 300, 45);
    s.impostaDimensione(14);
    s.impostaGrassetto(true);
    s.impostaPosizione(120, 30);
    s.scrivi(QStringLiteral("TOTALI PER ARTICOLO "));
    s.riquadro(300, 25, 450, 45);
    s.impostaDimensione(10);
    s.impostaPosizione(305, 30);
    s.scriviRiga(t.societa.left(25));

    const double banda = s.posizioneY() + 5;
    s.impostaDimensione(12);
    s.riquadro(10, banda, 200, banda + 20);
    s.impostaPosizione(15, banda + 5);
    s.scrivi(QStringLiteral("Fornitori: ") + t.fornitore);
    s.riquadro(200, banda, 300, banda + 20);
    s.impostaPosizione(205, banda + 5);
    s.scrivi(QStringLiteral("Gruppi:") + t.gruppo);
    s.riquadro(300, banda, 450, banda + 20);
    s.impostaPosizione(305, banda + 5);
    s.scriviRiga(t.periodo);
    s.impostaGrassetto(false);

    const double alto = s.posizioneY() + 5;
    s.impostaDimensione(8);
    s.impostaGrassetto(true);
    for (const ColonnaArticoli &c : colonneArticoli())
        cella(s, c.da, alto, c.a, alto + 15, c.intestazione);
    s.impostaGrassetto(false);
    s.impostaSpessore(1);
    return alto;
}

} // namespace

void stampaTotaliArticoli(Stampa &s, const Rows &righe, const TestataArticoli &t, const QDate &oggi)
{
    s.impostaScala(0, 0, 450, 650);
    s.impostaCarattere(TimesNewRoman);
    double intestazione = testataArticoli(s, t, oggi);
    double alto = intestazione + 10;        // the first row lies 20 under the headings' top
    int contate = 0;
    for (const Row &r : righe) {
        alto += 10;
        s.impostaDimensione(8);
        s.impostaGrassetto(false);
        const QStringList testi{
            r.text(QStringLiteral("codart")),
            r.text(QStringLiteral("desart")),
            valoreComeMemorizzato(r.value(QStringLiteral("qua"))),
            valoreComeMemorizzato(r.value(QStringLiteral("cosmp"))),
            valoreComeMemorizzato(r.value(QStringLiteral("valcos"))),
            valoreComeMemorizzato(r.value(QStringLiteral("przven"))),
            valoreComeMemorizzato(r.value(QStringLiteral("valven"))),
            valoreComeMemorizzato(r.value(QStringLiteral("ricarica"))) + QStringLiteral(" %"),
            r.text(QStringLiteral("desfor")),
        };
        const QList<ColonnaArticoli> &colonne = colonneArticoli();
        for (int c = 0; c < colonne.size(); ++c)
            cella(s, colonne.at(c).da, alto, colonne.at(c).a, alto + 10, testi.at(c));
        if (++contate == RigheArticoliPerPagina) {
            s.nuovaPagina();
            intestazione = testataArticoli(s, t, oggi);
            alto = intestazione + 10;
            contate = 0;
        }
    }
    // The totals: a thin band under the last row, then the row of totals.
    const double banda = alto + (contate == 0 ? 5 : 10);
    s.riquadro(10, banda, 450, banda + 5);
    s.impostaDimensione(10);
    s.impostaGrassetto(true);
    const double y = banda + 5;
    const auto totale = [&s, y](double da, double a, const QString &voce, double x, const QString &valore) {
        cella(s, da, y, a, y + 20, voce);
        if (!valore.isNull()) {
            s.impostaPosizione(x, y + 2);
            s.scrivi(valore);
        }
    };
    totale(10, 50, QStringLiteral(" Totali "), 0, QString());
    totale(50, 120, QStringLiteral("Quantità ="), 100, t.quantita);
    totale(120, 250, QStringLiteral("Valore Cos. ="), 180, t.valoreCosto);
    totale(250, 380, QStringLiteral(" Valore Ven. ="), 310, t.valoreAcquisto);
    totale(380, 450, QStringLiteral("% Ric.M.="), 420, t.margine);
    s.impostaGrassetto(false);
}

} // namespace vesk
