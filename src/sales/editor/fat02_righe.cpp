// The lines of the sales document editor: the item fetch, the line store
// with its refusals on their boxes, the line grid with its chosen line,
// "Cancella riga", "Annulla", note lines, and the totals with the VAT
// summary.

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
namespace orders = vesk::sales::orders;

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
    ImpostazioneGriglia g;
    g.tabella = sales::invoicing::dichiarazioneFatmo();
    if (notaCredito_) {
        // The credit note shows the quantity beside the item code and the
        // line's total before its year; nine columns a user reads.
        g.mostra({{QStringLiteral("bns"), QStringLiteral("Ns")},
                  {QStringLiteral("articoli"), QStringLiteral("Codice")},
                  {QStringLiteral("quantita"), QStringLiteral("Quantità")},
                  {QStringLiteral("eanrig"), QStringLiteral("CodiceEan")},
                  {QStringLiteral("descrizione"), QStringLiteral("Descrizione")},
                  {QStringLiteral("prezzo"), QStringLiteral("Prezzo")},
                  {QStringLiteral("przpro"), QStringLiteral("PrezzoP")},
                  {QStringLiteral("sconto"), QStringLiteral("Sconto")},
                  {QStringLiteral("totrig"), QStringLiteral("Totale")},
                  {QStringLiteral("bannoc"), QStringLiteral("anno")},
                  {QStringLiteral("bnumer"), QStringLiteral("numero")},
                  {QStringLiteral("codute"), QStringLiteral("codute")},
                  {QStringLiteral("colli"), QStringLiteral("colli")},
                  {QStringLiteral("iva"), QStringLiteral("Iva")},
                  {QStringLiteral("unitam"), QStringLiteral("UM")},
                  {QStringLiteral("costof"), QStringLiteral("costof")},
                  {QStringLiteral("cosmp"), QStringLiteral("cosmp")},
                  {QStringLiteral("scopro"), QStringLiteral("scopro")},
                  {QStringLiteral("commesso"), QStringLiteral("commesso")},
                  {QStringLiteral("dsccolore"), QStringLiteral("colore")},
                  {QStringLiteral("taglia"), QStringLiteral("Taglia")},
                  {QStringLiteral("tipmov"), QStringLiteral("tipmov")},
                  {QStringLiteral("numbo"), QStringLiteral("numbo")},
                  {QStringLiteral("annobo"), QStringLiteral("annobo")},
                  {QStringLiteral("bflag1"), QStringLiteral("Stato")}});
    } else {
        g.mostra({{QStringLiteral("bns"), QStringLiteral("Ns")},
                  {QStringLiteral("articoli"), QStringLiteral("Codice")},
                  {QStringLiteral("eanrig"), QStringLiteral("CodiceEan")},
                  {QStringLiteral("descrizione"), QStringLiteral("Descrizione")},
                  {QStringLiteral("quantita"), QStringLiteral("Quantita")},
                  {QStringLiteral("prezzo"), QStringLiteral("Prezzo")},
                  {QStringLiteral("przpro"), QStringLiteral("PrezzoP")},
                  {QStringLiteral("sconto"), QStringLiteral("Sconto")},
                  {QStringLiteral("iva"), QStringLiteral("Iva")},
                  {QStringLiteral("unitam"), QStringLiteral("UM")},
                  {QStringLiteral("totrig"), QStringLiteral("Totale")},
                  {QStringLiteral("bflag1"), QStringLiteral("Stato")},
                  {QStringLiteral("bannoc"), QStringLiteral("anno")},
                  {QStringLiteral("bnumer"), QStringLiteral("numero")},
                  {QStringLiteral("codute"), QStringLiteral("codute")},
                  {QStringLiteral("colli"), QStringLiteral("colli")},
                  {QStringLiteral("costof"), QStringLiteral("costof")},
                  {QStringLiteral("cosmp"), QStringLiteral("cosmp")},
                  {QStringLiteral("scopro"), QStringLiteral("scopro")},
                  {QStringLiteral("commesso"), QStringLiteral("commesso")},
                  {QStringLiteral("dsccolore"), QStringLiteral("colore")},
                  {QStringLiteral("taglia"), QStringLiteral("Taglia")},
                  {QStringLiteral("tipmov"), QStringLiteral("tipmov")},
                  {QStringLiteral("numbo"), QStringLiteral("numbo")},
                  {QStringLiteral("annobo"), QStringLiteral("annobo")}});
    }
    // Always the lines of this document of this company, never another's.
    g.filtro = QStringLiteral(" WHERE codute = ? AND bnumer = ? AND bannoc = ?");
    g.parametri = {0, 0, 0};
    g.ordine = QStringLiteral("bannoc, bnumer, bns");
    g.larghezze = notaCredito_ ? QList<int>{300, 1500, 700, 1300, 3400, 900, 800, 600, 900}
                               : QList<int>{300, 1500, 1300, 3400, 700, 900, 800, 600, 300, 400, 900};
    // The kind, the key, the costs and the other stored fields travel with
    // the rows for the line boxes; the grid shows the columns a user reads.
    for (int i = int(g.larghezze.size()); i < g.campi.size(); ++i)
        g.nascoste.append(i);
    // Lines change through the line boxes only.
    for (int i = 0; i < g.campi.size(); ++i)
        g.solaLettura.append(i);
    g.aggiunta = false;
    g.eliminazione = false;
    g.righeIntere = true;
    // A row is chosen by a click, or by Enter on the current row.
    g.invio = [this](int riga) { scegliRiga(riga); };
    Grid1 = new GrigliaRighe(g, this, u"Grid1");
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(Grid1, 1);
    connect(Grid1, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { scegliRiga(i.row()); });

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
    auto *totali = new QHBoxLayout;
    totali->addWidget(riepilogo_, 1);
    auto *somme = new QVBoxLayout;
    quantiw = kit::casellaTotale(this, somme, u"quantiw", QStringLiteral("Quantità"));
    totscw = kit::casellaTotale(this, somme, u"totscw", QStringLiteral("Omaggi"));
    totali->addLayout(somme);
    auto *documento = new QVBoxLayout;
    timpw = kit::casellaTotale(this, documento, u"timpw", QStringLiteral("Imponibile"));
    tivaw = kit::casellaTotale(this, documento, u"tivaw", QStringLiteral("Iva"));
    totalew = kit::casellaTotale(this, documento, u"totalew", QStringLiteral("Totale"));
    totali->addLayout(documento);
    v->addLayout(totali);
}

void fat02::leggiRighe()
{
    Grid1->impostazione().parametri = {chiave_.societa, chiave_.numero, chiave_.anno};
    if (Grid1->database().isOpen())
        Grid1->aggiorna();
    else
        Grid1->apri(db_);
    caltot();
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
    mostraTotali(*r);
}

void fat02::mostraTotali(const documents::RicalcoloFattura &r)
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

void fat02::invioCodice()
{
    // A chosen line keeps its item: another one wants the old line deleted.
    if (!articoloScelto_.isEmpty() && codarw->text().trimmed().compare(articoloScelto_, Qt::CaseInsensitive) != 0) {
        messaggio(MsgCodiciDiversi, Icona::Errore);
        Command3->setEnabled(false);
        return;
    }
    const QString codice = codarw->text();
    if (!codice.trimmed().isEmpty() && !codice.startsWith(QLatin1Char(' '))) {
        // The item's data from the document's list at the document's date,
        // and its first barcode.
        auto a = documents::articoloDellaRiga(db_, QString(), codice.trimmed(), listino_, dataDocumento());
        if (!a) {
            errore(a.error());
        } else if (!a->has_value() || !(**a).inListino) {
            messaggio(notaCredito_ ? MsgArticoloInesistente : MsgArticoloNonInListino, Icona::Errore);
        } else {
            const pricelists::PrezzoArticolo &p = **a;
            descrw->setText(p.descrizione);
            prezzow->setText(numeroComeMemorizzato(p.prezzo));
            ivaw->setText(p.iva);
            umw->setText(p.um);
            if (!p.ean.isEmpty())
                eanw->setText(p.ean);
        }
    }
    quanw->setFocus();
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

bool fat02::salvaRiga()
{
    if (prezzow->text().trimmed().isEmpty())
        prezzow->setText(QStringLiteral("0"));
    if (bolliw->text().trimmed().isEmpty())
        bolliw->setText(QStringLiteral("0"));
    if (!proponiNumero()) {
        caltot();
        return false;
    }
    const auto t = testata();
    const bool articolo = tipoMovimento_ != documents::RigaNota;
    RigaFattura r;
    r.numero = rigaScelta_;
    r.articolo = articolo;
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
        caltot();
        return false;
    }
    const bool numerata = nuova_ || chiave_.numero != salvata->chiave.numero;
    chiave_ = salvata->chiave;
    nuova_ = false;
    numerw->setText(QString::number(chiave_.numero));
    numerw->setReadOnly(true);
    svuotaRiga();
    fineNote();
    if (numerata)
        Grid1->impostazione().parametri = {chiave_.societa, chiave_.numero, chiave_.anno};
    Grid1->aggiorna();
    caltot();
    (tipoMovimento_ == documents::RigaNota ? descrw : codarw)->setFocus();
    for (const QString &avviso : salvata->avvisi)
        messaggio(avviso, Icona::Avviso);
    return true;
}

void fat02::svuotaRiga()
{
    for (QLineEdit *box : {eanw, codarw, descrw, quanw, ivaw, umw, bnsw, prezzow, scow})
        box->clear();
    rigaScelta_ = 0;
    articoloScelto_.clear();
    pulsantiRiga(false);
    kit::chiaro(this);
    sfondoFat02(descrw, GrigioRiga);
}

void fat02::pulsantiRiga(bool attivi)
{
    if (variante_ == Variante::Documenti) {
        Command3->setEnabled(attivi);
        Command7->setEnabled(attivi);
        return;
    }
    Command3->setVisible(attivi);
    Command7->setVisible(attivi);
}

void fat02::fineNote()
{
    tipoMovimento_ = documents::RigaArticolo;
    kit::tingi(Command8, kit::GialloChiaro);
    Command8->setText(QStringLiteral("Note"));
    Statow->setText(QStringLiteral("V"));
}

void fat02::scegliRiga(int riga)
{
    if (riga < 0 || riga >= Grid1->righe())
        return;
    for (QLineEdit *box : {codarw, eanw, descrw, quanw, bnsw, prezzow, ivaw, umw, scow})
        box->clear();
    articoloScelto_.clear();
    rigaScelta_ = 0;
    grigliaCliccata_ = true;
    const Row r = Grid1->riga(riga);
    const auto testo = [&r](const char *campo) {
        const QString nome = QString::fromUtf8(campo);
        return r.has(nome) && !r.isNull(nome) ? rtrim(r.text(nome)) : QString();
    };
    const auto numero = [&r](const char *campo) {
        const QString nome = QString::fromUtf8(campo);
        return r.has(nome) && !r.isNull(nome) ? r.real(nome) : 0.0;
    };
    if (const int bns = int(numero("bns")); bns != 0) {
        rigaScelta_ = bns;
        bnsw->setText(QString::number(bns));
    }
    codarw->setText(testo("articoli"));
    articoloScelto_ = codarw->text().trimmed();
    eanw->setText(testo("eanrig"));
    descrw->setText(testo("descrizione"));
    if (numero("quantita") != 0)
        quanw->setText(numeroComeMemorizzato(numero("quantita")));
    if (numero("prezzo") != 0)
        prezzow->setText(numeroComeMemorizzato(numero("prezzo")));
    if (numero("sconto") != 0)
        scow->setText(numeroComeMemorizzato(numero("sconto")));
    ivaw->setText(testo("iva"));
    umw->setText(testo("unitam"));
    if (const QString tipmov = testo("tipmov"); !tipmov.isEmpty())
        tipoMovimento_ = tipmov.compare(documents::RigaNota, Qt::CaseInsensitive) == 0 ? documents::RigaNota
                                                                                         : documents::RigaArticolo;
    if (const QString stato = testo("bflag1"); !stato.isEmpty())
        Statow->setText(stato);
    const bool nota = tipoMovimento_ == documents::RigaNota;
    kit::tingi(Command8, nota ? giallo() : kit::GialloChiaro);
    Command8->setText(nota ? QStringLiteral("Ins.Note") : QStringLiteral("Note"));
    kit::chiaro(this);
    pulsantiRiga(true);
    QLineEdit *fuoco = nota ? descrw : codarw;
    fuoco->setFocus();
    coloraGiallo(fuoco);
}

void fat02::eliminaRiga()
{
    if (rigaScelta_ != 0) {
        auto totali = eliminaRigaFattura(db_, chiave_, rigaScelta_, regole());
        if (!totali) {
            messaggio(totali.error(), Icona::Errore);
            return;
        }
    }
    svuotaRiga();
    prezzow->setText(QStringLiteral("0"));
    Grid1->aggiorna();
    caltot();
}

void fat02::annullaRiga()
{
    // The chosen line is let go as well: the next line stored is a new
    // one, never the abandoned line rewritten.
    svuotaRiga();
    update();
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

void fat02::apriArticoli()
{
    const auto ricevi = [this](const SceltaArticolo &a) {
        eanw->setText(a.ean);
        codarw->setText(a.codice);
        descrw->setText(a.descrizione);
        prezzow->setText(numeroComeMemorizzato(a.prezzo));
        ivaw->setText(a.iva);
        umw->setText(a.um);
        Statow->setText(QStringLiteral("V"));
        if (a.inListino)
            scow->setText(a.sconto != 0 ? numeroComeMemorizzato(a.sconto) : QString());
        quanw->setFocus();
    };
    documents::apriSceltaArticoli(this, codarw->text().trimmed(), ricevi, listino_, dataDocumento());
}

} // namespace vesk
