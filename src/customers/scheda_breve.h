#pragma once
// What the two one-page customer windows share: the identity, address,
// telephone, bank, payment, agent, price-list and billing-customer boxes,
// their lists, the document type, the Enter chain and the values a save
// takes from them.  Every choice comes from the row chosen in its list.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace vesk {

class GuardiaModifiche;

class SchedaBreve : public QWidget, public Caricabile {
    Q_OBJECT
public:
    QLineEdit *desclw = nullptr, *codfiw = nullptr, *pivaw = nullptr, *indirw = nullptr, *capw = nullptr,
              *cittaw = nullptr, *provw = nullptr, *naziow = nullptr;
    QComboBox *DBCombo2 = nullptr, *DBCombo6 = nullptr;     // "Pagamenti": "1°", "2°"
    QLineEdit *tel1w = nullptr, *tel2w = nullptr, *faxw = nullptr;
    QLineEdit *bancaw = nullptr, *abiww = nullptr, *cabww = nullptr, *ccw = nullptr;
    QLineEdit *sconw = nullptr, *dtattiw = nullptr;
    QComboBox *DBCombo1 = nullptr;          // agent
    QComboBox *DBCombo3 = nullptr;          // "Listino"
    QComboBox *DBCombo4 = nullptr;          // "Cliente Fatturazione"
    QGroupBox *frameTipoDocumento = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;    // "Bolla", "Fattura"
    QCheckBox *Check3 = nullptr;            // "Dischetto" / "Dsk Zezad"
    QCheckBox *Check4 = nullptr;            // "Fatt.Unica" / "F.Unica"
    QPlainTextEdit *notew = nullptr;
    QPushButton *Command4 = nullptr;        // save
    QPushButton *Command2 = nullptr;        // payment terms window
    QPushButton *Command1 = nullptr;        // "Sedi "
    QPushButton *Command6 = nullptr;        // exit

    // The save; true when the customer was stored.
    virtual bool creo() = 0;

protected:
    explicit SchedaBreve(QWidget *parent = nullptr);

    // The shared rows of the window's field table, in the order Enter goes
    // through them; the agent's list is labelled `etichettaAgente`.
    QList<Campo> campiComuni(const QString &etichettaAgente);
    // Lays the card out on `v` from its field table, with Tab and Enter
    // in the table's order; Enter in the last box moves to the save button.
    void disponi(QVBoxLayout *v);
    void collegaComuni();
    // The company database, the keys and the five lists; false after a
    // message.
    bool apriArchivio();
    // Enter on the save button saves.
    virtual void invioSalva() = 0;

    // The values of the lists a save writes besides those the field table
    // reads (an unchosen list is written as none), the document type and
    // "Fatt.Unica".
    void completaScelte(data::Values &valori) const;
    // Refuses an empty name, then an empty first payment term.
    bool nomeEPagamento();
    // The shared checks of the master data about to be written for the
    // customer `codice` (none: a new one); false after the refusal, or a
    // question answered No.
    bool datiAnagraficiAccettati(const data::Values &valori, std::optional<qint64> codice);
    void chiaro();
    void pubblica();
    static void riporta(QWidget *finestra);

    bool eventFilter(QObject *obj, QEvent *ev) override;

    Campi campi_;
    // Asks before a close throws away what was typed.
    GuardiaModifiche *guardia_ = nullptr;
    data::Database db_;
    QString desfat_;
    QString disk_, unica_;

private:
    QWidget *costruisciDocumento(QWidget *genitore);
};

} // namespace vesk
