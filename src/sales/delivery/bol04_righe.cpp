// The lines of the delivery-note editor on the line editor: its grid, the
// note's own checks and save of a line with its stock, its deletion, and
// the note's totals.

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
    creaGriglia(std::move(g), v);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    quantiw = totale(u"quantiw", QStringLiteral("Quantità"));
    imporw = totale(u"imporw", QStringLiteral("Importo"));
    totscw = totale(u"totscw", QStringLiteral("Sconto"));
    impnew = totale(u"impnew", QStringLiteral("Importo Netto"));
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
}

std::optional<documents::RigaEditata> bol04::leggiRiga()
{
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
            return std::nullopt;
        }
        quanw->setText(QStringLiteral("0"));
    }
    const Lettura numeri = campi_.leggi({CampoQuantita, CampoPrezzo, CampoSconto});
    if (!numeri.ok()) {
        kit::rifiuta(this, numeri.errore, numeri.casella);
        return std::nullopt;
    }
    documents::RigaEditata r;
    r.quantita = decimalValue(numeri.valore(CampoQuantita));
    r.prezzo = decimalValue(numeri.valore(CampoPrezzo));
    r.sconto = decimalValue(numeri.valore(CampoSconto));
    if (articolo && r.prezzo.isZero()) {
        kit::rifiuta(this, documents::MsgPrezzoZero, prezzow);
        return std::nullopt;
    }
    const Lettura cliente = campi_.leggi({QStringLiteral("cliente")});
    if (!cliente.ok()) {
        kit::rifiuta(this, cliente.errore, cliente.casella);
        return std::nullopt;
    }
    if (cliente.valore(QStringLiteral("cliente")).toLongLong() == 0) {
        kit::rifiuta(this, documents::MsgClienteNonInserito, codcliw);
        return std::nullopt;
    }
    if (!dataw->text().trimmed().isEmpty() && !leggiData(dataw->text().trimmed())) {
        kit::rifiuta(this, MessaggioDataNonCorretta, dataw, Icona::Informazione);
        return std::nullopt;
    }
    if (!ivaInArchivio(r.prezzo))
        return std::nullopt;
    return r;
}

std::optional<documents::RigaMemorizzata> bol04::scriviRiga(const documents::RigaEditata &riga)
{
    const auto t = testata();
    if (!t)
        return std::nullopt;
    RigaBolla r;
    r.numero = riga.numero;
    r.articolo = riga.articolo;
    r.quantita = riga.quantita;
    r.prezzo = riga.prezzo;
    r.sconto = riga.sconto;
    r.campi = {{QStringLiteral("articoli"), codarw->text().trimmed()},
               {QStringLiteral("descrizione"), descrw->text()},
               {QStringLiteral("iva"), ivaw->text().trimmed()},
               {QStringLiteral("unitam"), umw->text().trimmed()}};
    if (riga.articolo) {
        r.campi += {{QStringLiteral("eanrig"), eanw->text().trimmed()},
                    {QStringLiteral("commesso"), contesto().commesso_attivo}};
    } else {
        // A note line's costs are its price.
        r.campi += {{QStringLiteral("costof"), riga.prezzo}, {QStringLiteral("cosmp"), riga.prezzo}};
    }
    auto salvata = salvaRigaBolla(db_, *t, r);
    if (!salvata) {
        if (salvata.error() == MessaggioDataNonCorretta)
            kit::rifiuta(this, MessaggioDataNonCorretta, dataw, Icona::Informazione);
        else
            messaggio(salvata.error(), Icona::Errore);
        return std::nullopt;
    }
    const bool numerata = nuova_;
    chiave_ = salvata->chiave;
    nuova_ = false;
    numerw->setText(QString::number(chiave_.numero));
    numerw->setReadOnly(true);
    if (const auto d = leggiData(dataw->text().trimmed()))
        data_ = *d;
    if (numerata)
        aggiornaPulsanti();
    return documents::RigaMemorizzata{salvata->totali, salvata->avvisi};
}

std::optional<documents::TotaliDocumento> bol04::eliminaRigaDocumento(int numero)
{
    auto totali = eliminaRigaBolla(db_, chiave_, numero);
    if (!totali) {
        messaggio(totali.error(), Icona::Errore);
        return std::nullopt;
    }
    return *totali;
}

void bol04::rigaSvuotata()
{
    for (QLineEdit *box : {scow, prezzow})
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
}

} // namespace vesk
