#pragma once
// ven02 - "Gestione Ordini Clienti": the editor of one customer order (or
// counter sale).  It opens on the order its opener names (number 0: a new
// order, numbered at its first save), loads the order's customer, site,
// price list and department, and saves the header whenever the date, the
// customer code, its name or the site is confirmed, after checking the
// customer: a suspended customer is refused, one past a due date is held
// until the lock password releases it.  An order already delivered,
// invoiced or cancelled opens read-only.  Whenever it closes, the order
// list opens again.

#include "core/registro.h"
#include "documents/controlli_cliente.h"
#include "documents/editore_cliente.h"
#include "sales/orders/cliente_ordine.h"

class QGroupBox;

namespace vesk {

class ven02 : public documents::EditoreCliente, public Caricabile, public ApertaCon<sales::orders::AperturaOrdine> {
    Q_OBJECT
    VESK_FINESTRA(ven02)
public:
    explicit ven02(QWidget *parent = nullptr);

    bool apri(const sales::orders::AperturaOrdine &apertura) override;
    bool carica() override;

    // Header, besides the customer editor's boxes
    QGroupBox *password = nullptr;      // "Inserire Password"
    QLineEdit *passw = nullptr;
    // The line's kind, besides the line editor's boxes
    QLineEdit *Statow = nullptr;
    // The order's totals, besides the customer editor's
    QLineEdit *totimpw = nullptr;       // "Importo"
    QLineEdit *totcolw = nullptr;       // "Colli"
    // Buttons
    QPushButton *Command1 = nullptr;    // "BOLLA"
    QPushButton *Command2 = nullptr;    // "FATTURA"
    QPushButton *Command4 = nullptr;    // "Stampa"
    QPushButton *Command5 = nullptr;    // "Calcola Totali"
    QPushButton *Command6 = nullptr;    // "Elimina"
    QPushButton *Command9 = nullptr;    // exit
    QPushButton *Command10 = nullptr;   // "Clienti"

    // The order the editor works on (number 0 until its first save).
    const sales::orders::ChiaveOrdine &chiave() const { return chiave_; }
    // True for an order delivered, invoiced or cancelled: nothing of it can
    // be changed here.
    bool soloLettura() const { return soloLettura_; }
    // The discount of the order's customer as the editor loaded it.
    int scontoCliente() const { return dati_ ? dati_->sconto : 0; }
    // The order's price list as the editor loaded it.
    const QString &listino() const { return listino_; }
    // The windows that work on this editor's order, opened on it as a
    // typed argument: the quick entries from the list's item table
    // ("art07") and by barcode ("art08") and the order's print ("prt08").  Returns the window, nullptr when it did not open.
    QWidget *apriSullOrdine(const QString &finestra);
    // Saves the header after the customer checks; false when refused (the
    // refusal was shown) or held back.
    bool salvaTestata();
    // Enter in the customer code: the customer checks, then the save.
    bool confermaCliente();
    // Enter in the lock password.
    void confermaPassword();
    // Enter in the site code: the site of the typed code, then the save.
    bool confermaSede();
    void bolla();
    void fattura();
    void elimina();

protected:
    void chiuso() override;

    documents::ChiaveDocumento chiaveRighe() const override;
    bool righeModificabili() override { return !soloLettura_; }
    bool righeModificabiliOra() const override { return !soloLettura_; }
    std::optional<documents::RigaEditata> leggiRiga() override;
    std::optional<documents::RigaMemorizzata> scriviRiga(const documents::RigaEditata &riga) override;
    std::optional<documents::TotaliDocumento> eliminaRigaDocumento(int numero) override;
    void mostraTotali(const documents::TotaliDocumento &t) override;
    void rigaSvuotata() override;
    void rigaCaricata(const data::Row &r) override;

private:
    QList<Campo> campiOrdine();
    void costruisci();
    // The grid of the order's lines, with its two typed cells.
    ImpostazioneGriglia grigliaOrdine();
    // Loads the customer `cliente_`, its site `sede_` and its price list
    // into the boxes.
    void anagr();
    // The customer checks on the way to a save or a conversion: false when
    // the customer is suspended or held back.
    bool clienteLibero();
    // Holds the editor on the overdue question; false in every case (the
    // editor is held or closing).
    bool trattieni(const QDate &scadenza);
    void blocca(bool bloccato);
    void impostaSoloLettura();
    void apriConversione(const QString &finestra, sales::orders::Conversione verso);
    void aggiornaPulsanti();
    Decimal colliRiga_;

    Campi campi_;
    sales::orders::ChiaveOrdine chiave_;
    qint64 cliente_ = 0;
    int sede_ = 0;
    std::optional<documents::DatiCliente> dati_;
    qint64 sbloccato_ = -1;             // the customer the lock password released
    bool sbloccatoAllApertura_ = false; // the opener had released the order's customer
    bool soloLettura_ = false;
};

} // namespace vesk
