#include "purchases/delivery/ord15.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "documents/elenco_documenti.h"
#include "purchases/delivery/stampa_acquisto.h"
#include "purchases/orders/ordini_fornitori.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace vesk {

namespace {

const QString EditorBolle = QStringLiteral("ord02b");
const QString SelezioneBolle = QStringLiteral("ord14");

// Only the supplier headers that became delivery notes and wait for their
// invoice.
const QString StatoBolla = QStringLiteral("B");

const QString CampoNumeroBolla = QStringLiteral("numbol");
const QString CampoImponibile = QStringLiteral("totimp");

const QString MsgScegliBolla = QStringLiteral("Attenzione!    Devi prima selezionere una Bolla");
const QString MsgScegliOrdine = QStringLiteral("Attenzione!    Devi prima selezionere un Ordine");

// The note's own date and number, the supplier, the invoice that took it,
// its amounts, then type, year, mark and the order's date and number.
documents::DefinizioneDocumenti elencoBolle()
{
    documents::DefinizioneDocumenti d;
    d.disposizione = purchases::orders::disposizioneOrdiniFornitori();
    d.elenco.tabella = d.disposizione.testata;
    d.elenco.colonne = {
        {QStringLiteral("datbol"), QStringLiteral("Data Bolla"), 1000, Formato::Data},
        {CampoNumeroBolla, QStringLiteral("Nr. Bolla"), 800, Formato::Testo},
        {QStringLiteral("dscfornitore"), QStringLiteral("Fornitore"), 2500, Formato::Testo},
        {QStringLiteral("datafa"), QStringLiteral("Data Fattura"), 1000, Formato::Data},
        {QStringLiteral("numfa"), QStringLiteral("Nr. Fattura"), 1000, Formato::Intero},
        {CampoImponibile, QStringLiteral("Imponibile"), 1000, Formato::Importo},
        {QStringLiteral("totiva"), QStringLiteral("Iva"), 1000, Formato::Importo},
        {QStringLiteral("totale"), QStringLiteral("Totale"), 1000, Formato::Importo},
        {QStringLiteral("tipodoc"), QStringLiteral("Tipo Doc."), 1000, Formato::Testo},
        {QStringLiteral("anno"), QStringLiteral("Anno"), 1000, Formato::Intero},
        {QStringLiteral("selezione"), QStringLiteral("Sel."), 1000, Formato::Testo},
        {QStringLiteral("dataor"), QStringLiteral("Data"), 1000, Formato::Data},
        {QStringLiteral("numero"), QStringLiteral("Numero"), 1000, Formato::Intero},
    };
    d.elenco.ordine = QStringLiteral("numero");
    d.elenco.chiave = QStringLiteral("numero");
    d.elenco.griglia = QStringLiteral("flex1");
    d.elenco.margine = 250;
    d.stato = StatoBolla;
    d.somme = {CampoImponibile, QStringLiteral("totiva"), QStringLiteral("totale")};
    // A note with no taxable amount adds nothing to any of the three.
    d.sommeSoloCon = CampoImponibile;
    return d;
}

// The cells of a note in the printed list: the order's number and date,
// the supplier cut or padded to 30 characters, an empty site, the three
// amounts as they stand, the type.
QStringList celleStampa(const data::Row &r)
{
    using documents::numeroStampato;
    const auto valore = [&r](const char *campo) { return documents::valoreCella(r, campo); };
    const auto testo = [&r](const char *campo) { return documents::testoCella(r, campo); };
    return {numeroStampato(valore("numero")),
            dataBreve(testo("dataor")),
            testo("dscfornitore").leftJustified(30, QLatin1Char(' '), true),
            QString(),
            numeroStampato(valore("totimp")),
            numeroStampato(valore("totiva")),
            numeroStampato(valore("totale")),
            testo("tipodoc")};
}

QString numeroBolla(const data::Row &riga) { return riga.text(CampoNumeroBolla).trimmed(); }

// Whether the note's number is the number 0 ("0", "00", "0,0"), which
// Enter does not take for a note.
bool numeroZero(const QString &numero)
{
    QString t = numero.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok); // double: a document number, read only to tell the number 0
    return ok && v == 0;
}

documents::DefinizioneTotali totaliBolle()
{
    return {SelezioneBolle, QStringLiteral("ELENCO ORDINI FORNITORI"), QStringLiteral(" Fornitore  "), celleStampa};
}

} // namespace

ord15::ord15(QWidget *parent) : documents::ElencoConTotali(elencoBolle(), totaliBolle(), parent)
{
    setWindowTitle(QStringLiteral("Gestione Bolle Fornitori"));
}

bool ord15::carica()
{
    // Without the editor there is nothing to open.
    Command4->setEnabled(registro().registrata(EditorBolle));
    return documents::ElencoConTotali::carica();
}

// The chosen note is printed by its own key: the supplier's number, which
// may hold letters, only has to be there.
void ord15::stampaDocumento()
{
    const auto riga = rigaScelta();
    const auto chiave = riga ? documents::documentoDellaRiga(selezione().societa, *riga) : std::nullopt;
    if (!chiave || numeroBolla(*riga).isEmpty()) {
        messaggio(documents::MsgScegliDocumento, Icona::Nessuna);
        return;
    }
    auto db = archivioSocieta();
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return;
    }
    if (Status fatto = purchases::delivery::stampaDocumentoAcquisto(this, *db, *chiave); !fatto)
        messaggio(fatto.error(), Icona::Avviso);
}

// With no note listed nothing happens.
void ord15::gestione()
{
    if (const auto riga = rigaScelta())
        apriEditore(*riga);
}

void ord15::rigaConfermata(const data::Row &riga) { apriEditore(riga); }

void ord15::invio()
{
    if (!Command4->isEnabled())
        return;
    const auto riga = rigaScelta();
    if (!riga)
        return;
    const QString numero = numeroBolla(*riga);
    if (numero.isEmpty() || numeroZero(numero)) {
        messaggio(MsgScegliOrdine, Icona::Nessuna);
        return;
    }
    apriEditore(*riga);
}

// The editor opens on the note's key and closes back to this list, which
// stays open beneath it.
void ord15::apriEditore(const data::Row &riga)
{
    if (!Command4->isEnabled())
        return;
    if (numeroBolla(riga).isEmpty()) {
        messaggio(MsgScegliBolla, Icona::Nessuna);
        return;
    }
    const auto chiave = documents::documentoDellaRiga(selezione().societa, riga);
    if (!chiave)
        return;
    registro().mostraCon(EditorBolle, this, *chiave);
}

} // namespace vesk
