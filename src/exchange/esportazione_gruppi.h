#pragma once
// The run of the retail-group exports: the company's invoices of a date
// range, for the customers marked for the group, written as the group's
// file of 128-byte records; and the check that lists in `ctrbolle` the
// invoices the run would take.
//
// The file is written under a temporary name and renamed over the last
// export only when the run ends well: a stopped or refused run leaves the
// last export whole.

#include "data/database.h"
#include "data/result.h"
#include "exchange/tracciato_export.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace vesk::exchange {

inline const QString MsgDataExportErrata = QStringLiteral("La data inserita non è corretta !!!");
inline const QString MsgFilePreparato = QStringLiteral(" Il file è stato preparato");
inline const QString MsgNessunFileScritto = QStringLiteral("Nessun file è stato scritto: l'ultima esportazione "
                                                           "resta com'era.");
inline const QString MsgBollaMancante = QStringLiteral("Fatture esportate solo in parte per una bolla non trovata "
                                                       "in archivio:");
// The stop of ZEZAD on an item without its code at the group.
QString msgCodiceArticoloCliente(const QString &articolo);

// What a run takes.
struct RichiestaExport {
    int societa = 0;
    QString ragioneSociale;     // the company's description
    QDate dal;
    QDate al;
};

struct EsitoExport {
    QString percorso;           // the group's file
    // Whether the file was written: a run with no record to write (no
    // invoice of the group in the range) writes none and leaves the last
    // export as it was.
    bool scritto = false;
    int fatture = 0;            // invoices of the company and range
    int esportate = 0;          // of which exported
    int testate = 0;            // header records written
    // Invoices whose export a missing delivery note cut short ("numero/anno").
    QStringList troncate;
    // The site last read for a header (Zadiv), as the working context keeps it.
    int sedeStampa = 0;
    QString descrizioneSede;
    QString indirizzoSede;
};

// What a run that wrote no file says: no invoice of the company in the
// range, or none of them for the group.
QString msgNienteDaEsportare(const EsitoExport &e, const QDate &dal, const QDate &al);

// The group's file: the folder `vesk` of the data folder.
QString fileExport(const VarianteExport &v, int societa);

// Writes the group's file, unless the range gives no record.
// `avanzamento` gets the invoices done and their number after each
// invoice.
Result<EsitoExport> esportaGruppo(const data::Database &db, const VarianteExport &v, const RichiestaExport &r,
                                  const std::function<void(int fatte, int totale)> &avanzamento = {});

// Replaces the company's rows of `ctrbolle` with one row per invoice of the
// range whose customer is marked for the group, in one transaction; returns
// how many rows it wrote.
Result<int> controllaExport(const data::Database &db, const VarianteExport &v, int societa, const QDate &dal,
                            const QDate &al);

} // namespace vesk::exchange
