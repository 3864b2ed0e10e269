#pragma once
// The rules of logging in, apart from the login window: reading the master
// database, checking the choice, and recording it.

#include "data/database.h"

#include <QStringList>
#include <optional>

namespace vesk {

// The fixed names of the operator permission flags.
namespace admin {
QStringList flagOperatore();
}

struct Operatore {
    int codope = 0;
    QString desope;
    QString password;                   // the stored hash
    QMap<QString, QString> flag;        // "vendite" -> "Si"
};

struct Societa {
    int codute = 0;
    QString desute;
    QString database;
};

// Opens the master database and brings it up to its declarations; the
// names of tables that had to be created are returned in `ricreate`.
Result<data::Database> apriMaster(QStringList *ricreate = nullptr);

Result<std::optional<Operatore>> leggiOperatore(const data::Database &master, int codope);
Result<std::optional<Societa>> leggiSocieta(const data::Database &master, int codute);

// The operators (`codope`, `desope`) and the companies (`codute`,
// `desute`) of the login lists, each by name.
Result<data::Rows> operatoriPerNome(const data::Database &master);
Result<data::Rows> societaPerNome(const data::Database &master);
// The database file named by each company, each name once.
Result<QStringList> archiviDelleSocieta(const data::Database &master);

// The row of `inizio` of operator `codope` and company `codute`; none
// when the pair never logged in.
Result<std::optional<data::Row>> leggiInizio(const data::Database &master, int codope, int codute);
// The working and accounting years (`annox`, `annoy`) last chosen for
// company `codute`: those of operator `codope` when it has a row, else
// those of the operator with the earliest working year; none when no
// operator ever logged into the company.
Result<std::optional<data::Row>> anniDiInizio(const data::Database &master, int codute, int codope);

// Rebuilds the master table `stampanti` from the installed printers (in
// their order, `codice` from 0) and returns the position of `corrente`
// in it (0 when it is not there).
Result<int> ricostruisciStampanti(const data::Database &master, const QStringList &nomi, const QString &corrente);

// The printers of the master table `stampanti` (`codice`, `descrizione`)
// in order of name, as the printer combos list them.
Result<data::Rows> stampantiPerNome(const data::Database &master);
// The device name of the printer `codice` of `stampanti`, as a print
// resolves its stored index when it starts; none when the index is not in
// the table (the printers changed since it was chosen).
Result<std::optional<QString>> nomeStampante(const data::Database &master, int codice);

// What "Accedi" records: the operator's last choice and the current year.
struct SceltaAccesso {
    int codope = 0;
    QString operatore;
    int codute = 0;
    QString desute;
    int anno = 0;
};
// A hash of the typed password at today's cost, replacing `vecchio`, a
// hash of fewer rounds.
struct HashRinnovato {
    QString vecchio;
    QString nuovo;
};
// Writes (or rewrites) the `inizio` row of operator and company, adds
// `annoCorrente` to `anni` when missing and replaces the operator's hash
// when a new one is given, in one transaction.  The hash is replaced only
// while the stored one is still the one the login checked.
Status registraAccesso(const data::Database &master, const SceltaAccesso &scelta, int annoCorrente,
                       const std::optional<HashRinnovato> &rinnovo = std::nullopt);

// The wait the login imposes after wrong passwords in a row, so that
// passwords cannot be tried at machine speed: none before the first try,
// `base` after the first wrong password, twice as long after each further
// one, never more than MultipliMassimi times `base`.  A right password
// starts again from none.  Times are milliseconds of a steady clock.
class AttesaTentativi {
public:
    static constexpr int MultipliMassimi = 5;

    explicit AttesaTentativi(qint64 base = 1000) : base_(base) {}

    // The wait after `errori` wrong passwords in a row.
    qint64 attesaDopo(int errori) const;
    // Whether a try made at `adesso` may be checked.
    bool libero(qint64 adesso) const { return errori_ == 0 || adesso >= liberoDa_; }
    // A wrong password, told at `adesso`.
    void sbagliata(qint64 adesso);
    void riuscita() { errori_ = 0; }

private:
    qint64 base_;
    int errori_ = 0;
    qint64 liberoDa_ = 0;
};

// Refuses a company whose code does not fit the five digits of the
// settings record.
Status controllaCodiceAccesso(int codute);

// The setting that names the administrator, compared as 30 characters.
QString nomeAmministratore();
bool eAmministratore(const QString &nomeOperatore);

} // namespace vesk
