#include "core/stampa.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <cmath>

namespace vesk {

namespace {

// Arial's narrow cut, in the names the prints give it.
bool facciaStretta(const QString &chiave)
{
    return chiave == QLatin1String("arial narrow") || chiave.startsWith(QLatin1String("arial narrow "));
}

const QString FamigliaStretta = QStringLiteral("Liberation Sans Narrow");

// Whether the narrow Liberation family is installed; asked of the font
// database only where one can exist (an application with a display
// server, real or offscreen).
bool strettaInstallata()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    return QFontDatabase::families().contains(FamigliaStretta);
}

// Arial Narrow is Arial drawn at 82% of its width: where the narrow
// family is missing, Liberation Sans is narrowed by that much.
constexpr int LarghezzaStretta = 82;

} // namespace

QString famigliaCarattere(const QString &nome)
{
    const QString chiave = nome.trimmed().toLower();
    if (chiave == QLatin1String("times new roman"))
        return QStringLiteral("Liberation Serif");
    if (chiave == QLatin1String("courier new") || chiave == QLatin1String("terminal"))
        return QStringLiteral("Liberation Mono");
    if (chiave == QLatin1String("arial"))
        return QStringLiteral("Liberation Sans");
    if (facciaStretta(chiave))
        return strettaInstallata() ? FamigliaStretta : QStringLiteral("Liberation Sans");
    return nome.trimmed();
}

QFont fontDi(const Carattere &c)
{
    const QString famiglia = famigliaCarattere(c.nome);
    QFont font(famiglia);
    if (facciaStretta(c.nome.trimmed().toLower()) && famiglia != FamigliaStretta)
        font.setStretch(LarghezzaStretta);
    font.setPointSizeF(c.punti);
    font.setBold(c.grassetto);
    font.setItalic(c.corsivo);
    font.setUnderline(c.sottolineato);
    // Glyphs placed one after the other by their design widths, as the old
    // printer driver placed them: no kerning, no hinting, so a text has the
    // same width on every device.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QList<TestoStampato> Registrazione::testiPagina(int pagina) const
{
    QList<TestoStampato> out;
    std::copy_if(testi.begin(), testi.end(), std::back_inserter(out),
                 [pagina](const TestoStampato &t) { return t.pagina == pagina; });
    return out;
}

QList<TrattoStampato> Registrazione::trattiPagina(int pagina) const
{
    QList<TrattoStampato> out;
    std::copy_if(tratti.begin(), tratti.end(), std::back_inserter(out),
                 [pagina](const TrattoStampato &t) { return t.pagina == pagina; });
    return out;
}

std::optional<TestoStampato> Registrazione::cerca(const QString &testo) const
{
    auto it = std::find_if(testi.begin(), testi.end(),
                           [&testo](const TestoStampato &t) { return t.testo == testo; });
    if (it == testi.end())
        return std::nullopt;
    return *it;
}

// ---- Stampa ----------------------------------------------------------------

Stampa::Stampa(QSizeF areaPixel, const QPaintDevice *misura)
    : areaPixel_(areaPixel), misura_(misura)
{
    Q_ASSERT(misura_ && areaPixel_.width() > 0 && areaPixel_.height() > 0);
    impostaUnita(Unita::Twip);
    aggiornaMetriche();
}

Stampa::~Stampa() = default;

void Stampa::impostaScala(double x1, double y1, double x2, double y2)
{
    Q_ASSERT(x2 != x1 && y2 != y1);
    scala_ = QRectF(x1, y1, x2 - x1, y2 - y1);
    x_ = x1;
    y_ = y1;
}

void Stampa::impostaUnita(Unita unita)
{
    double perPollice = 1440;
    switch (unita) {
    case Unita::Twip: perPollice = 1440; break;
    case Unita::Punti: perPollice = 72; break;
    case Unita::Pollici: perPollice = 1; break;
    case Unita::Millimetri: perPollice = 25.4; break;
    case Unita::Centimetri: perPollice = 2.54; break;
    }
    const double larghezza = areaPixel_.width() / misura_->logicalDpiX() * perPollice;
    const double altezza = areaPixel_.height() / misura_->logicalDpiY() * perPollice;
    impostaScala(0, 0, larghezza, altezza);
}

QPointF Stampa::inPixel(double x, double y) const
{
    return {(x - scala_.left()) * areaPixel_.width() / scala_.width(),
            (y - scala_.top()) * areaPixel_.height() / scala_.height()};
}

void Stampa::impostaPosizione(double x, double y)
{
    x_ = x;
    y_ = y;
}

void Stampa::scrivi(const QString &testo)
{
    Q_ASSERT(!chiusa_);
    if (!testo.isEmpty()) {
        const TestoStampato voce{testo, x_, y_, carattere_, pagina_};
        disegnaTesto(voce, *font_, inPixel(x_, y_) + QPointF(0, metriche_->ascent()));
    }
    x_ += larghezzaTesto(testo);
}

void Stampa::scriviRiga(const QString &testo)
{
    scrivi(testo);
    x_ = scala_.left();
    y_ += altezzaTesto();
}

double Stampa::larghezzaTesto(const QString &testo) const
{
    return metriche_->horizontalAdvance(testo) * scala_.width() / areaPixel_.width();
}

double Stampa::larghezzaMedia() const
{
    return metriche_->averageCharWidth() * scala_.width() / areaPixel_.width();
}

void Stampa::colonna(int n)
{
    const double x = scala_.left() + (n - 1) * larghezzaMedia();
    if (x_ > x + 1e-9)
        y_ += altezzaTesto();
    x_ = x;
}

double Stampa::altezzaTesto() const
{
    return metriche_->lineSpacing() * scala_.height() / areaPixel_.height();
}

void Stampa::impostaCarattere(const QString &nome)
{
    carattere_.nome = nome;
    aggiornaMetriche();
}

void Stampa::impostaDimensione(double punti)
{
    Q_ASSERT(punti > 0);
    carattere_.punti = punti;
    aggiornaMetriche();
}

void Stampa::impostaGrassetto(bool si)
{
    carattere_.grassetto = si;
    aggiornaMetriche();
}

void Stampa::impostaCorsivo(bool si)
{
    carattere_.corsivo = si;
    aggiornaMetriche();
}

void Stampa::impostaSottolineato(bool si)
{
    carattere_.sottolineato = si;
    aggiornaMetriche();
}

void Stampa::impostaCarattere(const Carattere &c)
{
    carattere_ = c;
    aggiornaMetriche();
}

void Stampa::aggiornaMetriche()
{
    font_ = std::make_unique<QFont>(fontDi(carattere_));
    metriche_ = std::make_unique<QFontMetricsF>(*font_, misura_);
}

void Stampa::impostaSpessore(int punti)
{
    spessore_ = std::max(1, punti);
}

void Stampa::traccia(TrattoStampato::Tipo tipo, double x1, double y1, double x2, double y2)
{
    Q_ASSERT(!chiusa_);
    const TrattoStampato voce{tipo, x1, y1, x2, y2, spessore_, pagina_, colore_};
    disegnaTratto(voce, inPixel(x1, y1), inPixel(x2, y2), pixelSpessore());
    x_ = x2;
    y_ = y2;
}

double Stampa::pixelSpessore() const
{
    return spessore_ * misura_->logicalDpiX() / PuntiLineaPerPollice;
}

void Stampa::arco(TrattoStampato::Tipo tipo, double x, double y, double raggio, double da, double a)
{
    Q_ASSERT(!chiusa_);
    const TrattoStampato voce{tipo, x, y, raggio, 0, spessore_, pagina_, colore_, da, a};
    const double raggioPixel = std::abs(raggio * areaPixel_.width() / scala_.width());
    // An angle turns the same way on the device as on the scale when
    // exactly one of the two axes is turned round (y growing upward).
    const bool versoUguale = (scala_.width() > 0) == (scala_.height() < 0);
    const double gradi = 180.0 / 3.14159265358979323846;
    const double inizio = (versoUguale ? da : -da) * gradi;
    const double ampiezza = (versoUguale ? a - da : da - a) * gradi;
    disegnaArco(voce, inPixel(x, y), raggioPixel, inizio, ampiezza, pixelSpessore());
}

void Stampa::cerchio(double x, double y, double raggio)
{
    arco(TrattoStampato::Cerchio, x, y, raggio, 0, 2 * 3.14159265358979323846);
}

void Stampa::settore(double x, double y, double raggio, double da, double a)
{
    arco(TrattoStampato::Settore, x, y, raggio, da, a);
}

void Stampa::linea(double x1, double y1, double x2, double y2)
{
    traccia(TrattoStampato::Linea, x1, y1, x2, y2);
}

void Stampa::riquadro(double x1, double y1, double x2, double y2)
{
    traccia(TrattoStampato::Riquadro, x1, y1, x2, y2);
}

void Stampa::riquadroPieno(double x1, double y1, double x2, double y2)
{
    traccia(TrattoStampato::RiquadroPieno, x1, y1, x2, y2);
}

void Stampa::immagine(const QImage &figura, double x1, double y1, double x2, double y2)
{
    Q_ASSERT(!chiusa_);
    const ImmagineStampata voce{QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), figura.size(), pagina_};
    disegnaImmagine(voce, figura, QRectF(inPixel(x1, y1), inPixel(x2, y2)).normalized());
}

void Stampa::nuovaPagina()
{
    Q_ASSERT(!chiusa_);
    chiudiPagina();
    ++pagina_;
    x_ = scala_.left();
    y_ = scala_.top();
}

Status Stampa::fine()
{
    if (chiusa_)
        return {};
    chiusa_ = true;
    return chiudiDocumento();
}

void Stampa::annulla()
{
    if (chiusa_)
        return;
    chiusa_ = true;
    scartaDocumento();
}

// ---- RegistroStampa --------------------------------------------------------

namespace {

// Fonts of a recording are measured as on a PDF page: fonts come in whole
// pixel sizes, and at this resolution that rounding stays below 0.3%.
constexpr int RisoluzioneRegistro = 1200;

const QImage &misuraRegistro()
{
    static const QImage misura = [] {
        QImage img(1, 1, QImage::Format_Mono);
        const int puntiPerMetro = qRound(RisoluzioneRegistro / 0.0254);
        img.setDotsPerMeterX(puntiPerMetro);
        img.setDotsPerMeterY(puntiPerMetro);
        return img;
    }();
    return misura;
}

QSizeF pixelRegistro(QSizeF millimetri)
{
    return millimetri / 25.4 * RisoluzioneRegistro;
}

} // namespace

RegistroStampa::RegistroStampa(QSizeF areaMillimetri)
    : Stampa(pixelRegistro(areaMillimetri), &misuraRegistro()), dati_(std::make_shared<Registrazione>())
{
}

RegistroStampa::~RegistroStampa()
{
    annulla();
}

void RegistroStampa::disegnaTesto(const TestoStampato &voce, const QFont &, QPointF)
{
    dati_->testi.append(voce);
}

void RegistroStampa::disegnaTratto(const TrattoStampato &voce, QPointF, QPointF, double)
{
    dati_->tratti.append(voce);
}

void RegistroStampa::disegnaArco(const TrattoStampato &voce, QPointF, double, double, double, double)
{
    dati_->tratti.append(voce);
}

void RegistroStampa::disegnaImmagine(const ImmagineStampata &voce, const QImage &, QRectF)
{
    dati_->immagini.append(voce);
}

void RegistroStampa::chiudiPagina()
{
    ++dati_->pagine;
}

Status RegistroStampa::chiudiDocumento()
{
    dati_->finita = true;
    return {};
}

void RegistroStampa::scartaDocumento()
{
    dati_->annullata = true;
}

QStringList righeACapo(const Stampa &s, const QString &testo, double larghezza)
{
    QStringList righe;
    QString riga;
    for (const QString &parola : testo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString prova = riga.isEmpty() ? parola : riga + QLatin1Char(' ') + parola;
        if (riga.isEmpty() || s.larghezzaTesto(prova) <= larghezza) {
            riga = prova;
            continue;
        }
        righe << riga;
        riga = parola;
    }
    if (!riga.isEmpty())
        righe << riga;
    return righe;
}

void scriviACapo(Stampa &s, const QString &testo, const QRectF &area, double passo, double minimo)
{
    const Carattere prima = s.carattere();
    double punti = prima.punti;
    QStringList righe = righeACapo(s, testo, area.width());
    const auto passoA = [&](double p) { return passo * p / prima.punti; };
    while (punti - 0.5 >= minimo && area.top() + passoA(punti) * righe.size() > area.bottom()) {
        punti -= 0.5;
        s.impostaDimensione(punti);
        righe = righeACapo(s, testo, area.width());
    }
    double y = area.top();
    for (const QString &r : righe) {
        s.impostaPosizione(area.left(), y);
        s.scriviRiga(r);
        y += passoA(punti);
    }
    s.impostaCarattere(prima);
}

// ---- Painting ---------------------------------------------------------------

void dipingiTratto(QPainter &p, const TrattoStampato &voce, QPointF da, QPointF a, double spessorePixel)
{
    const QColor colore = QColor::fromRgba(voce.colore);
    p.setPen(QPen(colore, spessorePixel, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(voce.tipo == TrattoStampato::RiquadroPieno ? QBrush(colore) : QBrush(Qt::NoBrush));
    if (voce.tipo == TrattoStampato::Linea)
        p.drawLine(da, a);
    else
        p.drawRect(QRectF(da, a).normalized());
}

void dipingiArco(QPainter &p, const TrattoStampato &voce, QPointF centro, double raggioPixel, double daGradi,
                 double ampiezzaGradi, double spessorePixel)
{
    const QColor colore = QColor::fromRgba(voce.colore);
    p.setPen(QPen(colore, spessorePixel));
    const QRectF quadrato(centro.x() - raggioPixel, centro.y() - raggioPixel, 2 * raggioPixel, 2 * raggioPixel);
    if (voce.tipo == TrattoStampato::Cerchio) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(quadrato);
        return;
    }
    p.setBrush(colore);
    // Qt counts angles in sixteenths of a degree.
    p.drawPie(quadrato, qRound(daGradi * 16), qRound(ampiezzaGradi * 16));
}

// ---- StampaSuFigura --------------------------------------------------------

StampaSuFigura::StampaSuFigura(QSize area) : StampaSuFigura(area, std::make_unique<QPicture>()) {}

StampaSuFigura::StampaSuFigura(QSize area, std::unique_ptr<QPicture> figura)
    : Stampa(QSizeF(std::max(1, area.width()), std::max(1, area.height())), figura.get()),
      figura_(std::move(figura)), pittore_(std::make_unique<QPainter>(figura_.get()))
{
    pittore_->setClipRect(QRect(QPoint(0, 0), area));
    pittore_->setRenderHint(QPainter::Antialiasing);
}

StampaSuFigura::~StampaSuFigura()
{
    annulla();
}

void StampaSuFigura::disegnaTesto(const TestoStampato &voce, const QFont &font, QPointF lineaDiBase)
{
    pittore_->setFont(font);
    pittore_->setPen(Qt::black);
    pittore_->drawText(lineaDiBase, voce.testo);
}

void StampaSuFigura::disegnaTratto(const TrattoStampato &voce, QPointF da, QPointF a, double spessorePixel)
{
    dipingiTratto(*pittore_, voce, da, a, spessorePixel);
}

void StampaSuFigura::disegnaArco(const TrattoStampato &voce, QPointF centro, double raggioPixel, double daGradi,
                                 double ampiezzaGradi, double spessorePixel)
{
    dipingiArco(*pittore_, voce, centro, raggioPixel, daGradi, ampiezzaGradi, spessorePixel);
}

void StampaSuFigura::disegnaImmagine(const ImmagineStampata &, const QImage &figura, QRectF area)
{
    pittore_->drawImage(area, figura);
}

// A picture is one surface: what a new page draws goes on it too.
void StampaSuFigura::chiudiPagina() {}

Status StampaSuFigura::chiudiDocumento()
{
    pittore_->end();
    return {};
}

void StampaSuFigura::scartaDocumento()
{
    if (pittore_->isActive())
        pittore_->end();
    *figura_ = QPicture();
}

} // namespace vesk
