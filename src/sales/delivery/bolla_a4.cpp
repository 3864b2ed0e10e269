#include "sales/delivery/bolla_a4.h"
#include "sales/delivery/corsa_bolle.h"

#include "core/formato.h"
#include "core/messaggi.h"
#include "core/stampa.h"
#include "core/stampanti.h"

#include <QTime>
#include <cmath>

namespace vesk::sales::delivery {

namespace {

QString sa4(const char *t) { return QString::fromUtf8(t); }

// A number printed without a format: a blank where a minus would go, and
// one blank after it.
QString numeroBollaA4(double v)
{
    return (v < 0 ? QString() : QStringLiteral(" ")) + numeroComeMemorizzato(v) + QStringLiteral(" ");
}

QString spaziBollaA4(int n) { return QString(n, QLatin1Char(' ')); }

// The next line of a block: 2 units below the current line's top, read
// back as a whole number of units.
void prossimaRigaA4(Stampa &s, double x)
{
    s.impostaPosizione(x, std::nearbyint(s.posizioneY()) + 2);
}

// A labelled box of the frame: corners, then the label's corner and size.
struct RiquadroA4 {
    double x1, y1, x2, y2;
    const char *etichetta;      // nullptr: a box without label
    double ex, ey;
    double punti;
};

const RiquadroA4 CorniceA4[] = {
    {2, 100, 250, 170, "LUOGO DI DESTINAZIONE", 3, 102, 5},
    {250, 100, 510, 170, "CESSIONARIO:DOMICILIO O RESIDENZA", 251, 102, 5},
    {2, 170, 50, 190, "COD.CLIENTE", 3, 172, 5},
    {50, 170, 80, 190, "COD.AG.", 51, 172, 5},
    {80, 170, 200, 190, "PARTITA IVA O CODICE FISCALE CLIENTE", 81, 172, 5},
    {200, 170, 300, 190, "CAUSALE DEL TRASPORTO", 201, 172, 5},
    {300, 170, 400, 190, "DATA", 301, 172, 5},
    {400, 170, 480, 190, "NUMERO", 401, 172, 5},
    {480, 170, 510, 190, "PAGINA", 481, 172, 5},
    {2, 190, 170, 210, "MODALITA DI PAGAMENTO", 3, 192, 5},
    {170, 190, 510, 210, "BANCA D'APPOGGIO", 171, 192, 5},
    {2, 210, 100, 220, "CODICE ARTICOLO", 10, 212, 9},
    {100, 210, 400, 220, "DESCRIZIONE ARTICOLO", 150, 212, 9},
    {400, 210, 430, 220, "U.M.", 405, 212, 9},
    {430, 210, 510, 220, "QUANTITA'", 450, 212, 9},
    {2, 220, 100, 570, nullptr, 0, 0, 0},
    {100, 220, 400, 570, nullptr, 0, 0, 0},
    {400, 220, 430, 570, nullptr, 0, 0, 0},
    {430, 220, 510, 570, nullptr, 0, 0, 0},
    {2, 572, 120, 592, "ASPETTO ESTERIORE DEI BENI", 3, 574, 5},
    {120, 572, 240, 592, "NUMERO COLLI", 121, 574, 5},
    {240, 572, 300, 592, "PESO KG", 241, 574, 5},
    {300, 572, 400, 592, "PORTO", 301, 574, 5},
    {2, 592, 150, 612, "TRASPORTO A CURA DEL", 3, 594, 5},
    {150, 592, 300, 612, "DATA RITIRO-INIZIO TRASPORTO", 151, 594, 5},
    {300, 592, 400, 612, "ORA DEL RITIRO", 301, 594, 5},
    {400, 572, 510, 612, "FIRMA DEL VETTORE O DEL CONDUCENTE", 401, 574, 5},
    {2, 612, 200, 652, "VETTORE CONDUCENTE", 3, 614, 5},
    {200, 612, 400, 652, "ANNOTAZIONI-VARIAZIONI", 201, 614, 5},
    {400, 612, 510, 652, "FIRMA DEL CESSIONARIO", 401, 614, 5},
};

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

void titoloA4(Stampa &s)
{
    // The same face on every page, the first one included.
    s.impostaCarattere(Carattere{TimesNewRoman, 15});
    s.impostaPosizione(300, 30);
    s.scriviRiga(QStringLiteral("DOCUMENTO"));
    s.impostaPosizione(300, 45);
    s.scriviRiga(QStringLiteral("DI TRASPORTO (D.d.t.)"));
    s.impostaDimensione(8);
    s.impostaPosizione(300, 60);
    s.scriviRiga(QStringLiteral("(D.P.R. 472 del 14/08/1996)"));
}

void corniceA4(Stampa &s)
{
    s.impostaCarattere(Carattere{FacciaEtichetteA4, 5});
    for (const RiquadroA4 &r : CorniceA4) {
        s.riquadro(r.x1, r.y1, r.x2, r.y2);
        if (!r.etichetta)
            continue;
        s.impostaDimensione(r.punti);
        s.impostaPosizione(r.ex, r.ey);
        s.scriviRiga(sa4(r.etichetta));
    }
    condizioniVenditaA4(s);
}

// Destination (the site, or "I D E M") on the left, consignee (the
// customer) on the right, the two texts of a line at the same height.
void destinazioneA4(Stampa &s, const Anagrafica &a)
{
    const double sinistra = 15;
    const double destra = 15 + 265;
    const ClienteDocumento &c = a.cliente;
    s.impostaCarattere(Carattere{TimesNewRoman, 10, true});
    s.impostaPosizione(sinistra, CimaDestinazioneA4);
    s.scrivi(a.sede ? a.sede->nome : DestinazioneIdem);
    s.impostaPosizione(destra, CimaDestinazioneA4);
    s.scriviRiga(c.nome);
    s.impostaGrassetto(false);
    struct RigaIndirizzo {
        QString sede;
        QString cliente;
    };
    const RigaIndirizzo righe[] = {
        {a.sede ? a.sede->indirizzo : QString(), c.indirizzo},
        {a.sede ? a.sede->cap + spaziBollaA4(5) + a.sede->citta : QString(), c.cap + spaziBollaA4(5) + c.citta},
        {a.sede ? a.sede->provincia : QString(), c.provincia},
    };
    for (const RigaIndirizzo &r : righe) {
        prossimaRigaA4(s, sinistra);
        const double y = s.posizioneY();
        if (a.sede)
            s.scrivi(r.sede);
        s.impostaPosizione(destra, y);
        s.scriviRiga(r.cliente);
    }
}

// Codes row, payment row and department line; the answer is where "Iban:"
// starts, under which the department goes.
void codiciA4(Stampa &s, const BollaStampa &b, const DittaDocumento &d, int pagina)
{
    const ClienteDocumento &c = b.anagrafica->cliente;
    s.impostaCarattere(Carattere{TimesNewRoman, 10});
    s.impostaPosizione(5, 177);
    s.scrivi(numeroBollaA4(double(c.codice)) + QStringLiteral(" ") + c.classe + c.affidabilita);
    s.impostaPosizione(85, 177);
    s.scrivi(c.piva);
    s.impostaPosizione(325, 177);
    s.scrivi(dataBreve(b.data));
    s.impostaPosizione(220, 177);
    s.scrivi(b.causa);
    s.impostaPosizione(425, 177);
    s.scrivi(numeroBollaA4(b.numero));
    s.impostaPosizione(485, 177);
    s.scriviRiga(numeroBollaA4(pagina));

    s.impostaPosizione(5, 197);
    s.scriviRiga(b.pagamento);
    s.impostaPosizione(175, 197);
    s.scrivi(d.banca);
    const double xIban = s.posizioneX() + 10;
    s.impostaPosizione(xIban, 197);
    s.scrivi(QStringLiteral("Iban: ") + d.iban);

    if (b.reparto) {
        s.impostaGrassetto(true);
        s.impostaPosizione(xIban, CimaRepartoA4);
        s.scrivi(QStringLiteral("Reparto: ") + *b.reparto);
    }
    s.impostaGrassetto(false);
}

// One page's frame and header; the print position is left where the
// body starts (the first row goes 10 units lower).
void testataBollaA4(Stampa &s, const BollaStampa &b, const DittaDocumento &d, int pagina)
{
    s.impostaSpessore(4);
    titoloA4(s);
    corniceA4(s);
    intestazioneDittaA4(s, d);
    destinazioneA4(s, *b.anagrafica);
    codiciA4(s, b, d, pagina);
    s.impostaCarattere(Carattere{TimesNewRoman, 10});
    s.impostaY(std::nearbyint(s.posizioneY()) + 5);
    s.scriviRiga();
}

void trasportoA4(Stampa &s, const BollaStampa &b)
{
    s.impostaCarattere(Carattere{TimesNewRoman, 10, true});
    QString ora = b.oraUscita;
    for (const QString &forma : {QStringLiteral("HH:mm:ss"), QStringLiteral("HH:mm")}) {
        const QTime t = QTime::fromString(b.oraUscita, forma);
        if (t.isValid()) {
            ora = t.toString(QStringLiteral("HH:mm"));
            break;
        }
    }
    struct VoceTrasporto {
        double x, y;
        QString testo;
    };
    const VoceTrasporto voci[] = {
        {10, 578, b.aspetto},
        {150, 578, b.colli ? numeroBollaA4(*b.colli) : QString()},
        {260, 578, b.peso ? numeroBollaA4(*b.peso) : QString()},
        {315, 578, b.porto},
        {30, 598, b.acura},
        {200, 598, dataBreve(b.dataUscita)},
        {350, 598, ora},
        {205, 618, b.note},
    };
    for (const VoceTrasporto &v : voci) {
        s.impostaPosizione(v.x, v.y);
        s.scriviRiga(v.testo);
    }
}

} // namespace

void condizioniVenditaA4(Stampa &s)
{
    s.impostaCarattere(Carattere{FacciaEtichetteA4, 6});
    scriviACapo(s, sa4(CondizioniVenditaA4), QRectF(5, 654, LarghezzaBollaA4 - 10, AltezzaBollaA4 - 654), 6, 4);
}

void intestazioneDittaA4(Stampa &s, const DittaDocumento &d)
{
    const double sinistra = 15;
    s.impostaCarattere(Carattere{TimesNewRoman, 20, true});
    s.impostaPosizione(sinistra, 22);
    s.scrivi(d.nome);
    s.impostaCarattere(Carattere{TimesNewRoman, 10});
    s.impostaPosizione(sinistra, std::nearbyint(s.posizioneY()) + 20);
    s.scriviRiga(d.indirizzo);
    prossimaRigaA4(s, sinistra);
    s.scrivi(d.cap + spaziBollaA4(5) + d.localita + spaziBollaA4(2) + d.provincia);
    // A blank only moves the print position down below the town's line.
    prossimaRigaA4(s, 245);
    s.scriviRiga(QStringLiteral(" "));
    prossimaRigaA4(s, sinistra);
    s.scriviRiga(QStringLiteral("Tel. ") + d.telefono1 + QStringLiteral(" Cell. ") + d.telefono2);
    prossimaRigaA4(s, sinistra);
    s.scriviRiga(QStringLiteral("P.Iva :") + spaziBollaA4(2) + d.piva);
    prossimaRigaA4(s, sinistra);
    s.scriviRiga(QStringLiteral("Email : ") + spaziBollaA4(2) + d.email);
}

void disegnaBollaA4(Stampa &s, const BollaStampa &b, const DittaDocumento &ditta)
{
    Q_ASSERT(b.anagrafica);
    s.impostaScala(0, 0, LarghezzaBollaA4, AltezzaBollaA4);
    int pagina = 1;
    testataBollaA4(s, b, ditta, pagina);
    int righeStampate = 0;
    for (const RigaBollaStampa &r : b.righe) {
        const double y = std::nearbyint(s.posizioneY()) + 10;
        s.impostaPosizione(5, y);
        s.scrivi(r.codice);
        s.impostaPosizione(105, y);
        s.scrivi(r.descrizione);
        s.impostaPosizione(405, y);
        s.scrivi(r.unita);
        s.impostaPosizione(455, y);
        s.scrivi(r.quantita ? quantitaStampata(*r.quantita) : QString());
        // A full page starts the next one, even when no line follows.
        if (++righeStampate == RigheBollaA4PerPagina) {
            s.nuovaPagina();
            testataBollaA4(s, b, ditta, ++pagina);
            righeStampate = 0;
        }
    }
    trasportoA4(s, b);
}

QList<int> stampaBolleA4(QWidget *finestra, const data::Database &db, CorsaBolle c,
                         const std::function<void()> &stampata)
{
    auto ditta = leggiDitta(db, c.societa);
    if (!ditta || !ditta->has_value()) {
        messaggio(ditta ? QStringLiteral("ATTENZIONE !!! I dati della società %1 non sono in archivio: nessuna "
                                         "bolla è stata stampata")
                              .arg(c.societa)
                        : ditta.error(),
                  Icona::Errore, Pulsanti::Ok, {}, finestra);
        return {};
    }
    const DittaDocumento &datiDitta = **ditta;
    c.clienteObbligatorio = true;
    return stampaBolle(finestra, db, c,
                       [&](Stampa &s, const BollaStampa &b) { disegnaBollaA4(s, b, datiDitta); }, stampata);
}

} // namespace vesk::sales::delivery
