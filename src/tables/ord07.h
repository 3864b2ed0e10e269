#pragma once
// ord07 - "Tabelle": changes a supplier price-list header.
// ord07a - "Tabelle": creates one.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "tables/testata_listino.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class ord07 : public QWidget, public Caricabile, public ApertaCon<tables::ListinoDaCambiare> {
    Q_OBJECT
    VESK_FINESTRA(ord07)
public:
    explicit ord07(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *codlisw = nullptr;
    QLineEdit *deslisw = nullptr;
    QLineEdit *datvalw = nullptr;
    QLineEdit *notew = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command6 = nullptr;

    // The header to change (the list that opens the editor says which).
    bool apri(const tables::ListinoDaCambiare &listino) override;
    bool carica() override;
    // Command4: checks the boxes and writes the header, then back to ord06.
    void conferma();
    // Command6: back to ord06.
    void uscita();

    void chiaro();

protected:
    ord07(bool nuovo, QWidget *parent);

private:
    QList<Campo> campiTestata();
    bool caricaEsistente();
    void rifiuta(const QString &testo, QLineEdit *casella);
    void tornaAllElenco();

    Campi campi_;
    bool nuovo_ = false;
    data::Database db_;
    std::optional<QString> richiesto_;  // the header the editor was opened for
    std::optional<QString> codice_;     // the header being changed
};

class ord07a : public ord07 {
    Q_OBJECT
    VESK_FINESTRA(ord07a)
public:
    explicit ord07a(QWidget *parent = nullptr);
};

} // namespace vesk
