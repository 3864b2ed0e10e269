#pragma once
// The name and place of an invoice's PDF copy: one rule, which the PDF
// print and the sending of invoices share.

#include "data/result.h"

#include <QDate>
#include <QString>

namespace vesk::sales::emesse {

// Shown when the company has no invoice folder.
inline const QString MsgCartellaFattureMancante =
    QStringLiteral("ATTENZIONE !!!! Cartella dei file fatture non impostata per la Società ...");

// The file name: the party code as 6 digits, the first 20 characters of
// the party's name (blanks included), the document number as 6 digits,
// the day, month and year of the document's date, each joined by "_",
// then "_.pdf".  The name becomes one plain file-name part: "/", "\",
// control characters, ":*?"<>|" and leading dots become "_".
QString nomeFilePdf(qint64 cliente, const QString &nome, qint64 numero, const QDate &data);

// The part of a party's name a file name carries: its first 20 characters
// with every character a file name cannot hold made "_".
QString parteNomeFile(const QString &nome);

// The company's invoice folder: `percorsofatture` as stored, relative to
// the data folder or absolute; refused (MsgCartellaFattureMancante) when
// it is empty.
Result<QString> cartellaFatture(const QString &percorsofatture);

// The full path of the PDF copy inside `cartella`; refused when the name
// would lead outside it.
Result<QString> percorsoPdf(const QString &cartella, const QString &nomeFile);

} // namespace vesk::sales::emesse
