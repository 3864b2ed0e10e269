#pragma once
// The card of one item, shared by the creation card art03a and the
// modification card art03: the same boxes, combos, options and frames,
// the lists of the combos, the cost computation over the "Costo
// Acquisto" boxes, the highlight and the Enter chain.  Each card adds its
// own loading, its own checks and its own save.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "items/costo.h"
#include "items/regole_scheda_articolo.h"

#include <QWidget>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vesk {

// The refusals both cards show in the same words.
namespace scheda {
inline const QString DatiErrati = QStringLiteral("ATTENZIONE !!! Dati immessi non corretti ...");
inline const QString Ean01 = QStringLiteral("ean01");

inline bool vuoto(const QString &testo) { return testo.trimmed().isEmpty(); }
} // namespace scheda

class SchedaArticoloComune : public QWidget, public Caricabile {
    Q_OBJECT
public:
    // Creation and modification differ in a few labels, in the Enter
    // chain (the modification card passes through the goods discount) and
    // in what the average cost box shows after the computation.
    enum class Uso { Creazione, Modifica };

    ~SchedaArticoloComune() override;

    // Top
    QLineEdit *codarw = nullptr, *desarw = nullptr, *imbarw = nullptr, *Annocw = nullptr;
    QComboBox *DBCombo2 = nullptr;          // "Gruppo Merceologico"
    QComboBox *DBCombo1 = nullptr;          // "U.M. Acquisto"
    QComboBox *DBCombo5 = nullptr;          // "U.M.Vendita"
    QComboBox *DBCombo3 = nullptr;          // "Fornitore"
    QComboBox *DBCombo4 = nullptr;          // "Aliquota Iva"
    // "Posizione"
    QGroupBox *framePosizione = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QLineEdit *slottw = nullptr;
    // "Gestione"
    QGroupBox *frameGestione = nullptr;
    QRadioButton *Option3 = nullptr, *Option4 = nullptr, *Option5 = nullptr;
    // "Costo Acquisto"
    QGroupBox *frameCosto = nullptr;
    QLineEdit *cosbaw = nullptr, *sco1w = nullptr, *sco2w = nullptr, *sco3w = nullptr, *smw = nullptr,
              *conaiw = nullptr, *cosfiw = nullptr;
    // "Quantità Movimentate"
    QGroupBox *frameQuantita = nullptr;
    QLineEdit *qinvw = nullptr, *qacqw = nullptr, *qvenw = nullptr, *qgiaw = nullptr, *qresw = nullptr,
              *valgiaw = nullptr, *cosmpw = nullptr;
    // "Controllo"
    QGroupBox *frameControllo = nullptr;
    QLineEdit *scominw = nullptr, *qtariow = nullptr, *dtregw = nullptr, *artfow = nullptr, *codartcliw = nullptr,
              *codartcl2w = nullptr;
    QLineEdit *ultdatavenw = nullptr;       // "Data Ult.Vend.", on the modification card only
    // "Gestione Articolo"
    QGroupBox *frameArticolo = nullptr;
    QRadioButton *pri = nullptr, *sec = nullptr;
    QComboBox *DBCombo6 = nullptr;          // "Articolo primario"
    QLineEdit *umpriw = nullptr;
    QLineEdit *codpriw = nullptr;           // the primary item's code, on the modification card only
    // Buttons
    QPushButton *Command2 = nullptr;        // save
    QPushButton *Cmdann = nullptr;          // exit without saving
    QPushButton *Command5 = nullptr;        // recompute the cost

    // Validates and writes the item.
    virtual void creo() = 0;
    // The cost computation over the "Costo Acquisto" boxes; `mostraErrore`
    // tells whether a box that holds no number is reported.  False when
    // nothing was computed.
    bool calcola(bool mostraErrore);
    // Every box and combo back to white.
    virtual void chiaro();

protected:
    SchedaArticoloComune(Uso uso, const QString &nome, QWidget *parent);

    bool eventFilter(QObject *obj, QEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

    // The company database; false once the failure was shown.
    bool apriArchivio();
    // The rows of the six combos.
    bool riempiListe();
    // The card's keys: highlight, the Enter chain, the cost boxes.
    void preparaTasti();
    // Tab goes through the boxes in the order of their rows, then through
    // the buttons left to right; the cards call it once their buttons are
    // all in the row.
    void ordineTab();
    virtual void scegliPrimario(int indice);
    void primario();
    void secondario();
    // Shows `testo` as an error and resets the highlights.
    void ferma(const QString &testo);
    // The checks of the save (items::controllaSchedaArticolo) over what
    // the card holds; false once the refusal was shown: in the box it is
    // about, or with the highlights reset (the description box yellow).
    bool controllaScheda();
    // The box that holds the cost field `casella`.
    QLineEdit *casellaCosto(items::CasellaCosto casella) const;

    const Uso uso_;
    const QString nome_;
    Campi campi_;
    data::Database db_;
    QList<QLineEdit *> caselleCosto_;
    // Boxes that never turn yellow.
    QList<QWidget *> maiGialle_;
    // Where a card adds its own buttons.
    QHBoxLayout *pulsanti_ = nullptr;

    // The card's own choices.
    QString umAcquisto_, umVendita_, codiceIva_, gruppo_, fornitore_, primario_;
    QString listino_ = QStringLiteral("1");
    QString gestione_ = QStringLiteral("M");
    int prisec_ = 1;

private:
    void costruisci();
    void collega();
    void scegliUnitaAcquisto(int indice);
    void scegliUnitaVendita(int indice);
    void scegliIva(int indice);
};

} // namespace vesk
