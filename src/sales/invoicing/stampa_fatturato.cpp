// The two printed reports of the agents' turnover: " FATTURATO AGENTE "
// by price list (framed rows, 50 invoices a page) and the report by
// markup bands (numbered pages, unframed rows, optional cost-control
// lines under each invoice).

#include "sales/invoicing/fatturato_agente.h"

#include "core/formato.h"
#include "core/stampa.h"

#include <array>
#include <cmath>

namespace vesk::sales::invoicing {

using commissions::ProvvigioneRiga;
using commissions::RigaProvvigione;
using commissions::SommaProvvigioni;

namespace {

// The page in user units.
constexpr double LarghezzaFatturato = 450;
constexpr double AltezzaFatturato = 650;
// Price-list report: invoices on one page.
constexpr int FatturePerPaginaListini = 50;
// Band report: a page takes no further invoice once an invoice ends this low.
constexpr double FondoFattureTabella = 600;

// The mask of the taxable sum as the turnover window shows it.
const QString MascheraImponibileFatturato = QStringLiteral("#,###,###0.00");
const QString MascheraTotaleProvvigioni = QStringLiteral("###,###,##0.00");
const QString TestoSenzaCosto = QStringLiteral("senza costo");

struct CellaFatturato {
    double da;
    double a;
    const char16_t *testo;
};

constexpr std::array<CellaFatturato, 9> IntestazioniFatturato = {{{2, 40, u"Numero"},
                                                {40, 80, u" Data "},
                                                {80, 190, u" Cliente  "},
                                                {190, 290, u"  Sede   "},
                                                {290, 330, u" Imponibile"},
                                                {330, 350, u"Lis"},
                                                {350, 370, u" % "},
                                                {370, 410, u"Provvig."},
                                                {410, 445, u"  Tipo "}}};

QString spaziFatturato(int n) { return QString(n, QLatin1Char(' ')); }

// An amount in plain form: decimal comma, no grouping, only the decimals
// it needs ("1234,5", "60", "-0,12"), from its exact digits.
QString importoSemplice(Decimal v)
{
    QString t = v.toString(4);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    if (t == QStringLiteral("-0"))
        t = QStringLiteral("0");
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString importoSemplice(const std::optional<Decimal> &v) { return v ? importoSemplice(*v) : QString(); }

// The cost-control line of one invoice line: cost, price, markup and the
// line's commission.  A line without a cost has no markup and so no band:
// it says so, and earns nothing.
QString rigaControlloCosti(const RigaProvvigione &riga, const ProvvigioneRiga &calcolo)
{
    QString t = importoSemplice(riga.costo) + QLatin1Char(' ') + importoSemplice(riga.prezzo) + spaziFatturato(3);
    const bool senzaCosto = !riga.costo || riga.costo->isZero();
    if (senzaCosto)
        return t + TestoSenzaCosto;
    t += calcolo.ricarico ? QString::number(*calcolo.ricarico) : QString();
    if (calcolo.provvigione)
        t += QLatin1Char(' ') + importoSemplice(calcolo.provvigione->arrotondata(4));
    return t;
}

class StampaFatturato {
public:
    StampaFatturato(Stampa &s, const SelezioneFatturato &selezione, const QString &societa, const QDate &oggi,
                    bool daTabella)
        : s_(s), selezione_(selezione), societa_(societa.left(25)), oggi_(oggi), daTabella_(daTabella)
    {
    }

    void daListini(const QList<FatturaAgente> &fatture)
    {
        inizia();
        for (qsizetype i = 0; i < fatture.size(); ++i) {
            // A new page only when a row is still to come, so no page
            // holds its header alone.
            if (righePagina_ == FatturePerPaginaListini)
                nuovaPagina();
            rigaListini(fatture.at(i));
        }
        // The totals go under the last row, or where the first row would
        // go on a page without rows: never over the headings.
        double cima = righePagina_ == 0 ? intestazioni_ + 20 : riga_ + 10;
        if (cima + 20 > AltezzaFatturato) {
            nuovaPagina();
            cima = intestazioni_ + 20;
        }
        totali(cima, fatture);
    }

    void daTabella(const QList<FatturaAgente> &fatture, bool costi)
    {
        inizia();
        for (qsizetype i = 0; i < fatture.size(); ++i) {
            if (i > 0 && (riga_ >= FondoFattureTabella || sottoRiga() + altezzaRiga() > AltezzaFatturato))
                nuovaPagina();
            rigaTabella(fatture.at(i), costi);
        }
        double cima = sottoRiga();
        if (cima + 20 > AltezzaFatturato) {
            nuovaPagina();
            cima = sottoRiga();
        }
        totali(cima, fatture);
    }

private:
    void inizia()
    {
        s_.impostaScala(0, 0, LarghezzaFatturato, AltezzaFatturato);
        testap();
    }

    void nuovaPagina()
    {
        s_.nuovaPagina();
        testap();
    }

    // The top of a row of the band report: 10 under the text line the
    // print position stands on.
    double sottoRiga() const { return std::nearbyint(s_.posizioneY()) + 10; }
    double altezzaRiga() const { return 2 + s_.altezzaTesto(); }

    void cella(double x1, double y1, double x2, double y2, const QString &testo = QString())
    {
        s_.riquadro(x1, y1, x2, y2);
        if (testo.isEmpty())
            return;
        s_.impostaPosizione(x1 + 2, y1 + 2);
        s_.scrivi(testo);
    }

    void testo(double x, double y, const QString &t)
    {
        s_.impostaPosizione(x, y);
        s_.scrivi(t);
    }

    void testap()
    {
        ++pagina_;
        righePagina_ = 0;
        s_.impostaSpessore(3);
        s_.impostaPosizione(10, 20);

        // Band 1: date (in whatever face the printer holds on the first
        // page), title, company.
        double cima = std::nearbyint(s_.posizioneY()) + 5;
        s_.impostaDimensione(10);
        s_.impostaGrassetto(false);
        s_.riquadro(2, cima, 100, cima + 20);
        if (daTabella_)
            testo(17, cima + 5, dataBreve(oggi_) + spaziFatturato(4) + QStringLiteral("Pag.") + QLatin1Char(' ') +
                                    QString::number(pagina_));
        else
            testo(27, cima + 5, dataBreve(oggi_));
        s_.impostaCarattere(TimesNewRoman);
        s_.riquadro(100, cima, 300, cima + 20);
        s_.impostaDimensione(14);
        s_.impostaGrassetto(true);
        testo(125, cima + 5, QStringLiteral(" FATTURATO AGENTE "));
        s_.riquadro(300, cima, 445, cima + 20);
        s_.impostaDimensione(10);
        s_.impostaPosizione(305, cima + 5);
        s_.scriviRiga(societa_);

        // Band 2: the selection's bounds and the agent.
        cima = std::nearbyint(s_.posizioneY()) + 5;
        s_.riquadro(2, cima, 300, cima + 20);
        const QString limiti = limitiSelezione();
        if (!limiti.isEmpty())
            testo(7, cima + 5, limiti);
        s_.riquadro(300, cima, 445, cima + 20);
        s_.impostaPosizione(305, cima + 5);
        const QString agente = selezione_.descrizioneAgente.left(35);
        s_.scriviRiga(daTabella_ ? QString::number(selezione_.agente) + QLatin1Char(' ') + agente : agente);
        s_.scriviRiga();

        // Column headings; the last one ends the text line.
        s_.impostaGrassetto(false);
        s_.impostaDimensione(8);
        intestazioni_ = std::nearbyint(s_.posizioneY()) + 5;
        riga_ = intestazioni_;
        s_.impostaGrassetto(true);
        for (const CellaFatturato &c : IntestazioniFatturato)
            cella(c.da, intestazioni_, c.a, intestazioni_ + 15, QString::fromUtf16(c.testo));
        s_.scriviRiga();
        s_.impostaGrassetto(false);
        s_.impostaSpessore(1);
    }

    // The bounds of the selection, each only when it is set: dates on the
    // price-list report, dates and numbers on the band report.
    QString limitiSelezione() const
    {
        const QString separatore = spaziFatturato(10);
        QStringList date;
        if (selezione_.dal)
            date << QStringLiteral("Dal ") + separatore + dataBreve(*selezione_.dal);
        if (selezione_.al)
            date << QStringLiteral("Al") + separatore + dataBreve(*selezione_.al);
        if (!daTabella_)
            return date.join(separatore);
        QStringList numeri;
        if (selezione_.numeroDal != 0)
            numeri << QStringLiteral("Dal numero") + spaziFatturato(5) + QString::number(selezione_.numeroDal);
        if (selezione_.numeroAl != 0)
            numeri << QStringLiteral("Al numero ") + spaziFatturato(5) + QString::number(selezione_.numeroAl);
        QStringList parti;
        if (!date.isEmpty())
            parti << date.join(separatore);
        if (!numeri.isEmpty())
            parti << numeri.join(spaziFatturato(5));
        return parti.join(separatore);
    }

    void rigaListini(const FatturaAgente &f)
    {
        riga_ += righePagina_ == 0 ? 20 : 10;
        ++righePagina_;
        const double fondo = riga_ + 10;
        s_.impostaCarattere(TimesNewRoman);
        s_.impostaDimensione(8);
        s_.impostaGrassetto(false);
        cella(2, riga_, 40, fondo, QString::number(f.numero));
        cella(40, riga_, 80, fondo, dataBreve(f.data));
        cella(80, riga_, 190, fondo, f.cliente.leftJustified(30, QLatin1Char(' '), true));
        cella(190, riga_, 290, fondo, f.sede.leftJustified(25, QLatin1Char(' '), true));
        cella(290, riga_, 330, fondo, importoSemplice(f.imponibile));
        cella(330, riga_, 350, fondo, f.codlis);
        cella(350, riga_, 370, fondo);
        cella(370, riga_, 410, fondo, importoSemplice(f.provvigione.arrotondata(2)));
        cella(410, riga_, 445, fondo, f.tipodoc);
    }

    void rigaTabella(const FatturaAgente &f, bool costi)
    {
        riga_ = sottoRiga();
        ++righePagina_;
        s_.impostaCarattere(TimesNewRoman);
        s_.impostaDimensione(8);
        s_.impostaGrassetto(false);
        const double y = riga_ + 2;
        testo(4, y, QString::number(f.numero));
        testo(42, y, dataBreve(f.data));
        testo(82, y, f.cliente.leftJustified(30, QLatin1Char(' '), true));
        testo(192, y, f.sede.leftJustified(25, QLatin1Char(' '), true));
        testo(292, y, importoSemplice(f.imponibile));
        testo(332, y, f.codlis);
        if (costi) {
            for (qsizetype i = 0; i < f.righe.size(); ++i) {
                // A cost line that would run off the page goes on under
                // the next page's headings.
                if (riga_ + 10 + s_.altezzaTesto() > AltezzaFatturato) {
                    nuovaPagina();
                    riga_ = sottoRiga() - 10;
                }
                riga_ += 10;
                s_.impostaPosizione(10, riga_);
                s_.scriviRiga(rigaControlloCosti(f.righe.at(i), f.provvigioniRighe.value(i)));
            }
        }
        testo(372, riga_ + 2, importoSemplice(f.provvigione.arrotondata(2)));
        s_.impostaPosizione(412, riga_ + 2);
        s_.scriviRiga(f.tipodoc);
    }

    void totali(double cima, const QList<FatturaAgente> &fatture)
    {
        Decimal imponibile;
        SommaProvvigioni provvigioni;
        for (const FatturaAgente &f : fatture) {
            if (f.imponibile)
                imponibile += *f.imponibile;
            provvigioni += f.provvigione;
        }
        const double fondo = cima + 20;
        s_.impostaDimensione(10);
        s_.impostaGrassetto(true);
        cella(2, cima, 70, fondo, QStringLiteral(" Totali "));
        cella(70, cima, 140, fondo);
        cella(140, cima, 240, fondo, QStringLiteral("Imponibile ="));
        // The window's taxable box stays empty when no invoice is listed.
        if (!fatture.isEmpty())
            testo(190, cima + 2, formatta(imponibile, MascheraImponibileFatturato));
        cella(240, cima, 340, fondo, QStringLiteral("% Media ="));
        cella(340, cima, 445, fondo, QStringLiteral("Provvig. ="));
        testo(390, cima + 2, formatta(provvigioni.arrotondata(2), MascheraTotaleProvvigioni));
        s_.impostaGrassetto(false);
    }

    Stampa &s_;
    const SelezioneFatturato &selezione_;
    QString societa_;
    QDate oggi_;
    bool daTabella_;
    int pagina_ = 0;
    int righePagina_ = 0;
    double intestazioni_ = 0;
    double riga_ = 0;     // top of the current row (or of the headings)
};

} // namespace

void stampaFatturatoListini(Stampa &s, const QList<FatturaAgente> &fatture, const SelezioneFatturato &selezione,
                            const QString &societa, const QDate &oggi)
{
    StampaFatturato(s, selezione, societa, oggi, false).daListini(fatture);
}

void stampaFatturatoTabella(Stampa &s, const QList<FatturaAgente> &fatture, const SelezioneFatturato &selezione,
                            const QString &societa, const QDate &oggi, bool costi)
{
    StampaFatturato(s, selezione, societa, oggi, true).daTabella(fatture, costi);
}

} // namespace vesk::sales::invoicing
