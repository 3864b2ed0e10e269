#pragma once
// The headers of the sales price lists (`listini`): the messages the
// register and the header editors show, the code offered to a new list,
// the writing of a header and the deletion of a list with its rows.

#include "data/database.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vesk::pricelists {

inline const QString MessaggioListinoNonScelto =
    QStringLiteral("ATTENZIONE !!!! Non è stato selezionato il Listino ...");
inline const QString DomandaEliminaListino = QStringLiteral("Sei sicuro di voler eliminare questo Listino ...");
inline const QString MessaggioDataMancante = QStringLiteral("Inserire la data di validità !!!");
inline const QString MessaggioDataErrata = QStringLiteral("La data inserita non è corretta !!!");
inline const QString MessaggioDescrizioneMancante =
    QStringLiteral("ATTENZIONE ! ! ! . Immettere la descrizione del Listino !!!");
inline const QString MessaggioCodiceCorto = QStringLiteral(
    "ATTENZIONE ! ! ! . Immettere due lettere o numeri nel codice Listino. (Es. 0A,05,AA,A1, ecc..) !!!");
inline const QString MessaggioCodiceMancante = QStringLiteral("ATTENZIONE ! ! ! . Immettere il codice del Listino !!!");
inline const QString MessaggioPercentualeErrata =
    QStringLiteral("ATTENZIONE ! ! ! . La percentuale deve essere un numero non negativo !!!");
inline const QString MessaggioListinoDoppio = QStringLiteral("ATTENZIONE ! ! ! . Il codice Listino esiste già !!!");
inline const QString MessaggioListinoSparito = QStringLiteral("ATTENZIONE ! ! ! . Il Listino non è più in archivio !!!");
inline const QString MessaggioCodiceFisso =
    QStringLiteral("ATTENZIONE ! ! ! . Il codice di un Listino non può essere cambiato !!!");
inline const QString MessaggioCreazioneListini = QStringLiteral("Creazione Listini. Attendere ...");
// The status line at the end of a generation, as the users know it.
inline const QString MessaggioElaborazioneTerminata = QStringLiteral("Elaborzione terminata ");

// The code of a list, its widest form.
constexpr int LarghezzaCodiceListino = 3;

struct TestataListinoVendita {
    QString codice;
    QString descrizione;
    double percentuale = 0;     // markup on the finished cost, per cent
    QDate validita;
    QString note;
};

// The sales list a header editor opens on, as its opener hands it over.
struct CodiceListinoVendita {
    QString codlis;
};

// The stored header of the sales list `codlis`, when there is one.
Result<std::optional<data::Row>> leggiTestataListinoVendita(const data::Database &db, const QString &codlis);

// The code offered to a new list: the one after the last code in code
// order ("001" -> "02", "09" -> "010", "AB" -> "A1"), "001" for an empty
// table; when that one is taken (or too long), the next free one, so the
// offer is never a code in use.
Result<QString> proponiCodiceListinoVendita(const data::Database &db);

// Writes `testata` in one transaction: a new header when `attuale` is
// empty (its code must be free), else over the header `*attuale`, whose
// code never changes (the rows and the customers find the list by it).
// `selezionato` also writes `sel` = "Si" (a new header always has it).
Status salvaTestataListinoVendita(const data::Database &db, const std::optional<QString> &attuale,
                                  const TestataListinoVendita &testata, bool selezionato);

// Deletes the header of `codlis` and every `listi01` row of the list in
// one transaction; a list that customers still name is refused with
// `RifiutoListino` and nothing is deleted; so is a header no longer there
// (`MessaggioListinoSparito`).
Status eliminaListinoVendita(const data::Database &db, const QString &codlis);

} // namespace vesk::pricelists
