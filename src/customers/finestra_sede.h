#pragma once
// What the two delivery-site windows share: the site's field rows (the
// customer heading, the site's boxes, the agent list, which give the
// layout, the tab order and the Enter chain), the save and exit buttons
// and the checks of the save.  Each window keeps its own copy of
// the customer, the site, the agent and the customer's name, taken when
// it loads: a window used meanwhile that changes the working context does
// not change what this one saves.

#include "core/campi.h"
#include "core/registro.h"
#include "customers/scheda_sede.h"
#include "data/database.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vesk {

class FinestraSede : public QWidget, public Caricabile {
    Q_OBJECT
public:
    ~FinestraSede() override;

    QLineEdit *codcliw = nullptr, *desclw = nullptr;    // "Cliente  "
    QLineEdit *codsedw = nullptr;                       // "Codice"
    QComboBox *DBCombo1 = nullptr;                      // "Promoter/Agente"
    QLineEdit *desedew = nullptr, *indirw = nullptr, *capw = nullptr, *cittaw = nullptr, *provw = nullptr;
    QGroupBox *frameTelefoni = nullptr;                 // "Telefoni:"
    QLineEdit *tel1w = nullptr, *tel2w = nullptr, *faxw = nullptr;
    QPlainTextEdit *notew = nullptr;
    QLineEdit *clicliw = nullptr;                       // "Codice Cliente"
    QPushButton *Command4 = nullptr;                    // save
    QPushButton *Command6 = nullptr;                    // exit

    // The window's own customer, site and agent.
    qint64 cliente() const { return cliente_; }
    int sede() const { return sede_; }
    int agente() const { return agente_; }

protected:
    explicit FinestraSede(QWidget *parent = nullptr);

    // The column at the right of the boxes, where a window adds its own.
    QGridLayout *colonnaDestra() const { return destra_; }
    // Takes the working context's customer, site, agent and name, opens
    // the company database and fills the agent list.
    bool prepara();
    // The customer's name and code and the site code in their boxes.
    void mostraTesta();
    // Shows the agent of `agente_` in the list when it has one.
    void mostraAgente();
    // The checks of the save, in order; the site to store, or nothing
    // once the refusal was shown.  `mostrata`: the row the window shows.
    std::optional<customers::Sede> leggiSede(std::optional<int> mostrata);
    // Stores the site; the code written, or nothing after the message.
    std::optional<int> registra(const customers::Sede &sede);
    // Every input box back to the window colour.
    void chiaro();
    // The site list of this window's customer.
    void mostraElenco();

    virtual void salvaDaClic() = 0;
    virtual void salvaDaInvio() = 0;

    bool eventFilter(QObject *obj, QEvent *ev) override;

    data::Database db_;
    qint64 cliente_ = 0;
    int sede_ = 0;
    int proposta_ = 0;      // the code proposed for a new site; 0 for none
    int agente_ = 0;
    QString nome_;          // the customer's name, written into every site
    Campi campi_;

private:
    void costruisci();
    void scegliAgente(int indice);

    QGridLayout *destra_ = nullptr;
};

} // namespace vesk
