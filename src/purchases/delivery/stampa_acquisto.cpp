#include "purchases/delivery/stampa_acquisto.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/stampa_dichiarata.h"
#include "core/stampanti.h"
#include "documents/documento_letto.h"
#include "documents/totali.h"
#include "purchases/delivery/bolla_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"
#include "purchases/orders/righe_ean.h"

#include <memory>

namespace vesk::purchases::delivery {

using namespace vesk::data;
using orders::ColonnaAcquisto;

namespace {

constexpr double AltezzaRiga = 10;
constexpr double Destra = 430;

// The eleven columns: the first three belong to the line, the others to
// its detail rows.
const ColonnaAcquisto &colonna(int i)
{
    static const ColonnaAcquisto colonne[] = {
        {10, 70, QStringLiteral("Codice")},     {70, 100, QStringLiteral("Cod.Forn.")},
        {100, 200, QStringLiteral(" Descrizione")}, {200, 250, QStringLiteral(" Barcode")},
        {250, 285, QStringLiteral("Mod./Col.")}, {285, 300, QStringLiteral("St.")},
        {300, 330, QStringLiteral("Taglia")},   {330, 350, QStringLiteral("Ord.")},
        {350, 370, QStringLiteral("Con.")},     {370, 410, QStringLiteral("Costo fin.")},
        {410, 430, QStringLiteral("Iva")},
    };
    return colonne[i];
}
constexpr int Colonne = 11;
constexpr int ColonneRiga = 3;

QList<ColonnaAcquisto> colonne()
{
    QList<ColonnaAcquisto> c;
    for (int i = 0; i < Colonne; ++i)
        c.append(colonna(i));
    return c;
}

// Where the page header left the rows, shared by the steps of one print.
struct Posizioni {
    double cimaIntestazioni = 0;
    double fondo = 0;
};

QString testo(const Row &r, const QString &campo) { return !r.has(campo) || r.isNull(campo) ? QString() : rtrim(r.text(campo)); }

QString numero(const Row &r, const QString &campo)
{
    if (!r.has(campo) || r.isNull(campo))
        return QString();
    return numeroGenerale(r.decimal(campo));
}

void testap(Stampa &s, const DocumentoAcquistoStampa &d, Posizioni &p)
{
    static const QList<ColonnaAcquisto> intestazioni = colonne();
    p.cimaIntestazioni = orders::testataAcquisto(s, d.testata, intestazioni);
    p.fondo = p.cimaIntestazioni + orders::AltezzaIntestazioniAcquisto;
}

// The totals block; a page of its own when the rows reach below its frame's top.
void totali(Stampa &s, const DocumentoAcquistoStampa &d, Posizioni &p)
{
    if (p.fondo + 8 > orders::CimaTotaliOrdine) {
        s.nuovaPagina();
        testap(s, d, p);
    }
    // The amounts are left open: the print shows the quantities only.
    const auto riga = [](const QString &nome, const QString &quantita) {
        return QList<orders::CellaTotaliAcquisto>{{10, 70, nome, {}},
                                                  {70, 140, QStringLiteral("Quantità ="), quantita},
                                                  {140, 240, QStringLiteral("Imponibile ="), {}},
                                                  {240, 340, QStringLiteral("Imposta ="), {}},
                                                  {340, 430, QStringLiteral(" Totale ="), {}}};
    };
    orders::totaliAcquisto(s, p.fondo, Destra,
                           {riga(QStringLiteral("Ordinato"), d.ordinate), riga(QStringLiteral("Consegnato"), d.consegnate)});
}

std::optional<QString> se(bool c, const QString &t) { return c ? std::optional<QString>(t) : std::nullopt; }

StampaDichiarata<DocumentoAcquistoStampa, RigaStampaAcquisto> dichiara(const std::shared_ptr<Posizioni> &p)
{
    using R = RigaStampaAcquisto;
    StampaDichiarata<DocumentoAcquistoStampa, R> d;
    d.larghezza = orders::LarghezzaOrdine;
    d.altezza = orders::AltezzaOrdine;
    BloccoDichiarato<DocumentoAcquistoStampa> testata;
    testata.disegno = [p](Stampa &s, const DocumentoAcquistoStampa &doc, int) { testap(s, doc, *p); };
    d.testata = {testata};
    d.righe = [](const DocumentoAcquistoStampa &doc) -> const QList<R> & { return doc.righe; };
    d.carattereRiga = [](const R &) { return orders::carattereAcquisti(8, false); };
    using Testo = std::optional<QString> (*)(const R &);
    const Testo testi[Colonne] = {
        [](const R &r) { return se(r.riga, r.codice); },
        [](const R &r) { return se(r.riga, r.codiceFornitore); },
        [](const R &r) { return se(r.riga, r.descrizione); },
        [](const R &r) { return se(r.dettaglio, r.ean); },
        [](const R &r) { return se(r.dettaglio, r.colore); },
        [](const R &r) { return se(r.dettaglio, r.stato); },
        [](const R &r) { return se(r.dettaglio, r.taglia); },
        [](const R &r) { return se(r.dettaglio, r.ordinata); },
        [](const R &r) { return se(r.dettaglio, r.consegnata); },
        [](const R &r) { return se(r.dettaglio, r.costo); },
        [](const R &r) { return se(r.dettaglio, r.iva); },
    };
    for (int i = 0; i < Colonne; ++i)
        d.colonne.append(ColonnaDichiarata<R>{colonna(i).x1 + 2, testi[i]});
    // The cells of the row, its text 2 units below its top; a further
    // detail row of a line carries a rule at x 10 in place of the line's
    // cells.
    d.disegnoRiga = [p](Stampa &s, const R &r, double y) {
        const double cima = y - 2;
        if (r.riga)
            for (int i = 0; i < ColonneRiga; ++i)
                s.riquadro(colonna(i).x1, cima, colonna(i).x2, cima + AltezzaRiga);
        else
            s.linea(10, cima, 10, cima + AltezzaRiga);
        if (r.dettaglio)
            for (int i = ColonneRiga; i < Colonne; ++i)
                s.riquadro(colonna(i).x1, cima, colonna(i).x2, cima + AltezzaRiga);
        p->fondo = cima + AltezzaRiga;
    };
    d.posizione = PosizioneRighe::Fissa;
    d.passo = AltezzaRiga;
    // The first row of a page 20 below the headings' top.
    d.cima = [p](int) { return p->cimaIntestazioni + 20 - AltezzaRiga + 2; };
    d.righePerPagina = RigheAcquistoPerPagina;
    d.interruzione = InterruzionePagina::AppenaPiena;
    BloccoDichiarato<DocumentoAcquistoStampa> chiusura;
    chiusura.disegno = [p](Stampa &s, const DocumentoAcquistoStampa &doc, int) { totali(s, doc, *p); };
    d.chiusura = {chiusura};
    return d;
}

QList<RigaStampaAcquisto> righeStampa(const Rows &righe, const QMap<int, Rows> &dettagli)
{
    QList<RigaStampaAcquisto> out;
    for (const Row &l : righe) {
        RigaStampaAcquisto base;
        base.stato = testo(l, QStringLiteral("bflag1"));
        base.costo = costoStampato(l.value(QStringLiteral("costof")));
        base.iva = testo(l, QStringLiteral("iva"));
        const Rows split = dettagli.value(int(l.integer(QStringLiteral("bns"))));
        RigaStampaAcquisto prima = base;
        prima.riga = true;
        prima.codice = testo(l, QStringLiteral("articoli"));
        prima.codiceFornitore = testo(l, QStringLiteral("codafo"));
        prima.descrizione = testo(l, QStringLiteral("descrizione"));
        if (split.isEmpty()) {
            out.append(prima);
            continue;
        }
        for (int i = 0; i < split.size(); ++i) {
            RigaStampaAcquisto r = i == 0 ? prima : base;
            const Row &e = split.at(i);
            r.dettaglio = true;
            r.ean = testo(e, QStringLiteral("CodiceEan"));
            r.colore = testo(e, QStringLiteral("Colore"));
            r.taglia = testo(e, QStringLiteral("Taglia"));
            r.ordinata = numero(e, QStringLiteral("Q_Ord"));
            r.consegnata = numero(e, QStringLiteral("Q_con"));
            out.append(r);
        }
    }
    return out;
}

} // namespace

QString costoStampato(const QVariant &costo)
{
    if (!costo.isValid() || costo.isNull())
        return QString();
    return numeroGenerale(decimalValue(costo).rounded(2));
}

Result<std::optional<DocumentoAcquistoStampa>> leggiDocumentoAcquisto(const Database &db,
                                                                      const documents::ChiaveDocumento &k,
                                                                      const std::optional<VociStampaAcquisto> &voci,
                                                                      const QString &societa, const QDate &oggi)
{
    return leggiDocumentoAcquisto(db, orders::disposizioneOrdiniFornitori(), k, voci, societa, oggi);
}

Result<std::optional<DocumentoAcquistoStampa>> leggiDocumentoAcquisto(const Database &db,
                                                                      const documents::Disposizione &disposizione,
                                                                      const documents::ChiaveDocumento &k,
                                                                      const std::optional<VociStampaAcquisto> &voci,
                                                                      const QString &societa, const QDate &oggi)
{
    Transaction lettura(db, Transaction::Read);
    if (!lettura.ok())
        return lettura.failure();
    auto letto = documents::leggiDocumento(db, disposizione, k);
    if (!letto)
        return letto.failure();
    if (!letto->has_value())
        return std::optional<DocumentoAcquistoStampa>();
    // Only the order and note lines have a barcode split.
    const bool conDettagli = disposizione.righe == orders::disposizioneOrdiniFornitori().righe;
    auto dettagli = conDettagli ? orders::righeEanDocumento(db, k.societa, k.anno, k.numero)
                                : Result<QMap<int, Rows>>(QMap<int, Rows>());
    if (!dettagli)
        return dettagli.failure();
    DocumentoAcquistoStampa d;
    const Row &t = (*letto)->testata;
    if (voci) {
        d.testata = {oggi, societa, voci->numero, voci->data, voci->fornitore, voci->consegna};
        d.ordinate = voci->ordinate;
        d.consegnate = voci->consegnate;
    } else {
        auto q = documents::totaliDocumento(db, disposizione, k);
        if (!q)
            return q.failure();
        d.testata = {oggi,
                     societa,
                     QString::number(k.numero),
                     dataBreve(testo(t, QStringLiteral("dataor"))),
                     testo(t, QStringLiteral("dscfornitore")),
                     dataBreve(testo(t, QStringLiteral("dataco")))};
        d.ordinate = quantitaMostrata(q->quantita);
        d.consegnate = quantitaMostrata(q->quantitaRicevuta);
    }
    d.righe = righeStampa((*letto)->righe, *dettagli);
    lettura.rollback();
    return std::optional<DocumentoAcquistoStampa>(d);
}

void disegnaDocumentoAcquisto(Stampa &s, const DocumentoAcquistoStampa &d)
{
    auto posizioni = std::make_shared<Posizioni>();
    disegnaDichiarata(s, dichiara(posizioni), d);
}

namespace {

Status stampa(const Database &db, const documents::Disposizione &disposizione, const documents::ChiaveDocumento &k,
              const std::optional<VociStampaAcquisto> &voci, const QString &scomparso = QString())
{
    auto d = leggiDocumentoAcquisto(db, disposizione, k, voci, contesto().descrizione_societa.trimmed(),
                                    QDate::currentDate());
    if (!d)
        return d.failure();
    if (!d->has_value())
        return fail(scomparso.isEmpty() ? bollaScomparsa(k) : scomparso, Causa::Scomparsa);
    auto lavoro = apriStampante(QString(), LavoroStampa{QStringLiteral("Ordine %1/%2").arg(k.numero).arg(k.anno), 1});
    if (!lavoro)
        return lavoro.failure();
    disegnaDocumentoAcquisto(**lavoro, **d);
    return (*lavoro)->fine();
}

} // namespace

Status stampaDocumentoAcquisto(QWidget *finestra, const Database &db, const documents::ChiaveDocumento &chiave)
{
    Q_UNUSED(finestra);
    return stampa(db, orders::disposizioneOrdiniFornitori(), chiave, std::nullopt);
}

Status stampaDocumentoAcquisto(QWidget *finestra, const Database &db, const documents::ChiaveDocumento &chiave,
                               const VociStampaAcquisto &voci)
{
    Q_UNUSED(finestra);
    return stampa(db, orders::disposizioneOrdiniFornitori(), chiave, voci);
}

Status stampaDocumentoAcquisto(QWidget *finestra, const Database &db, const documents::Disposizione &disposizione,
                               const documents::ChiaveDocumento &chiave, const VociStampaAcquisto &voci,
                               const QString &scomparso)
{
    Q_UNUSED(finestra);
    return stampa(db, disposizione, chiave, voci, scomparso);
}

} // namespace vesk::purchases::delivery
