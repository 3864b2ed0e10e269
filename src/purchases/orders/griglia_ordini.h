#pragma once
// The line grid the supplier-order editor and the delivery-note editor
// share: the same 25 fields of `ordini` under the same headings, read-only
// (the lines change in the line windows).

#include "core/griglia_righe.h"
#include "documents/salvataggio.h"

namespace vesk::purchases::orders {

// The lines of one order (the filter's values: company, year, number) in
// line order: bns, articoli, eanrig, descrizione, unitam, quantita,
// quanci, costob, sc1ord..sc3ord, costof, totrig, iva, bflag1, bflag2,
// then the order's key (hidden: it is the same on every line), bns,
// datbol, numbol, codafo, collic, colli; a click chooses the whole row.
ImpostazioneGriglia grigliaRigheOrdine();

// Reads the lines of `documento` into `griglia` (opened on `db` the first
// time) and puts a long document on its last lines.
void leggiRigheOrdine(GrigliaRighe *griglia, const data::Database &db, const documents::ChiaveDocumento &documento);

} // namespace vesk::purchases::orders
