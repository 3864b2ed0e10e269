#pragma once
// The 128-byte records of the retail-group exports: a header "01" per
// delivery note an invoice refers to, a detail "02" per invoice line with a
// quantity.  The four groups share one layout; what differs between them
// (fillers, the customer code of the header, the item code and the price
// of the detail, the operation code) is one row of settings each.
//
// Numbers are rounded to their field's decimals, a half away from zero,
// before they are split into whole part and decimals; a negative value
// puts its sign in the first position of its whole-part field ("-0005").
// A value wider than its field, a control character or a character with
// no Windows-1252 byte refuses the record; descriptions and names are cut
// to their width.

#include "data/decimal.h"
#include "data/result.h"

#include <QDate>
#include <QString>

namespace vesk::exchange {

// Length of every record, line end excluded.
inline constexpr int LunghezzaRecordExport = 128;

enum class GruppoExport { Casa, Zezad, Dedidure, Zadiv };

// What the header carries after its second filler.
enum class CodiceTestata {
    Gruppo,         // the customer's or site's code at the group, 6 characters
    Interno,        // the firm's own customer code, 5 digits
    ClienteSede,    // customer code and site code joined, 6 digits
};

// Where the detail's item code comes from.
enum class CodiceArticoloExport {
    Gruppo,         // `codartcl2` of the item, the line's own code for a missing item
    Cliente,        // the 7 characters found in `codartcli` of the item
    Proprio,        // the line's own item code
};

// How the delivery note of a header is read.
enum class LetturaBolla {
    SedeGruppo,     // the note's customer and site give the site's group code
    Nessuna,        // no note read
    Obbligatoria,   // a missing note ends that invoice's export
    SedeStampa,     // the note's site joins the customer code
};

struct VarianteExport {
    GruppoExport gruppo;
    QString finestra;           // the window's name
    QString titolo;             // the heading shown in the window
    QString campoMarca;         // the customer field marking the group
    QString marca;              // its value ("C" or "S")
    CodiceTestata codiceTestata;
    CodiceArticoloExport codiceArticolo;
    LetturaBolla bolla;
    QChar riempitivoTestata;    // fill of the header's three fillers
    int larghezzaRiempitivo2;   // 9, or 10 where the customer code is 5 wide
    int decimaliPrezzo;         // 2, or 4 with a 5-digit whole part
    bool operazioneFissa;       // " 1" for every line instead of "11"/"21"
    // The file in the folder `vesk` of the data folder, by company.
    QString (*nomeFile)(int societa);
};

// The settings of each group.
const VarianteExport &varianteExport(GruppoExport g);

// The header's fields.
struct TestataExport {
    int progressivo = 0;
    qint64 numeroFattura = 0;
    QDate dataFattura;
    qint64 numeroBolla = 0;
    QDate dataBolla;                // invalid: "000000"
    QString ragioneSociale;         // the company's description
    QString codiceGruppo;           // CodiceTestata::Gruppo
    qint64 cliente = 0;             // Interno and ClienteSede
    qint64 sede = 0;                // ClienteSede
};

struct DettaglioExport {
    int progressivo = 0;
    QString codiceArticolo;         // already taken from its source
    QString descrizione;
    QString unita;
    Decimal quantita;
    Decimal prezzo;
    QString iva;
    bool notaCredito = false;
};

// The record, line end included, appended to `uscita`; a refusal names the
// field and leaves `uscita` as it was.
Status recordTestata(const VarianteExport &v, const TestataExport &t, QString &uscita);
Status recordDettaglio(const VarianteExport &v, const DettaglioExport &d, QString &uscita);

// yymmdd, "000000" for no date.
QString dataExport(const QDate &d);
// The six-digit code of customer and site: their digits joined, the first
// six read as a number.
QString codiceClienteSede(qint64 cliente, qint64 sede);
// The ZEZAD item code from `codartcli`: from the first of positions 1-10
// not holding a blank (past the end counts as not blank), seven characters
// blank-padded; none when positions 1-10 are all blanks.
std::optional<QString> codiceArticoloCliente(const QString &codartcli);

} // namespace vesk::exchange
