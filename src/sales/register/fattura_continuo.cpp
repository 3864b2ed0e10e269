#include "sales/register/fattura_continuo.h"

#include "core/formato.h"
#include "core/stampa.h"
#include "core/stampa_dichiarata.h"
#include "documents/passi_stampa.h"
#include "sales/delivery/bolla_continuo.h"

#include <algorithm>
#include <cmath>

namespace vesk::sales::emesse {

namespace {

using namespace documents::passi;

const QString IdemFc = QStringLiteral("I D E M");
const QString ScontoMerceFc = QStringLiteral("Sconto Merce");
const QString MascheraPrezzoFc = QStringLiteral("###,##0.00000");

// The rows of the VAT summary that the form has room for at its own pitch;
// more rows share the same room with a smaller pitch and font.
constexpr int RigheRiepilogoFc = 4;
constexpr double CimaRiepilogoFc = 497;
constexpr double PuntiFc = 10;

// Delivery site on the left ("I D E M" with nothing under it when the
// document has none), party on the right with its name in bold.
const documents::PassoIndirizzi IndirizziFc{15, 15 + 270, std::nullopt, 85, 0, Carattere{TimesNewRoman, PuntiFc}, true,
                                            IdemFc};

// The codes row (party code with the customer's class and reliability, VAT
// number, reason, date, number, page) and the payment row with the bank.
void codiciFc(Stampa &s, const FatturaStampa &f, const DittaStampa &d, int pagina)
{
    const ParteStampa &p = f.parte;
    // A supplier has no class or reliability of its own to show.
    const bool fornitore = p.fornitore || f.tipo.fornitore;
    const double y = sottoRiga(s, 17);
    const QString marche = fornitore ? QString() : p.classe + p.affidabilita;
    scriviIn(s, 15, y, numeroStampato(double(f.cliente)) + QStringLiteral(" ") + marche);
    scriviIn(s, 15 + 170, y, p.piva);
    scriviIn(s, 185 + 100, y, f.causa);
    numeroDataPagina(s, {285 + 100, 385 + 80, 465 + 54}, y, f.data, f.numero, pagina);

    const double yPagamento = sottoRiga(s, 10);
    scriviIn(s, 15, yPagamento, f.pagamento);
    scriviIn(s, 15 + 255, yPagamento, d.banca);
    // The IBAN at its place, or after a bank name too long to leave it
    // room, so the two never print over each other.
    const double dopoBanca = d.banca.isEmpty() ? 0 : 270 + s.larghezzaTesto(d.banca + QStringLiteral("  "));
    scriviIn(s, std::max(270.0 + 50, dopoBanca), yPagamento, QStringLiteral("Iban ") + d.iban);
}

// Whether the reference lines of `f` print the site of their delivery note.
bool sedeSuiRiferimentiFc(const FatturaStampa &f)
{
    return !f.parte.fornitore && !f.tipo.fornitore && f.parte.disk3 == QStringLiteral("S");
}

// The VAT summary rows with the expenses row after them.  The form has
// room for four rows, the first at 497 and the others from `y2` on, 10
// apart; more rows share that same room evenly, in a font small enough
// for their pitch, so every row is printed and they add up to the total.
void riepilogoFc(Stampa &s, const QList<RigaRiepilogo> &righe, double y2)
{
    QList<double> altezze{CimaRiepilogoFc, y2, y2 + 10, y2 + 20};
    double punti = PuntiFc;
    if (righe.size() > RigheRiepilogoFc) {
        s.impostaCarattere(Carattere{TimesNewRoman, PuntiFc});
        const double altezzaRiga = s.altezzaTesto();
        const double passo = (y2 + 20 + altezzaRiga - CimaRiepilogoFc) / double(righe.size());
        punti = PuntiFc * std::min(1.0, passo / altezzaRiga);
        altezze.clear();
        for (qsizetype i = 0; i < righe.size(); ++i)
            altezze << CimaRiepilogoFc + double(i) * passo;
    }
    s.impostaCarattere(Carattere{TimesNewRoman, punti});
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const RigaRiepilogo &r = righe.at(i);
        const double y = altezze.at(i);
        scriviIn(s, 15, y, r.descrizione);
        scriviIn(s, 120, y, formatta(r.imponibile, MascheraImporto));
        scriviIn(s, 120 + 50, y, r.codice);
        scriviIn(s, 170 + 60, y, formatta(r.imposta, MascheraImporto));
    }
}

// Taxable total and stamp duty, carriage, the summary and the totals row.
void totaliFc(Stampa &s, const FatturaStampa &f)
{
    s.impostaCarattere(Carattere{TimesNewRoman, PuntiFc});
    scriviIn(s, 70, 475, formatta(f.totimp, MascheraImporto));
    scriviIn(s, 470, 475, formatta(f.bolli, MascheraImporto));
    rigaIn(s, 435, CimaRiepilogoFc, f.porto.isEmpty() ? QStringLiteral(" ") : f.porto);
    const double y2 = sottoRiga(s, 2);
    riepilogoFc(s, f.righeRiepilogo(), y2);
    s.impostaCarattere(Carattere{TimesNewRoman, PuntiFc});
    const double yTotali = y2 + 38;
    scriviIn(s, 280, yTotali, formatta(f.totimp, MascheraImporto));
    scriviIn(s, 280 + 100, yTotali, formatta(f.totiva, MascheraImporto));
    rigaIn(s, 380 + 100, yTotali, formatta(f.totale, MascheraImporto));
}

// What the layout reads: the document, the company's record and whether
// it is a courtesy copy.
struct FatturaContinuo {
    const FatturaStampa &fattura;
    const DittaStampa &ditta;
    bool cortesia = false;
};

using ColonnaFc = ColonnaDichiarata<RigaStampa>;

// A reference line has its code and description in bold, with its own
// delivery note's site after the description when the customer wants it
// (`conSede`).
StampaDichiarata<FatturaContinuo, RigaStampa> dichiaraFatturaContinuo(bool conSede)
{
    StampaDichiarata<FatturaContinuo, RigaStampa> p;
    p.larghezza = LarghezzaFatturaContinuo;
    p.altezza = AltezzaFatturaContinuo;
    BloccoDichiarato<FatturaContinuo> testata;
    testata.disegno = [](Stampa &s, const FatturaContinuo &d, int pagina) {
        testap(s, d.fattura, d.ditta, d.cortesia, pagina);
    };
    p.testata = {testata};

    p.righe = [](const FatturaContinuo &d) -> const QList<RigaStampa> & { return d.fattura.righe; };
    p.carattereRiga = [](const RigaStampa &r) { return Carattere{TimesNewRoman, 8, r.riferimento()}; };
    std::function<std::optional<QString>(const RigaStampa &)> descrizione = [](const RigaStampa &r) {
        return std::optional<QString>(r.descrizione);
    };
    if (conSede)
        descrizione = [](const RigaStampa &r) -> std::optional<QString> {
            if (!r.riferimento() || !r.sedeBolla)
                return r.descrizione;
            return r.descrizione + spaziStampa(3) + r.sedeBolla->nome.leftJustified(45, QLatin1Char(' '), true) +
                   spaziStampa(3) + r.sedeBolla->indirizzo.leftJustified(35, QLatin1Char(' '), true);
        };
    p.colonne = {
        ColonnaFc{17, [](const RigaStampa &r) -> std::optional<QString> { return r.codice; }},
        ColonnaFc{17 + 70, descrizione},
        ColonnaFc{87 + 185, [](const RigaStampa &r) -> std::optional<QString> { return r.unita; }, false},
        ColonnaFc{272 + 21, [](const RigaStampa &r) -> std::optional<QString> { return quantitaAllineata(r.quantita); }},
        ColonnaFc{293 + 80,
                  [](const RigaStampa &r) -> std::optional<QString> {
                      if (r.prezzo.isZero())
                          return std::nullopt;
                      return formatta(r.prezzo, MascheraPrezzoFc);
                  }},
        ColonnaFc{422,
                  [](const RigaStampa &r) -> std::optional<QString> {
                      return r.sconto.isZero() ? r.segnoSconto() : formatta(r.sconto, MascheraImporto);
                  }},
        ColonnaFc{373 + 93,
                  [](const RigaStampa &r) -> std::optional<QString> {
                      if (r.totale.isZero())
                          return std::nullopt;
                      return r.tipo == QStringLiteral("S") ? ScontoMerceFc : importoAllineato(r.totale);
                  }},
        ColonnaFc{466 + 52, [](const RigaStampa &r) -> std::optional<QString> { return r.iva; }},
    };
    p.posizione = PosizioneRighe::Fissa;
    p.passo = 10;
    p.cima = [](int) { return CimaRigheFatturaContinuo; };
    p.righePerPagina = RigheFatturaContinuoPerPagina;
    // The page is full after its nineteenth line, also when that line is
    // the document's last: the totals then go on a page of their own.
    p.interruzione = InterruzionePagina::AppenaPiena;

    BloccoDichiarato<FatturaContinuo> chiusura;
    chiusura.disegno = [](Stampa &s, const FatturaContinuo &d, int) {
        totaliFc(s, d.fattura);
        if (d.fattura.tipo.trasporto)
            delivery::trasportoModuloContinuo(s, sottoRiga(s, 20), d.fattura);
    };
    p.chiusura = {chiusura};
    return p;
}

} // namespace

void testap(Stampa &s, const FatturaStampa &f, const DittaStampa &d, bool cortesia, int pagina)
{
    s.impostaCarattere(Carattere{TimesNewRoman, 15});
    scriviIn(s, 300, 45, titoloDocumento(f.tipo, cortesia));
    s.impostaDimensione(8);
    rigaIn(s, 300, 60, NotaLegaleFatturaContinuo);
    indirizziDocumento(s, IndirizziFc, indirizzoDi(f.sede), indirizzoDi(f.parte));
    codiciFc(s, f, d, pagina);
}

void stampaContinuo(Stampa &s, const FatturaStampa &f, const DittaStampa &d, bool cortesia)
{
    static const StampaDichiarata<FatturaContinuo, RigaStampa> senzaSede = dichiaraFatturaContinuo(false);
    static const StampaDichiarata<FatturaContinuo, RigaStampa> conSede = dichiaraFatturaContinuo(true);
    disegnaDichiarata(s, sedeSuiRiferimentiFc(f) ? conSede : senzaSede, FatturaContinuo{f, d, cortesia});
}

} // namespace vesk::sales::emesse
