#include "stock/stampa_inventario.h"

#include "core/formato.h"
#include "core/stampa.h"
#include "stock/inventari.h"

#include <cmath>

namespace vesk::stock {

using namespace vesk::data;

namespace {

QString tx(const char *t) { return QString::fromUtf8(t); }

const QString Terminale = QStringLiteral("TERMINAL");
const QString MascheraQuantita = QStringLiteral("###,##0.00");
const QString MascheraCosto = QStringLiteral("###,##0.00000");

QString spazi(int n) { return QString(std::max(n, 0), QLatin1Char(' ')); }

// A column head or a footer box, with its caption.
struct Casella {
    double x1, y1, x2, y2;
    const char *testo;
    double tx, ty;
};

constexpr Casella Colonne[] = {
    {2, 105, 70, 115, " COD.ARTICOLO", 4, 107},   {70, 105, 270, 115, "DESCRIZIONE ARTICOLO", 74, 107},
    {270, 105, 290, 115, "U.M.", 272, 107},       {290, 105, 350, 115, "QUANTITA'", 292, 107},
    {350, 105, 420, 115, "COSTO FINITO", 352, 107}, {420, 105, 490, 115, "IMPORTO", 422, 107},
    {490, 105, 510, 115, "IVA", 492, 107},
};

constexpr Casella Piede[] = {
    {2, 542, 30, 602, "COD.IVA", 3, 544},
    {30, 542, 130, 602, "DESCRIZIONE", 31, 544},
    {130, 542, 230, 602, "IMPONIBILE", 131, 544},
    {230, 542, 330, 602, "IMPOSTA", 231, 544},
    {330, 542, 510, 562, "TOTALE IMPONIBILE", 331, 544},
    {330, 562, 510, 582, "TOTALE IVA", 331, 564},
    {430, 562, 510, 582, "QUANTITA)", 431, 564},
    {330, 582, 510, 602, "TOTALE IMPORTO", 331, 584},
};

// Where the next text goes: `gap` below the line the cursor stands on,
// rounded to a whole unit.
void aCapo(Stampa &p, double x, double gap) { p.impostaPosizione(x, std::nearbyint(p.posizioneY()) + gap); }

class Disegno {
public:
    Disegno(Stampa &p, const InventarioStampa &inv) : st_(p), inv_(inv) {}

    void esegui()
    {
        st_.impostaScala(0, 0, LarghezzaStampaInventario, AltezzaStampaInventario);
        pagina();
        int righe = 0;
        for (const RigaInventarioStampa &r : inv_.righe) {
            riga(r);
            // A full page starts the next one, even after the last line.
            if (++righe == RighePaginaInventario) {
                st_.nuovaPagina();
                pagina();
                righe = 0;
            }
        }
        totali();
    }

private:
    void pagina()
    {
        ++pagina_;
        st_.impostaSpessore(SpessoreStampaInventario);
        // The title keeps the font name the print holds.
        st_.impostaDimensione(12);
        st_.impostaGrassetto(false);
        st_.impostaPosizione(360, 15);
        st_.scrivi(inv_.titolo);
        st_.impostaCarattere(Carattere{Terminale, 10});
        st_.riquadro(2, 10, 350, 100);
        st_.riquadro(352, 10, 510, 100);
        testo(355, 40, tx("NUMERO"));
        testo(400, 40, QString::number(inv_.numero));
        testo(355, 60, tx("DEL"));
        testo(400, 60, dataBreve(inv_.data));
        st_.impostaDimensione(8);
        testo(460, 90, tx("PAGINA"));
        testo(495, 90, QString::number(pagina_));
        for (const Casella &c : Colonne) {
            st_.riquadro(c.x1, c.y1, c.x2, c.y2);
            testo(c.tx, c.ty, tx(c.testo));
        }
        st_.impostaDimensione(5);
        for (const Casella &c : Colonne)
            st_.riquadro(c.x1, 115, c.x2, 540);
        for (const Casella &c : Piede) {
            st_.riquadro(c.x1, c.y1, c.x2, c.y2);
            testo(c.tx, c.ty, tx(c.testo));
        }
        intestazione();
    }

    void intestazione()
    {
        const sales::delivery::DittaDocumento &d = inv_.ditta;
        const double x = 15;
        st_.impostaCarattere(Carattere{TimesNewRoman, 20, true});
        st_.impostaPosizione(x, 20 + 2);
        st_.scrivi(d.nome);
        st_.impostaCarattere(Carattere{TimesNewRoman, 10});
        aCapo(st_, x, 20);
        st_.scriviRiga(d.indirizzo);
        aCapo(st_, x, 2);
        st_.scrivi(d.cap + spazi(5) + d.localita + spazi(2) + d.provincia);
        aCapo(st_, 245, 2);
        st_.scriviRiga(tx(" "));
        aCapo(st_, x, 2);
        st_.scriviRiga(tx("Tel. ") + d.telefono1 + tx(" Cell. ") + d.telefono2);
        aCapo(st_, x, 2);
        st_.scriviRiga(tx("P.Iva :") + spazi(5) + d.piva);
        aCapo(st_, x, 15);
        st_.scriviRiga(QString());
    }

    void riga(const RigaInventarioStampa &r)
    {
        st_.impostaDimensione(8);
        st_.impostaGrassetto(r.descrizione.startsWith(tx("Rif"), Qt::CaseSensitive));
        const double y = std::nearbyint(st_.posizioneY()) + 4;
        testo(4, y, r.codice);
        testo(72, y, r.descrizione);
        testo(272, y, r.unita);
        if (!r.quantita.isZero()) {
            testo(310, y, spaziAllineamento(r.quantita, 7) + formatta(r.quantita, MascheraQuantita));
            if (!r.prezzo.isZero())
                testo(380, y, formatta(r.prezzo, MascheraCosto));
            const QString tipo = r.tipo.trimmed().toUpper();
            if (!r.sconto.isZero())
                testo(402, y, formatta(r.sconto, MascheraQuantita));
            else if (tipo == tx("O"))
                testo(402, y, tx("OM"));
            else if (tipo == tx("S"))
                testo(402, y, tx("SM"));
            if (tipo == tx("S"))
                testo(430, y, tx("Sconto Merce"));
            else if (tipo == tx("O"))
                testo(430, y, tx("OMAGGIO"));
            else
                testo(430, y, spaziAllineamento(r.totale, 10) + formatta(r.totale, MascheraQuantita));
            testo(492, y, !r.totale.isZero() ? r.iva : spazi(2));
            quantita_ = (quantita_ + r.quantita).rounded(0);
        }
        st_.impostaPosizione(0, y + st_.altezzaTesto());
    }

    void totali()
    {
        st_.impostaDimensione(10);
        st_.impostaGrassetto(false);
        testo(450, 546, formatta(inv_.totimp, MascheraQuantita));
        for (int i = 0; i < 2; ++i) {
            const SlotIvaStampa &v = inv_.slot.at(i);
            if (v.imponibile.isZero())
                continue;
            const double y = 550 + 10 * i;
            testo(5, y, v.codice);
            testo(35, y, v.descrizione);
            testo(171, y, formatta(v.imponibile, MascheraQuantita));
            testo(271, y, formatta(v.imposta, MascheraQuantita));
        }
        testo(385, 566, formatta(inv_.totiva, MascheraQuantita));
        testo(470, 566, numeroComeMemorizzato(quantita_));
        st_.impostaGrassetto(true);
        testo(450, 586, formatta(inv_.totale, MascheraQuantita));
        st_.impostaGrassetto(false);
    }

    void testo(double x, double y, const QString &t)
    {
        st_.impostaPosizione(x, y);
        st_.scrivi(t);
    }

    Stampa &st_;
    const InventarioStampa &inv_;
    int pagina_ = 0;
    Decimal quantita_;
};

} // namespace

QString spaziAllineamento(Decimal valore, int cifre)
{
    // The whole part rounded down, with its sign.
    const qint64 intero = valore.parteIntera();
    const int l = int(QString::number(intero).size());
    return spazi(l < 4 ? cifre - l : cifre - 1 - l);
}

Result<std::optional<InventarioStampa>> leggiInventarioStampa(const Database &db,
                                                             const documents::ChiaveDocumento &chiave)
{
    Transaction lettura(db, Transaction::Read);
    if (!lettura.ok())
        return lettura.failure();
    auto letta = leggiInventario(db, chiave);
    if (!letta)
        return letta.failure();
    if (!letta->has_value())
        return std::optional<InventarioStampa>();
    const Row &t = **letta;
    InventarioStampa inv;
    inv.numero = chiave.numero;
    inv.data = QDate::fromString(t.text(tx("dataor")).left(10), Qt::ISODate);
    inv.totimp = t.decimal(tx("totimp"));
    inv.totiva = t.decimal(tx("totiva"));
    inv.totale = t.decimal(tx("totale"));
    auto tipo = db.first(tx("SELECT testos FROM tipodoc WHERE coddoc = ?"), {rtrim(t.text(tx("tipodoc")))});
    if (!tipo)
        return tipo.failure();
    if (tipo->has_value())
        inv.titolo = rtrim((**tipo).text(tx("testos")));
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1).rightJustified(2, QLatin1Char('0'));
        SlotIvaStampa &v = inv.slot[size_t(i)];
        v.codice = rtrim(t.text(tx("iva") + n));
        v.imponibile = t.decimal(tx("imp") + n);
        v.imposta = t.decimal(tx("ims") + n);
        if (v.imponibile.isZero())
            continue;
        auto a = db.first(tx("SELECT dscbreve FROM aliquote WHERE codali = ?"), {v.codice});
        if (!a)
            return a.failure();
        if (a->has_value())
            v.descrizione = rtrim((**a).text(tx("dscbreve")));
    }
    auto righe = db.query(tx("SELECT articoli, descrizione, unitam, quantita, prezzo, sconto, bflag1, totrig, iva "
                            "FROM invmo WHERE codute = ? AND bannoc = ? AND bnumer = ? ORDER BY articoli, bns"),
                          {chiave.societa, chiave.anno, chiave.numero});
    if (!righe)
        return righe.failure();
    for (const Row &r : std::as_const(*righe))
        inv.righe.append({rtrim(r.text(tx("articoli"))), rtrim(r.text(tx("descrizione"))), rtrim(r.text(tx("unitam"))),
                          r.decimal(tx("quantita")), r.decimal(tx("prezzo")), r.decimal(tx("sconto")),
                          rtrim(r.text(tx("bflag1"))), r.decimal(tx("totrig")), rtrim(r.text(tx("iva")))});
    auto ditta = sales::delivery::leggiDitta(db, chiave.societa);
    if (!ditta)
        return ditta.failure();
    if (!ditta->has_value())
        return fail(tx("ATTENZIONE !!! I dati della società %1 non sono in archivio: l'inventario non è stato "
                      "stampato")
                        .arg(chiave.societa));
    inv.ditta = **ditta;
    return std::optional<InventarioStampa>(std::move(inv));
}

void disegnaInventario(Stampa &p, const InventarioStampa &inv) { Disegno(p, inv).esegui(); }

} // namespace vesk::stock
