#pragma once
// The print layer: every print of the program (listings, delivery notes,
// invoices, labels) draws through a `Stampa`, which keeps the model of the
// old printer object: a user scale over the printable area, a text cursor,
// lines and boxes with a line width in printer dots, fonts by their
// Windows names, new page and end of document.
//
// A `Stampa` is a printer job, a PDF file or, for tests, a `RegistroStampa`
// that keeps everything drawn with its position in user units.

#include "data/result.h"

#include <QList>
#include <QPointF>
#include <QRgb>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

class QFont;
class QImage;
class QFontMetricsF;
class QPaintDevice;
class QPainter;
class QPicture;

namespace vesk {

// The face, size and style of the text being printed, with the face named
// as the prints name it ("times new roman", "courier new", ...).  A job
// starts in Arial 10, as a Windows printer did.
// The two faces of the program's prints.
inline const QString TimesNewRoman = QStringLiteral("times new roman");
inline const QString CourierNew = QStringLiteral("courier new");

struct Carattere {
    QString nome = QStringLiteral("arial");
    double punti = 10;
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;

    bool operator==(const Carattere &) const = default;
};

// The installed family that stands in for a Windows face: the Liberation
// fonts have the same metrics as Times New Roman, Courier New and Arial, so
// texts take the room the layouts were measured for.  "terminal", a fixed
// pitch screen face, gets the fixed pitch family too.  "arial narrow" (and
// names that begin with it, such as "arial narrow special g1") gets
// Liberation Sans Narrow when it is installed, else Liberation Sans, which
// `fontDi` then narrows to Arial Narrow's width.  Other names are passed
// on as they are.
QString famigliaCarattere(const QString &nome);
// The QFont that prints `c`.
QFont fontDi(const Carattere &c);

// Fixed units for a print that does not set its own scale.
enum class Unita { Twip, Punti, Pollici, Millimetri, Centimetri };

// Line widths are counted in dots of a 600 dpi printer, whatever the
// resolution of the device, so paper and PDF show the same lines.
inline constexpr double PuntiLineaPerPollice = 600;

// A text drawn: its top left corner in user units, as set when drawn.
struct TestoStampato {
    QString testo;
    double x = 0;
    double y = 0;
    Carattere carattere;
    int pagina = 1;

    bool operator==(const TestoStampato &) const = default;
};

// A line, a box outline or a filled box, corners in user units; or a
// circle outline or a filled sector: centre (x1, y1) and radius x2, in
// units of x, the sector from angle `da` to angle `a` (radians,
// counter-clockwise from three o'clock as the scale shows it).
struct TrattoStampato {
    enum Tipo { Linea, Riquadro, RiquadroPieno, Cerchio, Settore };
    Tipo tipo = Linea;
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    int spessore = 1;
    int pagina = 1;
    QRgb colore = 0xff000000u;
    double da = 0;
    double a = 0;

    bool operator==(const TrattoStampato &) const = default;
};

// A picture placed on the page (the image of a window, a logo).
struct ImmagineStampata {
    QRectF area;            // user units
    QSize dimensione;       // pixels of the picture
    int pagina = 1;
};

// How the page is turned: upright, or on its side (landscape).
enum class Orientamento { Verticale, Orizzontale };

// What one print job asks of the printer.
struct LavoroStampa {
    QString titolo;         // the name the print queue shows
    int copie = 1;          // made by the printer: the job is drawn once
    Orientamento orientamento = Orientamento::Verticale;
};

// Everything a recording device was given.
struct Registrazione {
    QString stampante;      // printer name, when recorded in place of one
    LavoroStampa lavoro;
    QList<TestoStampato> testi;
    QList<TrattoStampato> tratti;
    QList<ImmagineStampata> immagini;
    int pagine = 1;
    bool finita = false;    // ended, so it would have reached paper
    bool annullata = false;

    QList<TestoStampato> testiPagina(int pagina) const;
    QList<TrattoStampato> trattiPagina(int pagina) const;
    // The first text equal to `testo`, on any page.
    std::optional<TestoStampato> cerca(const QString &testo) const;
};

class Stampa {
public:
    virtual ~Stampa();
    Stampa(const Stampa &) = delete;
    Stampa &operator=(const Stampa &) = delete;

    // User scale: (x1, y1) is the top left corner of the printable area,
    // (x2, y2) the bottom right one; x and y may have different unit
    // lengths.  The cursor goes to the new top left corner.
    void impostaScala(double x1, double y1, double x2, double y2);
    // A fixed unit with the origin at the top left of the printable area.
    void impostaUnita(Unita unita);
    // The printable area in the current scale (left, top, width, height).
    QRectF scala() const { return scala_; }

    // Text cursor, in user units: where the next text's top left corner goes.
    double posizioneX() const { return x_; }
    double posizioneY() const { return y_; }
    void impostaPosizione(double x, double y);
    void impostaX(double x) { x_ = x; }
    void impostaY(double y) { y_ = y; }

    // Prints at the cursor and stays on the line: the cursor moves right by
    // the text's width.
    void scrivi(const QString &testo);
    // Prints at the cursor and ends the line: the cursor goes back to the
    // left edge of the scale, one line of the current font lower.
    void scriviRiga(const QString &testo = QString());
    // Width of `testo` and height of one line, in the current font and scale.
    double larghezzaTesto(const QString &testo) const;
    double altezzaTesto() const;
    // The average width of a character of the current font, in the scale.
    double larghezzaMedia() const;
    // Moves the cursor to character column `n` of its line (1 the left
    // edge, columns of the average width); a cursor already past it goes
    // to column `n` of the next line.
    void colonna(int n);

    void impostaCarattere(const QString &nome);
    void impostaDimensione(double punti);
    void impostaGrassetto(bool si);
    void impostaCorsivo(bool si);
    void impostaSottolineato(bool si);
    void impostaCarattere(const Carattere &c);
    const Carattere &carattere() const { return carattere_; }

    // Line width of lines and boxes, in printer dots (at least 1).
    void impostaSpessore(int punti);
    int spessore() const { return spessore_; }
    // Colour of the lines, boxes, circles and sectors drawn from now on
    // (black at the start); texts stay black.
    void impostaColore(QRgb colore) { colore_ = colore; }
    QRgb colore() const { return colore_; }

    // Line from (x1, y1) to (x2, y2); box outline or filled box with those
    // corners.  The cursor is left at (x2, y2), as the old printer did.
    void linea(double x1, double y1, double x2, double y2);
    void riquadro(double x1, double y1, double x2, double y2);
    void riquadroPieno(double x1, double y1, double x2, double y2);
    // The circle outline of centre (x, y) and radius `raggio` in units of
    // x, round on the device whatever the scale's units of y.
    void cerchio(double x, double y, double raggio);
    // The filled sector of that circle from angle `da` to angle `a`, in
    // radians counter-clockwise from three o'clock as the scale shows it
    // (y growing upward or downward).  The cursor stays where it was.
    void settore(double x, double y, double raggio, double da, double a);
    // A picture stretched over the box with corners (x1, y1) and (x2, y2).
    void immagine(const QImage &figura, double x1, double y1, double x2, double y2);

    // Ends the page; the cursor goes to the top left corner of the scale.
    // Scale, font and line width stay.
    void nuovaPagina();
    // Number of the page being drawn, from 1.
    int pagina() const { return pagina_; }

    // Ends the document: a printer job goes to the printer, a PDF is
    // written.  A job destroyed without `fine` is thrown away, so a print
    // that stops on an error leaves no half document.
    Status fine();
    // Throws the job away.
    void annulla();
    bool chiusa() const { return chiusa_; }

protected:
    // `areaPixel`: the printable area in pixels of `misura`, the device
    // whose resolution measures the fonts.  The scale starts in twips.
    Stampa(QSizeF areaPixel, const QPaintDevice *misura);

    // What the device does, with positions already in its pixels; the
    // record in user units comes along for devices that keep it.
    virtual void disegnaTesto(const TestoStampato &voce, const QFont &font, QPointF lineaDiBase) = 0;
    virtual void disegnaTratto(const TrattoStampato &voce, QPointF da, QPointF a, double spessorePixel) = 0;
    // A circle or a sector: centre and radius in pixels, angles in degrees
    // counter-clockwise on the device (a circle: 0 and 360).
    virtual void disegnaArco(const TrattoStampato &voce, QPointF centro, double raggioPixel, double daGradi,
                             double ampiezzaGradi, double spessorePixel) = 0;
    virtual void disegnaImmagine(const ImmagineStampata &voce, const QImage &figura, QRectF area) = 0;
    virtual void chiudiPagina() = 0;
    virtual Status chiudiDocumento() = 0;
    virtual void scartaDocumento() = 0;

private:
    QPointF inPixel(double x, double y) const;
    void aggiornaMetriche();
    void traccia(TrattoStampato::Tipo tipo, double x1, double y1, double x2, double y2);
    void arco(TrattoStampato::Tipo tipo, double x, double y, double raggio, double da, double a);
    double pixelSpessore() const;

    QSizeF areaPixel_;
    const QPaintDevice *misura_;
    QRectF scala_;
    double x_ = 0;
    double y_ = 0;
    Carattere carattere_;
    std::unique_ptr<QFont> font_;
    std::unique_ptr<QFontMetricsF> metriche_;
    int spessore_ = 1;
    QRgb colore_ = 0xff000000u;
    int pagina_ = 1;
    bool chiusa_ = false;
};

// The printable area of an A4 sheet with the 5 mm border that page printers
// cannot reach; PDF copies and recordings use it.
inline constexpr double MargineA4Millimetri = 5;
inline const QSizeF AreaA4Millimetri(210 - 2 * MargineA4Millimetri, 297 - 2 * MargineA4Millimetri);

// A device that draws nothing and keeps every text, line and picture with
// its position in user units, measuring fonts as a PDF copy does.
class RegistroStampa : public Stampa {
public:
    explicit RegistroStampa(QSizeF areaMillimetri = AreaA4Millimetri);
    ~RegistroStampa() override;

    const Registrazione &registrazione() const { return *dati_; }
    // The same record, kept alive past the device (by a printer double).
    std::shared_ptr<Registrazione> condivisa() const { return dati_; }

protected:
    void disegnaTesto(const TestoStampato &voce, const QFont &font, QPointF lineaDiBase) override;
    void disegnaTratto(const TrattoStampato &voce, QPointF da, QPointF a, double spessorePixel) override;
    void disegnaArco(const TrattoStampato &voce, QPointF centro, double raggioPixel, double daGradi,
                     double ampiezzaGradi, double spessorePixel) override;
    void disegnaImmagine(const ImmagineStampata &voce, const QImage &figura, QRectF area) override;
    void chiudiPagina() override;
    Status chiudiDocumento() override;
    void scartaDocumento() override;

private:
    std::shared_ptr<Registrazione> dati_;
};

// A PDF file at `percorso`, on A4 sheets (turned on their side when
// `orientamento` says so).  The file appears only when the document is
// ended; an existing file is replaced then.  No printer is involved, so a
// PDF never ends up on paper.
Result<std::unique_ptr<Stampa>> apriPdf(const QString &percorso, const QString &titolo = QString(),
                                        Orientamento orientamento = Orientamento::Verticale);

// How a painter draws what the devices are given, in the device's pixels:
// a line or box (filled boxes filled in their colour too), a circle
// outline or a filled sector (outlined in its colour).
void dipingiTratto(QPainter &p, const TrattoStampato &voce, QPointF da, QPointF a, double spessorePixel);
void dipingiArco(QPainter &p, const TrattoStampato &voce, QPointF centro, double raggioPixel, double daGradi,
                 double ampiezzaGradi, double spessorePixel);

// A drawing kept as a picture, in pixels of a surface `area` wide and
// high: a window draws its chart through the print layer once and plays
// the picture on every repaint.  Fonts are measured as on the screen.
// The picture is complete once the document is ended.
class StampaSuFigura final : public Stampa {
public:
    explicit StampaSuFigura(QSize area);
    ~StampaSuFigura() override;

    const QPicture &figura() const { return *figura_; }

protected:
    void disegnaTesto(const TestoStampato &voce, const QFont &font, QPointF lineaDiBase) override;
    void disegnaTratto(const TrattoStampato &voce, QPointF da, QPointF a, double spessorePixel) override;
    void disegnaArco(const TrattoStampato &voce, QPointF centro, double raggioPixel, double daGradi,
                     double ampiezzaGradi, double spessorePixel) override;
    void disegnaImmagine(const ImmagineStampata &voce, const QImage &figura, QRectF area) override;
    void chiudiPagina() override;
    Status chiudiDocumento() override;
    void scartaDocumento() override;

private:
    StampaSuFigura(QSize area, std::unique_ptr<QPicture> figura);

    std::unique_ptr<QPicture> figura_;
    std::unique_ptr<QPainter> pittore_;
};

// `testo` broken at its blanks into lines no wider than `larghezza` in
// the current font and scale; a word wider than that stands on a line of
// its own.
QStringList righeACapo(const Stampa &s, const QString &testo, double larghezza);

// Prints `testo` wrapped inside `area` (user units), one line every
// `passo` units from its top.  When the lines would pass the area's
// bottom the font is made half a point smaller (the step with it), down
// to `minimo` points; the font is left as it was.
void scriviACapo(Stampa &s, const QString &testo, const QRectF &area, double passo, double minimo);

} // namespace vesk
