#include "sales/delivery/bolla_continuo.h"
#include "sales/delivery/corsa_bolle.h"

#include "core/formato.h"
#include "core/messaggi.h"
#include "core/stampa.h"
#include "core/stampa_dichiarata.h"
#include "core/stampanti.h"
#include "documents/passi_stampa.h"
#include "sales/delivery/bolla_a4.h"

#include <QTime>
#include <cmath>

namespace vesk::sales::delivery {

namespace {

using namespace documents::passi;

void titoloContinuo(Stampa &s)
{
    s.impostaCarattere(Carattere{TimesNewRoman, 15});
    rigaIn(s, 300, 30, QStringLiteral("DOCUMENTO"));
    rigaIn(s, 300, 45, QStringLiteral("DI TRASPORTO (D.d.t.)"));
    s.impostaDimensione(8);
    rigaIn(s, 300, 60, QStringLiteral("(D.P.R. 472 del 14/08/1996)"));
}

// Destination on the left (the site, or "I D E M" with nothing under it),
// consignee on the right with its name in bold.
const documents::PassoIndirizzi IndirizziContinuo{15, 15 + 270, std::nullopt, 85, 0, Carattere{TimesNewRoman, 10},
                                                  true, DestinazioneIdem};

// The codes row (customer, VAT number, reason, date, number, page) and the
// payment row with the company's bank.
void codiciContinuo(Stampa &s, const BollaStampa &b, const ClienteDocumento &c,
                    const std::optional<DittaDocumento> &ditta, int pagina)
{
    const double y = sottoRiga(s, 17);
    scriviIn(s, 15, y, numeroStampato(double(b.cliente)) + QStringLiteral(" ") + c.classe + c.affidabilita);
    scriviIn(s, 185, y, c.piva);
    scriviIn(s, 285, y, b.causa);
    numeroDataPagina(s, {385, 465, 515}, y, b.data, b.numero, pagina);

    const double yPagamento = sottoRiga(s, 10);
    scriviIn(s, 15, yPagamento, b.pagamento);
    scriviIn(s, 265, yPagamento, ditta ? ditta->banca : QString());
    scriviIn(s, 315, yPagamento, QStringLiteral("Iban: ") + (ditta ? ditta->iban : QString()));
}

// What the layout reads: the note and the company's record, if any.
struct BollaContinuo {
    const BollaStampa &bolla;
    const std::optional<DittaDocumento> &ditta;
};

// One page's header; the department line, when the note has a department
// code, goes in bold at its fixed place.
void testataBollaContinuo(Stampa &s, const BollaContinuo &d, int pagina)
{
    const BollaStampa &b = d.bolla;
    // A note whose customer is not in the archive prints its code only.
    ClienteDocumento c;
    std::optional<SedeDocumento> sede;
    if (b.anagrafica) {
        c = b.anagrafica->cliente;
        sede = b.anagrafica->sede;
    }
    titoloContinuo(s);
    indirizziDocumento(s, IndirizziContinuo, indirizzoDi(sede), indirizzoDi(c));
    codiciContinuo(s, b, c, d.ditta, pagina);
    s.impostaGrassetto(false);
    if (b.reparto) {
        s.impostaGrassetto(true);
        scriviIn(s, 100, CimaRepartoContinuo, QStringLiteral("Reparto: ") + *b.reparto);
        s.impostaGrassetto(false);
    }
}

// The transport data after the last row: the carriage terms at their
// fixed place, the rest on the rows below them.
void trasportoContinuo(Stampa &s, const BollaContinuo &d, int)
{
    const BollaStampa &b = d.bolla;
    rigaIn(s, 433, CimaTrasportoContinuo, b.porto.isEmpty() ? QStringLiteral(" ") : b.porto);
    trasportoModuloContinuo(s, sottoRiga(s, 62), b);
}

// A line with no discount stored has none, so it is marked too.
bool senzaScontoContinuo(const RigaBollaStampa &r) { return r.sconto.value_or(Decimal()).isZero(); }

StampaDichiarata<BollaContinuo, RigaBollaStampa> dichiaraBollaContinuo()
{
    StampaDichiarata<BollaContinuo, RigaBollaStampa> p;
    p.larghezza = LarghezzaBollaContinuo;
    p.altezza = AltezzaBollaContinuo;
    BloccoDichiarato<BollaContinuo> testata;
    testata.disegno = testataBollaContinuo;
    p.testata = {testata};

    p.righe = [](const BollaContinuo &d) -> const QList<RigaBollaStampa> & { return d.bolla.righe; };
    // A line whose description starts with "Rif" (exactly so) has its code
    // and description in bold.
    p.carattereRiga = [](const RigaBollaStampa &r) {
        return Carattere{TimesNewRoman, 8, r.descrizione.startsWith(QStringLiteral("Rif"))};
    };
    using Colonna = ColonnaDichiarata<RigaBollaStampa>;
    p.colonne = {
        Colonna{17, [](const RigaBollaStampa &r) -> std::optional<QString> { return r.codice; }},
        Colonna{87, [](const RigaBollaStampa &r) -> std::optional<QString> { return r.descrizione; }},
        Colonna{267, [](const RigaBollaStampa &r) -> std::optional<QString> { return r.unita; }, false},
        Colonna{290,
                [](const RigaBollaStampa &r) -> std::optional<QString> {
                    if (!r.quantita)
                        return std::nullopt;
                    return quantitaStampata(*r.quantita);
                }},
        Colonna{402,
                [](const RigaBollaStampa &r) -> std::optional<QString> {
                    if (!senzaScontoContinuo(r))
                        return std::nullopt;
                    if (r.tipo == QStringLiteral("O"))
                        return MarcaOmaggio;
                    if (r.tipo == QStringLiteral("S"))
                        return MarcaScontoMerce;
                    return std::nullopt;
                }},
        Colonna{463,
                [](const RigaBollaStampa &r) -> std::optional<QString> {
                    if (!r.totale.value_or(Decimal()).isZero() && r.tipo == QStringLiteral("S"))
                        return NotaScontoMerce;
                    return std::nullopt;
                }},
    };
    // The first page's lines start one row lower than the later pages'.
    p.posizione = PosizioneRighe::Fissa;
    p.passo = 10;
    p.cima = [](int pagina) { return pagina == 1 ? CimaCorpoContinuo : CimaRepartoContinuo; };
    p.righePerPagina = RigheBollaContinuoPerPagina;
    // A full page starts the next one only when a line is left for it, so
    // 17 lines and the transport block share one page.
    p.interruzione = InterruzionePagina::PrimaDellaRiga;

    BloccoDichiarato<BollaContinuo> trasporto;
    trasporto.carattere = Carattere{TimesNewRoman, 10};
    trasporto.disegno = trasportoContinuo;
    p.chiusura = {trasporto};
    return p;
}

} // namespace

void trasportoModuloContinuo(Stampa &s, double y, const documents::TestataStampa &t)
{
    scriviIn(s, 115, y, t.acura);
    scriviIn(s, 210, y, t.aspetto);
    scriviIn(s, 346, y, t.colli ? numeroStampato(*t.colli) : QString());
    scriviIn(s, 380, y, t.peso ? numeroStampato(*t.peso) : QString());
    scriviIn(s, 405, y, dataBreve(t.dataUscita));
    rigaIn(s, 480, y, oraStampata(t.oraUscita));
    rigaIn(s, 118, y + 30, t.note);
}

void disegnaBollaContinuo(Stampa &s, const BollaStampa &b, const std::optional<DittaDocumento> &ditta)
{
    static const StampaDichiarata<BollaContinuo, RigaBollaStampa> dichiarazione = dichiaraBollaContinuo();
    disegnaDichiarata(s, dichiarazione, BollaContinuo{b, ditta});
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
