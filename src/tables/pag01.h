#pragma once
// pag01 - "Gestione Pagamenti": changes and deletes the payment terms.

#include "core/gestione.h"

class QLineEdit;
class QPlainTextEdit;

namespace vesk {

class pag01 : public GestioneTabella {
    Q_OBJECT
    VESK_FINESTRA(pag01)
public:
    explicit pag01(QWidget *parent = nullptr);

    QLineEdit *nratew = nullptr;
    QLineEdit *priw = nullptr;
    QLineEdit *secw = nullptr;
    QLineEdit *terw = nullptr;
    QLineEdit *quaw = nullptr;
    QLineEdit *quiw = nullptr;
    QLineEdit *sesw = nullptr;
    QLineEdit *Finmew = nullptr;
    QPlainTextEdit *notew = nullptr;

protected:
    void mostraRiga(const data::Row &riga) override;
    std::optional<RecordTabella> leggiCaselle() override;
};

} // namespace vesk
