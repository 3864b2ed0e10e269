#pragma once
// pag02a - "Inserimento  Modalità Pagamenti": adds a payment method.

#include "core/gestione.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace vesk {

class pag02a : public InserimentoTabella {
    Q_OBJECT
    VESK_FINESTRA(pag02a)
public:
    explicit pag02a(QWidget *parent = nullptr);

    QLineEdit *despaw = nullptr;
    QLineEdit *nratew = nullptr;
    QLineEdit *priw = nullptr;
    QComboBox *DBCombo2 = nullptr;      // bank or cash desk
    QPlainTextEdit *notew = nullptr;

    bool carica() override;
    qint64 banca() const { return banca_; }

protected:
    void predefiniti() override;
    std::optional<RecordTabella> leggiCaselle() override;

private:
    void sceltaBanca(int indice);

    qint64 banca_ = 0;
};

} // namespace vesk
