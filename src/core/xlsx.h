#pragma once
// A small .xlsx workbook writer: a new workbook at a path, sheets by name,
// cells by row and column (both counted from 1) holding a text, a
// number or a date.  The workbook is always a fresh file: it is written under a
// temporary name beside the target and takes the target's name only when
// it is complete, so a failed write leaves whatever was there before.
// Every row the format allows (1,048,576) can be written.

#include "data/result.h"

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace vesk {

class CartellaXlsx;

// A text as a workbook holds it: the characters XML refuses (control
// characters other than tab and line ends, U+FFFE, U+FFFF, half a
// surrogate pair) are dropped, and a literal "_xHHHH_" keeps its meaning.
QString testoPerCartella(const QString &testo);

// One sheet of a workbook; it lives as long as its workbook.
class FoglioXlsx {
public:
    // A text (an empty one leaves the cell empty; see testoPerCartella) or
    // a number (one that is not finite leaves the cell empty).  A cell
    // beyond the sheet's limits makes the workbook fail when closed.
    void scrivi(int riga, int colonna, const QString &testo);
    void scrivi(int riga, int colonna, double numero);
    // A date, shown as day/month/year (an invalid one leaves the cell
    // empty).
    void scrivi(int riga, int colonna, const QDate &data);

private:
    friend class CartellaXlsx;
    FoglioXlsx(CartellaXlsx &cartella, lxw_worksheet *foglio) : cartella_(cartella), foglio_(foglio) {}
    CartellaXlsx &cartella_;
    lxw_worksheet *foglio_;
};

class CartellaXlsx {
public:
    // A new workbook that will be written at `percorso`.  The failure says
    // in Italian why it cannot be started (a folder that is missing or
    // cannot be written).
    static Result<std::unique_ptr<CartellaXlsx>> crea(const QString &percorso);
    ~CartellaXlsx();
    CartellaXlsx(const CartellaXlsx &) = delete;
    CartellaXlsx &operator=(const CartellaXlsx &) = delete;

    // A new sheet named `nome` (at most 31 characters, none of []:*?/\ and
    // not used yet), or nullptr when the name is refused.
    FoglioXlsx *aggiungiFoglio(const QString &nome);

    // Writes the file and gives it its name.  Without `chiudi` (an error
    // on the way) nothing is left on disk.
    Status chiudi();

    const QString &percorso() const { return percorso_; }

private:
    friend class FoglioXlsx;
    CartellaXlsx() = default;
    void segnaErrore(int codice);
    // The day/month/year format of date cells, made at the first date.
    lxw_format *formatoData();

    QString percorso_;
    QString temporaneo_;
    lxw_workbook *cartella_ = nullptr;
    lxw_format *formatoData_ = nullptr;
    std::vector<std::unique_ptr<FoglioXlsx>> fogli_;
    int errore_ = 0;       // the first cell error, reported by chiudi
};

} // namespace vesk
