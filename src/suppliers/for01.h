#pragma once
// for01 - "Gestione Fornitori": the supplier card.

#include "core/campi.h"
#include "core/registro.h"
#include "data/database.h"

#include <QWidget>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vesk {

class for01 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(for01)
public:
    explicit for01(QWidget *parent = nullptr);
    ~for01() override;

    // Loads the supplier of `codice_fornitore` (0: a new one).
    bool carica() override;

    // Above the tabs
    QLineEdit *codfow = nullptr, *desforw = nullptr;
    QCheckBox *Check1 = nullptr;            // "Sospeso"
    QCheckBox *Check2 = nullptr;            // "Attivo"
    QTabWidget *SSTab1 = nullptr;           // "Generali", "Altri Dati"
    // "Generali"
    QLineEdit *codfiw = nullptr, *pivaw = nullptr, *indirw = nullptr, *capw = nullptr, *cittaw = nullptr,
              *provw = nullptr, *naziow = nullptr;
    QGroupBox *frameTelefoni = nullptr;     // "Telefoni:"
    QLineEdit *tel1w = nullptr, *tel2w = nullptr, *faxw = nullptr;
    QGroupBox *frameCosti = nullptr;        // the question on the costs
    QRadioButton *osi = nullptr, *ono = nullptr;
    QComboBox *DBCombo1 = nullptr;          // "Agente"
    QComboBox *DBCombo3 = nullptr;          // "Listino"
    QPlainTextEdit *notew = nullptr;
    // "Altri Dati"
    QLineEdit *grdw = nullptr, *codw = nullptr, *sodw = nullptr, *desdw = nullptr;
    QComboBox *DBCombo2 = nullptr;          // "Pagamento"
    QGroupBox *frameBanca = nullptr;        // "Banca:"
    QLineEdit *bancaw = nullptr, *abiww = nullptr, *cabww = nullptr, *ccw = nullptr;
    QGroupBox *frameDestinazione = nullptr; // "Destinazione merci"
    QLineEdit *ddesw = nullptr, *dindw = nullptr, *dcapw = nullptr, *dlocw = nullptr, *dprw = nullptr;
    // Buttons
    QPushButton *Command4 = nullptr;        // save
    QPushButton *Command3 = nullptr;        // delete
    QPushButton *Command2 = nullptr;        // payment terms window
    QPushButton *Command6 = nullptr;        // exit

    void conferma();
    void elimina();
    void nuovoPagamento();

    // The supplier the card holds; none while it was never stored.
    std::optional<qint64> codice() const { return codice_; }
    // The card's own payment term, price list and agent.
    int codicePagamento() const { return pagamento_; }

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void costruisci();
    QWidget *costruisciGenerali();
    QWidget *costruisciAltriDati();
    void collega();
    bool riempiListe();
    bool anagr(qint64 richiesto);
    void mostraFornitore(const data::Row &riga);
    void mostraContropartita(const data::Row &riga);
    void nuovoFornitore();
    void dcont();
    void azzera();
    void chiaro();
    void impostaStato(const QString &stato);
    void scegliPagamento(int indice);
    void scegliListino(int indice);
    void scegliAgente(int indice);
    std::optional<data::Values> leggiScheda();
    bool leggiContropartita(data::Values &valori);
    void salvato(qint64 codice, int esito, const QString &occupato);
    void rifiutaEliminazione(const QString &testo);
    void invio(QWidget *casella);
    void vaiA(QWidget *casella);
    void apriPianoConti();

    Campi campi_;
    QButtonGroup *stato_ = nullptr;
    data::Database db_;
    std::optional<qint64> codice_;
    int pagamento_ = 0;
    QString listino_ = QStringLiteral("0");
    int agente_ = 0;
    QList<QWidget *> catena_;
};

} // namespace vesk
