#pragma once
// ord02b - "Gestione Bolle Fornitori ": the editor of one supplier delivery
// note, the `testao` row of a received supplier order.  It opens on the
// note its opener names (its key, or the supplier's number and date within
// the company) and never creates a row: without a note on file its header
// boxes and buttons stay disabled.  It shows the note's number and date,
// the supplier, the reference, the delivery date, the order it was and the
// invoice it went into, its lines (read-only: they change in the note's
// line window) and the ordered and delivered totals.  The header is saved
// on Enter in its boxes, as in the order editor; from here the note is
// cancelled back into its order, printed, invoiced and its lines opened.
// Whenever it closes, the list of notes opens again.

#include "purchases/delivery/bolla_fornitore.h"
#include "purchases/orders/editore_acquisto.h"

namespace vesk {

class ord02b : public purchases::orders::EditoreTestataOrdine,
               public ApertaCon<documents::ChiaveDocumento>,
               public ApertaCon<purchases::delivery::BollaDelFornitore> {
    Q_OBJECT
    VESK_FINESTRA(ord02b)

public:
    explicit ord02b(QWidget *parent = nullptr);

    bool apri(const documents::ChiaveDocumento &chiave) override;
    bool apri(const purchases::delivery::BollaDelFornitore &bolla) override;
    bool carica() override;

    // The buttons besides the shared ones (Command6 "Cancella Bolla",
    // Command4 "Stampa", Command5 "Inserimento Articoli ", Command2 the
    // exit); the number box shows the order the note was ("Ordine Nr.").
    QPushButton *Command3 = nullptr;    // "Controfattura"

    // Whether a note is loaded.
    bool caricata() const { return caricata_; }
    // Whether the note's type moves stock.
    bool movimenta() const { return movimenta_; }

    bool creot() override;
    void caltot() override;
    bool confermaFornitore(bool daNome) override;
    void controfattura();
    void stampa();
    void inserimento();
    void apriRiga(int riga) override { apriRigaOrdine(riga, FinestraRiga); }
    void cancella();

protected:
    bool salvato() const override { return caricata_; }
    bool leggiDocumento() override;
    void tornaIndietro() override;

private:
    // The windows it opens, by their registered names.
    static inline const QString ElencoBolle = QStringLiteral("ord15");
    static inline const QString FinestraRiga = QStringLiteral("Ord01b");
    static inline const QString FinestraControfattura = QStringLiteral("ord04a");

    void mostraPulsanti();

    // What the opener named: the key, or the supplier's number and date.
    std::optional<documents::ChiaveDocumento> aperturaChiave_;
    std::optional<purchases::delivery::BollaDelFornitore> aperturaBolla_;
    bool caricata_ = false;
    bool soloLettura_ = false;          // invoiced: the header stays as it is
    bool movimenta_ = false;
};

} // namespace vesk
