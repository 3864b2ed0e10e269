#include "documents/trasporto_a4.h"

#include "core/formato.h"
#include "core/stampa.h"
#include "documents/passi_stampa.h"

#include <QTime>
#include <cmath>

namespace vesk::documents {

namespace {

QString sa4(const char *t) { return QString::fromUtf8(t); }

} // namespace

// double: page positions and a line width.
RiquadroDichiarato riquadroA4(double x1, double y1, double x2, double y2, const char *etichetta, double ex, double ey,
                              double punti)
{
    return {x1, y1, x2, y2, etichetta ? sa4(etichetta) : QString(), ex, ey, punti};
}

QList<RiquadroDichiarato> corniceTestataA4()
{
    return {
        riquadroA4(2, 100, 250, 170, "LUOGO DI DESTINAZIONE", 3, 102, 5),
        riquadroA4(250, 100, 510, 170, "CESSIONARIO:DOMICILIO O RESIDENZA", 251, 102, 5),
        riquadroA4(2, 170, 50, 190, "COD.CLIENTE", 3, 172, 5),
        riquadroA4(50, 170, 80, 190, "COD.AG.", 51, 172, 5),
        riquadroA4(80, 170, 200, 190, "PARTITA IVA O CODICE FISCALE CLIENTE", 81, 172, 5),
        riquadroA4(200, 170, 300, 190, "CAUSALE DEL TRASPORTO", 201, 172, 5),
        riquadroA4(300, 170, 400, 190, "DATA", 301, 172, 5),
        riquadroA4(400, 170, 480, 190, "NUMERO", 401, 172, 5),
        riquadroA4(480, 170, 510, 190, "PAGINA", 481, 172, 5),
        riquadroA4(2, 190, 170, 210, "MODALITA DI PAGAMENTO", 3, 192, 5),
        riquadroA4(170, 190, 510, 210, "BANCA D'APPOGGIO", 171, 192, 5),
    };
}

QList<RiquadroDichiarato> corniceTrasportoA4()
{
    return {
        riquadroA4(2, 572, 120, 592, "ASPETTO ESTERIORE DEI BENI", 3, 574, 5),
        riquadroA4(120, 572, 240, 592, "NUMERO COLLI", 121, 574, 5),
        riquadroA4(240, 572, 300, 592, "PESO KG", 241, 574, 5),
        riquadroA4(300, 572, 400, 592, "PORTO", 301, 574, 5),
        riquadroA4(2, 592, 150, 612, "TRASPORTO A CURA DEL", 3, 594, 5),
        riquadroA4(150, 592, 300, 612, "DATA RITIRO-INIZIO TRASPORTO", 151, 594, 5),
        riquadroA4(300, 592, 400, 612, "ORA DEL RITIRO", 301, 594, 5),
        riquadroA4(400, 572, 510, 612, "FIRMA DEL VETTORE O DEL CONDUCENTE", 401, 574, 5),
        riquadroA4(2, 612, 200, 652, "VETTORE CONDUCENTE", 3, 614, 5),
        riquadroA4(200, 612, 400, 652, "ANNOTAZIONI-VARIAZIONI", 201, 614, 5),
        riquadroA4(400, 612, 510, 652, "FIRMA DEL CESSIONARIO", 401, 614, 5),
    };
}

namespace {

// The frame's boxes with their labels: the header's, the four columns'
// heads and bodies, the transport data's.
QList<RiquadroDichiarato> corniceA4()
{
    return corniceTestataA4() + QList<RiquadroDichiarato>{
        riquadroA4(2, 210, 100, 220, "CODICE ARTICOLO", 10, 212, 9),
        riquadroA4(100, 210, 400, 220, "DESCRIZIONE ARTICOLO", 150, 212, 9),
        riquadroA4(400, 210, 430, 220, "U.M.", 405, 212, 9),
        riquadroA4(430, 210, 510, 220, "QUANTITA'", 450, 212, 9),
        riquadroA4(2, 220, 100, 570),
        riquadroA4(100, 220, 400, 570),
        riquadroA4(400, 220, 430, 570),
        riquadroA4(430, 220, 510, 570),
    } + corniceTrasportoA4();
}

// One paragraph, wrapped inside the page when printed.
const char *const CondizioniVenditaA4 =
    "Condizioni di vendita: il documento di trasporto o fattura immediata, costituisce conferma d'ordine e "
    "la data di compilazione del documento medesimo costituisce la data di accettazione. "
    "Il cliente acquisisce la proprietà dei prodotti solo dopo il pagamento della relativa fattura.In caso "
    "di ritardato pagamento saranno addebitati gli interessi di mora al tasso ufficiale  di sconto "
    "maggiorato di 8 punti. "
    "Vi preghiamo di controllare i Vs. Dati anagrafici e fiscali,senza Vs. Comunicazioni, ci riterremo "
    "liberi da ogni responsabilità e sanzioni. Per qualsiasi controversia il foro giudiziario "
    "competente è quello di Roma.Ai sensi e agli effeti degli articoli 1341 e 1342 del C.C. si appovano "
    "espressamente le condizioni di cui sopra che il cliente dichiara di aver attentamente letto e "
    "esaminato.";

// Destination (the site, or "I D E M") on the left, consignee (the
// customer) on the right, the two texts of a line at the same height.
const PassoIndirizzi IndirizziA4{15, 15 + 265, CimaDestinazioneA4, 0, 0, Carattere{TimesNewRoman, 10, true},
                                            false, DestinazioneIdem};

// What the layout reads: the note and the company's record.
struct BollaA4 {
    const BollaStampa &bolla;
    const DittaDocumento &ditta;
};

using CampoA4 = CampoDichiarato<BollaA4>;

// The department line goes under "Iban:", which follows the bank's name.
void ibanERepartoA4(Stampa &s, const BollaA4 &d, int)
{
    const double xIban = s.posizioneX() + 10; // double: a page position
    s.impostaPosizione(xIban, 197);
    s.scrivi(QStringLiteral("Iban: ") + d.ditta.iban);
    if (d.bolla.reparto) {
        s.impostaGrassetto(true);
        s.impostaPosizione(xIban, CimaRepartoA4);
        s.scrivi(QStringLiteral("Reparto: ") + *d.bolla.reparto);
    }
    s.impostaGrassetto(false);
}

const ParteStampa &clienteA4(const BollaA4 &d) { return d.bolla.anagrafica->cliente; }

StampaDichiarata<BollaA4, RigaBollaStampa> dichiaraBollaA4()
{
    StampaDichiarata<BollaA4, RigaBollaStampa> p;
    p.larghezza = LarghezzaBollaA4;
    p.altezza = AltezzaBollaA4;

    BloccoDichiarato<BollaA4> titolo;
    // The same face on every page, the first one included.
    titolo.spessore = 4;
    titolo.carattere = Carattere{TimesNewRoman, 15};
    titolo.campi = {
        CampoA4{300, 30, [](const BollaA4 &, int) -> QString { return QStringLiteral("DOCUMENTO"); }, true},
        CampoA4{300, 45, [](const BollaA4 &, int) -> QString { return QStringLiteral("DI TRASPORTO (D.d.t.)"); }, true},
    };
    BloccoDichiarato<BollaA4> decreto;
    decreto.carattere = Carattere{TimesNewRoman, 8};
    decreto.campi = {
        CampoA4{300, 60, [](const BollaA4 &, int) -> QString { return QStringLiteral("(D.P.R. 472 del 14/08/1996)"); }, true}};

    BloccoDichiarato<BollaA4> cornice;
    cornice.carattere = Carattere{FacciaEtichetteA4, 5};
    cornice.riquadri = corniceA4();
    cornice.disegno = [](Stampa &s, const BollaA4 &, int) { condizioniVenditaA4(s); };

    BloccoDichiarato<BollaA4> parti;
    parti.disegno = [](Stampa &s, const BollaA4 &d, int) {
        intestazioneDitta(s, d.ditta);
        const Anagrafica &a = *d.bolla.anagrafica;
        indirizziDocumento(s, IndirizziA4, indirizzoDi(a.sede), indirizzoDi(a.cliente));
    };

    BloccoDichiarato<BollaA4> codici;
    codici.carattere = Carattere{TimesNewRoman, 10};
    codici.campi = {
        CampoA4{5, 177,
                [](const BollaA4 &d, int) -> QString {
                    const ParteStampa &c = clienteA4(d);
                    // double: the customer's whole code, printed as numbers are
                    return numeroStampato(double(c.codice)) + QStringLiteral(" ") + c.classe + c.affidabilita;
                }},
        CampoA4{85, 177, [](const BollaA4 &d, int) -> QString { return clienteA4(d).piva; }},
        CampoA4{220, 177, [](const BollaA4 &d, int) -> QString { return d.bolla.causa; }},
    };
    codici.disegno = [](Stampa &s, const BollaA4 &d, int pagina) {
        numeroDataPagina(s, {325, 425, 485}, 177, d.bolla.data, d.bolla.numero, pagina);
    };
    BloccoDichiarato<BollaA4> pagamento;
    pagamento.campi = {
        CampoA4{5, 197, [](const BollaA4 &d, int) -> QString { return d.bolla.pagamento; }, true},
        CampoA4{175, 197, [](const BollaA4 &d, int) -> QString { return d.ditta.banca; }},
    };
    pagamento.disegno = ibanERepartoA4;

    // The print position is left where the body starts (the first row goes
    // 10 units lower).
    BloccoDichiarato<BollaA4> consegna;
    consegna.carattere = Carattere{TimesNewRoman, 10};
    consegna.disegno = [](Stampa &s, const BollaA4 &, int) {
        s.impostaY(std::nearbyint(s.posizioneY()) + 5);
        s.scriviRiga();
    };
    p.testata = {titolo, decreto, cornice, parti, codici, pagamento, consegna};

    p.righe = [](const BollaA4 &d) -> const QList<RigaBollaStampa> & { return d.bolla.righe; };
    using Colonna = ColonnaDichiarata<RigaBollaStampa>;
    p.colonne = {
        Colonna{5, [](const RigaBollaStampa &r) -> std::optional<QString> { return r.codice; }},
        Colonna{105, [](const RigaBollaStampa &r) -> std::optional<QString> { return r.descrizione; }},
        Colonna{405, [](const RigaBollaStampa &r) -> std::optional<QString> { return r.unita; }},
        Colonna{455,
                [](const RigaBollaStampa &r) -> std::optional<QString> {
                    return r.quantita ? quantitaStampata(*r.quantita) : QString();
                }},
    };
    p.posizione = PosizioneRighe::DalCursore;
    p.passo = 10;
    p.righePerPagina = RigheBollaA4PerPagina;
    // A full page starts the next one, even when no line follows.
    p.interruzione = InterruzionePagina::AppenaPiena;

    BloccoDichiarato<BollaA4> trasporto;
    trasporto.carattere = Carattere{TimesNewRoman, 10, true};
    trasporto.campi = {
        CampoA4{10, 578, [](const BollaA4 &d, int) -> QString { return d.bolla.aspetto; }, true},
        CampoA4{150, 578,
                [](const BollaA4 &d, int) -> QString { return d.bolla.colli ? numeroStampato(*d.bolla.colli) : QString(); }, true},
        CampoA4{260, 578,
                [](const BollaA4 &d, int) -> QString { return d.bolla.peso ? numeroStampato(*d.bolla.peso) : QString(); }, true},
        CampoA4{315, 578, [](const BollaA4 &d, int) -> QString { return d.bolla.porto; }, true},
        CampoA4{30, 598, [](const BollaA4 &d, int) -> QString { return d.bolla.acura; }, true},
        CampoA4{200, 598, [](const BollaA4 &d, int) -> QString { return dataBreve(d.bolla.dataUscita); }, true},
        CampoA4{350, 598, [](const BollaA4 &d, int) -> QString { return oraStampata(d.bolla.oraUscita); }, true},
        CampoA4{205, 618, [](const BollaA4 &d, int) -> QString { return d.bolla.note; }, true},
    };
    p.chiusura = {trasporto};
    return p;
}

} // namespace

void condizioniVenditaA4(Stampa &s)
{
    s.impostaCarattere(Carattere{FacciaEtichetteA4, 6});
    scriviACapo(s, sa4(CondizioniVenditaA4), QRectF(5, 654, LarghezzaBollaA4 - 10, AltezzaBollaA4 - 654), 6, 4);
}

void disegnaBollaA4(Stampa &s, const BollaStampa &b, const DittaDocumento &ditta)
{
    Q_ASSERT(b.anagrafica);
    static const StampaDichiarata<BollaA4, RigaBollaStampa> dichiarazione = dichiaraBollaA4();
    disegnaDichiarata(s, dichiarazione, BollaA4{b, ditta});
}

} // namespace vesk::documents
