#pragma once
// The PDF copy of one invoice or credit note: the document read with its
// company, its file named by the PDF naming rule inside the company's
// invoice folder, then drawn with the A4 layout's PDF variant and checked
// to be a complete PDF file before it is reported made.

#include "data/database.h"
#include "sales/register/fatture_stampa.h"

namespace vesk::sales::emesse {

// A print of a company without its record is refused.
inline const QString MsgDittaMancante = QStringLiteral("ATTENZIONE !!!. Codice Società non presente in archivio");

// A PDF copy ready to be drawn.
struct PdfFattura {
    FatturaStampa fattura;
    DittaStampa ditta;
    QString cartella;           // the invoice folder
    QString percorso;           // the file, inside it
};

// Document `numero` of company `societa` and year `anno`, named for the
// folder `percorsofatture` (the company's setting).  Refused with a
// message: no such document, no company record, no invoice folder, a name
// leading outside the folder.
Result<PdfFattura> preparaPdfFattura(const data::Database &db, int societa, int anno, qint64 numero,
                                     const QString &percorsofatture);

// Draws the copy into its file (the folder made when missing) and checks
// that the file is there and begins with "%PDF-"; the failure says why.
Status scriviPdfFattura(const PdfFattura &pdf, bool cortesia);

} // namespace vesk::sales::emesse
