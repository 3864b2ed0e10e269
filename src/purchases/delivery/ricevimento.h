#pragma once
// The receipt of a supplier order: the goods arrive with the supplier's
// delivery note, and the order becomes that note in its own `testao` row
// (the supplier's number and date, the transport data, `fl1ts` "E",
// `fl2ts` "B", type "DDTACQ"), each line with a delivered quantity is
// dated and its goods are loaded into stock, once.  One transaction: a
// refusal or a failure leaves order, lines, stock and journal as they were.

#include "documents/salvataggio.h"
#include "documents/trasporto.h"

#include <QDate>
#include <QString>

namespace vesk::purchases::delivery {

inline const QString MsgDataBollaNonCorretta = QStringLiteral("La data Bolla inserita non è corretta !!!");
inline const QString MsgNumeroBollaMancante =
    QStringLiteral("ATTENZIONE !!! Il numero documento non è stato inserito ...");
inline const QString MsgDataBollaMancante =
    QStringLiteral("ATTENZIONE !!! La data documento non è stata inserita ...");
inline const QString MsgOrdineGiaEvaso = QStringLiteral("ATTENZIONE !!! L'ordine è già  evaso ...");
inline const QString MsgOrdineNonPresente = QStringLiteral("ATTENZIONE !!! Ordine non presente in archivio ...");

// The supplier's own document as typed (its delivery note, or its
// invoice): a date typed that is not a date (information icon), an empty
// number, an empty date, in this order; the number comes back trimmed.
struct DocumentoFornitore {
    QString numero;
    QDate data;
    QString errore;
    bool sullaData = false;     // the refusal points at the date's box
    bool informazione = false;  // the refusal takes the information icon
    bool ok() const { return errore.isEmpty(); }
};
DocumentoFornitore leggiDocumentoFornitore(const QString &numero, const QString &data);

// The box a refusal of the typed note points at.
enum class CasellaBolla { Nessuna, Data, Numero, Trasporto };

// The note as typed in the receipt window.
struct BollaDigitata {
    QString numero;             // the supplier's number
    QString data;               // its date, as typed
    documents::TrasportoDigitato trasporto;
};

// The note once checked.
struct DatiBolla {
    QString numero;
    QDate data;
    documents::DatiTrasporto trasporto;
};

struct LetturaBolla {
    DatiBolla dati;
    QString errore;
    CasellaBolla casella = CasellaBolla::Nessuna;
    documents::CasellaTrasporto casellaTrasporto = documents::CasellaTrasporto::Nessuna;
    bool informazione = false;  // the refusal takes the information icon
    bool ok() const { return errore.isEmpty(); }
};

// The checks of the typed note, in their order: a date typed that is not
// a date, an empty number, an empty date, then packages, weight and
// expenses that are not numbers (naming the box).  The reason may be
// left out.
LetturaBolla leggiBolla(const BollaDigitata &b);

// The refusal of a number the supplier already gave another note of the
// same year, naming it.
QString bollaGiaPresente(const QString &numero, const QDate &data, const documents::ChiaveDocumento &altra);

struct EsitoRicevimento {
    documents::EsitoSalvataggio salvataggio;
    int righePostate = 0;       // the lines dated and loaded
};

// Receives the order `ordine` with the note `b`.  Inside the transaction:
// an order no longer on file is refused with MsgOrdineNonPresente; one
// already received or invoiced (by another desktop too) with
// MsgOrdineGiaEvaso; a note number the same supplier already has in the
// note's year with bollaGiaPresente.  The header transport fields are
// those of `campiTrasporto` (the rows the window shows).
Result<EsitoRicevimento> riceviOrdine(const data::Database &db, const documents::ChiaveDocumento &ordine,
                                      const DatiBolla &b, const QStringList &campiTrasporto);

} // namespace vesk::purchases::delivery
