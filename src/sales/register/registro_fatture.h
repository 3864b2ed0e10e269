#pragma once
// The rules of the invoice register: the columns of its list of `fatte`,
// the e-invoice mark `sel` a click stores at once, the masks of its
// totals, and the two text helpers of its "Crea file XML" panel (the
// status lines and the repetition the e-invoice writer pads with).

#include "data/database.h"
#include "documents/salvataggio.h"
#include "documents/elenco_documenti.h"

#include <QString>

namespace vesk::sales::emesse {

// The table the register lists and the field it is in.
inline const QString TabellaRegistro = QStringLiteral("fatte");
inline const QString OrdineRegistro = QStringLiteral("numero");

// The 17 columns of the register in the grid's order, each with the
// heading the grid shows over it: a word for each, where the query's
// aliases (Rag_Soc, Tipo, codlis, ...) would show field names.
QList<documents::CampoDocumenti> campiRegistroFatture();

// The amounts the register's totals add up: taxable, VAT, total.
QStringList campiTotaliRegistro();

// The masks of the totals: taxable and VAT, then the document total.
inline const QString MascheraImponibileRegistro = QStringLiteral("#,###,###0.00");
inline const QString MascheraTotaleRegistro = QStringLiteral("###,##0.00");

// The text of the mark of a document chosen for electronic invoicing.
inline const QString SelSegnata = QStringLiteral("X");

inline const QString MsgRigaNonInArchivio = QString::fromUtf8("La riga scelta non è più in archivio");

// Stores the e-invoice mark of the document `chiave` (company, year and
// number: one row at most): "X" when `segnata`, else empty, in a write
// transaction of its own.  A document no longer on file is refused with
// MsgRigaNonInArchivio (Causa::Scomparsa) and nothing is written.
Status segnaFattura(const data::Database &db, const documents::ChiaveDocumento &chiave, bool segnata);

// `testo` repeated `volte` times; the empty string for 0 or less.
QString ripeti(const QString &testo, int volte);

// The status box's text after one more line: `ora`, ": " and `riga`,
// on a line of its own after the lines already there (CR LF between
// them), the first line with no break before it.
QString conRigaStato(const QString &attuale, const QString &ora, const QString &riga);

} // namespace vesk::sales::emesse
