#pragma once
// The two runs over the handheld terminal's order file.
//
// The new-order run turns the company's lines of the file into new open
// orders: one order for each run of consecutive lines of one customer,
// numbered from the number in force, each a header by the orders' save
// and its lines by their one save, the whole file in one transaction.
// Every line is checked first (customers on file, numbers free); a refused
// file writes nothing.  A file whose content was imported once is refused.
//
// The check run records the quantities counted with the terminal in the
// lines of open orders of the company and year: the first line of the
// order with the counted barcode takes the quantity in `quaril`, a barcode
// the order does not hold is added as a marked line.  Each changed order
// is one save, all of them in one transaction.

#include "data/database.h"
#include "data/result.h"
#include "exchange/tracciato_terminale.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <functional>

namespace vesk::exchange {

inline const QString DescrizioneNonTrovato = QStringLiteral("Articolo non Trovato !!!!!!!");
inline const QString MarcaControllo = QStringLiteral("****************");
// The progress bar's scale and its end.
constexpr int ScalaTerminale = 1000;
constexpr int FineBarraTerminale = 1200;

// The order file, in the data folder.
QString fileOrdiniTerminale();

// The first free order number of the company and year, as the orders' own
// save numbers a new order (their kind's options: the highest of the
// company and year plus one).
Result<qint64> primoNumeroLibero(const data::Database &db, int societa, int anno);

// Told after each line taken: the progress (0 to FineBarraTerminale) and
// the line's quantity.
using AvanzamentoTerminale = std::function<void(int progresso, const Decimal &quantita)>;

struct RichiestaTerminale {
    int societa = 0;
    int anno = 0;
    QDate data;                 // the orders' date
    qint64 numero = 0;          // the number in force: the first order's
    QString nome;               // the file's name, for the register
};

struct EsitoTerminale {
    int ordini = 0;
    int righe = 0;
    qint64 primo = 0;
    qint64 ultimo = 0;
};

// The new-order run over the file's bytes.
Result<EsitoTerminale> importaTerminale(const data::Database &db, const RichiestaTerminale &r,
                                        const QByteArray &contenuto, const AvanzamentoTerminale &avanzamento = {});

struct EsitoControllo {
    int aggiornate = 0;         // lines whose counted quantity was written
    int aggiunte = 0;           // marked lines added
    // What the user is told once the transaction has ended, one text per
    // file line of an order that is missing or not open, in file order.
    QStringList avvisi;
};

// " Attenzione !! Ordine nr.  7  non esiste in archivio"
QString ordineNonInArchivio(qint64 numero);

// The check run over the file's bytes, on the orders of `societa` and `anno`.
Result<EsitoControllo> controllaTerminale(const data::Database &db, int societa, int anno, const QByteArray &contenuto,
                                          const AvanzamentoTerminale &avanzamento = {});

// Reads the order file at `percorso` (size checked first).
Result<QByteArray> leggiFileTerminale(const QString &percorso);

} // namespace vesk::exchange
