#pragma once
// The body every purchase line window shares: one line of a purchase
// document shown in a strip of boxes (item, barcode, supplier's code,
// description; base cost, three discounts, goods discount, levy, final
// cost, ordered and delivered quantity, VAT, unit), the item looked up by
// its code or its supplier's code with the costs of the supplier's price
// list, the final cost computed at every Enter of the cost block and
// before every save, the barcode picker, a new item created from here, the
// save and the deletion of the line.  What the windows do differently (the
// document's lines, their stock rule and refusals, how the base cost is
// read) is given by the window that derives from it.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "items/scelta_barcode_acquisto.h"
#include "purchases/orders/ordini_fornitori.h"
#include "purchases/orders/righe_acquisto.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QLineEdit;
class QPushButton;

namespace vesk {

struct ImpostazioneRigaAcquisto {
    QString titolo;
    // The kind of the document's lines: its tables, stock rule, refusals
    // and line rules.
    documents::DichiarazioneDocumento tipo;
    // A base cost typed with a single "." and no comma reads the dot as the
    // decimal point (the keypad's), and so does the ordered quantity.
    bool puntoDecimale = false;
    // A base cost from this on is refused (none: any cost).
    std::optional<Decimal> limiteCostoBase;
    // The window stands at the left edge of the window that opened it.
    bool allineaAChiApre = false;
    // F3 in the VAT box opens the VAT-code picker, whose choice fills it.
    bool sceltaIva = false;
};

class FinestraRigaAcquisto : public QWidget, public Caricabile {
    Q_OBJECT
public:
    FinestraRigaAcquisto(ImpostazioneRigaAcquisto impostazione, QWidget *parent = nullptr);

    bool carica() override;

    // Row 1
    QLineEdit *codarw = nullptr;        // " Codice Articolo"
    QLineEdit *eanw = nullptr;          // "Codice Ean"
    QLineEdit *codfow = nullptr;        // "   Cod.Forn."
    QLineEdit *desarw = nullptr;        // "    Descrizione Articolo"
    // Row 2
    QLineEdit *costobw = nullptr;       // "Costo Base"
    QLineEdit *sco1w = nullptr;         // "1° Sc."
    QLineEdit *sco2w = nullptr;         // "2° Sc."
    QLineEdit *sco3w = nullptr;         // "3° Sc."
    QLineEdit *smw = nullptr;           // "Sc. M."
    QLineEdit *conaiw = nullptr;        // "Conai"
    QLineEdit *costofw = nullptr;       // "Costo Finito"
    QLineEdit *colliw = nullptr;        // "Q.Ordinata"
    QLineEdit *quanciw = nullptr;       // "Q.Consegnata"
    QLineEdit *ivaw = nullptr;          // "Iva"
    QLineEdit *umw = nullptr;           // "UM"
    // Buttons
    QPushButton *Command2 = nullptr;    // deletes the line
    QPushButton *Command1 = nullptr;    // closes
    QPushButton *Command5 = nullptr;    // "Nuovo  Articolo"

    // The line shown: its number (a new line: the number it would take
    // now) and whether it is stored.
    int riga() const { return riga_ != 0 ? riga_ : prossima_; }
    bool rigaSalvata() const { return salvata_.has_value(); }
    const documents::ChiaveDocumento &documento() const { return chiave_; }

    void chiaro();
    void vedo() {}
    // The item of `codarw` into the boxes, the supplier's list costs over
    // its own.
    void artico();
    // The final cost from the cost boxes; false after a refusal (shown).
    bool calcos();
    // The final cost the save would store, shown from the cost boxes as
    // they were loaded.
    void mostraCostoCalcolato();
    bool tqt() { return calcos(); }
    // The save keys: Enter in the ordered or delivered quantity, VAT or
    // unit (the quantity test, the document's refusal, then the save);
    // true when the line was stored.  A window whose keys differ gives its
    // own.
    virtual bool salvaDa(QLineEdit *casella);
    // The item of the supplier's code in `codfow`.
    void codiceFornitore();
    void cancella();
    void nuovoArticolo();
    // The barcode picker's answer.
    void sceltaBarcode(const items::SceltaBarcodeAcquisto &scelta);
    // The VAT-code picker, its choice into `ivaw` only.
    void scegliIva();

protected:
    // The opening: the document, the line (0: a new one) and an item for a
    // new line.
    void imposta(const documents::ChiaveDocumento &chiave, int riga, const QString &articolo);
    // The line `riga_` again, with the item `articolo` on a new one.
    bool caricaRiga(const QString &articolo);
    // The cost computed, the boxes read and the line stored; on a refusal
    // the line stays as typed.
    bool salva();
    // The quantity test of an item line (a code typed): an ordered
    // quantity other than zero, neither quantity below zero; false after
    // a refusal (shown).
    bool provaQuantita();
    // The document's refusal of a change, shown; false when allowed.
    bool modificaRifiutata();
    // Whether the line shown is a note line, no item: by default a code
    // that starts with a blank.
    virtual bool rigaNota() const;
    const data::Database &archivio() const { return db_; }
    // The line as loaded from file (none: a new line).
    const std::optional<data::Row> &rigaCaricata() const { return salvata_; }
    void showEvent(QShowEvent *ev) override;
    // Closed, the window brings back the editor that opened it, unchanged.
    void closeEvent(QCloseEvent *ev) override;

private:
    QList<Campo> campiRiga();
    void costruisci();
    void azzeraNumeri();
    void mostraArticolo(const data::Row &articolo, bool scontoMerce);
    // The stored line's item changed: refused, the deletion disabled.
    bool codiceCambiato(const QString &codice);
    bool invioCodice();
    bool invioCosto(QLineEdit *casella);
    void apriScelta(bool daDescrizione);
    void nuovoArticoloTornato();
    // The number a box holds (an empty box: 0), read exactly; none after a
    // refusal (shown).
    std::optional<Decimal> numero(QLineEdit *casella, const QString &etichetta);

    ImpostazioneRigaAcquisto imp_;
    data::Database db_;
    Campi campi_;
    bool aperta_ = false;
    documents::ChiaveDocumento chiave_;
    int riga_ = 0;
    QString articolo_;
    int prossima_ = 0;
    purchases::orders::DocumentoAcquisto documento_;
    std::optional<data::Row> salvata_;
    QString codicePrimaDelNuovo_;
    bool inNuovoArticolo_ = false;
};

} // namespace vesk
