#pragma once
// The rules of the returns documents: their tables and layout, the totals
// their header stores, and the editor's rules over them.

#include "documents/disposizione.h"
#include "documents/dichiarazione.h"
#include "documents/salvataggio.h"
#include "sales/editor/editor_fatture.h"

namespace vesk::purchases::returns {

inline const QString TabellaResi = QStringLiteral("reste");
inline const QString TabellaRigheResi = QStringLiteral("resmo");
// The header's archive of its party: "F" suppliers, "C" customers.
inline const QString CampoArchivio = QStringLiteral("archi");
inline const QString ArchivioFornitori = QStringLiteral("F");
inline const QString ArchivioClienti = QStringLiteral("C");

// A returns document deleted from another desktop while it was open.
inline const QString MsgDocumentoNonPresente = QStringLiteral("ATTENZIONE !!! Documento non presente in archivio");
// The question asked before a whole returns document is deleted.
inline const QString DomandaEliminaReso =
    QStringLiteral("Attenzione  !!  Vuoi davvero cancellare questo documento con tutte le sue righe ?");
inline const QString TitoloEliminaReso = QStringLiteral("Cancellazione Documento");

// The layout of the returns tables: the sales form, no status field.
documents::Disposizione disposizioneResi();

// The declarations of `reste` and `resmo`, which check every value a save
// writes.
const data::TableDecl &dichiarazioneReste();
const data::TableDecl &dichiarazioneResmo();

// The kind "resi": the returns tables on the sales form, the invoice
// family's line total, a new document numbered by its type's series at
// its first save in a year the series has enabled, the taxable amount,
// VAT and total of its stored lines (each VAT code's amounts rounded once
// to the cent) stored by its save in `totimp`, `totiva` and `totale` (the
// header keeps no VAT summary, stamp duty nor expenses), lines posted by
// the returns' stock rule, no states.
inline const QString TipoResi = QStringLiteral("resi");
const documents::DichiarazioneDocumento &dichiarazioneResi();

// The document editor's rules on the returns tables: lines post stock by
// the returns rule (whatever the type's stock flag, which the rule does
// not ask), the line checks of the invoice editor, a new document is numbered by its type's series at its first
// save (refused, naming the year, when the series has no row for it), the
// header keeps the type's archive in `archi`, no status, registration,
// reason, stamp duty or delivery-note link; deleting the series' last
// number lowers the series.
sales::editor::RegoleEditor regoleEditorResi();

} // namespace vesk::purchases::returns
