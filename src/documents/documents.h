#pragma once
// The document core: the shared layouts of the document tables, the one
// save of a document, the states, stock by document, the price of a line
// and the VAT summary.  Rules only: no window lives here.

#include "data/schema.h"

namespace vesk::documents {

// Table `conversioni`: each line converted into a line of a later
// document (order -> delivery note -> invoice, invoice -> credit note,
// supplier order -> delivery note -> invoice), once per source line, and
// whether the later line took over the source's stock posting.
data::TableDecl tabellaConversioni();

// The transport data a document of either party takes its descriptions
// from: reasons (`causave`, with the status a delivery note made with each
// takes), carriage terms (`porto`), who carries the goods (`acura`) and
// the goods' appearance (`aspetto`).
data::TableDecl tabellaCausave();
data::TableDecl tabellaPorto();
data::TableDecl tabellaAcura();
data::TableDecl tabellaAspetto();

// Table `scadenze`: the due dates of customers ("C") and suppliers ("F"),
// keyed by company and a running id.
data::TableDecl tabellaScadenze();

// Declares every table of this folder.
void registerTables(data::Schema &schema);

// Declares what a sales document (header `testata`, lines `righe`) names
// in the master and reference tables, so none of those rows is deleted
// while a document names it: its customer's delivery site, price list,
// payment term, agent and department, and each line's VAT code.
void dichiaraRiferimentiVendita(data::Schema &schema, const QString &testata, const QString &righe);

} // namespace vesk::documents
