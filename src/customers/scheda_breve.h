#pragma once
// What the two one-page customer windows share: the identity, address,
// telephone, bank, payment, agent, price-list and billing-customer boxes,
// their lists, the document type, the Enter chain and the values a save
// takes from them.  Every choice comes from the row chosen in its list.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace vesk {

class SchedaBreve : public QWidget, public Caricabile {
    Q_OBJECT
public:
    QLineEdit *desclw = nullptr, *codfiw = nullptr, *pivaw = nullptr, *indirw = nullptr, *capw = nullptr,
              *cittaw = nullptr, *provw = nullptr, *naziow = nullptr;
    QGroupBox *framePagamenti = nullptr;    // "Pagamenti"
    QComboBox *DBCombo2 = nullptr, *DBCombo6 = nullptr;     // "1°", "2°"
    QGroupBox *frameTelefoni = nullptr;     // "Telefoni:"
    QLineEdit *tel1w = nullptr, *tel2w = nullptr, *faxw = nullptr;
    QGroupBox *frameBanca = nullptr;        // "Banca:"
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

protected:
    explicit SchedaBreve(QWidget *parent = nullptr);

    // The shared boxes, for the window's field table.
    static QList<Campo> campiComuni();
    // The shared rows of the window, below its code row.
    void disponiComuni(QVBoxLayout *v, const QString &etichettaAgente);
    void collegaComuni();
    // The company database and the five lists; false after a message.
    bool apriArchivio();
    // Enter on `casella` moves along the chain; on the save button it saves.
    void installaCatena(QList<QWidget *> catena);
    virtual void invioSalva() = 0;

    // Shows the row of `combo` whose code is `codice`, when it has a name.
    static void mostraCodice(QComboBox *combo, const QVariant &codice);
    // The payment terms, price list, agent and billing customer of a
    // stored row; nothing for a field that holds no value.
    void mostraScelte(const data::Row &riga);
    // The values of the lists, the document type and "Fatt.Unica".
    data::Values scelte() const;
    // Refuses an empty name, then an empty first payment term.
    bool nomeEPagamento();
    void chiaro();
    void pubblica();
    static void riporta(QWidget *finestra);

    bool eventFilter(QObject *obj, QEvent *ev) override;

    Campi campi_;
    data::Database db_;
    QString listino_;
    int agente_ = 0;
    qint32 codfat_ = 0;
    QString desfat_;
    QString disk_, unica_;
    QList<QWidget *> catena_;
};

} // namespace vesk
