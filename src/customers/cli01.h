#pragma once
// cli01 - "Gestione Clienti": the older one-page card of an existing
// customer, saved with its ledger sub-account.

#include "admin/caselle_contropartita.h"
#include "customers/scheda_breve.h"
#include "customers/scheda_cliente.h"

#include <optional>

namespace vesk {

class cli01 : public SchedaBreve, public ApertaCon<customers::CodiceCliente> {
    Q_OBJECT
    VESK_FINESTRA(cli01)
public:
    explicit cli01(QWidget *parent = nullptr);

    // Loads the customer its opener gave, or else `codice_cliente`.
    bool carica() override;
    bool apri(const customers::CodiceCliente &cliente) override;

    QLineEdit *Codicew = nullptr;
    QGroupBox *frameStato = nullptr;        // the state, always open to change
    QCheckBox *Check1 = nullptr, *Check2 = nullptr;         // "Sospeso", "Attivo"
    QCheckBox *Check5 = nullptr;            // "Dsk Capitale"
    QGroupBox *frameBolli = nullptr;        // "Bolli"
    QCheckBox *Check6 = nullptr;
    QLineEdit *impbolw = nullptr;
    CaselleContropartita contropartita;

    // The save; true when the customer and its sub-account were stored
    // (the card is then emptied and forgets the customer, so a further
    // save cannot write over it with what the empty card shows).
    bool creo() override;
    void salva();
    void esci();
    void sedi();

    // The state the save writes: the stored one until a state box is
    // clicked.
    QString stato() const { return stato_; }

protected:
    void invioSalva() override { creo(); }

private:
    QWidget *costruisciStato(QWidget *genitore);
    void costruisciPulsanti(QVBoxLayout *v);
    void collega();
    bool leggiCliente(qint64 codice);
    void tieni(qint64 codice);
    void mostraCliente(const data::Row &riga);
    void mostraSpunte(const data::Row &riga);
    void azzera();
    data::Values spunte() const;

    qint64 codice_ = 0;
    std::optional<qint64> richiesto_;   // the customer the opener gave
    QString stato_, bolli_;
    // A state or "Dsk Zezad" this card cannot show (the tabbed card's "C")
    // is written back as stored unless the user changed that box.
    bool statoCambiato_ = false;
    bool diskCambiato_ = false;
    QString diskSalvato_;
};

} // namespace vesk
