#pragma once
// lis07 - "Listini", "Modifica Listino": changes the header of a sales
// price list (the one chosen in lis06) and generates its rows.
// lis07a - "Listini", "Creazione Listino": creates one, on a code offered
// by the window.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "pricelists/testata_listini.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vesk {

class lis07 : public QWidget, public Caricabile, public ApertaCon<pricelists::CodiceListinoVendita> {
    Q_OBJECT
    VESK_FINESTRA(lis07)
public:
    explicit lis07(QWidget *parent = nullptr);

    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QLineEdit *codlisw = nullptr;
    QLineEdit *deslisw = nullptr;
    QLineEdit *percew = nullptr;
    QLineEdit *datvalw = nullptr;
    QPlainTextEdit *notew = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command6 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    bool carica() override;
    // The list to edit, handed over by its opener.
    bool apri(const pricelists::CodiceListinoVendita &listino) override;
    // Command4: checks the boxes and writes the header, then back to lis06.
    void conferma();
    // Command1: writes the header and fills the list with its rows; the
    // window stays open.
    void creaListino();
    // Command6: back to lis06.
    void uscita();

    // The code of the stored header the window edits (none for a list not
    // yet stored).
    std::optional<QString> codice() const { return codice_; }

protected:
    lis07(bool nuovo, QWidget *parent);

private:
    bool caricaEsistente();
    // The boxes read as a header, or the first refusal shown; `salva`
    // adds the checks of the save button.
    std::optional<pricelists::TestataListinoVendita> leggiCaselle(bool salva);
    void rifiuta(const QString &testo, QWidget *casella);
    void fineElaborazione();
    void tornaAllElenco();

    QList<Campo> campiListino();

    Campi campi_;
    bool nuovo_ = false;
    QString richiesto_;     // the code the opener gave
    data::Database db_;
    std::optional<QString> codice_;
};

class lis07a : public lis07 {
    Q_OBJECT
    VESK_FINESTRA(lis07a)
public:
    explicit lis07a(QWidget *parent = nullptr);
};

} // namespace vesk
