#pragma once
// ute02a - "Inserimento Agente": adds a customers' agent under the next
// free code.

#include "suppliers/caselle_agente.h"

namespace vesk {

class ute02a : public suppliers::InserimentoAgente {
    Q_OBJECT
    VESK_FINESTRA(ute02a)
public:
    explicit ute02a(QWidget *parent = nullptr);

    QLineEdit *codicew = nullptr;
    QPushButton *Command1 = nullptr;    // commissions

    // Command1: saves the agent as Command4 does, then opens its
    // commission table.
    void provvigioni();

protected:
    void predefiniti() override;
    std::optional<RecordTabella> leggiCaselle() override;
    void aggiunto(qint64 codice) override;

private:
    bool provvigioniDopo_ = false;
};

} // namespace vesk
