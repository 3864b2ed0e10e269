#include "purchases/invoices/ord11.h"

#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/messaggi.h"
#include "purchases/delivery/bolla_fornitore.h"
#include "purchases/invoices/fattura_fornitore.h"
#include "purchases/invoices/invoices.h"
#include "suppliers/scheda_fornitore.h"

#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::data;
using namespace vesk::purchases::invoices;

namespace {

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

ord11::ord11(QWidget *parent) : EditoreAcquisto(parent)
{
    using Finestra = ord11;
    parte_.aperta = [this] { return !bloccata_; };
    static const TableDecl testaof = tabellaTestaof();
    costruisci({
        .titolo = QStringLiteral("Gestione Controfatture  Fornitori "),
        .campi = QList<Campo>{
            rigaNumero(u"Controfattura N."),
            rigaData(u"Data").conVerifica([this] { return creot(); }).poiA(&codforw),
            Campo{VESK_CASELLA(fatforw), u"numfa", u"Ft.Forn.", Formato::Intero}.conLarghezza(10).affiancatoAlPrecedente()
                .soloLettura(),
            Campo{VESK_CASELLA(datfatw), u"datafa", u"Del", Formato::Data}.conLarghezza(10).affiancatoAlPrecedente().soloLettura(),
        } + righeFornitore() + QList<Campo>{
            rigaIndirizzo(),
            Campo{VESK_CASELLA(capw), {}, u"Cap,Città,Pr."}.conLarghezza(10).soloLettura(),
            rigaCitta(),
            Campo{VESK_CASELLA(Provw)}.conLarghezza(4).accantoAlPrecedente().soloLettura(),
            // The whole VAT number, however long.
            Campo{VESK_CASELLA(pivaw), {}, u"P.iva"}.conLarghezza(16).affiancatoAlPrecedente().soloLettura(),
        },
        .testata = &testaof,
        .sopra = {{&cmd7, u"cmd7", QStringLiteral("Bloccata")},
                  {&Command10, u"Command10", QStringLiteral("Blocca/Sblocca"), [this] { bloccaSblocca(); },
                   QStringLiteral("Blocca/sblocca fattura trasmessa in contabilità")}},
        .griglia = grigliaRigheFattura(),
        .sotto = {{&Command1, u"Command1", QStringLiteral("Importo Bolle"), [this] { importoBolle(); }},
                  {&Command3, u"Command3", QStringLiteral("Conferma"), [this] { conferma(); }},
                  {&Command5, u"Command5", QStringLiteral("Articoli "), [this] { articoli(); }},
                  {&Command4, u"Command4", QStringLiteral("Stampa"), [this] { stampa(); }},
                  {&Command6, u"Command6", QStringLiteral("Cancella Fattura"), [this] { cancella(); }}},
        .titoloQuantita = QStringLiteral("Quantità"),
        .uscita = QStringLiteral("Uscita"),
        .conDocumento = {{&Command1, FinestraImporto}, {&Command3, FinestraConferma}, {&Command4, {}}, {&Command5, {}},
                         {&Command6, {}}},
        .tabelle = {QStringLiteral("ordinif"), QStringLiteral("testaof")},
    });
    cmd7->setFocusPolicy(Qt::NoFocus);
}

bool ord11::apri(const AperturaFatturaFornitore &apertura)
{
    richiesta_ = {true, apertura.chiave, apertura.tipo, apertura.numeratore, apertura.nuova};
    return true;
}

bool ord11::carica()
{
    // The editor's own key: the opener's invoice, in the session's company
    // and year when the opener gave none.
    if (!caricaDocumento(TipoFatturaAcquistoImmediata, fatturaScomparsa, numeroFatturaInUso))
        return false;
    if (nuovo_)
        dataw->setText(dataBreve(dataNuovaFattura(chiave_.anno)));
    return mostraCaricato();
}

bool ord11::leggiDocumento()
{
    return prendiTestata(purchases::invoices::leggiFattura(db_, chiave_),
                         [this](const Row *testata, bool primaVolta) { return mostraFattura(testata, primaVolta); });
}

bool ord11::mostraFattura(const Row *testata, bool primaVolta)
{
    if (testata) {
        const Row &t = *testata;
        bloccata_ = documents::statoDi(disposizioneFattureFornitori().testata, t) == documents::Stato::Bloccato;
        const QString tipo = campo(t, QStringLiteral("tipodoc"));
        if (primaVolta && !tipo.isEmpty()) {
            tipo_ = tipo;
            auto s = purchases::orders::serieDelTipo(db_, tipo_);
            if (!s) {
                errore(s.error());
                return false;
            }
            serie_ = *s;
        }
        // The stored name shows when the supplier is gone since.
        mostraTestata(t, primaVolta, {QStringLiteral("numfa"), QStringLiteral("datafa")});
    }
    cmd7->setVisible(bloccata_);
    aggiornaPulsanti();
    return true;
}

// The province besides the shared boxes.
void ord11::fornitoreScelto(const Row &scelta)
{
    EditoreAcquisto::fornitoreScelto(scelta);
    Provw->setText(campo(scelta, QStringLiteral("provincia")));
}

// A supplier removed since leaves the stored name.
void ord11::fornitoreMostrato(const std::optional<QString> &listino)
{
    if (!listino)
        return;
    auto letto = suppliers::leggiFornitore(db_, fornitore_);
    if (letto && letto->has_value() && !(**letto).isNull(QStringLiteral("provincia")))
        Provw->setText(rtrim((**letto).text(QStringLiteral("provincia"))));
}

// The item lines only, an empty quantity as 0; a total of 0 shows nothing.
void ord11::caltot()
{
    totcow->clear();
    qcow->clear();
    if (nuovo_)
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
