#pragma once
// The VAT summary of a document (one slot per VAT code: code, description,
// taxable amount, tax) and the parallel summary of its gift lines, filled
// line by line by `civagen`.

#include "core/fixedtext.h"
#include "data/decimal.h"
#include "data/result.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>

#include "data/database.h"

namespace vesk::documents {

// Slots 1..7 are used; element 0 never is.  An empty slot has the code "  ".
struct RiepilogoIva {
    static constexpr int slot = 7;
    // The gift summary takes three codes, the three gift slots a header
    // keeps (`ivam1`..`ivam3`): a fourth is refused, never dropped.
    static constexpr int slotOmaggi = 3;

    std::array<FixedText<2>, slot + 1> codici_iva;
    std::array<FixedText<15>, slot + 1> descrizioni_iva;
    std::array<Decimal, slot + 1> imponibile_iva {};
    std::array<Decimal, slot + 1> imposta_iva {};

    std::array<FixedText<2>, slot + 1> codici_iva_omaggio;
    std::array<FixedText<15>, slot + 1> descrizioni_omaggio;
    std::array<Decimal, slot + 1> imponibile_omaggio {};
    std::array<Decimal, slot + 1> imposta_omaggio {};

    // The sales slot holding the lines of a blank VAT code, whose code
    // reads as an empty slot's (0: none).  Summed by code rate only.
    int slotCodiceVuoto = 0;
    // The rate each sales slot's code gives, when it is read from the code.
    std::array<int, slot + 1> aliquotaDelCodice {};

    RiepilogoIva() { azzera(); }
    // Every slot of both summaries empty, every amount 0.
    void azzera();
};

// The VAT codes of a company, read once for a whole document.
class TabellaAliquote {
public:
    struct Aliquota {
        double perce = 0;
        QString dscaliquo;
    };

    // From the table `aliquote` of the company database at `percorso_archivio`.
    static Result<TabellaAliquote> carica();
    static Result<TabellaAliquote> carica(const data::Database &db);

    // The row of `codice` (compared as the database does: trailing blanks
    // and case do not count), or nothing.
    const Aliquota *trova(const QString &codice) const;

private:
    QHash<QString, Aliquota> righe_;
};

// The refusal of an eighth distinct VAT code in one summary.
inline const QString MsgTroppeAliquote =
    QStringLiteral("ATTENZIONE !!! Il documento ha più di sette aliquote IVA diverse");
// The refusal of a fourth distinct VAT code among the gift lines.
inline const QString MsgTroppeAliquoteOmaggi =
    QStringLiteral("ATTENZIONE !!! Il documento ha più di tre aliquote IVA diverse negli omaggi");

// The slot of `codice` among 1..`ultimo`, the two characters compared
// exactly: the one holding it, else the lowest empty one, which takes the
// code (`preso` then true); 0 when all of them hold other codes.
int slotCodice(std::array<FixedText<2>, RiepilogoIva::slot + 1> &codici, const FixedText<2> &codice,
               bool *preso = nullptr, int riservato = 0, int ultimo = RiepilogoIva::slot);

// One document line as the VAT summary sees it.
struct RigaIva {
    QString codice;         // VAT code
    Decimal importo;        // taxable amount of the line
    QString tipo;           // "V" sale, "O" gift, anything else not summed
    bool senzaImposta = false;  // taxable with no tax, whatever the code's rate
    // The rate is the code's own value (tables::aliquotaDaCodice: "22" is
    // 22%, codes of 50 and more carry none, a code that is not a number
    // 0) instead of the table's `perce`: a code missing from the table is
    // summed all the same, and a blank code of a sale takes a slot of its
    // own (`slotCodiceVuoto`), so that no amount is left out.
    bool aliquotaDalCodice = false;
};

// Adds `riga` to its summary, taking the rate from the code's `perce` (or
// from the code, see RigaIva), and returns the code's description (empty
// when the code is missing from the table, which changes nothing unless
// the rate comes from the code).  An eighth distinct code in one summary,
// or a fourth among the gifts, is refused with an error and changes
// nothing.
Result<QString> civagen(RiepilogoIva &riepilogo, const TabellaAliquote &aliquote, const RigaIva &riga);
// The same, for the windows that describe the line in the working context
// (`codice_iva`, `importo_iva`, `tipo_riga` of ContestoAdmin) and read the
// description from `descrizione_iva_omaggio`.
Status civagen(RiepilogoIva &riepilogo, const TabellaAliquote &aliquote);

// The summary of one VAT code as the invoice's totals and its electronic
// file declare it: the rounding to the cent happens here and only here.
// The sales taxable amount and the gifts' are each rounded once; the tax
// of the code, on sales and gifts together, is rounded once.
struct ImpostaCodice {
    QString codice;             // as in the slots
    Decimal imponibile;         // the sales slot's taxable, to the cent
    Decimal imponibileOmaggi;   // the gift slot's taxable, to the cent
    Decimal imposta;            // both slots' tax, to the cent
};
// One entry per code: the sales slots' codes in slot order, then the codes
// only gifts carry.
QList<ImpostaCodice> riepilogoArrotondato(const RiepilogoIva &r);

// The summary as a header of the invoice family stores it: slots 1..7 in
// `iva01`..`iva07`, `imp01`.., `ims01`.., gift slots 1..3 in `ivam1`..,
// `impom1`.., `imsm1`..; an empty slot "  " with 0, amounts as the slots
// hold them (a taxable with the lines' fifth decimal, a tax with four).  Gift slots 4..7 and the descriptions are not stored;
// a table without gift slots (`omaggi` false) gets the sales slots only.
data::Values campiRiepilogo(const RiepilogoIva &r, bool omaggi = true);
// The summary a stored header holds (descriptions empty).
RiepilogoIva riepilogoDa(const data::Row &testata);

} // namespace vesk::documents
