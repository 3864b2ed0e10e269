#include "cashbook/disegno_grafici.h"

#include "core/formato.h"
#include "core/stampa.h"

#include <numbers>

namespace vesk::cashbook {

const std::array<QRgb, 16> Tavolozza = {
    qRgb(0, 0, 0),     qRgb(0, 0, 128),     qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),   qRgb(128, 0, 128),   qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),   qRgb(255, 0, 255),   qRgb(255, 255, 0), qRgb(255, 255, 255),
};

QRgb colorePosizione(int i) { return Tavolozza[std::size_t(i % 16)]; }

namespace {

const QRgb Nero = qRgb(0, 0, 0);

// Ten groups of dashes, each closed by "+".
QString asse(const std::array<int, 10> &lunghezze)
{
    QString out;
    for (int n : lunghezze)
        out += QString(n, QLatin1Char('-')) + QLatin1Char('+');
    return out;
}

// The numbers 10 to 100, each after its blanks.
QString etichette(const std::array<int, 10> &spazi)
{
    QString out;
    for (std::size_t i = 0; i < spazi.size(); ++i)
        out += QString(spazi[i], QLatin1Char(' ')) + QString::number(10 * (int(i) + 1));
    return out;
}

// The bars, their percentages and axis pieces from y = 100; returns the
// y under the last one.
int barre(Stampa &s, const SommeCategorie &somme, bool conNomi)
{
    const int h = altezzaBarra(somme.categorie.size());
    const int g = h / 2;
    int y = PrimaRigaBarre;
    int i = 0;
    for (const SommaCategoria &c : somme.categorie) {
        ++i;
        if (conNomi) {
            s.impostaPosizione(18, y);
            s.scriviRiga(c.nome);
        }
        const double fine = double(fineBarra(c.importo, somme.totale));
        s.impostaColore(colorePosizione(i));
        s.riquadroPieno(PrimaRigaBarre, y, fine, y + h);
        s.impostaColore(Nero);
        s.impostaPosizione(fine, y + h);
        s.scriviRiga(numeroGenerale(percentuale(c.importo, somme.totale)));
        s.linea(PrimaRigaBarre, y, PrimaRigaBarre, y + h + g);
        y += h + g;
    }
    return y;
}

} // namespace

int altezzaBarra(qsizetype categorie) { return categorie <= 15 ? 20 : 10; }

qint64 fineBarra(Decimal importo, Decimal totale) { return 100 + quotaIntera(importo, totale, 500); }

QString assePiccolo() { return asse({19, 19, 19, 19, 19, 19, 18, 19, 19, 19}); }

QString etichettePiccole() { return etichette({18, 17, 17, 17, 17, 17, 17, 17, 17, 16}); }

QString asseStampato() { return asse({23, 23, 23, 23, 23, 23, 23, 23, 23, 23}); }

QString etichetteStampate() { return etichette({18, 25, 25, 26, 25, 26, 25, 25, 25, 24}); }

void disegnaTorta(Stampa &s, const SommeCategorie &somme)
{
    if (somme.vuote())
        return;
    s.impostaSpessore(SpessoreGrafico);
    s.impostaScala(-1, 1, 1, -1);
    constexpr double Giro = 2 * std::numbers::pi;
    // Each sector from the end of the one before, clockwise: its angles
    // come from the exact running sums, so the last one closes the circle.
    Decimal prima;
    int i = 0;
    for (const SommaCategoria &c : somme.categorie) {
        ++i;
        const Decimal dopo = prima + c.importo;
        if (c.importo > Decimal()) {
            s.impostaColore(colorePosizione(i));
            s.settore(0, 0, 0.5, Giro * (1 - quota(dopo, somme.totale)), Giro * (1 - quota(prima, somme.totale)));
        }
        prima = dopo;
    }
    s.impostaColore(Nero);
    s.cerchio(0, 0, 0.5);
}

void disegnaBarre(Stampa &s, const SommeCategorie &somme, const QString &ultimaRiga)
{
    if (somme.vuote())
        return;
    s.impostaSpessore(SpessoreGrafico);
    s.impostaScala(0, 0, 639, 479);
    s.impostaDimensione(8);
    const int y = barre(s, somme, true);
    s.impostaPosizione(100, y);
    s.scriviRiga(assePiccolo());
    s.impostaPosizione(100, y + 10);
    s.scriviRiga(etichettePiccole());
    s.scriviRiga(ultimaRiga);
}

Status stampaBarre(Stampa &s, const SommeCategorie &somme, const DatiStampaBarre &d)
{
    s.impostaDimensione(18);
    s.impostaGrassetto(true);
    s.colonna(25);
    s.scriviRiga(d.intestazione);
    s.impostaDimensione(14);
    s.impostaGrassetto(false);
    s.colonna(55);
    s.scriviRiga(QStringLiteral("Valori espressi in %"));
    s.scriviRiga();
    s.impostaDimensione(10);
    s.scriviRiga();
    s.colonna(20);
    s.scrivi(QStringLiteral("Periodo dal  ") + dataBreve(d.dal) + QStringLiteral("  Al  ") + dataBreve(d.al));
    s.colonna(10);
    s.scrivi(QStringLiteral("Totali Importi del Periodo:  ") + d.totale);
    s.colonna(30);
    s.scriviRiga(QStringLiteral("Utente :  ") + d.societa.leftJustified(30, QLatin1Char(' '), true));
    s.impostaDimensione(8);
    for (int k = 0; k < 5; ++k)
        s.scriviRiga();
    const int vuote = somme.categorie.size() <= 15 ? 3 : 2;
    for (const SommaCategoria &c : somme.categorie) {
        s.colonna(15);
        s.scriviRiga(c.nome);
        for (int k = 0; k < vuote; ++k)
            s.scriviRiga();
    }
    s.impostaScala(0, 0, 639, 479);
    const int y = barre(s, somme, false);
    s.impostaPosizione(100, y);
    s.scriviRiga(asseStampato());
    s.impostaPosizione(100, y + 10);
    s.colonna(40);
    s.scriviRiga(etichetteStampate());
    s.impostaDimensione(14);
    s.impostaGrassetto(true);
    s.colonna(50);
    s.scriviRiga(QStringLiteral(" % "));
    return s.fine();
}

} // namespace vesk::cashbook
