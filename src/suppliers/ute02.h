#pragma once
// ute02 - "Gestione Agenti": changes, blocks and deletes the customers'
// agents, and opens an agent's commission table.

#include "suppliers/caselle_agente.h"

class QCheckBox;

namespace vesk {

class ute02 : public suppliers::GestioneAgente {
    Q_OBJECT
    VESK_FINESTRA(ute02)
public:
    explicit ute02(QWidget *parent = nullptr);

    QLineEdit *codagew = nullptr;
    QCheckBox *bloccato = nullptr;
    QPushButton *Command2 = nullptr;    // commissions

    // Command2: the commission table of the agent chosen here.
    void provvigioni();

protected:
    void mostraRiga(const data::Row &riga) override;
};

} // namespace vesk
