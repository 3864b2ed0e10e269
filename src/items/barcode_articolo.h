#pragma once
// The barcodes of one item (table `codean`) as the barcode window keeps
// them: the item the window was opened for, the check of a typed code,
// and the save, delete, block and label queueing of a barcode, each in a
// transaction of its own and always for that item.

#include "data/database.h"

namespace vesk::items {

// The item whose barcodes are kept, with what its opener knew of it: the
// description, the supplier's own code of the item and the supplier's
// name stored with each barcode, and the price list recorded with it.
struct ArticoloBarcode {
    QString codart;
    QString desart;
    QString codafo;
    QString desfor;
    QString codlis;
};

// A barcode is made of digits only: a code with any other character is
// refused with this message, before the check digit is looked at.
inline const QString EanSoloCifre =
    QStringLiteral("ATTENZIONE !!! Il campo Codice Ean deve contenere solo cifre ...");
// True when `codice` (blanks aside) is not empty and holds digits only.
bool codiceEanValido(const QString &codice);

enum class EsitoBarcode { Fatto, Esistente, Mancante, Movimentato, ArticoloScomparso, Errore };
struct RisultatoBarcode {
    EsitoBarcode esito = EsitoBarcode::Fatto;
    QString errore;     // the database's text, for Errore
};

// What is typed for a barcode besides its code.
struct DatiBarcode {
    QString colare;         // model
    QString tagliare;       // size
    QString desfor;         // supplier chosen in the window
    double econv = 0;       // conversion factor
};

// Writes the barcode `codice` of `articolo`: rewritten when it is one of
// the item's, added when the code is free, refused (Esistente) when
// another item has it, and refused (ArticoloScomparso) when the item is no
// longer on file.  When `proposto`, the in-store counter rises to it in
// the same transaction.
RisultatoBarcode salvaBarcode(const data::Database &db, const QString &codice, const ArticoloBarcode &articolo,
                              const DatiBarcode &dati, bool proposto);

// Deletes the barcode `codice` of the item `codart`, unless any of its
// counters moved (Movimentato) or it is no longer the item's (Mancante).
RisultatoBarcode eliminaBarcode(const data::Database &db, const QString &codice, const QString &codart);

// Blocks the barcode `codice` of `codart` when it is not blocked and
// unblocks it when it is; `bloccato` tells which.
RisultatoBarcode cambiaBloccoBarcode(const data::Database &db, const QString &codice, const QString &codart,
                                     bool &bloccato);

// Writes `campi` to the barcode row `rowid` while that row is still the
// barcode `codice` of `codart`; a row gone meanwhile is refused with
// Causa::Scomparsa.
inline const QString EanNonPiuInArchivio = QStringLiteral("ATTENZIONE !!! Il Codice Ean non è più in archivio ...");
Status scriviCampiBarcode(const data::Database &db, qint64 rowid, const QVariant &codice, const QString &codart,
                          const data::Values &campi);

// Puts every barcode of `codart` in the label sheets' queue.
Status accodaEtichetteArticolo(const data::Database &db, const QString &codart);

} // namespace vesk::items
