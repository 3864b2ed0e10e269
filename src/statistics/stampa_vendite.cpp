#include "statistics/stampa_vendite.h"

#include "core/formato.h"
#include "core/stampa.h"

#include <cmath>

namespace vesk {

using namespace vesk::data;

namespace {

// The face of the rows: the print layer maps it to its fixed-pitch face.
const QString FacciaTerminal = QStringLiteral("TERMINAL");

// A box and its text 2 units right of and below its top left corner.
void cellaVendita(Stampa &s, double x1, double y1, double x2, double y2, const QString &testo, bool aCapo = false)
{
    s.riquadro(x1, y1, x2, y2);
    s.impostaPosizione(x1 + 2, y1 + 2);
    if (aCapo)
        s.scriviRiga(testo);
    else
        s.scrivi(testo);
}

struct ColonnaVendita {
    double da;
    double a;
    QString intestazione;
};

const QList<ColonnaVendita> &colonneVendite()
{
    static const QList<ColonnaVendita> c{
        {10, 50, QStringLiteral("Codice")},     {50, 150, QStringLiteral(" Descrizione")},
        {150, 180, QStringLiteral("Q.tà")},     {180, 220, QStringLiteral("Cos.Med.")},
        {220, 260, QStringLiteral("Val.Cos.")}, {260, 300, QStringLiteral("Prz.Med.")},
        {300, 340, QStringLiteral("Val.Ven.")}, {340, 360, QStringLiteral("Ric.")},
        {360, 450, QStringLiteral("Fornitore")},
    };
    return c;
}

// Where the header leaves the rows: the top and bottom of the label row.
struct PostoRighe {
    double alto;
    double basso;
};

// Rounds a print position to a whole unit, a half to the even neighbour.
double interoStampa(double v) { return std::nearbyint(v); }

PostoRighe testapVendite(Stampa &s, const TestataVendite &t, const QDate &oggi)
{
    s.impostaSpessore(3);
    s.impostaPosizione(10, 20);
    const double r1 = interoStampa(s.posizioneY());
    // Row 1: the date in the face the page had, the title and the company.
    s.riquadro(10, r1 + 5, 100, r1 + 25);
    s.impostaDimensione(10);
    s.impostaGrassetto(false);
    s.impostaPosizione(35, r1 + 10);
    s.scrivi(dataBreve(oggi));
    s.impostaCarattere(TimesNewRoman);
    s.riquadro(100, r1 + 5, 300, r1 + 25);
    s.impostaDimensione(14);
    s.impostaGrassetto(true);
    s.impostaPosizione(120, r1 + 10);
    s.scrivi(QStringLiteral("TOTALI PER ARTICOLO "));
    s.riquadro(300, r1 + 5, 450, r1 + 25);
    s.impostaDimensione(10);
    s.impostaPosizione(305, r1 + 10);
    s.scriviRiga(t.societa.left(25));

    // Row 2: suppliers, group and period.
    const double r2 = interoStampa(s.posizioneY());
    s.impostaDimensione(12);
    s.riquadro(10, r2 + 5, 200, r2 + 25);
    s.impostaPosizione(15, r2 + 10);
    s.scrivi(QStringLiteral("Fornitori: ") + QStringLiteral("TUTTI"));
    s.riquadro(200, r2 + 5, 300, r2 + 25);
    s.impostaPosizione(205, r2 + 10);
    s.scriviRiga(QStringLiteral("Gruppi:") + t.gruppo.leftJustified(20, QLatin1Char(' '), true));
    s.riquadro(300, r2 + 5, 450, r2 + 25);
    s.impostaDimensione(8);
    s.impostaPosizione(305, r2 + 10);
    s.scriviRiga(t.periodo);
    s.scriviRiga();

    // Row 3: the column labels.
    const double r3 = interoStampa(s.posizioneY());
    s.impostaDimensione(8);
    s.impostaGrassetto(true);
    for (int i = 0; i < colonneVendite().size(); ++i) {
        const ColonnaVendita &c = colonneVendite().at(i);
        s.riquadro(c.da, r3 + 5, c.a, r3 + 20);
        s.impostaPosizione(c.da + 2, r3 + 7);
        if (i + 1 == colonneVendite().size())
            s.scriviRiga(c.intestazione);
        else
            s.scrivi(c.intestazione);
    }
    s.impostaGrassetto(false);
    s.impostaSpessore(1);
    return {r3 + 5, r3 + 20};
}

QString quattroDecimaliStampa(const QVariant &v)
{
    if (v.isNull() || !v.isValid() || v.toString().isEmpty())
        return QString();
    return formatta(data::decimalValue(v), QStringLiteral("###,##0.0000"));
}

// The quantity as the print statement writes a number with no mask: a
// blank before it when it is not negative, one after it.
QString quantitaStampa(const QVariant &v)
{
    if (v.isNull() || !v.isValid() || v.toString().isEmpty())
        return valoreComeMemorizzato(v);
    return numeroGenerale(v.toDouble()); // double: a quantity
}

QString ricaricaStampa(const QVariant &v)
{
    if (v.isNull() || !v.isValid() || v.toString().isEmpty())
        return QStringLiteral(" %");
    return numeroComeMemorizzato(v.toDouble()) + QStringLiteral(" %"); // double: a percentage
}

} // namespace

void stampaVenditeArticoli(Stampa &s, const Rows &righe, const TestataVendite &t, const QDate &oggi)
{
    s.impostaScala(0, 0, 450, 650);
    PostoRighe posto = testapVendite(s, t, oggi);
    double alto = posto.alto;
    double basso = posto.basso;
    bool primaFatta = false;
    int stampate = 0;
    for (const Row &r : righe) {
        // The first row of a page stands 5 under the labels; the others
        // follow with no gap.
        alto += primaFatta ? 10 : 20;
        primaFatta = true;
        basso = alto + 10;
        s.impostaCarattere(FacciaTerminal);
        s.impostaDimensione(5);
        s.impostaGrassetto(false);
        const QStringList testi{
            r.text(QStringLiteral("codart")),
            r.text(QStringLiteral("desart")),
            quantitaStampa(r.value(QStringLiteral("qua"))),
            quattroDecimaliStampa(r.value(QStringLiteral("cofart"))),
            quattroDecimaliStampa(r.value(QStringLiteral("valcos"))),
            quattroDecimaliStampa(r.value(QStringLiteral("przven"))),
            quattroDecimaliStampa(r.value(QStringLiteral("valven"))),
            ricaricaStampa(r.value(QStringLiteral("ricarica"))),
            r.text(QStringLiteral("desfor")),
        };
        for (int c = 0; c < colonneVendite().size(); ++c)
            cellaVendita(s, colonneVendite().at(c).da, alto, colonneVendite().at(c).a, basso, testi.at(c), c + 1 == colonneVendite().size());
        if (++stampate == RigheVenditePerPagina) {
            s.nuovaPagina();
            posto = testapVendite(s, t, oggi);
            alto = posto.alto;
            basso = posto.basso;
            primaFatta = false;
            stampate = 0;
        }
    }
    // The band under the last row (or under the labels), then the totals.
    const double b = basso;
    s.riquadro(10, b, 450, b + 5);
    s.impostaDimensione(10);
    s.impostaGrassetto(true);
    const double y = b + 5;
    const auto totale = [&s, y](double da, double a, const QString &voce, double x, const QString &valore) {
        cellaVendita(s, da, y, a, y + 20, voce);
        if (x > 0) {
            s.impostaPosizione(x, y + 2);
            s.scrivi(valore);
        }
    };
    totale(10, 50, QStringLiteral(" Totali "), 0, QString());
    totale(50, 120, QStringLiteral("Quantità ="), 100, t.quantita);
    totale(120, 250, QStringLiteral("Valore Cos. ="), 180, t.valoreCosto);
    totale(250, 380, QStringLiteral(" Valore Ven. ="), 310, t.valoreVendita);
    totale(380, 450, QStringLiteral("% Ric.M.="), 420, t.ricarica);
    s.impostaGrassetto(false);
}

} // namespace vesk
