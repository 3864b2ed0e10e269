#pragma once
// ord07 - "Tabelle": changes a supplier price-list header.
// ord07a - "Tabelle": creates one.

#include "core/registro.h"
#include "data/database.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class ord07 : public QWidget, public Caricabile {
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

    bool carica() override;
    // Command4: checks the boxes and writes the header, then back to ord06.
    void conferma();
    // Command6: back to ord06.
    void uscita();

    void chiaro();

protected:
    ord07(bool nuovo, QWidget *parent);
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    bool caricaEsistente();
    void rifiuta(const QString &testo, QLineEdit *casella);
    void tornaAllElenco();

    bool nuovo_ = false;
    data::Database db_;
    std::optional<QString> codice_;     // the header being changed
};

class ord07a : public ord07 {
    Q_OBJECT
    VESK_FINESTRA(ord07a)
public:
    explicit ord07a(QWidget *parent = nullptr);
};

} // namespace vesk
