#pragma once
// The agents' turnover: the invoices of one agent within a selection,
// with their commission by price list or by markup bands, their sums, and
// the two printed reports.

#include "data/database.h"
#include "data/decimal.h"
#include "commissions/provvigioni_agente.h"

#include <QDate>
#include <optional>

namespace vesk {
class Stampa;
}

namespace vesk::sales::invoicing {

// What the turnover selection hands to the reports (the working year is
// never changed: the year travels here).
struct SelezioneFatturato {
    int agente = 0;
    QString descrizioneAgente;
    int anno = 0;
    std::optional<QDate> dal;           // none: no lower date bound
    std::optional<QDate> al;            // none: no upper date bound
    qint64 numeroDal = 0;               // 0: no lower number bound
    qint64 numeroAl = 0;                // 0: no upper number bound
    int cliente = 0;                    // 0: every customer
    bool daTabella = false;             // false "Da listini", true "Da tabella"
};

// One invoice of the report with its commission.
struct FatturaAgente {
    qint64 numero = 0;
    QDate data;
    QString cliente;                    // dsccliente
    QString sede;                       // dscsede
    QString codlis;
    QString tipodoc;
    std::optional<Decimal> imponibile;  // totimp
    std::optional<Decimal> iva;         // totiva
    std::optional<Decimal> totale;
    // The lines: kept for the report by markup bands, whose print shows
    // them; the report by price list drops them once its commission is
    // computed.
    QList<commissions::RigaProvvigione> righe;
    // Under the bands, one entry per line (the cost-control lines).
    QList<commissions::ProvvigioneRiga> provvigioniRighe;
    commissions::SommaProvvigioni provvigione;
};

// The invoices of the selection in number order, with their lines and
// commissions, read by one query; the agent's percentages and the bands
// are read once.
Result<QList<FatturaAgente>> leggiFatturato(const data::Database &db, const SelezioneFatturato &selezione);

// The sums of the report, exact.
struct TotaliFatturato {
    Decimal imponibile;
    Decimal iva;
    Decimal totale;
    commissions::SommaProvvigioni provvigioni;
};
TotaliFatturato totaliFatturato(const QList<FatturaAgente> &fatture);

// The two printed reports, drawn on `s` without ending the document:
// " FATTURATO AGENTE " by price list, and the report by markup bands
// (with the cost-control lines when `costi`).
void stampaFatturatoListini(Stampa &s, const QList<FatturaAgente> &fatture, const SelezioneFatturato &selezione,
                            const QString &societa, const QDate &oggi);
void stampaFatturatoTabella(Stampa &s, const QList<FatturaAgente> &fatture, const SelezioneFatturato &selezione,
                            const QString &societa, const QDate &oggi, bool costi);

} // namespace vesk::sales::invoicing
