#pragma once
// The checks of an item card's save, in their order: the description, the
// code, the VAT code, the final cost, the units and the supplier, then the
// cost values, which may not be negative (nor a discount above 100).  The
// creation card and the modification card differ in two messages and in
// the order of the unit and supplier checks.

#include <QString>
#include <optional>

namespace vesk::items {

inline const QString MancaCodiceArticolo = QStringLiteral("ATTENZIONE !!!. Il codice articolo non può essere nullo...");
inline const QString MancaIvaArticolo = QStringLiteral("ATTENZIONE !!!. L'aliquota iva  non può essere nulla...");
inline const QString CostoFinitoZero = QStringLiteral("ATTENZIONE !!!. Il Costo Finito non può essere zero...");
inline const QString MancaUnitaArticolo =
    QStringLiteral("ATTENZIONE !!!. L'unità di Misura non può essere blanks...");
inline const QString MancaDescrizioneNuovo =
    QStringLiteral("ATTENZIONE !!!.La Descrizione articolo deve essere inserito !!!");
inline const QString MancaDescrizioneModifica =
    QStringLiteral("ATTENZIONE !!!.Il Descrizione articolo deve essere inserito !!!");
inline const QString MancaFornitoreNuovo = QStringLiteral("ATTENZIONE !!!. Il Fornitore non è stato inserito !!!");
inline const QString MancaFornitoreModifica = QStringLiteral("ATTENZIONE !!!. Il fornitore non è stato inserito ...");

// Where suppliers are made, told after a missing supplier: a new company
// has none yet.
inline const QString DoveSiInserisconoIFornitori =
    QStringLiteral("I fornitori si inseriscono dal menu Fornitori, voce Archivio Fornitori.");
// The missing supplier's message of each card, saying where suppliers
// are made.
QString fornitoreMancante(bool nuovo);
// "ATTENZIONE !!!. L'unità di Misura non può essere blanks... (U.M. Acquisto)":
// the unit's message naming the box of the two that is empty.
QString unitaMancante(const QString &etichetta);

// "ATTENZIONE !!! Il campo Costo Base deve contenere un numero"
QString campoNonNumerico(const QString &etichetta);
// "ATTENZIONE !!! Il campo Conai non può essere negativo"
QString campoNegativo(const QString &etichetta);
// "ATTENZIONE !!! Il campo 1° Sconto non può superare 100"
QString scontoOltreCento(const QString &etichetta);

// What the card holds when it saves: the box texts as typed and its own
// choices.
struct DatiSchedaArticolo {
    QString codice, descrizione, codiceIva, umAcquisto, umVendita, fornitore;
    QString base, sconto1, sconto2, sconto3, conai, finito, medio;
};

enum class UsoScheda { Creazione, Modifica };

// The box a refusal is about.
enum class CampoScheda { Descrizione, Codice, Iva, Finito, UnitaAcquisto, UnitaVendita, Fornitore, Base, Sconto1, Sconto2, Sconto3, Conai, Medio };

struct RifiutoScheda {
    QString testo;
    CampoScheda campo;
    // The refused value is in the box itself: the box is shown as the one
    // to mend.  Otherwise the card only shows the message.
    bool nelCampo = false;
};

// The first check that fails, or none.  Empty cost boxes count as 0.
std::optional<RifiutoScheda> controllaSchedaArticolo(const DatiSchedaArticolo &dati, UsoScheda uso);

} // namespace vesk::items
