#include "purchases/delivery/ord02b.h"

#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/messaggi.h"
#include "documents/aperture_editori.h"
#include "documents/stati.h"
#include "purchases/orders/griglia_ordini.h"
#include "purchases/orders/orders.h"
#include "purchases/orders/ordini_fornitori.h"

#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::data;
using namespace vesk::purchases::delivery;
using documents::ChiaveDocumento;

ord02b::ord02b(QWidget *parent) : EditoreTestataOrdine(parent)
{
    parte_.aperta = [this] { return caricata_ && !soloLettura_; };
    static const TableDecl testao = purchases::orders::tabellaTestao();
    costruisci({
        .titolo = QStringLiteral("Gestione Bolle Fornitori "),
        .campi = righeBolla() + righeRiferimento() + righeFornitoreOrdine()
                 + QList<Campo>{rigaNumero(u"Ordine Nr."), rigaData(u"Del").soloLettura()} + righeFattura(),
        .testata = &testao,
        // The note's lines, the order editor's grid: read-only, they change
        // in the line window.
        .griglia = purchases::orders::grigliaRigheOrdine(),
        .sotto = {{&Command6, u"Command6", QStringLiteral("Cancella Bolla"), [this] { cancella(); }},
                  {&Command4, u"Command4", QStringLiteral("Stampa"), [this] { stampa(); }},
                  {&Command5, u"Command5", QStringLiteral("Inserimento Articoli "), [this] { inserimento(); }},
                  {&Command3, u"Command3", QStringLiteral("Controfattura"), [this] { controfattura(); }}},
        .titoloQuantita = QStringLiteral("Totale Quantità"),
        .conDocumento = {{&Command6, {}}, {&Command4, {}}, {&Command3, FinestraControfattura}, {&Command5, FinestraRiga}},
        .tabelle = {QStringLiteral("ordini"), QStringLiteral("testao")},
    });
}

bool ord02b::apri(const ChiaveDocumento &chiave)
{
    aperturaChiave_ = chiave;
    aperturaBolla_.reset();
    return true;
}

bool ord02b::apri(const BollaDelFornitore &bolla)
{
    aperturaBolla_ = bolla;
    aperturaChiave_.reset();
    return true;
}

bool ord02b::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    chiave_ = aperturaChiave_.value_or(ChiaveDocumento{});
    if (aperturaBolla_)
        chiave_.societa = aperturaBolla_->societa;
    if (!documents::societaEAnno(chiave_))
        return false;
    if (aperturaBolla_) {
        // The supplier's number and date: a bound look-up within the
        // company.
        BollaDelFornitore b = *aperturaBolla_;
        b.societa = chiave_.societa;
        auto trovata = trovaBolla(db_, b);
        if (!trovata) {
            errore(trovata.error());
            return false;
        }
        chiave_ = trovata->value_or(ChiaveDocumento{chiave_.societa, chiave_.anno, 0});
    }
    campi_.azzera();
    fornitore_ = 0;
    azzeraStato();
    caricata_ = false;
    if (!leggiDocumento())
        return false;
    if (!caricata_) {
        const QString oggi = dataBreve(QDate::currentDate());
        dataw->setText(oggi);
        datacow->setText(oggi);
    }
    numerw->setText(chiave_.numero > 0 ? QString::number(chiave_.numero) : QString());
    return mostraCaricato();
}

bool ord02b::leggiDocumento()
{
    std::optional<Row> testata;
    if (chiave_.numero > 0) {
        auto letta = documents::leggiTestata(db_, purchases::orders::disposizioneOrdiniFornitori(), chiave_);
        if (!letta) {
            errore(letta.error());
            return false;
        }
        testata = *letta;
    }
    const bool primaVolta = !caricata_;
    // Only a received note is this editor's: an open order (never
    // received, or cancelled back from another desktop) is not.
    const bool nota = testata && documents::statoDi(QStringLiteral("testao"), *testata) != documents::Stato::Aperto;
    if (!primaVolta && !nota) {
        // Gone from under the editor: nothing more is saved from here.
        caricata_ = false;
        mostraPulsanti();
        return true;
    }
    caricata_ = nota;
    soloLettura_ = false;
    if (caricata_) {
        const Row &t = *testata;
        soloLettura_ = !documents::consentita(documents::statoDi(QStringLiteral("testao"), t), documents::Azione::Modifica);
        mostraTestata(t, primaVolta, ColonneRilette);
        if (primaVolta) {
            auto m = tipoMovimenta(db_, campo(t, QStringLiteral("tipodoc")));
            if (!m) {
                errore(m.error());
                return false;
            }
            movimenta_ = *m;
        }
    }
    mostraStato(caricata_ && !soloLettura_);
    mostraPulsanti();
    return true;
}

// Without a note the grid is disabled too.
void ord02b::mostraPulsanti()
{
    aggiornaPulsanti();
    flex1->setEnabled(caricata_);
}

// Every line counts, an empty quantity as 0; a total of 0 shows nothing.
void ord02b::caltot()
{
    totcow->clear();
    qcow->clear();
    if (!caricata_)
        return;
    auto q = quantitaBolla(db_, chiave_);
    if (!q) {
        errore(q.error());
        return;
    }
    totcow->setText(quantitaMostrata(q->ordinata));
    qcow->setText(quantitaMostrata(q->consegnata));
}

} // namespace vesk
