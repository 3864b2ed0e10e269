#pragma once
// art03a - "Creazione  Articoli": the card of a new item.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vesk {

class art03a : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(art03a)
public:
    explicit art03a(QWidget *parent = nullptr);
    ~art03a() override;

    // A fresh card: defaults, the proposed code in numeric mode, the lists.
    bool carica() override;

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
    // "Gestione Articolo"
    QGroupBox *frameArticolo = nullptr;
    QRadioButton *pri = nullptr, *sec = nullptr;
    QComboBox *DBCombo6 = nullptr;          // "Articolo primario"
    QLineEdit *umpriw = nullptr;
    // Buttons
    QPushButton *Command2 = nullptr;        // save
    QPushButton *Cmdann = nullptr;          // exit without saving
    QPushButton *Command5 = nullptr;        // "Calcola"

    // Validates and adds the item.
    void creo();
    // The cost computation over the "Costo Acquisto" boxes; `mostraErrore`
    // tells whether a box that holds no number is reported.  False when
    // nothing was computed.
    bool calcola(bool mostraErrore);
    void chiaro();
    void annulla();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    void costruisci();
    void collega();
    bool riempiListe();
    void valoriIniziali();
    void invio(QWidget *casella);
    void scegliUnitaAcquisto(int indice);
    void scegliUnitaVendita(int indice);
    void scegliIva(int indice);
    void scegliPrimario(int indice);
    void primario();
    void secondario();
    std::optional<data::Values> leggiArticolo();
    void salvato();

    Campi campi_;
    data::Database db_;
    QList<QWidget *> catena_;
    QList<QLineEdit *> caselleCosto_;

    // The card's own choices.
    QString umAcquisto_, umVendita_, codiceIva_, gruppo_, fornitore_, primario_;
    QString listino_ = QStringLiteral("1");
    QString gestione_ = QStringLiteral("M");
    int prisec_ = 1;
};

} // namespace vesk
