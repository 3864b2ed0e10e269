#pragma once
// The transport-data boxes every window that takes them shares: document
// date, departure date and time, packages, weight, the goods' appearance,
// carriage terms, who carries the goods, the reason, notes and transport
// expenses, as field rows in the order Enter goes through them (the
// reason is chosen, not reached by Enter).  The choices offer the rows of
// their tables only; each starts from code 1.  A window may take a subset
// of the rows; the boxes it leaves out stay null and read as empty.

#include "core/campi.h"
#include "documents/trasporto.h"

class QComboBox;
class QDateTime;
class QLineEdit;
class QPushButton;

namespace vesk {

class ModuloTrasporto {
public:
    QLineEdit *data1w = nullptr;        // "Data Doc."
    QLineEdit *data2w = nullptr;        // "Data Uscita"
    QLineEdit *oraw = nullptr;          // "Ora Uscita"
    QLineEdit *colliw = nullptr;        // "Nr.Colli"
    QLineEdit *pesow = nullptr;         // "Peso(Kg)"
    QComboBox *DBCombo1 = nullptr;      // "Aspetto"
    QComboBox *DBCombo2 = nullptr;      // "Porto"
    QComboBox *DBCombo3 = nullptr;      // "Trasporto a cura del"
    QComboBox *DBCombo4 = nullptr;      // "Causale"
    QLineEdit *notew = nullptr;         // "Note"
    QLineEdit *spesew = nullptr;        // "Spese Trasporto"

    // The rows, to put in a card's field table where the boxes belong:
    // every one, or those whose object names `soltanto` lists.
    QList<Campo> campi(const QStringList &soltanto = {});
    // Lays out a transport card made of `campi`: the rows, then `conferma`
    // and `uscita` on the right; Tab in the rows' order, Enter along the
    // chain to `conferma`, the box with the focus light green on light
    // grey.
    static void disponi(QWidget *finestra, Campi &campi, QPushButton *conferma, QPushButton *uscita);
    // Shows a refusal of leggiTrasporto on its box (a date with the
    // information icon).
    void rifiuta(QWidget *finestra, const documents::LetturaTrasporto &lettura) const;
    // Fills the four choices from their tables, each showing code 1 (the
    // reason `causale`; none when its table lacks it).
    Status riempi(const data::Database &db, int causale = 1);
    // The header fields the card's boxes are stored in (see
    // valoriTrasporto): all of them, or those of its rows.
    QStringList campiTestata() const;
    // The boxes a new document starts from: today, tomorrow, the time now,
    // packages, weight and expenses 0, no notes.
    void predefiniti(const QDateTime &adesso);
    // The transport data of a stored header; its empty fields take the
    // defaults (departure today, the time now, 0, the rows of code 1).
    // A description no longer among its table's rows is shown all the same.
    void mostra(const data::Row &testata, const QDateTime &adesso);
    // Shows the reason `descrizione`: its row, or the text on its own
    // when the table no longer holds it.
    void mostraCausale(const QString &descrizione);
    // Every box shows only, nothing can be typed or chosen.
    void blocca(bool si);
    // What the boxes hold, the reason shown with its status.
    documents::TrasportoDigitato digitato() const;
    // Whether the user picked a reason since the boxes were filled.
    bool causaleScelta() const { return causaleScelta_; }
    // The box a refusal points at.
    QWidget *casella(documents::CasellaTrasporto c) const;

private:
    QList<documents::VoceTrasporto> causali_;
    bool causaleScelta_ = false;
    bool seguita_ = false;      // the reason's choice is followed
};

} // namespace vesk
