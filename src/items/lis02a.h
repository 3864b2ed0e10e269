#pragma once
// lis02a - "Articoli": the selection of the minimum-stock list art09a
// (item range, supplier, price-list position).  Its choices go to the list
// it opens, which keeps them.

#include "core/registro.h"
#include "items/selezione_giacenze.h"

#include <QWidget>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vesk {

struct SceltaArticolo;

inline const QString FornitoreInesistenteScorta = QStringLiteral("ATTENZIONE !!!. Il Fornitore indicato non esiste ...");
inline const QString CodiceFornitoreScortaErrato =
    QStringLiteral("ATTENZIONE !!!. Il Codice Fornitore deve essere un numero !!!");
inline const QString IntervalloScortaErrato =
    QStringLiteral("ATTENZIONE !!!. L'articolo finale precede quello iniziale ...");

class lis02a : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(lis02a)
public:
    explicit lis02a(QWidget *parent = nullptr);

    bool carica() override;

    QLabel *Label1 = nullptr;           // "Controllo Articoli sotto Scorta minima"
    QGroupBox *Frame1 = nullptr;        // "Selezione Fornitore"
    QLineEdit *codforw = nullptr;
    QLineEdit *desforw = nullptr;
    QLineEdit *indirw = nullptr;
    QLineEdit *capw = nullptr;
    QLineEdit *localiw = nullptr;
    QGroupBox *Frame2 = nullptr;        // "Articoli"
    QLineEdit *codar1w = nullptr;       // "Dall'Articolo"
    QLineEdit *desar1w = nullptr;
    QLineEdit *codar2w = nullptr;       // "All'Articolo"
    QLineEdit *desar2w = nullptr;
    QGroupBox *Frame3 = nullptr;        // "Posizione "
    QRadioButton *Option3 = nullptr;    // "Tutti"
    QRadioButton *Option1 = nullptr;    // "Listino"
    QRadioButton *Option2 = nullptr;    // "Fuori Listino"
    QPushButton *Command1 = nullptr;    // confirm
    QPushButton *Command2 = nullptr;    // close

    // Enter in codforw: the supplier of the typed code, or a refusal.
    bool anagr();
    // Command1: checks the choices and opens the list on them.
    void conferma();

    // The choices as they stand (the supplier only once it was found).
    const items::SelezioneGiacenze &selezione() const { return selezione_; }

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void f3(QWidget *casella);
    void mostraFornitore(const QVariant &codice, const QString &nome, const QString &indirizzo,
                         const QString &cap, const QString &citta);
    void articoloScelto(QLineEdit *codice, QLineEdit *descrizione, const SceltaArticolo &scelta);

    items::SelezioneGiacenze selezione_;
    // The supplier code the name in the selection belongs to; none while
    // the box holds a code not looked up yet.
    std::optional<int> fornitoreTrovato_;
};

} // namespace vesk
