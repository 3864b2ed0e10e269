#pragma once
// What the entry (`ban05a`) and the maintenance (`ban05`) of a cash
// movement share: the same boxes, combos and option buttons, the grey
// inputs with the last one clicked yellow, and `chiaro`, `azzera` and
// `contro`.  Each window adds its own opening, save and buttons.

#include "cashbook/prima_nota.h"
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
class QVBoxLayout;

namespace vesk {

class SchedaMovimento : public QWidget, public Caricabile {
    Q_OBJECT
public:
    QLineEdit *ute = nullptr;           // the company
    QComboBox *DBCombo2 = nullptr;      // category
    QComboBox *DBCombo1 = nullptr;      // bank or cash desk
    QLineEdit *dtscaw = nullptr;        // registration date
    QLineEdit *nrdocw = nullptr;        // document number
    QLineEdit *dtdocw = nullptr;        // document date
    QGroupBox *Frame1 = nullptr;        // "Tipo Movimento"
    QRadioButton *Option1 = nullptr;    // "Incasso"
    QRadioButton *Option2 = nullptr;    // "Pagamento"
    QLineEdit *imporw = nullptr;        // amount
    QLineEdit *notew = nullptr;         // note
    QPushButton *Command4 = nullptr;    // store
    QPushButton *Command1 = nullptr;
    QPushButton *Command6 = nullptr;    // exit

    // The bank and category the next store writes (0: none).
    qint64 banca() const { return banca_; }
    int categoria() const { return categoria_; }
    bool incasso() const { return incasso_; }

protected:
    struct Testi {
        QString titolo;
        QString dataRegistrazione;      // the registration date's label
        QString suggerimentoCommand1;
        QString suggerimentoCommand6;
    };
    SchedaMovimento(const Testi &testi, QWidget *parent);

    // The company database and the combos filled; false once told why.
    bool preparaArchivio(int societa);
    // Every input box back to grey (the bank box too unless
    // `bancaFissa`), then `contro`.
    void chiaro();
    // The date test: a registration date, then a document date, that is
    // not empty and not a date is named in a message.  It only warns.
    void contro();
    // Boxes and combos empty, the amount "0".
    void azzera();
    // The kind of movement: Incasso or Pagamento.
    void scegliTipo(bool incasso);
    // Shows the category `codice` in its combo.
    void mostraCategoria(int codice);
    void mostraBanca(qint64 codice);

    // The checks of a save, each showing its refusal; none when refused.
    bool controllaBanca(bool perCodice);
    std::optional<Decimal> controllaImporto(const QString &msgZero, bool gialloSeZero);
    std::optional<QDate> controllaDataDocumento();
    // The registration date: invalid when the box is empty.
    std::optional<QDate> controllaDataRegistrazione();
    std::optional<std::optional<qint64>> controllaNumero();

    // A box or combo clicked: colours reset, the box yellow.
    void cliccata(QWidget *casella);
    virtual void bancaScelta() {}

    bool eventFilter(QObject *oggetto, QEvent *evento) override;

    data::Database db_;
    Campi campi_;
    qint64 banca_ = 0;
    int categoria_ = 0;
    bool incasso_ = true;
    bool bancaFissa_ = false;       // the bank box keeps its yellow once clicked
    QList<QWidget *> cliccabili_;   // the boxes a click turns yellow

private:
    QWidget *costruisciTipo(QWidget *genitore);
};

} // namespace vesk
