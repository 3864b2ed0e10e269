#include "purchases/orders/casella_fornitore.h"
#include "purchases/invoices/ord11.h"

#include "core/avvisi.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "documents/aperture_editori.h"
#include "documents/selezione.h"
#include "purchases/delivery/bolla_fornitore.h"
#include "purchases/invoices/fattura_fornitore.h"
#include "purchases/invoices/invoices.h"
#include "purchases/orders/apertura_editore_acquisto.h"
#include "purchases/orders/ordine_fornitore.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::purchases::invoices;
using documents::ChiaveDocumento;
using Parte = documents::CartaParte;

namespace {

const QString Titolo = QStringLiteral("Gestione Controfatture  Fornitori ");

QString campo(const Row &r, const QString &nome) { return !r.has(nome) || r.isNull(nome) ? QString() : rtrim(r.text(nome)); }

// The invoice's lines: the 24 columns of the line query, read-only (they
// change in the line window), the invoice's key hidden; a click chooses
// the whole row.
ImpostazioneGriglia grigliaRigheFattura()
{
    ImpostazioneGriglia g;
    g.tabella = tabellaOrdinif();
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    g.mostra({{s("articoli"), s("Codice")}, {s("descrizione"), s("Descrizione")}, {s("unitam"), s("UM")},
              {s("quanci"), s("Q.con")}, {s("costob"), s("Costo B.")}, {s("sc1ord"), s("Sco1")},
              {s("sc2ord"), s("Sco2")}, {s("sc3ord"), s("Sco3")}, {s("costof"), s("Costo F.")},
              {s("totrig"), s("Totale")}, {s("bflag1"), s("Stato")}, {s("bflag2"), s("SM")}, {s("bannoc"), s("Anno")},
              {s("bnumer"), s("Numero")}, {s("codutente"), s("Società")}, {s("bns"), s("Ns")},
              {s("annobo"), s("Anno bolla")}, {s("iva"), s("Iva")}, {s("numbol"), s("Nr.Bolla")}, {s("bns"), s("Ns")},
              {s("codafo"), s("Cod.Art.Forn.")}, {s("tipmov"), s("Tipo riga")}, {s("quantita"), s("Q.ord")},
              {s("eanrig"), s("Ean")}});
    g.filtro = QStringLiteral(" WHERE codutente = ? AND bannoc = ? AND bnumer = ?");
    g.parametri = {0, 0, 0};
    g.ordine = QStringLiteral("bannoc, bnumer, bns");
    g.larghezze = {1500, 3200, 350, 700, 900, 500, 500, 500, 900, 900, 600, 500,
                   600, 600, 600, 400, 700, 400, 700, 400, 1100, 500, 700, 1300};
    // The invoice's key repeated on every line says nothing here.
    g.nascoste = {12, 13, 14};
    for (int i = 0; i < g.campi.size(); ++i)
        g.solaLettura.append(i);
    g.aggiunta = false;
    g.eliminazione = false;
    g.righeIntere = true;
    return g;
}

} // namespace

QList<Campo> ord11::campiFattura()
{
    using Finestra = ord11;
    return {
        Campo{VESK_CASELLA(numerw), u"numero", u"Controfattura N.", Formato::Intero}.conLarghezza(10).soloLettura(),
        Campo{VESK_CASELLA(dataw), u"dataor", u"Data", Formato::Data}.conLarghezza(10).affiancatoAlPrecedente()
            .conVerifica([this] { return creot(); }).poiA(&codforw),
        Campo{VESK_CASELLA(fatforw), u"numfa", u"Ft.Forn.", Formato::Intero}.conLarghezza(10).affiancatoAlPrecedente()
            .soloLettura(),
        Campo{VESK_CASELLA(datfatw), u"datafa", u"Del", Formato::Data}.conLarghezza(10).affiancatoAlPrecedente().soloLettura(),
        parte_.riga(Parte::Codice, u"Fornitore", 10).nellaColonna(u"codfor", Formato::Intero)
            .conVerifica([this] { return confermaFornitore(false); }),
        parte_.riga(Parte::Nome, {}, 45).nellaColonna(u"dscfornitore", Formato::Testo).accantoAlPrecedente()
            .conVerifica([this] { return confermaFornitore(true); }).poiA(&Command5),
        parte_.riga(Parte::Indirizzo, u"Indirizzo", 45, u"indirw").soloLettura(),
        Campo{VESK_CASELLA(capw), {}, u"Cap,Città,Pr."}.conLarghezza(10).soloLettura(),
        parte_.riga(Parte::Citta, {}, 30, u"cittaw").accantoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(Provw)}.conLarghezza(4).accantoAlPrecedente().soloLettura(),
        // The whole VAT number, however long.
        Campo{VESK_CASELLA(pivaw), {}, u"P.iva"}.conLarghezza(16).affiancatoAlPrecedente().soloLettura(),
    };
}

ord11::ord11(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(Titolo);
    costruisci();
}

void ord11::costruisci()
{
    // The picker fills the supplier's boxes; the next Enter takes it.
    parte_.aperta = [this] { return !bloccata_; };
    parte_.dopoScelta = [this](const Row &r) {
        capw->setText(campo(r, QStringLiteral("cap")));
        indirw->setText(campo(r, QStringLiteral("indirizzo")));
        cittaw->setText(campo(r, QStringLiteral("citta")));
        Provw->setText(campo(r, QStringLiteral("provincia")));
        pivaw->setText(campo(r, QStringLiteral("piva")));
    };
    static const TableDecl testaof = tabellaTestaof();
    campi_.crea(this, campiFattura(), &testaof);
    for (QLineEdit *box : {numerw, fatforw, datfatw, indirw, capw, cittaw, Provw, pivaw})
        kit::ingrigisci(box);
    flex1 = purchases::orders::grigliaRigheEditore(this, grigliaRigheFattura(), [this](int riga) { apriRiga(riga); });
    cmd7 = kit::pulsante(this, u"cmd7", QStringLiteral("Bloccata"));
    cmd7->setFocusPolicy(Qt::NoFocus);
    Command10 = kit::pulsante(this, u"Command10", QStringLiteral("Blocca/Sblocca"),
                              QStringLiteral("Blocca/sblocca fattura trasmessa in contabilità"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Importo Bolle"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Conferma"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Articoli "));
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Stampa"));
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Cancella Fattura"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Uscita"));
    auto *totali = purchases::orders::corniceQuantita(this, QStringLiteral("Quantità"), totcow, qcow);

    auto *v = new QVBoxLayout(this);
    campi_.disponi(v);
    auto *blocco = new QHBoxLayout;
    blocco->addStretch();
    blocco->addWidget(cmd7);
    blocco->addWidget(Command10);
    v->addLayout(blocco);
    v->addWidget(flex1, 1);
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {Command1, Command3, Command5, Command4, Command6})
        pulsanti->addWidget(b);
    pulsanti->addWidget(totali);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);

    campi_.ordineTab(nullptr, {flex1, Command10, Command1, Command3, Command5, Command4, Command6, Command2});
    campi_.installa(this, purchases::orders::tastiEditoreAcquisto(this, db_, codforw, flex1));

    connect(Command10, &QPushButton::clicked, this, &ord11::bloccaSblocca);
    connect(Command1, &QPushButton::clicked, this, &ord11::importoBolle);
    connect(Command3, &QPushButton::clicked, this, &ord11::conferma);
    connect(Command5, &QPushButton::clicked, this, &ord11::articoli);
    connect(Command4, &QPushButton::clicked, this, &ord11::stampa);
    connect(Command6, &QPushButton::clicked, this, &ord11::cancella);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // A line stored or deleted in the line window, an import, a
    // confirmation or another desktop: the lines, totals and status are
    // read again.
    seguiModifiche(this, {QStringLiteral("ordinif"), QStringLiteral("testaof")}, [this] {
        if (db_.isOpen() && !nuova_ && leggiFattura())
            leggiRighe();
    });
}

bool ord11::apri(const AperturaFatturaFornitore &apertura)
{
    apertura_ = apertura;
    aperturaData_ = true;
    return true;
}

bool ord11::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    // The editor's own key: the opener's invoice, in the session's company
    // and year when the opener gave none.
    const auto aperto = purchases::orders::aperturaEditoreAcquisto(
        db_, {aperturaData_, apertura_.chiave, apertura_.tipo, apertura_.numeratore, apertura_.nuova},
        TipoFatturaAcquistoImmediata);
    if (!aperto)
        return false;
    chiave_ = aperto->chiave;
    tipo_ = aperto->tipo;
    serie_ = aperto->serie;
    const bool daAprire = aperto->daAprire;
    campi_.azzera();
    fornitore_ = 0;
    nuova_ = true;
    bloccata_ = false;
    if (!leggiFattura())
        return false;
    if (nuova_ && daAprire) {
        messaggio(fatturaScomparsa(chiave_), Icona::Errore);
        return false;
    }
    // The number the opener proposed is taken: that invoice is not opened
    // as if it were new.
    if (!nuova_ && aperturaData_ && apertura_.nuova) {
        messaggio(numeroFatturaInUso(chiave_), Icona::Errore);
        return false;
    }
    if (nuova_)
        dataw->setText(dataBreve(dataNuovaFattura(chiave_.anno)));
    numerw->setText(QString::number(chiave_.numero));
    leggiRighe();
    codforw->setFocus();
    kit::adattaAllaGriglia(this, flex1);
    return true;
}

bool ord11::leggiFattura()
{
    auto letta = purchases::invoices::leggiFattura(db_, chiave_);
    if (!letta) {
        errore(letta.error());
        return false;
    }
    const bool primaVolta = nuova_;
    // An invoice another desktop deleted stays shown here: its next save
    // says it is gone rather than make it again.
    if (!primaVolta && !letta->has_value())
        return true;
    nuova_ = !letta->has_value();
    if (!nuova_) {
        const Row &t = **letta;
        bloccata_ = documents::statoDi(disposizioneFattureFornitori().testata, t) == documents::Stato::Bloccato;
        if (primaVolta) {
            // The stored name shows when the supplier is gone since.
            campi_.carica(t);
            fornitore_ = t.isNull(QStringLiteral("codfor")) ? 0 : t.integer(QStringLiteral("codfor"));
            const QString tipo = campo(t, QStringLiteral("tipodoc"));
            if (!tipo.isEmpty()) {
                tipo_ = tipo;
                auto s = purchases::orders::serieDelTipo(db_, tipo_);
                if (!s) {
                    errore(s.error());
                    return false;
                }
                serie_ = *s;
            }
            anagr();
        } else {
            for (const char *c : {"numfa", "datafa"})
                campi_.mostra(QString::fromUtf8(c), t.value(QString::fromUtf8(c)));
        }
    }
    cmd7->setVisible(bloccata_);
    aggiornaPulsanti();
    return true;
}

void ord11::leggiRighe()
{
    constexpr int RigheInVista = 24;
    flex1->impostazione().parametri = {chiave_.societa, chiave_.anno, chiave_.numero};
    if (flex1->database().isOpen())
        flex1->aggiorna();
    else
        flex1->apri(db_);
    const int righe = flex1->righe();
    if (righe > 0)
        flex1->vaiARiga(righe > RigheInVista ? righe - 1 : 0);
    vedo();
    caltot();
}

void ord11::aggiornaPulsanti()
{
    const bool salvata = !nuova_;
    Command1->setEnabled(salvata && registro().registrata(FinestraImporto));
    Command3->setEnabled(salvata && registro().registrata(FinestraConferma));
    Command4->setEnabled(salvata);
    Command5->setEnabled(salvata);
    Command6->setEnabled(salvata);
}

void ord11::chiaro() { kit::chiaro(this); }

void ord11::vedo() { flex1->disponiColonne(); }

// The item lines only, an empty quantity as 0; a total of 0 shows nothing.
void ord11::caltot()
{
    totcow->clear();
    qcow->clear();
    if (nuova_)
        return;
    auto q = quantitaFattura(db_, chiave_);
    if (!q) {
        errore(q.error());
        return;
    }
    totcow->setText(purchases::delivery::quantitaMostrata(q->ordinata));
    qcow->setText(purchases::delivery::quantitaMostrata(q->consegnata));
}

} // namespace vesk
