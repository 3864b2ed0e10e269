// The lines of the sales document editor on the line editor: its grid,
// the document's own save of a line, note lines, and the totals.

#include "sales/editor/fat02.h"

#include "core/caselle.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "items/scelta_articoli.h"
#include "sales/editor/documento_editor.h"
#include "sales/invoicing/fatture_vendita.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::editor;

namespace {

const QString MascheraRiepilogo = QStringLiteral("#,###,###0.00");
const QString MascheraDocumento = QStringLiteral("###,##0.00");
const QColor GrigioRiga(224, 224, 224);

void sfondoFat02(QLineEdit *box, const QColor &colore)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colore);
    box->setPalette(p);
}

} // namespace

void fat02::costruisciRighe(QBoxLayout *v)
{
    // The credit note shows the quantity beside the item code and the
    // line's total before its year; the others the VAT code and unit too.
    const QString totale = QStringLiteral("Totale");
    QList<documents::ColonnaRiga> mostrate = {{QStringLiteral("bns"), QStringLiteral("Ns"), 300},
                                              {QStringLiteral("articoli"), QStringLiteral("Codice"), 1500},
                                              {QStringLiteral("eanrig"), QStringLiteral("CodiceEan"), 1300},
                                              {QStringLiteral("descrizione"), QStringLiteral("Descrizione"), 3400},
                                              {QStringLiteral("quantita"), QStringLiteral("Quantita"), 700},
                                              {QStringLiteral("prezzo"), QStringLiteral("Prezzo"), 900},
                                              {QStringLiteral("przpro"), QStringLiteral("PrezzoP"), 800},
                                              {QStringLiteral("sconto"), QStringLiteral("Sconto"), 600},
                                              {QStringLiteral("iva"), QStringLiteral("Iva"), 300},
                                              {QStringLiteral("unitam"), QStringLiteral("UM"), 400},
                                              {QStringLiteral("totrig"), totale, 900}};
    if (notaCredito_) {
        mostrate[4].titolo = QStringLiteral("Quantità");
        mostrate.move(4, 2);
        mostrate.erase(mostrate.begin() + 8, mostrate.begin() + 10);
        mostrate[3].larghezza = 1500;
        mostrate[4].larghezza = 4000;
        mostrate[6].larghezza = 900;
    }
    ImpostazioneGriglia g = grigliaRighe(righeTabella_, mostrate,
                                         {QStringLiteral("bflag1"), QStringLiteral("numbo"), QStringLiteral("annobo")});
    // A row is chosen by a click, or by Enter on the current row.
    g.invio = [this](int riga) { scegliRiga(riga); };
    if (notaCredito_)
        celleNotaCredito(g);
    creaGriglia(std::move(g), v);

    creaRiepilogoIva();
    creaTotali({{&quantiw, u"quantiw", QStringLiteral("Quantità"), 1},
                {&totscw, u"totscw", QStringLiteral("Omaggi"), 1},
                {&timpw, u"timpw", QStringLiteral("Imponibile"), 2},
                {&tivaw, u"tivaw", QStringLiteral("Iva"), 2},
                {&totalew, u"totalew", totale, 2}});
}

void fat02::celleNotaCredito(ImpostazioneGriglia &g)
{
    // The credit note's stored lines are changed in place as well: each
    // typed cell is stored at once through the line save, with the line's
    // total, its stock difference and the header's totals.  The total
    // follows quantity, price and discount, so it is not typed; a row is
    // chosen by a click, and Enter recomputes it (`calcola`).
    const QStringList celle = {QStringLiteral("quantita"), QStringLiteral("descrizione"), QStringLiteral("prezzo"),
                               QStringLiteral("przpro"), QStringLiteral("sconto")};
    celleDigitate(g, celle, [this](const Database &db, const documents::RigaEditata &r, const Values &digitate) {
        auto salvata = salvaCelleRigaFattura(db, chiave_, {r.numero, r.quantita, r.prezzo, r.sconto, digitate}, regole());
        return salvata ? Status() : Status(salvata.failure());
    });
    // An emptied price or discount is 0, as in the line boxes.
    for (const QString &campo : {QStringLiteral("prezzo"), QStringLiteral("przpro"), QStringLiteral("sconto")})
        if (const Column *c = g.tabella.column(campo))
            g.regole[campo].lettura = vuotoComeZero(*c);
    // The row then shows the line as stored, its total with it.
    g.scrivi = [scrivi = std::move(g.scrivi), tabella = righeTabella_.name](const Database &db,
                                                                              RigaDaScrivere &r) -> Status {
        Status s = scrivi(db, r);
        return s ? valoriMemorizzati(db, tabella, r.rowid, r.valori) : s;
    };
    g.invio = [this](int riga) { calcola(riga); };
}

void fat02::calcola(int riga)
{
    if (riga >= 0 && riga < Grid1->righe()) {
        auto salvata = salvaCelleRigaFattura(db_, chiave_, celleDellaRiga(Grid1->riga(riga)), regole());
        if (!salvata)
            messaggio(salvata.error(), Icona::Errore);
    }
    Grid1->aggiorna();
    caltot();
    Grid1->disponiColonne();
}

void fat02::caltot() { totali(false); }

void fat02::ricalcolaTotali() { totali(true); }

void fat02::totali(bool memorizza)
{
    if (!db_.isOpen())
        return;
    // A new document keeps an empty stamp-duty box, so that its customer's
    // stamp duty is proposed when the customer is chosen; the older windows
    // have no stamp-duty box: the header's holds.
    const bool bolliDallaCasella = variante_ == Variante::Documenti;
    if (bolliDallaCasella && !nuova_ && bolliw->text().trimmed().isEmpty())
        bolliw->setText(QStringLiteral("0"));
    if (bolliDallaCasella && !caselleLette({QStringLiteral("bolli")}))
        return;
    const std::optional<Decimal> bolliTotali = bolliDallaCasella ? std::optional<Decimal>(bolli()) : std::nullopt;
    auto r = totaliMostrati(db_, chiave_, bolliTotali, memorizza, regole());
    if (!r) {
        messaggio(r.error(), Icona::Errore);
        return;
    }
    mostraRicalcolo(*r);
}

void fat02::mostraRicalcolo(const documents::RicalcoloFattura &r)
{
    mostraRiepilogoIva(r.riepilogo);
    auto t = documents::totaliDocumento(db_, regole().tipo.disposizione, chiave_);
    quantiw->setText(formatta(t ? t->quantita : Decimal(), MascheraDocumento));
    totscw->setText(formatta(r.totali.omaggi, MascheraRiepilogo));
    timpw->setText(formatta(r.totali.totimp, MascheraRiepilogo));
    tivaw->setText(formatta(r.totali.totiva, MascheraRiepilogo));
    totalew->setText(formatta(r.totali.totale, MascheraDocumento));

    // A long document shows its end, unless a chosen line is being edited.
    if (!grigliaCliccata_)
        vaiAllaFine();
    const int n = Grid1->righe();
    // The next line's number, while no stored line is chosen.
    if (rigaScelta_ == 0) {
        int ultima = 0;
        for (int i = 0; i < n; ++i)
            ultima = std::max(ultima, Grid1->valore(i, QStringLiteral("bns")).toInt());
        bnsw->setText(QString::number(ultima + 1));
    }
    grigliaCliccata_ = false;
}

std::optional<documents::RigaEditata> fat02::leggiRiga()
{
    if (prezzow->text().trimmed().isEmpty())
        prezzow->setText(QStringLiteral("0"));
    if (bolliw->text().trimmed().isEmpty())
        bolliw->setText(QStringLiteral("0"));
    if (!proponiNumero())
        return std::nullopt;
    // The numbers are read and checked by the document's line save.
    return documents::RigaEditata{};
}

std::optional<documents::RigaMemorizzata> fat02::scriviRiga(const documents::RigaEditata &riga)
{
    const auto t = testata();
    RigaFattura r;
    r.numero = riga.numero;
    r.articolo = riga.articolo;
    r.codice = codarw->text().trimmed();
    r.ean = eanw->text().trimmed();
    r.descrizione = descrw->text();
    r.quantita = quanw->text().trimmed();
    r.prezzo = prezzow->text().trimmed();
    // A credit note's item lines take the customer's discount.
    r.sconto = notaCredito_ ? QString::number(scontoCliente_) : scow->text().trimmed();
    r.iva = ivaw->text().trimmed();
    r.um = umw->text().trimmed();
    r.stato = Statow->text().trimmed();
    r.codiceScelto = articoloScelto_;
    auto salvata = salvaRigaFattura(db_, *t, r, regole());
    if (!salvata) {
        // The document's own refusals on their boxes too.
        rifiutoRiga(salvata.error(), {.parte = codcliw, .data = dataw},
                    {{MsgQuantitaVuota, quanw}, {MsgQuantitaPositiva, quanw}, {MsgClienteMancante, codcliw},
                     {MsgNumeroZero, numerw}, {MsgNumeroFatturaZero, numerw}, {MsgQuantitaNonNumerica, quanw},
                     {MsgPrezzoNonNumerico, prezzow}, {MsgScontoNonNumerico, scow}});
        return std::nullopt;
    }
    chiave_ = salvata->chiave;
    nuova_ = false;
    documentoSalvato(numerw, dataw);
    return documents::RigaMemorizzata{std::nullopt, salvata->avvisi};
}

void fat02::rigaSvuotata() { sfondoFat02(descrw, GrigioRiga); }

void fat02::rigaMemorizzata() { fineNote(); }

void fat02::fineNote()
{
    tipoMovimento_ = documents::RigaArticolo;
    kit::tingi(Command8, kit::GialloChiaro);
    Command8->setText(QStringLiteral("Note"));
    Statow->setText(QStringLiteral("V"));
}

void fat02::rigaCaricata(const Row &r)
{
    grigliaCliccata_ = true;
    if (const QString stato = testoRiga(r, QStringLiteral("bflag1")); !stato.isEmpty())
        Statow->setText(stato);
}

std::optional<documents::TotaliDocumento> fat02::eliminaRigaDocumento(int numero)
{
    return rigaEliminata(eliminaRigaFattura(db_, chiave_, numero, regole()));
}

void fat02::note()
{
    if (tipoMovimento_ != documents::RigaArticolo)
        return;
    tipoMovimento_ = documents::RigaNota;
    descrw->setFocus();
    preparaNota(QStringLiteral("Ins.Note"));
}

void fat02::preparaNota(const QString &didascalia)
{
    ivaw->setText(QStringLiteral("0"));
    prezzow->setText(QStringLiteral("0"));
    umw->setText(QStringLiteral("PZ"));
    quanw->setText(QStringLiteral("0"));
    kit::chiaro(this);
    coloraGiallo(descrw);
    kit::tingi(Command8, giallo());
    Command8->setText(didascalia);
}

void fat02::articoloPreso(const SceltaArticolo &a)
{
    Statow->setText(QStringLiteral("V"));
    if (a.inListino)
        scow->setText(!a.sconto.isZero() ? numeroComeMemorizzato(a.sconto) : QString());
}

} // namespace vesk
