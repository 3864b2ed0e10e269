#pragma once
// The electronic invoice mapped to the file's elements: the customer
// (transmission data and party), the body (document data, the lines by
// the price rule, the delivery-note references, the VAT summary groups)
// and the exchange system's arithmetic on them, each amount as the file
// writes it.  A fault that makes the file impossible is a refusal with its
// reason in plain Italian.

#include "data/database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace vesk::sales::emesse::fatturapa {

// Numbers as the format writes them: "." for decimals whatever the locale.
QString importo(Decimal d);
Decimal assoluto(Decimal d);
// A quantity with every decimal it has, at least three.
QString quantita(Decimal d);
// A price with the five decimals a price carries.
QString prezzoUnitario(Decimal d);
// A discount the format's percentage (two decimals, at most 100) holds.
bool scontoInPercentuale(Decimal sconto);
// The discount of one unit as an amount: price x discount / 100, signed
// like the price, to the eight decimals the format allows.
QString scontoUnitario(Decimal prezzo, Decimal sconto);

// What the file's coded fields accept.
bool soloLettereCifre(const QString &s, int minimo, int massimo);
bool soloCifre(const QString &s, int quante);
bool provinciaValida(const QString &p);

// A legal name goes into the file as it is stored: apostrophes, full
// stops and letter case are part of it.  Only a blank name, which the
// file cannot hold, becomes "ABCD".
QString denominazione(const QString &memorizzata);

// A VAT code: below 50 a rate that is the code itself, 50 and more no tax
// (nature N4).  The rate is written as a number with two decimals, so
// that "4" and "04" make one rate.
struct Aliquota {
    QString aliquota;   // "22.00", "0.00"
    QString natura;     // "", "N4", "N1"
    QString chiave() const { return aliquota + QLatin1Char('|') + natura; }
};

struct Linea {
    int numero = 0;
    QString codice;         // empty: no CodiceArticolo
    QString descrizione;
    Decimal quantita;       // without sign
    QString unita;
    Decimal prezzo;         // with the line's sign
    Decimal sconto;         // per cent, 0 = none; negative = surcharge
    Decimal totale;
    Aliquota aliquota;
    QString nota;           // AltriDatiGestionali "Note"
};

struct Gruppo {
    Aliquota aliquota;
    Decimal imponibile;
    Decimal imposta;
};

struct Ddt {
    QString numero;
    QString data;
    qint64 riga = 0;
};

struct Corpo {
    QString tipo;               // TD01, TD04
    QString data;
    QString numero;
    Decimal totale;
    std::optional<Decimal> bollo;   // stamp duty kept outside the summary
    QStringList causali;
    QList<Ddt> ddt;
    QList<Linea> linee;
    QList<Gruppo> gruppi;
};

struct Cliente {
    QString pec;
    QString destinatario;
    QString piva;
    QString codfis;
    QString nome;
    QString indirizzo;
    QString cap;
    QString comune;
    QString provincia;
};

// A refusal, and whether the customer had passed its checks (the status
// line "Elaboro fattura" is written only then).
struct Rifiuto {
    QString motivo;
    bool clienteControllato = false;
};

template <class T>
using Esito = std::variant<T, Rifiuto>;

// The invoice's customer from its `clienti` row, checked.
Esito<Cliente> cliente(const data::Row &c);

// The invoice number in one form, with no blanks: its numerator and its
// number ("FA27", "A27").
QString numeroDocumento(const QString &numeratore, const data::Row &t);

// The body of the invoice from its header and lines (`fatte`, `fatmo`),
// its number still to be set.
Esito<Corpo> corpo(const data::Row &t, const QList<data::Row> &righe);

// The exchange system's arithmetic on the amounts as written: the first
// fault, or none.
std::optional<QString> controllaConti(const Corpo &c);

} // namespace vesk::sales::emesse::fatturapa
