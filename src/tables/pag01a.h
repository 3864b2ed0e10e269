#pragma once
// pag01a - "Inserimento  Pagamenti": adds a payment term.

#include "core/gestione.h"

class QLineEdit;
class QPlainTextEdit;

namespace vesk {

class pag01a : public InserimentoTabella {
    Q_OBJECT
    VESK_FINESTRA(pag01a)
public:
    explicit pag01a(QWidget *parent = nullptr);

    QLineEdit *despaw = nullptr;
    QLineEdit *nratew = nullptr;
    QLineEdit *priw = nullptr;
    QLineEdit *secw = nullptr;
    QLineEdit *terw = nullptr;
    QLineEdit *quaw = nullptr;
    QLineEdit *quiw = nullptr;
    QLineEdit *sesw = nullptr;
    QLineEdit *finmew = nullptr;
    QPlainTextEdit *notew = nullptr;

    // The days proposed for the number of instalments in nratew, as a
    // click on that box does.
    void proponiGiorni();

protected:
    void predefiniti() override;
    std::optional<RecordTabella> leggiCaselle() override;
    bool eventFilter(QObject *obj, QEvent *ev) override;
};

} // namespace vesk
