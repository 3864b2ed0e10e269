#pragma once
// What the supplier-order editor does to its order, each in one
// transaction: the header saved (created under the opener's number the
// first time), the order deleted with its lines and barcode split, and
// every ordered quantity confirmed as delivered.  The refusals are the
// editor's own words.

#include "documents/salvataggio.h"

#include <QDate>
#include <QString>

namespace vesk::purchases::orders {

inline const QString MsgDataConsegnaMancante =
    QStringLiteral("ATTENZIONE !!!! Inserire prima la Data prevista di Consegna  ...");
inline const QString MsgFornitoreInesistente =
    QStringLiteral("ATTENZIONE !!!! Codice Fornitore non esistente in Archivio ...");
inline const QString MsgSelezionaFornitore = QStringLiteral("ATTENZIONE !!!! Selezionare il Fornitore  ...");
// Nothing delivered yet: the quantities come from the lines, or all at once
// from the confirmation button.
inline const QString MsgConsegnateNulle =
    QStringLiteral("ATTENZIONE !!! Le quantità consegnate sono nulle ...\n"
                   "Indicare la Q.Consegnata nelle righe, oppure premere \"Confermi Tutte le Quantità\" "
                   "se è arrivato tutto l'ordinato.");
inline const QString DomandaCancellaOrdine =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare questo Ordine ?");
inline const QString TitoloCancellaOrdine = QStringLiteral("Cancellazione Ordine");
inline const QString MsgOrdineEvasoNonCancellabile =
    QStringLiteral("ATTENZIONE !!!! L' Ordine non può essere cancellato perchè evaso  ...");
inline const QString MsgOrdineEvasoNonModificabile =
    QStringLiteral("ATTENZIONE !!!! L' ordine è stato evaso e non può essere modificato ...");

// `fl1ts` of an order received into a delivery note or invoiced: the
// goods have moved and the order is no longer the user's to change or
// delete (the document states say so: the order is not open).
inline const QString OrdineEvaso = QStringLiteral("E");
// `selezione` of a delivery note marked for the import into an invoice.
inline const QString BollaSelezionata = QStringLiteral("X");

// An order that another desktop deleted while this one had it open.
QString ordineScomparso(const documents::ChiaveDocumento &chiave);

// A new order whose number another desktop stored meanwhile.
QString numeroOrdineInUso(const documents::ChiaveDocumento &chiave);

// The line window's opening: the order and its line `riga` (0: a new
// line) with the line's item code.
struct RigaOrdineFornitore {
    documents::ChiaveDocumento ordine;
    int riga = 0;
    QString articolo;
};

// The date a new order of `anno` takes: today in the current year, else
// 31 December of its year.
QDate dataNuovoOrdine(int anno, const QDate &oggi = QDate::currentDate());

// The numerator series of the document type `tipo` (empty when the type
// or its series is missing).
Result<QString> serieDelTipo(const data::Database &db, const QString &tipo);

// The header as the editor saves it.
struct TestataOrdineFornitore {
    documents::ChiaveDocumento chiave;
    bool nuovo = false;         // no header yet: it is created under `chiave.numero`
    QString serie;              // raised to the number of a new order, never lowered
    QString tipo;               // the opener's document type
    QDate data;                 // the order date of a new order
    qint64 fornitore = 0;
    QString nome;
    QString riferimento;
    QString consegna;           // the delivery date as typed
};

// Saves the header: an empty delivery date is refused with
// MsgDataConsegnaMancante, a malformed one with the date message; a new
// order whose number is in use is refused.  The type is written only
// while the order is open: a received or invoiced order keeps its own.
// The status fields are set on creation only.
Result<documents::EsitoSalvataggio> salvaTestataOrdine(const data::Database &db, const TestataOrdineFornitore &t);

// Deletes the order with its lines and their barcode split, giving the
// series its number back when it is the last; an order received or
// invoiced is refused with MsgOrdineEvasoNonCancellabile, one no longer
// on file with ordineScomparso.
Status eliminaOrdine(const data::Database &db, const documents::ChiaveDocumento &chiave, const QString &serie);

// Every line's delivered quantity and packages become the ordered ones
// (an empty one counts as 0), and so do the confirmed quantities of their
// barcode split; an order received or invoiced is refused with
// MsgOrdineEvasoNonModificabile.  Returns the number of lines changed.
Result<int> confermaQuantita(const data::Database &db, const documents::ChiaveDocumento &chiave);

} // namespace vesk::purchases::orders
