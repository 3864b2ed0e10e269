// The PDF copies of 1,000 invoices of 30 lines (two pages each) made by the
// invoice print window's code (read, named, drawn, ended and checked),
// against the floor: the same texts and lines, as the recording device
// captured them from those invoices, replayed onto a bare QPdfWriter with
// QPainter, one file per invoice.  Also the A4 range of the 1,000 invoices
// drawn onto the recording device.

#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/schema_programma.h"
#include "core/stampa.h"
#include "data/database.h"
#include "data/schema.h"
#include "ricerche_banco.h"
#include "sales/register/fattura_a4.h"
#include "sales/register/fatture_stampa.h"
#include "sales/register/pdf_fattura.h"

#include <QApplication>
#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

using namespace vesk;
using namespace vesk::sales::emesse;

namespace {

constexpr int Fatture = 1000;
constexpr int Righe = 30;
constexpr int Anno = 2026;

QString p(const char *t) { return QString::fromUtf8(t); }

QString archivioBanco() { return percorsi::risolvi(p("azienda1.db")); }
QString cartellaBanco() { return percorsi::risolvi(p("fatture")); }

void creaFatture()
{
    registraTutto();
    auto db = data::Database::open(archivioBanco(), data::OpenMode::Create);
    (void)data::bringUpToDate(*db, schemaProgramma(), data::Store::Company);
    data::Transaction tx(*db);
    (void)db->insert(p("utenti"), {{p("codutente"), 1}, {p("dscutente"), p("ALFA DISTRIBUZIONE SRL")},
                                   {p("indirizzo"), p("VIA ROMA 1")}, {p("piva"), p("01234567897")}});
    (void)db->insert(p("tipodoc"), {{p("coddoc"), p("FATTBANCO")}, {p("testos"), p("FATTURA")}, {p("stafi"), p("SI")}});
    for (int c = 1; c <= 50; ++c)
        (void)db->insert(p("clienti"), {{p("codcliente"), c}, {p("dsccliente"), p("CLIENTE DELL'ANGOLO %1 SRL").arg(c)},
                                        {p("indirizzo"), p("VIA PO %1").arg(c)}, {p("citta"), p("TORINO")}});
    for (int n = 1; n <= Fatture; ++n) {
        (void)db->insert(p("fatte"), {{p("codutente"), 1}, {p("anno"), Anno}, {p("numero"), n},
                                      {p("dataor"), p("2026-12-10")}, {p("cliente"), n % 50 + 1},
                                      {p("tipodoc"), p("FATTBANCO")}, {p("iva01"), p("22")}, {p("imp01"), 300.0},
                                      {p("ims01"), 66.0}, {p("iva02"), p("10")}, {p("imp02"), 100.0},
                                      {p("ims02"), 10.0}, {p("totimp"), 400.0}, {p("totiva"), 76.0},
                                      {p("totale"), 476.0}, {p("porto"), p("FRANCO")}, {p("colli"), 3}});
        for (int r = 1; r <= Righe; ++r)
            (void)db->insert(p("fatmo"), {{p("codute"), 1}, {p("bannoc"), Anno}, {p("bnumer"), n}, {p("bns"), r},
                                          {p("articoli"), p("ART%1").arg(r)},
                                          {p("descrizione"), r == 1 ? p("Rif. DDT N. 5") : p("ARTICOLO NUMERO %1").arg(r)},
                                          {p("unitam"), p("PZ")}, {p("quantita"), r % 7 + 1}, {p("prezzo"), 1.25 + r},
                                          {p("totrig"), (r % 7 + 1) * (1.25 + r)}, {p("iva"), r % 2 ? p("22") : p("10")},
                                          {p("bflag1"), p("V")}});
    }
    (void)tx.commit();
    Contesto &c = contesto();
    c.percorso_archivio = p("azienda1.db");
    c.codice_societa = 1;
    c.anno_lavoro = Anno;
}

void BM_PdfFatture(benchmark::State &state)
{
    auto db = data::Database::open(archivioBanco());
    for (auto _ : state) {
        for (int n = 1; n <= Fatture; ++n) {
            auto pdf = preparaPdfFattura(*db, 1, Anno, n, cartellaBanco());
            if (!pdf || !scriviPdfFattura(*pdf, false)) {
                state.SkipWithError("the PDF copy failed");
                return;
            }
        }
    }
}
BENCHMARK(BM_PdfFatture)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the PDF variant draws for each invoice, recorded once.
QList<Registrazione> registrazioni()
{
    QList<Registrazione> out;
    auto db = data::Database::open(archivioBanco());
    auto ditta = leggiDittaStampa(*db, 1);
    for (int n = 1; n <= Fatture; ++n) {
        auto f = leggiFatturaStampa(*db, 1, Anno, n);
        RegistroStampa r;
        stampa2(r, **f, **ditta, OpzioniA4{true, false});
        (void)r.fine();
        out.append(r.registrazione());
    }
    return out;
}

void BM_PdfFatturePavimento(benchmark::State &state)
{
    const QList<Registrazione> fatture = registrazioni();
    const QString cartella = cartellaBanco() + p("_pavimento");
    QDir().mkpath(cartella);
    for (auto _ : state) {
        int n = 0;
        for (const Registrazione &r : fatture) {
            QPdfWriter pdf(cartella + p("/%1.pdf").arg(++n));
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setResolution(600);
            QPainter painter(&pdf);
            const double sx = painter.device()->width() / 520.0;
            const double sy = painter.device()->height() / 680.0;
            for (int pagina = 1; pagina <= r.pagine; ++pagina) {
                if (pagina > 1)
                    pdf.newPage();
                for (const TrattoStampato &t : r.trattiPagina(pagina))
                    painter.drawLine(QPointF(t.x1 * sx, t.y1 * sy), QPointF(t.x2 * sx, t.y2 * sy));
                for (const TestoStampato &t : r.testiPagina(pagina)) {
                    painter.setFont(fontDi(t.carattere));
                    painter.drawText(QPointF(t.x * sx, t.y * sy), t.testo);
                }
            }
        }
    }
}
BENCHMARK(BM_PdfFatturePavimento)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StampaA4Registrata(benchmark::State &state)
{
    auto db = data::Database::open(archivioBanco());
    for (auto _ : state) {
        auto ditta = leggiDittaStampa(*db, 1);
        for (int n = 1; n <= Fatture; ++n) {
            auto f = leggiFatturaStampa(*db, 1, Anno, n);
            RegistroStampa r;
            stampa2(r, **f, **ditta, OpzioniA4{false, false});
            (void)r.fine();
            benchmark::DoNotOptimize(r.registrazione().testi.size());
        }
    }
}
BENCHMARK(BM_StampaA4Registrata)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) { return banco::esegui(argc, argv, creaFatture); }
