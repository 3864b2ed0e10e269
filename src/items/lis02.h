#pragma once
// lis02 - "Articoli": chooses the items of the stock list (item range,
// supplier, price-list position, stock condition) and opens the list
// with those choices.  It writes nothing to the database.

#include "core/registro.h"
#include "items/selezione_giacenze.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vesk {

inline const QString FornitoreInesistenteGiacenze =
    QStringLiteral("ATTENZIONE !!!. Il Fornitore indicato non esiste ...");
inline const QString IntervalloArticoliErrato =
    QStringLiteral("ATTENZIONE !!!. L'articolo finale precede quello iniziale ...");

class lis02 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(lis02)
public:
    explicit lis02(QWidget *parent = nullptr);

    // Every item: both "Tutti" chosen, no range, no supplier.
    bool carica() override;

    QLabel *Label2 = nullptr;           // "Controllo Giacenze"
    QGroupBox *Frame1 = nullptr;        // "Articoli"
    QLineEdit *codar1w = nullptr;       // "Dall'Articolo"; F3 the item picker
    QLineEdit *desar1w = nullptr;
    QLineEdit *codar2w = nullptr;       // "All'Articolo"; F3 the reduced item picker
    QLineEdit *desar2w = nullptr;
    QGroupBox *Frame2 = nullptr;        // "Selezione Fornitore"
    QLineEdit *codforw = nullptr;       // F3 the supplier picker, Enter the lookup
    QLineEdit *desforw = nullptr;
    QLineEdit *indirw = nullptr;
    QLineEdit *capw = nullptr;
    QLineEdit *localiw = nullptr;
    QGroupBox *Frame3 = nullptr;        // "Posizione "
    QRadioButton *Option1 = nullptr;    // "Listino"
    QRadioButton *Option2 = nullptr;    // "Fuori Listino"
    QRadioButton *Option3 = nullptr;    // "Tutti"
    QGroupBox *Frame4 = nullptr;        // "Selezione"
    QRadioButton *Option4 = nullptr;    // "Tutti"
    QRadioButton *Option5 = nullptr;    // "Con Giacenza"
    QRadioButton *Option6 = nullptr;    // "Senza Giacenza"
    QPushButton *Command1 = nullptr;    // opens the stock list
    QPushButton *Command2 = nullptr;    // exit

    // The choices made so far (the range is taken from its boxes when the
    // list is opened).
    const items::SelezioneGiacenze &selezione() const { return selezione_; }
    // The supplier the list is restricted to (0 for none).
    qint64 codiceFornitore() const { return codiceFornitore_; }

    // Enter in `codforw`: looks the typed supplier up; a code that names
    // no supplier is refused and no supplier stays chosen.
    bool confermaFornitore();
    // Command1: closes and opens the stock list with the choices made.
    void giacenze();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void f3(QWidget *casella);
    void mostraFornitore(const data::Row &riga);
    void nessunFornitore();

    items::SelezioneGiacenze selezione_;
    qint64 codiceFornitore_ = 0;
};

} // namespace vesk
