#include "items/stampa_giacenze.h"

#include "core/elenco_tabella.h"
#include "core/formato.h"
#include "core/stampanti.h"

#include <cmath>

namespace vesk::items {

using namespace vesk::data;

namespace {

constexpr double LarghezzaScala = 450;
constexpr double AltezzaScala = 650;
constexpr double AltezzaLinea = 10;
constexpr double AltezzaTotale = 15;
// The first line of a page starts 20 units below the top of the heading
// band, the later ones follow each other.
constexpr double PrimaLinea = 20;

struct Colonna {
    double da;
    double a;
    QString intestazione;
};

const QList<Colonna> Colonne{
    {10, 70, QStringLiteral("Codice")},    {70, 170, QStringLiteral(" Descrizione")},
    {170, 245, QStringLiteral("Fornitore")}, {245, 260, QStringLiteral("UM")},
    {260, 290, QStringLiteral("Q_Inv")},   {290, 320, QStringLiteral("Q_Acq")},
    {320, 345, QStringLiteral("Q_Res")},   {345, 375, QStringLiteral("Q_Ven")},
    {375, 405, QStringLiteral("Q_Gia")},   {405, 445, QStringLiteral("Valore")}};

// The print cursor of the layout.
struct Cursore {
    double riga_stampa = 0;
    double riga_successiva = 0;
    int righe_stampate = 0;
    int pagina_stampa = 1;
    bool primaLineaPresa = false;
};

// A number as the print shows it: plain, with the Italian comma and a
// blank where a minus would go.
QString semplice(Decimal v)
{
    return (v < Decimal() ? QString() : QStringLiteral(" ")) + numeroComeMemorizzato(v);
}

// The vertical position after the text just ended, as a whole unit.
double rigaDopoTesto(const Stampa &s)
{
    return std::nearbyint(s.posizioneY());
}

void casella(Stampa &s, double da, double a, double alto, double basso, const QString &testo, bool fineRiga = false)
{
    s.riquadro(da, alto, a, basso);
    s.impostaPosizione(da + 2, alto + 2);
    if (fineRiga)
        s.scriviRiga(testo);
    else
        s.scrivi(testo);
}

// The page header; the cursor is left on the top of the heading band.
void testap(Stampa &s, Cursore &c, const TestataGiacenze &t)
{
    c.righe_stampate = 0;
    c.primaLineaPresa = false;
    s.impostaSpessore(3);
    s.impostaPosizione(10, 20);
    c.riga_stampa = rigaDopoTesto(s) + 5;
    c.riga_successiva = c.riga_stampa + 20;

    // The date keeps the face the printer has, the title sets the layout's.
    s.riquadro(10, c.riga_stampa, 100, c.riga_successiva);
    s.impostaDimensione(10);
    s.impostaGrassetto(false);
    s.impostaPosizione(35, c.riga_stampa + 5);
    s.scrivi(dataBreve(t.oggi));
    s.impostaCarattere(TimesNewRoman);
    s.riquadro(100, c.riga_stampa, 300, c.riga_successiva);
    s.impostaDimensione(14);
    s.impostaGrassetto(true);
    s.impostaPosizione(120, c.riga_stampa + 5);
    s.scrivi(QStringLiteral("CONTROLLO GIACENZE "));
    s.riquadro(300, c.riga_stampa, 445, c.riga_successiva);
    s.impostaDimensione(10);
    s.impostaPosizione(305, c.riga_stampa + 5);
    s.scriviRiga(t.societa.left(25));

    c.riga_stampa = rigaDopoTesto(s) + 5;
    c.riga_successiva = c.riga_stampa + 20;
    s.riquadro(10, c.riga_stampa, 300, c.riga_successiva);
    s.impostaPosizione(15, c.riga_stampa + 5);
    s.scrivi(testoSelezioneStampa(t.posizione));
    s.riquadro(300, c.riga_stampa, 445, c.riga_successiva);
    s.impostaPosizione(350, c.riga_stampa + 5);
    s.scriviRiga(QStringLiteral("Pagina:     ") + testoStampa(QVariant(c.pagina_stampa), true));

    s.impostaGrassetto(false);
    s.impostaDimensione(8);
    c.riga_stampa = rigaDopoTesto(s) + 5;
    c.riga_successiva = c.riga_stampa + 15;
    s.impostaGrassetto(true);
    for (int i = 0; i < Colonne.size(); ++i)
        casella(s, Colonne.at(i).da, Colonne.at(i).a, c.riga_stampa, c.riga_successiva, Colonne.at(i).intestazione,
                i == Colonne.size() - 1);
    s.impostaGrassetto(false);
    s.impostaSpessore(1);
}

void nuovaPagina(Stampa &s, Cursore &c, const TestataGiacenze &t)
{
    s.nuovaPagina();
    ++c.pagina_stampa;
    testap(s, c, t);
}

// The top of the next line (or of the totals block): the first on a page
// goes under the heading band, the others under the previous line.
double prossimaRiga(const Cursore &c)
{
    return c.riga_stampa + (c.primaLineaPresa ? AltezzaLinea : PrimaLinea);
}

void linea(Stampa &s, const Cursore &c, const RigaStampaGiacenze &r)
{
    const QStringList celle{r.codice,
                            r.descrizione,
                            r.fornitore.left(20).leftJustified(20),
                            r.um,
                            semplice(r.inventario),
                            semplice(r.acquisti),
                            semplice(r.resi),
                            semplice(r.vendite),
                            semplice(r.giacenza),
                            semplice(r.valore)};
    for (int i = 0; i < Colonne.size(); ++i)
        casella(s, Colonne.at(i).da, Colonne.at(i).a, c.riga_stampa, c.riga_successiva, celle.at(i),
                i == Colonne.size() - 1);
}

struct Totali {
    Decimal inventario, acquisti, resi, vendite, giacenza, valore;

    void aggiungi(const RigaStampaGiacenze &r)
    {
        inventario += r.inventario;
        acquisti += r.acquisti;
        resi += r.resi;
        vendite += r.vendite;
        giacenza += r.giacenza;
        valore += r.valore;
    }
};

// A quantity total, summed exactly and rounded once, to a whole number.
QString intero(Decimal v)
{
    return testoStampa(QVariant(qlonglong(v.rounded(0).units() / Decimal::Scale)), true);
}

void totali(Stampa &s, Cursore &c, const Totali &t)
{
    s.impostaDimensione(10);
    s.impostaGrassetto(true);
    const QList<std::pair<QString, QString>> voci{
        {QStringLiteral(" Totale Inventario"), intero(t.inventario)},
        {QStringLiteral(" Totale Acquisti"), intero(t.acquisti)},
        {QStringLiteral(" Totale Resi"), intero(t.resi)},
        {QStringLiteral(" Totale Vendite"), intero(t.vendite)},
        {QStringLiteral(" Totale Giacenze"), intero(t.giacenza)},
        {QStringLiteral(" Totale Valore"), formatta(t.valore, QStringLiteral("###,###,##0.00"))}};
    c.riga_successiva = c.riga_stampa + AltezzaTotale;
    for (const auto &[etichetta, valore] : voci) {
        casella(s, 260, 345, c.riga_stampa, c.riga_successiva, etichetta);
        casella(s, 345, 445, c.riga_stampa, c.riga_successiva, valore, true);
        c.riga_stampa = c.riga_successiva;
        c.riga_successiva += AltezzaTotale;
    }
}

} // namespace

Result<QList<RigaStampaGiacenze>> righeStampaGiacenze(const Database &db, const CondizioneGiacenze &condizione)
{
    auto righe = righeGiacenze(db, condizione);
    if (!righe)
        return righe.failure();
    QList<RigaStampaGiacenze> out;
    out.reserve(righe->size());
    for (const Row &r : *righe) {
        RigaStampaGiacenze g;
        g.codice = r.text(QStringLiteral("Codice"));
        g.descrizione = r.text(QStringLiteral("Descrizione"));
        g.fornitore = r.text(QStringLiteral("Fornitore"));
        g.um = r.text(QStringLiteral("UM"));
        g.inventario = r.decimal(QStringLiteral("Q_Inv"));
        g.acquisti = r.decimal(QStringLiteral("Q_acq"));
        g.resi = r.decimal(QStringLiteral("Q_res"));
        g.vendite = r.decimal(QStringLiteral("Q_ven"));
        g.giacenza = r.decimal(QStringLiteral("Q_gia"));
        g.valore = r.decimal(QStringLiteral("Valore"));
        out << g;
    }
    return out;
}

Status disegnaGiacenze(Stampa &stampa, const QList<RigaStampaGiacenze> &righe, const TestataGiacenze &testata)
{
    stampa.impostaScala(0, 0, LarghezzaScala, AltezzaScala);
    Cursore c;
    testap(stampa, c, testata);
    Totali t;
    for (const RigaStampaGiacenze &r : righe) {
        // A new page only for a line that is left to print, so no page
        // carries the header alone.
        if (c.righe_stampate == RigheGiacenzePerPagina || prossimaRiga(c) + AltezzaLinea > AltezzaScala)
            nuovaPagina(stampa, c, testata);
        c.riga_stampa = prossimaRiga(c);
        c.riga_successiva = c.riga_stampa + AltezzaLinea;
        c.primaLineaPresa = true;
        linea(stampa, c, r);
        ++c.righe_stampate;
        t.aggiungi(r);
    }
    // The totals block goes under the last line, or on a page of its own
    // (with the header) when it would run past the bottom of the page.
    if (prossimaRiga(c) + 6 * AltezzaTotale > AltezzaScala)
        nuovaPagina(stampa, c, testata);
    c.riga_stampa = prossimaRiga(c);
    totali(stampa, c, t);
    return stampa.fine();
}

Status stampaGiacenze(const Database &db, const CondizioneGiacenze &condizione, const QString &posizione,
                      const QString &intestazione)
{
    auto righe = righeStampaGiacenze(db, condizione);
    if (!righe)
        return righe.failure();
    auto stampa = apriStampante(QString(), LavoroStampa{QStringLiteral("Controllo Giacenze")});
    if (!stampa)
        return stampa.failure();
    TestataGiacenze testata;
    testata.societa = intestazione;
    testata.posizione = posizione;
    return disegnaGiacenze(**stampa, *righe, testata);
}

} // namespace vesk::items
