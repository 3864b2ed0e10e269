#include "sales/delivery/bolla_continuo.h"
#include "sales/delivery/corsa_bolle.h"

#include "core/formato.h"
#include "core/messaggi.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "sales/delivery/bolla_a4.h"

#include <QTime>
#include <cmath>

namespace vesk::sales::delivery {

namespace {

// A number printed without a format: a blank where a minus would go, and
// one blank after it.
QString numeroContinuo(double v)
{
    return (v < 0 ? QString() : QStringLiteral(" ")) + numeroComeMemorizzato(v) + QStringLiteral(" ");
}

QString spaziContinuo(int n) { return QString(n, QLatin1Char(' ')); }

// The height reached when the last row ended, as a whole number of units
// (halves to the even unit), moved down by `scarto`.
double dopoRigaContinuo(const Stampa &s, double scarto) { return std::nearbyint(s.posizioneY()) + scarto; }

void scriviInContinuo(Stampa &s, double x, double y, const QString &testo)
{
    s.impostaPosizione(x, y);
    s.scrivi(testo);
}

void rigaInContinuo(Stampa &s, double x, double y, const QString &testo)
{
    s.impostaPosizione(x, y);
    s.scriviRiga(testo);
}

// A stored time as hours and minutes; a text that is no time prints as it is.
QString oraBreveContinuo(const QString &ora)
{
    for (const QString &forma : {QStringLiteral("HH:mm:ss"), QStringLiteral("HH:mm")}) {
        const QTime t = QTime::fromString(ora, forma);
        if (t.isValid())
            return t.toString(QStringLiteral("HH:mm"));
    }
    return ora;
}

void titoloContinuo(Stampa &s)
{
    s.impostaCarattere(Carattere{TimesNewRoman, 15});
    rigaInContinuo(s, 300, 30, QStringLiteral("DOCUMENTO"));
    rigaInContinuo(s, 300, 45, QStringLiteral("DI TRASPORTO (D.d.t.)"));
    s.impostaDimensione(8);
    rigaInContinuo(s, 300, 60, QStringLiteral("(D.P.R. 472 del 14/08/1996)"));
}

// Destination on the left (the site, or "I D E M" with nothing under it),
// consignee on the right with its name in bold.
void destinazioneContinuo(Stampa &s, const ClienteDocumento &c, const std::optional<SedeDocumento> &sede)
{
    const double sinistra = 15;
    const double destra = 15 + 270;
    s.impostaCarattere(Carattere{TimesNewRoman, 10});
    const double y = dopoRigaContinuo(s, 85);
    scriviInContinuo(s, sinistra, y, sede ? sede->nome : DestinazioneIdem);
    s.impostaGrassetto(true);
    rigaInContinuo(s, destra, y, c.nome);
    s.impostaGrassetto(false);
    struct RigaIndirizzoContinuo {
        QString sede;
        QString cliente;
    };
    const RigaIndirizzoContinuo righe[] = {
        {sede ? sede->indirizzo : QString(), c.indirizzo},
        {sede ? sede->cap + spaziContinuo(5) + sede->citta : QString(), c.cap + spaziContinuo(5) + c.citta},
        {sede ? sede->provincia : QString(), c.provincia},
    };
    for (const RigaIndirizzoContinuo &r : righe) {
        const double yRiga = dopoRigaContinuo(s, 2);
        if (sede)
            scriviInContinuo(s, sinistra, yRiga, r.sede);
        rigaInContinuo(s, destra, yRiga, r.cliente);
    }
}

// The codes row (customer, VAT number, reason, date, number, page) and the
// payment row with the company's bank.
void codiciContinuo(Stampa &s, const BollaStampa &b, const ClienteDocumento &c,
                    const std::optional<DittaDocumento> &ditta, int pagina)
{
    const double y = dopoRigaContinuo(s, 17);
    scriviInContinuo(s, 15, y, numeroContinuo(double(b.cliente)) + QStringLiteral(" ") + c.classe + c.affidabilita);
    scriviInContinuo(s, 185, y, c.piva);
    scriviInContinuo(s, 285, y, b.causa);
    scriviInContinuo(s, 385, y, dataBreve(b.data));
    scriviInContinuo(s, 465, y, numeroContinuo(b.numero));
    rigaInContinuo(s, 515, y, numeroContinuo(pagina));

    const double yPagamento = dopoRigaContinuo(s, 10);
    scriviInContinuo(s, 15, yPagamento, b.pagamento);
    scriviInContinuo(s, 265, yPagamento, ditta ? ditta->banca : QString());
    scriviInContinuo(s, 315, yPagamento, QStringLiteral("Iban: ") + (ditta ? ditta->iban : QString()));
}

// One page's header; the department line, when the note has a department
// code, goes in bold at its fixed place.
void testataBollaContinuo(Stampa &s, const BollaStampa &b, const std::optional<DittaDocumento> &ditta, int pagina)
{
    // A note whose customer is not in the archive prints its code only.
    ClienteDocumento c;
    std::optional<SedeDocumento> sede;
    if (b.anagrafica) {
        c = b.anagrafica->cliente;
        sede = b.anagrafica->sede;
    }
    titoloContinuo(s);
    destinazioneContinuo(s, c, sede);
    codiciContinuo(s, b, c, ditta, pagina);
    s.impostaGrassetto(false);
    if (b.reparto) {
        s.impostaGrassetto(true);
        scriviInContinuo(s, 100, CimaRepartoContinuo, QStringLiteral("Reparto: ") + *b.reparto);
        s.impostaGrassetto(false);
    }
}

// One body row at height `y`: a line whose description starts with "Rif"
// (exactly so) has its code and description in bold.
void rigaCorpoContinuo(Stampa &s, const RigaBollaStampa &r, double y)
{
    s.impostaCarattere(Carattere{TimesNewRoman, 8, r.descrizione.startsWith(QStringLiteral("Rif"))});
    scriviInContinuo(s, 17, y, r.codice);
    scriviInContinuo(s, 87, y, r.descrizione);
    s.impostaGrassetto(false);
    scriviInContinuo(s, 267, y, r.unita);
    if (r.quantita)
        scriviInContinuo(s, 290, y, quantitaStampata(*r.quantita));
    // A line with no discount stored has none, so it is marked too.
    if (r.sconto.value_or(0) == 0) {
        if (r.tipo == QStringLiteral("O"))
            scriviInContinuo(s, 402, y, MarcaOmaggio);
        else if (r.tipo == QStringLiteral("S"))
            scriviInContinuo(s, 402, y, MarcaScontoMerce);
    }
    if (r.totale.value_or(0) != 0 && r.tipo == QStringLiteral("S"))
        scriviInContinuo(s, 463, y, NotaScontoMerce);
}

void trasportoContinuo(Stampa &s, const BollaStampa &b)
{
    s.impostaCarattere(Carattere{TimesNewRoman, 10});
    rigaInContinuo(s, 433, CimaTrasportoContinuo, b.porto.isEmpty() ? QStringLiteral(" ") : b.porto);
    const double y = dopoRigaContinuo(s, 62);
    scriviInContinuo(s, 115, y, b.acura);
    scriviInContinuo(s, 210, y, b.aspetto);
    scriviInContinuo(s, 346, y, b.colli ? numeroContinuo(*b.colli) : QString());
    scriviInContinuo(s, 380, y, b.peso ? numeroContinuo(*b.peso) : QString());
    scriviInContinuo(s, 405, y, dataBreve(b.dataUscita));
    rigaInContinuo(s, 480, y, oraBreveContinuo(b.oraUscita));
    rigaInContinuo(s, 118, y + 30, b.note);
}

} // namespace

void disegnaBollaContinuo(Stampa &s, const BollaStampa &b, const std::optional<DittaDocumento> &ditta)
{
    s.impostaScala(0, 0, LarghezzaBollaContinuo, AltezzaBollaContinuo);
    int pagina = 1;
    testataBollaContinuo(s, b, ditta, pagina);
    // The first page's lines start one row lower than the later pages'.
    double riga = CimaCorpoContinuo;
    int righeStampate = 0;
    for (const RigaBollaStampa &r : b.righe) {
        // A full page starts the next one only when a line is left for it,
        // so 17 lines and the transport block share one page.
        if (righeStampate == RigheBollaContinuoPerPagina) {
            s.nuovaPagina();
            testataBollaContinuo(s, b, ditta, ++pagina);
            riga = CimaRepartoContinuo;
            righeStampate = 0;
        }
        riga += 10;
        rigaCorpoContinuo(s, r, riga);
        ++righeStampate;
    }
    trasportoContinuo(s, b);
}

QList<int> stampaBolleContinuo(QWidget *finestra, const data::Database &db, CorsaBolle c,
                               const std::function<void()> &stampata)
{
    // A company without its record still prints its notes, with the bank
    // left blank.
    auto ditta = leggiDitta(db, c.societa);
    if (!ditta) {
        messaggio(ditta.error(), Icona::Errore, Pulsanti::Ok, {}, finestra);
        return {};
    }
    // The form is printed once: the copies of the dialog are for A4.
    const std::optional<DittaDocumento> datiDitta = *ditta;
    c.copie = 1;
    c.clienteObbligatorio = false;
    return stampaBolle(finestra, db, c,
                       [&](Stampa &s, const BollaStampa &b) { disegnaBollaContinuo(s, b, datiDitta); }, stampata);
}

} // namespace vesk::sales::delivery
