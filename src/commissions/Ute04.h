#pragma once
// Ute04 - "Provvigioni Agente": an agent's commissions on single items of
// one sales price list (a minimum price, three percentages and three
// prices).  The grid shows the agent's rows of the list; the boxes below
// it take an item of the list and its values, Enter walks through them
// and in the last one saves; a row clicked can be deleted.  The window
// works on the agent and the list it was opened for.

#include "commissions/finestra_provvigioni.h"
#include "commissions/provvigioni_agente.h"
#include "suppliers/apertura_agente.h"

class QLineEdit;

namespace vesk {

namespace commissions {
inline const QString ArticoloNonNelListino = QStringLiteral("ATTENZIONE !!!! Articolo inesistente ...");
} // namespace commissions

class Ute04 : public FinestraProvvigioni, public ApertaCon<commissions::ListinoAgente> {
    Q_OBJECT
    VESK_FINESTRA(Ute04)
public:
    explicit Ute04(QWidget *parent = nullptr);

    // The agent and the list to keep, given by the opener.
    bool apri(const commissions::ListinoAgente &listino) override;
    bool carica() override;

    QLineEdit *codarw = nullptr;        // "    Articolo"
    QLineEdit *desarw = nullptr;        // " Descrizione Articolo"
    QLineEdit *premiw = nullptr;        // "Prz_ Min"
    QLineEdit *pro1w = nullptr;         // "Perc1"
    QLineEdit *pre1w = nullptr;         // "Prz_1"
    QLineEdit *pro2w = nullptr;         // "Perc2"
    QLineEdit *pre2w = nullptr;         // "Prz_2"
    QLineEdit *pro3w = nullptr;         // "Perc3"
    QLineEdit *pre3w = nullptr;         // "Prz_3"

    int agente() const { return agente_; }
    const QString &listino() const { return listino_; }

    // F3 or Enter in an empty item box: the picker of the list's items.
    void scegliArticolo();
    // Enter in a filled item box: the item's description, then the
    // minimum price.
    void cercaArticolo();
    // Enter in the last price, or the save button: the row of the item in
    // the box, added or replaced, in one transaction.
    void salva() override;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    // A row clicked in the grid: its item and values into the boxes, and
    // the row "Elimina" deletes.
    void rigaCliccata(const data::Row &riga) override;
    void svuota() override;
    QWidget *primoValore() const override;

private:
    // The seven boxes of amounts and percentages, in Enter order.
    QList<QLineEdit *> valori() const;

    int agente_ = 0;
    QString listino_;
    QString descrizioneListino_;
    bool dato_ = false;     // the opener gave the agent and the list
    // The item whose description the description box shows.
    QString descritto_;
};

} // namespace vesk
