#pragma once
// What the core knows of each kind of document: its layout, how its line
// total is made, which totals its save writes, how a new one is numbered,
// how a line is completed before it is written, and the table whose
// status fields its states describe.  The folder that declares a kind's
// tables declares the kind, when it registers its tables; the rules look
// it up by name, so this folder names no table of the folders above it.

#include "documents/disposizione.h"
#include "documents/salvataggio.h"
#include "documents/totali.h"

#include <functional>
#include <optional>

namespace vesk::documents {

// Which totals a save of the kind writes.
enum class FamigliaTotali {
    // Orders and delivery notes: the sums of the stored lines, answered to
    // the editor; the header stores none.
    Righe,
    // Invoices and credit notes: the totals and the VAT summary stored in
    // the header, by the family's one writer.
    Fattura,
};

// Completes a line's fields before it is written (its item from its
// barcode, its costs); a refusal leaves the document as it was.
using CompletaRiga = std::function<Status(const data::Database &, data::Values &campi)>;

struct DichiarazioneDocumento {
    QString nome;                       // how the rules ask for it: "ordini", "bolle", ...
    Disposizione disposizione;
    RegolaTotaleRiga regolaRiga = RegolaTotaleRiga::Ordine;
    FamigliaTotali totali = FamigliaTotali::Righe;
    // How a new document is numbered.  A series named here is the kind's
    // own; an empty one is the document type's, read when saving.
    Numerazione numerazione;
    CompletaRiga completaRiga;          // none: a line is written as given
    QString tabellaStati;               // the header table of its status fields
};

// Declares a kind; a later declaration of the same name replaces it.
void dichiaraDocumento(const DichiarazioneDocumento &d);
// The kind declared as `nome`, or none.
std::optional<DichiarazioneDocumento> dichiarazione(const QString &nome);
// The kind whose header table is `testata`, or none.
std::optional<DichiarazioneDocumento> dichiarazioneDellaTestata(const QString &testata);

// A save of the kind: its layout, its numbering options and its totals
// step (for the `Righe` family the totals go into `totali`, checking the
// VAT codes of the lines `scritte` as `passoTotaliRighe` does).
void applica(const DichiarazioneDocumento &d, SalvataggioDocumento &s, TotaliDocumento *totali = nullptr,
             QList<int> scritte = {});

// The totals step a save of the kind runs.
PassoDocumento passoTotali(const DichiarazioneDocumento &d, TotaliDocumento *totali = nullptr,
                           QList<int> scritte = {});

} // namespace vesk::documents
