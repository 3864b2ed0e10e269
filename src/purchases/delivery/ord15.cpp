#include "purchases/delivery/ord15.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "purchases/delivery/stampa_acquisto.h"
#include "purchases/orders/ordini_fornitori.h"

#include <QPushButton>

namespace vesk {

namespace {

const QString EditorBolle = QStringLiteral("ord02b");
const QString SelezioneBolle = QStringLiteral("ord14");

// Only the supplier headers that became delivery notes and wait for their
// invoice.
const QString StatoBolla = QStringLiteral("B");

const QString CampoNumeroBolla = QStringLiteral("numbol");

const QString MsgScegliBolla = QStringLiteral("Attenzione!    Devi prima selezionere una Bolla");
const QString MsgScegliOrdine = QStringLiteral("Attenzione!    Devi prima selezionere un Ordine");

// The note's own date and number, the supplier, the invoice that took it,
// its amounts, then type, year, mark and the order's date and number.
documents::DefinizioneDocumenti elencoBolle()
{
    documents::DefinizioneDocumenti d = documents::elencoDocumenti(
        purchases::orders::disposizioneOrdiniFornitori(),
        QList<ColonnaElenco>{{QStringLiteral("datbol"), QStringLiteral("Data Bolla"), 1000, Formato::Data},
                             {CampoNumeroBolla, QStringLiteral("Nr. Bolla"), 800, Formato::Testo},
                             {QStringLiteral("dscfornitore"), QStringLiteral("Fornitore"), 2500, Formato::Testo},
                             {QStringLiteral("datafa"), QStringLiteral("Data Fattura"), 1000, Formato::Data},
                             {QStringLiteral("numfa"), QStringLiteral("Nr. Fattura"), 1000, Formato::Intero}} +
            documents::colonneImportiTipoAnno({1000, 1000, 1000, 1000, 1000}) +
            QList<ColonnaElenco>{{QStringLiteral("selezione"), QStringLiteral("Sel."), 1000, Formato::Testo},
                                 {QStringLiteral("dataor"), QStringLiteral("Data"), 1000, Formato::Data},
                                 {QStringLiteral("numero"), QStringLiteral("Numero"), 1000, Formato::Intero}});
    d.stato = StatoBolla;
    // A note with no taxable amount adds nothing to any of the three.
    d.sommeSoloCon = documents::CampiImporti.front();
    return d;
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

// The printed list: the order's number and date, the supplier, an empty
// site, the three amounts, the type.
documents::DefinizioneTotali totaliBolle()
{
    documents::CelleDocumento celle;
    celle.parte = QStringLiteral("dscfornitore");
    celle.conSede = false;
    return {SelezioneBolle, QStringLiteral("ELENCO ORDINI FORNITORI"), QStringLiteral(" Fornitore  "), celle};
}

} // namespace

ord15::ord15(QWidget *parent)
    : documents::ElencoConTotali(elencoBolle(), {.editore = EditorBolle}, totaliBolle(), parent)
{
    setWindowTitle(QStringLiteral("Gestione Bolle Fornitori"));
}

// The chosen note is printed by its own key: the supplier's number, which
// may hold letters, only has to be there.
void ord15::stampaDocumento()
{
    const auto riga = rigaScelta();
    const bool numerata = riga && !numeroBolla(*riga).isEmpty();
    const auto chiave = documentoDi(numerata ? riga : std::nullopt, documents::MsgScegliDocumento);
    if (!chiave)
        return;
    auto db = archivioSocieta();
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return;
    }
    if (Status fatto = purchases::delivery::stampaDocumentoAcquisto(this, *db, *chiave); !fatto)
        messaggio(fatto.error(), Icona::Avviso);
}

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
void ord15::apriEditore(const std::optional<data::Row> &riga)
{
    if (!riga || !Command4->isEnabled())
        return;
    if (numeroBolla(*riga).isEmpty()) {
        messaggio(MsgScegliBolla, Icona::Nessuna);
        return;
    }
    const auto chiave = documents::documentoDellaRiga(selezione().societa, *riga);
    if (!chiave)
        return;
    registro().mostraCon(EditorBolle, this, *chiave);
}

} // namespace vesk
