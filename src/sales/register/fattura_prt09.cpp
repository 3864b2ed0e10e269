#include "sales/register/fattura_prt09.h"

#include "core/formato.h"
#include "core/ini.h"
#include "core/stampa.h"
#include "core/stampa_dichiarata.h"
#include "documents/passi_stampa.h"

#include <algorithm>
#include <cmath>

namespace vesk::sales::emesse {

namespace {

using namespace documents::passi;

// Where the letterhead and the address block go: x of the left column,
// x of the party beside the site, and the y the letterhead starts from.
constexpr double Sinistra09 = 15;
constexpr double Destra09 = Sinistra09 + 265;
constexpr double Cima09 = 25;

// The continuous form's lines: the columns of an item line, and where the
// header leaves the pen before the first line.
constexpr double ColonnaCodice09 = 17;
// The description column, where a delivery note's reference line goes too.
constexpr double ColonnaDescrizione09 = 97;
constexpr double FondoTestata09 = 225;

// The totals block: the taxable total, then the summary rows from
// `PrimaRigaRiepilogo09`, in the 40 units that four rows 10 apart took on
// the form; the totals row stands 50 below the fourth of them.
constexpr double RigaTotaleImponibile09 = 420;
constexpr double PrimaRigaRiepilogo09 = 441;
constexpr double PassoRiepilogo09 = 10;
constexpr int RigheRiepilogo09 = 4;
constexpr double RigaTotali09 = PrimaRigaRiepilogo09 + (RigheRiepilogo09 - 1) * PassoRiepilogo09 + 50;
constexpr double ColonneRiepilogo09[] = {70, 116, 176};
constexpr double ColonnaTotale09 = 486;
constexpr double PuntiTesto09 = 10;

QString numero09(Decimal v) { return numeroStampato(v); }
QString numero09(qint64 v) { return numero09(Decimal::fromInt(v)); }

// The firm's letterhead in the first box: name, address, postcode line
// closed by an "X" at x 245, telephone and fax, VAT number.
void intestazione09(Stampa &s, const DittaStampa &d, const QString &telefonoFax)
{
    s.impostaCarattere(Carattere{TimesNewRoman, PuntiTesto09});
    rigaIn(s, Sinistra09, Cima09 + 2, d.nome);
    rigaIn(s, Sinistra09, sottoRiga(s, 2), d.indirizzo);
    const double yCap = sottoRiga(s, 2);
    scriviIn(s, Sinistra09, yCap, d.cap + spaziStampa(5) + d.localita + spaziStampa(2) + d.provincia);
    rigaIn(s, Sinistra09 + 230, yCap, QStringLiteral("X"));
    rigaIn(s, Sinistra09, sottoRiga(s, 2), telefonoFax);
    rigaIn(s, Sinistra09, sottoRiga(s, 2), QStringLiteral("P.Iva :") + spaziStampa(5) + d.piva);
}

// The delivery site on the left and the party on the right, the party's
// name 2 units higher than the site's.  A document with no site leaves the
// left column empty; a party with no record prints an empty block.
const documents::PassoIndirizzi Indirizzi09{Sinistra09, Destra09, std::nullopt, 30, 2};

void indirizzi09(Stampa &s, const FatturaStampa &f)
{
    indirizziDocumento(s, Indirizzi09, indirizzoDi(f.sede.value_or(SedeStampa{})), indirizzoDi(f.parte));
}

// The continuous form's page header: letterhead, addresses, the bank
// coordinates with date, number and page, the party's code and VAT
// number, the payment term; the pen is left one line under y 225.
void testata09(Stampa &s, const FatturaStampa &f, const DittaStampa &d, const QString &telefonoFax, int pagina)
{
    intestazione09(s, d, telefonoFax);
    indirizzi09(s, f);

    const double yBanca = sottoRiga(s, 20);
    scriviIn(s, 15, yBanca, d.banca);
    scriviIn(s, 115, yBanca, QStringLiteral("Abi: ") + d.abi);
    scriviIn(s, 165, yBanca, QStringLiteral("Cab: ") + d.cab);
    scriviIn(s, 215, yBanca, QStringLiteral("Cin: ") + d.cin);
    scriviIn(s, 265, yBanca, QStringLiteral("C/C: ") + d.cc);
    numeroDataPagina(s, {385, 465, 515}, yBanca, f.data, f.numero, pagina);

    const double yCodici = sottoRiga(s, 14);
    scriviIn(s, 15, yCodici, numero09(qint64(f.cliente)));
    rigaIn(s, 245, yCodici, f.parte.piva);

    rigaIn(s, 15, sottoRiga(s, 10), f.pagamento);
    rigaIn(s, 15, FondoTestata09, QString());
    s.impostaGrassetto(false);
}

// A row of the continuous form's body: an item line, or the line naming
// the delivery note the item lines after it come from.
struct Riga09 {
    const RigaStampa *riga = nullptr;   // none: the reference line
    QString riferimento;
};

// Every line in line order; the lines of a delivery note are preceded by a
// line naming the note and its date.  Lines that come from no delivery
// note (number 0) start no such line.
QList<Riga09> righe09(const FatturaStampa &f)
{
    QList<Riga09> righe;
    righe.reserve(f.righe.size());
    int bollaPrecedente = 0;
    for (const RigaStampa &r : f.righe) {
        if (r.numbo != 0 && r.numbo != bollaPrecedente) {
            righe << Riga09{nullptr, QStringLiteral("Rif.DDT N° ") + numero09(r.numbo) + QStringLiteral(" Del ") +
                                         dataBreve(r.databo)};
            bollaPrecedente = r.numbo;
        }
        righe << Riga09{&r, {}};
    }
    return righe;
}

// Every summary row (each VAT code, then the expenses) packed from y 441.
// Up to four rows keep the form's pitch of 10 units; more share the same
// 40 units with a smaller pitch and a font shrunk in proportion, so the
// totals row stays where the form has it.
void riepilogo09(Stampa &s, const QList<RigaRiepilogo> &righe)
{
    const qsizetype n = std::max<qsizetype>(righe.size(), RigheRiepilogo09);
    const double passo = PassoRiepilogo09 * RigheRiepilogo09 / double(n);
    s.impostaDimensione(PuntiTesto09 * passo / PassoRiepilogo09);
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const double y = PrimaRigaRiepilogo09 + double(i) * passo;
        scriviIn(s, ColonneRiepilogo09[0], y, formatta(righe[i].imponibile, MascheraImporto));
        scriviIn(s, ColonneRiepilogo09[1], y, righe[i].codice);
        scriviIn(s, ColonneRiepilogo09[2], y, formatta(righe[i].imposta, MascheraImporto));
    }
    s.impostaDimensione(PuntiTesto09);
}

void totali09(Stampa &s, const FatturaStampa &f)
{
    s.impostaCarattere(Carattere{TimesNewRoman, PuntiTesto09, true});
    rigaIn(s, ColonneRiepilogo09[0], RigaTotaleImponibile09, formatta(f.totimp, MascheraImporto));
    riepilogo09(s, f.righeRiepilogo());
    scriviIn(s, ColonneRiepilogo09[0], RigaTotali09, formatta(f.totimp, MascheraImporto));
    scriviIn(s, ColonneRiepilogo09[2], RigaTotali09, formatta(f.totiva, MascheraImporto));
    rigaIn(s, ColonnaTotale09, RigaTotali09, formatta(f.totale, MascheraImporto));
    rigaIn(s, ColonnaTotale09, RigaTotali09 + 60, formatta(f.totale, MascheraImporto));
    rigaIn(s, ColonnaTotale09, sottoRiga(s, 20), QStringLiteral(" ."));
}

// What the layouts read: the document, its body's rows, the company's
// record and its telephone line.
struct Fattura09 {
    const FatturaStampa &fattura;
    const QList<Riga09> &righe;
    const DittaStampa &ditta;
    const QString &telefonoFax;
};

using Colonna09 = ColonnaDichiarata<Riga09>;

// The text of an item line's column; a reference line has none there.
template <class F>
std::function<std::optional<QString>(const Riga09 &)> articolo09(F testo)
{
    return [testo](const Riga09 &r) -> std::optional<QString> {
        if (!r.riga)
            return std::nullopt;
        return testo(*r.riga);
    };
}

// The continuous form: a new page with its header once a page holds its
// sixteen rows, also after the last one; the totals on the last page.
StampaDichiarata<Fattura09, Riga09> dichiaraContinuo09()
{
    StampaDichiarata<Fattura09, Riga09> p;
    p.larghezza = LarghezzaFattura09;
    p.altezza = AltezzaFattura09;
    BloccoDichiarato<Fattura09> testata;
    testata.disegno = [](Stampa &s, const Fattura09 &d, int pagina) {
        testata09(s, d.fattura, d.ditta, d.telefonoFax, pagina);
    };
    p.testata = {testata};
    p.righe = [](const Fattura09 &d) -> const QList<Riga09> & { return d.righe; };
    p.colonne = {
        Colonna09{ColonnaDescrizione09,
                  [](const Riga09 &r) -> std::optional<QString> {
                      if (r.riga)
                          return std::nullopt;
                      return r.riferimento;
                  },
                  std::nullopt, false, [](const Riga09 &r) { return !r.riga; }},
        Colonna09{ColonnaCodice09, articolo09([](const RigaStampa &r) { return r.codice; })},
        Colonna09{ColonnaDescrizione09, articolo09([](const RigaStampa &r) { return r.descrizione; })},
        Colonna09{237, articolo09([](const RigaStampa &r) { return r.unita; })},
        Colonna09{297, articolo09([](const RigaStampa &r) { return numero09(r.quantita); })},
        Colonna09{367, articolo09([](const RigaStampa &r) { return numero09(r.prezzo); })},
        Colonna09{467, articolo09([](const RigaStampa &r) { return numero09(r.totale); })},
        Colonna09{509, articolo09([](const RigaStampa &r) { return r.iva; }), std::nullopt, true},
    };
    p.posizione = PosizioneRighe::DalCursore;
    // A reference line stands 10 units below the previous row, an item
    // line 2.
    p.passoRiga = [](const Riga09 &r) { return r.riga ? 2.0 : 10.0; };
    p.righePerPagina = RigheFattura09PerPagina;
    p.interruzione = InterruzionePagina::AppenaPiena;
    BloccoDichiarato<Fattura09> totali;
    totali.disegno = [](Stampa &s, const Fattura09 &d, int) { totali09(s, d.fattura); };
    p.chiusura = {totali};
    return p;
}

RiquadroDichiarato riquadro09(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2, {}, 0, 0, 0}; }

// The A4 sheet: seventeen boxes (the row from y 180 to 200 has boxes at
// its two ends only, and the eight columns end at y 400), the title
// "FATTURA" in a face of its own rather than whatever the printer was
// left with, the letterhead and the addresses.  No lines.
StampaDichiarata<Fattura09, Riga09> dichiaraA409()
{
    StampaDichiarata<Fattura09, Riga09> p;
    p.larghezza = LarghezzaFattura09;
    p.altezza = AltezzaFattura09;
    BloccoDichiarato<Fattura09> titolo;
    titolo.spessore = 4;
    titolo.riquadri = {riquadro09(2, 2, 250, 100), riquadro09(250, 2, 510, 100)};
    BloccoDichiarato<Fattura09> fattura;
    fattura.carattere = Carattere{TimesNewRoman, 20, true};
    fattura.campi = {CampoDichiarato<Fattura09>{300, 30, [](const Fattura09 &, int) -> QString { return QStringLiteral("FATTURA"); },
                                               true}};
    BloccoDichiarato<Fattura09> corpo;
    corpo.carattere = Carattere{ArialNarrow, 8};
    corpo.riquadri = {
        RiquadroDichiarato{2, 100, 250, 180, QStringLiteral("LUOGO DI DESTINAZIONE"), 3, 102, 8},
        riquadro09(250, 100, 510, 180),
        riquadro09(2, 180, 50, 200),
        riquadro09(50, 180, 80, 200),
        riquadro09(480, 180, 510, 200),
        riquadro09(2, 200, 230, 220),
        riquadro09(230, 200, 510, 220),
        riquadro09(2, 220, 100, 400),
        riquadro09(100, 220, 250, 400),
        riquadro09(250, 220, 270, 400),
        riquadro09(270, 220, 330, 400),
        riquadro09(330, 220, 390, 400),
        riquadro09(390, 220, 410, 400),
        riquadro09(410, 220, 490, 400),
        riquadro09(490, 220, 510, 400),
    };
    corpo.disegno = [](Stampa &s, const Fattura09 &d, int) {
        intestazione09(s, d.ditta, d.telefonoFax);
        indirizzi09(s, d.fattura);
        s.impostaGrassetto(false);
    };
    p.testata = {titolo, fattura, corpo};
    p.righe = [](const Fattura09 &d) -> const QList<Riga09> & { return d.righe; };
    return p;
}

} // namespace

QString telefonoFax09() { return ini::leggi(ChiaveTelefonoFax09, TelefonoFax09Predefinito).toString(); }

void stampaContinuo09(Stampa &s, const FatturaStampa &f, const DittaStampa &d, const QString &telefonoFax)
{
    static const StampaDichiarata<Fattura09, Riga09> dichiarazione = dichiaraContinuo09();
    const QList<Riga09> righe = righe09(f);
    disegnaDichiarata(s, dichiarazione, Fattura09{f, righe, d, telefonoFax});
}

void stampaA409(Stampa &s, const FatturaStampa &f, const DittaStampa &d, const QString &telefonoFax)
{
    static const StampaDichiarata<Fattura09, Riga09> dichiarazione = dichiaraA409();
    const QList<Riga09> nessuna;
    disegnaDichiarata(s, dichiarazione, Fattura09{f, nessuna, d, telefonoFax});
}

} // namespace vesk::sales::emesse
