#include "purchases/orders/stampa_ordini.h"

#include "core/formato.h"
#include "core/intervallo_numeri.h"
#include "core/stampa_dichiarata.h"
#include "core/stampanti.h"
#include "data/decimal.h"
#include "documents/finestra_stampa.h"
#include "documents/salvataggio.h"
#include "purchases/orders/ordini_fornitori.h"

#include <cmath>
#include <memory>

namespace vesk::purchases::orders {

namespace {

// Where the page header left the rows, shared by the steps of one print:
// the top of the headings' band, and the bottom of the last thing drawn
// above the totals (that band, then each row).
struct Posizioni {
    double cimaIntestazioni = 0;
    double fondo = 0;
};

// The order as its print reads it, with the three sums of its lines and
// the value of what was ordered and of what was delivered (none when the
// totals cannot place a line: an amount without a VAT code, an eighth code).
struct OrdineStampa {
    const documents::DocumentoLetto *ordine = nullptr;
    IntestazioneOrdine intestazione;
    Decimal ordinato;           // quantita
    Decimal consegnato;         // quanci
    Decimal importo;            // totrig
    std::optional<documents::TotaliAcquisto> valoreOrdinato;
    std::optional<documents::TotaliAcquisto> valoreConsegnato;
};

// An amount of a value, nothing when there is no value.
QString valore(const std::optional<documents::TotaliAcquisto> &v, Decimal documents::TotaliAcquisto::*campo)
{
    return v ? numeroGenerale((*v).*campo) : QString();
}

struct CellaRiga {
    double x1;
    double x2;
    const char *intestazione;
    QString (*testo)(const data::Row &);
};

QString campo(const data::Row &r, const char *nome)
{
    const QString c = QString::fromLatin1(nome);
    return r.has(c) ? r.text(c) : QString();
}

// A number of the line in the general format; nothing when it holds none.
QString numero(const data::Row &r, const char *nome)
{
    const QString c = QString::fromLatin1(nome);
    if (!r.has(c) || !r.value(c).isValid() || r.value(c).isNull())
        return QString();
    return numeroGenerale(r.decimal(c));
}

// The final cost to its five decimals (its mask "#,###,##0.00000"), in
// the general format.
QString costoFinale(const data::Row &r) { return numero(r, "costof"); }

const CellaRiga Celle[] = {
    {10, 70, "Codice", [](const data::Row &r) { return campo(r, "articoli"); }},
    {70, 100, "Cod.Forn.", [](const data::Row &r) { return campo(r, "codafo"); }},
    {100, 200, " Descrizione", [](const data::Row &r) { return campo(r, "descrizione"); }},
    {200, 250, " Barcode", [](const data::Row &r) { return campo(r, "eanrig"); }},
    {250, 290, "Q.tà Ord.", [](const data::Row &r) { return numero(r, "quantita"); }},
    {290, 330, "Q.tà Con.", [](const data::Row &r) { return numero(r, "quanci"); }},
    {330, 370, "Costo fin.", costoFinale},
    {370, 420, " Importo", [](const data::Row &r) { return numero(r, "totrig"); }},
    {420, 440, "Iva", [](const data::Row &r) { return campo(r, "iva"); }},
};

constexpr double AltezzaRiga = 10;

QList<ColonnaAcquisto> colonneOrdine()
{
    QList<ColonnaAcquisto> c;
    for (const CellaRiga &x : Celle)
        c.append({x.x1, x.x2, QString::fromUtf8(x.intestazione)});
    return c;
}

// The page header of the order: its number and date, its own supplier as
// its header stores it, its delivery date.
void testap(Stampa &s, const OrdineStampa &o, Posizioni &p)
{
    const data::Row &t = o.ordine->testata;
    static const QList<ColonnaAcquisto> colonne = colonneOrdine();
    p.cimaIntestazioni = testataAcquisto(
        s,
        {o.intestazione.oggi, o.intestazione.societa, QString::number(t.integer(QStringLiteral("numero"))),
         dataBreve(t.text(QStringLiteral("dataor"))), t.text(QStringLiteral("dscfornitore")).trimmed(),
         dataBreve(t.text(QStringLiteral("dataco")))},
        colonne);
    p.fondo = p.cimaIntestazioni + AltezzaIntestazioniAcquisto;
}

// The totals block, on a page of its own when the rows left no room above
// its rows: what was ordered and what was delivered, each with its VAT at
// the rate of each line's code and its total.
void totali(Stampa &s, const OrdineStampa &o, Posizioni &p)
{
    if (p.fondo + 8 > CimaTotaliOrdine) {
        s.nuovaPagina();
        testap(s, o, p);
    }
    using T = documents::TotaliAcquisto;
    const RigheTotaliAcquisto righe = {{
        {{10, 70, QStringLiteral("Ordinato"), {}},
         {70, 140, QStringLiteral("Q.tà ="), numeroGenerale(o.ordinato)},
         {140, 240, QStringLiteral("Imp.="), numeroGenerale(o.importo)},
         {240, 340, QStringLiteral("Iva ="), valore(o.valoreOrdinato, &T::totiva)},
         {340, 440, QStringLiteral(" Totale ="), valore(o.valoreOrdinato, &T::totale)}},
        {{10, 70, QStringLiteral("Consegnato"), {}},
         {70, 140, QStringLiteral("Q.tà ="), numeroGenerale(o.consegnato)},
         {140, 240, QStringLiteral("Imp. ="), valore(o.valoreConsegnato, &T::totimp)},
         {240, 340, QStringLiteral("Iva ="), valore(o.valoreConsegnato, &T::totiva)},
         {340, 440, QStringLiteral(" Totale ="), valore(o.valoreConsegnato, &T::totale)}},
    }};
    totaliAcquisto(s, p.fondo, 440, righe);
}

StampaDichiarata<OrdineStampa, data::Row> dichiaraOrdine(const std::shared_ptr<Posizioni> &p)
{
    StampaDichiarata<OrdineStampa, data::Row> d;
    d.larghezza = LarghezzaOrdine;
    d.altezza = AltezzaOrdine;
    BloccoDichiarato<OrdineStampa> testata;
    testata.disegno = [p](Stampa &s, const OrdineStampa &o, int) { testap(s, o, *p); };
    d.testata = {testata};
    d.righe = [](const OrdineStampa &o) -> const QList<data::Row> & { return o.ordine->righe; };
    d.carattereRiga = [](const data::Row &) { return carattereAcquisti(8, false); };
    for (const CellaRiga &c : Celle)
        d.colonne.append(ColonnaDichiarata<data::Row>{c.x1 + 2, [f = c.testo](const data::Row &r) {
                                                          return std::optional<QString>(f(r));
                                                      }});
    // The text of a cell stands 2 units below the top of its row.
    d.disegnoRiga = [p](Stampa &s, const data::Row &, double y) {
        const double cima = y - 2;
        for (const CellaRiga &c : Celle)
            s.riquadro(c.x1, cima, c.x2, cima + AltezzaRiga);
        p->fondo = cima + AltezzaRiga;
    };
    d.posizione = PosizioneRighe::Fissa;
    d.passo = AltezzaRiga;
    // The first row of a page 20 below the headings' top.
    d.cima = [p](int) { return p->cimaIntestazioni + 20 - AltezzaRiga + 2; };
    d.righePerPagina = RigheOrdinePerPagina;
    d.interruzione = InterruzionePagina::AppenaPiena;
    BloccoDichiarato<OrdineStampa> chiusura;
    chiusura.disegno = [p](Stampa &s, const OrdineStampa &o, int) { totali(s, o, *p); };
    d.chiusura = {chiusura};
    return d;
}

} // namespace

Carattere carattereAcquisti(double punti, bool grassetto) { return Carattere{TimesNewRoman, punti, grassetto}; }

double testataAcquisto(Stampa &s, const TestataPaginaAcquisto &t, const QList<ColonnaAcquisto> &colonne)
{
    s.impostaSpessore(3);
    s.impostaPosizione(10, 20);
    const double banda1 = std::nearbyint(s.posizioneY()) + 5;
    s.impostaCarattere(carattereAcquisti(10, false));
    s.riquadro(10, banda1, 100, banda1 + 20);
    s.impostaPosizione(35, 30);
    s.scrivi(dataBreve(t.oggi));
    s.impostaCarattere(carattereAcquisti(14, true));
    s.riquadro(100, banda1, 300, banda1 + 20);
    s.impostaPosizione(125, 30);
    s.scrivi(QStringLiteral("ORDINE Nr.  ") + QStringLiteral(" ") + t.numero + QStringLiteral("  Del  ") + t.data);
    s.impostaCarattere(carattereAcquisti(10, true));
    s.riquadro(300, banda1, 430, banda1 + 20);
    s.impostaPosizione(305, 30);
    s.scriviRiga(t.societa.left(25));

    const double banda2 = std::nearbyint(s.posizioneY()) + 5;
    s.riquadro(10, banda2, 300, banda2 + 20);
    s.impostaPosizione(15, banda2 + 5);
    s.scrivi(QStringLiteral("Fornitore : ") + t.fornitore);
    s.riquadro(300, banda2, 430, banda2 + 20);
    s.impostaPosizione(305, banda2 + 5);
    s.scriviRiga(QStringLiteral("Data Consegna : ") + t.consegna);
    s.scriviRiga();

    s.impostaCarattere(carattereAcquisti(8, true));
    s.impostaX(10);
    const double banda3 = std::nearbyint(s.posizioneY()) + 5;
    for (const ColonnaAcquisto &c : colonne) {
        s.riquadro(c.x1, banda3, c.x2, banda3 + AltezzaIntestazioniAcquisto);
        s.impostaPosizione(c.x1 + 2, banda3 + 2);
        s.scrivi(c.intestazione);
    }
    s.impostaGrassetto(false);
    s.impostaSpessore(1);
    return banda3;
}

void totaliAcquisto(Stampa &s, double fondo, double destra, const RigheTotaliAcquisto &righe)
{
    s.impostaCarattere(carattereAcquisti(10, true));
    s.riquadro(10, fondo + 8, destra, CimaTotaliOrdine);
    for (int i = 0; i < 2; ++i) {
        const double cima = CimaTotaliOrdine + 20 * i;
        for (const CellaTotaliAcquisto &c : righe[i]) {
            s.riquadro(c.x1, cima, c.x2, cima + 20);
            s.impostaPosizione(c.x1 + 2, cima + 2);
            s.scrivi(c.etichetta);
            if (!c.valore.isEmpty()) {
                s.impostaPosizione(c.x1 + 50, cima + 2);
                s.scrivi(c.valore);
            }
        }
    }
    s.impostaGrassetto(false);
}

void disegnaOrdine(Stampa &s, const documents::DocumentoLetto &ordine, const IntestazioneOrdine &intestazione)
{
    OrdineStampa o{&ordine, intestazione, {}, {}, {}, {}, {}};
    for (const data::Row &r : ordine.righe) {
        o.ordinato += r.decimal(QStringLiteral("quantita"));
        o.consegnato += r.decimal(QStringLiteral("quanci"));
        o.importo += r.decimal(QStringLiteral("totrig"));
    }
    for (auto [consegnato, v] : {std::pair{false, &o.valoreOrdinato}, std::pair{true, &o.valoreConsegnato}})
        if (auto t = valoreOrdineFornitore(ordine.righe, consegnato))
            *v = *t;
    auto posizioni = std::make_shared<Posizioni>();
    disegnaDichiarata(s, dichiaraOrdine(posizioni), o);
}

QList<int> stampaOrdini(QWidget *finestra, const data::Database &db, const CorsaOrdini &c,
                        const IntestazioneOrdine &intestazione)
{
    const documents::Disposizione ordini = disposizioneOrdiniFornitori();
    EsitoIntervallo esito = stampaIntervallo(c.dal, c.al, [&](int numero) -> EsitoNumero {
        data::Transaction lettura(db, data::Transaction::Read);
        auto letto = documents::leggiDocumento(db, ordini, {c.societa, c.anno, numero});
        if (!letto)
            return letto.failure();
        lettura.rollback();
        if (!letto->has_value())
            return std::optional<QString>(motivoNonInArchivio());
        auto lavoro = apriStampante(
            c.stampante, LavoroStampa{QStringLiteral("Ordine %1/%2").arg(numero).arg(c.anno), std::max(c.copie, 1)});
        if (!lavoro)
            return lavoro.failure();
        disegnaOrdine(**lavoro, **letto, intestazione);
        if (auto fine = (*lavoro)->fine(); !fine)
            return fine.failure();
        return std::optional<QString>();
    });
    // One message names every order skipped, in the orders' own gender.
    QStringList avvisi;
    if (!esito.saltati.isEmpty()) {
        QStringList voci;
        for (const NumeroSaltato &n : esito.saltati)
            voci << QStringLiteral("%1 (%2)").arg(n.numero).arg(n.motivo);
        avvisi << QStringLiteral("ATTENZIONE !!! Ordini non stampati: ") + voci.join(QStringLiteral(", "));
    }
    EsitoIntervallo senzaSaltati = esito;
    senzaSaltati.saltati.clear();
    documents::avvisaEsito(finestra, QStringLiteral("Ordini"), senzaSaltati, avvisi);
    return esito.stampati;
}

} // namespace vesk::purchases::orders
