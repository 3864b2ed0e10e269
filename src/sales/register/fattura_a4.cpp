#include "sales/register/fattura_a4.h"

#include "sales/delivery/bolla_a4.h"

#include "core/formato.h"
#include "core/stampa.h"
#include "core/stampa_dichiarata.h"
#include "documents/passi_stampa.h"

#include <algorithm>
#include <cmath>

namespace vesk::sales::emesse {

namespace {

using namespace documents::passi;

QString fa4(const char *t) { return QString::fromUtf8(t); }

// A fixed-length text: cut to `lunghezza`, blank padded to it.
QString fissoFa4(const QString &testo, int lunghezza)
{
    return testo.leftJustified(lunghezza, QLatin1Char(' '), true);
}

// The boxes of the frame with their captions (none for the column bodies):
// the header's and the transport data's as on the delivery note, the
// eight columns, the VAT summary and the totals.
QList<RiquadroDichiarato> corniceFa4()
{
    using delivery::riquadroA4;
    return delivery::corniceTestataA4() + QList<RiquadroDichiarato>{
        riquadroA4(2, 210, 70, 220, " COD.ARTICOLO", 4, 212, 8),
        riquadroA4(70, 210, 270, 220, "DESCRIZIONE ARTICOLO", 74, 212, 8),
        riquadroA4(270, 210, 290, 220, "U.M.", 272, 212, 8),
        riquadroA4(290, 210, 340, 220, "QUANTITA'", 292, 212, 8),
        riquadroA4(340, 210, 400, 220, "PREZZO V.", 342, 212, 8),
        riquadroA4(400, 210, 420, 220, "SC.", 402, 212, 8),
        riquadroA4(420, 210, 490, 220, "IMPORTO", 422, 212, 8),
        riquadroA4(490, 210, 510, 220, "IVA", 492, 212, 8),
        riquadroA4(2, 220, 70, 510),
        riquadroA4(70, 220, 270, 510),
        riquadroA4(270, 220, 290, 510),
        riquadroA4(290, 220, 340, 510),
        riquadroA4(340, 220, 400, 510),
        riquadroA4(400, 220, 420, 510),
        riquadroA4(420, 220, 490, 510),
        riquadroA4(490, 220, 510, 510),
        riquadroA4(2, 512, 30, 572, "COD.IVA", 3, 514, 5),
        riquadroA4(30, 512, 130, 572, "DESCRIZIONE", 31, 514, 5),
        riquadroA4(130, 512, 230, 572, "IMPONIBILE", 131, 514, 5),
        riquadroA4(230, 512, 330, 572, "IMPOSTA", 231, 514, 5),
        riquadroA4(330, 512, 510, 532, "TOTALE IMPONIBILE", 331, 514, 5),
        riquadroA4(330, 532, 510, 552, "TOTALE IVA", 331, 534, 5),
        riquadroA4(330, 552, 510, 572, "NETTO A PAGARE", 331, 554, 5),
        riquadroA4(430, 532, 510, 552, "BOLLI(Es.ART.15)", 431, 534, 5),
    } + delivery::corniceTrasportoA4();
}

const char *const PrimaCondizioneFa4 =
    "Condizioni di vendita: il documento di trasporto o fattura immediata, costituisce conferma d'ordine e la "
    "data di compilazione del documento medesimo costituisce la data di accettazione.";

// The title and the two lines of the fiscal note, on every page.  The
// face is set here so the first page looks like the others.
void titoloFa4(Stampa &s, const FatturaStampa &f, const OpzioniA4 &o)
{
    s.impostaCarattere(Carattere{TimesNewRoman, 15});
    rigaIn(s, 300, 45, titoloDocumento(f.tipo, o.cortesia));
    s.impostaDimensione(8);
    rigaIn(s, 300, 60, QStringLiteral("(Documento privo di valenza fiscale ai sensi"));
    s.impostaX(300);
    s.scriviRiga(fa4("dell\u2019art. 21 Dpr 633/72.)"));
}

// Destination on the left (the site, or "I D E M" without one), the
// party on the right, its name smaller when it would leave its box, the
// two texts of a row at the same height.  A party that is not on file
// leaves its column empty.
const documents::PassoIndirizzi IndirizziFa4{15, 15 + 265, 112, 0, 0, Carattere{TimesNewRoman, 10, true}, false,
                                             DestinazioneIdemFattura, true, 508};

void partiFa4(Stampa &s, const FatturaStampa &f)
{
    indirizziDocumento(s, IndirizziFa4, indirizzoDi(f.sede),
                       f.parte.trovata ? std::optional(indirizzoDi(f.parte)) : std::nullopt);
}

// The header values and the payment and bank row.
void valoriTestataFa4(Stampa &s, const FatturaStampa &f, const DittaStampa &d, int pagina)
{
    const ParteStampa &p = f.parte;
    // A supplier has no class or reliability.
    const QString classe = p.fornitore ? QStringLiteral(" ") : p.classe;
    const QString affidabilita = p.fornitore ? QStringLiteral(" ") : p.affidabilita;
    s.impostaCarattere(Carattere{TimesNewRoman, 10});
    scriviIn(s, 5, 177, numeroStampato(double(f.cliente)) + QStringLiteral(" ") + classe + affidabilita);
    scriviIn(s, 85, 177, p.piva);
    rigaIn(s, 220, 177, f.causa);
    numeroDataPagina(s, {325, 425, 485}, 177, f.data, f.numero, pagina);

    rigaIn(s, 5, 197, f.pagamento);
    scriviIn(s, 175, 197, d.banca);
    scriviIn(s, std::nearbyint(s.posizioneX()) + 10, 197, QStringLiteral("Iban: ") + d.iban);
}

// The rows start one line of "times new roman" 10 below y 212.
void consegnaFa4(Stampa &s)
{
    s.impostaCarattere(Carattere{TimesNewRoman, 10});
    s.impostaPosizione(0, 212);
    s.scriviRiga();
}

// What follows the description of a reference row in the PDF copy: the
// site of the delivery note the row names, when it has one.
QString sedeRiferimentoFa4(const RigaStampa &r)
{
    if (!r.riferimento() || !r.sedeBolla)
        return {};
    return spaziStampa(3) + fissoFa4(r.sedeBolla->nome, 45) + spaziStampa(3) + fissoFa4(r.sedeBolla->indirizzo, 35);
}

void trasportoFa4(Stampa &s, const FatturaStampa &f, const OpzioniA4 &o)
{
    struct VoceTrasporto {
        double x, y;
        QString testo;
    };
    const VoceTrasporto voci[] = {
        {10, 578, f.aspetto},
        {150, 578, f.colli ? numeroStampato(*f.colli) : QString()},
        {260, 578, f.peso ? numeroStampato(*f.peso) : QString()},
        {320, 578, f.porto},
        {30, 598, f.acura},
        {200, 598, dataBreve(f.dataUscita)},
        // The PDF copy leaves the time box empty.
        {350, 598, o.pdf ? QString() : oraStampata(f.oraUscita)},
    };
    for (const VoceTrasporto &v : voci)
        rigaIn(s, v.x, v.y, v.testo);
}

// The VAT summary, one row per slot with an amount and the expenses last,
// packed from y 520.  Up to five rows keep the 10-unit pitch and the
// 10-point font; more rows share the box's height, each in the largest
// size whose line fits its pitch, so every row stays in the box.
void riepilogoFa4(Stampa &s, const QList<RigaRiepilogo> &righe)
{
    const double cima = 520;
    const double spazio = FondoRiepilogoFatturaA4 - 2 - cima;
    if (righe.isEmpty())
        return;
    const double passo = std::min(10.0, spazio / double(righe.size()));
    double punti = 10;
    s.impostaCarattere(Carattere{TimesNewRoman, punti});
    while (punti > 4 && s.altezzaTesto() > passo)
        s.impostaDimensione(--punti);
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const RigaRiepilogo &r = righe[i];
        const double y = cima + double(i) * passo;
        scriviIn(s, 5, y, r.codice);
        scriviIn(s, 35, y, r.descrizione);
        scriviIn(s, 141, y, formatta(r.imponibile, MascheraImporto));
        rigaIn(s, 241, y, formatta(r.imposta, MascheraImporto));
    }
    s.impostaCarattere(Carattere{TimesNewRoman, 10});
}

// The last page's values after the last row.
void chiusuraFa4(Stampa &s, const FatturaStampa &f, const OpzioniA4 &o)
{
    s.impostaCarattere(Carattere{TimesNewRoman, 10});
    if (f.tipo.trasporto)
        trasportoFa4(s, f, o);
    rigaIn(s, 410, 516, formatta(f.totimp, MascheraImporto));
    riepilogoFa4(s, f.righeRiepilogo());
    rigaIn(s, 380, 536, formatta(f.totiva, MascheraImporto));
    rigaIn(s, 475, 536, formatta(f.bolli, MascheraImporto));
    s.impostaGrassetto(true);
    rigaIn(s, 410, 556, formatta(f.totale, MascheraImporto));
    s.impostaGrassetto(false);
    if (!f.note.isEmpty())
        rigaIn(s, 205, 618, f.note);
    if (o.pdf)
        rigaEntro(s, 5, 630, fa4(PrimaCondizioneFa4), 515);
}

// What the layout reads: the document, the company's record and the
// variant.
struct FatturaA4 {
    const FatturaStampa &fattura;
    const DittaStampa &ditta;
    const OpzioniA4 &opzioni;
};

using ColonnaFa4 = ColonnaDichiarata<RigaStampa>;

StampaDichiarata<FatturaA4, RigaStampa> dichiaraFatturaA4(bool pdf)
{
    StampaDichiarata<FatturaA4, RigaStampa> p;
    p.larghezza = LarghezzaFatturaA4;
    p.altezza = AltezzaFatturaA4;

    BloccoDichiarato<FatturaA4> titolo;
    titolo.spessore = 4;
    titolo.disegno = [](Stampa &s, const FatturaA4 &d, int) { titoloFa4(s, d.fattura, d.opzioni); };
    BloccoDichiarato<FatturaA4> cornice;
    cornice.carattere = Carattere{FacciaDidascalieFatturaA4, 5};
    cornice.riquadri = corniceFa4();
    cornice.disegno = [](Stampa &s, const FatturaA4 &, int) { delivery::condizioniVenditaA4(s); };
    BloccoDichiarato<FatturaA4> parti;
    parti.disegno = [](Stampa &s, const FatturaA4 &d, int pagina) {
        documents::intestazioneDitta(s, d.ditta);
        partiFa4(s, d.fattura);
        valoriTestataFa4(s, d.fattura, d.ditta, pagina);
        consegnaFa4(s);
    };
    p.testata = {titolo, cornice, parti};

    p.righe = [](const FatturaA4 &d) -> const QList<RigaStampa> & { return d.fattura.righe; };
    p.carattereRiga = [](const RigaStampa &r) { return Carattere{TimesNewRoman, 8, r.riferimento()}; };
    p.colonne << ColonnaFa4{4, [](const RigaStampa &r) -> std::optional<QString> { return r.codice; }}
              << ColonnaFa4{72, [](const RigaStampa &r) -> std::optional<QString> { return r.descrizione; }};
    if (pdf)
        p.colonne << ColonnaFa4{std::nullopt,
                                [](const RigaStampa &r) -> std::optional<QString> {
                                    const QString sede = sedeRiferimentoFa4(r);
                                    if (sede.isEmpty())
                                        return std::nullopt;
                                    return sede;
                                },
                                std::nullopt, true};
    // A row without a quantity ends with its unit.
    p.colonne << ColonnaFa4{272, [](const RigaStampa &r) -> std::optional<QString> { return r.unita; },
                            std::nullopt, false, [](const RigaStampa &r) { return r.quantita.isZero(); }}
              << ColonnaFa4{300, [](const RigaStampa &r) -> std::optional<QString> {
                                return quantitaAllineata(r.quantita);
                            }}
              << ColonnaFa4{348,
                            [](const RigaStampa &r) -> std::optional<QString> {
                                if (r.prezzo.isZero())
                                    return std::nullopt;
                                return formatta(r.prezzo, QStringLiteral("###,##0.00000"));
                            }}
              << ColonnaFa4{402,
                            [](const RigaStampa &r) -> std::optional<QString> {
                                return r.sconto.isZero() ? r.segnoSconto() : formatta(r.sconto, MascheraImporto);
                            }}
              << ColonnaFa4{430,
                            [](const RigaStampa &r) -> std::optional<QString> {
                                // The line's kind read as the discount column reads it.
                                const QString tipo = r.tipo.trimmed().toUpper();
                                if (tipo == QStringLiteral("S"))
                                    return QStringLiteral("Sconto Merce");
                                if (tipo == QStringLiteral("O"))
                                    return QStringLiteral("OMAGGIO");
                                return importoAllineato(r.totale);
                            }}
              << ColonnaFa4{492,
                            [](const RigaStampa &r) -> std::optional<QString> {
                                return r.totale.isZero() ? spaziStampa(2) : r.iva;
                            },
                            std::nullopt, true};
    p.posizione = PosizioneRighe::DalCursore;
    // The gap between the end of one row's line and the next row: the PDF
    // copy's 26 rows need a unit less to stay inside the column boxes.
    p.passo = pdf ? 3 : 4;
    p.righePerPagina = pdf ? RigheFatturaPdfPerPagina : RigheFatturaA4PerPagina;
    // A full page starts the next one, even when no line follows.
    p.interruzione = InterruzionePagina::AppenaPiena;

    BloccoDichiarato<FatturaA4> chiusura;
    chiusura.disegno = [](Stampa &s, const FatturaA4 &d, int) { chiusuraFa4(s, d.fattura, d.opzioni); };
    p.chiusura = {chiusura};
    return p;
}

const StampaDichiarata<FatturaA4, RigaStampa> &dichiarazioneFatturaA4(bool pdf)
{
    static const StampaDichiarata<FatturaA4, RigaStampa> carta = dichiaraFatturaA4(false);
    static const StampaDichiarata<FatturaA4, RigaStampa> copia = dichiaraFatturaA4(true);
    return pdf ? copia : carta;
}

} // namespace

void testap2(Stampa &s, const FatturaStampa &f, const DittaStampa &d, const OpzioniA4 &o, int pagina)
{
    disegnaBlocchi(s, dichiarazioneFatturaA4(o.pdf).testata, FatturaA4{f, d, o}, pagina);
}

void stampa2(Stampa &s, const FatturaStampa &f, const DittaStampa &d, const OpzioniA4 &o)
{
    disegnaDichiarata(s, dichiarazioneFatturaA4(o.pdf), FatturaA4{f, d, o});
}

} // namespace vesk::sales::emesse
