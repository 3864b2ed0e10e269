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

QList<documents::ColonnaRiga> fat02::colonneRighe() const
{
    return {{QStringLiteral("bns"), QStringLiteral("Ns"), 300},
            {QStringLiteral("articoli"), QStringLiteral("Codice"), 1500},
            {QStringLiteral("eanrig"), QStringLiteral("CodiceEan"), 1300},
            {QStringLiteral("descrizione"), QStringLiteral("Descrizione"), 3400},
            {QStringLiteral("quantita"), QStringLiteral("Quantita"), 700},
            {QStringLiteral("prezzo"), QStringLiteral("Prezzo"), 900},
            {QStringLiteral("przpro"), QStringLiteral("PrezzoP"), 800},
            {QStringLiteral("sconto"), QStringLiteral("Sconto"), 600},
            {QStringLiteral("iva"), QStringLiteral("Iva"), 300},
            {QStringLiteral("unitam"), QStringLiteral("UM"), 400},
            {QStringLiteral("totrig"), QStringLiteral("Totale"), 900}};
}

// A row is chosen by a click, or by Enter on the current row.
void fat02::impostaGriglia(ImpostazioneGriglia &g) { g.invio = [this](int riga) { scegliRiga(riga); }; }

void fat02::caltot() { totali(false); }

void fat02::ricalcolaTotali() { totali(true); }

void fat02::totali(bool memorizza)
{
    if (!db_.isOpen())
        return;
    // A new document keeps an empty stamp-duty box, so that its customer's
    // stamp duty is proposed when the customer is chosen.
    const bool casella = bolliDallaCasella();
    if (casella && !nuova_ && bolliw->text().trimmed().isEmpty())
        bolliw->setText(QStringLiteral("0"));
    if (casella && !caselleLette({QStringLiteral("bolli")}))
        return;
    const std::optional<Decimal> bolliTotali = casella ? std::optional<Decimal>(bolli()) : std::nullopt;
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
    r.sconto = scontoRiga();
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

QString fat02::scontoRiga() const { return scow->text().trimmed(); }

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
