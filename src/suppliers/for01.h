#pragma once
// for01 - "Gestione Fornitori": the supplier card.

#include "admin/caselle_contropartita.h"
#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"
#include "suppliers/scheda_fornitore.h"

#include <QWidget>
#include <optional>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vesk {

class GuardiaModifiche;

class for01 : public QWidget, public Caricabile, public ApertaCon<suppliers::CodiceFornitore> {
    Q_OBJECT
    VESK_FINESTRA(for01)
public:
    explicit for01(QWidget *parent = nullptr);
    ~for01() override;

    // Loads the supplier its opener gave, or else `codice_fornitore`
    // (0: a new one).
    bool carica() override;
    bool apri(const suppliers::CodiceFornitore &fornitore) override;

    // Above the tabs
    QLineEdit *codfow = nullptr, *desforw = nullptr;
    QCheckBox *Check1 = nullptr;            // "Sospeso"
    QCheckBox *Check2 = nullptr;            // "Attivo"
    QTabWidget *SSTab1 = nullptr;           // "Generali", "Altri Dati"
    // "Generali"
    QLineEdit *codfiw = nullptr, *pivaw = nullptr, *indirw = nullptr, *capw = nullptr, *cittaw = nullptr,
              *provw = nullptr, *naziow = nullptr;
    QLineEdit *tel1w = nullptr, *tel2w = nullptr, *faxw = nullptr;
    QRadioButton *osi = nullptr, *ono = nullptr;    // the question on the costs
    QComboBox *DBCombo1 = nullptr;          // "Agente"
    QComboBox *DBCombo3 = nullptr;          // "Listino"
    QPlainTextEdit *notew = nullptr;
    // "Altri Dati"
    CaselleContropartita contropartita;
    QComboBox *DBCombo2 = nullptr;          // "Pagamento"
    QLineEdit *bancaw = nullptr, *abiww = nullptr, *cabww = nullptr, *ccw = nullptr;
    QLineEdit *ddesw = nullptr, *dindw = nullptr, *dcapw = nullptr, *dlocw = nullptr, *dprw = nullptr;
    // Buttons
    QPushButton *Command4 = nullptr;        // save
    QPushButton *Command3 = nullptr;        // delete
    QPushButton *Command2 = nullptr;        // payment terms window
    QPushButton *Command6 = nullptr;        // exit

    // The save; true when the supplier was stored.
    bool conferma();
    void elimina();
    void nuovoPagamento();

    // The supplier the card holds; none while it was never stored.
    std::optional<qint64> codice() const { return codice_; }

private:
    // The supplier the opener handed over, until the card has loaded it.
    std::optional<qint64> aperto_;
    QList<Campo> campiFornitore();
    QWidget *costruisciStato(QWidget *genitore);
    QWidget *costruisciCosti(QWidget *genitore);
    void costruisciPulsanti(QBoxLayout *v);
    bool anagr(qint64 richiesto);
    void mostraFornitore(const data::Row &riga);
    void nuovoFornitore();
    void azzera();
    void pubblica() const;
    void impostaStato(const QString &stato);
    std::optional<data::Values> leggiScheda();
    void rifiutaEliminazione(const QString &testo);

    Campi campi_;
    GuardiaModifiche *guardia_ = nullptr;
    QButtonGroup *stato_ = nullptr;
    data::Database db_;
    std::optional<qint64> codice_;
};

} // namespace vesk
