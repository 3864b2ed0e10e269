#pragma once
// What the print windows of the documents share: the master list of
// printers offered by name, the printer chosen there named when a print
// starts, the number boxes read with their refusal shown on the box, the
// run over a range with the numbers it skipped named in one message, and
// the base of the windows that print a range of documents of a year
// (`prt09`, `prt10`, `prt11`, `prt13`): the company and the year shown,
// the "Dal Numero" and "Al Numero" boxes, the copies and the printer list
// where the window has them, the print buttons that wait for a printer to
// be chosen, the A4 and continuous-form buttons and the close button.

#include "core/formato.h"
#include "core/intervallo_numeri.h"

#include <QStringList>
#include <QWidget>
#include <optional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk::documents {

// Fills `elenco` with the installed printers of the master list, by name,
// each with its place in the list; none is chosen.  False after the
// message that says why the list could not be read.
bool elencaStampanti(QComboBox *elenco);

// The name of the printer of document prints (its place kept in the
// working context), empty for the default printer (also when the place is
// no longer in the list); none after the message that says why it could
// not be read.
std::optional<QString> stampanteDocumenti();

// The whole number in `casella`, called `nome`, within `ammesso`; none
// after the refusal was shown on the box.
std::optional<int> numeroCasella(QWidget *finestra, QLineEdit *casella, const QString &nome, Intervallo ammesso);
// The range in the "Dal Numero" and "Al Numero" boxes (with `ordinato`, the
// first not above the last); none after the refusal was shown on its box.
std::optional<std::pair<int, int>> intervalloCaselle(QWidget *finestra, QLineEdit *dal, QLineEdit *al,
                                                     Intervallo ammesso, bool ordinato);

// What a run over a range is told at its end, over `finestra`: the failure
// that stopped it, then one warning that names every number skipped (of
// documents called `documenti`, "Fatture") followed by the lines of
// `altriAvvisi`; nothing when all went well.
void avvisaEsito(QWidget *finestra, const QString &documenti, const EsitoIntervallo &esito,
                 const QStringList &altriAvvisi = {});

// The base of a window that prints a range of documents of a year.  The
// controls are made here with the names every such window gives them; the
// window lays them out, adds its own and connects its buttons.
class FinestraStampa : public QWidget {
    Q_OBJECT
public:
    QLabel *Label1 = nullptr;           // the window's question ("Confermi Stampa Bolle")
    QLabel *Label3 = nullptr;           // " Società"
    QLabel *Label4 = nullptr;           // the company's name
    QLineEdit *Annow = nullptr;         // the year printed, shown only
    QLineEdit *ninizw = nullptr;        // "Dal Numero"
    QLineEdit *Nfiniw = nullptr;        // "Al Numero"
    QLineEdit *copiew = nullptr;        // "Copie", for a window that has it
    QComboBox *DBCombo1 = nullptr;      // "Selezionare Stampante", for a window that has it
    QPushButton *Command1 = nullptr;    // "Stampa su Foglio A4"
    QPushButton *Command2 = nullptr;    // " Modulo Continuo"
    QPushButton *Command6 = nullptr;    // close

    // The year the window prints.
    int anno() const { return anno_; }

protected:
    struct Forma {
        QString domanda;                // Label1
        int cifreNumero = 6;            // the width of the number boxes
        bool copie = false;
        bool stampanti = false;
    };
    FinestraStampa(QWidget *parent, const Forma &forma);

    // Shows the company `societa`, the year printed and the range offered.
    // The year is `annoApertura` when the opener named one, else the
    // working year, else this year; the session's year is left as it is.
    void mostra(const QString &societa, int annoApertura, qint64 dal, qint64 al);
    // `mostra` for a window opened for a range (`apertura`, with its
    // `dal`, `al` and `anno`), or from the menu with the range `dal`-`al`
    // last printed.
    template <class Apertura>
    void mostraApertura(const QString &societa, const std::optional<Apertura> &apertura, qint64 dal, qint64 al)
    {
        if (apertura)
            mostra(societa, apertura->anno, apertura->dal, apertura->al);
        else
            mostra(societa, 0, dal, al);
    }
    // The print buttons `pulsanti` wait for a printer chosen in the list:
    // `elencaStampanti` disables them and a choice enables them.  With no
    // printer in the list there is none to wait for: they stay enabled, and
    // a print goes to the print layer, which offers a PDF file or says that
    // no printer is installed.
    void attendiStampante(const QList<QPushButton *> &pulsanti);
    // The installed printers in the list; false after the message.
    bool elencaStampanti();
    // The printer chosen at `indice` becomes the one of document prints
    // and enables the buttons waiting for one; false when none is chosen.
    bool sceltaStampante(int indice);
    // The typed range, or none after the refusal shown on its box.
    std::optional<std::pair<int, int>> intervallo(Intervallo ammesso, bool ordinato);
    // The typed copies, or none after the refusal shown on the box.
    std::optional<int> copie(Intervallo ammesso);
    // The question and the company's row, at the top of `layout`.
    void disponiTestata(QBoxLayout *layout);
    // The year, the range, the copies and the printer list, one to a row
    // with its caption, below what `layout` holds.
    void disponiCampiInRighe(QBoxLayout *layout);
    // The row of `pulsanti` in that order at the foot of `layout`; Tab goes
    // through them after the window's boxes (`ordineTab`), and the window
    // gets its keys.
    void disponiPulsanti(QBoxLayout *layout, const QList<QPushButton *> &pulsanti);
    // Tab goes through the range, the copies and the printer list (those
    // the window has), then through `seguito`: the window's own boxes and
    // its buttons, in the order it shows them.
    void ordineTab(const QList<QWidget *> &seguito);

    int anno_ = 0;

private:
    QList<QPushButton *> attesaStampante_;
};

} // namespace vesk::documents
