#pragma once
// The register of the imported order files: one row per attempt, with the
// file's name, size and SHA-256, the time, the outcome and the orders
// written.  A file whose content was imported once is not imported again,
// whatever its name (an FTP delete refused, a terminal file read twice).

#include "data/database.h"
#include "data/schema.h"

#include <QDateTime>
#include <future>
#include <optional>
#include <utility>

namespace vesk::exchange {

inline const QString TabellaImportazioni = QStringLiteral("importazioni");
// Where a file came from.
inline const QString OrigineInternet = QStringLiteral("INTERNET");
inline const QString OrigineTerminale = QStringLiteral("TERMINALE");
// The outcome of an import that committed its orders.
inline const QString EsitoImportato = QStringLiteral("IMPORTATO");

data::TableDecl tabellaImportazioni();

struct Importazione {
    int societa = 0;
    QString origine;
    QString nome;               // the file's name, without folders
    qint64 dimensione = 0;
    QString impronta;           // SHA-256, hexadecimal
    QDateTime quando;
    QString esito;              // EsitoImportato, or the refusal's text
    int ordini = 0;
};

// The SHA-256 of `contenuto`, hexadecimal.
QString improntaFile(const QByteArray &contenuto);

// The print of `contenuto` and what `leggi` reads of it, worked out side by
// side (the print on a thread of its own, `leggi` being a pure reading of
// the bytes): a long file is read while it is hashed.
template <typename Lettore>
auto improntaELettura(const QByteArray &contenuto, Lettore leggi)
    -> std::pair<QString, decltype(leggi(contenuto))>
{
    auto impronta = std::async(std::launch::async, [&contenuto] { return improntaFile(contenuto); });
    auto letto = leggi(contenuto);
    return {impronta.get(), std::move(letto)};
}

// The import of the same content into the company from the same origin
// that committed, if any.
Result<std::optional<Importazione>> importazioneRiuscita(const data::Database &db, int societa, const QString &origine,
                                                         const QString &impronta);

// Adds a row to the register (inside the caller's transaction, when one is
// open).
Status registraImportazione(const data::Database &db, const Importazione &i);

} // namespace vesk::exchange
