#include "items/inventario.h"

#include "core/formato.h"
#include "core/stampa.h"

#include <array>
#include <cmath>

namespace vesk::items {

using namespace vesk::data;

CondizioneGiacenze condizioneInventario(const SelezioneInventario &selezione)
{
    // One fixed text for every selection: each part is switched on by a
    // bound flag.  An empty stock counts as 0.
    const QString fornitore = fornitoreArticoli(selezione.fornitore);
    return {QStringLiteral("codart IS NOT NULL AND RTRIM(codart) <> '' AND (? = 0 OR desfor = ?)"
                           " AND (? <> '5' OR COALESCE(qgia, 0) <> 0) AND (? <> '6' OR COALESCE(qgia, 0) = 0)"),
            {fornitore.isEmpty() ? 0 : 1, fornitore, selezione.stato, selezione.stato}};
}

QString campoOrdineInventario(const QString &ordine)
{
    if (ordine == QStringLiteral("1"))
        return QStringLiteral("codart");
    if (ordine == QStringLiteral("2"))
        return QStringLiteral("desart");
    return QStringLiteral("desfor");
}

Result<BarcodeArticoli> barcodeInventario(const Database &db, const CondizioneGiacenze &condizione)
{
    auto righe = barcodeGiacenze(db, condizione);
    if (!righe)
        return righe.failure();
    BarcodeArticoli out;
    for (const Row &r : *righe)
        out[r.text(QStringLiteral("codare"))].append(
            {r.text(QStringLiteral("eanare")), r.text(QStringLiteral("desfor")), r.value(QStringLiteral("egia"))});
    return out;
}

namespace {

struct CellaInventario {
    double da;
    double a;
    const char16_t *intestazione;
};

constexpr std::array<CellaInventario, 8> IntestazioniInventario = {{{10, 90, u"Codice"},
                                                                    {90, 220, u" Descrizione"},
                                                                    {220, 235, u"UM"},
                                                                    {235, 255, u"IMB"},
                                                                    {255, 310, u"Fornitore"},
                                                                    {310, 340, u"Giac."},
                                                                    {340, 400, u" EAN"},
                                                                    {400, 440, u"Quantità"}}};

class StampaInventario {
public:
    StampaInventario(Stampa &s, const QString &societa, const QDate &oggi) : s_(s), societa_(societa.left(25)), oggi_(oggi)
    {
    }

    void esegui(const QList<Row> &righe, const BarcodeArticoli &barcode, const QString &articoli,
                const QString &quantita)
    {
        s_.impostaScala(0, 0, MisureInventario::Larghezza, MisureInventario::Altezza);
        testap();
        for (const Row &r : righe) {
            const QList<BarcodeInventario> codici = barcode.value(r.text(QStringLiteral("codart")));
            const double altezza = MisureInventario::AltezzaRiga * double(std::max<qsizetype>(1, codici.size()));
            if (articoliPagina_ > 0 && (articoliPagina_ == MisureInventario::ArticoliPerPagina ||
                                        prossimaRiga() + altezza > MisureInventario::Altezza))
                nuovaPagina();
            articolo(r, codici);
        }
        if (articoliPagina_ > 0 && cimaTotali() + MisureInventario::AltezzaTotali > MisureInventario::Altezza)
            nuovaPagina();
        totali(articoli, quantita);
    }

private:
    // The top of the next line: under the last one, or under the headings
    // of a page with no line yet.
    double prossimaRiga() const { return righePagina_ == 0 ? intestazioni_ + 20 : ultimaRiga_ + MisureInventario::AltezzaRiga; }
    double cimaTotali() const { return righePagina_ == 0 ? intestazioni_ + 20 : ultimaRiga_ + 20; }

    void nuovaPagina()
    {
        s_.nuovaPagina();
        testap();
    }

    void cella(double x1, double y1, double x2, double y2, const QString &testo = QString())
    {
        s_.riquadro(x1, y1, x2, y2);
        if (testo.isEmpty())
            return;
        s_.impostaPosizione(x1 + 2, y1 + 2);
        s_.scrivi(testo);
    }

    void testap()
    {
        articoliPagina_ = 0;
        righePagina_ = 0;
        s_.impostaSpessore(3);
        s_.impostaDimensione(10);
        s_.impostaGrassetto(false);
        // The date is written in whatever font the printer holds, as it
        // always was; the rest of the page is in Times New Roman.
        s_.riquadro(10, 25, 100, 45);
        s_.impostaPosizione(35, 30);
        s_.scrivi(dataBreve(oggi_));
        s_.impostaCarattere(TimesNewRoman);
        s_.riquadro(100, 25, 300, 45);
        s_.impostaDimensione(14);
        s_.impostaGrassetto(true);
        s_.impostaPosizione(105, 27);
        s_.scrivi(QStringLiteral("LISTA ARTICOLI PER INVENTARIO"));
        s_.riquadro(300, 25, 420, 45);
        s_.impostaDimensione(10);
        s_.impostaPosizione(305, 30);
        s_.scrivi(societa_);
        s_.riquadro(420, 25, 440, 45);
        s_.impostaPosizione(425, 30);
        s_.scriviRiga(QString::number(s_.pagina()));

        intestazioni_ = std::round(s_.posizioneY()) + 15;
        s_.impostaDimensione(8);
        for (const CellaInventario &c : IntestazioniInventario)
            cella(c.da, intestazioni_, c.a, intestazioni_ + MisureInventario::AltezzaRiga,
                  QString::fromUtf16(c.intestazione));
        s_.impostaGrassetto(false);
        s_.impostaSpessore(1);
    }

    // The next line's top, starting a page when the line would not fit (an
    // item longer than a page goes on across the break).
    double rigaSuccessiva()
    {
        if (righePagina_ > 0 && prossimaRiga() + MisureInventario::AltezzaRiga > MisureInventario::Altezza)
            nuovaPagina();
        const double y = prossimaRiga();
        ultimaRiga_ = y;
        ++righePagina_;
        return y;
    }

    void articolo(const Row &r, const QList<BarcodeInventario> &codici)
    {
        const double y = rigaSuccessiva();
        const double fine = y + MisureInventario::AltezzaRiga;
        s_.impostaCarattere(TimesNewRoman);
        s_.impostaGrassetto(false);
        s_.impostaDimensione(10);
        cella(10, y, 90, fine, r.text(QStringLiteral("codart")));
        cella(90, y, 220, fine, r.text(QStringLiteral("desart")));
        cella(220, y, 235, fine, r.text(QStringLiteral("umart")));
        cella(235, y, 255, fine, valoreComeMemorizzato(r.value(QStringLiteral("imbart"))));
        ++articoliPagina_;
        s_.impostaDimensione(8);
        if (codici.isEmpty()) {
            cella(255, y, 310, fine);
            cella(310, y, 350, fine);
        }
        for (qsizetype i = 0; i < codici.size(); ++i) {
            const BarcodeInventario &b = codici.at(i);
            const double cima = i == 0 ? y : rigaSuccessiva();
            const double fondo = cima + MisureInventario::AltezzaRiga;
            cella(255, cima, 310, fondo, b.fornitore.left(17));
            cella(310, cima, 340, fondo, valoreComeMemorizzato(b.giacenza));
            cella(340, cima, 400, fondo, b.ean);
            s_.linea(10, cima, 10, fondo);
            cella(400, cima, 440, fondo);
        }
        s_.impostaDimensione(10);
    }

    void totali(const QString &articoli, const QString &quantita)
    {
        const double y = cimaTotali();
        const double fondo = y + MisureInventario::AltezzaTotali;
        s_.impostaDimensione(10);
        s_.impostaGrassetto(true);
        cella(10, y, 70, fondo, QStringLiteral(" Totali "));
        s_.riquadro(70, y, 255, fondo);
        s_.impostaPosizione(75, y + 5);
        s_.scrivi(QStringLiteral("Articoli ="));
        s_.impostaPosizione(140, y + 2);
        s_.scrivi(articoli);
        s_.riquadro(255, y, 440, fondo);
        s_.impostaPosizione(260, y + 5);
        s_.scrivi(QStringLiteral("Quantità ="));
        s_.impostaPosizione(325, y + 2);
        s_.scrivi(quantita);
        s_.impostaGrassetto(false);
    }

    Stampa &s_;
    QString societa_;
    QDate oggi_;
    double intestazioni_ = 0;
    double ultimaRiga_ = 0;
    int righePagina_ = 0;
    int articoliPagina_ = 0;
};

} // namespace

void stampaListaInventario(Stampa &s, const QList<Row> &righe, const BarcodeArticoli &barcode,
                           const QString &articoli, const QString &quantita, const QString &societa,
                           const QDate &oggi)
{
    StampaInventario(s, societa, oggi).esegui(righe, barcode, articoli, quantita);
}

} // namespace vesk::items
