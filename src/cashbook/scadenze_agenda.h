#pragma once
// The due dates of a company as the agenda and the charts read them: the
// month names `mesi`, the month laid out on the agenda's 37 day cells,
// the days of the unpaid due dates of a party, and the due dates of a
// period summed by category with each category's share.  Every read names
// the company and the party ("F" suppliers, "C" customers).

#include "data/database.h"
#include "data/decimal.h"
#include "data/schema.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace vesk::cashbook {

inline const QString MsgNessunaScadenza = QStringLiteral("Non ci sono scadenze per questa selezione !!!");
inline const QString MsgDataNonCorretta = QStringLiteral("La data inserita non è corretta !!!");
inline const QString SenzaCategoria = QStringLiteral("SENZA CATEGORIA");

// The party letters of `scadenze.tipmov`.
inline const QString ParteFornitori = QStringLiteral("F");
inline const QString ParteClienti = QStringLiteral("C");

// Table `mesi`: the twelve month names the agenda's month box lists.
data::TableDecl tabellaMesi();

// The months of `mesi` in order: number and name.
struct NomeMese {
    int mese = 0;
    QString nome;
};
Result<QList<NomeMese>> mesiElencati(const data::Database &db);

// The agenda's day cells: 7 columns from Monday, 6 rows, numbered 1 to 37
// (the sixth row has only Monday and Tuesday).
inline constexpr int CelleAgenda = 37;

// One month on the cells: day 1 under its weekday, the next days in the
// following cells.  `giorni[n]` is the day in cell n (0: none); index 0 is
// not used.
struct MeseAgenda {
    int anno = 0;
    int mese = 0;
    std::array<int, CelleAgenda + 1> giorni{};
    QDate primo;    // the month's first and last day
    QDate ultimo;
};
// The month `mese` of `anno` (four digits), from the calendar; an
// impossible month gives no days.
MeseAgenda costruisciMese(int anno, int mese);

// The days of the company's unpaid due dates of `parte` from `dal` to
// `al` (both days included), each once, in order.
Result<QList<QDate>> giorniScadenzeAperte(const data::Database &db, int societa, const QString &parte,
                                          const QDate &dal, const QDate &al);

// The marks of the cells: element n is the due date that marks cell n, or
// an invalid date; element 0 is not used.
using DateAgenda = std::array<QDate, CelleAgenda + 1>;
DateAgenda segnaCelle(const MeseAgenda &m, const QList<QDate> &scadenze);

// What a chart draws: the company's due dates of one party in a period
// (an invalid date: no bound), all of them or only the unpaid ones.
struct SceltaGrafico {
    int societa = 0;
    QString parte = ParteFornitori;
    QDate dal;
    QDate al;
    bool soloNonPagate = false;
};

// The due dates of one category, its name cut or padded to 15 characters
// (blank when the category is not on file, SenzaCategoria for code 0).
struct SommaCategoria {
    int codice = 0;
    QString nome;
    Decimal importo;
};

struct SommeCategorie {
    QList<SommaCategoria> categorie;    // by code
    Decimal totale;
    // No due date, or due dates totalling zero: nothing to draw.
    bool vuote() const { return categorie.isEmpty() || totale.isZero(); }
};

// The amounts of the chosen due dates summed exactly by category.
Result<SommeCategorie> sommeCategorie(const data::Database &db, const SceltaGrafico &scelta);

// `parte` over `totale`, both exact, times `scala`, rounded to a whole
// number with halves to even (0 when the total is zero).
qint64 quotaIntera(Decimal parte, Decimal totale, qint64 scala);
// The share of `parte` in `totale` as a percentage rounded to four
// decimals, halves to even.
Decimal percentuale(Decimal parte, Decimal totale);
// The share of `parte` in `totale`, from 0 to 1, for drawing.
double quota(Decimal parte, Decimal totale);

} // namespace vesk::cashbook
