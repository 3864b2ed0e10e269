#include "sales/orders/stampa_ordine.h"

#include "core/formato.h"
#include "core/stampa.h"
#include "core/elenco_tabella.h"

namespace vesk::sales::orders {

using namespace vesk::data;

namespace {

const QString Blanks5 = QStringLiteral("     ");

// A field of a record that may be missing; a missing record or field
// prints nothing.
QString campo(const std::optional<Row> &r, const char *nome)
{
    const QString n = QString::fromUtf8(nome);
    return r && r->has(n) ? testoStampa(r->value(n)) : QString();
}

void riga(Stampa &s, double x, const QString &testo)
{
    s.impostaX(x);
    s.scriviRiga(testo);
}

void aCapo(Stampa &s, double spazio)
{
    s.impostaY(s.posizioneY() + spazio);
}

// Two columns on one text line: the site at 15, the customer at 265.
void dueColonne(Stampa &s, const QString &sinistra, const QString &destra)
{
    s.impostaX(15);
    s.scrivi(sinistra);
    riga(s, 265, destra);
}

void testap(Stampa &s, const OrdineStampa &o)
{
    s.impostaPosizione(15, 27);
    s.impostaCarattere(Carattere{QStringLiteral("times new roman"), 10, false});
    const auto &u = o.societa;
    const QStringList intestazione{campo(u, "dscutente"), campo(u, "indirizzo"),
                                   campo(u, "cap") + Blanks5 + campo(u, "località"), campo(u, "pr"),
                                   QStringLiteral("P.Iva :") + Blanks5 + campo(u, "piva")};
    for (qsizetype i = 0; i < intestazione.size(); ++i) {
        if (i > 0)
            aCapo(s, 2);
        riga(s, 15, intestazione.at(i));
    }
    const auto &c = o.cliente;
    const auto &d = o.sede;
    aCapo(s, 30);
    dueColonne(s, campo(d, "desede"), campo(c, "dsccliente"));
    aCapo(s, 2);
    dueColonne(s, campo(d, "indirizzo"), campo(c, "indirizzo"));
    aCapo(s, 2);
    dueColonne(s, campo(d, "cap") + Blanks5 + campo(d, "citta"), campo(c, "cap") + Blanks5 + campo(c, "citta"));
    aCapo(s, 2);
    dueColonne(s, campo(d, "provincia"), campo(c, "provincia"));
    aCapo(s, 20);
    s.impostaX(335);
    s.scrivi(dataBreve(o.ordine.text(QStringLiteral("dataor"))));
    riga(s, 385, testoStampa(o.ordine.value(QStringLiteral("numero"))));
    const QString codiceCliente = testoStampa(o.ordine.value(QStringLiteral("cliente")));
    aCapo(s, 20);
    dueColonne(s, codiceCliente, campo(c, "piva"));
    aCapo(s, 20);
    riga(s, 15, codiceCliente);
}

// Whether the next order line and the totals line below it would still
// end above the foot of the page.
bool entraNellaPagina(const Stampa &s)
{
    return s.posizioneY() + 5 + 12 + s.altezzaTesto() <= s.scala().bottom();
}

} // namespace

void stampaOrdine(Stampa &s, const OrdineStampa &o)
{
    s.impostaScala(0, 0, 520, 680);
    testap(s, o);
    int righeStampate = 0;
    // The top of the last order line of the page, or the end of the header
    // on a page that has no line yet: the totals go 12 units below it.
    double cimaUltima = s.posizioneY();
    struct Colonna {
        double x;
        const char *campo;
    };
    constexpr Colonna colonne[] = {{17, "articoli"},  {97, "descrizione"}, {227, "unitam"}, {277, "quantita"},
                                   {327, "prezzo"},   {427, "totrig"},     {477, "iva"}};
    for (const Row &r : o.righe) {
        // A page takes 50 lines, fewer when the paper ends first.
        if (righeStampate == RigheOrdinePerPagina || (righeStampate > 0 && !entraNellaPagina(s))) {
            s.nuovaPagina();
            testap(s, o);
            righeStampate = 0;
            cimaUltima = s.posizioneY();
        }
        aCapo(s, 5);
        ++righeStampate;
        cimaUltima = s.posizioneY();
        for (const Colonna &c : colonne) {
            s.impostaX(c.x);
            const QString nome = QString::fromUtf8(c.campo);
            s.scrivi(r.has(nome) ? testoStampa(r.value(nome), true) : QString());
        }
        s.scriviRiga();
    }
    // Every line was placed with room for the totals below it; only a page
    // of 50 lines sends the totals to a page of their own.
    if (righeStampate == RigheOrdinePerPagina) {
        s.nuovaPagina();
        testap(s, o);
        cimaUltima = s.posizioneY();
    }
    const TotaliOrdine t = totaliOrdine(o.righe);
    s.impostaGrassetto(true);
    const double y = cimaUltima + 12;
    auto testo = [&s, y](double x, const QString &v) {
        s.impostaPosizione(x, y);
        s.scrivi(v);
    };
    auto numero = [](Decimal d) -> QString {
        return (d < Decimal() ? QString() : QStringLiteral(" ")) + numeroComeMemorizzato(d);
    };
    testo(12, QStringLiteral(" Totali "));
    testo(72, QStringLiteral("Quantità ="));
    testo(120, numero(t.quantita));
    testo(142, QStringLiteral("Importo ="));
    testo(190, numero(t.importo.rounded(2)));
    testo(242, QStringLiteral(" Sconto  ="));
    testo(290, numero(t.sconto().rounded(2)));
    testo(342, QStringLiteral("Netto ="));
    testo(390, numero(t.netto.rounded(2)));
    s.scriviRiga();
}

} // namespace vesk::sales::orders
