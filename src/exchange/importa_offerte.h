#pragma once
// The import of one agents' order file as open customer orders: each
// order of the file a new order header of the company, numbered after the
// highest of its company and year, with its lines priced from the
// customer's price list at the order date.  The whole file is written in
// one transaction, or nothing of it.

#include "data/database.h"
#include "data/result.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace vesk::exchange {

// The status lines of the import, in their order.
inline const QString StatoPulisco = QStringLiteral("Pulisco files di appoggio ....");
inline const QString StatoArticolo = QStringLiteral("Articolo: ");
inline const QString StatoImportTerminato = QStringLiteral("ELABORAZIONE TERMINATA ");
inline const QString MarcaNuovoEan = QStringLiteral("* NUOVO EAN *");
// The progress bar's scale: the import runs it from 0 to this.
constexpr int ScalaAvanzamento = 20000;

// Where the import tells how it goes: status lines, and the progress
// value (0 to ScalaAvanzamento; -1 when the bar is to be hidden).
struct AvanzamentoImportazione {
    std::function<void(const QString &)> stato;
    std::function<void(int)> progresso;
};

struct EsitoImportazione {
    // The same content was imported before (the register's row): nothing
    // was written now.
    bool giaImportato = false;
    QDateTime importatoIl;
    int ordini = 0;
    int righe = 0;
};

// Imports the file at `percorso` into company `societa`.  Checked before
// anything is written: every line of the file, the customer of each order
// (on file, with the agent of field 1), its site (when not 0, the
// customer's), each item (on file).  A refusal names the line of the file
// ("Riga n: ...") and leaves the tables as they were.  Every attempt is
// noted in the import register.
Result<EsitoImportazione> importaOfferte(const data::Database &db, int societa, const QString &percorso,
                                         const AvanzamentoImportazione &avanzamento);

// The same over the content already read, `nome` naming it in the
// register.
Result<EsitoImportazione> importaContenutoOfferte(const data::Database &db, int societa, const QString &nome,
                                                  const QByteArray &contenuto,
                                                  const AvanzamentoImportazione &avanzamento);

} // namespace vesk::exchange
