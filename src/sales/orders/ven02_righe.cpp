// The lines of the order editor: the line boxes' item lookup and store,
// the line grid with its chosen line and "Cancella", and the totals.

#include "sales/orders/ven02.h"
#include "sales/orders/ven02_caselle.h"

#include "admin/controlli.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/righe_griglia.h"
#include "core/tasti.h"
#include "documents/disposizione.h"
#include "documents/totali.h"
#include "items/codici_articolo.h"
#include "sales/orders/aperture_editori.h"
#include "sales/orders/orders.h"
#include "sales/orders/righe_ordine.h"
#include "sales/orders/voce_riga.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::orders;
using namespace vesk::editore_ordini;

void ven02::costruisciRighe(QBoxLayout *v)
{
    ImpostazioneGriglia g;
    g.tabella = tabellaMovimenti();
    g.campi = {QStringLiteral("bns"),     QStringLiteral("articoli"), QStringLiteral("eanrig"),
               QStringLiteral("descrizione"), QStringLiteral("quantita"), QStringLiteral("quaril"),
               QStringLiteral("prezzo"),  QStringLiteral("colli"),    QStringLiteral("sconto"),
               QStringLiteral("totrig"),  QStringLiteral("bannoc"),   QStringLiteral("bnumer"),
               QStringLiteral("codute"),  QStringLiteral("przpro"),   QStringLiteral("iva"),
               QStringLiteral("unitam"),  QStringLiteral("costof"),   QStringLiteral("cosmp"),
               QStringLiteral("scopro"),  QStringLiteral("commesso"), QStringLiteral("dsccolore"),
               QStringLiteral("taglia"),  QStringLiteral("tipmov"),   QStringLiteral("bflag1")};
    g.filtro = QStringLiteral(" WHERE codute = ? AND bannoc = ? AND bnumer = ?");
    g.parametri = {0, 0, 0};
    g.ordine = QStringLiteral("bns");
    g.larghezze = {300, 1600, 1500, 3800, 700, 900, 800, 600, 900};
    for (int i = 9; i <= 21; ++i)
        g.nascoste.append(i);
    // Only the packages and the kind are typed in the grid.
    for (int i = 0; i < g.campi.size(); ++i)
        if (i != 7 && i != 23)
            g.solaLettura.append(i);
    g.aggiunta = false;
    g.eliminazione = false;
    g.righeIntere = false;
    g.scriviOgniCella = true;
    g.regole[QStringLiteral("bflag1")].lettura = [](const QString &testo) -> Result<QVariant> {
        if (!statoRigaValido(testo.trimmed()))
            return fail(MsgStatoRiga);
        return QVariant(testo.trimmed());
    };
    for (data::Column &c : g.tabella.columns) {
        if (c.name == QStringLiteral("colli"))
            g.regole[QStringLiteral("colli")].lettura = vuotoComeZero(c);
        if (c.name == QStringLiteral("tipmov"))
            c.etichetta = QStringLiteral("Tipo riga");
    }
    g.invio = [this](int) { caltot(); };
    g.invioDopoCella = true;
    // A typed cell is written by the order's save, with the line's total.
    g.scrivi = [this](const data::Database &db, RigaDaScrivere &r) -> Status {
        const auto valore = [&r](const char *campo) {
            for (const auto &[nome, v] : r.valori)
                if (nome == QString::fromUtf8(campo))
                    return v;
            return QVariant();
        };
        RigaDaSalvare riga;
        riga.ordine = chiave_;
        riga.numero = int(valore("bns").toLongLong());
        riga.articolo = rtrim(valore("tipmov").toString()) != documents::RigaNota;
        riga.quantita = decimalValue(valore("quantita"));
        riga.prezzo = decimalValue(valore("prezzo"));
        riga.sconto = decimalValue(valore("sconto"));
        riga.campi = {{QStringLiteral("colli"), valore("colli")}, {QStringLiteral("bflag1"), valore("bflag1")}};
        auto scritta = sales::orders::salvaRiga(db, riga);
        if (!scritta)
            return scritta.failure();
        return {};
    };
    DBGrid1 = new GrigliaRighe(g, this);
    v->addWidget(DBGrid1, 1);

    auto *totali = new QHBoxLayout;
    totimpw = kit::casellaTotale(this, totali, u"totimpw", QStringLiteral("Importo"));
    totscw = kit::casellaTotale(this, totali, u"totscw", QStringLiteral("Sconto"));
    impnew = kit::casellaTotale(this, totali, u"impnew", QStringLiteral("Importo Netto"));
    quantiw = kit::casellaTotale(this, totali, u"quantiw", QStringLiteral("Quantità"));
    totcolw = kit::casellaTotale(this, totali, u"totcolw", QStringLiteral("Colli"));
    v->addLayout(totali);
}

void ven02::leggiRighe()
{
    DBGrid1->impostazione().parametri = {chiave_.societa, chiave_.anno, chiave_.numero};
    if (DBGrid1->database().isOpen())
        DBGrid1->aggiorna();
    else
        DBGrid1->apri(db_);
    caltot();
}

void ven02::mostraArticolo(const pricelists::PrezzoArticolo &p)
{
    if (!p.inListino)
        return;
    codarw->setText(p.codart);
    descrw->setText(p.descrizione);
    prezzow->setText(numeroComeMemorizzato(p.prezzo));
    ivaw->setText(p.iva);
    umw->setText(p.um);
    if (p.sconto != Decimal())
        scow->setText(numeroComeMemorizzato(p.sconto));
    // A barcode typed or picked stays; the item's first one fills an empty box.
    if (eanw->text().trimmed().isEmpty())
        eanw->setText(p.ean);
}

void ven02::avvisiArticolo(const pricelists::PrezzoArticolo &p)
{
    if (!p.inListino) {
        messaggio(MsgNonInListino, Icona::Errore);
        return;
    }
    if (tipoMovimento_ != QStringLiteral("AR"))
        return;
    auto bassa = ricaricaSottoSoglia(db_, listino_, p);
    if (!bassa) {
        errore(bassa.error());
        return;
    }
    if (*bassa)
        messaggio(MsgRicaricaBassa, Icona::Errore);
}

void ven02::invioCodice()
{
    const QString ean = eanw->text().trimmed();
    const QString codice = codarw->text().trimmed();
    if (!ean.isEmpty() || !codice.isEmpty()) {
        auto a = articoloDellaRiga(db_, ean, codice, listino_, data_);
        if (!a) {
            errore(a.error());
            return;
        }
        if (!a->has_value()) {
            kit::rifiuta(this, MsgArticoloInesistente, ean.isEmpty() ? codarw : eanw);
            return;
        }
        mostraArticolo(**a);
        avvisiArticolo(**a);
    }
    quanw->setFocus();
}

bool ven02::salvaRiga()
{
    if (soloLettura_)
        return false;
    const bool articolo = tipoMovimento_ == QStringLiteral("AR");
    if (prezzow->text().trimmed().isEmpty())
        prezzow->setText(QStringLiteral("0"));
    // A point in the quantity or price is their decimal comma, as Enter in
    // those boxes makes it, also when the line is stored from elsewhere.
    passoDecimale(quanw);
    passoDecimale(prezzow);
    // The item's data first, so the checks see what will be stored.
    std::optional<pricelists::PrezzoArticolo> voce;
    if (articolo && (!codarw->text().trimmed().isEmpty() || !eanw->text().trimmed().isEmpty())) {
        auto a = articoloDellaRiga(db_, eanw->text().trimmed(), codarw->text().trimmed(), listino_, data_);
        if (!a) {
            errore(a.error());
            return false;
        }
        if (!a->has_value()) {
            messaggio(MsgArticoloInesistente, Icona::Errore);
            return false;
        }
        voce = **a;
        mostraArticolo(*voce);
        avvisiArticolo(*voce);
        auto scheda = articoloInArchivio(db_, voce->codart);
        if (!scheda) {
            errore(scheda.error());
            return false;
        }
        if (!*scheda) {
            messaggio(MsgArticoloInesistente, Icona::Errore);
            return false;
        }
    }
    if (!statoRigaValido(Statow->text())) {
        messaggio(MsgStatoRiga, Icona::Errore);
        return false;
    }
    if (quanw->text().trimmed().isEmpty()) {
        kit::rifiuta(this, MsgQuantitaZero, quanw);
        return false;
    }
    const auto quantita = numeroRiga(quanw);
    if (!quantita) {
        kit::rifiuta(this, numeroNonValido(QStringLiteral("Quantità")), quanw);
        return false;
    }
    if (chiave_.numero == 0) {
        kit::rifiuta(this, MsgNumeroOrdineZero, dataw);
        return false;
    }
    const auto prezzo = numeroRiga(prezzow);
    if (!prezzo) {
        kit::rifiuta(this, numeroNonValido(QStringLiteral("Prezzo")), prezzow);
        return false;
    }
    if (articolo && *prezzo == Decimal()) {
        kit::rifiuta(this, MsgPrezzoZero, prezzow);
        return false;
    }
    const auto sconto = numeroRiga(scow);
    if (!sconto) {
        kit::rifiuta(this, numeroNonValido(QStringLiteral("Sconto")), scow);
        return false;
    }
    if (numeroCasella(codcliw) == 0) {
        kit::rifiuta(this, MsgClienteNonInserito, codcliw);
        return false;
    }
    if (!dataw->text().trimmed().isEmpty() && !leggiData(dataw->text())) {
        kit::rifiuta(this, MessaggioDataNonCorretta, dataw, Icona::Informazione);
        return false;
    }
    if (*prezzo != Decimal()) {
        auto esiste = esisteAliquota(db_, ivaw->text().trimmed());
        if (!esiste) {
            errore(esiste.error());
            return false;
        }
        if (!*esiste) {
            kit::rifiuta(this, MsgIvaInesistente, ivaw);
            return false;
        }
    }
    RigaDaSalvare riga;
    riga.ordine = chiave_;
    riga.numero = rigaScelta_;
    riga.articolo = articolo;
    riga.quantita = *quantita;
    riga.prezzo = *prezzo;
    riga.sconto = *sconto;
    riga.campi = {
        {QStringLiteral("articoli"), voce ? voce->codart : codarw->text().trimmed()},
        {QStringLiteral("descrizione"), descrw->text()},
        {QStringLiteral("iva"), articolo || !ivaw->text().trimmed().isEmpty() ? ivaw->text().trimmed() : QStringLiteral("0")},
        {QStringLiteral("unitam"), umw->text().trimmed()},
        {QStringLiteral("colli"), colliRiga_},
        {QStringLiteral("bflag1"), Statow->text()},
    };
    if (articolo) {
        riga.campi += {
            {QStringLiteral("eanrig"), eanw->text().trimmed()},
            {QStringLiteral("przpro"), 0.0},
            {QStringLiteral("costof"), voce ? voce->costo : 0.0},
            {QStringLiteral("cosmp"), voce ? voce->costoMedio : 0.0},
            {QStringLiteral("commesso"), contesto().commesso_attivo},
            {QStringLiteral("dsccolore"), voce ? voce->colore : QString()},
            {QStringLiteral("taglia"), voce ? voce->taglia : QString()},
        };
    } else {
        // A note line's costs are its price.
        riga.campi += {{QStringLiteral("costof"), prezzo->toDouble()}, {QStringLiteral("cosmp"), prezzo->toDouble()}};
    }
    auto scritta = sales::orders::salvaRiga(db_, riga);
    if (!scritta) {
        messaggio(scritta.error(), Icona::Errore);
        return false;
    }
    svuotaRiga();
    DBGrid1->aggiorna();
    caltot();
    return true;
}

void ven02::svuotaRiga()
{
    for (QLineEdit *box : {eanw, codarw, descrw, quanw, ivaw, umw, bnsw, prezzow, scow})
        box->clear();
    contesto().codice_articolo.clear();
    Statow->setText(RigaVendita);
    rigaScelta_ = 0;
    colliRiga_ = Decimal();
    Command3->setEnabled(false);
    Command7->setEnabled(false);
    kit::chiaro(this);
    if (tipoMovimento_ == QStringLiteral("AR")) {
        codarw->setFocus();
    } else {
        descrw->setFocus();
        for (QLineEdit *box : {ivaw, prezzow, quanw})
            box->setText(QStringLiteral("0"));
        umw->setText(QStringLiteral("PZ"));
    }
}

void ven02::scegliRiga(int riga)
{
    if (riga < 0 || riga >= DBGrid1->righe())
        return;
    for (QLineEdit *box : {codarw, eanw, descrw, ivaw, Statow})
        box->clear();
    for (QLineEdit *box : {quanw, prezzow, scow})
        box->setText(QStringLiteral("0"));
    colliRiga_ = Decimal();
    const Row r = DBGrid1->riga(riga);
    const auto testo = [&r](const char *campo) {
        const QString nome = QString::fromUtf8(campo);
        return r.has(nome) && !r.isNull(nome) ? rtrim(r.text(nome)) : QString();
    };
    const auto numero = [&r](const char *campo) {
        const QString nome = QString::fromUtf8(campo);
        return r.has(nome) && !r.isNull(nome) ? r.real(nome) : 0.0;
    };
    if (!testo("articoli").isEmpty())
        codarw->setText(testo("articoli"));
    if (!testo("eanrig").isEmpty())
        eanw->setText(testo("eanrig"));
    if (!testo("descrizione").isEmpty())
        descrw->setText(testo("descrizione"));
    if (numero("quantita") != 0)
        quanw->setText(numeroComeMemorizzato(numero("quantita")));
    if (const int bns = int(numero("bns")); bns != 0) {
        rigaScelta_ = bns;
        bnsw->setText(QString::number(bns));
    }
    if (numero("prezzo") != 0)
        prezzow->setText(numeroComeMemorizzato(numero("prezzo")));
    if (numero("colli") != 0)
        colliRiga_ = Decimal::fromDouble(numero("colli"));
    if (numero("sconto") != 0)
        scow->setText(numeroComeMemorizzato(numero("sconto")));
    if (r.has(QStringLiteral("iva")) && !r.isNull(QStringLiteral("iva")))
        ivaw->setText(testo("iva"));
    if (r.has(QStringLiteral("unitam")) && !r.isNull(QStringLiteral("unitam")))
        umw->setText(testo("unitam"));
    if (!testo("bflag1").isEmpty())
        Statow->setText(testo("bflag1"));
    tipoMovimento_ = testo("tipmov") == documents::RigaNota ? documents::RigaNota : documents::RigaArticolo;
    kit::chiaro(this);
    // The "Note" button tells the mode of the chosen line.
    const bool nota = tipoMovimento_ == documents::RigaNota;
    tingi(Command8, nota ? giallo() : GialloChiaro);
    Command8->setText(nota ? QStringLiteral("Ins.Art.") : QStringLiteral("Note"));
    if (!soloLettura_) {
        codarw->setFocus();
        Command3->setEnabled(true);
        Command7->setEnabled(true);
    }
}

void ven02::cancella()
{
    if (soloLettura_)
        return;
    if (rigaScelta_ != 0) {
        if (auto eliminata = eliminaRiga(db_, chiave_, rigaScelta_); !eliminata) {
            messaggio(eliminata.error(), Icona::Errore);
            return;
        }
    }
    for (QLineEdit *box : {bnsw, quanw, descrw, eanw, codarw, ivaw, umw})
        box->clear();
    prezzow->setText(QStringLiteral("0"));
    rigaScelta_ = 0;
    colliRiga_ = Decimal();
    Command3->setEnabled(false);
    Command7->setEnabled(false);
    DBGrid1->aggiorna();
    caltot();
}

void ven02::caltot()
{
    if (!db_.isOpen() || chiave_.numero == 0)
        return;
    auto t = documents::totaliDocumento(db_, disposizioneOrdini(), {chiave_.societa, chiave_.anno, chiave_.numero});
    if (!t) {
        errore(t.error());
        return;
    }
    // An order without lines leaves the boxes as they are.
    if (t->righe == 0)
        return;
    totimpw->setText(formatta(t->lordo, MascheraTotale));
    impnew->setText(formatta(t->netto, MascheraTotale));
    totscw->setText(formatta(t->sconto(), MascheraImporto));
    quantiw->setText(formatta(t->quantita, MascheraImporto));
    totcolw->setText(formatta(t->colli.rounded(0), QStringLiteral("###,##0")));
    // A long order shows its end.
    if (DBGrid1->righe() > 13)
        DBGrid1->vaiARiga(DBGrid1->righe() - 1);
    else if (DBGrid1->righe() > 0)
        DBGrid1->vaiARiga(0);
}

void ven02::apriArticoli()
{
    if (soloLettura_)
        return;
    const auto ricevi = [this](const SceltaArticolo &a) {
        codarw->setText(a.codice);
        eanw->setText(a.ean);
        descrw->setText(a.descrizione);
        prezzow->setText(numeroComeMemorizzato(a.prezzo));
        ivaw->setText(a.iva);
        umw->setText(a.um);
        if (a.sconto != 0)
            scow->setText(numeroComeMemorizzato(a.sconto));
        quanw->setFocus();
    };
    apriSceltaArticoli(this, codarw->text().trimmed(), ricevi, listino_, data_);
}

void ven02::apriSchedaArticolo() { sales::orders::apriSchedaArticolo(this, db_, codarw->text().trimmed()); }

} // namespace vesk
