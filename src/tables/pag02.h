#pragma once
// pag02 - "Gestione Modalità Pagamenti": changes and deletes the payment
// methods.

#include "core/gestione.h"

class QLineEdit;
class QPlainTextEdit;

namespace vesk {

class pag02 : public GestioneTabella {
    Q_OBJECT
    VESK_FINESTRA(pag02)
public:
    explicit pag02(QWidget *parent = nullptr);

    QLineEdit *nratew = nullptr;
    QLineEdit *priw = nullptr;
    QComboBox *DBCombo2 = nullptr;      // bank or cash desk
    QPlainTextEdit *notew = nullptr;

    bool carica() override;
    // The bank a save writes: the one chosen in DBCombo2 or stored with
    // the chosen method; 0 for none.
    qint64 banca() const { return banca_; }

protected:
    void azzera() override;
    void mostraRiga(const data::Row &riga) override;
    std::optional<RecordTabella> leggiCaselle() override;
    void comeAperta() override;

private:
    void sceltaBanca(int indice);

    qint64 banca_ = 0;
};

} // namespace vesk
