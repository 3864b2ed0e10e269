#pragma once
// The sales exports by customer: the customers chosen by agent, visit
// data, postal code and state (`filtro_clienti`), and their sales of a
// period written as
// - the customer turnover workbook `vesk/vendite.xlsx`, one row per
//   customer with its weekly turnover (totali_clienti);
// - the text file `vesk/vendite.txt`, one line per delivery site with
//   its weekly turnover (totali_clienti_testo), or one line per site and
//   item with its weekly quantities (totali_Articoli_Testo).
// Every export reads the current company's documents only, each line
// joined to its own header (company, year and number); sums are exact and
// rounded once where they are written.

#include "data/database.h"
#include "data/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace vesk::statistics {

// The choices of the selection window; an empty text (blanks only) is no
// choice, agent and customer 0 are every agent and every customer.
struct SceltaClienti {
    QString giorno;         // giornov
    QString insegna;
    QString zona;
    QString posizione;
    QString tipologia;
    QString gruppo;         // gruppoapp
    QString cap;
    QString frequenza;
    int agente = 0;
    qint64 cliente = 0;
    bool soloAttivi = false;        // stato = 'A'
    bool soloModificati = false;    // "Mod.": capo = 'TARVO' (the text files only)
};

// Which export runs.
enum class Esportazione { Cartella, Testo, Articoli };

// The customer filter: " WHERE " and the conditions joined by " AND ",
// every value bound; empty when nothing is chosen.  "Mod." restricts the
// two text files only.
data::CondizioneSql filtroClienti(const SceltaClienti &s, Esportazione e);

// The delivery period (text files) or document period (workbook); an
// invalid date is no bound.
struct Periodo {
    QDate dal;
    QDate al;
};

// Where an export reports its phases ("Cliente: 12", ...).
using RigaStato = std::function<void(const QString &)>;

inline const QString FileCartellaVendite = QStringLiteral("vendite.xlsx");
inline const QString FileTestoVendite = QStringLiteral("vendite.txt");
inline const QString FoglioClienti = QStringLiteral("Clienti");

// The folder of the exports ("C:\vesk" in the data folder).
QString cartellaVendite();

struct EsitoVendite {
    QString percorso;       // the file written
    qint64 clienti = 0;     // customers selected
    qint64 righe = 0;       // rows or lines written
};

// The workbook: title, headings and week numbers 1 to 55, then from row 6
// one row per selected customer with counted lines.
Result<EsitoVendite> totaliClienti(const data::Database &db, int societa, const SceltaClienti &s, const Periodo &p,
                                   const RigaStato &stato);
// The text file per site (invoices and credit notes, deferred invoices
// excepted, and every delivery note, by delivery date).
Result<EsitoVendite> totaliClientiTesto(const data::Database &db, int societa, const SceltaClienti &s,
                                        const Periodo &p, const RigaStato &stato);
// The text file per site and item.
Result<EsitoVendite> totaliArticoliTesto(const data::Database &db, int societa, const SceltaClienti &s,
                                         const Periodo &p, const RigaStato &stato);

// The lists of the selection window's combos.
struct VoceScelta {
    QString testo;
    qint64 codice = 0;
};
// Agents by name, customers by name.
Result<QList<VoceScelta>> agentiDaScegliere(const data::Database &db);
Result<QList<VoceScelta>> clientiDaScegliere(const data::Database &db);
// The descriptions of one of the visit lookup tables (giorni, tipologia,
// posizione, zone, insegna, gruppoapp, cap, frequenza), in order.
Result<QStringList> voci(const data::Database &db, const QString &tabella);

} // namespace vesk::statistics
