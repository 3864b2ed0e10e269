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

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "data/decimal.h"
#include "pricelists/prezzo_riga.h"
#include "sales/orders/controlli_cliente.h"
#include "sales/orders/ordini.h"

#include <QWidget>

class QBoxLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vesk {

class GrigliaRighe;

class ven02 : public QWidget, public Caricabile, public ApertaCon<sales::orders::AperturaOrdine> {
    Q_OBJECT
    VESK_FINESTRA(ven02)
public:
    explicit ven02(QWidget *parent = nullptr);

    bool apri(const sales::orders::AperturaOrdine &apertura) override;
    bool carica() override;

    // Header
    QLineEdit *numerw = nullptr;        // "Numero": shows the order's number
    QLineEdit *dataw = nullptr;         // "Data"
    QLineEdit *codcliw = nullptr;       // "Cliente"
    QLineEdit *descliw = nullptr;
    QLineEdit *codsedw = nullptr;       // "Sede "
    QLineEdit *desedew = nullptr;
    QLineEdit *indsedw = nullptr;
    QLineEdit *locsedw = nullptr;
    QLineEdit *telefonow = nullptr;     // "Telefono Sede"
    QLineEdit *codlisw = nullptr;       // "Listino"
    QLineEdit *deslisw = nullptr;
    QLineEdit *codrepw = nullptr;       // "Reparto"
    QLineEdit *desrepw = nullptr;
    QGroupBox *password = nullptr;      // "Inserire Password"
    QLineEdit *passw = nullptr;
    // The line being entered
    QLineEdit *codarw = nullptr;
    QLineEdit *eanw = nullptr;
    QLineEdit *descrw = nullptr;
    QLineEdit *umw = nullptr;
    QLineEdit *ivaw = nullptr;
    QLineEdit *prezzow = nullptr;
    QLineEdit *quanw = nullptr;
    QLineEdit *scow = nullptr;
    QLineEdit *Statow = nullptr;
    QLineEdit *bnsw = nullptr;
    // The order's lines and their totals
    GrigliaRighe *DBGrid1 = nullptr;
    QLineEdit *totimpw = nullptr;       // "Importo"
    QLineEdit *totscw = nullptr;        // "Sconto"
    QLineEdit *impnew = nullptr;        // "Importo Netto"
    QLineEdit *quantiw = nullptr;       // "Quantità"
    QLineEdit *totcolw = nullptr;       // "Colli"
    // Buttons
    QPushButton *Command1 = nullptr;    // "BOLLA"
    QPushButton *Command2 = nullptr;    // "FATTURA"
    QPushButton *Command3 = nullptr;    // "Cancella"
    QPushButton *Command4 = nullptr;    // "Stampa"
    QPushButton *Command5 = nullptr;    // "Calcola Totali"
    QPushButton *Command6 = nullptr;    // "Elimina"
    QPushButton *Command7 = nullptr;    // "Annulla"
    QPushButton *Command8 = nullptr;    // "Note"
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
    // ("art07") and by barcode ("art08"), the barcode split of the chosen
    // line ("ean02", nothing without a chosen line) and the order's print
    // ("prt08").  Returns the window, nullptr when it did not open.
    QWidget *apriSullOrdine(const QString &finestra);
    // "NO" while the next line is a note line, else "AR".
    const QString &tipoMovimento() const { return tipoMovimento_; }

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
    void annulla();
    void note();
    // Enter in the item code: the item's data from the order's list.
    void invioCodice();
    // Stores the line of the boxes (a new one, or the line chosen in the
    // grid); false when refused (the refusal was shown).
    bool salvaRiga();
    // A line of the grid chosen: its values into the line boxes.
    void scegliRiga(int riga);
    // "Cancella": deletes the chosen line.
    void cancella();
    // The order's totals into the five boxes.
    void caltot();
    // The line the next store rewrites (0: a new line).
    int rigaScelta() const { return rigaScelta_; }

protected:
    void closeEvent(QCloseEvent *ev) override;

private:
    QList<Campo> campiOrdine();
    void costruisci();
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
    void apriClienti(bool daCodice);
    void apriSedi();
    void apriSchedaCliente(bool daCodice);
    void apriConversione(const QString &finestra, const QString &avviso, const QString &consegna);
    void aggiornaPulsanti();
    void costruisciRighe(QBoxLayout *v);
    // The item's data into the line boxes: those of the list row when the
    // item is in the order's list; the barcode typed or picked is kept.
    void mostraArticolo(const pricelists::PrezzoArticolo &p);
    void avvisiArticolo(const pricelists::PrezzoArticolo &p);
    void svuotaRiga();
    void apriArticoli();
    void apriSchedaArticolo();
    void leggiRighe();
    data::Database db_;
    int rigaScelta_ = 0;
    Decimal colliRiga_;

    Campi campi_;
    sales::orders::ChiaveOrdine chiave_;
    QDate data_;
    qint64 cliente_ = 0;
    int sede_ = 0;
    QString listino_;                   // the order's own price list
    std::optional<sales::orders::DatiCliente> dati_;
    qint64 sbloccato_ = -1;             // the customer the lock password released
    bool sbloccatoAllApertura_ = false; // the opener had released the order's customer
    bool soloLettura_ = false;
    QString tipoMovimento_ = QStringLiteral("AR");
};

} // namespace vesk
