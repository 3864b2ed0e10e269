#include "pricelists/stampa_listino.h"

#include "core/formato.h"
#include "core/stampa.h"

#include <QLocale>
#include <array>
#include <cmath>

namespace vesk::pricelists {

using namespace vesk::data;

namespace {

struct CellaListino {
    double da;
    double a;
    const char16_t *intestazione;
};

// The columns of the headings and of the rows.
constexpr std::array<CellaListino, 5> CelleListino = {{{10, 100, u"Codice"},
                                                {100, 300, u" Descrizione"},
                                                {300, 330, u" UM "},
                                                {330, 400, u"Prezzo V."},
                                                {400, 430, u"Iva"}}};

class StampaListino {
public:
    StampaListino(Stampa &s, const QString &codlis, const QString &descrizione, const QString &societa,
                  const QDate &oggi)
        : s_(s), codlis_(codlis), descrizione_(descrizione), societa_(societa.left(25)), oggi_(oggi)
    {
    }

    void esegui(const QList<Row> &righe)
    {
        s_.impostaScala(0, 0, MisureListino::Larghezza, MisureListino::Altezza);
        testap();
        for (const Row &r : righe) {
            // The new page comes before the row that needs it, so a list
            // filling its last page ends there.
            if (righeStampate_ == MisureListino::RighePerPagina) {
                s_.nuovaPagina();
                testap();
            }
            riga(r);
        }
    }

private:
    void testap()
    {
        righeStampate_ = 0;
        s_.impostaSpessore(3);
        s_.riquadro(10, 25, 100, 45);
        s_.impostaDimensione(10);
        s_.impostaGrassetto(false);
        s_.impostaPosizione(35, 30);
        s_.scrivi(dataBreve(oggi_));
        s_.impostaCarattere(TimesNewRoman);
        s_.riquadro(100, 25, 300, 45);
        s_.impostaDimensione(14);
        s_.impostaGrassetto(true);
        s_.impostaPosizione(125, 30);
        s_.scrivi(QStringLiteral("  LISTINO CLIENTI  "));
        s_.riquadro(300, 25, 430, 45);
        s_.impostaDimensione(10);
        s_.impostaPosizione(305, 30);
        s_.scriviRiga(societa_);

        const double banda2 = std::round(s_.posizioneY() + 5);
        s_.riquadro(10, banda2, 300, banda2 + 20);
        s_.impostaPosizione(15, banda2 + 5);
        s_.scrivi(QStringLiteral("Listino :  ") + codlis_ + QStringLiteral("  "));
        s_.scrivi(descrizione_);
        s_.riquadro(300, banda2, 430, banda2 + 20);
        s_.impostaPosizione(305, banda2 + 5);
        s_.scriviRiga();
        s_.impostaGrassetto(false);
        s_.impostaDimensione(10);

        intestazioni_ = std::round(s_.posizioneY() + 5);
        s_.impostaGrassetto(true);
        for (const CellaListino &c : CelleListino) {
            s_.riquadro(c.da, intestazioni_, c.a, intestazioni_ + 15);
            s_.impostaPosizione(c.da + 2, intestazioni_ + 2);
            s_.scrivi(QString::fromUtf16(c.intestazione));
        }
        s_.impostaGrassetto(false);
        s_.impostaSpessore(1);
        rigaStampa_ = intestazioni_;
    }

    void riga(const Row &r)
    {
        rigaStampa_ += righeStampate_ == 0 ? 20 : 15;
        s_.impostaDimensione(12);
        s_.impostaGrassetto(false);
        const QString testi[] = {r.text(QStringLiteral("codart")), r.text(QStringLiteral("desart")),
                                 r.text(QStringLiteral("umart")), cellaPrezzoListino(r.decimal(QStringLiteral("przart"))),
                                 r.text(QStringLiteral("ivart"))};
        for (size_t i = 0; i < CelleListino.size(); ++i) {
            s_.riquadro(CelleListino[i].da, rigaStampa_, CelleListino[i].a, rigaStampa_ + 15);
            if (testi[i].isEmpty())
                continue;
            s_.impostaPosizione(CelleListino[i].da + 2, rigaStampa_ + 2);
            s_.scrivi(testi[i]);
        }
        ++righeStampate_;
    }

    Stampa &s_;
    QString codlis_;
    QString descrizione_;
    QString societa_;
    QDate oggi_;
    double intestazioni_ = 0;
    double rigaStampa_ = 0;
    int righeStampate_ = 0;
};

} // namespace

QString cellaPrezzoListino(Decimal prezzo)
{
    if (prezzo.isZero() || !prezzo.isValid())
        return {};
    // The whole part, cut toward zero.
    const qint64 intero = prezzo.units() / Decimal::Scale;
    QString parteIntera = QString::number(intero);
    if (prezzo < Decimal() && intero == 0)
        parteIntera.prepend(QLatin1Char('-'));
    const int d = int(parteIntera.size());
    const int spazi = d <= 3 ? 6 - d : std::max(0, 5 - d);
    QString testo(spazi, QLatin1Char(' '));
    if (prezzo.units() % Decimal::Scale == 0)
        return testo + formatta(prezzo, QStringLiteral("###,##0.00"));
    // The number as printed plainly: its digits, Italian comma, a blank in
    // place of the plus sign.
    QString numero = prezzo.toString(prezzo.decimaliSignificativi());
    numero.replace(QLatin1Char('.'), QLatin1Char(','));
    return testo + (prezzo > Decimal() ? QStringLiteral(" ") : QString()) + numero;
}

void stampaListino(Stampa &s, const QList<Row> &righe, const QString &codlis, const QString &descrizione,
                   const QString &societa, const QDate &oggi)
{
    StampaListino(s, codlis, descrizione, societa, oggi).esegui(righe);
}

} // namespace vesk::pricelists
