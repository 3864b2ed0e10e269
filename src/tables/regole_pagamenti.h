#pragma once
// What the payment-term and payment-method windows share: their messages,
// the checks of their boxes, the records they write and the bank list of
// the payment methods.

#include "core/tabella_gestita.h"

#include <QStringList>


namespace vesk::tables {

inline const QString MancaPagamento = QStringLiteral("ATTENZIONE ! ! ! .Il campo Pagamento deve essere inserito !!!");
inline const QString RateZero =
    QStringLiteral("ATTENZIONE ! ! ! .Il campo Numero Rate deve essere diverso da zero ...");
inline const QString FineMeseErrato =
    QStringLiteral("ATTENZIONE ! ! ! .Il campo Fine mese deve contenere Si o No ...");
inline const QString DomandaPagamento =
    QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Pagamento...");

// The box that refuses a payment term, in the order the checks run.
enum class CampoRifiutato { Nessuno, NumeroRate, FineMese };
CampoRifiutato controllaTermine(const QString &numeroRate, const QString &fineMese);

// The columns of `tabsca` besides code and description; `giorni` holds
// the six day boxes in order.
RecordTabella recordTermine(const QString &numeroRate, const QStringList &giorni, const QString &fineMese,
                            const QString &note);
inline const QStringList ColonneGiorni = {QStringLiteral("tprima"), QStringLiteral("tseconda"),
                                          QStringLiteral("tterza"), QStringLiteral("tquarta"),
                                          QStringLiteral("tquinta"), QStringLiteral("tsesta")};

// The days proposed for the first instalments: 30, 60 and 90 for 1 to 3
// instalments; nothing for any other number.
QStringList giorniProposti(double numeroRate);

// The columns of `pagamenti` besides code and description.
RecordTabella recordModalita(const QString &numeroRate, const QString &giorni, const QString &note, qint64 banca);


} // namespace vesk::tables
