#pragma once
// The totals of a purchase document as the supplier-invoice windows show
// and store them: each line's stored total into the slot of its VAT code,
// the two header discounts in cascade on every slot, each slot's tax
// worked out once after the discounts at the rate its code's leading
// number gives (50 or more: no tax), the transport costs joining the slot
// of the company's transport code before or after the discounts, and a
// rounding amount on the total.  The invoice made from an order and the
// invoice confirmed differ only in the rule's `VarianteAcquisto`.

#include "data/decimal.h"
#include "data/result.h"
#include "documents/riepiloghi.h"
#include "documents/salvataggio.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace vesk::data {
class Database;
class Row;
} // namespace vesk::data

namespace vesk::documents {

struct Disposizione;
struct ChiaveDocumento;

// Where the two purchase windows differ.
struct VarianteAcquisto {
    // The line field holding the quantity that counts.
    QString campoQuantita;
    // A line whose quantity is 0 counts nowhere, whatever its amount.
    bool saltaSenzaQuantita = false;
    // The transport costs join their slot before the discounts and are
    // discounted with it; otherwise after, undiscounted, with their own tax.
    bool trasportoPrimaDegliSconti = false;
    // The places each slot's tax is rounded to, halves to even.
    int decimaliImposta = Decimal::DecimaliImporto;
    // The document stores a rounding amount (`arro`).
    bool arrotondamento = false;

    // An order or delivery note made into a supplier invoice: over the
    // received quantity `quanci` of its lines.
    static VarianteAcquisto daOrdine();
    // A supplier invoice confirmed: over every line's `quantita`.
    static VarianteAcquisto fattura();
};

// What the header adds to the lines.
struct TerminiAcquisto {
    Decimal sconto1;            // per cent
    Decimal sconto2;            // per cent, on what the first leaves
    Decimal spese;              // transport costs
    QString ivaTrasporto;       // the company's transport VAT code
    Decimal arrotondamento;     // added to the total (where the variant has it)
};

// One row of the window's VAT table.
struct RigaIvaAcquisto {
    QString codice;
    Decimal imponibile;
    Decimal imposta;
};

struct TotaliAcquisto {
    // Slots 1..7: code, taxable amount after the discounts (transport
    // included), tax; the descriptions and the gift summary stay empty.
    RiepilogoIva riepilogo;
    // The gift lines' amount of each slot (not taxable).
    std::array<Decimal, RiepilogoIva::slot + 1> omaggi {};
    Decimal merce;          // the sale lines' amounts before the discounts
    Decimal sconto;         // what the discounts took off, plus the gifts
    Decimal quantita;       // the quantity total
    Decimal totimp;         // to the cent
    Decimal totiva;         // to the cent
    Decimal totale;         // totimp + totiva (+ rounding)
    int righe = 0;          // the document's lines, counted or not
    TerminiAcquisto termini;
    bool arrotondamento = false;

    // Row `n` (1..7) of the VAT table; none, so that it shows empty, for
    // a slot without a taxable amount.
    std::optional<RigaIvaAcquisto> rigaTabella(int n) const;
};

// The rate of a VAT code: the number its leading digits form (leading
// blanks ignored; 0 when it does not begin with a digit).
int aliquotaCodice(const QString &codice);

inline const QString MsgAliquotaErrata = QStringLiteral("ATTENZIONE !!!! Aliquota Iva errata ...");

// The totals of `righe`, rows with `bns`, `totrig`, `iva`, `bflag2` and the
// variant's quantity field (a null amount counts 0), in line order.  A
// document without lines has every total 0.  Refused, so that no amount is
// left out: a counted line with an amount and no VAT code (the message
// names the line), and an eighth VAT code, transport's included.
Result<TotaliAcquisto> calcolaTotaliAcquisto(const QList<data::Row> &righe, const VarianteAcquisto &v,
                                             const TerminiAcquisto &t);

// The lines of a stored purchase document with the fields the totals read.
Result<QList<data::Row>> righeAcquisto(const data::Database &db, const Disposizione &d, const ChiaveDocumento &chiave,
                                       const VarianteAcquisto &v);

// The totals of a stored purchase document, its lines read in one read
// transaction (or inside the caller's).
Result<TotaliAcquisto> totaliAcquisto(const data::Database &db, const Disposizione &d, const ChiaveDocumento &chiave,
                                      const VarianteAcquisto &v, const TerminiAcquisto &t);

// The header fields the totals are stored in: all seven slots (no gift
// slots), `totimp`, `totiva`, `totale`, the discounts, the transport costs
// and, where the variant has it, the rounding `arro`.
data::Values campiTotaliAcquisto(const TotaliAcquisto &t);

// The company's VAT code of transport costs (`utenti.ivatra`; empty when
// it has none).
Result<QString> ivaTrasportoSocieta(const data::Database &db, int societa);

// What a stored header adds to its lines: `sconto1`, `sconto2`, `spese`,
// `arro` (an empty field counts 0), with the company's transport code.
TerminiAcquisto terminiAcquisto(const data::Row &testata, const QString &ivaTrasporto);

// The one writer of a supplier invoice's totals: recomputes them over the
// stored document's own lines with the discounts, transport costs and
// rounding its header holds and the company's transport code, and stores
// the VAT summary's seven slots, `totimp`, `totiva` and `totale` (the
// header's own terms stay as they are).  The save of the kind runs it in its
// transaction, so the stored totals always follow the stored lines.  A
// line the totals cannot take (an amount without VAT code, an eighth
// code) refuses the save.  A document not on file is refused.
Status scriviTotaliAcquisto(const data::Database &db, const Disposizione &d, const ChiaveDocumento &chiave,
                            const VarianteAcquisto &v = VarianteAcquisto::fattura());

// The same as a step of a save.
PassoDocumento passoTotaliAcquisto(const Disposizione &d, const VarianteAcquisto &v = VarianteAcquisto::fattura());

} // namespace vesk::documents
