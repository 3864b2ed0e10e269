#pragma once
// The confirmation of a supplier invoice: the supplier's own invoice data,
// the transport data, the two header discounts and the rounding are
// typed over what the invoice holds, checked, and stored with the totals
// and the VAT summary computed from the invoice's stored lines; the
// invoice becomes confirmed (`fl1ts` "E", `fl2ts` "F") and each item
// line's costs become its item's last costs.  The goods' value was loaded
// into stock when they arrived: confirming adds no value and moves no
// quantity, so confirming the same invoice again changes nothing.
//
// A window uses it in three steps: `caricaConferma` for what it shows on
// opening (nothing is written), `leggiConferma` for the boxes as typed
// (the first refusal names its box) and `confermaFattura` for the one
// write, in one transaction: a refusal or a failure leaves invoice, items
// and journal as they were.

#include "data/decimal.h"
#include "documents/salvataggio.h"
#include "documents/totali_acquisto.h"
#include "documents/trasporto.h"
#include "purchases/invoices/fatture_fornitori.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace vesk::purchases::invoices {

// What the confirmation window shows when it opens, read from the stored
// header: the boxes' texts as the window fills them, the reason preset
// and the totals computed over the stored lines.
struct CaricamentoConferma {
    documents::ChiaveDocumento chiave;
    QString numero;             // the invoice number
    QString anno;               // its year
    QString data;               // its date (short date); today when it has none
    QString numeroFornitore;    // the supplier's invoice number, when its date is stored
    QString annoFornitore;      // its year; the current year when no date is stored
    QString dataFornitore;      // its date (short date); today when none is stored
    QString colli = QStringLiteral("0");
    QString peso = QStringLiteral("0");
    QString spese = QStringLiteral("0");
    QString note;
    QString sconto1 = QStringLiteral("0");     // "#0.00"
    QString sconto2 = QStringLiteral("0");
    QString arrotondamento = QStringLiteral("0");
    // The stored reason when a reason of the table has its description,
    // else reason 4; none when neither is on file.
    std::optional<documents::VoceTrasporto> causale;
    QList<documents::VoceTrasporto> causali;    // every reason, for the choice
    QString ivaTrasporto;                       // the company's transport VAT code
    documents::TotaliAcquisto totali;
    // A stored line the totals refuse (no VAT code, an eighth code): the
    // window shows it; the boxes are filled all the same.
    QString avviso;
};

// Loads the invoice `chiave` (`oggi` stands for today's date).  An invoice
// no longer on file is refused with fatturaScomparsa.
Result<CaricamentoConferma> caricaConferma(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                           const QDate &oggi = QDate::currentDate());

// The boxes as typed.
struct ConfermaDigitata {
    QString data;               // the invoice date
    QString numeroFornitore;
    QString dataFornitore;
    documents::TrasportoDigitato trasporto;     // packages, weight, expenses, notes, reason
    QString sconto1;
    QString sconto2;
    QString arrotondamento;
};

// The box a refusal points at.
enum class CasellaConferma {
    Nessuna,
    DataFornitore,
    NumeroFornitore,
    Data,
    Trasporto,      // see `casellaTrasporto`
    Sconto1,
    Sconto2,
    Arrotondamento,
};

// The typed data once checked.
struct DatiConferma {
    QDate data;
    qint64 numeroFornitore = 0;
    QDate dataFornitore;
    documents::DatiTrasporto trasporto;
    Decimal spese;              // the transport costs exactly, for the totals
    Decimal sconto1;
    Decimal sconto2;
    Decimal arrotondamento;
};

struct LetturaConferma {
    DatiConferma dati;
    QString errore;
    CasellaConferma casella = CasellaConferma::Nessuna;
    documents::CasellaTrasporto casellaTrasporto = documents::CasellaTrasporto::Nessuna;
    bool informazione = false;  // the refusal takes the information icon
    bool ok() const { return errore.isEmpty(); }
};

// The checks of the typed boxes, in their order: a supplier invoice date
// typed that is not a date (information icon), an empty supplier number,
// an empty supplier date; then a supplier number that is not a whole
// number, an invoice date empty or not a date, packages, weight and
// expenses that are not numbers, and discounts or rounding that are not
// numbers, each naming its box.  Empty discounts, rounding, packages,
// weight and expenses count 0; the reason may be left out.
LetturaConferma leggiConferma(const ConfermaDigitata &c);

// The totals the window shows for the discounts, expenses and rounding
// typed, over the invoice's stored lines, with the company's transport
// code; nothing is written.
Result<documents::TotaliAcquisto> totaliConferma(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                                 const Decimal &sconto1, const Decimal &sconto2, const Decimal &spese,
                                                 const Decimal &arrotondamento);

struct EsitoConferma {
    documents::EsitoSalvataggio salvataggio;
    documents::TotaliAcquisto totali;   // as stored
    int righeArticolo = 0;              // the item lines whose costs were copied
    QString messaggio;                  // what the window says
};

// Confirms the invoice `chiave` with `dati`, in one transaction: an
// invoice no longer on file is refused with fatturaScomparsa, a blocked
// one with MsgFatturaBloccata, lines the totals refuse (one with an
// amount and no VAT code, an eighth VAT code) with the totals' message;
// nothing is written then.  The header takes the invoice date, the
// supplier's invoice data, the transport fields of `campiTrasporto` (the
// rows the window shows), the discounts, the rounding, all seven slots of
// the VAT summary and the totals, `fl1ts` "E" and `fl2ts` "F"; each line
// with an item code copies its costs into its item's last costs.
Result<EsitoConferma> confermaFattura(const data::Database &db, const documents::ChiaveDocumento &chiave,
                                      const DatiConferma &dati, const QStringList &campiTrasporto);

} // namespace vesk::purchases::invoices
