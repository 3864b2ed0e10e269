#pragma once
// ean02 - "Altri  Codici  Ean ": how one order line is split over the
// barcodes of its item, with the quantity ordered and confirmed of each.

#include "core/registro.h"
#include "data/database.h"
#include "purchases/orders/righe_ean.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace vesk {

class GrigliaRighe;
struct ImpostazioneGriglia;

class ean02 : public QWidget, public Caricabile, public ApertaCon<purchases::orders::AperturaRigaEan> {
    Q_OBJECT
    VESK_FINESTRA(ean02)
public:
    explicit ean02(QWidget *parent = nullptr);
    ~ean02() override;

    // Takes the order line to split, from the editor that opens the window.
    bool apri(const purchases::orders::AperturaRigaEan &apertura) override;
    // The line it was opened on, and its rows; opened on none, it refuses.
    bool carica() override;

    QLineEdit *codarw = nullptr, *desarw = nullptr;
    GrigliaRighe *DBGrid1 = nullptr;
    QPushButton *Command2 = nullptr;        // confirms and closes

    enum Colonna { CodiceEan, Colore, Taglia, QOrd, QCon, Codare, NumeroColonne };

    int righe() const;
    QString testo(int riga, int colonna) const;
    // The operator picks a row: its barcode and colour become the current
    // ones.
    void scegli(int riga);
    // The button: closes the window unless every ordered quantity is 0.
    void conferma();

protected:
    void closeEvent(QCloseEvent *ev) override;

private:
    void costruisci();
    ImpostazioneGriglia impostazioneGriglia();
    // The total of the ordered quantities as stored, handed back.
    std::optional<qint64> totale();
    // The closing check: a split whose ordered quantities are all 0 is
    // removed.
    void verifica();

    data::Database db_;
    std::optional<purchases::orders::AperturaRigaEan> apertura_;
    purchases::orders::RigaOrdine riga_;
};

} // namespace vesk
