#pragma once
// The customer of an order as the order editor checks it: the lock that
// holds back a customer past a due date until the lock password releases
// it, the header built from the customer found, and the notice shown when
// the order becomes a document the customer is not delivered with.

#include "data/database.h"
#include "documents/controlli_cliente.h"
#include "sales/orders/ordini.h"

#include <QDate>
#include <optional>

namespace vesk::sales::orders {

inline const QString AvvisoFattura = QStringLiteral("ATTENZIONE !!!! Il Cliente va consegnato con Fattura Immediata !!!");
inline const QString AvvisoBolla = QStringLiteral("ATTENZIONE !!!! Il Cliente va consegnato con Bolla !!!");

// Customer `cliente` of an order of `societa` on `oggi`, on the way to a
// save or a conversion: a suspended customer is refused
// (`documents::MsgClienteSospeso`); one with a due date still to be paid
// is held, the answer being that date, unless `sbloccato` is that very
// customer (the lock password released it in this editor); otherwise
// none: the customer may go on.  A customer not on file is not held here.
Result<std::optional<QDate>> clienteBloccato(const data::Database &db, int societa, qint64 cliente,
                                               qint64 sbloccato, const QDate &oggi);

// The header to save from `base` (key, date, customer code, site, list,
// operator) and the customer found for its code, `cliente`, whose name the
// editor shows as `nomeMostrato`: refused, in this order, for year 0
// (`MsgAnnoZero`), customer code 0 (`MsgClienteZero`), a customer without
// VAT number (`MsgSenzaPartitaIva`), no customer name
// (`MsgClienteInesistente`).  The header takes the customer's name, agent
// and payment.
Result<TestataOrdine> testataDelCliente(const TestataOrdine &base, const std::optional<documents::DatiCliente> &cliente,
                                        const QString &nomeMostrato);

// What an order becomes.
enum class Conversione { Bolla, Fattura };
// The notice before the order becomes `verso`, when its customer is
// delivered the other way (`consegna` "F": immediate invoice, "B":
// delivery note); none otherwise.
std::optional<QString> avvisoConversione(Conversione verso, const std::optional<documents::DatiCliente> &cliente);

} // namespace vesk::sales::orders
