#include "purchases/invoices/ord10.h"

#include "core/messaggi.h"
#include "purchases/invoices/fatture_fornitori.h"

#include <QPushButton>

namespace vesk {

using namespace vesk::purchases::invoices;

const QString ord10::MsgFatturaSparita = QString::fromUtf8(
    "ATTENZIONE !!! La fattura scelta non è più in archivio: è stata cancellata da un'altra postazione.");

namespace {

const QString EditorFattureElenco = QStringLiteral("ord11");

const QString MsgScegliOrdineFatture = QStringLiteral("Attenzione!    Devi prima selezionere un Ordine");

// The supplier's own invoice date and number, the supplier, the
// registration's date and number, the amounts, type, year and status.
documents::DefinizioneDocumenti elencoControfatture()
{
    QList<ColonnaElenco> colonne{{QStringLiteral("datafa"), QStringLiteral("DataFa"), 1100, Formato::Data},
                                 {QStringLiteral("numfa"), QStringLiteral("NumFa"), 900, Formato::Intero},
                                 {QStringLiteral("dscfornitore"), QStringLiteral("Fornitore"), 3000, Formato::Testo},
                                 {QStringLiteral("dataor"), QStringLiteral("Data"), 1100, Formato::Data},
                                 {QStringLiteral("numero"), QStringLiteral("Numero"), 800, Formato::Intero}};
    colonne << documents::colonneImportiTipoAnno({1200, 1100, 1200, 1300, 600});
    colonne << ColonnaElenco{QStringLiteral("fl1ts"), QStringLiteral("Stato"), 500, Formato::Testo};
    documents::DefinizioneDocumenti d = documents::elencoDocumenti(disposizioneFattureFornitori(), colonne);
    d.elenco.sparita = ord10::MsgFatturaSparita;
    // The dialog's type, when one is chosen, narrows the list.
    d.conTipo = true;
    return d;
}

} // namespace

ord10::ord10(QWidget *parent)
    : documents::ElencoConPulsanti(elencoControfatture(), {.editore = EditorFattureElenco}, parent)
{
    setWindowTitle(QStringLiteral("Gestione Controffature Fornitori"));
    pulsantiADestra();
}

// The invoice under the cursor; with none chosen, or on an empty list,
// the message and nothing opens.
void ord10::gestione()
{
    if (!Command4->isEnabled())
        return;
    apriEditore(rigaCorrente(), documents::MsgScegliDocumento);
}

void ord10::rigaConfermata(const data::Row &riga)
{
    if (!Command4->isEnabled())
        return;
    apriEditore(riga, MsgScegliOrdineFatture);
}

// The editor opens on the row's key, the list staying open beneath it; an
// invoice another desktop deleted since the list was read is told, and
// the list read again, instead of being opened as a new one.  A stored
// invoice keeps its own type and series.
void ord10::apriEditore(const std::optional<data::Row> &riga, const QString &rifiuto)
{
    if (const auto chiave = documentoInArchivio(riga, rifiuto))
        registro().mostraCon(EditorFattureElenco, this,
                             AperturaFatturaFornitore{*chiave, QString(), QString(), false});
}

} // namespace vesk
