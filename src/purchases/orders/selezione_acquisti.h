#pragma once
// The body of the purchase selection dialogs (`ord03` supplier orders,
// `ord14` supplier delivery notes, `fat05` returns to suppliers): the
// document type with the last number of its series, the typed year, the
// ranges of dates and numbers, the supplier, the status options where the
// dialog has them; "Gestione" hands the selection to the dialog's list,
// "Nuovo" opens its editor on a new document, "Uscita" and Esc close.
// The dialogs differ only in the variant they give.  Each stays open
// behind the window it opens, which brings it back when it closes.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "documents/selezione_documenti.h"

#include <QWidget>

#include <optional>

class QPushButton;

namespace vesk::purchases::orders {

struct VarianteSelezione {
    QString tipo;                       // the document type at opening
    bool sceltaTipo = true;             // the type combo and "Ultimo Numero "
    QList<OpzioneStato> stati;          // the status options (none: no status)
    bool nuovo = true;                  // the "Nuovo" button
    // Enter in the supplier's code (and, with `invioNome`, in its name)
    // goes on to "Gestione"; otherwise to the name.
    bool invioAGestione = true;
    bool invioNome = false;
    QString elenco;                     // the window "Gestione" shows
    QString editore;                    // the window "Nuovo" shows
};

class SelezioneAcquisti : public QWidget, public Caricabile {
    Q_OBJECT
public:
    // Loads afresh: the typed year shows the working year (this year when
    // none), the dialog's type with the last number of its series, no
    // bounds, supplier "0", the first status.  The session stays as it is.
    bool carica() override;

    ModuloSelezioneDocumenti selezione;
    QPushButton *Command1 = nullptr;    // "Gestione"
    QPushButton *Command2 = nullptr;    // "Nuovo", for a dialog that has it
    QPushButton *Command3 = nullptr;    // "Uscita"

    // "Gestione": the list of the documents the boxes select.
    void gestione();
    // "Nuovo": the editor on a new document of the type and year shown.
    void nuovo();

protected:
    SelezioneAcquisti(VarianteSelezione variante, QWidget *parent);

    // Shows the list on the selection; the window shown, or none.
    virtual QWidget *apriElenco(const documents::SelezioneDocumenti &s) = 0;
    // Shows the editor on a new document of `anno` and type `tipo`.
    virtual QWidget *apriEditore(int anno, const QString &tipo) = 0;
    // The caption, once the session is known.
    virtual QString titolo() const = 0;

    // The year box, or none after its refusal.
    std::optional<int> annoDigitato();

    const VarianteSelezione variante_;
    data::Database db_;

private:
    Campi campi_;
};

} // namespace vesk::purchases::orders
