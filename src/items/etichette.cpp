#include "items/etichette.h"

#include "core/stampanti.h"
#include "items/ean13.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace vesk::items {

using namespace vesk::data;

namespace {

const Carattere CarattereCifreEtichetta{QStringLiteral("times new roman"), 8.25};
const Carattere CarattereDescrizioneEtichetta{QStringLiteral("courier new"), 8.25};

void scriviEtichetta(Stampa &s, double x, double y, const QString &testo)
{
    s.impostaPosizione(x, y);
    s.scrivi(testo);
}

// Draws on a window: the painter is the window's, one unit a pixel.
class StampaSuFinestra final : public Stampa {
public:
    StampaSuFinestra(QPainter &painter, const QPaintDevice *finestra)
        : Stampa(QSizeF(finestra->width(), finestra->height()), finestra), painter_(painter)
    {
        impostaScala(0, 0, finestra->width(), finestra->height());
    }

protected:
    void disegnaTesto(const TestoStampato &voce, const QFont &font, QPointF lineaDiBase) override
    {
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(lineaDiBase, voce.testo);
    }

    void disegnaTratto(const TrattoStampato &voce, QPointF da, QPointF a, double spessorePixel) override
    {
        if (voce.tipo == TrattoStampato::RiquadroPieno) {
            // Bars filled without an outline, so thin bars keep their width.
            painter_.fillRect(QRectF(da, a).normalized(), QColor::fromRgba(voce.colore));
            return;
        }
        dipingiTratto(painter_, voce, da, a, spessorePixel);
    }

    void disegnaArco(const TrattoStampato &voce, QPointF centro, double raggioPixel, double daGradi,
                     double ampiezzaGradi, double spessorePixel) override
    {
        dipingiArco(painter_, voce, centro, raggioPixel, daGradi, ampiezzaGradi, spessorePixel);
    }

    void disegnaImmagine(const ImmagineStampata &, const QImage &figura, QRectF area) override
    {
        painter_.drawImage(area, figura);
    }

    void chiudiPagina() override {}
    Status chiudiDocumento() override { return {}; }
    void scartaDocumento() override {}

private:
    QPainter &painter_;
};

} // namespace

QPointF origineEtichetta(int j)
{
    static const double Colonne[] = {25, 225, 415, 606};
    const int c = (j - 1) / EtichettePerColonna;
    const int k = (j - 1) % EtichettePerColonna;
    return {Colonne[std::clamp(c, 0, 3)], 100.0 * k};
}

void disegnaSimbolo(Stampa &s, double x0, double y0, const QString &cifra, const QString &sinistro,
                    const QString &destro, const QString &restoRiga)
{
    const QString moduli = moduliEan13(cifra + sinistro + destro);
    for (int i = 0; i < moduli.size(); ++i) {
        if (moduli.at(i) != QLatin1Char('1'))
            continue;
        const bool guardia = i < 3 || (i >= 45 && i < 50) || i >= 92;
        const double x = x0 + 11 + i;
        s.riquadroPieno(x, y0 + 30, x + 1, y0 + (guardia ? 85 : 80));
    }
    s.impostaCarattere(CarattereCifreEtichetta);
    scriviEtichetta(s, x0, y0 + 85, cifra);
    scriviEtichetta(s, x0 + 15, y0 + 85, sinistro);
    scriviEtichetta(s, x0 + 60, y0 + 85, destro + restoRiga);
}

void disegnaPagina(Stampa &s, const PaginaEtichette &pagina)
{
    for (int j = 1; j <= std::min<int>(pagina.etichette.size(), EtichettePerPagina); ++j) {
        const EtichettaPagina &e = pagina.etichette.at(j - 1);
        const QPointF o = origineEtichetta(j);
        disegnaSimbolo(s, o.x(), o.y(), e.cifra_iniziale, e.gruppo_sinistro, e.riga_codice.left(6),
                       e.riga_codice.mid(6));
        s.impostaCarattere(CarattereDescrizioneEtichetta);
        scriviEtichetta(s, o.x() - 7, o.y() + 95, e.riga_descrizione);
    }
}

void preparaFoglio(Stampa &s)
{
    s.impostaUnita(Unita::Millimetri);
    const QRectF foglio = s.scala();
    s.impostaScala(0, 0, LarghezzaPaginaEtichette, LarghezzaPaginaEtichette * foglio.height() / foglio.width());
}

void disegnaPaginaSu(QPainter &painter, const QPaintDevice *finestra, const PaginaEtichette &pagina)
{
    StampaSuFinestra s(painter, finestra);
    disegnaPagina(s, pagina);
    (void)s.fine();
}

Status stampaPagine(const Database &db, const QList<PaginaEtichette> &pagine)
{
    auto lavoro = apriStampante(QString(), LavoroStampa{QStringLiteral("Etichette barcode"), 1});
    if (!lavoro)
        return lavoro.failure();
    Stampa &s = **lavoro;
    preparaFoglio(s);
    for (int i = 0; i < pagine.size(); ++i) {
        if (i > 0)
            s.nuovaPagina();
        disegnaPagina(s, pagine.at(i));
    }
    if (auto fatto = s.fine(); !fatto)
        return fatto;
    return togliDallaCoda(db, pagine);
}

} // namespace vesk::items
