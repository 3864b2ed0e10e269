#pragma once
// The rules of a customer order's header: its key, how its editor is
// opened, its states, the header save that numbers a new order inside its
// own transaction, the cancellation, and the conditions of the order list.

#include "data/database.h"
#include "documents/dichiarazione.h"
#include "documents/parte.h"
#include "documents/salvataggio.h"

#include <QDate>
#include <optional>

namespace vesk::sales::orders {

// The order states of `flagfa`.
inline const QString StatoInCorso = QStringLiteral("L");
inline const QString StatoBollettato = QStringLiteral("B");
inline const QString StatoFatturato = QStringLiteral("F");
inline const QString StatoAnnullato = QStringLiteral("A");

// Line kinds of `bflag1`.
inline const QString RigaVendita = QStringLiteral("V");
inline const QString RigaOmaggio = QStringLiteral("O");
inline const QString RigaScontoMerci = QStringLiteral("S");

inline const QString MsgNumeroZero = QStringLiteral("ATTENZIONE !!!! Numero ordine è zero ...");
using documents::MsgAnnoZero;
inline const QString MsgClienteZero = QStringLiteral("ATTENZIONE !!!! Codice Cliente  è zero ...");
inline const QString MsgSenzaPartitaIva = QStringLiteral("ATTENZIONE !!!! Cliente senza Partita Iva ...");
inline const QString MsgClienteInesistente = QStringLiteral("ATTENZIONE !!!! Cliente non esiste in archivio ...");
using documents::sedeEstranea;
inline const QString DomandaElimina = QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare questo Ordine ?");
inline const QString TitoloElimina = QStringLiteral("Cancellazione Ordine");

struct ChiaveOrdine {
    int societa = 0;
    int anno = 0;
    qint64 numero = 0;      // 0: a new order, numbered at its first save
    friend bool operator==(const ChiaveOrdine &, const ChiaveOrdine &) = default;
};

// What the order editor is opened with: the order (number 0 for a new
// one) and, for a new one, the date it starts with.
struct AperturaOrdine {
    ChiaveOrdine chiave;
    QDate data;
    // The price list the opener last saw for the order: shown until the
    // order's customer is found.
    QString listino;
    // The lock password released the order's customer in the window that
    // hands the order on: it is not held back again for this order.
    bool clienteSbloccato = false;
};

// The tables of the orders as the document rules reach them.
documents::Disposizione disposizioneOrdini();
// The customer orders as the document core knows them ("ordini"): the
// orders' line total, totals summed from the lines, a new order numbered
// after the highest of its company and year.
const documents::DichiarazioneDocumento &regoleOrdini();

// The stored header of an order, or none.
Result<std::optional<data::Row>> leggiOrdine(const data::Database &db, const ChiaveOrdine &chiave);


// The header as the editor saves it.
struct TestataOrdine {
    ChiaveOrdine chiave;        // number 0: a new order, numbered by the save
    QString data;               // the date box's text, day/month/year
    qint64 cliente = 0;
    QString dsccliente;
    int codsede = 0;
    QString dscsede;
    QString codlis;
    int agente = 0;
    int commesso = 0;
    int codpagamento = 0;
    // The department, written only when given (the editor keeps the stored one).
    std::optional<int> codrep;
    // A new order under the number of `chiave` (not 0) instead of the
    // highest plus one: refused when an order of the company and year
    // already has it.
    bool numeroDato = false;
};

// The save of the header, in one write transaction: a new order takes the
// highest number of its company and year plus one, read inside the
// transaction; an existing open order is written again with `flagfa` "L"
// and an empty `regis`; a closed one is refused by the document states.
// A date that is not a date is refused with "La data inserita non è
// corretta !!!" and nothing is written.  The answer is the order's key.
Result<ChiaveOrdine> salvaTestata(const data::Database &db, const TestataOrdine &t);

// The document save of that header, for a caller that adds its lines.
documents::SalvataggioDocumento salvataggioTestata(const TestataOrdine &t);

// Cancels an open order: `flagfa` "A", its lines kept.  An order never
// stored changes nothing.
Status annullaOrdine(const data::Database &db, const ChiaveOrdine &chiave);

// The name of the department `codice`; empty when there is none.
Result<QString> descrizioneReparto(const data::Database &db, int codice);

// The status options of the order list.
enum class StatoElenco { InCorso, Bollettati, Fatturati, Annullati };
QString letteraStato(StatoElenco s);

// The condition of the order list: the orders of `anno` and `societa` in
// `stato`, with its values.
struct CondizioneElenco {
    QString sql;
    QVariantList valori;
};
CondizioneElenco condizioneElenco(int societa, int anno, StatoElenco stato);
// The open orders of one date (the list's search by " Data Ordine").
CondizioneElenco condizioneData(int societa, const QDate &data);
// Whether the list's condition holds any order.
Result<bool> ciSonoOrdini(const data::Database &db, const CondizioneElenco &c);

} // namespace vesk::sales::orders
