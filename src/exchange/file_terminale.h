#pragma once
// The two files the handheld terminal loads, written in the data
// folder's meteor/ (49 characters a line, Windows-1252, CR LF, nothing
// after the last line):
//
//   articoli.dat  1-6 item code   7-19 barcode (normalised)   20-49 description
//   clienti.dat   1-4 customer code (zero-filled)   5-34 name   35-49 blanks
//
// Each file is written whole under a temporary name and renamed into
// place only when complete, so the terminal never loads half a file.

#include "data/database.h"
#include "data/result.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace vesk::exchange {

constexpr int LunghezzaRecordTerminale = 49;
// The customer codes the terminal's four digits can carry.
constexpr qint64 MassimoClienteTerminale = 9999;

QString fileArticoliTerminale();
QString fileClientiTerminale();

// The item file: the items whose `tipges` is "M", by code, one line per
// barcode in the order the barcodes were stored.  A text with a control
// character or a character Windows-1252 cannot write refuses the file,
// naming the item.
Result<QByteArray> articoliTerminale(const data::Database &db);

struct ClientiTerminale {
    QByteArray contenuto;
    // Active customers left out: their code needs more than four digits,
    // which would name another customer on the terminal.
    QList<qint64> esclusi;
};

// The customer file: the active customers (`stato` "A"), by code.
Result<ClientiTerminale> clientiTerminale(const data::Database &db);

// Writes `contenuto` at `percorso` (its folder made when missing) under a
// temporary name, renamed into place when complete.
Status scriviFileTerminale(const QString &percorso, const QByteArray &contenuto);

} // namespace vesk::exchange
