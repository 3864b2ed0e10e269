#pragma once
// The cash book of a company: the categories of its movements
// (`comepago`), the selection the cash-book view lists with its totals,
// and the movements entered and corrected by hand.  Every read and write
// names the company.

#include "data/database.h"
#include "data/decimal.h"
#include "data/schema.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vesk::cashbook {

inline const QString MsgSocietaNonSelezionata = QStringLiteral("ATTENZIONE !!!. Società non selezionata");
inline const QString MsgNessunMovimento = QStringLiteral("Non ci sono movimenti per questa selezione !!!");
inline const QString MsgMovimentoNonScelto = QStringLiteral("Selezionare prima un momivento !!!");
inline const QString MsgBancaMancante = QStringLiteral("Il campo Banca/Cassa deve essere inserito !!!");
inline const QString MsgImportoZero =
    QStringLiteral("ATTENZIONE !!! L'importo del Movimento non può essere zero...");
inline const QString MsgImportoZeroGestione = QStringLiteral("Attenzione !!! L'importo è uguale a zero.");
inline const QString MsgDatiNonCorretti = QStringLiteral("ATTENZIONE !!! Dati immessi non corretti ...");
inline const QString MsgDataScadenza = QStringLiteral("La data scadenza inserita non è corretta !!!");
inline const QString MsgDataDocumento = QStringLiteral("La data documento inserita non è corretta !!!");
inline const QString DomandaEliminaMovimento =
    QStringLiteral("ATTENZIONE !!! Sei sicuro di voler cancellare questo Movimento ...");
inline const QString MsgMovimentoScomparso =
    QStringLiteral("ATTENZIONE !!! Il movimento non è più in archivio: nessun dato è stato scritto.");

// The causals of a movement entered by hand, 10 characters each.
inline const QString CausaleIncassoManuale = QStringLiteral("Incasso   ");
inline const QString CausalePagamento = QStringLiteral("Pagamento ");

// Table `comepago`: the categories of the cash movements, with the five
// rows a new company database starts from.
data::TableDecl tabellaComepago();

// What the cash-book view lists: the company's movements, narrowed by
// category, bank or cash desk and period (0 and invalid dates: no
// narrowing), and the opening balance the final balance starts from.
struct SelezionePrimaNota {
    int societa = 0;
    int banca = 0;                  // `codclifor`; 0 all
    int categoria = 0;              // `codcategoria`; 0 all
    QDate dal;                      // first movement date; invalid: no bound
    QDate al;                       // last movement date; invalid: no bound
    Decimal saldoIniziale;          // zero: none
    QDate dataSaldoIniziale;        // movements from this day on count towards the final balance
    QString descrizioneBanca;       // shown by the view ("T U T T I" when blank)
    QString descrizioneCategoria;   // shown by the view ("T U T T E" when blank)
};

// The condition of the selection's movements on `pnota`, with its values.
data::CondizioneSql condizioneMovimenti(const SelezionePrimaNota &s);

// The sums of the view.  Dare and Avere follow `da`, and a `tipo` other
// than "F" turns the movement's sign round; the final balance starts from
// the opening balance and takes every movement dated on or after its day,
// whatever its `tipo`.
struct TotaliPrimaNota {
    qint64 movimenti = 0;
    Decimal dare;
    Decimal avere;
    Decimal saldo;                  // dare - avere
    Decimal finale;
};

// One movement's share of the totals, by its `da`, `tipo`, amount and date.
void aggiungiMovimento(TotaliPrimaNota &t, const SelezionePrimaNota &s, const QString &da, const QString &tipo,
                       Decimal importo, const QDate &data);

// The totals of the selection, read in one pass; an empty amount counts
// as 0.
Result<TotaliPrimaNota> totaliPrimaNota(const data::Database &db, const SelezionePrimaNota &s);

// The selection's movements in the view's order (date, then code): the
// rows the print walks.
Result<data::Rows> movimentiPrimaNota(const data::Database &db, const SelezionePrimaNota &s);

// A movement entered or corrected by hand, as its window holds it.
struct MovimentoManuale {
    int societa = 0;
    qint64 banca = 0;               // `codclifor`
    QString descrizioneBanca;       // `dscbanca`, written blank-padded to 35
    int categoria = 0;
    std::optional<qint64> numeroDocumento;
    QDate dataDocumento;
    Decimal importo;
    QDate dataRegistrazione;        // invalid: none
    bool incasso = true;            // "D" receipt, else "A" payment
    QString note;
};

// Stores a new movement in one write transaction, its code the company's
// highest + 1 taken inside it (the same count the sale registration
// uses).  Returns the code.
Result<qint64> registraMovimento(const data::Database &db, const MovimentoManuale &m);

// The movement `codice` of the company; none when it is not on file.
Result<std::optional<data::Row>> leggiMovimento(const data::Database &db, int societa, qint64 codice);

// Rewrites the movement `codice` of the company (bank, category, dates,
// number, amount, kind, note; its payment term stays its own) and, when the bank changed, its
// `dscbanca`.  A movement gone meanwhile is refused with
// MsgMovimentoScomparso (Causa::Scomparsa) and nothing is written.
Status aggiornaMovimento(const data::Database &db, qint64 codice, const MovimentoManuale &m, bool bancaCambiata);

// Deletes the movement `codice` of the company; one already gone is
// refused with MsgMovimentoScomparso.
Status eliminaMovimento(const data::Database &db, int societa, qint64 codice);

// The description of a bank and of a category of cash movements (empty
// when it is not on file).
Result<QString> descrizioneBanca(const data::Database &db, qint64 codice);
Result<QString> descrizioneCategoria(const data::Database &db, int codice);

} // namespace vesk::cashbook
