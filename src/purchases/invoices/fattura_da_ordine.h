#pragma once
// A supplier invoice made from a supplier order, or from a delivery note
// entered by hand, still open: the window's opening values, the checks of
// what the user typed in their order, and the invoice itself, written in
// one transaction: its header with the totals of its own lines, a
// reference line naming the source, a copy of each delivered line linked
// to its source line, the goods loaded into stock once, the series raised
// only upward, and the source marked invoiced with the supplier's own
// invoice number and date.  A refusal or a failure leaves everything as
// it was.

#include "data/decimal.h"
#include "documents/salvataggio.h"
#include "documents/trasporto.h"

#include <QDate>
#include <QString>

namespace vesk::purchases::invoices {

inline const QString MsgDataFatturaNonCorretta = QStringLiteral("La data inserita non è corretta !!!");
inline const QString MsgNumeroFatturaNonCorretto =
    QStringLiteral("ATTENZIONE !!! Il numero della controfattura deve essere un numero intero maggiore di zero ...");
inline const QString MsgSenzaRigheConsegnate =
    QStringLiteral("ATTENZIONE !!! Il documento non ha righe con quantità consegnata: la controfattura non è stata "
                   "creata ...");
// A received delivery note is invoiced from the supplier invoice, by the
// import of notes: the refusal of the order's words says where to go.
inline const QString MsgBollaDaImportare =
    QStringLiteral("ATTENZIONE !!! L'ordine è già  evaso ...\n"
                   "La bolla si fattura dalla Controfattura del fornitore con il pulsante \"Importo Bolle\".");
// The transport reason the invoice starts from.
inline constexpr int CausaleControfattura = 4;

// The refusal of an invoice number the company already used that year.
QString controfatturaGiaCreata(const documents::ChiaveDocumento &fattura);
// The refusal of a box that does not hold a number, naming it.
QString nonNumerico(const QString &etichetta);

// The reference line of an invoice made from the `testao` row `origine`:
// "Rif.Bolla nr. <supplier's note> Del <its date>" when it has a note
// date, else "Rif.Ordine nr. <number> Del <order date>".
data::Values rigaRiferimento(const data::Row &origine);
// The fields of a source line (`ordini`) an invoice line copies, as
// stored: item, costs, discounts, quantities, packages, VAT, kind.
data::Values rigaCopiata(const data::Row &riga);

// What the window shows when it opens.
struct AperturaControfattura {
    bool trovata = false;       // the source is on file
    bool evasa = false;         // it was received or invoiced already
    bool bolla = false;         // a received delivery note, not yet invoiced
    QString numero;             // the invoice number proposed (the source's when the series has no row)
    QString data;               // its date, short form; empty without a series row
    QString numeroFornitore;    // the supplier's invoice
    QString dataFornitore;
    int annoFornitore = 0;
    // The source's transport data and discounts, as the boxes show them.
    QString colli = QStringLiteral("0");
    QString peso = QStringLiteral("0");
    QString spese = QStringLiteral("0");
    QString note;
    QString sconto1 = QStringLiteral("0");
    QString sconto2 = QStringLiteral("0");
};

// The opening values for the source `origine` on the day `oggi`: the
// invoice proposed by the series of the FATTACQIMM type in the source's
// year, dated today in the current year, else 31 December of its year;
// the supplier's invoice the source already names, or an empty number on
// the same date.  Reads only.
Result<AperturaControfattura> aperturaControfattura(const data::Database &db, const documents::ChiaveDocumento &origine,
                                                    const QDate &oggi);

// The boxes as typed.
struct ControfatturaDigitata {
    QString numeroFornitore;
    QString dataFornitore;
    QString numero;             // the invoice's
    QString data;
    documents::TrasportoDigitato trasporto;    // packages, weight, expenses, notes, reason
    QString sconto1;
    QString sconto2;
    bool evasa = false;         // the source's state when the window opened
    bool bolla = false;         // the source was a received delivery note
};

// The box a refusal points at.
enum class CasellaControfattura { Nessuna, DataFornitore, NumeroFornitore, Numero, Data, Trasporto, Sconto1, Sconto2 };

struct DatiControfattura {
    qint64 numero = 0;
    QDate data;
    qint64 numeroFornitore = 0;
    QDate dataFornitore;
    documents::DatiTrasporto trasporto;
    Decimal sconto1;
    Decimal sconto2;
};

struct LetturaControfattura {
    DatiControfattura dati;
    QString errore;
    CasellaControfattura casella = CasellaControfattura::Nessuna;
    documents::CasellaTrasporto casellaTrasporto = documents::CasellaTrasporto::Nessuna;
    bool informazione = false;  // the refusal takes the information icon
    bool ok() const { return errore.isEmpty(); }
};

// The checks in their order: the supplier's date typed and not a date
// (information icon), its number empty, its date empty, a source already
// received or invoiced; then the supplier's number that is not a whole
// number (it is stored as one), the invoice's number (a whole number above
// 0) and date, packages, weight and expenses, the two discounts (each not
// a number refused naming its box; empty is 0).
LetturaControfattura leggiControfattura(const ControfatturaDigitata &c);

// The discounts and expenses typed in the totals boxes, read as the totals
// take them (empty: 0); the first that is not a number is refused naming
// its box.
struct LetturaImporti {
    QList<Decimal> valori;
    int rifiutato = -1;         // the index of the box refused
    QString errore;
    bool ok() const { return errore.isEmpty(); }
};
LetturaImporti leggiImporti(const QList<std::pair<QString, QString>> &etichettaETesto);

struct EsitoControfattura {
    documents::EsitoSalvataggio salvataggio;
    int righeCopiate = 0;       // the source's lines copied (the reference line aside)
};

// Makes the invoice of year `origine.anno` from the source `origine`.
// Inside the transaction: a source no longer on file is refused with
// MsgOrdineNonPresente, one received or invoiced meanwhile (a note made by
// the receipt window included) with MsgOrdineGiaEvaso (a received note
// with MsgBollaDaImportare), one without a
// delivered line with MsgSenzaRigheConsegnate, an invoice number in use
// with controfatturaGiaCreata, an eighth VAT code or a line with an amount
// and no code by the totals' refusals.  The invoice's totals are its own
// lines', by the invoice's writer with the company's transport code; its
// lines are linked to the source's, and that link alone names the source
// (the header's `annord`/`numord` and the source's supplier invoice are
// written from it).
Result<EsitoControfattura> creaControfattura(const data::Database &db, const documents::ChiaveDocumento &origine,
                                              const DatiControfattura &d);

} // namespace vesk::purchases::invoices
