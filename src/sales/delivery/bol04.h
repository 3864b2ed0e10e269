#pragma once
// bol04 - "Gestione Bolle ": the editor of one sales delivery note of the
// chosen company.  It opens on the note its opener names (number 0: a new
// note, numbered from the "DDTVEN" series at its first save) and decides
// itself whether the note is on file.  The header is saved whenever the
// date, the customer code or the site is confirmed; a line is stored with
// the header and its stock posting when it is confirmed.  A note invoiced
// or blocked is shown and printed, never changed.

#include "core/registro.h"
#include "documents/controlli_cliente.h"
#include "documents/editore_cliente.h"
#include "documents/stati.h"
#include "sales/delivery/contesto_bolle.h"

#include <optional>

namespace vesk {

namespace sales::delivery {
struct TestataBolla;
}

class bol04 : public documents::EditoreCliente, public Caricabile, public ApertaCon<sales::delivery::AperturaBolla> {
    Q_OBJECT
    VESK_FINESTRA(bol04)
public:
    explicit bol04(QWidget *parent = nullptr);

    bool apri(const sales::delivery::AperturaBolla &apertura) override;
    bool carica() override;

    // Header, besides the customer editor's boxes
    QLineEdit *desutew = nullptr;       // "Società"
    // The note's totals, besides the customer editor's
    QLineEdit *imporw = nullptr;        // "Importo"
    // Buttons, besides the line editor's "Elimina riga", "Annulla Riga", "Note"
    QPushButton *Command5 = nullptr;    // "B/S"
    QPushButton *Command6 = nullptr;    // "Elimina"
    QPushButton *Command4 = nullptr;    // "Stampa"
    QPushButton *Command1 = nullptr;    // "Fattura"
    QPushButton *Command2 = nullptr;    // close

    // The note on screen (number 0 until a new one is saved).
    const documents::ChiaveDocumento &chiave() const { return chiave_; }
    // True until the note has been saved once.
    bool nuova() const { return nuova_; }
    // The note's status as loaded: "B" to be invoiced, "F", "C".
    const QString &stato() const { return stato_; }

    // Saves the header; false when refused (the refusal was shown).
    bool creot();
    // Enter in the date: the number warning, then the save.
    bool confermaData();
    // Enter in the customer code: the customer's data, then the save.
    bool confermaCliente();
    // Enter in the site: the site's data, then the save.
    bool confermaSede();
    void bloccaSblocca();
    void elimina();
    void stampa();
    void fattura();

protected:
    void chiuso() override;

    documents::ChiaveDocumento chiaveRighe() const override { return chiave_; }
    bool righeModificabili() override { return consentita(documents::Azione::Modifica); }
    std::optional<documents::RigaEditata> leggiRiga() override;
    std::optional<documents::RigaMemorizzata> scriviRiga(const documents::RigaEditata &riga) override;
    std::optional<documents::TotaliDocumento> eliminaRigaDocumento(int numero) override;
    void mostraTotali(const documents::TotaliDocumento &t) override;

private:
    QList<Campo> campiBolla();
    void costruisci();
    // The customer, its site and its list into the boxes; false when the
    // code is not on file (refused and shown when `rifiuta`; a stored note
    // whose customer has gone opens as it was stored).
    bool anagr(qint64 cliente, int sede, bool rifiuta = true);
    // The customer and site boxes read and loaded, before their save;
    // none after a refusal (shown).
    std::optional<std::pair<qint64, int>> clienteESede();
    // The header boxes as the save takes them; none after a refusal.
    std::optional<sales::delivery::TestataBolla> testata();
    void aggiornaPulsanti();
    // Whether the note's state allows `azione`; shows the refusal when not.
    bool consentita(documents::Azione azione);

    Campi campi_;
    documents::ChiaveDocumento chiave_;
    bool tornaAllaSelezione_ = false;
    bool nuova_ = true;
    QString stato_;
    std::optional<documents::DatiCliente> cliente_;
};

} // namespace vesk
