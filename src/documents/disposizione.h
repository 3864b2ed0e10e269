#pragma once
// The shared layouts of the documents: one header table and one line
// table per kind of document, each declared from the common columns below
// with the fields of its own added.
//
// A header is keyed by company, year and number; a line by the same three
// and its line number `bns`.  A line is an item line ("AR") or a note line
// ("NO"), and a sale, free goods or goods discount ("V", "O", "S").  The
// documents of a customer use the sales form; the documents of a supplier
// the purchase form, whose party is a supplier and whose lines carry the
// company in `codutente` and the received quantity and purchase costs.
// Each folder that declares such tables declares its kinds of document
// (documents/dichiarazione.h).

#include "data/schema.h"

namespace vesk::documents {

enum class Lato {
    Vendita,    // the party is a customer
    Acquisto,   // the party is a supplier
};

// Line types and kinds.
inline const QString RigaArticolo = QStringLiteral("AR");
inline const QString RigaNota = QStringLiteral("NO");

// The common header columns of a document (key first).
QList<data::Column> colonneTestata(Lato lato);
// The common line columns of a document (key first).
QList<data::Column> colonneRiga(Lato lato);

// A header table: the common columns, then `proprie`; the unique key
// "primary" on company, year and number.  A column of `proprie` that has
// the name of a common one replaces it in its place.
data::TableDecl tabellaTestata(const QString &nome, Lato lato, const QList<data::Column> &proprie);
// A line table: the common columns, then `proprie`; the unique key
// "primary" on company, year, number and line number.
data::TableDecl tabellaRighe(const QString &nome, Lato lato, const QList<data::Column> &proprie);

// How the rules of this folder reach the two tables of a kind of
// document: their names and the columns of their keys.
struct Disposizione {
    QString testata;                                    // the header table
    QString righe;                                      // the line table
    Lato lato = Lato::Vendita;
    QString societa = QStringLiteral("codutente");      // header's company
    QString anno = QStringLiteral("anno");
    QString numero = QStringLiteral("numero");
    QString societaRiga = QStringLiteral("codute");     // line's company
    QString annoRiga = QStringLiteral("bannoc");
    QString numeroRiga = QStringLiteral("bnumer");
    QString riga = QStringLiteral("bns");
    QString data = QStringLiteral("dataor");            // document date
    QString parte = QStringLiteral("cliente");          // customer or supplier code
    QString listino = QStringLiteral("codlis");         // price list (empty: none)
    // The header's status field a list selects by (empty: none; a
    // supplier's kind names its own).
    QString stato = QStringLiteral("flagfa");
    // The header stores a VAT summary of gift lines beside the sales one
    // (a supplier's document has none).
    bool slotOmaggi = true;
    // The fields of a line naming the document it was made from (its year,
    // number and date), written by the save from the line's link, never
    // by hand; empty: the lines have none.
    QString annoRiferimento;
    QString numeroRiferimento;
    QString dataRiferimento;
};

// "a = ? AND b = ? AND c = ?" over names of our own declarations, each
// quoted; a name that cannot be quoted is refused.
Result<QString> condizioneChiave(const QStringList &campi);

// The layout of a kind of document whose tables follow the sales or the
// purchase form.
Disposizione disposizione(const QString &testata, const QString &righe, Lato lato = Lato::Vendita);

} // namespace vesk::documents
