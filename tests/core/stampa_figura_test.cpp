// Circles, filled sectors and colours in the print layer, the character
// columns of the cursor, and the picture device a window draws its chart
// on once and plays on every repaint.

#include "core/stampa.h"
#include "core/superficie.h"
#include "testsupport.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <gtest/gtest.h>
#include <numbers>

using namespace vesk;

namespace {

constexpr double Pi = std::numbers::pi;

// A device that keeps the angles and radius it was handed in pixels.
class ArchiRegistrati final : public Stampa {
public:
    struct Arco {
        QPointF centro;
        double raggio, da, ampiezza;
    };
    ArchiRegistrati() : Stampa(QSizeF(400, 200), &misura()) {}
    QList<Arco> archi;

protected:
    void disegnaTesto(const TestoStampato &, const QFont &, QPointF) override {}
    void disegnaTratto(const TrattoStampato &, QPointF, QPointF, double) override {}
    void disegnaArco(const TrattoStampato &, QPointF centro, double raggio, double da, double ampiezza,
                     double) override
    {
        archi.append({centro, raggio, da, ampiezza});
    }
    void disegnaImmagine(const ImmagineStampata &, const QImage &, QRectF) override {}
    void chiudiPagina() override {}
    Status chiudiDocumento() override { return {}; }
    void scartaDocumento() override {}

private:
    static const QImage &misura()
    {
        static const QImage img(1, 1, QImage::Format_RGB32);
        return img;
    }
};

TEST(StampaFigure, SectorsTurnTheWayTheScaleShowsThemAndCirclesStayRound)
{
    // y growing upward: a quarter counter-clockwise from three o'clock is
    // a quarter counter-clockwise on the device too.
    ArchiRegistrati su;
    su.impostaScala(-1, 1, 1, -1);
    su.settore(0, 0, 0.5, 0, Pi / 2);
    su.cerchio(0, 0, 0.5);
    ASSERT_EQ(su.archi.size(), 2);
    EXPECT_EQ(su.archi[0].centro, QPointF(200, 100));
    // Half a unit of x is a quarter of 400 pixels, on both axes.
    EXPECT_DOUBLE_EQ(su.archi[0].raggio, 100);
    EXPECT_NEAR(su.archi[0].da, 0, 1e-9);
    EXPECT_NEAR(su.archi[0].ampiezza, 90, 1e-9);
    EXPECT_NEAR(su.archi[1].ampiezza, 360, 1e-9);

    // y growing downward: the same angles turn the other way on screen.
    ArchiRegistrati giu;
    giu.impostaScala(0, 0, 4, 2);
    giu.settore(2, 1, 1, Pi / 2, Pi);
    ASSERT_EQ(giu.archi.size(), 1);
    EXPECT_NEAR(giu.archi[0].da, -90, 1e-9);
    EXPECT_NEAR(giu.archi[0].ampiezza, -90, 1e-9);
}

TEST(StampaFigure, TheRecordingKeepsKindsColoursAndAngles)
{
    RegistroStampa r;
    r.impostaScala(-1, 1, 1, -1);
    r.impostaColore(qRgb(0, 0, 128));
    r.settore(0, 0, 0.5, Pi, 2 * Pi);
    r.impostaColore(qRgb(0, 0, 0));
    r.cerchio(0, 0, 0.5);
    r.riquadroPieno(0, 0, 0.5, 0.5);
    const auto &t = r.registrazione().tratti;
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].tipo, TrattoStampato::Settore);
    EXPECT_EQ(t[0].colore, qRgb(0, 0, 128));
    EXPECT_DOUBLE_EQ(t[0].da, Pi);
    EXPECT_DOUBLE_EQ(t[0].a, 2 * Pi);
    EXPECT_DOUBLE_EQ(t[0].x2, 0.5);
    EXPECT_EQ(t[1].tipo, TrattoStampato::Cerchio);
    EXPECT_EQ(t[2].colore, qRgb(0, 0, 0));
    // A sector leaves the cursor where it was.
    EXPECT_EQ(r.posizioneX(), 0.5);
}

TEST(StampaFigure, ColumnsAreCountedInAverageCharactersAndAPassedColumnGoesToTheNextLine)
{
    RegistroStampa r;
    r.impostaScala(0, 0, 1000, 1000);
    const double media = r.larghezzaMedia();
    const double riga = r.altezzaTesto();
    ASSERT_GT(media, 0);
    r.colonna(11);
    EXPECT_DOUBLE_EQ(r.posizioneX(), 10 * media);
    EXPECT_DOUBLE_EQ(r.posizioneY(), 0);
    r.scrivi(QString(30, QLatin1Char('x')));
    r.colonna(5);
    EXPECT_DOUBLE_EQ(r.posizioneX(), 4 * media);
    EXPECT_DOUBLE_EQ(r.posizioneY(), riga);
}

TEST(StampaFigure, TheSurfaceDrawsOncePerSizeAndPlaysThePictureOnRepaint)
{
    test::resetServices();
    QWidget finestra;
    auto *s = new SuperficieDisegno(&finestra, u"Picture1");
    s->resize(400, 300);
    int chiamate = 0;
    s->imposta([&chiamate](Stampa &st) {
        ++chiamate;
        st.impostaScala(0, 0, 100, 100);
        st.impostaColore(qRgb(255, 0, 0));
        st.riquadroPieno(0, 0, 50, 50);
    });
    EXPECT_EQ(chiamate, 1);
    EXPECT_FALSE(s->figura().isNull());
    // Repaints play the picture: the routine does not run again.
    QImage img(s->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    s->render(&img);
    s->render(&img);
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(img.pixelColor(50, 50), QColor(255, 0, 0));
    EXPECT_NE(img.pixelColor(300, 250), QColor(255, 0, 0));
    // A new size draws again, to fit.
    s->resize(200, 100);
    s->render(&img);
    EXPECT_EQ(chiamate, 2);
    s->svuota();
    EXPECT_TRUE(s->vuota());
}

} // namespace
