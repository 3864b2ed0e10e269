#pragma once
// Ute03 - "Provvigioni Agente": an agent's commission percentage on each
// sales price list.  The grid shows the agent's rows; the boxes below it
// take a list code and a percentage, Enter in the percentage saves, a row
// clicked can be deleted, and "Articoli" opens the item exceptions of a
// list (Ute04).  The window works on the agent it was opened for.

#include "commissions/finestra_provvigioni.h"
#include "commissions/provvigioni_agente.h"
#include "suppliers/apertura_agente.h"

#include <optional>

class QLineEdit;

namespace vesk {

namespace commissions {
inline const QString ListinoNonInArchivio = QStringLiteral("ATTENZIONE ! ! ! . Il Listino non è in archivio !!!");
inline const QString PercentualeNonValida =
    QStringLiteral("ATTENZIONE ! ! ! . La percentuale deve essere un numero !!!");
inline const QString SelezionareListino = QStringLiteral("ATTENZIONE ! ! ! . Selezionare prima un Listino !!!");
// The pickers of lists and of a list's items, built elsewhere.
inline const QString SceltaListino = QStringLiteral("lis09");
inline const QString SceltaArticoloListino = QStringLiteral("Art16");
inline const QString FinestraAgenti = QStringLiteral("ute02");

} // namespace commissions

class Ute03 : public FinestraProvvigioni, public ApertaCon<suppliers::AgenteProvvigioni> {
    Q_OBJECT
    VESK_FINESTRA(Ute03)
public:
    explicit Ute03(QWidget *parent = nullptr);

    // The agent to keep, given by the opener.
    bool apri(const suppliers::AgenteProvvigioni &agente) override;
    bool carica() override;

    QLineEdit *codlisw = nullptr;       // "Listino"
    QLineEdit *deslisw = nullptr;       // " Descrizione Listino"
    QLineEdit *provviw = nullptr;       // " % Provvig."
    QPushButton *Command1 = nullptr;    // "Articoli"

    int agente() const { return agente_; }

    // F3 or Enter in an empty list box: the list picker.
    void scegliListino();
    // Enter in a filled list box: the list's description, then the
    // percentage.
    void cercaListino();
    // Enter in the percentage, or the save button: the row of the list in
    // the box, added or replaced, in one transaction.
    void salva() override;
    // Command1: the items of the list in the box, or of the list chosen
    // last.
    void articoli();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;
    // A row clicked in the grid: its list and percentage into the boxes,
    // and the row "Elimina" deletes.
    void rigaCliccata(const data::Row &riga) override;
    void svuota() override;
    QWidget *primoValore() const override;

private:
    // The list of `riga` into the boxes, as the list chosen.
    void listinoScelto(const data::Row &riga);
    // The list whose code is in the box; none (after the message) when it
    // is not on file or cannot be read.
    std::optional<data::Row> listinoInArchivio(const data::Database &db);
    // The list now chosen, and its description for the items' window.
    void impostaListino(const QString &codice, const QString &descrizione);

    int agente_ = 0;
    QString descrizioneAgente_;
    bool dato_ = false;     // the opener gave the agent
    QString listino_;
    QString descrizioneListino_;
};

} // namespace vesk
