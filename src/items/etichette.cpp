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

// The queued rows of one supplier, in the order their labels are laid out;
// the code breaks ties so that a page is the same each time it is gathered.
const QString SqlCodaEtichette = QStringLiteral(
    "SELECT eanare, desfor, codafo, colare, tagliare, desart, neti, egia FROM codean "
    "WHERE flagean = 'S' AND desfor = ? ORDER BY desfor, codafo, colare, eanare");

// `testo` blank-padded or cut to `larghezza` characters.
QString campoEtichetta(const QString &testo, int larghezza) { return testo.leftJustified(larghezza, QLatin1Char(' '), true); }

const Carattere CarattereCifreEtichetta{QStringLiteral("times new roman"), 8.25};
const Carattere CarattereDescrizioneEtichetta{QStringLiteral("courier new"), 8.25};

void scriviEtichetta(Stampa &s, double x, double y, const QString &testo)
{
    s.impostaPosizione(x, y);
    s.scrivi(testo);
}

// A row left off the gathering: no labels counted, nothing dequeued.
bool esclusaDallaPagina(const Row &r, bool conGiacenza)
{
    return conGiacenza && !r.isNull(QStringLiteral("egia")) && r.real(QStringLiteral("egia")) == 0;
}

// Adds up to `richieste` labels of `r` to `pagina`; the row is printed
// when all of them fit.
void aggiungiEtichette(PaginaEtichette &pagina, const Row &r, qint64 richieste)
{
    const EtichettaPagina e = etichettaDi(r);
    const qint64 posto = EtichettePerPagina - pagina.etichette.size();
    // A count above a page (stored before counts were capped) prints one
    // page of it and leaves the queue, rather than printing it forever.
    richieste = std::min<qint64>(richieste, EtichettePerPagina);
    const qint64 prese = std::clamp<qint64>(richieste, 0, posto);
    for (qint64 i = 0; i < prese; ++i)
        pagina.etichette.append(e);
    if (prese == richieste && pagina.togliDallaCoda)
        pagina.codiciStampati.append(r.text(QStringLiteral("eanare")));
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
        const QRectF area = QRectF(da, a).normalized();
        painter_.setPen(QPen(Qt::black, spessorePixel));
        switch (voce.tipo) {
        case TrattoStampato::Linea: painter_.drawLine(da, a); break;
        case TrattoStampato::Riquadro: painter_.setBrush(Qt::NoBrush); painter_.drawRect(area); break;
        case TrattoStampato::RiquadroPieno: painter_.fillRect(area, Qt::black); break;
        }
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

EtichettaPagina etichettaDi(const Row &r)
{
    const QString ean = campoEtichetta(r.text(QStringLiteral("eanare")), 13);
    EtichettaPagina e;
    e.cifra_iniziale = ean.left(1);
    e.gruppo_sinistro = ean.mid(1, 6);
    e.riga_codice = ean.mid(7, 6) + QStringLiteral("  /") + campoEtichetta(r.text(QStringLiteral("codafo")), 10);
    e.riga_descrizione = campoEtichetta(r.text(QStringLiteral("desart")), 17) + QLatin1Char('/') +
                         campoEtichetta(r.text(QStringLiteral("colare")), 4) + QLatin1Char('/') +
                         campoEtichetta(r.text(QStringLiteral("tagliare")), 2);
    return e;
}

Result<PaginaEtichette> raccogliPagina(const Database &db, const QString &fornitore, bool conGiacenza, Raccolta modo)
{
    auto righe = db.query(SqlCodaEtichette, {rtrim(fornitore)});
    if (!righe)
        return righe.failure();
    PaginaEtichette pagina;
    pagina.fornitore = rtrim(fornitore);
    pagina.togliDallaCoda = modo == Raccolta::PaginaPiena;
    for (const Row &r : *righe) {
        if (pagina.etichette.size() >= EtichettePerPagina)
            break;
        // A row with no label count cannot be laid out: the page ends there.
        if (r.isNull(QStringLiteral("neti")))
            break;
        if (esclusaDallaPagina(r, conGiacenza))
            continue;
        aggiungiEtichette(pagina, r, modo == Raccolta::Prova ? 1 : r.integer(QStringLiteral("neti")));
    }
    return pagina;
}

Result<QList<PaginaEtichette>> raccogliUnaPerPagina(const Database &db, const QString &fornitore, bool conGiacenza)
{
    auto righe = db.query(SqlCodaEtichette, {rtrim(fornitore)});
    if (!righe)
        return righe.failure();
    QList<PaginaEtichette> pagine;
    PaginaEtichette senzaEtichette;
    senzaEtichette.fornitore = rtrim(fornitore);
    for (const Row &r : *righe) {
        if (r.isNull(QStringLiteral("neti")))
            break;
        if (esclusaDallaPagina(r, conGiacenza))
            continue;
        PaginaEtichette pagina;
        pagina.fornitore = senzaEtichette.fornitore;
        aggiungiEtichette(pagina, r, r.integer(QStringLiteral("neti")));
        if (pagina.etichette.isEmpty())
            senzaEtichette.codiciStampati += pagina.codiciStampati;
        else
            pagine.append(pagina);
    }
    if (!pagine.isEmpty())
        pagine.first().codiciStampati += senzaEtichette.codiciStampati;
    return pagine;
}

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

Status togliDallaCoda(const Database &db, const QList<PaginaEtichette> &pagine)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    for (const PaginaEtichette &p : pagine) {
        if (!p.togliDallaCoda)
            continue;
        for (const QString &codice : p.codiciStampati) {
            auto r = db.exec(QStringLiteral("UPDATE codean SET flagean = ' ' WHERE eanare = ? AND flagean = 'S'"),
                             {codice});
            if (!r)
                return r.failure();
        }
    }
    return tx.commit();
}

Result<CodaEtichette> contaCoda(const Database &db)
{
    auto r = db.first(QStringLiteral("SELECT COUNT(*) AS barcode, COALESCE(SUM(MAX(COALESCE(neti, 0), 0)), 0) AS etichette "
                                     "FROM codean WHERE flagean = 'S'"));
    if (!r)
        return r.failure();
    return CodaEtichette{(**r).integer(QStringLiteral("barcode")), (**r).integer(QStringLiteral("etichette"))};
}

QString domandaSvuotaCoda(const CodaEtichette &coda)
{
    return QStringLiteral("ATTENZIONE !!! Sei sicuro di voler eliminare dalla stampa %1 codici Ean (%2 etichette) "
                          "di tutti i fornitori ?")
        .arg(coda.barcode)
        .arg(coda.etichette);
}

Result<qint64> svuotaCoda(const Database &db)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto r = db.exec(QStringLiteral("UPDATE codean SET flagean = ' ' WHERE flagean = 'S'"));
    if (!r)
        return r.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return *r;
}

} // namespace vesk::items
