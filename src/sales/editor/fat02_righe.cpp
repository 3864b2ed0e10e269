// The lines of the sales document editor on the line editor: its grid,
// the document's own save of a line with its refusals on their boxes, note
// lines, and the totals with the VAT summary.

#include "sales/editor/fat02.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/righe_griglia.h"
#include "core/tasti.h"
#include "documents/disposizione.h"
#include "documents/totali.h"
#include "items/scelta_articoli.h"
#include "sales/invoicing/fatture_vendita.h"
#include "documents/aperture_editori.h"
#include "core/caselle.h"
#include "documents/voce_riga.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
    }
    ImpostazioneGriglia g = grigliaRighe(sales::invoicing::dichiarazioneFatmo(), mostrate,
                                         {QStringLiteral("bflag1"), QStringLiteral("numbo"), QStringLiteral("annobo")});
    // A row is chosen by a click, or by Enter on the current row.
    g.invio = [this](int riga) { scegliRiga(riga); };
    creaGriglia(std::move(g), v);

    // The VAT summary: five rows of taxable, tax, code and description.
    riepilogo_ = new QWidget(this);
    riepilogo_->setObjectName(QStringLiteral("riepilogoIva"));
    auto *riepilogo = new QGridLayout(riepilogo_);
    riepilogo->setContentsMargins(0, 0, 0, 0);
    QLineEdit **colonne[4][5] = {{&impo1w, &impo2w, &impo3w, &impo4w, &impo5w},
                                 {&imps1w, &imps2w, &imps3w, &imps4w, &imps5w},
                                 {&iva1w, &iva2w, &iva3w, &iva4w, &iva5w},
                                 {&divaw1, &divaw2, &divaw3, &divaw4, &divaw5}};
    const QString nomi[4] = {QStringLiteral("impo%1w"), QStringLiteral("imps%1w"), QStringLiteral("iva%1w"),
                             QStringLiteral("divaw%1")};
    const QString titoli[4] = {QStringLiteral("Imponibile"), QStringLiteral("Imposta"), QStringLiteral("Iva"),
                               QStringLiteral("Descrizione")};
    for (int c = 0; c < 4; ++c) {
        titoliRiepilogo_[c] = kit::didascalia(riepilogo_, titoli[c]);
        riepilogo->addWidget(titoliRiepilogo_[c], 0, c);
        for (int r = 0; r < 5; ++r) {
            QLineEdit *box = kit::casellaGrigia(riepilogo_, nomi[c].arg(r + 1));
            box->setFocusPolicy(Qt::NoFocus);
            if (c < 2)
                box->setAlignment(Qt::AlignRight);
            *colonne[c][r] = box;
            riepilogo->addWidget(box, r + 1, c);
        }
    }
    totali_->addWidget(riepilogo_, 1);
    creaTotali({{&quantiw, u"quantiw", QStringLiteral("Quantità"), 1},
                {&totscw, u"totscw", QStringLiteral("Omaggi"), 1},
                {&timpw, u"timpw", QStringLiteral("Imponibile"), 2},
                {&tivaw, u"tivaw", QStringLiteral("Iva"), 2},
                {&totalew, u"totalew", totale, 2}});
}

void fat02::caltot()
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
    auto r = bolliDallaCasella ? ricalcolaFattura(db_, chiave_, bolli()) : ricalcolaFattura(db_, chiave_);
    if (!r) {
        messaggio(r.error(), Icona::Errore);
        return;
    }
    mostraRicalcolo(*r);
}

void fat02::mostraRicalcolo(const documents::RicalcoloFattura &r)
{
    QLineEdit *const impo[5] = {impo1w, impo2w, impo3w, impo4w, impo5w};
    QLineEdit *const imps[5] = {imps1w, imps2w, imps3w, imps4w, imps5w};
    QLineEdit *const codici[5] = {iva1w, iva2w, iva3w, iva4w, iva5w};
    QLineEdit *const descrizioni[5] = {divaw1, divaw2, divaw3, divaw4, divaw5};
    // Every computation starts from blank rows, so that a code gone from
    // the lines leaves no row behind.
    for (int i = 0; i < 5; ++i)
        for (QLineEdit *box : {impo[i], imps[i], codici[i], descrizioni[i]})
            box->clear();
    const documents::RiepilogoIva &s = r.riepilogo;
    // The first three sales slots in their rows, then the gift slots in
    // the rows still free.
    for (int slot = 1; slot <= 3; ++slot) {
        if (s.imponibile_iva[slot].isZero())
            continue;
        impo[slot - 1]->setText(formatta(s.imponibile_iva[slot], MascheraRiepilogo));
        imps[slot - 1]->setText(formatta(s.imposta_iva[slot], MascheraRiepilogo));
        codici[slot - 1]->setText(s.codici_iva[slot].value());
        descrizioni[slot - 1]->setText(s.descrizioni_iva[slot].value());
    }
    int k = 1;
    for (int i = 0; i < 5 && k <= documents::RiepilogoIva::slot; ++i) {
        if (s.imponibile_omaggio[k].isZero() || !impo[i]->text().isEmpty())
            continue;
        impo[i]->setText(formatta(s.imponibile_omaggio[k], MascheraRiepilogo));
        imps[i]->setText(formatta(s.imposta_omaggio[k], MascheraRiepilogo));
        codici[i]->setText(s.codici_iva_omaggio[k].value());
        descrizioni[i]->setText(s.descrizioni_omaggio[k].value());
        ++k;
    }
    auto t = documents::totaliDocumento(db_, sales::invoicing::disposizioneFatture(), chiave_);
    quantiw->setText(formatta(t ? t->quantita : Decimal(), MascheraDocumento));
    totscw->setText(formatta(r.totali.omaggi, MascheraRiepilogo));
    timpw->setText(formatta(r.totali.totimp, MascheraRiepilogo));
    tivaw->setText(formatta(r.totali.totiva, MascheraRiepilogo));
    totalew->setText(formatta(r.totali.totale, MascheraDocumento));

    // A long document shows its end, unless a chosen line is being edited.
    const int n = Grid1->righe();
    if (!grigliaCliccata_ && n > 0)
        Grid1->vaiARiga(n > 12 ? n - 1 : 0);
    // The next line's number, while no stored line is chosen.
    if (rigaScelta_ == 0) {
        int ultima = 0;
        for (int i = 0; i < n; ++i)
            ultima = std::max(ultima, Grid1->valore(i, QStringLiteral("bns")).toInt());
        bnsw->setText(QString::number(ultima + 1));
    }
    grigliaCliccata_ = false;
}

void fat02::rifiutoRiga(const QString &testo)
{
    const std::pair<const QString &, QLineEdit *> caselle[] = {
        {MsgQuantitaVuota, quanw}, {MsgQuantitaPositiva, quanw}, {MsgQuantitaZero, quanw},
        {MsgPrezzoZero, prezzow},  {MsgClienteMancante, codcliw}, {MsgIvaInesistente, ivaw},
        {MsgNumeroZero, numerw},   {MsgNumeroFatturaZero, numerw}, {MsgQuantitaNonNumerica, quanw}, {MsgPrezzoNonNumerico, prezzow},
        {MsgScontoNonNumerico, scow},
    };
    if (testo == MessaggioDataNonCorretta) {
        kit::rifiuta(this, testo, dataw, Icona::Informazione);
        return;
    }
    for (const auto &[messaggioRiga, box] : caselle) {
        if (testo == messaggioRiga) {
            kit::rifiuta(this, testo, box);
            return;
        }
    }
    messaggio(testo, Icona::Errore);
    if (testo == MsgCodiciDiversi)
        Command3->setEnabled(false);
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
        rifiutoRiga(salvata.error());
        return std::nullopt;
    }
    chiave_ = salvata->chiave;
    nuova_ = false;
    numerw->setText(QString::number(chiave_.numero));
    numerw->setReadOnly(true);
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
    const QString stato = r.has(QStringLiteral("bflag1")) && !r.isNull(QStringLiteral("bflag1"))
                              ? rtrim(r.text(QStringLiteral("bflag1")))
                              : QString();
    if (!stato.isEmpty())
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
        scow->setText(a.sconto != 0 ? numeroComeMemorizzato(a.sconto) : QString());
}

} // namespace vesk
