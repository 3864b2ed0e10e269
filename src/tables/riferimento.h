#pragma once
// Document types, numerators, departments, the headers of the sales and
// supplier price lists and commission bands: their tables, the lookup of a document type and the
// windows that keep them.

#include "data/schema.h"

#include <QString>
#include <optional>

namespace vesk {
class Registro;
}

namespace vesk::tables {

data::TableDecl tabellaTipodoc();
data::TableDecl tabellaNumeri();
data::TableDecl tabellaNumtipo();
data::TableDecl tabellaPregistri();
data::TableDecl tabellaReparti();
data::TableDecl tabellaFistini();
// The headers of the sales price lists, which customers and documents name.
data::TableDecl tabellaListini();
data::TableDecl tabellaProvvitab();

// The list "000" is the one sent to the web; as a customer's list it means
// the customer has no restricted list.
inline const QString ListinoGenerale = QStringLiteral("000");

// The sales price lists for a combo: code handed back, description shown,
// by description.
inline const QString ListiniPerNome = QStringLiteral("SELECT codlis, dsclistino FROM listini ORDER BY dsclistino");

// A list named by a customer is not deleted.
inline const QString RifiutoListino =
    QStringLiteral("ATTENZIONE !!! Questo Listino non può essere eliminato perchè è assegnato a dei clienti ...");

// Declares the tables above.
void registraTabelleRiferimento(data::Schema &schema);

// The ten document types the program refers to by code.
const QStringList &tipiFissi();
bool tipoFisso(const QString &codice);

inline const QString RifiutoTipoFisso =
    QStringLiteral("ATTENZIONE !!! Questo tipo documento è usato dal programma e non può essere eliminato");
inline const QString RifiutoCambioCodiceTipo =
    QStringLiteral("ATTENZIONE !!! Il codice di questo tipo documento non può essere cambiato");
inline const QString RifiutoTipoUsato =
    QStringLiteral("ATTENZIONE !!! Questo tipo documento è usato da documenti in archivio e non può essere eliminato");

// One row of `tipodoc`.
struct TipoDocumento {
    QString coddoc;
    QString dscdoc;
    QString posi;
    QString numeratore;
    QString segno;
    QString stafi;
    QString archi;
    QString maga;
    QString bolli;
    QString testos;
};

// The type `codice`, found whether or not the code carries trailing blanks
// and whatever its case; no value when the table has no such row.
Result<std::optional<TipoDocumento>> tipoDocumento(const data::Database &db, const QString &codice);

} // namespace vesk::tables
