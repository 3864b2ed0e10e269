#include "purchases/orders/ord02.h"

#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/messaggi.h"
#include "documents/stati.h"
#include "purchases/orders/griglia_ordini.h"
#include "purchases/orders/orders.h"
#include "purchases/orders/ordini_fornitori.h"

#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::data;
using namespace vesk::purchases::orders;

namespace {

const QString MascheraQuantita = QStringLiteral("###,##0.000");

} // namespace

ord02::ord02(QWidget *parent) : EditoreTestataOrdine(parent)
{
    parte_.aperta = [this] { return !soloLettura_; };
    static const TableDecl testao = tabellaTestao();
    costruisci({
        .titolo = QStringLiteral("Gestione Ordini a Fornitori "),
        .campi = QList<Campo>{rigaNumero(u"Numero"), rigaData(u"Data").soloLettura()} + righeRiferimento()
                 + righeFornitoreOrdine() + righeBolla() + righeFattura(),
        .testata = &testao,
        .sopra = {{&Command8, u"Command8", QStringLiteral("EVASO"), {}, QStringLiteral("L'ordine è stato evaso")}},
        // The order's lines, read-only: they change in the line window.
        .griglia = grigliaRigheOrdine(),
        .sotto = {{&Command6, u"Command6", QStringLiteral("Cancella Ordine"), [this] { cancella(); }},
                  {&Command4, u"Command4", QStringLiteral("Stampa"), [this] { stampa(); }},
                  {&Command5, u"Command5", QStringLiteral("Inserimento Articoli "), [this] { inserimento(); }},
                  {&Command3, u"Command3", QStringLiteral("Controfattura"), [this] { controfattura(); }},
                  {&Command1, u"Command1", QStringLiteral("BOLLA"), [this] { bolla(); }}},
        .titoloQuantita = QStringLiteral("Totale Quantità"),
        .dopoQuantita = {{&Command7, u"Command7", QStringLiteral("Confermi Tutte le Quantità"), [this] { confermaQuantita(); }}},
        .conDocumento = {{&Command1, FinestraBolla}, {&Command3, FinestraControfattura}, {&Command4, FinestraStampa},
                         {&Command5, FinestraRiga}, {&Command6, {}}, {&Command7, {}}},
        .tabelle = {QStringLiteral("ordini"), QStringLiteral("testao")},
        // The columns are laid out when the window loads; a later reading
        // only widens them to the texts it brings.
        .colonneAdOgniLettura = false,
    });
}

bool ord02::apri(const AperturaOrdineFornitore &apertura)
{
    richiesta_ = {true, apertura.chiave, apertura.tipo, apertura.numeratore, apertura.nuovo};
    return true;
}

bool ord02::carica()
{
    if (!caricaDocumento(TipoOrdineFornitore, ordineScomparso, numeroOrdineInUso))
        return false;
    if (nuovo_) {
        const QString data = dataBreve(dataNuovoOrdine(chiave_.anno));
        dataw->setText(data);
        datacow->setText(data);
    }
    return mostraCaricato();
}

bool ord02::leggiDocumento()
{
    return prendiTestata(documents::leggiTestata(db_, disposizioneOrdiniFornitori(), chiave_),
                         [this](const Row *testata, bool primaVolta) { return mostraOrdine(testata, primaVolta); });
}

bool ord02::mostraOrdine(const Row *testata, bool primaVolta)
{
    evaso_ = false;
    soloLettura_ = false;
    stato_.clear();
    if (testata) {
        const Row &t = *testata;
        stato_ = campo(t, QStringLiteral("fl2ts"));
        evaso_ = documents::statoDi(QStringLiteral("testao"), t) != documents::Stato::Aperto;
        soloLettura_ = !documents::consentita(documents::statoDi(QStringLiteral("testao"), t), documents::Azione::Modifica);
        // The typed boxes are filled once; a later reading shows only
        // what the conversions change.
        mostraTestata(t, primaVolta, ColonneRilette);
        // A stored order keeps its own series, for the number its
        // deletion gives back.
        if (serie_.isEmpty()) {
            auto s = serieDelTipo(db_, campo(t, QStringLiteral("tipodoc")));
            if (s)
                serie_ = *s;
        }
    }
    mostraStato(!soloLettura_);
    Command8->setVisible(evaso_);
    aggiornaPulsanti();
    return true;
}

void ord02::caltot()
{
    consegnate_ = Decimal();
    totcow->setText(QStringLiteral("0"));
    qcow->setText(QStringLiteral("0"));
    if (nuovo_ || flex1->righe() == 0)
        return;
    // The quantities of the lines the grid has just read, summed exactly.
    const int ordinata = flex1->colonna(QStringLiteral("quantita"));
    const int consegnata = flex1->colonna(QStringLiteral("quanci"));
    Decimal quantita;
    for (int r = 0; r < flex1->righe(); ++r) {
        quantita += decimalValue(flex1->valore(r, ordinata));
        consegnate_ += decimalValue(flex1->valore(r, consegnata));
    }
    totcow->setText(formatta(quantita, MascheraQuantita));
    qcow->setText(formatta(consegnate_, MascheraQuantita));
}

} // namespace vesk
