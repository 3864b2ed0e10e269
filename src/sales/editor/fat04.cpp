#include "sales/editor/fat04.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "customers/scelta_clienti.h"
#include "documents/disposizione.h"
#include "pricelists/testata_listini.h"
#include "sales/editor/cassa.h"
#include "sales/editor/documento_editor.h"
#include "core/griglia_righe.h"
#include "sales/invoicing/fatture_vendita.h"
#include "core/caselle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::editor;

namespace {

const QString TitoloNote = QStringLiteral("Gestione Note Credito");

} // namespace

fat04::fat04(QWidget *parent)
    : EditoreVecchio(parent, [] {
          // An item not in the list is told as not on file.
          documents::DichiarazioneRighe d = righeDocumento();
          d.nonInListino = MsgArticoloInesistente;
          return d;
      }())
{
    costruisci();
    setWindowTitle(TitoloNote);
    for (QLineEdit *box : {tipdocw, indisew, bolliw, scow, Statow})
        nascondi(box);
    etichetta(codlisw, QStringLiteral("Lis."));
    const QString titoli[4] = {QStringLiteral("  Imponibile"), QStringLiteral("  Imposta"), QStringLiteral("Aliq."),
                               QStringLiteral("   Esenzioni")};
    for (int c = 0; c < 4; ++c)
        titoliRiepilogo_[c]->setText(titoli[c]);
    for (const auto &[box, titolo] : {std::pair{quantiw, "Totale Quantità"}, std::pair{timpw, "Tot.Imponibile"},
                                      std::pair{tivaw, "Totale Iva"}, std::pair{totalew, "Totale Fattura"},
                                      std::pair{totscw, "Totale Sconto"}})
        titoloTotale(box, QString::fromUtf8(titolo));
    spesew = totale(u"spesew", QStringLiteral("Spese Trasporto"));
    descrw->setToolTip(QStringLiteral("Clicca qui per ricercare Articolo"));
    quanw->setToolTip(QString());
    codarw->setToolTip(QString());
}

QList<Campo> fat04::campiDocumento()
{
    QList<Campo> campi = fat02::campiDocumento();
    for (Campo &c : campi)
        if (c.nome == QLatin1String("quanw")) {
            c.etichetta = QStringLiteral(" Quantità");
            c.dopoInvio = nullptr;
            c.salto = nullptr;
            c.conVerifica(invioSalva());
        } else if (c.nome == QLatin1String("descliw")) {
            c.poiA(&eanw);
        }
    return campi;
}

QList<documents::ColonnaRiga> fat04::colonneRighe() const
{
    QList<documents::ColonnaRiga> mostrate = fat02::colonneRighe();
    mostrate[4].titolo = QStringLiteral("Quantità");
    mostrate.move(4, 2);
    mostrate.erase(mostrate.begin() + 8, mostrate.begin() + 10);
    mostrate[3].larghezza = 1500;
    mostrate[4].larghezza = 4000;
    mostrate[6].larghezza = 900;
    return mostrate;
}

void fat04::impostaGriglia(ImpostazioneGriglia &g)
{
    fat02::impostaGriglia(g);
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

void fat04::calcola(int riga)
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

bool fat04::carica()
{
    // A new document is a credit note unless the opener names its type.
    if (tipoRichiesto_.isEmpty())
        tipoRichiesto_ = sales::invoicing::TipoNotaCredito;
    scontoCliente_ = 0;
    if (!EditoreVecchio::carica())
        return false;
    setWindowTitle(TitoloNote);
    return true;
}

RegoleEditorFinestra fat04::regole() const { return regoleNoteCredito(); }

void fat04::confermaData()
{
    const qint64 numero = numeroDi(numerw);
    if (nuova_ && numero != 0) {
        auto letta = sales::invoicing::leggiFattura(db_, {chiave_.societa, chiave_.anno, numero});
        if (!letta)
            errore(letta.error());
        else if (letta->has_value())
            kit::rifiuta(this, MsgNumeroEsistente, numerw);
        if (!letta || letta->has_value())
            return;
    }
    codcliw->setFocus();
}

void fat04::confermaCliente()
{
    cliente_ = numeroDi(codcliw);
    caricaParte();
    codsedw->setFocus();
}

void fat04::confermaSede()
{
    sede_ = int(numeroDi(codsedw));
    caricaParte();
    codlisw->setFocus();
}

void fat04::caricaParte()
{
    // A code not on file leaves the boxes as they were.
    pagamento_ = 0;
    auto letto = parte_.leggi(chiave_.societa, cliente_);
    if (!letto)
        return;
    if (letto->has_value()) {
        const documents::DatiParte &c = **letto;
        parte_.mostra(c);
        pagamento_ = c.pagamento;
        scontoCliente_ = c.sconto;
        listino_ = c.listino.left(3);
    }
    parte_.mostraSede(cliente_, sede_);
    // A list already in the box stays when another customer is loaded.
    if (codlisw->text().trimmed().isEmpty())
        codlisw->setText(listino_);
    listino_ = codlisw->text().trimmed().left(3);
    parte_.mostraListino(listino_);
}

void fat04::mostraRicalcolo(const documents::RicalcoloFattura &r)
{
    fat02::mostraRicalcolo(r);
    // The expenses the header holds, which the totals count.
    if (spesew)
        spesew->setText(formatta(r.termini.spese, QStringLiteral("#,###,###0.00")));
}

void fat04::presetNote() { preparaNota(QStringLiteral("Art.")); }

void fat04::fineNote()
{
    // Note mode lasts across stored lines, with the boxes preset again.
    if (tipoMovimento_ == documents::RigaNota) {
        presetNote();
        return;
    }
    fat02::fineNote();
}

void fat04::note()
{
    if (tipoMovimento_ == documents::RigaArticolo) {
        tipoMovimento_ = documents::RigaNota;
        descrw->setFocus();
        presetNote();
        return;
    }
    tipoMovimento_ = documents::RigaArticolo;
    codarw->setFocus();
    for (QLineEdit *box : {ivaw, quanw, prezzow, umw})
        box->clear();
    kit::chiaro(this);
    coloraGiallo(codarw);
    fat02::fineNote();
}

} // namespace vesk
