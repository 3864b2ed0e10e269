#pragma once
// The checks every card of customers, suppliers and delivery sites makes
// on the master data typed into it before saving: a postal code and the
// bank's ABI and CAB codes are five digits, an Italian VAT number has
// eleven digits with the right check digit, and no other row of the same
// table holds the same VAT number.  The rule says what is refused and
// what is to be asked; the card shows it.

#include "data/database.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vesk::anagrafica {

// The table a card stores its rows in: its name, its key and the column
// of the row's name, all from our own declarations; `soggetto` names a
// row in messages ("cliente", "fornitore").
struct Archivio {
    QString tabella;
    QString chiave;
    QString nome;
    QString soggetto;
};

inline const Archivio Clienti{QStringLiteral("clienti"), QStringLiteral("codcliente"), QStringLiteral("dsccliente"),
                              QStringLiteral("cliente")};
inline const Archivio Fornitori{QStringLiteral("fornitori"), QStringLiteral("codfornitore"),
                                QStringLiteral("dscfornitore"), QStringLiteral("fornitore")};
// Delivery sites have no VAT number: only their postal code is checked.
inline const Archivio Sedi{QStringLiteral("sedi"), QStringLiteral("codsed"), QStringLiteral("desede"),
                           QStringLiteral("sede")};

// What the checks found: a refusal names the column of the box at fault;
// the questions are asked in order, and the save goes on only when each
// is answered Yes.
struct Esito {
    QString rifiuto;
    QString colonna;
    QStringList domande;
    bool rifiutato() const { return !rifiuto.isEmpty(); }
};

// Five digits and nothing else.
bool cinqueCifre(const QString &testo);

// An Italian VAT number: eleven digits (after an "IT" in front, when
// typed) whose last is the check digit of the first ten.
bool partitaIvaItalianaValida(const QString &partitaIva);

// Whether the VAT number belongs to a foreign subject, which the Italian
// rule does not bind: a number that starts with the two letters of a
// country other than Italy followed by digits, or a subject of province
// "EE" (abroad) or with the e-invoice recipient code "XXXXXXX".
bool estero(const QString &partitaIva, const QString &provincia, const QString &codiceSdi);

// Checks the columns of `valori` a card is about to write into
// `archivio`: `cap` and `dcap` (the goods destination), where 0 stands
// for none, `abi` and `cab` are refused unless they are five digits (an empty box
// is never refused); an Italian `piva` that fails the check digit, and a
// `piva` another row of the table already holds (not the row `codice`,
// being rewritten), are asked about, naming that row.
Result<Esito> controlla(const data::Database &db, const Archivio &archivio, const data::Values &valori,
                        std::optional<qint64> codice);

} // namespace vesk::anagrafica
