#pragma once
// art13 - "Gestione Listini": one row of a sales price list, by list, item
// and validity date, as the contents window art12 hands it over: the
// price from the finished cost and the markup, the margin, the
// promotion, the packaging, the VAT code and the unit.  Saving writes the
// row and goes back to the window that opened it; the row can also be
// deleted, and the item's barcodes opened.  Its openers hand it the row's
// key; opened with none, it shows the session's list and item.  The row is
// the window's own: the list and year it belongs to are shown above, and
// the markup, the price and the margin follow each other as they are
// typed.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "pricelists/righe_listino_vendita.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vesk {

inline const QString DescrizioneListinoMancante =
    QStringLiteral("ATTENZIONE !!!.Il Descrizione articolo deve essere inserito !!!");
inline const QString CodiceListinoMancante = QStringLiteral("ATTENZIONE !!!. Il codice articolo non può essere nullo...");
inline const QString IvaListinoMancante = QStringLiteral("ATTENZIONE !!!. L'aliquota iva  non può essere nulla...");
inline const QString CostoListinoZero = QStringLiteral("ATTENZIONE !!!. Il Costo Finito non può essere zero...");
inline const QString PrezzoListinoZero = QStringLiteral("ATTENZIONE !!!. Il Prezzo di Vendita non può essere zero...");
inline const QString UnitaListinoMancante = QStringLiteral("ATTENZIONE !!!. L'unità di Misura non può essere blanks...");
inline const QString DatiListinoNonCorretti = QStringLiteral("ATTENZIONE !!! Dati immessi non corretti ...");
inline const QString DataListinoNonCorretta = QStringLiteral("La data registrazione inserita non è corretta !!!");

class art13 : public QWidget, public Caricabile, public ApertaCon<pricelists::ChiaveRigaListino> {
    Q_OBJECT
    VESK_FINESTRA(art13)
public:
    explicit art13(QWidget *parent = nullptr);

    QLineEdit *codarw = nullptr;
    QLineEdit *desarw = nullptr;
    QLineEdit *imbarw = nullptr;
    QComboBox *DBCombo1 = nullptr;
    QComboBox *DBCombo2 = nullptr;
    QComboBox *DBCombo3 = nullptr;
    QComboBox *DBCombo4 = nullptr;
    QLineEdit *cosfinw = nullptr;
    QLineEdit *ricw = nullptr;
    QLineEdit *prezzow = nullptr;
    QLineEdit *margw = nullptr;
    QLineEdit *datvalw = nullptr;
    QLineEdit *scoprow = nullptr;
    QLineEdit *preprow = nullptr;
    QLineEdit *margpw = nullptr;
    QLineEdit *datpriw = nullptr;
    QLineEdit *datprfw = nullptr;
    QLineEdit *codlisw = nullptr;
    QLineEdit *deslisw = nullptr;
    QLineEdit *Annocw = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Cmdann = nullptr;

    bool carica() override;
    // The row to show, given by the opener.
    bool apri(const pricelists::ChiaveRigaListino &chiave) override;

    // The row shown.
    const pricelists::ChiaveRigaListino &chiave() const { return chiave_; }

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    QList<Campo> campiRiga();
    bool scegliRiga();
    void mostraRiga(const data::Row &r);
    void calcola();
    void prezzoDalRicarico();
    void ricaricoDalPrezzo();
    void mostraMargine();
    void chiaro();
    void contro();
    void salva();
    void elimina();
    void barcode();
    // Back to the window that opened the row editor.
    void tornaIndietro();

    Campi campi_;
    data::Database db_;
    pricelists::ChiaveRigaListino chiave_;
    bool data_ = false;     // the opener gave the row
    QString codafo_;
    Decimal costoArticolo_;     // the row's cost as loaded
};

} // namespace vesk
