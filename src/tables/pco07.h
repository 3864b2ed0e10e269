#pragma once
// pco07 - "Gestione Piano dei Conti": the ledger-account picker.

#include "core/registro.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QModelIndex;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace vesk {

class pco07 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(pco07)
public:
    explicit pco07(QWidget *parent = nullptr);
    bool carica() override;

    // The four boxes of the window that opened the picker which receive
    // the chosen account.
    struct Caselle {
        QString gruppo, conto, sottoconto, descrizione;
    };
    // For the window registered as `finestra`: the customer and supplier
    // cards always use their counter-account boxes; the company card the
    // triple whose slot (16 bank, 17 cash, 18 roundings) it raised.
    static std::optional<Caselle> caselleDi(const QString &finestra);

    QTabWidget *SSTab1 = nullptr;       // one page, "Sottoconti"
    QLabel *Label1 = nullptr;           // "Codice"
    QLineEdit *codcliw = nullptr;
    QLabel *Label2 = nullptr;           // "Descrizione "
    QLineEdit *descliw = nullptr;
    QTableView *flex1 = nullptr;

    void cercaDescrizione();
    void cercaCodice();
    // Enter in the list: takes the current row, hands it back and closes.
    void scegli();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void cerca(const QString &campo, const QVariant &dal, const QString &ordine);
    void vedo();
    bool prendiRiga(int riga);
    void anagr();

    QStandardItemModel *modello_ = nullptr;
};

} // namespace vesk
