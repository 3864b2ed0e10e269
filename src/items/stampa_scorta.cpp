#include "items/stampa_scorta.h"

#include "core/formato.h"
#include "core/stampa.h"
#include "items/selezione_giacenze.h"

#include <array>
#include <cmath>

namespace vesk::items {

using namespace vesk::data;

namespace {

struct CellaScorta {
    double da;
    double a;
    const char16_t *intestazione;
};

// The columns of the headings and of the item rows.
constexpr std::array<CellaScorta, 10> Celle = {{{10, 70, u"Codice"},
                                                {70, 170, u" Descrizione"},
                                                {170, 245, u"Fornitore"},
                                                {245, 260, u"UM"},
                                                {260, 290, u"Q_Inv"},
                                                {290, 320, u"Q_Acq"},
                                                {320, 345, u"Q_Res"},
                                                {345, 375, u"Q_Ven"},
                                                {375, 405, u"Q_Gia"},
                                                {405, 445, u"Valore"}}};

class StampaScorta {
public:
    StampaScorta(Stampa &s, const QString &posizione, const QString &societa, const QDate &oggi)
        : s_(s), posizione_(posizione), societa_(societa.left(25)), oggi_(oggi)
    {
    }

    void esegui(const QList<Row> &righe)
    {
        s_.impostaScala(0, 0, MisureScorta::Larghezza, MisureScorta::Altezza);
        testap();
        for (const Row &r : righe) {
            if (righeStampate_ == MisureScorta::RighePerPagina ||
                prossimaBanda() + MisureScorta::AltezzaRiga > MisureScorta::Altezza)
                nuovaPagina();
            riga(r);
        }
        const double blocco = MisureScorta::Totali * MisureScorta::AltezzaTotale;
        if (prossimaBanda() + blocco > MisureScorta::Altezza)
            nuovaPagina();
        totali();
    }

private:
    // The top of the next band: under the last row, or under the headings
    // of a page with no rows yet.
    double prossimaBanda() const
    {
        return righeStampate_ == 0 ? intestazioni_ + 20 : ultimaRiga_ + MisureScorta::AltezzaRiga;
    }

    void nuovaPagina()
    {
        s_.nuovaPagina();
        testap();
    }

    void cella(double x1, double y1, double x2, double y2) { s_.riquadro(x1, y1, x2, y2); }

    void testap()
    {
        righeStampate_ = 0;
        s_.impostaSpessore(3);
        cella(10, 25, 100, 45);
        s_.impostaCarattere(TimesNewRoman);
        s_.impostaDimensione(10);
        s_.impostaGrassetto(false);
        s_.impostaPosizione(35, 30);
        s_.scrivi(dataBreve(oggi_));
        cella(100, 25, 300, 45);
        s_.impostaDimensione(14);
        s_.impostaGrassetto(true);
        s_.impostaPosizione(120, 30);
        s_.scrivi(QStringLiteral("CONTROLLO GIACENZE "));
        cella(300, 25, 445, 45);
        s_.impostaDimensione(10);
        s_.impostaPosizione(305, 30);
        s_.scriviRiga(societa_);

        const double banda2 = std::round(s_.posizioneY() + 5);
        cella(10, banda2, 300, banda2 + 20);
        s_.impostaPosizione(15, banda2 + 5);
        s_.scrivi(testoSelezioneStampa(posizione_));
        cella(300, banda2, 445, banda2 + 20);
        s_.impostaPosizione(350, banda2 + 5);
        s_.scriviRiga(QStringLiteral("Pagina:") + QString::number(s_.pagina()));

        intestazioni_ = std::round(s_.posizioneY() + 5);
        s_.impostaDimensione(8);
        for (const CellaScorta &c : Celle) {
            cella(c.da, intestazioni_, c.a, intestazioni_ + 15);
            s_.impostaPosizione(c.da + 2, intestazioni_ + 2);
            s_.scrivi(QString::fromUtf16(c.intestazione));
        }
        s_.impostaGrassetto(false);
        s_.impostaSpessore(1);
    }

    void riga(const Row &r)
    {
        const double y = prossimaBanda();
        const QString testi[] = {r.text(QStringLiteral("codart")),
                                 r.text(QStringLiteral("desart")),
                                 r.text(QStringLiteral("desfor")).left(20),
                                 r.text(QStringLiteral("umart")),
                                 valoreComeMemorizzato(r.value(QStringLiteral("qinv"))),
                                 valoreComeMemorizzato(r.value(QStringLiteral("qacq"))),
                                 valoreComeMemorizzato(r.value(QStringLiteral("qres"))),
                                 valoreComeMemorizzato(r.value(QStringLiteral("qven"))),
                                 valoreComeMemorizzato(r.value(QStringLiteral("qgia"))),
                                 valoreComeMemorizzato(r.value(QStringLiteral("valgia")))};
        for (size_t i = 0; i < Celle.size(); ++i) {
            cella(Celle[i].da, y, Celle[i].a, y + MisureScorta::AltezzaRiga);
            s_.impostaPosizione(Celle[i].da + 2, y + 2);
            s_.scrivi(testi[i]);
        }
        ultimaRiga_ = y;
        ++righeStampate_;
        inventario_ += r.decimal(QStringLiteral("qinv"));
        acquisti_ += r.decimal(QStringLiteral("qacq"));
        resi_ += r.decimal(QStringLiteral("qres"));
        vendite_ += r.decimal(QStringLiteral("qven"));
        giacenze_ += r.decimal(QStringLiteral("qgia"));
        valore_ += r.decimal(QStringLiteral("valgia"));
    }

    void totali()
    {
        auto intero = [](Decimal d) { return d.rounded(0).toString(0); };
        const std::pair<QString, QString> voci[] = {
            {QStringLiteral(" Totale Inventario"), intero(inventario_)},
            {QStringLiteral(" Totale Acquisti"), intero(acquisti_)},
            {QStringLiteral(" Totale Resi"), intero(resi_)},
            {QStringLiteral(" Totale Vendite"), intero(vendite_)},
            {QStringLiteral(" Totale Giacenze"), intero(giacenze_)},
            {QStringLiteral(" Totale Valore"), formatta(valore_, QStringLiteral("###,###,##0.00"))}};
        s_.impostaDimensione(10);
        s_.impostaGrassetto(true);
        double y = prossimaBanda() - (righeStampate_ == 0 ? 10 : 0);
        for (const auto &[etichetta, valore] : voci) {
            cella(260, y, 345, y + MisureScorta::AltezzaTotale);
            s_.impostaPosizione(262, y + 2);
            s_.scrivi(etichetta);
            cella(345, y, 445, y + MisureScorta::AltezzaTotale);
            s_.impostaPosizione(347, y + 2);
            s_.scrivi(valore);
            y += MisureScorta::AltezzaTotale;
        }
        s_.impostaGrassetto(false);
    }

    Stampa &s_;
    QString posizione_;
    QString societa_;
    QDate oggi_;
    double intestazioni_ = 0;
    double ultimaRiga_ = 0;
    int righeStampate_ = 0;
    Decimal inventario_, acquisti_, resi_, vendite_, giacenze_, valore_;
};

} // namespace

void stampaScortaMinima(Stampa &s, const QList<Row> &righe, const QString &posizione, const QString &societa,
                        const QDate &oggi)
{
    StampaScorta(s, posizione, societa, oggi).esegui(righe);
}

} // namespace vesk::items
