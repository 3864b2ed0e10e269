// The lines of the delivery-note editor: the line boxes' item lookup and
// store, the line grid with its loaded line, "Elimina riga" and
// "Annulla Riga", the line kind, and the note's totals.

#include "sales/delivery/bol04.h"

#include "admin/controlli.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/righe_griglia.h"
#include "core/tasti.h"
#include "documents/disposizione.h"
#include "items/scelta_articoli.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/delivery.h"
#include "sales/delivery/editor_bolle.h"
#include "documents/aperture_editori.h"
#include "core/caselle.h"
#include "documents/voce_riga.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::delivery;
namespace orders = vesk::sales::orders;

namespace {

const QString MsgArticoloNonInListino = QStringLiteral("ATTENZIONE !!!! Articolo non presente in Listino...");
const QString CampoQuantita = QStringLiteral("quantita");
const QString CampoPrezzo = QStringLiteral("prezzo");
const QString CampoSconto = QStringLiteral("sconto");

} // namespace

void bol04::costruisciRighe(QBoxLayout *v)
{
    ImpostazioneGriglia g;
    g.tabella = tabellaBolmo();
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
              {QStringLiteral("iva"), QStringLiteral("iva")},
              {QStringLiteral("unitam"), QStringLiteral("unitam")},
              {QStringLiteral("costof"), QStringLiteral("costof")},
              {QStringLiteral("cosmp"), QStringLiteral("cosmp")},
              {QStringLiteral("scopro"), QStringLiteral("scopro")},
              {QStringLiteral("commesso"), QStringLiteral("commesso")},
              {QStringLiteral("dsccolore"), QStringLiteral("colore")},
              {QStringLiteral("taglia"), QStringLiteral("Taglia")},
              {QStringLiteral("tipmov"), QStringLiteral("tipmov")}});
    // Always the lines of this note of this company, never another's.
    g.filtro = QStringLiteral(" WHERE codute = ? AND bannoc = ? AND bnumer = ?");
    g.parametri = {0, 0, 0};
    g.ordine = QStringLiteral("bns");
    g.larghezze = {300, 1500, 700, 1500, 4000, 900, 900, 600, 900};
    // The key, costs and other stored fields travel with the rows for the
    // line boxes; the grid shows the nine columns a user reads.
    for (int i = 9; i < g.campi.size(); ++i)
        g.nascoste.append(i);
    // Lines change through the line boxes only.
    for (int i = 0; i < g.campi.size(); ++i)
        g.solaLettura.append(i);
    g.aggiunta = false;
    g.eliminazione = false;
    g.righeIntere = true;
    DBGrid1 = new GrigliaRighe(g, this);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(DBGrid1, 1);
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { scegliRiga(i.row()); });

    auto *totali = new QHBoxLayout;
    quantiw = kit::casellaTotale(this, totali, u"quantiw", QStringLiteral("Quantità"));
    imporw = kit::casellaTotale(this, totali, u"imporw", QStringLiteral("Importo"));
    totscw = kit::casellaTotale(this, totali, u"totscw", QStringLiteral("Sconto"));
    impnew = kit::casellaTotale(this, totali, u"impnew", QStringLiteral("Importo Netto"));
    v->addLayout(totali);
}

void bol04::leggiRighe()
{
    DBGrid1->impostazione().parametri = {chiave_.societa, chiave_.anno, chiave_.numero};
    if (DBGrid1->database().isOpen())
        DBGrid1->aggiorna();
    else
        DBGrid1->apri(db_);
    caltot();
}

void bol04::caltot()
{
    if (!db_.isOpen())
        return;
    auto t = documents::totaliDocumento(db_, disposizioneBolle(), chiave_);
    // A reading that fails leaves the totals as they were.
    if (t)
        mostraTotali(*t);
}

void bol04::mostraTotali(const documents::TotaliDocumento &t)
{
    // Net and discount rounded to the cent; the gross is their sum, so the
    // three boxes always agree.  A note without lines shows zeros.
    const Decimal netto = t.netto.rounded(2);
    const Decimal sconto = t.sconto().rounded(2);
    quantiw->setText(formatta(t.quantita, MascheraImporto));
    imporw->setText(formatta(sconto + netto, MascheraTotale));
    impnew->setText(formatta(netto, MascheraTotale));
    totscw->setText(formatta(sconto, MascheraImporto));
    // A long note shows its end.
    if (DBGrid1->righe() > 13)
        DBGrid1->vaiARiga(DBGrid1->righe() - 1);
    else if (DBGrid1->righe() > 0)
        DBGrid1->vaiARiga(0);
}

bool bol04::codiceCambiato() const
{
    return rigaScelta_ != 0 && !articoloScelto_.isEmpty() &&
           codarw->text().trimmed().compare(articoloScelto_, Qt::CaseInsensitive) != 0;
}

void bol04::invioCodice()
{
    if (codiceCambiato()) {
        messaggio(MsgCodiciDiversi, Icona::Errore);
        Command3->setEnabled(false);
        return;
    }
    const QString codice = codarw->text().trimmed();
    if (!codice.isEmpty()) {
        // The item's data from the note's list at the note's date, and the
        // item's first barcode.
        auto a = documents::articoloDellaRiga(db_, QString(), codice, listino_, data_);
        if (!a) {
            errore(a.error());
        } else if (!a->has_value() || !(**a).inListino) {
            messaggio(MsgArticoloNonInListino, Icona::Errore);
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

bool bol04::salvaRiga()
{
    const auto rifiuto = [this] {
        caltot();
        return false;
    };
    if (!consentita(documents::Azione::Modifica))
        return rifiuto();
    if (codiceCambiato()) {
        messaggio(MsgCodiciDiversi, Icona::Errore);
        return rifiuto();
    }
    const bool articolo = tipoMovimento_ != documents::RigaNota;
    for (QLineEdit *box : {ivaw, scow, prezzow})
        if (box->text().trimmed().isEmpty())
            box->setText(QStringLiteral("0"));
    // A point in a number is its decimal comma, whatever the machine's
    // language.
    for (QLineEdit *box : {quanw, prezzow, scow})
        kit::passoDecimale(box);
    if (quanw->text().isEmpty()) {
        if (articolo) {
            kit::rifiuta(this, documents::MsgQuantitaZero, quanw);
            return rifiuto();
        }
        quanw->setText(QStringLiteral("0"));
    }
    const Lettura numeri = campi_.leggi({CampoQuantita, CampoPrezzo, CampoSconto});
    if (!numeri.ok()) {
        kit::rifiuta(this, numeri.errore, numeri.casella);
        return rifiuto();
    }
    const Decimal quantita = decimalValue(numeri.valore(CampoQuantita));
    const Decimal prezzo = decimalValue(numeri.valore(CampoPrezzo));
    const Decimal sconto = decimalValue(numeri.valore(CampoSconto));
    if (articolo && prezzo.isZero()) {
        kit::rifiuta(this, documents::MsgPrezzoZero, prezzow);
        return rifiuto();
    }
    const Lettura cliente = campi_.leggi({QStringLiteral("cliente")});
    if (!cliente.ok()) {
        kit::rifiuta(this, cliente.errore, cliente.casella);
        return rifiuto();
    }
    if (cliente.valore(QStringLiteral("cliente")).toLongLong() == 0) {
        kit::rifiuta(this, documents::MsgClienteNonInserito, codcliw);
        return rifiuto();
    }
    if (!dataw->text().trimmed().isEmpty() && !leggiData(dataw->text().trimmed())) {
        kit::rifiuta(this, MessaggioDataNonCorretta, dataw, Icona::Informazione);
        return rifiuto();
    }
    if (!prezzo.isZero()) {
        auto esiste = esisteAliquota(db_, ivaw->text().trimmed());
        if (!esiste) {
            errore(esiste.error());
            return rifiuto();
        }
        if (!*esiste) {
            kit::rifiuta(this, documents::MsgIvaInesistente, ivaw);
            return rifiuto();
        }
    }
    const auto t = testata();
    if (!t)
        return rifiuto();
    RigaBolla r;
    r.numero = rigaScelta_;
    r.articolo = articolo;
    r.quantita = quantita;
    r.prezzo = prezzo;
    r.sconto = sconto;
    r.campi = {{QStringLiteral("articoli"), codarw->text().trimmed()},
               {QStringLiteral("descrizione"), descrw->text()},
               {QStringLiteral("iva"), ivaw->text().trimmed()},
               {QStringLiteral("unitam"), umw->text().trimmed()}};
    if (articolo) {
        r.campi += {{QStringLiteral("eanrig"), eanw->text().trimmed()},
                    {QStringLiteral("commesso"), contesto().commesso_attivo}};
    } else {
        // A note line's costs are its price.
        r.campi += {{QStringLiteral("costof"), prezzo}, {QStringLiteral("cosmp"), prezzo}};
    }
    auto salvata = salvaRigaBolla(db_, *t, r);
    if (!salvata) {
        if (salvata.error() == MessaggioDataNonCorretta)
            kit::rifiuta(this, MessaggioDataNonCorretta, dataw, Icona::Informazione);
        else
            messaggio(salvata.error(), Icona::Errore);
        return rifiuto();
    }
    const bool numerata = nuova_;
    chiave_ = salvata->chiave;
    nuova_ = false;
    numerw->setText(QString::number(chiave_.numero));
    numerw->setReadOnly(true);
    if (const auto d = leggiData(dataw->text().trimmed()))
        data_ = *d;
    svuotaRiga();
    DBGrid1->impostazione().parametri = {chiave_.societa, chiave_.anno, chiave_.numero};
    DBGrid1->aggiorna();
    mostraTotali(salvata->totali);
    if (numerata)
        aggiornaPulsanti();
    (articolo ? codarw : descrw)->setFocus();
    // What the save moved less than asked (an item or barcode not on file).
    for (const QString &avviso : std::as_const(salvata->avvisi))
        messaggio(avviso, Icona::Avviso);
    return true;
}

void bol04::svuotaRiga()
{
    for (QLineEdit *box : {eanw, codarw, descrw, quanw, ivaw, umw, bnsw})
        box->clear();
    for (QLineEdit *box : {scow, prezzow})
        box->setText(QStringLiteral("0"));
    articoloScelto_.clear();
    rigaScelta_ = 0;
    Command3->hide();
    Command7->hide();
    kit::chiaro(this);
}

void bol04::scegliRiga(int riga)
{
    if (riga < 0 || riga >= DBGrid1->righe())
        return;
    for (QLineEdit *box : {codarw, eanw, descrw, quanw, bnsw, prezzow, ivaw, umw, scow})
        box->clear();
    rigaScelta_ = 0;
    const Row r = DBGrid1->riga(riga);
    const auto testo = [&r](const char *campo) {
        const QString nome = QString::fromUtf8(campo);
        return r.has(nome) && !r.isNull(nome) ? rtrim(r.text(nome)) : QString();
    };
    const auto numero = [&r](const char *campo) {
        const QString nome = QString::fromUtf8(campo);
        return r.has(nome) && !r.isNull(nome) ? r.real(nome) : 0.0;
    };
    codarw->setText(testo("articoli"));
    eanw->setText(testo("eanrig"));
    descrw->setText(testo("descrizione"));
    if (numero("quantita") != 0)
        quanw->setText(numeroComeMemorizzato(numero("quantita")));
    if (const int bns = int(numero("bns")); bns != 0) {
        rigaScelta_ = bns;
        bnsw->setText(QString::number(bns));
    }
    if (numero("prezzo") != 0)
        prezzow->setText(numeroComeMemorizzato(numero("prezzo")));
    if (numero("sconto") != 0)
        scow->setText(numeroComeMemorizzato(numero("sconto")));
    ivaw->setText(testo("iva"));
    umw->setText(testo("unitam"));
    articoloScelto_ = codarw->text().trimmed();
    tipoMovimento_ = testo("tipmov") == documents::RigaNota ? documents::RigaNota : documents::RigaArticolo;
    const bool nota = tipoMovimento_ == documents::RigaNota;
    kit::tingi(Command8, nota ? giallo() : kit::GialloChiaro);
    Command8->setText(nota ? QStringLiteral("Art.") : QStringLiteral("Note"));
    kit::chiaro(this);
    Command3->show();
    Command3->setEnabled(true);
    Command7->show();
    if (nota) {
        descrw->setFocus();
        coloraGiallo(descrw);
    } else {
        codarw->setFocus();
    }
}

void bol04::eliminaRiga()
{
    if (!consentita(documents::Azione::Modifica))
        return;
    if (rigaScelta_ != 0) {
        auto totali = eliminaRigaBolla(db_, chiave_, rigaScelta_);
        if (!totali) {
            messaggio(totali.error(), Icona::Errore);
            return;
        }
        svuotaRiga();
        DBGrid1->aggiorna();
        mostraTotali(*totali);
        return;
    }
    svuotaRiga();
}

void bol04::annullaRiga()
{
    svuotaRiga();
    update();
}

void bol04::note()
{
    kit::chiaro(this);
    if (tipoMovimento_ == documents::RigaArticolo) {
        tipoMovimento_ = documents::RigaNota;
        descrw->setFocus();
        for (QLineEdit *box : {ivaw, prezzow, quanw})
            box->setText(QStringLiteral("0"));
        umw->setText(QStringLiteral("PZ"));
        eanw->clear();
        coloraGiallo(descrw);
        kit::tingi(Command8, giallo());
        Command8->setText(QStringLiteral("Art."));
    } else {
        tipoMovimento_ = documents::RigaArticolo;
        codarw->setFocus();
        for (QLineEdit *box : {ivaw, quanw, prezzow})
            box->clear();
        kit::tingi(Command8, kit::GialloChiaro);
        Command8->setText(QStringLiteral("Note"));
    }
}

void bol04::apriArticoli()
{
    const auto ricevi = [this](const SceltaArticolo &a) {
        eanw->setText(a.ean);
        codarw->setText(a.codice);
        descrw->setText(a.descrizione);
        prezzow->setText(numeroComeMemorizzato(a.prezzo));
        ivaw->setText(a.iva);
        umw->setText(a.um);
        quanw->setFocus();
    };
    documents::apriSceltaArticoli(this, codarw->text().trimmed(), ricevi, listino_, data_);
}

void bol04::apriSchedaArticolo() { documents::apriSchedaArticolo(this, db_, codarw->text().trimmed()); }

} // namespace vesk
