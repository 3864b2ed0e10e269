#pragma once
// What the search windows share: the frame "Documenti" (document type,
// number and date ranges), the party's frame (a customer or a supplier,
// looked up and picked as the selection dialogs do), the frame
// "Articoli" with its two item pickers, the progress bar and the buttons
// "Elabora" and "Uscita".  The focused box turns light green.  A run reads
// the boxes as the selection dialogs read them, refusing what cannot be
// read, and shows its result window loaded afresh.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "documents/selezione_documenti.h"
#include "searches/ricerche.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vesk::searches {

// What tells one search window from another: whose party its frame
// shows, the types its list offers (those of side `posi`, every type when
// empty, and the types `ancheTipi`), and whether it searches by items.
// Without items, Enter in the party's code goes to "Elabora".
struct FormaRicerca {
    documents::Lato lato = documents::Lato::Vendita;
    QString posi;
    QStringList ancheTipi = {};
    bool articoli = true;
};

class FinestraRicerca : public QWidget, public Caricabile {
    Q_OBJECT
public:
    // The company's archive, the type list filled, the boxes at their
    // defaults: "Dalla Data" the first of January of this year, both
    // numbers 0, nothing else.
    bool carica() override;

    QComboBox *DBCombo1 = nullptr;      // "Tipo Documento"
    QLineEdit *numdaw = nullptr;        // "Dal Numero"
    QLineEdit *numaaw = nullptr;        // "Al Numero"
    QLineEdit *data1w = nullptr;        // "Dalla Data"
    QLineEdit *data2w = nullptr;        // "Alla Data"
    QLineEdit *indirw = nullptr;        // "Indirizzo"
    QLineEdit *capw = nullptr;          // "Cap"
    QLineEdit *cittaw = nullptr;        // "Città"
    QLineEdit *prw = nullptr;           // "Prov."
    QLineEdit *codar1w = nullptr;       // "Dall'Articolo"
    QLineEdit *desar1w = nullptr;
    QLineEdit *codar2w = nullptr;       // "All'Articolo"
    QLineEdit *desar2w = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *Command1 = nullptr;    // "Elabora"
    QPushButton *Command2 = nullptr;    // "Uscita", "Uscita programma"

    // The boxes back to white (the focus colour moves on its own).
    void chiaro();
    // The type the combo shows (empty: none).
    QString tipoScelto() const;
    // Command1.
    virtual void elabora() = 0;

protected:
    FinestraRicerca(FormaRicerca forma, QWidget *parent);

    // The rows of the window: the documents', the party's, `proprie` (a
    // frame of the window's own), the items' (when it searches by items);
    // then the layout, the keys, the Enter chain ending on "Elabora" and
    // the tab order.
    void costruisci(const QList<Campo> &proprie);
    // The bounds typed, or the refusal shown on its box.
    std::optional<documents::SelezioneDocumenti> leggiLimiti();
    // The result of a run: the message of a line search that found
    // nothing, else the window `righe` or `documenti` loaded afresh.
    void mostraEsito(const EsitoRicerca &esito, const QString &righe, const QString &documenti);
    // The bar's progress during a run.
    Avanzamento avanzamento();
    // A picker opened by this window: "Elabora" waits until it closes, so
    // a run never starts without the choice being made.
    void attendiScelta(QWidget *picker);

    data::Database db_;
    Campi campi_;
    CaselleParte parte_;
    int societa_ = 0;

private:
    QList<Campo> righeDocumenti();
    QList<Campo> righeParte();
    QList<Campo> righeArticoli();

    FormaRicerca forma_;
    QList<QPointer<QWidget>> scelte_;   // the pickers open for this window
};

} // namespace vesk::searches
